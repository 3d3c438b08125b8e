/*
 * Copies the values read from the hot-water dialog into the shared model records and runs the
 * calculation on them. StoreHotWater brings power and energy to values per floor area, splits the
 * energy into a day and a night part and ends by marking the project changed. RunAfterHotWater
 * takes no values of its own, so it has to follow the store for its runs to work on the new input.
 */
#include "dialogs/loads/hot_water_store.h"

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/qvv_class.h"
#include "model/project_input.h"
#include "model/supply/heat_supply.h"
#include "runtime/variant.h"
#include "settings/main_window_services.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {
// The energy's day part is always 10 of the 24 hours, the night part 14: the typed day share
// is kept apart in ford, and the run splits by it.
constexpr double kSimpleHotWaterDayHours = 0.4166666666666667;
// The two shares add up to 1, so the day and night parts sum to the stored total apart from
// rounding to Single.
constexpr double kSimpleHotWaterNightHours = 0.5833333333333334;
constexpr Single kSimpleHotWaterLossTemp = 60;
}  // namespace

void StoreHotWater(const HotWaterDialogInput& in) {
  appState().Ps_StoreResultPending = 1;
  HotWater_Class& hw = hotWater();
  hw.Menu = 0;
  // Yes/no values are stored as -1 and 0 here, not as 1 and 0.
  projectInput().DistSTAR_Aktiv = in.monthlyDistribution ? -1 : 0;
  LvInput& lv = Lv();
  lv.Bv_VVC_Loss = in.vvcLoss;
  lv.Bv_VVC_HotWater = in.vvcHotWater;
  lv.Bv_VVC_Split = in.vvcSplit;
  hw.HeatBalance = in.heatBalance;
  hw.HotWatertemp = kSimpleHotWaterLossTemp;

  QVV_Class& q = QVV();
  q.DimMode = static_cast<Integer>(in.dimEntry);
  q.sorv = in.wholeBuilding ? -1 : 0;
  const Single area = Bv().Bv_Totalyta;
  // Both start with a value, so outside the whole-building mode the typed numbers are stored as
  // they are.
  std::optional<Single> p = in.power, e = in.energy;
  if (in.wholeBuilding) {
    p = HotWaterToPerArea(in.power, area);
    e = HotWaterToPerArea(in.energy, area);
  }
  if (p) {
    for (int part = 0; part <= 2; ++part) q.SetEff(part, *p);
  }
  // An energy of 24 gives 24 in slot 0, 10 in slot 1 and 14 in slot 2.
  if (e) {
    q.SetEne(0, *e);
    q.SetEne(1, static_cast<Single>(*e * kSimpleHotWaterDayHours));
    q.SetEne(2, static_cast<Single>(*e * kSimpleHotWaterNightHours));
  }
  // The hot-water area always follows the building's floor area.
  q.AreaC = -1;
  q.Area = area;
  q.Lägenhc = in.lagenhC;
  q.Lägenh = in.lagenh;
  q.NormflperC = in.normflperC;
  q.Normflper = in.normflper;
  q.Normflc = in.normflc;
  q.Normfl = in.normfl;
  q.sannoflc = in.sannoflc;
  q.sannofl = in.sannofl;
  q.QtvvPowc = in.qtvvPowc;
  q.Utnytjc = in.utnytjc;
  q.Utnytj = in.utnytj;
  q.Tvvenergic = in.tvvenergic;
  q.YtaPerlagenh = in.ytaPerlagenh;
  q.TempKallvatten = in.tempKallvatten;
  q.TempVarmvatten = in.tempVarmvatten;
  q.SecV3 = PackHotWaterHelper(in.helper);
  q.gm = in.flow.gm;
  q.Qm = in.flow.Qm;
  q.Fi = in.flow.Fi;
  q.a = in.flow.a;
  q.racp = in.racp;
  q.ford = in.dayShare;
  if (in.buildingType) q.QVV_Type = *in.buildingType;
  // DimType gets the same entry as DimMode above, so the two agree after a store.
  q.DimType = static_cast<Integer>(in.dimEntry);
  MarkProjectChanged();
}

void RunAfterHotWater() {
  BusyPointer busy;
  appState().CurrentOperation = kHotWaterOperation;
  for (int run = 0; run < 2; ++run) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
}

}  // namespace qn7
