// The hot-water power the results carry is sized from the building's own hot-water use: the mean
// power of the day's busiest hour, an eighth of the day's hot water in a dwelling and a fifth in
// premises.
#include <gtest/gtest.h>

#include "calc/run_driver_fixture.h"
#include "model/input/bv_input.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"

namespace qn7 {
namespace {

class HotWaterDesignPowers : public test::RunDriverFixture {
 protected:
  void SetUp() override {
    RunDriverFixture::SetUp();
    mainFlowCalcHook() = nullptr;
  }
};

TEST_F(HotWaterDesignPowers, EachTypeBuildingsPowerFollowsItsUseAndKind) {
  struct Case {
    const char* file;
    double perSquareMetre;  // W/m2, by hand
  };
  // 600 m2 each. Office 2 kWh/m2 a year: 2000 / 365 = 5.479 Wh/m2 a day, a fifth in the busiest
  // hour: 1.096 W/m2 (0.66 kW). School 3 kWh/m2: 3000 / 365 / 5 = 1.644 W/m2 (0.99 kW). Flats
  // 25 kWh/m2: 25000 / 365 / 8 = 8.562 W/m2 (5.1 kW).
  const Case cases[] = {{"Kontor.QN7", 1.096}, {"Skola.QN7", 1.644}, {"Hyresfast.QN7", 8.562}};
  double last = 0.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ASSERT_TRUE(LoadTypeBuilding(c.file));
    Run();
    for (const auto& p : boxes_.Prompts()) ADD_FAILURE() << p;
    boxes_.Clear();
    ResultatClass& r = YearResult();
    for (int p = 1; p <= 2; ++p) {
      EXPECT_NEAR(r.HotWater().Eff(p), c.perSquareMetre, 0.002) << p;
      // The heat peak carries it beside the space and supply-air heating.
      EXPECT_NEAR(r.TotalHeat().Eff(p),
                  static_cast<double>(r.HeatRad().Eff(p)) + r.HeatBatt().Eff(p) + c.perSquareMetre, 0.01)
          << p;
    }
    EXPECT_GT(r.HotWater().Eff(1), last) << "ordered as the use";
    last = r.HotWater().Eff(1);
  }
}

}  // namespace
}  // namespace qn7
