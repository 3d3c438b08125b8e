/*
 * Draws on a RecordingCanvas and compares the recorded primitives with positions, sizes and
 * colours worked out by hand. User coordinates pass through the current scale and are stored in
 * twips, 15 to a pixel, so most tests choose scales that give round factors. Pen, brush, font and
 * current position are state of the canvas: a call uses what was set before it and may move the
 * position for the next one. The later tests check that refused values raise the right error
 * number, and that whole recordings can be compared and dumped.
 */
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <functional>
#include <string>
#include <vector>

#include "runtime/runtime_error.h"

namespace qn7 {
namespace {

// For turned text, where the cosine of 90 degrees is not exactly 0 in floating point.
constexpr double kEps = 1e-9;
constexpr double kPi = std::numbers::pi;
constexpr Long kRed = MakeColour(255, 0, 0);
constexpr Long kGreen = MakeColour(0, 128, 0);
constexpr Long kBlue = MakeColour(0, 0, 255);

// Fetches primitive i as the expected type, and dumps the recording in the failure message if it
// is not there. The reference points into the canvas's list, so the tests read it before they draw
// the next primitive, which could move the list.
template <typename Op>
const Op& OpAt(const RecordingCanvas& c, std::size_t i) {
  EXPECT_LT(i, c.Ops().size()) << Dump(c.Page());
  const Op* op = std::get_if<Op>(&c.Ops().at(i));
  EXPECT_NE(op, nullptr) << "primitive " << i << " is " << Dump(c.Ops().at(i));
  return *op;
}

// Runs the action and expects a RuntimeError with this number. Exceptions of other types are not
// caught here and reach the test framework, which reports them as failures.
void ExpectError(int number, const std::function<void()>& action) {
  try {
    action();
    ADD_FAILURE() << "no error raised, expected " << number;
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), number) << e.what();
  }
}

// ---- User scale to twips ------------------------------------------------------------------------

struct ScaleCase {
  const char* name;
  // Puts the canvas in the scale under test; an empty body keeps the default twips.
  std::function<void(Canvas&)> setUp;
  double x, y;    // user point
  double tx, ty;  // expected twips
};

// The frame of 2000 x 1000 twips is divided by the signed user extents. For Scale(0, 100, 100, 0)
// the point (25, 75) gives x = 25 * 2000 / 100 = 500 and y = (75 - 100) * 1000 / -100 = 250.
// Points outside the frame are not held back: y = -10 lands on 1100.
TEST(PlatformCanvasScale, UserPointsLandOnTheRightTwips) {
  // Twips per millimetre, about 56.69.
  const double mm = 1440 / 25.4;
  const std::vector<ScaleCase> cases = {
      {"twips by default", [](Canvas&) {}, 100, 200, 100, 200},
      {"y upwards, origin", [](Canvas& c) { c.Scale(0, 100, 100, 0); }, 0, 100, 0, 0},
      {"y upwards, far corner", [](Canvas& c) { c.Scale(0, 100, 100, 0); }, 100, 0, 2000, 1000},
      {"y upwards, inside", [](Canvas& c) { c.Scale(0, 100, 100, 0); }, 25, 75, 500, 250},
      {"y upwards, below the frame", [](Canvas& c) { c.Scale(0, 100, 100, 0); }, 50, -10, 1000, 1100},
      {"offset frame", [](Canvas& c) { c.Scale(-10, 40, 60, -5); }, 25, 17.5, 1000, 500},
      {"points", [](Canvas& c) { c.SetScaleMode(scale_mode::Points); }, 10, 5, 200, 100},
      {"pixels", [](Canvas& c) { c.SetScaleMode(scale_mode::Pixels); }, 10, 5, 150, 75},
      {"characters", [](Canvas& c) { c.SetScaleMode(scale_mode::Characters); }, 1, 1, 120, 240},
      {"inches", [](Canvas& c) { c.SetScaleMode(scale_mode::Inches); }, 1, 0.5, 1440, 720},
      {"millimetres", [](Canvas& c) { c.SetScaleMode(scale_mode::Millimetres); }, 10, 1, 10 * mm, mm},
      {"centimetres", [](Canvas& c) { c.SetScaleMode(scale_mode::Centimetres); }, 1, 2, 10 * mm, 20 * mm},
      {"centimetres moved by a page offset",
       [](Canvas& c) {
         // The mode comes first because choosing a unit drops the origin. With the left edge at
         // -0.5 cm and the top at -1 cm, user 0, 0 lies 5 mm in and 10 mm down.
         c.SetScaleMode(scale_mode::Centimetres);
         c.SetScaleTop(-1);
         c.SetScaleLeft(-0.5);
       },
       0, 0, 5 * mm, 10 * mm},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    RecordingCanvas c(2000, 1000);
    tc.setUp(c);
    EXPECT_NEAR(c.ToTwipsX(tc.x), tc.tx, 1e-6);
    EXPECT_NEAR(c.ToTwipsY(tc.y), tc.ty, 1e-6);
    // The way back must give the user point again.
    EXPECT_NEAR(c.FromTwipsX(tc.tx), tc.x, 1e-9);
    EXPECT_NEAR(c.FromTwipsY(tc.ty), tc.y, 1e-9);
    // What is drawn lands there too.
    c.PSet(tc.x, tc.y);
    const auto& p = OpAt<PointOp>(c, 0);
    EXPECT_NEAR(p.at.x, tc.tx, 1e-6);
    EXPECT_NEAR(p.at.y, tc.ty, 1e-6);
  }
}

TEST(PlatformCanvasScale, ScaleSetsTheFourValuesAndUserMode) {
  RecordingCanvas c(2000, 1000);
  EXPECT_EQ(c.ScaleMode(), scale_mode::Twips);
  EXPECT_DOUBLE_EQ(c.ScaleWidth(), 2000);
  // The arguments are two corners, so the extents are differences: 60 - (-10) = 70 across and -5 -
  // 40 = -45 down. A negative height means that y grows upwards.
  c.Scale(-10, 40, 60, -5);
  EXPECT_EQ(c.ScaleMode(), scale_mode::User);
  EXPECT_DOUBLE_EQ(c.ScaleLeft(), -10);
  EXPECT_DOUBLE_EQ(c.ScaleTop(), 40);
  EXPECT_DOUBLE_EQ(c.ScaleWidth(), 70);
  EXPECT_DOUBLE_EQ(c.ScaleHeight(), -45);
  // Without arguments the scale goes back to twips with the origin at the top left.
  c.Scale();
  EXPECT_EQ(c.ScaleMode(), scale_mode::Twips);
  EXPECT_DOUBLE_EQ(c.ScaleLeft(), 0);
  EXPECT_DOUBLE_EQ(c.ScaleHeight(), 1000);
}

TEST(PlatformCanvasScale, UnitModeMeasuresTheAreaAndDropsTheOrigin) {
  RecordingCanvas c(2880, 1440);
  c.Scale(5, 5, 10, 10);
  c.SetScaleMode(scale_mode::Inches);
  EXPECT_DOUBLE_EQ(c.ScaleLeft(), 0);
  EXPECT_DOUBLE_EQ(c.ScaleTop(), 0);
  EXPECT_DOUBLE_EQ(c.ScaleWidth(), 2);
  EXPECT_DOUBLE_EQ(c.ScaleHeight(), 1);
  // Setting one scale value keeps the mapping and makes the scale a user scale.
  c.SetScaleLeft(1);
  EXPECT_EQ(c.ScaleMode(), scale_mode::User);
  EXPECT_DOUBLE_EQ(c.ScaleWidth(), 2);
  // One inch is 1440 twips and the left edge is now 1, so user 2 lies (2 - 1) * 1440 twips in.
  EXPECT_DOUBLE_EQ(c.ToTwipsX(2), 1440);
}

TEST(PlatformCanvasScale, ResizeStretchesAUserScaleAndRemeasuresAUnitScale) {
  RecordingCanvas user(1000, 1000);
  user.Scale(0, 10, 10, 0);
  // The user extents stay at 10 x -10 while the surface changes, so a user x grows from 100 to 200
  // twips and a user y shrinks to 50.
  user.SetSizeTwips(2000, 500);
  EXPECT_DOUBLE_EQ(user.ScaleWidth(), 10);
  EXPECT_DOUBLE_EQ(user.ToTwipsX(5), 1000);
  EXPECT_DOUBLE_EQ(user.ToTwipsY(0), 500);

  RecordingCanvas twips(1000, 1000);
  twips.SetSizeTwips(2000, 500);
  EXPECT_DOUBLE_EQ(twips.ScaleWidth(), 2000);
  EXPECT_DOUBLE_EQ(twips.ScaleHeight(), 500);
  // The recorded page must follow the new size as well.
  EXPECT_EQ(twips.Page().widthTwips, 2000);
}

TEST(PlatformCanvasScale, ScaleXConvertsBetweenUnits) {
  RecordingCanvas c(3000, 3000);
  c.Scale(0, 0, 100, 300);  // 30 twips a user x, 10 a user y
  // The source unit comes before the target unit. These are lengths, so 10 user units give 300
  // twips across but 100 down, as the two axes have their own factors.
  EXPECT_DOUBLE_EQ(c.ScaleX(1, scale_mode::Inches, scale_mode::Twips), 1440);
  EXPECT_NEAR(c.ScaleX(1, scale_mode::Centimetres, scale_mode::Millimetres), 10, 1e-12);
  EXPECT_DOUBLE_EQ(c.ScaleX(2, scale_mode::Pixels, scale_mode::Twips), 30);
  EXPECT_DOUBLE_EQ(c.ScaleX(10, scale_mode::User, scale_mode::Twips), 300);
  EXPECT_DOUBLE_EQ(c.ScaleY(10, scale_mode::User, scale_mode::Twips), 100);
  // A himetric unit is a hundredth of a millimetre, and 2540 of them make an inch.
  EXPECT_NEAR(c.ScaleX(2540, scale_mode::Himetric, scale_mode::Inches), 1, 1e-12);
  // An unknown unit in a conversion is error 5, whereas setting an unknown scale mode is error
  // 380.
  ExpectError(5, [&] { c.ScaleX(1, 9, scale_mode::Twips); });
}

TEST(PlatformCanvasScale, TextMeasuresFollowTheScaleAndItsDirection) {
  RecordingCanvas c(2000, 1000);
  // Measured in twips before the scale is set. The test then checks the conversion alone and does
  // not depend on how wide the default measures make the text.
  const double w = c.TextWidthTwips("Energy");
  const double h = c.TextHeightTwips("Energy");
  ASSERT_GT(w, 0);
  ASSERT_GT(h, 0);
  c.Scale(0, 100, 100, 0);  // 20 twips a user x, -10 a user y
  EXPECT_DOUBLE_EQ(c.TextWidth("Energy"), w / 20);
  EXPECT_DOUBLE_EQ(c.TextHeight("Energy"), -h / 10);  // y grows upwards: negative height
}

TEST(PlatformCanvasScale, ZeroExtentsAreRefused) {
  RecordingCanvas c(2000, 1000);
  // Equal x values give a width of 0, and the mapping would have to divide by it. The next line
  // does the same for the height.
  ExpectError(380, [&] { c.Scale(5, 0, 5, 10); });
  ExpectError(380, [&] { c.Scale(0, 3, 10, 3); });
  ExpectError(380, [&] { c.SetScaleMode(8); });
  EXPECT_EQ(c.ScaleMode(), scale_mode::Twips);  // unchanged by the refusals
  EXPECT_DOUBLE_EQ(c.ScaleWidth(), 2000);
}

// ---- Lines and boxes ------------------------------------------------------------------------------

TEST(PlatformCanvasLine, LineBoxAndFilledBoxForms) {
  RecordingCanvas c(2000, 1000);
  c.Scale(0, 100, 100, 0);
  c.SetForeColor(kBlue);
  c.SetFillStyle(fill_style::Cross);
  c.SetFillColor(kGreen);
  c.SetDrawWidth(2);

  // With 20 twips a user x and -10 a user y measured from 100, (10, 20) becomes (200, 800) and
  // (30, 60) becomes (600, 400).
  c.Line(10, 20, 30, 60);
  const auto& line = OpAt<LineOp>(c, 0);
  EXPECT_EQ(line.from, (CanvasPoint{200, 800}));
  EXPECT_EQ(line.to, (CanvasPoint{600, 400}));
  EXPECT_EQ(line.pen.colour, kBlue);  // no colour given: ForeColor
  // Two pixels of 15 twips.
  EXPECT_DOUBLE_EQ(line.pen.widthTwips, 30);

  c.Line(10, 20, 30, 60, kRed, LineForm::Box);
  const auto& box = OpAt<RectOp>(c, 1);
  EXPECT_EQ(box.rect, (CanvasRect{200, 400, 600, 800}));  // corners ordered on the surface
  EXPECT_EQ(box.pen.colour, kRed);
  EXPECT_EQ(box.brush, (CanvasBrush{kGreen, fill_style::Cross}));  // B fills by FillStyle

  // The same corners in reverse order must give the same rectangle.
  c.Line(30, 60, 10, 20, kRed, LineForm::FilledBox);
  const auto& filled = OpAt<RectOp>(c, 2);
  EXPECT_EQ(filled.rect, (CanvasRect{200, 400, 600, 800}));
  // The green cross pattern set above is ignored in this form.
  EXPECT_EQ(filled.brush, (CanvasBrush{kRed, fill_style::Solid}));  // BF fills in the line's colour
  EXPECT_EQ(filled.pen.colour, kRed);
}

TEST(PlatformCanvasLine, CurrentPositionFollowsTheLine) {
  RecordingCanvas c(2000, 1000);
  c.Line(10, 20, 30, 40);
  EXPECT_EQ(c.CurrentX(), 30);
  EXPECT_EQ(c.CurrentY(), 40);
  // Starts where the previous line ended, so any change to how Line leaves the position also moves
  // this one.
  c.LineTo(50, 60, kRed);
  const auto& second = OpAt<LineOp>(c, 1);
  EXPECT_EQ(second.from, (CanvasPoint{30, 40}));
  EXPECT_EQ(second.to, (CanvasPoint{50, 60}));
  // A box leaves the position at its second corner, like a line.
  c.Line(0, 0, 100, 100, std::nullopt, LineForm::FilledBox);
  EXPECT_EQ(c.CurrentX(), 100);
  EXPECT_EQ(c.CurrentY(), 100);
}

TEST(PlatformCanvasLine, PatternedLinesExistOnlyOnePixelWide) {
  struct Case {
    Integer width, style, recorded;
  };
  // Dashes and dots turn solid from two pixels upwards, while Transparent and InsideSolid keep
  // their style at any width tried here.
  const Case cases[] = {{1, draw_style::Dash, draw_style::Dash},
                        {1, draw_style::DashDotDot, draw_style::DashDotDot},
                        {2, draw_style::Dot, draw_style::Solid},
                        {3, draw_style::DashDot, draw_style::Solid},
                        {3, draw_style::Transparent, draw_style::Transparent},
                        {3, draw_style::InsideSolid, draw_style::InsideSolid}};
  for (const auto& tc : cases) {
    RecordingCanvas c(1000, 1000);
    c.SetDrawWidth(tc.width);
    c.SetDrawStyle(tc.style);
    c.Line(0, 0, 10, 10);
    const auto& op = OpAt<LineOp>(c, 0);
    EXPECT_EQ(op.pen.style, tc.recorded) << "width " << tc.width << " style " << tc.style;
    EXPECT_DOUBLE_EQ(op.pen.widthTwips, tc.width * 15.0);
  }
}

TEST(PlatformCanvasLine, PolylineAndPolygonMapEveryPoint) {
  RecordingCanvas c(1000, 1000);
  c.Scale(0, 10, 10, 0);
  c.SetFillStyle(fill_style::Solid);
  c.SetFillColor(kGreen);
  const std::vector<CanvasPoint> pts = {{0, 0}, {10, 0}, {5, 10}};
  // 100 twips a user unit with y upwards: (0, 0) lands at the bottom left as (0, 1000), and (5,
  // 10) at the top as (500, 0).
  c.Polygon(pts, kRed);
  c.Polyline(pts);
  const auto& polygon = OpAt<PolygonOp>(c, 0);
  EXPECT_EQ(polygon.points, (std::vector<CanvasPoint>{{0, 1000}, {1000, 1000}, {500, 0}}));
  EXPECT_EQ(polygon.pen.colour, kRed);
  EXPECT_EQ(polygon.brush, (CanvasBrush{kGreen, fill_style::Solid}));
  // Both forms share the mapping; the polygon adds a brush.
  EXPECT_EQ(OpAt<PolylineOp>(c, 1).points, polygon.points);
  c.Polygon(std::vector<CanvasPoint>{{1, 1}});  // a single point is no outline
  EXPECT_EQ(c.Ops().size(), 2u);
}

// ---- Circles, ellipses, arcs and pies ----------------------------------------------------------------

TEST(PlatformCanvasArc, CircleIsRoundOnTheSurfaceWithRadiusInHorizontalUnits) {
  RecordingCanvas c(2000, 2000);
  c.Scale(0, 0, 100, 50);  // 20 twips a user x, 40 a user y
  // The radius is counted in x units on both axes: 10 * 20 = 200 twips. With the y factor of 40
  // the circle would become an ellipse twice as high as it is wide.
  c.Circle(50, 25, 10, kRed);
  const auto& e = OpAt<EllipseOp>(c, 0);
  EXPECT_EQ(e.centre, (CanvasPoint{1000, 1000}));
  EXPECT_DOUBLE_EQ(e.radiusX, 200);
  EXPECT_DOUBLE_EQ(e.radiusY, 200);
  EXPECT_TRUE(e.full);
  EXPECT_EQ(e.pen.colour, kRed);
  // The centre becomes the current position.
  EXPECT_EQ(c.CurrentX(), 50);
  EXPECT_EQ(c.CurrentY(), 25);
}

TEST(PlatformCanvasArc, AspectMakesAnEllipse) {
  struct Case {
    double aspect, rx, ry;
  };
  // Aspect is height over width, and the longer axis keeps the given radius: 0.5 halves the
  // vertical one to 100, and 2 halves the horizontal one to 100.
  for (const Case tc : {Case{0.5, 200, 100}, Case{2, 100, 200}, Case{1, 200, 200}}) {
    RecordingCanvas c(2000, 2000);
    c.Circle(1000, 1000, 200, std::nullopt, std::nullopt, std::nullopt, tc.aspect);
    const auto& e = OpAt<EllipseOp>(c, 0);
    EXPECT_DOUBLE_EQ(e.radiusX, tc.rx) << "aspect " << tc.aspect;
    EXPECT_DOUBLE_EQ(e.radiusY, tc.ry) << "aspect " << tc.aspect;
  }
}

TEST(PlatformCanvasArc, ArcsAndPies) {
  RecordingCanvas c(2000, 2000);
  c.SetFillStyle(fill_style::Solid);
  c.SetFillColor(kGreen);

  // Angles are in radians, and positive ones draw the curve alone.
  c.Circle(1000, 1000, 500, kBlue, 0.0, kPi / 2);
  const auto& arc = OpAt<EllipseOp>(c, 0);
  EXPECT_FALSE(arc.full);
  EXPECT_DOUBLE_EQ(arc.startAngle, 0);
  EXPECT_DOUBLE_EQ(arc.endAngle, kPi / 2);
  EXPECT_FALSE(arc.radiusToStart);
  EXPECT_FALSE(arc.radiusToEnd);
  EXPECT_EQ(arc.brush.style, fill_style::Transparent);  // an open arc is never filled

  // A minus sign is no direction here: it asks for a line from the centre to that end, and the
  // angle itself is used without the sign. Two such lines close the figure, so it is filled.
  c.Circle(1000, 1000, 500, kBlue, -kPi / 4, -kPi);
  const auto& pie = OpAt<EllipseOp>(c, 1);
  EXPECT_DOUBLE_EQ(pie.startAngle, kPi / 4);
  EXPECT_DOUBLE_EQ(pie.endAngle, kPi);
  EXPECT_TRUE(pie.radiusToStart);
  EXPECT_TRUE(pie.radiusToEnd);
  EXPECT_EQ(pie.brush, (CanvasBrush{kGreen, fill_style::Solid}));

  c.Circle(1000, 1000, 500, kBlue, -kPi / 4, kPi);  // one radius only: still open
  const auto& half = OpAt<EllipseOp>(c, 2);
  EXPECT_TRUE(half.radiusToStart);
  EXPECT_FALSE(half.radiusToEnd);
  EXPECT_EQ(half.brush.style, fill_style::Transparent);

  c.Circle(1000, 1000, 500, kBlue, kPi);  // end omitted: up to a whole turn
  EXPECT_DOUBLE_EQ(OpAt<EllipseOp>(c, 3).endAngle, 2 * kPi);
}

TEST(PlatformCanvasArc, AnglesBeyondAWholeTurnAreRefused) {
  RecordingCanvas c(2000, 2000);
  // A whole turn is about 6.28, so 7.0 is too large, and so is -6.5 in the next line, since the
  // limit applies to the size without the sign.
  ExpectError(5, [&] { c.Circle(0, 0, 10, std::nullopt, 7.0, 1.0); });
  ExpectError(5, [&] { c.Circle(0, 0, 10, std::nullopt, 1.0, -6.5); });
  // The check comes before anything is recorded.
  EXPECT_TRUE(c.Ops().empty());
  // Exactly one turn either way is still accepted.
  c.Circle(0, 0, 10, std::nullopt, -2 * kPi, 2 * kPi);
  EXPECT_EQ(c.Ops().size(), 1u);
}

// ---- Text ------------------------------------------------------------------------------------------------

// Fixed measures: every character 100 twips wide, a line 250 twips high.
class FixedMetrics : public FontMetricsProvider {
 public:
  // Counts bytes, so a letter such as ä would count twice in UTF-8. The tests that check a width
  // with these measures therefore use plain ASCII text.
  double LineWidthTwips(const CanvasFont&, std::string_view line) const override { return 100.0 * line.size(); }
  double LineHeightTwips(const CanvasFont&) const override { return 250; }
};

TEST(PlatformCanvasText, PrintRecordsTheTextWithItsStyleAndRotation) {
  RecordingCanvas c(5000, 5000);
  c.SetFontMetrics(std::make_shared<FixedMetrics>());
  CanvasFont font;
  font.name = "Times New Roman";
  font.size = 12;
  font.bold = true;
  font.underline = true;
  c.SetFont(font);
  // Changes one property of the font set just before; the order matters, because SetFont replaces
  // the whole font.
  c.SetFontItalic(true);
  // Tenths of a degree, so 900 is a quarter turn.
  c.SetFontEscapement(900);
  c.SetForeColor(kRed);
  c.SetCurrentX(300);
  c.SetCurrentY(400);
  c.Print("Uppvärmning");

  const auto& t = OpAt<TextOp>(c, 0);
  EXPECT_EQ(t.at, (CanvasPoint{300, 400}));
  EXPECT_EQ(t.text, "Uppvärmning");
  EXPECT_EQ(t.font.name, "Times New Roman");
  EXPECT_EQ(t.font.size, 12);
  EXPECT_TRUE(t.font.bold);
  EXPECT_TRUE(t.font.italic);
  EXPECT_TRUE(t.font.underline);
  EXPECT_FALSE(t.font.strikethru);
  EXPECT_EQ(t.font.escapement, 900);
  EXPECT_EQ(t.colour, kRed);
  EXPECT_FALSE(t.opaque);
  // The line ended: back to the left edge, one line down.
  EXPECT_EQ(c.CurrentX(), 0);
  // 400 plus one line of 250.
  EXPECT_EQ(c.CurrentY(), 650);
}

TEST(PlatformCanvasText, OpaqueTextCarriesTheBackgroundColour) {
  RecordingCanvas c(5000, 5000);
  // Set before printing, since a new background colour wipes the recording.
  c.SetBackColor(kGreen);
  c.SetFontTransparent(false);
  c.Print("x");
  const auto& t = OpAt<TextOp>(c, 0);
  EXPECT_TRUE(t.opaque);
  EXPECT_EQ(t.backColour, kGreen);
}

TEST(PlatformCanvasText, PositionAfterPrintInUserUnits) {
  RecordingCanvas c(2000, 1000);
  c.SetFontMetrics(std::make_shared<FixedMetrics>());
  c.Scale(-10, 100, 90, 0);  // 20 twips a user x, -10 a user y
  c.SetCurrentX(10);
  c.SetCurrentY(80);
  // Three characters are 300 twips, or 15 user units, so the pen moves from 10 to 25 and the next
  // text starts there.
  c.Print("abc", PrintEnd::SameLine);
  EXPECT_DOUBLE_EQ(c.CurrentX(), 10 + 300.0 / 20);
  EXPECT_DOUBLE_EQ(c.CurrentY(), 80);
  c.Print("de");
  EXPECT_EQ(OpAt<TextOp>(c, 1).at, (CanvasPoint{c.ToTwipsX(25), c.ToTwipsY(80)}));
  EXPECT_DOUBLE_EQ(c.CurrentX(), -10);       // ScaleLeft
  EXPECT_DOUBLE_EQ(c.CurrentY(), 80 - 25.0);  // one line lower on an upward scale

  // Turned text moves the pen along its own line.
  c.SetFontEscapement(900);
  c.SetCurrentX(0);
  c.SetCurrentY(50);
  // At 90 degrees the text runs upwards: 200 twips are 20 user units, which takes y from 50 to 70
  // and leaves x where it was.
  c.Print("ab", PrintEnd::SameLine);
  EXPECT_NEAR(c.CurrentX(), 0, kEps);
  EXPECT_NEAR(c.CurrentY(), 50 + 200.0 / 10, kEps);
}

TEST(PlatformCanvasText, LineBreaksStartNewLinesAtTheLeftEdge) {
  RecordingCanvas c(5000, 5000);
  c.SetFontMetrics(std::make_shared<FixedMetrics>());
  c.SetCurrentX(1000);
  c.SetCurrentY(100);
  // The pair \r\n counts as one break, just like a lone \n. The lines start at 100, 350 and 600,
  // and the end of the last one moves the position to 850.
  c.Print("first\r\nsecond\nthird");
  ASSERT_EQ(c.Ops().size(), 3u);
  EXPECT_EQ(OpAt<TextOp>(c, 0).at, (CanvasPoint{1000, 100}));
  // Only the first line keeps the x of 1000; after a break the text starts at the left edge.
  EXPECT_EQ(OpAt<TextOp>(c, 1).at, (CanvasPoint{0, 350}));
  EXPECT_EQ(OpAt<TextOp>(c, 2).at, (CanvasPoint{0, 600}));
  EXPECT_EQ(c.CurrentY(), 850);
  // The widest line counts, here cdef with four characters, and the height is that of both lines.
  // An empty text still has the height of one line.
  EXPECT_DOUBLE_EQ(c.TextWidthTwips("ab\ncdef"), 400);
  EXPECT_DOUBLE_EQ(c.TextHeightTwips("ab\ncdef"), 500);
  EXPECT_DOUBLE_EQ(c.TextHeightTwips(""), 250);
}

TEST(PlatformCanvasText, ApproximateMetricsFollowFontAndText) {
  ApproximateFontMetrics m;
  CanvasFont f;
  f.size = 10;
  // These measures are estimates, so the test pins down relations between them and not exact
  // widths.
  EXPECT_GT(m.LineWidthTwips(f, "WWW"), m.LineWidthTwips(f, "iii"));
  EXPECT_DOUBLE_EQ(m.LineWidthTwips(f, ""), 0);
  EXPECT_DOUBLE_EQ(m.LineWidthTwips(f, "ö"), m.LineWidthTwips(f, "o"));  // one character, two bytes
  CanvasFont big = f;
  big.size = 20;
  EXPECT_DOUBLE_EQ(m.LineWidthTwips(big, "Heat"), 2 * m.LineWidthTwips(f, "Heat"));
  CanvasFont bold = f;
  bold.bold = true;
  EXPECT_GT(m.LineWidthTwips(bold, "Heat"), m.LineWidthTwips(f, "Heat"));
  // A line is a little more than the em: 10 points are 200 twips.
  EXPECT_GT(m.LineHeightTwips(f), 200);
  EXPECT_LT(m.LineHeightTwips(f), 280);
}

TEST(PlatformCanvasText, CanvasesUseTheProgramWideMeasureUnlessGivenTheirOwn) {
  RecordingCanvas c(1000, 1000);
  const double approximate = c.TextWidthTwips("abc");
  // The canvas already exists at this point and still picks up the new measure, so it is looked up
  // when text is measured and not stored at construction.
  SetDefaultFontMetrics(std::make_shared<FixedMetrics>());
  EXPECT_DOUBLE_EQ(c.TextWidthTwips("abc"), 300);
  // Null brings the built-in measure back. The setting is shared by the whole program, so leaving
  // it out would change the text widths in tests that run later.
  SetDefaultFontMetrics(nullptr);
  EXPECT_DOUBLE_EQ(c.TextWidthTwips("abc"), approximate);
}

// ---- Points, pictures, clipping ------------------------------------------------------------------------

TEST(PlatformCanvasPrimitives, PSetIsDrawWidthPixelsAcross) {
  RecordingCanvas c(1000, 1000);
  c.SetDrawWidth(3);
  c.SetForeColor(kBlue);
  c.PSet(10, 20);
  const auto& p = OpAt<PointOp>(c, 0);
  EXPECT_EQ(p.colour, kBlue);
  // Three pixels of 15 twips.
  EXPECT_DOUBLE_EQ(p.sizeTwips, 45);
  EXPECT_EQ(c.CurrentX(), 10);
  EXPECT_EQ(c.CurrentY(), 20);
}

TEST(PlatformCanvasPrimitives, PaintPictureAtOwnOrGivenSize) {
  RecordingCanvas c(2000, 1000);
  c.Scale(0, 100, 100, 0);
  // 4 x 2 pixels at 15 twips make 60 x 30 twips.
  Picture pic = Picture::FromImage(ImageData::Blank(4, 2));
  EXPECT_DOUBLE_EQ(pic.widthTwips, 60);
  c.PaintPicture(pic, 10, 90);
  const auto& natural = OpAt<PictureOp>(c, 0);
  EXPECT_EQ(natural.at, (CanvasPoint{200, 100}));
  EXPECT_DOUBLE_EQ(natural.widthTwips, 60);
  // The natural size does not pass through the scale, so the height stays positive even though y
  // grows upwards.
  EXPECT_DOUBLE_EQ(natural.heightTwips, 30);
  // A given size does pass through the scale: 20 * 20 = 400 across and 10 * -10 = -100 down.
  c.PaintPicture(pic, 10, 90, 20, 10);
  const auto& sized = OpAt<PictureOp>(c, 1);
  EXPECT_DOUBLE_EQ(sized.widthTwips, 400);
  EXPECT_DOUBLE_EQ(sized.heightTwips, -100);  // an upward scale turns the picture over
  ExpectError(481, [&] { c.PaintPicture(Picture{}, 0, 0); });
}

TEST(PlatformCanvasPrimitives, ClipRectangleIsRecordedInTwips) {
  RecordingCanvas c(2000, 1000);
  c.Scale(0, 100, 100, 0);
  // User y 10 lies at 900 twips and 90 at 100, so the corners are put in order before they are
  // recorded.
  c.SetClip(10, 10, 50, 90);
  c.ClearClip();
  EXPECT_EQ(OpAt<ClipOp>(c, 0), (ClipOp{true, CanvasRect{200, 100, 1000, 900}}));
  // Lifting the clip is a primitive of its own, in sequence with the drawing, so that a replay
  // knows where it ends.
  EXPECT_EQ(OpAt<ClipOp>(c, 1).on, false);
}

// ---- Clearing and colours ------------------------------------------------------------------------------

TEST(PlatformCanvasClear, ClsWipesTheDrawingAndResetsThePosition) {
  RecordingCanvas c(1000, 1000);
  int changes = 0;
  // Called once for each of the four changes below: a line, a new background, another line and
  // Cls.
  c.SetOnChanged([&] { ++changes; });
  c.Line(0, 0, 100, 100);
  c.SetBackColor(kGreen);  // a new background erases, as on a picture box
  EXPECT_TRUE(c.Ops().empty());
  EXPECT_EQ(c.Page().background, kGreen);
  c.Line(0, 0, 100, 100);
  c.Cls();
  EXPECT_TRUE(c.Ops().empty());
  EXPECT_EQ(c.CurrentX(), 0);
  EXPECT_EQ(c.CurrentY(), 0);
  EXPECT_EQ(changes, 4);
}

TEST(PlatformCanvasClear, SystemColoursResolveToPlainColours) {
  // The high bit marks a system colour, and the low byte says which one. The test expects fixed
  // results, so a drawing does not depend on the desktop it is made on.
  EXPECT_EQ(ResolveColour(static_cast<Long>(0x80000005u)), kColourWhite);
  EXPECT_EQ(ResolveColour(static_cast<Long>(0x8000000Fu)), MakeColour(240, 240, 240));
  EXPECT_EQ(ResolveColour(static_cast<Long>(0x80000012u)), kColourBlack);
  // Without the high bit the value is a plain colour, and its top byte is dropped.
  EXPECT_EQ(ResolveColour(0x01FF8040), 0xFF8040);
  RecordingCanvas c(1000, 1000);
  c.SetForeColor(static_cast<Long>(0x80000008u));
  c.SetBackColor(static_cast<Long>(0x8000000Fu));
  c.Line(0, 0, 1, 1);
  // The recording holds the resolved colour, so two recordings can be compared without knowing
  // about system colours.
  EXPECT_EQ(OpAt<LineOp>(c, 0).pen.colour, kColourBlack);
  EXPECT_EQ(c.Page().background, MakeColour(240, 240, 240));
  EXPECT_EQ(c.BackColor(), static_cast<Long>(0x8000000Fu));  // the property keeps what was set
}

TEST(PlatformCanvasClear, InvalidPropertyValuesAreRefused) {
  RecordingCanvas c(1000, 1000);
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"DrawWidth 0", [&] { c.SetDrawWidth(0); }},
      {"DrawStyle 7", [&] { c.SetDrawStyle(7); }},
      {"DrawStyle -1", [&] { c.SetDrawStyle(-1); }},
      {"FillStyle 8", [&] { c.SetFillStyle(8); }},
      {"DrawMode 0", [&] { c.SetDrawMode(0); }},
      {"DrawMode 17", [&] { c.SetDrawMode(17); }},
      {"FontSize 0", [&] { c.SetFontSize(0); }},
      {"FontSize 3000", [&] { c.SetFontSize(3000); }},
  };
  for (const auto& [name, action] : cases) {
    SCOPED_TRACE(name);
    // The cases share one canvas, so a value accepted by mistake would carry over to the checks
    // after the loop.
    ExpectError(380, action);
  }
  // The defaults of one pixel and 8 points have survived the refused values.
  EXPECT_EQ(c.DrawWidth(), 1);
  EXPECT_EQ(c.FontSize(), 8);
}

// ---- Comparing recordings ------------------------------------------------------------------------------

void DrawSample(Canvas& c, Long boxColour) {
  c.Scale(0, 100, 100, 0);
  c.SetDrawWidth(2);
  c.Line(0, 0, 100, 100, kBlue);
  // Second primitive, index 1, and the only one that depends on the argument.
  c.Line(10, 10, 40, 40, boxColour, LineForm::FilledBox);
  // Both angles are negative, which gives a filled-in outline with two radii and the
  // radius-to-start entry that the dump test looks for.
  c.Circle(70, 30, 10, kGreen, -0.5, -2.0);
  c.SetCurrentX(5);
  c.SetCurrentY(95);
  c.SetFontEscapement(450);
  c.Print("Diagram");
  c.PaintPicture(Picture::FromImage(ImageData::Blank(3, 3, 0xFF0000FFu)), 50, 50);
}

TEST(PlatformCanvasCompare, SameDrawingComparesEqualAndADifferentOneDoesNot) {
  RecordingCanvas a(3000, 2000), b(3000, 2000), other(3000, 2000);
  DrawSample(a, kRed);
  DrawSample(b, kRed);
  DrawSample(other, kGreen);
  EXPECT_EQ(a.Page(), b.Page());
  EXPECT_EQ(DescribeDifference(a.Page(), b.Page()), "");
  EXPECT_NE(a.Page(), other.Page());
  const std::string why = DescribeDifference(a.Page(), other.Page());
  // The description points to the first difference by its index and gives both colours, red and
  // the dark green 0, 128, 0.
  EXPECT_NE(why.find("[1]"), std::string::npos) << why;
  EXPECT_NE(why.find("#FF0000"), std::string::npos) << why;
  EXPECT_NE(why.find("#008000"), std::string::npos) << why;

  RecordingCanvas shorter(3000, 2000);
  DrawSample(shorter, kRed);
  shorter.Line(0, 0, 1, 1);
  EXPECT_NE(a.Page(), shorter.Page());
  // When one recording merely continues after the other, the surplus is reported as a number.
  EXPECT_NE(DescribeDifference(a.Page(), shorter.Page()).find("1 more"), std::string::npos);
}

TEST(PlatformCanvasCompare, PicturesCompareByContent) {
  RecordingCanvas inner(500, 500);
  inner.Line(0, 0, 500, 500);
  RecordingCanvas a(1000, 1000), b(1000, 1000);
  a.PaintPicture(inner.Snapshot(), 0, 0);
  b.PaintPicture(inner.Snapshot(), 0, 0);  // another object, the same drawing
  EXPECT_EQ(a.Page(), b.Page());
  // Changes the source after two snapshots were taken. If a snapshot shared the live drawing,
  // picture a would change along with it and equal c below.
  inner.Line(0, 500, 500, 0);
  RecordingCanvas c(1000, 1000);
  c.PaintPicture(inner.Snapshot(), 0, 0);
  EXPECT_NE(a.Page(), c.Page());
}

TEST(PlatformCanvasCompare, DumpNamesEveryPrimitive) {
  RecordingCanvas a(3000, 2000);
  DrawSample(a, kRed);
  const std::string dump = Dump(a.Page());
  // Looks for single words and not for the whole text, so the layout of the dump may change as
  // long as these words remain.
  for (const char* word : {"page 3000x2000", "line", "box", "ellipse", "radius-to-start", "text", "\"Diagram\"",
                           "esc=450", "picture", "raster 3x3"}) {
    EXPECT_NE(dump.find(word), std::string::npos) << word << " missing in\n" << dump;
  }
}

}  // namespace
}  // namespace qn7
