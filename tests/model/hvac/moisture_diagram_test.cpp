#include "model/hvac/moisture_diagram.h"

#include <gtest/gtest.h>

#include <map>
#include <variant>

#include "model/hvac/moisture_handling.h"

namespace qn7 {
namespace {

// 3200 × 5100 twips scaled (−1, 50)-(31, −1): 100 twips a unit, (x, y) at ((x + 1)·100,
// (50 − y)·100).
class MoistureDiagram : public ::testing::Test {
 protected:
  MoistureDiagram() : canvas_(3200, 5100) {}
  std::map<Long, int> BoxesByColour() const {
    std::map<Long, int> n;
    for (const CanvasOp& op : canvas_.Ops())
      if (const auto* r = std::get_if<RectOp>(&op)) ++n[r->brush.colour];
    return n;
  }
  int LinesOf(Long colour) const {
    int n = 0;
    for (const CanvasOp& op : canvas_.Ops())
      if (const auto* l = std::get_if<LineOp>(&op); l && l->pen.colour == colour) ++n;
    return n;
  }
  const LineOp& LastLine() const {
    const LineOp* last = nullptr;
    for (const CanvasOp& op : canvas_.Ops())
      if (const auto* l = std::get_if<LineOp>(&op)) last = l;
    return *last;
  }
  MoistureHandling m_;
  RecordingCanvas canvas_;
};

TEST(MoistureCellGrey, ByShareOfTheMostFrequentCell) {
  struct Case {
    Long n, nMax, grey;
  };
  const Case cases[] = {
      {10, 10, 105},  // 255 − 150
      {5, 10, 180},   // 255 − 75
      {1, 4, 218},    // 255 − 37.5 = 217.5, to the even 218
      {3, 4, 142},    // 255 − 112.5 = 142.5, to the even 142
      {0, 4, 255},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MoistureCellColour(c.n, c.nMax), c.grey * 0x010101) << c.n << "/" << c.nMax;
  EXPECT_EQ(MoistureCellColour(0, 0), kColourWhite);
}

TEST_F(MoistureDiagram, CellsGridCurveAndStates) {
  m_.Hours().add(30, 18, 10);
  m_.Hours().add(20, 5, 5);
  m_.Hours().add(-5, 3, 100);  // below the drawn rows: neither drawn nor the most frequent
  const MoistureResult r = m_.UpdateDiagram({});
  DrawMoistureDiagram(canvas_, m_.Hours(), r);

  // Every cell of 0..49 °C and 0..100 g/kg: 50 · 101 = 5050 boxes.
  const auto boxes = BoxesByColour();
  EXPECT_EQ(boxes.at(0x696969), 1);
  EXPECT_EQ(boxes.at(0xB4B4B4), 1);
  EXPECT_EQ(boxes.at(kColourWhite), 5048);
  // Grid: 51 rows and 31 columns. Black: the two axes twice, 31 + 51 ticks, the supply line, 26
  // saturation segments, the coil line and the cooling path.
  EXPECT_EQ(LinesOf(0xE0E0E0), 82);
  EXPECT_EQ(LinesOf(kColourBlack), 4 + 82 + 1 + 26 + 1 + 1);

  int dots = 0;
  bool shownDot = false;
  for (const CanvasOp& op : canvas_.Ops())
    if (const auto* e = std::get_if<EllipseOp>(&op)) {
      ++dots;
      EXPECT_EQ(e->pen.colour, 0x0000FF);
      EXPECT_EQ(e->brush.colour, 0x0000FF);
      EXPECT_EQ(e->brush.style, fill_style::Solid);
      EXPECT_NEAR(e->radiusX, 10.0, 1e-9);
      shownDot = shownDot || (std::abs(e->centre.x - 1900.0) < 1e-6 && std::abs(e->centre.y - 2000.0) < 1e-6);
    }
  EXPECT_EQ(dots, 4);
  EXPECT_TRUE(shownDot);  // (18, 30)

  // The shown state is moister than the coil leaves it: the path runs from the coil state at
  // 6 °C, 5.79 g/kg to (18, 30).
  const LineOp& path = LastLine();
  EXPECT_NEAR(path.from.x, 679.45, 0.1);
  EXPECT_NEAR(path.from.y, 4400.0, 1e-3);
  EXPECT_NEAR(path.to.x, 1900.0, 1e-6);
  EXPECT_NEAR(path.to.y, 2000.0, 1e-6);
}

TEST_F(MoistureDiagram, ADryShownStateCoolsStraightDown) {
  MoistureInputs in;
  in.lookTemp = 10.0;
  in.lookMoisture = 5.0;
  const MoistureResult r = m_.UpdateDiagram(in);
  DrawMoistureDiagram(canvas_, m_.Hours(), r);
  // No hours: no cells at all.
  EXPECT_TRUE(BoxesByColour().empty());
  // From (5, Tk = 16) to (5, 10).
  const LineOp& path = LastLine();
  EXPECT_NEAR(path.from.x, 600.0, 1e-6);
  EXPECT_NEAR(path.from.y, 3400.0, 1e-6);
  EXPECT_NEAR(path.to.x, 600.0, 1e-6);
  EXPECT_NEAR(path.to.y, 4000.0, 1e-6);
}

}  // namespace
}  // namespace qn7
