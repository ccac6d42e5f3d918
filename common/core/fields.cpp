#include "common/core/fields.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

#include "common/core/alldec.h"

namespace sx {

int64_t Width::min() const {
  if (kind == Kind::Signed) return -(int64_t{1} << (8 * bytes - 1));
  return 0;
}

int64_t Width::max() const {
  switch (kind) {
    case Kind::Signed: return (int64_t{1} << (8 * bytes - 1)) - 1;
    case Kind::Bcd: {
      int64_t m = 1;
      for (int i = 0; i < 2 * bytes; ++i) m *= 10;
      return m - 1;
    }
    case Kind::Text: return 0;
    case Kind::Unsigned:
    default: return (int64_t{1} << (8 * bytes)) - 1;
  }
}

int64_t Width::inputMax() const {
  if (kind == Kind::Signed && eitherSign) return (int64_t{1} << (8 * bytes)) - 1;
  return max();
}

namespace {

uint64_t RawAt(const Bytes& image, uint32_t offset, Width w) {
  uint64_t raw = 0;
  for (int i = 0; i < w.bytes; ++i) {
    const int shift = w.highByteFirst ? 8 * (w.bytes - 1 - i) : 8 * i;
    raw |= uint64_t{image[offset + i]} << shift;
  }
  return raw;
}

bool BcdValid(uint64_t raw, int bytes) {
  for (int i = 0; i < 2 * bytes; ++i) {
    if (((raw >> (4 * i)) & 0xF) > 9) return false;
  }
  return true;
}

Conversion Refused(const Field& f, Problem problem, NumberReading reading) {
  Conversion c;
  c.problem = problem;
  const std::string number = reading == NumberReading::Whole ? "a whole number" : "a number";
  const std::string range =
      " from " + std::to_string(f.lowest()) + " to " + std::to_string(f.highest()) + ".";
  if (f.names && f.names->noMatch == NameTable::NoMatch::Number) {
    c.message = f.label + " must be a name from its list or " + number + range;
  } else {
    c.message = f.label + " must be " + number + range;
  }
  return c;
}

// A number with more digits than any field holds ("99999999999999999999"): 1 when positive,
// -1 when negative, 0 for anything else. A decimal part counts where decimals are read.
int HugeNumber(const std::string& text, NumberReading reading) {
  size_t i = 0;
  int sign = 1;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    sign = text[0] == '-' ? -1 : 1;
    i = 1;
  }
  while (i < text.size() && text[i] == '0') ++i;
  size_t digits = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  if (reading == NumberReading::RoundHalfEven && i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  }
  return i == text.size() && digits > 15 ? sign : 0;
}

Conversion Accepted(std::optional<Bytes> bytes) {
  Conversion c;
  c.ok = true;
  c.bytes = std::move(bytes);
  return c;
}

}  // namespace

FieldTable WithInput(FieldTable table, const Input& input) {
  for (Field& f : table) f.input = input;
  return table;
}

uint64_t ReadEnd(const FieldTable& table) {
  uint64_t end = 0;
  for (const Field& f : table) end = std::max(end, f.end());
  return end;
}

uint64_t WriteEnd(const FieldTable& table) {
  uint64_t end = ReadEnd(table);
  for (const Field& f : table) {
    for (uint32_t c : f.copies) end = std::max<uint64_t>(end, uint64_t{c} + f.width.bytes);
  }
  return end;
}

int64_t ReadValue(const Bytes& image, uint32_t offset, Width w) {
  const uint64_t raw = RawAt(image, offset, w);
  switch (w.kind) {
    case Width::Kind::Signed: {
      const uint64_t sign = uint64_t{1} << (8 * w.bytes - 1);
      return (raw & sign) ? static_cast<int64_t>(raw) - static_cast<int64_t>(sign << 1)
                          : static_cast<int64_t>(raw);
    }
    case Width::Kind::Bcd: {
      int64_t value = 0;
      for (int i = 2 * w.bytes - 1; i >= 0; --i) value = value * 10 + ((raw >> (4 * i)) & 0xF);
      return value;
    }
    case Width::Kind::Unsigned:
    case Width::Kind::Text:
    default: return static_cast<int64_t>(raw);
  }
}

Bytes EncodeValue(int64_t value, Width w) {
  uint64_t raw = 0;
  if (w.kind == Width::Kind::Bcd) {
    int64_t v = value;
    for (int i = 0; i < 2 * w.bytes; ++i) {
      raw |= uint64_t(v % 10) << (4 * i);
      v /= 10;
    }
  } else {
    raw = static_cast<uint64_t>(value);
  }
  Bytes out(w.bytes);
  for (int i = 0; i < w.bytes; ++i) {
    const int shift = w.highByteFirst ? 8 * (w.bytes - 1 - i) : 8 * i;
    out[i] = static_cast<uint8_t>((raw >> shift) & 0xFF);
  }
  return out;
}

std::string ShowField(const Bytes& image, const Field& f) {
  if (f.width.kind == Width::Kind::Text) {
    const Bytes tiles(image.begin() + f.offset,
                      image.begin() + static_cast<std::ptrdiff_t>(f.end()));
    return f.codec ? f.codec->decode(tiles) : std::string();
  }
  if (f.width.kind == Width::Kind::Bcd) {
    const uint64_t raw = RawAt(image, f.offset, f.width);
    if (!BcdValid(raw, f.width.bytes)) {
      static const char* kHex = "0123456789ABCDEF";
      std::string digits;
      for (int i = 2 * f.width.bytes - 1; i >= 0; --i) digits += kHex[(raw >> (4 * i)) & 0xF];
      return digits;
    }
  }
  const int64_t value = ReadValue(image, f.offset, f.width);
  if (f.flag) {
    const bool set = f.flag->anyNonZeroIsSet ? value != 0 : value == f.flag->set;
    return set ? f.flag->setText : f.flag->clearText;
  }
  if (f.names) return f.names->show(static_cast<uint32_t>(value));
  return std::to_string(value + f.shownOffset);
}

std::vector<std::string> ShowFields(const Bytes& image, const FieldTable& table) {
  std::vector<std::string> texts;
  texts.reserve(table.size());
  for (const Field& f : table) texts.push_back(ShowField(image, f));
  return texts;
}

Loaded LoadField(const Bytes& image, const Field& field) {
  return {ShowField(image, field), Bytes(image.begin() + field.offset,
                                         image.begin() + static_cast<std::ptrdiff_t>(field.end()))};
}

std::vector<Loaded> LoadFields(const Bytes& image, const FieldTable& table) {
  std::vector<Loaded> loaded;
  loaded.reserve(table.size());
  for (const Field& f : table) loaded.push_back(LoadField(image, f));
  return loaded;
}

std::optional<int64_t> RoundHalfEvenNumber(const std::string& text) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::string whole, fraction;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) whole += text[i++];
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
      fraction += text[i++];
    }
  }
  if (i != text.size() || (whole.empty() && fraction.empty())) return std::nullopt;
  // Leading zeros say nothing; beyond 15 digits a number is above every field.
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
  if (whole.size() > 15) return std::nullopt;
  int64_t value = whole.empty() ? 0 : std::stoll(whole);
  // Compare the fraction with one half digit by digit, so no binary rounding creeps in.
  int cmp = 0;  // -1 below a half, 0 exactly a half, 1 above
  if (fraction.empty()) {
    cmp = -1;
  } else if (fraction[0] != '5') {
    cmp = fraction[0] < '5' ? -1 : 1;
  } else {
    cmp =
        std::any_of(fraction.begin() + 1, fraction.end(), [](char c) { return c != '0'; }) ? 1 : 0;
  }
  if (!fraction.empty() && (cmp > 0 || (cmp == 0 && value % 2 == 1))) ++value;
  return negative ? -value : value;
}

std::optional<int64_t> ReadNumber(const std::string& text, NumberReading reading) {
  if (reading == NumberReading::RoundHalfEven) return RoundHalfEvenNumber(text);
  WholeNumber n = ParseWhole(text);
  if (!n.ok || n.overflow) return std::nullopt;
  return n.value;
}

namespace {

// Whether a decimal text that rounds to `value` stands for more than it ("10.5" and "10.2" are
// more than 10, "9.7" is not).
bool RoundedDown(const std::string& text, int64_t value) {
  const size_t dot = text.find('.');
  if (dot == std::string::npos || value < 0 || text[0] == '-') return false;
  if (text.find_first_not_of('0', dot + 1) == std::string::npos) return false;
  const std::string whole = text.substr(0, dot);
  const std::optional<int64_t> n = whole.empty() || whole == "+"
                                       ? std::optional<int64_t>(0)
                                       : ReadNumber(whole, NumberReading::Whole);
  return n && *n == value;
}

}  // namespace

std::optional<std::string> ClampText(const std::string& text, int64_t maximum, bool rewrite,
                                     NumberReading reading) {
  const std::optional<int64_t> n = ReadNumber(text, reading);
  const bool huge = !n && HugeNumber(text, reading) > 0;
  if (!n && !huge) return std::nullopt;  // no number, or below every field: the save refuses it
  // A decimal counts as above the maximum even where it rounds down to it.
  if (huge || *n > maximum || (*n == maximum && RoundedDown(text, maximum))) {
    return std::to_string(maximum);
  }
  if (!rewrite) return std::nullopt;
  return std::to_string(*n);
}

Conversion ConvertField(const std::string& text, const Field& f, NumberReading reading,
                        const Loaded* loaded) {
  if (f.keepUntouched && loaded && text == loaded->text) return Accepted(loaded->bytes);
  if (f.width.kind == Width::Kind::Text) {
    return Accepted(f.codec ? f.codec->encode(text, f.width.bytes) : Bytes(f.width.bytes, 0));
  }
  if (f.flag) {
    if (text == f.flag->setText) return Accepted(EncodeValue(f.flag->set, f.width));
    if (text == f.flag->clearText && f.flag->clear) {
      return Accepted(EncodeValue(*f.flag->clear, f.width));
    }
    return Accepted(std::nullopt);
  }
  if (f.names) {
    if (std::optional<uint32_t> code = f.names->codeOf(text)) {
      return Accepted(EncodeValue(*code, f.width));
    }
    switch (f.names->noMatch) {
      case NameTable::NoMatch::Code: return Accepted(EncodeValue(f.names->noMatchCode, f.width));
      case NameTable::NoMatch::Keep: return Accepted(std::nullopt);
      case NameTable::NoMatch::Number: break;  // read below as a number
    }
  }
  if (text.empty()) {
    if (f.emptyWrites) return Accepted(EncodeValue(*f.emptyWrites, f.width));
    return Refused(f, Problem::NotANumber, reading);
  }
  const std::optional<int64_t> value = ReadNumber(text, reading);
  if (!value) {
    return Refused(f, HugeNumber(text, reading) != 0 ? Problem::OutOfRange : Problem::NotANumber,
                   reading);
  }
  if (*value < f.lowest() || *value > f.highest()) {
    return Refused(f, Problem::OutOfRange, reading);
  }
  return Accepted(EncodeValue(*value - f.shownOffset, f.width));
}

FieldPlan PlanFieldWrites(const FieldTable& table, const std::vector<std::string>& texts,
                          NumberReading reading, Patch* patch, const std::vector<Loaded>* loaded) {
  std::vector<std::optional<Bytes>> bytes;
  bytes.reserve(table.size());
  for (size_t i = 0; i < table.size(); ++i) {
    const Loaded* read = loaded && i < loaded->size() ? &(*loaded)[i] : nullptr;
    Conversion c =
        ConvertField(i < texts.size() ? texts[i] : std::string(), table[i], reading, read);
    if (!c.ok) return {false, c.message, c.problem, static_cast<int>(i)};
    bytes.push_back(std::move(c.bytes));
  }
  for (size_t i = 0; i < table.size(); ++i) {
    if (!bytes[i]) continue;
    const Field& f = table[i];
    patch->put(f.offset, *bytes[i]);
    for (uint32_t copy : f.copies) patch->put(copy, *bytes[i]);
  }
  return {};
}

std::string WidestShown(const Field& f) {
  if (f.width.kind == Width::Kind::Text) return std::string(f.width.bytes, 'W');
  int64_t highest = f.highest();
  // A box held to its maximum at all times never shows more.
  if (f.input.clamp == Clamp::Always && f.maximum) highest = std::min(highest, *f.maximum);
  const std::string low = std::to_string(f.lowest());
  const std::string high = std::to_string(highest);
  return low.size() > high.size() ? low : high;
}

}  // namespace sx
