#include "common/core/key_strings.h"

#include <cctype>
#include <set>

namespace sx {

namespace {

const std::string kSpecial = "+^%~(){}[]";

const std::set<std::string>& KeyNames() {
  static const std::set<std::string> names = [] {
    std::set<std::string> n = {"tab",  "enter", "down", "up",     "left",   "right",
                               "home", "end",   "pgup", "pgdn",   "esc",    "bs",
                               "bksp", "del",   "ins",  "delete", "insert", "backspace"};
    for (int i = 1; i <= 16; ++i) n.insert(std::string("f").append(std::to_string(i)));
    return n;
  }();
  return names;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

struct Mods {
  bool shift = false, ctrl = false, alt = false;
};

class Parser {
 public:
  explicit Parser(const std::string& text) : text_(text) {}

  bool items(std::vector<KeyStroke>* out, bool inGroup, Mods held) {
    while (i_ < text_.size()) {
      const char c = text_[i_];
      if (c == ')') {
        if (!inGroup) return false;
        ++i_;
        return true;
      }
      if (!item(out, held)) return false;
    }
    return !inGroup;  // a group must be closed
  }

 private:
  bool item(std::vector<KeyStroke>* out, Mods held) {
    Mods mods = held;
    bool modifier = false;
    while (i_ < text_.size() && (text_[i_] == '+' || text_[i_] == '^' || text_[i_] == '%')) {
      if (text_[i_] == '+') mods.shift = true;
      if (text_[i_] == '^') mods.ctrl = true;
      if (text_[i_] == '%') mods.alt = true;
      modifier = true;
      ++i_;
    }
    if (i_ >= text_.size()) return !modifier;  // a modifier with nothing to hold it for
    const char c = text_[i_];
    if (c == '(') {
      ++i_;
      return items(out, true, mods);
    }
    if (c == '{') return braced(out, mods);
    if (c == '~') {
      ++i_;
      out->push_back({"enter", true, 1, mods.shift, mods.ctrl, mods.alt});
      return true;
    }
    if (kSpecial.find(c) != std::string::npos) return false;  // ")", "}", "[" or "]" bare
    // One UTF-8 character.
    size_t end = i_ + 1;
    while (end < text_.size() && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) ++end;
    out->push_back({text_.substr(i_, end - i_), false, 1, mods.shift, mods.ctrl, mods.alt});
    i_ = end;
    return true;
  }

  bool braced(std::vector<KeyStroke>* out, Mods mods) {
    // "{x}" where x may itself be "}" ("{}}"), then an optional count.
    size_t close = text_.find('}', i_ + 2);
    if (close == std::string::npos) return false;
    std::string inside = text_.substr(i_ + 1, close - i_ - 1);
    int count = 1;
    const size_t blank = inside.rfind(' ');
    if (blank != std::string::npos && blank > 0) {
      const std::string digits = inside.substr(blank + 1);
      if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos ||
          digits.size() > 4) {
        return false;
      }
      count = std::stoi(digits);
      inside = inside.substr(0, blank);
    }
    if (inside.empty()) return false;
    KeyStroke press{inside, false, count, mods.shift, mods.ctrl, mods.alt};
    if (inside.size() > 1 || std::isalpha(static_cast<unsigned char>(inside[0]))) {
      const std::string name = Lower(inside);
      if (KeyNames().count(name)) {
        press.key = name;
        press.named = true;
      } else if (inside.size() > 1 && (static_cast<unsigned char>(inside[0]) & 0x80) == 0) {
        return false;  // no such key
      }
    }
    out->push_back(press);
    i_ = close + 1;
    return true;
  }

  const std::string& text_;
  size_t i_ = 0;
};

}  // namespace

std::optional<std::vector<KeyStroke>> ParseKeys(const std::string& keys) {
  std::vector<KeyStroke> out;
  Parser parser(keys);
  if (!parser.items(&out, false, {})) return std::nullopt;
  return out;
}

std::string EscapeKeys(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (kSpecial.find(c) != std::string::npos) {
      out += '{';
      out += c;
      out += '}';
    } else {
      out += c;
    }
  }
  return out;
}

std::string HexKeys(unsigned value) {
  static const char* kDigits = "0123456789abcdef";
  return {kDigits[(value >> 4) & 0xF], kDigits[value & 0xF]};
}

void PauseFor(double seconds, const std::function<double()>& clock,
              const std::function<void()>& handleEvents) {
  // Single precision, as the clock is read.
  float start = static_cast<float>(clock());
  while (static_cast<float>(static_cast<float>(clock()) - start) < static_cast<float>(seconds)) {
    handleEvents();
    if (static_cast<float>(clock()) < start) start -= 86400.0f;
  }
}

}  // namespace sx
