// The spreadsheet import and the copy items as a user meets them: "Import från EXCEL" opens the
// window without waiting; "Importera data" takes the chosen variant's column of the sheet
// "BYGGNAD" into the project (which then counts as changed), calculates twice and closes the
// window; a cell that cannot be taken is named and the project stays; the data grid lists the
// catalogue and shows as many index boxes as the chosen name has indices. The five copy items take
// their part of another project. The multi-run window opens from the test window, fills the input
// sheet and runs a column into a copy that opens in the spreadsheet program.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <filesystem>
#include <map>
#include <string>

#include "app/menu_commands.h"
#include "app/storage_link_services.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "economy/batch/import_variable_catalogue.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/test_function_form.h"
#include "gui/economy/excel_import_window.h"
#include "gui/economy/multiruns.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"
#include "model/climate/climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "model/envelope/building_sheild_class.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/project.h"
#include "model/project_input.h"
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "platform/xlsx_workbook.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/settings_startup.h"
#include "settings/program_settings.h"
#include "support/file_bytes.h"

namespace qn7::gui {
namespace excel_import_window_test {

namespace fs = std::filesystem;

std::string ImportText(Integer n) { return popt().Language().Strings(n); }

class GuiExcelImport : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    LoadLanguage("svenska");
    ASSERT_NO_FATAL_FAILURE(OpenOffice());
    RegisterWindowMenuCommands();
    // The program's temporary folder inside, the exports' folder the scratch folder itself.
    std::filesystem::create_directories(folder_.path() / "tmp");
    settingsStartupState().Ps_TempFolder = (folder_.path() / "tmp").string();
    popt().Adress().Project().Dir = folder_.path().string();
    appState().Pv_SavedChangeTime = Pv().Pv_ChangeTime;
    // The site table, built once: this folder has no test-year files, which it reports.
    MyClimate().D();
    boxes.Clear();
  }
  void TearDown() override {
    for (const char* name : {kImportExcelDataName, kMultirunsName})
      if (QWidget* w = OpenWindow<QWidget>(name)) delete w;
    OfficeWindowTest::TearDown();
  }
  ImportExcelData* OpenImport() {
    EXPECT_TRUE(RunMenuCommand("MNU_ImportExcel"));
    return OpenWindow<ImportExcelData>(kImportExcelDataName);
  }
  // The sheet "BYGGNAD" with `rows` in column `column` (0-based, F is 5).
  fs::path Book(const std::map<int, double>& rows, int column = 5, const std::map<int, std::string>& texts = {}) {
    const fs::path path = folder_ / "byggnad.xlsx";
    lxw_workbook* book = workbook_new(path.string().c_str());
    lxw_worksheet* sheet = workbook_add_worksheet(book, "BYGGNAD");
    for (const auto& [row, v] : rows)
      worksheet_write_number(sheet, static_cast<lxw_row_t>(row - 1), static_cast<lxw_col_t>(column), v, nullptr);
    for (const auto& [row, t] : texts)
      worksheet_write_string(sheet, static_cast<lxw_row_t>(row - 1), static_cast<lxw_col_t>(column), t.c_str(), nullptr);
    EXPECT_EQ(workbook_close(book), LXW_NO_ERROR);
    return path;
  }
  static std::map<int, double> Building() {
    std::map<int, double> rows = {{4, 2000}, {6, 6400}, {7, 4}, {8, 0.6}, {9, 0.05}, {72, 500}, {73, 0.12}, {74, 2},
                                  {87, 500}, {88, 0.2}, {89, 9}};
    for (int r = 14; r <= 21; ++r) rows[r] = r < 18 ? 150 : 0.18;
    for (int r = 22; r <= 25; ++r) rows[r] = 3;
    for (int r = 27; r <= 42; ++r) rows[r] = r < 31 ? 40 : r < 35 ? 75 : r < 39 ? 1.0 : 50;
    return rows;
  }

  ScriptedDialogs dialogs_;
  ScopedCommonDialogs dialogsScope_{dialogs_};
};

TEST_F(GuiExcelImport, TheMenuItemOpensTheWindowWhoseImportTakesTheSheetCalculatesAndCloses) {
  Grunden main;
  QtFormAccess mainForm(&main);
  for (const char* item : {"MNU_ImportExcel", "MNU_CopyConstruction", "MNU_CopyFacades", "MNU_CopyWindows",
                           "MNU_Solarshadings", "MNU_CopyThermalbridge"}) {
    auto* action = qobject_cast<QAction*>(mainForm.FindControl(item));
    ASSERT_NE(action, nullptr) << item;
    EXPECT_TRUE(action->isEnabled()) << item;
    EXPECT_NE(action->toolTip().toStdString(), ImportText(9780)) << item;
  }
  QPointer<ImportExcelData> w = OpenImport();
  ASSERT_FALSE(w.isNull());
  EXPECT_FALSE(w->isModal());
  EXPECT_TRUE(w->Option_50plus[0]->isChecked());
  EXPECT_EQ(w->Catalogue().Count(), 231);
  EXPECT_FALSE(w->BokLista->isVisibleTo(w));

  // Variant "Tuning values" reads column G; column F holds another building.
  std::map<int, double> other = Building();
  other[4] = 999;
  const fs::path book = Book(Building(), 6);
  {
    // Both columns in one book: rewrite with F as well.
    lxw_workbook* b = workbook_new(book.string().c_str());
    lxw_worksheet* sheet = workbook_add_worksheet(b, "BYGGNAD");
    for (const auto& [row, v] : other) worksheet_write_number(sheet, static_cast<lxw_row_t>(row - 1), 5, v, nullptr);
    for (const auto& [row, v] : Building()) worksheet_write_number(sheet, static_cast<lxw_row_t>(row - 1), 6, v, nullptr);
    ASSERT_EQ(workbook_close(b), LXW_NO_ERROR);
  }
  w->Option_50plus[1]->setChecked(true);
  dialogs_.QueueOpen(book);
  QEventLoop closed;
  QObject::connect(w.data(), &QObject::destroyed, &closed, &QEventLoop::quit);
  w->Import_Command->click();
  // The test folder has no test-year files: the climate loader says so; the import itself is quiet.
  for (const std::string& prompt : boxes.Prompts()) EXPECT_EQ(prompt.rfind("ERROR!", 0), std::string::npos) << prompt;
  EXPECT_EQ(Bv().Bv_Totalyta, 2000.0f);
  EXPECT_EQ(Bv().Bv_Floor.at(0), 500.0f);       // 2000 m² over 4 storeys
  EXPECT_FLOAT_EQ(Bv().Bv_Window(2, 1), 0.5f);  // 50 %
  EXPECT_EQ(Bv().Bv_Wall(1, 1), 0.0075f);       // heavy
  EXPECT_EQ(Bv().Bv_Roof.at(1), 0.02f);         // medium
  EXPECT_EQ(BS().Base.GroundSlab.GroundTemp, 9.0f);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(appState().CurrentOperation, "IMPORT FROM EXCEL");
  EXPECT_EQ(appState().RunLabel2, "IMPORT FROM EXCEL");
  EXPECT_NE(Pv().Pv_ChangeTime, appState().Pv_SavedChangeTime) << "the import marks the project changed";
  const auto& request = dialogs_.Records().back().file;
  EXPECT_EQ(request.title, ImportText(9133));
  EXPECT_EQ(request.filter, ImportText(9134));
  // The window closes itself shortly after the import; a window that stays fails here.
  ASSERT_TRUE(w->Timer->isActive());
  QTimer bound;
  bound.setSingleShot(true);
  QObject::connect(&bound, &QTimer::timeout, &closed, &QEventLoop::quit);
  bound.start(10000);
  closed.exec();
  EXPECT_TRUE(w.isNull()) << "the window closes itself after the import";
}

TEST_F(GuiExcelImport, ASheetThatCannotBeTakenIsNamedAndTheProjectStays) {
  QPointer<ImportExcelData> w = OpenImport();
  ASSERT_FALSE(w.isNull());
  const Single area = Bv().Bv_Totalyta;
  const Single wall = Bv().Bv_Wall(0, 0);
  const double stamp = Pv().Pv_ChangeTime;
  std::map<int, double> rows = Building();
  rows.erase(35);
  const fs::path book = Book(rows, 5, {{35, "ett komma två"}});
  const fs::path broken = folder_ / "trasig.xlsx";
  test::WriteFile(broken, "ingen arbetsbok");
  struct Case {
    fs::path file;
    std::string message;
  } const cases[] = {
      {book, "ERROR! " + ImportText(9116) + " F35. " + ImportText(9135)},
      {broken, "ERROR! " + ImportText(9117) + " " + broken.string() + ". " + ImportText(9135)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string());
    boxes.Clear();
    dialogs_.QueueOpen(c.file);
    w->Import_Command->click();
    EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{c.message});
    EXPECT_EQ(Bv().Bv_Totalyta, area);
    EXPECT_EQ(Bv().Bv_Wall(0, 0), wall);
    EXPECT_EQ(Pv().Pv_ChangeTime, stamp);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(w->Timer->isActive());
  }
  // A cancelled choice says nothing.
  boxes.Clear();
  dialogs_.QueueCancel(ScriptedDialogs::Kind::Open);
  w->Import_Command->click();
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  ASSERT_FALSE(w.isNull());
  w->Cancel->click();
}

TEST_F(GuiExcelImport, TheGridListsTheCatalogueAndShowsTheIndexBoxesOfTheChosenName) {
  ImportExcelData* w = OpenImport();
  ASSERT_NE(w, nullptr);
  w->NrOfData->setText(QStringLiteral("40"));
  EXPECT_EQ(w->VScroll->maximum(), 22);  // 40 - 18
  EXPECT_EQ(w->VScroll->pageStep(), 19);
  w->VScroll->setValue(3);
  const auto visible = [w](int row) {
    int n = 0;
    for (QLineEdit* box : w->Index[static_cast<std::size_t>(row)]) n += box->isVisibleTo(w) ? 1 : 0;
    return n;
  };
  for (int row : {0, 19}) {
    EXPECT_EQ(w->Dataval[static_cast<std::size_t>(row)]->currentText(), QStringLiteral("Basprogram"));
    ASSERT_EQ(w->Datanamn[static_cast<std::size_t>(row)]->count(), 231);
    EXPECT_EQ(w->Datanamn[static_cast<std::size_t>(row)]->currentText(), QStringLiteral("Bv_Wall"));
    EXPECT_EQ(visible(row), 2);
  }
  struct Case {
    const char* name;
    int boxes;
  } const cases[] = {{"Lv_Load", 5}, {"Bv_Totalyta", 0}, {"Lv_extrem", 3}, {"Bl_Wall", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // "Bv_TotalYta" in the catalogue: the exact name is looked up without regard to case.
    const int at = w->Datanamn[4]->findText(QString::fromLatin1(c.name), Qt::MatchFixedString);
    ASSERT_GE(at, 0);
    w->Datanamn[4]->setCurrentIndex(at);
    w->Datanamn_Click(4);
    EXPECT_EQ(visible(4), c.boxes);
  }
  // The template menu takes the chosen file's folder as the project folder.
  const fs::path templates = folder_ / "mallar";
  fs::create_directories(templates);
  dialogs_.QueueOpen(templates / "mall.txt");
  w->MNU_Load->trigger();
  EXPECT_EQ(fs::path(popt().Adress().Project().Dir).lexically_normal(), templates.lexically_normal());
  EXPECT_FALSE(w->MNU_Save->isEnabled());
  EXPECT_NE(w->MNU_Save->toolTip().toStdString(), std::string());
  w->close();
}

// The count of data sets the scroll range only while it is a whole number from 0 to 2000 (the
// catalogue's most); leaving the box with anything else says so, naming it.
TEST_F(GuiExcelImport, TheCountOfDataRefusesWhatIsNoCountAndKeepsTheScrollRange) {
  ImportExcelData* w = OpenImport();
  ASSERT_NE(w, nullptr);
  w->NrOfData->setText(QStringLiteral("40"));
  w->NrOfData_LostFocus();
  ASSERT_EQ(w->VScroll->maximum(), 22);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  for (const char* text : {"abc", "", "-5", "2001", "1e30", "19,5", "40 st"}) {
    boxes.Clear();
    w->NrOfData->setText(QString::fromUtf8(text));
    EXPECT_EQ(w->VScroll->maximum(), 22) << text;
    w->NrOfData_LostFocus();
    ASSERT_EQ(boxes.MsgBoxCount(), 1u) << text;
    EXPECT_EQ(boxes.Prompts()[0].rfind("Antal indata:\n", 0), 0u) << boxes.Prompts()[0];
  }
  boxes.Clear();
  w->NrOfData->setText(QStringLiteral("2000"));
  w->NrOfData_LostFocus();
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  EXPECT_EQ(w->VScroll->maximum(), 1982);  // 2000 - 18
  w->close();
}

// The multi-run columns: letters from B to ZZ, the start not after the end; anything else is
// refused naming its box before a workbook is read, made or opened.
TEST_F(GuiExcelImport, TheMultiRunColumnsRefuseWhatIsNoColumnBeforeAnythingRuns) {
  Multiruns* w = Multiruns::ShowModeless();
  const fs::path chosen = folder_ / "kolumner.xlsx";
  w->Text1->setText(QString::fromStdString(chosen.string()));
  w->Command1->click();
  ASSERT_EQ(boxes.MsgBoxCount(), 0u);
  const std::string before = test::ReadFile(chosen);
  RecordingShell shell;
  const ScopedShellService shellScope(shell);
  struct ColumnCase {
    const char* start;
    const char* end;
    const char* box;
  };
  const ColumnCase cases[] = {{"A", "B", "Startkolumn"},  {"", "B", "Startkolumn"},   {"2", "B", "Startkolumn"},
                              {"B", "AAA", "Slutkolumn"},  {"B", "B1", "Slutkolumn"},   {"D", "C", "Startkolumn"},
                              {"B", "Ö", "Slutkolumn"}};
  for (const ColumnCase& c : cases) {
    boxes.Clear();
    w->Text2->setText(QString::fromUtf8(c.start));
    w->Text3->setText(QString::fromUtf8(c.end));
    w->Command2->click();
    ASSERT_EQ(boxes.MsgBoxCount(), 1u) << c.start << " " << c.end;
    EXPECT_EQ(boxes.Prompts()[0].rfind(std::string(c.box) + ":\n", 0), 0u) << boxes.Prompts()[0];
    EXPECT_TRUE(shell.Calls().empty());
  }
  EXPECT_EQ(test::ReadFile(chosen), before);
  std::size_t copies = 0;
  for (const auto& entry : fs::directory_iterator(folder_.path()))
    if (entry.path().filename().string().rfind("kolumner", 0) == 0) ++copies;
  EXPECT_EQ(copies, 1u);
  w->close();
}

// "Hämta mallfil" fills the grid from a template, its count setting the scroll range and the
// scroll bar bringing its later rows; a template with a fault is named and the grid stays.
TEST_F(GuiExcelImport, TheTemplateFillsTheGridAndOneWithAFaultLeavesItAsItWas) {
  ImportExcelData* w = OpenImport();
  ASSERT_NE(w, nullptr);
  const fs::path file = folder_ / "mall.csv";
  std::string text = "DataNamn;Index_1\r\nLv_Load;2;-1;1;1;1;;in.xlsx;BYGGNAD;C7;Tal;4;1\r\n";
  for (int i = 0; i < 24; ++i) text += "Bv_Wall;" + std::to_string(i) + "\r\n";
  test::WriteFile(file, text);
  dialogs_.QueueOpen(file);
  w->MNU_Load->trigger();
  ASSERT_EQ(boxes.MsgBoxCount(), 0u) << boxes.Prompts()[0];
  EXPECT_EQ(w->NrOfData->text(), "25");
  EXPECT_EQ(w->VScroll->maximum(), 7);  // 25 - 18
  EXPECT_EQ(w->Datanamn[0]->currentText(), QStringLiteral("Lv_Load"));
  EXPECT_EQ(w->Index[0][0]->text(), "2");
  EXPECT_EQ(w->Index[0][1]->text(), "-1");
  EXPECT_TRUE(w->Index[0][4]->isVisibleTo(w));
  EXPECT_EQ(w->ExcelCell[0]->text(), "C7");
  EXPECT_EQ(w->NrOfRow[0]->text(), "4");
  EXPECT_EQ(w->Datanamn[19]->currentText(), QStringLiteral("Bv_Wall"));
  EXPECT_EQ(w->Index[19][0]->text(), "18");
  w->VScroll->setValue(5);
  EXPECT_EQ(w->Index[0][0]->text(), "4");    // template row 6
  EXPECT_EQ(w->Index[19][0]->text(), "23");  // its last
  EXPECT_EQ(w->NrOfRow[19]->text(), "0");

  test::WriteFile(file, "Bv_Wall;1\r\nBv_Saknas\r\n");
  dialogs_.QueueOpen(file);
  w->MNU_Load->trigger();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts()[0].rfind("mall.csv:2 DataNamn:\n", 0), 0u) << boxes.Prompts()[0];
  EXPECT_EQ(w->NrOfData->text(), "25");
  EXPECT_EQ(w->Index[19][0]->text(), "23");
  w->close();
}

TEST_F(GuiExcelImport, TheCopyItemsTakeTheirPartOfAnotherProjectAndMarkTheProjectChanged) {
  const fs::path school = fs::path(QN7_SOURCE_DIR) / "data" / "Hyresfast.QN7";
  Project alone;
  ASSERT_EQ(ReadProjectIntoScratch(school.string(), alone), 0);
  const BvInput& other = alone.input.get().bv;
  const auto same = [](const BvInput& a, const BvInput& b, bool windows) {
    for (int d = 0; d <= 3; ++d)
      for (int row = 0; row <= 2; ++row)
        if ((windows ? a.Bv_Window(d, row) : a.Bv_Wall(d, row)) != (windows ? b.Bv_Window(d, row) : b.Bv_Wall(d, row)))
          return false;
    return true;
  };
  // The open project's own walls and windows, unlike any type building's.
  Bv().Bv_Wall(2, 2) = 0.77f;
  Bv().Bv_Window(2, 2) = 2.9f;
  ASSERT_FALSE(same(other, Bv(), true));
  ASSERT_FALSE(same(other, Bv(), false));

  dialogs_.QueueOpen(school);
  ASSERT_TRUE(RunMenuCommand("MNU_CopyWindows"));
  EXPECT_TRUE(same(other, Bv(), true));
  EXPECT_EQ(Pv().Pl_WindowChange, -1);
  EXPECT_FALSE(same(other, Bv(), false));  // facades are another item
  EXPECT_NE(Pv().Pv_ChangeTime, appState().Pv_SavedChangeTime);

  dialogs_.QueueOpen(school);
  ASSERT_TRUE(RunMenuCommand("MNU_CopyFacades"));
  EXPECT_TRUE(same(other, Bv(), false));
  for (const char* item : {"MNU_CopyConstruction", "MNU_Solarshadings", "MNU_CopyThermalbridge"}) {
    SCOPED_TRACE(item);
    dialogs_.QueueCancel(ScriptedDialogs::Kind::Open);
    ASSERT_TRUE(RunMenuCommand(item));
  }
  EXPECT_EQ(dialogs_.Records().size(), 5u);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(GuiExcelImport, TheMultiRunWindowOpensFromTheTestWindowFillsTheSheetAndRunsAColumn) {
  ASSERT_TRUE(RunMenuCommand("MNU_TESTNEW"));
  TestFunctionForm* tf = TestFunctionForm::Loaded();
  ASSERT_NE(tf, nullptr);
  QPushButton* entry = tf->Meny[60];
  EXPECT_EQ(entry->text().toStdString(), ImportText(9132));
  ASSERT_TRUE(entry->isEnabled());
  entry->click();
  QPointer<Multiruns> w = OpenWindow<Multiruns>(kMultirunsName);
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(fs::path(w->Text1->text().toStdString()).filename(), "edf.xlsx");
  EXPECT_TRUE(w->Check1[0]->isChecked());
  EXPECT_FALSE(w->Check1[1]->isChecked());

  // A workbook in a folder that is not there is named, and nothing is made.
  const fs::path nowhere = folder_ / "saknas" / "flera.xlsx";
  w->Text1->setText(QString::fromStdString(nowhere.string()));
  w->Command1->click();
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_FALSE(fs::exists(nowhere.parent_path()));
  boxes.Clear();

  // A workbook not there yet is made; one that is there keeps its other sheets.
  const fs::path made = folder_ / "ny.xlsx";
  w->Text1->setText(QString::fromStdString(made.string()));
  w->Command1->click();
  ASSERT_EQ(boxes.MsgBoxCount(), 0u) << boxes.Prompts()[0];
  Workbook fresh = ReadWorkbookFromXlsx(made);
  EXPECT_NE(fresh.FindSheet("Input data"), nullptr);
  const fs::path chosen = folder_ / "flera.xlsx";
  {
    lxw_workbook* b = workbook_new(chosen.string().c_str());
    workbook_add_worksheet(b, "Blad1");
    ASSERT_EQ(workbook_close(b), LXW_NO_ERROR);
  }
  w->Text1->setText(QString::fromStdString(chosen.string()));
  w->Command1->click();
  ASSERT_EQ(boxes.MsgBoxCount(), 0u) << boxes.Prompts()[0];
  const Workbook filled = ReadWorkbookFromXlsx(chosen);
  const MemoryWorksheet* input = const_cast<Workbook&>(filled).FindSheet("Input data");
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->Value(60, 2).GetDouble(), static_cast<double>(Bv().Bv_Totalyta));  // B60: the floor area
  for (const char* sheet : {"Output Total", "Output Day", "Output Night"})
    EXPECT_NE(const_cast<Workbook&>(filled).FindSheet(sheet), nullptr) << sheet;

  EXPECT_NE(const_cast<Workbook&>(filled).FindSheet("Blad1"), nullptr);

  const std::string before = test::ReadFile(chosen);
  RecordingShell shell;
  const ScopedShellService shellScope(shell);
  // A column beyond ZZ is refused with a message before anything runs.
  w->Text3->setText(QStringLiteral("AAA"));
  w->Command2->click();
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_TRUE(shell.Calls().empty());
  boxes.Clear();
  w->Text3->setText(QStringLiteral("B"));
  runDriverHook() = nullptr;  // the column really runs
  w->Command2->click();
  // The office names no heat file of its own: the column reader says so and runs the column.
  for (const std::string& prompt : boxes.Prompts()) EXPECT_EQ(prompt, "Cant find heat file!");
  ASSERT_EQ(shell.Calls().size(), 1u);
  EXPECT_TRUE(shell.Calls()[0].open);
  const fs::path output = shell.Calls()[0].target;
  EXPECT_EQ(output.parent_path(), folder_.path());
  const Workbook result = ReadWorkbookFromXlsx(output);
  const MemoryWorksheet* total = const_cast<Workbook&>(result).FindSheet("Output Total");
  ASSERT_NE(total, nullptr);
  EXPECT_GT(total->Value(23, 2).GetDouble(), 0.0);  // the column's heat, row 23 of the energy block
  EXPECT_EQ(test::ReadFile(chosen), before) << "the chosen workbook stays as it was";
  w->close();
}

}  // namespace excel_import_window_test
}  // namespace qn7::gui
