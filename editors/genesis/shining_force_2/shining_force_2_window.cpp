#include "editors/genesis/shining_force_2/shining_force_2_window.h"

namespace sx::shining_force_2 {

namespace {

const QString kTitle = QStringLiteral("Shining Force II");

QWidget* Make(const Part& part) {
  return new ShiningForceII(part);
}

EditorSettings Settings(const Part& part) {
  EditorSettings s = GenecystSettings(QStringLiteral("ShiningForceIISaveGameEditor"), kTitle,
                                      ReadEnd(Fields(part)));
  s.reading = NumberReading::RoundHalfEven;
  if (part.number != 1) {
    // Part II and Part III go back to Part I, which reads the path they have just written.
    s.role.closeTo = CloseTo::Window;
    s.role.closeToWindow = QString::fromUtf8(kParts[0].windowClass);
    s.role.makeCloseToWindow = [] { return Make(kParts[0]); };
  }
  return s;
}

// A page's rows, one under the other; its controls are numbered on from page to page, Text1 to
// Text9 on the first.
const FieldGrid& CharacterPage() {
  static const FieldGrid grid{.firstPage = 0,
                              .groups = {{.rows = {{{"Level", {"Text1"}}},
                                                   {{"Hp", {"Text2"}}},
                                                   {{"Max HP", {"Text3"}}},
                                                   {{"MP", {"Text4"}}},
                                                   {{"Max MP", {"Text5"}}},
                                                   {{"Attack", {"Text6"}}},
                                                   {{"Defense", {"Text7"}}},
                                                   {{"Agility", {"Text8"}}},
                                                   {{"Movement", {"Text9"}}}}}},
                              .pageStep = kPageFields};
  return grid;
}

TabbedEditorDesign Design(const Part& part) {
  std::vector<MenuLink> more;
  for (const Part& other : kParts) {
    if (other.number == part.number) continue;
    // Unsaved edits go with the window that hands over, as closing it drops them.
    more.push_back({.item = QStringLiteral("MenuMorePart%1").arg(other.number),
                    .caption = QStringLiteral("Part &%1").arg(other.number),
                    .link = {.windowClass = QString::fromUtf8(other.windowClass),
                             .make = [&other] { return Make(other); },
                             .how = Link::How::HandOver}});
  }
  return {
      .windowClass = QString::fromUtf8(part.windowClass),
      .caption = QString::fromUtf8(part.caption),
      .iconLetters = QStringLiteral("S%1").arg(part.number),
      .iconColor = QColor(30, 70, 160),
      .settings = Settings(part),
      .fields = Fields(part),
      .tabs = TabCaptions(Tabs(part)),
      .grid = CharacterPage(),
      .aboutTitle = kTitle + QStringLiteral(" Quorvel"),
      .aboutLines =
          {
              QStringLiteral("WHOA!  This game has a ton of characters!!  Well, these are"),
              QStringLiteral("the characters I have so far.  I'm sure there are much more"),
              QStringLiteral("characters =\u00de.  I will add more characters as I find them! "),
              QStringLiteral("The functions available are probably gonna be the only things"),
              QStringLiteral("in this editor =(.  Hope you enjoy!"),
          },
      .fileItems = {.limit = false},
      .more = more,
      // The tab strip fills the window; each page's panel stands at the same place in it, the
      // label of row r at (240, 360 + 360 r), its box at (2760, 240 + 360 r), and "Save!" and
      // "Cancel" stand on the tab strip below the panels. Twelve tabs stand in one row.
      .placed = PlacedPages{.area = QSize(7935, 6015),
                            .panel = QRect(360, 1080, 7095, 3735),
                            .label = QRect(240, 360, 2415, 255),
                            .box = QRect(2760, 240, 3855, 285),
                            .rowStep = 360,
                            .save = {QStringLiteral("Command1"), QStringLiteral("Save!"),
                                     QRect(4080, 5520, 1335, 375)},
                            .cancel = {QStringLiteral("Command2"), QStringLiteral("Cancel"),
                                       QRect(5640, 5520, 1335, 375)},
                            .snugTabs = true},
  };
}

}  // namespace

ShiningForceII::ShiningForceII(const Part& part) : TabbedEditor(Design(part)), part_(part) {}

}  // namespace sx::shining_force_2
