// The per-user settings file when it cannot be read or written, or another copy
// of the program saves into it at the same time, as the controller reports it
// (what the window says is in tst_settings_store.qml), and the texts the Setup
// page's stores put into it in place.
// Root ignores file modes: the permission cases run as an ordinary user, which root
// becomes in a child process; the full disks are small file systems mounted in a child
// process of their own.
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSize>
#include <QTemporaryDir>
#include <QThread>

#include <grp.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app_controller_test_support.h"
#include "child_process.h"
#include "backend/language_manager.h"
#include "backend/settings_ini_patch.h"
#include "backend/settings_store.h"
#include "backend/settings_store_file.h"
#include "backend/update_manager.h"

using namespace app_controller_test;

namespace {

// A child's exit code: it could not become what the test needs.
constexpr int kChildCannot = 77;

// Runs the tests `filter` selects again in a child process with `var` set and
// `env` in its environment, started through `wrapper` (a program and its
// arguments) where given, with `inChild` run in it before it starts: its exit
// code, kChildCannot where it cannot be started, -1 where it did not end.
int runChild(const char* var, const QString& filter, QStringList wrapper = {},
             const QList<std::pair<QString, QString>>& env = {}, const std::function<void()>& inChild = {}) {
  QProcess child;
  QProcessEnvironment vars = QProcessEnvironment::systemEnvironment();
  vars.insert(QString::fromLatin1(var), QStringLiteral("1"));
  for (const auto& [name, value] : env) vars.insert(name, value);
  child.setProcessEnvironment(vars);
  child.setProcessChannelMode(QProcess::ForwardedChannels);
  if (inChild) child.setChildProcessModifier(inChild);
  wrapper << QCoreApplication::applicationFilePath() << QStringLiteral("--gtest_filter=") + filter;
  child.start(wrapper.takeFirst(), wrapper);
  if (!child.waitForStarted(10000)) return kChildCannot;
  const bool ended = child.waitForFinished(120000);
  if (!ended) child.kill();
  return ended && child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
}

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(scratch.isValid()); }
  void TearDown() override { usePath(original); }

  // Points the settings at `dir` and returns the settings file's path.
  static QString usePath(const QString& dir) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir);
    return QSettings().fileName();
  }
  // The setting `key` of the settings file `file` as it is on disk now, read by a
  // QSettings of its own from a copy in `dir` under a name no QSettings has read
  // (QSettings keeps a file it has read by name).
  static QVariant onDisk(const QString& file, const QString& key, const QString& dir) {
    static int copies = 0;
    const QString copy =
        QString("%1/on disk %2 %3.conf").arg(dir).arg(QCoreApplication::applicationPid()).arg(++copies);
    if (!writeFile(copy, readAll(file))) return {};
    const QVariant value = QSettings(copy, QSettings::IniFormat).value(key);
    QFile::remove(copy);
    return value;
  }
  static QVariantMap problem(const QString& what, const QString& kind, const QString& path) {
    return {{"ok", false}, {"what", what}, {"problem", kind}, {"path", QDir::toNativeSeparators(path)}};
  }

  // The three ways a save reaches the settings file: the Setup page's store of
  // profiles (put in place where it can be), the appearance (the same, through
  // the controller) and a hand of the training statistics (the file written anew
  // as QSettings writes it).
  struct Writers {
    AppController c;
    QJSEngine js;
    QJSValue saveProfiles;
    Writers() {
      js.globalObject().setProperty("store", js.newQObject(c.storeFile()));
      saveProfiles =
          js.evaluate(R"((text) => store.transact(() => store.write("settings_profiles", "profilesJson", text)))");
    }
    // Saves `text` (a hand of the statistics has a text of its own) as `writer`
    // does: "ok", or the reason it gives for a failure.
    QString save(const char* writer, const QString& text) {
      if (QLatin1String(writer) == "store") {
        const QJSValue r = saveProfiles.call({text});
        return r.property("ok").toBool() ? "ok" : r.property("reason").toString();
      }
      if (QLatin1String(writer) == "appearance") {
        const QVariantMap r = c.saveUiSettings({{"accentHex", text}});
        EXPECT_TRUE(settings_store::isOk(r) || r.value("what").toString() == writer);
        return settings_store::isOk(r) ? "ok" : r.value("problem").toString();
      }
      if (QLatin1String(writer) == "language") {
        LanguageManager languages;
        languages.setLanguage(text);
        return settings_store::isOk(languages.saveStatus()) ? "ok" : languages.saveStatus().value("problem").toString();
      }
      QSignalSpy failed(&c, &AppController::settingsWriteFailed);
      if (QLatin1String(writer) == "solveActivity") {
        c.startSolveWithConfig(riverSpot(5));
        EXPECT_TRUE(waitFor([&] { return solveFinished(c); }));
      } else {
        c.recordPlayVsSolutionHand(true, 1.0);
      }
      return failed.isEmpty() ? "ok" : failed[0][0].toMap().value("problem").toString();
    }
  };

  QTemporaryDir scratch;
  // The folder the test main chose: the settings file lies two levels down.
  const QString original = QFileInfo(QFileInfo(QSettings().fileName()).absolutePath()).absolutePath();
};

TEST_F(SettingsStoreTest, UnreadableDamagedAndUnwritableFilesAreTold) {
  AppController c;
  // A folder where the file belongs cannot be read (for root too), and is
  // not replaced.
  const QString unreadable = usePath(scratch.filePath("unreadable"));
  ASSERT_TRUE(QDir().mkpath(unreadable));
  EXPECT_EQ(c.saveUiSettings({{"darkMode", false}}), problem("appearance", "unreadable", unreadable));
  EXPECT_TRUE(QFileInfo(unreadable).isDir());

  // A damaged file is told at start and written anew by the next save.
  const QString damaged = usePath(scratch.filePath("damaged"));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(damaged).absolutePath()) && writeFile(damaged, "[ui\nx=1"));
  EXPECT_EQ(c.settingsStatus(), problem("startup", "damaged", damaged));
  EXPECT_TRUE(settings_store::isOk(c.saveUiSettings({{"darkMode", true}})));

  // Under a regular file no folder can be made: the finished solve's record
  // is told not kept.
  ASSERT_TRUE(writeFile(scratch.filePath("blocker"), ""));
  const QString unwritable = usePath(scratch.filePath("blocker/settings"));
  QSignalSpy failed(&c, &AppController::settingsWriteFailed);
  c.startSolveWithConfig(riverSpot(5));
  ASSERT_TRUE(waitFor([&] { return solveFinished(c); }));
  ASSERT_EQ(failed.count(), 1);
  EXPECT_EQ(failed[0][0].toMap(), problem("solveActivity", "notWritable", unwritable));
}

// Files beside the settings file are the user's: a start removes none of them, whatever
// their names, even while no other copy of the program runs.
TEST_F(SettingsStoreTest, FilesBesideTheSettingsFileSurviveAStart) {
  const QString file = usePath(scratch.filePath("start"));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()) && writeFile(file, "[ui]\ndarkMode=true\n"));
  const QStringList beside{file + ".backup", file + ".before", file + ".aBcDeF", file + "~"};
  for (const QString& name : beside) ASSERT_TRUE(writeFile(name, name.toUtf8()));
  { AppController started; }
  for (const QString& name : beside) EXPECT_EQ(readAll(name).toStdString(), name.toStdString());
}

// A save needs what the settings file needs, not the system's temporary folder:
// where nothing can be made there (/proc) or it is not there
// (Qt then takes the root folder, which only root can write), a user's first hand,
// which makes the settings file, and an appearance saved into a file QSettings
// writes anew (one edited by hand) are stored and told so.
TEST_F(SettingsStoreTest, ASaveDoesNotNeedTheTemporaryFolder) {
  const bool hadTemp = qEnvironmentVariableIsSet("TMPDIR");
  const QByteArray temp = qgetenv("TMPDIR");
  const auto restore = qScopeGuard([&] { hadTemp ? qputenv("TMPDIR", temp) : qunsetenv("TMPDIR"); });
  Writers writers;
  // Who saves, the file before (none where empty), and the setting saved as the file then holds it.
  const struct { const char* writer; QByteArray file; const char* key; const char* value; } cases[] = {
      {"trainingStats", {}, "playVsSolution/total/hands", "1"},
      {"appearance", "[my section]\nno equals sign\n\n[ui]\naccentHex=#000000\n", "ui/accentHex", "#112233"},
  };
  for (const char* tmp : {"/proc", "not there"}) {
    for (const auto& k : cases) {
      const QString name = QString("temp %1, %2").arg(QString(tmp).remove('/'), k.writer);
      SCOPED_TRACE(name.toStdString());
      const QString file = usePath(scratch.filePath(name));
      if (!k.file.isEmpty()) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()) && writeFile(file, k.file));
      }
      qputenv("TMPDIR", (*tmp == '/' ? QString(tmp) : scratch.filePath(tmp)).toLocal8Bit());
      EXPECT_EQ(writers.save(k.writer, QStringLiteral("#112233")).toStdString(), "ok");
      EXPECT_EQ(onDisk(file, k.key, scratch.path()).toString().toStdString(), k.value);
    }
  }
}

// Settings QSettings reads from the files it falls back on (the organization's
// file beside the program's folder, the system's) are not the settings file's:
// a save written anew as QSettings writes it, or one put in place, is stored and told so,
// and neither file loses a setting.
TEST_F(SettingsStoreTest, SettingsOfTheFilesQSettingsFallsBackOnDoNotFailASave) {
  Writers writers;
  const QByteArray stored = "[settings_profiles]\nprofilesJson=[old]\n\n[ui]\naccentHex=#000000\n";
  // A line QSettings would not write has it write the file anew.
  const QByteArray sharedText = "[shared]\nkept=1\n";
  for (const QByteArray& content : {stored, "[my section]\nno equals sign\n\n" + stored}) {
    for (const char* writer : {"store", "appearance", "trainingStats"}) {
      const QString name = QString("fallback, %1, %2").arg(content == stored ? "as written" : "by hand", writer);
      SCOPED_TRACE(name.toStdString());
      const QString file = usePath(scratch.filePath(name));
      // The organization's file, which QSettings reads below the program's own.
      const QString shared = QFileInfo(QFileInfo(file).absolutePath()).absolutePath() + "/" +
                             QCoreApplication::organizationName() + ".conf";
      ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()) && writeFile(file, content) &&
                  writeFile(shared, sharedText));
      ASSERT_EQ(QSettings().value("shared/kept").toString(), "1");
      EXPECT_EQ(writers.save(writer, QStringLiteral("#112233")).toStdString(), "ok");
      EXPECT_NE(readAll(file), content) << "the save got into the file";
      EXPECT_EQ(readAll(shared), sharedText);
    }
  }
}

// As a user meets them: a settings folder that cannot be written (mode 500)
// and a settings file that cannot be read (mode 000).
TEST_F(SettingsStoreTest, PermissionsOfAnOrdinaryUser) {
  if (geteuid() == 0) {
    // Run by a child with the rights of nobody, in a folder of its own in /tmp.
    constexpr uid_t kNobody = 65534;
    QTemporaryDir home(QStringLiteral("/tmp/velmora-user-XXXXXX"));
    int rc = kChildCannot;
    if (home.isValid() && ::chown(QFile::encodeName(home.path()).constData(), kNobody, kNobody) == 0)
      rc = runChild("VELMORA_SETTINGS_USER_CHILD", "SettingsStoreTest.PermissionsOfAnOrdinaryUser", {},
                    {{"TMPDIR", home.path()}, {"HOME", home.path()}, {"XDG_RUNTIME_DIR", home.path()}}, [] {
                      if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                        ::_exit(kChildCannot);
                    });
    if (rc == kChildCannot) GTEST_SKIP() << "root ignores file modes, and cannot run it as an ordinary user here";
    EXPECT_EQ(rc, 0) << "as an ordinary user";
    return;
  }
  AppController c;
  const QString file = usePath(scratch.filePath("modes"));
  const QString folder = QFileInfo(file).absolutePath();
  ASSERT_TRUE(QDir().mkpath(folder) && writeFile(file, "[ui]\ndarkMode=true\n"));
  ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
  EXPECT_EQ(c.saveUiSettings({{"darkMode", false}}), problem("appearance", "notWritable", file));

  ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  // As another program leaves it: this process's QSettings reads it again.
  settings_ini::moveTimeOn(file);
  ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::Permissions()));
  EXPECT_EQ(c.settingsStatus(), problem("startup", "unreadable", file));
  EXPECT_EQ(c.saveUiSettings({{"darkMode", false}}), problem("appearance", "unreadable", file));
  ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
  EXPECT_EQ(readAll(file), "[ui]\ndarkMode=true\n") << "the unreadable file is left as it was";
}

// Under a limit on the size of the files it writes (ulimit -f, the signal it raises
// ignored), a save of the Setup page's store, of the appearance and of the training
// statistics answers that the settings file could not be written in full, whether the
// text is put in place or the file is written anew as QSettings writes it, and the file
// stays as it was: refused before it writes where the file would pass the limit, else
// the file as QSettings writes it is read back and replaces the settings file only where
// it lost nothing. A hand-edited file that grows when written anew passes the limit all
// the same: where the saved keys come before the cut, the settings after it are lost all
// the same; a damaged line leaves QSettings with a format error that hides how the write
// went: a small file QSettings cuts short, a large one it fails to write. Runs again in a
// child process, which sets the limit.
TEST_F(SettingsStoreTest, AWriteCutShortByAFileSizeLimitIsToldNotStored) {
  if (qEnvironmentVariableIsEmpty("VELMORA_SETTINGS_LIMIT_CHILD")) {
    EXPECT_TRUE(child_process::passesInChild("VELMORA_SETTINGS_LIMIT_CHILD", "SettingsStoreTest.AWriteCutShort*"));
    return;
  }
  ASSERT_NE(signal(SIGXFSZ, SIG_IGN), SIG_ERR);
  const auto limitFiles = [](rlim_t bytes) {
    const rlimit limit{bytes, RLIM_INFINITY};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
  };
  Writers writers;
  const QString text = QString(500, QLatin1Char('p')) + "[1]";  // longer than the limit leaves

  const QByteArray stored = "[settings_profiles]\nprofilesJson=[old]\n\n[ui]\naccentHex=#000000\n";
  // QSettings writes its sections in the order of their names.
  const auto grows = [](int lines, const QByteArray& section = "my section") {
    QByteArray file = "[" + section + "]\nno equals sign\n";
    for (int i = 0; i < lines; ++i) file += "a b c d e f " + QByteArray::number(i) + "=1\n";
    return file;
  };
  // Each file and the room the limit leaves it.
  const struct { const char* name; QByteArray file; rlim_t room; } cases[] = {
      {"as QSettings writes it", stored, 100},
      {"edited by hand", "[my section]\nx=1\n\n" + stored, 100},
      {"edited by hand, growing when written anew", grows(200) + stored, 1100},
      {"edited by hand, growing after the saved keys", stored + grows(200, "zz section"), 1100},
      {"large, edited by hand, growing when written anew", grows(2000) + stored, 1100},
  };
  for (const auto& k : cases) {
    for (const char* writer : {"store", "appearance", "trainingStats"}) {
      const QString name = QString("%1, %2").arg(k.name, writer);
      SCOPED_TRACE(name.toStdString());
      const QString file = usePath(scratch.filePath(name));
      ASSERT_TRUE(limitFiles(RLIM_INFINITY));
      ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()) && writeFile(file, k.file));
      ASSERT_TRUE(limitFiles(k.file.size() + k.room));
      EXPECT_EQ(writers.save(writer, text).toStdString(), "incomplete");
      ASSERT_TRUE(limitFiles(RLIM_INFINITY));
      EXPECT_EQ(readAll(file), k.file);
    }
  }
}

// Two copies of the program on one settings file, saving at the same moments: this
// one the Settings page's appearance again and again (put into the file in place),
// the other, a process of its own, one training hand after another (the file written
// anew for each). Neither copy is told a save failed, and neither undoes the other's:
// only this copy saves the appearance and only the other hands, so each finds its last
// save in the file from the moment it returned to its next save, and the file ends
// with the appearance last saved, every hand recorded and the store it held. Each save
// holds the file's lock for milliseconds (the file holds a large store), and each copy
// saves again within two milliseconds of its last save.
TEST_F(SettingsStoreTest, TwoCopiesSavingAtOnceAreBothStored) {
  constexpr int kPeerMs = 2000;
  const auto pause = [] { QThread::usleep(QRandomGenerator::global()->bounded(2000)); };
  if (const QString folder = qEnvironmentVariable("VELMORA_SETTINGS_PEER_CHILD"); !folder.isEmpty()) {
    const QString file = usePath(folder);
    AppController c;
    QSignalSpy failed(&c, &AppController::settingsWriteFailed);
    ASSERT_TRUE(writeFile(folder + "/started", ""));
    int hands = 0, recorded = 0, missing = 0;
    QString firstMissing;
    const auto check = [&](const char* when) {
      const int held = onDisk(file, "playVsSolution/total/hands", folder).toInt();
      if (held != recorded && missing++ == 0)
        firstMissing =
            QString("%1 hand %2, %3 recorded, the file holds %4").arg(when).arg(hands).arg(recorded).arg(held);
    };
    QElapsedTimer recording;
    recording.start();
    for (; recording.elapsed() < kPeerMs; ++hands) {
      const qsizetype failures = failed.count();
      c.recordPlayVsSolutionHand(false, 0.0);
      if (failed.count() == failures) ++recorded;
      check("right after");
      pause();
      check("a pause after");
    }
    EXPECT_EQ(failed.count(), 0) << "of " << hands << " hands, the first failure: "
                                 << canonical(failed.value(0).value(0)).toStdString();
    EXPECT_EQ(missing, 0) << "of " << hands << " hands, the first not in the file: " << firstMissing.toStdString();
    ASSERT_TRUE(writeFile(folder + "/hands", QByteArray::number(hands)));
    return;
  }
  const QString folder = scratch.filePath("two copies");
  const QString file = usePath(folder);
  const QByteArray store(200000, 'p');
  ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()) &&
              writeFile(file, "[settings_profiles]\nprofilesJson=" + store + "\n\n[ui]\naccentHex=#000000\n"));
  QProcess peer;
  ASSERT_TRUE(child_process::startSelf(peer, {{"VELMORA_SETTINGS_PEER_CHILD", folder}}, QProcess::ForwardedChannels,
                                       "SettingsStoreTest.TwoCopiesSavingAtOnce*"));
  ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(folder + "/started"); }, 20000));
  AppController c;
  int saves = 0, missing = 0;
  QStringList failures;
  QString accent, kept = "#000000", firstMissing;
  const auto check = [&](const char* when) {
    const QString held = onDisk(file, "ui/accentHex", folder).toString();
    if (held != kept && missing++ == 0)
      firstMissing = QString("%1 save %2, %3 saved, the file holds %4").arg(when).arg(saves).arg(kept, held);
  };
  QElapsedTimer saving;
  saving.start();
  while (!QFileInfo::exists(folder + "/hands") && peer.state() != QProcess::NotRunning &&
         saving.elapsed() < 2 * kPeerMs) {
    accent = QString("#%1").arg(saves % 0x1000000, 6, 16, QLatin1Char('0'));
    const QVariantMap r = c.saveUiSettings({{"accentHex", accent}});
    if (!settings_store::isOk(r)) failures.append(QString::number(saves) + ": " + r.value("problem").toString());
    else kept = accent;
    check("right after");
    pause();
    check("a pause after");
    ++saves;
  }
  ASSERT_TRUE(peer.waitForFinished(20000));
  EXPECT_EQ(peer.exitCode(), 0) << "the other copy was told a save failed or found a hand not in the file";
  EXPECT_EQ(failures.join("; ").toStdString(), "") << "of " << saves << " saves";
  EXPECT_EQ(missing, 0) << "of " << saves << " saves, the first not in the file: " << firstMissing.toStdString();
  const int hands = readAll(folder + "/hands").toInt();
  EXPECT_GT(hands, 0);
  settings_ini::moveTimeOn(file);
  const QSettings stored;
  EXPECT_EQ(stored.value("ui/accentHex").toString(), accent) << "of " << saves << " saves";
  EXPECT_EQ(stored.value("playVsSolution/total/hands").toInt(), hands);
  EXPECT_EQ(stored.value("settings_profiles/profilesJson").toByteArray(), store);
}

// Two copies of the program on one settings file, this one and a child, each record 40
// training hands and a solve after every tenth at the same moments: each is added to
// the figures the file holds as it is written, so both are told stored and the file
// holds the sums (80 hands in all and today, 40 mistakes, an EV loss of 5, 8 solves).
TEST_F(SettingsStoreTest, TwoCopiesAddingToOneCountAddUp) {
  const QString day = QDate::currentDate().toString(Qt::ISODate);
  const QString child = qEnvironmentVariable("VELMORA_SETTINGS_ADDER_CHILD");
  const QString folder = child.isEmpty() ? scratch.filePath("adding") : child;
  const QString file = usePath(folder);
  QProcess peer;
  if (child.isEmpty()) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    ASSERT_TRUE(child_process::startSelf(peer, {{"VELMORA_SETTINGS_ADDER_CHILD", folder}}, QProcess::ForwardedChannels,
                                         "SettingsStoreTest.TwoCopiesAdding*"));
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(folder + "/ready"); }, 30000));
  }
  AppController c;
  QSignalSpy failed(&c, &AppController::settingsWriteFailed);
  ASSERT_TRUE(writeFile(folder + (child.isEmpty() ? "/go" : "/ready"), ""));
  ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(folder + "/go"); }, 30000));
  for (int i = 0; i < 40; ++i) {
    c.recordPlayVsSolutionHand(i % 2 == 0, i % 4 == 0 ? 0.25 : 0.0);  // 20 mistakes, 10 losses of 0.25
    if (i % 10 != 0) continue;
    c.startSolveWithConfig(riverSpot(5));
    ASSERT_TRUE(waitFor([&] { return solveFinished(c); }));
  }
  EXPECT_EQ(failed.count(), 0) << canonical(failed.value(0).value(0)).toStdString();
  if (!child.isEmpty()) return;
  ASSERT_TRUE(peer.waitForFinished(60000));
  EXPECT_EQ(peer.exitCode(), 0) << "the other copy was told a save failed";
  const auto held = [&](const QString& prefix, const QStringList& keys) {
    QStringList values;
    for (const QString& key : keys) values << onDisk(file, prefix + key, folder).toString();
    return values.join(' ').toStdString();
  };
  for (const QString& prefix : {QString("playVsSolution/total/"), "playVsSolution/" + day + "/"})
    EXPECT_EQ(held(prefix, {"hands", "mistakes", "evLossSum"}), "80 40 5") << prefix.toStdString();
  EXPECT_EQ(held("solveActivity/" + day + "/", {"solves", "iterationsSum"}), "8 40");
}

// A 1 MiB settings file (a large range library) on a small disk: a training hand, a
// solve's activity and a language switch are stored with half as much again free and
// four inodes; with half the file's size or two inodes a save is refused as the disk
// being full, the file as it was. Runs in a child with a mount namespace of its own.
TEST_F(SettingsStoreTest, ASaveNeedsRoomForTheFileWrittenAnewOnce) {
  if (qEnvironmentVariableIsEmpty("VELMORA_SETTINGS_DISK_CHILD")) {
    int rc = kChildCannot;
    for (const QStringList& flags : {QStringList{"--mount"}, QStringList{"--user", "--map-root-user", "--mount"}}) {
      if (rc != kChildCannot || QProcess::execute("unshare", flags + QStringList{"true"}) != 0) continue;
      rc = runChild("VELMORA_SETTINGS_DISK_CHILD", "SettingsStoreTest.ASaveNeedsRoom*", QStringList{"unshare"} + flags);
    }
    if (rc == kChildCannot) GTEST_SKIP() << "no file system of the test's own can be mounted here";
    EXPECT_EQ(rc, 0);
    return;
  }
  constexpr qint64 kFile = 1 << 20;
  const QByteArray header = "[ranges]\noopCustomRangesJson=", footer = "\n\n[ui]\naccentHex=#000000\n";
  const QByteArray content = header + QByteArray(kFile - header.size() - footer.size(), 'r') + footer;
  Writers writers;
  // Who saves, the bytes and inodes left free, the answer, and the setting then stored.
  const struct { const char* writer; qint64 bytes; int inodes; const char* answer; QString key, value; } cases[] = {
      {"trainingStats", kFile * 3 / 2, 4, "ok", "playVsSolution/total/hands", "1"},
      {"solveActivity", kFile * 3 / 2, 4, "ok",
       QDate::currentDate().toString("'solveActivity/'yyyy-MM-dd'/solves"), "1"},
      {"language", kFile * 3 / 2, 4, "ok", "ui/language", "de"},
      {"solveActivity", kFile / 2, 4, "full", {}, {}},
      {"trainingStats", kFile * 3 / 2, 2, "full", {}, {}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(QString("%1, %2 bytes and %3 inodes free").arg(k.writer).arg(k.bytes).arg(k.inodes).toStdString());
    const QString root = scratch.filePath(QString("disk %1").arg(&k - cases));
    const QByteArray at = QFile::encodeName(root);
    ASSERT_TRUE(QDir().mkpath(root));
    if (::mount("tmpfs", at.constData(), "tmpfs", 0, "size=4m,nr_inodes=256") != 0) std::_Exit(kChildCannot);
    const auto unmount = qScopeGuard([&] { ::umount2(at.constData(), MNT_DETACH); });
    const QString file = usePath(root);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()) && writeFile(file, content));
    // Full to the last page and the last inode; then the room of the case is freed.
    QFile filler(root + "/filler");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    while (filler.write(QByteArray(4096, 'x')) > 0) {
    }
    int files = 0;
    while (writeFile(QString("%1/%2").arg(root).arg(files), "")) ++files;
    ASSERT_TRUE(filler.resize(filler.size() - k.bytes));
    for (int i = 1; i <= k.inodes; ++i) ASSERT_TRUE(QFile::remove(QString("%1/%2").arg(root).arg(files - i)));
    struct statvfs disk {};
    ASSERT_EQ(::statvfs(at.constData(), &disk), 0);
    ASSERT_EQ(std::pair(qint64(disk.f_bavail * disk.f_frsize), qint64(disk.f_favail)),
              std::pair(k.bytes, qint64(k.inodes)));
    EXPECT_EQ(writers.save(k.writer, "de").toStdString(), k.answer);
    if (k.key.isEmpty()) EXPECT_TRUE(readAll(file) == content) << "the file is left as it was";
    else EXPECT_EQ(onDisk(file, k.key, scratch.path()).toString(), k.value);
  }
}

// An empty lock file (left by a copy killed as it made it) is no copy's: a save takes it
// at once, instead of refusing for half a minute; one a running copy holds (locked, about
// to write its number) is still waited for.
TEST_F(SettingsStoreTest, ALockFileThatNamesNoProcessIsTakenAtOnce) {
  Writers writers;
  const QByteArray content = "[settings_profiles]\nprofilesJson=[old]\n\n[ui]\naccentHex=#000000\n";
  // The lock, its age, whether a copy holds it, and the answers of the store, the appearance and the statistics.
  const struct { const char* suffix; int ageMs; bool held; const char* answers[3]; } cases[] = {
      {".lock", 0, false, {"ok", "ok", "ok"}},
      {".stores.lock", 5000, false, {"ok", "ok", "ok"}},
      {".lock", 5000, true, {"busy", "locked", "locked"}},
  };
  const char* names[] = {"store", "appearance", "trainingStats"};
  for (const auto& k : cases) {
    for (int w = 0; w < 3; ++w) {
      const QString name = QString("%1 %2 %3 %4").arg(k.suffix).arg(k.ageMs).arg(k.held).arg(names[w]);
      SCOPED_TRACE(name.toStdString());
      const QString file = usePath(scratch.filePath(name));
      ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()) && writeFile(file, content));
      QFile lock(file + k.suffix);
      const QDateTime made = QDateTime::currentDateTimeUtc().addMSecs(-k.ageMs);
      ASSERT_TRUE(lock.open(QIODevice::WriteOnly) && lock.setFileTime(made, QFileDevice::FileModificationTime));
      if (k.held) ASSERT_EQ(::flock(lock.handle(), LOCK_EX | LOCK_NB), 0);
      else lock.close();
      QElapsedTimer saving;
      saving.start();
      const std::string answer = writers.save(names[w], QStringLiteral("#112233")).toStdString();
      EXPECT_EQ(answer, k.answers[w]);
      if (answer == "ok") EXPECT_LT(saving.elapsed(), 500) << "the save waited for a lock that is no copy's";
      else EXPECT_EQ(readAll(file), content);
    }
  }
}

// Where the lock beside the settings file cannot be taken (a folder, or a lock
// left behind whose removal a folder blocks, stands at its name), a save that
// needs it is refused at once or after a short wait, never waited on for ever:
// the appearance and the statistics say the file is locked, the Setup page's
// store that another copy keeps it locked (it tries again later), the update
// check's settings are not written; the file stays as it was, whether it is put
// in place or written by QSettings. A folder at the
// name of the stores' own lock holds back only the stores. Runs again in a child
// process, so that a save that waits for ever fails the test rather than hangs it.
TEST_F(SettingsStoreTest, ALockThatCannotBeTakenRefusesTheSave) {
  if (qEnvironmentVariableIsEmpty("VELMORA_SETTINGS_LOCK_CHILD")) {
    EXPECT_TRUE(child_process::passesInChild("VELMORA_SETTINGS_LOCK_CHILD", "SettingsStoreTest.ALockThatCannot*"));
    return;
  }
  Writers writers;
  const QByteArray stored = "[settings_profiles]\nprofilesJson=[old]\n\n[ui]\naccentHex=#000000\n";
  const QByteArray byHand = "[my section]\nno equals sign\n\n" + stored;
  // A lock with no owner that it names, a minute old: QLockFile takes it for one
  // left behind and removes it, under a lock of its own that a folder blocks.
  const auto leftLock = [](const QString& lock) {
    QFile f(lock);
    return f.open(QIODevice::WriteOnly) && f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-60),
                                                         QFileDevice::FileModificationTime) &&
           QDir().mkpath(lock + ".rmlock");
  };
  // What stands at which name, and the answers of the store, the appearance and the statistics;
  // a lock is waited for a second, which one form of the file shows.
  const struct { const char* name; const char* suffix; bool left; const char* answers[3]; } cases[] = {
      {"a folder at the lock", ".lock", false, {"busy", "locked", "locked"}},
      {"a left lock that cannot be removed", ".lock", true, {"busy", "locked", "locked"}},
      {"a folder at the stores' lock", ".stores.lock", false, {"busy", "ok", "ok"}},
  };
  for (const auto& k : cases) {
    for (const QByteArray& content : k.left ? QList<QByteArray>{byHand} : QList<QByteArray>{stored, byHand}) {
      const QString base = QString("%1, %2").arg(k.name, content == stored ? "as written" : "by hand");
      const char* names[] = {"store", "appearance", "trainingStats"};
      for (int w = 0; w < 3; ++w) {
        SCOPED_TRACE((base + ", " + names[w]).toStdString());
        const QString file = usePath(scratch.filePath(base + ", " + names[w]));
        const QString lock = file + k.suffix;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()) && writeFile(file, content));
        ASSERT_TRUE(k.left ? leftLock(lock) : QDir().mkpath(lock));
        const std::string answer = writers.save(names[w], QStringLiteral("#112233")).toStdString();
        EXPECT_EQ(answer, k.answers[w]);
        if (answer != "ok") {
          EXPECT_EQ(readAll(file), content);
        }
      }
      // Nor is a write of the update check's own settings, which is only logged.
      if (QLatin1String(k.suffix) == ".lock") {
        SCOPED_TRACE((base + ", updates").toStdString());
        const QString file = usePath(scratch.filePath(base + ", updates"));
        const QByteArray cached = content + "\n[updates]\ncachedManifestJson={}\n";
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()) && writeFile(file, cached));
        ASSERT_TRUE(k.left ? leftLock(file + k.suffix) : QDir().mkpath(file + k.suffix));
        UpdateManager().clearState();
        EXPECT_EQ(readAll(file), cached);
      }
    }
  }
}

// A store's text is put into the file in the very form QSettings writes it
// (another copy's QSettings reads it back unchanged), where the key was, in
// its section or in a new section, and every other setting stays; a text
// written again as it is stored leaves the file untouched. Every form of
// line QSettings writes (keys below a group, names it encodes, settings
// outside every group, a group named "General", its own encodings of
// values) leaves the file one that is changed in place.
TEST_F(SettingsStoreTest, TextsPutInPlaceAsQSettingsWritesThem) {
  const QString file = usePath(scratch.filePath("inplace"));
  const std::pair<const char*, QVariant> others[] = {
      {"ui/darkMode", false},     {"solveActivity/2026-01-05/solves", 3}, {"ranges/zz", "after"},
      {"outside", "any group"},   {"General/inside", "a group"},          {"a b/c.d-e f", "encoded"},
      {"u/\xc3\xa9\xe2\x80\x93", "wide"}, {"v/bytes", QByteArray("\x01z")},          {"v/size", QSize(3, 4)}};
  for (const auto& [key, value] : others) QSettings().setValue(QString::fromUtf8(key), value);
  QSettings().setValue("v/list", QStringList{"a, b", "c"});
  QSettings().setValue("ranges/oopCustomRangesJson", "[]");
  SettingsStoreFile store;
  QJSEngine js;
  js.globalObject().setProperty("store", js.newQObject(&store));
  QJSEngine::setObjectOwnership(&store, QJSEngine::CppOwnership);
  const QJSValue put = js.evaluate(R"((text) => store.transact(() => {
        store.write("ranges", "oopCustomRangesJson", text)
        store.write("ranges", "ipCustomRangesJson", text)
        store.write("settings_profiles", "profilesJson", text)
    }))");
  const auto line = [](const QString& ini) {  // of oopCustomRangesJson, byte for byte
    return QRegularExpression("^oopCustomRangesJson=.*$", QRegularExpression::MultilineOption)
        .match(QString::fromLatin1(readAll(ini))).captured().toStdString();
  };
  const QString texts[] = {
      R"([{"id":"a","name":"x, y; z = w","value":"AA:0.5, KK"}])",
      QStringLiteral("back\\slash \"quoted\" line\nbreak\ttab\rend\a\b\f\v"),
      QString::fromUtf8("Gr\xc3\xb6\xc3\x9f" "e \xe2\x80\x93 \xe6\x89\x8b \xf0\x9f\x98\x80"),
      QStringLiteral("\x01" "ab then \x1f" "F"), QString(QChar(0)) + QStringLiteral("1 after a nul"),
      QStringLiteral("  blanks around  "), QStringLiteral("@Variant(not one)"), QStringLiteral(";no comment"), QString(),
  };
  for (const QString& text : texts) {
    const QJSValue answer = put.call({text});
    ASSERT_TRUE(answer.property("ok").toBool()) << answer.property("reason").toString().toStdString();
    QTemporaryDir each;
    const QString reference = each.filePath("reference.ini"), copy = each.filePath("copy.ini");
    QSettings(reference, QSettings::IniFormat).setValue("ranges/oopCustomRangesJson", text);
    EXPECT_EQ(line(file), line(reference)) << text.toStdString();
    // As another copy reads the file: a QSettings of its own; and this process's QSettings at once.
    ASSERT_TRUE(QFile::copy(file, copy));
    const QSettings other(copy, QSettings::IniFormat);
    for (const char* key : {"ranges/oopCustomRangesJson", "ranges/ipCustomRangesJson", "settings_profiles/profilesJson"})
      EXPECT_EQ(other.value(key).toString(), text) << key;
    for (const auto& [key, value] : others)
      EXPECT_EQ(other.value(QString::fromUtf8(key)), QSettings().value(QString::fromUtf8(key))) << key;
    EXPECT_EQ(other.value("v/list").toStringList(), (QStringList{"a, b", "c"}));
    EXPECT_EQ(QSettings().value("settings_profiles/profilesJson").toString(), text);
  }
  // In place: the new key after the section's last line, the new section at
  // the end, where QSettings, writing the file anew, would have sorted them.
  const QByteArray bytes = readAll(file);
  EXPECT_LT(bytes.indexOf("\nzz="), bytes.indexOf("\nipCustomRangesJson="));
  EXPECT_LT(bytes.indexOf("\n[v]"), bytes.indexOf("\n[settings_profiles]"));
  const QString stamp = store.stamp();
  const QDateTime modified = QFileInfo(file).lastModified();
  put.call({QString()});
  EXPECT_EQ(store.stamp(), stamp);
  EXPECT_EQ(QFileInfo(file).lastModified(), modified);
  // The file's time ahead of the clock that stamps a file written anew (as
  // an earlier change may leave it, and QSettings note it): a change still
  // moves it on, so that no QSettings takes the file for the one it read.
  const QDateTime ahead = QDateTime::currentDateTimeUtc().addSecs(60);
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly) && f.setFileTime(ahead, QFileDevice::FileModificationTime));
  }
  put.call({QStringLiteral("x")});
  EXPECT_GT(QFileInfo(file).lastModified(), ahead);
}

// A store's stamp stays while the line of its key does, whoever writes the
// file, and changes with it; the stamps a change returns are the ones a later
// change reads; a key the file holds twice, or one outside a change, has none.
TEST_F(SettingsStoreTest, StoreStampsFollowTheLinesOfTheirKeys) {
  const QString file = usePath(scratch.filePath("stamps"));
  QSettings().setValue("ranges/oopCustomRangesJson", "[1]");
  QSettings().setValue("settings_profiles/profilesJson", "[2]");
  QSettings().sync();
  SettingsStoreFile store;
  QJSEngine js;
  js.globalObject().setProperty("store", js.newQObject(&store));
  QJSEngine::setObjectOwnership(&store, QJSEngine::CppOwnership);
  // The stamps a change reads and those it leaves; it writes `text` as the OOP tree where given.
  const QJSValue change = js.evaluate(R"((text) => {
        const seen = {}
        const r = store.transact(() => {
            for (const [group, key] of [["ranges", "oopCustomRangesJson"], ["ranges", "ipCustomRangesJson"],
                                        ["settings_profiles", "profilesJson"]])
                seen[key] = store.storeStamp(group, key)
            if (text) store.write("ranges", "oopCustomRangesJson", text)
        })
        return { seen: seen, left: r.stamps }
    })");
  const auto seen = [](const QJSValue& r, const char* key) {
    return r.property("seen").property(key).toString().toStdString();
  };
  const auto left = [](const QJSValue& r, const char* key) {
    return r.property("left").property(key).toString().toStdString();
  };

  const QJSValue first = change.call();
  const std::string oop = seen(first, "oopCustomRangesJson");
  EXPECT_EQ(seen(first, "ipCustomRangesJson"), "none");
  EXPECT_NE(oop, "");
  EXPECT_NE(oop, seen(first, "profilesJson"));
  EXPECT_EQ(left(first, "ranges/oopCustomRangesJson"), oop);
  EXPECT_EQ(store.storeStamp("ranges", "oopCustomRangesJson").toStdString(), "");

  // Another writer changes the profiles; this change writes the OOP tree.
  QSettings().setValue("settings_profiles/profilesJson", "[3]");
  QSettings().sync();
  const QJSValue second = change.call({QString("[4]")});
  EXPECT_EQ(seen(second, "oopCustomRangesJson"), oop);
  EXPECT_NE(seen(second, "profilesJson"), seen(first, "profilesJson"));
  const std::string put = left(second, "ranges/oopCustomRangesJson");
  EXPECT_NE(put, oop);
  // The file read anew after another setting changed: the line put has the stamp the change returned.
  QSettings().setValue("ui/darkMode", true);
  QSettings().sync();
  EXPECT_EQ(seen(change.call(), "oopCustomRangesJson"), put);

  ASSERT_TRUE(writeFile(file, readAll(file) + "\n[ranges]\noopCustomRangesJson=[5]\n"));
  EXPECT_EQ(seen(change.call(), "oopCustomRangesJson"), "");
  // Nor one the file holds once as its bytes spell it and once more as
  // QSettings reads another line (the later one, which it takes).
  ASSERT_TRUE(writeFile(file, "[ranges]\noopCustomRangesJson=[6]\n[ ranges ]\noopCustomRangesJson=[7]\n"));
  EXPECT_EQ(seen(change.call(), "oopCustomRangesJson"), "");
}

}  // namespace
