// The U-value summary of the pending envelope: the table of a hand-worked building with every
// kind of part and thermal bridge, the visibility of its cells, the sum column's weighting, a
// negative net area, an empty envelope and the figures' texts.
#include "model/envelope/u_value_summary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/locale_signs.h"
#include "model/envelope/construction_work_set.h"
#include "model/envelope/pending_envelope_fixture.h"
#include "model/envelope/um_class.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

void SetBridges(UmClass& um) { test::SetOneBridgeOfEachKind(um); }

class UValueSummary : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    popt().Language().SetStrings(kUValueSummaryNegativeAreaText,
                                 "För en av delytorna är Fönster,Portar och Yta för köldbryggor är större än hela delytan!");
    test::SetPendingTestEnvelope(Work());
    auto bridges = std::make_shared<UmClass>();
    SetBridges(*bridges);
    Work().LocalCooldbrige = bridges;
  }

  ScriptedMessageBoxes boxes_;
};

TEST_F(UValueSummary, EveryRowOfEveryPartAndTheSumFollowsFromTheAreasUValuesAndBridges) {
  const UValueSummaryTable t = FillUvalueSummary();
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
  // Sum: O 520, H 130.4, M 133.4; B by the net areas of row A, as the mean U-value dialog shows
  //   it: (0.1·90 + 0.2·(74 + 45 + 50 + 88) + 0.15·120) / 467 = 78.4 / 467;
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
  EXPECT_NEAR(UmSummaryValue(), 133.4 / 520, 1e-6);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);

  // Windows show where a window has a UA (the roof's, not the west wall's nor the slab's),
  // doors likewise; every U-value here is positive.
  const bool windows[] = {true, true, true, false, true, false, true};
  const bool doors[] = {false, true, false, false, true, false, true};
  for (int p = 0; p < kUValueSummaryColumns; ++p) {
    EXPECT_EQ(t.Shown(kSummaryWindowArea, p), windows[p]) << p;
    EXPECT_EQ(t.Shown(kSummaryWindowU, p), windows[p]) << p;
    EXPECT_EQ(t.Shown(kSummaryDoorArea, p), doors[p]) << p;
    EXPECT_EQ(t.Shown(kSummaryDoorU, p), doors[p]) << p;
    EXPECT_TRUE(t.Shown(kSummaryU, p));
    EXPECT_TRUE(t.Shown(kSummaryUm, p));
  }

  // Nothing accumulates: a second call gives the same table.
  const UValueSummaryTable again = FillUvalueSummary();
  EXPECT_EQ(again.v, t.v);
}

// The sum's U-value is that of the parts row A shows, so it is the same figure the mean U-value
// dialog shows for the same envelope.
TEST_F(UValueSummary, TheSumsUValueIsWeightedByTheNetAreasOfItsRow) {
  // Roof 100 m² of U 0.1 with 10 m² of windows, walls 300 m² of U 0.2 with 35 m² of windows, 4 m²
  // of doors and 4 m² of bridges with area, no slab: (0.1·90 + 0.2·257) / 347 = 60.4 / 347.
  ConstructionWorkSet& w = Work();
  w.Bvtt_Base[0] = 0;
  w.Bvtt_Base[2] = 0;
  const UValueSummaryTable with = FillUvalueSummary();
  EXPECT_NEAR(with.at(kSummaryU, kUValueSummarySum), 60.4 / 347, 1e-6);
  EXPECT_NEAR(UValueSummaryOf(SummaryBridges(), UValueSummaryRules::MeanUDialog).at(kSummaryU, kUValueSummarySum),
              60.4 / 347, 1e-6);
  // Without windows: (0.1·100 + 0.2·292) / 392 = 68.4 / 392.
  for (int f = 0; f < 4; ++f) w.Bvtt_Window(f, 0) = 0;
  w.Bvtt_Roof[3] = 0;
  const UValueSummaryTable without = FillUvalueSummary();
  EXPECT_NEAR(without.at(kSummaryU, kUValueSummarySum), 68.4 / 392, 1e-6);
  // No window anywhere: the sum's window U-value has no divisor.
  EXPECT_EQ(without.at(kSummaryWindowU, kUValueSummarySum), -1.0);
  EXPECT_FALSE(without.Shown(kSummaryWindowU, kUValueSummarySum));
}

TEST_F(UValueSummary, OpeningsLargerThanTheirWallGiveANegativeNetAreaAndTheMessageAfterTheTable) {
  // South: 95 m² of windows, 2 m² of doors and 4 m² of bridges in 100 m²: A = -1,
  // H = 95·1 + (-1)·0.2 + 2·1.5 = 97.8.
  Work().Bvtt_Window(0, 0) = 95;
  const UValueSummaryTable t = FillUvalueSummary();
  EXPECT_TRUE(t.negativeNetArea);
  EXPECT_NEAR(t.at(kSummaryNetArea, 1), -1.0, 1e-5);
  EXPECT_NEAR(t.at(kSummaryUA, 1), 97.8, 1e-4);
  ASSERT_EQ(boxes_.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes_.Records()[0].prompt,
            "För en av delytorna är Fönster,Portar och Yta för köldbryggor är större än hela delytan!");
  EXPECT_EQ(boxes_.Records()[0].buttons, vbOKOnly);
}

TEST_F(UValueSummary, AnEnvelopeWithoutAreaHasNoMeanValues) {
  Work() = ConstructionWorkSet{};
  Work().LocalCooldbrige = std::make_shared<UmClass>();
  const UValueSummaryTable t = FillUvalueSummary();
  for (int p = 0; p <= 5; ++p) {
    EXPECT_EQ(t.at(kSummaryMeanU, p), 0.0);
    EXPECT_EQ(t.at(kSummaryUm, p), 0.0);
  }
  for (int row : {kSummaryU, kSummaryWindowU, kSummaryDoorU, kSummaryMeanU, kSummaryUm})
    EXPECT_EQ(t.at(row, kUValueSummarySum), -1.0) << row;
  EXPECT_EQ(UmSummaryValue(), -1.0f);
  EXPECT_FALSE(t.Shown(kSummaryU, kUValueSummarySum));
  EXPECT_TRUE(t.Shown(kSummaryUm, kUValueSummarySum));
}

TEST_F(UValueSummary, WithoutBridgesOfItsOwnTheSummaryTakesACopyOfTheProjects) {
  Work().LocalCooldbrige = nullptr;
  SetBridges(Um());
  const UValueSummaryTable t = FillUvalueSummary();
  ASSERT_NE(Work().LocalCooldbrige, nullptr);
  EXPECT_NEAR(t.at(kSummaryPointUA, 4), 1.0, 1e-6);
  // The project's object is another one.
  Work().LocalCooldbrige->SetPoint_Bridge_Uvalue(1, 5.0f);
  EXPECT_EQ(Um().Point_Bridge_Uvalue(1), 0.5f);
}

TEST(UValueSummaryFigureText, DecimalsFollowTheMagnitude) {
  const struct {
    double value;
    const char* point;
    const char* comma;
  } cases[] = {
      {45.678, "45.68", "45,68"}, {0.25, "0.2500", "0,2500"}, {1234.56, "1235", "1235"},
      {4.5678, "4.568", "4,568"}, {123.45, "123.5", "123,5"},  {12, "12", "12"},
      {-1, "-1", "-1"},           {-0.5, "-0.5000", "-0,5000"}, {1.5e20, "1.500E+20", "1,500E+20"},
  };
  const LocaleSigns saved = currentLocaleSigns();
  for (const auto& c : cases) {
    setLocaleSigns(defaultLocaleSigns());
    EXPECT_EQ(UValueSummaryFigure(c.value), c.point) << c.value;
    setLocaleSigns(swedishLocaleSigns());
    EXPECT_EQ(UValueSummaryFigure(c.value), c.comma) << c.value;
  }
  setLocaleSigns(saved);
}

}  // namespace
}  // namespace qn7
