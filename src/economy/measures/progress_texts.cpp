/*
 * Turns the share of an analysis that is done into a progress line with time estimates. The
 * estimates are kept in the analysis object and blended with their previous values, so each call
 * past the first thousandth changes them, and more frequent calls make them settle faster.
 */
#include "economy/measures/progress_texts.h"

#include <cmath>

#include "runtime/convert.h"
#include "runtime/format.h"
#include "settings/form_translation.h"

namespace qn7 {

std::string TidVisning(Long s) {
  const std::string sec = IsEnglishLanguage() ? "s " : "sek ";
  if (s <= 59) return std::to_string(s) + sec;
  const Long m = s / 60;
  const Long r = s - 60 * m;
  if (m <= 59) return std::to_string(m) + "min " + std::to_string(r) + sec;
  // 3725 s gives m = 62 and h = 1, shown as "1tim 2min "; the last 5 s are dropped.
  const Long h = m / 60;
  return std::to_string(h) + (IsEnglishLanguage() ? "h " : "tim ") + std::to_string(m - 60 * h) + "min ";
}

std::string InfoOfAnalyticText(TotalAnalysClass& a, Single TotAnalys, Integer Combinationer, Date now) {
  Single f = static_cast<Single>(Combinationer * a.StepWidthSAA + TotAnalys);
  if (f > 1.0f) f = 1.0f;
  // The negated test also catches NaN, which a plain f < 0 would let through.
  if (!(f >= 0.0f)) f = 0.0f;
  // Whole seconds of the elapsed time.
  const Long elapsed = static_cast<Long>(std::trunc((now.Linear() - a.Starttid.Linear()) * 86400.0 + 1e-6));
  // Below this share the times already stored are shown, as dividing by a tiny f would give wild
  // projections. With 30 s elapsed at f = 0.25 the projection is 120 s, so a stored total of 200
  // becomes 180, and 135 remain.
  if (f > 0.001f) {
    a.TotalTid = CLng(static_cast<double>(elapsed) / f * 0.25 + static_cast<double>(a.TotalTid) * 0.75);
    a.KvarvarandeTid = CLng((1.0 - f) * static_cast<double>(a.TotalTid));
  }
  const bool en = IsEnglishLanguage();
  std::string text = (en ? "Analysis done = " : "Genomförd analys = ") + Format(f, "0%") + ". " +
                     (en ? " Total time = " : " Totalt tid = ") + TidVisning(a.TotalTid) +
                     (en ? " Time left = " : " Kvarvarande tid = ") + TidVisning(a.KvarvarandeTid) +
                     std::to_string(CInt(static_cast<double>(a.ActualSimulations) + Combinationer)) +
                     (en ? " year simulations done of " : " årssimuleringar klara av totalt ") +
                     std::to_string(a.SimuleringsAntal[0]) + (en ? " in all. " : "st. ");
  if (a.CombinedBuilding) {
    text += "(" + std::to_string(a.SimuleringsAntal[1]) + (en ? " building simulations and " : "st. byggnadssimuleringar och ") +
            std::to_string(a.SimuleringsAntal[2]) + (en ? " zones)" : "st. zoner)");
  }
  return text;
}

std::string InfoOfAnalyticText(TotalAnalysClass& a, Single TotAnalys, Integer Combinationer) {
  return InfoOfAnalyticText(a, TotAnalys, Combinationer, Now());
}

}  // namespace qn7
