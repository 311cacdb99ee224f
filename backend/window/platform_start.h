// Starting the window system. Qt ends a program whose window system cannot
// be started (no display named, or one that cannot be reached) with an abort
// and advice to reinstall it; this program says in one line that it needs a
// graphical display, and ends with kNoDisplayExit.
#pragma once

#include <QString>

namespace velmora_window {

inline constexpr int kNoDisplayExit = 1;

// Before the application object: the line to print where the window system
// it would start needs a display and none is named (neither DISPLAY nor
// WAYLAND_DISPLAY is set, nor -display given); else empty.
QString missingDisplayLine(int argc, char** argv);

// Around the making of the application object: between the two calls, a
// window system that cannot be started ends the program with one line on
// the standard error (Qt's reason, and the display variables) and
// kNoDisplayExit; what Qt says meanwhile is held and handed on to the
// message handler of before once the application object stands.
void beginPlatformStart();
void endPlatformStart();

}  // namespace velmora_window
