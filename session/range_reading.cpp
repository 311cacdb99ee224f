/*
 * Reads a range text through parse_range_or_percent and maps its per-combo weights onto the grid
 * of hand classes in three ways: a mean weight per class, a weight per pair of card codes, and the
 * text split at commas into pieces with the classes each one covers. A table built once maps each
 * pocket index to its grid position. The class weights and the piece reading both use that table.
 * Each public function parses the whole text before anything else, so a text the solver refuses
 * throws before any piece is read.
 */
#include "session/range_reading.h"

#include <charconv>
#include <cstdint>

#include "core/cards.h"
#include "core/range.h"
#include "session/normalizers.h"

namespace velmora_app {
namespace {

// Drops every blank run that velmora::range_blank_size finds, inside the text as well as at its
// ends, so "AK s : 0.5" becomes "AKs:0.5".
std::string without_blanks(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t blank = velmora::range_blank_size(text, i);
    if (blank > 0) {
      i += blank;
    } else {
      out.push_back(text[i++]);
    }
  }
  return out;
}

// The grid position of each pocket's class, by pocket index.
const std::array<std::uint8_t, velmora::kNumPockets>& pocket_classes() {
  // A static local, so it is built once on the first call and is thread-safe from then on. Entry i
  // lines up with pocket i of a Range, which the class lookups below rely on.
  static const auto table = [] {
    std::array<std::uint8_t, velmora::kNumPockets> out{};
    const auto& pockets = velmora::pocket_table();
    for (int i = 0; i < velmora::kNumPockets; ++i) {
      out[static_cast<std::size_t>(i)] =
          static_cast<std::uint8_t>(hand_class_index(hand_class_label(pockets[static_cast<std::size_t>(i)])));
    }
    return out;
  }();
  return table;
}

// The classes that hold a pocket above 0 in `range`, ascending.
std::vector<int> classes_held(const velmora::Range& range) {
  std::array<bool, kHandClassCount> held{};
  const auto& classes = pocket_classes();
  for (std::size_t i = 0; i < range.size(); ++i) {
    if (range[i] > 0.0f) held[classes[i]] = true;
  }
  std::vector<int> out;
  for (int c = 0; c < kHandClassCount; ++c) {
    if (held[static_cast<std::size_t>(c)]) out.push_back(c);
  }
  return out;
}

// The shortest text that reads back to the same float, "" for 1.
std::string weight_text(float weight) {
  // Weight 1 is a piece's default, so it is written as nothing.
  if (weight == 1.0f) return {};
  char buffer[32];
  // Without a format, to_chars writes the shortest text that reads back to the same float: 0.5f
  // gives "0.5".
  const auto res = std::to_chars(buffer, buffer + sizeof buffer, weight);
  return std::string(buffer, res.ptr);
}

// A piece of a text the solver read as a whole: the classes its hands cover
// (read without its weight, so that a weight of 0 covers them too) and its
// weight as written.
RangeTextPiece read_piece(std::string_view piece) {
  const std::string compact = without_blanks(piece);
  const std::size_t colon = compact.find(':');
  // Only the part before the colon is parsed, so "AKs:0" still reports the AKs class. With no
  // colon, substr(0, npos) takes the whole text.
  velmora::Range cover = velmora::parse_range(std::string_view(compact).substr(0, colon));
  RangeTextPiece out;
  out.text = std::string(piece);
  out.classes = classes_held(cover);
  // The weight is kept as written, with its blanks removed and no re-formatting: " AKs : 0.50"
  // gives "0.50".
  if (colon != std::string::npos) out.weight = compact.substr(colon + 1);
  return out;
}

}  // namespace

std::array<double, kHandClassCount> range_class_weights(std::string_view text) {
  const velmora::Range range = parse_range_or_percent(text);
  std::array<double, kHandClassCount> weights{};
  std::array<int, kHandClassCount> combos{};
  const auto& classes = pocket_classes();
  for (std::size_t i = 0; i < range.size(); ++i) {
    weights[classes[i]] += static_cast<double>(range[i]);
    ++combos[classes[i]];
  }
  // Sum divided by the number of combos: a pair with 3 of its 6 combos at weight 1 gets 0.5.
  for (std::size_t c = 0; c < weights.size(); ++c) weights[c] /= combos[c];
  return weights;
}

ComboWeights range_combo_weights(std::string_view text) {
  const velmora::Range range = parse_range_or_percent(text);
  const auto& pockets = velmora::pocket_table();
  ComboWeights out{};
  for (std::size_t i = 0; i < range.size(); ++i) {
    const velmora::Card lo = velmora::pocket_lo(pockets[i]);
    const velmora::Card hi = velmora::pocket_hi(pockets[i]);
    // Both orders are filled, so a caller may look up the two cards in any order. Same-card cells
    // stay 0.
    out[lo][hi] = out[hi][lo] = range[i];
  }
  return out;
}

RangeTextPieces range_text_pieces(std::string_view text) {
  // This parse comes first so that a refused text throws here, and it also supplies the weight of
  // a share.
  const velmora::Range range = parse_range_or_percent(text);
  RangeTextPieces out;
  if (is_percent_range_text(text)) {
    out.share = true;
    RangeTextPiece all;
    all.text = std::string(velmora::trim_range_blanks(text));
    for (int c = 0; c < kHandClassCount; ++c) all.classes.push_back(c);
    // A share gives every combo the same weight, so combo 0 stands for all of them: "50%" gives
    // 0.5, written as "0.5".
    all.weight = weight_text(range[0]);
    out.pieces.push_back(std::move(all));
    return out;
  }
  std::size_t start = 0;
  // Using <= lets the piece after the last comma be read. start then passes size() and the loop
  // ends. Empty pieces, as in "AA,,KK" or a trailing comma, are skipped.
  while (start <= text.size()) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) comma = text.size();
    const std::string_view piece = velmora::trim_range_blanks(text.substr(start, comma - start));
    if (!piece.empty()) out.pieces.push_back(read_piece(piece));
    start = comma + 1;
  }
  return out;
}

}  // namespace velmora_app
