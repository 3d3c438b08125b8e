/*
 * Handles a window with two loosely joined halves: a list of heat pump test points that can be
 * edited, and a matrix of COP factors drawn as curves. OnEvent sends each control's event to its
 * handler. On the point side, handlers copy between the boxes and the selected entry of PumpData,
 * with the list position as point index. On the matrix side, handlers adjust which rows and
 * columns are in use and end in DrawIt, which reads the controls through Curves and passes the
 * result to FillChart. cascadeDepth_ keeps switches and texts set by code from starting their own
 * handlers and drawings.
 */
#include "dialogs/supply/heat_pump_dialog.h"

#include <cstddef>

#include "model/input/field_ranges.h"
#include "platform/chart_control.h"
#include "platform/form_access.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/form_translation.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

constexpr char kHpdList[] = "IndataPoints_List";
constexpr char kHpdCount[] = "IndataPoints_Nr_TB";
constexpr char kHpdPanel[] = "SelectFromList_PB";
constexpr char kHpdChart[] = "mychart";
constexpr const char* kHpdStandards[2] = {"EN 255", "EN 14511"};

// The brine temperature has no field because HeatPumpLoadRating gives all ten points 0.
struct HpdRatedPoint {
  const char* name;
  Single carrier, level, cop, heat, electric;
};
// A dash of the published rating is -1.
constexpr HpdRatedPoint kHpdRating[10] = {
    {"30Hz(B0/35)", 35, 30, 3.8f, -1, -1},   {"60Hz(B0/35)", 35, 60, 4.0f, -1, -1},
    {"90Hz(B0/35)", 35, 90, 3.8f, -1, -1},   {"30Hz(B0/45)", 45, 30, 3.0f, -1, -1},
    {"60Hz(B0/45)", 45, 60, 3.2f, 11.7f, 3.6f}, {"90Hz(B0/45)", 45, 90, 3.1f, 17.0f, -1},
    {"30Hz(B0/55)", 55, 30, 2.3f, -1, -1},   {"60Hz(B0/55)", 55, 60, 2.6f, -1, -1},
    {"90Hz(B0/55)", 55, 90, 2.4f, -1, -1},   {"20Hz(B0/45)", 45, 20, -1, 4.5f, -1},
};

// "IVT GREENLINE 4 - 9": rows 70, 60, 50 degC, columns -10, 0, 10 degC; nominal COP 3.
constexpr Single kHpdTableFactor[3][3] = {{1, 1, 3}, {1, 1, 2}, {1, 1, 2}};

double HpdNumber(FormAccess& form, const ControlId& box) { return NumValue(form.Text(box)).ToDouble(); }

bool HpdOn(FormAccess& form, const char* name, int index) { return form.Value(ControlId(name, index)) != 0; }

// The first three columns are always in use; switch i governs column i + 3, so column 5 depends on
// BrainUse(2). Rows follow the same rule with varmUse.
bool HpdColumnUsed(FormAccess& form, int c) { return c < 3 || HpdOn(form, "BrainUse", c - 3); }
bool HpdRowUsed(FormAccess& form, int r) { return r < 3 || HpdOn(form, "varmUse", r - 3); }

}  // namespace

// The index is not checked: k must lie in 0 to 7.
std::int32_t HeatPumpCurveColour(int k) {
  constexpr std::int32_t kColours[8] = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFF00,
                                        0xFF00FF, 0x00FFFF, 0x000000, 0xFFFFFF};
  return kColours[k];
}

// There are nine swatches but eight colours, so swatch 8 takes colour 0 again.
std::int32_t HeatPumpSwatchColour(int r) { return HeatPumpCurveColour(r == 8 ? 0 : r); }

// Replaces whatever points the pump had. Point 0 is first given neutral values and copied to the
// other nine, so fields the table lacks, such as brine temperature and standard, are the same
// everywhere; then each point takes its own row. The count 10 must match the length of kHpdRating.
void HeatPumpLoadRating(HEATPUMP_EN_ALL_Class& pump) {
  pump.SetNewPointNr(10);
  HEATPUMP_EN_Class& first = *pump.Point(0);
  first.HeatCarrierTemp = 35;
  first.BrineTemp = 0;
  first.HeatPower = -1;
  first.ElectricalPower = -1;
  first.COP = -1;
  first.PowerControlLevel = -1;
  first.Name.clear();
  first.Standard = kHpdStandards[1];
  for (int i = 1; i < 10; ++i) pump.Point(i)->CopyOf(first);
  for (int i = 0; i < 10; ++i) {
    HEATPUMP_EN_Class& p = *pump.Point(i);
    const HpdRatedPoint& r = kHpdRating[i];
    p.Name = r.name;
    p.HeatCarrierTemp = r.carrier;
    p.PowerControlLevel = r.level;
    p.COP = r.cop;
    p.HeatPower = r.heat;
    p.ElectricalPower = r.electric;
  }
}

// Gives -1 both when nothing is selected and when the position lies beyond the points held, so
// callers need only test for a negative result before using Point(i).
int HeatPumpDialog::CurrentPoint(FormAccess& form) const {
  const int i = form.ListIndex(kHpdList);
  return i >= 0 && i < PumpData.PointsNr ? i : -1;
}

// Entries are added in point order, because CurrentPoint takes the list position as the point's
// index. Sorting the list would make edits land on the wrong point.
void HeatPumpDialog::ShowPointList(FormAccess& form) {
  form.SetText(kHpdCount, CStr(PumpData.PointsNr));
  form.Clear(kHpdList);
  for (int i = 0; i < PumpData.PointsNr; ++i) form.AddItem(kHpdList, PumpData.Point(i)->Name);
  form.SetValue("PowerControl", PumpData.PowerControl != 0 ? 1 : 0);
}

// FormLoaded must be set before DrawIt, which does nothing without it. The second entry of
// SelectPump must keep the exact table name, since SelectPump_Click compares the text and not the
// position.
void HeatPumpDialog::Form_Load(FormAccess& form) {
  form.Clear("SelectPump");
  form.AddItem("SelectPump", CaptionByLanguage(kHeatPumpCurvePrompt, "choose data from a table"));
  form.AddItem("SelectPump", kHeatPumpCurveTableName);
  ShowPointList(form);
  FormLoaded = true;
  DrawIt(form);
}

void HeatPumpDialog::IndataPoints_List_Click(FormAccess& form) {
  const int i = CurrentPoint(form);
  if (i < 0) return;
  // The boxes write back what they show, so read the point before the first box changes it.
  const HEATPUMP_EN_Class p = *PumpData.Point(i);
  form.SetText("Name_TB", p.Name);
  form.SetText("HC_TB", CStr(p.HeatCarrierTemp));
  form.SetText("B_TB", CStr(p.BrineTemp));
  form.SetText("powerout", CStr(p.HeatPower));
  form.SetText("PowerIn", CStr(p.ElectricalPower));
  form.SetText("COP", CStr(p.COP));
  form.SetText("Control", CStr(p.PowerControlLevel));
  // The standard is stored as the option's caption and found again by comparing captions. If
  // neither caption matches, the options stay as they were.
  for (int k = 0; k < 2; ++k)
    if (form.Caption(ControlId("Standard_Option", k)) == p.Standard) form.SetValue(ControlId("Standard_Option", k), 1);
}

// Writes a box into the selected point on each change, so there is no separate save step. Without
// a selected point the text goes nowhere. A name is also copied to its list row, so that the list
// keeps up with the typing.
void HeatPumpDialog::Box_Change(FormAccess& form, const std::string& box) {
  const int i = CurrentPoint(form);
  if (i < 0) return;
  HEATPUMP_EN_Class& p = *PumpData.Point(i);
  if (box == "Name_TB") {
    p.Name = form.Text(box);
    form.SetList(kHpdList, i, p.Name);
    return;
  }
  if (box == "COP") {
    // Read as the user types it: a text that is no COP in its range (yet) leaves the point's.
    const FieldCheck cop = CheckFieldText(RangedField::HeatPumpPointCOP, form.Text(box));
    if (cop.ok) p.COP = static_cast<Single>(cop.value);
    return;
  }
  // Unlike COP, these numbers are taken without a range check, so the -1 that marks a value
  // missing from the rating can be shown and written back.
  const Single value = CSng(NumValue(form.Text(box)));
  if (box == "HC_TB") p.HeatCarrierTemp = value;
  else if (box == "B_TB") p.BrineTemp = value;
  else if (box == "powerout") p.HeatPower = value;
  else if (box == "PowerIn") p.ElectricalPower = value;
  else if (box == "Control") p.PowerControlLevel = value;
}

void HeatPumpDialog::Standard_Option_Click(FormAccess& form, int index) {
  const int i = CurrentPoint(form);
  if (i < 0) return;
  PumpData.Point(i)->Standard = form.Caption(ControlId("Standard_Option", index));
}

void HeatPumpDialog::PowerControl_Click(FormAccess& form) {
  PumpData.PowerControl = form.Value("PowerControl") != 0 ? 1 : 0;
}

void HeatPumpDialog::SelectFromList_Click(FormAccess& form) {
  form.Clear("SelectFromList_L");
  form.AddItem("SelectFromList_L", kHeatPumpRatedPump);
  // OK stays hidden until a row is picked, so the panel cannot normally be confirmed without a
  // choice.
  form.SetVisible("SelectFromList_OK", false);
  form.SetVisible(kHpdPanel, true);
}

void HeatPumpDialog::SelectFromList_L_Click(FormAccess& form) {
  if (form.ListIndex("SelectFromList_L") >= 0) form.SetVisible("SelectFromList_OK", true);
}

void HeatPumpDialog::SelectFromList_OK_Click(FormAccess& form) {
  LoadFromList(form, form.ListIndex("SelectFromList_L"));
  form.SetVisible(kHpdPanel, false);
}

void HeatPumpDialog::SelectFromList_Cancel_Click(FormAccess& form) { form.SetVisible(kHpdPanel, false); }

// Only row 0 replaces the points. Any other index, -1 for no selection included, leaves them as
// they are and just refills the list.
void HeatPumpDialog::LoadFromList(FormAccess& form, int index) {
  if (index == 0) HeatPumpLoadRating(PumpData);
  ShowPointList(form);
}

// A cell shows only when both its row and its column are in use. Cells are numbered row by row
// with seven to a row, so row 3, column 2 is Data(23).
void HeatPumpDialog::VisaSetCurve(FormAccess& form) {
  for (int c = 0; c < kHeatPumpBrineColumns; ++c) form.SetVisible(ControlId("brain", c), HpdColumnUsed(form, c));
  for (int r = 0; r < kHeatPumpCarrierRows; ++r) {
    const bool row = HpdRowUsed(form, r);
    form.SetVisible(ControlId("varm", r), row);
    for (int c = 0; c < kHeatPumpBrineColumns; ++c)
      form.SetVisible(ControlId("Data", 7 * r + c), row && HpdColumnUsed(form, c));
  }
  form.SetVisible("SetCurve", true);
}

// Keeps the columns in use an unbroken run, which Curves relies on when it looks for the last one.
// Switching 2 on also sets 0 and 1; switching 1 off also clears 2 and 3.
void HeatPumpDialog::BrainUse_Click(FormAccess& form, int index) {
  // Events raised by the SetValue calls below come back here and stop, so the panel is refreshed
  // and the chart drawn once per user click.
  if (cascadeDepth_ > 0) return;
  ++cascadeDepth_;
  if (HpdOn(form, "BrainUse", index)) {
    for (int j = 0; j < index; ++j) form.SetValue(ControlId("BrainUse", j), 1);
  } else {
    for (int j = index + 1; j <= 3; ++j) form.SetValue(ControlId("BrainUse", j), 0);
  }
  --cascadeDepth_;
  VisaSetCurve(form);
  DrawIt(form);
}

// Works like BrainUse_Click for the heat-carrier rows, and also shows or hides the colour swatch
// of each row it touches: switch i belongs to Colo(i + 3).
void HeatPumpDialog::varmUse_Click(FormAccess& form, int index) {
  if (cascadeDepth_ > 0) return;
  ++cascadeDepth_;
  const bool on = HpdOn(form, "varmUse", index);
  form.SetVisible(ControlId("Colo", index + 3), on);
  if (on) {
    for (int j = 0; j < index; ++j) {
      form.SetValue(ControlId("varmUse", j), 1);
      form.SetVisible(ControlId("Colo", j + 3), true);
    }
  } else {
    for (int j = index + 1; j <= 5; ++j) {
      form.SetValue(ControlId("varmUse", j), 0);
      form.SetVisible(ControlId("Colo", j + 3), false);
    }
  }
  --cascadeDepth_;
  VisaSetCurve(form);
  DrawIt(form);
}

// Fills headers and factors from the chosen table and fits the switches to its size. The prompt
// row leaves rows and columns at 0, so texts stay and every extra row and column is switched off.
void HeatPumpDialog::SelectPump_Click(FormAccess& form) {
  int rows = 0, columns = 0;
  // One drawing at the end, not one per header, cell or switch written here.
  ++cascadeDepth_;
  if (form.Text("SelectPump") == kHeatPumpCurveTableName) {
    form.SetText("COP", "3");
    form.SetText(ControlId("varm", 0), "70");
    form.SetText(ControlId("brain", 0), "-10");
    form.SetText(ControlId("brain", 1), "0");
    form.SetText(ControlId("brain", 2), "10");
    form.SetText(ControlId("varm", 1), "60");
    form.SetText(ControlId("varm", 2), "50");
    rows = columns = 3;
  }
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) form.SetText(ControlId("Data", 7 * r + c), CStr(kHpdTableFactor[r][c]));
  // Switches on where the table reaches, off beyond: an unbroken run from the first.
  bool changed = false;
  for (int i = 0; i <= 5; ++i) {
    // Switch i stands for row i + 3 and goes on only if the table has more rows than that. Three
    // rows switch all off; five rows would switch on 0 and 1.
    const int want = rows > i + 3 ? 1 : 0;
    if (form.Value(ControlId("varmUse", i)) != want) {
      form.SetValue(ControlId("varmUse", i), want);
      form.SetVisible(ControlId("Colo", i + 3), want != 0);
      changed = true;
    }
  }
  for (int i = 0; i <= 3; ++i) {
    const int want = columns > i + 3 ? 1 : 0;
    if (form.Value(ControlId("BrainUse", i)) != want) {
      form.SetValue(ControlId("BrainUse", i), want);
      changed = true;
    }
  }
  --cascadeDepth_;
  // The panel is laid out again only if a switch moved, while the chart is always drawn because
  // texts may have changed.
  if (changed) VisaSetCurve(form);
  DrawIt(form);
}

void HeatPumpDialog::OnEvent(FormAccess& form, const std::string& name, int index, const std::string& event) {
  if (event == "Change") {
    if (name == "brain" || name == "varm" || name == "Data") Matrix_Change(form);
    else if (name == "Name_TB" || name == "HC_TB" || name == "B_TB" || name == "powerout" || name == "PowerIn" ||
             name == "COP" || name == "Control")
      Box_Change(form, name);
    return;
  }
  if (event != "Click") return;
  if (name == kHpdList) IndataPoints_List_Click(form);
  else if (name == "Standard_Option") Standard_Option_Click(form, index);
  else if (name == "PowerControl") PowerControl_Click(form);
  else if (name == "SelectFromList") SelectFromList_Click(form);
  else if (name == "SelectFromList_L") SelectFromList_L_Click(form);
  else if (name == "SelectFromList_OK") SelectFromList_OK_Click(form);
  else if (name == "SelectFromList_Cancel") SelectFromList_Cancel_Click(form);
  else if (name == "BrainUse") BrainUse_Click(form, index);
  else if (name == "varmUse") varmUse_Click(form, index);
  else if (name == "SelectPump") SelectPump_Click(form);
  else if (name == "OKSetCurve") OKSetCurve_Click(form);
  else if (name == "ShowCurves") VisaSetCurve(form);
}

void HeatPumpDialog::Matrix_Change(FormAccess& form) {
  if (cascadeDepth_ == 0) DrawIt(form);
}

void HeatPumpDialog::OKSetCurve_Click(FormAccess& form) { form.SetVisible("SetCurve", false); }

// Reads the matrix in use from the controls. The search starts at index 2, since the first three
// rows and columns are always used, and stops at the first unused one. Rows end at
// kHeatPumpLastUsableRow because cop has no room for more.
HeatPumpCopCurves HeatPumpDialog::Curves(FormAccess& form) {
  HeatPumpCopCurves curves;
  curves.lastColumn = 2;
  while (curves.lastColumn < kHeatPumpBrineColumns - 1 && HpdColumnUsed(form, curves.lastColumn + 1))
    ++curves.lastColumn;
  curves.lastRow = 2;
  while (curves.lastRow < kHeatPumpLastUsableRow && HpdRowUsed(form, curves.lastRow + 1)) ++curves.lastRow;
  // Cells hold factors, not COPs: a factor of 2 with a nominal COP of 3 is plotted as 6.
  const double nominal = HpdNumber(form, "COP");
  for (int c = 0; c <= curves.lastColumn; ++c) curves.brine[static_cast<std::size_t>(c)] = HpdNumber(form, ControlId("brain", c));
  for (int k = 0; k <= curves.lastRow; ++k)
    for (int c = 0; c <= curves.lastColumn; ++c)
      curves.cop[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)] =
          HpdNumber(form, ControlId("Data", 7 * k + c)) * nominal;
  return curves;
}

// An XY chart takes an x and a y column for each curve, so three curves over five brine
// temperatures need 5 rows and 6 columns. The brine temperatures are repeated for each curve.
void HeatPumpDialog::FillChart(const HeatPumpCopCurves& curves, ChartControl& chart) {
  const int points = curves.lastColumn + 1;
  chart.SetChartType(chart_type::Xy2d);
  chart.SetRowCount(points);
  chart.SetColumnCount(2 * (curves.lastRow + 1));
  for (int k = 0; k <= curves.lastRow; ++k) {
    for (int r = 0; r < points; ++r) {
      // SetData writes to the cell chosen by SetRow and SetColumn, so both must be set before it.
      // Curve 1 uses columns 3 and 4.
      chart.SetRow(r + 1);
      chart.SetColumn(2 * k + 1);
      chart.SetData(CStr(curves.brine[static_cast<std::size_t>(r)]));
      chart.SetColumn(2 * k + 2);
      chart.SetData(CStr(curves.cop[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)]));
    }
  }
  // The look is set on the first column of each pair. The limit of 7 keeps the index inside the
  // colour table.
  for (int k = 0; k <= curves.lastRow && k <= 7; ++k) {
    SeriesLook look = chart.Look(2 * k + 1);
    look.edgeColour = HeatPumpCurveColour(k);
    look.fillColour = HeatPumpCurveColour(k);
    chart.SetLook(2 * k + 1, look);
  }
  chart.SetAxisTitle(ChartAxis::Y, "COP");
  ValueScale copScale = chart.Scale(ChartAxis::Y);
  copScale.automatic = true;
  chart.SetScale(ChartAxis::Y, copScale);
  chart.SetAxisTitle(ChartAxis::X, "Braintemp [C]");
  const double low = curves.brine[0];
  const double high = curves.brine[static_cast<std::size_t>(curves.lastColumn)];
  ValueScale brineScale;
  // Brine temperatures that do not rise give no range to fix: the chart scales itself then.
  brineScale.automatic = !(low < high);
  brineScale.minimum = low;
  brineScale.maximum = high;
  brineScale.majorDivision = 2;
  brineScale.minorDivision = 5;
  chart.SetScale(ChartAxis::X, brineScale);
  chart.SetUniformAxis(false);
}

// Quietly does nothing before Form_Load or on a form that has no chart, so handlers may call it at
// any time.
void HeatPumpDialog::DrawIt(FormAccess& form) {
  if (!FormLoaded) return;
  ChartControl* chart = form.Chart(kHpdChart);
  if (chart == nullptr) return;
  FillChart(Curves(form), *chart);
  form.SetVisible(kHpdChart, true);
}

}  // namespace qn7
