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
//   window_memory_bench [--stack N] [--threads N] [--iterations N] [--steps N]
//                       [--seed N] [--run-on xcb|offscreen] [--save-open N]
//
// --save-open N: after the walk, save the project, open it over the shown
// result, walk N more steps and save again, as a user keeps working; each
// step's figures are printed. With --run-on the walk runs once, in this
// process, on that platform (the parent runs each in a child process).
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

#include <malloc.h>

#include <cstdio>

#include "backend/results/answer_store.h"
#include "bench/controller_bench.h"
#include "bench/window_bench.h"
#include "bench/window_walk.h"

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

using controller_bench::statusBytes;
using window_bench::App;
using window_bench::findNamed;
using window_bench::runUntil;
using window_bench::settle;

double mib(long long bytes) { return static_cast<double>(bytes) / 1048576.0; }

struct Options {
  int stack = 300;
  int threads = 3;
  int iterations = 2;
  int steps = 1000;
  int saveOpenSteps = 0;
  quint32 seed = 7;
};

QQuickItem* fieldWithKey(QObject* root, const char* key) {
  QList<QObject*> queue{root};
  while (!queue.isEmpty()) {
    QObject* o = queue.takeFirst();
    if (o->property("key").toString() == QLatin1String(key)) return qobject_cast<QQuickItem*>(o);
    if (auto* item = qobject_cast<QQuickItem*>(o))
      for (QQuickItem* child : item->childItems()) queue.append(child);
  }
  return nullptr;
}

// Quick Solve with the stack typed in, started with F5, run to its end.
bool solveAsAUser(App& app, QQuickWindow* window, QObject* shell, const Options& o) {
  auto* quick = qobject_cast<QQuickItem*>(findNamed(app.root(), QStringLiteral("quickAction1")));
  if (!quick) return false;
  window_walk::click(quick);
  settle(500);
  QQuickItem* stack = fieldWithKey(findNamed(app.root(), QStringLiteral("projectPage")), "effectiveStack");
  if (!stack) return false;
  window_walk::click(stack);
  QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
  for (const QChar ch : QString::number(o.stack)) QTest::keyClick(window, ch.toLatin1());
  QTest::keyClick(window, Qt::Key_Tab);
  // The thread count and the budget are the Solve page's choices; set as
  // the page's own controls set them.
  shell->setProperty("threadCount", o.threads);
  shell->setProperty("maxIterations", o.iterations);
  shell->setProperty("targetExploitability", 0.0);
  AppController& c = app.controller;
  if (!runUntil([&] { return shell->property("canSolve").toBool(); }, 120000)) {
    std::fprintf(stderr, "the spot is not ready to solve: %s\n", qPrintable(c.solveRequiredMemoryText()));
    return false;
  }
  QTest::keyClick(window, Qt::Key_F5);
  if (!runUntil([&] { return c.running(); }, 10000)) return false;
  return runUntil([&] { return !c.running(); }, 3600000) && c.resultIterations() > 0;
}

class Report {
 public:
  explicit Report(long long base) : m_base(base) {}
  void line(const char* what, const window_walk::Walk& walk) {
    const long long now = statusBytes("VmRSS");
    std::printf("   %-22s %5d views %5d nodes  resident %8.1f MiB (+%7.1f over the base)\n", what, walk.views(),
                walk.distinct(), mib(now), mib(now - m_base));
    std::fflush(stdout);
  }

 private:
  long long m_base;
};

bool walkFor(window_walk::Walk& walk, int steps, Report& report) {
  int lastReported = walk.views();
  for (int i = 0; i < steps; ++i) {
    walk.step(90);
    if (walk.views() - lastReported >= 100) {
      lastReported = walk.views();
      report.line("walk", walk);
    }
  }
  return true;
}

int runOne(const Options& o) {
  QTemporaryDir tmp;
  App app;
  auto* window = qobject_cast<QQuickWindow*>(app.root());
  QObject* home = window ? findNamed(window, QStringLiteral("homePage")) : nullptr;
  QObject* shell = home ? window_bench::shellOf(home) : nullptr;
  if (!shell) {
    std::fprintf(stderr, "the window did not load\n");
    return 2;
  }
  window->resize(1600, 1000);
  // Keys go to the active window, as on a desktop (Xvfb has no window
  // manager to make it active).
  window->requestActivate();
  QTest::qWaitForWindowActive(window, 5000);
  settle(1500);
  std::printf("== %s, %s: Quick Solve, stack %d, %d threads, %d iterations; %d steps from seed %u\n",
              qPrintable(QGuiApplication::platformName()),
              qPrintable(window->rendererInterface() ? QStringLiteral("scene graph %1").arg(window->rendererInterface()->graphicsApi())
                                                      : QString()),
              o.stack, o.threads, o.iterations, o.steps, o.seed);
  if (!solveAsAUser(app, window, shell, o)) {
    std::fprintf(stderr, "the solve did not end with a result: %s\n", qPrintable(app.controller.statusText()));
    return 2;
  }
  QTest::keyClick(window, Qt::Key_4, Qt::ControlModifier);
  if (!runUntil([&] { return shell->property("navIndex").toInt() == 3; }, 10000)) return 2;
  settle(1500);
  app.engine.collectGarbage();
  settle(300);
  malloc_trim(0);
  const long long base = statusBytes("VmRSS");
  std::printf("   Results page shown: resident %.1f MiB (the base)\n", mib(base));
  QObject* page = findNamed(window, QStringLiteral("resultsPage"));
  window_walk::Walk walk(page, o.seed);
  Report report(base);
  walkFor(walk, o.steps, report);
  report.line("walk done", walk);
  const results::AnswerStore& answers = app.controller.resultAnswers();
  std::printf("   the answers held take %.2f MiB of their room of %.2f MiB\n", mib(static_cast<long long>(answers.bytes())),
              mib(static_cast<long long>(answers.room())));
  if (qEnvironmentVariableIsSet("WALK_HARD_EXIT")) std::_Exit(0);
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
  walkFor(walk, o.saveOpenSteps, report);
  report.line("walk after the open", walk);
  return save("saved again") ? 0 : 1;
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
    if (type == QtCriticalMsg || type == QtFatalMsg || qEnvironmentVariableIsSet("WALK_LOG_ALL")) std::fprintf(stderr, "%s\n", qPrintable(text));
  });
  // The platform is chosen before the application exists: look for it by hand.
  QString platform;
  for (int i = 1; i + 1 < argc; ++i)
    if (qstrcmp(argv[i], "--run-on") == 0) platform = QString::fromLocal8Bit(argv[i + 1]);
  if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform.toLocal8Bit());
  window_bench::beforeApp();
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
  number("steps", "clicks of the walk", "1000");
  number("seed", "seed of the walk", "7");
  number("save-open", "steps walked after a save and an open (0: none)", "0");
  parser.addOption({QStringLiteral("run-on"), QStringLiteral("run once on this platform (xcb or offscreen)"), QStringLiteral("NAME")});
  parser.process(app);
  Options o;
  o.stack = parser.value(QStringLiteral("stack")).toInt();
  o.threads = parser.value(QStringLiteral("threads")).toInt();
  o.iterations = parser.value(QStringLiteral("iterations")).toInt();
  o.steps = parser.value(QStringLiteral("steps")).toInt();
  o.seed = parser.value(QStringLiteral("seed")).toUInt();
  o.saveOpenSteps = parser.value(QStringLiteral("save-open")).toInt();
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
