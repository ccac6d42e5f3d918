// Window backgrounds made of 256 horizontal colour bands, worked out here without any window:
// the window paints the bands stretched over its height.
#pragma once

#include <array>
#include <optional>

namespace sx {

struct Rgb {
  int red = 0, green = 0, blue = 0;
  bool operator==(const Rgb&) const = default;
};

struct Bands {
  // Band i covers the scaled rows 2i to 2i + 2 of `scaleHeight` rows over the window's height.
  int scaleHeight = 0;
  std::array<std::optional<Rgb>, 256> colors{};  // no colour: the band is not drawn
};

// A gradient from (red1, green1, blue1) at the top to (red2, green2, blue2) at the bottom; only
// style 1 draws.
Bands GradientForm(int iColor, int red1, int red2, int green1, int green2, int blue1, int blue2);

// Black at the top to full brightness of the channels chosen by code at the bottom: 1 red,
// 2 green, 3 blue, 4 green and blue, 255 all three; other codes draw nothing.
Bands ShadeForm(int iColor);

}  // namespace sx
