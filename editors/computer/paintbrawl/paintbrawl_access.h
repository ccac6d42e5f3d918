// The PaintBrawl player file: eight players 0x50 bytes apart, each with a salary and three
// skills of one byte, and the money, three bytes that are only ever maxed out.
#pragma once

#include <cstdint>
#include <string>

#include "common/core/actions.h"
#include "common/core/fields.h"

namespace sx::paintbrawl {

// Where the game keeps the file on its own system, and where that is on this one: the same path
// on the compatibility layer's C: drive under the home folder `home`.
inline constexpr char kGamePath[] = "C:\\Program Files\\HeadGames\\PaintBrawl\\current\\Player.dat";
std::string PlayerFile(const std::string& home);

inline constexpr int kPlayers = 8;
inline constexpr uint32_t kFirstSalary = 0xB9;
inline constexpr uint32_t kPlayerStride = 0x50;
inline constexpr int64_t kSkillMaximum = 10;
inline constexpr uint32_t kMoney = 0x51;

// The smallest player file: it ends with player 8's Skill #3.
inline constexpr uint64_t kFileSize = kFirstSalary + kPlayerStride * (kPlayers - 1) + 12 + 1;

// Player by player: Skill #1, #2 and #3 (Text1..Text24, held to 10) and the salary
// (Text25..Text32, nothing but the byte's range).
const FieldTable& Fields();

// "Max Out Money" (Command1): 9,999,999 into the money at once.
const Actions& MoneyActions();

}  // namespace sx::paintbrawl
