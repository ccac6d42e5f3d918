// Fields as data: each editor describes the values it shows as one table (control, label,
// offset, width, maximum) and this one mechanism reads them from the file and writes them back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/core/save_file.h"

namespace sx {

// How a value is stored and shown.
struct Width {
  enum class Kind : uint8_t {
    Unsigned,  // shown 0..2^(8n)-1
    Signed,    // two's complement, shown with its sign
    Bcd,       // two decimal digits a byte, 0..10^(2n)-1
  };
  uint8_t bytes = 1;
  Kind kind = Kind::Unsigned;
  bool highByteFirst = false;

  int64_t min() const;
  int64_t max() const;
  bool operator==(const Width&) const = default;
};

inline constexpr Width kByte{1, Width::Kind::Unsigned, false};
// A signed 16-bit word shown through its unsigned reading (0..65535).
inline constexpr Width kWordUnsigned{2, Width::Kind::Unsigned, false};
inline constexpr Width kWordSigned{2, Width::Kind::Signed, false};
inline constexpr Width kWordSignedHighFirst{2, Width::Kind::Signed, true};
inline constexpr Width kWordUnsignedHighFirst{2, Width::Kind::Unsigned, true};
inline constexpr Width kLongSigned{4, Width::Kind::Signed, false};
// Three bytes written one by one, low byte first.
inline constexpr Width kThreeBytes{3, Width::Kind::Unsigned, false};
// Four decimal digits in two bytes, high byte first (1234 is 12 34).
inline constexpr Width kBcdWordHighFirst{2, Width::Kind::Bcd, true};

struct Field {
  std::string control;  // object name of the box that shows it ("Text12")
  std::string label;    // what the user reads beside the box
  uint32_t offset = 0;  // 0-based file offset of the copy that is read
  Width width = kByte;
  std::optional<int64_t> maximum;      // held to it while Limit is checked
  std::vector<uint32_t> copies;        // further offsets written with the same value, never read
  std::optional<int64_t> emptyWrites;  // what an empty box writes; an empty box is refused if unset
  int page = 0;                        // tab page (0 for windows without tabs)
};

using FieldTable = std::vector<Field>;

// How box text is read on saving: whole numbers only, or decimals rounded half to even.
enum class NumberReading { Whole, RoundHalfEven };

// One past the furthest byte the table reads, and the furthest it writes (copies included).
uint64_t ReadEnd(const FieldTable& table);
uint64_t WriteEnd(const FieldTable& table);

// The stored value at the field's offset (the image must reach ReadEnd). A BCD value with a
// digit above 9 has no number: ShowField gives its hexadecimal digits instead.
int64_t ReadValue(const Bytes& image, uint32_t offset, Width width);
std::string ShowField(const Bytes& image, const Field& field);
std::vector<std::string> ShowFields(const Bytes& image, const FieldTable& table);

Bytes EncodeValue(int64_t value, Width width);

struct Conversion {
  bool ok = false;
  int64_t value = 0;
  std::string message;  // names the field and the numbers it takes
};
// Reads a box's text as a value the field can store.
Conversion ConvertField(const std::string& text, const Field& field, NumberReading reading);

// Reads a decimal number and rounds it half to even ("2.5" is 2, "3.5" is 4).
std::optional<int64_t> RoundHalfEvenNumber(const std::string& text);

// Converts every text (parallel to the table) and, only if all of them convert, adds each
// field's bytes (and its copies) to the patch in table order.
struct FieldPlan {
  bool ok = true;
  std::string message;
  int failedIndex = -1;
};
FieldPlan PlanFieldWrites(const FieldTable& table, const std::vector<std::string>& texts,
                          NumberReading reading, Patch* patch);

}  // namespace sx

namespace sx {

// Every editor registers its field tables, with the smallest file its kind of save can be, so
// one test checks them all: fields inside the file, no two overlapping, maxima that fit.
struct RegisteredTable {
  std::string name;
  const FieldTable& (*table)() = nullptr;
  uint64_t fileSize = 0;
};
struct TableRegistration {
  TableRegistration(const char* name, const FieldTable& (*table)(), uint64_t fileSize);
};
const std::vector<RegisteredTable>& RegisteredTables();

// What is wrong with a table (empty when nothing): a field past the file's end, two fields or
// copies sharing a byte, a maximum outside its width, a control named twice.
std::vector<std::string> CheckTable(const FieldTable& table, uint64_t fileSize);

}  // namespace sx
