#include "backend/window/platform_start.h"

#include <QByteArray>
#include <QMessageLogContext>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace velmora_window {
namespace {

// DISPLAY and WAYLAND_DISPLAY as the line names them.
QString displayVariables() {
  const auto named = [](const char* name) {
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? QStringLiteral("%1 is not set").arg(QLatin1String(name))
                           : QStringLiteral("%1 is \"%2\"").arg(QLatin1String(name), QString::fromLocal8Bit(value));
  };
  return named("DISPLAY") + QStringLiteral(", ") + named("WAYLAND_DISPLAY");
}

// The value of a Qt argument ("-platform xcb", "--platform xcb"), or null.
const char* argumentValue(int argc, char** argv, const char* name) {
  for (int i = 1; i + 1 < argc; ++i) {
    QByteArray arg(argv[i]);
    if (arg.startsWith("--")) arg.remove(0, 1);
    if (arg == name) return argv[i + 1];
  }
  return nullptr;
}

void printLine(const QString& line) {
  std::fputs(line.toLocal8Bit().constData(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

// What Qt says while the application object is made.
struct Held {
  QtMsgType type;
  QByteArray category;
  QString message;
};

std::mutex g_mutex;
std::vector<Held> g_held;
QtMessageHandler g_previous = nullptr;

void onStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (type != QtFatalMsg) {
    g_held.push_back({type, QByteArray(context.category), message});
    return;
  }
  // The window system's own reason ("could not connect to display :7")
  // comes before Qt's verdict, and before the plugin loader's word on it;
  // without either, the verdict's first line.
  const auto firstLine = [](const QString& text) { return text.section(QLatin1Char('\n'), 0, 0).trimmed(); };
  QString reason;
  QString loaderReason;
  for (const Held& h : g_held) {
    if (!h.category.startsWith("qt.qpa") || h.type == QtDebugMsg || h.type == QtInfoMsg) continue;
    if (h.category == "qt.qpa.plugin") {
      if (loaderReason.isEmpty()) loaderReason = firstLine(h.message);
    } else if (reason.isEmpty()) {
      reason = firstLine(h.message);
    }
  }
  if (reason.isEmpty()) reason = loaderReason.isEmpty() ? firstLine(message) : loaderReason;
  printLine(QStringLiteral("Caldirune needs a graphical display: %1 (%2).").arg(reason, displayVariables()));
  std::_Exit(kNoDisplayExit);
}

// Whether the window system a platform text names (QT_QPA_PLATFORM or the
// -platform argument: names with options after ':', fallbacks after ';')
// draws on a display: xcb and Wayland do, the offscreen, VNC and frame
// buffer platforms do not. An empty text is Qt's default, xcb.
bool platformNeedsDisplay(const QString& platform) {
  if (platform.trimmed().isEmpty()) return true;
  for (const QString& entry : platform.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed();
    if (name != QLatin1String("xcb") && !name.startsWith(QLatin1String("wayland"))) return false;
  }
  return true;
}

}  // namespace

QString missingDisplayLine(int argc, char** argv) {
  const char* platform = argumentValue(argc, argv, "-platform");
  const QString requested = platform ? QString::fromLocal8Bit(platform) : qEnvironmentVariable("QT_QPA_PLATFORM");
  if (!platformNeedsDisplay(requested)) return {};
  if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return {};
  if (argumentValue(argc, argv, "-display")) return {};
  return QStringLiteral(
      "Caldirune needs a graphical display: neither DISPLAY nor WAYLAND_DISPLAY is set; start it from a desktop "
      "session.");
}

void beginPlatformStart() {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_held.clear();
  g_previous = qInstallMessageHandler(onStartMessage);
}

void endPlatformStart() {
  std::vector<Held> held;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    held.swap(g_held);
    qInstallMessageHandler(g_previous);
  }
  for (const Held& h : held) {
    const QMessageLogContext context(nullptr, 0, nullptr, h.category.isEmpty() ? "default" : h.category.constData());
    if (g_previous) g_previous(h.type, context, h.message);
  }
}

}  // namespace velmora_window
