#include "model/climate/compass_interpolation.h"

namespace qn7 {

Single InterpolateCompassValue(Single angle, Single valueSouth, Single valueWest, Single valueEast,
                               Single valueNorth) {
  if (angle < 0.0f || angle > 360.0f) return 0.0f;
  // Each quarter from its first main direction to the next, clockwise from south.
  const Single corners[5] = {valueSouth, valueWest, valueNorth, valueEast, valueSouth};
  const int quarter = angle < 90.0f ? 0 : angle < 180.0f ? 1 : angle < 270.0f ? 2 : 3;
  const Single f = (angle - 90.0f * static_cast<Single>(quarter)) / 90.0f;
  if (f == 0.0f) return corners[quarter];
  if (f == 1.0f) return corners[quarter + 1];
  return (1.0f - f) * corners[quarter] + f * corners[quarter + 1];
}

}  // namespace qn7
