#include "editors/snes_single/terranigma/terranigma_access.h"

#include <gtest/gtest.h>

namespace sx::terranigma {
namespace {

TEST(TerranigmaFields, LevelHpAndMaxHp) {
  struct Row {
    const char* control;
    const char* label;
    uint32_t offset;
    Width width;
    int64_t maximum;
  } rows[] = {
      {"Text1", "Arc Level", 0x1269, kByte, 99},
      {"Text2", "Arc HP", 0x1270, kWordSigned, 999},
      {"Text3", "Arc Max HP", 0x126A, kWordSigned, 999},
  };
  const FieldTable& t = Fields();
  ASSERT_EQ(t.size(), 3u);
  for (size_t i = 0; i < t.size(); ++i) {
    EXPECT_EQ(t[i].control, rows[i].control);
    EXPECT_EQ(t[i].label, rows[i].label);
    EXPECT_EQ(t[i].offset, rows[i].offset);
    EXPECT_EQ(t[i].width, rows[i].width);
    EXPECT_EQ(t[i].maximum, rows[i].maximum);
    EXPECT_TRUE(t[i].input.digitsOnly);
    EXPECT_EQ(t[i].input.clamp, Clamp::WhileLimit);
  }
  EXPECT_EQ(ReadEnd(t), 0x1272u);
}

}  // namespace
}  // namespace sx::terranigma
