// The measures analysis of each of the catalogue's buildings as it opens: priced as the start
// files price it, so its measures save money, and each measure's internal rate is the root of
// its own cash flows.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "economy/measures/analysis_results.h"
#include "economy/measures/auto_analysis.h"
#include "economy/measures/pricing.h"
#include "model/economy/total_analys_class.h"
#include "platform/message_box.h"
#include "settings/settings_startup.h"
#include "support/started_program.h"

namespace qn7 {
namespace {
namespace catalogue_analysis {

using namespace analysis;

// The rate r (%) at which `saving` a year over `years` pays back `cost`: saving x (1 - (1 + r)^-n)
// / r = cost (saving x n at r = 0), by bisection; the present value falls as the rate rises, and a
// saving of less than cost / n a year has a rate below 0.
double RateOfCashFlows(double cost, double saving, double years) {
  const auto presentValue = [&](double r) {
    return (r == 0.0 ? saving * years : saving * (1.0 - std::pow(1.0 + r, -years)) / r) - cost;
  };
  double low = -0.99, high = 100.0;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (low + high);
    (presentValue(mid) > 0.0 ? low : high) = mid;
  }
  return 100.0 * 0.5 * (low + high);
}

class CatalogueAnalysis : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { settingsStartupState().Ps_TempFolder = std::filesystem::temp_directory_path().string(); }
};

// Every measure is tried alone at step 1 (a limit no rate reaches takes none), its trial kept.
TEST_P(CatalogueAnalysis, RunsWithPricesAndItsRatesAreTheRootsOfTheirCashFlows) {
  test::StartedProgram program{GetParam()};
  ASSERT_TRUE(program.loaded());
  ScriptedMessageBoxes shown;
  TotalAnalysClass a;
  a.CopyOf(ProjectTotalAnalys());
  ASSERT_FALSE(AnalysisPricesAllZero(a));
  ASSERT_GE(a.AntalÅtgärder, 1);
  a.Combine = 0;
  a.LägstaLönsamhetInd = 1e9f;
  ASSERT_TRUE(AutoAnalys(a, false, 0));
  EXPECT_EQ(a.AntalImplementeringar, 0);
  int paying = 0;
  for (Integer m = 1; m <= a.AntalÅtgärder; ++m) {
    SCOPED_TRACE(a.Åtgärd(m).Namn);
    const TotalAnalysClass::Trial& t = a.Försök(m);
    if (!t.tried || !(t.cost > 0.0f) || !(t.saving > 0.0f)) continue;
    ++paying;
    const double years = a.BrukstidsTid(a.Åtgärd(m).Brukstid);
    EXPECT_NEAR(t.rate, RateOfCashFlows(t.cost, t.saving, years), 0.0005);
  }
  // The facade and the windows save heat bought at the district heating's price.
  EXPECT_GE(paying, 2);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueAnalysis,
                         ::testing::Values("TypicalBuildings/Kontor/Typkontor.qn7", "TypicalBuildings/Skola/Typskola.qn7",
                                           "TypicalBuildings/Bostad/Hyresfastighet.qn7"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::filesystem::path(info.param).stem().string();
                         });

}  // namespace catalogue_analysis
}  // namespace
}  // namespace qn7
