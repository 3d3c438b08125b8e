/*
 * Takes the construction summary into the project when its OK is pressed. The click handler first
 * tests the pending set, then turns the typed texts into a struct of checked values, asking or
 * refusing on the way, and only after that lets the store helpers write. The choices go first,
 * then the pending set, then the typed values, some of which overwrite entries the set has just
 * filled. With no input touched, only the choices are stored. Otherwise the project is marked
 * changed, the window closed and the calculation run, in that order.
 */
#include "dialogs/building/construction_summary_store.h"

#include <cmath>
#include <cstdlib>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "common/value_functions.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "model/envelope/building_sheild_class.h"
#include "model/envelope/construction_work_set.h"
#include "model/envelope/u_value_summary.h"
#include "model/envelope/um_class.h"
#include "model/geometry/omgivning.h"
#include "model/project_input.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/main_window_services.h"
#include "settings/number_input.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

constexpr Integer kNoEnvelopeText = 408;
constexpr Integer kNoEnvelopeNextText = 409;
constexpr Integer kNegativeReflectionText = 411;
constexpr Integer kNegativeReflectionNextText = 412;
constexpr Integer kZeroFloorAreaText = 413;
constexpr Integer kZeroFloorAreaTitle = 414;
constexpr Integer kLeakageQuestionText = 388;
constexpr Integer kLeakageQuestionNextText = 7543;
constexpr Integer kLeakageQuestionTitle = 7544;
constexpr Integer kOpeningsExceedText = 7542;

// Below this the roof and walls make no envelope.
constexpr double kLeastEnvelopeArea = 0.1;
// A change of the total floor area up to this is no change.
constexpr Single kFloorAreaTolerance = 0.01f;
constexpr Long kHeatCapacityPerHour = 36000;
constexpr Integer kOwnHeavinessValue = 3;
// The pressure-test window's remembered slab box: its envelope-part boxes are Choice(4..9).
constexpr int kLeakTestSlabChoice = 9;

const char kConstructionOperation[] = "Byggnadskonstruktion ";

std::string StoreText(Integer n) { return popt().Language().Strings(n); }

// Each box read by the OK passes through here, so comparisons between boxes are made on Singles.
Single TypedNumber(const std::string& text) { return CSng(NumValue(std::string_view(text))); }

void EnableResultsInFigures() {
  FormAccess* main = Forms().Find(kMainWindowFormName);
  if (main != nullptr && main->HasControl("MNUHelp_ShowResInSiff")) main->SetEnabled("MNUHelp_ShowResInSiff", true);
}

// Windows and doors of a facade, or the roof windows, larger than the surface they sit in.
bool OpeningsExceedTheirSurface(const ConstructionWorkSet& w) {
  // Openings exactly as large as their surface pass; only a negative remainder counts.
  if (w.Bvtt_Roof[0] - w.Bvtt_Roof[3] < 0.0f) return true;
  for (int d = 0; d <= 3; ++d)
    if (w.Bvtt_Wall(d, 0) - w.Bvtt_Window(d, 0) - w.Bvtt_PortArea[d] < 0.0f) return true;
  return false;
}

// The values the OK stores besides the pending set, worked out before anything is stored.
struct CheckedSummaryValues {
  Single reflection = 0.0f;
  Single storeysAbove = 0.0f;
  Single storeysBelow = 0.0f;
  bool floorAreaChanged = false;
  Single floorArea = 0.0f;
  Single angle = 0.0f;
  Single leaking = 0.0f;
  Single leakAt20 = 0.0f;
  Single heatCapacity = 0.0f;
  Single volume = 0.0f;
};

// Steps 1 to 4 and the markers of the OK: the storey mode, the internal shade, the shield and the
// floor in the envelope.
void StoreSummaryChoices(const ConstructionSummaryControls& c, ConstructionWorkSet& w) {
  ProjectInput& input = projectInput();
  // The shield first: its copy may refuse before it has changed anything.
  if (w.LocalSheild) BS().CopyOf(*w.LocalSheild);
  input.bl.Bl_AreaPerPlane = c.AreaPerPlane0;
  input.lv.Lv_InternalShade = w.Lvtt_InternalShade;
  // Compared before the next line overwrites the old choice: the pressure-test window's slab box
  // follows only when the choice really changes and otherwise keeps its own setting.
  if (c.FlAsSurr != input.bl.Bl_FloorInEnvelope) input.bv.LeakTestInput.Choice.at(kLeakTestSlabChoice) = c.FlAsSurr;
  input.bl.Bl_FloorInEnvelope = c.FlAsSurr;
  SetMainWindowPointer(kPointerHourglass);
  AppState& app = appState();
  app.Ps_StoreResultPending = 1;
  app.Ps_ActiveEnvelopeDialog = 0;
  EnableResultsInFigures();
}

// Copies the pending set field by field. The heaviness choice, the cold bridges and the
// simplification values are not among them; StoreSummaryValues takes those over itself.
void StorePendingSet(const ConstructionWorkSet& w) {
  BvInput& bv = Bv();
  BlInput& bl = Bl();
  bv.Bv_Wallalfa = w.Bvtt_Wallalfa;
  bv.Bv_Flooralfa = w.Bvtt_Flooralfa;
  bv.Bv_Roofalfa = w.Bvtt_Roofalfa;
  bv.Bv_Basealfa = w.Bvtt_Basealfa;
  bv.Bv_Wallsunheat = w.Bvtt_Wallsunheat;
  bv.Bv_Roofsunheat = w.Bvtt_Roofsunheat;
  bv.Bv_Walldeep = w.Bvtt_Walldeep;
  bv.Bv_Roofdeep = w.Bvtt_Roofdeep;
  for (int i = 0; i <= 3; ++i) {
    for (int k = 0; k <= 3; ++k) {
      bv.Bv_Wall(i, k) = w.Bvtt_Wall(i, k);
      bv.Bv_Window(i, k) = w.Bvtt_Window(i, k);
    }
    bv.Bv_PortArea.at(i) = w.Bvtt_PortArea.at(i);
    bv.Bv_PortUVal.at(i) = w.Bvtt_PortUVal.at(i);
    bv.Bv_PortFlag.at(i) = w.Bvtt_PortFlag.at(i);
    bl.Bl_Wall.at(i) = w.Bltt_Wall.at(i);
    bl.Bl_Window.at(i) = w.Bltt_Window.at(i);
    bl.Bl_Avskuggning.at(i) = w.Bltt_Avskuggning.at(i);
    bv.Bv_Floor.at(i) = w.Bvtt_Floor.at(i);
    bv.Bv_Base.at(i) = w.Bvtt_Base.at(i);
    bv.Bv_Base_Wall.at(i) = w.Bvtt_Base_Wall.at(i);
  }
  for (int i = 0; i <= 8; ++i) bv.Bv_Roof.at(i) = w.Bvtt_Roof.at(i);
  bl.Bl_BaseArea = w.Bltt_BaseArea;
  // The slab has a fifth entry, which the loop over 0 to 3 does not reach.
  bv.Bv_Base.at(4) = w.Bvtt_Base.at(4);
  bl.Bl_ShadeData = w.Bltt_ShadeData;
  bv.Bv_ShadeSame = w.Bvtt_ShadeSame;
  bv.Bv_BaseFloor_AirInfluence = w.Bvtt_BaseFloor_AirInfluence;
  for (int i = 0; i <= 4; ++i) {
    bv.Bv_ShadeStandard.at(i) = w.Bvtt_ShadeStandard.at(i);
    for (int s = 0; s <= 1; ++s) {
      bv.Bv_ShadeOnTemp(i, s) = w.Bvtt_ShadeOnTemp(i, s);
      bv.Bv_ShadeFaktorDir(i, s) = w.Bvtt_ShadeFaktorDir(i, s);
      bv.Bv_ShadeFaktorDiff(i, s) = w.Bvtt_ShadeFaktorDiff(i, s);
    }
  }
}

void StoreSummaryValues(const ConstructionSummaryControls& c, const CheckedSummaryValues& v, ConstructionWorkSet& w) {
  ProjectInput& input = projectInput();
  BvInput& bv = input.bv;
  input.Kv_MarkReflektion = v.reflection;
  StorePendingSet(w);
  // Must follow StorePendingSet, which has just filled entries 0 to 3 from the pending set; the
  // typed storeys replace two of them.
  bv.Bv_Floor.at(3) = v.storeysAbove;
  bv.Bv_Floor.at(2) = v.storeysBelow;
  if (v.floorAreaChanged) {
    // The ratio needs the old area, so the flows are rescaled before Bv_Totalyta is overwritten.
    // The new area is not 0 here, since the OK refuses a change to 0.
    RescaleAbsoluteAirFlows(CSng(bv.Bv_Totalyta / v.floorArea));
    bv.Bv_Totalyta = v.floorArea;
  }
  Omgivning().ByggnadsVinkel = v.angle;
  bv.Bv_Leaking = v.leaking;
  bv.Bv_Leaking2 = v.leakAt20;
  bv.Bv_Leakfakt = LeakageVariationFactor(v.leaking, v.leakAt20);
  bv.Bv_HeavySelect = w.Bvtt_HeavySelect;
  bv.Bv_HeavySelectValue = w.Bvtt_HeavySelectValue;
  input.lv.Lv_MaxStoreEffekt = v.heatCapacity;
  // Without a local copy the project keeps its present cold bridges.
  if (w.LocalCooldbrige) {
    UmClass& um = Um();
    um.Exist = 0;
    um = *w.LocalCooldbrige;
  }
  input.pv.Pl_NoSimp = w.Pltt_NoSimp;
  input.pv.Pv_SimpVal = w.Pvtt_SimpVal;
  // Entry 2 is left out and keeps its value in the project.
  for (int i : {0, 1, 3, 4}) input.pv.Pl_stdkomp.at(i) = c.Defval[static_cast<std::size_t>(i)];
  bv.Bv_VOLYM = v.volume;
}

}  // namespace

Single LeakageVariationFactor(Single leaking, Single leakAt20) {
  // The limit also keeps the division below away from 0.
  if (std::fabs(leaking) <= 0.01f) return 0.0f;
  const Single increase = leakAt20 / leaking - 1.0f;
  // A leakage of 0.1 that grows to 0.2 at 20 K has an increase of 1; over the root of 20, 4.47,
  // that makes 22.4 percent.
  return CSng(static_cast<double>(increase) / std::sqrt(20.0) * 100.0);
}

Single InternalHeatCapacity(Integer heavinessOption, Integer hours, const std::string& fleffekt) {
  // 3 hours give 108000, while 0 or negative hours give 1. Even 32767 hours, 1 179 612 000, fit in
  // 32 bits.
  if (heavinessOption == kOwnHeavinessValue) return MaxSingle(1, static_cast<Long>(hours) * kHeatCapacityPerHour);
  return MaxSingle(1, static_cast<double>(TypedNumber(fleffekt)));
}

// Going from 200 to 250 m² the ratio is 0.8: a flow of 2.0 per m² becomes 1.6, and the total stays
// 400.
void RescaleAbsoluteAirFlows(Single ratio) {
  BvInput& bv = Bv();
  for (Integer u = 1; u <= 2; ++u) {
    const Integer system = bv.Bv_Systemval.at(u);
    for (Integer k = 1; k <= 12; ++k) {
      if (bv.Bv_FlowExcSort(u, k) <= 2) continue;
      Single* flow = nullptr;
      // The row number and the day's system together pick the stored flow. Rows 2 and 3 share one
      // field, as do rows 3 and 5 and rows 4 and 6, but under different systems, so no flow is
      // multiplied twice. Rows that do not belong to the system leave the pointer null and are
      // skipped.
      switch (k) {
        case 1: flow = &bv.Bv_SupplyAirFlow_Max.at(u); break;
        case 2:
          if (system == 1) flow = &bv.Bv_MinFlow(u, 0);
          break;
        case 3:
          if (system == 2) flow = &bv.Bv_MinFlow(u, 0);
          else if (system == 4) flow = &bv.Bv_HygienFlow(u, 1);
          break;
        case 4:
          if (system == 4) flow = &bv.Bv_HygienFlow(u, 2);
          break;
        case 5:
          if (system == 5) flow = &bv.Bv_HygienFlow(u, 1);
          break;
        case 6:
          if (system == 5) flow = &bv.Bv_HygienFlow(u, 2);
          break;
        default: break;
      }
      if (flow != nullptr) *flow = *flow * ratio;
    }
  }
}

ConstructionSummaryOk Bygg_kon_ok_Click(ConstructionSummaryControls& c, const std::function<void()>& closeDialog) {
  ConstructionWorkSet& w = Work();
  AppState& app = appState();
  // The hourglass until the OK ends, the default pointer after it also when an error ends it.
  BusyPointer busy;

  // This message only informs; the OK goes on afterwards with the set as it is.
  if (OpeningsExceedTheirSurface(w)) MsgBox(StoreText(kOpeningsExceedText), vbOKOnly);

  // Gross areas are added, so openings do not reduce the envelope.
  const Single envelope = w.Bvtt_Roof[0] + w.Bvtt_Wall(0, 0) + w.Bvtt_Wall(1, 0) + w.Bvtt_Wall(2, 0) + w.Bvtt_Wall(3, 0);
  if (envelope < kLeastEnvelopeArea) {
    SetMainWindowPointer(kPointerDefault);
    MsgBox(StoreText(kNoEnvelopeText) + CStr(envelope) + "m²" + "\n" + StoreText(kNoEnvelopeNextText), vbInformation);
    return ConstructionSummaryOk::StayOpen;
  }

  // The run's envelope UA as a fallback until the calculation has worked it out.
  auto& ua = runTables().Lv_EnvelopeUA;
  // This stands before the test for touched input, so an untouched OK fills the fallback too. If
  // the U-value summary also stays below 0.1, the slab's U-value times its area is added.
  if (ua.at(6) < 0.1f) {
    FillUvalueSummary();
    ua.at(6) = UmSummaryValue();
    if (ua.at(6) < 0.1f) {
      ua.at(6) = ua.at(6) + w.Bvtt_Base[2] * w.Bvtt_Base[0];
      SetMainWindowPointer(kPointerDefault);
    }
  }

  if (!app.Ps_InputTouched) {
    StoreSummaryChoices(c, w);
    SetMainWindowPointer(kPointerDefault);
    return ConstructionSummaryOk::CloseWithoutStoring;
  }

  CheckedSummaryValues v;
  v.reflection = TypedNumber(c.refl);
  if (v.reflection < 0.0f) {
    SetMainWindowPointer(kPointerDefault);
    MsgBox(StoreText(kNegativeReflectionText) + "\n" + StoreText(kNegativeReflectionNextText), vbInformation);
    return ConstructionSummaryOk::StayOpen;
  }
  v.storeysAbove = TypedNumber(c.floor_ov);
  v.storeysBelow = TypedNumber(c.floor_un);
  v.floorArea = TypedNumber(c.totyta);
  // Measured against the stored area, so a box still showing 0 for a project whose area is 0
  // counts as unchanged and is not refused.
  v.floorAreaChanged = std::fabs(Bv().Bv_Totalyta - v.floorArea) > kFloorAreaTolerance;
  if (v.floorAreaChanged && v.floorArea == 0.0f) {
    MsgBox(StoreText(kZeroFloorAreaText), vbOKOnly, StoreText(kZeroFloorAreaTitle));
    SetMainWindowPointer(kPointerDefault);
    return ConstructionSummaryOk::StayOpen;
  }
  v.angle = TypedNumber(c.vink);
  if (TypedNumber(c.leaking) > TypedNumber(c.leakfakt)) {
    const int answer = MsgBox(StoreText(kLeakageQuestionText) + "\r\n" + StoreText(kLeakageQuestionNextText),
                              vbYesNo, StoreText(kLeakageQuestionTitle));
    // Answering no makes both leakages equal, which gives a variation factor of 0. Answering yes
    // keeps the lower value: 0.5 and 0.3 give about -8.9 percent. The box is rewritten before it
    // is read below.
    if (answer == vbNo) c.leakfakt = c.leaking;
  }
  v.leaking = TypedNumber(c.leaking);
  v.leakAt20 = TypedNumber(c.leakfakt);
  v.heatCapacity = InternalHeatCapacity(w.Bvtt_HeavySelect, w.Bvtt_HeavySelectValue, c.fleffekt);
  v.volume = TypedNumber(c.voltext);

  StoreSummaryChoices(c, w);
  StoreSummaryValues(c, v, w);
  SetMainWindowPointer(kPointerHourglass);
  MarkProjectChanged();
  // From here on neither the controls nor the pending set is used, so closing may come before the
  // calculation. An empty function is allowed.
  if (closeDialog) closeDialog();

  app.CurrentOperation = kConstructionOperation + app.Ps_EditedParts;
  for (int run = 0; run < 2; ++run) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  SetMainWindowPointer(kPointerDefault);
  return ConstructionSummaryOk::StoredAndRun;
}

}  // namespace qn7
