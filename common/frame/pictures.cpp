#include "common/frame/pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace sx {

QPixmap TitlePicture() {
  QPixmap pixmap(312, 277);
  pixmap.fill(Qt::black);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Flame tongues rising behind the lettering.
  for (int i = 0; i < 13; ++i) {
    const double x = 12 + i * 24.0;
    const double h = 70 + ((i * 37) % 5) * 14;
    QPainterPath tongue;
    tongue.moveTo(x - 14, 200);
    tongue.cubicTo(x - 16, 200 - h * 0.5, x + 8, 200 - h * 0.7, x + ((i % 2) ? 6 : -6), 200 - h);
    tongue.cubicTo(x + 12, 200 - h * 0.6, x + 18, 200 - h * 0.3, x + 14, 200);
    tongue.closeSubpath();
    QLinearGradient fire(0, 200 - h, 0, 200);
    fire.setColorAt(0.0, QColor(255, 230, 80, 0));
    fire.setColorAt(0.4, QColor(255, 140, 20, 170));
    fire.setColorAt(1.0, QColor(200, 20, 0, 220));
    p.fillPath(tongue, fire);
  }
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPixelSize(56);
  QPainterPath text;
  text.addText(0, 0, font, QStringLiteral("Savantix"));
  const QRectF bounds = text.boundingRect();
  text.translate((312 - bounds.width()) / 2 - bounds.left(), 165 - bounds.bottom());
  QLinearGradient letters(0, 110, 0, 170);
  letters.setColorAt(0.0, QColor(255, 250, 170));
  letters.setColorAt(0.5, QColor(255, 170, 30));
  letters.setColorAt(1.0, QColor(210, 30, 0));
  p.fillPath(text, letters);
  p.setPen(QPen(QColor(120, 10, 0), 1.5));
  p.drawPath(text);
  QFont small(QStringLiteral("DejaVu Sans"));
  small.setPixelSize(14);
  p.setFont(small);
  p.setPen(QColor(255, 160, 60));
  p.drawText(QRect(0, 215, 312, 24), Qt::AlignCenter, QStringLiteral("save-game editors"));
  return pixmap;
}

QPixmap Emblem(int size, const QColor& color, const QString& letters) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient glow(size * 0.4, size * 0.35, size * 0.7);
  glow.setColorAt(0.0, color.lighter(170));
  glow.setColorAt(1.0, color.darker(180));
  p.setBrush(glow);
  p.setPen(QPen(color.darker(250), std::max(1, size / 32)));
  p.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), size / 6.0, size / 6.0);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPixelSize(std::max(8, size * 2 / (letters.size() > 1 ? 5 : 3)));
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, letters);
  return pixmap;
}

QIcon LetterIcon(const QString& letters, const QColor& color) {
  return QIcon(Emblem(32, color, letters));
}

}  // namespace sx
