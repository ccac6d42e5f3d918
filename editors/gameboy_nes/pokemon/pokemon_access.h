// Pokémon (the Pikachu edition) HelloGB savestates: the battle species, level, coins, play time
// and the seen-and-caught flags, with the species table behind the battle species.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/core/actions.h"
#include "common/core/fields.h"

namespace sx::pokemon {

// The species of the Pokémon being fought; 0 outside a battle.
inline constexpr uint32_t kSpeciesOffset = 0x30F7;

// The seen-and-caught flags: two runs of 19 bytes, filled by the toggle button.
inline constexpr uint32_t kFlagRuns[] = {0x3416, 0x3429};
inline constexpr uint32_t kFlagRunLength = 19;

// The play time is kept twice, the second copy this far after the first.
inline constexpr uint32_t kTimeCopyDistance = 0x2000;

// The battle species (Combo1, by name), level, coins and the three parts of the play time
// (hours, minutes, seconds).
const FieldTable& Fields();

// One past the furthest byte a save writes (the second copy of the seconds).
inline constexpr uint64_t kSaveEnd = 0x5B64;

struct Species {
  uint8_t code;      // the byte the savestate holds
  const char* name;  // what the user sees and types
};

// The 150 rows, in rising code order; code 0 is "NOT in battle!".
const std::vector<Species>& SpeciesTable();

// The name shown for a code without a row.
inline constexpr char kUnknownName[] = "???";
// The code stored for a text that is no row's name (the code of "Mew").
inline constexpr uint8_t kFallbackCode = 21;

// The species by name: a code without a row shows "???"; a text that is no row's name writes
// 21; the list box offers the names alphabetically.
const NameTable& SpeciesNames();

// Appends the 150 names in code order after whatever the list already holds.
void AddList(std::vector<std::string>* list);

// The name for a stored code; "???" for a code without a row.
std::string WhichPokemon(int code);

// The code of the row whose name is exactly the text (capitals count, no trimming); 21 for any
// other text.
uint8_t SavePokemon(const std::string& text);

// The toggle button "All Pokémon Seen and Caught-Savestate" (Command4), written before the
// fields: 0xFF into the first 18 bytes of each run, 0x7F into its last.
const Actions& ToggleActions();

}  // namespace sx::pokemon
