// The numbering of the workbook export dialog's groups and items, its leaving question, its
// template files, and the series workbook a project collects run by run.
#include "export/result_runs_export.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/export_menu.h"
#include "calc/run_driver.h"
#include "model/input/bv_input.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "platform/spreadsheet.h"
#include "platform/xlsx_workbook.h"
#include "results/export/excel_results_class.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/started_program.h"
#include "support/state_fixture.h"
#include "support/zip_entry.h"

namespace qn7 {
namespace {

std::vector<std::string> Texts(const ExportOrderBoxes& b) { return b.text; }

class RunsExportOrder : public test::StateTest {
 protected:
  // Main groups all unchecked at 0.
  ExportOrderBoxes NoMainGroup() {
    for (int i = 0; i < 6; ++i) e.SetGroup(0, i, 0);
    return FillExportOrderBoxes(e, 0);
  }
  void Click(ExportOrderBoxes& b, int i) {
    b.checked[static_cast<std::size_t>(i)] = !b.checked[static_cast<std::size_t>(i)];
    ExportOrderCheckClicked(b, e, i);
  }
  ExcelResults_Class e;
  ScriptedMessageBoxes boxes;
};

TEST_F(RunsExportOrder, MainGroupsAreNumberedInClickOrderOrInIndexOrderWithAuto) {
  struct Case {
    bool autoOrder;
    std::vector<std::string> texts;  // groups 0..5 after clicking 3, 0, 5
  };
  for (const Case& c : {Case{false, {"2", "0", "0", "1", "0", "3"}}, Case{true, {"1", "0", "0", "2", "0", "3"}}}) {
    ExportOrderBoxes b = NoMainGroup();
    b.autoOrder = c.autoOrder;
    for (int i : {3, 0, 5}) Click(b, i);
    EXPECT_EQ(Texts(b), c.texts) << c.autoOrder;
    // Every number shown is the stored one.
    const std::array<Integer, 6> stored{e.Energyneed, e.Powerneed, e.BoughtEnergy, e.HeatBalance, e.SpecificEnergy, e.BuildingParam};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(std::to_string(stored[i]), c.texts[i]) << i;
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(RunsExportOrder, ClearingAndOrderBoxClicksCloseUpOrMoveBehindAndStoreEveryNumber) {
  // Item list 4 (losses) with five items numbered 1, 2, 3, 4 and one unchecked.
  e.Sub(4, -1) = 5;
  e.Sub(4, -2) = 0;  // the list's Auto box off
  const std::array<Integer, 5> start{1, 2, 3, 4, 0};
  for (int i = 0; i < 5; ++i) e.Sub(4, i) = start[static_cast<std::size_t>(i)];
  ExportOrderBoxes b = FillExportOrderBoxes(e, 4);
  ASSERT_EQ(b.text.size(), 5u);
  Click(b, 1);
  EXPECT_EQ(Texts(b), (std::vector<std::string>{"1", "0", "2", "3", "0"}));
  const std::array<Integer, 5> closed{1, 0, 2, 3, 0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(e.Sub(4, i), closed[static_cast<std::size_t>(i)]) << i;
  // The order box of the checked item holding the highest number keeps it; an unchecked one at
  // 0 changes nothing; a checked lower one moves behind all others.
  ExportOrderBoxClicked(b, e, 3);
  ExportOrderBoxClicked(b, e, 4);
  EXPECT_EQ(Texts(b), (std::vector<std::string>{"1", "0", "2", "3", "0"}));
  ExportOrderBoxClicked(b, e, 0);
  EXPECT_EQ(Texts(b), (std::vector<std::string>{"4", "0", "2", "3", "0"}));
  EXPECT_EQ(e.Sub(4, 0), 4);
}

TEST_F(RunsExportOrder, GapsStayUntilAClickAndCheckAllNumbersTheRestBehind) {
  e.Sub(2, -1) = 5;
  e.Sub(2, -2) = 0;
  for (int i = 0; i < 5; ++i) e.Sub(2, i) = 0;
  e.Sub(2, 1) = 2;
  e.Sub(2, 3) = 5;
  ExportOrderBoxes gaps = FillExportOrderBoxes(e, 2);
  EXPECT_EQ(Texts(gaps), (std::vector<std::string>{"0", "2", "0", "5", "0"}));
  EXPECT_EQ(gaps.checked, (std::vector<bool>{false, true, false, true, false}));
  EXPECT_EQ(e.Sub(2, 3), 5);

  for (int i = 0; i < 5; ++i) e.Sub(2, i) = i < 3 ? static_cast<Integer>(i + 1) : Integer{0};
  ExportOrderBoxes b = FillExportOrderBoxes(e, 2);
  SetAllInGroup(b, e, true);
  EXPECT_EQ(Texts(b), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(e.Sub(2, 4), 5);
  SetAllInGroup(b, e, false);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(e.Sub(2, i), 0) << i;
  // More stored items than the tab has boxes: only the boxes count.
  e.Sub(6, -1) = 25;
  EXPECT_EQ(FillExportOrderBoxes(e, 6).text.size(), 2u);
}

TEST_F(RunsExportOrder, ABoxsNumberIsItsLeadingNumberRounded) {
  struct Case {
    const char* text;
    Integer n;
  };
  for (const Case& c : {Case{"3", 3}, Case{" 2.6x", 3}, Case{"abc", 0}, Case{"", 0}, Case{"1e9", 32767}, Case{"-4", -4}})
    EXPECT_EQ(ExportOrderNumber(c.text), c.n) << c.text;
}

TEST_F(RunsExportOrder, TheExplanationAndCancelAsksOnlyAboutChangesAndKeepsNothing) {
  EXPECT_EQ(ExportExplainText(true, 1), "Ett nytt excelark öppnas och data läggs i detta. Här skapas 3 kolumner!");
  EXPECT_EQ(ExportExplainText(false, 0),
            "Exporterad data läggs klippbordet i 1 kolumn klistra in detta på lämplig kolumn i ditt excel ark");

  ExcelResults_Class kept;
  ExcelResults_Class working;
  working.CopyOf(kept);
  EXPECT_TRUE(CopyToExcelCancelConfirmed(working, kept));
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  working.AddSort = 0;
  boxes.QueueAnswers({vbNo, vbYes});
  EXPECT_FALSE(CopyToExcelCancelConfirmed(working, kept));
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  const std::string d = working.Different(kept);
  EXPECT_NE(d, "EQUAL");
  EXPECT_EQ(boxes.Records()[0].prompt, "Ändrade värden sparas ej! bl.a. har " + d + " ändrats! \nÄr det riktigt att avbryta?");
  EXPECT_EQ(boxes.Records()[0].title, "AVSLUTA");
  EXPECT_TRUE(CopyToExcelCancelConfirmed(working, kept));
  EXPECT_EQ(kept.AddSort, 1);
}

class RunsExportTemplates : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    popt().Language().SetStrings(9843, "Förlagan kunde inte kopieras");
    popt().Language().SetStrings(9844, "Mappen kunde inte skapas");
    popt().Language().SetStrings(9154, "Exportmallen kunde inte sparas");
  }
  test::ScratchFolder folder;
  ScriptedMessageBoxes boxes;
};

TEST_F(RunsExportTemplates, SaveAsWritesTheWorkingFileAndAnIdenticalCopyThatLoadsBackEqual) {
  ExcelResults_Class working;
  working.TemplateName = "Två grupper";
  working.Orientation = "Landscape";
  for (int i = 0; i < 6; ++i) working.SetGroup(0, i, i == 1 || i == 4 ? static_cast<Integer>(i) : Integer{0});
  working.Sub(5, 7) = 3;
  const auto chosen = folder / "mina" / "förlaga.txt";
  std::filesystem::create_directories(chosen.parent_path());
  const auto workFolder = folder / "QN7";
  ASSERT_TRUE(SaveExportTemplateAs(working, workFolder, chosen));
  const std::string bytes = test::ReadFile(ExportTemplateWorkingFile(workFolder));
  EXPECT_EQ(test::ReadFile(chosen), bytes);
  EXPECT_NE(bytes.find("\r\n"), std::string::npos);

  ExcelResults_Class back;
  ASSERT_TRUE(back.load(chosen));
  EXPECT_EQ(back.Different(working), "EQUAL");
  EXPECT_EQ(back.Sub(5, 7), 3);
  ASSERT_TRUE(SaveExportTemplate(back, folder / "igen"));
  EXPECT_EQ(test::ReadFile(ExportTemplateWorkingFile(folder / "igen")), bytes);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(RunsExportTemplates, AFolderOrCopyThatCannotBeWrittenIsToldAndTheOldFilesStay) {
  ExcelResults_Class working;
  test::WriteFile(folder / "upptagen", "fil");
  EXPECT_FALSE(SaveExportTemplate(working, folder / "upptagen"));
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt.rfind("Mappen kunde inte skapas\n", 0), 0u);
  EXPECT_EQ(test::ReadFile(folder / "upptagen"), "fil");

  // The copy's folder is missing: the working file is written, the failure told.
  EXPECT_FALSE(SaveExportTemplateAs(working, folder / "QN7", folder / "saknas" / "x.ETF"));
  ASSERT_EQ(boxes.MsgBoxCount(), 2u);
  EXPECT_EQ(boxes.Records()[1].prompt.rfind("Förlagan kunde inte kopieras\n", 0), 0u);
  EXPECT_TRUE(std::filesystem::exists(ExportTemplateWorkingFile(folder / "QN7")));
  EXPECT_FALSE(std::filesystem::exists(folder / "saknas"));
}

class RunsExportConfirm : public test::StateTest {
 protected:
  ExcelResults_Class e;
  ScriptedMessageBoxes boxes;
};

TEST_F(RunsExportConfirm, TheNextRunsNameStoppingAndAMissingWorkbookName) {
  e.QN7Fil = "C:\\P\\Hus.qn7";
  e.Act_NrOfRun = 2;
  e.MakeExcelSheet = 1;
  e.Exceldok.clear();
  EXPECT_EQ(ConfirmRunName(e), "Hus.qn7_3");
  EXPECT_EQ(ExcelExportChoice(2, false, e.MakeExcelSheet, e.Act_NrOfRun), ExcelExport::Confirm);

  // No workbook name: told, nothing written, the confirmation stays.
  EXPECT_EQ(ConfirmCopyToExcelOk(e, false, "ny"), ConfirmOutcome::NoWorkbook);
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "Ingen EXCEL-fil vald!");
  EXPECT_EQ(boxes.Records()[0].title, "Ofullständigt");
  EXPECT_EQ(e.Act_NrOfRun, 2);

  // Stopping turns the series off and keeps its counters and files: the menu opens the dialog.
  e.Exceldok = "C:\\P\\Hus.xlsx";
  EXPECT_EQ(ConfirmCopyToExcelOk(e, true, "ny"), ConfirmOutcome::Stopped);
  EXPECT_EQ(e.MakeExcelSheet, 0);
  EXPECT_EQ(e.Act_NrOfRun, 2);
  EXPECT_EQ(e.Exceldok, "C:\\P\\Hus.xlsx");
  EXPECT_EQ(ExcelExportChoice(2, false, e.MakeExcelSheet, e.Act_NrOfRun), ExcelExport::Dialog);

  // The dialog's start and add commands refuse a missing name; Cancel on the message breaks.
  ExcelResults_Class kept;
  ExcelResults_Class working;
  working.Exceldok.clear();
  boxes.QueueAnswer(vbCancel);
  EXPECT_FALSE(StartExcelDocCommand(working, kept));
  EXPECT_TRUE(working.Aborted());
  EXPECT_FALSE(AddExcelDocCommand(working, kept));
  EXPECT_EQ(kept.Act_NrOfRun, 0);
}

// A series of three runs of the office: started from the dialog, extended twice from the
// confirmation with edited comments, read back column by column.
TEST(RunsExportSeries, AWorkbookStartedAndExtendedTwiceHoldsEachRunInItsOwnColumns) {
  if (!test::UnzipToolAvailable()) GTEST_SKIP() << "no unzip";
  test::StartedProgram program("Kontor.QN7");
  ASSERT_TRUE(program.loaded());
  ScopedLocaleSigns signs{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes;
  popt().Language().SetStrings(9155, "Arbetsboken kunde inte läsas. Ingenting har skrivits.");
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  const double area = Bv().Bv_Totalyta;
  const double bought = MyPrimEnergy()->Combined.at(0, 0, 0, 3);
  ASSERT_GT(area, 0);
  ASSERT_GT(bought, 0);
  test::ScratchFolder folder;
  ExcelResults_Class& kept = ExcelResults();
  kept.reset();
  ExcelResults_Class working;
  working.CopyOf(kept);
  working.MakeExcelSheet = 1;
  working.SetProjektFiles("QN7Fil", (folder / "Kontor.qn7").string());
  working.SetProjektFiles("Exceldok", (folder / "Kontor.xlsx").string());
  working.KörningsID = "Bas";
  working.Kommentar = "Första";
  // Cancel on the start question writes nothing.
  boxes.QueueAnswer(vbNo);
  EXPECT_FALSE(StartExcelDocCommand(working, kept));
  EXPECT_FALSE(std::filesystem::exists(working.Exceldok));
  EXPECT_EQ(kept.Act_NrOfRun, 0);

  boxes.QueueAnswers({vbYes, vbYes});
  ASSERT_TRUE(StartExcelDocCommand(working, kept));
  EXPECT_EQ(kept.Act_NrOfRun, 1);
  EXPECT_EQ(ExcelExportChoice(2, false, kept.MakeExcelSheet, kept.Act_NrOfRun), ExcelExport::Confirm);
  EXPECT_EQ(ConfirmCopyToExcelOk(kept, false, "Andra"), ConfirmOutcome::Added);
  EXPECT_EQ(ConfirmCopyToExcelOk(kept, false, "Tredje"), ConfirmOutcome::Added);
  EXPECT_EQ(kept.Act_NrOfRun, 3);
  EXPECT_EQ(kept.Kommentar, "Tredje");

  const Workbook book = ReadWorkbookFromXlsx(kept.Exceldok);
  ASSERT_GE(book.SheetCount(), 1u);
  const MemoryWorksheet& sheet = book.Sheet(1);
  EXPECT_EQ(sheet.Value(1, 1).ToString(), "QN7 filer");
  EXPECT_EQ(sheet.Value(56, 1).ToString(), "Köpt.Värme totalt");
  // Each run: its label in the row of files, its comment, and its bought heat per m² in its
  // total column (day, night, total, unit after the label column).
  const std::array<const char*, 3> comments{"Första", "Andra", "Tredje"};
  std::vector<Long> labelColumns;
  for (Long col = 2; col <= 40; ++col)
    if (sheet.Value(1, col).ToString().find("_") != std::string::npos) labelColumns.push_back(col);
  ASSERT_EQ(labelColumns.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    const Long col = labelColumns[k];
    // The first run is named by the project file's path, the added ones by the run file's name.
    EXPECT_EQ(sheet.Value(1, col).ToString(), k == 0 ? kept.QN7Fil + "_1" : "KONTOR_" + std::to_string(k + 1) + ".QN7") << k;
    EXPECT_EQ(sheet.Value(3, col).ToString(), comments[k]) << k;
    EXPECT_NEAR(sheet.Value(56, col + 2).ToDouble(), bought / area, 0.0051) << k;
    EXPECT_NEAR(sheet.Value(56, col).ToDouble() + sheet.Value(56, col + 1).ToDouble(), sheet.Value(56, col + 2).ToDouble(), 0.011)
        << k;
  }

  // A workbook that cannot be read: told, left as it is, no run counted.
  test::WriteFile(kept.Exceldok, "bok");
  boxes.Clear();
  EXPECT_EQ(ConfirmCopyToExcelOk(kept, false, "Fjärde"), ConfirmOutcome::Added);
  ASSERT_GE(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records().back().prompt.rfind("Arbetsboken kunde inte läsas", 0), 0u) << boxes.Records().back().prompt;
  EXPECT_EQ(test::ReadFile(kept.Exceldok), "bok");
  EXPECT_EQ(kept.Act_NrOfRun, 3);
  kept.reset();
}

}  // namespace
}  // namespace qn7
