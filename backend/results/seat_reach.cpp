#include "backend/results/seat_reach.h"

#include <cmath>
#include <cstddef>

namespace results {
namespace {

bool holds(std::uint64_t dead, const ComboCards& cards) {
  return ((dead >> cards[0]) & 1u) != 0 || ((dead >> cards[1]) & 1u) != 0;
}

void addRow(SeatCombosTable& out, const ComboCards& cards, double weight, std::uint64_t dead) {
  if (!(weight > 0.0) || !std::isfinite(weight) || cards[0] >= 52 || cards[1] >= 52 || holds(dead, cards)) return;
  out.cards.push_back(cards);
  out.weights.push_back(weight);
}

// Whether the node is a decision of `seat`.
bool decidesAt(const ResultTree& tree, int node, int seat) {
  const ResultTree::Meta* meta = tree.metaAt(node);
  return meta && tree.textAt(meta->nodeType) == QLatin1String("decision") &&
         tree.textAt(meta->player) == QLatin1String(seat == 1 ? "IP" : "OOP");
}

}  // namespace

std::optional<SeatCombosTable> seatReachFromAnswers(const ResultTree& tree, int node, int seat, std::uint64_t dead,
                                                    const AnswersAt& answersAt,
                                                    const velmora_app::ComboWeights* range) {
  const auto path = tree.pathTo(node);
  if (!path) return std::nullopt;
  SeatCombosTable out;

  // The seat decides here: the node's combos carry its reach.
  if (decidesAt(tree, node, seat)) {
    const NodeAnswerTables* here = answersAt(node);
    if (here && here->combos) {
      const CombosTable& combos = *here->combos;
      for (int r = 0; r < combos.rows(); ++r) {
        addRow(out, combos.cards[static_cast<std::size_t>(r)], combos.weights[static_cast<std::size_t>(r)], dead);
      }
      return out;
    }
  }

  // Its last decision on the way: the reach there times the chance of the
  // action that leads on.
  for (auto step = path->rbegin(); step != path->rend(); ++step) {
    if (!decidesAt(tree, step->first, seat)) continue;
    const NodeAnswerTables* there = answersAt(step->first);
    if (!there || !there->combos) return std::nullopt;
    const CombosTable& combos = *there->combos;
    const int action = step->second;
    if (action < 0 || action >= combos.actions) return std::nullopt;
    for (int r = 0; r < combos.rows(); ++r) {
      const auto row = static_cast<std::size_t>(r);
      const double chance = combos.actionProbs[row * static_cast<std::size_t>(combos.actions) +
                                               static_cast<std::size_t>(action)];
      addRow(out, combos.cards[row], combos.weights[row] * chance, dead);
    }
    return out;
  }

  // No decision of the seat yet: its range, as the node's seat table or the
  // root's keeps it, else as the result was solved with.
  for (const int at : {node, 0}) {
    const NodeAnswerTables* kept = answersAt(at);
    if (!kept || !kept->seats[static_cast<std::size_t>(seat)]) continue;
    const SeatCombosTable& held = *kept->seats[static_cast<std::size_t>(seat)];
    for (int r = 0; r < held.rows(); ++r) {
      addRow(out, held.cards[static_cast<std::size_t>(r)], held.weights[static_cast<std::size_t>(r)], dead);
    }
    return out;
  }
  if (!range) return std::nullopt;
  for (int a = 0; a < 52; ++a) {
    for (int b = a + 1; b < 52; ++b) {
      addRow(out, {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b)}, (*range)[a][b], dead);
    }
  }
  return out;
}

}  // namespace results
