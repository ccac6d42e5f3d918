// SOM: the Secret of Mana editor window.
#pragma once

#include "common/frame/tabbed_editor.h"

namespace sx::secret_of_mana {

class SOM : public TabbedEditor {
  Q_OBJECT
 public:
  SOM();
};

}  // namespace sx::secret_of_mana
