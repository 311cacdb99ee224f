// Linked into every executable of the sanitizer build: LeakSanitizer reads
// the project's suppression file without any environment setting.
#ifndef VELMORA_LSAN_SUPPRESSIONS
#error "VELMORA_LSAN_SUPPRESSIONS must name the suppression file"
#endif

extern "C" const char* __lsan_default_options() { return "suppressions=" VELMORA_LSAN_SUPPRESSIONS; }

// A library opened at run time and closed again stays mapped until the
// process ends. The system's OpenGL driver, which the window opens, is
// closed with the X connection before LeakSanitizer looks at exit: unmapped,
// its globals no longer hold what it keeps for the process's lifetime, which
// would then read as leaked from "<unknown module>". The loader still runs
// each library's destructors at exit.
extern "C" int dlclose(void*) { return 0; }
