/*
 * Checks the result sheet cell by cell and then the export command that copies it to the clipboard
 * or saves it as a workbook and opens it. Figures are put in the program-wide bar store,
 * WriteResultSheet lays them out with texts and units from the settings, and CopyToExcel_Click
 * sends the sheet on as the clipboard option says. The workbook tests take the file's path from
 * the recorded shell call and read the file back, through openpyxl or as the raw sheet XML. The
 * last test starts a whole program and runs the calculation, so its figures come from a real
 * project instead of being set by hand.
 */
#include "results/output/result_sheet_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/app_state.h"
#include "support/started_program.h"
#include "model/supply/heat_supply.h"
#include "platform/spreadsheet_xlsx.h"
#include "calc/run_driver.h"
#include "runtime/locale_signs.h"
#include "model/input/pv_input.h"
#include "model/results/result_bar_store.h"
#include "platform/clipboard.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "platform/spreadsheet.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "support/openpyxl_cells.h"
#include "support/scratch_folder.h"
#include "support/source_tree_language.h"
#include "support/sheet_number_cells.h"
#include "support/user_locale.h"
#include "support/zip_entry.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Holds a sheet in memory, a result form with sixteen row captions, and short language texts, so
// that an expected cell can be written out directly.
class ResultSheetTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    res = &forms.Open("Res");
    // These captions become column A of the power and energy tables. The number in each makes a
    // shifted row show up at once.
    for (int r = 0; r < 16; ++r) res->Add("Desc_E", "Label", r).caption = "rad" + std::to_string(r);
    Language& l = popt().Language();
    l.SetStrings(2913, "Projekt: ");
    l.SetStrings(2893, "(ingen fil)");
    l.SetStrings(2914, "Ändrad: ");
    l.SetStrings(2875, "Effekter");
    l.SetStrings(2871, "Energier");
    l.SetStrings(2917, "Nettoeffekt");
    l.SetStrings(2918, "Nettoenergi");
    l.SetStrings(481, "Dag");
    l.SetStrings(480, "Natt");
    l.SetStrings(2876, "Totalt");
    ProgramSettings& ps = popt();
    ps.StaplesPropPSort = 0;
    ps.StaplesPropESort = 1;  // kWh/m²: stored Wh/m² divided by 1000
    ps.StaplesPropPSortText = "W/m²";
    ps.StaplesPropESortText = "kWh/m²";
    for (int bar = 1; bar <= 3; ++bar) ResultBars().SetStaplename(static_cast<Integer>(bar), "Stapel " + std::to_string(bar));
  }
  // A cell of the wrong kind is reported with its row and column, but the test goes on, so one run
  // can show several misplaced figures.
  double Number(Long row, Long column) const {
    const SheetCell& c = sheet.Cell(row, column);
    EXPECT_EQ(c.kind, SheetCell::Kind::Number) << row << "," << column;
    return c.number;
  }
  std::string Text(Long row, Long column) const { return sheet.Cell(row, column).text; }

  MapForms forms;
  ScopedForms scope{forms};
  MapFormAccess* res = nullptr;
  MemoryWorksheet sheet{"Blad1"};
  // Fixes the decimal sign for the tests, since the displayed text, such as 1.23, depends on it.
  ScopedLocaleSigns signs{defaultLocaleSigns()};
};

// A bar takes three columns and is followed by an empty one, so bar b starts in column 4b - 2: bar
// 3 in 4 x 3 - 2 = 10, which is J. Result row r stands in sheet row 4 + r for power and 23 + r for
// energy.
TEST_F(ResultSheetTest, ThirdBarStandsInColumnsJToLWithItsNameAboveTheMiddleColumn) {
  popt().StaplesPropNrOfCol = 3;
  popt().ShowBuildingNetNeed = 1;
  appState().Ps_AktuelProjectFile = "/hem/kontor.QN7";
  // The stamp is a number written as year, month, day, hour, minute and second with two digits
  // each, so 251218103000 is 2025/12/18 10:30:00.
  Pv().Pv_ChangeTime = 251218103000.0;
  ResultBarStore& store = ResultBars();
  // The arguments are result row, bar, kind and value. Kinds 1, 2 and 3 are day, night and total
  // power; 4, 5 and 6 are the same for energy.
  store.SetStoredDataMem(0, 3, 1, 1.5f);
  store.SetStoredDataMem(0, 3, 3, 2.25f);
  store.SetStoredDataMem(15, 3, 2, 7.0f);
  store.SetStoredDataMem(0, 3, 4, 2000.0f);   // 2 kWh/m²
  store.SetStoredDataMem(15, 3, 6, 12500.0f); // 12.5 kWh/m²
  // Rows 16 and 17 hold the net need and go to blocks of their own below the two main tables.
  store.SetStoredDataMem(16, 3, 1, 4.0f);
  store.SetStoredDataMem(17, 3, 6, 500.0f);   // 0.5 kWh/m²
  store.SetStoredDataMem(0, 1, 1, 9.0f);
  store.SetStoredDataMem(1, 2, 1, 1.23456f);
  WriteResultSheet(sheet, *res);

  EXPECT_EQ(Text(1, 1), "Projekt: /hem/kontor.QN7");
  EXPECT_EQ(Text(1, 2), "Ändrad: 2025/12/18 10:30:00");
  EXPECT_EQ(Text(2, 1), "Effekter [W/m²]");
  EXPECT_TRUE(sheet.Style(2, 1).bold);
  EXPECT_EQ(Text(2, 3), "Stapel 1");
  EXPECT_EQ(Text(2, 7), "Stapel 2");
  EXPECT_EQ(Text(2, 11), "Stapel 3");
  // The name stands over the middle column alone, so the bar's first column is empty in this row.
  EXPECT_EQ(sheet.Cell(2, 2).kind, SheetCell::Kind::Empty);
  EXPECT_EQ(Text(3, 10), "Dag");
  EXPECT_EQ(Text(3, 11), "Natt");
  EXPECT_EQ(Text(3, 12), "Totalt");
  EXPECT_TRUE(sheet.Style(3, 12).bold);
  EXPECT_EQ(Text(4, 1), "rad0");
  EXPECT_EQ(Text(19, 1), "rad15");
  EXPECT_DOUBLE_EQ(Number(4, 10), 1.5);
  // A figure that was not set is written as the number 0, not left as an empty cell.
  EXPECT_DOUBLE_EQ(Number(4, 11), 0.0);
  EXPECT_DOUBLE_EQ(Number(4, 12), 2.25);
  EXPECT_DOUBLE_EQ(Number(19, 11), 7.0);
  EXPECT_DOUBLE_EQ(Number(4, 2), 9.0);
  EXPECT_EQ(sheet.Style(4, 10).numberFormat, "0.00");
  // The cell keeps the whole figure; only its display is rounded.
  EXPECT_NEAR(Number(5, 6), 1.23456, 1e-6);
  EXPECT_EQ(sheet.DisplayText(5, 6), "1.23");
  // Row 20 separates the power table, which ends in row 19, from the energy table's heading in row
  // 21.
  EXPECT_EQ(sheet.Cell(20, 1).kind, SheetCell::Kind::Empty);

  EXPECT_EQ(Text(21, 1), "Energier [kWh/m²]");
  EXPECT_EQ(Text(21, 11), "Stapel 3");
  EXPECT_EQ(Text(23, 1), "rad0");
  EXPECT_EQ(Text(38, 1), "rad15");
  EXPECT_DOUBLE_EQ(Number(23, 10), 2.0);
  EXPECT_DOUBLE_EQ(Number(38, 12), 12.5);

  EXPECT_EQ(Text(39, 1), "Nettoeffekt [W/m²]");
  EXPECT_EQ(Text(39, 11), "Stapel 3");
  EXPECT_EQ(Text(40, 10), "Dag");
  // In the net blocks the column headings are plain, unlike the bold total heading of the power
  // table in row 3.
  EXPECT_FALSE(sheet.Style(40, 10).bold);
  EXPECT_DOUBLE_EQ(Number(41, 10), 4.0);
  EXPECT_EQ(Text(44, 1), "Nettoenergi [kWh/m²]");
  EXPECT_EQ(Text(44, 11), "Stapel 3");
  EXPECT_FALSE(sheet.Style(45, 12).bold);
  // Result row 17 is the second net row, so it stands in sheet row 47, below row 46 for result row
  // 16. Its 500 Wh/m² is divided by 1000.
  EXPECT_DOUBLE_EQ(Number(47, 12), 0.5);
  EXPECT_DOUBLE_EQ(sheet.ColumnWidths().at(1), 15.0);
}

TEST_F(ResultSheetTest, OneBarWithoutNetNeedFillsExactlyAOneToDThirtyEight) {
  popt().StaplesPropNrOfCol = 1;
  popt().ShowBuildingNetNeed = 0;
  WriteResultSheet(sheet, *res);
  Long lastRow = 0, lastColumn = 0;
  // The outermost used row and column catch anything written outside the expected area: row 38 is
  // 23 + 15, the last energy row, and column 4 is the first bar's total.
  for (const auto& [at, cell] : sheet.Cells()) {
    lastRow = std::max(lastRow, at.first);
    lastColumn = std::max(lastColumn, at.second);
  }
  EXPECT_EQ(lastRow, 38);
  EXPECT_EQ(lastColumn, 4);
  // No bar name with one bar, and no project file gives the no-file text.
  EXPECT_EQ(sheet.Cell(2, 3).kind, SheetCell::Kind::Empty);
  EXPECT_EQ(Text(1, 1), "Projekt: (ingen fil)");
}

// Adds what the export command touches outside the sheet: the two folders, the clipboard, the
// shell and the message boxes.
class ExportCommandTest : public ResultSheetTest {
 protected:
  void SetUp() override {
    ResultSheetTest::SetUp();
    settingsStartupState().Ps_TempFolder = folder.path().string();
    // Where the exports go: the folder their save dialogs start in.
    popt().Adress().Project().Dir = exports.path().string();
    // A start colour that differs from both the working colour and the final one proves that the
    // command sets the final colour itself.
    res->SetBackColor(ControlId(""), 0x123456);
  }
  test::ScratchFolder folder;  // the program's temporary folder
  test::ScratchFolder exports;
  MemoryClipboard board;
  ScopedClipboard boardScope{board};
  RecordingShell shell;
  ScopedShellService shellScope{shell};
  ScriptedMessageBoxes boxes;
};

// Two bars are shown and both have a night figure in the same row, so the absence of 6.00 proves
// that the second bar was left out and was not just zero.
TEST_F(ExportCommandTest, ClipboardOptionCopiesOnlyTheFirstBarsTables) {
  popt().ExcelExportToClipboard = 1;
  popt().StaplesPropNrOfCol = 2;
  ResultBars().SetStoredDataMem(3, 1, 2, 5.0f);
  ResultBars().SetStoredDataMem(3, 2, 2, 6.0f);
  CopyToExcel_Click();
  const std::string text = board.GetText();
  EXPECT_NE(text.find("Stapel 1"), std::string::npos);
  EXPECT_EQ(text.find("Stapel 2"), std::string::npos);
  // Row 7 of the sheet is result row 3: caption, day, night 5.00, total.
  EXPECT_NE(text.find("rad3\t0.00\t5.00\t0.00\n"), std::string::npos);
  EXPECT_EQ(text.find("6.00"), std::string::npos);
  // The clipboard way opens no document, so the shell must not have been called.
  EXPECT_TRUE(shell.Calls().empty());
  EXPECT_EQ(res->BackColor(ControlId("")), static_cast<std::int32_t>(0x8000000Fu));
}

// Answers like the recording shell and notes the window's colour while the workbook is opened.
class ColourNotingShell : public RecordingShell {
 public:
  explicit ColourNotingShell(const FormAccess& res) : res_(res) {}
  // The colour has to be read during this call, because the command has already changed it back
  // when the click returns. Passing the call on keeps the recording that the test reads
  // afterwards.
  ShellResult OpenDocument(const std::string& target) override {
    colourWhileOpening = res_.BackColor(ControlId(""));
    return RecordingShell::OpenDocument(target);
  }
  std::int32_t colourWhileOpening = 0;

 private:
  const FormAccess& res_;
};

TEST_F(ExportCommandTest, WithoutTheClipboardOptionTheWorkbookOpensInTheSpreadsheetProgram) {
  popt().ExcelExportToClipboard = 0;
  ColourNotingShell noting(*res);
  // Takes the place of the fixture's shell until the test ends.
  ScopedShellService notingScope{noting};
  CopyToExcel_Click();
  EXPECT_EQ(noting.colourWhileOpening, 255);  // red while it works
  // This name hides the fixture's shell on purpose of reading the calls made to the noting one;
  // the fixture's own receives none here.
  const RecordingShell& shell = noting;
  ASSERT_EQ(shell.Calls().size(), 1u);
  const std::filesystem::path file = shell.Calls()[0].target;
  EXPECT_EQ(file.extension(), ".xlsx");
  EXPECT_EQ(file.parent_path(), exports.path());
  EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << "nothing the user keeps goes into the temporary folder";
  EXPECT_TRUE(std::filesystem::exists(file));
  // The path of the opened workbook is remembered in the program's state.
  EXPECT_EQ(appState().Ps_ExcelApplication, file.string());
}

// A project without a file that was never edited carries the marker stamp 999999999999, no moment:
// the workbook's head names it a new project in the language of the program, as the result window
// does; an edited project shows its stamp as the moment (18 December 2025 10:30:00).
TEST_F(ExportCommandTest, TheHeadNamesANeverEditedProjectNewInBothLanguages) {
  popt().ExcelExportToClipboard = 0;
  const struct {
    const char* language;
    double stamp;
    const char* project;
    const char* changed;
  } cases[] = {
      {"svenska", 999999999999.0, "Projekt: (projektet har ingen fil)", "Ändrad: Nytt projekt"},
      {"english", 999999999999.0, "Project: (the project has no file)", "Changed: New project"},
      {"svenska", 251218103000.0, "Projekt: (projektet har ingen fil)", "Ändrad: 2025/12/18 10:30:00"},
      {"english", 251218103000.0, "Project: (the project has no file)", "Changed: 2025/12/18 10:30:00"},
  };
  appState().Ps_AktuelProjectFile.clear();
  std::vector<std::filesystem::path> books;
  for (const auto& c : cases) {
    // Loading a language replaces the short texts from SetUp, so the expected strings are those of
    // the language files.
    ASSERT_EQ(test::LoadSourceTreeLanguage(c.language), 2);
    Pv().Pv_ChangeTime = c.stamp;
    CopyToExcel_Click();
    ASSERT_FALSE(shell.Calls().empty());
    // The books are read after the loop, so each click must have made a file of its own; with a
    // reused path, every case would show the last one's head.
    books.push_back(shell.Calls().back().target);
  }
  const std::vector<test::OpenpyxlBook> read = test::ReadAllWithOpenpyxl(books);
  // The books were collected in the order of the cases, so one index serves both.
  for (std::size_t i = 0; i < read.size(); ++i) {
    SCOPED_TRACE(books[i].filename().string());
    ASSERT_TRUE(read[i].read) << read[i].why;
    // A cell's key is the sheet name, an exclamation mark and the address. Taking the name from
    // the first key lets the test work whatever the sheet is called.
    const std::string sheet = read[i].cells.begin()->first.substr(0, read[i].cells.begin()->first.find('!'));
    const test::OpenpyxlCell* project = read[i].At(sheet, "A1");
    const test::OpenpyxlCell* changed = read[i].At(sheet, "B1");
    ASSERT_TRUE(project != nullptr && changed != nullptr);
    EXPECT_EQ(project->text, cases[i].project);
    EXPECT_EQ(changed->text, cases[i].changed);
  }
}

// Resultat.xlsx written on a Swedish or an English machine: every number cell is a number of the
// file format, the bars' figures among them (as in the sheet's own test: 1.5 W/m² in J4, 1.23456
// in F5, 12 500 Wh/m² as 12.5 kWh/m² in L38).
TEST_F(ExportCommandTest, EveryNumberOfTheWorkbookIsAFileNumberUnderEveryUserLocale) {
  if (!test::UnzipToolAvailable()) GTEST_SKIP() << "the unzip tool is not installed";
  popt().ExcelExportToClipboard = 0;
  popt().StaplesPropNrOfCol = 3;
  ResultBarStore& store = ResultBars();
  store.SetStoredDataMem(0, 3, 1, 1.5f);
  store.SetStoredDataMem(1, 2, 1, 1.23456f);
  store.SetStoredDataMem(15, 3, 6, 12500.0f);
  for (const char* name : test::kUserLocales) {
    SCOPED_TRACE(name);
    test::ScopedUserLocale locale(name);
    if (!locale.Active()) GTEST_SKIP() << name << " cannot be made here";
    // The shell's list grows through the loop, so one new call is counted from here instead of
    // expecting a fixed number.
    const std::size_t calls = shell.Calls().size();
    CopyToExcel_Click();
    ASSERT_EQ(shell.Calls().size(), calls + 1);
    const auto xml = test::ZipMember(shell.Calls().back().target, "xl/worksheets/sheet1.xml");
    ASSERT_TRUE(xml);
    const test::SheetNumbers numbers = test::NumberCells(*xml);
    // The message is evaluated on failure alone, so front is not called on an empty list.
    EXPECT_TRUE(numbers.refused.empty()) << numbers.refused.size() << " cells, first " << numbers.refused.front();
    // J4 is bar 3's first column in the first power row, F5 is bar 2's first column in the second,
    // and L38 is bar 3's total in the last energy row.
    EXPECT_DOUBLE_EQ(numbers.cells.at("J4"), 1.5);
    EXPECT_NEAR(numbers.cells.at("F5"), 1.23456, 1e-6);
    EXPECT_DOUBLE_EQ(numbers.cells.at("L38"), 12.5);
  }
}

// The workbook's path is not remembered when it could not be opened, and the user gets one
// message.
TEST_F(ExportCommandTest, AProgramThatCannotStartIsReportedAndTheWindowColourComesBack) {
  popt().ExcelExportToClipboard = 0;
  shell.QueueFailure("no spreadsheet program");
  CopyToExcel_Click();
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(res->BackColor(ControlId("")), static_cast<std::int32_t>(0x8000000Fu));
  EXPECT_TRUE(appState().Ps_ExcelApplication.empty());
}


// The flats' workbook of the result window in Swedish under a comma and in English under a point,
// read back by openpyxl: the extra electricity's year (row 33, energy row 10; column D the first
// bar's total) is the flats' three users by hand, 0.1 kW x 8760 h + 0.2 x 4000 + 0.2 x 3000 =
// 2276 kWh on 600 m², 3.79333 kWh/m², the same cell in both languages, and the day and the night
// beside it add up to it as they are written (3.7933333 stood beside 1.5805556 + 2.2127779).
TEST(ResultSheetOfARun, TheFlatsExtraElectricityIsOneFigureInBothLanguages) {
  std::vector<std::filesystem::path> books;
  test::ScratchFolder folder;
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    // Each language gets a newly started program, so no result or setting of the first round
    // carries over to the second.
    test::StartedProgram program("Hyresfast.QN7");
    ASSERT_TRUE(program.loaded());
    ASSERT_EQ(test::LoadSourceTreeLanguage(language), 2);
    LocaleSigns signs = defaultLocaleSigns();
    // Swedish gets the comma while English keeps the default signs. The scope below lasts to the
    // end of the round and so covers both writing and saving.
    if (language[0] == 's') signs.decimal = signs.monDecimal = ",";
    ScopedLocaleSigns scope(signs);
    ScriptedMessageBoxes boxes;
    for (int run = 0; run < 2; ++run) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
    popt().StaplesPropNrOfCol = 1;
    popt().StaplesPropESort = 1;  // kWh/m²
    popt().ShowBuildingNetNeed = 0;
    // Stores the run's result as bar 1, the one bar the sheet will show. Its columns are B, C and
    // D, and energy row 10 stands in sheet row 23 + 10 = 33.
    ResultBars().StoreData(1);
    MapForms forms;
    ScopedForms formsScope{forms};
    MapFormAccess& res = forms.Open("Res");
    for (int r = 0; r < 16; ++r) res.Add("Desc_E", "Label", r).caption = "rad" + std::to_string(r);
    Workbook book;
    WriteResultSheet(book.AddSheet("Blad1"), res);
    books.push_back(folder.path() / (std::string(language) + ".xlsx"));
    SaveWorkbookAsXlsx(book, books.back());
  }
  const std::vector<test::OpenpyxlBook> read = test::ReadAllWithOpenpyxl(books);
  ASSERT_EQ(read.size(), 2u);
  std::vector<double> year;
  for (const test::OpenpyxlBook& b : read) {
    ASSERT_TRUE(b.read) << b.why;
    const test::OpenpyxlCell* day = b.At("Blad1", "B33");
    const test::OpenpyxlCell* night = b.At("Blad1", "C33");
    const test::OpenpyxlCell* total = b.At("Blad1", "D33");
    // Each of the three must be a number in the file; a figure written as text would stop the test
    // here.
    ASSERT_TRUE(day && night && total && day->number && night->number && total->number);
    EXPECT_NEAR(total->value, 2276.0 / 600.0, 1e-6);
    // The limit is tight enough to catch rounding in single precision: 1.5805556 + 2.2127779 is
    // 3.7933335, about 0.0000002 away from 3.7933333.
    EXPECT_NEAR(day->value + night->value, total->value, 1e-9) << day->text << " + " << night->text << " against " << total->text;
    year.push_back(total->value);
  }
  // Exact equality is meant: the language and the decimal sign may not change the stored figure at
  // all.
  EXPECT_EQ(year[0], year[1]);
}

}  // namespace
}  // namespace qn7
