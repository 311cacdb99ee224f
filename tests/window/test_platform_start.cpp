// The program started where its window system cannot start, or only as the
// environment and arguments ask: the exit and the one line it ends with.
// Run under xvfb-run where it is installed: DISPLAY is then a working X server.
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

// Prefixes of the expected standard error. Each case's pattern is a regular expression, so literal
// dots, parentheses and quotes after the prefix are escaped.
#define NEEDS "Caldirune needs a graphical display: "
#define CANNOT "Caldirune: the window system could not start: Could not find the Qt platform plugin "

namespace {

// Runs means the program is still running once its log reports the window loaded; the test then
// kills it.
enum class End { Refused, Aborted, Runs };  // exit code 1; Qt's abort; up until ended
// A marker compared by pointer: an env entry holding this pointer gets the test's own DISPLAY, and
// the text itself is never passed on.
const char* const kX = "the test's X server";

// Entries in env are applied on top of a cleaned environment. The pattern must match the whole
// trimmed standard error, so an empty pattern requires no output. The two -platform cases show the
// last -platform argument decides.
const struct Case {
  const char* name;
  QList<std::pair<const char*, const char*>> env;  // a null value unsets the variable
  QStringList args;
  End end;
  const char* stderrPattern;  // the whole standard error
} kCases[] = {
    {"no display", {}, {}, End::Refused, NEEDS "neither DISPLAY nor WAYLAND_DISPLAY is set; start it from a desktop session\\."},
    {"a display that cannot be reached", {{"DISPLAY", ":4093"}}, {}, End::Refused,
     NEEDS "could not connect to display :4093 \\(DISPLAY is \":4093\", WAYLAND_DISPLAY is not set\\)\\."},
    {"-display :77", {}, {"-display", ":77"}, End::Refused, NEEDS "could not connect to display :77 "
     "\\(the -display argument is \":77\", DISPLAY is not set, WAYLAND_DISPLAY is not set\\)\\."},
    {"QT_QPA_PLATFORM=wayland without its plugin", {{"DISPLAY", kX}, {"QT_QPA_PLATFORM", "wayland"}}, {}, End::Refused,
     CANNOT "\"wayland\" in \"\"\\. Available platform plugins are: .*\\bxcb\\b.*\\."},
    {"a misspelt platform", {{"DISPLAY", kX}, {"QT_QPA_PLATFORM", "xbc"}}, {}, End::Refused,
     CANNOT "\"xbc\" in \"\"\\. Available platform plugins are: .*\\bxcb\\b.*\\."},
    {"-platform twice, the last offscreen", {}, {"-platform", "xcb", "-platform", "offscreen"}, End::Runs, ""},
    {"-platform twice, the last xcb", {}, {"--platform", "offscreen", "-platform", "xcb"}, End::Refused,
     NEEDS "neither DISPLAY nor WAYLAND_DISPLAY is set; .*"},
    {"QT_FATAL_WARNINGS=1", {{"DISPLAY", ":4093"}, {"QT_FATAL_WARNINGS", "1"}}, {}, End::Aborted,
     "qt\\.qpa\\.xcb: could not connect to display :4093"},
    {"a good start, what Qt says meanwhile handed on", {{"DISPLAY", kX}, {"XDG_RUNTIME_DIR", nullptr}}, {}, End::Runs,
     "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to .*"},
};

TEST(PlatformStartTest, EndsWithOneLineThatSaysWhatFailed) {
  QTemporaryDir dir;
  const QString program = dir.filePath("caldirune"), log = dir.filePath("caldirune.log"), x = qEnvironmentVariable("DISPLAY");
  // The copy sits in a temporary directory, so the log written beside it belongs to this test.
  ASSERT_TRUE(QFile::copy(QStringLiteral(VELMORA_PROGRAM), program));  // its log beside it, ours
  // Created with owner-only permissions, as a runtime directory is expected to have.
  QDir(dir.path()).mkdir("run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // The wayland case expects a missing-plugin message, so it only makes sense where no Wayland
  // plugin is installed.
  const bool wayland = !QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms").entryList({"*wayland*"}).isEmpty();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Each case starts without any variable that picks the display or platform or makes warnings
    // fatal, so only the case's own entries decide.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "QT_FATAL_WARNINGS"})
      env.remove(name);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"}) env.insert(name, dir.path());
    env.insert("XDG_RUNTIME_DIR", dir.filePath("run"));
    bool skip = false;
    for (const auto& [name, value] : c.env) {
      // A null value unsets the variable. A case needing the test's X server is skipped when the
      // test itself has no DISPLAY.
      value ? env.insert(name, value == kX ? x : value) : env.remove(name);
      skip |= value == kX && x.isEmpty();
    }
    // The display the program will try: the value after -display (the last argument), else
    // DISPLAY.
    const QString named = c.args.contains("-display") ? c.args.last() : env.value("DISPLAY");
    if (skip || (env.value("QT_QPA_PLATFORM") == "wayland" && wayland) ||
        (named != x && QFile::exists("/tmp/.X11-unix/X" + named.mid(1)))) {
      std::printf("skipped: %s (needs Xvfb, no Wayland plugin, or no X server where it names)\n", c.name);
      continue;
    }
    // Removing the old log keeps the "QML loaded" check from seeing a previous case's line.
    QFile::remove(log);
    QProcess proc;
    proc.setProcessEnvironment(env);
    // A zero core limit in the child keeps the aborting case from leaving a core file.
    proc.setChildProcessModifier([] { const rlimit noCore{0, 0}; setrlimit(RLIMIT_CORE, &noCore); });
    proc.start(program, c.args);
    ASSERT_TRUE(proc.waitForStarted(10000));
    // Polls up to 1200 times at 50 ms, about a minute, until the log reports the window loaded or
    // the process ends.
    for (int i = 0; c.end == End::Runs && i < 1200 && proc.state() == QProcess::Running; ++i) {
      QFile f(log);  // up once its window is loaded
      if (f.open(QIODevice::ReadOnly) && f.readAll().contains("QML loaded")) break;
      proc.waitForFinished(50);
    }
    if (c.end == End::Runs) {
      EXPECT_EQ(proc.state(), QProcess::Running);
      proc.kill();
    }
    ASSERT_TRUE(proc.state() == QProcess::NotRunning || proc.waitForFinished(60000));
    const QString err = QString::fromLocal8Bit(proc.readAllStandardError()).trimmed();
    std::printf("%-50s exit %d%s: %s\n", c.name, proc.exitCode(), proc.exitStatus() ? " (crashed)" : "", qPrintable(err));
    if (c.end != End::Runs) {
      // An aborted start must be a crash whose exit code is expected to equal SIGABRT; a refusal
      // must be a normal exit with code 1.
      EXPECT_EQ(proc.exitStatus(), c.end == End::Aborted ? QProcess::CrashExit : QProcess::NormalExit);
      EXPECT_EQ(proc.exitCode(), c.end == End::Aborted ? SIGABRT : 1);
    }
    // The pattern is anchored at both ends of the output.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\A%1\\z").arg(c.stderrPattern)).match(err).hasMatch()) << qPrintable(err);
  }
}

}  // namespace
