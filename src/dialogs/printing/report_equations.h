#pragma once
// The equation editor of the report generator window, free of the window toolkit: the list of
// the definition's equations, adding, renaming and deleting them, the formula's unit and its
// result while it is typed, inserting the name of a variable or another equation, and the name
// check that closes the editor. Edits take effect in the definition at once; there is no undo.
// The window copies `ReportEquationView` into its controls after every handler.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class DataContainer;
struct ReportDefinition;
struct ReportValueMemory;

struct ReportEquationView {
  bool EquationViewVisible = false;
  // Shown in place of the editor while the definition has no equation.
  bool ADDEQUATIONVisible = false;
  // SelOper, SelText, VaiableDef, NameLab, PrValue and PrevalueL together.
  bool EditingVisible = false;
  bool AddAParVisible = false;
  std::vector<std::string> SelOper;
  int SelOperIndex = -1;
  std::string SelText;
  std::string VaiableDef;
  std::string sorttext;
  std::string PrValue;
  // The parameter list laid over the editor.
  bool AddAParViewVisible = false;
  std::vector<std::string> AddAParList;
  int AddAParListIndex = -1;
  bool AddAParOkEnabled = false;
  // Where the parameter list lies, in twips of the selection panel.
  double AddAParViewLeft = 0;
  double AddAParViewTop = 0;
};

// What the formula box holds after a name was inserted: the text and the caret after the name.
struct ReportFormulaInsert {
  std::string text;
  int caret = 0;
};
// `name` in place of `length` bytes of `formula` from byte `start` (both clamped to the text).
ReportFormulaInsert InsertIntoFormula(const std::string& formula, int start, int length, const std::string& name);

class ReportEquationEditor {
 public:
  // The catalogue is fetched at each use: the window's start makes a fresh one.
  using CatalogueOf = std::function<DataContainer&()>;
  // The definition's tables end at 999.
  static constexpr Integer kLastEquation = 999;

  ReportEquationEditor(ReportDefinition& def, const ReportValueMemory& memory, CatalogueOf catalogue)
      : def_(def), memory_(memory), catalogue_(std::move(catalogue)) {}

  const ReportEquationView& view() const { return view_; }
  Integer CurrentEquation() const { return CurrentEquation_; }

  // "Edit" of the group "Functions": the editor on the equation at the variable list's row
  // (`variableListRow`, -1 for none; a row past the equations shows none).
  void EditFunk_Click(int variableListRow);
  // A click on the editor's background and "+": the first equation shown.
  void EquationView_Click();
  void SelOper_Click(int row);
  // The name as typed becomes the shown equation's; the check waits for "Ok".
  void SelText_KeyUp(const std::string& text);
  void sorttext_Change(const std::string& text);
  // The formula box: the text becomes the shown equation's formula and its result is shown.
  void VaiableDef_Change(const std::string& text);
  void VaiableDef_GotFocus() { view_.AddAParVisible = true; }

  // "Add" and "Add an equation": "NewVar" and its number, formula "X", no unit. At 999 equations
  // a message says the definition is full and nothing changes.
  void AddOperation_Click();
  void ADDEQUATIONb_Click();
  // "Delete" after its question; No changes nothing.
  void DeleteOperation_Click();

  // "Insert a parameter": the variables' names, then every equation's but the shown one.
  void AddAPar_Click();
  void AddAParList_Click(int row);
  // "Ok" (and a double click): the chosen name goes to the clipboard and replaces `length` bytes
  // of the formula from `start`; the formula's change follows.
  ReportFormulaInsert AddAParOk_Click(int start, int length);
  void AddParCancel_Click() { view_.AddAParViewVisible = false; }

  // "Ok": true when every name passed and the editor closed; else one message for the first
  // equation whose name is taken or blank, and the editor stays.
  bool EquationViewOk_Click();

 private:
  void FillSelOper();
  void ShowEquation(Integer e);
  void AddEquation();
  std::string ResultText(const std::string& formula) const;

  ReportDefinition& def_;
  const ReportValueMemory& memory_;
  CatalogueOf catalogue_;
  ReportEquationView view_;
  Integer CurrentEquation_ = 0;
};

}  // namespace qn7
