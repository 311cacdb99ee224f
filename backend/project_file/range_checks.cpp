#include "backend/project_file/range_checks.h"

#include <QVariantMap>

#include <array>
#include <cmath>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "session/range_reading.h"

namespace project_file {
namespace {

using Part = Fault::Part;
using Weights = velmora_app::ComboWeights;
constexpr int kCards = velmora::kNumCards;

// A figure of the answers is a sum of float range weights times float
// chances: it reaches what the range holds to within their rounding.
bool within(double v, double most) { return v <= most * (1.0 + 1e-5) + 1e-7; }

// A limit as a refusal shows it: to four decimals, as a weight is typed.
double shown(double most) { return std::round(most * 1e4) / 1e4; }

// The grid position of the class of two cards (rank * 4 + suit, a deuce's
// rank 0): "AA" is 0, a suited class lies above the diagonal, an offsuit
// one below it.
int classOf(int a, int b) {
  const int high = 12 - std::max(a / 4, b / 4);
  const int low = 12 - std::min(a / 4, b / 4);
  if (high == low) return high * 13 + high;
  return a % 4 == b % 4 ? high * 13 + low : low * 13 + high;
}

// What a range holds of the combos of live cards: in all and by class.
struct Held {
  double total = 0.0;
  std::array<double, results::kClassCount> classes{};
};

Held heldOf(const Weights& range, std::uint64_t dead) {
  Held held;
  for (int a = 0; a < kCards; ++a) {
    if ((dead >> a & 1u) != 0) continue;
    for (int b = a + 1; b < kCards; ++b) {
      const double w = range[a][b];
      if ((dead >> b & 1u) != 0 || !(w > 0.0)) continue;
      held.total += w;
      held.classes[static_cast<std::size_t>(classOf(a, b))] += w;
    }
  }
  return held;
}

std::string utf8(const QString& s) { return s.toUtf8().toStdString(); }

// Both seats' ranges of the result: those of the last start where it names
// the result's spot and both read, else none.
std::unique_ptr<std::array<Weights, 2>> resultRanges(const LoadedProject& loaded, const CheckedSpot& spot) {
  const QVariantMap& start = loaded.lastUiCfg;
  const std::optional<std::uint64_t> board = boardCards(start.value(QStringLiteral("board")).toString());
  const ResultTree::Meta* root = loaded.tree ? loaded.tree->metaAt(0) : nullptr;
  if (!board || *board != spot.board || !root ||
      start.value(QStringLiteral("starting_pot")).toDouble() != loaded.resultStartingPot ||
      start.value(QStringLiteral("effective_stack")).toDouble() != root->effectiveStack) {
    return nullptr;
  }
  try {
    auto ranges = std::make_unique<std::array<Weights, 2>>();
    (*ranges)[0] = velmora_app::range_combo_weights(utf8(start.value(QStringLiteral("oop_range")).toString()));
    (*ranges)[1] = velmora_app::range_combo_weights(utf8(start.value(QStringLiteral("ip_range")).toString()));
    return ranges;
  } catch (const std::exception&) {
    return nullptr;  // a range the solver does not read: no result was solved with it
  }
}

class RangeChecker {
 public:
  RangeChecker(const LoadedProject& loaded, const CheckedSpot& spot, const std::array<Weights, 2>& ranges)
      : m_loaded(loaded), m_tree(*loaded.tree), m_spot(spot), m_ranges(ranges) {}

  Fault run() {
    using Tables = results::NodeAnswerTables;
    if (Fault f = each([](const Tables& t) { return t.strategy.get(); }, &RangeChecker::strategyFault)) return f;
    if (Fault f = each([](const Tables& t) { return t.stats.get(); }, &RangeChecker::statsFault)) return f;
    if (Fault f = each([](const Tables& t) { return t.combos.get(); }, &RangeChecker::combosFault)) return f;
    if (Fault f = each([](const Tables& t) { return t.buckets.get(); }, &RangeChecker::bucketsFault)) return f;
    for (const int seat : {0, 1}) {
      const Part part = seat == 0 ? Part::OopCombos : Part::IpCombos;
      const auto seatRows = [part, seat](RangeChecker* self, int node, const results::SeatCombosTable& t) {
        return self->rows(part, node, seat, t.cards, t.weights);
      };
      if (Fault f = each([seat](const Tables& t) { return t.seats[static_cast<std::size_t>(seat)].get(); }, seatRows)) {
        return f;
      }
    }
    return Fault();
  }

 private:
  // Runs `check(this, node, table)` over the answers `get(tables)` gives
  // for the nodes of the tree, node by node.
  template <class Get, class Check>
  Fault each(Get get, Check check) {
    for (const auto& [node, tables] : m_loaded.answers) {
      if (node >= m_tree.nodeCount()) break;
      if (const auto* table = get(tables)) {
        if (Fault f = std::invoke(check, this, node, *table)) return f;
      }
    }
    return Fault();
  }

  // The seat acting at `node`: 0 for OOP, 1 for IP; none where no seat acts.
  std::optional<int> actingSeat(int node) const {
    const ResultTree::Meta* meta = m_tree.metaAt(node);
    if (!meta) return std::nullopt;
    const QString& player = m_tree.textAt(meta->player);
    if (player == QLatin1String("OOP")) return 0;
    if (player == QLatin1String("IP")) return 1;
    return std::nullopt;
  }

  // What the range of `seat` holds at `node`.
  const Held& held(int node, int seat) {
    const auto key = std::make_pair(node, seat);
    auto it = m_held.find(key);
    if (it == m_held.end()) {
      it = m_held.emplace(key, heldOf(m_ranges[static_cast<std::size_t>(seat)], deadAt(node))).first;
    }
    return it->second;
  }

  std::uint64_t deadAt(int node) const {
    return static_cast<std::size_t>(node) < m_spot.dead.size() ? m_spot.dead[static_cast<std::size_t>(node)]
                                                                : m_spot.board;
  }

  // Rows of combos of `seat`, each weighing at most what its range gives the combo.
  Fault rows(Part part, int node, int seat, const std::vector<results::ComboCards>& cards,
             const std::vector<double>& weights) const {
    const Weights& range = m_ranges[static_cast<std::size_t>(seat)];
    for (std::size_t r = 0; r < cards.size() && r < weights.size(); ++r) {
      const double most = range[cards[r][0]][cards[r][1]];
      if (within(weights[r], most)) continue;
      return outOfRange(part, node, static_cast<int>(r), QStringLiteral("weight"), weights[r], 0.0, shown(most));
    }
    return Fault();
  }

  Fault strategyFault(int node, const results::StrategyTable& s) {
    const std::optional<int> seat = actingSeat(node);
    if (!seat) return Fault();
    const Held& range = held(node, *seat);
    for (const std::uint8_t c : results::classesInKeyOrder()) {
      if (!s.weighted[c] || within(s.weights[c], range.classes[c])) continue;
      return outOfRange(Part::Strategy, node, -1, QStringLiteral("weights[%1]").arg(results::classLabel(c)),
                        s.weights[c], 0.0, shown(range.classes[c]));
    }
    return Fault();
  }

  Fault statsFault(int node, const results::ActionStatsTable& t) {
    const std::optional<int> seat = actingSeat(node);
    if (!seat) return Fault();
    const double most = held(node, *seat).total;
    for (std::size_t a = 0; a < t.rows.size(); ++a) {
      if (within(t.rows[a].combos, most)) continue;
      return outOfRange(Part::ActionStats, node, static_cast<int>(a), QStringLiteral("combos"), t.rows[a].combos,
                        0.0, shown(most));
    }
    return Fault();
  }

  Fault combosFault(int node, const results::CombosTable& t) {
    const std::optional<int> seat = actingSeat(node);
    return seat ? rows(Part::Combos, node, *seat, t.cards, t.weights) : Fault();
  }

  Fault bucketsFault(int node, const results::BucketsTable& t) {
    const std::optional<int> seat = actingSeat(node);
    if (!seat) return Fault();
    const double most = held(node, *seat).total;
    for (int r = 0; r < t.rows(); ++r) {
      const double combos = t.combos[static_cast<std::size_t>(r)];
      if (within(combos, most)) continue;
      return outOfRange(Part::Buckets, node, r, QStringLiteral("combos"), combos, 0.0, shown(most));
    }
    return Fault();
  }

  const LoadedProject& m_loaded;
  const ResultTree& m_tree;
  const CheckedSpot& m_spot;
  const std::array<Weights, 2>& m_ranges;
  std::map<std::pair<int, int>, Held> m_held;
};

}  // namespace

Fault checkAgainstRanges(const LoadedProject& loaded, const CheckedSpot& spot) {
  if (!loaded.tree) return Fault();
  const std::unique_ptr<std::array<Weights, 2>> ranges = resultRanges(loaded, spot);
  return ranges ? RangeChecker(loaded, spot, *ranges).run() : Fault();
}

}  // namespace project_file
