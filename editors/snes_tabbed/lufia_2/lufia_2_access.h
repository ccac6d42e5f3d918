// Lufia II ZSNES savestates: the seven characters' records, and Money and Coins, which the
// editor only ever maxes out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/core/actions.h"
#include "common/core/fields.h"
#include "common/core/zsnes.h"

namespace sx::lufia_2 {

inline constexpr uint32_t kFirstRecord = zsnes::Ram7E(0x0BBB);  // 0x17CE
inline constexpr uint32_t kRecordSize = 0xBE;
inline constexpr uint32_t kMoney = zsnes::Ram7E(0x0A8A);  // 0x169D
inline constexpr uint32_t kCoins = zsnes::Ram7E(0x0B55);  // 0x1768

// In tab order, which is also the order of their records.
const std::vector<std::string>& Characters();

// Each character's Level, HP, MP, Max HP and Max MP (Text3 to Text37).
const FieldTable& Fields();

// 9,999,999, low byte first.
inline const Bytes kMaxedOut = {0x7F, 0x96, 0x98};

// "Max out!" for Money (Command3) and for Coins (Command4), written before the fields.
const Actions& ToggleActions();

}  // namespace sx::lufia_2
