// Final Fantasy V tables without any window: record bases and side tables, the box numbering,
// shown values above the stored bytes and their bounds, and the bytes of the buttons.
#include "editors/snes_character/final_fantasy_5/final_fantasy_5_access.h"

#include <gtest/gtest.h>

#include "common/core/table_check.h"
#include "tests/support/files.h"

namespace sx::final_fantasy_5 {
namespace {

const Character& Named(const std::string& name) {
  return test::Named(kCharacters, name);
}

const Field& FieldNamed(const Character& c, const std::string& name) {
  for (const Field& f : CharacterFields(c)) {
    if (f.label == std::string(c.name) + " " + name) return f;
  }
  throw std::runtime_error("no field " + name);
}

TEST(FinalFantasy5Fields, RecordsAndSideTablesOfEachCharacter) {
  struct Bases {
    const char* name;
    uint32_t record, battleHp, abilityPoints, abilityBlock;
  } bases[] = {
      {"Hero", 0x1115, 0x2C19, 0x1506, 0x150A},
      {"Lenna", 0x1165, 0x2C99, 0x1507, 0x151E},
      {"Cara", 0x11B5, 0x2D19, 0x1508, 0x1532},
      {"Faris", 0x1205, 0x2D99, 0x1509, 0x1546},
  };
  for (const Bases& b : bases) {
    SCOPED_TRACE(b.name);
    const Character& c = Named(b.name);
    EXPECT_EQ(RecordBase(c.record), b.record);
    EXPECT_EQ(FieldNamed(c, "Level").offset, b.record);
    EXPECT_EQ(FieldNamed(c, "HP(In Battle)").offset, b.battleHp);
    EXPECT_EQ(FieldNamed(c, "Ability Points").offset, b.abilityPoints);
    EXPECT_EQ(AbilityBlock(c.record), b.abilityBlock);
  }
  // The Faris example: Strength at 0x1227, HP at 0x1209.
  EXPECT_EQ(FieldNamed(Named("Faris"), "Strength").offset, 0x1227u);
  EXPECT_EQ(FieldNamed(Named("Faris"), "HP").offset, 0x1209u);
  EXPECT_EQ(kMoney, 0x155Au);
}

TEST(FinalFantasy5Fields, ElevenFieldsTopToBottom) {
  struct Row {
    const char* label;
    const char* box;      // in Lenna's, Cara's and Faris's windows
    const char* heroBox;  // in Hero's
    uint32_t offset;      // from the record, or the side table's entry
    Width width;
    int64_t maximum, shownOffset;
  } rows[] = {
      {"Level", "Text1", "Text4", 0x00, kByte, 99, 0},
      {"HP", "Text2", "Text1", 0x04, kWordSigned, 9999, 0},
      {"Available HP", "Text3", "Text2", 0x06, kWordSigned, 9999, 0},
      {"HP(In Battle)", "Text4", "Text3", 0, kWordSigned, 9999, 0},
      {"MP", "Text5", "Text5", 0x08, kWordSigned, 999, 0},
      {"Available MP", "Text6", "Text6", 0x0A, kWordSigned, 999, 0},
      {"Strength", "Text7", "Text7", 0x22, kByte, 255, 5},
      {"Agility", "Text8", "Text8", 0x23, kByte, 255, 5},
      {"Vitality", "Text9", "Text9", 0x24, kByte, 255, 5},
      {"Magic Power", "Text10", "Text10", 0x25, kByte, 255, 10},
      {"Ability Points", "Text11", "Text11", 0, kByte, 255, 0},
  };
  for (const Character& c : kCharacters) {
    SCOPED_TRACE(c.name);
    const FieldTable& t = CharacterFields(c);
    ASSERT_EQ(t.size(), std::size(rows));
    for (size_t i = 0; i < t.size(); ++i) {
      const Row& r = rows[i];
      EXPECT_EQ(t[i].label, std::string(c.name) + " " + r.label);
      EXPECT_EQ(t[i].control, c.levelFourth ? r.heroBox : r.box) << r.label;
      EXPECT_EQ(t[i].width, r.width) << r.label;
      EXPECT_EQ(t[i].maximum, r.maximum) << r.label;
      EXPECT_EQ(t[i].shownOffset, r.shownOffset) << r.label;
      EXPECT_TRUE(t[i].input.digitsOnly) << r.label;
      EXPECT_EQ(t[i].input.clamp, Clamp::WhileLimit) << r.label;
      if (r.offset != 0 || i == 0) {
        EXPECT_EQ(t[i].offset, RecordBase(c.record) + r.offset) << r.label;
      }
    }
  }
  EXPECT_TRUE(Named("Hero").levelFourth);
}

TEST(FinalFantasy5Fields, ShownValuesAboveTheStoredBytesAndTheirBounds) {
  const Character& cara = Named("Cara");
  Bytes image(kStateSize, 0);
  const uint32_t r = RecordBase(cara.record);
  image[r + 0x22] = 0;    // Strength
  image[r + 0x23] = 255;  // Agility
  image[r + 0x25] = 0;    // Magic Power
  image[r + 0x24] = 250;  // Vitality
  EXPECT_EQ(ShowField(image, FieldNamed(cara, "Strength")), "5");
  EXPECT_EQ(ShowField(image, FieldNamed(cara, "Agility")), "260");
  EXPECT_EQ(ShowField(image, FieldNamed(cara, "Vitality")), "255");
  EXPECT_EQ(ShowField(image, FieldNamed(cara, "Magic Power")), "10");

  struct Case {
    const char* field;
    const char* text;
    std::optional<uint8_t> stored;  // nothing: refused
  } cases[] = {
      {"Strength", "5", 0},        {"Strength", "260", 255}, {"Strength", "255", 250},
      {"Strength", "4", {}},       {"Strength", "261", {}},  {"Agility", "0", {}},
      {"Vitality", "100", 95},     {"Magic Power", "10", 0}, {"Magic Power", "265", 255},
      {"Magic Power", "255", 245}, {"Magic Power", "9", {}}, {"Magic Power", "266", {}},
      {"Level", "0", 0},           {"Level", "255", 255},    {"Ability Points", "256", {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.field) + " " + k.text);
    const Field& f = FieldNamed(cara, k.field);
    const Conversion c = ConvertField(k.text, f, NumberReading::Whole);
    if (k.stored) {
      ASSERT_TRUE(c.ok);
      EXPECT_EQ(*c.bytes, Bytes{*k.stored});
    } else {
      EXPECT_FALSE(c.ok);
    }
  }
  EXPECT_EQ(ConvertField("4", FieldNamed(cara, "Strength"), NumberReading::Whole).message,
            "Cara Strength must be a whole number from 5 to 260.");
  EXPECT_EQ(ConvertField("9", FieldNamed(cara, "Magic Power"), NumberReading::Whole).message,
            "Cara Magic Power must be a whole number from 10 to 265.");
}

TEST(FinalFantasy5Fields, SignedWordsShowTheirSignAndKeepTheirBytes) {
  const Character& lenna = Named("Lenna");
  Bytes image(kStateSize, 0);
  const Field& hp = FieldNamed(lenna, "HP");
  image[hp.offset] = 0xFF;
  image[hp.offset + 1] = 0xFF;
  EXPECT_EQ(ShowField(image, hp), "-1");
  EXPECT_EQ(*ConvertField("-1", hp, NumberReading::Whole).bytes, (Bytes{0xFF, 0xFF}));
  EXPECT_EQ(*ConvertField("9999", hp, NumberReading::Whole).bytes, (Bytes{0x0F, 0x27}));
  EXPECT_EQ(ConvertField("32768", hp, NumberReading::Whole).message,
            "Lenna HP must be a whole number from -32768 to 32767.");
}

TEST(FinalFantasy5Actions, MoneyAndAllAbilities) {
  const Actions& a = MainActions();
  ASSERT_EQ(a.size(), 5u);
  struct Row {
    const char* control;
    const char* caption;
    uint32_t offset;
  } rows[] = {
      {"Command2", "Max Out Money", 0x155A},       {"Command1", "All Abilities-Hero", 0x150A},
      {"Command3", "All Abilities-Lenna", 0x151E}, {"Command4", "All Abilities-Galuf/Cara", 0x1532},
      {"Command5", "All Abilities-Faris", 0x1546},
  };
  const Bytes pattern = {0xFF, 0xFF, 0xFF, 0xFB, 0xE9, 0xE0, 0xFC, 0xFC, 0xFC,
                         0xFC, 0xF8, 0xE0, 0xC0, 0xFF, 0xFF, 0xFF, 0xFF, 0x80};
  for (size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE(rows[i].caption);
    EXPECT_EQ(a[i].control, rows[i].control);
    EXPECT_EQ(a[i].caption, rows[i].caption);
    EXPECT_EQ(a[i].trigger, Trigger::Button);
    EXPECT_EQ(a[i].message.text, "Cheated!");
    EXPECT_EQ(a[i].message.title, "Savantix");
    EXPECT_EQ(a[i].message.icon, Icon::None);
    const Bytes image(kStateSize, 0x11);
    Patch patch;
    ApplyWrites(a[i].writes, image, &patch);
    const auto runs = patch.runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].first, rows[i].offset);
    EXPECT_EQ(runs[0].second, i == 0 ? (Bytes{0x7F, 0x96, 0x98}) : pattern);
  }
  // The money's last byte is the furthest any button writes.
  EXPECT_TRUE(CheckTable({}, 0x155D, ActionWrites(a)).empty());
  EXPECT_FALSE(CheckTable({}, 0x155C, ActionWrites(a)).empty());
}

TEST(FinalFantasy5Actions, MaxHpMpCopiesTheAvailableHpAndFillsMp) {
  for (const Character& c : kCharacters) {
    SCOPED_TRACE(c.name);
    const Actions& a = CharacterActions(c);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].control, "Command2");
    EXPECT_EQ(a[0].caption, "Max HP/MP");
    EXPECT_EQ(a[0].trigger, Trigger::Button);
    EXPECT_EQ(a[0].message.text, "Cheated!");
    const uint32_t r = RecordBase(c.record);
    Bytes image(kStateSize, 0x22);
    image[r + 6] = 0x34;
    image[r + 7] = 0x12;
    Patch patch;
    ApplyWrites(a[0].writes, image, &patch);
    Bytes expected = image;
    for (uint32_t at : {r + 4, BattleHp(c.record)}) {
      expected[at] = 0x34;
      expected[at + 1] = 0x12;
    }
    for (uint32_t at : {r + 8, r + 0x0A}) {
      expected[at] = 0xE7;
      expected[at + 1] = 0x03;
    }
    ASSERT_TRUE(patch.applyTo(&image));
    EXPECT_EQ(image, expected);
  }
}

}  // namespace
}  // namespace sx::final_fantasy_5
