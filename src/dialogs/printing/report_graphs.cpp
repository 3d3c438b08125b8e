/*
 * Hands a report's values to a chart and edits the list of diagrams kept in the report definition.
 * The session writes straight to the shared definition and then rebuilds its view from it, so the
 * definition holds the entries and the view only mirrors them. Adding and editing both first set
 * the entry number and the edit mode, then open the panel; Ok later reads both to decide where to
 * store. Loading and filling a chart is a separate path that uses the definition and the value
 * memory but not the session.
 */
#include "dialogs/printing/report_graphs.h"

#include <algorithm>

#include "common/app_state.h"
#include "dialogs/common/graph_option.h"
#include "dialogs/printing/report_bars.h"
#include "platform/message_box.h"
#include "printing/report/report_definition.h"
#include "printing/report/report_value_memory.h"
#include "results/charts/graph.h"
#include "printing/report/report_messages.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"

namespace qn7 {

namespace {

constexpr Integer kDiagramListFullText = 9782;
constexpr Integer kChartVariablesLeftOutText = 9783;

// The value column of chart file `chartFile`: the reference, its economy reference, then the
// simulation files in list order.
Long ReportChartColumn(int chartFile) { return chartFile == 0 ? 0 : chartFile == 1 ? -1 : chartFile - 1; }

}  // namespace

// Line r of the result, counted from 0, describes entry r + 1; the session's row numbers rely on
// this. The count is held at 0 or more because a negative one would turn into a huge reserve.
std::vector<std::string> DiagramListLines(const ReportDefinition& def) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(std::max<Integer>(def.GraphNr, 0)));
  for (Integer g = 1; g <= def.GraphNr; ++g) lines.push_back(def.MallNameGraph(g) + " - " + def.NameGraph(g));
  return lines;
}

bool SetDataToGraph(const ReportDefinition& def, const ReportValueMemory& memory,
                    const std::filesystem::path& reportsFolder, std::string_view FileName,
                    GraphOptionTarget& target, FormAccess* form) {
  if (FileName.empty()) return false;
  Graph& chart = target.GraphDefinition();
  Legends& legend = target.Legend();
  if (!LoadChartDefinition(reportsFolder / std::filesystem::path(std::string(FileName)), target.Reader(), chart,
                           legend))
    return false;
  if (form != nullptr) {
    chart.SetSelectebly(*form);
    auto* options = dynamic_cast<GraphOptionCore*>(&target);
    // The callback holds a plain pointer to the target, so the target must still exist whenever it
    // runs. It does nothing for a target that is not a GraphOptionCore.
    chart.SetDataToForm(*form, legend, [options] {
      if (options != nullptr) options->Legent_Click();
    });
  }
  // Limits the file count to the simulation columns of the value memory. With n = 3, chart files 0
  // to 4 read columns 0, -1, 1, 2 and 3.
  const int n = std::clamp<int>(def.NrReffile, 0, ReportValueMemory::kLastSimulationFile);
  Integer variables = def.TemplateVariableNr;
  if (variables > kLastChartVariable) {
    MsgBox(popt().Language().Strings(kChartVariablesLeftOutText), vbOKOnly | vbExclamation);
    variables = kLastChartVariable;
  }
  for (Integer v = 1; v <= variables; ++v) {
    chart.SetVariablelistData(v, def.TemplateVariableName(v));
    chart.SetNameVariable(v, def.NameVariable(v));
    for (int f = 0; f < n + 2; ++f) chart.SetVariableValue(v, f, memory.ValueMemory(v, ReportChartColumn(f)));
    for (int i = 0; i < n; ++i)
      chart.SetFileData(v, i + 2, "FileInfoText(" + std::to_string(v) + "," + std::to_string(i) + ")");
  }
  // The negative rows belong to the files rather than to a template variable, so they are passed
  // on whatever the variable count is.
  for (int r = -7; r <= -1; ++r)
    for (int f = 0; f < n + 2; ++f) chart.SetVariableValue(r, f, memory.ValueMemory(r, ReportChartColumn(f)));
  if (def.RefFileCurrent) {
    chart.SetFilelistData(0, CaptionByLanguage("Referensfil", "Reference file"));
    chart.SetFilelistData(1, CaptionByLanguage("Referensfil i ekonomin", "Reference file in Economy"));
  } else {
    chart.SetFilelistData(0, def.ReferenceFile);
    chart.SetFilelistData(1, CaptionByLanguage("Ekonomireferens för ", "Economyref of ") + def.ReferenceFile);
  }
  // Chart files 0 and 1 are taken by the reference and its economy reference, so simulation file 1
  // becomes chart file 2.
  for (int i = 1; i <= n; ++i) chart.SetFilelistData(i + 1, def.RefFiles(i));
  chart.SetFileParameterData(0, CaptionByLanguage("Använd texten nedan", "Use text below"));
  chart.SetFileParameterData(1, CaptionByLanguage("Filnamn", "Filename"));
  for (int k = 1; k <= 7; ++k) chart.SetFileParameterData(k + 1, memory.ValueMemory(k, 0));
  // Drawing comes last, since the values and file names must be in the chart by then.
  if (form != nullptr) chart.DrawGraph(target.Chart(), legend);
  return true;
}

// Drops the selection too, because after a change an old row could point at another entry.
void ReportGraphsSession::ViewAllGraph() {
  view_.DiagramList = DiagramListLines(def_);
  view_.DiagramListIndex = -1;
}

void ReportGraphsSession::DiagramList_Click(int row) {
  if (row < 0 || row >= static_cast<int>(view_.DiagramList.size())) return;
  view_.DiagramListIndex = row;
  view_.DiagramListDelEnabled = true;
}

bool ReportGraphsSession::DiagramListAdd_Click() {
  if (def_.GraphNr >= ReportDefinition::kLastEntry) {
    MsgBox(popt().Language().Strings(kDiagramListFullText), vbOKOnly | vbExclamation);
    return false;
  }
  // 0 marks a new entry and -1 an existing one; GraphOk_Click only tests for nonzero.
  GraphEditMode_ = 0;
  // One past the count sends OpenGraphPanel into its branch for new entries. GraphNr itself grows
  // only in GraphOk_Click, so a cancelled add leaves the count as it was.
  PresentGr_ = def_.GraphNr + 1;
  InitNewGraph(def_, PresentGr_);
  OpenGraphPanel();
  return true;
}

bool ReportGraphsSession::GraphEdit_Click() {
  if (view_.DiagramListIndex < 0 || view_.DiagramListIndex >= def_.GraphNr) {
    MsgBox(ReportMessage(kReportSelectGraphText), vbOKOnly);
    return false;
  }
  PresentGr_ = static_cast<Integer>(view_.DiagramListIndex + 1);
  view_.MyName = def_.MallNameGraph(PresentGr_);
  view_.MainControlsEnabled = false;
  view_.GraphSelectPanelEnabled = true;
  // OpenGraphPanel turns Ok on again if the entry's chart file is in the folder's list; otherwise
  // it stays off until a file is picked or the name is changed after a pick.
  view_.GraphOkEnabled = false;
  GraphEditMode_ = -1;
  OpenGraphPanel();
  return true;
}

void ReportGraphsSession::OpenGraphPanel() {
  view_.Graphlist = diagramFiles_;
  view_.GraphlistIndex = -1;
  if (PresentGr_ > def_.GraphNr) {
    view_.GraphSelectPanelEnabled = true;
    view_.GraphOkEnabled = false;
    PresentGr_ = def_.GraphNr + 1;
    ApplyGraphPanelDefaults(def_, PresentGr_);
  } else {
    view_.MyName = def_.MallNameGraph(PresentGr_);
    // Searches from the end, so the last of several equal names wins. For a match at index 3 of 5
    // files, rend - last is 4, and taking 1 off gives index 3 again.
    const auto last = std::find(view_.Graphlist.rbegin(), view_.Graphlist.rend(), def_.NameGraph(PresentGr_));
    if (last != view_.Graphlist.rend())
      Graphlist_Click(static_cast<int>(view_.Graphlist.rend() - last) - 1);
  }
  view_.GraphSelectPanelVisible = true;
}

void ReportGraphsSession::Graphlist_Click(int row) {
  if (row < 0 || row >= static_cast<int>(view_.Graphlist.size())) return;
  view_.GraphlistIndex = row;
  view_.GraphOkEnabled = true;
}

// Can turn Ok on but never off: a name already in use leaves the button as it was, and
// GraphOk_Click checks the name again before storing.
void ReportGraphsSession::MyName_Change(const std::string& text) {
  view_.MyName = text;
  if (view_.GraphlistIndex < 0) return;
  for (Integer i = 1; i <= def_.TemplateVariableNr; ++i)
    if (def_.TemplateVariableName(i) == text) return;
  for (Integer g = 1; g <= def_.GraphNr; ++g)
    if (def_.MallNameGraph(g) == text) return;
  view_.GraphOkEnabled = true;
}

// An empty result stands for no selection, which GraphOk_Click takes as a reason to store nothing.
std::string ReportGraphsSession::SelectedGraphFile() const {
  if (view_.GraphlistIndex < 0 || view_.GraphlistIndex >= static_cast<int>(view_.Graphlist.size())) return {};
  return view_.Graphlist[static_cast<std::size_t>(view_.GraphlistIndex)];
}

bool ReportGraphsSession::GraphOk_Click() {
  const std::string chartFile = SelectedGraphFile();
  if (chartFile.empty()) return false;
  const std::string& text = view_.MyName;
  const bool editing = GraphEditMode_ != 0;
  if (!(editing && text == def_.MallNameGraph(PresentGr_))) {
    // A name holding the field separator has had its own message.
    const Integer clash = CheckMallName(def_, text, 0, appState().SplitSign);
    if (clash != 0) {
      if (clash != 2) MsgBox(ReportMessage(kReportNameTakenText) + " " + text, vbOKOnly);
      return false;
    }
    if (editing) {
      def_.MallNameGraph(PresentGr_) = text;
      def_.NameGraph(PresentGr_) = chartFile;
    } else {
      if (def_.GraphNr >= ReportDefinition::kLastEntry) return false;
      // The count is raised first because the new entry is then addressed through it: with 4
      // entries it becomes 5, and the name and file go into entry 5.
      def_.GraphNr = def_.GraphNr + 1;
      def_.MallNameGraph(def_.GraphNr) = text;
      def_.NameGraph(def_.GraphNr) = chartFile;
    }
  }
  ViewAllGraph();
  GraphCancel_Click();
  return true;
}

// Leaves the definition alone, so GraphOk_Click can also use it to close the panel after storing.
void ReportGraphsSession::GraphCancel_Click() {
  view_.MainControlsEnabled = true;
  view_.GraphSelectPanelVisible = false;
}

void ReportGraphsSession::DiagramListDel_Click() {
  const int row = view_.DiagramListIndex;
  if (row < 0 || row >= def_.GraphNr) return;
  if (MsgBox(ReportMessage(kReportDeleteGraphText) + " " + view_.DiagramList[static_cast<std::size_t>(row)] + "?", vbYesNo,
             CaptionByLanguage("Ta bort", "Delete")) != vbYes)
    return;
  // Closes the gap by moving later entries down one. Deleting entry 2 of 4 copies 3 to 2 and 4 to
  // 3; for the last entry the loop does not run. The count must drop only afterwards, as the
  // loop's bound needs the old one.
  for (Integer k = static_cast<Integer>(row + 1); k < def_.GraphNr; ++k) {
    def_.MallNameGraph(k) = def_.MallNameGraph(k + 1);
    def_.NameGraph(k) = def_.NameGraph(k + 1);
  }
  def_.GraphNr = def_.GraphNr - 1;
  ViewAllGraph();
  view_.DiagramListDelEnabled = false;
}

}  // namespace qn7
