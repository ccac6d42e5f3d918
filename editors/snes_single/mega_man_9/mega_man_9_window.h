// MegaMan9: the Rockman & Forte editor window.
#pragma once

#include "common/frame/editor_window.h"

namespace sx::mega_man_9 {

class MegaMan9 : public EditorWindow {
  Q_OBJECT
 public:
  MegaMan9();

  static QString AboutText();
};

}  // namespace sx::mega_man_9
