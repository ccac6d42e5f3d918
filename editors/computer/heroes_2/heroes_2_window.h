// The Heroes of Might and Magic II editor: the hub HOMMII and the five windows it opens, which
// type their edits into the hex editor's window. None of them opens or remembers a file.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/core/key_strings.h"
#include "common/frame/editor_window.h"

class QLineEdit;
class QPushButton;

namespace sx::heroes_2 {

// The hub: five buttons, each handing over to one of the windows below.
class HOMMII : public EditorWindow {
  Q_OBJECT
 public:
  HOMMII();
};

// What the five windows share: the name box (Text1) under its label, the window's own controls
// under it, a return to the hub on closing, and File > Exit and the Go to items where the window
// has a menu.
class KeystrokeWindow : public EditorWindow {
  Q_OBJECT
 public:
  QString name() const;
  // Types a sequence into the hex editor's window on this window's behalf: meanwhile the window
  // takes no clicks, and closing it waits for the sequence to end.
  bool sendKeys(const KeySequence& sequence);
  bool sendingKeys() const { return sending_; }

 protected:
  struct GoTo {
    const char* objectName;
    const char* caption;
    const char* windowClass;
  };
  KeystrokeWindow(const QString& windowClass, const QString& caption, const QString& nameLabel);
  void addMenus(const QString& exitCaption, const std::vector<GoTo>& goTo);
  // A button that types the edit `edit` makes for the name in the name box (a name longer
  // than any the game uses is refused, and nothing is typed).
  QPushButton* keysButton(const QString& objectName, const QString& caption,
                          const std::function<KeySequence(const std::string& name)>& edit);
  // Adds a row of the window's own controls under the name.
  void addRow(const std::vector<QWidget*>& controls);
  void closeEvent(QCloseEvent* event) override;

 private:
  QLineEdit* name_ = nullptr;
  QWidget* area_ = nullptr;
  bool sending_ = false;
  bool closeWhenSent_ = false;
};

// One creature kind (and a full count) for one of a hero's five army slots.
class HOMMIIarmy : public KeystrokeWindow {
  Q_OBJECT
 public:
  HOMMIIarmy();
  int slot() const;  // 1 to 5
};

// The best fighters for a castle.
class HOMMIIcastle : public KeystrokeWindow {
  Q_OBJECT
 public:
  HOMMIIcastle();
};

// A hero's four primary skills.
class HOMMIIhero : public KeystrokeWindow {
  Q_OBJECT
 public:
  HOMMIIhero();
};

// Nine favourite artifacts for a hero.
class HOMMIIitem : public KeystrokeWindow {
  Q_OBJECT
 public:
  HOMMIIitem();
};

// A hero's mana, or every spell.
class HOMMIIskills : public KeystrokeWindow {
  Q_OBJECT
 public:
  HOMMIIskills();
};

}  // namespace sx::heroes_2
