// SOE: the Secret of Evermore editor window.
#pragma once

#include "common/frame/tabbed_editor.h"

namespace sx::secret_of_evermore {

class SOE : public TabbedEditor {
  Q_OBJECT
 public:
  SOE();
};

}  // namespace sx::secret_of_evermore
