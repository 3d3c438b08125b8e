// A measure's investment and running cost in kronor on the building's areas,
// and the number reader of the parameter texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/measures/cost_groups.h"
#include "economy/measures/measure_apply.h"
#include "model/economy/total_analys_class.h"
#include "model/input/bv_input.h"
#include "platform/message_box.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class CostGroups : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    BvInput& bv = Bv();
    const Single walls[4] = {195, 108, 108, 195};
    const Single windows[4] = {40.3f, 5.04f, 5.04f, 40.3f};
    for (int d = 0; d <= 3; ++d) {
      bv.Bv_Wall(d, 0) = walls[d];
      bv.Bv_Window(d, 0) = windows[d];
    }
    bv.Bv_Roof[0] = 200;
    bv.Bv_Base[0] = 150;
    bv.Bv_Totalyta = 600;
  }
  ScriptedMessageBoxes boxes_;
  TotalAnalysClass a_;
};

TEST_F(CostGroups, NumValueHReadsEitherDecimalSignAndTheLeadingNumber) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"0,13", 0.13}, {"0.13", 0.13}, {" 0,13 ", 0.13}, {"", 0}, {"abc", 0}, {"-20,00", -20},
      {"12abc", 12},  {"1,234.5", 1.234}, {"1.2.3", 1.2}, {"12 500", 12500}, {"2,5", 2.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(NumValueH(c.text), c.value);
  }
}

TEST_F(CostGroups, AMeasuresInvestmentAndRunningCostInKronor) {
  TotalAnalysÅtgärdClass m;
  m.kostnad = 10;
  struct Case {
    Integer sort;
    Single kr;
  };
  // Floor 600, facade without windows 515.32, roof 200, slab 150, windows 90.68, flats 600 / 75.
  // A kind outside the table prices nothing (a factor of -1 made it a negative investment).
  const Case cases[] = {{0, 10},   {1, 10000}, {2, 10000000}, {3, 6000}, {4, 5153.2f},
                        {5, 2000}, {6, 1500},  {7, 906.8f},   {9, 10},   {11, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sort);
    m.KostnadSort = c.sort;
    EXPECT_FLOAT_EQ(TotalKostnad(m, 0), c.kr);
  }
  // Kind 8, the treated area: half the south facade of a facade measure, nothing of a leakage one.
  m.typ = 2;
  m.fasad(1, 0.5f);
  for (int k = 2; k <= 4; ++k) m.fasad(k, 0.0f);
  m.KostnadSort = 8;
  EXPECT_FLOAT_EQ(TotalKostnad(m, 0), 10 * 0.5f * (195 - 40.3f));
  m.typ = 16;
  EXPECT_EQ(TotalKostnad(m, 0), 0.0f);

  m.DriftKostnad = 2;
  m.DriftKostnadSort = 4;  // kkr a month
  EXPECT_FLOAT_EQ(NormDriftKostnad(m), 24000);
  m.typ = 2;
  m.DriftKostnadSort = 17;  // kr a month per m² of treated facade
  EXPECT_FLOAT_EQ(NormDriftKostnad(m), 12 * 0.5f * (195 - 40.3f) * 2);
}

TEST_F(CostGroups, ASolarMeasuresAreaIsEnteredOrKept) {
  TotalAnalysÅtgärdClass m;
  m.kostnad = 4500;
  m.KostnadSort = 10;  // kr per m² of collectors or cells
  m.typ = 13;
  m.UnderTyp = 1;
  m.Data(1, "12,5");
  EXPECT_FLOAT_EQ(TotalKostnad(m, 0), 4500 * 12.5f);
  EXPECT_FLOAT_EQ(m.ÅtgärdadArea, 12.5f);
  // A subtype the area cannot be worked out for: the message and no area.
  m.UnderTyp = 3;
  EXPECT_EQ(TotalKostnad(m, 0), 0.0f);
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{"Fel undertyp"});
  // Subtypes 5..16 of type 14 keep the area they had.
  m.typ = 14;
  m.UnderTyp = 7;
  m.ÅtgärdadArea = 30;
  EXPECT_FLOAT_EQ(TotalKostnad(m, 0), 4500 * 30);
  // Other types have no solar area.
  m.typ = 15;
  EXPECT_EQ(TotalKostnad(m, 0), 0.0f);
}

TEST_F(CostGroups, AMeasuresAreaCheck) {
  TotalAnalysÅtgärdClass m;
  m.typ = 16;
  EXPECT_EQ(CalcArea(m, -99), 600.0f);
  m.typ = 0;
  m.nr = 4;
  EXPECT_EQ(CalcArea(m, -99), -999.0f);
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{
                                  "Kan inte tolka. Räkna ut ytan för åtgärd nr 4 variabeln MySort=0 i "
                                  "TotalAnalysÅtgärdClass.CalcArea"});
}

}  // namespace
}  // namespace qn7
