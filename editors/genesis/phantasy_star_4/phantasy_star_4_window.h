// The Phantasy Star IV editor: PS4 (the money, the savestate's path, the Characters menu), one
// window per character built from one class, and the note window PS4about.
#pragma once

#include "common/frame/editor_window.h"
#include "common/frame/secondary_window.h"
#include "editors/genesis/phantasy_star_4/phantasy_star_4_access.h"

namespace sx::phantasy_star_4 {

class PS4 : public EditorWindow {
  Q_OBJECT
 public:
  PS4();

 protected:
  void afterFormLoad() override;
};

// A character's window (PS4alys, PS4chaz, ...): the eight values of its record, "Edit It!".
class PS4Character : public EditorWindow {
  Q_OBJECT
 public:
  PS4Character(const Character& character, EditorWindow* owner);

  const Character& character() const { return character_; }

 private:
  const Character& character_;
};

// PS4about: a note on the editor and who made it.
class PS4About : public NoteWindow {
  Q_OBJECT
 public:
  explicit PS4About(QWidget* owner);

  static QString NoteText();
};

}  // namespace sx::phantasy_star_4
