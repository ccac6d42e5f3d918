// Final Fantasy III ZSNES savestates: sixteen character records (name, sprite, level,
// experience, HP, MP, statistics, Float and four battle commands), the money and the time, the
// game's name letters, battle commands and sprites, and the Edit-menu fills.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/core/actions.h"
#include "common/core/fields.h"
#include "common/core/name_table.h"
#include "common/core/text_codec.h"
#include "common/core/zsnes.h"

namespace sx::final_fantasy_3 {

inline constexpr int kCharacters = 16;
inline constexpr uint32_t kFirstRecord = zsnes::Ram7E(0x1600);  // 0x2213
inline constexpr uint32_t kRecordSize = 37;
inline constexpr uint8_t kNameLength = 6;

inline constexpr uint32_t kMoney = zsnes::Ram7E(0x1860);  // 0x2473, four bytes
inline constexpr uint32_t kTime = zsnes::Ram7E(0x021B);   // 0x0E2E, three bytes

// One past the furthest byte the editor reads or writes (the All Dances fill at 0x2960).
inline constexpr uint64_t kSaveEnd = zsnes::Ram7E(0x1D4D) + 1;

// What a name letter without a character of its own shows: one control character (U+0081).
inline constexpr char kPlaceholder[] = "\u0081";

// The name letters: 128..153 "A".."Z", 154..179 "a".."z", 180..189 "0".."9", 190..197
// ! ? / : " ' - . and 255 the space; every other code shows the placeholder, and every text
// without a code of its own is written as 255.
const TextCodec& NameCodec();
// The battle commands 0..29; other codes show "NONE!", a text that names none writes 255.
const NameTable& CommandNames();
// The sprites 0..17 and 21; other codes show "???", a text that names none leaves the byte. The
// list offers every name but "Banon".
const NameTable& SpriteNames();

// One name letter and back: the letter of a code (the placeholder for a code without one, also
// outside 0..255), and the code of a one-character text (255 for anything else).
std::string DecodeNameChar(int code);
uint8_t EncodeNameChar(const std::string& character);
// A battle command's name ("NONE!" for a code without one) and code (255 for a text that names
// none, compared exactly).
std::string CommandName(int code);
uint8_t CommandCode(const std::string& name);
// A sprite's name ("???" for a code without one) and code (255 for a text that names none).
std::string SpriteName(int code);
uint8_t SpriteCode(const std::string& name);
// Append the names a list offers to whatever it holds: the 30 commands in code order; the
// sprites 0..16 in code order, then "Kefka".
void FillCommandList(std::vector<std::string>* list);
void FillSpriteList(std::vector<std::string>* list);

// Float: 255 shows "Yes", every other byte "No"; "Yes" writes 255 and "No" 0.
const Flag& FloatFlag();

// Each record's fields in the controls of its page k (0..15): Text1_k name, Text2_k level,
// Text3_k experience, Text4_k/Text5_k HP and maximum HP, Text6_k/Text7_k MP and maximum MP,
// Text8_k..Text11_k Vigor, Speed, Stamina, Magic Power, Text12_k Float, Combo1_k sprite,
// Combo2_k..Combo5_k the four skills; then Text13 money and Text14..Text16 the time.
const FieldTable& Fields();

// The eight check items of the Edit menu, written after the fields in menu order.
const Actions& EditFills();

}  // namespace sx::final_fantasy_3
