#include "common/core/painters.h"

#include <cmath>

namespace sx {

Bands GradientForm(int iColor, int red1, int red2, int green1, int green2, int blue1, int blue2) {
  Bands bands;
  bands.scaleHeight = 510;
  const double stepR = (red2 - red1) / 255.0;
  const double stepG = (green2 - green1) / 255.0;
  const double stepB = (blue2 - blue1) / 255.0;
  double r = red1, g = green1, b = blue1;
  // Rounds like the colour routine of the old toolkit: to nearest, halves to even.
  auto channel = [](double v, int start, int end) {
    if (start == end) return start;
    return static_cast<int>(std::nearbyint(v));
  };
  for (int i = 0; i < 256; ++i) {
    r += stepR;
    g += stepG;
    b += stepB;
    if (iColor != 1) continue;
    Rgb c{channel(r, red1, red2), channel(g, green1, green2), channel(b, blue1, blue2)};
    // A channel below 0 (the unseen last band of a falling gradient) cannot be drawn.
    if (c.red < 0 || c.green < 0 || c.blue < 0) continue;
    c.red = c.red > 255 ? 255 : c.red;
    c.green = c.green > 255 ? 255 : c.green;
    c.blue = c.blue > 255 ? 255 : c.blue;
    bands.colors[i] = c;
  }
  return bands;
}

Bands ShadeForm(int iColor) {
  Bands bands;
  bands.scaleHeight = 512;
  for (int i = 0; i < 256; ++i) {
    switch (iColor) {
      case 1: bands.colors[i] = Rgb{i, 0, 0}; break;
      case 2: bands.colors[i] = Rgb{0, i, 0}; break;
      case 3: bands.colors[i] = Rgb{0, 0, i}; break;
      case 4: bands.colors[i] = Rgb{0, i, i}; break;
      case 255: bands.colors[i] = Rgb{i, i, i}; break;
      default: break;
    }
  }
  return bands;
}

}  // namespace sx
