// Zelda 3 ZSNES savestates: the four bottles by name, money, small keys, bombs, arrows, the
// sword, shield and armor levels, and the three toggle actions.
#pragma once

#include <cstdint>

#include "common/core/actions.h"
#include "common/core/fields.h"
#include "common/core/name_table.h"
#include "common/core/zsnes.h"

namespace sx::zelda_3 {

inline constexpr uint32_t kBottles = zsnes::Ram7E(0xF35C);  // 0xFF6F, four bytes
inline constexpr uint32_t kMoney = zsnes::Ram7E(0xF360);    // 0xFF73, a signed word
inline constexpr uint32_t kSmallKeys = zsnes::Ram7E(0xF36F);
inline constexpr uint32_t kBombs = zsnes::Ram7E(0xF343);
inline constexpr uint32_t kArrows = zsnes::Ram7E(0xF377);
inline constexpr uint32_t kSword = zsnes::Ram7E(0xF359);
inline constexpr uint32_t kShield = zsnes::Ram7E(0xF35A);
inline constexpr uint32_t kArmor = zsnes::Ram7E(0xF35B);
// The items the "All items!" toggle gives, from the bow on; the bombs byte among them is left.
inline constexpr uint32_t kItems = zsnes::Ram7E(0xF340);
// Hearts (the most, then the current), magic, and the magic upgrade.
inline constexpr uint32_t kMostHearts = zsnes::Ram7E(0xF36C);
inline constexpr uint32_t kHearts = zsnes::Ram7E(0xF36D);
inline constexpr uint32_t kMagic = zsnes::Ram7E(0xF36E);
inline constexpr uint32_t kMagicUpgrade = zsnes::Ram7E(0xF37B);

// The smallest savestate that holds every value and every toggle's bytes (the magic upgrade).
inline constexpr uint64_t kStateSize = kMagicUpgrade + 1;

// The nine bottle contents by name, codes 0 ("None") to 8 ("Good Bee"): any other code shows
// "???"; a text that names none writes 0; the lists offer the names alphabetically.
const NameTable& BottleNames();

// Combo1 to Combo4 (the bottles), Text1 money (three characters may be typed), Text2 small keys
// (one), Text3 bombs (two), Text4 arrows (two), and the stepping labels Label10 sword level (top
// step 4), Label12 shield type (3) and Label14 armor type (2).
const FieldTable& Fields();

// The toggle buttons, written before the fields in this order: "All items!" (Command1, from
// kItems to the byte before the sword), "Max Out Hearts + Magic" (Command3), "Refill Hearts +
// Magic" (Command2), whose copy of the most hearts reads what the earlier ones wrote.
const Actions& ToggleActions();

}  // namespace sx::zelda_3
