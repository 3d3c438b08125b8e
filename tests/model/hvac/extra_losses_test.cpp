#include "model/hvac/extra_losses.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "common/app_state.h"
#include "runtime/convert.h"
#include "model/input/bv_input.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using ExtraLossesData = test::StateTest;

// Each box of the dialogs lands where the calculation reads that loss: index i + 2 s + 8 g with
// i the user day - 1, s the slot (radiators/ventilation day 0, night 1; cooling/hot water day 2,
// night 3) and g the group (0 absolute radiators and cooling, 1 their percentages, 2 absolute
// ventilation and hot water, 3 their percentages).
TEST_F(ExtraLossesData, EachBoxLandsWhereTheCalculationReadsItsLoss) {
  struct Case {
    int u, row, j;
    std::size_t index;
    const char* what;
  };
  const Case cases[] = {
      {1, 1, 0, 0, "radiators, absolute, day"},
      {1, 1, 1, 2, "radiators, absolute, night"},
      {1, 1, 2, 4, "cooling, absolute, day"},
      {1, 2, 0, 8, "radiators, per cent, day"},
      {1, 2, 3, 14, "cooling, per cent, night"},
      {1, 3, 0, 16, "ventilation heating, absolute, day"},
      {1, 3, 3, 22, "hot water, absolute, night"},
      {1, 4, 1, 26, "ventilation heating, per cent, night"},
      {1, 4, 3, 30, "hot water, per cent, night"},
      {2, 1, 0, 1, "holiday radiators, absolute, day"},
      {2, 4, 3, 31, "holiday hot water, per cent, night"},
  };
  for (const Case& c : cases) {
    ExtraLosses l;
    l.Box(c.u, c.row, c.j) = 7.5f;
    for (std::size_t n = 0; n < 32; ++n) EXPECT_EQ(l.values[n], n == c.index ? 7.5f : 0.0f) << c.what << " " << n;
  }
  ExtraLosses l;
  EXPECT_THROW(l.Box(1, 5, 0), std::exception);
  EXPECT_THROW(l.Box(1, 1, 4), std::exception);
  EXPECT_THROW(l.Value(3, 1, 1, 1), std::exception);
}

TEST_F(ExtraLossesData, LoadAndStoreKeepEveryValueAndTheFourSwitches) {
  BvInput& bv = Bv();
  for (std::size_t n = 0; n < 32; ++n) bv.Bv_LossisFactor[n] = static_cast<Single>(n) / 4.0f;
  bv.Bv_LossisSet = 1;
  bv.Bv_LossisChoice1 = 1;
  bv.Bv_LossisChoice2 = 0;
  bv.Bv_LossisChoice3 = 1;

  ExtraLosses l = LoadExtraLosses();
  EXPECT_EQ(l.Value(2, 2, 2, 4), 31.0f / 4.0f);
  EXPECT_EQ(l.Aktivated, 1);
  EXPECT_EQ(l.Distrub, 1);
  EXPECT_EQ(l.DaySet, 0);
  EXPECT_EQ(l.WeekSet, 1);
  EXPECT_EQ(LossBoxText(l, 1, 1, 1), CStr(Single{0.5f}));  // index 2 / 4

  // Storing what was loaded changes nothing.
  appState().Pl_InputChanged = false;
  EXPECT_FALSE(StoreExtraLosses(l));
  EXPECT_FALSE(appState().Pl_InputChanged);

  SetLossBoxFromText(l, 1, 3, 2, "2,5");
  SetLossBoxFromText(l, 1, 1, 0, "");
  SetLossBoxFromText(l, 1, 2, 0, "x");
  l.WeekSet = 0;
  EXPECT_TRUE(StoreExtraLosses(l));
  EXPECT_TRUE(appState().Pl_InputChanged);
  EXPECT_EQ(bv.Bv_LossisFactor[LossisIndex(1, 1, 2, 3)], 2.5f);
  EXPECT_EQ(bv.Bv_LossisFactor[0], 0.0f);  // an empty box is 0
  EXPECT_EQ(bv.Bv_LossisFactor[8], 0.0f);  // text without a number is 0
  EXPECT_EQ(bv.Bv_LossisFactor[31], 31.0f / 4.0f);
  EXPECT_EQ(bv.Bv_LossisChoice3, 0);
}

// The store's gate: an absolute loss of 0..10 000 kWh/m² and a relative one of 0..100 % pass;
// below 0, beyond the bound or no number at all is refused, whichever box of either user day
// holds it.
TEST_F(ExtraLossesData, TheGateRefusesALossNoBuildingHas) {
  struct Case {
    int u, row, j;
    Single value;
    bool passes;
  };
  const Case cases[] = {
      {1, 1, 0, 0.0f, true},     {1, 1, 0, 1.0e4f, true},   {1, 1, 0, -600.0f, false}, {2, 3, 3, 1.0e4f + 1.0f, false},
      {1, 2, 1, 100.0f, true},   {1, 2, 1, 100.5f, false},  {2, 4, 2, -0.1f, false},
      {1, 1, 0, std::numeric_limits<Single>::quiet_NaN(), false}, {2, 2, 0, 1.0e30f, false},
  };
  for (const Case& c : cases) {
    ExtraLosses losses;
    losses.Box(c.u, c.row, c.j) = c.value;
    const std::string refusal = ExtraLossesRefusal(losses);
    EXPECT_EQ(refusal.empty(), c.passes) << c.u << " " << c.row << " " << c.j << " " << c.value << ": " << refusal;
  }
}

}  // namespace
}  // namespace qn7
