// The mean U-value dialog's summary figures: a hand-worked building with every kind of part and
// bridge by the dialog's rules (the sum's U-value weighted by the net areas), the area thresholds
// of each part, per-m² bridges counted on the pending areas, the set shown left as it was, and
// the rows of the three group tables.
#include "model/envelope/um_summary_figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "model/envelope/construction_work_set.h"
#include "model/envelope/pending_envelope_fixture.h"
#include "model/envelope/um_class.h"
#include "model/input/bv_input.h"
#include "model/project_input.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// The bridges of the hand-worked envelope, named.
UmClass UmFigBridges() {
  UmClass um;
  test::SetOneBridgeOfEachKind(um);
  um.SetArea_Bridge_Name(1, "Balkong");
  um.SetLength_Bridge_Name(1, "Bjälklag");
  um.SetPoint_Bridge_Name(1, "Infästning");
  return um;
}

class UmSummaryFiguresTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    test::SetPendingTestEnvelope(Work());
  }
};

TEST_F(UmSummaryFiguresTest, EveryRowFollowsFromTheAreasUValuesAndBridgesByTheDialogsRules) {
  const UValueSummaryTable t = UmSummaryFigures(UmFigBridges());
  struct Expected {
    int row;
    double v[kUValueSummaryColumns];
  };
  // Net area A = O - C - E - K; H = C·D + A·B + E·F; G = H / O; M = I + H + J; N = M / O.
  //   roof  A = 100 - 10 = 90;            H = 12 + 9 = 21
  //   south A = 100 - 20 - 2 - 4 = 74;    H = 20 + 14.8 + 3 = 37.8
  //   east  A = 45;                       H = 5 + 9 = 14
  //   west  A = 50;                       H = 10
  //   north A = 88;                       H = 10 + 17.6 + 2 = 29.6, M = 29.6 + 1 + 2 = 32.6
  //   slab  A = 120;                      H = 18
  // Sum: O 520, A 467, H 130.4, M 133.4;
  //   B = Σ B·A / Σ A = (0.1·90 + 0.2·(74 + 45 + 50 + 88) + 0.15·120) / 467 = 78.4 / 467;
  //   D = (1.2·10 + 20 + 5 + 10) / 45 = 47 / 45; F = (1.5·2 + 1·2) / 4 = 1.25.
  const Expected rows[] = {
      {kSummaryNetArea, {90, 74, 45, 50, 88, 120, 467}},
      {kSummaryU, {0.1, 0.2, 0.2, 0.2, 0.2, 0.15, 78.4 / 467}},
      {kSummaryWindowArea, {10, 20, 5, 0, 10, 0, 45}},
      {kSummaryWindowU, {1.2, 1, 1, 1, 1, -1, 47.0 / 45}},
      {kSummaryDoorArea, {0, 2, 0, 0, 2, 0, 4}},
      {kSummaryDoorU, {-1, 1.5, 0, 0, 1, -1, 1.25}},
      {kSummaryMeanU, {0.21, 0.378, 0.28, 0.2, 0.296, 0.15, 130.4 / 520}},
      {kSummaryUA, {21, 37.8, 14, 10, 29.6, 18, 130.4}},
      {kSummaryPointUA, {0, 0, 0, 0, 1, 0, 1}},
      {kSummaryLinearUA, {0, 0, 0, 0, 2, 0, 2}},
      {kSummaryBridgeArea, {0, 4, 0, 0, 0, 0, 4}},
      {kSummaryBridgeUA, {0, 2, 0, 0, 0, 0, 2}},
      {kSummaryTotalUA, {21, 37.8, 14, 10, 32.6, 18, 133.4}},
      {kSummaryUm, {0.21, 0.378, 0.28, 0.2, 0.326, 0.15, 133.4 / 520}},
      {kSummaryGrossArea, {100, 100, 50, 50, 100, 120, 520}},
  };
  for (const Expected& e : rows)
    for (int p = 0; p < kUValueSummaryColumns; ++p)
      EXPECT_NEAR(t.at(e.row, p), e.v[p], 1e-5 * (1 + std::abs(e.v[p]))) << "row " << e.row << " column " << p;
  EXPECT_FALSE(t.negativeNetArea);
  // The slab never shows windows or doors.
  for (int row : {kSummaryWindowArea, kSummaryWindowU, kSummaryDoorArea, kSummaryDoorU}) EXPECT_FALSE(t.Shown(row, 5));
}

TEST_F(UmSummaryFiguresTest, WithoutBridgesUmEqualsTheMeanUValueAndAnEmptyEnvelopeHasNone) {
  const UValueSummaryTable t = UmSummaryFigures(UmClass());
  for (int p = 0; p < kUValueSummaryColumns; ++p) {
    for (int row : {kSummaryPointUA, kSummaryLinearUA, kSummaryBridgeArea, kSummaryBridgeUA})
      EXPECT_EQ(t.at(row, p), 0.0) << row << " " << p;
    EXPECT_NEAR(t.at(kSummaryUm, p), t.at(kSummaryMeanU, p), 1e-12) << p;
  }
  // The roof: (10·1.2 + 90·0.1) / 100.
  EXPECT_NEAR(t.at(kSummaryUm, 0), 0.21, 1e-6);

  Work() = ConstructionWorkSet{};
  const UValueSummaryTable none = UmSummaryFigures(UmClass());
  for (int p = 0; p <= 5; ++p)
    for (int row : {kSummaryMeanU, kSummaryUA, kSummaryUm}) EXPECT_EQ(none.at(row, p), 0.0) << row << " " << p;
  // Σ A = 0 and Σ O = 0: the sum's means are -1; B then is hidden, G and N show.
  for (int row : {kSummaryU, kSummaryWindowU, kSummaryDoorU, kSummaryMeanU, kSummaryUm})
    EXPECT_EQ(none.at(row, kUValueSummarySum), -1.0) << row;
  EXPECT_FALSE(none.Shown(kSummaryU, kUValueSummarySum));
  EXPECT_TRUE(none.Shown(kSummaryUm, kUValueSummarySum));
}

TEST_F(UmSummaryFiguresTest, EachPartHasItsOwnAreaThreshold) {
  // Opaque parts of U 1 without windows or doors: a part with mean values has G = O·1 / O = 1,
  // one with a Um has N = 1; otherwise both are 0. The dialog takes the roof from more than
  // 0.00001 m², the slab from 0.00001 m², a wall from 0.000001 m², Um from more than 0.00001 m²;
  // the construction summary every part from 0.00001 m².
  const struct {
    int part;
    float area;
    UValueSummaryRules rules;
    double g, n;
  } cases[] = {
      {0, 0.000005f, UValueSummaryRules::MeanUDialog, 0, 0},
      {0, 0.00002f, UValueSummaryRules::MeanUDialog, 1, 1},
      {1, 0.0000005f, UValueSummaryRules::MeanUDialog, 0, 0},
      {1, 0.000005f, UValueSummaryRules::MeanUDialog, 1, 0},
      {3, 0.000005f, UValueSummaryRules::MeanUDialog, 1, 0},
      {1, 0.000005f, UValueSummaryRules::ConstructionSummary, 0, 0},
      {4, 0.00002f, UValueSummaryRules::MeanUDialog, 1, 1},
      {5, 0.000005f, UValueSummaryRules::MeanUDialog, 0, 0},
      {5, 0.00002f, UValueSummaryRules::MeanUDialog, 1, 1},
  };
  for (const auto& c : cases) {
    ConstructionWorkSet& w = Work();
    w = ConstructionWorkSet{};
    if (c.part == 0) {
      w.Bvtt_Roof[0] = c.area;
      w.Bvtt_Roof[2] = 1;
    } else if (c.part == 5) {
      w.Bvtt_Base[0] = c.area;
      w.Bvtt_Base[2] = 1;
    } else {
      w.Bvtt_Wall(c.part - 1, 0) = c.area;
      w.Bvtt_Wall(c.part - 1, 2) = 1;
    }
    UmClass none;
    const UValueSummaryTable t = UValueSummaryOf(none, c.rules);
    EXPECT_NEAR(t.at(kSummaryMeanU, c.part), c.g, 1e-6) << c.part << " " << c.area;
    EXPECT_NEAR(t.at(kSummaryUm, c.part), c.n, 1e-6) << c.part << " " << c.area;
  }
}

TEST_F(UmSummaryFiguresTest, BridgesPerSquareMetreCountOnThePendingAreasAndTheSetStaysAsItWas) {
  // The stored south wall is 200 m² without openings; the pending one 100 m² with 20 m² of
  // windows and 2 m² of doors: 78 m². A point group of 0.1 W/K, 0.5 per m² there gives
  // I = 0.1 · 0.5 · 78 = 3.9 W/K (the stored wall would give 10).
  Bv().Bv_Wall(0, 0) = 200;
  Bv().Bv_Wall(0, 2) = 0.2f;
  UmClass set;
  set.SetPoint_Bridge_Nr(1);
  set.SetPoint_Bridge_Meas(1, kBridgeCountPerSquareM);
  set.SetPoint_Bridge_Uvalue(1, 0.1f);
  for (Integer d = 0; d <= 5; ++d) set.SetPoint_Bridge_NumberPerDirection(d, 1, d == 1 ? 0.5f : 0);
  set.Exist = 0;
  const UValueSummaryTable t = UmSummaryFigures(set);
  EXPECT_NEAR(t.at(kSummaryPointUA, 1), 3.9, 1e-5);
  EXPECT_NEAR(t.at(kSummaryPointUA, kUValueSummarySum), 3.9, 1e-5);
  // M = H + I: the south wall's H = 20·1 + 78·0.2 + 2·1.5 = 38.6.
  EXPECT_NEAR(t.at(kSummaryTotalUA, 1), 42.5, 1e-4);
  // The set shown is not recalculated: no results, its input set and its flag unchanged.
  EXPECT_EQ(set.Mode, 0);
  EXPECT_EQ(set.Exist, 0);
  EXPECT_EQ(set.Point_Bridge_Direction_UA(1), 0.0f);
}

TEST_F(UmSummaryFiguresTest, TheGroupTablesListEachKindsGroupsAsEntered) {
  UmClass set = UmFigBridges();
  set.SetPoint_Bridge_Nr(2);
  set.SetPoint_Bridge_Name(2, "Konsol");
  set.SetPoint_Bridge_Uvalue(2, 0.25f);
  const std::vector<BridgeGroupRow> points = BridgeGroupRows(set, BridgeGroupKind::Point);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0].name, "Infästning");
  EXPECT_EQ(points[0].value, 0.5f);
  EXPECT_FALSE(points[0].hasSize);
  EXPECT_EQ(points[0].number, (std::array<Single, 6>{0, 0, 0, 0, 2, 0}));
  EXPECT_EQ(points[1].name, "Konsol");
  EXPECT_EQ(points[1].value, 0.25f);

  const std::vector<BridgeGroupRow> lines = BridgeGroupRows(set, BridgeGroupKind::Linear);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].name, "Bjälklag");
  EXPECT_EQ(lines[0].value, 0.1f);
  EXPECT_TRUE(lines[0].hasSize);
  EXPECT_EQ(lines[0].size, 10.0f);
  EXPECT_EQ(lines[0].number, (std::array<Single, 6>{0, 0, 0, 0, 2, 0}));

  const std::vector<BridgeGroupRow> areas = BridgeGroupRows(set, BridgeGroupKind::Area);
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_EQ(areas[0].name, "Balkong");
  EXPECT_EQ(areas[0].size, 4.0f);
  EXPECT_EQ(areas[0].number, (std::array<Single, 6>{0, 1, 0, 0, 0, 0}));

  EXPECT_TRUE(BridgeGroupRows(UmClass(), BridgeGroupKind::Point).empty());
  EXPECT_EQ(set.Point_Bridge_Nr(), 2);
}

}  // namespace
}  // namespace qn7
