#include "common/frame/background.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace sx {
namespace {

QColor At(const QImage& image, int y) {
  return image.pixelColor(image.width() / 2, y);
}

TEST(Background, BandsStretchOverTheWindowsHeight) {
  for (int height : {255, 510, 1020}) {
    Background window;
    window.resize(100, height);
    window.setBands(GradientForm(1, 0, 255, 0, 0, 0, 0));
    QImage image(window.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    window.render(&image);
    EXPECT_EQ(At(image, 0), QColor(1, 0, 0)) << height;
    EXPECT_EQ(At(image, height - 1), QColor(255, 0, 0)) << height;
    EXPECT_EQ(At(image, height / 2).red(), 128) << height;  // band 127 at mid height
  }
}

TEST(Background, ShadeFillsTheWholeHeight) {
  Background window;
  window.resize(40, 512);
  window.setBands(ShadeForm(4));
  QImage image(window.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  window.render(&image);
  EXPECT_EQ(At(image, 0), QColor(0, 0, 0));
  EXPECT_EQ(At(image, 511), QColor(0, 255, 255));
  EXPECT_EQ(image.pixelColor(39, 300), QColor(0, 150, 150));
}

TEST(Background, NoBandsForOtherCodes) {
  Background window;
  window.resize(40, 100);
  window.setBands(ShadeForm(5));
  QImage image(window.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  window.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  EXPECT_EQ(At(image, 50), QColor(Qt::white));
}

}  // namespace
}  // namespace sx
