// The list of result series for the spreadsheet export and its tagged file.
#include "results/export/excel_datas_class.h"

#include <gtest/gtest.h>

#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/error_number.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Checks that a list of export series survives a trip through its tagged text file and that bad
// input leaves things as they were. The tests fill places with SetDS, set Count by hand, then Save
// into the scratch folder and compare bytes or load the file into another list. Failures show up
// in two ways: SetDS, DS and Save raise numbered errors, while load returns false and shows one
// message box, which the fixture records.
class ExportSeriesList : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    popt().Language().SetStrings(9150, "Serielistan kunde inte läsas");
  }
  test::ScratchFolder folder;
  ScriptedMessageBoxes boxes;
};

TEST_F(ExportSeriesList, TheFileHoldsTheCountAndNineTaggedLinesAnItem) {
  ExcelDatas_Class list;
  list.Save(folder / "tom.txt");
  EXPECT_EQ(test::ReadFile(folder / "tom.txt"), "<DSN>0</>\r\n");

  list.SetDS(0, ExcelData_Class{9, 9});  // place 0 is never saved
  list.SetDS(1, ExcelData_Class{2, 5});
  // Filling a place does not raise Count, and Save writes places 1 to Count, so it must be set
  // here.
  list.Count = 1;
  list.Save(folder / "en.txt");
  EXPECT_EQ(test::ReadFile(folder / "en.txt"),
            "<DSN>1</>\r\n<DS(1)>\r\n<Groupe>2</>\r\n<Variable>5</>\r\n<Index_Nr>0</>\r\n<Index_1>0</>\r\n"
            "<Index_2>0</>\r\n<Index_3>0</>\r\n<Index_4>0</>\r\n<Index_5>0</>\r\n<Index_6>0</>\r\n");

  // Places run from 0 to 2500. An index outside raises error 9, while an unused place inside gives
  // a null pointer.
  EXPECT_EQ(test::ErrorNumberOf([&] { list.SetDS(2501, {}); }), 9);
  EXPECT_EQ(test::ErrorNumberOf([&] { (void)list.DS(-1); }), 9);
  EXPECT_EQ(list.DS(2500), nullptr);
}

TEST_F(ExportSeriesList, AListReadsBackAsItWasSaved) {
  ExcelDatas_Class list;
  list.SetDS(1, ExcelData_Class{1, 2, 3, 4, 5, 6, 7, 8, 9});
  // The extremes of a 16-bit signed value must come back unchanged.
  list.SetDS(2, ExcelData_Class{-3, 32767, -32768, 0, 0, 0, 0, 0, 1});
  list.Count = 2;
  list.Save(folder / "lista.txt");
  ExcelDatas_Class back;
  ASSERT_TRUE(back.load(folder / "lista.txt"));
  EXPECT_EQ(back.Count, 2);
  EXPECT_EQ(*back.DS(1), *list.DS(1));
  EXPECT_EQ(*back.DS(2), *list.DS(2));
  EXPECT_EQ(back.DS(3), nullptr);
  EXPECT_TRUE(boxes.Records().empty());
  // A value read by its leading number, halves to even.
  EXPECT_EQ(ExcelData_Class::ReadInteger("<Groupe>2.5</>"), 2);
  EXPECT_EQ(ExcelData_Class::ReadInteger("<Groupe>3.5 kg</>"), 4);
  EXPECT_EQ(ExcelData_Class::ReadText("<Index_1>12</>"), "12");
}

TEST_F(ExportSeriesList, AGapInTheListFailsTheSaveAndKeepsTheOldFile) {
  test::WriteFile(folder / "gammal.txt", "<DSN>0</>\r\n");
  ExcelDatas_Class list;
  list.SetDS(1, ExcelData_Class{1});
  list.Count = 2;  // place 2 is empty
  // The missing item raises the error without the existing file being replaced or cut short.
  EXPECT_EQ(test::ErrorNumberOf([&] { list.Save(folder / "gammal.txt"); }), 9);
  EXPECT_EQ(test::ReadFile(folder / "gammal.txt"), "<DSN>0</>\r\n");
  // With Count back at 1 the list has no gap, so the next error can only come from the missing
  // folder.
  list.Count = 1;
  EXPECT_EQ(test::ErrorNumberOf([&] { list.Save(folder / "saknad mapp" / "x.txt"); }), 75);
}

TEST_F(ExportSeriesList, ADamagedFileIsRefusedWithAMessageAndChangesNothing) {
  const std::string item =
      "<DS(1)>\r\n<Groupe>2</>\r\n<Variable>5</>\r\n<Index_Nr>0</>\r\n<Index_1>0</>\r\n<Index_2>0</>\r\n"
      "<Index_3>0</>\r\n<Index_4>0</>\r\n<Index_5>0</>\r\n<Index_6>0</>\r\n";
  const std::string damaged[] = {
      "",                                                   // empty
      "<DSN>2</>\r\n" + item,                               // fewer items than counted
      "<DSN>1</>\r\n" + item.substr(0, item.size() - 15),  // an item cut short
      "<DSN>1</>\r\n<DS(2)>" + item.substr(7),              // item numbered out of order
      "<DSN>1</>\r\n<DS(1)>\r\n<Variable>5</>\r\n<Groupe>2</>\r\n" + item.substr(39),  // tags swapped
      "<DSN>2501</>\r\n",                                   // beyond 2500 places
      "<DSN>-1e309</>\r\n",                                 // beyond a Double
      "<DSN>1e309</>\r\n",
      "hej\r\n",
  };
  ExcelDatas_Class list;
  // No damaged file holds a Groupe of 7, so a partly applied load would show.
  list.SetDS(1, ExcelData_Class{7, 7});
  list.Count = 1;
  for (const std::string& bytes : damaged) {
    SCOPED_TRACE(bytes);
    test::WriteFile(folder / "trasig.txt", bytes);
    // Cleared for each file so that the count of one message belongs to this load alone.
    boxes.Clear();
    EXPECT_FALSE(list.load(folder / "trasig.txt"));
    ASSERT_EQ(boxes.MsgBoxCount(), 1u);
    EXPECT_TRUE(boxes.Prompts()[0].starts_with("Serielistan kunde inte läsas"));
    EXPECT_EQ(list.Count, 1);
    EXPECT_EQ(list.DS(1)->Groupe, 7);
  }
  boxes.Clear();
  EXPECT_FALSE(list.load(folder / "finns inte.txt"));
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(list.Count, 1);
}

}  // namespace
}  // namespace qn7
