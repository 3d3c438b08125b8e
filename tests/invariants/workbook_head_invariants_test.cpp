// Every workbook the program writes of a project opens with the head naming it, on every project
// of the corpus: row 1 says "Projekt: " and the project's file, or, for a project without one, its
// name and that it has no file, and the edit stamp beside it. Each workbook is saved and read back
// by the independent reader of the package's XML.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/app_state.h"
#include "calc/run_driver.h"
#include "common/path_helpers.h"
#include "dialogs/supply/solar_cell_export_production.h"
#include "dialogs/supply/solar_cell_production.h"
#include "economy/batch/study_sweep.h"
#include "export/curves_export.h"
#include "invariants/project_corpus.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "platform/spreadsheet.h"
#include "platform/spreadsheet_xlsx.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"
#include "support/scratch_folder.h"
#include "support/sheet_cells.h"

namespace qn7 {
namespace {

using test::ProjectCorpus;

class WorkbookHeads : public test::CorpusProjectTest {};

// A workbook written by `write` into its first sheet, saved and read back.
test::SheetCells Written(const test::ScratchFolder& folder, const std::string& name,
                         const std::function<void(Workbook&)>& write) {
  Workbook book;
  write(book);
  const std::filesystem::path file = folder.path() / (name + ".xlsx");
  SaveWorkbookAsXlsx(book, file);
  return test::ReadSheetCells(file);
}

TEST_P(WorkbookHeads, NameTheProjectInTheirFirstRow) {
  if (!Make()) return;
  ScriptedMessageBoxes boxes;
  // Run as the program runs after every edit: the curves are of the run's classes.
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  ASSERT_FALSE(runTables().Ps_RunErrorMet) << testing::PrintToString(boxes.Prompts());
  test::ScratchFolder folder;
  const std::string file = appState().Ps_AktuelProjectFile;
  // The project as a reader knows it: its file, or the name it was made under.
  const std::string named = !file.empty() ? file : BaseFileName(appState().Ps_ProjectFileName);
  // The shipped Swedish texts of the head.
  const std::string projectWord = "Projekt: ", changedWord = "Ändrad: ";
  popt().Language().SetStrings(2913, projectWord);
  popt().Language().SetStrings(2914, changedWord);
  popt().Language().SetStrings(2893, "(projektet har ingen fil)");
  Primärenergi& supply = *MyPrimEnergy();

  std::vector<std::pair<std::string, test::SheetCells>> books;
  books.emplace_back("solar cells", Written(folder, "solceller", [&](Workbook& b) {
                       SolarCellProductionView view(supply);
                       view.Load();
                       view.WriteSheet(b.AddSheet("Blad1"));
                     }));
  books.emplace_back("heat production", Written(folder, "produktion", [&](Workbook& b) {
                       WriteExportProductionSheet(b.AddSheet("Blad1"), supply, ExportProductionChoices{});
                     }));
  books.emplace_back("parametric study", Written(folder, "studie", [&](Workbook& b) {
                       WriteStudyExport(b, "U", "[-]", {1.0f}, {std::vector<double>{0, 0, 0, 0, 0, 1}}, kStudyProducedColumn);
                     }));
  {
    // The curves go through the spreadsheet program: the file it was handed is read.
    RecordingShell shell;
    ScopedShellService scoped(shell);
    settingsStartupState().Ps_TempFolder = folder.path().string();
    CurvesExportChoices c;
    c.values.positions[0] = 14;
    c.values.dayParts = {true, false, false, false};
    c.ranges[0] = true;
    c.rangeCaptions[0] = "Årsdata";
    const std::filesystem::path written = DeliverCurvesToWorkbook(c);
    books.emplace_back("curves", test::ReadSheetCells(written));
  }
  for (const auto& [what, cells] : books) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(cells.read);
    const auto a1 = cells.texts.find("A1");
    const auto b1 = cells.texts.find("B1");
    ASSERT_NE(a1, cells.texts.end());
    ASSERT_NE(b1, cells.texts.end());
    EXPECT_EQ(a1->second.rfind(projectWord, 0), 0u) << a1->second;
    EXPECT_GT(a1->second.size(), projectWord.size()) << a1->second;  // never "Projekt: " alone
    if (!named.empty()) {
      EXPECT_NE(a1->second.find(named), std::string::npos) << a1->second;
    }
    EXPECT_EQ(b1->second.rfind(changedWord, 0), 0u) << b1->second;
  }
}

INSTANTIATE_TEST_SUITE_P(Corpus, WorkbookHeads, ::testing::Range<std::size_t>(0, ProjectCorpus().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) { return ProjectCorpus()[info.param].name; });

}  // namespace
}  // namespace qn7
