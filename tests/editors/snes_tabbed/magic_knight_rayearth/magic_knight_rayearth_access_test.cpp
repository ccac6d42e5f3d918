#include "editors/snes_tabbed/magic_knight_rayearth/magic_knight_rayearth_access.h"

#include <gtest/gtest.h>

namespace sx::magic_knight_rayearth {
namespace {

TEST(MagicKnightRayearthFields, MoneyThenSixPagesOverSevenSlots) {
  const FieldTable& t = Fields();
  ASSERT_EQ(t.size(), 79u);
  EXPECT_EQ(t[0].label, "Money");
  EXPECT_EQ(t[0].offset, 0x199Du);
  EXPECT_EQ(t[0].width, kWordUnsigned);
  struct Row {
    const char* label;
    uint32_t offset;
    Width width;
  } rows[] = {
      {"Level", 0x08, kByte},          {"Level Up Exp", 0x09, kWordUnsigned},
      {"HP", 0x00, kWordUnsigned},     {"HP", 0x02, kWordUnsigned},
      {"MP", 0x04, kWordUnsigned},     {"MP", 0x06, kWordUnsigned},
      {"Attack", 0x0B, kWordUnsigned}, {"Defense", 0x0D, kWordUnsigned},
      {"Power", 0x0F, kByte},          {"Stamina", 0x10, kByte},
      {"Agility", 0x11, kByte},        {"Wisdom", 0x12, kByte},
      {"Will", 0x13, kByte},
  };
  const struct {
    const char* name;
    uint32_t base;
  } pages[] = {{"Hikaru", 0x19E6}, {"Umi", 0x1A2B},     {"Fuu", 0x1A70},
               {"Acosta", 0x1AFA}, {"Caldina", 0x1B84}, {"Lafarga", 0x1B3F}};
  for (int p = 0; p < 6; ++p) {
    for (int k = 0; k < 13; ++k) {
      const Field& f = t[static_cast<size_t>(1 + 13 * p + k)];
      EXPECT_EQ(f.control, "Text" + std::to_string(2 + 13 * p + k));
      EXPECT_EQ(f.label, std::string(pages[p].name) + " " + rows[k].label);
      EXPECT_EQ(f.offset, pages[p].base + rows[k].offset) << f.control;
      EXPECT_EQ(f.width, rows[k].width) << f.control;
      EXPECT_EQ(f.page, p + 1) << f.control;
    }
  }
  EXPECT_EQ(t[1].offset, 0x19EEu);   // Hikaru's Level
  EXPECT_EQ(t[13].offset, 0x19F9u);  // Hikaru's Will
  EXPECT_EQ(t[66].offset, 0x1B47u);  // Lafarga's Level
  for (const Field& f : t) {
    // No maximum, no key filter, no clamp; slot 3 (0x1AB5) and the rest of each record
    // are never touched.
    EXPECT_EQ(f.maximum, std::nullopt) << f.control;
    EXPECT_FALSE(f.input.digitsOnly) << f.control;
    EXPECT_EQ(f.input.clamp, Clamp::Never) << f.control;
    EXPECT_FALSE(f.offset >= 0x1AB5 && f.offset < 0x1AB5 + 0x45) << f.control;
    if (f.control != "Text1") {
      EXPECT_LT((f.offset - 0x19E6) % 0x45, 0x14u) << f.control;
    }
  }
}

}  // namespace
}  // namespace sx::magic_knight_rayearth
