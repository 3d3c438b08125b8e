/*
 * Works out how much of a cooling coil's work goes to drying the air, from the climate's hours per
 * temperature and moisture content. Saturation and enthalpy formulas form the base; UpdateDiagram
 * first builds the load table, scales it by the largest load that has hours, and then uses these
 * fractions to find the coil temperature for each cell and for the shown state. The order matters,
 * since both later steps read the fractions. The hours must be filled before an update, and the
 * load tables keep the values of the latest one.
 */
#include "model/hvac/moisture_handling.h"

#include <algorithm>

#include "model/climate/sveby16_climate_class.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "settings/form_translation.h"

namespace qn7 {

namespace {

constexpr double kMoistureTotalPressure = 1013.0;  // hPa
constexpr int kMoistureColumns = kMoistureXHigh + 1;

// Rows are temperatures and columns moisture contents: (−50, 0) is cell 0 and (50, 100) is 100 ×
// 101 + 100 = 10200, the last one. The hour table and the load tables share this index, so the
// same pair names the same state in each.
std::size_t MoistureCellIndex(int temp, int x) {
  if (temp < kMoistureTempLow || temp > kMoistureTempHigh || x < 0 || x > kMoistureXHigh)
    Raise(Err::SubscriptOutOfRange);
  return static_cast<std::size_t>((temp - kMoistureTempLow) * kMoistureColumns + x);
}

// The shown state's whole part, kept inside the tables.
int MoistureWholeClamped(double v, int lo, int hi) {
  // Written as a negated comparison so that a NaN also ends at the lower limit. The limits are
  // tested before the cast, which would be undefined for a value beyond an int.
  if (!(v >= lo)) return lo;
  if (v >= hi) return hi;
  return static_cast<int>(std::floor(v));
}

}  // namespace

// The first term is the vapour's heat with its evaporation, the second the dry air's; x is divided
// by 1000 because it comes in g/kg. 30 °C and 10 g/kg give 25.6 + 30.2 = 55.7 kJ/kg.
double entalpi_(double temp, double x) { return (1.86 * temp + 2500.0) * (x / 1000.0) + 1.006 * temp; }

AirTreatmentValues AirTreatment(Single AirTemp) {
  AirTreatmentValues v;
  const double t = AirTemp;
  if (t <= -235.0) return v;
  // At 20 °C this gives about 23.4 hPa and then 0.0147 kg/kg. Up to the tables' 50 °C the pressure
  // stays far below the total pressure, which keeps the next divisor positive.
  v.SatPressure = static_cast<Single>(6.1 * std::pow(10.0, 7.45 * t / (t + 235.0)));
  const double p = v.SatPressure;
  v.SatMoisture = static_cast<Single>(0.622 * p / (kMoistureTotalPressure - p));
  return v;
}

Single SaturationMoisture(Single AirTemp) { return 1000.0f * AirTreatment(AirTemp).SatMoisture; }

double MoistureFromRelativeHumidity(double temp, double relativeHumidity) {
  // The humidity scales the pressure, not the moisture content: 50 % at 20 °C gives 7.27 g/kg,
  // slightly less than half of the saturated 14.7.
  const double p = relativeHumidity / 100.0 * AirTreatment(static_cast<Single>(temp)).SatPressure;
  return 1000.0 * 0.622 * p / (kMoistureTotalPressure - p);
}

std::size_t MoistureHours::Index(int temp, int x) { return MoistureCellIndex(temp, x); }

void MoistureHours::FillFromClimate(const SVEBY16_ClimateClass& year) {
  FillFromRelativeHumidity(
      [&year](int tempClass, int rh) { return static_cast<Long>(year.Humidity_FreqOfClass(tempClass, rh)); });
}

std::size_t MoistureHandling::Index(int temp, int x) { return MoistureCellIndex(temp, x); }

MoistureResult MoistureHandling::UpdateDiagram(const MoistureInputs& in) {
  MoistureResult r;
  const double Tc = (in.coolantIn + in.coolantOut) / 2.0;
  const double xc = SaturationMoisture(static_cast<Single>(Tc));
  const double Ts = in.supplyTemp;
  const double xs = SaturationMoisture(static_cast<Single>(Ts));
  const double Hsup = entalpi_(Ts, xs);
  r.Tc = Tc;
  r.xc = xc;
  r.Ts = Ts;
  r.xs = xs;

  // Cleared first, because the loop below skips the colder rows and they would otherwise keep
  // loads from the previous update.
  load_.fill(0.0f);
  fraction_.fill(0.0f);
  // The load of every state warmer than the supply air: cooling to the saturated supply state,
  // or at least its sensible part. The largest load among states with hours scales the coil.
  Single Lmax = 0.0f;
  // A supply temperature of 16 starts at row 17. From 50 °C upwards the start is 51, the loop does
  // not run and Lmax stays 0.
  const double from = std::nearbyint(std::clamp(Ts + 1.0, double{kMoistureTempLow}, double{kMoistureTempHigh + 1}));
  for (int i = static_cast<int>(from); i <= kMoistureTempHigh; ++i) {
    const double sensible = entalpi_(i, xs) - Hsup;
    for (int j = 0; j <= kMoistureXHigh; ++j) {
      const double total = entalpi_(i, j) - Hsup;
      // The total exceeds the sensible part only where j is above xs. With supply air at 16 °C, xs
      // is about 11.4, so columns 0..11 take the sensible load and 12 onwards the total.
      const Single L = static_cast<Single>(total > sensible ? total : sensible);
      load_[Index(i, j)] = L;
      if (L > Lmax && hours_.at(i, j) > 0) Lmax = L;
    }
  }
  if (Lmax > 0.0f)
    for (std::size_t c = 0; c < load_.size(); ++c) fraction_[c] = load_[c] / Lmax;
  r.Lmax = Lmax;

  // The coil runs from the supply temperature at no load to the mean coolant temperature at the
  // largest load; what it dries out of each hour's air is the latent part.
  double S = 0.0;
  double N = 0.0;
  for (int i = kMoistureTempLow; i <= kMoistureTempHigh; ++i) {
    if (!(i > Ts)) continue;
    for (int j = 0; j <= kMoistureXHigh; ++j) {
      const Long n = hours_.at(i, j);
      if (n <= 0) continue;
      const double Tk = Ts - (Ts - Tc) * fraction_[Index(i, j)];
      // The coil can remove moisture but not add it, so air drier than saturation at Tk keeps its
      // own j.
      const double xk = std::min<double>(j, SaturationMoisture(static_cast<Single>(Tk)));
      const double hin = entalpi_(i, j);
      // A helper state that splits the cooling in two: drying from j to xk at temperature i, then
      // cooling to Ts at xk. Only the second step is sensible.
      const double hmid = entalpi_(i, xk);
      const double hout = entalpi_(Ts, xk);
      const double total = hin - hout;
      const double sensible = hmid - hout;
      if (sensible > 0.0) {
        // Adds the total-to-sensible quotient weighted by hours; an hour without drying adds
        // exactly its own count, so S / N − 1 is the mean latent-to-sensible ratio.
        S += static_cast<double>(n) * std::max(total, sensible) / sensible;
        N += static_cast<double>(n);
      }
    }
  }
  const double R = std::clamp(in.returnAirPortion, 0.0, 100.0);
  if (N > 0.0) {
    const double ratio = S / N - 1.0;
    // With a ratio of 0.3 and 20 % return air this is (80 × 0.3 − 20) / 100 = 0.04. At 100 % it is
    // −1 whatever the ratio.
    r.Kvot = ((100.0 - R) * ratio - R) / 100.0;
  }

  const int tL = MoistureWholeClamped(in.lookTemp, kMoistureTempLow, kMoistureTempHigh);
  const int xL = MoistureWholeClamped(in.lookMoisture, 0, kMoistureXHigh);
  r.tL = tL;
  r.xL = xL;
  r.FL = Lmax > 0.0f ? fraction_[Index(tL, xL)] : 0.0;
  const double Tk = Ts - (Ts - Tc) * r.FL;
  // Not limited to xL here, unlike in the loop above, because comparing the two is what tells
  // drying from dry cooling.
  const double xk = SaturationMoisture(static_cast<Single>(Tk));
  r.Tk = Tk;
  r.xk = xk;
  r.drying = xk < xL;

  // Counts the shown cell too, but stays 0 when tL is 50 or xL is 30 or more.
  for (int i = tL; i <= 49; ++i)
    for (int j = xL; j <= 29; ++j) r.hoursWorse += hours_.at(i, j);
  r.hoursAt = hours_.at(tL, xL);

  r.enthalpyShown = entalpi_(tL, xL);
  // The moisture on the straight path from the coil state to the shown state, read at the
  // supply temperature.
  double xf = Tk != tL ? xk + (xL - xk) * (Ts - Tk) / (tL - Tk) : xk;
  // In dry cooling xk is at or above xL, and the limit keeps the air at its own moisture content.
  // When drying, for example with Tk 6, Ts 16 and a shown state of 30 °C and 18 g/kg, the path
  // gives 5.8 + 12.2 × 10 / 24 = 10.9 g/kg.
  xf = std::min<double>(xf, xL);
  r.xAfter = xf;
  r.enthalpyAfter = entalpi_(Ts, xf);
  return r;
}

MoistureTexts MoistureResultTexts(const MoistureResult& r) {
  MoistureTexts t;
  // Enthalpy is energy per mass of dry air: kJ/kg.
  t.Label4 = CaptionByLanguage("Kvot är ", "The ratio is ") + Format(r.Kvot, "0.000");
  t.Label_2 = CaptionByLanguage("Entalpi i punkten är ", "The enthalpy at the point is ") + Format(r.enthalpyShown, "0.0") +
              " kJ/kg";
  t.Label_3 = CaptionByLanguage("Fuktinnehåll färdigkyld är ", "The moisture content when cooled is ") +
              Format(r.xAfter, "0.0") + " g/kg";
  t.Label_4 =
      CaptionByLanguage("Entalpi färdigkyld är ", "The enthalpy when cooled is ") + Format(r.enthalpyAfter, "0.0") + " kJ/kg";
  // FL is a fraction, and the per cent format multiplies it by 100, so 0.5 reads as 50 per cent.
  t.Label7 = CaptionByLanguage("Detta klimat förekommer ", "This climate occurs ") + CStr(r.hoursAt) +
             CaptionByLanguage(" timmar ", " hours, ") + CStr(r.hoursWorse) +
             CaptionByLanguage(" timmar med detta eller värre, effekt utnyttjas till ",
                               " hours with this or worse; the power is used to ") +
             Format(r.FL, "0.0%");
  return t;
}

}  // namespace qn7
