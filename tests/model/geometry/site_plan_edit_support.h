#pragma once
// A fresh site plan with hand-placed bodies, a drawing surface sized so that the pick handles
// measure 1 m, and the three mouse events.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/geometry/cube_class.h"
#include "model/geometry/site_plan_mouse.h"
#include "platform/canvas.h"
#include "plan_test_support.h"

namespace qn7::test {

class SitePlanEditTest : public PlanTest {
 protected:
  // Handle radius = 50 x (plan width + length) / (canvas width + height) twips
  //               = 50 x (100 + 62) / (5000 + 3100) = 1 m.
  static constexpr double kLotWidthTwips = 5000;
  static constexpr double kLotHeightTwips = 3100;
  static constexpr Single kHandle = 1.0f;

  // The next body, `xl` along its own x and `yl` along its own y, centred at (xo, yo).
  static CubeClass& AddBody(Single xo, Single yo, Single xl, Single yl, Single angle = 0) {
    QN7ArchFile& d = doc();
    d.CubeNr = static_cast<Integer>(d.CubeNr + 1);
    CubeClass& b = d.Cube(d.CubeNr);
    b.Xo = xo;
    b.Yo = yo;
    b.XL = xl;
    b.YL = yl;
    b.Angle = angle;
    b.Name = "Kropp " + std::to_string(d.CubeNr);
    b.HandleRadius = kHandle;
    return b;
  }
  static void Build() { plan().Set_all_point_and_lines(); }
  static CubeClass& Body(int n) { return doc().Cube(n); }

  SitePlanReply Down(Single x, Single y, Integer button = 1, Integer shift = 0) {
    return Lot_MouseDown(plan(), lot, SitePlanMouse{button, shift, x, y});
  }
  SitePlanReply Move(Single x, Single y, Integer button = 0, const PartMenuPlace* menu = nullptr) {
    return Lot_MouseMove(plan(), lot, SitePlanMouse{button, 0, x, y}, menu);
  }
  SitePlanReply Up(Single x, Single y) { return Lot_MouseUp(plan(), lot, SitePlanMouse{1, 0, x, y}); }

  // The point at `degrees` (counter-clockwise from east) and `distance` from (cx, cy).
  static void Polar(Single cx, Single cy, double degrees, double distance, Single& x, Single& y) {
    const double a = degrees * 3.14159265358979 / 180.0;
    x = static_cast<Single>(cx + distance * std::cos(a));
    y = static_cast<Single>(cy + distance * std::sin(a));
  }

  RecordingCanvas lot{kLotWidthTwips, kLotHeightTwips};
};

}  // namespace qn7::test
