// MagicKnightRayearth: the Magic Knight Rayearth editor window.
#pragma once

#include "common/frame/tabbed_editor.h"

namespace sx::magic_knight_rayearth {

class MagicKnightRayearth : public TabbedEditor {
  Q_OBJECT
 public:
  MagicKnightRayearth();
};

}  // namespace sx::magic_knight_rayearth
