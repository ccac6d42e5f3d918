#include "editors/snes_tabbed/earthbound/earthbound_window.h"

#include "common/core/name_table.h"
#include "editors/snes_tabbed/earthbound/earthbound_access.h"

namespace sx::earthbound {

namespace {

const QString kAboutTitle = QStringLiteral("EarthBound Quorvel");

// Every page: a "General" frame with Level and Experience, then HP and PP each as two boxes
// with a slash between them; below it a "Stats" frame with three rows of statistics and the
// sprite.
const FieldGrid& CharacterPage() {
  static const FieldGrid grid{
      .firstPage = 0,
      .groups = {
          {.frame = "Frame1",
           .caption = "General",
           .rows = {{{"Level", {"Text1"}}, {"Experience", {"Text2"}}},
                    {{"HP", {"Text3", "Text4"}}, {"PP", {"Text5", "Text6"}}}}},
          {.frame = "Frame2",
           .caption = "Stats",
           .rows = {{{"Offense", {"Text7"}}, {"Defense", {"Text8"}}, {"Speed", {"Text9"}}},
                    {{"Guts", {"Text10"}}, {"Luck", {"Text11"}}, {"Vitality", {"Text12"}}},
                    {{"IQ", {"Text13"}}, {"Sprite", {"Combo1"}}}}},
      }};
  return grid;
}

// Carriage returns alone between the lines, but a full line break after the author's line.
QString About() {
  const QString cr = QStringLiteral("\r");
  return QStringLiteral("This was a request.  I haven't tested it much, but it") + cr +
         QStringLiteral("should work.  This editor was made possible because of") + cr +
         QStringLiteral("a friend's request and a fan group's memory maps.  I don't") + cr +
         QStringLiteral("like the graphics in this game, so I'm not gonna play it") + cr + cr +
         kMadeByLine + QStringLiteral("\r\n") + kUpdatesLine;
}

TabbedEditorDesign Design() {
  EditorSettings s =
      ZsnesSettings(QStringLiteral("EarthBoundSaveGameEditor"), QStringLiteral("EarthBound"));
  s.saved = {"Saved!", kAboutTitle.toStdString(), Icon::Exclamation};
  return {
      .windowClass = QStringLiteral("EarthBound"),
      .caption = QStringLiteral("EarthBound v1.0"),
      .iconLetters = QStringLiteral("EB"),
      .iconColor = QColor(220, 120, 30),
      .settings = s,
      .fields = Fields(),
      .actions = ToggleActions(),
      .tabs = TabCaptions(CountedNames("Character", kCharacters)),
      .grid = CharacterPage(),
      .aboutTitle = kAboutTitle,
      .aboutText = About(),
      // No Limit item: nothing here is held to a maximum.
      .fileItems = {.limit = false},
      .rowButtons = {QStringLiteral("Command3")},
  };
}

}  // namespace

EarthBound::EarthBound() : TabbedEditor(Design()) {}

}  // namespace sx::earthbound
