#include "editors/genesis/shadowrun/shadowrun_access.h"

#include <gtest/gtest.h>

namespace sx::shadowrun {
namespace {

TEST(ShadowrunFields, TwentyOneBytesWithTheirMaxima) {
  struct Row {
    const char* label;
    uint32_t offset;
    int64_t maximum;
  } rows[] = {
      {"Body", 0x25EF, 12},       {"Quickness", 0x25F0, 12},    {"Strength", 0x25F1, 12},
      {"Charisma", 0x25F2, 12},   {"Intelligence", 0x25F3, 12}, {"Willpower", 0x25F4, 12},
      {"Essence", 0x25F6, 12},    {"Magic", 0x25F7, 12},        {"Sorcery", 0x25F8, 12},
      {"Firearms", 0x25F9, 12},   {"Pistols", 0x25FA, 13},      {"SMGs", 0x25FB, 13},
      {"Shotguns", 0x25FC, 13},   {"Combat", 0x25FD, 12},       {"Throwing", 0x25FF, 12},
      {"Computer", 0x2600, 12},   {"Biotech", 0x2601, 12},      {"Electronics", 0x2602, 12},
      {"Reputation", 0x2603, 12}, {"Negotiation", 0x2604, 12},  {"Karma", 0x2605, 255},
  };
  const FieldTable& t = Fields();
  ASSERT_EQ(t.size(), std::size(rows));
  for (size_t i = 0; i < t.size(); ++i) {
    const Field& f = t[i];
    SCOPED_TRACE(f.label);
    EXPECT_EQ(f.control, "Text" + std::to_string(i + 1));
    EXPECT_EQ(f.label, rows[i].label);
    EXPECT_EQ(f.offset, rows[i].offset);
    EXPECT_EQ(f.width, kByte);
    EXPECT_EQ(f.maximum, rows[i].maximum);
    // Any text may be typed; the clamp holds it while Limit is checked.
    EXPECT_FALSE(f.input.digitsOnly);
    EXPECT_EQ(f.input.clamp, Clamp::WhileLimit);
    EXPECT_TRUE(f.input.rewrite);
    EXPECT_EQ(f.input.typingLimit, 0);
    EXPECT_TRUE(f.copies.empty());
  }
  EXPECT_EQ(std::string(kStats[10].caption), "  Pistols");
  EXPECT_EQ(std::string(kStats[12].caption), "  Shotguns");
  // The two bytes between the values belong to no field.
  for (const Field& f : t) {
    EXPECT_NE(f.offset, 0x25F5u);
    EXPECT_NE(f.offset, 0x25FEu);
  }
  EXPECT_EQ(ReadEnd(t), 0x2606u);
}

TEST(ShadowrunFields, TheToggleFillsTheThreeMoneyBytesAndFocusesSave) {
  const Actions& a = ToggleActions();
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].control, "Command3");
  EXPECT_EQ(a[0].caption, "A Lot of Nuyen!");
  EXPECT_EQ(a[0].trigger, Trigger::Toggle);
  EXPECT_FALSE(a[0].afterFields);
  EXPECT_EQ(a[0].focusTo, "Command1");
  Bytes image(kStateSize, 0x11);
  Patch patch;
  ApplyWrites(a[0].writes, image, &patch);
  ASSERT_TRUE(patch.applyTo(&image));
  Bytes want(kStateSize, 0x11);
  want[0x12077] = want[0x12078] = want[0x12079] = 0xFF;
  EXPECT_EQ(image, want);
  EXPECT_EQ(kStateSize, 0x1207Au);
}

}  // namespace
}  // namespace sx::shadowrun
