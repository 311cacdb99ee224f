// The checks of a project file that need more than one value: what was read
// (each value by its own rule, reader.h) measured against the
// spot its result was solved on and against its game tree. The spot is the
// result's own: its board, its starting pot and the effective stack of its
// root, both within what the Setup page takes. A result is refused when its
// tree is not one (a node reached by two actions, or by none), when a node's
// figures are not the spot's (another stack than the root's, chips put in
// beyond the stack or before the root, a pot other than the starting pot
// plus the chips put in), when "hasChildren" denies the node's actions, when
// a decision node deals a card or a chance node (or an all-in's runout)
// does anything else, when the cards out do not fit the streets (a chance
// node dealing the turn needs the flop out, one dealing the river the turn,
// a showdown the river), when a node's action frequencies do not add up to
// 1, when its root actions are not those of the tree's root, when a figure
// lies beyond what the spot allows (chips beyond its pot and both stacks, an
// exploitability below 0, more combos than a range holds beside its board),
// when a card is repeated or lies on the board (the result's board and the
// cards dealt on the way to the node), when a saved answer does not have one
// entry per action of its node, when a class of a saved strategy weighs more
// combos than the board leaves it or has a dominant action type its node
// does not have, when saved action figures are not those of the node's
// actions in the tree (names, keys, frequencies), and when a
// lock names a node that is not in the tree, is not a decision node, or an
// action index below 0. A file without a result holds its locks for the
// spot of its last start: only a node or an action index below 0 is
// refused there.
//
// A lock of an action index its node does not have is dropped, with a line
// in the log: the results page can set one (the chosen action stays chosen
// when the node changes), no solve ever applies it, and files written so far
// may hold it.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

#include "backend/project_file/fault.h"
#include "backend/project_file/loaded_project.h"

namespace project_file {

// The cards of a board text ("AhKsQd", blanks anywhere, as the program reads
// a board), one bit a card: 3 to 5 distinct cards, or nothing.
std::optional<std::uint64_t> boardCards(const QString& typed);

// `value` under `key` at its place, outside [minimum, maximum].
Fault outOfRange(Fault::Part part, int node, int entry, const QString& key, double value, double minimum,
                 double maximum);

// The result's spot as the checks read it, for the checks that follow.
struct CheckedSpot {
  std::uint64_t board = 0;  // its board's cards, one bit a card (none where not known)
  // Per node: the board's cards and those dealt on the way to it.
  std::vector<std::uint64_t> dead;
};

// The first fault of `loaded`, in the order above, or an empty fault; with
// none, `spot` (when given) holds the spot of its result. Runs on the
// reading thread; touches nothing but `loaded`.
Fault checkLoadedProject(LoadedProject& loaded, CheckedSpot* spot = nullptr);

}  // namespace project_file
