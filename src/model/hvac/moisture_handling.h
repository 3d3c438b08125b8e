#pragma once
// Moisture in the supply air and the latent cooling it asks for: how much of a cooling coil's
// work dries the air rather than cools it, over the climate's hours per outdoor temperature and
// moisture content. Temperatures in °C, moisture contents x in g of water per kg of dry air,
// enthalpies in kJ/kg, pressures in hPa at a total pressure of 1013 hPa.
//
// The tables are indexed by whole temperature -50..50 and whole moisture content 0..100; the
// cell (i, j) holds the states from j up to j + 1 g/kg.
#include <array>
#include <cmath>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class SVEBY16_ClimateClass;

inline constexpr int kMoistureTempLow = -50;
inline constexpr int kMoistureTempHigh = 50;
inline constexpr int kMoistureXHigh = 100;

// Enthalpy of moist air at temp with moisture content x.
double entalpi_(double temp, double x);

struct AirTreatmentValues {
  Single SatPressure = 0.0f;  // saturation vapour pressure [hPa]
  Single SatMoisture = 0.0f;  // saturation moisture content [kg/kg]
};
// Saturation at AirTemp: p = 6.1·10^(7.45·t/(t + 235)), x = 0.622·p/(1013 − p). At and below
// −235 °C, where the formula divides by zero, the air holds no vapour (the formula's limit).
AirTreatmentValues AirTreatment(Single AirTemp);
// 1000 × SatMoisture: the saturation moisture content [g/kg].
Single SaturationMoisture(Single AirTemp);
// The moisture content of air at temp with a relative humidity in per cent.
double MoistureFromRelativeHumidity(double temp, double relativeHumidity);

// Hours per whole temperature and whole moisture content, flat.
class MoistureHours {
 public:
  Long at(int temp, int x) const { return cells_[Index(temp, x)]; }
  void add(int temp, int x, Long hours) { cells_[Index(temp, x)] += hours; }
  void clear() { cells_.fill(0); }
  // Every hour of the climate's cells of temperature class and relative humidity, each cell moved
  // to the moisture content of its own state and to the row of the whole degree at or below its
  // temperature (row i holds i..i+1 degrees); hoursAt(tempClass, rh) gives the hours of class
  // -99..100 (half degrees) and relative humidity rh 0..100 [%]. Cells above 100 g/kg count at
  // 100.
  template <class HoursAt>
  void FillFromRelativeHumidity(HoursAt&& hoursAt) {
    clear();
    for (int c = kMoistureTempLow * 2 + 1; c <= kMoistureTempHigh * 2; ++c) {
      const double temp = c / 2.0;
      const int row = static_cast<int>(std::floor(temp));
      for (int rh = 0; rh <= 100; ++rh) {
        const Long n = hoursAt(c, rh);
        if (n != 0) add(row, MoistureCell(MoistureFromRelativeHumidity(temp, rh)), n);
      }
    }
  }
  // The project climate's humidity table. Its class −100 holds the totals over every temperature
  // and the hours without a humidity have their own column; neither enters.
  void FillFromClimate(const SVEBY16_ClimateClass& year);

  static int MoistureCell(double x) {
    if (!(x > 0.0)) return 0;
    if (x >= kMoistureXHigh) return kMoistureXHigh;
    return static_cast<int>(std::floor(x));
  }

 private:
  static std::size_t Index(int temp, int x);
  std::array<Long, 101 * 101> cells_{};
};

// What the window's six boxes hold, every number already read.
struct MoistureInputs {
  double returnAirPortion = 0.0;  // R [%]
  double coolantIn = 5.0;
  double coolantOut = 7.0;
  double supplyTemp = 16.0;  // Ts, after the coil
  double lookTemp = 30.0;    // the shown state
  double lookMoisture = 18.0;
};

struct MoistureResult {
  // Hour-weighted latent / sensible ratio reduced by the return air; −9999 without an hour
  // above the supply temperature. Shown "Kvot är " + "0.000".
  double Kvot = -9999.0;
  // The shown state, cut to whole numbers and clamped to the tables.
  int tL = 0;
  int xL = 0;
  double enthalpyShown = 0.0;  // entalpi_(tL, xL)
  double xAfter = 0.0;         // moisture content after cooling, at most xL
  double enthalpyAfter = 0.0;  // entalpi_(Ts, xAfter)
  Long hoursAt = 0;            // hours of the shown state
  Long hoursWorse = 0;         // hours of the shown state or warmer and moister (below 50 °C, 30 g/kg)
  double FL = 0.0;             // share of the largest load the shown state needs, 0..1
  // Points of the diagram: coil state at the mean coolant temperature, saturated supply air,
  // and the coil state of the shown state.
  double Tc = 0.0, xc = 0.0;
  double Ts = 0.0, xs = 0.0;
  double Tk = 0.0, xk = 0.0;
  // True when the path from the coil state to the shown state dries the air (xk < xL); else the
  // cooling is dry and the path runs straight down at xL from Tk.
  bool drying = false;
  double Lmax = 0.0;
};

// The result labels of an update in the system's number format: Label4 the ratio, Label_2 the
// shown state's enthalpy, Label_3 and Label_4 the state after cooling, Label7 the hours and the
// used share of the load.
struct MoistureTexts {
  std::string Label4;
  std::string Label_2;
  std::string Label_3;
  std::string Label_4;
  std::string Label7;
};
MoistureTexts MoistureResultTexts(const MoistureResult& r);

// The window's update: holds the load tables so that an update allocates nothing.
class MoistureHandling {
 public:
  MoistureHours& Hours() { return hours_; }
  const MoistureHours& Hours() const { return hours_; }
  MoistureResult UpdateDiagram(const MoistureInputs& in);
  // The cooling load L(i, j) [kJ/kg] and its fraction of the largest load with climate hours,
  // of the last update; cells not computed hold 0.
  Single Load(int temp, int x) const { return load_[Index(temp, x)]; }
  Single LoadFraction(int temp, int x) const { return fraction_[Index(temp, x)]; }

 private:
  static std::size_t Index(int temp, int x);
  MoistureHours hours_;
  std::array<Single, 101 * 101> load_{};
  std::array<Single, 101 * 101> fraction_{};
};

}  // namespace qn7
