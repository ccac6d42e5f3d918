// Magic Knight Rayearth ZSNES savestates: the money and thirteen values of each of six
// characters. No box filters keys or is held to a maximum: a save takes what each field can
// store and refuses anything else.
#pragma once

#include <array>
#include <cstdint>

#include "common/core/fields.h"
#include "common/core/zsnes.h"

namespace sx::magic_knight_rayearth {

inline constexpr uint32_t kMoney = zsnes::Ram7E(0x0D8A);        // 0x199D
inline constexpr uint32_t kFirstRecord = zsnes::Ram7E(0x0DD3);  // 0x19E6
inline constexpr uint32_t kRecordSize = 0x45;

struct Character {
  const char* name;
  int record;  // seven record slots; slot 3 belongs to no page
};

// In tab order, after the General page.
inline constexpr std::array<Character, 6> kCharacters = {{
    {"Hikaru", 0},
    {"Umi", 1},
    {"Fuu", 2},
    {"Acosta", 4},
    {"Caldina", 6},
    {"Lafarga", 5},
}};

// A character page's fields in box order, numbered on from page to page (Text2 to Text14 on
// Hikaru's page, Text15 to Text27 on Umi's, and so on): Level, Level Up Exp, HP (left and right
// box), MP (left and right box), Attack, Defense, Power, Stamina, Agility, Wisdom and Will.
inline constexpr int kPageFields = 13;

// Money (Text1, General page), then the six character pages (Text2 to Text79).
const FieldTable& Fields();

}  // namespace sx::magic_knight_rayearth
