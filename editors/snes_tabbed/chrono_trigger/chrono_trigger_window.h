// CTrigger: the Chrono Trigger editor window.
#pragma once

#include "common/frame/editor_window.h"

class QPushButton;

namespace sx::chrono_trigger {

class CTrigger : public EditorWindow {
  Q_OBJECT
 public:
  CTrigger();

  static QString AboutText();

 protected:
  void toggleWrites(Patch* patch) override;

 private:
  QPushButton* allMagic_ = nullptr;  // Command4
  QPushButton* allItems_ = nullptr;  // Command3
};

}  // namespace sx::chrono_trigger
