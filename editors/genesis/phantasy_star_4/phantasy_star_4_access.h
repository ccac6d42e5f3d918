// Phantasy Star IV Genecyst savestates: the money and the ten characters' records. Every 16-bit
// value of this game is stored high byte first.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/core/fields.h"
#include "common/core/genecyst.h"

namespace sx::phantasy_star_4 {

// Every value this editor touches lies in the savestate's copy of the work RAM.
inline constexpr uint64_t kStateSize = genecyst::kStateSize;

inline constexpr uint32_t kMoney = 0x118B1;  // signed word, high byte first
inline constexpr uint32_t kFirstRecord = 0x11986;
inline constexpr uint32_t kRecordSize = 0x80;

// One character window.
struct Character {
  const char* name;         // the window's caption and the start of its labels
  const char* windowClass;  // "PS4alys"
  const char* menuItem;     // "MenuCharactersAlys"
  const char* menuCaption;  // "&Alys"
  int menuPart;             // the Characters submenu: 1 or 2
  int record;               // 0..9, the record's place in the savestate
  bool confirmsSave;        // shows "Cheated!" after a save (Demi's window does not)
};

// In menu order.
inline constexpr std::array<Character, 10> kCharacters = {{
    {"Alys", "PS4alys", "MenuCharactersAlys", "&Alys", 1, 1, true},
    {"Chaz", "PS4chaz", "MenuCharactersChaz", "&Chaz", 1, 0, true},
    {"Demi", "PS4demi", "MenuCharactersDemi", "&Demi", 1, 6, false},
    {"Gryz", "PS4gryz", "MenuCharactersGryz", "&Gryz", 1, 4, true},
    {"Hahn", "PS4hahn", "MenuCharactersHahn", "&Hahn", 1, 2, true},
    {"Kyra", "PS4kyra", "MenuCharactersKyra", "&Kyra", 2, 9, true},
    {"Raja", "PS4raja", "MenuCharactersRaja", "&Raja", 2, 8, true},
    {"Rika", "PS4rika", "MenuCharactersRika", "R&ika", 2, 5, true},
    {"Rune", "PS4rune", "MenuCharactersRune", "R&une", 2, 3, true},
    {"Wren", "PS4wren", "MenuCharactersWren", "&Wren", 2, 7, true},
}};

// Where a character's 128-byte record starts.
inline constexpr uint32_t RecordBase(int record) {
  return kFirstRecord + kRecordSize * static_cast<uint32_t>(record);
}

// The main window's one field: the money in Text1.
const FieldTable& MoneyFields();

// A character window's eight fields, Text1 to Text8: HP, Aval HP, TP and Aval TP (signed words,
// high byte first), then Strength, Mental, Agility and Dexterity (bytes). Each label is the
// character's name, a space and the field's name.
const FieldTable& CharacterFields(const Character& character);

// The text beside box Text(index + 1) of a character window: the field's label, except that
// Strength's caption ends with a space ("Alys Strength ").
std::string CharacterCaption(const Character& character, size_t index);

}  // namespace sx::phantasy_star_4
