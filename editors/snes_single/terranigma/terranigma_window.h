// Terranigma: the Terranigma editor window.
#pragma once

#include "common/frame/editor_window.h"

class QAction;

namespace sx::terranigma {

class Terranigma : public EditorWindow {
  Q_OBJECT
 public:
  Terranigma();

  static QString AboutText();

 protected:
  void afterLoad(const Bytes& image) override;

 private:
  QAction* saveItem_ = nullptr;
};

}  // namespace sx::terranigma
