// The spreadsheet export settings, their template file, the block of cells of one run, its
// groups' values and the workbook of a series of runs.
#include "results/export/excel_results_class.h"
#include "platform/xlsx_workbook.h"
#include "platform/spreadsheet_xlsx.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <map>
#include <regex>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "platform/spreadsheet.h"
#include "runtime/format.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/error_number.h"
#include "support/file_bytes.h"
#include "support/openpyxl_cells.h"
#include "support/scratch_folder.h"
#include "support/started_program.h"
#include "support/state_fixture.h"
#include "support/supply_units.h"
#include "support/zip_entry.h"

namespace qn7 {
namespace {

class ExportFixture : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    auto& texts = popt().Language();
    texts.SetStrings(9153, "Exportmallen kunde inte läsas");
    texts.SetStrings(9155, "Arbetsboken kunde inte läsas. Ingenting har skrivits.");
    texts.SetStrings(9156, "Arbetsboken kunde inte sparas");
    texts.SetStrings(2871, "Energibehov");
    texts.SetStrings(2875, "Effektbehov");
    texts.SetStrings(2876, "Max");
    texts.SetStrings(481, "Dag");
    texts.SetStrings(480, "Natt");
    texts.SetStrings(2893, "Ej sparad");
    texts.SetStrings(2913, "Projekt: ");
    texts.SetStrings(2914, "Ändrad: ");
    texts.SetStrings(4357, "Nytt projekt");
  }
  // Only group g (0..5) exported, with its natural item order.
  static void OnlyGroup(ExcelResults_Class& e, int g) {
    for (int i = 0; i < 6; ++i) e.SetGroup(0, i, i == g ? 1 : 0);
  }
  ScopedLocaleSigns signs{defaultLocaleSigns()};
  test::ScratchFolder folder;
  ScriptedMessageBoxes boxes;
};

// ---- Settings ----------------------------------------------------------------------------------

class ExportSettings : public ExportFixture {};

TEST_F(ExportSettings, GroupsAndItemsAreReachedByOnePairOfIndicesAndBadIndicesAreRefused) {
  ExcelResults_Class e;
  EXPECT_EQ(e.Order(0, 4), 5);  // SpecificEnergy
  e.EnergyNeed_Sub(3) = 0;
  EXPECT_EQ(e.Group(1, 3), 0);
  e.EnergyNeed_Sub(3) = -4;
  EXPECT_EQ(e.Group(1, 3), 0);
  e.SetGroup(1, 3, 7);
  EXPECT_EQ(e.Group(1, 3), 1);  // a check box's value, not -1
  EXPECT_EQ(e.Order(1, 3), 7);
  e.SetGroup(0, 5, 9);
  EXPECT_EQ(e.BuildingParam, 9);

  boxes.QueueAnswers({vbOK, vbCancel});
  EXPECT_EQ(e.Group(0, 6), -9999);
  EXPECT_FALSE(e.Aborted());
  e.SetGroup(7, 0, 3);  // stores nothing
  EXPECT_TRUE(e.Aborted());
  ASSERT_EQ(boxes.Records().size(), 2u);
  EXPECT_EQ(boxes.Records()[0].prompt, "Can't find Group(0) in Class ExcelResults_Class with index 6");
  EXPECT_EQ(boxes.Records()[0].title, "Ofullständigt");
  EXPECT_EQ(boxes.Records()[0].buttons, vbOKCancel);
  EXPECT_EQ(boxes.Records()[1].prompt, "Can't set Group(1-6) in Class ExcelResults_Class with subindex 7");
  EXPECT_EQ(e.Different(ExcelResults_Class()), "BuildingParam");
  e.BuildingParam = 6;
  EXPECT_EQ(e.Different(ExcelResults_Class()), "EnergyNeed_Sub_(3)");
  // An item index outside -2..25 is no message but the out-of-range error.
  EXPECT_EQ(test::ErrorNumberOf([&] { (void)e.Order(2, 26); }), 9);
  EXPECT_EQ(test::ErrorNumberOf([&] { e.SetGroup(2, -3, 1); }), 9);
}

TEST_F(ExportSettings, DifferentNamesTheFirstChangedSettingAndCopyOfLeavesNothingDifferent) {
  struct Case {
    void (*change)(ExcelResults_Class&);
    const char* name;
  };
  const Case cases[] = {
      {[](ExcelResults_Class& e) { e.MakeExcelSheet = 1; }, "MakeExcelSheet"},
      {[](ExcelResults_Class& e) { e.TemplateName = "ny mall för export av data"; }, "TemplateName "},
      {[](ExcelResults_Class& e) { e.DayAndNightValue = 0; }, "DayAndNightValue"},
      {[](ExcelResults_Class& e) { e.TotalOrPerM2 = 0; }, "TotalOrPerM2"},
      {[](ExcelResults_Class& e) { e.PowerNeed_Sub(-1) = 3; }, "PowerNeed_Sub_(-1)"},
      {[](ExcelResults_Class& e) { e.BuildingParam_Sub(1) = 0; }, "BuildingParam_Sub_(1)"},
      {[](ExcelResults_Class& e) { e.Kommentar = "abd"; }, "Kommentar"},
      {[](ExcelResults_Class& e) { e.NextFreeColumn = 6; }, "NextFreeColumn"},
      // Not compared: the layout's direction, the percentage choice and the lists' Auto boxes.
      {[](ExcelResults_Class& e) { e.Orientation = "Landscape"; }, "EQUAL"},
      {[](ExcelResults_Class& e) { e.HeatBalance_Option = 1; }, "EQUAL"},
      {[](ExcelResults_Class& e) { e.HeatBalance_Sub(-2) = 0; }, "EQUAL"},
  };
  for (const Case& c : cases) {
    ExcelResults_Class changed;
    c.change(changed);
    EXPECT_EQ(changed.Different(ExcelResults_Class()), c.name);
    ExcelResults_Class copy;
    copy.HeatBalance_Option = 2;
    copy.CopyOf(changed);
    EXPECT_EQ(copy.Different(changed), "EQUAL") << c.name;
    EXPECT_EQ(copy.HeatBalance_Option, 2) << c.name;  // never copied
  }
}

TEST_F(ExportSettings, DefaultsAndTheFilesOfASeries) {
  ExcelResults_Class e;
  EXPECT_EQ(e.Orientation, "Portrait");
  EXPECT_EQ(e.TemplateName, "Ny mall för export av data");
  EXPECT_EQ(e.KörningsID, "ID");
  EXPECT_EQ(e.Kommentar, "abc");
  EXPECT_EQ(e.GetFilePart(e.QN7Fil), "Proj.qn7");
  EXPECT_EQ(e.GetFilePart(e.Exceldok), "Proj.xlsx");
  EXPECT_EQ(e.GetDirPart(e.QN7Fil), e.GetDirPart(e.Exceldok));
  const int counts[] = {20, 20, 19, 14, 18, 2};
  for (int g = 1; g <= 6; ++g) {
    EXPECT_EQ(e.Sub(g, -2), 1);
    EXPECT_EQ(e.Sub(g, -1), counts[g - 1]);
    EXPECT_EQ(e.Sub(g, counts[g - 1] - 1), counts[g - 1]);
  }
  EXPECT_EQ(ExcelResults_Class::GetDirPart("Proj.xlsx"), "");
  EXPECT_EQ(ExcelResults_Class::GetFilePart("Proj.xlsx"), "");
  EXPECT_EQ(ExcelResults_Class::GetDirPart("C:\\A\\B\\x.qn7"), "C:\\A\\B");

  e.SetProjektFiles("QN7Fil", "/data/serie/Hus.qn7");
  EXPECT_EQ(e.QN7Fil, "/data/serie/Hus.qn7");
  EXPECT_EQ(e.Exceldok, "/data/serie/Proj.xlsx");
  e.SetProjektFiles("Exceldok", "D:\\ut\\Bok.xlsx");
  EXPECT_EQ(e.QN7Fil, "D:\\ut\\Hus.qn7");
  e.SetProjektFiles("Annat", "/x/y");
  EXPECT_EQ(e.Exceldok, "D:\\ut\\Bok.xlsx");

  // Every ".QN7" of the upper-case file name gains the run's number; a name without one gains
  // it at its end, so that each run's project file is its own.
  const struct {
    const char* file;
    Integer run;
    const char* label;
  } labels[] = {
      {"/data/Proj.qn7", 3, "PROJ_3.QN7"},       {"C:\\A\\hus.QN7", 12, "HUS_12.QN7"},
      {"/data/a.qn7.qn7", 2, "A_2.QN7_2.QN7"},   {"/data/Villa.dat", 2, "VILLA.DAT_2"},
      {"/data/Villa.dat", 3, "VILLA.DAT_3"},     {"/data/HUS", 2, "HUS_2"},
      {"Proj.qn7", 2, "PROJ_2.QN7"},
  };
  for (const auto& c : labels) {
    e.QN7Fil = c.file;
    EXPECT_EQ(e.RunLabel(c.run), c.label) << c.file << " run " << c.run;
  }
  e.KörningsID.clear();
  EXPECT_FALSE(e.CheckRunPossibility());

  // The folders of a path with either separator, never the file.
  ExcelResults_Class::CreateDirs(folder.path().string() + "\\A\\B/file.xlsx");
  EXPECT_TRUE(std::filesystem::is_directory(folder / "A" / "B"));
  EXPECT_FALSE(std::filesystem::exists(folder / "A" / "B" / "file.xlsx"));
}

// ---- Template file -----------------------------------------------------------------------------

class ExportTemplateFile : public ExportFixture {};

TEST_F(ExportTemplateFile, ASmallTemplateHasTheseBytesAndADefaultOneOneHundredAndTwentyNineLines) {
  ExcelResults_Class e;
  for (int g = 1; g <= 6; ++g) e.Sub(g, -1) = 0;
  e.Sub(1, -1) = 1;
  e.EnergyNeed_Sub(0) = 4;
  e.BuildingParam = -2;
  e.QN7Fil = "/p/Proj.qn7";
  e.Exceldok = "/p/Proj.xlsx";
  e.Kommentar = "Köld";
  e.KörningsID = "Ω1";
  e.Save(folder / "liten.ETF");
  // Lists 2..6 carry BuildingParam in their head lines; "ö" is byte F6, "Ω" has no byte: "?".
  EXPECT_EQ(test::ReadFile(folder / "liten.ETF"),
            "<Orientation>Portrait</>\r\n<TemplateName>Ny mall f\xF6r export av data</>\r\n"
            "<FastRun>0</>\r\n<MakeExcelSheet>0</>\r\n<AddProjectId>1</>\r\n<AddSort>1</>\r\n<AddHeader>1</>\r\n"
            "<AddDescription>1</>\r\n<KeepExcelOpen>1</>\r\n<DayAndNightValue>1</>\r\n"
            "<Energyneed>1</>\r\n<Powerneed>2</>\r\n<BoughtEnergy>3</>\r\n<HeatBalance>4</>\r\n"
            "<SpecificEnergy>5</>\r\n<TotalOrPerM2>1</>\r\n<BuildingParam>-2</>\r\n"
            "<EnergyNeed_Sub_(-2)>1</>\r\n<EnergyNeed_Sub_(-1)>1</>\r\n<EnergyNeed_Sub_(0)>4</>\r\n"
            "<PowerNeed_Sub_(-2)>-2</>\r\n<PowerNeed_Sub_(-1)>-2</>\r\n"
            "<BoughtEnergy_Sub_(-2)>-2</>\r\n<BoughtEnergy_Sub_(-1)>-2</>\r\n"
            "<HeatBalance_Sub_(-2)>-2</>\r\n<HeatBalance_Sub_(-1)>-2</>\r\n"
            "<SpecificEnergy_Sub_(-2)>-2</>\r\n<SpecificEnergy_Sub_(-1)>-2</>\r\n"
            "<BuildingParam_Sub_(-2)>-2</>\r\n<BuildingParam_Sub_(-1)>-2</>\r\n"
            "<AddMultiInfo>1</>\r\n<QN7Fil>/p/Proj.qn7</>\r\n<Exceldok>/p/Proj.xlsx</>\r\n<K\xF6rningsID>?1</>\r\n"
            "<Kommentar>K\xF6ld</>\r\n<Act_NrOfRun>0</>\r\n<NextFreeColumn>0</>\r\n");

  ExcelResults_Class fresh;
  fresh.Save(folder / "std.ETF");
  const std::string bytes = test::ReadFile(folder / "std.ETF");
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 129);
  ExcelResults_Class back;
  back.Orientation = "Landscape";
  back.BuildingParam = 3;
  ASSERT_TRUE(back.load(folder / "std.ETF"));
  EXPECT_EQ(back.Different(fresh), "EQUAL");
  EXPECT_EQ(back.Orientation, "Portrait");
  EXPECT_EQ(back.BuildingParam, 6);  // the last "(-1)" line
  EXPECT_TRUE(boxes.Records().empty());
}

TEST_F(ExportTemplateFile, AHandMadeTemplateKeepsTheFieldsItLacksAndCutsValuesAtTheirMark) {
  test::WriteFile(folder / "hand.ETF",
                  "<Orientation>Landscape</>\r\n<Kommentar>a>b</>\n<Act_NrOfRun>3</>\r\n"
                  "skr\xE4p\r\n<KeepExcelOpen>2.5</>\r\n<HeatBalance_Sub_(2)>9</>\r\n<K\xF6rningsID>\xC5r 2</>");
  ExcelResults_Class e;
  e.AddSort = 0;
  ASSERT_TRUE(e.load(folder / "hand.ETF"));
  EXPECT_EQ(e.Orientation, "Landscape");
  EXPECT_EQ(e.Kommentar, "a");        // cut at ">"
  EXPECT_EQ(e.Act_NrOfRun, 3);
  EXPECT_EQ(e.KeepExcelOpen, 2);      // 2.5 halves to even
  EXPECT_EQ(e.HeatBalance_Sub(2), 9);
  EXPECT_EQ(e.KörningsID, "År 2");
  EXPECT_EQ(e.AddSort, 0);            // no line: kept
  EXPECT_EQ(e.TemplateName, "Ny mall för export av data");
}

TEST_F(ExportTemplateFile, ADamagedOrMissingTemplateIsRefusedAndChangesNothing) {
  const std::pair<const char*, const char*> damaged[] = {
      {"<Orientation>Landscape</>\r\n<EnergyNeed_Sub_(-1)>27</>\r\n", "<EnergyNeed_Sub_(-1)> 27"},
      {"<Orientation>Landscape</>\r\n<EnergyNeed_Sub_(-1)>-1</>\r\n", "<EnergyNeed_Sub_(-1)> -1"},
      {"<Orientation>Landscape</>\r\n<Powerneed>40000</>\r\n", "<Powerneed> 40000"},
      // Beyond a Double, and one that CInt would round past the Integer range.
      {"<FastRun>1e309</>\r\n", "<FastRun> 1e309"},
      {"<Orientation>Landscape</>\r\n<FastRun>32767.5</>\r\n", "<FastRun> 32767.5"},
      {"<Orientation>Landscape</>\r\n<FastRun>-32768.6</>\r\n", "<FastRun> -32768.6"},
      {"en helt annan fil\r\nmed text\r\n", "<Orientation>"},
  };
  for (const auto& [bytes, what] : damaged) {
    test::WriteFile(folder / "trasig.ETF", bytes);
    ExcelResults_Class e;
    ASSERT_FALSE(e.load(folder / "trasig.ETF")) << bytes;
    EXPECT_EQ(e.Different(ExcelResults_Class()), "EQUAL") << bytes;
    EXPECT_EQ(e.Orientation, "Portrait") << bytes;
    ASSERT_FALSE(boxes.Records().empty());
    const std::string& prompt = boxes.Records().back().prompt;
    EXPECT_EQ(prompt.rfind("Exportmallen kunde inte läsas\n", 0), 0u) << prompt;
    EXPECT_NE(prompt.find(what), std::string::npos) << prompt;
  }
  ExcelResults_Class e;
  EXPECT_FALSE(e.load(folder / "finns-inte.ETF"));
  EXPECT_NE(boxes.Records().back().prompt.find("finns-inte.ETF"), std::string::npos);

  // A save that cannot be written keeps the old file.
  test::WriteFile(folder / "gammal.ETF", "gammal");
  EXPECT_EQ(test::ErrorNumberOf([&] { e.Save(folder / "saknas" / "ny.ETF"); }), 75);
  EXPECT_EQ(test::ReadFile(folder / "gammal.ETF"), "gammal");
}

// ---- Layout and groups -------------------------------------------------------------------------

// The cells of a sheet as their formulas' texts ("" for an empty cell).
std::string CellText(const MemoryWorksheet& sheet, Long row, Long col) {
  const Variant v = sheet.Formula(row, col);
  if (v.Type() == VbVarType::Empty) return "";
  return v.Type() == VbVarType::String ? v.GetString() : Format(v.ToDouble(), "0.00##");
}

class ExportLayout : public ExportFixture {
 protected:
  void SetUp() override {
    ExportFixture::SetUp();
    Bv().Bv_Totalyta = 250;
    Pv().Pv_ChangeTime = 261229013000.0;
    appState().Ps_AktuelProjectFile = "/hem/Villa.qn7";
    FysikalClass& rad = YearResult().Part(ResultPart::HeatRad);
    rad.SetEne(0, 12000);  // Wh/m² a year
    rad.SetEne(1, 8000);
    rad.SetEne(2, 4000);
    rad.SetMaxEff(0, 35);  // W/m²
    rad.SetMaxEff(1, 35);
    rad.SetMaxEff(2, 20);
  }
  MemoryWorksheet sheet{"Blad1"};
};

TEST_F(ExportLayout, TheCountsOfColumnsAndRows) {
  ExcelResults_Class e;
  EXPECT_EQ(e.CountCols(1), 5);
  EXPECT_EQ(e.CountCols(6), 3);
  e.DayAndNightValue = e.AddDescription = e.AddSort = 0;
  EXPECT_EQ(e.CountCols(1), 1);
  ExcelResults_Class one;
  OnlyGroup(one, 0);
  EXPECT_EQ(one.CountRows(), 22);  // id 1 + header 1 + 20 items
  one.EnergyNeed_Sub(4) = 0;
  one.AddProjectId = 0;
  EXPECT_EQ(one.CountRows(), 20);
}

TEST_F(ExportLayout, AFirstRunWritesDescriptionDayNightTotalAndUnitAndMovesTheNextColumn) {
  ExcelResults_Class e;
  OnlyGroup(e, 0);
  e.SetWorksheet(&sheet);
  e.Export("FILENAME", "SIMULATION ID", 1, 1);
  EXPECT_EQ(e.NextFreeColumn, 6);
  EXPECT_EQ(CellText(sheet, 1, 1), "Projekt: ");
  EXPECT_EQ(CellText(sheet, 1, 2), "/hem/Villa.qn7");
  EXPECT_EQ(CellText(sheet, 2, 1), "Ändrad: ");
  EXPECT_EQ(sheet.DisplayText(2, 2), "2026/12/29 01:30:00");
  EXPECT_EQ(sheet.Style(2, 2).numberFormat, "0");
  // Header row 3, the items in rows 4 to 23.
  EXPECT_EQ(CellText(sheet, 3, 1), "Energibehov");
  EXPECT_EQ(CellText(sheet, 3, 2), "Dag");
  EXPECT_EQ(CellText(sheet, 3, 3), "Natt");
  EXPECT_EQ(CellText(sheet, 3, 4), "Summa");
  EXPECT_EQ(CellText(sheet, 4, 1), "Radiatorvärme");
  // 8000, 4000 and 12000 Wh/m² divided by 1000: kWh/m².
  EXPECT_EQ(CellText(sheet, 4, 2), "8.00");
  EXPECT_EQ(CellText(sheet, 4, 3), "4.00");
  EXPECT_EQ(CellText(sheet, 4, 4), "12.00");
  EXPECT_EQ(CellText(sheet, 4, 5), "[kWh/m²,år]");
  EXPECT_EQ(CellText(sheet, 23, 1), "Solvärme genom fönster");
  EXPECT_EQ(CellText(sheet, 24, 1), "");
}

// A project never edited carries the marker stamp 999999999999, which is no moment: its row says
// it is a new project, in the description column's layout and in the joined one alike, while a
// real stamp keeps its twelve digits.
TEST_F(ExportLayout, TheChangedRowNamesANeverEditedProjectAndKeepsARealStamp) {
  const struct {
    double stamp;
    Integer addDescription;
    Long row, col;
    const char* text;
  } cases[] = {
      {999999999999.0, 1, 2, 2, "Nytt projekt"},
      {999999999999.0, 0, 2, 1, "Ändrad: Nytt projekt"},
      {261229013000.0, 0, 2, 1, "Ändrad: 2026/12/29 01:30:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Pv().Pv_ChangeTime = c.stamp;
    MemoryWorksheet one{"Blad1"};
    ExcelResults_Class e;
    OnlyGroup(e, 0);
    e.AddDescription = c.addDescription;
    e.SetWorksheet(&one);
    e.Export("FILENAME", "SIMULATION ID", 1, 1);
    EXPECT_EQ(one.DisplayText(c.row, c.col), c.text);
  }
}

TEST_F(ExportLayout, ValuesInTotalsPerSquareMetreAndPowersAndAsTheLocaleWritesThem) {
  struct Case {
    int group;
    Integer perM2;
    double total;
    double night;
    const char* unit;
  };
  // Energies: 12000 Wh/m² / 1000 = 12.00 kWh/m²; x 250 m² = 3000.0 kWh. Powers: 35 W/m²;
  // x 250 m² / 1000 = 8.75 kW, shown 8.8; night 20 x 250 / 1000 = 5.0.
  const Case cases[] = {{0, 1, 12.0, 4.0, "[kWh/m²,år]"},
                        {0, 0, 3000.0, 1000.0, "[kWh/år]"},
                        {1, 1, 35.0, 20.0, "[W/m²]"},
                        {1, 0, 8.8, 5.0, "[kW]"}};
  for (const Case& c : cases) {
    MemoryWorksheet s("Blad1");
    ExcelResults_Class e;
    OnlyGroup(e, c.group);
    e.TotalOrPerM2 = c.perM2;
    e.SetWorksheet(&s);
    e.Export("FILENAME", "SIMULATION ID", 1, 1);
    EXPECT_EQ(s.Formula(4, 4).ToDouble(), c.total) << c.group << c.perM2;
    EXPECT_EQ(s.Formula(4, 3).ToDouble(), c.night) << c.group << c.perM2;
    EXPECT_EQ(CellText(s, 4, 5), c.unit);
  }
  // Under Swedish settings the cell is the same number: a file's numbers do not follow the locale.
  ScopedLocaleSigns swedish(swedishLocaleSigns());
  ExcelResults_Class e;
  OnlyGroup(e, 0);
  e.SetWorksheet(&sheet);
  e.Export("FILENAME", "SIMULATION ID", 1, 1);
  EXPECT_EQ(sheet.Formula(4, 4).Type(), VbVarType::Double);
  EXPECT_EQ(sheet.Formula(4, 4).ToDouble(), 12.0);
}

TEST_F(ExportLayout, ALaterRunGoesIntoItsOwnColumnsAndALandscapeBlockLiesTransposed) {
  ExcelResults_Class e;
  OnlyGroup(e, 0);
  e.SetWorksheet(&sheet);
  e.Export("FILENAME", "SIMULATION ID", 4, 6);
  EXPECT_EQ(e.NextFreeColumn, 9);
  EXPECT_EQ(CellText(sheet, 4, 6), "/hem/Villa.qn7");
  EXPECT_EQ(sheet.DisplayText(5, 6), "2026/12/29 01:30:00");
  EXPECT_EQ(sheet.Style(5, 6).numberFormat, "0");
  EXPECT_EQ(CellText(sheet, 7, 6), "8.00");  // header at row 6 (first-run places), item 0 at 7
  EXPECT_EQ(CellText(sheet, 7, 7), "4.00");
  EXPECT_EQ(CellText(sheet, 7, 8), "12.00");
  EXPECT_EQ(CellText(sheet, 7, 9), "");   // no unit column
  EXPECT_EQ(CellText(sheet, 7, 1), "");   // no description

  MemoryWorksheet land("Blad1");
  ExcelResults_Class l;
  OnlyGroup(l, 0);
  l.Orientation = "Landscape";
  l.SetWorksheet(&land);
  l.Export("FILENAME", "SIMULATION ID", 4, 1);
  EXPECT_EQ(CellText(land, 1, 4), "Projekt: ");
  EXPECT_EQ(CellText(land, 2, 4), "/hem/Villa.qn7");
  EXPECT_EQ(CellText(land, 1, 5), "Ändrad: ");
  EXPECT_EQ(land.DisplayText(2, 5), "2026/12/29 01:30:00");
  EXPECT_EQ(land.Style(2, 5).numberFormat, "0");
  EXPECT_EQ(CellText(land, 4, 7), "12.00");  // block row 7, column 4
  EXPECT_EQ(l.NextFreeColumn, 1 + 22);       // landscape: the block's rows are sheet columns
}

TEST_F(ExportLayout, TheCollectorBoughtEnergyAndHeatBalanceRows) {
  Primärenergi* supply = MyPrimEnergy();
  ASSERT_NE(supply, nullptr);
  supply->Combined.at(10, 0, 0, 2) = 5000;  // building totals, kWh: the collectors' delivered heat
  supply->Combined.at(10, 0, 0, 1) = 9000;  // the need offered them, no figure of the row
  supply->Combined.at(-1, 2, 0, 3) = 2500;
  supply->Combined.at(0, 0, 1, 2) = 750;
  ResultatClass& R = YearResult();
  R.Transmission(1, 0).SetEne(0, 60000);  // Wh/m²: total loss 60000 + 20000 + 15000 + 5000
  R.Transmission(1, 24).SetEne(0, 30000);
  R.Transmission(1, 23).SetEne(0, 10000);
  R.Transmission(1, 11).SetEne(0, 7000);
  R.OfriVent(1).SetEne(0, 20000);
  R.Vent(1).SetEne(0, 15000);
  R.Part(ResultPart::HeatWaterWaist).SetEne(0, 5000);

  ExcelResults_Class e;
  e.SetGroup(0, 1, 0);
  e.SetGroup(0, 4, 0);  // the regulation breakdown is checked with its run
  e.SetGroup(0, 5, 0);
  e.SetWorksheet(&sheet);
  e.Export("FILENAME", "SIMULATION ID", 1, 1);
  // Energy need at rows 3..23: the collector's heat (item 3) 5000 kWh / 250 m² = 20 kWh/m².
  EXPECT_EQ(CellText(sheet, 7, 1), "Solfångarvärme");
  EXPECT_EQ(CellText(sheet, 7, 4), "20.00");
  // Bought energy: header 24, items 25..44; item 13 2500 / 250 = 10 kWh/m²; item 3's day 3 kWh/m².
  EXPECT_EQ(CellText(sheet, 24, 1), "Köpt energi");
  EXPECT_EQ(CellText(sheet, 38, 1), "Köpt.Ventilationsvärme-El");
  EXPECT_EQ(CellText(sheet, 38, 4), "10.00");
  EXPECT_EQ(CellText(sheet, 28, 2), "3.00");
  // 19 items by default (0..18): item 19 has no order number.
  EXPECT_EQ(CellText(sheet, 43, 1), "Prod.Varmvattenvärme-Solfångare");
  // Heat balance: header 44, items 45..58.
  EXPECT_EQ(CellText(sheet, 44, 1), "Förluster");
  EXPECT_EQ(CellText(sheet, 50, 1), "Transmission fönster");
  EXPECT_EQ(CellText(sheet, 50, 4), "17.00");  // 7 + 10
  EXPECT_EQ(CellText(sheet, 52, 1), "Trans.tak exkl fönster");
  EXPECT_EQ(CellText(sheet, 52, 4), "20.00");  // 30 - 10
  EXPECT_EQ(CellText(sheet, 55, 4), "60.00");
  EXPECT_EQ(CellText(sheet, 58, 1), "Avloppsförluster");
  EXPECT_EQ(CellText(sheet, 58, 4), "5.00");

  // As shares of the period's loss: 60 + 20 + 15 + 5 = 100 %; a period without loss keeps its
  // plain values (0 here).
  MemoryWorksheet pct("Blad1");
  ExcelResults_Class p;
  OnlyGroup(p, 3);
  p.HeatBalance_Option = 1;
  p.TotalOrPerM2 = 0;  // shares are no totals
  p.SetWorksheet(&pct);
  p.Export("FILENAME", "SIMULATION ID", 1, 1);
  EXPECT_EQ(CellText(pct, 14, 4), "60.00");
  EXPECT_EQ(CellText(pct, 15, 4), "20.00");
  EXPECT_EQ(CellText(pct, 16, 4), "15.00");
  EXPECT_EQ(CellText(pct, 17, 4), "5.00");
  EXPECT_EQ(CellText(pct, 14, 5), "[%]");
  EXPECT_EQ(CellText(pct, 14, 2), "0.00");
}

TEST_F(ExportLayout, TheRegulationBreakdownRowsHoldItsFiguresAndNoDayOrNightValues) {
  // 200 m²: bought heat 2000 kWh for radiators and for all heat, of a unit buying by the kWh,
  // 5000 Wh/m² district cooling, an installed power of 4.5 kW.
  Bv().Bv_Totalyta = 200;
  const float memory[] = {50, 25, 2, 4.5f, 5, 1};
  for (int i = 1; i <= 6; ++i) Bv().BBRMinne.at(i) = memory[i - 1];
  Primärenergi& supply = *MyPrimEnergy();
  supply.UnitNr = 0;
  test::AddSupplyUnit(supply, 2).Energy = 1.0f;
  supply.SetEnergy(0, 1, 3, 1, 2000);
  supply.SetEnergy(0, 0, 3, 1, 2000);
  YearResult().Part(ResultPart::CoolDistrict).SetEne(0, 5000);
  ExcelResults_Class e;
  OnlyGroup(e, 4);
  e.SetWorksheet(&sheet);
  e.Export("FILENAME", "SIMULATION ID", 1, 1);
  EXPECT_EQ(CellText(sheet, 3, 1), "Specifik energi");
  EXPECT_EQ(CellText(sheet, 3, 2), "");
  EXPECT_EQ(CellText(sheet, 4, 1), "Radiatorvärme");
  EXPECT_EQ(CellText(sheet, 4, 4), "10.00");  // 2000 kWh / 200 m²
  EXPECT_EQ(CellText(sheet, 4, 2), "");
  EXPECT_EQ(CellText(sheet, 4, 3), "");
  EXPECT_EQ(CellText(sheet, 8, 4), "5.00");   // district cooling, kWh/m²
  EXPECT_EQ(CellText(sheet, 18, 1), "Specifik energianv.");
  EXPECT_EQ(CellText(sheet, 18, 4), "15.00");  // 10 + 5
  // The installed power in totals is the building's 4.5 kW.
  MemoryWorksheet totals("Blad1");
  e.TotalOrPerM2 = 0;
  e.SetWorksheet(&totals);
  e.Export("FILENAME", "SIMULATION ID", 1, 1);
  EXPECT_EQ(CellText(totals, 19, 1), "Max installerad effekt");
  EXPECT_EQ(CellText(totals, 19, 4), "4.50");
  EXPECT_EQ(CellText(totals, 4, 4), "2000.00");
}

TEST_F(ExportLayout, OrdersDecideGroupsAndItemsAndTheMeanUValueRow) {
  // One wall of 100 m² at 0.3 and a base of 100 m² at 0.2: (30 + 20) / 200 = 0.250 W/m²K.
  Bv().Bv_Wall.at(0, 0) = 100;
  Bv().Bv_Wall.at(0, 2) = 0.3f;
  Bv().Bv_Base.at(0) = 100;
  Bv().Bv_Base.at(2) = 0.2f;
  ExcelResults_Class e;
  OnlyGroup(e, 0);
  e.SetGroup(0, 5, 1);  // same order as energy need: the lower group first
  e.AddHeader = 0;
  for (int i = 0; i < 20; ++i) e.EnergyNeed_Sub(i) = 0;
  e.EnergyNeed_Sub(7) = 2;
  e.EnergyNeed_Sub(0) = 2;    // equal orders: index order
  e.EnergyNeed_Sub(13) = 1;
  e.EnergyNeed_Sub(19) = 100; // 100 or more: not written
  e.BuildingParam_Sub(0) = 2;
  e.BuildingParam_Sub(1) = 1; // an empty row first
  e.SetWorksheet(&sheet);
  e.Export("FILENAME", "SIMULATION ID", 1, 1);
  EXPECT_EQ(CellText(sheet, 3, 1), "Total El");
  EXPECT_EQ(CellText(sheet, 4, 1), "Radiatorvärme");
  EXPECT_EQ(CellText(sheet, 5, 1), "El kylmaskin batteri");
  EXPECT_EQ(CellText(sheet, 6, 1), "");
  EXPECT_EQ(CellText(sheet, 7, 1), "Um");
  EXPECT_EQ(CellText(sheet, 7, 2), "");
  EXPECT_EQ(CellText(sheet, 7, 4), "0.25");  // the text 0.250 read as a number
  EXPECT_EQ(CellText(sheet, 7, 5), "[W/m²,°C]");
  EXPECT_EQ(CellText(sheet, 8, 1), "");
}

// The mean U-value row is a number at its shown three decimals, whatever the user's language and
// locale: a wall of 100 m² at 0.3 and a base of 200 m² at 0.2 give (30 + 40) / 300 = 0.2333 -> 0.233.
TEST_F(ExportLayout, TheMeanUValueIsANumberInTheWorkbookInEveryLanguageAndLocale) {
  Bv().Bv_Wall.at(0, 0) = 100;
  Bv().Bv_Wall.at(0, 2) = 0.3f;
  Bv().Bv_Base.at(0) = 200;
  Bv().Bv_Base.at(2) = 0.2f;
  struct Case {
    const char* language;
    bool comma;
  };
  const Case cases[] = {{"svenska", true}, {"svenska", false}, {"english", true}, {"english", false}};
  std::vector<std::filesystem::path> books;
  for (const Case& c : cases) {
    popt().Language().LanguageName = c.language;
    ScopedLocaleSigns locale{c.comma ? swedishLocaleSigns() : defaultLocaleSigns()};
    Workbook book;
    for (int dayAndNight : {1, 0}) {
      MemoryWorksheet& sheet = book.AddSheet(dayAndNight == 1 ? "DagNatt" : "Ar");
      ExcelResults_Class e;
      OnlyGroup(e, 5);
      e.DayAndNightValue = dayAndNight;
      e.BuildingParam_Sub(0) = 1;
      e.SetWorksheet(&sheet);
      e.Export("FILENAME", "SIMULATION ID", 1, 1);
    }
    books.push_back(folder / (std::string(c.language) + (c.comma ? "-komma.xlsx" : "-punkt.xlsx")));
    SaveWorkbookAsXlsx(book, books.back());
  }
  const std::vector<test::OpenpyxlBook> read = test::ReadAllWithOpenpyxl(books);
  for (std::size_t i = 0; i < read.size(); ++i) {
    SCOPED_TRACE(books[i].filename().string());
    ASSERT_TRUE(read[i].read) << read[i].why;
    // The year's column: D beside day and night, B alone.
    for (const auto& [sheet, column] : {std::pair<std::string, char>{"DagNatt", 'D'}, {"Ar", 'B'}}) {
      int row = 0;
      for (int r = 1; r < 20 && row == 0; ++r) {
        const test::OpenpyxlCell* name = read[i].At(sheet, "A" + std::to_string(r));
        if (name != nullptr && name->text == "Um") row = r;
      }
      ASSERT_GT(row, 0) << sheet << ": no Um row";
      const test::OpenpyxlCell* um = read[i].At(sheet, column + std::to_string(row));
      ASSERT_NE(um, nullptr) << sheet;
      EXPECT_TRUE(um->number) << sheet << " " << um->text;
      EXPECT_DOUBLE_EQ(um->value, 0.233) << sheet;
    }
  }
}

TEST_F(ExportLayout, ACancelledItemMessageEndsTheExportAfterItsGroup) {
  ExcelResults_Class e;
  OnlyGroup(e, 2);
  e.SetGroup(0, 3, 2);
  e.BoughtEnergy_Sub(-1) = 21;
  e.BoughtEnergy_Sub(19) = 20;  // past the default count of 19, written once ordered
  e.BoughtEnergy_Sub(20) = 50;
  boxes.QueueAnswers({vbCancel, vbOK});
  e.SetWorksheet(&sheet);
  e.Export("FILENAME", "SIMULATION ID", 1, 1);
  ASSERT_EQ(boxes.Records().size(), 2u);
  EXPECT_EQ(boxes.Records()[0].prompt,
            "Can't set order(0) in Class ExcelResults_Class:ExportGroupBoughtEnergy with index 20");
  EXPECT_EQ(boxes.Records()[1].prompt, "EXPORT AVBRÖTS!");
  EXPECT_EQ(CellText(sheet, 23, 1), "Prod.Värme-Solfångare totalt");
  EXPECT_EQ(CellText(sheet, 24, 1), "");  // item 20's row stays empty
  EXPECT_EQ(CellText(sheet, 25, 1), "");  // the heat balance never came
  EXPECT_TRUE(e.Aborted());
}

// ---- The export dialog's preview ---------------------------------------------------------------

class ExportPreview : public ExportLayout {
 protected:
  void SetUp() override {
    ExportLayout::SetUp();
    form.Add("Test_PB", "PictureBox").visible = false;
    form.Add("Mall", "Label");
    form.LookOf("Mall").width = 1000;
    form.LookOf("Mall").height = 250;
    form.Add("B_Graf_1", "TextBox").visible = false;
    form.LookOf("B_Graf_1").width = 3000;
    form.Add("B_Graf_2", "TextBox").visible = false;
    setForms(&forms);
  }
  void TearDown() override {
    setForms(nullptr);
    ExportLayout::TearDown();
  }
  struct DialogOnly : FormsCollection {
    explicit DialogOnly(MapFormLayout& f) : form(f) {}
    MapFormLayout& form;
    std::vector<std::string> Names() const override { return {"CopyToExcelForm"}; }
    FormAccess* Find(std::string_view name) override { return name == "CopyToExcelForm" ? &form : nullptr; }
  };
  MapFormLayout form{"CopyToExcelForm"};
  DialogOnly forms{form};
};

TEST_F(ExportPreview, ThePreviewFillsLabelsPlacesItsColumnsAndDropsCellsANewLayoutNoLongerCovers) {
  ExcelResults_Class e;
  OnlyGroup(e, 0);
  e.NextFreeColumn = 11;
  e.Test = 1;
  e.Export("FILENAME", "SIMULATION ID", 1, 1);
  EXPECT_EQ(e.NextFreeColumn, 11);
  EXPECT_TRUE(form.Visible("Test_PB"));
  EXPECT_FALSE(form.Visible("B_Graf_1"));
  EXPECT_EQ(form.LookOf("B_Graf_2").width, 0);
  // 5 columns by CountRows 22 rows.
  EXPECT_EQ(e.PreViewLabel(5, 22), "TestTextS_5_22");
  EXPECT_EQ(e.PreViewLabel(6, 1), "");
  EXPECT_EQ(e.PreViewLabel(1, 23), "");
  EXPECT_EQ(form.Caption("TestTextS_1_4"), "Radiatorvärme");
  EXPECT_EQ(form.Caption("TestTextS_4_4"), "12.00");
  EXPECT_EQ(form.Caption("TestTextS_5_4"), "[kWh/m²,år]");
  // The description column twice the template's width, the others after it.
  EXPECT_EQ(form.LookOf("TestTextS_1_4").width, 2000);
  EXPECT_EQ(form.LookOf("TestTextS_2_4").left, 2000);
  EXPECT_EQ(form.LookOf("TestTextS_3_4").left, 3000);
  EXPECT_EQ(form.LookOf("TestTextS_5_4").left, 5000);
  EXPECT_EQ(form.LookOf("TestTextS_5_4").top, 3 * 250);
  EXPECT_EQ(test::ErrorNumberOf([&] { (void)e.PreViewLabel(251, 1); }), 9);

  e.DayAndNightValue = 0;  // 3 columns
  e.AddProjectId = 0;      // 21 rows
  e.Export("FILENAME", "SIMULATION ID", 1, 1);
  EXPECT_FALSE(form.HasControl("TestTextS_4_4"));
  EXPECT_FALSE(form.HasControl("TestTextS_5_1"));
  EXPECT_FALSE(form.HasControl("TestTextS_1_22"));
  EXPECT_EQ(e.PreViewLabel(4, 4), "");
  EXPECT_EQ(form.Caption("TestTextS_2_4"), "12.00");
  EXPECT_EQ(form.Caption("TestTextS_3_4"), "[kWh/m²,år]");
  EXPECT_EQ(form.Caption("TestTextS_1_1"), "");  // no project id any more
}

// ---- Workbook of a series of runs ----------------------------------------------------------------

// The cells of sheet 1 of an .xlsx: reference -> shown value (shared strings resolved).
std::map<std::string, std::string> XlsxCells(const std::filesystem::path& book) {
  std::map<std::string, std::string> cells;
  const auto sheet = test::ZipMember(book, "xl/worksheets/sheet1.xml");
  const auto shared = test::ZipMember(book, "xl/sharedStrings.xml");
  if (!sheet) return cells;
  std::vector<std::string> strings;
  if (shared) {
    const std::regex si("<si>(?:<t[^>]*>([^<]*)</t>)</si>");
    for (auto it = std::sregex_iterator(shared->begin(), shared->end(), si); it != std::sregex_iterator(); ++it)
      strings.push_back((*it)[1]);
  }
  const std::regex c("<c r=\"([A-Z]+[0-9]+)\"([^>]*)>(?:<f>[^<]*</f>)?<v>([^<]*)</v></c>");
  for (auto it = std::sregex_iterator(sheet->begin(), sheet->end(), c); it != std::sregex_iterator(); ++it) {
    const std::string attrs = (*it)[2];
    const std::string v = (*it)[3];
    cells[(*it)[1]] = attrs.find("t=\"s\"") != std::string::npos ? strings.at(std::stoul(v)) : v;
  }
  return cells;
}

class ResultWorkbook : public ExportLayout {
 protected:
  void TearDown() override {
    ExportLayout::TearDown();
  }
};

TEST_F(ResultWorkbook, StartingASeriesMakesTheFoldersAndWritesRunOneAndItsProject) {
  if (!test::UnzipToolAvailable()) GTEST_SKIP() << "no unzip";
  ExcelResults_Class& e = ExcelResults();
  OnlyGroup(e, 0);
  e.QN7Fil = (folder / "serie" / "Proj.qn7").string();
  e.Exceldok = (folder / "serie" / "ut" / "Proj.xlsx").string();
  e.KörningsID = "Bas";
  e.Kommentar = "Första";
  boxes.QueueAnswer(vbYes);
  e.StartExcelDoc();
  // The question first; the project save of a bare test project may add its own notes.
  ASSERT_FALSE(boxes.Records().empty());
  EXPECT_EQ(boxes.Records()[0].prompt, "EXCEL fil hittas ej vill du skapa följande fil?\n" + e.Exceldok);
  for (const auto& shown : boxes.Records()) EXPECT_EQ(shown.prompt.find("Arbetsboken"), std::string::npos);
  EXPECT_EQ(boxes.Records()[0].title, "Ny fil");
  ASSERT_TRUE(test::ZipArchiveIsValid(e.Exceldok));
  const auto cells = XlsxCells(e.Exceldok);
  EXPECT_EQ(cells.at("A1"), "QN7 filer");
  EXPECT_EQ(cells.at("A2"), "KörningsID'er");
  EXPECT_EQ(cells.at("A3"), "Kommentarer");
  EXPECT_EQ(cells.at("B1"), e.QN7Fil + "_1");
  EXPECT_EQ(cells.at("B2"), "Bas");
  EXPECT_EQ(cells.at("B3"), "Första");
  EXPECT_EQ(cells.at("A7"), "Radiatorvärme");  // id rows 4, 5; header 6
  EXPECT_EQ(cells.at("D7"), "12");
  EXPECT_EQ(cells.at("E7"), "[kWh/m²,år]");
  EXPECT_EQ(e.Act_NrOfRun, 1);
  EXPECT_EQ(e.NextFreeColumn, 6);
  EXPECT_EQ(appState().Ps_AktuelProjectFile, e.QN7Fil + "_1");
  EXPECT_EQ(appState().Ps_RunIdentity, e.QN7Fil + "_1");
  EXPECT_TRUE(std::filesystem::exists(e.QN7Fil + "_1"));
}

TEST_F(ResultWorkbook, AFailedStartKeepsTheOldWorkbookTheCountersAndTheProjectPath) {
  ExcelResults_Class e;
  e.QN7Fil = (folder / "Proj.qn7").string();
  e.Act_NrOfRun = 4;
  e.NextFreeColumn = 12;
  // A workbook name taken by a folder: the save fails, and what stood there stays.
  e.Exceldok = (folder / "Proj.xlsx").string();
  test::WriteFileMakingFolders(folder / "Proj.xlsx" / "inne.txt", "kvar");
  e.StartExcelDoc();
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt.rfind("Arbetsboken kunde inte sparas\n" + e.Exceldok, 0), 0u);
  EXPECT_EQ(test::ReadFile(folder / "Proj.xlsx" / "inne.txt"), "kvar");
  EXPECT_EQ(e.Act_NrOfRun, 4);
  EXPECT_EQ(e.NextFreeColumn, 12);
  EXPECT_EQ(appState().Ps_AktuelProjectFile, "/hem/Villa.qn7");

  // A workbook whose folder cannot be made: the message, and nothing else changes.
  test::WriteFile(folder / "fil", "");
  e.Exceldok = (folder / "fil" / "Proj.xlsx").string();
  boxes.QueueAnswer(vbYes);
  e.StartExcelDoc();
  EXPECT_EQ(e.Act_NrOfRun, 4);
  EXPECT_EQ(e.NextFreeColumn, 12);
  EXPECT_EQ(appState().Ps_AktuelProjectFile, "/hem/Villa.qn7");

  // Missing names: nothing written.
  e.KörningsID.clear();
  e.StartExcelDoc();
  EXPECT_EQ(boxes.Records().back().prompt, "KörningsID saknas");
  EXPECT_EQ(boxes.Records().back().title, "Ofullständigt!");
}

TEST_F(ResultWorkbook, AddingARunNeedsTheWorkbookAndItsReaderAndGoesBesideTheSeriesProject) {
  if (!test::UnzipToolAvailable()) GTEST_SKIP() << "no unzip";
  ExcelResults_Class e;
  OnlyGroup(e, 0);
  e.QN7Fil = (folder / "Proj.qn7").string();
  e.Exceldok = (folder / "Proj.xlsx").string();
  e.Act_NrOfRun = 1;
  e.NextFreeColumn = 6;
  e.AddExcelDoc();
  EXPECT_EQ(boxes.Records().back().prompt, "EXCEL fil hittas ej!\n" + e.Exceldok);
  EXPECT_EQ(boxes.Records().back().title, "Saknad fil");
  // A file that is no workbook is told and stays as it was.
  test::WriteFile(e.Exceldok, "bok");
  e.AddExcelDoc();
  EXPECT_EQ(boxes.Records().back().prompt.rfind("Arbetsboken kunde inte läsas. Ingenting har skrivits.", 0), 0u);
  EXPECT_EQ(e.Act_NrOfRun, 1);
  EXPECT_EQ(test::ReadFile(e.Exceldok), "bok");

  // The user's workbook with run 1 and a note of the user's on a second sheet: run 2 goes into
  // column F, the first run and the other sheet stay.
  {
    Workbook book;
    MemoryWorksheet& first = book.AddSheet("Blad1");
    first.SetFormula(1, 1, Variant(std::string("QN7 filer")));
    first.SetFormula(1, 2, Variant(std::string("PROJ_1.QN7")));
    first.SetFormula(7, 4, Variant(11.0));
    book.AddSheet("Anteckningar").SetFormula(1, 1, Variant(std::string("Mina noter")));
    std::filesystem::remove(e.Exceldok);
    SaveWorkbookAsXlsx(book, e.Exceldok);
  }
  e.AddExcelDoc();
  const Workbook back = ReadWorkbookFromXlsx(e.Exceldok);
  ASSERT_EQ(back.SheetCount(), 2u);
  const MemoryWorksheet& sheet = back.Sheet(1);
  EXPECT_EQ(sheet.Value(1, 1).ToString(), "QN7 filer");
  EXPECT_EQ(sheet.Value(1, 2).ToString(), "PROJ_1.QN7");
  EXPECT_EQ(sheet.Value(7, 4).ToDouble(), 11.0);
  EXPECT_EQ(sheet.Value(1, 6).ToString(), "PROJ_2.QN7");
  EXPECT_EQ(sheet.Value(2, 6).ToString(), "ID");
  EXPECT_EQ(sheet.Value(7, 8).ToDouble(), 12.0);
  EXPECT_TRUE(sheet.Value(7, 9).IsEmpty());
  EXPECT_EQ(back.Sheet(2).Value(1, 1).ToString(), "Mina noter");
  EXPECT_EQ(e.Act_NrOfRun, 2);
  EXPECT_EQ(e.NextFreeColumn, 9);
  EXPECT_EQ(appState().Ps_AktuelProjectFile, (folder / "PROJ_2.QN7").string());
  EXPECT_EQ(appState().Ps_RunIdentity, "PROJ_2.QN7");
  EXPECT_TRUE(std::filesystem::exists(folder / "PROJ_2.QN7"));
}

// A series whose project file has no ".qn7": each run's project is saved to a file of its own,
// and none over the series' own project file, which is written in upper case here so that a
// label of the bare upper-case name would name it.
TEST_F(ResultWorkbook, ASeriesFileWithoutTheProjectExtensionGivesEachRunAFileOfItsOwn) {
  if (!test::UnzipToolAvailable()) GTEST_SKIP() << "no unzip";
  ExcelResults_Class e;
  OnlyGroup(e, 0);
  e.QN7Fil = (folder / "HUS").string();
  e.Exceldok = (folder / "Hus.xlsx").string();
  e.KörningsID = "ID";
  test::WriteFile(folder / "HUS", "seriens projekt");
  boxes.QueueAnswer(vbYes);
  e.StartExcelDoc();
  ASSERT_EQ(e.Act_NrOfRun, 1);
  e.AddExcelDoc();
  ASSERT_EQ(e.Act_NrOfRun, 2);
  const std::string runTwo = test::ReadFile(folder / "HUS_2");
  // The next run is of another variant.
  Bv().Bv_Totalyta *= 2.0f;
  e.AddExcelDoc();
  ASSERT_EQ(e.Act_NrOfRun, 3);
  const Workbook back = ReadWorkbookFromXlsx(e.Exceldok);
  const MemoryWorksheet& sheet = back.Sheet(1);
  EXPECT_EQ(sheet.Value(1, 2).ToString(), e.QN7Fil + "_1");
  EXPECT_EQ(sheet.Value(1, 6).ToString(), "HUS_2");
  EXPECT_EQ(sheet.Value(1, 9).ToString(), "HUS_3");
  EXPECT_EQ(test::ReadFile(folder / "HUS"), "seriens projekt");
  for (const char* run : {"HUS_1", "HUS_2", "HUS_3"}) EXPECT_TRUE(std::filesystem::exists(folder / run)) << run;
  // The file of run 2 is still run 2's: run 3 was saved beside it, not over it.
  EXPECT_FALSE(runTwo.empty());
  EXPECT_EQ(test::ReadFile(folder / "HUS_2"), runTwo);
  EXPECT_NE(test::ReadFile(folder / "HUS_3"), runTwo);
  EXPECT_EQ(appState().Ps_AktuelProjectFile, (folder / "HUS_3").string());
}

// No cell is a formula: an identity and a comment beginning with "=" stand in the workbook as
// the texts they are, in a new workbook and in a run added to it (the sheet's XML holds no <f>
// element at all); the figures stay numbers.
TEST_F(ResultWorkbook, IdentitiesAndCommentsBeginningWithAnEqualsSignAreWrittenAsTexts) {
  if (!test::UnzipToolAvailable()) GTEST_SKIP() << "no unzip";
  ExcelResults_Class e;
  OnlyGroup(e, 0);
  e.QN7Fil = (folder / "Proj.qn7").string();
  e.Exceldok = (folder / "Proj.xlsx").string();
  e.KörningsID = "=SUMMA(A1:A2)";
  e.Kommentar = "=1+1";
  boxes.QueueAnswer(vbYes);
  e.StartExcelDoc();
  const auto sheetXml = [&e] { return test::ZipMember(e.Exceldok, "xl/worksheets/sheet1.xml").value_or(""); };
  std::string xml = sheetXml();
  ASSERT_FALSE(xml.empty());
  EXPECT_EQ(xml.find("<f"), std::string::npos) << xml;
  Workbook back = ReadWorkbookFromXlsx(e.Exceldok);
  EXPECT_EQ(back.Sheet(1).Cell(2, 2).kind, SheetCell::Kind::Text);
  EXPECT_EQ(back.Sheet(1).Value(2, 2).ToString(), "=SUMMA(A1:A2)");
  EXPECT_EQ(back.Sheet(1).Value(3, 2).ToString(), "=1+1");
  EXPECT_EQ(back.Sheet(1).Cell(7, 4).kind, SheetCell::Kind::Number);
  EXPECT_EQ(back.Sheet(1).Value(7, 4).ToDouble(), 12.0);

  e.KörningsID = "=B2*2";
  e.Kommentar = "=\"x\"";
  e.AddExcelDoc();
  xml = sheetXml();
  EXPECT_EQ(xml.find("<f"), std::string::npos) << xml;
  back = ReadWorkbookFromXlsx(e.Exceldok);
  EXPECT_EQ(back.Sheet(1).Value(2, 2).ToString(), "=SUMMA(A1:A2)");
  EXPECT_EQ(back.Sheet(1).Cell(2, 6).kind, SheetCell::Kind::Text);
  EXPECT_EQ(back.Sheet(1).Value(2, 6).ToString(), "=B2*2");
  EXPECT_EQ(back.Sheet(1).Value(3, 6).ToString(), "=\"x\"");
  EXPECT_EQ(back.Sheet(1).Value(7, 8).ToDouble(), 12.0);
}

// A file the program may not write, as a spreadsheet program holding it open leaves it: read-only,
// and (since root may write a read-only file) immutable when the test runs as root. Released at
// the end of the scope at the latest.
class WriteLockedFile {
 public:
  explicit WriteLockedFile(std::filesystem::path path) : path_(std::move(path)) {
    std::filesystem::permissions(path_, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                            std::filesystem::perms::others_read);
    if (::geteuid() == 0) {
      const int fd = ::open(path_.c_str(), O_RDONLY);
      int flags = 0;
      immutable_ = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                   (flags |= FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
      if (fd >= 0) ::close(fd);
    }
  }
  ~WriteLockedFile() { Release(); }
  WriteLockedFile(const WriteLockedFile&) = delete;
  WriteLockedFile& operator=(const WriteLockedFile&) = delete;
  void Release() {
    if (immutable_) {
      const int fd = ::open(path_.c_str(), O_RDONLY);
      int flags = 0;
      if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags &= ~FS_IMMUTABLE_FL;
        ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
      }
      if (fd >= 0) ::close(fd);
      immutable_ = false;
    }
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add, ec);
  }
  bool Locked() const { return ::access(path_.c_str(), W_OK) != 0; }

 private:
  std::filesystem::path path_;
  bool immutable_ = false;
};

// Answers the boxes as scripted and, at the n-th "open elsewhere" question, first lets the file go,
// as a user who closes the workbook in the other program before pressing OK.
class ClosingElsewhere : public ScriptedMessageBoxProvider {
 public:
  int ShowMsgBox(const MsgBoxRequest& request) override {
    if (request.prompt.find("Är öppen!") != std::string::npos && ++asked == closeAt && lock != nullptr) lock->Release();
    return ScriptedMessageBoxProvider::ShowMsgBox(request);
  }
  int asked = 0;
  int closeAt = 0;
  WriteLockedFile* lock = nullptr;
};

// A workbook that may not be written is asked about until it may: Cancel leaves the old workbook,
// the counters and the project path as they were; OK while it is still held asks again, and OK
// once it is free writes the new series.
TEST_F(ResultWorkbook, AWorkbookOpenElsewhereIsAskedAboutUntilItIsFreeOrTheUserCancels) {
  if (!test::UnzipToolAvailable()) GTEST_SKIP() << "no unzip";
  ExcelResults_Class e;
  OnlyGroup(e, 0);
  e.QN7Fil = (folder / "Proj.qn7").string();
  e.Exceldok = (folder / "Proj.xlsx").string();
  e.Act_NrOfRun = 3;
  e.NextFreeColumn = 12;
  test::WriteFile(e.Exceldok, "gammal");
  const std::string question = "EXCEL filen \n" + e.Exceldok + "\nÄr öppen! stäng den och tryck på ok.";
  {
    WriteLockedFile lock(e.Exceldok);
    if (!lock.Locked()) GTEST_SKIP() << "this file system lets the test's user write any file";
    ClosingElsewhere answers;
    ScopedMessageBoxProvider scope(answers);
    answers.QueueAnswer(vbCancel);
    e.StartExcelDoc();
    ASSERT_EQ(answers.Prompts(), std::vector<std::string>{question});
    EXPECT_EQ(answers.Records()[0].title, "Ny fil");
    EXPECT_EQ(test::ReadFile(e.Exceldok), "gammal");
    EXPECT_EQ(e.Act_NrOfRun, 3);
    EXPECT_EQ(e.NextFreeColumn, 12);
    EXPECT_EQ(appState().Ps_AktuelProjectFile, "/hem/Villa.qn7");
  }
  WriteLockedFile lock(e.Exceldok);
  ClosingElsewhere answers;
  ScopedMessageBoxProvider scope(answers);
  answers.lock = &lock;
  answers.closeAt = 2;
  answers.QueueAnswers({vbOK, vbOK});
  e.StartExcelDoc();
  EXPECT_EQ(answers.asked, 2);
  ASSERT_GE(answers.Prompts().size(), 2u);
  EXPECT_EQ(answers.Prompts()[0], question);
  EXPECT_EQ(answers.Prompts()[1], question);
  ASSERT_TRUE(test::ZipArchiveIsValid(e.Exceldok));
  EXPECT_EQ(ReadWorkbookFromXlsx(e.Exceldok).Sheet(1).Value(1, 1).ToString(), "QN7 filer");
  EXPECT_EQ(e.Act_NrOfRun, 1);
  EXPECT_EQ(e.NextFreeColumn, 6);
  EXPECT_EQ(appState().Ps_AktuelProjectFile, e.QN7Fil + "_1");
}

// A run of the office type building written as run 1 of a series: its figures per m² are the
// building's energies over its floor area, the day and night parts add up to the year, and the
// losses as shares add up to 100 %.
TEST(ResultWorkbookOfARun, TheOfficeRunsFiguresStandInTheWorkbookAsTheirEnergiesOverTheArea) {
  if (!test::UnzipToolAvailable()) GTEST_SKIP() << "no unzip";
  test::StartedProgram program("Kontor.QN7");
  ASSERT_TRUE(program.loaded());
  ScopedLocaleSigns signs{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes;
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  const double area = Bv().Bv_Totalyta;
  ASSERT_GT(area, 0);
  test::ScratchFolder folder;
  ExcelResults_Class& e = ExcelResults();
  e.QN7Fil = (folder / "Kontor.qn7").string();
  e.Exceldok = (folder / "Kontor.xlsx").string();
  boxes.QueueAnswer(vbYes);
  e.StartExcelDoc();
  const auto cells = XlsxCells(e.Exceldok);
  ASSERT_EQ(cells.count("A1"), 1u);
  EXPECT_EQ(cells.at("A1"), "QN7 filer");
  const auto number = [&](const char* ref) { return std::stod(cells.at(ref)); };
  // Bought heat in all (row 56): kWh of the building over its m².
  EXPECT_EQ(cells.at("A56"), "Köpt.Värme totalt");
  const double bought = MyPrimEnergy()->Combined.at(0, 0, 0, 3);
  ASSERT_GT(bought, 0);
  EXPECT_NEAR(number("D56"), bought / area, 0.0051);
  // All heat (row 11): day plus night is the year.
  EXPECT_EQ(cells.at("A11"), "Värme Totalt");
  EXPECT_GT(number("D11"), 0);
  EXPECT_NEAR(number("B11") + number("C11"), number("D11"), 0.011);
  EXPECT_EQ(cells.at("A103"), "Um");

  MemoryWorksheet shares("Blad1");
  ExcelResults_Class p;
  for (int g = 0; g < 6; ++g) p.SetGroup(0, g, g == 3 ? 1 : 0);
  p.HeatBalance_Option = 1;
  p.SetWorksheet(&shares);
  p.Export("FILENAME", "SIMULATION ID", 1, 1);
  ASSERT_EQ(shares.Formula(14, 1).GetString(), "Transmission");
  for (Long col = 2; col <= 4; ++col) {
    const double sum = shares.Formula(14, col).ToDouble() + shares.Formula(15, col).ToDouble() +
                       shares.Formula(16, col).ToDouble() + shares.Formula(17, col).ToDouble();
    EXPECT_NEAR(sum, 100.0, 0.021) << col;
  }
}

}  // namespace
}  // namespace qn7
