#include "editors/snes_tabbed/chrono_trigger/chrono_trigger_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/frame/background.h"
#include "common/frame/field_pages.h"
#include "common/frame/pictures.h"
#include "editors/snes_tabbed/chrono_trigger/chrono_trigger_access.h"

namespace sx::chrono_trigger {

QString CTrigger::AboutText() {
  const QStringList lines = {
      QStringLiteral("This program can only do Zsnes Savestate files so far"),
      QStringLiteral("It can edit Money, Points, HP, MP, and Stats, I'm gonna"),
      QStringLiteral("add an Item Editor soon, just thinking of how it'll look."),
      QStringLiteral("I tried to do a checksum for this, but I can't figure it"),
      QStringLiteral("out right now =(.  I will get some help soon, hopefully."),
      QString(),
      QStringLiteral("Well, this is my second savegame editor that has tabs"),
      QStringLiteral("Thanks to everyone who tried the early versions,"),
      QStringLiteral("to the people who mapped the game's memory,"),
      QStringLiteral("to the emulator authors,"),
      QStringLiteral("to everyone who sent in bug reports,"),
      QStringLiteral("and to you for using it."),
      QString(),
      kMadeByLine,
      kUpdatesLine,
  };
  return lines.join(QStringLiteral("\r\n"));
}

CTrigger::CTrigger()
    : EditorWindow(ZsnesSettings(QStringLiteral("ChronoTriggerSaveGameEditor"),
                                 QStringLiteral("Chrono Trigger"), kStateSize)) {
  setObjectName(QStringLiteral("CTrigger"));
  setWindowTitle(QStringLiteral("Chrono Trigger v1.14"));
  setWindowIcon(LetterIcon(QStringLiteral("CT"), QColor(30, 90, 170)));
  setFields(Fields());
  setActions(ToggleActions());

  addNewerMenus(QStringLiteral("A&bout"), QStringLiteral("Chrono Trigger Quorvel"), AboutText());

  const QPixmap portrait = Emblem(147, QColor(30, 90, 170), QStringLiteral("CT"));
  auto* background = new Background;
  background->setPicture(portrait);
  setCentralWidget(background);
  auto* layout = new QVBoxLayout(background);
  // The picture stands whole at the top left, the pages beside it.
  layout->setContentsMargins(portrait.width() + 9, 9, 9, 9);

  QStringList captions = {QStringLiteral("General")};
  for (const Character& c : kCharacters) captions << QString::fromUtf8(c.name);
  FieldPages pages = BuildFieldPages(this, captions);
  layout->addWidget(pages.tabs);

  // The General page: its title, the two toggle buttons and the picture.
  QGridLayout* general = pages.layouts[0];
  AddPageTitle(general, QStringLiteral("Chrono Trigger"));
  int row = general->rowCount();
  general->addWidget(makeActionButton(QStringLiteral("Command4")), row, 0, 1, 2);
  general->addWidget(makeActionButton(QStringLiteral("Command3")), row + 1, 0, 1, 2);
  auto* image = new QLabel;
  image->setObjectName(QStringLiteral("Image1"));
  image->setPixmap(portrait);
  general->addWidget(image, row + 2, 0, 1, 2);
  general->setRowStretch(row + 3, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(makeButton("Command1", "Save!", nullptr, [this] { save(); }));
  buttons->addWidget(makeButton("Command2", "Cancel", nullptr, [this] { cancel(); }));
  layout->addLayout(buttons);
  resize(std::max(640, minimumSizeHint().width()), 560);  // wide enough for all eight tabs
}

}  // namespace sx::chrono_trigger
