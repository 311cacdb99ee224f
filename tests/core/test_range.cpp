/*
 * Tests the poker range parser and its weight table. parse_range reads a comma-separated list of
 * hand patterns, each with an optional ":weight", into a Range that holds one weight per pocket,
 * and later entries overwrite earlier ones. The helpers read results back as a count of weighted
 * pockets, the weight of one named pocket, or the set of hand classes holding weight. The tests
 * cover blanks, single patterns, plus and span forms, exact error messages, number parsing that
 * ignores the locale, single-pocket reads and writes, and suit symmetry. LocaleFreeStof changes
 * the process-wide LC_NUMERIC setting and restores it before it asserts anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>

#include "core/range.h"
#include "expect_throw.h"

using namespace velmora;

namespace {

using velmora::testing::expect_error;

int count_nonzero(const Range& r) {
  // Counts every entry that is not exactly zero, so a NaN weight counts as held.
  return static_cast<int>(std::count_if(r.begin(), r.end(), [](float w) { return w != 0.0f; }));
}

// Card order does not matter to range_weight: the exact-combo check reads Kd before Ah and still
// finds the pocket.
float weight_of(const Range& r, const char* a, const char* b) { return range_weight(r, parse_card(a), parse_card(b)); }

// The set of hand classes ("AKs", "QQ", "T9o") holding weight, for span checks.
std::set<std::string> classes_of(const Range& r) {
  // Indexed by card_rank, which runs from 0 for a deuce to 12 for an ace (the exact pattern AhKd
  // reports rank_hi 12).
  const std::string ranks = "23456789TJQKA";
  std::set<std::string> out;
  for (int i = 0; i < kNumPockets; ++i) {
    // Zero-weight pockets are skipped, so a class appears as soon as any one of its pockets holds
    // weight.
    if (r[static_cast<std::size_t>(i)] == 0.0f) continue;
    const Pocket p = pocket_table()[static_cast<std::size_t>(i)];
    const int hi = card_rank(pocket_hi(p));
    const int lo = card_rank(pocket_lo(p));
    // The higher rank comes first, so pairs come out as "QQ" with no suffix.
    std::string name{ranks[static_cast<std::size_t>(hi)], ranks[static_cast<std::size_t>(lo)]};
    // Equal suits give "s", otherwise "o"; for example, AhKd gives "AKo".
    if (hi != lo) name += card_suit(pocket_hi(p)) == card_suit(pocket_lo(p)) ? "s" : "o";
    out.insert(name);
  }
  return out;
}

using Classes = std::set<std::string>;

}  // namespace

// Empty text, bare commas and whitespace all give an empty range. "AA,AA:0.5" ends at 0.5 and the
// reverse ends at 1.0, so the last entry wins rather than the larger weight. Six pairs of six
// pockets each give the 36. Blanks inside a pattern and lower-case letters are accepted.
TEST(RangeText, EmptyTextsAndOverwriteOrder) {
  EXPECT_EQ(count_nonzero(parse_range("")), 0);
  EXPECT_EQ(count_nonzero(parse_range(",,,")), 0);
  EXPECT_EQ(count_nonzero(parse_range(" \n\t ")), 0);
  EXPECT_FLOAT_EQ(weight_of(parse_range("AA,AA:0.5"), "Ac", "Ad"), 0.5f);
  EXPECT_FLOAT_EQ(weight_of(parse_range("AA:0.5, AA"), "Ac", "Ad"), 1.0f);
  const Range r = parse_range("AA, KK, QQ, JJ, TT, 99:0.8");
  EXPECT_EQ(count_nonzero(r), 36);
  EXPECT_FLOAT_EQ(weight_of(r, "9c", "9s"), 0.8f);
  EXPECT_FLOAT_EQ(weight_of(r, "Ks", "Kh"), 1.0f);
  EXPECT_FLOAT_EQ(weight_of(r, "8s", "8h"), 0.0f);
  EXPECT_EQ(parse_range("A K s"), parse_range("AKs"));
  EXPECT_EQ(parse_range("ak S"), parse_range("AKs"));
}

// A range copied from a web page or a document holds no-break and other
// Unicode spaces in UTF-8: blanks, as the window's \s takes them. A
// character that only looks like one, or a lead byte alone, is none.
TEST(RangeText, UnicodeBlanksAreBlanks) {
  // The reference range, parsed from text with no blanks.
  const Range aa_kk = parse_range("AA,KK");
  // Each text puts multi-byte UTF-8 blanks at its start, its end or around the comma, and must
  // parse exactly as the plain text does.
  for (const char* text : {"AA,\xC2\xA0KK", "\xEF\xBB\xBF" "AA,\xE2\x80\x89KK\xE3\x80\x80",
                           "AA\xE1\x9A\x80,\xE2\x81\x9FKK\xE2\x80\xA8", "AA,\xE2\x80\xAFKK\xE2\x80\x80"})
    EXPECT_EQ(parse_range(text), aa_kk) << text;
  // U+00A1, a lone lead byte, U+200B (zero width), U+0085 (next line).
  for (const char* text : {"AA,\xC2\xA1KK", "AA,\xC2KK", "AA,\xE2\x80\x8BKK", "AA,\xC2\x85KK"})
    EXPECT_THROW(parse_range(text), std::invalid_argument) << text;
  // Trimming strips ASCII and Unicode blanks from both ends and keeps the entry between them.
  EXPECT_EQ(trim_range_blanks("\xC2\xA0 AA:0.5\xE3\x80\x80\n\xC2\xA0"), "AA:0.5");
  // An incomplete multi-byte sequence is not a blank, so it comes back unchanged.
  EXPECT_EQ(trim_range_blanks("\xE2\x80"), "\xE2\x80");
}

TEST(RangeText, SinglePatternsCoverTheRightPockets) {
  // Four suited, twelve offsuit, sixteen in all, six for a pair.
  EXPECT_EQ(count_nonzero(parse_range("AKs")), 4);
  EXPECT_EQ(count_nonzero(parse_range("AKo")), 12);
  EXPECT_EQ(count_nonzero(parse_range("AK")), 16);
  EXPECT_EQ(count_nonzero(parse_range("TT")), 6);
  const Range exact = parse_range("AhKd");
  EXPECT_EQ(count_nonzero(exact), 1);
  EXPECT_FLOAT_EQ(weight_of(exact, "Kd", "Ah"), 1.0f);
  const Range suited = parse_range("AKs");
  EXPECT_FLOAT_EQ(weight_of(suited, "As", "Ks"), 1.0f);
  EXPECT_FLOAT_EQ(weight_of(suited, "As", "Kh"), 0.0f);
  const Range offsuit = parse_range("AKo");
  EXPECT_FLOAT_EQ(weight_of(offsuit, "As", "Ks"), 0.0f);
  EXPECT_FLOAT_EQ(weight_of(offsuit, "As", "Kh"), 1.0f);
}

TEST(RangeText, PatternPocketOrder) {
  const auto pair = pattern_pockets(parse_combo_pattern("22"));
  ASSERT_EQ(pair.size(), 6u);
  // Card codes appear to be rank * 4 + suit: codes 0 to 3 are the four deuces, and code 4 is 3c.
  // Pair pockets are listed in card-code order, from (0,1) to (2,3).
  EXPECT_EQ(pair[0], pocket_index(0, 1));
  EXPECT_EQ(pair[1], pocket_index(0, 2));
  EXPECT_EQ(pair[5], pocket_index(2, 3));
  const auto any = pattern_pockets(parse_combo_pattern("32"));
  ASSERT_EQ(any.size(), 16u);
  // For an unsuited non-pair, the high card's suit varies slowest: 3c takes the first four pockets
  // before 3d begins.
  EXPECT_EQ(any[0], pocket_index(4, 0));  // 3c2c
  EXPECT_EQ(any[1], pocket_index(4, 1));  // 3c2d
  EXPECT_EQ(any[4], pocket_index(5, 0));  // 3d2c
  const ComboPattern exact = parse_combo_pattern("AhKd");
  // Kind 3 marks an exact combo. Suit 2 is the ace's heart and suit 1 is the king's diamond.
  EXPECT_EQ(exact.kind, 3);
  EXPECT_EQ(exact.rank_hi, 12);
  EXPECT_EQ(exact.rank_lo, 11);
  EXPECT_EQ(exact.suit1, 2);
  EXPECT_EQ(exact.suit2, 1);
  EXPECT_EQ(pattern_pockets(exact), std::vector<int>{pocket_index(parse_card("Ah"), parse_card("Kd"))});

  // A hand-built pattern skips the parser, so pattern_pockets must reject a pair marked with kind
  // 1 on its own.
  ComboPattern bad_pair;
  bad_pair.rank_hi = bad_pair.rank_lo = 5;
  bad_pair.kind = 1;
  expect_error<std::invalid_argument>([&] { pattern_pockets(bad_pair); }, "Pair cannot be suited/offsuit");
  ComboPattern out_of_table;
  // Ranks run from 0 to 12, so 13 is outside the table.
  out_of_table.rank_hi = 13;
  EXPECT_THROW(pattern_pockets(out_of_table), std::invalid_argument);
}

TEST(RangeText, PlusForms) {
  // With a fixed high card, the low rank climbs to one below it: K9s+ stops at KQs. With adjacent
  // ranks, as in JTs+, both ranks climb together up to AKs. AKo+ has nothing above it.
  EXPECT_EQ(classes_of(parse_range("K9s+")), (Classes{"K9s", "KTs", "KJs", "KQs"}));
  EXPECT_EQ(classes_of(parse_range("JTs+")), (Classes{"JTs", "QJs", "KQs", "AKs"}));
  EXPECT_EQ(classes_of(parse_range("AKo+")), (Classes{"AKo"}));
  // All 13 pairs at 6 pockets each give 78.
  EXPECT_EQ(count_nonzero(parse_range("22+")), 13 * 6);
  EXPECT_EQ(classes_of(parse_range("QQ+")), (Classes{"QQ", "KK", "AA"}));
  EXPECT_EQ(classes_of(parse_range("A2+")), (Classes{"A2s", "A3s", "A4s", "A5s", "A6s", "A7s", "A8s", "A9s", "ATs",
                                                     "AJs", "AQs", "AKs", "A2o", "A3o", "A4o", "A5o", "A6o", "A7o",
                                                     "A8o", "A9o", "ATo", "AJo", "AQo", "AKo"}));
  // Exact combos keep their suits while the ranks move.
  const Range exact = parse_range("Ah9d+");
  // Ah stays fixed and the low card steps 9d, Td, Jd, Qd, Kd, which gives five pockets and never
  // AdKh.
  EXPECT_EQ(count_nonzero(exact), 5);
  EXPECT_FLOAT_EQ(weight_of(exact, "Ah", "Qd"), 1.0f);
  EXPECT_FLOAT_EQ(weight_of(exact, "Ah", "Kd"), 1.0f);
  EXPECT_FLOAT_EQ(weight_of(exact, "Ad", "Kh"), 0.0f);
  expect_error<std::invalid_argument>([] { parse_range("+"); }, "Expected trailing '+'");
  expect_error<std::invalid_argument>([] { parse_range("AK+:0.5x"); }, "Weight string contains invalid characters");
}

TEST(RangeText, SpanForms) {
  // The two ends may come in either order.
  EXPECT_EQ(classes_of(parse_range("88-55")), (Classes{"55", "66", "77", "88"}));
  EXPECT_EQ(classes_of(parse_range("55-88")), (Classes{"55", "66", "77", "88"}));
  // In the cases shown, ends with the same rank gap step both ranks together (JTs-54s, 54s-32s).
  // Otherwise the span covers the rectangle of high ranks by low ranks, as in A5s-K2s giving four
  // ranks under each of A and K.
  EXPECT_EQ(classes_of(parse_range("JTs-54s")), (Classes{"54s", "65s", "76s", "87s", "98s", "T9s", "JTs"}));
  EXPECT_EQ(classes_of(parse_range("KQs-K9s")), (Classes{"K9s", "KTs", "KJs", "KQs"}));
  EXPECT_EQ(classes_of(parse_range("K9s-KQs")), (Classes{"K9s", "KTs", "KJs", "KQs"}));
  EXPECT_EQ(classes_of(parse_range("KTo-K7o")), (Classes{"K7o", "K8o", "K9o", "KTo"}));
  EXPECT_EQ(classes_of(parse_range("A5s-K2s")), (Classes{"A2s", "A3s", "A4s", "A5s", "K2s", "K3s", "K4s", "K5s"}));
  // A rectangle keeps only the cells above the diagonal.
  EXPECT_EQ(classes_of(parse_range("54s-42s")), (Classes{"42s", "43s", "52s", "53s", "54s"}));
  EXPECT_EQ(classes_of(parse_range("54s-32s")), (Classes{"32s", "43s", "54s"}));
  const Range weighted = parse_range("88-66:0.25");
  // The weight covers the whole span: three pairs of six pockets give 18.
  EXPECT_EQ(count_nonzero(weighted), 18);
  EXPECT_FLOAT_EQ(weight_of(weighted, "7c", "7h"), 0.25f);

  expect_error<std::invalid_argument>([] { parse_range("AKs-QJo"); }, "Suitedness mismatch in range");
  expect_error<std::invalid_argument>([] { parse_range("AA-KQs"); }, "Suitedness mismatch in range");
  expect_error<std::invalid_argument>([] { parse_range("AA-K2"); }, "Unsupported range expression");
  expect_error<std::invalid_argument>([] { parse_range("A5-K2"); }, "Unsupported range expression");
  expect_error<std::invalid_argument>([] { parse_range("AA-"); }, "Empty combo");
  // Only the first '-' splits the text, so "55-22" is read as one pattern of the wrong length.
  expect_error<std::invalid_argument>([] { parse_range("88-55-22"); }, "Invalid combo pattern length");
}

TEST(RangeText, PatternErrors) {
  expect_error<std::invalid_argument>([] { parse_range("AhAh"); }, "Duplicate cards are not allowed");
  // High-rank-first applies to plain, suited and exact patterns alike.
  expect_error<std::invalid_argument>([] { parse_range("KA"); }, "First rank must be >= second rank");
  expect_error<std::invalid_argument>([] { parse_range("KdAh"); }, "First rank must be >= second rank");
  expect_error<std::invalid_argument>([] { parse_range("KAs"); }, "First rank must be >= second rank");
  expect_error<std::invalid_argument>([] { parse_range("AAs"); }, "Pair cannot have suitedness suffix");
  expect_error<std::invalid_argument>([] { parse_range("AKx"); }, "Invalid suitedness suffix");
  expect_error<std::invalid_argument>([] { parse_range("A"); }, "Invalid combo pattern length");
  expect_error<std::invalid_argument>([] { parse_range("AKsoo"); }, "Invalid combo pattern length");
  expect_error<std::invalid_argument>([] { parse_range("1K"); }, "Invalid rank character");
  expect_error<std::invalid_argument>([] { parse_range("AhKx"); }, "Invalid suit character");
  expect_error<std::invalid_argument>([] { parse_combo_pattern(""); }, "Empty combo");
  // The first bad entry fails the whole text.
  expect_error<std::invalid_argument>([] { parse_range("AA, KK, QX"); }, "Invalid rank character");
}

TEST(RangeText, WeightErrors) {
  // The weight must be non-empty, lie within [0, 1] (NaN fails too) and take up the rest of the
  // entry.
  expect_error<std::invalid_argument>([] { parse_range("AA:"); }, "Weight string is empty");
  expect_error<std::invalid_argument>([] { parse_range("AA:1.5"); }, "Weight must be within [0, 1]");
  expect_error<std::invalid_argument>([] { parse_range("AA:-0.1"); }, "Weight must be within [0, 1]");
  expect_error<std::invalid_argument>([] { parse_range("AA:nan"); }, "Weight must be within [0, 1]");
  expect_error<std::invalid_argument>([] { parse_range("AA:0.5x"); }, "Weight string contains invalid characters");
  expect_error<std::invalid_argument>([] { parse_range("AA:0.5:1"); }, "Weight string contains invalid characters");
  // A weight with no pattern before it is refused.
  expect_error<std::invalid_argument>([] { parse_range(":0.5"); }, "Missing range expression");
  // Number-conversion failures keep stof's messages and exception types: 1e99 raises out_of_range
  // rather than invalid_argument.
  expect_error<std::invalid_argument>([] { parse_range("AA:abc"); }, "invalid stof argument");
  expect_error<std::out_of_range>([] { parse_range("AA:1e99"); }, "stof argument out of range");
  EXPECT_FLOAT_EQ(weight_of(parse_range("AA:1e-1"), "Ac", "Ad"), 0.1f);
  // Scientific and hexadecimal floats are accepted: 0x1p-2 is 1/4.
  EXPECT_FLOAT_EQ(weight_of(parse_range("AA:0x1p-2"), "Ac", "Ad"), 0.25f);
}

TEST(RangeText, LocaleFreeStof) {
  std::size_t used = 99;
  // Leading blanks are skipped and counted. The two spaces plus "0.75" make 6 characters consumed,
  // and the text after them is left unread.
  EXPECT_FLOAT_EQ(locale_free_stof("  0.75abc", &used), 0.75f);
  EXPECT_EQ(used, 6u);
  EXPECT_FLOAT_EQ(locale_free_stof("1", nullptr), 1.0f);
  EXPECT_TRUE(std::isinf(locale_free_stof("-inf", &used)));
  expect_error<std::invalid_argument>([] { locale_free_stof("", nullptr); }, "invalid stof argument");
  // A comma is never read as a decimal point, even where the locale would use one.
  expect_error<std::invalid_argument>([] { locale_free_stof(",5", nullptr); }, "invalid stof argument");
  // Finite in double, beyond float.
  expect_error<std::out_of_range>([] { locale_free_stof("1e39", nullptr); }, "stof argument out of range");

  const char* current = std::setlocale(LC_NUMERIC, nullptr);
  // setlocale may return null, so "C" is kept as the fallback to restore.
  const std::string saved = current != nullptr ? current : "C";
  // The locale is unchanged when setlocale fails, so skipping here leaves nothing to restore.
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
    GTEST_SKIP() << "locale de_DE.UTF-8 is not installed (scripts/install-deps.sh generates it)";
  }
  // Checks that the locale really uses a comma, since otherwise the test would prove nothing about
  // point parsing.
  const bool comma = std::string(std::localeconv()->decimal_point) == ",";
  std::size_t used_point = 0;
  const float point_value = locale_free_stof("0.8", &used_point);
  bool parsed = false;
  Range r{};
  // Exceptions are caught so the locale is always restored before any assertion can end the test.
  try {
    r = parse_range("99:0.8, AKs:0.25");
    parsed = true;
  } catch (const std::exception&) {
  }
  // Restored before the checks, so a failed ASSERT cannot leave the comma locale in force for
  // later tests.
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_TRUE(comma);
  ASSERT_TRUE(parsed);
  EXPECT_FLOAT_EQ(point_value, 0.8f);
  EXPECT_EQ(used_point, 3u);
  EXPECT_FLOAT_EQ(weight_of(r, "9c", "9d"), 0.8f);
  EXPECT_FLOAT_EQ(weight_of(r, "As", "Ks"), 0.25f);
}

TEST(RangeWeights, ReadAndWriteSinglePockets) {
  Range r{};
  // Cards are accepted in either order. The pocket of cards 50 and 51 is index 1325, the last of
  // 52 * 51 / 2 = 1326.
  set_range_weight(r, 51, 50, 0.5f);
  EXPECT_FLOAT_EQ(range_weight(r, 50, 51), 0.5f);
  EXPECT_FLOAT_EQ(r[1325], 0.5f);
  set_range_weight(r, 0, 1, 1.0f);
  // Writing zero leaves the pocket empty, so only two pockets count.
  set_range_weight(r, 0, 2, 0.0f);
  EXPECT_EQ(count_nonzero(r), 2);
  clear_range(r);
  EXPECT_EQ(count_nonzero(r), 0);

  // Card codes must lie in [0, 52), so both 52 and 255 fail. Equal cards fail with
  // invalid_argument instead.
  expect_error<std::out_of_range>([&] { range_weight(r, 52, 1); }, "Card code must be in [0, 52)");
  expect_error<std::out_of_range>([&] { range_weight(r, 1, 255); }, "Card code must be in [0, 52)");
  expect_error<std::invalid_argument>([&] { range_weight(r, 7, 7); }, "Cards must differ");
  expect_error<std::out_of_range>([&] { set_range_weight(r, 60, 1, 0.5f); }, "Card code must be in [0, 52)");
  expect_error<std::invalid_argument>([&] { set_range_weight(r, 3, 3, 0.5f); }, "Cards must differ");
  expect_error<std::invalid_argument>([&] { set_range_weight(r, 3, 4, 1.01f); }, "Weight must be within [0, 1]");
  expect_error<std::invalid_argument>([&] { set_range_weight(r, 3, 4, -0.01f); }, "Weight must be within [0, 1]");
  expect_error<std::invalid_argument>([&] { set_range_weight(r, 3, 4, std::numeric_limits<float>::quiet_NaN()); },
                                      "Weight must be within [0, 1]");
  // Every rejected write leaves the cleared range untouched.
  EXPECT_EQ(count_nonzero(r), 0);
}

TEST(RangeWeights, SuitSymmetry) {
  const Range aks = parse_range("AKs");
  for (int a = 0; a < 4; ++a) {
    // AKs holds every suit equally, so each swap, including a suit with itself, maps it onto
    // itself.
    for (int b = 0; b < 4; ++b) EXPECT_TRUE(range_suit_symmetric(aks, a, b)) << a << "," << b;
  }
  const Range ahkh = parse_range("AhKh");
  // Swapping hearts and spades moves AhKh to a pocket the range does not hold.
  EXPECT_FALSE(range_suit_symmetric(ahkh, 2, 3));
  EXPECT_FALSE(range_suit_symmetric(ahkh, 3, 2));
  EXPECT_TRUE(range_suit_symmetric(ahkh, 0, 1));
  EXPECT_TRUE(range_suit_symmetric(ahkh, 2, 2));

  // Same set of pockets, different weight on one of them.
  Range uneven = parse_range("AKs");
  set_range_weight(uneven, parse_card("Ac"), parse_card("Kc"), 0.5f);
  // The same pockets are held, but AcKc's 0.5 would move to AdKd's 1.0, so the weights must match
  // too.
  EXPECT_FALSE(range_suit_symmetric(uneven, 0, 1));
  EXPECT_TRUE(range_suit_symmetric(uneven, 1, 2));

  // Offsuit pockets move across suits in pairs: AcKd maps to AdKc.
  const Range one_way = parse_range("AcKd");
  // Swapping clubs and diamonds moves AcKd onto AdKc, so both must be present with equal weight.
  EXPECT_FALSE(range_suit_symmetric(one_way, 0, 1));
  EXPECT_TRUE(range_suit_symmetric(parse_range("AcKd, AdKc"), 0, 1));
  EXPECT_FALSE(range_suit_symmetric(parse_range("AcKd, AdKc:0.5"), 0, 1));

  Range with_nan = parse_range("AKs");
  with_nan[static_cast<std::size_t>(pocket_index(parse_card("2c"), parse_card("3c")))] =
      std::numeric_limits<float>::quiet_NaN();
  // NaN never compares equal, so the range fails even the identity swap of a suit with itself.
  EXPECT_FALSE(range_suit_symmetric(with_nan, 2, 3));
  EXPECT_FALSE(range_suit_symmetric(with_nan, 1, 1));

  // Suit indices must lie in 0 to 3.
  EXPECT_THROW(range_suit_symmetric(aks, 0, 4), std::out_of_range);
  EXPECT_THROW(range_suit_symmetric(aks, -1, 2), std::out_of_range);
}
