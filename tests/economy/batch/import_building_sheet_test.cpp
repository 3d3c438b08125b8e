// The sheet "BYGGNAD" of a workbook written here: each row lands in its place of the project in its
// unit (percent to a fraction for the window solar factors, a heaviness class to its value, the
// area per storey worked out), in the chosen variant's column only; a cell that cannot be taken
// stops the read and is named. The input-variable catalogue of the data grid.
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <filesystem>
#include <algorithm>
#include <map>
#include <memory>
#include <vector>
#include <string>

#include "economy/batch/import_building_sheet.h"
#include "economy/batch/import_variable_catalogue.h"
#include "model/climate/sveby16_data_class.h"
#include "model/envelope/building_sheild_class.h"
#include "model/project_input.h"
#include "platform/xlsx_workbook.h"
#include "support/error_number.h"
#include "support/scratch_folder.h"

namespace qn7 {
namespace {

// Row → value of the sheet in one column; a text where the map gives one.
struct ByggnadColumn {
  int column;  // 0-based: F is 5
  std::map<int, double> numbers;
  std::map<int, std::string> texts;
};

std::filesystem::path WriteByggnadBook(const std::filesystem::path& path, const std::vector<ByggnadColumn>& columns,
                                        const char* sheetName = "BYGGNAD") {
  lxw_workbook* book = workbook_new(path.string().c_str());
  workbook_add_worksheet(book, "Försättsblad");
  lxw_worksheet* sheet = workbook_add_worksheet(book, sheetName);
  for (const ByggnadColumn& c : columns) {
    for (const auto& [row, v] : c.numbers)
      worksheet_write_number(sheet, static_cast<lxw_row_t>(row - 1), static_cast<lxw_col_t>(c.column), v, nullptr);
    for (const auto& [row, t] : c.texts)
      worksheet_write_string(sheet, static_cast<lxw_row_t>(row - 1), static_cast<lxw_col_t>(c.column), t.c_str(),
                             nullptr);
  }
  EXPECT_EQ(workbook_close(book), LXW_NO_ERROR);
  return path;
}

// A building in column `column`: every row a value of its own.
ByggnadColumn ByggnadBuilding(int column) {
  ByggnadColumn c{column, {}, {}};
  c.numbers = {{4, 1200}, {6, 3600}, {7, 3},   {8, 0.8},   {9, 0.1},
               {14, 100}, {15, 110}, {16, 120}, {17, 130},                  // wall areas
               {18, 0.2}, {19, 0.21}, {20, 0.22}, {21, 0.23},               // wall U
               {22, 1},   {23, 2},   {24, 3},   {25, 2.2},                  // wall heaviness classes
               {27, 10},  {28, 11},  {29, 12},  {30, 13},                   // window areas
               {31, 70},  {32, 71},  {33, 72},  {34, 73},                   // glass shares %
               {35, 1.2}, {36, 1.3}, {37, 1.4}, {38, 1.5},                  // window U
               {39, 70},  {40, 55},  {41, 40},  {42, 25},                   // solar factors %
               {72, 400}, {73, 0.13}, {74, 3},  {75, 8},   {76, 60}, {77, 1.1}, {78, 0.45},
               {87, 410}, {88, 0.25}, {89, 8.5}};
  c.texts = {{99, "göteborg"}};
  return c;
}

// Three sites in place of the shipped table.
void FillByggnadSites(SVEBY16_DataClass& sites) {
  sites.NrOfSite = 0;
  for (const char* name : {"Stockholm", "Göteborg Landvetter", "Göteborg Säve"})
    sites.SetData(1, name, 58.0f, 12.0f, "O", 3, 1.0f, 0, "", "");
}

class BuildingSheet : public ::testing::Test {
 protected:
  BuildingSheet() {
    input_.SVEBY16 = 7;
    input_.SVEBY16_SiteName = "Kiruna";
    input_.SVEBY16_Generation = 2;
    input_.bv.Bv_Leakfakt = 0.33f;
    FillByggnadSites(sites_);
  }
  Workbook Read(const std::vector<ByggnadColumn>& columns, const char* sheetName = "BYGGNAD") {
    return ReadWorkbookFromXlsx(WriteByggnadBook(folder_ / "bygg.xlsx", columns, sheetName));
  }
  test::ScratchFolder folder_;
  ProjectInput input_;
  BuildingSheild_Class shield_;
  SVEBY16_DataClass sites_;
};

TEST_F(BuildingSheet, EachRowLandsInItsPlaceInItsUnit) {
  ByggnadColumn other = ByggnadBuilding(6);  // column G, which variant 0 must not read
  for (auto& [row, v] : other.numbers) v += 1000;
  const Workbook book = Read({ByggnadBuilding(5), other});
  ASSERT_FALSE(ReadBuildingSheet(book, 0, input_, shield_, sites_));
  const BvInput& bv = input_.bv;
  const BlInput& bl = input_.bl;
  EXPECT_EQ(bv.Bv_Totalyta, 1200.0f);
  EXPECT_EQ(bv.Bv_VOLYM, 3600.0f);
  EXPECT_EQ(bl.Bl_VolChange, 1);
  EXPECT_EQ(bv.Bv_Floor.at(0), 400.0f);  // 1200 m² / 3 storeys
  EXPECT_EQ(bv.Bv_Floor.at(1), 1200.0f);
  EXPECT_EQ(bv.Bv_Floor.at(2), 1200.0f);
  EXPECT_EQ(bv.Bv_Floor.at(3), 3.0f);
  EXPECT_EQ(bl.Bl_AreaPerPlane, 0);
  EXPECT_EQ(bv.Bv_Leaking, 0.8f);
  EXPECT_EQ(bv.Bv_Leaking2, 0.1f);
  EXPECT_EQ(bv.Bv_Leakfakt, 0.33f);  // the building-data dialog works it out, not the import
  const float wallArea[] = {100, 110, 120, 130}, wallU[] = {0.2f, 0.21f, 0.22f, 0.23f};
  // Classes 1, 2, 3 and 2.2 (rounds to 2): light, medium, heavy, medium.
  const float heaviness[] = {0.05f, 0.02f, 0.0075f, 0.02f};
  const float winArea[] = {10, 11, 12, 13}, glass[] = {70, 71, 72, 73}, winU[] = {1.2f, 1.3f, 1.4f, 1.5f};
  const float solar[] = {0.7f, 0.55f, 0.4f, 0.25f};  // 70 %, 55 %, 40 %, 25 %
  for (int d = 0; d <= 3; ++d) {
    SCOPED_TRACE(d);
    EXPECT_EQ(bv.Bv_Wall(d, 0), wallArea[d]);
    EXPECT_EQ(bv.Bv_Wall(d, 1), heaviness[d]);
    EXPECT_EQ(bv.Bv_Wall(d, 2), wallU[d]);
    EXPECT_EQ(bv.Bv_Window(d, 0), winArea[d]);
    EXPECT_EQ(bv.Bv_Window(d, 3), glass[d]);
    EXPECT_EQ(bv.Bv_Window(d, 2), winU[d]);
    EXPECT_FLOAT_EQ(bv.Bv_Window(d, 1), solar[d]);
  }
  for (int k : {0, 1, 2}) EXPECT_EQ(bl.Bl_Wall.at(k), 4);
  for (int k : {0, 1, 2, 3}) EXPECT_EQ(bl.Bl_Window.at(k), 4);
  const float roof[] = {400, 0.0075f, 0.13f, 8, 60, 0.45f, 1.1f, 0, 0};  // (5) stays 0.45, not from percent
  for (int i = 0; i <= 8; ++i) EXPECT_EQ(bv.Bv_Roof.at(i), roof[i]) << i;
  EXPECT_EQ(bv.Bv_Base.at(0), 410.0f);
  EXPECT_EQ(bv.Bv_Base.at(1), -999.0f);
  EXPECT_EQ(bv.Bv_Base.at(2), 0.25f);
  EXPECT_EQ(bv.Bv_Base.at(3), 8.5f);
  EXPECT_EQ(shield_.Base.GroundSlab.Area, 410.0f);
  EXPECT_EQ(shield_.Base.GroundSlab.Uval, 0.25f);
  EXPECT_EQ(shield_.Base.GroundSlab.GroundTemp, 8.5f);
  EXPECT_EQ(shield_.Base.GroundSlab.AirInfluence, 0.0f);
  EXPECT_EQ(bv.Bv_BaseFloor_AirInfluence, 0.0f);
  // "göteborg" is in sites 2 and 3: the lowest number wins, case ignored; data set 0.
  EXPECT_EQ(input_.SVEBY16, 2);
  EXPECT_EQ(input_.SVEBY16_SiteName, "Göteborg Landvetter");
  EXPECT_EQ(input_.SVEBY16_Generation, 0);
  EXPECT_EQ(input_.SVEBY16_GenerationPlace, "\\Sveby16\\");
}

TEST_F(BuildingSheet, EachVariantReadsItsOwnColumn) {
  std::vector<ByggnadColumn> columns;
  for (int c = 5; c <= 8; ++c) {
    ByggnadColumn b = ByggnadBuilding(c);
    b.numbers[4] = 1000 + c;  // F 1005, G 1006, H 1007, I 1008
    columns.push_back(b);
  }
  const Workbook book = Read(columns);
  for (int variant = 0; variant <= 3; ++variant) {
    SCOPED_TRACE(variant);
    ProjectInput input;
    BuildingSheild_Class shield;
    ASSERT_FALSE(ReadBuildingSheet(book, variant, input, shield, sites_));
    EXPECT_EQ(input.bv.Bv_Totalyta, 1005.0f + static_cast<float>(variant));
  }
  EXPECT_EQ(BuildingSheetColumn(0), 'F');
  EXPECT_EQ(BuildingSheetColumn(3), 'I');
  EXPECT_EQ(test::ErrorNumberOf([] { BuildingSheetColumn(4); }), 5);
}

TEST_F(BuildingSheet, ACellThatCannotBeTakenStopsTheReadAndIsNamed) {
  struct Case {
    const char* what;
    int row;
    std::string text;  // empty: the number below
    double number;
    BuildingSheetFault::Kind kind;
  };
  const Case cases[] = {
      {"text in a value row", 8, "tät", 0, BuildingSheetFault::Kind::NotANumber},
      {"storeys 0", 7, "", 0, BuildingSheetFault::Kind::NoStoreys},
      {"class 0", 23, "", 0, BuildingSheetFault::Kind::NotAClass},
      {"class 4", 74, "", 4, BuildingSheetFault::Kind::NotAClass},
      {"class 3.5 rounds to 4", 22, "", 3.5, BuildingSheetFault::Kind::NotAClass},
      {"class as text", 25, "tung", 0, BuildingSheetFault::Kind::NotAClass},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ByggnadColumn b = ByggnadBuilding(5);
    if (c.text.empty()) {
      b.numbers[c.row] = c.number;
    } else {
      b.numbers.erase(c.row);
      b.texts[c.row] = c.text;
    }
    const Workbook book = Read({b});
    ProjectInput input;
    BuildingSheild_Class shield;
    const BuildingSheetFault fault = ReadBuildingSheet(book, 0, input, shield, sites_);
    EXPECT_EQ(fault.kind, c.kind);
    EXPECT_EQ(fault.cell, "F" + std::to_string(c.row));
  }
  // A number written as text reads as the number; an empty value row counts as 0.
  ByggnadColumn b = ByggnadBuilding(5);
  b.numbers.erase(8);
  b.texts[8] = "0.5";
  b.numbers.erase(9);
  ProjectInput input;
  BuildingSheild_Class shield;
  ASSERT_FALSE(ReadBuildingSheet(Read({b}), 0, input, shield, sites_));
  EXPECT_EQ(input.bv.Bv_Leaking, 0.5f);
  EXPECT_EQ(input.bv.Bv_Leaking2, 0.0f);
  // No sheet of that name.
  EXPECT_EQ(ReadBuildingSheet(Read({ByggnadBuilding(5)}, "Byggnad 2"), 0, input, shield, sites_).kind,
            BuildingSheetFault::Kind::NoSheet);
}

// Every value cell of the sheet, swept with what a user mistypes: a text and a number far beyond
// any building are refused and named by sheet and cell, and nothing is taken; a negative number is
// refused wherever the quantity cannot be negative (every row but none: a temperature of -600 °C
// is below absolute zero too); an empty cell is 0, refused only where a building cannot have 0.
TEST_F(BuildingSheet, EveryValueCellRefusesNonsenseNamingItsSheetAndCell) {
  using Kind = BuildingSheetFault::Kind;
  // Rows where 0 is no building: its floor area and volume, and its storeys (their own fault).
  const std::map<int, Kind> zeroRefused = {{4, Kind::OutOfRange}, {6, Kind::OutOfRange}, {7, Kind::NoStoreys}};
  const ByggnadColumn building = ByggnadBuilding(5);
  for (const auto& [row, typical] : building.numbers) {
    if ((row >= 22 && row <= 25) || row == 74) continue;  // the heaviness classes have their own test
    for (const char* typed : {"abc", "1e30", "-600", ""}) {
      SCOPED_TRACE("F" + std::to_string(row) + " \"" + typed + "\"");
      ByggnadColumn b = building;
      b.numbers.erase(row);
      const std::string text = typed;
      if (text == "1e30") b.numbers[row] = 1e30;
      else if (text == "-600") b.numbers[row] = -600;
      else if (!text.empty()) b.texts[row] = text;
      ProjectInput input = input_;
      const Single areaBefore = input.bv.Bv_Totalyta;
      BuildingSheild_Class shield;
      const BuildingSheetFault fault = ReadBuildingSheet(Read({b}), 0, input, shield, sites_);
      if (text.empty()) {
        const auto refused = zeroRefused.find(row);
        EXPECT_EQ(fault.kind, refused == zeroRefused.end() ? Kind::None : refused->second);
        continue;
      }
      EXPECT_EQ(fault.kind, text == "abc" ? Kind::NotANumber : Kind::OutOfRange);
      EXPECT_EQ(fault.cell, "F" + std::to_string(row));
      if (fault.kind == Kind::OutOfRange) {
        EXPECT_NE(fault.message.find("BYGGNAD F" + std::to_string(row)), std::string::npos) << fault.message;
      }
      // A read that stops at row 4 has written nothing.
      if (row == 4) {
        EXPECT_EQ(input.bv.Bv_Totalyta, areaBefore);
      }
    }
  }
}

TEST_F(BuildingSheet, TheSiteSearchTakesTheFirstNameHoldingTheTextOrKeepsTheSite) {
  struct Case {
    const char* text;
    Integer site;
    const char* name;
  } const cases[] = {{"", 1, "Stockholm"},  // an empty text is in every name
                     {"SÄVE", 3, "Göteborg Säve"},  // case ignored, Swedish letters too
                     {"STOCK", 1, "Stockholm"},
                     {"Malmö", 7, "Kiruna"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ProjectInput input = input_;
    ChooseBuildingSheetSite(c.text, input, sites_);
    EXPECT_EQ(input.SVEBY16, c.site);
    EXPECT_EQ(input.SVEBY16_SiteName, c.name);
    EXPECT_EQ(input.SVEBY16_Generation, 0);
  }
}

TEST(ImportVariableCatalogue, HoldsTheNamesInTheirOrderWithTheirIndices) {
  auto catalogue = std::make_unique<ImportVariableCatalogue>();
  EXPECT_EQ(catalogue->Count(), 0);
  for (int pass = 0; pass < 2; ++pass) {
    catalogue->SetAllData_1();
    EXPECT_EQ(catalogue->Count(), 231);
  }
  EXPECT_EQ(catalogue->Entry(1).name, "Bv_Wall");
  EXPECT_EQ(catalogue->Entry(1).indices, 2);
  EXPECT_EQ(catalogue->Entry(1).stored.at(4), 3);  // first number of index 1
  EXPECT_EQ(catalogue->Entry(14).name, "R: Omgivning.ByggnadsVinkel");
  EXPECT_EQ(catalogue->Entry(127).name, "KalkylInst.Energiprisökning");
  EXPECT_EQ(catalogue->Entry(169).name, "LO1:");
  EXPECT_EQ(catalogue->Entry(231).name, "bv_Korr_officiell_nr");
  EXPECT_EQ(catalogue->Entry(232).name, "");
  int most = 0;
  std::vector<std::string> five, negative;
  for (int p = 1; p <= catalogue->Count(); ++p) {
    const ImportVariableEntry& e = catalogue->Entry(p);
    most = std::max<int>(most, e.indices);
    if (e.indices == 5) five.push_back(e.name);
    for (Integer n : e.stored)
      if (n < 0) negative.push_back(e.name);
  }
  EXPECT_EQ(most, 5);
  EXPECT_EQ(five, (std::vector<std::string>{"Lv_Load", "Lv_SamEne", "Lv_SamEff", "Pv_SolLastFlyttningFacLat"}));
  EXPECT_EQ(negative, std::vector<std::string>{"Lv_Load"});
  EXPECT_EQ(catalogue->Entry(67).stored.at(5), -1);  // second number of Lv_Load's index 1
}

}  // namespace
}  // namespace qn7
