#pragma once
// A user day of the project set to a CAV system whose stored values agree with what the
// climate-control dialogs derive when they open: lowest 20/18, highest 26/28, set points 24/25,
// a cooling limit of 12.5, hygienic flows 1.5/2.5. An OK without edits has nothing to store.
#include <string>
#include <vector>

#include "calc/run_driver_fixture.h"
#include "common/app_state.h"
#include "model/hvac/climate_control_transfers.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"

namespace qn7::test {

inline void CoherentCavDay(int d) {
  BvInput& bv = Bv();
  BlInput& bl = Bl();
  LvInput& lv = Lv();
  bv.Bv_Systemval[d] = system_choice::kCav;
  bl.Bl_AC[d] = 1;
  bl.Bl_ACnight[d] = 1;
  lv.Lv_MinTillatenTemp.at(d, 1) = 20.0f;
  lv.Lv_MinTillatenTemp.at(d, 2) = 18.0f;
  lv.Lv_MaxTillatenTemp.at(d, 1) = 26.0f;
  lv.Lv_MaxTillatenTemp.at(d, 2) = 28.0f;
  lv.Lv_BörTemp.at(d, 1) = 24.0f;
  lv.Lv_BörTemp.at(d, 2) = 25.0f;
  bv.Bv_SFP_Exponent[d] = 2.0f;
  bv.Bv_SFP_Detail.at(d, 6) = 1.0f;  // gives fan control 0
  bv.Bv_FreqContr[d] = 0;
  bv.Bv_UseAdvancedSystem[d] = 0;
  bv.Bv_Fantal[d] = 3.0f;
  bv.Bv_Sfp_HygDay[d] = 1.5f;  // a CAV system's split: 3 / 2 each
  bv.Bv_SFP_HygNight[d] = 1.5f;
  bv.Bv_KomcoolMax[d] = 12.5f;
  bv.Bv_SpecialInairI.at(d, 4) = 0;
  bv.Bv_DiffrentInAirTemp.at(0, d) = false;
  bv.Bv_HygienFlow.at(d, 1) = 1.5f;
  bv.Bv_HygienFlow.at(d, 2) = 2.5f;
  bv.Bv_SupplyAirFlow_Max[d] = 2.0f;
  bv.Bv_SupplyAirTemp_low[d] = 14.0f;
  bv.Bv_SupplyAirTemp_high[d] = 18.0f;
  bl.Bl_UserFlowSel[d] = 1;
}

// The office type building after one run (its climate ranges are known), both user days a
// CoherentCavDay, nothing marked changed and the change time 100. The runs asked for are
// counted with the operation they are named by, not made.
class CoherentOffice : public RunDriverFixture {
 protected:
  void SetUp() override {
    RunDriverFixture::SetUp();
    ASSERT_TRUE(LoadTypeBuilding("Kontor.QN7"));
    Run();
    for (int d = 1; d <= 2; ++d) CoherentCavDay(d);
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) {
      ++runs_;
      operations_.push_back(appState().CurrentOperation);
    };
    boxes_.Clear();
    appState().Pl_InputChanged = false;
    appState().CurrentOperation.clear();
    Pv().Pv_ChangeTime = 100.0;
  }
  void TearDown() override {
    runDriverHook() = nullptr;
    RunDriverFixture::TearDown();
  }

  int runs_ = 0;
  std::vector<std::string> operations_;
};

}  // namespace qn7::test
