#include "printing/diagrams/climate_temperature.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/curve_table.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "printing/diagrams/diagram_surfaces.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"

namespace qn7 {
namespace {

constexpr Long kRed = 0x0000FF, kBlue = 0xFF0000, kGrey = 0x808080, kMagenta = 0xFF00FF, kCyan = 0xFFFF00;
constexpr Long kPaleBlue = 0xFFE0E0, kPaleRed = 0xE0E0FF;

TEST(DegreeStripes, EveryWholeDegreeOfTheBandIsFilledLeavingAGapAtItsLine) {
  using Boxes = std::vector<std::pair<double, double>>;
  auto stripes = [](double a, double b) {
    Boxes out;
    ForEachDegreeStripe(a, b, [&](double lo, double hi) { out.emplace_back(lo, hi); });
    return out;
  };
  const Boxes band = stripes(18.3, 21.6);
  ASSERT_EQ(band.size(), 4u);
  const Boxes expected = {{18.3, 18.9}, {19.1, 19.9}, {20.1, 20.9}, {21.1, 21.6}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(band[i].first, expected[i].first, 1e-9) << i;
    EXPECT_NEAR(band[i].second, expected[i].second, 1e-9) << i;
  }
  const Boxes inside = stripes(20.2, 20.7);  // within one degree: a single box a..b
  ASSERT_EQ(inside.size(), 1u);
  EXPECT_NEAR(inside[0].first, 20.2, 1e-9);
  EXPECT_NEAR(inside[0].second, 20.7, 1e-9);
}

// Three hand-made classes of user day 1, day part 1 with a CAV system dimensioned for 2 l/(s m²).
struct ClimateRow {
  int c;
  Single share, flow, To, Tr, low, high, Ts, Th, Tc, Tg, T1234, eff;
  Integer flowCase;
};
constexpr ClimateRow kClimateRows[] = {
    //  c  share flow  To    Tr    low   high  Ts    Th    Tc    Tg    T1234 eff  case
    {9, 20, 1.0f, 4.0f, 21.0f, 20.5f, 22.3f, 18.0f, 15.0f, 17.0f, 19.0f, 18.5f, 0.5f, 1},
    {10, 60, 2.0f, 26.0f, 24.0f, 23.0f, 25.0f, 18.0f, 25.0f, 23.0f, 18.0f, 19.0f, 0.8f, 2},
    {11, 100, 0.0f, 8.0f, 22.0f, 22.0f, 22.0f, 16.0f, 12.0f, 14.0f, 15.0f, 16.0f, 0.6f, 9},
};

class ClimateTemperatures : public test::DiagramSurfaces {
 protected:
  void SetUp() override {
    DiagramSurfaces::SetUp();
    Use(DiagramSurface::ResultPane);
    appState().DiagramType = 0;
    appState().Pv_DayPart = 1;
    appState().Pl_CurvesAsBars = 0;
    runTables().USERDAY_I = 1;
    Bv().Bv_Systemval.at(1) = 1;
    Bv().Bv_SupplyAirFlow_Dim.at(1) = 2;
    Bv().Bv_CoolRegen.at(1) = 0;
    Lv().Lv_MinTillatenTemp.at(1, 1) = 20;
    BalanceTables& bt = balanceTables();
    bt.Kv_LowestUsedClass[1] = 9;
    bt.Kv_HighestUsedClass[1] = 11;
    RunTables& rt = runTables();
    rt.Kv_LowestUsedTemp.at(1) = 4.5f;
    for (const ClimateRow& r : kClimateRows) {
      rt.Kv_FikPartOfYear.at(1, r.c) = r.share;
      bt.Lv_SupplyAirFlow.at(1, 1, r.c) = r.flow;
      rt.Kv_DayPartTemp.at(1, r.c) = r.To;
      rt.Lv_ClassIndoorTemp.at(1, 1, r.c) = r.Tr;
      rt.Lv_ClassIndoorTemp.at(1, -1, r.c) = r.low;
      rt.Lv_ClassIndoorTemp.at(1, 0, r.c) = r.high;
      rt.Lv_SupplyAirTemp.at(1, 1, r.c) = r.Ts;
      rt.InAirTemp_2.at(1, 1, r.c) = r.Th;
      rt.Lv_CoolCoilInTemp.at(1, 1, r.c) = r.Tc;
      rt.Lv_SecHeatTemp.at(1, 1, r.c) = r.Tg;
      rt.InAirTemp_3.at(1, 1, r.c) = r.T1234;
      bt.Lv_ClassRecovery.at(0, r.c) = r.eff;
      rt.Lv_FlowCase.at(r.c) = r.flowCase;
    }
    for (Integer n : {1216, 1217, 1224, 1226, 2717, 2719, 2720, 2721, 2722, 7567}) popt().Language().SetStrings(n, "t" + std::to_string(n));
  }
  test::TemperaturePaneDrawing Draw(Integer area) {
    pane1.Cls();
    DrawClimateTemperatures(area);
    return test::ReadTemperaturePane(pane1);
  }
};

TEST_F(ClimateTemperatures, TheCurveTableHoldsFlowTemperaturesAndEfficiencyAtEachClass) {
  ScriptedMessageBoxes boxes;
  const test::TemperaturePaneDrawing d = Draw(kNoEnergyArea);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  const CurveTable& t = Curves();
  EXPECT_EQ(t.CurveCount, 15);
  EXPECT_EQ(t.CurveName[1], "t1217");
  EXPECT_EQ(t.CurveUnit[14], "%");
  for (const ClimateRow& r : kClimateRows) {
    SCOPED_TRACE(r.c);
    EXPECT_FLOAT_EQ(t.CurvePlotY(1, 0, r.c), r.share);
    EXPECT_FLOAT_EQ(t.CurvePlotY(1, 1, r.c), 40 + 5 * r.flow / 2);  // flow over the dimensioning flow
    EXPECT_FLOAT_EQ(t.CurveValue(1, 1, r.c), r.flow);
    EXPECT_FLOAT_EQ(t.CurvePlotY(1, 4, r.c), r.Tr);
    EXPECT_FLOAT_EQ(t.CurvePlotY(1, 8, r.c), r.Ts);
    EXPECT_NEAR(t.CurvePlotY(1, 10, r.c), r.Th - 0.2, 1e-5);
    EXPECT_FLOAT_EQ(t.CurveValue(1, 10, r.c), r.Th);
    EXPECT_NEAR(t.CurvePlotY(1, 12, r.c), r.Tg + 0.2, 1e-5);
    EXPECT_FLOAT_EQ(t.CurveValue(1, 12, r.c), r.Tg);
    EXPECT_FLOAT_EQ(t.CurvePlotY(1, 13, r.c), r.T1234);  // segments only
    EXPECT_FLOAT_EQ(t.CurvePlotY(1, 9, r.c), CurveTable::kNoPoint);  // bars only
    EXPECT_NEAR(t.CurvePlotY(1, 14, r.c), 40 + 5 * r.eff, 1e-5);
    EXPECT_NEAR(t.CurveValue(1, 14, r.c), 100 * r.eff, 1e-4);
  }
  EXPECT_FLOAT_EQ(t.CurvePlotY(1, 0, 8), 0);
  EXPECT_FLOAT_EQ(t.CurvePlotY(1, 0, 12), 100);
  // The flow by its rule's colour: rule 1 blue, 2 red, 9 none.
  EXPECT_TRUE(d.HasLine(0, 42.5, 20, 42.5, kBlue));  // starts from class 9 (Int(2 x 4.5))
  EXPECT_TRUE(d.HasLine(20, 42.5, 60, 45, kRed));
  EXPECT_FALSE(d.HasLine(60, 45, 100, 40, kRed));
  EXPECT_FALSE(d.HasLine(60, 45, 100, 40, kBlue));
  EXPECT_TRUE(d.HasLine(20, 18.5, 60, 19, kMagenta));
  EXPECT_TRUE(d.HasLine(60, 24, 100, 22, kGrey));
  EXPECT_EQ(d.Count("t2717 2 l/s·m²"), 1);
  for (const char* text : {"t2719", "t2720", "t2721", "t2722", "t7567"}) EXPECT_EQ(d.Count(text), 1) << text;
  EXPECT_TRUE(d.boxes.empty());  // the segment form fills nothing
}

// Each energy area is hatched by vertical lines between its two curves at the classes with a
// supply-air flow (class 11 has none).
// The dimensioning flow after its caption, cut to its decimals, with its leading zero and the
// decimal sign the page's other figures carry: 0.1 is " 0,1" under Swedish signs, never " .1".
TEST(DimensioningFlowText, KeepsItsLeadingZeroAndTheDecimalSignInForce) {
  struct Case {
    double flow;
    const char* point;
    const char* comma;
  };
  const Case cases[] = {
      {0.1, " 0.1", " 0,1"},            // below 0.2: five decimals, 0.1 stays 0.1
      {0.123456, " 0.12345", " 0,12345"},  // cut, not rounded: 12345.6 -> 12345
      {1.2, " 1.2", " 1,2"},
      {1.259, " 1.25", " 1,25"},        // two decimals from 0.2 on: 125.9 -> 125
      {2, " 2", " 2"},
      {-0.5, "-0.5", "-0,5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flow);
    {
      const ScopedLocaleSigns signs(defaultLocaleSigns());
      EXPECT_EQ(DimFlowText(c.flow), c.point);
    }
    const ScopedLocaleSigns signs(swedishLocaleSigns());
    EXPECT_EQ(DimFlowText(c.flow), c.comma);
  }
}

TEST_F(ClimateTemperatures, EachEnergyAreaHatchesBetweenItsTwoCurves) {
  struct Case {
    Integer area;
    Long colour;
    std::vector<std::array<double, 3>> lines;  // x, from, to
  };
  const Case cases[] = {
      {0, kRed, {{20, 15, 4}}},                  // recovered heat: after recovery over outdoors
      {1, kRed, {{20, 18, 15}}},                 // heating coil: supply over after recovery
      {2, kBlue, {{60, 18, 23}}},                // cooling coil: outdoors above the supply
      {3, kRed, {{20, 19, 18}}},                 // radiator reheat over the supply
      {4, kBlue, {{20, 19, 21}, {60, 18, 24}}},  // supply air cooling the room
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    const test::TemperaturePaneDrawing d = Draw(c.area);
    for (const auto& l : c.lines) EXPECT_TRUE(d.HasLine(l[0], l[1], l[0], l[2], c.colour)) << l[0];
    int vertical = 0;
    for (const auto& l : d.lines)
      if (l[4] == c.colour && (l[0] == 20 || l[0] == 60 || l[0] == 100) && l[2] == l[0] && l[1] != l[3] &&
          !(l[1] >= 40 && l[3] >= 40) && !(l[0] == 100 && l[1] == 15))
        ++vertical;
    EXPECT_EQ(vertical, static_cast<int>(c.lines.size()));
  }
  // No system: no hatching, no flow, no temperatures of the unit.
  Bv().Bv_Systemval.at(1) = 0;
  const test::TemperaturePaneDrawing none = Draw(4);
  EXPECT_FALSE(none.HasLine(20, 19, 20, 21, kBlue));
  EXPECT_EQ(none.LinesOf(kMagenta), 0);
  EXPECT_EQ(none.Count("t2717 2 l/s·m²"), 0);
  EXPECT_EQ(none.Count("t2720"), 0);
  EXPECT_EQ(Curves().CurvePlotY(1, 4, 10), CurveTable::kNoPoint);
  // Natural draught still shows the supply air's cooling effect.
  Bv().Bv_Systemval.at(1) = 5;
  EXPECT_TRUE(Draw(4).HasLine(20, 19, 20, 21, kBlue));
}

// The dimensioning supply-air flow is named only for a system that supplies air (CAV, VAV, water-
// borne cooling). The exhaust-air system of the flats draws its air and keeps its flow band: no
// supply-air flow of 5 l/s·m² it never runs is printed under it, in Swedish or in English.
TEST_F(ClimateTemperatures, OnlyASystemThatSuppliesAirNamesItsDimensioningSupplyAirFlow) {
  const struct {
    const char* language;
    const char* caption;
  } languages[] = {{"svenska", "Dimensionerande tilluftsflöde:"}, {"english", "Dimensioning supply-air flow:"}};
  for (const auto& l : languages) {
    popt().Language().SetStrings(2717, l.caption);
    for (const Integer system : {1, 2, 3, 4, 5}) {
      SCOPED_TRACE(std::string(l.language) + " system " + std::to_string(system));
      Bv().Bv_Systemval.at(1) = system;
      Bv().Bv_SupplyAirFlow_Dim.at(1) = 5;
      const test::TemperaturePaneDrawing d = Draw(kNoEnergyArea);
      EXPECT_EQ(d.Count(std::string(l.caption) + " 5 l/s·m²"), system <= 3 ? 1 : 0);
      // The flow band of systems 1 to 4 as before: class 10's 2 l/s·m² over the 5 dimensioned,
      // 40 + 5 x 2 / 5 = 42.
      if (system <= 4) {
        EXPECT_FLOAT_EQ(Curves().CurvePlotY(1, 1, 10), 42.0f);
      }
    }
  }
}

TEST_F(ClimateTemperatures, TheBarFormShadesTheRoomBandAndRecordsItsEdges) {
  appState().Pl_CurvesAsBars = -1;
  const test::TemperaturePaneDrawing d = Draw(kNoEnergyArea);
  const CurveTable& t = Curves();
  EXPECT_FLOAT_EQ(t.CurvePlotY(1, 2, 9), 20.5);
  EXPECT_FLOAT_EQ(t.CurvePlotY(1, 3, 9), 22.3);
  EXPECT_FLOAT_EQ(t.CurvePlotY(1, 9, 10), 25);
  EXPECT_EQ(t.CurvePlotY(1, 13, 10), CurveTable::kNoPoint);
  // Class 9 from 0 to 20 %: pale blue from 20.5 to 20.9, pale red from the room's 21 to 21.9
  // and 22.1 to 22.3.
  EXPECT_TRUE(d.HasBox(0, 20.5, 20, 20.9, kPaleBlue));
  EXPECT_TRUE(d.HasBox(0, 21, 20, 21.9, kPaleRed));
  EXPECT_TRUE(d.HasBox(0, 22.1, 20, 22.3, kPaleRed));
  // Class 11's band has no width: one box each, from the room temperature to the edge.
  EXPECT_TRUE(d.HasBox(60, 22, 100, 22, kPaleBlue));
  EXPECT_TRUE(d.HasBox(60, 22, 100, 22, kPaleRed));
  // The efficiency as a cyan bar in the band: up at 20 % from 40 + 2.5 to 40 + 4, across to 60 %.
  EXPECT_TRUE(d.HasLine(20, 42.5, 20, 44, kCyan));
  EXPECT_TRUE(d.HasLine(20, 44, 60, 44, kCyan));
}

TEST_F(ClimateTemperatures, TheShortFormDrawsFlowAndEfficiencyOnTheFlowScale) {
  appState().DiagramType = 4;
  DrawClimateTemperaturesShort();
  // Flow layout: y 0..1000 on the screen as 230 + 0.67 y units; read the polyline back by ends.
  int green = 0, blue = 0;
  for (const CanvasOp& op : pane1.Ops())
    if (const auto* l = std::get_if<LineOp>(&op)) {
      green += l->pen.colour == 0x008000;
      blue += l->pen.colour == kBlue;
    }
  EXPECT_EQ(green, 3);
  EXPECT_EQ(blue, 3);
}

}  // namespace
}  // namespace qn7
