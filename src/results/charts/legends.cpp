/*
 * Keeps a numbered set of legend styles and moves them between the options form, the chart control
 * and the chart-definition file. Styles stand in slots 1 to Count, Present is the number of the
 * current one, and slot 0 takes a copy of a style when its editing starts. Alignment, orientation
 * and location are held as positions in the form's lists, which are also what the file stores; the
 * code tables turn them into chart values only when SetToChart draws. A chart refers to its legend
 * by name, so SetPresent has to find the number before SetToChart is called without one.
 */
#include "results/charts/legends.h"

#include <cmath>

#include "platform/chart_control.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "results/charts/chart_file_lines.h"
#include "results/charts/file_reader.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kLegendTextFull = 9143;

// Scales is used from index 1: minimum x, minimum y, maximum x, maximum y. This rectangle
// therefore runs from 0,0 to 6000,2000, and the leading 0 is only a filler.
LegendStyle StandardLegendStyle() {
  LegendStyle s;
  s.Name = "Standard";
  s.FontName = "Arial";
  s.Fontsize = 14;
  s.Scales = {0, 0, 0, 6000, 2000};
  return s;
}

template <std::size_t N>
void FillLegendList(FormAccess& form, const char* list, const std::array<LegendCode, N>& codes) {
  form.Clear(list);
  for (const LegendCode& c : codes) form.AddItem(list, std::string(c.listText));
}

// The code is a position in the table, so a table of three entries accepts 0, 1 and 2. Anything
// else gives -1, which the setters below take as "leave the chart as it is".
template <std::size_t N>
int LegendChartValue(const std::array<LegendCode, N>& codes, Long code) {
  if (code < 0 || code >= static_cast<Long>(N)) return -1;
  return codes[static_cast<std::size_t>(code)].chartValue;
}

// A code field of the file: an empty one is the classic type mismatch.
Long LegendCodeField(FileReader& FR, const char* name, int n, std::string_view sep) {
  const std::string v = FR.ReadStrA(name, n, sep);
  // The raise leaves load before its final assignment, so the styles in use are not touched by a
  // half-read file.
  if (v.empty()) Raise(Err::TypeMismatch);
  return CLng(FileReader::FieldNumber(v));
}

// Reduces the box to 0 or 1 because the result is multiplied into flag bits. A bold box with the
// value 2, used as it is, would set bit 2, which is italic.
Long LegendBox(FormAccess& form, const ControlId& id) { return form.Value(id) != 0 ? 1 : 0; }

}  // namespace

// Slot 1 is filled because SetPresent falls back to number 1, slot 0 so that the editing copy also
// starts as a usable style.
Legends::Legends() {
  styles_[0] = StandardLegendStyle();
  styles_[1] = StandardLegendStyle();
}

// The check is against the storage, not against Count, so slot 0 and slots above Count can be
// reached; a number outside the storage raises an error.
const LegendStyle& Legends::Style(int n) const {
  CheckSubscript(n, 0, kStorage - 1);
  return styles_[static_cast<std::size_t>(n)];
}
LegendStyle& Legends::Style(int n) {
  CheckSubscript(n, 0, kStorage - 1);
  return styles_[static_cast<std::size_t>(n)];
}

// The comparison is exact, including upper and lower case, and the first of several equal names
// wins. An unknown or empty name that no style bears selects style 1.
void Legends::SetPresent(std::string_view LegendName) {
  for (int n = 1; n <= Count && n < kStorage; ++n) {
    if (styles_[static_cast<std::size_t>(n)].Name == LegendName) {
      Present = static_cast<Integer>(n);
      return;
    }
  }
  Present = 1;
}

void Legends::SetSelectebly(FormAccess& Form) const {
  FillLegendList(Form, "LegendHorzAlignment", kLegendHorzAlignmentCodes);
  FillLegendList(Form, "LegendOrientation", kLegendOrientationCodes);
  FillLegendList(Form, "LegendVertAlignment", kLegendVertAlignmentCodes);
  FillLegendList(Form, "LegendLocationType", kLegendLocationCodes);
}

void Legends::ViewData(FormAccess& Form) const {
  // The two buttons follow the same limits that SubItem and Additem enforce themselves: one style
  // must remain.
  Form.SetVisible("SubLegend", Count > 1);
  // At most 64 styles.
  Form.SetVisible("Addlegend", Count < kMaxStyles);
}

// Index picks one control of the LegentList array. Row 0 is style 1, so a row number is the style
// number less one; an empty set still shows one row, which gives the selection below something to
// stand on.
void Legends::ListAll(FormAccess& Form, int Index) const {
  const ControlId list("LegentList", Index);
  Form.Clear(list);
  if (Count < 1) {
    Form.AddItem(list, "Standard");
  } else {
    for (int n = 1; n <= Count && n < kStorage; ++n) Form.AddItem(list, styles_[static_cast<std::size_t>(n)].Name);
  }
  Form.SetListIndex(list, 0);
}

// The copy in slot 0 is taken first because GetDataFromEdit writes straight into the style; slot 0
// then still holds the values from before the edit.
void Legends::ViewToEdit(FormAccess& Form, Integer StartObject) {
  Copyitem(StartObject, 0);
  const LegendStyle& s = Style(StartObject);
  Form.SetText("LegendStyleName", s.Name);
  Form.SetListIndex("LegendHorzAlignment", s.HorzAlignment);
  Form.SetListIndex("LegendOrientation", s.Orientation);
  Form.SetListIndex("LegendVertAlignment", s.VertAlignment);
  Form.SetValue("LegendWordWrap", s.WordWrap);
  Form.SetListIndex("LegendLocationType", s.LocationType);
  Form.SetVisible("Legent_def", true);
  for (int k = 0; k < 4; ++k)
    Form.SetText(ControlId("scal", k), Format(s.Scales[static_cast<std::size_t>(k + 1)], "0.0"));
  Form.SetText("LegendFontName", s.FontName);
  Form.SetText("LegendFontsize", Format(s.Fontsize, "0.0"));
  // Each flag is divided by its own bit to give a box value of 0 or 1. A FontStyle of 3 ticks both
  // bold and italic, and a FontEffekt of 512 ticks underline only.
  Form.SetValue("LegendFontBold", s.FontStyle & 1);
  Form.SetValue("LegendFontItalic", (s.FontStyle & 2) / 2);
  Form.SetValue("LegendStrikethrue", (s.FontEffekt & 256) / 256);
  Form.SetValue("LegendFontUnderline", (s.FontEffekt & 512) / 512);
}

// The reverse of ViewToEdit. The font colour and the background have no control here and keep
// their values.
void Legends::GetDataFromEdit(FormAccess& Form, Integer StartObject) {
  LegendStyle& s = Style(StartObject);
  s.Name = Form.Text("LegendStyleName");
  s.HorzAlignment = Form.ListIndex("LegendHorzAlignment");
  s.Orientation = Form.ListIndex("LegendOrientation");
  s.VertAlignment = Form.ListIndex("LegendVertAlignment");
  s.WordWrap = CLng(Form.Value("LegendWordWrap"));
  s.LocationType = Form.ListIndex("LegendLocationType");
  for (int k = 0; k < 4; ++k)
    s.Scales[static_cast<std::size_t>(k + 1)] = CSng(TextToDouble(Form.Text(ControlId("scal", k))));
  s.FontName = Form.Text("LegendFontName");
  s.Fontsize = CSng(TextToDouble(Form.Text("LegendFontsize")));
  s.FontStyle = LegendBox(Form, "LegendFontBold") + 2 * LegendBox(Form, "LegendFontItalic");
  s.FontEffekt = 256 * LegendBox(Form, "LegendStrikethrue") + 512 * LegendBox(Form, "LegendFontUnderline");
}

void Legends::SubItem(FormAccess& /*Form*/, Integer Index) {
  if (Index < 1 || Index > Count) return;
  if (Count <= 1) {
    MsgBox("You cant delete the last legend!", vbOKOnly);
    return;
  }
  // Closes the gap from below upwards, so that a style is read before it is overwritten. With
  // Count 4 and Index 2, style 3 moves to 2 and then 4 to 3, and Count becomes 3.
  for (int i = Index; i <= Count - 1; ++i) Copyitem(i + 1, i);
  --Count;
  Present = Index;
}

void Legends::Copyitem(int FromL, int ToL) { Style(ToL) = Style(FromL); }

void Legends::Additem(FormAccess& Form) {
  if (Count >= kMaxStyles) {
    MsgBox(popt().Language().Strings(kLegendTextFull), vbOKOnly);
    return;
  }
  ++Count;
  // The new style starts as a copy of the current one, so this must come before Present is moved
  // to the new number.
  Copyitem(Present, Count);
  styles_[static_cast<std::size_t>(Count)].Name = "Legend nr " + std::to_string(Count);
  Present = Count;
  // Both LegentList controls are refilled to stay alike, with the new style, the last row,
  // selected.
  for (int e = 0; e < 2; ++e) {
    const ControlId list("LegentList", e);
    Form.Clear(list);
    for (int n = 1; n <= Count; ++n) Form.AddItem(list, styles_[static_cast<std::size_t>(n)].Name);
    Form.SetListIndex(list, Count - 1);
  }
}

void Legends::SetLocationTypeToChart(ChartControl& Chart, Long code) {
  const int v = LegendChartValue(kLegendLocationCodes, code);
  if (v >= 0) Chart.SetLegendLocationType(v);
}
void Legends::SetHorzAlignmentToChart(ChartControl& Chart, Long code) {
  const int v = LegendChartValue(kLegendHorzAlignmentCodes, code);
  if (v < 0) return;
  // The layout is read whole, changed in one field and written back, so the orientation and
  // vertical alignment already set survive.
  LegendTextLayout layout = Chart.LegendLayout();
  layout.horzAlignment = v;
  Chart.SetLegendLayout(layout);
}
void Legends::SetOrientationToChart(ChartControl& Chart, Long code) {
  const int v = LegendChartValue(kLegendOrientationCodes, code);
  if (v < 0) return;
  LegendTextLayout layout = Chart.LegendLayout();
  layout.orientation = v;
  Chart.SetLegendLayout(layout);
}
void Legends::SetVertAlignmentToChart(ChartControl& Chart, Long code) {
  const int v = LegendChartValue(kLegendVertAlignmentCodes, code);
  if (v < 0) return;
  LegendTextLayout layout = Chart.LegendLayout();
  layout.vertAlignment = v;
  Chart.SetLegendLayout(layout);
}

// A negative StartObject means the current style.
void Legends::SetToChart(ChartControl& Chart, int StartObject) const {
  const LegendStyle& s = Style(StartObject < 0 ? Present : StartObject);
  Chart.SetShowLegend(true);
  ChartFont font;
  font.name = s.FontName;
  font.size = s.Fontsize;
  font.effect = static_cast<Integer>(s.FontEffekt);
  font.style = static_cast<Integer>(s.FontStyle);
  font.colour = s.FontColor & 0xFFFFFF;
  SetHorzAlignmentToChart(Chart, s.HorzAlignment);
  SetOrientationToChart(Chart, s.Orientation);
  SetVertAlignmentToChart(Chart, s.VertAlignment);
  // Read only after the three setters above have written their parts; an earlier copy would undo
  // them when it is written back below.
  LegendTextLayout layout = Chart.LegendLayout();
  layout.wordWrap = s.WordWrap != 0;
  SetLocationTypeToChart(Chart, s.LocationType);
  // The style's own rectangle counts only for location code 3; for the other codes Scales is not
  // passed on.
  if (s.LocationType == 3) Chart.SetLegendRect({s.Scales[1], s.Scales[2], s.Scales[3], s.Scales[4]});
  // The text always stands to the right, whatever the style's alignment said.
  layout.horzAlignment = 1;
  Chart.SetLegendLayout(layout);
  Chart.SetLegendFont(font);
  ChartFill fill;
  if (s.Background != 0) {
    fill.fillStyle = 1;
    fill.brushStyle = brush_style::Solid;
    fill.fillColour = s.BackgroundColor & 0xFFFFFF;
  }
  // Set even without a background, so that the default fill replaces a backdrop left by a style
  // drawn before.
  Chart.SetLegendBackdrop(fill);
  Chart.SetShowLegend(true);
}

void Legends::Save(ChartFileLines& out, std::string_view S) const {
  out.Key("NrOfLegend", S, Count);
  out.Key("PresentLegend", S, Present);
  for (int n = 1; n <= Count; ++n) {
    const LegendStyle& s = Style(n);
    out.Key(FileReader::ArrayStr("Name", n), S, s.Name);
    out.Key(FileReader::ArrayStr("HorzAlignment", n), S, s.HorzAlignment);
    out.Key(FileReader::ArrayStr("Orientation", n), S, s.Orientation);
    out.Key(FileReader::ArrayStr("VertAlignment", n), S, s.VertAlignment);
    out.Key(FileReader::ArrayStr("WordWrap", n), S, s.WordWrap);
    out.Key(FileReader::ArrayStr("LocationType", n), S, s.LocationType);
    // The order of name, size, effect, colour and style must match the order in which load takes
    // them from GetData_Font.
    out.Key(FileReader::ArrayStr("Font", n), S, s.FontName, s.Fontsize, s.FontEffekt, s.FontColor, s.FontStyle);
    out.Key(FileReader::ArrayStr("Scale", n), S, s.Scales[1], s.Scales[2], s.Scales[3], s.Scales[4]);
  }
}

void Legends::load(std::string_view S, FileReader& FR) {
  // Everything is read into a copy that replaces this object only at the end, so an error on the
  // way leaves the styles, Count and Present unchanged.
  Legends read = *this;
  read.Count = CInt(FileReader::FieldNumber(FR.ReadStr("NrOfLegend", S)));
  read.Present = CInt(FileReader::FieldNumber(FR.ReadStr("PresentLegend", S)));
  // Must stand before the loop, which indexes the storage directly by the count from the file. A
  // count of 0 or less reads no styles.
  if (read.Count > kMaxStyles) Raise(Err::SubscriptOutOfRange);
  for (int n = 1; n <= read.Count; ++n) {
    LegendStyle& s = read.styles_[static_cast<std::size_t>(n)];
    s.Name = FR.ReadStrA("Name", n, S);
    s.HorzAlignment = LegendCodeField(FR, "HorzAlignment", n, S);
    s.Orientation = LegendCodeField(FR, "Orientation", n, S);
    s.VertAlignment = LegendCodeField(FR, "VertAlignment", n, S);
    s.WordWrap = LegendCodeField(FR, "WordWrap", n, S);
    s.LocationType = LegendCodeField(FR, "LocationType", n, S);
    double size = 0, effect = 0, colour = 0, style = 0;
    FR.GetData_Font(FileReader::ArrayStr("Font", n), S, s.FontName, size, effect, colour, style);
    s.Fontsize = CSng(size);
    s.FontEffekt = CLng(effect);
    s.FontColor = CLng(colour);
    s.FontStyle = CLng(style);
    double x1 = s.Scales[1], y1 = s.Scales[2], x2 = s.Scales[3], y2 = s.Scales[4];
    FR.GetData_Scale("Scale", n, S, x1, y1, x2, y2);
    s.Scales = {0, CSng(x1), CSng(y1), CSng(x2), CSng(y2)};
  }
  read.Change = 0;
  *this = std::move(read);
}

}  // namespace qn7
