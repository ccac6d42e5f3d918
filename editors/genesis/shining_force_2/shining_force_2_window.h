// The Shining Force II editor: three windows from one class, each a tab page per character,
// ShiningForceII (Part I), ShiningForceIIPart2 and ShiningForceIIPart3. They share one
// configuration file and hand over to one another through their "&More" menu; closing Part II
// or Part III goes back to Part I.
#pragma once

#include <utility>
#include <vector>

#include "common/frame/editor_window.h"
#include "editors/genesis/shining_force_2/shining_force_2_access.h"

namespace sx::shining_force_2 {

class ShiningForceII : public EditorWindow {
  Q_OBJECT
 public:
  explicit ShiningForceII(const Part& part = kParts[0]);

  const Part& part() const { return part_; }

  static QString AboutText();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Keeps a page's panel where it stands in the window, wherever the tab strip puts the page.
  void pin(QWidget* page);

  Part part_;
  QWidget* area_ = nullptr;
  std::vector<std::pair<QWidget*, QWidget*>> panels_;  // page, its panel
};

}  // namespace sx::shining_force_2
