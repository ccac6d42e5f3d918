// Final Fantasy V ZSNES savestates: the four characters' records with their in-battle HP and
// ability points, the four ability blocks and the money.
#pragma once

#include <array>
#include <cstdint>

#include "common/core/actions.h"
#include "common/core/fields.h"
#include "common/core/zsnes.h"

namespace sx::final_fantasy_5 {

// The smallest savestate: both work-RAM banks.
inline constexpr uint64_t kStateSize = zsnes::Ram7F(0x10000);

// The characters' main records, one after the other, counted from each record's Level byte.
inline constexpr uint32_t kFirstRecord = zsnes::Ram7E(0x0502);  // 0x1115
inline constexpr uint32_t kRecordSize = 0x50;
// HP(In Battle), a signed word for each character in a table of its own.
inline constexpr uint32_t kFirstBattleHp = zsnes::Ram7E(0x2006);  // 0x2C19
inline constexpr uint32_t kBattleHpSize = 0x80;
// Ability points, one byte for each character.
inline constexpr uint32_t kAbilityPoints = zsnes::Ram7E(0x08F3);  // 0x1506
// The abilities: a block of 20 bytes for each character, of which the buttons write 18.
inline constexpr uint32_t kFirstAbilityBlock = zsnes::Ram7E(0x08F7);  // 0x150A
inline constexpr uint32_t kAbilityBlockSize = 0x14;
// The money: 24 bits, low byte first, right after the last ability block.
inline constexpr uint32_t kMoney = zsnes::Ram7E(0x0947);  // 0x155A

// Every ability of a character, written over the first 18 bytes of its block.
inline constexpr std::array<uint8_t, 18> kAllAbilities = {
    0xFF, 0xFF, 0xFF, 0xFB, 0xE9, 0xE0, 0xFC, 0xFC, 0xFC,
    0xFC, 0xF8, 0xE0, 0xC0, 0xFF, 0xFF, 0xFF, 0xFF, 0x80,
};
// 9,999,999.
inline constexpr std::array<uint8_t, 3> kMaxMoney = {0x7F, 0x96, 0x98};

// One character and its window.
struct Character {
  const char* windowClass;    // "FFVcara"
  const char* caption;        // the window's caption and the menu's: "Galuf/Cara"
  const char* name;           // the start of its labels: "Cara"
  const char* menuItem;       // "menufilegalufcara"
  const char* menuCaption;    // "&Galuf/Cara"
  const char* abilityButton;  // its "All Abilities-" button in the main window
  int record;                 // 0..3, in the order of the records in the savestate
  int shade;                  // the window's background: a ShadeForm code
  // Its boxes are numbered with the level after the three HP boxes (Text4), not first.
  bool levelFourth;
};

// In the order of the records and of the Characters menu.
inline constexpr std::array<Character, 4> kCharacters = {{
    {"FFVhero", "Hero", "Hero", "menucharactershero", "&Hero", "Command1", 0, 4, true},
    {"FFVlenna", "Lenna", "Lenna", "menucharacterslenna", "&Lenna", "Command3", 1, 255, false},
    {"FFVcara", "Galuf/Cara", "Cara", "menufilegalufcara", "&Galuf/Cara", "Command4", 2, 2, false},
    {"FFVfaris", "Faris", "Faris", "menucharactersfaris", "&Faris", "Command5", 3, 3, false},
}};

inline constexpr uint32_t RecordBase(int record) {
  return kFirstRecord + kRecordSize * static_cast<uint32_t>(record);
}
inline constexpr uint32_t BattleHp(int record) {
  return kFirstBattleHp + kBattleHpSize * static_cast<uint32_t>(record);
}
inline constexpr uint32_t AbilityBlock(int record) {
  return kFirstAbilityBlock + kAbilityBlockSize * static_cast<uint32_t>(record);
}

// What every write of this editor says once it is done: "Cheated!", titled "Savantix", no icon.
const Message& CheatedMessage();

// The main window's five buttons, in the window's order: "Max Out Money" (Command2), then the
// four "All Abilities-" buttons. Each writes at once.
const Actions& MainActions();

// A character window's eleven fields, top to bottom: Level, HP, Available HP, HP(In Battle),
// MP, Available MP, Strength, Agility, Vitality (each shown 5 above the stored byte), Magic
// Power (shown 10 above) and Ability Points. Each label is the character's name, a space and
// the field's name.
const FieldTable& CharacterFields(const Character& character);

// "Max HP/MP" (Command2): HP and HP(In Battle) take the Available HP the file holds, MP and
// Available MP take 999; written at once.
const Actions& CharacterActions(const Character& character);

}  // namespace sx::final_fantasy_5
