// The key-string notation: what each string presses, escaping typed text, byte values, the pause.
#include "common/core/key_strings.h"

#include <gtest/gtest.h>

namespace sx {
namespace {

KeyStroke Named(const char* key, int count = 1, bool alt = false) {
  return {key, true, count, false, false, alt};
}
KeyStroke Char(const char* c) {
  return {c, false, 1};
}

TEST(KeyStrings, WhatEachStringPresses) {
  struct Case {
    std::string keys;
    std::vector<KeyStroke> presses;
  } cases[] = {
      {"%{f5}", {Named("f5", 1, true)}},
      {"%{f3}", {Named("f3", 1, true)}},
      {"{f3}", {Named("f3")}},
      {"{tab}", {Named("tab")}},
      {"{enter}", {Named("enter")}},
      {"{down}", {Named("down")}},
      {"{right}", {Named("right")}},
      {"{left}", {Named("left")}},
      {"{down 12}", {Named("down", 12)}},
      {"{right 12}", {Named("right", 12)}},
      {"{left 10}", {Named("left", 10)}},
      {"{ENTER}", {Named("enter")}},
      {"0", {Char("0")}},
      {"0a", {Char("0"), Char("a")}},
      {"ff", {Char("f"), Char("f")}},
      {"Lord Kilburn",
       {Char("L"), Char("o"), Char("r"), Char("d"), Char(" "), Char("K"), Char("i"), Char("l"),
        Char("b"), Char("u"), Char("r"), Char("n")}},
      {"~", {Named("enter")}},
      {"{+}{^}{%}{~}{(}{)}{{}{}}{[}{]}",
       {Char("+"), Char("^"), Char("%"), Char("~"), Char("("), Char(")"), Char("{"), Char("}"),
        Char("["), Char("]")}},
      {"+a", {{"a", false, 1, true, false, false}}},
      {"^(ab)", {{"a", false, 1, false, true, false}, {"b", false, 1, false, true, false}}},
      {"{a 3}", {{"a", false, 3}}},
      {"\xC3\xA9", {Char("\xC3\xA9")}},
      {"", {}},
  };
  for (const Case& c : cases) {
    std::optional<std::vector<KeyStroke>> parsed = ParseKeys(c.keys);
    ASSERT_TRUE(parsed.has_value()) << c.keys;
    EXPECT_EQ(*parsed, c.presses) << c.keys;
  }
}

TEST(KeyStrings, TextThatIsNoKeyString) {
  for (const char* keys : {"{", "}", "{tab", "(ab", "ab)", "[", "]", "%", "+", "{nokey}",
                           "{down x}", "{}", "{down 99999}"}) {
    EXPECT_FALSE(ParseKeys(keys).has_value()) << keys;
  }
}

TEST(KeyStrings, EscapedTextTypesAsWritten) {
  for (const std::string text :
       {"Lord Kilburn", "a+b^c%d~e(f)g{h}i[j]", "{down 12}", "%{f5}", "", " x ", "Ren\xC3\xA9"}) {
    std::optional<std::vector<KeyStroke>> parsed = ParseKeys(EscapeKeys(text));
    ASSERT_TRUE(parsed.has_value()) << text;
    std::string typed;
    for (const KeyStroke& k : *parsed) {
      EXPECT_FALSE(k.named || k.shift || k.ctrl || k.alt) << text;
      EXPECT_EQ(k.count, 1);
      typed += k.key;
    }
    EXPECT_EQ(typed, text);
  }
  // Letters, digits and blanks stand as they are.
  EXPECT_EQ(EscapeKeys("Arie 2"), "Arie 2");
}

TEST(KeyStrings, BytesAreTwoLowerCaseDigits) {
  EXPECT_EQ(HexKeys(0), "00");
  EXPECT_EQ(HexKeys(10), "0a");
  EXPECT_EQ(HexKeys(0x40), "40");
  EXPECT_EQ(HexKeys(255), "ff");
}

TEST(KeyStrings, SequencesCollectTheirSteps) {
  KeySequence s{"Hex Workshop - "};
  s.keys("{tab}", 3);
  s.wait(0.5);
  s.keys("ff");
  ASSERT_EQ(s.steps.size(), 5u);
  EXPECT_EQ(s.steps[2].keys, "{tab}");
  EXPECT_EQ(s.steps[3].pause, 0.5);
  EXPECT_EQ(s.steps[4].keys, "ff");
}

TEST(Pause, WaitsOnTheClockAcrossMidnight) {
  // The clock steps a tenth of a second at each look; the wait starts a quarter of a second
  // before midnight.
  double now = 86399.75;
  int handled = 0;
  auto clock = [&] {
    const double reading = now;
    now += 0.1;
    if (now >= 86400.0) now -= 86400.0;
    return reading;
  };
  PauseFor(0.5, clock, [&] { ++handled; });
  EXPECT_GT(handled, 0);
  EXPECT_NEAR(now, 0.35, 0.11);  // a quarter of a second after midnight, give or take a step

  handled = 0;
  PauseFor(0, clock, [&] { ++handled; });
  PauseFor(-1, clock, [&] { ++handled; });
  EXPECT_EQ(handled, 0);
}

}  // namespace
}  // namespace sx
