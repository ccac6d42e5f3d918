#include "editors/snes_character/secret_of_mana_2/secret_of_mana_2_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/painters.h"
#include "common/frame/background.h"
#include "common/frame/field_pages.h"
#include "common/frame/numeric_box.h"
#include "common/frame/pictures.h"

namespace sx::secret_of_mana_2 {

namespace {

const QColor kIconColor(40, 140, 60);

EditorSettings Settings() {
  // Without a file the money shows 0, as the window always has.
  return OlderFrame(
      ZsnesSettings(QStringLiteral("SOMIISaveGameEditor"), QStringLiteral("Secret of Mana II"),
                    kStateSize));  // without a file the money shows 0, as the window always has
}

EditorSettings CharacterSettings() {
  EditorSettings s = OwnedWindow(Settings());
  s.saved = {"Cheated!", "", Icon::Exclamation};
  return s;
}

// The battery-RAM window keeps a file and a configuration file of its own, but follows the main
// window's Limit mark and returns to it.
EditorSettings SramSettings() {
  EditorSettings s;
  s.role = {.path = PathFrom::Config,
            .config = QStringLiteral("SOMIISaveGameEditor-Sram"),
            .marksFromOwner = true,
            .closeTo = CloseTo::Owner,
            .tellConfigFailure = false};
  s.fileKind = QStringLiteral("Sram Saves");
  s.filePattern = QStringLiteral("*.srm");
  s.gameTitle = QStringLiteral("SOMII - Sram Editor");
  s.saved = {"Saved!!", "", Icon::Exclamation};
  s.saysLoadFirst = true;
  s.fileSize = kSramBlockSize;
  s.everySave = SramChecksum();
  return s;
}

}  // namespace

SOMII::SOMII() : EditorWindow(Settings()) {
  setObjectName(QStringLiteral("SOMII"));
  setWindowTitle(QStringLiteral("Secret of Mana II v1.14"));
  setWindowIcon(LetterIcon(QStringLiteral("S2"), kIconColor));
  setFields(MoneyFields());
  setActions(MainActions());

  addLink(
      {.windowClass = QStringLiteral("SOMIISram"), .make = [this] { return new SOMIISram(this); }});
  for (const Character& c : kCharacters) {
    addLink({.windowClass = QString::fromUtf8(c.windowClass),
             .make = [this, &c] { return new SOMIICharacter(c, this); },
             .needsFile = true,
             .fields = CharacterFields(c)});
  }
  addLink({.windowClass = QStringLiteral("SOMIIabout"),
           .make = [this] { return new SOMIIAbout(this); }});

  QMenu* file = addMenu(QStringLiteral("MenuFile"), QStringLiteral("&File"));
  addLinkItem(file, QStringLiteral("MenuFileSram"), QStringLiteral("&Sram"),
              QStringLiteral("SOMIISram"));
  addLimitItem(file);
  addExitItem(file, QStringLiteral("menufileexit"));
  QMenu* characters = addMenu(QStringLiteral("menufilecharacters"), QStringLiteral("&Characters"));
  for (const Character& c : kCharacters) {
    addLinkItem(characters, QString::fromUtf8(c.menuItem), QString::fromUtf8(c.menuCaption),
                QString::fromUtf8(c.windowClass));
  }
  QMenu* help = addMenu(QStringLiteral("MenuHelp"), QStringLiteral("&Help"));
  addLinkItem(help, QStringLiteral("menufileAbout"), QStringLiteral("&About"),
              QStringLiteral("SOMIIabout"));

  // White at the top shading to black at the bottom.
  Background* background = SetBackground(this, GradientForm(1, 255, 0, 255, 0, 255, 0));
  auto* grid = new QGridLayout(background);
  NumericBox* money = makeBox(QStringLiteral("Text1"));
  grid->addWidget(MakeLabel(QStringLiteral("Label1"), QStringLiteral("Money"), money), 0, 0);
  grid->addWidget(money, 0, 1);
  grid->addWidget(makeButton("Command1", "Load", nullptr, [this] { chooseFile(); }), 1, 0);
  grid->addWidget(makeButton("Command2", "Save", nullptr, [this] { save(); }), 1, 1);
  grid->addWidget(makeActionButton(QStringLiteral("Command3")), 2, 0, 1, 2);
  grid->setRowStretch(3, 1);
  resize(240, 140 + menuBar()->sizeHint().height());
}

SOMIICharacter::SOMIICharacter(const Character& character, EditorWindow* owner)
    : EditorWindow(CharacterSettings(), owner), character_(character) {
  setObjectName(QString::fromUtf8(character.windowClass));
  setWindowTitle(QString::fromUtf8(character.caption));
  setWindowIcon(LetterIcon(QStringLiteral("S2"), kIconColor));
  setFields(CharacterFields(character));

  auto* central = new QWidget;
  setCentralWidget(central);
  auto* layout = new QVBoxLayout(central);
  auto* grid = new QGridLayout;
  grid->setColumnStretch(1, 1);
  // Box TextN and its label LabelN, one row each.
  for (int row = 0; row < kValuesPerCharacter; ++row) {
    const QString name = QStringLiteral("Text%1").arg(row + 1);
    NumericBox* b = makeBox(name);
    grid->addWidget(MakeLabel(QStringLiteral("Label%1").arg(row + 1), fieldLabel(name), b), row, 0);
    grid->addWidget(b, row, 1);
  }
  layout->addLayout(grid);
  auto* classBox = qobject_cast<QComboBox*>(makeControl(QStringLiteral("Combo1")));
  classBox->setEditText(QStringLiteral("Class Change!"));
  layout->addWidget(classBox);
  auto* buttons = new QHBoxLayout;
  QPushButton* maxOut = makeButton("Command2", "Max HP/FP", nullptr);
  maxOut->setEnabled(false);  // part of the design, never in use
  buttons->addWidget(maxOut);
  buttons->addWidget(makeButton("Command1", "Edit It!", nullptr, [this] { save(); }));
  layout->addLayout(buttons);
  resize(230, 380);
}

SOMIISram::SOMIISram(EditorWindow* owner) : EditorWindow(SramSettings(), owner) {
  setObjectName(QStringLiteral("SOMIISram"));
  setWindowTitle(QStringLiteral("SOMII - Sram Edit v1.12"));
  setWindowIcon(LetterIcon(QStringLiteral("S2"), kIconColor));
  setFields(SramFields());

  QMenu* file = addMenu(QStringLiteral("MenuFile"), QStringLiteral("&File"));
  addExitItem(file, QStringLiteral("menufileexit"));
  // The editor always works on the first block; the slot items only show that.
  QMenu* slot = addMenu(QStringLiteral("MenuSlot"), QStringLiteral("&Slot"));
  QAction* first = addItem(slot, QStringLiteral("MenuSlotSlot1"), QStringLiteral("Slot&1"), {});
  first->setCheckable(true);
  first->setChecked(true);
  connect(first, &QAction::toggled, first, [first] { first->setChecked(true); });
  addItem(slot, QStringLiteral("MenuSlotSlot2"), QStringLiteral("Slot&2"), {})->setEnabled(false);
  addItem(slot, QStringLiteral("MenuSlotSlot3"), QStringLiteral("Slot&3"), {})->setEnabled(false);

  // White at the top shading to red at the bottom.
  Background* background = SetBackground(this, GradientForm(1, 255, 255, 255, 0, 255, 0));
  auto* grid = new QGridLayout(background);
  constexpr int kPerCharacter = kValuesPerCharacter;
  for (int c = 0; c < 3; ++c) {
    grid->addWidget(MakeLabel(QStringLiteral("Label%1").arg(3 * kPerCharacter + 1 + c),
                              QStringLiteral("Character %1").arg(c + 1)),
                    0, 2 * c, 1, 2);
  }
  // Character c's value v stands in box Text(11c + v + 1), beside label Label(11c + v + 1).
  for (int c = 0; c < 3; ++c) {
    for (int v = 0; v < kPerCharacter; ++v) {
      const int n = c * kPerCharacter + v + 1;
      NumericBox* b = makeBox(QStringLiteral("Text%1").arg(n));
      grid->addWidget(MakeLabel(QStringLiteral("Label%1").arg(n),
                                QString::fromStdString(SramCaption(n - 1)), b),
                      1 + v, 2 * c);
      grid->addWidget(b, 1 + v, 2 * c + 1);
    }
  }
  grid->addWidget(makeButton("Command1", "Load", nullptr, [this] { chooseFile(); }),
                  kPerCharacter + 1, 0, 1, 3);
  grid->addWidget(makeButton("Command2", "Save", nullptr, [this] { save(); }), kPerCharacter + 1, 3,
                  1, 3);
  resize(560, 400 + menuBar()->sizeHint().height());
}

QString SOMIIAbout::NoteText() {
  return QStringLiteral(
      "Well.........this about SaveGame Editor #50!!  Actually, more like 5 =).  But I'm getting "
      "there.  I will add something that makes it so that you have 99 of everything in your "
      "storage later.  I might also make a magic editor, probably not though.  I found something "
      "that is an SRAM editor (the offsets) on Tervane's page.  In case you guys want to use that "
      "instead.  I'd make one, but I'm not very experienced with checksums.");
}

// Black at the top shading to red at the bottom.
SOMIIAbout::SOMIIAbout(QWidget* owner)
    : NoteWindow(owner, QStringLiteral("SOMIIabout"), NoteText(), QSize(360, 260), ShadeForm(1)) {}

}  // namespace sx::secret_of_mana_2
