/*
 * Turns the stored result bars and the heat production units into stacked bar charts, and the
 * stored bars also into figure tables for the text output. For a stored bar the slots are split
 * into parts, converted to the chosen unit, priced if costs are shown, rounded into the table and
 * then handed to the chart control. The heat production chart fills the same shared table from the
 * supply units instead, so each drawing overwrites the table of the one before. The result window
 * reaches the drawings through links that InstallResultChartLinks must have set first.
 */
#include "results/output/bar_charts.h"

#include <cmath>
#include <optional>
#include <span>

#include "common/app_state.h"
#include "runtime/runtime_error.h"
#include "model/economy/district_heating_tariff.h"
#include "model/economy/tariff_cost.h"
#include "model/geometry/floor_area_units.h"
#include "model/input/bv_input.h"
#include "model/results/result_bar_store.h"
#include "model/supply/heat_supply.h"
#include "model/supply/heat_supply_cost.h"
#include "model/supply/production_unit.h"
#include "model/supply/fuel_names_shown.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "results/window/headings.h"
#include "results/window/result_window_refresh.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

// Helpers of this file only; named so that they cannot meet the other files of the folder.
namespace bar_charts {
namespace {

// Colours are packed with red in the lowest byte, then green, then blue: 16744576 is 0xFF8080,
// which reads as blue 255, green 128, red 128.
constexpr Long kLookWhite = 16777215;        // (255, 255, 255)
constexpr Long kLookLightRed = 8421631;      // (255, 128, 128)
constexpr Long kLookLightGreen = 8454016;    // (128, 255, 128)
constexpr Long kLookLightBlue = 16744576;    // (128, 128, 255)
constexpr Long kLookRed = 255;               // (255, 0, 0)
constexpr Long kLookBlue = 16711680;         // (0, 0, 255)
// The colour keys of the heat-production parts (Rshape, Vshape, TShape element 1): their fill
// colours are fixed in the window and nothing changes them.
constexpr Long kRadiatorKey = 8454143;     // (255, 255, 128)
constexpr Long kVentilationKey = 8438015;  // (255, 192, 128)
constexpr Long kHotWaterKey = 8454016;     // (128, 255, 128)

// Series of the detailed (electricity split) layout: 1 cooling machines, 2 other electricity,
// 3 lighting, 4 fans, 5 extra electricity, 6 heating, 7 cooling.
constexpr int kCoolElSeries = 1, kExtraSeries = 5, kHeatSeries = 6, kCoolSeries = 7;
// ... and of the simple layout.
constexpr int kSimpleElSeries = 1, kSimpleHeatSeries = 2, kSimpleCoolSeries = 3;

// Stored value slots of a bar.
constexpr int kSlotHeatPower = 1, kSlotCoolPower = 2, kSlotElPower = 3, kSlotAuxPower = 4, kSlotLightPower = 5,
              kSlotCoolFactor = 6, kSlotHeat = 7, kSlotCool = 8, kSlotEl = 9, kSlotAux = 10, kSlotLight = 11,
              kSlotExtraPower = 13, kSlotExtra = 14, kSlotSolar = 15;

// Energy unit 5 is kWh for the whole building, power unit 3 kW for the whole building: the costs
// are priced per those.
constexpr int kCostEnergyUnit = 5;
constexpr int kCostPowerUnit = 3;

std::string Text(int number) { return popt().Language().Strings(static_cast<Integer>(number)); }

double Slot(int bar, int slot) { return ResultBars().GetStoredData(static_cast<Integer>(bar), static_cast<Integer>(slot)).ToDouble(); }

// As the charts show it: a default name in the language in use.
std::string BarName(int bar) { return ShownBarName(ResultBars().GetStaplename(static_cast<Integer>(bar)).ToString()); }

// The split of a bar's cooling by its cooling factor: bought as cooling when the factor is 1,
// else as the electricity of the cooling machines (none for a factor 0).
struct CoolingSplit {
  double shown = 0;
  double electricity = 0;
};
CoolingSplit SplitCooling(double cooling, double factor) {
  // The comparison is exact, so at most one of the two fields is non-zero. Cooling 30 with factor
  // 1 gives 30 shown; with factor 3 it gives 10 of electricity and nothing shown. Factor 0 is
  // caught below to avoid the division.
  if (factor == 1) return {cooling, 0};
  return {0, factor == 0 ? 0 : cooling / factor};
}

int ShownBars() { return popt().StaplesPropNrOfCol; }

bool DetailedLayout() { return popt().StaplesPropShowInternalElec == 1; }

// The parts of one bar, in the columns of the detailed layout; the simple layout uses
// `electricity`, `heat` and `cool`.
struct BarParts {
  double coolEl = 0, other = 0, light = 0, aux = 0, extra = 0, heat = 0, cool = 0;
  double electricity = 0;
};

struct Prices {
  double electricity, heat, cool;
};

using UnitConversion = Single (*)(double, std::optional<double>);

// Returns a converted copy and leaves the argument alone. The conversion yields Single, so the
// parts carry single precision from here on although the fields are double.
BarParts Converted(const BarParts& p, UnitConversion to, double unit) {
  BarParts c;
  c.coolEl = to(p.coolEl, unit);
  c.other = to(p.other, unit);
  c.light = to(p.light, unit);
  c.aux = to(p.aux, unit);
  c.extra = to(p.extra, unit);
  c.heat = to(p.heat, unit);
  c.cool = to(p.cool, unit);
  c.electricity = to(p.electricity, unit);
  return c;
}

// Works in place and must come after Converted, since a price belongs to one unit of energy or
// power. The electricity of the cooling machines takes the electricity price; the cooling price
// meets only cooling bought as such.
void Priced(BarParts& p, const Prices& price) {
  p.coolEl *= price.electricity;
  p.other *= price.electricity;
  p.light *= price.electricity;
  p.aux *= price.electricity;
  p.extra *= price.electricity;
  p.electricity *= price.electricity;
  p.heat *= price.heat;
  p.cool *= price.cool;
}

// Re-dimensions the table for the shown bars and writes the series captions of the layout.
void StartBarTable(ChartGrid& table, int bars, bool detailed) {
  // Chiller electricity, fans, lighting, appliances, extra electricity, heat, cooling.
  static constexpr int kDetailedTexts[] = {7019, 1476, 879, 881, 7279, 7016, 7018};
  static constexpr int kSimpleTexts[] = {7017, 7016, 7018};
  const std::span<const int> texts = detailed ? std::span<const int>(kDetailedTexts) : std::span<const int>(kSimpleTexts);
  // One extra row and column hold the captions and bar names: five bars need 6 by 8 cells in the
  // detailed layout and 6 by 4 in the simple one.
  table.Resize(bars + 1, static_cast<int>(texts.size()) + 1);
  int column = 1;
  for (int text : texts) table.At(0, column++) = Text(text);
}

void SetBarRow(ChartGrid& table, int bar, bool detailed, const BarParts& p) {
  const std::string name = BarName(bar);
  // An unnamed bar is stored as x; DrawDiagram looks up the name again and blanks that label on
  // the chart.
  table.At(bar, 0) = name.empty() ? std::string("x") : name;
  const double detailedValues[] = {p.coolEl, p.other, p.light, p.aux, p.extra, p.heat, p.cool};
  const double simpleValues[] = {p.electricity, p.heat, p.cool};
  // In both layouts cooling is the last column, which lets DrawDiagram hide it by lowering the
  // column count alone.
  const std::span<const double> values = detailed ? std::span<const double>(detailedValues) : std::span<const double>(simpleValues);
  int column = 1;
  // Rounding goes downwards, so 1.2345678 is stored as 1.234567.
  for (double v : values) table.At(bar, column++) = round6(v);
}

// Energies of a stored bar in Wh/m²; `extraInOther` keeps the extra electricity in the other
// electricity (the figures), else it has its own part and the solar electricity is added back.
BarParts EnergyParts(int b, bool extraInOther) {
  BarParts p;
  const CoolingSplit split = SplitCooling(Slot(b, kSlotCool), Slot(b, kSlotCoolFactor));
  p.coolEl = split.electricity;
  p.cool = split.shown;
  p.aux = Slot(b, kSlotAux);
  p.light = Slot(b, kSlotLight);
  p.extra = extraInOther ? 0 : Slot(b, kSlotExtra);
  // The remainder of the electricity once the named parts are taken out, so that none is counted
  // twice. With total 50, machines 10, aux 5, light 15, extra 4 and solar 3, the chart gets 50 -
  // 10 - 5 - 4 - 15 + 3 = 19 and the figures get 50 - 10 - 5 - 15 = 20.
  p.other = Slot(b, kSlotEl) - p.coolEl - p.aux - p.extra - p.light + (extraInOther ? 0 : Slot(b, kSlotSolar));
  p.heat = Slot(b, kSlotHeat);
  // The single electricity part of the simple layout. A total of 50 with 4 extra gives 54 for the
  // chart and 50 for the figures.
  p.electricity = Slot(b, kSlotEl) + (extraInOther ? 0 : Slot(b, kSlotExtra));
  return p;
}

// Powers of a stored bar in W/m², likewise.
BarParts PowerParts(int b, bool extraInOther) {
  BarParts p;
  // Powers are split with the same cooling factor slot as the energies; there is no factor of
  // their own.
  const CoolingSplit split = SplitCooling(Slot(b, kSlotCoolPower), Slot(b, kSlotCoolFactor));
  p.coolEl = split.electricity;
  p.cool = split.shown;
  p.aux = Slot(b, kSlotAuxPower);
  p.light = Slot(b, kSlotLightPower);
  p.extra = extraInOther ? 0 : Slot(b, kSlotExtraPower);
  // Unlike in EnergyParts, no solar term is added to the remainder here.
  p.other = Slot(b, kSlotElPower) - p.coolEl - p.aux - p.extra - p.light;
  p.heat = Slot(b, kSlotHeatPower);
  p.electricity = Slot(b, kSlotElPower) + (extraInOther ? 0 : Slot(b, kSlotExtraPower));
  return p;
}

// Fills the chart table of the shown bars from their parts and draws it; the cooling series
// shows when any bar has cooling (before its price), else after the setting.
void DrawBarChart(ChartControl& chart, Integer autoScale, BarParts (*parts)(int, bool), UnitConversion to,
                  double detailedUnit, double simpleUnit, bool costs, const Prices& prices, Integer title,
                  Integer kind) {
  // A reference to the shared table, not a copy: whatever the previous chart left there is
  // replaced.
  ChartGrid& table = ResultCharts().BarChartTable;
  const int bars = ShownBars();
  const bool detailed = DetailedLayout();
  StartBarTable(table, bars, detailed);
  double coolingSum = 0;
  for (int b = 1; b <= bars; ++b) {
    // The bars are read with false, so the extra electricity arrives as its own part. Conversion
    // comes first because the prices apply to converted amounts.
    BarParts p = Converted(parts(b, false), to, detailed ? detailedUnit : simpleUnit);
    // Summed before pricing so that a cooling price of 0 does not hide the series. Cooling made by
    // machines is not in this sum, as SplitCooling has moved it to the electricity.
    coolingSum += p.cool;
    if (costs) Priced(p, prices);
    SetBarRow(table, b, detailed, p);
  }
  // One shown bar with cooling is enough to show the series for all of them; the setting matters
  // only when the sum is not above 0.
  const bool showCooling = coolingSum > 0 || popt().StaplesPropCool;
  DrawDiagram(chart, table, autoScale, showCooling ? -1 : 0, HeadWithSort(title, 0), kind);
}

// Fills captions first + 1 .. first + 6 and rows first + 1 .. first + 6 of the figure table.
void FillFigures(int first, const char* caption, BarParts (*parts)(int, bool), UnitConversion to,
                 double costUnit, double unit, bool costs, const Prices& prices) {
  ResultChartTables& t = ResultCharts();
  const bool detailed = DetailedLayout();
  // Maps 0 to 6 onto the caller's block of the tables: with first 0 they are elements 0 to 6, with
  // first 7 elements 7 to 13. Energy and power therefore never overwrite each other.
  const auto at = [first](int i) { return static_cast<std::size_t>(first + i); };
  t.FigureCaptions[at(0)] = caption;
  // Each caption stands over its own row (heating, cooling, electricity in the simple layout).
  // Heat, cooling, chiller electricity, other electricity, appliances, lighting.
  const int detailedTexts[] = {7016, 7018, 7019, 7017, 881, 7030};
  const int simpleTexts[] = {7016, 7018, 7017};
  for (int i = 1; i <= 6; ++i)
    t.FigureCaptions[at(i)] = detailed ? Text(detailedTexts[i - 1]) : (i <= 3 ? Text(simpleTexts[i - 1]) : "");
  for (int b = 1; b <= ShownBars(); ++b) {
    // Names and values have different limits: a bar above kFigureLastBar still gets its label, but
    // the next line skips its values because the array ends there.
    if (b <= ResultBarStore::kLastBar) t.FigureLabels[static_cast<std::size_t>(b)] = BarName(b);
    if (b > kFigureLastBar) continue;
    auto& row = t.FigureValues[static_cast<std::size_t>(b)];
    // Read with true, so the extra electricity stays inside the other electricity and needs no row
    // of its own. Only the detailed layout with costs switches to costUnit; the simple layout
    // prices amounts in the chosen unit.
    BarParts p = Converted(parts(b, true), to, detailed && costs ? costUnit : unit);
    if (costs) Priced(p, prices);
    if (detailed) {
      const double values[] = {p.heat, p.cool, p.coolEl, p.other, p.aux, p.light};
      for (int i = 1; i <= 6; ++i) row[at(i)] = static_cast<Single>(round6(values[i - 1]));
    } else {
      // The three zeros clear rows 4 to 6, which would otherwise still hold values from an earlier
      // detailed fill. These values are narrowed to Single without the round6 of the detailed
      // branch.
      const double values[] = {p.heat, p.cool, p.electricity, 0, 0, 0};
      for (int i = 1; i <= 6; ++i) row[at(i)] = static_cast<Single>(values[i - 1]);
    }
  }
}

void SetValueAxis(ChartControl& chart, Integer autoScale, bool energyScale) {
  const ProgramSettings& s = popt();
  ValueScale scale;
  // With automatic scaling the default scale object is passed on unchanged. Otherwise the limits
  // and divisions come from one of two groups of settings, and the uniform-axis switch is left as
  // it is.
  if (autoScale != 0) {
    chart.SetScale(ChartAxis::Y, scale);
    chart.SetUniformAxis(true);
  } else {
    scale.automatic = false;
    if (energyScale) {
      scale.maximum = s.StaplesPropEMax;
      scale.minimum = s.StaplesPropEMin;
      scale.majorDivision = CInt(s.StaplesPropELab);
      scale.minorDivision = CInt(s.StaplesPropETic);
    } else {
      scale.maximum = s.StaplesPropPMax;
      scale.minimum = s.StaplesPropPMin;
      scale.majorDivision = CInt(s.StaplesPropPLab);
      scale.minorDivision = CInt(s.StaplesPropPTic);
    }
    chart.SetScale(ChartAxis::Y, scale);
  }
}

void SetGridAndTitle(ChartControl& chart, const std::string& axisTitle) {
  chart.SetMajorGridStyle(ChartAxis::Y, pen_style::Solid);
  chart.SetMinorGridStyle(ChartAxis::Y, pen_style::Dotted);
  chart.SetAxisTitle(ChartAxis::Y, axisTitle);
}

// Rebuilds one series from the table through the current row and column, as a caller of the
// classic control does after changing the series count.
void RefillSeries(ChartControl& chart, const ChartGrid& table, int series, int captionText, int bars) {
  // The control keeps a current column and row, and SetData writes to the cell where they meet, so
  // both must be set before each value. Afterwards the series and its last bar are still the
  // current ones.
  chart.SetColumn(series);
  chart.SetColumnLabel(Text(captionText));
  for (int b = 1; b <= bars; ++b) {
    chart.SetRow(b);
    chart.SetData(table.At(b, series).ToString());
  }
}

}  // namespace
}  // namespace bar_charts

ResultChartTables& ResultCharts() { return appState().resultCharts.get(); }

// floor also moves negative values down: -1.2345678 becomes -1.234568, not -1.234567.
double round6(double v) { return std::floor(v * 1000000.0) / 1000000.0; }
double round7(double v) { return std::floor(v * 10000000.0) / 10000000.0; }

Long Colorit(Long colour) {
  // Taking the colour apart and joining it again drops anything above the third byte: 0x01FF8080
  // becomes 0xFF8080.
  const Long red = colour & 0xFF;
  const Long green = (colour >> 8) & 0xFF;
  const Long blue = (colour >> 16) & 0xFF;
  return red | (green << 8) | (blue << 16);
}

namespace {

void SetSeriesLook(ChartControl& chart, Integer series, Long style, Long pattern, Long patternColour, Long fillColour,
                   Long edgeColour) {
  SeriesLook look;
  look.edgeWidth = 1;
  look.edgeStyle = pen_style::Solid;
  look.brushStyle = style;
  look.brushPattern = pattern;
  look.patternColour = Colorit(patternColour);
  look.fillColour = Colorit(fillColour);
  look.edgeColour = Colorit(edgeColour);
  chart.SetLook(series, look);
}

}  // namespace

void setpattern(ChartControl& chart, Integer series, Long style, Long pattern, Long patternColour, Long fillColour) {
  // The final 0 is the edge colour, black; DesignStaple passes its pattern colour there instead.
  SetSeriesLook(chart, series, style, pattern, patternColour, fillColour, 0);
}

void DesignStaple(ChartControl& chart, Integer series, Integer brushStyle, Integer pattern, Long fillColour,
                  Long patternColour) {
  SetSeriesLook(chart, series, brushStyle, pattern, patternColour, fillColour, patternColour);
}

void SetPattern_PB(Canvas& picture, Integer style, Integer pattern, Long colour1, Long colour2) {
  using namespace bar_charts;
  // Line colour of the swatch, a slightly lighter tint of the three light fills, such as (255,
  // 144, 144) on (255, 128, 128). Any other background, white included, keeps 0 and gets black
  // lines.
  Long line = 0;
  if (colour2 == kLookLightRed) {
    line = MakeColour(255, 144, 144);
  } else if (colour2 == kLookLightGreen) {
    line = MakeColour(160, 255, 160);
  } else if (colour2 == kLookLightBlue) {
    line = MakeColour(144, 144, 255);
  }
  picture.SetFillColor(colour1);
  picture.SetBackColor(colour2);
  picture.SetDrawStyle(draw_style::Solid);
  picture.SetDrawWidth(1);
  const bool patterned = pattern == 16 || pattern == 13 || pattern == 12 || pattern == 11 || pattern == 14;
  // The colours and pen above are set in any case, but only brush style 2 with one of these five
  // patterns is drawn.
  if (style != 2 || !patterned) return;
  const double side = (pattern == 12 || pattern == 11) ? 50 : 30;
  // Square units: the height follows the box's own proportions.
  const double aspect = picture.ScaleHeight() / picture.ScaleWidth();
  // The proportions have to be read before this call, because it replaces the scale they come
  // from. A box twice as wide as high with side 30 gets the height 15, which keeps the diagonals
  // at 45 degrees; abs covers a scale that runs the other way.
  picture.Scale(0, 0, side, side * std::abs(aspect));
  picture.Line(0, 0, side, side, colour2, LineForm::FilledBox);
  const int n = static_cast<int>(side);
  switch (pattern) {
    case 16:
      // Starting at -30 lets the slanted lines reach the corner that lines from 0 to 30 would
      // leave bare; the second loop runs on to 60 for the same reason on the other side. Pattern
      // 16 is both directions crossed, 13 and 14 are one each.
      for (int i = -30; i <= 30; ++i) picture.Line(i, 0, i + 30, 30, line);
      for (int i = 0; i <= 60; ++i) picture.Line(i, 0, i - 30, 30, line);
      break;
    case 13:
      for (int i = -30; i <= 30; ++i) picture.Line(i, 0, i + 30, 30, line);
      break;
    case 14:
      for (int i = 0; i <= 60; ++i) picture.Line(i, 0, i - 30, 30, line);
      break;
    case 12:
      for (int i = 0; i <= n; ++i) picture.Line(i, 0, i, n, line);
      break;
    case 11:
      for (int i = 0; i <= n; ++i) picture.Line(0, i, n, i, line);
      break;
    default:
      break;
  }
}

void DrawDiagram(ChartControl& chart, const ChartGrid& table, Integer autoScale, Integer showCooling,
                 const std::string& axisTitle, Integer kind) {
  using namespace bar_charts;
  const ProgramSettings& s = popt();
  const int bars = ShownBars();
  const bool cooling = showCooling != 0;
  // The whole table goes in first, cooling included; the steps below then cut or rebuild columns,
  // so loading it later would undo them.
  chart.SetChartData(table);
  for (int b = 1; b <= bars; ++b) {
    if (BarName(b).empty()) {
      chart.SetRow(b);
      chart.SetRowLabel("");
    }
  }
  chart.SetShowLegend(true);
  chart.SetChartType(chart_type::Bar2d);
  chart.SetStacking(true);
  chart.SetLegendLocationType(1);

  const bool detailed = DetailedLayout();
  if (detailed) {
    // Without the stacking setting the count drops to the five electricity series, stacking is
    // switched on, and only then are heating and cooling added. Their captions and values have to
    // be written again from the table after the count has changed.
    if (!s.StaplesPropStacking) {
      // The heating and cooling series are built again after the electricity parts.
      chart.SetColumnCount(5);
      chart.SetStacking(true);
      chart.SetColumnCount(cooling ? 7 : 6);
      chart.SetRow(1);
      RefillSeries(chart, table, kHeatSeries, 7016, bars);
      chart.SetRow(1);
      if (cooling) RefillSeries(chart, table, kCoolSeries, 7018, bars);
    } else if (!cooling) {
      // Leaves out column 7, the cooling; the heating in column 6 stays.
      chart.SetColumnCount(6);
    }
    chart.SetColumn(cooling ? 7 : 6);
  } else {
    chart.SetStacking(s.StaplesPropStacking);
    // Keeps electricity and heating. Only this layout passes the stacking setting straight to the
    // control.
    if (!cooling) chart.SetColumnCount(2);
  }

  const bool bw = s.StaplesPropBW;
  // The heating and cooling numbers depend on the layout, 6 and 7 or 2 and 3. Using the wrong pair
  // would paint an electricity series or a column that has been cut.
  const int heat = detailed ? kHeatSeries : kSimpleHeatSeries;
  const int cool = detailed ? kCoolSeries : kSimpleCoolSeries;
  if (bw) {
    // In black and white every series is filled white, so brush style and pattern alone tell them
    // apart.
    setpattern(chart, heat, 2, 16, 0, kLookWhite);
    if (cooling) setpattern(chart, cool, 1, 16, 0, kLookWhite);
  } else {
    setpattern(chart, heat, 2, 16, kLookRed, kLookLightRed);
    if (cooling) setpattern(chart, cool, 2, 7, kLookBlue, kLookLightBlue);
  }
  const Long electricityFill = bw ? kLookWhite : kLookLightGreen;
  if (detailed) {
    // One pattern for each of series 1 to 5, in order. The electricity parts share one fill colour
    // even in the colour version, so these patterns are what separates them.
    constexpr int kPatterns[] = {13, 12, 14, 11, 10};
    for (int series = kCoolElSeries; series <= kExtraSeries; ++series)
      setpattern(chart, static_cast<Integer>(series), 2, kPatterns[series - 1], 0, electricityFill);
  } else {
    setpattern(chart, kSimpleElSeries, 2, 13, 0, electricityFill);
  }

  SetValueAxis(chart, autoScale, kind != 0);
  SetGridAndTitle(chart, axisTitle);
  // A lone bar has its label blanked even when it has a name.
  if (bars == 1 && chart.RowLabelCount() == 1) chart.SetRowLabel("");
}

void DrawPrimDiagram(ChartControl& chart, const ChartGrid& table, Integer autoScale, Integer showCooling,
                     const std::string& axisTitle) {
  using namespace bar_charts;
  chart.SetChartData(table);
  chart.SetShowLegend(true);
  chart.SetChartType(chart_type::Bar2d);
  chart.SetStacking(true);
  chart.SetLegendLocationType(1);
  chart.SetStacking(true);
  // Two columns leave out series 3; its look is then not set either, which is why the same test
  // returns in both branches below.
  if (showCooling == 0) chart.SetColumnCount(2);
  // Series 1 radiators, 2 ventilation, 3 hot water; designed 2, 3, 1.
  if (popt().StaplesPropBW) {
    setpattern(chart, 2, 2, 16, 0, kLookWhite);
    if (showCooling != 0) setpattern(chart, 3, 1, 16, 0, kLookWhite);
    setpattern(chart, 1, 2, 13, 0, kLookWhite);
  } else {
    setpattern(chart, 2, 1, 16, kLookRed, kVentilationKey);
    if (showCooling != 0) setpattern(chart, 3, 1, 16, kLookRed, kHotWaterKey);
    setpattern(chart, 1, 1, 16, kLookRed, kRadiatorKey);
  }
  SetValueAxis(chart, autoScale, false);
  SetGridAndTitle(chart, axisTitle);
}

void DrawEnergy(ChartControl& chart, Integer autoScale, Integer unitSort) {
  using namespace bar_charts;
  const ProgramSettings& s = popt();
  // The unit argument matters only in the detailed layout without costs. With costs that layout is
  // converted to kCostEnergyUnit, while the simple layout uses StaplesPropESort in both cases. The
  // last two arguments are the heading number and a non-zero kind, which selects the energy scale.
  DrawBarChart(chart, autoScale, EnergyParts, ToEnergyUnit, s.UseEnergyCost == 1 ? kCostEnergyUnit : unitSort,
               s.StaplesPropESort, s.UseEnergyCost == 1, {s.EnergyCostElectr, CostViewHeatPrice().price, s.EnergyCostCool}, 1, 1);
}

void DrawPower(ChartControl& chart, Integer autoScale, Integer unitNr) {
  using namespace bar_charts;
  const ProgramSettings& s = popt();
  // Follows DrawEnergy, but all three prices come straight from the settings, and kind 0 selects
  // the power scale.
  DrawBarChart(chart, autoScale, PowerParts, ToPowerUnit, s.UsePowerCost == 1 ? kCostPowerUnit : unitNr,
               s.StaplesPropPSort, s.UsePowerCost == 1, {s.PowerCostElectr, s.PowerCostHeat, s.PowerCostCool}, 2, 0);
}

void DrawPrimEnergy(FormAccess& res, ChartControl& chart, Integer autoScale, Integer sortNr, Integer& diagramType) {
  using namespace bar_charts;
  (void)sortNr;
  // The first option set wins over the type passed in; if none is set, the caller's type stays.
  for (int i = 1; i <= 4; ++i) {
    if (res.Value(ControlId("Graf", i)) != 0) {
      diagramType = static_cast<Integer>(i);
      break;
    }
  }
  const Primärenergi& supply = *MyPrimEnergy();
  ResultChartTables& tables = ResultCharts();
  ChartGrid& table = tables.BarChartTable;
  // The units in use are counted beforehand because the table must have its size before the rows
  // are filled.
  int inUse = 0;
  for (Integer u = 1; u <= supply.UnitNr; ++u)
    if (supply.Unit(u).Use == 1) ++inUse;
  table.Resize(inUse + 1, 4);
  for (int p = 0; p < 3; ++p) table.At(0, p + 1) = res.Caption(ControlId("PartLab", p));
  tables.UnitRowCount = static_cast<Integer>(inUse);
  // By now the table is resized and captioned and the row count stored, but the chart itself is
  // left untouched.
  if (diagramType == 0) return;

  const bool perM2 = appState().Ps_PerM2Index == 1;
  // The quantity number for supply.Energy, one above the diagram type: type 3, the cost, asks for
  // 4. An unknown type keeps 0, which gives zero values and an empty title.
  int kind = 0;
  std::string title;
  switch (diagramType) {
    case 1:
      kind = 2;
      title = Text(4340) + (perM2 ? " [kWh/m²]" : " [kWh]");
      break;
    case 2:
      kind = 3;
      title = Text(4341) + (perM2 ? " [kWh/m²]" : " [kWh]");
      break;
    case 3:
      kind = 4;
      title = Text(4342) + (perM2 ? " [kr/m²]" : " [kr]");
      break;
    case 4:
      kind = 5;
      title = perM2 ? "CO2 [kg/m²]" : "CO2 [kg]";
      break;
    default:
      break;
  }

  // Per m² of floor; a building without floor area shows 0 rather than failing.
  const double area = Bv().Bv_Totalyta;
  auto perArea = [&](double v) { return perM2 ? (area == 0 ? 0.0 : v / area) : v; };
  // Counted apart from u, as units not in use take no row: with units 1 and 3 in use, unit 3 goes
  // to row 2.
  int row = 0;
  for (Integer u = 1; u <= supply.UnitNr; ++u) {
    const PrimärEnergiUnits& unit = supply.Unit(u);
    if (unit.Use != 1) continue;
    ++row;
    table.At(row, 0) = ShownUnitName(unit);
    // Element 0 stays unused so that the index equals both the part number and the table column.
    double e[4] = {0, 0, 0, 0};
    if (kind != 0)
      for (int p = 1; p <= 3; ++p) e[p] = supply.Energy(0, static_cast<Integer>(p), static_cast<Integer>(kind), u);
    const bool tariff = kind == 4 && unit.Heater_TypeNr != 2 && PricedByTariff(unit.Price);
    if (tariff) {
      // The unit's whole tariff cost, shared over the parts in proportion to their costs.
      const double total = std::max(e[1] + e[2] + e[3], 1e-10);
      // Only the proportions of the parts are kept. A tariff cost of 900 over parts of 10, 20 and
      // 30 becomes 150, 300 and 450. The lower limit on the total avoids dividing by zero, and
      // parts that are all 0 get 0.
      const double cost = TariffTotalCost(unit.Price);
      for (int p = 1; p <= 3; ++p)
        table.At(row, p) = std::floor(perArea(cost * 10000000.0 * e[p] / total)) / 10000000.0;
    } else {
      for (int p = 1; p <= 3; ++p) table.At(row, p) = round7(perArea(e[p]));
    }
  }
  DrawPrimDiagram(chart, table, autoScale, popt().StaplesPropCool ? -1 : 0, title);
}

void InstallResultChartLinks() {
  ResultRefreshLinks& links = resultRefreshLinks();
  links.DrawEnergy = [](FormAccess& res, Long autoScale, Long unit) {
    DrawEnergy(ChartOf(res, "ChartEP"), CInt(autoScale), CInt(unit));
  };
  links.DrawPower = [](FormAccess& res, Long autoScale, Long unit) {
    DrawPower(ChartOf(res, "ChartEP"), CInt(autoScale), CInt(unit));
  };
  links.DrawPrimEnergy = [](FormAccess& res, Long autoScale, Long unit, Long quantity) {
    // DrawPrimEnergy writes the chosen type back through a reference, so it gets a local variable
    // here and the result is dropped.
    Integer type = CInt(quantity);
    DrawPrimEnergy(res, ChartOf(res, "ChartEP"), CInt(autoScale), CInt(unit), type);
  };
}

void SifferRes_MouseMove(FormAccess& res) { res.SetVisible("ViewPrint", false); }

void DrawEnergyFig() {
  using namespace bar_charts;
  const ProgramSettings& s = popt();
  const bool costs = s.UseEnergyCost == 1;
  FillFigures(0, "Energy", EnergyParts, ToEnergyUnit, kCostEnergyUnit, s.StaplesPropESort, costs,
              {s.EnergyCostElectr, CostViewHeatPrice().price, s.EnergyCostCool});
  // The split layout prices the whole building's kWh: its costs are not per m² whatever unit is chosen.
  const double costUnit = DetailedLayout() ? kCostEnergyUnit : s.StaplesPropESort;
  // With costs the text is built from the cost setting and the unit that FillFigures priced, so
  // both must choose the unit by the same layout rule.
  ResultCharts().FigureUnitText[1] = costs ? PerAreaSuffixForEnergy(s.EnergyCostSort, costUnit)
                                           : EnergyUnitText(s.StaplesPropESort);
}

void DrawPowerFig() {
  using namespace bar_charts;
  const ProgramSettings& s = popt();
  const bool costs = s.UsePowerCost == 1;
  // Starting at 7 puts the power caption there and its values in rows 8 to 13, behind the energy
  // block.
  FillFigures(7, "Power", PowerParts, ToPowerUnit, kCostPowerUnit, s.StaplesPropPSort, costs,
              {s.PowerCostElectr, s.PowerCostHeat, s.PowerCostCool});
  const double costUnit = DetailedLayout() ? kCostPowerUnit : s.StaplesPropPSort;
  ResultCharts().FigureUnitText[2] = costs ? PerAreaSuffixForPower(s.PowerCostSort, costUnit)
                                           : PowerUnitText(s.StaplesPropPSort);
}

}  // namespace qn7
