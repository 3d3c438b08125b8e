/*
 * Tests the one-page result sheet in two stages. The ShortSheet tests hand a made-up summary
 * straight to WriteShortResultSheet and read labels, figures and formats back from a worksheet in
 * memory. The ShortExport tests fill the program's global state with a small run and call
 * ExportShortResultsToExcel, then look at the workbook, the clipboard, the recorded shell calls
 * and the message boxes. Both stages depend on the language and the placeholder texts set in
 * SetUp, and the last test checks that real texts exist behind those placeholders.
 */
#include "calc/short_result_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/app_state.h"
#include "runtime/locale_signs.h"
#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "platform/spreadsheet.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"
#include "settings/adress.h"
#include "support/catalogue_rows.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/shipped_text_numbers.h"
#include "support/state_fixture.h"
#include "support/supply_units.h"
#include "support/zip_entry.h"
#include "support/workbook_notes.h"

namespace qn7 {
namespace {

// Base for the sheet tests. It gives them a Swedish setting, known texts and a summary with
// distinct figures, so a cell that took the wrong value shows up in the comparison.
class ShortSheet : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    popt().Language().LanguageName = "svenska";
    // Each numbered text becomes its own number in brackets, so a cell such as "<2913><2893>"
    // shows which texts were joined. These stay the same in both languages, while the labels
    // written without brackets follow LanguageName.
    for (const int n : {2875, 2893, 2913, 2914, 2915, 2916}) popt().Language().SetStrings(n, "<" + std::to_string(n) + ">");
  }

  // A summary whose figures tell the cells apart.
  static ShortResultSummary Figures() {
    ShortResultSummary s;
    s.HeatNeedRadiators = 10000.0f;
    s.HeatNeedVentilation = 4000.0f;
    s.HeatNeedHotWater = 5000.0f;
    s.HeatNeedTotal = 19000.0f;
    // Rows 1 to 3 are units and row 4 is their total line. Its 4000 kWh is deliberately not the
    // sum 1000 + 2000 + 3000 = 6000: B13 must show 4000, so the sheet has to copy the figure and
    // not add up the rows.
    for (int i = 1; i <= 4; ++i) {
      ShortResultUnitRow& r = s.UnitRows.at(i);
      r.Name = i == 4 ? "Alla enheter" : "Enhet " + std::to_string(i) + " Panna";
      r.HeatingEnergy = 1000.0f * static_cast<Single>(i);
      r.HeatingCost = 10.0f * static_cast<Single>(i);
      r.HeatingPower = 1.25f * static_cast<Single>(i);
      r.HeatingFuelText = "värme " + std::to_string(i);
      r.HotWaterEnergy = 100.0f * static_cast<Single>(i);
      r.HotWaterCost = static_cast<Single>(i);
      r.HotWaterPower = 0.5f * static_cast<Single>(i);
      r.HotWaterFuelText = "vatten " + std::to_string(i);
    }
    s.SolarHeatingVentilation = 150.0f;
    s.SolarHotWater = 30.0f;
    s.SolarTotal = 180.0f;
    s.DistrictCooling = 600.0f;
    s.CoolingMachinesLiquid = 200.0f;
    s.CoolingMachinesAir = 100.0f;
    s.LightingAndAppliances = 3000.0f;
    s.Fans = 800.0f;
    s.ExtraBuilding = 100.0f;
    s.ExtraTenant = 300.0f;
    // The two sums follow from the figures above: 200 + 100 + 800 + 100 = 1200 for the building
    // and 3000 + 300 = 3300 for the tenant. Change a part and its sum must change too, or the
    // totals in rows 35 to 37 no longer agree.
    s.BuildingElectricity = 1200.0f;
    s.TenantElectricity = 3300.0f;
    s.ElectricHeatingEnergy = 30000.0f;
    s.ElectricHeatingCost = 45.0f;
    s.ElectricHeatingPower = 18.5f;
    return s;
  }

  // Gives the cell's content as text, so a number and a text with the same characters look alike
  // here. Tests that care about the difference ask IsNumber on the formula itself.
  static std::string At(const MemoryWorksheet& sheet, const char* cell) {
    const CellRange r = ParseCellRange(cell);
    return sheet.Formula(r.firstRow, r.firstColumn).ToString();
  }
  static const CellStyle& StyleAt(const MemoryWorksheet& sheet, const char* cell) {
    const CellRange r = ParseCellRange(cell);
    return sheet.Style(r.firstRow, r.firstColumn);
  }

  // Figures are compared as text, such as "1.25", so the number signs must be fixed. As a member
  // it is in place before SetUp runs and lasts until the test is over.
  ScopedLocaleSigns signs_{defaultLocaleSigns()};
};

// The electricity rows add up to their total (200 + 100 + 3000 + 800 + 100 + 300 = 4500 kWh);
// the result window's total is less the cells' 500 kWh: below the page the cells stand as
// deducted and the total net of them, 4500 - 500 = 4000, in Swedish and in English. Without cells
// neither row is written. A listed place without a unit (a supply of three whose third buys
// nothing) has no row: no nameless 0.
TEST_F(ShortSheet, TheCellsStandDeductedBelowTheElectricityAndNoPlaceWithoutAUnitHasARow) {
  struct Case {
    const char* language;
    const char* cells;
    const char* net;
  } cases[] = {{"svenska", "Solceller (avgår)", "TOTALT NETTO EFTER SOLCELLER"},
               {"english", "Solar cells (deducted)", "TOTAL NET OF SOLAR CELLS"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    popt().Language().LanguageName = c.language;
    ShortResultSummary s = Figures();
    // The third unit is blanked while the count passed below stays 3, so its row must be left out
    // because the place is empty and not because of the count.
    s.UnitRows.at(3) = ShortResultUnitRow{};
    s.SolarCells = 500.0f;
    MemoryWorksheet sheet("Blad1");
    WriteShortResultSheet(sheet, s, "kWh/år", 3);
    double rows = 0.0;
    for (Long r = 29; r <= 34; ++r) rows += sheet.Formula(r, 2).ToDouble();
    EXPECT_EQ(rows, 4500.0);
    EXPECT_EQ(At(sheet, "B35"), "4500");
    EXPECT_EQ(At(sheet, "A40"), c.cells);
    EXPECT_EQ(At(sheet, "B40"), "500");
    EXPECT_EQ(At(sheet, "A41"), c.net);
    EXPECT_EQ(At(sheet, "B41"), "4000");
    // Unit i stands in row 9 + i of the heating block and row 15 + i of the hot water block, which
    // puts the third in rows 12 and 18.
    for (const char* cell : {"A12", "B12", "A18", "B18"}) EXPECT_EQ(At(sheet, cell), "") << cell;
    EXPECT_NE(At(sheet, "A11"), "");
    s.SolarCells = 0.0f;
    // A new sheet, so that nothing written for the summary with cells can remain in rows 40 and
    // 41.
    MemoryWorksheet without("Blad1");
    WriteShortResultSheet(without, s, "kWh/år", 3);
    for (const char* cell : {"A40", "B40", "A41", "B41"}) EXPECT_EQ(At(without, cell), "") << cell;
  }
}

TEST_F(ShortSheet, ThePageHoldsTheLabelsAndFiguresInTheirCells) {
  appState().Ps_AktuelProjectFile = "/home/anna/kontor.qn7";
  MemoryWorksheet sheet("Blad1");
  // Figures fills three units but the count is 2. Row 12 must therefore stay empty although the
  // summary has data for it.
  WriteShortResultSheet(sheet, Figures(), "kWh/år", 2);

  const struct {
    const char* cell;
    const char* content;
  } cells[] = {
      {"A1", "<2913>/home/anna/kontor.qn7"},
      {"A2", "Energi [kWh/år], <2875> [kW]"},
      {"A3", "Resultat från QN7"},
      {"A4", "VÄRMEENERGIBEHOV"},
      {"B4", " kWh / år"},
      {"C4", " kkr / år"},
      {"D4", " kW"},
      {"A5", "Radiatorsystem"},
      {"B5", "10000"},
      {"A6", "Ventilation"},
      {"B7", "5000"},
      {"A8", "VÄRMEENERGIBEHOV TOTALT"},
      {"B8", "19000"},
      {"A9", "Köpt energi till uppvärmning och ventilation"},
      {"B9", "Energi [kWh]"},
      {"C9", "Kostnad [kkr]"},
      {"D9", "Effekt [kW]"},
      {"E9", ""},
      {"F9", "Verkligt köpt bränsle"},
      {"A10", "Enhet 1 Panna"},
      {"B10", "1000"},
      {"C10", "10"},
      {"D10", "1.25"},
      {"E10", ""},
      {"F10", "värme 1"},
      {"A11", "Enhet 2 Panna"},
      {"A12", ""},  // the supply has two units
      {"B12", ""},
      {"F12", ""},
      {"A13", "Alla enheter"},
      {"B13", "4000"},
      {"F13", "värme 4"},
      {"A15", "Köpt energi till VV"},
      {"B15", "Energi [kWh]"},
      {"F15", "Verkligt köpt bränsle"},
      {"B16", "100"},
      {"C16", "1"},
      {"D16", "0.5"},
      {"F16", "vatten 1"},
      {"A17", "Enhet 2 Panna"},
      {"A18", ""},
      {"D19", "2"},
      {"F19", "vatten 4"},
      {"A21", "Producerad energi med sol"},
      {"A22", "Uppvärmning och ventilation"},
      {"B22", "150"},
      {"A23", "Tappvarmvatten"},
      {"B24", "180"},
      {"A26", "Köpt Fjärrkyla"},
      {"B26", "600"},
      {"A28", "Elenergi"},
      {"B28", ""},
      {"B29", "200"},
      {"B30", "100"},
      {"A31", "Belysning och apparater"},
      {"B31", "3000"},
      {"B32", "800"},
      {"A33", "Extra elförbrukare fastighetsel"},
      {"B33", "100"},
      {"B34", "300"},
      {"A35", "TOTALT"},
      {"B35", "4500"},  // rows 29 to 34 together: 1200 building + 3300 tenant electricity
      {"A36", "FASTIGHETSEL TOTALT"},
      {"B36", "1200"},
      {"B37", "3300"},
      {"A38", ""},
      {"B38", "Energi [kWh]"},
      {"D38", "Effekt [kW]"},
      {"E38", "Sol [kWh]"},
      {"F38", ""},
      {"A39", "UPPVÄRMNINGSEL"},
      {"B39", "30000"},
      {"C39", "45"},
      {"D39", "18.5"},
  };
  for (const auto& c : cells) EXPECT_EQ(At(sheet, c.cell), c.content) << c.cell;
  // At would accept the text "1000" as readily as the number, and a text could not be calculated
  // with in the spreadsheet.
  EXPECT_TRUE(sheet.Formula(10, 2).IsNumber()) << "figures are numbers, not texts";
  EXPECT_TRUE(sheet.Formula(39, 4).IsNumber());

  // Without a project file A1 joins the two texts.
  appState().Ps_AktuelProjectFile.clear();
  // Written onto the sheet already filled, so the new heading has to replace the old one in A1.
  WriteShortResultSheet(sheet, Figures(), "kWh/år", 2);
  EXPECT_EQ(At(sheet, "A1"), "<2913><2893>");
}

// The head names the project also where it has no file (a new one from a type building): its name
// and the text that it has none, never "Projekt: " alone; beside it when its input was changed.
TEST_F(ShortSheet, TheHeadNamesAProjectWithoutAFile) {
  const struct {
    const char* file;
    const char* name;
    const char* head;
  } cases[] = {{"/home/anna/kontor.qn7", "/home/anna/kontor.qn7", "<2913>/home/anna/kontor.qn7"},
               {"", "/data/TypicalBuildings/Kontor/Typkontor.qn7", "<2913>Typkontor <2893>"},
               {"", "Typkontor", "<2913>Typkontor <2893>"},
               {"", "", "<2913><2893>"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.head);
    appState().Ps_AktuelProjectFile = c.file;
    // When there is no file the name is used without its folder and extension:
    // "/data/TypicalBuildings/Kontor/Typkontor.qn7" and plain "Typkontor" give the same head.
    appState().Ps_ProjectFileName = c.name;
    MemoryWorksheet sheet("Blad1");
    WriteShortResultSheet(sheet, Figures(), "kWh/år", 2);
    EXPECT_EQ(At(sheet, "A1"), c.head);
    // rfind with position 0 matches only at the start of the text, so this checks the leading
    // label and leaves open what follows it.
    EXPECT_EQ(At(sheet, "B1").rfind("<2914>", 0), 0u) << At(sheet, "B1");
  }
}

TEST_F(ShortSheet, ThePageEndsWithItsWidthsFormatsAndWrappedHeaderRow) {
  MemoryWorksheet sheet("Blad1");
  WriteShortResultSheet(sheet, Figures(), "kWh/år", 3);
  // The whole maps are compared, so a width on a fifth column or a height on a second row fails as
  // well as a wrong value.
  EXPECT_EQ(sheet.ColumnWidths(), (std::map<Long, double>{{1, 30.0}, {2, 10.0}, {3, 10.0}, {4, 10.0}}));
  EXPECT_EQ(sheet.RowHeights(), (std::map<Long, double>{{9, 47.25}}));
  EXPECT_TRUE(StyleAt(sheet, "A3").bold);
  EXPECT_FALSE(StyleAt(sheet, "A4").bold);

  const struct {
    const char* cell;
    const char* format;
  } formats[] = {
      {"B5", "0"},   {"C10", "0"},   {"C19", "0"},    {"L30", "0"},   {"D5", "0.00"}, {"D19", "0.00"},
      {"D30", "0.00"}, {"J10", "0.00"}, {"J13", "0.00"}, {"J14", "0"},  {"B31", ""},    {"D39", ""},
      {"A5", ""},    {"M5", ""},
  };
  // The cells are picked at the edges of the formatted areas. L30 has whole numbers, while M5 one
  // column further and B31 below have no format. In column J two decimals end at J13 and J14 is
  // back to whole numbers.
  for (const auto& f : formats) EXPECT_EQ(StyleAt(sheet, f.cell).numberFormat, f.format) << f.cell;
  for (const char* cell : {"A9", "F9", "K9"}) EXPECT_TRUE(StyleAt(sheet, cell).alignment.wrapText) << cell;
  EXPECT_FALSE(StyleAt(sheet, "L9").alignment.wrapText);
  EXPECT_FALSE(StyleAt(sheet, "A10").alignment.wrapText);
  EXPECT_EQ(StyleAt(sheet, "A9").alignment.vertical, VerticalAlignment::Bottom);
  EXPECT_EQ(StyleAt(sheet, "A9").alignment.horizontal, HorizontalAlignment::General);
  // The selection is part of the sheet's final state: the write leaves it on the four cells of
  // column J that show two decimals.
  EXPECT_EQ(sheet.Selection(), ParseCellRange("J10:J13"));
  EXPECT_EQ(At(sheet, "A12"), "Enhet 3 Panna") << "three units: row 12 is written";
}

TEST_F(ShortSheet, EnglishLabelsAreEnglishThroughout) {
  // Spelled with a capital here and in lower case in other tests; both must choose the English
  // labels. The unit text is still passed in Swedish, and A2 must show it as kWh/year. The unit
  // names stay Swedish because they come from the summary.
  popt().Language().LanguageName = "English";
  MemoryWorksheet sheet("Sheet1");
  WriteShortResultSheet(sheet, Figures(), "kWh/år", 1);
  const struct {
    const char* cell;
    const char* content;
  } cells[] = {
      {"A3", "Result from QN7"},       {"A4", "HEAT ENERGY NEED"},      {"B4", " kWh / Year"},
      {"C4", " kkr / Year"},           {"D4", " kW"},                   {"A5", "Radiator system"},
      {"A6", "Ventilation"},           {"A7", "Hot water"},             {"B9", "Energy [kWh]"},
      {"C9", "Cost [kkr]"},            {"D9", "Power [kW]"},            {"F9", "Real bought fuel"},
      {"A10", "Enhet 1 Panna"},        {"A11", ""},                     {"A13", "Alla enheter"},
      {"A15", "Bought energy for hot water"}, {"A24", "PRODUCED ENERGY WITH SOLAR TOTAL"},
      {"A29", "Cooling machines (liquid circuit)"}, {"A34", "Additional electric tenant"},
      {"A37", "TENANT ELECTRIC TOTAL"}, {"E38", "Solar [kWh]"},         {"A39", "ELECTRICAL HEAT"},
      {"A2", "Energy [kWh/year], <2875> [kW]"}, {"A30", "Cooling machines (air-cooled)"}, {"A31", "Lighting and appliances"},
  };
  for (const auto& c : cells) EXPECT_EQ(At(sheet, c.cell), c.content) << c.cell;
}

// The export command against the last run: one oil boiler, the figures of the year result.
class ShortExport : public ShortSheet {
 protected:
  // The base goes first, since it prepares the state that the lines below fill. The run is chosen
  // so that its figures can be recognised in the output: 12345 ends up in B5 and the boiler's
  // 20000 in B10.
  void SetUp() override {
    ShortSheet::SetUp();
    settingsStartupState().Ps_TempFolder = folder_.path().string() + "/";
    // The folder the exports' save dialogs start in.
    popt().Adress().Project().Dir = exports_.path().string();
    Bv().Bv_Totalyta = 1000.0f;
    YearResult().HeatRad().SetEne(0, 12345.0f);
    // Both catalogues get room for entry 1 alone, and must have it before the rows are added. The
    // failure test relies on these bounds when it asks for fuel 9.
    HeatCatalogue().Sorts.reset(1, 1);
    HeatCatalogue().Fuels.reset(1, 1);
    test::CatalogueSort(1, "m3");
    test::CatalogueFuel(1, "Eldningsolja", 1, "10000");
    // A reference to the unit inside the supply, so the assignments below reach the run that is
    // exported.
    PrimärEnergiUnits& boiler = test::AddSupplyUnit(*MyPrimEnergy(), 3);
    boiler.Name = "Panna";
    boiler.FuelNr = 1;
    boiler.MaxPower_Tot.at(1, 1) = 12.345f;
    // The two entries must agree: 2 m3 of a fuel with 10000 kWh each make the 20000 kWh.
    MyPrimEnergy()->SetEnergy(0, 1, 2, 1, 20000.0f);
    MyPrimEnergy()->SetEnergy(0, 1, 3, 1, 2.0f);
  }

  // What the temporary folder holds, or another folder.
  std::vector<std::filesystem::path> FilesLeft() const { return FilesIn(folder_.path()); }
  // Lists the folder's direct entries in no particular order, so the tests ask only whether the
  // list is empty.
  static std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
    return files;
  }

  test::ScratchFolder folder_;   // the program's temporary folder
  test::ScratchFolder exports_;  // where the exports go
  RecordingShell shell_;
  // Declared after the recorder it refers to. Members are destroyed in reverse order, so the scope
  // ends while the recorder still exists; the clipboard pair below follows the same rule.
  ScopedShellService scopedShell_{shell_};
  MemoryClipboard clipboard_;
  ScopedClipboard scopedClipboard_{clipboard_};
  ScriptedMessageBoxes boxes_;
};

// The workbook is kept among the exports, never in the temporary folder, which goes when the
// program ends.
TEST_F(ShortExport, ANewWorkbookIsOpenedInTheSpreadsheetProgram) {
  // The test reads the parts of the finished workbook with this tool, so without it the content
  // could not be checked.
  if (!test::UnzipToolAvailable()) GTEST_SKIP() << "the unzip tool is not installed";
  ExportShortResultsToExcel(kShortSummaryUnitText);
  // Must stop the test on failure, because the next lines read the first recorded call.
  ASSERT_EQ(shell_.Calls().size(), 1u);
  const std::filesystem::path opened = shell_.Calls()[0].target;
  EXPECT_TRUE(shell_.Calls()[0].open);
  EXPECT_EQ(opened, exports_ / "Kortfattad data.xlsx");
  EXPECT_TRUE(FilesLeft().empty());
  EXPECT_TRUE(test::OnlyWorkbookNotes(boxes_, 1));
  EXPECT_EQ(appState().Ps_ExcelApplication, opened.string());
  ASSERT_TRUE(test::ZipArchiveIsValid(opened));
  // An xlsx workbook can keep cell texts in a shared table that the sheet refers to by index.
  // Labels are therefore looked up in sharedStrings.xml and figures in sheet1.xml.
  const auto strings = test::ZipMember(opened, "xl/sharedStrings.xml");
  const auto sheet = test::ZipMember(opened, "xl/worksheets/sheet1.xml");
  const auto book = test::ZipMember(opened, "xl/workbook.xml");
  ASSERT_TRUE(strings && sheet && book);
  EXPECT_NE(book->find("name=\"Blad1\""), std::string::npos);
  // The angle brackets belong to the surrounding tags, so the entire text must match and not just
  // a part of a longer one.
  EXPECT_NE(strings->find(">Enhet 1 Panna<"), std::string::npos);
  EXPECT_NE(strings->find(">2.000 m3 Eldningsolja<"), std::string::npos);
  EXPECT_NE(sheet->find("<v>12345</v>"), std::string::npos) << "B5, the radiators' heat need";
  EXPECT_NE(sheet->find("<v>20000</v>"), std::string::npos) << "B10, 2 m3 of oil at 10000 kWh";
  EXPECT_EQ(clipboard_.GetText(), "") << "the clipboard is left alone";

  // A second export makes a second file: the first may still be open, and stays as it was.
  const std::string first = test::ReadFile(opened);
  ExportShortResultsToExcel(kShortSummaryUnitText);
  EXPECT_EQ(appState().Ps_ExcelApplication, (exports_ / "Kortfattad data (2).xlsx").string());
  EXPECT_EQ(test::ReadFile(opened), first);
  EXPECT_TRUE(FilesLeft().empty());
}

// The English name; a file of that name already there is kept byte for byte.
TEST_F(ShortExport, TheEnglishWorkbookHasItsOwnNameAndLeavesAnExistingFileAsItWas) {
  popt().Language().LanguageName = "english";
  // The content is not a workbook, so writing over it or adding to it would show in the comparison
  // at the end.
  test::WriteFile(exports_ / "Short results.xlsx", "the user's own");
  ExportShortResultsToExcel(kShortSummaryUnitText);
  EXPECT_EQ(appState().Ps_ExcelApplication, (exports_ / "Short results (2).xlsx").string());
  EXPECT_TRUE(std::filesystem::is_regular_file(exports_ / "Short results (2).xlsx"));
  EXPECT_EQ(test::ReadFile(exports_ / "Short results.xlsx"), "the user's own");
  EXPECT_TRUE(FilesLeft().empty());
}

TEST_F(ShortExport, TheClipboardModeCopiesThePageAsTextAndLeavesNoFile) {
  popt().ExcelExportToClipboard = 1;
  ExportShortResultsToExcel(kShortSummaryUnitText);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
  EXPECT_TRUE(shell_.Calls().empty());
  EXPECT_TRUE(FilesLeft().empty());
  // This holds the path of the last exported workbook, and copying to the clipboard makes none.
  EXPECT_EQ(appState().Ps_ExcelApplication, "");

  std::vector<std::string> lines;
  std::istringstream text(clipboard_.GetText());
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  // One line for each of the rows 1 to 39, so lines[n] is row n + 1. Rows 40 and 41 are absent
  // because the run has no solar cells.
  ASSERT_EQ(lines.size(), 39u);
  // Five tabs separate the six columns A to F. Empty cells and empty rows keep theirs, so a pasted
  // page falls into the right columns.
  for (const auto& line : lines) EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 5) << line;
  // The head: the project without a file or name, and beside it its edit stamp (0 here).
  EXPECT_EQ(lines[0], "<2913><2893>\t<2914>0\t\t\t\t");
  EXPECT_EQ(lines[4], "Radiatorsystem\t12345\t\t\t\t");
  // Costs without decimals, powers with two, the fuel in column F.
  EXPECT_EQ(lines[9], "Enhet 1 Panna\t20000\t0\t12.35\t\t2.000 m3 Eldningsolja");
  EXPECT_EQ(lines[10], "\t\t\t\t\t") << "row 11: the supply has one unit";
  EXPECT_EQ(lines[12], "Alla enheter\t20000\t0\t12.35\t\t");
  // The power here is "0" and not "0.00", because row 39 lies below the area that has number
  // formats.
  EXPECT_EQ(lines[38], "UPPVÄRMNINGSEL\t0\t0\t0\t\t");
}

TEST_F(ShortExport, AFailingStepIsReportedAndLeavesNothingBehind) {
  // A value from an earlier export, which has to survive both failures: only a successful export
  // may replace it.
  appState().Ps_ExcelApplication = "/tmp/earlier.xlsx";
  const Single heatBefore = YearResult().HeatRad().Ene(0);

  // The spreadsheet program cannot be started.
  shell_.QueueFailure("no program for .xlsx");
  ExportShortResultsToExcel(kShortSummaryUnitText);
  ASSERT_EQ(boxes_.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes_.Records()[0].prompt, "<2915>The spreadsheet program could not be started: no program for .xlsx");
  EXPECT_EQ(boxes_.Records()[0].title, "<2916>");
  EXPECT_EQ(MsgBoxIcon(boxes_.Records()[0].buttons), vbExclamation);
  EXPECT_TRUE(FilesLeft().empty());
  // The exports folder is empty too, so no workbook is left there that the user was told had
  // failed.
  EXPECT_TRUE(FilesIn(exports_.path()).empty());

  // The catalogue lacks the unit's fuel: nothing is written or copied.
  MyPrimEnergy()->Unit(1).FuelNr = 9;
  popt().ExcelExportToClipboard = 1;
  ExportShortResultsToExcel(kShortSummaryUnitText);
  // The boxes count through the whole test, so the second failure is record 1.
  ASSERT_EQ(boxes_.MsgBoxCount(), 2u);
  EXPECT_EQ(boxes_.Records()[1].prompt, "<2915>Subscript out of range");
  EXPECT_EQ(clipboard_.GetText(), "");

  // Still the one call from the first failure: a failed start is recorded as well, and the second
  // export never got as far as the shell.
  EXPECT_EQ(shell_.Calls().size(), 1u);
  EXPECT_EQ(appState().Ps_ExcelApplication, "/tmp/earlier.xlsx");
  EXPECT_EQ(YearResult().HeatRad().Ene(0), heatBefore);
  EXPECT_EQ(MyPrimEnergy()->Energy(0, 1, 3, 1), 2.0f);
}

// The fixture replaces the texts with placeholders, so its tests would pass even if a language
// file lacked a number. This one needs no fixture and looks in the shipped files themselves.
TEST(ShortSheetTexts, TheSheetsAndMessagesTextsShip) {
  for (const char* file : {"english.cod", "svenska.cod"}) {
    const auto numbers = test::ShippedTextNumbers(file);
    for (const int n : {2875, 2893, 2913, 2915, 2916}) EXPECT_TRUE(numbers.count(n)) << file << " " << n;
  }
}

}  // namespace
}  // namespace qn7
