#pragma once
// Every wall and the roof given one heaviness value, chosen so that the envelope's mean (windows
// and doors counted as glass) is the given one: light above 0.069, heavy below.
#include "calc/class_hours.h"
#include "model/input/bv_input.h"

namespace qn7::test {

inline void SetMeanHeaviness(double mean) {
  auto setAll = [](Single value) {
    for (int d = 0; d <= 3; ++d) Bv().Bv_Wall.at(d, 1) = value;
    Bv().Bv_Roof.at(1) = value;
  };
  setAll(0.0f);
  const double without = MeanEnvelopeHeaviness();
  setAll(1.0f);
  const double slope = MeanEnvelopeHeaviness() - without;
  setAll(static_cast<Single>((mean - without) / slope));
}

}  // namespace qn7::test
