#include "editors/snes_single/final_fantasy_3/final_fantasy_3_window.h"

#include <QFont>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QStringList>
#include <span>

#include "common/frame/pager.h"
#include "common/frame/pictures.h"
#include "editors/snes_single/final_fantasy_3/final_fantasy_3_access.h"

namespace sx::final_fantasy_3 {

namespace {

EditorSettings Settings() {
  return ZsnesSettings(QStringLiteral("FinalFantasyIIISaveGameEditor"),
                       QStringLiteral("Final Fantasy III"));
}

// Where a control and its label stand inside a frame (twips from the frame's corner).
struct Place {
  const char* control;  // the array's name ("Text2"), or a plain control's name
  const char* label;    // the label's own name (none: the control has no label of its own)
  const char* caption;
  QRect labelAt;
  QRect controlAt;
};

// clang-format off
const Place kCharacterPlaces[] = {
    {"Text1",  "LabelName",       "Name",        Twips(120, 330, 575, 255),  Twips(720, 300, 1095, 285)},
    {"Combo1", "LabelSprite",     "Sprite",      Twips(2400, 330, 455, 255), Twips(2880, 300, 1230, 315)},
    {"Text2",  "LabelLevel",      "Level",       Twips(120, 690, 575, 255),  Twips(720, 660, 615, 285)},
    {"Text3",  "LabelEXP",        "EXP",         Twips(2400, 690, 455, 255), Twips(2880, 660, 1095, 285)},
    {"Text4",  "LabelHP",         "HP",          Twips(120, 1050, 575, 255), Twips(720, 1020, 615, 285)},
    {"Text5",  "LabelHPSlash",    "/",           Twips(1380, 1050, 135, 255), Twips(1560, 1020, 615, 285)},
    {"Text12", "LabelFloat",      "Float",       Twips(2400, 1050, 455, 255), Twips(2880, 1020, 615, 285)},
    {"Text6",  "LabelMP",         "MP",          Twips(120, 1410, 575, 255), Twips(720, 1380, 615, 285)},
    {"Text7",  "LabelMPSlash",    "/",           Twips(1380, 1410, 135, 255), Twips(1560, 1380, 615, 285)},
    {"Text8",  "LabelVigor",      "Vigor",       Twips(120, 1770, 1035, 255), Twips(1200, 1740, 615, 285)},
    {"Text9",  "LabelSpeed",      "Speed",       Twips(2400, 1770, 1035, 255), Twips(3480, 1740, 615, 285)},
    {"Text10", "LabelStamina",    "Stamina",     Twips(120, 2130, 1035, 255), Twips(1200, 2100, 615, 285)},
    {"Text11", "LabelMagicPower", "Magic Power", Twips(2400, 2130, 1035, 255), Twips(3480, 2100, 615, 285)},
};

const Place kSkillPlaces[] = {
    {"Combo2", "LabelSkill1", "Skill #1", Twips(120, 330, 695, 255),  Twips(840, 300, 1215, 315)},
    {"Combo3", "LabelSkill2", "Skill #2", Twips(2160, 330, 695, 255), Twips(2880, 300, 1215, 315)},
    {"Combo4", "LabelSkill3", "Skill #3", Twips(120, 690, 695, 255),  Twips(840, 660, 1215, 315)},
    {"Combo5", "LabelSkill4", "Skill #4", Twips(2160, 690, 695, 255), Twips(2880, 660, 1215, 315)},
};

const Place kGeneralPlaces[] = {
    {"Text13", "LabelMoney", "Money", Twips(120, 330, 575, 255),  Twips(720, 300, 1335, 285)},
    {"Text14", "LabelTime",  "Time",  Twips(2160, 330, 455, 255), Twips(2640, 300, 435, 285)},
    {"Text15", nullptr,      nullptr, QRect(),                    Twips(3120, 300, 435, 285)},
    {"Text16", nullptr,      nullptr, QRect(),                    Twips(3600, 300, 435, 285)},
};
// clang-format on

// What a frame holds, by name without the page's suffix ("Text4", "LabelHPSlash").
using Placed = QHash<QString, QWidget*>;

// Each place's label and the control of its field (the control's name with `suffix`), in the
// frame.
Placed PlaceControls(EditorWindow* window, std::span<const Place> places, QWidget* frame,
                     const QString& suffix) {
  Placed placed;
  for (const Place& p : places) {
    const QString control = QString::fromUtf8(p.control);
    if (p.label) {
      const QString label = QString::fromUtf8(p.label);
      placed.insert(label, PlacedLabel(label + suffix, p.caption, p.labelAt, frame));
    }
    QWidget* made = window->makeControl(control + suffix, frame);
    made->setGeometry(p.controlAt);
    placed.insert(control, made);
  }
  return placed;
}

// The "/" between a value and its maximum fills the room between their boxes, whose widths
// follow their fields, so it stays clear of both.
void SlashBetween(const Placed& placed, const QString& slash, const QString& left,
                  const QString& right) {
  auto* label = qobject_cast<QLabel*>(placed.value(slash));
  const QRect from = placed.value(left)->geometry();
  const QRect to = placed.value(right)->geometry();
  label->setGeometry(from.right() + 1, label->y(), to.left() - from.right() - 1, label->height());
  label->setAlignment(Qt::AlignCenter);
}

}  // namespace

QString FF3::AboutText() {
  const QStringList lines = {
      QStringLiteral("Finally, an FFIII editor!  This only edits characters"),
      QStringLiteral("right now.  I will add more later, maybe an item editor"),
      QStringLiteral("Thanks to the people who mapped the game's memory and its"),
      QStringLiteral("letters, and to everyone who tried the early versions."),
      QString(),
      kMadeByLine,
      kUpdatesLine,
  };
  return lines.join(QStringLiteral("\r\n"));
}

FF3::FF3() : EditorWindow(Settings()) {
  setObjectName(QStringLiteral("FF3"));
  setWindowTitle(QStringLiteral("Final Fantasy III 1.01"));
  setWindowIcon(LetterIcon(QStringLiteral("F3"), QColor(120, 40, 140)));
  setFields(Fields());
  setActions(EditFills());

  QMenu* file = addMenu(QStringLiteral("MenuFile"), QStringLiteral("&File"));
  addLoadItem(file);
  addExitItem(file);
  QMenu* edit = addMenu(QStringLiteral("MenuEdit"), QStringLiteral("&Edit"));
  for (const Action& a : actions()) {
    if (a.control == "MenuEditAllItems") {
      edit->addSeparator()->setObjectName(QStringLiteral("MenuEditLineBreak"));
    }
    addActionItem(edit, QString::fromStdString(a.control));
  }
  QMenu* help = addMenu(QStringLiteral("MenuHelp"), QStringLiteral("&Help"));
  addItem(help, QStringLiteral("MenuHelpAbout"), QStringLiteral("A&bout"),
          [this] { showAbout(QStringLiteral("FFIII Editor"), AboutText()); });

  auto* area = new QWidget;
  area->setObjectName(QStringLiteral("ClientArea"));
  area->setFixedSize(Twips(0, 0, 4425, 5895).size());
  setCentralWidget(area);

  // Each character's page is built when first shown.
  std::vector<QWidget*> pages;
  for (int k = 0; k < kCharacters; ++k) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Page_%1").arg(k));
    pages.push_back(page);
  }
  pager_ = new Pager(pages, {.number = QStringLiteral("Label18")}, area);
  pager_->setObjectName(QStringLiteral("Pager"));
  pager_->stack()->setGeometry(Twips(120, 120, 4215, 3735));
  pager_->back()->setGeometry(Twips(240, 4920, 855, 375));
  pager_->forward()->setGeometry(Twips(3360, 4920, 855, 375));
  QLabel* number = pager_->number();
  QFont big = number->font();
  big.setPointSize(24);
  number->setFont(big);
  number->setGeometry(Twips(1800, 4800, 855, 600));  // centred between the buttons, above "Save"
  for (int k = 0; k < kCharacters; ++k) {
    buildWhenShown(pager_->stack(), pages[size_t(k)],
                   [this, k](QWidget* page) { fillPage(page, k); });
  }

  QGroupBox* general = PlacedFrame(QStringLiteral("Frame3"), QStringLiteral("General"),
                                   Twips(120, 3960, 4215, 735), area);
  const Placed generalPlaced = PlaceControls(this, kGeneralPlaces, general, QString());

  const auto [saveButton, cancelButton] = placeSaveAndCancel(
      area, {QStringLiteral("Command1"), QStringLiteral("Save"), Twips(1680, 5400, 1215, 375)},
      {QStringLiteral("Command2"), QStringLiteral("Cancel"), Twips(3120, 5400, 1215, 375)});

  // Tab goes down the window: the shown page's frames (each in the order it was made, row by
  // row), the General frame, the page buttons, then "Save" and "Cancel".
  std::vector<QWidget*> order;
  for (const Place& p : kGeneralPlaces) order.push_back(generalPlaced.value(p.control));
  order.insert(order.end(), {pager_->back(), pager_->forward(), saveButton, cancelButton});
  SetTabOrder(order);
}

void FF3::fillPage(QWidget* page, int k) {
  const QString index = QStringLiteral("_%1").arg(k);
  QGroupBox* character = PlacedFrame(QStringLiteral("Frame1") + index, QStringLiteral("Character"),
                                     Twips(0, 0, 4215, 2535), page);
  const Placed placed = PlaceControls(this, kCharacterPlaces, character, index);
  SlashBetween(placed, QStringLiteral("LabelHPSlash"), QStringLiteral("Text4"),
               QStringLiteral("Text5"));
  SlashBetween(placed, QStringLiteral("LabelMPSlash"), QStringLiteral("Text6"),
               QStringLiteral("Text7"));
  // The skills frame keeps its place below the character frame.
  QGroupBox* skills = PlacedFrame(QStringLiteral("Frame2") + index, QStringLiteral("Skills"),
                                  Twips(0, 2640, 4215, 1095), page);
  PlaceControls(this, kSkillPlaces, skills, index);
}

}  // namespace sx::final_fantasy_3
