#include "printing/diagrams/diagram_target.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "printing/diagrams/diagram_surfaces.h"
#include "printing/diagrams/diagram_text.h"

namespace qn7 {
namespace {

class DiagramTarget : public test::DiagramSurfaces {
 protected:
  std::vector<LineOp> Lines(DiagramSurface s) const {
    std::vector<LineOp> out;
    for (const CanvasOp& op : Drawing(s).ops)
      if (const auto* l = std::get_if<LineOp>(&op)) out.push_back(*l);
    return out;
  }
  std::vector<TextOp> Texts(DiagramSurface s) const {
    std::vector<TextOp> out;
    for (const CanvasOp& op : Drawing(s).ops)
      if (const auto* t = std::get_if<TextOp>(&op)) out.push_back(*t);
    return out;
  }
};

// Page centimetres by the place on the page and the type's scale; screen units by the picture's.
TEST_F(DiagramTarget, PointsLandWhereThePageAndTheScreenMappingsPutThem) {
  struct Case {
    Integer type;
    Single place;
    Integer scale;
    double x, y, pageX, pageY, screenX, screenY;
  };
  const Case cases[] = {
      {-2, 1, 40, 0, 23, 5, 18.5, 100, 500},       // indoor scale centred on 23 degrees
      {-2, 1, 40, 0, 30, 5, 15.7, 100, 290},       // 2.5 degrees a centimetre
      {0, 3, 40, 0, 0, 13, 18.5, 100, 500},        // right half starts 8 cm to the right
      {0, 3, 40, 150, -10, 20.5, 20.5, 1000, 650},  // half width: 0.05 cm a unit; 5 degrees a cm
      {1, 1, 100, 50, 50, 10, 18.5, 400, 565},     // power: 10 cm from 0 to the scale
      {4, 2, 100, 100, 50, 10, 18.5, 700, 50},     // flow: screen y as it stands
      {0, 0, 40, 70, 10, 5, 16.5, 520, 350},       // no place: every x at 5 cm
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " place " << c.place << " x " << c.x << " y " << c.y);
    appState().DiagramType = c.type;
    appState().DiagramPrintPlace = c.place;
    appState().DiagramScale = c.scale;
    for (DiagramSurface s : {DiagramSurface::Printer, DiagramSurface::ResultPane}) {
      Use(s);
      const std::size_t before = Lines(s).size();
      DiagramLine(c.x, c.y, c.x, c.y, 0);
      ASSERT_EQ(Lines(s).size(), before + 1);
      const CanvasPoint p = Back(s, Lines(s).back().from);
      const bool page = s == DiagramSurface::Printer;
      EXPECT_NEAR(p.x, page ? c.pageX : c.screenX, 1e-3);
      EXPECT_NEAR(p.y, page ? c.pageY : c.screenY, 1e-3);
    }
  }
}

// Paper keeps the printable area and turns white strokes black; the preview page is a page of
// the same paper and shows the same; the pictures take both as they are.
TEST_F(DiagramTarget, PaperClampsIntoThePrintableAreaAndDrawsWhiteInBlack) {
  appState().DiagramType = 0;
  appState().DiagramPrintPlace = 1;
  for (DiagramSurface s : test::kAllSurfaces) {
    SCOPED_TRACE(static_cast<int>(s));
    Use(s);
    DiagramLine(0, 0, 200, 0, kColourWhite);  // the end maps to 25 cm, beyond Max_X = 21
    const LineOp l = Lines(s).back();
    const CanvasPoint a = Back(s, l.from), b = Back(s, l.to);
    if (DiagramOnPage(s)) {
      EXPECT_NEAR(a.x, 5, 1e-3);
      EXPECT_NEAR(b.x, 21 - 0.01, 1e-3);
      EXPECT_EQ(l.pen.colour, kColourBlack);
    } else {
      EXPECT_NEAR(b.x, 1300, 1e-3);
      EXPECT_EQ(l.pen.colour, kColourWhite);
    }
  }
}

// On paper a temperature curve ends at its axis (-30 to 45 degrees, the indoor one from 10): the
// pane's caption stands just below it. The pictures and the other diagrams draw as before.
TEST_F(DiagramTarget, OnPaperATemperatureCurveEndsAtItsAxis) {
  struct Case {
    const char* what;
    Integer type;
    DiagramSurface s;
    double x1, y1, x2, y2;
    bool drawn;
    double endX, endY;  // the stroke's end, page cm or screen units
  };
  const Case cases[] = {
      // (10, 0) to (30, -40) meets -30 at 10 + 20 x 30 / 40 = 25: 5 + 0.1 x 25 = 7.5 cm, 18.5 + 0.2 x 30 = 24.5 cm.
      {"building, through the axis", -1, DiagramSurface::Printer, 10, 0, 30, -40, true, 7.5, 24.5},
      {"building, wholly below", -1, DiagramSurface::Printer, 10, -35, 30, -40, false, 0, 0},
      // (0, 20) to (10, 0) meets 10 at 5: 5.5 cm; 18.5 - 0.4 x (10 - 23) = 23.7 cm.
      {"indoor, below 10", -2, DiagramSurface::Printer, 0, 20, 10, 0, true, 5.5, 23.7},
      // The window's picture: 100 + 6 x 30 = 280, 500 + 15 x 40 = 1100.
      {"building on the screen", -1, DiagramSurface::ResultPane, 10, 0, 30, -40, true, 280, 1100},
      // Power at scale 40: 5 + 0.1 x 10 = 6 cm, 13.5 + 10 x (-40 / 40) = 3.5 cm.
      {"power", 1, DiagramSurface::Printer, 0, 0, 10, -40, true, 6, 3.5},
  };
  appState().DiagramPrintPlace = 1;
  appState().DiagramScale = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    appState().DiagramType = c.type;
    Use(c.s);
    const std::size_t before = Lines(c.s).size();
    DiagramLine(c.x1, c.y1, c.x2, c.y2, 0);
    ASSERT_EQ(Lines(c.s).size(), before + (c.drawn ? 1 : 0));
    if (!c.drawn) continue;
    const CanvasPoint end = Back(c.s, Lines(c.s).back().to);
    EXPECT_NEAR(end.x, c.endX, 1e-3);
    EXPECT_NEAR(end.y, c.endY, 1e-3);
  }
}

TEST_F(DiagramTarget, APaneOfZeroGetsTheFirstPaneFromALineButStopsABoxOnTheScreenOnly) {
  appState().DiagramType = 0;
  Use(DiagramSurface::ResultPane);
  appState().Pv_DayPart = 0;
  DiagramBox(0, 0, 10, 10, 0xFF);
  EXPECT_TRUE(pane1.Ops().empty());
  EXPECT_EQ(appState().Pv_DayPart, 0);
  DiagramLine(0, 0, 10, 10, 0xFF);
  EXPECT_EQ(appState().Pv_DayPart, 1);
  EXPECT_EQ(Lines(DiagramSurface::ResultPane).size(), 1u);

  // A printed undivided diagram never needs a window picture.
  Use(DiagramSurface::Printer);
  appState().Pv_DayPart = 0;
  appState().DiagramPrintPlace = 1;
  DiagramBox(0, 0, 10, 10, 0xFF);
  EXPECT_EQ(printer->CurrentPage().ops.size(), 1u);
}

TEST_F(DiagramTarget, LineWidthsAreAQuarterOnTheScreenAndAtLeastOneEverywhere) {
  struct Case {
    DiagramSurface s;
    double w;
    Integer style, width;
    double after;
  };
  const Case cases[] = {
      {DiagramSurface::Printer, 0, draw_style::Solid, 1, 1},
      {DiagramSurface::ResultPane, 0, draw_style::Solid, 1, 0},
      {DiagramSurface::CopyPicture, 10, draw_style::Solid, 2, 10},
      {DiagramSurface::Printer, -6, draw_style::Dot, 6, -6},
      {DiagramSurface::ResultPane, -6, draw_style::Dot, 1, -6},
      {DiagramSurface::Printer, -0.5, draw_style::Dot, 1, -1},
      {DiagramSurface::PreviewPage, 0, draw_style::Solid, 1, 1},  // as on paper
      {DiagramSurface::PreviewPage, 5, draw_style::Solid, 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.s) << " w " << c.w);
    Use(c.s);
    double w = c.w;
    DiagramDrawWidth(w);
    Canvas& target = DiagramSurfaceCanvas(c.s);
    EXPECT_EQ(target.DrawStyle(), c.style);
    EXPECT_EQ(target.DrawWidth(), c.width);
    EXPECT_DOUBLE_EQ(w, c.after);
  }
}

TEST_F(DiagramTarget, ASpanIsMovedInsideThePrintableAreaOrRefusedWhenWider) {
  PrinterProp& p = popt().prints();
  p.Min_X = 1, p.Max_X = 20, p.Min_Y = 1, p.Max_Y = 28;
  p.Scale_X1 = p.Scale_Y1 = 1;
  Use(DiagramSurface::Printer);
  struct Case {
    bool vertical;
    double a, b;
    bool fits;
    double a2, b2;
  };
  const Case cases[] = {
      {false, 3, 5, true, 3, 5},         {false, 19, 21, true, 18, 20},    {false, 0, 25, false, 0, 25},
      {false, 0.5, 2, true, 1, 2},       {true, 27.5, 28.5, true, 26.8, 28}, {true, 0.5, 1.5, true, 1.2, 1.5},
      {true, 0, 30, false, 0, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.vertical << " " << c.a << ".." << c.b);
    printer->SetCurrentX(-1);
    printer->SetCurrentY(-1);
    double a = c.a, b = c.b;
    EXPECT_EQ(c.vertical ? DiagramFitSpanY(a, b) : DiagramFitSpanX(a, b), c.fits);
    EXPECT_NEAR(a, c.a2, 1e-9);
    EXPECT_NEAR(b, c.b2, 1e-9);
    const double current = c.vertical ? printer->CurrentY() : printer->CurrentX();
    EXPECT_NEAR(current, c.fits ? c.a2 : -1, 1e-9);
  }
}

TEST_F(DiagramTarget, TextsAreAlignedAtTheirPointAndKeptOnThePaper) {
  appState().DiagramType = 0;
  appState().DiagramPrintPlace = 1;
  Use(DiagramSurface::Printer);
  const std::string text = "Utetemperatur";
  const double w = printer->TextWidth(text) / test::kTwipsPerCm;
  const double h = printer->TextHeight(text) / test::kTwipsPerCm;
  struct Case {
    Integer code;
    double x, y, left, top;
  };
  const Case cases[] = {
      {1, 50, 0, 10 - w / 2, 18.5},       // centred on 10 cm
      {4, 50, 0, 10 - w, 18.5},           // ends at 10 cm
      {3, 50, 0, 10 - w / 2, 18.5 - h},   // stands above the point
      {0, 160, 0, 21 - w, 18.5},          // would pass Max_X: ends there
      {0, 0, 90, 5, 1 + 0.2},             // top above Min_Y: 0.2 cm under it
      {0, 0, -48, 5, 28 - h - 0.2},       // bottom below Max_Y: lifted
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << " x " << c.x << " y " << c.y);
    DiagramText(c.code, c.x, c.y, text);
    const CanvasPoint at = Back(DiagramSurface::Printer, Texts(DiagramSurface::Printer).back().at);
    EXPECT_NEAR(at.x, c.left, 1e-3);
    EXPECT_NEAR(at.y, c.top, 1e-3);
  }
  // Another code prints where the surface stands.
  printer->SetCurrentX(3 * test::kTwipsPerCm);
  printer->SetCurrentY(4 * test::kTwipsPerCm);
  DiagramText(5, 50, 0, text);
  const CanvasPoint at = Back(DiagramSurface::Printer, Texts(DiagramSurface::Printer).back().at);
  EXPECT_NEAR(at.x, 3, 1e-3);
  EXPECT_NEAR(at.y, 4, 1e-3);
}

TEST_F(DiagramTarget, AVerticalTextStandsACharacterUnderTheOtherOnTheColumn) {
  appState().DiagramType = 0;
  appState().DiagramPrintPlace = 1;
  Use(DiagramSurface::Printer);
  const double whole = printer->TextHeight("Tem") / test::kTwipsPerCm;
  DiagramTextVertical(50, 10, "Tem");
  EXPECT_EQ(DiagramCurveIndex(), 4);
  const std::vector<TextOp> t = Texts(DiagramSurface::Printer);
  ASSERT_EQ(t.size(), 3u);
  const double y0 = 18.5 - 0.2 * 10;
  for (int h = 1; h <= 3; ++h) {
    const CanvasPoint at = Back(DiagramSurface::Printer, t[static_cast<std::size_t>(h - 1)].at);
    // One line apart from half a line under the mapped point: letters half a line apart ran into
    // each other on paper.
    EXPECT_NEAR(at.y, y0 + whole / 2 + (h - 1) * whole, 1e-3);
    const double w = printer->TextWidth(t[static_cast<std::size_t>(h - 1)].text) / test::kTwipsPerCm;
    EXPECT_NEAR(at.x + w / 2, 10, 1e-3);
  }
  // On the screen one character height apart from the mapped top.
  Use(DiagramSurface::ResultPane);
  DiagramTextVertical(0, -20, "ab");
  const std::vector<TextOp> s = Texts(DiagramSurface::ResultPane);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_NEAR(Back(DiagramSurface::ResultPane, s[0].at).y, 500 - 300, 1e-3);
  EXPECT_NEAR(Back(DiagramSurface::ResultPane, s[1].at).y, 200 + pane1.TextHeight("a"), 1e-3);
}

}  // namespace
}  // namespace qn7
