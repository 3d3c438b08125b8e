#include "model/shading/horizon_previews.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/canvas.h"
#include "settings/form_translation.h"

namespace qn7 {

namespace {

// The dialog's previews take pi as 3.1416.
constexpr double kPreviewPi = 3.1416;
constexpr double kPreviewStep = 0.01;

double PreviewRadians(double degrees) { return degrees * kPreviewPi / 180; }



void PreviewStart(Canvas& picture) {
  picture.SetBackColor(kColourWhite);
  picture.Scale(0, 0, 100, 100);
  picture.Cls();
  picture.SetDrawWidth(2);
}

}  // namespace

Long HorizonRayColour(double x, double x1, double x2, double q2, double q1) {
  if (x1 == x2) return kColourBlack;
  const double t = (x - x1) / (x2 - x1);
  const double q = q1 == q2 ? q1 : q1 + t * (q2 - q1);
  if (!std::isfinite(q)) return kColourBlack;
  const double g = std::max(0.0, std::min(255.0, 255 * q));
  // Halves go to even, as the grey of the stored pictures was rounded.
  const int level = 255 - static_cast<int>(std::nearbyint(g));
  return MakeColour(level, level, level);
}

// The rays' span: beyond a whole turn the rays cover the picture as a whole turn does, and a
// span that is no number, or starts so far out that a step no longer moves the angle, draws
// none (a typed 1e30 would draw without end).
bool PreviewSpan(double from, double& to) {
  constexpr double kFarOut = 1e6;  // radians; a step of 0.01 still counts there
  if (!std::isfinite(from) || !std::isfinite(to) || std::fabs(from) > kFarOut) return false;
  to = std::min(to, from + 2 * kPreviewPi);
  return true;
}

void DrawHorizonPlanPreview(Canvas& plan, const HorizonEditorValues& values) {
  PreviewStart(plan);
  const double start = PreviewRadians(values[0]);
  double stop = PreviewRadians(values[1]);
  const bool rays = PreviewSpan(start, stop);
  // Direction 0 (south) points up and west, the positive side, to the right.
  for (double a = start; rays && a <= stop; a += kPreviewStep) {
    plan.Line(50, 50, 50 + 40 * std::sin(a), 50 - 40 * std::cos(a), kColourBlack);
  }
  plan.Line(5, 50, 95, 50);
  plan.Line(50, 5, 50, 95);
}

void DrawHorizonSidePreview(Canvas& side, const HorizonEditorValues& values, bool stopDirection) {
  PreviewStart(side);
  const double lower = PreviewRadians(values[stopDirection ? 5 : 4]);
  double upper = PreviewRadians(values[stopDirection ? 3 : 2]);
  const bool rays = PreviewSpan(lower, upper);
  const double upperDensity = values[stopDirection ? 11 : 10];
  const double lowerDensity = values[stopDirection ? 7 : 6];
  for (double a = lower; rays && a <= upper; a += kPreviewStep) {
    side.Line(20, 80, 20 + 80 * std::cos(a), 80 - 80 * std::sin(a),
              HorizonRayColour(a, lower, upper, upperDensity, lowerDensity));
  }
  side.Line(5, 80, 95, 80);
  side.Line(20, 5, 20, 95);
}

std::string HorizonHelpText(int index) {
  const auto text = [](const char* swedish, const char* english) { return CaptionByLanguage(swedish, english); };
  const auto buildUp = [&] {
    return text("Bygg upp solavskärmningen med ett eller flera olika delar. Lägg till dessa genom knapp 'Lägg till'",
                "Build the solar shading of one or more parts. Add them with the button 'Add'");
  };
  switch (index) {
    case 0:
      return text("Här anges den övre höjd vinkel som hindret för solstrålning har.",
                  "The upper elevation angle of the obstruction to the sun.");
    case 1:
    case 3:
      return text("Här anges i ett tal från 0 till 1 hur mycket som hindret tar bort av solstrålning.",
                  "A number from 0 to 1: how much of the solar radiation the obstruction takes away.");
    case 2:
      return text("Här anges den nedre höjd vinkel som hindret för solstrålning har.",
                  "The lower elevation angle of the obstruction to the sun.");
    case 4:
      return text("Här anges den horizontella vinkar som hindret för solstrålning har. Start och stopp vinklar",
                  "The horizontal angles of the obstruction to the sun: its start and stop angles.");
    case 5:
      return text("Klicka på den del av solstrålningshinder som skall editeras eller tas bort ",
                  "Click the part of the solar obstruction to change or delete.");
    case 6:
    case 7:
    case 8: return buildUp();
    default: return {};
  }
}

void DrawHorizonHelpPictures(Canvas& diagram, Canvas& factors) {
  constexpr Long kSky = MakeColour(160, 160, 160);
  PreviewStart(diagram);
  // The sky line: a grey block low in the east and higher towards the west.
  for (int x = 10; x <= 90; ++x) {
    const double height = x < 40 ? 10 : (x < 70 ? 25 : 15);
    diagram.Line(x, 90, x, 90 - height, kSky);
  }
  // The summer day's sun path high, the winter day's low; south in the middle.
  double previousSummer = 90;
  double previousWinter = 90;
  for (int x = 11; x <= 90; ++x) {
    const double s = std::sin((x - 10) / 80.0 * kPreviewPi);
    const double summer = 90 - 75 * s;
    const double winter = 90 - 30 * std::sin((x - 10) / 80.0 * kPreviewPi);
    diagram.Line(x - 1, previousSummer, x, summer, kColourBlack);
    diagram.Line(x - 1, previousWinter, x, winter, kColourBlack);
    previousSummer = summer;
    previousWinter = winter;
  }
  diagram.Line(5, 90, 95, 90);
  diagram.Line(50, 5, 50, 95);

  PreviewStart(factors);
  factors.Line(10, 90, 90, 90);
  factors.Line(10, 10, 10, 90);
  // Summer at the left end, the whole year in the middle, winter at the right end.
  factors.Line(10, 20, 30, 20, kColourBlack);
  factors.Line(30, 20, 50, 40, kColourBlack);
  factors.Line(50, 40, 70, 70, kColourBlack);
  factors.Line(70, 70, 90, 70, kColourBlack);
}

}  // namespace qn7
