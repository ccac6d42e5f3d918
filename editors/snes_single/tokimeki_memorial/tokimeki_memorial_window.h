// Tokimeki: the Tokimeki Memorial editor window.
#pragma once

#include "common/frame/editor_window.h"

namespace sx::tokimeki_memorial {

class Tokimeki : public EditorWindow {
  Q_OBJECT
 public:
  Tokimeki();

  static QString AboutText();
};

}  // namespace sx::tokimeki_memorial
