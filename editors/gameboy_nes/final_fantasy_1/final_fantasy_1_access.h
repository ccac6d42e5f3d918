// Final Fantasy I Nesticle savestates: four character records of 64 bytes each, with the name
// tiles, the class codes and the level-1 spell names behind them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/core/fields.h"
#include "common/core/name_table.h"
#include "common/core/text_codec.h"

namespace sx::final_fantasy_1 {

inline constexpr uint32_t kFirstRecord = 0x100;
inline constexpr uint32_t kRecordSize = 0x40;
inline constexpr int kCharacters = 4;
// One past the furthest byte read and written: the last record's level.
inline constexpr uint64_t kReadEnd = kFirstRecord + (kCharacters - 1) * kRecordSize + 0x27;

// The fields of a page in table order; page k's controls are element k of the arrays Text1 to
// Text15 and Combo1.
enum PageField : int {
  kName,          // Text1, four tiles
  kHp,            // Text2
  kMaxHp,         // Text3
  kExperience,    // Text4
  kLevel,         // Text5, shown one above the stored byte
  kNextLevel,     // Text6
  kStrength,      // Text7
  kSpeed,         // Text8
  kIntelligence,  // Text9
  kStamina,       // Text10
  kLuck,          // Text11
  kDamage,        // Text12
  kHit,           // Text13
  kAbsorb,        // Text14
  kEvade,         // Text15
  kClass,         // Combo1
};

// "Character 1" to "Character 4", pages 0 to 3. No box filters keys or has a maximum; a name
// box takes four characters typed.
const FieldTable& Fields();

// The name tiles: digits, capitals, small letters and five marks, a tile for "**", the tile
// 0xC1 without a text; a tile without a text shows a space, a character without a tile is
// written 0xFF.
const TextCodec& NameCodec();
// The twelve classes by name; a code without a name shows its number, and a number typed is
// written as it is.
const NameTable& ClassNames();
// "None" and the eight level-1 spells, by their codes.
const NameTable& SpellNames();

// The tile of a text that is exactly one tile's text; 0xFF for any other text.
uint8_t EncodeFFINameChar(const std::string& text);
// The text of a tile; a space for a tile without a text.
std::string DecodeFFINameChar(uint8_t tile);
// The class name of codes 0 to 11; the code's decimal text for any other code.
std::string FFIClassName(int code);
// The code of the class named exactly by the text, as decimal text; any other text unchanged.
std::string FFIClassCode(const std::string& text);
// Append the twelve class names in code order, and "None" with the eight level-1 spells in code
// order, after whatever the list already holds.
void FillFFIClassList(std::vector<std::string>* list);
void FillFFISpellListLevel1(std::vector<std::string>* list);

}  // namespace sx::final_fantasy_1
