#include "calc/user_day_averaging.h"

#include "calc/result_summing.h"
#include "common/numeric_helpers.h"
#include "common/value_functions.h"
#include "model/input/lv_input.h"
#include "model/input/month_distrub_input.h"
#include "model/loads/hot_water_class.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

constexpr int kPeriods = 15;  // 0 the year, 1..12 the months, 13 summer, 14 winter
constexpr int kSummer = 13;
constexpr int kWinter = 14;
constexpr int kFlowKinds = 6;

// Period weights W(l, p) of the class hours, day part p 1..2 (index 0 unused).
struct PeriodWeights {
  double w[kPeriods][3] = {};
};

// Sums the class indoor temperatures of user day u weighted by the class hours of each period
// into Lv_MeanIndoorTemp(p, l, u), and returns the weights.
PeriodWeights SumIndoorTemps(int u) {
  RunTables& rt = runTables();
  const ClimateTables& ct = climateTables();
  auto& T = rt.Lv_MeanIndoorTemp;
  PeriodWeights W;
  // The periods padded to a whole number of vector steps; the last lane stays 0.
  constexpr int kLanes = 16;
  static_assert(kLanes > kPeriods);
  constexpr std::size_t kMonthStride = MonthShareTable::kClasses;
  for (int p = 1; p <= 2; ++p) {
    // Summed in Singles as the table holds them, in the same order, and stored once; the
    // weights in 64 bits, class by class as well.
    Single sum[kLanes] = {};
    double weight[kLanes] = {};
    const Integer c20 = rt.Kv_Class20Percent.at(p);
    const Integer c80 = rt.Kv_Class80Percent.at(p);
    const Single* share = &ct.Kv_MonthShare.cells[MonthShareTable::Index(p, 0, kClassMin)];
    for (int k = kClassMin; k <= kClassMax; ++k, ++share) {
      const Single hours = rt.Kv_EffectiveHours.at(p, k);
      // A class without hours weighs every period by 0 and adds a zero to sums that are never -0:
      // left out, the sums keep every bit.
      if (hours == 0.0f) continue;
      const Single indoor = rt.Lv_ClassIndoorTemp.at(u, p, k);
      Single w[kLanes];
      w[0] = hours;
      for (int l = 1; l <= 12; ++l) w[l] = share[l * kMonthStride] * hours;
      // Summer rises from nothing at the 20 % class to the full hours at the 80 % class, winter
      // falls; both go on beyond those classes.
      w[kSummer] = MaxSingle(InterpolateOrExtrapolate(k, c20, c80, 0.0f, hours), 0);
      w[kWinter] = MaxSingle(InterpolateOrExtrapolate(k, c20, c80, hours, 0.0f), 0);
      for (int l = kPeriods; l < kLanes; ++l) w[l] = 0.0f;
      for (int l = 0; l < kLanes; ++l) {
        sum[l] += indoor * w[l];
        weight[l] += w[l];
      }
    }
    for (int l = 0; l < kPeriods; ++l) {
      T(p, l, u) = sum[l];
      W.w[l][p] = weight[l];
    }
  }
  return W;
}

// Row u of the mean flows from the flow x hours sums over the hours in row 0, the hours kept in
// row u of Bv_MeanFlowHours. Each mean is a time mean over the hours its kind counts: the whole
// day's over the hours of both parts, so a part without such hours adds nothing, never a flow
// of 0 over its 10 or 14 hours. `keepUndivided`: a part's sum over 1e-10 hours or less stays.
void DivideFlowRow(int u, bool keepUndivided) {
  RunTables& rt = runTables();
  auto& MF = rt.Bv_MeanFlow;
  auto& H = rt.Bv_MeanFlowHours;
  for (int kind = 0; kind < kFlowKinds; ++kind) {
    double flowHours = 0.0;
    double hours = 0.0;
    for (int p = 1; p <= 2; ++p) {
      const Single weight = MF(0, p, kind);
      H(u, p, kind) = weight;
      if (weight > 1e-10f) {
        flowHours += MF(u, p, kind);
        hours += weight;
        MF(u, p, kind) /= weight;
      } else if (!keepUndivided) {
        MF(u, p, kind) = 0.0f;
      }
    }
    H(u, 0, kind) = static_cast<Single>(hours);
    MF(u, 0, kind) = static_cast<Single>(hours > 0.0 ? flowHours / hours : 0.0);
  }
}

// The week's means of both user days, each day's means weighted by its hours and its share of
// the week: a user day without hours of a kind leaves that kind's mean to the other.
void CombineFlowRows(double s1, double s2) {
  RunTables& rt = runTables();
  auto& MF = rt.Bv_MeanFlow;
  auto& H = rt.Bv_MeanFlowHours;
  for (int kind = 0; kind < kFlowKinds; ++kind) {
    for (int p = 0; p <= 2; ++p) {
      const double w1 = s1 * H(1, p, kind);
      const double w2 = s2 * H(2, p, kind);
      const double hours = w1 + w2;
      H(0, p, kind) = static_cast<Single>(hours);
      MF(0, p, kind) =
          static_cast<Single>(hours > 0.0 ? (w2 * MF(2, p, kind) + w1 * MF(1, p, kind)) / hours : 0.0);
    }
  }
}

void CopyFlowRow(int from, int to) {
  RunTables& rt = runTables();
  for (int kind = 0; kind < kFlowKinds; ++kind) {
    for (int p = 0; p <= 2; ++p) {
      rt.Bv_MeanFlow(to, p, kind) = rt.Bv_MeanFlow(from, p, kind);
      rt.Bv_MeanFlowHours(to, p, kind) = rt.Bv_MeanFlowHours(from, p, kind);
    }
  }
}

void ClearFlowRow(int u) {
  auto& MF = runTables().Bv_MeanFlow;
  for (int kind = 0; kind < kFlowKinds; ++kind)
    for (int p = 0; p <= 2; ++p) MF(u, p, kind) = 0.0f;
}

void SetRegulationFlows() {
  RunTables& rt = runTables();
  rt.BBRMeanFlows.at(0) = rt.Bv_MeanFlow(0, 0, 1);
  rt.BBRMeanFlows.at(3) = rt.Bv_MeanFlow(0, 0, 2);
  rt.BBRMeanFlows.at(6) = rt.Bv_MeanFlow(0, 0, 0);
}

double ChillerElectricity() {
  ResultatClass& sum = YearResult();
  return static_cast<double>(sum.CoolMachEl().Ene(1)) + sum.CoolMachEl().Ene(2) + sum.CoolMachWaterEl().Ene(1) +
         sum.CoolMachWaterEl().Ene(2);
}

double WeekShare(int u) { return Lv().Lv_DaysPerWeek.at(u) / 7.0; }

// Two user days, user day 2: the week's means from both days' sums.
void CombineIndoorTemps(PeriodWeights& W) {
  auto& T = runTables().Lv_MeanIndoorTemp;
  const double s1 = WeekShare(1);
  const double s2 = WeekShare(2);
  for (int l = 0; l < kPeriods; ++l) {
    double& w1 = W.w[l][1];
    double& w2 = W.w[l][2];
    if (w1 > -0.001 && w1 < 0.001) w1 = 1.0;
    if (w2 > -0.001 && w2 < 0.001) w2 = 1.0;
    const double t11 = T(1, l, 1), t12 = T(1, l, 2), t21 = T(2, l, 1), t22 = T(2, l, 2);
    T(1, l, 0) = static_cast<Single>((s2 * t12 + s1 * t11) / w1);
    T(2, l, 0) = static_cast<Single>((s2 * t22 + s1 * t21) / w2);
    T(0, l, 1) = static_cast<Single>((t21 + t11) / (w2 + w1));
    T(0, l, 2) = static_cast<Single>((t22 + t12) / (w2 + w1));
    T(0, l, 0) = static_cast<Single>((s2 * (t22 + t12) + s1 * (t21 + t11)) / (w2 + w1));
    T(1, l, 1) = static_cast<Single>(t11 / w1);
    T(1, l, 2) = static_cast<Single>(t12 / w1);
    T(2, l, 1) = static_cast<Single>(t21 / w2);
    T(2, l, 2) = static_cast<Single>(t22 / w2);
  }
}

// One user day: its means stand for every user-day column.
void OneDayIndoorTemps(const PeriodWeights& W) {
  auto& T = runTables().Lv_MeanIndoorTemp;
  for (int l = 0; l < kPeriods; ++l) {
    double w1 = W.w[l][1];
    double w2 = W.w[l][2];
    if (w1 + w2 == 0.0) w1 = w2 = 1.0;
    const double t11 = T(1, l, 1), t21 = T(2, l, 1);
    const Single whole = static_cast<Single>((t21 + t11) / (w2 + w1));
    // A part of day without hours in the period has no mean of its own; its sum is 0 too.
    const Single day = static_cast<Single>(w1 != 0.0 ? t11 / w1 : t11);
    const Single night = static_cast<Single>(w2 != 0.0 ? t21 / w2 : t21);
    T(0, l, 0) = T(0, l, 1) = T(0, l, 2) = whole;
    T(1, l, 0) = T(1, l, 1) = T(1, l, 2) = day;
    T(2, l, 0) = T(2, l, 1) = T(2, l, 2) = night;
  }
}

// The yearly season factors cut the auxiliary and lighting energy when operating periods are in
// use (lighting entry 1, auxiliary entry 3 of the factor table's year row).
void ReduceBySeason() {
  if (PeriodMode() != 1) return;
  const RunTables& rt = runTables();
  ResultatClass& sum = YearResult();
  const double aux = rt.MonthFactors.at(3, 0);
  const double light = rt.MonthFactors.at(1, 0);
  for (int i = 0; i <= 2; ++i) {
    sum.AuxPart().SetEne(i, sum.AuxPart().Ene(i) * aux);
    sum.LightPart().SetEne(i, sum.LightPart().Ene(i) * light);
  }
}

// The balance's per-class powers of user day u kept for the year summary's peak search.
void StoreUserDayClassPowers(int u) {
  BalanceTables& bt = balanceTables();
  for (int c = kClassMin; c <= kClassMax; ++c) {
    for (int p = 1; p <= 2; ++p) {
      for (int kind = 0; kind < 4; ++kind) bt.HeatPowerByClass.at(u, kind, p, c) = bt.Lv_HeatPowers.at(kind, p, c);
      bt.CoolPowerByClass.at(u, 0, p, c) = bt.Lv_CoolPowers.at(2, p, c);
      bt.CoolPowerByClass.at(u, 1, p, c) = bt.Lv_CoolPowers.at(3, p, c);
    }
  }
}

}  // namespace

void ClearSecondUserDayClassPowers() {
  BalanceTables& bt = balanceTables();
  for (int c = kClassMin; c <= kClassMax; ++c) {
    for (int p = 1; p <= 2; ++p) {
      for (int kind = 0; kind < 4; ++kind) bt.HeatPowerByClass.at(2, kind, p, c) = 0.0f;
      for (int kind = 0; kind < 2; ++kind) bt.CoolPowerByClass.at(2, kind, p, c) = 0.0f;
    }
  }
}

void AverageUserDay() {
  RunTables& rt = runTables();
  const int u = rt.USERDAY_I;
  const bool twoDays = rt.Bl_TwoUserDays;
  PeriodWeights W = SumIndoorTemps(u);
  StoreUserDayClassPowers(u);

  // Before the week weighting, so that the accumulated result of two user days is cut as well.
  ReduceBySeason();

  if (twoDays) {
    rt.Lv_ChillerElUserDay.at(u == 1 ? 1 : 2) = static_cast<Single>(WeekShare(u == 1 ? 1 : 2) * ChillerElectricity());
    if (u == 1) {
      SaveVentTransmissionSnapshot();
      DivideFlowRow(1, false);
      // User day 2's energy balance adds its own sums and weights into these rows.
      ClearFlowRow(2);
      ClearFlowRow(0);
    } else {
      CombineIndoorTemps(W);
      MergeVentTransmissionSnapshot();
      DivideFlowRow(2, false);
      rt.Ps_RunStep = 0.950534;
      CombineFlowRows(WeekShare(1), WeekShare(2));
      SetRegulationFlows();
    }
    MultiResult().AddResult(YearResult(), 0, 0, static_cast<Integer>(u));
  } else {
    OneDayIndoorTemps(W);
    const double chillers = ChillerElectricity();
    rt.Lv_ChillerElUserDay.at(1) = static_cast<Single>(WeekShare(1) * chillers);
    rt.Lv_ChillerElUserDay.at(2) = static_cast<Single>(WeekShare(2) * chillers);
    DivideFlowRow(1, true);
    CopyFlowRow(1, 2);
    CopyFlowRow(1, 0);
    SetRegulationFlows();
  }

  // The monthly result sets, the heat lost with their waste hot water, and the week's year total
  // built from them (the waste joins the total too).
  const double lost = 1.0 - hotWater().HeatBalance / 100.0;
  ResultatClass& yearTotal = MonthResults(1, 0);
  if (u == 1) yearTotal.Zero();
  for (int m = 1; m <= 12; ++m) {
    SumComponentResultsForMonth(static_cast<Integer>(u), static_cast<Integer>(m));
    ResultatClass& month = MonthResults(u, m);
    if (twoDays) month.MultiplyEnergy(static_cast<Single>(WeekShare(u)));
    FysikalClass& waste = month.HeatWaterWaist();
    waste.SetEne(1, month.HotWater().Ene(1) * lost);
    waste.SetEne(2, month.HotWater().Ene(2) * lost);
    waste.SetEne(0, static_cast<double>(waste.Ene(1)) + waste.Ene(2));
    yearTotal.AddOne(month);
  }
}

}  // namespace qn7
