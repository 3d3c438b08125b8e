// The energy-distribution workbook as a user opens it: written by the export's own run of a type
// building from the start panel, read back from the saved file, each loss path's classes summed
// by day part and set against the figures the window shows for the same run.
#include "dialogs/results/energy_distribution_export.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "model/input/pv_input.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "platform/spreadsheet.h"
#include "platform/xlsx_workbook.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"
#include "support/scratch_folder.h"
#include "support/start_panel_project.h"
#include "support/started_program.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// The sum of a column over the class rows (from row 4), Wh/m² a year.
double ColumnSum(const MemoryWorksheet& sheet, Long column) {
  double sum = 0.0;
  for (Long row = 4; row <= 4 + 200; ++row) {
    const Variant v = sheet.Value(row, column);
    if (!v.IsEmpty()) sum += v.GetDouble();
  }
  return sum;
}

// Each loss path of the workbook, day and night: the window's figure of the whole year and the
// sum of the run's months (both user days, each weighed by its days of the week). With two user
// days (the office and the school) the holidays' rows once stood in place of the week's: walls
// by day 8,680 Wh/m² against 9,802, the ventilation 1,439 against 17,597.
TEST(EnergyDistributionExport, TheWorkbooksLossesAreTheRunsWeekByDayPart) {
  struct Path {
    const char* name;
    Long column;  // the day's; the night's follows
    FysikalClass& (*record)(ResultatClass&);
  };
  const Path paths[] = {
      {"walls", 10, [](ResultatClass& r) -> FysikalClass& { return r.Transmission(1, 6); }},
      {"windows", 20, [](ResultatClass& r) -> FysikalClass& { return r.Transmission(1, 11); }},
      {"ground slab", 32, [](ResultatClass& r) -> FysikalClass& { return r.Transmission(1, 1); }},
      {"roof", 38, [](ResultatClass& r) -> FysikalClass& { return r.Transmission(1, 24); }},
      {"transmission", 40, [](ResultatClass& r) -> FysikalClass& { return r.Transmission(1, 0); }},
      {"leakage", 42, [](ResultatClass& r) -> FysikalClass& { return r.OfriVent(1); }},
      {"ventilation", 44, [](ResultatClass& r) -> FysikalClass& { return r.Vent(1); }},
  };
  for (const char* building : {"Kontor.QN7", "Skola.QN7", "Hyresfast.QN7"}) {
    SCOPED_TRACE(building);
    test::StartedProgram program(building, true);
    ASSERT_TRUE(program.loaded());
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(test::OpenFromStartPanel(building));
    test::ScratchFolder folder;
    settingsStartupState().Ps_TempFolder = folder.path().string();
    RecordingShell shell;
    const ScopedShellService shellScope(shell);
    const std::filesystem::path file = ExportEnergyDistributionSheet();
    ASSERT_FALSE(file.empty());
    ASSERT_EQ(shell.Calls().size(), 1u);
    const Workbook book = ReadWorkbookFromXlsx(file);
    const MemoryWorksheet& sheet = book.Sheet(1);
    // The hours of the year: 10 by day and 14 by night, 365 days.
    EXPECT_NEAR(ColumnSum(sheet, 48), 3650.0, 0.5);
    EXPECT_NEAR(ColumnSum(sheet, 49), 5110.0, 0.5);
    const int userDays = runTables().Bl_TwoUserDays ? 2 : 1;
    for (const Path& p : paths) {
      for (Integer d = 1; d <= 2; ++d) {
        SCOPED_TRACE(std::string(p.name) + (d == 1 ? " by day" : " by night"));
        double months = 0.0;
        for (int u = 1; u <= userDays; ++u)
          for (int m = 1; m <= 12; ++m) months += p.record(MonthResults(u, m)).Ene(d);
        const double year = p.record(YearResult()).Ene(d);
        const double workbook = ColumnSum(sheet, p.column + d - 1);
        ASSERT_GT(year, 100.0);
        EXPECT_NEAR(workbook, months, 1e-4 * months);
        EXPECT_NEAR(workbook, year, 0.01 * year);
      }
    }
  }
}

// The head names the run's identity once a results workbook gave one, before that the project's
// own file; only a project without a file is said to have none.
class EnergyDistributionHead : public test::StateTest {};

TEST_F(EnergyDistributionHead, NamesTheRunOrTheProjectsFileAndSaysNoFileOnlyWithoutOne) {
  popt().Language().SetStrings(2913, "P:");
  popt().Language().SetStrings(2893, "(none)");
  popt().Language().SetStrings(2914, "C:");
  Pv().Pv_ChangeTime = 270101184932.0;  // 2027-01-01 18:49:32
  struct Case {
    const char *identity, *file, *head;
  };
  for (const Case& c : {Case{"", "", "P:(none)"}, Case{"", "/p/Skola.QN7", "P:/p/Skola.QN7"},
                        Case{"/p/Skola.QN7_1", "/p/Skola.QN7", "P:/p/Skola.QN7_1"}}) {
    appState().Ps_RunIdentity = c.identity;
    appState().Ps_AktuelProjectFile = c.file;
    MemoryWorksheet sheet("Blad1");
    WriteEnergyDistributionHeadings(sheet);
    EXPECT_EQ(sheet.Formula(1, 1).ToString(), c.head) << c.identity << " " << c.file;
    EXPECT_EQ(sheet.Formula(1, 2).ToString(), "C:2027/01/01 18:49:32");
  }
}

}  // namespace
}  // namespace qn7
