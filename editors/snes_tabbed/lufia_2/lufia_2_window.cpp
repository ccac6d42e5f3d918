#include "editors/snes_tabbed/lufia_2/lufia_2_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/frame/numeric_box.h"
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

LufiaII::LufiaII() : TabbedEditor(Design()) {
  // Money and Coins are never read: their boxes only say so, beside the buttons that max them.
  QGridLayout* general = pages().layouts[0];
  const struct {
    const char* label;
    const char* caption;
    const char* box;
    const char* button;
  } rows[] = {{"Label2", "Money", "Text1", "Command3"}, {"Label3", "Coins", "Text2", "Command4"}};
  for (const auto& r : rows) {
    const int row = general->rowCount();
    auto* label = new QLabel(QString::fromLatin1(r.caption));
    label->setObjectName(QString::fromLatin1(r.label));
    auto* box = new QLineEdit(QStringLiteral("You can only max out =("));
    box->setObjectName(QString::fromLatin1(r.box));
    box->setEnabled(false);
    FitText(box, box->text());
    general->addWidget(label, row, 0);
    general->addWidget(box, row, 1);
    general->addWidget(makeActionButton(QString::fromLatin1(r.button)), row, 2);
  }
}

}  // namespace sx::lufia_2
