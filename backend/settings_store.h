// The per-user settings file as a store that can fail. QSettings keeps what
// it cannot read or write to itself (a status the program must ask for), and
// takes a write the file system cut short (a disk quota, a limit on the size
// of files) for a whole one; the helpers here tell what became of a write
// and turn it into a map QML words in the user's language:
//   {"ok": true}
//   {"ok": false, "what": <what was read or saved>, "problem": "unreadable" |
//    "notWritable" | "full" | "incomplete" | "locked" | "damaged", "path": <the settings file>}
// "what" is the caller's name for the data: "startup" (the settings read at
// start), "appearance", "language", "trainingStats", "solveActivity",
// "updates" (the update check's, only logged).
#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>

class QSettings;

namespace settings_store {

// The values a save writes ("group/key" -> value; an invalid value removes
// the key and every key below it), worked out from `file`, the settings as
// the very file being written holds them: a change that adds to what the
// file holds (a count, a sum) adds to the figures another copy of the program
// stored just before, never to figures read earlier. Called once or more.
using Change = std::function<QVariantMap(const QSettings& file)>;

// The state of `settings` as it was read: "unreadable" when the file exists
// but could not be read, "damaged" when part of it could not be parsed.
QVariantMap readStatus(const QSettings& settings, const QString& what);

// Writes `values` ("group/key" -> value; an invalid value removes the key
// and every key below it) to the settings file as QSettings writes it, and
// tells whether they got there: "unreadable" when the existing file cannot be
// read (it is then left as it is), "full" when the disk that holds it has no
// room for it, "incomplete" when the file could not be written in full (a
// limit on the size of files leaves no room for it, or the file as written
// does not hold the values or any other setting as it should: a disk quota
// cut it short), "locked" when the lock QSettings takes beside the file cannot
// be taken (another process keeps it, or something that is no lock file
// stands at its name), "notWritable" when the file or its folder cannot be
// written. A failed write leaves the file as it was.
QVariantMap writeStatus(const QVariantMap& values, const QString& what);

// The same for values worked out from the file as it is written.
QVariantMap writeStatus(const Change& change, const QString& what);

// Writes `values` under `group` and tells whether they got there, as
// writeStatus does. Flags and texts are put into the file in place where it
// can be done (settings_ini_patch.h), so that a large settings file is not
// written anew for a few small values; otherwise the file is written anew
// as QSettings writes it (writeThrough).
QVariantMap putStatus(const QString& group, const QVariantMap& values, const QString& what);

// The write of writeStatus into the file of `settings`, which then reads
// the file again: nothing when the values got there, else the problem (the
// file as it was). The file is read, changed and written whole under the lock
// QSettings takes beside it, so that no other copy's save comes in between:
// in a folder of this save's own beside the file (named after it and six
// characters, removed when done) QSettings writes the file anew with the
// values, from a hard link of the file (a copy where the file system makes
// no links), the new file is read back, and it is moved into the file's place
// only where it holds the values and every other setting as written. The
// file is so written once: a save needs room for the file written anew beside
// it, as any atomic replace does, and four inodes (the lock, the folder,
// QSettings' own lock and the new file). `change` is worked out from the file
// each time it is written anew: before the lock is taken, and again under it
// where another copy changed the file since. `extraBytes` is the room the
// values may take in the file beyond what it holds now.
const char* writeThrough(QSettings& settings, const Change& change, qint64 extraBytes);
const char* writeThrough(QSettings& settings, const QVariantMap& values, qint64 extraBytes);

// Before a write of the settings file at `path`, or after one failed: true
// when its folder can be written but its disk has no room for the file
// written anew (its present size and `extraBytes` more, with a margin) or
// fewer inodes free than a save takes. QSettings keeps only "could not
// write", so the cause is read from the disk.
bool noRoomFor(const QString& path, qint64 extraBytes = 0);

// After a write of the settings file at `path` the file system took only
// part of: "full" where the disk has no room for it (as noRoomFor), else
// "incomplete" (a disk quota, a limit on the size of files).
const char* cutShortProblem(const QString& path, qint64 extraBytes = 0);

// True for the {"ok": true} map.
bool isOk(const QVariantMap& status);

}  // namespace settings_store
