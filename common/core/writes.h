// Writes as data: what an armed toggle, a checked menu item or a button adds to a save, said as
// bytes at an offset, a fill, a rising run, a copy of bytes already in the file, or a checksum.
// Copies and checksums read the file as it will be once the writes before them are made.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/core/save_file.h"

namespace sx {

struct Write {
  enum class Kind : uint8_t { Bytes, Fill, Rising, Copy, Sum16 };
  Kind kind = Kind::Bytes;
  uint32_t offset = 0;  // where the write starts
  // Bytes: the bytes. Fill: one byte, `value`.
  sx::Bytes bytes;
  uint32_t count = 0;                 // Fill: how many places; Copy: how many bytes
  uint32_t step = 1;                  // Fill: the distance between places
  uint8_t value = 0;                  // Fill: the byte; Rising: the first value
  uint8_t last = 0;                   // Rising: the last value
  std::vector<uint32_t> skipOffsets;  // Fill: places left as they are
  std::vector<uint8_t> skipValues;    // Rising: values left out of the run
  uint32_t from = 0;                  // Copy: source; Sum16: first byte summed
  uint32_t fromEnd = 0;               // Sum16: one past the last byte summed

  // One past the furthest byte it writes, and the furthest it reads (0 when it reads none).
  uint64_t end() const;
  uint64_t readEnd() const;
  // The places it writes.
  std::vector<uint32_t> places() const;
};

// The bytes given, from `offset` on.
Write PutBytes(uint32_t offset, Bytes bytes);
// `value` at `count` places from `offset`, `step` apart, but for `skip`.
Write Fill(uint32_t offset, uint32_t count, uint8_t value, uint32_t step = 1,
           std::vector<uint32_t> skip = {});
// The values first..last in rising order (without `skip`), one a byte from `offset`.
Write Rising(uint32_t offset, uint8_t first, uint8_t last, std::vector<uint8_t> skip = {});
// `count` bytes from `from` to `to`.
Write Copy(uint32_t from, uint32_t to, uint32_t count);
// The low 16 bits of the sum of the bytes from..fromEnd-1, low byte first at `at`.
Write Sum16(uint32_t from, uint32_t fromEnd, uint32_t at);

using Writes = std::vector<Write>;

uint64_t WritesEnd(const Writes& writes);
uint64_t WritesReadEnd(const Writes& writes);

// Adds the writes to the patch in order. `image` is the file as it was read (it must reach
// WritesReadEnd); what a copy or a checksum reads includes the patch's earlier writes.
void ApplyWrites(const Writes& writes, const Bytes& image, Patch* patch);

// The low 16 bits of a byte sum.
uint16_t ByteSum16(const Bytes& image, uint32_t from, uint32_t end);

}  // namespace sx
