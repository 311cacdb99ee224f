#include "backend/settings_file_repair.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>

#include "backend/local_files.h"
#include "backend/settings_ini_patch.h"

namespace settings_repair {
namespace {

Outcome& remembered() {
  static Outcome outcome;
  return outcome;
}

// Copies beside the file tried before the start gives up keeping one.
constexpr int kMaxCopies = 1000;

// Writes `bytes` to the first free name of "<path>.damaged", "-2", "-3" and
// on; never over a file that is there. The copy's path, "" when none could
// be written.
QString keepCopy(const QString& path, const QByteArray& bytes) {
  for (int n = 1; n <= kMaxCopies; ++n) {
    const QString name = path + QStringLiteral(".damaged") + (n > 1 ? QStringLiteral("-%1").arg(n) : QString());
    QFile copy(name);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      if (copy.exists()) continue;
      break;  // the folder takes no file
    }
    if (copy.write(bytes) == bytes.size() && copy.flush()) {
      copy.close();
      return name;
    }
    copy.close();
    copy.remove();  // this start's own copy, cut short
    break;
  }
  return QString();
}

QByteArray bytesOf(const QString& path, bool* read) {
  QFile file(path);
  *read = file.open(QIODevice::ReadOnly);
  return *read ? file.readAll() : QByteArray();
}

}  // namespace

Outcome repairAtStart() {
  Outcome& out = remembered();
  out = Outcome{};
  const QString path = QSettings().fileName();
  bool read = false;
  const QByteArray seen = bytesOf(path, &read);
  if (!read || settings_ini::linesReadAlone(seen) == seen) return out;

  // Under the lock QSettings takes while it writes the file, read again, so
  // that no other copy's save comes in between.
  QLockFile lock(settings_ini::fileLockName(path));
  bool locked = settings_ini::takeFileLock(path, lock).isEmpty();
  QByteArray found = seen;
  if (locked) {
    const QByteArray now = bytesOf(path, &read);
    if (read) found = now;
    locked = read;
  }
  const QByteArray whole = settings_ini::linesReadAlone(found, &out.damaged);
  if (out.damaged.isEmpty()) return out;  // another copy mended it meanwhile
  if (!locked) {
    qWarning().noquote() << "Settings: lines of" << QDir::toNativeSeparators(path)
                         << "take in the lines after them, and the file could not be locked to read them on"
                            " their own:"
                         << out.damaged.join(QStringLiteral(", "));
    return out;
  }
  const QDateTime noted = QFileInfo(path).fileTime(QFileDevice::FileModificationTime);
  const QString copy = keepCopy(path, found);
  if (copy.isEmpty()) {
    qWarning().noquote() << "Settings: lines of" << QDir::toNativeSeparators(path)
                         << "take in the lines after them; no copy of the file could be kept beside it, so it is"
                            " left as it is:"
                         << out.damaged.join(QStringLiteral(", "));
    return out;
  }
  out.copy = QDir::toNativeSeparators(copy);
  const local_files::WriteOutcome written = local_files::writeAtomically(path, whole);
  if (!written.ok()) {
    qWarning().noquote() << "Settings: could not write" << QDir::toNativeSeparators(path) << written.error;
    return out;
  }
  // Every QSettings that read the file before reads it again.
  settings_ini::moveTimeOn(path, noted.isValid() ? noted.addMSecs(1) : QDateTime());
  out.repaired = true;
  qWarning().noquote() << "Settings: lines of" << QDir::toNativeSeparators(path)
                       << "that took in the lines after them are read on their own:"
                       << out.damaged.join(QStringLiteral(", ")) + QLatin1Char(';') << "the file as found is kept as"
                       << out.copy;
  return out;
}

QVariantMap startupStatus() {
  const Outcome& out = remembered();
  if (out.damaged.isEmpty()) return {{QStringLiteral("ok"), true}};
  return {{QStringLiteral("ok"), false},
          {QStringLiteral("what"), QStringLiteral("startup")},
          {QStringLiteral("problem"), out.repaired ? QStringLiteral("repaired") : QStringLiteral("damaged")},
          {QStringLiteral("path"), QDir::toNativeSeparators(QSettings().fileName())},
          {QStringLiteral("damaged"), out.damaged},
          {QStringLiteral("copy"), out.copy}};
}

}  // namespace settings_repair
