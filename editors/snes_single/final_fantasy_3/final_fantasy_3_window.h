// FF3: the Final Fantasy III editor window, sixteen character pages shown one at a time, the
// money and the time, and the Edit menu's fills.
#pragma once

#include "common/frame/editor_window.h"

namespace sx {
class Pager;
}

namespace sx::final_fantasy_3 {

class FF3 : public EditorWindow {
  Q_OBJECT
 public:
  FF3();

  Pager* pager() const { return pager_; }

  static QString AboutText();

 private:
  // Builds character k's page: its Character and Skills frames.
  void fillPage(QWidget* page, int k);

  Pager* pager_ = nullptr;
};

}  // namespace sx::final_fantasy_3
