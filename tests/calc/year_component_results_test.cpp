// The year summary of a run: peak powers from the user days' class powers or the locked
// dimensioning powers, the day-part totals, extra electricity, hot water, total heat, the cooling
// classification with the combined cooling factor, the electricity and cooling totals, the
// status box and the step's own error message; and the per-user-day class powers the run keeps.
#include "calc/year_component_results.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <vector>

#include "calc/result_summing.h"
#include "calc/run_driver_fixture.h"
#include "calc/user_day_averaging.h"
#include "common/app_state.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/qvv_class.h"
#include "model/regulation/bbr_class.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/allocation_counter.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Classes -4..6 in use, one CAV system with a chiller of factor 2 (one user day), 100 m2, no
// extra electricity, hot water 3 kWh/m2 a year (3000 Wh/m2), 40 % of it by day, the record's
// powers 1 and 2 W/m2 (its use would size premises 3000 / 365 / 5 = 1.644 W/m2: the results
// carry the record's).
class YearSummary : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    popt().Language().SetStrings(1307, "<1307>");
    popt().Language().SetStrings(1308, "<1308>");
    BalanceTables& bt = balanceTables();
    bt.Kv_LowestUsedClass.at(0) = -4;
    bt.Kv_HighestUsedClass.at(0) = 6;
    runTables().Bl_TwoUserDays = false;
    // The climate has hours of every class in both day parts.
    for (int c = kClassMin; c <= kClassMax; ++c)
      for (int p = 1; p <= 2; ++p) climateTables().Kv_MonthShare.at(p, 0, c) = 1.0f;
    BvInput& bv = Bv();
    bv.Bv_Totalyta = 100.0f;
    for (int u = 1; u <= 2; ++u) {
      bv.Bv_Systemval.at(u) = 1;
      bv.Bv_SupplyAirTemp_high.at(u) = 18.0f;
      bv.Bv_CoolFactor.at(u) = 2.0f;
    }
    Bl().HVACDAY = 0;
    QVV().SetEff(1, 1.0f);
    QVV().SetEff(2, 2.0f);
    QVV().SetEne(0, 3.0f);
    RegulationCheck().Byggnads_Index = 2;
    QVV().ford = 40.0f;
    hotWater().Menu = 0;
    yearSummaryLinks().CloseMessageWindow = [this] { ++closed_; };
    yearSummaryLinks().SetResultRaster = [this](Integer v) { raster_.push_back(v); };
  }
  void TearDown() override {
    yearSummaryLinks() = {};
    resultSummingHooks() = {};
    test::StateTest::TearDown();
  }
  static Single& Heat(int u, int kind, int p, int c) { return balanceTables().HeatPowerByClass.at(u, kind, p, c); }
  static Single& Cool(int u, int kind, int p, int c) { return balanceTables().CoolPowerByClass.at(u, kind, p, c); }
  static void Parts(FysikalClass& c, Single p1, Single p2, Single e1, Single e2) {
    c.SetEff(1, p1), c.SetEff(2, p2), c.SetMaxEff(1, p1), c.SetMaxEff(2, p2);
    c.SetEne(1, e1), c.SetEne(2, e2);
  }
  static void ExpectZero(const FysikalClass& c, const char* name) {
    for (int i = 0; i <= 2; ++i) {
      EXPECT_EQ(c.Eff(i), 0.0f) << name << " Eff " << i;
      EXPECT_EQ(c.MaxEff(i), 0.0f) << name << " MaxEff " << i;
      EXPECT_EQ(c.Ene(i), 0.0f) << name << " Ene " << i;
    }
  }
  static void AddUnit(Integer heater) {
    Primärenergi& supply = *MyPrimEnergy();
    auto unit = std::make_shared<PrimärEnergiUnits>();
    unit->Heater_Nr = heater;
    supply.UnitNr = static_cast<Integer>(supply.UnitNr + 1);
    supply.SetUnit(supply.UnitNr, unit);
  }
  static ResultatClass& Y() { return YearResult(); }

  ScriptedMessageBoxes boxes;
  int closed_ = 0;
  std::vector<Integer> raster_;
};

TEST_F(YearSummary, PeakKeepsTheSignOfTheLargestMagnitudeFirstMet) {
  struct Cell {
    int u, c;
    Single v;
  };
  struct Case {
    const char* name;
    bool secondDay;
    std::vector<Cell> cells;
    Single peak;
  };
  const std::vector<Case> cases = {
      {"only negatives give the most negative", false, {{1, -4, -3.0f}, {1, 0, -7.0f}, {1, 6, -1.0f}}, -7.0f},
      {"-5 and +5: the lower class", false, {{1, 2, 5.0f}, {1, -1, -5.0f}}, -5.0f},
      {"+5 and -5: the lower class", false, {{1, -1, 5.0f}, {1, 2, -5.0f}}, 5.0f},
      {"user day 2 ignored with one user day", false, {{1, 0, 3.0f}, {2, 0, 9.0f}}, 3.0f},
      {"user day 2 counts with two", true, {{1, 0, 3.0f}, {2, 0, -9.0f}}, -9.0f},
      {"same class, equal size: user day 1 stays", true, {{1, 3, 4.0f}, {2, 3, -4.0f}}, 4.0f},
      {"classes outside the range in use are not read", false, {{1, -5, 50.0f}, {1, 7, 60.0f}, {1, 6, 2.0f}}, 2.0f},
      {"two equal user days give the one-day peak", true, {{1, 1, 6.0f}, {2, 1, 6.0f}}, 6.0f},
  };
  for (const Case& k : cases) {
    resetBalanceTables();
    balanceTables().Kv_LowestUsedClass.at(0) = -4;
    balanceTables().Kv_HighestUsedClass.at(0) = 6;
    runTables().Bl_TwoUserDays = k.secondDay;
    Bv().Bv_Systemval.at(1) = 3;  // keeps the water-borne cooling
    // The same cells in every searched column, in day part 2 only; day part 1 has nothing.
    for (const Cell& cell : k.cells) {
      for (int kind = 0; kind < 4; ++kind) Heat(cell.u, kind, 2, cell.c) = cell.v;
      for (int kind = 0; kind < 2; ++kind) Cool(cell.u, kind, 2, cell.c) = cell.v;
    }
    SumYearComponentResultsStep();
    for (ResultPart part : {ResultPart::BuildingHeat, ResultPart::SecHeat, ResultPart::HeatBatt, ResultPart::HeatHX,
                            ResultPart::CoolBatt, ResultPart::CoolMachWater}) {
      EXPECT_EQ(Y().Part(part).Eff(2), k.peak) << k.name << " part " << static_cast<int>(part);
      EXPECT_EQ(Y().Part(part).Eff(1), 0.0f) << k.name;
    }
  }
}

// The range in use is the whole day's: a class of the day alone (-4, no night hours) sets no
// night peak, nor for the radiators; the next colder class with night hours (-3) does.
TEST_F(YearSummary, AClassWithoutHoursInTheDayPartSetsNoPeakOfIt) {
  climateTables().Kv_MonthShare.at(2, 0, -4) = 0.0f;
  Heat(1, 3, 2, -4) = 7.73f;
  Heat(1, 3, 2, -3) = 7.53f;
  Heat(1, 3, 1, -4) = 5.0f;
  Cool(1, 0, 2, -4) = -20.0f;
  Cool(1, 0, 2, 6) = -3.0f;
  Bv().Bv_Systemval.at(1) = 3;
  SumYearComponentResultsStep();
  EXPECT_EQ(Y().BuildingHeat().Eff(2), 7.53f);
  EXPECT_EQ(Y().HeatRad().Eff(2), 7.53f);
  EXPECT_EQ(Y().BuildingHeat().Eff(1), 5.0f);
  EXPECT_EQ(Y().CoolBatt().Eff(2), -3.0f);
}

TEST_F(YearSummary, EmptyClassRangeGivesNoPeaks) {
  balanceTables().Kv_LowestUsedClass.at(0) = 3;
  balanceTables().Kv_HighestUsedClass.at(0) = 2;
  for (int c = -4; c <= 6; ++c) {
    Heat(1, 3, 1, c) = 5.0f;
    Cool(1, 0, 1, c) = -5.0f;
  }
  Parts(Y().BuildingHeat(), 8, 8, 0, 0);
  SumYearComponentResultsStep();
  EXPECT_EQ(Y().BuildingHeat().Eff(1), 0.0f);
  EXPECT_EQ(Y().BuildingHeat().MaxEff(0), 0.0f);
  EXPECT_EQ(Y().CoolBatt().Eff(1), 0.0f);
}

TEST_F(YearSummary, ComponentsAreCompletedFromTheirPeaksAndDayPartEnergies) {
  // Building heat 30/20 W/m2 and secondary heat 4/6 by class peaks; energies as the run left them.
  Heat(1, 3, 1, 0) = 30.0f;
  Heat(1, 3, 2, -4) = 20.0f;
  Heat(1, 2, 1, 5) = 4.0f;
  Heat(1, 2, 2, 5) = 6.0f;
  Heat(1, 1, 1, 1) = 3.0f;
  Parts(Y().BuildingHeat(), 0, 0, 1000, 2000);
  Parts(Y().SecHeat(), 0, 0, 100, 300);
  Parts(Y().HeatBatt(), 0, 0, 50, 70);
  SumYearComponentResultsStep();
  const FysikalClass& rad = Y().HeatRad();
  // The radiators give both at one class: by day 30 + 0 at class 0 (class 5: 0 + 4), by night
  // 20 + 0 at class -4 (class 5: 0 + 6); never the peaks of two classes added (34, 26).
  EXPECT_EQ(rad.Eff(1), 30.0f);
  EXPECT_EQ(rad.Eff(2), 20.0f);
  EXPECT_EQ(rad.Eff(0), 30.0f);
  EXPECT_EQ(rad.MaxEff(2), 20.0f);
  EXPECT_EQ(rad.Ene(1), 1100.0f);
  EXPECT_EQ(rad.Ene(2), 2300.0f);
  EXPECT_EQ(rad.Ene(0), 3400.0f);
  EXPECT_EQ(Y().BuildingHeat().MaxEff(1), 30.0f);
  EXPECT_EQ(Y().BuildingHeat().Ene(0), 3000.0f);
  // Total heat: radiators + coil at the hour that draws most of them, + hot water; hot water
  // 3 kWh -> 3000 Wh, 40 % by day. By day class 0 draws 30 (class 1: the coil's 3, class 5: 4),
  // not the peaks of three classes added (30 + 3 + 1 = 34, a power no hour draws).
  const FysikalClass& total = Y().TotalHeat();
  EXPECT_FLOAT_EQ(total.Eff(1), 31.0f);  // 30 + 1
  EXPECT_FLOAT_EQ(total.Eff(2), 22.0f);  // 20 + 0 + 2
  EXPECT_FLOAT_EQ(total.Ene(1), 1100.0f + 50.0f + 1200.0f);
  EXPECT_FLOAT_EQ(total.Ene(2), 2300.0f + 70.0f + 1800.0f);
  EXPECT_FLOAT_EQ(Y().HotWater().Eff(1), 1.0f);
  EXPECT_FLOAT_EQ(Y().HotWater().Eff(2), 2.0f);
  EXPECT_FLOAT_EQ(Y().HotWater().Ene(1), 1200.0f);
  EXPECT_FLOAT_EQ(Y().HotWater().Ene(2), 1800.0f);
}

TEST_F(YearSummary, TheRadiatorsPeakIsTheirRoomAndSecondaryHeatAtOneClassOfOneUserDay) {
  struct Cell {
    int u, kind, c;
    Single v;
  };
  struct Case {
    const char* what;
    bool secondDay;
    std::vector<Cell> cells;
    Single peak;  // W/m², by day
  };
  constexpr int kRoom = 3, kSecondary = 2;
  const std::vector<Case> cases = {
      {"both at one class: 10 + 4", false, {{1, kRoom, -4, 10.0f}, {1, kSecondary, -4, 4.0f}}, 14.0f},
      {"at two classes: the larger, 10", false, {{1, kRoom, -4, 10.0f}, {1, kSecondary, 5, 4.0f}}, 10.0f},
      {"on two user days: the larger, 10", true, {{1, kRoom, -4, 10.0f}, {2, kSecondary, -4, 4.0f}}, 10.0f},
      {"a sum above a larger single: 9 + 4 against 12", false,
       {{1, kRoom, -4, 12.0f}, {1, kRoom, 0, 9.0f}, {1, kSecondary, 0, 4.0f}}, 13.0f},
      {"user day 2's own sum: 3 + 8", true, {{1, kRoom, 1, 5.0f}, {2, kRoom, 1, 3.0f}, {2, kSecondary, 1, 8.0f}}, 11.0f},
  };
  for (const Case& k : cases) {
    resetBalanceTables();
    balanceTables().Kv_LowestUsedClass.at(0) = -4;
    balanceTables().Kv_HighestUsedClass.at(0) = 6;
    runTables().Bl_TwoUserDays = k.secondDay;
    for (const Cell& cell : k.cells) Heat(cell.u, cell.kind, 1, cell.c) = cell.v;
    SumYearComponentResultsStep();
    EXPECT_EQ(Y().HeatRad().Eff(1), k.peak) << k.what;
    EXPECT_EQ(Y().HeatRad().MaxEff(0), k.peak) << k.what;
  }
}

// Each total peak is the hour that draws most of its parts together: the largest sum at one class
// of one user day, over the classes with hours in the day part. By day, hot water 1 W/m2,
// cooling factor 2 (the chillers' electricity is the cooling over 2).
TEST_F(YearSummary, TotalPeaksAreTheLargestHoursSumOfTheirParts) {
  struct Cell {
    int u, kind, c;
    Single v;
  };
  constexpr int kRoom = 3, kSecondary = 2, kCoil = 1, kCoolCoil = 0, kWaterCooling = 1;
  struct Case {
    const char* what;
    bool secondDay;
    std::vector<Cell> heat, cool;
    Single totalHeat, totalCool, chillerElectricity;
  };
  const std::vector<Case> cases = {
      // Class -4: 10 + 1, class 0: 8 + 4, class 5: 2 -> 12, + 1 hot water = 13 (peaks added: 15).
      // Cooling class 2: 6 + 1, class 4: 3 + 5 -> 8 (peaks added: 11); electricity 8 / 2 = 4.
      {"one user day",
       false,
       {{1, kRoom, -4, 10.0f}, {1, kCoil, -4, 1.0f}, {1, kRoom, 0, 8.0f}, {1, kCoil, 0, 4.0f}, {1, kSecondary, 5, 2.0f}},
       {{1, kCoolCoil, 2, 6.0f}, {1, kWaterCooling, 2, 1.0f}, {1, kCoolCoil, 4, 3.0f}, {1, kWaterCooling, 4, 5.0f}},
       13.0f,
       8.0f,
       4.0f},
      // The radiators on the weekday, the coil on the holiday, at one class: 8 + 1 = 9 (14 added).
      // Coil cooling 6 on the weekday, water-borne 5 on the holiday: 6 (11 added), 3.
      {"two user days",
       true,
       {{1, kRoom, 0, 8.0f}, {2, kCoil, 0, 5.0f}},
       {{1, kCoolCoil, 2, 6.0f}, {2, kWaterCooling, 2, 5.0f}},
       9.0f,
       6.0f,
       3.0f},
      // Class 6 has no day hours: its 50 and 40 draw nothing. 10 + 1 = 11; 4 + 4 = 8, 4.
      {"a class without hours",
       false,
       {{1, kRoom, 6, 50.0f}, {1, kRoom, 1, 10.0f}},
       {{1, kCoolCoil, 6, 40.0f}, {1, kCoolCoil, 3, 4.0f}, {1, kWaterCooling, 3, 4.0f}},
       11.0f,
       8.0f,
       4.0f},
  };
  Bv().Bv_Systemval.at(1) = 3;  // water-borne cooling besides the coil
  climateTables().Kv_MonthShare.at(1, 0, 6) = 0.0f;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    resetBalanceTables();
    balanceTables().Kv_LowestUsedClass.at(0) = -4;
    balanceTables().Kv_HighestUsedClass.at(0) = 6;
    runTables().Bl_TwoUserDays = k.secondDay;
    for (const Cell& cell : k.heat) Heat(cell.u, cell.kind, 1, cell.c) = cell.v;
    for (const Cell& cell : k.cool) Cool(cell.u, cell.kind, 1, cell.c) = cell.v;
    SumYearComponentResultsStep();
    EXPECT_FLOAT_EQ(Y().TotalHeat().Eff(1), k.totalHeat);
    EXPECT_FLOAT_EQ(Y().CoolTotal().Eff(1), k.totalCool);
    EXPECT_FLOAT_EQ(Y().CoolTotal().MaxEff(0), k.totalCool);
    // No lighting, fans, appliances or extra electricity here: the chillers alone.
    EXPECT_FLOAT_EQ(Y().ElTotal().Eff(1), k.chillerElectricity);
  }
}

TEST_F(YearSummary, HotWaterDayShareAndDetailedInput) {
  struct Case {
    Single ford;
    double day, night;
  };
  for (const Case& k : {Case{100.0f, 3000.0, 0.0}, Case{0.0f, 0.0, 3000.0}}) {
    QVV().ford = k.ford;
    SumYearComponentResultsStep();
    EXPECT_FLOAT_EQ(Y().HotWater().Ene(1), k.day) << k.ford;
    EXPECT_FLOAT_EQ(Y().HotWater().Ene(2), k.night) << k.ford;
    EXPECT_FLOAT_EQ(Y().TotalHeat().Ene(1), k.day) << k.ford;
    EXPECT_FLOAT_EQ(Y().TotalHeat().Ene(2), k.night) << k.ford;
  }
  // The detailed input gives the hot-water part; the total heat still takes the use record.
  hotWater().Menu = 1;
  for (int i = 1; i <= 4; ++i) hotWater().Setq(i, 10.0f * i);
  QVV().ford = 50.0f;
  SumYearComponentResultsStep();
  EXPECT_EQ(Y().HotWater().Eff(2), 20.0f);
  EXPECT_EQ(Y().HotWater().Ene(1), 30.0f);
  EXPECT_EQ(Y().HotWater().Ene(0), 70.0f);
  EXPECT_FLOAT_EQ(Y().TotalHeat().Ene(1), 1500.0f);
}

TEST_F(YearSummary, TotalHeatNeverBelowTheHotWaterPower) {
  // Radiators -5 (a cooling surplus booked as heat) and coil 0: the sum -4 is raised to the
  // hot water's 1.
  Heat(1, 3, 1, 0) = -5.0f;
  SumYearComponentResultsStep();
  EXPECT_FLOAT_EQ(Y().TotalHeat().Eff(1), 1.0f);
  EXPECT_FLOAT_EQ(Y().TotalHeat().Eff(2), 2.0f);
}

TEST_F(YearSummary, ExtraElectricity) {
  SumYearComponentResultsStep();
  ExpectZero(Y().ExtraEl(), "no users");
  // No users: a floor area of 0 is not divided by.
  Bv().Bv_Totalyta = 0.0f;
  SumYearComponentResultsStep();
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);

  // 2 kW for 1000 h on 100 m2: 20 W/m2 and 20000 Wh/m2, 10/24 by day and 14/24 by night.
  Bv().Bv_Totalyta = 100.0f;
  Bv().Bv_Antal_ExtraEl = 1;
  Bv().Bv_ExtraEl.at(0).Effekt = 2.0f;
  Bv().Bv_ExtraEl.at(0).Drifttid = 1000.0f;
  Bv().Bv_ExtraEl.at(0).Antal = 7.0f;  // not read
  SumYearComponentResultsStep();
  const FysikalClass& x = Y().ExtraEl();
  EXPECT_FLOAT_EQ(x.Eff(1), 20.0f);
  EXPECT_FLOAT_EQ(x.Eff(2), 20.0f);
  EXPECT_NEAR(x.Ene(1), 8333.33, 0.01);
  EXPECT_NEAR(x.Ene(2), 11666.67, 0.01);
  EXPECT_FLOAT_EQ(x.Ene(0), 20000.0f);
  // The electricity total takes the maximum powers and energies of the parts.
  EXPECT_FLOAT_EQ(Y().ElTotal().Eff(1), 20.0f);
  EXPECT_FLOAT_EQ(Y().ElTotal().Ene(0), 20000.0f);
}

// The flats' three users: 0.1 kW for 8760 h, 0.2 kW for 4000 h and 0.2 kW for 3000 h, 876 + 800 +
// 600 = 2276 kWh on 600 m², 3793.33 Wh/m². The year is its day and its night as they are stored,
// as every month's is and as the result window and its workbook show day, night and year: summed
// from the unrounded halves it lay an ulp below (3793.33325 against 3793.3335), and a road that
// added the two again showed 3.7933335 where another showed 3.7933333 kWh/m².
TEST_F(YearSummary, ExtraElectricityIsItsDayAndItsNight) {
  Bv().Bv_Totalyta = 600.0f;
  Bv().Bv_Antal_ExtraEl = 3;
  const Single users[3][2] = {{0.1f, 8760.0f}, {0.2f, 4000.0f}, {0.2f, 3000.0f}};
  for (int i = 0; i < 3; ++i) {
    Bv().Bv_ExtraEl.at(i).Effekt = users[i][0];
    Bv().Bv_ExtraEl.at(i).Drifttid = users[i][1];
  }
  SumYearComponentResultsStep();
  const FysikalClass& x = Y().ExtraEl();
  EXPECT_NEAR(x.Ene(0), 2276000.0 / 600.0, 0.001);
  EXPECT_NEAR(x.Ene(1), 2276000.0 / 600.0 * 10.0 / 24.0, 0.001);
  EXPECT_EQ(x.Ene(0), static_cast<Single>(static_cast<double>(x.Ene(1)) + x.Ene(2)));
}

TEST_F(YearSummary, ErrorShowsItsMessageClosesTheStatusBoxAndKeepsWhatWasWritten) {
  Heat(1, 3, 1, 0) = 12.0f;
  Parts(Y().HotWater(), 9, 9, 9, 9);
  Bv().Bv_Antal_ExtraEl = 1;
  Bv().Bv_ExtraEl.at(0).Effekt = 1.0f;
  Bv().Bv_Totalyta = 0.0f;
  SumYearComponentResultsStep();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "<1307>Division by zero");
  EXPECT_EQ(boxes.Records()[0].title, "<1308>");
  EXPECT_EQ(MsgBoxIcon(boxes.Records()[0].buttons), vbInformation);
  EXPECT_EQ(closed_, 1);
  // Written before the error: the radiator peak; after it: hot water untouched.
  EXPECT_EQ(Y().HeatRad().Eff(1), 12.0f);
  EXPECT_EQ(Y().HotWater().Ene(1), 9.0f);

  // A class outside -100..100 is an error of the step, not a crash.
  Bv().Bv_Antal_ExtraEl = 0;
  balanceTables().Kv_HighestUsedClass.at(0) = 101;
  SumYearComponentResultsStep();
  ASSERT_EQ(boxes.MsgBoxCount(), 2u);
  EXPECT_EQ(boxes.Records()[1].prompt.rfind("<1307>", 0), 0u);
  EXPECT_EQ(closed_, 2);
}

TEST_F(YearSummary, MarksTheResultsSummedSetsTheRasterAndClosesTheStatusBox) {
  appState().RasterOption = 0;
  SumYearComponentResultsStep();
  EXPECT_EQ(runTables().ResultsAggregated, -1);
  EXPECT_EQ(raster_, std::vector<Integer>{0});
  EXPECT_EQ(closed_, 1);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  // Without the windows' links the step still runs.
  yearSummaryLinks() = {};
  Heat(1, 3, 1, 0) = 7.0f;
  SumYearComponentResultsStep();
  EXPECT_EQ(Y().BuildingHeat().Eff(1), 7.0f);
}

TEST_F(YearSummary, AllocatesNothingOnceThePartsExist) {
  runTables().Bl_TwoUserDays = true;
  Bv().Bv_Antal_ExtraEl = 1;
  Bv().Bv_ExtraEl.at(0).Effekt = 1.0f;
  yearSummaryLinks() = {};
  SumYearComponentResultsStep();  // the result set makes its parts on first use
  test::AllocationCount count;
  SumYearComponentResultsStep();
  EXPECT_EQ(count.Count(), 0u);
}

TEST_F(YearSummary, TheRunCallsTheStepUnlessAHookIsInstalled) {
  Heat(1, 3, 1, 0) = 7.0f;
  int hooked = 0;
  resultSummingHooks().sumYearComponentResults = [&] { ++hooked; };
  SumYearComponentResults();
  EXPECT_EQ(hooked, 1);
  EXPECT_EQ(Y().BuildingHeat().Eff(1), 0.0f);
  resultSummingHooks() = {};
  SumYearComponentResults();
  EXPECT_EQ(Y().BuildingHeat().Eff(1), 7.0f);
}

TEST_F(YearSummary, LockedDimensioningPowersReplaceTheHeatingPeaks) {
  EffDimRecord& dim = Bv().EffDim;
  dim.Fixed = 1;
  dim.DUTEffA.at(0, 0) = 40.0f;  // radiators, day
  dim.DUTEffA.at(1, 0) = 35.0f;  // radiators, night
  dim.EUTEff.at(0, 0) = 8.0f;    // heating coil
  dim.EUTEff.at(1, 0) = 9.0f;
  dim.EUTEffA.at(0, 0) = 3.0f;  // heat recovery
  dim.EUTEffA.at(1, 0) = 4.0f;
  Heat(1, 3, 1, 0) = 99.0f;
  Heat(1, 2, 1, 0) = 11.0f;
  Cool(1, 0, 1, 2) = -6.0f;
  SumYearComponentResultsStep();
  EXPECT_EQ(Y().BuildingHeat().Eff(1), 40.0f);
  EXPECT_EQ(Y().HeatRad().Eff(1), 40.0f);
  EXPECT_EQ(Y().HeatRad().Eff(2), 35.0f);
  EXPECT_EQ(Y().SecHeat().Eff(1), 0.0f);
  EXPECT_EQ(Y().HeatBatt().Eff(2), 9.0f);
  EXPECT_EQ(Y().HeatHX().Eff(1), 3.0f);
  // The cooling peaks are searched as usual.
  EXPECT_EQ(Y().CoolBatt().Eff(1), -6.0f);
}

TEST_F(YearSummary, ChillerElectricPowerByUserDayOnesFactor) {
  struct Case {
    Single factor;
    Single electric;
  };
  // Coil peak 6 W/m2 and water-borne 3 W/m2 in day part 1 (system 3 keeps the water-borne parts).
  Bv().Bv_Systemval.at(1) = 3;
  Cool(1, 0, 1, 0) = 6.0f;
  Cool(1, 1, 1, 0) = 3.0f;
  for (const Case& k : {Case{0.0f, 0.0f}, Case{0.009f, 0.0f}, Case{0.01f, 600.0f}, Case{2.0f, 3.0f}}) {
    Bv().Bv_CoolFactor.at(1) = k.factor;
    Bv().Bv_CoolFactor.at(2) = 5.0f;  // never read with one climate system
    SumYearComponentResultsStep();
    EXPECT_FLOAT_EQ(Y().CoolMachEl().Eff(1), k.electric) << k.factor;
    EXPECT_FLOAT_EQ(Y().CoolMachWaterEl().Eff(1), k.electric / 2.0f) << k.factor;
    EXPECT_EQ(Y().CoolMachEl().Eff(2), 0.0f);
  }
}

// The cooling parts written before the classification: chiller electricity, district cooling and
// the water-borne parts, all 1/2 W/m2 and 100/200 Wh/m2.
class YearCooling : public YearSummary {
 protected:
  void SetUp() override {
    YearSummary::SetUp();
    for (ResultPart part : kCoolingParts) Parts(Y().Part(part), 1, 2, 100, 200);
    Parts(Y().HeatBatt(), 5, 6, 500, 600);
    Parts(Y().SolCellPart(), 0, 0, 30, 40);
  }
  void Run() {
    for (ResultPart part : kCoolingParts) {
      if (part == ResultPart::CoolBatt || part == ResultPart::CoolMachEl || part == ResultPart::CoolMachWater ||
          part == ResultPart::CoolMachWaterEl)
        continue;  // from the class powers and the factor
      Parts(Y().Part(part), 1, 2, 100, 200);
    }
    Cool(1, 0, 1, 0) = 1.0f;
    Cool(1, 0, 2, 0) = 2.0f;
    Cool(1, 1, 1, 0) = 1.0f;
    Cool(1, 1, 2, 0) = 2.0f;
    Heat(1, 1, 1, 0) = 5.0f;
    Heat(1, 1, 2, 0) = 6.0f;
    for (ResultPart part : {ResultPart::CoolBatt, ResultPart::CoolMachEl, ResultPart::CoolMachWater,
                            ResultPart::CoolMachWaterEl}) {
      Y().Part(part).SetEne(1, 100.0);
      Y().Part(part).SetEne(2, 200.0);
    }
    SumYearComponentResultsStep();
  }
  static constexpr ResultPart kCoolingParts[] = {
      ResultPart::CoolMach,    ResultPart::CoolBatt,        ResultPart::CoolNeed,      ResultPart::CoolHX,
      ResultPart::CoolCh,      ResultPart::CoolMachDi,      ResultPart::CoolMachWaterDi, ResultPart::CoolDistrict,
      ResultPart::CoolMachEl,  ResultPart::CoolMachWaterEl, ResultPart::CoolMachWater, ResultPart::CoolMachWaterFree};
  void ExpectAllCoolingZero() {
    for (ResultPart part : kCoolingParts) ExpectZero(Y().Part(part), "cooling part");
    ExpectZero(Y().CoolTotal(), "CoolTotal");
  }
};

TEST_F(YearCooling, NoAirUnitOnTheOnlyUserDayClearsCoilAndCooling) {
  Bv().Bv_Systemval.at(1) = 4;
  Run();
  ExpectAllCoolingZero();
  ExpectZero(Y().HeatBatt(), "HeatBatt");
  // No chiller electricity in the total: nothing but the parts' zeros.
  EXPECT_EQ(Y().ElTotal().Ene(0), 0.0f);
}

TEST_F(YearCooling, BothUserDaysMustLackTheAirUnit) {
  Bl().HVACDAY = 1;
  Bv().Bv_Systemval.at(1) = 4;
  Bv().Bv_Systemval.at(2) = 1;
  Run();
  EXPECT_EQ(Y().HeatBatt().Eff(0), 6.0f);
  EXPECT_EQ(Y().HeatBatt().Ene(0), 1100.0f);
  EXPECT_EQ(Y().CoolBatt().Ene(0), 300.0f);
}

TEST_F(YearCooling, NoUpperSupplyTemperatureClearsCoolingButCompletesTheCoil) {
  Bv().Bv_SupplyAirTemp_high.at(1) = -999.0f;
  Run();
  ExpectAllCoolingZero();
  EXPECT_EQ(Y().HeatBatt().Eff(0), 6.0f);
  EXPECT_EQ(Y().HeatBatt().Ene(0), 1100.0f);
}

TEST_F(YearCooling, ChillersOnTheAirSideWithoutWaterBorneCooling) {
  // Factor 2: CoolMach = CoolMachEl x 2; the electric power is the coil's peak over the factor.
  Run();
  EXPECT_EQ(runTables().Bv_CoolFactorCombined, 2.0f);
  EXPECT_FLOAT_EQ(Y().CoolMachEl().Eff(1), 0.5f);
  EXPECT_FLOAT_EQ(Y().CoolMach().Eff(1), 1.0f);
  EXPECT_FLOAT_EQ(Y().CoolMach().Ene(2), 400.0f);
  for (ResultPart part : {ResultPart::CoolMachWater, ResultPart::CoolMachWaterEl, ResultPart::CoolMachWaterDi,
                          ResultPart::CoolMachWaterFree, ResultPart::CoolDistrict, ResultPart::CoolMachDi})
    ExpectZero(Y().Part(part), "water-borne or district");
  // The cooling total is the coil alone; the electricity total adds the chillers' maximum powers.
  EXPECT_EQ(Y().CoolTotal().Eff(2), 2.0f);
  EXPECT_EQ(Y().CoolTotal().Ene(0), 300.0f);
  EXPECT_FLOAT_EQ(Y().ElTotal().Eff(2), 1.0f);
  EXPECT_FLOAT_EQ(Y().ElTotal().Ene(0), 300.0f);
}

TEST_F(YearCooling, DistrictCoolingOnOneUserDay) {
  Bv().Bv_CoolFactor.at(1) = 1.0f;
  Bv().Bv_Systemval.at(1) = 3;
  Run();
  // CoolMach takes the district cooling alone; no chiller electricity.
  EXPECT_EQ(Y().CoolMach().Eff(1), 1.0f);
  EXPECT_EQ(Y().CoolMach().Ene(0), 300.0f);
  ExpectZero(Y().CoolMachEl(), "CoolMachEl");
  ExpectZero(Y().CoolMachWaterEl(), "CoolMachWaterEl");
  // District cooling of both sides.
  EXPECT_EQ(Y().CoolDistrict().Eff(2), 4.0f);
  EXPECT_EQ(Y().CoolDistrict().Ene(0), 600.0f);
  EXPECT_EQ(Y().CoolMachWater().Ene(0), 300.0f);
  EXPECT_EQ(Y().CoolTotal().Ene(0), 600.0f);
}

TEST_F(YearCooling, CombinedCoolFactorOfTwoClimateSystems) {
  Bl().HVACDAY = 1;
  struct Case {
    Single f1, f2, el1, el2, before, combined;
  };
  const Case cases[] = {
      {1.0f, 3.0f, 0.0f, 0.0f, 9.0f, 3.0f},
      {3.0f, 1.0f, 0.0f, 0.0f, 9.0f, 3.0f},
      {1.0f, 1.0f, 0.0f, 0.0f, 9.0f, 9.0f},             // both district: kept
      {3.0f, 4.0f, 0.0f, 0.0f, 9.0f, 23.0f / 7.0f},     // (2 x 4 + 5 x 3) / 7
      {3.0f, 4.0f, 100.0f, 300.0f, 9.0f, 3.75f},        // (4 x 300 + 100 x 3) / 400
      {3.0f, 4.0f, 0.0005f, 0.0005f, 9.0f, 23.0f / 7.0f},  // 0.001 is not above 0.001
  };
  for (const Case& k : cases) {
    Bv().Bv_CoolFactor.at(1) = k.f1;
    Bv().Bv_CoolFactor.at(2) = k.f2;
    runTables().Lv_ChillerElUserDay.at(1) = k.el1;
    runTables().Lv_ChillerElUserDay.at(2) = k.el2;
    runTables().Bv_CoolFactorCombined = k.before;
    Run();
    EXPECT_FLOAT_EQ(runTables().Bv_CoolFactorCombined, k.combined) << k.f1 << " " << k.f2 << " " << k.el1;
  }
  // Without chiller electricity the user days count by the project's week.
  Lv().Lv_DaysPerWeek.at(1) = 6.0f;
  Lv().Lv_DaysPerWeek.at(2) = 1.0f;
  runTables().Lv_ChillerElUserDay.at(1) = 0.0f;
  runTables().Lv_ChillerElUserDay.at(2) = 0.0f;
  Run();
  EXPECT_FLOAT_EQ(runTables().Bv_CoolFactorCombined, (6.0f * 3.0f + 4.0f) / 7.0f);
}

TEST_F(YearCooling, DistrictAndChillersBothKeptWithFactorsOneAndThree) {
  Bl().HVACDAY = 1;
  Bv().Bv_CoolFactor.at(1) = 1.0f;
  Bv().Bv_CoolFactor.at(2) = 3.0f;
  Run();
  // Chiller electricity: the coil's peak over user day 1's factor 1; the run's factor is 3.
  EXPECT_FLOAT_EQ(Y().CoolMachEl().Eff(1), 1.0f);
  EXPECT_FLOAT_EQ(Y().CoolMach().Eff(1), 1.0f * 3.0f + 1.0f);
  EXPECT_FLOAT_EQ(Y().CoolMach().Ene(1), 100.0f * 3.0f + 100.0f);
  EXPECT_EQ(Y().CoolDistrict().Ene(0), 300.0f);
  EXPECT_EQ(Y().CoolMachEl().Ene(0), 300.0f);
}

TEST_F(YearCooling, SolarCellsLowerTheElectricityEnergy) {
  Run();
  const Single without = Y().ElTotal().Ene(1);
  EXPECT_EQ(Y().SolCellPart().Ene(0), 70.0f);  // completed either way
  AddUnit(3);
  AddUnit(14);
  Run();
  EXPECT_FLOAT_EQ(Y().ElTotal().Ene(1), without - 30.0f);
  EXPECT_FLOAT_EQ(Y().ElTotal().Ene(0), 300.0f - 70.0f);
  // The total may go below zero.
  Parts(Y().SolCellPart(), 0, 0, 1000, 1000);
  Run();
  EXPECT_FLOAT_EQ(Y().ElTotal().Ene(0), 300.0f - 2000.0f);
}

// The class powers of each user day as the run keeps them for the year summary.
class UserDayClassPowers : public test::StateTest {};

TEST_F(UserDayClassPowers, ClearingLeavesUserDayOne) {
  BalanceTables& bt = balanceTables();
  bt.HeatPowerByClass.at(1, 3, 1, -100) = 1.0f;
  bt.HeatPowerByClass.at(2, 3, 1, -100) = 2.0f;
  bt.HeatPowerByClass.at(2, 0, 2, 100) = 3.0f;
  bt.CoolPowerByClass.at(1, 1, 2, 100) = 4.0f;
  bt.CoolPowerByClass.at(2, 1, 2, 100) = 5.0f;
  ClearSecondUserDayClassPowers();
  EXPECT_EQ(bt.HeatPowerByClass.at(1, 3, 1, -100), 1.0f);
  EXPECT_EQ(bt.HeatPowerByClass.at(2, 3, 1, -100), 0.0f);
  EXPECT_EQ(bt.HeatPowerByClass.at(2, 0, 2, 100), 0.0f);
  EXPECT_EQ(bt.CoolPowerByClass.at(1, 1, 2, 100), 4.0f);
  EXPECT_EQ(bt.CoolPowerByClass.at(2, 1, 2, 100), 0.0f);
}

TEST_F(UserDayClassPowers, EachUserDayKeepsTheBalancesPowers) {
  resultSummingHooks().sumComponentResultsForMonth = [](Integer, Integer) {};
  resultSummingHooks().saveVentTransmissionSnapshot = [] {};
  resultSummingHooks().mergeVentTransmissionSnapshot = [] {};
  BalanceTables& bt = balanceTables();
  runTables().Bl_TwoUserDays = true;
  for (int u = 1; u <= 2; ++u) {
    for (int item = 0; item < 4; ++item) {
      bt.Lv_HeatPowers.at(item, 2, -7) = 10.0f * u + item;
      bt.Lv_CoolPowers.at(item, 1, 30) = -10.0f * u - item;
    }
    runTables().USERDAY_I = static_cast<Integer>(u);
    AverageUserDay();
  }
  resultSummingHooks() = {};
  for (int u = 1; u <= 2; ++u) {
    for (int kind = 0; kind < 4; ++kind) EXPECT_EQ(bt.HeatPowerByClass.at(u, kind, 2, -7), 10.0f * u + kind);
    // The cooling coil is the balance's booked coil power (item 2), the water-borne cooling item 3.
    EXPECT_EQ(bt.CoolPowerByClass.at(u, 0, 1, 30), -10.0f * u - 2.0f);
    EXPECT_EQ(bt.CoolPowerByClass.at(u, 1, 1, 30), -10.0f * u - 3.0f);
  }
}

TEST_F(UserDayClassPowers, TablesCheckTheirIndexes) {
  BalanceTables& bt = balanceTables();
  EXPECT_THROW(bt.HeatPowerByClass.at(3, 0, 1, 0), RuntimeError);
  EXPECT_THROW(bt.HeatPowerByClass.at(1, 4, 1, 0), RuntimeError);
  EXPECT_THROW(bt.CoolPowerByClass.at(1, 2, 1, 0), RuntimeError);
  EXPECT_THROW(bt.CoolPowerByClass.at(1, 0, 0, 0), RuntimeError);
  EXPECT_THROW(bt.CoolPowerByClass.at(1, 0, 1, 101), RuntimeError);
}

// The office from the start panel: its total heat and total cooling peaks are those of the hour
// that draws most, summed by hand from the class rows the run left: the radiators' room and
// secondary heat with the heating coil, and the hot water's power (2 kWh/m2 a year, a fifth of a
// day's in the busiest hour: 1.096 W/m2); the cooling coil with the water-borne cooling; over the
// classes the climate has hours of, on each user day. The parts' own peaks come from different
// hours: added they gave 8.15 kW of heat and 13.96 kW of cooling, some 3 % and 8 % more.
class OfficeTotalPeaks : public test::RunDriverFixture {
 protected:
  void SetUp() override {
    RunDriverFixture::SetUp();
    mainFlowCalcHook() = nullptr;  // the whole calculation
  }
};

TEST_F(OfficeTotalPeaks, AreTheLargestHoursSumOfTheClassRows) {
  ScriptedMessageBoxes boxes;
  ASSERT_TRUE(LoadTypeBuilding("Kontor.QN7"));
  Run();
  ASSERT_FALSE(runTables().Ps_RunErrorMet);
  ResultatClass& r = YearResult();
  const BalanceTables& bt = balanceTables();
  const RunTables& rt = runTables();
  const double area = Bv().Bv_Totalyta;
  double heat = 0.0, cool = 0.0, heatParts = 0.0, coolParts = 0.0;  // kW
  for (int p = 1; p <= 2; ++p) {
    for (int c = kClassMin; c <= kClassMax; ++c) {
      if (!(rt.Kv_EffectiveHours.at(p, c) > 0.0f)) continue;
      for (int u = 1; u <= (rt.Bl_TwoUserDays ? 2 : 1); ++u) {
        const double rooms = static_cast<double>(bt.HeatPowerByClass.at(u, 3, p, c)) + bt.HeatPowerByClass.at(u, 2, p, c) +
                             bt.HeatPowerByClass.at(u, 1, p, c);
        heat = std::max(heat, (rooms + r.HotWater().Eff(p)) * area / 1000.0);
        const double cooling = static_cast<double>(bt.CoolPowerByClass.at(u, 0, p, c)) + bt.CoolPowerByClass.at(u, 1, p, c);
        cool = std::max(cool, cooling * area / 1000.0);
      }
    }
    heatParts = std::max(heatParts, (static_cast<double>(r.HeatRad().Eff(p)) + r.HeatBatt().Eff(p) + r.HotWater().Eff(p)) *
                                        area / 1000.0);
    coolParts = std::max(coolParts, (static_cast<double>(r.CoolBatt().Eff(p)) + r.CoolMachWater().Eff(p)) * area / 1000.0);
  }
  EXPECT_NEAR(r.HotWater().Eff(1), 1.096, 0.002);
  EXPECT_NEAR(r.TotalHeat().Eff(0) * area / 1000.0, heat, 1e-4 * heat);
  EXPECT_NEAR(r.CoolTotal().Eff(0) * area / 1000.0, cool, 1e-4 * cool);
  // The hours that draw most lie well below the parts' peaks added.
  EXPECT_LT(heat, 0.98 * heatParts);
  EXPECT_LT(cool, 0.95 * coolParts);
  EXPECT_TRUE(boxes.Prompts().empty()) << testing::PrintToString(boxes.Prompts());
}

}  // namespace
}  // namespace qn7
