// The Final Fantasy V editor: FFV (the savestate's path, five buttons that write at once, the
// Characters menu), one window per character built from one class, and the note window FFVabout.
// Every write copies the savestate to its ".bak" first while FFV's Back Up is checked.
#pragma once

#include "common/frame/editor_window.h"
#include "common/frame/secondary_window.h"
#include "editors/snes_character/final_fantasy_5/final_fantasy_5_access.h"

namespace sx::final_fantasy_5 {

class FFV : public EditorWindow {
  Q_OBJECT
 public:
  FFV();

 protected:
  void afterLoad() override;
};

// A character's window (FFVhero, FFVlenna, FFVcara, FFVfaris): its eleven values, "Edit It!"
// and "Max HP/MP".
class FFVCharacter : public EditorWindow {
  Q_OBJECT
 public:
  FFVCharacter(const Character& character, EditorWindow* owner);

  const Character& character() const { return character_; }

 private:
  const Character& character_;
};

// FFVabout: a note on the editor and who made it.
class FFVAbout : public NoteWindow {
  Q_OBJECT
 public:
  explicit FFVAbout(QWidget* owner);

  static QString NoteText();
};

}  // namespace sx::final_fantasy_5
