#include "editors/snes_character/final_fantasy_5/final_fantasy_5_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/painters.h"
#include "common/frame/background.h"
#include "common/frame/field_pages.h"
#include "common/frame/pictures.h"

namespace sx::final_fantasy_5 {

namespace {

const QColor kIconColor(40, 90, 170);

EditorSettings Settings() {
  EditorSettings s = ZsnesSettings(QStringLiteral("FFVSaveGameEditor"),
                                   QStringLiteral("Final Fantasy V"), kStateSize);
  s.role.backups = true;
  s.role.backupToggles = false;  // a click on Back Up only clears it
  s.saved = {};                  // nothing is read into the window, so there is nothing to save
  s.saysLoadFirst = true;
  return s;
}

EditorSettings CharacterSettings() {
  EditorSettings s = OwnedWindow(Settings());  // backing up as the main window does
  s.saved = CheatedMessage();                  // after "Edit It!"
  return s;
}

}  // namespace

FFV::FFV() : EditorWindow(Settings()) {
  setObjectName(QStringLiteral("FFV"));
  setWindowTitle(QStringLiteral("Final Fantasy V v1.0"));
  setWindowIcon(LetterIcon(QStringLiteral("F5"), kIconColor));
  setActions(MainActions());

  QMenu* file = addMenu(QStringLiteral("MenuFile"), QStringLiteral("&File"));
  addBackupItem(file, QStringLiteral("&Back Up"), true);
  addLimitItem(file);
  addExitItem(file, QStringLiteral("menufileexit"));
  QMenu* characters = addMenu(QStringLiteral("menucharacters"), QStringLiteral("&Characters"));
  for (const Character& c : kCharacters) {
    const QString windowClass = QString::fromUtf8(c.windowClass);
    addLink({.windowClass = windowClass,
             .make = [this, &c] { return new FFVCharacter(c, this); },
             .needsFile = true,
             .fields = CharacterFields(c),
             .actions = CharacterActions(c)});
    addLinkItem(characters, QString::fromUtf8(c.menuItem), QString::fromUtf8(c.menuCaption),
                windowClass);
  }
  addLink(
      {.windowClass = QStringLiteral("FFVabout"), .make = [this] { return new FFVAbout(this); }});
  QMenu* help = addMenu(QStringLiteral("MenuHelp"), QStringLiteral("&Help"));
  addLinkItem(help, QStringLiteral("menufileabout"), QStringLiteral("A&bout/Note"),
              QStringLiteral("FFVabout"));

  auto* grid = new QGridLayout(SetBackground(this, ShadeForm(4)));
  grid->setColumnStretch(0, 1);
  // The savestate's path, on show but not for typing: "Load" changes it.
  auto* path = new QLineEdit;
  path->setObjectName(QStringLiteral("Text1"));
  path->setEnabled(false);
  grid->addWidget(path, 0, 0);
  grid->addWidget(makeButton("Command6", "Load", nullptr, [this] { chooseFile(); }), 0, 1);
  int row = 1;
  for (const Action& a : actions()) {
    grid->addWidget(makeActionButton(QString::fromStdString(a.control)), row++, 0, 1, 2);
  }
  resize(330, 190 + menuBar()->sizeHint().height());
}

void FFV::afterLoad() {
  auto* path = findChild<QLineEdit*>(QStringLiteral("Text1"));
  path->setText(thisFile());
  path->setToolTip(thisFile());  // the whole path, however long
}

FFVCharacter::FFVCharacter(const Character& character, EditorWindow* owner)
    : EditorWindow(CharacterSettings(), owner), character_(character) {
  setObjectName(QString::fromUtf8(character.windowClass));
  setWindowTitle(QString::fromUtf8(character.caption));
  setWindowIcon(LetterIcon(QStringLiteral("F5"), kIconColor));
  setFields(CharacterFields(character));
  setActions(CharacterActions(character));

  // Its labels stay readable wherever they stand on its shade, from black to full colour.
  MakeLabelsReadable(this);
  auto* layout = new QVBoxLayout(SetBackground(this, ShadeForm(character.shade)));
  auto* grid = new QGridLayout;
  grid->setColumnStretch(1, 1);
  AddFieldRows(this, grid);
  layout->addLayout(grid);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(makeActionButton(QStringLiteral("Command2")));
  buttons->addWidget(makeButton("Command1", "Edit It!", nullptr, [this] { save(); }));
  layout->addLayout(buttons);
  resize(260, 330);
}

QString FFVAbout::NoteText() {
  return QStringLiteral(
      "This Savegame Editor works best if the character formations are: Hero, Lenna, "
      "Galuf/Cara, Faris.  Later on, I might make it so the program can give you all magic.  "
      "I have the offsets for it, I just don't want to do it yet cause it takes too long.  I "
      "might make an item editor too, but it's unlikely(takes waaaaaaay too long).  I will "
      "definitely add a open dialog.  On the directory textbox, REMEMBER to have the \\ at the "
      "end.");
}

FFVAbout::FFVAbout(QWidget* owner)
    : NoteWindow(owner, QStringLiteral("FFVabout"), NoteText(), QSize(360, 230), ShadeForm(1)) {}

}  // namespace sx::final_fantasy_5
