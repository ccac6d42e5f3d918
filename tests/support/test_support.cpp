#include "tests/support/test_support.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWidget>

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

std::optional<QString> ScriptedDialogs::input(QWidget*, const QString&, const QString&,
                                              const QString&) {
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

Sandbox::Sandbox() {
  setAppFolder(QString::fromStdString(folder()));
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
}

QString Sandbox::path(const QString& name) const {
  return QString::fromStdString(file(name.toStdString()));
}

NumericBox* BoxOf(QWidget* window, int n) {
  return window->findChild<NumericBox*>(QStringLiteral("Text%1").arg(n));
}

QString BoxText(QWidget* window, int n) {
  return BoxOf(window, n)->text();
}

void TypeInto(QWidget* window, int n, const QString& text) {
  NumericBox* b = BoxOf(window, n);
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

QStringList MenuItems(QWidget* window, const char* menu) {
  QStringList names;
  if (auto* m = window->findChild<QMenu*>(menu)) {
    for (QAction* a : m->actions()) names << a->objectName();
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

void ExpectRefusals(Sandbox& box, QWidget* window, const char* save, const char* cancel,
                    const std::string& file, const QString& title,
                    std::initializer_list<Refusal> cases) {
  const Bytes before = box.readFile(file);
  for (const Refusal& c : cases) {
    SCOPED_TRACE(QStringLiteral("Text%1 \"%2\"").arg(c.box).arg(c.text).toStdString());
    Click(window, cancel);
    box.dialogs.messages.clear();
    BoxOf(window, c.box)->setText(c.text);
    Click(window, save);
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
