// The climate-system status at one outdoor temperature: the class search and blending weight,
// the air-handling figures and the heat-pump block, and the printed status page; all on a
// hand-made run whose numbers are worked out in the comments.
#include "results/status/climate_status.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/class_tables.h"
#include "model/run/run_tables.h"
#include "printing/climate_status_print.h"
#include "printing/recording_printer_fixture.h"
#include "support/source_tree_language.h"

namespace qn7 {
namespace {

// Class temperatures T(c) = c / 2 + 0.2 degC in both day parts; range -20..20 (-9.8..10.2 degC).
void FillClassTemps() {
  RunTables& run = runTables();
  for (int p = 0; p <= 2; ++p) {
    for (int c = kClassMin; c <= kClassMax; ++c) run.Kv_DayPartTemp.at(p, c) = static_cast<Single>(c / 2.0 + 0.2);
    run.Kv_LowestClass[p] = -20;
    run.Kv_HighestClass[p] = 20;
  }
}

// Unit u's quantity q (1..3 heat to radiators, ventilation, hot water; 4..6 the energy for
// them) of user day 1, day part p, class c, as the run keeps it per user day.
Single& Unit(Integer u, Integer q, Integer c, Integer p = 1, Integer week = 1) {
  return runHeatGenPower().at(week, u, q, p, c);
}

// Heat-pump data of user day 1, day part 1 at classes 5 and 6, kW: unit 1 radiator heat 6 and 8
// with electricity 2 and 2; unit 2 radiator heat 1 and 3; hot water of unit 1 heat 2 and 2,
// electricity 1 and 1.
void FillHeatPump() {
  Unit(1, 1, 5) = 6;
  Unit(1, 1, 6) = 8;
  Unit(1, 4, 5) = 2;
  Unit(1, 4, 6) = 2;
  Unit(2, 1, 5) = 1;
  Unit(2, 1, 6) = 3;
  Unit(1, 3, 5) = 2;
  Unit(1, 3, 6) = 2;
  Unit(1, 6, 5) = 1;
  Unit(1, 6, 6) = 1;
}

class ClimateStatus : public test::RecordingPrinterTest {
 protected:
  void SetUp() override {
    RecordingPrinterTest::SetUp();
    FillClassTemps();
    Bv().Bv_Totalyta = 1000;
  }
};

TEST_F(ClimateStatus, TheClassBelowAndItsWeightBlendTheTwoClassesAroundTheTemperature) {
  struct Case {
    Single t;
    Integer k;
    Single w;
  };
  // t = 3.0: the first class above is 6 (3.2), so k = 5 (2.7): w = (3.2 - 3.0) / 0.5 = 0.4.
  // t = 2.7 lies on class 5 itself: w = 0.5 / 0.5 = 1. t = 3.19: w = 0.01 / 0.5 = 0.02.
  const Case cases[] = {{3.0f, 5, 0.4f}, {2.7f, 5, 1.0f}, {3.19f, 5, 0.02f}, {-10.0f, -21, 0.4f}};
  for (const Case& c : cases) {
    ClimateStatusSelection sel;
    sel.temp = c.t;
    sel.klass = StatusClassBelow(1, c.t, 20);
    EXPECT_EQ(sel.klass, c.k) << c.t;
    if (sel.klass >= -100 && sel.klass < 100) {
      StatusWeigh(sel);
      EXPECT_NEAR(sel.weight, c.w, 1e-5) << c.t;
    }
  }
  // Nothing warmer than 60 degC: the start class stays.
  EXPECT_EQ(StatusClassBelow(1, 60.0f, 20), 20);
  // Falling class temperatures: the lower class alone, upper and span kept.
  runTables().Kv_DayPartTemp.at(1, 6) = 2.7f;
  ClimateStatusSelection flat;
  flat.klass = 5;
  flat.temp = 2.7f;
  flat.upper = 7;
  flat.span = 9;
  StatusWeigh(flat);
  EXPECT_EQ(flat.weight, 1.0f);
  EXPECT_EQ(flat.upper, 7.0f);
  EXPECT_EQ(flat.span, 9.0f);
}

TEST_F(ClimateStatus, AirHandlingFiguresAreBlendedAndScaledByTheFloorArea) {
  BalanceTables& bal = balanceTables();
  RunTables& run = runTables();
  // Heating coil 20 and 10 W/m2 at classes 5 and 6; the year's largest 40 W/m2 at class -20.
  bal.HeatPowerByClass.at(1, 1, 1, 5) = 20;
  bal.HeatPowerByClass.at(1, 1, 1, 6) = 10;
  bal.HeatPowerByClass.at(1, 1, 1, -20) = 40;
  bal.Lv_SupplyAirFlow.at(1, 1, 5) = 2.0f;
  bal.Lv_SupplyAirFlow.at(1, 1, 6) = 1.0f;
  bal.Lv_ClassRecovery.at(0, 5) = 0.8f;
  bal.Lv_ClassRecovery.at(0, 6) = 0.6f;
  run.Lv_CoolBattPower.at(1, 1, 6) = 5;
  run.Lv_CoolBattPower.at(1, 1, 10) = 10;
  run.Lv_HeatHXPower.at(1, 1, 5) = 30;
  run.Lv_HeatHXPower.at(1, 1, 6) = 25;
  run.Lv_SupplyAirTemp.at(1, 1, 5) = 17;
  run.Lv_SupplyAirTemp.at(1, 1, 6) = 18;
  run.InAirTemp_1.at(1, 1, 5) = 2.7f;
  run.InAirTemp_1.at(1, 1, 6) = 3.2f;
  // Radiators (building heat + secondary heat) 6 + 1 and 8 + 3 W/m2 at classes 5 and 6.
  bal.HeatPowerByClass.at(1, 3, 1, 5) = 6;
  bal.HeatPowerByClass.at(1, 2, 1, 5) = 1;
  bal.HeatPowerByClass.at(1, 3, 1, 6) = 8;
  bal.HeatPowerByClass.at(1, 2, 1, 6) = 3;
  FillHeatPump();
  const AirHandlingStatus s = AirHandlingStatusAt(1, 1, 5, 0.4f);
  // I = 0.6 x X(6) + 0.4 x X(5).
  EXPECT_NEAR(s.heating, 14.0f, 1e-4);  // 0.6*10 + 0.4*20 = 14 W/m2 x 1000 m2 / 1000
  EXPECT_NEAR(s.heatingShare, 0.35f, 1e-6);  // 14 / 40
  EXPECT_NEAR(s.airFlow, 1.4f, 1e-6);        // 0.6*1 + 0.4*2; the largest is 2
  EXPECT_NEAR(s.airFlowShare, 0.7f, 1e-6);
  EXPECT_NEAR(s.efficiency, 0.68f, 1e-6);  // 0.6*0.6 + 0.4*0.8
  EXPECT_NEAR(s.efficiencyShare, 0.85f, 1e-6);
  EXPECT_NEAR(s.cooling, 3.0f, 1e-5);  // 0.6*5 = 3 W/m2 -> 3 kW; the largest 10
  EXPECT_NEAR(s.coolingShare, 0.3f, 1e-6);
  EXPECT_NEAR(s.recoveredHeat, 27.0f, 1e-4);  // 0.6*25 + 0.4*30
  // Radiators: 0.6*(8+3) + 0.4*(6+1) = 9.4 W/m2 x 1000 m2 / 1000; the largest 11.
  EXPECT_NEAR(s.radiators, 9.4f, 1e-5);
  EXPECT_NEAR(s.radiatorsShare, 9.4f / 11.0f, 1e-6);
  // The holidays' radiators are the holidays': 2 and 4 W/m2 give 0.6*4 + 0.4*2 = 3.2, whatever
  // the heat supply booked last.
  bal.HeatPowerByClass.at(2, 3, 1, 5) = 2;
  bal.HeatPowerByClass.at(2, 3, 1, 6) = 4;
  EXPECT_NEAR(AirHandlingStatusAt(2, 1, 5, 0.4f).radiators, 3.2f, 1e-5);
  EXPECT_NEAR(AirHandlingStatusAt(1, 1, 5, 0.4f).radiators, 9.4f, 1e-5);
  EXPECT_NEAR(s.temps[0], 3.0f, 1e-5);  // the class temperatures blend back to t
  EXPECT_NEAR(s.temps[1], 3.0f, 1e-5);
  EXPECT_NEAR(s.temps[3], 17.6f, 1e-5);
  EXPECT_EQ(s.temps[3], s.temps[4]);
  // Nothing ever above 0: shares 0, not a division by zero.
  EXPECT_EQ(s.coolingCoilShare, 0.0f);
}

TEST_F(ClimateStatus, HeatPumpMaximaAndTheBlockSplitHeatIntoFreeEnergyElectricityAndSupplement) {
  FillHeatPump();
  // Night: unit 1 radiator heat 5 at class 0.
  Unit(1, 1, 0, 2) = 5;
  const HeatPumpMaxima m = ComputeHeatPumpMaxima();
  // Radiator heat of both units: 6+1 = 7 (class 5), 8+3 = 11 (class 6): 11 by day, 5 by night.
  EXPECT_EQ(m.at(0, 1, 0), 11.0f);
  EXPECT_EQ(m.at(0, 2, 0), 5.0f);
  EXPECT_EQ(m.at(0, 0, 0), 11.0f);
  EXPECT_EQ(m.at(0, 1, 1), 8.0f);
  EXPECT_EQ(m.at(0, 1, 2), 3.0f);
  EXPECT_EQ(m.at(0, 1, -1), 8.0f);
  // Free energy of unit 1 at the radiators: 8 - 2 = 6.
  EXPECT_EQ(m.at(6, 1, 1), 6.0f);
  // Summed heat: radiators 11 + ventilation 0 + hot water 2 = 13 by day.
  EXPECT_EQ(m.HeatSum(1), 13.0f);
  EXPECT_EQ(m.at(3, 1, 3), 0.0f);  // groups 3 and 4 are never written

  const HeatPumpStatus s = HeatPumpStatusAt(1, 1, 5, 0.4f, m.HeatSum(1));
  const HeatPumpCircuitStatus& rad = s.circuits[0];
  // Heat 0.6*8 + 0.4*6 = 7.2; electricity 2; free 5.2; supplement 0.6*3 + 0.4*1 = 2.2.
  EXPECT_NEAR(rad.electricity, 2.0f, 1e-5);
  EXPECT_NEAR(rad.free, 5.2f, 1e-5);
  EXPECT_NEAR(rad.supplementary, 2.2f, 1e-5);
  EXPECT_NEAR(rad.total, 9.4f, 1e-5);
  EXPECT_NEAR(rad.totalShare, 9.4f / 13.0f, 1e-6);
  // Stacked bars: free 5.2/13 = 0.4, electricity on top 0.4 + 2/13, supplement on that.
  EXPECT_NEAR(rad.freeBar, 0.4f, 1e-6);
  EXPECT_NEAR(rad.electricityBar, 0.4f + 2.0f / 13.0f, 1e-6);
  EXPECT_NEAR(rad.supplementaryBar, rad.electricityBar + 2.2f / 13.0f, 1e-6);
  // Hot water 2 with electricity 1: free 1; sums over the circuits.
  EXPECT_NEAR(s.circuits[3].free, 6.2f, 1e-5);
  EXPECT_NEAR(s.circuits[3].electricity, 3.0f, 1e-5);
  // Heat factor: heat 7.2 + 2 = 9.2 over electricity 3 = 3.0667; bar 3.0667 / 5.
  EXPECT_NEAR(s.heatFactor, 9.2f / 3.0f, 1e-5);
  EXPECT_NEAR(s.heatFactorBar, 9.2f / 15.0f, 1e-5);
}

TEST_F(ClimateStatus, ElectricityAboveHeatShowsNegativeFreeEnergyWithAnEmptyBar) {
  Unit(1, 1, 5) = 1;
  Unit(1, 1, 6) = 1;
  Unit(1, 4, 5) = 3;
  Unit(1, 4, 6) = 3;
  const HeatPumpStatus s = HeatPumpStatusAt(1, 1, 5, 0.5f, 4.0f);
  EXPECT_NEAR(s.circuits[0].free, -2.0f, 1e-6);
  EXPECT_NEAR(s.circuits[0].freeShare, -0.5f, 1e-6);
  EXPECT_EQ(s.circuits[0].freeBar, 0.0f);
  EXPECT_NEAR(s.heatFactor, 1.0f / 3.0f, 1e-6);
  // A factor of 5 or more fills the frame.
  Unit(1, 4, 5) = 0.1f;
  Unit(1, 4, 6) = 0.1f;
  EXPECT_EQ(HeatPumpStatusAt(1, 1, 5, 0.5f, 4.0f).heatFactorBar, 1.0f);
}

// Two user days: each shows its own units, whatever the heat supply's working table holds from
// the user day it booked last, and the year's peaks cover both of them.
TEST_F(ClimateStatus, EachUserDayShowsItsOwnHeatPumpWithinTheYearsPeaks) {
  FillHeatPump();
  // The holidays: unit 1 gives the radiators 12 and 4 kW at classes 5 and 6 for 3 kW of
  // electricity; the working table holds figures of no user day.
  Unit(1, 1, 5, 1, 2) = 12;
  Unit(1, 1, 6, 1, 2) = 4;
  Unit(1, 4, 5, 1, 2) = 3;
  Unit(1, 4, 6, 1, 2) = 3;
  for (Integer q = 1; q <= 12; ++q)
    for (Integer c = 5; c <= 6; ++c) runTables().KVI_HEATGEN.at(1, q, c) = runTables().KVI_HEATGEN.at(2, q, c) = 99;
  struct Case {
    bool twoUserDays;
    Single radiatorPeak, unitOnePeak, heatSum;
  };
  // One user day: the workdays' 8 + 3 = 11, unit 1 alone 8, with 2 of hot water 13. Two: the
  // holidays' 12 + 0 at class 5 is the year's radiator peak and unit 1's; 12 + 2 = 14.
  const Case cases[] = {{false, 11, 8, 13}, {true, 12, 12, 14}};
  for (const Case& c : cases) {
    runTables().Bl_TwoUserDays = c.twoUserDays;
    const HeatPumpMaxima m = ComputeHeatPumpMaxima();
    EXPECT_EQ(m.at(0, 1, 0), c.radiatorPeak) << c.twoUserDays;
    EXPECT_EQ(m.at(0, 0, 1), c.unitOnePeak) << c.twoUserDays;
    EXPECT_EQ(m.HeatSum(1), c.heatSum) << c.twoUserDays;
  }
  // The workdays as in the one-day case: 0.6*8 + 0.4*6 + 0.6*3 + 0.4*1 = 9.4 kW at the radiators.
  const HeatPumpStatus work = HeatPumpStatusAt(1, 1, 5, 0.4f, 14);
  EXPECT_NEAR(work.circuits[0].total, 9.4f, 1e-5);
  EXPECT_NEAR(work.circuits[0].supplementary, 2.2f, 1e-5);
  // The holidays: heat 0.6*4 + 0.4*12 = 7.2 for 3 of electricity, free 4.2, no supplement, no
  // hot water; heat factor 7.2 / 3 = 2.4; 7.2 of the scale 14.
  const HeatPumpStatus holiday = HeatPumpStatusAt(2, 1, 5, 0.4f, 14);
  const HeatPumpCircuitStatus& rad = holiday.circuits[0];
  EXPECT_NEAR(rad.total, 7.2f, 1e-5);
  EXPECT_NEAR(rad.electricity, 3.0f, 1e-6);
  EXPECT_NEAR(rad.free, 4.2f, 1e-5);
  EXPECT_EQ(rad.supplementary, 0.0f);
  EXPECT_NEAR(rad.totalShare, 7.2f / 14, 1e-6);
  EXPECT_EQ(holiday.circuits[2].total, 0.0f);
  EXPECT_NEAR(holiday.heatFactor, 2.4f, 1e-5);
}

class ClimateStatusPrint : public ClimateStatus {
 protected:
  void SetUp() override {
    ClimateStatus::SetUp();
    // A test that started the program before this one leaves the program's print links set.
    resultOutputLinks() = ResultOutputLinks{};
    ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
  }
  // The print links capture the test's own locals: a later test must not find them set.
  void TearDown() override {
    resultOutputLinks() = ResultOutputLinks{};
    ClimateStatus::TearDown();
  }
  std::vector<std::string> PageTexts() const {
    std::vector<std::string> texts;
    for (const TextOp& t : Texts()) texts.push_back(t.text);
    return texts;
  }
  static bool Has(const std::vector<std::string>& texts, const std::string& text) {
    for (const std::string& t : texts)
      if (t.find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(ClimateStatusPrint, TheFormShowsTheScreensFiguresAndTheNoDataPageAtTheEndClasses) {
  balanceTables().HeatPowerByClass.at(1, 1, 1, 5) = 20;
  balanceTables().HeatPowerByClass.at(1, 1, 1, 6) = 10;
  balanceTables().HeatPowerByClass.at(1, 1, 1, -20) = 40;
  ShowData_Print form;
  form.SetData(1, 1, 5, 0.4f);
  EXPECT_EQ(form.Caption("HeatingValue", 0), "14.0 kW");
  EXPECT_EQ(form.Caption("HeatingValue", 1), "35.0 %");
  EXPECT_EQ(form.Caption("Temp_", 0), "3.0 °C");
  // Bar 1 of the frame 9480, 1095: top 9480 + 0.65 x 1095, height 0.35 x 1095.
  EXPECT_NEAR(form.BarTop(2), 9480 + 0.65 * 1095, 1e-3);
  EXPECT_NEAR(form.BarHeight(2), 0.35 * 1095, 1e-3);
  // A negative blended value gives a negative portion in the text and an empty bar.
  balanceTables().HeatPowerByClass.at(1, 1, 1, 6) = -30;
  form.SetData(1, 1, 5, 0.0f);
  EXPECT_EQ(form.Caption("HeatingValue", 1), "-75.0 %");
  EXPECT_EQ(form.BarHeight(2), 0.0);
  // Class 99 blends 99 and 100; 100 and -100 give the no-data page with the bars above the frame.
  form.SetData(1, 1, 99, 1.0f);
  EXPECT_NE(form.Caption("Temp_", 0), form.Caption("Temp_", 5));
  for (const Integer k : {100, -100}) {
    form.SetData(2, 2, k, 1.0f);
    EXPECT_EQ(form.Caption("Temp_", 8), form.Caption("AirflowValue", 0)) << k;
    EXPECT_NE(form.Caption("Temp_", 8).find("data"), std::string::npos) << k;
    EXPECT_EQ(form.BarTop(0), 9480 - 1095.0) << k;
    EXPECT_EQ(form.BarHeight(5), 0.0) << k;
  }
  // The supply duct after the unit, CAV: supply air 18 degC at 2 l/s,m2 over 1000 m2, a capacity
  // flow of 1000 x 2 x 1.2156 + 0.01 = 2431.21 W/K; at 3.0 degC outdoors (class 5, weight 0.4)
  // 243.121 W/K to the outdoor air cool it (18 - 3) x 0.1 = 1.5 K, 486.242 W/K to the ground at
  // 8 degC (18 - 8) x 0.2 = 2.0 K; the fixed temperature is off. The other panels hold nothing.
  BvInput& bv = Bv();
  bv.Bv_Systemval[1] = 1;
  for (const Integer c : {5, 6}) {
    runTables().Lv_SupplyAirTemp.at(1, 1, c) = 18;
    balanceTables().Lv_SupplyAirFlow.at(1, 1, c) = 2;
  }
  bv.Bv_Base[3] = 8;
  bv.Bv_VerkningsgradVariUse(1, 5) = 1;
  bv.Bv_VerkningsgradVariabel(1, 0, 5) = 243.121f;
  bv.Bv_VerkningsgradVariUse(1, 6) = 1;
  bv.Bv_VerkningsgradVariabel(1, 0, 6) = 486.242f;
  bv.Bv_VerkningsgradVariUse(1, 7) = 0;
  bv.Bv_VerkningsgradVariabel(1, 1, 5) = 1;
  form.SetData(1, 1, 5, 0.4f);
  const std::string& outdoor = form.Caption("Lossis_UA_1");
  EXPECT_EQ(outdoor.substr(outdoor.find(" = ")), " = 1.5 °C");
  const std::string& ground = form.Caption("Lossis_UA_2");
  EXPECT_EQ(ground.substr(ground.find(" = ")), " = 2.0 °C");
  EXPECT_EQ(form.Caption("Lossis_UA_3"), "");
  EXPECT_TRUE(form.SeePartShown(1));
  for (const int i : {0, 2, 3}) EXPECT_FALSE(form.SeePartShown(i)) << i;
  // The exchange off as a whole, or the no-data page: no panel.
  bv.Bv_VerkningsgradVariabel(1, 1, 5) = 0;
  form.SetData(1, 1, 5, 0.4f);
  EXPECT_FALSE(form.SeePartShown(1));
  EXPECT_EQ(form.Caption("Lossis_UA_1"), "");
  bv.Bv_VerkningsgradVariabel(1, 1, 5) = 1;
  form.SetData(1, 1, 100, 1.0f);
  EXPECT_FALSE(form.SeePartShown(1));
  // Without a workday/weekend split the day-type heading is hidden.
  Bl().HVACDAY = 0;
  form.SetData(1, 1, 5, 1.0f);
  EXPECT_FALSE(form.WeekInfoVisible());
  Bl().Bl_TwoZone = 1;
  form.SetData(1, 1, 5, 1.0f);
  EXPECT_TRUE(form.WeekInfoVisible());
}

TEST_F(ClimateStatusPrint, ThePrintCommandWorksOutTheSelectionAndPrintsThePicturesBySystem) {
  ClimateStatusSelection sel;
  // Without the page frame and the printer's preparation nothing is sent.
  PrintClimateStatus(false, false, true, "3", sel);
  EXPECT_TRUE(printer_->Documents().empty());
  std::vector<std::string> calls;
  resultOutputLinks().PreparePrinter = [&](Integer, Long frame, Integer, Long page) {
    calls.push_back("prepare " + std::to_string(frame) + " " + std::to_string(page));
  };
  resultOutputLinks().PrintBlankett = [&](const std::string& title, Integer kind, const std::string&, Integer) {
    calls.push_back(title + " " + std::to_string(kind));
  };
  std::vector<std::pair<double, double>> places;
  resultOutputLinks().PrintPictureBox = [&](const Picture&, double x, double y, Integer, Integer, Integer) {
    places.emplace_back(x, y);
  };
  struct Case {
    Integer system;
    bool ductExchange;
    std::vector<std::pair<double, double>> places;
  };
  // A duct panel prints only with a figure in it: the supply duct after the unit (12.0, 12.5)
  // with the duct's exchange on, under a system with a unit.
  const Case cases[] = {
      {1, false, {{2.0, 5.0}, {5.3, 8.0}}},
      {1, true, {{2.0, 5.0}, {5.3, 8.0}, {12.0, 12.5}}},
      {4, true, {{2.0, 5.0}, {2.0, 6.5}}},
      {6, true, {{2.0, 5.0}, {5.3, 8.0}}},
  };
  for (const Case& c : cases) {
    Bv().Bv_Systemval[1] = c.system;
    Bv().Bv_VerkningsgradVariabel(1, 1, 5) = c.ductExchange ? 1.0f : 0.0f;
    Bv().Bv_VerkningsgradVariUse(1, 5) = 1;
    Bv().Bv_Systemval[2] = 1;  // the weekend's system never decides
    places.clear();
    calls.clear();
    // The weekend chosen but the week choice hidden: the workday; night; "3,0" reads as 3.
    sel = ClimateStatusSelection{};
    PrintClimateStatus(false, true, false, "3,0", sel);
    EXPECT_EQ(places, c.places) << c.system;
    EXPECT_EQ(calls, (std::vector<std::string>{"prepare 14737632 16777215", "Tillstånd i klimathållningssystemet 1"}));
    EXPECT_EQ(sel.week, 1);
    EXPECT_EQ(sel.dayPart, 2);
    EXPECT_EQ(sel.klass, 5);
    EXPECT_NEAR(sel.weight, 0.4f, 1e-5);
  }
  // A temperature beyond every class: class 0 is printed instead.
  PrintClimateStatus(true, true, true, "-80", sel);
  EXPECT_EQ(sel.klass, 0);
  EXPECT_EQ(sel.week, 2);
}

}  // namespace
}  // namespace qn7
