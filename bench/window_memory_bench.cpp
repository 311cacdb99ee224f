// Developer tool: what the program's real window keeps while a user browses
// a result. It runs the program's own window, as a user would: Quick Solve
// on the Home page, the Effective Stack typed into the Setup page, F5, and
// once the solve is done Ctrl+4 and a seeded walk of clicks on the Results
// page (tree actions, chance cards, matrix cells, bucket rows, the Hand
// Details list). It prints the window's resident size once the Results page
// is first shown (its base) and its growth per 100 looked-at nodes, on the
// xcb platform under an X server (the one given by DISPLAY, else an Xvfb it
// starts itself) beside the same walk offscreen.
//
//   window_memory_bench [--stack N] [--threads N] [--iterations N] [--nodes N]
//                       [--seed N] [--run-on xcb|offscreen] [--save-open N]
//
// The walk goes on until --nodes distinct nodes were looked at. Each line
// gives the live QObjects too, and the end the classes whose count grew.
// --save-open N: after the walk, save the project, open it over the shown
// result, look at N more nodes and save again, as a user keeps working; each
// step's figures are printed. With --run-on the walk runs once, in this
// process, on that platform (the parent runs each in a child process).
// --ready-only: type the stack in and tell whether the Setup page calls the
// spot Ready, with its "Solve RAM" (exit code 0 when Ready, 3 when not).
// The exit code is 0 when every step of every run completed.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

#include "backend/results/answer_store.h"
#include "bench/controller_bench.h"
#include "bench/window_bench.h"
#include "bench/window_walk.h"
#include "bench/live_objects.h"

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

using controller_bench::statusBytes;
using window_bench::App;
using window_bench::findNamed;
using window_bench::runUntil;
using window_bench::settle;

// A walk that finds no new node in this many clicks a node ends.
constexpr int kStepsPerNode = 25;

double mib(long long bytes) { return static_cast<double>(bytes) / 1048576.0; }

struct Options {
  int stack = 300;
  int threads = 3;
  int iterations = 2;
  int nodes = 1000;
  int saveOpenSteps = 0;
  quint32 seed = 7;
  bool readyOnly = false;
};

// Each figure is the window's settled resident size (its script garbage
// collected, the heap's free pages handed back): what it keeps.
class Report {
 public:
  Report(App& app, long long base) : m_app(app), m_base(base) {}
  void line(const char* what, const window_walk::Walk& walk) {
    const long long now = window_walk::settledResident(m_app);
    std::printf("   %-20s %5d views %5d nodes  resident %8.1f MiB (+%7.1f over the base)  %6d live objects\n", what,
                walk.views(), walk.distinct(), mib(now), mib(now - m_base), live_objects::count());
    std::fflush(stdout);
  }
  // Growth per 100 nodes from the 100th node looked at (the pages' first
  // drawings and the answers' room are filled by then) to the last.
  void noteAt100(const window_walk::Walk& walk) {
    if (m_at100 == 0 && walk.distinct() >= 100) {
      m_at100 = window_walk::settledResident(m_app);
      m_nodesAt100 = walk.distinct();
    }
  }
  void summary(const window_walk::Walk& walk) {
    const int nodes = walk.distinct() - m_nodesAt100;
    if (m_at100 == 0 || nodes <= 0) return;
    std::printf("   growth past the first 100 nodes: %.2f MiB per 100 nodes (%d nodes)\n",
                mib(window_walk::settledResident(m_app) - m_at100) * 100.0 / nodes, nodes);
  }

 private:
  App& m_app;
  long long m_base;
  long long m_at100 = 0;
  int m_nodesAt100 = 0;
};

// Walks until `nodes` more distinct nodes were looked at (or `maxSteps`
// clicks), a line every 100 nodes.
void walkFor(window_walk::Walk& walk, int nodes, int maxSteps, Report& report) {
  const int until = walk.distinct() + nodes;
  int lastReported = walk.distinct();
  for (int i = 0; i < maxSteps && walk.distinct() < until; ++i) {
    walk.step(90);
    report.noteAt100(walk);
    if (walk.distinct() - lastReported >= 100) {
      lastReported = walk.distinct();
      report.line("walk", walk);
    }
  }
}

int runOne(const Options& o) {
  QTemporaryDir tmp;
  App app;
  QQuickWindow* window = window_walk::showWindow(app);
  QObject* shell = window ? window_bench::shellOf(findNamed(window, QStringLiteral("homePage"))) : nullptr;
  if (!shell) {
    std::fprintf(stderr, "the window did not load\n");
    return 2;
  }
  std::printf("== %s, %s: Quick Solve, stack %d, %d threads, %d iterations; %d nodes from seed %u\n",
              qPrintable(QGuiApplication::platformName()),
              qPrintable(window->rendererInterface() ? QStringLiteral("scene graph %1").arg(window->rendererInterface()->graphicsApi())
                                                      : QString()),
              o.stack, o.threads, o.iterations, o.nodes, o.seed);
  if (o.readyOnly) {
    if (!window_walk::enterQuickSolve(app, window, shell, o.stack, o.threads, o.iterations)) return 2;
    const bool ready = window_walk::readyToSolve(shell);
    std::printf("   stack %d: %s; Solve RAM %s, available %s\n", o.stack, ready ? "Ready" : "not ready",
                qPrintable(app.controller.solveRequiredMemoryText()),
                qPrintable(app.controller.effectiveAvailableMemoryText()));
    return ready ? 0 : 3;
  }
  QString solveRam;
  quint64 solveRamBytes = 0;
  long long atStart = 0;
  const auto noteSolveRam = [&] {
    solveRam = app.controller.solveRequiredMemoryText();
    solveRamBytes = app.controller.solveRequiredMemoryBytes();
    atStart = statusBytes("VmRSS");
  };
  QObject::connect(&app.controller, &AppController::runningChanged, &app.controller, [&] {
    if (app.controller.running() && solveRamBytes == 0) noteSolveRam();
  });
  if (!window_walk::solveAsAUser(app, window, shell, o.stack, o.threads, o.iterations)) {
    std::fprintf(stderr, "the solve did not end with a result: %s\n", qPrintable(app.controller.statusText()));
    return 2;
  }
  QObject* page = window_walk::toResults(window, shell);
  if (!page) return 2;
  const long long base = window_walk::settledResident(app);
  const std::map<std::string, int> before = live_objects::byClass();
  std::printf("   Results page shown: resident %.1f MiB (the base); Solve RAM was %s (%.1f MiB)\n", mib(base),
              qPrintable(solveRam), mib(static_cast<long long>(solveRamBytes)));
  window_walk::Walk walk(page, o.seed);
  Report report(app, base);
  walkFor(walk, o.nodes, o.nodes * kStepsPerNode, report);
  report.line("walk done", walk);
  const results::AnswerStore& answers = app.controller.resultAnswers();
  std::printf("   the answers held take %.2f MiB of their room of %.2f MiB\n", mib(static_cast<long long>(answers.bytes())),
              mib(static_cast<long long>(answers.room())));
  report.summary(walk);
  for (const auto& [name, n] : live_objects::byClass()) {
    const auto was = before.find(name);
    const int then = was == before.end() ? 0 : was->second;
    if (n - then > 20) std::printf("   more live %s: %d -> %d\n", name.c_str(), then, n);
  }
  std::fflush(stdout);
  if (o.saveOpenSteps <= 0) return 0;

  QObject* homePage = findNamed(window, QStringLiteral("homePage"));
  const QUrl url = QUrl::fromLocalFile(tmp.filePath(QStringLiteral("walk.velmoraproj")));
  const auto save = [&](const char* what) {
    QTest::keyClick(window, Qt::Key_1, Qt::ControlModifier);
    settle(300);
    QMetaObject::invokeMethod(homePage, "_saveFromDialog", Q_ARG(QVariant, QVariant(url)));
    runUntil([&] { return !app.controller.projectFileBusy(); }, 3600000);
    settle(300);
    const bool ok = homePage->property("projectError").toString().isEmpty() && QFileInfo(url.toLocalFile()).size() > 0;
    report.line(ok ? what : "SAVE FAILED", walk);
    return ok;
  };
  if (!save("saved")) return 1;
  QMetaObject::invokeMethod(homePage, "_openFromDialog", Q_ARG(QVariant, QVariant(url)));
  const bool opened = runUntil([&] { return shell->property("navIndex").toInt() == 3; }, 3600000) &&
                      homePage->property("projectError").toString().isEmpty();
  settle(1000);
  report.line(opened ? "opened" : "OPEN FAILED", walk);
  if (!opened) return 1;
  walkFor(walk, o.saveOpenSteps, o.saveOpenSteps * kStepsPerNode, report);
  report.line("walk after the open", walk);
  const bool savedAgain = save("saved again");
  const long long peak = statusBytes("VmHWM") - atStart;
  std::printf("   peak resident %.1f MiB, %.1f MiB over the resident size at the solve's start: Solve RAM / peak %.2f\n",
              mib(statusBytes("VmHWM")), mib(peak), peak > 0 ? static_cast<double>(solveRamBytes) / peak : 0.0);
  return savedAgain ? 0 : 1;
}

// An X server of our own when none is given: Xvfb on a display it picks.
class OwnXServer {
 public:
  bool start() {
    m_server.setProgram(QStringLiteral("Xvfb"));
    m_server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                           QStringLiteral("0"), QStringLiteral("1600x1000x24"), QStringLiteral("-nolisten"),
                           QStringLiteral("tcp")});
    m_server.start();
    if (!m_server.waitForStarted(5000) || !m_server.waitForReadyRead(10000)) return false;
    m_display = QStringLiteral(":") + QString::fromLatin1(m_server.readLine().trimmed());
    return m_display.size() > 1;
  }
  QString display() const { return m_display; }
  ~OwnXServer() {
    if (m_server.state() != QProcess::NotRunning) {
      m_server.terminate();
      m_server.waitForFinished(5000);
    }
  }

 private:
  QProcess m_server;
  QString m_display;
};

}  // namespace

int main(int argc, char* argv[]) {
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
  });
  // The platform is chosen before the application exists: look for it by hand.
  QString platform;
  for (int i = 1; i + 1 < argc; ++i)
    if (qstrcmp(argv[i], "--run-on") == 0) platform = QString::fromLocal8Bit(argv[i + 1]);
  if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform.toLocal8Bit());
  window_bench::beforeApp();
  live_objects::Counting counting;
  QGuiApplication app(argc, argv);
  window_bench::nameApp("window_memory_bench");

  QCommandLineParser parser;
  const auto number = [&](const char* name, const char* about, const char* fallback) {
    parser.addOption({QString::fromLatin1(name), QString::fromLatin1(about), QStringLiteral("N"),
                      QString::fromLatin1(fallback)});
  };
  number("stack", "Effective Stack typed into Quick Solve's spot", "300");
  number("threads", "solver threads", "3");
  number("iterations", "iteration budget", "2");
  number("nodes", "distinct nodes looked at", "1000");
  number("seed", "seed of the walk", "7");
  number("save-open", "nodes looked at after a save and an open (0: none)", "0");
  parser.addOption({QStringLiteral("run-on"), QStringLiteral("run once on this platform (xcb or offscreen)"), QStringLiteral("NAME")});
  parser.addOption({QStringLiteral("ready-only"), QStringLiteral("only tell whether the spot is Ready to solve")});
  parser.process(app);
  Options o;
  o.stack = parser.value(QStringLiteral("stack")).toInt();
  o.threads = parser.value(QStringLiteral("threads")).toInt();
  o.iterations = parser.value(QStringLiteral("iterations")).toInt();
  o.nodes = parser.value(QStringLiteral("nodes")).toInt();
  o.seed = parser.value(QStringLiteral("seed")).toUInt();
  o.saveOpenSteps = parser.value(QStringLiteral("save-open")).toInt();
  o.readyOnly = parser.isSet(QStringLiteral("ready-only"));
  if (parser.isSet(QStringLiteral("run-on"))) return runOne(o);

  OwnXServer ownServer;
  QString display = qEnvironmentVariable("DISPLAY");
  if (display.isEmpty()) {
    if (!ownServer.start()) {
      std::fprintf(stderr, "no DISPLAY and Xvfb could not be started\n");
      return 2;
    }
    display = ownServer.display();
  }
  int status = 0;
  for (const char* which : {"xcb", "offscreen"}) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    child.setProcessEnvironment(env);
    QStringList args = QCoreApplication::arguments().mid(1);
    args << QStringLiteral("--run-on") << QString::fromLatin1(which);
    child.start(QCoreApplication::applicationFilePath(), args);
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) status = 1;
  }
  return status;
}
