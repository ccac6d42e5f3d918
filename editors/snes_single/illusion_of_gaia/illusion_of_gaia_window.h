// Illusion: the Illusion of Gaia inventory editor window.
#pragma once

#include "common/frame/editor_window.h"

namespace sx::illusion_of_gaia {

class Illusion : public EditorWindow {
  Q_OBJECT
 public:
  Illusion();

  static QString AboutText();

 protected:
  void afterFormLoad() override;
};

}  // namespace sx::illusion_of_gaia
