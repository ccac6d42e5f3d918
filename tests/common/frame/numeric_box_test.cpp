#include "common/frame/numeric_box.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>

namespace sx {
namespace {

struct Box {
  bool limit = true;
  NumericBox box{QStringLiteral("Text1"), 999, [this] { return limit; }};
};

TEST(NumericBox, LimitHoldsTypedDigitsToTheMaximum) {
  Box b;
  std::vector<QString> shown;
  QObject::connect(&b.box, &QLineEdit::textChanged, [&] { shown.push_back(b.box.text()); });
  QTest::keyClicks(&b.box, QStringLiteral("1000"));
  EXPECT_EQ(b.box.text(), QStringLiteral("999"));
  ASSERT_GE(shown.size(), 4u);
  EXPECT_EQ(shown[0], QStringLiteral("1"));
  EXPECT_EQ(shown[1], QStringLiteral("10"));
  EXPECT_EQ(shown[2], QStringLiteral("100"));
}

TEST(NumericBox, LeadingZerosGoAndTheCaretEndsAtTheEnd) {
  Box b;
  QTest::keyClicks(&b.box, QStringLiteral("0"));
  EXPECT_EQ(b.box.text(), QStringLiteral("0"));
  QTest::keyClicks(&b.box, QStringLiteral("7"));
  EXPECT_EQ(b.box.text(), QStringLiteral("7"));
  b.box.setText(QStringLiteral("12"));
  b.box.setCursorPosition(1);
  QTest::keyClicks(&b.box, QStringLiteral("5"));  // 152
  EXPECT_EQ(b.box.text(), QStringLiteral("152"));
  EXPECT_EQ(b.box.cursorPosition(), 3);
}

TEST(NumericBox, EmptyStaysEmpty) {
  Box b;
  b.box.setText(QStringLiteral("5"));
  QTest::keyClick(&b.box, Qt::Key_Backspace);
  EXPECT_EQ(b.box.text(), QString());
}

TEST(NumericBox, LimitOffLeavesTheTextUntilItsNextChange) {
  Box b;
  b.limit = false;
  QTest::keyClicks(&b.box, QStringLiteral("1500"));
  EXPECT_EQ(b.box.text(), QStringLiteral("1500"));
  b.limit = true;
  EXPECT_EQ(b.box.text(), QStringLiteral("1500"));
  QTest::keyClick(&b.box, Qt::Key_Backspace);  // 150
  EXPECT_EQ(b.box.text(), QStringLiteral("150"));
  QTest::keyClicks(&b.box, QStringLiteral("0"));
  EXPECT_EQ(b.box.text(), QStringLiteral("999"));
}

TEST(NumericBox, LoadFillIsClampedToo) {
  Box b;
  b.box.setText(QStringLiteral("65535"));
  EXPECT_EQ(b.box.text(), QStringLiteral("999"));
}

TEST(NumericBox, KeyFilter) {
  Box b;
  b.limit = false;
  QTest::keyClicks(&b.box, QStringLiteral("1a-.2 3"));
  EXPECT_EQ(b.box.text(), QStringLiteral("123"));
  QTest::keyClick(&b.box, Qt::Key_Return);
  QTest::keyClick(&b.box, Qt::Key_Enter);
  EXPECT_EQ(b.box.text(), QStringLiteral("123"));
  // Keys that type no character keep working.
  QTest::keyClick(&b.box, Qt::Key_Home);
  EXPECT_EQ(b.box.cursorPosition(), 0);
  QTest::keyClick(&b.box, Qt::Key_Delete);
  EXPECT_EQ(b.box.text(), QStringLiteral("23"));
  QTest::keyClick(&b.box, Qt::Key_End);
  QTest::keyClick(&b.box, Qt::Key_Left);
  EXPECT_EQ(b.box.cursorPosition(), 1);
}

TEST(NumericBox, CopyCutAndPasteShortcutsAreSwallowed) {
  Box b;
  b.limit = false;
  QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
  b.box.setText(QStringLiteral("42"));
  b.box.selectAll();
  QTest::keyClick(&b.box, Qt::Key_X, Qt::ControlModifier);
  QTest::keyClick(&b.box, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(b.box.text(), QStringLiteral("42"));
}

TEST(NumericBox, PastedTextThatIsNoNumberIsLeftAsItIs) {
  Box b;
  b.box.setText(QStringLiteral("12x"));  // as the context menu's paste would put it
  EXPECT_EQ(b.box.text(), QStringLiteral("12x"));
  b.box.setText(QStringLiteral("123456789012345678901234567890"));
  EXPECT_EQ(b.box.text(), QStringLiteral("999"));
}

TEST(NumericBox, UnderRoundHalfEvenADecimalIsClampedAsTheSaveReadsIt) {
  Box b;
  b.box.setText(QStringLiteral("2.5"));
  EXPECT_EQ(b.box.text(), QStringLiteral("2.5"));  // whole reading: left for the save to refuse
  b.box.setReading(NumberReading::RoundHalfEven);
  const std::pair<const char*, const char*> cases[] = {
      {"1500.4", "999"}, {"998.5", "998"}, {"2.5", "2"}, {"3.5", "4"},
      {"12x", "12x"},    {"-3.5", "-4"},   {".", "."},
  };
  for (const auto& [pasted, shown] : cases) {
    b.box.setText(QString::fromUtf8(pasted));
    EXPECT_EQ(b.box.text(), QString::fromUtf8(shown)) << pasted;
  }
  b.limit = false;
  b.box.setText(QStringLiteral("1500.5"));
  EXPECT_EQ(b.box.text(), QStringLiteral("1500.5"));
}

TEST(NumericBox, NoMaximumNoClamp) {
  NumericBox box(QStringLiteral("Text4"), std::nullopt, [] { return true; });
  box.setText(QStringLiteral("007"));
  EXPECT_EQ(box.text(), QStringLiteral("007"));
}

}  // namespace
}  // namespace sx
