#include "editors/snes_single/zelda_3/zelda_3_access.h"

#include <gtest/gtest.h>

namespace sx::zelda_3 {
namespace {

TEST(Zelda3Bottles, CodesShowTheirNames) {
  const char* names[] = {"None",        "Mushroom",     "Empty Bottle",
                         "Life Bottle", "Magic Bottle", "Cure\u00B7All Bottle",
                         "Faerie",      "Bee",          "Good Bee"};
  for (uint32_t code = 0; code < 9; ++code) EXPECT_EQ(BottleNames().show(code), names[code]);
  EXPECT_EQ(BottleNames().show(9), "???");
  EXPECT_EQ(BottleNames().show(255), "???");
  EXPECT_TRUE(BottleNames().sorted);
}

TEST(Zelda3Bottles, TextsWriteTheCodeTheyNameExactlyAndZeroOtherwise) {
  const Field& bottle = Fields()[0];
  const std::pair<std::string, uint8_t> cases[] = {
      {"None", 0},     {"Mushroom", 1},
      {"Good Bee", 8}, {"Cure\u00B7All Bottle", 5},
      {"mushroom", 0}, {"Cure-All Bottle", 0},
      {"Faerie ", 0},  {"???", 0},
      {"", 0},         {"7", 0},
  };
  for (const auto& [text, code] : cases) {
    const Conversion c = ConvertField(text, bottle, NumberReading::Whole);
    ASSERT_TRUE(c.ok) << text;
    EXPECT_EQ(*c.bytes, Bytes{code}) << text;
  }
}

TEST(Zelda3Fields, OffsetsWidthsTypingLimitsAndSteppers) {
  struct Row {
    const char* control;
    const char* label;
    uint32_t offset;
    Width width;
    Shown shown;
    int typingLimit;
    int64_t stepTop;
  } rows[] = {
      {"Combo1", "Item #1", 0xFF6F, kByte, Shown::List, 0, 0},
      {"Combo2", "Item #2", 0xFF70, kByte, Shown::List, 0, 0},
      {"Combo3", "Item #3", 0xFF71, kByte, Shown::List, 0, 0},
      {"Combo4", "Item #4", 0xFF72, kByte, Shown::List, 0, 0},
      {"Text1", "Money", 0xFF73, kWordSigned, Shown::Box, 3, 0},
      {"Text2", "Small Keys", 0xFF82, kByte, Shown::Box, 1, 0},
      {"Text3", "Bombs", 0xFF56, kByte, Shown::Box, 2, 0},
      {"Text4", "Arrows", 0xFF8A, kByte, Shown::Box, 2, 0},
      {"Label10", "Sword Level", 0xFF6C, kByte, Shown::Stepper, 0, 4},
      {"Label12", "Shield Type", 0xFF6D, kByte, Shown::Stepper, 0, 3},
      {"Label14", "Armor Type", 0xFF6E, kByte, Shown::Stepper, 0, 2},
  };
  const FieldTable& t = Fields();
  ASSERT_EQ(t.size(), std::size(rows));
  for (size_t i = 0; i < t.size(); ++i) {
    const Field& f = t[i];
    SCOPED_TRACE(rows[i].control);
    EXPECT_EQ(f.control, rows[i].control);
    EXPECT_EQ(f.label, rows[i].label);
    EXPECT_EQ(f.offset, rows[i].offset);
    EXPECT_EQ(f.width, rows[i].width);
    EXPECT_EQ(f.shown, rows[i].shown);
    EXPECT_EQ(f.input.typingLimit, rows[i].typingLimit);
    EXPECT_EQ(f.stepTop, rows[i].stepTop);
    EXPECT_FALSE(f.maximum.has_value());
    if (f.shown == Shown::Box) {
      EXPECT_FALSE(f.input.digitsOnly);
      EXPECT_EQ(f.input.clamp, Clamp::Never);
    }
  }
}

// The file after the armed toggles' writes, in the order a save makes them.
Bytes Armed(std::initializer_list<const char*> controls, Bytes image) {
  Patch patch;
  for (const Action& a : ToggleActions()) {
    for (const char* c : controls) {
      if (a.control == c) ApplyWrites(a.writes, image, &patch);
    }
  }
  EXPECT_TRUE(patch.applyTo(&image));
  return image;
}

TEST(Zelda3Toggles, CaptionsInSaveOrder) {
  const Actions& a = ToggleActions();
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[0].control, "Command1");
  EXPECT_EQ(a[0].caption, "All items!");
  EXPECT_EQ(a[1].control, "Command3");
  EXPECT_EQ(a[1].caption, "Max Out Hearts + Magic");
  EXPECT_EQ(a[2].control, "Command2");
  EXPECT_EQ(a[2].caption, "Refill Hearts + Magic");
  for (const Action& action : a) {
    EXPECT_EQ(action.trigger, Trigger::Toggle);
    EXPECT_FALSE(action.afterFields);
  }
}

TEST(Zelda3Toggles, AllItemsLeavesTheBombs) {
  const Bytes before(kStateSize, 0x77);
  const Bytes after = Armed({"Command1"}, before);
  const uint8_t items[] = {4, 2, 1, 0x77, 2, 1, 1, 1, 1, 1, 1, 1, 3,
                           1, 1, 2, 1,    1, 1, 2, 2, 1, 1, 1, 1};
  for (size_t i = 0; i < std::size(items); ++i) EXPECT_EQ(after[0xFF53 + i], items[i]) << i;
  // The sword and shield bytes are the labels' to write; nothing else changes.
  Bytes expected = before;
  std::copy(std::begin(items), std::end(items), expected.begin() + 0xFF53);
  EXPECT_EQ(after, expected);
}

TEST(Zelda3Toggles, HeartsAndMagic) {
  Bytes before(kStateSize, 0x11);
  before[0xFF7F] = 0x60;
  Bytes maxed = before;
  maxed[0xFF7F] = maxed[0xFF80] = 0xA0;
  maxed[0xFF81] = 0x80;
  maxed[0xFF8E] = 1;
  EXPECT_EQ(Armed({"Command3"}, before), maxed);
  Bytes refilled = before;
  refilled[0xFF80] = 0x60;
  refilled[0xFF81] = 0x80;
  EXPECT_EQ(Armed({"Command2"}, before), refilled);
  // Both armed: the refill copies what the maximum wrote.
  EXPECT_EQ(Armed({"Command2", "Command3"}, before), maxed);
}

}  // namespace
}  // namespace sx::zelda_3
