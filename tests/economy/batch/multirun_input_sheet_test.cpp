#include "economy/batch/multirun_input_sheet.h"

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <string>
#include <vector>

#include "model/geometry/omgivning.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// The language texts are made on first use, which starts the user days anew; the labels need them.
class MultirunInputSheet : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    popt().Language().Strings(837);
  }
};

// A workbook the user has used before: a run column D and the first output sheet.
void MakeEarlierMultirunWorkbook(const std::filesystem::path& path) {
  lxw_workbook* book = workbook_new(path.string().c_str());
  lxw_worksheet* input = workbook_add_worksheet(book, "Input data");
  workbook_add_worksheet(book, "Output Total");
  worksheet_write_number(input, 2, 3, 77.0, nullptr);   // D3
  worksheet_write_string(input, 0, 5, "egen", nullptr);  // F1
  ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
}

void SetKnownProject() {
  // A building: its area, volume and storeys are what every column starts from.
  Bv().Bv_Totalyta = 1000.0f;
  Bv().Bv_VOLYM = 2700.0f;
  Bv().Bv_Floor[0] = 500.0f;
  Bv().Bv_Floor[3] = 2.0f;
  Bv().Bv_Wall(2, 0) = 120.5f;
  Bv().Bv_Window(3, 3) = 40.0f;
  Bv().Bv_Roof[8] = 0.25f;
  Bv().Bv_Systemval[2] = 3;
  Bv().Bv_Systemval[1] = 9;
  Bv().Bv_FlowExcData(2, 1) = "kök";
  Bv().Bv_FlowExcSort(2, 0) = 4;
  Bv().Bv_DiffrentInAirTemp(0, 2) = true;
  Omgivning().ByggnadsVinkel = 45.0f;
  Lv().Ll_Max_rumstyper = 3.0f;
  Lv().Lv_Load.at(2, 2, 2, 1, 3) = 6.5f;  // kind 2, night, summer, room type 3
  Lv().Lv_Load.at(2, 2, 2, 1, 1) = 1.0f;
  runTables().USERDAY_I = 2;
}

TEST_F(MultirunInputSheet, TheTemplateCarriesTheProjectAndKeepsTheUsersOtherColumnsAndSheets) {
  test::ScratchFolder folder;
  const auto path = folder / "flera.xlsx";
  MakeEarlierMultirunWorkbook(path);
  SetKnownProject();
  WriteMultirunTemplate(path);

  const Workbook book = ReadWorkbookFromXlsx(path);
  ASSERT_EQ(book.SheetCount(), 4u);
  EXPECT_EQ(book.Sheet(2).Name(), "Output Total");
  EXPECT_EQ(book.Sheet(3).Name(), "Output Day");
  EXPECT_EQ(book.Sheet(4).Name(), "Output Night");
  const MemoryWorksheet& input = book.Sheet(1);
  EXPECT_EQ(input.Value(2, 2).GetString(), "värde");
  EXPECT_EQ(input.Value(2, 3).GetString(), "sort");
  EXPECT_EQ(input.Value(5, 2).GetDouble(), 120.5);   // wall of direction 2
  EXPECT_EQ(input.Value(5, 3).GetString(), "m²");
  EXPECT_EQ(input.Value(19, 2).GetDouble(), 40.0);   // window share of direction 3
  EXPECT_EQ(input.Value(42, 2).GetDouble(), 0.25);   // roof item 8
  EXPECT_EQ(input.Value(61, 2).GetDouble(), 45.0);
  EXPECT_EQ(input.Value(63, 2).GetDouble(), 3.0);    // the second user day's system
  EXPECT_EQ(input.Value(70, 2).GetString(), "kök");
  EXPECT_TRUE(input.Value(96, 2).GetBoolean());
  EXPECT_EQ(input.Value(62, 2).Type(), VbVarType::Empty);
  // The last room type's loads under its own labels: kind 2 starts at row 104 + 5 * 2 = 114, its
  // summer night is the second row after it.
  EXPECT_EQ(input.Value(116, 1).GetString(), "Lv_Load(USERDAY_I,2, night, summer,3)");
  EXPECT_EQ(input.Value(116, 2).GetDouble(), 6.5);
  EXPECT_EQ(input.Value(124, 2).GetString(), "FILE");
  EXPECT_EQ(input.Value(125, 1).GetString(), "END");
  EXPECT_EQ(input.Value(3, 4).GetDouble(), 77.0);
  EXPECT_EQ(input.Value(1, 6).GetString(), "egen");
  EXPECT_EQ(book.Sheet(4).Value(2, 2).GetString(), "värde");
}

TEST_F(MultirunInputSheet, AColumnIsReadIntoTheUserDayAndStopsAtACellThatIsNoNumber) {
  test::ScratchFolder folder;
  const auto path = folder / "flera.xlsx";
  MakeEarlierMultirunWorkbook(path);
  SetKnownProject();
  WriteMultirunTemplate(path);
  // Column E: a copy of B edited as a user would.
  std::vector<XlsxCellWrite> edits;
  const Workbook written = ReadWorkbookFromXlsx(path);
  for (Long row = 3; row <= 124; ++row) edits.push_back({"Input data", row, 5, written.Sheet(1).Value(row, 2)});
  edits.push_back({"Input data", 5, 5, Variant(99.0)});
  edits.push_back({"Input data", 102, 5, Variant(8.0)});  // overrides row 82
  edits.push_back({"Input data", 19, 5, Variant()});      // empty gives 0
  WriteCellsIntoXlsx(path, path, edits);

  Bv().Bv_Wall(2, 0) = 0.0f;
  Bv().Bv_Window(3, 3) = 5.0f;
  Lv().Lv_Load.at(2, 2, 2, 1, 1) = 0.0f;
  ScriptedMessageBoxes boxes;
  const Workbook book = ReadWorkbookFromXlsx(path);
  MultirunColumnRead read = ReadMultirunColumn(book.Sheet(1), "E");
  EXPECT_EQ(read.failedRow, 0);
  EXPECT_EQ(Bv().Bv_Wall(2, 0), 99.0f);
  EXPECT_EQ(Bv().Bv_Window(3, 3), 0.0f);
  EXPECT_EQ(Bv().Bv_FlowExcSort(2, 0), 8);
  EXPECT_EQ(Bv().Bv_Systemval[2], 3);
  EXPECT_EQ(Bv().Bv_Systemval[1], 9);  // the other user day is left alone
  EXPECT_EQ(Bv().Bv_FlowExcData(2, 1), "kök");
  EXPECT_EQ(Omgivning().ByggnadsVinkel, 45.0f);
  EXPECT_EQ(Lv().Ll_Max_rumstyper, 1.0f);
  // Room type 1 takes the loads the sheet shows, which were room type 3's.
  EXPECT_EQ(Lv().Lv_Load.at(2, 2, 2, 1, 1), 6.5f);
  EXPECT_EQ(Lv().Lv_SamEne.at(2, 3, 2, 2, 1), 1.0f);
  EXPECT_TRUE(read.heatFileMissing);
  EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{"Cant find heat file!"});

  // A word in row 40 stops the reading there: row 39 is taken, row 42 keeps its value.
  WriteCellsIntoXlsx(path, path, {{"Input data", 39, 5, Variant(11.0)}, {"Input data", 40, 5, Variant("tio")},
                                  {"Input data", 42, 5, Variant(0.75)}});
  Bv().Bv_Roof[8] = 0.5f;
  read = ReadMultirunColumn(ReadWorkbookFromXlsx(path).Sheet(1), "E");
  EXPECT_EQ(read.failedRow, 40);
  EXPECT_EQ(Bv().Bv_Roof[3], 11.0f);
  EXPECT_EQ(Bv().Bv_Roof[8], 0.5f);
  EXPECT_EQ(boxes.Prompts().size(), 1u);
}

// A figure no building has (a negative wall area, a leakage of 1e30, a floor area of 0) stops the
// column before any of it is taken, named by sheet, cell and range; the project keeps every value.
TEST_F(MultirunInputSheet, AColumnWithAFigureNoBuildingHasIsNotReadAtAll) {
  test::ScratchFolder folder;
  const auto path = folder / "flera.xlsx";
  MakeEarlierMultirunWorkbook(path);
  SetKnownProject();
  WriteMultirunTemplate(path);
  const Workbook written = ReadWorkbookFromXlsx(path);
  struct Case {
    Long row;
    Variant value;
    const char* range;  // a part of the message
  };
  // Row 5: the third wall's area; 58: the leakage; 60: the floor area; 3: the first wall's area;
  // 46: the slab's U-value; 64: the highest indoor temperature (-60..60 °C); 107: a hygiene flow.
  const Case cases[] = {{5, Variant(-600.0), "E5"},    {58, Variant(1.0e30), "E58"},  {60, Variant(0.0), "E60"},
                        {46, Variant(1.0e30), "E46"},  {64, Variant(-600.0), "E64"}, {107, Variant(-600.0), "E107"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range);
    std::vector<XlsxCellWrite> edits;
    for (Long row = 3; row <= 124; ++row) edits.push_back({"Input data", row, 5, written.Sheet(1).Value(row, 2)});
    edits.push_back({"Input data", 3, 5, Variant(77.0)});  // a row before the refused one
    edits.push_back({"Input data", c.row, 5, c.value});
    WriteCellsIntoXlsx(path, path, edits);
    Bv().Bv_Wall(0, 0) = 10.0f;
    ScriptedMessageBoxes boxes;
    const MultirunColumnRead read = ReadMultirunColumn(ReadWorkbookFromXlsx(path).Sheet(1), "E");
    EXPECT_EQ(read.failedRow, c.row);
    EXPECT_NE(read.refusal.find(std::string("Input data ") + c.range), std::string::npos) << read.refusal;
    EXPECT_EQ(Bv().Bv_Wall(0, 0), 10.0f);
    EXPECT_EQ(Bv().Bv_Wall(2, 0), 120.5f);
    EXPECT_EQ(Bv().Bv_Totalyta, 1000.0f);
    EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  }
}

}  // namespace
}  // namespace qn7
