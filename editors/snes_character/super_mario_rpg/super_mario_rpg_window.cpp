#include "editors/snes_character/super_mario_rpg/super_mario_rpg_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <utility>

#include "common/core/painters.h"
#include "common/frame/background.h"
#include "common/frame/field_pages.h"
#include "common/frame/numeric_box.h"
#include "common/frame/pictures.h"

namespace sx::super_mario_rpg {

namespace {

const QColor kIconColor(200, 30, 40);

EditorSettings Settings() {
  // The cookies lie past the work RAM. The main window's Save makes no backup copy.
  return OlderFrame(ZsnesSettings(QStringLiteral("SMRPGSaveGameEditor"),
                                  QStringLiteral("Super Mario RPG"), kStateSize));
}

EditorSettings CharacterSettings(const Character& c) {
  EditorSettings s = OwnedWindow(Settings());
  s.role.backups = c.backups;
  s.saved = Cheated();
  return s;
}

// The window's bands: the gradient under every control.
Bands Painted(const Gradient& g) {
  return GradientForm(1, g.red1, g.red2, g.green1, g.green2, g.blue1, g.blue2);
}

// Names the labels of the field rows after the boxes they stand beside: {box, label}.
void NameLabels(const std::vector<QLabel*>& labels,
                std::initializer_list<std::pair<const char*, const char*>> names) {
  for (QLabel* label : labels) {
    if (label == nullptr || label->buddy() == nullptr) continue;
    for (const auto& [box, name] : names) {
      if (label->buddy()->objectName() == QLatin1String(box)) {
        label->setObjectName(QString::fromLatin1(name));
      }
    }
  }
}

}  // namespace

SMRPG::SMRPG() : EditorWindow(Settings()) {
  setObjectName(QStringLiteral("SMRPG"));
  setWindowTitle(QStringLiteral("Super Mario RPG v1.02"));
  setWindowIcon(LetterIcon(QStringLiteral("SM"), kIconColor));
  setFields(MainFields());
  setActions(MagicActions());

  QMenu* file = addMenu(QStringLiteral("MenuFile"), QStringLiteral("&File"));
  addBackupItem(file, QStringLiteral("&Backup"), false);
  addLimitItem(file);
  addExitItem(file, QStringLiteral("menufileexit"));
  QMenu* characters = addMenu(QStringLiteral("menufilecharacters"), QStringLiteral("&Characters"));
  for (const Character& c : kCharacters) {
    const QString windowClass = QString::fromUtf8(c.windowClass);
    addLink({.windowClass = windowClass,
             .make = [this, &c] { return new SMRPGCharacter(c, this); },
             .needsFile = true,
             .fields = CharacterFields(c),
             .actions = RefillActions(c)});
    addLinkItem(characters, QString::fromUtf8(c.menuItem), QString::fromUtf8(c.menuCaption),
                windowClass);
  }
  addLink({.windowClass = QStringLiteral("SMRPGabout"),
           .make = [this] { return new SMRPGAbout(this); }});
  QMenu* help = addMenu(QStringLiteral("MenuHelp"), QStringLiteral("&Help"));
  addLinkItem(help, QStringLiteral("menufileAbout"), QStringLiteral("&About"),
              QStringLiteral("SMRPGabout"));

  Background* background = SetBackground(this, Painted(kMainBackground));
  auto* grid = new QGridLayout(background);
  grid->setColumnStretch(1, 1);
  NameLabels(AddFieldRows(this, grid),
             {{"Text1", "Label1"}, {"Text2", "Label2"}, {"Text4", "Label3"}});
  int row = grid->rowCount();
  grid->addWidget(makeActionButton(QStringLiteral("Command3")), row++, 0, 1, 2);
  grid->addWidget(makeActionButton(QStringLiteral("Command4")), row++, 0, 1, 2);
  grid->addWidget(makeButton("Command1", "Load", nullptr, [this] { chooseFile(); }), row, 0);
  grid->addWidget(makeButton("Command2", "Save", nullptr, [this] { save(); }), row, 1);
  resize(330, 190 + menuBar()->sizeHint().height());
}

SMRPGCharacter::SMRPGCharacter(const Character& character, EditorWindow* owner)
    : EditorWindow(CharacterSettings(character), owner), character_(character) {
  setObjectName(QString::fromUtf8(character.windowClass));
  setWindowTitle(QString::fromUtf8(character.name));
  setWindowIcon(LetterIcon(QStringLiteral("SM"), kIconColor));
  setFields(CharacterFields(character));
  setActions(RefillActions(character));

  MakeLabelsReadable(this);
  Background* background = SetBackground(this, Painted(character.background));
  auto* grid = new QGridLayout(background);
  grid->setColumnStretch(1, 1);
  NameLabels(AddFieldRows(this, grid), {{"Text1", "Label3"},
                                        {"Text2", "Label4"},
                                        {"Text3", "Label1"},
                                        {"Text4", "Label2"},
                                        {"Text5", "Label5"},
                                        {"Text6", "Label6"},
                                        {"Text7", "Label7"},
                                        {"Text8", "Label8"},
                                        {"Text9", "Label9"},
                                        {"Text10", "Label10"},
                                        {"Text11", "Label11"}});
  // The experience box stands out in the colour of the buttons.
  NumericBox* experience = box(QStringLiteral("Text1"));
  QPalette palette = experience->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Button));
  experience->setPalette(palette);

  const int row = grid->rowCount();
  QPushButton* refill = nullptr;
  if (character.refills) {
    refill = makeActionButton(QStringLiteral("Command2"));
  } else {
    refill = makeButton("Command2", "Max HP/FP", nullptr);
    refill->setEnabled(false);  // part of the design, not in use for this character
  }
  grid->addWidget(refill, row, 0);
  grid->addWidget(makeButton("Command1", "Edit It!", nullptr, [this] { save(); }), row, 1);
  resize(280, 380);
}

QString SMRPGAbout::NoteText() {
  return QStringLiteral(
      "This is a SaveGame Editor for Super Mario RPG - ENGLISH version.  It might work for the "
      "Japanese version too, but I don't know.  ALWAYS make a backup of file you're editing.  "
      "You'll never know...it might mess up (my program).  If it does, tell me what it did "
      "wrong, and I'll try to fix it =\u00fe");
}

SMRPGAbout::SMRPGAbout(QWidget* owner)
    : NoteWindow(owner, QStringLiteral("SMRPGabout"), NoteText(), QSize(470, 200)) {}

}  // namespace sx::super_mario_rpg
