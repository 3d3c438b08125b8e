// The measures analysis handed on: the measure tool's project file byte for byte against files
// made by hand from the format, whatever the locale's decimal sign; the four sheets of the
// positions table saved as an .xlsx and read back with the zip reader; the preview grids.
#include "export/total_export.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <map>
#include <tuple>
#include <string>

#include "platform/form_layout.h"
#include "platform/shell.h"
#include "platform/spreadsheet.h"
#include "platform/system_values.h"
#include "platform/zip_archive.h"
#include "runtime/locale_signs.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "support/analysis_workbook.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/openpyxl_cells.h"
#include "support/sheet_number_cells.h"
#include "support/shipped_text_numbers.h"
#include "support/state_fixture.h"
#include "support/user_locale.h"

namespace qn7 {
namespace {

using test::ReadFile;
using test::ScratchFolder;
using TA = TotalAnalysClass;

std::string Fixture(const std::string& name) {
  std::string bytes = ReadFile(std::filesystem::path(QN7_FIXTURES_DIR) / "export" / name);
  // The report path is the test user's; the rest of the file is fixed.
  const std::string mark = "@REPORTFILE@";
  bytes.replace(bytes.find(mark), mark.size(), (DocumentsFolder() / "x-report").string());
  return bytes;
}

// Two measures and the base case; the amounts in kWh and kr, the file has them in thousands.
void FillTwoMeasures(TA& a) {
  a.Åtgärd(0).Brukstid = 1;
  a.Åtgärd(1).Namn = "Byte av fönster";
  a.Åtgärd(1).Brukstid = 2;
  a.Åtgärd(2).Namn = "  Tak<&>";
  a.Åtgärd(2).Brukstid = 1;
  a.AntalÅtgärder = 2;
  a.BrukstidsTid(1) = 40;
  a.BrukstidsTid(2) = 25.5f;
  a.PrisVärme = 850;  // 0,85 in the file
  a.PrisEl = 1250;
  a.PrisKyla = 1500;
  a.Carrier(TA::EnergiResult, 0, 0) = 200000;
  a.Carrier(TA::EnergiResult, 1, 0) = 50000;
  a.Carrier(TA::EnergiResult, 2, 0) = 150000;
  a.Carrier(TA::EnergiBesparing, 0, 1) = 12345;
  a.Carrier(TA::EnergiResult, 0, 1) = 187655;
  a.Carrier(TA::EnergiResult, 1, 1) = 50000;
  a.Carrier(TA::EnergiBesparing, 2, 1) = 12345;
  a.Carrier(TA::EnergiResult, 2, 1) = 137655;
  a.Carrier(TA::EnergiBesparing, 3, 1) = -100;  // -0,1
  a.Carrier(TA::EnergiResult, 3, 1) = 100;
  a.Carrier(TA::EnergiBesparing, 0, 2) = 1234567;  // 1234,567
  a.Carrier(TA::EnergiResult, 0, 2) = 0.5f;        // 0,0005: exponent -4 still plain
  a.Carrier(TA::EnergiResult, 2, 2) = 0.01f;       // 1E-05
  a.Entry(TA::kostnad, 1) = 150000;
  a.Entry(TA::kostnad, 2) = 33333;
  // Carriers the file never names.
  a.Carrier(TA::EnergiBesparing, 4, 1) = 999;
  a.Carrier(TA::EnergiResult, 11, 2) = 999;
}

TEST(MeasureToolFile, IsWrittenByteForByteWithTheDeclaredCommaInEveryLocale) {
  for (const LocaleSigns& signs : {swedishLocaleSigns(), defaultLocaleSigns()}) {
    ScopedLocaleSigns locale(signs);
    ScratchFolder dir;
    TA analysis;
    FillTwoMeasures(analysis);
    Total_Export_Class exporter;
    const BelokExportResult done = exporter.CompressData(analysis, dir / "QN7" / "Qn7_to_belok.txt");
    ASSERT_TRUE(done.ok) << done.why;
    EXPECT_EQ(ReadFile(dir / "QN7" / "Qn7_to_belok.txt"), Fixture("qn7_to_belok_two_measures.txt")) << signs.decimal;

    // A second export of a smaller analysis replaces the whole file.
    analysis.AntalÅtgärder = 0;
    ASSERT_TRUE(exporter.CompressData(analysis, dir / "QN7" / "Qn7_to_belok.txt").ok);
    EXPECT_EQ(ReadFile(dir / "QN7" / "Qn7_to_belok.txt"), Fixture("qn7_to_belok_base_case_only.txt"));
    EXPECT_EQ(exporter.ExportText.find("<ArrayIndex>1<"), std::string::npos);
  }
}

TEST(MeasureToolFile, GoesToTheProgramsDataFolderAndAFailureIsReported) {
  EXPECT_EQ(BelokExportFile(), UserDataFolder() / "Qn7_to_belok.txt");
  ScratchFolder dir;
  TA analysis;
  FillTwoMeasures(analysis);
  Total_Export_Class exporter;
  // A folder where the file should be: nothing is written and the result says so.
  std::filesystem::create_directories(dir / "Qn7_to_belok.txt");
  const BelokExportResult failed = exporter.CompressData(analysis, dir / "Qn7_to_belok.txt");
  EXPECT_FALSE(failed.ok);
  EXPECT_NE(failed.why.find("Qn7_to_belok.txt"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "Qn7_to_belok.txt"));
}

// ---- The positions table -------------------------------------------------------------------

// Positions 1..3 take `measures`; position p's own values are p * 1000 (cost), p * 10 (bought
// district heat), p + 0.25 (the rate), so each column shows where it came from.
void FillPositions(TA& a, const std::vector<Integer>& measures) {
  a.AntalÅtgärder = 7;
  for (int m = 1; m <= 7; ++m) {
    a.Åtgärd(m).Namn = "Åtgärd " + std::to_string(m);
    a.Åtgärd(m).Brukstid = m == 7 ? 2 : 1;
  }
  a.BrukstidsTid(1) = 20;
  a.BrukstidsTid(2) = 40;
  // The building before any measure, entry 0.
  a.Carrier(TA::EnergiResult, 11, 0) = 5.0f;
  a.Carrier(TA::DriftKostnad, 11, 0) = 4.0f;
  // The analysis keeps the package's saving in entry 0; the base column shows none of it.
  a.Carrier(TA::EnergiBesparing, 11, 0) = 25.0f;
  a.Carrier(TA::Besparing, 11, 0) = 17.0f;
  for (std::size_t i = 0; i < measures.size(); ++i) {
    const int p = static_cast<int>(i + 1);
    a.ValdÅtgärd(p) = measures[i];
    a.Entry(TA::kostnad, p) = 1000.0f * p;
    a.Carrier(TA::EnergiResult, 11, p) = 10.0f * p;
    a.Carrier(TA::DriftKostnad, 11, p) = 7.0f * p;
    a.Carrier(TA::EnergiResult, 16, p) = 3.0f * p;
    a.Entry(TA::IntRänta, p) = p + 0.25f;
  }
}

std::map<std::string, std::string> SheetCells(const std::filesystem::path& book, int sheet, const ScratchFolder& dir) {
  std::vector<std::string> shared;
  pugi::xml_document strings, xml;
  if (ExtractZipEntry(book, "xl/sharedStrings.xml", dir / "s.xml")) strings.load_string(ReadFile(dir / "s.xml").c_str());
  for (pugi::xpath_node si : strings.select_nodes("//si")) {
    std::string text;
    for (pugi::xpath_node t : si.node().select_nodes(".//t")) text += t.node().child_value();
    shared.push_back(text);
  }
  std::map<std::string, std::string> cells;
  const std::string member = "xl/worksheets/sheet" + std::to_string(sheet) + ".xml";
  if (!ExtractZipEntry(book, member, dir / "w.xml")) return cells;
  xml.load_string(ReadFile(dir / "w.xml").c_str());
  for (pugi::xpath_node c : xml.select_nodes("//sheetData/row/c")) {
    const std::string v = c.node().child("v").child_value();
    cells[c.node().attribute("r").value()] =
        std::string(c.node().attribute("t").value()) == "s" ? shared.at(std::stoul(v)) : v;
  }
  return cells;
}

TEST(PositionsWorkbook, FourSheetsInBothOrdersSavedAndReadBack) {
  ScratchFolder dir, temp;
  RecordingShell shell;
  TA analysis;
  FillPositions(analysis, {5, 2, 7});
  Total_Export_Class exporter;
  const std::filesystem::path book = test::SaveAnalysisWorkbook(exporter, analysis, dir.path(), temp.path(), shell);

  EXPECT_EQ(book.parent_path(), dir.path());
  EXPECT_TRUE(std::filesystem::is_empty(temp.path()));
  ASSERT_EQ(shell.Calls().size(), 1u);
  EXPECT_EQ(shell.Calls()[0].target, book.string());
  pugi::xml_document workbook;
  ASSERT_TRUE(ExtractZipEntry(book, "xl/workbook.xml", dir / "wb.xml"));
  workbook.load_string(ReadFile(dir / "wb.xml").c_str());
  std::vector<std::string> names;
  for (pugi::xpath_node s : workbook.select_nodes("//sheets/sheet")) names.push_back(s.node().attribute("name").value());
  EXPECT_EQ(names, (std::vector<std::string>{"Lönsamhetsordning", "Originalordning", "Kostnad lönsam.ord", "Kostnad org.ord"}));

  struct Column {
    int sheet;
    const char *column, *number, *name, *lifeTime, *cost, *heat, *rate;
  };
  // Analysis order: positions 1, 2, 3 hold 5, 2, 7. Measure-number order: 2 (position 2), 5
  // (position 1), 7 (position 3). Measure 7 lives 40 years, the others 20. Cost sheets show the
  // running cost (7 kr per position) where the energy sheets show 10 kWh.
  for (const Column& c : {Column{1, "E", "5", "Åtgärd 5", "20", "1000", "10", "1.25"},
                          {1, "F", "2", "Åtgärd 2", "20", "2000", "20", "2.25"},
                          {1, "G", "7", "Åtgärd 7", "40", "3000", "30", "3.25"},
                          {2, "E", "2", "Åtgärd 2", "20", "2000", "20", "2.25"},
                          {2, "F", "5", "Åtgärd 5", "20", "1000", "10", "1.25"},
                          {2, "G", "7", "Åtgärd 7", "40", "3000", "30", "3.25"},
                          {3, "F", "2", "Åtgärd 2", "20", "2000", "14", "2.25"},
                          {4, "E", "2", "Åtgärd 2", "20", "2000", "14", "2.25"}}) {
    const std::map<std::string, std::string> cells = SheetCells(book, c.sheet, dir);
    const std::string col = c.column;
    EXPECT_EQ(cells.at(col + "1"), c.number) << c.sheet << col;
    EXPECT_EQ(cells.at(col + "2"), c.name) << c.sheet << col;
    EXPECT_EQ(cells.at(col + "3"), c.lifeTime) << c.sheet << col;
    EXPECT_EQ(cells.at(col + "4"), c.cost) << c.sheet << col;
    EXPECT_EQ(cells.at(col + "5"), c.heat) << c.sheet << col;
    EXPECT_EQ(cells.at(col + "17"), c.rate) << c.sheet << col;
  }
  const std::map<std::string, std::string> energy = SheetCells(book, 1, dir);
  const std::map<std::string, std::string> cost = SheetCells(book, 3, dir);
  EXPECT_EQ(energy.at("C5"), "Köpt fjärrvärme [kWh]");
  EXPECT_EQ(cost.at("C5"), "Köpt fjärrvärme [kr]");
  // The rows name what they hold: the solar cells' yield and fuel 15 in kWh (in kr on the cost
  // sheets), and row 15 the other fuel's number, -999 where the units burn several.
  EXPECT_EQ(energy.at("C20"), "Solceller [kWh]");
  EXPECT_EQ(cost.at("C20"), "Solceller [kr]");
  EXPECT_EQ(cost.at("C21"), "Köpt bränsle 15 [kr]");
  EXPECT_EQ(energy.at("C15"), "Annat bränsle nr (-999 flera)");
  EXPECT_EQ(energy.at("F15"), "6");
  // Column D is position 0, the building before any measure, in every sheet: its own bought
  // energy (5 kWh of district heat, 4 kr), no life time and no investment.
  for (int sheet = 1; sheet <= 4; ++sheet) {
    const std::map<std::string, std::string> cells = SheetCells(book, sheet, dir);
    EXPECT_EQ(cells.at("D1"), "-") << sheet;
    EXPECT_EQ(cells.at("D2"), "ORIGINAL") << sheet;
    EXPECT_EQ(cells.at("D3"), "0") << sheet;
    EXPECT_EQ(cells.at("D4"), "0") << sheet;
    EXPECT_EQ(cells.at("D5"), sheet <= 2 ? "5" : "4") << sheet;
    EXPECT_EQ(cells.at("D6"), "0") << sheet << ": the building before any measure saves nothing";
  }
}

// Åtgärdsanalys.xlsx written on a Swedish or an English machine: every number cell of its four
// sheets is a number of the file format, the hand figures of the fixture among them (measure 5's
// rate 1.25 in E17, its 1000 kr in E4, the original's 5 kWh in D5).
TEST(PositionsWorkbook, EveryNumberIsAFileNumberUnderEveryUserLocale) {
  for (const char* name : test::kUserLocales) {
    SCOPED_TRACE(name);
    test::ScopedUserLocale locale(name);
    if (!locale.Active()) GTEST_SKIP() << name << " cannot be made here";
    ScratchFolder dir;
    const std::string savedTemp = settingsStartupState().Ps_TempFolder;
    settingsStartupState().Ps_TempFolder = dir.path().string();
    RecordingShell shell;
    ScopedShellService scope(shell);
    TA analysis;
    FillPositions(analysis, {5, 2, 7});
    Total_Export_Class exporter;
    const std::filesystem::path book = ExportAnalysisToSpreadsheet(exporter, analysis);
    settingsStartupState().Ps_TempFolder = savedTemp;
    for (int sheet = 1; sheet <= 4; ++sheet) {
      ASSERT_TRUE(ExtractZipEntry(book, "xl/worksheets/sheet" + std::to_string(sheet) + ".xml", dir / "w.xml"));
      const test::SheetNumbers numbers = test::NumberCells(ReadFile(dir / "w.xml"));
      EXPECT_TRUE(numbers.refused.empty()) << sheet << ": " << numbers.refused.front();
      EXPECT_GT(numbers.cells.size(), 20u) << sheet;
      if (sheet == 1) {
        EXPECT_DOUBLE_EQ(numbers.cells.at("E17"), 1.25);
        EXPECT_DOUBLE_EQ(numbers.cells.at("E4"), 1000);
        EXPECT_DOUBLE_EQ(numbers.cells.at("D5"), 5);
      }
    }
  }
}

TEST(PositionsWorkbook, FormatsOnlyTheValueRangeAndKeepsEmptyPositionsInPlace) {
  TA analysis;
  FillPositions(analysis, {5, 0, 2});
  Total_Export_Class exporter;
  Workbook book;
  exporter.EXCEL(0, 0, analysis, &book);
  ASSERT_EQ(book.SheetCount(), 4u);
  // A position without a measure stays where it is in both orders; the runs beside it are
  // sorted each by itself, so 5, -, 2 stays 5, -, 2.
  for (std::size_t s : {1u, 2u}) {
    const MemoryWorksheet& sheet = book.Sheet(s);
    EXPECT_EQ(sheet.Formula(1, 5), Variant(5.0)) << s;
    EXPECT_EQ(sheet.Formula(1, 6), Variant("-")) << s;
    EXPECT_EQ(sheet.Formula(2, 6), Variant("ORIGINAL")) << s;
    EXPECT_EQ(sheet.Formula(1, 7), Variant(2.0)) << s;
  }
  const MemoryWorksheet& first = book.Sheet(1);
  EXPECT_EQ(first.Style(3, 5).numberFormat, "0.0");
  EXPECT_EQ(first.Style(99, 26).numberFormat, "0.0");
  EXPECT_EQ(first.Style(3, 4).numberFormat, "");   // column D
  EXPECT_EQ(first.Style(2, 5).numberFormat, "");   // the names
  EXPECT_EQ(first.Style(100, 5).numberFormat, "");
  EXPECT_TRUE(first.Style(2, 3).alignment.wrapText);
  EXPECT_EQ(first.ColumnWidths().at(2), 25);
  EXPECT_EQ(first.ColumnWidths().at(26), 12.5);
  // A positive offset moves the formatted range 30 rows down.
  Workbook moved;
  exporter.EXCEL(0, 1, analysis, &moved);
  EXPECT_EQ(moved.Sheet(1).Style(3, 5).numberFormat, "");
  EXPECT_EQ(moved.Sheet(1).Style(33, 5).numberFormat, "0.0");
  EXPECT_EQ(moved.Sheet(1).Style(129, 26).numberFormat, "0.0");
}

// ---- The measures beside the positions -------------------------------------------------------

// Two steps (the roof, then the window combination 2+3) and what the analysis tried besides:
// measure 1 saved nothing (it costs 1955 kWh more), 5's rate is below the limit, the combination
// 6+7 was rated and lost to 2+3; 8 was never tried.
void FillTriedMeasures(TA& a) {
  a.AntalÅtgärder = 8;
  a.Combine = 1;
  const char* names[] = {"", "Tätning", "Fönster A", "Fönster B", "Tak", "Ventilation", "Sol A", "Sol B", "Dörr"};
  for (int m = 1; m <= 8; ++m) {
    a.Åtgärd(m).Namn = names[m];
    a.Åtgärd(m).Brukstid = 1;
  }
  a.BrukstidsTid(1) = 20;
  a.BrukstidsTid(2) = 40;
  a.Åtgärd(2).Brukstid = 2;
  // 12 and 8 kkr: the costs a new measure is given in.
  a.Åtgärd(2).kostnad = 12;
  a.Åtgärd(3).kostnad = 8;
  for (const int m : {2, 3}) a.Åtgärd(m).KombinationsIndex = 4;
  for (const int m : {6, 7}) a.Åtgärd(m).KombinationsIndex = 5;
  a.Gruppnamn(2, 4) = "Fönsterpaket";
  a.Gruppnamn(2, 5) = "Solpaket";
  a.ValdÅtgärd(1) = 4;
  a.ValdÅtgärd(2) = 2;
  a.Entry(TA::kostnad, 2) = 20000;  // the combination's 12000 + 8000 kr
  a.Carrier(TA::EnergiBesparing, 11, 2) = 2500;
  // Every measure but 8 was tried; 4 and 2+3 were taken, so their trials give no column.
  for (int m = 1; m <= 7; ++m) a.Försök(m).tried = true;
  a.Försök(1) = {true, {-1955.0f, 0, 0, 0}, -2300.0f, -100.0f, 10000.0f};
  TA::TrialFigures& one = a.FörsöksVärden(1);
  one = {1, 2, -100.0f, {}, {}, {}, {}};
  one.used[11] = 51955;  // kWh of district heat bought with it
  one.saved[11] = -1955;
  one.costUsed[11] = 41300;  // kr
  one.costSaved[11] = -2300;
  a.Försök(5) = {true, {800.0f, 0, 0, 0}, 640.0f, 1.5f, 30000.0f};
  TA::TrialFigures& five = a.FörsöksVärden(5);
  five = {2, 3, 4.25f, {}, {}, {}, {}};
  five.saved[11] = 800;
  five.costSaved[11] = 640;
  for (const int m : {6, 7}) {
    a.Försök(m) = {true, {1500.0f, 1500.0f, 0, 0}, 1800.0f, 6.5f, 20000.0f};
    TA::TrialFigures& sun = a.FörsöksVärden(m);
    sun = {2, 0, 5.75f, {}, {}, {}, {}};
    sun.saved[12] = 1500;  // electricity for heating
    sun.costSaved[12] = 1800;
    sun.used[3] = 7;  // district cooling bought
  }
}

class TriedMeasuresWorkbook : public test::StateTest {};

// Saved as Åtgärdsanalys.xlsx in Swedish (under a Swedish user locale where one can be made) and as
// Measures analysis.xlsx in English, then read by openpyxl: the positions D..F, then the taken
// combination's members G and H with their own life and cost, then the measures left out I, J, K
// with their trials' figures as numbers and the outcome their trial rows show.
TEST_F(TriedMeasuresWorkbook, EachMeasureLeftOutHasItsTrialsColumnAndTheCombinationsMembersTheirOwn) {
  for (const bool english : {false, true}) {
    SCOPED_TRACE(english);
    const char* file = english ? "english.cod" : "svenska.cod";
    popt().Language().LanguageName = english ? "english" : "svenska";
    for (const int n : {9235, 9236, 9237, 9603, 9604}) popt().Language().SetStrings(n, test::ShippedText(file, n));
    test::ScopedUserLocale locale(english ? "en_US.UTF-8" : "sv_SE.UTF-8");
    ScratchFolder dir;
    RecordingShell shell;
    TA analysis;
    FillTriedMeasures(analysis);
    Total_Export_Class exporter;
    const std::filesystem::path book = test::SaveAnalysisWorkbook(exporter, analysis, dir.path(), dir.path(), shell);
    const test::OpenpyxlBook read = test::ReadWithOpenpyxl(book);
    ASSERT_TRUE(read.read) << read.why;

    const std::string energy = english ? "Profitability order" : "Lönsamhetsordning";
    const std::string byNumber = english ? "Original order" : "Originalordning";
    const std::string cost = english ? "Cost profit.order" : "Kostnad lönsam.ord";
    const auto text = [&](const std::string& sheet, const std::string& ref) {
      const test::OpenpyxlCell* c = read.At(sheet, ref);
      return c == nullptr ? std::string("(none)") : c->number ? "number " + c->text : c->text;
    };
    const auto number = [&](const std::string& sheet, const std::string& ref) {
      const test::OpenpyxlCell* c = read.At(sheet, ref);
      EXPECT_TRUE(c != nullptr && c->number) << sheet << "!" << ref << ": " << text(sheet, ref);
      return c != nullptr && c->number ? c->value : -12345.0;
    };
    const std::string noGain = english ? "1 - No gain" : "1 - Ingen vinst";
    const std::string belowLimit =
        english ? "5 - Internal rate below the requirement" : "5 - Internränta är mindre än kravet";
    const std::string chosen = english ? "Chosen" : "Vald";
    const std::string member = english ? "Member of combination group 4 Fönsterpaket" : "Ingår i kombinationsgrupp 4 Fönsterpaket";
    for (const std::string& sheet : {energy, byNumber, cost}) {
      SCOPED_TRACE(sheet);
      EXPECT_EQ(text(sheet, "C22"), english ? "Outcome in the analysis" : "Utfall i analysen");
      // The taken combination is named by its group: its figures are the group's.
      EXPECT_EQ(text(sheet, sheet == byNumber ? "E2" : "F2"), "Fönsterpaket");
      EXPECT_EQ(text(sheet, "E22"), chosen);
      EXPECT_EQ(text(sheet, "F22"), chosen);
      EXPECT_EQ(text(sheet, "D22"), "(none)");  // the building as it was is no choice
      // Its members, each under its own name: 40 and 20 years, 12 and 8 kkr in kr, no energy.
      EXPECT_EQ(number(sheet, "G1"), 2);
      EXPECT_EQ(text(sheet, "G2"), "Fönster A");
      EXPECT_EQ(number(sheet, "G3"), 40);
      EXPECT_EQ(number(sheet, "G4"), 12000);
      EXPECT_EQ(text(sheet, "G5"), "(none)");
      EXPECT_EQ(text(sheet, "G22"), member);
      EXPECT_EQ(text(sheet, "H2"), "Fönster B");
      EXPECT_EQ(number(sheet, "H4"), 8000);
      EXPECT_EQ(text(sheet, "H22"), member);
      // The measures left out, in their numbers' order.
      EXPECT_EQ(number(sheet, "I1"), 1);
      EXPECT_EQ(text(sheet, "I2"), "Tätning");
      EXPECT_EQ(text(sheet, "I22"), noGain);
      EXPECT_EQ(number(sheet, "I3"), 20);
      EXPECT_EQ(number(sheet, "I4"), 10000);
      EXPECT_EQ(number(sheet, "I17"), -100);
      EXPECT_EQ(number(sheet, "I18"), -100);
      EXPECT_EQ(number(sheet, "J1"), 5);
      EXPECT_EQ(text(sheet, "J2"), "Ventilation");
      EXPECT_EQ(text(sheet, "J22"), belowLimit);
      EXPECT_EQ(number(sheet, "J4"), 30000);
      EXPECT_EQ(number(sheet, "J17"), 1.5);
      EXPECT_EQ(number(sheet, "J18"), 4.25);
      // The combination left out once, under its group's name, rated at step 2.
      EXPECT_EQ(text(sheet, "K1"), "6+7");
      EXPECT_EQ(text(sheet, "K2"), "Solpaket");
      EXPECT_EQ(text(sheet, "K22"), "6 - S2");
      EXPECT_EQ(number(sheet, "K17"), 6.5);
      EXPECT_EQ(number(sheet, "K4"), 20000);
      EXPECT_EQ(text(sheet, "L1"), "(none)");  // 8, never tried, has no column
      // Every row 3..21 of a trial's column is a number.
      for (const char* column : {"I", "J", "K"})
        for (int row = 3; row <= 21; ++row) number(sheet, column + std::to_string(row));
    }
    // The energies of the energy sheets, the money of the cost sheets.
    EXPECT_EQ(number(energy, "I5"), 51955);
    EXPECT_EQ(number(energy, "I6"), -1955);
    EXPECT_EQ(number(cost, "I5"), 41300);
    EXPECT_EQ(number(cost, "I6"), -2300);
    EXPECT_EQ(number(energy, "J6"), 800);
    EXPECT_EQ(number(cost, "J6"), 640);
    EXPECT_EQ(number(energy, "K8"), 1500);
    EXPECT_EQ(number(cost, "K8"), 1800);
    EXPECT_EQ(number(energy, "K16"), 7);
    // The combination's position keeps the group's figures: 20 000 kr and 2 500 kWh saved.
    EXPECT_EQ(number(energy, "F4"), 20000);
    EXPECT_EQ(number(energy, "F6"), 2500);
  }
}

class RecordingGrids : public ExportPreviewGrids {
 public:
  void SetLabel(int grid, int row, int column, const Label& label) override { labels[{grid, row, column}] = label; }
  std::map<std::tuple<int, int, int>, Label> labels;
};

TEST(PositionsPreview, TenRowsOfEnergiesUnroundedInBothOrders) {
  ScopedLocaleSigns locale(swedishLocaleSigns());
  TA analysis;
  FillPositions(analysis, {5, 2, 7});
  analysis.Entry(TA::kostnad, 1) = 1234.567f;
  // Twelve positions: the grids show rows 1..10, position 0 to 9.
  for (int p = 4; p <= 11; ++p) analysis.ValdÅtgärd(p) = 9;
  analysis.AntalÅtgärder = 12;
  Total_Export_Class exporter;
  RecordingGrids grids;
  exporter.EXCEL(0, 0, analysis, nullptr, &grids);
  EXPECT_EQ(exporter.LastPosition, 11);
  // 2 grids x 11 rows x 22 columns; nothing beyond row 10.
  EXPECT_EQ(grids.labels.size(), 2u * 11 * 22);
  const auto at = [&](int g, int r, int c) { return grids.labels.at({g, r, c}); };
  EXPECT_EQ(at(1, 0, 5).caption, "Köpt fjärrvärme [kWh]");
  EXPECT_EQ(at(2, 0, 5).caption, "Köpt fjärrvärme [kWh]");  // energies in both grids
  // Position 0, the building before any measure, with its own 5 kWh of district heat.
  EXPECT_EQ(at(1, 1, 1).caption, "-");
  EXPECT_EQ(at(1, 1, 2).caption, "ORIGINAL");
  EXPECT_EQ(at(1, 1, 4).caption, "0");
  EXPECT_EQ(at(1, 1, 5).caption, "5");
  EXPECT_EQ(at(2, 1, 5).caption, "5");
  EXPECT_EQ(at(1, 2, 1).caption, "5");
  EXPECT_EQ(at(1, 2, 2).caption, "Åtgärd 5");
  EXPECT_EQ(at(1, 2, 4).caption, "1234,567");  // all its digits, the workbook shows 1234,6
  EXPECT_EQ(at(2, 2, 1).caption, "2");
  EXPECT_EQ(at(2, 3, 4).caption, "1234,567");
  // Widths 0, 400, 3000, then 1000: column 3 starts at 3400, column 4 at 4400.
  EXPECT_EQ(at(1, 0, 3).left, 3400);
  EXPECT_EQ(at(2, 5, 4).left, 4400);
  EXPECT_EQ(at(1, 0, 2).width, 3000);
  EXPECT_EQ(at(1, 0, 0).top, 1000);
  EXPECT_EQ(at(2, 0, 0).top, 5400);
  EXPECT_EQ(at(1, 3, 7).top, 2000);  // 1400 + 200 * 3
  EXPECT_EQ(at(2, 10, 7).top, 7800);  // 5800 + 200 * 10
}

TEST(PositionsPreview, FillsTheWindowsLabelsByName) {
  ScopedLocaleSigns locale(swedishLocaleSigns());
  MapFormLayout window("TotalAnalys");
  for (int i = 0; i < ExportPreviewGrids::kColumns; ++i) {
    window.Add("PreView_ExcelLabel_H", "Label", i);
    window.Add("PreView_ExcelLabe_A_H", "Label", i);
    for (int row = 1; row <= ExportPreviewGrids::kRows; ++row) {
      window.Add("Cell", "Label", 100 * row + i);
      window.Add("Cell_A", "Label", 100 * row + i);
    }
  }
  FormPreviewGrids grids(window, window, [](int grid, int row, int column) {
    return FormPreviewGrids::CellLabel{grid == 1 ? "Cell" : "Cell_A", 100 * row + column};
  });
  TA analysis;
  FillPositions(analysis, {5, 2, 7});
  Total_Export_Class exporter;
  exporter.EXCEL(0, 0, analysis, nullptr, &grids);
  EXPECT_EQ(window.Caption(ControlId("PreView_ExcelLabel_H", 4)), "Investering [kr]");
  EXPECT_EQ(window.Caption(ControlId("PreView_ExcelLabe_A_H", 4)), "Investering [kr]");
  EXPECT_EQ(window.LookOf(ControlId("PreView_ExcelLabe_A_H", 4)).top, 5400);
  // Row 2 is position 1: measure 5 in the analysis order, measure 2 in number order.
  EXPECT_EQ(window.Caption(ControlId("Cell", 201)), "5");
  EXPECT_EQ(window.Caption(ControlId("Cell_A", 201)), "2");
  EXPECT_EQ(window.Caption(ControlId("Cell_A", 217)), "2,25");  // measure 2's rate, position 2
  EXPECT_EQ(window.LookOf(ControlId("Cell", 203)).left, 3400);
  EXPECT_EQ(window.LookOf(ControlId("Cell", 203)).alignment, kAlignLeft);
  // Rows without a position are emptied.
  window.SetCaption(ControlId("Cell", 905), "old");
  exporter.EXCEL(0, 0, analysis, nullptr, &grids);
  EXPECT_EQ(window.Caption(ControlId("Cell", 905)), "");
}

}  // namespace
}  // namespace qn7
