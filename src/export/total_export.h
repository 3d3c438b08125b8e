#pragma once
// The measures analysis handed on: the project file of the outside profitability tool ("BELOK"),
// written as `Qn7_to_belok.txt` in the program's folder of the user's application data, and the
// table of 21 quantities per analysis position, either as a workbook of four sheets or as the two
// preview grids of the measures window. The measures window holds one object for its lifetime.
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/economy/total_analys_class.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "platform/spreadsheet.h"
#include "runtime/types.h"

namespace qn7 {

// The labels of the measures window's two preview grids: grid 1 shows the energies in the
// analysis order, grid 2 in the order of measure numbers. Row 0 is the header row; rows 1..10 the
// cells. Places in form units (twips).
class ExportPreviewGrids {
 public:
  static constexpr int kRows = 10;
  static constexpr int kColumns = 22;  // 0..21
  struct Label {
    std::string caption;
    double left = 0, top = 0, width = 0, height = 0;
    bool leftAligned = true;
  };
  virtual ~ExportPreviewGrids() = default;
  virtual void SetLabel(int grid, int row, int column, const Label& label) = 0;
};

// The grids over the measures window's labels: the header rows are the label arrays
// "PreView_ExcelLabel_H" (grid 1) and "PreView_ExcelLabe_A_H" (grid 2), indexed by column; the
// window names the label of each cell (its Object_PreView_ExcelLabel and _A).
class FormPreviewGrids : public ExportPreviewGrids {
 public:
  struct CellLabel {
    std::string name;
    int index = kNoIndex;
  };
  using CellLabels = std::function<CellLabel(int grid, int row, int column)>;
  FormPreviewGrids(FormAccess& window, FormLayout& layout, CellLabels cells)
      : window_(window), layout_(layout), cells_(std::move(cells)) {}
  void SetLabel(int grid, int row, int column, const Label& label) override;

 private:
  FormAccess& window_;
  FormLayout& layout_;
  CellLabels cells_;
};

struct BelokExportResult {
  bool ok = false;
  std::filesystem::path file;
  std::string why;  // what went wrong, naming the file; empty when ok
};

class Total_Export_Class {
 public:
  static constexpr int kNames = TotalAnalysClass::kSlots;  // one name per measure slot
  static constexpr int kPositions = TotalAnalysClass::kSlots;  // analysis positions 0..255
  static constexpr int kRowsUsed = 21;

  Total_Export_Class();

  // ---- The measure-tool file ----
  // Gathers the analysis into the file text and writes it, replacing the file. The folder is made
  // when missing. The measures window's command shows nothing; the result says what happened.
  BelokExportResult CompressData(TotalAnalysClass& analysis);
  // The same into a named file (the window's command uses BelokExportFile()).
  BelokExportResult CompressData(TotalAnalysClass& analysis, const std::filesystem::path& file);
  void Export(TotalAnalysClass& analysis);
  void Addtext(const std::string& text) { ExportText += text; }
  void Write_Saving_E(Integer kind);
  void WriteMeasureResults_s(Integer measure, const std::string& head, const std::string& tag, Single value);
  void WriteMeasureGroupResults_s(TotalAnalysClass& analysis, Integer measure, const std::string& head, Integer carrier);
  void WriteMeasure(TotalAnalysClass& analysis, Integer measure);

  // ---- The table of positions ----
  // With a workbook, fills it with the four sheets; without one, fills the preview grids. A
  // positive `offset` moves the number-formatted range 30 rows down. `first` is not used.
  void EXCEL(Integer first, Integer offset, TotalAnalysClass& analysis, Workbook* workbook,
             ExportPreviewGrids* preview = nullptr);
  void WriteEXCEL(Workbook& workbook);
  void WritePreview(ExportPreviewGrids& preview);

  std::string ExportText;  // UTF-8 here; written in the code page
  std::vector<std::string> MeasureNames = std::vector<std::string>(kNames);

  // The tables of the positions, kept between calls.
  std::string& RowTitles(int unit, int row);
  Integer& PositionMeasure(int p) { return positionMeasure_.at(static_cast<std::size_t>(p)); }
  std::string& PositionNumbers(int p) { return positionNumbers_.at(static_cast<std::size_t>(p)); }
  std::string& PositionNames(int p) { return positionNames_.at(static_cast<std::size_t>(p)); }
  Integer& ColumnOrder(int p) { return columnOrder_.at(static_cast<std::size_t>(p)); }
  std::string& CellNumbers(int c, int k);
  std::string& CellNames(int c, int k);
  Single& ValueMatrix(int c, int sheet, int row);
  Integer LastPosition = 0;

  // The columns the workbook writes after the positions: a taken combination's members (their own
  // life and investment) and the measures tried and left out (their trial's figures), each with
  // the text of the outcome row. `filled` names the rows 3..21 that hold a figure.
  static constexpr int kOutcomeRow = 22;
  struct ExtraColumn {
    std::string number, name, outcome;
    std::vector<int> filled;
    std::array<Single, 22> energy{}, cost{};
  };
  const std::vector<ExtraColumn>& ExtraColumns() const { return extraColumns_; }

 private:
  void SetExtraColumns(TotalAnalysClass& analysis);
  void SetMatrix(TotalAnalysClass& analysis);
  void SetMatrix_2(TotalAnalysClass& analysis);
  Integer k_ = 0, p_ = 0, c_ = 0, offset_ = 0;

  std::vector<std::string> rowTitles_;
  std::vector<Integer> positionMeasure_ = std::vector<Integer>(kPositions, 0);
  std::vector<std::string> positionNumbers_ = std::vector<std::string>(kPositions);
  std::vector<std::string> positionNames_ = std::vector<std::string>(kPositions);
  std::vector<Integer> labelNumbers_ = std::vector<Integer>(kPositions, 0);
  std::vector<Integer> columnOrder_ = std::vector<Integer>(kPositions, 0);
  std::vector<std::string> cellNumbers_;
  std::vector<std::string> cellNames_;
  std::vector<Single> valueMatrix_;
  std::vector<ExtraColumn> extraColumns_;
  std::vector<std::string> positionOutcome_;  // by position: the outcome row's text
};

// Where the measure-tool file goes: "Qn7_to_belok.txt" in the program's folder of the user's
// application data.
std::filesystem::path BelokExportFile();
// The report file the measure tool is told to write: "x-report" in the user's documents folder.
std::filesystem::path BelokReportFile();
// A Single as the measure tool reads it: the general form of up to 7 digits with the decimal
// comma the file declares, whatever the locale.
std::string BelokNumber(Single value);

// The four sheets of the analysis as a new workbook in the program's temporary folder, opened with
// the desktop's spreadsheet program. Gives the file; a RuntimeError when it cannot be written or
// opened (nothing is left behind then).
std::filesystem::path ExportAnalysisToSpreadsheet(Total_Export_Class& exporter, TotalAnalysClass& analysis);

}  // namespace qn7
