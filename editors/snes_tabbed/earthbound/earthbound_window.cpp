#include "editors/snes_tabbed/earthbound/earthbound_window.h"

#include "common/core/name_table.h"
#include "common/frame/field_pages.h"
#include "common/frame/pictures.h"
#include "editors/snes_tabbed/earthbound/earthbound_access.h"

namespace sx::earthbound {

namespace {

const QString kAboutTitle = QStringLiteral("EarthBound Quorvel");

EditorSettings Settings() {
  EditorSettings s =
      ZsnesSettings(QStringLiteral("EarthBoundSaveGameEditor"), QStringLiteral("EarthBound"));
  s.saved = {"Saved!", kAboutTitle.toStdString(), Icon::Exclamation};
  return s;
}

// Every page: a "General" frame with Level and Experience, then HP and PP each as two boxes
// with a slash between them; below it a "Stats" frame with three rows of statistics and the
// sprite.
const FieldGrid& CharacterPage() {
  static const FieldGrid grid{
      .firstPage = 0,
      .groups = {
          {.frame = "Frame1",
           .caption = "General",
           .rows = {{{"Level", {kLevel}}, {"Experience", {kExperience}}},
                    {{"HP", {kHpLeft, kHpRight}}, {"PP", {kPpLeft, kPpRight}}}}},
          {.frame = "Frame2",
           .caption = "Stats",
           .rows = {{{"Offense", {kOffense}}, {"Defense", {kDefense}}, {"Speed", {kSpeed}}},
                    {{"Guts", {kGuts}}, {"Luck", {kLuck}}, {"Vitality", {kVitality}}},
                    {{"IQ", {kIq}}, {"Sprite", {kSprite}}}}},
      }};
  return grid;
}

}  // namespace

QString EarthBound::AboutText() {
  // Carriage returns alone between the lines, but a full line break after the author's line.
  const QString cr = QStringLiteral("\r");
  return QStringLiteral("This was a request.  I haven't tested it much, but it") + cr +
         QStringLiteral("should work.  This editor was made possible because of") + cr +
         QStringLiteral("a friend's request and a fan group's memory maps.  I don't") + cr +
         QStringLiteral("like the graphics in this game, so I'm not gonna play it") + cr + cr +
         kMadeByLine + QStringLiteral("\r\n") + kUpdatesLine;
}

EarthBound::EarthBound() : EditorWindow(Settings()) {
  setObjectName(QStringLiteral("EarthBound"));
  setWindowTitle(QStringLiteral("EarthBound v1.0"));
  setWindowIcon(LetterIcon(QStringLiteral("EB"), QColor(220, 120, 30)));
  setFields(Fields());
  setActions(ToggleActions());
  // No Limit item: nothing here is held to a maximum.
  addNewerMenus(QStringLiteral("A&bout"), kAboutTitle, AboutText(), {.limit = false});
  const QStringList captions = TabCaptions(CountedNames("Character", kCharacters));
  BuildTabbedEditor(this, captions, &CharacterPage(), {QStringLiteral("Command3")});
}

}  // namespace sx::earthbound
