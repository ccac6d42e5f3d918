// The Magic Knight Rayearth window end to end: a savestate built here, edited through the
// controls. Its boxes take any key, so the save is what keeps wrong values out of the file.
#include "editors/snes_tabbed/magic_knight_rayearth/magic_knight_rayearth_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "tests/support/editor_test.h"

namespace sx::magic_knight_rayearth {
namespace {

constexpr uint32_t kHikaru = 0x19E6;
constexpr uint32_t kAcosta = 0x1AFA;   // slot 4
constexpr uint32_t kCaldina = 0x1B84;  // slot 6
constexpr uint32_t kLafarga = 0x1B3F;  // slot 5

class RayearthWindow : public test::EditorTest<MagicKnightRayearth> {
 protected:
  RayearthWindow()
      : EditorTest({"MenuEditorsSuperNintendoMagicKnightRayearth", "MagicKnightRayearth",
                    "MagicKnightRayearthSaveGameEditor", "rayearth.zst", 0x2000}) {}
};

TEST_F(RayearthWindow, WindowDesign) {
  MagicKnightRayearth* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Magic Knight Rayearth v1.01");
  auto* tabs = w->findChild<QTabWidget*>("TabStrip1");
  EXPECT_EQ(tabCaptions(w),
            (QStringList{"General", "Hikaru", "Umi", "Fuu", "Acosta", "Caldina", "Lafarga"}));
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_EQ(w->findChild<QLabel*>("Label1")->text(), "Magic Knight Rayearth");
  EXPECT_EQ(w->findChild<QLabel*>("Image1")->pixmap().size(), QSize(69, 84));
  EXPECT_TRUE(tabs->widget(0)->isAncestorOf(test::BoxOf(w, 1)));
  for (int p = 1; p <= 6; ++p) {
    for (int n = 13 * p - 11; n <= 13 * p + 1; ++n) {
      EXPECT_TRUE(tabs->widget(p)->isAncestorOf(test::BoxOf(w, n))) << n;
    }
  }
  // Hikaru's first row: "Level" and its box, then "HP", the left box, "/" and the right box.
  QGridLayout* cells = nullptr;
  for (auto* grid : tabs->widget(1)->findChildren<QGridLayout*>()) {
    if (grid->indexOf(test::BoxOf(w, 4)) >= 0) cells = grid;
  }
  ASSERT_NE(cells, nullptr);
  auto at = [&](int row, int column) { return cells->itemAtPosition(row, column)->widget(); };
  EXPECT_EQ(static_cast<QLabel*>(at(0, 0))->text(), "Level");
  EXPECT_EQ(at(0, 1), test::BoxOf(w, 2));
  EXPECT_EQ(static_cast<QLabel*>(at(0, 4))->text(), "HP");
  EXPECT_EQ(at(0, 5), test::BoxOf(w, 4));
  EXPECT_EQ(static_cast<QLabel*>(at(0, 6))->text(), "/");
  EXPECT_EQ(at(0, 7), test::BoxOf(w, 5));
  EXPECT_EQ(static_cast<QLabel*>(at(1, 0))->text(), "Level Up Exp");
  EXPECT_EQ(static_cast<QLabel*>(at(1, 4))->text(), "MP");
  EXPECT_EQ(at(1, 7), test::BoxOf(w, 7));
  EXPECT_TRUE(test::Item(w, "MenuFileLimit")->isChecked());
  EXPECT_EQ(caption(w, "Command1"), "Save!");
  EXPECT_EQ(caption(w, "Command2"), "Cancel");
}

TEST_F(RayearthWindow, LimitChangesNothingAndKeysAreNotFiltered) {
  poke(kHikaru + 0x08, {200});
  poke(kHikaru + 0x00, {0xFF, 0xFF});
  MagicKnightRayearth* w = open();
  EXPECT_EQ(text(w, 2), "200");
  EXPECT_EQ(text(w, 4), "65535");
  type(w, 2, "9999");
  EXPECT_EQ(text(w, 2), "9999");
  type(w, 3, "-1a.");
  EXPECT_EQ(text(w, 3), "-1a.");
  test::Item(w, "MenuFileLimit")->trigger();
  EXPECT_FALSE(test::Item(w, "MenuFileLimit")->isChecked());
  test::Item(w, "MenuFileLimit")->trigger();
  EXPECT_TRUE(test::Item(w, "MenuFileLimit")->isChecked());
  type(w, 2, "200");
  type(w, 3, "3");
  click(w, "Command1");
  expectSaved("Magic Knight Rayearth");
  EXPECT_EQ(box.readFile(state), expected({{kHikaru + 0x08, {200}},
                                           {kHikaru + 0x00, {0xFF, 0xFF}},
                                           {kHikaru + 0x09, {3, 0}}}));
}

TEST_F(RayearthWindow, SaveWritesExactlyTheNamedBytesOfEveryPage) {
  MagicKnightRayearth* w = open();
  type(w, 1, "258");     // money
  type(w, 4, "100");     // Hikaru HP, left box (+0x00)
  type(w, 5, "300");     // Hikaru HP, right box (+0x02)
  type(w, 41, "50");     // Acosta Level (slot 4)
  type(w, 66, "12");     // Caldina Will (slot 6)
  type(w, 73, "65535");  // Lafarga Attack (slot 5)
  click(w, "Command1");
  const Bytes saved = box.readFile(state);
  EXPECT_EQ(saved, expected({{0x199D, {0x02, 0x01}},
                             {kHikaru + 0x00, {100, 0}},
                             {kHikaru + 0x02, {0x2C, 0x01}},
                             {kAcosta + 0x08, {50}},
                             {kCaldina + 0x13, {12}},
                             {kLafarga + 0x0B, {0xFF, 0xFF}}}));
  // Cancel shows the file again, edits and all.
  type(w, 41, "1");
  click(w, "Command2");
  EXPECT_EQ(text(w, 41), "50");
  EXPECT_EQ(text(w, 73), "65535");
}

TEST_F(RayearthWindow, TheSaveRefusesWhatAFieldCannotStore) {
  MagicKnightRayearth* w = open();
  test::ExpectRefusals(box, w, "Command1", "Command2", state, "Magic Knight Rayearth",
                       {
                           {1, "lots", "Money must be a whole number from 0 to 65535."},
                           {4, "-1", "Hikaru HP must be a whole number from 0 to 65535."},
                           {60, "65536", "Caldina Attack must be a whole number from 0 to 65535."},
                           {67, "256", "Lafarga Level must be a whole number from 0 to 255."},
                           {79, "", "Lafarga Will must be a whole number from 0 to 255."},
                           {10, "1.5", "Hikaru Power must be a whole number from 0 to 255."},
                       });
  EXPECT_EQ(w->findChild<QTabWidget*>("TabStrip1")->currentIndex(), 1);
}

TEST_F(RayearthWindow, AboutAndClosing) {
  MagicKnightRayearth* w = open();
  const QStringList lines = about(w, "Magic Knight Rayearth Quorvel").split("\r\n");
  ASSERT_EQ(lines.size(), 11);
  EXPECT_EQ(lines[0], "This program can only do Zsnes Savestate files so far");
  EXPECT_EQ(lines[1], "It can edit Money, Points, HP, MP, and Stats.");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[8], "");
  expectClosingReturns(w);
}

}  // namespace
}  // namespace sx::magic_knight_rayearth
