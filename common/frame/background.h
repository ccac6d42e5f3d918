// A window's background: colour bands stretched over its height, and/or a picture drawn at its
// top left corner. Used as the central widget; controls are drawn over it.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <optional>

#include "common/core/painters.h"

class QMainWindow;

namespace sx {

class Background : public QWidget {
  Q_OBJECT
 public:
  explicit Background(QWidget* parent = nullptr);
  void setBands(const Bands& bands);
  void setPicture(const QPixmap& picture);
  const std::optional<Bands>& bands() const { return bands_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<Bands> bands_;
  QPixmap picture_;
};

// Gives the window a background (named "Background") as its central widget, painted with the
// bands when they are given, and returns it for the window's layout.
Background* SetBackground(QMainWindow* window, const std::optional<Bands>& bands = {});

// Gives every label of the window a light backing, so that black text reads over any band,
// dark ones included.
void MakeLabelsReadable(QWidget* window);

// Paints the bands over a rectangle of the given size (the band rows scale with the height).
void PaintBands(class QPainter* painter, const Bands& bands, int width, int height);

}  // namespace sx
