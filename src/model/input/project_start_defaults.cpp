#include "model/input/project_start_defaults.h"

namespace qn7 {

namespace {

constexpr int kLossless = 0;
constexpr int kExhaustAir = 4;

}  // namespace

ProjectStartDefaults::ProjectStartDefaults() {
  BoundedArray<Single>& d = Bv_DetailsDefault;
  for (int system = 0; system <= 9; ++system) {
    // Loss shares in per cent of places 1..3 (column 1) and 4..6 (column 2); 30 % stays unplaced.
    const Single shares[2][3] = {{0, 5, 35}, {25, 5, 0}};
    for (int column = 1; column <= 2; ++column)
      for (int place = 1; place <= 3; ++place) d(system, column, place) = shares[column - 1][place - 1];
    // Supply fan (column 3) and exhaust fan (column 4): motor and fan efficiency in per cent,
    // mounted after the heat exchanger, motor in the duct.
    for (int fan = 3; fan <= 4; ++fan) {
      d(system, fan, 1) = 90;
      d(system, fan, 2) = 90;
      d(system, fan, 3) = 1;
      d(system, fan, 4) = 0;
    }
  }
  for (int column = 1; column <= 2; ++column)
    for (int place = 1; place <= 3; ++place) {
      d(kLossless, column, place) = 0;
      d(kExhaustAir, column, place) = 0;
    }
  for (int fan = 3; fan <= 4; ++fan) d(kLossless, fan, 1) = d(kLossless, fan, 2) = 100;
  // The exhaust-air system puts its whole share at place 4.
  d(kExhaustAir, 2, 1) = 100;
}

}  // namespace qn7
