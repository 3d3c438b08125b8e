#pragma once
// The two tables of the measures analysis result window and of its printed page: the main table
// (the case without measures, one row per step taken, a summary) and the measures left out with
// the reason. Built once from the analysis; the window's lists only show rows of them.
#include <array>
#include <string>
#include <vector>

#include "economy/simple/analysis_charts.h"
#include "runtime/types.h"

namespace qn7 {

class DrawO;
class TotalAnalysClass;

// The charts drawn through the program's diagram surface: into its picture box on screen, onto
// the printer on paper. On screen the box's canvas measures the texts exactly and takes every
// x, where the surface's own calls round widths to whole units and keep x at -10000 or less.
class DrawOChartSurface : public ChartSurface {
 public:
  explicit DrawOChartSurface(DrawO& surface) : d_(surface) {}
  void Cls() override;
  void ScaleIt(double X1, double Y1, double X2, double Y2) override;
  void SetDrawWidth(Integer width) override;
  void LineIt(double X1, double Y1, double X2, double Y2, Long colour, std::string_view type = {}) override;
  void Disc(double x, double y, double radius, Long fill, Long ring) override;
  void PrintAt(double x, double y, std::string_view text) override;
  void PrintItW(double x, double y, std::string_view text) override;
  double TextWidth(std::string_view text) const override;
  double TextRise(std::string_view text) const override;
  double FontSize() const override;

 private:
  void MoveTo(double x, double y);
  DrawO& d_;
};

// The display rounding of a figure: fewer digits the larger it is ("123000", "55.5", "10.00").
std::string GetRough(Single v);

// Where the page puts its footnote lists, twips, and how many lines list 0 takes before list 1.
struct ResultPageLayout {
  bool secondTable = false;
  double commentTop = 9480;
  double commentHeight = 2370;
  Integer commentCapacity = 12;
  double comment0Width = 16575;
};

class TotalAnalysResultTables {
 public:
  static constexpr int kColumns = 22;  // 0..13 the main table, 14..21 the measures left out
  static constexpr int kRows = 256;
  static constexpr int kIncluded = 356;
  enum class Variant { Window, Page };

  TotalAnalysResultTables();

  // A cell; a row or column outside the table is error 9, as a table that runs over.
  std::string& ResultText(int column, int row);
  const std::string& Cell(int column, int row) const;  // empty outside the table

  // Builds both tables from the analysis. The window variant sets the analysis's
  // AntalSimulationPoints to its last step with a chosen measure. A failure (a table that runs
  // over, a measure outside the slots) raises its RuntimeError with the tables as far as they got.
  void Build(TotalAnalysClass& analysis, Variant variant);
  // As Build, but a failure is shown in a message box with the error's text; false then.
  bool BuildShowingErrors(TotalAnalysClass& analysis, Variant variant);

  // The rows a list shows: list 0 and list 14 every row of their table's first column; lists
  // 1..13 rows top..top + 11 and lists 15..21 rows top..top + 2 of their columns (empty past the end).
  std::vector<std::string> ListRows(int list, int top) const;

  Integer MainLast = 0;     // the last row of the main table (row 0 the case without measures)
  Integer SecondCount = 0;  // rows of the second table
  std::string CountLine;    // "AntalSimulations - AntalÅtgärder"
  std::array<bool, kIncluded> IncludedMeasure{};
  // The page only: the footnotes of group texts in its two lists, and its layout.
  std::array<std::vector<std::string>, 2> Comments;
  ResultPageLayout Page;

 private:
  void Include(TotalAnalysClass& a, Integer measure);  // ÅTApre
  void ShowDiss(bool show);
  std::vector<std::string> text_;
  Integer footnote_ = 0;
};

// The headings over the columns: group heading and sub-heading of column c (0..21).
std::string ResultColumnHeading(int column);
std::string ResultColumnSubHeading(int column);
// The window's sub-heading: where a step's money saving is followed by the saving of all steps up
// to it and the step's number ("12.50 (30.25:3)"), the head says so.
std::string ResultWindowSubHeading(int column);

}  // namespace qn7
