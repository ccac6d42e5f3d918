// MagicKnightRayearth: the Magic Knight Rayearth editor window.
#pragma once

#include "common/frame/editor_window.h"

namespace sx::magic_knight_rayearth {

class MagicKnightRayearth : public EditorWindow {
  Q_OBJECT
 public:
  MagicKnightRayearth();

  static QString AboutText();
};

}  // namespace sx::magic_knight_rayearth
