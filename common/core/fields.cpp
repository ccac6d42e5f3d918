#include "common/core/fields.h"

#include <algorithm>
#include <cctype>
#include <cmath>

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
    case Kind::Unsigned:
    default: return (int64_t{1} << (8 * bytes)) - 1;
  }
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

}  // namespace

uint64_t ReadEnd(const FieldTable& table) {
  uint64_t end = 0;
  for (const Field& f : table) end = std::max<uint64_t>(end, uint64_t{f.offset} + f.width.bytes);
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
    default: return static_cast<int64_t>(raw);
  }
}

std::string ShowField(const Bytes& image, const Field& f) {
  if (f.width.kind == Width::Kind::Bcd) {
    const uint64_t raw = RawAt(image, f.offset, f.width);
    if (!BcdValid(raw, f.width.bytes)) {
      static const char* kHex = "0123456789ABCDEF";
      std::string digits;
      for (int i = 2 * f.width.bytes - 1; i >= 0; --i) digits += kHex[(raw >> (4 * i)) & 0xF];
      return digits;
    }
  }
  return std::to_string(ReadValue(image, f.offset, f.width));
}

std::vector<std::string> ShowFields(const Bytes& image, const FieldTable& table) {
  std::vector<std::string> texts;
  texts.reserve(table.size());
  for (const Field& f : table) texts.push_back(ShowField(image, f));
  return texts;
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
  if (whole.size() > 15) return std::nullopt;  // beyond every field; refused as out of range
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

Conversion ConvertField(const std::string& text, const Field& f, NumberReading reading) {
  const int64_t lo = f.width.min();
  const int64_t hi = f.width.max();
  Conversion c;
  c.message = f.label + " must be a whole number from " + std::to_string(lo) + " to " +
              std::to_string(hi) + ".";
  if (text.empty()) {
    if (!f.emptyWrites) return c;
    c.ok = true;
    c.value = *f.emptyWrites;
    c.message.clear();
    return c;
  }
  std::optional<int64_t> value;
  if (reading == NumberReading::RoundHalfEven) {
    value = RoundHalfEvenNumber(text);
  } else {
    WholeNumber n = ParseWhole(text);
    if (n.ok && !n.overflow) value = n.value;
  }
  if (!value || *value < lo || *value > hi) return c;
  c.ok = true;
  c.value = *value;
  c.message.clear();
  return c;
}

FieldPlan PlanFieldWrites(const FieldTable& table, const std::vector<std::string>& texts,
                          NumberReading reading, Patch* patch) {
  std::vector<int64_t> values;
  values.reserve(table.size());
  for (size_t i = 0; i < table.size(); ++i) {
    Conversion c = ConvertField(i < texts.size() ? texts[i] : std::string(), table[i], reading);
    if (!c.ok) return {false, c.message, static_cast<int>(i)};
    values.push_back(c.value);
  }
  for (size_t i = 0; i < table.size(); ++i) {
    const Field& f = table[i];
    const Bytes bytes = EncodeValue(values[i], f.width);
    patch->put(f.offset, bytes);
    for (uint32_t copy : f.copies) patch->put(copy, bytes);
  }
  return {};
}

}  // namespace sx

namespace sx {

namespace {
std::vector<RegisteredTable>& Tables() {
  static std::vector<RegisteredTable> tables;
  return tables;
}
}  // namespace

TableRegistration::TableRegistration(const char* name, const FieldTable& (*table)(),
                                     uint64_t fileSize) {
  Tables().push_back({name, table, fileSize});
}

const std::vector<RegisteredTable>& RegisteredTables() {
  return Tables();
}

std::vector<std::string> CheckTable(const FieldTable& table, uint64_t fileSize) {
  std::vector<std::string> problems;
  std::vector<std::pair<uint64_t, std::string>> owner;  // byte -> field label
  std::vector<std::string> controls;
  auto claim = [&](uint64_t start, int bytes, const Field& f) {
    for (uint64_t b = start; b < start + bytes; ++b) {
      for (const auto& [byte, label] : owner) {
        if (byte == b) {
          problems.push_back(f.label + " and " + label + " share byte " + std::to_string(b));
          return;
        }
      }
      owner.emplace_back(b, f.label);
    }
  };
  for (const Field& f : table) {
    if (f.width.bytes < 1 || f.width.bytes > 4) problems.push_back(f.label + ": odd width");
    if (uint64_t{f.offset} + f.width.bytes > fileSize) {
      problems.push_back(f.label + " lies past the end of the file");
    }
    for (uint32_t c : f.copies) {
      if (uint64_t{c} + f.width.bytes > fileSize) {
        problems.push_back(f.label + ": a copy lies past the end of the file");
      }
    }
    if (f.maximum && (*f.maximum < f.width.min() || *f.maximum > f.width.max())) {
      problems.push_back(f.label + ": maximum does not fit its width");
    }
    if (std::find(controls.begin(), controls.end(), f.control) != controls.end()) {
      problems.push_back(f.control + " shows two fields");
    }
    controls.push_back(f.control);
    claim(f.offset, f.width.bytes, f);
    for (uint32_t c : f.copies) claim(c, f.width.bytes, f);
  }
  return problems;
}

}  // namespace sx
