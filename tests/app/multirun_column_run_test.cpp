#include "app/multirun_column_run.h"

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <array>
#include <string>
#include <vector>

#include "app/side_run.h"
#include "calc/run_driver.h"
#include "common/program_context.h"
#include "economy/batch/multirun_input_sheet.h"
#include "model/geometry/floor_area_units.h"
#include "model/input/bv_input.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "platform/xlsx_workbook.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/started_program.h"

namespace qn7 {
namespace {

// A type building's template with a second column whose facade walls have twice the U-value.
TEST(MultirunColumnRun, EachColumnGivesWhatItsVariantGivesRunAloneAndTheOpenProjectStays) {
  test::StartedProgram program("Kontor.QN7");
  ASSERT_TRUE(program.loaded());
  ScriptedMessageBoxes boxes;
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  const double openHeat = YearResult().Part(ResultPart::TotalHeat).Ene(0);
  const Single openWallU = Bv().Bv_Wall(0, 2);

  test::ScratchFolder folder;
  const auto chosen = folder / "flera.xlsx";
  {
    lxw_workbook* book = workbook_new(chosen.string().c_str());
    workbook_add_worksheet(book, "Input data");
    ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
  }
  WriteMultirunTemplate(chosen);
  std::vector<XlsxCellWrite> columnC;
  {
    const Workbook written = ReadWorkbookFromXlsx(chosen);
    for (Long row = 3; row <= 124; ++row) {
      Variant v = written.Sheet(1).Value(row, 2);
      if (row >= 8 && row <= 11) v = Variant(2.0 * v.GetDouble());
      columnC.push_back({"Input data", row, 3, v});
    }
  }
  WriteCellsIntoXlsx(chosen, chosen, columnC);
  const Workbook book = ReadWorkbookFromXlsx(chosen);

  // Each variant alone: its column read into a copy and run.
  std::array<Single, 2> aloneHeat{};
  for (int c = 0; c < 2; ++c) {
    SideCase alone;
    {
      ContextScope scope(alone.Context());
      ASSERT_EQ(ReadMultirunColumn(book.Sheet(1), c == 0 ? "B" : "C").failedRow, 0);
    }
    RunSideCase(alone);
    ContextScope scope(alone.Context());
    aloneHeat[static_cast<std::size_t>(c)] = ToEnergyUnit(YearResult().Part(ResultPart::TotalHeat).Ene(0),
                                                           static_cast<double>(popt().StaplesPropESort));
  }
  ASSERT_GT(aloneHeat[1], aloneHeat[0]);  // worse walls need more heat

  std::filesystem::create_directories(folder / "temp");
  MultirunBatchRequest request;
  request.workbook = chosen;
  request.firstColumn = "B";
  request.lastColumn = "C";
  request.outputFolder = folder / "temp";
  const MultirunBatchResult result = RunMultirunBatch(request, RunMultirunColumnOnSideCase);
  EXPECT_EQ(result.columnsRun, 2);
  Workbook out = ReadWorkbookFromXlsx(result.output);
  const MemoryWorksheet* total = out.FindSheet("Output Total");
  ASSERT_NE(total, nullptr);
  // Item 3, total heat, whole day: row 23 + 3.
  for (int c = 0; c < 2; ++c)
    EXPECT_EQ(static_cast<Single>(total->Value(26, 2 + c).GetDouble()), aloneHeat[static_cast<std::size_t>(c)]) << c;

  EXPECT_EQ(YearResult().Part(ResultPart::TotalHeat).Ene(0), openHeat);
  EXPECT_EQ(Bv().Bv_Wall(0, 2), openWallU);
}

}  // namespace
}  // namespace qn7
