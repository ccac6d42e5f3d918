#include "common/frame/background.h"

#include <QMainWindow>
#include <QPainter>

namespace sx {

Background::Background(QWidget* parent) : QWidget(parent) {}

void Background::setBands(const Bands& bands) {
  bands_ = bands;
  update();
}

void Background::setPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

Background* SetBackground(QMainWindow* window, const std::optional<Bands>& bands) {
  auto* background = new Background;
  background->setObjectName(QStringLiteral("Background"));
  if (bands) background->setBands(*bands);
  window->setCentralWidget(background);
  return background;
}

void MakeLabelsReadable(QWidget* window) {
  window->setStyleSheet(
      QStringLiteral("QLabel { background-color: rgba(255, 255, 255, 170); "
                     "border-radius: 3px; padding: 1px 3px; }"));
}

void PaintBands(QPainter* painter, const Bands& bands, int width, int height) {
  if (bands.scaleHeight <= 0) return;
  for (int i = 0; i < 256; ++i) {
    if (!bands.colors[i]) continue;
    const Rgb& c = *bands.colors[i];
    const int top = static_cast<int>(static_cast<long long>(2 * i) * height / bands.scaleHeight);
    const int bottom =
        static_cast<int>(static_cast<long long>(2 * i + 2) * height / bands.scaleHeight);
    if (top >= height) break;
    painter->fillRect(0, top, width, std::max(1, bottom - top), QColor(c.red, c.green, c.blue));
  }
}

void Background::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (bands_) PaintBands(&painter, *bands_, width(), height());
  if (!picture_.isNull()) painter.drawPixmap(0, 0, picture_);
}

}  // namespace sx
