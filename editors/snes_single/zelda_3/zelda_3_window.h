// Zelda3: the Zelda 3 editor window.
#pragma once

#include "common/frame/editor_window.h"

namespace sx::zelda_3 {

class Zelda3 : public EditorWindow {
  Q_OBJECT
 public:
  Zelda3();

  static QString AboutText();
};

}  // namespace sx::zelda_3
