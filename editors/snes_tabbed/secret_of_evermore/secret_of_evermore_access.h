// Secret of Evermore ZSNES savestates: the four kinds of money, the human's and the dog's
// Max HP and Level, and the fill of every spell item.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/core/actions.h"
#include "common/core/fields.h"
#include "common/core/zsnes.h"

namespace sx::secret_of_evermore {

// Words three bytes apart; the byte after each is not theirs.
inline constexpr uint32_t kTalons = zsnes::Ram7E(0x0AC6);       // 0x16D9
inline constexpr uint32_t kFirstRecord = zsnes::Ram7E(0x0A35);  // 0x1648
inline constexpr uint32_t kRecordSize = 0x4A;
inline constexpr uint32_t kSpellItems = zsnes::Ram7E(0x22FF);  // 0x2F12
inline constexpr uint32_t kSpellItemCount = 30;

// In tab order, which is also the order of their records.
const std::vector<std::string>& Characters();

// Talons, Jewel, Gold Money, Credits (Text1 to Text4), then Max HP and Level of the human
// (Text5, Text6) and of the dog (Text7, Text8).
const FieldTable& Fields();

// "99 of All Spell Items" (Command3): 99 of each, written after the fields.
const Actions& ToggleActions();

}  // namespace sx::secret_of_evermore
