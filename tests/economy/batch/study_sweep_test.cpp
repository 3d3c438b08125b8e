// The building study: its single-precision stepping, the angle rule and the facade turns by
// hand, a U-value step's conductance worked from the project's own envelope, side by side equal
// to one after another bit for bit, "Stopp" after the runs under way, the open project untouched,
// and the export's cells.
#include "economy/batch/study_sweep.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "calc/run_driver.h"
#include "calc/side_run_hook.h"
#include "common/app_state.h"
#include "common/program_context.h"
#include "economy/measures/case_copies.h"
#include "model/geometry/omgivning.h"
#include "model/input/bv_input.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "platform/spreadsheet.h"
#include "platform/spreadsheet_xlsx.h"
#include "platform/xlsx_workbook.h"
#include "runtime/decimal_digits.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/scratch_folder.h"
#include "support/started_program.h"

namespace qn7 {
namespace {

TEST(StudyStepping, CountsTheStepsSoTheLastValueIsKeptAndEachIsTheTypedDecimal) {
  // The steps are counted: 0 to 1 by 0.1 is 0, 0.1, ..., 1 (eleven values), although 0.1f summed
  // ten times is 1.00000012f, past 1.
  EXPECT_EQ(StudyStepValues(0.0f, 1.0f, 0.1f).size(), 11u);
  EXPECT_EQ(StudyStepValues(0.0f, 10.0f, 1.0f).size(), 11u);
  EXPECT_EQ(StudyStepValues(0.8f, 1.2f, 0.2f).size(), 3u);  // 0.8, 1.0, 1.2
  // 0.5 to 1.5 by 0.1: (1.5 - 0.5) / 0.1 = 10 steps, eleven values, each the decimal typed.
  const std::vector<Single> sweep = StudyStepValues(0.5f, 1.5f, 0.1f);
  ASSERT_EQ(sweep.size(), 11u);
  const double typed[] = {0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5};
  for (std::size_t i = 0; i < sweep.size(); ++i) EXPECT_EQ(SingleAsDecimal(sweep[i]), typed[i]) << i;
  // A step that would need a million values is no sweep to run: the first value alone.
  EXPECT_EQ(StudyStepValues(0.0f, 1.0f, 1e-7f).size(), 1u);
  for (const Single step : {0.0f, -1.0f}) EXPECT_TRUE(StudyStepValues(0.0f, 10.0f, step).empty()) << step;
  const std::vector<Single> none = StudyStepValues(5.0f, 1.0f, 1.0f);
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(StudyRowCount(none), 1);
  EXPECT_EQ(StudyRowLabel(2.5f).front(), ' ');
  EXPECT_EQ(StudyRowLabel(2.0f), " 2 ");
}

TEST(StudyAngleRule, QuarterTurnsAndTheRotationLeftOver) {
  struct Case {
    Single in;
    Integer q;
    Single angle;
  };
  // A boundary belongs to the lower class; a above 315 keeps its own angle; 360 is 0.
  const Case cases[] = {{0, 0, 0},     {40, 0, 40},   {45, 0, 45},    {50, 1, -40}, {135, 1, 45},
                        {140, 2, -40}, {225, 2, 45},  {230, 3, -40},  {315, 3, 45}, {320, 0, 320},
                        {360, 0, 0},   {-30, 0, 330}, {-90, 3, 0}};
  for (const Case& c : cases) {
    const StudyAngle a = StudyAngleStep(c.in);
    EXPECT_EQ(a.quarterTurns, c.q) << c.in;
    EXPECT_FLOAT_EQ(a.angle, c.angle) << c.in;
  }
}

TEST(StudyFacadeTurns, MoveEveryFacadeValueByTheTurnTable) {
  BvInput bv;
  for (int d = 0; d <= 3; ++d) {
    for (int i = 0; i <= 3; ++i) {
      bv.Bv_Wall.at(d, i) = static_cast<Single>(10 * d + i);
      bv.Bv_Window.at(d, i) = static_cast<Single>(100 + 10 * d + i);
    }
    bv.Bv_PortArea.at(d) = static_cast<Single>(200 + d);
    bv.Bv_PortUVal.at(d) = static_cast<Single>(300 + d);
    bv.Bv_PortFlag.at(d) = static_cast<Integer>(d);
  }
  const BvInput start = bv;
  // New direction 0..3 takes the values of these directions.
  const int from[4][4] = {{0, 1, 2, 3}, {1, 3, 0, 2}, {3, 2, 1, 0}, {2, 0, 3, 1}};
  for (Integer n = 1; n <= 3; ++n) {
    BvInput turned = start;
    TurnFacades(turned, n);
    for (int d = 0; d <= 3; ++d) {
      const int s = from[n][d];
      EXPECT_EQ(turned.Bv_Wall.at(d, 2), static_cast<Single>(10 * s + 2)) << n << " " << d;
      EXPECT_EQ(turned.Bv_Window.at(d, 3), static_cast<Single>(100 + 10 * s + 3)) << n << " " << d;
      EXPECT_EQ(turned.Bv_PortArea.at(d), static_cast<Single>(200 + s));
      EXPECT_EQ(turned.Bv_PortUVal.at(d), static_cast<Single>(300 + s));
      EXPECT_EQ(turned.Bv_PortFlag.at(d), static_cast<Integer>(s));
    }
  }
  // One turn four times, and a turn followed by three, bring every facade home.
  BvInput round = start;
  for (int k = 0; k < 4; ++k) TurnFacades(round, 1);
  TurnFacades(round, 1);
  TurnFacades(round, 3);
  for (int d = 0; d <= 3; ++d) {
    EXPECT_EQ(round.Bv_Wall.at(d, 0), start.Bv_Wall.at(d, 0));
    EXPECT_EQ(round.Bv_PortFlag.at(d), start.Bv_PortFlag.at(d));
  }
}

TEST(StudyExport, WritesTheHeadersTheStepsAndTheProducedEnergyAsWholeNumbers) {
  const std::string savedFile = appState().Ps_AktuelProjectFile;
  appState().Ps_AktuelProjectFile = "/home/anna/kontor.qn7";
  Workbook book;
  const std::vector<Single> values = {0.5f, 1.0f, 1.5f};
  const std::vector<StudyRow> rows = {std::vector<double>{1, 2, 3, 4, 5, 1234.4}, std::nullopt,
                                      std::vector<double>{1, 2, 3, 4, 5, 2000.6}};
  WriteStudyExport(book, "UVärde", "[-]", values, rows, kStudyProducedColumn);
  appState().Ps_AktuelProjectFile = savedFile;
  const MemoryWorksheet& s = book.Sheet(1);
  // The project heads the sheet; the study stands one row below it.
  EXPECT_EQ(s.DisplayText(1, 1), popt().Language().Strings(2913) + "/home/anna/kontor.qn7");
  EXPECT_EQ(s.DisplayText(2, 1), "UVärde");
  EXPECT_EQ(s.DisplayText(2, 2), "[-]");
  EXPECT_EQ(s.DisplayText(3, 1), "Producerad energi");
  EXPECT_EQ(s.DisplayText(3, 2), "[kWh/år]");
  EXPECT_TRUE(s.Style(2, 1).bold);
  EXPECT_TRUE(s.Style(3, 1).bold);
  EXPECT_EQ(s.DisplayText(2, 4), "0.5");
  EXPECT_EQ(s.DisplayText(2, 6), "1.5");
  EXPECT_EQ(s.DisplayText(3, 4), "1234");
  // A step whose run failed has no value.
  EXPECT_EQ(s.DisplayText(3, 5), "");
  EXPECT_EQ(s.DisplayText(3, 6), "2001");
  EXPECT_EQ(s.ColumnWidths().at(1), 15.0);
}

// Read back from the file: the steps are numbers as typed (0.8, not 0.8000001), the last one of
// the sweep is there, and the sheet is named in the language in use.
TEST(StudyExport, TheFileHoldsEveryStepAsTypedUnderASheetNameInTheLanguageInUse) {
  for (const char* language : {"Svenska", "English"}) {
    SCOPED_TRACE(language);
    const std::string saved = popt().Language().LanguageName;
    popt().Language().LanguageName = language;
    const std::vector<Single> values = StudyStepValues(0.5f, 1.5f, 0.1f);
    std::vector<StudyRow> rows;
    for (std::size_t i = 0; i < values.size(); ++i) rows.push_back(std::vector<double>{0, 0, 0, 0, 0, 8000.0 + i});
    Workbook book;
    WriteStudyExport(book, "UVärde", "[-]", values, rows, kStudyProducedColumn);
    popt().Language().LanguageName = saved;
    test::ScratchFolder folder;
    SaveWorkbookAsXlsx(book, folder / "Parameterstudie.xlsx");
    const Workbook read = ReadWorkbookFromXlsx(folder / "Parameterstudie.xlsx");
    const MemoryWorksheet& s = read.Sheet(1);
    EXPECT_EQ(s.Name(), std::string(language) == "English" ? "Sheet1" : "Blad1");
    // Row 2, columns D (4) to N (14): 0.5 + 0.1 k for k = 0..10.
    ASSERT_EQ(s.Cell(2, 7).kind, SheetCell::Kind::Number);
    EXPECT_EQ(s.Cell(2, 7).number, 0.8);
    EXPECT_EQ(s.Cell(2, 14).number, 1.5);
    EXPECT_EQ(s.Cell(3, 14).number, 8010.0);
    EXPECT_EQ(s.Cell(2, 15).kind, SheetCell::Kind::Empty);
  }
}

class StudySweepTest : public ::testing::Test {
 protected:
  test::StartedProgram program{"Kontor.QN7"};
  void SetUp() override { ASSERT_TRUE(program.loaded()); }
};

TEST_F(StudySweepTest, AUValueStepScalesTheOpaqueConductanceAndTheLossesByIt) {
  // The open project's own opaque conductance (W/K) and year, from a copy run with no study.
  std::unique_ptr<SideRunCopy> base = CopyCurrentCase();
  std::unique_ptr<SideRunCopy> study = CopyCurrentCase();
  {
    const ContextScope scope(study->Context());
    ApplyStudyStep(StudyParameter::UValue, 1.5f);
  }
  SideRunCopy* copies[] = {base.get(), study.get()};
  sideRunner().Run(copies, 2);
  ASSERT_TRUE(CaseRanCleanly(*base));
  ASSERT_TRUE(CaseRanCleanly(*study));
  Single ua = 0, uaStudy = 0;
  double heat = 0, heatStudy = 0;
  {
    const ContextScope scope(base->Context());
    ua = runTables().Lv_EnvelopeUA.at(6);
    heat = YearResult().TotalHeat().Ene(0);
  }
  {
    const ContextScope scope(study->Context());
    uaStudy = runTables().Lv_EnvelopeUA.at(6);
    heatStudy = YearResult().TotalHeat().Ene(0);
    EXPECT_EQ(appState().ParamStudyActive, 1);
  }
  ASSERT_GT(ua, 0.1f);
  // Conductance change = 0.5 x UA (Single arithmetic of the run).
  EXPECT_FLOAT_EQ(uaStudy, ua * 1.5f);
  // More conductance loses more heat: the extra heating is positive but never more than the extra
  // conductance over the year's degree-hours below 21 degC with at most 8760 h x 60 K.
  EXPECT_GT(heatStudy, heat);
  EXPECT_LT(heatStudy - heat, 0.5 * ua * 8760.0 * 60.0);
  // The open project keeps no study flag.
  EXPECT_EQ(appState().ParamStudyActive, 0);
  EXPECT_EQ(appState().ParamStudyUFactor, 1.0f);
}

TEST_F(StudySweepTest, SideBySideGivesTheRowsOfOneAfterAnotherBitForBit) {
  ScriptedMessageBoxes shown;
  const double heatBefore = YearResult().TotalHeat().Ene(0);
  const BvInput bvBefore = Bv();
  const Single angleBefore = Omgivning().ByggnadsVinkel;
  for (const StudyParameter p : {StudyParameter::UValue, StudyParameter::Angle}) {
    StudySweep sweep;
    sweep.parameter = p;
    sweep.diagramChoice = 1;
    sweep.values = p == StudyParameter::Angle ? StudyStepValues(0.0f, 180.0f, 60.0f)
                                              : StudyStepValues(0.8f, 1.4f, 0.2f);
    sweep.threads = 1;
    const std::vector<StudyRow> one = RunStudySweep(sweep);
    sweep.threads = 4;
    std::vector<std::size_t> prefixes;
    const std::vector<StudyRow> many =
        RunStudySweep(sweep, nullptr, [&](const std::vector<StudyRow>& rows) { prefixes.push_back(rows.size()); });
    ASSERT_EQ(one.size(), sweep.values.size());
    ASSERT_EQ(many.size(), one.size());
    for (std::size_t i = 0; i < one.size(); ++i) {
      ASSERT_TRUE(one[i].has_value()) << i;
      ASSERT_TRUE(many[i].has_value()) << i;
      for (int k = 0; k < 5; ++k)
        EXPECT_EQ((*one[i])[static_cast<std::size_t>(k)], (*many[i])[static_cast<std::size_t>(k)]) << i << " " << k;
    }
    EXPECT_EQ(prefixes.back(), one.size());
    if (p == StudyParameter::UValue) {
      // More conductance, more heat, row after row.
      for (std::size_t i = 1; i < one.size(); ++i) EXPECT_GT((*one[i])[0], (*one[i - 1])[0]) << i;
    }
  }
  EXPECT_EQ(shown.MsgBoxCount(), 0u);
  // The open project, its facades, rotation, results and flags stay as they were.
  EXPECT_EQ(YearResult().TotalHeat().Ene(0), heatBefore);
  EXPECT_EQ(Omgivning().ByggnadsVinkel, angleBefore);
  for (int d = 0; d <= 3; ++d)
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(Bv().Bv_Wall.at(d, i), bvBefore.Bv_Wall.at(d, i));
  EXPECT_EQ(appState().ParamStudyActive, 0);
}

// "Producerad energi" is the building's heat in kWh: the year's total heat per m² (Wh/m²) times
// the floor area / 1000, as the open project's own run gives it, not the heating coil's Wh/m².
TEST_F(StudySweepTest, TheProducedEnergyIsTheBuildingsHeatInKilowattHours) {
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  ASSERT_GT(YearResult().TotalHeat().Ene(0), YearResult().HeatBatt().Ene(0));
  StudySweep sweep;
  sweep.values = {1.0f};  // the U-values as they are: the project's own year
  sweep.threads = 1;
  for (const Integer choice : {0, 1}) {
    sweep.diagramChoice = choice;
    const std::vector<StudyRow> rows = RunStudySweep(sweep);
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_TRUE(rows[0].has_value());
    const double kWh = YearResult().TotalHeat().Ene(0) * Bv().Bv_Totalyta / 1000;
    EXPECT_NEAR((*rows[0])[kStudyProducedColumn], kWh, 1e-6 * kWh) << choice;
    // Thousands of kWh for an office of some hundred m², not the coil's few hundred Wh/m².
    EXPECT_GT((*rows[0])[kStudyProducedColumn], 1000.0) << choice;
  }
}

TEST_F(StudySweepTest, StopEndsTheSweepAfterTheRunsUnderWay) {
  StudySweep sweep;
  sweep.values = StudyStepValues(0.5f, 1.5f, 0.1f);
  sweep.threads = 2;
  std::atomic<bool> stop{false};
  const std::vector<StudyRow> rows = RunStudySweep(sweep, &stop, [&](const std::vector<StudyRow>&) { stop = true; });
  EXPECT_EQ(rows.size(), 2u);
}

}  // namespace
}  // namespace qn7
