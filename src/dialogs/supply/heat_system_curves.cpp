// The unit panel's efficiency and power editors (kinds, limit groups, the three-row point windows,
// the count buttons, the sort, the charts) and the solar unit's orientation boxes.
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <span>
#include <string>

#include "common/numeric_helpers.h"
#include "dialogs/supply/heat_system_dialog.h"
#include "dialogs/supply/heat_system_texts.h"
#include "platform/chart_control.h"
#include "platform/form_access.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

// The tables hold points 1..255.
constexpr Integer kHscLastPoint = 255;
// The count buttons stop one below the tables' end.
constexpr double kHscLastButtonCount = 254;

// One side of the editor by the names of its controls.
struct HscSide {
  const char* count;
  const char* scroll;
  const char* number;
  const char* xLabel;
  const char* xBox;
  const char* xUnit;
  const char* valueLabel;
  const char* valueBox;
  const char* valueUnit;
  const char* chart;
  const char* panel;
  const char* single;
  const char* kinds;
  // Options 0 to lastKind are searched for the selected kind.
  Integer lastKind;
  // The kinds drawn as a curve, both ends included; for other kinds HscDraw returns at once.
  Integer firstCurveKind, lastCurveKind;
  const char* frames[4];
  // Pointers to the table accessors. They return references, so the same helpers both read and
  // write either side's points, numbered from 1.
  Single& (SystemDialog::*x)(Integer);
  Single& (SystemDialog::*y)(Integer);
};

constexpr HscSide kHscEffi{"NrOfPointE", "EffiScroll", "TempNrE", "MTempEL", "MTempE", "MTempELS", "MEffiL", "MEffi",
                           "MEffiLS", "mychartE", "MEs", "PEffiFr", "EffiType", 4, 1, 3,
                           {"MinEffiFrame", "MaxEffiFrame", "LowTempEFrame", "HighTempEFrame"},
                           &SystemDialog::TempE, &SystemDialog::Effi};
constexpr HscSide kHscPower{"NrOfPointP", "PowerScroll", "TempNrP", "MTempPL", "MTempP", "MTempPLS", "MPowerL",
                            "MPower", "MPowerLS", "mychartP", "MP", "PPowerFr", "PowerType", 4, 2, 4,
                            {"MinPowerFrame", "MaxPowerFrame", "LowTempPFrame", "HighTempPFrame"},
                            &SystemDialog::TempP, &SystemDialog::POwer};

// The count as the editor uses it: rounded (halves to even) and kept within the tables. A typed
// count beyond them is written back as the last point, so that what the panel shows is what the
// unit later reads.
Integer HscCount(FormAccess& f, const HscSide& side) {
  // 2.5 counts as 2 and 3.5 as 4, with the text left as typed; 300 becomes 255 and -5 becomes 0,
  // and these are written back.
  const double typed = std::nearbyint(NumValue(f.Text(side.count)).ToDouble());
  const double kept = std::clamp(typed, 0.0, static_cast<double>(kHscLastPoint));
  if (kept != typed) f.SetText(side.count, CStr(static_cast<Integer>(kept)));
  return static_cast<Integer>(kept);
}

// The single-value frame and the curve panel exclude each other; the limit frames go with the
// curve.
void HscShowPanel(FormAccess& f, const HscSide& side, bool curve) {
  f.SetVisible(side.chart, curve);
  f.SetVisible(side.single, !curve);
  f.SetVisible(side.panel, curve);
  for (const char* frame : side.frames) f.SetVisible(frame, curve);
}

void HscCaption(FormAccess& f, const ControlId& id, const char* swedish) {
  f.SetCaption(id, HeatSystemTextShown(swedish));
}

void HscSetRowCaptions(FormAccess& f, const char* array, const char* caption) {
  for (int r = 0; r < 3; ++r) HscCaption(f, {array, r}, caption);
}

// Shows point row + 1, which is right for a window standing at the top; HscScroll moves the rows
// on from there. A hidden row keeps its old text.
void HscRow(HeatSystemDialog& d, const HscSide& side, Integer row, bool show) {
  FormAccess& f = d.Form();
  for (const char* control : {side.number, side.xLabel, side.xBox, side.xUnit, side.valueLabel, side.valueBox,
                              side.valueUnit})
    f.SetVisible({control, row}, show);
  if (!show) return;
  f.SetCaption({side.number, row}, CStr(static_cast<Integer>(row + 1)));
  f.SetText({side.xBox, row}, CStr((d.*side.x)(row + 1)));
  f.SetText({side.valueBox, row}, CStr((d.*side.y)(row + 1)));
}

void HscScroll(HeatSystemDialog& d, const HscSide& side) {
  FormAccess& f = d.Form();
  const Integer v = static_cast<Integer>(f.Value(side.scroll));
  // The bar's value is the last point in the window: 3 shows points 1 to 3, and 10 shows 8 to 10.
  // Below 3 the first row would ask for point 0 or less. HscRefresh does set such values for short
  // curves, and the rows are then left as they are.
  if (v < 3) return;
  for (Integer r = 0; r < 3; ++r) {
    const Integer point = v + r - 2;
    f.SetCaption({side.number, r}, CStr(point));
    f.SetText({side.xBox, r}, CStr((d.*side.x)(point)));
    f.SetText({side.valueBox, r}, CStr((d.*side.y)(point)));
  }
}

// Points 1..n as an x-y series, both axes spanning the points.
void HscDraw(HeatSystemDialog& d, const HscSide& side, Integer kind) {
  FormAccess& f = d.Form();
  // DrawD makes the chart visible, so drawing for a kind without a curve would bring back a chart
  // that HscShowPanel has hidden.
  if (kind < side.firstCurveKind || kind > side.lastCurveKind || f.Chart(side.chart) == nullptr) return;
  const Integer n = HscCount(f, side);
  const std::string xName = f.Caption({side.xLabel, 0}) + " [" + f.Caption({side.xUnit, 0}) + "]";
  const std::string yName = f.Caption({side.valueLabel, 0}) + " [" + f.Caption({side.valueUnit, 0}) + "]";
  // Row 0 holds the headings and row i holds point i: its number, x and y. With no points the
  // headings alone remain.
  ChartGrid grid(n + 1, 3);
  grid.At(0, 1) = f.Caption({side.xLabel, 0});
  grid.At(0, 2) = f.Caption({side.valueLabel, 0});
  Single minX = 0, maxX = 0;
  for (Integer i = 1; i <= n; ++i) {
    const Single x = (d.*side.x)(i);
    grid.At(i, 0) = CStr(i);
    grid.At(i, 1) = x;
    grid.At(i, 2) = (d.*side.y)(i);
    // The first point seeds both limits; starting from 0 would stretch a curve from 20 to 50 down
    // to 0.
    minX = i == 1 ? x : std::min(minX, x);
    maxX = i == 1 ? x : std::max(maxX, x);
  }
  d.DrawD(side.chart, grid, n, minX, maxX, yName, xName, minX, maxX);
}

// Count refresh: the three rows, the scroll bar and the chart follow the count.
void HscRefresh(HeatSystemDialog& d, const HscSide& side, Integer kind) {
  FormAccess& f = d.Form();
  const Integer n = HscCount(f, side);
  // The maximum is raised before the value is set, so that the new count lies within the bar's
  // range.
  f.SetMax(side.scroll, n);
  f.SetValue(side.scroll, n);
  // Three rows hold up to three points without scrolling. HscStore uses the same limit of 4 to
  // find the point behind a row, so the two must change together.
  if (n >= 4) {
    f.SetMin(side.scroll, 3);
    f.SetVisible(side.scroll, true);
    for (Integer r = 0; r < 3; ++r) HscRow(d, side, r, true);
    f.SetValue(side.scroll, n);
    // Moves the rows from points 1 to 3 to the last three: a count of 6 shows 4, 5 and 6. A point
    // just added is therefore in view.
    HscScroll(d, side);
  } else {
    f.SetVisible(side.scroll, false);
    // A count of 2 shows rows 0 and 1 and hides row 2.
    for (Integer r = 0; r < 3; ++r) HscRow(d, side, r, r < n);
  }
  // Last, because the axis names are read from the captions of row 0.
  HscDraw(d, side, kind);
}

Integer HscKind(HeatSystemDialog& d, const HscSide& side) {
  return SelectedOptionIndex(d.Form(), side.kinds, 0, side.lastKind);
}

// A key released in a row's box: the box's number goes into the point the row shows.
void HscStore(HeatSystemDialog& d, const HscSide& side, Integer row, const char* box, Single& (SystemDialog::*table)(Integer)) {
  FormAccess& f = d.Form();
  if (row < 0 || row > 2) return;
  const Integer n = HscCount(f, side);
  // Must mirror HscScroll: with ten points and the bar at 10, row 0 stores into point 8. For short
  // curves the hidden bar is ignored and row 0 is point 1.
  const Integer point = n < 4 ? row + 1 : row + static_cast<Integer>(f.Value(side.scroll)) - 2;
  if (point < 1 || point > kHscLastPoint) return;
  (d.*table)(point) = CSng(NumValue(f.Text({box, row})).ToDouble());
  // Only the chart is redrawn. A full refresh would rewrite the boxes and jump to the last points
  // while the user is typing.
  HscDraw(d, side, HscKind(d, side));
}

void HscStep(HeatSystemDialog& d, const HscSide& side, bool up) {
  FormAccess& f = d.Form();
  const double c = NumValue(f.Text(side.count)).ToDouble();
  // Up from 254 is refused, so 255 is reached by typing alone; down stops at 0. The negated
  // comparisons also refuse a count that is not a number.
  if (up ? !(c < kHscLastButtonCount) : !(c > 0)) return;
  f.SetText(side.count, CStr(up ? c + 1 : c - 1));
  HscRefresh(d, side, HscKind(d, side));
}

// A hand scale from low to high, major division 2; an axis without extent scales itself.
ValueScale HscScale(Single low, Single high, int minorDivision) {
  ValueScale scale;
  scale.automatic = !(low < high);
  scale.minimum = low;
  scale.maximum = high;
  scale.majorDivision = 2;
  scale.minorDivision = minorDivision;
  return scale;
}

// Exactly 1 counts as checked; any other value of the check box hides the controls.
void HscShowWith(FormAccess& f, const char* check, std::initializer_list<ControlId> controls) {
  const bool on = f.Value(check) == 1;
  for (const ControlId& id : controls) f.SetVisible(id, on);
}

}  // namespace

// ---- Kinds ----------------------------------------------------------------------------------

void HeatSystemDialog::EffiType_Click(Integer index) {
  FormAccess& f = Form();
  // Kind 0 has a single value and no curve. An index outside 0 to 3 leaves the panel and captions
  // as they are and goes straight to the refresh.
  if (index == 0) HscShowPanel(f, kHscEffi, false);
  if (index >= 1 && index <= 3) {
    HscShowPanel(f, kHscEffi, true);
    // Kind 3 has power on its x axis, kinds 1 and 2 a temperature; the limit texts and units
    // follow that choice.
    const bool power = index == 3;
    HscCaption(f, "LowTempEFrame", power ? "Lägsta Effekt" : "Lägsta temperatur");
    HscCaption(f, "HighTempEFrame", power ? "Högsta Effekt" : "Högsta temperatur");
    HscCaption(f, {"MinEffiCHL", 1}, power ? "kW" : "°C");
    HscCaption(f, {"MaxEffiCHL", 1}, power ? "kW" : "°C");
    HscCaption(f, "MinEffiTempCH",
               power ? "Begränsat effektuttag under effekt" : "Begränsat effektuttag under temperaturen");
    HscCaption(f, {"MinEffiCHL", 3}, power ? "vg under denna effekt är" : "vg under denna temp är");
    HscCaption(f, "MaxEffiTempCH",
               power ? "Begränsat effektuttag över effekt" : "Begränsat effektuttag över temperaturen");
    HscCaption(f, {"MaxEffiCHL", 3}, power ? "vg över denna effekt är" : "vg över denna temp är");
    // Indexed by the kind; the empty first entry keeps the positions aligned.
    constexpr const char* kX[4] = {"", "Temp", "Framledningstemp", "Effekt"};
    HscSetRowCaptions(f, "MTempEL", kX[index]);
    HscSetRowCaptions(f, "MTempELS", power ? "kW" : "°C");
  }
  // Has to follow the captions, since the chart takes its axis names from them. The clicked index
  // is passed on instead of being read back from the option buttons.
  HscRefresh(*this, kHscEffi, index);
}

void HeatSystemDialog::PowerType_Click(Integer index) {
  FormAccess& f = Form();
  if (index == 0 || index == 1) {
    HscShowPanel(f, kHscPower, false);
    HscSetRowCaptions(f, "MTempPL", "Utetemp");
    HscSetRowCaptions(f, "MTempPLS", "°C");
    // Kinds 0 and 1 both hide the curve; they differ in that kind 1 shows the value box and its
    // unit.
    f.SetVisible("PPower", index == 1);
    f.SetVisible({"PPowerLs", 1}, index == 1);
  }
  if (index >= 2 && index <= 4) {
    HscShowPanel(f, kHscPower, true);
    // Kind 4 has solar irradiation on its x axis, kinds 2 and 3 a temperature.
    const bool solar = index == 4;
    HscCaption(f, "LowTempPFrame", solar ? "Lägsta Solinstrålning" : "Lägsta temperatur");
    HscCaption(f, "HighTempPFrame", solar ? "Högsta Solinstrålning" : "Högsta temperatur");
    HscCaption(f, {"MinPowerCHL", 1}, solar ? "W/m²" : "°C");
    HscCaption(f, {"MaxPowerCHL", 1}, solar ? "W/m²" : "°C");
    HscCaption(f, "MinPowerTempCH",
               solar ? "Begränsat effektuttag under Solinstrålning" : "Begränsat effektuttag under temperaturen");
    HscCaption(f, {"MinPowerCHL", 3}, solar ? "effekt under denna Solinstrålning är" : "effekt under denna temp är");
    HscCaption(f, "MaxPowerTempCH",
               solar ? "Begränsat effektuttag över Solinstrålning" : "Begränsat effektuttag över temperaturen");
    HscCaption(f, {"MaxPowerCHL", 3}, solar ? "effekt över denna Solinstrålning är" : "effekt över denna temp är");
    constexpr const char* kX[5] = {"", "", "Utetemp", "Framledningstemp", "Solinstrål."};
    HscSetRowCaptions(f, "MTempPL", kX[index]);
    HscSetRowCaptions(f, "MTempPLS", solar ? "W/m²" : "°C");
  }
  // As for the efficiency, the captions must be in place before the chart is drawn.
  HscRefresh(*this, kHscPower, index);
}

// ---- Limit groups ---------------------------------------------------------------------------

void HeatSystemDialog::MinPowerCH_Click() { HscShowWith(Form(), "MinPowerCH", {"MinPower", {"MinPowerCHL", 0}}); }
void HeatSystemDialog::MaxPowerCH_Click() { HscShowWith(Form(), "MaxPowerCH", {"MaxPower", {"MaxPowerCHL", 0}}); }
void HeatSystemDialog::MinPowerTempCH_Click() {
  // Its text label stays in view.
  HscShowWith(Form(), "MinPowerTempCH", {"MinPowerTemp", "MinPowerTempP", {"MinPowerCHL", 1}, {"MinPowerCHL", 2}});
}
void HeatSystemDialog::MaxPowerTempCH_Click() {
  // Here the text label, number 3, is shown and hidden with the boxes, unlike in
  // MinPowerTempCH_Click.
  HscShowWith(Form(), "MaxPowerTempCH",
              {"MaxPowerTemp", "MaxPowerTempP", {"MaxPowerCHL", 1}, {"MaxPowerCHL", 2}, {"MaxPowerCHL", 3}});
}
void HeatSystemDialog::MinEffiCH_Click() { HscShowWith(Form(), "MinEffiCH", {"MinEffi", {"MinEffiCHL", 0}}); }
void HeatSystemDialog::MaxEffiCH_Click() { HscShowWith(Form(), "MaxEffiCH", {"MaxEffi", {"MaxEffiCHL", 0}}); }
void HeatSystemDialog::MinEffiTempCH_Click() {
  HscShowWith(Form(), "MinEffiTempCH",
              {"MinEffiTemp", "MinEffiTempE", {"MinEffiCHL", 1}, {"MinEffiCHL", 2}, {"MinEffiCHL", 3}});
}
void HeatSystemDialog::MaxEffiTempCH_Click() {
  HscShowWith(Form(), "MaxEffiTempCH",
              {"MaxEffiTemp", "MaxEffiTempE", {"MaxEffiCHL", 1}, {"MaxEffiCHL", 2}, {"MaxEffiCHL", 3}});
}

// ---- Point windows --------------------------------------------------------------------------

void HeatSystemDialog::NrOfPointE_KeyUp() { HscRefresh(*this, kHscEffi, HscKind(*this, kHscEffi)); }
// The kind is read from the option buttons, as a changed count does not tell which one is chosen.
void HeatSystemDialog::NrOfPointP_KeyUp() { HscRefresh(*this, kHscPower, HscKind(*this, kHscPower)); }
// Moving the window changes no point, so the chart is not redrawn.
void HeatSystemDialog::EffiScroll_Change() { HscScroll(*this, kHscEffi); }
void HeatSystemDialog::PowerScroll_Change() { HscScroll(*this, kHscPower); }
// The box name and the table must belong together in these four handlers: the MTemp boxes go with
// the x table, the others with the y table.
void HeatSystemDialog::MTempE_KeyUp(Integer index) { HscStore(*this, kHscEffi, index, "MTempE", &SystemDialog::TempE); }
void HeatSystemDialog::MEffi_KeyUp(Integer index) { HscStore(*this, kHscEffi, index, "MEffi", &SystemDialog::Effi); }
void HeatSystemDialog::MTempP_KeyUp(Integer index) { HscStore(*this, kHscPower, index, "MTempP", &SystemDialog::TempP); }
void HeatSystemDialog::MPower_KeyUp(Integer index) { HscStore(*this, kHscPower, index, "MPower", &SystemDialog::POwer); }

void HeatSystemDialog::IncEffi_Click(Integer index) {
  if (index < 0 || index > 3) return;
  // Buttons 0 and 1 step the efficiency count up and down, 2 and 3 the power count.
  HscStep(*this, index < 2 ? kHscEffi : kHscPower, index % 2 == 0);
}

void HeatSystemDialog::SortP_Click() {
  const Integer n = HscCount(Form(), kHscPower);
  // Sized so that point numbers serve directly as indexes; entry 0 is unused.
  std::array<Single, kHscLastPoint + 1> x{};
  std::array<Single, kHscLastPoint + 1> y{};
  for (Integer i = 1; i <= n; ++i) {
    x[static_cast<std::size_t>(i)] = TempP(i);
    y[static_cast<std::size_t>(i)] = POwer(i);
  }
  // Each y moves with its x, so the pairs stay whole. The arrays are source and target at once,
  // which SortPairsByX has to allow.
  SortPairsByX(std::span<const Single>(x), 1, n, std::span<const Single>(y), std::span<Single>(x), std::span<Single>(y));
  for (Integer i = 1; i <= n; ++i) {
    TempP(i) = x[static_cast<std::size_t>(i)];
    POwer(i) = y[static_cast<std::size_t>(i)];
  }
  // Rewrites the rows and the chart from the sorted tables; with four points or more the window
  // then stands at the last three.
  NrOfPointP_KeyUp();
}

void HeatSystemDialog::DrawD(const char* chart, const ChartGrid& MData, Integer nrpoint, Single MinX, Single MaxX,
                             const std::string& Ynamn, const std::string& Xname, Single /*XDmin*/, Single /*XDmax*/) {
  // Needs an existing chart control, which HscDraw has checked before calling. The last two
  // parameters are ignored.
  ChartControl& c = ChartOf(Form(), chart);
  c.SetChartType(chart_type::Xy2d);
  c.SetChartData(MData);
  // The value axis spans the y column of the x-y pairs.
  Single minY = 0, maxY = 0;
  // Starts at 1 to pass over the headings and stops at the grid's end even if nrpoint is larger.
  for (Integer i = 1; i <= nrpoint && i < MData.Rows(); ++i) {
    const Single v = CSng(MData.At(i, 2));
    minY = i == 1 ? v : std::min(minY, v);
    maxY = i == 1 ? v : std::max(maxY, v);
  }
  c.SetAxisTitle(ChartAxis::Y, Ynamn);
  // A single point or a flat curve has equal limits, so the axis scales itself.
  c.SetScale(ChartAxis::Y, HscScale(minY, maxY, 1));
  c.SetAxisTitle(ChartAxis::X, Xname);
  c.SetScale(ChartAxis::X, HscScale(MinX, MaxX, 5));
  c.SetUniformAxis(false);
  Form().SetVisible(chart, true);
}

// ---- Orientation of a solar unit ------------------------------------------------------------

namespace {

struct HscOrientation {
  Integer option;
  double degrees;
  const char* text;
};
// Both groups share the control array DirectionOption: 0 to 3 are fixed directions and 4 a typed
// one, 5 and 6 are fixed inclinations and 7 a typed one.
constexpr HscOrientation kHscDirections[4] = {{0, 0, "0"}, {1, -90, "-90"}, {2, 90, "90"}, {3, 180, "180"}};
constexpr HscOrientation kHscInclinations[2] = {{5, 0, "0"}, {6, 90, "90"}};
constexpr Integer kHscOwnDirection = 4;
constexpr Integer kHscOwnInclination = 7;

template <std::size_t N>
Integer HscMatch(const std::string& text, const HscOrientation (&table)[N], Integer own) {
  // The comparison is exact: -90 selects option 1, while 45 matches no entry and selects the typed
  // option 4.
  const double v = NumValue(text).ToDouble();
  for (const HscOrientation& o : table)
    if (v == o.degrees) return o.option;
  return own;
}

}  // namespace

void HeatSystemDialog::DirectionOption_Click(Integer index) {
  const char* box = nullptr;
  const char* text = nullptr;
  for (const HscOrientation& o : kHscDirections)
    if (o.option == index) box = "RiktningDegree", text = o.text;
  for (const HscOrientation& o : kHscInclinations)
    if (o.option == index) box = "InclinationDegree", text = o.text;
  // Options 4 and 7 are in neither table, so choosing them leaves the degrees alone. Returning
  // when the text already matches also ends the round in which option and box set each other.
  if (box == nullptr || Form().Text(box) == text) return;
  Form().SetText(box, text);
  // The box is known to be set here, so the index is 0 to 3 for a direction and 5 or 6 for an
  // inclination.
  if (index <= kHscOwnDirection) RiktningDegree_Change();
  else InclinationDegree_Change();
}

// Typed degrees select their option; the box keeps the text as typed, its number being the
// option's degrees already.
void HeatSystemDialog::RiktningDegree_Change() {
  // The value -1 switches the option on.
  Form().SetValue({"DirectionOption", HscMatch(Form().Text("RiktningDegree"), kHscDirections, kHscOwnDirection)}, -1);
}

void HeatSystemDialog::InclinationDegree_Change() {
  Form().SetValue({"DirectionOption", HscMatch(Form().Text("InclinationDegree"), kHscInclinations, kHscOwnInclination)},
                  -1);
}

}  // namespace qn7
