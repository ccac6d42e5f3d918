#include "editors/snes_tabbed/breath_of_fire_2/breath_of_fire_2_access.h"

#include <gtest/gtest.h>

namespace sx::breath_of_fire_2 {
namespace {

TEST(BreathOfFire2Fields, FiftyTwoBoxesFourRecordsApart) {
  const FieldTable& t = Fields();
  ASSERT_EQ(t.size(), 52u);
  struct Row {
    const char* label;
    uint32_t offset;
    Width width;
    int64_t maximum;
  } rows[] = {
      {"Level", 0x00, kByte, 99},
      {"HP", 0x01, kWordUnsigned, 999},
      {"Max HP", 0x03, kWordUnsigned, 999},
      {"AP", 0x05, kWordUnsigned, 999},
      {"Max AP", 0x07, kWordUnsigned, 999},
      {"Strength", 0x0A, kByte, 255},
      {"Stanima", 0x0B, kByte, 255},
      {"Agility", 0x0C, kByte, 255},
      {"Offense", 0x1B, kWordUnsigned, 999},
      {"Defense", 0x1D, kWordUnsigned, 999},
      {"Vigor", 0x1F, kWordUnsigned, 999},
      {"Wisdom", 0x21, kByte, 255},
      {"Luck", 0x22, kByte, 255},
  };
  const uint32_t bases[] = {0x5DFA, 0x5E3A, 0x5E7A, 0x5EBA};
  for (int c = 0; c < 4; ++c) {
    for (int k = 0; k < 13; ++k) {
      const Field& f = t[static_cast<size_t>(13 * c + k)];
      const Row& r = rows[k];
      EXPECT_EQ(f.control, "Text" + std::to_string(13 * c + k + 1));
      EXPECT_EQ(f.label, "Character " + std::to_string(c + 1) + " " + r.label);
      EXPECT_EQ(f.offset, bases[c] + r.offset) << f.label;
      EXPECT_EQ(f.width, r.width) << f.label;
      EXPECT_EQ(f.maximum, r.maximum) << f.label;
      EXPECT_EQ(f.page, c) << f.label;
      EXPECT_TRUE(f.input.digitsOnly) << f.label;
      EXPECT_EQ(f.input.clamp, Clamp::WhileLimit) << f.label;
    }
  }
  EXPECT_EQ(t[29].label, "Character 3 AP");
}

}  // namespace
}  // namespace sx::breath_of_fire_2
