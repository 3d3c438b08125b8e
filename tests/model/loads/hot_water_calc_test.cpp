#include <gtest/gtest.h>

#include <string>

#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/hot_water_test_support.h"
#include "model/run/run_tables.h"
#include "platform/form_access.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

// A climate whose classes -39..60 each hold 1 % of the year (real outdoor temperature).
void UniformClimate() {
  RunTables& run = runTables();
  for (int T = -100; T <= 100; ++T) {
    run.Kv_ClimatePercent.at(0, T) = T >= -39 && T <= 60 ? 1.0f : 0.0f;
    run.Kv_ClimatePartOfYear.at(0, T) = T < -39 ? 0.0f : T > 60 ? 100.0f : static_cast<Single>(T + 40);
  }
}

class HotWaterCalcTest : public test::HotWaterTest {
 protected:
  void SetUp() override {
    HotWaterTest::SetUp();
    Bv().Bv_Totalyta = 1000;
    Lv().Lv_DaysPerWeek[1] = 5;
    Lv().Lv_DaysPerWeek[2] = 2;
    UniformClimate();
  }
  // A project of 1000 m2 using 20 kWh/m2 a year of water heated from 10 to 55 degC, drawn at
  // 30 l/min for 10 minutes at most.
  static void Typical(HotWater_Class& r) {
    r.ConsumeSort = 1;
    r.Consume = 20;
    r.HotWatertemp = 55;
    r.ColdWaterTempWinter = 8;
    r.ColdWaterTempSummer = 12;
    r.HeatBalance_i = 20;
    r.MaxFlow = 30;
    r.DurationOfMaxflow = 10;
  }
  // The typical project with both limits at 10 degC, which puts 60 % of the uniform year in
  // winter classes and 40 % in summer ones, and the shares it would be typed with.
  static void EvenLimits(HotWater_Class& r, Single summer, Single weekend, Single night) {
    Typical(r);
    r.WinterTemp = r.SommerTemp = 10;
    r.PartSummerTime = summer;
    r.PartWeekendTime = weekend;
    r.PartNightTime = night;
  }
  static void AddShareBoxes(MapFormAccess& dialog) {
    for (int i = 0; i <= 2; ++i) dialog.Add("DistributionOverTime", "TextBox", i);
  }
};

// ---- Summer and winter shares of the year ---------------------------------------------------

TEST_F(HotWaterCalcTest, TheSeasonSharesComeFromTheClimateAtTheTwoLimits) {
  HotWater_Class r;
  r.SommerTemp = 12.3f;  // between classes 24 and 25
  r.WinterTemp = -60;    // beyond the range: -49
  r.PartSummerTime = 40;
  r.GetSommerPart();
  EXPECT_FLOAT_EQ(r.WinterTemp, -49);
  EXPECT_NEAR(r.SommerTempAndel, 1 - 0.64 - 0.01 * 0.6, 1e-6);
  EXPECT_FLOAT_EQ(r.WinterTempAndel, 0);
  EXPECT_NEAR(r.BetweenTempAndel, 0.646, 1e-6);
  EXPECT_NEAR(r.SommerPart, 0.677, 1e-6);
  EXPECT_NEAR(r.WinterPart, 0.323, 1e-6);
  EXPECT_FLOAT_EQ(r.SommerPart + r.WinterPart, 1);
  EXPECT_FLOAT_EQ(r.SommerPartInv, 1 / r.SommerPart);
  EXPECT_FLOAT_EQ(r.WinterPartInv, 1 / r.WinterPart);
  EXPECT_FLOAT_EQ(r.PartWinterTime, 60);

  // A limit below a class middle takes part of the class above it.
  r.WinterTemp = -5.3f;  // 2 x = -10.6: class -10, fraction -0.6
  r.GetSommerPart();
  EXPECT_NEAR(r.WinterTempAndel, 0.30 - 0.01 * 0.6, 1e-6);
  r.SommerTemp = 60;
  r.GetSommerPart();
  EXPECT_FLOAT_EQ(r.SommerTemp, 49);
  EXPECT_FLOAT_EQ(r.SommerTempAndel, 0);  // every class lies below 49 degC
}

TEST_F(HotWaterCalcTest, WithALimitNotSetTheYearIsHalfSummerHalfWinter) {
  for (const auto& limits : {std::pair{-999.0f, 5.0f}, std::pair{14.0f, -999.0f}}) {
    HotWater_Class r;
    r.SommerTemp = limits.first;
    r.WinterTemp = limits.second;
    r.SommerPartInv = 3;
    r.GetSommerPart();
    EXPECT_FLOAT_EQ(r.SommerPart, 0.5f);
    EXPECT_FLOAT_EQ(r.WinterPart, 0.5f);
    EXPECT_FLOAT_EQ(r.SommerPartInv, 3);
    EXPECT_FLOAT_EQ(r.WinterPartInv, 1000);
  }
}

// Before a run has shared the climate's hours out over the classes (a project just opened, whose
// record's load calculates) there is nothing to take the shares from: they stay as stored, not a
// year of summer only (1, 0 and an inverse of 1000000).
TEST_F(HotWaterCalcTest, WithoutTheClimatesSharesPerClassTheStoredSharesStay) {
  runTables() = RunTables{};
  HotWater_Class r;
  r.SommerTemp = 15.28f;
  r.WinterTemp = 1.82f;
  r.SommerTempAndel = 0.25f, r.WinterTempAndel = 0.375f, r.BetweenTempAndel = 0.375f;
  r.SommerPart = 0.4375f, r.WinterPart = 0.5625f;
  r.SommerPartInv = 1000, r.WinterPartInv = 1000;
  r.PartSummerTime = 40;
  r.GetSommerPart();
  EXPECT_EQ(r.SommerTempAndel, 0.25f);
  EXPECT_EQ(r.WinterTempAndel, 0.375f);
  EXPECT_EQ(r.BetweenTempAndel, 0.375f);
  EXPECT_EQ(r.SommerPart, 0.4375f);
  EXPECT_EQ(r.WinterPart, 0.5625f);
  EXPECT_EQ(r.SommerPartInv, 1000.0f);
  EXPECT_EQ(r.WinterPartInv, 1000.0f);
  EXPECT_EQ(r.PartWinterTime, 60.0f);
}

TEST_F(HotWaterCalcTest, AnEmptySeasonHasALargeInverse) {
  HotWater_Class r;
  r.SommerTemp = -49;  // every hour is summer
  r.WinterTemp = -49;
  r.GetSommerPart();
  EXPECT_FLOAT_EQ(r.WinterPart, 0);
  EXPECT_FLOAT_EQ(r.WinterPartInv, 1000000);
  EXPECT_FLOAT_EQ(r.SommerPart, 1);
}

// ---- Distribution factors --------------------------------------------------------------------

TEST_F(HotWaterCalcTest, TheDistributionFactorsNumberWinterAsPartOfYearOne) {
  HotWater_Class r;
  Typical(r);
  // Limits 5 and 15 degC on the uniform climate: half the year below 5, 30 % above 15 and the
  // 20 % between shared evenly, so winter 0.6 and summer 0.4.
  r.WinterTemp = 5;
  r.SommerTemp = 15;
  r.PartSummerTimeAuto = 1;
  r.PartWeekendTimeAuto = 1;
  r.PartNightTimeAuto = 1;
  MapFormAccess dialog("HotWater_II_Form");
  AddShareBoxes(dialog);
  r.Calc(&dialog);

  EXPECT_FLOAT_EQ(r.PartOfTime(1, 1), 0.6f);  // winter
  EXPECT_FLOAT_EQ(r.PartOfTime(1, 2), 0.4f);  // summer
  EXPECT_FLOAT_EQ(r.PartOfTime(2, 1), 5.0f / 7);
  EXPECT_FLOAT_EQ(r.PartOfTime(3, 2), 14.0f / 24);
  // Equal use, in per cent as the boxes show them: 40, 2/7 and 14/24 of the time.
  EXPECT_FLOAT_EQ(r.PartSummerTime, 40);
  EXPECT_FLOAT_EQ(r.PartWeekendTime, 200.0f / 7);
  EXPECT_FLOAT_EQ(r.PartNightTime, 1400.0f / 24);
  EXPECT_EQ(dialog.Text(ControlId("DistributionOverTime", 0)), "40");
  EXPECT_EQ(dialog.Text(ControlId("DistributionOverTime", 1)), "28,57143");
  EXPECT_EQ(dialog.Text(ControlId("DistributionOverTime", 2)), "58,33333");

  EXPECT_NEAR(r.GetDistrubFactors(1, 1, 1), 0.6 * 5 / 7 * 10 / 24, 1e-6);
  EXPECT_NEAR(r.GetDistrubFactors(2, 2, 2), 0.4 * 2 / 7 * 14 / 24, 1e-6);
  EXPECT_FLOAT_EQ(r.GetDistrubFactors(0, 0, 0), 1);
  // Each part used in proportion to its time: factor 1.
  EXPECT_NEAR(r.GetPartOfFactors(1, 1, 1), 1, 1e-5);
  EXPECT_NEAR(r.GetPartOfFactors(2, 2, 1), 1, 1e-5);
  EXPECT_NEAR(r.GetPartOfFactors(0, 0, 0), 1, 1e-6);
  EXPECT_NEAR(r.GetPartOfFactors(1, 0, 0), 0.5, 1e-6);
  EXPECT_NEAR(r.GetDistrubFactorsC(0, 0, 0), 0.5, 1e-6);
  EXPECT_NEAR(r.GetDistrubFactorsShow(1, 0, 0), 60, 1e-4);
  EXPECT_NEAR(r.DistrubShowMax(1), 60, 1e-4);
  EXPECT_NEAR(r.DistrubShowMax(4), 0.6 * 5 / 7 * 14 / 24 * 100, 1e-4);
}

TEST_F(HotWaterCalcTest, TheUseFactorGoesOverFromWinterToSummerBetweenTheLimits) {
  HotWater_Class r;
  Typical(r);
  // Equal halves of the year (no limits) with 35 % of the use in summer: the winter's use factor
  // 0.65 / 0.5 = 1.3, the summer's 0.35 / 0.5 = 0.7, whatever the week and day shares.
  r.WinterTemp = -999;
  r.SommerTemp = -999;
  r.PartSummerTime = 35;
  r.PartWeekendTimeAuto = 1;
  r.PartNightTimeAuto = 1;
  r.Calc();
  // Limits 0 and 14 degC: cold outdoor temperatures take the winter factor, warm ones the summer
  // factor, and 3.5 degC lies a quarter of the way: 0.25 x 0.7 + 0.75 x 1.3 = 1.15.
  struct Case {
    Single outdoor, factor;
  } cases[] = {{-20, 1.3f}, {0, 1.3f}, {3.5f, 1.15f}, {14, 0.7f}, {20, 0.7f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outdoor);
    EXPECT_NEAR(r.PartOfFactorForTemp(c.outdoor, 0, 14, 1, 2), c.factor, 1e-5);
  }
  EXPECT_EQ(ErrorNumberOf([&] { r.PartOfFactorForTemp(0, 0, 14, 3, 0); }), 9);
}

// A year of 8760 hours, each class 1 % of it, split 10/24 day and 14/24 night.
void UniformClassHours() {
  RunTables& run = runTables();
  for (int T = -39; T <= 60; ++T) {
    run.Kv_EffectiveHours.at(0, T) = 87.6f;
    run.Kv_EffectiveHours.at(1, T) = 36.5f;
    run.Kv_EffectiveHours.at(2, T) = 51.1f;
  }
}

// The year's hot-water energy, shared out over the classes, the week and the day, comes back
// whole, and each part gets its share of it: the one typed, or the part's share of the time when
// its share follows equal use. The limits both at 10 degC put 60 % of the year in winter classes
// and 40 % in summer ones.
TEST_F(HotWaterCalcTest, TheYearsEnergyComesBackWholeInItsSharesOfYearWeekAndDay) {
  UniformClassHours();
  struct Case {
    Integer summerAuto, weekendAuto, nightAuto;
    double summer, weekend, night;  // expected shares of the energy
  };
  const double week = 2.0 / 7, night = 14.0 / 24;
  const Case cases[] = {{0, 0, 0, 0.35, 0.2, 0.45},  {1, 0, 0, 0.4, 0.2, 0.45},  {0, 1, 0, 0.35, week, 0.45},
                        {0, 0, 1, 0.35, 0.2, night}, {1, 1, 0, 0.4, week, 0.45}, {1, 0, 1, 0.4, 0.2, night},
                        {0, 1, 1, 0.35, week, night}, {1, 1, 1, 0.4, week, night}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "equal use " << c.summerAuto << c.weekendAuto << c.nightAuto);
    HotWater_Class r;
    EvenLimits(r, 35, 20, 45);
    r.PartSummerTimeAuto = c.summerAuto;
    r.PartWeekendTimeAuto = c.weekendAuto;
    r.PartNightTimeAuto = c.nightAuto;
    MapFormAccess dialog("HotWater_II_Form");
    AddShareBoxes(dialog);
    r.Calc(&dialog);
    // kWh over the 1000 m2: power W/m2 x hours.
    double total = 0, summer = 0, weekend = 0, nightUse = 0;
    for (int T = -100; T <= 100; ++T)
      for (int w = 1; w <= 2; ++w)
        for (int d = 1; d <= 2; ++d) {
          const double e = static_cast<double>(r.AveragePower(w, d, T)) * r.RunTime(w, d, T) * 1000 / 1000;
          total += e;
          if (T > 20) summer += e;
          if (w == 2) weekend += e;
          if (d == 2) nightUse += e;
        }
    EXPECT_NEAR(total, 20000, 0.5);
    EXPECT_NEAR(r.Working().YearEnergy, 20000, 0.01);
    EXPECT_NEAR(summer / total, c.summer, 1e-4);
    EXPECT_NEAR(weekend / total, c.weekend, 1e-4);
    EXPECT_NEAR(nightUse / total, c.night, 1e-4);
    // The share of the summer weekend nights, in per cent: the product of the three.
    EXPECT_NEAR(r.GetDistrubFactorsShow(2, 2, 2), c.summer * c.weekend * c.night * 100, 1e-4);
    // A typed share stays as typed; an equal-use one is stored and shown in its box.
    const struct {
      Integer equal;
      Single share;
      double expected;
      int box;
    } shares[] = {{c.summerAuto, r.PartSummerTime, c.summer, 0},
                  {c.weekendAuto, r.PartWeekendTime, c.weekend, 1},
                  {c.nightAuto, r.PartNightTime, c.night, 2}};
    for (const auto& s : shares) {
      EXPECT_NEAR(s.share, s.expected * 100, 1e-4);
      EXPECT_EQ(dialog.Text(ControlId("DistributionOverTime", s.box)).empty(), s.equal == 0);
    }
  }
}

// Opening a project calculates without the dialog: its stored shares stay as they were, even
// where equal use gives others for the calculation.
TEST_F(HotWaterCalcTest, WithoutTheDialogTheStoredSharesStay) {
  UniformClassHours();
  HotWater_Class r;
  EvenLimits(r, 50, 30, 60);
  r.PartSummerTimeAuto = r.PartWeekendTimeAuto = r.PartNightTimeAuto = 1;
  r.Calc();
  EXPECT_FLOAT_EQ(r.PartSummerTime, 50);
  EXPECT_FLOAT_EQ(r.PartWeekendTime, 30);
  EXPECT_FLOAT_EQ(r.PartNightTime, 60);
  // The calculation takes 40 %, 2/7 and 14/24.
  EXPECT_NEAR(r.GetDistrubFactorsShow(2, 2, 2), 40.0 * 2 / 7 * 14 / 24, 1e-4);
}

// A week of seven working days has no weekend to use water in: its factors are 0 and the year's
// energy falls on the working days, whether the weekend's share is typed or follows equal use.
TEST_F(HotWaterCalcTest, AWeekWithoutWeekendPutsTheWholeUseOnTheWorkingDays) {
  Lv().Lv_DaysPerWeek[1] = 7;
  Lv().Lv_DaysPerWeek[2] = 0;
  UniformClassHours();
  for (Integer equal : {Integer{0}, Integer{1}}) {
    SCOPED_TRACE(equal);
    HotWater_Class r;
    EvenLimits(r, 0, 20, 0);
    r.PartWeekendTimeAuto = equal;
    EXPECT_EQ(ErrorNumberOf([&] { r.Calc(); }), 0);
    double total = 0;
    for (int T = -100; T <= 100; ++T)
      for (int d = 1; d <= 2; ++d) {
        EXPECT_FLOAT_EQ(r.GetPartOfFactors(1, 2, d), 0);
        total += static_cast<double>(r.AveragePower(1, d, T)) * r.RunTime(1, d, T);
      }
    EXPECT_NEAR(total, 20000, 0.5);
  }
}

TEST_F(HotWaterCalcTest, TheGroupsPickTheirPartCombinations) {
  EXPECT_TRUE(HotWater_Class::SelectPartCombination(1, 1, 0, 0));
  EXPECT_FALSE(HotWater_Class::SelectPartCombination(1, 0, 0, 0));
  EXPECT_FALSE(HotWater_Class::SelectPartCombination(1, 1, 1, 0));
  EXPECT_TRUE(HotWater_Class::SelectPartCombination(2, 2, 0, 1));
  EXPECT_FALSE(HotWater_Class::SelectPartCombination(2, 2, 1, 1));
  EXPECT_TRUE(HotWater_Class::SelectPartCombination(3, 1, 2, 0));
  EXPECT_FALSE(HotWater_Class::SelectPartCombination(3, 1, 2, 1));
  EXPECT_TRUE(HotWater_Class::SelectPartCombination(4, 1, 1, 1));
  EXPECT_FALSE(HotWater_Class::SelectPartCombination(4, 1, 0, 1));
  EXPECT_FALSE(HotWater_Class::SelectPartCombination(5, 1, 1, 1));
}

// ---- Yearly energy ------------------------------------------------------------------------------

TEST_F(HotWaterCalcTest, TheConsumptionKindGivesTheYearsEnergyAndVolume) {
  struct Case {
    Integer sort;
    float consume;
    double energy;  // kWh
    double volume;  // m3
    bool lossShown;
  };
  const double perFlow = 45 * 4.181;
  const Case cases[] = {
      {0, 100, 100 * perFlow, 100, false},
      {1, 20, 20000, 20000 / perFlow, true},
      {2, 20000, 20000, 20000 / perFlow, true},
      {3, 20, 20000, 20000 / perFlow, true},
      {4, 300, 100 * perFlow, 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sort);
    HotWater_Class r;
    Typical(r);
    r.ConsumeSort = c.sort;
    r.Consume = c.consume;
    r.Calc();
    EXPECT_NEAR(r.Working().YearEnergy, c.energy, c.energy * 1e-6);
    EXPECT_NEAR(r.Working().YearVolume, c.volume, c.volume * 1e-6);
    EXPECT_NEAR(r.HotWaterEnergy(0, 0), c.energy, c.energy * 1e-6);
    EXPECT_NEAR(r.Annly_AveragePower, c.energy / 1000 / 8.76, 1e-5);
    EXPECT_EQ(r.Display().HeatBalance_LossIncl_Visible, c.lossShown);
    EXPECT_EQ(r.DescriptionOfConsume(),
              "Detta motsvarar totalt för varmvatten " + Format(c.energy / 1000, "0") + " kWh/m².år värme");
  }
}

TEST_F(HotWaterCalcTest, AnUnknownConsumptionKindLeavesTheYearlyValues) {
  HotWater_Class r;
  Typical(r);
  r.Calc();
  r.ConsumeSort = 9;
  r.Consume = 500;
  r.Calc();
  EXPECT_FLOAT_EQ(r.Working().YearEnergy, 20000);
  EXPECT_FLOAT_EQ(r.Annly_Power, 20000);
  EXPECT_TRUE(boxes_.Records().empty());
}

TEST_F(HotWaterCalcTest, HotWaterNoWarmerThanTheColdWaterGivesNoHeatToTheBuilding) {
  HotWater_Class r;
  Typical(r);
  r.HotWatertemp = 10;  // the mean of 8 and 12
  r.Calc();
  EXPECT_EQ(r.Display().HeatBalanceRes_Caption, "Varmvattnet ger inget tillskott till värme i byggnadszonen.");
  EXPECT_FLOAT_EQ(r.Working().HeatToBuilding, 0);
  EXPECT_FLOAT_EQ(r.Working().YearVolume, 20000 * 10000000000.0f);
}

// ---- The whole calculation -----------------------------------------------------------------------

TEST_F(HotWaterCalcTest, TheTypicalProjectWithoutATank) {
  runTables().Kv_EffectiveHours.at(0, 4) = 500;
  runTables().Kv_EffectiveHours.at(1, 4) = 200;
  runTables().Kv_EffectiveHours.at(2, 4) = 300;
  HotWater_Class r;
  Typical(r);
  r.Calc();
  const HotWaterWorking& w = r.Working();
  const HotWaterDisplay& d = r.Display();
  EXPECT_FLOAT_EQ(w.MeanColdTemp, 10);
  EXPECT_FLOAT_EQ(r.TempDiff(), 45);
  EXPECT_FLOAT_EQ(w.HeatPerFlow, 45 * 4.181f);
  EXPECT_FLOAT_EQ(w.HeatToBuilding, 0.9f);  // 20 W/K x 45 K
  EXPECT_EQ(d.HeatBalanceRes_Caption, "Varmvattnet ger 0,90 kW värme till byggnaden.");
  EXPECT_FLOAT_EQ(r.Annly_Power, 20000);
  EXPECT_FLOAT_EQ(r.Annly_AveragePower, 20 / 8.76f);
  // The run times are the hours, the working days' 5/7 of them.
  EXPECT_FLOAT_EQ(r.RunTime(0, 1, 4), 200);
  EXPECT_FLOAT_EQ(r.RunTime(0, 2, 4), 300);
  EXPECT_FLOAT_EQ(r.RunTime(1, 0, 4), 500 * 5.0f / 7);

  // 30 l/min = 0.5 l/s at 188.145 kJ per litre.
  EXPECT_FLOAT_EQ(w.MaxFlowPerSecond, 0.5f);
  EXPECT_NEAR(w.MaxFlowPower, 94.0725, 1e-4);
  EXPECT_FLOAT_EQ(w.MaxFlowSeconds, 600);
  const double yearVolume = 20000 / (45 * 4.181);
  EXPECT_NEAR(w.MeanFlowHour, yearVolume / 8.76, 1e-4);
  EXPECT_EQ(d.ShowAverageFlow_Caption, "(" + Format(yearVolume, "0") + " m³/år) medelflödet över året är " +
                                           Format(yearVolume / 8.76, "0.0") + " l/h eller " +
                                           HotWater_Class::Waterflow(yearVolume / 8.76 / 60));
  EXPECT_FLOAT_EQ(w.PeakPower, 0);
  EXPECT_NEAR(w.AccumulatorPower, 94.0725, 1e-4);

  EXPECT_EQ(d.LowestPowerCaption_Caption, "Minsta möjliga effekt är 0");
  EXPECT_EQ(r.ConsequenceText(), "Dimensionerad effekt 94 kW");
  EXPECT_EQ(d.DurationOfMaxflowConsequence_Caption, "Dimensionerad effekt 94 kW");
  EXPECT_EQ(d.ShowAckTime_Caption, "Ingen ackumulering");
  EXPECT_EQ(d.ShowDimPw_Caption, "Dimensionerande effekt för ackumulatorvärme är 94 kW");
  // 0.5 l/s x 45 K x 4.181 kJ/(l K) = 94.07 kW, written as a number the power box reads back.
  EXPECT_EQ(d.DimPower_Text, "94,1");
  EXPECT_FALSE(d.DurationOfMaxflowConsequence_Visible);
  EXPECT_TRUE(d.DimPower_Visible);
  EXPECT_FALSE(d.ShowResult_Visible);
  EXPECT_FALSE(d.DurationOfMaxflow_Visible);
  const double minutes = 20000 / 8760.0 / 94.0725 * 60;
  EXPECT_NEAR(w.RunMinutes, minutes, 1e-5);
  EXPECT_EQ(d.ShowResult_Caption, "Varmvattenberedning går " + Format(minutes, "0.0") + " minuter per timma i genomsnitt");
  EXPECT_EQ(r.Ready, 0);
}

TEST_F(HotWaterCalcTest, TheMaximumFlowOfTheTapPointsIsShownWhenBothAreAutomatic) {
  HotWater_Class r;
  Typical(r);
  r.DimEffektAuto = 1;
  r.MaxFlowAuto = 1;
  r.Calc();
  // 1000 m2 of a building counted in tap points: 10 tap points.
  EXPECT_EQ(r.Display().MaxFlow_Text, "10,0");
  EXPECT_EQ(r.BasisText(), "Baserat på att byggnaden har " + r.DesignFlowBasisText());
  EXPECT_EQ(r.Display().MaxFlowConsequence_Caption, r.BasisText());
  EXPECT_TRUE(r.Display().DurationOfMaxflowConsequence_Visible);
  EXPECT_FALSE(r.Display().DimPower_Visible);

  Bv().Bv_Byggnad_Typ.at(0) = 2;  // counted in flats
  r.Calc();
  EXPECT_EQ(r.Display().MaxFlow_Text, Format(r.DesignFlow(), "0.0"));
}

TEST_F(HotWaterCalcTest, ATankLargeEnoughForTheMaximumFlowIsCalculated) {
  HotWater_Class r;
  Typical(r);
  r.Volume = 2000;
  EXPECT_EQ(ErrorNumberOf([&] { r.Calc(); }), 0);
  const HotWaterWorking& w = r.Working();
  const HotWaterDisplay& d = r.Display();
  EXPECT_EQ(r.ConsequenceText(), "Utan ackumulatortank skulle det behövas en dimensionerad effekt på 94 kW");
  // The tank lasts 2000 l / the mean flow, and 4000 s at the maximum flow.
  const double meanFlowSecond = 20000 / (45 * 4.181) / 8.76 / 3600;
  EXPECT_NEAR(w.TankSecondsMean, 2000 / meanFlowSecond, 1);
  EXPECT_FLOAT_EQ(w.TankSecondsMax, 4000);
  EXPECT_FLOAT_EQ(w.TankSecondsMin, 100000000);  // no minimum flow
  EXPECT_EQ(d.ShowAckTime_Caption, "Ackumulatortanken räcker i " + Format(2000 / meanFlowSecond / 3600, "0.0") +
                                       " timmar vid medelflöde och " + Format(4000 / 3600.0, "0.0") +
                                       " timmar vid maxflöde");
  // The tank's temperature is never given, so its power comes to the lowest power, 0.
  EXPECT_FLOAT_EQ(w.AccumulatorPower, 0);
  EXPECT_EQ(d.ShowDimPw_Caption, "Dimensionerande effekt för ackumulatorvärme är 0");
  EXPECT_EQ(d.DurationOfMaxflow_BackColor, 0xFFFFFF);
  EXPECT_EQ(d.DurationOfMaxflow_ForeColor, 0);
}

TEST_F(HotWaterCalcTest, AMaximumFlowLastingLongerThan546MinutesIsCalculated) {
  for (Integer minutes : {Integer{546}, Integer{547}, Integer{600}, Integer{32767}}) {
    SCOPED_TRACE(minutes);
    HotWater_Class r;
    Typical(r);
    r.DurationOfMaxflow = minutes;
    EXPECT_EQ(ErrorNumberOf([&] { r.Calc(); }), 0);
    EXPECT_FLOAT_EQ(r.Working().MaxFlowSeconds, minutes * 60.0f);
    EXPECT_FLOAT_EQ(r.Working().MaxFlowVolume, minutes * 60.0f * 0.5f);
  }
}

TEST_F(HotWaterCalcTest, AProjectWithoutFloorAreaHasNothingPerSquareMetre) {
  Bv().Bv_Totalyta = 0;
  runTables().Kv_EffectiveHours.at(1, 0) = 100;
  HotWater_Class r;
  Typical(r);
  r.ConsumeSort = 2;  // kWh for the whole building
  r.Consume = 5000;
  r.SommerTemp = 14;
  r.WinterTemp = 0;
  EXPECT_EQ(ErrorNumberOf([&] { r.Calc(); }), 0);
  EXPECT_FLOAT_EQ(r.Annly_Power, 5000);
  EXPECT_FLOAT_EQ(r.Annly_AveragePower, 0);
  EXPECT_FLOAT_EQ(r.AveragePower(1, 1, 0), 0);
  EXPECT_FLOAT_EQ(r.GetDistrubEnergyShow(1, 1, 1), 0);
  EXPECT_FLOAT_EQ(r.DistrubEnergyShowMax(4), 0);
  EXPECT_EQ(r.DescriptionOfConsume(), "Detta motsvarar totalt för varmvatten 0 kWh/m².år värme");
}

TEST_F(HotWaterCalcTest, TheAveragePowerPerClassAddsUpToTheYearsEnergy) {
  RunTables& run = runTables();
  for (int T = -20; T <= 40; ++T) {
    run.Kv_EffectiveHours.at(1, T) = 30;
    run.Kv_EffectiveHours.at(2, T) = 42;
    run.Kv_EffectiveHours.at(0, T) = 72;
  }
  HotWater_Class r;
  Typical(r);
  r.SommerTemp = 14;
  r.WinterTemp = 0;
  r.Calc();
  // Sum over classes, week parts and day parts of power (W/m2) x hours x area = the energy.
  double sum = 0;
  for (int T = -100; T <= 100; ++T)
    for (int w = 1; w <= 2; ++w)
      for (int d = 1; d <= 2; ++d) sum += static_cast<double>(r.AveragePower(w, d, T)) * r.RunTime(w, d, T);
  EXPECT_NEAR(sum * 1000 / 1000, 20000, 1);
  // The combined parts are sums of the unscaled parts, the winter side above the summer side.
  EXPECT_GT(r.AveragePower(1, 1, -10), r.AveragePower(1, 1, 40));
  EXPECT_FLOAT_EQ(r.RunTime(1, 0, 0), 72 * 5.0f / 7);
}

TEST_F(HotWaterCalcTest, TheDetailedInputsConvertBetweenFlowAndDesignPower) {
  // Option 0, automatic design power: the power of the maximum flow.
  HotWater_Class r;
  Typical(r);
  r.DetaledInputs = 1;
  r.Ackumlatorberäkning = 0;
  r.DimEffektAuto = 1;
  r.Calc();
  EXPECT_EQ(r.Display().DimPower_Text, HotWater_Class::PowerC(30 * 45 * 4.181 / 60));
  EXPECT_FALSE(r.Display().DimPower_Visible);

  // Option 0 with the design power given: the flow it covers.
  r.DimEffektAuto = 0;
  r.DimEffekt = 50;
  r.Calc();
  EXPECT_FLOAT_EQ(r.Working().AccumulatorPower, 50);
  EXPECT_EQ(r.Display().MaxFlow_Text, FormatWithDigits(Variant(HotWater_Class::FlowC(50 / 45.0 / 4.181 * 60)), 3));
  EXPECT_TRUE(r.Display().DimPower_Visible);

  // Option 1: one accumulator step each way.
  r.Ackumlatorberäkning = 1;
  r.DimEffektAuto = 1;
  r.Calc();
  const double drawOff = 30 * 45 * 4.181 / 60;
  EXPECT_EQ(r.Display().DimPower_Text,
            FormatWithDigits(Variant(HotWater_Class::PowerC(drawOff / (2.1225 - 0.003 * drawOff))), 3));
  r.DimEffektAuto = 0;
  r.Calc();
  EXPECT_EQ(r.Display().MaxFlow_Text,
            FormatWithDigits(Variant(HotWater_Class::FlowC(50 * (2.1225 - 0.003 * 50) / 45 / 4.181 * 60)), 3));

  // Option 5: the tank volume of the given power; with no tank temperature, none.
  r.Ackumlatorberäkning = 5;
  r.Volume = 700;
  r.Calc();
  EXPECT_FLOAT_EQ(r.Volume, 0);
  EXPECT_EQ(r.Display().VolumeOfAcumulator_Text, "0");
  EXPECT_FALSE(r.Display().VolumeOfAcumulator_Visible);
  EXPECT_EQ(r.Display().DimPowerAuto_Value, 1);
  EXPECT_TRUE(r.Display().ShowResult_Visible);
  EXPECT_TRUE(r.Display().DurationOfMaxflow_Visible);

  // An option beyond 5 only rewrites the volume text.
  r.Ackumlatorberäkning = 8;
  r.Volume = 123.4f;
  r.Calc();
  EXPECT_EQ(r.Display().VolumeOfAcumulator_Text, "123");
  EXPECT_FLOAT_EQ(r.Volume, 123.4f);

  // Option 0 at no temperature difference cannot give a flow.
  r.Ackumlatorberäkning = 0;
  r.HotWatertemp = 10;
  EXPECT_EQ(ErrorNumberOf([&] { r.Calc(); }), 11);
}

TEST_F(HotWaterCalcTest, AVeryThinTankIsNoTank) {
  HotWater_Class r;
  Typical(r);
  r.Volume = 0.00000005f;
  r.UA = 3;
  r.Calc();
  EXPECT_FLOAT_EQ(r.Volume, 0);
  EXPECT_FLOAT_EQ(r.UA, 0);
  EXPECT_EQ(r.Display().ShowAckTime_Caption, "Ingen ackumulering");
}

// ---- Dialog exchange -------------------------------------------------------------------------

class HotWaterCalcDialogTest : public HotWaterCalcTest {
 protected:
  void SetUp() override {
    HotWaterCalcTest::SetUp();
    for (const char* label : {"ShowDimPw", "HeatBalanceRes", "ShowAverageFlow", "LowestPowerCaption", "ShowAckTime",
                              "DurationOfMaxflowConsequence", "MaxFlowConsequence", "ShowResult",
                              "DurationOfMaxflowDescription", "DescriptionOfConsume", "HeatBalance_LossIncl"})
      form_.Add(label, "Label").caption = "gammal";
    for (const char* box : {"MaxFlow", "DimPower", "DurationOfMaxflow", "VolumeOfAcumulator"})
      form_.Add(box, "TextBox").text = "gammal";
    form_.Add("DimPowerAuto", "CheckBox");
    form_.Add("DurationOfMaxflowSort", "ComboBox");
    form_.Add("UA_OfAcumulatorToHeatedSpace", "CheckBox");
    form_.Add("Additional_Loss_from_ack", "Label", 0);
    form_.Add("Additional_Loss_from_ack", "Label", 1);
    for (const char* picture : {"Watertempgraph", "Lossisgraph", "Distrub_graph"}) form_.Add(picture, "PictureBox");
  }
  MapFormAccess form_{"HotWater_II_Form"};
};

TEST_F(HotWaterCalcDialogTest, CalcAndUpdateWritesTheResultsIntoTheDialog) {
  HotWater_Class r;
  Typical(r);
  r.Volume = 2000;
  form_.SetBackColor("DurationOfMaxflow", 0x0000FF);
  HotWaterDialog dialog{form_};
  r.CalcAndUpdate(dialog);
  EXPECT_EQ(form_.Caption("HeatBalanceRes"), "Varmvattnet ger 0,90 kW värme till byggnaden.");
  EXPECT_EQ(form_.Caption("DescriptionOfConsume"), "Detta motsvarar totalt för varmvatten 20 kWh/m².år värme");
  EXPECT_EQ(form_.Caption("DurationOfMaxflowConsequence"),
            "Utan ackumulatortank skulle det behövas en dimensionerad effekt på 94 kW");
  EXPECT_EQ(form_.Caption("ShowAckTime"), r.Display().ShowAckTime_Caption);
  EXPECT_EQ(form_.Caption("LowestPowerCaption"), "Minsta möjliga effekt är 0");
  EXPECT_EQ(form_.Text("DimPower"), "0,0");
  EXPECT_EQ(form_.Text("MaxFlow"), "gammal");  // not automatic: left as typed
  EXPECT_EQ(form_.BackColor("DurationOfMaxflow"), 0xFFFFFF);
  EXPECT_TRUE(form_.Visible("HeatBalance_LossIncl"));
  EXPECT_FALSE(form_.Visible("DurationOfMaxflowConsequence"));
  EXPECT_FALSE(form_.Visible("ShowResult"));
  EXPECT_FALSE(form_.Visible("DurationOfMaxflow"));
  EXPECT_FALSE(form_.Visible("DurationOfMaxflowSort"));
  EXPECT_TRUE(form_.Visible("DimPower"));
}

// The composed lines of the English program: the same figures as the Swedish test above, the
// words and units in English.
TEST_F(HotWaterCalcDialogTest, TheEnglishProgramWritesTheResultsInEnglish) {
  popt().Language().LanguageName = "english";
  HotWater_Class r;
  Typical(r);
  r.Volume = 2000;
  HotWaterDialog dialog{form_};
  r.CalcAndUpdate(dialog);
  // 20 W/K x 45 K = 0.9 kW.
  EXPECT_EQ(form_.Caption("HeatBalanceRes"), "The hot water gives 0,90 kW of heat to the building.");
  // 20,000 kWh over 1000 m^2.
  EXPECT_EQ(form_.Caption("DescriptionOfConsume"), "In all this is 20 kWh/m².year of heat for the hot water");
  // 0.5 l/s x 45 K x 4.181 kJ/(l K) = 94 kW.
  EXPECT_EQ(form_.Caption("DurationOfMaxflowConsequence"),
            "Without a storage tank the design power would have to be 94 kW");
  EXPECT_EQ(form_.Caption("LowestPowerCaption"), "The least possible power is 0");
  const std::string ackTime = form_.Caption("ShowAckTime");
  EXPECT_EQ(ackTime.rfind("The storage tank lasts ", 0), 0u) << ackTime;
  EXPECT_NE(ackTime.find(" hours at the mean flow and "), std::string::npos) << ackTime;
  EXPECT_EQ(ackTime.substr(ackTime.size() - 26), " hours at the maximum flow") << ackTime;
  // 20,000 kWh / (45 K x 4.181 kJ/(l K)) = 106 m^3 a year.
  EXPECT_EQ(form_.Caption("ShowAverageFlow").rfind("(106 m³/year) the mean flow over the year is ", 0), 0u);
  EXPECT_EQ(form_.Caption("ShowDimPw"), "The design power of the tank heating is 0");
}

TEST_F(HotWaterCalcDialogTest, CalcAndUpdateReadsTheDialogsStateFirst) {
  HotWater_Class r;
  Typical(r);
  r.Volume = 2000;
  r.DimEffekt = 12;
  form_.SetValue("DimPowerAuto", 1);  // the design power is typed
  HotWaterDialog dialog{form_};
  r.CalcAndUpdate(dialog);
  EXPECT_EQ(form_.Caption("ShowDimPw"), "Dimensionerande effekt för ackumulatorvärme är 12 kW");
  EXPECT_EQ(form_.Text("DimPower"), "gammal");
  EXPECT_EQ(form_.Value("DimPowerAuto"), 1);

  // Texts the calculation does not set this time keep what the dialog showed.
  r.DetaledInputs = 1;
  r.Ackumlatorberäkning = 0;
  form_.SetText("VolumeOfAcumulator", "från dialogen");
  r.CalcAndUpdate(dialog);
  EXPECT_EQ(form_.Text("VolumeOfAcumulator"), "från dialogen");
}

}  // namespace
}  // namespace qn7
