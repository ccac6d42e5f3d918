#include "editors/gameboy_nes/final_fantasy_1/final_fantasy_1_access.h"

#include <gtest/gtest.h>

namespace sx::final_fantasy_1 {
namespace {

TEST(FinalFantasy1Names, EachTextHasItsTile) {
  const std::pair<const char*, uint8_t> cases[] = {
      {"0", 0x80}, {"9", 0x89}, {"A", 0x8A}, {"Z", 0xA3}, {"a", 0xA4},  {"z", 0xBD},
      {"'", 0xBE}, {",", 0xBF}, {".", 0xC0}, {"-", 0xC2}, {"**", 0xC3}, {"!", 0xC4},
      {"?", 0xC5}, {" ", 0xFF}, {"", 0xFF},  {"*", 0xFF}, {"AB", 0xFF}, {"\u00e9", 0xFF},
  };
  for (const auto& [text, tile] : cases) {
    EXPECT_EQ(EncodeFFINameChar(text), tile) << '"' << text << '"';
  }
}

TEST(FinalFantasy1Names, TilesWithoutATextShowASpace) {
  EXPECT_EQ(DecodeFFINameChar(0xC3), "**");
  EXPECT_EQ(DecodeFFINameChar(0x8A), "A");
  EXPECT_EQ(DecodeFFINameChar(0xA4), "a");
  for (uint8_t tile : {0xC1, 0xC6, 0x7F, 0x00, 0xFF}) {
    EXPECT_EQ(DecodeFFINameChar(tile), " ") << int(tile);
  }
}

TEST(FinalFantasy1Names, SixtyNineTilesRoundTripAndTheRestBecome0xFF) {
  int known = 0;
  for (int tile = 0; tile < 256; ++tile) {
    const uint8_t t = static_cast<uint8_t>(tile);
    const uint8_t again = EncodeFFINameChar(DecodeFFINameChar(t));
    const bool inTable = tile >= 0x80 && tile <= 0xC5 && tile != 0xC1;
    EXPECT_EQ(again, inTable ? t : 0xFF) << tile;
    known += inTable;
  }
  EXPECT_EQ(known, 69);
}

TEST(FinalFantasy1Names, FourTilesAName) {
  const TextCodec& codec = NameCodec();
  EXPECT_EQ(codec.decode({0x8A, 0xA5, 0xFF, 0xFF}), "Ab  ");
  EXPECT_EQ(codec.decode({0xC3, 0x8A, 0xC1, 0x80}), "**A 0");
  EXPECT_EQ(codec.encode("Ab", 4), (Bytes{0x8A, 0xA5, 0xFF, 0xFF}));
  EXPECT_EQ(codec.encode("A B", 4), (Bytes{0x8A, 0xFF, 0x8B, 0xFF}));
  EXPECT_EQ(codec.encode("**A", 4), (Bytes{0xC3, 0x8A, 0xFF, 0xFF}));
  EXPECT_EQ(codec.encode("*A", 4), (Bytes{0xFF, 0x8A, 0xFF, 0xFF}));
  EXPECT_EQ(codec.encode("", 4), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(FinalFantasy1Classes, NamesBothWays) {
  EXPECT_EQ(FFIClassName(0), "Fighter");
  EXPECT_EQ(FFIClassName(3), "Red Sorceror");
  EXPECT_EQ(FFIClassName(11), "Back Mage");
  EXPECT_EQ(FFIClassName(12), "12");
  EXPECT_EQ(FFIClassName(255), "255");
  EXPECT_EQ(FFIClassCode("Knight"), "6");
  EXPECT_EQ(FFIClassCode("Fighter"), "0");
  EXPECT_EQ(FFIClassCode("Back Mage"), "11");
  for (const char* text : {"knight", "Knight ", "", "12", "Black Mage"}) {
    EXPECT_EQ(FFIClassCode(text), text) << '"' << text << '"';
  }
  for (int code = 0; code < 256; ++code) {
    const std::string name = FFIClassName(code);
    EXPECT_EQ(FFIClassCode(name), std::to_string(code)) << code;
  }
}

TEST(FinalFantasy1Lists, ClassesAndSpellsAreAppendedInCodeOrder) {
  std::vector<std::string> classes;
  FillFFIClassList(&classes);
  ASSERT_EQ(classes.size(), 12u);
  for (size_t i = 0; i < classes.size(); ++i) EXPECT_EQ(classes[i], FFIClassName(int(i)));
  FillFFIClassList(&classes);
  EXPECT_EQ(classes.size(), 24u);
  EXPECT_EQ(classes[12], "Fighter");

  std::vector<std::string> spells;
  FillFFISpellListLevel1(&spells);
  EXPECT_EQ(spells, (std::vector<std::string>{"None", "Cure", "Dia", "Protect", "Blink", "Fire",
                                              "Sleeper", "Shape", "Thunder"}));
  FillFFISpellListLevel1(&spells);
  EXPECT_EQ(spells.size(), 18u);
  EXPECT_EQ(spells[9], "None");
}

TEST(FinalFantasy1Fields, SixteenControlArraysOverFourRecords) {
  const FieldTable& t = Fields();
  ASSERT_EQ(t.size(), 64u);
  struct Row {
    const char* control;
    const char* label;
    uint32_t offset;
    Width width;
  } rows[] = {
      {"Text1", "Name", 0x02, TextWidth(4)},  {"Text2", "HP", 0x0A, kWordSigned},
      {"Text3", "Max HP", 0x0C, kWordSigned}, {"Text4", "EXP", 0x07, kWordSigned},
      {"Text5", "Level", 0x26, kByte},        {"Text6", "Next Level", 0x16, kByte},
      {"Text7", "Strength", 0x10, kByte},     {"Text8", "Speed", 0x11, kByte},
      {"Text9", "Intelligence", 0x12, kByte}, {"Text10", "Stamina", 0x13, kByte},
      {"Text11", "Luck", 0x14, kByte},        {"Text12", "Damage", 0x20, kByte},
      {"Text13", "Hit %", 0x21, kByte},       {"Text14", "Absorb", 0x22, kByte},
      {"Text15", "Evade %", 0x23, kByte},     {"Combo1", "Class", 0x00, kByte},
  };
  for (int c = 0; c < 4; ++c) {
    const uint32_t base = 0x100 + 0x40 * static_cast<uint32_t>(c);
    for (int r = 0; r < 16; ++r) {
      const Field& f = t[static_cast<size_t>(16 * c + r)];
      EXPECT_EQ(f.control, rows[r].control + ("_" + std::to_string(c)));
      EXPECT_EQ(f.label, "Character " + std::to_string(c + 1) + " " + rows[r].label);
      EXPECT_EQ(f.offset, base + rows[r].offset) << f.control;
      EXPECT_EQ(f.width, rows[r].width) << f.control;
      EXPECT_EQ(f.page, c) << f.control;
      EXPECT_EQ(f.maximum, std::nullopt) << f.control;
      EXPECT_FALSE(f.input.digitsOnly) << f.control;
      EXPECT_EQ(f.input.clamp, Clamp::Never) << f.control;
      EXPECT_EQ(f.shownOffset, r == kLevel ? 1 : 0) << f.control;
    }
    EXPECT_EQ(t[static_cast<size_t>(16 * c + kName)].codec, &NameCodec());
    EXPECT_EQ(t[static_cast<size_t>(16 * c + kName)].input.typingLimit, 4);
    EXPECT_EQ(t[static_cast<size_t>(16 * c + kClass)].names, &ClassNames());
    EXPECT_EQ(t[static_cast<size_t>(16 * c + kClass)].shown, Shown::List);
  }
  EXPECT_EQ(ReadEnd(t), 0x1E7u);
  EXPECT_EQ(kReadEnd, 0x1E7u);
}

}  // namespace
}  // namespace sx::final_fantasy_1
