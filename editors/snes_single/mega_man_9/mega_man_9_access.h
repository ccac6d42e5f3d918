// Rockman & Forte ZSNES savestates: the lives, the bolts, which weapons are held, and the
// strength refill.
#pragma once

#include <cstdint>

#include "common/core/actions.h"
#include "common/core/fields.h"
#include "common/core/zsnes.h"

namespace sx::mega_man_9 {

// The strength byte that "Refill Strength" fills, and what it writes there.
inline constexpr uint32_t kStrengthOffset = zsnes::Ram7E(0x0C2F);
inline constexpr uint8_t kFullStrength = 28;

// A weapon is held when its byte is not 0; a checked box writes 255, a clear one 0.
inline const Flag kWeaponHeld{.set = 255, .clear = 0};

// Lives (Text1), bolts (Text2, a signed word) and the eleven weapon boxes Check2 to Check12, in
// the order they are read. "R. Buster" (Check1) is always held and has no byte.
const FieldTable& Fields();

// The toggle button "Refill Strength" (Command1): while armed, every save fills the strength
// before it writes the fields.
const Actions& ToggleActions();

}  // namespace sx::mega_man_9
