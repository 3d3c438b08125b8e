// The building study's workbook holds what its chart shows: besides the steps and the produced
// energy, each of the chart's five energies in a row of its own, named as the legend names it,
// its figures the window's runs as number cells, read back under a comma and a point locale in
// both languages.
#include <QListWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "calc/run_driver.h"
#include "economy/batch/study_sweep.h"
#include "gui/economy/study_building.h"
#include "gui/envelope_window_fixture.h"
#include "gui/sheet_readback.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"

namespace qn7::gui {
namespace study_workbook_test {

class GuiStudyWorkbook : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    LoadLanguage("svenska");
    ASSERT_NO_FATAL_FAILURE(OpenOffice());
    runDriverHook() = nullptr;
    std::filesystem::create_directories(folder_.path() / "tmp");
    settingsStartupState().Ps_TempFolder = (folder_.path() / "tmp").string();
    popt().Adress().Project().Dir = folder_.path().string();
  }
};

TEST_F(GuiStudyWorkbook, TheWorkbookHoldsEverySeriesTheChartShows) {
  if (!test::UnzipToolAvailable()) GTEST_SKIP() << "the unzip tool is not installed";
  test::ForEachSheetLocaleAndLanguage([&](const char* language, bool english) {
    LoadLanguage(language);
    ParametricstudiesGenerell w;
    w.ParamMin->setText("0,8");
    w.ParamMax->setText("1,2");
    w.ParamStep->setText("0,2");
    w.Draw->click();
    ASSERT_EQ(w.Rows().size(), 3u);
    const test::SheetCells cells =
        test::ExportedSheet([&] { w.EXCEL->click(); }, english ? "Parametric study.xlsx" : "Parameterstudie.xlsx");
    ASSERT_TRUE(cells.read);
    const auto headers = StudyHeaders(static_cast<Integer>(w.Diagrphsel->currentIndex()));
    // Under the project's head (row 1), the steps (row 2) and the produced energy (row 3).
    for (long k = 0; k < 5; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(test::TextCell(cells, test::CellReference(4 + k, 1)), headers[static_cast<std::size_t>(k)]);
      EXPECT_EQ(test::TextCell(cells, test::CellReference(4 + k, 2)), english ? "[Wh/m²/year]" : "[Wh/m²/år]");
      for (long n = 0; n < 3; ++n) {
        const std::string ref = test::CellReference(4 + k, 4 + n);
        ASSERT_TRUE(cells.numbers.count(ref)) << ref;
        EXPECT_DOUBLE_EQ(cells.numbers.at(ref), (*w.Rows()[static_cast<std::size_t>(n)])[static_cast<std::size_t>(k)]) << ref;
      }
    }
    // Nothing under the last energy.
    EXPECT_FALSE(cells.numbers.count(test::CellReference(9, 4)));
  });
}

}  // namespace study_workbook_test
}  // namespace qn7::gui
