// The monthly results window on the office type building after a real run, from the main
// window's "Månadsvärden": the table against the run's year and month result sets, the print
// button waiting for its service, the export read back from its file, the printed page and
// screenshots in Swedish and English.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <variant>

#include "app/result_output_link_install.h"
#include "gui/shots.h"
#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/qt_canvas.h"
#include "gui/platform/window_registry.h"
#include "gui/results/monthly/month_data_window.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "platform/printer.h"
#include "platform/shell.h"
#include "results/monthly/month_sheet_export.h"
#include "support/caption_number.h"
#include "results/output/result_output_links.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"
#include "settings/std_lang_class.h"
#include "support/sheet_number_cells.h"
#include "support/user_locale.h"
#include "support/zip_entry.h"
#include "support/workbook_notes.h"

namespace qn7::gui {
namespace month_data_window_test {

class GuiMonthData : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    UseLanguage("svenska");
    ASSERT_NO_FATAL_FAILURE(OpenOffice());
    RegisterWindowMenuCommands();
    runDriverHook() = nullptr;
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
    settingsStartupState().Ps_TempFolder = folder_.path().string();
    popt().ResDecimals = 2;
    popt().StaplesPropESort = 1;
    popt().StaplesPropESortText = "kWh/m²";
    popt().UseEnergyCost = 0;
    MonthTableChoice() = {};
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "MonthData") delete w;
    resultOutputLinks() = ResultOutputLinks{};
    InstallResultOutputLinks();  // the wiring of the start
    MonthTableChoice() = {};
    OfficeWindowTest::TearDown();
  }
  static void UseLanguage(const char* language) {
    LoadLanguage(language);
    popt().Language().DefinedLanguage = language[0] == 's' ? "Svenska" : "English";
    StdLang().reset();
  }
  static double Shown(MonthData* w, Integer row, int item) {
    return qn7::test::CaptionNumber(w->Cell(row, item).toStdString());
  }
  static double WeekRadiators(Integer m) {
    double e = MonthResults(1, m).HeatRad().Ene(0);
    if (runTables().Bl_TwoUserDays) e += MonthResults(2, m).HeatRad().Ene(0);
    return e;
  }
  static QRadioButton* Option(MonthData* w, const char* array, int index) {
    for (auto* o : w->findChildren<QRadioButton*>(array))
      if (o->property("Index").toInt() == index) return o;
    return nullptr;
  }
};

TEST_F(GuiMonthData, TheMenuItemShowsTheRunsMonthsAndTheDayAndNightChoices) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    ASSERT_TRUE(RunMenuCommand("mnuMonthValues"));
    auto* w = OpenWindow<MonthData>("MonthData");
    ASSERT_NE(w, nullptr);
    Settle(w);
    EXPECT_FALSE(w->isModal());
    const double year = YearResult().HeatRad().Ene(0);
    double months = 0;
    for (Integer m = 1; m <= 12; ++m) months += WeekRadiators(m);
    // kWh/m² = Wh/m² / 1000; the months brought to the year.
    EXPECT_NEAR(Shown(w, 0, 0), year / 1000, 0.005 + 1e-5 * year / 1000);
    for (Integer m : {1, 7}) {
      const double e = WeekRadiators(m) * year / months / 1000;
      EXPECT_NEAR(Shown(w, 0, m), e, 0.005 + 1e-5 * e) << m;
    }
    EXPECT_EQ(w->Form().Caption(ControlId("MyLabel", 1)), "Jan");
    // "Natt" shows the night: its January radiators against the result sets' night energy.
    QRadioButton* night = Option(w, "DayPart_", 2);
    ASSERT_NE(night, nullptr);
    night->click();
    EXPECT_EQ(MonthTableChoice()[1], 2);
    const double nightYear = YearResult().HeatRad().Ene(2);
    EXPECT_NEAR(Shown(w, 0, 0), nightYear / 1000, 0.005 + 1e-5 * nightYear / 1000);
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("MonthData_night_%1.png").arg(language))));
    Option(w, "DayPart_", 0)->click();
    EXPECT_NEAR(Shown(w, 0, 0), year / 1000, 0.005 + 1e-5 * year / 1000);
    // Printing is linked at the start: the print button prints.
    EXPECT_TRUE(w->Print->isEnabled());
    EXPECT_NE(w->Print->toolTip().toStdString(), popt().Language().Strings(9780));
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("MonthData_%1.png").arg(language))));
    // A second choice of the item brings the same window forward.
    ASSERT_TRUE(RunMenuCommand("mnuMonthValues"));
    EXPECT_EQ(OpenWindow<MonthData>("MonthData"), w);
    QPointer<MonthData> gone(w);
    w->close();
    EXPECT_TRUE(Gone(gone));
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(GuiMonthData, TheExportOpensTheTableAsShownAndAFailureIsTold) {
  if (!test::UnzipToolAvailable()) GTEST_SKIP() << "the unzip tool is not installed";
  RecordingShell shell;
  ScopedShellService scoped(shell);
  ASSERT_TRUE(RunMenuCommand("mnuMonthValues"));
  auto* w = OpenWindow<MonthData>("MonthData");
  ASSERT_NE(w, nullptr);
  w->Export->click();
  ASSERT_EQ(shell.Calls().size(), 1u);
  const std::filesystem::path file = shell.Calls()[0].target;
  EXPECT_EQ(appState().Ps_ExcelApplication, file.string());
  const auto strings = test::ZipMember(file, "xl/sharedStrings.xml");
  const auto sheet = test::ZipMember(file, "xl/worksheets/sheet1.xml");
  ASSERT_TRUE(strings && sheet);
  EXPECT_NE(strings->find(">Solinstrålning<"), std::string::npos);
  EXPECT_NE(strings->find(">Total Kyla<"), std::string::npos);
  // The year's radiators, a number cell of C3 below the project's head: the value behind the
  // window's figure, which is that value rounded to the decimals shown.
  const double year = qn7::test::CaptionNumber(w->Cell(0, 0).toStdString());
  const std::size_t c3 = sheet->find("<c r=\"C3\"");
  ASSERT_NE(c3, std::string::npos);
  const std::size_t v = sheet->find("<v>", c3);
  ASSERT_NE(v, std::string::npos);
  EXPECT_NEAR(std::stod(sheet->substr(v + 3, 24)), year, 0.5 + 1e-6 * year);

  shell.QueueFailure("no spreadsheet program");
  w->Export->click();
  const std::vector<std::string> told = test::WithoutWorkbookNotes(boxes);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find(popt().Language().Strings(9541)), std::string::npos);
}

// Månadsdata.xlsx written in each language on a Swedish and an English machine: every number
// cell is a number of the file format, and the year's radiators (C3, below the project's head) is
// the window's figure.
TEST_F(GuiMonthData, TheWorkbookHoldsTheWindowsFiguresAsNumbersUnderEveryUserLocale) {
  if (!test::UnzipToolAvailable()) GTEST_SKIP() << "the unzip tool is not installed";
  for (const char* localeName : test::kUserLocales) {
    test::ScopedUserLocale locale(localeName);
    if (!locale.Active()) GTEST_SKIP() << localeName << " cannot be made here";
    for (const char* language : {"svenska", "english"}) {
      SCOPED_TRACE(std::string(localeName) + " " + language);
      UseLanguage(language);
      RecordingShell shell;
      ScopedShellService scoped(shell);
      ASSERT_TRUE(RunMenuCommand("mnuMonthValues"));
      auto* w = OpenWindow<MonthData>("MonthData");
      ASSERT_NE(w, nullptr);
      w->Export->click();
      ASSERT_EQ(shell.Calls().size(), 1u);
      const auto sheet = test::ZipMember(shell.Calls()[0].target, "xl/worksheets/sheet1.xml");
      ASSERT_TRUE(sheet);
      const test::SheetNumbers numbers = test::NumberCells(*sheet);
      EXPECT_TRUE(numbers.refused.empty()) << numbers.refused.size() << " cells, first " << numbers.refused.front();
      EXPECT_GT(numbers.cells.size(), 100u);
      // The window shows the value rounded to its two decimals.
      const double year = qn7::test::CaptionNumber(w->Cell(0, 0).toStdString());
      ASSERT_EQ(numbers.cells.count("C3"), 1u);
      EXPECT_NEAR(numbers.cells.at("C3"), year, 0.005 + 1e-6 * year);
      std::filesystem::remove(shell.Calls()[0].target);
      QPointer<MonthData> gone(w);
      w->close();
      EXPECT_TRUE(Gone(gone));
    }
  }
  EXPECT_TRUE(test::OnlyWorkbookNotes(boxes, std::size(test::kUserLocales) * 2));
}

TEST_F(GuiMonthData, ThePrintButtonPrintsTheChoicesAndTheTableOnTheFormSheet) {
  auto owned = std::make_unique<RecordingPrinter>();
  RecordingPrinter* printer = owned.get();
  SetCurrentPrinter(std::move(owned));
  std::string title;
  resultOutputLinks().PreparePrinter = [](Integer, Long, Integer, Long) { CurrentPrinter().SetScaleMode(scale_mode::Centimetres); };
  resultOutputLinks().PrintBlankett = [&title](const std::string& t, Integer, const std::string&, Integer) { title = t; };
  ASSERT_TRUE(RunMenuCommand("mnuMonthValues"));
  auto* w = OpenWindow<MonthData>("MonthData");
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->Print->isEnabled());
  // "Dag" chosen on screen is the part of day printed.
  Option(w, "DayPart_", 1)->click();
  w->Print->click();
  EXPECT_EQ(title, "Månadsdata");
  ASSERT_EQ(printer->Documents().size(), 1u);
  const CanvasPage& page = printer->Documents()[0].pages.at(0);
  std::vector<const PictureOp*> pictures;
  for (const CanvasOp& op : page.ops)
    if (const auto* p = std::get_if<PictureOp>(&op)) pictures.push_back(p);
  ASSERT_EQ(pictures.size(), 2u);
  // Each picture at its own size: the option pane 8175 twips wide at 3.6 cm, the table 14295 at 1.6 cm.
  EXPECT_NEAR(pictures[0]->widthTwips, 8175, 1);
  EXPECT_NEAR(pictures[0]->at.x, 3.6 * 1440 / 2.54, 1);
  EXPECT_NEAR(pictures[1]->widthTwips, 14295, 1);
  EXPECT_NEAR(pictures[1]->at.y, 8.0 * 1440 / 2.54, 1);
  // The table's picture holds the day's radiators of the year, as the screen shows them.
  const std::string dayYear = w->Cell(0, 0).toStdString();
  const double day = YearResult().HeatRad().Ene(1) / 1000;
  EXPECT_NEAR(qn7::test::CaptionNumber(dayYear), day, 0.005 + 1e-5 * day);
  ASSERT_TRUE(pictures[1]->picture && pictures[1]->picture->drawing);
  // The heading names the unit the figures are in, as on screen: unit 1, kWh per m² and year, in
  // the words the result window's refresh gives it, whatever unit name was stored before.
  const std::string heading = w->Form().Caption(ControlId("Gruppnamn", 4));
  EXPECT_EQ(heading, "Energier [kWh/m²,år]");
  bool found = false, headed = false;
  for (const CanvasOp& op : pictures[1]->picture->drawing->ops) {
    if (const auto* t = std::get_if<TextOp>(&op); t && t->text == dayYear) found = true;
    if (const auto* t = std::get_if<TextOp>(&op); t && t->text == heading) headed = true;
  }
  EXPECT_TRUE(found) << dayYear;
  EXPECT_TRUE(headed) << heading;
  EXPECT_TRUE(SaveShot(RenderPage(page), Shots().filePath("MonthData_printout.png")));
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

}  // namespace month_data_window_test
}  // namespace qn7::gui
