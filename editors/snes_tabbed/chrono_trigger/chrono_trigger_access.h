// Chrono Trigger ZSNES savestates: money, points, the seven characters' records, and the item
// and magic fills.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/core/actions.h"
#include "common/core/fields.h"
#include "common/core/zsnes.h"

namespace sx::chrono_trigger {

inline constexpr uint32_t kFirstRecord = zsnes::Ram7E(0x2600);  // 0x3213
inline constexpr uint32_t kRecordSize = 0x50;

inline constexpr uint32_t kItemIds = zsnes::Ram7E(0x2400);         // 0x3013
inline constexpr uint32_t kItemQuantities = zsnes::Ram7E(0x2500);  // 0x3113
inline constexpr uint32_t kItemSlots = 242;
inline constexpr uint32_t kMagicBlock = zsnes::Ram7E(0x2837);  // 0x344A

struct Character {
  const char* name;
  int record;  // the records lie in the file in another order than the tabs
};

// In tab order.
inline constexpr std::array<Character, 7> kCharacters = {{
    {"Chrono", 0},
    {"Marle", 1},
    {"Lucca", 2},
    {"Ayla", 5},
    {"Frog", 4},
    {"Robo", 3},
    {"Magus", 6},
}};

// Money, Points, then each character's Level, HP, Max HP, MP, Max MP and seven statistics.
const FieldTable& Fields();

// The smallest savestate: both work-RAM banks.
inline constexpr uint64_t kStateSize = zsnes::kStateSize;

// Item identifiers the item fill leaves out.
bool LeftOutItem(int identifier);

// The two toggle buttons: "All / Max out Items!" (Command3) and "All Magic!!" (Command4), both
// written before the fields.
const Actions& ToggleActions();

}  // namespace sx::chrono_trigger
