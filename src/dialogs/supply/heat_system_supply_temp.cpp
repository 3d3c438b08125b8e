// The supply and return temperature curves of the systems dialog: the curve panel
// FramledningOptions (radiators or ventilation) with its chart MyChartFra, and the hot-water
// panel FramleldningWaterOptions. Both edit the dialog's working heat supply only.
//
// A count of break points is taken as its nearest whole number (halves to even) wherever it is
// used, so the shown rows, the selector, the chart and OK always agree; the panel shows and draws
// at most the table's 256 break points, and OK refuses a count outside 0..256.
#include <algorithm>
#include <cmath>
#include <string>

#include "dialogs/supply/heat_system_dialog.h"
#include "dialogs/supply/heat_system_texts.h"
#include "platform/chart_control.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr char kHsftCurvePanel[] = "FramledningOptions";
constexpr char kHsftWaterPanel[] = "FramleldningWaterOptions";
constexpr char kHsftChart[] = "MyChartFra";
constexpr char kHsftCount[] = "FramLedningsBryt";
constexpr char kHsftSelector[] = "VScroll2";
constexpr Integer kHsftMaxBreaks = 256;
constexpr Integer kHsftCountOutsideText = 9030;
constexpr char kHsftOutOfOrder[] = "Temperaturer är ej i ordning";
constexpr std::int32_t kHsftSupplyColour = 0x0000FF;  // red
constexpr std::int32_t kHsftReturnColour = 0xFF0000;  // blue
// Rows 0 (lowest), 1 (break point), 2 (highest) of the panel: the table's points 0, k and -1.
constexpr const char* kHsftFields[4] = {"", "OutDTemp", "FramTemp", "ReturTemp"};

double HsftNumber(const FormAccess& f, const ControlId& id) { return NumValue(f.Text(id)).ToDouble(); }

Single HsftSingle(const FormAccess& f, const ControlId& id) { return CSng(HsftNumber(f, id)); }

// The typed count as a whole number, halves to even; not limited.
double HsftTypedCount(const FormAccess& f) { return std::nearbyint(HsftNumber(f, kHsftCount)); }

// The count the panel shows and draws: the typed one within the table's 0..256.
Integer HsftShownCount(const FormAccess& f) {
  return static_cast<Integer>(std::clamp(HsftTypedCount(f), 0.0, static_cast<double>(kHsftMaxBreaks)));
}

bool HsftTicked(const FormAccess& f, const char* box) { return f.Value(box) == 1; }

// Point 0, then 1..n, then -1: each outdoor temperature not above the next once the previous one
// is rounded to a whole degree (halves to even), compared in single precision.
bool HsftInOrder(const Primärenergi::Curve& table, Integer n) {
  Single p = std::nearbyint(table.at(1, 0));
  for (Integer i = 1; i <= n; ++i) {
    if (p > table.at(1, i)) return false;
    p = std::nearbyint(table.at(1, i));
  }
  return !(p > table.at(1, -1));
}

struct HsftCircuit {
  Primärenergi::Curve* curve;
  Integer* count;
  Integer* returnShown;
  Integer* lowConst;
  Integer* highConst;
};

HsftCircuit HsftCircuitOf(Primärenergi& supply, Integer circuit) {
  if (circuit == 0)
    return {&supply.FrRadCurv, &supply.FrRadCurvFrBryt, &supply.FrRadCurvReturShow, &supply.FrRadCurvLowConst,
            &supply.FrRadCurvHighConst};
  return {&supply.FrVentCurv, &supply.FrVentCurvFrBryt, &supply.FrVentCurvReturShow, &supply.FrVentCurvLowConst,
          &supply.FrVentCurvHighConst};
}

void HsftCell(ChartControl& chart, int row, int column, Single value) {
  chart.SetRow(row);
  chart.SetColumn(column);
  chart.SetData(CStr(value));
}

}  // namespace

// ---- Opening and closing the panels -----------------------------------------------------------

void HeatSystemDialog::SetCurveField(const ControlId& id, const std::string& text, void (HeatSystemDialog::*changed)(Integer)) {
  if (Form().Text(id) == text) return;
  Form().SetText(id, text);
  (this->*changed)(static_cast<Integer>(id.index));
}

void HeatSystemDialog::SetCurveBox(const char* box, Integer value, void (HeatSystemDialog::*clicked)()) {
  if (Form().Value(box) == value) return;
  Form().SetValue(box, value);
  (this->*clicked)();
}

void HeatSystemDialog::Framledninsopt_Click(Integer index) {
  FormAccess& f = Form();
  if (index == 2) {
    FramCircuit = 2;
    ShowS(kHsftWaterPanel);
    f.SetText("FramWater", CStr(copy_->FrWaterFram));
    return;
  }
  if (index != 0 && index != 1) return;
  FramCircuit = index;
  const HsftCircuit circuit = HsftCircuitOf(*copy_, index);
  f.SetCaption("Namv", HeatSystemTextShown(index == 0 ? "Fram/Retur temperaturer radiatorkrets"
                                                        : "Fram/Retur temperaturer ventilationskrets"));
  if (f.Value("ReturShow") != (*circuit.returnShown != 0 ? 1 : 0)) f.SetValue("ReturShow", *circuit.returnShown != 0 ? 1 : 0);
  ReturShow_Click();
  const std::string count = CStr(*circuit.count);
  if (f.Text(kHsftCount) != count) {
    f.SetText(kHsftCount, count);
    FramLedningsBryt_Change();
  }
  // A stored count beyond the table loads what the table holds.
  const Integer loaded = std::clamp<Integer>(*circuit.count, 0, kHsftMaxBreaks);
  for (Integer point = -1; point <= loaded; ++point)
    for (Integer column = 1; column <= 3; ++column) curveTable_.at(column, point) = circuit.curve->at(column, point);
  SetCurveBox("LowConst", *circuit.lowConst != 0 ? 1 : 0, &HeatSystemDialog::LowConst_Click);
  SetCurveBox("HighConst", *circuit.highConst != 0 ? 1 : 0, &HeatSystemDialog::HighConst_Click);
  for (int row : {0, 2}) {
    const Integer point = row == 0 ? 0 : -1;
    SetCurveField({"OutDTemp", row}, CStr(curveTable_.at(1, point)), &HeatSystemDialog::OutDTemp_Change);
    SetCurveField({"FramTemp", row}, CStr(curveTable_.at(2, point)), &HeatSystemDialog::FramTemp_Change);
    SetCurveField({"ReturTemp", row}, CStr(curveTable_.at(3, point)), &HeatSystemDialog::ReturTemp_Change);
  }
  FramLedningsBryt_Change();
  ShowS(kHsftCurvePanel);
}

void HeatSystemDialog::FramledningCancel_Click() {
  Form().SetVisible(kHsftCurvePanel, false);
  Form().SetVisible("Roth", false);
}

void HeatSystemDialog::FramledningOk_Click() {
  FormAccess& f = Form();
  const double typed = HsftTypedCount(f);
  if (typed < 0 || typed > kHsftMaxBreaks) {
    MsgBox(popt().Language().Strings(kHsftCountOutsideText), vbOKOnly);
    return;
  }
  const auto n = static_cast<Integer>(typed);
  if (!HsftInOrder(curveTable_, n)) {
    MsgBox(HeatSystemTextShown(kHsftOutOfOrder), vbOKOnly);
    return;
  }
  if (FramCircuit == 0 || FramCircuit == 1) {
    const HsftCircuit circuit = HsftCircuitOf(*copy_, FramCircuit);
    *circuit.returnShown = HsftTicked(f, "ReturShow") ? 1 : 0;
    *circuit.count = n;
    for (Integer point = -1; point <= n; ++point)
      for (Integer column = 1; column <= 3; ++column) circuit.curve->at(column, point) = curveTable_.at(column, point);
    *circuit.lowConst = HsftTicked(f, "LowConst") ? 1 : 0;
    *circuit.highConst = HsftTicked(f, "HighConst") ? 1 : 0;
  }
  FramledningCancel_Click();
}

void HeatSystemDialog::FramWaterOk_Click() {
  copy_->FrWaterFram = HsftSingle(Form(), "FramWater");
  FramWaterCancel_Click();
}

void HeatSystemDialog::FramWaterCancel_Click() {
  Form().SetVisible(kHsftWaterPanel, false);
  Form().SetVisible("Roth", false);
}

// ---- Editing ----------------------------------------------------------------------------------

void HeatSystemDialog::FramLedningsBryt_Change() {
  FormAccess& f = Form();
  f.SetCaption({"FrLeLabel", 2}, HeatSystemTextShown("Brytpunkt"));
  const Integer n = HsftShownCount(f);
  const bool row = n > 0;
  f.SetVisible(kHsftSelector, n > 1);
  f.SetVisible("Snnr", n > 1);
  for (const ControlId id : {ControlId("FrLeLabel", 2), ControlId("OutDTemp", 1), ControlId("FramTemp", 1),
                             ControlId("Sort", 3), ControlId("Sort", 4)})
    f.SetVisible(id, row);
  const bool returnRow = row && HsftTicked(f, "ReturShow");
  f.SetVisible({"ReturTemp", 1}, returnRow);
  f.SetVisible({"Sort", 5}, returnRow);
  if (row) {
    f.SetMin(kHsftSelector, 1);
    f.SetMax(kHsftSelector, n);
    f.SetValue(kHsftSelector, 1);
    VScroll2_Change();
  }
  DrawFramledning();
}

Integer HeatSystemDialog::SelectedBreakPoint() const {
  return std::clamp<Integer>(static_cast<Integer>(std::nearbyint(Form().Value(kHsftSelector))), 1, kHsftMaxBreaks);
}

void HeatSystemDialog::VScroll2_Change() {
  const Integer k = SelectedBreakPoint();
  Form().SetCaption("Snnr", CStr(k));
  SetCurveField({"OutDTemp", 1}, CStr(curveTable_.at(1, k)), &HeatSystemDialog::OutDTemp_Change);
  SetCurveField({"FramTemp", 1}, CStr(curveTable_.at(2, k)), &HeatSystemDialog::FramTemp_Change);
  SetCurveField({"ReturTemp", 1}, CStr(curveTable_.at(3, k)), &HeatSystemDialog::ReturTemp_Change);
}

void HeatSystemDialog::WriteCurveField(Integer column, Integer index) {
  if (index < 0 || index > 2) return;
  const Integer point = index == 0 ? 0 : index == 2 ? -1 : SelectedBreakPoint();
  curveTable_.at(column, point) = HsftSingle(Form(), {kHsftFields[column], static_cast<int>(index)});
  DrawFramledning();
}

void HeatSystemDialog::OutDTemp_Change(Integer index) { WriteCurveField(1, index); }
void HeatSystemDialog::FramTemp_Change(Integer index) { WriteCurveField(2, index); }
void HeatSystemDialog::ReturTemp_Change(Integer index) { WriteCurveField(3, index); }

void HeatSystemDialog::ReturShow_Click() {
  FormAccess& f = Form();
  const bool shown = HsftTicked(f, "ReturShow");
  for (const ControlId id : {ControlId("Line2"), ControlId("ReturC"), ControlId("ReturTemp", 0),
                             ControlId("ReturTemp", 2), ControlId("Sort", 2), ControlId("Sort", 8)})
    f.SetVisible(id, shown);
  const bool row = shown && HsftShownCount(f) > 0;
  f.SetVisible({"ReturTemp", 1}, row);
  f.SetVisible({"Sort", 5}, row);
  DrawFramledning();
}

void HeatSystemDialog::LowConst_Click() { DrawFramledning(); }
void HeatSystemDialog::HighConst_Click() { DrawFramledning(); }

// ---- The chart --------------------------------------------------------------------------------

void HeatSystemDialog::DrawFramledning() {
  FormAccess& f = Form();
  ChartControl* chart = f.Chart(kHsftChart);
  if (chart == nullptr) return;
  const bool withReturn = HsftTicked(f, "ReturShow");
  const int low = HsftTicked(f, "LowConst") ? 1 : 0;
  const int high = HsftTicked(f, "HighConst") ? 1 : 0;
  const Integer c = HsftShownCount(f);
  chart->SetChartType(chart_type::Xy2d);
  chart->SetColumnCount(withReturn ? 4 : 2);
  chart->SetRowCount(2 + c + high + low);
  const Single minTemp = HsftSingle(f, {"OutDTemp", 0});
  const Single maxTemp = HsftSingle(f, {"OutDTemp", 2});
  // One series: x in column xColumn, y from the fields of row 0 and 2 and the table's column.
  const auto series = [&](int xColumn, Integer tableColumn) {
    const char* field = kHsftFields[tableColumn];
    const Single atMin = HsftSingle(f, {field, 0});
    const Single atMax = HsftSingle(f, {field, 2});
    if (low == 1) {
      HsftCell(*chart, 1, xColumn, minTemp - 5.0f);
      HsftCell(*chart, 1, xColumn + 1, atMin);
    }
    HsftCell(*chart, 1 + low, xColumn, minTemp);
    HsftCell(*chart, 1 + low, xColumn + 1, atMin);
    for (Integer i = 1; i <= c; ++i) {
      HsftCell(*chart, 1 + low + i, xColumn, curveTable_.at(1, i));
      HsftCell(*chart, 1 + low + i, xColumn + 1, curveTable_.at(tableColumn, i));
    }
    HsftCell(*chart, 2 + low + c, xColumn, maxTemp);
    HsftCell(*chart, 2 + low + c, xColumn + 1, atMax);
    if (high == 1) {
      HsftCell(*chart, 3 + low + c, xColumn, maxTemp + 5.0f);
      HsftCell(*chart, 3 + low + c, xColumn + 1, atMax);
    }
  };
  series(1, 2);
  if (withReturn) series(3, 3);
  SeriesLook supply = chart->Look(1);
  supply.edgeColour = kHsftSupplyColour;
  supply.edgeWidth = 2;
  chart->SetLook(1, supply);
  if (withReturn) {
    SeriesLook back = chart->Look(3);
    back.edgeColour = kHsftReturnColour;
    back.edgeWidth = 2;
    chart->SetLook(3, back);
  }
  chart->SetAxisTitle(ChartAxis::X, HeatSystemTextShown("Utetemp [°C]"));
  chart->SetAxisTitle(ChartAxis::Y,
                     HeatSystemTextShown(withReturn ? "Fram/Returledningstemp [°C]" : "Framledningstemp [°C]"));
  chart->SetUniformAxis(false);
  f.SetVisible(kHsftChart, true);
}

}  // namespace qn7
