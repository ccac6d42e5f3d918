// Key strings: the notation in which an editor says which keys to type into another program's
// window. A plain character types itself; "{name}" presses a named key, "{name n}" presses it n
// times; "+", "^" and "%" hold Shift, Ctrl and Alt down for the item after them; "~" is Enter;
// parentheses group items under one modifier; a special character types itself in braces
// ("{+}", "{{}"). Brackets are special too and must stand in braces.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sx {

// One key pressed `count` times with the modifiers held.
struct KeyStroke {
  std::string key;     // a key name ("f5", "tab", "enter", "down") or one character ("a", "+")
  bool named = false;  // a key name, not a character
  int count = 1;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool operator==(const KeyStroke&) const = default;
};

// The presses of a key string; nothing when the text is not one (an unmatched brace or
// parenthesis, an unknown key name, a modifier with nothing after it, a bare bracket).
std::optional<std::vector<KeyStroke>> ParseKeys(const std::string& keys);

// A key string that types `text` as written: every special character stands in braces.
std::string EscapeKeys(const std::string& text);

// One step of a sequence typed into another program: a key string, or a pause.
struct KeyStep {
  std::string keys;
  double pause = 0;  // seconds; a step with a pause types nothing
};

// What one click types: the title of the window to bring forward, then the steps in order.
struct KeySequence {
  std::string title;
  std::vector<KeyStep> steps;
  void keys(const std::string& k) { steps.push_back({k, 0}); }
  void keys(const std::string& k, int times) {
    for (int i = 0; i < times; ++i) keys(k);
  }
  void wait(double seconds) { steps.push_back({{}, seconds}); }
};

// A byte as a key string: two lower-case hexadecimal digits ("0a", "ff").
std::string HexKeys(unsigned value);

// Waits `seconds` on a clock that counts seconds since midnight, handling what is waiting all
// the while; when the clock passes midnight the start moves back a day, so the wait goes on.
// A wait of zero or less returns at once.
void PauseFor(double seconds, const std::function<double()>& clock,
              const std::function<void()>& handleEvents);

}  // namespace sx
