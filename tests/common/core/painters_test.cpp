#include "common/core/painters.h"

#include <gtest/gtest.h>

namespace sx {
namespace {

TEST(GradientForm, StyleOtherThanOnePaintsNothing) {
  Bands b = GradientForm(0, 0, 255, 0, 255, 0, 255);
  EXPECT_EQ(b.scaleHeight, 510);
  for (const auto& c : b.colors) EXPECT_FALSE(c.has_value());
}

TEST(GradientForm, BlackToWhite) {
  Bands b = GradientForm(1, 0, 255, 0, 255, 0, 255);
  EXPECT_EQ(b.colors[0], (Rgb{1, 1, 1}));
  EXPECT_EQ(b.colors[254], (Rgb{255, 255, 255}));
  EXPECT_EQ(b.colors[255], (Rgb{255, 255, 255}));  // 256 held to 255, below the seen height
}

TEST(GradientForm, FlatWhenStartEqualsEnd) {
  Bands b = GradientForm(1, 10, 10, 20, 20, 30, 30);
  for (const auto& c : b.colors) EXPECT_EQ(c, (Rgb{10, 20, 30}));
}

TEST(GradientForm, FallingGradientSkipsTheBandBelowZero) {
  Bands b = GradientForm(1, 255, 0, 0, 0, 0, 0);
  EXPECT_EQ(b.colors[0], (Rgb{254, 0, 0}));
  EXPECT_EQ(b.colors[254], (Rgb{0, 0, 0}));
  EXPECT_FALSE(b.colors[255].has_value());
}

TEST(ShadeForm, Codes) {
  EXPECT_EQ(ShadeForm(4).scaleHeight, 512);
  EXPECT_EQ(ShadeForm(4).colors[255], (Rgb{0, 255, 255}));
  EXPECT_EQ(ShadeForm(4).colors[0], (Rgb{0, 0, 0}));
  EXPECT_EQ(ShadeForm(1).colors[100], (Rgb{100, 0, 0}));
  EXPECT_EQ(ShadeForm(2).colors[100], (Rgb{0, 100, 0}));
  EXPECT_EQ(ShadeForm(3).colors[100], (Rgb{0, 0, 100}));
  EXPECT_EQ(ShadeForm(255).colors[100], (Rgb{100, 100, 100}));
  for (const auto& c : ShadeForm(5).colors) EXPECT_FALSE(c.has_value());
}

}  // namespace
}  // namespace sx
