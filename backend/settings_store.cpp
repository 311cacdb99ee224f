#include "backend/settings_store.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <memory>
#include <optional>

#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

#include "backend/local_files.h"
#include "backend/settings_ini_patch.h"

namespace settings_store {
namespace {

QVariantMap ok() { return {{QStringLiteral("ok"), true}}; }

QVariantMap problem(const QSettings& settings, const QString& what, const char* kind) {
  const QString path = QDir::toNativeSeparators(settings.fileName());
  qWarning().noquote() << "Settings" << what << kind << path;
  return {{QStringLiteral("ok"), false},
          {QStringLiteral("what"), what},
          {QStringLiteral("problem"), QString::fromLatin1(kind)},
          {QStringLiteral("path"), path}};
}

// A file that is there but cannot be read as a file (no permission, or a
// folder in its place).
bool existsUnreadable(const QString& path) {
  const QFileInfo info(path);
  return info.exists() && (info.isDir() || !info.isReadable());
}

// Room a rewrite of the settings file needs beyond its present size and the
// caller's change: the lock files, the save's folder and the file's growth.
constexpr qint64 kRewriteMargin = 64 * 1024;

// Inodes a save written anew takes at most at once: the lock beside the
// file, the save's folder, the lock QSettings takes in it and the file it
// writes there (the hard link of the file takes none).
constexpr int kSaveInodes = 4;
// Of those, the ones QSettings takes while the lock and the folder stand.
constexpr int kQSettingsInodes = 2;

// The file a write of the settings file at `path` replaces: where `path` is a
// symbolic link, the file it leads to (which QSaveFile writes too), so that
// the link stays.
QString targetOf(const QString& path) {
  QFileInfo at(path);
  for (int depth = 0; depth < 64 && at.isSymLink(); ++depth) at.setFile(at.symLinkTarget());
  return at.isSymLink() ? path : at.filePath();
}

// Whether the disk of the settings file at `path` lacks the room for it
// written anew with `extraBytes` more, or `inodes` free inodes; false where
// its folder cannot be written (a read-only file system among them), a
// matter of permissions, however full its disk is.
bool lacksRoom(const QString& path, qint64 extraBytes, int inodes) {
  const QFileInfo file(targetOf(path));
  const QFileInfo folder(file.absolutePath());
  if (!folder.isDir() || !folder.isWritable() || (file.exists() && !file.isWritable())) return false;
#if defined(Q_OS_UNIX)
  // A file system that counts no inodes (f_files 0) runs out of none.
  struct statvfs fs {};
  if (::statvfs(QFile::encodeName(folder.absoluteFilePath()).constData(), &fs) == 0 && fs.f_files > 0 &&
      fs.f_favail < fsfilcnt_t(inodes))
    return true;
#else
  Q_UNUSED(inodes);
#endif
  QStorageInfo disk(folder.absoluteFilePath());
  disk.refresh();
  if (!disk.isValid() || !disk.isReady()) return false;
  return disk.bytesAvailable() < qMax<qint64>(file.size(), 0) + qMax<qint64>(extraBytes, 0) + kRewriteMargin;
}

// Why a write of the settings file at `path` failed, told from the file and
// its disk: where both the file and its folder can be written and the disk
// has room, the file system took only part of it (a disk quota, a limit on
// the size of files). `inodes`: those the write still needed (told while the
// save's own lock and folder stand).
const char* writeProblem(const QString& path, qint64 extraBytes = 0, int inodes = kSaveInodes) {
  if (existsUnreadable(path)) return "unreadable";
  if (lacksRoom(path, extraBytes, inodes)) return "full";
  const QFileInfo file(targetOf(path));
  const QFileInfo folder(file.absolutePath());
  const bool writable = folder.isDir() && folder.isWritable() && (!file.exists() || file.isWritable());
  return writable ? "incomplete" : "notWritable";
}

}  // namespace

bool noRoomFor(const QString& path, qint64 extraBytes) { return lacksRoom(path, extraBytes, kSaveInodes); }

const char* cutShortProblem(const QString& path, qint64 extraBytes) {
  return noRoomFor(path, extraBytes) ? "full" : "incomplete";
}

QVariantMap readStatus(const QSettings& settings, const QString& what) {
  switch (settings.status()) {
    case QSettings::NoError: return ok();
    case QSettings::AccessError: return problem(settings, what, "unreadable");
    case QSettings::FormatError: return problem(settings, what, "damaged");
  }
  return ok();
}

namespace {

// True where a limit on the size of the files this process writes (ulimit
// -f) is below the settings file at `path` written anew with `extraBytes`
// more: such a write would be cut short at the limit.
bool pastFileSizeLimit(const QString& path, qint64 extraBytes) {
#if defined(Q_OS_UNIX)
  struct rlimit limit {};
  if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return false;
  const QFileInfo file(path);
  const quint64 size = quint64(qMax<qint64>(file.exists() ? file.size() : 0, 0)) + quint64(qMax<qint64>(extraBytes, 0));
  return size > quint64(limit.rlim_cur);
#else
  Q_UNUSED(path);
  Q_UNUSED(extraBytes);
  return false;
#endif
}

// The room `values` may take in the settings file: their texts, escaped.
qint64 roomFor(const QVariantMap& values) {
  qint64 total = 0;
  // A character QSettings escapes takes two bytes or more; a line its name,
  // its '=' and its line break.
  for (auto it = values.cbegin(); it != values.cend(); ++it)
    total += 2 * (it.key().toUtf8().size() + it.value().toString().toUtf8().size()) + 2;
  return total;
}

// Whether `read`, a setting as QSettings read it from the file, is `value`:
// the value itself for what QSettings writes encoded, its text for what it
// writes as text (a flag, a number).
bool same(const QVariant& read, const QVariant& value) {
  if (read == value) return true;
  if (read.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QStringList)
    return read.toStringList() == value.toStringList();
  return read.typeId() == QMetaType::QString && value.canConvert<QString>() && read.toString() == value.toString();
}

// Whether the settings as read from the file hold `value` under `key`; an
// invalid value: neither the key nor anything below it.
bool holds(QSettings& file, const QString& key, const QVariant& value) {
  if (value.isValid()) return same(file.value(key), value);
  if (file.contains(key)) return false;
  file.beginGroup(key);
  const bool none = file.allKeys().isEmpty();
  file.endGroup();
  return none;
}

// A file's bytes, where it is there and can be read.
std::optional<QByteArray> bytesOf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush();
}

// The settings file `file` as it stands, under the name `at` in the save's
// folder, and its bytes: a hard link where the file system makes one, which
// takes no room (QSettings, which writes its file anew beside it and moves
// that into its place, replaces the link and never the file); else a copy
// with the file's permissions, which QSettings gives the file it writes.
std::optional<QByteArray> standIn(const QString& file, const QString& at) {
#if defined(Q_OS_UNIX)
  if (::link(QFile::encodeName(file).constData(), QFile::encodeName(at).constData()) == 0) return bytesOf(at);
#endif
  const std::optional<QByteArray> bytes = bytesOf(file);
  if (!bytes || !writeBytes(at, *bytes) || !QFile::setPermissions(at, QFileInfo(file).permissions()))
    return std::nullopt;
  return bytes;
}

// The settings file written anew with a change, in a folder of this save's own.
struct Composed {
  std::unique_ptr<QTemporaryDir> folder;  // holds `file` until it is moved into place
  QString file;
  QByteArray bytes;                 // what `file` holds
  std::optional<QByteArray> base;   // the settings file it was made from (empty where there was none)
  const char* problem = nullptr;    // why no file was made
};

// The settings file at `path` (`file`, where it is a link) with `change`
// written into it, as QSettings writes it in `format`. QSettings writes it in a
// folder of this save's own made beside the file (where the file is replaced
// anyway, so that a save needs nothing the file does not), where no other
// copy of the program reads or writes, and the file it wrote is read back. No
// file when the folder cannot be made (what keeps the settings file from
// being written is told), or when it does not hold the values and every other
// setting as written (a limit on the size of files, a full disk or a quota
// cut it short; a hand-edited file can grow a lot when written anew, and lose
// the settings after the values): told as writeProblem with `extraBytes`,
// while the save's folder stands.
Composed composed(const QString& path, const QString& file, QSettings::Format format, const Change& change,
                  qint64 extraBytes) {
  Composed out;
  out.folder = std::make_unique<QTemporaryDir>(file + QStringLiteral(".XXXXXX"));
  const auto failed = [&](const char* problem) {
    out.problem = problem;
    return std::move(out);
  };
  const auto cutShort = [&] { return failed(writeProblem(path, extraBytes, kQSettingsInodes)); };
  const QString work = out.folder->filePath(QStringLiteral("settings.conf"));
  if (out.folder->isValid()) out.base = QFileInfo::exists(file) ? standIn(file, work) : QByteArray();
  if (!out.base) {
    qWarning().noquote() << "Settings: could not write a copy to change beside" << QDir::toNativeSeparators(path);
    return failed(writeProblem(path, extraBytes));
  }
  QVariantMap values, written;
  {
    QSettings settings(work, format);
    // Written to a new file moved into the link's place, never into the file the link shares.
    settings.setAtomicSyncRequired(true);
    values = change(settings);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
      if (it.value().isValid()) settings.setValue(it.key(), it.value());
      else settings.remove(it.key());
    }
    settings.sync();
    if (settings.status() == QSettings::AccessError) return cutShort();
    for (const QString& key : settings.allKeys()) written.insert(key, settings.value(key));
  }
  // Read back under a name no QSettings of this process has read yet, which
  // it therefore reads from the file.
  const std::optional<QByteArray> after = bytesOf(work);
  out.file = out.folder->filePath(QStringLiteral("check.conf"));
  if (!after || !QFile::rename(work, out.file)) return cutShort();
  QSettings read(out.file, format);
  const auto lacks = [&](const QString& key) {
    qWarning().noquote() << "Settings: the file as written does not hold" << key
                         << "as it should: it was not written in full";
    return cutShort();
  };
  for (auto it = values.cbegin(); it != values.cend(); ++it)
    if (!holds(read, it.key(), it.value())) return lacks(it.key());
  for (auto it = written.cbegin(); it != written.cend(); ++it)
    if (!same(read.value(it.key()), it.value())) return lacks(it.key());
  out.bytes = *after;
  return out;
}

// Moves the settings file written anew into the place of the settings file
// `file`, once it is on the disk: replaced in one step by the very file that
// was read back. Where the system has no such move, it is written again.
bool moveIntoPlace(const Composed& made, const QString& file) {
#if defined(Q_OS_UNIX)
  QFile written(made.file);
  if (!written.open(QIODevice::ReadOnly)) return false;
  if (::fsync(written.handle()) != 0 && errno != EINVAL) return false;
  written.close();
  if (::rename(QFile::encodeName(made.file).constData(), QFile::encodeName(file).constData()) == 0) return true;
  qWarning().noquote() << "Settings: could not move the file written anew into place:" << qt_error_string(errno);
  return false;
#else
  const local_files::WriteOutcome out = local_files::writeAtomically(file, made.bytes);
  if (!out.ok()) qWarning().noquote() << "Settings: could not write" << QDir::toNativeSeparators(file) << out.error;
  return out.ok();
#endif
}

}  // namespace

const char* writeThrough(QSettings& settings, const QVariantMap& values, qint64 extraBytes) {
  return writeThrough(settings, [&values](const QSettings&) { return values; }, extraBytes);
}

const char* writeThrough(QSettings& settings, const Change& change, qint64 extraBytes) {
  const QString path = settings.fileName();
  // Refused before anything is written where the file written anew would
  // pass a limit on the size of files or the room left on the disk.
  if (pastFileSizeLimit(path, extraBytes)) return "incomplete";
  if (noRoomFor(path, extraBytes)) return "full";
  if (existsUnreadable(path)) return "unreadable";
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return writeProblem(path);
  const QString file = targetOf(path);
  // The file written anew, made from the file as it is before the lock is
  // taken, so that the lock is held only while the file is read again and
  // moved; made again under the lock where another copy changed it since.
  Composed after = composed(path, file, settings.format(), change, extraBytes);
  // The lock QSettings takes while it writes the file, held from the read of
  // the file to the end of its write, so that no other copy's save comes in
  // between: none is undone by this one, nor taken for this one cut short.
  // QSettings waits for it for ever; this waits a second at most.
  QLockFile lock(settings_ini::fileLockName(path));
  const QString refused = settings_ini::takeFileLock(path, lock);
  if (refused == QLatin1String("busy")) return "locked";
  if (!refused.isEmpty()) return writeProblem(path);
  QFile current(file);
  const bool exists = current.exists();
  if (exists && !current.open(QIODevice::ReadOnly)) return writeProblem(path);
  // The time a QSettings may have noted at its last read of the file.
  const QDateTime noted = exists ? current.fileTime(QFileDevice::FileModificationTime) : QDateTime();
  const QByteArray before = exists ? current.readAll() : QByteArray();
  current.close();
  if (!after.base || *after.base != before) {
    after = Composed();  // its room freed first
    after = composed(path, file, settings.format(), change, extraBytes);
  }
  if (after.problem) return after.problem;
  if (!exists || after.bytes != before) {
    // Written whole or not at all: a write the file system cut short was
    // found on reading back, and left the file as it was.
    if (!moveIntoPlace(after, file)) {
      // The file written anew needs room for all of it beside the file it replaces.
      const qint64 growth = qMax(extraBytes, qint64(after.bytes.size()) - qint64(before.size()));
      return writeProblem(path, growth, 0);
    }
    // Every QSettings that read the file before reads it again, even where
    // its size and the coarse clock's time stayed.
    settings_ini::moveTimeOn(file, noted.isValid() ? noted.addMSecs(1) : QDateTime());
  }
  // Read again once the lock is released: a change some QSettings of this
  // process still holds is written then, and that takes the lock.
  lock.unlock();
  settings.sync();
  return nullptr;
}

QVariantMap writeStatus(const QVariantMap& values, const QString& what) {
  QSettings settings;
  const char* kind = writeThrough(settings, values, roomFor(values));
  return kind ? problem(settings, what, kind) : ok();
}

QVariantMap writeStatus(const Change& change, const QString& what) {
  QSettings settings;
  // The room it takes, as the settings read now: figures that grow by a digit at most.
  const char* kind = writeThrough(settings, change, roomFor(change(settings)));
  return kind ? problem(settings, what, kind) : ok();
}

QVariantMap putStatus(const QString& group, const QVariantMap& values, const QString& what) {
  QSettings settings;
  settings.sync();
  QMap<QString, QString> texts;
  QVariantMap keyed;
  bool asTexts = settings.status() == QSettings::NoError;
  for (auto it = values.cbegin(); it != values.cend(); ++it) {
    const QString key = group + QLatin1Char('/') + it.key();
    keyed.insert(key, it.value());
    // QSettings writes a flag as the text "true" or "false".
    if (it.value().typeId() == QMetaType::Bool)
      texts.insert(key, it.value().toBool() ? QStringLiteral("true") : QStringLiteral("false"));
    else if (it.value().typeId() == QMetaType::QString)
      texts.insert(key, it.value().toString());
    else
      asTexts = false;
  }
  if (asTexts && !texts.isEmpty()) {
    const QString put = settings_ini::putInPlace(settings, texts);
    if (put.isEmpty()) return ok();
    if (put == QLatin1String("write")) return problem(settings, what, writeProblem(settings.fileName()));
    if (put == QLatin1String("busy")) return problem(settings, what, "locked");
    if (put == QLatin1String("short"))
      return problem(settings, what, cutShortProblem(settings.fileName(), roomFor(keyed)));
  }
  const char* kind = writeThrough(settings, keyed, roomFor(keyed));
  return kind ? problem(settings, what, kind) : ok();
}

bool isOk(const QVariantMap& status) { return status.value(QStringLiteral("ok")).toBool(); }

}  // namespace settings_store
