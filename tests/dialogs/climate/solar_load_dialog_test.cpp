// The solar-load dialog's working copy: what it shows for a direction and class, the rounding of
// typed shares, the sums over the warmest and coldest fifth of the hours, and that only its OK
// reaches the program (storing, marking and recalculating once).
#include "dialogs/climate/solar_load_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "model/envelope/solar_factor_for_direction.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/run/run_tables.h"
#include "runtime/convert.h"
#include "runtime/locale_signs.h"
#include "storage/change_stamp.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class SolarLoadDialog : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    FillSolarLoadTable(Pv().Pv_SolLastFlyttningFacLat);
    Pv().Pv_ChangeTime = kUneditedChangeTime;
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) { ++runs; };
  }
  void TearDown() override {
    runDriverHook() = nullptr;
    solarFactorForDirectionHook() = nullptr;
    test::StateTest::TearDown();
  }
  static std::string Dec(const char* whole, const char* tenth) { return std::string(whole) + CStr(1.5).substr(1, 1) + tenth; }
  ScopedLocaleSigns signs_{defaultLocaleSigns()};
  int runs = 0;
};

TEST_F(SolarLoadDialog, HorizontalShowsTableColumnFiveAndStorageDirectionZero) {
  SolarLoadDistributionWork w;
  w.Open();
  w.direction = 5;
  w.storageClass = 3;
  w.table.at(1, 5, 1, 3, 4) = 61;
  w.table.at(2, 5, 2, 3, 9) = 12;
  w.factors.at(3, 0) = 0.25f;
  w.factors.at(3, 5) = 0.75f;
  const SolarLoadView v = w.Refresh();
  EXPECT_EQ(v.grid[0][4], "61");
  EXPECT_EQ(v.grid[3][9], "12");
  EXPECT_EQ(v.storage, Dec("0", "25"));
  w.SetStorageText("0,5");
  EXPECT_FLOAT_EQ(w.factors.at(3, 0), 0.5f);
  EXPECT_FLOAT_EQ(w.factors.at(3, 5), 0.75f);
  w.direction = 1;
  w.storageClass = 0;
  EXPECT_EQ(w.Refresh().info, "Original, solens del dagtid = 83 %");
}

TEST_F(SolarLoadDialog, TypedSharesRoundHalvesToEvenAndRefuseWhatSixteenBitsCannotHold) {
  SolarLoadDistributionWork w;
  w.Open();
  struct Case {
    const char* text;
    bool taken;
    Integer stored;
  };
  const Case cases[] = {{"82.5", true, 82}, {"83,5", true, 84}, {"32767", true, 32767},
                        {"40000", false, 32767}, {"-32769", false, 32767}, {"", true, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(w.SetGridText(2, 3, c.text), c.taken) << c.text;
    EXPECT_EQ(w.table.at(1, 1, 2, 2, 3), c.stored) << c.text;
  }
}

TEST_F(SolarLoadDialog, ClassSelectionHighlightAndDirectionShares) {
  Lv().Lv_MaxStoreEffekt = 300000.0f;
  EXPECT_EQ(SolarLoadDistributionWork::PreselectedClass(), 2);
  Lv().Lv_MaxStoreEffekt = 1250001.0f;
  EXPECT_EQ(SolarLoadDistributionWork::PreselectedClass(), 3);
  runTables().Pv_SolarShadeWeight.at(2) = 0.6f;
  SolarLoadDistributionWork w;
  w.Open();
  w.direction = 2;
  EXPECT_EQ(w.Refresh().highlightedClass, 0);
  EXPECT_EQ(w.storageClass, 2);
  w.direction = 1;
  EXPECT_EQ(w.Refresh().highlightedClass, 3);
  EXPECT_EQ(w.ShareText(1), "Andel av sol = 0%");  // no windows at all
  // South 10 m2 x 0.5 x 100 % = 5, east 10 x 0.5 x 50 % = 2.5, roof 4 x 0.5 x 100 % = 2:
  // 5 / 9.5 = 52.6 %, 2.5 / 9.5 = 26.3 %, 2 / 9.5 = 21.1 %.
  Bv().Bv_Window(0, 0) = 10, Bv().Bv_Window(0, 1) = 0.5f, Bv().Bv_Window(0, 3) = 100;
  Bv().Bv_Window(1, 0) = 10, Bv().Bv_Window(1, 1) = 0.5f, Bv().Bv_Window(1, 3) = 50;
  Bv().Bv_Roof[3] = 4, Bv().Bv_Roof[5] = 0.5f, Bv().Bv_Roof[4] = 100;
  w.Open();
  EXPECT_EQ(w.ShareText(1), "Andel av sol = 53%");
  EXPECT_EQ(w.ShareText(2), "Andel av sol = 26%");
  EXPECT_EQ(w.ShareText(5), "Andel av sol = 21%");
}

TEST_F(SolarLoadDialog, SumsCoverTheWarmestAndColdestFifthOfTheHours) {
  // 100 hours: class 40 (20 C) 20 day hours, class 0 40 day and 40 night hours.
  RunTables& run = runTables();
  run.Kv_EffectiveHours.at(1, 40) = 20;
  run.Kv_DayPartTemp.at(1, 40) = 20;
  run.Kv_EffectiveHours.at(1, 0) = 40;
  run.Kv_EffectiveHours.at(2, 0) = 40;
  Integer asked = -1;
  solarFactorForDirectionHook() = [&asked](Integer direction, Integer kind, Single t) -> Single {
    asked = direction;
    return kind == 1 ? 5 * t + 100 : 50;
  };
  SolarLoadDistributionWork w;
  w.Open();
  w.direction = 5;
  const SolarLoadView v = w.Refresh();
  EXPECT_EQ(asked, 0);  // horizontal asks the radiation of direction 0
  // Summer: class 40 brings 20/100 (not above a fifth), class 0 is included too:
  // direct (5*20+100)*20 + 100*80 = 12000 Wh, diffuse 50*100 = 5000 Wh.
  EXPECT_EQ(v.sums[0], Dec("12", "0"));
  EXPECT_EQ(v.sums[1], Dec("5", "0"));
  // Winter: class 0 alone holds 80 of the 100 hours: 100*80 = 8000, 50*80 = 4000.
  EXPECT_EQ(v.sums[2], Dec("8", "0"));
  EXPECT_EQ(v.sums[3], Dec("4", "0"));
  // No hours at all: no fifth to sum, the boxes stay empty.
  run.Kv_EffectiveHours = EffectiveHoursTable{};
  EXPECT_EQ(w.Refresh().sums[0], "");
}

TEST_F(SolarLoadDialog, FillsAndEditsStayInTheCopyUntilOk) {
  const SolarLoadDistributionTable table = Pv().Pv_SolLastFlyttningFacLat;
  runTables().Pv_SolStorageFac.at(3, 1) = 0.9f;
  const SolarStorageFactorTable factors = runTables().Pv_SolStorageFac;
  SolarLoadDistributionWork w;
  w.Open();
  w.storageClass = 1;
  w.direction = 2;
  w.LoadOlder();
  const auto view = w.Refresh();
  for (const std::string& cell : view.grid[1]) EXPECT_EQ(cell, "68");
  w.storageClass = 3;
  w.SetStorageForAllDirections("0.3");
  for (int d = 0; d <= 5; ++d) EXPECT_FLOAT_EQ(w.factors.at(3, d), 0.3f);
  EXPECT_FLOAT_EQ(w.factors.at(2, 1), 0.1f);
  w.ResetDefaults();
  // Nothing reached the program: the dialog's Cancel drops the copy.
  EXPECT_EQ(Pv().Pv_SolLastFlyttningFacLat, table);
  EXPECT_EQ(runTables().Pv_SolStorageFac, factors);
  EXPECT_EQ(Pv().Pv_ChangeTime, kUneditedChangeTime);
  EXPECT_EQ(runs, 0);
}

TEST_F(SolarLoadDialog, OkStoresMarksAndRecalculatesEvenUnchanged) {
  SolarLoadDistributionWork w;
  w.Open();
  int before = 0;
  w.Ok([&] { before = runs + 1; });
  EXPECT_EQ(before, 1);  // the summary is closed before the run
  EXPECT_EQ(runs, 1);
  EXPECT_NE(Pv().Pv_ChangeTime, kUneditedChangeTime);
  EXPECT_EQ(appState().CurrentOperation, "Sollastfördelning");

  w.Open();
  w.storageClass = 3;
  w.direction = 4;
  w.SetStorageText("0.2");
  ASSERT_TRUE(w.SetGridText(0, 6, "55"));
  w.Ok({});
  EXPECT_FLOAT_EQ(runTables().Pv_SolStorageFac.at(3, 4), 0.2f);
  EXPECT_EQ(Pv().Pv_SolLastFlyttningFacLat.at(1, 4, 1, 3, 6), 55);
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace qn7
