// The hot-water dialog's OK on the dwelling type building: what reaches QVV(), hotWater() and
// the program values, the change stamp and the two runs that follow.
#include "dialogs/loads/hot_water_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/run_driver_fixture.h"
#include "common/app_state.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/qvv_class.h"
#include "model/project_input.h"

namespace qn7 {
namespace {

// Loads a type building and replaces the calculation by a hook that only notes the current
// operation, so a test can count the runs and see their names without calculating anything.
class HotWaterSimpleStore : public test::RunDriverFixture {
 protected:
  void SetUp() override {
    RunDriverFixture::SetUp();
    // A failed assertion here also keeps the test body from running, so no test works on a
    // half-loaded building.
    ASSERT_TRUE(LoadTypeBuilding("Hyresfast.QN7"));
    // With 1000 m2 the whole-building figures keep their digits: 58.1 kW x 1000 / 1000 m2 = 58.1
    // W/m2, and 30 MWh likewise gives 30 kWh/m2.
    Bv().Bv_Totalyta = 1000;
    // A known old stamp, so that any new change time shows as different from 100. Menu starts at 1
    // for the same reason, as OK sets it to 0.
    Pv().Pv_ChangeTime = 100.0;
    hotWater().Menu = 1;
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) {
      operations_.push_back(appState().CurrentOperation);
    };
  }
  void TearDown() override {
    // The hook holds a pointer to this fixture, so it has to be cleared before the fixture is
    // destroyed.
    runDriverHook() = nullptr;
    RunDriverFixture::TearDown();
  }
  // A complete set of inputs in which nearly every field has its own value, so a value stored in
  // the wrong field shows up. Tests change only the fields they are about.
  static HotWaterDialogInput WholeBuildingInput() {
    HotWaterDialogInput in;
    in.monthlyDistribution = true;
    in.vvcSplit = 1;
    in.vvcLoss = 6;
    in.vvcHotWater = 24;
    in.heatBalance = 20;
    in.dimEntry = 2;
    in.wholeBuilding = true;
    in.power = 58.10f;  // kW
    in.energy = 30;     // MWh a year
    in.lagenhC = 1;
    in.lagenh = 12;
    in.normflperC = 0;
    in.normflper = 0.2f;
    in.normflc = 1;
    in.normfl = 2.4f;
    in.sannoflc = 1;
    in.sannofl = 0.278f;
    in.qtvvPowc = 1;
    in.utnytjc = 1;
    in.utnytj = 1000;
    in.tvvenergic = 0;
    in.ytaPerlagenh = 80;
    in.tempKallvatten = 5;
    in.tempVarmvatten = 55;
    // The two helper values are stored as one sum: 100 + 0.45 = 100.45 in SecV3.
    in.helper = {100, 0.45f};
    // The order is gm, Qm, a, Fi, as the checks on the record show.
    in.flow = {0.08f, 0.25f, 3.1f, 0.015f};
    in.racp = 4.18f;
    in.dayShare = 60;
    in.buildingType = 0;
    return in;
  }
  std::vector<std::string> operations_;
};

TEST_F(HotWaterSimpleStore, OkWritesTheRecordTheModelAndTheProgramValuesThenRunsTwice) {
  // Differs from the chosen type 0, so the check below proves that the type was written.
  QVV().QVV_Type = 2;
  StoreHotWater(WholeBuildingInput());
  RunAfterHotWater();
  const QVV_Class& q = QVV();
  // 58.10 kW and 30 MWh on 1000 m2: 58.1 W/m2 and 30 kWh/m2; the parts 30 x 10/24 and 14/24.
  for (int part = 0; part <= 2; ++part) EXPECT_FLOAT_EQ(q.Eff(part), 58.1f) << part;
  EXPECT_FLOAT_EQ(q.Ene(0), 30.0f);
  EXPECT_FLOAT_EQ(q.Ene(1), 12.5f);
  EXPECT_FLOAT_EQ(q.Ene(2), 17.5f);
  // The typed day share is kept apart from the parts.
  EXPECT_FLOAT_EQ(q.ford, 60.0f);
  // Flags that are on are stored as -1, not 1, so compare them with 0 or -1.
  EXPECT_EQ(q.sorv, -1);
  EXPECT_EQ(q.AreaC, -1);
  EXPECT_FLOAT_EQ(q.Area, 1000.0f);
  // The single entry from the dialog goes to both DimMode and DimType.
  EXPECT_EQ(q.DimMode, 2);
  EXPECT_EQ(q.DimType, 2);
  EXPECT_EQ(q.QVV_Type, 0);
  EXPECT_EQ(q.Lägenhc, 1);
  EXPECT_FLOAT_EQ(q.Lägenh, 12.0f);
  EXPECT_EQ(q.NormflperC, 0);
  EXPECT_FLOAT_EQ(q.Normflper, 0.2f);
  EXPECT_FLOAT_EQ(q.Normfl, 2.4f);
  EXPECT_FLOAT_EQ(q.sannofl, 0.278f);
  EXPECT_EQ(q.QtvvPowc, 1);
  EXPECT_EQ(q.Tvvenergic, 0);
  EXPECT_FLOAT_EQ(q.Utnytj, 1000.0f);
  EXPECT_FLOAT_EQ(q.YtaPerlagenh, 80.0f);
  EXPECT_FLOAT_EQ(q.TempKallvatten, 5.0f);
  EXPECT_FLOAT_EQ(q.TempVarmvatten, 55.0f);
  EXPECT_FLOAT_EQ(q.SecV3, 100.45f);
  EXPECT_FLOAT_EQ(q.gm, 0.08f);
  EXPECT_FLOAT_EQ(q.Qm, 0.25f);
  EXPECT_FLOAT_EQ(q.a, 3.1f);
  EXPECT_FLOAT_EQ(q.Fi, 0.015f);
  EXPECT_FLOAT_EQ(q.racp, 4.18f);

  EXPECT_EQ(hotWater().Menu, 0);
  EXPECT_FLOAT_EQ(hotWater().HeatBalance, 20.0f);
  // The model's temperature becomes 60 although 55 was typed. The typed value goes only to the
  // record's TempVarmvatten.
  EXPECT_FLOAT_EQ(hotWater().HotWatertemp, 60.0f);
  EXPECT_NE(projectInput().DistSTAR_Aktiv, 0);
  EXPECT_EQ(Lv().Bv_VVC_Split, 1);
  EXPECT_FLOAT_EQ(Lv().Bv_VVC_Loss, 6.0f);
  EXPECT_FLOAT_EQ(Lv().Bv_VVC_HotWater, 24.0f);

  EXPECT_EQ(appState().Ps_StoreResultPending, 1);
  EXPECT_NE(Pv().Pv_ChangeTime, 100.0);
  // One entry for each run, both under the same operation name.
  EXPECT_EQ(operations_, std::vector<std::string>(2, "Varmvatten"));
}

TEST_F(HotWaterSimpleStore, PerAreaStoresAsShownAndNoTypeKeepsTheStoredOne) {
  HotWaterDialogInput in = WholeBuildingInput();
  in.wholeBuilding = false;
  in.power = 40;
  in.energy = 20;
  in.monthlyDistribution = false;
  // No selected type means that the stored type 1 must survive the OK.
  in.buildingType.reset();
  QVV().QVV_Type = 1;
  StoreHotWater(in);
  for (int part = 0; part <= 2; ++part) EXPECT_FLOAT_EQ(QVV().Eff(part), 40.0f) << part;
  // 20 x 10/24 = 8.3333, 20 x 14/24 = 11.6667.
  EXPECT_NEAR(QVV().Ene(1), 8.33333, 1e-4);
  EXPECT_NEAR(QVV().Ene(2), 11.66667, 1e-4);
  // Entries per floor area switch the whole-building flag off, and the values 40 and 20 are stored
  // as typed.
  EXPECT_EQ(QVV().sorv, 0);
  EXPECT_EQ(QVV().QVV_Type, 1);
  EXPECT_EQ(projectInput().DistSTAR_Aktiv, 0);
}

TEST_F(HotWaterSimpleStore, WithoutAFloorAreaTheWholeBuildingFiguresLeaveThePowerAndEnergyAsTheyWere) {
  // Without an area there is nothing to divide the kW and MWh by, so the earlier 33 and 22 have to
  // stay.
  Bv().Bv_Totalyta = 0;
  QVV().SetEff(0, 33);
  QVV().SetEne(0, 22);
  StoreHotWater(WholeBuildingInput());
  EXPECT_FLOAT_EQ(QVV().Eff(0), 33.0f);
  EXPECT_FLOAT_EQ(QVV().Ene(0), 22.0f);
  // The rest is stored all the same.
  EXPECT_FLOAT_EQ(QVV().SecV3, 100.45f);
  // The building still counts as changed, because the other fields were stored.
  EXPECT_NE(Pv().Pv_ChangeTime, 100.0);
}

}  // namespace
}  // namespace qn7
