// Illusion of Gaia ZSNES savestates: the sixteen inventory slots, each holding an item code
// shown by name.
#pragma once

#include <cstdint>

#include "common/core/fields.h"
#include "common/core/name_table.h"
#include "common/core/zsnes.h"

namespace sx::illusion_of_gaia {

// The inventory: one item code a slot, sixteen slots in a row.
inline constexpr uint32_t kInventory = zsnes::Ram7E(0x0AB4);  // 0x16C7
inline constexpr int kSlots = 16;

// The smallest savestate that holds the whole inventory.
inline constexpr uint64_t kStateSize = kInventory + kSlots;

// The 41 items by name, codes 0 ("Nothing") to 40 ("Red Apple"): any other code shows "????";
// a text that names no item writes 0; the list boxes offer the names alphabetically.
const NameTable& ItemNames();

// Combo1 to Combo16 ("Item #1" to "Item #16"), slot k at kInventory + k - 1.
const FieldTable& Fields();

}  // namespace sx::illusion_of_gaia
