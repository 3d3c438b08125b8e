#pragma once
// The curve table of the duration diagrams: while a diagram routine draws into a result pane it
// writes, per curve, where the curve passes each outdoor-temperature class and the value it shows
// there, so that the pointer read-out can find the curve nearest to the pointer afterwards. Each
// routine rewrites the table for its pane; the read-out uses what was written last.
#include <array>
#include <string>

#include "runtime/types.h"

namespace qn7 {

struct CurveTable {
  static constexpr int kLastPane = 2;
  static constexpr int kLastCurve = 25;
  static constexpr int kFirstClass = -100;
  static constexpr int kLastClass = 100;
  // A class where the curve has no point.
  static constexpr Single kNoPoint = -9999.0f;

  // The curve's name and the unit shown after its value.
  std::array<std::string, kLastCurve + 1> CurveName{};
  std::array<std::string, kLastCurve + 1> CurveUnit{};
  // 0..25 the curve's text colour, 26..51 the back colour of its read-out (0x00BBGGRR).
  std::array<Long, 2 * (kLastCurve + 1)> CurveColour{};
  // The highest curve number in use.
  Integer CurveCount = 0;

  // The diagram y at which the curve passes the class (curve 0: the class's position along the
  // time axis); error 9 outside pane 0..2, curve 0..25, class -100..100.
  Single& CurvePlotY(int pane, int curve, int cls);
  Single CurvePlotY(int pane, int curve, int cls) const;
  // The value shown for the curve at the class, in its unit.
  Single& CurveValue(int pane, int curve, int cls);
  Single CurveValue(int pane, int curve, int cls) const;

 private:
  static constexpr int kClasses = kLastClass - kFirstClass + 1;
  static constexpr int kCells = (kLastPane + 1) * (kLastCurve + 1) * kClasses;
  static int At(int pane, int curve, int cls);
  std::array<Single, kCells> plotY_{};
  std::array<Single, kCells> value_{};
};

// The program's curve table.
CurveTable& Curves();

}  // namespace qn7
