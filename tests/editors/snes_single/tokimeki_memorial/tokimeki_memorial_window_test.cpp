// The Tokimeki Memorial window end to end: a savestate built here, nine statistics edited.
#include "editors/snes_single/tokimeki_memorial/tokimeki_memorial_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <filesystem>

#include "common/frame/numeric_box.h"
#include "common/frame/windows.h"
#include "tests/support/editor_test.h"

namespace sx::tokimeki_memorial {
namespace {

constexpr size_t kSize = 0x2000;
const char kConfig[] = "TokimekiSaveGameEditor";

class TokimekiWindow : public test::EditorTest<Tokimeki> {
 protected:
  TokimekiWindow()
      : EditorTest({"MenuEditorsSuperNintendoTokimekiMemorial", "Tokimeki", kConfig, "tokimeki.zst",
                    kSize}) {}
};

TEST_F(TokimekiWindow, OpensFromTheEditorsMenuOnTheRememberedSavestate) {
  box.poke(state, 0x1713, {0xFF, 0xFF, 0x40, 0x9C});
  Tokimeki* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Tokimeki Memorial v1.0");
  EXPECT_EQ(test::BoxText(w, 1), "-1");
  EXPECT_EQ(test::BoxText(w, 2), "-25536");
  expectClosingReturns(w);
}

TEST_F(TokimekiWindow, WindowDesign) {
  Tokimeki* w = open(/*remembered=*/false);
  auto* stats = w->findChild<QGroupBox*>("Frame1");
  ASSERT_NE(stats, nullptr);
  EXPECT_EQ(stats->title(), "Stats");
  const char* labels[] = {"Stamina",        "Humanities", "Science",      "Art",   "Athletics",
                          "Gen. Knowledge", "Appearance", "Perseverance", "Stress"};
  for (int n = 1; n <= 9; ++n) {
    auto* label = w->findChild<QLabel*>(QStringLiteral("Label%1").arg(n));
    ASSERT_NE(label, nullptr) << n;
    EXPECT_EQ(label->text(), labels[n - 1]);
    EXPECT_EQ(label->parentWidget(), stats);
    EXPECT_EQ(test::BoxOf(w, n)->parentWidget(), stats);
  }
  // Three rows of three, each box under its label.
  w->show();
  QCoreApplication::processEvents();
  EXPECT_EQ(test::BoxOf(w, 1)->y(), test::BoxOf(w, 3)->y());
  EXPECT_LT(test::BoxOf(w, 3)->y(), test::BoxOf(w, 4)->y());
  EXPECT_LT(w->findChild<QLabel*>("Label4")->y(), test::BoxOf(w, 4)->y());
  EXPECT_EQ(w->findChild<QPushButton*>("Command1")->text(), "Save");
  EXPECT_EQ(w->findChild<QPushButton*>("Command2")->text(), "Cancel");
  EXPECT_EQ(test::MenuItems(w, "MenuFile"), (QStringList{"MenuFileLoad", "MenuFileExit"}));
  EXPECT_EQ(test::Item(w, "MenuHelpAbout")->text(), "&About");
}

TEST_F(TokimekiWindow, SaveWritesTheNineWordsAndNothingElse) {
  Tokimeki* w = open();
  test::TypeInto(w, 9, "-5");
  test::TypeInto(w, 1, "300");
  test::Click(w, "Command1");
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_EQ(box.dialogs.messages[0].title, "Tokimeki Memorial");
  EXPECT_EQ(box.dialogs.messages[0].text, "Saved!");
  EXPECT_EQ(box.dialogs.messages[0].icon, dialogs::Icon::Exclamation);
  EXPECT_EQ(box.readFile(state),
            test::PatternWith(kSize, {{0x1713, {0x2C, 0x01}}, {0x1723, {0xFB, 0xFF}}}));
}

TEST_F(TokimekiWindow, CancelReadsTheFileAgainAndRefusalsWriteNothing) {
  Tokimeki* w = open();
  test::TypeInto(w, 5, "12");
  box.poke(state, 0x171B, {0x34, 0x12});
  test::Click(w, "Command2");
  EXPECT_EQ(test::BoxText(w, 5), "4660");
  test::ExpectRefusals(box, w, "Command1", "Command2", state, "Tokimeki Memorial",
                       {
                           {1, "abc", "Stamina must be a whole number from -32768 to 32767."},
                           {6, "", "Gen. Knowledge must be a whole number from -32768 to 32767."},
                           {9, "40000", "Stress must be a whole number from -32768 to 32767."},
                       });
}

TEST_F(TokimekiWindow, WithoutAFileSaveAndCancelDoNothing) {
  Tokimeki* w = open(/*remembered=*/false);
  test::TypeInto(w, 1, "5");
  test::Click(w, "Command1");
  test::Click(w, "Command2");
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_EQ(test::BoxText(w, 1), "5");
}

TEST_F(TokimekiWindow, ClosingShowsTheMainWindowEvenWhenTheConfigurationCannotBeWritten) {
  Tokimeki* w = open();
  const std::string cfg = box.file(std::string("Savantix-") + kConfig + ".cfg");
  std::filesystem::remove(cfg);
  std::filesystem::create_directory(cfg);
  w->close();
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_EQ(box.mainWindowShown, 1);
}

TEST_F(TokimekiWindow, About) {
  Tokimeki* w = open(/*remembered=*/false);
  EXPECT_EQ(test::AboutLines(box, w, "Tokimeki"),
            (QStringList{"This was a request.  I can't read Japanese.",
                         "So, the only thing this editor can do is edit", "the stats.  That's all.",
                         "", kMadeByLine, kUpdatesLine}));
}

}  // namespace
}  // namespace sx::tokimeki_memorial
