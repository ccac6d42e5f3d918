#include "editors/snes_tabbed/magic_knight_rayearth/magic_knight_rayearth_window.h"

#include <QGridLayout>
#include <QLabel>

#include "common/frame/field_pages.h"
#include "common/frame/pictures.h"
#include "editors/snes_tabbed/magic_knight_rayearth/magic_knight_rayearth_access.h"

namespace sx::magic_knight_rayearth {

namespace {

EditorSettings Settings() {
  return ZsnesSettings(QStringLiteral("MagicKnightRayearthSaveGameEditor"),
                       QStringLiteral("Magic Knight Rayearth"));
}

// A character page: Level and the two HP boxes, Level Up Exp and the two MP boxes, then one
// column of the seven statistics.
const FieldGrid& CharacterPage() {
  static const FieldGrid grid{
      .firstPage = 1,
      .groups = {
          {.rows = {{{"Level", {kLevel}}, {"HP", {kHpLeft, kHpRight}}},
                    {{"Level Up Exp", {kLevelUpExp}}, {"MP", {kMpLeft, kMpRight}}}}},
          {.rows = {{{"Attack", {kAttack}}},
                    {{"Defense", {kDefense}}},
                    {{"Power", {kPower}}},
                    {{"Stamina", {kStamina}}},
                    {{"Agility", {kAgility}}},
                    {{"Wisdom", {kWisdom}}},
                    {{"Will", {kWill}}}}},
      }};
  return grid;
}

}  // namespace

QString MagicKnightRayearth::AboutText() {
  const QStringList lines = {
      QStringLiteral("This program can only do Zsnes Savestate files so far"),
      QStringLiteral("It can edit Money, Points, HP, MP, and Stats."),
      QString(),
      QStringLiteral("Thanks to the first reader of the savestate notes,"),
      QStringLiteral("who found where the three knights keep their"),
      QStringLiteral("numbers, to the second, who checked them all again,"),
      QStringLiteral("and to the third, who played the game through with"),
      QStringLiteral("this editor open and told me what broke."),
      QString(),
      kMadeByLine,
      kUpdatesLine,
  };
  return lines.join(QStringLiteral("\r\n"));
}

MagicKnightRayearth::MagicKnightRayearth() : EditorWindow(Settings()) {
  setObjectName(QStringLiteral("MagicKnightRayearth"));
  setWindowTitle(QStringLiteral("Magic Knight Rayearth v1.01"));
  const QColor colour(200, 50, 60);
  setWindowIcon(LetterIcon(QStringLiteral("MK"), colour));
  setFields(Fields());
  // The Limit item is there and turns its mark over, but no field has a maximum.
  addNewerMenus(QStringLiteral("A&bout"), QStringLiteral("Magic Knight Rayearth Quorvel"),
                AboutText());
  QStringList captions = {QStringLiteral("General")};
  for (const Character& c : kCharacters) captions << QString::fromUtf8(c.name);
  FieldPages pages = BuildTabbedEditor(this, captions, &CharacterPage());
  QGridLayout* general = pages.layouts[0];
  AddPageTitle(general, QStringLiteral("Magic Knight Rayearth"), 3)
      ->setObjectName(QStringLiteral("Label1"));
  auto* image = new QLabel;
  image->setObjectName(QStringLiteral("Image1"));
  image->setPixmap(Emblem(84, colour, QStringLiteral("MK")).scaled(69, 84));
  // Right of the title, beyond the room the fields leave free.
  general->addWidget(image, 0, 3, 2, 1);
}

}  // namespace sx::magic_knight_rayearth
