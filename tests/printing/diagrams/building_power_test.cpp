#include "printing/diagrams/building_power.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "common/curve_table.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/form_layout.h"
#include "printing/diagrams/diagram_surfaces.h"
#include "results/output/duration_readout.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"

namespace qn7 {
namespace {

// A hand-made day part of five classes, -1 .. +1 degrees: share of the hours, the level the
// power is measured from, the balance line, the balance temperature and the room temperature.
struct PowerRow {
  int c;
  Single share, base, balance, balanceTemp, room;
};
constexpr PowerRow kPowerRows[] = {
    {-2, 10, 2, 30, 5, 20.0f},   // needs 28 W/m²
    {-1, 30, 2, 24, 5, 20.5f},   // 22
    {0, 50, 2, 17, 0, 21.0f},    // 15; its temperature is its balance temperature
    {1, 80, 3, 8, -5, 22.0f},    // 5
    {2, 100, 3, 1, -5, 23.46f},  // |1 - 3| = 2: cooling
};

struct PowerStroke {
  double x1, y1, x2, y2;
  Long colour;
};

class BuildingPower : public test::DiagramSurfaces {
 protected:
  void SetUp() override {
    DiagramSurfaces::SetUp();
    Use(DiagramSurface::ResultPane);
    appState().DiagramType = 1;
    appState().DiagramScale = 40;
    runTables().USERDAY_I = 1;
    BalanceTables& bt = balanceTables();
    bt.Kv_LowestUsedClass[1] = -2;
    bt.Kv_HighestUsedClass[1] = 2;
    for (const PowerRow& r : kPowerRows) {
      runTables().Kv_FikPartOfYear.at(1, r.c) = r.share;
      bt.Lv_PowerSet.at(1, 0, 1, r.c) = r.base;
      bt.Lv_ClassBalanceLoad.at(1, 1, r.c) = r.balance;
      bt.Lv_BalansTemp.at(1, 1, r.c) = r.balanceTemp;
      runTables().Lv_ClassIndoorTemp.at(1, 1, r.c) = r.room;
      bt.Lv_PowerSet.at(1, 1, 1, r.c) = 1;
      bt.Lv_PowerSet.at(1, 2, 1, r.c) = 2;
      bt.Lv_PowerSet.at(1, 3, 1, r.c) = 4;
    }
    popt().Partdesk(1) = 0;
    popt().Raster = 0;
    popt().Language().SetStrings(989, "Effekt");
    popt().Language().SetStrings(1220, "Rumstemperatur");
  }
  std::vector<PowerStroke> Strokes() const {
    std::vector<PowerStroke> out;
    for (const CanvasOp& op : pane1.Ops())
      if (const auto* l = std::get_if<LineOp>(&op))
        out.push_back({(pane1.FromTwipsX(l->from.x) - 100) / 6, (pane1.FromTwipsY(l->from.y) - 230) * 40 / 670,
                       (pane1.FromTwipsX(l->to.x) - 100) / 6, (pane1.FromTwipsY(l->to.y) - 230) * 40 / 670, l->pen.colour});
    return out;
  }
  static bool Has(const std::vector<PowerStroke>& s, double x1, double y1, double x2, double y2, Long colour) {
    return std::any_of(s.begin(), s.end(), [&](const PowerStroke& k) {
      return std::abs(k.x1 - x1) < 1e-3 && std::abs(k.y1 - y1) < 1e-3 && std::abs(k.x2 - x2) < 1e-3 &&
             std::abs(k.y2 - y2) < 1e-3 && k.colour == colour;
    });
  }
  static double Strip(double t) { return -((t - 15) / 75 + 0.3) * 40; }
};

TEST_F(BuildingPower, TheCurveTableHoldsTheHandMadeClassesPowersAndRoomTemperatures) {
  DrawBuildingPower();
  const CurveTable& t = Curves();
  EXPECT_EQ(t.CurveCount, 8);
  EXPECT_EQ(t.CurveName[4], "Effekt");
  EXPECT_EQ(t.CurveName[8], "Rumstemperatur");
  const double power[] = {28, 22, 15, 5, 2};
  for (const PowerRow& r : kPowerRows) {
    SCOPED_TRACE(r.c);
    EXPECT_FLOAT_EQ(t.CurvePlotY(1, 0, r.c), r.share);
    EXPECT_FLOAT_EQ(t.CurveValue(1, 4, r.c), power[r.c + 2]);
    EXPECT_FLOAT_EQ(t.CurvePlotY(1, 4, r.c), power[r.c + 2]);
    EXPECT_FLOAT_EQ(t.CurveValue(1, 8, r.c), r.room);
    EXPECT_NEAR(t.CurvePlotY(1, 8, r.c), Strip(r.room), 1e-4);
    for (int kept : {1, 2, 3, 5, 6, 7}) EXPECT_EQ(t.CurvePlotY(1, kept, r.c), CurveTable::kNoPoint) << kept;
  }
  EXPECT_EQ(t.CurvePlotY(1, 0, -3), 0);
  EXPECT_EQ(t.CurvePlotY(1, 0, 3), 100);
  EXPECT_EQ(t.CurvePlotY(1, 4, 3), CurveTable::kNoPoint);

  // The power curve starts at the coldest class's power and runs class to class.
  const std::vector<PowerStroke> s = Strokes();
  EXPECT_TRUE(Has(s, 0, 28, 10, 28, kColourBlack));
  EXPECT_TRUE(Has(s, 10, 28, 30, 22, kColourBlack));
  EXPECT_TRUE(Has(s, 80, 5, 100, 2, kColourBlack));
  // End marks: heating at the coldest class, cooling (3 - 1) at the warmest.
  EXPECT_TRUE(Has(s, 0, 28, -3, 28 + 0.2, kColourBlack));
  EXPECT_TRUE(Has(s, 100, 2, 103, 2 - 0.2, kColourBlack));
}

TEST_F(BuildingPower, StepsAxisStartHelpLinesAndHeatingCoolingLines) {
  appState().Pl_CurvesAsBars = 1;
  appState().Pv_PowerAxisStart = 50;
  popt().Partdesk(1) = 1;
  popt().Raster = -1;
  popt().SetLineColor(2, 1, 0x00FF00);
  DrawBuildingPower();
  const std::vector<PowerStroke> s = Strokes();
  // Shares below 50 % stand at x = 0; 80 % at 60, 100 % at 100.
  EXPECT_TRUE(Has(s, 0, 15, 0, 5, kColourBlack));   // up at the previous x
  EXPECT_TRUE(Has(s, 0, 5, 60, 5, kColourBlack));   // then across
  EXPECT_TRUE(Has(s, 60, 5, 60, 2, kColourBlack));
  EXPECT_TRUE(Has(s, 60, 2, 100, 2, kColourBlack));
  // Help lines stay straight and stack the three kinds of day part 1: 1, 3, 7.
  EXPECT_TRUE(Has(s, 0, 3, 60, 3, popt().LineColor(2, 1)));
  EXPECT_TRUE(Has(s, 60, 7, 100, 7, popt().LineColor(2, 2)));
  EXPECT_EQ(Curves().CurveValue(1, 7, 1), 4);
  EXPECT_EQ(Curves().CurvePlotY(1, 7, 1), 7);
  // Colder than the balance temperature red, warmer blue, equal none.
  EXPECT_TRUE(Has(s, 0, 28, 0, 0, 0xFF));
  EXPECT_TRUE(Has(s, 60, 5, 60, 0, 0xFF0000));
  EXPECT_FALSE(std::any_of(s.begin(), s.end(), [](const PowerStroke& k) {
    return std::abs(k.y1 - 15) < 1e-3 && std::abs(k.y2) < 1e-3 && k.x1 == k.x2;
  }));
}

TEST_F(BuildingPower, KeptCurvesAreDrawnFromThePreviousRunAndNeverWritten) {
  RunTables& rt = runTables();
  appState().Pl_MemBalance = 1;
  for (const PowerRow& r : kPowerRows) rt.Lv_ClassBalanceLoadMemory.at(1, 1, r.c) = 9;
  DrawBuildingPower();
  EXPECT_TRUE(Has(Strokes(), 0, 0, 10, 9, 0xE0E0E0));
  EXPECT_EQ(Curves().CurvePlotY(1, 1, 0), 9);
  for (const PowerRow& r : kPowerRows) EXPECT_EQ(rt.Lv_ClassBalanceLoadMemory.at(1, 1, r.c), 9);
}

TEST_F(BuildingPower, ThePointerReadOutNamesTheCurveNearestToIt) {
  DrawBuildingPower();
  MapFormLayout res("Res", 12000, 9000);
  res.Add("Varak", "PictureBox", 1);
  res.Add("DescriptionBox", "Frame");
  res.Add("ChartHolder", "PictureBox");
  for (int i = 0; i <= 4; ++i) res.Add("DescriptionBox_text", "Label", i);
  // Halfway along class 0's stretch (x 40), at the power curve's height there.
  const Single sx = static_cast<Single>(100 + 6 * 45.0);
  ShowCurvID(res, 1, sx, static_cast<Single>(DiagramScreenY(15)));
  EXPECT_EQ(res.Caption(ControlId("DescriptionBox_text", 1)), "Effekt");
  EXPECT_EQ(res.Caption(ControlId("DescriptionBox_text", 3)).substr(0, 5), "15" + currentLocaleSigns().decimal + "00");
  // On the room-temperature strip above the axis, where the diagram draws class 0's 21 degC:
  // -((21 - 15) / 75 + 0.3) x 40 = -15.2 W/m² in the power scale.
  ShowCurvID(res, 1, sx, static_cast<Single>(DiagramScreenY(-15.2)));
  EXPECT_EQ(res.Caption(ControlId("DescriptionBox_text", 1)), "Rumstemperatur");
  EXPECT_EQ(res.Caption(ControlId("DescriptionBox_text", 3)), "21" + currentLocaleSigns().decimal + "00  °C");
}

}  // namespace
}  // namespace qn7
