// Secret of Mana II: the money, the item storage and the three characters' records of a ZSNES
// savestate, the class table, and the three characters of a battery-RAM save with its checksum.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/core/actions.h"
#include "common/core/fields.h"
#include "common/core/name_table.h"
#include "common/core/writes.h"
#include "common/core/zsnes.h"

namespace sx::secret_of_mana_2 {

// A ZSNES savestate through the end of work-RAM bank 7F.
inline constexpr uint64_t kStateSize = zsnes::kWorkRamStart + 0x20000;

inline constexpr uint32_t kMoney = zsnes::Ram7E(0x2C24);  // 0x3837, a word read unsigned
inline constexpr uint8_t kStorageCount = 99;              // what the storage fill puts everywhere

// The main window's one field: the money in Text1.
const FieldTable& MoneyFields();
// The main window's button "99 of every storage item!" (Command3): 99 in every storage slot,
// written at once.
const Actions& MainActions();

// The class of a character: three bytes of its record, the class line (0-5), the class tier
// (0-2) and the class branch. As one code they are read low byte first.
constexpr uint32_t ClassCode(uint32_t line, uint32_t tier, uint32_t branch) {
  return line | tier << 8 | branch << 16;
}
// The 42 class names by code; a code without a name shows "Class Change!", and a text that names
// no class leaves the three bytes as they are. The list offers the names line by line with an
// empty entry between two lines.
const NameTable& ClassTable();

// One character window.
struct Character {
  const char* windowClass;  // "SOMIICharacter1"
  const char* caption;      // "Character 1"
  const char* menuItem;     // "MenuFileCharacter1"
  const char* menuCaption;  // "Character &1"
  uint32_t base;            // where its record starts in the savestate
};

inline constexpr uint32_t kRecordStride = 0x300;
inline constexpr std::array<Character, 3> kCharacters = {{
    {"SOMIICharacter1", "Character 1", "MenuFileCharacter1", "Character &1", zsnes::Ram7F(0xEDF2)},
    {"SOMIICharacter2", "Character 2", "MenuFileCharacter2", "Character &2",
     zsnes::Ram7F(0xEDF2) + kRecordStride},
    {"SOMIICharacter3", "Character 3", "MenuFileCharacter3", "Character &3",
     zsnes::Ram7F(0xEDF2) + 2 * kRecordStride},
}};

// The values of a character's record, each in a box of its own.
inline constexpr int kValuesPerCharacter = 11;

// A character window's fields: Text1 to Text11 (Experience, Level, HP, Aval HP, MP, Aval MP,
// Strength, Agility, Vitality, Intelligence, Spirit) and the class list Combo1. The level is
// stored one below what is shown.
FieldTable CharacterFields(const Character& character);

// The battery-RAM save: its first block, 0x000 to 0x7FF, holds three character records 0xFF
// bytes apart and a checksum over 0x070 to 0x7FC at 0x7FE (the byte 0x7FD is left alone).
inline constexpr uint64_t kSramBlockSize = 0x800;
inline constexpr uint32_t kSramFirstRecord = 0x172;
inline constexpr uint32_t kSramStride = 0xFF;
inline constexpr uint32_t kChecksumFrom = 0x070;
inline constexpr uint32_t kChecksumEnd = 0x7FD;  // one past the last byte summed
inline constexpr uint32_t kChecksumAt = 0x7FE;

// The battery-RAM window's 33 fields: the eleven values of character 1 in Text1 to Text11, of
// character 2 in Text12 to Text22, of character 3 in Text23 to Text33. Labels start with
// "Character 1" and so on; the level is stored as shown.
const FieldTable& SramFields();
// The text beside box Text(index + 1) of the battery-RAM window ("Experience").
std::string SramCaption(size_t index);
// What every battery-RAM save writes after the fields: the low 16 bits of the byte sum of
// 0x070..0x7FC, low byte first at 0x7FE.
const Writes& SramChecksum();

}  // namespace sx::secret_of_mana_2
