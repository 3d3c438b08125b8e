#include "calc/class_range.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/runtime_error.h"
#include "model/input/lv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// The effective hours and the climate's own (column-1) hours are set directly, as the mapping of
// the effective distribution would leave them.
class ClassRange : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    popt().Language().SetStrings(1357, "<1357>");
    popt().Language().SetStrings(1358, "<1358>");
  }
  static void Effective(int dayPart, int outdoorClass, Single hours) {
    runTables().Kv_EffectiveHours.at(dayPart, outdoorClass) = hours;
  }
  static void Climate(int dayPart, int outdoorClass, Integer hours) {
    runTables().Kv_ClimateHours.at(dayPart, 1, outdoorClass) = hours;
  }
  static void Both(int dayPart, int outdoorClass, Integer hours) {
    Effective(dayPart, outdoorClass, static_cast<Single>(hours));
    Climate(dayPart, outdoorClass, hours);
  }

  ScriptedMessageBoxes boxes;
};

TEST_F(ClassRange, RangesPercentagesAndTwentyEightyTemperatures) {
  Both(1, 0, 1825);  // day: half at 0 degC, half at +1
  Both(1, 2, 1825);
  Both(2, 4, 5110);  // night: all at +2
  hotWater().WinterTemp = 3.0f;  // set by the user: kept

  DeriveClassRange();

  const RunTables& rt = runTables();
  EXPECT_EQ(rt.Kv_LowestTemp.at(1), 0.0f);
  EXPECT_EQ(rt.Kv_HighestTemp.at(1), 1.0f);
  EXPECT_EQ(rt.Kv_LowestTemp.at(2), 2.0f);
  EXPECT_EQ(rt.Kv_LowestTemp.at(0), 0.0f);
  EXPECT_EQ(rt.Kv_HighestTemp.at(0), 2.0f);
  EXPECT_EQ(rt.Kv_FirstTemp.at(0), 0.0f);
  EXPECT_EQ(rt.Kv_LastTemp.at(0), 2.0f);
  EXPECT_EQ(rt.Kv_FirstClass.at(0), 0);
  EXPECT_EQ(rt.Kv_LastClass.at(0), 4);
  EXPECT_EQ(rt.Kv_FirstClass.at(2), 4);
  EXPECT_EQ(rt.Kv_LowestClass.at(1), 0);
  EXPECT_EQ(rt.Kv_HighestClass.at(1), 2);
  EXPECT_EQ(balanceTables().Kv_LowestUsedClass.at(0), 0);
  EXPECT_EQ(balanceTables().Kv_HighestUsedClass.at(0), 4);
  EXPECT_EQ(rt.Kv_EffectiveHoursSum.at(1), 3650.0f);
  EXPECT_EQ(rt.Kv_ClimateHoursSum.at(2), 5110.0f);

  EXPECT_EQ(rt.Kv_EffectiveHours.at(0, 4), 5110.0f);
  EXPECT_EQ(rt.Kv_ClimateHours.at(0, 1, 0), 1825);
  EXPECT_FLOAT_EQ(rt.Kv_EffectivePercent.at(1, 0), 50.0f);
  EXPECT_FLOAT_EQ(rt.Kv_EffectivePercent.at(0, 0), 1825.0f / 87.6f);
  EXPECT_FLOAT_EQ(rt.Kv_FikPartOfYear.at(1, 1), 50.0f);  // a class without hours keeps the sum
  EXPECT_FLOAT_EQ(rt.Kv_FikPartOfYear.at(1, 2), 100.0f);
  EXPECT_FLOAT_EQ(rt.Kv_ClimatePartOfYear.at(0, 2), 2 * 1825.0f / 87.6f);
  EXPECT_EQ(rt.Kv_FikPartOfYear.at(1, 19), 0.0f);  // outside the range: the presets
  EXPECT_EQ(rt.Kv_FikPartOfYear.at(1, 20), 100.0f);

  // Day: 0 - (50 - 20) / (50 - 0) / 2 = -0.3; 1 - (100 - 80) / (100 - 50) / 2 = 0.8.
  EXPECT_NEAR(rt.Kv_Temp20Percent[1], -0.3f, 1e-5);
  EXPECT_NEAR(rt.Kv_Temp80Percent[1], 0.8f, 1e-5);
  // Night: all in class 4: 2 - 0.4 and 2 - 0.1.
  EXPECT_NEAR(rt.Kv_Temp20Percent[2], 1.6f, 1e-5);
  EXPECT_NEAR(rt.Kv_ClimateTemp80Percent.at(2), 1.9f, 1e-5);
  // Whole day: 20.833 % at class 0, 41.667 % up to class 2, 100 % at class 4:
  // 0 - 0.8333 / 20.8333 / 2 = -0.02; 2 - 20 / 58.3333 / 2 = 1.828571.
  EXPECT_NEAR(rt.Kv_Temp20Percent[0], -0.02f, 1e-5);
  EXPECT_NEAR(rt.Kv_ClimateTemp80Percent.at(0), 1.828571f, 1e-5);

  EXPECT_NEAR(hotWater().SommerTemp, 1.828f, 1e-5);  // cut to three decimals
  EXPECT_EQ(hotWater().WinterTemp, 3.0f);
}

// The first class of the range lies above +10 degC, where the cumulative presets are 100 %:
// the threshold is interpolated from 0 % below the range, as for a colder first class.
TEST_F(ClassRange, ThresholdsOfAWarmFirstClassStartFromNothing) {
  Both(1, 30, 3650);
  Both(2, 30, 5110);

  DeriveClassRange();

  const RunTables& rt = runTables();
  for (int p = 0; p <= 2; ++p) {
    EXPECT_NEAR(rt.Kv_Temp20Percent[p], 14.6f, 1e-5);
    EXPECT_NEAR(rt.Kv_Temp80Percent[p], 14.9f, 1e-5);
    EXPECT_NEAR(rt.Kv_ClimateTemp20Percent.at(p), 14.6f, 1e-5);
    EXPECT_NEAR(rt.Kv_ClimateTemp80Percent.at(p), 14.9f, 1e-5);
  }
  EXPECT_EQ(rt.Kv_DayPartTemp.at(1, 30), 15.0f);
  EXPECT_TRUE(boxes.Records().empty());
}

// Day part 1 really lies at -5 and +5 degC in equal parts; the effective distribution puts 25 %
// at 0 degC, 50 % at +0.5 and 25 % at +1. Each effective class takes the mean real temperature
// of the same share of the real distribution.
TEST_F(ClassRange, EffectiveClassesTakeTheRealTemperatureOfTheirShare) {
  Climate(1, -10, 200);
  Climate(1, 10, 200);
  Effective(1, 0, 100.0f);
  Effective(1, 1, 200.0f);
  Effective(1, 2, 100.0f);
  Both(2, 6, 500);

  DeriveClassRange();

  const RunTables& rt = runTables();
  EXPECT_FLOAT_EQ(rt.Kv_DayPartTemp.at(1, 0), -5.0f);
  EXPECT_FLOAT_EQ(rt.Kv_DayPartTemp.at(1, 1), 0.0f);  // half from -5, half from +5
  EXPECT_FLOAT_EQ(rt.Kv_DayPartTemp.at(1, 2), 5.0f);
  EXPECT_FLOAT_EQ(rt.Kv_DayPartTemp.at(1, 3), 5.0f);  // no hours: the class below
  // The highest effective class of the run takes the range's last temperature.
  EXPECT_EQ(rt.Kv_DayPartTemp.at(1, 6), 5.0f);
  EXPECT_EQ(rt.Kv_DayPartTemp.at(2, 6), 5.0f);
  // Outside the effective range the presets: lowest below class 20, highest from it.
  EXPECT_EQ(rt.Kv_DayPartTemp.at(1, -50), -5.0f);
  EXPECT_EQ(rt.Kv_DayPartTemp.at(1, 40), 5.0f);
}

TEST_F(ClassRange, SolarRangeAndTheMovingFactorCheck) {
  struct Case {
    int low, high;     // classes with effective hours
    Single factor;     // moving factor of direction 3 in the size group
    Single lowest, mid, highest;
    std::string message;
  };
  const Case cases[] = {
      {-10, 10, 40.0f, -5.0f, 0.0f, 5.0f, ""},  // 25 * 40 = 1000: not above
      {-10, 10, 40.1f, -5.0f, 0.0f, 5.0f, "Too large a value of MOVINGFACTOR! It cannot be greater than 40.0"},
      {0, 10, 0.0f, 5.0f, 5.0f, 5.0f, ""},  // a lowest of exactly 0 degC becomes the last class's
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factor);
    ResetAllState();
    boxes.Clear();
    Both(1, c.low, 100);
    Both(2, c.high, 100);
    Lv().Lv_MaxStoreEffekt = 1250001.0f;
    runTables().Pv_SolStorageFac.at(3, 3) = c.factor;

    DeriveClassRange();

    const RunTables& rt = runTables();
    EXPECT_EQ(rt.Kv_SizeGroup, 3);
    EXPECT_EQ(rt.Kv_SolarTempRange.at(1), c.lowest);
    EXPECT_EQ(rt.Kv_SolarTempRange.at(0), c.mid);
    EXPECT_EQ(rt.Kv_SolarTempRange.at(2), c.highest);
    if (c.message.empty()) {
      EXPECT_TRUE(boxes.Records().empty());
    } else {
      ASSERT_EQ(boxes.MsgBoxCount(), 1u);
      EXPECT_EQ(boxes.Records()[0].prompt, c.message);
    }
  }
}

// The day's and the night's months as the mapping of the hours left them are joined by their
// hours; a class with hours but no months takes the calendar's; every class's months add up to
// its year, and a class without hours has no months, whatever an earlier climate left.
TEST_F(ClassRange, MonthSharesJoinTheDayPartsByTheirHoursAndAddUpToTheYear) {
  ClimateTables& climate = climateTables();
  climate.Kv_HasTempStatistics = 1;
  MonthShareTable& share = climate.Kv_MonthShare;
  Both(1, 10, 40);  // by day half in January, half in July
  share.at(1, 1, 10) = share.at(1, 7, 10) = 0.5f;
  Both(2, 10, 60);  // by night all in January
  share.at(2, 1, 10) = 1.0f;
  Both(1, 20, 100);  // by day all in July
  share.at(1, 7, 20) = 1.0f;
  Both(2, 20, 200);  // by night no months given
  share.at(0, 1, 90) = 0.5f;  // from an earlier climate
  share.at(1, 1, 90) = 0.5f;

  DeriveClassRange();

  // Class 10: 100 h, January (40 x 0.5 + 60) / 100 = 0.8, July 20 / 100 = 0.2.
  EXPECT_FLOAT_EQ(share.at(0, 0, 10), 100.0f);
  EXPECT_FLOAT_EQ(share.at(0, 1, 10), 0.8f);
  EXPECT_FLOAT_EQ(share.at(0, 7, 10), 0.2f);
  EXPECT_FLOAT_EQ(share.at(1, 0, 10), 40.0f);
  EXPECT_FLOAT_EQ(share.at(2, 0, 10), 60.0f);
  // Class 20 by night: the calendar, February 28 / 365.
  EXPECT_FLOAT_EQ(share.at(2, 2, 20), 28.0f / 365.0f);
  // Both parts: July (100 + 200 x 31 / 365) / 300, February 200 x 28 / 365 / 300.
  EXPECT_FLOAT_EQ(share.at(0, 7, 20), (100.0f + 200.0f * 31.0f / 365.0f) / 300.0f);
  EXPECT_FLOAT_EQ(share.at(0, 2, 20), 200.0f * 28.0f / 365.0f / 300.0f);
  for (int p = 0; p <= 2; ++p)
    for (int c : {10, 20}) {
      Single months = 0.0f;
      for (int m = 1; m <= 12; ++m) months += share.at(p, m, c);
      EXPECT_NEAR(months, 1.0f, 1e-6f) << p << " " << c;
    }
  for (int p = 0; p <= 2; ++p) EXPECT_EQ(share.at(p, 1, 90), 0.0f) << p;
  // The days each month receives of the 400 effective hours: January 80 + 200 x 31 / 365 hours.
  EXPECT_FLOAT_EQ(share.at(0, 0, 101), 400.0f);
  EXPECT_FLOAT_EQ(share.at(0, 1, 101), (80.0f + 200.0f * 31.0f / 365.0f) / 400.0f * 365.0f);
  Single days = 0.0f;
  for (int m = 1; m <= 12; ++m) days += share.at(0, m, 101);
  EXPECT_NEAR(days, 365.0f, 1e-3f);
}

TEST_F(ClassRange, WithoutMonthStatisticsTheSharesStay) {
  climateTables().Kv_MonthShare.at(0, 1, 10) = 0.25f;
  climateTables().Kv_MonthClassHours.at(0, 10) = 100;
  Both(1, 10, 3650);
  Both(2, 10, 5110);
  DeriveClassRange();
  EXPECT_EQ(climateTables().Kv_MonthShare.at(0, 1, 10), 0.25f);
}

TEST_F(ClassRange, AnErrorEndsTheStepsWithOneBoxPerRun) {
  Both(1, 10, 3650);  // the night has no hours: 5110 / 0
  hotWater().SommerTemp = -999.0f;

  DeriveClassRange();

  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, ErrorText(11) + "\n in loop Pv_DayPart 57 MTempI = 0 FTempI = 11<1357>0");
  EXPECT_EQ(boxes.Records()[0].title, "<1358>");
  EXPECT_EQ(runTables().Ps_ErrorShown, -1);
  EXPECT_EQ(hotWater().SommerTemp, -999.0f);  // the later steps did not run

  DeriveClassRange();
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
}

}  // namespace
}  // namespace qn7
