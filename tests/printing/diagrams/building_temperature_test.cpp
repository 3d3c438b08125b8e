#include "printing/diagrams/building_temperature.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "common/curve_table.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "printing/diagrams/diagram_surfaces.h"
#include "settings/language_texts.h"

namespace qn7 {
namespace {

// Three hand-made classes of day part 2: share, mean outdoor, room, minimum, maximum, sorted
// hourly temperature and the previous run's room temperature.
struct IndoorRow {
  int c;
  Single share, outdoor, room, low, high, sorted, kept;
};
constexpr IndoorRow kIndoorRows[] = {
    {9, 20, 9.0f, 21.0f, 20.0f, 22.0f, 20.5f, 20.0f},
    {10, 60, 10.0f, 22.0f, 21.0f, 23.5f, 21.5f, 21.0f},  // exactly 10 degrees outdoors: not drawn
    {11, 100, 11.0f, 24.0f, 22.0f, 26.0f, 23.0f, 22.5f},
};

class IndoorTemperatures : public test::DiagramSurfaces {
 protected:
  void SetUp() override {
    DiagramSurfaces::SetUp();
    Use(DiagramSurface::ResultPane);
    appState().DiagramType = -2;
    appState().Pv_DayPart = 2;
    diagramPaneSurfaces().ResultPane = [this](Integer pane) -> Canvas* { return pane == 2 ? &pane2 : nullptr; };
    pane2.Scale(0, -200, 800, 1000);
    runTables().USERDAY_I = 1;
    balanceTables().Kv_LowestUsedClass[2] = 9;
    balanceTables().Kv_HighestUsedClass[2] = 11;
    RunTables& rt = runTables();
    for (const IndoorRow& r : kIndoorRows) {
      rt.Kv_FikPartOfYear.at(2, r.c) = r.share;
      rt.Kv_DayPartTemp.at(2, r.c) = r.outdoor;
      rt.Lv_ClassIndoorTemp.at(1, 2, r.c) = r.room;
      rt.Lv_ClassIndoorTemp.at(1, -1, r.c) = r.low;
      rt.Lv_ClassIndoorTemp.at(1, 0, r.c) = r.high;
      rt.Lv_LowIndoorTemp.at(1, -2, r.c) = r.sorted;
      rt.Lv_ClassIndoorTempMemory.at(1, 2, r.c) = r.kept;
    }
    for (int i = 0; i <= 10; ++i) popt().DiagOption_m2(i) = 0;
    for (int i : {1, 3, 5, 7, 9}) popt().DiagOption_m2(i) = 1;
    appState().Pl_MemRoomTemp = 1;
    for (Integer n = 2710; n <= 2714; ++n) popt().Language().SetStrings(n, "t" + std::to_string(n));
  }
  // Lines of pane 2 in degrees (the indoor scale: 2.5 degrees a centimetre around 23).
  std::vector<std::array<double, 5>> Lines() const {
    std::vector<std::array<double, 5>> out;
    for (const CanvasOp& op : pane2.Ops())
      if (const auto* l = std::get_if<LineOp>(&op))
        out.push_back({(pane2.FromTwipsX(l->from.x) - 100) / 6, (500 - pane2.FromTwipsY(l->from.y)) / 30 + 23,
                       (pane2.FromTwipsX(l->to.x) - 100) / 6, (500 - pane2.FromTwipsY(l->to.y)) / 30 + 23,
                       static_cast<double>(l->pen.colour)});
    return out;
  }
  bool Has(double x1, double y1, double x2, double y2, Long colour) const {
    const auto all = Lines();
    return std::any_of(all.begin(), all.end(), [&](const std::array<double, 5>& l) {
      return std::abs(l[0] - x1) < 1e-3 && std::abs(l[1] - y1) < 1e-3 && std::abs(l[2] - x2) < 1e-3 &&
             std::abs(l[3] - y2) < 1e-3 && l[4] == colour;
    });
  }
  int Texts() const {
    return static_cast<int>(std::count_if(pane2.Ops().begin(), pane2.Ops().end(),
                                          [](const CanvasOp& op) { return std::holds_alternative<TextOp>(op); }));
  }
};

TEST_F(IndoorTemperatures, TheCurveTableHoldsTheChosenCurvesOfTheHandMadeClasses) {
  DrawIndoorTemperatures();
  const CurveTable& t = Curves();
  EXPECT_EQ(t.CurveCount, 6);
  EXPECT_EQ(t.CurveName[5], "t2710");
  for (const IndoorRow& r : kIndoorRows) {
    SCOPED_TRACE(r.c);
    EXPECT_FLOAT_EQ(t.CurvePlotY(2, 0, r.c), r.share);
    EXPECT_FLOAT_EQ(t.CurvePlotY(2, 1, r.c), r.kept);
    EXPECT_FLOAT_EQ(t.CurvePlotY(2, 3, r.c), r.low);
    EXPECT_FLOAT_EQ(t.CurvePlotY(2, 4, r.c), r.high);
    EXPECT_NEAR(t.CurvePlotY(2, 5, r.c), r.sorted - 0.1, 1e-5);
    EXPECT_FLOAT_EQ(t.CurveValue(2, 5, r.c), r.sorted);
    EXPECT_FLOAT_EQ(t.CurvePlotY(2, 6, r.c), r.room);
  }
  // Outdoors only above 10 degrees.
  EXPECT_EQ(t.CurvePlotY(2, 2, 9), CurveTable::kNoPoint);
  EXPECT_EQ(t.CurvePlotY(2, 2, 10), CurveTable::kNoPoint);
  EXPECT_FLOAT_EQ(t.CurvePlotY(2, 2, 11), 11);
  // The room temperature runs class to class; the last stroke from 22 at 60 % to 24 at 100 %.
  EXPECT_TRUE(Has(20, 21, 60, 22, popt().LineColor(3, 0)));
  EXPECT_TRUE(Has(60, 22, 100, 24, popt().LineColor(3, 0)));
  // The previous run's curve, from the second class's kept value.
  EXPECT_TRUE(Has(0, 21, 20, 20, kColourWhite));
  EXPECT_TRUE(Has(60, 21, 100, 22.5, kColourWhite));
  // Legend rows for the five curves, the label and nothing else.
  EXPECT_EQ(Texts(), 5 + 1);
  EXPECT_TRUE(Has(105, 26 - 0.1, 100, 26 - 0.1, popt().LineColor(3, 2)));  // maximum, 0.1 below
  EXPECT_TRUE(Has(105, 22, 100, 22, popt().LineColor(3, 0)));              // room: second-warmest class
}

// A repaint or a printout compares with the previous run as often as it likes: the kept curve
// is read and never overwritten with the current one.
TEST_F(IndoorTemperatures, DrawingNeverWritesTheKeptCurves) {
  RunTables& rt = runTables();
  rt.Lv_ClassIndoorTempMemory.at(1, 2, -100) = 17;
  rt.Lv_ClassIndoorTempMemory.at(1, 2, 100) = 18;
  DrawIndoorTemperatures();
  DrawIndoorTemperatures();
  for (const IndoorRow& r : kIndoorRows) EXPECT_EQ(rt.Lv_ClassIndoorTempMemory.at(1, 2, r.c), r.kept);
  EXPECT_EQ(rt.Lv_ClassIndoorTempMemory.at(1, 2, -100), 17);
  EXPECT_EQ(rt.Lv_ClassIndoorTempMemory.at(1, 2, 100), 18);
  EXPECT_TRUE(Has(60, 21, 100, 22.5, kColourWhite));  // the second drawing shows the kept curve too

  // On paper the previous run's curve is left out; the rest prints.
  Use(DiagramSurface::Printer);
  appState().DiagramPrintPlace = 1;
  DrawIndoorTemperatures();
  const CanvasPage& page = printer->CurrentPage();
  int strokes = 0;
  for (const CanvasOp& op : page.ops) {
    if (const auto* l = std::get_if<LineOp>(&op)) {
      ++strokes;
      EXPECT_NE(l->pen.colour, kColourWhite);
    }
  }
  // The end marks of the room temperature (the mark of the warmest outdoor class, at 0 degrees
  // here, lies below the indoor axis's 10 degrees and stays off the paper), then min, max, sorted
  // and room over three classes, the legend's five marks; the outdoor temperature only at the
  // warmest class.
  EXPECT_EQ(strokes, 2 + 4 * 3 + 1 + 5);
  EXPECT_EQ(Curves().CurvePlotY(2, 1, 10), CurveTable::kNoPoint);
}

TEST_F(IndoorTemperatures, OnlyTheWarmerHalfSpreadsTheClassesAboveHalfTheHours) {
  popt().DiagOption_m2(0) = 1;
  DrawIndoorTemperatures();
  EXPECT_FLOAT_EQ(Curves().CurvePlotY(2, 0, 9), 0);     // 20 % -> below half
  EXPECT_FLOAT_EQ(Curves().CurvePlotY(2, 0, 10), 20);   // 60 % -> 20
  EXPECT_FLOAT_EQ(Curves().CurvePlotY(2, 0, 11), 100);
}

}  // namespace
}  // namespace qn7
