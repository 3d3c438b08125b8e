#include "calc/solarcells/solar_cell_calc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "calc/run_driver.h"
#include "calc/season_blend.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_normals.h"
#include "model/climate/climate_year_generator.h"
#include "model/climate/plane_sun.h"
#include "model/input/bv_input.h"
#include "model/input/month_distrub_input.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/message_box.h"
#include "runtime/codepage.h"
#include "runtime/format.h"
#include "runtime/locale_signs.h"
#include "runtime/runtime_error.h"
#include "settings/settings_startup.h"
#include "support/allocation_counter.h"
#include "support/climate_year_days.h"
#include "support/error_number.h"
#include "support/heat_supply_units.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// A climate year with radiation only where a test puts it and 0 °C in every hour.
class SolTestClimate : public SolarCellHourlyClimate {
 public:
  std::array<Single, 3 * 13 * 32 * 24> radiation{};
  Single& At(int typ, int m, int d, int h) { return radiation[static_cast<std::size_t>(((typ * 13 + m) * 32 + d) * 24 + h)]; }
  Single Radiation_Clean(int typ, int m, int h, int d) const override {
    return radiation[static_cast<std::size_t>(((typ * 13 + m) * 32 + d) * 24 + h)];
  }
  Single Temp(int, int, int) const override { return 0.0f; }
};

class SolarCellCalc : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    settingsStartupState().Ps_TempFolder = folder_.path().string();
    calc().SetClimate(&climate_);
    MyClimate().Latitude = 58.0f;
    projectInput().SVEBY16_Generation = 0;
    BBR_Class& bbr = RegulationCheck();
    bbr.Fastighetsel_Sort = 1;
    bbr.Fastighetsel_Belysning_Andel = 100.0f;
    bbr.Fastighetsel_Maskiner_Andel = 100.0f;
    bbr.Fastighetsel_Extra_Andel = 100.0f;
  }

  // Solar-cell units at the given places of `count` units; every priority 0 (not served).
  Primärenergi& Supply(int count, std::initializer_list<int> solarPlaces) {
    Primärenergi& supply = *MyPrimEnergy();
    test::AddDefaultUnits(supply, count);
    for (int u : solarPlaces) {
      PrimärEnergiUnits& s = supply.Unit(u);
      s.Heater_Nr = 14;
      s.Solceller_UseForLight_B = s.Solceller_UseForLight_U = s.Solceller_UseForAux_B = s.Solceller_UseForAux_U = 0;
      s.Solceller_UseForExtra_B = s.Solceller_UseForExtra_U = s.Solceller_UseForCool_A = 0;
      s.Solceller_UseForCool_W = s.Solceller_UseForFan = 0;
    }
    return supply;
  }

  // The building's lighting at `w` W/m2 in both seasons and day parts, as a run leaves it in the
  // year's results, taken by the cells' consumers as the run's end takes it.
  void Lighting(Single w) {
    for (const int season : {season_blend::kSummer, season_blend::kWinter})
      for (int dayPart = 1; dayPart <= 2; ++dayPart) YearResult().User(1, season)->SetEne(dayPart, w);
    calc().InternalUser.FillRoomTypeLoads();
  }

  // Lighting 2 kW on the property and fans 1 kW in every hour (1000 m2 at 2 and 1 W/m2).
  void LightingAndFanDemand() {
    Bv().Bv_Totalyta = 1000.0f;
    for (int u = 1; u <= 2; ++u)
      for (int p = 1; p <= 2; ++p)
        for (int c = kClassMin; c <= kClassMax; ++c) runTables().Lv_FanPowerTable.at(u, p, c) = 1.0f;
    calc().InternalUser.ClearUnAware();
    Lighting(2.0f);
    calc().SetEnergiDemand();
  }

  // 10 m2 of cells lying flat at place 2 of two units, their production for the property's
  // lighting first (priority 1), over the lighting and fan demand above.
  PrimärEnergiUnits& FlatPanelForTheLighting() {
    PrimärEnergiUnits& s = Supply(2, {2}).Unit(2);
    s.SolarArea = 10.0f;
    s.SolarInClin = 0;
    s.SolarDirection = 0;
    s.Solceller_UseForLight_B = 1;
    LightingAndFanDemand();
    return s;
  }

  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
  SolTestClimate climate_;
  // The program's object, made after the reset of SetUp.
  SolarcellDetailedClass& calc() { return SolarcellDetailed(); }
};

TEST(SolarCellCalendar, DaysDatesSeasonAndYears) {
  EXPECT_EQ(SolarcellDetailedClass::NrOfDays(2, 2016), 29);
  EXPECT_EQ(SolarcellDetailedClass::NrOfDays(2, 2017), 28);
  EXPECT_EQ(SolarcellDetailedClass::NrOfDays(2, 1900), 29);  // no century rule
  EXPECT_EQ(SolarcellDetailedClass::NrOfDays(13, 2016), 31);
  EXPECT_EQ(SolarcellDetailedClass::NrOfDays(11, 2016), 30);
  EXPECT_EQ(Date(SolarcellDetailedClass::SetDate(2018, 3, 1)), DateSerial(2018, 3, 1));
  EXPECT_EQ(Date(SolarcellDetailedClass::SetDate(2017, 2, 29)), DateSerial(2017, 3, 1));
  EXPECT_EQ(SolarcellDetailedClass::DayOfYear(2016, 12, 31), 366);
  EXPECT_EQ(SolarcellDetailedClass::DayOfYear(2016, 1, 1), 1);
  // Year 0 (an unknown climate generation) keeps 2016's calendar: 1 March 2016 is day 61.
  EXPECT_EQ(SolarcellDetailedClass::DayOfYear(0, 3, 1), 61);
  EXPECT_EQ(SolarcellDetailedClass::WeekDayOf(2016, 6, 15), 4);  // a Wednesday
  // x = d/31 + m: rising (x - 3)/3 through spring, 1 in summer, (11 - x)/3 in autumn.
  EXPECT_FLOAT_EQ(SolarcellDetailedClass::GetSummervalue(6, 1), 1.0f);
  EXPECT_FLOAT_EQ(SolarcellDetailedClass::GetSummervalue(3, 31), 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(SolarcellDetailedClass::GetSummervalue(11, 31), 0.0f);
  EXPECT_FLOAT_EQ(SolarcellDetailedClass::GetSummervalue(2, 15), 0.0f);
  EXPECT_NEAR(SolarcellDetailedClass::GetSummervalue(8, 31), 2.0f / 3.0f, 1e-6);
  for (auto [generation, year] : {std::pair{1, 2015}, {0, 2016}, {2, 2016}, {3, 2018}, {4, 2019}, {-1, 0}, {5, 0}})
    EXPECT_EQ(SolarcellDetailedClass::YearOfGeneration(generation), year) << generation;
}

TEST_F(SolarCellCalc, AFreshObjectHoldsItsDefaultsAndZeroTables) {
  EXPECT_EQ(calc().ThisYear_p(), 2016);
  EXPECT_FLOAT_EQ(calc().MinSol, 1.0f);
  EXPECT_EQ(calc().ShowParameter_Month, 6);
  EXPECT_EQ(calc().ShowParameter_Day, 15);
  for (int i = 0; i <= 100; ++i) EXPECT_EQ(calc().ShowParameter_Show(i), 1);
  EXPECT_EQ(calc().EnergiDemand(0, 1, 1, 0, -1), 0.0f);
  EXPECT_EQ(calc().EnergiDemand(25, 12, 31, 24, 100), 0.0f);
  EXPECT_EQ(test::ErrorNumberOf([&] { calc().EnergiDemand(26, 1, 1, 0, 0); }), 9);
  EXPECT_EQ(test::ErrorNumberOf([&] { calc().EnergiDemand(0, 1, 1, 0, 101); }), 9);
  EXPECT_EQ(test::ErrorNumberOf([&] { calc().ShowParameter_Show(101); }), 9);
}

TEST_F(SolarCellCalc, SunGeometryAndGlazingFactor) {
  calc().Lattitude(58.0f);
  calc().JulianDay = 172;
  calc().SetDeclination();
  // a = 456 * 2 / 365 * 3.1416; 23.45 * sin(a) = 23.4498
  EXPECT_NEAR(calc().Declination(), 23.4498f, 1e-3);

  struct Case {
    Single z, factor;
  };
  // F = 1 - 8 z^5.9 - 0.25 z^2 + 7.25 z^5.99; z = 84.9 / 90 = 0.94333: 1 - 5.6702 - 0.2225 + 5.1120
  for (const Case& k : {Case{0.0f, 1.0f}, Case{1.0f, 0.0f}, Case{-0.5f, 1.0f}, Case{0.94333f, 0.2193f}}) {
    Single z = k.z;
    EXPECT_NEAR(GlazingAngleFactor(z, 0.0f, 1.0f), k.factor, 1e-3) << k.z;
    EXPECT_GE(z, 0.0f);
  }
}

struct SolShareCase {
  const char* name;
  Integer lightPriority, fanPriority, coolPriority;
  Single production;  // W
  Single light, fan, exported;
};

class SolarCellShare : public SolarCellCalc, public ::testing::WithParamInterface<SolShareCase> {};

TEST_P(SolarCellShare, OneHourIsSharedLevelByLevel) {
  const SolShareCase k = GetParam();
  Primärenergi& supply = Supply(1, {1});
  PrimärEnergiUnits& s = supply.Unit(1);
  s.Solceller_UseForLight_B = k.lightPriority;
  s.Solceller_UseForFan = k.fanPriority;
  s.Solceller_UseForCool_A = k.coolPriority;
  LightingAndFanDemand();
  ASSERT_FLOAT_EQ(calc().EnergiDemand(0, 6, 15, 12, 2), 2.0f);
  ASSERT_FLOAT_EQ(calc().EnergiDemand(0, 6, 15, 12, 10), 1.0f);
  supply.SolarcellExist();
  calc().SetPriorytilevels(1, 1);
  calc().SetCOLLECTED_Pos(6, 15, 12, k.production);
  calc().DistrubEnergy(1, 1);

  EXPECT_NEAR(calc().EnergiDemand(1, 6, 15, 12, 2), k.light, 1e-5);
  EXPECT_NEAR(calc().EnergiDemand(1, 6, 15, 12, 10), k.fan, 1e-5);
  EXPECT_NEAR(calc().EnergiDemand(1, 6, 15, 12, -1), k.exported, 1e-5);
  EXPECT_NEAR(calc().EnergiDemand(1, 6, 15, 12, 90), k.light + k.fan, 1e-5);
  EXPECT_NEAR(calc().EnergiDemand(1, 6, 15, 12, 95), k.light + k.fan, 1e-5);
  // Energy in = energy out: what is covered plus the export is the production.
  EXPECT_NEAR(calc().EnergiDemand(1, 6, 15, 12, 96), k.production / 1000.0f, 1e-5);
  EXPECT_NEAR(calc().YearSums(1, 96), k.production / 1000.0f, 1e-5);
  // The demand's own sums of the hour: 90 = lighting + fans.
  EXPECT_NEAR(calc().EnergiDemand(0, 6, 15, 12, 90), 3.0f, 1e-5);
  // An hour without production covers nothing and leaves the demand's sums at 0.
  EXPECT_EQ(calc().EnergiDemand(1, 6, 15, 11, 2), 0.0f);
  EXPECT_EQ(calc().EnergiDemand(1, 6, 15, 11, -1), 0.0f);
  EXPECT_EQ(calc().EnergiDemand(0, 6, 15, 11, 90), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Priorities, SolarCellShare,
    ::testing::Values(
        // P = 4.0 kW >= 2.0 + 1.0: both full, 1.0 exported.
        SolShareCase{"BothCoveredRestExported", 1, 1, 0, 4000.0f, 2.0f, 1.0f, 1.0f},
        // P = 2.4: share 1.2 each; fans take 1.0 and give 0.2 back, which lighting takes: 1.4.
        SolShareCase{"SharedInEqualParts", 1, 1, 0, 2400.0f, 1.4f, 1.0f, 0.0f},
        // P = 1.6: share 0.8 each, less than either needs: 0.8 and 0.8, nothing left.
        SolShareCase{"NeitherCoveredEqualShares", 1, 1, 0, 1600.0f, 0.8f, 0.8f, 0.0f},
        // P = 2.0: share 1.0 is just the fans' 1.0; lighting takes the other 1.0.
        SolShareCase{"AShareJustCoversTheFans", 1, 1, 0, 2000.0f, 1.0f, 1.0f, 0.0f},
        // P = 1.5 on lighting first (2.0): it takes all, the fans of level 2 get nothing.
        SolShareCase{"TheFirstLevelTakesAll", 1, 2, 0, 1500.0f, 1.5f, 0.0f, 0.0f},
        // Level 1 holds only cooling without demand: everything passes to level 2.
        SolShareCase{"EmptyLevelPassesOn", 2, 3, 1, 2500.0f, 2.0f, 0.5f, 0.0f},
        // Priority 150 is level 100; -3 is never served.
        SolShareCase{"HighAndNegativePriorities", 150, -3, 0, 3000.0f, 2.0f, 0.0f, 1.0f}),
    [](const ::testing::TestParamInfo<SolShareCase>& info) { return std::string(info.param.name); });

// Lighting 2 kW and fans 1 kW in every hour, as every hour of the year reads them; the sums only
// in the hour a distribution formed them, and a demand worked out again after an edit.
TEST_F(SolarCellCalc, EveryHourOfTheDemandShowsItsDayAndTheSumsOnlyWhereADistributionFormedThem) {
  FlatPanelForTheLighting();
  struct Hour {
    int m, d, h;
    Single light, fans, whole;
  };
  // Both day parts (hours 0..7 and 18..23 night, 8..17 day); whole = 2 + 1; 2016 has a 29 February;
  // hour 24 and the days a month lacks hold nothing.
  for (const Hour& k : {Hour{3, 10, 0, 2.0f, 1.0f, 3.0f}, Hour{3, 10, 7, 2.0f, 1.0f, 3.0f}, Hour{3, 10, 8, 2.0f, 1.0f, 3.0f},
                        Hour{3, 10, 17, 2.0f, 1.0f, 3.0f}, Hour{12, 31, 23, 2.0f, 1.0f, 3.0f}, Hour{2, 29, 12, 2.0f, 1.0f, 3.0f},
                        Hour{3, 10, 24, 0.0f, 0.0f, 0.0f}, Hour{2, 30, 12, 0.0f, 0.0f, 0.0f}, Hour{4, 31, 12, 0.0f, 0.0f, 0.0f}}) {
    SCOPED_TRACE(std::to_string(k.m) + "-" + std::to_string(k.d) + " " + std::to_string(k.h));
    EXPECT_EQ(calc().EnergiDemand(0, k.m, k.d, k.h, 2), k.light);
    EXPECT_EQ(calc().EnergiDemand(0, k.m, k.d, k.h, 10), k.fans);
    EXPECT_EQ(calc().EnergiDemand(0, k.m, k.d, k.h, 0), k.whole);
    for (const int c : {-1, 3, 12, 90, 95, 96, 100}) EXPECT_EQ(calc().EnergiDemand(0, k.m, k.d, k.h, c), 0.0f) << c;
  }
  // 1.6 kW at noon on 15 June: that hour shows the demand's sums, 90 = 95 = 96 = 2 + 1; the next
  // hour of the same day part shows its demand but no sums.
  MyPrimEnergy()->SolarcellExist();
  calc().SetPriorytilevels(2, 1);
  calc().SetCOLLECTED_Pos(6, 15, 12, 1600.0f);
  calc().DistrubEnergy(2, 1);
  for (const int c : {90, 95, 96}) EXPECT_EQ(calc().EnergiDemand(0, 6, 15, 12, c), 3.0f) << c;
  EXPECT_EQ(calc().EnergiDemand(0, 6, 15, 13, 2), 2.0f);
  EXPECT_EQ(calc().EnergiDemand(0, 6, 15, 13, 90), 0.0f);
  EXPECT_FLOAT_EQ(calc().EnergiDemand(2, 6, 15, 12, 2), 1.6f);
  // Lighting at 4 W/m2: the demand worked out again is 4 kW in every hour, and no hour shows the
  // sums of the distribution before.
  Lighting(4.0f);
  calc().SetEnergiDemand();
  EXPECT_EQ(calc().EnergiDemand(0, 6, 15, 12, 2), 4.0f);
  EXPECT_EQ(calc().EnergiDemand(0, 1, 1, 3, 2), 4.0f);
  EXPECT_EQ(calc().EnergiDemand(0, 6, 15, 12, 0), 5.0f);
  EXPECT_EQ(calc().EnergiDemand(0, 6, 15, 12, 90), 0.0f);
}

TEST_F(SolarCellCalc, LevelsFollowThePrioritiesAndNonElectricHeatIsNeverServed) {
  Primärenergi& supply = Supply(3, {2});
  PrimärEnergiUnits& s = supply.Unit(2);
  s.Solceller_UseForLight_B = 150;
  s.Solceller_UseForFan = -3;
  s.Solceller_UseForRad.at(1) = 1;
  supply.Unit(1).FuelNr = 1;
  calc().SetPriorytilevels(2, 1);
  EXPECT_EQ(calc().LevelMax(2), 100);
  EXPECT_EQ(calc().LevelCount(2, 100), 1);
  EXPECT_EQ(calc().LevelChannel(2, 100, 1), 2);
  // Channels 0..11 but lighting, plus three heat channels of each of the three units.
  EXPECT_EQ(calc().LevelCount(2, 0), 11 + 9);
  EXPECT_EQ(calc().LevelCount(2, 1), 0);

  // An electric unit 1 brings its radiator channel 12 to its priority.
  supply.Unit(1).FuelNr = kElectricityFuel;
  calc().SetPriorytilevels(2, 1);
  EXPECT_EQ(calc().LevelCount(2, 1), 1);
  EXPECT_EQ(calc().LevelChannel(2, 1, 1), 12);
  EXPECT_EQ(calc().GetPriorityOfUnit_Org(2, 12), 1);
  EXPECT_EQ(calc().GetPriorityOfUnit_Org(2, 13), -1);  // unit 2 is no electric unit
  EXPECT_EQ(calc().GetPriorityOfUnit(2, 9), 1);       // row 3w + 6 of unit 1
  EXPECT_EQ(calc().GetPriorityOfUnit(2, 0), 150);
  EXPECT_EQ(calc().GetPriorityOfUnit(2, 200), -1);
}

// The sun of the noon hour on 15 June at 58 N, 7.5 E, where the clock hour 12:00-13:00 (UTC+1)
// is solar time 11:30-12:30 (the equation of time, -0.4 min, moves it by 0.1 degree):
//   declination 23.354 (day 167), so sin(altitude) = sin 58 sin 23.354 + cos 58 cos 23.354 cos w
//   = 0.33618 + 0.48650 cos w, 55.35 degrees at noon; the sun's component towards south
//   sin 58 cos 23.354 cos w - cos 58 sin 23.354 = 0.77857 cos w - 0.21007.
//   Over the hour cos w averages sin 7.5 / 0.130900 = 0.99715: sin(altitude) 0.82130, south 0.56628.
// A panel of tilt b facing south gets cos(incidence) = cos b sin(alt) + sin b south, so the
// horizontal direct radiation is multiplied by (cos b 0.82130 + sin b 0.56628) / 0.82130, and by
// the cover glass's factor 1 - 8 z^5.9 - 0.25 z^2 + 7.25 z^5.99 at z = incidence / 90.
// The diffuse radiation comes from the sky the panel sees, (1 + cos b) / 2 of it.
struct SolNoonCase {
  const char* name;
  Integer tilt, azimuth;
  Single watts;  // 1 m2, both efficiencies 0.2, 400 W/m2 direct and 100 W/m2 diffuse
};

class SolarCellNoonSun : public SolarCellCalc {
 protected:
  Single Noon(Integer tilt, Integer azimuth) {
    Primärenergi& supply = Supply(1, {1});
    PrimärEnergiUnits& s = supply.Unit(1);
    s.SolarArea = 1.0f;
    s.SolarInClin = tilt;
    s.SolarDirection = azimuth;
    s.SolarEfficiencyDirect = s.SolarEfficiencyDiffuse = 0.2f;
    MyClimate().Longitude = 7.5f;
    climate_.At(1, 6, 15, 12) = 400.0f;
    climate_.At(2, 6, 15, 12) = 100.0f;
    calc().GetEnergy(1, 1);
    return calc().COLLECTED_Pos(6, 15, 12);
  }
};

class SolarCellNoon : public SolarCellNoonSun, public ::testing::WithParamInterface<SolNoonCase> {};

TEST_P(SolarCellNoon, ThePanelGetsTheSunByItsIncidenceAndTheSkyItSees) {
  const SolNoonCase k = GetParam();
  EXPECT_NEAR(Noon(k.tilt, k.azimuth), k.watts, 0.005f * k.watts);
  // Only the hour with radiation produces.
  EXPECT_EQ(calc().COLLECTED_Pos(6, 15, 11), 0.0f);
  EXPECT_EQ(calc().COLLECTED_Pos(6, 15, 13), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Panels, SolarCellNoon,
    ::testing::Values(
        // cos = sin(alt): factor 1; glass at 34.65 degrees 0.958 (over the hour 0.9577);
        // (400 x 0.9577 + 100) x 0.2 x 0.79 = 76.33 W.
        SolNoonCase{"Horizontal", 0, 0, 76.33f},
        // 0.56628 / 0.82130 = 0.6895; glass at 55.35 degrees 0.846 (over the hour 0.8438):
        // (400 x 0.6895 x 0.8438 + 50) x 0.158 = 44.67 W.
        SolNoonCase{"VerticalSouth", 90, 0, 44.67f},
        // Square to the sun: (0.81915 x 0.82130 + 0.57358 x 0.56628) / 0.82130 = 0.99757 / 0.82130
        // = 1.2146; glass within 7 degrees of normal 0.9995; sky (1 + 0.81915) / 2 = 0.90958:
        // (400 x 1.2146 x 0.9995 + 90.96) x 0.158 = 91.10 W.
        SolNoonCase{"FacingTheSun", 35, 0, 91.10f},
        // The sun stays south of the facade: no direct radiation, half the sky: 50 x 0.158.
        SolNoonCase{"VerticalNorth", 90, 180, 7.90f}),
    [](const ::testing::TestParamInfo<SolNoonCase>& info) { return std::string(info.param.name); });

TEST_F(SolarCellNoonSun, AHorizontalPanelGetsMoreOfTheHighSunThanAFacade) {
  const Single horizontal = Noon(0, 0);
  const Single vertical = Noon(90, 0);
  EXPECT_GT(horizontal, 1.5f * vertical) << horizontal << " " << vertical;
}

TEST_F(SolarCellNoonSun, AFacadeSeesTheGroundAndAHorizontalPanelDoesNot) {
  projectInput().Kv_MarkReflektion = 0.2f;
  // Half of the ground before the facade reflects 0.2 x (400 + 100): 50 W/m2 x 0.158 = 7.9 W more.
  EXPECT_NEAR(Noon(90, 0), 44.67f + 7.9f, 0.25f);
  EXPECT_NEAR(Noon(0, 0), 76.33f, 0.4f);
}

// A whole year on a climate with one sunny hour: 15 June at noon, 400 W/m2 direct and 100 W/m2
// diffuse on 20 m2 facing south at 35 degrees, square to the sun (as above): direct
// 400 x 1.2146 x 0.9995 = 485.6 W/m2, diffuse 100 x 0.90958 = 90.96 W/m2;
// (485.6 x 0.15 + 90.96 x 0.1) x 20 x 0.79 = 1294.6 W.
TEST_F(SolarCellCalc, AHandWorkedDayOfTheWholeRun) {
  Primärenergi& supply = Supply(2, {2});
  PrimärEnergiUnits& s = supply.Unit(2);
  s.SolarArea = 20.0f;
  s.SolarDirection = 0;
  s.SolarInClin = 35;
  s.SolarEfficiencyDirect = 0.15f;
  s.SolarEfficiencyDiffuse = 0.1f;
  s.Solceller_UseForLight_B = 1;
  s.Solceller_UseForLight_U = 2;
  MyClimate().Longitude = 7.5f;
  climate_.At(1, 6, 15, 12) = 400.0f;
  climate_.At(2, 6, 15, 12) = 100.0f;
  // Summer lighting 2 W/m2 by day and 1 W/m2 by night on 100 m2, half of it the property's.
  Bv().Bv_Totalyta = 100.0f;
  RegulationCheck().Fastighetsel_Belysning_Andel = 50.0f;
  YearResult().User(1, 1)->SetEne(1, 2.0);
  YearResult().User(1, 1)->SetEne(2, 1.0);

  calc().RunAll();
  for (const auto& p : boxes_.Prompts()) ADD_FAILURE() << p;

  EXPECT_NEAR(calc().COLLECTED_Pos(6, 15, 12), 1294.6f, 3.0f);
  EXPECT_EQ(calc().COLLECTED_Pos(6, 15, 11), 0.0f);
  // Noon: 0.1 kW to each lighting share, the rest 1.2946 - 0.2 exported.
  EXPECT_NEAR(calc().EnergiDemand(2, 6, 15, 12, 2), 0.1f, 1e-6);
  EXPECT_NEAR(calc().EnergiDemand(2, 6, 15, 12, 3), 0.1f, 1e-6);
  EXPECT_NEAR(calc().EnergiDemand(2, 6, 15, 12, -1), 1.0946f, 3e-3);
  EXPECT_NEAR(calc().EnergiDemand(2, 6, 15, 12, 94), 0.1f, 1e-6);
  // The day's demand of each share: 10 h x 0.1 kW + 14 h x 0.05 kW = 1.7 kWh; 30 such days.
  EXPECT_NEAR(calc().DaySums(0, 6, 15, 2), 1.7f, 1e-5);
  EXPECT_NEAR(calc().DaySums(0, 6, 15, 0), 3.4f, 1e-5);
  EXPECT_NEAR(calc().MonthSums(0, 6, 3), 51.0f, 1e-3);
  EXPECT_NEAR(calc().DaySums(2, 6, 15, 95), 0.2f, 1e-5);
  EXPECT_NEAR(calc().YearSums(2, -1), 1.0946f, 3e-3);
  EXPECT_NEAR(calc().YearSums(2, 96), 1.2946f, 3e-3);
  // Place 1 is no solar-cell unit: it keeps nothing.
  EXPECT_EQ(calc().YearSums(1, 96), 0.0f);

  // The report: the header in the program's temporary folder, and the lighting row with its
  // year sum, June's sum and the unit's priority.
  std::ifstream in(folder_ / "qn7_collectedsol.txt", std::ios::binary);
  ASSERT_TRUE(in);
  const std::string text = Cp1252ToUtf8(std::string(std::istreambuf_iterator<char>(in), {}));
  EXPECT_EQ(text.rfind("Förbrukare\tÅr\tJanuari\tFebruari", 0), 0u) << text.substr(0, 60);
  EXPECT_NE(text.find("\r\nBelysning Fastighet\t0.1\t0.0\t0.0\t0.0\t0.0\t0.0\t0.1\t0.0\t0.0\t0.0\t0.0\t0.0\t0.0\t1\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("\r\nExport el\t1.1\t"), std::string::npos);
}

// The shipped kind of year for Gothenburg (the synthetic year of its normals: 937 kWh/m2 of
// global radiation on the horizontal), hour i of the year at month, day and hour.
class SolGothenburgYear : public SolarCellHourlyClimate {
 public:
  SolGothenburgYear() {
    const ClimateNormalsStation* station = test::NormalsStation("Göteborg");
    if (station == nullptr) return;
    latitude = station->latitude;
    longitude = station->longitude;
    year_ = GenerateClimateYear(station->normals, latitude, longitude, kSyntheticSiteSeed);
  }
  bool Ready() const { return year_.direct.size() == static_cast<std::size_t>(kClimateYearHours); }
  Single Radiation_Clean(int typ, int m, int h, int d) const override {
    if (d > ClimateYearMonthDays(m)) return 0.0f;
    const std::size_t i = static_cast<std::size_t>(test::FirstHourOfMonth(m) + (d - 1) * 24 + h);
    return typ == 1 ? year_.direct[i] : typ == 2 ? year_.diffuse[i] : year_.direct[i] + year_.diffuse[i];
  }
  Single Temp(int, int, int) const override { return 0.0f; }
  double latitude = 0.0, longitude = 0.0;

 private:
  SyntheticClimateYear year_;
};

class SolarCellGothenburg : public SolarCellCalc {
 protected:
  void SetUp() override {
    SolarCellCalc::SetUp();
    ASSERT_TRUE(year_.Ready());
    calc().SetClimate(&year_);
    MyClimate().Latitude = static_cast<Single>(year_.latitude);
    MyClimate().Longitude = static_cast<Single>(year_.longitude);
    // Ordinary ground reflects a fifth of the radiation.
    projectInput().Kv_MarkReflektion = 0.2f;
    Supply(1, {1});
  }
  // kWh a year per installed peak kilowatt: 5 m2 at 20 % give 1 kW in 1000 W/m2 square to them.
  double YieldPerPeakKilowatt(Integer tilt, Integer azimuth) {
    PrimärEnergiUnits& s = MyPrimEnergy()->Unit(1);
    s.SolarArea = 5.0f;
    s.SolarInClin = tilt;
    s.SolarDirection = azimuth;
    s.SolarEfficiencyDirect = s.SolarEfficiencyDiffuse = 0.2f;
    calc().GetEnergy(1, 1);
    double wh = 0.0;
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= ClimateYearMonthDays(m); ++d)
        for (int h = 0; h <= 23; ++h) wh += calc().COLLECTED_Pos(m, d, h);
    return wh / 1000.0;
  }
  SolGothenburgYear year_;
};

TEST_F(SolarCellGothenburg, TheBestFixedTiltOfASouthPanelLiesBetween30And50Degrees) {
  Integer best = -1;
  double most = 0.0;
  for (Integer tilt = 0; tilt <= 90; tilt += 5) {
    const double y = YieldPerPeakKilowatt(tilt, 0);
    if (y > most) {
      most = y;
      best = tilt;
    }
  }
  EXPECT_GE(best, 30);
  EXPECT_LE(best, 50);
  // A facade gets less than the best tilt, and a north roof less than a south one.
  EXPECT_LT(YieldPerPeakKilowatt(90, 0), 0.85 * most);
  EXPECT_LT(YieldPerPeakKilowatt(30, 180), YieldPerPeakKilowatt(30, 0));
  // East and west see the same sun mirrored about noon, within the clock's 12 minutes.
  EXPECT_NEAR(YieldPerPeakKilowatt(90, -90), YieldPerPeakKilowatt(90, 90), 0.05 * YieldPerPeakKilowatt(90, 90));
}

TEST_F(SolarCellGothenburg, ASouthPanelAt40DegreesYieldsWhatSwedishPanelsYield) {
  // About 1,000 kWh/m2 reach the panel in a year; times 0.79 and the cover glass's losses that is
  // 750-1,100 kWh per installed kilowatt, as Swedish roofs give.
  const double y = YieldPerPeakKilowatt(40, 0);
  EXPECT_LT(y, 1100.0);
}

// The sun on a panel is worked out once for each site, calendar and panel and kept for the runs
// after: a panel that differs in any one of them gets a sun of its own, and the first panel's
// yield comes back to the bit when it returns after the other.
TEST_F(SolarCellGothenburg, EverySiteCalendarAndPanelKeepsItsOwnSunHoweverTheyAlternate) {
  struct Change {
    const char* name;
    void (*apply)(bool other);
  };
  static constexpr Change kChanges[] = {
      {"latitude", [](bool other) { MyClimate().Latitude += other ? 5.0f : -5.0f; }},
      {"longitude", [](bool other) { MyClimate().Longitude += other ? 10.0f : -10.0f; }},
      // 2015 against 2016: from March on every date is a day later in the year.
      {"calendar year", [](bool other) { projectInput().SVEBY16_Generation = other ? 1 : 0; }},
      {"tilt", [](bool other) { MyPrimEnergy()->Unit(1).SolarInClin = other ? 20 : 40; }},
      {"direction", [](bool other) { MyPrimEnergy()->Unit(1).SolarDirection = other ? 45 : 0; }},
  };
  const auto yield = [this] {
    const PrimärEnergiUnits& s = MyPrimEnergy()->Unit(1);
    return YieldPerPeakKilowatt(s.SolarInClin, s.SolarDirection);
  };
  MyPrimEnergy()->Unit(1).SolarInClin = 40;
  MyPrimEnergy()->Unit(1).SolarDirection = 0;
  for (const Change& change : kChanges) {
    SCOPED_TRACE(change.name);
    const double first = yield();
    change.apply(true);
    const double other = yield();
    change.apply(false);
    EXPECT_NE(other, first);
    EXPECT_EQ(yield(), first);
  }
}

TEST_F(SolarCellCalc, UnitsAtAnyPlaceAreComputedAndOtherPlacesKeepTheirValues) {
  Primärenergi& supply = Supply(7, {2, 7});
  for (int u : {2, 7}) {
    supply.Unit(u).SolarDirection = 0;
    supply.Unit(u).SolarInClin = 0;
    supply.Unit(u).Solceller_UseForLight_B = 1;
  }
  climate_.At(2, 6, 15, 12) = 100.0f;
  calc().RunAll();
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
  // A horizontal panel sees the whole sky: 100 W/m2 x 0.8 (the default diffuse efficiency)
  // x 1 m2 x 0.79 = 63.2 W, all exported.
  for (int u : {2, 7}) EXPECT_NEAR(calc().YearSums(u, 96), 0.0632f, 1e-6) << u;
  for (int u : {1, 3, 4, 5, 6}) EXPECT_EQ(calc().EnergiDemand(u, 6, 15, 12, 96), 0.0f) << u;

  // The unit at place 7 goes; its table keeps the last run's values.
  supply.Unit(7).Heater_Nr = 1;
  calc().RunAll();
  EXPECT_NEAR(calc().YearSums(7, 96), 0.0632f, 1e-6);
}

// A run keeps what the run before distributed when nothing it depends on changed, and what it
// shows never depends on what ran before. 10 m2 lying flat under 100 W/m2 of diffuse sun at noon
// on one day: 100 x 0.8 (the default diffuse efficiency) x 10 m2 x 0.79 = 632 W, all of it to the
// 2 kW of lighting (priority 1); the fans' 1 kW are not served. The demand's own sum of the
// property's electricity (channel 90) is formed in the hours that have production: 2 + 1 = 3 kW.
TEST_F(SolarCellCalc, ARunAgainKeepsItsFiguresAndTakesEveryChangeOfProductionAndLevels) {
  PrimärEnergiUnits& s = FlatPanelForTheLighting();
  climate_.At(2, 6, 15, 12) = 100.0f;
  struct Hour {
    int day;
    Single covered, demandSum;
  };
  const auto expect = [&](std::initializer_list<Hour> hours, Single exported) {
    for (const Hour& h : hours) {
      EXPECT_NEAR(calc().EnergiDemand(2, 6, h.day, 12, 2), h.covered, 1e-6) << h.day;
      EXPECT_EQ(calc().EnergiDemand(0, 6, h.day, 12, 90), h.demandSum) << h.day;
    }
    EXPECT_NEAR(calc().YearSums(2, 2), 0.632f, 1e-6);
    EXPECT_NEAR(calc().YearSums(2, -1), exported, 1e-6);
  };
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    calc().RunSolar();
    expect({{15, 0.632f, 3.0f}, {16, 0.0f, 0.0f}}, 0.0f);
  }
  // The sun moves to the next day: the day before has neither production nor a sum left.
  climate_.At(2, 6, 15, 12) = 0.0f;
  climate_.At(2, 6, 16, 12) = 100.0f;
  calc().RunSolar();
  expect({{15, 0.0f, 0.0f}, {16, 0.632f, 3.0f}}, 0.0f);
  // The fans come first, and take 632 W of their 1 kW.
  s.Solceller_UseForLight_B = 2;
  s.Solceller_UseForFan = 1;
  calc().RunSolar();
  EXPECT_NEAR(calc().EnergiDemand(2, 6, 16, 12, 10), 0.632f, 1e-6);
  EXPECT_EQ(calc().EnergiDemand(2, 6, 16, 12, 2), 0.0f);
  // The demand changes (4 kW of lighting): the same production covers the same share of it.
  Lighting(4.0f);
  s.Solceller_UseForLight_B = 1;
  s.Solceller_UseForFan = 0;
  calc().SetEnergiDemand();
  calc().RunSolar();
  EXPECT_NEAR(calc().EnergiDemand(2, 6, 16, 12, 2), 0.632f, 1e-6);
  EXPECT_EQ(calc().EnergiDemand(0, 6, 16, 12, 2), 4.0f);
  EXPECT_EQ(calc().EnergiDemand(0, 6, 16, 12, 90), 5.0f);
  EXPECT_EQ(calc().EnergiDemand(0, 6, 15, 12, 90), 0.0f);
}

// Every entry of a table of hours (month 1..12, day 1..31, hour 0..24, channel -1..100): how
// many `wrong(m, d, h, c)` finds wrong (what it read, else empty), and the first of them.
struct WrongEntries {
  int count = 0;
  std::string first;
};
template <class Wrong>
WrongEntries EveryEntry(Wrong wrong) {
  WrongEntries found;
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= 31; ++d)
      for (int h = 0; h <= 24; ++h)
        for (int c = -1; c <= 100; ++c)
          if (const std::string read = wrong(m, d, h, c); !read.empty() && found.count++ == 0)
            found.first = std::to_string(m) + "/" + std::to_string(d) + " " + std::to_string(h) + ":00 channel " +
                          std::to_string(c) + " reads " + read;
  return found;
}

// What a unit covers in an hour is that hour's alone, in every hour of its table: the table a run
// writes again holds nothing of the run before it, where that run had production (every noon of
// the year) and this one has none, nor in hour 24 and the days a month lacks. The panel as above:
// 632 W at noon of 15 June, all of it to the lighting (channel 2) and to the sums of what the unit
// covers (90 property electricity, 93 = 90 + 91 + 92, 95 = 93 + 94, 96 = 95 + export 0).
// Each distribution over tables that held another's, and over the spares a case left to the
// next: only the one sun hour holds anything, 100 W/m2 x 10 m2 x 0.8 x 0.79 = 0.632 kWh of the
// lighting's 2 kWh, and the demand's sums only there (lighting 2 + fans 1 = 3 kWh).
TEST_F(SolarCellCalc, AnHourWithoutProductionCoversNothingWhateverTheTableHeldBefore) {
  FlatPanelForTheLighting();
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= 31; ++d) climate_.At(2, m, d, 12) = 100.0f;
  calc().RunSolar();
  ASSERT_NEAR(calc().EnergiDemand(2, 3, 1, 12, 2), 0.632f, 1e-6);
  ASSERT_NEAR(calc().EnergiDemand(0, 3, 1, 12, 90), 3.0f, 1e-6);
  const auto onlyTheSunHour = [&](int sunMonth, int sunDay) {
    const WrongEntries others = EveryEntry([&](int m, int d, int h, int c) {
      const bool sunHour = m == sunMonth && d == sunDay && h == 12;
      const bool covered = sunHour && (c == 2 || c == 90 || c == 93 || c == 95 || c == 96);
      const Single v = calc().EnergiDemand(2, m, d, h, c);
      const bool summed = sunHour && (c == 90 || c == 93 || c == 95 || c == 96);
      const Single sum = c >= 90 && c <= 96 ? calc().EnergiDemand(0, m, d, h, c) : 0.0f;
      if ((covered ? std::abs(v - 0.632f) > 1e-6f : v != 0.0f) || (summed ? std::abs(sum - 3.0f) > 1e-6f : sum != 0.0f))
        return std::to_string(v) + ", the demand's " + std::to_string(sum);
      return std::string();
    });
    EXPECT_EQ(others.count, 0) << others.first;
    // The day's and month's sums likewise: the sun day's alone, in a table of sums that held
    // every noon's before.
    int wrongSums = 0;
    for (int m = 1; m <= 12; ++m) {
      const bool inSunMonth = m == sunMonth;
      for (int d = 1; d <= 31; ++d) {
        const bool isSunDay = inSunMonth && d == sunDay;
        if (std::abs(calc().DaySums(2, m, d, 2) - (isSunDay ? 0.632f : 0.0f)) > 1e-6f ||
            std::abs(calc().DaySums(2, m, d, 96) - (isSunDay ? 0.632f : 0.0f)) > 1e-6f ||
            std::abs(calc().DaySums(0, m, d, 90) - (isSunDay ? 3.0f : 0.0f)) > 1e-6f)
          ++wrongSums;
      }
      if (std::abs(calc().MonthSums(2, m, 2) - (inSunMonth ? 0.632f : 0.0f)) > 1e-6f) ++wrongSums;
    }
    EXPECT_EQ(wrongSums, 0);
    EXPECT_NEAR(calc().YearSums(2, 2), 0.632f, 1e-6);
    EXPECT_NEAR(calc().YearSums(0, 90), 3.0f, 1e-6);
  };
  const auto sunOnlyOn = [&](int sunMonth, int sunDay) {
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= 31; ++d) climate_.At(2, m, d, 12) = m == sunMonth && d == sunDay ? 100.0f : 0.0f;
  };
  sunOnlyOn(6, 15);
  calc().RunSolar();
  onlyTheSunHour(6, 15);
  // The next case in the storage of this one: its tables are the spares of these.
  calc().StartAfresh();
  calc().SetClimate(&climate_);
  LightingAndFanDemand();
  sunOnlyOn(3, 1);
  calc().RunSolar();
  onlyTheSunHour(3, 1);
}

// The report file is the figures' own: a run of the same figures leaves it as it is, a run of
// other figures or one that finds it gone writes it.
TEST_F(SolarCellCalc, TheReportIsWrittenAgainWhenItsFiguresChangeOrItIsGone) {
  Primärenergi& supply = Supply(2, {2});
  supply.Unit(2).SolarInClin = 0;
  supply.Unit(2).SolarDirection = 0;
  climate_.At(2, 6, 15, 12) = 100.0f;
  const std::filesystem::path report = folder_ / "qn7_collectedsol.txt";
  const auto text = [&] {
    std::ifstream in(report, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  calc().RunAll();
  ASSERT_TRUE(std::filesystem::exists(report));
  // 100 x 0.8 x 1 m2 x 0.79 = 63.2 W exported: 0.1 kWh in the report's one decimal.
  EXPECT_NE(text().find("\r\nExport el\t0.1\t"), std::string::npos);
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
  std::filesystem::last_write_time(report, old);
  calc().RunAll();
  EXPECT_EQ(std::filesystem::last_write_time(report), old);
  std::filesystem::remove(report);
  calc().RunAll();
  ASSERT_TRUE(std::filesystem::exists(report));
  EXPECT_NE(text().find("\r\nExport el\t0.1\t"), std::string::npos);
  // Ten times the sun: 0.632 kWh, with the point in Swedish settings too (a file's numbers never
  // follow them).
  const ScopedLocaleSigns swedish(swedishLocaleSigns());
  climate_.At(2, 6, 15, 12) = 1000.0f;
  calc().RunAll();
  EXPECT_NE(text().find("\r\nExport el\t0.6\t"), std::string::npos);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

// A report figure is its seven digits rounded half away from zero to one decimal, as the
// program's pattern "0.0" shows it.
TEST(SolarCellReportFigure, IsTheSevenDigitsOfTheSingleToOneDecimal) {
  const auto shown = [](Single v) {
    std::string out;
    solar_cell_detail::AppendReportNumber(out, v);
    return out;
  };
  struct Case {
    Single value;
    const char* text;
  };
  const Case cases[] = {
      {0.0f, "0.0"}, {-0.0f, "0.0"},
      // 0.05f is 0.0500000007: seven digits 5.000000e-2, half away from zero up.
      {0.05f, "0.1"}, {0.0499f, "0.0"},
      // A minus stays on a figure that rounds to 0.
      {-0.04f, "-0.0"}, {-0.0004f, "-0.0"}, {1.0e-9f, "0.0"},
      // 2.25 is exact: the tie at the second decimal goes away from zero.
      {2.25f, "2.3"}, {-2.25f, "-2.3"},
      // 9.95f is 9.94999980926513671875: seven digits 9.950000, so 10.0; 9.9499f is 9.949900.
      {9.95f, "10.0"}, {9.9499f, "9.9"},
      // 123456.25 is exact: seven digits 1234562|5, the tie to the even 1234562, so 123456.2 (the
      // value itself to one decimal would be 123456.3); 123456.75 to 1234568, so 123456.8.
      {123456.25f, "123456.2"}, {123456.75f, "123456.8"},
      // 99999.96875 in seven digits is 100000.0.
      {99999.96875f, "100000.0"}, {999999.9375f, "999999.9"},
      // Seven digits of 1234567.5 round to 1234568; of 1234568.5 (a tie) to the even 1234568.
      {1234567.5f, "1234568.0"}, {1234568.5f, "1234568.0"}, {-1234567.5f, "-1234568.0"},
      // Beyond seven digits the places are zeros: 123456789 is 1.234568e8.
      {123456789.0f, "123456800.0"}, {19677.85f, "19677.9"}, {0.15f, "0.2"}, {0.14999f, "0.1"},
  };
  for (const Case& k : cases) EXPECT_EQ(shown(k.value), k.text) << k.value;
  // Every few-thousandth single from 10^-4 to 10^7, either sign, as the pattern formatter shows it
  // (with the point, whatever the settings' decimal sign).
  int compared = 0;
  for (std::uint32_t bits = std::bit_cast<std::uint32_t>(1.0e-4f); bits < std::bit_cast<std::uint32_t>(1.0e7f);
       bits += 4099) {
    for (const Single v : {std::bit_cast<Single>(bits), -std::bit_cast<Single>(bits)}) {
      std::string expected = Format(v, "0.0");
      std::replace(expected.begin(), expected.end(), ',', '.');
      ASSERT_EQ(shown(v), expected) << v;
      ++compared;
    }
  }
  EXPECT_GT(compared, 100000);
}

TEST_F(SolarCellCalc, AReportThatCannotBeWrittenIsToldOnceAndTheRunGoesOn) {
  Primärenergi& supply = Supply(2, {1, 2});
  for (int u : {1, 2}) {
    supply.Unit(u).SolarInClin = 0;
    supply.Unit(u).SolarDirection = 0;
  }
  climate_.At(2, 6, 15, 12) = 100.0f;
  settingsStartupState().Ps_TempFolder = (folder_ / "missing" / "deeper").string();
  calc().RunAll();
  ASSERT_EQ(boxes_.MsgBoxCount(), 1u);
  EXPECT_NE(boxes_.Prompts()[0].find("qn7_collectedsol.txt"), std::string::npos);
  for (int u : {1, 2}) EXPECT_NEAR(calc().YearSums(u, -1), 0.0632f, 1e-6) << u;
}

TEST_F(SolarCellCalc, AnUnknownClimateGenerationIsToldPerUnitAndKeeps2016) {
  Supply(2, {1, 2});
  projectInput().SVEBY16_Generation = 9;
  calc().RunAll();
  ASSERT_EQ(boxes_.MsgBoxCount(), 2u);
  EXPECT_EQ(boxes_.Prompts()[0], "In Class:SolarcellDetailedClass:GetEnergy, Year are not defined!");
  EXPECT_EQ(calc().ThisYear_p(), 2016);
  // 2016 has 29 February: the next run's demand includes it.
  Bv().Bv_Totalyta = 1000.0f;
  YearResult().User(1, 2)->SetEne(1, 2.0);
  calc().RunAll();
  EXPECT_GT(calc().EnergiDemand(0, 2, 29, 12, 0), 0.0f);
}

TEST_F(SolarCellCalc, ARunWithoutSolarCellsComputesOnlyTheDemand) {
  Supply(2, {});
  Bv().Bv_Totalyta = 1000.0f;
  YearResult().User(1, 2)->SetEne(1, 2.0);
  calc().RunAll();
  EXPECT_GT(calc().EnergiDemand(0, 1, 10, 12, 0), 0.0f);
  for (int u = 1; u <= 25; ++u) EXPECT_EQ(calc().YearSums(u, 96), 0.0f);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "qn7_collectedsol.txt"));
}

// Without solar cells nothing reads the demand during the run; read later, it is the run's
// demand all the same, whatever changed in the inputs since.
// Days alike (January's: no summer, 0 °C every day) have the same demand in every hour, but
// monthly operating shares cut a day's consumer by its date: lighting at 0.5 of January runs the
// first 31 x 0.5 = 15.5 days, the fans at 1 all month. 2 W/m2 of lighting and 1 W/m2 of fans on
// 1000 m2: 2 kW and 1 kW, and the whole demand 3 kW, then 1 kW.
TEST_F(SolarCellCalc, DaysAlikeShareTheirDemandUnlessMonthlySharesCutItByTheDate) {
  Supply(2, {});
  for (const bool shares : {false, true}) {
    SCOPED_TRACE(shares);
    MonthDistrubInput& md = MonthDistrub();
    md.MonthDistrub_Control.at(1) = shares ? 1 : 0;
    for (int g = 0; g <= 6; ++g)
      for (int m = 0; m <= 12; ++m) md.MonthDistrub_Factors.at(g, m) = 1.0f;
    md.MonthDistrub_Factors.at(1, 1) = 0.5f;
    LightingAndFanDemand();
    int wrong = 0;
    for (int d = 1; d <= 31; ++d) {
      const bool lit = !shares || d <= 15;
      for (const int h : {3, 12})
        if (calc().EnergiDemand(0, 1, d, h, 2) != (lit ? 2.0f : 0.0f) || calc().EnergiDemand(0, 1, d, h, 10) != 1.0f ||
            calc().EnergiDemand(0, 1, d, h, 0) != (lit ? 3.0f : 1.0f))
          ++wrong;
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(SolarCellCalc, TheDemandReadAfterTheRunIsTheRunsDemand) {
  Supply(2, {});
  Bv().Bv_Totalyta = 1000.0f;
  YearResult().User(1, 2)->SetEne(1, 2.0);
  calc().RunAll();
  Bv().Bv_Totalyta = 2000.0f;
  RegulationCheck().Fastighetsel_Belysning_Andel = 50.0f;
  YearResult().User(1, 2)->SetEne(1, 9.0);
  MyPrimEnergy()->Unit(1).FuelNr = kElectricityFuel;
  struct Case {
    int hour, channel;
    Single kilowatt;
  };
  // 10 January is winter (x = 10/31 + 1 below 3): 2 W/m2 of lighting by day on 1000 m2, all of
  // it the property's; no lighting by night, fans and cooling 0, the boiler not electric.
  for (const Case& c : {Case{12, 2, 2.0f}, {12, 3, 0.0f}, {12, 0, 2.0f}, {3, 2, 0.0f}, {12, 12, 0.0f}})
    EXPECT_EQ(calc().EnergiDemand(0, 1, 10, c.hour, c.channel), c.kilowatt) << c.hour << " " << c.channel;
  // The next run takes the new inputs: 9 W/m2 on 2000 m2, half of it the property's.
  calc().RunAll();
  EXPECT_EQ(calc().EnergiDemand(0, 1, 10, 12, 2), 9.0f);
  EXPECT_EQ(calc().EnergiDemand(0, 1, 10, 12, 3), 9.0f);
  EXPECT_EQ(calc().EnergiDemand(0, 1, 10, 12, 0), 18.0f);
}

// A day the run's calendar lacks reads 0, as in a table never made, whatever the run before had
// on it: 29 February of 2016 has the lighting, of 2015 nothing.
TEST_F(SolarCellCalc, ADayTheCalendarLacksReadsNothingOfTheRunBefore) {
  Supply(2, {});
  Bv().Bv_Totalyta = 1000.0f;
  YearResult().User(1, 2)->SetEne(1, 2.0);
  projectInput().SVEBY16_Generation = 0;  // 2016
  calc().RunAll();
  ASSERT_EQ(calc().EnergiDemand(0, 2, 29, 12, 2), 2.0f);
  projectInput().SVEBY16_Generation = 1;  // 2015
  calc().RunAll();
  EXPECT_EQ(calc().EnergiDemand(0, 2, 28, 12, 2), 2.0f);
  for (int h = 0; h <= 24; ++h)
    for (int c = -1; c <= 100; ++c) ASSERT_EQ(calc().EnergiDemand(0, 2, 29, h, c), 0.0f) << h << " " << c;
}

// The demand of a run lies on the calendar of the run's own climate year, from the first run of
// a fresh object on, through both ways of taking it. Fans 1 kW on workdays and 3 kW on weekend
// days (1000 m2 at 1 and 3 W/m2, two user days): February has 28 days with fans outside the leap
// years, and the first days of January fall on the weekdays the calendar gives them (1 January
// was a Thursday in 2015, a Friday in 2016, a Monday in 2018 and a Tuesday in 2019). A second run
// of the same object gives the same demand.
TEST_F(SolarCellCalc, TheDemandTakesTheCalendarOfItsOwnRunFromTheFirstRunOn) {
  struct Case {
    int generation;
    int februaryDays;
    // Sunday 1 .. Saturday 7, as the calendar names 1 January.
    int firstOfJanuary;
  };
  const Case cases[] = {{1, 28, 5}, {0, 29, 6}, {3, 28, 2}, {4, 28, 3}};
  enum class Way { WholeRun, DemandAlone };
  for (const Way way : {Way::WholeRun, Way::DemandAlone}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "generation " << c.generation << (way == Way::WholeRun ? " run" : " demand"));
      // A fresh object, as the program's first run has it.
      SetUp();
      projectInput().SVEBY16_Generation = c.generation;
      Supply(2, {2});
      Bv().Bv_Totalyta = 1000.0f;
      runTables().Bl_TwoUserDays = true;
      for (int p = 1; p <= 2; ++p) {
        for (int t = kClassMin; t <= kClassMax; ++t) {
          runTables().Lv_FanPowerTable.at(1, p, t) = 1.0f;
          runTables().Lv_FanPowerTable.at(2, p, t) = 3.0f;
        }
      }
      const auto take = [&] {
        if (way == Way::WholeRun) {
          calc().RunAll();
        } else {
          calc().InternalUser.ClearUnAware();
          calc().SetEnergiDemand();
        }
      };
      const auto fans = [&](int m, int d) { return calc().EnergiDemand(0, m, d, 12, 10); };
      ASSERT_EQ(calc().ThisYear_p(), 2016);  // fresh: no run has set a year
      ASSERT_EQ(fans(1, 1), 0.0f);
      take();
      int february = 0;
      for (int d = 1; d <= 29; ++d) february += fans(2, d) > 0.0f ? 1 : 0;
      EXPECT_EQ(february, c.februaryDays);
      for (int d = 1; d <= 7; ++d) {
        const int weekday = (c.firstOfJanuary - 1 + d - 1) % 7 + 1;
        const Single expected = weekday == 1 || weekday == 7 ? 3.0f : 1.0f;
        EXPECT_FLOAT_EQ(fans(1, d), expected) << "1 January + " << d - 1;
      }
      std::vector<Single> first;
      for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 31; ++d) first.push_back(fans(m, d));
      take();
      std::vector<Single> second;
      for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 31; ++d) second.push_back(fans(m, d));
      EXPECT_EQ(first, second);
    }
  }
}

// An electric heat unit's powers are the electricity of channels 11 + w, 36 + w and 61 + w; a
// unit that burns a fuel needs none. Unit 1 electric at 3, 4 and 5 W/m2 by day and 6, 7 and 8 by
// night in every class, on 1000 m2: 3 kW of radiator electricity at noon, 8 kW of hot water at
// three in the morning; unit 2 a boiler.
TEST_F(SolarCellCalc, AnElectricUnitsHeatIsItsDemandAndAFuelUnitsIsNone) {
  Primärenergi& supply = Supply(2, {});
  Bv().Bv_Totalyta = 1000.0f;
  supply.Unit(1).FuelNr = kElectricityFuel;
  supply.Unit(2).FuelNr = 1;
  for (int p = 1; p <= 2; ++p)
    for (int kind = 1; kind <= 3; ++kind)
      for (int c = kClassMin; c <= kClassMax; ++c) {
        supply.Unit(1).DayPower.at(1, p, kind, c) = static_cast<Single>(3 * p + kind - 1);
        supply.Unit(2).DayPower.at(1, p, kind, c) = 50.0f;
      }
  calc().RunAll();
  // A copy taken before the demand is worked out works it out from the powers it took, which
  // are its own: the next run of the original takes new ones.
  SolarcellDetailedClass copy(calc());
  for (int c = kClassMin; c <= kClassMax; ++c) supply.Unit(1).DayPower.at(1, 1, 1, c) = 9.0f;
  calc().RunAll();
  EXPECT_EQ(calc().EnergiDemand(0, 1, 10, 12, 12), 9.0f);
  struct Case {
    int hour, channel;
    Single kilowatt;
  };
  for (const Case& c : {Case{12, 12, 3.0f}, {12, 37, 4.0f}, {12, 62, 5.0f}, {3, 12, 6.0f}, {3, 37, 7.0f},
                        {3, 62, 8.0f}, {12, 13, 0.0f}, {3, 63, 0.0f}})
    EXPECT_EQ(copy.EnergiDemand(0, 1, 10, c.hour, c.channel), c.kilowatt) << c.hour << " " << c.channel;
}

// The demand worked out again in the table of the one before, whose sums a distribution formed:
// each run's table is its own demand alone. Lighting L kW and fans 1 kW in every hour of 2016 (0 =
// L + 1), the sums L + 1 in the one sun hour only; an electric radiator unit's 2 kW until it takes
// fuel, then none.
TEST_F(SolarCellCalc, ADemandWorkedOutAgainHoldsNothingOfTheOneBefore) {
  Primärenergi& supply = Supply(3, {3});
  PrimärEnergiUnits& cells = supply.Unit(3);
  cells.SolarArea = 10.0f;
  cells.SolarInClin = 0;
  cells.Solceller_UseForLight_B = 1;
  supply.Unit(1).FuelNr = kElectricityFuel;
  for (int p = 1; p <= 2; ++p)
    for (int c = kClassMin; c <= kClassMax; ++c) supply.Unit(1).DayPower.at(1, p, 1, c) = 2.0f;
  struct Step {
    Single lighting;  // W/m2 on 1000 m2: kW
    bool electric;
    int sunMonth, sunDay;
  };
  for (const Step& k : {Step{2.0f, true, 6, 15}, Step{4.0f, false, 3, 1}, Step{1.0f, false, 9, 9}}) {
    supply.Unit(1).FuelNr = k.electric ? kElectricityFuel : 1;
    LightingAndFanDemand();
    Lighting(k.lighting);
    calc().SetEnergiDemand();
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= 31; ++d) climate_.At(2, m, d, 12) = m == k.sunMonth && d == k.sunDay ? 100.0f : 0.0f;
    calc().RunSolar();
    const Single radiators = k.electric ? 2.0f : 0.0f;
    const WrongEntries wrong = EveryEntry([&](int m, int d, int h, int c) {
      const bool day = d <= SolarcellDetailedClass::NrOfDays(m, 2016) && h <= 23;
      const bool sun = m == k.sunMonth && d == k.sunDay && h == 12;
      Single expected = 0.0f;
      if (day && c == 0) expected = k.lighting + 1.0f + radiators;
      if (day && c == 2) expected = k.lighting;
      if (day && c == 10) expected = 1.0f;
      if (day && c == 12) expected = radiators;
      if (sun && (c == 90 || c == 93 || c == 95 || c == 96)) expected = k.lighting + 1.0f;
      if (sun && c == 92) expected = radiators;
      if (sun && (c == 93 || c == 95 || c == 96)) expected += radiators;
      const Single v = calc().EnergiDemand(0, m, d, h, c);
      return std::abs(v - expected) > 1e-5f ? std::to_string(v) : std::string();
    });
    EXPECT_EQ(wrong.count, 0) << k.lighting << " kW: " << wrong.first;
  }
}

TEST_F(SolarCellCalc, ARepeatedRunAllocatesNothingPerHour) {
  Supply(1, {1});
  calc().RunAll();
  std::size_t allocations = 0;
  {
    test::AllocationCount count;
    calc().RunAll();
    allocations = count.Count();
  }
  // The report's texts only; one allocation per hour would be thousands.
  EXPECT_LT(allocations, 400u) << allocations;
}

TEST_F(SolarCellCalc, TheRunDriverRunsTheCalculationAfterEveryRun) {
  InstallSolarCellRun();
  ASSERT_TRUE(runDriverLinks().SolarCellsRunAll);
  Supply(1, {1});
  Bv().Bv_Totalyta = 1000.0f;
  YearResult().User(1, 2)->SetEne(1, 2.0);
  runDriverLinks().SolarCellsRunAll();
  EXPECT_GT(SolarcellDetailed().EnergiDemand(0, 1, 10, 12, 0), 0.0f);
}

}  // namespace
}  // namespace qn7
