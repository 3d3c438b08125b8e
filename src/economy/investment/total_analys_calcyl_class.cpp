#include "economy/investment/total_analys_calcyl_class.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/numeric_helpers.h"
#include "economy/investment/checked_math.h"
#include "economy/investment/window_numbers.h"
#include "economy/measures/measure_apply.h"
#include "economy/measures/result_rows.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/number_input.h"

namespace qn7 {

namespace im = investment_math;

TotalAnalysCalcylClass::TotalAnalysCalcylClass() = default;
TotalAnalysCalcylClass::~TotalAnalysCalcylClass() = default;

void TotalAnalysCalcylClass::SetWindow(FormAccess* window, WindowHooks hooks) {
  window_ = window;
  hooks_ = std::move(hooks);
}

FormAccess& TotalAnalysCalcylClass::Window() const {
  if (!window_) throw RuntimeError(91, "The investment calculation has no window", "TotalAnalysCalcylClass");
  return *window_;
}

// ---- Financial functions ------------------------------------------------------------------------

Integer TotalAnalysCalcylClass::FLOOR(double v) { return CInt(std::trunc(v)); }

Single TotalAnalysCalcylClass::NuValueInvest(Single T, Single I, Single L, Single i, Integer restFlag, Single f) {
  const Single r = CSng((static_cast<double>(i) - f) / 100.0);
  const double base = 1.0 + static_cast<double>(r);
  const double t = T, inv = I;
  if (L > 0.0f) {
    if (T <= 0.0f) return 0.0f;
    const double x = t / L - 1.0;
    if (x <= 0.0) {
      if (L > T && restFlag == 1) {
        const double rest = (L - t) / L * inv;
        return CSng(inv - im::Divide(rest, im::Power(base, t)));
      }
      return I;
    }
    Integer n = FLOOR(x);
    bool partly = false;
    if (x > n) {
      ++n;
      partly = true;
    }
    double sum = inv;
    for (int k = 1; k <= n; ++k) sum += im::Divide(inv, im::Power(base, k * static_cast<double>(L)));
    const double rest = partly ? im::Divide((n - x) * inv, im::Power(base, t)) : 0.0;
    return CSng(restFlag == 1 ? sum - rest : sum);
  }
  const double life = std::fabs(static_cast<double>(L));
  if (T <= 0.0f || life <= t || restFlag != 1) return I;
  return CSng(inv - im::Divide((life - t) * inv / life, im::Power(base, t)));
}

Variant TotalAnalysCalcylClass::Itteration_1(Single I, Single E, Single T, Single L, Single iFix, Integer fixMode,
                                             Integer reinvest, Integer restFlag) {
  const Single life = reinvest != 0 ? L : -L;
  // Nothing saved: the investment never comes back.
  if (!(E > 0.0f)) return Variant(kNeverRepaysRate);
  const std::optional<double> investRate =
      fixMode == 0 ? std::nullopt : std::optional<double>(fixMode == 1 ? iFix / 100.0 : 0.0);
  // Valued so that a renewal or a residual value stays within the numbers down to -100 %, where
  // their present values grow without bound.
  const auto balance = [&](double r) { return EqualPointBalance(r, I, E, T, life, restFlag == 1, investRate); };
  const std::optional<double> r = RateOfReturn(balance);
  if (r) return Variant(static_cast<Single>(*r * 100.0));
  // Still gaining at the top of the search (nothing to pay back): no rate settles; else no rate
  // repays it.
  if (balance(kLowestRateSearched) > 0.0) return Variant(Integer{-999});
  return Variant(kNeverRepaysRate);
}

Single TotalAnalysCalcylClass::KalcylRäntaAccN(Integer n) { return AccumulatedRate(Window(), n); }

Single TotalAnalysCalcylClass::AccumulatedRate(FormAccess& W, Integer n) {
  // The scratch table of the terms holds 513 measures.
  const int last = std::min<int>(n, 512);
  std::vector<PackagePosition> positions;
  for (int i = 0; i <= last; ++i) {
    positions.push_back({CSng(WindowNumber(W, {"My_Kost", i})), CSng(WindowNumber(W, {"MyTBesp", i})),
                         CSng(WindowNumber(W, {"MyBruk", i}))});
  }
  // The steps so far are rated as the analysis rates its package.
  return PackageRate(positions);
}

double TotalAnalysCalcylClass::Calc(double q, double p) {
  // The capital-recovery factor q of p years falls below 1/p only at a negative rate: the curve
  // stays on the zero line there.
  if (!(p > 0.0) || !(q * p > 1.0)) return 0.0;
  const std::optional<double> r =
      RateOfReturn([&](double rate) { return q * AnnuityPresentValueFactor(rate, p) - 1.0; }, 0.0);
  return r ? *r * 100.0 : 0.0;
}

double TotalAnalysCalcylClass::Pcalc(double p) {
  // At practically no interest the factor of y years is 1/y.
  if (!(p > 0.0)) return 0.0;
  return 1.0 / p;
}

// ---- Number functions ---------------------------------------------------------------------------

std::string TotalAnalysCalcylClass::NStr(double v) {
  const double a = std::fabs(v);
  struct Row {
    double below;
    const char* pattern;
  };
  static constexpr Row kSmall[] = {
      {1e-9, "0.00000000000000"}, {1e-8, "0.0000000000000"}, {1e-7, "0.000000000000"}, {1e-6, "0.00000000000"},
      {1e-5, "0.0000000000"},     {1e-4, "0.000000000"},     {0.001, "0.000000"},      {0.01, "0.00000"},
      {0.1, "0.0000"},            {1, "0.000"},              {10, "0.00"},             {100, "0.0"},
      {100000, "0"}};
  if (a < 1e-10) return "0";
  for (const Row& row : kSmall) {
    if (a < row.below) return Format(v, row.pattern);
  }
  if (a < 1e6) return Format(v / 1000.0, "0") + "E+3";
  if (a < 1e7) return Format(v / 1e6, "0.00") + "E+6";
  if (a < 1e8) return Format(v / 1e6, "0.0") + "E+6";
  if (a < 1e9) return Format(v / 1e6, "0") + "E+6";
  // Thousands of millions, so the figure stays below a thousand as in the rows above.
  if (a < 1e12) return Format(v / 1e9, "0") + "E+9";
  return Format(v, "0.00E+0");
}

std::string TotalAnalysCalcylClass::RateShown(double v, const char* pattern, bool percentSign) {
  if (v <= kNeverRepaysRate) return popt().Language().Strings(kNeverRepaysText);
  if (IsNoInvestmentMarker(static_cast<Single>(v))) return popt().Language().Strings(kNoInvestmentText);
  return Format(v, pattern) + (percentSign ? "%" : "");
}

double TotalAnalysCalcylClass::Log10(double x) { return investment_math::Log10Checked(x); }


// ---- Unit scales --------------------------------------------------------------------------------

Single TotalAnalysCalcylClass::SOKost(Single x) { return CSng(static_cast<double>(x) * 1000.0); }
Single TotalAnalysCalcylClass::SOBespI(Single x) { return CSng(static_cast<double>(x) / 1000.0); }

Single TotalAnalysCalcylClass::UnitScale(FormAccess& W, const char* list, int i, Single x, bool inverse) {
  const double unit = WindowNumber(W, {list, i});
  double factor = 0.0;
  if (unit == 0.0) {
    factor = 1000.0;
  } else if (unit == 1.0) {
    factor = 1e6;
  } else {
    return -1e25f;
  }
  return CSng(inverse ? x / factor : x * factor);
}


// ---- Drawing surface and clipboard --------------------------------------------------------------

Canvas& TotalAnalysCalcylClass::DrawSurface() {
  // A picture box of 9000 x 6000 twips, the size the diagrams were laid out for.
  if (!surface_) surface_ = std::make_shared<RecordingCanvas>(9000.0, 6000.0);
  return *surface_;
}

bool TotalAnalysCalcylClass::CopyDiagram() {
  clipboard().Clear();
  Canvas& surface = DrawSurface();
  auto* recording = dynamic_cast<RecordingCanvas*>(&surface);
  if (!recording || !rasteriser_) return false;
  clipboard().SetImage(rasteriser_(recording->Page()));
  return true;
}

}  // namespace qn7
