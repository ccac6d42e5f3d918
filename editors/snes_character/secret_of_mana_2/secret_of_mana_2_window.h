// The Secret of Mana II editor: SOMII (the money, the storage fill, the savestate's path, the
// Characters menu), one window per character built from one class, the battery-RAM window
// SOMIISram with its own file, and the note window SOMIIabout.
#pragma once

#include "common/frame/editor_window.h"
#include "common/frame/secondary_window.h"
#include "editors/snes_character/secret_of_mana_2/secret_of_mana_2_access.h"

namespace sx::secret_of_mana_2 {

class SOMII : public EditorWindow {
  Q_OBJECT
 public:
  SOMII();
};

// A character's window (SOMIICharacter1, 2, 3): its statistics and class, "Edit It!".
class SOMIICharacter : public EditorWindow {
  Q_OBJECT
 public:
  SOMIICharacter(const Character& character, EditorWindow* owner);

  const Character& character() const { return character_; }

 private:
  const Character& character_;
};

// SOMIISram: the three characters of a battery-RAM save; every save recomputes its checksum.
class SOMIISram : public EditorWindow {
  Q_OBJECT
 public:
  explicit SOMIISram(EditorWindow* owner);
};

// SOMIIabout: a note on the editor and who made it.
class SOMIIAbout : public NoteWindow {
  Q_OBJECT
 public:
  explicit SOMIIAbout(QWidget* owner);

  static QString NoteText();
};

}  // namespace sx::secret_of_mana_2
