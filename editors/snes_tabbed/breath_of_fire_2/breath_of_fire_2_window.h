// BOFII: the Breath of Fire II editor window. Closing it ends the program.
#pragma once

#include "common/frame/editor_window.h"

namespace sx::breath_of_fire_2 {

class BOFII : public EditorWindow {
  Q_OBJECT
 public:
  BOFII();

  static QString AboutText();
};

}  // namespace sx::breath_of_fire_2
