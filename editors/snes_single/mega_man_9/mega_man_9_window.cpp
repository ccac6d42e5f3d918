#include "editors/snes_single/mega_man_9/mega_man_9_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/frame/field_pages.h"
#include "common/frame/pictures.h"
#include "editors/snes_single/mega_man_9/mega_man_9_access.h"

namespace sx::mega_man_9 {

namespace {

const QString kTitle = QStringLiteral("Mega Man 9");

}  // namespace

QString MegaMan9::AboutText() {
  // Lines end with a carriage return alone; the last has nothing after it.
  const QStringList lines = {
      QStringLiteral("This game is so hard! If I didn't"),
      QStringLiteral("make an editor for this game, I never"),
      QStringLiteral("would of beat it!  I had to keep on  "),
      QStringLiteral("refilling my strength.  I might make "),
      QStringLiteral("it so that it will work with Zero too."),
      QStringLiteral("Later, that is."),
      QString(),
      kMadeByLine,
      kUpdatesLine,
  };
  return lines.join(QChar('\r'));
}

MegaMan9::MegaMan9()
    : EditorWindow(ZsnesSettings(QStringLiteral("MegaMan9SaveGameEditor"), kTitle)) {
  setObjectName(QStringLiteral("MegaMan9"));
  setWindowTitle(QStringLiteral("Mega Man 9 (Rockman & Fort\u00e9) v1.0"));
  setWindowIcon(LetterIcon(QStringLiteral("M9"), QColor(40, 110, 200)));
  setFields(Fields());
  setActions(ToggleActions());
  addNewerMenus(QStringLiteral("&About"), kTitle, AboutText(),
                {.limit = false, .loadShortcut = QKeySequence(Qt::CTRL | Qt::Key_L)});

  auto* central = new QWidget;
  setCentralWidget(central);
  auto* layout = new QVBoxLayout(central);

  // "General": lives, bolts and the refill in one row.
  auto* general = new QGroupBox(QStringLiteral("General"));
  general->setObjectName(QStringLiteral("Frame1"));
  auto* row = new QHBoxLayout(general);
  // Lives in Text1 beside Label1, bolts in Text2 beside Label2.
  for (int n = 1; n <= 2; ++n) {
    const QString name = QStringLiteral("Text%1").arg(n);
    QWidget* box = makeControl(name);
    row->addWidget(MakeLabel(QStringLiteral("Label%1").arg(n), fieldLabel(name), box));
    row->addWidget(box);
  }
  row->addWidget(makeActionButton(QStringLiteral("Command1")));
  layout->addWidget(general);

  // "Weapons": two columns of six, top to bottom. The buster is always held: it shows greyed
  // and has no byte.
  auto* weapons = new QGroupBox(QStringLiteral("Weapons"));
  weapons->setObjectName(QStringLiteral("Frame2"));
  auto* grid = new QGridLayout(weapons);
  auto* buster = new QCheckBox(QStringLiteral("R. Buster"));
  buster->setObjectName(QStringLiteral("Check1"));
  buster->setTristate(true);
  buster->setCheckState(Qt::PartiallyChecked);
  buster->setEnabled(false);
  grid->addWidget(buster, 0, 0);
  // The weapon in cell k (from 0, Check1 the buster's) is check box Check(k + 1).
  for (int k = 1; k < 12; ++k) {
    grid->addWidget(makeControl(QStringLiteral("Check%1").arg(k + 1)), k % 6, k / 6);
  }
  layout->addWidget(weapons);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(makeButton("Command2", "Save", nullptr, [this] { save(); }));
  buttons->addWidget(makeButton("Command3", "Cancel", nullptr, [this] { cancel(); }));
  layout->addLayout(buttons);
}

}  // namespace sx::mega_man_9
