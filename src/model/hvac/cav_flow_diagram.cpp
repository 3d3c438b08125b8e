/*
 * Draws the supply-air flow of one day as level lines over a grey night, day and night background.
 * DrawCavFlowDiagram sets the scale and background, lets a CavFlowPainter draw the case chosen by
 * the kind of system, and adds the axes last. The painter turns flows into percentages of a
 * reference, usually the largest flow of the case, and steps between levels at the start and end
 * of the day. Later strokes cover earlier ones, so the order of the calls is part of the picture.
 */
#include "model/hvac/cav_flow_diagram.h"

#include "common/numeric_helpers.h"
#include "platform/canvas.h"

namespace qn7 {

namespace {

constexpr double kCavDayStart = 80;
constexpr double kCavDayEnd = 180;
constexpr double kCavDayLength = 240;

double CavLevel(double a, double b) { return 100.0 * DivideUnlessTiny(a, b); }

// Holds references to the canvas and the inputs, so it must not outlive the drawing call that
// creates it.
struct CavFlowPainter {
  Canvas& c;
  const CavFlowDiagramInputs& in;

  void Seg(double x1, double y1, double x2, double y2, Long colour) { c.Line(x1, y1, x2, y2, colour); }
  void Band(double x1, double y1, double x2, double y2) { c.Line(x1, y1, x2, y2, kCavFlowBand, LineForm::FilledBox); }
  // Level a at night, b by day.
  void Profile(double a, double b, Long colour) {
    // Three level pieces joined by two vertical steps; with a equal to b the steps have no length
    // and a flat line remains.
    Seg(0, a, kCavDayStart, a, colour);
    Seg(kCavDayStart, a, kCavDayStart, b, colour);
    Seg(kCavDayStart, b, kCavDayEnd, b, colour);
    Seg(kCavDayEnd, b, kCavDayEnd, a, colour);
    Seg(kCavDayEnd, a, kCavDayLength, a, colour);
  }

  void ConstantVolume() {
    const double F = in.full, L = in.low, N = in.hygNight, M = in.percentBase;
    const bool night = in.night != 0, twoSpeed = in.twoSpeed != 0, minAtNight = in.minAtNight != 0;
    // When the hygienic night flow exceeds the reference flow, the night becomes the 100 % level
    // and the full flow is shown by day as its share. A full flow of 2 against a night flow of 4
    // puts the day at 50. The check boxes have no influence on this case.
    if (N > M) {
      const double a = CavLevel(F, N);
      Seg(0, 100, kCavDayStart, 100, kColourBlack);
      Seg(kCavDayEnd, 100, kCavDayLength, 100, kColourBlack);
      Seg(kCavDayStart, 100, kCavDayStart, a, kColourBlack);
      Seg(kCavDayStart, a, kCavDayEnd, a, kColourBlack);
      Seg(kCavDayEnd, 100, kCavDayEnd, a, kColourBlack);
      return;
    }
    // The low-speed box holds l/(s m2) whatever unit its list shows, so its share of the full
    // flow is the same in every unit.
    const double lowLevel = CavLevel(L, F);
    if (night) {
      if (twoSpeed && minAtNight) {
        // The fan drops to low speed at night: a low flow of 1 against a full flow of 2 gives 50
        // at night and 100 by day.
        Profile(lowLevel, 100, kColourBlack);
      } else if (twoSpeed) {
        // Without the night reduction both speeds are possible at any hour, so each gets a line
        // across the whole day.
        Seg(0, 100, kCavDayLength, 100, kCavFlowRed);
        Seg(0, lowLevel, kCavDayLength, lowLevel, kCavFlowBlue);
      } else {
        // Only the night pieces are drawn here; the shared line at the end of the method closes
        // the gap by day.
        Seg(0, 100, kCavDayStart, 100, kColourBlack);
        Seg(kCavDayEnd, 100, kCavDayLength, 100, kColourBlack);
      }
    } else {
      // Without night operation the nights lie at the hygienic night flow's share of the full
      // flow.
      const double n = CavLevel(N, F);
      if (in.nightCool != 0) {
        // With active night cooling the nights show two levels, the full flow in red and the
        // hygienic flow in blue.
        Seg(kCavDayStart, 100, kCavDayStart, n, kCavFlowBlue);
        Seg(kCavDayEnd, 100, kCavDayEnd, n, kCavFlowBlue);
        Seg(0, 100, kCavDayStart, 100, kCavFlowRed);
        Seg(kCavDayEnd, 100, kCavDayLength, 100, kCavFlowRed);
        Seg(0, n, kCavDayStart, n, kCavFlowBlue);
        Seg(kCavDayEnd, n, kCavDayLength, n, kCavFlowBlue);
      } else {
        Seg(kCavDayStart, 100, kCavDayStart, n, kColourBlack);
        Seg(kCavDayEnd, 100, kCavDayEnd, n, kColourBlack);
        Seg(0, n, kCavDayStart, n, kColourBlack);
        Seg(kCavDayEnd, n, kCavDayLength, n, kColourBlack);
      }
    }
    if (!twoSpeed) Seg(kCavDayStart, 100, kCavDayEnd, 100, kColourBlack);
  }

  void VariableVolume() {
    const double F = in.full, D = in.hygDay, N = in.hygNight;
    // Only the value 1 counts as night operation here, whereas ConstantVolume accepts any value
    // other than 0.
    const bool night = in.night == 1;
    // The branches find the largest of the three flows, which becomes 100 %. With full 1, day 4
    // and night 2 the line runs at 50 by night and 100 by day.
    if (D > F && N > F && D > N) {
      Profile(CavLevel(N, D), 100, kCavFlowBlue);
    } else if (D > F && N > F) {
      // Equal day and night flows also end here and give a flat line at 100.
      Profile(100, CavLevel(D, N), kCavFlowBlue);
    } else if (D > F) {
      // The day flow is the largest and the night flow is at most the full flow: full 2, day 4 and
      // night 1 give f = 50 and n = 25.
      const double f = CavLevel(F, D), n = CavLevel(N, D);
      if (night) {
        // The bands must come before the lines, because the filled boxes would otherwise cover
        // them.
        Band(0, f, kCavDayStart, n);
        Band(kCavDayEnd, f, kCavDayLength, n);
      }
      Seg(0, n, kCavDayStart, n, kCavFlowBlue);
      if (night) Seg(0, f, kCavDayStart, f, kColourBlack);
      Seg(kCavDayStart, n, kCavDayStart, 100, kCavFlowBlue);
      // Black goes over the upper part of the blue step, leaving blue visible only between n and
      // f.
      if (night) Seg(kCavDayStart, f, kCavDayStart, 100, kColourBlack);
      Seg(kCavDayStart, 100, kCavDayEnd, 100, kColourBlack);
      Seg(kCavDayEnd, 100, kCavDayEnd, n, kCavFlowBlue);
      if (night) Seg(kCavDayEnd, 100, kCavDayEnd, f, kColourBlack);
      Seg(kCavDayEnd, n, kCavDayLength, n, kCavFlowBlue);
      if (night) Seg(kCavDayEnd, f, kCavDayLength, f, kColourBlack);
    } else if (N > F) {
      // The mirrored case, with the night flow largest: the flow now varies by day between the
      // full flow f and the hygienic flow d, whatever the night setting is.
      const double f = CavLevel(F, N), d = CavLevel(D, N);
      Band(kCavDayStart, f, kCavDayEnd, d);
      Seg(0, 100, kCavDayStart, 100, kColourBlack);
      Seg(kCavDayStart, d, kCavDayStart, 100, kCavFlowBlue);
      Seg(kCavDayStart, f, kCavDayStart, 100, kColourBlack);
      Seg(kCavDayStart, d, kCavDayEnd, d, kCavFlowBlue);
      Seg(kCavDayStart, f, kCavDayEnd, f, kColourBlack);
      Seg(kCavDayEnd, 100, kCavDayEnd, d, kCavFlowBlue);
      Seg(kCavDayEnd, 100, kCavDayEnd, f, kColourBlack);
      Seg(kCavDayEnd, 100, kCavDayLength, 100, kColourBlack);
    } else {
      // The full flow is at least as large as both hygienic flows, so it is the 100 % level and
      // the band hangs down from it.
      const double d = CavLevel(D, F), n = CavLevel(N, F);
      Band(kCavDayStart, 100, kCavDayEnd, d);
      if (night) {
        Band(0, 100, kCavDayStart, n);
        Band(kCavDayEnd, 100, kCavDayLength, n);
        // The blue profile marks the lower limit of the flow and the black line at 100 its upper
        // limit, through day and night.
        Profile(n, d, kCavFlowBlue);
        Seg(0, 100, kCavDayLength, 100, kColourBlack);
      } else {
        // With the fan off at night there is no night band, just one line at the hygienic night
        // level.
        Seg(0, n, kCavDayStart, n, kColourBlack);
        Seg(kCavDayStart, 100, kCavDayStart, d, kCavFlowBlue);
        Seg(kCavDayStart, 100, kCavDayStart, n, kColourBlack);
        Seg(kCavDayStart, d, kCavDayEnd, d, kCavFlowBlue);
        Seg(kCavDayStart, 100, kCavDayEnd, 100, kColourBlack);
        Seg(kCavDayEnd, 100, kCavDayEnd, d, kCavFlowBlue);
        Seg(kCavDayEnd, 100, kCavDayEnd, n, kColourBlack);
        Seg(kCavDayEnd, n, kCavDayLength, n, kColourBlack);
      }
    }
  }

  void WaterCooling() {
    const double D = in.hygDay, N = in.hygNight;
    // Equal flows are drawn at 100 without a division, even when both are 0.
    if (D == N) {
      Seg(0, 100, kCavDayLength, 100, kColourBlack);
      return;
    }
    // A negative typed flow can leave the larger one at 0: both levels are 0 then.
    const double G = Maximum(D, N);
    Profile(CavLevel(N, G), CavLevel(D, G), kColourBlack);
  }
};

}  // namespace

void DrawCavFlowDiagram(Canvas& picture, const CavFlowDiagramInputs& in) {
  if (in.percentBase == 0) return;
  picture.Cls();
  // The top edge is given the larger y, so levels grow upwards; the margins leave room for the
  // axes just outside the plotted area.
  picture.Scale(-10, 102, 250, -2);
  picture.SetDrawWidth(1);
  picture.Line(0, 0, kCavDayStart, 100, kCavFlowNightGrey, LineForm::FilledBox);
  picture.Line(kCavDayStart, 0, kCavDayEnd, 100, kCavFlowDayGrey, LineForm::FilledBox);
  picture.Line(kCavDayEnd, 0, kCavDayLength, 100, kCavFlowNightGrey, LineForm::FilledBox);
  picture.SetDrawWidth(2);
  CavFlowPainter painter{picture, in};
  switch (in.kind) {
    case 1: painter.ConstantVolume(); break;
    case 2: painter.VariableVolume(); break;
    case 3: painter.WaterCooling(); break;
    // An unknown kind still gets the background and the axes.
    default: break;
  }
  picture.SetDrawWidth(1);
  picture.Line(0, -1, kCavDayLength, -1, kColourBlack);
  picture.Line(-1, 0, -1, 100, kColourBlack);
}

}  // namespace qn7
