// SeventhSaga: The 7th Saga editor window.
#pragma once

#include "common/frame/tabbed_editor.h"

namespace sx::seventh_saga {

class SeventhSaga : public TabbedEditor {
  Q_OBJECT
 public:
  SeventhSaga();
};

}  // namespace sx::seventh_saga
