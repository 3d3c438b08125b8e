/*
 * Turns the hot-water chain flags into list selections, and the dialog's entries into the
 * program-wide records. Storing changes several shared records in place and marks the project
 * changed last, when they hold the new values; starting the run is left to the caller.
 */
#include "dialogs/loads/hot_water_ben_store.h"

#include "common/app_state.h"
#include "model/input/bv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/qvv_class.h"
#include "model/project_input.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {
constexpr double kBenDayHours = 0.4166666666666667;    // 10 of 24 hours
constexpr double kBenNightHours = 0.5833333333333334;  // 14 of 24 hours
constexpr Single kBenLossTemp = 60;
constexpr Integer kBenOtherType = 3;
}  // namespace

// An index can come twice, because a flag of 0 is also not 1: with AreaC 0 and the other flags 1
// the answer is 0, 0. With all six flags 1 it is empty.
std::vector<int> HotWaterBenLoadedPowerTypes(const QVV_Class& q) {
  std::vector<int> sel;
  const Integer first[6] = {q.AreaC, q.Lägenhc, q.NormflperC, q.Normflc, q.sannoflc, q.QtvvPowc};
  for (int i = 0; i < 6; ++i)
    if (first[i] == 0) sel.push_back(i);
  if (q.AreaC != 1) sel.push_back(0);
  if (q.Lägenhc != 1) sel.push_back(1);
  if (q.NormflperC != 1) sel.push_back(3);
  if (q.Normflc != 1) sel.push_back(4);
  if (q.sannoflc != 1) sel.push_back(5);
  // The typed power has no entry of its own beyond the list: "Effekt" stands for the whole
  // building's, "Specifik Effekt" for the one per floor area.
  if (q.QtvvPowc != 1) sel.push_back(q.QtvvPowTotc != 0 ? 4 : 5);
  return sel;
}

void StoreHotWaterBen(const HotWaterBenDialogInput& in) {
  appState().Ps_StoreResultPending = 1;
  HotWater_Class& hw = hotWater();
  hw.Menu = 0;
  projectInput().DistSTAR_Aktiv = in.typicalEnergyProfile ? -1 : 0;
  hw.HeatBalance = in.heatBalance;
  hw.HotWatertemp = kBenLossTemp;
  hw.VVSLossis = in.vvsLossis;

  QVV_Class& q = QVV();
  q.DimMode = in.dimEntry;
  q.sorv = in.wholeBuilding ? -1 : 0;
  if (in.powerPerArea) q.SetEff(0, *in.powerPerArea);
  if (in.energyPerArea) q.SetEne(0, *in.energyPerArea);
  // Index 0 must be settled before this point, since day (1) and night (2) are derived from it;
  // with nothing typed the stored value is spread. Power is the same in both parts, energy follows
  // their hours: 24 kWh/m2 gives 10 and 14.
  q.SetEff(1, q.Eff(0));
  q.SetEff(2, q.Eff(0));
  q.SetEne(1, static_cast<Single>(q.Ene(0) * kBenDayHours));
  q.SetEne(2, static_cast<Single>(q.Ene(0) * kBenNightHours));
  q.AreaC = -1;
  q.Area = Bv().Bv_Totalyta;
  if (in.buildingType && *in.buildingType >= 0 && *in.buildingType < kBenOtherType) q.QVV_Type = *in.buildingType;
  q.DimType = in.dimEntry;
  MarkProjectChanged();
}

}  // namespace qn7
