#include "editors/snes_single/king_of_dragons/king_of_dragons_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <iterator>

#include "common/frame/field_pages.h"
#include "common/frame/pictures.h"
#include "editors/snes_single/king_of_dragons/king_of_dragons_access.h"

namespace sx::king_of_dragons {

namespace {

EditorSettings Settings() {
  EditorSettings s = ZsnesSettings(QStringLiteral("TheKingOfDragonsSaveGameEditor"),
                                   QStringLiteral("King of Dragons"));
  // "2.5" is read as 2 by the clamp and by the save alike.
  s.reading = NumberReading::RoundHalfEven;
  return s;
}

}  // namespace

TKOD::TKOD() : EditorWindow(Settings()) {
  setObjectName(QStringLiteral("TKOD"));
  setWindowTitle(QStringLiteral("The King of Dragons v1.01"));
  setWindowIcon(LetterIcon(QStringLiteral("KD"), QColor(150, 30, 30)));
  setFields(Fields());
  QMenu* file = addMenu(QStringLiteral("MenuFile"), QStringLiteral("&File"));
  addLoadItem(file);
  addExitItem(file);

  auto* central = new QWidget;
  setCentralWidget(central);
  auto* layout = new QVBoxLayout(central);

  // A frame a player, side by side: each value's own name beside its box, top to bottom. Player
  // p's value i stands in box Text(4p + i + 1) beside label Label(4p + i + 1).
  auto* players = new QHBoxLayout;
  constexpr int kPerPlayer = int(std::size(kValues));
  for (int p = 0; p < int(std::size(kPlayers)); ++p) {
    auto* frame = new QGroupBox(QString::fromUtf8(kPlayers[p]));
    frame->setObjectName(QStringLiteral("Frame%1").arg(p + 1));
    auto* grid = new QGridLayout(frame);
    for (int i = 0; i < kPerPlayer; ++i) {
      const int n = p * kPerPlayer + i + 1;
      QWidget* box = makeControl(QStringLiteral("Text%1").arg(n));
      grid->addWidget(MakeLabel(QStringLiteral("Label%1").arg(n), kValues[i], box), i, 0);
      grid->addWidget(box, i, 1);
    }
    players->addWidget(frame);
  }
  layout->addLayout(players);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(makeButton("Command1", "Save!", nullptr, [this] { save(); }));
  // "Cancel" has no action: the boxes keep what they show.
  buttons->addWidget(makeButton("Command2", "Cancel", nullptr));
  layout->addLayout(buttons);
}

}  // namespace sx::king_of_dragons
