// The PaintBrawl window end to end: a player file built here under the home folder, opened from
// the Editors menu, edited through the boxes, written by "Edit!" and "Max Out Money".
#include "editors/computer/paintbrawl/paintbrawl_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <cstdlib>
#include <filesystem>

#include "common/frame/numeric_box.h"
#include "editors/computer/paintbrawl/paintbrawl_access.h"
#include "shell/main_window.h"
#include "tests/support/editor_test.h"

namespace sx::paintbrawl {
namespace {

namespace fs = std::filesystem;

// Player n's salary, and its Skill #s.
uint32_t Salary(int n) {
  return 0xB9 + 0x50 * uint32_t(n - 1);
}
uint32_t Skill(int n, int s) {
  return Salary(n) + 4 * uint32_t(s);
}

// The pattern, with every skill between 0 and 10 (the salaries keep the pattern's bytes).
Bytes Fixture() {
  Bytes b = test::PatternWith(kFileSize);
  for (int n = 1; n <= 8; ++n) {
    for (int s = 1; s <= 3; ++s) b[Skill(n, s)] = uint8_t((3 * n + s) % 11);
  }
  return b;
}

class PaintBrawlWindow : public test::EditorTest<PaintBrawl> {
 protected:
  // The player file lies where the game keeps it, under the home folder; nothing is remembered.
  PaintBrawlWindow()
      : EditorTest({"MenuEditorsComputerPaintBrawl", "PaintBrawl", nullptr, nullptr, kFileSize}) {
    state = PlayerFile(box.folder());
    box.writeFile(state, Fixture());
  }
};

TEST_F(PaintBrawlWindow, WindowDesign) {
  PaintBrawl* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "PaintBrawl v1.0");
  EXPECT_FALSE(w->windowIcon().isNull());
  const char* columns[] = {"Skill #1", "Skill #2", "Skill #3", "Salary"};
  const int boxLeft[] = {840, 1680, 2520, 3360};
  // A box stands where it stood, as wide as its field's widest value needs.
  auto expectBoxAt = [&](int n, int left, int top) {
    EXPECT_EQ(test::BoxOf(w, n)->pos(), Twips(left, top, 0, 0).topLeft()) << n;
    EXPECT_EQ(test::BoxOf(w, n)->height(), Twips(0, 0, 0, 225).height()) << n;
  };
  for (int n = 1; n <= 8; ++n) {
    auto* label = w->findChild<QLabel*>(QStringLiteral("Label%1").arg(n));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Player %1").arg(n));
    // It ends where the row's first box begins.
    EXPECT_EQ(label->geometry(), Twips(120, 360 * n, 720, 255));
    for (int s = 1; s <= 3; ++s) expectBoxAt(3 * (n - 1) + s, boxLeft[s - 1], 360 * n);
    expectBoxAt(24 + n, boxLeft[3], 360 * n);
  }
  // Each column's heading stands centred over the column's boxes.
  const int firstBox[] = {1, 2, 3, 25};
  for (int c = 0; c < 4; ++c) {
    auto* label = w->findChild<QLabel*>(QStringLiteral("Label%1").arg(9 + c));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), columns[c]);
    EXPECT_EQ(label->y(), 0);
    EXPECT_EQ(label->size(), Twips(0, 0, 615, 255).size());
    EXPECT_LE(std::abs(label->geometry().center().x() -
                       test::BoxOf(w, firstBox[c])->geometry().center().x()),
              1)
        << columns[c];
  }
  EXPECT_EQ(button(w, "Command1")->text(), "Max Out Money");
  EXPECT_EQ(button(w, "Command1")->geometry(), Twips(120, 3240, 1935, 375));
  EXPECT_EQ(button(w, "Command2")->text(), "Edit!");
  EXPECT_EQ(button(w, "Command2")->geometry(), Twips(2160, 3240, 1935, 375));
  EXPECT_TRUE(button(w, "Command1")->isEnabled());
  EXPECT_TRUE(button(w, "Command2")->isEnabled());
  EXPECT_EQ(test::MenuItems(w, "MenuFile"), (QStringList{"menufilebackup", "MenuFileExit"}));
  EXPECT_EQ(test::Item(w, "menufilebackup")->text(), "&Back Up");
  EXPECT_TRUE(test::Item(w, "menufilebackup")->isChecked());
  EXPECT_EQ(test::Item(w, "MenuFileExit")->text(), "E&xit");
  EXPECT_EQ(test::Item(w, "MenuFileLimit"), nullptr);
  EXPECT_EQ(w->focusWidget(), button(w, "Command2"));
}

TEST_F(PaintBrawlWindow, TabOrderRunsFromEditThroughTheSkillsToTheSalaries) {
  PaintBrawl* w = open();
  QStringList expected = {"Command2"};
  for (int n = 2; n <= 24; ++n) expected << QStringLiteral("Text%1").arg(n);
  expected << "Command1"
           << "Text1";
  for (int n = 25; n <= 32; ++n) expected << QStringLiteral("Text%1").arg(n);
  QStringList order;
  QWidget* at = button(w, "Command2");
  for (int i = 0; i < expected.size(); ++i, at = at->nextInFocusChain()) {
    while (at->focusPolicy() == Qt::NoFocus) at = at->nextInFocusChain();
    order << at->objectName();
  }
  EXPECT_EQ(order, expected);
}

TEST_F(PaintBrawlWindow, LoadsEveryPlayerAndEditWritesTheSameBytesBack) {
  PaintBrawl* w = open();
  const Bytes before = Fixture();
  for (int n = 1; n <= 8; ++n) {
    for (int s = 1; s <= 3; ++s) {
      EXPECT_EQ(test::BoxText(w, 3 * (n - 1) + s), QString::number(before[Skill(n, s)]));
    }
    EXPECT_EQ(test::BoxText(w, 24 + n), QString::number(before[Salary(n)]));
  }
  EXPECT_TRUE(box.dialogs.messages.empty());
  test::Click(w, "Command2");
  expectCheated();
  EXPECT_EQ(file(), before);
}

TEST_F(PaintBrawlWindow, ASkillAboveTenShowsAndIsWrittenAsTen) {
  box.poke(state, Skill(3, 2), {200});
  box.poke(state, Salary(3), {200});
  PaintBrawl* w = open();
  EXPECT_EQ(test::BoxText(w, 8), "10");
  EXPECT_EQ(test::BoxText(w, 27), "200");
  test::Click(w, "Command2");
  expectCheated();
  Bytes expected = Fixture();
  expected[Skill(3, 2)] = 10;
  expected[Salary(3)] = 200;
  EXPECT_EQ(file(), expected);
}

TEST_F(PaintBrawlWindow, ASkillIsHeldToTenWhileASalaryIsNot) {
  PaintBrawl* w = open();
  for (const char* typed : {"11", "99", "10.5"}) {
    test::TypeInto(w, 4, QString::fromLatin1(typed));
    EXPECT_EQ(test::BoxText(w, 4), "10") << typed;
    EXPECT_EQ(test::BoxOf(w, 4)->cursorPosition(), 2) << typed;
  }
  for (const char* typed : {"10", "7", "-3", "007", "abc"}) {
    test::TypeInto(w, 4, QString::fromLatin1(typed));
    EXPECT_EQ(test::BoxText(w, 4), typed);  // no lower bound, nothing rewritten
  }
  test::TypeInto(w, 25, "300");
  EXPECT_EQ(test::BoxText(w, 25), "300");
}

TEST_F(PaintBrawlWindow, EditWritesAll32BoxesRoundingHalvesToEven) {
  PaintBrawl* w = open();
  test::TypeInto(w, 1, "0");
  test::TypeInto(w, 2, "10");
  test::TypeInto(w, 24, "2.5");
  test::TypeInto(w, 25, "255");
  test::TypeInto(w, 32, "3.5");
  test::TypeInto(w, 28, "007");
  test::Click(w, "Command2");
  expectCheated();
  Bytes expected = Fixture();
  expected[Skill(1, 1)] = 0;
  expected[Skill(1, 2)] = 10;
  expected[Skill(8, 3)] = 2;
  expected[Salary(1)] = 255;
  expected[Salary(8)] = 4;
  expected[Salary(4)] = 7;
  EXPECT_EQ(file(), expected);
}

TEST_F(PaintBrawlWindow, EditChecksAll32BoxesBeforeWritingAny) {
  PaintBrawl* w = open();
  test::TypeInto(w, 1, "5");  // would be written first
  test::ExpectRefusals(box, w, "Command2", nullptr, state, "PaintBrawl",
                       {{25, "300", "Player 1 Salary must be a number from 0 to 255."},
                        {32, "", "Player 8 Salary must be a number from 0 to 255."},
                        {6, "abc", "Player 2 Skill #3 must be a number from 0 to 255."},
                        {24, "-3", "Player 8 Skill #3 must be a number from 0 to 255."}});
  EXPECT_EQ(file(), Fixture());
  EXPECT_FALSE(fs::exists(BackupPath(state)));
}

TEST_F(PaintBrawlWindow, MaxOutMoneyWritesOnlyTheMoneyAndLeavesTheBoxes) {
  PaintBrawl* w = open();
  test::TypeInto(w, 25, "99");
  test::Click(w, "Command1");
  expectCheated();
  Bytes expected = Fixture();
  expected[0x51] = 0x7F;
  expected[0x52] = 0x96;
  expected[0x53] = 0x98;
  EXPECT_EQ(file(), expected);
  EXPECT_EQ(test::BoxText(w, 25), "99");  // shown, not yet written
}

TEST_F(PaintBrawlWindow, BackUpCopiesThePlayerFileBeforeEitherButtonWrites) {
  PaintBrawl* w = open();
  const std::string backup = state + ".bak";
  test::TypeInto(w, 1, "1");
  test::Click(w, "Command2");
  EXPECT_EQ(box.readFile(backup), Fixture());
  test::Click(w, "Command1");
  Bytes edited = Fixture();
  edited[Skill(1, 1)] = 1;
  EXPECT_EQ(box.readFile(backup), edited);

  // A click only ever clears the mark; then nothing is copied.
  test::Item(w, "menufilebackup")->trigger();
  test::Item(w, "menufilebackup")->trigger();
  EXPECT_FALSE(test::Item(w, "menufilebackup")->isChecked());
  fs::remove(backup);
  test::Click(w, "Command2");
  test::Click(w, "Command1");
  EXPECT_FALSE(fs::exists(backup));
}

TEST_F(PaintBrawlWindow, WithoutThePlayerFileBothButtonsAreDisabledAndNothingIsMade) {
  fs::remove_all(box.file(".wine"));
  PaintBrawl* w = open();
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_EQ(box.dialogs.messages[0].title, "PaintBrawl");
  EXPECT_EQ(box.dialogs.messages[0].text,
            QStringLiteral("The file \"%1\" does not exist.").arg(QString::fromStdString(state)));
  EXPECT_FALSE(button(w, "Command1")->isEnabled());
  EXPECT_FALSE(button(w, "Command2")->isEnabled());
  for (int n = 1; n <= 32; ++n) EXPECT_EQ(test::BoxText(w, n), "") << n;
  w->close();
  EXPECT_FALSE(fs::exists(box.file(".wine")));
}

TEST_F(PaintBrawlWindow, AShortPlayerFileIsNeitherLoadedNorGrown) {
  const Bytes shortFile(kFileSize - 1, 0x05);
  box.writeFile(state, shortFile);
  PaintBrawl* w = open();
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_TRUE(box.dialogs.messages[0].text.contains("too short"));
  EXPECT_FALSE(button(w, "Command1")->isEnabled());
  EXPECT_FALSE(button(w, "Command2")->isEnabled());
  EXPECT_EQ(test::BoxText(w, 1), "");
  w->close();
  EXPECT_EQ(file(), shortFile);
}

TEST_F(PaintBrawlWindow, ClosingShowsTheMainWindowAndRemembersNothing) {
  PaintBrawl* w = open();
  w->close();
  EXPECT_EQ(box.mainWindowShown, 1);
  EXPECT_EQ(box.exitCalls, 0);
  for (const auto& e : fs::directory_iterator(box.folder())) {
    EXPECT_NE(e.path().extension(), ".cfg") << e.path();
  }
  EXPECT_EQ(file(), Fixture());
}

TEST_F(PaintBrawlWindow, ExitEndsTheProgramWithoutShowingTheMainWindow) {
  PaintBrawl* w = open();
  test::Item(w, "MenuFileExit")->trigger();
  EXPECT_EQ(box.exitCalls, 1);
  EXPECT_EQ(box.mainWindowShown, 0);
}

}  // namespace
}  // namespace sx::paintbrawl
