// A window without fields opened from an editor window returns to it when closed.
#include "common/frame/secondary_window.h"

#include <gtest/gtest.h>

#include "common/frame/windows.h"
#include "tests/support/test_support.h"

namespace sx {
namespace {

TEST(SecondaryWindow, ClosingShowsItsOwnerAgain) {
  test::Sandbox box;
  QWidget* owner = showWindow("Owner", [] { return new QWidget; });
  QWidget* note = showWindow("OwnerNote", [owner] { return new SecondaryWindow(owner); });
  owner->hide();
  EXPECT_EQ(static_cast<SecondaryWindow*>(note)->owner(), owner);
  note->close();
  EXPECT_EQ(findWindow("OwnerNote"), nullptr);
  EXPECT_TRUE(owner->isVisible());
  EXPECT_EQ(box.mainWindowShown, 0);
}

TEST(SecondaryWindow, ExitRunsNoClosingSteps) {
  test::Sandbox box;
  QWidget* owner = showWindow("Owner", [] { return new QWidget; });
  QWidget* note = showWindow("OwnerNote", [owner] { return new SecondaryWindow(owner); });
  owner->hide();
  exitProgram();
  note->close();
  EXPECT_FALSE(owner->isVisible());
  EXPECT_EQ(box.exitCalls, 1);
}

}  // namespace
}  // namespace sx
