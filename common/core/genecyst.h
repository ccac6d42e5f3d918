// Genecyst savestates of Genesis games: the Genesis work RAM (FF0000..FFFFFF) lies at file
// offsets 0x2478..0x12477.
#pragma once

#include <cstdint>

namespace sx::genecyst {

inline constexpr uint32_t kWorkRamStart = 0x2478;

// The smallest savestate that holds the whole work RAM.
inline constexpr uint64_t kStateSize = kWorkRamStart + 0x10000;

// The open dialog's file kind and pattern.
inline constexpr char kFileKind[] = "Genecyst Savestates (*.gs0)";
inline constexpr char kFilePattern[] = "*.gs*";

}  // namespace sx::genecyst
