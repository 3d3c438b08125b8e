/*
 * Moves a table of hours per outdoor-temperature class by a wanted temperature difference, then
 * adjusts the result with sine-shaped passes. The occupied range of the source decides first
 * whether the move is accepted at all. The move and the passes work on a local copy of the target,
 * which is stored back as the last step, so a refused move changes nothing and source and target
 * may be the same table. Means are taken from column 1, while the passes change columns 1 to 5
 * alike.
 */
#include "dialogs/climate/own_climate_shift.h"

#include <algorithm>
#include <cmath>

#include "runtime/convert.h"

namespace qn7 {

namespace {

constexpr int kShiftFirstColumn = 1;
constexpr int kShiftLastColumn = 5;
// The passes' constant, as the correction was always made.
constexpr double kShiftPi = 3.1416;
constexpr double kPassAmplitude = 7.5;

// One count above 0 in one of the five columns, day or night, makes the class occupied, so the
// range found covers all five columns together.
bool Occupied(const ClimateHoursByClass& t, int c) {
  for (int g = kShiftFirstColumn; g <= kShiftLastColumn; ++g)
    if (t.at(1, g, c) > 0 || t.at(2, g, c) > 0) return true;
  return false;
}

// One correction pass over lo..hi; returns the mean of column 1 over those classes afterwards
// (numerator and denominator), or nothing when no hours lie there.
struct PassSums {
  double weighted = 0.0;
  double hours = 0.0;
};
PassSums CorrectionPass(ClimateHoursByClass& t, int lo, int hi, double start, double span, double amplitude) {
  PassSums sums;
  for (int j = lo; j <= hi; ++j) {
    // j and start are classes of half a degree while span is in degC, so x runs from 0 to about
    // two pi over the range. With start -20 and span 30, class -5 gives a quarter turn and the
    // full amplitude. A positive amplitude thus adds hours to the colder half and takes them from
    // the warmer half, which lowers the mean.
    const double x = (j - start) * kShiftPi / span;
    const double a = amplitude * std::sin(x);
    for (int g = kShiftFirstColumn; g <= kShiftLastColumn; ++g)
      for (int part = 1; part <= 2; ++part) t.at(part, g, j) = CInt(static_cast<double>(t.at(part, g, j)) + a);
    const double day = t.at(1, 1, j);
    const double night = t.at(2, 1, j);
    sums.weighted += day * j / 2.0 + night * j / 2.0;
    sums.hours += day + night;
  }
  return sums;
}

}  // namespace

void CopyClimateParts(const ClimateHoursByClass& from, ClimateHoursByClass& to) {
  for (int c = kClassMin; c <= kClassMax; ++c)
    for (int g = kShiftFirstColumn; g <= kShiftLastColumn; ++g)
      for (int part = 1; part <= 2; ++part) to.at(part, g, c) = from.at(part, g, c);
}

MeanShiftOutcome ShiftClimateHours(const ClimateHoursByClass& file, Single fileMean, Single difference,
                                   ClimateHoursByClass& target) {
  const double d = difference;
  // Two classes make one degree: a difference of 1.5 moves the hours by 3 classes.
  const int s = CInt(2.0 * d);
  int cLo = kClassMin;
  while (cLo <= kClassMax && !Occupied(file, cLo)) ++cLo;
  int cHi = kClassMax;
  while (cHi >= kClassMin && !Occupied(file, cHi)) --cHi;
  const bool any = cLo <= kClassMax;
  // An empty table counts as reaching far beyond the top.
  const int top = any ? cHi : 1998;
  if (top + s > 99) return MeanShiftOutcome::TooHigh;
  if (any && cLo + s < -99) return MeanShiftOutcome::TooLow;
  const double tMin = any ? cLo / 2.0 : -999.0;
  const double tMax = any ? cHi / 2.0 : 999.0;

  ClimateHoursByClass shifted = target;
  for (int c = kClassMin; c <= kClassMax; ++c) {
    // Reads backwards from the destination: with s = 3, class 10 takes the hours of class 7.
    // Sources beyond the table's end are held at its edge class.
    const int from = s > 0 ? std::max(c - s, kClassMin) : std::min(c - s, kClassMax);
    for (int g = kShiftFirstColumn; g <= kShiftLastColumn; ++g)
      for (int part = 1; part <= 2; ++part) shifted.at(part, g, c) = file.at(part, g, from);
  }

  double weighted = 0.0;
  double hours = 0.0;
  for (int c = kClassMin; c <= kClassMax; ++c) {
    const double day = shifted.at(1, 1, c);
    const double night = shifted.at(2, 1, c);
    weighted += day * c / 2.0 + night * c / 2.0;
    hours += day + night;
  }
  // A table without hours, or of one class only, has no mean to correct towards.
  const double span = tMax - tMin;
  if (hours != 0.0 && span > 0.0) {
    // What the moved table's mean has too much against fileMean + d; negative when it is too cold,
    // which turns the sine round.
    const Single r = static_cast<Single>(weighted / hours - fileMean - d);
    if (r != 0.0f) {
      const double start = 2.0 * (tMin + d);
      const int lo = std::max(static_cast<int>(CInt(start)), kClassMin);
      const int hi = std::min(static_cast<int>(CInt(2.0 * (tMax + d))), kClassMax);
      const PassSums first = CorrectionPass(shifted, lo, hi, start, span, kPassAmplitude * r);
      if (first.hours != 0.0) {
        const double m1 = first.weighted / first.hours;
        const double f = (m1 - r) / r;
        CorrectionPass(shifted, lo, hi, start, span, (f + 1.0) * kPassAmplitude * r);
      }
    }
  }
  target = shifted;
  return MeanShiftOutcome::Shifted;
}

}  // namespace qn7
