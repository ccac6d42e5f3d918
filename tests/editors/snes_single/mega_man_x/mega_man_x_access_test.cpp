// The Mega Man X tables without a window: lives and tanks, and the bytes of the three fills.
#include "editors/snes_single/mega_man_x/mega_man_x_access.h"

#include <gtest/gtest.h>

namespace sx::mega_man_x {
namespace {

TEST(MegaManXAccess, LivesAndTanks) {
  const FieldTable& table = Fields();
  ASSERT_EQ(table.size(), 5u);
  EXPECT_EQ(table[0].control, "Text1");
  EXPECT_EQ(table[0].label, "Lives");
  EXPECT_EQ(table[0].offset, 0x2B93u);
  EXPECT_EQ(table[0].width, kByte);
  EXPECT_FALSE(table[0].maximum.has_value());
  EXPECT_FALSE(table[0].input.digitsOnly);
  EXPECT_EQ(table[0].input.clamp, Clamp::Never);
  EXPECT_EQ(table[0].input.typingLimit, 1);
  const char* captions[] = {"1st", "2nd", "3rd", "4th"};
  for (int k = 0; k < 4; ++k) {
    const Field& tank = table[k + 1];
    EXPECT_EQ(tank.control, "Check" + std::to_string(k + 1));
    EXPECT_EQ(tank.label, captions[k]);
    EXPECT_EQ(tank.offset, 0x2B96u + k);
    EXPECT_EQ(tank.shown, Shown::Check);
    EXPECT_EQ(tank.flag, &kTankHeld);
  }
}

TEST(MegaManXAccess, ATankIsHeldWhenItsByteIsNotZero) {
  const Field& first = Fields()[1];
  Bytes image(0x2B97, 0);
  EXPECT_EQ(ShowField(image, first), kTankHeld.clearText);
  image[0x2B96] = 0x0E;
  const Loaded held = LoadField(image, first);
  EXPECT_EQ(held.text, kTankHeld.setText);
  // Checked, also as the load left it: a full tank; cleared: no tank.
  EXPECT_EQ(ConvertField(kTankHeld.setText, first, NumberReading::Whole, &held).bytes, Bytes{0x8E});
  EXPECT_EQ(ConvertField(kTankHeld.clearText, first, NumberReading::Whole, &held).bytes,
            Bytes{0x00});
}

TEST(MegaManXAccess, FillsWriteTheirBytesAfterTheFields) {
  struct Case {
    const char* control;
    const char* caption;
    std::vector<std::pair<uint32_t, Bytes>> writes;
  } cases[] = {
      {"Check5",
       "Weapons",
       {{0x2B9B, {0xFF}},
        {0x2B9D, {0xFF}},
        {0x2B9F, {0xFF}},
        {0x2BA1, {0xFF}},
        {0x2BA3, {0xFF}},
        {0x2BA5, {0xFF}},
        {0x2BA7, {0xFF}},
        {0x2BA9, {0xFF}}}},
      {"Check6", "Life Bar", {{0x17E2, {0x20}}, {0x2BAD, {0x20}}}},
      {"Check7", "New Parts", {{0x2BAC, {0xFF}}}},
  };
  const Actions& actions = FillActions();
  ASSERT_EQ(actions.size(), std::size(cases));
  for (size_t i = 0; i < actions.size(); ++i) {
    SCOPED_TRACE(cases[i].control);
    EXPECT_EQ(actions[i].control, cases[i].control);
    EXPECT_EQ(actions[i].caption, cases[i].caption);
    EXPECT_EQ(actions[i].trigger, Trigger::CheckBox);
    EXPECT_TRUE(actions[i].afterFields);
    EXPECT_FALSE(actions[i].checked);
    Patch patch;
    ApplyWrites(actions[i].writes, Bytes(zsnes::kStateSize, 0), &patch);
    std::vector<std::pair<uint32_t, Bytes>> written;
    for (const auto& [offset, bytes] : patch.writes()) {
      for (size_t b = 0; b < bytes.size(); ++b) {
        written.push_back({offset + static_cast<uint32_t>(b), Bytes{bytes[b]}});
      }
    }
    EXPECT_EQ(written, cases[i].writes);
  }
}

}  // namespace
}  // namespace sx::mega_man_x
