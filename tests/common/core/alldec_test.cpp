#include "common/core/alldec.h"

#include <gtest/gtest.h>

#include "tests/support/files.h"

namespace sx {
namespace {

TEST(ConvertHex, Cases) {
  struct Case {
    const char* text;
    uint32_t value;
  } cases[] = {
      {"&HFF", 255},
      {"&hff", 255},
      {"ff", 255},
      {"", 0},
      {"&H", 0},
      {"FFFFFFFF", 4294967295u},
      {"123456789", 591751049},
      {"G1", 0},
      {"12C", 300},
      {"&H0102", 258},
      {" 1", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ConvertHex(c.text), c.value) << c.text;
}

TEST(UnsignedValue, Cases) {
  EXPECT_EQ(UnsignedValue(-1), 65535);
  EXPECT_EQ(UnsignedValue(-32768), 32768);
  EXPECT_EQ(UnsignedValue(300), 300);
  EXPECT_EQ(UnsignedValue(32767), 32767);
}

TEST(CheckSum, Cases) {
  EXPECT_EQ(CheckSum("1933"), 1933);
  EXPECT_EQ(CheckSum("200"), 200);
  EXPECT_EQ(CheckSum("65535"), 65535);
  EXPECT_EQ(CheckSum("65536"), 0);
  EXPECT_EQ(CheckSum("70000"), 70000 - 65536);
  EXPECT_EQ(CheckSum(""), std::nullopt);
  EXPECT_EQ(CheckSum("12a"), std::nullopt);
  EXPECT_EQ(CheckSum("-1"), std::nullopt);
}

TEST(CapValue, Cases) {
  EXPECT_EQ(CapValue(150, 99), "99");
  EXPECT_EQ(CapValue(99, 99), "99");
  EXPECT_EQ(CapValue(-5, 99), "-5");
}

TEST(LimitText, Cases) {
  struct Case {
    const char* text;
    int64_t maximum;
    std::optional<std::string> result;
  } cases[] = {
      {"150", 99, "99"},
      {"007", 99, "7"},
      {"42", 99, "42"},
      {"", 99, std::nullopt},
      {"abc", 99, std::nullopt},  // pasted letters stay; the save refuses them
      {"1.5", 99, std::nullopt},
      {"-5", 99, "-5"},
      {"99999999999999999999999", 255, "255"},  // digits beyond any number: above every maximum
      {"-99999999999999999999999", 255, std::nullopt},
      {"2147483648", 999, "999"},
      {"3000000000", 9999999999, "3000000000"},  // held to the field's own maximum only
      {"-2147483649", 999, "-2147483649"},
      {"0", 999, "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(LimitText(c.text, c.maximum), c.result) << c.text;
}

TEST(DigitsOnly, Cases) {
  EXPECT_EQ(DigitsOnly('7'), '7');
  EXPECT_EQ(DigitsOnly('0'), '0');
  EXPECT_EQ(DigitsOnly(8), 8);
  for (int key : {int('a'), int('-'), int('.'), 13, 3, 22, 24, int(' ')})
    EXPECT_EQ(DigitsOnly(key), 0) << key;
}

TEST(PutWord, WritesLowByteFirstAtOneBasedPosition) {
  test::TempFiles box;
  const std::string path = box.makeFile("word.bin", 8);
  ASSERT_TRUE(PutWord(1, 258, path));
  Bytes b = box.readFile(path);
  EXPECT_EQ(b[0], 0x02);
  EXPECT_EQ(b[1], 0x01);
  EXPECT_EQ(b[2], test::PatternByte(2));
  ASSERT_TRUE(PutWord(3, 65535, path));
  ASSERT_TRUE(PutWord(5, -1, path));
  b = box.readFile(path);
  EXPECT_EQ(b[2], 0xFF);
  EXPECT_EQ(b[3], 0xFF);
  EXPECT_EQ(b[4], 0xFF);
  EXPECT_EQ(b.size(), 8u);
}

TEST(PutWord, RefusesWhatWouldDamageTheFile) {
  test::TempFiles box;
  const std::string path = box.makeFile("word.bin", 4);
  const Bytes before = box.readFile(path);
  EXPECT_FALSE(PutWord(1, 65536, path));  // does not fit 16 bits
  EXPECT_FALSE(PutWord(1, -32769, path));
  EXPECT_FALSE(PutWord(4, 1, path));  // second byte past the end
  EXPECT_EQ(box.readFile(path), before);
  EXPECT_FALSE(PutWord(1, 1, box.file("missing.bin")));
  EXPECT_FALSE(std::filesystem::exists(box.file("missing.bin")));
}

}  // namespace
}  // namespace sx
