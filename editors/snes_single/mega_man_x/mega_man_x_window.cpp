#include "editors/snes_single/mega_man_x/mega_man_x_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/frame/field_pages.h"
#include "common/frame/pictures.h"
#include "editors/snes_single/mega_man_x/mega_man_x_access.h"

namespace sx::mega_man_x {

namespace {

const QString kTitle = QStringLiteral("Mega Man X");

QGroupBox* Frame(const QString& objectName, const QString& caption) {
  auto* frame = new QGroupBox(caption);
  frame->setObjectName(objectName);
  return frame;
}

}  // namespace

QString MegaManX::AboutText() {
  // Lines end with a carriage return alone; the last has nothing after it.
  const QStringList lines = {
      QStringLiteral("This game is pretty cool!  I like how you can charge"),
      QStringLiteral("your special weapons and everything.  I wanted to do"),
      QStringLiteral("Mega Man X 3, but it won't work =(.  Maybe not all  "),
      QStringLiteral("functions will work.  I did this kinda fast.  Well, "),
      QStringLiteral("have fun!"),
      QString(),
      kMadeByLine,
      kUpdatesLine,
  };
  return lines.join(QChar('\r'));
}

MegaManX::MegaManX()
    : EditorWindow(ZsnesSettings(QStringLiteral("MegaManXSaveGameEditor"), kTitle)) {
  setObjectName(QStringLiteral("MegaManX"));
  setWindowTitle(QStringLiteral("Mega Man X v1.0"));
  setWindowIcon(LetterIcon(QStringLiteral("MX"), QColor(30, 80, 190)));
  setFields(Fields());
  setActions(FillActions());
  addNewerMenus(QStringLiteral("&About"), kTitle, AboutText(),
                {.limit = false, .loadShortcut = QKeySequence(Qt::CTRL | Qt::Key_L)});

  auto* central = new QWidget;
  setCentralWidget(central);
  auto* layout = new QGridLayout(central);

  // On the left, "General" above "Energy Tanks" (two columns, top to bottom).
  QGroupBox* general = Frame(QStringLiteral("Frame1"), QStringLiteral("General"));
  auto* lives = new QHBoxLayout(general);
  const QString livesName = QStringLiteral("Text1");
  QWidget* livesBox = makeControl(livesName);
  lives->addWidget(MakeLabel(QStringLiteral("Label1"), fieldLabel(livesName), livesBox));
  lives->addWidget(livesBox);
  layout->addWidget(general, 0, 0);

  QGroupBox* tanks = Frame(QStringLiteral("Frame2"), QStringLiteral("Energy Tanks"));
  auto* tankGrid = new QGridLayout(tanks);
  // Tanks 1 and 2 (Check1, Check2) in the first column, 3 and 4 in the second.
  for (int k = 0; k < 4; ++k) {
    tankGrid->addWidget(makeControl(QStringLiteral("Check%1").arg(k + 1)), k % 2, k / 2);
  }
  layout->addWidget(tanks, 1, 0);

  // On the right, what a save fills while its box is checked.
  QGroupBox* fills = Frame(QStringLiteral("Frame3"), QStringLiteral("Refill and Add"));
  auto* fillColumn = new QVBoxLayout(fills);
  for (const Action& a : actions()) {
    fillColumn->addWidget(makeActionBox(QString::fromStdString(a.control)));
  }
  layout->addWidget(fills, 0, 1, 2, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(makeButton("Command2", "Save", nullptr, [this] { save(); }));
  buttons->addWidget(makeButton("Command3", "Cancel", nullptr, [this] { cancel(); }));
  layout->addLayout(buttons, 2, 0, 1, 2);
}

}  // namespace sx::mega_man_x
