#include "editors/snes_single/zelda_3/zelda_3_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <span>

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

// A control and its caption label: the caption in the grid cell given, the control after it.
struct Placed {
  const char* label;
  const char* control;
  int row;
  int column;
};
// Bottles 1 and 2 on the left, 3 and 4 on the right; then money and small keys, bombs and arrows.
constexpr Placed kCounts[] = {
    {"Label1", "Combo1", 0, 0}, {"Label2", "Combo2", 1, 0}, {"Label3", "Combo3", 0, 2},
    {"Label4", "Combo4", 1, 2}, {"Label5", "Text1", 2, 0},  {"Label6", "Text2", 2, 2},
    {"Label7", "Text3", 3, 0},  {"Label8", "Text4", 3, 2},
};
// The three levels in one row, each shown by a label after its caption.
constexpr Placed kLevels[] = {
    {"Label9", "Label10", 0, 0}, {"Label11", "Label12", 0, 2}, {"Label13", "Label14", 0, 4}};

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
  // Each control with its field's caption in the cell before it.
  auto place = [this](QGridLayout* grid, std::span<const Placed> cells) {
    for (const Placed& p : cells) {
      QWidget* control = makeControl(QString::fromLatin1(p.control));
      auto* caption = new QLabel(fieldLabel(QString::fromLatin1(p.control)));
      caption->setObjectName(QString::fromLatin1(p.label));
      caption->setBuddy(control);
      grid->addWidget(caption, p.row, p.column);
      grid->addWidget(control, p.row, p.column + 1);
    }
  };
  auto* grid = new QGridLayout;
  place(grid, kCounts);
  layout->addLayout(grid);
  auto* levels = new QGridLayout;
  place(levels, kLevels);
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
