// The 7th Saga ZSNES savestates: the money and ten values of the hero and of the partner.
#pragma once

#include <array>
#include <cstdint>

#include "common/core/fields.h"
#include "common/core/zsnes.h"

namespace sx::seventh_saga {

inline constexpr uint32_t kFirstRecord = zsnes::Ram7E(0x1DC2);  // 0x29D5, the hero's
inline constexpr uint32_t kRecordSize = 0x60;
// The money lies inside the hero's record, between his experience and his guard.
inline constexpr uint32_t kMoney = zsnes::Ram7E(0x1DD8);  // 0x29EB

// In tab order, after the General page.
inline constexpr std::array<const char*, 2> kCharacters = {"Hero", "Partner"};

// Money (Text1, General page), then for the hero (Text2 to Text11) and the partner (Text12 to
// Text21): Level, EXP, HP, Max HP, MP, Max MP, Power, Guard, Magic and Speed. Only EXP has a
// maximum.
const FieldTable& Fields();

}  // namespace sx::seventh_saga
