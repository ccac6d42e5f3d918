// Typing into another program's window: its window is brought to the front by title, then the
// key strings of a sequence are typed one after the other. The back end that reaches the
// windowing system stands behind a small interface, so tests record what would be typed.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "common/core/key_strings.h"

class QWidget;

namespace sx {

class KeyBackend {
 public:
  virtual ~KeyBackend() = default;
  // Brings forward the top-level window of another program whose title is `title`, or else one
  // whose title begins with it. False when there is none (the program's own windows never
  // count).
  virtual bool activate(const std::string& title) = 0;
  // Types one key string's presses into the window that has the focus.
  virtual bool type(const std::string& keys, const std::vector<KeyStroke>& presses) = 0;
  // Waits between two key strings.
  virtual void pause(double seconds);
};

// The back end in use: the windowing system's, unless a test installed its own (nullptr brings
// the real one back).
KeyBackend& Keys();
void setKeyBackend(KeyBackend* backend);

// Waits, handling window events, as the sequences' pauses do.
void Pause(double seconds);

// Sends a sequence on behalf of `window`: every key string is checked first; the target window
// is brought forward; then each step is typed or waited for. On a key string that is no key
// string, or a target that cannot be brought forward, a message says so and nothing is typed.
bool SendKeySequence(QWidget* window, const KeySequence& sequence);

}  // namespace sx
