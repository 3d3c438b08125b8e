/*
 * Checks the table, texts and diagram of the sun's course over one day. A test fills in the list
 * choices and text boxes, calls the course object, and reads back DayCourseTable, the output texts
 * or the recorded drawing operations. The day has 240 steps of 1.5 degrees, so step i lies |i -
 * 120| * 1.5 degrees from noon. In the table column 1 is the state, 2 the altitude in radians, 3
 * the azimuth factor and 4 the curve value. Expected altitudes come from SunPosition with pi taken
 * as 3.14, as in the object itself.
 */
#include "model/shading/day_sun_course.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

#include "runtime/format.h"
#include "runtime/locale_signs.h"
#include "model/shading/sun_position.h"
#include "platform/canvas.h"
#include "platform/form_access.h"

namespace qn7 {
namespace {

using SP = SunPosition;

// gtest builds a new fixture for each test, so table, azimuth and form texts do not carry over
// from one test to the next.
class SunCourse : public ::testing::Test {
 protected:
  SunCourse() : window("DayCourse"), picture(3660, 2000) {
    auto& orientations = window.Add("OrientationList", "ListBox");
    // The tests choose by list index, so the order matters: 1 is south, 2 east, 3 west, 4 north, 5
    // the horizontal surface.
    orientations.items = {"Hela dagen", "Söder", "Öster", "Väster", "Norr", "Horisontell"};
    auto& days = window.Add("TypicalDayList", "ListBox");
    days.items = {"Midsommar", "Dag 0", "Vår", "Höst"};
    for (const char* box : {"DayNumberText", "LatitudeText", "DeclinationText", "DayRadiationText", "AzimuthText"})
      window.Add(box, "TextBox");
    // Day 172 at latitude 57.7 is the default case; a test that needs another day or latitude
    // overwrites these texts.
    window.SetText("DayNumberText", "172");
    window.SetText("LatitudeText", "57.7");
  }

  Single Col(int row, int column) const { return course.DayCourseTable(row, column); }
  Single Delta(int day) const { return static_cast<Single>(SP::Declination(day)); }
  // Phi divides before it multiplies and HourAngle does the reverse. The last bit can differ
  // between the two orders, and the altitudes are compared with EXPECT_EQ, so keep each order.
  Single Phi(double degrees) const { return static_cast<Single>(degrees / 180 * 3.14); }
  static Single HourAngle(double degrees) { return static_cast<Single>(degrees * 3.14 / 180); }

  // Declared first, so the decimal point is in force before the window gets its texts.
  ScopedLocaleSigns signs{defaultLocaleSigns()};
  MapFormAccess window;
  RecordingCanvas picture;
  DaySunCourse course;
};

TEST_F(SunCourse, DayTextsAndHourAnglesOfTheSteps) {
  window.SetListIndex("OrientationList", 1);
  course.DrawDayCourse(window, picture);
  EXPECT_EQ(window.Text("DeclinationText"), "0.41");
  EXPECT_EQ(window.Text("DayRadiationText"), "41.45");  // 4.14527E7 J/m2
  // The same Single inputs go into the same functions, which is why exact comparison works below.
  const Single d = Delta(172), f = Phi(57.7);
  // Step 0 is midnight (180 degrees), 239 is 178.5 degrees, 120 is noon; 60 and 180 are 90.
  EXPECT_EQ(Col(0, 2), SP::Altitude(d, f, HourAngle(180)));
  EXPECT_EQ(Col(239, 2), SP::Altitude(d, f, HourAngle(178.5)));
  EXPECT_EQ(Col(120, 2), SP::Altitude(d, f, 0));
  // Steps 60 and 180 are both 60 steps from noon, 60 * 1.5 = 90 degrees, and the altitude does not
  // depend on the side.
  EXPECT_EQ(Col(60, 2), Col(180, 2));
  EXPECT_EQ(Col(60, 2), SP::Altitude(d, f, HourAngle(90)));
  // Row 240 is never computed.
  EXPECT_EQ(Col(240, 2), 0);
}

TEST_F(SunCourse, SouthFacadeInsideAndOutsideTheSunWindow) {
  window.SetListIndex("OrientationList", 1);  // steps 60..180
  course.DrawDayCourse(window, picture);
  const Single d = Delta(172), f = Phi(57.7);
  // Noon, sun up: incidence values; column 3 is |cos(w - S)| with S = 0.
  const Single c = SP::CosTata(d, f, 0, 1.57f, 0);
  // The formula for column 1 holds with the sun in front of the facade. As c is a cosine below 1
  // and the altitude is positive, the state comes out negative.
  ASSERT_GT(c, 0);
  EXPECT_FLOAT_EQ(Col(120, 1), (c - 1) * Col(120, 2) / 3);
  EXPECT_FLOAT_EQ(Col(120, 3), 1);
  // Column 3 is 1 at noon, so here the curve value equals the altitude.
  EXPECT_FLOAT_EQ(Col(120, 4), Col(120, 3) * Col(120, 2));
  // Midnight, outside the window.
  EXPECT_EQ(Col(0, 1), 0.5f);
  // Outside the window the curve is 0 whatever the altitude; the 0.5 in column 1 marks such a
  // step.
  EXPECT_EQ(Col(0, 4), 0);
}

TEST_F(SunCourse, OrientationWindows) {
  // No orientation: only step 0 is inside; the midsummer midnight sun of 57.7 N is down.
  window.SetListIndex("OrientationList", -1);
  course.DrawDayCourse(window, picture);
  // 0.1 means inside the window with the sun down, while 0.5 means outside it. Noon below
  // therefore gives 0.5 although the sun is up.
  EXPECT_EQ(Col(0, 1), 0.1f);
  for (int i : {1, 60, 120, 239}) {
    EXPECT_EQ(Col(i, 1), 0.5f) << i;
    EXPECT_EQ(Col(i, 4), 0) << i;
  }
  // North, morning and evening: steps 61..179 are outside.
  window.SetListIndex("OrientationList", 4);
  course.DrawDayCourse(window, picture);
  // 61 and 179 are the outermost excluded steps; 60 and 180, checked afterwards, still belong to
  // the window.
  for (int i : {61, 120, 179}) {
    EXPECT_EQ(Col(i, 1), 0.5f) << i;
    EXPECT_EQ(Col(i, 4), 0) << i;
  }
  EXPECT_NE(Col(60, 1), 0.5f);
  EXPECT_NE(Col(180, 1), 0.5f);
}

TEST_F(SunCourse, HorizontalSurfaceDrawnAndComputed) {
  window.SetListIndex("OrientationList", 5);
  // Besides writing the azimuth text this call also draws, so the table is filled when the checks
  // below read it.
  course.SetDayCourseOrientation(window, picture);
  EXPECT_EQ(window.Text("AzimuthText"), "-99");
  EXPECT_EQ(course.FacadeAzimuth, DaySunCourse::kHorizontalSurface);
  // Drawn: every step inside; sun up gives sin(altitude) and state 0, sun down 0.1.
  EXPECT_EQ(Col(120, 1), 0);
  EXPECT_FLOAT_EQ(Col(120, 4), std::sin(Col(120, 2)));
  EXPECT_FLOAT_EQ(Col(120, 3), 1);  // |cos w|
  EXPECT_EQ(Col(0, 1), 0.1f);
  EXPECT_EQ(Col(239, 1), 0.1f);
  // Computed without drawing: only steps 0..3 are inside, and the incidence comes from CosTata.
  EXPECT_FALSE(course.calvados(window).has_value());
  EXPECT_EQ(Col(120, 1), 0.5f);
  EXPECT_EQ(Col(120, 4), 0);
  EXPECT_EQ(Col(3, 1), 0.1f);
  // Here -99 goes into the cosine as if it were an angle: at noon |cos 99| is about 0.04, not the
  // 1 of the drawn case.
  EXPECT_FLOAT_EQ(Col(120, 3), static_cast<Single>(std::fabs(std::cos(0.0 + 99))));
}

TEST_F(SunCourse, OrientationAzimuthTexts) {
  // Index 0, the whole day, shares the azimuth 3.14 with north at index 4.
  const char* expected[] = {"3.14", "0", "-1.57", "1.57", "3.14", "-99"};
  for (int index = 0; index <= 5; ++index) {
    window.SetListIndex("OrientationList", index);
    course.SetDayCourseOrientation(window, picture);
    EXPECT_EQ(window.Text("AzimuthText"), expected[index]) << index;
  }
  EXPECT_FLOAT_EQ(course.FacadeAzimuth, -99);
  // East is set first so that the check after the empty choice can tell a kept azimuth from one
  // put back to 0 or -99.
  window.SetListIndex("OrientationList", 2);
  course.SetDayCourseOrientation(window, picture);
  EXPECT_FLOAT_EQ(course.FacadeAzimuth, -1.57f);
  // Nothing chosen: empty text, the azimuth stays.
  window.SetListIndex("OrientationList", -1);
  course.SetDayCourseOrientation(window, picture);
  EXPECT_EQ(window.Text("AzimuthText"), "");
  EXPECT_FLOAT_EQ(course.FacadeAzimuth, -1.57f);
}

TEST_F(SunCourse, TypicalDaysAndDayNumberReading) {
  const char* expected[] = {"190", "0", "80", "290"};
  for (int index = 0; index <= 3; ++index) {
    window.SetListIndex("TypicalDayList", index);
    course.SetTypicalDay(window, picture);
    EXPECT_EQ(window.Text("DayNumberText"), expected[index]) << index;
  }
  // The loop left 290 in the box. 172 is none of the four typical days, so an unwanted write would
  // show.
  window.SetText("DayNumberText", "172");
  window.SetListIndex("TypicalDayList", -1);
  course.SetTypicalDay(window, picture);
  EXPECT_EQ(window.Text("DayNumberText"), "172");

  // Halves go to the even day: 80.5 is day 80, 81.5 is day 82.
  const auto noonAltitude = [&](const std::string& dayText) {
    // The noon altitude follows the declination and thus reveals which day was read. Around day 80
    // the declination changes fastest, so even neighbouring days differ.
    window.SetText("DayNumberText", dayText);
    course.DrawDayCourse(window, picture);
    return Col(120, 2);
  };
  EXPECT_EQ(noonAltitude("80.5"), noonAltitude("80"));
  EXPECT_EQ(noonAltitude("81.5"), noonAltitude("82"));
  EXPECT_NE(noonAltitude("81.5"), noonAltitude("81"));
  // Empty or no number: day 0, latitude 0.
  EXPECT_EQ(noonAltitude("vår"), noonAltitude("0"));
  window.SetText("LatitudeText", "");
  const Single emptyLatitude = noonAltitude("172");
  window.SetText("LatitudeText", "0");
  EXPECT_EQ(noonAltitude("172"), emptyLatitude);
}

// The numbers match those of the first test with a comma for the point, so both reading and
// writing follow the signs in force.
TEST_F(SunCourse, SwedishDecimalSign) {
  ScopedLocaleSigns swedish(swedishLocaleSigns());
  window.SetText("LatitudeText", "57,7");
  course.DrawDayCourse(window, picture);
  EXPECT_EQ(window.Text("DeclinationText"), "0,41");
  EXPECT_EQ(window.Text("DayRadiationText"), "41,45");
}

TEST_F(SunCourse, DayNumberOverflowWritesNothing) {
  // A leftover word in the output box shows whether anything was written before the error.
  window.SetText("DeclinationText", "kvar");
  window.SetText("DayNumberText", "40000");
  const auto error = course.calvados(window);
  ASSERT_TRUE(error.has_value());
  // 40000 is above 32767, the largest 16-bit Integer, which gives error 6, overflow. calvados
  // returns it, while DrawDayCourse throws.
  EXPECT_EQ(error->Number(), 6);
  EXPECT_EQ(window.Text("DeclinationText"), "kvar");
  EXPECT_THROW(course.DrawDayCourse(window, picture), RuntimeError);
}

// Throws on a wrong kind, since a reference cannot be null; at() throws past the end. The
// reference points into the canvas, so do not use it after the next drawing.
template <class Op>
const Op& OpAt(const RecordingCanvas& c, std::size_t k) {
  const auto* op = std::get_if<Op>(&c.Ops().at(k));
  if (op == nullptr) throw std::runtime_error("op " + std::to_string(k) + " has another kind: " + Dump(c.Ops().at(k)));
  return *op;
}

TEST_F(SunCourse, DiagramOnTheCanvas) {
  window.SetListIndex("OrientationList", 1);
  course.DrawDayCourse(window, picture);
  // 3 bands, 25 hour lines, 5 six-hour lines, noon, 4 levels, 241 bars, 2 x 241 marks.
  ASSERT_EQ(picture.Ops().size(), 3u + 25 + 5 + 1 + 4 + 241 + 482);
  EXPECT_EQ(OpAt<RectOp>(picture, 0).brush.colour, MakeColour(128, 128, 128));
  EXPECT_EQ(OpAt<RectOp>(picture, 1).brush.colour, MakeColour(200, 210, 200));
  EXPECT_EQ(OpAt<RectOp>(picture, 2).brush.colour, MakeColour(128, 128, 128));
  // The bands run from the top edge (y = 1.1775) down to y = 0; x from 0 to 80.
  const CanvasRect band = OpAt<RectOp>(picture, 0).rect;
  EXPECT_NEAR(band.top, 0, 1e-6);
  EXPECT_NEAR(band.bottom, picture.ToTwipsY(0), 1e-6);
  EXPECT_NEAR(band.left, picture.ToTwipsX(0), 1e-6);
  EXPECT_NEAR(band.right, picture.ToTwipsX(80), 1e-6);
  EXPECT_EQ(OpAt<LineOp>(picture, 3).pen.colour, kColourWhite);
  EXPECT_EQ(OpAt<LineOp>(picture, 28).pen.colour, kColourBlack);
  // x counts steps, ten to the hour, so the third six-hour line stands at 12 * 10 = 120.
  EXPECT_NEAR(OpAt<LineOp>(picture, 30).from.x, picture.ToTwipsX(120), 1e-6);
  EXPECT_EQ(OpAt<RectOp>(picture, 33).brush.colour, kColourBlack);  // noon
  // The 0.1 level in red.
  const RectOp& level = OpAt<RectOp>(picture, 35);
  EXPECT_EQ(level.brush.colour, MakeColour(255, 0, 0));
  EXPECT_NEAR(level.rect.top, picture.ToTwipsY(0.1), 1e-6);
  EXPECT_DOUBLE_EQ(level.rect.Height(), 0);
  // The noon bar reaches the curve value; row 240 runs from below the edge to y = 0.
  const RectOp& noonBar = OpAt<RectOp>(picture, 38 + 120);
  EXPECT_EQ(noonBar.brush.colour, MakeColour(0, 0, 255));
  EXPECT_NEAR(noonBar.rect.top, picture.ToTwipsY(Col(120, 4)), 1e-3);
  const RectOp& lastBar = OpAt<RectOp>(picture, 38 + 240);
  EXPECT_NEAR(lastBar.rect.top, picture.ToTwipsY(0), 1e-6);
  EXPECT_NEAR(lastBar.rect.bottom, picture.ToTwipsY(-0.6), 1e-6);
  // The marks of step 120: state in red, altitude in green.
  const RectOp& state = OpAt<RectOp>(picture, 279 + 2 * 120);
  const RectOp& altitude = OpAt<RectOp>(picture, 279 + 2 * 120 + 1);
  EXPECT_EQ(state.brush.colour, MakeColour(255, 0, 0));
  EXPECT_NEAR(state.rect.top, picture.ToTwipsY(Col(120, 1)), 1e-3);
  EXPECT_EQ(altitude.brush.colour, MakeColour(0, 255, 0));
  EXPECT_NEAR(altitude.rect.top, picture.ToTwipsY(Col(120, 2)), 1e-3);
  // A new drawing replaces the old one.
  course.DrawDayCourse(window, picture);
  // Still 761 operations; without clearing there would be 1522.
  EXPECT_EQ(picture.Ops().size(), 3u + 25 + 5 + 1 + 4 + 241 + 482);
}

}  // namespace
}  // namespace qn7
