// The cross-section of a layered construction: cell layout (bands by share, widths by thickness,
// split layers subdivided depth first), the colour rule by λ, the hatching and the hit test,
// against figures worked out by hand on the construction every working copy shows.
#include "model/envelope/construction_drawing.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "model/envelope/w_element.h"
#include "model/envelope/w_element_construction.h"
#include "model/envelope/w_element_construction_details.h"
#include "model/envelope/w_layer.h"
#include "platform/canvas.h"

namespace qn7 {
namespace {

// The construction a working copy holds: one part of outer cladding 2 mm, a stud layer (20 mm)
// split into studs (5 %, one layer) and insulation (84 %, wool 20 mm and a mat 5 mm), gypsum 2 mm.
std::shared_ptr<W_Element_Construction> StudWall() {
  auto owner = W_Element::New();
  auto c = W_Element_Construction::New();
  c->CopyOf(*owner->Construction(0));
  return c;
}

// One part of layers with these thicknesses (mm) and λ.
std::shared_ptr<W_Element_Construction> OnePart(const std::vector<std::pair<Single, Single>>& layers) {
  auto c = W_Element_Construction::New();
  auto part = c->NewDetail(-1);
  part->LayerNrOf = static_cast<Integer>(layers.size());
  for (std::size_t j = 0; j < layers.size(); ++j) {
    auto layer = part->Layer(static_cast<Integer>(j));
    layer->Depth = layers[j].first;
    layer->Lambda = layers[j].second;
  }
  return c;
}

void ExpectCell(const ConstructionCell& c, double left, double top, double width, double height) {
  EXPECT_NEAR(c.Left, left, 0.01);
  EXPECT_NEAR(c.Top, top, 0.01);
  EXPECT_NEAR(c.Width, width, 0.01);
  EXPECT_NEAR(c.Height, height, 0.01);
}

TEST(ConstructionDrawing, OneLayerCoversTheWholeDrawingArea) {
  auto c = OnePart({{20.0f, 0.037f}});
  ConstructionDrawing d;
  d.DrawConstruction(*c);
  EXPECT_EQ(d.MaxIndex, 2);
  ExpectCell(d.Template[1], 720, 960, 3255, 3495);
  EXPECT_TRUE(d.Template[1].Visible);
  EXPECT_EQ(d.CellLayer[1], c->Detail(0)->Layer(0));
  EXPECT_FALSE(d.CellLayer[0]);
}

TEST(ConstructionDrawing, BandsFollowTheSharesAndCellsTheThicknessesDepthFirst) {
  auto c = StudWall();
  ConstructionDrawing d;
  d.DrawConstruction(*c);
  // Cells: 1 cladding, 2 stud layer (hidden), 3 stud, 4 wool, 5 mat, 6 gypsum.
  ASSERT_EQ(d.MaxIndex, 7);
  auto part = c->Detail(0);
  auto split = part->Layer(1);
  EXPECT_EQ(d.CellLayer[1], part->Layer(0));
  EXPECT_EQ(d.CellLayer[2], split);
  EXPECT_EQ(d.CellLayer[3], split->Detail(0)->Layer(0));
  EXPECT_EQ(d.CellLayer[4], split->Detail(1)->Layer(0));
  EXPECT_EQ(d.CellLayer[5], split->Detail(1)->Layer(1));
  EXPECT_EQ(d.CellLayer[6], part->Layer(2));
  // Widths 2/24, 20/24, 2/24 of 3255: 271.25, 2712.5, 271.25.
  ExpectCell(d.Template[1], 720, 960, 271.25, 3495);
  ExpectCell(d.Template[2], 991.25, 960, 2712.5, 3495);
  ExpectCell(d.Template[6], 3703.75, 960, 271.25, 3495);
  EXPECT_FALSE(d.Template[2].Visible);
  // Inside the stud layer: bands 5/89 and 84/89 of 3495 (196.348, 3298.652), studs on top and,
  // alone in their part, over the full width; wool and mat 20/25 and 5/25 of 2712.5.
  ExpectCell(d.Template[3], 991.25, 960, 2712.5, 196.348);
  ExpectCell(d.Template[4], 991.25, 1156.348, 2170, 3298.652);
  ExpectCell(d.Template[5], 3161.25, 1156.348, 542.5, 3298.652);
  for (int k : {1, 3, 4, 5, 6}) EXPECT_TRUE(d.Template[k].Visible) << k;
}

TEST(ConstructionDrawing, ASplitLayerOfTwoEqualPartsIsTwoHalfHeightBands) {
  auto c = OnePart({{20.0f, 0.037f}});
  auto layer = c->Detail(0)->Layer(0);
  layer->DetailNrOf = 2;
  layer->NewDetail(0)->Part = 50.0f;
  layer->NewDetail(1)->Part = 50.0f;
  ConstructionDrawing d;
  d.DrawConstruction(*c);
  ASSERT_EQ(d.MaxIndex, 4);
  EXPECT_FALSE(d.Template[1].Visible);
  ExpectCell(d.Template[2], 720, 960, 3255, 1747.5);
  ExpectCell(d.Template[3], 720, 2707.5, 3255, 1747.5);
}

TEST(ConstructionDrawing, SharesOrThicknessesSummingToNothingDivideEqually) {
  auto c = W_Element_Construction::New();
  c->NewDetail(-1)->Part = 0.0f;
  auto second = c->NewDetail(-1);
  second->Part = 0.0f;
  second->LayerNrOf = 2;
  second->Layer(0)->Depth = 0.0f;
  second->Layer(1)->Depth = 0.0f;
  ConstructionDrawing d;
  d.DrawConstruction(*c);
  ASSERT_EQ(d.MaxIndex, 4);
  ExpectCell(d.Template[1], 720, 960, 3255, 1747.5);
  ExpectCell(d.Template[2], 720, 2707.5, 1627.5, 1747.5);
  ExpectCell(d.Template[3], 2347.5, 2707.5, 1627.5, 1747.5);
}

TEST(ConstructionDrawing, AConstructionOfMoreThanAHundredLayersShowsItsFirstHundred) {
  std::vector<std::pair<Single, Single>> layers(120, {10.0f, 0.04f});
  auto c = OnePart(layers);
  ConstructionDrawing d;
  d.DrawConstruction(*c);
  EXPECT_EQ(d.MaxIndex, 101);
  EXPECT_EQ(d.CellLayer[100], c->Detail(0)->Layer(99));
  EXPECT_FALSE(d.CellLayer[101]);
  // A later, smaller drawing leaves none of those cells in view or in reach.
  d.DrawConstruction(*StudWall());
  EXPECT_EQ(d.MaxIndex, 7);
  EXPECT_FALSE(d.Template[50].Visible);
  EXPECT_FALSE(d.CellLayer[50]);
}

// λmin 0.037 and λmax 0.25: LogMin = ln 0.037 + 4 = 0.703161, LogMax = ln 0.25 + 4 = 2.613706.
// λ 0.12: v = 1.879736, t = 1.176575 x 255 / 1.910545 = 157.03, g = 98.
// λ 0.051: v = 1.024070, t = 42.83, g = 212.
TEST(ConstructionDrawing, TheInsulationViewGoesFromWhiteForTheLowestToRedForTheHighestLambda) {
  struct Case {
    Single depth, lambda;
    int g;
  };
  const std::vector<Case> cases = {{20, 0.037f, 255}, {2, 0.25f, 0}, {2, 0.12f, 98}, {5, 0.051f, 212},
                                   // the colour follows λ alone, not R = d / λ
                                   {200, 0.12f, 98}};
  std::vector<std::pair<Single, Single>> layers;
  for (const Case& k : cases) layers.push_back({k.depth, k.lambda});
  auto c = OnePart(layers);
  ConstructionDrawing d;
  d.OwnColours = false;
  d.DrawConstruction(*c);
  EXPECT_NEAR(d.LogMin, 0.703161, 1e-5);
  EXPECT_NEAR(d.LogMax, 2.613706, 1e-5);
  for (std::size_t j = 0; j < cases.size(); ++j) {
    const Long expected = MakeColour(255, cases[j].g, cases[j].g);
    EXPECT_EQ(d.Template[j + 1].BackColor, expected) << j;
    // The colour shown becomes the layer's, so the own-colour view shows it next.
    EXPECT_EQ(c->Detail(0)->Layer(static_cast<Integer>(j))->color, expected) << j;
  }
  d.OwnColours = true;
  d.DrawConstruction(*c);
  EXPECT_EQ(d.Template[3].BackColor, MakeColour(255, 98, 98));
}

TEST(ConstructionDrawing, OwnColoursShowWhenChosenOrWhenTheInsulationViewHasNoRange) {
  struct Case {
    const char* what;
    std::vector<Single> lambdas;
    bool ownColours;
  };
  const std::vector<Case> cases = {
      {"own colours chosen", {0.037f, 0.25f}, true},
      {"all layers of one lambda", {0.04f, 0.04f}, false},
      // both bounds at or below 0.001 take the logarithmic value 4
      {"both bounds below 0.001", {0.0005f, 0.0008f}, false},
  };
  for (const Case& k : cases) {
    std::vector<std::pair<Single, Single>> layers;
    for (Single l : k.lambdas) layers.push_back({10.0f, l});
    auto c = OnePart(layers);
    c->Detail(0)->Layer(0)->color = MakeColour(1, 2, 3);
    c->Detail(0)->Layer(1)->color = MakeColour(4, 5, 6);
    ConstructionDrawing d;
    d.OwnColours = k.ownColours;
    d.DrawConstruction(*c);
    EXPECT_EQ(d.Template[1].BackColor, MakeColour(1, 2, 3)) << k.what;
    EXPECT_EQ(d.Template[2].BackColor, MakeColour(4, 5, 6)) << k.what;
  }
}

// A bound of 0.001 or less counts as λ = 1 (log value 4): with λ 0.0005 and e (log value 5),
// λ 1 is white like the lowest and λ e red.
TEST(ConstructionDrawing, ALambdaBoundAtOrBelowAThousandthCountsAsOne) {
  auto c = OnePart({{10, 0.0005f}, {10, 1.0f}, {10, 2.7182817f}});
  ConstructionDrawing d;
  d.OwnColours = false;
  d.DrawConstruction(*c);
  EXPECT_FLOAT_EQ(d.LogMin, 4.0f);
  EXPECT_NEAR(d.LogMax, 5.0, 1e-6);
  EXPECT_EQ(d.Template[1].BackColor, kColourWhite);
  EXPECT_EQ(d.Template[2].BackColor, kColourWhite);
  EXPECT_EQ(d.Template[3].BackColor, MakeColour(255, 0, 0));
}

TEST(ConstructionDrawing, TheHitTestFindsTheVisibleCellUnderThePoint) {
  auto c = StudWall();
  ConstructionDrawing d;
  d.DrawConstruction(*c);
  struct Case {
    double x, y;
    Integer cell;
  };
  // Across: cladding 720..991.25, wool 991.25..3161.25, mat ..3703.75, gypsum ..3975; down: the
  // studs 960..1156.35, the insulation below to 4455.
  const std::vector<Case> cases = {{800, 2000, 1},  {1500, 1000, 3}, {2000, 2000, 4}, {3500, 3000, 5},
                                   {3800, 4400, 6}, {700, 2000, 0},  {2000, 4500, 0}, {4000, 1000, 0}};
  for (const Case& k : cases) EXPECT_EQ(d.CellAt(k.x, k.y), k.cell) << k.x << ", " << k.y;
}

struct Lines {
  std::vector<LineOp> lines;
  std::vector<RectOp> boxes;
};

Lines Recorded(const RecordingCanvas& canvas) {
  Lines out;
  for (const CanvasOp& op : canvas.Ops()) {
    if (const auto* l = std::get_if<LineOp>(&op)) out.lines.push_back(*l);
    if (const auto* r = std::get_if<RectOp>(&op)) out.boxes.push_back(*r);
  }
  return out;
}

// A cell 495 twips square: lines start at x = -495, -395, ... 405, ten positions of two lines.
TEST(ConstructionDrawing, HatchingCrossesEveryCellButTheSelectedOneAtAHundredTwips) {
  auto c = OnePart({{10, 0.04f}});
  ConstructionDrawing d;
  d.Template[0] = {1000, 2000, 495, 495, kColourWhite, true, false};
  d.DrawConstruction(*c);
  d.HatchCells(0);
  RecordingCanvas canvas(6000, 6000);
  d.Paint(canvas);
  const Lines drawn = Recorded(canvas);
  ASSERT_EQ(drawn.lines.size(), 20u);
  EXPECT_EQ(drawn.lines.front().from, (CanvasPoint{1000 - 495, 2000}));
  EXPECT_EQ(drawn.lines.front().to, (CanvasPoint{1000, 2495}));
  EXPECT_EQ(drawn.lines[1].from, (CanvasPoint{1000 - 495, 2495}));
  EXPECT_EQ(drawn.lines[1].to, (CanvasPoint{1000, 2000}));
  EXPECT_EQ(drawn.lines.back().from, (CanvasPoint{1405, 2495}));
  EXPECT_EQ(drawn.lines.back().to, (CanvasPoint{1900, 2000}));
  for (const LineOp& l : drawn.lines) EXPECT_EQ(l.pen.colour, kColourBlack);

  // The selected cell stays clear; ClearCells and a new drawing clear them all.
  for (const auto& clear : std::vector<std::function<void()>>{
           [&] { d.HatchCells(1); }, [&] { d.ClearCells(); }, [&] { d.HatchCells(0), d.DrawConstruction(*c); }}) {
    clear();
    RecordingCanvas again(6000, 6000);
    d.Paint(again);
    EXPECT_TRUE(Recorded(again).lines.empty());
  }
}

TEST(ConstructionDrawing, PaintShowsTheVisibleCellsInTheirColoursAndNotTheSplitLayer) {
  auto c = StudWall();
  ConstructionDrawing d;
  d.DrawConstruction(*c);
  RecordingCanvas canvas(6000, 6000);
  d.Paint(canvas);
  const Lines drawn = Recorded(canvas);
  // The area, then cells 1, 3, 4, 5, 6 (the stud layer's own cell is hidden).
  ASSERT_EQ(drawn.boxes.size(), 6u);
  const std::vector<Long> colours = {255, 65535, 16777215, 255, 65280};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    EXPECT_EQ(drawn.boxes[i + 1].brush.colour, colours[i]) << i;
    EXPECT_EQ(drawn.boxes[i + 1].brush.style, fill_style::Solid) << i;
  }
  EXPECT_NEAR(drawn.boxes[3].rect.left, 991.25, 0.01);
  EXPECT_NEAR(drawn.boxes[3].rect.right, 3161.25, 0.01);
  EXPECT_NEAR(drawn.boxes[3].rect.top, 1156.348, 0.01);
  EXPECT_NEAR(drawn.boxes[3].rect.bottom, 4455, 0.01);
}

}  // namespace
}  // namespace qn7
