#pragma once
// The report's diagram entries: the list of template names and chart files, the panel that adds
// or edits an entry, and the hand-over of the report's values to a chart definition. Free of the
// window toolkit; the window copies `ReportGraphsView` into its controls after every handler.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;
class GraphOptionTarget;
struct ReportDefinition;
struct ReportValueMemory;

// One line per entry 1..GraphNr: template name, " - ", chart file.
std::vector<std::string> DiagramListLines(const ReportDefinition& def);

// A chart takes the report's variables 1..kLastChartVariable; the rest are left out with a message.
inline constexpr Integer kLastChartVariable = 99;

// Loads the chart file `FileName` of the reports folder into the target's reader, definition and
// styles, then hands it the report's variables, their values per file and the files' names. Chart
// file 0 is the reference project (memory column 0), 1 its economy reference (column -1), and
// 2..n + 1 the simulation files 1..n (columns 1..n). With `form` the target's controls are set up
// and the chart drawn. A missing or damaged file, or no file name, is refused (the reader's
// message) and nothing is handed over; false then.
bool SetDataToGraph(const ReportDefinition& def, const ReportValueMemory& memory,
                    const std::filesystem::path& reportsFolder, std::string_view FileName,
                    GraphOptionTarget& target, FormAccess* form);

struct ReportGraphsView {
  std::vector<std::string> DiagramList;
  int DiagramListIndex = -1;
  bool DiagramListDelEnabled = false;
  bool GraphSelectPanelVisible = false;
  bool GraphSelectPanelEnabled = false;
  std::vector<std::string> Graphlist;
  int GraphlistIndex = -1;
  std::string MyName = "Set your own name";
  bool GraphOkEnabled = false;
  // The window's main controls, disabled while an entry is edited.
  bool MainControlsEnabled = true;
};

class ReportGraphsSession {
 public:
  explicit ReportGraphsSession(ReportDefinition& def) : def_(def) {}

  const ReportGraphsView& view() const { return view_; }
  Integer PresentGr() const { return PresentGr_; }
  Integer GraphEditMode() const { return GraphEditMode_; }

  // The chart files of the reports folder, as the window found them when activated.
  void SetDiagramFiles(std::vector<std::string> files) { diagramFiles_ = std::move(files); }

  void ViewAllGraph();
  void DiagramList_Click(int row);
  // True when the graph panel opened; with 999 entries a message and nothing changed.
  bool DiagramListAdd_Click();
  // True when the graph panel opened; without a selected line a message.
  bool GraphEdit_Click();
  void OpenGraphPanel();
  void Graphlist_Click(int row);
  void MyName_Change(const std::string& text);
  // True when the entry was stored (or left as it was) and the panel closed; a clash keeps it open.
  bool GraphOk_Click();
  void GraphCancel_Click();
  // Asks first; without a selected line nothing happens.
  void DiagramListDel_Click();
  // The chart file Options opens: the selected line of Graphlist, empty without one.
  std::string SelectedGraphFile() const;

 private:
  ReportDefinition& def_;
  ReportGraphsView view_;
  std::vector<std::string> diagramFiles_;
  Integer PresentGr_ = 0;
  Integer GraphEditMode_ = 0;
};

}  // namespace qn7
