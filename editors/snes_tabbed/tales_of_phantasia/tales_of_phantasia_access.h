// Tales of Phantasia ZSNES savestates (the partly translated release): the party's Gald and the
// hero's, Mint's and Klarth's records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/core/fields.h"
#include "common/core/zsnes.h"

namespace sx::tales_of_phantasia {

inline constexpr uint32_t kGald = zsnes::Ram7E(0x14B3);         // 0x20C6
inline constexpr uint32_t kFirstRecord = zsnes::Ram7E(0x6ACC);  // 0x76DF
inline constexpr uint32_t kRecordSize = 0x100;

// In tab order, which is also the order of their records.
const std::vector<std::string>& Characters();

// Gald (Text1), then each character's Level, HP, Max HP, MP and Max MP (Text2 to Text16).
const FieldTable& Fields();

}  // namespace sx::tales_of_phantasia
