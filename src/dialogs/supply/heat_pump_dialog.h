#pragma once
// The heat-pump data window HeatPump ("VÄRMEPUMP"): the test points of one heat pump (list
// IndataPoints_List, the point's boxes in IndataPoints_Frame, a built-in rating from the pump
// list SelectFromList_PB) and the COP factor matrix of the curve panel SetCurve with its chart
// mychart (one curve per heat-carrier temperature: COP against brine temperature, factor times
// the nominal COP of the box COP). The points and the matrix stay in the window; nothing else
// reads them.
#include <array>
#include <cstdint>
#include <string>

#include "model/supply/heat_pump_test_points.h"
#include "runtime/types.h"

namespace qn7 {

class ChartControl;
class FormAccess;

inline constexpr char kHeatPumpFormName[] = "HEATPUMP";
inline constexpr char kHeatPumpRatedPump[] = "IVT X15";
inline constexpr char kHeatPumpCurveTableName[] = "IVT GREENLINE 4 - 9";
inline constexpr char kHeatPumpCurvePrompt[] = "välj data enligt tabell";

// The matrix: brine columns brain(0..6), heat-carrier rows varm(0..8), cells Data(7 r + c).
inline constexpr int kHeatPumpBrineColumns = 7;
inline constexpr int kHeatPumpCarrierRows = 9;
// Rows 7 and 8 have switches that are never shown, so at most rows 0..6 are used.
inline constexpr int kHeatPumpLastUsableRow = 6;

// Curve colour k (0..7) as 0x00BBGGRR.
std::int32_t HeatPumpCurveColour(int k);
// Swatch Colo(r) colour, r = 0..8.
std::int32_t HeatPumpSwatchColour(int r);

// The ten points of the built-in rating of "IVT X15", -1 where the rating gives no value.
void HeatPumpLoadRating(HEATPUMP_EN_ALL_Class& pump);

// The curves as the chart takes them: NB + 1 rows, for each curve k a column pair (2k + 1 the
// brine temperatures, 2k + 2 the COPs), 1-based like the chart's grid.
struct HeatPumpCopCurves {
  int lastColumn = 2;  // NB
  int lastRow = 2;     // NV
  std::array<double, kHeatPumpBrineColumns> brine{};
  std::array<std::array<double, kHeatPumpBrineColumns>, kHeatPumpLastUsableRow + 1> cop{};
};

class HeatPumpDialog {
 public:
  HEATPUMP_EN_ALL_Class PumpData;
  bool FormLoaded = false;

  void Form_Load(FormAccess& form);
  // A control's event ("Change", "Click") by the control's name and index, as the window and a
  // map form fire them; a switch or option set by the program may fire it again harmlessly.
  void OnEvent(FormAccess& form, const std::string& name, int index, const std::string& event);
  void IndataPoints_List_Click(FormAccess& form);
  // The boxes of the current point: Name_TB, HC_TB, B_TB, powerout, PowerIn, COP, Control.
  void Box_Change(FormAccess& form, const std::string& box);
  void Standard_Option_Click(FormAccess& form, int index);
  void PowerControl_Click(FormAccess& form);
  // Fills the pump list and shows its panel; the window spreads the panel over itself.
  void SelectFromList_Click(FormAccess& form);
  void SelectFromList_L_Click(FormAccess& form);
  void SelectFromList_OK_Click(FormAccess& form);
  void SelectFromList_Cancel_Click(FormAccess& form);

  // The curve panel.
  void VisaSetCurve(FormAccess& form);
  void BrainUse_Click(FormAccess& form, int index);
  void varmUse_Click(FormAccess& form, int index);
  void SelectPump_Click(FormAccess& form);
  // A header or cell text changed.
  void Matrix_Change(FormAccess& form);
  void OKSetCurve_Click(FormAccess& form);
  void DrawIt(FormAccess& form);

  // The curves the matrix in use gives now.
  static HeatPumpCopCurves Curves(FormAccess& form);
  static void FillChart(const HeatPumpCopCurves& curves, ChartControl& chart);

 private:
  void LoadFromList(FormAccess& form, int index);
  void ShowPointList(FormAccess& form);
  int CurrentPoint(FormAccess& form) const;
  // Programmatic switch changes cascade through the handlers; the chart is drawn once at the end.
  int cascadeDepth_ = 0;
};

}  // namespace qn7
