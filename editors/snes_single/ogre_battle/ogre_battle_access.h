// Ogre Battle ZSNES savestates: the unit roster, 98 unit slots kept as nine arrays (one per
// value, indexed by slot), split between two windows of 49 slots each, and the class table
// behind each unit's class.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/core/fields.h"
#include "common/core/name_table.h"

namespace sx::ogre_battle {

inline constexpr int kSlots = 98;
// Unit panels of one window; the last is read and written but never paged to.
inline constexpr int kPanels = 49;
inline constexpr int kPanelsInReach = 48;

// One window's share of the roster.
struct Half {
  const char* windowClass;  // "OgreBattle", "OgreBattle2"
  int firstSlot;            // panel p shows unit slot firstSlot + p
  int firstUnit;            // the unit number shown for panel 0
  uint64_t saveEnd;         // one past the furthest byte the window reads and writes
};

inline constexpr Half kFirstHalf{"OgreBattle", 0, 1, 0x100D4};
inline constexpr Half kSecondHalf{"OgreBattle2", 49, 49, 0x10105};

// A value of every unit: its array in the savestate and the control array that shows it.
struct UnitValue {
  const char* array;  // "Text1" ... "Text8", "Combo1": panel p's control is "<array>_<p>"
  const char* name;
  uint32_t base;  // file offset of slot 0's value
  Width width;
  const NameTable* names = nullptr;  // shown by name in a list box
};

// HP, maximum HP, Strength, Agility, Intelligence, Charisma, Alignment, Luck, Class: the order
// in which a unit's values are read, checked and written.
const std::vector<UnitValue>& UnitValues();

// The window's fields: panel 0's nine values, then panel 1's, and so on; each value in its own
// array, slot s at the array's base plus s times its width. Labels start with the unit's number
// ("Unit 49 HP"); those of the panel never paged to with "Hidden unit after unit 48".
FieldTable Fields(const Half& half);

// The 97 class names by code, in code order. A code without a name shows its number, and a text
// that names no class is read as the code's number; the list box starts empty, is filled on
// request and keeps its names in alphabetical order.
const NameTable& ClassNames();

// What a menu item puts into one box of every unit panel: the box's control array and its text.
using UnitFill = std::vector<std::pair<std::string, std::string>>;
// "&Max out!": HP and maximum HP get the answer as typed, the five statistics "255"; the
// alignment and the class stay.
UnitFill MaxOut(const std::string& hp);
// "&High Ali" and "&Low Ali": the alignment of every unit.
UnitFill HighAli();
UnitFill LowAli();

}  // namespace sx::ogre_battle
