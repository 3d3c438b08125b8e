#pragma once
// The system step of an inner pass: for every outdoor-temperature class in use of the current
// user day, from the coldest up, the day and night indoor temperatures that the building keeps
// with its climate-control system; then the classes outside the range in use, the smoothing of
// the balance temperatures and the indoor-temperature frequency.

namespace qn7 {

void ActivCool();

}  // namespace qn7
