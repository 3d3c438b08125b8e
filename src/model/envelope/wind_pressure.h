#pragma once
// The wind pressure on the seven faces of a simple gable-roofed building, averaged over its
// height, and the building's two mean pressures: the calculator behind the window WindPressure.
// It reads nothing from the project and stores nothing.
//
// Faces j = 1..7 (index j - 1 here): the wall facing the wind at incidence 0, the opposite wall,
// the two side walls, the windward and the leeward roof slope, the base.
#include <array>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class Canvas;

inline constexpr int kWindFaces = 7;
inline constexpr double kWindAirDensity = 1.2;  // kg/m³
inline constexpr int kWindTerrainClasses = 5;

// The entries of the terrain list, in the order of their class index.
const std::array<const char*, kWindTerrainClasses>& WindTerrainEntries();

struct WindPressureInput {
  double vRef = 0;           // reference wind speed, m/s
  Integer terrainClass = 0;  // the terrain list's index; outside 0..4 no speed at all
  double height = 0;         // m
  Long steps = 0;            // height steps
  std::array<Single, kWindFaces> cp{};    // form factors
  std::array<Single, kWindFaces> area{};  // area shares; only their ratios matter
};

struct WindPressureResult {
  std::array<Single, kWindFaces> pressure{};  // mean over the height, Pa
  double pIn = 0;   // mean pressure in the building, Pa
  double pEnv = 0;  // mean pressure across the envelope, Pa
  // False when the speed profile has no value: a negative height with a power-law terrain
  // (a fractional power of a negative height), or no height step.
  bool profileValid = true;
  // False also when the area shares add up to 0: an area-weighted mean has no value then.
  bool meansValid = true;
};

WindPressureResult CalcWindPressures(const WindPressureInput& in);

// The form factor of a wall whose normal makes `angle` degrees with the wind; the angle is
// brought into -180..180 in place (180 and -180 stay as they are).
Single SetFormFactorWall(Single& angle);

// The form factor of roof slope 1 (windward) or 2 (leeward) from its pitch and the wind
// direction relative to the ridge, both in degrees and limited to -90..90.
Single RoofFormFactor(Integer slope, Single pitch, Single theta);

// The computed form factors of the seven faces from the angle of incidence, the two pitches and
// the wind direction relative to the ridge.
std::array<Single, kWindFaces> AutomaticFormFactors(Single alpha, Single beta1, Single beta2, Single theta);

// ---- The window's boxes and the procedure that recomputes and redraws them.

inline constexpr int kWindIndataCount = 31;  // Indata 0..30

// Box numbers of Indata: the face j's form factor 2j - 1, area share 2j, pressure 16 + j.
namespace wind_box {
constexpr int Speed = 0, InsidePressure = 24, Height = 25, Steps = 26, Incidence = 27, Pitch1 = 28,
              Pitch2 = 29, RidgeDirection = 30;
constexpr int FormFactor(int j) { return 2 * j - 1; }
constexpr int Area(int j) { return 2 * j; }
constexpr int Pressure(int j) { return 16 + j; }
}  // namespace wind_box

struct WindPressureBoxes {
  std::array<std::string, kWindIndataCount> Indata;
  std::array<bool, kWindIndataCount> enabled{};
  Integer LokFor = 0;     // selected terrain entry
  bool AutoForm = true;   // form factors computed
  // False when a typed box holds no number in its range: no figure is shown on it.
  bool inputsInRange = true;
  std::array<std::string, 2> ResLabel;
};

// The boxes as the window starts: the design texts, all boxes enabled, the first terrain entry.
WindPressureBoxes DefaultWindPressureBoxes();

struct WindPressurePictures {
  Canvas& Arrow;
  Canvas& RoofAngleD0;
  Canvas& RoofAngleD1;
  Canvas& House;
};

// Reads the inputs from the boxes, redraws the four pictures, writes the computed form factors
// (in automatic mode, where they also enter the calculation as they are shown) and the results.
// A face without area share, and every figure that has no value, shows "-".
void CalcWindPressure(WindPressureBoxes& boxes, const WindPressurePictures& pictures);

}  // namespace qn7
