#pragma once
// The spreadsheet export of a calculation run: which of six result groups are written and in
// which order, which items of each group, the layout, and the series of runs a workbook collects.
// The settings are kept in a tagged text template (one "<Tag>value</>" a line, Windows-1252,
// CR LF). The export writes one run as a block of cells into a worksheet, or into the label grid
// of the export dialog ("CopyToExcelForm") as its preview.
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/types.h"
#include "runtime/variant.h"

namespace qn7 {

class FormAccess;
class MemoryWorksheet;
class Workbook;
class Worksheet;
struct CellRange;

class ExcelResults_Class {
 public:
  static constexpr int kGroups = 6;
  static constexpr int kListFirst = -2;
  static constexpr int kListLast = 25;
  static constexpr int kPreviewSize = 250;
  static constexpr Single kNotFound = -9999.0F;

  ExcelResults_Class();

  // ---- Settings (flags 1 on, 0 off) ----------------------------------------------------------
  std::string Orientation;
  Integer Test = 0;
  Integer FastRun = 0;
  Integer MakeExcelSheet = 0;
  std::string TemplateName;
  Integer AddProjectId = 1;
  Integer AddSort = 1;
  Integer AddHeader = 1;
  Integer AddDescription = 1;
  Integer KeepExcelOpen = 1;
  Integer DayAndNightValue = 1;
  Integer Energyneed = 1;
  Integer Powerneed = 2;
  Integer BoughtEnergy = 3;
  Integer HeatBalance = 4;
  Integer SpecificEnergy = 5;
  Integer TotalOrPerM2 = 1;
  Integer BuildingParam = 6;
  Integer HeatBalance_Option = 0;
  Integer AddMultiInfo = 1;
  std::string QN7Fil;
  std::string Exceldok;
  std::string KörningsID;
  std::string Kommentar;
  Integer Act_NrOfRun = 0;
  Integer NextFreeColumn = 0;

  // The abort flag: set by a Cancel on an index message; the export clears it at its start.
  void BREAK(bool on) { abort_ = on; }
  bool Aborted() const { return abort_; }

  // Entry Index (-2..25) of item list `list` (1..6: energy need, power need, bought energy, heat
  // balance, specific energy, building parameters); error 9 outside.
  Integer& Sub(int list, int Index);
  Integer Sub(int list, int Index) const;
  Integer& EnergyNeed_Sub(int i) { return Sub(1, i); }
  Integer& PowerNeed_Sub(int i) { return Sub(2, i); }
  Integer& BoughtEnergy_Sub(int i) { return Sub(3, i); }
  Integer& HeatBalance_Sub(int i) { return Sub(4, i); }
  Integer& SpecificEnergy_Sub(int i) { return Sub(5, i); }
  Integer& BuildingParam_Sub(int i) { return Sub(6, i); }

  // SubIndex 0: the groups' order numbers (Index 0..5); 1..6: entry Index of that item list.
  // Group reads 1 when the order is above 0, else 0; Order reads the number. An index outside
  // shows a message titled "Ofullständigt" (Cancel sets the abort flag): a read gives -9999, a
  // write stores nothing; an item Index outside -2..25 is error 9.
  Single Group(int SubIndex, int Index);
  Single Order(int SubIndex, int Index);
  void SetGroup(int SubIndex, int Index, Integer value);

  // Every setting to its default; the abort flag and Test keep theirs.
  void reset();
  // The settings of Source (not the abort flag, Test, HeatBalance_Option nor the references).
  void CopyOf(const ExcelResults_Class& Source);
  // The name of the first setting that differs from Source's, or "EQUAL".
  std::string Different(const ExcelResults_Class& Source) const;

  // The template file, written through a temporary file (the old one stays whole on failure:
  // error 75 with the reason).
  void Save(const std::filesystem::path& FullFileName) const;
  // Reads a template; fields whose lines are missing keep their values. A file that cannot be
  // read, holds no template line, gives an item count outside 0..26 or a number beyond 16 bits
  // shows what is wrong and changes nothing. False when nothing was read.
  bool load(const std::filesystem::path& FullFileName);
  // The template file lines as Save writes them (UTF-8).
  std::vector<std::string> TemplateLines() const;

  // Path parts at the last "\" or "/"; empty when there is none.
  static std::string GetDirPart(std::string_view Text);
  static std::string GetFilePart(std::string_view Text);
  // "QN7Fil" or "Exceldok": sets that name and moves the other file into its folder.
  void SetProjektFiles(std::string_view Id, const std::string& Text);

  // ---- Layout ----------------------------------------------------------------------------------
  Integer CountCols(Integer StartColumn) const;
  Integer CountRows();
  // Writes one run's block at StartRad, StartColumn: into `sheet` (Test 0; NextFreeColumn moves
  // past the block) or into the export dialog's preview labels (Test 1). The two texts are not
  // used. The progress bar and the preview are the export dialog's, found among the open forms.
  void Export(std::string_view FileName, std::string_view RunId, Integer StartRad, Integer StartColumn);
  // The worksheet the export writes into (nullptr: none; cells are then dropped).
  void SetWorksheet(Worksheet* sheet) { sheet_ = sheet; }
  // The current run's block as the settings lay it out, into `sheet` from its first cell, with no
  // workbook of a series started or moved on; gives the range written.
  CellRange WriteRunTable(MemoryWorksheet& sheet);
  // The name of the preview label at (Col, Row), each 1..250, or empty; error 9 outside.
  std::string PreViewLabel(int Col, int Row) const;

  void ExportValueRow(Integer ActualRow, Integer ActualCol, const std::string& ChanelName, Single Value1,
                      const Variant& Value2, const Variant& Value3);
  void ExportTextRow(Integer ActualRow, Integer ActualCol, const std::string& ChanelName, const Variant& Value1,
                     const Variant& Value2, const Variant& Value3, const std::string& Sort);
  // A figure at `decimals` (1 to 3) as the block shows it: a number in the workbook, the user's
  // locale's text in the preview.
  Variant ShownFigure(Single value, int decimals) const;

  // ---- Group writers: ActualRow is left on the row after the group's last item ----------------
  void ExportGroupEnergy(Integer TV, Integer& ActualRow, Integer ActualCol);
  void ExportGroupBoughtEnergy(Integer TV, Integer& ActualRow, Integer ActualCol);
  void ExportGroupBalance(Integer TV, Integer& ActualRow, Integer ActualCol);
  void ExportGroupSpecEnergy(Integer& ActualRow, Integer ActualCol);
  void ExportGroupBuildingData(Integer& ActualRow, Integer ActualCol);
  void ExportGroupPower(Integer& /*ActualRow*/) {}

  // ---- Workbook of a series of runs -------------------------------------------------------------
  bool CheckRunPossibility() const { return !QN7Fil.empty() && !KörningsID.empty(); }
  // Makes the missing folders of the path (at "\" or "/"), not the file itself.
  static void CreateDirs(std::string_view FullFileName);
  // A new workbook at Exceldok with the current run as run 1. A failing step ends it with a
  // message; the old workbook is replaced only by a complete new one, and the counters and the
  // project path change only when the workbook was saved.
  void StartExcelDoc();
  // Adds the current run to the workbook at Exceldok in its next free column.
  void AddExcelDoc();
  // The label of run n as AddExcelDoc writes it: the upper-case file name of QN7Fil with
  // "_n.QN7" in place of ".QN7".
  std::string RunLabel(Integer n) const;

  const std::string& UnitText() const { return unitText_; }
  Single UnitDivisor() const { return unitDivisor_; }

 private:
  void WriteCell(Long Row, Long Col, const Variant& Value);
  void MakePreviewCell(FormAccess& form, int X, int Y);
  void BuildPreviewGrid(FormAccess& form, int sheetRows, int sheetCols, Integer StartColumn);
  bool IndexMessage(const std::string& text);
  template <class RowWriter>
  void WriteChosenItems(int list, Integer& ActualRow, RowWriter write, bool stopOnAbort);
  // Saves the project under the run's file and names the run by its label.
  void SaveProjectAs(const std::string& projectFile, const std::string& runLabel);

  std::array<std::array<Integer, kListLast - kListFirst + 1>, kGroups> lists_{};
  bool abort_ = false;
  std::string unitText_;
  Single unitDivisor_ = 0.0F;
  bool percentRows_ = false;
  Worksheet* sheet_ = nullptr;
  // Which preview cells hold a label (column-major, 250 x 250).
  std::vector<bool> preview_ = std::vector<bool>(kPreviewSize * kPreviewSize, false);
};

// The program-wide export settings.
ExcelResults_Class& ExcelResults();


}  // namespace qn7
