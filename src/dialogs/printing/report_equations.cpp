#include "dialogs/printing/report_equations.h"

#include <algorithm>
#include <string>

#include "common/app_state.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "printing/report/report_definition.h"
#include "printing/report/report_evaluator.h"
#include "runtime/convert.h"
#include "printing/report/report_messages.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"

namespace qn7 {

namespace {

// "The report already holds 999 equations, the most it can take."
constexpr Integer kEquationListFullText = 9773;
// Where a refresh puts the parameter list, in twips.
constexpr double kEquationParListCorner = 600;

std::string EquationNameRefusal(Integer i, const std::string& name, int why) {
  return ReportMessage(why) + " " + std::to_string(i) + " (" + name + ")";
}

}  // namespace

ReportFormulaInsert InsertIntoFormula(const std::string& formula, int start, int length, const std::string& name) {
  const std::size_t from = std::min(static_cast<std::size_t>(std::max(start, 0)), formula.size());
  const std::size_t count = std::min(static_cast<std::size_t>(std::max(length, 0)), formula.size() - from);
  ReportFormulaInsert result;
  result.text = formula.substr(0, from) + name + formula.substr(from + count);
  result.caret = static_cast<int>(from + name.size());
  return result;
}

std::string ReportEquationEditor::ResultText(const std::string& formula) const {
  ReportEvaluator evaluator(def_, memory_, catalogue_());
  return evaluator.ValueOfDataString(formula);
}

void ReportEquationEditor::FillSelOper() {
  view_.SelOper.clear();
  for (Integer e = 1; e <= def_.EquationNr; ++e) view_.SelOper.push_back(def_.Equation(1, e));
  view_.SelOperIndex = -1;
}

void ReportEquationEditor::ShowEquation(Integer e) {
  CurrentEquation_ = e;
  view_.SelOperIndex = e - 1;
  view_.SelText = def_.Equation(1, e);
  view_.sorttext = def_.Equation(3, e);
  VaiableDef_Change(def_.Equation(2, e));
}

void ReportEquationEditor::EditFunk_Click(int variableListRow) {
  view_.EquationViewVisible = true;
  view_.AddAParViewLeft = 0;
  view_.AddAParViewTop = 0;
  if (def_.EquationNr <= 0) {
    CurrentEquation_ = 0;
    view_.EditingVisible = false;
    view_.ADDEQUATIONVisible = true;
    return;
  }
  FillSelOper();
  view_.EditingVisible = true;
  view_.ADDEQUATIONVisible = false;
  if (variableListRow >= 0 && variableListRow < static_cast<int>(view_.SelOper.size())) {
    ShowEquation(static_cast<Integer>(variableListRow + 1));
    return;
  }
  // No equation chosen: the boxes stay empty and typing renames nothing.
  CurrentEquation_ = 0;
  view_.SelText.clear();
  view_.VaiableDef.clear();
  view_.sorttext.clear();
  view_.PrValue.clear();
}

void ReportEquationEditor::EquationView_Click() {
  view_.EquationViewVisible = true;
  view_.AddAParViewLeft = kEquationParListCorner;
  view_.AddAParViewTop = kEquationParListCorner;
  if (def_.EquationNr > 0) {
    FillSelOper();
    view_.EditingVisible = true;
    ShowEquation(1);
  } else {
    view_.EditingVisible = false;
    CurrentEquation_ = 0;
  }
}

void ReportEquationEditor::SelOper_Click(int row) {
  if (row < 0 || row >= static_cast<int>(view_.SelOper.size())) return;
  ShowEquation(static_cast<Integer>(row + 1));
}

void ReportEquationEditor::SelText_KeyUp(const std::string& text) {
  view_.SelText = text;
  if (CurrentEquation_ <= 0) return;
  def_.Equation(1, CurrentEquation_) = text;
  if (view_.SelOperIndex >= 0 && view_.SelOperIndex < static_cast<int>(view_.SelOper.size()))
    view_.SelOper[static_cast<std::size_t>(view_.SelOperIndex)] = text;
}

void ReportEquationEditor::sorttext_Change(const std::string& text) {
  view_.sorttext = text;
  if (CurrentEquation_ > 0) def_.Equation(3, CurrentEquation_) = text;
  view_.PrValue = ResultText(view_.VaiableDef) + " " + text;
}

void ReportEquationEditor::VaiableDef_Change(const std::string& text) {
  view_.VaiableDef = text;
  if (CurrentEquation_ > 0) def_.Equation(2, CurrentEquation_) = text;
  view_.PrValue = ResultText(text) + " " + view_.sorttext;
}

void ReportEquationEditor::AddEquation() {
  if (def_.EquationNr >= kLastEquation) {
    MsgBox(popt().Language().Strings(kEquationListFullText), vbOKOnly | vbExclamation);
    return;
  }
  const Integer e = ++def_.EquationNr;
  def_.Equation(1, e) = "NewVar" + std::to_string(e);
  def_.Equation(2, e) = "X";
  def_.Equation(3, e).clear();
  FillSelOper();
  view_.AddAParVisible = true;
  view_.EditingVisible = true;
  ShowEquation(e);
}

void ReportEquationEditor::AddOperation_Click() { AddEquation(); }

void ReportEquationEditor::ADDEQUATIONb_Click() {
  view_.EquationViewVisible = true;
  AddEquation();
  view_.ADDEQUATIONVisible = false;
}

void ReportEquationEditor::DeleteOperation_Click() {
  const Integer n = CurrentEquation_;
  if (n <= 0 || n > def_.EquationNr) return;
  if (MsgBox(ReportMessage(kReportDeleteEquationText) + " " + std::to_string(n) + " (" + def_.Equation(1, n) + ")?",
             vbYesNo, CaptionByLanguage("Ta bort", "Delete")) != vbYes)
    return;
  for (Integer k = n; k < def_.EquationNr; ++k)
    for (Integer slot = 1; slot <= 3; ++slot) def_.Equation(slot, k) = def_.Equation(slot, k + 1);
  --def_.EquationNr;
  if (def_.EquationNr > 0) {
    FillSelOper();
    // The last one deleted: its predecessor is shown.
    ShowEquation(std::min(n, def_.EquationNr));
    return;
  }
  CurrentEquation_ = 0;
  view_.SelOper.clear();
  view_.SelOperIndex = -1;
  view_.EditingVisible = false;
  view_.ADDEQUATIONVisible = false;
}

void ReportEquationEditor::AddAPar_Click() {
  view_.AddAParViewVisible = true;
  view_.AddAParList.clear();
  for (Integer i = 1; i <= def_.TemplateVariableNr; ++i) view_.AddAParList.push_back(def_.TemplateVariableName(i));
  const Integer shown = static_cast<Integer>(view_.SelOperIndex + 1);
  for (Integer e = 1; e <= def_.EquationNr; ++e)
    if (e != shown) view_.AddAParList.push_back(def_.Equation(1, e));
  view_.AddAParListIndex = -1;
  view_.AddAParOkEnabled = false;
}

void ReportEquationEditor::AddAParList_Click(int row) {
  if (row < 0 || row >= static_cast<int>(view_.AddAParList.size())) return;
  view_.AddAParListIndex = row;
  view_.AddAParOkEnabled = true;
}

ReportFormulaInsert ReportEquationEditor::AddAParOk_Click(int start, int length) {
  const int row = view_.AddAParListIndex;
  if (row < 0 || row >= static_cast<int>(view_.AddAParList.size()))
    return {view_.VaiableDef, std::max(0, start)};
  const std::string& name = view_.AddAParList[static_cast<std::size_t>(row)];
  clipboard().SetText(name);
  ReportFormulaInsert inserted = InsertIntoFormula(view_.VaiableDef, start, length, name);
  view_.AddAParViewVisible = false;
  VaiableDef_Change(inserted.text);
  return inserted;
}

bool ReportEquationEditor::EquationViewOk_Click() {
  for (Integer i = 1; i <= def_.EquationNr; ++i) {
    const std::string& name = def_.Equation(1, i);
    if (CheckMallName(def_, name, static_cast<Integer>(3000 + i), appState().SplitSign) == 1) {
      MsgBox(EquationNameRefusal(i, name, kReportParameterTakenText), vbOKOnly);
      return false;
    }
    if (Trim(name).empty()) {
      MsgBox(EquationNameRefusal(i, name, kReportParameterEmptyText), vbOKOnly);
      return false;
    }
  }
  view_.EquationViewVisible = false;
  view_.AddAParViewVisible = false;
  return true;
}

}  // namespace qn7
