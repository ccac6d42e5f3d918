// The Ogre Battle editor: two windows from one class over the two halves of the unit roster,
// OgreBattle (units 1 to 48) and OgreBattle2 (units 49 to 96), one unit panel at a time. They
// share one configuration file and hand over to each other through their "&Other Stuff" menu.
#pragma once

#include "common/frame/editor_window.h"
#include "editors/snes_single/ogre_battle/ogre_battle_access.h"

namespace sx {
class Pager;
}

namespace sx::ogre_battle {

class OgreBattle : public EditorWindow {
  Q_OBJECT
 public:
  explicit OgreBattle(const Half& half = kFirstHalf);

  const Half& half() const { return half_; }
  Pager* pager() const { return pager_; }

  static QString AboutText();

 private:
  // The control of a unit panel's value in `array` ("Text1_4": panel 4's HP).
  static QString controlName(const std::string& array, int panel);
  // Builds unit panel `panel`: its boxes, labels and class list.
  void fillPanel(QWidget* page, int panel);
  // Puts each text into its box of every unit panel.
  void fillUnits(const UnitFill& fill);
  void maxOut();
  void showClasses();

  Half half_;
  Pager* pager_ = nullptr;
};

}  // namespace sx::ogre_battle
