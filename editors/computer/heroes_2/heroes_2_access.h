// Heroes of Might and Magic II saves are changed through the hex editor "Hex Workshop": its
// window is brought forward and keys are typed into it. Each edit is a key sequence built from
// what the window's controls hold: the hex editor's opening keys, a search for the hero's or
// castle's name, cursor moves from the place found, and the new bytes as hexadecimal digits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/core/key_strings.h"

namespace sx::heroes_2 {

// The title the hex editor's window bears, or begins with, while a file is open in it; the item
// edit asks for any of its windows.
inline constexpr char kHexEditor[] = "Hex Workshop - ";
inline constexpr char kAnyHexEditor[] = "Hex Workshop";

// The longest name the game uses ("Master Swordsman"; no hero or castle name is longer). A
// longer text names nothing in a save, and typing it would keep the hex editor busy for long.
inline constexpr size_t kLongestName = 16;
// Why a name typed into a window is not searched for (it is longer than kLongestName), or
// nothing when it may be.
std::optional<std::string> NameRefusal(const std::string& name);

// The hex editor's opening keys (its go-to dialog set back to the start of the file).
void OpeningKeys(KeySequence* s);
// The search for a name typed by the user ("%{f3}", the name as written, "{enter}"). With
// `searchAgain`, a name that is "arie" in any capitals first waits half a second and presses F3.
void NameSearch(KeySequence* s, const std::string& name, bool searchAgain = false);

// The army window's list: eight groups, each a heading, a blank entry and its creatures, a blank
// pair before every group but the first (96 entries).
const std::vector<std::string>& CreatureList();
// The code of a creature (its place among the 66 names, in list order), or nothing for a
// heading, a blank entry or any other text. Names are matched exactly, capitals and all.
std::optional<uint8_t> CreatureCode(const std::string& text);

// One army slot (1 to 5) of the hero given the creature, and its count 255 when `fullCount`.
KeySequence ArmyEdit(const std::string& hero, int slot, const std::string& creature,
                     bool fullCount);
// The castle's best fighters.
KeySequence CastleEdit(const std::string& castle);
// The hero's attack, defense, spell power and knowledge set to 0x40; an unticked one is passed
// over and keeps its value.
struct HeroSkills {
  bool attack = true;
  bool defense = true;
  bool spellPower = true;
  bool knowledge = true;
};
KeySequence HeroEdit(const std::string& hero, const HeroSkills& skills = {});
// Nine favourite artifacts.
KeySequence ItemEdit(const std::string& hero);
inline const std::vector<uint8_t> kFavouriteItems = {0x21, 0x22, 0x27, 0x42, 0x44,
                                                     0x39, 0x3D, 0x0C, 0x0D};
// Full mana, and every spell.
KeySequence ManaEdit(const std::string& hero);
KeySequence AllSpellsEdit(const std::string& hero);

}  // namespace sx::heroes_2
