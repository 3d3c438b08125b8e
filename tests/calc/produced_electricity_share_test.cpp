#include "calc/produced_electricity_share.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>

#include "model/results/run_results.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "settings/settings_state.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr Integer kSunClass = 4;

// Solar gains of the class: 3 W/m2 in the day part, 1 in the night.
Single DaySunny(Integer dayPart, Integer) { return dayPart == 1 ? 3.0f : 1.0f; }
Single EvenSun(Integer, Integer) { return 2.5f; }
Single NoSun(Integer, Integer) { return 0.0f; }
Single MustNotBeRead(Integer, Integer) {
  ADD_FAILURE() << "the solar gains were read although the climate's split was stored";
  return 0.0f;
}

// User day 2 of class 4: the building's own electricity is 10 Wh/m2 in the day part.
class ProducedElectricityShare : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    popt();  // made on first use, the settings start the run at user day 1
    runTables().USERDAY_I = 2;
    runTables().Lv_UserElEnergy.at(2, 1, kSunClass) = 10.0f;
  }
  // A unit of catalogue heater `heater` buying fuel `fuel` (3 electricity) at a power of
  // boughtInDayPart1 W/m2 in the day part of the class.
  static PrimärEnergiUnits& AddUnit(Integer heater, Integer fuel, Single boughtInDayPart1) {
    Primärenergi& supply = *MyPrimEnergy();
    auto unit = std::make_shared<PrimärEnergiUnits>();
    unit->Heater_Nr = heater;
    unit->FuelNr = fuel;
    unit->DayPower.at(3, 1, 0, kSunClass) = boughtInDayPart1;
    supply.UnitNr = static_cast<Integer>(supply.UnitNr + 1);
    supply.SetUnit(supply.UnitNr, unit);
    return *unit;
  }
  struct Result {
    Single value, ownUse;
  };
  static Result Call(Single amount, Integer dayPart, bool useOwnPart, SolarGainAtClass solar = DaySunny) {
    Single ownUse = -1.0f;
    const Single value = DistributeHeatToUnits(amount, dayPart, kSunClass, useOwnPart, ownUse, solar);
    return {value, ownUse};
  }
};

// Without the climate's split the day parts share by their solar gains: 3 : 1 of 40 is 30 and
// 10, equal gains halve, no sun at all gives nothing and no division fault. With the split
// stored (0.8 / 0.2) the gains are not read.
TEST_F(ProducedElectricityShare, DayPartShareBySolarGainsOrByTheClimatesSplit) {
  runTables().Lv_UserElEnergy.at(2, 2, kSunClass) = 100.0f;
  runTables().Lv_UserElEnergy.at(2, 1, kSunClass) = 100.0f;
  struct Case {
    SolarGainAtClass solar;
    Integer dayPart;
    Single share;
  };
  const Case cases[] = {{DaySunny, 1, 30.0f}, {DaySunny, 2, 10.0f}, {EvenSun, 1, 20.0f},
                        {EvenSun, 2, 20.0f},  {NoSun, 1, 0.0f},     {NoSun, 2, 0.0f}};
  for (const Case& x : cases) {
    EXPECT_FLOAT_EQ(Call(40.0f, x.dayPart, false, x.solar).value, x.share) << x.dayPart;
  }
  ClimateTables& ct = climateTables();
  ct.SolarDayNightShareSet = true;
  ct.SolarDayNightShare.at(2, kSunClass) = 0.8f;
  ct.SolarDayNightShare.at(3, kSunClass) = 0.2f;
  EXPECT_FLOAT_EQ(Call(40.0f, 1, false, MustNotBeRead).value, 32.0f);
  EXPECT_FLOAT_EQ(Call(40.0f, 2, false, MustNotBeRead).value, 8.0f);
}

// The day part's share is 30 Wh/m2 against the building's electricity over the class's 2 hours
// of the day part: the users' 10 Wh/m2, the chillers' 2 + 1 W/m2 (6 Wh/m2) and the power the
// electric heat units buy times the 2 hours. The used part is the share while the demand covers
// it (equality included), else the demand. Units buying no electricity (district heating 2,
// pellets 6) and the solar cells (14, of the catalogue's electricity) add nothing.
TEST_F(ProducedElectricityShare, UsedPartIsTheShareUpToTheBuildingsDemand) {
  constexpr Integer kElectricity = 3, kDistrictHeat = 2, kPellets = 6;
  runTables().Kv_EffectiveHours.at(1, kSunClass) = 2.0f;
  YearResult().CoolMachEl().SetEnergy(1, kSunClass, 2.0f);
  YearResult().CoolMachWaterEl().SetEnergy(1, kSunClass, 1.0f);
  AddUnit(14, kElectricity, 500.0f);
  AddUnit(2, kDistrictHeat, 500.0f);
  AddUnit(6, kPellets, 500.0f);
  // 10 + (2 + 1) x 2 = 16 < 30: the building uses 16.
  Result r = Call(40.0f, 1, true);
  EXPECT_FLOAT_EQ(r.value, 16.0f);
  EXPECT_FLOAT_EQ(r.ownUse, 16.0f);
  r = Call(40.0f, 1, false);
  EXPECT_FLOAT_EQ(r.value, 30.0f);
  EXPECT_FLOAT_EQ(r.ownUse, 16.0f);
  // A ground heat pump (1) and an electric boiler (3) of 2 W/m2, an exhaust-air heat pump (12) of
  // 3: 16 + (2 + 2 + 3) x 2 = 30, exactly the share.
  AddUnit(1, kElectricity, 2.0f);
  AddUnit(3, kElectricity, 2.0f);
  AddUnit(12, kElectricity, 3.0f);
  r = Call(40.0f, 1, true);
  EXPECT_FLOAT_EQ(r.ownUse, 30.0f);
  EXPECT_FLOAT_EQ(r.value, 30.0f);
  // A demand above the share keeps the share.
  AddUnit(13, kElectricity, 10.0f);
  r = Call(40.0f, 1, true);
  EXPECT_FLOAT_EQ(r.ownUse, 30.0f);
  EXPECT_FLOAT_EQ(r.value, 30.0f);
}

// A class in which the building uses no electricity (night part of class 4) yields nothing and
// no used part, whichever result is asked for.
TEST_F(ProducedElectricityShare, NoDemandYieldsNothing) {
  for (bool own : {true, false}) {
    const Result r = Call(40.0f, 2, own);
    EXPECT_EQ(r.value, 0.0f);
    EXPECT_EQ(r.ownUse, 0.0f);
  }
}

TEST_F(ProducedElectricityShare, UserDayOrClassOutOfRangeIsError9) {
  Single ownUse = 0.0f;
  EXPECT_EQ(test::ErrorNumberOf([&] { DistributeHeatToUnits(1.0f, 1, 101, true, ownUse, DaySunny); }), 9);
  runTables().USERDAY_I = 0;
  EXPECT_EQ(test::ErrorNumberOf([&] { DistributeHeatToUnits(1.0f, 1, kSunClass, true, ownUse, DaySunny); }), 9);
}

// One day part of a class over the months, by hand (Wh/m2; months not named have neither sun nor
// hours). A sunny March takes 3/4 of the yield and 1/4 of the class's hours, a dark November the
// rest: of 800 produced against a use of 1000, March produces 600 and uses 250 (its surplus 350),
// November produces 200 and uses all of it, so 450 is used, not the 800 a year-only booking
// credits. Each month and the year: produced = used + surplus.
TEST(SplitYieldByMonth, AMonthUsesAtMostItsOwnUseAndTheRestIsSurplus) {
  constexpr int kMarch = 2, kJune = 5, kNovember = 10;
  const struct {
    const char* name;
    double yield, demand;
    std::array<std::pair<int, double>, 2> sun, hours;
    double used[12], usedYear, surplusYear;
  } cases[] = {
      {"March's yield above its use", 800.0, 1000.0, {{{kMarch, 0.75}, {kNovember, 0.25}}},
       {{{kMarch, 0.25}, {kNovember, 0.75}}}, {0, 0, 250.0, 0, 0, 0, 0, 0, 0, 0, 200.0, 0}, 450.0, 350.0},
      {"every month's yield below its use", 300.0, 1000.0, {{{kMarch, 0.5}, {kJune, 0.5}}},
       {{{kMarch, 0.5}, {kJune, 0.5}}}, {0, 0, 150.0, 0, 0, 150.0, 0, 0, 0, 0, 0, 0}, 300.0, 0.0},
      {"no use at all", 300.0, 0.0, {{{kMarch, 0.5}, {kJune, 0.5}}}, {{{kMarch, 0.5}, {kJune, 0.5}}}, {}, 0.0, 300.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    double sun[12] = {}, hours[12] = {};
    for (const auto& [m, share] : c.sun) sun[m] = share;
    for (const auto& [m, share] : c.hours) hours[m] = share;
    const YieldByMonth y = SplitYieldByMonth(c.yield, c.demand, sun, hours);
    for (int m = 0; m < 12; ++m) {
      EXPECT_DOUBLE_EQ(y.produced[m], c.yield * sun[m]) << "month " << m + 1;
      EXPECT_DOUBLE_EQ(y.used[m], c.used[m]) << "month " << m + 1;
      EXPECT_DOUBLE_EQ(y.used[m] + y.Surplus(m), y.produced[m]) << "month " << m + 1;
      EXPECT_GE(y.Surplus(m), 0.0) << "month " << m + 1;
    }
    EXPECT_DOUBLE_EQ(y.producedYear, c.yield);
    EXPECT_DOUBLE_EQ(y.usedYear, c.usedYear);
    EXPECT_DOUBLE_EQ(y.SurplusYear(), c.surplusYear);
    EXPECT_DOUBLE_EQ(y.usedYear + y.SurplusYear(), c.yield);
  }
}

}  // namespace
}  // namespace qn7
