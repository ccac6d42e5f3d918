#include "editors/gameboy_nes/pokemon_gold/pokemon_gold_window.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <iterator>

#include "common/frame/pictures.h"
#include "editors/gameboy_nes/pokemon_gold/pokemon_gold_access.h"

namespace sx::pokemon_gold {

namespace {

EditorSettings Settings() {
  // A save with the toggle armed reaches the end of the Pokédex block.
  EditorSettings s =
      FileSettings(QStringLiteral("Pok\u00e9monGold"), QStringLiteral("Pok\u00e9mon Gold"),
                   QStringLiteral("Rew Savestates"), QStringLiteral("*.st*"), kSaveEnd);
  // File > Exit closes this window as its close box does; the program goes on.
  s.role.exit = ExitDoes::CloseWindow;
  s.reading = NumberReading::RoundHalfEven;
  return s;
}

}  // namespace

QString PokemonGold::AboutText() {
  const QStringList lines = {
      QStringLiteral("This is the first Pok\u00e9mon Gold Editor ever made!  I will"),
      QStringLiteral("add more to this editor whenever the English Version comes"),
      QStringLiteral("out!  Well, right now, all you can have is Random Enounter"),
      QStringLiteral("things and money.  I will add the Pok\u00e9Dex thing later. I'll"),
      QStringLiteral("add a Pok\u00e9mon editor and Item Editor when the English version"),
      QStringLiteral("comes out, cause I'll actually play this game when it does!"),
      QString(),
      kMadeByLine,
      kUpdatesLine,
  };
  return lines.join(QStringLiteral("\r\n"));
}

PokemonGold::PokemonGold() : EditorWindow(Settings()) {
  setObjectName(QStringLiteral("PokemonGold"));
  setWindowTitle(QStringLiteral("Pok\u00e9mon Gold Editor v1.01"));
  setWindowIcon(LetterIcon(QStringLiteral("G"), QColor(200, 160, 40)));
  setFields(Fields());
  setActions(ToggleActions());
  addNewerMenus(QStringLiteral("&About"), QStringLiteral("Pok\u00e9mon Gold Quorvel"), AboutText(),
                {.limit = false});

  auto* area = new QWidget;
  area->setObjectName(QStringLiteral("ClientArea"));
  area->setFixedSize(Twips(0, 0, 3735, 3330).size());
  setCentralWidget(area);

  QGroupBox* encounter =
      PlacedFrame(QStringLiteral("Frame1"), QStringLiteral("During Random Encounters"),
                  Twips(120, 120, 3495, 1095), area);
  PlacedLabel(QStringLiteral("Label1"), QStringLiteral("Pok\u00e9mon Fighting"),
              Twips(360, 360, 1335, 255), encounter);
  // Wide enough for the longest species name.
  QWidget* species = makeControl(QStringLiteral("Combo1"), encounter);
  species->setGeometry(Twips(1800, 240, 1470, 315));
  PlacedLabel(QStringLiteral("Label2"), QStringLiteral("Level"), Twips(360, 720, 855, 255),
              encounter);
  QWidget* level = makeControl(QStringLiteral("Text1"), encounter);
  PlaceControl(level, Twips(1800, 600, 1335, 285));

  QGroupBox* general = PlacedFrame(QStringLiteral("Frame2"), QStringLiteral("General"),
                                   Twips(120, 1320, 3495, 1455), area);
  // The labels end where their boxes begin and above the next row.
  PlacedLabel(QStringLiteral("Label3"), QStringLiteral("Money"), Twips(360, 360, 720, 240),
              general);
  QWidget* money = makeControl(QStringLiteral("Text2"), general);
  PlaceControl(money, Twips(1080, 240, 2055, 285));
  PlacedLabel(QStringLiteral("Label4"), QStringLiteral("Time"), Twips(360, 720, 495, 240), general);
  // Three boxes beside "Time" that the user can neither focus nor edit.
  const struct {
    const char* name;
    const char* text;
    int left;
  } time[] = {{"Text3", "Next", 1080}, {"Text4", "Version", 1800}, {"Text5", "Ok?", 2520}};
  for (const auto& t : time) {
    auto* box = new QLineEdit(QString::fromLatin1(t.text), general);
    box->setObjectName(QString::fromLatin1(t.name));
    box->setGeometry(Twips(t.left, 600, 615, 285));
    box->setEnabled(false);
  }
  QPushButton* pokedex = makeActionButton(QStringLiteral("Command1"), general);
  pokedex->setGeometry(Twips(360, 960, 2775, 375));

  const auto [saveButton, cancelButton] = placeSaveAndCancel(
      area, {QStringLiteral("Command2"), QStringLiteral("Save!"), Twips(1440, 2880, 975, 375)},
      {QStringLiteral("Command3"), QStringLiteral("Cancel"), Twips(2640, 2880, 975, 375)});

  SetTabOrder({species, level, money, pokedex, saveButton, cancelButton});
  species->setFocus();
}

}  // namespace sx::pokemon_gold
