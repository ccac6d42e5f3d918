#include "editors/snes_tabbed/secret_of_evermore/secret_of_evermore_access.h"

#include <gtest/gtest.h>

#include "tests/support/files.h"

namespace sx::secret_of_evermore {
namespace {

TEST(SecretOfEvermoreFields, MoneyThreeBytesApartThenTheHumanAndTheDog) {
  const struct {
    const char* control;
    const char* label;
    uint32_t offset;
    Width width;
    int64_t maximum;
    int page;
  } rows[] = {
      {"Text1", "Talons", 0x16D9, kWordSigned, 9999, 0},
      {"Text2", "Jewel", 0x16DC, kWordSigned, 9999, 0},
      {"Text3", "Gold Money", 0x16DF, kWordSigned, 9999, 0},
      {"Text4", "Credits", 0x16E2, kWordSigned, 9999, 0},
      {"Text5", "Human Max HP", 0x1648, kWordSigned, 999, 1},
      {"Text6", "Human Level", 0x1663, kByte, 99, 1},
      {"Text7", "Dog Max HP", 0x1692, kWordSigned, 999, 2},
      {"Text8", "Dog Level", 0x16AD, kByte, 99, 2},
  };
  const FieldTable& t = Fields();
  ASSERT_EQ(t.size(), std::size(rows));
  for (size_t i = 0; i < t.size(); ++i) {
    SCOPED_TRACE(rows[i].control);
    EXPECT_EQ(t[i].control, rows[i].control);
    EXPECT_EQ(t[i].label, rows[i].label);
    EXPECT_EQ(t[i].offset, rows[i].offset);
    EXPECT_EQ(t[i].width, rows[i].width);
    EXPECT_EQ(t[i].maximum, rows[i].maximum);
    EXPECT_EQ(t[i].page, rows[i].page);
  }
}

TEST(SecretOfEvermoreToggle, NinetyNineOfEachOfTheThirtySpellItems) {
  const Actions& actions = ToggleActions();
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0].control, "Command3");
  EXPECT_EQ(actions[0].caption, "99 of All Spell Items");
  EXPECT_TRUE(actions[0].afterFields);
  EXPECT_EQ(test::PatternWithWrites(0x3000, actions[0].writes),
            test::PatternWith(0x3000, {{0x2F12, Bytes(30, 99)}}));
}

}  // namespace
}  // namespace sx::secret_of_evermore
