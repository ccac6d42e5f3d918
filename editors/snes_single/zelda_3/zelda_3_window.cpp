#include "editors/snes_single/zelda_3/zelda_3_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/frame/pictures.h"
#include "editors/snes_single/zelda_3/zelda_3_access.h"

namespace sx::zelda_3 {

namespace {

EditorSettings Settings() {
  EditorSettings s = ZsnesSettings(QStringLiteral("Zelda3"), QStringLiteral("Zelda 3"), kStateSize);
  // A configuration file that cannot be written is passed over; closing goes on.
  s.role.tellConfigFailure = false;
  s.refusals = Refusals::Fixed;
  s.refusalText = "Error Saving =(";
  return s;
}

}  // namespace

QString Zelda3::AboutText() {
  return QStringList{
      QStringLiteral("This editor can edit items, money, bombs, small keys, and arrows."),
      QStringLiteral("It can also give you all items, refill, and max out hearts and magic."),
      QStringLiteral("Thanks to the people who mapped the game's memory,"),
      QStringLiteral("to the emulator authors,"),
      QStringLiteral("and to everyone who sent in bug reports."),
      QString(),
      kMadeByLine,
      kUpdatesLine,
  }
      .join(QStringLiteral("\r\n"));
}

Zelda3::Zelda3() : EditorWindow(Settings()) {
  setObjectName(QStringLiteral("Zelda3"));
  setWindowTitle(QStringLiteral("Zelda 3:  A Link to the Past v1.01"));
  setWindowIcon(LetterIcon(QStringLiteral("Z3"), QColor(40, 140, 60)));
  setFields(Fields());
  setActions(ToggleActions());
  addNewerMenus(QStringLiteral("&About"), QStringLiteral("Zelda 3 Quorvel"), AboutText(),
                {.limit = false});

  auto* central = new QWidget;
  setCentralWidget(central);
  auto* layout = new QVBoxLayout(central);
  // The caption label of field i, in the cell before its control.
  auto row = [this](QGridLayout* grid, int i, int label, int r, int c) {
    const Field& f = fields()[i];
    auto* caption = new QLabel(QString::fromStdString(f.label));
    caption->setObjectName(QStringLiteral("Label%1").arg(label));
    QWidget* control = makeControl(f);
    caption->setBuddy(control);
    grid->addWidget(caption, r, c);
    grid->addWidget(control, r, c + 1);
  };
  // Bottles 1 and 2 on the left, 3 and 4 on the right; then money and small keys, bombs and
  // arrows: captions Label1 to Label8.
  auto* grid = new QGridLayout;
  for (int i = 0; i < 4; ++i) row(grid, i, i + 1, i % 2, i / 2 * 2);
  for (int i = 4; i < 8; ++i) row(grid, i, i + 1, i / 2, i % 2 * 2);
  layout->addLayout(grid);
  // The three level labels, each after its caption: Label9 "Sword Level" before Label10, and so
  // on.
  auto* levels = new QGridLayout;
  for (int i = 8; i < 11; ++i) row(levels, i, 2 * i - 7, 0, (i - 8) * 2);
  layout->addLayout(levels);
  auto* toggles = new QHBoxLayout;
  toggles->addWidget(makeActionButton(QStringLiteral("Command1")));
  toggles->addWidget(makeActionButton(QStringLiteral("Command2")));
  layout->addLayout(toggles);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(makeActionButton(QStringLiteral("Command3")));
  buttons->addWidget(makeButton("Command4", "Cancel", nullptr, [this] { cancel(); }));
  buttons->addWidget(makeButton("Command5", "Save!", nullptr, [this] { save(); }));
  layout->addLayout(buttons);
}

}  // namespace sx::zelda_3
