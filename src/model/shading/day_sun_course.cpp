/*
 * Works out one day's sun course in steps and paints it as a diagram, with DayCourseTable as the
 * link between the two halves. Compute reads the list, the day and the latitude from the window
 * and fills the table; Draw only reads the table, so Compute has to run first, as in
 * DrawDayCourse. SetDayCourseOrientation and SetTypicalDay put their choice where Compute looks
 * for it, in FacadeAzimuth or DayNumberText, and then redraw. calvados runs the calculation alone
 * and hands a RuntimeError back as a value.
 */
#include "model/shading/day_sun_course.h"

#include <cmath>
#include <string>

#include "runtime/convert.h"
#include "runtime/format.h"
#include "model/shading/sun_position.h"
#include "platform/canvas.h"
#include "platform/form_access.h"

namespace qn7 {

namespace {

constexpr double kPi = 3.14;

// A text box's number with the system's decimal sign; 0 for an empty or non-numeric text.
// Nothing is asked or shown.
double NumberOf(const std::string& text) { return IsNumeric(text) ? CDbl(text) : 0.0; }

// The azimuth of each orientation of OrientationList.
constexpr double kOrientationAzimuth[6] = {kPi, 0, -kPi / 2, kPi / 2, kPi, DaySunCourse::kHorizontalSurface};

// The typical days of TypicalDayList.
constexpr const char* kTypicalDay[4] = {"190", "0", "80", "290"};

}  // namespace

// The orientation list picks only the sun window here; the azimuth comes from FacadeAzimuth. The
// two agree once SetDayCourseOrientation has run for the current list entry.
void DaySunCourse::Compute(FormAccess& window, bool forDrawing) {
  // The sun window: two intervals of steps, both ends included; 250..250 holds no step.
  Integer low1 = 0, high1 = 0, low2 = 250, high2 = 250;
  // Step 60 is 6 h and step 180 is 18 h, so south takes 60..180 and index 4 the two ends of the
  // day. Any other index leaves the first interval at 0..0, with step 0 alone inside.
  switch (window.ListIndex("OrientationList")) {
    case 0: low1 = 0; high1 = 240; break;
    case 1: low1 = 60; high1 = 180; break;
    case 2: low1 = 0; high1 = 120; break;
    case 3: low1 = 120; high1 = 240; break;
    case 4: low1 = 0; high1 = 60; low2 = 180; high2 = 240; break;
    case 5: low1 = 0; high1 = forDrawing ? 360 : 3; break;
    default: break;
  }

  const Integer day = CInt(NumberOf(window.Text("DayNumberText")));
  const Single declination = static_cast<Single>(SunPosition::Declination(day));
  window.SetText("DeclinationText", Format(declination, "0.00"));
  const Single latitude = static_cast<Single>(NumberOf(window.Text("LatitudeText")) / 180 * kPi);
  const double radiation = SunPosition::SolarRad(day, 1367.0f, declination, latitude);
  window.SetText("DayRadiationText", Format(radiation / 1000000, "0.00"));

  const Single S = FacadeAzimuth;
  // The exact comparison holds because -99 passes from Single to double and back unchanged.
  const bool horizontal = forDrawing && S == kHorizontalSurface;
  for (int i = 0; i < kSteps; ++i) {
    // Steps at the same distance from noon share one hour angle.
    const Single degrees = static_cast<Single>(i > 120 ? (i - 120) / 10.0 * 15 : (120 - i) / 10.0 * 15);
    // Step 60 gives (120 - 60) / 10 * 15 = 90 degrees, and so does step 180; w is then 90 * 3.14 /
    // 180 = 1.57.
    const Single w = static_cast<Single>(degrees * kPi / 180);
    const Single altitude = SunPosition::Altitude(declination, latitude, w);
    DayCourseTable(i, 2) = altitude;
    DayCourseTable(i, 3) = static_cast<Single>(horizontal ? std::fabs(std::cos(static_cast<double>(w)))
                                                          : std::fabs(std::cos(static_cast<double>(w) - S)));
    const bool inside = (low1 <= i && i <= high1) || (low2 <= i && i <= high2);
    if (inside && altitude > 0) {
      if (horizontal) {
        DayCourseTable(i, 1) = 0;
        DayCourseTable(i, 4) = static_cast<Single>(std::sin(static_cast<double>(altitude)));
      } else {
        const Single c = SunPosition::CosTata(declination, latitude, S, static_cast<Single>(kPi / 2), w);
        // For c between 0 and 1 the state is zero or negative: c 0.4 and altitude 0.6 give -0.6 *
        // 0.6 / 3 = -0.12.
        DayCourseTable(i, 1) = c > 0 ? static_cast<Single>((static_cast<double>(c) - 1) * altitude / 3) : 0.0f;
        DayCourseTable(i, 4) = static_cast<Single>(static_cast<double>(DayCourseTable(i, 3)) * altitude);
      }
    } else {
      DayCourseTable(i, 4) = 0;
      // 0.1 marks a step in the window with the sun not above the horizon, 0.5 a step outside the
      // window even if the sun is up.
      DayCourseTable(i, 1) = inside ? 0.1f : 0.5f;
    }
  }
}

void DaySunCourse::Draw(Canvas& c) const {
  constexpr double top = 4.71 / 4;
  const Long grey = MakeColour(128, 128, 128);
  const Long red = MakeColour(255, 0, 0);
  const Long green = MakeColour(0, 255, 0);
  const Long blue = MakeColour(0, 0, 255);
  c.Cls();
  // The upper edge has the larger y, so values grow upwards, from -0.1 to 1.1775 radians.
  c.Scale(-2, top, 242, -0.1);
  // Night, day and evening bands.
  c.Line(0, top, 80, 0, grey, LineForm::FilledBox);
  c.Line(80, top, 180, 0, MakeColour(200, 210, 200), LineForm::FilledBox);
  c.Line(180, top, 240, 0, grey, LineForm::FilledBox);
  // Hour lines, six-hour lines and noon.
  for (int x = 0; x <= 240; x += 10) c.Line(x, top, x, 0, kColourWhite);
  // Drawn after the white hour lines, which it paints over at every sixth hour.
  for (int x = 0; x <= 240; x += 60) c.Line(x, top, x, 0, kColourBlack);
  c.Line(119, top, 121, 0, kColourBlack, LineForm::FilledBox);
  // Reference levels 0, 0.1, 0.2 and 0.5.
  c.Line(0, 0, 2400, 0, kColourBlack, LineForm::FilledBox);
  c.Line(0, 0.1, 2400, 0.1, red, LineForm::FilledBox);
  c.Line(0, 0.2, 2400, 0.2, green, LineForm::FilledBox);
  c.Line(0, 0.5, 2400, 0.5, blue, LineForm::FilledBox);
  // The bars start at -0.6, below the picture's lower edge of -0.1, so even a curve value of 0
  // shows as a short bar.
  for (int i = 0; i <= kSteps; ++i) c.Line(i - 0.1, -0.6, i + 0.1, DayCourseTable(i, 4), blue, LineForm::FilledBox);
  for (int i = 0; i <= kSteps; ++i) {
    const double state = DayCourseTable(i, 1);
    const double altitude = DayCourseTable(i, 2);
    c.Line(i - 0.1, state, i + 0.1, state, red, LineForm::FilledBox);
    c.Line(i - 0.1, altitude, i + 0.1, altitude, green, LineForm::FilledBox);
  }
}

void DaySunCourse::DrawDayCourse(FormAccess& window, Canvas& dayPicture) {
  Compute(window, true);
  Draw(dayPicture);
}

std::optional<RuntimeError> DaySunCourse::calvados(FormAccess& window) {
  try {
    Compute(window, false);
  } catch (const RuntimeError& e) {
    return e;
  }
  return std::nullopt;
}

// An index outside 0..5 empties the text but keeps the former FacadeAzimuth, and the diagram is
// redrawn with that.
void DaySunCourse::SetDayCourseOrientation(FormAccess& window, Canvas& dayPicture) {
  const int index = window.ListIndex("OrientationList");
  if (index >= 0 && index <= 5) {
    const double azimuth = kOrientationAzimuth[index];
    window.SetText("AzimuthText", CStr(azimuth));
    FacadeAzimuth = static_cast<Single>(azimuth);
  } else {
    window.SetText("AzimuthText", "");
  }
  DrawDayCourse(window, dayPicture);
}

void DaySunCourse::SetTypicalDay(FormAccess& window, Canvas& dayPicture) {
  const int index = window.ListIndex("TypicalDayList");
  // Compute reads the day back from this text, so it must be set before the redraw; an index
  // outside 0..3 leaves the typed day in force.
  if (index >= 0 && index <= 3) window.SetText("DayNumberText", kTypicalDay[index]);
  DrawDayCourse(window, dayPicture);
}

}  // namespace qn7
