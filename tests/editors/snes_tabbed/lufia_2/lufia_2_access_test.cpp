#include "editors/snes_tabbed/lufia_2/lufia_2_access.h"

#include <gtest/gtest.h>

#include "tests/support/files.h"

namespace sx::lufia_2 {
namespace {

TEST(Lufia2Fields, SevenRecordsOfFiveFieldsInTabOrder) {
  const FieldTable& t = Fields();
  ASSERT_EQ(t.size(), 35u);
  const uint32_t bases[] = {0x17CE, 0x188C, 0x194A, 0x1A08, 0x1AC6, 0x1B84, 0x1C42};
  const struct {
    const char* name;
    uint32_t offset;
    Width width;
    int64_t maximum;
  } fields[] = {{"Level", 0x00, kByte, 99},
                {"HP", 0x03, kWordSigned, 999},
                {"MP", 0x05, kWordSigned, 99},
                {"Max HP", 0x17, kWordSigned, 999},
                {"Max MP", 0x19, kWordSigned, 99}};
  for (size_t k = 0; k < 7; ++k) {
    for (size_t i = 0; i < 5; ++i) {
      const Field& f = t[5 * k + i];
      SCOPED_TRACE(f.label);
      EXPECT_EQ(f.control, "Text" + std::to_string(5 * k + i + 3));
      EXPECT_EQ(f.label, Characters()[k] + " " + fields[i].name);
      EXPECT_EQ(f.offset, bases[k] + fields[i].offset);
      EXPECT_EQ(f.width, fields[i].width);
      EXPECT_EQ(f.maximum, fields[i].maximum);
      EXPECT_EQ(f.page, static_cast<int>(k) + 1);
    }
  }
  EXPECT_EQ(t[0].label, "Maxim Level");
  EXPECT_EQ(t[34].label, "Lexis Max MP");
  EXPECT_EQ(WriteEnd(t), 0x1C5Du);  // the high byte of Lexis's Max MP is the last
}

TEST(Lufia2Toggles, EachMaxesOutItsOwnThreeBytes) {
  const Actions& actions = ToggleActions();
  ASSERT_EQ(actions.size(), 2u);
  EXPECT_EQ(actions[0].control, "Command3");
  EXPECT_EQ(actions[1].control, "Command4");
  for (const Action& a : actions) {
    EXPECT_EQ(a.caption, "Max out!");
    EXPECT_FALSE(a.afterFields);
  }
  // 9,999,999 low byte first: Money, then Coins.
  EXPECT_EQ(test::PatternWithWrites(0x1800, actions[0].writes),
            test::PatternWith(0x1800, {{0x169D, {0x7F, 0x96, 0x98}}}));
  EXPECT_EQ(test::PatternWithWrites(0x1800, actions[1].writes),
            test::PatternWith(0x1800, {{0x1768, {0x7F, 0x96, 0x98}}}));
}

}  // namespace
}  // namespace sx::lufia_2
