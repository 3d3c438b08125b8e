#pragma once
// The air leakage of the building frame from two measured air changes, each at its own indoor
// and outdoor temperature: n(dT) = N0 (1 + k/100 sqrt dT), N0 the air change without thermal
// driving force, k its growth in percent per sqrt K, dT = |indoor - outdoor|.
#include <array>
#include <optional>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class Canvas;

// The window's eight boxes: measurement 1 outdoor and indoor temperature, measurement 2 outdoor
// and indoor temperature, the two air changes, and the results N0 and N20.
inline constexpr int kLeakDataCount = 8;
using LeakDataTexts = std::array<std::string, kLeakDataCount>;
LeakDataTexts DefaultLeakDataTexts();

struct LeakMeasurements {
  double To1 = 0, Ti1 = 0, To2 = 0, Ti2 = 0, N1 = 0, N2 = 0;
};
// Boxes 0 to 5 read as the user typed them (text that is no number is 0).
LeakMeasurements ReadLeakMeasurements(const LeakDataTexts& data);

struct LeakSolution {
  double N0 = 0;
  double k = 0;
  double N20 = 0;  // the air change at a driving force of 20 K
};
// None when the two measurements divide by zero (equal driving forces that are not both nil, a
// nil air change opposite a nil driving force, or N0 coming out as 0) or give no finite figure.
std::optional<LeakSolution> SolveLeakFactors(const LeakMeasurements& m);

// The results each held to three decimals.
struct LeakResults {
  Single N0 = 0;
  Single k = 0;
  Single N20 = 0;
};

struct LeakFactorsView {
  LeakResults results;            // all 0 without a solution
  bool realistic = false;         // N0 > 0 and k > 0, on the figures before rounding
  bool solved = false;
  std::string n0Text, n20Text;    // boxes 6 and 7; empty without a solution
};
LeakFactorsView CalcLeakFactors(const LeakDataTexts& data);

// The leakage over the outdoor temperature at 20 degrees indoors, with the two measurements
// placed at the outdoor temperature of the same driving force; a figure the picture cannot
// hold ends the drawing where it stands.
void DrawLeakFactors(Canvas& picture, const LeakResults& results, const LeakMeasurements& m);

}  // namespace qn7
