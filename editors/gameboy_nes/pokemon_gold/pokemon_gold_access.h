// Pokémon Gold Rew savestates: the species and level of the Pokémon fought in a random
// encounter, the money, and the Pokédex block the toggle button fills; with the table of the
// 251 species behind the species box.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/core/actions.h"
#include "common/core/fields.h"
#include "common/core/name_table.h"

namespace sx::pokemon_gold {

// The species of the Pokémon fought (0 outside a battle), and the second place every save
// writes it to; that one is never read.
inline constexpr uint32_t kSpeciesOffset = 0x9352;
inline constexpr uint32_t kSpeciesCopy = 0x9354;
inline constexpr uint32_t kLevelOffset = 0x9361;
// Two bytes, signed, low byte first.
inline constexpr uint32_t kMoneyOffset = 0x97DA;

// The Pokédex block: 64 bytes the toggle button fills with 0xFF.
inline constexpr uint32_t kPokedexOffset = 0x9DEB;
inline constexpr uint32_t kPokedexLength = 64;

// One past the furthest byte a save may write (the end of the Pokédex block).
inline constexpr uint64_t kSaveEnd = kPokedexOffset + kPokedexLength;

// The species box (Combo1), the level (Text1) and the money (Text2); the boxes take any text.
const FieldTable& Fields();

// The 251 species names in national-number order: number n is entry n - 1.
const std::vector<std::string>& SpeciesTable();

// What a number without a species shows (0, and 252 and above).
inline constexpr char kNotInBattle[] = "NOT in Battle";

// The species by name: a number without a name shows "NOT in Battle"; a text that is no name
// writes 0; the list box offers the names alphabetically.
const NameTable& SpeciesNames();

// Appends the 251 names in number order after whatever the list already holds.
void AddGoldList(std::vector<std::string>* list);

// The name of a species number; "NOT in Battle" for a number without a species.
std::string WhichGoldPokemon(int number);

// The number of the species named exactly by the text (capitals count, nothing trimmed) as
// decimal text, "1" to "251"; "0" for any other text.
std::string SaveGoldPokemon(const std::string& text);

// "PokéDex Completed!" (Command1): while armed, every save fills the Pokédex block.
const Actions& ToggleActions();

}  // namespace sx::pokemon_gold
