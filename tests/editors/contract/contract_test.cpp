// What every editor window promises, checked over all of them: its tables are sound, every
// field has its control, a save of an unedited file writes exactly what its tables say the
// shown values stand for and leaves every other byte as it was, a file too short is refused and
// one that is missing is never made. A window joins with one row.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QProcessEnvironment>
#include <QPushButton>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <set>

#include "common/core/actions.h"
#include "common/core/edit_session.h"
#include "common/core/table_check.h"
#include "common/frame/editor_window.h"
#include "common/frame/windows.h"
#include "shell/editor_list.h"
#include "shell/main_window.h"
#include "tests/support/layout_check.h"
#include "tests/support/test_support.h"

namespace sx {
namespace {

struct Row {
  const char* windowClass;
  // The extension tells some editors the file's kind; a name may lead through folders (under
  // the home folder, for a window whose path is fixed there). nullptr: the window edits no file.
  const char* fileName;
  uint64_t fileSize;  // the length of the files the suite builds
};

// clang-format off
const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {"BOFII", "bof2.zst", 0x20C13},
      {"CTrigger", "ct.zst", 0x20C13},
      {"EarthBound", "earthbound.zst", 0x20C13},
      {"FF3", "ff3.zst", 0x20C13},
      {"FFI", "ff1.sta", 0x1E7},
      {"FFV", "ff5.zst", 0x20C13},
      {"FFVhero", "ff5.zst", 0x20C13},
      {"FFVlenna", "ff5.zst", 0x20C13},
      {"FFVcara", "ff5.zst", 0x20C13},
      {"FFVfaris", "ff5.zst", 0x20C13},
      {"HOMMII", nullptr, 0},
      {"HOMMIIarmy", nullptr, 0},
      {"HOMMIIcastle", nullptr, 0},
      {"HOMMIIhero", nullptr, 0},
      {"HOMMIIitem", nullptr, 0},
      {"HOMMIIskills", nullptr, 0},
      {"LufiaII", "lufia2.zst", 0x20C13},
      {"MagicKnightRayearth", "rayearth.zst", 0x20C13},
      {"Illusion", "gaia.zst", 0x16D7},
      {"Terranigma", "terranigma.zst", 0x1272},
      {"Tokimeki", "tokimeki.zst", 0x1725},
      {"Zelda3", "zelda.zst", 0xFF8F},
      {"MegaMan9", "mm9.zst", 0x20C13},
      {"MegaManX", "mmx.zst", 0x20C13},
      {"TKOD", "kod.zst", 0x20C13},
      {"PS4", "ps4.gs0", 0x12478},
      {"PS4alys", "ps4.gs0", 0x12478},
      {"PS4chaz", "ps4.gs0", 0x12478},
      {"PS4demi", "ps4.gs0", 0x12478},
      {"PS4gryz", "ps4.gs0", 0x12478},
      {"PS4hahn", "ps4.gs0", 0x12478},
      {"PS4kyra", "ps4.gs0", 0x12478},
      {"PS4raja", "ps4.gs0", 0x12478},
      {"PS4rika", "ps4.gs0", 0x12478},
      {"PS4rune", "ps4.gs0", 0x12478},
      {"PS4wren", "ps4.gs0", 0x12478},
      {"Shadowrun", "shadowrun.gs0", 0x1207A},
      {"ShiningForceII", "sf2.gs0", 0x10F31},
      {"ShiningForceIIPart2", "sf2.gs0", 0x11199},
      {"ShiningForceIIPart3", "sf2.gs0", 0x112E9},
      {"OgreBattle", "ogre.zst", 0x100D4},
      {"OgreBattle2", "ogre.zst", 0x10105},
      {"PaintBrawl", ".wine/drive_c/Program Files/HeadGames/PaintBrawl/current/Player.dat", 0x2F6},
      {"Pokemon", "pikachu.gs0", 0x5B64},
      {"PokemonGold", "gold.st0", 0x9E2B},
      {"SailorMoon", "moon.zst", 0x20C13},
      {"SailorMoon", "moon.srm", 0x2000},
      {"SOE", "evermore.zst", 0x20C13},
      {"SOM", "mana.zst", 0x20C13},
      {"SeventhSaga", "7thsaga.zst", 0x20C13},
      {"SMRPG", "mario.zst", 0x44E0D},
      {"SMRPGbowser", "mario.zst", 0x44E0D},
      {"SMRPGgeneo", "mario.zst", 0x44E0D},
      {"SMRPGmallow", "mario.zst", 0x44E0D},
      {"SMRPGmario", "mario.zst", 0x44E0D},
      {"SMRPGtoadstool", "mario.zst", 0x44E0D},
      {"SOMII", "som2.zst", 0x20C13},
      {"SOMIICharacter1", "som2.zst", 0x20C13},
      {"SOMIICharacter2", "som2.zst", 0x20C13},
      {"SOMIICharacter3", "som2.zst", 0x20C13},
      {"SOMIISram", "som2.srm", 0x800},
      {"Tales", "tales.zst", 0x20C13},
  };
  return rows;
}
// clang-format on

// How a window is reached: from a menu item of the main window, then through links.
struct Route {
  QString menuItem;
  std::vector<QString> links;  // window classes followed in turn
};

// Every editor window reachable from the Editors menu, and how.
std::map<QString, Route> FindRoutes() {
  std::map<QString, Route> routes;
  std::function<void(EditorWindow*, const Route&)> walk = [&](EditorWindow* w, const Route& r) {
    for (const Link& link : w->links()) {
      if (routes.count(link.windowClass)) continue;
      QWidget* made = link.make();
      if (auto* linked = qobject_cast<EditorWindow*>(made)) {
        Route next = r;
        next.links.push_back(link.windowClass);
        routes[link.windowClass] = next;
        walk(linked, next);
      }
      delete made;
    }
  };
  for (const EditorEntry& e : Editors()) {
    if (!e.make) continue;
    QWidget* made = e.make();
    Route r{QString::fromUtf8(e.menuItem), {}};
    routes[QString::fromUtf8(e.windowClass)] = r;
    if (auto* w = qobject_cast<EditorWindow*>(made)) walk(w, r);
    delete made;
  }
  return routes;
}

// The same, found once for the whole suite: finding them builds every window.
const std::map<QString, Route>& Routes() {
  static const std::map<QString, Route> routes = FindRoutes();
  return routes;
}

bool EditsNoFile(const Row& row) {
  return row.fileName == nullptr;
}

// Opens a window the way a person would, on `file` remembered by its editor (none when empty),
// with Limit cleared before anything is read (so no value is held to it).
EditorWindow* Open(test::Sandbox& box, const QString& windowClass, const std::string& file) {
  const Route& route = Routes().at(windowClass);
  const EditorEntry* entry = FindEditor(route.menuItem);
  auto* first =
      qobject_cast<EditorWindow*>(showWindow(QString::fromUtf8(entry->windowClass), entry->make));
  auto load = [&](EditorWindow* w) {
    if (QAction* limit = w->findChild<QAction*>("MenuFileLimit")) limit->setChecked(false);
    if (file.empty()) return;
    if (w->settings().role.path == PathFrom::Config) {
      box.dialogs.openAnswers.push_back(QString::fromStdString(file));
      w->chooseFile();
    } else {
      w->cancel();  // reads its file again
    }
  };
  load(first);
  EditorWindow* w = first;
  for (const QString& next : route.links) {
    w->follow(next);
    w = qobject_cast<EditorWindow*>(findWindow(next));
    if (!w) return nullptr;
    load(w);
  }
  return w;
}

Bytes RandomImage(uint64_t size, unsigned seed) {
  std::mt19937 random(seed);
  Bytes b(size);
  for (auto& byte : b) byte = static_cast<uint8_t>(random() & 0xFF);
  return b;
}

void PrintTo(const Row& row, std::ostream* out) {
  *out << row.windowClass << " on " << (EditsNoFile(row) ? "no file" : row.fileName);
}

// The file after a save of the window as a load of `image` left it, worked out from its tables:
// each field's text as the load shows it (a box always held to its maximum shows no more),
// turned back into bytes by the field's own rules and written at its place and its copies;
// the actions armed from the start, and the writes of every save.
Bytes UneditedSave(const EditorWindow& w, const Bytes& image) {
  const FieldTable& fields = w.fields();
  const NumberReading reading = w.settings().reading;
  EditSession session = w.session();
  ShownTexts texts;
  for (const Field& f : fields) {
    std::string text = ShowField(image, f);
    if (f.shown == Shown::Box && f.input.clamp == Clamp::Always && f.maximum) {
      text = ClampText(text, *f.maximum, f.input.rewrite, reading).value_or(text);
    }
    texts.push_back(std::move(text));
  }
  Patch patch;
  const Outcome plan = session.plan(image, texts, w.armedActions(), &patch);
  EXPECT_TRUE(plan.ok) << plan.message;
  Bytes after = image;
  EXPECT_TRUE(patch.applyTo(&after));
  return after;
}

// A number a field's control can show other than `now`, and the bytes it stands for; nothing
// for names, flags and texts.
std::optional<std::pair<std::string, Bytes>> OtherNumber(const Field& f, const std::string& now) {
  if (f.names || f.flag || f.codec || f.width.kind == Width::Kind::Text) return std::nullopt;
  int64_t value = f.lowest();
  if (std::to_string(value) == now) value = f.maximum ? std::min(*f.maximum, f.highest()) : 1;
  if (std::to_string(value) == now) return std::nullopt;
  return std::make_pair(std::to_string(value), EncodeValue(value - f.shownOffset, f.width));
}

// Every file under the sandbox, with its contents.
std::map<std::string, Bytes> Files(const test::Sandbox& box) {
  std::map<std::string, Bytes> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(box.folder())) {
    if (e.is_regular_file()) files[e.path().string()] = box.readFile(e.path().string());
  }
  return files;
}

class Contract : public ::testing::TestWithParam<Row> {
 protected:
  test::Sandbox box;
};

TEST(ContractRows, EveryEditorWindowHasARowAndEveryRowAWindow) {
  test::Sandbox box;
  std::set<QString> rows;
  for (const Row& r : Rows()) rows.insert(QString::fromUtf8(r.windowClass));
  const std::map<QString, Route>& routes = Routes();
  for (const auto& [windowClass, route] : routes) {
    EXPECT_TRUE(rows.count(windowClass)) << windowClass.toStdString() << " has no row";
  }
  for (const QString& r : rows) {
    EXPECT_TRUE(routes.count(r)) << r.toStdString() << " is not reachable from the menu";
  }
}

TEST_P(Contract, TablesAreSoundAndEveryFieldHasItsControl) {
  const Row& row = GetParam();
  if (EditsNoFile(row)) {
    // It reads and writes nothing, and remembers no file.
    EditorWindow* w = Open(box, row.windowClass, {});
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->fields().empty());
    EXPECT_TRUE(w->actions().empty());
    EXPECT_TRUE(w->settings().role.config.isEmpty());
    EXPECT_TRUE(w->settings().everySave.empty());
    EXPECT_FALSE(w->loaded());
    return;
  }
  const std::string file = box.makeFile(row.fileName, row.fileSize);
  EditorWindow* w = Open(box, row.windowClass, file);
  ASSERT_NE(w, nullptr);
  for (const EditorWindow::CheckedTable& t : w->checkedTables()) {
    std::vector<CheckedWrites> writes = ActionWrites(w->actions());
    writes.push_back({"every save", w->settings().everySave});
    for (const std::string& p : CheckTable(t.fields, t.fileSize, writes)) {
      ADD_FAILURE() << t.name.toStdString() << ": " << p;
    }
    EXPECT_GT(t.fileSize, 0u) << t.name.toStdString();
  }
  for (const QString& p : w->bindingProblems()) ADD_FAILURE() << p.toStdString();
  EXPECT_TRUE(w->loaded());
}

TEST_P(Contract, AnUneditedSaveWritesOnlyWhatItsTablesSay) {
  const Row& row = GetParam();
  if (EditsNoFile(row)) {
    // Neither a save, nor a cancel, nor closing writes any file.
    const std::map<std::string, Bytes> before = Files(box);
    EditorWindow* w = Open(box, row.windowClass, {});
    ASSERT_NE(w, nullptr);
    box.dialogs.messages.clear();
    EXPECT_FALSE(w->save());
    w->cancel();
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(box.dialogs.messages.empty());
    EXPECT_EQ(Files(box), before);
    return;
  }
  std::vector<Bytes> images = {test::PatternWith(row.fileSize)};
  for (unsigned seed : {1u, 2u, 3u}) images.push_back(RandomImage(row.fileSize, seed));
  for (size_t i = 0; i < images.size(); ++i) {
    SCOPED_TRACE("image " + std::to_string(i));
    const std::string file = box.file(row.fileName);
    box.writeFile(file, images[i]);
    EditorWindow* w = Open(box, row.windowClass, file);
    ASSERT_NE(w, nullptr);
    const Bytes expected = UneditedSave(*w, images[i]);
    box.dialogs.messages.clear();
    ASSERT_TRUE(w->save());
    const Bytes after = box.readFile(file);
    ASSERT_EQ(after.size(), expected.size());
    for (size_t b = 0; b < after.size(); ++b) {
      ASSERT_EQ(after[b], expected[b]) << "byte " << b;
    }
    test::CloseAllWindows();
  }
}

// Load, edit and save through the window's edit session alone, no control involved: each number
// a field holds, changed, lands at its place and its copies and nowhere else; a save of the file
// on disk writes only the runs that change.
TEST_P(Contract, EveryFieldSavesThroughItsEditSession) {
  const Row& row = GetParam();
  if (EditsNoFile(row)) GTEST_SKIP() << "it edits no file";
  const std::string file = box.file(row.fileName);
  const Bytes image = RandomImage(row.fileSize, 7);
  box.writeFile(file, image);
  EditorWindow* w = Open(box, row.windowClass, file);
  ASSERT_NE(w, nullptr);
  EditSession session = w->session();
  ASSERT_TRUE(session.load(file).ok);
  ShownTexts shown;
  for (const Loaded& l : session.shown()) shown.push_back(l.text);
  const std::vector<std::string> armed = w->armedActions();
  Patch unedited;
  ASSERT_TRUE(session.plan(image, shown, armed, &unedited).ok);
  Bytes base = image;
  ASSERT_TRUE(unedited.applyTo(&base));
  bool savedOne = false;
  for (size_t i = 0; i < session.fields().size(); ++i) {
    const Field& f = session.fields()[i];
    const auto other = OtherNumber(f, *shown[i]);
    if (!other) continue;
    SCOPED_TRACE(f.control + " = " + other->first);
    ShownTexts texts = shown;
    texts[i] = other->first;
    Patch patch;
    const Outcome o = session.plan(image, texts, armed, &patch);
    ASSERT_TRUE(o.ok) << o.message;
    Bytes after = image;
    ASSERT_TRUE(patch.applyTo(&after));
    Bytes want = base;
    for (uint32_t at : [&] {
           std::vector<uint32_t> places{f.offset};
           places.insert(places.end(), f.copies.begin(), f.copies.end());
           return places;
         }()) {
      std::copy(other->second.begin(), other->second.end(), want.begin() + at);
    }
    // What every save writes (a checksum) follows the edit.
    Patch again;
    ApplyWrites(w->settings().everySave, want, &again);
    ASSERT_TRUE(again.applyTo(&want));
    ASSERT_EQ(after, want);
    if (!savedOne) {
      // The same edit saved into the file: it ends as planned, one write a changed run at most.
      savedOne = true;
      box.writeFile(file, image);
      ASSERT_TRUE(session.save(file, texts, armed, false).ok);
      EXPECT_EQ(box.readFile(file), after);
      Patch runs;
      for (size_t b = 0; b < after.size(); ++b) {
        if (after[b] != image[b]) runs.putByte(static_cast<uint32_t>(b), after[b]);
      }
      EXPECT_EQ(session.lastWriteCalls(), runs.runs().size());
    }
  }
}

TEST_P(Contract, AShortFileIsRefusedAndAMissingOneNeverMade) {
  const Row& row = GetParam();
  if (EditsNoFile(row)) GTEST_SKIP() << "it edits no file";
  const std::string file = box.makeFile(row.fileName, row.fileSize);
  EditorWindow* w = Open(box, row.windowClass, file);
  ASSERT_NE(w, nullptr);
  // The buttons that write at once; a window may have them instead of fields.
  std::vector<const Action*> buttons;
  for (const Action& a : w->actions()) {
    if (a.trigger == Trigger::Button) buttons.push_back(&a);
  }
  ASSERT_TRUE(!w->fields().empty() || !buttons.empty()) << "the window reads and writes nothing";
  if (!w->fields().empty()) {
    // Every save reaches at least as far as the fields and their copies.
    const uint64_t needed = w->fileLengthNeeded();
    EXPECT_GE(needed, WriteEnd(w->fields()));
    // The file shrinks below what every save reaches: neither a load nor a save touches it.
    const Bytes shortImage(needed - 1, 0x5A);
    box.writeFile(file, shortImage);
    box.dialogs.messages.clear();
    w->cancel();
    EXPECT_FALSE(box.dialogs.messages.empty());
    box.dialogs.messages.clear();
    EXPECT_FALSE(w->save());
    EXPECT_FALSE(box.dialogs.messages.empty());
    EXPECT_EQ(box.readFile(file), shortImage);
  }
  // ... or below what a button writes: the button writes nothing.
  for (const Action* a : buttons) {
    SCOPED_TRACE(a->control);
    const uint64_t end = std::max(WritesEnd(a->writes), WritesReadEnd(a->writes));
    const Bytes shortImage(end - 1, 0x5A);
    box.writeFile(file, shortImage);
    box.dialogs.messages.clear();
    EXPECT_FALSE(w->runAction(QString::fromStdString(a->control)));
    EXPECT_FALSE(box.dialogs.messages.empty());
    EXPECT_EQ(box.readFile(file), shortImage);
  }
  // Gone altogether: nothing makes it again.
  std::filesystem::remove(file);
  w->cancel();
  w->save();
  for (const Action* a : buttons) w->runAction(QString::fromStdString(a->control));
  EXPECT_FALSE(std::filesystem::exists(file));
}

// Arms an action as a person would: clicks its toggle, checks its menu item or its check box.
// `on` false disarms it again.
void Arm(EditorWindow* w, const Action& a, bool on) {
  const QString name = QString::fromStdString(a.control);
  switch (a.trigger) {
    case Trigger::Toggle:
      if (w->armed(name) != on) w->findChild<QPushButton*>(name)->click();
      break;
    case Trigger::CheckItem: w->findChild<QAction*>(name)->setChecked(on); break;
    case Trigger::CheckBox: w->findChild<QCheckBox*>(name)->setChecked(on); break;
    case Trigger::Button: break;
  }
  ASSERT_EQ(w->armed(name), on) << a.control;
}

// One length for every write a window can make on its file, said the same everywhere: a file of
// exactly that length takes every save with each action armed, and every button; one byte less
// is refused at load; a file that shrinks below it after the load is refused by every save and
// every button, naming the same length, and left as it was.
TEST_P(Contract, OneLengthCoversEveryWriteAndIsNamedByEveryRefusal) {
  const Row& row = GetParam();
  if (EditsNoFile(row)) GTEST_SKIP() << "it edits no file";
  const std::string file = box.file(row.fileName);
  box.writeFile(file, RandomImage(row.fileSize, 11));
  EditorWindow* w = Open(box, row.windowClass, file);
  ASSERT_NE(w, nullptr);
  const uint64_t needed = w->fileLengthNeeded();
  ASSERT_GT(needed, 0u);
  ASSERT_LE(needed, row.fileSize);
  // A window on its owner's file needs the same length as its owner.
  if (w->settings().role.path == PathFrom::Owner) {
    ASSERT_NE(w->owner(), nullptr);
    EXPECT_EQ(needed, w->owner()->fileLengthNeeded());
  }
  std::vector<const Action*> armable;
  std::vector<const Action*> buttons;
  for (const Action& a : w->actions()) {
    (a.trigger == Trigger::Button ? buttons : armable).push_back(&a);
  }
  for (const Action* a : armable) Arm(w, *a, false);

  const Bytes exact = RandomImage(needed, 12);
  box.writeFile(file, exact);
  box.dialogs.messages.clear();
  w->cancel();  // reads the file again
  ASSERT_TRUE(w->loaded());
  for (const test::ShownMessage& m : box.dialogs.messages) ADD_FAILURE() << m.text.toStdString();
  EXPECT_TRUE(w->save());
  for (const Action* a : armable) {
    SCOPED_TRACE(a->control);
    Arm(w, *a, true);
    EXPECT_TRUE(w->save());
    Arm(w, *a, false);
  }
  for (const Action* a : buttons) {
    SCOPED_TRACE(a->control);
    EXPECT_TRUE(w->runAction(QString::fromStdString(a->control)));
  }
  EXPECT_EQ(box.readFile(file).size(), needed);

  // One byte less: not loaded, and the window stays on what it read.
  const Bytes shorter(needed - 1, 0x5A);
  box.writeFile(file, shorter);
  box.dialogs.messages.clear();
  w->cancel();
  test::ExpectTooShort(box, file, needed);
  EXPECT_TRUE(w->loaded());
  // ... and after the load: every save and every button names the same length.
  EXPECT_FALSE(w->save());
  test::ExpectTooShort(box, file, needed);
  for (const Action* a : armable) {
    SCOPED_TRACE(a->control);
    Arm(w, *a, true);
    EXPECT_FALSE(w->save());
    test::ExpectTooShort(box, file, needed);
    Arm(w, *a, false);
  }
  for (const Action* a : buttons) {
    SCOPED_TRACE(a->control);
    EXPECT_FALSE(w->runAction(QString::fromStdString(a->control)));
    test::ExpectTooShort(box, file, needed);
  }
  EXPECT_EQ(box.readFile(file), shorter);
}

// The longest text each text box's field can hold, for the layout check.
std::vector<test::BoxWidth> BoxWidths(const EditorWindow* w) {
  std::vector<test::BoxWidth> boxes;
  for (size_t i = 0; i < w->fields().size(); ++i) {
    const Field& f = w->fields()[i];
    if (f.shown != Shown::Box || f.width.kind == Width::Kind::Text || f.names || f.flag) continue;
    boxes.push_back({w->control(i), QString::fromStdString(WidestShown(f))});
  }
  return boxes;
}

// Looks at every page of a window; with SAVANTIX_GALLERY set, also saves a picture of each into
// that folder. An editor window's text boxes are looked at on each page once it is built.
void ExpectDrawnWhole(QWidget* window, const EditorWindow* editor, const QString& name) {
  const QString gallery = QProcessEnvironment::systemEnvironment().value("SAVANTIX_GALLERY");
  test::ForEachPage(window, [&](const QString& page) {
    const std::vector<test::BoxWidth> boxes =
        editor ? BoxWidths(editor) : std::vector<test::BoxWidth>();
    for (const std::string& p : test::LayoutProblems(window, boxes, name + " " + page)) {
      ADD_FAILURE() << p;
    }
    if (!gallery.isEmpty()) test::SavePicture(window, gallery, name + " " + page);
  });
}

TEST_P(Contract, EveryPageIsDrawnWhole) {
  const Row& row = GetParam();
  const std::string file =
      EditsNoFile(row) ? std::string() : box.makeFile(row.fileName, row.fileSize);
  EditorWindow* w = Open(box, row.windowClass, file);
  ASSERT_NE(w, nullptr);
  QString name = QString::fromUtf8(row.windowClass);
  if (!EditsNoFile(row))
    name += QStringLiteral(" ") + QString::fromUtf8(row.fileName).section('/', -1);
  EXPECT_TRUE(w->testAttribute(Qt::WA_SetWindowIcon)) << "the window has no icon of its own";
  ExpectDrawnWhole(w, w, name);
  // The windows without fields it opens: about and note windows.
  for (const Link& link : w->links()) {
    QWidget* made = link.make();
    const bool plain = !qobject_cast<EditorWindow*>(made);
    delete made;
    if (!plain) continue;
    w->follow(link.windowClass);
    QWidget* other = findWindow(link.windowClass);
    ASSERT_NE(other, nullptr) << link.windowClass.toStdString();
    ExpectDrawnWhole(other, nullptr, link.windowClass);
    other->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST(ContractLayout, TheMainWindowIsDrawnWhole) {
  test::Sandbox box;
  ShowMainWindow();
  QWidget* main = findWindow(QStringLiteral("form1"));
  ASSERT_NE(main, nullptr);
  ExpectDrawnWhole(main, nullptr, QStringLiteral("form1"));
  test::CloseAllWindows();
}

std::string RowName(const ::testing::TestParamInfo<Row>& info) {
  std::string name = info.param.windowClass + std::string("_") +
                     (EditsNoFile(info.param) ? "no_file" : info.param.fileName);
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, Contract, ::testing::ValuesIn(Rows()), RowName);

}  // namespace
}  // namespace sx
