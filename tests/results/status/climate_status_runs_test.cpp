// The climate-system status after real runs of the office type building with each climate-control
// system (the shipped office has the water-borne cooling, 3) and with an air-to-water heat pump
// topped up by the district heating: the figures at -3.3 degC, between two classes, against the
// run tables by physics (air after the exchanger, the exchanger's and the coil's heat as the air
// stream's rise, the heat supply delivering what the building takes), and the printed status.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/run_driver.h"
#include "dialogs/hvac/climate_control_apply.h"
#include "model/hvac/climate_control_transfers.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/class_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/message_box.h"
#include "printing/climate_status_print.h"
#include "results/status/climate_status.h"
#include "support/started_program.h"

namespace qn7 {
namespace {

// Heat carried by air, kJ/(m3 K): 1.2 kg/m3 x 1.013 kJ/(kg K); with l/s,m2 over the floor area it
// gives W/m2 per K.
constexpr double kAirHeat = 1.2156;
constexpr Single kStatusTemp = -3.3f;

class ClimateStatusOfRealRuns : public ::testing::Test {
 protected:
  // One user day (no split of system, loads or hot water), so that the heat supply's table, which
  // keeps the last user day calculated, is that of the status shown; then the system chosen as
  // the climate-control dialog stores it, with its runs.
  void ChooseSystem(Integer choice) {
    Bl().Bl_TwoZone = 0;
    Bl().Bl_HotWaterWeekSplit = 0;
    ClimateSystemRecords records;
    LoadClimateControlSystem(records);
    for (Integer d = 1; d <= 2; ++d) {
      ClimateWork().Bvt_Systemval[d] = choice;
      const CoolOnState cool = CoolOnForChoice(choice);
      if (cool.change) records.Record(d, choice).coolon = cool.value;
    }
    ASSERT_TRUE(ApplyClimateControlSystem(records, 0));
    ASSERT_EQ(boxes_.MsgBoxCount(), 0u) << boxes_.Prompts()[0];
    ASSERT_EQ(Bv().Bv_Systemval[1], choice);
    ASSERT_EQ(Bl().HVACDAY, 0);
  }
  // The heat pump of the catalogue (air to water) first, the office's district heating after it.
  static void HeatPumpBeforeTheDistrictHeating() {
    Primärenergi& supply = *MyPrimEnergy();
    ASSERT_EQ(supply.UnitNr, 1);
    supply.CheckAndSetDim_Units(2);
    supply.UnitNr = 2;
    supply.NrOfUnits = 2;
    ASSERT_EQ(supply.Unit(2).SetStandardValues(HeatCatalogue(), kAirToWaterHeater), 0);
    supply.Unit(2).Heater_Nr = kAirToWaterHeater;
    supply.SwitchUnit(1, 2);
    ASSERT_EQ(supply.Unit(1).TypeNr, 2);
  }
  // Class k and its weight for t, day part 1, as the status window works them out.
  static ClimateStatusSelection At(Single t) {
    ClimateStatusSelection sel;
    sel.temp = t;
    sel.klass = StatusClassBelow(1, t, 0);
    StatusWeigh(sel);
    return sel;
  }
  // (1 - w) x(k + 1) + w x(k), by hand.
  template <class F>
  static double Blend(const ClimateStatusSelection& s, F&& x) {
    return (1 - s.weight) * x(s.klass + 1) + s.weight * x(s.klass);
  }
  // The building's heat by the balance, kW: the heating coil (item 1) and the room heat with the
  // circuit's losses (items 2 and 3), which the radiator circuit delivers.
  static double CoilHeat(const ClimateStatusSelection& s) {
    return Blend(s, [](int c) { return balanceTables().HeatPowerByClass.at(1, 1, 1, c); }) * Bv().Bv_Totalyta / 1000;
  }
  static double RoomHeat(const ClimateStatusSelection& s) {
    const BalanceTables& b = balanceTables();
    return Blend(s, [&](int c) { return b.HeatPowerByClass.at(1, 2, 1, c) + b.HeatPowerByClass.at(1, 3, 1, c); }) *
           Bv().Bv_Totalyta / 1000;
  }
  static double Number(const std::string& text) { return std::stod(text.substr(text.find_first_of("-0123456789"))); }

  static constexpr Integer kAirToWaterHeater = 11;
  test::StartedProgram office_{"Kontor.QN7"};
  ScriptedMessageBoxes boxes_;
};

// Each system at -3.3 degC. With an air-handling unit (1 CAV, 2 VAV, 3 water-borne cooling) the
// air after the exchanger is outdoor + eta (exhaust - outdoor), and the recovered heat and the
// coil's heat are the air stream's rise, 1.2156 x flow x area x dT; without one (4 exhaust air,
// 5 natural draught) the supply air is the outdoor air and nothing is recovered or heated in a
// unit. Either way the heat supply delivers what the building takes: the radiator circuit the
// room heat, the ventilation circuit the coil's heat. The printed status shows the same figures.
TEST_F(ClimateStatusOfRealRuns, EverySystemsAirPathAndHeatSupplyBalance) {
  ASSERT_TRUE(office_.loaded());
  for (const Integer system : {1, 2, 3, 4, 5}) {
    SCOPED_TRACE("system " + std::to_string(system));
    ChooseSystem(system);
    const ClimateStatusSelection s = At(kStatusTemp);
    ASSERT_GT(s.weight, 0.0f);
    ASSERT_LT(s.weight, 1.0f);
    const RunTables& run = runTables();
    const BalanceTables& bal = balanceTables();
    const double area = Bv().Bv_Totalyta;
    const AirHandlingStatus air = AirHandlingStatusAt(1, 1, s.klass, s.weight);
    const double flow = Blend(s, [&](int c) { return bal.Lv_SupplyAirFlow.at(1, 1, c); });
    const double outdoor = Blend(s, [&](int c) { return run.InAirTemp_1.at(1, 1, c); });
    const double afterHx = Blend(s, [&](int c) { return run.InAirTemp_2.at(1, 1, c); });
    const double afterCoil = Blend(s, [&](int c) { return run.InAirTemp_3.at(1, 1, c); });
    const double exhaust = Blend(s, [&](int c) { return run.ReturnTemp_1.at(1, 1, c); });
    const double eta = Blend(s, [&](int c) { return bal.Lv_ClassRecovery.at(0, c); });
    EXPECT_NEAR(air.airFlow, flow, 1e-4);
    EXPECT_GT(flow, 0.5);
    EXPECT_NEAR(air.temps[0], kStatusTemp, 0.01);
    const double coil = CoilHeat(s);
    if (system <= 3) {
      EXPECT_GT(eta, 0.5);
      EXPECT_NEAR(afterHx, outdoor + eta * (exhaust - outdoor), 0.2);
      const double recovered = kAirHeat * flow * area * (afterHx - outdoor) / 1000;
      EXPECT_GT(recovered, 5.0);
      EXPECT_NEAR(air.recoveredHeat, recovered, 0.02 * recovered);
      EXPECT_NEAR(air.heating, kAirHeat * flow * area * (afterCoil - afterHx) / 1000, 0.02 * air.heating + 0.02);
      EXPECT_NEAR(air.heating, coil, 1e-3);
    } else {
      EXPECT_EQ(air.efficiency, 0.0f);
      EXPECT_EQ(air.recoveredHeat, 0.0f);
      EXPECT_EQ(air.heating, 0.0f);
      EXPECT_NEAR(air.temps[3], air.temps[0], 0.1);  // the supply air is the outdoor air
    }
    const HeatPumpStatus supply = HeatPumpStatusAt(1, 1, s.klass, s.weight, ComputeHeatPumpMaxima().HeatSum(1));
    const double room = RoomHeat(s);
    EXPECT_GT(room, 1.0);
    EXPECT_NEAR(supply.circuits[0].total, room, 0.01 * room);
    EXPECT_NEAR(supply.circuits[1].total, coil, 0.01 * coil + 0.005);
    EXPECT_NEAR(air.radiators, supply.circuits[0].total, 1e-3);
    // The district heating alone: no supplement, and heat bought as heat (heat factor 1).
    EXPECT_EQ(supply.circuits[3].supplementary, 0.0f);
    EXPECT_NEAR(supply.heatFactor, 1.0f, 1e-4);

    ShowData_Print page;
    page.SetData(1, 1, s.klass, s.weight);
    EXPECT_EQ(page.Caption("Temp_", 0), "-3.3 °C");
    EXPECT_NEAR(Number(page.Caption("AirflowValue", 0)), flow, 0.051);
    EXPECT_NEAR(Number(page.Caption("HeatingValue", 0)), coil, 0.051);
    EXPECT_NEAR(Number(page.Caption("RadiatorValue", 0)), room, 0.01 * room + 0.051);
    if (system <= 3) {
      EXPECT_NEAR(Number(page.Caption("EfficencyValue", 2)), kAirHeat * flow * area * (afterHx - outdoor) / 1000,
                  0.02 * air.recoveredHeat + 0.051);
    }
  }
}

// The heat pump before the district heating, under natural draught (all heat through the
// radiators) and under the office's own system: both units together deliver what the building
// takes, circuit by circuit; the district heating tops up what the pump cannot give, more the
// colder it is; the pump's heat factor lies between 1 and 5 and falls as the outdoor air, its
// source, gets colder.
TEST_F(ClimateStatusOfRealRuns, AHeatPumpToppedUpByTheDistrictHeatingCoversTheDemandTogether) {
  ASSERT_TRUE(office_.loaded());
  ASSERT_NO_FATAL_FAILURE(HeatPumpBeforeTheDistrictHeating());
  for (const Integer system : {5, 3}) {
    SCOPED_TRACE("system " + std::to_string(system));
    ChooseSystem(system);
    const Single scale = ComputeHeatPumpMaxima().HeatSum(1);
    Single lastFactor = 0.0f;
    Single lastSupplement = 1e9f;
    for (const Single t : {-3.3f, 1.2f, 4.1f}) {
      SCOPED_TRACE(t);
      const ClimateStatusSelection s = At(t);
      const HeatPumpStatus pump = HeatPumpStatusAt(1, 1, s.klass, s.weight, scale);
      const double room = RoomHeat(s);
      const double coil = CoilHeat(s);
      EXPECT_NEAR(pump.circuits[0].total, room, 0.01 * room);
      EXPECT_NEAR(pump.circuits[1].total, coil, 0.01 * coil + 0.005);
      EXPECT_NEAR(pump.circuits[3].total, pump.circuits[0].total + pump.circuits[1].total + pump.circuits[2].total, 1e-3);
      EXPECT_GT(pump.heatFactor, 1.0f);
      EXPECT_LT(pump.heatFactor, 5.0f);
      EXPECT_GT(pump.heatFactor, lastFactor);
      EXPECT_LT(pump.circuits[3].supplementary, lastSupplement + 1e-4f);
      lastFactor = pump.heatFactor;
      lastSupplement = pump.circuits[3].supplementary;
      if (system == 5 && t < 0) {
        EXPECT_GT(pump.circuits[0].supplementary, 0.2 * room);
      }
    }
  }
}

// The office as shipped calculates workdays and holidays apart. At 0 degC the radiators the status
// shows for each are that user day's room heat by the balance, the holidays' (18 degC, no people)
// other than the workdays', and neither above the year's radiator peak that the heater table
// gives (the heat supply's table holds the holidays' alone, calculated last).
TEST_F(ClimateStatusOfRealRuns, EachUserDayShowsItsOwnRadiatorsWithinTheYearsPeak) {
  ASSERT_TRUE(office_.loaded());
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  ASSERT_TRUE(runTables().Bl_TwoUserDays);
  const double area = Bv().Bv_Totalyta;
  const double peak = YearResult().HeatRad().MaxEff(0) * area / 1000;  // kW
  ASSERT_GT(peak, 1.0);
  const BalanceTables& b = balanceTables();
  for (Integer p = 1; p <= 2; ++p) {
    ClimateStatusSelection s;
    s.dayPart = p;
    s.temp = 0.0f;
    s.klass = StatusClassBelow(p, 0.0f, 0);
    StatusWeigh(s);
    double shown[2] = {};
    for (Integer week = 1; week <= 2; ++week) {
      SCOPED_TRACE(std::to_string(week) + " " + std::to_string(p));
      const auto heat = [&](int c) { return b.HeatPowerByClass.at(week, 2, p, c) + b.HeatPowerByClass.at(week, 3, p, c); };
      const double room = ((1 - s.weight) * heat(s.klass + 1) + s.weight * heat(s.klass)) * area / 1000;
      shown[week - 1] = AirHandlingStatusAt(week, p, s.klass, s.weight).radiators;
      EXPECT_NEAR(shown[week - 1], room, 1e-3 * room + 1e-4);
      EXPECT_LE(shown[week - 1], peak + 1e-3);
    }
    EXPECT_GT(std::abs(shown[0] - shown[1]), 0.1) << "day part " << p;
  }
}

// The heat pump before the district heating in the office as shipped, workdays and holidays
// apart. At -5 degC, by day and by night, each user day's block is that user day's balance: the
// pump and its supplement give the radiators the room heat and the coil its heat, the radiators
// the upper half shows, within the year's peaks. The same figures come when the heat supply's
// working table holds the other user day, as if it had been calculated last.
TEST_F(ClimateStatusOfRealRuns, EachUserDaysHeatPumpIsItsOwnWhicheverWasCalculatedLast) {
  ASSERT_TRUE(office_.loaded());
  ASSERT_NO_FATAL_FAILURE(HeatPumpBeforeTheDistrictHeating());
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  ASSERT_TRUE(runTables().Bl_TwoUserDays);
  const double area = Bv().Bv_Totalyta;
  const double radiatorPeak = YearResult().HeatRad().MaxEff(0) * area / 1000;  // kW
  const BalanceTables& b = balanceTables();
  const HeatPumpMaxima m = ComputeHeatPumpMaxima();
  constexpr Single kCold = -5.0f;
  HeatPumpStatus first[2][2];
  for (Integer p = 1; p <= 2; ++p) {
    ClimateStatusSelection s;
    s.dayPart = p;
    s.temp = kCold;
    s.klass = StatusClassBelow(p, kCold, 0);
    StatusWeigh(s);
    const auto blend = [&](auto&& x) { return ((1 - s.weight) * x(s.klass + 1) + s.weight * x(s.klass)) * area / 1000; };
    for (Integer week = 1; week <= 2; ++week) {
      SCOPED_TRACE(std::to_string(week) + " " + std::to_string(p));
      const double room =
          blend([&](int c) { return b.HeatPowerByClass.at(week, 2, p, c) + b.HeatPowerByClass.at(week, 3, p, c); });
      const double coil = blend([&](int c) { return b.HeatPowerByClass.at(week, 1, p, c); });
      ASSERT_GT(room, 0.5);
      const HeatPumpStatus pump = HeatPumpStatusAt(week, p, s.klass, s.weight, m.HeatSum(p));
      first[week - 1][p - 1] = pump;
      const HeatPumpCircuitStatus& rad = pump.circuits[0];
      EXPECT_NEAR(rad.free + rad.electricity + rad.supplementary, room, 0.01 * room);
      EXPECT_NEAR(pump.circuits[1].total, coil, 0.01 * coil + 0.005);
      EXPECT_GT(rad.free + rad.electricity, 0.1 * room);  // the pump works at -5 degC
      EXPECT_NEAR(AirHandlingStatusAt(week, p, s.klass, s.weight).radiators, rad.total, 1e-3 * rad.total + 1e-4);
      EXPECT_LE(rad.total, radiatorPeak + 1e-3);
      EXPECT_LE(rad.free + rad.electricity, m.at(0, p, 1) + 1e-4);  // the pump's radiator peak
      EXPECT_LE(pump.circuits[3].total, m.HeatSum(p) + 1e-4);
      EXPECT_GT(pump.heatFactor, 1.0f);
    }
    EXPECT_GT(std::abs(first[0][p - 1].circuits[0].total - first[1][p - 1].circuits[0].total), 0.1) << p;
  }
  // The workdays in the working table in place of the holidays.
  RunTables& run = runTables();
  for (Integer u = 1; u <= 2; ++u)
    for (Integer q = 1; q <= 12; ++q)
      for (Integer c = kClassMin; c <= kClassMax; ++c) run.KVI_HEATGEN.at(u, q, c) = runHeatGenPower().KVI_HEATGENW(1, u, q, c);
  const HeatPumpMaxima again = ComputeHeatPumpMaxima();
  for (Integer p = 1; p <= 2; ++p) {
    EXPECT_EQ(again.HeatSum(p), m.HeatSum(p));
    const Integer k = StatusClassBelow(p, kCold, 0);
    ClimateStatusSelection s{1, p, kCold, k};
    StatusWeigh(s);
    for (Integer week = 1; week <= 2; ++week) {
      const HeatPumpStatus pump = HeatPumpStatusAt(week, p, s.klass, s.weight, again.HeatSum(p));
      for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pump.circuits[i].total, first[week - 1][p - 1].circuits[i].total) << week << p << i;
        EXPECT_EQ(pump.circuits[i].supplementary, first[week - 1][p - 1].circuits[i].supplementary) << week << p << i;
      }
      EXPECT_EQ(pump.heatFactor, first[week - 1][p - 1].heatFactor);
    }
  }
}

}  // namespace
}  // namespace qn7
