// Shadowrun: the Shadowrun editor window, 21 values of the character in two columns and the
// "A Lot of Nuyen!" toggle.
#pragma once

#include "common/frame/editor_window.h"

namespace sx::shadowrun {

class Shadowrun : public EditorWindow {
  Q_OBJECT
 public:
  Shadowrun();

  static QString AboutText();
};

}  // namespace sx::shadowrun
