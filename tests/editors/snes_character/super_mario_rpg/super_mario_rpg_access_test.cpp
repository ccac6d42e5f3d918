// Super Mario RPG tables without any window: the five records, the shared FP, the words that
// take either sign, the magic fills and "Max HP/FP" as bytes.
#include "editors/snes_character/super_mario_rpg/super_mario_rpg_access.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/files.h"

namespace sx::super_mario_rpg {
namespace {

const Character& Named(const std::string& name) {
  return test::Named(kCharacters, name);
}

// What the writes make of a file.
Bytes Applied(const Writes& writes, Bytes image) {
  Patch patch;
  ApplyWrites(writes, image, &patch);
  EXPECT_TRUE(patch.applyTo(&image));
  return image;
}

// The places the writes make, in their order.
std::vector<uint32_t> Places(const Writes& writes) {
  std::vector<uint32_t> places;
  for (const Write& w : writes) {
    for (uint32_t p : w.places()) places.push_back(p);
  }
  return places;
}

TEST(SuperMarioRpgFields, MainWindowCoinsFrogCoinsAndCookies) {
  struct Row {
    const char* control;
    const char* label;
    uint32_t offset;
    Width width;
    int64_t maximum;
  } rows[] = {
      {"Text1", "Coins", 0x204C2, kWordEitherSign, 999},
      {"Text2", "Frog Coins", 0x204C6, kWordEitherSign, 999},
      {"Text4", "Cookies Stored (Yoshi's Island)", 0x44E0C, kByte, 99},
  };
  const FieldTable& t = MainFields();
  ASSERT_EQ(t.size(), std::size(rows));
  for (size_t i = 0; i < t.size(); ++i) {
    EXPECT_EQ(t[i].control, rows[i].control);
    EXPECT_EQ(t[i].label, rows[i].label);
    EXPECT_EQ(t[i].offset, rows[i].offset) << rows[i].label;
    EXPECT_EQ(t[i].width, rows[i].width) << rows[i].label;
    EXPECT_EQ(t[i].maximum, rows[i].maximum) << rows[i].label;
    EXPECT_EQ(t[i].input.clamp, Clamp::WhileLimit);
    EXPECT_TRUE(t[i].input.digitsOnly);
  }
  EXPECT_EQ(ReadEnd(t), kStateSize);
}

TEST(SuperMarioRpgFields, FiveCharactersTheirRecordsAndWindows) {
  struct Row {
    const char* name;
    const char* windowClass;
    const char* menuItem;
    const char* menuCaption;
    uint32_t base;
    const char* word;
    bool refills;
    Gradient background;
  } rows[] = {
      {"Mario",
       "SMRPGmario",
       "menucharactersmario",
       "&Mario",
       0x20413,
       "Available",
       true,
       {255, 255, 200, 0, 220, 0}},
      {"Mallow",
       "SMRPGmallow",
       "MenuCharactersMallow",
       "M&allow",
       0x20463,
       "Available",
       true,
       {255, 255, 255, 255, 255, 0}},
      {"Geneo",
       "SMRPGgeneo",
       "MenuCharactersGeneo",
       "&Geneo",
       0x2044F,
       "Aval",
       false,
       {0, 0, 255, 0, 255, 255}},
      {"Bowser",
       "SMRPGbowser",
       "MenuCharactersBowser",
       "&Bowser",
       0x2043B,
       "Aval",
       false,
       {0, 0, 255, 122, 0, 0}},
      {"ToadStool",
       "SMRPGtoadstool",
       "MenuCharactersToadStool",
       "&ToadStool",
       0x20427,
       "Aval",
       false,
       {255, 255, 255, 0, 255, 255}},
  };
  ASSERT_EQ(kCharacters.size(), std::size(rows));
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Character& c = kCharacters[i];
    const Row& r = rows[i];
    SCOPED_TRACE(r.name);
    EXPECT_STREQ(c.name, r.name);
    EXPECT_STREQ(c.windowClass, r.windowClass);
    EXPECT_STREQ(c.menuItem, r.menuItem);
    EXPECT_STREQ(c.menuCaption, r.menuCaption);
    EXPECT_EQ(RecordBase(c.record), r.base);
    EXPECT_STREQ(c.word, r.word);
    EXPECT_EQ(c.refills, r.refills);
    EXPECT_EQ(c.backups, r.refills);  // the two that refill are the two that copy first
    const Gradient& g = c.background;
    EXPECT_EQ((std::array{g.red1, g.red2, g.green1, g.green2, g.blue1, g.blue2}),
              (std::array{r.background.red1, r.background.red2, r.background.green1,
                          r.background.green2, r.background.blue1, r.background.blue2}));
    EXPECT_EQ(CharacterFields(c)[2].offset, r.base + 1);  // HP
  }
  // Bowser's HP and Mallow's Experience, as the game keeps them.
  EXPECT_EQ(CharacterFields(Named("Bowser"))[2].offset, 0x2043Cu);
  EXPECT_EQ(CharacterFields(Named("Mallow"))[0].offset, 0x2046Du);
}

TEST(SuperMarioRpgFields, ElevenFieldsOfAWindowInTheirOrder) {
  struct Row {
    const char* control;
    const char* label;
    uint32_t offset;  // from the record's start, or absolute for the FP
    bool shared;
    Width width;
    std::optional<int64_t> maximum;
  } rows[] = {
      {"Text1", "ToadStool Experience", 10, false, kWordEitherSign, std::nullopt},
      {"Text2", "ToadStool Level", 0, false, kByte, 99},
      {"Text3", "ToadStool HP", 1, false, kWordEitherSign, 999},
      {"Text4", "ToadStool Aval HP", 3, false, kWordEitherSign, 999},
      {"Text5", "ToadStool FP", 0x204C4, true, kByte, 99},
      {"Text6", "ToadStool Aval FP", 0x204C5, true, kByte, 99},
      {"Text7", "ToadStool Agility", 5, false, kByte, 255},
      {"Text8", "ToadStool Attack", 6, false, kByte, 255},
      {"Text9", "ToadStool Defense", 7, false, kByte, 255},
      {"Text10", "ToadStool Magic Defense", 8, false, kByte, 255},
      {"Text11", "ToadStool Magic Power", 9, false, kByte, 255},
  };
  const FieldTable& t = CharacterFields(Named("ToadStool"));
  ASSERT_EQ(t.size(), std::size(rows));
  for (size_t i = 0; i < t.size(); ++i) {
    const Row& r = rows[i];
    EXPECT_EQ(t[i].control, r.control);
    EXPECT_EQ(t[i].label, r.label);
    EXPECT_EQ(t[i].offset, r.shared ? r.offset : 0x20427 + r.offset) << r.label;
    EXPECT_EQ(t[i].width, r.width) << r.label;
    EXPECT_EQ(t[i].maximum, r.maximum) << r.label;
    EXPECT_TRUE(t[i].input.digitsOnly) << r.label;
    // The experience box is never held to a maximum.
    EXPECT_EQ(t[i].input.clamp, i == 0 ? Clamp::Never : Clamp::WhileLimit) << r.label;
    EXPECT_TRUE(t[i].copies.empty());
  }
  const FieldTable& mario = CharacterFields(Named("Mario"));
  EXPECT_EQ(mario[3].label, "Mario Available HP");
  EXPECT_EQ(mario[5].label, "Mario Available FP");
}

TEST(SuperMarioRpgFields, EveryWindowSharesTheFpAndKeepsToItsOwnRecord) {
  std::set<uint32_t> touched;
  for (const Character& c : kCharacters) {
    SCOPED_TRACE(c.name);
    const FieldTable& t = CharacterFields(c);
    EXPECT_EQ(t[4].offset, kFp);
    EXPECT_EQ(t[5].offset, kAvailableFp);
    const uint32_t base = RecordBase(c.record);
    std::set<uint32_t> own;
    for (const Field& f : t) {
      for (uint32_t b = 0; b < f.width.bytes; ++b) own.insert(f.offset + b);
    }
    // Bytes 0 to 11 of the record and the two FP bytes: fourteen in all, never 12 to 19.
    EXPECT_EQ(own.size(), 14u);
    for (uint32_t b = 0; b < 12; ++b) EXPECT_TRUE(own.count(base + b)) << "+" << b;
    for (uint32_t b = 12; b < 20; ++b) EXPECT_FALSE(own.count(base + b)) << "+" << b;
    for (uint32_t b = 0; b < 12; ++b) EXPECT_TRUE(touched.insert(base + b).second);
  }
}

TEST(SuperMarioRpgWords, EitherSignTypedTheSameTwoBytesAndBytesTo255) {
  const Field& coins = MainFields()[0];
  const Field& cookies = MainFields()[2];
  const Field& experience = CharacterFields(Named("Geneo"))[0];
  struct Case {
    const Field* field;
    const char* text;
    std::optional<Bytes> bytes;  // nothing: refused
  } cases[] = {
      {&coins, "999", Bytes{0xE7, 0x03}},
      {&coins, "65535", Bytes{0xFF, 0xFF}},
      {&coins, "-1", Bytes{0xFF, 0xFF}},
      {&coins, "-32768", Bytes{0x00, 0x80}},
      {&coins, "32768", Bytes{0x00, 0x80}},
      {&coins, "0", Bytes{0x00, 0x00}},
      {&coins, "65536", {}},
      {&coins, "-32769", {}},
      {&coins, "", {}},
      {&coins, "1.5", {}},
      {&coins, "12a", {}},
      {&experience, "40000", Bytes{0x40, 0x9C}},
      {&experience, "-25536", Bytes{0x40, 0x9C}},
      {&cookies, "255", Bytes{0xFF}},
      {&cookies, "256", {}},
      {&cookies, "-1", {}},
  };
  for (const Case& c : cases) {
    Conversion conv = ConvertField(c.text, *c.field, NumberReading::Whole);
    EXPECT_EQ(conv.ok, c.bytes.has_value()) << c.field->label << " '" << c.text << "'";
    if (c.bytes && conv.ok) {
      EXPECT_EQ(*conv.bytes, *c.bytes) << c.text;
    }
  }
  EXPECT_EQ(ConvertField("65536", coins, NumberReading::Whole).message,
            "Coins must be a whole number from -32768 to 65535.");
  EXPECT_EQ(ConvertField("256", cookies, NumberReading::Whole).message,
            "Cookies Stored (Yoshi's Island) must be a whole number from 0 to 255.");
  // Stored 40000 shows as the game's signed number.
  ASSERT_EQ(experience.offset, 0x20459u);  // Geneo's record + 10
  Bytes image(kStateSize, 0);
  image[0x20459] = 0x40;
  image[0x2045A] = 0x9C;
  EXPECT_EQ(ShowField(image, experience), "-25536");
}

TEST(SuperMarioRpgMagic, AllOfTheirMagicWritesSevenBytesWhole) {
  const Actions& actions = MagicActions();
  ASSERT_EQ(actions.size(), 2u);
  const Action& all = actions[0];
  EXPECT_EQ(all.control, "Command3");
  EXPECT_EQ(all.caption, "All people have all of their magic!");
  EXPECT_EQ(all.trigger, Trigger::Toggle);
  EXPECT_TRUE(all.afterFields);
  const Bytes before(kStateSize, 0xAA);
  Bytes expected = before;
  const std::pair<uint32_t, uint8_t> bytes[] = {
      {0x2044C, 0xF0}, {0x20475, 0xE0}, {0x20476, 0x07}, {0x20461, 0x1F},
      {0x20423, 0x3F}, {0x20437, 0xC0}, {0x20438, 0x0F},
  };
  for (const auto& [offset, value] : bytes) expected[offset] = value;
  EXPECT_EQ(Applied(all.writes, before), expected);
  // In that order, one place at a time.
  EXPECT_EQ(Places(all.writes),
            (std::vector<uint32_t>{0x2044C, 0x20475, 0x20476, 0x20461, 0x20423, 0x20437, 0x20438}));
}

TEST(SuperMarioRpgMagic, RiskyFillsTwentyMagicBytesRecordByRecord) {
  const Action& risky = MagicActions()[1];
  EXPECT_EQ(risky.control, "Command4");
  EXPECT_EQ(risky.caption, "All people have all magic-RISKY");
  EXPECT_EQ(risky.trigger, Trigger::Toggle);
  EXPECT_TRUE(risky.afterFields);
  // One group: arming one disarms the other.
  EXPECT_NE(risky.group, 0);
  EXPECT_EQ(risky.group, MagicActions()[0].group);
  std::vector<uint32_t> expected;
  for (uint32_t start : {0x2044Bu, 0x20473u, 0x2045Fu, 0x20423u, 0x20437u}) {
    for (uint32_t b = 0; b < 4; ++b) expected.push_back(start + b);
  }
  EXPECT_EQ(Places(risky.writes), expected);
  const Bytes after = Applied(risky.writes, Bytes(kStateSize, 0x00));
  size_t ff = 0;
  for (uint8_t b : after) ff += b == 0xFF;
  EXPECT_EQ(ff, 20u);
}

TEST(SuperMarioRpgRefill, HpFromTheFilesAvailableHpAndNinetyNineFp) {
  for (const Character& c : kCharacters) {
    SCOPED_TRACE(c.name);
    const Actions actions = RefillActions(c);
    if (!c.refills) {
      EXPECT_TRUE(actions.empty());
      continue;
    }
    ASSERT_EQ(actions.size(), 1u);
    const Action& a = actions[0];
    EXPECT_EQ(a.control, "Command2");
    EXPECT_EQ(a.caption, "Max HP/FP");
    EXPECT_EQ(a.trigger, Trigger::Button);
    EXPECT_TRUE(a.overFields);
    EXPECT_EQ(a.message.text, "Cheated!");
    EXPECT_EQ(a.message.title, "Savantix");
    EXPECT_EQ(a.message.icon, Icon::None);
    const uint32_t base = RecordBase(c.record);
    Bytes image(kStateSize, 0x11);
    image[base + 3] = 0xB0;  // Available HP 1200
    image[base + 4] = 0x04;
    Bytes expected = image;
    expected[base + 1] = 0xB0;
    expected[base + 2] = 0x04;
    expected[0x204C4] = 99;
    expected[0x204C5] = 99;
    EXPECT_EQ(Applied(a.writes, image), expected);
  }
  // Mallow's four bytes.
  const Actions mallow = RefillActions(Named("Mallow"));
  EXPECT_EQ(Places(mallow[0].writes), (std::vector<uint32_t>{0x20464, 0x20465, 0x204C4, 0x204C5}));
}

}  // namespace
}  // namespace sx::super_mario_rpg
