#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "calc/balance_closing.h"
#include "calc/balance_rows.h"
#include "calc/steady_climate_fixture.h"
#include "model/input/bl_input.h"
#include "model/run/balance_tables.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "results/balance/balance_components.h"
#include "results/balance/temperature_balance.h"

namespace qn7 {
namespace {

using test::SteadyCase;
using test::SteadyClimateCases;

double Sum12(ResultatClass& set, FysikalClass& (ResultatClass::*part)()) {
  FysikalClass& f = (set.*part)();
  return static_cast<double>(f.Ene(1)) + f.Ene(2);
}

// Months of both user days, week-weighted as the run leaves them.
double MonthsSum(FysikalClass& (ResultatClass::*part)()) {
  double sum = 0.0;
  for (int u = 1; u <= 2; ++u)
    for (int m = 1; m <= 12; ++m) sum += Sum12(MonthResults(u, m), part);
  return sum;
}

// The supply-air systems run at their design flow (constant flow) or at their least flow (a
// variable flow while the room needs heat, and the supply air of the water-cooled system, whose
// water carries the cooling); exhaust air and natural draught move their hygiene flow.
double SteadyFlow(const SteadyCase& k) {
  if (k.system == 0) return 0.0;
  return k.system == 1 ? k.designFlow : k.leastFlow;
}

TEST_P(SteadyClimateCases, HeatIsConductanceTimesDifferenceTimesHours) {
  const SteadyCase k = GetParam();
  Prepare(k);
  // The ventilation loss as the balance books it: the closing then gives it a share of the
  // year's difference (the fans' energy is a gain of the balance rows).
  Single bookedVentilation = 0.0f;
  resultSummingHooks().closeYearEnergyBalance = [&] {
    bookedVentilation = YearResult().Vent(1).Ene(0);
    CloseYearEnergyBalanceStep();
  };
  Run();
  ExpectOnlyTheLightEnvelopeNotice();
  ASSERT_FALSE(runTables().Ps_RunErrorMet);

  const RunTables& rt = runTables();
  const BvInput& bv = Bv();
  const Single floor = bv.Bv_Totalyta;
  ASSERT_GT(floor, 0.0f);
  const double envelope = static_cast<double>(rt.Lv_EnvelopeUA.at(6)) + rt.Lv_EnvelopeUA.at(8);
  const double leakage = static_cast<double>(bv.Bv_Leaking) * bv.Bv_VOLYM / 3600.0 * 1215.6;
  const int c = static_cast<int>(2.0f * k.outdoor);
  ASSERT_EQ(rt.Kv_UserDayHours.at(1, c), 3650.0f);
  ASSERT_EQ(rt.Kv_UserDayHours.at(2, c), 5110.0f);
  const double dT = k.indoor - k.outdoor;
  const double hours = 8760.0;
  // The gains stay below the envelope's and the leakage's loss: the radiators give the rest.
  const double building = (envelope + leakage) / floor * dT * hours - k.gains * hours;
  ASSERT_GT(building, 0.0);

  ResultatClass& year = YearResult();
  EXPECT_NEAR(year.AuxPart().Ene(0), k.gains * hours, 1e-4 * k.gains * hours);
  EXPECT_NEAR(year.BuildingHeat().Ene(0), building, 1e-3 * building);
  EXPECT_EQ(year.CoolCh().Ene(0), 0.0f);
  // The air enters at the outdoor temperature; an exchanger gives back its share of the air's
  // loss, and the supply-air systems' coil heats what is left up to the supply temperature.
  const double flow = SteadyFlow(k);
  const double ventilation = flow * 1215.6 / 1000.0 * dT * hours;
  const bool unit = k.system >= 1 && k.system <= 3;
  const double recovered = unit ? k.recovery / 100.0 * ventilation : 0.0;
  if (k.system != 0) {
    for (int d = 1; d <= 2; ++d) EXPECT_NEAR(balanceTables().Lv_SupplyAirFlow.at(1, d, c), flow, 1e-6 * flow) << d;
    EXPECT_NEAR(year.HeatHX().Ene(0), recovered, 1e-3 * ventilation);
    EXPECT_NEAR(bookedVentilation, ventilation - recovered, 1e-3 * ventilation);
  } else {
    EXPECT_EQ(year.HeatBatt().Ene(0), 0.0f);
  }
  // The air that reaches a room below its temperature is heated there: from the supply
  // temperature, or from the outdoor temperature without an air-handling unit.
  const double roomRise = unit ? kSupplyBelowRoom : (k.system == 0 ? 0.0 : dT);
  const double roomAir = flow * 1215.6 / 1000.0 * roomRise * hours;
  EXPECT_NEAR(year.SecHeat().Ene(0), roomAir, 1e-3 * ventilation + 1e-3);
  const double bought = building + ventilation - recovered;
  const double rooms = year.HeatRad().Ene(0);
  const double coil = year.HeatBatt().Ene(0);
  EXPECT_NEAR(rooms, building + roomAir, 1e-3 * bought);
  EXPECT_NEAR(rooms + coil, bought, 1e-3 * bought);

  // The boiler delivers the rooms' and the coil's heat (kWh for the whole floor) and buys it
  // divided by its efficiency.
  const Primärenergi& supply = *MyPrimEnergy();
  const double delivered = bought * floor / 1000.0;
  for (int kind : {1, 2}) EXPECT_NEAR(supply.Energy(0, 0, kind, 1), delivered, 1e-3 * delivered) << kind;
  EXPECT_NEAR(supply.Energy(0, 1, 2, 1), rooms * floor / 1000.0, 1e-3 * delivered);
  EXPECT_NEAR(supply.Energy(0, 2, 2, 1), coil * floor / 1000.0, 1e-3 * delivered);
  EXPECT_EQ(supply.Energy(0, 3, 2, 1), 0.0f);
  EXPECT_NEAR(supply.Energy(0, 0, 3, 1), delivered / k.boiler, 1e-3 * delivered / k.boiler);

  // The months add to the year.
  EXPECT_NEAR(MonthsSum(&ResultatClass::BuildingHeat) + MonthsSum(&ResultatClass::SecHeat), rooms, 1e-3 * bought);
  EXPECT_NEAR(MonthsSum(&ResultatClass::HeatBatt), coil, 1e-3 * bought);
  EXPECT_NEAR(MonthsSum(&ResultatClass::BuildingHeat), building, 1e-3 * building);
}

// The type building's own heavy envelope: the smoothed outdoor temperature enters the year as the
// year's end leaves it, at -5 degC, so every hour stays in the one class of -5 degC (started at
// 0 degC, the first days fell into warmer classes). Each class carries its own temperature
// difference, and the year is scaled to the day parts' hours.
TEST_F(SteadyClimateCases, HeavyEnvelopeSumsItsClasses) {
  const SteadyCase k{"Heavy", -5.0f, 20.0f, 0.5f, 0, 0.0f, 0.0f, 1.0f};
  Prepare(k);
  const float heavy = 0.01f;
  for (int d = 0; d <= 3; ++d) Bv().Bv_Wall.at(d, 1) = heavy;
  Bv().Bv_Roof.at(1) = heavy;
  Run();
  for (const auto& p : boxes_.Prompts()) ADD_FAILURE() << p;
  ASSERT_FALSE(runTables().Ps_RunErrorMet);

  const RunTables& rt = runTables();
  const BvInput& bv = Bv();
  const double envelope = (static_cast<double>(rt.Lv_EnvelopeUA.at(6)) + rt.Lv_EnvelopeUA.at(8)) / bv.Bv_Totalyta;
  const double leakage = static_cast<double>(bv.Bv_Leaking) * bv.Bv_VOLYM / 3600.0 * 1215.6 / bv.Bv_Totalyta;
  double expected = 0.0;
  int classes = 0;
  for (int d = 1; d <= 2; ++d)
    for (int c = kClassMin; c <= kClassMax; ++c) {
      const double hours = static_cast<double>(rt.Kv_UserDayHours.at(d, c)) * rt.Kv_EffectiveHoursScale.at(d);
      if (hours == 0.0) continue;
      ++classes;
      expected += hours * (envelope * (k.indoor - c / 2.0) + leakage * (k.indoor - rt.Kv_DayPartTemp.at(d, c)));
    }
  ASSERT_EQ(classes, 2);  // one class of each day part
  ASSERT_EQ(rt.Kv_UserDayHours.at(1, -10), 3650.0f);
  EXPECT_NEAR(YearResult().BuildingHeat().Ene(0), expected, 1e-3 * expected);
  EXPECT_NEAR(YearResult().HeatRad().Ene(0), expected, 1e-3 * expected);
  // 8760 h at 25 K below the rooms: (envelope + leakage) W/(K m2) x 25 K x 8760 h.
  const double steady = (envelope + leakage) * 25.0 * 8760.0;
  EXPECT_NEAR(YearResult().HeatRad().Ene(0), steady, 1e-3 * steady);
}

// With a second user day that has the same settings as the first, the week combination of the
// ventilation, air-leakage and transmission energies and of the class balance gives back the
// one-day run's figures, and the months of the week (both user days, each weighed by its share
// of the week), which the closing fits to the year, are the one day's months.
TEST_F(SteadyClimateCases, TwoEqualUserDaysGiveTheOneDayResult) {
  const SteadyCase k{"TwoDays", -5.0f, 20.0f, 0.5f, 1, 5.0f, 60.0f, 0.8f};
  Prepare(k);
  const int c = static_cast<int>(2.0f * k.outdoor);
  struct Figures {
    Single year[3][27];
    double months[13][27];
    Single rows[3][20];
  };
  auto figure = [](ResultatClass& set, int e, int p) -> Single {
    if (e == 0) return set.OfriVent(1).Ene(p);
    if (e == 1) return set.Vent(1).Ene(p);
    return set.Transmission(1, e - 1).Ene(p);
  };
  auto take = [&] {
    Figures f{};
    for (int p = 0; p <= 2; ++p) {
      for (int e = 0; e <= 25; ++e) f.year[p][e] = figure(YearResult(), e, p);
      for (int r = 1; r <= 19; ++r) f.rows[p][r] = balanceTables().Lv_ClassBalance.at(p, r, c);
    }
    const bool two = runTables().Bl_TwoUserDays;
    for (int m = 1; m <= 12; ++m)
      for (int e = 0; e <= 25; ++e)
        f.months[m][e] =
            static_cast<double>(figure(MonthResults(1, m), e, 0)) + (two ? figure(MonthResults(2, m), e, 0) : 0.0f);
    return f;
  };

  Run();
  ASSERT_FALSE(runTables().Ps_RunErrorMet);
  ASSERT_FALSE(runTables().Bl_TwoUserDays);
  const Figures one = take();
  ASSERT_GT(one.year[0][1], 0.0f);  // the ventilation loses heat

  // The second user day with the first one's settings, not the type building's own.
  StripToEnvelope(k);
  Bl().HVACDAY = 1;
  Run();
  ASSERT_FALSE(runTables().Ps_RunErrorMet);
  ASSERT_TRUE(runTables().Bl_TwoUserDays);
  const Figures two = take();

  for (int p = 0; p <= 2; ++p) {
    for (int e = 0; e <= 25; ++e)
      EXPECT_NEAR(two.year[p][e], one.year[p][e], 1e-5 * std::abs(one.year[p][e]) + 1e-6) << p << " " << e;
    for (int r = 1; r <= 19; ++r)
      EXPECT_NEAR(two.rows[p][r], one.rows[p][r], 1e-5 * std::abs(one.rows[p][r]) + 1e-6) << p << " " << r;
  }
  for (int m = 1; m <= 12; ++m)
    for (int e = 0; e <= 25; ++e)
      EXPECT_NEAR(two.months[m][e], one.months[m][e], 1e-5 * std::abs(one.months[m][e]) + 1e-6) << m << " " << e;
}

// A holiday 4 K cooler with a smaller flow: the months of both user days, each weighed by its
// share of the week, add up to the year as the building's heat does, after the closing as the
// run does it, in every row the closing touches.
TEST_F(SteadyClimateCases, TheMonthsOfTwoDifferentUserDaysAddUpToTheYear) {
  const SteadyCase k{"TwoDays", -5.0f, 20.0f, 0.5f, 1, 5.0f, 60.0f, 0.8f};
  Prepare(k);
  Bl().HVACDAY = 1;
  for (int d = 1; d <= 2; ++d) {
    Lv().Lv_MinTillatenTemp.at(2, d) = 16.0f;
    Lv().Lv_BörTemp.at(2, d) = 16.0f;
  }
  Bv().Bv_SupplyAirFlow_Dim.at(2) = 2.0f;
  Bv().Bv_SupplyAirFlow_Max.at(2) = 2.0f;
  Run();
  ASSERT_FALSE(runTables().Ps_RunErrorMet);
  ASSERT_TRUE(runTables().Bl_TwoUserDays);
  using Get = FysikalClass& (*)(ResultatClass&);
  const std::pair<const char*, Get> figures[] = {
      {"building heat", [](ResultatClass& s) -> FysikalClass& { return s.BuildingHeat(); }},
      {"ventilation", [](ResultatClass& s) -> FysikalClass& { return s.Vent(1); }},
      {"air leakage", [](ResultatClass& s) -> FysikalClass& { return s.OfriVent(1); }},
      {"walls", [](ResultatClass& s) -> FysikalClass& { return s.Transmission(1, 6); }},
      {"roof", [](ResultatClass& s) -> FysikalClass& { return s.Transmission(1, 24); }},
  };
  for (const auto& [name, get] : figures) {
    double months = 0.0;
    for (int u = 1; u <= 2; ++u)
      for (int m = 1; m <= 12; ++m) months += get(MonthResults(u, m)).Ene(0);
    const double year = get(YearResult()).Ene(0);
    ASSERT_GT(year, 0.0) << name;
    EXPECT_NEAR(months, year, 1e-5 * year) << name;
  }
  for (Integer row = 1; row <= 17; ++row) {
    for (Integer sub = 1; sub <= (row >= 11 ? 2 : 1); ++sub) {
      double months = 0.0;
      for (int u = 1; u <= 2; ++u)
        for (int m = 1; m <= 12; ++m) months += BalanceRowRecord(MonthResults(u, m), row, sub).Ene(0);
      const double year = BalanceRowRecord(YearResult(), row, sub).Ene(0);
      EXPECT_NEAR(months, year, 1e-5 * std::abs(year) + 0.01) << "row " << row << " sub-part " << sub;
    }
  }
}

// The closed balances of a steady year with no gains: the heat bought equals the heat lost, the
// months add up to the year and each balances, and the class table weighted with its hours
// gives the closed year rows.
TEST_F(SteadyClimateCases, ClosedBalancesOfASteadyYear) {
  const SteadyCase k{"Closed", -5.0f, 20.0f, 0.5f, 0, 0.0f, 0.0f, 1.0f};
  Prepare(k);
  Run();
  ASSERT_FALSE(runTables().Ps_RunErrorMet);

  ResultatClass& year = YearResult();
  const Single heat = year.HeatRad().Ene(0) + year.HeatBatt().Ene(0);
  ASSERT_GT(heat, 1000.0f);
  const double tolerance = 1e-6 * heat;  // a few steps of a Single of this size
  EXPECT_EQ(BalanceGainsTotal(0), heat);
  EXPECT_NEAR(BalanceLossesTotal(0), -heat, tolerance);
  EXPECT_NEAR(BalanceGainsTotal(1) + BalanceLossesTotal(1) + BalanceGainsTotal(2) + BalanceLossesTotal(2), 0.0,
              tolerance);
  // Every hour in the one class: the heat lost is the conductances times the difference times
  // the hours.
  const RunTables& rt = runTables();
  const BvInput& bv = Bv();
  const double envelope = static_cast<double>(rt.Lv_EnvelopeUA.at(6)) + rt.Lv_EnvelopeUA.at(8);
  const double leakage = static_cast<double>(bv.Bv_Leaking) * bv.Bv_VOLYM / 3600.0 * 1215.6;
  const double lost = (envelope + leakage) / bv.Bv_Totalyta * (k.indoor - k.outdoor) * 8760.0;
  EXPECT_NEAR(-BalanceLossesTotal(0), lost, 1e-3 * lost);

  for (Integer row = 1; row <= 10; ++row) {
    Single months = 0;
    for (int m = 1; m <= 12; ++m) months += BalanceRowRecord(MonthResults(1, m), row, 1).Ene(0);
    EXPECT_NEAR(months, GetBalanceComponent(row).Ene(0), tolerance) << row;
  }
  for (Integer m = 1; m <= 12; ++m) {
    const Single gains = BalanceGainsForMonth(0, m);
    EXPECT_NEAR(gains + BalanceLossesForMonth(0, m), 0.0, std::max(0.01, 1e-6 * gains)) << m;
  }

  const ClassBalanceTable& table = balanceTables().Lv_ClassBalance;
  for (int p = 0; p <= 2; ++p)
    for (Integer row = 1; row <= 17; ++row) {
      double weighted = 0.0;
      for (int t = kClassMin; t <= kClassMax; ++t)
        if (const Single h = rt.Kv_UserDayHours.at(p, t); h > 0)
          weighted += static_cast<double>(table.at(p, row, t)) * h;
      EXPECT_NEAR(weighted, BalanceRowSign(row) * GetBalanceComponent(row).Ene(p), tolerance) << p << " " << row;
    }
}

// Every hour of a steady year is alike, so nothing is stored: each row of the balance window's day
// bar is the day's 3650 of the year's 8760 hours of the year's row (5/12 = 0.416667), the storage
// of both day parts is 0, and the temperature window shows no storage at the class in either part.
TEST_F(SteadyClimateCases, ASteadyYearStoresNothingInEitherDayPart) {
  const SteadyCase cases[] = {{"EnvelopeAndLeakage", -5.0f, 20.0f, 0.5f, 0, 0.0f, 0.0f, 1.0f},
                              {"FlowWithRecoveryAndGains", -12.5f, 21.0f, 0.2f, 1, 1.0f, 60.0f, 1.0f, 0.0f, 8.0f},
                              {"ExhaustAirWithGains", -5.0f, 21.0f, 0.1f, 4, 0.0f, 0.0f, 1.0f, 0.6f, 5.0f}};
  for (const SteadyCase& k : cases) {
    SCOPED_TRACE(k.name);
    Prepare(k);
    Run();
    ASSERT_FALSE(runTables().Ps_RunErrorMet);
    const BalanceValues byDay = YearBalance(1), byNight = YearBalance(2), whole = YearBalance(0);
    ASSERT_GT(whole.heatIn, 10.0f);
    const Single tolerance = 1e-4f * whole.heatIn;
    constexpr double kDayShare = 3650.0 / 8760.0;
    for (int c = 1; c <= kBalanceComponents; ++c) {
      const auto i = static_cast<std::size_t>(c);
      EXPECT_NEAR(byDay.column[i], kDayShare * whole.column[i], tolerance) << "column " << c;
      EXPECT_NEAR(byNight.column[i], (1.0 - kDayShare) * whole.column[i], tolerance) << "column " << c;
    }
    EXPECT_NEAR(byDay.column[kStorageColumn], 0.0f, tolerance);
    EXPECT_NEAR(byNight.column[kStorageColumn], 0.0f, tolerance);
    TempBalanceView view;
    ASSERT_TRUE(BuildTempBalanceView(k.outdoor, k.outdoor, 0, 0, view));
    const Integer c = TemperatureClass(k.outdoor);
    for (const Integer part : {0, 1, 2}) EXPECT_NEAR(view.Storage(part, c), 0.0f, 1e-3f) << "W/m2, part " << part;
    Wait(5);
  }
}

// An exhaust-air system whose fan uses power, its motor placed in the air stream (the place and
// loss that would give a supply fan's heat to the supply air). The fan sits after the rooms: its
// power, specific fan power x flow, is booked as the fans' gain and leaves with the exhaust air,
// and warms no room. The rooms buy the envelope's loss and heat the outdoor air to the room; the
// ventilation row carries the air from the room's temperature out plus the fan's heat, and the
// year's gains and losses agree before the closing.
TEST_F(SteadyClimateCases, ExhaustFanHeatLeavesWithTheExhaustAir) {
  struct FanCase {
    SteadyCase k;
    float sfp;          // W per l/s
    float exhaustLoss;  // the exhaust fan's loss per cent
    double fan;         // Wh/m2 a year
    double air;         // flow x 1215.6 x (room - outdoor) x 8760 h, Wh/m2
  };
  const FanCase cases[] = {
      // 2.5 x 0.5 = 1.25 W/m2, x 8760 = 10950; 0.5 x 1.2156 x 26 = 15.8028 W/m2, x 8760 = 138432.5.
      {{"ExhaustFan", -5.0f, 21.0f, 0.0f, 4, 0.0f, 0.0f, 1.0f, 0.5f}, 2.5f, 0.0f, 10950.0, 138432.5},
      // 1.5 x 0.3 = 0.45 W/m2, x 8760 = 3942; 0.3 x 1.2156 x 32.5 = 11.8521 W/m2, x 8760 = 103824.4.
      {{"SmallExhaustFan", -12.5f, 20.0f, 0.0f, 4, 0.0f, 0.0f, 1.0f, 0.3f}, 1.5f, 40.0f, 3942.0, 103824.4},
  };
  for (const FanCase& f : cases) {
    SCOPED_TRACE(f.k.name);
    Prepare(f.k);
    for (int u = 1; u <= 2; ++u) {
      Bv().Bv_Fantal.at(u) = f.sfp;
      Bv().Bv_Details(u, 4, 4) = 0;  // "i kanal", as the ventilation dialogs store it
      Bv().Bv_Details(u, 4, 2) = f.exhaustLoss;
    }
    Single bookedVentilation = 0.0f;
    resultSummingHooks().closeYearEnergyBalance = [&] {
      bookedVentilation = YearResult().Vent(1).Ene(0);
      CloseYearEnergyBalanceStep();
    };
    Run();
    ASSERT_FALSE(runTables().Ps_RunErrorMet);

    const RunTables& rt = runTables();
    const double envelope = (static_cast<double>(rt.Lv_EnvelopeUA.at(6)) + rt.Lv_EnvelopeUA.at(8)) / Bv().Bv_Totalyta *
                            (f.k.indoor - f.k.outdoor) * 8760.0;
    ResultatClass& year = YearResult();
    EXPECT_NEAR(year.FanPart().Ene(0), f.fan, 1e-4 * f.fan);
    EXPECT_NEAR(year.HeatRad().Ene(0), envelope + f.air, 1e-3 * (envelope + f.air));
    EXPECT_NEAR(year.SecHeat().Ene(0), f.air, 1e-3 * f.air);
    EXPECT_NEAR(bookedVentilation, f.air + f.fan, 1e-3 * f.air);
    const RunTables::BalanceResidual& before = rt.BalanceBeforeClosing.at(0);
    EXPECT_NEAR(before.gains, envelope + f.air + f.fan, 1e-3 * before.gains);
    EXPECT_NEAR(before.difference(), 0.0, 1e-3 * before.gains);
  }
}

// Per m2 of floor the envelope conducts 0.533 W/K (320 W/K over 600 m2) and each air change an
// hour 0.912 W/K; a flow of q l/(s m2) carries q x 1.2156 W/K (0.3: 0.36, 0.6: 0.73, 1.0: 1.22,
// 3.0: 3.65). The air's heat is bought whether the air conducts less or more than the rest, and
// whether it reaches the room 2 K or the whole difference below it.
INSTANTIATE_TEST_SUITE_P(
    SteadyClimate, SteadyClimateCases,
    ::testing::Values(SteadyCase{"EnvelopeAndLeakage", -5.0f, 20.0f, 0.5f, 0, 0.0f, 0.0f, 1.0f},
                      SteadyCase{"ColdAndTight", -12.5f, 21.0f, 0.1f, 0, 0.0f, 0.0f, 0.9f},
                      SteadyCase{"MildAndLeaky", 3.0f, 18.0f, 1.5f, 0, 0.0f, 0.0f, 0.75f},
                      SteadyCase{"NoSystemWithGains", -5.0f, 20.0f, 0.5f, 0, 0.0f, 0.0f, 1.0f, 0.0f, 10.0f},
                      SteadyCase{"ConstantFlow", -5.0f, 20.0f, 0.5f, 1, 1.0f, 0.0f, 0.85f},
                      SteadyCase{"LargerConstantFlow", -12.5f, 22.0f, 0.2f, 1, 3.0f, 0.0f, 1.0f},
                      SteadyCase{"FlowWithRecovery", -5.0f, 20.0f, 0.5f, 1, 1.0f, 60.0f, 0.8f},
                      SteadyCase{"FlowWithHighRecovery", -12.5f, 21.0f, 0.2f, 1, 3.0f, 80.0f, 0.95f},
                      // The room's 2 K share of the air, 3 x 1.2156 x 2 = 7.3 W/m2, above the
                      // envelope's and the leakage's loss, (0.533 + 0.091) x 10 = 6.2 W/m2.
                      SteadyCase{"ConstantFlowMild", 10.0f, 20.0f, 0.1f, 1, 3.0f, 0.0f, 1.0f},
                      SteadyCase{"ConstantFlowMildWithRecovery", 8.0f, 21.0f, 0.1f, 1, 4.0f, 60.0f, 0.9f},
                      SteadyCase{"ConstantFlowWithGains", -5.0f, 20.0f, 0.5f, 1, 1.0f, 60.0f, 1.0f, 0.0f, 8.0f},
                      SteadyCase{"VariableFlow", -5.0f, 20.0f, 0.5f, 2, 5.0f, 0.0f, 1.0f, 1.0f},
                      SteadyCase{"VariableFlowWithRecovery", -12.5f, 21.0f, 0.1f, 2, 5.0f, 80.0f, 0.9f, 1.0f},
                      SteadyCase{"VariableFlowMild", 8.0f, 21.0f, 0.1f, 2, 5.0f, 60.0f, 1.0f, 5.0f},
                      SteadyCase{"VariableFlowWithGains", -5.0f, 20.0f, 0.5f, 2, 5.0f, 60.0f, 1.0f, 1.0f, 8.0f},
                      SteadyCase{"WaterCooled", -5.0f, 20.0f, 0.5f, 3, 5.0f, 0.0f, 1.0f, 1.0f},
                      SteadyCase{"WaterCooledWithRecovery", -12.5f, 21.0f, 0.1f, 3, 5.0f, 80.0f, 0.9f, 1.0f},
                      SteadyCase{"WaterCooledMild", 8.0f, 21.0f, 0.1f, 3, 5.0f, 60.0f, 1.0f, 5.0f},
                      SteadyCase{"WaterCooledWithGains", -5.0f, 20.0f, 0.5f, 3, 5.0f, 60.0f, 1.0f, 1.0f, 8.0f},
                      SteadyCase{"SmallExhaustAir", -5.0f, 21.0f, 0.0f, 4, 0.0f, 0.0f, 1.0f, 0.3f},
                      SteadyCase{"LargeExhaustAir", -5.0f, 21.0f, 0.0f, 4, 0.0f, 0.0f, 1.0f, 0.6f},
                      SteadyCase{"LeakyExhaustAir", -12.5f, 21.0f, 0.5f, 4, 0.0f, 0.0f, 0.9f, 1.0f},
                      SteadyCase{"ExhaustAirWithGains", -5.0f, 21.0f, 0.1f, 4, 0.0f, 0.0f, 1.0f, 0.6f, 5.0f},
                      SteadyCase{"NaturalDraught", -5.0f, 20.0f, 0.1f, 5, 0.0f, 0.0f, 1.0f, 0.35f},
                      SteadyCase{"LargeNaturalDraught", 3.0f, 18.0f, 0.5f, 5, 0.0f, 0.0f, 0.8f, 1.5f},
                      SteadyCase{"NaturalDraughtWithGains", -5.0f, 20.0f, 0.5f, 5, 0.0f, 0.0f, 1.0f, 1.0f, 8.0f}),
    [](const ::testing::TestParamInfo<SteadyCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace qn7

namespace qn7 {
namespace {

class TypeBuildingBalances : public test::RunDriverFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    RunDriverFixture::SetUp();
    mainFlowCalcHook() = nullptr;
  }
};

TEST_P(TypeBuildingBalances, RunWithoutAMessageAndBookHeat) {
  ASSERT_TRUE(LoadTypeBuilding(GetParam()));
  Run();
  for (const auto& p : boxes_.Prompts()) ADD_FAILURE() << p;
  EXPECT_FALSE(runTables().Ps_RunErrorMet);
  ResultatClass& year = YearResult();
  // Swedish buildings of these kinds need their rooms heated over a year: kWh/m2, not Wh/m2.
  EXPECT_GT(year.BuildingHeat().Ene(0), 5000.0f);
  EXPECT_LT(year.BuildingHeat().Ene(0), 300000.0f);
}

INSTANTIATE_TEST_SUITE_P(Shipped, TypeBuildingBalances, ::testing::Values("Kontor.QN7", "Skola.QN7", "Hyresfast.QN7"));

}  // namespace
}  // namespace qn7
