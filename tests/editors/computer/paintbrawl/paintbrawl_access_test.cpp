#include "editors/computer/paintbrawl/paintbrawl_access.h"

#include <gtest/gtest.h>

namespace sx::paintbrawl {
namespace {

TEST(PaintBrawlFile, TheGamesPathOnTheCompatibilityLayersDriveUnderTheHomeFolder) {
  EXPECT_EQ(PlayerFile("/home/ann"),
            "/home/ann/.wine/drive_c/Program Files/HeadGames/PaintBrawl/current/Player.dat");
}

TEST(PaintBrawlFields, EightPlayersOfThreeSkillsAndASalary) {
  // Player n: Skill #1..#3 in Text(3n-2)..Text(3n) at salary+4, +8, +12; the salary in
  // Text(24+n) at 0xB9 + 0x50(n-1).
  const uint32_t salaries[] = {0xB9, 0x109, 0x159, 0x1A9, 0x1F9, 0x249, 0x299, 0x2E9};
  const FieldTable& t = Fields();
  ASSERT_EQ(t.size(), 32u);
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(n);
    const std::string player = "Player " + std::to_string(n) + " ";
    for (int s = 1; s <= 3; ++s) {
      const Field& skill = t[size_t(4 * (n - 1) + s - 1)];
      EXPECT_EQ(skill.control, "Text" + std::to_string(3 * (n - 1) + s));
      EXPECT_EQ(skill.label, player + "Skill #" + std::to_string(s));
      EXPECT_EQ(skill.offset, salaries[n - 1] + 4u * uint32_t(s));
      EXPECT_EQ(skill.width, kByte);
      EXPECT_EQ(skill.maximum, 10);
      EXPECT_FALSE(skill.input.digitsOnly);
      EXPECT_EQ(skill.input.clamp, Clamp::Always);
      EXPECT_FALSE(skill.input.rewrite);  // only a number above 10 is replaced
    }
    const Field& salary = t[size_t(4 * (n - 1) + 3)];
    EXPECT_EQ(salary.control, "Text" + std::to_string(24 + n));
    EXPECT_EQ(salary.label, player + "Salary");
    EXPECT_EQ(salary.offset, salaries[n - 1]);
    EXPECT_EQ(salary.width, kByte);
    EXPECT_FALSE(salary.maximum.has_value());
    EXPECT_FALSE(salary.input.digitsOnly);
    EXPECT_EQ(salary.input.clamp, Clamp::Never);
  }
  EXPECT_EQ(ReadEnd(t), 0x2F6u);
  EXPECT_EQ(kFileSize, 0x2F6u);
}

TEST(PaintBrawlMoney, NineMillionNineHundredNinetyNineThousandNineHundredNinetyNineAtOnce) {
  ASSERT_EQ(MoneyActions().size(), 1u);
  const Action& money = MoneyActions()[0];
  EXPECT_EQ(money.control, "Command1");
  EXPECT_EQ(money.caption, "Max Out Money");
  EXPECT_EQ(money.trigger, Trigger::Button);
  EXPECT_EQ(money.message.text, "Cheated!");
  EXPECT_EQ(money.message.title, "Savantix");
  EXPECT_EQ(money.message.icon, Icon::None);
  Bytes image(kFileSize, 0x11);
  Patch patch;
  ApplyWrites(money.writes, image, &patch);
  ASSERT_TRUE(patch.applyTo(&image));
  Bytes expected(kFileSize, 0x11);
  expected[0x51] = 0x7F;
  expected[0x52] = 0x96;
  expected[0x53] = 0x98;
  EXPECT_EQ(image, expected);
  EXPECT_EQ(image[0x51] | image[0x52] << 8 | image[0x53] << 16, 9999999);
}

}  // namespace
}  // namespace sx::paintbrawl
