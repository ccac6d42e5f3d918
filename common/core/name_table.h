// Codes shown by name: a game's items, classes, species or commands. One table says which name
// each code has, what a code without a name shows, what a typed text that names nothing writes,
// and in which order a list box offers the names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sx {

struct NameTable {
  enum class Unknown : uint8_t {
    Text,    // a code without a name shows `unknownText`
    Number,  // ... shows its number
  };
  enum class NoMatch : uint8_t {
    Code,    // a text that names nothing writes `noMatchCode`
    Number,  // ... is read as the code's number (refused when it is none)
    Keep,    // ... writes nothing: the bytes in the file stay as they are
  };

  std::vector<std::pair<uint32_t, std::string>> entries;  // the names, in code order
  Unknown unknown = Unknown::Text;
  std::string unknownText = "???";
  NoMatch noMatch = NoMatch::Keep;
  uint32_t noMatchCode = 0;
  bool sorted = false;  // the list box offers the names alphabetically (capitals alike)
  // What the list box offers when it is not the names themselves (left-out names, blank
  // separators, headings); empty: the names.
  std::vector<std::string> listed;
  // The list box starts empty; the window fills it when the user asks (AddNames), once more at
  // each request.
  bool listOnRequest = false;

  // Exact, case-sensitive: the first entry with the text.
  std::optional<uint32_t> codeOf(const std::string& name) const;
  std::optional<std::string> nameOf(uint32_t code) const;
  // What a code shows.
  std::string show(uint32_t code) const;
  // What a list box offers, in its order.
  std::vector<std::string> list() const;
};

// Entries for names numbered one after another, the first name taking the code `first`.
std::vector<std::pair<uint32_t, std::string>> NumberedNames(const std::vector<std::string>& names,
                                                            uint32_t first = 0);

// The names "<stem> 1" to "<stem> <count>" ("Character 1", ...).
std::vector<std::string> CountedNames(const std::string& stem, int count);

}  // namespace sx
