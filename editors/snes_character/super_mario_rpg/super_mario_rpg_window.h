// The Super Mario RPG editor: SMRPG (coins, frog coins, cookies, the magic toggles, the
// savestate's path), one window per character built from one class, and the about window.
#pragma once

#include "common/frame/editor_window.h"
#include "common/frame/secondary_window.h"
#include "editors/snes_character/super_mario_rpg/super_mario_rpg_access.h"

namespace sx::super_mario_rpg {

class SMRPG : public EditorWindow {
  Q_OBJECT
 public:
  SMRPG();
};

// A character's window (SMRPGmario, SMRPGmallow, ...): its record, the party's FP, "Edit It!"
// and "Max HP/FP".
class SMRPGCharacter : public EditorWindow {
  Q_OBJECT
 public:
  SMRPGCharacter(const Character& character, EditorWindow* owner);

  const Character& character() const { return character_; }

 private:
  const Character& character_;
};

// SMRPGabout: a note on the editor and who made it.
class SMRPGAbout : public NoteWindow {
  Q_OBJECT
 public:
  explicit SMRPGAbout(QWidget* owner);

  static QString NoteText();
};

}  // namespace sx::super_mario_rpg
