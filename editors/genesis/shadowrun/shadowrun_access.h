// Shadowrun Genecyst savestates: 21 one-byte values of the character, each held to its maximum
// while Limit is checked, and the money, which a toggle fills.
#pragma once

#include <array>
#include <cstdint>

#include "common/core/actions.h"
#include "common/core/fields.h"

namespace sx::shadowrun {

// One value of the character: the caption of its label and where its byte lies.
struct Stat {
  const char* caption;  // the three firearm kinds are indented by two spaces under "Firearms"
  uint32_t offset;
  int maximum;
};

// Text1 to Text21 in this order. The bytes at 0x25F5 and 0x25FE, between them, are the game's.
// clang-format off
inline constexpr std::array<Stat, 21> kStats = {{
    {"Body", 0x25EF, 12},     {"Quickness", 0x25F0, 12},   {"Strength", 0x25F1, 12},
    {"Charisma", 0x25F2, 12}, {"Intelligence", 0x25F3, 12}, {"Willpower", 0x25F4, 12},
    {"Essence", 0x25F6, 12},  {"Magic", 0x25F7, 12},       {"Sorcery", 0x25F8, 12},
    {"Firearms", 0x25F9, 12}, {"  Pistols", 0x25FA, 13},   {"  SMGs", 0x25FB, 13},
    {"  Shotguns", 0x25FC, 13}, {"Combat", 0x25FD, 12},    {"Throwing", 0x25FF, 12},
    {"Computer", 0x2600, 12}, {"Biotech", 0x2601, 12},     {"Electronics", 0x2602, 12},
    {"Reputation", 0x2603, 12}, {"Negotiation", 0x2604, 12}, {"Karma", 0x2605, 255},
}};
// clang-format on

// The nuyen: three bytes, never read, filled with 255 by the toggle.
inline constexpr uint32_t kMoney = 0x12077;
inline constexpr uint32_t kMoneyBytes = 3;

// The smallest savestate that holds every value and the money.
inline constexpr uint64_t kStateSize = kMoney + kMoneyBytes;

// Text1 to Text21 (named by their captions without the indent): any text may be typed; while
// Limit is checked each box is held to its maximum.
const FieldTable& Fields();

// "A Lot of Nuyen!" (Command3): while armed, every save writes 255 into the money first. A click
// also moves the focus to "Save!" (Command1).
const Actions& ToggleActions();

}  // namespace sx::shadowrun
