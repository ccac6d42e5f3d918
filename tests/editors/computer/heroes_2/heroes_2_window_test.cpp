// The Heroes of Might and Magic II windows: opened from the Editors menu and the hub, handing over
// to one another, and typing each edit from their controls (on the recording key back end).
#include "editors/computer/heroes_2/heroes_2_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "editors/computer/heroes_2/heroes_2_access.h"
#include "shell/main_window.h"
#include "tests/support/editor_test.h"

namespace sx::heroes_2 {
namespace {

using Strings = std::vector<std::string>;

// What the recording back end saw of a sequence: its steps, a pause as "<pause s>".
Strings Recorded(const KeySequence& s) {
  Strings out;
  for (const KeyStep& step : s.steps) out.push_back(step.pause > 0 ? "<pause 0.5>" : step.keys);
  return out;
}

// The hub and the windows it hands over to edit no file: each types into the game's own window.
class HeroesWindows : public test::EditorTest<HOMMII> {
 protected:
  test::RecordedKeys keys;

  HeroesWindows() : EditorTest({"MenuEditorsComputerHOMMII", "HOMMII", nullptr, nullptr, 0}) {
    keys.windows = {"Untitled - Notepad", "Hex Workshop - heroes.gm1"};
  }

  // The hub's button `n`, then the window it hands over to.
  QWidget* openFromHub(int n, const char* windowClass) {
    QWidget* hub = open();
    if (!hub) return nullptr;
    test::Click(hub, QStringLiteral("Command%1").arg(n).toLatin1().constData());
    settle();
    return findWindow(QString::fromLatin1(windowClass));
  }
  // A window opened from the hub (what was open before is closed), with its caption and its
  // empty name box under `nameLabel`.
  QWidget* design(int n, const char* windowClass, const char* title, const char* nameLabel) {
    test::CloseAllWindows();
    QWidget* w = openFromHub(n, windowClass);
    if (!w) return nullptr;
    EXPECT_EQ(w->windowTitle(), title);
    EXPECT_EQ(caption(w, "Label1"), nameLabel);
    EXPECT_EQ(w->findChild<QLineEdit*>("Text1")->text(), "");
    return w;
  }
  static void name(QWidget* w, const QString& text) { test::TypeInto(w, 1, text); }
  static QString caption(QWidget* w, const char* control) {
    if (auto* label = w->findChild<QLabel*>(control)) return label->text();
    return w->findChild<QPushButton*>(control)->text();
  }
  static bool HasMenus(QWidget* w) {
    auto* bar = w->findChild<QMenuBar*>();
    return bar && !bar->actions().isEmpty();
  }
  // The menu bar's menus, each as "name: item, item".
  static QStringList Menus(QWidget* w) {
    QStringList out;
    for (QAction* m : w->findChild<QMenuBar*>()->actions()) {
      QStringList items;
      for (QAction* a : m->menu()->actions()) items << a->objectName() + "=" + a->text();
      out << m->objectName() + "=" + m->text() + ": " + items.join(", ");
    }
    return out;
  }
};

TEST_F(HeroesWindows, TheHubHandsOverToEachWindowBesideTheMainWindow) {
  const char* windows[] = {"HOMMIIcastle", "HOMMIIhero", "HOMMIIskills", "HOMMIIarmy",
                           "HOMMIIitem"};
  const char* captions[] = {"Castle Editor", "Hero Editor", "Stuff Learned", "Army Editor",
                            "Item Editor"};
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(windows[n - 1]);
    box.mainWindowShown = 0;
    QWidget* hub = open();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->windowTitle(), "Heroes of Might & Magic II v1.0a");
    EXPECT_EQ(caption(hub, QStringLiteral("Command%1").arg(n).toLatin1().constData()),
              captions[n - 1]);
    EXPECT_FALSE(HasMenus(hub));
    test::Click(hub, QStringLiteral("Command%1").arg(n).toLatin1().constData());
    settle();
    EXPECT_EQ(findWindow("HOMMII"), nullptr);
    EXPECT_EQ(box.mainWindowShown, 1);  // the hub's closing showed the main window
    QWidget* w = findWindow(windows[n - 1]);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    // Closing it brings a fresh hub back; the main window is not shown again.
    w->close();
    settle();
    EXPECT_EQ(findWindow(windows[n - 1]), nullptr);
    ASSERT_NE(findWindow("HOMMII"), nullptr);
    EXPECT_TRUE(findWindow("HOMMII")->isVisible());
    EXPECT_EQ(box.mainWindowShown, 1);
    findWindow("HOMMII")->close();
    settle();
    EXPECT_EQ(box.mainWindowShown, 2);
    EXPECT_TRUE(keys.activated.empty());
  }
}

TEST_F(HeroesWindows, WindowDesigns) {
  QWidget* army = design(4, "HOMMIIarmy", "Army Editor", "Heroe's Name");
  ASSERT_NE(army, nullptr);
  const char* options[] = {"first", "second", "third", "fourth", "fifth"};
  const char* slotCaptions[] = {"1st", "2nd", "3rd", "4th", "5th"};
  for (int k = 0; k < 5; ++k) {
    auto* option = army->findChild<QRadioButton*>(options[k]);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->text(), "");
    EXPECT_EQ(option->isChecked(), k == 0);
    EXPECT_EQ(caption(army, QStringLiteral("Label%1").arg(k + 2).toLatin1().constData()),
              slotCaptions[k]);
  }
  EXPECT_FALSE(army->findChild<QCheckBox*>("Check1")->isChecked());
  EXPECT_EQ(caption(army, "Label7"), "255 of every kind of unit you change");
  EXPECT_EQ(caption(army, "Command1"), "Edit");
  EXPECT_EQ(army->findChild<QComboBox*>("Combo1")->currentText(), "");
  EXPECT_FALSE(HasMenus(army));

  QWidget* castle =
      design(1, "HOMMIIcastle", "Best Fighters(Titans, Black dragons...)", "Castle's Name:");
  ASSERT_NE(castle, nullptr);
  EXPECT_TRUE(castle->findChild<QRadioButton*>("Option1")->isChecked());
  EXPECT_EQ(caption(castle, "Label2"), "Crusaders");
  EXPECT_EQ(caption(castle, "Command1"), "Cheat");
  EXPECT_EQ(Menus(castle),
            (QStringList{"menuf=&File: menufe=&Exit",
                         "menugt=&Go to...: menuhe=&Hero Editor, menugtse=&Skills Editor"}));

  QWidget* hero = design(2, "HOMMIIhero", "Hero's Editor", "Heroe's Name:");
  ASSERT_NE(hero, nullptr);
  const char* marks[] = {"attack", "defense", "spell", "knowledge"};
  const char* markCaptions[] = {"Attack", "Defense", "Spell Power", "Knowledge"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(hero->findChild<QCheckBox*>(marks[i])->isChecked());
    EXPECT_EQ(caption(hero, QStringLiteral("Label%1").arg(i + 2).toLatin1().constData()),
              markCaptions[i]);
  }
  EXPECT_EQ(caption(hero, "Command1"), "Cheat!");
  EXPECT_EQ(Menus(hero),
            (QStringList{"menuf=&File: menufe=&Exit",
                         "menugt=&Go to...: menufce=&Castle Editor, menugtse=&Skills Editor"}));

  QWidget* item = design(5, "HOMMIIitem", "Item Editor", "Heroe's Name");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->findChild<QComboBox*>("Combo1")->count(), 0);
  EXPECT_EQ(caption(item, "Command1"), "My Favorite");
  EXPECT_FALSE(HasMenus(item));

  QWidget* skills = design(3, "HOMMIIskills", "Skills Editor", "Heroe's Name:");
  ASSERT_NE(skills, nullptr);
  EXPECT_EQ(caption(skills, "Command3"), "All Spells");
  EXPECT_EQ(caption(skills, "Command1"), "Mana");
  skills->show();
  QCoreApplication::processEvents();
  EXPECT_LT(skills->findChild<QPushButton*>("Command3")->x(),
            skills->findChild<QPushButton*>("Command1")->x());
  EXPECT_EQ(Menus(skills),
            (QStringList{"menuf=&File: menufe=E&xit",
                         "menugt=&Go to...: menugtc=&Castle Editor, menugtce=&Heroes Editor"}));
}

TEST_F(HeroesWindows, GoToClosesTheWindowAndLeavesTheHubAndTheOtherOpen) {
  const struct {
    int hubButton;
    const char* from;
    const char* item;
    const char* to;
  } cases[] = {
      {1, "HOMMIIcastle", "menugtse", "HOMMIIskills"},
      {1, "HOMMIIcastle", "menuhe", "HOMMIIhero"},
      {2, "HOMMIIhero", "menufce", "HOMMIIcastle"},
      {2, "HOMMIIhero", "menugtse", "HOMMIIskills"},
      {3, "HOMMIIskills", "menugtc", "HOMMIIcastle"},
      {3, "HOMMIIskills", "menugtce", "HOMMIIhero"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " " + c.item);
    QWidget* from = openFromHub(c.hubButton, c.from);
    ASSERT_NE(from, nullptr);
    name(from, "Ann");
    test::Item(from, c.item)->trigger();
    settle();
    EXPECT_EQ(findWindow(c.from), nullptr);
    ASSERT_NE(findWindow("HOMMII"), nullptr);
    ASSERT_NE(findWindow(c.to), nullptr);
    EXPECT_TRUE(findWindow("HOMMII")->isVisible());
    EXPECT_TRUE(findWindow(c.to)->isVisible());
    EXPECT_EQ(findWindow(c.to)->findChild<QLineEdit*>("Text1")->text(), "");  // loaded afresh
    test::CloseAllWindows();
  }
}

TEST_F(HeroesWindows, ExitEndsTheProgramAndShowsNothing) {
  for (const auto& [button, window] :
       {std::pair{1, "HOMMIIcastle"}, std::pair{2, "HOMMIIhero"}, std::pair{3, "HOMMIIskills"}}) {
    SCOPED_TRACE(window);
    setProgramExit([this] { ++box.exitCalls; });  // counted again after the last round
    QWidget* w = openFromHub(button, window);
    ASSERT_NE(w, nullptr);
    box.mainWindowShown = 0;
    box.exitCalls = 0;
    test::Item(w, "menufe")->trigger();
    settle();
    EXPECT_EQ(box.exitCalls, 1);
    EXPECT_EQ(box.mainWindowShown, 0);
    EXPECT_EQ(findWindow("HOMMII"), nullptr);
    EXPECT_TRUE(keys.activated.empty());
    test::CloseAllWindows();
  }
}

TEST_F(HeroesWindows, ArmyTypesTheSlotCreatureAndCountChosen) {
  QWidget* w = openFromHub(4, "HOMMIIarmy");
  ASSERT_NE(w, nullptr);
  auto* creatures = w->findChild<QComboBox*>("Combo1");
  ASSERT_EQ(creatures->count(), 96);
  name(w, "Lord Kilburn");
  w->findChild<QRadioButton*>("second")->click();
  w->findChild<QCheckBox*>("Check1")->click();
  creatures->setCurrentIndex(creatures->findText("Orc"));
  test::Click(w, "Command1");
  EXPECT_EQ(keys.activated, Strings{"Hex Workshop - "});
  EXPECT_EQ(keys.typed, Recorded(ArmyEdit("Lord Kilburn", 2, "Orc", true)));
  EXPECT_EQ(keys.typed.size(), 36u);

  // A creature typed by hand is matched exactly; the list never grows.
  keys.typed.clear();
  w->findChild<QRadioButton*>("fifth")->click();
  test::TypeInto(w, "Combo1", "peasants");
  test::Click(w, "Command1");
  EXPECT_EQ(keys.typed, Recorded(ArmyEdit("Lord Kilburn", 5, "peasants", true)));
  EXPECT_EQ(keys.typed.back(), "{right}");  // no code, so no count
  keys.typed.clear();
  test::TypeInto(w, "Combo1", "Water Elemental");
  test::Click(w, "Command1");
  EXPECT_EQ(keys.typed, Recorded(ArmyEdit("Lord Kilburn", 5, "Water Elemental", true)));
  for (int i = 0; i < 2; ++i) {
    creatures->showPopup();
    creatures->hidePopup();
  }
  EXPECT_EQ(creatures->count(), 96);
}

TEST_F(HeroesWindows, CastleHeroAndItemTypeTheirEditsForTheNameTyped) {
  QWidget* castle = openFromHub(1, "HOMMIIcastle");
  ASSERT_NE(castle, nullptr);
  name(castle, "Arie");
  test::Click(castle, "Command1");
  EXPECT_EQ(keys.typed, Recorded(CastleEdit("Arie")));
  EXPECT_EQ(keys.typed.front(), "%{f3}");
  test::CloseAllWindows();

  keys.typed.clear();
  QWidget* hero = openFromHub(2, "HOMMIIhero");
  ASSERT_NE(hero, nullptr);
  name(hero, "Lord (Max)");
  test::Click(hero, "Command1");
  EXPECT_EQ(keys.typed, Recorded(HeroEdit("Lord (Max)")));
  EXPECT_EQ(keys.typed[1], "Lord {(}Max{)}");
  keys.typed.clear();
  hero->findChild<QCheckBox*>("defense")->click();
  test::Click(hero, "Command1");
  EXPECT_EQ(keys.typed, Recorded(HeroEdit("Lord (Max)", {.defense = false})));
  // Each press sends the whole sequence again.
  keys.typed.clear();
  test::Click(hero, "Command1");
  test::Click(hero, "Command1");
  EXPECT_EQ(keys.typed.size(), 120u);
  test::CloseAllWindows();

  keys.typed.clear();
  keys.activated.clear();
  QWidget* item = openFromHub(5, "HOMMIIitem");
  ASSERT_NE(item, nullptr);
  name(item, "Ann");
  test::Click(item, "Command1");
  EXPECT_EQ(keys.activated, Strings{"Hex Workshop"});
  EXPECT_EQ(keys.typed, Recorded(ItemEdit("Ann")));
}

TEST_F(HeroesWindows, SkillsSearchAgainForArieWithBothButtons) {
  QWidget* w = openFromHub(3, "HOMMIIskills");
  ASSERT_NE(w, nullptr);
  name(w, "ARIE");
  test::Click(w, "Command1");
  EXPECT_EQ(keys.typed, Recorded(ManaEdit("ARIE")));
  EXPECT_EQ(Strings(keys.typed.begin() + 8, keys.typed.begin() + 13),
            (Strings{"%{f3}", "<pause 0.5>", "{f3}", "ARIE", "{enter}"}));
  keys.typed.clear();
  test::Click(w, "Command3");
  EXPECT_EQ(keys.typed, Recorded(AllSpellsEdit("ARIE")));
  EXPECT_EQ(keys.typed.size(), 96u);  // 95 key strings and the pause
}

TEST_F(HeroesWindows, ANameLongerThanAnyTheGameUsesIsRefusedBeforeAnythingIsSent) {
  const struct {
    int hubButton;
    const char* window;
    const char* button;
  } buttons[] = {{1, "HOMMIIcastle", "Command1"}, {2, "HOMMIIhero", "Command1"},
                 {3, "HOMMIIskills", "Command1"}, {3, "HOMMIIskills", "Command3"},
                 {4, "HOMMIIarmy", "Command1"},   {5, "HOMMIIitem", "Command1"}};
  for (const auto& b : buttons) {
    SCOPED_TRACE(std::string(b.window) + " " + b.button);
    QWidget* w = openFromHub(b.hubButton, b.window);
    ASSERT_NE(w, nullptr);
    box.dialogs.messages.clear();
    w->findChild<QLineEdit*>("Text1")->setText(QString(3000, QChar('a')));
    test::Click(w, b.button);
    test::ExpectMessage(box, "Heroes of Might and Magic II",
                        "The name is 3000 characters long; names in this game are at most 16 "
                        "characters long, so nothing was sent.",
                        dialogs::Icon::Exclamation);
    EXPECT_TRUE(keys.activated.empty());
    EXPECT_TRUE(keys.typed.empty());
    EXPECT_TRUE(w->isEnabled());
    test::CloseAllWindows();
  }
  // The longest a name may be is typed as it stands.
  QWidget* hero = openFromHub(2, "HOMMIIhero");
  ASSERT_NE(hero, nullptr);
  hero->findChild<QLineEdit*>("Text1")->setText("Master Swordsman");
  test::Click(hero, "Command1");
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_EQ(keys.typed, Recorded(HeroEdit("Master Swordsman")));
}

TEST_F(HeroesWindows, WithoutTheHexEditorNothingIsTypedAndTheWindowSaysSo) {
  keys.windows = {"Untitled - Notepad", "Hex Workshop"};  // no file open in it
  QWidget* w = openFromHub(1, "HOMMIIcastle");
  ASSERT_NE(w, nullptr);
  name(w, "Ironfist");
  test::Click(w, "Command1");
  EXPECT_TRUE(keys.typed.empty());
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_EQ(box.dialogs.messages[0].text,
            "No window titled \"Hex Workshop - \" is open, so nothing was sent.");
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(w->isEnabled());
  // The item edit asks for any of the hex editor's windows.
  test::CloseAllWindows();
  box.dialogs.messages.clear();
  QWidget* item = openFromHub(5, "HOMMIIitem");
  ASSERT_NE(item, nullptr);
  test::Click(item, "Command1");
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_EQ(keys.typed, Recorded(ItemEdit("")));
}

// A back end that tries to click and close the window while its keys are being typed.
class Impatient : public test::RecordedKeys {
 public:
  KeystrokeWindow* window = nullptr;
  std::vector<bool> enabled;
  bool type(const std::string& k, const std::vector<KeyStroke>& p) override {
    enabled.push_back(window->isEnabled());
    window->close();
    return RecordedKeys::type(k, p);
  }
};

TEST_F(HeroesWindows, TheWindowTakesNoClicksAndClosesOnlyWhenTheKeysAreTyped) {
  auto* w = static_cast<KeystrokeWindow*>(openFromHub(4, "HOMMIIarmy"));
  ASSERT_NE(w, nullptr);
  Impatient impatient;  // types in place of the fixture's keys from here on
  impatient.windows = {"Hex Workshop - game.gm1"};
  impatient.window = w;
  KeySequence sequence{"Hex Workshop - "};
  sequence.keys("%{f3}");
  sequence.keys(EscapeKeys("Lord (Max)"));
  sequence.wait(0.5);
  sequence.keys("{enter}");
  sequence.keys("ff");
  EXPECT_TRUE(w->sendKeys(sequence));
  EXPECT_EQ(impatient.typed.size(), 5u);  // the whole sequence
  EXPECT_EQ(impatient.enabled, std::vector<bool>(4, false));
  settle();
  EXPECT_EQ(findWindow("HOMMIIarmy"), nullptr);  // closed once done
  EXPECT_NE(findWindow("HOMMII"), nullptr);      // and back at the hub
}

}  // namespace
}  // namespace sx::heroes_2
