// The keystroke layer end to end on a real X display (run under Xvfb): a window of another
// process, titled like the hex editor, receives the keys of an army edit, and logs each one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QKeySequence>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include "common/frame/keystrokes.h"
#include "editors/computer/heroes_2/heroes_2_access.h"
#include "tests/support/test_support.h"

namespace sx {

KeyBackend* SystemKeyBackend();

namespace {

const char kTitle[] = "Hex Workshop - e2e.gm1";

// The other program: logs every key it receives, one line each, and ends on F12.
class Receiver : public QWidget {
 public:
  explicit Receiver(const QString& log) : file_(log) {
    file_.open(QIODevice::WriteOnly | QIODevice::Text);
    setWindowTitle(QString::fromUtf8(kTitle));
    resize(320, 120);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const Qt::KeyboardModifiers held = event->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
    QString line;
    if (held == Qt::NoModifier && !event->text().isEmpty() && event->text().at(0).isPrint()) {
      line = event->text();
    } else {
      line = QKeySequence(event->keyCombination()).toString();
    }
    if (event->key() == Qt::Key_F12) {
      file_.close();
      QApplication::quit();
      return;
    }
    if (event->key() == Qt::Key_Shift || event->key() == Qt::Key_Alt) return;
    QTextStream(&file_) << line << "\n";
    file_.flush();
  }

 private:
  QFile file_;
};

TEST(KeystrokesOnX11, AnArmyEditArrivesInTheOtherProgramsWindow) {
  if (!SystemKeyBackend() || qEnvironmentVariableIsEmpty("DISPLAY")) {
    GTEST_SKIP() << "no X display or no keystroke back end";
  }
  test::Sandbox box;
  QTemporaryDir dir;
  const QString log = dir.filePath("keys.log");
  QProcess other;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "xcb");
  other.setProcessEnvironment(env);
  other.start(QCoreApplication::applicationFilePath(), {"--receiver", log});
  ASSERT_TRUE(other.waitForStarted(10000));
  // Wait for its window.
  QElapsedTimer waited;
  waited.start();
  while (!Keys().activate("Hex Workshop - ") && waited.elapsed() < 15000) QThread::msleep(100);
  ASSERT_LT(waited.elapsed(), 15000) << "the other window never showed";

  // The army window's edit: slot 2 of the hero "Orc (2)" given Orcs, 255 of them.
  KeySequence army = heroes_2::ArmyEdit("Orc (2)", 2, "Orc", true);
  army.keys("{f12}");  // the other program ends
  ASSERT_TRUE(SendKeySequence(nullptr, army));
  ASSERT_TRUE(other.waitForFinished(20000));

  QFile file(log);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  const QStringList arrived = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
  QStringList expected = {"Alt+F5", "Tab", "Tab", "Tab", "0", "Tab", "Tab", "Return", "Alt+F3",
                          "O",      "r",   "c",   " ",   "(", "2",   ")",   "Return"};
  for (int i = 0; i < 5; ++i) expected << "Down";
  for (int i = 0; i < 12; ++i) expected << "Right";
  expected += QStringList{"0", "c"};
  for (int i = 0; i < 5; ++i) expected << "Right";
  expected += QStringList{"f", "f", "0", "0"};
  EXPECT_EQ(arrived, expected);
}

}  // namespace
}  // namespace sx

int main(int argc, char** argv) {
  if (argc == 3 && QString::fromUtf8(argv[1]) == "--receiver") {
    QApplication app(argc, argv);
    sx::Receiver receiver(QString::fromUtf8(argv[2]));
    receiver.show();
    QTimer::singleShot(30000, &app, &QApplication::quit);  // never stays behind
    return app.exec();
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
