#include "editors/snes_single/illusion_of_gaia/illusion_of_gaia_access.h"

#include <gtest/gtest.h>

#include <set>

namespace sx::illusion_of_gaia {
namespace {

TEST(IllusionOfGaiaItems, CodesShowTheirNames) {
  const std::pair<uint32_t, const char*> cases[] = {
      {0, "Nothing"},         {1, "Red Jewel"},      {15, "Elevator Key"},
      {22, "Lance's Letter"}, {35, "Hieroglyph(6)"}, {38, "Father's Journal"},
      {40, "Red Apple"},      {41, "????"},          {255, "????"},
  };
  for (const auto& [code, name] : cases) EXPECT_EQ(ItemNames().show(code), name) << code;
}

TEST(IllusionOfGaiaItems, FortyOneDistinctNamesOfferedInSortedLists) {
  const std::vector<std::string> listed = ItemNames().list();
  ASSERT_EQ(listed.size(), 41u);
  EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()).size(), 41u);
  EXPECT_EQ(listed.front(), "Nothing");  // in code order; the list box sorts them
  EXPECT_EQ(listed.back(), "Red Apple");
  EXPECT_TRUE(ItemNames().sorted);
}

TEST(IllusionOfGaiaItems, TextsWriteTheCodeTheyNameExactlyAndZeroOtherwise) {
  const Field& slot = Fields()[0];
  const std::pair<std::string, uint8_t> cases[] = {
      {"Nothing", 0},    {"Red Jewel", 1}, {"Red Apple", 40}, {"Hieroglyph(3)", 32},
      {"????", 0},       {"red apple", 0}, {"Red Apple ", 0}, {"Red  Apple", 0},
      {"Load File!", 0}, {"", 0},          {"Combo1", 0},     {"12", 0},
  };
  for (const auto& [text, code] : cases) {
    const Conversion c = ConvertField(text, slot, NumberReading::Whole);
    ASSERT_TRUE(c.ok) << text;
    EXPECT_EQ(*c.bytes, Bytes{code}) << text;
  }
}

TEST(IllusionOfGaiaFields, SixteenSlotsInARow) {
  const FieldTable& t = Fields();
  ASSERT_EQ(t.size(), 16u);
  for (int k = 1; k <= 16; ++k) {
    const Field& f = t[k - 1];
    EXPECT_EQ(f.control, "Combo" + std::to_string(k));
    EXPECT_EQ(f.label, "Item #" + std::to_string(k));
    EXPECT_EQ(f.offset, 0x16C6u + k);
    EXPECT_EQ(f.width, kByte);
    EXPECT_EQ(f.shown, Shown::List);
  }
  EXPECT_EQ(ReadEnd(t), 0x16D7u);
  EXPECT_EQ(kStateSize, 0x16D7u);
}

}  // namespace
}  // namespace sx::illusion_of_gaia
