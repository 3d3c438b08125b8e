/*
 * Holds a chart definition (series, data files, axes, font, placement and the legend's name) and
 * moves it between the dialog form, the chart control and a definition file. The variable and file
 * tables have to be filled first, because the form's lists and the chart's data are built from
 * them. SetData links each series to a variable by name and makes the grid that DrawGraph hands to
 * the chart. SeriePresent and FilePresent remember the items on show, and the indexed accessors
 * fall back on them. Save and load share one set of keys, and loading works on copies, so a failed
 * read changes nothing.
 */
#include "results/charts/graph.h"

#include "platform/canvas.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "results/charts/chart_file_lines.h"
#include "results/charts/file_reader.h"
#include "results/charts/legends.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// The lists' entries, Swedish beside English: the definition stores their positions only.
struct GraphListEntry {
  const char* swedish;
  const char* english;
};
// A definition stores the position in this list as CatAxLabOrient, and kGraphChartOrientation runs
// parallel to it, so reordering entries would change what saved definitions mean.
constexpr std::array<GraphListEntry, 4> kGraphLabelOrientations{
    {{"Nedåt", "Down"}, {"Vågrätt", "Horizontal"}, {"Uppåt", "Up"}, {"Lodrätt", "Vertical"}}};
// A data file's label: its own text, its name, or one of its identity's texts (variables -1..-7).
constexpr std::array<GraphListEntry, 9> kGraphFileLabelChoices{{{"Använd texten nedan", "Use text below"},
                                                                {"Filnamn", "Filename"},
                                                                {"Identitet: uppdragsnummer", "Identity: commission number"},
                                                                {"Identitet: projekt", "Identity: project"},
                                                                {"Identitet: kund", "Identity: customer"},
                                                                {"Identitet: kundens referens", "Identity: customer reference"},
                                                                {"Identitet: vår referens", "Identity: our reference"},
                                                                {"Identitet: beskrivning", "Identity: description"},
                                                                {"Identitet: datum", "Identity: date"}}};
// Only these two choices are fixed; ViewSerie appends the variable's name as the third. InfoIndex
// is the list position plus one.
constexpr std::array<GraphListEntry, 2> kGraphSerieLabelChoices{
    {{"Ingen text", "No text"}, {"Använd texten nedan", "Use text below"}}};
// CatAxLabOrient 0 down, 1 horizontal, 2 up, 3 vertical in the chart's orientation codes.
constexpr std::array<int, 4> kGraphChartOrientation{3, 0, 2, 1};

constexpr int kChartTextDamaged = 9144;
constexpr int kChartTextNotSaved = 9145;
constexpr int kChartTextTooMany = 9146;
constexpr int kChartTextLegendValue = 9147;
constexpr int kChartTextNotDefinition = 9148;
constexpr int kChartTextTooLong = 9149;

std::string GraphText(int n) { return popt().Language().Strings(static_cast<Integer>(n)); }

std::string GraphShown(const GraphListEntry& entry) { return CaptionByLanguage(entry.swedish, entry.english); }

// The numbered entries of the series and data-file lists: "Serie 1" / "Series 1".
std::string GraphNumbered(const char* swedish, const char* english, int n) {
  return CaptionByLanguage(swedish, english) + " " + std::to_string(n);
}

Integer GraphInteger(const std::string& field) { return CInt(FileReader::FieldNumber(field)); }

void GraphFourValues(FileReader& FR, const char* key, std::string_view S, std::array<Single, 5>& v) {
  // The current values go in first because GetData_Scale leaves its outputs alone when the line is
  // missing. Slot 0 is unused and set to 0; the four values sit in 1..4.
  double a = v[1], b = v[2], c = v[3], d = v[4];
  FR.GetData_Scale(key, 1, S, a, b, c, d);
  v = {0, CSng(a), CSng(b), CSng(c), CSng(d)};
}

void GraphFourFlags(FileReader& FR, const char* key, std::string_view S, std::array<Integer, 5>& v) {
  double a = v[1], b = v[2], c = v[3], d = v[4];
  FR.GetData_Scale(key, 1, S, a, b, c, d);
  v = {0, CInt(a), CInt(b), CInt(c), CInt(d)};
}

void GraphSelect(FormAccess& form, const ControlId& list, int item) {
  // An item outside the list, such as -1 or any item of an empty list, leaves the selection as it
  // is.
  if (item >= 0 && item < form.ListCount(list)) form.SetListIndex(list, item);
}

}  // namespace

std::string GraphNoDataEntry() { return CaptionByLanguage("Inga data", "No data"); }

Graph::Graph() {
  // Slot 0 only pads the table: series 1 starts red, 2 green, 3 blue, and so on up to 7, white.
  // Series above 7 keep the default fill of Serie.
  static constexpr std::array<Long, 8> kStartColours{0,
                                                     MakeColour(255, 0, 0),
                                                     MakeColour(0, 255, 0),
                                                     MakeColour(0, 0, 255),
                                                     MakeColour(255, 255, 0),
                                                     MakeColour(255, 0, 255),
                                                     MakeColour(0, 255, 255),
                                                     MakeColour(255, 255, 255)};
  for (int n = 0; n < kStorage; ++n) {
    // RefText is the name that SetData and ViewSerie look up in the variable list, so a fresh
    // series stays unlinked unless a variable bears this very name.
    series_[static_cast<std::size_t>(n)].RefText = "Serie " + std::to_string(n);
    if (n >= 1 && n <= 7) series_[static_cast<std::size_t>(n)].FillColor = kStartColours[static_cast<std::size_t>(n)];
    files_[static_cast<std::size_t>(n)].RefText = "Value " + std::to_string(n);
  }
}

// ---- Tables ----------------------------------------------------------------------------------

void Graph::SetVariablelistData(int i, std::string text) {
  CheckSubscript(i, 0, kTableSize - 1);
  variablelist_[static_cast<std::size_t>(i)] = std::move(text);
  // The lists are read up to this maximum, and it only grows here: writing a shorter list later
  // leaves the old entries above it listed.
  if (i > VariablelistDataMax) VariablelistDataMax = static_cast<Integer>(i);
}
void Graph::SetFileData(int i, int j, std::string text) {
  CheckSubscript(i, 0, 100);
  CheckSubscript(j, 0, 100);
  // One flat table of 101 by 101 texts: entry (2, 3) is at 2 * 101 + 3 = 205.
  fileData_[static_cast<std::size_t>(i * 101 + j)] = std::move(text);
}
void Graph::SetVariableValue(int v, int f, std::string text) {
  CheckSubscript(v, -10, 100);
  CheckSubscript(f, 0, 100);
  // Variables run from -10, hence the shift: variable -1 of file 4 is at 9 * 101 + 4 = 913.
  // Variables -1 to -7 hold a file's identity texts, used as row labels.
  variableValue_[static_cast<std::size_t>((v + 10) * 101 + f)] = std::move(text);
}
const std::string& Graph::GetVariableValue(int v, int f) const {
  CheckSubscript(v, -10, 100);
  CheckSubscript(f, 0, 100);
  return variableValue_[static_cast<std::size_t>((v + 10) * 101 + f)];
}
void Graph::SetFilelistData(int i, std::string text) {
  CheckSubscript(i, 0, kTableSize - 1);
  filelist_[static_cast<std::size_t>(i)] = std::move(text);
  if (i > FilelistDataMax) FilelistDataMax = static_cast<Integer>(i);
}
void Graph::SetFileParameterData(int i, std::string text) {
  CheckSubscript(i, 0, kTableSize - 1);
  fileParameters_[static_cast<std::size_t>(i)] = std::move(text);
  if (i > FileParameterDataMax) FileParameterDataMax = static_cast<Integer>(i);
}
void Graph::SetNameVariable(int i, std::string text) {
  CheckSubscript(i, 0, 100);
  nameVariable_[static_cast<std::size_t>(i)] = std::move(text);
}
const std::string& Graph::VariablelistData(int i) const {
  CheckSubscript(i, 0, kTableSize - 1);
  return variablelist_[static_cast<std::size_t>(i)];
}
const std::string& Graph::FilelistData(int i) const {
  CheckSubscript(i, 0, kTableSize - 1);
  return filelist_[static_cast<std::size_t>(i)];
}
const std::string& Graph::NameVariable(int i) const {
  CheckSubscript(i, 0, 100);
  return nameVariable_[static_cast<std::size_t>(i)];
}

// ---- Indexed items ---------------------------------------------------------------------------

void Graph::ChckSerieIndex(int& n) const {
  // An index out of range is replaced, not refused: it becomes the series on show, or 1 when that
  // is not valid either. Passing 0 therefore means the current series.
  if (n <= 0 || n >= kStorage - 1) n = (SeriePresent >= 1 && SeriePresent <= kMaxItems) ? SeriePresent : 1;
}
void Graph::ChckFileIndex(int& n) const {
  if (n <= 0 || n >= kStorage - 1) n = (FilePresent >= 1 && FilePresent <= kMaxItems) ? FilePresent : 1;
}
Graph::Serie& Graph::SerieAt(int n) {
  ChckSerieIndex(n);
  return series_[static_cast<std::size_t>(n)];
}
const Graph::Serie& Graph::SerieAt(int n) const {
  ChckSerieIndex(n);
  return series_[static_cast<std::size_t>(n)];
}
Graph::DataFile& Graph::FileAt(int k) {
  ChckFileIndex(k);
  return files_[static_cast<std::size_t>(k)];
}
const Graph::DataFile& Graph::FileAt(int k) const {
  ChckFileIndex(k);
  return files_[static_cast<std::size_t>(k)];
}

Integer Graph::SerieRefIndex(int n) const { return SerieAt(n).RefIndex; }
void Graph::SetSerieRefIndex(int n, Integer v) { SerieAt(n).RefIndex = v; }
const std::string& Graph::SerieRefText(int n) const { return SerieAt(n).RefText; }
void Graph::SetSerieRefText(int n, std::string v) { SerieAt(n).RefText = std::move(v); }
const std::string& Graph::SerieInfoText(int n) const { return SerieAt(n).InfoText; }
void Graph::SetSerieInfoText(int n, std::string v) { SerieAt(n).InfoText = std::move(v); }
Integer Graph::SerieInfoIndex(int n) const { return SerieAt(n).InfoIndex; }
void Graph::SetSerieInfoIndex(int n, Integer v) { SerieAt(n).InfoIndex = v; }
Long Graph::SerieFillColor(int n) const { return SerieAt(n).FillColor; }
void Graph::SetSerieFillColor(int n, Long v) { SerieAt(n).FillColor = v; }
void Graph::SetSerieFillColorAuto(int n, Integer v) { SerieAt(n).FillColorAuto = v; }
Integer Graph::FileRefIndex(int k) const { return FileAt(k).RefIndex; }
void Graph::SetFileRefIndex(int k, Integer v) { FileAt(k).RefIndex = v; }
void Graph::SetFileRefText(int k, std::string v) { FileAt(k).RefText = std::move(v); }
void Graph::SetFileInfoIndex(int k, Integer v) { FileAt(k).InfoIndex = v; }
void Graph::SetFileInfoData(int k, std::string v) { FileAt(k).InfoData = std::move(v); }

const Variant& Graph::Datatograph(int row, int col) const { return data_.At(row, col); }

void Graph::SetSize(double left, double top, double width, double height) {
  // Slot 0 is unused; the order left, top, width, height is the one DrawGraph passes to Move and
  // the file stores.
  Size = {0, CSng(left), CSng(top), CSng(width), CSng(height)};
}
void Graph::SetScale(double MinX, double MinY, double MaxX, double MaxY) {
  Scale = {0, CSng(MinX), CSng(MinY), CSng(MaxX), CSng(MaxY)};
}
void Graph::StoreFont(const std::string& name, std::optional<double> size, std::optional<Long> effect,
                      std::optional<Long> colour, std::optional<Long> style) {
  // Each part is optional: an empty name or an absent value keeps what is stored, so a caller can
  // change the size alone.
  if (!name.empty()) Font.name = name;
  if (size) Font.size = CSng(*size);
  if (effect) Font.effect = *effect;
  if (colour) Font.colour = *colour;
  if (style) Font.style = *style;
}

// ---- The form --------------------------------------------------------------------------------

void Graph::SetSelectebly(FormAccess& form) const {
  // Fills the lists from which SetDataToForm then selects, so it has to run first. Each list is
  // cleared before filling, and repeated calls do not double the entries.
  form.Clear("TextOrientCatLabel");
  for (const GraphListEntry& t : kGraphLabelOrientations) form.AddItem("TextOrientCatLabel", GraphShown(t));
  form.Clear("GraphType");
  for (const GraphTypeEntry& t : kGraphTypes)
    form.AddItem("GraphType", std::string(IsEnglishLanguage() ? t.name : t.swedish));
  form.Clear("VariableList");
  // Variables start at 1, so list position 0 is variable 1 and a series' RefIndex is the position
  // plus one.
  for (int i = 1; i <= VariablelistDataMax; ++i) form.AddItem("VariableList", VariablelistData(i));
  form.Clear("SelectedFile");
  // Files start at 0, so position and file number agree here, yet a data file's RefIndex is the
  // position plus one: RefIndex 1 means file 0.
  for (int i = 0; i <= FilelistDataMax; ++i) form.AddItem("SelectedFile", FilelistData(i));
  form.Clear("DefStapleInfoChoise");
  for (const GraphListEntry& t : kGraphFileLabelChoices) form.AddItem("DefStapleInfoChoise", GraphShown(t));
}

void Graph::SetDataToForm(FormAccess& form, Legends& legends, const std::function<void()>& legentClick) {
  // An unknown type, or an unfilled type list, is reported, and the rest of the form is still
  // filled.
  if (GraphType >= 0 && GraphType < form.ListCount("GraphType")) {
    form.SetListIndex("GraphType", GraphType);
  } else {
    MsgBox(CaptionByLanguage("Diagramtypen finns inte i listan", "The type of graph is not in the list"), vbOKOnly);
  }
  form.SetText("SerieCount", std::to_string(SerieCount));
  // ViewSerieStart moves SeriePresent to the series it really shows, which is the first when the
  // stored one exceeds SerieCount.
  ViewSerieStart(form, SeriePresent);
  form.SetText("FileCount", std::to_string(FileCount));
  if (FilePresent < 1) FilePresent = 1;
  ViewFileStart(form, FilePresent);
  for (int i = 0; i < 4; ++i) {
    // Form boxes count from 0, the stored arrays from 1. The boxes show whole numbers; the stored
    // values keep their fractions.
    form.SetText(ControlId("PictureboxSize", i), std::to_string(CLng(Size[static_cast<std::size_t>(i + 1)])));
    form.SetText(ControlId("PictureBoxScale", i), std::to_string(CLng(Scale[static_cast<std::size_t>(i + 1)])));
  }
  form.SetValue("ScaleAuto", ScaleAuto);
  form.SetText("FontNameList", Font.name);
  form.SetText("GFontSize", CStr(Font.size));
  // The style holds bold in 1 and italic in 2, the effect strike-through in 256 and underline in
  // 512; each division brings the masked bit down to 0 or 1. Style 3 ticks both bold and italic.
  form.SetValue("GFontBold", Font.style & 1);
  form.SetValue("GFontItalic", (Font.style & 2) / 2);
  form.SetValue("GFontUnderLine", (Font.effect & 512) / 512);
  form.SetValue("GFontStrikeThrue", (Font.effect & 256) / 256);
  for (int i = 0; i < 4; ++i) {
    const auto a = static_cast<std::size_t>(i + 1);
    // These boxes must be filled before SetXaxis is called: it reads flags and values back from
    // them and would otherwise overwrite the stored ones with old form contents.
    form.SetValue(ControlId("Axis1Auto", i), PrimAxisAuto[a]);
    form.SetText(ControlId("Axis1", i), CStr(PrimAxisValue[a]));
    form.SetValue(ControlId("Axis2Auto", i), SecAxisAuto[a]);
    form.SetText(ControlId("Axis2", i), CStr(SecAxisValue[a]));
  }
  form.SetValue("UsePrimAxis", UsePrimAxis);
  form.SetVisible("PrimAxisHide", UsePrimAxis == 0);
  SetXaxis(1, form);
  form.SetValue("UseSecAxis", UseSecAxis);
  form.SetValue("AutoCatLabel", CatAxLabAuto);
  GraphSelect(form, "TextOrientCatLabel", CatAxLabOrient);
  form.SetVisible("SecAxisHide", UseSecAxis == 0);
  SetXaxis(2, form);
  form.SetValue("UseCatAxis", UseCatAxis);
  legends.ListAll(form, 0);
  form.SetValue("Legent", LegendName.empty() ? 0 : 1);
  if (legentClick) legentClick();
  form.SetValue("Stacking", Stacking);
}

// Rebuilds the series list and shows one entry. A start beyond SerieCount falls back to the first;
// the list position plus one is the series number given to ViewSerie.
void Graph::ViewSerieStart(FormAccess& form, int StartObject) {
  form.Clear("SelectedSerie");
  for (int n = 1; n <= SerieCount; ++n) form.AddItem("SelectedSerie", GraphNumbered("Serie", "Series", n));
  if (StartObject <= SerieCount) {
    GraphSelect(form, "SelectedSerie", StartObject - 1);
  } else {
    GraphSelect(form, "SelectedSerie", 0);
  }
  ViewSerie(form, form.ListIndex("SelectedSerie") + 1);
}

void Graph::ViewFileStart(FormAccess& form, int /*start*/) {
  form.SetText("FileCount", std::to_string(FileCount));
  form.Clear("SelectedFileIndex");
  if (FileCount < 1) FileCount = 1;
  for (int k = 1; k <= FileCount; ++k) form.AddItem("SelectedFileIndex", GraphNumbered("Fil", "File", k));
  GraphSelect(form, "SelectedFileIndex", 0);
  ViewFile(form, 1);
}

// Shows series n and makes it the current one. It also links RefIndex anew by name, so viewing a
// series can change what is stored for it.
void Graph::ViewSerie(FormAccess& form, int n) {
  CheckSubscript(n, 0, kStorage - 1);
  Serie& s = series_[static_cast<std::size_t>(n)];
  SeriePresent = static_cast<Integer>(n);
  form.SetValue("SerieAutoColor", s.FillColorAuto);
  Long shown = s.FillColor;
  // An automatic colour is shown as the chart draws it now, provided the form has the chart and
  // the chart has this column; otherwise the stored colour is shown.
  if (s.FillColorAuto != 0) {
    if (ChartControl* chart = form.HasControl("mschart") ? form.Chart("mschart") : nullptr;
        chart != nullptr && n >= 1 && n <= chart->ColumnCount())
      shown = GetColor(chart->Look(n));
  }
  form.SetBackColor("SerieColor", shown);
  const int count = form.ListCount("VariableList");
  bool found = false;
  for (int i = 0; i < count && !found; ++i) {
    // The name decides and the index follows from it, since the order of the variables may differ
    // from the one a definition was saved with. The first of equal names wins. Without a match
    // RefIndex stays and the list shows its first entry.
    if (form.List("VariableList", i) == s.RefText) {
      s.RefIndex = static_cast<Integer>(i + 1);
      form.SetListIndex("VariableList", i);
      found = true;
    }
  }
  if (!found && count > 0) form.SetListIndex("VariableList", 0);
  // NameVariable raises outside 0..100, hence the clamp on an index that may come from a file.
  const std::string& variableName = NameVariable(std::clamp<int>(s.RefIndex, 0, 100));
  form.Clear("SerieInfo");
  for (const GraphListEntry& t : kGraphSerieLabelChoices) form.AddItem("SerieInfo", GraphShown(t));
  form.AddItem("SerieInfo", variableName);
  GraphSelect(form, "SerieInfo", s.InfoIndex >= 1 && s.InfoIndex <= 3 ? s.InfoIndex - 1 : 0);
  // The text box follows the choice: hidden for no text, editable for the series' own text, and
  // shown but locked for the variable's name.
  switch (s.InfoIndex) {
    case 1:
      form.SetText("SerieInfoText", "");
      form.SetVisible("SerieInfoText", false);
      form.SetEnabled("SerieInfoText", false);
      break;
    case 2:
      form.SetText("SerieInfoText", s.InfoText);
      form.SetVisible("SerieInfoText", true);
      form.SetEnabled("SerieInfoText", true);
      break;
    case 3:
      form.SetText("SerieInfoText", variableName);
      form.SetVisible("SerieInfoText", true);
      form.SetEnabled("SerieInfoText", false);
      break;
    default: break;
  }
}

// Shows data file k and makes it the current one. A RefIndex below 1 becomes 1 here, so viewing
// links an unlinked data file to file 0; SetData leaves the rows of unlinked ones empty.
void Graph::ViewFile(FormAccess& form, int k) {
  CheckSubscript(k, 0, kStorage - 1);
  DataFile& d = files_[static_cast<std::size_t>(k)];
  FilePresent = static_cast<Integer>(k);
  if (d.RefIndex < 1) d.RefIndex = 1;
  const int files = form.ListCount("SelectedFile");
  // A reference past the end of the list only changes what is selected; RefIndex itself is kept,
  // and the label text below still follows it.
  if (d.RefIndex - 1 < files) {
    form.SetListIndex("SelectedFile", d.RefIndex - 1);
  } else if (files > 0) {
    form.SetListIndex("SelectedFile", 0);
  } else {
    form.AddItem("SelectedFile", GraphNoDataEntry());
    form.SetListIndex("SelectedFile", 0);
  }
  const int choices = form.ListCount("DefStapleInfoChoise");
  if (d.InfoIndex >= 1 && d.InfoIndex <= choices) {
    form.SetListIndex("DefStapleInfoChoise", d.InfoIndex - 1);
  } else if (choices > 0) {
    form.SetListIndex("DefStapleInfoChoise", 0);
  }
  const int c = d.InfoIndex;
  const int f = d.RefIndex - 1;
  std::string text;
  if (c == 1) {
    text = d.InfoData;
  } else if (c == 2) {
    if (f < kTableSize) text = FilelistData(f);
  } else if (2 - c >= -10 && 2 - c <= 100 && f <= 100) {
    text = GetVariableValue(2 - c, f);
  }
  form.SetText("DefStapleInfo", text);
  form.SetEnabled("DefStapleInfo", c == 1);
}

// Takes the axis settings from the form, lets the chart work out an automatic scale and copies its
// figures into the values whose flag is set. nr is 1 for the primary and 2 for the secondary axis;
// other numbers do nothing.
void Graph::SetXaxis(int nr, FormAccess& form) {
  if (nr != 1 && nr != 2) return;
  std::array<Integer, 5>& flags = nr == 1 ? PrimAxisAuto : SecAxisAuto;
  std::array<Single, 5>& values = nr == 1 ? PrimAxisValue : SecAxisValue;
  const std::string autoName = nr == 1 ? "Axis1Auto" : "Axis2Auto";
  const std::string boxName = nr == 1 ? "Axis1" : "Axis2";
  for (int i = 1; i <= 4; ++i) {
    flags[static_cast<std::size_t>(i)] = CInt(form.Value(ControlId(autoName, i - 1)));
    values[static_cast<std::size_t>(i)] = CSng(TextToDouble(form.Text(ControlId(boxName, i - 1))));
  }
  ChartControl& chart = ChartOf(form, "mschart");
  const ChartAxis axis = nr == 1 ? ChartAxis::Y : ChartAxis::Y2;
  ValueScale scale = chart.Scale(axis);
  // The scale is made automatic and the chart refreshed first, so that ShownScale returns what the
  // chart picks for its present data.
  scale.automatic = true;
  chart.SetScale(axis, scale);
  chart.Refresh();
  ValueScale shown = chart.ShownScale(axis);
  shown.automatic = false;
  chart.SetScale(axis, shown);
  // Slots 1 to 4 are maximum, minimum, major and minor division, the order of the form boxes and
  // of the file. With flags 1, 0, 0, 0 only the maximum is taken over and the other three keep
  // what was typed.
  const std::array<double, 5> chosen{0, shown.maximum, shown.minimum, static_cast<double>(shown.majorDivision),
                                     static_cast<double>(shown.minorDivision)};
  for (int i = 1; i <= 4; ++i) {
    if (flags[static_cast<std::size_t>(i)] == 0) continue;
    values[static_cast<std::size_t>(i)] = CSng(chosen[static_cast<std::size_t>(i)]);
    form.SetText(ControlId(boxName, i - 1), CStr(values[static_cast<std::size_t>(i)]));
  }
}

// ---- Drawing ---------------------------------------------------------------------------------

std::string Graph::RowLabel(int k) const {
  // The file number has to be checked by the caller, as SetData does, since FilelistData and
  // GetVariableValue raise outside their tables.
  const DataFile& d = files_[static_cast<std::size_t>(k)];
  const int f = d.RefIndex - 1;
  switch (d.InfoIndex) {
    case 1: return d.InfoData;
    case 2: return FilelistData(f);
    case 3: case 4: case 5: case 6: case 7: case 8: case 9: return GetVariableValue(2 - d.InfoIndex, f);
    default: return {};
  }
}

void Graph::SetData() {
  const int files = std::clamp<int>(FileCount, 0, kMaxItems);
  const int count = std::clamp<int>(SerieCount, 0, kMaxItems);
  // Row 0 and column 0 carry the labels, so two files and three series need a grid of 3 by 4. The
  // clamps keep the loops within the stored items whatever the counts say.
  ChartGrid grid(files + 1, count + 1);
  grid.At(0, 0) = std::string();
  for (int n = 1; n <= count; ++n) {
    Serie& s = series_[static_cast<std::size_t>(n)];
    // The link is made anew by name each time, so it survives a changed order of the variables. A
    // name that is not found leaves 0, and the cells below are then read from variable 0.
    s.RefIndex = 0;
    for (int i = 1; i <= VariablelistDataMax; ++i) {
      if (VariablelistData(i) == s.RefText) {
        s.RefIndex = static_cast<Integer>(i);
        break;
      }
    }
    std::string label;
    if (s.InfoIndex == 2) label = s.InfoText;
    if (s.InfoIndex == 3) label = NameVariable(s.RefIndex);
    grid.At(0, n) = label;
  }
  for (int k = 1; k <= files; ++k) {
    const int f = files_[static_cast<std::size_t>(k)].RefIndex - 1;
    // A data file never shown points at no file: its row stays empty.
    if (f < 0 || f > 100) continue;
    if (files_[static_cast<std::size_t>(k)].InfoIndex >= 1 && files_[static_cast<std::size_t>(k)].InfoIndex <= 9)
      grid.At(k, 0) = RowLabel(k);
    for (int n = 1; n <= count; ++n) {
      const std::string& text = GetVariableValue(series_[static_cast<std::size_t>(n)].RefIndex, f);
      grid.At(k, n) = CDbl(NumValue(std::string_view(text)));
    }
  }
  // The new grid replaces the old one only when complete; a raise above leaves data_ as it was.
  data_ = std::move(grid);
}

void Graph::Colorit(SeriesLook& look, Long colour) {
  // The lowest byte is red, then come green and blue: 33023 splits into 255, 128 and 0. GetColor
  // puts the parts together again in the same order.
  const int red = colour & 0xFF;
  const int green = (colour >> 8) & 0xFF;
  const int blue = (colour >> 16) & 0xFF;
  look.fillColour = MakeColour(red, green, blue);
}

Long Graph::GetColor(const SeriesLook& look) {
  return ColourRed(look.fillColour) + 256 * ColourGreen(look.fillColour) + 65536 * ColourBlue(look.fillColour);
}

void Graph::DrawGraph(ChartControl& chart, const Legends& legends) {
  // SetData runs before the chart is touched, so a raise in it leaves the old drawing.
  SetData();
  chart.Reset();
  ChartBackdrop backdrop;
  backdrop.fillStyle = 1;
  backdrop.fillColour = kColourWhite;
  chart.SetBackdrop(backdrop);
  // Without series the chart gets only its white background; size, axes and legend are not set.
  if (SerieCount > 0) {
    // GraphType is a position in kGraphTypes, whose chartCode is what the control takes. A bad
    // position is reported, and drawing goes on with the type the chart has after Reset.
    if (GraphType >= 0 && GraphType < static_cast<Long>(kGraphTypes.size())) {
      chart.SetChartType(kGraphTypes[static_cast<std::size_t>(GraphType)].chartCode);
    } else {
      MsgBox(CaptionByLanguage("Fel! Kod 2004-389-12", "Error! code 2004-389-12"), vbOKOnly);
    }
    chart.SetStacking(Stacking != 0);
    chart.SetChartData(data_);
    // Looks are set by column number, so they are skipped unless the chart has at least as many
    // columns as there are series.
    if (chart.ColumnCount() >= SerieCount) {
      for (int n = 1; n <= SerieCount; ++n) {
        SeriesLook look = chart.Look(n);
        look.brushStyle = brush_style::Solid;
        Colorit(look, SerieFillColor(n));
        look.edgeColour = kColourBlack;
        chart.SetLook(n, look);
      }
      chart.SetPlotOutline(kColourBlack);
    }
    ChartFont labels;
    labels.name = Font.name;
    labels.size = Font.size;
    labels.style = static_cast<int>(Font.style);
    chart.SetAxisLabelFont(0, labels);
    chart.SetCategoryLabelAuto(CatAxLabAuto != 0);
    // The stored position is translated to the chart's code: 0 (down) becomes 3. A number outside
    // 0..3 leaves the chart's orientation alone.
    if (CatAxLabOrient >= 0 && CatAxLabOrient <= 3)
      chart.SetCategoryLabelOrientation(kGraphChartOrientation[static_cast<std::size_t>(CatAxLabOrient)]);
    chart.SetSecondAxisShown(true);
    chart.SetAxisLabelFont(1, labels);
    chart.SetAxisLabelFont(2, labels);
    if (ScaleAuto == 0) chart.SetPlotRect(ChartRect{Scale[1], Scale[2], Scale[3], Scale[4]});
    chart.Move(Size[1], Size[2], Size[3], Size[4]);
    // The scale is given as fixed without looking at the automatic flags, because SetXaxis puts
    // the chart's own figures into these values where a flag is set. Divisions are rounded to
    // whole numbers.
    auto fixed = [](const std::array<Single, 5>& v) {
      ValueScale s;
      s.automatic = false;
      s.maximum = v[1];
      s.minimum = v[2];
      s.majorDivision = CInt(v[3]);
      s.minorDivision = CInt(v[4]);
      return s;
    };
    if (UsePrimAxis != 0) {
      chart.SetScale(ChartAxis::Y, fixed(PrimAxisValue));
    } else {
      chart.SetUniformAxis(true);
    }
    if (UseSecAxis != 0) chart.SetScale(ChartAxis::Y2, fixed(SecAxisValue));
    // An empty LegendName means no legend; SetDataToForm uses the same test for the Legent box.
    if (!LegendName.empty()) {
      legends.SetToChart(chart);
    } else {
      chart.SetShowLegend(false);
    }
  }
  chart.Refresh();
}

// ---- The file --------------------------------------------------------------------------------

void Graph::Save(ChartFileLines& out, std::string_view S) const {
  // The counts are checked before the first line is added, as the loops below index the fixed
  // storage directly. The keys come in the order in which load asks for them, which keeps
  // FileReader's search from the last hit short.
  if (SerieCount > kMaxItems || FileCount > kMaxItems) Raise(Err::SubscriptOutOfRange);
  out.Key("LegendName", S, LegendName);
  out.Key("SeriePresent", S, SeriePresent);
  out.Key("SerieCount", S, SerieCount);
  out.Key("SerieLegent", S, SerieLegent);
  for (int n = 1; n <= SerieCount; ++n) {
    const Serie& s = series_[static_cast<std::size_t>(n)];
    out.Key(FileReader::ArrayStr("SerieRef", n), S, s.RefIndex, s.RefText);
    out.Key(FileReader::ArrayStr("SerieFillColorAuto", n), S, s.FillColorAuto);
    out.Key(FileReader::ArrayStr("SerieFillColor", n), S, s.FillColor);
    out.Key(FileReader::ArrayStr("SerieInfo", n), S, s.InfoIndex, s.InfoText);
  }
  out.Key("FilePresent", S, FilePresent);
  out.Key("FileCount", S, FileCount);
  for (int k = 1; k <= FileCount; ++k) {
    const DataFile& d = files_[static_cast<std::size_t>(k)];
    out.Key(FileReader::ArrayStr("FileRef", k), S, d.RefIndex, d.RefText);
    out.Key(FileReader::ArrayStr("FileInfo", k), S, d.InfoIndex, d.InfoText);
    out.Key(FileReader::ArrayStr("FileInfoData", k), S, d.InfoData);
  }
  // Each axis takes three lines: its use, its four flags and its four values, the last two under a
  // key numbered 1, as in PrimAxisAuto(1).
  auto axis = [&](const char* use, Integer flag, const char* autoKey, const std::array<Integer, 5>& a,
                  const char* valueKey, const std::array<Single, 5>& v) {
    out.Key(use, S, flag);
    out.Key(FileReader::ArrayStr(autoKey, 1), S, a[1], a[2], a[3], a[4]);
    out.Key(FileReader::ArrayStr(valueKey, 1), S, v[1], v[2], v[3], v[4]);
  };
  axis("UsePrimAxis", UsePrimAxis, "PrimAxisAuto", PrimAxisAuto, "PrimAxisValue", PrimAxisValue);
  axis("UseSecAxis", UseSecAxis, "SecAxisAuto", SecAxisAuto, "SecAxisValue", SecAxisValue);
  axis("UseCatAxis", UseCatAxis, "CatAxisAuto", CatAxisAuto, "CatAxisValue", CatAxisValue);
  out.Key("CatAxLabAuto", S, CatAxLabAuto);
  out.Key("CatAxLabOrient", S, CatAxLabOrient);
  out.Key("Stacking", S, Stacking);
  out.Key(FileReader::ArrayStr("G.Font", 1), S, Font.name, Font.size, Font.effect, Font.colour, Font.style);
  out.Key("ScaleAuto", S, ScaleAuto);
  out.Key(FileReader::ArrayStr("G.Scale", 1), S, Scale[1], Scale[2], Scale[3], Scale[4]);
  out.Key(FileReader::ArrayStr("G.Size", 1), S, Size[1], Size[2], Size[3], Size[4]);
  // The chart type has a line of its own: readers find each line by its key, so an older one
  // passes over it.
  out.Key("GraphType", S, GraphType);
}

void Graph::load(std::string_view S, FileReader& FR) {
  // Reading goes into a copy that replaces the object at the end, so a raise halfway leaves the
  // definition unchanged. Missing plain keys read as 0 or empty text, while a missing line of four
  // values keeps what the object held.
  Graph g = *this;
  g.LegendName = FR.ReadStr("LegendName", S);
  g.SeriePresent = GraphInteger(FR.ReadStr("SeriePresent", S));
  g.SerieCount = GraphInteger(FR.ReadStr("SerieCount", S));
  g.SerieLegent = GraphInteger(FR.ReadStr("SerieLegent", S));
  // Checked before the loop, which indexes fixed storage. A count of zero or less reads no series.
  if (g.SerieCount > kMaxItems) Raise(Err::SubscriptOutOfRange);
  for (int n = 1; n <= g.SerieCount; ++n) {
    Serie& s = g.series_[static_cast<std::size_t>(n)];
    // GetData_Index works with doubles and leaves them alone when the line is missing, so the
    // present index goes in first and comes back through CInt.
    double index = s.RefIndex;
    FR.GetData_Index("SerieRef", n, S, index, s.RefText);
    s.RefIndex = CInt(index);
    s.FillColorAuto = GraphInteger(FR.ReadStrA("SerieFillColorAuto", n, S));
    s.FillColor = CLng(FileReader::FieldNumber(FR.ReadStrA("SerieFillColor", n, S)));
    index = s.InfoIndex;
    FR.GetData_Index("SerieInfo", n, S, index, s.InfoText);
    s.InfoIndex = CInt(index);
  }
  g.FilePresent = GraphInteger(FR.ReadStr("FilePresent", S));
  g.FileCount = GraphInteger(FR.ReadStr("FileCount", S));
  if (g.FileCount > kMaxItems) Raise(Err::SubscriptOutOfRange);
  for (int k = 1; k <= g.FileCount; ++k) {
    DataFile& d = g.files_[static_cast<std::size_t>(k)];
    double index = d.RefIndex;
    FR.GetData_Index("FileRef", k, S, index, d.RefText);
    d.RefIndex = CInt(index);
    index = d.InfoIndex;
    FR.GetData_Index("FileInfo", k, S, index, d.InfoText);
    d.InfoIndex = CInt(index);
    d.InfoData = FR.ReadStrA("FileInfoData", k, S);
  }
  g.UsePrimAxis = GraphInteger(FR.ReadStr("UsePrimAxis", S));
  GraphFourFlags(FR, "PrimAxisAuto", S, g.PrimAxisAuto);
  GraphFourValues(FR, "PrimAxisValue", S, g.PrimAxisValue);
  g.UseSecAxis = GraphInteger(FR.ReadStr("UseSecAxis", S));
  GraphFourFlags(FR, "SecAxisAuto", S, g.SecAxisAuto);
  GraphFourValues(FR, "SecAxisValue", S, g.SecAxisValue);
  g.UseCatAxis = GraphInteger(FR.ReadStr("UseCatAxis", S));
  GraphFourFlags(FR, "CatAxisAuto", S, g.CatAxisAuto);
  GraphFourValues(FR, "CatAxisValue", S, g.CatAxisValue);
  g.CatAxLabAuto = GraphInteger(FR.ReadStr("CatAxLabAuto", S));
  g.CatAxLabOrient = GraphInteger(FR.ReadStr("CatAxLabOrient", S));
  g.Stacking = GraphInteger(FR.ReadStr("Stacking", S));
  // The zeros are only starting values: GetData_Font sets all of them, to Arial 10 if the line is
  // missing.
  double size = 0, effect = 0, colour = 0, style = 0;
  FR.GetData_Font("G.Font", S, g.Font.name, size, effect, colour, style);
  g.Font.size = CSng(size);
  g.Font.effect = CLng(effect);
  g.Font.colour = CLng(colour);
  g.Font.style = CLng(style);
  g.ScaleAuto = GraphInteger(FR.ReadStr("ScaleAuto", S));
  GraphFourValues(FR, "G.Scale", S, g.Scale);
  GraphFourValues(FR, "G.Size", S, g.Size);
  // A definition of an older writer has no type line: the type stays as it was.
  const std::string type = FR.ReadStr("GraphType", S);
  if (!type.empty()) {
    const Integer t = GraphInteger(type);
    // A type number outside the table is ignored, and the type the object had before is kept.
    if (t >= 0 && t < static_cast<Integer>(kGraphTypes.size())) g.GraphType = t;
  }
  *this = std::move(g);
}

// ---- Whole files -----------------------------------------------------------------------------

bool SaveChartDefinition(const std::filesystem::path& file, const Graph& graph, const Legends& legends) {
  // All lines are collected in memory before WriteTo, so a raise while saving the graph or the
  // legends comes before the file is touched. A runtime error and a failed write both end in the
  // one message below.
  ChartFileLines lines;
  std::string why;
  try {
    graph.Save(lines, kChartFileSeparator);
    legends.Save(lines, kChartFileSeparator);
    const AtomicWriteResult written = lines.WriteTo(file);
    if (written) return true;
    why = written.message;
  } catch (const RuntimeError& e) {
    why = e.Number() == static_cast<int>(Err::SubscriptOutOfRange) ? GraphText(kChartTextTooMany) : e.Description();
  }
  MsgBox(GraphText(kChartTextNotSaved) + "\n" + file.string() + "\n" + why, vbOKOnly | vbExclamation);
  return false;
}

bool LoadChartDefinition(const std::filesystem::path& file, FileReader& reader, Graph& graph, Legends& legends) {
  // The reading is done on copies that are handed over together at the end; a failure before that
  // leaves the caller's reader, graph and legends matching one another.
  FileReader readCopy = reader;
  Graph graphCopy = graph;
  Legends legendsCopy = legends;
  std::string why;
  try {
    std::error_code ec;
    // For a missing file the reader shows its own message, so the one at the end is not shown as
    // well.
    if (!std::filesystem::is_regular_file(file, ec)) return readCopy.load(file);
    // An inner handler is needed because one error number has two meanings: raised by the reader
    // it is too many lines, raised by the loads below it is too many items. Other errors go on to
    // the outer handler.
    try {
      if (!readCopy.load(file)) return false;
    } catch (const RuntimeError& e) {
      if (e.Number() != static_cast<int>(Err::SubscriptOutOfRange)) throw;
      MsgBox(GraphText(kChartTextDamaged) + "\n" + file.string() + "\n" + GraphText(kChartTextTooLong),
             vbOKOnly | vbExclamation);
      return false;
    }
    // Every definition has its series count; without one the file holds no chart at all.
    bool isDefinition = false;
    // The separator is part of the test, so a longer key that merely begins with SerieCount does
    // not pass.
    for (int n = 1; n <= readCopy.LineCount() && !isDefinition; ++n)
      isDefinition = readCopy.Line(n).starts_with(std::string("SerieCount") + std::string(kChartFileSeparator));
    if (!isDefinition) {
      why = GraphText(kChartTextNotDefinition);
    } else {
      graphCopy.load(kChartFileSeparator, readCopy);
      legendsCopy.load(kChartFileSeparator, readCopy);
      // The moves come after both loads, since the legends may still raise when the graph has been
      // read.
      reader = std::move(readCopy);
      graph = std::move(graphCopy);
      legends = std::move(legendsCopy);
      return true;
    }
  } catch (const RuntimeError& e) {
    if (e.Number() == static_cast<int>(Err::SubscriptOutOfRange))
      why = GraphText(kChartTextTooMany);
    else if (e.Number() == static_cast<int>(Err::TypeMismatch))
      why = GraphText(kChartTextLegendValue);
    else
      why = e.Description();
  }
  MsgBox(GraphText(kChartTextDamaged) + "\n" + file.string() + "\n" + why, vbOKOnly | vbExclamation);
  return false;
}

}  // namespace qn7
