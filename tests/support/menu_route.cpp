#include "tests/support/menu_route.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

#include "common/frame/windows.h"
#include "shell/main_window.h"

namespace sx::test {

QWidget* OpenFromEditorsMenu(const char* menuItem, const char* windowClass) {
  setMainWindowShow([] { ShowMainWindow(); });
  ShowMainWindow();
  QWidget* main = findWindow(QStringLiteral("form1"));
  auto* item = main ? main->findChild<QAction*>(menuItem) : nullptr;
  if (!item || !item->isEnabled()) {
    ADD_FAILURE() << menuItem << " is missing or disabled";
    return nullptr;
  }
  item->trigger();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(findWindow(QStringLiteral("form1")), nullptr);
  return findWindow(QString::fromUtf8(windowClass));
}

QWidget* CloseToMainWindow(QWidget* window) {
  window->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QWidget* main = findWindow(QStringLiteral("form1"));
  return main && main->isVisible() ? main : nullptr;
}

}  // namespace sx::test
