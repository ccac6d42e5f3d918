#include "editors/snes_single/ogre_battle/ogre_battle_window.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QStringList>

#include "common/frame/dialogs.h"
#include "common/frame/pager.h"
#include "common/frame/pictures.h"
#include "common/frame/sorted_combo.h"

namespace sx::ogre_battle {

namespace {

const QString kTitle = QStringLiteral("Ogre Battle");

bool IsSecond(const Half& half) {
  return half.firstSlot == kSecondHalf.firstSlot;
}

// The item of "&Other Stuff" that hands over to the other window.
struct HandOverItem {
  const char* objectName;
  const char* caption;
  const Half& to;
};

HandOverItem HandOverOf(const Half& half) {
  if (IsSecond(half)) return {"MenuOtherStuffChar4997", "Char. 1-48", kFirstHalf};
  return {"MenuOtherStuffChar4996", "Char 49-96!", kSecondHalf};
}

EditorSettings Settings(const Half& half) {
  EditorSettings s;
  // One configuration file for both windows: each hands the path to the other through it.
  s.role.config = QStringLiteral("OgreBattleSaveGameEditor");
  if (IsSecond(half)) {
    s.role.closeTo = CloseTo::Window;
    s.role.closeToWindow = QString::fromUtf8(kFirstHalf.windowClass);
    s.role.makeCloseToWindow = [] { return new OgreBattle(kFirstHalf); };
  }
  s.fileKind = QStringLiteral("Zsnes Savestates");
  s.filePattern = QStringLiteral("*.zs*");
  s.gameTitle = kTitle;
  s.refusals = Refusals::Numbered;
  s.fileSize = half.saveEnd;
  return s;
}

void SetPointSize(QWidget* w, int points) {
  QFont font = w->font();
  font.setPointSize(points);
  w->setFont(font);
}

}  // namespace

QString OgreBattle::AboutText() {
  const QStringList lines = {
      QStringLiteral("Well, I made this editor due to many requests.  After"),
      QStringLiteral("playing it a little, I understood why there were so  "),
      QStringLiteral("many requests..this game rules!!  Hehe, not that good,"),
      QStringLiteral("but it is kinda fun.  I kinda tested it, but e-mail me"),
      QStringLiteral("if there are any bugs.  Have fun!"),
      QString(),
      QStringLiteral("Thanks to everyone who asked for this editor,"),
      QStringLiteral("and to everyone who sent in bug reports."),
      QString(),
      kMadeByLine,
      kUpdatesLine,
  };
  return lines.join(QStringLiteral("\r\n"));
}

OgreBattle::OgreBattle(const Half& half) : EditorWindow(Settings(half)), half_(half) {
  setObjectName(QString::fromUtf8(half.windowClass));
  setWindowTitle(QStringLiteral("Ogre Battle v1.05"));
  // Each window its own icon.
  setWindowIcon(LetterIcon(IsSecond(half) ? QStringLiteral("O2") : QStringLiteral("OB"),
                           QColor(120, 40, 30)));
  setFields(Fields(half));

  QMenu* file = addMenu(QStringLiteral("MenuFile"), QStringLiteral("&File"));
  addLoadItem(file);
  addExitItem(file);
  QMenu* other = addMenu(QStringLiteral("MenuOtherStuff"), QStringLiteral("&Other Stuff"));
  const HandOverItem handOver = HandOverOf(half);
  const Half to = handOver.to;
  addLink({.windowClass = QString::fromUtf8(to.windowClass),
           .make = [to] { return new OgreBattle(to); },
           .how = Link::How::HandOver,
           .saveFirst = true});
  addLinkItem(other, QString::fromUtf8(handOver.objectName), QString::fromUtf8(handOver.caption),
              QString::fromUtf8(to.windowClass));
  other->addSeparator()->setObjectName(QStringLiteral("Separator1"));
  addItem(other, QStringLiteral("MenuOtherStuffMaxOut"), QStringLiteral("&Max out!"),
          [this] { maxOut(); });
  addItem(other, QStringLiteral("MenuOtherStuffLowAli"), QStringLiteral("&Low Ali"),
          [this] { fillUnits(LowAli()); });
  addItem(other, QStringLiteral("MenuOtherStuffHighAli"), QStringLiteral("&High Ali"),
          [this] { fillUnits(HighAli()); });
  QMenu* help = addMenu(QStringLiteral("MenuHelp"), QStringLiteral("&Help"));
  addItem(help, QStringLiteral("MenuHelpAbout"), QStringLiteral("A&bout"),
          [this] { showAbout(kTitle, AboutText()); });

  auto* area = new QWidget;
  area->setObjectName(QStringLiteral("ClientArea"));
  area->setFixedSize(Twips(0, 0, 4935, 3375).size());
  setCentralWidget(area);

  QLabel* title = PlacedLabel(QStringLiteral("Label10"), kTitle, Twips(120, 0, 4695, 495), area);
  SetPointSize(title, 18);

  // Each unit panel is built when first shown.
  std::vector<QWidget*> panels;
  for (int p = 0; p < kPanels; ++p) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Picture1_%1").arg(p));
    panels.push_back(page);
  }
  pager_ = new Pager(panels,
                     {.backCaption = QStringLiteral("<----------Back"),
                      .forwardCaption = QStringLiteral("Forward---------->"),
                      .firstNumber = half.firstUnit,
                      .pagesInReach = kPanelsInReach},
                     area);
  pager_->stack()->setGeometry(Twips(120, 600, 4695, 1455));
  pager_->back()->setGeometry(Twips(120, 2160, 1695, 375));
  pager_->number()->setGeometry(Twips(2280, 2160, 375, 375));
  SetPointSize(pager_->number(), 18);
  pager_->forward()->setGeometry(Twips(3120, 2160, 1695, 375));
  for (int p = 0; p < kPanels; ++p) {
    buildWhenShown(pager_->stack(), panels[size_t(p)],
                   [this, p](QWidget* page) { fillPanel(page, p); });
  }

  makeButton(QStringLiteral("Command5"), QStringLiteral("Show Classes"), area, [this] {
    showClasses();
  })->setGeometry(Twips(120, 2880, 1695, 375));
  makeButton(QStringLiteral("Command1"), QStringLiteral("Save!"), area, [this] {
    save();
  })->setGeometry(Twips(2160, 2880, 1095, 375));
  makeButton(QStringLiteral("Command2"), QStringLiteral("Cancel"), area, [this] {
    cancel();
  })->setGeometry(Twips(3720, 2880, 1095, 375));
}

QString OgreBattle::controlName(const std::string& array, int panel) {
  return QStringLiteral("%1_%2").arg(QString::fromStdString(array)).arg(panel);
}

void OgreBattle::fillPanel(QWidget* page, int panel) {
  // The control of the panel's value in `array` ("Text1": its HP).
  auto place = [&](const char* array, const QRect& where) {
    QWidget* control = makeControl(controlName(array, panel), page);
    control->setGeometry(where);
    return control;
  };
  // Each label stands 120 twips lower than the boxes of its row, and ends where the next row's
  // boxes begin.
  auto label = [&](const QString& caption, int left, int top, int width) {
    return PlacedLabel({}, caption, Twips(left, top + 120, width, 240), page);
  };
  label(QStringLiteral("HP"), 120, 0, 600);
  QWidget* hp = place("Text1", Twips(720, 0, 495, 285));
  // The HP boxes are as wide as "-32768" needs: the "/" and the maximum follow the first box,
  // a little apart, and end before "Class".
  const int gap = Twips(0, 0, 60, 0).width();
  QLabel* slash = label(QStringLiteral("/"), 1320, 0, 240);
  slash->setGeometry(hp->geometry().right() + 1 + gap, slash->y(), slash->minimumSizeHint().width(),
                     slash->height());
  QWidget* maxHp = place("Text2", Twips(1560, 0, 495, 285));
  maxHp->move(slash->geometry().right() + 1 + gap, maxHp->y());
  label(QStringLiteral("Class"), 2400, 0, 480);
  // Wide enough for every class name, once "Show Classes" has filled its list.
  if (auto* classBox = qobject_cast<QComboBox*>(place("Combo1", Twips(2880, 0, 1455, 315)))) {
    FitNames(classBox, ClassNames());
  }
  const struct {
    const char* caption;
    int left;
    const char* array;
    int top;
  } rows[] = {
      {"Strength", 120, "Text3", 360},      {"Charisma", 2400, "Text6", 360},
      {"Agility", 120, "Text4", 720},       {"Ali.", 2400, "Text7", 720},
      {"Intelligence", 120, "Text5", 1080}, {"Luck", 2400, "Text8", 1080},
  };
  for (const auto& r : rows) {
    label(QString::fromUtf8(r.caption), r.left, r.top, 1200);
    place(r.array, Twips(r.left + 1200, r.top, 735, 285));
  }
}

void OgreBattle::fillUnits(const UnitFill& fill) {
  for (const auto& [array, text] : fill) {
    for (int p = 0; p < kPanels; ++p) showText(controlName(array, p), QString::fromStdString(text));
  }
}

void OgreBattle::maxOut() {
  const std::optional<QString> answer =
      dialogs::input(this, QStringLiteral("Enter HP"), QStringLiteral("How much HP??"));
  if (!answer || answer->isEmpty()) return;
  fillUnits(MaxOut(answer->toStdString()));
}

void OgreBattle::showClasses() {
  // Every panel's list grows, shown or not.
  buildEveryPage();
  for (int p = 0; p < kPanels; ++p) {
    if (auto* combo = qobject_cast<QComboBox*>(controlOf(controlName("Combo1", p)))) {
      AddNames(combo, ClassNames());
    }
  }
}

}  // namespace sx::ogre_battle
