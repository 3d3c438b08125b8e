#pragma once
// The heat-production distribution's export: what the window shows (rows 1..17), monthly blocks
// per production unit (rows 19..33) and the list of every value (row 37 on), one layout written
// either to the text file Värmeproduktion.csv (";" between fields, CR LF, Windows-1252, through a
// temporary file) or to a workbook's cells.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "results/heatproduction/distribution_values.h"
#include "runtime/types.h"

namespace qn7 {

class Worksheet;

// The unit column's left edge (twips) of the window's three table layouts, in the main menu's
// window and in the test window's.
constexpr int kOneColumnLayout = 5640;
constexpr int kThreeColumnLayout = 7560;
constexpr int kNineColumnLayout = 13320;
constexpr int kTestOneColumnLayout = 2160;
constexpr int kTestThreeColumnLayout = 4080;
constexpr int kTestNineColumnLayout = 9840;

// What the export reads of the window: every label as CellValue gives it (empty for a hidden label
// or a "-"), the layout and the selection.
struct DistributionExportView {
  static std::array<std::array<double, 9>, 13> NoFigures();

  std::array<std::array<std::string, 9>, 13> values;  // row 0..12 (0 the year); 1.1, 1.2, …, 3.3
  // The figure behind each shown value (NaN where the label shows none): a workbook's cell and the
  // file's field are written from it, never from the rounded text in the locale's decimal sign.
  std::array<std::array<double, 9>, 13> figures = NoFigures();
  std::array<std::string, 13> unitText{};               // TableSort
  std::array<std::string, 3> groupHead{};               // TableHead_1
  std::array<std::array<std::string, 3>, 3> columnHead;  // [group][TableHead_21, _22, _23]
  int unitColumnLeft = kOneColumnLayout;
  // The window the view is read from, and its week split box (which of the two three-column
  // tables the test window shows).
  DistributionRole role = DistributionRole::MainMenu;
  bool weekSplit = false;
  Integer selectedUnit = 0;
  Integer selectedConsumer = 0;
  std::vector<std::string> unitNames;  // units 1..n
  bool twoUserDays = false;
  std::string projectLine;  // row 1, column 1
  std::string changeLine;   // row 1, column 2
};

// Where the cells go: texts, and the distribution's values as numbers.
class DistributionCellSink {
 public:
  virtual ~DistributionCellSink() = default;
  virtual void Text(Long row, Long column, const std::string& text) = 0;
  virtual void Number(Long row, Long column, double value) = 0;
  // A value of the window's table: its figure where it has one (a workbook's number), else its text.
  virtual void Shown(Long row, Long column, const std::string& text, double figure);
};

// Value columns of the view's table (1, 3 or 9), told from the unit column's left edge.
int DistributionTableColumns(const DistributionExportView& view);

// Writes every cell, completing the distribution's year and all-units sums first (they stay).
void WriteDistributionExport(const DistributionExportView& view, HeatDistribution& distribution,
                             DistributionCellSink& sink);

// A grid of texts that grows with what is written; numbers in the general number format.
class DistributionTextGrid : public DistributionCellSink {
 public:
  void Text(Long row, Long column, const std::string& text) override;
  void Number(Long row, Long column, double value) override;
  // The file shows the table as the window does.
  void Shown(Long row, Long column, const std::string& text, double figure) override;
  const std::string& At(Long row, Long column) const;
  Long Rows() const { return static_cast<Long>(cells_.size()) - 1; }
  // The file's bytes: row by row from 1 to the last with text, fields to the last with text, ";"
  // between them, CR LF after each line, Windows-1252.
  std::string FileBytes() const;

 private:
  std::vector<std::vector<std::string>> cells_;
};

// Into a worksheet: texts as texts, values as numbers.
class DistributionSheetSink : public DistributionCellSink {
 public:
  explicit DistributionSheetSink(Worksheet& sheet) : sheet_(sheet) {}
  void Text(Long row, Long column, const std::string& text) override;
  void Number(Long row, Long column, double value) override;

 private:
  Worksheet& sheet_;
};

// The text file's place: the first free one of Värmeproduktion.csv, Värmeproduktion (2).csv, ...
// ("Heat production" in English) in the exports' folder; an earlier export is never written over.
std::filesystem::path DistributionCsvPath();
// The exported files' name without its extension, in the language shown.
std::string DistributionFileName();
// The file export: the folder made when the user has none, then the grid written to
// DistributionCsvPath(), its path given in `written`. Empty on success, else why it failed,
// naming the file or folder.
std::string ExportDistributionCsv(const DistributionTextGrid& grid, std::filesystem::path* written = nullptr);

}  // namespace qn7
