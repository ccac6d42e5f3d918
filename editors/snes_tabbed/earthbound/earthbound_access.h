// EarthBound ZSNES savestates: fourteen values of each of four characters, and the money the
// "Max out Money!" toggle writes. Every value is shown in its own reading (signed where the
// game keeps it signed); no box filters keys or has a maximum.
#pragma once

#include <cstdint>

#include "common/core/actions.h"
#include "common/core/fields.h"
#include "common/core/zsnes.h"

namespace sx::earthbound {

inline constexpr uint32_t kFirstRecord = zsnes::Ram7E(0x99D3);  // 0xA5E6
inline constexpr uint32_t kRecordSize = 0x5F;
inline constexpr uint32_t kFirstSprite = zsnes::Ram7E(0x9887);  // 0xA49A, one per record
inline constexpr uint32_t kMoney = zsnes::Ram7E(0x9831);        // 0xA444
inline constexpr uint32_t kBankedMoney = zsnes::Ram7E(0x9835);  // 0xA448
inline constexpr int kCharacters = 4;

// Page k's controls are element k of the arrays Text1 (Level), Text2 (Experience), Text3 and
// Text4 (HP, left and right of the slash), Text5 and Text6 (PP), Text7 to Text13 (Offense,
// Defense, Speed, Guts, Luck, Vitality, IQ) and Combo1 (Sprite).
// "Character 1" to "Character 4", pages 0 to 3.
const FieldTable& Fields();

// "Max out Money!" (Command3): 99999 and 9999999 written after the fields.
const Actions& ToggleActions();

}  // namespace sx::earthbound
