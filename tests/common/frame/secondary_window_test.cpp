// A window without fields opened from an editor window returns to it when closed; the older
// editors' note window.
#include "common/frame/secondary_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QVBoxLayout>

#include "common/frame/background.h"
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

TEST(NoteWindow, SixLabelsTopToBottom) {
  test::Sandbox box;
  QWidget* owner = showWindow("Owner", [] { return new QWidget; });
  auto* note = static_cast<NoteWindow*>(showWindow("OwnerNote", [owner] {
    return new NoteWindow(owner, "OwnerNote", "A note.", QSize(300, 150));
  }));
  EXPECT_EQ(note->objectName(), "OwnerNote");
  EXPECT_EQ(note->windowTitle(), "Note/About");
  EXPECT_EQ(note->findChildren<QWidget*>().size(), 6);  // six labels and nothing else
  auto* layout = qobject_cast<QVBoxLayout*>(note->layout());
  ASSERT_NE(layout, nullptr);
  QStringList order;
  for (int i = 0; i < layout->count(); ++i) order << layout->itemAt(i)->widget()->objectName();
  EXPECT_EQ(order, (QStringList{"Label1", "Label2", "Label5", "Label3", "Label4", "Label6"}));
  EXPECT_EQ(note->findChild<QLabel*>("Label1")->text(), QString(43, ' ') + "*Note*");
  EXPECT_EQ(note->findChild<QLabel*>("Label2")->text(), "A note.");
  EXPECT_TRUE(note->findChild<QLabel*>("Label2")->wordWrap());
  EXPECT_EQ(note->findChild<QLabel*>("Label3")->text(), "Made by:");
  note->close();
  EXPECT_TRUE(owner->isVisible());
}

TEST(NoteWindow, OverAShadeInWhite) {
  test::Sandbox box;
  QWidget* owner = showWindow("Owner", [] { return new QWidget; });
  auto* note = static_cast<NoteWindow*>(showWindow("OwnerNote", [owner] {
    return new NoteWindow(owner, "OwnerNote", "A note.", QSize(300, 150), ShadeForm(4));
  }));
  auto* background = note->findChild<Background*>();
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->bands()->colors, ShadeForm(4).colors);
  EXPECT_EQ(background->geometry(), note->rect());
  const QList<QLabel*> labels = background->findChildren<QLabel*>();
  EXPECT_EQ(labels.size(), 6);
  for (QLabel* label : labels) {
    label->ensurePolished();
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white))
        << label->objectName().toStdString();
  }
}

}  // namespace
}  // namespace sx
