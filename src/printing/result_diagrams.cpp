#include "printing/result_diagrams.h"

#include <algorithm>

#include "calc/diagram_pane.h"
#include "common/app_state.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/form_access.h"
#include "printing/diagram_routines.h"
#include "results/window/presentation_modes.h"
#include "settings/main_window_services.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Long kWhite = 0xFFFFFF;
constexpr Long kBlack = 0;
constexpr Long kLightGrey = 0xE0E0E0;

constexpr Integer kScaleSteps[] = {10000, 4000, 2000, 1000, 400, 200, 100, 60, 40, 20, 10, 4, 2, 1};

void SetDiagramBoxesVisible(bool visible) {
  FormAccess* res = Forms().Find(kResultWindowFormName);
  if (res == nullptr) return;
  for (int i = 1; i <= 2; ++i)
    if (res->HasControl(ControlId("Varak", i))) res->SetVisible(ControlId("Varak", i), visible);
}

void DrawPaneDiagram() {
  AppState& s = appState();
  switch (s.DiagramType) {
    case 0:
      Axlar(s.Pv_DayPart, kWhite, kBlack, kLightGrey);
      Draw_Klimat_FTemp(0, -1);
      break;
    case 1:
      Axlar(s.Pv_DayPart, kWhite, kBlack, kLightGrey);
      DrawBuilding(0, 0);
      break;
    case 4:
      Axlar(s.Pv_DayPart, kWhite, kBlack, kLightGrey);
      Draw_Klimat_FTemp_Short(Variant(), -1);
      break;
    case -1:
      Axlar(s.Pv_DayPart, kWhite, kBlack, kLightGrey);
      Draw_Build_Temp(0, 0);
      break;
    case -2:
      Axlar(s.Pv_DayPart, kWhite, kBlack, kLightGrey);
      DrawBuildingTemperatur(Variant(), 0);
      break;
    case -3:
      AxlarSjälvdrag(s.Pv_DayPart, kWhite, kBlack, kLightGrey);
      DrawBuildingTemperaturSjälvdrag(Variant(), 0);
      break;
    default:
      break;  // the climate-power and sensitivity kinds have no pane diagram
  }
}

}  // namespace

void RaiseProgressMark(int by) {
  Integer& mark = appState().ProgressMark;
  mark = static_cast<Integer>(std::clamp(static_cast<int>(mark) + by, -32768, 32767));
}

void DrawResultDiagrams() {
  AppState& s = appState();
  RaiseProgressMark(100);
  SetMainWindowPointer(kPointerHourglass);

  RaiseProgressMark(100);
  popt().prints().ActivePrint = 0;
  SetDiagramBoxesVisible(false);
  popt().VarakPropType = 0;

  RaiseProgressMark(100);
  runTables().USERDAY_I = s.Ps_DiagramUserDay;

  // Without a window layer (a run without the result window's program) there is no pane to
  // draw on, and nothing to tell the user; a preparation of its own brings its panes.
  const bool panes = diagramPaneSurfaces().ResultPane || prepareDiagramPaneHook();
  for (Integer pane = 1; panes && pane <= 2; ++pane) {
    s.Pv_DayPart = pane;
    RaiseProgressMark(100);
    PrepareDiagramPane(static_cast<Integer>(pane - 1), kWhite, kBlack, kLightGrey);
    RaiseProgressMark(100);
    SetAutoDiagramScale();
    RaiseProgressMark(100);
    DrawPaneDiagram();
  }

  RaiseProgressMark(100);
  SetDiagramBoxesVisible(true);

  RaiseProgressMark(100);
  if (FormAccess* main = Forms().Find(kMainWindowFormName))
    popt().SetIndivid(*main, mainWindowServices().FileMemmoryAreas);

  SetMainWindowPointer(kPointerDefault);
}

void SelectDiagramType(FormAccess& res, Integer type) {
  ViewDurationSelect_Click(res);
  appState().DiagramType = type;
  if (FormAccess* main = Forms().Find(kMainWindowFormName))
    if (main->HasControl("MNUHelp_ShowEnergy")) main->SetVisible("MNUHelp_ShowEnergy", type == 0);
  DrawResultDiagrams();
}

void RedrawWithEnergyArea(Integer area) {
  AppState& s = appState();
  popt().prints().ActivePrint = 0;
  if (!diagramPaneSurfaces().ResultPane && !prepareDiagramPaneHook()) return;
  for (Integer pane = 1; pane <= 2; ++pane) {
    s.Pv_DayPart = pane;
    PrepareDiagramPane(static_cast<Integer>(pane - 1), kLightGrey, kBlack, kLightGrey);
    Axlar(s.Pv_DayPart, kWhite, kBlack, kLightGrey);
    if (s.DiagramType == 0) Draw_Klimat_FTemp(0, area);
  }
}

void SetAutoDiagramScale() {
  if (popt().ManuelScale != 0) return;
  const int u = runTables().USERDAY_I;
  const BalanceTables& t = balanceTables();

  Single m = t.Lv_PowerSet.at(u, 0, 1, t.Kv_HighestUsedClass.at(1));
  for (int k = t.Kv_LowestUsedClass.at(1); k <= t.Kv_HighestUsedClass.at(1); ++k)
    m = std::max(m, static_cast<Single>(t.Lv_PowerSet.at(u, 0, 1, k) - t.ClassPowerDeduction.at(u, 1, k)));
  for (int k = t.Kv_LowestUsedClass.at(2); k <= t.Kv_HighestUsedClass.at(2); ++k)
    m = std::max(m, static_cast<Single>(t.Lv_PowerSet.at(u, 0, 2, k) - t.ClassPowerDeduction.at(u, 2, k)));

  Integer scale = 20000;
  for (Integer step : kScaleSteps)
    if (m < static_cast<Single>(step)) scale = step;
  appState().DiagramScale = scale;
}


}  // namespace qn7
