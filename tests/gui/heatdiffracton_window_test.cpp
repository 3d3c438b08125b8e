// The heat-production distribution window on the office type building after a real run, from the
// main window's item MNU_HeatProdDistrubition: the table against the heat supply's stored sums,
// the four layouts, the text-file export read back; screenshots in Swedish and English.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "calc/run_driver.h"
#include "gui/app/grunden.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/window_registry.h"
#include "gui/results/heatproduction/heatdiffracton.h"
#include "model/input/pv_input.h"
#include "model/supply/heat_supply.h"
#include "platform/shell.h"
#include "platform/system_values.h"
#include "settings/settings_startup.h"
#include "support/sheet_number_cells.h"
#include "support/user_locale.h"
#include "support/zip_entry.h"
#include "results/heatproduction/distribution_export.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/std_lang_class.h"
#include "support/file_bytes.h"
#include "support/workbook_notes.h"

namespace qn7::gui {
namespace heatdiffracton_window_test {

class GuiHeatdiffracton : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    UseLanguage("svenska");
    ASSERT_NO_FATAL_FAILURE(OpenOffice());
    RegisterWindowMenuCommands();
    runDriverHook() = nullptr;
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "Heatdiffracton") delete w;
    OfficeWindowTest::TearDown();
  }
  static void UseLanguage(const char* language) {
    LoadLanguage(language);
    popt().Language().DefinedLanguage = language[0] == 's' ? "Svenska" : "English";
    StdLang().reset();
  }
  static double Shown(const QLabel* label) { return label->text().replace(',', '.').toDouble(); }
  // The workbook the window's Excel button writes, opened from the menu: the file the shell was
  // asked to show, or none.
  static std::string ExportedWorkbook() {
    RecordingShell shell;
    ScopedShellService scoped(shell);
    EXPECT_TRUE(RunMenuCommand("MNU_HeatProdDistrubition"));
    auto* w = OpenWindow<Heatdiffracton>("Heatdiffracton");
    EXPECT_NE(w, nullptr);
    if (w == nullptr) return {};
    w->EXCEL_Command->click();
    EXPECT_EQ(shell.Calls().size(), 1u);
    return shell.Calls().size() == 1 ? shell.Calls()[0].target : std::string();
  }
};

TEST_F(GuiHeatdiffracton, TheMenuItemShowsTheYearsHeatAsTheSupplyStoredIt) {
  const Primärenergi& supply = *MyPrimEnergy();
  ASSERT_EQ(supply.NrOfUnits, 1);
  const double delivered = supply.Energy(0, 0, 2, 1);
  const double used = supply.Energy(0, 0, 3, 1);
  ASSERT_GT(delivered, 1000.0);
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    ASSERT_TRUE(RunMenuCommand("MNU_HeatProdDistrubition"));
    auto* w = OpenWindow<Heatdiffracton>("Heatdiffracton");
    ASSERT_NE(w, nullptr);
    Settle(w);
    // One unit: the unit list is hidden and all units are shown.
    EXPECT_FALSE(w->SelectUnit->isVisible());
    EXPECT_EQ(w->SelectConsumer->count(), 4);
    EXPECT_EQ(w->EnergyType->itemText(1).toStdString(), popt().Language().Strings(7494));
    // The year row sums the months as shown and is the heat the unit delivered (shown in whole kWh).
    EXPECT_NEAR(Shown(w->TableValue[0][0][0]), delivered, 1.0);
    EXPECT_EQ(w->UnitColumnLeft(), kOneColumnLayout);
    EXPECT_TRUE(w->Curve->isVisible());
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("Heatdiffracton_%1.png").arg(language))));

    // The energy used for it.
    w->EnergyType->setCurrentIndex(1);
    EXPECT_NEAR(Shown(w->TableValue[0][0][0]), used, 1.0);
    w->EnergyType->setCurrentIndex(0);

    // Each split box lays the table out anew; with both nine columns, with one three.
    struct Layout {
      bool week, day;
      int unitColumn;
    };
    for (const Layout& l : {Layout{true, false, kThreeColumnLayout}, Layout{false, true, kThreeColumnLayout},
                            Layout{true, true, kNineColumnLayout}, Layout{false, false, kOneColumnLayout}}) {
      w->WeekDaySplit->setChecked(l.week);
      w->DayAndNightSplit->setChecked(l.day);
      EXPECT_EQ(w->UnitColumnLeft(), l.unitColumn) << l.week << l.day;
      EXPECT_EQ(w->TableValue[2][2][0]->isHidden(), !(l.week && l.day));
      // A head stands over figures only: "Night" and the day's sum over the day split's columns.
      EXPECT_EQ(w->TableHead_22[0]->isHidden(), !l.day) << l.week << l.day;
      EXPECT_EQ(w->TableHead_23[0]->isHidden(), !l.day) << l.week << l.day;
      EXPECT_EQ(w->TableValue[0][1][1]->isHidden(), !(l.week || l.day));
    }
    // The unit's name stands beside a swatch of its bars' red, as the window paints it.
    w->WeekDaySplit->setChecked(false);
    w->DayAndNightSplit->setChecked(false);
    Settle(w);
    ASSERT_TRUE(w->UnitShape[0]->isVisible());
    const QImage swatch = w->UnitShape[0]->grab().toImage();
    EXPECT_EQ(QColor(swatch.pixel(swatch.width() / 2, swatch.height() / 2)), QColor(0xFF, 0, 0));
    // Only the day split: the week part is not read.
    w->DayAndNightSplit->setChecked(true);
    EXPECT_EQ(w->GetTable(3, 1, 2), w->GetTable(3, 2, 2));
    EXPECT_EQ(w->GetTable(3, 1, 2), w->TableValue[0][1][3]);
    // Day and night make the whole day in the year row, to the rounding of the shown figures.
    EXPECT_NEAR(Shown(w->TableValue[0][0][0]) + Shown(w->TableValue[0][1][0]), Shown(w->TableValue[0][2][0]), 1.0);
    EXPECT_NEAR(Shown(w->TableValue[0][2][0]), delivered, 1.0);
    w->WeekDaySplit->setChecked(true);
    Settle(w);
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("Heatdiffracton_split_%1.png").arg(language))));
    // The office keeps workdays and holidays apart: the two make the week the unit delivered.
    EXPECT_NEAR(Shown(w->TableValue[0][2][0]) + Shown(w->TableValue[1][2][0]), delivered, 2.0);
    EXPECT_NEAR(Shown(w->TableValue[2][2][0]), delivered, 1.0);
    w->close();
    QApplication::processEvents();
  }
}

TEST_F(GuiHeatdiffracton, TheFileExportWritesTheCsvInTheDocumentsFolder) {
  const std::filesystem::path documents = folder_.path() / "Dokument";
  std::filesystem::create_directories(documents);
  ::setenv("XDG_DOCUMENTS_DIR", documents.c_str(), 1);
  ASSERT_EQ(DocumentsFolder(), documents);
  ASSERT_TRUE(RunMenuCommand("MNU_HeatProdDistrubition"));
  auto* w = OpenWindow<Heatdiffracton>("Heatdiffracton");
  ASSERT_NE(w, nullptr);
  // No: nothing written.
  boxes.QueueAnswer(vbNo);
  w->File_Command->click();
  EXPECT_FALSE(std::filesystem::exists(documents / "Värmeproduktion.csv"));
  boxes.QueueAnswer(vbYes);
  w->File_Command->click();
  ::unsetenv("XDG_DOCUMENTS_DIR");
  ASSERT_EQ(boxes.MsgBoxCount(), 3u) << "no failure message";
  EXPECT_EQ(boxes.Prompts()[0], "Vill du spara värmeproduktionen i en semikolonseparerad fil (.csv)?");
  // The file is named where it went.
  EXPECT_EQ(boxes.Prompts()[2], "Filen är sparad som:\n" + (documents / "Värmeproduktion.csv").string());
  const std::string file = test::ReadFile(documents / "Värmeproduktion.csv");
  ASSERT_EQ(file.rfind("\xEF\xBB\xBF", 0), 0u) << "UTF-8, marked for the spreadsheet program";
  const std::string bytes = file.substr(3);
  // Row 1 names the project; row 3 heads the one value column; the year row is the table's.
  EXPECT_EQ(bytes.substr(0, bytes.find("\r\n")).rfind(popt().Language().Strings(2913), 0), 0u);
  EXPECT_NE(bytes.find("\r\nMånad;"), std::string::npos);
  const std::size_t year = bytes.find("\r\nÅret;");
  ASSERT_NE(year, std::string::npos);
  const std::string shown = w->CellValue(w->TableValue[0][0][0]);
  EXPECT_EQ(bytes.substr(year + 8, shown.size() + 4), shown + ";kWh");
  // One unit, one user day, three consumers at most and "Alla brukare": 39 list rows each.
  int listRows = 0;
  for (std::size_t p = bytes.find(";Hela dagen;"); p != std::string::npos; p = bytes.find(";Hela dagen;", p + 1)) ++listRows;
  EXPECT_GE(listRows, 2 * 13);
  EXPECT_EQ(listRows % 13, 0);
}


// A user without a Documents folder gets one, with the file in it, and no failure message.
TEST_F(GuiHeatdiffracton, TheFileExportMakesAMissingDocumentsFolder) {
  const std::filesystem::path documents = folder_.path() / "home" / "Documents";
  ::setenv("XDG_DOCUMENTS_DIR", documents.c_str(), 1);
  ASSERT_TRUE(RunMenuCommand("MNU_HeatProdDistrubition"));
  auto* w = OpenWindow<Heatdiffracton>("Heatdiffracton");
  ASSERT_NE(w, nullptr);
  boxes.QueueAnswer(vbYes);
  w->File_Command->click();
  ::unsetenv("XDG_DOCUMENTS_DIR");
  EXPECT_EQ(boxes.MsgBoxCount(), 2u) << "the question and where the file went";
  const std::string bytes = test::ReadFile(documents / "Värmeproduktion.csv");
  EXPECT_NE(bytes.find("\r\nÅret;"), std::string::npos);
}

// An earlier file is the user's: a new export takes the next free name and leaves it as it was.
TEST_F(GuiHeatdiffracton, TheFileExportNeverWritesOverAnEarlierFile) {
  const std::filesystem::path documents = folder_.path() / "home" / "Dokument";
  std::filesystem::create_directories(documents);
  const std::filesystem::path file = documents / "Värmeproduktion.csv";
  test::WriteFile(file, "the user's own figures");
  ::setenv("XDG_DOCUMENTS_DIR", documents.c_str(), 1);
  ASSERT_TRUE(RunMenuCommand("MNU_HeatProdDistrubition"));
  auto* w = OpenWindow<Heatdiffracton>("Heatdiffracton");
  ASSERT_NE(w, nullptr);
  boxes.QueueAnswer(vbYes);
  w->File_Command->click();
  ::unsetenv("XDG_DOCUMENTS_DIR");
  EXPECT_EQ(boxes.MsgBoxCount(), 2u) << "the question, then where the file went";
  EXPECT_EQ(test::ReadFile(file), "the user's own figures");
  const std::filesystem::path second = documents / "Värmeproduktion (2).csv";
  EXPECT_NE(test::ReadFile(second).find("\r\nÅret;"), std::string::npos);
  EXPECT_EQ(boxes.Prompts().back(), "Filen är sparad som:\n" + second.string());
}

// The office keeps workdays and holidays apart: the list has every part of the week, 4 consumers at
// most x 3 x 3 x 13 rows, and the workbook the window's year figure as a number in its row 17.
TEST_F(GuiHeatdiffracton, TheWorkbookExportHoldsTheListAsNumbers) {
  if (!test::UnzipToolAvailable()) GTEST_SKIP() << "the unzip tool is not installed";
  settingsStartupState().Ps_TempFolder = folder_.path().string();
  RecordingShell shell;
  ScopedShellService scoped(shell);
  ASSERT_TRUE(RunMenuCommand("MNU_HeatProdDistrubition"));
  auto* w = OpenWindow<Heatdiffracton>("Heatdiffracton");
  ASSERT_NE(w, nullptr);
  w->EXCEL_Command->click();
  ASSERT_EQ(shell.Calls().size(), 1u);
  // No question and no failure: only where the workbook went.
  ASSERT_EQ(boxes.MsgBoxCount(), 1u) << testing::PrintToString(boxes.Prompts());
  EXPECT_EQ(boxes.Prompts()[0], "Arbetsboken är sparad som:\n" + shell.Calls()[0].target);
  const auto sheet = test::ZipMember(shell.Calls()[0].target, "xl/worksheets/sheet1.xml");
  const auto strings = test::ZipMember(shell.Calls()[0].target, "xl/sharedStrings.xml");
  ASSERT_TRUE(sheet && strings);
  EXPECT_NE(strings->find(">Alla brukare<"), std::string::npos);
  EXPECT_NE(strings->find(">Helger<"), std::string::npos);
  // The all-consumer rows alone: 3 x 3 x 13 = 117 from row 37; the year's value of all is the
  // heat the unit delivered.
  EXPECT_NE(sheet->find("<row r=\"153\""), std::string::npos);
  const std::string first = "<c r=\"F37\"><v>";
  const std::size_t at = sheet->find(first);
  ASSERT_NE(at, std::string::npos);
  const double year = std::stod(sheet->substr(at + first.size(), 20));
  EXPECT_NEAR(year, MyPrimEnergy()->Energy(0, 0, 2, 1), 1e-3 * year);
}

// The shipped office was never edited: its marker stamp is no moment, and the workbook's head
// names the project new in the program's language.
TEST_F(GuiHeatdiffracton, TheWorkbooksChangedLineNamesANeverEditedProjectNew) {
  if (!test::UnzipToolAvailable()) GTEST_SKIP() << "the unzip tool is not installed";
  settingsStartupState().Ps_TempFolder = folder_.path().string();
  ASSERT_EQ(Pv().Pv_ChangeTime, 999999999999.0);
  const std::pair<const char*, const char*> languages[] = {{"svenska", ">Ändrad: Nytt projekt<"},
                                                           {"english", ">Changed: New project<"}};
  for (const auto& [language, changed] : languages) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    const std::string workbook = ExportedWorkbook();
    ASSERT_FALSE(workbook.empty());
    const auto strings = test::ZipMember(workbook, "xl/sharedStrings.xml");
    ASSERT_TRUE(strings);
    EXPECT_NE(strings->find(changed), std::string::npos) << *strings;
    EXPECT_EQ(strings->find("999999999999"), std::string::npos);
    std::filesystem::remove(workbook);
  }
}

// The Swedish window shows a month below 100 kWh as "98,6": the workbook's table holds every month
// of every consumer as the figure behind it, so a sum over the months in the workbook gives the
// year row.
TEST_F(GuiHeatdiffracton, TheWorkbooksTableHoldsTheFiguresBehindTheShownMonths) {
  if (!test::UnzipToolAvailable()) GTEST_SKIP() << "the unzip tool is not installed";
  ScopedLocaleSigns signs(swedishLocaleSigns());
  settingsStartupState().Ps_TempFolder = folder_.path().string();
  ASSERT_TRUE(RunMenuCommand("MNU_HeatProdDistrubition"));
  auto* w = OpenWindow<Heatdiffracton>("Heatdiffracton");
  ASSERT_NE(w, nullptr);
  int withComma = 0;
  for (int kind = 0; kind < w->EnergyType->count() * w->SelectConsumer->count(); ++kind) {
    SCOPED_TRACE(kind);
    w->EnergyType->setCurrentIndex(kind / w->SelectConsumer->count());
    w->SelectConsumer->setCurrentIndex(kind % w->SelectConsumer->count());
    Settle(w);
    for (int m = 1; m <= 12; ++m) withComma += w->TableValue[0][0][static_cast<std::size_t>(m)]->text().contains(',');
    RecordingShell shell;
    ScopedShellService scoped(shell);
    w->EXCEL_Command->click();
    ASSERT_EQ(shell.Calls().size(), 1u);
    const auto sheet = test::ZipMember(shell.Calls()[0].target, "xl/worksheets/sheet1.xml");
    ASSERT_TRUE(sheet);
    std::filesystem::remove(shell.Calls()[0].target);
    const test::SheetNumbers numbers = test::NumberCells(*sheet);
    double months = 0.0;
    for (int m = 1; m <= 12; ++m) {
      const std::string cell = "B" + std::to_string(3 + m);
      ASSERT_EQ(numbers.cells.count(cell), 1u) << cell << " is not a number";
      const double shown = Shown(w->TableValue[0][0][static_cast<std::size_t>(m)]);
      // The label rounds to at most two decimals (whole kWh above 99).
      EXPECT_NEAR(numbers.cells.at(cell), shown, shown > 99.0 ? 0.5 : 0.05) << cell;
      months += numbers.cells.at(cell);
    }
    ASSERT_EQ(numbers.cells.count("B17"), 1u);
    EXPECT_NEAR(months, numbers.cells.at("B17"), 1e-4 * std::max(1.0, numbers.cells.at("B17")));
  }
  EXPECT_GT(withComma, 0) << "no month showed a decimal comma: the case did not arise";
  EXPECT_TRUE(test::OnlyWorkbookNotes(boxes, static_cast<std::size_t>(w->EnergyType->count() * w->SelectConsumer->count())));
}

// Värmeproduktion.xlsx written on a Swedish or an English machine: every number cell is a number
// of the file format, the year's heat of all consumers (F37) the heat the unit delivered.
TEST_F(GuiHeatdiffracton, TheWorkbooksNumbersAreFileNumbersUnderEveryUserLocale) {
  if (!test::UnzipToolAvailable()) GTEST_SKIP() << "the unzip tool is not installed";
  settingsStartupState().Ps_TempFolder = folder_.path().string();
  for (const char* name : test::kUserLocales) {
    SCOPED_TRACE(name);
    test::ScopedUserLocale locale(name);
    if (!locale.Active()) GTEST_SKIP() << name << " cannot be made here";
    const std::string workbook = ExportedWorkbook();
    ASSERT_FALSE(workbook.empty());
    const auto sheet = test::ZipMember(workbook, "xl/worksheets/sheet1.xml");
    ASSERT_TRUE(sheet);
    const test::SheetNumbers numbers = test::NumberCells(*sheet);
    EXPECT_TRUE(numbers.refused.empty()) << numbers.refused.size() << " cells, first " << numbers.refused.front();
    const double year = MyPrimEnergy()->Energy(0, 0, 2, 1);
    ASSERT_EQ(numbers.cells.count("F37"), 1u);
    EXPECT_NEAR(numbers.cells.at("F37"), year, 1e-3 * year);
    std::filesystem::remove(workbook);
  }
  EXPECT_TRUE(test::OnlyWorkbookNotes(boxes, std::size(test::kUserLocales)));
}

}  // namespace heatdiffracton_window_test
}  // namespace qn7::gui
