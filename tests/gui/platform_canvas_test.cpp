/*
 * Draws on a recording canvas, turns the recorded page into an image and checks single pixels, so
 * the drawing calls and their rendering are tested together. Several tests switch the canvas to
 * pixel units so that drawn and checked coordinates agree; others pass twips or set a scale. Text
 * is judged by its ink bounds and by relations between measured sizes, so the results do not hang
 * on exact glyph shapes. The last test draws on the canvas that a widget owns and grabs the widget
 * as a picture.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <filesystem>

#include "runtime/runtime_error.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/qt_canvas.h"
#include "platform/canvas.h"

namespace qn7::gui {
namespace {

constexpr Long kRed = MakeColour(255, 0, 0);
constexpr Long kBlue = MakeColour(0, 0, 255);
constexpr Long kGreen = MakeColour(0, 160, 0);

// 200 x 100 pixels at 96 dots an inch; the scale counts pixels with y growing upwards.
constexpr double kWidthTwips = 3000;
// A pixel is 1440 / 96 = 15 twips here, hence 1500 / 15 = 100 rows; tests that set no scale pass
// their coordinates in twips.
constexpr double kHeightTwips = 1500;

void DrawRedBoxAndBlueLine(Canvas& c) {
  // The scale runs from y 100 at the top to 0 at the foot, so y 80 lands on pixel row 100 - 80 =
  // 20 and y 40 on row 60.
  c.Scale(0, 100, 200, 0);
  c.Line(20, 80, 60, 40, kRed, LineForm::FilledBox);  // pixels x 20..60, y 20..60
  c.SetDrawWidth(3);
  c.Line(100, 50, 180, 50, kBlue);  // pixel row 50, x 100..180
}

// Compares channel by channel; the default of 8 suits filled areas, while thin strokes, whose
// edges may blend with the background, are compared with 40 or 60.
bool Near(QColor a, QColor b, int tolerance = 8) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

::testing::AssertionResult PixelIs(const QImage& image, int x, int y, QColor expected) {
  const QColor got = image.pixelColor(x, y);
  if (Near(got, expected)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is " << got.name().toStdString()
                                       << ", expected " << expected.name().toStdString();
}

// The box of pixels that differ from white.
QRect InkBounds(const QImage& image) {
  // Starts as a null rectangle, which a union ignores, so the first inked pixel sets the box; a
  // blank image gives an empty one, which callers must check.
  QRect r;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (!Near(image.pixelColor(x, y), Qt::white, 40)) r |= QRect(x, y, 1, 1);
    }
  }
  return r;
}

TEST(GuiPlatformCanvas, RecordingRenderedShowsTheDrawing) {
  RecordingCanvas c(kWidthTwips, kHeightTwips);
  DrawRedBoxAndBlueLine(c);
  const QImage image = RenderPage(c.Page());
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(200, 100));
  EXPECT_TRUE(PixelIs(image, 40, 40, Qt::red));
  EXPECT_TRUE(PixelIs(image, 22, 58, Qt::red));
  EXPECT_TRUE(PixelIs(image, 140, 50, Qt::blue));
  EXPECT_TRUE(PixelIs(image, 5, 5, Qt::white));
  EXPECT_TRUE(PixelIs(image, 80, 40, Qt::white));   // right of the box
  EXPECT_TRUE(PixelIs(image, 140, 55, Qt::white));  // below the line
  EXPECT_TRUE(PixelIs(image, 190, 95, Qt::white));
}

TEST(GuiPlatformCanvas, HatchedFillLeavesGapsAndSolidFillDoesNot) {
  RecordingCanvas c(kWidthTwips, kHeightTwips);
  c.SetFillColor(kGreen);
  c.SetFillStyle(fill_style::Cross);
  c.Line(300, 300, 1200, 1200, kColourBlack, LineForm::Box);  // pixels 20..80
  c.SetFillStyle(fill_style::Solid);
  c.Line(1800, 300, 2700, 1200, kColourBlack, LineForm::Box);  // pixels 120..180
  const QImage image = RenderPage(c.Page());
  int green = 0, white = 0;
  // Stays 5 pixels inside the outline, so its black does not count; of the 50 x 50 = 2500 pixels
  // more than 1000 must be white gaps.
  for (int y = 25; y < 75; ++y) {
    for (int x = 25; x < 75; ++x) {
      if (Near(image.pixelColor(x, y), QColor(0, 160, 0), 40)) ++green;
      if (Near(image.pixelColor(x, y), Qt::white)) ++white;
    }
  }
  EXPECT_GT(green, 100);
  EXPECT_GT(white, 1000);
  EXPECT_TRUE(PixelIs(image, 150, 50, QColor(0, 160, 0)));
  EXPECT_TRUE(PixelIs(image, 20, 50, Qt::black));  // the outline
}

TEST(GuiPlatformCanvas, PieRunsCounterClockwiseFromThreeOClock) {
  RecordingCanvas c(kWidthTwips, kHeightTwips);
  c.SetScaleMode(scale_mode::Pixels);
  c.SetFillStyle(fill_style::Solid);
  c.SetFillColor(kGreen);
  c.Circle(100, 50, 40, kColourBlack, -0.1, -1.4);  // about 6 to 80 degrees: the upper right
  const QImage image = RenderPage(c.Page());
  // 15 right and 15 up of the centre is 45 degrees and about 21 pixels out, inside the radius of
  // 40; a pie turned clockwise would cover (115, 65) instead.
  EXPECT_TRUE(PixelIs(image, 115, 35, QColor(0, 160, 0)));  // up and right of the centre
  EXPECT_TRUE(PixelIs(image, 115, 65, Qt::white));          // down and right
  EXPECT_TRUE(PixelIs(image, 85, 35, Qt::white));           // up and left
}

TEST(GuiPlatformCanvas, DiagonalHatchesLeanTheRightWay) {
  for (const Integer style : {fill_style::UpwardDiagonal, fill_style::DownwardDiagonal}) {
    RecordingCanvas c(kWidthTwips, kHeightTwips);
    c.SetScaleMode(scale_mode::Pixels);
    c.SetFillStyle(style);
    c.SetFillColor(kBlue);
    c.Line(10, 10, 190, 90, kColourBlack, LineForm::Box);
    const QImage image = RenderPage(c.Page());
    // A hatch pixel in the middle, and the neighbours along either diagonal.
    int x = 100;
    // The test does not assume where the hatch lines fall, so it searches this row for up to 20
    // pixels; from the line found, a step of 2 right and 2 up or down stays on the line only in
    // its own direction.
    const int y = 50;
    while (!Near(image.pixelColor(x, y), Qt::blue, 60) && x < 120) ++x;
    ASSERT_LT(x, 120) << "no hatch line in the middle";
    const bool rising = Near(image.pixelColor(x + 2, y - 2), Qt::blue, 60);
    const bool falling = Near(image.pixelColor(x + 2, y + 2), Qt::blue, 60);
    EXPECT_EQ(rising, style == fill_style::UpwardDiagonal) << "style " << style;
    EXPECT_EQ(falling, style == fill_style::DownwardDiagonal) << "style " << style;
  }
}

TEST(GuiPlatformCanvas, TextTurnsWithItsEscapement) {
  const auto inkOf = [](Integer escapement) {
    RecordingCanvas c(6000, 6000);
    c.SetFontSize(12);
    c.SetFontEscapement(escapement);
    c.SetCurrentX(3000);
    c.SetCurrentY(3000);
    c.Print("Energianvändning");
    return InkBounds(RenderPage(c.Page()));
  };
  const QRect flat = inkOf(0);
  // The escapement counts tenths of a degree, so 900 is a quarter turn; both texts start at 3000 /
  // 15 = pixel 200 across and down.
  const QRect up = inkOf(900);
  ASSERT_FALSE(flat.isEmpty());
  ASSERT_FALSE(up.isEmpty());
  EXPECT_GT(flat.width(), 3 * flat.height());
  EXPECT_GT(up.height(), 3 * up.width());
  // Counter-clockwise about the upper-left corner: the turned line rises from (200, 200).
  EXPECT_LE(up.bottom(), 201);
  EXPECT_GE(up.left(), 199);
  EXPECT_GE(flat.left(), 199);
  EXPECT_GE(flat.top(), 199);
}

TEST(GuiPlatformCanvas, QtMetricsMeasureRealText) {
  QtFontMetrics m;
  CanvasFont f;
  f.size = 10;
  const double one = m.LineWidthTwips(f, "Energi");
  EXPECT_GT(one, 0);
  EXPECT_NEAR(m.LineWidthTwips(f, "EnergiEnergi"), 2 * one, one * 0.05);
  EXPECT_GT(m.LineWidthTwips(f, "WWWW"), m.LineWidthTwips(f, "iiii"));
  EXPECT_GT(m.LineHeightTwips(f), 180);  // about the em of 200 twips and a little more
  EXPECT_LT(m.LineHeightTwips(f), 320);
  CanvasFont big = f;
  big.size = 20;
  EXPECT_NEAR(m.LineWidthTwips(big, "Energi"), 2 * one, one * 0.05);

  RecordingCanvas c(2000, 1000);
  c.SetFontMetrics(std::make_shared<QtFontMetrics>());
  c.SetFontSize(10);
  // 2000 twips over 200 units make 10 twips a unit, so the width in units is a tenth of that in
  // twips.
  c.Scale(0, 0, 200, 100);
  EXPECT_NEAR(c.TextWidth("Energi"), one / 10, 1e-9);
}

TEST(GuiPlatformCanvas, PicturesArePaintedIntoTheirRectangle) {
  QImage red(10, 10, QImage::Format_RGB32);
  red.fill(Qt::red);
  // 3780 dots a metre is about 96 an inch, so 10 pixels measure 10 / 96 x 1440 = 150 twips.
  red.setDotsPerMeterX(3780);
  red.setDotsPerMeterY(3780);
  const Picture raster = PictureFromImage(red);
  EXPECT_NEAR(raster.widthTwips, 150, 0.1);

  RecordingCanvas inner(1500, 1500);
  inner.Line(0, 0, 1500, 1500, kBlue, LineForm::FilledBox);

  RecordingCanvas c(kWidthTwips, kHeightTwips);
  c.SetScaleMode(scale_mode::Pixels);
  c.PaintPicture(raster, 10, 10);                     // its own 10 x 10 pixels
  // The target spans x 100 to 150 and y 20 to 60, so (145, 55) is inside while x 155 and y 65 fall
  // just outside.
  c.PaintPicture(inner.Snapshot(), 100, 20, 50, 40);  // a drawing stretched to 50 x 40
  const QImage image = RenderPage(c.Page());
  EXPECT_TRUE(PixelIs(image, 15, 15, Qt::red));
  EXPECT_TRUE(PixelIs(image, 22, 15, Qt::white));
  EXPECT_TRUE(PixelIs(image, 145, 55, Qt::blue));
  EXPECT_TRUE(PixelIs(image, 155, 55, Qt::white));
  EXPECT_TRUE(PixelIs(image, 120, 65, Qt::white));

  const ImageData back = ToImageData(ToQImage(raster.image));
  EXPECT_EQ(back, raster.image);
}

TEST(GuiPlatformCanvas, ClipKeepsDrawingInsideTheRectangle) {
  RecordingCanvas c(kWidthTwips, kHeightTwips);
  c.SetScaleMode(scale_mode::Pixels);
  c.SetClip(0, 0, 100, 100);
  c.Line(50, 10, 150, 90, kRed, LineForm::FilledBox);
  // Without lifting the clip the blue strip would stop at x 100 and pixel (140, 97) would stay
  // white.
  c.ClearClip();
  c.Line(50, 95, 150, 99, kBlue, LineForm::FilledBox);
  const QImage image = RenderPage(c.Page());
  EXPECT_TRUE(PixelIs(image, 90, 50, Qt::red));
  EXPECT_TRUE(PixelIs(image, 110, 50, Qt::white));
  EXPECT_TRUE(PixelIs(image, 140, 97, Qt::blue));
}

TEST(GuiPlatformCanvas, WidgetHostsItsCanvasAndFollowsItsSize) {
  CanvasWidget widget;
  int resized = 0;
  QObject::connect(&widget, &CanvasWidget::resized, [&] { ++resized; });
  widget.resize(300, 150);
  widget.show();
  // Qt delivers a hidden widget's resize when it is shown, and more than one may come, so only a
  // lower bound is asserted.
  ASSERT_GE(resized, 1);
  RecordingCanvas& c = widget.canvas();
  EXPECT_NEAR(c.WidthTwips(), 300 * c.TwipsPerPixelX(), 1e-9);
  EXPECT_NEAR(c.HeightTwips(), 150 * c.TwipsPerPixelY(), 1e-9);
  c.Scale(0, 0, 300, 150);
  c.Cls();
  c.Line(100, 50, 200, 100, kRed, LineForm::FilledBox);
  const QImage shot = widget.grab().toImage();
  EXPECT_TRUE(PixelIs(shot, 150, 75, Qt::red));
  EXPECT_TRUE(PixelIs(shot, 50, 75, Qt::white));
}

}  // namespace
}  // namespace qn7::gui
