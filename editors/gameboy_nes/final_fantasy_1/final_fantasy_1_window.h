// FFI: the Final Fantasy I editor window. Each page holds the same controls, element k of each
// control array on page k, and a Magic frame that is not connected to the file.
#pragma once

#include "common/frame/tabbed_editor.h"

namespace sx::final_fantasy_1 {

class FFI : public TabbedEditor {
  Q_OBJECT
 public:
  FFI();
};

}  // namespace sx::final_fantasy_1
