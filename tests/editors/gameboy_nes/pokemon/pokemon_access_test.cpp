#include "editors/gameboy_nes/pokemon/pokemon_access.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "common/core/alldec.h"

namespace sx::pokemon {
namespace {

// The codes below 191 that name no species; 191 to 255 name none either.
const std::set<int> kCodesWithoutRow = {31,  32,  50,  52,  56,  61,  62,  63,  67,  68,  69,
                                        79,  80,  81,  86,  87,  94,  95,  115, 121, 122, 127,
                                        134, 135, 137, 140, 141, 146, 156, 159, 160, 161, 162,
                                        163, 172, 174, 175, 181, 182, 183, 184};

bool HasRow(int code) {
  return code <= 190 && !kCodesWithoutRow.contains(code);
}

TEST(PokemonSpecies, TableRowsRiseAndNamesAreUnique) {
  const std::vector<Species>& t = SpeciesTable();
  ASSERT_EQ(t.size(), 150u);
  std::set<std::string> names;
  for (size_t i = 0; i < t.size(); ++i) {
    if (i > 0) {
      EXPECT_LT(t[i - 1].code, t[i].code);
    }
    EXPECT_TRUE(HasRow(t[i].code)) << int(t[i].code);
    EXPECT_TRUE(names.insert(t[i].name).second) << t[i].name;
  }
  EXPECT_FALSE(names.contains(kUnknownName));
}

TEST(PokemonSpecies, EveryCodeBothWays) {
  for (int code = 0; code < 256; ++code) {
    const std::string name = WhichPokemon(code);
    if (HasRow(code)) {
      EXPECT_NE(name, "???") << code;
      EXPECT_EQ(SavePokemon(name), code) << name;
    } else {
      EXPECT_EQ(name, "???") << code;
      EXPECT_EQ(SavePokemon(name), 21) << code;
    }
  }
}

TEST(PokemonSpecies, NamesFromCodes) {
  const std::pair<int, const char*> cases[] = {
      {0, "NOT in battle!"}, {1, "Rhydon"}, {7, "NidoKing"},      {21, "Mew"},
      {30, "Tangela"},       {31, "???"},   {42, "Mr. Mime"},     {64, "Farfetch'd"},
      {84, "Pikachu"},       {141, "???"},  {167, "Nidorino(m)"}, {190, "Victreebel"},
      {191, "???"},          {255, "???"},
  };
  for (const auto& [code, name] : cases) EXPECT_EQ(WhichPokemon(code), name) << code;
}

TEST(PokemonSpecies, CodesFromTexts) {
  const std::pair<const char*, int> cases[] = {
      {"NOT in battle!", 0}, {"Mew", 21},     {"Victreebel", 190},   {"Mr. Mime", 42},
      {"Nidoran(f)", 15},    {"mew", 21},     {"Mew ", 21},          {" Rhydon", 21},
      {"rhydon", 21},        {"???", 21},     {"Load a File!!", 21}, {"", 21},
      {"Pikachu", 84},       {"PIKACHU", 21},
  };
  for (const auto& [text, code] : cases) EXPECT_EQ(SavePokemon(text), code) << text;
}

TEST(PokemonSpecies, AddListAppendsInCodeOrder) {
  std::vector<std::string> list;
  AddList(&list);
  ASSERT_EQ(list.size(), 150u);
  EXPECT_EQ(list.front(), "NOT in battle!");
  EXPECT_EQ(list[1], "Rhydon");
  EXPECT_EQ(list[2], "Kangaskhan");
  EXPECT_EQ(list.back(), "Victreebel");
  AddList(&list);
  ASSERT_EQ(list.size(), 300u);
  EXPECT_EQ(list[150], "NOT in battle!");
  EXPECT_EQ(list[299], "Victreebel");
}

const Field& ByControl(const std::string& control) {
  for (const Field& f : Fields()) {
    if (f.control == control) return f;
  }
  throw std::runtime_error("no field " + control);
}

// The code a save writes for the species box, given what the last load read and showed.
uint8_t SpeciesToSave(const std::string& text, const std::optional<Loaded>& loaded) {
  const Conversion c = ConvertField(text, ByControl("Combo1"), NumberReading::RoundHalfEven,
                                    loaded ? &*loaded : nullptr);
  return c.ok && c.bytes ? (*c.bytes)[0] : 0xEE;
}

TEST(PokemonSpecies, AnUnchangedBoxWritesTheCodeThatWasRead) {
  const Loaded unknown{"???", {31}};
  EXPECT_EQ(SpeciesToSave("???", unknown), 31);
  EXPECT_EQ(SpeciesToSave("Rhydon", unknown), 1);
  EXPECT_EQ(SpeciesToSave("rhydon", unknown), 21);
  EXPECT_EQ(SpeciesToSave("???", std::nullopt), 21);
  EXPECT_EQ(SpeciesToSave("Mew", Loaded{"Rhydon", {1}}), 21);
  EXPECT_EQ(SpeciesToSave("Rhydon", Loaded{"Rhydon", {1}}), 1);
}

// The toggle button's writes, laid over an image.
void SeenAndCaughtFill(Patch* patch) {
  ApplyWrites(ToggleActions().at(0).writes, Bytes(0x3500, 0xEE), patch);
}

TEST(PokemonFields, OffsetsWidthsMaximaAndCopies) {
  struct Case {
    const char* control;
    uint32_t offset;
    Width width;
    std::optional<int64_t> maximum;
    std::vector<uint32_t> copies;
  } cases[] = {
      {"Combo1", kSpeciesOffset, kByte, std::nullopt, {}},
      {"Text1", 0x3112, kByte, 99, {}},
      {"Text3", 0x36C3, kBcdWordHighFirst, 9999, {}},
      {"Text4", 0x3B60, kByte, std::nullopt, {0x5B60}},
      {"Text5", 0x3B62, kByte, std::nullopt, {0x5B62}},
      {"Text6", 0x3B63, kByte, std::nullopt, {0x5B63}},
  };
  ASSERT_EQ(Fields().size(), std::size(cases));
  for (const Case& c : cases) {
    const Field& f = ByControl(c.control);
    EXPECT_EQ(f.offset, c.offset) << c.control;
    EXPECT_EQ(f.width, c.width) << c.control;
    EXPECT_EQ(f.maximum, c.maximum) << c.control;
    EXPECT_EQ(f.copies, c.copies) << c.control;
  }
  // Only an empty coin box has a value of its own.
  EXPECT_EQ(ByControl("Text3").emptyWrites, 0);
  for (const char* c : {"Combo1", "Text1", "Text4", "Text5", "Text6"}) {
    EXPECT_FALSE(ByControl(c).emptyWrites.has_value()) << c;
  }
  // A load reads up to the seconds; a save reaches their copy.
  EXPECT_EQ(ReadEnd(Fields()), 0x3B64u);
  EXPECT_EQ(WriteEnd(Fields()), kSaveEnd);
}

TEST(PokemonFields, FlagsShareNoByteWithTheFields) {
  Patch patch;
  SeenAndCaughtFill(&patch);
  for (const auto& [offset, bytes] : patch.writes()) {
    for (uint32_t b = offset; b < offset + bytes.size(); ++b) {
      for (const Field& f : Fields()) {
        std::vector<uint32_t> starts = f.copies;
        starts.push_back(f.offset);
        for (uint32_t s : starts) {
          EXPECT_FALSE(b >= s && b < s + f.width.bytes) << std::hex << b << " " << f.label;
        }
      }
    }
  }
  EXPECT_LE(patch.end(), kSaveEnd);
}

TEST(PokemonCoins, FourDecimalDigitsHighByteFirst) {
  const Field& coins = ByControl("Text3");
  struct Case {
    uint8_t high, low;
    const char* shown;
  } cases[] = {{0x12, 0x34, "1234"}, {0x01, 0x05, "105"}, {0x00, 0x00, "0"},
               {0x99, 0x99, "9999"}, {0x00, 0x07, "7"},   {0x10, 0x00, "1000"}};
  for (const Case& c : cases) {
    Bytes image(kSaveEnd, 0);
    image[0x36C3] = c.high;
    image[0x36C4] = c.low;
    EXPECT_EQ(ShowField(image, coins), c.shown);
    const Conversion v = ConvertField(c.shown, coins, NumberReading::RoundHalfEven);
    ASSERT_TRUE(v.ok) << c.shown;
    EXPECT_EQ(*v.bytes, (Bytes{c.high, c.low})) << c.shown;
  }
}

TEST(PokemonCoins, EveryValueIsItsDigitPairsReadAsHexadecimal) {
  // Each pair of decimal digits, read as hexadecimal, is the byte stored.
  const Field& coins = ByControl("Text3");
  for (int value = 0; value <= 9999; ++value) {
    std::string digits = std::to_string(value);
    digits.insert(0, 4 - digits.size(), '0');
    const Bytes expected = {static_cast<uint8_t>(ConvertHex(digits.substr(0, 2))),
                            static_cast<uint8_t>(ConvertHex(digits.substr(2, 2)))};
    ASSERT_EQ(EncodeValue(value, coins.width), expected) << value;
  }
}

TEST(PokemonCoins, AboveFourDigitsIsRefusedAndEmptyIsNone) {
  const Field& coins = ByControl("Text3");
  const Conversion tooMany = ConvertField("12345", coins, NumberReading::RoundHalfEven);
  EXPECT_FALSE(tooMany.ok);
  EXPECT_EQ(tooMany.message, "Coins must be a number from 0 to 9999.");
  const Conversion empty = ConvertField("", coins, NumberReading::RoundHalfEven);
  ASSERT_TRUE(empty.ok);
  EXPECT_EQ(*empty.bytes, (Bytes{0, 0}));
}

TEST(PokemonFlags, EighteenFullBytesAndASeventhBitByteInEachRun) {
  Patch patch;
  SeenAndCaughtFill(&patch);
  Bytes image(0x3500, 0xEE);
  patch.applyTo(&image);
  EXPECT_EQ(image[0x3415], 0xEE);
  for (uint32_t o = 0x3416; o <= 0x3427; ++o) EXPECT_EQ(image[o], 0xFF) << std::hex << o;
  EXPECT_EQ(image[0x3428], 0x7F);
  for (uint32_t o = 0x3429; o <= 0x343A; ++o) EXPECT_EQ(image[o], 0xFF) << std::hex << o;
  EXPECT_EQ(image[0x343B], 0x7F);
  EXPECT_EQ(image[0x343C], 0xEE);
  EXPECT_EQ(patch.end(), 0x343Cu);
}

}  // namespace
}  // namespace sx::pokemon
