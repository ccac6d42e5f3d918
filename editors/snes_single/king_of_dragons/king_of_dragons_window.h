// TKOD: The King of Dragons editor window.
#pragma once

#include "common/frame/editor_window.h"

namespace sx::king_of_dragons {

class TKOD : public EditorWindow {
  Q_OBJECT
 public:
  TKOD();
};

}  // namespace sx::king_of_dragons
