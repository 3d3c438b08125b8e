#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/input/bv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/hot_water_test_support.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

constexpr double kWaterHeatPerVolume = 4177.43 / 3.6 / 1000;

// A small climate: hours only in class 0 (0 degC) and class 10 (5 degC); the heated zone at
// 21 degC by day and 19 degC by night; the outdoor side at the class's temperature by day and
// 2 K colder by night. January has both classes, February none, March has them without a month
// factor.
class HotWaterPrepTest : public test::HotWaterTest {
 protected:
  void SetUp() override {
    HotWaterTest::SetUp();
    Bv().Bv_Totalyta = 100;
    RunTables& run = runTables();
    run.USERDAY_I = 1;
    for (int T = -100; T <= 100; ++T) {
      run.Lv_ClassIndoorTemp.at(1, 1, T) = 21;
      run.Lv_ClassIndoorTemp.at(1, 2, T) = 19;
      run.Kv_DayPartTemp.at(1, T) = static_cast<Single>(T) / 2;
      run.Kv_DayPartTemp.at(2, T) = static_cast<Single>(T) / 2 - 2;
    }
    run.Kv_EffectiveHours.at(1, 0) = 1000;
    run.Kv_EffectiveHours.at(2, 0) = 1400;
    run.Kv_EffectiveHours.at(1, 10) = 2000;
    run.Kv_EffectiveHours.at(2, 10) = 2800;
    MonthShareTable& share = climateTables().Kv_MonthShare;
    share.at(0, 1, 0) = 0.5f;
    share.at(0, 1, 10) = 0.25f;
    share.at(0, 3, 0) = 0.5f;
    run.MonthFactors.at(1, 1) = 2;
    run.MonthFactors.at(1, 2) = 2;
    run.MonthFactors.at(1, 3) = 0;

    r.Menu = 1;
    r.HotWatertemp = 55;
    r.ColdWaterTempWinter = 10;
    r.ColdWaterTempSummer = 10;
    r.PartSummerTimeAuto = 1;
    r.PartNightTimeAuto = 1;
    r.UA_Int = 1;
    r.HeatBalance_i = 10;
    r.UA = 2;
    r.HeatBalance_o = 5;
    r.DimEffekt = 30;
    r.ConsumeSort = 4;
    r.Consume = 10;
  }
  static Single H(int kind, int part, int T) { return runTables().HotWaterHeatTable.at(1, kind, part, T); }

  HotWater_Class r;
};

TEST_F(HotWaterPrepTest, TheLossesFollowTheTwoSidesAndNeverTurnNegative) {
  // The tank stands in the heated zone: its UA joins the loss towards it.
  runTables().Lv_ClassIndoorTemp.at(1, 1, -100) = 60;
  runTables().Kv_DayPartTemp.at(1, 100) = 60;
  r.PreSet();
  EXPECT_FLOAT_EQ(H(1, 1, 0), (55 - 21) * 12 / 100.0f);
  EXPECT_FLOAT_EQ(H(1, 2, 0), (55 - 19) * 12 / 100.0f);
  EXPECT_FLOAT_EQ(H(1, 0, 0), H(1, 2, 0));
  EXPECT_FLOAT_EQ(H(2, 1, 10), (55 - 5) * 5 / 100.0f);
  EXPECT_FLOAT_EQ(H(2, 2, 10), (55 - 3) * 5 / 100.0f);
  EXPECT_FLOAT_EQ(H(2, 0, 10), H(2, 2, 10));
  EXPECT_FLOAT_EQ(H(1, 1, -100), 0);  // zone warmer than the water
  EXPECT_FLOAT_EQ(H(2, 1, 100), 0);   // outdoor air warmer than the water

  // Standing outside, the tank's UA joins the outdoor side instead.
  r.UA_Int = 0;
  r.PreSet();
  EXPECT_FLOAT_EQ(H(1, 1, 0), (55 - 21) * 10 / 100.0f);
  EXPECT_FLOAT_EQ(H(2, 1, 0), 55 * 7 / 100.0f);
}

TEST_F(HotWaterPrepTest, TheEvenCaseSpreadsTheUseOverEveryClassAndSumsTheMonths) {
  r.PreSet();
  EXPECT_FLOAT_EQ(r.PartSummerTime, 50);
  EXPECT_NEAR(r.PartNightTime, 1400.0 / 24, 1e-4);

  // Hand reckoning of the yearly loss, Wh per m2.
  const double S2 = 4.08 * 3000, S4 = 4.32 * 4200;
  const double S3 = 2.75 * 1000 + 2.5 * 2000, S5 = 2.85 * 1400 + 2.6 * 2800;
  const double lossTotal = S2 + S3 + S4 + S5;
  ASSERT_NEAR(lossTotal, 49404, 1e-6);
  const double lossVolume = lossTotal / 45 / kWaterHeatPerVolume;
  const HotWaterWorking& w = r.Working();
  EXPECT_FLOAT_EQ(w.MeanTempDiff, 45);
  EXPECT_NEAR(w.LossVolume, lossVolume, lossVolume * 1e-5);
  // Kind 4: a tenth of the consumption times three, plus the losses.
  EXPECT_NEAR(w.UseVolume, 3 + lossVolume, lossVolume * 1e-5);
  const double energy = 45 * kWaterHeatPerVolume * (3 + lossVolume);
  const double power = energy * 50 / 100 / 8.76 / 100;
  EXPECT_NEAR(w.WinterPower, power, power * 1e-5);
  EXPECT_FLOAT_EQ(w.SummerPower, w.WinterPower);

  for (int T : {-100, 0, 10, 100}) {
    SCOPED_TRACE(T);
    for (int part = 0; part <= 2; ++part) EXPECT_FLOAT_EQ(H(0, part, T), w.WinterPower);
    EXPECT_FLOAT_EQ(H(3, 1, T), H(1, 1, T) + H(0, 1, T) + H(2, 1, T));
    EXPECT_FLOAT_EQ(H(3, 2, T), H(1, 2, T) + H(0, 2, T) + H(2, 2, T));
    EXPECT_FLOAT_EQ(H(3, 0, T), H(3, 1, T) + H(3, 2, T));
  }

  // Design power per m2 in W; no use factors, so the use splits in two equal halves.
  EXPECT_FLOAT_EQ(r.q(1), 300);
  EXPECT_FLOAT_EQ(r.q(2), 300);
  EXPECT_FLOAT_EQ(r.q(3), 1);
  EXPECT_FLOAT_EQ(r.q(4), 1);

  // January: both classes; the largest sums and the weighted sums.
  EXPECT_FLOAT_EQ(r.Qm(1, 1), H(3, 1, 0));
  EXPECT_FLOAT_EQ(r.Qm(1, 2), H(3, 2, 0));
  EXPECT_NEAR(r.Qm(1, 3), H(3, 1, 0) * 0.5 * 2 + H(3, 1, 10) * 0.25 * 2, 1e-4);
  EXPECT_NEAR(r.Qm(1, 4), H(3, 2, 0) * 0.5 * 2 + H(3, 2, 10) * 0.25 * 2, 1e-4);
  // February and March: no class counts.
  for (int m : {2, 3}) {
    EXPECT_FLOAT_EQ(r.Qm(m, 1), -1000);
    EXPECT_FLOAT_EQ(r.Qm(m, 2), -1000);
    EXPECT_FLOAT_EQ(r.Qm(m, 3), 0);
    EXPECT_FLOAT_EQ(r.Qm(m, 4), 0);
  }
  EXPECT_FLOAT_EQ(r.Qm(0, 1), 0);  // the year is not written
}

TEST_F(HotWaterPrepTest, TheConsumptionKindDecidesTheUseVolumeAndTheRunValues) {
  const double lossTotal = 49404;
  struct Case {
    Integer sort;
    Integer lossIncluded;
    double useVolume;
    double q3;
  };
  // Consume 10: kWh/m2 (1), kWh (2), MWh (3).
  const Case cases[] = {
      {0, 0, lossTotal / 45 / kWaterHeatPerVolume + 10, 1},
      {1, 0, (100 * 10 + lossTotal) / 45 / kWaterHeatPerVolume, (10 * 1000 + lossTotal) / 2},
      {1, 1, 100.0 * 10 / 45 / kWaterHeatPerVolume, 10 * 1000 / 2.0},
      {2, 0, (10 + lossTotal) / 45 / kWaterHeatPerVolume, (10 * 1000 / 100.0 + lossTotal) / 2},
      {3, 1, 10000.0 / 45 / kWaterHeatPerVolume, 10 * 1000000 / 100.0 / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.sort << " losses included " << c.lossIncluded);
    r.ConsumeSort = c.sort;
    r.HeatBalance_inc = c.lossIncluded;
    r.PreSet();
    EXPECT_NEAR(r.Working().UseVolume, c.useVolume, c.useVolume * 1e-5);
    EXPECT_NEAR(r.q(3), c.q3, c.q3 * 1e-5);
    EXPECT_FLOAT_EQ(r.q(4), r.q(3));
  }
}

TEST_F(HotWaterPrepTest, NothingHappensWhileTheDetailedInputIsNotInUse) {
  r.Menu = 0;
  r.PartSummerTime = 30;
  r.Setq(1, 7);
  runTables().HotWaterHeatTable.at(1, 3, 1, 0) = 5;
  r.PreSet();
  EXPECT_FLOAT_EQ(r.PartSummerTime, 30);
  EXPECT_FLOAT_EQ(r.q(1), 7);
  EXPECT_FLOAT_EQ(H(3, 1, 0), 5);
  EXPECT_FLOAT_EQ(H(1, 1, 0), 0);
}

TEST_F(HotWaterPrepTest, TheSeasonalCaseKeepsTheSumsAndRunValuesItHad) {
  // A colder cold water in winter: the winter power is larger than the summer power.
  r.ColdWaterTempWinter = 5;
  r.Setq(3, 7);
  r.SetQm(1, 3, 8);
  runTables().HotWaterHeatTable.at(1, 3, 1, 0) = 5;
  r.PreSet();
  EXPECT_GT(r.Working().WinterPower, r.Working().SummerPower);
  // No use factor is ever set: the use per class is nothing and the rest stays.
  EXPECT_FLOAT_EQ(H(0, 1, 0), 0);
  EXPECT_FLOAT_EQ(H(0, 2, 10), 0);
  EXPECT_FLOAT_EQ(r.Working().UseEnergySum, 0);
  EXPECT_FLOAT_EQ(H(3, 1, 0), 5);
  EXPECT_FLOAT_EQ(r.q(3), 7);
  EXPECT_FLOAT_EQ(r.Qm(1, 3), 8);
  EXPECT_GT(H(1, 1, 0), 0);  // the losses are written
}

TEST_F(HotWaterPrepTest, AnUnknownConsumptionKindIsReportedAfterTheLosses) {
  popt().Language().SetStrings(9615, "Okänd typ av varmvattenanvändning");
  r.ConsumeSort = 7;
  r.Setq(3, 7);
  runTables().HotWaterHeatTable.at(1, 0, 1, 0) = 5;
  r.PreSet();
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{"Okänd typ av varmvattenanvändning"});
  EXPECT_FLOAT_EQ(r.q(3), 7);
  EXPECT_FLOAT_EQ(H(0, 1, 0), 5);
  EXPECT_GT(H(1, 1, 0), 0);
}

TEST_F(HotWaterPrepTest, HotWaterNoWarmerThanTheColdWaterStopsWithADivisionError) {
  r.HotWatertemp = 10;
  EXPECT_EQ(ErrorNumberOf([&] { r.PreSet(); }), 11);
  EXPECT_FLOAT_EQ(H(2, 1, 0), 10 * 5 / 100.0f);  // the losses were written first
}

TEST_F(HotWaterPrepTest, AProjectWithoutFloorAreaHasNoHotWaterHeatPerSquareMetre) {
  runTables().HotWaterHeatTable.at(1, 3, 1, 0) = 5;
  runTables().HotWaterHeatTable.at(1, 1, 2, 10) = 5;
  runTables().HotWaterHeatTable.at(2, 3, 1, 0) = 6;  // the other user day is left alone
  r.Setq(1, 7);
  r.SetQm(4, 2, 8);
  Bv().Bv_Totalyta = 0;
  EXPECT_EQ(ErrorNumberOf([&] { r.PreSet(); }), 0);
  for (int kind = 0; kind <= 3; ++kind)
    for (int part = 0; part <= 2; ++part) EXPECT_FLOAT_EQ(H(kind, part, 0), 0);
  EXPECT_FLOAT_EQ(H(1, 2, 10), 0);
  EXPECT_FLOAT_EQ(runTables().HotWaterHeatTable.at(2, 3, 1, 0), 6);
  EXPECT_FLOAT_EQ(r.q(1), 0);
  EXPECT_FLOAT_EQ(r.Qm(4, 2), 0);
  EXPECT_TRUE(boxes_.Records().empty());
}

TEST_F(HotWaterPrepTest, TheSecondUserDayFillsItsOwnTable) {
  runTables().USERDAY_I = 2;
  for (int T = -100; T <= 100; ++T) {
    runTables().Lv_ClassIndoorTemp.at(2, 1, T) = 15;
    runTables().Lv_ClassIndoorTemp.at(2, 2, T) = 15;
  }
  r.PreSet();
  EXPECT_FLOAT_EQ(runTables().HotWaterHeatTable.at(2, 1, 1, 0), (55 - 15) * 12 / 100.0f);
  EXPECT_FLOAT_EQ(runTables().HotWaterHeatTable.at(1, 1, 1, 0), 0);
}

}  // namespace
}  // namespace qn7
