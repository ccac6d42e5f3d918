#include "editors/snes_tabbed/chrono_trigger/chrono_trigger_window.h"

#include "common/frame/pictures.h"
#include "editors/snes_tabbed/chrono_trigger/chrono_trigger_access.h"

namespace sx::chrono_trigger {

namespace {

TabbedEditorDesign Design() {
  const QPixmap portrait = Emblem(147, QColor(30, 90, 170), QStringLiteral("CT"));
  return {
      .windowClass = QStringLiteral("CTrigger"),
      .caption = QStringLiteral("Chrono Trigger v1.14"),
      .iconLetters = QStringLiteral("CT"),
      .iconColor = QColor(30, 90, 170),
      .settings = ZsnesSettings(QStringLiteral("ChronoTriggerSaveGameEditor"),
                                QStringLiteral("Chrono Trigger"), kStateSize),
      .fields = Fields(),
      .actions = ToggleActions(),
      .tabs = GeneralAndNamesOf(kCharacters),
      // The General page: its title, the two toggle buttons and the picture.
      .title = QStringLiteral("Chrono Trigger"),
      .buttons = {QStringLiteral("Command4"), QStringLiteral("Command3")},
      .titleName = QString(),
      .buttonColumns = 2,
      .generalFirst = true,
      .picture = portrait,
      .pictureCell = QRect(0, -1, 2, 1),
      .spreadRows = true,
      .aboutTitle = QStringLiteral("Chrono Trigger Quorvel"),
      .aboutLines =
          {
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
          },
      .buttonRow = ButtonRow::Wide,
      // The picture stands whole at the top left, the pages beside it.
      .background = portrait,
      // Wide enough for all eight tabs.
      .size = QSize(640, 560),
  };
}

}  // namespace

CTrigger::CTrigger() : TabbedEditor(Design()) {}

}  // namespace sx::chrono_trigger
