#include "results/status/status_pictures.h"

#include <algorithm>
#include <array>

namespace qn7 {

namespace {

constexpr Long kStatusSky = 0xF0C890;     // light blue (red in the low byte)
constexpr Long kStatusSun = 0x00D0FF;     // yellow-orange
constexpr Long kStatusCloud = 0xC0C0C0;
constexpr Long kStatusSnow = 0xFFFFFF;
constexpr Long kStatusCasing = 0xA0A0A0;
constexpr Long kStatusHeating = 0x0000FF;
constexpr Long kStatusCooling = 0xFF0000;

void StatusFilledCircle(Canvas& c, double x, double y, double r, Long colour) {
  c.SetFillStyle(fill_style::Solid);
  c.SetFillColor(colour);
  c.Circle(x, y, r, colour);
  c.SetFillStyle(fill_style::Transparent);
}

}  // namespace

void DrawStatusWeather(Canvas& c, int n) {
  n = std::clamp(n, 0, 9);
  c.Scale(0, 0, 100, 100);
  c.Line(0, 0, 100, 100, kStatusSky, LineForm::FilledBox);
  // The sun sinks and shrinks as it gets colder.
  const double sun = 26.0 - 2.0 * n;
  StatusFilledCircle(c, 30, 25 + 2.0 * n, sun, kStatusSun);
  // Clouds from the fifth picture on, snow from the seventh.
  for (int k = 4; k <= n; ++k) StatusFilledCircle(c, 45.0 + 8.0 * (k - 4), 30.0 + 3.0 * (k % 2), 14, kStatusCloud);
  for (int k = 6; k <= n; ++k)
    for (int j = 0; j < 4; ++j) StatusFilledCircle(c, 15.0 + 22.0 * j + 4.0 * (k - 6), 60.0 + 9.0 * (k - 6), 2.5, kStatusSnow);
  c.Line(0, 90, 100, 100, 0x408040, LineForm::FilledBox);
}

void DrawStatusUnit(Canvas& c) {
  c.Scale(0, 0, 130, 91);
  c.Line(0, 0, 130, 91, kStatusCasing, LineForm::FilledBox);
  c.Line(2, 2, 128, 89, 0, LineForm::Box);
  // The heat exchanger: a box with its cross between the two air paths.
  c.Line(20, 15, 60, 76, 0, LineForm::Box);
  c.Line(20, 15, 60, 76, 0);
  c.Line(20, 76, 60, 15, 0);
  // Heating and cooling coils on the supply side.
  c.Line(75, 50, 90, 80, kStatusHeating, LineForm::FilledBox);
  c.Line(100, 50, 115, 80, kStatusCooling, LineForm::FilledBox);
}

void DrawStatusSymbol(Canvas& c, int kind) {
  c.Scale(0, 0, 100, 100);
  switch (kind) {
    case 0: {
      c.Circle(50, 50, 40, 0);
      const std::array<CanvasPoint, 3> blade{{{50, 50}, {80, 30}, {80, 70}}};
      c.SetFillStyle(fill_style::Solid);
      c.SetFillColor(0);
      c.Polygon(blade, 0);
      c.SetFillStyle(fill_style::Transparent);
      break;
    }
    case 1:
    case 2: {
      const double tip = kind == 1 ? 95 : 5;
      const double back = kind == 1 ? 5 : 95;
      c.Line(back, 50, tip, 50, 0);
      c.Line(tip, 50, (tip + 50) / 2, 30, 0);
      c.Line(tip, 50, (tip + 50) / 2, 70, 0);
      break;
    }
    default:
      c.Line(0, 0, 100, 100, 0x404040, LineForm::FilledBox);
      break;
  }
}

}  // namespace qn7
