#include "editors/snes_tabbed/lufia_2/lufia_2_window.h"

#include "editors/snes_tabbed/lufia_2/lufia_2_access.h"

namespace sx::lufia_2 {

namespace {

TabbedEditorDesign Design() {
  return {
      .windowClass = QStringLiteral("LufiaII"),
      .caption = QStringLiteral("Lufia II v1.01"),
      .iconLetters = QStringLiteral("L2"),
      .iconColor = QColor(60, 110, 190),
      .settings =
          ZsnesSettings(QStringLiteral("LufiaIISaveGameEditor"), QStringLiteral("Lufia II")),
      .fields = Fields(),
      .actions = ToggleActions(),
      .tabs = GeneralAnd(Characters()),
      .title = QStringLiteral("Lufia II"),
      // Money and Coins are never read: their boxes only say so, beside the buttons that max them.
      .noteRows = {{QStringLiteral("Label2"), QStringLiteral("Money"), QStringLiteral("Text1"),
                    QStringLiteral("Command3")},
                   {QStringLiteral("Label3"), QStringLiteral("Coins"), QStringLiteral("Text2"),
                    QStringLiteral("Command4")}},
      .note = QStringLiteral("You can only max out =("),
      .aboutTitle = QStringLiteral("Lufia II Quorvel"),
      .aboutLines =
          {
              QStringLiteral("This program can only do Zsnes Savestate files so far"),
              QStringLiteral("I know how to do checksums now, but I don't want to"),
              QStringLiteral("make it an sram editor right now, maybe later."),
              QString(),
              QStringLiteral("Well, this is my first savegame editor that has tabs"),
              QStringLiteral("and I think it came out pretty well."),
              QStringLiteral("Thanks to everyone who mapped the game's memory,"),
              QStringLiteral("to the people who tried it on their own savestates,"),
              QStringLiteral("to everyone who sent in bug reports,"),
              QStringLiteral("and to you for using it."),
          },
  };
}

}  // namespace

LufiaII::LufiaII() : TabbedEditor(Design()) {}

}  // namespace sx::lufia_2
