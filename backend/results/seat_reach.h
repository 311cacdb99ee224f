// How often each hand of a seat gets to a node, read from the answers kept
// of a result (a project file's, which has no solved game behind it): the
// seat's range weight times its own chances of the actions it took on the
// way. The combos a node keeps are those of the acting seat with their
// reach there and the chances of each action; so the reach of a seat at a
// node is that of its last decision on the way times the chance of the
// action taken there. Before its first decision a seat's reach is its range
// weight, which the seat tables keep, and the ranges the result was solved
// with give.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "backend/results/node_answers.h"
#include "backend/results/result_tree.h"
#include "session/range_reading.h"

namespace results {

// The answers kept for a node, or null.
using AnswersAt = std::function<const NodeAnswerTables*(int node)>;

// The combos of `seat` (0 OOP, 1 IP) that reach `node`, with their reach,
// none holding a card of `dead` (the board at the node); nothing when the
// kept answers cannot tell. An empty table: no hand of the seat gets there.
// `range` is the seat's range of the result, where it is known (else null).
std::optional<SeatCombosTable> seatReachFromAnswers(const ResultTree& tree, int node, int seat, std::uint64_t dead,
                                                    const AnswersAt& answersAt,
                                                    const velmora_app::ComboWeights* range);

}  // namespace results
