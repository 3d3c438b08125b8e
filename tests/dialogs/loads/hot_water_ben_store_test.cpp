// The 2017 hot-water dialog's OK on the dwelling type building: the few values it stores, the
// typed energy and power reaching the record, the change stamp and the runs; and the input-type
// selections its load makes from the record's chain flags.
#include "dialogs/loads/hot_water_ben_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/run_driver_fixture.h"
#include "common/app_state.h"
#include "dialogs/loads/hot_water_store.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/loads/hot_water_chain.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/qvv_class.h"
#include "model/project_input.h"

namespace qn7 {
namespace {

class HotWaterBenStore : public test::RunDriverFixture {
 protected:
  void SetUp() override {
    RunDriverFixture::SetUp();
    ASSERT_TRUE(LoadTypeBuilding("Hyresfast.QN7"));
    Bv().Bv_Totalyta = 1000;
    Pv().Pv_ChangeTime = 100.0;
    hotWater().Menu = 1;
    QVV_Class& q = QVV();
    for (int part = 0; part <= 2; ++part) q.SetEff(part, 7);
    q.SetEne(0, 24);
    q.SetEne(1, 1);
    q.SetEne(2, 2);
    q.QVV_Type = 2;
    q.AreaC = 0;
    q.Area = 5;
    q.Lägenh = 33;
    q.ford = 60;
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) {
      operations_.push_back(appState().CurrentOperation);
    };
  }
  void TearDown() override {
    runDriverHook() = nullptr;
    RunDriverFixture::TearDown();
  }
  static HotWaterBenDialogInput Input() {
    HotWaterBenDialogInput in;
    in.typicalEnergyProfile = true;
    in.heatBalance = 20;
    in.vvsLossis = 6;
    in.dimEntry = 3;
    in.wholeBuilding = true;
    in.buildingType = 1;
    return in;
  }
  std::vector<std::string> operations_;
};

TEST_F(HotWaterBenStore, OkWritesOnlyItsValuesMarksChangedAndRunsTwice) {
  StoreHotWaterBen(Input());
  RunAfterHotWater();
  const QVV_Class& q = QVV();
  // Nothing typed: the stored 24 kWh/m2 is split 24 x 10/24 = 10 and 24 x 14/24 = 14, the power
  // 7 W/m2 copied to both parts of the day.
  EXPECT_FLOAT_EQ(q.Ene(0), 24.0f);
  EXPECT_FLOAT_EQ(q.Ene(1), 10.0f);
  EXPECT_FLOAT_EQ(q.Ene(2), 14.0f);
  for (int part = 0; part <= 2; ++part) EXPECT_FLOAT_EQ(q.Eff(part), 7.0f) << part;
  EXPECT_EQ(q.DimMode, 3);
  EXPECT_EQ(q.DimType, 3);
  EXPECT_EQ(q.sorv, -1);
  EXPECT_EQ(q.AreaC, -1);
  EXPECT_FLOAT_EQ(q.Area, 1000.0f);
  EXPECT_EQ(q.QVV_Type, 1);
  // The chain's fields stay in the dialog.
  EXPECT_FLOAT_EQ(q.Lägenh, 33.0f);
  EXPECT_FLOAT_EQ(q.ford, 60.0f);

  EXPECT_EQ(hotWater().Menu, 0);
  EXPECT_FLOAT_EQ(hotWater().HeatBalance, 20.0f);
  EXPECT_FLOAT_EQ(hotWater().HotWatertemp, 60.0f);
  EXPECT_FLOAT_EQ(hotWater().VVSLossis, 6.0f);
  EXPECT_NE(projectInput().DistSTAR_Aktiv, 0);
  EXPECT_EQ(appState().Ps_StoreResultPending, 1);
  EXPECT_NE(Pv().Pv_ChangeTime, 100.0);
  EXPECT_EQ(operations_, std::vector<std::string>(2, "Varmvatten"));
}

TEST_F(HotWaterBenStore, TypedEnergyAndPowerReachTheRecordPerFloorArea) {
  HotWaterBenDialogInput in = Input();
  in.energyPerArea = 36;
  in.powerPerArea = 5.81f;
  StoreHotWaterBen(in);
  // 36 x 10/24 = 15, 36 x 14/24 = 21.
  EXPECT_FLOAT_EQ(QVV().Ene(0), 36.0f);
  EXPECT_FLOAT_EQ(QVV().Ene(1), 15.0f);
  EXPECT_FLOAT_EQ(QVV().Ene(2), 21.0f);
  for (int part = 0; part <= 2; ++part) EXPECT_FLOAT_EQ(QVV().Eff(part), 5.81f) << part;
}

TEST_F(HotWaterBenStore, OtherBuildingsAndOtherProfilesKeepWhatTheOlderRecordSays) {
  struct Case {
    std::optional<Integer> type;
    bool typical;
    Integer storedType;
    bool monthly;
  };
  // "Övriga" (3) and no selection keep the stored "Kontor" (2); 0..2 are stored.
  const Case cases[] = {{3, false, 2, false}, {std::nullopt, false, 2, false}, {0, true, 0, true}, {2, false, 2, false}};
  for (const Case& c : cases) {
    QVV().QVV_Type = 2;
    HotWaterBenDialogInput in = Input();
    in.buildingType = c.type;
    in.typicalEnergyProfile = c.typical;
    StoreHotWaterBen(in);
    EXPECT_EQ(QVV().QVV_Type, c.storedType);
    EXPECT_EQ(projectInput().DistSTAR_Aktiv != 0, c.monthly);
  }
}

TEST(HotWaterBenLoad, PowerInputTypesFollowTheChainFlags) {
  struct Case {
    Integer areaC, lagenhc, normflperC, normflc, sannoflc, qtvvPowc, qtvvPowTotc;
    std::vector<int> selections;
  };
  const Case cases[] = {
      // Every value typed (flag 1): nothing is selected.
      {1, 1, 1, 1, 1, 1, 0, {}},
      // All automatic (flag 0): the first pass 0..5, then the second pass 0, 1, 3, 4, 5 and the
      // typed power's "Specifik Effekt".
      {0, 0, 0, 0, 0, 0, 0, {0, 1, 2, 3, 4, 5, 0, 1, 3, 4, 5, 5}},
      // Stored flags True (-1) are not 1: second pass only; a whole-building power is "Effekt".
      {-1, -1, -1, -1, -1, -1, -1, {0, 1, 3, 4, 5, 4}},
      // Only the flats automatic.
      {1, 0, 1, 1, 1, 1, 0, {1, 1}},
  };
  for (const Case& c : cases) {
    QVV_Class q;
    q.AreaC = c.areaC;
    q.Lägenhc = c.lagenhc;
    q.NormflperC = c.normflperC;
    q.Normflc = c.normflc;
    q.sannoflc = c.sannoflc;
    q.QtvvPowc = c.qtvvPowc;
    q.QtvvPowTotc = c.qtvvPowTotc;
    EXPECT_EQ(HotWaterBenLoadedPowerTypes(q), c.selections);
  }
}

TEST(HotWaterBenChain, TheFourBuildingTypesShareTheChainThroughItsOptions) {
  const HotWaterChainOptions& ben = HotWaterBenOptions();
  // "Småhus" and "Flerbostadshus" are dwellings; "Kontor", "Övriga" and no type are not.
  const bool dwelling[] = {true, true, false, false};
  for (int t = 0; t < 4; ++t) EXPECT_EQ(HotWaterIsDwelling(t, ben), dwelling[t]) << t;
  EXPECT_FALSE(HotWaterIsDwelling(-1, ben));
  // The older dialog has one residential type.
  EXPECT_TRUE(HotWaterIsDwelling(0));
  EXPECT_FALSE(HotWaterIsDwelling(1));
  // Norms: 30 kWh/m2 for both dwellings, 5 for offices; the other buildings show no norm line.
  const Single energy[] = {30, 30, 5, 5};
  for (int t = 0; t < 4; ++t) EXPECT_FLOAT_EQ(HotWaterNormEnergy(t, ben), energy[t]) << t;
  EXPECT_EQ(HotWaterNormLine(1, "år", ben), "30 kWh/m²,år");
  EXPECT_EQ(HotWaterNormLine(2, "år", ben), "  5 kWh/m²,år");
  EXPECT_EQ(HotWaterNormLine(3, "år", ben), "");
  // The method sets are the older dialog's: a dwelling never keeps entry 0, others only it.
  EXPECT_EQ(HotWaterAllowedMethod(0, HotWaterIsDwelling(1, ben)), 1);
  EXPECT_EQ(HotWaterAllowedMethod(2, HotWaterIsDwelling(2, ben)), 0);
}

}  // namespace
}  // namespace qn7
