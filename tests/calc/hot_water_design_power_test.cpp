// The hot-water power a building starts with is sized from its own hot-water use: the mean power
// of the day's busiest hour, an eighth of the day's hot water in a dwelling and a fifth in
// premises. A power the user types is the power the results carry.
#include <gtest/gtest.h>

#include <algorithm>

#include "calc/run_driver_fixture.h"
#include "dialogs/loads/hot_water_store.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/loads/hot_water_chain.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/qvv_class.h"
#include "model/project_input.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"

namespace qn7 {
namespace {

// The radiators' and the heating coil's power at the hour of day part p that draws most of both,
// W/m2: their class rows added at each class the climate has hours of, on each user day.
double RoomsAndCoilAtTheLargestHour(int p) {
  const BalanceTables& bt = balanceTables();
  const RunTables& rt = runTables();
  double largest = 0.0;
  for (int c = kClassMin; c <= kClassMax; ++c) {
    if (!(rt.Kv_EffectiveHours.at(p, c) > 0.0f)) continue;
    for (int u = 1; u <= (rt.Bl_TwoUserDays ? 2 : 1); ++u)
      largest = std::max(largest, static_cast<double>(bt.HeatPowerByClass.at(u, 3, p, c)) +
                                      bt.HeatPowerByClass.at(u, 2, p, c) + bt.HeatPowerByClass.at(u, 1, p, c));
  }
  return largest;
}

class HotWaterDesignPowers : public test::RunDriverFixture {
 protected:
  void SetUp() override {
    RunDriverFixture::SetUp();
    mainFlowCalcHook() = nullptr;
  }
  // The hot-water window's OK with every box as the project holds it but the power, typed per m²
  // of floor or, for the whole building, in kW.
  static void TypePower(Single power, bool wholeBuilding) {
    const QVV_Class& q = QVV();
    const Single area = Bv().Bv_Totalyta;
    HotWaterDialogInput in;
    in.monthlyDistribution = projectInput().DistSTAR_Aktiv != 0;
    in.vvcSplit = Lv().Bv_VVC_Split;
    in.vvcLoss = Lv().Bv_VVC_Loss;
    in.vvcHotWater = Lv().Bv_VVC_HotWater;
    in.heatBalance = hotWater().HeatBalance;
    in.dimEntry = q.DimMode;
    in.wholeBuilding = wholeBuilding;
    in.power = power;
    in.energy = wholeBuilding ? HotWaterToWholeBuilding(q.Ene(0), area) : q.Ene(0);
    in.lagenhC = q.Lägenhc, in.lagenh = q.Lägenh;
    in.normflperC = q.NormflperC, in.normflper = q.Normflper;
    in.normflc = q.Normflc, in.normfl = q.Normfl;
    in.sannoflc = q.sannoflc, in.sannofl = q.sannofl;
    in.qtvvPowc = 0;  // typed
    in.utnytjc = q.Utnytjc, in.utnytj = q.Utnytj;
    in.tvvenergic = q.Tvvenergic;
    in.ytaPerlagenh = q.YtaPerlagenh;
    in.tempKallvatten = q.TempKallvatten, in.tempVarmvatten = q.TempVarmvatten;
    in.helper = UnpackHotWaterHelper(q.SecV3);
    in.flow = {q.gm, q.Qm, q.a, q.Fi};
    in.racp = q.racp;
    in.dayShare = q.ford;
    StoreHotWater(in);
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
      // The heat peak carries it beside the space and supply-air heating of the hour that draws
      // most of them.
      EXPECT_NEAR(r.TotalHeat().Eff(p), RoomsAndCoilAtTheLargestHour(p) + c.perSquareMetre, 0.01) << p;
    }
    EXPECT_GT(r.HotWater().Eff(1), last) << "ordered as the use";
    last = r.HotWater().Eff(1);
  }
}

// The power typed in the hot-water window holds: the results' hot-water power is it, and the heat
// peak is the space and supply-air heating of its largest hour plus it. Typed per m² or for the
// whole building
// (30 kW over 600 m² = 50 W/m², 60 kW = 100 W/m²), 50 W/m² more moves the heat peak by
// 50 x 600 m² = 30 kW in both day parts, in each type building.
TEST_F(HotWaterDesignPowers, ATypedPowerIsThePowerTheHeatPeakCarries) {
  struct Entry {
    bool wholeBuilding;
    Single low, high;  // as typed: W/m² or kW
  };
  const Entry entries[] = {{false, 50.0f, 100.0f}, {true, 30.0f, 60.0f}};
  for (const char* file : {"Kontor.QN7", "Skola.QN7", "Hyresfast.QN7"}) {
    for (const Entry& e : entries) {
      SCOPED_TRACE(std::string(file) + (e.wholeBuilding ? " kW" : " W/m2"));
      ASSERT_TRUE(LoadTypeBuilding(file));
      ASSERT_FLOAT_EQ(Bv().Bv_Totalyta, 600.0f);
      double peak[2][3] = {};
      for (int k = 0; k < 2; ++k) {
        TypePower(k == 0 ? e.low : e.high, e.wholeBuilding);
        Run();
        for (const auto& p : boxes_.Prompts()) ADD_FAILURE() << p;
        boxes_.Clear();
        const double perSquareMetre = k == 0 ? 50.0 : 100.0;  // W/m², by hand
        ResultatClass& r = YearResult();
        for (int p = 1; p <= 2; ++p) {
          EXPECT_NEAR(r.HotWater().Eff(p), perSquareMetre, 1e-4) << p;
          EXPECT_NEAR(r.TotalHeat().Eff(p), RoomsAndCoilAtTheLargestHour(p) + perSquareMetre, 1e-3) << p;
          peak[k][p] = r.TotalHeat().Eff(p) * 600.0 / 1000.0;  // kW
        }
      }
      for (int p = 1; p <= 2; ++p) EXPECT_NEAR(peak[1][p] - peak[0][p], 30.0, 0.01) << p;
    }
  }
}

}  // namespace
}  // namespace qn7
