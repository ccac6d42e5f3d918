// MegaManX: the Mega Man X editor window.
#pragma once

#include "common/frame/editor_window.h"

namespace sx::mega_man_x {

class MegaManX : public EditorWindow {
  Q_OBJECT
 public:
  MegaManX();

  static QString AboutText();
};

}  // namespace sx::mega_man_x
