#include "common/frame/numeric_box.h"

#include <QEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>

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
  if (input_.digitsOnly && !DigitFilterPasses(event)) {
    event->accept();
    return;
  }
  // The typing limit holds back a character typed into a full box; a load shows the whole value.
  const QString typed = event->text();
  if (input_.typingLimit > 0 && !typed.isEmpty() && typed.at(0).isPrint() && !hasSelectedText() &&
      text().size() >= input_.typingLimit) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void NumericBox::setWidest(const QString& widest) {
  widest_ = widest;
  fitWidest();
}

void NumericBox::fitWidest() {
  if (widest_.isEmpty()) return;
  // Laid out, the box takes just this width; placed by hand at a given size, it keeps that size
  // as long as the widest value fits.
  widestWidth_ = WidthFor(this, widest_);
  setMinimumWidth(widestWidth_);
  setSizePolicy(QSizePolicy::Fixed, sizePolicy().verticalPolicy());
  updateGeometry();
}

QSize NumericBox::sizeHint() const {
  QSize size = QLineEdit::sizeHint();
  if (widestWidth_ > 0) size.setWidth(widestWidth_);
  return size;
}

QSize NumericBox::minimumSizeHint() const {
  QSize size = QLineEdit::minimumSizeHint();
  if (widestWidth_ > 0) size.setWidth(widestWidth_);
  return size;
}

int WidthFor(const QLineEdit* box, const QString& text) {
  QStyleOptionFrame option;
  option.initFrom(box);
  option.lineWidth =
      box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
  const QMargins margins = box->textMargins() + box->contentsMargins();
  // The text, the pixel the box keeps free on each side of it, and room for the caret.
  const int width = box->fontMetrics().horizontalAdvance(text + QLatin1Char('0')) + 4 +
                    margins.left() + margins.right();
  return box->style()
      ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, box->fontMetrics().height()),
                         box)
      .width();
}

void FitText(QLineEdit* box, const QString& text) {
  box->setFixedWidth(WidthFor(box, text));
}

void NumericBox::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) fitWidest();
}

std::optional<std::string> ClampedNow(const std::string& text, const Input& input,
                                      std::optional<qint64> maximum,
                                      const std::function<bool()>& limitOn, NumberReading reading) {
  if (!maximum) return std::nullopt;
  switch (input.clamp) {
    case Clamp::Never: return std::nullopt;
    case Clamp::WhileLimit:
      if (!limitOn || !limitOn()) return std::nullopt;
      break;
    case Clamp::Always: break;
  }
  return ClampText(text, *maximum, input.rewrite, reading);
}

void NumericBox::setTextAsShown(const QString& text) {
  clamping_ = true;
  setText(text);
  clamping_ = false;
}

void NumericBox::onTextChanged() {
  if (clamping_) return;
  std::optional<std::string> limited =
      ClampedNow(text().toStdString(), input_, maximum_, limitOn_, reading_);
  if (!limited) return;
  clamping_ = true;
  setText(QString::fromStdString(*limited));
  setCursorPosition(static_cast<int>(text().size()));
  clamping_ = false;
}

}  // namespace sx
