// A stand-in for the measures' own implementation while it is built beside the driver: roof and
// slab U-values, fan power, district cooling and manual measures, the measure's cost in kr and
// the internal rate. Removed when the full implementation is merged.
#include <algorithm>
#include <cmath>
#include <string>

#include "economy/measures/analysis_results.h"
#include "economy/measures/measure_apply.h"
#include "model/input/bv_input.h"
#include "model/project.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

// Returns false so that SetTotalAnalysFaktorer can hand the refusal straight on as its own result.
bool Fail(TotalAnalysClass& a, Integer i, const std::string& why) {
  a.ÅtgärdOK(i) = 0;
  a.ÅtgärdFelText(i) = why;
  return false;
}

// U of a part after a measure of subtype sub with the number X and the covered share s.
bool NewU(Integer sub, double X, double s, Single& U) {
  const double u = U;
  switch (sub) {
    // Only the share s is scaled by X: u 0.4, X 0.5 and s 0.5 give 0.4 * (0.25 + 0.5) = 0.3.
    case 1: U = static_cast<Single>(u * (X * s + (1.0 - s))); return true;
    case 2:
      // X is here the U of an added layer, set in series with the part; zero or less leaves U as
      // it was and still counts as applied.
      if (X <= 0.0) return true;
      U = static_cast<Single>(s / (1.0 / u + 1.0 / X) + (1.0 - s) * u);
      return true;
    // X replaces U on the covered share, with a zero raised to 1e-10 so that the new U does not
    // become zero at full cover.
    case 3: U = static_cast<Single>((1.0 - s) * u + s * (std::fabs(X) <= 1e-10 ? 1e-10 : X)); return true;
    // X is a reduction in percent: 25 on u 0.4 with s = 1 gives 0.3.
    case 4: U = static_cast<Single>((1.0 - X / 100.0) * u * s + (1.0 - s) * u); return true;
    case 5: {
      // X mm of mineral wool at 0.037 W/m·K.
      const double R = X / 1000.0 / 0.037;
      // 100 mm gives R = 2.70, so u 0.5 at full cover becomes 1 / (2 + 2.70) = 0.21.
      if (std::fabs(R) > 0.001) U = static_cast<Single>(s / (1.0 / u + R) + (1.0 - s) * u);
      return true;
    }
    default: return false;
  }
}

}  // namespace

void ZeroTotalAnalysFaktorer() {}

bool SetTotalAnalysFaktorer(TotalAnalysClass& a, Integer i) {
  a.ÅtgärdOK(i) = 1;
  a.ÅtgärdFelText(i).clear();
  TotalAnalysÅtgärdClass& m = a.Åtgärd(i);
  // The copy must be taken before the switch, which edits the current project in place through bv.
  const Project before = CurrentProject();
  BvInput& bv = Bv();
  const double X = TextToDouble(m.Data(1));
  const double s = m.Andel;
  bool ok = true;
  switch (m.typ) {
    // These types succeed without changing the project.
    case 1:
    case 13: break;
    case 4: ok = NewU(m.UnderTyp, X, s, bv.Bv_Roof[2]); break;
    case 5: ok = NewU(m.UnderTyp, X, s, bv.Bv_Base[2]); break;
    case 6:
      switch (m.UnderTyp) {
        case 4:
          // X is subtracted and the result kept positive: 2.0 less 0.5 gives 1.5, less 3 gives
          // 0.00001.
          for (int d = 1; d <= 2; ++d) bv.Bv_Fantal[d] = std::max(static_cast<Single>(bv.Bv_Fantal[d] - X), 0.00001f);
          break;
        case 5: bv.Bv_Fantal[1] = bv.Bv_Fantal[2] = static_cast<Single>(X); break;
        case 6: bv.Bv_CoolFactor[1] = bv.Bv_CoolFactor[2] = 1.0f; break;
        default: ok = false;
      }
      break;
    default: ok = false;
  }
  if (!ok) {
    CurrentProject() = before;
    return Fail(a, i, "Åtgärd nr " + std::to_string(i) + " kan inte genomföras.");
  }
  return true;
}

Single CalcArea(TotalAnalysÅtgärdClass&, Single) { return 0.0f; }

// The area-based sorts read the current context's project, so the same measure can cost
// differently from case to case.
Single TotalKostnad(TotalAnalysÅtgärdClass& m, Single) {
  switch (m.KostnadSort) {
    case 0: return m.kostnad;
    case 1: return m.kostnad * 1000.0f;
    case 2: return m.kostnad * 1000000.0f;
    case 3: return m.kostnad * Bv().Bv_Totalyta;
    case 5: return m.kostnad * Bv().Bv_Roof[0];
    case 6: return m.kostnad * Bv().Bv_Base[0];
    default: return m.kostnad;
  }
}

Single NormDriftKostnad(TotalAnalysÅtgärdClass& m) {
  return m.DriftKostnadSort == 1 ? m.DriftKostnad * 1000.0f : m.DriftKostnad;
}

Single GetRent(Single x, Single n) {
  if (n <= 0.0f) return 0.0f;
  if (x <= 0.005f) return 0.0f;
  if (x == 1.0f) return 100.0f;
  // The rate is a fraction until the return. The step halves from 10, so r stays between 0 and 40;
  // x = 0.1 over 20 years tries 20, 10, 5, 2.5 and so on downwards.
  double r = 20.0;
  double step = 10.0;
  for (int k = 0; k < 101; ++k) {
    const double g = 1.0 - std::pow(1.0 + r, -static_cast<double>(n));
    // Near r = 0 the divisor vanishes; f then takes the tiny g, which is below x and sends the
    // search up again.
    const double f = std::fabs(g) > 1e-10 ? r / g : g;
    if (std::fabs(f - x) < 0.001) break;
    if (f > x) {
      r -= step;
    } else {
      r += step;
    }
    step /= 2.0;
  }
  return static_cast<Single>(r * 100.0);
}

// Present value of one krona a year over the life, with the rate as a fraction: 0.05 over 20 years
// gives 12.46.
Single CalculateFactor_TV(Single Rent, Single EconomicalLifetime) {
  const double t = std::pow(10.0, -static_cast<double>(EconomicalLifetime) * std::log10(std::fabs(1.0 + Rent)));
  if (std::fabs(Rent) <= 1e-20f) return 9999.0f;
  return static_cast<Single>((1.0 - t) / Rent);
}

// Present value of the savings at positions 1..Index, each discounted over its own life; an Index
// of 0 gives 0.
Single CalculateFactorHole_TV(TotalAnalysClass& a, Single TestRent, Integer Index) {
  double sum = 0.0;
  for (Integer i = 1; i <= Index; ++i) {
    sum += static_cast<double>(CalculateFactor_TV(TestRent, analysis::Brukstid(a, i))) * analysis::Besparing(a, 0, i);
  }
  return static_cast<Single>(sum);
}

// Finds the rate at which the discounted savings per yearly krona saved, F(r), equal the simple
// payback time X = I / S. F falls as the rate rises, which decides the direction of each search
// step.
Single CalculateRent_Acc_TV(TotalAnalysClass& a, Integer n) {
  using namespace analysis;
  double S = 0.0, I = 0.0, SL = 0.0, Q = 0.0;
  for (Integer i = 1; i <= n; ++i) {
    const double b = Besparing(a, 0, i), c = kostnad(a, i), life = Brukstid(a, i);
    S += b;
    I += c;
    SL += b * life;
    if (life != 0.0) Q += c / life * b / life;
  }
  if (S <= 0.0) return -9999.0f;
  const double L = SL / S;
  const double X = I / S;
  if (L < 0.001) return -9999.0f;
  if (std::fabs(X) < 0.001) return 99999.0f;
  if (Q == 1.0) return 0.0f;
  auto F = [&](double r) { return static_cast<double>(CalculateFactorHole_TV(a, static_cast<Single>(r), n)) / S; };
  // Just beside zero F is close to the saving-weighted mean life, so this tells whether the
  // package repays itself undiscounted; exactly zero would give the 9999 of CalculateFactor_TV.
  double f = F(-0.000001);
  double r = 0.0;
  double step = 0.0;
  if (X <= f) {
    // Starts f below X so that the loop runs. It goes down by decades from 1000 until F reaches X,
    // then steps back one: X = 10 with a life of 20 years stops at 0.01 and starts the halving
    // from 0.1.
    f = X - 1.0;
    int k = 4;
    r = 1e4;
    for (int it = 0; f < X && k > -8 && it < 100; ++it) {
      --k;
      r = std::pow(10.0, k);
      f = F(r);
    }
    ++k;
    r = std::pow(10.0, k);
    f = F(r);
    step = r;
  } else {
    // A package that does not repay its investment undiscounted: its rate lies between -99.9 %
    // and 0.
    double lo = -0.999, hi = 0.0;
    for (int it = 0; it < 100 && hi - lo > 1e-7; ++it) {
      const double mid = (lo + hi) / 2.0;
      // Worth more than the investment at mid means that the rate lies higher.
      if (F(mid) > X) {
        lo = mid;
      } else {
        hi = mid;
      }
    }
    return static_cast<Single>((lo + hi) / 2.0 * 100.0);
  }
  double dev = 1000.0;
  // Halves the step until F is within 0.05 % of X; in the example r goes 0.1, 0.05, 0.075 and ends
  // near 7.75 %.
  for (int it = 0; it < 100 && dev > 0.0005; ++it) {
    step /= 2.0;
    if (f < X) {
      r -= step;
    } else {
      r += step;
    }
    f = F(r);
    dev = std::fabs(f - X) / X;
  }
  return static_cast<Single>(r * 100.0);
}

}  // namespace qn7
