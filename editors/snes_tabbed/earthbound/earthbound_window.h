// EarthBound: the EarthBound editor window. Each page holds the same controls, element k of
// each control array on page k.
#pragma once

#include "common/frame/tabbed_editor.h"

namespace sx::earthbound {

class EarthBound : public TabbedEditor {
  Q_OBJECT
 public:
  EarthBound();
};

}  // namespace sx::earthbound
