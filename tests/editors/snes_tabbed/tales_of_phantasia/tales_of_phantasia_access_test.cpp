#include "editors/snes_tabbed/tales_of_phantasia/tales_of_phantasia_access.h"

#include <gtest/gtest.h>

namespace sx::tales_of_phantasia {
namespace {

TEST(TalesOfPhantasiaFields, GaldThenLevelHpMaxHpMpMaxMpOfEachCharacter) {
  const struct {
    const char* label;
    uint32_t offset;
    Width width;
    std::optional<int64_t> maximum;
    int page;
  } rows[] = {
      {"Gald", 0x20C6, kLongSigned, std::nullopt, 0},
      {"Hero Level", 0x76EB, kByte, 99, 1},
      {"Hero HP", 0x76E3, kWordSigned, 9999, 1},
      {"Hero Max HP", 0x76DF, kWordSigned, 9999, 1},
      {"Hero MP", 0x76E9, kWordSigned, 999, 1},
      {"Hero Max MP", 0x76E5, kWordSigned, 999, 1},
      {"Mint Level", 0x77EB, kByte, 99, 2},
      {"Mint HP", 0x77E3, kWordSigned, 9999, 2},
      {"Mint Max HP", 0x77DF, kWordSigned, 9999, 2},
      {"Mint MP", 0x77E9, kWordSigned, 999, 2},
      {"Mint Max MP", 0x77E5, kWordSigned, 999, 2},
      {"Klarth Level", 0x78EB, kByte, 99, 3},
      {"Klarth HP", 0x78E3, kWordSigned, 9999, 3},
      {"Klarth Max HP", 0x78DF, kWordSigned, 9999, 3},
      {"Klarth MP", 0x78E9, kWordSigned, 999, 3},
      {"Klarth Max MP", 0x78E5, kWordSigned, 999, 3},
  };
  const FieldTable& t = Fields();
  ASSERT_EQ(t.size(), std::size(rows));
  for (size_t i = 0; i < t.size(); ++i) {
    SCOPED_TRACE(rows[i].label);
    EXPECT_EQ(t[i].control, "Text" + std::to_string(i + 1));
    EXPECT_EQ(t[i].label, rows[i].label);
    EXPECT_EQ(t[i].offset, rows[i].offset);
    EXPECT_EQ(t[i].width, rows[i].width);
    EXPECT_EQ(t[i].maximum, rows[i].maximum);
    EXPECT_EQ(t[i].page, rows[i].page);
  }
}

}  // namespace
}  // namespace sx::tales_of_phantasia
