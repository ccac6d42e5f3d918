#include "editors/snes_single/ogre_battle/ogre_battle_access.h"

#include <gtest/gtest.h>

#include <set>

#include "common/core/table_check.h"

namespace sx::ogre_battle {
namespace {

const std::set<int> kCodesWithoutName = {0, 83, 84, 85, 87};

bool HasName(int code) {
  return code <= 101 && !kCodesWithoutName.contains(code);
}

TEST(OgreBattleRoster, ArraysAndTheirWidths) {
  struct Case {
    const char* array;
    const char* name;
    uint32_t base;
    Width width;
  } cases[] = {
      {"Text1", "HP", 0x15AD, kWordSigned},     {"Text2", "Max HP", 0x16ED, kWordSigned},
      {"Text3", "Strength", 0xFE5F, kByte},     {"Text4", "Agility", 0xFEFF, kByte},
      {"Text5", "Intelligence", 0xFF9F, kByte}, {"Text6", "Charisma", 0x1003F, kByte},
      {"Text7", "Alignment", 0x182D, kByte},    {"Text8", "Luck", 0x100A3, kByte},
      {"Combo1", "Class", 0x146D, kByte},
  };
  ASSERT_EQ(UnitValues().size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_STREQ(UnitValues()[i].array, cases[i].array);
    EXPECT_STREQ(UnitValues()[i].name, cases[i].name);
    EXPECT_EQ(UnitValues()[i].base, cases[i].base) << cases[i].name;
    EXPECT_EQ(UnitValues()[i].width, cases[i].width) << cases[i].name;
  }
}

// Panel p of each window shows its unit slot, named by the unit number the window shows.
TEST(OgreBattleRoster, EachPanelShowsItsSlot) {
  for (const Half& half : {kFirstHalf, kSecondHalf}) {
    SCOPED_TRACE(half.windowClass);
    const FieldTable table = Fields(half);
    ASSERT_EQ(table.size(), size_t(kPanels) * UnitValues().size());
    for (int p = 0; p < kPanels; ++p) {
      const int slot = half.firstSlot + p;
      for (size_t v = 0; v < UnitValues().size(); ++v) {
        const UnitValue& value = UnitValues()[v];
        const Field& f = table[size_t(p) * UnitValues().size() + v];
        EXPECT_EQ(f.control, std::string(value.array) + "_" + std::to_string(p));
        EXPECT_EQ(f.offset, value.base + uint32_t(slot) * value.width.bytes) << f.control;
        EXPECT_EQ(f.width, value.width);
        EXPECT_EQ(f.page, p);
        // The panel never paged to is named so that it is not taken for the other window's
        // unit of the next number.
        const std::string unit =
            p < kPanelsInReach
                ? "Unit " + std::to_string(half.firstUnit + p)
                : "Hidden unit after unit " + std::to_string(half.firstUnit + kPanelsInReach - 1);
        EXPECT_EQ(f.label, unit + " " + value.name);
        // Any text may be typed; values are checked only when a save converts them.
        EXPECT_FALSE(f.input.digitsOnly);
        EXPECT_EQ(f.input.clamp, Clamp::Never);
        EXPECT_FALSE(f.maximum);
        EXPECT_FALSE(f.emptyWrites);
      }
    }
    EXPECT_EQ(ReadEnd(table), half.saveEnd);
    EXPECT_EQ(WriteEnd(table), half.saveEnd);
  }
  EXPECT_EQ(Fields(kFirstHalf)[0].label, "Unit 1 HP");
  EXPECT_EQ(Fields(kSecondHalf)[0].label, "Unit 49 HP");
  EXPECT_EQ(Fields(kFirstHalf).back().label, "Hidden unit after unit 48 Class");
  EXPECT_EQ(Fields(kSecondHalf).back().label, "Hidden unit after unit 96 Class");
}

// The first and last byte of each array that each window covers.
TEST(OgreBattleRoster, TheTwoWindowsShareNoByte) {
  struct Range {
    uint32_t first, last;
  };
  const std::pair<Range, Range> cases[] = {
      {{0x15AD, 0x160E}, {0x160F, 0x1670}},  {{0x16ED, 0x174E}, {0x174F, 0x17B0}},
      {{0xFE5F, 0xFE8F}, {0xFE90, 0xFEC0}},  {{0xFEFF, 0xFF2F}, {0xFF30, 0xFF60}},
      {{0xFF9F, 0xFFCF}, {0xFFD0, 0x10000}}, {{0x1003F, 0x1006F}, {0x10070, 0x100A0}},
      {{0x182D, 0x185D}, {0x185E, 0x188E}},  {{0x100A3, 0x100D3}, {0x100D4, 0x10104}},
      {{0x146D, 0x149D}, {0x149E, 0x14CE}},
  };
  const FieldTable tables[] = {Fields(kFirstHalf), Fields(kSecondHalf)};
  for (int w = 0; w < 2; ++w) {
    for (size_t v = 0; v < std::size(cases); ++v) {
      const Range r = w == 0 ? cases[v].first : cases[v].second;
      const Field& firstPanel = tables[w][v];
      const Field& lastPanel = tables[w][size_t(kPanels - 1) * UnitValues().size() + v];
      EXPECT_EQ(firstPanel.offset, r.first) << w << " " << firstPanel.label;
      EXPECT_EQ(lastPanel.end() - 1, r.last) << w << " " << lastPanel.label;
    }
  }
  FieldTable both = tables[0];
  both.insert(both.end(), tables[1].begin(), tables[1].end());
  // Controls repeat between the windows; only the bytes matter here.
  for (size_t i = 0; i < both.size(); ++i) both[i].control = std::to_string(i);
  EXPECT_TRUE(CheckTable(both, kSecondHalf.saveEnd).empty());
}

TEST(OgreBattleRoster, HitPointsAreSignedWordsAndStatisticsBytes) {
  const FieldTable table = Fields(kFirstHalf);
  const Field& hp = table[0];
  const Field& strength = table[2];
  Bytes image(kFirstHalf.saveEnd, 0);
  image[0x15AD] = 0xFF;
  image[0x15AE] = 0xFF;
  EXPECT_EQ(ShowField(image, hp), "-1");
  image[0x15AE] = 0x7F;
  EXPECT_EQ(ShowField(image, hp), "32767");
  image[0x15AD] = 0x00;
  image[0x15AE] = 0x80;
  EXPECT_EQ(ShowField(image, hp), "-32768");
  struct Case {
    const Field* field;
    const char* text;
    std::optional<Bytes> bytes;  // nothing: refused
    Problem problem;
  } cases[] = {
      {&hp, "-1", Bytes{0xFF, 0xFF}, Problem::None},
      {&hp, "999", Bytes{0xE7, 0x03}, Problem::None},
      {&hp, "-32768", Bytes{0x00, 0x80}, Problem::None},
      {&hp, "40000", std::nullopt, Problem::OutOfRange},
      {&hp, "-32769", std::nullopt, Problem::OutOfRange},
      {&hp, "12x", std::nullopt, Problem::NotANumber},
      {&hp, "", std::nullopt, Problem::NotANumber},
      {&strength, "0", Bytes{0x00}, Problem::None},
      {&strength, "255", Bytes{0xFF}, Problem::None},
      {&strength, "256", std::nullopt, Problem::OutOfRange},
      {&strength, "-1", std::nullopt, Problem::OutOfRange},
      {&strength, "", std::nullopt, Problem::NotANumber},
  };
  for (const Case& c : cases) {
    const Conversion v = ConvertField(c.text, *c.field, NumberReading::Whole);
    EXPECT_EQ(v.ok, c.bytes.has_value()) << c.field->label << " " << c.text;
    if (c.bytes) {
      EXPECT_EQ(v.bytes, c.bytes) << c.text;
    } else {
      EXPECT_EQ(v.problem, c.problem) << c.text;
    }
  }
  EXPECT_EQ(ConvertField("40000", hp, NumberReading::Whole).message,
            "Unit 1 HP must be a whole number from -32768 to 32767.");
}

TEST(OgreBattleClasses, TableRowsRiseAndNamesAreUnique) {
  const NameTable& t = ClassNames();
  ASSERT_EQ(t.entries.size(), 97u);
  std::set<std::string> names;
  for (size_t i = 0; i < t.entries.size(); ++i) {
    if (i > 0) {
      EXPECT_LT(t.entries[i - 1].first, t.entries[i].first);
    }
    EXPECT_TRUE(HasName(int(t.entries[i].first))) << t.entries[i].first;
    EXPECT_TRUE(names.insert(t.entries[i].second).second) << t.entries[i].second;
  }
  EXPECT_EQ(t.list().front(), "Fighter");
  EXPECT_EQ(t.list().back(), "Dragoon(1)");
  EXPECT_TRUE(t.sorted);
  EXPECT_TRUE(t.listOnRequest);
}

const Field& ClassOf(const FieldTable& table) {
  return table[UnitValues().size() - 1];
}

// Every byte goes from the file to the class box and back unchanged, by name or by number.
TEST(OgreBattleClasses, EveryCodeBothWays) {
  const FieldTable table = Fields(kFirstHalf);
  const Field& cls = ClassOf(table);
  for (int code = 0; code < 256; ++code) {
    const std::string shown = ClassNames().show(uint32_t(code));
    if (HasName(code)) {
      EXPECT_NE(shown, std::to_string(code));
    } else {
      EXPECT_EQ(shown, std::to_string(code));
    }
    const Conversion back = ConvertField(shown, cls, NumberReading::Whole);
    ASSERT_TRUE(back.ok) << code;
    EXPECT_EQ(*back.bytes, Bytes{uint8_t(code)}) << shown;
  }
}

TEST(OgreBattleClasses, NamesFromCodes) {
  const std::pair<int, const char*> cases[] = {
      {1, "Fighter"},
      {86, "Queen *"},
      {101, "Dragoon(1)"},
      {83, "83"},
      {0, "0"},
      {200, "200"},
      {82, "Wise Man *"},
      {55, "Platinum Dragon"},
      {52, "Red Dragon II"},
      {88, "Prince(1)"},
      {255, "255"},
  };
  for (const auto& [code, name] : cases) EXPECT_EQ(ClassNames().show(code), name) << code;
}

TEST(OgreBattleClasses, TextsToBytes) {
  const FieldTable table = Fields(kFirstHalf);
  const Field& cls = ClassOf(table);
  const std::pair<const char*, int> written[] = {
      {"Wise Man *", 82}, {"Prince(1)", 88}, {"42", 42}, {"0", 0}, {"255", 255}, {"Fighter", 1},
  };
  for (const auto& [text, code] : written) {
    const Conversion c = ConvertField(text, cls, NumberReading::Whole);
    ASSERT_TRUE(c.ok) << text;
    EXPECT_EQ(*c.bytes, Bytes{uint8_t(code)}) << text;
  }
  // Exact names only: other capitals, added blanks or a missing " *" name nothing.
  const std::pair<const char*, Problem> refused[] = {
      {"Wise Man", Problem::NotANumber}, {"fighter", Problem::NotANumber},
      {" Fighter", Problem::NotANumber}, {"Prince (1)", Problem::NotANumber},
      {"", Problem::NotANumber},         {"256", Problem::OutOfRange},
      {"-1", Problem::OutOfRange},
  };
  for (const auto& [text, problem] : refused) {
    const Conversion c = ConvertField(text, cls, NumberReading::Whole);
    EXPECT_FALSE(c.ok) << text;
    EXPECT_EQ(c.problem, problem) << text;
  }
  EXPECT_EQ(ConvertField("Wise Man", cls, NumberReading::Whole).message,
            "Unit 1 Class must be a name from its list or a whole number from 0 to 255.");
}

TEST(OgreBattleMenus, WhatEachItemPutsIntoEveryUnit) {
  const UnitFill maxOut = {{"Text1", "999"}, {"Text2", "999"}, {"Text3", "255"}, {"Text4", "255"},
                           {"Text5", "255"}, {"Text6", "255"}, {"Text8", "255"}};
  EXPECT_EQ(MaxOut("999"), maxOut);
  EXPECT_EQ(MaxOut("abc")[0].second, "abc");  // the answer as typed
  EXPECT_EQ(HighAli(), (UnitFill{{"Text7", "255"}}));
  EXPECT_EQ(LowAli(), (UnitFill{{"Text7", "0"}}));
}

}  // namespace
}  // namespace sx::ogre_battle
