// A row of the monthly table evaluated from hand-filled result sets: the month, year and year
// total of each kind of row code, the period's month shares and the codes without a row; and the
// outdoor-temperature hour-share file read into the climate tables.
#include "results/monthly/month_row_values.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "results/monthly/hour_share_file.h"
#include "results/result_views_fixture.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/scratch_folder.h"

namespace qn7 {
namespace {

class MonthRowValues : public test::ResultViewsTest {
 protected:
  void SetUp() override {
    ResultViewsTest::SetUp();
    runTables().USERDAY_I = 1;
    // Day energies of user day 1: month m holds m (the year of the months 78); the run's year
    // twice that.
    for (Integer m = 1; m <= 12; ++m) {
      for (ResultPart p : {ResultPart::HeatRad, ResultPart::HeatBatt, ResultPart::HotWater, ResultPart::ElTotal,
                           ResultPart::SolarPart})
        Put(MonthResults(1, m), p, 1, static_cast<Single>(m));
    }
    for (ResultPart p : {ResultPart::HeatRad, ResultPart::HeatBatt, ResultPart::HotWater, ResultPart::ElTotal})
      Put(YearResult(), p, 1, 156);
    // Unit 1's radiators: 780 kWh a year, month m m/78 of it; 100 m² of floor.
    PutSupply(1, 1, 3, 780);
    BuildMonthWindowResults(state);
    form = MakeMonthForm(MonthWindowKind::Screen);
  }
  void PartOfYear(Single share3) {
    form->SetValue(ControlId("Periody", 1), -1);
    state.MonthPart.fill(1.0F);
    state.MonthPart[3] = share3;
  }

  ScriptedMessageBoxes boxes;
  MonthDataState state;
  std::unique_ptr<MapFormLayout> form;
};

TEST_F(MonthRowValues, EachCodeReadsItsMonthFromItsSource) {
  const Integer day = 1;
  const struct {
    const char* what;
    Integer code;
    MonthWindowKind kind;
    Integer month;
    Single value;
  } cases[] = {
      {"radiators on screen: the window's month", 0, MonthWindowKind::Screen, 3, 3},
      // 3 × run year 156 / window year 78.
      {"radiators printed: brought to the run's year", 0, MonthWindowKind::Print, 3, 6},
      {"heating coil: brought to the run's year", 1, MonthWindowKind::Screen, 3, 6},
      {"hot water: the window's month", 2, MonthWindowKind::Screen, 3, 3},
      {"electricity total: brought to the run's year", 11, MonthWindowKind::Screen, 12, 24},
      {"sun: the window's month", 37, MonthWindowKind::Screen, 5, 5},
      // 780 kWh × 3/78 = 30 kWh over 100 m² = 300 Wh/m².
      {"unit 1's radiators per m²", 16, MonthWindowKind::Screen, 3, 300},
      {"unit 1's radiators, the year", 16, MonthWindowKind::Screen, 0, 7800},
      {"a code without a row", 30, MonthWindowKind::Screen, 3, -999},
      {"unit 2 has no energy", 20, MonthWindowKind::Screen, 3, 0},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(EVal1(*form, state, c.kind, c.code, c.month, day), c.value) << c.what;
  // "Del av året" scales by the month's share in operation, the missing row's -999 too.
  PartOfYear(0.5F);
  EXPECT_FLOAT_EQ(EVal1(*form, state, MonthWindowKind::Screen, 30, 3, day), -499.5F);
  EXPECT_FLOAT_EQ(EVal1(*form, state, MonthWindowKind::Screen, 0, 3, day), 1.5F);
}

TEST_F(MonthRowValues, YearValuesAndTotalsFollowTheRowAndThePeriod) {
  const Integer day = 1;
  EXPECT_FLOAT_EQ(EValTotal_xx(state, MonthWindowKind::Screen, 0, day), 156) << "the run's year";
  EXPECT_FLOAT_EQ(EValTotal_xx(state, MonthWindowKind::Screen, 2, day), 78) << "the window's year";
  EXPECT_FLOAT_EQ(EValTotal_xx(state, MonthWindowKind::Screen, 11, day), 78) << "the window's year";
  EXPECT_FLOAT_EQ(EValTotal_xx(state, MonthWindowKind::Screen, 30, day), 0);
  EXPECT_FLOAT_EQ(EValTotal_VV(*form, state, MonthWindowKind::Screen, 11, day), 156) << "the run's electricity";
  EXPECT_FLOAT_EQ(EValTotal_VV(*form, state, MonthWindowKind::Screen, 30, day), -999);
  EXPECT_FLOAT_EQ(EValTotal_VV(*form, state, MonthWindowKind::Screen, 16, day), 7800);
  // Part of the year: the twelve months, March at half: 78 - 1.5 = 76.5 on screen.
  PartOfYear(0.5F);
  EXPECT_FLOAT_EQ(EValTotal_VV(*form, state, MonthWindowKind::Screen, 2, day), 76.5F);
  // -999 × 11 - 499.5.
  EXPECT_FLOAT_EQ(EValTotal_VV(*form, state, MonthWindowKind::Screen, 30, day), -11488.5F);
}

TEST_F(MonthRowValues, ResultPartsRowWritersAndAZeroFloorArea) {
  EXPECT_EQ(GetObject(state, 16, 3), nullptr);
  EXPECT_EQ(GetObject(state, 37, 4), &state.MonthWindowResults(4, 1).SolarPart());
  popt().Precentation_Mode_G = 2;
  set_2_rad();
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  popt().Precentation_Mode_G = 4;
  set_2_rad();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], "Error in RES.Set_2_Rad-step 25 Precentation_Mode_G=4");
  // Without a floor area the heat supply's rows have no specific value.
  Bv().Bv_Totalyta = 0;
  EXPECT_FLOAT_EQ(EVal1(*form, state, MonthWindowKind::Screen, 16, 3, 1), 0);
}

class HourShareFile : public test::StateTest {
 protected:
  // 201 lines, class -100 first: a label, 8760 hours over the year, 730 a month, CR LF.
  std::string Standard() const {
    std::string text;
    for (int k = -100; k <= 100; ++k) {
      text += std::to_string(k / 2.0) + "\t8760";
      for (int m = 1; m <= 12; ++m) text += "\t730";
      text += "\r\n";
    }
    return text;
  }
  std::filesystem::path Write(const std::string& text) const {
    const std::filesystem::path file = folder.path() / "TimdataOut.txt";
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  static std::string Line(int k, const std::string& fields) { return std::to_string(k) + "\t" + fields + "\r\n"; }
  // The standard file with the lines of some classes replaced.
  static std::string With(const std::map<int, std::string>& lines) {
    std::string text;
    for (int c = -100; c <= 100; ++c) {
      if (const auto found = lines.find(c); found != lines.end()) {
        text += found->second;
        continue;
      }
      text += Line(c, "8760\t730\t730\t730\t730\t730\t730\t730\t730\t730\t730\t730\t730");
    }
    return text;
  }

  test::ScratchFolder folder;
  ScriptedMessageBoxes boxes;
};

TEST_F(HourShareFile, ReadsTheHoursAndDerivesEachMonthsShare) {
  // Class 0 (0 °C): a trailing TAB, halves to even, a comma ending the number, a blank inside.
  const std::string text = With({{0, Line(0, "8760\t12.5\t13.5\t7,5\t1 000\t730\t730\t730\t730\t730\t730\t730\t730\t")}});
  ASSERT_TRUE(ReadTimdataOut(Write(text)));
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  const ClimateTables& t = climateTables();
  EXPECT_EQ(t.Kv_MonthClassHours.at(1, 0), 12);
  EXPECT_EQ(t.Kv_MonthClassHours.at(2, 0), 14);
  EXPECT_EQ(t.Kv_MonthClassHours.at(3, 0), 7);
  EXPECT_EQ(t.Kv_MonthClassHours.at(4, 0), 1000);
  EXPECT_FLOAT_EQ(t.Kv_MonthShare.at(0, 0, 0), 8760);
  EXPECT_FLOAT_EQ(t.Kv_MonthShare.at(0, 4, 0), 1000.0F / 8760);
  // 12 × 730 = 8760: the shares of a standard class add up to 1.
  double sum = 0;
  for (int m = 1; m <= 12; ++m) sum += t.Kv_MonthShare.at(0, m, -100);
  EXPECT_NEAR(sum, 1.0, 1e-6);
}

TEST_F(HourShareFile, AYearWithoutHoursALabelAloneAndFaultyFiles) {
  ASSERT_TRUE(ReadTimdataOut(Write(Standard())));
  // Class 10: no hours in the year; class 20: a bare label keeps its hours.
  // The bare label's class first gets other hours, which the second file keeps.
  ASSERT_TRUE(ReadTimdataOut(Write(With({{20, Line(20, "4380\t365")}}))));
  const std::string text = With({{10, Line(10, "0\t5\t5\t5\t5\t5\t5\t5\t5\t5\t5\t5\t5")}, {20, "bare label\r\n"}});
  ASSERT_TRUE(ReadTimdataOut(Write(text)));
  const ClimateTables& t = climateTables();
  EXPECT_EQ(t.Kv_MonthClassHours.at(1, 10), 5);
  EXPECT_FLOAT_EQ(t.Kv_MonthShare.at(0, 1, 10), 0) << "no hours in the year, no shares";
  EXPECT_EQ(t.Kv_MonthClassHours.at(0, 20), 4380) << "a line without a TAB keeps its class's hours";
  EXPECT_EQ(t.Kv_MonthClassHours.at(2, 20), 730) << "and a short line the columns it lacks";
  EXPECT_FLOAT_EQ(t.Kv_MonthShare.at(0, 1, 20), 365.0F / 4380);

  // A file cut short, or a number beyond 16 bits, changes nothing and is told.
  const ClimateTables before = climateTables();
  std::string cut = Standard();
  cut.resize(cut.size() / 2);
  EXPECT_FALSE(ReadTimdataOut(Write(cut)));
  EXPECT_FALSE(ReadTimdataOut(Write(With({{-100, Line(-100, "99999\t1")}}))));
  EXPECT_EQ(boxes.MsgBoxCount(), 2u);
  EXPECT_EQ(climateTables().Kv_MonthClassHours.cells, before.Kv_MonthClassHours.cells);
  EXPECT_EQ(climateTables().Kv_MonthShare.cells, before.Kv_MonthShare.cells);

  const std::filesystem::path missing = folder.path() / "QN7" / "TimdataOut.txt";
  EXPECT_FALSE(ReadTimdataOut(missing));
  ASSERT_EQ(boxes.MsgBoxCount(), 3u);
  EXPECT_EQ(boxes.Prompts()[2], "No File: " + missing.string());
  EXPECT_EQ(HourShareFilePath().filename(), "TimdataOut.txt");
  EXPECT_EQ(HourShareFilePath().parent_path().filename(), "QN7");
}

}  // namespace
}  // namespace qn7
