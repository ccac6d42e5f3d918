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

#include "common/frame/numeric_box.h"
#include "shell/main_window.h"
#include "tests/support/test_support.h"

namespace sx::magic_knight_rayearth {
namespace {

constexpr size_t kStateSize = 0x2000;
const char kConfig[] = "MagicKnightRayearthSaveGameEditor";
constexpr uint32_t kHikaru = 0x19E6;
constexpr uint32_t kAcosta = 0x1AFA;   // slot 4
constexpr uint32_t kCaldina = 0x1B84;  // slot 6
constexpr uint32_t kLafarga = 0x1B3F;  // slot 5

class RayearthWindow : public ::testing::Test {
 protected:
  test::Sandbox box;
  std::string state = box.makeFile("rayearth.zst", kStateSize);

  void poke(size_t offset, std::initializer_list<uint8_t> bytes) { box.poke(state, offset, bytes); }
  MagicKnightRayearth* open() {
    box.writeConfig(kConfig, state + "\r\n");
    return static_cast<MagicKnightRayearth*>(
        test::OpenFromMenu(box, &ShowMainWindow, "MenuEditorsSuperNintendoMagicKnightRayearth",
                           "MagicKnightRayearth"));
  }
  static QString text(MagicKnightRayearth* w, int n) { return test::BoxText(w, n); }
  static void type(MagicKnightRayearth* w, int n, const QString& t) { test::TypeInto(w, n, t); }
  static void click(MagicKnightRayearth* w, const char* name) { test::Click(w, name); }
};

TEST_F(RayearthWindow, WindowDesign) {
  MagicKnightRayearth* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Magic Knight Rayearth v1.01");
  auto* tabs = w->findChild<QTabWidget*>("TabStrip1");
  QStringList captions;
  for (int i = 0; i < tabs->count(); ++i) captions << tabs->tabText(i);
  EXPECT_EQ(captions,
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
  EXPECT_EQ(w->findChild<QPushButton*>("Command1")->text(), "Save!");
  EXPECT_EQ(w->findChild<QPushButton*>("Command2")->text(), "Cancel");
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
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_EQ(box.dialogs.messages[0].title, "Magic Knight Rayearth");
  EXPECT_EQ(box.dialogs.messages[0].text, "Saved!");
  EXPECT_EQ(box.dialogs.messages[0].icon, dialogs::Icon::Exclamation);
  EXPECT_EQ(box.readFile(state), test::PatternWith(kStateSize, {{kHikaru + 0x08, {200}},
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
  EXPECT_EQ(saved, test::PatternWith(kStateSize, {{0x199D, {0x02, 0x01}},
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
  test::Item(w, "MenuHelpAbout")->trigger();
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_EQ(box.dialogs.messages[0].title, "Magic Knight Rayearth Quorvel");
  EXPECT_EQ(box.dialogs.messages[0].icon, dialogs::Icon::Information);
  const QStringList lines = box.dialogs.messages[0].text.split("\r\n");
  ASSERT_EQ(lines.size(), 11);
  EXPECT_EQ(lines[0], "This program can only do Zsnes Savestate files so far");
  EXPECT_EQ(lines[1], "It can edit Money, Points, HP, MP, and Stats.");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[8], "");
  w->close();
  EXPECT_EQ(box.mainWindowShown, 1);
  EXPECT_EQ(box.config(kConfig), state + "\r\n");
}

}  // namespace
}  // namespace sx::magic_knight_rayearth
