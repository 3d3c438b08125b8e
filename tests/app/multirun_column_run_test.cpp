#include "app/multirun_column_run.h"

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/side_run.h"
#include "calc/run_driver.h"
#include "common/program_context.h"
#include "economy/batch/multirun_input_sheet.h"
#include "model/geometry/floor_area_units.h"
#include "model/input/bv_input.h"
#include "model/run/run_tables.h"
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

// The open project's template written into a new workbook at `path`, with a column C that is
// column B with each row's value as `vary` makes it.
void MakeTemplateWithVariant(const std::filesystem::path& path, const std::function<Variant(Long row, Variant value)>& vary) {
  {
    lxw_workbook* book = workbook_new(path.string().c_str());
    workbook_add_worksheet(book, "Input data");
    ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
  }
  WriteMultirunTemplate(path);
  std::vector<XlsxCellWrite> columnC;
  const Workbook written = ReadWorkbookFromXlsx(path);
  for (Long row = 3; row <= 124; ++row) columnC.push_back({"Input data", row, 3, vary(row, written.Sheet(1).Value(row, 2))});
  WriteCellsIntoXlsx(path, path, columnC);
}

// Columns B and C each read into a copy of the open project and run alone; `take(0 or 1)` is
// called with the run's context current.
void RunColumnsAlone(const Workbook& book, const std::function<void(std::size_t column)>& take) {
  for (std::size_t c = 0; c < 2; ++c) {
    SideCase alone;
    {
      ContextScope scope(alone.Context());
      ASSERT_EQ(ReadMultirunColumn(book.Sheet(1), c == 0 ? "B" : "C").failedRow, 0);
    }
    RunSideCase(alone);
    ContextScope scope(alone.Context());
    take(c);
  }
}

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
  MakeTemplateWithVariant(chosen, [](Long row, Variant v) { return row >= 8 && row <= 11 ? Variant(2.0 * v.GetDouble()) : v; });
  const Workbook book = ReadWorkbookFromXlsx(chosen);

  // Each variant alone: its column read into a copy and run.
  std::array<Single, 2> aloneHeat{};
  RunColumnsAlone(book, [&](std::size_t c) {
    aloneHeat[c] = ToEnergyUnit(YearResult().Part(ResultPart::TotalHeat).Ene(0), static_cast<double>(popt().StaplesPropESort));
  });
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

// Row 46 is the slab's U-value. It went into a field the envelope does not read (the slab's active
// depth), so a column's slab U-value changed nothing. The slab loses its conductance times the
// degree-hours between the rooms and the space under them; the rooms held at the same
// temperatures, twice the U-value loses twice the heat.
TEST(MultirunColumnRun, AColumnWithTwiceTheSlabUValueLosesTwiceTheHeatThroughTheSlab) {
  test::StartedProgram program("Kontor.QN7");
  ASSERT_TRUE(program.loaded());
  ScriptedMessageBoxes boxes;
  test::ScratchFolder folder;
  const auto chosen = folder / "flera.xlsx";
  MakeTemplateWithVariant(chosen, [](Long row, Variant v) { return row == 46 ? Variant(0.1) : v; });
  const Workbook book = ReadWorkbookFromXlsx(chosen);
  EXPECT_EQ(book.Sheet(1).Value(46, 2).GetDouble(), 0.05);  // the project's slab
  std::array<double, 2> slabLoss{}, slabUA{};
  RunColumnsAlone(book, [&](std::size_t c) {
    slabLoss[c] = YearResult().Transmission(1, 1).Ene(0);
    slabUA[c] = runTables().Lv_BaseUA;
  });
  // 237 m2 of slab: 237 * 0.05 = 11.85 W/K, and 237 * 0.1 = 23.7 W/K.
  EXPECT_NEAR(slabUA[0], 11.85, 1e-4);
  EXPECT_NEAR(slabUA[1], 23.7, 1e-4);
  ASSERT_GT(slabLoss[0], 0.0);
  EXPECT_NEAR(slabLoss[1] / slabLoss[0], 2.0, 0.02);
}

}  // namespace
}  // namespace qn7
