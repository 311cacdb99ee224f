#include "backend/window/platform_start.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMessageLogContext>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <vector>

namespace velmora_window {
namespace {

// The window system and the display a start asks for.
struct Request {
  QByteArray platform;  // names with options after ':', fallbacks after ';'
  QByteArray display;   // the -display argument, empty where none is given
  bool displayGiven = false;
};

// Read as Qt reads them: its default platform (Wayland first in a Wayland
// session, then xcb), QT_QPA_PLATFORM, then the application object's
// options in order, the last -platform counting; what that pass leaves is
// read by the xcb window system, the last -display counting.
Request readRequest(int argc, char** argv) {
  Request r;
  r.platform = qgetenv("XDG_SESSION_TYPE") == "wayland" ? "wayland;xcb" : "xcb";
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) r.platform = qgetenv("QT_QPA_PLATFORM");

  static const char* const kValued[] = {"-platformpluginpath", "-platformtheme", "-qwindowgeometry", "-qwindowtitle",
                                        "-qwindowicon"};
  std::vector<QByteArray> rest;
  for (int i = 1; i < argc; ++i) {
    if (!argv[i]) continue;
    QByteArray arg(argv[i]);
    if (!arg.startsWith('-')) {
      rest.push_back(arg);
      continue;
    }
    const bool xcbIsDefault = r.platform.startsWith("xcb");
    if (arg.startsWith("--")) arg.remove(0, 1);
    const bool valued = std::any_of(std::begin(kValued), std::end(kValued), [&](const char* n) { return arg == n; }) ||
                        (xcbIsDefault && (arg == "-geometry" || arg == "-title" || arg == "-icon"));
    if (arg == "-platform") {
      if (++i < argc) r.platform = argv[i];
    } else if (valued) {
      ++i;
    } else {
      rest.push_back(argv[i]);
    }
  }
  for (std::size_t i = 0; i + 1 < rest.size(); ++i) {
    QByteArray arg = rest[i];
    if (arg.startsWith("--")) arg.remove(0, 1);
    if (arg == "-display") {
      r.display = rest[++i];
      r.displayGiven = true;
    } else if (arg == "-name") {
      ++i;
    }
  }
  return r;
}

// Whether the window system a platform text names draws on a display: xcb
// and Wayland do, the offscreen, VNC and frame buffer platforms do not.
bool platformNeedsDisplay(const QByteArray& platform) {
  if (platform.trimmed().isEmpty()) return true;
  for (const QByteArray& entry : platform.split(';')) {
    const QByteArray name = entry.split(':').first().trimmed();
    if (name.isEmpty()) continue;
    if (name != "xcb" && !name.startsWith("wayland")) return false;
  }
  return true;
}

// The -display argument where given, DISPLAY and WAYLAND_DISPLAY, as the
// display line names them.
QString displaySources(const Request& request) {
  const auto named = [](const char* name) {
    const QByteArray value = qgetenv(name);
    return value.isEmpty()
               ? QCoreApplication::translate("PlatformStart", "%1 is not set").arg(QLatin1String(name))
               : QCoreApplication::translate("PlatformStart", "%1 is \"%2\"")
                     .arg(QLatin1String(name), QString::fromLocal8Bit(value));
  };
  QString sources = named("DISPLAY") + QStringLiteral(", ") + named("WAYLAND_DISPLAY");
  if (request.displayGiven) {
    sources.prepend(QCoreApplication::translate("PlatformStart", "the -display argument is \"%1\"")
                        .arg(QString::fromLocal8Bit(request.display)) +
                    QStringLiteral(", "));
  }
  return sources;
}

void printLine(const QString& line) {
  std::fputs(line.toLocal8Bit().constData(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

// What Qt says while the application object is made; those before
// g_handedOn were handed on already.
struct Held {
  QtMsgType type;
  QByteArray category;
  QString message;
};

std::mutex g_mutex;
std::vector<Held> g_held;
std::size_t g_handedOn = 0;
QtMessageHandler g_previous = nullptr;
Request g_request;

void handOnHeld() {
  for (; g_handedOn < g_held.size(); ++g_handedOn) {
    const Held& h = g_held[g_handedOn];
    const QMessageLogContext context(nullptr, 0, nullptr, h.category.isEmpty() ? "default" : h.category.constData());
    if (g_previous) g_previous(h.type, context, h.message);
  }
}

// Whether Qt may end the program right after a message of this type: where
// QT_FATAL_WARNINGS (for a critical, QT_FATAL_CRITICALS too) counts down to
// a fatal one (1 or more, or not a number).
bool mayEndAfter(QtMsgType type) {
  const auto counts = [](const char* name) {
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const int n = value.toInt(&ok, 0);
    return !value.isEmpty() && (!ok || n >= 1);
  };
  if (type == QtWarningMsg) return counts("QT_FATAL_WARNINGS");
  if (type == QtCriticalMsg) return counts("QT_FATAL_CRITICALS") || counts("QT_FATAL_WARNINGS");
  return false;
}

QString firstLine(const QString& text) { return text.section(QLatin1Char('\n'), 0, 0).trimmed(); }

// The one line a window system that could not start ends the program with.
// A display's window system that says why it stopped (xcb's "could not
// connect to display :7") could not reach its display; any other failure
// (a plugin missing, misspelt or unable to load) is told by the window
// system's own word, else the plugin loader's, else Qt's verdict, with the
// verdict's list of the platforms there are.
QString failureLine(const QString& verdict) {
  QString displayReason, ownReason, loaderReason;
  for (const Held& h : g_held) {
    // The plugin loader tells of a plugin found that would not load as info.
    const bool loader = h.category == "qt.qpa.plugin";
    if (!h.category.startsWith("qt.qpa") || h.type == QtDebugMsg || (h.type == QtInfoMsg && !loader)) continue;
    const bool display = h.category == "qt.qpa.xcb" || h.category.startsWith("qt.qpa.wayland");
    QString& reason = loader ? loaderReason : display ? displayReason : ownReason;
    if (reason.isEmpty()) reason = firstLine(h.message);
  }
  if (!displayReason.isEmpty()) {
    return QCoreApplication::translate("PlatformStart", "Caldirune needs a graphical display: %1 (%2).")
        .arg(displayReason, displaySources(g_request));
  }
  QString reason = !ownReason.isEmpty() ? ownReason : !loaderReason.isEmpty() ? loaderReason : firstLine(verdict);
  while (reason.endsWith(QLatin1Char('.'))) reason.chop(1);
  QString platforms;
  for (const QString& line : verdict.split(QLatin1Char('\n'))) {
    if (line.trimmed().startsWith(QLatin1String("Available platform plugins are:"))) platforms = line.trimmed();
  }
  return QCoreApplication::translate("PlatformStart", "Caldirune: the window system could not start: %1. %2")
      .arg(reason, platforms)
      .trimmed();
}

void onStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (type == QtFatalMsg) {
    printLine(failureLine(message));
    std::_Exit(kNoDisplayExit);
  }
  g_held.push_back({type, QByteArray(context.category), message});
  if (mayEndAfter(type)) handOnHeld();
}

}  // namespace

QString missingDisplayLine(int argc, char** argv) {
  const Request request = readRequest(argc, argv);
  if (!platformNeedsDisplay(request.platform) || request.displayGiven) return {};
  if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return {};
  return QCoreApplication::translate("PlatformStart",
                                     "Caldirune needs a graphical display: neither DISPLAY nor WAYLAND_DISPLAY is "
                                     "set; start it from a desktop session.");
}

void beginPlatformStart(int argc, char** argv) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_request = readRequest(argc, argv);
  g_held.clear();
  g_handedOn = 0;
  g_previous = qInstallMessageHandler(onStartMessage);
}

void endPlatformStart() {
  std::lock_guard<std::mutex> lock(g_mutex);
  qInstallMessageHandler(g_previous);
  handOnHeld();
  g_held.clear();
  g_handedOn = 0;
}

}  // namespace velmora_window
