/*
 * Sets up a QML test host. prepareApplication fixes the process-wide settings folder, names,
 * numeric locale and controls style before any engine exists. publishBackend and the other publish
 * functions then register objects on one engine as context properties, and execWindow runs the
 * event loop. SettingsSandbox points QSettings' per-user path at scratch places so that the
 * QSettings opened afterwards fail in chosen ways. It records mounts and file-size limits in
 * mounts_ and limited_, which the destructor and restore() undo.
 */
#include "tests/qml_shell/shell_test_backend.h"

#include "backend/app_controller.h"
#include "backend/icons/tinted_icon_provider.h"
#include "backend/language_manager.h"
#include "backend/settings_file_repair.h"
#include "backend/update_manager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <clocale>
#include <cstdio>

#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>

namespace shell_test {

namespace {

// Per-user settings in a folder of this process alone, removed when it
// exits: suites running side by side (or twice at once) never share state.
QTemporaryDir& settingsDir() {
  // Created on first call and removed at process exit; prepareApplication and restore() must both
  // point settings at this one path.
  static QTemporaryDir dir;
  return dir;
}

// Both formats are redirected, so a QSettings of either format lands under the same root.
void setSettingsPath(const QString& path) {
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path);
}

}  // namespace

void prepareApplication(const QString& scopeName) {
  QStandardPaths::setTestModeEnabled(true);
  setSettingsPath(settingsDir().path());
  QCoreApplication::setOrganizationName(scopeName);
  QCoreApplication::setApplicationName(scopeName);
  QCoreApplication::setApplicationVersion(QStringLiteral("1.0.1"));
  // A C-level locale that is not "C" could print numbers with a comma; this keeps a point.
  std::setlocale(LC_NUMERIC, "C");
  QQuickStyle::setStyle(QStringLiteral("Basic"));
}

QString moduleImportPath() {
  // The module directory is ".../Velmora"; imports resolve from its parent.
  return QFileInfo(QStringLiteral(VELMORA_MODULE_DIR)).absolutePath();
}

void publishBackend(QQmlEngine* engine) {
  engine->addImportPath(moduleImportPath());
  installTintedIcons(*engine);
  // Runs before the objects below are created, so any settings they read at construction are
  // already repaired.
  settings_repair::repairAtStart();
  auto* languageManager = new LanguageManager(engine, engine);
  engine->rootContext()->setContextProperty(QStringLiteral("languageManager"), languageManager);
  auto* appController = new AppController(engine);
  engine->rootContext()->setContextProperty(QStringLiteral("appController"), appController);
  auto* updates = new UpdateManager(engine);
  engine->rootContext()->setContextProperty(QStringLiteral("updates"), updates);
}

SettingsSandbox::SettingsSandbox(QObject* parent) : QObject(parent) {
  // Shared by every sandbox in the process and removed at exit, after the destructor has unmounted
  // what lies inside it.
  static QTemporaryDir scratch;
  scratch_ = scratch.path();
}

// The file systems mounted for a test go before the scratch folder that
// holds their mount points is removed.
SettingsSandbox::~SettingsSandbox() {
  // mounts_ also counts attempts whose mount failed; umount2 on such a plain folder only returns
  // an error.
  for (int i = 1; i <= mounts_; ++i) ::umount2(qPrintable(scratch_ + QStringLiteral("/mount%1").arg(i)), MNT_DETACH);
}

QString SettingsSandbox::breakWrites() {
  QFile blocker(scratch_ + QStringLiteral("/blocker"));
  if (blocker.open(QIODevice::WriteOnly)) blocker.close();
  // The path runs through a regular file, e.g. scratch/blocker/settings/..., so no folder and no
  // file can ever be created there.
  setSettingsPath(blocker.fileName() + QStringLiteral("/settings"));
  return QDir::toNativeSeparators(QSettings().fileName());
}

QString SettingsSandbox::breakReads() {
  setSettingsPath(scratch_ + QStringLiteral("/unreadable"));
  const QString file = QSettings().fileName();
  // A directory sits where the settings file belongs.
  QDir().mkpath(file);
  return QDir::toNativeSeparators(file);
}

QString SettingsSandbox::blockLock() {
  const QString file = QSettings().fileName();
  // Strips the settings root from the file path, leaving e.g. "/scope/scope.conf". This assumes
  // settings still point at settingsDir(), so restore() must have run since any earlier redirect.
  const QString copy = scratch_ + QStringLiteral("/locked") + file.mid(settingsDir().path().size());
  QDir().mkpath(copy + QStringLiteral(".lock"));
  // QFile::copy does not overwrite, and a missing source leaves no copy at all.
  if (QFile::exists(file)) QFile::copy(file, copy);
  setSettingsPath(scratch_ + QStringLiteral("/locked"));
  return QSettings().fileName() == copy ? QDir::toNativeSeparators(copy) : QString();
}

QString SettingsSandbox::mountCopy(const char* size, bool fill, int leftBytes) {
  if (qEnvironmentVariableIsEmpty("VELMORA_TEST_OWN_MOUNTS")) return {};
  // Counted before mounting, so the destructor also reaches a mount that succeeds after a later
  // failure.
  const QString root = scratch_ + QStringLiteral("/mount%1").arg(++mounts_);
  const QByteArray options = QByteArray("size=") + size;
  if (!QDir().mkpath(root) || ::mount("tmpfs", qPrintable(root), "tmpfs", 0, options.constData()) != 0) {
    qWarning("SettingsSandbox: cannot mount a file system on %s", qPrintable(root));
    return {};
  }
  const QString file = QSettings().fileName();
  const QString copy = root + file.mid(settingsDir().path().size());
  QDir().mkpath(QFileInfo(copy).absolutePath());
  if (QFile::exists(file)) QFile::copy(file, copy);
  setSettingsPath(root);
  QFile filler(root + QStringLiteral("/filler"));  // up to the last byte
  // Unbuffered, so each write hits the file system at once. 4096-byte blocks are written until one
  // fails, then single bytes, until both fail and the disk is full.
  if (fill && filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    while (filler.write(QByteArray(4096, 'x')) > 0 || filler.write("x", 1) > 0) {
    }
  // Shrinking the filler by leftBytes frees that much space again, e.g. 100 bytes for leftBytes
  // 100.
  if (fill && leftBytes > 0) filler.resize(qMax<qint64>(0, filler.size() - leftBytes));
  // Remounted read-only only after the copy is in place, since it could not be written afterwards.
  if (!fill && ::mount(nullptr, qPrintable(root), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) return {};
  return QSettings().fileName() == copy ? QDir::toNativeSeparators(copy) : QString();
}

QString SettingsSandbox::fullDisk(int leftBytes) { return mountCopy("512k", true, leftBytes); }
QString SettingsSandbox::readOnlyCopy() { return mountCopy("8m", false); }

QString SettingsSandbox::limitFileSizes(int leftBytes) {
  const QString file = QSettings().fileName();
  const QString root = scratch_ + QStringLiteral("/limited");
  const QString copy = root + file.mid(settingsDir().path().size());
  QDir().mkpath(QFileInfo(copy).absolutePath());
  // Removes a copy left by an earlier call, which QFile::copy would not overwrite.
  QFile::remove(copy);
  if (QFile::exists(file)) QFile::copy(file, copy);
  setSettingsPath(root);
  ::signal(SIGXFSZ, SIG_IGN);
  // Soft limit = copy's size + leftBytes, e.g. 300 + 20 = 320 bytes; a negative leftBytes counts
  // as 0. The hard limit stays infinite so restore() can raise it again.
  const rlimit limit{static_cast<rlim_t>(QFileInfo(copy).size() + qMax(leftBytes, 0)), RLIM_INFINITY};
  limited_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
  return limited_ && QSettings().fileName() == copy ? QDir::toNativeSeparators(copy) : QString();
}

void SettingsSandbox::restore() {
  if (limited_) {
    const rlimit none{RLIM_INFINITY, RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &none);
    ::signal(SIGXFSZ, SIG_DFL);
    limited_ = false;
  }
  // Mounts stay in place; only the destructor removes them.
  setSettingsPath(settingsDir().path());
}

QVariantMap SettingsSandbox::startAgain() {
  // Repairs whatever settings file the current redirect points at.
  const settings_repair::Outcome out = settings_repair::repairAtStart();
  return {{QStringLiteral("damaged"), out.damaged}, {QStringLiteral("copy"), out.copy},
          {QStringLiteral("repaired"), out.repaired}};
}

void publishSettingsSandbox(QQmlEngine* engine) {
  engine->rootContext()->setContextProperty(QStringLiteral("settingsSandbox"), new SettingsSandbox(engine));
}

void HostReport::ready() {
  // Flushed at once because a piped stdout is fully buffered, and the reading script waits for
  // this line.
  std::printf("READY\n");
  std::fflush(stdout);
}

void HostReport::step(const QString& name) {
  std::printf("STEP %s\n", qPrintable(name));
  std::fflush(stdout);
}

void publishHostReport(QQmlEngine* engine) {
  engine->rootContext()->setContextProperty(QStringLiteral("hostReport"), new HostReport(engine));
}

int execWindow(QObject* window, const QQmlComponent& component) {
  if (!window) {
    std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
    return 1;
  }
  const int rc = QCoreApplication::exec();
  // The window is deleted only after the event loop has returned.
  delete window;
  return rc;
}

}  // namespace shell_test
