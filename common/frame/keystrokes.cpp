#include "common/frame/keystrokes.h"

#include <QCoreApplication>
#include <QTime>

#include "common/frame/dialogs.h"

namespace sx {

// The windowing system's back end (X11), or nullptr where this build has none.
KeyBackend* SystemKeyBackend();

namespace {

KeyBackend*& Installed() {
  static KeyBackend* backend = nullptr;
  return backend;
}

// Where the program cannot reach other programs' windows, every activation fails.
class NoBackend : public KeyBackend {
 public:
  bool activate(const std::string&) override { return false; }
  bool type(const std::string&, const std::vector<KeyStroke>&) override { return false; }
};

double SecondsSinceMidnight() {
  return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

}  // namespace

void KeyBackend::pause(double seconds) {
  Pause(seconds);
}

KeyBackend& Keys() {
  if (Installed()) return *Installed();
  if (KeyBackend* system = SystemKeyBackend()) return *system;
  static NoBackend none;
  return none;
}

void setKeyBackend(KeyBackend* backend) {
  Installed() = backend;
}

void Pause(double seconds) {
  PauseFor(seconds, SecondsSinceMidnight,
           [] { QCoreApplication::processEvents(QEventLoop::AllEvents, 10); });
}

bool SendKeySequence(QWidget* window, const KeySequence& sequence) {
  std::vector<std::vector<KeyStroke>> parsed;
  for (const KeyStep& step : sequence.steps) {
    if (step.pause > 0) {
      parsed.emplace_back();
      continue;
    }
    std::optional<std::vector<KeyStroke>> presses = ParseKeys(step.keys);
    if (!presses) {
      dialogs::showMessage(window, dialogs::kProgramTitle,
                           QStringLiteral("\"%1\" cannot be typed, so nothing was sent.")
                               .arg(QString::fromStdString(step.keys)));
      return false;
    }
    parsed.push_back(std::move(*presses));
  }
  KeyBackend& keys = Keys();
  if (!keys.activate(sequence.title)) {
    dialogs::showMessage(window, dialogs::kProgramTitle,
                         QStringLiteral("No window titled \"%1\" is open, so nothing was sent.")
                             .arg(QString::fromStdString(sequence.title)));
    return false;
  }
  for (size_t i = 0; i < sequence.steps.size(); ++i) {
    const KeyStep& step = sequence.steps[i];
    if (step.pause > 0) {
      keys.pause(step.pause);
    } else if (!keys.type(step.keys, parsed[i])) {
      dialogs::showMessage(window, dialogs::kProgramTitle,
                           QStringLiteral("The keys \"%1\" could not be typed; the rest of them "
                                          "were not sent.")
                               .arg(QString::fromStdString(step.keys)));
      return false;
    }
  }
  return true;
}

}  // namespace sx
