#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <fstream>
#include <string>

#include "calc/balance_closing.h"
#include "calc/balance_rows.h"
#include "calc/run_driver_fixture.h"
#include "model/climate/climate_loader.h"
#include "model/climate/climate_year_generator.h"
#include "model/loads/qvv_class.h"
#include "model/project_input.h"
#include "model/run/balance_tables.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"

namespace qn7 {
namespace {

// A climate whose every hour has the same outdoor temperature, no sun and no wind, as the
// project's climate.
class SteadyClimate : public test::RunDriverFixture {
 protected:
  void SetUp() override {
    RunDriverFixture::SetUp();
    mainFlowCalcHook() = nullptr;  // the real balance
  }
  void UseSteadyClimate(float outdoor) {
    SyntheticClimateYear year;
    year.temperature.assign(kClimateYearHours, outdoor);
    year.humidity.assign(kClimateYearHours, 50.0f);
    year.windSpeed.assign(kClimateYearHours, 0.0f);
    year.windDirection.assign(kClimateYearHours, 0.0f);
    year.direct.assign(kClimateYearHours, 0.0f);
    year.diffuse.assign(kClimateYearHours, 0.0f);
    ClassicClimateHeader header;
    header.name = "Steady";
    header.description = "Steady";
    header.latitude = 59.0;
    header.longitude = 18.0;
    header.station = kStation;
    {
      std::ofstream out(folder_.path() / "Climate" / (std::to_string(kStation) + " Steady.clm"), std::ios::binary);
      out << ClassicClimateFileBytes(year, header);
    }
    {
      // The month statistics that spread the class energies over the months.
      std::ofstream out(folder_.path() / "Climate" / (std::to_string(kStation) + " Steady.sta"), std::ios::binary);
      out << DurationFileText(year);
    }
    projectInput().SVEBY16 = 0;
    LoadClimateFile(kStation);
  }
  static constexpr int kStation = 99001;
};

// One steady case: every hour at one outdoor temperature, the rooms held at one temperature, no
// gains and no hot water, so that the heat bought for the rooms and the ventilation coil is the
// conductance times the temperature difference times the hours.
struct SteadyCase {
  const char* name;
  float outdoor;      // degC, a whole class
  float indoor;       // degC, day and night
  float leakage;      // air changes per hour
  int system;         // 0 none, 1 constant flow
  float designFlow;   // the constant-flow system's dimensioning flow
  float recovery;     // heat-recovery efficiency, %
  float boiler;       // efficiency of the one heat-supply unit
};

std::ostream& operator<<(std::ostream& os, const SteadyCase& c) { return os << c.name; }

class SteadyClimateCases : public SteadyClimate, public ::testing::WithParamInterface<SteadyCase> {
 protected:
  // The type building stripped to its envelope and leakage, light enough that the run takes the
  // outdoor temperature as it stands and every hour falls into the outdoor class.
  void Prepare(const SteadyCase& k) {
    ASSERT_TRUE(LoadTypeBuilding("Kontor.QN7"));
    UseSteadyClimate(k.outdoor);
    LvInput& lv = Lv();
    lv.Lv_Load = {};
    lv.Lv_SamEne = {};
    lv.Lv_PersonAntal = 0;
    lv.Lv_PersonVärmeValue = 0.0f;
    lv.Lv_HotWaterChoice = 0;
    lv.Lv_HotWaterValue1 = 0.0f;
    lv.Lv_HotWaterValue2 = 0.0f;
    QVV().SetEne(0, 0.0f);
    BvInput& bv = Bv();
    bv.Bv_Base.at(0) = 0.0f;
    bv.Bv_Base.at(2) = 0.0f;
    bv.Bv_Leaking = k.leakage;
    bv.Bv_Leakfakt = 0.0f;
    for (int d = 0; d <= 3; ++d) bv.Bv_Wall.at(d, 1) = kLightEnvelope;
    bv.Bv_Roof.at(1) = kLightEnvelope;
    for (int u = 1; u <= 2; ++u) {
      bv.Bv_Systemval.at(u) = k.system;
      bv.Bv_SupplyAirFlow_Dim.at(u) = k.designFlow;
      bv.Bv_NightFan.at(u) = 1;
      bv.Bv_Verkningsgrad.at(u) = k.recovery;
      // Supply air below the room, above what the exchanger alone reaches.
      bv.Bv_SupplyAirTemp_low.at(u) = k.indoor - 2.0f;
      bv.Bv_SupplyAirTemp_high.at(u) = k.indoor - 2.0f;
      for (int d = 1; d <= 2; ++d) {
        lv.Lv_MinTillatenTemp.at(u, d) = k.indoor;
        lv.Lv_BörTemp.at(u, d) = k.indoor;
        lv.Lv_MaxTillatenTemp.at(u, d) = k.indoor + 6.0f;
      }
    }
    FansOutsideTheAirStream();
    // One boiler for the rooms, the coil and the hot water: heat 1 kWh per kWh of fuel times its
    // efficiency.
    Primärenergi& supply = *MyPrimEnergy();
    supply.UseZone = 0;
    supply.UnitNr = 1;
    PrimärEnergiUnits& boiler = supply.Unit(1);
    boiler.Use = 1;
    boiler.DoRad = 1;
    boiler.DoVent = 1;
    boiler.DoWater = 1;
    boiler.Heater_TypeNr = 0;
    boiler.Heater_Nr = 0;
    boiler.Limited = 0;
    boiler.Energy = 1.0f;
    boiler.Efficiency = k.boiler;
  }
  // Only the notice that the envelope is lighter than the lightest column (it names that bound,
  // 0.2, last).
  void ExpectOnlyTheLightEnvelopeNotice() {
    const auto& records = boxes_.Records();
    ASSERT_EQ(records.size(), 1u);
    const std::string& prompt = records.front().prompt;
    EXPECT_TRUE(prompt.size() >= 2 && prompt.compare(prompt.size() - 2, 2, ".2") == 0) << prompt;
  }
  static constexpr float kLightEnvelope = 0.5f;
};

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
  const double building = (envelope + leakage) / floor * dT * hours;

  ResultatClass& year = YearResult();
  EXPECT_NEAR(year.BuildingHeat().Ene(0), building, 1e-3 * building);
  double ventilation = 0.0;
  if (k.system != 0) {
    const double flow = balanceTables().Lv_SupplyAirFlow.at(1, 1, c);
    ASSERT_GT(flow, 0.0);
    EXPECT_EQ(balanceTables().Lv_SupplyAirFlow.at(1, 2, c), flow);
    ventilation = flow * 1215.6 / 1000.0 * dT * hours;
    const double recovered = k.recovery / 100.0 * ventilation;
    EXPECT_NEAR(year.HeatHX().Ene(0), recovered, 1e-3 * ventilation);
    EXPECT_NEAR(bookedVentilation, ventilation - recovered, 1e-3 * ventilation);
  } else {
    EXPECT_EQ(year.HeatBatt().Ene(0), 0.0f);
  }
  const double bought = building + ventilation * (1.0 - k.recovery / 100.0);
  const double rooms = year.HeatRad().Ene(0);
  const double coil = year.HeatBatt().Ene(0);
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

// The type building's own heavy envelope: the run starts its smoothed outdoor temperature from
// 0 degC, so the first days of the year fall into warmer classes than the rest. Each class
// carries its own temperature difference, and the year is scaled to the day parts' hours.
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
  ASSERT_GT(classes, 2);
  ASSERT_LT(rt.Kv_UserDayHours.at(1, -10), 3650.0f);
  EXPECT_NEAR(YearResult().BuildingHeat().Ene(0), expected, 1e-3 * expected);
  EXPECT_NEAR(YearResult().HeatRad().Ene(0), expected, 1e-3 * expected);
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

INSTANTIATE_TEST_SUITE_P(
    SteadyClimate, SteadyClimateCases,
    ::testing::Values(SteadyCase{"EnvelopeAndLeakage", -5.0f, 20.0f, 0.5f, 0, 0.0f, 0.0f, 1.0f},
                      SteadyCase{"ColdAndTight", -12.5f, 21.0f, 0.1f, 0, 0.0f, 0.0f, 0.9f},
                      SteadyCase{"MildAndLeaky", 3.0f, 18.0f, 1.5f, 0, 0.0f, 0.0f, 0.75f},
                      SteadyCase{"ConstantFlow", -5.0f, 20.0f, 0.5f, 1, 5.0f, 0.0f, 0.85f},
                      SteadyCase{"LargerConstantFlow", -12.5f, 22.0f, 0.2f, 1, 12.0f, 0.0f, 1.0f},
                      SteadyCase{"FlowWithRecovery", -5.0f, 20.0f, 0.5f, 1, 5.0f, 60.0f, 0.8f},
                      SteadyCase{"FlowWithHighRecovery", -12.5f, 21.0f, 0.2f, 1, 12.0f, 80.0f, 0.95f}),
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
