#pragma once
// The two rate functions by which the measures analysis judges one measure: the present-value
// factor of a constant yearly amount, and the interest rate at which that factor over the life
// time equals the measure's investment over its yearly saving (its internal rate of return).
// Rates are in percent outside (5 means 5 %).
#include "runtime/types.h"

namespace qn7 {

// (1 - (1 + r/100)^-n) / (r/100); n itself at a rate of practically 0 (|r| <= 0.0001), 0 for a
// period of practically 0 (|n| <= 0.00001). Error 6 or 11 when the power fails (r = -100).
Single NuValueFactor(Single r, Single n);

// The rate in percent whose present-value factor over n years equals F (investment / yearly
// saving), to single precision; negative rates are found too. Markers, in this order: -9999 for
// n < 1e-22, -1e25 for |n| < 0.001, 99999 for |F| < 0.001, 0 when F / n is exactly 1, 100 R when
// the search meets a rate R whose factor is beyond the number range. An arithmetic fault inside
// the search shows its message under "Fel i KalcylRänta" and gives -9999; the program goes on.
Single KalcylRänta(Single F, double n);

// What KalcylRänta gives after its message.
inline constexpr Single kKalcylRäntaFailed = -9999.0f;

}  // namespace qn7
