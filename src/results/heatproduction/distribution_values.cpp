/*
 * Computes how much energy each production unit delivers to each consumer by month, part of day
 * and part of week, and formats the selection as table cells. CurrentDistributionSource collects
 * the run's tables, and GetValue drives the rest: it sums power times hours over the classes, lets
 * BookedMonth scale the result to the supply's own series, derives the totals and writes the
 * cells. The GetEnergyFor functions only read the source; GetValue, BookedMonth and CompleteSums
 * change the shared value block. CompleteSums belongs after GetValue, which clears the year
 * entries again.
 */
#include "results/heatproduction/distribution_values.h"

#include <algorithm>
#include <utility>

#include "model/input/bl_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/project_input.h"
#include "model/run/balance_tables.h"
#include "model/run/class_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"

namespace qn7 {

std::size_t DistributionValues::Index(int c, int u, int p, int t, int m) {
  // Each subscript is checked on its own because a bad one can still give a valid element: c = 4
  // with u = 0 would land on c = 0, u = 1.
  CheckSubscript(c, 0, 3);
  CheckSubscript(u, 0, 25);
  CheckSubscript(p, 0, 2);
  CheckSubscript(t, 0, 2);
  CheckSubscript(m, 0, 12);
  // Consumer varies fastest and month slowest. c 1, u 2, p 0, t 1, m 3 gives 1 + 8 + 0 + 312 +
  // 2808 = 3129; the highest subscripts give 12167, the last element.
  return static_cast<std::size_t>(c + 4 * u + 104 * p + 312 * t + 936 * m);
}

void DistributionValues::ClearUnits(int n) {
  // Unit row 0 is cleared even for a negative n, and a count above 25 stops at the last row.
  const int last = std::clamp(n, 0, 25);
  for (int m = 0; m <= 12; ++m)
    for (int t = 0; t <= 2; ++t)
      for (int p = 0; p <= 2; ++p)
        for (int u = 0; u <= last; ++u)
          for (int c = 0; c <= 3; ++c) at(c, u, p, t, m) = 0.0;
}

// Power, month shares, hours and supply are held as pointers into the program's tables, so the
// result follows those tables and must not outlive them. The other fields are copies taken now.
DistributionSource CurrentDistributionSource() {
  DistributionSource s;
  RunTables& rt = runTables();
  s.power = &runHeatGenPower();
  s.monthShare = &climateTables().Kv_MonthShare;
  s.hours = &rt.Kv_EffectiveHours;
  for (int m = 0; m <= 13; ++m) s.hotWaterMonthFactor[static_cast<std::size_t>(m)] = Pv().Pv_HotWaterMonthProfile[m];
  s.hotWaterProfileOn = projectInput().DistSTAR_Aktiv != 0;
  s.twoUserDays = rt.Bl_TwoUserDays;
  s.separateWeekParts = Bl().HVACDAY == 1 || Bl().Bl_TwoZone == 1 || Bl().Bl_HotWaterWeekSplit == 1;
  s.workdayShare = Lv().Lv_DaysPerWeek[1] / 7.0;
  s.weekendShare = Lv().Lv_DaysPerWeek[2] / 7.0;
  // The class range is cut to the valid limits; if low ends up above high, the class loop does not
  // run.
  s.lowClass = std::max<Integer>(balanceTables().Kv_LowestUsedClass[0], kClassMin);
  s.highClass = std::min<Integer>(balanceTables().Kv_HighestUsedClass[0], kClassMax);
  s.supply = MyPrimEnergy();
  // Without a supply there are no units, so every sum over units comes out as 0.
  s.units = s.supply == nullptr ? 0 : std::clamp<Integer>(s.supply->NrOfUnits, 0, 25);
  return s;
}

Integer HeatDistribution::Codex(Integer index) const {
  switch (index) {
    case 0: return 3;
    case 1: return 1;
    case 2: return 2;
    // GetValue passes only 0 to 2, so this value never becomes a cell position there.
    default: return role_ == DistributionRole::MainMenu ? -1 : 255;
  }
}

std::string HeatDistribution::FourDigit(double value) {
  // The tests run from large to small and the first match wins: 99.5 is shown without decimals, 99
  // exactly with one, 0.5 as 0.50 and 0.005 as 0.0050.
  if (value == 0.0) return "0";
  if (value > 99.0) return Format(value, "0");
  if (value > 9.0) return Format(value, "0.0");
  if (value > 0.0099) return Format(value, "0.00");
  return Format(value, "0.0000");
}

double HeatDistribution::Hours(const DistributionSource& s, Integer M, Integer D, Integer T) const {
  // The class's hours for the part of day times the month's share of them: 200 hours and a share
  // of 0.1 give 20 hours.
  return static_cast<double>(s.monthShare->at(0, M, T)) * static_cast<double>(s.hours->at(D, T));
}

double HeatDistribution::Weight(const DistributionSource& s, Integer c, Integer M) const {
  CheckSubscript(c, 1, 3);
  CheckSubscript(M, 0, 13);
  // Only hot water follows a monthly profile, and only while the profile is switched on; the other
  // consumers keep weight 1.
  if (c == 3 && s.hotWaterProfileOn) return s.hotWaterMonthFactor[static_cast<std::size_t>(M)];
  return 1.0;
}

Single HeatDistribution::Power(const DistributionSource& s, Integer w, Integer u, Integer c, Integer D, Integer T,
                               Integer E) const {
  // Columns 1 to 3 hold delivered heat by consumer and 4 to 6 energy used, with night six columns
  // further on. Hot water, energy used, at night is 3 + 3 + 6 = 12. The consumer must be 1 to 3
  // here; 0 would read a neighbouring column.
  return s.power->KVI_HEATGENW(w, u, (E == 0 ? c : c + 3) + 6 * (D - 1), T);
}

namespace {
// The undivided week is represented by user day 1.
Integer WeekIndex(Integer W) { return W == 0 ? 1 : W; }
}  // namespace

double HeatDistribution::GetEnergyFor_Std_AllUnits(const DistributionSource& s, Integer W, Integer D, Integer N,
                                                   Integer C, Integer M, Integer T, Integer E) const {
  // Without a calculated second user day, weekends also read user day 1. The other sums below read
  // the user day they are asked for.
  const Integer w = s.twoUserDays ? WeekIndex(W) : 1;
  const double f = Weight(s, C, M);
  double sum = 0.0;
  for (Integer u = 1; u <= N; ++u) sum += Power(s, w, u, C, D, T, E) * f;
  return Hours(s, M, D, T) * sum;
}

// Adds the three consumers of the single unit U, each with its own month weight.
double HeatDistribution::GetEnergyFor_Std_AllUnits_One(const DistributionSource& s, Integer W, Integer D, Integer U,
                                                       Integer M, Integer T, Integer E) const {
  const Integer w = WeekIndex(W);
  double sum = 0.0;
  for (Integer c = 1; c <= 3; ++c) sum += Power(s, w, U, c, D, T, E) * Weight(s, c, M);
  return Hours(s, M, D, T) * sum;
}

double HeatDistribution::GetEnergyFor_Std_AllUnits_All(const DistributionSource& s, Integer W, Integer D, Integer N,
                                                       Integer M, Integer T, Integer E) const {
  const Integer w = WeekIndex(W);
  // The weights do not depend on the unit, so they are fetched once; element 0 is a filler that
  // lets the consumer number index the array.
  const double f[4] = {0.0, Weight(s, 1, M), Weight(s, 2, M), Weight(s, 3, M)};
  double sum = 0.0;
  for (Integer u = 1; u <= N; ++u)
    for (Integer c = 1; c <= 3; ++c) sum += Power(s, w, u, c, D, T, E) * f[c];
  return Hours(s, M, D, T) * sum;
}

double HeatDistribution::GetEnergyFor_Std_AllUnits_User(const DistributionSource& s, Integer W, Integer D, Integer N,
                                                        Integer C, Integer M, Integer T, Integer E) const {
  const Integer w = WeekIndex(W);
  const double f = Weight(s, C, M);
  double sum = 0.0;
  for (Integer u = 1; u <= N; ++u) sum += Power(s, w, u, C, D, T, E) * f;
  return Hours(s, M, D, T) * sum;
}

double HeatDistribution::GetEnergyFor_Std_OneUnits_User(const DistributionSource& s, Integer W, Integer D, Integer U,
                                                        Integer C, Integer M, Integer T, Integer E) const {
  return Hours(s, M, D, T) * (Power(s, WeekIndex(W), U, C, D, T, E) * Weight(s, C, M));
}

double HeatDistribution::GetEnergyFor_Std(const DistributionSource& s, Integer W, Integer D, Integer U, Integer C,
                                          Integer M, Integer T, Integer E) const {
  // Consumer 0 has no power column of its own and must be built from the three consumers.
  if (C == 0) return GetEnergyFor_Std_AllUnits_One(s, W, D, U, M, T, E);
  return GetEnergyFor_Std_OneUnits_User(s, W, D, U, C, M, T, E);
}

// Replaces the level of month m with what the supply booked, keeping the class sums' ratio between
// workdays and weekends. It needs a supply, which GetValue tests, and must run after the class
// loop and before the totals, since it changes only the split cells.
void HeatDistribution::BookedMonth(const DistributionSource& s, Integer U, Integer C, Integer E, Integer m) {
  const Integer N = std::clamp<Integer>(s.units, 0, 25);
  const Integer kind = E == 0 ? 2 : 3;
  DistributionValues& dv = values_;
  // What the supply booked for part of day D of month m, consumer c (0 all), unit u (0 all: every
  // unit the run booked, as the month data sums them, whatever count the views list).
  const Integer booking = std::clamp<Integer>(s.supply->UnitNr, 0, 25);
  const auto booked = [&](Integer D, Integer c, Integer u) {
    if (u != 0) return static_cast<double>(s.supply->EnergyMonth_CAL(D, c, kind, u, m));
    double all = 0.0;
    for (Integer v = 1; v <= booking; ++v) all += static_cast<double>(s.supply->EnergyMonth_CAL(D, c, kind, v, m));
    return all;
  };
  // Row (c, u) of part of day D made the booked energy, shared between the week's parts as the
  // class figures share it (by the week's days where they give none).
  const auto match = [&](int c, int u, Integer D, double target) {
    double& workday = dv.at(c, u, D, 1, m);
    double& weekend = dv.at(c, u, D, 2, m);
    // The sum is taken before either cell changes, as both references write straight into the
    // block. Cells of 60 and 20 with a target of 100 become 75 and 25.
    const double summed = workday + weekend;
    if (summed > 0.0) {
      workday *= target / summed;
      weekend *= target / summed;
    } else {
      // With nothing to take a ratio from, the days decide: a target of 70 in a week of 5 + 2 days
      // becomes 50 and 20.
      workday = target * s.workdayShare;
      weekend = target * s.weekendShare;
    }
  };
  for (Integer D = 1; D <= 2; ++D) {
    if (U == 0 && C == 0) {
      for (int c = 0; c <= 3; ++c)
        for (int u = 0; u <= N; ++u) match(c, u, D, booked(D, c, u));
    } else if (U == 0) {
      // With one consumer over all units only unit row 0 is filled; the rows of the single units
      // stay 0.
      match(0, 0, D, booked(D, C, 0));
      for (int c = 1; c <= 3; ++c) match(c, 0, D, booked(D, c, 0));
    } else {
      // A chosen unit's figures stand on every unit row.
      for (int c = 0; c <= 3; ++c) {
        // Consumer row 0 stands for the selection, so it takes the chosen consumer, while rows 1
        // to 3 keep their own.
        const double target = booked(D, c == 0 ? C : c, U);
        for (int u = 0; u <= N; ++u) match(c, u, D, target);
      }
    }
  }
}

// Fills the workday and weekend cells by class, matches them to the supply, builds the totals from
// them and finally writes the cells. That order matters, because each stage reads what the one
// before it left.
void HeatDistribution::GetValue(const DistributionSource& s, Integer U, Integer C, Integer E, bool weekSplit,
                                bool daySplit) {
  const bool separate = s.separateWeekParts;
  const Integer N = std::clamp<Integer>(s.units, 0, 25);
  DistributionValues& dv = values_;
  // Needed because the class loop adds to the cells; without it a second call would pile onto the
  // first.
  dv.ClearUnits(N);

  // Each user day's energy weighs by its share of the week's days, as the heat supply booked it;
  // one user day stands for the whole week and is shared out the same way.
  const auto add = [&](int c, int u, Integer D, Integer m, auto&& energy) {
    double workday;
    double weekend;
    // With separate parts each user day is weighed by its own days: 70 for workdays and 35 for
    // weekends give 50 and 10. Otherwise one figure of 70 is shared out as 50 and 20.
    if (separate) {
      workday = energy(Integer{1}) * s.workdayShare;
      weekend = energy(Integer{2}) * s.weekendShare;
    } else {
      const double week = energy(Integer{0});
      workday = week * s.workdayShare;
      weekend = week * s.weekendShare;
    }
    dv.at(c, u, D, 1, m) += workday;
    dv.at(c, u, D, 2, m) += weekend;
    // The amounts just added are handed back so that copyToUnits can repeat them on the unit rows
    // without computing them again.
    return std::pair{workday, weekend};
  };
  const auto copyToUnits = [&](int c, Integer D, Integer m, std::pair<double, double> v) {
    for (Integer u = 1; u <= N; ++u) {
      dv.at(c, u, D, 1, m) += v.first;
      dv.at(c, u, D, 2, m) += v.second;
    }
  };

  // A unit outside the list adds nothing, so its selection shows zeros.
  if (U >= 0 && U <= N) {
    for (Integer m = 1; m <= 12; ++m) {
      for (Integer D = 1; D <= 2; ++D) {
        for (Integer T = s.lowClass; T <= s.highClass; ++T) {
          if (U == 0 && C == 0) {
            add(0, 0, D, m, [&](Integer W) { return GetEnergyFor_Std_AllUnits_All(s, W, D, N, m, T, E); });
            for (Integer u = 1; u <= N; ++u)
              add(0, u, D, m, [&](Integer W) { return GetEnergyFor_Std_AllUnits_One(s, W, D, u, m, T, E); });
            for (Integer k = 1; k <= 3; ++k) {
              add(k, 0, D, m, [&](Integer W) { return GetEnergyFor_Std_AllUnits_User(s, W, D, N, k, m, T, E); });
              for (Integer u = 1; u <= N; ++u)
                add(k, u, D, m, [&](Integer W) { return GetEnergyFor_Std_OneUnits_User(s, W, D, u, k, m, T, E); });
            }
          } else if (U == 0) {
            add(0, 0, D, m, [&](Integer W) { return GetEnergyFor_Std_AllUnits(s, W, D, N, C, m, T, E); });
            for (Integer k = 1; k <= 3; ++k)
              add(k, 0, D, m, [&](Integer W) { return GetEnergyFor_Std_AllUnits(s, W, D, N, k, m, T, E); });
          } else {
            // A chosen unit: every unit row carries its figures, which the chart relies on.
            copyToUnits(0, D, m, add(0, 0, D, m, [&](Integer W) { return GetEnergyFor_Std(s, W, D, U, C, m, T, E); }));
            for (Integer k = 1; k <= 3; ++k)
              copyToUnits(k, D, m,
                          add(k, 0, D, m, [&](Integer W) { return GetEnergyFor_Std(s, W, D, U, k, m, T, E); }));
          }
        }
      }
      // Placed after the last class and before the totals, so that the totals below are built from
      // the matched cells.
      if (s.supply != nullptr) BookedMonth(s, U, C, E, m);
      for (int k = 0; k <= 3; ++k)
        for (int u = 0; u <= N; ++u) {
          // The whole-week cells of day and night come first, because the whole-day total two
          // lines down adds them. Only the cells with day 1..2 and week 1..2 are sources here.
          dv.at(k, u, 1, 0, m) = dv.at(k, u, 1, 2, m) + dv.at(k, u, 1, 1, m);
          dv.at(k, u, 2, 0, m) = dv.at(k, u, 2, 2, m) + dv.at(k, u, 2, 1, m);
          dv.at(k, u, 0, 0, m) = dv.at(k, u, 2, 0, m) + dv.at(k, u, 1, 0, m);
          dv.at(k, u, 0, 1, m) = dv.at(k, u, 2, 1, m) + dv.at(k, u, 1, 1, m);
          dv.at(k, u, 0, 2, m) = dv.at(k, u, 2, 2, m) + dv.at(k, u, 1, 2, m);
        }
    }
  }

  // The check against the heat supply's stored sums. The year slot stays empty, so Calc is 0 and
  // the factor 1: the figures are shown as summed.
  DistributionCheck& check = check_;
  check.calc = dv.at(0, 0, 0, 0, 0);
  double facit = 0.0;
  const Primärenergi* supply = s.supply;
  const auto energy = [&](Integer part, Integer consumer, Integer kind, Integer unit) {
    return supply == nullptr ? 0.0 : static_cast<double>(supply->Energy(part, consumer, kind, unit));
  };
  // A unit beyond the list has no stored sum, so the check is made to agree with itself.
  if (U > N) {
    facit = check.calc;
  } else if (E == 0 || E == 1) {
    const Integer kind = E == 0 ? 2 : 3;
    if (U == 0) {
      for (Integer u = 1; u <= N; ++u) {
        if (C == 0)
          facit += energy(0, 0, kind, u);
        else if (E == 0)
          facit += energy(0, C, 1, u) + energy(1, C, 1, u) + energy(0, C, 2, u);
        else
          facit += energy(0, C, 3, u);
      }
    } else {
      facit = energy(0, C, kind, U);
    }
  }
  check.facit = facit;
  // The test also prevents a division by 0 when nothing was summed.
  check.factor = check.calc > 0.0 ? facit / check.calc : 1.0;
  check.text = "Calc:" + Format(check.calc, "0") + " Facit:" + Format(check.facit, "0") + " Factor" +
               Format(check.factor, "0.000000");

  // The shown rows, then the cells under the split boxes with the year row summed as shown.
  for (int m = 0; m <= 12; ++m)
    for (int d = 0; d <= 2; ++d)
      for (int k = 0; k <= 3; ++k) {
        // Only unit row 0 is treated here. The whole-week cell must be scaled first, as the
        // undivided case derives both week parts from it.
        dv.at(k, 0, d, 0, m) *= check.factor;
        if (separate) {
          dv.at(k, 0, d, 1, m) *= check.factor;
          dv.at(k, 0, d, 2, m) *= check.factor;
        } else {
          dv.at(k, 0, d, 1, m) = dv.at(k, 0, d, 0, m) * s.workdayShare;
          dv.at(k, 0, d, 2, m) = dv.at(k, 0, d, 0, m) * s.weekendShare;
        }
      }
  // Starts from empty cells, so that texts from an earlier choice of splits do not remain.
  cells_ = DistributionCells{};
  Single sums[3][3] = {};
  const auto write = [&](int row, int d, int w, double v) {
    cells_.at(row, Codex(w), Codex(d)) = FourDigit(v);
    cells_.figureAt(row, Codex(w), Codex(d)) = v;
    // The year row is left out, otherwise it would be added to its own sum.
    if (row != 0) sums[d][w] = static_cast<Single>(sums[d][w] + static_cast<Single>(v));
  };
  // Both splits write nine cells per row, one split three, and none just the whole.
  const auto writeRow = [&](int row, auto&& value) {
    for (int d = 0; d <= 2; ++d) {
      if (weekSplit && daySplit) {
        for (int w = 0; w <= 2; ++w) write(row, d, w, value(d, w));
      } else if (weekSplit) {
        if (d == 0)
          for (int w = 0; w <= 2; ++w) write(row, 0, w, value(0, w));
      } else if (daySplit) {
        write(row, d, 0, value(d, 0));
      } else if (d == 0) {
        write(row, 0, 0, value(0, 0));
      }
    }
  };
  // The months must be written before the year row, which shows the sums gathered by write. The
  // year entries of the value block are still 0 at this point.
  for (int m = 1; m <= 12; ++m) writeRow(m, [&](int d, int w) { return dv.at(0, 0, d, w, m); });
  writeRow(0, [&](int d, int w) { return static_cast<double>(sums[d][w]); });
}

void HeatDistribution::CompleteSums(Integer n, bool unitRows) {
  const Integer N = std::clamp<Integer>(n, 0, 25);
  DistributionValues& dv = values_;
  for (int c = 0; c <= 3; ++c)
    for (int u = 0; u <= N; ++u)
      for (int p = 0; p <= 2; ++p)
        for (int t = 0; t <= 2; ++t) {
          // The sum is stored rather than added to the old entry, so repeating the call gives the
          // same year.
          double year = 0.0;
          for (int m = 1; m <= 12; ++m) year += dv.at(c, u, p, t, m);
          dv.at(c, u, p, t, 0) = year;
        }
  // In other selections the unit rows are either empty or copies of one unit, so adding them would
  // give 0 or N times the figure.
  if (!unitRows) return;
  for (int c = 0; c <= 3; ++c)
    for (int p = 0; p <= 2; ++p)
      for (int t = 0; t <= 2; ++t)
        for (int m = 0; m <= 12; ++m) {
          // Month 0 is included, so the year entries written above are summed over units too. With
          // no units, row 0 becomes 0.
          double all = 0.0;
          for (int u = 1; u <= N; ++u) all += dv.at(c, u, p, t, m);
          dv.at(c, 0, p, t, m) = all;
        }
}

}  // namespace qn7
