// The regulation frame after a whole run of the office type building on an input that no
// window's range would let through (written straight into the model, as a reader or window that
// forgot its check would): no figure is shown in a verdict's green, the frame says why instead.
// The untouched building, the contrast, is judged.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "calc/run_driver.h"
#include "model/envelope/thermal_bridge_groups.h"
#include "model/envelope/um_class.h"
#include "model/input/bv_input.h"
#include "model/input/month_distrub_input.h"
#include "model/loads/month_operating_periods.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"
#include "model/supply/heat_supply.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "results/window/result_window_controls.h"
#include "results/window/result_window_regulation.h"
#include "runtime/variant.h"
#include "support/scratch_folder.h"
#include "support/shipped_program_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// The frame's green of a requirement met.
constexpr std::int32_t kGreen = 0x008000;

class NoVerdictAfterANonsenseRun : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    ASSERT_TRUE(test::OpenShippedTypeBuilding(folder_.path(), "Kontor.QN7"));
    res::AddResultWindowControls(res_);
  }

  // The frame after two runs, as the windows' OK runs them.
  std::string FrameAfterRuns() {
    for (int run = 0; run < 2; ++run) D____M_A_I_N(Variant(), Variant(), false, MyPrimEnergy(), 0, 0);
    res_.SetCaption("BBR_ShowHelp_Text", "");
    res_.SetVisible("BBRShowHelp", false);
    res::BBR_Calc(res_);
    return res_.Visible("BBRShowHelp") ? res_.Caption("BBR_ShowHelp_Text") : std::string();
  }

  bool AnyGreen() {
    for (int row = 0; row <= 2; ++row) {
      if (res_.LookOf(ControlId("BBR_Simulated", row)).foreColor == kGreen) return true;
      if (res_.BackColor(ControlId("BBR_Simulated", row)) == kGreen) return true;
    }
    return res_.BackColor("BBR_Frame") == kGreen;
  }

  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
  MapFormLayout res_{"Res"};
};

TEST_F(NoVerdictAfterANonsenseRun, TheUntouchedBuildingIsJudged) {
  const std::string why = FrameAfterRuns();
  EXPECT_EQ(why.find("Ingen bedömning"), std::string::npos) << why;
  EXPECT_NE(res_.Caption(ControlId("BBR_Simulated", 0)), "-");
}

TEST_F(NoVerdictAfterANonsenseRun, NoGreenOnAnInputNoBuildingHas) {
  struct Case {
    const char* what;
    std::function<void()> enter;
  };
  const Case cases[] = {
      {"a radiator loss of -600 kWh/m²",
       [] {
         BvInput& bv = Bv();
         bv.Bv_LossisSet = 1;
         for (int u = 1; u <= 2; ++u)
           for (int dp = 1; dp <= 2; ++dp) bv.Bv_LossisFactor[LossisIndex(u, dp, 1, 1)] = -600.0f;
       }},
      {"January at -600 % of the operation",
       [] {
         MonthPeriodGrid grid;
         for (auto& row : grid.values) row.fill(100.0f);
         grid.values[0][1] = -600.0f;
         grid.kind = kMonthPeriodPercent;
         StoreMonthPeriods(MonthDistrub(), grid);
       }},
      {"a linear thermal bridge of -600 W/°C,m",
       [] {
         UmClass& um = Um();
         um.Exist = 1;
         const Integer g = AddBridgeGroup(um, BridgeFamily::Linear);
         um.SetLength_Bridge_Uvalue(g, -600.0f);
         um.SetLength_Bridge_Length(g, 10.0f);
         for (Integer d = 0; d <= 5; ++d) um.SetLength_Bridge_NumberPerDirection(d, g, 1.0f);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(test::OpenShippedTypeBuilding(folder_.path(), "Kontor.QN7"));
    c.enter();
    const std::string why = FrameAfterRuns();
    EXPECT_FALSE(AnyGreen()) << why;
    EXPECT_NE(why.find("Ingen bedömning mot kraven:"), std::string::npos) << why;
  }
}

}  // namespace
}  // namespace qn7
