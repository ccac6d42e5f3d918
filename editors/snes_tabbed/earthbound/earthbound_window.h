// EarthBound: the EarthBound editor window. Each page holds the same controls, element k of
// each control array on page k.
#pragma once

#include "common/frame/editor_window.h"

namespace sx::earthbound {

class EarthBound : public EditorWindow {
  Q_OBJECT
 public:
  EarthBound();

  static QString AboutText();
};

}  // namespace sx::earthbound
