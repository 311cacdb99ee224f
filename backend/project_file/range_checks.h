// The checks of a file an earlier build wrote, which keeps no digest of its
// result: its saved answers held against the ranges the result was solved
// with. A seat holds a combo at a node at most with the weight its range
// gives it (its reach there is that weight times its own chances of the
// actions on the way), and only where neither card is on the board or dealt
// on the way; so a combo row or a seat row weighing more than that (a row
// of a combo the range does not hold among them), a class weight, a
// bucket's combos or an action's combos beyond what the acting seat's range
// holds at the node is no reading of the result.
//
// The ranges are those of the last start ("lastUiCfg"), and only where it
// names the result's own spot (its board, starting pot and stack) and both
// ranges read: a start refused after the solve may have left another spot,
// and then there is nothing to hold the answers against.
#pragma once

#include "backend/project_file/checks.h"
#include "backend/project_file/fault.h"
#include "backend/project_file/loaded_project.h"

namespace project_file {

// The first saved answer beyond its seat's range, in the order the checks
// take the answers (strategies, action figures, combos, buckets, OOP's then
// IP's seat combos), or an empty fault. `spot` is what checkLoadedProject
// found of the result, which has passed those checks.
Fault checkAgainstRanges(const LoadedProject& loaded, const CheckedSpot& spot);

}  // namespace project_file
