#include "common/core/writes.h"

#include <algorithm>
#include <cstddef>

namespace sx {

Write PutBytes(uint32_t offset, Bytes bytes) {
  Write w;
  w.kind = Write::Kind::Bytes;
  w.offset = offset;
  w.bytes = std::move(bytes);
  return w;
}

Write Fill(uint32_t offset, uint32_t count, uint8_t value, uint32_t step,
           std::vector<uint32_t> skip) {
  Write w;
  w.kind = Write::Kind::Fill;
  w.offset = offset;
  w.count = count;
  w.value = value;
  w.step = step;
  w.skipOffsets = std::move(skip);
  return w;
}

Write Rising(uint32_t offset, uint8_t first, uint8_t last, std::vector<uint8_t> skip) {
  Write w;
  w.kind = Write::Kind::Rising;
  w.offset = offset;
  w.value = first;
  w.last = last;
  w.skipValues = std::move(skip);
  return w;
}

Write Copy(uint32_t from, uint32_t to, uint32_t count) {
  Write w;
  w.kind = Write::Kind::Copy;
  w.from = from;
  w.offset = to;
  w.count = count;
  return w;
}

Write Sum16(uint32_t from, uint32_t fromEnd, uint32_t at) {
  Write w;
  w.kind = Write::Kind::Sum16;
  w.from = from;
  w.fromEnd = fromEnd;
  w.offset = at;
  return w;
}

namespace {

Bytes RisingRun(const Write& w) {
  Bytes run;
  for (int v = w.value; v <= w.last; ++v) {
    const auto b = static_cast<uint8_t>(v);
    if (std::find(w.skipValues.begin(), w.skipValues.end(), b) == w.skipValues.end()) {
      run.push_back(b);
    }
  }
  return run;
}

}  // namespace

std::vector<uint32_t> Write::places() const {
  std::vector<uint32_t> out;
  switch (kind) {
    case Kind::Bytes:
      for (size_t i = 0; i < bytes.size(); ++i) out.push_back(offset + static_cast<uint32_t>(i));
      break;
    case Kind::Fill:
      for (uint32_t i = 0; i < count; ++i) {
        const uint32_t at = offset + i * step;
        if (std::find(skipOffsets.begin(), skipOffsets.end(), at) == skipOffsets.end()) {
          out.push_back(at);
        }
      }
      break;
    case Kind::Rising: {
      const size_t n = RisingRun(*this).size();
      for (size_t i = 0; i < n; ++i) out.push_back(offset + static_cast<uint32_t>(i));
      break;
    }
    case Kind::Copy:
      for (uint32_t i = 0; i < count; ++i) out.push_back(offset + i);
      break;
    case Kind::Sum16:
      out.push_back(offset);
      out.push_back(offset + 1);
      break;
  }
  return out;
}

uint64_t Write::end() const {
  const std::vector<uint32_t> at = places();
  if (at.empty()) return 0;
  return uint64_t{*std::max_element(at.begin(), at.end())} + 1;
}

uint64_t Write::readEnd() const {
  switch (kind) {
    case Kind::Copy: return uint64_t{from} + count;
    case Kind::Sum16: return fromEnd;
    default: return 0;
  }
}

uint64_t WritesEnd(const Writes& writes) {
  uint64_t end = 0;
  for (const Write& w : writes) end = std::max(end, w.end());
  return end;
}

uint64_t WritesReadEnd(const Writes& writes) {
  uint64_t end = 0;
  for (const Write& w : writes) end = std::max(end, w.readEnd());
  return end;
}

uint16_t ByteSum16(const Bytes& image, uint32_t from, uint32_t end) {
  uint32_t sum = 0;
  for (uint32_t i = from; i < end && i < image.size(); ++i) sum += image[i];
  return static_cast<uint16_t>(sum & 0xFFFF);
}

void ApplyWrites(const Writes& writes, const Bytes& image, Patch* patch) {
  // What the file holds so far, for copies and checksums.
  auto current = [&](uint64_t end) {
    Bytes now(image.begin(),
              image.begin() + static_cast<std::ptrdiff_t>(std::min<uint64_t>(end, image.size())));
    Patch within;
    for (const auto& [offset, bytes] : patch->writes()) {
      if (offset < now.size()) {
        Bytes part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min<uint64_t>(
                                                      bytes.size(), now.size() - offset)));
        within.put(offset, part);
      }
    }
    within.applyTo(&now);
    return now;
  };
  for (const Write& w : writes) {
    switch (w.kind) {
      case Write::Kind::Bytes: patch->put(w.offset, w.bytes); break;
      case Write::Kind::Fill:
        if (w.step == 1 && w.skipOffsets.empty()) {
          patch->fill(w.offset, w.count, w.value);
        } else {
          for (uint32_t at : w.places()) patch->putByte(at, w.value);
        }
        break;
      case Write::Kind::Rising: patch->put(w.offset, RisingRun(w)); break;
      case Write::Kind::Copy: {
        const Bytes now = current(w.readEnd());
        patch->put(w.offset, Bytes(now.begin() + w.from, now.begin() + w.from + w.count));
        break;
      }
      case Write::Kind::Sum16: {
        const uint16_t sum = ByteSum16(current(w.readEnd()), w.from, w.fromEnd);
        patch->put(w.offset, {static_cast<uint8_t>(sum & 0xFF), static_cast<uint8_t>(sum >> 8)});
        break;
      }
    }
  }
}

}  // namespace sx
