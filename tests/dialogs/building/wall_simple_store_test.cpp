// The simplified facade dialog's standard sun-protection choices: the surface each facade of the
// simple-wall list stands for, the factors and limits of every choice for all four facades,
// break temperatures not yet known, and where the writes go (the pending set while the
// construction summary is open, else the project).
#include "dialogs/building/wall_simple_store.h"

#include <gtest/gtest.h>

#include "common/app_state.h"
#include "model/envelope/construction_work_set.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/run/run_tables.h"
#include "storage/change_stamp.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

class WallSimpleSunProtection : public test::StateTest {
 protected:
  SunProtectionTable direct{}, diffuse{}, limits{};
  SunProtectionArrays Arrays() { return {direct, diffuse, limits}; }
  // Every slot of the three tables at a value no choice writes.
  void Mark() {
    for (Long s = -1; s <= 4; ++s)
      for (Long k = 0; k <= 1; ++k) direct(s, k) = diffuse(s, k) = limits(s, k) = -7.0f;
  }
  static constexpr Integer kNoSurface = -2;
  // Slots other than `surface` still hold the mark.
  void ExpectOthersKept(Integer surface) {
    for (Long s = -1; s <= 4; ++s) {
      if (s == surface) continue;
      for (Long k = 0; k <= 1; ++k) {
        EXPECT_EQ(direct(s, k), -7.0f) << s;
        EXPECT_EQ(diffuse(s, k), -7.0f) << s;
        EXPECT_EQ(limits(s, k), -7.0f) << s;
      }
    }
  }
};

TEST_F(WallSimpleSunProtection, EachFacadeOfTheListStandsForItsOwnSurface) {
  // The list numbers 1 S, 2 W, 3 E, 4 N; the surfaces are 1 S, 2 E, 3 W, 4 N.
  EXPECT_EQ(SimpleWallSurface(1), 1);
  EXPECT_EQ(SimpleWallSurface(2), 3);
  EXPECT_EQ(SimpleWallSurface(3), 2);
  EXPECT_EQ(SimpleWallSurface(4), 4);
  EXPECT_EQ(ErrorNumberOf([] { SimpleWallSurface(0); }), 9);
  EXPECT_EQ(ErrorNumberOf([] { SimpleWallSurface(5); }), 9);
}

// The orientation table: every facade and every standard choice, written at the facade's own
// surface with the row of that surface. Break temperatures -12 (winter) and 14 (summer).
TEST_F(WallSimpleSunProtection, TheStandardChoicesForAllFourFacades) {
  struct Case {
    Integer wallIndex;
    int choice;
    Single directWinter, directSummer, diffuseWinter, diffuseSummer, winterLimit, summerLimit;
  };
  const Case cases[] = {
      // South (surface 1).
      {1, 0, 1, 1, 1, 1, 0, 10},
      {1, 1, 0.5f, 0.5f, 0.5f, 0.5f, -12, 14},
      {1, 2, 1, 0.61f, 0.69f, 0.61f, -12, 14},
      {1, 3, 1, 0.61f, 0.77f, 0.67f, -12, 14},
      {1, 4, 1, 0.39f, 1, 0.46f, 15, 17},
      // West (surface 3).
      {2, 2, 1, 0.32f, 0.69f, 0.55f, -12, 14},
      {2, 3, 1, 0.51f, 0.77f, 0.67f, -12, 14},
      {2, 4, 1, 0.89f, 1, 0.56f, 15, 17},
      // East (surface 2).
      {3, 2, 1, 0.32f, 0.69f, 0.55f, -12, 14},
      {3, 3, 1, 0.51f, 0.77f, 0.67f, -12, 14},
      {3, 4, 1, 0.88f, 1, 0.56f, 15, 17},
      // North (surface 4).
      {4, 0, 1, 1, 1, 1, 0, 10},
      {4, 1, 0.5f, 0.5f, 0.5f, 0.5f, -12, 14},
      {4, 2, 1, 0.79f, 0.69f, 0.65f, -12, 14},
      {4, 3, 1, 0.79f, 0.77f, 0.77f, -12, 14},
      {4, 4, 1, 0.5f, 1, 0.5f, 15, 17},
  };
  for (const Case& c : cases) {
    Mark();
    const Integer s = SimpleWallSurface(c.wallIndex);
    EXPECT_TRUE(StoreStandardSunProtection(c.choice, s, -12.0f, 14.0f, Arrays()));
    const std::array<Single, 6> shown = SunProtectionPanelValues(s, Arrays());
    const Single expected[6] = {c.directWinter, c.diffuseWinter, c.winterLimit, c.summerLimit, c.directSummer, c.diffuseSummer};
    for (std::size_t k = 0; k < 6; ++k) EXPECT_FLOAT_EQ(shown[k], expected[k]) << c.wallIndex << " " << c.choice << " " << k;
    EXPECT_FLOAT_EQ(direct(s, 0), c.directWinter);
    EXPECT_FLOAT_EQ(limits(s, 1), c.summerLimit);
    ExpectOthersKept(s);
  }
}

TEST_F(WallSimpleSunProtection, OwnValuesChangeNothingAndUnknownBreakTemperaturesKeepTheLimits) {
  Mark();
  EXPECT_FALSE(StoreStandardSunProtection(5, 2, -12.0f, 14.0f, Arrays()));
  ExpectOthersKept(kNoSurface);
  // Before any run both break temperatures are -999: the factors are written, the limits stay.
  Mark();
  EXPECT_TRUE(StoreStandardSunProtection(3, 4, kBreakTemperatureUnset, kBreakTemperatureUnset, Arrays()));
  EXPECT_FLOAT_EQ(diffuse(4, 0), 0.77f);
  EXPECT_FLOAT_EQ(direct(4, 1), 0.79f);
  EXPECT_EQ(limits(4, 0), -7.0f);
  EXPECT_EQ(limits(4, 1), -7.0f);
  // Choices with limits of their own write them whatever the climate.
  EXPECT_TRUE(StoreStandardSunProtection(4, 4, kBreakTemperatureUnset, kBreakTemperatureUnset, Arrays()));
  EXPECT_FLOAT_EQ(limits(4, 0), 15.0f);
  EXPECT_FLOAT_EQ(limits(4, 1), 17.0f);
  // The same choice again changes nothing.
  EXPECT_FALSE(StoreStandardSunProtection(4, 4, kBreakTemperatureUnset, kBreakTemperatureUnset, Arrays()));
  EXPECT_EQ(ErrorNumberOf([&] { StoreStandardSunProtection(6, 1, 0, 0, Arrays()); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { StoreStandardSunProtection(0, 5, 0, 0, Arrays()); }), 9);
}

TEST_F(WallSimpleSunProtection, IntoTheProjectWithoutTheSummaryAndIntoThePendingSetWithIt) {
  runTables().Kv_ClimateTemp20Percent.at(1) = -3.5f;
  runTables().Kv_ClimateTemp80Percent.at(1) = 12.0f;
  Pv().Pv_ChangeTime = kUneditedChangeTime;
  appState().Ps_EditDialogs = 0;
  // The east facade (3) with the fixed sparse shading: surface 2.
  StoreStandardSunProtectionOfFacade(3, 3);
  EXPECT_EQ(Bv().Bv_ShadeSlotWork, 2);
  EXPECT_FLOAT_EQ(Bv().Bv_ShadeFaktorDir(2, 1), 0.51f);
  EXPECT_FLOAT_EQ(Bv().Bv_ShadeFaktorDiff(2, 0), 0.77f);
  EXPECT_FLOAT_EQ(Bv().Bv_ShadeOnTemp(2, 0), -3.5f);
  EXPECT_FLOAT_EQ(Bv().Bv_ShadeOnTemp(2, 1), 12.0f);
  EXPECT_NE(Pv().Pv_ChangeTime, kUneditedChangeTime);

  // With the summary open its pending set takes the north facade's awning; the project stays.
  Pv().Pv_ChangeTime = kUneditedChangeTime;
  appState().Ps_EditDialogs = 2;
  appState().Ps_InputTouched = false;
  const Single before = Bv().Bv_ShadeFaktorDir(4, 1);
  StoreStandardSunProtectionOfFacade(4, 4);
  EXPECT_EQ(Bv().Bv_ShadeSlotWork, 4);
  EXPECT_FLOAT_EQ(Work().Bvtt_ShadeFaktorDir(4, 1), 0.5f);
  EXPECT_FLOAT_EQ(Work().Bvtt_ShadeOnTemp(4, 0), 15.0f);
  EXPECT_EQ(Bv().Bv_ShadeFaktorDir(4, 1), before);
  EXPECT_TRUE(appState().Ps_InputTouched);
  EXPECT_EQ(Pv().Pv_ChangeTime, kUneditedChangeTime);

  // "Egna" only points the solar-protection dialog at the facade.
  appState().Ps_InputTouched = false;
  StoreStandardSunProtectionOfFacade(5, 2);
  EXPECT_EQ(Bv().Bv_ShadeSlotWork, 3);
  EXPECT_FALSE(appState().Ps_InputTouched);
}

}  // namespace
}  // namespace qn7
