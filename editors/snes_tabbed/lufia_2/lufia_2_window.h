// LufiaII: the Lufia II editor window.
#pragma once

#include "common/frame/tabbed_editor.h"

namespace sx::lufia_2 {

class LufiaII : public TabbedEditor {
  Q_OBJECT
 public:
  LufiaII();
};

}  // namespace sx::lufia_2
