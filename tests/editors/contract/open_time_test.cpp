// How long windows take from being asked for to their first paint, by hand (the cases are
// disabled; run with --gtest_also_run_disabled_tests under QT_QPA_PLATFORM=offscreen): the main
// window's start-up, and editor windows opened from its Editors menu. Prints medians.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "common/frame/editor_window.h"
#include "common/frame/windows.h"
#include "editors/snes_single/ogre_battle/ogre_battle_window.h"
#include "shell/editor_list.h"
#include "shell/main_window.h"
#include "tests/support/layout_check.h"
#include "tests/support/test_support.h"

namespace sx {
namespace {

// Notes the first paint of any widget of the window named `windowClass`.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QString windowClass) : windowClass_(std::move(windowClass)) {
    qApp->installEventFilter(this);
  }
  ~PaintWatch() override { qApp->removeEventFilter(this); }
  bool painted = false;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      if (auto* w = qobject_cast<QWidget*>(o); w && w->window()->objectName() == windowClass_) {
        painted = true;
      }
    }
    return false;
  }

 private:
  QString windowClass_;
};

// Milliseconds from `open` to the end of the window's first paint.
double TimeToPaint(const QString& windowClass, const std::function<void()>& open) {
  PaintWatch watch(windowClass);
  QElapsedTimer timer;
  timer.start();
  open();
  while (!watch.painted) QApplication::processEvents();
  return double(timer.nsecsElapsed()) / 1e6;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

const int kRuns = 9;

TEST(OpenTime, DISABLED_MainWindowAndEditors) {
  test::Sandbox box;
  std::vector<double> startUp;
  double cold = 0;
  for (int i = 0; i <= kRuns; ++i) {
    const double ms = TimeToPaint(QStringLiteral("form1"), [] { ShowMainWindow(); });
    if (i > 0) startUp.push_back(ms);  // the first run also loads fonts and styles
    if (i == 0) cold = ms;
    test::CloseAllWindows();
  }
  const double base = Median(startUp);
  std::printf("start-up (form1): %.1f ms again, %.1f ms the first time\n", base, cold);
  struct Case {
    const char* windowClass;
    const char* menuItem;  // nullptr: made directly
  };
  const Case cases[] = {
      {"FF3", "MenuEditorsSuperNintendoFinalFantasy3"},
      {"OgreBattle", "MenuEditorsSuperNintendoOgreBattle"},
      {"OgreBattle2", nullptr},
      {"Zelda3", "MenuEditorsSuperNintendoZelda3"},
  };
  // With SAVANTIX_OPEN_FILES set, each window opens on a remembered savestate it loads.
  const bool withFiles = qEnvironmentVariableIsSet("SAVANTIX_OPEN_FILES");
  for (const Case& c : cases) {
    std::vector<double> times;
    std::vector<double> rest;
    if (withFiles) {
      const bool zelda = std::string(c.windowClass) == "Zelda3";
      const std::string file = box.makeFile("state.zst", zelda ? 0xFF8F : 0x20C13);
      for (const char* config :
           {"FinalFantasyIIISaveGameEditor", "OgreBattleSaveGameEditor", "Zelda3"}) {
        box.writeConfig(config, file + "\r\n");
      }
    }
    for (int i = 0; i <= kRuns; ++i) {
      std::function<void()> open;
      if (c.menuItem) {
        ShowMainWindow();
        QApplication::processEvents();
        QAction* item = findWindow(QStringLiteral("form1"))->findChild<QAction*>(c.menuItem);
        ASSERT_NE(item, nullptr);
        open = [item] { item->trigger(); };
      } else {
        open = [] {
          showWindow(QStringLiteral("OgreBattle2"),
                     [] { return new ogre_battle::OgreBattle(ogre_battle::kSecondHalf); });
        };
      }
      const double ms = TimeToPaint(QString::fromUtf8(c.windowClass), open);
      if (i > 0) times.push_back(ms);
      // Then what building every page left would take.
      QElapsedTimer timer;
      timer.start();
      auto* w = qobject_cast<EditorWindow*>(findWindow(QString::fromUtf8(c.windowClass)));
      EXPECT_EQ(w->loaded(), withFiles) << c.windowClass;
      w->buildEveryPage();
      if (i > 0) rest.push_back(double(timer.nsecsElapsed()) / 1e6);
      test::CloseAllWindows();
    }
    const double m = Median(times);
    std::printf("%s: %.1f ms, %.2f x first start-up; every page left: %.1f ms\n", c.windowClass, m,
                m / cold, Median(rest));
  }
}

// Writes what a person sees of FF3 and both Ogre Battle windows, every page turned to, into
// the file named by OPEN_TIME_DUMP: each widget's name, kind, place, state and text, and the tab
// stops in order.
TEST(OpenTime, DISABLED_Dump) {
  test::Sandbox box;
  QFile out(qEnvironmentVariable("OPEN_TIME_DUMP"));
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  QTextStream s(&out);
  struct Case {
    const char* windowClass;
    std::function<QWidget*()> make;
    const char* file;
    size_t size;
  };
  const Case cases[] = {
      {"FF3", [] { return FindEditor("MenuEditorsSuperNintendoFinalFantasy3")->make(); }, "ff3.zst",
       0x20C13},
      {"OgreBattle", [] { return new ogre_battle::OgreBattle(ogre_battle::kFirstHalf); },
       "ogre.zst", 0x100D4},
      {"OgreBattle2", [] { return new ogre_battle::OgreBattle(ogre_battle::kSecondHalf); },
       "ogre.zst", 0x10105},
  };
  for (const Case& c : cases) {
    const std::string file = box.makeFile(c.file, c.size);
    auto* w = qobject_cast<EditorWindow*>(showWindow(QString::fromUtf8(c.windowClass), c.make));
    box.dialogs.openAnswers.push_back(QString::fromStdString(file));
    w->chooseFile();
    test::ForEachPage(w, [](const QString&) {});
    s << "== " << c.windowClass << "\n";
    for (QWidget* x : w->findChildren<QWidget*>()) {
      const QRect g(x->mapTo(w, QPoint(0, 0)), x->size());
      s << x->objectName() << " " << x->metaObject()->className() << " " << g.x() << "," << g.y()
        << " " << g.width() << "x" << g.height() << " vis=" << x->isVisibleTo(w)
        << " en=" << x->isEnabled() << " text=" << ControlText(x) << "\n";
      if (auto* combo = qobject_cast<QComboBox*>(x)) {
        s << "  items=" << combo->count() << " cur=" << combo->currentIndex();
        for (int i = 0; i < combo->count(); ++i) s << "|" << combo->itemText(i);
        s << "\n";
      }
    }
    s << "tab:";
    for (QWidget* x = w->nextInFocusChain(); x != w; x = x->nextInFocusChain()) {
      if ((x->focusPolicy() & Qt::TabFocus) && !x->focusProxy()) s << " " << x->objectName();
    }
    s << "\n";
    test::CloseAllWindows();
  }
}

}  // namespace
}  // namespace sx
