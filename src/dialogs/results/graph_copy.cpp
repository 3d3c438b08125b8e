/*
 * Draws the duration diagram into the copy window's picture, styles the bar chart, and moves size
 * sets between text fields and numbered records in the program settings. The drawing side works
 * through shared state: ScreenGraph sets the font, layout and day part in the settings and the
 * application state, then runs the diagram routines that take them from there. On the settings
 * side record 0 is the last used set, and records from 1 up to stapleSizeDataNrOf are the named
 * ones. Numbers travel as text in GraphCopySize and are converted on each store and load.
 */
#include "dialogs/results/graph_copy.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "calc/diagram_pane.h"
#include "common/app_state.h"
#include "platform/canvas.h"
#include "printing/diagram_routines.h"
#include "printing/result_diagrams.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/copy_size_class.h"
#include "settings/form_translation.h"
#include "settings/number_input.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

double CopyNumber(const std::string& text) { return NumValue(std::string_view(text)).ToDouble(); }

// Halves round away from zero, so 1500.5 gives "1501"; a loaded size shows no fraction.
std::string WholeText(double value) { return std::to_string(static_cast<long long>(std::lround(value))); }

// The parts of the day a layout draws, in order, and the part its axes are drawn for.
struct LayoutParts {
  // Only the first `count` entries of both arrays are used; in a one-part layout the second entry
  // is filler.
  int count;
  int parts[2];
  int axes[2];
};
// Layouts 3 and 4 give the same parts and differ only in the code ScreenGraph puts in
// VarakPropType. Layout 5 draws parts 1 and 2 but both on the axes of part 0, so the two share one
// scale of axes. Layout 6 takes the default, part 0 alone.
LayoutParts PartsOf(int layout) {
  switch (layout) {
    case 1: return {1, {1, 0}, {1, 0}};
    case 2: return {1, {2, 0}, {2, 0}};
    case 3:
    case 4: return {2, {1, 2}, {1, 2}};
    case 5: return {2, {1, 2}, {0, 0}};
    default: return {1, {0, 0}, {0, 0}};
  }
}

constexpr Long kCopyBackground = 0xFFFFFF, kCopyAxes = 0, kCopyGrid = 0xE0E0E0;

// The diagram routine of the main window's diagram type; none for a type without a button.
void DrawDiagramOfType(Integer type) {
  switch (type) {
    case -2: DrawBuildingTemperatur(Variant(), 0); break;
    case -1: Draw_Build_Temp(0, 0); break;
    case 0: Draw_Klimat_FTemp(0, -1); break;
    case 1: DrawBuilding(0, 0); break;
    default: break;
  }
}

}  // namespace

// A positive size of 0.5 or less also ends as 0 (0.4 gives 0), and ApplyGraphCopyLook then treats
// it like a text that is no number.
double GraphCopyChartPoints(const std::string& sizeText) {
  const std::optional<double> size = StrictNumber(sizeText);
  if (!size || *size <= 0) return 0;
  return std::nearbyint(*size);  // the default rounding: halves to the even number
}

void ApplyGraphCopyLook(ChartControl& chart, const GraphCopyChoices& choices) {
  ChartFont font;
  font.size = GraphCopyChartPoints(choices.fontSize);
  font.name = choices.fontName;
  // A sum of flags: bold 1, italic 2, both 3.
  font.style = (choices.bold ? 1 : 0) + (choices.italic ? 2 : 0);
  // A size that is no number keeps the chart's own.
  if (font.size == 0) font.size = chart.LegendFont().size;
  // The fallback size is read from the legend font before this call replaces it, and the same size
  // then goes to the axis titles and labels as well.
  chart.SetLegendFont(font);
  for (int axis = 0; axis < kChartFontAxes; ++axis) chart.SetAxisTitleFont(axis, font);
  for (int axis = 0; axis < kChartFontAxes; ++axis) chart.SetAxisLabelFont(axis, font);
  chart.SetShowLegend(choices.legend);
  ChartBackdrop backdrop;
  backdrop.fillStyle = 1;
  backdrop.frameWidth = 0;
  backdrop.fillColour = 0xFFFFFF;
  chart.SetBackdrop(backdrop);
}

void ScreenGraph(int layout, const GraphCopyChoices& choices) {
  ProgramSettings& ps = popt();
  // Set before the layout is checked and not put back afterwards, so it stays 0 even after a code
  // that draws nothing.
  ps.prints().ActivePrint = 0;
  ps.VarakPropType = static_cast<Integer>(layout);
  // The destructor resets the layout code on every way out, including the early return below and
  // an exception from a diagram routine. It calls popt() itself because a local class cannot use
  // the function's local `ps`.
  struct BackToTheMainWindow {
    ~BackToTheMainWindow() { popt().VarakPropType = 0; }
  } back;
  // Must stay after `back` is created, or a code outside 1..6 would remain in VarakPropType.
  if (layout < 1 || layout > 6) return;
  // Without a pane, or with a null picture, only the clearing is skipped. It is done once here,
  // not in the loop, so that the second part does not wipe out the first.
  if (const auto& pane = diagramPaneSurfaces().CopyPane)
    if (Canvas* picture = pane()) picture->Cls();
  // These font settings keep their values after the drawing; only VarakPropType is reset.
  ps.VarakPropFontName = choices.fontName;
  ps.VarakPropFontBold = choices.bold;
  ps.VarakPropFontsize = static_cast<Single>(CopyNumber(choices.fontSize));
  ps.VarakPropFontitalic = choices.italic;
  const LayoutParts p = PartsOf(layout);
  for (int i = 0; i < p.count; ++i) {
    // The calls that prepare the pane and its scale get no part as an argument, so the shared day
    // part is set before them. It keeps the last part drawn: layout 3 leaves 2 behind.
    appState().Pv_DayPart = static_cast<Integer>(p.parts[i]);
    PrepareDiagramPane(0, kCopyBackground, kCopyAxes, kCopyGrid);
    SetAutoDiagramScale();
    Integer axes = static_cast<Integer>(p.axes[i]);
    Axlar(axes, kCopyBackground, kCopyAxes, kCopyGrid);
    DrawDiagramOfType(appState().DiagramType);
  }
}

// A row below 1 counts as "New" and shows the number a save would take: with 4 sets in use, 5.
std::string SizeSetInfo(int row) {
  if (row >= 1) return CaptionByLanguage("Ett använt set. Nr = ", "A set in use. No. = ") + std::to_string(row);
  return CaptionByLanguage("Ett nytt set. Nytt nr = ", "A new set. New no. = ") +
         std::to_string(popt().stapleSizeDataNrOf + 1);
}

std::string SizeSetQuestion(SizeSetMode mode, int row) {
  ProgramSettings& ps = popt();
  // A number without a record gives an empty name, so the question can still be put together.
  const auto name = [&ps](int n) {
    const CopySizeClass* set = ps.StapleSizeData(n);
    return set != nullptr ? set->Name : std::string();
  };
  switch (mode) {
    case SizeSetMode::Save:
      if (row >= 1) return "Vill du spara aktuella data på plats (gamla värden skrivs över)" + std::to_string(row);
      return "Vill du spara aktuella data på plats " + std::to_string(ps.stapleSizeDataNrOf + 1);
    case SizeSetMode::Load: return "Vill du hämta värden från plats " + std::to_string(row) + " med namn " + name(row);
    case SizeSetMode::Delete: return "Vill du ta bort värden från plats " + std::to_string(row) + " med namn " + name(row);
  }
  return {};
}

std::string SizeSetQuestionTitle(SizeSetMode mode) {
  switch (mode) {
    case SizeSetMode::Save: return "SPARA";
    case SizeSetMode::Load: return "HÄMTA";
    case SizeSetMode::Delete: return "TA BORT";
  }
  return {};
}

double ClampGraphCopyWidth(double twips) { return std::clamp(twips, kGraphCopyMinWidth, kGraphCopyMaxWidth); }
double ClampGraphCopyHeight(double twips) { return std::clamp(twips, kGraphCopyMinHeight, kGraphCopyMaxHeight); }

// A row below 1 appends a set and any other overwrites one. The result is 0 as well when the
// chosen row has no record.
int SaveSizeSet(int row, const GraphCopySize& fields) {
  ProgramSettings& ps = popt();
  int target = row;
  if (row < 1) {
    // Checked before a record is created, so a full table is left as it was.
    if (ps.stapleSizeDataNrOf >= ProgramSettings::kStapleSizeDataMax) return 0;
    target = ps.stapleSizeDataNrOf + 1;
    ps.StapleSizeDataNew(target);
  }
  CopySizeClass* set = ps.StapleSizeData(target);
  if (set == nullptr) return 0;
  set->Name = fields.name;
  set->Fontsize = static_cast<Single>(CopyNumber(fields.fontSize));
  set->FontName = fields.fontName;
  set->FontBold = fields.bold;
  set->FontItalic = fields.italic;
  // Named sets take the limits here, while set 0 does not: a height of "500" is kept as 1200 in a
  // named set but as 500 by StoreLastGraphCopy.
  set->Height = static_cast<Single>(ClampGraphCopyHeight(CopyNumber(fields.height)));
  set->Width = static_cast<Single>(ClampGraphCopyWidth(CopyNumber(fields.width)));
  set->Legend = fields.legend;
  // The count only grows, and only after the fields are filled: with 4 sets a new one makes it 5,
  // while overwriting set 2 leaves it at 4.
  if (ps.stapleSizeDataNrOf < target) ps.stapleSizeDataNrOf = static_cast<Integer>(target);
  return target;
}

GraphCopySize LoadSizeSet(int row) {
  GraphCopySize f;
  // A negative row reads set 0. Without a record the defaults of GraphCopySize are returned.
  const CopySizeClass* set = popt().StapleSizeData(std::max(row, 0));
  if (set == nullptr) return f;
  f.name = set->Name;
  f.fontSize = CStr(set->Fontsize);
  f.fontName = set->FontName;
  f.bold = set->FontBold;
  f.italic = set->FontItalic;
  f.width = WholeText(set->Width);
  f.height = WholeText(set->Height);
  f.legend = set->Legend;
  return f;
}

// The row above becomes the selection: deleting set 3 gives 2, and deleting set 1 gives 0, the
// "New" row. A row that is no named set deletes nothing and comes back unchanged.
int DeleteSizeSet(int row) {
  if (row < 1 || row > popt().stapleSizeDataNrOf) return row;
  popt().StapleSizeDataDelete(row);
  return row - 1;
}

// On false neither argument has been changed, so the caller's own defaults stand.
bool ReadLastGraphCopy(GraphCopySize& fields, bool& blackWhite) {
  ProgramSettings& ps = popt();
  if (!ps.StapleSizeDataIs(0)) return false;
  const CopySizeClass* set = ps.StapleSizeData(0);
  if (set == nullptr) return false;
  fields = LoadSizeSet(0);
  blackWhite = set->BW;
  return true;
}

void StoreLastGraphCopy(const GraphCopySize& fields, bool blackWhite) {
  ProgramSettings& ps = popt();
  if (!ps.StapleSizeDataIs(0)) ps.StapleSizeDataNew(0);
  CopySizeClass* set = ps.StapleSizeData(0);
  if (set == nullptr) return;
  set->Name = fields.name;
  set->Fontsize = static_cast<Single>(CopyNumber(fields.fontSize));
  set->FontName = fields.fontName;
  set->FontBold = fields.bold;
  set->FontItalic = fields.italic;
  set->Height = static_cast<Single>(CopyNumber(fields.height));
  set->Width = static_cast<Single>(CopyNumber(fields.width));
  set->Legend = fields.legend;
  set->BW = blackWhite;
}

// Touches only the two sizes; the font, legend and other members of an existing set 0 keep their
// values.
void StoreLastGraphCopySize(double width, double height) {
  ProgramSettings& ps = popt();
  if (!ps.StapleSizeDataIs(0)) ps.StapleSizeDataNew(0);
  if (CopySizeClass* set = ps.StapleSizeData(0)) {
    set->Width = static_cast<Single>(width);
    set->Height = static_cast<Single>(height);
  }
}

}  // namespace qn7
