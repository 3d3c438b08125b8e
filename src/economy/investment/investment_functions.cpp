#include "economy/investment/investment_functions.h"

#include <cmath>
#include <string>

#include "economy/investment/checked_math.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"

namespace qn7 {

namespace im = investment_math;


Single NuValueFactor(Single r, Single n) {
  if (std::fabs(r) <= 0.0001f) return std::fabs(n) > 0.00001f ? n : 0.0f;
  if (std::fabs(n) <= 0.00001f) return 0.0f;
  const double i = static_cast<double>(r) / 100.0;
  return CSng(im::Divide(1.0 - im::Power(1.0 + i, -static_cast<double>(n)), i));
}

namespace {

// The plain number form of the message; a logarithm of 0 has no number.
std::string Plain(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v < 0 ? "-Inf" : "Inf";
  return CStr(v);
}

// Where the search was when it failed: the message names the step and the numbers of that step.
struct SearchState {
  double step = 0;  // the progress marker
  double R = 0, D = 0;
  float Rs = 0, Ds = 0;
  double n = 0;
};

std::string FailureText(const std::string& e, const SearchState& s) {
  std::string text = e + " vid steg " + Plain(s.step);
  if (s.step > 400 && s.step < 500) {
    text += " R=" + Plain(s.R) + " (" + Plain(std::log(std::fabs(s.R))) + ") Kalkyltid=" + Plain(s.n) + " (" +
            Plain(std::log(std::fabs(s.n))) + ")";
  } else if (s.step > 500 && s.step < 600) {
    text += " R=" + Plain(s.R) + " (" + Plain(s.Rs) + ") D=" + Plain(s.D) + " (" + Plain(s.Ds) + ")";
  } else if (s.step > 600 && s.step < 700) {
    text += " TD=" + Plain(s.Ds) + ") D=" + Plain(s.D);
  }
  return text;
}

}  // namespace

Single KalcylRänta(Single F, double n) {
  SearchState s;
  s.n = n;
  try {
    if (n < 1e-22) return -9999.0f;
    if (std::fabs(n) < 0.001) return -1e25f;
    if (std::fabs(F) < 0.001f) return 99999.0f;
    s.R = 100.0;
    s.D = 100.0001;
    const double ratio = static_cast<double>(F) / n;
    if (ratio == 1.0) return 0.0f;

    // A factor above the period needs a negative rate: the factor grows as the rate falls, so the
    // first rate below 10 % whose factor passes F brackets it from below.
    if (std::fabs(ratio) > 1.0) {
      s.step = 100;
      bool found = false;
      for (double R = 0.0999; R >= -100.0; R += -0.1) {
        s.R = R;
        const double t = im::Divide(1.0 - im::Power(1.0 + R, -n), R);
        if (CSng(t) > F) {
          s.D = 0.05;
          found = true;
          break;
        }
      }
      if (!found) {
        s.R = -100.0;
        s.D = 50.0;
      }
    }

    const bool whole = n == std::floor(n);
    Single result = 0.0f;
    for (;;) {
      double t = 0.0;
      const double R = s.R;
      if (std::fabs(R) < 1e-22) {
        t = 0.0;
      } else if (!whole) {
        s.step = 401;
        t = im::Divide(1.0 - im::Power(10.0, -n * im::Log10Checked(std::fabs(1.0 + R))), R);
      } else {
        s.step = 402;
        // (1 + R)^-n beyond any number: the rate itself is the answer as far as it can be told.
        if (n > 1.0 && std::fabs(R + 1.0) < 1.0 && n - im::Log10Checked(-R) > 60.0) return CSng(100.0 * R);
        s.step = 403;
        t = im::Divide(1.0 - im::Power(1.0 + R, -n), R);
      }
      s.step = 501;
      result = CSng(100.0 * R);
      s.step = 502;
      s.Rs = CSng(R);
      s.Ds = CSng(s.D);
      const float up = s.Rs + s.Ds;
      const float down = s.Rs - s.Ds;
      s.step = 503;
      // Below -100 % the factor's sign turns, and with it the direction that brings it to F.
      const Single ts = CSng(t);
      if (t < 0.0 || (t > 0.0 && R < -1.0)) {
        s.R = ts < F ? up : down;
      } else {
        s.R = ts > F ? up : down;
      }
      s.step = 504.1;
      s.D = static_cast<double>(s.Ds) / 2.0;
      s.step = 504.2;
      const double err = std::fabs(im::Divide(t - static_cast<double>(F), F));
      s.step = 601;
      if (err < 1e-8 || std::fabs(s.D) < 1e-8) break;
    }
    return result;
  } catch (const RuntimeError& e) {
    MsgBox(FailureText(e.Description(), s), vbOKOnly, "Fel i KalcylRänta");
    return kKalcylRäntaFailed;
  }
}

}  // namespace qn7
