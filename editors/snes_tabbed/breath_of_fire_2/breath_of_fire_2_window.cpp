#include "editors/snes_tabbed/breath_of_fire_2/breath_of_fire_2_window.h"

#include "common/core/name_table.h"
#include "common/frame/field_pages.h"
#include "common/frame/pictures.h"
#include "editors/snes_tabbed/breath_of_fire_2/breath_of_fire_2_access.h"

namespace sx::breath_of_fire_2 {

namespace {

EditorSettings Settings() {
  EditorSettings s = ZsnesSettings(QStringLiteral("BreathOfFireIISaveGameEditor"),
                                   QStringLiteral("Breath of Fire II"));
  // The main window is not shown again: closing this window leaves none open.
  s.role.closeTo = CloseTo::EndProgram;
  return s;
}

}  // namespace

QString BOFII::AboutText() {
  const QStringList lines = {
      QStringLiteral("This program can only do Zsnes Savestate files so far"),
      QStringLiteral("It does: Level, HP, AP, Strength, Stanima, Agility,"),
      QStringLiteral("Offense, Defense, Vigor, Wisdom, and Luck."),
      QStringLiteral("I will add a money editor later.  Maybe Item Editor!"),
      QString(),
      QStringLiteral("Thanks go to the players who found where the party"),
      QStringLiteral("keeps its numbers, to the testers who lost a save or"),
      QStringLiteral("two so that others would not, to the people behind"),
      QStringLiteral("the emulator whose savestates this reads, and to"),
      QStringLiteral("everyone who wrote in with a wish or a bug."),
      QString(),
      kMadeByLine,
      kUpdatesLine,
  };
  return lines.join(QStringLiteral("\r\n"));
}

BOFII::BOFII() : EditorWindow(Settings()) {
  setObjectName(QStringLiteral("BOFII"));
  setWindowTitle(QStringLiteral("Breath of Fire II v1.01"));
  setWindowIcon(LetterIcon(QStringLiteral("B2"), QColor(170, 60, 30)));
  setFields(Fields());
  addNewerMenus(QStringLiteral("A&bout"), QStringLiteral("Breath of Fire II Quorvel"), AboutText());
  const QStringList captions = TabCaptions(CountedNames("Character", kCharacters));
  BuildTabbedEditor(this, captions);
}

}  // namespace sx::breath_of_fire_2
