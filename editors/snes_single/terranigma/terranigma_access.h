// Terranigma ZSNES savestates: Arc's level, HP and maximum HP.
#pragma once

#include <cstdint>

#include "common/core/fields.h"
#include "common/core/zsnes.h"

namespace sx::terranigma {

inline constexpr uint32_t kLevel = zsnes::Ram7E(0x0656);  // 0x1269, a byte
inline constexpr uint32_t kMaxHp = zsnes::Ram7E(0x0657);  // 0x126A, a signed word
inline constexpr uint32_t kHp = zsnes::Ram7E(0x065D);     // 0x1270, a signed word

// The smallest savestate that holds all three.
inline constexpr uint64_t kStateSize = kHp + 2;

// Text1 "Arc Level" (at most 99 while Limit is checked), Text2 "Arc HP" and Text3 "Arc Max HP"
// (999 each), digits only.
const FieldTable& Fields();

}  // namespace sx::terranigma
