// The balance components against hand-worked figures: the hot-water split, the transmission scale
// factor that carries the hot-water heat out through the envelope, storage for the day and night
// parts, and the two sums; then the months of a week of two user days.
#include "results/balance/balance_components.h"

#include <gtest/gtest.h>

#include <numeric>

#include "calc/balance_rows.h"
#include "model/loads/hot_water_class.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class BalanceComponents : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    YearResult();
  }
  // The day part of a small office, Wh/m²: gains 12 500, hot water 2 000 with a quarter given off
  // indoors, cooling 600, transmission 10 000, ventilation 3 000, air leakage 1 400.
  static void FillDay(ResultatClass& r, Integer p) {
    r.HeatRad().SetEne(p, 4000);
    r.HeatBatt().SetEne(p, 1000);
    r.SolarPart().SetEne(p, 2000);
    r.PersonPart().SetEne(p, 1500);
    r.FanPart().SetEne(p, 500);
    r.AuxPart().SetEne(p, 2500);
    r.LightPart().SetEne(p, 1000);
    r.HotWater().SetEne(p, 2000);
    r.CoolBatt().SetEne(p, 300);
    r.CoolMachWater().SetEne(p, 200);
    r.CoolMachWaterFree().SetEne(p, 100);
    r.Transmission(1, 6).SetEne(p, 4000);
    r.Transmission(1, 11).SetEne(p, 3000);
    r.Transmission(1, 16).SetEne(p, 500);
    r.Transmission(1, 24).SetEne(p, 1000);
    r.Transmission(1, 1).SetEne(p, 1500);
    r.Vent(1).SetEne(p, 3000);
    r.OfriVent(1).SetEne(p, 1400);
  }
  static Single Sum(const BalanceValues& v, int first, int last) {
    Single s = 0;
    for (int c = first; c <= last; ++c) s += v.column[static_cast<std::size_t>(c)];
    return s;
  }
};

TEST_F(BalanceComponents, TheDayPartOfAWorkedExampleStacksGainsAndLossesToTheSameLength) {
  hotWater().HeatBalance = 25;
  FillDay(YearResult(), 1);
  // The walls and the air brought 1 kWh/m² each back in (a warm afternoon's air, the sun on the
  // facade): heat received, so each path shows what it lost less what it brought.
  YearResult().Transmission(2, 6).SetEne(1, 1000);
  YearResult().Vent(2).SetEne(1, 1000);

  const BalanceValues v = YearBalance(1);
  // HWbuilding = 2 x 25 % = 0.5, HWdrain = 1.5 kWh/m²; walls 4 - 1 = 3, so T = 9 and
  // f = 1 + 0.5 / 9 = 19/18; ventilation 3 - 1 = 2. Lo = -(0.6 + 9 + 2 + 1.4) = -13;
  // In = 12.5 + 2 = 14.5; Out = -13 - 2 = -15; S = -0.5, shown as +0.5 in "Lagring".
  // Transmission 3, 3, 0.5, 1, 1.5 x 19/18 = 3.16667, 3.16667, 0.52778, 1.05556, 1.58333.
  const struct {
    int column;
    float expected;
  } cases[] = {{1, 1.5F},       {2, 0.5F},   {3, 1.0F},     {4, 2.5F},     {5, 0.5F},      {6, 1.5F},
               {7, 2.0F},       {8, 1.0F},   {9, 4.0F},     {10, -0.3F},   {11, -0.2F},    {12, -0.1F},
               {13, -3.16667F}, {14, -3.16667F}, {15, -0.52778F}, {16, -1.05556F}, {17, -1.58333F}, {18, -2.0F},
               {19, -1.4F},     {20, -1.5F}, {21, 0.5F}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    EXPECT_NEAR(v.column[static_cast<std::size_t>(c.column)], c.expected, 1e-5);
  }
  EXPECT_NEAR(v.transmissionFactor, 19.0F / 18.0F, 1e-6);
  EXPECT_NEAR(v.heatIn, 14.5F, 1e-5);
  // The loss rows: cooling -0.6, transmission -9 x 19/18 = -9.5, ventilation -2, leakage -1.4,
  // drain -1.5 and storage +0.5 stack to -14.5, the length of the gains' stack. Adding the drain
  // to (Lo - S) instead, -1.5 + (-13 + 0.5) = -14.0, would lose the 0.5 of hot water kept indoors
  // that the transmission carries out. Counted gross, the 2 kWh/m² brought in would have stood in
  // the storage, +2.5.
  EXPECT_NEAR(v.heatOut, -14.5F, 1e-5);
  EXPECT_NEAR(Sum(v, 1, 9), v.heatIn, 1e-5);
  EXPECT_NEAR(Sum(v, 10, 21), v.heatOut, 1e-5) << "the losses sum row is the stack of the loss rows";
}

TEST_F(BalanceComponents, TheYearHasNoStorageAndBalancesAsFarAsItsGainsAndLossesCancel) {
  hotWater().HeatBalance = 25;
  FillDay(YearResult(), 0);
  // Make the year close: 2 500 more radiator heat, so gains 15 000 = losses 15 000.
  YearResult().HeatRad().SetEne(0, 6500);
  const BalanceValues v = YearBalance(0);
  EXPECT_EQ(v.column[kStorageColumn], 0.0F);
  EXPECT_NEAR(v.heatIn, 17.0F, 1e-5);  // 15 + 2 of hot water
  EXPECT_NEAR(Sum(v, 10, 21), -17.0F, 1e-5);
  EXPECT_NEAR(v.heatOut, -17.0F, 1e-5);
}

TEST_F(BalanceComponents, EdgesOfTheHotWaterSplitVentilationAndAnEnvelopeWithoutTransmission) {
  struct Case {
    const char* name;
    Single heatBalance;
    Single vent;
    bool noTransmission;
    Single drain, building, factor, ventColumn, storageColumn;
  };
  // Gains 12.5 + hot water 2 = 14.5 in; losses 15 with the ventilation's 3.
  const Case cases[] = {
      // All hot-water heat stays: nothing drained, f = 1 + 2 / 10.
      {"all indoors", 100, 3000, false, 0.0F, 2.0F, 1.2F, -3.0F, 2.5F},
      // None stays: f = 1, the whole hot water in columns 1 and 20.
      {"all drained", 0, 3000, false, 2.0F, 0.0F, 1.0F, -3.0F, 2.5F},
      // Ventilation that brought heat in shows no bar, but the storage still holds it:
      // Lo = -(0.6 + 10 - 1 + 1.4) = -11, Out = -13, S = 14.5 - 13 = 1.5, shown -1.5.
      {"ventilation gain", 25, -1000, false, 1.5F, 0.5F, 1.05F, 0.0F, -1.5F},
      // No transmission: nothing to scale, f stays 1; Lo = -5, Out = -7, S = 7.5.
      {"no transmission", 25, 3000, true, 1.5F, 0.5F, 1.0F, -3.0F, -7.5F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetAllState();
    YearResult();
    hotWater().HeatBalance = c.heatBalance;
    FillDay(YearResult(), 1);
    YearResult().Vent(1).SetEne(1, c.vent);
    if (c.noTransmission)
      for (int k : {6, 11, 16, 24, 1}) YearResult().Transmission(1, k).SetEne(1, 0);
    const BalanceValues v = YearBalance(1);
    EXPECT_NEAR(v.column[1], c.drain, 1e-5);
    EXPECT_NEAR(v.column[20], -c.drain, 1e-5);
    EXPECT_NEAR(v.column[2], c.building, 1e-5);
    EXPECT_NEAR(v.transmissionFactor, c.factor, 1e-6);
    EXPECT_NEAR(v.column[kVentilationColumn], c.ventColumn, 1e-6);
    EXPECT_NEAR(v.column[kStorageColumn], c.storageColumn, 1e-5);
    EXPECT_NEAR(v.heatOut, -v.heatIn, 1e-5) << "the day part always balances through its storage";
  }
}

TEST_F(BalanceComponents, AMonthOfTwoUserDaysAddsBothAndNetsEachLossPath) {
  runTables().Bl_TwoUserDays = true;
  hotWater().HeatBalance = 50;
  // March: the working days and the weekend each hold their share of the week.
  for (int u = 1; u <= 2; ++u) {
    ResultatClass& m = MonthResults(u, 3);
    m.HeatRad().SetEne(0, u == 1 ? 3000 : 1000);  // 4 kWh/m²
    m.SolarPart().SetEne(0, 500);                  // 1
    m.HotWater().SetEne(0, 1000);                  // 2, half indoors
    m.Transmission(1, 6).SetEne(0, 2500);          // 5 lost ...
    m.Transmission(2, 6).SetEne(0, 500);           // ... of which 1 came back: 4
    m.Vent(1).SetEne(0, 200);                      // 0.4 out
    m.Vent(2).SetEne(0, 500);                      // 1.0 in: the path brought heat, no bar
    m.OfriVent(1).SetEne(0, 400);                  // 0.8
  }
  // A user day beyond the week must not count.
  MonthResults(0, 3).HeatRad().SetEne(0, 99000);

  const BalanceValues v = MonthBalance(3);
  // Gains: radiators 4, sun 1; with the hot water 2 in all 7. HWb = HWd = 1.
  // Loss paths: walls 4, ventilation -0.6 (no bar), leakage 0.8; T = 4, f = 1 + 1 / 4 = 1.25.
  EXPECT_NEAR(v.column[9], 4.0F, 1e-5);
  EXPECT_NEAR(v.column[7], 1.0F, 1e-5);
  EXPECT_NEAR(v.column[1], 1.0F, 1e-5);
  EXPECT_NEAR(v.column[2], 1.0F, 1e-5);
  EXPECT_NEAR(v.column[13], -5.0F, 1e-5);
  EXPECT_EQ(v.column[kVentilationColumn], 0.0F);
  EXPECT_NEAR(v.column[19], -0.8F, 1e-5);
  EXPECT_NEAR(v.column[20], -1.0F, 1e-5);
  EXPECT_EQ(v.column[kStorageColumn], 0.0F);
  EXPECT_NEAR(v.heatIn, 7.0F, 1e-5);
  // Losses 4 - 0.6 + 0.8 = 4.2 and the hot water 2: the sum keeps the ventilation's gain.
  EXPECT_NEAR(v.heatOut, -6.2F, 1e-5);
  EXPECT_NEAR(Sum(v, 10, 21), -6.8F, 1e-5) << "the clipped ventilation leaves the bar 0.6 longer";

  // A month the run never filled reads as zero and is made empty.
  const BalanceValues empty = MonthBalance(7);
  EXPECT_EQ(Sum(empty, 1, 21), 0.0F);
  EXPECT_EQ(empty.heatIn, 0.0F);
}

TEST_F(BalanceComponents, OnlyTheNamedColumnsHaveTexts) {
  EXPECT_EQ(BalanceComponentText(1), "Värme till bortfört vatten");
  EXPECT_EQ(BalanceComponentText(9), "Radiatorvärme");
  EXPECT_EQ(BalanceComponentText(17), "Transmission Bottenplatta");
  EXPECT_EQ(BalanceComponentText(21), "Lagring");
  EXPECT_EQ(BalanceComponentText(0), "");
  EXPECT_EQ(BalanceComponentText(22), "");
  // The per-class tables number the components otherwise.
  EXPECT_EQ(BalanceNumberText(1), "Radiatorvärme");
  EXPECT_EQ(BalanceNumberText(7), "Värme från belysning");
  EXPECT_EQ(BalanceNumberText(8), "Kyla i ventilation");
  EXPECT_EQ(BalanceNumberText(15), "Transmission Bottenplatta");
  EXPECT_EQ(BalanceNumberText(17), "Luftläckage");
  EXPECT_EQ(BalanceNumberText(18), "");
  EXPECT_EQ(BalanceNumberText(0), "");
}

}  // namespace
}  // namespace qn7
