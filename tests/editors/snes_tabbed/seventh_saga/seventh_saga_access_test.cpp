#include "editors/snes_tabbed/seventh_saga/seventh_saga_access.h"

#include <gtest/gtest.h>

namespace sx::seventh_saga {
namespace {

TEST(SeventhSagaFields, MoneyThenTenBoxesForEachCharacter) {
  const FieldTable& t = Fields();
  ASSERT_EQ(t.size(), 21u);
  EXPECT_EQ(t[0].control, "Text1");
  EXPECT_EQ(t[0].label, "Money");
  EXPECT_EQ(t[0].offset, 0x29EBu);
  EXPECT_EQ(t[0].width, kLongSigned);
  EXPECT_EQ(t[0].maximum, std::nullopt);
  EXPECT_EQ(t[0].page, 0);
  struct Row {
    const char* label;
    uint32_t offset;
    Width width;
    std::optional<int64_t> maximum;
  } rows[] = {
      {"Level", 0x00, kByte, {}},         {"EXP", 0x13, kWordUnsigned, 65535},
      {"HP", 0x02, kWordUnsigned, {}},    {"Max HP", 0x04, kWordUnsigned, {}},
      {"MP", 0x06, kWordUnsigned, {}},    {"Max MP", 0x08, kWordUnsigned, {}},
      {"Power", 0x0A, kWordUnsigned, {}}, {"Guard", 0x1A, kWordUnsigned, {}},
      {"Magic", 0x0C, kByte, {}},         {"Speed", 0x0D, kByte, {}},
  };
  const struct {
    const char* name;
    uint32_t base;
  } characters[] = {{"Hero", 0x29D5}, {"Partner", 0x2A35}};
  for (int c = 0; c < 2; ++c) {
    for (int k = 0; k < 10; ++k) {
      const Field& f = t[static_cast<size_t>(1 + 10 * c + k)];
      EXPECT_EQ(f.control, "Text" + std::to_string(2 + 10 * c + k));
      EXPECT_EQ(f.label, std::string(characters[c].name) + " " + rows[k].label);
      EXPECT_EQ(f.offset, characters[c].base + rows[k].offset) << f.label;
      EXPECT_EQ(f.width, rows[k].width) << f.label;
      EXPECT_EQ(f.maximum, rows[k].maximum) << f.label;
      EXPECT_EQ(f.page, c + 1) << f.label;
    }
  }
  // The money lies in the hero's record between his EXP and his Guard.
  EXPECT_EQ(t[0].offset, 0x29D5u + 0x16);
}

}  // namespace
}  // namespace sx::seventh_saga
