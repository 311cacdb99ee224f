// Size and range text normalisers.
#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>

#include "core/range.h"
#include "session/normalizers.h"

namespace velmora_app {
namespace {

// Runs f and returns the what() text of any std::exception it throws, or "no error" when it
// returns normally. Tests compare this string exactly, so a thrown message must match character
// for character. Anything thrown that does not derive from std::exception is not caught here and
// fails the test.
std::string error_of(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "no error";
}

// Both the all-in and plain calls below expect this exact text for a bare '%' token. The '33'
// before it in the all-in case does not prevent the error.
const char* const kPercentTokenError = "Sizing: invalid token '%'. Use numbers like '33, 75' or '33%, 75%'";

// A bare number gains a '%' ("33" becomes "33%", "50." becomes "50.%"), while tokens ending in
// '%', 'x', 'e' or 'a', or shaped like "40c2r", pass unchanged. Empty pieces and whitespace are
// dropped ("33 %" becomes "33%"). With all-in true, ",a" is appended unless an 'a' or 'A' token is
// already there, and "" becomes "a".
TEST(NormalizeSizing, TokensAllInAndRefusedSymbols) {
  EXPECT_EQ(normalize_sizing_text("33, 75", false), "33%,75%");
  EXPECT_EQ(normalize_sizing_text("33%, 2.5x", false), "33%,2.5x");
  EXPECT_EQ(normalize_sizing_text("2e", false), "2e");
  EXPECT_EQ(normalize_sizing_text("40c2r", false), "40c2r");
  EXPECT_EQ(normalize_sizing_text("50.", false), "50.%");
  EXPECT_EQ(normalize_sizing_text("33%,,\t75%, ", false), "33%,75%");
  EXPECT_EQ(normalize_sizing_text(" \t", false), "");
  EXPECT_EQ(normalize_sizing_text("0.5, 75a", false), "0.5%,75a");
  EXPECT_EQ(normalize_sizing_text("", false), "");
  EXPECT_EQ(normalize_sizing_text("33%,75%", true), "33%,75%,a");
  EXPECT_EQ(normalize_sizing_text("", true), "a");
  EXPECT_EQ(normalize_sizing_text("50, a", true), "50%,a");
  EXPECT_EQ(normalize_sizing_text("A, 50", true), "A,50%");
  EXPECT_EQ(normalize_sizing_text("33 %, 2.5 x", false), "33%,2.5x");
  // Refusals quote the offending token; only the '%' message adds the accepted forms.
  EXPECT_EQ(error_of([] { normalize_sizing_text("%", false); }), kPercentTokenError);
  EXPECT_EQ(error_of([] { normalize_sizing_text("33, %", true); }), kPercentTokenError);
  EXPECT_EQ(error_of([] { normalize_sizing_text("e", false); }), "Sizing: invalid token 'e'");
  EXPECT_EQ(error_of([] { normalize_sizing_text("50,X", false); }), "Sizing: invalid token 'X'");
}

// Builds a StreetSizing from bet text, raise text and the two flags in declaration order. The
// defaults leave all-in and dont_donk off, so most cases pass only the two texts.
StreetSizing S(const char* bet, const char* raise, bool all_in = false, bool dont_donk = false) {
  return StreetSizing{bet, raise, all_in, dont_donk};
}

// Seat 0 is OOP and seat 1 IP, as the error texts name them. OOP's "33, 75" with all-in gives
// three bets: 75 is stored as 0.75 and the all-in entry comes last. Its "2.5x" plus all-in gives
// two raises, the first relative. leads copies OOP's bets unless dont_donk is set. The second call
// reuses lists and leaves leads present but empty, so leads is replaced, not appended to.
TEST(ParseStreetSizing, FillsBothSeatsAndOopLeads) {
  velmora::StreetSizeLists lists;
  parse_street_sizing(lists, S("33, 75", "2.5x", true), S("50", "", false), "flop");
  ASSERT_EQ(lists.bets[0].size(), 3u);
  EXPECT_DOUBLE_EQ(lists.bets[0][1].value, 0.75);
  EXPECT_EQ(lists.bets[0][2].kind, velmora::kSizeAllIn);
  ASSERT_EQ(lists.raises[0].size(), 2u);
  EXPECT_EQ(lists.raises[0][0].kind, velmora::kSizeRelative);
  EXPECT_EQ(lists.bets[1].size(), 1u);
  EXPECT_TRUE(lists.raises[1].empty());
  ASSERT_TRUE(lists.leads.has_value());
  EXPECT_EQ(lists.leads->size(), 3u) << "OOP leads with its bet sizes";
  parse_street_sizing(lists, S("33", "", false, true), S("50", ""), "turn");
  ASSERT_TRUE(lists.leads.has_value());
  EXPECT_TRUE(lists.leads->empty()) << "no donk bets";
}

// With context, a parser error is prefixed with the seat, street, raw texts and normalised texts.
// The IP case shows all-in adding ",a" to both normalised texts, even for an empty raise. A
// normaliser error passes through unwrapped, and the plain variant gives the parser's bare
// message.
TEST(ParseStreetSizing, ErrorsNameSeatStreetAndBothTexts) {
  velmora::StreetSizeLists lists;
  // "1x" is refused because a relative raise must exceed 1.0x; "2.5x" before it is accepted.
  EXPECT_EQ(error_of([&] { parse_street_sizing(lists, S("33", "2.5x, 1x"), S("50", ""), "flop"); }),
            "OOP flop sizing (bet='33', raise='2.5x, 1x', bet_norm='33%', raise_norm='2.5x,1x'): "
            "Relative raise must exceed 1.0x");
  // IP's bet "2.5x" is refused: the relative form is accepted only as a raise.
  EXPECT_EQ(error_of([&] { parse_street_sizing(lists, S("33", ""), S("2.5x", "", true), "river"); }),
            "IP river sizing (bet='2.5x', raise='', bet_norm='2.5x,a', raise_norm='a'): "
            "Relative raise (x) is not allowed in this context");
  EXPECT_EQ(error_of([&] { parse_street_sizing(lists, S("33", "e"), S("50", ""), "turn"); }),
            "Sizing: invalid token 'e'") << "a normaliser error is not wrapped";
  EXPECT_EQ(error_of([&] { parse_street_sizing_plain(lists, S("33", "1x"), S("50", "")); }),
            "Relative raise must exceed 1.0x");
}

// The fault of the first refused token, or a fault with seat -1 when the
// call throws something else (or nothing).
SizeTokenFault fault_of(const std::function<void()>& f, std::string* message = nullptr) {
  try {
    f();
  } catch (const SizeTokenError& e) {
    if (message != nullptr) *message = e.what();
    // Only SizeTokenError carries a fault. Other std::exception types still leave their text in
    // message, so a test can check the wording even when the seat is -1.
    return e.fault();
  } catch (const std::exception& e) {
    if (message != nullptr) *message = e.what();
  }
  return SizeTokenFault{-1, "", false, ""};
}

// A token the solver's parser refuses names the seat, the street, the field
// and the piece as typed (the parser's own text can be an internal dump).
TEST(ParseStreetSizing, RefusedTokensNameSeatStreetFieldAndThePieceAsTyped) {
  // One lists object is reused for every case; only the thrown fault is checked, never what lists
  // holds afterwards.
  velmora::StreetSizeLists lists;
  // Each case holds both seats' texts, the street, and the expected fault as seat, street, whether
  // the raise field holds it, and the token. The token keeps inner spaces and punctuation and
  // loses only outer whitespace (" 3 x 3 ;" gives "3 x 3 ;"). From "2.5x,  1x " only the refused
  // "1x" is named.
  const struct {
    StreetSizing oop, ip;
    const char* street;
    SizeTokenFault want;
  } cases[] = {
      {S("33, 3x3", "2.5x"), S("50", ""), "flop", {0, "flop", false, "3x3"}},
      {S("33", ""), S("50", "2.5x,  1x ", true), "river", {1, "river", true, "1x"}},
      {S("33", ""), S("2.5x", ""), "turn", {1, "turn", false, "2.5x"}},  // a relative size is a raise form only
      {S(" 3 x 3 ;", "a"), S("50", ""), "flop", {0, "flop", false, "3 x 3 ;"}},
      {S("33", "40.5c"), S("50", ""), "turn", {0, "turn", true, "40.5c"}},
      // The first refused piece: bets before raises, in the order typed.
      {S("33, 0x, 1e2e", "1x"), S("50", ""), "flop", {0, "flop", false, "0x"}},
  };
  for (const auto& k : cases) {
    const SizeTokenFault f = fault_of([&] { parse_street_sizing_plain(lists, k.oop, k.ip, k.street); });
    // Tying the four fields compares them in one expectation; streaming the token tells failing
    // cases apart.
    EXPECT_EQ(std::tie(f.seat, f.street, f.raise, f.token),
              std::tie(k.want.seat, k.want.street, k.want.raise, k.want.token))
        << k.want.token;
  }
  std::string message;
  // Without context, the message is the solver parser's own text, passed on verbatim.
  fault_of([&] { parse_street_sizing_plain(lists, S("33, 3x3", ""), S("50", ""), "flop"); }, &message);
  EXPECT_EQ(message, "Failed to parse floating-point number from '3x3' (hex=337833)") << "the parser's own text";

  // With context the message is the solve's, the fault the same.
  const SizeTokenFault f =
      fault_of([&] { parse_street_sizing(lists, S("33", "2.5x, 1x"), S("50", ""), "flop"); }, &message);
  // The same refused "1x" in OOP's raise field: seat 0, raise true.
  EXPECT_EQ(std::tie(f.seat, f.raise, f.token), std::tuple(0, true, std::string("1x")));
  EXPECT_EQ(message,
            "OOP flop sizing (bet='33', raise='2.5x, 1x', bet_norm='33%', raise_norm='2.5x,1x'): "
            "Relative raise must exceed 1.0x");

  // The normaliser's own refusals name the field too, with their own text.
  EXPECT_EQ(fault_of([&] { parse_street_sizing_plain(lists, S("%", ""), S("50", ""), "flop"); }, &message).token, "%");
  EXPECT_EQ(message, kPercentTokenError);
  // Valid input throws nothing, so fault_of returns its seat -1 result.
  EXPECT_EQ(fault_of([&] { parse_street_sizing_plain(lists, S("33", ""), S("50", ""), "flop"); }).seat, -1)
      << "nothing refused";
}

// A text whose meaning would change when a byte is dropped is refused
// whole, naming the piece as typed, instead of building another tree.
TEST(ParseStreetSizing, TextsThatWouldChangeWhenCleanedAreRefused) {
  // Every case puts its text in IP's raise field on the river, so the fault must read seat 1,
  // "river", raise true. The expected piece is the whole text with outer whitespace trimmed (" 50
  // ; 100 " gives "50 ; 100"). When other pieces are valid, only the refused piece is named ("33,
  // -50" gives "-50"). Zero in any spelling ("0", "0.", "0.0%", "0c2r") is refused.
  velmora::StreetSizeLists lists;
  const struct {
    const char* text;
    const char* piece;
  } cases[] = {
      {"33 75", "33 75"}, {"33;75", "33;75"}, {" 50 ; 100 ", "50 ; 100"}, {"1/2", "1/2"},
      {"33, -50", "-50"}, {"0", "0"}, {"0.", "0."}, {"0.0%", "0.0%"}, {"0c2r", "0c2r"}, {"fifty", "fifty"},
      {"?", "?"}, {"\xef\xbc\x95\xef\xbc\x90", "\xef\xbc\x95\xef\xbc\x90"}, {" , ,", ", ,"},
      {"hello", "hello"}, {"50 a", "50 a"}, {"50pct", "50pct"}, {"% 5", "% 5"},
  };
  for (const auto& k : cases) {
    std::string message;
    const SizeTokenFault f =
        fault_of([&] { parse_street_sizing_plain(lists, S("33", "a"), S("50", k.text), "river"); }, &message);
    EXPECT_EQ(std::tie(f.seat, f.street, f.raise, f.token), std::tuple(1, std::string("river"), true,
                                                                        std::string(k.piece)))
        << k.text << ": " << message;
    // Besides the fault, the message must quote the piece exactly as typed, between single quotes.
    EXPECT_NE(message.find("'" + std::string(k.piece) + "'"), std::string::npos) << "quoted as typed: " << message;
  }
}

// "N%" yields a range where every entry weighs N/100. Only the leading number is read ("5.5.5%"
// gives 0.055). A weight outside [0, 1] throws, and errors quote the trimmed text (" ..% " appears
// as '..%').
TEST(RangeOrPercent, UniformPercentForm) {
  for (float w : parse_range_or_percent("50%")) ASSERT_EQ(w, 0.5f);
  for (float w : parse_range_or_percent(" 100% ")) ASSERT_EQ(w, 1.0f);
  EXPECT_FLOAT_EQ(parse_range_or_percent("5.5.5%")[0], 0.055f) << "the leading number is read";
  EXPECT_EQ(error_of([] { parse_range_or_percent("150%"); }), "Weight must be within [0, 1]");
  EXPECT_EQ(error_of([] { parse_range_or_percent(" ..% "); }), "Invalid percent range '..%' (expected like '50%')");
}

// Any text outside the uniform form, including "50 %" and "5%0%", must give exactly what
// velmora::parse_range gives: the same Range, or the same error message.
TEST(RangeOrPercent, OtherTextsGoToTheCoreParser) {
  for (const char* text : {"50 %", "%", "5%0%", "AA, KK", "AA:0.5, 50%"}) {
    std::string core_error;
    velmora::Range expected{};
    try {
      expected = velmora::parse_range(text);
    } catch (const std::exception& e) {
      core_error = e.what();
    }
    if (core_error.empty()) {
      EXPECT_EQ(parse_range_or_percent(text), expected) << text;
    } else {
      EXPECT_EQ(error_of([&] { parse_range_or_percent(text); }), core_error) << text;
    }
  }
}

// The longest range text is counted in characters, as the window counts
// them: a text of no-break spaces takes two bytes for each.
TEST(RangeOrPercent, TheLongestTextIsCountedInCharacters) {
  std::string text = "AA,";
  // Starting from the three characters of "AA,", each step adds one character of two bytes. The
  // text ends at exactly kMaxRangeTextLength characters, while its byte count is nearly twice
  // that.
  for (std::size_t i = text.size(); i < kMaxRangeTextLength; ++i) text += "\xC2\xA0";
  EXPECT_EQ(range_text_length(text), kMaxRangeTextLength);
  // At the limit the text is still accepted, and the padding leaves the same range as "AA".
  EXPECT_EQ(parse_range_or_percent(text), velmora::parse_range("AA"));
  // One more character goes past the limit; the message states the limit as 50000 characters.
  EXPECT_EQ(error_of([&] { parse_range_or_percent(text + " "); }), "Range text is longer than 50000 characters");
  // The multi-byte characters around "25%" are trimmed like whitespace, so the uniform form still
  // applies.
  for (float w : parse_range_or_percent("\xC2\xA0" "25%\xE2\x80\xAF")) ASSERT_EQ(w, 0.25f);
}

TEST(RangeOrPercent, DecimalPointUnderACommaLocale) {
  // The locale name is copied because the pointer setlocale returns may be overwritten by the next
  // call.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  // That locale writes decimals with a comma.
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "de_DE.UTF-8 not installed";
  // "12.5%" must still read as 0.125, so the percent parse must not follow the locale's decimal
  // point. The call runs inside error_of so a throw is captured and the locale is still restored.
  // Entry 7 is any entry of the uniform range.
  const std::string err = error_of([] { EXPECT_FLOAT_EQ(parse_range_or_percent("12.5%")[7], 0.125f); });
  // The locale is restored before the final check, so later tests run under the original one.
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(err, "no error");
}

}  // namespace
}  // namespace velmora_app
