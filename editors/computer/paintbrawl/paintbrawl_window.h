// PaintBrawl: the PaintBrawl editor window, over the player file at its fixed place.
#pragma once

#include "common/frame/editor_window.h"

namespace sx::paintbrawl {

class PaintBrawl : public EditorWindow {
  Q_OBJECT
 public:
  PaintBrawl();
};

}  // namespace sx::paintbrawl
