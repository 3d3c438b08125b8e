/*
 * Carries a horizon through the simple dialog by way of one shared working copy. LoadSimpleHorizon
 * makes the copy, SetSimpleHorizonAngle changes it and CalculateSimpleHorizon computes its
 * factors; StoreSimpleHorizon then writes it back, or CancelSimpleHorizon drops it. The project's
 * horizon stays untouched until a store or the switch to the detailed dialog.
 */
#include "dialogs/building/horizon_w1_store.h"

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "model/shading/horizon_window.h"
#include "model/shading/shading_factor.h"
#include "model/supply/heat_supply.h"
#include "platform/form_access.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/main_window_services.h"
#include "settings/number_input.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {
constexpr char kHorizonW1DeleteCommand[] = "MNUEdit_sunDelete";
constexpr Integer kHorizonW1DetailedMode = 5;
}  // namespace

ShadingFactor& HorizonOfMode(Integer mode) { return mode == 2 ? CollectorHorizon() : BuildingHorizon(); }

std::string LoadSimpleHorizon(Integer mode) {
  // Drops a copy left from an earlier use, so that the next call starts on a new one.
  ReleaseHorizonWorkCopy();
  ShadingFactor& work = HorizonWorkCopy();
  work.CopyOf(HorizonOfMode(mode));
  work.Name = mode == 2 ? kCollectorHorizonTitle : kBuildingHorizonTitle;
  ShadingFactorData& ring = *work.Part(0);
  ring.AngleLow = -180;
  ring.BottomAngleLow = 0;
  ring.AngleHigh = 180;
  ring.BottomAngleHigh = 0;
  ring.OpacTopAngleHigh = 1;
  ring.OpacTopAngleLow = 1;
  ring.OpacBottomAngleHigh = 1;
  ring.OpacBottomAngleLow = 1;
  // TopAngleHigh is not among the fields set above, so this is still the angle of the mode's
  // horizon.
  return CStr(ring.TopAngleHigh);
}

void SetSimpleHorizonAngle(std::string_view typed) {
  ShadingFactor& work = HorizonWorkCopy();
  ShadingFactorData& ring = *work.Part(0);
  ring.TopAngleHigh = CSng(NumValue(typed));
  // Equal ends make the ring level: typing 15 gives 15 degrees all the way from -180 to 180.
  ring.TopAngleLow = ring.TopAngleHigh;
  work.EditData = 1;
}

bool CalculateSimpleHorizon(HorizonWindow& dialog) {
  ShadingFactor& work = HorizonWorkCopy();
  work.Draw(dialog, 0);
  // RunV is tested after Draw because the user can stop the drawing while it runs. Actual is then
  // not set here.
  if (dialog.RunV == 1) return false;
  work.Actual = 1;
  return true;
}

void StoreSimpleHorizon(Integer mode) {
  // The copy must come before the release. Call this only after CalculateSimpleHorizon returned
  // true.
  HorizonOfMode(mode).CopyOf(HorizonWorkCopy());
  ReleaseHorizonWorkCopy();
}

void ShowHorizonDeleteCommandWhenEdited() {
  if (BuildingHorizon().EditData != 1) return;
  FormAccess* main = Forms().Find(kMainWindowFormName);
  if (main != nullptr && main->HasControl(kHorizonW1DeleteCommand)) main->SetVisible(kHorizonW1DeleteCommand, true);
}

void RunAfterBuildingHorizon() {
  // Reads EditData of the stored building horizon, so StoreSimpleHorizon must have run first.
  ShowHorizonDeleteCommandWhenEdited();
  MarkProjectChanged();
  AppState& app = appState();
  app.Ps_StoreResultPending = 1;
  BusyPointer busy;
  app.CurrentOperation = kSimpleHorizonOperation;
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
}

void CancelSimpleHorizon() {
  ShowHorizonDeleteCommandWhenEdited();
  ReleaseHorizonWorkCopy();
}

std::unique_ptr<ShadingFactor> HandSimpleHorizonToDetailed(Integer mode) {
  ShadingFactor& horizon = HorizonOfMode(mode);
  // Cloned before the overwrite, as RestoreHorizon has no other source for the old state. The
  // working copy is not released here.
  std::unique_ptr<ShadingFactor> before = horizon.Clone();
  horizon.CopyOf(HorizonWorkCopy());
  horizon.WorkingMode = kHorizonW1DetailedMode;
  return before;
}

void RestoreHorizon(Integer mode, const ShadingFactor& before) { HorizonOfMode(mode).CopyOf(before); }

}  // namespace qn7
