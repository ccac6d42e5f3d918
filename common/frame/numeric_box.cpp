#include "common/frame/numeric_box.h"

#include <QKeyEvent>

#include "common/core/alldec.h"

namespace sx {

NumericBox::NumericBox(const QString& objectName, std::optional<qint64> maximum,
                       std::function<bool()> limitOn, QWidget* parent)
    : QLineEdit(parent), maximum_(maximum), limitOn_(std::move(limitOn)) {
  setObjectName(objectName);
  connect(this, &QLineEdit::textChanged, this, &NumericBox::onTextChanged);
}

bool DigitFilterPasses(const QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut) ||
      event->matches(QKeySequence::Paste)) {
    return false;
  }
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return false;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return true;
    case Qt::Key_Backspace: return true;
    default: break;
  }
  const QString text = event->text();
  if (text.isEmpty()) return true;  // types no character (Shift, F-keys, ...)
  return DigitsOnly(text.at(0).unicode()) != 0;
}

void NumericBox::keyPressEvent(QKeyEvent* event) {
  if (filterKeys_ && !DigitFilterPasses(event)) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void NumericBox::onTextChanged() {
  if (clamping_ || !maximum_ || !limitOn_ || !limitOn_()) return;
  const std::string current = text().toStdString();
  std::optional<std::string> limited = LimitText(current, *maximum_);
  if (!limited && reading_ == NumberReading::RoundHalfEven) {
    if (std::optional<int64_t> rounded = RoundHalfEvenNumber(current)) {
      limited = CapValue(*rounded, *maximum_);
    }
  }
  if (!limited) return;
  clamping_ = true;
  setText(QString::fromStdString(*limited));
  setCursorPosition(static_cast<int>(text().size()));
  clamping_ = false;
}

}  // namespace sx
