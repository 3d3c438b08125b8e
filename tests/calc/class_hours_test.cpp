#include "calc/class_hours.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "runtime/runtime_error.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "model/run/user_day_shares.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/allocation_counter.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr int kHoursTexts[] = {1337, 1338, 1339, 1340, 1341, 1342, 1343, 1348, 1349, 1350, 1354, 1357, 1358};

// A climate whose five heaviness columns agree, every temperature row the same (+20 degC at the
// top, -20 at the bottom of both day parts), and a building of one wall: the mean heaviness
// value is the wall's exactly (16 m², a power of two).
class ClassHours : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Prepare();
  }

  void Restart() {
    ResetAllState();
    Prepare();
  }
  void Prepare() {
    for (int n : kHoursTexts) popt().Language().SetStrings(n, "<" + std::to_string(n) + ">");
    for (int r = 0; r <= 40; ++r) SetRow(r, 20.0f, -20.0f);
    boxes.Clear();
  }

  static void SetRow(int r, Single highest, Single lowest) {
    TemperatureRows& rows = climateTables().Kv_TempRows;
    rows.at(r, 0) = highest;
    rows.at(r, 1) = highest;
    rows.at(r, 2) = lowest;
    rows.at(r, 3) = lowest;
  }
  static void Hours(int dayPart, int outdoorClass, Integer hours) {
    for (int k = 1; k <= 5; ++k) climateTables().Kv_TempHours.at(dayPart, k, outdoorClass) = hours;
  }
  // Every hour of the year in class 10 (+5 degC).
  static void OneClassClimate() {
    Hours(1, 10, 3650);
    Hours(2, 10, 5110);
  }
  static void OneWall(Single heaviness) {
    Bv().Bv_Wall.at(0, 0) = 16.0f;
    Bv().Bv_Wall.at(0, 1) = heaviness;
  }
  // The run with an envelope lighter than the lightest column (0.25), then with one between the
  // two lightest (0.125): the two heaviness boxes, in that order.
  static void ShowBothHeavinessBoxes() {
    OneClassClimate();
    OneWall(0.25f);
    PrepareClassHours();
    OneWall(0.125f);
    PrepareClassHours();
  }
  static Single Effective(int dayPart, int outdoorClass) {
    return runTables().Kv_EffectiveHours.at(dayPart, outdoorClass);
  }
  static Single EffectiveTotal(int dayPart) {
    Single sum = 0.0f;
    for (int c = kClassMin; c <= kClassMax; ++c) sum += Effective(dayPart, c);
    return sum;
  }

  ScriptedMessageBoxes boxes;
};

TEST_F(ClassHours, MeanHeavinessWeighsOpaquePartsAndCountsWindowsAndDoorsAsGlass) {
  BvInput& bv = Bv();
  bv.Bv_Wall.at(0, 0) = 50.0f;  // 50 m² south wall with 10 m² of window and 2 of door
  bv.Bv_Wall.at(0, 1) = 0.01f;
  bv.Bv_Window.at(0, 0) = 10.0f;
  bv.Bv_PortArea.at(0) = 2.0f;
  bv.Bv_Wall.at(3, 0) = 30.0f;  // 30 m² north wall, no openings
  bv.Bv_Wall.at(3, 1) = 0.05f;
  bv.Bv_Roof.at(0) = 20.0f;  // 20 m² roof with 4 of roof windows
  bv.Bv_Roof.at(1) = 0.1f;
  bv.Bv_Roof.at(3) = 4.0f;
  // (0.01 * 38 + 0.05 * 30 + 0.1 * 16 + 0.069 * (10 + 4) + 0.069 * 2) / (50 + 30 + 20)
  //   = (0.38 + 1.5 + 1.6 + 0.966 + 0.138) / 100 = 0.04584
  EXPECT_NEAR(MeanEnvelopeHeaviness(), 0.04584, 1e-6);
}

// Every hour of the year in class 10 (+5 degC), in all five columns: whichever column the
// envelope picks and whatever row it interpolates, the hours and the class range are exact.
TEST_F(ClassHours, OneClassClimateGivesExactHoursAndRangeForEveryHeaviness) {
  struct Case {
    Single heaviness;
    Integer row;
    int icon;  // the heaviness box shown, 0 for none
  };
  const Case cases[] = {
      {0.25f, 0, vbQuestion},      // lighter than column 1: column 1 as it stands
      {0.2001f, 0, vbQuestion},
      {0.2f, 0, vbInformation},    // 9 * (1 - 1) = 0
      {0.1f, 7, vbInformation},    // 9 * (1 - 0.031 / 0.131) = 6.87
      {0.069f, 10, 0},             // the bound: column 2, its own row
      {0.05f, 14, 0},              // 10 + 9 * (1 - 0.026 / 0.045) = 13.8
      {0.01f, 28, 0},              // 20 + 9 * (1 - 0.0017 / 0.0157) = 28.03
      {0.006f, 34, 0},             // 30 + 9 * (1 - 0.0031 / 0.0054) = 33.83
      {0.0029f, 40, 0},            // the bound: column 5 as it stands
      {0.001f, 40, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heaviness);
    Restart();
    OneClassClimate();
    OneWall(c.heaviness);
    Lv().Lv_MaxStoreEffekt = 500000.0f;

    PrepareClassHours();

    const RunTables& rt = runTables();
    EXPECT_EQ(rt.Kv_HeavinessRow, c.row);
    EXPECT_EQ(Effective(1, 10), 3650.0f);
    EXPECT_EQ(Effective(2, 10), 5110.0f);
    EXPECT_EQ(Effective(0, 10), 8760.0f);
    EXPECT_EQ(EffectiveTotal(1), 3650.0f);
    EXPECT_EQ(EffectiveTotal(2), 5110.0f);
    for (int p = 0; p <= 2; ++p) {
      EXPECT_EQ(rt.Kv_LowestTemp.at(p), 5.0f);
      EXPECT_EQ(rt.Kv_HighestTemp.at(p), 5.0f);
      EXPECT_EQ(rt.Kv_LowestUsedTemp.at(p), 5.0f);
      EXPECT_EQ(rt.Kv_HighestUsedTemp.at(p), 5.0f);
      EXPECT_EQ(balanceTables().Kv_LowestUsedClass.at(p), 10);
      EXPECT_EQ(balanceTables().Kv_HighestUsedClass.at(p), 10);
      EXPECT_EQ(rt.Kv_FirstClass.at(p), 10);
      EXPECT_EQ(rt.Kv_LastClass.at(p), 10);
      // All hours in one class at or below +10 degC: 5 - 80/100/2 and 5 - 20/100/2.
      EXPECT_NEAR(rt.Kv_Temp20Percent[p], 4.6f, 1e-5);
      EXPECT_NEAR(rt.Kv_Temp80Percent[p], 4.9f, 1e-5);
      EXPECT_FLOAT_EQ(rt.Kv_FikPartOfYear.at(p, 10), 100.0f);
    }
    EXPECT_EQ(rt.Kv_EffectiveHoursScale.at(1), 1.0f);
    EXPECT_EQ(rt.Kv_EffectiveHoursScale.at(2), 1.0f);
    EXPECT_EQ(rt.Kv_DayPartTemp.at(1, 10), 5.0f);
    EXPECT_EQ(rt.Kv_DayPartTemp.at(2, 10), 5.0f);
    EXPECT_EQ(rt.Kv_SizeGroup, 2);
    EXPECT_EQ(rt.Kv_SolarTempRange.at(0), 5.0f);

    const auto& records = boxes.Records();
    if (c.icon == 0) {
      EXPECT_TRUE(records.empty());
    } else {
      ASSERT_EQ(records.size(), 1u);
      EXPECT_EQ(MsgBoxIcon(records[0].buttons), c.icon);
      EXPECT_EQ(records[0].title, "<1340>");
    }
  }
}

TEST_F(ClassHours, TheHeavinessBoxesShowTheMeanValue) {
  ShowBothHeavinessBoxes();
  ASSERT_EQ(boxes.MsgBoxCount(), 2u);
  EXPECT_EQ(boxes.Records()[0].prompt, "<1337>.25) \n<1338>\n<1339>.2");
  EXPECT_EQ(boxes.Records()[1].prompt, "<1341>.125)\n<1342>\n<1343>");
}

// With a shipped language loaded, the boxes read as sentences around the figures.
TEST_F(ClassHours, TheHeavinessBoxesReadAsSentencesInBothShippedLanguages) {
  struct Case {
    const char* file;
    const char* tooLight;
    const char* light;
    const char* title;
  };
  const Case cases[] = {
      {"english.cod",
       "The building envelope is lighter than the lightest column of the climate file (mean heaviness value .25) \n"
       "The effective outdoor temperature is taken unchanged from the lightest column.\n"
       "The columns cover mean heaviness values up to .2",
       "The building envelope is light (mean heaviness value .125)\n"
       "The effective outdoor temperature is interpolated between the two lightest columns of the climate file.\n"
       "Check the heaviness values of the walls and the roof.",
       "Heaviness of the building"},
      {"svenska.cod",
       "Byggnadens klimatskärm är lättare än klimatfilens lättaste kolumn (medeltröghetsvärde .25) \n"
       "Den effektiva utetemperaturen tas oförändrad från den lättaste kolumnen.\n"
       "Kolumnerna täcker medeltröghetsvärden upp till .2",
       "Byggnadens klimatskärm är lätt (medeltröghetsvärde .125)\n"
       "Den effektiva utetemperaturen interpoleras mellan klimatfilens två lättaste kolumner.\n"
       "Kontrollera väggarnas och takets tröghetsvärden.",
       "Byggnadens tröghet"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Restart();
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    std::string file = c.file;
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
    ShowBothHeavinessBoxes();
    ASSERT_EQ(boxes.MsgBoxCount(), 2u);
    EXPECT_EQ(boxes.Records()[0].prompt, c.tooLight);
    EXPECT_EQ(boxes.Records()[1].prompt, c.light);
    EXPECT_EQ(boxes.Records()[0].title, c.title);
    EXPECT_EQ(boxes.Records()[1].title, c.title);
  }
}

// Column 3 mapped to row 25, whose span (-10..+10 degC) is half that of the base row 20: without
// month statistics the classes are drawn halfway towards the day part's mean class, and a class
// landing between two classes is shared between them, so that the hours and their mean stay.
TEST_F(ClassHours, InterpolatedRowCompressesTheColumnAroundItsMeanAndKeepsItsHours) {
  SetRow(25, 10.0f, -10.0f);
  // Mean class (100 x 40 + 100 x 0 + 50 x 5) / 250 = 17.
  Hours(1, 40, 100);  // 17 + 0.5 x 23 = 28.5: 50 h each to 28 and 29
  Hours(1, 0, 100);   // 17 - 0.5 x 17 = 8.5: 50 h each to 8 and 9
  Hours(1, 5, 50);    // 17 - 0.5 x 12 = 11
  Hours(2, 0, 5110);  // all at the night's mean: stays
  OneWall(0.0153f);   // 20 + CInt(9 * (1 - 0.007 / 0.0157)) = 20 + CInt(4.99) = 25

  PrepareClassHours();

  EXPECT_EQ(runTables().Kv_HeavinessRow, 25);
  // Column 3's hours drawn by row 25's span over row 20's, 20 / 40, in both day parts; without
  // month statistics no class has months of its own.
  const ClassMapping drawn{3, {0.5, 0.5}, false};
  EXPECT_EQ(runTables().Kv_ClassMapping, drawn);
  const std::pair<int, Single> expected[] = {{28, 50.0f}, {29, 50.0f}, {8, 50.0f}, {9, 50.0f}, {11, 50.0f}};
  for (const auto& [c, hours] : expected) EXPECT_FLOAT_EQ(Effective(1, c), hours) << c;
  EXPECT_FLOAT_EQ(EffectiveTotal(1), 250.0f);
  EXPECT_EQ(Effective(1, 40), 0.0f);
  EXPECT_EQ(Effective(1, 0), 0.0f);
  EXPECT_EQ(Effective(2, 0), 5110.0f);
  // The climate's own distribution (column 1) is not mapped.
  EXPECT_EQ(runTables().Kv_ClimateHours.at(1, 1, 40), 100);
  EXPECT_TRUE(boxes.Records().empty());
}

// With month statistics each month's hours are drawn towards that month's own mean, since
// inertia moves heat by hours and days but not from one month into another, and each effective
// class carries the months of the hours it came from.
TEST_F(ClassHours, EachMonthIsCompressedAroundItsOwnMeanAndTheClassesKeepTheirMonths) {
  SetRow(0, 20.0f, -20.0f);
  SetRow(7, 10.0f, -10.0f);  // half the span
  // Day hours: January 100 h at 0 degC and 100 h at +10 (mean class 10), July 100 h at +20.
  Hours(1, 0, 100);
  Hours(1, 20, 100);
  Hours(1, 40, 100);
  Hours(2, 0, 5110);
  ClimateTables& climate = climateTables();
  climate.Kv_HasTempStatistics = 1;
  MonthClassHoursTable& day = climate.Kv_MonthClassHours2;
  for (int c : {0, 20}) day.at(0, c) = day.at(1, c) = 100;
  day.at(0, 40) = day.at(7, 40) = 100;
  MonthClassHoursTable& night = climate.Kv_MonthClassHours3;
  night.at(0, 0) = night.at(1, 0) = 5110;
  OneWall(0.1f);  // column 1, row 7

  PrepareClassHours();

  ASSERT_EQ(runTables().Kv_HeavinessRow, 7);
  // The air's own hours drawn by row 7's span over row 0's, 20 / 40; each class keeps the months
  // of the day part's own hours.
  const ClassMapping drawn{1, {0.5, 0.5}, true};
  EXPECT_EQ(runTables().Kv_ClassMapping, drawn);
  // January: 10 - 0.5 x 10 = 5 and 10 + 0.5 x 10 = 15; July keeps its one class. Around the
  // year's mean (20) they would have gone to 10, 20 and 30.
  EXPECT_FLOAT_EQ(Effective(1, 5), 100.0f);
  EXPECT_FLOAT_EQ(Effective(1, 15), 100.0f);
  EXPECT_FLOAT_EQ(Effective(1, 40), 100.0f);
  EXPECT_FLOAT_EQ(EffectiveTotal(1), 300.0f);
  const MonthShareTable& share = climate.Kv_MonthShare;
  EXPECT_FLOAT_EQ(share.at(1, 1, 5), 1.0f);
  EXPECT_FLOAT_EQ(share.at(1, 1, 15), 1.0f);
  EXPECT_FLOAT_EQ(share.at(1, 7, 40), 1.0f);
  EXPECT_EQ(share.at(1, 7, 5), 0.0f);
  // Both day parts together: class 0 is the night's alone, all in January.
  EXPECT_FLOAT_EQ(share.at(0, 0, 0), 5110.0f);
  EXPECT_FLOAT_EQ(share.at(0, 1, 0), 1.0f);
  EXPECT_FLOAT_EQ(share.at(0, 0, 40), 100.0f);
  EXPECT_FLOAT_EQ(share.at(0, 7, 40), 1.0f);
}

TEST_F(ClassHours, AverageYearScalesEffectiveAndClimateHours) {
  OneClassClimate();
  OneWall(0.05f);
  Bv().bv_Korr_officiell = 1;
  Bv().bv_Korr_officiell_value = 8.0f;  // one class at +5 degC: its factor is 1.6 (see the library's test)

  PrepareClassHours();

  const RunTables& rt = runTables();
  EXPECT_NEAR(Effective(1, 10), 5840.0f, 0.01f);
  EXPECT_NEAR(Effective(2, 10), 8176.0f, 0.01f);
  EXPECT_EQ(rt.Kv_ClimateHours.at(1, 1, 10), 5840);
  EXPECT_EQ(rt.Kv_ClimateHours.at(2, 1, 10), 8176);
  EXPECT_NEAR(rt.Kv_EffectiveHoursScale.at(1), 0.625f, 1e-6);  // 3650 / 5840
  EXPECT_NEAR(rt.Kv_ClimateHoursScale.at(2), 0.625f, 1e-6);    // 5110 / 8176
}

// The correction moves the effective and the climate hours by Int(2 * correction) classes, in
// the heaviest envelope's end case too.
TEST_F(ClassHours, TemperatureCorrectionShiftsBothDistributions) {
  struct Case {
    Integer on;
    Single correction;
    int to;
  };
  const Case cases[] = {
      {1, 1.3f, 12},   // Int(2.6) = 2
      {1, -0.2f, 9},   // Int(-0.4) = -1
      {1, 0.2f, 10},   // Int(0.4) = 0
      {0, 1.3f, 10},   // switch off
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.correction);
    Restart();
    OneClassClimate();
    OneWall(0.001f);
    runTables().USERDAY_I = 2;
    Bv().Bv_SpecialInairI.at(2, 4) = c.on;
    Bv().Bv_SpecialInairV.at(2, 12) = c.correction;
    Bv().Bv_SpecialInairI.at(1, 4) = 1;  // user day 1's switch does not count
    Bv().Bv_SpecialInairV.at(1, 12) = 5.0f;

    PrepareClassHours();

    for (int p = 1; p <= 2; ++p) {
      EXPECT_EQ(Effective(p, c.to), p == 1 ? 3650.0f : 5110.0f);
      EXPECT_EQ(runTables().Kv_ClimateHours.at(p, 1, c.to), p == 1 ? 3650 : 5110);
    }
    EXPECT_EQ(runTables().Kv_FirstClass.at(0), c.to);
  }
}

TEST_F(ClassHours, HoursShiftedPastTheWarmEndAreDropped) {
  Hours(1, 10, 3000);
  Hours(1, 99, 650);
  Hours(2, 10, 5110);
  OneWall(0.001f);
  Bv().Bv_SpecialInairI.at(1, 4) = 1;
  Bv().Bv_SpecialInairV.at(1, 12) = 1.5f;  // three classes

  PrepareClassHours();

  EXPECT_EQ(Effective(1, 13), 3000.0f);
  EXPECT_EQ(EffectiveTotal(1), 3000.0f);
  EXPECT_EQ(runTables().Kv_ClimateHours.at(1, 1, 100), 0);
  EXPECT_EQ(runTables().Kv_ClimateHours.at(1, 1, 99), 0);
}

// The factor is the ratio of the rows' spans: an extreme at 0 degC is a temperature like any
// other, and a base row of one temperature has nothing to compress. Neither needs a warning.
TEST_F(ClassHours, AZeroExtremeOrABaseRowOfOneTemperatureMapsWithoutAWarning) {
  struct Case {
    const char* name;
    Single baseHighest, baseLowest, rowHighest, rowLowest;
    int day, night;  // the classes the hours at class 10 (day) and 0 (night) go to
  };
  const Case cases[] = {
      // Day: mean class 10 keeps its place; night likewise at 0.
      {"highest at 0 degC", 0.0f, -20.0f, 0.0f, -10.0f, 10, 0},
      {"one temperature", 5.0f, 5.0f, 4.0f, 4.0f, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    SetRow(20, c.baseHighest, c.baseLowest);
    SetRow(25, c.rowHighest, c.rowLowest);
    Hours(1, 10, 3650);
    Hours(2, 0, 5110);
    OneWall(0.0153f);

    PrepareClassHours();

    EXPECT_TRUE(boxes.Records().empty());
    EXPECT_EQ(Effective(1, c.day), 3650.0f);
    EXPECT_EQ(Effective(2, c.night), 5110.0f);
  }
}

TEST_F(ClassHours, AnErrorEndsTheStepsWithOneBoxPerRun) {
  OneClassClimate();
  runTables().Kv_FirstClass.at(0) = 77;  // left by an earlier run

  PrepareClassHours();  // no envelope: 0 / 0

  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, ErrorText(6) + " in loop Pv_DayPart -1 q0=0 q1=0<1354>0");
  EXPECT_EQ(boxes.Records()[0].title, "<1349>");
  EXPECT_EQ(runTables().Ps_ErrorShown, -1);
  EXPECT_EQ(runTables().Kv_FirstClass.at(0), 77);

  PrepareClassHours();
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
}

// A row wider than its base row stretches the classes; what would land beyond the class range
// stays in the end class, so no hour is lost and nothing fails.
TEST_F(ClassHours, AStretchBeyondTheClassRangeKeepsTheHoursInTheEndClasses) {
  SetRow(20, 50.0f, -20.0f);
  SetRow(25, 60.0f, -20.0f);  // span 80 against 70
  Hours(1, 100, 10);          // mean class 0: 100 x 8/7 and -100 x 8/7 lie beyond the range
  Hours(1, -100, 10);
  Hours(2, 0, 5110);
  OneWall(0.0153f);

  PrepareClassHours();

  EXPECT_TRUE(boxes.Records().empty());
  EXPECT_EQ(Effective(1, 100), 10.0f);
  EXPECT_EQ(Effective(1, -100), 10.0f);
  EXPECT_EQ(EffectiveTotal(1), 20.0f);
}

// Within a run the second user day takes the effective distribution the first mapped, then
// applies its own average year and temperature correction: everything it leaves equals what a
// fresh mapping for that user day leaves, to the bit, and so do the boxes shown. A heavier
// envelope or a day part without hours must not take the first day's mapping.
TEST_F(ClassHours, TheSecondUserDayOfARunEndsAsAFreshMappingWould) {
  struct Case {
    const char* name;
    std::function<void()> betweenDays;
    int noHoursBoxes;  // "no hours to map" boxes of a user day
    bool averageYear;
  };
  const Case cases[] = {
      {"its own correction", [] { Bv().Bv_SpecialInairV.at(2, 12) = -1.5f; }, 0, true},
      {"a heavier envelope", [] { OneWall(0.01f); }, 0, true},
      {"a night without hours", [] { Bv().Bv_SpecialInairV.at(2, 12) = 2.0f; }, 1, false},
  };
  // Everything the step writes that a later step reads.
  const auto tables = [] {
    const RunTables& rt = runTables();
    const ClimateTables& ct = climateTables();
    std::vector<unsigned char> bytes;
    const auto add = [&](const auto& table) {
      const auto* b = reinterpret_cast<const unsigned char*>(&table);
      bytes.insert(bytes.end(), b, b + sizeof(table));
    };
    add(rt.Kv_EffectiveHours);
    add(rt.Kv_ClimateHours);
    add(rt.Kv_DayPartTemp);
    add(rt.Kv_FikPartOfYear);
    add(rt.Kv_EffectivePercent);
    add(rt.Kv_FirstClass);
    add(rt.Kv_LastClass);
    add(rt.Kv_SolarTempRange);
    add(ct.Kv_MonthShare);
    return bytes;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    const bool night = c.noHoursBoxes == 0;
    // Two classes in most months, so that each month's hours draw together.
    ClimateTables& climate = climateTables();
    climate.Kv_HasTempStatistics = 1;
    MonthClassHoursTable& day = climate.Kv_MonthClassHours2;
    MonthClassHoursTable& nights = climate.Kv_MonthClassHours3;
    const struct {
      int dayPart, outdoorClass, month;
      Integer hours;
    } spread[] = {{1, 0, 1, 600}, {1, 10, 1, 400}, {1, 10, 4, 1250}, {1, 20, 4, 400}, {1, 20, 7, 600},
                  {1, 30, 7, 400}, {2, -10, 1, 2000}, {2, 4, 1, 1000}, {2, 4, 6, 2110}};
    for (const auto& h : spread) {
      if (h.dayPart == 2 && !night) continue;
      MonthClassHoursTable& t = h.dayPart == 1 ? day : nights;
      t.at(h.month, h.outdoorClass) += h.hours;
      t.at(0, h.outdoorClass) += h.hours;
      Hours(h.dayPart, h.outdoorClass, t.at(0, h.outdoorClass));
    }
    SetRow(14, 12.0f, -12.0f);  // the envelope's row narrows the span to 0.6
    OneWall(0.05f);             // column 2, row 14
    Bv().bv_Korr_officiell = c.averageYear ? 1 : 0;
    Bv().bv_Korr_officiell_value = 8.0f;
    for (int u = 1; u <= 2; ++u) Bv().Bv_SpecialInairI.at(u, 4) = 1;
    Bv().Bv_SpecialInairV.at(1, 12) = 1.0f;
    Bv().Bv_SpecialInairV.at(2, 12) = 1.0f;
    RunTables& rt = runTables();
    rt.Ps_RunActive = true;
    userDayShares().Forget();

    rt.USERDAY_I = 1;
    PrepareClassHours();
    EXPECT_EQ(userDayShares().effectiveHoursValid, c.noHoursBoxes == 0);
    const std::vector<Single> firstDay(&rt.Kv_EffectiveHours.cells[1][0], &rt.Kv_EffectiveHours.cells[1][0] + kClassCount);
    c.betweenDays();
    rt.USERDAY_I = 2;
    boxes.Clear();
    PrepareClassHours();
    const std::vector<unsigned char> shared = tables();
    const std::size_t sharedBoxes = boxes.MsgBoxCount();

    userDayShares().Forget();
    boxes.Clear();
    PrepareClassHours();
    EXPECT_TRUE(shared == tables());
    EXPECT_EQ(sharedBoxes, boxes.MsgBoxCount());
    EXPECT_EQ(boxes.MsgBoxCount(), static_cast<std::size_t>(c.noHoursBoxes));
    // Without any night hours the range that follows fails too, once a run.
    EXPECT_EQ(rt.Ps_ErrorShown, c.noHoursBoxes == 0 ? 0 : -1);
    rt.Ps_RunActive = false;

    // Only the correction differs between the days: day 2's hours are day 1's moved by
    // Int(2 x -1.5) - Int(2 x 1) = -5 classes.
    if (std::strcmp(c.name, "its own correction") == 0) {
      for (int i = 5; i < kClassCount; ++i) EXPECT_EQ(rt.Kv_EffectiveHours.cells[1][i - 5], firstDay[i]) << i;
    }
  }
}

TEST_F(ClassHours, PreparingTheHoursAllocatesNothing) {
  Hours(1, 10, 3650);
  Hours(2, 12, 5110);
  OneWall(0.05f);
  Bv().Bv_SpecialInairI.at(1, 4) = 1;
  Bv().Bv_SpecialInairV.at(1, 12) = 1.0f;
  climateTables().Kv_HasTempStatistics = 1;
  climateTables().Kv_MonthClassHours.at(0, 12) = 10;
  climateTables().Kv_MonthClassHours.at(1, 12) = 10;
  PrepareClassHours();  // the run's tables are made on first use
  test::AllocationCount count;
  PrepareClassHours();
  EXPECT_EQ(count.Count(), 0u);
  EXPECT_TRUE(boxes.Records().empty());
}

}  // namespace
}  // namespace qn7
