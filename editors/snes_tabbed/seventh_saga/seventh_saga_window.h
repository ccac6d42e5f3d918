// SeventhSaga: The 7th Saga editor window.
#pragma once

#include "common/frame/editor_window.h"

namespace sx::seventh_saga {

class SeventhSaga : public EditorWindow {
  Q_OBJECT
 public:
  SeventhSaga();

  static QString AboutText();
};

}  // namespace sx::seventh_saga
