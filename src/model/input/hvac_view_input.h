#pragma once
// The climate-control system settings at their three levels (the project's, the system dialog's
// working copy and its sub-dialog's), each for day types 0..2, and the four air flows of the
// constant-air-volume dialog, with that dialog's working copies of the heat-recovery settings
// and the duct test of the advanced heat-recovery dialog.
#include "runtime/bounded_array.h"
#include "model/hvac/air_flow_class.h"
#include "model/hvac/qn7_2012_hvac.h"

namespace qn7 {

struct HvacViewInput {
  FixedArray<QN7_2012_HVAC, 0, 2> HvacSettings{};
  FixedArray<QN7_2012_HVAC, 0, 2> HvacSettingsEdit{};
  FixedArray<QN7_2012_HVAC, 0, 2> HvacSettingsSubEdit{};
  FixedArray<AirFlowClass, 1, 4> CavAirFlows{};
  // Per user day 1..2; flags by item 1..10, data by half 1..2 and item 1..10 (the stored
  // Bv_Verkningsgrad* layout with the middle index 1..2).
  FixedArray<Single, 1, 2> Bv_VVXLimitOn{};
  FixedArray<Single, 1, 2> Bv_VVXVari{};
  FixedArray<Integer, 1, 2> Bv_VVXFullUse{};
  FixedArray2<Single, 1, 2, 1, 10> Bv_VVXFlags{};
  BoundedArray<Single> Bv_VVXData{1, 2, 1, 2, 1, 10};
  // The duct test: flow in l/(s m2) of floor; outdoor, supply-duct, ground and exhaust-duct
  // temperatures in degC. Not in the project file.
  Single Bv_DuctTestFlow = 1.0f;
  FixedArray<Single, 0, 3> Bv_DuctTestTemp{};

  HvacViewInput() { SetDuctTestDefaults(); }
  void SetDuctTestDefaults() {
    Bv_DuctTestFlow = 1.0f;
    Bv_DuctTestTemp.at(0) = -20.0f;
    Bv_DuctTestTemp.at(1) = 18.0f;
    Bv_DuctTestTemp.at(2) = 6.0f;
    Bv_DuctTestTemp.at(3) = 24.0f;
  }
};

HvacViewInput& HvacView();

}  // namespace qn7
