#include "editors/snes_tabbed/magic_knight_rayearth/magic_knight_rayearth_window.h"

#include "common/frame/pictures.h"
#include "editors/snes_tabbed/magic_knight_rayearth/magic_knight_rayearth_access.h"

namespace sx::magic_knight_rayearth {

namespace {

// A character page: Level and the two HP boxes, Level Up Exp and the two MP boxes, then one
// column of the seven statistics. The controls are named as on Hikaru's page.
const FieldGrid& CharacterPage() {
  static const FieldGrid grid{
      .firstPage = 1,
      .groups =
          {
              {.rows = {{{"Level", {"Text2"}}, {"HP", {"Text4", "Text5"}}},
                        {{"Level Up Exp", {"Text3"}}, {"MP", {"Text6", "Text7"}}}}},
              {.rows = {{{"Attack", {"Text8"}}},
                        {{"Defense", {"Text9"}}},
                        {{"Power", {"Text10"}}},
                        {{"Stamina", {"Text11"}}},
                        {{"Agility", {"Text12"}}},
                        {{"Wisdom", {"Text13"}}},
                        {{"Will", {"Text14"}}}}},
          },
      .pageStep = kPageFields};
  return grid;
}

TabbedEditorDesign Design() {
  const QColor colour(200, 50, 60);
  return {
      .windowClass = QStringLiteral("MagicKnightRayearth"),
      .caption = QStringLiteral("Magic Knight Rayearth v1.01"),
      .iconLetters = QStringLiteral("MK"),
      .iconColor = colour,
      .settings = ZsnesSettings(QStringLiteral("MagicKnightRayearthSaveGameEditor"),
                                QStringLiteral("Magic Knight Rayearth")),
      .fields = Fields(),
      .tabs = GeneralAndNamesOf(kCharacters),
      .title = QStringLiteral("Magic Knight Rayearth"),
      .titleColumns = 3,
      // Right of the title, beyond the room the fields leave free.
      .picture = Emblem(84, colour, QStringLiteral("MK")).scaled(69, 84),
      .pictureCell = QRect(3, 0, 1, 2),
      .grid = CharacterPage(),
      // The Limit item is there and turns its mark over, but no field has a maximum.
      .aboutTitle = QStringLiteral("Magic Knight Rayearth Quorvel"),
      .aboutLines =
          {
              QStringLiteral("This program can only do Zsnes Savestate files so far"),
              QStringLiteral("It can edit Money, Points, HP, MP, and Stats."),
              QString(),
              QStringLiteral("Thanks to the first reader of the savestate notes,"),
              QStringLiteral("who found where the three knights keep their"),
              QStringLiteral("numbers, to the second, who checked them all again,"),
              QStringLiteral("and to the third, who played the game through with"),
              QStringLiteral("this editor open and told me what broke."),
          },
  };
}

}  // namespace

MagicKnightRayearth::MagicKnightRayearth() : TabbedEditor(Design()) {}

}  // namespace sx::magic_knight_rayearth
