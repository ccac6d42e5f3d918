// Final Fantasy III tables without a window: the name letters, commands and sprites both ways,
// the records' places, the fills, and what a save writes for a value as it was read.
#include "editors/snes_single/final_fantasy_3/final_fantasy_3_access.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace sx::final_fantasy_3 {
namespace {

const std::string kNameMarks = "!?/:\"'-.";

// The letter each code stands for, as the game's letters go; nothing for the others.
std::optional<char> LetterOf(int code) {
  if (code >= 128 && code <= 153) return char('A' + code - 128);
  if (code >= 154 && code <= 179) return char('a' + code - 154);
  if (code >= 180 && code <= 189) return char('0' + code - 180);
  if (code >= 190 && code <= 197) return kNameMarks[static_cast<size_t>(code - 190)];
  if (code == 255) return ' ';
  return std::nullopt;
}

const Field& FieldOf(const std::string& control) {
  const FieldTable& table = Fields();
  auto it = std::find_if(table.begin(), table.end(),
                         [&](const Field& f) { return f.control == control; });
  EXPECT_NE(it, table.end()) << control;
  return *it;
}

// The bytes a save writes for a text, after a load of `image` showed the field.
std::optional<Bytes> Written(const Field& f, const Bytes& image, const std::string& text) {
  const Loaded loaded = LoadField(image, f);
  Conversion c = ConvertField(text, f, NumberReading::Whole, &loaded);
  EXPECT_TRUE(c.ok) << c.message;
  return c.bytes;
}

TEST(FinalFantasy3Names, EveryCodeDecodesAndEncodesBack) {
  for (int code = 0; code <= 255; ++code) {
    SCOPED_TRACE(code);
    const std::string shown = DecodeNameChar(code);
    if (std::optional<char> letter = LetterOf(code)) {
      EXPECT_EQ(shown, std::string(1, *letter));
      EXPECT_EQ(EncodeNameChar(shown), code);
    } else {
      EXPECT_EQ(shown, "\xC2\x81");  // the placeholder, one character U+0081
      EXPECT_EQ(EncodeNameChar(shown), 255);
    }
  }
  for (int code : {-1, 256, 1000}) EXPECT_EQ(DecodeNameChar(code), kPlaceholder) << code;
}

TEST(FinalFantasy3Names, EveryOtherTextEncodesAs255) {
  // Each printable character is its letter's code when it has one, else 255.
  for (int c = 32; c < 127; ++c) {
    const std::string text(1, char(c));
    int expected = 255;
    for (int code = 0; code <= 255; ++code) {
      if (LetterOf(code) == char(c)) expected = code;
    }
    EXPECT_EQ(EncodeNameChar(text), expected) << text;
  }
  EXPECT_EQ(EncodeNameChar("A"), 128);
  EXPECT_EQ(EncodeNameChar("a"), 154);
  EXPECT_EQ(EncodeNameChar("0"), 180);
  EXPECT_EQ(EncodeNameChar("\""), 194);
  for (const char* text : {"", "AB", "aa", "\xC3\xA9", " "}) EXPECT_EQ(EncodeNameChar(text), 255);
}

TEST(FinalFantasy3Names, ANameIsSixLettersEachWay) {
  const Field& name = FieldOf("Text1_0");
  EXPECT_EQ(name.width, TextWidth(6));
  EXPECT_EQ(name.input.typingLimit, 6);
  const TextCodec& codec = NameCodec();
  EXPECT_EQ(codec.encode("Edgar", 6), (Bytes{132, 157, 160, 154, 171, 255}));
  EXPECT_EQ(codec.encode("Celes!Extra", 6), (Bytes{130, 158, 165, 158, 172, 190}));
  EXPECT_EQ(codec.encode("", 6), Bytes(6, 255));
  EXPECT_EQ(codec.encode("A\xC3\xA9"
                         "B",
                         6),
            (Bytes{128, 255, 129, 255, 255, 255}));
  // A load always shows six letters, spaces and placeholders included.
  EXPECT_EQ(codec.decode({128, 0x41, 255, 197, 255, 255}), "A\xC2\x81 .  ");
  EXPECT_EQ(codec.encode("A\xC2\x81 .  ", 6), (Bytes{128, 255, 255, 197, 255, 255}));
}

TEST(FinalFantasy3Commands, EveryCodeHasItsNameAndBack) {
  const char* names[] = {"Fight",   "Item",    "Magic",   "Morph", "Revert",  "Steal",
                         "Capture", "SwdTech", "Throw",   "Tools", "Blitz",   "Runic",
                         "Lore",    "Sketch",  "Control", "Slot",  "Rage",    "Leap",
                         "Mimic",   "Dance",   "Row",     "Def.",  "Jump",    "X-Magic",
                         "GP Rain", "Summon",  "Health",  "Shock", "Possess", "Magitek"};
  for (int code = 0; code <= 255; ++code) {
    SCOPED_TRACE(code);
    if (code < 30) {
      EXPECT_EQ(CommandName(code), names[code]);
      EXPECT_EQ(CommandCode(names[code]), code);
    } else {
      EXPECT_EQ(CommandName(code), "NONE!");
    }
  }
  EXPECT_EQ(CommandName(-1), "NONE!");
  EXPECT_EQ(CommandCode("X-Magic"), 23);
  for (const char* text : {"x-magic", "NONE!", "", " Fight", "Fight "}) {
    EXPECT_EQ(CommandCode(text), 255) << text;
  }
  std::vector<std::string> list = {"kept"};
  FillCommandList(&list);
  ASSERT_EQ(list.size(), 31u);
  EXPECT_EQ(list[0], "kept");
  for (int code = 0; code < 30; ++code) EXPECT_EQ(list[code + 1], names[code]);
  FillCommandList(&list);
  EXPECT_EQ(list.size(), 61u);
}

TEST(FinalFantasy3Sprites, EveryCodeHasItsNameAndBack) {
  const std::map<int, std::string> named = {
      {0, "Terra"}, {1, "Locke"}, {2, "Cyan"},   {3, "Shadow"}, {4, "Edgar"},
      {5, "Sabin"}, {6, "Celes"}, {7, "Strago"}, {8, "Relm"},   {9, "Setzer"},
      {10, "Mog"},  {11, "Gau"},  {12, "Gogo"},  {13, "Umaro"}, {14, "Dark Soldier"},
      {15, "Imp"},  {16, "Leo"},  {17, "Banon"}, {21, "Kefka"}};
  for (int code = 0; code <= 255; ++code) {
    SCOPED_TRACE(code);
    auto it = named.find(code);
    if (it != named.end()) {
      EXPECT_EQ(SpriteName(code), it->second);
      EXPECT_EQ(SpriteCode(it->second), code);
    } else {
      EXPECT_EQ(SpriteName(code), "???");
    }
  }
  EXPECT_EQ(SpriteCode("???"), 255);
  EXPECT_EQ(SpriteCode("kefka"), 255);
  std::vector<std::string> list;
  FillSpriteList(&list);
  const std::vector<std::string> expected = {
      "Terra",  "Locke", "Cyan", "Shadow", "Edgar", "Sabin",        "Celes", "Strago", "Relm",
      "Setzer", "Mog",   "Gau",  "Gogo",   "Umaro", "Dark Soldier", "Imp",   "Leo",    "Kefka"};
  EXPECT_EQ(list, expected);  // 18 names: Banon can be typed but is not offered
}

TEST(FinalFantasy3Fields, SixteenRecordsAtTheirStride) {
  const FieldTable& table = Fields();
  ASSERT_EQ(table.size(), 16u * 17u + 4u);
  struct Place {
    const char* control;  // on page 0
    uint32_t offset;
    Width width;
  } places[] = {
      {"Combo1", 0x01, kByte},      {"Text1", 0x02, TextWidth(6)}, {"Text2", 0x08, kByte},
      {"Text4", 0x09, kWordSigned}, {"Text5", 0x0B, kWordSigned},  {"Text6", 0x0D, kWordSigned},
      {"Text7", 0x0F, kWordSigned}, {"Text3", 0x11, kWordSigned},  {"Text12", 0x15, kByte},
      {"Combo2", 0x16, kByte},      {"Combo3", 0x17, kByte},       {"Combo4", 0x18, kByte},
      {"Combo5", 0x19, kByte},      {"Text8", 0x1A, kByte},        {"Text9", 0x1B, kByte},
      {"Text10", 0x1C, kByte},      {"Text11", 0x1D, kByte},
  };
  for (int k = 0; k < 16; ++k) {
    for (const Place& p : places) {
      const Field& f = FieldOf(p.control + std::string("_") + std::to_string(k));
      EXPECT_EQ(f.offset, 0x2213u + 37u * k + p.offset) << f.control;
      EXPECT_EQ(f.width, p.width) << f.control;
      EXPECT_EQ(f.page, k);
    }
  }
  EXPECT_EQ(FieldOf("Text2_1").offset, 0x2240u);
  EXPECT_EQ(FieldOf("Combo1_15").offset, 0x243Fu);
  EXPECT_EQ(FieldOf("Text11_15").offset, 0x245Bu);  // the last byte the records use
  EXPECT_EQ(FieldOf("Text2_2").label, "Character 3 Level");
  EXPECT_EQ(FieldOf("Text13").offset, 0x2473u);
  EXPECT_EQ(FieldOf("Text13").width, kLongSigned);
  EXPECT_EQ(FieldOf("Text14").offset, 0x0E2Eu);
  EXPECT_EQ(FieldOf("Text15").offset, 0x0E2Fu);
  EXPECT_EQ(FieldOf("Text16").offset, 0x0E30u);
  for (const Field& f : table) {
    EXPECT_FALSE(f.input.digitsOnly) << f.control;  // every box takes any text
    EXPECT_EQ(f.input.clamp, Clamp::Never) << f.control;
    EXPECT_FALSE(f.maximum) << f.control;
  }
}

TEST(FinalFantasy3Fields, WhatASaveWritesForEachKindOfValue) {
  Bytes image(kSaveEnd, 0);
  const uint32_t r = 0x2213 + 37 * 4;  // record 4
  auto at = [&](uint32_t offset, Bytes bytes) {
    std::copy(bytes.begin(), bytes.end(), image.begin() + offset);
  };
  at(r + 0x01, {18});
  at(r + 0x02, {0x41, 128, 255, 255, 255, 255});
  at(r + 0x11, {0x40, 0x9C});
  at(r + 0x15, {0x80});
  at(r + 0x16, {30, 23, 0, 29});
  at(0x2473, {0xA0, 0x86, 0x01, 0x00});
  struct Case {
    const char* control;
    std::string shown;           // what the load shows
    std::string text;            // what the box holds at save
    std::optional<Bytes> bytes;  // what is written; nothing: the bytes stay
  } cases[] = {
      // Shown as read: the bytes read go back.
      {"Text1_4",
       "\xC2\x81"
       "A    ",
       "\xC2\x81"
       "A    ",
       Bytes{0x41, 128, 255, 255, 255, 255}},
      {"Combo1_4", "???", "???", std::nullopt},  // an unknown sprite is never written
      {"Text12_4", "No", "No", Bytes{0x80}},
      {"Combo2_4", "NONE!", "NONE!", Bytes{30}},
      {"Text3_4", "-25536", "-25536", Bytes{0x40, 0x9C}},
      {"Text13", "100000", "100000", Bytes{0xA0, 0x86, 0x01, 0x00}},
      // Chosen or typed: translated.
      {"Text1_4",
       "\xC2\x81"
       "A    ",
       "Edgar", Bytes{132, 157, 160, 154, 171, 255}},
      {"Text1_4",
       "\xC2\x81"
       "A    ",
       "AA", Bytes{128, 128, 255, 255, 255, 255}},
      {"Combo1_4", "???", "Kefka", Bytes{21}},
      {"Combo1_4", "???", "Banon", Bytes{17}},
      {"Combo1_4", "???", "Nobody", std::nullopt},
      {"Combo1_4", "???", "", std::nullopt},
      {"Text12_4", "No", "Yes", Bytes{255}},
      {"Combo2_4", "NONE!", "", Bytes{255}},
      {"Combo2_4", "NONE!", "magic", Bytes{255}},
      {"Combo3_4", "X-Magic", "Fight", Bytes{0}},
      {"Combo5_4", "Magitek", "NONE!", Bytes{255}},
      {"Text3_4", "-25536", "32767", Bytes{0xFF, 0x7F}},
      {"Text13", "100000", "-1", Bytes{0xFF, 0xFF, 0xFF, 0xFF}},
      {"Text13", "100000", "2147483647", Bytes{0xFF, 0xFF, 0xFF, 0x7F}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.control) + " \"" + c.text + "\"");
    const Field& f = FieldOf(c.control);
    EXPECT_EQ(LoadField(image, f).text, c.shown);
    EXPECT_EQ(Written(f, image, c.text), c.bytes);
  }
  // A Float byte of 255 shows "Yes", and "No" typed over a 0 writes 0.
  at(r + 0x15, {255});
  EXPECT_EQ(LoadField(image, FieldOf("Text12_4")).text, "Yes");
  at(r + 0x15, {0});
  EXPECT_EQ(Written(FieldOf("Text12_4"), image, "No"), Bytes{0});
}

TEST(FinalFantasy3Fields, NumbersOutsideTheirWidthAreRefused) {
  struct Case {
    const char* control;
    const char* text;
    const char* message;
  } cases[] = {
      {"Text2_0", "256", "Character 1 Level must be a whole number from 0 to 255."},
      {"Text4_15", "32768", "Character 16 HP must be a whole number from -32768 to 32767."},
      {"Text11_3", "x", "Character 4 Magic Power must be a whole number from 0 to 255."},
      {"Text13", "2147483648", "Money must be a whole number from -2147483648 to 2147483647."},
      {"Text15", "", "Time (second box) must be a whole number from 0 to 255."},
  };
  for (const Case& c : cases) {
    Conversion conv = ConvertField(c.text, FieldOf(c.control), NumberReading::Whole);
    EXPECT_FALSE(conv.ok) << c.control;
    EXPECT_EQ(conv.message, c.message);
  }
}

TEST(FinalFantasy3Fills, EachItemWritesItsRange) {
  struct Range {
    uint32_t from, to;  // inclusive
  };
  const std::map<std::string, std::pair<std::string, std::vector<Range>>> expected = {
      {"MenuEditAllBlitzs", {"All &Blitzs", {{0x293B, 0x293B}}}},
      {"MenuEditAllDances", {"All &Dances", {{0x2960, 0x2960}}}},
      {"MenuEditAllEspers", {"All &Espers", {{0x267C, 0x267F}}}},
      {"MenuEditAllLores", {"All &Lores", {{0x293C, 0x293D}}}},
      {"MenuEditAllMagic", {"All &Magic(1-14)", {{0x2681, 0x2907}}}},
      {"MenuEditAllRage", {"All &Rages", {{0x293E, 0x295F}}}},
      {"MenuEditAllSwordTechs", {"All &Sword Techs", {{0x290A, 0x290A}}}},
  };
  const Actions& actions = EditFills();
  ASSERT_EQ(actions.size(), 8u);
  const Bytes zero(kSaveEnd, 0);
  for (const Action& a : actions) {
    SCOPED_TRACE(a.control);
    EXPECT_EQ(a.trigger, Trigger::CheckItem);
    EXPECT_TRUE(a.afterFields);
    EXPECT_FALSE(a.checked);
    Patch patch;
    ApplyWrites(a.writes, zero, &patch);
    Bytes after = zero;
    ASSERT_TRUE(patch.applyTo(&after));
    if (a.control == "MenuEditAllItems") {
      EXPECT_EQ(a.caption, "All &Items");
      for (uint32_t n = 0; n < 256; ++n) EXPECT_EQ(after[0x247C + n], n);
      for (uint32_t b = 0x257C; b <= 0x267B; ++b) EXPECT_EQ(after[b], 99);
      EXPECT_EQ(patch.end(), 0x267Cu);
      continue;
    }
    const auto& [caption, ranges] = expected.at(a.control);
    EXPECT_EQ(a.caption, caption);
    size_t written = 0;
    for (uint32_t b = 0; b < after.size(); ++b) {
      const bool inside = std::any_of(ranges.begin(), ranges.end(),
                                      [&](const Range& r) { return b >= r.from && b <= r.to; });
      EXPECT_EQ(after[b], inside ? 0xFF : 0x00) << b;
      written += inside;
    }
    EXPECT_GT(written, 0u);
  }
  // Written in menu order.
  std::vector<std::string> order;
  for (const Action& a : actions) order.push_back(a.control);
  EXPECT_EQ(order,
            (std::vector<std::string>{"MenuEditAllBlitzs", "MenuEditAllDances", "MenuEditAllEspers",
                                      "MenuEditAllLores", "MenuEditAllMagic", "MenuEditAllRage",
                                      "MenuEditAllSwordTechs", "MenuEditAllItems"}));
}

}  // namespace
}  // namespace sx::final_fantasy_3
