// Names stored as tiles: a fixed number of bytes, each a game's own character code. Some codes
// stand for two characters, some for none.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/core/save_file.h"

namespace sx {

struct TextCodec {
  std::vector<std::pair<uint8_t, std::string>> codes;  // a tile and the text it shows
  std::string unknown = " ";                           // what a tile without a text shows
  uint8_t pad = 0xFF;  // written for a character without a tile, and after the name
  // Tiles dropped from the end of a name when it is shown (the pad, as a rule); -1: none.
  int trimmed = -1;

  // Every tile's text, in order (without the trimmed ones at the end).
  std::string decode(const Bytes& tiles) const;
  // The text as `length` tiles: each character (or the longest run of characters that has a
  // tile) becomes its tile, anything else the pad; the rest of the run is padded.
  Bytes encode(const std::string& text, size_t length) const;
};

}  // namespace sx
