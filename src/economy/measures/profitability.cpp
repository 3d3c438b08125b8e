// Profitability of measures and packages: internal rates found by searching the rate at which
// the present value of the yearly savings equals the investment, the present-value factors those
// searches evaluate, and the ranking of the selected measures.
//
// Rates are fractions inside (0.05 = 5 % a year) and percent outside. Searches that cannot run
// return marker values (0, 100, 9999, 99999, -9999) that callers store and show as rates.
#include <algorithm>
#include <cmath>
#include <optional>

#include "common/numeric_helpers.h"
#include "economy/measures/cost_groups.h"
#include "economy/measures/measure_apply.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"

namespace qn7 {

namespace {

using TA = TotalAnalysClass;

Single PositionSaving(TA& a, int i) { return a.Carrier(TA::Besparing, 0, i); }
Single PositionCost(TA& a, int i) { return a.Entry(TA::kostnad, i); }
Single PositionLife(TA& a, int i) { return a.Entry(TA::Brukstid, i); }

// Sums over the positions 1..n of a package.
struct PackageSums {
  double saving = 0.0;
  double cost = 0.0;
  double savingLife = 0.0;  // saving x life
  double life = 0.0;
};

PackageSums SumsOf(TA& a, int n) {
  PackageSums s;
  for (int i = 1; i <= n; ++i) {
    s.saving += PositionSaving(a, i);
    s.cost += PositionCost(a, i);
    s.savingLife += static_cast<double>(PositionSaving(a, i)) * PositionLife(a, i);
    s.life += PositionLife(a, i);
  }
  return s;
}

// 1 + r at or below 0 has no present-value factor; rates are kept just above -100 % there.
constexpr double kLowestRate = -0.9999;
// The lowest rate a package's search looks at (-99.9 %).
constexpr double kLowestPackageRate = -0.999;
// The lowest rate a measure's own search looks at (-99 %).
constexpr double kLowestSearchedRate = -0.99;

// PVF(r, n) of the package searches; a rate so close to 0 that the factor is the undiscounted 1
// is the caller's test.
double Pvf(double r, double n) {
  if (r < kLowestRate) r = kLowestRate;
  return (1.0 - std::pow(1.0 + r, -n)) / r;
}

// The annuity and present-value sides of the package-rate family.
enum class Side { Annuity, PresentValue };

// One bisection shared by the package rates: B is fixed, term(i, r) builds the trial side over
// [first, last]. Starts at 1000 % with a step of 500 %.
template <class Term>
Single PackageBisection(Side side, double B, int first, int last, Term term, Single r = 10.0f, double step = 5.0) {
  for (int guard = 0; guard < 10000; ++guard) {
    double A = 0.0;
    for (int i = first; i <= last; ++i) A += term(i, r);
    if (side == Side::Annuity) {
      r = CSng(A > B ? r - step : r + step);
    } else {
      r = CSng(A > B ? r + step : r - step);
    }
    step /= 2.0;
    const double dev = std::fabs(A - B) / B;
    if (dev < 0.0001 || std::fabs(step) < 0.00001) break;
  }
  return CSng(static_cast<double>(r) * 100.0);
}

// An annuity term: the investment spread over the life at rate r (undiscounted near 0).
double AnnuityTerm(double cost, double life, Single r, bool lifeMissing) {
  if (std::fabs(r) < 0.00001) return cost;
  if (lifeMissing) return 0.0;
  return cost / Pvf(r, life);
}

// A present-value term: the yearly saving over the life at rate r (undiscounted near 0).
double PresentValueTerm(double saving, double life, Single r) {
  if (std::fabs(r) < 0.00001) return saving;
  return saving * Pvf(r, life);
}

}  // namespace

Single GetRent(Single x, Single n) {
  // Nothing saved, or nothing that lasts: the money never comes back.
  if (!(x > 0.0f) || !(n > 0.0f)) return kNeverRepaysRate;
  try {
    const double life = n;
    const auto r = RateOfReturn([&](double rate) { return x * AnnuityPresentValueFactor(rate, life) - 1.0; },
                                kLowestSearchedRate);
    // Not repaid at the lowest rate searched: that rate is the honest bound. Still gaining at a
    // billion percent: the recovery factor there is the rate itself.
    if (!r) return x * AnnuityPresentValueFactor(kLowestSearchedRate, life) < 1.0
                       ? CSng(kLowestSearchedRate * 100.0)
                       : CSng(static_cast<double>(x) * 100.0);
    return CSng(*r * 100.0);
  } catch (const RuntimeError&) {
    MsgBox("Fel i Ränteberäkning", vbOKOnly);
    return 0.0f;
  }
}

Single CalculateFactor(Single R, Single EconomicalLifetime) {
  // The power in double precision: the decade searches start at 1000 %, where (1 + r)^n is far
  // beyond the Single range while the factor itself is small.
  double p = std::pow(1.0 + static_cast<double>(R), static_cast<double>(EconomicalLifetime));
  if (1.0f + R < 0.0f && p > 0.0) p = -p;
  const double d = p * R;
  if (R == 0.0f) return EconomicalLifetime;
  if (d == 0.0) return -1.0f;
  return CSng(1.0 / static_cast<double>(R) - 1.0 / d);
}

Single CalculateFactor_TV(Single Rent, Single EconomicalLifetime) {
  const double base = std::fabs(1.0 + static_cast<double>(Rent));
  // The logarithm of 0 (a rate of exactly -100 %) is an invalid call.
  if (base == 0.0) Raise(Err::InvalidCall);
  const double t = std::pow(10.0, -static_cast<double>(EconomicalLifetime) * (std::log(base) / std::log(10.0)));
  if (std::fabs(Rent) <= 1e-20f) return 9999.0f;
  return CSng((1.0 - t) / static_cast<double>(Rent));
}

Single CalculateFactorHole_TV(TotalAnalysClass& analys, Single TestRent, Integer Index) {
  Single sum = 0.0f;
  for (int i = 1; i <= Index; ++i) {
    sum = CSng(static_cast<double>(sum) +
               static_cast<double>(CalculateFactor_TV(TestRent, PositionLife(analys, i))) * PositionSaving(analys, i));
  }
  return sum;
}

Single CalculateRent_Acc_TV(TotalAnalysClass& analys, Integer n) {
  Single S = 0.0f;
  double I = 0.0;
  Single SL = 0.0f;
  Single Q = 0.0f;
  for (int i = 1; i <= n; ++i) {
    const Single s = PositionSaving(analys, i);
    const Single life = PositionLife(analys, i);
    S = CSng(static_cast<double>(S) + s);
    I += PositionCost(analys, i);
    SL = CSng(static_cast<double>(SL) + static_cast<double>(s) * life);
    // A position without a life time adds nothing here; its missing life shows in L below.
    if (life != 0.0f) {
      Q = CSng(static_cast<double>(Q) +
               static_cast<double>(SingleQuotient(PositionCost(analys, i), life)) * SingleQuotient(s, life));
    }
  }
  if (S <= 0.0f) return -9999.0f;
  const Single L = SingleQuotient(SL, S);
  const Single X = SingleQuotient(I, S);
  if (L < 0.001f) return -9999.0f;
  if (std::fabs(X) < 0.001f) return 99999.0f;
  if (Q == 1.0f) return 0.0f;
  // The rate at which the savings, each over its own life, are worth the investment, found to
  // 1e-7 points as a measure's own rate is, so that a package and its measures meet a limit alike.
  const auto balance = [&](double r) {
    double worth = 0.0;
    for (int i = 1; i <= n; ++i) worth += PositionSaving(analys, i) * AnnuityPresentValueFactor(r, PositionLife(analys, i));
    return worth - I;
  };
  if (balance(0.0) > 0.0) {
    const std::optional<double> r = RateOfReturn(balance, 0.0);
    return r ? CSng(*r * 100.0) : 99999.0f;
  }
  // Not repaid undiscounted: the rate lies below 0, down to -99.9 %; a package whose losses
  // outlast its savings is not repaid even there and ends at the bottom.
  const std::optional<double> r = RateOfReturn(balance, kLowestPackageRate);
  return CSng((r ? *r : kLowestPackageRate) * 100.0);
}

Single KalcylRäntaAccA(TotalAnalysClass& analys, Integer n) {
  const PackageSums sums = SumsOf(analys, n);
  const double B = sums.saving;
  const double SL = sums.savingLife;
  const double I = sums.cost;
  const double lifeSum = sums.life;
  if (SL == 0.0) return 0.0f;
  Single start = 10.0f;
  double step = 5.0;
  if (I / SL > 1.0) {
    const double X = I / B;
    const double L = lifeSum / (n + 1);
    bool found = false;
    // Trial rates 9.99 %, -0.01 %, -10.01 %, ... kept above -100 %, where the factor has a value.
    for (double r = 0.0999; r > -1.0; r -= 0.1) {
      if (Pvf(r, L) > X) {
        start = CSng(r);
        found = true;
        break;
      }
    }
    if (!found) {
      start = static_cast<Single>(kLowestRate);
      step = 0.5;
    }
  }
  if (B < 0.001) return 99999.0f;
  return PackageBisection(
      Side::Annuity, B, 0, n,
      [&](int i, Single r) { return AnnuityTerm(PositionCost(analys, i), PositionLife(analys, i), r, PositionLife(analys, i) < 1.0f); },
      start, step);
}

Single KalcylRäntaTotNx(TotalAnalysClass& analys, Integer n) {
  const int m = static_cast<int>(LimitValue(1, static_cast<int>(n), static_cast<int>(analys.AntalÅtgärderValda)));
  double B = 0.0;
  for (int i = 1; i <= m; ++i) B += PositionCost(analys, i);
  return PackageBisection(Side::PresentValue, B, 1, m, [&](int i, Single r) {
    return PresentValueTerm(PositionSaving(analys, i), analys.Åtgärd(i).Brukstid, r);
  });
}

Single KalcylRäntaTotN(TotalAnalysClass& analys, Integer n) {
  double B = 0.0;
  double savings = 0.0;
  for (int i = 1; i <= n; ++i) {
    B += analys.Entry(TA::KostnadTot, i);
    savings += analys.Carrier(TA::BesparingTot, 0, i);
  }
  if (savings < 0.001 || B < 0.001) return 99999.0f;
  return PackageBisection(Side::PresentValue, B, 1, n, [&](int i, Single r) {
    return PresentValueTerm(analys.Carrier(TA::BesparingTot, 0, i), analys.Entry(TA::BruksTidTot, i), r);
  });
}

Single KalcylRäntaTotAx(TotalAnalysClass& analys, Integer n) {
  double B = 0.0;
  for (int i = 0; i <= n; ++i) B += PositionSaving(analys, i);
  return PackageBisection(Side::Annuity, B, 0, n, [&](int i, Single r) {
    const Integer life = analys.Åtgärd(i).Brukstid;
    return AnnuityTerm(PositionCost(analys, i), life, r, life <= 0);
  });
}

Single KalcylRäntaTotA(TotalAnalysClass& analys, Integer n) {
  double B = 0.0;
  for (int i = 1; i <= n; ++i) B += analys.Carrier(TA::BesparingTot, 0, i);
  if (B < 0.0001) return 99999.0f;
  return PackageBisection(Side::Annuity, B, 1, n, [&](int i, Single r) {
    return AnnuityTerm(PositionCost(analys, i), PositionLife(analys, i), r, PositionLife(analys, i) < 1.0f);
  });
}

Single CalculRent_Acc_N_17(TotalAnalysClass& analys, Integer n) {
  const PackageSums sums = SumsOf(analys, n);
  const double I = sums.cost;
  const double SL = sums.savingLife;
  const double LT = sums.life;
  const Single L = CSng(LT / (n + 1));
  if (SL <= 0.0) return -9999.0f;
  const Single X = CSng(I / SL);
  if (!(X > 1.0f)) return -9999.0f;
  Single x1 = X - 1.0f;
  int k = 4;
  Single r = 10000.0f;
  for (int it = 0; x1 < X && it < 100; ++it) {
    --k;
    r = static_cast<Single>(std::pow(10.0, k));
    x1 = CalculateFactor(r, L);
  }
  ++k;
  r = static_cast<Single>(std::pow(10.0, k));
  x1 = CalculateFactor(r, L);
  Single step = r;
  Single dev = 1000.0f;
  for (int it = 0; it < 100 && dev > 0.001f; ++it) {
    step = step / 2.0f;
    r = x1 < X ? r - step : r + step;
    x1 = CalculateFactor(r, L);
    dev = std::fabs(x1 - X) / X;
  }
  return CSng(static_cast<double>(r) * 100.0);
}

void Sortera(TotalAnalysClass& analys, Integer Storleksordning) {
  const int N = analys.AntalÅtgärderValda;
  if (Storleksordning == 0) {
    for (int j = 1; j <= N; ++j) analys.PlatsIndex(j) = static_cast<Integer>(j);
    return;
  }
  for (int j = 1; j <= N; ++j) {
    Single best = -1e14f;
    int chosen = 0;
    for (int m = 1; m <= N; ++m) {
      bool placed = false;
      for (int p = 1; p < j && !placed; ++p) placed = analys.PlatsIndex(p) == m;
      if (placed) continue;
      const Single value = analys.Entry(TA::Lönsamhet, m);
      if (value > best) {
        best = value;
        chosen = m;
      }
    }
    analys.PlatsIndex(j) = static_cast<Integer>(chosen);
  }
}

}  // namespace qn7
