#include "editors/snes_tabbed/earthbound/earthbound_access.h"

#include <gtest/gtest.h>

namespace sx::earthbound {
namespace {

TEST(EarthBoundFields, FourteenControlArraysOverFourRecords) {
  const FieldTable& t = Fields();
  ASSERT_EQ(t.size(), 56u);
  struct Row {
    const char* control;
    const char* label;
    uint32_t offset;
    Width width;
  } rows[] = {
      {"Text1", "Level", 0x00, kByte},    {"Text2", "Experience", 0x01, kLongSigned},
      {"Text3", "HP", 0x42, kWordSigned}, {"Text4", "HP", 0x05, kWordSigned},
      {"Text5", "PP", 0x48, kWordSigned}, {"Text6", "PP", 0x07, kWordSigned},
      {"Text7", "Offense", 0x17, kByte},  {"Text8", "Defense", 0x18, kByte},
      {"Text9", "Speed", 0x19, kByte},    {"Text10", "Guts", 0x1A, kByte},
      {"Text11", "Luck", 0x1B, kByte},    {"Text12", "Vitality", 0x1C, kByte},
      {"Text13", "IQ", 0x1D, kByte},
  };
  const uint32_t bases[] = {0xA5E6, 0xA645, 0xA6A4, 0xA703};
  for (int c = 0; c < 4; ++c) {
    const std::string k = "_" + std::to_string(c);
    const std::string name = "Character " + std::to_string(c + 1) + " ";
    for (int r = 0; r < 13; ++r) {
      const Field& f = t[static_cast<size_t>(14 * c + r)];
      EXPECT_EQ(f.control, rows[r].control + k);
      EXPECT_EQ(f.label, name + rows[r].label);
      EXPECT_EQ(f.offset, bases[c] + rows[r].offset) << f.control;
      EXPECT_EQ(f.width, rows[r].width) << f.control;
      EXPECT_EQ(f.shown, Shown::Box) << f.control;
      EXPECT_EQ(f.page, c) << f.control;
    }
    const Field& sprite = t[static_cast<size_t>(14 * c + 13)];
    EXPECT_EQ(sprite.control, "Combo1" + k);
    EXPECT_EQ(sprite.label, name + "Sprite");
    EXPECT_EQ(sprite.offset, bases[c] - 0x14C);
    EXPECT_EQ(sprite.width, kByte);
    EXPECT_EQ(sprite.shown, Shown::List);
    EXPECT_EQ(sprite.names, nullptr);
  }
  EXPECT_EQ(t[13].offset, 0xA49Au);
  for (const Field& f : t) {
    EXPECT_EQ(f.maximum, std::nullopt) << f.control;
    EXPECT_FALSE(f.input.digitsOnly) << f.control;
    EXPECT_EQ(f.input.clamp, Clamp::Never) << f.control;
  }
}

TEST(EarthBoundMoney, TheToggleWritesBothSumsAfterTheFields) {
  ASSERT_EQ(ToggleActions().size(), 1u);
  const Action& a = ToggleActions()[0];
  EXPECT_EQ(a.control, "Command3");
  EXPECT_EQ(a.caption, "Max out Money!");
  EXPECT_EQ(a.trigger, Trigger::Toggle);
  EXPECT_TRUE(a.afterFields);
  Patch patch;
  ApplyWrites(a.writes, {}, &patch);
  Bytes image(0xA450, 0xEE);
  patch.applyTo(&image);
  EXPECT_EQ(Bytes(image.begin() + 0xA443, image.begin() + 0xA44D),
            (Bytes{0xEE, 0x9F, 0x86, 0x01, 0x00, 0x7F, 0x96, 0x98, 0x00, 0xEE}));
}

}  // namespace
}  // namespace sx::earthbound
