#include "editors/snes_tabbed/breath_of_fire_2/breath_of_fire_2_window.h"

#include "common/core/name_table.h"
#include "editors/snes_tabbed/breath_of_fire_2/breath_of_fire_2_access.h"

namespace sx::breath_of_fire_2 {

namespace {

TabbedEditorDesign Design() {
  EditorSettings s = ZsnesSettings(QStringLiteral("BreathOfFireIISaveGameEditor"),
                                   QStringLiteral("Breath of Fire II"));
  // The main window is not shown again: closing this window leaves none open.
  s.role.closeTo = CloseTo::EndProgram;
  return {
      .windowClass = QStringLiteral("BOFII"),
      .caption = QStringLiteral("Breath of Fire II v1.01"),
      .iconLetters = QStringLiteral("B2"),
      .iconColor = QColor(170, 60, 30),
      .settings = s,
      .fields = Fields(),
      .tabs = TabCaptions(CountedNames("Character", kCharacters)),
      .aboutTitle = QStringLiteral("Breath of Fire II Quorvel"),
      .aboutLines =
          {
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
          },
  };
}

}  // namespace

BOFII::BOFII() : TabbedEditor(Design()) {}

}  // namespace sx::breath_of_fire_2
