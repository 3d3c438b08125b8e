// The co-run window after a real co-run of the office and the school as two area zones of a
// 1000 m² building: its figures against the zones' own runs weighed by area, worked by hand;
// the area box, the digit options, the rows of the system choice, the copied text, the exported
// workbook read back, the printouts' order and settings, its menus and the return to the first
// zone project; screenshots in Swedish and English.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "economy/batch/co_run_setup.h"
#include "gui/shots.h"
#include "gui/economy/batch_window.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "calc/run_driver.h"
#include "calc/side_run_hook.h"
#include "common/app_state.h"
#include "dialogs/regulation/requirement_sheet.h"
#include "dialogs/results/co_run.h"
#include "economy/measures/case_copies.h"
#include "gui/app/app_main.h"
#include "gui/envelope_window_fixture.h"
#include "gui/english_printout_check.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"
#include "gui/results/co_run/result_co_op.h"
#include "model/climate/climate_class.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/regulation/bbr_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "regulation/regulation_zones.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "support/core_printing.h"
#include "platform/shell.h"
#include "results/output/result_output_links.h"
#include "app/result_output_link_install.h"
#include "runtime/format.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"
#include "settings/std_lang_class.h"
#include "support/zip_entry.h"
#include "support/user_locale.h"
#include "gui/sheet_readback.h"
#include "support/zone_own_run.h"
#include "support/workbook_notes.h"
#include "gui/platform/qt_printer.h"
#include "gui/printed_pdf.h"
#include "platform/dialogs.h"
#include "printing/form_sheet.h"
#include <QTemporaryDir>
#include <sstream>

namespace qn7::gui {
namespace result_co_op_test {

namespace fs = std::filesystem;

using test::ZoneOwnFigures;

class GuiResultCoOp : public test::OfficeWindowTest {
 protected:
  fs::path office, school;
  Long pause = 0;
  ZoneOwnFigures o, s;
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    // As the program's start registers its commands.
    RegisterProgramMenuCommands();
    UseLanguage("svenska");
    ASSERT_NO_FATAL_FAILURE(OpenOffice());
    runDriverHook() = nullptr;
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
    settingsStartupState().Ps_TempFolder = folder_.path().string();
    const fs::path data = QN7_BUILD_DATA_DIR;
    office = folder_.path() / "Kontor_zon.QN7";
    school = folder_.path() / "Skola_zon.QN7";
    fs::copy_file(data / "Kontor.QN7", office, fs::copy_options::overwrite_existing);
    fs::copy_file(data / "Skola.QN7", school, fs::copy_options::overwrite_existing);
    pause = CoRunPauseMs();
    CoRunPauseMs() = 0;
    o = test::ZoneOwnRun(office.string());
    s = test::ZoneOwnRun(school.string());
    Lay();
    popt().ResDecimals = -4;
    popt().ResPer_m2Co = 0;
  }
  // The open project's co-run table: office 400 m² and school 600 m² of 1000 m², one time zone.
  void Lay() {
    BvInput& bv = Bv();
    bv.Bv_BatchFiler = {};
    bv.Bv_ZonAntalTime = 1;
    bv.Bv_ZonAntalArea = 2;
    bv.Bv_BatchFiler.at(1, 1).Filname = office.string();
    bv.Bv_BatchFiler.at(1, 2).Filname = school.string();
    bv.Bv_BatchFiler.at(0, 0).TotArea = 1000;
    bv.Bv_BatchFiler.at(0, 1).AreaSort = 1;
    bv.Bv_BatchFiler.at(0, 1).Area = 400;
    bv.Bv_BatchFiler.at(0, 2).AreaSort = 1;
    bv.Bv_BatchFiler.at(0, 2).Area = 600;
  }
  void TearDown() override {
    CoRunPauseMs() = pause;
    // Collected first: deleting a window may take others with it.
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      const QString n = w->objectName();
      if (n == "ResultCoOp" || n == "ResultCoEnergy" || n == "Ekonomi") windows.emplace_back(w);
    }
    for (const QPointer<QWidget>& w : windows) delete w.data();
    InstallResultOutputLinks();
    // The whole-house printouts print through the toolkit: its measures of text would stay for
    // the tests after them, also after a failed check.
    test::PutBackCorePrinting();
    OfficeWindowTest::TearDown();
  }
  static void UseLanguage(const char* language) {
    LoadLanguage(language);
    popt().Language().DefinedLanguage = language[0] == 's' ? "Svenska" : "English";
    StdLang().reset();
  }
  // The co-run as the dialogs that fill its table start it.
  ResultCoOp* RunCoRun() {
    EXPECT_TRUE(static_cast<bool>(coRunLinks().StartCoRun));
    if (coRunLinks().StartCoRun) coRunLinks().StartCoRun();
    ResultCoOp* w = ResultCoOp::Loaded();
    if (w != nullptr) Settle(w);
    return w;
  }
  // The whole-house printout from its menu, on the PDF printer, into `pdf`.
  static void PrintWholeHouse(ResultCoOp* w, const fs::path& pdf) {
    InstallQtPrinting();
    SetCurrentPrinter(std::make_unique<QtPrinter>());
    CurrentPrinter().SelectDevice(PdfPrinterName());
    ScriptedDialogs dialogs;
    ScopedCommonDialogs scope(dialogs);
    dialogs.QueueSave(pdf);
    w->sett();
    ASSERT_TRUE(w->MNUPrintResHole->isEnabled());
    w->MNUPrintResHole->trigger();
  }
  static double Shown(QLabel* label) { return NumValue(std::string_view(label->text().toStdString())).ToDouble(); }
  // Four significant digits, the text cut by its length: within a unit of the fourth.
  static void ExpectShown(QLabel* label, double expected) {
    EXPECT_NEAR(Shown(label), expected, std::abs(expected) * 2e-3 + 1e-9) << label->text().toStdString();
  }
};

TEST_F(GuiResultCoOp, TheFiguresAreTheZonesOwnWeighedByAreaPerSquareMetreAndForTheHouse) {
  ScriptedMessageBoxes boxes;
  ResultCoOp* w = RunCoRun();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  EXPECT_TRUE(appState().CoRunShowing);
  EXPECT_EQ(w->TArea->text(), "1000");
  EXPECT_TRUE(w->DigOption[2]->isChecked());
  EXPECT_EQ(w->NrOfDigit->text(), "4");
  // Per m² of the building: heat 0.4 × office + 0.6 × school, Wh/m² shown as kWh/m².
  ASSERT_TRUE(w->dataval[0]->isChecked());
  EXPECT_EQ(w->Sort[10]->text().toStdString(), "[kWh/m²," + popt().Language().SYearStr + "]");
  const double heat = 0.4 * o.heat + 0.6 * s.heat;
  const double el = 0.4 * o.el + 0.6 * s.el;
  ASSERT_GT(heat, 1000);
  ExpectShown(w->Restot[20], heat / 1000);
  ExpectShown(w->Restot[22], el / 1000);
  ExpectShown(w->Restot[0], 0.4 * o.heatP + 0.6 * s.heatP);
  // The whole house: 400 × office + 600 × school, in MWh and kW.
  w->dataval[1]->click();
  EXPECT_EQ(popt().ResPer_m2Co, -1);
  EXPECT_EQ(w->Sort[0]->text(), "[kW]");
  ExpectShown(w->Restot[20], heat * 1000 / 1e6);
  ExpectShown(w->Restot[0], (0.4 * o.heatP + 0.6 * s.heatP) * 1000 / 1000);
  // A typed area of 150,5 m²: the house is 150.5 m²; a text that is no number changes nothing.
  w->TArea->setText("150,5");
  EXPECT_FLOAT_EQ(Bv().Bv_Totalyta, 150.5f);
  ExpectShown(w->Restot[20], heat * 150.5 / 1e6);
  w->TArea->setText("abc");
  EXPECT_FLOAT_EQ(Bv().Bv_Totalyta, 150.5f);
  w->TArea->setText("0,001");
  EXPECT_FLOAT_EQ(Bv().Bv_Totalyta, 150.5f);
  // No decimals, then two significant digits.
  w->DigOption[0]->click();
  EXPECT_EQ(w->NrOfDecimals, 0);
  EXPECT_FALSE(w->NrOfDigit->isEnabled());
  w->NrOfDigit->setText("2");
  EXPECT_TRUE(w->DigOption[2]->isChecked());
  EXPECT_EQ(w->NrOfDecimals, -2);
  EXPECT_EQ(popt().ResDecimals, -2);
  // The system choice: 2 hides the water circuit only, 0 also coils, recovery, fans and machines.
  Integer& choice = Bv().Bv_Systemval.at(runTables().USERDAY_I);
  const Integer keptChoice = choice;
  choice = 2;
  w->sett();
  EXPECT_TRUE(w->Restot[17]->isHidden());
  EXPECT_TRUE(w->Restot[15]->isHidden());
  EXPECT_FALSE(w->Restot[26]->isHidden());
  choice = 0;
  w->sett();
  for (int row : {6, 26, 8, 28, 5, 25, 10, 30, 7, 27, 3, 23, 16, 15, 17, 18})
    EXPECT_TRUE(w->Restot[static_cast<std::size_t>(row)]->isHidden()) << row;
  for (int row : {0, 20, 12, 11, 31, 35, 9, 29, 4, 24, 32, 34, 2, 22, 19, 33})
    EXPECT_FALSE(w->Restot[static_cast<std::size_t>(row)]->isHidden()) << row;
  choice = keptChoice;
  w->sett();
  // The help of the water-borne rows' energy is the text for no help.
  EXPECT_EQ(CoRunHelpText(15), popt().Language().Strings(302));
  EXPECT_EQ(CoRunHelpText(18), popt().Language().Strings(302));
  EXPECT_EQ(CoRunHelpText(12), popt().Language().Strings(2907) + "\r" + popt().Language().Strings(3230));
  EXPECT_EQ(CoRunHelpText(31), popt().Language().Strings(2912));
  // The shipped projects were never edited: their marker stamp is no moment, so the window names
  // the open project new, and their cells say they are not saved.
  ASSERT_EQ(Pv().Pv_ChangeTime, 999999999999.0);
  EXPECT_EQ(w->Text2->text().toStdString(), "Nytt projekt");
  EXPECT_EQ(Bv().Bv_BatchFiler(1, 1).FileId, popt().Language().Strings(2470));
  EXPECT_EQ(Bv().Bv_BatchFiler(1, 2).FileId, popt().Language().Strings(2470));
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(GuiResultCoOp, CopyAndExportTakeTheTextsAsShownHiddenRowsIncluded) {
  if (!test::UnzipToolAvailable()) GTEST_SKIP() << "the unzip tool is not installed";
  ScriptedMessageBoxes boxes;
  ResultCoOp* w = RunCoRun();
  ASSERT_NE(w, nullptr);
  Bv().Bv_Systemval.at(runTables().USERDAY_I) = 0;
  w->sett();
  ASSERT_TRUE(w->besk[17]->isHidden());
  clipboard().Clear();
  w->MNUCopy->trigger();
  const std::string text = clipboard().GetText();
  // The project was never edited: its marker stamp 999999999999 is no moment, and the copy and the
  // workbook name it a new project, as the result window does.
  ASSERT_EQ(Pv().Pv_ChangeTime, 999999999999.0);
  const std::string stamp = "Nytt projekt";
  const auto row = [w](int i) {
    return w->besk[static_cast<std::size_t>(i)]->text().toStdString() + "\t" +
           w->Resdag[static_cast<std::size_t>(i)]->text().toStdString() + "\t" +
           w->Resnatt[static_cast<std::size_t>(i)]->text().toStdString() + "\t" +
           w->Restot[static_cast<std::size_t>(i)]->text().toStdString() + "\r\n";
  };
  std::string expected = "Samkörning av filer  \tÄndrad: " + stamp + "\r\nEnergier\r\nTyp\tDag\tNatt\tTotalt\r\n";
  for (int i : {11, 26, 35, 20, 28, 15, 25, 29, 24, 30, 34, 22, 18, 27, 33, 23}) expected += row(i);
  expected += "Effekter\r\nTyp\tDag\tNatt\tTotalt\r\n";
  for (int i : {12, 6, 31, 0, 8, 16, 5, 9, 4, 10, 32, 2, 17, 7, 19, 3}) expected += row(i);
  EXPECT_EQ(text, expected);

  RecordingShell shell;
  ScopedShellService scoped(shell);
  w->MNUExport->trigger();
  ASSERT_EQ(shell.Calls().size(), 1u);
  const fs::path file = shell.Calls()[0].target;
  const auto strings = test::ZipMember(file, "xl/sharedStrings.xml");
  const auto sheet = test::ZipMember(file, "xl/worksheets/sheet1.xml");
  ASSERT_TRUE(strings && sheet);
  for (const char* head : {">Samkörning<", ">Ändrad: Nytt projekt<", ">Energier<", ">Effekter<", ">Typ<", ">Dag<", ">Natt<", ">Totalt<"})
    EXPECT_NE(strings->find(head), std::string::npos) << head;
  // The radiators' name as shown heads row 4; the heat total's figure stands in D7.
  EXPECT_NE(strings->find(">" + w->besk[11]->text().toStdString() + "<"), std::string::npos);
  EXPECT_NE(sheet->find("<c r=\"D7\""), std::string::npos);
  EXPECT_NE(sheet->find("<c r=\"D39\""), std::string::npos);
  EXPECT_EQ(sheet->find("<c r=\"D40\""), std::string::npos);
  EXPECT_TRUE(test::OnlyWorkbookNotes(boxes, 1));
}

TEST_F(GuiResultCoOp, PrintsWaitForTheFileListAndThenPrintBothPagesWithTheChosenValues) {
  ScriptedMessageBoxes boxes;
  resultOutputLinks().PrintBatch = nullptr;
  ResultCoOp* w = RunCoRun();
  ASSERT_NE(w, nullptr);
  for (QAction* a : {w->MNUPrintResHole, w->MNUPrintResPerM2}) {
    EXPECT_FALSE(a->isEnabled());
    EXPECT_EQ(a->toolTip().toStdString(), popt().Language().Strings(9780));
  }
  // With a file list linked: both pages, each with the value choice of its menu, then the setting back.
  std::vector<std::string> calls;
  resultOutputLinks().PreparePrinter = [&calls](Integer, Long frame, Integer, Long page) {
    calls.push_back("prepare " + std::to_string(frame) + " " + std::to_string(page));
  };
  resultOutputLinks().PrintBatch = [&calls] { calls.push_back("batch " + std::to_string(popt().ResPer_m2)); };
  resultOutputLinks().PrintResultsTable = [&calls](Integer) {
    calls.push_back("table " + std::to_string(popt().ResPer_m2));
  };
  SetCurrentPrinter(std::make_unique<RecordingPrinter>());
  SetPrinterList(PrinterListing{{"Test"}, "Test"});
  popt().SelectedPrinter = 0;
  popt().ResPer_m2 = -1;
  w->sett();
  ASSERT_TRUE(w->MNUPrintResHole->isEnabled());
  w->MNUPrintResHole->trigger();
  w->MNUPrintResPerM2->trigger();
  const std::vector<std::string> expected = {"prepare 14737632 16777215", "batch 1", "table 1",
                                             "prepare 14737632 16777215", "batch 0", "table 0"};
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(popt().ResPer_m2, -1);
  // No printer: the message, nothing printed.
  calls.clear();
  SetPrinterList(PrinterListing{});
  w->MNUPrintResHole->trigger();
  EXPECT_TRUE(calls.empty());
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], popt().Language().Strings(2762));
}

// On the PDF printer: the file list with each zone's file and area, then the combined results of
// the whole house, read back by pdfinfo and pdftotext.
TEST_F(GuiResultCoOp, TheWholeHousePrintoutListsTheZonesAndTheirCombinedFigures) {
  ScriptedMessageBoxes boxes;
  ResultCoOp* w = RunCoRun();
  ASSERT_NE(w, nullptr);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const fs::path pdf = fs::path(dir.path().toStdString()) / "samkorning.pdf";
  PrintWholeHouse(w, pdf);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  const test::PdfFacts facts = test::ReadPdfInfo(pdf);
  EXPECT_EQ(facts.pages, 2) << "the file list and the result table each on a page of its own";
  EXPECT_NEAR(facts.widthPt, 595, 1);
  EXPECT_NEAR(facts.heightPt, 842, 1);
  const auto page = [&pdf](int n) {
    return test::PdfTextOf(pdf, n, n, true);
  };
  const std::string list = page(1), table = page(2);
  auto& t = popt().Language();
  EXPECT_NE(list.find(t.Strings(2487)), std::string::npos);
  EXPECT_NE(list.find("Kontor_zon.QN7 (400m²)"), std::string::npos) << list;
  EXPECT_NE(list.find("Skola_zon.QN7 (600m²)"), std::string::npos) << list;
  EXPECT_EQ(list.find(t.Strings(2564)), std::string::npos);
  EXPECT_NE(table.find(t.Strings(2564)), std::string::npos);
  // The house's heat of the year: 400 m² of the office's own and 600 m² of the school's, MWh.
  const std::size_t energy = table.find("Energi");
  ASSERT_NE(energy, std::string::npos) << table;
  const std::size_t row = table.find("Total värme", energy);
  ASSERT_NE(row, std::string::npos) << table;
  std::istringstream line(table.substr(row + std::string("Total värme").size(), table.find('\n', row) - row));
  double day = 0, night = 0, year = 0;
  line >> day >> night >> year;
  const double heat = (400 * o.heat + 600 * s.heat) / 1e6;
  EXPECT_NEAR(year, heat, heat * 2e-3);
  EXPECT_NEAR(day + night, year, year * 2e-3);
  const fs::path shots = fs::path(Shots().path().toStdString()) / "printing";
  EXPECT_EQ(test::RenderPdfPages(pdf, shots, "co_run_whole_house").size(), 2u);
}

// The exported workbook read back in each language under a comma and a point locale: every
// figure of the window a number cell of its value, every text in the program's language.
TEST_F(GuiResultCoOp, TheWorkbookHoldsTheShownFiguresAsNumbersAndTextsInTheProgramsLanguage) {
  if (!test::UnzipToolAvailable()) GTEST_SKIP() << "the unzip tool is not installed";
  ASSERT_TRUE(test::ToolAvailable("hunspell")) << "hunspell is missing: run scripts/install-deps";
  ScriptedMessageBoxes boxes;
  test::SheetTextChecks texts(folder_.path());
  test::ForEachSheetLocaleAndLanguage([&](const char* language, bool english) {
    UseLanguage(language);
    std::unique_ptr<ResultCoOp> w(RunCoRun());
    ASSERT_NE(w, nullptr);
    const test::SheetCells cells =
        test::ExportedSheet([&] { w->MNUExport->trigger(); }, english ? "Co-run results.xlsx" : "Samkörning.xlsx");
    ASSERT_TRUE(cells.read);
    // The energies from row 4, the powers from row 24, in the window's row order.
    const int energyRows[] = {11, 26, 35, 20, 28, 15, 25, 29, 24, 30, 34, 22, 18, 27, 33, 23};
    const int powerRows[] = {12, 6, 31, 0, 8, 16, 5, 9, 4, 10, 32, 2, 17, 7, 19, 3};
    int figures = 0;
    for (const auto& [first, rows] : {std::pair{4, energyRows}, std::pair{24, powerRows}})
      for (int k = 0; k < 16; ++k) {
        const std::size_t i = static_cast<std::size_t>(rows[k]);
        EXPECT_EQ(test::TextCell(cells, test::CellReference(first + k, 1)), w->besk[i]->text().toStdString()) << k;
        const QLabel* shown[3] = {w->Resdag[i], w->Resnatt[i], w->Restot[i]};
        for (int c = 0; c < 3; ++c) {
          const std::string ref = test::CellReference(first + k, 2 + c);
          const std::optional<double> figure = test::ShownFigure(shown[c]->text().toStdString());
          if (!figure) continue;
          ++figures;
          ASSERT_TRUE(cells.numbers.count(ref)) << ref << " " << shown[c]->text().toStdString();
          EXPECT_DOUBLE_EQ(cells.numbers.at(ref), *figure) << ref;
        }
      }
    EXPECT_GT(figures, 60);
    texts.Add(cells, english, {"Kontor_zon.QN7", "Skola_zon.QN7", MyClimate().Name});
  });
  texts.ExpectPassed();
  EXPECT_TRUE(test::OnlyWorkbookNotes(boxes, std::size(test::kSheetLocales) * std::size(test::kSheetLanguages)));
}

// The same printout in English holds no Swedish word but the zones' file names and the climate
// site's name.
TEST_F(GuiResultCoOp, TheWholeHousePrintoutInEnglishHoldsNoSwedishWord) {
  ASSERT_TRUE(test::ToolAvailable("hunspell")) << "hunspell is missing: run scripts/install-deps";
  ScriptedMessageBoxes boxes;
  UseLanguage("english");
  popt().ResetBlanket();
  ResultCoOp* w = RunCoRun();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Text2->text().toStdString(), "New project");
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const fs::path pdf = fs::path(dir.path().toStdString()) / "whole_house_english.pdf";
  PrintWholeHouse(w, pdf);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  ASSERT_TRUE(fs::exists(pdf));
  const std::string check = test::CheckEnglishText(fs::path(dir.path().toStdString()) / "whole_house_english.txt",
                                                   "whole_house", test::PdfTextOf(pdf),
                                                   {"Kontor_zon.QN7", "Skola_zon.QN7", MyClimate().Name});
  EXPECT_NE(check.find("exit 0"), std::string::npos) << check;
}

TEST_F(GuiResultCoOp, MenusOpenTheirWindowsAndLeavingReadsTheFirstZoneBack) {
  ScriptedMessageBoxes boxes;
  RegisterBatchMenuCommands();
  ResultCoOp* w = RunCoRun();
  ASSERT_NE(w, nullptr);
  // While the co-run is shown the requirement sheet reads its combined zone.
  EXPECT_TRUE(static_cast<bool>(requirementSheetLinks().CoRunZoneSource));
  const std::unique_ptr<RequirementSheetSource> zone = PickRequirementSheetSource(1);
  ASSERT_NE(zone, nullptr);
  ASSERT_TRUE(RegulationZones().zone(0, 0));
  ASSERT_TRUE(zone->Read().Värme_ÄrVärde.has_value());
  EXPECT_EQ(*zone->Read().Värme_ÄrVärde, RegulationZones().zone(0, 0)->Värme_ÄrVärde);
  // A new co-run is linked to the co-run dialog (its opening is tested below).
  EXPECT_TRUE(w->MNUNewRun->isEnabled());
  EXPECT_TRUE(w->MNUEkonomiF->isEnabled());
  w->MNUResultCoEnergy->trigger();
  EXPECT_NE(OpenWindow<QWidget>("ResultCoEnergy"), nullptr);
  w->MNUEkonomiF->trigger();
  EXPECT_NE(OpenWindow<QWidget>("Ekonomi"), nullptr);
  UseLanguage("svenska");
  QPointer<ResultCoOp> gone(w);
  w->Ok->click();
  EXPECT_TRUE(Gone(gone));
  EXPECT_FALSE(appState().CoRunShowing);
  EXPECT_EQ(appState().Ps_AktuelProjectFile, office.string());
  EXPECT_EQ(boxes.MsgBoxCount(), 0u) << (boxes.Prompts().empty() ? "" : boxes.Prompts()[0]);
}

// While a new co-run calculates (the window of the last one still open), the window cannot be
// closed and a further co-run is refused; the new one then fills the same window.
TEST_F(GuiResultCoOp, ANewCoRunLeavesTheViewAndOpensTheCoRunDialog) {
  ScriptedMessageBoxes boxes;
  RegisterBatchMenuCommands();
  ResultCoOp* w = RunCoRun();
  ASSERT_NE(w, nullptr);
  QPointer<ResultCoOp> gone(w);
  w->MNUNewRun->trigger();
  EXPECT_TRUE(Gone(gone));
  Batch* batch = Batch::Loaded();
  ASSERT_NE(batch, nullptr);
  EXPECT_TRUE(BatchFormLoaded());
  batch->core().Cancel->click();
  QApplication::processEvents();
  EXPECT_FALSE(BatchFormLoaded());
}

TEST_F(GuiResultCoOp, TheOlderCoRunDialogsOkRunsTheCoRunOfItsTable) {
  ScriptedMessageBoxes boxes;
  Batch* dialog = Batch::ShowModeless();
  ASSERT_NE(dialog, nullptr);
  // 400 + 600 m² in the m² mode: the dialog's total is their sum.
  EXPECT_EQ(dialog->core().SumArea->text(), "1000");
  dialog->core().ok[0]->click();
  EXPECT_EQ(boxes.MsgBoxCount(), 0u) << (boxes.Prompts().empty() ? "" : boxes.Prompts()[0]);
  EXPECT_FALSE(BatchFormLoaded());
  ResultCoOp* w = ResultCoOp::Loaded();
  ASSERT_NE(w, nullptr);
  // Per m² of the building: 0.4 × the office's own heat + 0.6 × the school's.
  const double heat = 0.4 * o.heat + 0.6 * s.heat;
  EXPECT_NEAR(YearResult().TotalHeat().Ene(0), heat, heat * 2e-5);
}

TEST_F(GuiResultCoOp, WhileACoRunCalculatesItsWindowStaysAndASecondIsRefused) {
  ScriptedMessageBoxes boxes;
  ResultCoOp* w = RunCoRun();
  ASSERT_NE(w, nullptr);
  QPointer<ResultCoOp> kept(w);
  CoRunPauseMs() = 1;
  bool closed = true;
  bool tried = false;
  QTimer::singleShot(0, w, [&] {
    tried = true;
    closed = kept->close();
    kept->Ok->click();
    coRunLinks().StartCoRun();
  });
  coRunLinks().StartCoRun();
  EXPECT_TRUE(tried);
  EXPECT_FALSE(closed);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_FALSE(kept.isNull());
  EXPECT_EQ(ResultCoOp::Loaded(), w);
  EXPECT_TRUE(appState().CoRunShowing);
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], popt().Language().Strings(kCoRunUnderWayText));
  // Once it has ended, a close from the title bar leaves as Cancel does.
  QPointer<ResultCoOp> gone(w);
  w->close();
  EXPECT_TRUE(Gone(gone));
  EXPECT_FALSE(appState().CoRunShowing);
  EXPECT_EQ(appState().Ps_AktuelProjectFile, office.string());
}

TEST_F(GuiResultCoOp, ScreenshotsInBothLanguages) {
  ScriptedMessageBoxes boxes;
  for (const char* language : {"svenska", "english"}) {
    UseLanguage(language);
    Lay();
    ResultCoOp* w = RunCoRun();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->MNUCopy->text(), Text(48));
    EXPECT_EQ(w->MNUNewRun->text(), Text(3225));
    ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("ResultCoOp_%1.png").arg(language))));
    QPointer<ResultCoOp> gone(w);
    w->Cancel->click();
    EXPECT_TRUE(Gone(gone));
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

}  // namespace result_co_op_test
}  // namespace qn7::gui
