// Terranigma: the Terranigma editor window.
#pragma once

#include "common/frame/editor_window.h"

namespace sx::terranigma {

class Terranigma : public EditorWindow {
  Q_OBJECT
 public:
  Terranigma();

  static QString AboutText();
};

}  // namespace sx::terranigma
