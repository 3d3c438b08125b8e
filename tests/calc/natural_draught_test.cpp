// Natural draught moves the air by the stack effect and the wind, without fans: the same flows as
// an exhaust-air system's, at no electricity. An exhaust-air system's one fan sits after the
// rooms and has no heat recovery behind it, so its heat leaves with the discharged air and warms
// nothing: taking the fan away changes the fans' electricity and the figures made of it, and no
// heat, gain or other energy.
#include <gtest/gtest.h>

#include <string>

#include "calc/run_driver_fixture.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/bl_input.h"
#include "model/regulation/bbr_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"

namespace qn7 {
namespace {

constexpr Integer kExhaustAir = 4;
constexpr Integer kNaturalDraught = 5;
// The regulation's weighting factor of electricity; the fans are property electricity, not
// heating, so the geographic factor does not touch them.
constexpr double kElectricityWeight = 1.8;

struct Figures {
  double fans, heatRad, heatBatt, building, hotWater, solar, persons, lights, coolNeed, extra;
  double propertyEl, fansChecked, primaryNumber, heatBought;
};

class NaturalDraught : public test::RunDriverFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    RunDriverFixture::SetUp();
    mainFlowCalcHook() = nullptr;  // the real balance
    ASSERT_TRUE(LoadTypeBuilding(GetParam()));
  }
  // The building's air moved as by `system`, the flows the hygienic flows on both (no flow
  // curve, which only an exhaust fan follows).
  Figures RunOn(Integer system) {
    BvInput& bv = Bv();
    for (int u = 1; u <= 2; ++u) {
      bv.Bv_Systemval.at(u) = system;
      bv.Bv_SpecialInairI.at(u, 1) = 0;
    }
    Run();
    for (const auto& p : boxes_.Prompts()) ADD_FAILURE() << p;
    EXPECT_FALSE(runTables().Ps_RunErrorMet);
    ResultatClass& y = YearResult();
    BBR_Class& check = RegulationCheck();
    check.Calc();
    return {y.FanPart().Ene(0),   y.HeatRad().Ene(0),   y.HeatBatt().Ene(0),         y.BuildingHeat().Ene(0),
            y.HotWater().Ene(0),  y.SolarPart().Ene(0), y.PersonPart().Ene(0),       y.LightPart().Ene(0),
            y.CoolNeed().Ene(0),  y.ExtraEl().Ene(0),   check.Fastighetsel_ÄrVärde, check.Fastighetsel_Fläktar_ÄrVärde,
            check.Byggnadens_primärenergital, check.Värme_ÄrVärde};
  }
};

TEST_P(NaturalDraught, HasNoFansAndOtherwiseTheExhaustSystemsFigures) {
  const Figures exhaust = RunOn(kExhaustAir);
  // The exhaust fan's year: its specific power times each user day's flow over each day part's
  // hours (10 and 14 a day, 3650 and 5110 a year) and the days the user day stands for.
  const BvInput& bv = Bv();
  const LvInput& lv = Lv();
  const bool twoDays = Bl().HVACDAY == 1;
  const double partHours[3] = {0.0, 3650.0, 5110.0};
  double fans = 0.0;
  for (int u = 1; u <= (twoDays ? 2 : 1); ++u) {
    const double week = twoDays ? lv.Lv_DaysPerWeek.at(u) / 7.0 : 1.0;
    for (int d = 1; d <= 2; ++d) fans += bv.Bv_Fantal.at(u) * bv.Bv_HygienFlow.at(u, d) * partHours[d] * week;
  }
  ASSERT_GT(fans, 500.0);  // Wh/m2: half a kWh/m2 at the least
  EXPECT_NEAR(exhaust.fans, fans, 1e-3 * fans);

  const Figures draught = RunOn(kNaturalDraught);
  EXPECT_EQ(draught.fans, 0.0);
  EXPECT_EQ(draught.fansChecked, 0.0);
  // Wh/m2 of the results against kWh/m2 of the check.
  const double fanKwh = exhaust.fans / 1000.0;
  EXPECT_NEAR(exhaust.fansChecked, fanKwh, 1e-3 * fanKwh);
  EXPECT_NEAR(draught.propertyEl, exhaust.propertyEl - fanKwh, 1e-3 * fanKwh);
  EXPECT_NEAR(draught.primaryNumber, exhaust.primaryNumber - kElectricityWeight * fanKwh, 1e-3 * fanKwh);

  const struct {
    const char* name;
    double exhaust, draught;
  } same[] = {{"radiators", exhaust.heatRad, draught.heatRad},    {"coil", exhaust.heatBatt, draught.heatBatt},
              {"building", exhaust.building, draught.building},   {"hot water", exhaust.hotWater, draught.hotWater},
              {"sun", exhaust.solar, draught.solar},              {"persons", exhaust.persons, draught.persons},
              {"lights", exhaust.lights, draught.lights},         {"cooling need", exhaust.coolNeed, draught.coolNeed},
              {"extra el", exhaust.extra, draught.extra},         {"heat bought", exhaust.heatBought, draught.heatBought}};
  for (const auto& s : same) EXPECT_NEAR(s.draught, s.exhaust, 1e-5 * std::abs(s.exhaust) + 1e-6) << s.name;
}

INSTANTIATE_TEST_SUITE_P(TypeBuildings, NaturalDraught, ::testing::Values("Kontor.QN7", "Skola.QN7", "Hyresfast.QN7"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           const std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace qn7
