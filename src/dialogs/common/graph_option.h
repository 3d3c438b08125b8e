#pragma once
// The chart options window's logic: one chart definition, its legend styles and the reader of
// its file, edited through the window's controls by name and drawn on its chart "mschart". A
// change event of a control acts only while a control of its group has the focus, so writes made
// by set-up, loading and the definition's own display members never feed back into it.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/chart_control.h"
#include "results/charts/file_reader.h"
#include "results/charts/graph.h"
#include "results/charts/legends.h"
#include "runtime/types.h"

namespace qn7 {

class FormAccess;

// What the report generator hands a report diagram to: the definition, its styles, the reader of
// its file, the chart it is drawn on, and the window's set-up once the tables are filled.
class GraphOptionTarget {
 public:
  virtual ~GraphOptionTarget() = default;
  virtual Graph& GraphDefinition() = 0;
  virtual Legends& Legend() = 0;
  virtual FileReader& Reader() = 0;
  virtual ChartControl& Chart() = 0;
  virtual void InitMe() = 0;
};

// The chart definition files' dialogs: their title and filter in the program's language.
std::string DiagramFileTitle();
std::string DiagramFileFilter();

// The focus groups; each flag is 1 while a control of its group has the focus.
enum class GraphOptionGroup { None, Axis, File, Serie, Font, Option };
GraphOptionGroup GraphOptionGroupOf(std::string_view control);

// The numbers behind the chart as the preview table shows them: at most 10 rows (series, row 0
// the files' labels) and 6 columns (files, column 0 the legend texts). Cell (r, k) is the text
// box r + 10·k.
struct GraphOptionPreview {
  static constexpr int kRows = 10;
  static constexpr int kColumns = 6;
  int rows = 0;     // rows shown
  int columns = 0;  // columns shown
  std::array<std::string, kRows> labels;
  std::array<std::int32_t, kRows> swatches{};  // rows 1..: the series' fill colour
  std::array<std::string, kRows * kColumns> cells;
  std::array<bool, kRows * kColumns> cellShown{};
};

// Where a click on a panel image puts the option panel: the next corner of the window.
struct OptionPanelPlace {
  double left = 0;
  double top = 0;
};

class GraphOptionCore : public GraphOptionTarget {
 public:
  static constexpr std::string_view kDiagramExtension = "QN7ReportDiagram";

  explicit GraphOptionCore(FormAccess& form);

  Graph& GraphDefinition() override { return graph_; }
  Legends& Legend() override { return legend_; }
  FileReader& Reader() override { return reader_; }
  ChartControl& Chart() override;
  // Fonts, lists, legend styles and the definition into the controls, then the chart.
  void InitMe() override;
  void InitMe(const std::vector<std::string>& fonts);

  Integer ProgramStatus = 0;
  std::string FileToLoad;
  Integer AxisStatus = 0, FileStatus = 0, SerieStatus = 0, FontStatus = 0, OptionStatus = 0, ChartOption = 0;

  void FormLoad() { ProgramStatus = 1; }
  void Redraw();

  // Focus of a control (by name) entering or leaving its group.
  void GotFocus(std::string_view control);
  void LostFocus(std::string_view control);
  // A control's Change or Click, as the form access reports them.
  void ControlEvent(const std::string& name, int index, const std::string& event);
  void Legent_Click();
  // The window's legend style editor goes out of sight at set-up, Load and an unticked legend.
  std::function<void()> HideLegendEditor;
  // Style `style` was stored by the editor (its name was `oldName`): the definition keeps
  // drawing it under its new name, the style list shows it, the chart is redrawn.
  void LegendStyleEdited(int style, const std::string& oldName);
  // A copy of style `style` added as the last style; both style lists show it chosen.
  void LegendStyleAdded(int style);
  // Style `style` deleted (never the only one); a definition that drew it draws the first style,
  // the window's list keeps its choice where it still can, the chart is redrawn.
  void LegendStyleRemoved(int style);
  // The colour chosen for the series under edit ("..."): stored and shown, automatic colour off.
  void SerieColorChosen(std::int32_t colour);
  // The value of the chosen variable in the chosen file's column, for `presentValue`.
  void ShowPresentValue();

  // ---- Diagram files. Each reports its failure with a message and changes nothing.
  bool Load();
  // False before a file has been chosen with SaveAs.
  bool Save();
  // Asks for the file name (the report folder); Cancel writes nothing and keeps the current file.
  bool SaveAs();
  const std::filesystem::path& CurrentFile() const { return currentFile_; }
  GraphOptionPreview PreView();
  // Draws the definition on the copy chart and puts its picture on the clipboard.
  void CopyGraph(ChartControl& outChart);

  // ---- The chart's events and the movable panels.
  void ChartEvent(const qn7::ChartEvent& event);
  OptionPanelPlace NextCorner(double innerWidth, double innerHeight, double panelWidth, double panelHeight);
  int CornerCounter() const { return corner_; }
  // Dragging the additional-text box: press, move (pointer inside the box), release. Move gives
  // the box's new place, or nothing when no press is under way.
  void TextBoxDown(double x, double y);
  bool TextBoxMove(double x, double y, double& left, double& top) const;
  void TextBoxUp() { dragX_ = -9; }

 private:
  Integer& FlagOf(GraphOptionGroup group);
  int SerieUnderEdit() const;
  void OnAxisChange(int axis, int index);
  void OnAxisAuto(int axis, int index);
  void RecordChartSize();
  void RecordPlotRect();

  FormAccess& form_;
  Graph graph_;
  Legends legend_;
  FileReader reader_;
  std::filesystem::path currentFile_;
  Integer noGroup_ = 0;  // the flag of a control in no group
  int corner_ = 0;
  Single dragX_ = -9, dragY_ = 0;
};

}  // namespace qn7
