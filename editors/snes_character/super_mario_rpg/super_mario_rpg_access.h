// Super Mario RPG ZSNES savestates: coins, frog coins, stored cookies, the five characters'
// records, the party's FP that all of them share, and the two magic fills.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/core/actions.h"
#include "common/core/fields.h"
#include "common/core/zsnes.h"

namespace sx::super_mario_rpg {

inline constexpr uint32_t kCoins = zsnes::Ram7F(0xF8AF);        // 0x204C2, signed word
inline constexpr uint32_t kFp = zsnes::Ram7F(0xF8B1);           // 0x204C4, byte
inline constexpr uint32_t kAvailableFp = zsnes::Ram7F(0xF8B2);  // 0x204C5, byte
inline constexpr uint32_t kFrogCoins = zsnes::Ram7F(0xF8B3);    // 0x204C6, signed word
// Past the work RAM.
inline constexpr uint32_t kCookies = 0x44E0C;

// Five 20-byte records one after the other: bytes 0 to 11 are edited in the character windows,
// 12 to 15 are left alone, 16 to 19 hold the character's magic.
inline constexpr uint32_t kFirstRecord = zsnes::Ram7F(0xF800);  // 0x20413
inline constexpr uint32_t kRecordSize = 20;
inline constexpr uint32_t kMagic = 16;

// The smallest savestate that holds every value the editor reads.
inline constexpr uint64_t kStateSize = kCookies + 1;

// The records in the savestate's order.
enum Record : int { kMario = 0, kToadStool = 1, kBowser = 2, kGeneo = 3, kMallow = 4 };

inline constexpr uint32_t RecordBase(int record) {
  return kFirstRecord + kRecordSize * static_cast<uint32_t>(record);
}

// A background gradient's start and end values per channel, in GradientForm's order.
struct Gradient {
  int red1, red2, green1, green2, blue1, blue2;
};

// One character window.
struct Character {
  const char* name;         // the window's caption and the start of its labels
  const char* windowClass;  // "SMRPGmario"
  const char* menuItem;     // "menucharactersmario"
  const char* menuCaption;  // "&Mario"
  int record;
  const char* word;  // the HP and FP labels' word: "Available" or "Aval"
  bool refills;      // "Max HP/FP" works (it is greyed out elsewhere)
  bool backups;      // its writes copy the file first while the Backup item is checked
  Gradient background;
};

// In the Characters menu's order.
inline constexpr std::array<Character, 5> kCharacters = {{
    {"Mario",
     "SMRPGmario",
     "menucharactersmario",
     "&Mario",
     kMario,
     "Available",
     true,
     true,
     {255, 255, 200, 0, 220, 0}},
    {"Mallow",
     "SMRPGmallow",
     "MenuCharactersMallow",
     "M&allow",
     kMallow,
     "Available",
     true,
     true,
     {255, 255, 255, 255, 255, 0}},
    {"Geneo",
     "SMRPGgeneo",
     "MenuCharactersGeneo",
     "&Geneo",
     kGeneo,
     "Aval",
     false,
     false,
     {0, 0, 255, 0, 255, 255}},
    {"Bowser",
     "SMRPGbowser",
     "MenuCharactersBowser",
     "&Bowser",
     kBowser,
     "Aval",
     false,
     false,
     {0, 0, 255, 122, 0, 0}},
    {"ToadStool",
     "SMRPGtoadstool",
     "MenuCharactersToadStool",
     "&ToadStool",
     kToadStool,
     "Aval",
     false,
     false,
     {255, 255, 255, 0, 255, 255}},
}};

// The main window's background: cyan at the top to blue at the bottom.
inline constexpr Gradient kMainBackground{0, 0, 255, 0, 255, 255};

// The main window's fields: Coins (Text1), Frog Coins (Text2), Cookies Stored (Text4).
const FieldTable& MainFields();

// A character window's eleven fields, Text1 to Text11, in the order they are read and written:
// Experience, Level, HP, Available HP, the party's FP and Available FP, Agility, Attack,
// Defense, Magic Defense, Magic Power. Each label is the character's name and the field's.
const FieldTable& CharacterFields(const Character& character);

// The main window's two magic toggles, written after the fields; arming one disarms the other:
// "All people have all of their magic!" (Command3) and "All people have all magic-RISKY"
// (Command4).
const Actions& MagicActions();

// "Max HP/FP" (Command2) of a window that refills: HP becomes the Available HP the file holds,
// FP and Available FP 99, written at once.
Actions RefillActions(const Character& character);

// The confirmation of a character window's writes.
const Message& Cheated();

}  // namespace sx::super_mario_rpg
