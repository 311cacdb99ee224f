// Starting the window system. Qt ends a program whose window system cannot
// be started with an abort and advice to reinstall it; this program says in
// one line what failed and ends with kNoDisplayExit: that it needs a
// graphical display where none is named or the one named cannot be reached,
// else that the window system could not start, with Qt's reason and the
// platforms there are.
#pragma once

#include <QString>

namespace velmora_window {

inline constexpr int kNoDisplayExit = 1;

// Before the application object: the line to print where the window system
// it would start needs a display and none is named (neither DISPLAY nor
// WAYLAND_DISPLAY is set, nor -display given); else empty. The platform and
// the display are read from the arguments as Qt reads them: the last one
// given counts.
QString missingDisplayLine(int argc, char** argv);

// Around the making of the application object: between the two calls, a
// window system that cannot be started ends the program with one line on
// the standard error and kNoDisplayExit; what Qt says meanwhile is held and
// handed on to the message handler of before once the application object
// stands, or at once where Qt would end the program after it
// (QT_FATAL_WARNINGS, QT_FATAL_CRITICALS). beginPlatformStart reads the
// arguments before the application object takes its own out of them.
void beginPlatformStart(int argc, char** argv);
void endPlatformStart();

}  // namespace velmora_window
