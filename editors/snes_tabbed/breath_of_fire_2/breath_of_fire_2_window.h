// BOFII: the Breath of Fire II editor window. Closing it ends the program.
#pragma once

#include "common/frame/tabbed_editor.h"

namespace sx::breath_of_fire_2 {

class BOFII : public TabbedEditor {
  Q_OBJECT
 public:
  BOFII();
};

}  // namespace sx::breath_of_fire_2
