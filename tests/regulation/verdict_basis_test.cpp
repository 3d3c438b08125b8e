// The regulation frame on figures that are no basis for a verdict: a floor area of 0, below 0 or
// beyond any building, or a figure that is no finite number. The frame then shows no green and no
// red, only why; a sensible area is judged as before.
#include "regulation/verdict_basis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "model/input/bv_input.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"
#include "platform/form_layout.h"
#include "results/window/result_window_controls.h"
#include "results/window/result_window_events.h"
#include "results/window/result_window_regulation.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr std::int32_t kGrey = 0xC0C0C0;
constexpr std::int32_t kBlack = 0x000000;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class NoVerdictOnNonsense : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
    popt().SDECIMAL = ",";
    res::AddResultWindowControls(res_);
    RegulationCheck().Version = 29;
  }
  // Nothing of the frame in a verdict's colour: every value and limit grey with black text.
  void ExpectNoVerdict(const char* why) {
    for (int row = 0; row <= 2; ++row) {
      const ControlId value("BBR_Simulated", row);
      EXPECT_EQ(res_.Caption(value), "-") << why << " row " << row;
      EXPECT_EQ(res_.Caption(ControlId("BBR_Demand", row)), "-") << why << " row " << row;
      EXPECT_EQ(res_.BackColor(value), kGrey) << why << " row " << row;
      EXPECT_EQ(res_.LookOf(value).foreColor, kBlack) << why << " row " << row;
      EXPECT_EQ(res_.BackColor(ControlId("BBR_Demand", row)), kGrey) << why << " row " << row;
    }
    EXPECT_EQ(res_.BackColor("BBR_Frame"), kGrey) << why;
    EXPECT_EQ(res_.BackColor("BBRShowHelp"), kGrey) << why;
    EXPECT_TRUE(res_.Visible("BBRShowHelp")) << why;
    const std::string help = res_.Caption("BBR_ShowHelp_Text");
    EXPECT_TRUE(Contains(help, "Ingen bedömning mot kraven:")) << why << ": " << help;
    EXPECT_FALSE(Contains(help, "UPPFYLLER")) << why << ": " << help;
  }

  MapFormLayout res_{"Res"};
};

TEST_F(NoVerdictOnNonsense, AFloorAreaOutsideItsRangeGivesTheReasonInsteadOfAVerdict) {
  struct Case {
    Single area;
    const char* shown;  // the area as the reason writes it
  };
  const Case cases[] = {{-600.0f, "-600"}, {0.0f, "0"}, {1.0e30f, "1e+30"}};
  for (const Case& c : cases) {
    Bv().Bv_Totalyta = c.area;
    res::BBR_Calc(res_);
    ExpectNoVerdict(c.shown);
    const std::string help = res_.Caption("BBR_ShowHelp_Text");
    EXPECT_TRUE(Contains(help, std::string(c.shown) + " ligger utanför det tillåtna.")) << help;
    EXPECT_TRUE(Contains(help, "Tillåtet: över 0 och högst 10 000 000 m².")) << help;
    // The pointer over a value explains the same, never a verdict.
    res_.SetCaption("BBR_ShowHelp_Text", "");
    res::DispatchResEvent(res_, {"BBR_Simulated", 0, res::ResEventKind::MouseMove});
    res::DispatchResEvent(res_, {"BBR_Demand", 1, res::ResEventKind::MouseMove});
    ExpectNoVerdict(c.shown);
  }
}

// The contrast: a floor area a building has is judged, in a verdict's colour.
TEST_F(NoVerdictOnNonsense, ASensibleFloorAreaIsJudged) {
  Bv().Bv_Totalyta = 1000.0f;
  res::BBR_Calc(res_);
  EXPECT_FALSE(res_.Visible("BBRShowHelp"));
  EXPECT_NE(res_.Caption(ControlId("BBR_Simulated", 0)), "-");
  EXPECT_NE(res_.BackColor("BBR_Frame"), kGrey);
}

TEST_F(NoVerdictOnNonsense, AFigureThatIsNoFiniteNumberHasNoVerdict) {
  Bv().Bv_Totalyta = 1000.0f;
  BBR_Class check;
  EXPECT_FALSE(NoVerdictReason(check).has_value());
  Single BBR_Class::*const figures[] = {&BBR_Class::SpecifikEnergi_ÄrVärde, &BBR_Class::SpecifikEnergi_Max,
                                        &BBR_Class::Effekt_ÄrVärde,          &BBR_Class::Effekt_MaxInstallerad,
                                        &BBR_Class::UM_Ärvärde,              &BBR_Class::UM_Max};
  for (Single BBR_Class::*figure : figures) {
    for (const Single bad : {std::numeric_limits<Single>::infinity(), std::numeric_limits<Single>::quiet_NaN()}) {
      BBR_Class nonsense;
      nonsense.*figure = bad;
      const std::optional<std::string> why = NoVerdictReason(nonsense);
      ASSERT_TRUE(why.has_value());
      EXPECT_EQ(*why, "Ingen bedömning mot kraven:\nEtt beräknat värde är inget ändligt tal.");
    }
  }
}

}  // namespace
}  // namespace qn7
