#include "editors/snes_single/tokimeki_memorial/tokimeki_memorial_access.h"

#include <gtest/gtest.h>

namespace sx::tokimeki_memorial {
namespace {

TEST(TokimekiFields, NineSignedWordsInARow) {
  const char* labels[] = {"Stamina",        "Humanities", "Science",      "Art",   "Athletics",
                          "Gen. Knowledge", "Appearance", "Perseverance", "Stress"};
  const FieldTable& t = Fields();
  ASSERT_EQ(t.size(), 9u);
  for (size_t i = 0; i < t.size(); ++i) {
    const Field& f = t[i];
    EXPECT_EQ(f.control, "Text" + std::to_string(i + 1));
    EXPECT_EQ(f.label, labels[i]);
    EXPECT_EQ(f.offset, 0x1713u + 2 * i);
    EXPECT_EQ(f.width, kWordSigned);
    EXPECT_FALSE(f.maximum.has_value());
    EXPECT_FALSE(f.input.digitsOnly);
    EXPECT_EQ(f.input.clamp, Clamp::Never);
    EXPECT_EQ(f.input.typingLimit, 0);
  }
  EXPECT_EQ(ReadEnd(t), 0x1725u);
}

TEST(TokimekiFields, WordsShowTheirSignAndGoBackAsTheSameBytes) {
  Bytes image(kStateSize, 0);
  const std::pair<Bytes, std::string> cases[] = {
      {{0xFF, 0xFF}, "-1"}, {{0x40, 0x9C}, "-25536"}, {{0xFF, 0x7F}, "32767"}, {{0x05, 0x00}, "5"}};
  const Field& stamina = Fields()[0];
  for (const auto& [bytes, shown] : cases) {
    std::copy(bytes.begin(), bytes.end(), image.begin() + stamina.offset);
    EXPECT_EQ(ShowField(image, stamina), shown);
    EXPECT_EQ(*ConvertField(shown, stamina, NumberReading::Whole).bytes, bytes) << shown;
  }
  EXPECT_EQ(*ConvertField("-5", Fields()[8], NumberReading::Whole).bytes, (Bytes{0xFB, 0xFF}));
}

}  // namespace
}  // namespace sx::tokimeki_memorial
