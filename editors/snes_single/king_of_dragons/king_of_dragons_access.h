// The King of Dragons ZSNES savestates: lives, level, weapon and shield of both players, each
// held to its maximum whenever its box changes.
#pragma once

#include <cstdint>

#include "common/core/fields.h"
#include "common/core/zsnes.h"

namespace sx::king_of_dragons {

// Player 2's bytes lie this far behind player 1's.
inline constexpr uint32_t kPlayerStride = 0x100;

// The players, and the names of each one's fields in the order of their boxes: lives as stored,
// level, weapon and shield one higher than stored.
inline constexpr const char* kPlayers[] = {"Player 1", "Player 2"};
inline constexpr const char* kValues[] = {"Lives", "Level", "Weapon", "Shield"};

// Text1 to Text4 for player 1, Text5 to Text8 for player 2, labelled "Player 1 Lives" and so on.
const FieldTable& Fields();

}  // namespace sx::king_of_dragons
