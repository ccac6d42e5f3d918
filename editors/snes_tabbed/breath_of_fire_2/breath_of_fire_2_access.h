// Breath of Fire II ZSNES savestates: thirteen values of each of the four party members.
#pragma once

#include <cstdint>

#include "common/core/fields.h"
#include "common/core/zsnes.h"

namespace sx::breath_of_fire_2 {

inline constexpr uint32_t kFirstRecord = zsnes::Ram7E(0x51E7);  // 0x5DFA
inline constexpr uint32_t kRecordSize = 0x40;
inline constexpr int kCharacters = 4;

// For each character ("Character 1" to "Character 4", one page each from page 0): Level, HP,
// Max HP, AP, Max AP, Strength, Stanima, Agility, Offense, Defense, Vigor, Wisdom and Luck,
// in the boxes Text1 to Text52.
const FieldTable& Fields();

}  // namespace sx::breath_of_fire_2
