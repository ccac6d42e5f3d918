#include "editors/sailor_moon/sailor_moon/sailor_moon_access.h"

#include <cassert>
#include <iterator>

#include "common/core/records.h"
#include "common/core/zsnes.h"

namespace sx::sailor_moon {

namespace {

struct PageField {
  const char* name;
  Record record;
  uint32_t offset;
  Width width;
  int64_t maximum;
  std::optional<uint32_t> statsCopy;
};

// In the order the boxes stand on a character's page. HP and Max HP are words and EP and Max EP
// bytes, yet they are held to 999 and 99.
const PageField kPageFields[] = {
    {"Level", Record::Character, 0x01, kByte, 99, std::nullopt},
    {"HP", Record::Character, 0x11, kWordSigned, 999, std::nullopt},
    {"Max HP", Record::Character, 0x0D, kWordSigned, 999, 0x00},
    {"EP", Record::Character, 0x13, kByte, 99, std::nullopt},
    {"Max EP", Record::Character, 0x0F, kByte, 99, 0x02},
    {"Attack", Record::Stats, 0x04, kByte, 255, std::nullopt},
    {"Defense", Record::Stats, 0x06, kByte, 255, std::nullopt},
    {"Speed", Record::Stats, 0x08, kByte, 255, std::nullopt},
    {"Evade", Record::Stats, 0x0A, kByte, 255, std::nullopt},
    {"LAP", Record::Character, 0x05, kByte, 255, std::nullopt},
};
constexpr int kPageFieldCount = static_cast<int>(std::size(kPageFields));

std::vector<Entry> MakeCatalogue() {
  std::vector<Entry> entries = {
      {.control = "Text1",
       .label = "Yen",
       .page = 0,
       .record = Record::General,
       .offset = 0x26,
       .width = kLongSigned},
      {.control = "Text2",
       .label = "Saves",
       .page = 0,
       .record = Record::General,
       .offset = 0x10,
       .width = kByte,
       .maximum = 255,
       .firstCopyOnly = true},
  };
  // The boxes are numbered by page from Text3, except each page's last field (LAP): those ten
  // are numbered after all the others, Text93 (Moon) to Text102 (Pluto). The offsets stay within
  // the record; each file kind places the records.
  RecordSet pages{.first = 3};
  for (int c = 0; c < static_cast<int>(kCharacters.size()); ++c) {
    pages.slots.push_back({kCharacters[c].name, kCharacters[c].slot, c + 1});
  }
  for (int f = 0; f < kPageFieldCount; ++f) {
    const PageField& pf = kPageFields[f];
    RecordField rf{
        .field = {.label = pf.name, .offset = pf.offset, .width = pf.width, .maximum = pf.maximum}};
    if (f == kPageFieldCount - 1) {
      rf.first = 93;
      rf.step = 1;
    }
    pages.fields.push_back(rf);
  }
  const FieldTable rows = ExpandRecords(pages);
  for (size_t i = 0; i < rows.size(); ++i) {
    const PageField& pf = kPageFields[i % kPageFieldCount];
    entries.push_back({.control = rows[i].control,
                       .label = rows[i].label,
                       .page = rows[i].page,
                       .record = pf.record,
                       .slot = pages.slots[i / kPageFieldCount].record,
                       .offset = rows[i].offset,
                       .width = pf.width,
                       .maximum = pf.maximum,
                       .statsCopy = pf.statsCopy});
  }
  return entries;
}

std::optional<uint32_t> RecordStart(const Block& block, Record record, int slot) {
  switch (record) {
    case Record::General: return block.general;
    case Record::Character:
      if (!block.characters) return std::nullopt;
      return *block.characters + kCharacterRecordSize * static_cast<uint32_t>(slot);
    case Record::Stats:
    default:
      if (!block.stats) return std::nullopt;
      return *block.stats + kStatsRecordSize * static_cast<uint32_t>(slot);
  }
}

Layout MakeSavestateLayout() {
  // One general record and one set of statistics; the character records are kept twice.
  return {{
      {.general = zsnes::Ram7E(0x1EF0),
       .characters = zsnes::Ram7E(0x0B00),
       .stats = zsnes::Ram7E(0x3DE0)},
      {.characters = zsnes::Ram7E(0x3600)},
  }};
}

Layout MakeSramLayout() {
  // Two save blocks of one layout, the second 0x1000 bytes after the first.
  constexpr uint32_t kSecondBlock = 0x1000;
  const Block first{.general = 0x0000, .characters = 0x0410, .stats = 0x05D0};
  const Block second{.general = *first.general + kSecondBlock,
                     .characters = *first.characters + kSecondBlock,
                     .stats = *first.stats + kSecondBlock};
  return {{first, second}};
}

}  // namespace

const std::vector<Entry>& Catalogue() {
  static const std::vector<Entry> catalogue = MakeCatalogue();
  return catalogue;
}

const Layout& SavestateLayout() {
  static const Layout layout = MakeSavestateLayout();
  return layout;
}

const Layout& SramLayout() {
  static const Layout layout = MakeSramLayout();
  return layout;
}

FieldTable LayFields(const Layout& layout) {
  FieldTable table;
  table.reserve(Catalogue().size());
  for (const Entry& e : Catalogue()) {
    std::vector<uint32_t> places;
    for (const Block& block : layout.blocks) {
      if (std::optional<uint32_t> start = RecordStart(block, e.record, e.slot)) {
        places.push_back(*start + e.offset);
      }
      if (e.firstCopyOnly) break;
    }
    if (e.statsCopy) {
      for (const Block& block : layout.blocks) {
        if (std::optional<uint32_t> start = RecordStart(block, Record::Stats, e.slot)) {
          places.push_back(*start + *e.statsCopy);
        }
      }
    }
    // The first copy of the game data holds every kind of record.
    assert(!places.empty());
    table.push_back({.control = e.control,
                     .label = e.label,
                     .offset = places.front(),
                     .width = e.width,
                     .maximum = e.maximum,
                     .copies = std::vector<uint32_t>(places.begin() + 1, places.end()),
                     .page = e.page});
  }
  return table;
}

const FieldTable& SavestateFields() {
  static const FieldTable table = LayFields(SavestateLayout());
  return table;
}

const FieldTable& SramFields() {
  static const FieldTable table = LayFields(SramLayout());
  return table;
}

FileKind KindOfPath(const std::string& path) {
  // The byte positions where the last three characters begin (UTF-8 continuation bytes are
  // 10xxxxxx).
  std::vector<size_t> starts;
  for (size_t i = path.size(); i > 0 && starts.size() < 3; --i) {
    if ((static_cast<unsigned char>(path[i - 1]) & 0xC0) != 0x80) starts.push_back(i - 1);
  }
  if (starts.size() < 3) return FileKind::Sram;
  auto lower = [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch + 32) : ch; };
  // Both are single bytes when they are the letters sought.
  const bool zs = lower(path[starts[2]]) == 'z' && lower(path[starts[1]]) == 's';
  return zs ? FileKind::Savestate : FileKind::Sram;
}

const FieldTable& FieldsOf(FileKind kind) {
  return kind == FileKind::Savestate ? SavestateFields() : SramFields();
}

}  // namespace sx::sailor_moon
