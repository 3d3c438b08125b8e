/*
 * Builds a new project inside the callback given to OnStartProjectCopy, in a fixed sequence:
 * values set ahead of the defaults, the defaults for the building type, values laid over them,
 * then the analysis, the type building, the supply-air rule and the hot-water power. User day 1 is
 * made current first, since the later steps write to the current day. The export settings and
 * curve range in the application state are reset only when the whole sequence succeeded.
 */
#include "storage/new_project.h"

#include "common/app_state.h"
#include "model/economy/total_analys_class.h"
#include "model/envelope/xx_walls_class.h"
#include "model/input/project_start_defaults.h"
#include "model/loads/hot_water_design_power.h"
#include "model/loads/qvv_class.h"
#include "model/project_input.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "common/registry_helpers.h"
#include "settings/formatting.h"
#include "settings/program_settings.h"
#include "storage/economy_defaults.h"
#include "storage/project_copy.h"
#include "storage/project_defaults.h"
#include "storage/type_buildings.h"
#include "storage/user_day_copy.h"

namespace qn7 {

namespace {

// Runs ahead of the type's defaults, so a value they set as well ends up as theirs, while one they
// leave alone keeps what is set here.
void BeforeDefaults() {
  ProjectInput& in = projectInput();
  PvInput& pv = in.pv;
  BvInput& bv = in.bv;
  pv.Pv_VentValFlag.Fill(0);
  pv.Pv_MonthCutOffs.Fill(100.0f);
  const Single climateView[18] = {0.4f, 1, 2, 98, 99, 99.6f, 0, 20, 17, -99, 25, 20, 15, 0, -10, -20, 0, 0};
  for (int i = 0; i <= 17; ++i) in.Kv_ClimateDataSettings.at(i) = climateView[i];
  NewXX_Walls();
  in.SVEBY16 = 0;
  in.DistSTAR_Aktiv = 0;
  // The year wraps round at both ends: entry 0 repeats entry 12 (1.2) and entry 13 repeats entry 1
  // (1.3).
  const Single profile[14] = {1.2f, 1.3f, 1.2f, 1.3f, 1.1f, 0.9f, 0.8f, 0.6f, 0.7f, 0.8f, 1.0f, 1.1f, 1.2f, 1.3f};
  for (int m = 0; m <= 13; ++m) pv.Pv_HotWaterMonthProfile.at(m) = profile[m];
  in.bs.Bs_Note.clear();
  bv.Bv_NoteMode = 0;
  pv.Pv_LimitUpperX.Fill(-999.0f);
  pv.Pv_LimitLowerX.Fill(-999.0f);
  in.lv.Lv_PersonVärmeValue = 80;
  MyPrimEnergy()->Clear();
  for (int d = 1; d <= 2; ++d) {
    for (int k = 1; k <= 4; ++k) bv.Bv_SpecialInairI.at(d, k) = 0;
    for (int k = 0; k <= 12; ++k) bv.Bv_SpecialInairV.at(d, k) = 0;
  }
}

void AfterDefaults() {
  ProjectInput& in = projectInput();
  BvInput& bv = in.bv;
  const ProjectStartDefaults& start = StartDefaults();
  bv.Bv_PersonVariated = 1;
  const Single exchanger[5] = {1, -20, 18, 6, 24};
  for (int i = 0; i <= 4; ++i) bv.Bv_HeatExchAdvanced.at(i) = exchanger[i];

  const Integer U = runTables().USERDAY_I;
  bv.Bv_HeatingPart_In.at(U) = start.Bv_HeatingPart_InDefault;
  bv.Bv_HeatingPart_Exhaust.at(U) = start.Bv_HeatingPart_ExhaustDefault;
  bv.Bv_InAirProtected.at(U) = start.Bv_InAirProtectedDefault;
  // Read after the defaults have run, because the system selects the block of details: system 3
  // takes the start values stored under 3.
  const Integer system = bv.Bv_Systemval.at(U);
  for (int v = 0; v <= 6; ++v)
    for (int j = 1; j <= 6; ++j) bv.Bv_Details(U, j, v) = start.Bv_DetailsDefault(system, j, v);
  bv.Bv_DiffrentInAirTempValue.at(U) = 0;
  bv.Bv_DiffrentInAirTemp.at(0, U) = false;
  bv.Bv_DiffrentInAirTemp.at(1, U) = false;

  // Day 2 receives day 1 as it stands here, so the values written at index U above must be in
  // place first.
  CopyUserDay1To2();

  bv.Bv_BaseFloor_AirInfluence = 0;
  ClearMonthTables();
  for (int d = 1; d <= 2; ++d)
    for (int k = 0; k <= 9; ++k) {
      bv.Bv_VerkningsgradVariUse.at(d, k) = 0;
      // The use table counts from 0 but this one from 1: k = 9 clears use entry 9 and value entry
      // 10.
      bv.Bv_VerkningsgradVariabel(d, 0, k + 1) = 0;
      bv.Bv_VerkningsgradVariabel(d, 1, k + 1) = 0;
    }
  in.hvacView.HvacSettings.at(1).SetFromOld(1);
  in.hvacView.HvacSettings.at(2).SetFromOld(2);
  in.hvacView.SetDuctTestDefaults();
  SetEconomyDefaults(bv, popt().Language().Strings(723));
  bv.RefKalkyl.Underhåll = 0.0f, bv.RefKalkyl.Investering = 0.0f;
  in.ps.Ps_NotesTempFile = GetTempFolder() + "QN7_Notes_Temp" + NowStamp() + ".rtf";
}

}  // namespace

bool NewProject(FormAccess*& Window, Integer TemplateType) {
  // From the start's project: the defaults do not set every input (the regulation's version,
  // category and geographic factor among them), and the open project's must not show through.
  const bool made = OnStartProjectCopy([&] {
    // The defaults fill the current user day; day 1 is the one that is copied to day 2.
    runTables().USERDAY_I = 1;
    BeforeDefaults();
    const BuildingType type = BuildingTypeOf(TemplateType);
    if (!NewProjectDefaultsFor(type, Window)) return false;
    AfterDefaults();
    NewProjectTotalAnalys();
    MakeTypeBuildingOfItsKind(type);
    SupplyAirRuleOfTheFile();
    // Sized once the building's use and kind are set; from here on the stored power is the
    // building's own, and a power the user types holds.
    QVV_Class& hotWaterUse = QVV();
    // Worked out once before the loop, so all three entries get the same power and storing the
    // first cannot alter the next.
    const Single power = HotWaterDesignPower(hotWaterUse);
    for (int n = 0; n <= 2; ++n) hotWaterUse.SetEff(n, power);
    return true;
  });
  if (made) {
    appState().exportSettings = ExportSettings{};
    appState().curveChoices.Ps_CurveRange[0] = 1;
  }
  return made;
}

}  // namespace qn7
