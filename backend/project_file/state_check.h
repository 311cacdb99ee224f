// A project file's project state checked against what the shell's
// properties and the Setup page's own fields take, so that an opened project
// never shows a value no one could have typed there (a starting pot of -100
// would otherwise be taken as 0), nor keeps the previous project's value for
// one the shell cannot take (a starting pot of "abc", a board as a list, a
// rake of null).
//
// One table of the shell's 37 keys (state_check.cpp) holds the rule: each
// key's type, its bounds and its longest text. The checks refuse what it
// does not allow, and the project state a file hands the shell is read by
// it (projectStateAsTaken), so the shell takes every value of a file that
// passed them as it stands.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

#include <optional>

#include "backend/project_file/fault.h"

namespace project_file {

// The most chips the Setup page's Starting Pot and Effective Stack fields
// take: no spot the program solves for the user has more.
inline constexpr int kMostChips = 100000;
// The largest rake cap its Rake Cap field takes.
inline constexpr int kMostRakeCap = 1000000;
// The longest board text: the page picks the board card by card (ten
// characters at most), and files may carry blanks between the cards.
inline constexpr int kMostBoardTextLength = 64;
// The longest size text ("33, 75, 2.5x, a"): each size takes a few
// characters, and no tree anyone solves has a hundred sizes a street. The
// Setup page's size fields take no longer text
// (SIZE_TEXT_LIMIT in Velmora/qml/components/ProjectState.js).
inline constexpr int kMostSizeTextLength = 1000;
// A range text is bounded by what the solver reads
// (velmora_app::kMaxRangeTextLength), as the range fields are; a longer one
// is refused, in the range fields' own words, when the project is applied.

// A number of the project state outside its field's range: the key, the
// value as the file holds it, and the field's bounds.
struct ValueOutOfRange {
  QString key;
  double value = 0.0;
  double minimum = 0.0;
  double maximum = 0.0;
};

// The first number of `project` that its Setup field would not accept, in
// the order of the shell's keys, or nothing. Values are read as the shell
// takes them: JSON numbers and texts in plain decimal notation (whole-number
// fields rounded); any other value is left for projectTypeFault. A starting
// pot or stack of 0 is the state of a spot not set up yet and is accepted.
std::optional<ValueOutOfRange> valueOutOfRange(const QJsonObject& project);

// The first key of `project`, in the shell's order of its keys, whose value
// the shell's property does not take as it stands (an empty fault when
// there is none): texts as JSON strings, flags as booleans (or the texts
// "true" and "false"), the street as "flop", "turn" or "river", numbers as
// finite JSON numbers or texts in plain decimal notation, within their
// bounds (counts rounded first: never below 0 and within 32 bits), never
// null; a board or size text no longer than its field holds (a field bound
// to a text of millions of characters would hold the window for a minute).
// Failing none, the first of its keys `project` lacks: every file the
// program writes holds them all, and the shell would keep the previous
// project's value in place of one missing. Keys the shell does not know are
// left alone.
Fault projectTypeFault(const QJsonObject& project);

// `project`, which passed both checks, as the shell takes it: each of its
// keys as the checks read it (a count rounded, a number written as a text
// made a number, a flag written as a text made a flag), every other value
// and key as the file holds it.
QVariantMap projectStateAsTaken(const QJsonObject& project);

}  // namespace project_file
