#include "editors/computer/heroes_2/heroes_2_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <functional>

#include "common/frame/field_pages.h"
#include "common/frame/keystrokes.h"
#include "common/frame/pictures.h"
#include "editors/computer/heroes_2/heroes_2_access.h"

namespace sx::heroes_2 {

namespace {

const QString kHub = QStringLiteral("HOMMII");
// Every window of the editor wears the same icon.
QIcon EditorIcon() {
  return LetterIcon(QStringLiteral("H2"), QColor(150, 110, 30));
}
// The army window's option buttons, slot 1 to 5.
const char* const kArmySlots[] = {"first", "second", "third", "fourth", "fifth"};

// How each window of the editor is made, by its class.
std::function<QWidget*()> Maker(const QString& windowClass) {
  if (windowClass == QStringLiteral("HOMMIIcastle")) return [] { return new HOMMIIcastle; };
  if (windowClass == QStringLiteral("HOMMIIhero")) return [] { return new HOMMIIhero; };
  if (windowClass == QStringLiteral("HOMMIIskills")) return [] { return new HOMMIIskills; };
  if (windowClass == QStringLiteral("HOMMIIarmy")) return [] { return new HOMMIIarmy; };
  if (windowClass == QStringLiteral("HOMMIIitem")) return [] { return new HOMMIIitem; };
  return [] { return new HOMMII; };
}

// The windows hand over to one another: the one left closes (its closing steps run), then the
// other is shown.
Link HandOver(const QString& windowClass) {
  return {.windowClass = windowClass, .make = Maker(windowClass), .how = Link::How::HandOver};
}

// No file, no configuration: closing the hub shows the main window, closing any other window
// shows the hub.
EditorSettings Settings(bool hub) {
  EditorSettings s;
  s.gameTitle = QStringLiteral("Heroes of Might and Magic II");
  if (!hub) {
    s.role.closeTo = CloseTo::Window;
    s.role.closeToWindow = kHub;
    s.role.makeCloseToWindow = Maker(kHub);
  }
  return s;
}

// A check box or option button that shows only its mark, with its label beside it.
template <class Mark>
Mark* MakeMark(const QString& name, bool checked) {
  auto* mark = new Mark;
  mark->setObjectName(name);
  mark->setChecked(checked);
  return mark;
}

// The list Combo1: one may pick an entry or type, and nothing typed joins the list.
QComboBox* MakeTypeableList() {
  auto* list = new QComboBox;
  list->setObjectName(QStringLiteral("Combo1"));
  list->setEditable(true);
  list->setInsertPolicy(QComboBox::NoInsert);
  list->setCompleter(nullptr);
  return list;
}

}  // namespace

HOMMII::HOMMII() : EditorWindow(Settings(true)) {
  setObjectName(kHub);
  setWindowTitle(QStringLiteral("Heroes of Might & Magic II v1.0a"));
  setWindowIcon(EditorIcon());
  auto* area = new QWidget;
  area->setObjectName(QStringLiteral("ClientArea"));
  setCentralWidget(area);
  auto* row = new QHBoxLayout(area);
  const std::pair<const char*, const char*> buttons[] = {{"Castle Editor", "HOMMIIcastle"},
                                                         {"Hero Editor", "HOMMIIhero"},
                                                         {"Stuff Learned", "HOMMIIskills"},
                                                         {"Army Editor", "HOMMIIarmy"},
                                                         {"Item Editor", "HOMMIIitem"}};
  int n = 1;
  for (const auto& [caption, window] : buttons) {
    const QString windowClass = QString::fromLatin1(window);
    addLink(HandOver(windowClass));
    row->addWidget(makeButton(QStringLiteral("Command%1").arg(n++), QString::fromLatin1(caption),
                              area, [this, windowClass] { follow(windowClass); }));
  }
}

KeystrokeWindow::KeystrokeWindow(const QString& windowClass, const QString& caption,
                                 const QString& nameLabel)
    : EditorWindow(Settings(false)) {
  setObjectName(windowClass);
  setWindowTitle(caption);
  setWindowIcon(EditorIcon());
  area_ = new QWidget;
  area_->setObjectName(QStringLiteral("ClientArea"));
  setCentralWidget(area_);
  new QVBoxLayout(area_);
  name_ = new QLineEdit;
  name_->setObjectName(QStringLiteral("Text1"));
  addRow({MakeLabel(QStringLiteral("Label1"), nameLabel, name_), name_});
}

QString KeystrokeWindow::name() const {
  return name_->text();
}

void KeystrokeWindow::addMenus(const QString& exitCaption, const std::vector<GoTo>& goTo) {
  QMenu* file = addMenu(QStringLiteral("menuf"), QStringLiteral("&File"));
  addExitItem(file, QStringLiteral("menufe"), exitCaption);
  QMenu* go = addMenu(QStringLiteral("menugt"), QStringLiteral("&Go to..."));
  for (const GoTo& g : goTo) {
    const QString windowClass = QString::fromLatin1(g.windowClass);
    addLink(HandOver(windowClass));
    addLinkItem(go, QString::fromLatin1(g.objectName), QString::fromLatin1(g.caption), windowClass);
  }
}

QPushButton* KeystrokeWindow::keysButton(
    const QString& objectName, const QString& caption,
    const std::function<KeySequence(const std::string& name)>& edit) {
  return makeButton(objectName, caption, nullptr, [this, edit] {
    const std::string typed = name().toStdString();
    if (std::optional<std::string> refusal = NameRefusal(typed)) {
      refuse(QString::fromStdString(*refusal));
      return;
    }
    sendKeys(edit(typed));
  });
}

bool KeystrokeWindow::sendKeys(const KeySequence& sequence) {
  if (sending_) return false;
  sending_ = true;
  setEnabled(false);
  const bool sent = SendKeySequence(this, sequence);
  setEnabled(true);
  sending_ = false;
  if (closeWhenSent_) {
    closeWhenSent_ = false;
    close();
  }
  return sent;
}

void KeystrokeWindow::closeEvent(QCloseEvent* event) {
  if (sending_ && !exitingProgram()) {
    // The keys being typed are finished first.
    event->ignore();
    closeWhenSent_ = true;
    return;
  }
  EditorWindow::closeEvent(event);
}

void KeystrokeWindow::addRow(const std::vector<QWidget*>& controls) {
  auto* row = new QHBoxLayout;
  for (QWidget* c : controls) row->addWidget(c);
  row->addStretch();
  static_cast<QVBoxLayout*>(area_->layout())->addLayout(row);
}

HOMMIIarmy::HOMMIIarmy()
    : KeystrokeWindow(QStringLiteral("HOMMIIarmy"), QStringLiteral("Army Editor"),
                      QStringLiteral("Heroe's Name")) {
  const char* captions[] = {"1st", "2nd", "3rd", "4th", "5th"};
  std::vector<QWidget*> row;
  for (int k = 0; k < 5; ++k) {
    row.push_back(MakeMark<QRadioButton>(QString::fromLatin1(kArmySlots[k]), k == 0));
    row.push_back(
        MakeLabel(QStringLiteral("Label%1").arg(k + 2), QString::fromLatin1(captions[k])));
  }
  addRow(row);
  addRow({MakeMark<QCheckBox>(QStringLiteral("Check1"), false),
          MakeLabel(QStringLiteral("Label7"),
                    QStringLiteral("255 of every kind of unit you change"))});
  // A creature may be picked or typed; what is typed is matched exactly and never joins the list.
  QComboBox* creatures = MakeTypeableList();
  for (const std::string& entry : CreatureList()) creatures->addItem(QString::fromStdString(entry));
  creatures->setCurrentIndex(-1);
  creatures->setEditText({});
  addRow({creatures, keysButton(QStringLiteral("Command1"), QStringLiteral("Edit"),
                                [this, creatures](const std::string& hero) {
                                  return ArmyEdit(hero, slot(),
                                                  creatures->currentText().toStdString(),
                                                  findChild<QCheckBox*>("Check1")->isChecked());
                                })});
}

int HOMMIIarmy::slot() const {
  for (int k = 0; k < 5; ++k) {
    if (findChild<QRadioButton*>(QString::fromLatin1(kArmySlots[k]))->isChecked()) return k + 1;
  }
  return 1;
}

HOMMIIcastle::HOMMIIcastle()
    : KeystrokeWindow(QStringLiteral("HOMMIIcastle"),
                      QStringLiteral("Best Fighters(Titans, Black dragons...)"),
                      QStringLiteral("Castle's Name:")) {
  addMenus(QStringLiteral("&Exit"), {{"menuhe", "&Hero Editor", "HOMMIIhero"},
                                     {"menugtse", "&Skills Editor", "HOMMIIskills"}});
  // The window's only option, so it stays selected.
  addRow({MakeMark<QRadioButton>(QStringLiteral("Option1"), true),
          MakeLabel(QStringLiteral("Label2"), QStringLiteral("Crusaders"))});
  addRow({keysButton(QStringLiteral("Command1"), QStringLiteral("Cheat"), &CastleEdit)});
}

HOMMIIhero::HOMMIIhero()
    : KeystrokeWindow(QStringLiteral("HOMMIIhero"), QStringLiteral("Hero's Editor"),
                      QStringLiteral("Heroe's Name:")) {
  addMenus(QStringLiteral("&Exit"), {{"menufce", "&Castle Editor", "HOMMIIcastle"},
                                     {"menugtse", "&Skills Editor", "HOMMIIskills"}});
  const char* marks[] = {"attack", "defense", "spell", "knowledge"};
  const char* captions[] = {"Attack", "Defense", "Spell Power", "Knowledge"};
  // Two rows of two, each box with its label beside it.
  auto* skills = new QWidget;
  auto* grid = new QGridLayout(skills);
  grid->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < 4; ++i) {
    grid->addWidget(MakeMark<QCheckBox>(QString::fromLatin1(marks[i]), true), i / 2, i % 2 * 2);
    grid->addWidget(
        MakeLabel(QStringLiteral("Label%1").arg(i + 2), QString::fromLatin1(captions[i])), i / 2,
        i % 2 * 2 + 1);
  }
  addRow({skills});
  addRow({keysButton(
      QStringLiteral("Command1"), QStringLiteral("Cheat!"), [this](const std::string& hero) {
        auto ticked = [this](const char* mark) { return findChild<QCheckBox*>(mark)->isChecked(); };
        return HeroEdit(
            hero, {ticked("attack"), ticked("defense"), ticked("spell"), ticked("knowledge")});
      })});
}

HOMMIIitem::HOMMIIitem()
    : KeystrokeWindow(QStringLiteral("HOMMIIitem"), QStringLiteral("Item Editor"),
                      QStringLiteral("Heroe's Name")) {
  // An empty list that nothing reads.
  addRow({MakeTypeableList(),
          keysButton(QStringLiteral("Command1"), QStringLiteral("My Favorite"), &ItemEdit)});
}

HOMMIIskills::HOMMIIskills()
    : KeystrokeWindow(QStringLiteral("HOMMIIskills"), QStringLiteral("Skills Editor"),
                      QStringLiteral("Heroe's Name:")) {
  addMenus(QStringLiteral("E&xit"), {{"menugtc", "&Castle Editor", "HOMMIIcastle"},
                                     {"menugtce", "&Heroes Editor", "HOMMIIhero"}});
  addRow({keysButton(QStringLiteral("Command3"), QStringLiteral("All Spells"), &AllSpellsEdit),
          keysButton(QStringLiteral("Command1"), QStringLiteral("Mana"), &ManaEdit)});
}

}  // namespace sx::heroes_2
