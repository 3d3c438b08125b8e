#include "dialogs/common/graph_option.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/adress.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr std::array<std::string_view, 6> kGraphOptionAxisGroup{"Axis1", "Axis1Auto", "Axis2",
                                                                "Axis2Auto", "AutoCatLabel", "TextOrientCatLabel"};
constexpr std::array<std::string_view, 5> kGraphOptionFileGroup{"FileCount", "SelectedFileIndex", "SelectedFile",
                                                                "DefStapleInfoChoise", "DefStapleInfo"};
constexpr std::array<std::string_view, 6> kGraphOptionSerieGroup{"SerieCount", "SelectedSerie", "VariableList",
                                                                 "SerieInfo", "SerieInfoText", "SerieAutoColor"};
constexpr std::array<std::string_view, 6> kGraphOptionFontGroup{"FontNameList", "GFontSize", "GFontBold",
                                                                "GFontItalic", "GFontUnderLine", "GFontStrikeThrue"};
constexpr std::array<std::string_view, 5> kGraphOptionOptionGroup{"GraphType", "ScaleAuto", "Stacking",
                                                                  "PictureboxSize", "PictureBoxScale"};

template <std::size_t N>
bool GraphOptionInGroup(const std::array<std::string_view, N>& group, std::string_view control) {
  return std::find(group.begin(), group.end(), control) != group.end();
}

// Sets a flag to 0 for the handler's own writes and puts it back to 1 when the handler ends.
class GraphOptionSuspend {
 public:
  explicit GraphOptionSuspend(Integer& flag) : flag_(flag) { flag_ = 0; }
  ~GraphOptionSuspend() { flag_ = 1; }
  GraphOptionSuspend(const GraphOptionSuspend&) = delete;
  GraphOptionSuspend& operator=(const GraphOptionSuspend&) = delete;

 private:
  Integer& flag_;
};

// Counts and font sizes take the text's leading number with a point as decimal sign ("2,5" is
// 2); counts round halves to even.
Integer GraphOptionCount(const std::string& text) { return CInt(LeadingNumber(text)); }

std::string GraphOptionText(Integer n) { return popt().Language().Strings(n); }

}  // namespace

std::string DiagramFileTitle() { return CaptionByLanguage("Diagramfiler för rapporter", "Diagram files for reports"); }

std::string DiagramFileFilter() {
  return DiagramFileTitle() + " (*.QN7ReportDiagram)|*.QN7ReportDiagram|" +
         CaptionByLanguage("Alla filer", "All files") + " (*.*)|*.*";
}

GraphOptionGroup GraphOptionGroupOf(std::string_view control) {
  if (GraphOptionInGroup(kGraphOptionAxisGroup, control)) return GraphOptionGroup::Axis;
  if (GraphOptionInGroup(kGraphOptionFileGroup, control)) return GraphOptionGroup::File;
  if (GraphOptionInGroup(kGraphOptionSerieGroup, control)) return GraphOptionGroup::Serie;
  if (GraphOptionInGroup(kGraphOptionFontGroup, control)) return GraphOptionGroup::Font;
  if (GraphOptionInGroup(kGraphOptionOptionGroup, control)) return GraphOptionGroup::Option;
  return GraphOptionGroup::None;
}

GraphOptionCore::GraphOptionCore(FormAccess& form) : form_(form) {}

ChartControl& GraphOptionCore::Chart() { return ChartOf(form_, "mschart"); }

Integer& GraphOptionCore::FlagOf(GraphOptionGroup group) {
  switch (group) {
    case GraphOptionGroup::Axis: return AxisStatus;
    case GraphOptionGroup::File: return FileStatus;
    case GraphOptionGroup::Serie: return SerieStatus;
    case GraphOptionGroup::Font: return FontStatus;
    case GraphOptionGroup::Option: return OptionStatus;
    case GraphOptionGroup::None: break;
  }
  noGroup_ = 0;
  return noGroup_;
}

void GraphOptionCore::GotFocus(std::string_view control) {
  if (control == "mschart") {
    ChartOption = 1;
    return;
  }
  FlagOf(GraphOptionGroupOf(control)) = 1;
}

void GraphOptionCore::LostFocus(std::string_view control) {
  if (control == "mschart") {
    ChartOption = 0;
    return;
  }
  FlagOf(GraphOptionGroupOf(control)) = 0;
}

void GraphOptionCore::Redraw() { graph_.DrawGraph(Chart(), legend_); }

void GraphOptionCore::InitMe() {
  std::vector<std::string> fonts;
  Printer& printer = CurrentPrinter();
  for (Integer i = 0; i < printer.FontCount(); ++i) fonts.push_back(printer.Fonts(i));
  InitMe(fonts);
}

void GraphOptionCore::InitMe(const std::vector<std::string>& fonts) {
  if (HideLegendEditor) HideLegendEditor();
  form_.Clear("FontNameList");
  for (const std::string& f : fonts) form_.AddItem("FontNameList", f);
  graph_.SetSelectebly(form_);
  legend_.ListAll(form_, 0);
  dragX_ = -9;
  graph_.SetDataToForm(form_, legend_, [this] { Legent_Click(); });
  legend_.ListAll(form_, 0);
  Redraw();
  ProgramStatus = 1;
}

int GraphOptionCore::SerieUnderEdit() const { return form_.ListIndex("SelectedSerie") + 1; }

void GraphOptionCore::OnAxisChange(int axis, int index) {
  if (AxisStatus != 1) return;
  GraphOptionSuspend suspend(AxisStatus);
  form_.SetValue(ControlId(axis == 1 ? "Axis1Auto" : "Axis2Auto", index), 0);
  graph_.SetXaxis(axis, form_);
  Redraw();
}

void GraphOptionCore::OnAxisAuto(int axis, int index) {
  const bool ticked = form_.Value(ControlId(axis == 1 ? "Axis1Auto" : "Axis2Auto", index)) != 0;
  form_.SetVisible(ControlId(axis == 1 ? "Axis1" : "Axis2", index), !ticked);
  if (AxisStatus != 1) return;
  GraphOptionSuspend suspend(AxisStatus);
  graph_.SetXaxis(axis, form_);
  Redraw();
}

void GraphOptionCore::ControlEvent(const std::string& name, int index, const std::string& event) {
  const bool click = event == "Click";
  const bool change = event == "Change";
  if (!click && !change) return;
  if (name == "Axis1" && change) return OnAxisChange(1, index);
  if (name == "Axis2" && change) return OnAxisChange(2, index);
  if (name == "Axis1Auto" && click) return OnAxisAuto(1, index);
  if (name == "Axis2Auto" && click) return OnAxisAuto(2, index);
  if (name == "UsePrimAxis" && click) {
    form_.SetVisible("PrimAxisHide", form_.Value("UsePrimAxis") == 0);
    return;
  }
  if (name == "UseSecAxis" && click) {
    form_.SetVisible("SecAxisHide", form_.Value("UseSecAxis") == 0);
    return;
  }
  if (name == "Legent" && click) return Legent_Click();

  if ((name == "AutoCatLabel" || name == "TextOrientCatLabel") && AxisStatus == 1) {
    GraphOptionSuspend suspend(AxisStatus);
    if (name == "AutoCatLabel") {
      graph_.CatAxLabAuto = CInt(form_.Value(name));
    } else {
      graph_.CatAxLabOrient = static_cast<Integer>(form_.ListIndex(name));
    }
    Redraw();
    return;
  }

  if (GraphOptionGroupOf(name) == GraphOptionGroup::File && FileStatus == 1) {
    const int present = graph_.FilePresent;
    if (name == "DefStapleInfo") {
      // Only the own label is typed; the other choices show what the definition derives.
      if (form_.ListIndex("DefStapleInfoChoise") == 0) graph_.SetFileInfoData(present, form_.Text(name));
      Redraw();
      return;
    }
    GraphOptionSuspend suspend(FileStatus);
    if (name == "FileCount") {
      graph_.FileCount = GraphOptionCount(form_.Text(name));
      graph_.ViewFileStart(form_, 1);
    } else if (name == "SelectedFileIndex") {
      graph_.ViewFile(form_, form_.ListIndex(name) + 1);
    } else if (name == "SelectedFile") {
      graph_.SetFileRefIndex(present, static_cast<Integer>(form_.ListIndex(name) + 1));
      // The empty list's one entry is shown in the program's language and stored as its key.
      const std::string shown = form_.Text(name);
      const bool noData = form_.ListCount(name) == 1 && shown == GraphNoDataEntry();
      graph_.SetFileRefText(present, noData ? std::string(kGraphNoDataKey) : shown);
      graph_.ViewFile(form_, present);
    } else if (name == "DefStapleInfoChoise") {
      graph_.SetFileInfoIndex(present, static_cast<Integer>(form_.ListIndex(name) + 1));
      graph_.ViewFile(form_, present);
    }
    Redraw();
    return;
  }

  if (GraphOptionGroupOf(name) == GraphOptionGroup::Serie && SerieStatus == 1) {
    const int n = SerieUnderEdit();
    if (name == "SerieAutoColor") {
      graph_.SetSerieFillColorAuto(n, CInt(form_.Value(name)));
      Redraw();
      return;
    }
    GraphOptionSuspend suspend(SerieStatus);
    if (name == "SerieCount") {
      graph_.SerieCount = GraphOptionCount(form_.Text(name));
      graph_.ViewSerieStart(form_, 1);
      Redraw();
      return;
    }
    if (name == "VariableList") {
      graph_.SetSerieRefIndex(n, static_cast<Integer>(form_.ListIndex(name) + 1));
      graph_.SetSerieRefText(n, form_.Text(name));
    } else if (name == "SerieInfo") {
      graph_.SetSerieInfoIndex(n, static_cast<Integer>(form_.ListIndex(name) + 1));
    } else if (name == "SerieInfoText") {
      graph_.SetSerieInfoText(n, form_.Text(name));
    }
    graph_.ViewSerie(form_, n);
    Redraw();
    if (name == "VariableList") ShowPresentValue();
    return;
  }

  if (GraphOptionGroupOf(name) == GraphOptionGroup::Font && FontStatus == 1) {
    if (name == "FontNameList") {
      graph_.StoreFont(form_.Text(name));
    } else if (name == "GFontSize") {
      graph_.StoreFont({}, TextToDouble(form_.Text(name)));
    } else if (name == "GFontBold" || name == "GFontItalic") {
      const Long style = (form_.Value("GFontBold") != 0 ? 1 : 0) + (form_.Value("GFontItalic") != 0 ? 2 : 0);
      graph_.StoreFont({}, {}, {}, {}, style);
    } else {
      const Long effect =
          (form_.Value("GFontStrikeThrue") != 0 ? 256 : 0) + (form_.Value("GFontUnderLine") != 0 ? 512 : 0);
      graph_.StoreFont({}, {}, effect);
    }
    Redraw();
    return;
  }

  if (name == "PictureBoxScale" && (OptionStatus == 1 || ChartOption == 1)) {
    // Read with a comma or a point: the chart's own record writes them with the system's sign.
    graph_.SetScale(TextToDouble(form_.Text(ControlId("PictureBoxScale", 0))),
                    TextToDouble(form_.Text(ControlId("PictureBoxScale", 1))),
                    TextToDouble(form_.Text(ControlId("PictureBoxScale", 2))),
                    TextToDouble(form_.Text(ControlId("PictureBoxScale", 3))));
    if (OptionStatus == 1) Redraw();
    return;
  }
  if (GraphOptionGroupOf(name) == GraphOptionGroup::Option && OptionStatus == 1) {
    if (name == "GraphType") {
      graph_.GraphType = form_.ListIndex(name);
    } else if (name == "Stacking") {
      graph_.Stacking = CInt(form_.Value(name));
    } else if (name == "ScaleAuto") {
      graph_.ScaleAuto = CInt(form_.Value(name));
    } else if (name == "PictureboxSize") {
      graph_.SetSize(TextToDouble(form_.Text(ControlId("PictureboxSize", 0))),
                     TextToDouble(form_.Text(ControlId("PictureboxSize", 1))),
                     TextToDouble(form_.Text(ControlId("PictureboxSize", 2))),
                     TextToDouble(form_.Text(ControlId("PictureboxSize", 3))));
    }
    Redraw();
  }
}

void GraphOptionCore::Legent_Click() {
  const ControlId list("LegentList", 0);
  if (form_.Value("Legent") != 0) {
    if (!graph_.LegendName.empty()) {
      legend_.SetPresent(graph_.LegendName);
      const int item = legend_.Present - 1;
      if (item >= 0 && item < form_.ListCount(list)) form_.SetListIndex(list, item);
    } else {
      graph_.LegendName = form_.Text(list);
    }
    Redraw();
    form_.SetVisible(list, true);
    form_.SetVisible("EditLegend", true);
  } else {
    if (HideLegendEditor) HideLegendEditor();
    form_.SetVisible(list, false);
    form_.SetVisible("EditLegend", false);
    graph_.LegendName.clear();
    Redraw();
  }
}

void GraphOptionCore::LegendStyleEdited(int style, const std::string& oldName) {
  if (!graph_.LegendName.empty() && graph_.LegendName == oldName) graph_.LegendName = legend_.Style(style).Name;
  legend_.Change = 1;
  const ControlId list("LegentList", 0);
  const int chosen = form_.ListIndex(list);
  legend_.ListAll(form_, 0);
  if (chosen >= 0 && chosen < form_.ListCount(list)) form_.SetListIndex(list, chosen);
  Redraw();
}

void GraphOptionCore::LegendStyleAdded(int style) {
  // The copy is of the style the user has before him, not of the one the chart last drew.
  if (style >= 1 && style <= legend_.Count) legend_.Present = static_cast<Integer>(style);
  const Integer before = legend_.Count;
  legend_.Additem(form_);
  if (legend_.Count != before) legend_.Change = 1;
  // The chart keeps drawing the style its definition names.
  if (!graph_.LegendName.empty()) legend_.SetPresent(graph_.LegendName);
}

void GraphOptionCore::LegendStyleRemoved(int style) {
  const Integer before = legend_.Count;
  const std::string name = style >= 1 && style <= legend_.Count ? legend_.Style(style).Name : std::string();
  legend_.SubItem(form_, style);
  if (legend_.Count == before) return;
  legend_.Change = 1;
  // The definition names what its chart draws: a style no longer there falls back to the first.
  if (!graph_.LegendName.empty() && graph_.LegendName == name) graph_.LegendName = legend_.Style(1).Name;
  if (!graph_.LegendName.empty()) legend_.SetPresent(graph_.LegendName);
  const ControlId list("LegentList", 0);
  const int chosen = form_.ListIndex(list);
  legend_.ListAll(form_, 0);
  if (chosen >= 0 && chosen < form_.ListCount(list)) form_.SetListIndex(list, chosen);
  Redraw();
}

void GraphOptionCore::SerieColorChosen(std::int32_t colour) {
  const int n = SerieUnderEdit();
  {
    GraphOptionSuspend suspend(SerieStatus);
    form_.SetValue("SerieAutoColor", 0);
  }
  graph_.SetSerieFillColorAuto(n, 0);
  graph_.SetSerieFillColor(n, colour);
  form_.SetBackColor("SerieColor", colour);
  {
    GraphOptionSuspend suspend(SerieStatus);
    graph_.ViewSerie(form_, n);
  }
  Redraw();
}

void GraphOptionCore::ShowPresentValue() {
  const int v = form_.ListIndex("VariableList") + 1;
  const int column = std::max(0, form_.ListIndex("SelectedFileIndex"));
  form_.SetText("presentValue", CStr(NumValue(std::string_view(graph_.GetVariableValue(v, column)))));
}

bool GraphOptionCore::Load() {
  if (HideLegendEditor) HideLegendEditor();
  if (FileToLoad.empty()) {
    MsgBox(GraphOptionText(9401), vbExclamation);
    return false;
  }
  if (!LoadChartDefinition(FileToLoad, reader_, graph_, legend_)) return false;
  graph_.SetDataToForm(form_, legend_, [this] { Legent_Click(); });
  legend_.ListAll(form_, 0);
  Redraw();
  return true;
}

bool GraphOptionCore::Save() {
  if (currentFile_.empty()) {
    MsgBox(GraphOptionText(9400), vbExclamation);
    return false;
  }
  return SaveChartDefinition(currentFile_, graph_, legend_);
}

bool GraphOptionCore::SaveAs() {
  FileDialogRequest request;
  request.initialFolder = popt().Adress().Reports().Dir;
  request.fileName = "*." + std::string(kDiagramExtension);
  request.filter = DiagramFileFilter();
  request.defaultExt = std::string(kDiagramExtension);
  request.title = DiagramFileTitle();
  request.flags = 4;
  const FileDialogResult chosen = ShowSave(request);
  if (chosen.cancelled || chosen.fileName.empty()) return false;
  if (!SaveChartDefinition(chosen.fileName, graph_, legend_)) return false;
  currentFile_ = chosen.fileName;
  return true;
}

GraphOptionPreview GraphOptionCore::PreView() {
  graph_.SetData();
  GraphOptionPreview p;
  p.rows = std::clamp<int>(graph_.SerieCount + 1, 0, GraphOptionPreview::kRows);
  p.columns = std::clamp<int>(graph_.FileCount + 1, 0, GraphOptionPreview::kColumns);
  for (int r = 0; r < p.rows; ++r) {
    p.labels[static_cast<std::size_t>(r)] = CStr(graph_.Datatograph(0, r));
    if (r >= 1) p.swatches[static_cast<std::size_t>(r)] = graph_.SerieFillColor(r);
    for (int k = 0; k < p.columns; ++k) {
      const auto cell = static_cast<std::size_t>(r + GraphOptionPreview::kRows * k);
      p.cells[cell] = CStr(graph_.Datatograph(k, r));
      p.cellShown[cell] = true;
    }
  }
  return p;
}

void GraphOptionCore::CopyGraph(ChartControl& outChart) {
  graph_.DrawGraph(outChart, legend_);
  outChart.CopyPicture();
}

void GraphOptionCore::RecordChartSize() {
  ChartControl& chart = Chart();
  graph_.SetSize(chart.Left(), chart.Top(), chart.Width(), chart.Height());
}

void GraphOptionCore::RecordPlotRect() {
  const ChartRect plot = Chart().ShownPlotRect();
  const std::array<double, 4> v{plot.left, plot.top, plot.right, plot.bottom};
  for (int i = 0; i < 4; ++i) form_.SetText(ControlId("PictureBoxScale", i), Format(v[static_cast<std::size_t>(i)], "0.0"));
}

void GraphOptionCore::ChartEvent(const qn7::ChartEvent& event) {
  using Kind = qn7::ChartEvent::Kind;
  switch (event.kind) {
    case Kind::GotFocus:
    case Kind::ChartSelected: ChartOption = 1; break;
    case Kind::LostFocus: ChartOption = 0; break;
    case Kind::AxisSelected:
      form_.SetValue("SSTab", 0);
      form_.SetText("PAXinfo",
                    "axisID=" + std::to_string(event.axisId) + " AxisIndex=" + std::to_string(event.axisIndex));
      break;
    case Kind::ChartActivated:
      if (event.button == 1) RecordChartSize();
      break;
    case Kind::ChartUpdated:
      if (ChartOption == 1) RecordChartSize();
      break;
    case Kind::PlotUpdated:
      if (ChartOption == 1) RecordPlotRect();
      break;
    default: break;
  }
}

OptionPanelPlace GraphOptionCore::NextCorner(double innerWidth, double innerHeight, double panelWidth, double panelHeight) {
  ++corner_;
  OptionPanelPlace place;
  if (corner_ == 1 || corner_ == 3) place.left = innerWidth - panelWidth;
  if (corner_ == 2 || corner_ == 3) place.top = innerHeight - panelHeight;
  if (corner_ == 3) corner_ = -1;
  return place;
}

void GraphOptionCore::TextBoxDown(double x, double y) {
  dragX_ = static_cast<Single>(x);
  dragY_ = static_cast<Single>(y);
}

bool GraphOptionCore::TextBoxMove(double x, double y, double& left, double& top) const {
  if (dragX_ == -9) return false;
  top += y - dragY_;
  left += x - dragX_;
  return true;
}

}  // namespace qn7
