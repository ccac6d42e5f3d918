// The Shadowrun window end to end: opened from the Editors menu on a savestate built here, its
// boxes held to their maxima while Limit is checked, the money toggle, and the save's bytes.
#include "editors/genesis/shadowrun/shadowrun_window.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

#include "editors/genesis/shadowrun/shadowrun_access.h"
#include "tests/support/editor_test.h"

namespace sx::shadowrun {
namespace {

constexpr uint32_t kBody = 0x25EF;
constexpr uint32_t kKarma = 0x2605;
const QString kToggle = QStringLiteral("A Lot of Nuyen!");

class ShadowrunWindow : public test::EditorTest<Shadowrun> {
 protected:
  ShadowrunWindow()
      : EditorTest({"MenuEditorsGenesisShadowrun", "Shadowrun", "Shadowrun", "shadowrun.gs0",
                    kStateSize}) {}

  Bytes money() const {
    const Bytes b = box.readFile(state);
    return Bytes(b.begin() + kMoney, b.begin() + kMoney + kMoneyBytes);
  }
};

TEST_F(ShadowrunWindow, OpensOnTheRememberedSavestateHoldingEachValueToItsMaximum) {
  poke(kBody, {200});
  poke(kKarma, {200});
  Shadowrun* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Shadowrun v1.0");
  EXPECT_TRUE(test::Item(w, "MenuFileLimit")->isChecked());
  EXPECT_EQ(text(w, 1), "12");
  EXPECT_EQ(text(w, 21), "200");
  // Every value above its maximum in the file is shown, and saved, as the maximum.
  click(w, "Command1");
  expectSaved("Shadowrun");
  Bytes want = expected({{kBody, {12}}, {kKarma, {200}}});
  for (size_t i = 1; i + 1 < kStats.size(); ++i) {
    const uint32_t at = kStats[i].offset;
    want[at] = uint8_t(std::min<int>(test::PatternByte(at), kStats[i].maximum));
  }
  EXPECT_EQ(box.readFile(state), want);
  expectClosingReturns(w);
}

TEST_F(ShadowrunWindow, WindowDesign) {
  Shadowrun* w = open(/*remembered=*/false);
  const char* captions[] = {
      "Body",     "Quickness", "Strength", "Charisma",    "Intelligence", "Willpower",   "Essence",
      "Magic",    "Sorcery",   "Firearms", "  Pistols",   "  SMGs",       "  Shotguns",  "Combat",
      "Throwing", "Computer",  "Biotech",  "Electronics", "Reputation",   "Negotiation", "Karma"};
  for (int n = 1; n <= 21; ++n) {
    auto* label = w->findChild<QLabel*>(QStringLiteral("Label%1").arg(n));
    ASSERT_NE(label, nullptr) << n;
    EXPECT_EQ(label->text(), captions[n - 1]);
    EXPECT_EQ(text(w, n), QString()) << n;
    EXPECT_EQ(label->y(), test::BoxOf(w, n)->y()) << n;  // each box on its label's row
  }
  EXPECT_EQ(w->findChild<QLabel*>("Label11")->geometry(), Twips(240, 2760, 855, 255));
  EXPECT_EQ(test::BoxOf(w, 11)->geometry(), Twips(1200, 2760, 975, 285));
  EXPECT_EQ(test::BoxOf(w, 8)->geometry(), Twips(3600, 1320, 975, 285));
  EXPECT_EQ(test::BoxOf(w, 21)->geometry(), Twips(3600, 4200, 975, 285));
  EXPECT_EQ(w->findChild<QFrame*>("Line1")->frameShape(), QFrame::HLine);
  struct Button {
    const char* name;
    const char* caption;
    QRect where;
  } buttons[] = {
      {"Command3", "A Lot of Nuyen!", Twips(240, 4200, 1935, 255)},
      {"Command1", "Save!", Twips(2160, 4680, 1095, 375)},
      {"Command2", "Cancel", Twips(3480, 4680, 1095, 375)},
  };
  for (const Button& b : buttons) {
    EXPECT_EQ(caption(w, b.name), b.caption);
    EXPECT_EQ(w->findChild<QPushButton*>(b.name)->geometry(), b.where) << b.name;
  }
  EXPECT_EQ(test::ItemCaptions(w->menuBar()), (QStringList{"&File", "&Help"}));
  QMenu* file = w->findChild<QMenu*>("MenuFile");
  EXPECT_EQ(test::ItemNames(file), (QStringList{"MenuFileLimit", "MenuFileLoad", "MenuFileExit"}));
  EXPECT_EQ(test::ItemCaptions(file), (QStringList{"L&imit", "&Load", "E&xit"}));
  EXPECT_EQ(test::MenuItems(w, "MenuHelp"), QStringList{"MenuHelpAbout"});
  EXPECT_EQ(test::Item(w, "MenuHelpAbout")->text(), "&About");

  QStringList order;
  QWidget* at = test::BoxOf(w, 1);
  do {
    if (at->objectName().contains(QRegularExpression("^(Command|Text)\\d+$")))
      order << at->objectName();
    at = at->nextInFocusChain();
  } while (at != test::BoxOf(w, 1));
  QStringList want;
  for (int n = 1; n <= 21; ++n) want << QStringLiteral("Text%1").arg(n);
  want << "Command1"
       << "Command2"
       << "Command3";
  EXPECT_EQ(order, want);
}

TEST_F(ShadowrunWindow, TypingIsHeldToTheMaximumWhileLimitIsChecked) {
  Shadowrun* w = open();
  struct Case {
    int box;
    const char* typed;
    const char* shown;
  } cases[] = {
      {11, "14", "13"}, {14, "14", "12"},         {21, "300", "255"},
      {1, "007", "7"},  {2, "-3", "-3"},          {3, "abc", "abc"},
      {4, "+5", "5"},   {5, "99999999999", "12"}, {6, "", ""},
  };
  for (const Case& c : cases) {
    type(w, c.box, c.typed);
    EXPECT_EQ(text(w, c.box), c.shown) << c.typed;
    EXPECT_EQ(test::BoxOf(w, c.box)->cursorPosition(), text(w, c.box).size()) << c.typed;
  }
  // A decimal pasted in is read as the save reads it: rounded, a half to the even neighbour.
  test::BoxOf(w, 7)->setText("7.5");
  EXPECT_EQ(text(w, 7), "8");
  test::BoxOf(w, 8)->setText("2.5");
  EXPECT_EQ(text(w, 8), "2");
}

TEST_F(ShadowrunWindow, WithLimitClearedValuesStayAsTypedUntilTheyChangeAgain) {
  Shadowrun* w = open();
  limit(w);
  type(w, 1, "200");
  EXPECT_EQ(text(w, 1), "200");
  click(w, "Command1");
  expectSaved("Shadowrun");
  EXPECT_EQ(box.readFile(state)[kBody], 200);
  limit(w);
  EXPECT_EQ(text(w, 1), "200");
  type(w, 2, "50");
  EXPECT_EQ(text(w, 2), "12");
  EXPECT_EQ(text(w, 1), "200");
  type(w, 1, "201");
  EXPECT_EQ(text(w, 1), "12");
}

TEST_F(ShadowrunWindow, SaveWritesEveryValueAtItsOwnByteAndNothingElse) {
  Shadowrun* w = openRaw();
  EXPECT_EQ(text(w, 21), QString::number(test::PatternByte(kKarma)));
  Bytes want = expected();
  for (size_t i = 0; i < kStats.size(); ++i) {
    const int value = 100 + int(i);
    type(w, int(i) + 1, QString::number(value));
    want[kStats[i].offset] = uint8_t(value);
  }
  test::BoxOf(w, 21)->setText("2.5");
  want[kKarma] = 2;
  click(w, "Command1");
  expectSaved("Shadowrun");
  // The bytes between the values (0x25F5, 0x25FE) and the money are as they were.
  EXPECT_EQ(box.readFile(state), want);
}

TEST_F(ShadowrunWindow, TheToggleWritesTheMoneyOnEverySaveWhileItShowsOk) {
  Shadowrun* w = openRaw();
  click(w, "Command3");
  EXPECT_EQ(caption(w, "Command3"), "OK!");
  EXPECT_EQ(w->focusWidget(), w->findChild<QPushButton*>("Command1"));
  click(w, "Command1");
  expectSaved("Shadowrun");
  EXPECT_EQ(box.readFile(state), expected({{kMoney, {0xFF, 0xFF, 0xFF}}}));
  // Saving, cancelling and loading keep the caption; the next save writes the money again.
  click(w, "Command2");
  EXPECT_EQ(caption(w, "Command3"), "OK!");
  poke(kMoney, {0, 1, 2});
  click(w, "Command1");
  expectSaved("Shadowrun");
  EXPECT_EQ(money(), (Bytes{0xFF, 0xFF, 0xFF}));
  // Clicked back: later saves leave the money alone.
  click(w, "Command3");
  EXPECT_EQ(caption(w, "Command3"), kToggle);
  EXPECT_EQ(w->focusWidget(), w->findChild<QPushButton*>("Command1"));
  poke(kMoney, {0, 1, 2});
  click(w, "Command1");
  expectSaved("Shadowrun");
  EXPECT_EQ(money(), (Bytes{0, 1, 2}));
}

TEST_F(ShadowrunWindow, ASavestateTooShortForTheMoneyIsNeitherLoadedNorGivenIt) {
  // Long enough for the 21 values, too short for the money the toggle writes.
  const std::string shortState = box.makeFile("short.gs0", 0x2606);
  Shadowrun* w = openRaw();
  const QString karma = text(w, 21);
  load(w, shortState);
  EXPECT_EQ(box.dialogs.openFilters.back(), "Genecyst Savestates (*.gs*);;All Files (*.*)");
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_EQ(box.dialogs.messages[0].title, "Shadowrun");
  test::ExpectTooShort(box, "short.gs0", kStateSize);
  EXPECT_EQ(text(w, 21), karma);  // still the savestate it had
  EXPECT_EQ(box.readFile(shortState), test::PatternWith(0x2606));
  // Cut short after the load: a save with the toggle armed, or without, names the same length.
  box.writeFile(state, test::PatternWith(0x2606));
  type(w, 21, "77");
  for (bool armed : {true, false}) {
    click(w, "Command3");
    EXPECT_EQ(caption(w, "Command3") == "OK!", armed);
    click(w, "Command1");
    ASSERT_EQ(box.dialogs.messages.size(), 1u);
    EXPECT_EQ(box.dialogs.messages[0].title, "Shadowrun");
    EXPECT_NE(box.dialogs.messages[0].text, "Saved!");
    test::ExpectTooShort(box, state, kStateSize);
    EXPECT_EQ(box.readFile(state), test::PatternWith(0x2606));
  }
}

TEST_F(ShadowrunWindow, ASaveThatFindsABoxItCannotWriteWritesNothing) {
  Shadowrun* w = open();
  click(w, "Command3");  // the money is not written either
  // A negative number passes the clamp; the save takes 0 to 255 only.
  test::ExpectRefusals(box, w, "Command1", "Command2", state, "Shadowrun",
                       {
                           {1, "", "Body must be a number from 0 to 255."},
                           {11, "abc", "Pistols must be a number from 0 to 255."},
                           {14, "-1", "Combat must be a number from 0 to 255."},
                       });
  limit(w);
  test::ExpectRefusals(box, w, "Command1", "Command2", state, "Shadowrun",
                       {
                           {21, "256", "Karma must be a number from 0 to 255."},
                           {5, "255.5", "Intelligence must be a number from 0 to 255."},
                       });
}

TEST_F(ShadowrunWindow, WithoutAFileSaveAndCancelDoNothing) {
  Shadowrun* w = open(/*remembered=*/false);
  type(w, 1, "5");
  click(w, "Command3");
  click(w, "Command1");
  click(w, "Command2");
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_EQ(text(w, 1), "5");
  EXPECT_EQ(box.readFile(state), expected());
}

TEST_F(ShadowrunWindow, ReopenedWithLimitCheckedAndTheToggleClear) {
  Shadowrun* w = open();
  limit(w);
  click(w, "Command3");
  expectClosingReturns(w);
  w = open();
  EXPECT_TRUE(test::Item(w, "MenuFileLimit")->isChecked());
  EXPECT_EQ(caption(w, "Command3"), kToggle);
  // File > Exit after choosing another file: the configuration keeps the last closing's path.
  const std::string other = box.makeFile("other.gs0", kStateSize);
  load(w, other);
  test::Item(w, "MenuFileExit")->trigger();
  EXPECT_EQ(box.exitCalls, 1);
  EXPECT_EQ(box.config("Shadowrun"), state + "\r\n");
}

TEST_F(ShadowrunWindow, About) {
  Shadowrun* w = open();
  EXPECT_EQ(test::AboutLines(box, w, "Shadowrun Quorvel"),
            (QStringList{"This game looks pretty cool.  I probably won't",
                         "play it anymore though.  So far, it can edit your",
                         "Money and stats.  I played as the Shaman, so I'm",
                         "not sure if it works with any other characters.",
                         "(like the people you select at the very first)", "", kMadeByLine,
                         kUpdatesLine}));
}

}  // namespace
}  // namespace sx::shadowrun
