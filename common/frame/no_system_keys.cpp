// Built where no keystroke back end for the windowing system is available.
#include "common/frame/keystrokes.h"

namespace sx {

KeyBackend* SystemKeyBackend() {
  return nullptr;
}

}  // namespace sx
