#include "editors/sailor_moon/sailor_moon/sailor_moon_access.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace sx::sailor_moon {
namespace {

// The game's record slot of each character.
const std::map<std::string, int> kSlotOf = {
    {"Moon", 0},      {"Mercury", 1}, {"Mars", 2},    {"Jupiter", 3}, {"Venus", 4},
    {"ChibiMoon", 5}, {"Uranus", 6},  {"Neptune", 7}, {"Pluto", 8},   {"Saturn", 9}};

const Field& ByLabel(const FieldTable& table, const std::string& label) {
  for (const Field& f : table) {
    if (f.label == label) return f;
  }
  throw std::runtime_error("no field " + label);
}

size_t Writes(const FieldTable& table) {
  size_t n = 0;
  for (const Field& f : table) n += 1 + f.copies.size();
  return n;
}

TEST(SailorMoonCatalogue, PagesFollowTheTabsAndSlotsTheGame) {
  const std::vector<Entry>& c = Catalogue();
  ASSERT_EQ(c.size(), 102u);
  const std::vector<std::string> pageOrder = {"Moon",   "Jupiter", "Mars",  "Mercury",   "Neptune",
                                              "Saturn", "Uranus",  "Venus", "ChibiMoon", "Pluto"};
  const std::vector<std::string> fieldOrder = {"Level",  "HP",      "Max HP", "EP",    "Max EP",
                                               "Attack", "Defense", "Speed",  "Evade", "LAP"};
  ASSERT_EQ(kCharacters.size(), pageOrder.size());
  std::set<std::string> controls;
  for (size_t i = 0; i < c.size(); ++i) controls.insert(c[i].control);
  EXPECT_EQ(controls.size(), 102u);
  for (int n = 1; n <= 102; ++n) EXPECT_TRUE(controls.count("Text" + std::to_string(n))) << n;

  EXPECT_EQ(c[0].label, "Yen");
  EXPECT_EQ(c[0].control, "Text1");
  EXPECT_EQ(c[1].label, "Saves");
  EXPECT_EQ(c[1].control, "Text2");
  for (size_t p = 0; p < pageOrder.size(); ++p) {
    EXPECT_EQ(kCharacters[p].name, pageOrder[p]);
    for (size_t f = 0; f < fieldOrder.size(); ++f) {
      const Entry& e = c[2 + 10 * p + f];
      EXPECT_EQ(e.label, pageOrder[p] + " " + fieldOrder[f]);
      EXPECT_EQ(e.page, static_cast<int>(p) + 1) << e.label;
      EXPECT_EQ(e.slot, kSlotOf.at(pageOrder[p])) << e.label;
      // Nine boxes numbered by page, then the ten LAP boxes after all of them.
      const int box =
          f < 9 ? 3 + 9 * static_cast<int>(p) + static_cast<int>(f) : 93 + static_cast<int>(p);
      EXPECT_EQ(e.control, "Text" + std::to_string(box)) << e.label;
    }
  }
}

TEST(SailorMoonCatalogue, RecordsWidthsAndMaxima) {
  struct Row {
    const char* field;
    Record record;
    uint32_t offset;
    Width width;
    int64_t maximum;
  } rows[] = {
      {"Level", Record::Character, 0x01, kByte, 99},
      {"HP", Record::Character, 0x11, kWordSigned, 999},
      {"Max HP", Record::Character, 0x0D, kWordSigned, 999},
      {"EP", Record::Character, 0x13, kByte, 99},
      {"Max EP", Record::Character, 0x0F, kByte, 99},
      {"Attack", Record::Stats, 0x04, kByte, 255},
      {"Defense", Record::Stats, 0x06, kByte, 255},
      {"Speed", Record::Stats, 0x08, kByte, 255},
      {"Evade", Record::Stats, 0x0A, kByte, 255},
      {"LAP", Record::Character, 0x05, kByte, 255},
  };
  const std::vector<Entry>& c = Catalogue();
  EXPECT_EQ(c[0].record, Record::General);
  EXPECT_EQ(c[0].offset, 0x26u);
  EXPECT_EQ(c[0].width, kLongSigned);
  EXPECT_FALSE(c[0].maximum.has_value());  // Yen is never clamped
  EXPECT_EQ(c[1].record, Record::General);
  EXPECT_EQ(c[1].offset, 0x10u);
  EXPECT_EQ(c[1].width, kByte);
  EXPECT_EQ(c[1].maximum, 255);
  EXPECT_TRUE(c[1].firstCopyOnly);
  for (size_t i = 2; i < c.size(); ++i) {
    const Row& r = rows[(i - 2) % 10];
    EXPECT_EQ(c[i].record, r.record) << c[i].label;
    EXPECT_EQ(c[i].offset, r.offset) << c[i].label;
    EXPECT_EQ(c[i].width, r.width) << c[i].label;
    EXPECT_EQ(c[i].maximum, r.maximum) << c[i].label;
    EXPECT_FALSE(c[i].firstCopyOnly) << c[i].label;
    const std::string name = r.field;
    if (name == "Max HP") {
      EXPECT_EQ(c[i].statsCopy, 0x00u);
    } else if (name == "Max EP") {
      EXPECT_EQ(c[i].statsCopy, 0x02u);
    } else {
      EXPECT_FALSE(c[i].statsCopy.has_value()) << c[i].label;
    }
  }
}

TEST(SailorMoonSavestate, MoonsEighteenWritesInOrder) {
  const FieldTable& t = SavestateFields();
  ASSERT_EQ(t.size(), 102u);
  EXPECT_EQ(Writes(t), 182u);
  std::vector<uint32_t> places;
  for (size_t i = 0; i < 12; ++i) {
    places.push_back(t[i].offset);
    places.insert(places.end(), t[i].copies.begin(), t[i].copies.end());
  }
  const std::vector<uint32_t> expected = {0x2B29, 0x2B13,  // Yen, Saves
                                          0x1714, 0x4214, 0x1724, 0x4224, 0x1720,
                                          0x4220, 0x49F3,  // Level, HP, Max HP
                                          0x1726, 0x4226, 0x1722, 0x4222, 0x49F5,  // EP, Max EP
                                          0x49F7, 0x49F9, 0x49FB, 0x49FD,  // Attack .. Evade
                                          0x1718, 0x4218};                 // LAP
  EXPECT_EQ(places, expected);
}

TEST(SailorMoonSavestate, CopiesOfOtherSlots) {
  const FieldTable& t = SavestateFields();
  struct Case {
    const char* label;
    uint32_t offset;
    std::vector<uint32_t> copies;
  } cases[] = {
      {"Pluto Max HP", 0x1820, {0x4320, 0x4A73}},
      {"Pluto Max EP", 0x1822, {0x4322, 0x4A75}},
      {"Mercury LAP", 0x1738, {0x4238}},
      {"Saturn LAP", 0x1838, {0x4338}},
      {"Jupiter Level", 0x1774, {0x4274}},
      {"Saturn Evade", 0x4A8D, {}},
      {"Neptune Attack", 0x4A67, {}},
  };
  for (const Case& c : cases) {
    const Field& f = ByLabel(t, c.label);
    EXPECT_EQ(f.offset, c.offset) << c.label;
    EXPECT_EQ(f.copies, c.copies) << c.label;
  }
  // Reads and writes stay within Moon's Level and Saturn's Evade.
  uint32_t lowest = UINT32_MAX;
  for (const Field& f : t) {
    if (f.page == 0) continue;
    lowest = std::min(lowest, f.offset);
    for (uint32_t c : f.copies) lowest = std::min(lowest, c);
  }
  EXPECT_EQ(lowest, 0x1714u);
  EXPECT_EQ(ReadEnd(t), 0x4A8Eu);
  EXPECT_EQ(WriteEnd(t), 0x4A8Eu);
}

TEST(SailorMoonSram, BothBlocksButSavesInTheFirstOnly) {
  const FieldTable& t = SramFields();
  ASSERT_EQ(t.size(), 102u);
  EXPECT_EQ(Writes(t), 243u);
  struct Case {
    const char* label;
    uint32_t offset;
    std::vector<uint32_t> copies;
  } cases[] = {
      {"Saves", 0x0010, {}},
      {"Yen", 0x0026, {0x1026}},
      {"Moon Level", 0x0411, {0x1411}},
      {"Moon LAP", 0x0415, {0x1415}},
      {"Saturn HP", 0x0541, {0x1541}},
      {"Mercury Max HP", 0x043D, {0x143D, 0x05E0, 0x15E0}},
      {"Pluto Max EP", 0x051F, {0x151F, 0x0652, 0x1652}},
      {"Pluto Evade", 0x065A, {0x165A}},
      {"Jupiter Attack", 0x0604, {0x1604}},
  };
  for (const Case& c : cases) {
    const Field& f = ByLabel(t, c.label);
    EXPECT_EQ(f.offset, c.offset) << c.label;
    EXPECT_EQ(f.copies, c.copies) << c.label;
  }
  // Every value but Saves has its twin 0x1000 further on.
  for (const Field& f : t) {
    if (f.label == "Saves") continue;
    ASSERT_FALSE(f.copies.empty()) << f.label;
    EXPECT_EQ(f.copies[0], f.offset + 0x1000) << f.label;
    if (f.copies.size() == 3) {
      EXPECT_EQ(f.copies[2], f.copies[1] + 0x1000) << f.label;
    }
  }
  EXPECT_EQ(ReadEnd(t), 0x066Bu);
  EXPECT_EQ(WriteEnd(t), 0x166Bu);
}

TEST(SailorMoonFields, BothKindsShowTheSameBoxes) {
  const FieldTable& a = SavestateFields();
  const FieldTable& b = SramFields();
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].control, b[i].control);
    EXPECT_EQ(a[i].label, b[i].label);
    EXPECT_EQ(a[i].page, b[i].page);
    EXPECT_EQ(a[i].width, b[i].width);
    EXPECT_EQ(a[i].maximum, b[i].maximum);
    EXPECT_FALSE(a[i].emptyWrites.has_value());  // an empty box is refused
  }
}

TEST(SailorMoonFields, SignedValuesGoBackAsTheyCame) {
  Bytes image(0x166B, 0);
  image[0x26] = 0x00;  // Yen -1073741824
  image[0x27] = 0x00;
  image[0x28] = 0x00;
  image[0x29] = 0xC0;
  image[0x421] = 0xFF;  // Moon HP -1
  image[0x422] = 0xFF;
  const FieldTable& t = SramFields();
  const std::vector<std::string> texts = ShowFields(image, t);
  EXPECT_EQ(texts[0], "-1073741824");
  EXPECT_EQ(texts[3], "-1");  // Moon HP
  Patch patch;
  ASSERT_TRUE(PlanFieldWrites(t, texts, NumberReading::Whole, &patch).ok);
  Bytes after = image;
  patch.applyTo(&after);
  EXPECT_EQ(Bytes(after.begin() + 0x1026, after.begin() + 0x102A), (Bytes{0, 0, 0, 0xC0}));
  EXPECT_EQ(after[0x1421], 0xFF);
  EXPECT_EQ(after[0x1422], 0xFF);
  EXPECT_EQ(Bytes(after.begin(), after.begin() + 0x1000),
            Bytes(image.begin(), image.begin() + 0x1000));
}

TEST(SailorMoonFileKind, ZsBeforeTheLastCharacterInEitherCase) {
  struct Case {
    const char* path;
    FileKind kind;
  } cases[] = {
      {"/saves/sm.zst", FileKind::Savestate},
      {"/saves/sm.zs1", FileKind::Savestate},
      {"/saves/sm.zs7", FileKind::Savestate},
      {"/saves/GAME.ZST", FileKind::Savestate},
      {"/saves/sm.Zst", FileKind::Savestate},
      {"/saves/sm.zSt", FileKind::Savestate},
      {"smzsx", FileKind::Savestate},
      {"zs1", FileKind::Savestate},
      {"/saves/sm.zs\u00e9", FileKind::Savestate},  // the last character is two bytes
      {"/saves/sm.srm", FileKind::Sram},
      {"/saves/sm.srm.bak", FileKind::Sram},
      {"/saves/sm.sav", FileKind::Sram},
      {"/saves/sm.zs", FileKind::Sram},
      {"/saves/sm.zst1", FileKind::Sram},
      {"/saves/\u00e9zs", FileKind::Sram},
      {"zs", FileKind::Sram},
      {"z", FileKind::Sram},
      {"", FileKind::Sram},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KindOfPath(c.path), c.kind) << c.path;
    EXPECT_EQ(&FieldsOf(c.kind),
              c.kind == FileKind::Savestate ? &SavestateFields() : &SramFields());
  }
}

}  // namespace
}  // namespace sx::sailor_moon
