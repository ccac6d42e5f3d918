#include "tests/support/test_support.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <sstream>

#include "common/frame/editor_window.h"
#include "common/frame/numeric_box.h"
#include "common/frame/windows.h"

namespace sx::test {

ScriptedDialogs::ScriptedDialogs() {
  dialogs::setBackend(this);
}
ScriptedDialogs::~ScriptedDialogs() {
  dialogs::setBackend(nullptr);
}

void ScriptedDialogs::message(QWidget*, const QString& title, const QString& text,
                              dialogs::Icon icon) {
  messages.push_back({title, text, icon});
}

bool ScriptedDialogs::question(QWidget*, const QString&, const QString& text) {
  questionsAsked.push_back(text);
  if (questionAnswers.empty()) return false;
  bool answer = questionAnswers.front();
  questionAnswers.pop_front();
  return answer;
}

std::optional<QString> ScriptedDialogs::input(QWidget*, const QString& title, const QString& prompt,
                                              const QString&) {
  inputsAsked.emplace_back(title, prompt);
  if (inputAnswers.empty()) return std::nullopt;
  auto answer = inputAnswers.front();
  inputAnswers.pop_front();
  return answer;
}

std::optional<QString> ScriptedDialogs::openFile(QWidget*, const QString&, const QString& filter) {
  openFilters.push_back(filter);
  if (openAnswers.empty()) return std::nullopt;
  auto answer = openAnswers.front();
  openAnswers.pop_front();
  return answer;
}

RecordedKeys::RecordedKeys() {
  setKeyBackend(this);
}

RecordedKeys::~RecordedKeys() {
  setKeyBackend(nullptr);
}

bool RecordedKeys::activate(const std::string& title) {
  activated.push_back(title);
  for (bool exact : {true, false}) {
    for (const std::string& w : windows) {
      if (exact ? w == title : w.rfind(title, 0) == 0) return true;
    }
  }
  return false;
}

bool RecordedKeys::type(const std::string& keys, const std::vector<KeyStroke>&) {
  typed.push_back(keys);
  return true;
}

void RecordedKeys::pause(double seconds) {
  std::ostringstream text;
  text << "<pause " << seconds << ">";
  typed.push_back(text.str());
}

Sandbox::Sandbox() {
  setAppFolder(QString::fromStdString(folder()));
  setHomeFolder(QString::fromStdString(folder()));
  setMainWindowShow([this] { ++mainWindowShown; });
  setProgramExit([this] { ++exitCalls; });
  resetExitingForTests();
}

Sandbox::~Sandbox() {
  CloseAllWindows();
  setMainWindowShow({});
  setProgramExit({});
  resetExitingForTests();
  setAppFolder({});
  setHomeFolder({});
}

QString Sandbox::path(const QString& name) const {
  return QString::fromStdString(file(name.toStdString()));
}

QWidget* PickEditorsItem(const std::function<void()>& showMain, const char* menuItem,
                         const char* windowClass) {
  setMainWindowShow(showMain);
  showMain();
  QWidget* main = findWindow(QStringLiteral("form1"));
  EXPECT_NE(main, nullptr);
  if (!main) return nullptr;
  QAction* item = main->findChild<QAction*>(menuItem);
  EXPECT_NE(item, nullptr) << menuItem;
  if (!item) return nullptr;
  EXPECT_TRUE(item->isEnabled()) << menuItem;
  if (!item->isEnabled()) return nullptr;
  item->trigger();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(findWindow(QStringLiteral("form1")), nullptr);
  QWidget* w = findWindow(QString::fromUtf8(windowClass));
  EXPECT_NE(w, nullptr) << windowClass;
  if (w) {
    EXPECT_TRUE(w->isVisible());
  }
  return w;
}

QWidget* OpenFromMenu(Sandbox& box, const std::function<void()>& showMain, const char* menuItem,
                      const char* windowClass) {
  QWidget* w = PickEditorsItem(showMain, menuItem, windowClass);
  setMainWindowShow([&box] { ++box.mainWindowShown; });
  return w;
}

NumericBox* BoxOf(QWidget* window, int n) {
  return window->findChild<NumericBox*>(QStringLiteral("Text%1").arg(n));
}

QString BoxText(QWidget* window, int n) {
  return BoxOf(window, n)->text();
}

void TypeInto(QWidget* window, int n, const QString& text) {
  TypeInto(window, QStringLiteral("Text%1").arg(n), text);
}

void TypeInto(QWidget* window, const QString& control, const QString& text) {
  QWidget* found = window->findChild<QWidget*>(control);
  ASSERT_NE(found, nullptr) << control.toStdString();
  // An editable list box is typed into through its own text box.
  auto* combo = qobject_cast<QComboBox*>(found);
  QLineEdit* b = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(found);
  ASSERT_NE(b, nullptr) << control.toStdString();
  b->selectAll();
  QTest::keyClick(b, Qt::Key_Backspace);
  QTest::keyClicks(b, text);
}

void Click(QWidget* window, const char* button) {
  QTest::mouseClick(window->findChild<QPushButton*>(button), Qt::LeftButton);
}

QAction* Item(QWidget* window, const char* action) {
  return window->findChild<QAction*>(action);
}

QStringList ItemCaptions(const QWidget* menu) {
  QStringList out;
  for (QAction* a : menu->actions()) out << a->text();
  return out;
}

QStringList ItemNames(const QWidget* menu) {
  QStringList out;
  for (QAction* a : menu->actions()) out << a->objectName();
  return out;
}

QStringList MenuItems(QWidget* window, const char* menu) {
  QStringList names;
  if (auto* m = window->findChild<QMenu*>(menu)) {
    for (QAction* a : m->actions()) names << a->objectName();
  }
  return names;
}

QStringList TabStops(QWidget* window) {
  QStringList names;
  for (QWidget* at = window->nextInFocusChain(); at && at != window; at = at->nextInFocusChain()) {
    if (at->isVisible() && at->isEnabled() && (at->focusPolicy() & Qt::TabFocus) &&
        !at->focusProxy() && !at->objectName().isEmpty() && !at->objectName().startsWith("qt_")) {
      names << at->objectName();
    }
  }
  return names;
}

QStringList AboutLines(Sandbox& box, QWidget* window, const QString& title) {
  box.dialogs.messages.clear();
  Item(window, "MenuHelpAbout")->trigger();
  if (box.dialogs.messages.size() != 1u) {
    ADD_FAILURE() << box.dialogs.messages.size() << " boxes shown";
    return {};
  }
  const ShownMessage& m = box.dialogs.messages[0];
  EXPECT_EQ(m.title, title);
  EXPECT_EQ(m.icon, dialogs::Icon::Information);
  return m.text.split(QStringLiteral("\r\n"));
}

void ExpectMessage(Sandbox& box, const QString& title, const QString& text, dialogs::Icon icon) {
  ASSERT_EQ(box.dialogs.messages.size(), 1u) << text.toStdString();
  EXPECT_EQ(box.dialogs.messages[0].title, title);
  EXPECT_EQ(box.dialogs.messages[0].text, text);
  EXPECT_EQ(box.dialogs.messages[0].icon, icon);
  box.dialogs.messages.clear();
}

void ExpectLoadAFileFirst(Sandbox& box) {
  ExpectMessage(box, dialogs::kProgramTitle, QStringLiteral("Load a file first!"),
                dialogs::Icon::None);
}

void ExpectTooShort(Sandbox& box, const std::string& file, uint64_t needed) {
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  const QString text = box.dialogs.messages[0].text;
  EXPECT_TRUE(text.contains(QString::fromStdString(file))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("needs at least %1 bytes").arg(needed)))
      << text.toStdString();
  box.dialogs.messages.clear();
}

void ExpectRefusals(Sandbox& box, QWidget* window, const char* save, const char* cancel,
                    const std::string& file, const QString& title,
                    std::initializer_list<Refusal> cases) {
  std::vector<NamedRefusal> named;
  for (const Refusal& c : cases)
    named.push_back({QStringLiteral("Text%1").arg(c.box), c.text, c.message});
  ExpectRefusals(box, window, save, cancel, file, title, named);
}

void ExpectRefusals(Sandbox& box, QWidget* window, const char* save, const char* cancel,
                    const std::string& file, const QString& title,
                    const std::vector<NamedRefusal>& cases) {
  const Bytes before = box.readFile(file);
  for (const NamedRefusal& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 \"%2\"").arg(c.control, c.text).toStdString());
    if (cancel) Click(window, cancel);
    box.dialogs.messages.clear();
    QWidget* control = window->findChild<QWidget*>(c.control);
    ASSERT_NE(control, nullptr);
    const QString own = ControlText(control);
    SetControlText(control, c.text);
    Click(window, save);
    if (!cancel) SetControlText(control, own);
    ASSERT_EQ(box.dialogs.messages.size(), 1u);
    EXPECT_EQ(box.dialogs.messages[0].title, title);
    EXPECT_EQ(box.dialogs.messages[0].text, c.message);
    EXPECT_EQ(box.readFile(file), before);
  }
}

void CloseAllWindows() {
  // Ending the test like File > Exit: no window's closing steps run.
  setProgramExit({});
  exitProgram();
  QList<QPointer<QWidget>> windows;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->parentWidget()) windows.append(w);
  }
  for (const QPointer<QWidget>& w : windows) {
    if (w) w->close();
  }
  for (const QPointer<QWidget>& w : windows) delete w.data();
  resetExitingForTests();
}

}  // namespace sx::test
