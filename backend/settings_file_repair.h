// The per-user settings file read line by line at start. QSettings reads a
// line that lost its closing quote (an edit, a line cut short) on into every
// line after it, as one value; the next save then writes the file anew with
// what it read, and every setting after that line is gone. Before anything
// reads or writes the settings, the start reads each such line on its own
// (settings_ini::linesReadAlone): the file as found is first kept whole
// beside it, under a name of its own, and the file then holds every setting
// that can still be read. Files with no such line are neither read again nor
// written.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace settings_repair {

// What the start did to the settings file.
struct Outcome {
  QStringList damaged;  // the names of the lines read on their own ("group/key"); empty: none
  QString copy;         // the file as found, kept beside it (native separators); "" when not kept
  bool repaired = false;  // the file now reads each line on its own
};

// Reads the settings file of the current per-user scope line by line and,
// where a line would take in the lines after it, keeps the file as found
// beside it ("<file>.damaged", or "<file>.damaged-2" and on where such a
// copy is there already) and writes it with each line read on its own, all
// under the lock QSettings takes while it writes the file. Where the copy
// cannot be kept, or the lock cannot be taken, the file is left as it is.
// Remembered for startupStatus(). Call before any QSettings reads the file.
Outcome repairAtStart();

// The settings status of this start's repair (settings_store.h's map):
// {"ok": true} when no line was damaged; else {"ok": false, "what":
// "startup", "problem": "repaired" (each line now read on its own) or
// "damaged" (left as it was), "path": the settings file, "damaged": the
// names of the damaged lines, "copy": the file as found}.
QVariantMap startupStatus();

}  // namespace settings_repair
