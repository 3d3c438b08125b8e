#include "dialogs/hvac/v_cav_subdialogs.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "model/input/hvac_view_input.h"

namespace qn7 {
namespace {

TEST(CavSubDialogs, ClearingAdvancedHeatRecoveryZeroesTheListedValuesOfThatDayOnly) {
  HvacViewInput view;
  for (int u = 1; u <= 2; ++u) {
    view.Bv_VVXLimitOn.at(u) = 1;
    view.Bv_VVXVari.at(u) = 1;
    view.Bv_VVXFullUse.at(u) = 1;
    for (int k = 1; k <= 10; ++k) view.Bv_VVXFlags.at(u, k) = 1;
    for (int a = 1; a <= 2; ++a)
      for (int b = 1; b <= 10; ++b) view.Bv_VVXData(u, a, b) = 7;
  }
  view.Bv_DuctTestFlow = 3;
  ClearCavAdvancedHeatRecovery(view, 1);
  EXPECT_EQ(view.Bv_VVXLimitOn.at(1), 0.0f);
  EXPECT_EQ(view.Bv_VVXFullUse.at(1), 0);
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(view.Bv_VVXFlags.at(1, k), 0.0f) << k;
  // The curve (1..2, 1..4), the UA values (1, 5..10), the duct-wall flag (2, 5) and the two fixed
  // temperatures (2, 7), (2, 10) are cleared; (2, 6), (2, 8), (2, 9) are no setting and stay.
  for (int a = 1; a <= 2; ++a)
    for (int b = 1; b <= 4; ++b) EXPECT_EQ(view.Bv_VVXData(1, a, b), 0.0f) << a << b;
  for (int b = 5; b <= 10; ++b) EXPECT_EQ(view.Bv_VVXData(1, 1, b), 0.0f) << b;
  for (int b : {5, 7, 10}) EXPECT_EQ(view.Bv_VVXData(1, 2, b), 0.0f) << b;
  for (int b : {6, 8, 9}) EXPECT_EQ(view.Bv_VVXData(1, 2, b), 7.0f) << b;
  EXPECT_EQ(view.Bv_VVXVari.at(1), 1.0f);
  EXPECT_EQ(view.Bv_DuctTestFlow, 3.0f);
  // The other user day keeps everything.
  EXPECT_EQ(view.Bv_VVXLimitOn.at(2), 1.0f);
  EXPECT_EQ(view.Bv_VVXFlags.at(2, 1), 1.0f);
  EXPECT_EQ(view.Bv_VVXData(2, 2, 4), 7.0f);
}

TEST(CavSubDialogs, ActiveNightCoolingLocksNightOperationOutsideConstantVolume) {
  struct Case {
    Integer kind;
    bool on;
    bool touch, tick, enabled;
    Integer caption;
  };
  const Case cases[] = {
      {1, true, false, false, true, 0},    {1, false, false, false, true, 0}, {2, true, true, true, false, 3275},
      {2, false, true, false, true, 3276}, {3, true, true, true, false, 3275}, {5, false, true, false, true, 3276},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + (c.on ? " on" : " off"));
    const CavNightFanChange change = CavNightFanForActiveCooling(c.kind, c.on);
    EXPECT_EQ(change.touch, c.touch);
    EXPECT_EQ(change.tick, c.tick);
    EXPECT_EQ(change.enabled, c.enabled);
    EXPECT_EQ(change.captionText, c.caption);
  }
}

TEST(CavSubDialogs, SfpPanelFlowsComeFromTheBoxesInTheirUnits) {
  const std::array<std::string, 3> texts = {"Max", "Dag", "Natt"};
  CavSfpSpecInputs in;
  in.floorArea = 1000;
  in.volume = 3000;
  // Full flow 1,2 l/(s m2) with a decimal comma; over 1000 m2 that is 1200 l/s = 1.20 m3/s.
  in.maxFlowInternal = "1,2";
  // Day 1.8 m3/h per m2 (sort 2) = 1.8 / 3.6 = 0.5 l/(s m2) -> 0.50 m3/s.
  in.dayFlowText = "1.8";
  in.daySort = 2;
  // Night 0.35 m3/s for the building (sort 5) = 350 l/s / 1000 m2 = 0.35 l/(s m2).
  in.nightFlowText = "0.35";
  in.nightSort = 5;
  CavSfpSpecRows rows = CavSfpSpecFlows(in, texts);
  EXPECT_FLOAT_EQ(rows.flows[0], 1.2f);
  EXPECT_FLOAT_EQ(rows.flows[1], 0.5f);
  EXPECT_FLOAT_EQ(rows.flows[2], 0.35f);
  EXPECT_EQ(rows.captions[0], "Max (1.20 m3/s)");
  EXPECT_EQ(rows.captions[1], "Dag (0.50 m3/s)");
  EXPECT_EQ(rows.captions[2], "Natt (0.35 m3/s)");

  // A unit that needs the floor area, with area 0: the division gives 0.
  in.floorArea = 0;
  in.dayFlowText = "500";
  in.daySort = 3;
  rows = CavSfpSpecFlows(in, texts);
  EXPECT_EQ(rows.flows[1], 0.0f);
  EXPECT_EQ(rows.captions[1], "Dag (0.00 m3/s)");
}

}  // namespace
}  // namespace qn7
