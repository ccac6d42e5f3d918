#include "editors/gameboy_nes/pokemon/pokemon_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStringList>

#include "common/frame/numeric_box.h"
#include "common/frame/pictures.h"

namespace sx::pokemon {

namespace {

const QString kTitle = QStringLiteral("Pok\u00e9mon");
const QString kNoFileYet = QStringLiteral("Load a File!!");

EditorSettings Settings() {
  // A save reaches the second copy of the play time, so a savestate is at least that long.
  EditorSettings s =
      FileSettings(QStringLiteral("Pok\u00e9mon"), kTitle, QStringLiteral("HelloGB Savestates"),
                   QStringLiteral("*.gs*"), kSaveEnd);
  s.reading = NumberReading::RoundHalfEven;
  return s;
}

}  // namespace

QString Pokemon::AboutText() {
  const QStringList lines = {
      QStringLiteral("This is for a HelloGB savestate."),
      QStringLiteral("All Pok\u00e9mon Seen and Caught is disabled for now,"),
      QStringLiteral("because it is a Sram editor function.  I can't"),
      QStringLiteral("find out where the checksum is for this game, "),
      QStringLiteral("so it won't work unless you download a different "),
      QStringLiteral("Pok\u00e9mon editor that is a sram editor and does"),
      QStringLiteral("the checksum =(  Thanks to our testers for helping me"),
      QStringLiteral("fix my editor =\u00de  Now it shouldn't have any errors."),
      QString(),
      kMadeByLine,
      kUpdatesLine,
  };
  QString text;
  for (const QString& line : lines) text += line + QStringLiteral("\r\n");
  return text;
}

Pokemon::Pokemon() : EditorWindow(Settings()) {
  setObjectName(QStringLiteral("Pokemon"));
  setWindowTitle(QStringLiteral("Pok\u00e9mon v1.04"));
  setWindowIcon(LetterIcon(QStringLiteral("P"), QColor(230, 190, 20)));
  setFields(Fields());
  setActions(ToggleActions());

  addNewerMenus(QStringLiteral("&About"), kTitle + QStringLiteral(" Quorvel"), AboutText());

  auto* area = new QWidget;
  area->setObjectName(QStringLiteral("ClientArea"));
  area->setFixedSize(Twips(0, 0, 3375, 2535).size());
  setCentralWidget(area);

  // The species list: typed names are looked up exactly as typed, so no completion.
  auto* species = static_cast<QComboBox*>(makeControl(QStringLiteral("Combo1"), area));
  species->setGeometry(Twips(120, 120, 3135, 315));
  species->setEditText(kNoFileYet);

  auto fieldBox = [this, area](const QString& name, const QRect& where) {
    NumericBox* b = makeBox(name, area);
    b->setGeometry(where);
    return b;
  };
  // Each label ends where its box begins and above the next row's boxes.
  PlacedLabel(QStringLiteral("Label1"), QStringLiteral("Level"), Twips(120, 720, 480, 240), area);
  NumericBox* level = fieldBox(QStringLiteral("Text1"), Twips(600, 600, 375, 285));
  PlacedLabel(QStringLiteral("Label2"), QStringLiteral("Money"), Twips(1200, 720, 600, 240), area);
  auto* money = new QLineEdit(QStringLiteral("Next version..."), area);
  money->setObjectName(QStringLiteral("Text2"));
  money->setGeometry(Twips(1800, 600, 1455, 285));
  money->setEnabled(false);
  PlacedLabel(QStringLiteral("Label3"), QStringLiteral("Coins"), Twips(120, 1080, 480, 255), area);
  NumericBox* coins = fieldBox(QStringLiteral("Text3"), Twips(600, 960, 615, 285));
  PlacedLabel(QStringLiteral("Label4"), QStringLiteral("Time"), Twips(1440, 1080, 375, 255), area);
  NumericBox* hours = fieldBox(QStringLiteral("Text4"), Twips(1920, 960, 375, 285));
  NumericBox* minutes = fieldBox(QStringLiteral("Text5"), Twips(2400, 960, 375, 285));
  NumericBox* seconds = fieldBox(QStringLiteral("Text6"), Twips(2880, 960, 375, 285));

  QPushButton* sram = makeButton(QStringLiteral("Command1"),
                                 QStringLiteral("All Pok\u00e9mon Seen and Caught-Sram"), area);
  sram->setGeometry(Twips(120, 1440, 3135, 255));
  sram->setEnabled(false);
  QPushButton* seenAndCaught = makeActionButton(QStringLiteral("Command4"), area);
  seenAndCaught->setGeometry(Twips(120, 1800, 3135, 255));
  const auto [saveButton, cancelButton] = placeSaveAndCancel(
      area, {QStringLiteral("Command2"), QStringLiteral("Save"), Twips(960, 2160, 1095, 255)},
      {QStringLiteral("Command3"), QStringLiteral("Cancel"), Twips(2160, 2160, 1095, 255)});

  SetTabOrder(
      {species, saveButton, cancelButton, seenAndCaught, level, coins, hours, minutes, seconds});
  species->setFocus();
}

}  // namespace sx::pokemon
