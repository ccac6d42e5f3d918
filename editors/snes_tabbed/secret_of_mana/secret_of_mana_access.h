// Secret of Mana ZSNES savestates: the money, the hero's, the girl's and the sprite's records,
// and the runs each character's toggle sets to level 8 magic and weapons.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/core/actions.h"
#include "common/core/fields.h"
#include "common/core/zsnes.h"

namespace sx::secret_of_mana {

inline constexpr uint32_t kMoney = zsnes::Ram7E(0xCC6A);        // 0xD87D
inline constexpr uint32_t kFirstRecord = zsnes::Ram7E(0xE181);  // 0xED94
inline constexpr uint32_t kRecordSize = 0x200;
// Where a record's magic and weapon levels start, and the byte that stands for level 8.
inline constexpr uint32_t kLevelsInRecord = 0x3F;
inline constexpr uint8_t kLevel8 = 0x88;

// In tab order, which is also the order of their records.
const std::vector<std::string>& Characters();

// Money (Text1), then each character's Level, HP, MP, Strength, Agility, Constitution,
// Intelligence, Wisdom, Attack, Defense and Magic Defense (Text2 to Text34).
const FieldTable& Fields();

// "<Character> - Level 8 Magic and Weapons" (Command3 to Command5), written before the fields:
// the hero's run is four bytes, the girl's and the sprite's eight.
const Actions& ToggleActions();

}  // namespace sx::secret_of_mana
