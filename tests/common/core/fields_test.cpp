#include "common/core/fields.h"

#include <gtest/gtest.h>

namespace sx {
namespace {

Field Make(Width w, std::optional<int64_t> empty = std::nullopt) {
  return {.control = "Text1", .label = "Gold", .offset = 1, .width = w, .emptyWrites = empty};
}

TEST(Width, Ranges) {
  EXPECT_EQ(kByte.min(), 0);
  EXPECT_EQ(kByte.max(), 255);
  EXPECT_EQ(kWordUnsigned.max(), 65535);
  EXPECT_EQ(kWordSigned.min(), -32768);
  EXPECT_EQ(kWordSigned.max(), 32767);
  EXPECT_EQ(kLongSigned.min(), -2147483648LL);
  EXPECT_EQ(kLongSigned.max(), 2147483647LL);
  EXPECT_EQ(kThreeBytes.max(), 16777215);
  EXPECT_EQ(kBcdWordHighFirst.max(), 9999);
}

TEST(Fields, ReadAndEncodeEachWidth) {
  struct Case {
    Width width;
    Bytes stored;
    int64_t value;
    std::string shown;
  } cases[] = {
      {kByte, {0xC8}, 200, "200"},
      {kWordUnsigned, {0xFF, 0xFF}, 65535, "65535"},
      {kWordUnsigned, {0x02, 0x01}, 258, "258"},
      {kWordSigned, {0xFF, 0xFF}, -1, "-1"},
      {kWordSignedHighFirst, {0x01, 0x02}, 258, "258"},
      {kWordSignedHighFirst, {0xFF, 0xFE}, -2, "-2"},
      {kWordUnsignedHighFirst, {0xFF, 0xFE}, 65534, "65534"},
      {kLongSigned, {0x00, 0x00, 0x00, 0x80}, -2147483648LL, "-2147483648"},
      {kLongSigned, {0x40, 0x42, 0x0F, 0x00}, 1000000, "1000000"},
      {kThreeBytes, {0x01, 0x02, 0x03}, 0x030201, "197121"},
      {kBcdWordHighFirst, {0x12, 0x34}, 1234, "1234"},
      {kBcdWordHighFirst, {0x01, 0x05}, 105, "105"},
      {kBcdWordHighFirst, {0x00, 0x00}, 0, "0"},
  };
  for (const Case& c : cases) {
    Bytes image = {0xAA};
    image.insert(image.end(), c.stored.begin(), c.stored.end());
    Field f = Make(c.width);
    EXPECT_EQ(ReadValue(image, 1, c.width), c.value) << c.shown;
    EXPECT_EQ(ShowField(image, f), c.shown);
    EXPECT_EQ(EncodeValue(c.value, c.width), c.stored) << c.shown;
  }
}

TEST(Fields, BcdWithANonDecimalDigitShowsItsHexDigits) {
  Bytes image = {0x00, 0x1A, 0x34};
  EXPECT_EQ(ShowField(image, Make(kBcdWordHighFirst)), "1A34");
  EXPECT_FALSE(ConvertField("1A34", Make(kBcdWordHighFirst), NumberReading::Whole).ok);
}

TEST(Fields, ConvertRefusesWhatDoesNotFit) {
  struct Case {
    Width width;
    const char* text;
    bool ok;
    int64_t value;
  } cases[] = {
      {kByte, "255", true, 255},
      {kByte, "256", false, 0},
      {kByte, "-1", false, 0},
      {kByte, "", false, 0},
      {kByte, "12a", false, 0},
      {kByte, " 1", false, 0},
      {kWordUnsigned, "65535", true, 65535},
      {kWordUnsigned, "65536", false, 0},
      {kWordSigned, "32767", true, 32767},
      {kWordSigned, "32768", false, 0},
      {kWordSigned, "-32768", true, -32768},
      {kLongSigned, "-2147483648", true, -2147483648LL},
      {kLongSigned, "2147483648", false, 0},
      {kBcdWordHighFirst, "10000", false, 0},
      {kByte, "99999999999999999999999999", false, 0},
  };
  for (const Case& c : cases) {
    Conversion r = ConvertField(c.text, Make(c.width), NumberReading::Whole);
    EXPECT_EQ(r.ok, c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(*r.bytes, EncodeValue(c.value, c.width)) << c.text;
    } else {
      EXPECT_NE(r.message.find("Gold must be a whole number from"), std::string::npos);
    }
  }
}

TEST(Fields, MessageNamesLabelAndRange) {
  Conversion r = ConvertField("300", Make(kByte), NumberReading::Whole);
  EXPECT_EQ(r.message, "Gold must be a whole number from 0 to 255.");
}

TEST(Fields, EmptyBoxWritesOnlyWhatItsFieldSays) {
  EXPECT_FALSE(ConvertField("", Make(kBcdWordHighFirst), NumberReading::Whole).ok);
  Conversion r = ConvertField("", Make(kBcdWordHighFirst, 0), NumberReading::Whole);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(*r.bytes, (Bytes{0, 0}));
}

TEST(Fields, RoundHalfEven) {
  struct Case {
    const char* text;
    std::optional<int64_t> value;
  } cases[] = {
      {"2.5", 2},
      {"3.5", 4},
      {"2.51", 3},
      {"2.49", 2},
      {"0.5", 0},
      {"1.5", 2},
      {"7", 7},
      {"7.", 7},
      {".5", 0},
      {"-2.5", -2},
      {"-3.5", -4},
      {"", std::nullopt},
      {".", std::nullopt},
      {"1e2", std::nullopt},
      {"1,5", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundHalfEvenNumber(c.text), c.value) << c.text;
  Conversion r = ConvertField("255.5", Make(kByte), NumberReading::RoundHalfEven);
  EXPECT_FALSE(r.ok);  // rounds to 256
  r = ConvertField("254.5", Make(kByte), NumberReading::RoundHalfEven);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(*r.bytes, Bytes{254});
  EXPECT_FALSE(ConvertField("2.5", Make(kByte), NumberReading::Whole).ok);
}

TEST(Fields, PlanWritesEveryCopyOrNothing) {
  FieldTable table = {
      {.control = "Text1", .label = "A", .offset = 0, .width = kWordSigned, .copies = {10, 20}},
      {.control = "Text2", .label = "B", .offset = 4, .width = kByte},
  };
  EXPECT_EQ(ReadEnd(table), 5u);
  EXPECT_EQ(WriteEnd(table), 22u);
  Patch patch;
  FieldPlan plan = PlanFieldWrites(table, {"-2", "7"}, NumberReading::Whole, &patch);
  ASSERT_TRUE(plan.ok);
  EXPECT_EQ(patch.end(), 22u);
  Bytes image(22, 0);
  patch.applyTo(&image);
  EXPECT_EQ(image[0], 0xFE);
  EXPECT_EQ(image[1], 0xFF);
  EXPECT_EQ(image[10], 0xFE);
  EXPECT_EQ(image[21], 0xFF);
  EXPECT_EQ(image[4], 7);

  Patch refused;
  plan = PlanFieldWrites(table, {"1", "256"}, NumberReading::Whole, &refused);
  EXPECT_FALSE(plan.ok);
  EXPECT_EQ(plan.failedIndex, 1);
  EXPECT_TRUE(refused.empty());
}

}  // namespace
}  // namespace sx
