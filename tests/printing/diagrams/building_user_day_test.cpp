#include "printing/diagrams/building_user_day.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "common/curve_table.h"
#include "model/input/lv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "printing/diagrams/diagram_surfaces.h"
#include "runtime/locale_signs.h"

namespace qn7 {
namespace {

// Three classes of day part 1 (-1, -0.5 and 0 degrees) with a room that passes 26 degrees at the
// warmest class.
struct UserDayRow {
  int k;
  Single share, balance, shifted, room, high;
};
constexpr UserDayRow kUserDayRows[] = {
    {-2, 30, 12, 10, 20.0f, 21},
    {-1, 70, -0.5f, -1, 21.0f, 22},   // balance at the class temperature: blue hatching
    {0, 100, -3, -2, 21.45f, 27},     // above the highest allowed: red
};

class BuildingUserDay : public test::DiagramSurfaces {
 protected:
  void SetUp() override {
    DiagramSurfaces::SetUp();
    Use(DiagramSurface::ResultPane);
    appState().DiagramType = -1;
    runTables().USERDAY_I = 1;
    balanceTables().Kv_LowestUsedClass[1] = -2;
    balanceTables().Kv_HighestUsedClass[1] = 0;
    Lv().Lv_MaxTillatenTemp.at(1, 1) = 26;
    for (const UserDayRow& r : kUserDayRows) {
      runTables().Kv_FikPartOfYear.at(1, r.k) = r.share;
      balanceTables().Lv_BalansTemp.at(1, 1, r.k) = r.balance;
      balanceTables().Lv_ClassBalanceTemp.at(1, 1, r.k) = r.shifted;
      runTables().Lv_ClassIndoorTemp.at(1, 1, r.k) = r.room;
      runTables().Lv_ClassIndoorTemp.at(1, 0, r.k) = r.high;
      runTables().Lv_ClassIndoorTemp.at(1, -2, r.k) = 5;  // state code: red in the strip
    }
    popt().Raster = -1;
    appState().Pl_MemOutdoorTemp = 1;
    appState().DebugFlags.at(0) = 1;
  }
  std::vector<std::array<double, 5>> Lines(const RecordingCanvas& c) const {
    std::vector<std::array<double, 5>> out;
    for (const CanvasOp& op : c.Ops())
      if (const auto* l = std::get_if<LineOp>(&op))
        out.push_back({(c.FromTwipsX(l->from.x) - 100) / 6, (500 - c.FromTwipsY(l->from.y)) / 15,
                       (c.FromTwipsX(l->to.x) - 100) / 6, (500 - c.FromTwipsY(l->to.y)) / 15, double(l->pen.colour)});
    return out;
  }
  bool Has(double x1, double y1, double x2, double y2, Long colour) const {
    const auto all = Lines(pane1);
    return std::any_of(all.begin(), all.end(), [&](const std::array<double, 5>& l) {
      return std::abs(l[0] - x1) < 1e-3 && std::abs(l[1] - y1) < 1e-3 && std::abs(l[2] - x2) < 1e-3 &&
             std::abs(l[3] - y2) < 1e-3 && l[4] == colour;
    });
  }
};

TEST_F(BuildingUserDay, RoomBalanceAndHatchingFollowTheHandMadeClasses) {
  DrawBuildingUserDayTemperatures();
  const CurveTable& t = Curves();
  EXPECT_EQ(t.CurveCount, 9);
  // The room temperature is red where the class's highest passes 26, black elsewhere.
  EXPECT_EQ(t.CurvePlotY(1, 5, -2), CurveTable::kNoPoint);
  EXPECT_FLOAT_EQ(t.CurvePlotY(1, 6, -2), 20);
  EXPECT_FLOAT_EQ(t.CurvePlotY(1, 5, 0), 21.45f);
  EXPECT_EQ(t.CurvePlotY(1, 6, 0), CurveTable::kNoPoint);
  EXPECT_TRUE(Has(70, 21, 100, 21.45, 0x0000FF));
  EXPECT_TRUE(Has(30, 20, 70, 21, 0x000000));
  // Balance and shifted balance, outdoor temperature and the kept outdoor curve at t + 0.1.
  for (const UserDayRow& r : kUserDayRows) {
    EXPECT_FLOAT_EQ(t.CurvePlotY(1, 7, r.k), r.balance);
    EXPECT_FLOAT_EQ(t.CurvePlotY(1, 8, r.k), r.shifted);
    EXPECT_FLOAT_EQ(t.CurvePlotY(1, 9, r.k), r.k / 2.0f);
    EXPECT_FLOAT_EQ(t.CurvePlotY(1, 3, r.k), r.k / 2.0f + 0.1f);
    EXPECT_FLOAT_EQ(t.CurveValue(1, 3, r.k), r.k / 2.0f);
  }
  // Heating needed below the balance temperature (red), none needed at it (blue).
  EXPECT_TRUE(Has(30, 12, 30, -1, 0x0000FF));
  EXPECT_TRUE(Has(70, -0.5, 70, -0.5, 0xFF0000));
  EXPECT_TRUE(Has(30, 12, 30, 10, 0xFF00FF));
  EXPECT_TRUE(Has(70, -0.5 + 0.1, 100, 0.1, 0x808080));
  // The state strip on the screen.
  EXPECT_TRUE(Has(30, 46, 70, 46, 0x0000FF));
  // The label of the warmest room temperature, one decimal rounded half up.
  bool label = false;
  for (const CanvasOp& op : pane1.Ops())
    if (const auto* txt = std::get_if<TextOp>(&op)) label = label || txt->text == "21" + currentLocaleSigns().decimal + "5";
  EXPECT_TRUE(label);
}

TEST_F(BuildingUserDay, APrintoutLeavesOutTheStateStripAndAWrongPaneGivesTheMessage) {
  Use(DiagramSurface::Printer);
  appState().DiagramPrintPlace = 1;
  DrawBuildingUserDayTemperatures();
  int strip = 0;
  for (const CanvasOp& op : printer->CurrentPage().ops)
    if (const auto* l = std::get_if<LineOp>(&op))
      strip += std::abs(l->from.y / test::kTwipsPerCm - (18.5 - 0.2 * 46)) < 1e-3 && l->from.y == l->to.y;
  EXPECT_EQ(strip, 0);
  EXPECT_GT(printer->CurrentPage().ops.size(), 20u);

  ScriptedMessageBoxes boxes;
  Use(DiagramSurface::ResultPane);
  appState().Pv_DayPart = 3;
  DrawBuildingUserDayTemperatures();
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].title, "Module:GLOBAL-DrawBTemperatur");
}

}  // namespace
}  // namespace qn7
