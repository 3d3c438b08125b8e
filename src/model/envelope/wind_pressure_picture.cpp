/*
 * Draws with the scale it sets on each canvas, y growing upwards. DrawRoofSlope hands back through
 * EavesX the point where a slope meets the bottom edge, and DrawWindHouse takes those points as xL
 * and xR to place the walls. Both slopes must be drawn first, because DrawWindHouse adds frame
 * lines to their pictures and DrawRoofSlope clears them.
 */
#include "model/envelope/wind_pressure_picture.h"

#include <cmath>
#include <optional>

#include "platform/canvas.h"

namespace qn7 {

namespace {

constexpr double kWindPictureRadians = 3.14 / 180;

}  // namespace

void DrawRoofSlope(Canvas& SlopePicture, Single SlopePitch, Integer SlopeDirection, Single& EavesX) {
  SlopePicture.Cls();
  SlopePicture.Scale(0, 100, 100, 0);
  // Where the slope line meets the outer edge; below 0 above 45 degrees.
  const double h0 = 100 - 100 * std::fabs(std::tan(SlopePitch * kWindPictureRadians));
  if (SlopePitch < 0 || SlopePitch >= 100) {
    EavesX = 0;
    return;
  }
  if (SlopeDirection == 1) {
    // Strips one unit wide fill the area from the slope line up to the top edge. The line itself
    // is drawn after them so that they do not cover it.
    for (int i = 0; i <= 100; ++i)
      SlopePicture.Line(i, h0 + (100 - h0) * i / 100, i + 1, 100, kWindPictureGrey, LineForm::FilledBox);
    SlopePicture.Line(0, h0, 100, 100);
    // Where the line from (0, h0) to (100, 100) crosses y = 0. At a pitch of 60, h0 is about -73,
    // so slope 1 ends at about 42 and slope 2, mirrored, at about 58.
    EavesX = static_cast<Single>(h0 < 0 ? 100 + 10000 / (h0 - 100) : 0);
  } else {
    for (int i = 0; i <= 100; ++i)
      SlopePicture.Line(i, 100 - (100 - h0) * i / 100, i + 1, 100, kWindPictureGrey, LineForm::FilledBox);
    SlopePicture.Line(0, 100, 100, h0);
    EavesX = static_cast<Single>(h0 < 0 ? 10000 / (100 - h0) : 100);
  }
}

void DrawWindArrow(Canvas& Arrow, Single alpha) {
  Arrow.Cls();
  Arrow.Scale(0, 110, 110, 0);
  const double a = alpha * kWindPictureRadians;
  const double b1 = (alpha + 5) * kWindPictureRadians;
  const double b2 = (alpha - 5) * kWindPictureRadians;
  // The shaft is 100 long and starts on the left edge, low enough that its tip stays inside.
  double sx = 0, sy = 100, tx = 100 * std::cos(a), ty = 100 + 100 * std::sin(a);
  // For a positive angle the start is lowered so that the tip lies at 100: at 30 degrees the shaft
  // runs from y = 50 up to 100.
  if (alpha > 0) {
    sy = 100 - 100 * std::sin(a);
    ty = 100;
  }
  const double b1x = sx + 85 * std::cos(b1), b1y = sy + 85 * std::sin(b1);
  const double b2x = sx + 85 * std::cos(b2), b2y = sy + 85 * std::sin(b2);
  const auto arrow = [&](std::optional<Long> colour) {
    Arrow.Line(sx, sy, tx, ty, colour);
    Arrow.Line(tx, ty, b1x, b1y, colour);
    Arrow.Line(tx, ty, b2x, b2y, colour);
  };
  Arrow.SetDrawWidth(6);
  arrow(kColourWhite);
  Arrow.SetDrawWidth(2);
  arrow(std::nullopt);
}

void DrawWindHouse(Canvas& House, Canvas& RoofAngleD0, Canvas& RoofAngleD1, Single xL, Single xR) {
  House.Cls();
  // Two roof pictures of 100 units side by side, hence the 100 added to xR.
  House.Scale(0, 1, 200, 0);
  House.Line(0, 1, xL, 0, kWindPictureGrey, LineForm::FilledBox);
  House.Line(xR + 100.0, 1, 200, 0, kWindPictureGrey, LineForm::FilledBox);
  House.Line(xL, 1, xL, 0);
  House.Line(xR + 100.0, 1, xR + 100.0, 0);
  House.Line(0, 1, 0, 0);
  House.Line(199.5, 1, 199.5, 0);
  House.Line(0, 0, 200, 0.01, kColourBlack, LineForm::FilledBox);
  RoofAngleD0.Line(0, 100, 0, 0);
  RoofAngleD1.Line(99.5, 100, 99.5, 0);
}

}  // namespace qn7
