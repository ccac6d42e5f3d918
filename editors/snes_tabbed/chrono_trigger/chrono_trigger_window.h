// CTrigger: the Chrono Trigger editor window.
#pragma once

#include "common/frame/tabbed_editor.h"

namespace sx::chrono_trigger {

class CTrigger : public TabbedEditor {
  Q_OBJECT
 public:
  CTrigger();
};

}  // namespace sx::chrono_trigger
