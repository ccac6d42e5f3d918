// ZSNES savestates: the Super Nintendo work RAM (bank 7E, then 7F) begins at file offset 0xC13.
#pragma once

#include <cstdint>

namespace sx::zsnes {

inline constexpr uint32_t kWorkRamStart = 0xC13;

// File offset of work-RAM address 7E:xxxx.
constexpr uint32_t Ram7E(uint32_t address) {
  return kWorkRamStart + address;
}
// File offset of work-RAM address 7F:xxxx.
constexpr uint32_t Ram7F(uint32_t address) {
  return kWorkRamStart + 0x10000 + address;
}

// The smallest savestate that holds both work-RAM banks.
inline constexpr uint64_t kStateSize = Ram7F(0x10000);

}  // namespace sx::zsnes
