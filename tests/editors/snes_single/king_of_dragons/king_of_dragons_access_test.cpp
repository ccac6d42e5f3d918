// The King of Dragons tables without a window: both players' bytes, what each box shows, its
// maximum, and what a save refuses.
#include "editors/snes_single/king_of_dragons/king_of_dragons_access.h"

#include <gtest/gtest.h>

namespace sx::king_of_dragons {
namespace {

TEST(KingOfDragonsAccess, BothPlayersFieldsPlayerTwoAHundredHexBehind) {
  struct Row {
    const char* control;
    const char* label;
    uint32_t offset;
    int64_t maximum;
    int64_t shownOffset;
  } rows[] = {
      {"Text1", "Player 1 Lives", 0x17FF, 9, 0},  {"Text2", "Player 1 Level", 0x17B7, 99, 1},
      {"Text3", "Player 1 Weapon", 0x1801, 8, 1}, {"Text4", "Player 1 Shield", 0x1803, 8, 1},
      {"Text5", "Player 2 Lives", 0x18FF, 9, 0},  {"Text6", "Player 2 Level", 0x18B7, 99, 1},
      {"Text7", "Player 2 Weapon", 0x1901, 8, 1}, {"Text8", "Player 2 Shield", 0x1903, 8, 1},
  };
  const FieldTable& table = Fields();
  ASSERT_EQ(table.size(), std::size(rows));
  for (size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(rows[i].control);
    EXPECT_EQ(table[i].control, rows[i].control);
    EXPECT_EQ(table[i].label, rows[i].label);
    EXPECT_EQ(table[i].offset, rows[i].offset);
    EXPECT_EQ(table[i].width, kByte);
    EXPECT_EQ(table[i].maximum, rows[i].maximum);
    EXPECT_EQ(table[i].shownOffset, rows[i].shownOffset);
    EXPECT_FALSE(table[i].input.digitsOnly);
    EXPECT_EQ(table[i].input.clamp, Clamp::Always);
    EXPECT_TRUE(table[i].input.rewrite);
  }
}

TEST(KingOfDragonsAccess, ShownOneHigherThanStoredButLives) {
  Bytes image(zsnes::kStateSize, 0);
  image[0x17FF] = 3;
  image[0x17B7] = 0;
  image[0x1801] = 7;
  image[0x1803] = 255;
  const std::vector<std::string> shown = ShowFields(image, Fields());
  EXPECT_EQ(shown[0], "3");
  EXPECT_EQ(shown[1], "1");
  EXPECT_EQ(shown[2], "8");
  EXPECT_EQ(shown[3], "256");  // before the clamp
}

TEST(KingOfDragonsAccess, WhatASaveWritesAndRefuses) {
  const Field& lives = Fields()[0];
  const Field& level = Fields()[1];
  const auto R = NumberReading::RoundHalfEven;
  EXPECT_EQ(ConvertField("5", level, R).bytes, Bytes{4});
  EXPECT_EQ(ConvertField("1", level, R).bytes, Bytes{0});
  EXPECT_EQ(ConvertField("2.5", level, R).bytes, Bytes{1});  // 2.5 is 2
  EXPECT_EQ(ConvertField("0", lives, R).bytes, Bytes{0});
  const std::pair<const Field*, std::string> refused[] = {
      {&level, "0"}, {&level, "-3"}, {&level, ""}, {&lives, "-1"}, {&lives, ""}, {&lives, "x"},
  };
  for (const auto& [field, text] : refused) {
    EXPECT_FALSE(ConvertField(text, *field, R).ok) << field->label << " " << text;
  }
  EXPECT_EQ(ConvertField("0", level, R).message, "Player 1 Level must be a number from 1 to 256.");
}

}  // namespace
}  // namespace sx::king_of_dragons
