// CTrigger: the Chrono Trigger editor window.
#pragma once

#include "common/frame/editor_window.h"

namespace sx::chrono_trigger {

class CTrigger : public EditorWindow {
  Q_OBJECT
 public:
  CTrigger();

  static QString AboutText();
};

}  // namespace sx::chrono_trigger
