// Tokimeki Memorial ZSNES savestates: nine statistics, each a signed word, one after the other.
#pragma once

#include <cstdint>

#include "common/core/fields.h"
#include "common/core/zsnes.h"

namespace sx::tokimeki_memorial {

inline constexpr uint32_t kStats = zsnes::Ram7E(0x0B00);  // 0x1713
inline constexpr int kStatCount = 9;

// The smallest savestate that holds all nine.
inline constexpr uint64_t kStateSize = kStats + 2 * kStatCount;

// Text1 "Stamina" to Text9 "Stress", two bytes apart, any text may be typed.
const FieldTable& Fields();

}  // namespace sx::tokimeki_memorial
