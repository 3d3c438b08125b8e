#include "calc/solar_gains.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>
#include <vector>

#include "common/app_state.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_loader.h"
#include "model/climate/sveby16_data_class.h"
#include "model/envelope/solar_factor_for_direction.h"
#include "model/geometry/omgivning.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/project_input.h"
#include "model/run/balance_tables.h"
#include "model/run/calculation_abandoned.h"
#include "runtime/runtime_error.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "model/shading/shading_factor.h"
#include "support/allocation_counter.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using FacadeWeights = test::StateTest;

Single W(int d, int f) { return runTables().Kv_FacadeDirWeight.at(d, f); }

TEST_F(FacadeWeights, TurnTheFacadesClockwiseAndKeepTheAngleInOneTurn) {
  struct Case {
    float angle;
    float stored;
    // (direction, facade) pairs of weight 1 at a whole quarter
    int pairs[4][2];
  };
  const Case cases[] = {
      {0.f, 0.f, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
      {360.f, 0.f, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
      {720.f, 0.f, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
      {90.f, 90.f, {{1, 2}, {3, 1}, {4, 3}, {2, 4}}},  // the east facade's windows face south
      {-90.f, 270.f, {{1, 3}, {2, 1}, {4, 2}, {3, 4}}},
      {180.f, 180.f, {{1, 4}, {4, 1}, {2, 3}, {3, 2}}},
  };
  for (const Case& c : cases) {
    Omgivning().ByggnadsVinkel = c.angle;
    SetFacadeDirectionWeights();
    EXPECT_EQ(Omgivning().ByggnadsVinkel, c.stored) << c.angle;
    float total = 0.f;
    for (int d = 1; d <= 4; ++d)
      for (int f = 1; f <= 4; ++f) total += W(d, f);
    EXPECT_EQ(total, 4.f) << c.angle;
    for (const auto& p : c.pairs) EXPECT_EQ(W(p[0], p[1]), 1.f) << c.angle << " " << p[0] << "," << p[1];
  }
}

TEST_F(FacadeWeights, SplitATurnedFacadeBetweenTheTwoDirectionsItLiesBetween) {
  Omgivning().ByggnadsVinkel = 45.f;
  SetFacadeDirectionWeights();
  EXPECT_EQ(W(1, 1), 0.5f);  // south windows: half south, half west
  EXPECT_EQ(W(3, 1), 0.5f);
  EXPECT_EQ(W(1, 2), 0.5f);  // east windows: half south, half east
  EXPECT_EQ(W(2, 2), 0.5f);
  for (float angle : {10.f, 100.f, 199.f, 271.5f, 359.9f, -1000.f}) {
    Omgivning().ByggnadsVinkel = angle;
    SetFacadeDirectionWeights();
    for (int f = 1; f <= 4; ++f) EXPECT_NEAR(W(1, f) + W(2, f) + W(3, f) + W(4, f), 1.f, 1e-5f) << angle << " " << f;
  }
  // So far below 0 that adding a turn changes nothing: still brought into one turn.
  Omgivning().ByggnadsVinkel = -1.0e30f;
  SetFacadeDirectionWeights();
  EXPECT_GE(Omgivning().ByggnadsVinkel, 0.f);
  EXPECT_LT(Omgivning().ByggnadsVinkel, 360.f);
}

// One window of 10 m2 per facade, glass share 80 %, solar factor 0.5 (4 m2 of aperture), no
// storage in the day part: every share 1 in the day, 0 at night.
class SolarSurface : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    BvInput& bv = Bv();
    for (int f = 0; f < 4; ++f) {
      bv.Bv_Window.at(f, 0) = 10.f;
      bv.Bv_Window.at(f, 1) = 0.5f;
      bv.Bv_Window.at(f, 3) = 80.f;
    }
    for (int kind = 1; kind <= 2; ++kind)
      for (int d = 0; d <= 5; ++d)
        for (int s = 1; s <= 2; ++s) Pv().Pv_SolLastFlyttningFacN.at(kind, d, s) = 1.f;
    Omgivning().ByggnadsVinkel = 0.f;
    SetFacadeDirectionWeights();
  }
  // Curve values straight from the hook: direct 100 d + 10, diffuse 100 d + 20 (d the direction).
  static void SimpleCurves() {
    solarFactorForDirectionHook() = [](Integer d, Integer kind, Single) {
      return static_cast<Single>(100 * d + (kind == 1 ? 10 : 20));
    };
  }
  static Single Row(int row, int c) { return runTables().Kv_SolarClass.at(row, c); }
};

// The sun at solar noon of an equinox over Gothenburg, 57.7 degrees north: the declination is 0,
// so the sun stands due south at 90 - 57.7 = 32.3 degrees. A beam of 700 W/m2 normal to the sun
// falls on a south wall at cos(32.3 deg) (the wall's normal is horizontal, towards the sun's
// azimuth); an isotropic sky of 120 W/m2 on the horizontal gives a vertical wall half of it.
TEST_F(SolarSurface, TheGainOfASouthWindowMatchesTheSunOnTheWall) {
  constexpr double kDeg = std::numbers::pi / 180.0;
  const double latitude = 57.7;
  const double altitude = (90.0 - latitude) * kDeg;
  const double beamNormal = 700.0, skyHorizontal = 120.0;
  const double beamOnWall = beamNormal * std::cos(altitude);       // 591.7 W/m2
  const double skyOnWall = skyHorizontal * (1.0 + std::cos(90.0 * kDeg)) / 2.0;  // 60 W/m2
  const double aperture = 10.0 * 0.8 * 0.5;

  // The climate's curves for south hold these values at every temperature (in the curve unit,
  // 1/0.086 of a W/m2).
  ClimateTables& climate = climateTables();
  climate.SOLBELASTNING = true;
  climate.Kv_SolarCoefSet = 1;
  for (int kind = 1; kind <= 2; ++kind) {
    climate.Kv_SolarCoef.at(1, kind, 1, -4) = -100.f;
    climate.Kv_SolarCoef.at(1, kind, 1, -2) = 100.f;
    climate.Kv_SolarCoef.at(1, kind, 1, 0) = static_cast<Single>((kind == 1 ? beamOnWall : skyOnWall) / 0.086);
  }

  const Single gain = SolarRadiationOnSurface(1, 1, 5.f);
  EXPECT_NEAR(gain, aperture * (beamOnWall + skyOnWall), 0.01);  // 2606.7 W
  EXPECT_NEAR(Row(6 + 1, 10), beamOnWall, 1e-3);
  EXPECT_NEAR(Row(12 + 1, 10), skyOnWall, 1e-3);
  // With a ground reflectance of 0.2 the wall also gets a fifth of its own radiation as diffuse.
  projectInput().Kv_MarkReflektion = 0.2f;
  EXPECT_NEAR(SolarRadiationOnSurface(1, 1, 5.f), aperture * 1.2 * (beamOnWall + skyOnWall), 0.01);
  // None of it at night when the day part takes all.
  EXPECT_EQ(SolarRadiationOnSurface(2, 1, 5.f), 0.f);
}

TEST_F(SolarSurface, SolarProtectionGoesFromItsColdToItsWarmFactorsOverItsTemperatures) {
  SimpleCurves();
  BvInput& bv = Bv();
  Bl().Bl_Avskuggning.at(0) = 1;  // the south facade
  bv.Bv_ShadeOnTemp.at(1, 0) = 10.f;
  bv.Bv_ShadeOnTemp.at(1, 1) = 20.f;
  bv.Bv_ShadeFaktorDir.at(1, 0) = 1.f;
  bv.Bv_ShadeFaktorDir.at(1, 1) = 0.2f;
  bv.Bv_ShadeFaktorDiff.at(1, 0) = 0.8f;
  bv.Bv_ShadeFaktorDiff.at(1, 1) = 0.4f;
  struct Case {
    float t;
    float direct;   // 110 x sd
    float diffuse;  // 120 x sf
  };
  const Case cases[] = {
      {5.f, 110.f, 96.f},    // below: the cold factors
      {10.f, 110.f, 96.f},   // at the lower temperature too
      {15.f, 66.f, 72.f},    // halfway: 0.6 and 0.6
      {20.f, 22.f, 48.f},    // at the upper temperature, through the line
      {20.5f, 22.f, 48.f},   // above: the warm factors
  };
  for (const Case& c : cases) {
    SolarRadiationOnSurface(1, 1, c.t);
    const int cls = static_cast<int>(std::lround(2 * c.t));
    EXPECT_NEAR(Row(7, cls), c.direct, 1e-4f) << c.t;
    EXPECT_NEAR(Row(13, cls), c.diffuse, 1e-4f) << c.t;
  }
  // Temperatures too close for a line: cold factors up to the upper one, then the warm ones.
  bv.Bv_ShadeOnTemp.at(1, 1) = 10.005f;
  SolarRadiationOnSurface(1, 1, 10.f);
  EXPECT_NEAR(Row(7, 20), 110.f, 1e-4f);
  SolarRadiationOnSurface(1, 1, 10.5f);
  EXPECT_NEAR(Row(7, 21), 22.f, 1e-4f);
}

TEST_F(SolarSurface, EachSurfaceReadsItsOwnProtectionRowTheNorthAndTheRoofIncluded) {
  SimpleCurves();
  BvInput& bv = Bv();
  for (int s = -1; s <= 4; ++s) {
    bv.Bv_ShadeOnTemp.at(s, 0) = 100.f;  // always at the cold factors
    bv.Bv_ShadeOnTemp.at(s, 1) = 200.f;
    bv.Bv_ShadeFaktorDir.at(s, 0) = 0.1f * static_cast<float>(s + 2);
    bv.Bv_ShadeFaktorDiff.at(s, 0) = 1.f;
  }
  Bl().Bl_Avskuggning.at(3) = 1;  // north
  bv.Bv_Roof.at(7) = 1.f;
  EXPECT_NEAR(SolarRadiationOnSurface(1, 4, 0.f), (410.f * 0.6f + 420.f) * 4.f, 1e-3f);  // row 4: 0.6
  EXPECT_NEAR(Row(6 + 4, 0), 410.f * 0.6f, 1e-4f);
  SolarRadiationOnSurface(1, 0, 0.f);
  EXPECT_NEAR(Row(6 + 0, 0), 10.f * 0.2f, 1e-5f);  // row 0: 0.2
  // Unprotected facades take their curves whole.
  SolarRadiationOnSurface(1, 3, 0.f);
  EXPECT_EQ(Row(6 + 3, 0), 310.f);
}

TEST_F(SolarSurface, DayAndNightShareTheHeatAndTheRoofUsesItsOwnWindows) {
  SimpleCurves();
  runTables().Kv_Temp20Percent[1] = -10.f;
  runTables().Kv_Temp80Percent[1] = 10.f;
  SolarDayFractionTable& n = Pv().Pv_SolLastFlyttningFacN;
  n.at(1, 2, 2) = 0.9f;  // east, direct: winter 0.9, summer 0.5
  n.at(1, 2, 1) = 0.5f;
  n.at(2, 2, 2) = 0.6f;  // diffuse: 0.6 and 0.2
  n.at(2, 2, 1) = 0.2f;
  // At 0 degC halfway between the limits: 0.7 of the direct and 0.4 of the diffuse by day.
  const Single day = SolarRadiationOnSurface(1, 2, 0.f);
  const Single night = SolarRadiationOnSurface(2, 2, 0.f);
  EXPECT_NEAR(day, (0.7f * 210.f + 0.4f * 220.f) * 4.f, 1e-3f);
  EXPECT_NEAR(day + night, (210.f + 220.f) * 4.f, 1e-3f);
  EXPECT_EQ(Row(18 + 6 + 2, 0), 210.f);  // the night's radiation rows

  // Roof windows: 2 m2, 70 % glass, solar factor 0.4.
  Bv().Bv_Roof.at(3) = 2.f;
  Bv().Bv_Roof.at(4) = 70.f;
  Bv().Bv_Roof.at(5) = 0.4f;
  EXPECT_NEAR(SolarRadiationOnSurface(1, 0, 0.f), 30.f * 0.56f, 1e-4f);
}

TEST_F(SolarSurface, AtAngleZeroADirectionSeesOnlyItsOwnFacadesWindows) {
  SimpleCurves();
  Bv().Bv_Window.at(1, 0) = 20.f;  // facade 2 (east): 8 m2 of aperture
  EXPECT_EQ(SolarRadiationOnSurface(1, 2, 0.f), 430.f * 8.f);
  EXPECT_EQ(SolarRadiationOnSurface(1, 3, 0.f), 630.f * 4.f);
  Omgivning().ByggnadsVinkel = 90.f;  // facade 2 now faces south
  SetFacadeDirectionWeights();
  EXPECT_EQ(SolarRadiationOnSurface(1, 1, 0.f), 230.f * 8.f);
}

TEST_F(SolarSurface, AClassOutsideTheTableIsReportedAndGivesZero) {
  SimpleCurves();
  ScriptedMessageBoxes boxes;
  EXPECT_GT(SolarRadiationOnSurface(1, 1, 50.25f), 0.f);  // 100.5 rounds to class 100
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);

  Language& texts = popt().Language();
  texts.SetStrings(1192, "Ett fel:");
  texts.SetStrings(1754, "Solinstrålning");
  texts.SetStrings(1752, "Ute: ");
  texts.SetStrings(1753, "Dygnsdel: ");
  boxes.QueueAnswer(vbIgnore);
  EXPECT_EQ(SolarRadiationOnSurface(1, 1, 50.3f), 0.f);
  ASSERT_EQ(boxes.MsgBoxCount(), 2u);
  EXPECT_EQ(boxes.Records()[0].title, "Module:GLOBAL-Sol(2)");
  EXPECT_EQ(boxes.Records()[0].buttons, vbAbortRetryIgnore + vbExclamation);
  EXPECT_EQ(boxes.Records()[0].prompt.rfind("Ett fel:\n", 0), 0u);
  EXPECT_EQ(boxes.Records()[1].title, "Solinstrålning");
  EXPECT_EQ(boxes.Records()[1].buttons, vbOKOnly + vbInformation);
  // Seven lines, the last two with the temperature and the day part.
  const std::string& help = boxes.Records()[1].prompt;
  EXPECT_EQ(std::count(help.begin(), help.end(), '\n'), 6);
  EXPECT_NE(help.find("\nUte: 50.3\nDygnsdel: 1"), std::string::npos) << help;

  // A direction beyond the four facades leaves the sum rows alone.
  runTables().Kv_SolarClass.at(11, 0) = 5.f;
  runTables().Kv_SolarClass.at(17, 0) = 6.f;
  boxes.QueueAnswers({vbIgnore, vbOK});
  EXPECT_EQ(SolarRadiationOnSurface(1, 5, 0.f), 0.f);
  EXPECT_EQ(Row(11, 0), 5.f);
  EXPECT_EQ(Row(17, 0), 6.f);
}

// A curve set the climate does not hold: each curve of the surface is reported once and counts
// as no radiation.
TEST_F(SolarSurface, ABrokenCurveSetIsReportedOncePerCurve) {
  ClimateTables& climate = climateTables();
  climate.SOLBELASTNING = true;
  climate.Kv_SolarCoefSet = 9;
  ScriptedMessageBoxes boxes;
  boxes.QueueAnswers({vbIgnore, vbIgnore});
  EXPECT_EQ(SolarRadiationOnSurface(1, 1, 5.f), 0.f);
  ASSERT_EQ(boxes.MsgBoxCount(), 2u);
  EXPECT_EQ(boxes.Records()[0].buttons, vbAbortRetryIgnore + vbExclamation);
}

TEST_F(SolarSurface, AbortGivesUpTheCalculationNotTheProgram) {
  SimpleCurves();
  ScriptedMessageBoxes boxes;
  int ended = 0;
  mainWindowServices().End_Program_Execute = [&ended] { ++ended; };
  boxes.QueueAnswer(vbAbort);
  EXPECT_THROW(SolarRadiationOnSurface(1, 1, 60.f), CalculationAbandoned);
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(appState().RunMode, 0);
  EXPECT_EQ(ended, 0);

  // From the whole calculation too, past its own error box; an unattended run is flagged as
  // failed as well.
  solarFactorForDirectionHook() = [](Integer, Integer, Single t) -> Single {
    if (t > 40.f) throw RuntimeError(Err::Overflow);
    return 1.f;
  };
  Bv().Bv_Totalyta = 100.f;
  appState().RunMode = 1;
  boxes.QueueAnswer(vbAbort);
  EXPECT_THROW(CalcSolarGains(), CalculationAbandoned);
  EXPECT_EQ(appState().RunMode, -99);
  EXPECT_EQ(boxes.MsgBoxCount(), 2u);
  mainWindowServices().End_Program_Execute = nullptr;
}

// Every class evaluated with curves that tell the temperature they were asked for: direct = T + 60,
// diffuse = 1; one south window of 4 m2 aperture, all heat in the day part.
class SolarGains : public SolarSurface {
 protected:
  void SetUp() override {
    SolarSurface::SetUp();
    solarFactorForDirectionHook() = [](Integer d, Integer kind, Single t) -> Single {
      return d == 1 ? (kind == 1 ? t + 60.f : 1.f) : 0.f;
    };
    Bv().Bv_Totalyta = 200.f;
    runTables().USERDAY_I = 2;
  }
  static Single Load(int dayPart, int c) { return balanceTables().Lv_PowerSet.at(2, 4, dayPart, c); }
};

TEST_F(SolarGains, EveryClassIsEvaluatedAtItsTemperatureAndSummedPerFloorArea) {
  CalcSolarGains();
  // Class -100 at -50 degC: south (10 + 1) x 4 = 44 W, the rest 0.
  EXPECT_NEAR(Row(1, -100), 44.f, 1e-4f);
  EXPECT_NEAR(Row(5, -100), 44.f, 1e-4f);
  EXPECT_NEAR(Row(11, -100), 10.f, 1e-4f);
  EXPECT_NEAR(Row(17, -100), 1.f, 1e-4f);
  EXPECT_NEAR(Load(1, -100), 0.22f, 1e-6f);  // 44 / 200
  // Class 100 at 50 degC: (110 + 1) x 4 = 444 W.
  EXPECT_NEAR(Row(5, 100), 444.f, 1e-3f);
  EXPECT_NEAR(Load(1, 100), 2.22f, 1e-5f);
  EXPECT_NEAR(Row(18 + 11, 100), 110.f, 1e-4f);
  EXPECT_EQ(Load(2, 100), 0.f);  // nothing left for the night
  EXPECT_EQ(Row(23, 100), 0.f);
  // The other user day is left alone.
  EXPECT_EQ(balanceTables().Lv_PowerSet.at(1, 4, 1, 100), 0.f);
}

// The curves give the mean over all hours of a class, day and night, so each day part's share
// of a class's heat is spread over that part's own hours of the class. South direct 100 W/m2 on
// 4 m2 of aperture, 0.6 of it by day: the surfaces give 240 W by day and 160 W at night. Over
// the classes below the day has 30 + 50 = 80 hours and the night 90 + 20 = 110, 190 in all.
TEST_F(SolarGains, EachDayPartsShareIsSpreadOverThatPartsHours) {
  solarFactorForDirectionHook() = [](Integer d, Integer kind, Single) -> Single {
    return d == 1 && kind == 1 ? 100.f : 0.f;
  };
  for (int kind = 1; kind <= 2; ++kind)
    for (int d = 0; d <= 5; ++d)
      for (int season = 1; season <= 2; ++season) Pv().Pv_SolLastFlyttningFacN.at(kind, d, season) = 0.6f;
  struct Case {
    const char* what;
    int c;
    Single dayHours, nightHours;
    Single day, night;  // W over 200 m2 of floor
  };
  const Case cases[] = {
      // 400 W x 120 h: 240 x 120 / 30 = 960 W by day, 160 x 120 / 90 = 213.33 W at night, and
      // 960 x 30 + 213.33 x 90 = 48,000 Wh.
      {"day and night hours", 10, 30, 90, 960.f, 213.333f},
      // No night hours: the day's 50 hours take the class's whole 400 W.
      {"day hours only", 20, 50, 0, 400.f, 0.f},
      {"night hours only", 30, 0, 20, 0.f, 400.f},
      // No hours of its own: the year's parts, 240 x 190 / 80 = 570 W and 160 x 190 / 110
      // = 276.36 W.
      {"no hours", 40, 0, 0, 570.f, 276.364f},
  };
  EffectiveHoursTable& hours = runTables().Kv_UserDayHours;
  for (const Case& k : cases) {
    hours.at(1, k.c) = k.dayHours;
    hours.at(2, k.c) = k.nightHours;
  }
  // What the surface lets in is not spread: the mean over all hours.
  EXPECT_NEAR(SolarRadiationOnSurface(1, 1, 5.f), 240.f, 1e-3f);
  EXPECT_NEAR(SolarRadiationOnSurface(2, 1, 5.f), 160.f, 1e-3f);
  CalcSolarGains();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_NEAR(Row(1, k.c), k.day, 1e-3f);
    EXPECT_NEAR(Row(5, k.c), k.day, 1e-3f);
    EXPECT_NEAR(Row(18 + 5, k.c), k.night, 1e-3f);
    EXPECT_NEAR(Load(1, k.c), k.day / 200.f, 1e-5f);
    EXPECT_NEAR(Load(2, k.c), k.night / 200.f, 1e-5f);
    // The radiation on the surface is the curve's, whatever the hours.
    EXPECT_NEAR(Row(6 + 1, k.c), 100.f, 1e-4f);
    EXPECT_NEAR(Row(18 + 6 + 1, k.c), 100.f, 1e-4f);
  }
  // Before a run, with no hours at all, the gains stay as the surfaces give them.
  for (const Case& k : cases) hours.at(1, k.c) = hours.at(2, k.c) = 0.0f;
  CalcSolarGains();
  EXPECT_NEAR(Row(5, 10), 240.f, 1e-3f);
  EXPECT_NEAR(Row(18 + 5, 10), 160.f, 1e-3f);
}

// Both day parts file the radiation of the same surface at the same temperature: every
// direction's direct and diffuse row of each part holds that direction's own curve values at the
// class's temperature, each curve asked once per class and direction.
TEST_F(SolarGains, BothDayPartsFileEachDirectionsOwnCurvesAtTheClassTemperature) {
  std::map<std::tuple<int, int, Single>, int> asked;
  solarFactorForDirectionHook() = [&asked](Integer d, Integer kind, Single t) -> Single {
    ++asked[{d, kind, t}];
    return static_cast<Single>(1000 * d + 100 * kind) + t;
  };
  CalcSolarGains();
  for (int c : {-100, -37, 0, 41, 100}) {
    const Single T = static_cast<Single>(c) / 2.0f;
    for (int d = 0; d <= 4; ++d)
      for (int part = 0; part <= 1; ++part) {
        SCOPED_TRACE(testing::Message() << "class " << c << " direction " << d << " day part " << part + 1);
        EXPECT_EQ(Row(18 * part + 6 + d, c), static_cast<Single>(1000 * d + 100) + T);
        EXPECT_EQ(Row(18 * part + 12 + d, c), static_cast<Single>(1000 * d + 200) + T);
        EXPECT_EQ((asked[{d, 1, T}]), 1);
        EXPECT_EQ((asked[{d, 2, T}]), 1);
      }
  }
}

TEST_F(SolarGains, TheSiteCorrectionShiftsTheTemperatureButFilesEverythingUnderTheClass) {
  Bv().Bv_SpecialInairI.at(1, 4) = 1;
  Bv().Bv_SpecialInairV.at(1, 12) = 5.f;
  CalcSolarGains();
  EXPECT_NEAR(Row(6 + 1, 100), 105.f, 1e-4f);  // 50 - 5 = 45 degC
  EXPECT_NEAR(Row(11, 100), 105.f, 1e-4f);
  EXPECT_NEAR(Row(6 + 1, -100), 10.f, 1e-4f);  // -55 limited to -50
  EXPECT_NEAR(Row(6 + 1, -90), 10.f, 1e-4f);   // -45 - 5 = -50
  EXPECT_NEAR(Row(6 + 1, 0), 55.f, 1e-4f);
  // Switched off by any other value.
  Bv().Bv_SpecialInairI.at(1, 4) = 2;
  CalcSolarGains();
  EXPECT_NEAR(Row(6 + 1, 100), 110.f, 1e-4f);
}

TEST_F(SolarGains, AParametricStudyScalesTheLoadsOnlyWhileItRuns) {
  appState().ParamStudySolarFactor = 0.5f;
  CalcSolarGains();
  EXPECT_NEAR(Load(1, 0), 1.22f, 1e-5f);  // (60 + 1) x 4 / 200
  appState().ParamStudyActive = 1;
  CalcSolarGains();
  EXPECT_NEAR(Load(1, 0), 0.61f, 1e-5f);
  EXPECT_NEAR(Row(5, 0), 244.f, 1e-3f);  // the gains themselves unscaled
}

// The horizon takes its winter factors below the 20 % temperature, its summer factors above
// the 80 % one and a straight line between, the direct and the diffuse radiation each their own.
TEST_F(SolarGains, TheHorizonShadesDirectAndDiffuseEachByItsOwnSeasonFactors) {
  runTables().Kv_Temp20Percent[1] = -10.f;
  runTables().Kv_Temp80Percent[1] = 10.f;
  ShadingFactor& horizon = BuildingHorizon();
  horizon.EditData = 1;
  horizon.ShadingFactors(1, 1, 2) = 0.5f;  // south, direct: winter 0.5, summer 0.9
  horizon.ShadingFactors(1, 1, 1) = 0.9f;
  horizon.ShadingFactors(2, 1, 2) = 0.7f;  // diffuse: winter 0.7, summer 0.3
  horizon.ShadingFactors(2, 1, 1) = 0.3f;
  CalcSolarGains();
  struct Case {
    int outdoorClass;
    float direct;   // (T + 60) x the direct factor
    float diffuse;  // 1 x the diffuse factor
  };
  const Case cases[] = {{-40, 40.f * 0.5f, 0.7f}, {0, 60.f * 0.7f, 0.5f}, {40, 80.f * 0.9f, 0.3f}};
  for (const Case& c : cases) {
    EXPECT_NEAR(Row(6 + 1, c.outdoorClass), c.direct, 1e-4f) << c.outdoorClass;
    EXPECT_NEAR(Row(12 + 1, c.outdoorClass), c.diffuse, 1e-5f) << c.outdoorClass;
    // All of it by day, on 4 m2 of aperture.
    EXPECT_NEAR(Row(1, c.outdoorClass), (c.direct + c.diffuse) * 4.f, 1e-3f) << c.outdoorClass;
  }
}

TEST_F(SolarGains, AllocatesNothingOnceTheTablesExist) {
  solarFactorForDirectionHook() = nullptr;
  climateTables().SOLBELASTNING = true;
  climateTables().Kv_SolarCoef.at(1, 1, 1, 0) = 500.f;
  climateTables().Kv_SolarCoef.at(1, 2, 1, 0) = 200.f;
  Bl().Bl_Avskuggning.at(0) = 1;
  for (int step = 0; step <= 1; ++step) {
    Bv().Bv_ShadeFaktorDir.at(1, step) = 0.5f;
    Bv().Bv_ShadeFaktorDiff.at(1, step) = 0.5f;
  }
  Bv().Bv_ShadeOnTemp.at(1, 1) = 10.f;
  ShadingFactor& horizon = BuildingHorizon();
  horizon.EditData = 1;
  for (int type = 1; type <= 2; ++type)
    for (int d = 0; d <= 4; ++d)
      for (int period = 1; period <= 2; ++period) horizon.ShadingFactors(type, d, period) = 0.8f;
  Omgivning().ByggnadsVinkel = 30.f;
  CalcSolarGains();  // the horizon and the other objects made on first use
  test::AllocationCount count;
  CalcSolarGains();
  EXPECT_EQ(count.Count(), 0u);
  EXPECT_GT(Load(1, 0), 0.f);
}

TEST_F(SolarGains, NoFloorAreaIsReportedOnceAndLeavesTheLoadsAsTheyWere) {
  ScriptedMessageBoxes boxes;
  balanceTables().Lv_PowerSet.at(2, 4, 1, 0) = 3.f;
  Bv().Bv_Totalyta = 0.f;
  CalcSolarGains();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].title, "Module:GLOBAL-Sol(4)");
  EXPECT_EQ(Load(1, 0), 3.f);
}

TEST_F(SolarGains, WithTheSolarLoadOffEveryGainIsZero) {
  solarFactorForDirectionHook() = nullptr;
  climateTables().SOLBELASTNING = false;
  climateTables().Kv_SolarCoef.at(1, 1, 1, 0) = 500.f;
  balanceTables().Lv_PowerSet.at(2, 4, 1, 0) = 3.f;
  CalcSolarGains();
  for (int c = -100; c <= 100; c += 50) {
    EXPECT_EQ(Load(1, c), 0.f);
    EXPECT_EQ(Load(2, c), 0.f);
    EXPECT_EQ(Row(5, c), 0.f);
  }
}

#ifdef QN7_BUILD_DATA_DIR
// Every test-year site has curves of its own year's hours, which hold its radiation: no ratio of
// the test year to the station's year scales them, whether the year was made where its reference
// station stands (Göteborg's) or elsewhere (Kiruna's, 1.25 degrees north of Jokkmokk's station).
// The station's curves scaled by the ratio gave Göteborg's south windows 3.9 % more sun than its
// test year's hours. The ratio exists for both and differs from 1.
TEST_F(SolarGains, ATestYearSiteTakesTheRadiationOfItsOwnYearsCurves) {
  ScriptedMessageBoxes boxes;
  const std::string root = QN7_BUILD_DATA_DIR;
  popt().SROOTDIR = root;
  popt().Adress().Climate().Dir = root + "/Climate";
  ProjectInput& in = projectInput();
  const auto onSite = [&in](const char* name) {
    resetMyClimate();
    in.SVEBY16_Generation = 0;
    in.SVEBY16_SiteName = name;
    SVEBY16_DataClass& sites = MyClimate().D();
    for (int i = 1; i <= sites.NrOfSite; ++i)
      if (sites.SiteName(i, 0) == name) in.SVEBY16 = static_cast<Integer>(i);
    LoadSvebyClimate();
  };
  for (const char* site : {"Göteborg", "Kiruna"}) {
    SCOPED_TRACE(site);
    onSite(site);
    ASSERT_EQ(MyClimate().Name, std::string(site) + "(Sveby 2016 typiskt år)");
    ASSERT_NE(MyClimate().D().RadCorrection(1), 1.0f);
    ASSERT_NE(MyClimate().D().RadCorrection(2), 1.0f);
    EXPECT_TRUE(climateTables().Kv_SolarCoefOfTestYear);
    CalcSolarGains();
    EXPECT_NEAR(Row(6 + 1, 0), 60.f, 1e-4f);
    EXPECT_NEAR(Row(12 + 1, 0), 1.f, 1e-6f);
    EXPECT_NEAR(Row(18 + 6 + 1, 100), 110.f, 1e-4f);
  }
  EXPECT_TRUE(boxes.Prompts().empty());
}
#endif

}  // namespace
}  // namespace qn7
