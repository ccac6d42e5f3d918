// Phantasy Star IV fields without any window: record bases, high-byte-first words, the byte
// fields, and how box text is read.
#include "editors/genesis/phantasy_star_4/phantasy_star_4_access.h"

#include <gtest/gtest.h>

#include "tests/support/files.h"

#include <set>

namespace sx::phantasy_star_4 {
namespace {

const Character& Named(const std::string& name) {
  return test::Named(kCharacters, name);
}

TEST(PhantasyStar4Fields, MoneyIsOneSignedWordHighByteFirst) {
  const FieldTable& t = MoneyFields();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].control, "Text1");
  EXPECT_EQ(t[0].label, "Money");
  EXPECT_EQ(t[0].offset, 0x118B1u);
  EXPECT_EQ(t[0].width, kWordSignedHighFirst);
  EXPECT_FALSE(t[0].maximum.has_value());
  EXPECT_EQ(ReadEnd(t), 0x118B3u);
}

TEST(PhantasyStar4Fields, TenRecordBases) {
  const std::pair<const char*, uint32_t> bases[] = {
      {"Chaz", 0x11986}, {"Alys", 0x11A06}, {"Hahn", 0x11A86}, {"Rune", 0x11B06}, {"Gryz", 0x11B86},
      {"Rika", 0x11C06}, {"Demi", 0x11C86}, {"Wren", 0x11D06}, {"Raja", 0x11D86}, {"Kyra", 0x11E06},
  };
  for (const auto& [name, base] : bases) {
    const Character& c = Named(name);
    EXPECT_EQ(RecordBase(c.record), base) << name;
    EXPECT_EQ(CharacterFields(c)[0].offset, base) << name;
  }
  std::set<std::string> classes;
  for (const Character& c : kCharacters) classes.insert(c.windowClass);
  EXPECT_EQ(classes.size(), 10u);
}

TEST(PhantasyStar4Fields, EightFieldsOfARecord) {
  struct Row {
    const char* control;
    const char* label;
    const char* caption;
    uint32_t offset;
    Width width;
  } rows[] = {
      {"Text1", "Alys HP", "Alys HP", 0x00, kWordSignedHighFirst},
      {"Text2", "Alys Aval HP", "Alys Aval HP", 0x02, kWordSignedHighFirst},
      {"Text3", "Alys TP", "Alys TP", 0x04, kWordSignedHighFirst},
      {"Text4", "Alys Aval TP", "Alys Aval TP", 0x06, kWordSignedHighFirst},
      {"Text5", "Alys Strength", "Alys Strength ", 0x0A, kByte},
      {"Text6", "Alys Mental", "Alys Mental", 0x0D, kByte},
      {"Text7", "Alys Agility", "Alys Agility", 0x10, kByte},
      {"Text8", "Alys Dexterity", "Alys Dexterity", 0x13, kByte},
  };
  const Character& alys = Named("Alys");
  const FieldTable& t = CharacterFields(alys);
  ASSERT_EQ(t.size(), 8u);
  for (size_t i = 0; i < t.size(); ++i) {
    EXPECT_EQ(t[i].control, rows[i].control);
    EXPECT_EQ(t[i].label, rows[i].label);
    EXPECT_EQ(CharacterCaption(alys, i), rows[i].caption);
    EXPECT_EQ(t[i].offset, 0x11A06u + rows[i].offset) << t[i].label;
    EXPECT_EQ(t[i].width, rows[i].width) << t[i].label;
    EXPECT_FALSE(t[i].maximum.has_value());
    EXPECT_TRUE(t[i].copies.empty());
  }
  // Dexterity is the furthest byte a window reads.
  EXPECT_EQ(ReadEnd(t), 0x11A06u + 0x14);
}

TEST(PhantasyStar4Fields, RecordsStayApartAndLeaveTheirGapsAlone) {
  std::set<uint32_t> touched;
  for (uint32_t b = 0; b < 2; ++b) touched.insert(kMoney + b);
  for (const Character& c : kCharacters) {
    for (const Field& f : CharacterFields(c)) {
      for (uint32_t b = 0; b < f.width.bytes; ++b) {
        EXPECT_TRUE(touched.insert(f.offset + b).second) << f.label;
      }
    }
    const uint32_t base = RecordBase(c.record);
    for (uint32_t gap : {0x08u, 0x09u, 0x0Bu, 0x0Cu, 0x0Eu, 0x0Fu, 0x11u, 0x12u, 0x14u, 0x7Fu}) {
      EXPECT_EQ(touched.count(base + gap), 0u) << c.name << " +" << gap;
    }
  }
  EXPECT_EQ(touched.size(), 2u + 10u * 12u);
}

TEST(PhantasyStar4Words, HighByteFirst) {
  struct Case {
    uint8_t high, low;
    int64_t value;
  } cases[] = {
      {0x03, 0xE8, 1000},  {0x01, 0x2C, 300},    {0x00, 0x00, 0},
      {0x7F, 0xFF, 32767}, {0x80, 0x00, -32768}, {0xFF, 0xFF, -1},
  };
  for (const Case& c : cases) {
    Bytes image(0x118B3, 0x55);
    image[kMoney] = c.high;
    image[kMoney + 1] = c.low;
    EXPECT_EQ(ShowField(image, MoneyFields()[0]), std::to_string(c.value));
    EXPECT_EQ(EncodeValue(c.value, kWordSignedHighFirst), (Bytes{c.high, c.low})) << c.value;
  }
}

TEST(PhantasyStar4Words, BoxTextIsRoundedHalfToEvenAndHeldToItsWidth) {
  const Field& hp = CharacterFields(Named("Chaz"))[0];
  const Field& strength = CharacterFields(Named("Chaz"))[4];
  struct Case {
    const Field* field;
    const char* text;
    std::optional<int64_t> value;  // nothing: refused
  } cases[] = {
      {&hp, "1000", 1000},       {&hp, "2.5", 2},         {&hp, "3.5", 4},
      {&hp, "32766.5", 32766},   {&hp, "32767.5", {}},    {&hp, "32768", {}},
      {&hp, "-32768.5", -32768}, {&hp, "-0.5", 0},        {&hp, "", {}},
      {&hp, "12a", {}},          {&strength, "255", 255}, {&strength, "254.5", 254},
      {&strength, "255.5", {}},  {&strength, "256", {}},  {&strength, "-1", {}},
      {&strength, "0.51", 1},    {&strength, "abc", {}},  {&strength, " 7", {}},
  };
  for (const Case& c : cases) {
    Conversion conv = ConvertField(c.text, *c.field, NumberReading::RoundHalfEven);
    EXPECT_EQ(conv.ok, c.value.has_value()) << c.field->label << " '" << c.text << "'";
    if (c.value && conv.ok) {
      EXPECT_EQ(*conv.bytes, EncodeValue(*c.value, c.field->width)) << c.text;
    }
    if (!c.value) {
      EXPECT_FALSE(conv.message.empty());
    }
  }
  EXPECT_EQ(ConvertField("32768", hp, NumberReading::RoundHalfEven).message,
            "Chaz HP must be a number from -32768 to 32767.");
  EXPECT_EQ(ConvertField("256", strength, NumberReading::RoundHalfEven).message,
            "Chaz Strength must be a number from 0 to 255.");
}

TEST(PhantasyStar4Words, ARecordIsWrittenFieldByFieldOnly) {
  const Character& kyra = Named("Kyra");
  Patch patch;
  FieldPlan plan =
      PlanFieldWrites(CharacterFields(kyra), {"1000", "-2", "0", "32767", "255", "1", "2", "7"},
                      NumberReading::RoundHalfEven, &patch);
  ASSERT_TRUE(plan.ok) << plan.message;
  Bytes image(kStateSize, 0xAA);
  patch.applyTo(&image);
  Bytes expected(kStateSize, 0xAA);
  const std::pair<uint32_t, uint8_t> bytes[] = {
      {0x11E06, 0x03}, {0x11E07, 0xE8}, {0x11E08, 0xFF}, {0x11E09, 0xFE},
      {0x11E0A, 0x00}, {0x11E0B, 0x00}, {0x11E0C, 0x7F}, {0x11E0D, 0xFF},
      {0x11E10, 0xFF}, {0x11E13, 0x01}, {0x11E16, 0x02}, {0x11E19, 0x07},
  };
  for (const auto& [offset, value] : bytes) expected[offset] = value;
  EXPECT_EQ(image, expected);
}

}  // namespace
}  // namespace sx::phantasy_star_4
