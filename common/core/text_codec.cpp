#include "common/core/text_codec.h"

namespace sx {

std::string TextCodec::decode(const Bytes& tiles) const {
  size_t end = tiles.size();
  if (trimmed >= 0) {
    while (end > 0 && tiles[end - 1] == static_cast<uint8_t>(trimmed)) --end;
  }
  std::string text;
  for (size_t i = 0; i < end; ++i) {
    bool found = false;
    for (const auto& [code, shown] : codes) {
      if (code == tiles[i]) {
        text += shown;
        found = true;
        break;
      }
    }
    if (!found) text += unknown;
  }
  return text;
}

Bytes TextCodec::encode(const std::string& text, size_t length) const {
  Bytes tiles;
  size_t i = 0;
  while (i < text.size() && tiles.size() < length) {
    // The longest text with a tile that the name continues with.
    const std::pair<uint8_t, std::string>* best = nullptr;
    for (const auto& entry : codes) {
      const std::string& shown = entry.second;
      if (shown.empty() || text.compare(i, shown.size(), shown) != 0) continue;
      if (!best || shown.size() > best->second.size()) best = &entry;
    }
    if (best) {
      tiles.push_back(best->first);
      i += best->second.size();
    } else {
      tiles.push_back(pad);
      // Skip one whole UTF-8 character.
      ++i;
      while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
  }
  tiles.resize(length, pad);
  return tiles;
}

}  // namespace sx
