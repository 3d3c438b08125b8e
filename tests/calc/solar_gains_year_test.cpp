// The sun's heat over a whole run: what the windows let in over the year is the radiation on
// them times their aperture, and most of it warms the rooms by day.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <numbers>
#include <ostream>
#include <string>

#include "app/program.h"
#include "calc/run_driver.h"
#include "invariants/hourly_year.h"
#include "invariants/project_corpus.h"
#include "model/climate/sveby16_data_class.h"
#include "model/shading/horizon_window_fixture.h"
#include "platform/message_box.h"
#include "runtime/variant.h"
#include "support/start_panel_project.h"
#include "calc/steady_climate_fixture.h"
#include "support/facade_beam.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_loader.h"
#include "model/climate/climate_normals.h"
#include "model/climate/climate_year_generator.h"
#include "model/geometry/omgivning.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/project_input.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "model/shading/shading_factor.h"
#include "results/balance/balance_components.h"
#include "results/balance/temperature_balance.h"

namespace qn7 {
namespace {

constexpr double kPi = std::numbers::pi;

// The year's solar gain of the run, kWh for the whole floor: by day, at night and in all.
struct SolarYear {
  double day, night, total;
};
SolarYear RunSolarGains() {
  ResultatClass& year = YearResult();
  const double floor = Bv().Bv_Totalyta;
  return {year.SolarPart().Ene(1) * floor / 1000.0, year.SolarPart().Ene(2) * floor / 1000.0,
          year.SolarPart().Ene(0) * floor / 1000.0};
}

// No window anywhere, no shade, no horizon, no ground reflection, the building facing south.
void WithoutWindows() {
  BvInput& bv = Bv();
  for (int f = 0; f <= 3; ++f) {
    bv.Bv_Window.at(f, 0) = 0.0f;
    Bl().Bl_Avskuggning.at(f) = 0;
  }
  bv.Bv_Roof.at(3) = 0.0f;
  bv.Bv_Roof.at(7) = 0.0f;
  BuildingHorizon().EditData = 0;
  Omgivning().ByggnadsVinkel = 0.0f;
  projectInput().Kv_MarkReflektion = 0.0f;
}

// ---- A box on a climate made here ------------------------------------------------------------

// Where the window sits, and what the climate's hourly radiation is.
struct BoxCase {
  const char* name;
  bool roof;          // a roof window, else a window in the south facade
  bool beam;          // direct radiation besides the sky's (only for the roof window, which takes
                      // the horizontal radiation as it stands)
};

class SolarBox : public test::SteadyClimateCases {
 protected:
  // A year of 365 days whose seasons run from about -8 degC in winter to 18 degC in summer, with
  // a daily swing, and whose sun shines from 5:00 to 19:00 more strongly in the warm half of the
  // year (so the radiation curves have something to follow); with `beam` the sun's direct
  // radiation around noon besides. Returns the year.
  SyntheticClimateYear UseSunnyClimate(bool beam) {
    SyntheticClimateYear year;
    year.temperature.resize(kClimateYearHours);
    year.humidity.assign(kClimateYearHours, 60.0f);
    year.windSpeed.assign(kClimateYearHours, 0.0f);
    year.windDirection.assign(kClimateYearHours, 0.0f);
    year.direct.assign(kClimateYearHours, 0.0f);
    year.diffuse.assign(kClimateYearHours, 0.0f);
    for (int i = 0; i < kClimateYearHours; ++i) {
      const int day = i / 24, hour = i % 24;
      const double season = std::sin(2.0 * kPi * (day - 110) / 365.0);  // -1 winter .. 1 summer
      // A weather pattern of its own so that equal temperatures come with different suns.
      const double weather = std::sin(2.0 * kPi * day / 9.0);
      const double swing = std::sin(2.0 * kPi * (hour - 9) / 24.0);
      year.temperature[static_cast<std::size_t>(i)] =
          static_cast<float>(std::round(10.0 * (5.0 + 13.0 * season + 3.0 * weather + 4.0 * swing)) / 10.0);
      const double up = hour >= 5 && hour <= 19 ? std::sin(kPi * (hour - 4.5) / 15.0) : 0.0;
      const double strength = (0.55 + 0.45 * season) * (0.75 + 0.25 * weather);
      year.diffuse[static_cast<std::size_t>(i)] = static_cast<float>(std::round(1200.0 * up * strength) / 10.0);
      // The beam only around noon, when the sun is up on every day of the year at 58 degrees
      // north (the shortest day there runs from about 8:45 to 15:15 solar time).
      if (beam && hour >= 10 && hour <= 14)
        year.direct[static_cast<std::size_t>(i)] = static_cast<float>(std::round(2500.0 * up * up * strength) / 10.0);
    }
    ClassicClimateHeader header;
    header.name = "Sunny";
    header.description = "Sunny";
    header.latitude = 58.0;
    header.longitude = 12.0;
    header.station = kSunnyStation;
    {
      std::ofstream out(folder_.path() / "Climate" / (std::to_string(kSunnyStation) + " Sunny.clm"), std::ios::binary);
      out << ClassicClimateFileBytes(year, header);
    }
    {
      std::ofstream out(folder_.path() / "Climate" / (std::to_string(kSunnyStation) + " Sunny.sta"), std::ios::binary);
      out << DurationFileText(year);
    }
    projectInput().SVEBY16 = 0;
    LoadClimateFile(kSunnyStation);
    climateTables().Kv_SolarCoefSet = 1;  // no angle loss of the glass
    return year;
  }
  static constexpr int kSunnyStation = 99002;
};

// One window of 10 m2, solar factor 0.5, no frame, no shading, on the light office stripped to
// its envelope. The roof window takes the horizontal radiation, direct and sky; a vertical
// window facing an isotropic sky sees half of the sky's horizontal radiation (view factor
// (1 + cos 90 deg) / 2), and no ground reflection here. So the year's gain is that radiation,
// summed over the hours (Wh/m2), times 10 m2 times 0.5. Of it, the day part (8:00 to 18:00) gets
// the larger part: the building's day shares are above one half in every direction.
TEST_F(SolarBox, TheYearsGainIsTheRadiationOnTheWindowTimesItsAperture) {
  const BoxCase cases[] = {{"SouthWindowUnderTheSky", false, false},
                           {"RoofWindowUnderTheSky", true, false},
                           {"RoofWindowInTheSun", true, true}};
  for (const BoxCase& k : cases) {
    SCOPED_TRACE(k.name);
    PrepareOnOwnClimate({"Sunny", 0.0f, 20.0f, 0.5f, 0, 0.0f, 0.0f, 1.0f});
    const SyntheticClimateYear year = UseSunnyClimate(k.beam);
    WithoutWindows();
    // No carry-over of solar heat between days, which takes heat off the cold and warm classes.
    runTables().Pv_SolStorageFac = SolarStorageFactorTable{};
    BvInput& bv = Bv();
    if (k.roof) {
      bv.Bv_Roof.at(3) = 10.0f;
      bv.Bv_Roof.at(4) = 100.0f;
      bv.Bv_Roof.at(5) = 0.5f;
    } else {
      bv.Bv_Window.at(0, 0) = 10.0f;
      bv.Bv_Window.at(0, 1) = 0.5f;
      bv.Bv_Window.at(0, 3) = 100.0f;
    }
    Run();
    ASSERT_FALSE(runTables().Ps_RunErrorMet);

    double onWindow = 0.0;  // Wh/m2 over the year
    for (int i = 0; i < kClimateYearHours; ++i) {
      const double sky = year.diffuse[static_cast<std::size_t>(i)];
      onWindow += k.roof ? sky + year.direct[static_cast<std::size_t>(i)] : 0.5 * sky;
    }
    const double expected = onWindow / 1000.0 * 10.0 * 0.5;  // kWh
    ASSERT_GT(expected, 100.0);
    const SolarYear gains = RunSolarGains();
    EXPECT_NEAR(gains.total, expected, 0.03 * expected);
    EXPECT_NEAR(gains.day + gains.night, gains.total, 1e-3 * expected);
    EXPECT_GT(gains.day, gains.night);
    Wait(5);
  }
}

// ---- The box's balance in the sun ----------------------------------------------------------

// A box whose south facade is largely glass, on the sunny climate: the sun brings more than the
// rooms lose on most days, so they float above their set point by day and air or ventilate the
// surplus away. Heat in equals heat out all the same: the year's gains (sun, fans, radiators,
// coil) and its losses (envelope, ventilation, leakage with the aired heat) before the closing
// evens them out agree to within half a per cent of the gains, the classes' rounding.
struct SunnyBalanceCase {
  const char* name;
  int system;         // 1 constant flow, 4 exhaust air
  float designFlow;   // l/(s m2), the constant-flow system's
  float leastFlow;    // l/(s m2), the exhaust air's
  float recovery;     // %
  bool supplyFanAfterTheUnit;  // the fans running, the supply fan's whole heat in the supply air
                               // after the unit, and a cooling coil that never runs
};

TEST_F(SolarBox, InTheSunTheBoxLosesWhatItGains) {
  const SunnyBalanceCase cases[] = {
      // Outdoor air straight into the rooms: after a sunny day the night is still cold, and the
      // radiators must warm that air though the room stands a little above its set point.
      {"ExhaustAir", 4, 0.0f, 0.35f, 0.0f, false},
      // The supply fan's heat after the unit on warm days, when the outdoor air is warmer than
      // the set supply temperature and no coil takes it out: it reaches the rooms.
      {"SupplyFanHeatPastAnIdleCoil", 1, 1.0f, 0.0f, 80.0f, true}};
  for (const SunnyBalanceCase& k : cases) {
    SCOPED_TRACE(k.name);
    ASSERT_TRUE(LoadTypeBuilding("Kontor.QN7"));
    const FixedArray<Single, 1, 2> fans = Bv().Bv_Fantal;
    StripToEnvelope({k.name, 0.0f, 20.0f, 0.5f, k.system, k.designFlow, k.recovery, 1.0f, k.leastFlow});
    UseSunnyClimate(true);
    WithoutWindows();
    BvInput& bv = Bv();
    // 150 m2 of glass facing south, solar factor 0.5, U 0.9.
    bv.Bv_Window.at(0, 0) = 150.0f;
    bv.Bv_Window.at(0, 1) = 0.5f;
    bv.Bv_Window.at(0, 2) = 0.9f;
    bv.Bv_Window.at(0, 3) = 100.0f;
    if (k.supplyFanAfterTheUnit) {
      for (int u = 1; u <= 2; ++u) {
        bv.Bv_Fantal.at(u) = fans.at(u);
        for (int path = 1; path <= 2; ++path)
          for (int place = 1; place <= 3; ++place) bv.Bv_Details(u, path, place) = 0.0f;
        bv.Bv_Details(u, 1, 3) = 100.0f;
        for (int fan = 3; fan <= 4; ++fan) {
          bv.Bv_Details(u, fan, 1) = 100.0f;
          bv.Bv_Details(u, fan, 2) = 100.0f;
          bv.Bv_Details(u, fan, 3) = 1.0f;
          bv.Bv_Details(u, fan, 4) = 0.0f;
        }
        Bl().Bl_AC.at(u) = 0;
        // Supply air at 14 degC: the outdoor air is warmer on most days of the warm half year.
        bv.Bv_SupplyAirTemp_low.at(u) = 14.0f;
        bv.Bv_SupplyAirTemp_high.at(u) = 14.0f;
      }
    }
    Run();
    ASSERT_FALSE(runTables().Ps_RunErrorMet);

    const RunTables::BalanceResidual r = runTables().BalanceBeforeClosing.at(0);
    ResultatClass& year = YearResult();
    // The sun is a good part of the gains, and the fans' heat a fair part where they run.
    ASSERT_GT(year.SolarPart().Ene(0), 0.2f * r.gains);
    if (k.supplyFanAfterTheUnit) {
      ASSERT_GT(year.FanPart().Ene(0), 0.05f * r.gains);
    }
    EXPECT_LE(std::abs(r.difference()), 0.01f * r.gains)
        << "gains " << r.gains << ", losses " << r.losses << " Wh/m2, difference "
        << 100.0f * r.difference() / r.gains << " % of the gains";
    Wait(5);
  }
}

// ---- The type buildings on their own climate ------------------------------------------------

// The radiation on a vertical surface facing south, east, west or north over the hours of a
// year, Wh/m2, from the hours' direct and diffuse radiation on the horizontal: the beam by the
// sun's angle to the surface over its angle to the horizontal, half of the sky (isotropic), and
// the ground's reflection of half the global radiation. The sun's position follows the usual
// declination and equation of time; the hour h is the clock hour h:00 to h:59 at UTC+1, taken in
// twelve steps.
struct FacadeRadiation {
  double on[5] = {};  // 1 south, 2 east, 3 west, 4 north
};
FacadeRadiation RadiationOnFacades(const SyntheticClimateYear& year, double latitude, double longitude,
                                   double groundReflectance) {
  FacadeRadiation r;
  for (int i = 0; i < kClimateYearHours; ++i) {
    const std::array<double, 5> facing = test::BeamOnFacades(i, latitude, longitude);
    const double beam = year.direct[static_cast<std::size_t>(i)];
    const double sky = year.diffuse[static_cast<std::size_t>(i)];
    for (int f = 1; f <= 4; ++f)
      r.on[f] += beam * facing[static_cast<std::size_t>(f)] + 0.5 * sky + 0.5 * groundReflectance * (beam + sky);
  }
  return r;
}

// ---- A box with one window per facade on a site's year ---------------------------------------

// The radiation on each facade (1 south .. 4 north) of each month and of the day hours 8..17,
// Wh/m2, as RadiationOnFacades sums it over the hours, without ground reflection.
struct FacadeMonths {
  double month[5][13] = {};  // [facade][month], month 0 the year
  double day[5] = {};        // the year's day hours
};
FacadeMonths RadiationOnFacadesByMonth(const SyntheticClimateYear& year, double latitude, double longitude) {
  FacadeMonths r;
  for (int i = 0; i < kClimateYearHours; ++i) {
    const std::array<double, 5> facing = test::BeamOnFacades(i, latitude, longitude);
    const double beam = year.direct[static_cast<std::size_t>(i)];
    const double sky = year.diffuse[static_cast<std::size_t>(i)];
    const int m = ClimateYearMonthOfHour(i);
    const int hour = i % 24;
    for (int f = 1; f <= 4; ++f) {
      const double on = beam * facing[static_cast<std::size_t>(f)] + 0.5 * sky;
      r.month[f][m] += on;
      r.month[f][0] += on;
      if (hour >= 8 && hour <= 17) r.day[f] += on;
    }
  }
  return r;
}

class SunByMonth : public test::SteadyClimateCases {
 protected:
  static constexpr int kStation = 99003;
  static constexpr double kLatitude = 59.35;
  static constexpr double kLongitude = 18.07;
  SyntheticClimateYear UseSiteYear() {
    SyntheticClimateYear year =
        GenerateClimateYear(BlendClimateNormals(kLatitude, kLongitude).normals, kLatitude, kLongitude, kSyntheticSiteSeed);
    ClassicClimateHeader header;
    header.name = "Site";
    header.description = "Site";
    header.latitude = kLatitude;
    header.longitude = kLongitude;
    header.station = kStation;
    const std::string file = std::to_string(kStation) + " Site";
    std::ofstream(folder_.path() / "Climate" / (file + ".clm"), std::ios::binary) << ClassicClimateFileBytes(year, header);
    std::ofstream(folder_.path() / "Climate" / (file + ".sta"), std::ios::binary) << DurationFileText(year, kLatitude, kLongitude) + SmoothedMonthsText(year);
    projectInput().SVEBY16 = 0;
    LoadClimateFile(kStation);
    climateTables().Kv_SolarCoefSet = 1;  // no angle loss of the glass
    return year;
  }
};

// 10 m2 of glass, solar factor 0.5, in each facade alone and in all four together, on the office
// stripped to its envelope, light and heavy: each facade's year is 0.5 x 10 m2 x the radiation on
// it (the beam by the sun's angle, half the isotropic sky, no glass loss) within 5 % (storage
// only moves heat in time, so a heavy envelope's year is the light one's: its classes take the
// sun at their real temperatures, and must take the climate's sun over the year); the facades
// alone add up to all four together (the heavy envelope's within 1 %: its heaviness counts the
// glass); every month's day and night parts add up to the month and the months to the year; the
// day part holds the sun that came in by day, within 5 points of the hours' day share, and each
// day part's balance closes through the storage, the two storages cancelling over the year; and
// the months keep the sun's shape, each within 5 % of the hourly sum, their misses together
// under 3 % of the year, for either envelope (the classes' curves once gave December and January
// 2 to 8 times theirs, the curves' miss at a class went into that class's months, the night's
// share of a class's sun fell into the summer months alone, and a heavy envelope's smoothed
// classes took the sun and the months of the air's class at their mean temperature: July 1.4
// times its sun, February two thirds; placed in the months their own hours lie in, they kept the
// sun of the air's class of the same rank: June 0.86 times its sun, July 1.12; the storage's
// move of sun from the warm and the cold classes to the middle ones took it into the middle
// classes' months: July 0.94, December 1.07).
// The climate carries the smoothed temperatures' months, as the program's own climates do.
TEST_F(SunByMonth, EachFacadesGainFollowsTheSunOverTheYearAndTheMonths) {
  // 0: the stripped office's light envelope; the heaviest with the rooms' storage of a heavy
  // building, whose storage moves the most sun between the classes.
  struct Envelope {
    double heaviness;
    float storage;  // Lv_MaxStoreEffekt; 0 as the office has it
  };
  for (const auto [heaviness, storage] : {Envelope{0.0, 0.0f}, Envelope{0.025, 0.0f}, Envelope{0.02, 2000000.0f}}) {
    double single = 0.0;
    double together = 0.0;
    FacadeMonths radiation;
    for (int f = 0; f <= 4; ++f) {  // 0: all four facades
      SCOPED_TRACE("heaviness " + std::to_string(heaviness) + " storage " + std::to_string(storage) + " facade " +
                   std::to_string(f));
      PrepareOnOwnClimate({"Site", 0.0f, 20.0f, 0.5f, 0, 0.0f, 0.0f, 1.0f});
      const SyntheticClimateYear year = UseSiteYear();
      if (f == 0) radiation = RadiationOnFacadesByMonth(year, kLatitude, kLongitude);
      WithoutWindows();
      if (heaviness > 0.0) SetMeanHeaviness(heaviness);
      if (storage > 0.0f) Lv().Lv_MaxStoreEffekt = storage;
      BvInput& bv = Bv();
      for (int w = 1; w <= 4; ++w) {
        if (f != 0 && w != f) continue;
        bv.Bv_Window.at(w - 1, 0) = 10.0f;
        bv.Bv_Window.at(w - 1, 1) = 0.5f;
        bv.Bv_Window.at(w - 1, 3) = 100.0f;
      }
      Run();
      ASSERT_FALSE(runTables().Ps_RunErrorMet);
      ASSERT_EQ(runTables().Kv_HeavinessRow > 0, heaviness > 0.0);
      // kWh: 0.5 x 10 m2 x Wh/m2 / 1000.
      auto expectedOf = [&](int m) {
        double e = 0.0;
        for (int w = 1; w <= 4; ++w)
          if (f == 0 || w == f) e += 0.5 * 10.0 * radiation.month[w][m] / 1000.0;
        return e;
      };
      const SolarYear gains = RunSolarGains();
      (f == 0 ? together : single) += gains.total;
      EXPECT_NEAR(gains.total, expectedOf(0), 0.05 * expectedOf(0));
      const double floor = Bv().Bv_Totalyta;
      double months = 0.0;
      double missed = 0.0;
      for (int m = 1; m <= 12; ++m) {
        const FysikalClass& s = MonthResults(1, m).SolarPart();
        EXPECT_NEAR(s.Ene(1) + s.Ene(2), s.Ene(0), 1e-3 * s.Ene(0)) << "month " << m;
        const double got = s.Ene(0) * floor / 1000.0;
        months += got;
        missed += std::abs(got - expectedOf(m));
        EXPECT_NEAR(got, expectedOf(m), 0.05 * expectedOf(m)) << "month " << m;
      }
      EXPECT_NEAR(months, gains.total, 1e-3 * gains.total);
      EXPECT_LT(missed, 0.03 * expectedOf(0));
      // The day part holds the sun that came in by day (8:00 to 18:00), what the storage later
      // gives the night included: south 0.906, east 0.560, west 0.783, north 0.621 of the hours'
      // sum here, within 5 points.
      double day = 0.0;
      for (int w = 1; w <= 4; ++w)
        if (f == 0 || w == f) day += 0.5 * 10.0 * radiation.day[w] / 1000.0;
      EXPECT_NEAR(gains.day / gains.total, day / expectedOf(0), 0.05);
      // Each day part's balance closes through the storage: its rows, gains positive and losses
      // negative, stack to nothing, and the heat into the building equals the heat out.
      for (const Integer part : {1, 2}) {
        const BalanceValues v = YearBalance(part);
        Single rows = 0.0f;
        for (int c = 1; c <= kBalanceComponents; ++c) rows += v.column[static_cast<std::size_t>(c)];
        EXPECT_NEAR(rows, 0.0f, 1e-4f * v.heatIn) << "day part " << part;
        EXPECT_NEAR(v.heatIn + v.heatOut, 0.0f, 1e-4f * v.heatIn) << "day part " << part;
      }
      EXPECT_EQ(YearBalance(0).column[kStorageColumn], 0.0f);
      // The storage only moves heat between the day parts: over the year the two cancel, every
      // row's day and night make its year, and the year's bar closes without one. The heat the
      // envelope gains on warm days is heat in (counted as storage it once left the light box's
      // south window 0.26 + 0.67 kWh/m² stored and its year 0.93 short of its gains).
      const BalanceValues byDay = YearBalance(1), byNight = YearBalance(2), whole = YearBalance(0);
      const Single tolerance = 1e-4f * whole.heatIn;
      for (int c = 1; c <= kBalanceComponents; ++c) {
        const auto i = static_cast<std::size_t>(c);
        EXPECT_NEAR(byDay.column[i] + byNight.column[i], whole.column[i], tolerance) << "column " << c;
      }
      EXPECT_NEAR(whole.heatIn + whole.heatOut, 0.0f, tolerance);
      // The temperature window's storage likewise, in Wh/m² over the classes of each day part.
      TempBalanceView view;
      ASSERT_TRUE(BuildTempBalanceView(-25.0f, 25.0f, 0, 1, view));
      double stored[3] = {};
      for (const Integer part : {0, 1, 2})
        for (Integer k = kClassMin; k <= kClassMax; ++k) stored[part] += view.Storage(part, k);
      EXPECT_NEAR(stored[1] + stored[2], 0.0, 1000.0 * tolerance);
      EXPECT_NEAR(stored[0], 0.0, 1000.0 * tolerance);
      Wait(5);
    }
    // The heavy envelope's mean heaviness takes the glass in with its weight, so one window and
    // four are not quite the same envelope: their classes lie a little apart.
    EXPECT_NEAR(single, together, (heaviness == 0.0 ? 1e-3 : 1e-2) * together);
  }
}

class TypeBuildingSun : public test::RunDriverFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    RunDriverFixture::SetUp();
    mainFlowCalcHook() = nullptr;
  }
};

// The shipped type buildings as they are: their windows' gain over the year lies within a
// quarter of solar factor x glass area x the radiation on their facades. The climate file's
// curves carry the year the program made for the site, so that year's hours give the radiation.
// The quarter leaves room for the glass's loss at slanting sun, the ground reflection the run
// takes from the facade's own radiation, and the bin method's classes.
TEST_P(TypeBuildingSun, TheWindowsGetGTimesAreaTimesTheRadiationWithinAQuarter) {
  ASSERT_TRUE(LoadTypeBuilding(GetParam()));
  const OlderClimateSite* site = nullptr;
  for (const OlderClimateSite& s : OlderClimateSites())
    if (std::abs(s.latitude - MyClimate().Latitude) < 0.01 && std::abs(s.longitude - MyClimate().Longitude) < 0.01)
      site = &s;
  ASSERT_NE(site, nullptr) << MyClimate().Name << " is not one of the sites whose year the program makes";
  ASSERT_EQ(projectInput().SVEBY16, 0);
  ASSERT_EQ(Bv().Bv_Roof.at(3), 0.0f);  // no roof windows to add
  ASSERT_EQ(BuildingHorizon().EditData == 1, false);
  Run();
  ASSERT_FALSE(runTables().Ps_RunErrorMet);

  const SyntheticClimateYear year =
      GenerateClimateYear(BlendClimateNormals(site->latitude, site->longitude).normals, site->latitude,
                          site->longitude, kSyntheticSiteSeed);
  const FacadeRadiation radiation =
      RadiationOnFacades(year, site->latitude, site->longitude, projectInput().Kv_MarkReflektion);
  // Facade f at building angle 0 faces main direction f; a turned building shares its windows
  // by the weights the run left.
  double expected = 0.0;
  const BvInput& bv = Bv();
  for (int f = 1; f <= 4; ++f) {
    const double aperture = bv.Bv_Window.at(f - 1, 1) * bv.Bv_Window.at(f - 1, 0) * bv.Bv_Window.at(f - 1, 3) / 100.0;
    const bool shaded = Bl().Bl_Avskuggning.at(f - 1) != 0;
    ASSERT_FALSE(shaded) << "facade " << f;
    for (int d = 1; d <= 4; ++d) expected += runTables().Kv_FacadeDirWeight.at(d, f) * aperture * radiation.on[d];
  }
  expected /= 1000.0;  // kWh
  ASSERT_GT(expected, 1000.0);
  const SolarYear gains = RunSolarGains();
  EXPECT_NEAR(gains.total, expected, 0.25 * expected) << GetParam() << ": south facade "
                                                      << radiation.on[1] / 1000.0 << " kWh/m2";
  EXPECT_GT(gains.day, gains.night);
}

INSTANTIATE_TEST_SUITE_P(Shipped, TypeBuildingSun, ::testing::Values("Kontor.QN7", "Skola.QN7", "Hyresfast.QN7"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           const std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

// ---- A window on a test year made far from its reference station ------------------------------

// The office from the start panel moved onto a standard site's test year, as the site window
// commits it; false when the site is none of the table's or its year would not load.
bool OfficeOnTestYearSite(const std::string& name) {
  if (!test::OpenFromStartPanel("Kontor.QN7")) return false;
  Integer site = 0;
  for (int i = 1; i <= MyClimate().D().NrOfSite; ++i)
    if (MyClimate().D().SiteName(i, 0) == name) site = static_cast<Integer>(i);
  if (site == 0) return false;
  ProjectInput& in = projectInput();
  in.SVEBY16_Generation = 0;
  in.SVEBY16_GenerationPlace = "\\Sveby16\\";
  in.SVEBY16 = site;
  in.SVEBY16_SiteName = name;
  LoadClimateFile(0);
  return MyClimate().D().TestYear() != nullptr && MyClimate().TestYearSite == site;
}

// One window of 4 m2 of aperture (10 m2, solar factor 0.5, 80 % glass) on facade f 1..4 (south,
// east, west, north with the building unturned), none elsewhere, the bare glass's curves: no
// angle loss, shade or ground, which the hand sum below leaves out.
void OneWindowInTheOpen(int f) {
  WithoutWindows();
  BvInput& bv = Bv();
  bv.Bv_Window.at(f - 1, 0) = 10.0f;
  bv.Bv_Window.at(f - 1, 1) = 0.5f;
  bv.Bv_Window.at(f - 1, 3) = 80.0f;
  climateTables().Kv_SolarCoefSet = 1;
}

// The sun on the window by month (0 the year), kWh, from the hours of the site's test-year file
// as it stands: in each hour i, 4 m2 x (Ib x cos(incidence) / sin(altitude) + Id / 2), Ib and Id
// the file's direct and diffuse radiation on the horizontal (W/m2), the beam's factor taken over
// the hour's twelve moments with the sun at the place the file's first line names (declination
// by its Fourier series, the equation of time, clock hours of UTC+1), the facade seeing half the
// isotropic sky.
std::array<double, 13> HandSunOnTheWindow(const test::HourlyYear& year, int f) {
  std::array<double, 13> sun{};
  for (std::size_t i = 0; i < year.month.size() && i < 8760; ++i) {
    const double beam = test::BeamOnFacades(static_cast<int>(i), year.latitude, year.longitude)[static_cast<std::size_t>(f)];
    const double kWh = 4.0 * (year.direct[i] * beam + 0.5 * year.diffuse[i]) / 1000.0;
    sun[static_cast<std::size_t>(year.month[i])] += kWh;
    sun[0] += kWh;
  }
  return sun;
}

double KWhOf(const FysikalClass& record) { return record.Ene(0) * Bv().Bv_Totalyta / 1000.0; }

class WindowSunOfTheTestYear : public ::testing::Test {
 protected:
  void SetUp() override { test::StartCorpusProgram(); }
  void TearDown() override { ResetAllState(); }
  ScriptedMessageBoxes boxes_;
};

// The year's sun on a window on facade f as the run gives it, against the hand sum of the hours
// of the site's test-year file: the year within 1 %, each month with a twentieth of the year or
// more within 3 %.
void ExpectTheWindowTakesTheSunOfTheYearsHours(const test::HourlyYear& year, int f) {
  SCOPED_TRACE(testing::Message() << "facade " << f);
  OneWindowInTheOpen(f);
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  ASSERT_FALSE(runTables().Ps_RunErrorMet);
  const std::array<double, 13> hand = HandSunOnTheWindow(year, f);
  // 4 m2 x some 250 (north) to 700 (south) kWh/m2 of facade a year.
  ASSERT_GT(hand[0], 800.0);
  EXPECT_NEAR(RunSolarGains().total, hand[0], 0.01 * hand[0]);
  for (int m = 1; m <= 12; ++m) {
    double run = KWhOf(MonthResults(1, m).SolarPart());
    if (runTables().Bl_TwoUserDays) run += KWhOf(MonthResults(2, m).SolarPart());
    const double expected = hand[static_cast<std::size_t>(m)];
    if (expected < 0.05 * hand[0]) continue;
    EXPECT_NEAR(run, expected, 0.03 * expected) << "month " << m;
  }
}

test::HourlyYear TestYearOfTheSite() {
  const SVEBY16_DataClass& sites = MyClimate().D();
  return test::ReadHourlyYear(sites.Fileplace(0) + sites.FileName(projectInput().SVEBY16, 0));
}

// Kiruna's and Abisko's test years were made 1.25 and 1.75 degrees north of their reference
// station, Jokkmokk (66.606 N 19.843 E), whose climate file's curves held the windows' sun: the
// station's sun on its own year, scaled by the horizontal radiation's ratio, gave Kiruna's windows
// 5.4 % and Abisko's 10.5 % less sun over the year than the hours of their own files give at the
// place they were made. A window on each facade in turn.
TEST_F(WindowSunOfTheTestYear, TakesTheSunOfItsTestYearWhereTheYearWasMade) {
  for (const char* site : {"Kiruna", "Abisko"}) {
    SCOPED_TRACE(site);
    ASSERT_TRUE(OfficeOnTestYearSite(site));
    const test::HourlyYear year = TestYearOfTheSite();
    ASSERT_GE(year.month.size(), 8760u);
    // Far from the station: the year's place is the file's, not the climate's.
    ASSERT_GT(std::fabs(year.latitude - MyClimate().Latitude), 1.0);
    for (int f = 1; f <= 4; ++f) ExpectTheWindowTakesTheSunOfTheYearsHours(year, f);
    EXPECT_TRUE(boxes_.Prompts().empty()) << testing::PrintToString(boxes_.Prompts());
  }
}

// A test year made where its reference station stands has hours of its own all the same: the
// station's curves, fitted to the reference year's hours, gave Göteborg's south windows 3.9 % and
// Östersund's 5.3 % more sun than the test year's hours give (each south month 5-6 % at
// Östersund). The south window, and the north one, whose sun is nearly all the diffuse sky's.
TEST_F(WindowSunOfTheTestYear, TakesTheSunOfItsTestYearMadeAtTheStation) {
  for (const char* site : {"Göteborg", "Östersund"}) {
    SCOPED_TRACE(site);
    ASSERT_TRUE(OfficeOnTestYearSite(site));
    const test::HourlyYear year = TestYearOfTheSite();
    ASSERT_GE(year.month.size(), 8760u);
    // Made at the station's place.
    ASSERT_LT(std::fabs(year.latitude - MyClimate().Latitude), 0.01);
    for (int f : {1, 4}) ExpectTheWindowTakesTheSunOfTheYearsHours(year, f);
    EXPECT_TRUE(boxes_.Prompts().empty()) << testing::PrintToString(boxes_.Prompts());
  }
}

// The horizon's shading stands on the sun's paths at the latitude the year's hours were made at,
// Kiruna's 67.856 degrees of its file's first line, not the station's 66.606: drawn in its window
// and drawn again by a run.
TEST_F(WindowSunOfTheTestYear, DrawsTheHorizonAtTheYearsLatitude) {
  ASSERT_TRUE(OfficeOnTestYearSite("Kiruna"));
  test::TestHorizonWindow window(kShowShadinCalculationForm);
  ShadingFactor drawn;
  drawn.reset();
  drawn.DLL = false;
  drawn.EditData = 1;
  drawn.Draw(window.window, 0);
  EXPECT_NEAR(drawn.LattitudeDeg, 67.856, 1e-4);

  runDriverLinks().ShowShadingProgress = [&window](const std::string&) { return &window.window; };
  BuildingHorizon().EditData = 1;
  BuildingHorizon().LattitudeDeg = 0.0f;
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  runDriverLinks().ShowShadingProgress = nullptr;
  ASSERT_FALSE(runTables().Ps_RunErrorMet);
  EXPECT_NEAR(BuildingHorizonToRead().LattitudeDeg, 67.856, 1e-4);
}

}  // namespace
}  // namespace qn7

