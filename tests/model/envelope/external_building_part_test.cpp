/*
 * Checks the controlled area from input to stored record. Values enter as texts through ReadForm
 * or as bytes through load; GetATemp then mixes the winter and summer periods for a temperature
 * class, finds the area's temperature and leaves the power for that class in Heat and Cool.
 * Outdoor temperatures and shares of hours come from the global run tables, and the sun from a
 * global hook, so the fixtures reset this state around the tests. Tables and hook must be set
 * before GetATemp is called, and Heat and Cool are read after it.
 */
#include "model/envelope/external_building_part.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/file_io.h"
#include "runtime/locale_signs.h"
#include "runtime/runtime_file_fixture.h"
#include "runtime/runtime_error.h"
#include "model/envelope/solar_factor_for_direction.h"
#include "model/run/climate_tables.h"
#include "model/input/bv_input.h"
#include "model/run/run_tables.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/number_input.h"
#include "shield_test_support.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using test::RecordBytes;

using test::ErrorNumberOf;

// These boxes are indexed by part, 0 to 6. The period boxes below run from 0 to 3: day winter,
// night winter, day summer, night summer.
const char* const kPartBoxes[] = {"Area", "Uval", "GlasPart", "ShadeWarm", "ShadeCold", "Temp"};
const char* const kPeriodBoxes[] = {"Flow",         "FlowTemp",   "LowTemp",      "StartAirtempcooltemp",
                                    "StopAirtempcooltemp", "MaxTemp", "AirCooling", "Internalload",
                                    "InternalloadE"};

// The controls of the window "Controlled area", held in maps.
class AreaForm : public MapFormAccess {
 public:
  // Builds the full set of controls, because ReadForm raises an error when a box it needs is
  // absent.
  AreaForm() : MapFormAccess("ExternalPart") {
    for (const char* name : kPartBoxes)
      for (int i = 0; i <= 6; ++i) Add(name, "TextBox", i);
    for (const char* name : kPeriodBoxes)
      for (int p = 0; p <= 3; ++p) Add(name, "TextBox", p);
    Add("BuildingtempLoc", "CheckBox");
    Add("FlowTempLoc", "CheckBox");
  }
  // Takes text, not a number, so the value passes through the same parsing as something typed in
  // the window.
  void Set(const char* name, int index, const std::string& text) { SetText(ControlId(name, index), text); }
};

class ControlledAreaTest : public ::testing::Test {
 protected:
  // The global reset runs first, so that the hook and the sun setting below have the last word.
  void SetUp() override {
    ResetAllState();
    solarFactorForDirectionHook() = nullptr;
    // No sun unless a case sets the hook: the start-up climate's curves stay out.
    climateTables().SOLBELASTNING = false;
  }
  // Clears the hook before anything else: a test may have stored a lambda that refers to its own
  // local variables, which no longer exist here.
  void TearDown() override {
    solarFactorForDirectionHook() = nullptr;
    resetControlledArea();
    ResetAllState();
  }

  // An area with nothing in it (all areas 0, no flow, no loads), a wide temperature band and the
  // building-side temperatures from Temp(5) and Temp(6); `edit` fills in the form before it is read.
  ExternalBuildingPart Area(const std::function<void(AreaForm&)>& edit) {
    ExternalBuildingPart area;
    // Fills the boxes with the default values first, so that those the helper and `edit` leave
    // alone still hold readable numbers. `edit` runs after the neutral values and can override
    // them.
    area.SetForm(form_);
    for (int p = 0; p <= 3; ++p) {
      form_.Set("Internalload", p, "0");
      form_.Set("InternalloadE", p, "0");
      form_.Set("LowTemp", p, "-50");
      form_.Set("StartAirtempcooltemp", p, "100");
      form_.Set("StopAirtempcooltemp", p, "200");
      form_.Set("MaxTemp", p, "300");
    }
    form_.SetValue("BuildingtempLoc", 0);
    edit(form_);
    area.ReadForm(form_);
    return area;
  }

  // Sets the outdoor temperature of a class. The class number is just an index and need not equal
  // the temperature.
  static void ClassTemp(int dayPart, int cls, Single t) { runTables().Kv_DayPartTemp.at(dayPart, cls) = t; }
  // The share is in percent of the hours and decides the weight of winter against summer in the
  // mix.
  static void ClassShare(int dayPart, int cls, Single percent) {
    runTables().Kv_FikPartOfYear.at(dayPart, cls) = percent;
  }

  ScriptedMessageBoxes boxes_;
  AreaForm form_;
};

// ---- Defaults ----------------------------------------------------------------------------------

TEST_F(ControlledAreaTest, ANewAreaHasTheDefaultsOfANewProject) {
  ExternalBuildingPart a;
  for (Integer i = 0; i <= 4; ++i) {
    EXPECT_EQ(a.Uval(i), 1.0f);
    EXPECT_EQ(a.GlasPart(i), 0.5f);
    EXPECT_EQ(a.ShadeWarm(i), 0.2f);
    EXPECT_EQ(a.ShadeCold(i), 0.3f);
    EXPECT_EQ(a.Area(i), 0.0f);
  }
  // Parts 5 and 6, the sides towards the ground and the building, have U-values of their own and
  // no glass.
  EXPECT_EQ(a.Uval(5), 0.05f);
  EXPECT_EQ(a.Uval(6), 0.2f);
  EXPECT_EQ(a.GlasPart(5), 0.0f);
  EXPECT_EQ(a.Temp(5), 8.0f);
  EXPECT_EQ(a.Temp(6), 20.0f);
  EXPECT_EQ(a.BuildingTemp, 20.0f);
  EXPECT_EQ(a.BuildingTempLogic, 1);
  EXPECT_EQ(a.FlowTempLogic, 0);
  // Even periods are day and odd ones night, so the limits alternate: 5 and 30 by day, 10 and 40
  // by night, alike in winter and summer.
  const float low[] = {5, 10, 5, 10}, high[] = {30, 40, 30, 40};
  for (Integer p = 0; p <= 3; ++p) {
    EXPECT_EQ(a.LowTemp(p), low[p]);
    EXPECT_EQ(a.MaxTemp(p), high[p]);
    EXPECT_EQ(a.StartAirtempcooltemp(p), 20.0f);
    EXPECT_EQ(a.StopAirtempcooltemp(p), 30.0f);
    EXPECT_EQ(a.AirCooling(p), 0.5f);
    EXPECT_EQ(a.Internalload(p), 10.0f);
    EXPECT_EQ(a.InternalloadE(p), 10.0f);
    EXPECT_EQ(a.Flow(p), 0.0f);
  }
  // Periods -1 and -2 hold the mixed day and night values and stay 0 until a calculation fills
  // them.
  EXPECT_EQ(a.LowTemp(-1), 0.0f);
  // Error 9 is the subscript error. The indexes tried lie one step outside the ranges: parts end
  // at 6, periods begin at -2 and classes end at 100.
  EXPECT_EQ(ErrorNumberOf([&] { a.Area(7); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { a.Flow(-3); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { a.Heat(101); }), 9);
}

TEST_F(ControlledAreaTest, AnEmptyAreaIsCooledToItsHighestTemperatureByItsOwnLoads) {
  ExternalBuildingPart a;
  // Without surfaces or flow the loads have no way out, so the temperature stops at MaxTemp, 30
  // both for winter and summer days, and the whole load becomes cooling.
  const Single t = a.GetATemp(21.0f, 0.0f, 1, 10);
  EXPECT_EQ(t, 30.0f);
  EXPECT_FLOAT_EQ(a.Cool(10), 20.0f);  // 10 persons + 10 light/equipment, nothing else
  EXPECT_EQ(a.Heat(10), 0.0f);
  EXPECT_FLOAT_EQ(a.Internalload(-1), 20.0f);
}

// ---- Mixing of the periods ---------------------------------------------------------------------

TEST_F(ControlledAreaTest, TheMixedPeriodFollowsTheShareOfHoursUpToTheClass) {
  // Field number v gets v by day in winter, v + 10 by day in summer, and 50 more for the nights.
  // Flow thus holds 1, 11, 51 and 61, and a mix of the wrong periods gives a number far off.
  ExternalBuildingPart a = Area([](AreaForm& f) {
    const std::pair<const char*, int> winterSummer[] = {{"Flow", 1},         {"FlowTemp", 2},
                                                        {"LowTemp", 3},      {"StartAirtempcooltemp", 4},
                                                        {"StopAirtempcooltemp", 5}, {"MaxTemp", 6},
                                                        {"AirCooling", 7},   {"Internalload", 8},
                                                        {"InternalloadE", 9}};
    for (const auto& [name, v] : winterSummer) {
      f.Set(name, 0, std::to_string(v));       // day winter
      f.Set(name, 2, std::to_string(v + 10));  // day summer
      f.Set(name, 1, std::to_string(v + 50));  // night winter
      f.Set(name, 3, std::to_string(v + 60));  // night summer
    }
    // Shading belongs to the parts and not to the periods: ShadeCold is the winter value and
    // ShadeWarm the summer value of the mix.
    for (int i = 0; i <= 6; ++i) {
      f.Set("ShadeCold", i, "0.8");
      f.Set("ShadeWarm", i, "0.2");
    }
  });
  struct Case {
    Single percent;
    double w;  // weight of winter
  };
  // Winter has full weight up to 20 percent and none from 70 percent; between them it falls
  // linearly. At 45 percent it is (70 - 45) / 50 = 0.5, which gives a flow of 0.5 x 1 + 0.5 x 11 =
  // 6.
  const Case cases[] = {{0.0f, 1.0}, {20.0f, 1.0}, {45.0f, 0.5}, {70.0f, 0.0}, {100.0f, 0.0}};
  for (const Case& c : cases) {
    ClassShare(1, 4, c.percent);
    // Day part 2 gets the complementary share, so that reading the wrong day part would shift the
    // weight in every case.
    ClassShare(2, 4, 100.0f - c.percent);
    a.CalcEff(4, 1);
    EXPECT_NEAR(a.Flow(-1), c.w * 1 + (1 - c.w) * 11, 1e-5) << c.percent;
    EXPECT_NEAR(a.FlowTemp(-1), c.w * 2 + (1 - c.w) * 12, 1e-5);
    EXPECT_NEAR(a.LowTemp(-1), c.w * 3 + (1 - c.w) * 13, 1e-5);
    EXPECT_NEAR(a.StartAirtempcooltemp(-1), c.w * 4 + (1 - c.w) * 14, 1e-5);
    EXPECT_NEAR(a.StopAirtempcooltemp(-1), c.w * 5 + (1 - c.w) * 15, 1e-5);
    EXPECT_NEAR(a.MaxTemp(-1), c.w * 6 + (1 - c.w) * 16, 1e-5);
    EXPECT_NEAR(a.AirCooling(-1), c.w * 7 + (1 - c.w) * 17, 1e-5);
    // Both loads go into the mixed Internalload; the mixed InternalloadE is left alone.
    EXPECT_NEAR(a.Internalload(-1), c.w * 17 + (1 - c.w) * 37, 1e-5);
    // The 17 and 37 in the check above are the sums 8 + 9 and 18 + 19 of the two loads.
    EXPECT_EQ(a.InternalloadE(-1), 0.0f);
    for (Integer i = 0; i <= 6; ++i) EXPECT_NEAR(a.ShadeMix(i, 0), c.w * 0.8 + (1 - c.w) * 0.2, 1e-6);
    EXPECT_EQ(a.Flow(-2), 0.0f);  // the night period waits for day part 2
  }
  ClassShare(2, 4, 45.0f);
  a.CalcEff(4, 2);
  // The night mix uses periods 1 and 3: half of 51 plus half of 61 is 56.
  EXPECT_NEAR(a.Flow(-2), 0.5 * 51 + 0.5 * 61, 1e-5);
  EXPECT_NEAR(a.ShadeMix(3, 1), 0.5, 1e-6);
  a.CalcEff(4, 3);  // any other day part changes nothing
  EXPECT_NEAR(a.Flow(-2), 56.0, 1e-5);
}

TEST_F(ControlledAreaTest, MixingHelpersKeepTheirEnds) {
  // The first value is placed between the two limits and the result is the share left up to the
  // upper one: (70 - 30) / (70 - 20) = 0.8 in the third case.
  EXPECT_EQ(ExternalBuildingPart::Mf_InterpolDel(20, 20, 70), 1.0);
  EXPECT_EQ(ExternalBuildingPart::Mf_InterpolDel(70, 20, 70), 0.0);
  EXPECT_DOUBLE_EQ(ExternalBuildingPart::Mf_InterpolDel(30, 20, 70), 0.8);
  // The weight belongs to the first value: 0.25 x 4 + 0.75 x 8 = 7.
  EXPECT_DOUBLE_EQ(ExternalBuildingPart::Mf_InterpolS(0.25, 4, 8), 7.0);
}

// ---- Temperature and power ---------------------------------------------------------------------

TEST_F(ControlledAreaTest, BelowItsLowestTemperatureTheAreaIsHeatedAndNotAirCooled) {
  // Wall 10 W/K to -10 °C, 4 W/K to the building at 20 °C: free temperature -20 / 14.
  ExternalBuildingPart a = Area([](AreaForm& f) {
    // 10 m² at the default U-value 1 gives the wall's 10 W/K, and part 6 has 20 x 0.2 = 4 W/K.
    // Glass is set to 0 to leave a plain wall.
    f.Set("Area", 1, "10");
    f.Set("GlasPart", 1, "0");
    f.Set("Area", 6, "20");
    f.Set("LowTemp", 0, "5");
    // With Stop at -20 the free temperature of about -1.4 would call for full air cooling. The
    // expected 5 shows that heating to LowTemp wins.
    f.Set("StartAirtempcooltemp", 0, "-30");
    f.Set("StopAirtempcooltemp", 0, "-20");
  });
  ClassTemp(1, -20, -10.0f);
  EXPECT_EQ(a.GetATemp(21.0f, 0.0f, 1, -20), 5.0f);
  EXPECT_FLOAT_EQ(a.Heat(-20), 90.0f);  // 10 × 15 - 4 × 15
  EXPECT_EQ(a.Cool(-20), 0.0f);
}

TEST_F(ControlledAreaTest, AirCoolingMixesInOutdoorAirBetweenStartAndStop) {
  struct Case {
    const char* what;
    const char* buildingTemp;  // the free temperature (only conduction to the building, 10 W/K)
    const char* airCooling;
    Single tOut;
    Single expected;
    Single cool;
  };
  // The outdoor share s is AirCooling x (T - Start) / (Stop - Start), held at AirCooling above
  // Stop, and the result is (1 - s) x T + s x tOut. At 40 °C s is 0.5, so 20 + 5 = 25. With
  // AirCooling 1 the mix would fall to 0 °C but stops at Start, 20. In the fourth row MaxTemp is
  // passed by 5 degrees, and 5 x 10 W/K needs 50 W of cooling.
  const Case cases[] = {
      {"partly: s = 0.5 × 5 / 10 = 0.25", "25", "0.5", 10.0f, 0.75f * 25 + 0.25f * 10, 0.0f},
      {"fully above Stop", "40", "0.5", 10.0f, 25.0f, 0.0f},
      {"never below Start", "35", "1", 0.0f, 20.0f, 0.0f},
      {"outdoor air warmer: no air cooling, then cooled", "35", "0.5", 40.0f, 30.0f, 50.0f},
      {"below Start: unchanged", "18", "0.5", 0.0f, 18.0f, 0.0f},
  };
  for (const Case& c : cases) {
    ExternalBuildingPart a = Area([&](AreaForm& f) {
      f.Set("Area", 6, "10");
      f.Set("Uval", 6, "1");
      f.Set("Temp", 6, c.buildingTemp);
      f.Set("StartAirtempcooltemp", 0, "20");
      f.Set("StopAirtempcooltemp", 0, "30");
      f.Set("MaxTemp", 0, "30");
      f.Set("AirCooling", 0, c.airCooling);
    });
    ClassTemp(1, 6, c.tOut);
    EXPECT_NEAR(a.GetATemp(21.0f, 0.0f, 1, 6), c.expected, 1e-5) << c.what;
    EXPECT_NEAR(a.Cool(6), c.cool, 1e-4) << c.what;
    EXPECT_EQ(a.Heat(6), 0.0f) << c.what;
  }
}

TEST_F(ControlledAreaTest, TheBuildingAndGroundTemperaturesFollowTheOption) {
  // This is the ground temperature used when the option is 1; it differs from the area's own 4 °C
  // so that the source can be told from the result.
  Bv().Bv_Base.at(3) = 8.0f;
  auto make = [&](const char* option) {
    return Area([&](AreaForm& f) {
      f.Set("Area", 5, "10");
      f.Set("Uval", 5, "1");
      f.Set("Temp", 5, "4");
      f.Set("Area", 6, "10");
      f.Set("Uval", 6, "1");
      f.Set("Temp", 6, "20");
      f.SetValue("BuildingtempLoc", std::stoi(option));
    });
  };
  ExternalBuildingPart fromCaller = make("1");
  EXPECT_EQ(fromCaller.BuildingTempLogic, 1);
  // Both sides conduct 10 W/K, so the temperature is the plain mean. Option 1 takes the caller's
  // 22 and the project's 8 for 15; option 0 takes the area's own 20 and 4 for 12.
  EXPECT_FLOAT_EQ(fromCaller.GetATemp(22.0f, 0.0f, 1, 0), (22.0f + 8.0f) / 2);
  ExternalBuildingPart own = make("0");
  EXPECT_FLOAT_EQ(own.GetATemp(22.0f, 0.0f, 1, 0), (20.0f + 4.0f) / 2);
}

TEST_F(ControlledAreaTest, TheAirFromTheBuildingHasTheReturnTemperatureOrItsOwn) {
  auto make = [&](int option) {
    return Area([&](AreaForm& f) {
      // The four periods get the same flow and temperature, so the winter share has no influence
      // on the result.
      for (int p = 0; p <= 3; ++p) {
        f.Set("Flow", p, "10");
        f.Set("FlowTemp", p, "17");
      }
      f.SetValue("FlowTempLoc", option);
    });
  };
  // The user day has to be set before the call, since it helps to pick the table element. The 23
  // stored there differs from the caller's 21, which must not be used when the option is 1.
  runTables().USERDAY_I = 2;
  runTables().Lv_ClassIndoorTemp.at(2, 2, -6) = 23.0f;
  ExternalBuildingPart ret = make(1);
  // With air flow as the sole exchange, the area takes the temperature of the incoming air.
  EXPECT_FLOAT_EQ(ret.GetATemp(21.0f, 0.0f, 2, -6), 23.0f);
  ExternalBuildingPart own = make(0);
  EXPECT_FLOAT_EQ(own.GetATemp(21.0f, 0.0f, 2, -6), 17.0f);
}

TEST_F(ControlledAreaTest, SunThroughTheGlassCountsSeventyPercentByDayAndThirtyByNight) {
  std::vector<std::string> calls;
  // Records the order and arguments of the calls and returns a value that reveals them: direction
  // 1 gives 12 for kind 2 and 11 for kind 1.
  solarFactorForDirectionHook() = [&](Integer direction, Integer kind, Single t) {
    calls.push_back(std::to_string(direction) + "/" + std::to_string(kind) + "@" + std::to_string(static_cast<int>(t)));
    return static_cast<Single>(10 * direction + kind);
  };
  // South part: 10 m² at U 1, half of it glass; shading 0.3 in winter, 0.2 in summer.
  ExternalBuildingPart a = Area([](AreaForm& f) {
    f.Set("Area", 1, "10");
    f.Set("Area", 2, "-4");  // a negative glass area gives no sun
  });
  ClassTemp(1, 0, 0.0f);
  ClassTemp(2, 0, 0.0f);
  // Share 0 gives winter full weight and the shading 0.3; share 100 gives summer full weight and
  // 0.2.
  ClassShare(1, 0, 0.0f);    // winter by day
  ClassShare(2, 0, 100.0f);  // summer by night
  // Conductance 10 - 4 = 6 W/K to 0 °C: the temperature is the sun's gain / 6.
  EXPECT_NEAR(a.GetATemp(21.0f, 0.0f, 1, 0), 0.3 * 5 * 0.7 * (12 + 11) / 6, 1e-5);
  // Checked before the night call adds entries of its own. Part 2 is absent from the list, though
  // its negative area still lowers the conductance. The day result is 0.3 x 5 x 0.7 x 23 / 6 =
  // 4.025.
  EXPECT_EQ(calls, (std::vector<std::string>{"1/2@0", "1/1@0"}));
  EXPECT_NEAR(a.GetATemp(21.0f, 0.0f, 2, 0), 0.2 * 5 * 0.3 * (12 + 11) / 6, 1e-5);
}

TEST_F(ControlledAreaTest, MaxCalcTempRoundsTheClassHalfToEven) {
  ExternalBuildingPart a;
  // The class is twice the temperature: 10.25 gives 20.5, which rounds to the even 20, and 10.75
  // gives 21.5, which rounds to 22. Rounding halves upwards would have put the first result in
  // class 21.
  a.MaxCalcTemp(1, 21.0f, 21.0f, 10.25f);
  EXPECT_FLOAT_EQ(a.Cool(20), 20.0f);
  EXPECT_EQ(a.Cool(21), 0.0f);
  a.MaxCalcTemp(1, 21.0f, 21.0f, 10.75f);
  EXPECT_FLOAT_EQ(a.Cool(22), 20.0f);
  // Doubled, 20000 becomes 40000 and overflows a 16-bit Integer, error 6. The 60 below becomes
  // class 120, which fits the type but lies beyond the last class, error 9.
  EXPECT_EQ(ErrorNumberOf([&] { a.MaxCalcTemp(1, 21.0f, 21.0f, 20000.0f); }), 6);
  EXPECT_EQ(ErrorNumberOf([&] { a.MaxCalcTemp(1, 21.0f, 21.0f, 60.0f); }), 9);
}

TEST_F(ControlledAreaTest, AnIndexOutsideItsRangeIsASubscriptErrorAndChangesNothing) {
  ExternalBuildingPart a;
  EXPECT_EQ(ErrorNumberOf([&] { a.GetATemp(21.0f, 0.0f, 3, 0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { a.GetATemp(21.0f, 0.0f, -1, 0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { a.GetATemp(21.0f, 0.0f, 1, 101); }), 9);
  // Still 0, so the indexes are checked before the mixing writes its first value.
  EXPECT_EQ(a.LowTemp(-1), 0.0f);
  EXPECT_EQ(ErrorNumberOf([&] { a.CalcEff(-101, 1); }), 9);
  EXPECT_EQ(a.Internalload(-1), 0.0f);
  // Day part 0 reads period 0 directly and mixes both.
  EXPECT_EQ(a.GetATemp(21.0f, 0.0f, 0, 0), 30.0f);
  // Night is mixed too, although the call was for day part 0.
  EXPECT_FLOAT_EQ(a.Internalload(-2), 20.0f);
}

// ---- Copy and record ---------------------------------------------------------------------------

class ControlledAreaRecord : public test::EnvelopeFileTest {
 protected:
  void TearDown() override {
    solarFactorForDirectionHook() = nullptr;
    resetControlledArea();
    test::EnvelopeFileTest::TearDown();
  }
};

// A record whose every field holds a value of its own: part i field k 1000 + 10 i + k (the first
// area 1 less than the second), period p field k 2000 + 10 (p + 2) + k, class j heat j + 0.25 and
// cool j - 0.25.
std::string NumberedArea(bool firstAreaDiffers = true) {
  // Builds the expected bytes field by field, independently of Save. With firstAreaDiffers false
  // the first area equals the second, which is what Save writes after a load.
  RecordBytes r;
  for (int i = 0; i <= 6; ++i) {
    r.F(1000.0f + 10 * i + (firstAreaDiffers ? 0 : 1));
    for (int k = 1; k <= 8; ++k) r.F(1000.0f + 10 * i + k);
  }
  // The 7 is no yes-or-no value, so reading it back shows that the number is kept as stored.
  r.F(19.5f).I(1).I(7);
  // Quarters are exact in a Single, so heat and cooling can be compared without tolerance, and the
  // two differ in every class.
  for (int j = -100; j <= 100; ++j) r.F(j + 0.25f).F(j - 0.25f);
  for (int p = -2; p <= 3; ++p)
    for (int k = 0; k < 10; ++k) r.F(2000.0f + 10 * (p + 2) + k);
  return r.str();
}

TEST_F(ControlledAreaRecord, ReadsEveryFieldFromKnownBytesAndWritesThemBack) {
  const std::string bytes = NumberedArea();
  ASSERT_EQ(bytes.size(), 2108u);
  // Two more bytes follow the record, so a load that read too far would not fail but leave the
  // wrong position.
  const int fn = OpenBytes(bytes + test::Int16Bytes(1));
  ExternalBuildingPart a;
  a.load(fn);
  // Seek counts from 1: after 2108 bytes the next position is 2109.
  EXPECT_EQ(Seek(fn), 2109);
  Close(fn);
  for (Integer i = 0; i <= 6; ++i) {
    const float base = 1000.0f + 10 * i;
    EXPECT_EQ(a.Area(i), base + 1) << "the second area stands";
    EXPECT_EQ(a.Uval(i), base + 2);
    EXPECT_EQ(a.GlasPart(i), base + 3);
    EXPECT_EQ(a.ShadeWarm(i), base + 4);
    EXPECT_EQ(a.ShadeCold(i), base + 5);
    EXPECT_EQ(a.ShadeMix(i, 0), base + 6);
    EXPECT_EQ(a.ShadeMix(i, 1), base + 7);
    EXPECT_EQ(a.Temp(i), base + 8);
  }
  EXPECT_EQ(a.BuildingTemp, 19.5f);
  EXPECT_EQ(a.BuildingTempLogic, 1);
  EXPECT_EQ(a.FlowTempLogic, 7);
  EXPECT_EQ(a.Heat(-100), -99.75f);
  EXPECT_EQ(a.Cool(100), 99.75f);
  for (Integer p = -2; p <= 3; ++p) {
    const float base = 2000.0f + 10 * (p + 2);
    EXPECT_EQ(a.SpareValue(p), base + 0);
    EXPECT_EQ(a.FlowTemp(p), base + 1);
    EXPECT_EQ(a.Flow(p), base + 2);
    EXPECT_EQ(a.LowTemp(p), base + 3);
    EXPECT_EQ(a.StartAirtempcooltemp(p), base + 4);
    EXPECT_EQ(a.StopAirtempcooltemp(p), base + 5);
    EXPECT_EQ(a.MaxTemp(p), base + 6);
    EXPECT_EQ(a.AirCooling(p), base + 7);
    EXPECT_EQ(a.Internalload(p), base + 8);
    EXPECT_EQ(a.InternalloadE(p), base + 9);
  }
  // Written back, both area fields carry the area that stood.
  EXPECT_EQ(Written([&](int out) { a.Save(out); }), NumberedArea(false));
}

TEST_F(ControlledAreaRecord, ACalculatedAreaRoundTripsBitExactly) {
  ExternalBuildingPart a;
  // 45 and 60 percent give winter weights of 0.5 and 0.2, so the record holds truly mixed values,
  // such as a night shading of 0.2 x 0.3 + 0.8 x 0.2 = 0.22.
  runTables().Kv_FikPartOfYear.at(1, 10) = 45.0f;
  runTables().Kv_FikPartOfYear.at(2, 10) = 60.0f;
  a.GetATemp(21.0f, 0.0f, 1, 10);
  a.GetATemp(21.0f, 0.0f, 2, 10);
  const std::string bytes = Written([&](int out) { a.Save(out); });
  ASSERT_EQ(bytes.size(), 2108u);
  const int fn = OpenBytes(bytes);
  ExternalBuildingPart b;
  b.load(fn);
  Close(fn);
  EXPECT_EQ(b.Cool(10), a.Cool(10));
  EXPECT_EQ(b.ShadeMix(2, 1), a.ShadeMix(2, 1));
  EXPECT_EQ(b.Internalload(-2), a.Internalload(-2));
  // Comparing the whole record covers the fields that the three checks above don't read.
  EXPECT_EQ(Written([&](int out) { b.Save(out); }, OpenMode::Binary, "again.bin"), bytes);
}

TEST_F(ControlledAreaRecord, ADamagedRecordRaises62AndLeavesTheAreaAsItWas) {
  // One byte short, so reading fails at the very last value, after the other fields have been
  // read. An area changed along the way would show in the comparison below.
  const int fn = OpenBytes(NumberedArea().substr(0, 2107));
  ExternalBuildingPart a;
  EXPECT_EQ(ErrorNumberOf([&] { a.load(fn); }), 62);
  // The failed load leaves the file open, so the test closes it.
  Close(fn);
  const std::string fresh = Written([&](int out) { ExternalBuildingPart().Save(out); }, OpenMode::Binary, "f.bin");
  EXPECT_EQ(Written([&](int out) { a.Save(out); }, OpenMode::Binary, "a.bin"), fresh);
}

TEST_F(ControlledAreaRecord, TheProjectsAreaIsMadeWithTheDefaultsAndReplacedForANewProject) {
  const int fn = OpenBytes(NumberedArea());
  ControlledArea().load(fn);
  Close(fn);
  EXPECT_EQ(ControlledArea().FlowTempLogic, 7);
  resetControlledArea();
  // The area is fetched anew after the reset, so the check sees the replacement and not the loaded
  // one.
  EXPECT_EQ(ControlledArea().FlowTempLogic, 0);
  EXPECT_EQ(ControlledArea().Uval(6), 0.2f);
}

// ---- Window exchange ---------------------------------------------------------------------------

TEST_F(ControlledAreaTest, SetFormWritesEveryValueWithTheSystemsDecimalSign) {
  // The decimal sign is switched for this scope and put back at its end.
  ScopedLocaleSigns swedish(swedishLocaleSigns());
  ExternalBuildingPart a;
  a.SetForm(form_);
  EXPECT_EQ(form_.Text(ControlId("Uval", 5)), "0,05");
  EXPECT_EQ(form_.Text(ControlId("Uval", 6)), "0,2");
  EXPECT_EQ(form_.Text(ControlId("Area", 3)), "0");
  EXPECT_EQ(form_.Text(ControlId("ShadeCold", 4)), "0,3");
  EXPECT_EQ(form_.Text(ControlId("GlasPart", 5)), "0");
  EXPECT_EQ(form_.Text(ControlId("Temp", 5)), "8");
  EXPECT_EQ(form_.Text(ControlId("LowTemp", 1)), "10");
  EXPECT_EQ(form_.Text(ControlId("MaxTemp", 2)), "30");
  EXPECT_EQ(form_.Text(ControlId("AirCooling", 3)), "0,5");
  EXPECT_EQ(form_.Value("BuildingtempLoc"), 1.0);
  EXPECT_EQ(form_.Value("FlowTempLoc"), 0.0);
}

TEST_F(ControlledAreaTest, ReadFormTakesTheEditedValuesAndLeavesTheRestAlone) {
  ScopedLocaleSigns swedish(swedishLocaleSigns());
  ExternalBuildingPart a;
  a.GetATemp(21.0f, 0.0f, 1, 0);  // fills the mixed day period and Cool(0)
  // No box carries this value, so it has to survive the exchange; 18 differs from the default 20.
  a.BuildingTemp = 18.0f;
  a.SetForm(form_);
  form_.Set("Area", 3, "2,5");
  form_.Set("Temp", 6, "-3");
  form_.Set("Flow", 2, "12,25");
  // 40000 would overflow a 16-bit Integer; the loads are Singles and take it.
  form_.Set("InternalloadE", 0, "40000");
  form_.SetValue("BuildingtempLoc", 0);
  form_.SetValue("FlowTempLoc", 1);
  a.ReadForm(form_);
  EXPECT_EQ(a.Area(3), 2.5f);
  EXPECT_EQ(a.Temp(6), -3.0f);
  EXPECT_EQ(a.Flow(2), 12.25f);
  EXPECT_EQ(a.InternalloadE(0), 40000.0f);
  EXPECT_EQ(a.Uval(5), 0.05f);
  EXPECT_EQ(a.BuildingTempLogic, 0);
  EXPECT_EQ(a.FlowTempLogic, 1);
  EXPECT_EQ(a.BuildingTemp, 18.0f);
  // The mixed period and the cooling are results without boxes of their own. They keep the values
  // from before the edit until the next calculation.
  EXPECT_FLOAT_EQ(a.Internalload(-1), 20.0f);
  EXPECT_FLOAT_EQ(a.Cool(0), 20.0f);
  EXPECT_EQ(form_.BackColor(ControlId("Area", 3)), kNumberBoxWindowBackground);
  EXPECT_TRUE(boxes_.Records().empty());
}

TEST_F(ControlledAreaTest, ATextWithTheOtherDecimalSignIsOfferedForCorrection) {
  ScopedLocaleSigns swedish(swedishLocaleSigns());
  ExternalBuildingPart a;
  a.SetForm(form_);
  form_.Set("Area", 1, "1.5");
  form_.Set("Area", 2, "2.75");
  // The answers are used in the order the boxes are read: Yes for part 1, No for part 2.
  boxes_.QueueAnswers({vbYes, vbNo});
  a.ReadForm(form_);
  // ASSERT guards the indexing of the records below.
  ASSERT_EQ(boxes_.MsgBoxCount(), 2u);
  EXPECT_EQ(boxes_.Records()[0].prompt,
            "Datorns nuvarande decimaltecken är ett kommatecken och här används en punkt vill du ändra det till ett "
            "kommatecken?");
  EXPECT_EQ(boxes_.Records()[0].title, "Decimaltecken");
  // The low three bits hold the button set; the mask removes icon and default-button flags.
  EXPECT_EQ(boxes_.Records()[0].buttons & 7, vbYesNo);
  // Yes: the box is corrected and read again.
  EXPECT_EQ(a.Area(1), 1.5f);
  EXPECT_EQ(form_.Text(ControlId("Area", 1)), "1,5");
  EXPECT_EQ(form_.BackColor(ControlId("Area", 1)), kNumberBoxWindowBackground);
  // No: the number before the sign, and a red box.
  EXPECT_EQ(a.Area(2), 2.0f);
  EXPECT_EQ(form_.Text(ControlId("Area", 2)), "2.75");
  EXPECT_EQ(form_.BackColor(ControlId("Area", 2)), kNumberBoxRed);
}

TEST_F(ControlledAreaTest, WithAPointAsDecimalSignACommaIsAskedAboutTheOtherWay) {
  LocaleSigns signs = defaultLocaleSigns();
  signs.thousands = " ";  // so that "0,4" is no number with grouping
  ScopedLocaleSigns point(signs);
  ExternalBuildingPart a;
  a.SetForm(form_);
  EXPECT_EQ(form_.Text(ControlId("Uval", 5)), "0.05");
  form_.Set("Uval", 0, "0,4");
  boxes_.QueueAnswer(vbYes);
  a.ReadForm(form_);
  ASSERT_EQ(boxes_.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes_.Records()[0].prompt,
            "Datorns nuvarande decimaltecken är punkt och här används ett kommatecken vill du ändra det till en punkt?");
  EXPECT_EQ(a.Uval(0), 0.4f);
}

TEST_F(ControlledAreaTest, AnEmptyOrUnreadableBoxGivesZeroAndTurnsRed) {
  ExternalBuildingPart a;
  a.SetForm(form_);
  form_.Set("Temp", 5, "");
  form_.Set("Temp", 6, "warm");
  a.ReadForm(form_);
  EXPECT_EQ(a.Temp(5), 0.0f);
  EXPECT_EQ(a.Temp(6), 0.0f);
  EXPECT_EQ(form_.BackColor(ControlId("Temp", 5)), kNumberBoxRed);
  EXPECT_EQ(form_.BackColor(ControlId("Temp", 6)), kNumberBoxRed);
  // Unlike a wrong decimal sign, these texts raise no question; the red colour is the sole sign.
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

TEST_F(ControlledAreaTest, AControlThatIsNoTextBoxIsReportedAndReadAsZero) {
  AreaForm form;
  ExternalBuildingPart a;
  a.SetForm(form);
  // The box is replaced by a label of the same name and index, so the lookup succeeds but the
  // control's type is wrong. Without the replacement the read would raise an error instead.
  form.Remove(ControlId("MaxTemp", 1));
  form.Add("MaxTemp", "Label", 1);
  a.ReadForm(form);
  ASSERT_EQ(boxes_.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes_.Records()[0].prompt, "TypeName = Label is undefined in the routine NumValue_A");
  EXPECT_EQ(a.MaxTemp(1), 0.0f);
}

TEST_F(ControlledAreaTest, AFormThatCannotBeReadLeavesTheAreaAsItWas) {
  AreaForm form;
  ExternalBuildingPart a;
  a.SetForm(form);
  form.Set("Area", 0, "7");
  form.Remove(ControlId("InternalloadE", 3));
  EXPECT_NE(ErrorNumberOf([&] { a.ReadForm(form); }), 0);
  // The 7 was readable but isn't taken: new values reach the area only once the whole form has
  // been read.
  EXPECT_EQ(a.Area(0), 0.0f);
  // A number beyond a Single is an overflow, also without a change.
  form.Add("InternalloadE", "TextBox", 3);
  // The text is a valid Double but far above the Single limit of about 3.4E+38, so the conversion
  // raises error 6.
  form.Set("InternalloadE", 3, "1E+300");
  EXPECT_EQ(ErrorNumberOf([&] { a.ReadForm(form); }), 6);
  EXPECT_EQ(a.Area(0), 0.0f);
}

class ExternalBuildingPartFile : public test::RuntimeFileTest {};

// The record is its values in their order whether the file holds its writes or not: 7 x 9
// Singles (252 bytes), the building temperature and the two choices (4 + 2 + 2), the 201 classes'
// heat and cooling (1608) and 6 x 10 Singles of the periods (240), 2108 bytes; it reads back.
TEST_F(ExternalBuildingPartFile, ARecordIsItsValuesInTheirOrderAndReadsBack) {
  ExternalBuildingPart part;
  part.BuildingTemp = 21.5f;  // 0x41AC0000
  part.BuildingTempLogic = 0;
  part.FlowTempLogic = 1;
  for (const bool held : {false, true}) {
    const std::string name = held ? "held.bin" : "part.bin";
    Open(PathText(name), OpenMode::Binary, 1);
    // Holding applies to an open file number, so it comes after Open. Close must bring the held
    // bytes to disk before the file is read below.
    if (held) HoldWritesInMemory(1);
    part.Save(1);
    Close(1);
    const std::string bytes = test::ReadFile(At(name));
    ASSERT_EQ(bytes.size(), 2108u) << held;
    // The parts take 7 x 9 x 4 = 252 bytes, so the building temperature starts there, low byte
    // first, followed by the choices 0 and 1 in two bytes apiece. The explicit length 8 is needed
    // because the literal contains zero bytes and would otherwise end at the first.
    EXPECT_EQ(bytes.substr(252, 8), std::string("\x00\x00\xAC\x41\x00\x00\x01\x00", 8)) << held;
    ExternalBuildingPart read;
    Open(PathText(name), OpenMode::Binary, 1);
    read.load(1);
    Close(1);
    EXPECT_EQ(read.BuildingTemp, 21.5f);
    EXPECT_EQ(read.BuildingTempLogic, 0);
    EXPECT_EQ(read.FlowTempLogic, 1);
    for (Integer i = 0; i <= 6; ++i) EXPECT_EQ(read.Area(i), part.Area(i)) << i;
    // Starts at -2 to include the mixed periods, which are part of the record.
    for (Integer p = -2; p <= 3; ++p) EXPECT_EQ(read.InternalloadE(p), part.InternalloadE(p)) << p;
  }
}

}  // namespace
}  // namespace qn7
