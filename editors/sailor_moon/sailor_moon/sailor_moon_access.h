// Sailor Moon: Another Story: the 102 values the editor shows (money, saves and the ten
// characters' records) and where its two file kinds keep them: ZSNES savestates and
// battery-RAM images.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/core/fields.h"
#include "common/core/zsnes.h"

namespace sx::sailor_moon {

// The three kinds of game record that hold the values.
enum class Record : uint8_t {
  General,    // money and the save count
  Character,  // level, hit points, energy points, LAP; 0x20 bytes a slot
  Stats,      // attack, defense, speed, evade and copies of the maxima; 0x10 bytes a slot
};

inline constexpr uint32_t kCharacterRecordSize = 0x20;
inline constexpr uint32_t kStatsRecordSize = 0x10;

struct Character {
  const char* name;  // also the caption of its tab page
  int slot;          // the records lie in another order than the pages
};

// In page order: the General page is page 0, Moon page 1 and so on.
inline constexpr std::array<Character, 10> kCharacters = {{
    {"Moon", 0},
    {"Jupiter", 3},
    {"Mars", 2},
    {"Mercury", 1},
    {"Neptune", 7},
    {"Saturn", 9},
    {"Uranus", 6},
    {"Venus", 4},
    {"ChibiMoon", 5},
    {"Pluto", 8},
}};

// One value of the catalogue, independent of the file kind.
struct Entry {
  std::string control;  // "Text12"
  std::string label;    // "Jupiter Level"
  int page = 0;
  Record record = Record::General;
  int slot = -1;        // -1 for the general record
  uint32_t offset = 0;  // within the record
  Width width = kByte;
  std::optional<int64_t> maximum;
  // The offset in the slot's statistics record that keeps a copy of this value (Max HP, Max EP).
  std::optional<uint32_t> statsCopy;
  // Kept in the first copy of the game data only (Saves).
  bool firstCopyOnly = false;
};

// The 102 values in the order of the pages: Yen and Saves, then each character's Level, HP,
// Max HP, EP, Max EP, Attack, Defense, Speed, Evade and LAP.
const std::vector<Entry>& Catalogue();

// Where one copy of the game data keeps its records: slot 0's record of each kind, or nothing
// when this copy lacks records of that kind.
struct Block {
  std::optional<uint32_t> general;
  std::optional<uint32_t> characters;
  std::optional<uint32_t> stats;
};

// A file kind: the copies of the game data it holds. Values are read from the first copy and
// written to every copy that holds their record, then to the statistics copies of the maxima.
struct Layout {
  std::vector<Block> blocks;
};

const Layout& SavestateLayout();
const Layout& SramLayout();

// The catalogue laid out in a file kind: each value at its place in the first copy, with the
// places of its further copies in the order they are written.
FieldTable LayFields(const Layout& layout);

const FieldTable& SavestateFields();
const FieldTable& SramFields();

// The smallest file of each kind: a savestate holds both work-RAM banks; a battery-RAM image
// reaches at least the second block's last value.
inline constexpr uint64_t kSavestateSize = zsnes::kStateSize;
inline constexpr uint64_t kSramSize = 0x166B;

// A file is a savestate when the first two of the last three characters of its name are "zs",
// in either case ("game.zst", "GAME.ZS1"); anything else, a shorter name included, is a
// battery-RAM image. The path is UTF-8.
enum class FileKind { Savestate, Sram };
FileKind KindOfPath(const std::string& path);
const FieldTable& FieldsOf(FileKind kind);

}  // namespace sx::sailor_moon
