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
#include "model/run/run_tables.h"
#include "regulation/verdict.h"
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
  EXPECT_FALSE(res_.Visible("BBRShowHelp")) << res_.Caption("BBR_ShowHelp_Text");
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

// Finite figures no building can have: energy bought below zero or beyond 10 000 kWh/m², a
// negative Um or power. Each names the figure, as the reason writes it, and gives no verdict; the
// bound itself is still judged.
TEST_F(NoVerdictOnNonsense, AFigureNoBuildingCanHaveIsNamedInsteadOfAVerdict) {
  Bv().Bv_Totalyta = 1000.0f;
  struct Case {
    Single BBR_Class::*figure;
    Single value;
    const char* line;  // nullptr: judged
  };
  const Case cases[] = {
      {&BBR_Class::SpecifikEnergi_ÄrVärde, -304.3f, "Den beräknade energianvändningen, -304,3 kWh/m² och år, är omöjlig"},
      {&BBR_Class::SpecifikEnergi_ÄrVärde, 1.0e5f, "Den beräknade energianvändningen, 100 000 kWh/m² och år, är omöjlig"},
      {&BBR_Class::SpecifikEnergi_ÄrVärde, 1.0e4f, nullptr},
      {&BBR_Class::SpecifikEnergi_ÄrVärde, 0.0f, nullptr},
      {&BBR_Class::Värme_Köpt_ÄrVärde, -41.0f, "Den beräknade energianvändningen, -41 kWh/m² och år"},
      {&BBR_Class::UM_Ärvärde, -20.714f, "Det beräknade Um-värdet, -20,714 W/m²K, är omöjligt"},
      {&BBR_Class::Effekt_ÄrVärde, -600.0f, "Den beräknade effekten, -600 kW, är omöjlig"},
  };
  for (const Case& c : cases) {
    BBR_Class check;
    check.*c.figure = c.value;
    const std::optional<std::string> why = NoVerdictReason(check);
    if (c.line == nullptr) {
      EXPECT_FALSE(why.has_value()) << c.value << ": " << why.value_or("");
      continue;
    }
    ASSERT_TRUE(why.has_value()) << c.value;
    EXPECT_TRUE(Contains(*why, "Ingen bedömning mot kraven:\n")) << *why;
    EXPECT_TRUE(Contains(*why, c.line)) << *why;
  }
}

// A run that stopped on a calculation error leaves figures half made: no verdict, and why.
TEST_F(NoVerdictOnNonsense, ARunThatStoppedOnAnErrorHasNoVerdict) {
  Bv().Bv_Totalyta = 1000.0f;
  runTables().Ps_RunErrorMet = true;
  res::BBR_Calc(res_);
  ExpectNoVerdict("a failed run");
  EXPECT_TRUE(Contains(res_.Caption("BBR_ShowHelp_Text"), "Beräkningen avbröts av ett fel")) << res_.Caption("BBR_ShowHelp_Text");
}

// The one rule of every frame, sheet and chart: a figure that cannot be (negative, no number)
// is never met, whatever the limit; zero and the limit itself are.
TEST(JudgeAFigure, GivesNoVerdictOnAFigureNoBuildingHas) {
  struct Case {
    Single value, limit;
    Verdict verdict;
  };
  const Case cases[] = {
      {-304.3f, 90.0f, Verdict::NoVerdict},  {-0.001f, 90.0f, Verdict::NoVerdict},
      {std::numeric_limits<Single>::quiet_NaN(), 90.0f, Verdict::NoVerdict},
      {std::numeric_limits<Single>::infinity(), 90.0f, Verdict::NoVerdict},
      {-5.0f, kNoRequirement, Verdict::NoVerdict},
      {0.0f, 90.0f, Verdict::Met},           {90.0f, 90.0f, Verdict::Met},
      {90.01f, 90.0f, Verdict::NotMet},      {40.0f, -1.0f, Verdict::NoVerdict},
  };
  for (const Case& c : cases) EXPECT_EQ(Judge(c.value, c.limit), c.verdict) << c.value << " against " << c.limit;
}

}  // namespace
}  // namespace qn7
