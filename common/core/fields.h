// Fields as data: each editor describes the values it shows as one table (control, label,
// offset, width, how the value is shown and typed) and this one mechanism reads them from the
// file and writes them back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/core/name_table.h"
#include "common/core/save_file.h"
#include "common/core/text_codec.h"

namespace sx {

// How a value is stored.
struct Width {
  enum class Kind : uint8_t {
    Unsigned,  // 0..2^(8n)-1
    Signed,    // two's complement, shown with its sign
    Bcd,       // two decimal digits a byte, 0..10^(2n)-1
    Text,      // n bytes of a name, through the field's text codec
  };
  uint8_t bytes = 1;
  Kind kind = Kind::Unsigned;
  bool highByteFirst = false;
  // A signed value that also takes the unsigned reading of its bytes when typed (for two bytes,
  // -32768..65535: 65535 and -1 are the same two bytes).
  bool eitherSign = false;

  // The stored range, and the range a box may hold for it.
  int64_t min() const;
  int64_t max() const;
  int64_t inputMin() const { return min(); }
  int64_t inputMax() const;
  bool operator==(const Width&) const = default;
};

inline constexpr Width kByte{1, Width::Kind::Unsigned, false};
// A signed 16-bit word shown through its unsigned reading (0..65535).
inline constexpr Width kWordUnsigned{2, Width::Kind::Unsigned, false};
inline constexpr Width kWordSigned{2, Width::Kind::Signed, false};
// A signed word that also takes 32768..65535 typed (written as the same two bytes as -32768..-1).
inline constexpr Width kWordEitherSign{2, Width::Kind::Signed, false, true};
inline constexpr Width kWordSignedHighFirst{2, Width::Kind::Signed, true};
inline constexpr Width kWordUnsignedHighFirst{2, Width::Kind::Unsigned, true};
inline constexpr Width kLongSigned{4, Width::Kind::Signed, false};
// Three bytes written one by one, low byte first.
inline constexpr Width kThreeBytes{3, Width::Kind::Unsigned, false};
// Four decimal digits in two bytes, high byte first (1234 is 12 34).
inline constexpr Width kBcdWordHighFirst{2, Width::Kind::Bcd, true};
// A name of n tiles.
constexpr Width TextWidth(uint8_t tiles) {
  return Width{tiles, Width::Kind::Text, false};
}

// How box text is read on saving (and by a clamp that reads decimals): whole numbers only, or
// decimals rounded half to even.
enum class NumberReading { Whole, RoundHalfEven };

// When a box is held to its field's maximum.
enum class Clamp : uint8_t {
  Never,
  WhileLimit,  // while the window's (or its editor window's) Limit item is checked
  Always,
};

// What typing into a field's box may do. A load always shows the whole value.
struct Input {
  bool digitsOnly = true;  // the digit key filter
  Clamp clamp = Clamp::WhileLimit;
  // The clamp rewrites every number it reads (leading zeros go); when false it replaces only a
  // number above the maximum and leaves other text as typed.
  bool rewrite = true;
  int typingLimit = 0;  // characters a person may type; 0: no limit
};

inline constexpr Input kFreeInput{.digitsOnly = false, .clamp = Clamp::Never};

// The control that shows a field.
enum class Shown : uint8_t {
  Box,      // a text box: numbers, names through a codec
  List,     // an editable list box: names through a name table, or a number
  Check,    // a check box: the field's flag
  Caption,  // a read-only box whose click switches between the flag's two captions
  Label,    // a label showing the value
  Stepper,  // a label whose click steps the value 1, 2, ... up to stepTop and back to 1 (a
            // value above stepTop steps on up to the width's highest, then back to 1)
};

// A field shown as a two-state control.
struct Flag {
  int64_t set = 1;               // written while checked
  std::optional<int64_t> clear;  // written while clear; nothing: a clear box writes nothing
  bool anyNonZeroIsSet = true;   // on reading, any value but 0 is set; else only `set` is
  std::string setText = "1";     // the two texts the control shows
  std::string clearText = "0";
};

inline const Flag kCheckFlag{.set = 1, .clear = 0};

struct Field {
  std::string control;  // object name of the control that shows it ("Text12")
  std::string label;    // what the user reads beside it, and what messages call it
  uint32_t offset = 0;  // 0-based file offset of the copy that is read
  Width width = kByte;
  std::optional<int64_t> maximum;      // in shown terms; the clamp holds the box to it
  std::vector<uint32_t> copies;        // further offsets written with the same bytes, never read
  std::optional<int64_t> emptyWrites;  // what an empty box writes; an empty box is refused if unset
  int page = 0;                        // tab or pager page (0 for windows without pages)
  Input input;
  int64_t shownOffset = 0;  // the box shows the stored value plus this
  Shown shown = Shown::Box;
  const NameTable* names = nullptr;  // a code shown by name
  const TextCodec* codec = nullptr;  // for Width::Kind::Text
  const Flag* flag = nullptr;        // for check boxes and two-state captions
  int64_t stepTop = 0;               // for steppers
  // While its control still shows what the last load put there, a save writes back the bytes
  // that were read rather than what the text converts to: for a code shown by a fallback text,
  // a name whose tiles have no letter, or digits that are no number. Every other field writes
  // what its control shows, so an untouched check box writes its set value.
  bool keepUntouched = false;

  // One past the last byte of the copy that is read.
  uint64_t end() const { return uint64_t{offset} + width.bytes; }
  // The numbers a box may hold for it (shown terms).
  int64_t lowest() const { return width.inputMin() + shownOffset; }
  int64_t highest() const { return width.inputMax() + shownOffset; }
};

using FieldTable = std::vector<Field>;

// Sets the same input rules on every field of a table.
FieldTable WithInput(FieldTable table, const Input& input);

// One past the furthest byte the table reads, and the furthest it writes (copies included).
uint64_t ReadEnd(const FieldTable& table);
uint64_t WriteEnd(const FieldTable& table);

// The stored value at an offset (the image must reach it).
int64_t ReadValue(const Bytes& image, uint32_t offset, Width width);
Bytes EncodeValue(int64_t value, Width width);

// What a load read for one field and what it showed: while the control of a field that keeps
// untouched values still shows that text, a save writes back the bytes that were read.
struct Loaded {
  std::string text;
  Bytes bytes;
};
Loaded LoadField(const Bytes& image, const Field& field);
std::vector<Loaded> LoadFields(const Bytes& image, const FieldTable& table);
// The text a load shows (BCD with a digit above 9 shows its hexadecimal digits).
std::string ShowField(const Bytes& image, const Field& field);
std::vector<std::string> ShowFields(const Bytes& image, const FieldTable& table);

// Why a text cannot be written.
enum class Problem : uint8_t { None, NotANumber, OutOfRange };

struct Conversion {
  bool ok = false;
  std::optional<Bytes> bytes;  // nothing: the field writes nothing this time
  Problem problem = Problem::None;
  std::string message;  // names the field and what it takes
};
// Turns a control's text into the bytes the field stores. `loaded` is what the last load read
// and showed for it, if any (used by fields that keep untouched values).
Conversion ConvertField(const std::string& text, const Field& field, NumberReading reading,
                        const Loaded* loaded = nullptr);

// The shown number a field's text stands for, as the save reads it (names and flags have none).
std::optional<int64_t> ReadNumber(const std::string& text, NumberReading reading);

// Reads a decimal number and rounds it half to even ("2.5" is 2, "3.5" is 4).
std::optional<int64_t> RoundHalfEvenNumber(const std::string& text);

// What the clamp makes of a box's text: nothing when it leaves the text as it is.
std::optional<std::string> ClampText(const std::string& text, int64_t maximum, bool rewrite,
                                     NumberReading reading);

// Converts every text (parallel to the table) and, only if all of them convert, adds each
// field's bytes (and its copies) to the patch in table order.
struct FieldPlan {
  bool ok = true;
  std::string message;
  Problem problem = Problem::None;
  int failedIndex = -1;
};
FieldPlan PlanFieldWrites(const FieldTable& table, const std::vector<std::string>& texts,
                          NumberReading reading, Patch* patch,
                          const std::vector<Loaded>* loaded = nullptr);

// The longest text a box shows for the field: its lowest or highest number (with its sign), or
// for a name of n tiles, n wide letters. A box is made as wide as this.
std::string WidestShown(const Field& field);

}  // namespace sx
