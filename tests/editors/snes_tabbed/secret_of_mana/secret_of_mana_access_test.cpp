#include "editors/snes_tabbed/secret_of_mana/secret_of_mana_access.h"

#include <gtest/gtest.h>

#include "tests/support/files.h"

namespace sx::secret_of_mana {
namespace {

TEST(SecretOfManaFields, MoneyThenElevenFieldsOfEachRecord) {
  const FieldTable& t = Fields();
  ASSERT_EQ(t.size(), 34u);
  EXPECT_EQ(t[0].control, "Text1");
  EXPECT_EQ(t[0].label, "Money");
  EXPECT_EQ(t[0].offset, 0xD87Du);
  EXPECT_EQ(t[0].width, kLongSigned);
  EXPECT_EQ(t[0].maximum, std::nullopt);  // never clamped
  const uint32_t bases[] = {0xED94, 0xEF94, 0xF194};
  const struct {
    const char* name;
    uint32_t offset;
    Width width;
    int64_t maximum;
  } fields[] = {
      {"Level", 0x00, kByte, 99},
      {"HP", 0x01, kWordSigned, 999},
      {"MP", 0x05, kByte, 99},
      {"Strength", 0x07, kByte, 99},
      {"Agility", 0x08, kByte, 99},
      {"Constitution", 0x09, kByte, 99},
      {"Intelligence", 0x0A, kByte, 99},
      {"Wisdom", 0x0B, kByte, 99},
      {"Attack", 0x17, kWordSigned, 999},
      {"Defense", 0x24, kWordSigned, 999},
      {"Magic Defense", 0x27, kWordSigned, 999},
  };
  for (size_t k = 0; k < 3; ++k) {
    for (size_t i = 0; i < 11; ++i) {
      const Field& f = t[1 + 11 * k + i];
      SCOPED_TRACE(f.label);
      EXPECT_EQ(f.control, "Text" + std::to_string(2 + 11 * k + i));
      EXPECT_EQ(f.label, Characters()[k] + " " + fields[i].name);
      EXPECT_EQ(f.offset, bases[k] + fields[i].offset);
      EXPECT_EQ(f.width, fields[i].width);
      EXPECT_EQ(f.maximum, fields[i].maximum);
      EXPECT_EQ(f.page, static_cast<int>(k) + 1);
    }
  }
  EXPECT_EQ(t[12].label, "Girl Level");
  EXPECT_EQ(t[33].label, "Sprite Magic Defense");
}

TEST(SecretOfManaToggles, TheHerosRunIsFourBytesTheOthersEight) {
  const Actions& actions = ToggleActions();
  ASSERT_EQ(actions.size(), 3u);
  const struct {
    const char* control;
    const char* caption;
    uint32_t from;
    size_t count;
  } cases[] = {
      {"Command3", "Hero - Level 8 Magic and Weapons", 0xEDD3, 4},
      {"Command4", "Girl - Level 8 Magic and Weapons", 0xEFD3, 8},
      {"Command5", "Sprite - Level 8 Magic and Weapons", 0xF1D3, 8},
  };
  for (size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(cases[k].control);
    EXPECT_EQ(actions[k].control, cases[k].control);
    EXPECT_EQ(actions[k].caption, cases[k].caption);
    EXPECT_FALSE(actions[k].afterFields);
    EXPECT_EQ(test::PatternWithWrites(0xF200, actions[k].writes),
              test::PatternWith(0xF200, {{cases[k].from, Bytes(cases[k].count, 0x88)}}));
  }
}

}  // namespace
}  // namespace sx::secret_of_mana
