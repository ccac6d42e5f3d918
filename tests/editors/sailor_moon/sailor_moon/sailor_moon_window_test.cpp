// The Sailor Moon window end to end, driven through its menus, boxes and buttons: savestates
// and battery-RAM images built here, with every place each kind keeps a value checked on disk.
#include "editors/sailor_moon/sailor_moon/sailor_moon_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <filesystem>

#include "common/frame/numeric_box.h"
#include "shell/main_window.h"
#include "tests/support/editor_test.h"

namespace sx::sailor_moon {
namespace {

constexpr size_t kStateSize = 0x4A8E;  // just reaches Saturn's Evade
constexpr size_t kSramSize = 0x2000;
const char kConfig[] = "SailorMoonSaveGameEditor";

using Changes = std::vector<std::pair<size_t, Bytes>>;

void Put(Bytes* image, size_t offset, const Bytes& bytes) {
  std::copy(bytes.begin(), bytes.end(), image->begin() + static_cast<std::ptrdiff_t>(offset));
}
void Copy(Bytes* image, const Bytes& from, size_t source, size_t target, size_t count) {
  for (size_t i = 0; i < count; ++i) (*image)[target + i] = from[source + i];
}

// The six values of a character record: offset and length.
const std::pair<size_t, size_t> kCharacterValues[] = {{0x01, 1}, {0x05, 1}, {0x0D, 2},
                                                      {0x0F, 1}, {0x11, 2}, {0x13, 1}};

// What a save of unedited boxes (Limit off) makes of a savestate: the first character records
// copied to the second ones and the maxima to the statistics records.
Bytes SavedState(const Bytes& before) {
  Bytes after = before;
  for (size_t k = 0; k < 10; ++k) {
    const size_t first = 0x1713 + 0x20 * k, second = 0x4213 + 0x20 * k, stats = 0x49F3 + 0x10 * k;
    for (const auto& [o, n] : kCharacterValues) Copy(&after, before, first + o, second + o, n);
    Copy(&after, before, first + 0x0D, stats, 2);
    Copy(&after, before, first + 0x0F, stats + 2, 1);
  }
  return after;
}

// The same for a battery-RAM image: the first block copied to the second, Saves excepted, and
// the maxima to the statistics records of both blocks.
Bytes SavedSram(const Bytes& before) {
  Bytes after = before;
  Copy(&after, before, 0x26, 0x1026, 4);
  for (size_t k = 0; k < 10; ++k) {
    const size_t chars = 0x410 + 0x20 * k, stats = 0x5D0 + 0x10 * k;
    for (const auto& [o, n] : kCharacterValues)
      Copy(&after, before, chars + o, chars + 0x1000 + o, n);
    for (size_t o : {0x04, 0x06, 0x08, 0x0A})
      Copy(&after, before, stats + o, stats + 0x1000 + o, 1);
    for (size_t block : {0x0, 0x1000}) {
      Copy(&after, before, chars + 0x0D, stats + block, 2);
      Copy(&after, before, chars + 0x0F, stats + block + 2, 1);
    }
  }
  return after;
}

Bytes Pattern(size_t size) {
  Bytes b(size);
  for (size_t i = 0; i < size; ++i) b[i] = test::PatternByte(i);
  return b;
}

Bytes With(Bytes image, const Changes& changes) {
  for (const auto& [offset, bytes] : changes) Put(&image, offset, bytes);
  return image;
}

class SailorMoonWindow : public test::EditorTest<SailorMoon> {
 protected:
  SailorMoonWindow()
      : EditorTest({"MenuEditorsSuperNintendoSailorMoonRPG", "SailorMoon", kConfig, "moon.zst",
                    kStateSize}) {}

  std::string sram = box.makeFile("moon.srm", kSramSize);

  // Opened from the Editors menu on the file given, as the one remembered.
  SailorMoon* openWith(const std::string& file) {
    box.writeConfig(kConfig, file + "\r\n");
    return open(/*remembered=*/false);
  }
  // Opened on the file with Limit off, so every box shows the stored value.
  SailorMoon* openRaw(const std::string& file) {
    SailorMoon* w = openWith(file);
    limit(w);
    click(w, "Command2");
    return w;
  }
  static NumericBox* field(SailorMoon* w, int n) { return test::BoxOf(w, n); }
};

TEST_F(SailorMoonWindow, OpenedFromTheEditorsMenuOnTheRememberedSavestate) {
  const std::string upper = box.makeFile("MOON.ZST", kStateSize);
  box.poke(upper, 0x1774, {42});  // Jupiter's Level, slot 3
  ShowMainWindow();
  auto* menuItem =
      findWindow("form1")->findChild<QAction*>("MenuEditorsSuperNintendoSailorMoonRPG");
  ASSERT_NE(menuItem, nullptr);
  EXPECT_EQ(menuItem->text(), "S&ailor Moon: Another Story");
  SailorMoon* w = openWith(upper);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Sailor Moon: Another Story v1.06 - Savestate Editor");
  EXPECT_EQ(text(w, 12), "42");
  w->close();
  settle();
  EXPECT_EQ(findWindow("SailorMoon"), nullptr);
  EXPECT_EQ(box.mainWindowShown, 1);
  ASSERT_NE(findWindow("form1"), nullptr);
  EXPECT_TRUE(findWindow("form1")->isVisible());
  EXPECT_EQ(box.config(kConfig), upper + "\r\n");
}

TEST_F(SailorMoonWindow, ElevenPagesOfLabelledBoxes) {
  SailorMoon* w = open(/*remembered=*/false);
  EXPECT_EQ(w->windowTitle(), "Sailor Moon: Another Story v1.06");
  auto* tabs = w->findChild<QTabWidget*>("TabStrip1");
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabCaptions(w), (QStringList{"General", "Moon", "Jupiter", "Mars", "Mercury", "Neptune",
                                         "Saturn", "Uranus", "Venus", "ChibiMoon", "Pluto"}));
  for (int k = 0; k < 11; ++k)
    EXPECT_EQ(tabs->widget(k)->objectName(), QString("Picture1_%1").arg(k));
  // Each box on its page, named by the label beside it.
  int boxes = 0;
  for (const Entry& e : Catalogue()) {
    NumericBox* b = w->box(QString::fromStdString(e.control));
    ASSERT_NE(b, nullptr) << e.control;
    ++boxes;
    EXPECT_TRUE(tabs->widget(e.page)->isAncestorOf(b)) << e.control;
    bool labelled = false;
    for (QLabel* l : tabs->widget(e.page)->findChildren<QLabel*>()) {
      if (l->buddy() == b) labelled = l->text().toStdString() == e.label;
    }
    EXPECT_TRUE(labelled) << e.control;
    EXPECT_TRUE(b->text().isEmpty());
    EXPECT_EQ(b->maximum(), e.maximum) << e.control;
  }
  EXPECT_EQ(boxes, 102);
  EXPECT_TRUE(tabs->widget(4)->isAncestorOf(field(w, 96)));  // Mercury LAP
  auto* title = w->findChild<QLabel*>("Label1");
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(tabs->widget(0)->isAncestorOf(title));
  EXPECT_EQ(title->text(), "Sailor Moon: Another Story");
  EXPECT_EQ(title->font().pointSize(), 24);
  EXPECT_EQ(w->findChild<QPushButton*>("Command1")->text(), "Save!");
  EXPECT_EQ(w->findChild<QPushButton*>("Command2")->text(), "Cancel");
  QStringList file;
  for (QAction* a : w->findChild<QMenu*>("MenuFile")->actions()) file << a->objectName();
  EXPECT_EQ(file, (QStringList{"MenuFileLoad", "MenuFileLimit", "MenuFileExit"}));
  EXPECT_EQ(item(w, "MenuFileLoad")->text(), "&Load");
  EXPECT_EQ(item(w, "MenuFileLimit")->text(), "L&imit");
  EXPECT_TRUE(item(w, "MenuFileLimit")->isChecked());
  EXPECT_EQ(item(w, "MenuHelpAbout")->text(), "A&bout");
  EXPECT_EQ(w->findChild<QAction*>("menufilebackup"), nullptr);

  // One page in view at a time.
  EXPECT_EQ(tabs->currentIndex(), 0);
  tabs->setCurrentIndex(10);
  for (int k = 0; k < 11; ++k) EXPECT_EQ(tabs->widget(k)->isVisible(), k == 10) << k;
  tabs->setCurrentIndex(0);
  for (int k = 0; k < 11; ++k) EXPECT_EQ(tabs->widget(k)->isVisible(), k == 0) << k;
}

TEST_F(SailorMoonWindow, StartUpReadsTheKindThatTheNameTells) {
  // Jupiter (slot 3) and Mercury (slot 1) Levels, Yen and Saves of each kind.
  box.poke(state, 0x1774, {42});
  box.poke(state, 0x1734, {17});
  box.poke(state, 0x2B29, {0x40, 0xE2, 0x01, 0x00});
  box.poke(state, 0x2B13, {5});
  box.poke(sram, 0x0471, {43});
  box.poke(sram, 0x0431, {18});
  box.poke(sram, 0x0026, {0x41, 0xE2, 0x01, 0x00});
  box.poke(sram, 0x0010, {6});
  const std::string upper = box.file("MOON.ZsT");
  std::filesystem::copy_file(state, upper);
  struct Case {
    std::string file;
    QString caption, jupiter, mercury, yen, saves;
  } cases[] = {
      {state, "Sailor Moon: Another Story v1.06 - Savestate Editor", "42", "17", "123456", "5"},
      {upper, "Sailor Moon: Another Story v1.06 - Savestate Editor", "42", "17", "123456", "5"},
      {sram, "Sailor Moon: Another Story v1.06 - Sram Editor", "43", "18", "123457", "6"},
  };
  for (const Case& c : cases) {
    SailorMoon* w = openWith(c.file);
    EXPECT_EQ(w->thisFile().toStdString(), c.file);
    EXPECT_EQ(w->windowTitle(), c.caption);
    EXPECT_EQ(text(w, 12), c.jupiter);
    EXPECT_EQ(text(w, 30), c.mercury);
    EXPECT_EQ(text(w, 1), c.yen);
    EXPECT_EQ(text(w, 2), c.saves);
    w->close();
    settle();
  }
  EXPECT_TRUE(box.dialogs.messages.empty());
}

TEST_F(SailorMoonWindow, NoRememberedFileLeavesTheWindowAsDesigned) {
  box.writeConfig(kConfig, "\r\n");
  SailorMoon* w = open(/*remembered=*/false);
  EXPECT_EQ(w->windowTitle(), "Sailor Moon: Another Story v1.06");
  for (int n = 1; n <= 102; ++n) EXPECT_TRUE(text(w, n).isEmpty()) << n;
  // Save! and Cancel do nothing without a file.
  click(w, "Command1");
  click(w, "Command2");
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_EQ(w->windowTitle(), "Sailor Moon: Another Story v1.06");
}

TEST_F(SailorMoonWindow, FileLoadFollowsTheKindOfEachFile) {
  box.poke(state, 0x1714, {11});  // Moon Level
  box.poke(sram, 0x0411, {22});
  SailorMoon* w = open(/*remembered=*/false);
  load(w, sram);
  EXPECT_EQ(box.dialogs.openFilters.back(),
            "Zsnes Savestates & Sram Saves (*.zs* *.srm);;All Files (*.*)");
  EXPECT_EQ(w->windowTitle(), "Sailor Moon: Another Story v1.06 - Sram Editor");
  EXPECT_EQ(text(w, 3), "22");
  load(w, state);
  EXPECT_EQ(w->windowTitle(), "Sailor Moon: Another Story v1.06 - Savestate Editor");
  EXPECT_EQ(text(w, 3), "11");
  EXPECT_EQ(w->thisFile().toStdString(), state);
  // A cancelled dialog changes nothing.
  item(w, "MenuFileLoad")->trigger();
  EXPECT_EQ(w->thisFile().toStdString(), state);
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_FALSE(box.config(kConfig).has_value());  // written when the window closes
  w->close();
  EXPECT_EQ(box.config(kConfig), state + "\r\n");
  EXPECT_EQ(box.mainWindowShown, 1);
}

TEST_F(SailorMoonWindow, SavestateSaveWritesEveryCopyAndNothingElse) {
  SailorMoon* w = openRaw(state);
  const Bytes before = box.readFile(state);
  type(w, 1, "123456789");  // Yen
  type(w, 2, "7");          // Saves
  type(w, 3, "12");         // Moon Level
  type(w, 14, "500");       // Jupiter Max HP (slot 3)
  type(w, 88, "99");        // Pluto Max EP (slot 8)
  type(w, 96, "30");        // Mercury LAP (slot 1)
  type(w, 56, "200");       // Saturn Evade (slot 9)
  click(w, "Command1");
  expectSaved("Sailor Moon: Another Story");
  EXPECT_EQ(box.readFile(state), With(SavedState(before), {{0x2B29, {0x15, 0xCD, 0x5B, 0x07}},
                                                           {0x2B13, {7}},
                                                           {0x1714, {12}},
                                                           {0x4214, {12}},
                                                           {0x1780, {0xF4, 0x01}},
                                                           {0x4280, {0xF4, 0x01}},
                                                           {0x4A23, {0xF4, 0x01}},
                                                           {0x1822, {99}},
                                                           {0x4322, {99}},
                                                           {0x4A75, {99}},
                                                           {0x1738, {30}},
                                                           {0x4238, {30}},
                                                           {0x4A8D, {200}}}));
  EXPECT_EQ(w->windowTitle(), "Sailor Moon: Another Story v1.06 - Savestate Editor");
}

TEST_F(SailorMoonWindow, SramSaveWritesBothBlocksButSavesOnlyInTheFirst) {
  SailorMoon* w = openRaw(sram);
  const Bytes before = box.readFile(sram);
  type(w, 1, "123456789");  // Yen
  type(w, 2, "7");          // Saves
  type(w, 3, "12");         // Moon Level
  type(w, 93, "30");        // Moon LAP
  type(w, 32, "500");       // Mercury Max HP (slot 1)
  type(w, 89, "250");       // Pluto Attack (slot 8)
  click(w, "Command1");
  expectSaved("Sailor Moon: Another Story");
  const Bytes after = box.readFile(sram);
  EXPECT_EQ(after, With(SavedSram(before), {{0x0026, {0x15, 0xCD, 0x5B, 0x07}},
                                            {0x1026, {0x15, 0xCD, 0x5B, 0x07}},
                                            {0x0010, {7}},
                                            {0x0411, {12}},
                                            {0x1411, {12}},
                                            {0x0415, {30}},
                                            {0x1415, {30}},
                                            {0x043D, {0xF4, 0x01}},
                                            {0x143D, {0xF4, 0x01}},
                                            {0x05E0, {0xF4, 0x01}},
                                            {0x15E0, {0xF4, 0x01}},
                                            {0x0654, {250}},
                                            {0x1654, {250}}}));
  EXPECT_EQ(after[0x1010], test::PatternByte(0x1010));  // the second block's Saves
}

TEST_F(SailorMoonWindow, MinimalFilesOfEachKindLoadAndSave) {
  const std::string smallState = box.makeFile("small.zs1", 0x4A8E);
  const std::string smallSram = box.makeFile("small.srm", 0x166B);
  for (const std::string& file : {smallState, smallSram}) {
    box.dialogs.messages.clear();
    SailorMoon* w = openWith(file);
    EXPECT_EQ(w->thisFile().toStdString(), file);
    click(w, "Command1");
    expectSaved("Sailor Moon: Another Story");
    EXPECT_EQ(box.readFile(file).size(), std::filesystem::file_size(file));
    w->close();
    settle();
  }
  EXPECT_EQ(std::filesystem::file_size(smallState), 0x4A8Eu);
  EXPECT_EQ(std::filesystem::file_size(smallSram), 0x166Bu);
}

TEST_F(SailorMoonWindow, LimitHoldsStoredValuesOnLoad) {
  box.poke(state, 0x1714, {150});         // Moon Level
  box.poke(state, 0x1724, {0xE8, 0x03});  // Moon HP 1000
  box.poke(sram, 0x0411, {150});
  SailorMoon* w = openWith(state);
  EXPECT_EQ(text(w, 3), "99");
  EXPECT_EQ(text(w, 4), "999");
  click(w, "Command1");
  Bytes b = box.readFile(state);
  EXPECT_EQ(b[0x1714], 99);
  EXPECT_EQ(b[0x4214], 99);
  EXPECT_EQ(b[0x1724], 0xE7);
  EXPECT_EQ(b[0x4224], 0xE7);
  load(w, sram);
  EXPECT_EQ(text(w, 3), "99");
  // With Limit off the stored value shows.
  item(w, "MenuFileLimit")->trigger();
  EXPECT_FALSE(item(w, "MenuFileLimit")->isChecked());
  click(w, "Command2");
  EXPECT_EQ(text(w, 3), "150");
}

TEST_F(SailorMoonWindow, NegativeValuesShowTheirSignAndGoBackUnchanged) {
  box.poke(state, 0x2B29, {0x00, 0x00, 0x00, 0x80});  // Yen -2147483648
  box.poke(state, 0x1724, {0xFF, 0xFF});              // Moon HP -1
  SailorMoon* w = openWith(state);                    // Limit on: no lower bound
  EXPECT_EQ(text(w, 1), "-2147483648");
  EXPECT_EQ(text(w, 4), "-1");
  click(w, "Command1");
  Bytes b = box.readFile(state);
  EXPECT_EQ(Bytes(b.begin() + 0x2B29, b.begin() + 0x2B2D), (Bytes{0x00, 0x00, 0x00, 0x80}));
  EXPECT_EQ(Bytes(b.begin() + 0x1724, b.begin() + 0x1726), (Bytes{0xFF, 0xFF}));
  EXPECT_EQ(Bytes(b.begin() + 0x4224, b.begin() + 0x4226), (Bytes{0xFF, 0xFF}));
}

TEST_F(SailorMoonWindow, KeysAndTheLimitClamp) {
  SailorMoon* w = openWith(state);
  type(w, 1, "-12a.5");
  QTest::keyClick(field(w, 1), Qt::Key_Return);
  EXPECT_EQ(text(w, 1), "125");
  type(w, 1, "2000000000");  // Yen is never clamped
  EXPECT_EQ(text(w, 1), "2000000000");
  type(w, 4, "999");
  QTest::keyClick(field(w, 4), Qt::Key_9);
  EXPECT_EQ(text(w, 4), "999");
  EXPECT_EQ(field(w, 4)->cursorPosition(), 3);
  type(w, 8, "300");  // Moon Attack
  EXPECT_EQ(text(w, 8), "255");
  QTest::keyClick(field(w, 8), Qt::Key_Backspace);
  EXPECT_EQ(text(w, 8), "25");
  item(w, "MenuFileLimit")->trigger();
  type(w, 13, "1000");  // Jupiter HP
  EXPECT_EQ(text(w, 13), "1000");
  item(w, "MenuFileLimit")->trigger();
  EXPECT_EQ(text(w, 13), "1000");  // until the box changes again
  QTest::keyClick(field(w, 13), Qt::Key_0);
  EXPECT_EQ(text(w, 13), "999");
}

TEST_F(SailorMoonWindow, RefusedSavesWriteNothing) {
  SailorMoon* w = openRaw(sram);
  test::ExpectRefusals(
      box, w, "Command1", "Command2", sram, "Sailor Moon: Another Story",
      {
          {1, "2147483648", "Yen must be a whole number from -2147483648 to 2147483647."},
          {22, "", "Mars HP must be a whole number from -32768 to 32767."},
          {2, "256", "Saves must be a whole number from 0 to 255."},
          {102, "1e3", "Pluto LAP must be a whole number from 0 to 255."},
      });
}

TEST_F(SailorMoonWindow, ShortOrMissingFilesAreLeftAlone) {
  box.poke(state, 0x1714, {11});
  SailorMoon* w = openWith(state);
  const std::string shortState =
      box.makeFile("short.zst", 0x4A8D);  // one byte short of Saturn's Evade
  // Battery-RAM images that hold the whole first block but not all of the second, which every
  // save writes too: refused at once, not at Save.
  const std::string firstBlock = box.makeFile("first.srm", 0x066B);
  const std::string halfSram = box.makeFile("half.srm", 0x166A);
  const std::string missing = box.file("missing.srm");
  const struct {
    std::string file;
    size_t size;
    QString says;
  } cases[] = {
      {shortState, 0x4A8D, "holds 19085 bytes, and this editor needs at least 19086 bytes."},
      {firstBlock, 0x066B, "holds 1643 bytes, and this editor needs at least 5739 bytes."},
      {halfSram, 0x166A, "holds 5738 bytes, and this editor needs at least 5739 bytes."},
      {missing, 0, "does not exist."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    box.dialogs.messages.clear();
    load(w, c.file);
    ASSERT_EQ(box.dialogs.messages.size(), 1u);
    EXPECT_TRUE(box.dialogs.messages[0].text.contains(QString::fromStdString(c.file)));
    EXPECT_TRUE(box.dialogs.messages[0].text.endsWith(c.says))
        << box.dialogs.messages[0].text.toStdString();
    EXPECT_EQ(w->thisFile().toStdString(), state);
    EXPECT_EQ(w->windowTitle(), "Sailor Moon: Another Story v1.06 - Savestate Editor");
    EXPECT_EQ(text(w, 3), "11");
    if (c.size > 0) {
      EXPECT_EQ(box.readFile(c.file), Pattern(c.size));
    }
  }
  EXPECT_FALSE(std::filesystem::exists(missing));

  // A savestate that went missing after loading is not made again.
  box.dialogs.messages.clear();
  load(w, state);
  std::filesystem::remove(state);
  click(w, "Command1");
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_TRUE(box.dialogs.messages[0].text.contains("does not exist"));
  EXPECT_FALSE(std::filesystem::exists(state));
}

TEST_F(SailorMoonWindow, RememberedShortFileIsPassedOverQuietly) {
  const std::string shortState = box.makeFile("short.zst", 0x1000);
  SailorMoon* w = openWith(shortState);
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_EQ(w->thisFile(), QString());
  EXPECT_EQ(w->windowTitle(), "Sailor Moon: Another Story v1.06");
  click(w, "Command1");
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_EQ(box.readFile(shortState).size(), 0x1000u);
}

TEST_F(SailorMoonWindow, CancelReadsTheFileAgainAndKeepsThePage) {
  box.poke(sram, 0x0411, {12});
  SailorMoon* w = openWith(sram);
  auto* tabs = w->findChild<QTabWidget*>("TabStrip1");
  tabs->setCurrentIndex(5);
  type(w, 3, "50");
  type(w, 39, "7");
  click(w, "Command2");
  EXPECT_EQ(text(w, 3), "12");
  EXPECT_EQ(tabs->currentIndex(), 5);
  EXPECT_TRUE(item(w, "MenuFileLimit")->isChecked());
  EXPECT_TRUE(box.dialogs.messages.empty());
}

TEST_F(SailorMoonWindow, AboutBoxAndExit) {
  SailorMoon* w = openWith(state);
  item(w, "MenuHelpAbout")->trigger();
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_EQ(box.dialogs.messages[0].title, "Sailor Moon RPG Quorvel");
  EXPECT_EQ(box.dialogs.messages[0].icon, dialogs::Icon::Information);
  const QString& about = box.dialogs.messages[0].text;
  EXPECT_FALSE(about.endsWith("\r\n"));
  const QStringList lines = about.split("\r\n");
  ASSERT_EQ(lines.size(), 9);
  EXPECT_EQ(lines[0],
            QString::fromUtf8("This is for the English Translation of Sailor Moon RPG =\u00de"));
  EXPECT_EQ(lines[2], "Mana II!  I'm also making a Zsnes Savestate editor!  Well, ");
  EXPECT_EQ(lines[4], "a bug.  Oh yeah, for now, I have Pluto now! It took me a   ");
  EXPECT_EQ(lines[5], "while to make this editor, so I hope your happy!");
  EXPECT_EQ(lines[6], "");
  box.writeConfig(kConfig, "old\r\n");
  item(w, "MenuFileExit")->trigger();
  EXPECT_EQ(box.exitCalls, 1);
  w->close();  // the program is ending: no closing steps
  EXPECT_EQ(box.config(kConfig), "old\r\n");
  EXPECT_EQ(box.mainWindowShown, 0);
}

}  // namespace
}  // namespace sx::sailor_moon
