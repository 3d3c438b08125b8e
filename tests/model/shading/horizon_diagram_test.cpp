// The horizon diagram drawn on recording canvases: the sky cells and their colours, the out-of-
// range sky values, the bar charts and their labels, the axes and sun paths, the manual mode and
// the print page.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "app/program.h"
#include "runtime/locale_signs.h"
#include "horizon_window_fixture.h"
#include "model/shading/shading_factor.h"
#include "platform/canvas.h"
#include "platform/message_box.h"

namespace qn7 {
namespace {

using test::TestHorizonWindow;

constexpr Long kWhite = MakeColour(255, 255, 255);
constexpr Long kBlack = MakeColour(0, 0, 0);
constexpr Long kGrey = MakeColour(128, 128, 128);
constexpr Long kYellow = MakeColour(255, 255, 0);
constexpr Long kRed = MakeColour(255, 0, 0);

std::vector<RectOp> Boxes(const RecordingCanvas& c) {
  std::vector<RectOp> out;
  for (const CanvasOp& op : c.Ops())
    if (const auto* r = std::get_if<RectOp>(&op)) out.push_back(*r);
  return out;
}

std::vector<LineOp> Lines(const RecordingCanvas& c) {
  std::vector<LineOp> out;
  for (const CanvasOp& op : c.Ops())
    if (const auto* l = std::get_if<LineOp>(&op)) out.push_back(*l);
  return out;
}

class HorizonDiagramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    h.reset();
  }
  void TearDown() override { ResetAllState(); }

  // The sky cell (c, r) of the fine grid: drawn after the white frame and the grey sky area,
  // column by column.
  const RectOp& FineCell(const std::vector<RectOp>& boxes, int c, int r) { return boxes[2 + c * 90 + r]; }

  ShadingFactor h;
  TestHorizonWindow w;
  ScriptedMessageBoxes boxes;
};

TEST_F(HorizonDiagramTest, FineGridDrawsEveryCellInItsGreyLevel) {
  h.Part(0)->TopAngleLow = h.Part(0)->TopAngleHigh = 10;  // rows 0..10 hidden
  h.Zero_(w.window, 0);
  h.DRAW_(w.window, 0);
  const auto cells = Boxes(*w.drw);
  // Frame, sky area, 360 x 90 cells, axes (1 + 37 ticks + 5 axes with 10 ticks each).
  ASSERT_EQ(cells.size(), 2u + 32400u + 1u + 37u + 5u * 11u);
  EXPECT_EQ(cells[0].brush.colour, kWhite);
  EXPECT_EQ(cells[1].brush.colour, kGrey);
  EXPECT_EQ(FineCell(cells, 0, 0).brush.colour, kBlack);
  EXPECT_EQ(FineCell(cells, 200, 10).brush.colour, kBlack);
  EXPECT_EQ(FineCell(cells, 200, 11).brush.colour, kWhite);
  // The cell of column 200, row 11 sits at azimuth 19.5..20.5, elevation 11..12.
  const RectOp& cell = FineCell(cells, 200, 11);
  EXPECT_NEAR(w.drw->FromTwipsX(cell.rect.left), 19.5, 1e-9);
  EXPECT_NEAR(w.drw->FromTwipsX(cell.rect.right), 20.5, 1e-9);
  EXPECT_NEAR(w.drw->FromTwipsY(cell.rect.bottom), 11, 1e-9);
  EXPECT_NEAR(w.drw->FromTwipsY(cell.rect.top), 12, 1e-9);
  EXPECT_TRUE(boxes.Records().empty());
}

TEST_F(HorizonDiagramTest, SkyValueAHairAboveOneIsTakenAsOneWithoutAWord) {
  h.Zero_(w.window, 0);
  SkyViewTable& grid = h.SkyView();
  grid.at(10, 20) = 1.0005f;
  grid.at(11, 20) = 1.001f;
  grid.at(12, 20) = -0.005f;
  h.DRAW_(w.window, 0);
  EXPECT_TRUE(boxes.Records().empty());
  EXPECT_EQ(h.GetSkyView(10, 20), 1);
  EXPECT_EQ(h.GetSkyView(11, 20), 1);
  EXPECT_EQ(h.GetSkyView(12, 20), 0);
  const auto cells = Boxes(*w.drw);
  EXPECT_EQ(FineCell(cells, 10, 20).brush.colour, kWhite);
  EXPECT_EQ(FineCell(cells, 12, 20).brush.colour, kBlack);
}

TEST_F(HorizonDiagramTest, SkyValueOutOfRangeIsReportedOnceAndTheDrawingGoesOn) {
  h.Zero_(w.window, 0);
  SkyViewTable& grid = h.SkyView();
  grid.at(10, 20) = 1.5f;
  grid.at(30, 5) = -0.5f;
  EXPECT_NO_THROW(h.DRAW_(w.window, 0));
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "SkyRorectionfactor not propriet value! SkyView(I,J)=1.5 I=10 J=20");
  EXPECT_EQ(boxes.Records()[0].buttons, vbOKOnly);
  // Clamped into the grid, and the whole diagram drawn.
  EXPECT_EQ(h.GetSkyView(10, 20), 1);
  EXPECT_EQ(h.GetSkyView(30, 5), 0);
  EXPECT_EQ(Lines(*w.drw).size(), 9u * 230u);
  EXPECT_EQ(w.form.Text(ControlId("ShFak1", 0)), "1.0000");
}

TEST_F(HorizonDiagramTest, CoarseGridShowsOutOfRangeValuesAndKeepsThem) {
  h.Zero_(w.window, 0);
  SkyViewTable& grid = h.SkyView();
  grid.at(10, 20) = 1.0001f;
  grid.at(30, 0) = -0.5f;
  grid.at(0, 0) = 0.5f;
  h.DRAW_(w.window, 1);
  const auto cells = Boxes(*w.drw);
  ASSERT_GE(cells.size(), 2u + 324u);
  // Coarse cells: c = 0, 10, ..., 350 and within each r = 0, 10, ..., 80.
  auto coarse = [&](int c, int r) { return cells[2 + (c / 10) * 9 + r / 10].brush.colour; };
  EXPECT_EQ(coarse(10, 20), kYellow);
  EXPECT_EQ(coarse(30, 0), kRed);
  EXPECT_EQ(coarse(0, 0), MakeColour(128, 128, 128));
  EXPECT_EQ(coarse(20, 0), kWhite);
  EXPECT_EQ(cells.size(), 2u + 324u + 93u);
  EXPECT_EQ(h.GetSkyView(10, 20), 1.0001f);
  EXPECT_EQ(h.GetSkyView(30, 0), -0.5f);
  EXPECT_TRUE(boxes.Records().empty());
}

TEST_F(HorizonDiagramTest, BarChartsShowTheFactorsWithTheirSeasons) {
  ScopedLocaleSigns signs(swedishLocaleSigns());
  h.ShadingFactors(2, 1, 0) = 0.7f;   // diffuse, south, whole year
  h.ShadingFactors(2, 1, 1) = 0.5f;   // summer: at the threshold
  h.ShadingFactors(2, 1, 2) = 0.5001f;
  h.ShadingFactors(1, 3, 1) = 0.25f;  // direct, west, summer
  h.DRAW_(w.window, 0);

  // Diffuse south is chart 6: its left end carries the winter period, its right end summer.
  EXPECT_EQ(w.form.Caption(ControlId("SomV", 6)), "0,50");
  EXPECT_EQ(w.window.LabelTop(ControlId("SomV", 6)), 40);
  EXPECT_EQ(w.form.Caption(ControlId("VinV", 6)), "0,50");
  EXPECT_EQ(w.window.LabelTop(ControlId("VinV", 6)), 80);
  EXPECT_EQ(w.form.Caption(ControlId("VinV", 3)), "0,25");
  EXPECT_EQ(w.window.LabelTop(ControlId("VinV", 3)), 80);
  EXPECT_EQ(w.form.Caption(ControlId("SomV", 0)), "1,00");

  const RecordingCanvas& chart = *w.result[6];
  const auto lines = Lines(chart);
  // 11 horizontal and 4 vertical grid lines, then the profile of four lines.
  ASSERT_EQ(lines.size(), 15u + 4u);
  auto y = [&](double twips) { return chart.FromTwipsY(twips); };
  auto x = [&](double twips) { return chart.FromTwipsX(twips); };
  const LineOp& first = lines[15];
  EXPECT_NEAR(x(first.from.x), 0, 1e-9);
  EXPECT_NEAR(y(first.from.y), 50.01, 1e-4);
  EXPECT_NEAR(y(lines[16].to.y), 70, 1e-4);  // the middle point, whole year
  EXPECT_NEAR(x(lines[16].to.x), 50, 1e-9);
  EXPECT_NEAR(y(lines[18].to.y), 50, 1e-4);
  EXPECT_EQ(first.pen.colour, kBlack);
  EXPECT_EQ(lines[0].pen.widthTwips, 2 * chart.TwipsPerPixelX());  // y = 0
  EXPECT_EQ(lines[1].pen.widthTwips, 1 * chart.TwipsPerPixelX());  // y = 10
  EXPECT_EQ(lines[5].pen.widthTwips, 2 * chart.TwipsPerPixelX());  // y = 50
  // The factors in the dialog's table, four decimals.
  EXPECT_EQ(w.form.Text(ControlId("ShFak4", 3)), "0,2500");
  EXPECT_EQ(w.form.Text(ControlId("ShFak1", 1)), "0,5001");
  EXPECT_EQ(w.form.Text(ControlId("ShFak3", 1)), "0,5000");
}

TEST_F(HorizonDiagramTest, SunPathsRunFromMorningToNightWithTheirPens) {
  TestHorizonWindow calc(kShowShadinCalculationForm);
  h.Draw(calc.window, 0, 59.3f);
  h.DRAW_(w.window, 0);
  const auto lines = Lines(*w.drw);
  ASSERT_EQ(lines.size(), 9u * 230u);
  auto x = [&](double twips) { return w.drw->FromTwipsX(twips); };
  auto y = [&](double twips) { return w.drw->FromTwipsY(twips); };
  EXPECT_NEAR(x(lines[0].from.x), -166.5, 1e-6);
  EXPECT_NEAR(x(lines[0].to.x), -165, 1e-6);
  EXPECT_NEAR(x(lines.back().to.x), 178.5, 1e-6);
  // Path 0 (midsummer) starts at the midnight sun's altitude: 0 at 59.3 degrees; the sun at
  // noon stands about 54 degrees high; path 8 (midwinter) about 7.
  EXPECT_NEAR(y(lines[0].from.y), 0, 1e-6);
  double highest0 = 0, highest8 = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i % 9 == 0) highest0 = std::max(highest0, y(lines[i].to.y));
    if (i % 9 == 8) highest8 = std::max(highest8, y(lines[i].to.y));
  }
  EXPECT_NEAR(highest0, 54.1, 0.2);
  EXPECT_NEAR(highest8, 7.2, 0.2);
  // Pens: path 0 four pixels wide and black, path 2 two pixels dark grey, path 5 dotted.
  EXPECT_EQ(lines[0].pen.widthTwips, 4 * w.drw->TwipsPerPixelX());
  EXPECT_EQ(lines[0].pen.colour, kBlack);
  EXPECT_EQ(lines[2].pen.colour, MakeColour(32, 32, 32));
  EXPECT_EQ(lines[5].pen.style, 2);
  EXPECT_EQ(lines[1].pen.style, 1);
  // The last pen stays on the picture.
  EXPECT_EQ(w.drw->DrawWidth(), 4);
  EXPECT_EQ(w.drw->DrawStyle(), 2);
}

TEST_F(HorizonDiagramTest, ManualModeDrawsOnlyAxesPathsAndTheTable) {
  w.drw->Scale(-190, 110, 190, -10);
  w.drw->Line(0, 0, 10, 10, kRed, LineForm::FilledBox);  // what was there stays
  h.Manual = 1;
  h.ShadingFactors(1, 0, 2) = 0.125f;
  h.DRAW_(w.window, 0);
  const auto cells = Boxes(*w.drw);
  ASSERT_EQ(cells.size(), 1u + 93u);
  EXPECT_EQ(cells[0].brush.colour, kRed);
  EXPECT_EQ(Lines(*w.drw).size(), 9u * 230u);
  for (const auto& chart : w.result) EXPECT_TRUE(chart->Ops().empty());
  EXPECT_EQ(w.form.Text(ControlId("ShFak2", 0)), "0.1250");
}

TEST_F(HorizonDiagramTest, PrintPageLeavesTheTableAndThePanelAlone) {
  TestHorizonWindow page(kHorizontalShadingPrintForm, {.progressPanel = false, .manualMode = false,
                                                       .factorTable = false, .pictures = true,
                                                       .partEditor = false});
  h.Zero_(page.window, 0);
  EXPECT_NO_THROW(h.DRAW_(page.window, 0));
  EXPECT_FALSE(Boxes(*page.drw).empty());
  // The bar reached 12 (the sun paths), and nothing hid a panel.
  EXPECT_FALSE(page.form.HasControl("Actvate"));
  EXPECT_EQ(page.form.Caption("ActV"), "12.000");
}

TEST_F(HorizonDiagramTest, MissingPictureEndsTheDrawingWithAnError) {
  TestHorizonWindow bare(kHorizontalShadingForm, {.pictures = false});
  EXPECT_EQ(test::ErrorNumberOf([&] { h.DRAW_(bare.window, 0); }), 730);
}

TEST(HorizonDiagram, SkyValueColours) {
  struct Case {
    double value;
    Long colour;
  };
  const Case cases[] = {
      {1, kWhite},
      {1.0001, kYellow},
      {0, kBlack},
      {-0.5, kRed},
      {0.5, MakeColour(128, 128, 128)},
      {0.998, MakeColour(255, 255, 255)},  // 255.49 rounds to 255
      {0.999, MakeColour(255, 255, 255)},  // 256 after rounding, taken as 255
      {0.501953125, MakeColour(128, 128, 128)},  // 128.5: halves to even
  };
  for (const Case& c : cases) EXPECT_EQ(HorizonShading::GColor(c.value), c.colour) << c.value;
}

}  // namespace
}  // namespace qn7
