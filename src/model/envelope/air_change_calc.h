#pragma once
// The building's air changes from a pressure test of its envelope. The test gives the leakage
// coefficient C = test pressure / test flow^1.5; the flow at another pressure is then
// (pressure / C)^(1/1.5), halved for the mean wind pressure because it presses in on a quarter
// of the facade and draws out on another quarter. The thermal (stack) pressure of the heated
// building adds 0.0435 Pa per metre of height and kelvin, over half the height.
#include <array>
#include <optional>

namespace qn7 {

struct AirChangeInputs {
  double testPressure = 0.0;  // Pa
  double flow = 0.0;          // at the test pressure, in the unit of flowSort
  // 0 l/s per m² envelope area, 1 m³/h per m² envelope area, 2 l/s, 3 m³/h in total; any
  // other value gives no result.
  int flowSort = 0;
  double envelopeArea = 0.0;  // m²; 0 is taken as 1, as are the floor area and the volume
  double floorArea = 0.0;     // m²
  double volume = 0.0;        // m³
  double height = 0.0;        // m
  double tempDiff = 0.0;      // indoor/outdoor, K
  // The mean wind option chosen: windy site 10 Pa, normal site 5 Pa, own value, as at the test.
  std::array<bool, 4> windOption{};
  double ownWindPressure = 0.0;  // Pa
};

// The eight result boxes: 0 air changes per hour from the wind pressure alone, 1 its flow per
// m² envelope area, 2 per m² floor area, 3 in total; 4..6 the same flows and 7 the air changes
// from wind and thermal pressure together (4 total, 5 per floor area, 6 per envelope area).
// Flows are in l/s, in m³/h for the m³/h units. A box without a value keeps what it showed.
struct AirChangeResult {
  bool valid = false;  // the inputs gave a result; otherwise the flow captions show "?"
  bool cubicMetresPerHour = false;
  std::array<std::optional<double>, 8> boxes{};
};

// Invalid inputs (a test pressure of 0.001 Pa or less, a flow that with its 0.00001 offset is
// 0.001 or less) and inputs the formulas cannot take (no wind option, a negative base of a
// power, a number beyond range) give the invalid result: boxes 0..3 show 0, the others keep
// what they showed (box 7 takes its value when only a flow of rows 1 to 3 failed).
AirChangeResult AirChangeCalc(const AirChangeInputs& in);

}  // namespace qn7
