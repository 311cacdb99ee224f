/*
 * Turns range text into a Range, one weight per pocket index, and reads, writes and checks single
 * weights in one. parse_range drops every blank and splits the rest at commas. Each entry may end
 * in ":weight" and goes to apply_span if it holds "-", to apply_plus if it ends in "+", or else to
 * a single parse_combo_pattern. Every expansion becomes pocket indices through pattern_pockets,
 * and assign overwrites them, so a later entry wins where two overlap. Weights are read through
 * locale_free_stof, which takes '.' as the decimal point whatever locale the process has set.
 */
#include "core/range.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <locale.h>
#include <stdlib.h>

namespace velmora {
namespace {

constexpr bool is_space_ascii(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

constexpr bool is_letter_ascii(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// strtof against a fixed "C" locale, whatever the process locale says.
float strtof_c(const char* begin, char** end) {
#if defined(_WIN32)
  // In both branches the locale is built once, on the first call, and kept for the process's
  // lifetime.
  static const _locale_t c_locale = _create_locale(LC_NUMERIC, "C");
  return _strtof_l(begin, end, c_locale);
#else
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return strtof_l(begin, end, c_locale);
#endif
}

void check_pocket_cards(unsigned card1, unsigned card2) {
  check_card_code(card1);
  check_card_code(card2);
  if (card1 == card2) throw std::invalid_argument("Cards must differ");
}

bool weight_in_unit_interval(float w) { return w >= 0.0f && w <= 1.0f; }  // false for NaN

// 0 for a pair and 1 for adjacent ranks; rank_hi 9 with rank_lo 5 gives 4.
int combo_gap(const ComboPattern& p) { return static_cast<int>(p.rank_hi) - static_cast<int>(p.rank_lo); }

// Kind and suits carry over from base, so an expansion keeps the suitedness, or the exact suits,
// of the pattern it came from.
ComboPattern with_ranks(const ComboPattern& base, int hi, int lo) {
  ComboPattern p = base;
  p.rank_hi = static_cast<std::uint8_t>(hi);
  p.rank_lo = static_cast<std::uint8_t>(lo);
  return p;
}

// Overwrites rather than adds. pattern_pockets throws for ranks or suits it cannot index.
void assign(Range& range, const ComboPattern& pattern, float weight) {
  for (const int index : pattern_pockets(pattern)) range[static_cast<std::size_t>(index)] = weight;
}

// "XY+": a widening of the low rank for gapped hands, a climb of both ranks for
// pairs and connectors.
void apply_plus(Range& range, std::string_view expr, float weight) {
  // A lone "+" is refused here, so the base text passed on is never empty.
  if (expr.size() < 2 || expr.back() != '+') throw std::invalid_argument("Expected trailing '+'");
  const ComboPattern base = parse_combo_pattern(expr.substr(0, expr.size() - 1));
  const int gap = combo_gap(base);
  // A gap above 1 keeps the high rank and walks the low one up to just under it: rank_hi 10 with
  // rank_lo 6 gives lo 6, 7, 8 and 9. A gap of 0 or 1 moves both ranks up to the top rank 12: the
  // pair 9/9 gives 9/9 through 12/12, and 10/9 gives 10/9, 11/10 and 12/11.
  if (gap > 1) {
    for (int lo = base.rank_lo; lo < base.rank_hi; ++lo) assign(range, with_ranks(base, base.rank_hi, lo), weight);
  } else {
    for (int hi = base.rank_hi; hi <= 12; ++hi) assign(range, with_ranks(base, hi, hi - gap), weight);
  }
}

// "A-B": a line of equal gaps, a column under one high rank, or a rectangle.
void apply_span(Range& range, std::string_view expr, float weight) {
  const std::size_t dash = expr.find('-');
  if (dash == std::string_view::npos) throw std::invalid_argument("Expected '-' in range");
  const ComboPattern a = parse_combo_pattern(expr.substr(0, dash));
  const ComboPattern b = parse_combo_pattern(expr.substr(dash + 1));
  if (a.kind != b.kind) throw std::invalid_argument("Suitedness mismatch in range");

  const int hi_min = std::min(a.rank_hi, b.rank_hi);
  const int hi_max = std::max(a.rank_hi, b.rank_hi);
  const int lo_min = std::min(a.rank_lo, b.rank_lo);
  const int lo_max = std::max(a.rank_lo, b.rank_lo);

  // Equal gaps walk the diagonal. Pairs with ranks 3 and 7 give the five pairs 3/3 through 7/7,
  // and gap 2 from 8/6 to 11/9 gives four patterns. Min and max make the order of the two
  // endpoints irrelevant.
  if (combo_gap(a) == combo_gap(b)) {
    const int gap = combo_gap(a);
    for (int hi = hi_min; hi <= hi_max; ++hi) assign(range, with_ranks(a, hi, hi - gap), weight);
    return;
  }
  // Same high rank with different gaps gives a column: hi 11 with lo 4 and lo 8 gives lo 4 through
  // 8, five patterns.
  if (a.rank_hi == b.rank_hi) {
    for (int lo = lo_min; lo <= lo_max; ++lo) assign(range, with_ranks(a, a.rank_hi, lo), weight);
    return;
  }
  // A rectangle is taken only between two suited or two offsuit endpoints that are not pairs. Kind
  // 0 and exact combos stop here.
  const bool any_pair = a.rank_hi == a.rank_lo || b.rank_hi == b.rank_lo;
  if (any_pair || (a.kind != 1 && a.kind != 2)) throw std::invalid_argument("Unsupported range expression");
  // Every high rank in [hi_min, hi_max] is paired with every low rank in [lo_min, lo_max],
  // skipping cells where the low rank reaches the high one. For 9/6 and 6/2 that is 4 × 5 cells
  // minus 6/6, so 19 patterns.
  for (int hi = hi_min; hi <= hi_max; ++hi) {
    for (int lo = lo_min; lo <= lo_max; ++lo) {
      if (hi > lo) assign(range, with_ranks(a, hi, lo), weight);
    }
  }
}

// The whole text must be the number: "0.5x" fails the used check, and NaN or "inf" fail the [0, 1]
// check.
float parse_weight(std::string_view text) {
  if (text.empty()) throw std::invalid_argument("Weight string is empty");
  std::size_t used = 0;
  const float weight = locale_free_stof(text, &used);
  if (used != text.size()) throw std::invalid_argument("Weight string contains invalid characters");
  if (!weight_in_unit_interval(weight)) throw std::invalid_argument("Weight must be within [0, 1]");
  return weight;
}

// With no colon the weight is 1. The text after the first colon is the weight, and ":0.5" with
// nothing before it is refused. '-' is tested before '+', so a text holding both goes to
// apply_span.
void apply_entry(Range& range, std::string_view entry) {
  float weight = 1.0f;
  std::string_view expr = entry;
  const std::size_t colon = entry.find(':');
  if (colon != std::string_view::npos) {
    weight = parse_weight(entry.substr(colon + 1));
    expr = entry.substr(0, colon);
  }
  if (expr.empty()) throw std::invalid_argument("Missing range expression");
  if (expr.find('-') != std::string_view::npos) {
    apply_span(range, expr, weight);
  } else if (expr.back() == '+') {
    apply_plus(range, expr, weight);
  } else {
    assign(range, parse_combo_pattern(expr), weight);
  }
}

}  // namespace

// The view need not end in a NUL, hence the copy; parsing stops at any NUL inside it, which leaves
// used short of the size. errno is zeroed so a stale ERANGE is not taken for this call's, then
// restored so callers see it unchanged. used counts from the start of text, skipped whitespace
// included.
float locale_free_stof(std::string_view text, std::size_t* used) {
  const std::string buffer(text);  // strtof needs a terminated string
  const char* begin = buffer.c_str();
  char* end = nullptr;
  const int saved_errno = errno;
  errno = 0;
  const float value = strtof_c(begin, &end);
  const int err = errno;
  errno = saved_errno;
  if (end == begin) throw std::invalid_argument("invalid stof argument");
  if (err == ERANGE) throw std::out_of_range("stof argument out of range");
  if (used != nullptr) *used = static_cast<std::size_t>(end - begin);
  return value;
}

// byte() reads 0 past the end, so a multi-byte lead cut short by the end of text is not a blank.
// Only the exact sequences below count; any other byte of 0x80 or above gives 0, and so does NUL.
std::size_t range_blank_size(std::string_view text, std::size_t at) {
  const auto byte = [text](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
  const unsigned lead = byte(at);
  if (lead < 0x80) return lead != 0 && is_space_ascii(static_cast<char>(lead)) ? 1 : 0;
  const unsigned second = byte(at + 1), third = byte(at + 2);
  if (lead == 0xC2) return second == 0xA0 ? 2 : 0;  // U+00A0
  bool blank = false;
  if (lead == 0xE1) blank = second == 0x9A && third == 0x80;  // U+1680
  if (lead == 0xE2 && second == 0x80)  // U+2000..U+200A, U+2028, U+2029, U+202F
    blank = (third >= 0x80 && third <= 0x8A) || third == 0xA8 || third == 0xA9 || third == 0xAF;
  if (lead == 0xE2 && second == 0x81) blank = third == 0x9F;  // U+205F
  if (lead == 0xE3) blank = second == 0x80 && third == 0x80;  // U+3000
  if (lead == 0xEF) blank = second == 0xBB && third == 0xBF;  // U+FEFF
  return blank ? 3 : 0;
}

std::string_view trim_range_blanks(std::string_view text) {
  // For trailing blanks, each round tries a blank of 1, 2 and 3 bytes, and the == size test makes
  // sure the blank found there ends exactly at the end. For text ending C2 A0, size 1 finds
  // nothing at A0, while size 2 matches and drops both bytes. Rounds stop once nothing matches.
  for (std::size_t blank; !text.empty() && (blank = range_blank_size(text, 0)) > 0;) text.remove_prefix(blank);
  bool trimmed = true;
  while (!text.empty() && trimmed) {
    trimmed = false;
    for (std::size_t size = 1; size <= 3 && size <= text.size() && !trimmed; ++size) {
      if (range_blank_size(text, text.size() - size) == size) {
        text.remove_suffix(size);
        trimmed = true;
      }
    }
  }
  return text;
}

Range parse_range(std::string_view text) {
  std::string compact;
  compact.reserve(text.size());
  // Blanks go from everywhere, not only the ends, so "A K s" reads as "AKs" and "0. 5" as "0.5".
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t blank = range_blank_size(text, i);
    if (blank > 0) {
      i += blank;
    } else {
      compact.push_back(text[i++]);
    }
  }
  Range range{};
  const std::string_view all(compact);
  std::size_t start = 0;
  // Looping while start <= size also covers the text after the last comma. Empty entries from ",,"
  // or a trailing comma are skipped, and an empty text gives the zero-filled range.
  while (start <= all.size()) {
    std::size_t comma = all.find(',', start);
    if (comma == std::string_view::npos) comma = all.size();
    const std::string_view entry = all.substr(start, comma - start);
    if (!entry.empty()) apply_entry(range, entry);
    start = comma + 1;
  }
  return range;
}

void clear_range(Range& range) { range.fill(0.0f); }

float range_weight(const Range& range, unsigned card1, unsigned card2) {
  check_pocket_cards(card1, card2);
  return range[static_cast<std::size_t>(pocket_index(static_cast<Card>(card1), static_cast<Card>(card2)))];
}

void set_range_weight(Range& range, unsigned card1, unsigned card2, float weight) {
  check_pocket_cards(card1, card2);
  if (!weight_in_unit_interval(weight)) throw std::invalid_argument("Weight must be within [0, 1]");
  range[static_cast<std::size_t>(pocket_index(static_cast<Card>(card1), static_cast<Card>(card2)))] = weight;
}

// Each card keeps its bits above the low two and takes the swapped suit in them. With suit_a ==
// suit_b the map is the identity, so only a NaN weight can make the result false. Each pair c1 <
// c2 is compared with its image, stopping at the first difference.
bool range_suit_symmetric(const Range& range, int suit_a, int suit_b) {
  if (suit_a < 0 || suit_a > 3 || suit_b < 0 || suit_b > 3) throw std::out_of_range("Suit must be in [0, 4)");
  const auto swap_suit = [suit_a, suit_b](int card) {
    const int suit = card_suit(static_cast<Card>(card));
    const int mapped = suit == suit_a ? suit_b : (suit == suit_b ? suit_a : suit);
    return static_cast<Card>((card & ~3) | mapped);
  };
  for (int c1 = 0; c1 < kNumCards; ++c1) {
    const Card m1 = swap_suit(c1);
    for (int c2 = c1 + 1; c2 < kNumCards; ++c2) {
      const float here = range[static_cast<std::size_t>(pocket_index(static_cast<Card>(c1), static_cast<Card>(c2)))];
      const float there = range[static_cast<std::size_t>(pocket_index(m1, swap_suit(c2)))];
      if (!(here == there)) return false;  // NaN on either side is never symmetric
    }
  }
  return true;
}

// Four characters with letters in second and fourth place read as one exact combo (rank, suit,
// rank, suit; kind 3). Otherwise the text is two ranks plus an optional 's' (kind 1) or 'o' (kind
// 2) suffix in either case, and kind 0 without one. The first rank may not be below the second.
ComboPattern parse_combo_pattern(std::string_view text) {
  if (text.empty()) throw std::invalid_argument("Empty combo");
  ComboPattern p;
  if (text.size() == 4 && is_letter_ascii(text[1]) && is_letter_ascii(text[3])) {
    const int r1 = parse_rank(text[0]);
    const int s1 = parse_suit(text[1]);
    const int r2 = parse_rank(text[2]);
    const int s2 = parse_suit(text[3]);
    if (r1 < r2) throw std::invalid_argument("First rank must be >= second rank");
    if (r1 == r2 && s1 == s2) throw std::invalid_argument("Duplicate cards are not allowed");
    p.rank_hi = static_cast<std::uint8_t>(r1);
    p.rank_lo = static_cast<std::uint8_t>(r2);
    p.kind = 3;
    p.suit1 = static_cast<std::uint8_t>(s1);
    p.suit2 = static_cast<std::uint8_t>(s2);
    return p;
  }
  if (text.size() != 2 && text.size() != 3) throw std::invalid_argument("Invalid combo pattern length");
  const int r1 = parse_rank(text[0]);
  const int r2 = parse_rank(text[1]);
  int kind = 0;
  if (text.size() == 3) {
    const char suffix = text[2];
    if (suffix == 's' || suffix == 'S') {
      kind = 1;
    } else if (suffix == 'o' || suffix == 'O') {
      kind = 2;
    } else {
      throw std::invalid_argument("Invalid suitedness suffix");
    }
  }
  if (r1 < r2) throw std::invalid_argument("First rank must be >= second rank");
  if (r1 == r2 && kind != 0) throw std::invalid_argument("Pair cannot have suitedness suffix");
  p.rank_hi = static_cast<std::uint8_t>(r1);
  p.rank_lo = static_cast<std::uint8_t>(r2);
  p.kind = kind;
  return p;
}

// Card codes are rank * 4 + suit. An exact combo yields 1 index and a pair 6, one for each two of
// the four suits. A non-pair yields 16 for kind 0, 4 suited or 12 offsuit.
std::vector<int> pattern_pockets(const ComboPattern& pattern) {
  // Patterns can be built by hand; refuse anything that would index outside the table.
  if (pattern.rank_hi > 12 || pattern.rank_lo > pattern.rank_hi || pattern.kind < 0 || pattern.kind > 3 ||
      (pattern.kind == 3 && (pattern.suit1 > 3 || pattern.suit2 > 3))) {
    throw std::invalid_argument("Invalid combo pattern");
  }
  const int hi = pattern.rank_hi;
  const int lo = pattern.rank_lo;
  const auto index = [](int rank_a, int suit_a, int rank_b, int suit_b) {
    return pocket_index(static_cast<Card>(rank_a * 4 + suit_a), static_cast<Card>(rank_b * 4 + suit_b));
  };
  std::vector<int> out;
  if (pattern.kind == 3) {
    if (hi == lo && pattern.suit1 == pattern.suit2) throw std::invalid_argument("Duplicate cards are not allowed");
    out.push_back(index(hi, pattern.suit1, lo, pattern.suit2));
    return out;
  }
  if (hi == lo) {
    if (pattern.kind != 0) throw std::invalid_argument("Pair cannot be suited/offsuit");
    out.reserve(6);
    for (int s1 = 0; s1 < 4; ++s1) {
      for (int s2 = s1 + 1; s2 < 4; ++s2) out.push_back(index(hi, s1, hi, s2));
    }
    return out;
  }
  out.reserve(16);
  for (int s1 = 0; s1 < 4; ++s1) {
    for (int s2 = 0; s2 < 4; ++s2) {
      const bool suited = s1 == s2;
      if ((pattern.kind == 1 && !suited) || (pattern.kind == 2 && suited)) continue;
      out.push_back(index(hi, s1, lo, s2));
    }
  }
  return out;
}

}  // namespace velmora
