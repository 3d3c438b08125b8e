/*
 * Turns clicks in the variable panels into changes of the view, the current selection and, at the
 * end, the report definition. A choice of type cascades down through the subgroup to
 * FillVariableList, which builds the visible entries and their catalogue numbers side by side.
 * Option clicks write both the selection, from which the stored code is made, and the option
 * groups the window shows, then renew the preview. The selection panel's choices reach the
 * definition through VariableOk_Click and StoreIn, while the status box and Delete write to it
 * directly. View rows count from 0, but variables, groups and catalogue entries count from 1.
 */
#include "dialogs/printing/report_variables.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/app_state.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "printing/report/report_definition.h"
#include "printing/report/report_messages.h"
#include "printing/report/report_value_memory.h"
#include "results/data_container.h"
#include "results/report_variable_catalogue.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"

namespace qn7 {

namespace {

// "The report already holds 999 variables, the most it can take."
constexpr Integer kVariableListFullText = 9774;
// "The group holds more entries than the list can show; the first 999 are listed."
constexpr Integer kEntryListFullText = 9775;

// "Select from …" or "Type of …" over a group of the catalogue, in the language in use, with the
// group's shown name begun in lower case as within a sentence.
std::string AboutGroup(const char* swedish, const char* english, const std::string& group) {
  std::string shown = ReportVariableShownName(group);
  // Only A to Z is lowered, so a name that begins with another character, such as a Swedish Å, Ä
  // or Ö, keeps it as it is.
  if (!shown.empty() && shown[0] >= 'A' && shown[0] <= 'Z') shown[0] = static_cast<char>(shown[0] - 'A' + 'a');
  return (IsEnglishLanguage() ? english : swedish) + shown;
}

}  // namespace

// Tells variables from the equations listed after them: with 3 variables and 2 equations, rows 0
// to 2 pass and rows 3 and 4 do not. Row -1, nothing selected, fails too.
bool ReportVariableEditor::VariableRow(int row) const { return row >= 0 && row < def_.TemplateVariableNr; }

// Gives 0 for a row outside the list. FillVariableList numbers entries from 1, so 0 cannot be
// mistaken for a listed entry.
Integer ReportVariableEditor::MyNrVariable(int row) const {
  if (row < 0 || row >= static_cast<int>(MyNrVariable_.size())) return 0;
  return MyNrVariable_[static_cast<std::size_t>(row)];
}

void ReportVariableEditor::Form_Activate() {
  sel_.SelVariableNr = 1;
  sel_.SelTimePart = 0;
  sel_.SelSortIndex = 0;
  sel_.SelSortText.clear();
  view_.NrOfDigChoise = DecimalRowTexts();
  sel_.NrOfDigRow = 1;
}

// Each row's text equals its index, so the row kept in NrOfDigRow is also the number it shows.
std::vector<std::string> ReportVariableEditor::DecimalRowTexts() {
  std::vector<std::string> rows;
  for (int d = 0; d < kDecimalRows; ++d) rows.push_back(std::to_string(d));
  return rows;
}

void ReportVariableEditor::Copyvariablename_Click() {
  if (!VariableRow(view_.VariableListIndex)) return;
  Clipboard& board = clipboard();
  board.Clear();
  board.SetText(def_.TemplateVariableName(static_cast<Integer>(view_.VariableListIndex + 1)));
}

// The order matters: variables come first and without gaps, so that row + 1 is the variable's
// number everywhere in this class. Equations may follow only after the last variable, which is
// what VariableRow relies on.
void ReportVariableEditor::ViewAllVariables() {
  view_.VariableList.clear();
  for (Integer i = 1; i <= def_.TemplateVariableNr; ++i)
    view_.VariableList.push_back(def_.TemplateVariableName(i) + " - " + ReportVariableShownName(def_.NameVariable(i)) +
                                 " " + catalogue_().Statusdescription(def_.NrVariable(i), def_.CodeVariable(i), ""));
  for (Integer e = 1; e <= def_.EquationNr; ++e) view_.VariableList.push_back(def_.Equation(1, e));
  // A shorter list can leave the old selection past its end; it is then dropped rather than moved
  // to another row.
  if (view_.VariableListIndex >= static_cast<int>(view_.VariableList.size())) view_.VariableListIndex = -1;
}

void ReportVariableEditor::ShowVariable(Integer v) {
  view_.NameOfVar = def_.TemplateVariableName(v);
  view_.variabnr = std::to_string(def_.NrVariable(v));
  view_.statusr = def_.CodeVariable(v);
  view_.Varename = ReportVariableShownName(def_.NameVariable(v));
  view_.MytValue = catalogue_().FormatedValueStatus(def_.NrVariable(v), def_.CodeVariable(v));
}

void ReportVariableEditor::VariableList_Click(int row) {
  if (row < 0 || row >= static_cast<int>(view_.VariableList.size())) return;
  view_.VariableListIndex = row;
  if (VariableRow(row)) ShowVariable(static_cast<Integer>(row + 1));
}

// The text goes into the definition at once, without waiting for "Ok", and the value shown is
// formatted anew from it. With no variable selected, or an equation row, only the box itself
// changes.
void ReportVariableEditor::statusr_Change(const std::string& text) {
  view_.statusr = text;
  if (!VariableRow(view_.VariableListIndex)) return;
  const auto v = static_cast<Integer>(view_.VariableListIndex + 1);
  def_.CodeVariable(v) = text;
  ShowVariable(v);
}

// Adding and editing both call this last. It disables "Ok" again even though an entry click during
// the preparation of an edit enabled it; a new entry click or an unused name enables it.
void ReportVariableEditor::VariableSelectPanel_DblClick() {
  view_.MainControlsEnabled = false;
  view_.MyVariableNameEnabled = true;
  view_.VariableSelectPanelVisible = true;
  view_.VariableOkEnabled = false;
}

void ReportVariableEditor::VariableListAdd_Click() {
  if (def_.TemplateVariableNr >= kLastVariable) {
    MsgBox(popt().Language().Strings(kVariableListFullText), vbOKOnly | vbExclamation);
    return;
  }
  // Mode 0 makes VariableOk_Click append a new variable; any other value makes it overwrite number
  // VariableEditNr_.
  VariableEditMode_ = 0;
  VariableEditNr_ = static_cast<Integer>(def_.TemplateVariableNr + 1);
  // The selection and the option groups are cleared in pairs. VariableListIn_MouseUp copies the
  // groups back into the selection, so a group left at an older choice would bring that choice
  // back.
  sel_.SelTimePart = 0;
  options_.Timeop = 0;
  options_.DirectionOption = 0;
  sel_.SelPerSqM = 0;
  options_.Squar = 0;
  options_.SquarX = 0;
  sel_.SelPE = 0;
  options_.PowerType = 0;
  sel_.SelSortIndex = 0;
  options_.SortO = 0;
  sel_.NrOfDigRow = 0;
  VariableSelectPanel_DblClick();
}

// Replays the clicks that lead to the stored entry, from type to subgroup to entry, and then lays
// the stored name and code over the result. The order is needed because each click refills or
// resets what lies below it.
void ReportVariableEditor::VariabelEdit_Click() {
  if (!VariableRow(view_.VariableListIndex)) return;
  const auto v = static_cast<Integer>(view_.VariableListIndex + 1);
  VariableEditNr_ = v;
  const std::string name = def_.TemplateVariableName(v);
  const Integer n = def_.NrVariable(v);
  if (n >= 0 && n <= DataContainer::kLastVariable) {
    Integer g1 = catalogue_().DefType(n, 1);
    // An entry whose first group is 0 is shown under "Functions": kFunctionsRow is 3, so the group
    // becomes 4 and the click below goes to row 3.
    if (g1 == 0) g1 = kFunctionsRow + 1;
    const Integer g2 = catalogue_().DefType(n, 2);
    if (g1 > 0) VariableTypeList_Click(g1 - 1);
    if (g2 > 0 && view_.VariableSub1Visible) VariableSub1TypeList_Click(g2 - 1);
    // The entry's row is read from the list just filled: a row written by an earlier filling
    // (or none since the start) would choose another entry and store it on "Ok".
    Integer g4 = catalogue_().DefType(n, 4);
    // The remembered row counts only if the list really holds entry n there. If entry 57 remembers
    // row 12 but row 12 now holds entry 40, the list is searched for 57; when it is not found, -1
    // means that no entry is clicked.
    if (MyNrVariable(g4) != n) {
      g4 = -1;
      for (int r = 0; r < static_cast<int>(MyNrVariable_.size()); ++r)
        if (MyNrVariable_[static_cast<std::size_t>(r)] == n) {
          g4 = static_cast<Integer>(r);
          break;
        }
    }
    if (g4 >= 0) VariableListIn_Click(g4);
  }
  // After the lists, so that an automatic name does not replace the stored one.
  view_.MyVariableName = name;
  // Must follow the entry click, which may set the basis to 1 and limit the time part; the stored
  // code has to have the last word on both.
  SetFromStaus(def_.CodeVariable(v), UnitlessEntry(catalogue_(), sel_.SelVariableNr), sel_, options_);
  // False keeps automatic naming from replacing the stored name just put back.
  RefreshPreview(false);
  VariableEditMode_ = -1;
  VariableSelectPanel_DblClick();
}

void ReportVariableEditor::VariableListdel_Click() {
  const int row = view_.VariableListIndex;
  if (row < 0) {
    MsgBox(CaptionByLanguage("Välj först en variabel.", "Select a variable first."), vbOKOnly);
    return;
  }
  // An equation row is passed over silently; only a missing selection gets the message above.
  if (!VariableRow(row)) return;
  const auto v = static_cast<Integer>(row + 1);
  VariableEditNr_ = v;
  if (MsgBox(CaptionByLanguage("Vill du ta bort variabeln ", "Do you want to delete the variable ") +
                 def_.TemplateVariableName(v) + "?",
             vbYesNo, CaptionByLanguage("Ta bort", "Delete")) != vbYes)
    return;
  // Closes the gap by moving the four parallel fields together. With 5 variables and number 2
  // deleted, 3 goes to 2, 4 to 3 and 5 to 4, and the count becomes 4. The fields of number 5 keep
  // their old content until StoreIn overwrites them for a new variable.
  for (Integer k = v; k < def_.TemplateVariableNr; ++k) {
    def_.TemplateVariableName(k) = def_.TemplateVariableName(k + 1);
    def_.NrVariable(k) = def_.NrVariable(k + 1);
    def_.NameVariable(k) = def_.NameVariable(k + 1);
    def_.CodeVariable(k) = def_.CodeVariable(k + 1);
  }
  --def_.TemplateVariableNr;
  view_.VariableListIndex = -1;
  ViewAllVariables();
}

void ReportVariableEditor::ShowVariableTypes() {
  view_.VariableDescriptionVisible[0] = true;
  view_.VariableTypeListVisible = true;
  view_.VariableDescription[1] = CaptionByLanguage("Typ av variabler", "Type of variables");
  view_.VariableTypeList.clear();
  for (Integer i = 1; i <= catalogue_().DefType1Nr(); ++i) view_.VariableTypeList.push_back(ReportVariableShownName(catalogue_().DefType1Name(i)));
  // Choosing the first type also fills the lists below it, so the panel opens with entries to pick
  // from.
  VariableTypeList_Click(0);
  // Set here as well because the click returns early, without touching "Ok", when the catalogue
  // has no types.
  view_.VariableOkEnabled = false;
  view_.HelpViewVisible = false;
}

// Marks the first entry without running VariableListIn_Click, so the selection's entry number and
// the value frames stay as they were. The marked row still counts as chosen for naming and
// storing: AutoName_Click and StoreIn take the entry from the row, not from the selection.
void ReportVariableEditor::SelectFirstEntry() {
  view_.VariableListInIndex = -1;
  FillVariableList();
  if (!view_.VariableListIn.empty()) view_.VariableListInIndex = 0;
}

void ReportVariableEditor::VariableTypeList_Click(int row) {
  if (row < 0 || row >= static_cast<int>(view_.VariableTypeList.size())) return;
  view_.VariableTypeIndex = row;
  view_.EditFunkFrameVisible = false;
  if (row == kFunctionsRow) {
    view_.EditFunkFrameVisible = true;
    return;
  }
  if (row > 5) return;
  view_.VariableListInVisible = true;
  const auto group = static_cast<Integer>(row + 1);
  // The catalogue's subgroup count and names carry no type argument; they answer for the type set
  // here, so this has to come before them.
  catalogue_().ActType1Nr = group;
  const std::string groupName = catalogue_().DefType1Name(group);
  if (catalogue_().DefType2Nr() < 1) {
    view_.VariableDescriptionVisible[1] = false;
    view_.VariableSub1Visible = false;
    view_.VariableDescriptionVisible[2] = false;
    view_.VariableSub2Visible = false;
    view_.VariableDescription[3] = AboutGroup("Välj från ", "Select from ", groupName);
    view_.VariableSub1TypeList.clear();
    // Row -1 becomes subgroup 0 in FillVariableList, so a choice made under another type does not
    // linger.
    view_.VariableSub1Index = -1;
    SelectFirstEntry();
  } else {
    view_.VariableDescriptionVisible[1] = true;
    view_.VariableSub1Visible = true;
    view_.VariableDescription[1] = AboutGroup("Typ av ", "Type of ", groupName);
    view_.VariableSub1TypeList.clear();
    const Long count = catalogue_().DefType2Nr();
    for (Integer u = 1; u <= count; ++u) view_.VariableSub1TypeList.push_back(ReportVariableShownName(catalogue_().DefType2Name(u)));
    catalogue_().ActType1Nr = group;
    VariableSub1TypeList_Click(0);
  }
  view_.VariableOkEnabled = false;
  view_.HelpViewVisible = false;
}

void ReportVariableEditor::VariableSub1TypeList_Click(int row) {
  if (row < 0 || row >= static_cast<int>(view_.VariableSub1TypeList.size())) return;
  view_.VariableSub1Index = row;
  const auto group = static_cast<Integer>(row + 1);
  catalogue_().ActType1Nr = static_cast<Integer>(view_.VariableTypeIndex + 1);
  const std::string groupName = catalogue_().DefType2Name(group);
  if (catalogue_().DefType3Nr() < 1) {
    view_.VariableDescriptionVisible[2] = false;
    view_.VariableSub2Visible = false;
    view_.VariableDescription[3] = AboutGroup("Välj från ", "Select from ", groupName);
    view_.VariableSub2TypeList.clear();
    view_.VariableSub2Index = -1;
    SelectFirstEntry();
  } else {
    // With a third level the entry list is left alone here. VariableSub2TypeList_Click merely
    // records its row, which FillVariableList takes into account when it next runs.
    view_.VariableDescriptionVisible[2] = true;
    view_.VariableSub2Visible = true;
    view_.VariableDescription[2] = AboutGroup("Typ av ", "Type of ", groupName);
    view_.VariableSub2TypeList.clear();
    for (Integer k = 1; k <= catalogue_().DefType3Nr(); ++k) view_.VariableSub2TypeList.push_back(catalogue_().DefType3Name(k));
  }
  view_.VariableOkEnabled = false;
  view_.HelpViewVisible = false;
}

// Scans the whole catalogue for entries that match the chosen groups. A level the catalogue does
// not have for this choice is not compared: type row 1 and subgroup row 2 without a third level
// list every entry in groups 2 and 3, whatever its third group.
void ReportVariableEditor::FillVariableList() {
  const auto t1 = static_cast<Integer>(view_.VariableTypeIndex + 1);
  const auto t2 = static_cast<Integer>(view_.VariableSub1Index + 1);
  const auto t3 = static_cast<Integer>(view_.VariableSub2Index + 1);
  catalogue_().ActType1Nr = t1;
  const bool noSecond = catalogue_().DefType2Nr() < 1;
  bool noThird = true;
  if (!noSecond && t2 >= 1) {
    catalogue_().ActType2Nr = t2;
    noThird = catalogue_().DefType3Nr() < 1;
  }
  // Both lists are cleared and grown together; a row of one must be the same row of the other, or
  // a click would pick the wrong catalogue entry.
  view_.VariableListIn.clear();
  MyNrVariable_.clear();
  bool full = false;
  for (Integer i = 1; i <= catalogue_().TotalNr(); ++i) {
    if (catalogue_().DefType(i, 1) != t1) continue;
    if (!(noSecond || catalogue_().DefType(i, 2) == t2)) continue;
    if (!(noThird || catalogue_().DefType(i, 3) == t3)) continue;
    // Tested after the group filters, so exactly 999 matches give no message. The 1000th match
    // sets the flag and ends the scan, and the message comes once, when the list is complete.
    if (static_cast<int>(view_.VariableListIn.size()) >= kEntryRowsMax) {
      full = true;
      break;
    }
    // Taken before the entry is added, so the size is the row it is about to get, counted from 0.
    // VariabelEdit_Click uses it as its first guess.
    catalogue_().SetDefType(i, 4, static_cast<Integer>(view_.VariableListIn.size()));
    view_.VariableListIn.push_back(ReportVariableShownName(catalogue_().Name(i)));
    MyNrVariable_.push_back(i);
  }
  if (full) MsgBox(popt().Language().Strings(kEntryListFullText), vbOKOnly | vbExclamation);
}

// Under "Functions" the row is only handed to the window for the equation editor. Otherwise the
// entry becomes the selection, and the catalogue's value kind decides which frames show. A kind
// outside 0 to 4 leaves the frames of the previous entry.
void ReportVariableEditor::VariableListIn_Click(int row) {
  view_.EquationRowChosen = -1;
  if (view_.VariableTypeIndex == kFunctionsRow) {
    view_.VariableTypeListVisible = false;
    view_.EquationRowChosen = row;
    return;
  }
  if (view_.VariableTypeIndex < 0 || view_.VariableTypeIndex > 5) return;
  if (row < 0 || row >= static_cast<int>(view_.VariableListIn.size())) return;
  view_.VariableListInIndex = row;
  sel_.SelVariableNr = MyNrVariable(row);
  sel_.SelSortText = catalogue_().FSort(sel_.SelVariableNr, sel_.SelTimePart, sel_.SelPerSqM, sel_.SelPE,
                                      sel_.SelSortIndex, 1, 1);
  switch (catalogue_().ActValue(sel_.SelVariableNr)) {
    case 0:
    case 1:
      view_.IndataShowVisible = true;
      view_.ShowSort = sel_.SelSortText;
      view_.DirectionVisible = false;
      view_.SortTypeFXVisible = false;
      sel_.SelPerSqM = 1;
      break;
    case 2:
      view_.IndataShowVisible = true;
      view_.ShowSort = sel_.SelSortText;
      view_.DirectionVisible = false;
      view_.SortTypeFXVisible = true;
      break;
    case 3:
      view_.IndataShowVisible = false;
      view_.DirectionVisible = false;
      view_.PowerTypeVisible = {true, true, false, false};
      view_.TimedepframeVisible = true;
      // The facade choice shares this field and can leave it at 5, which is past what this kind
      // takes; 5 becomes 4, and lower values stay.
      sel_.SelTimePart = std::min<Integer>(sel_.SelTimePart, 4);
      break;
    case 4:
      view_.IndataShowVisible = true;
      view_.ShowSort = sel_.SelSortText;
      view_.DirectionVisible = true;
      options_.DirectionOption = 0;
      view_.SortTypeFXVisible = false;
      sel_.SelPerSqM = 1;
      break;
    default:
      break;
  }
  PresentValue_Click();
  if (AutoSetMallName_) AutoName_Click();
  // Enabled whatever the name is; a name already in use is caught in VariableOk_Click.
  view_.VariableOkEnabled = true;
}

void ReportVariableEditor::VariableListIn_MouseUp() {
  const auto readBack = [](Integer set, Integer last, Integer& field) {
    if (set >= 0 && set <= last) field = set;
  };
  readBack(options_.Timeop, 3, sel_.SelTimePart);
  readBack(options_.Squar, 1, sel_.SelPerSqM);
  readBack(options_.SortO, 7, sel_.SelSortIndex);
  readBack(options_.PowerType, 1, sel_.SelPE);
  // These two come last because they write the same fields as Squar and Timeop above and must win
  // while their frames show. With Timeop at 2, DirectionOption at 4 and the facades visible, the
  // time part ends as 4.
  if (view_.IndataShowVisible) readBack(options_.SquarX, 1, sel_.SelPerSqM);
  if (view_.DirectionVisible) readBack(options_.DirectionOption, 5, sel_.SelTimePart);
  PresentValue_Click();
}

void ReportVariableEditor::Timeop_Click(Integer i) {
  options_.Timeop = i;
  sel_.SelTimePart = i;
  PresentValue_Click();
}

void ReportVariableEditor::DirectionOption_Click(Integer i) {
  options_.DirectionOption = i;
  sel_.SelTimePart = i;
  PresentValue_Click();
}

void ReportVariableEditor::Squar_Click(Integer i) {
  options_.Squar = i;
  // Both basis groups are kept equal, so it does not matter which of them VariableListIn_MouseUp
  // reads last.
  options_.SquarX = i;
  sel_.SelPerSqM = i;
  PresentValue_Click();
}

void ReportVariableEditor::PowerType_Click(Integer i) {
  options_.PowerType = i;
  sel_.SelPE = i;
  PresentValue_Click();
}

void ReportVariableEditor::SortO_Click(Integer i) {
  options_.SortO = i;
  sel_.SelSortIndex = i;
  PresentValue_Click();
}

void ReportVariableEditor::NrOfDigChoise_Click(Integer row) {
  sel_.NrOfDigRow = row;
  PresentValue_Click();
}

void ReportVariableEditor::AddSort_Click(bool checked) {
  sel_.AddSort = checked;
  PresentValue_Click();
}

void ReportVariableEditor::HelpInfo_Click(bool checked) {
  HelpInfo_ = checked;
  PresentValue_Click();
}

// Takes the entry from the marked row first, since SelectFirstEntry may have marked one that was
// never clicked. The name then passes through MyVariableName_Change like a typed one.
void ReportVariableEditor::AutoName_Click() {
  if (view_.VariableListInIndex >= 0 && view_.VariableListInIndex < static_cast<int>(view_.VariableListIn.size()))
    sel_.SelVariableNr = MyNrVariable(view_.VariableListInIndex);
  MyVariableName_Change(AutoNameOf(catalogue_(), sel_, NameType_, view_.DirectionVisible, freeTexts_));
}

void ReportVariableEditor::PresentValue_Click() { RefreshPreview(true); }

// Automatic naming ends in MyVariableName_Change, which does not renew the preview, so the two
// cannot call each other without end.
void ReportVariableEditor::RefreshPreview(bool autoName) {
  const ReportPreview p = PreviewOf(catalogue_(), sel_, HelpInfo_, freeTexts_);
  view_.PresentValue = p.presentValue;
  view_.HelpViewVisible = p.helpVisible;
  view_.HelpText = {p.helpText0, p.helpText1};
  if (autoName && AutoSetMallName_) AutoName_Click();
  view_.SortOCaption = SortStepCaptions(options_.Squar == 0, options_.PowerType == 0);
}

// Only ever enables "Ok". A name held by a variable or a graph, compared exactly, leaves the
// button as it was, and the full check waits for VariableOk_Click.
void ReportVariableEditor::MyVariableName_Change(const std::string& text) {
  view_.MyVariableName = text;
  if (view_.VariableListInIndex < 0) return;
  for (Integer i = 1; i <= def_.TemplateVariableNr; ++i)
    if (def_.TemplateVariableName(i) == text) return;
  for (Integer g = 1; g <= def_.GraphNr; ++g)
    if (def_.MallNameGraph(g) == text) return;
  view_.VariableOkEnabled = true;
}

// Expects v between 1 and the current count, so a new variable must be counted before the call.
void ReportVariableEditor::StoreIn(Integer v) {
  const int row = view_.VariableListInIndex;
  def_.TemplateVariableName(v) = view_.MyVariableName;
  def_.NrVariable(v) = MyNrVariable(row);
  // The catalogue's name, not the one the list shows: the definition holds the same in either language.
  def_.NameVariable(v) = row >= 0 && row < static_cast<int>(view_.VariableListIn.size())
                             ? catalogue_().Name(MyNrVariable(row))
                             : std::string();
  def_.CodeVariable(v) = StatusString(sel_);
  // Reads back the number and code written above, so it has to follow them. The value memory
  // thereby matches the changed variable without a new reading.
  memory_.ValueMemory(v, 0) = catalogue_().FormatedValueStatus(def_.NrVariable(v), def_.CodeVariable(v));
  ViewAllVariables();
  VariableCancel_Click();
}

bool ReportVariableEditor::VariableOk_Click() {
  const std::string name = view_.MyVariableName;
  // A stored variable needs an entry of the catalogue list.
  if (view_.VariableListInIndex < 0 || view_.VariableListInIndex >= static_cast<int>(view_.VariableListIn.size()))
    return false;
  // A result of 2 ends the attempt without a message, 1 means the name is in use, and with other
  // results storing goes on.
  const Integer c = CheckMallName(def_, name, 0, appState().SplitSign);
  if (c == 2) return false;
  // The panel stays open so that the user can choose another name.
  const auto refuse = [this, &name] {
    MsgBox(ReportMessage(kReportNameTakenText) + " " + name, vbOKOnly);
    view_.VariableOkEnabled = false;
    return false;
  };
  if (VariableEditMode_ == 0) {
    if (c == 1) return refuse();
    if (def_.TemplateVariableNr >= kLastVariable) return false;
    // Counted first because StoreIn rebuilds the list up to this number; with 4 variables the new
    // one is stored as 5 and appears at once.
    ++def_.TemplateVariableNr;
    StoreIn(def_.TemplateVariableNr);
    return true;
  }
  const Integer v = VariableEditNr_;
  if (v < 1 || v > def_.TemplateVariableNr) return false;
  const std::string old = def_.TemplateVariableName(v);
  // When editing, the variable's own unchanged name also counts as in use, so only a changed name
  // is refused.
  if (c == 1) {
    if (name != old) return refuse();
    StoreIn(v);
    return true;
  }
  if (name != old) {
    // The references are gathered before anything is written, so the question comes once however
    // many there are. Answering no returns with the graphs and the variable unchanged and the
    // panel open.
    std::vector<std::string*> levels;
    for (Integer g = 1; g <= def_.GraphNr; ++g)
      for (Integer l = 1; l <= def_.NrOfLevelsv(g); ++l)
        for (Integer s = 1; s <= def_.NrOfStapesv(g); ++s)
          if (def_.LevelsRefVariable(g, l, s) == old) levels.push_back(&def_.LevelsRefVariable(g, l, s));
    if (!levels.empty()) {
      if (MsgBox(CaptionByLanguage("Ett diagram hänvisar till variabelns gamla namn. Ska diagrammet hänvisa till det nya "
                                   "namnet?",
                                   "A graph refers to the variable's old name. Should the graph refer to the new name?"),
                 vbYesNo, CaptionByLanguage("Fråga", "Question")) != vbYes)
        return false;
      for (std::string* level : levels) *level = name;
    }
  }
  StoreIn(v);
  return true;
}

// Only closes the panel. The selection and option groups keep their values, and StoreIn uses it in
// the same way after storing.
void ReportVariableEditor::VariableCancel_Click() {
  view_.MainControlsEnabled = true;
  view_.VariableSelectPanelVisible = false;
}

}  // namespace qn7
