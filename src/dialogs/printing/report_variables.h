#pragma once
// The variable panels of the report generator window, free of the window toolkit: the list of
// the definition's variables (and equation names after them) with its status box, and the
// selection panel that picks a catalogue entry through its groups, sets its options, names it and
// stores it. Rows of the list after the variables are equations: Edit, Delete and the status box
// leave them alone. The window copies `ReportVariableView` into its controls after every handler.
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "printing/report/report_codes.h"
#include "runtime/types.h"

namespace qn7 {

class DataContainer;
struct ReportDefinition;
struct ReportFreeTexts;
struct ReportValueMemory;

struct ReportVariableView {
  // The list panel.
  std::vector<std::string> VariableList;
  int VariableListIndex = -1;
  std::string NameOfVar, variabnr, statusr, Varename, MytValue;
  // The selection panel.
  bool VariableSelectPanelVisible = false;
  // The window's menus and panels other than the open overlay.
  bool MainControlsEnabled = true;
  bool VariableOkEnabled = false;
  bool MyVariableNameEnabled = true;
  std::string MyVariableName;
  std::array<std::string, 4> VariableDescription{"Type of variables", "", "", ""};
  std::array<bool, 4> VariableDescriptionVisible{true, true, true, true};
  bool VariableTypeListVisible = true;
  std::vector<std::string> VariableTypeList;
  int VariableTypeIndex = -1;
  bool VariableSub1Visible = true;
  std::vector<std::string> VariableSub1TypeList;
  int VariableSub1Index = -1;
  bool VariableSub2Visible = false;
  std::vector<std::string> VariableSub2TypeList;
  int VariableSub2Index = -1;
  bool VariableListInVisible = true;
  std::vector<std::string> VariableListIn;
  int VariableListInIndex = -1;
  bool EditFunkFrameVisible = false;
  // The unit panel and the frames of the value kinds.
  bool IndataShowVisible = false;
  std::string ShowSort;
  bool DirectionVisible = false;
  bool SortTypeFXVisible = false;
  bool TimedepframeVisible = true;
  std::array<bool, 4> PowerTypeVisible{true, true, true, true};
  bool HelpViewVisible = false;
  std::array<std::string, 2> HelpText{};
  std::string PresentValue;
  // The unit steps' captions (options 0..3 of the "Sort" group) for the basis and quantity set.
  std::array<std::string, 4> SortOCaption{"W/m2", "kW/m2", "MW/m2", "GW/m2"};
  // The decimals list: "0".."25".
  std::vector<std::string> NrOfDigChoise;
  // "Functions" chosen in the entry list: the window opens the equation editor on this row.
  int EquationRowChosen = -1;
};

class ReportVariableEditor {
 public:
  // The catalogue is fetched at each use: the window's start makes a fresh one.
  using CatalogueOf = std::function<DataContainer&()>;
  static constexpr Integer kLastVariable = 999;
  // Rows 0..998 of the entry list (its table ends at 999).
  static constexpr int kEntryRowsMax = 999;
  static constexpr int kFunctionsRow = 3;
  static constexpr int kDecimalRows = 26;

  ReportVariableEditor(ReportDefinition& def, ReportValueMemory& memory, CatalogueOf catalogue, const ReportFreeTexts& freeTexts)
      : def_(def), memory_(memory), catalogue_(std::move(catalogue)), freeTexts_(freeTexts) {
    view_.NrOfDigChoise = DecimalRowTexts();
  }

  const ReportVariableView& view() const { return view_; }
  const ReportSelection& selection() const { return sel_; }
  const ReportStatusOptions& options() const { return options_; }
  Integer VariableEditMode() const { return VariableEditMode_; }
  Integer VariableEditNr() const { return VariableEditNr_; }
  Integer MyNrVariable(int row) const;
  bool HelpInfo() const { return HelpInfo_; }

  // Each activation of the window: the entry and its time part and unit step start afresh, the
  // decimals list is refilled at "1"; the option groups keep what they show.
  void Form_Activate();
  // ---- The list panel ----
  void ViewAllVariables();
  void VariableList_Click(int row);
  void statusr_Change(const std::string& text);
  // At 999 variables a message says the definition is full and the panel stays closed.
  void VariableListAdd_Click();
  void VariabelEdit_Click();
  void VariableListdel_Click();
  // The selected variable's template name onto the clipboard, ready to paste into the template;
  // nothing without a selected variable (an equation row included).
  void Copyvariablename_Click();

  // ---- The selection panel ----
  void ShowVariableTypes();
  void VariableSelectPanel_DblClick();
  void VariableTypeList_Click(int row);
  void VariableSub1TypeList_Click(int row);
  void VariableSub2TypeList_Click(int row) { view_.VariableSub2Index = row; }
  void FillVariableList();
  void VariableListIn_Click(int row);
  // The mouse released over the entry list: the fields are read back from the option groups
  // (the unit panel's basis pair while it shows, the facades while they show); a group with no
  // option set leaves its field; then the preview.
  void VariableListIn_MouseUp();
  void Timeop_Click(Integer i);
  void DirectionOption_Click(Integer i);
  void Squar_Click(Integer i);
  void SquarX_Click(Integer i) { Squar_Click(i); }
  void PowerType_Click(Integer i);
  void SortO_Click(Integer i);
  void NrOfDigChoise_Click(Integer row);
  void AddSort_Click(bool checked);
  void NameType_Click(Integer i) { NameType_ = i; }
  void AutoSetMallName_Click(bool checked) { AutoSetMallName_ = checked; }
  void AutoName_Click();
  void PresentValue_Click();
  void HelpInfo_Click(bool checked);
  void MyVariableName_Change(const std::string& text);
  // True when the variable was stored and the panel closed.
  bool VariableOk_Click();
  void VariableCancel_Click();

 private:
  static std::vector<std::string> DecimalRowTexts();
  bool VariableRow(int row) const;
  void ShowVariable(Integer v);
  void StoreIn(Integer v);
  void SelectFirstEntry();
  // The preview and the unit steps' captions; `autoName` lets a set "set name automatic" rename.
  void RefreshPreview(bool autoName);

  ReportDefinition& def_;
  ReportValueMemory& memory_;
  CatalogueOf catalogue_;
  const ReportFreeTexts& freeTexts_;
  ReportVariableView view_;
  ReportSelection sel_;
  ReportStatusOptions options_;
  std::vector<Integer> MyNrVariable_;
  Integer VariableEditMode_ = 0;
  Integer VariableEditNr_ = 0;
  Integer NameType_ = 0;
  bool AutoSetMallName_ = false;
  bool HelpInfo_ = false;
};

}  // namespace qn7
