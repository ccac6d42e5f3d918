// The text box of the editor windows: the digit key filter, the clamp to the field's maximum
// and the typing limit, as the field's input rules say.
#pragma once

#include <QLineEdit>
#include <functional>
#include <optional>

#include "common/core/fields.h"

namespace sx {

class NumericBox : public QLineEdit {
  Q_OBJECT
 public:
  // `limitOn` is asked at every change of the text (a secondary window asks its editor window).
  NumericBox(const QString& objectName, std::optional<qint64> maximum,
             std::function<bool()> limitOn, QWidget* parent = nullptr);

  std::optional<qint64> maximum() const { return maximum_; }
  void setMaximum(std::optional<qint64> maximum) { maximum_ = maximum; }
  void setInput(const Input& input) { input_ = input; }
  const Input& input() const { return input_; }
  // Whether typed keys go through the digit filter (on by default).
  void setFilterKeys(bool on) { input_.digitsOnly = on; }
  // How the clamp reads the text: under RoundHalfEven a decimal text ("150.4") is read as the
  // save would read it, and rewritten as that number capped at the maximum. Whole (the default)
  // leaves such a text for the save to refuse.
  void setReading(NumberReading reading) { reading_ = reading; }
  // The longest text the box must show whole: in a layout the box is exactly as wide as that
  // needs, in its font; placed at a size of its own, it is never narrower.
  void setWidest(const QString& widest);
  // Shows a text that already is what the box showed of it before (a page built late shows
  // what its fields were given): the clamp does not look at it again.
  void setTextAsShown(const QString& text);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void onTextChanged();
  void fitWidest();

  std::optional<qint64> maximum_;
  std::function<bool()> limitOn_;
  Input input_;
  NumberReading reading_ = NumberReading::Whole;
  bool clamping_ = false;
  QString widest_;
  int widestWidth_ = 0;
};

// What the clamp makes of a box's text now, as its field's input rules, its maximum and (for a
// clamp while Limit is checked) `limitOn` say; nothing when the text stays as it is.
std::optional<std::string> ClampedNow(const std::string& text, const Input& input,
                                      std::optional<qint64> maximum,
                                      const std::function<bool()>& limitOn, NumberReading reading);

// The width a text box needs to show `text` whole in its font.
int WidthFor(const QLineEdit* box, const QString& text);
// Makes a text box exactly that wide.
void FitText(QLineEdit* box, const QString& text);

// True when the digit filter lets the key event into a numeric box.
bool DigitFilterPasses(const QKeyEvent* event);

}  // namespace sx
