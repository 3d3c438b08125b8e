/*
 * Finds a facade's surface temperature by a halving search on its heat balance, and uses it to sum
 * the sun's effect over a climate year. The yearly methods without a year argument fetch the
 * project's climate year and pass it to the overloads that do the work. Each counted hour is
 * solved twice, with and without sun, and the difference times the U-value is added up. The
 * material catalogue is made on first use and kept by the object, so later solves share it.
 */
#include "model/envelope/calc_sheild_temp_class.h"

#include <cmath>

#include "model/climate/climate_class.h"
#include "model/climate/sveby16_climate_class.h"
#include "model/climate/sveby16_data_class.h"

namespace qn7 {

namespace {

// The yearly routines walk a fixed non-leap year.
constexpr int kSheildTempYear = 2017;

// The air temperature from which a facade warmed by the sun no longer matters for heating.
constexpr double kSheildTempHeatingLimit = 17.0;

}  // namespace

CalcSheildTemp_Class::CalcSheildTemp_Class() = default;
CalcSheildTemp_Class::~CalcSheildTemp_Class() = default;

FacadeMaterials_Class& CalcSheildTemp_Class::Material() {
  if (!material_) material_ = std::make_unique<FacadeMaterials_Class>();
  return *material_;
}

double CalcSheildTemp_Class::CalcSurfaceTemp(double Radiation, double OutDoorTemp, Integer MaterielIndex,
                                             double indoortemp, double Uval, double Windspeed_in, Integer Windangle) {
  const FacadeMaterial_Class& m = Material().Material(MaterielIndex);
  // Negative sun would only push the search to its far end; it heats nothing.
  const double sun = Radiation > 0.0 ? Radiation : 0.0;
  // The reflected part is taken off before absorptivity applies: reflection 0.25, absorptivity 0.8
  // and 500 W/m² of sun leave 0.75 * 0.8 * 500 = 300 W/m².
  const double absorbed = (1.0 - m.Reflection) * m.Absorptivity * sun;

  // Steps of 100, 50, 25 and so on keep the search between the air temperature and 400 K above it.
  // It ends after the fifteenth step, 100 / 2^14 = 0.0061, the first one not above 0.01.
  double T = OutDoorTemp + 200.0;
  // Set one degree off so that the first convergence test fails and the loop starts.
  double previous = T + 1.0;
  double step = 100.0;
  for (;;) {
    if (std::fabs(previous - T) <= 0.01) return T;
    const double dT = std::fabs(OutDoorTemp - T);
    // The trial difference adds to the wind, 50 K counting as 1 m/s, so v and h are worked out
    // anew for each trial temperature.
    const double v = dT / 50.0 + Windspeed_in;
    const double fromInside = (indoortemp - T) * Uval;
    const double rootLoss = 2.0 * std::pow(dT, 0.25);
    double h = 0.0;  // a face other than the three takes no convection
    switch (Windangle) {
      case 1:
        if (v >= 10.0) return OutDoorTemp;
        h = 4.5 * v + 5.0 - 0.14 * v * v;
        break;
      case 0:
        // The two formulas meet at v = 5, where both give about 26.
        h = v > 5.0 ? 7.41 * std::pow(v, 0.78) : (v / 2.0 + 1.5) * v + (v / 5.0 + 5.0);
        break;
      case -1:
        if (v >= 8.0) return OutDoorTemp;
        h = 1.5 * v + 5.0;
        break;
      default:
        break;
    }
    const double balance = rootLoss + h * dT - absorbed - fromInside;
    previous = T;
    // A positive balance means the trial surface loses more than it receives and is too hot, so
    // the search steps down.
    T += balance > 0.0 ? -step : step;
    step /= 2.0;
  }
}

int CalcSheildTemp_Class::MonthDays(int month, int year) {
  // Dividing by 4 alone is right for 1901 to 2099; the loops below pass 2017, which gives 28 days.
  if (month == 2) return year % 4 == 0 ? 29 : 28;
  if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
  return 31;
}

double CalcSheildTemp_Class::CalcSurfaceTemp_Year(Integer MaterielIndex, double indoortemp, double Uval,
                                                  Integer Windangle) {
  return CalcSurfaceTemp_Year(MyClimate().D().SVEBYFIL(), MaterielIndex, indoortemp, Uval, Windangle);
}

double CalcSheildTemp_Class::CalcAverageWind_Year() { return CalcAverageWind_Year(MyClimate().D().SVEBYFIL()); }

double CalcSheildTemp_Class::CalcSurfaceTemp_Year(const SVEBY16_ClimateClass& year, Integer MaterielIndex,
                                                  double indoortemp, double Uval, Integer Windangle) {
  // A material outside the catalogue is refused even in a year where no hour would count.
  Material().Material(MaterielIndex);
  double sum = 0.0;
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= MonthDays(month, kSheildTempYear); ++day)
      for (int hour = 0; hour <= 23; ++hour) {
        // The climate file's temperature is in tenths of a degree: -35 becomes -3.5 °C.
        const Single outdoor = year.Temp(month, day, hour) / 10.0f;
        // Radiation_Clean takes the hour before the day, unlike Temp and WindSpeed.
        const Single radiation = year.Radiation_Clean(2, month, hour, day) + year.Radiation_Clean(1, month, hour, day);
        // Only hours that change the heating need are solved.
        if (!(radiation > 0.0f && Uval > 0.0 && outdoor < kSheildTempHeatingLimit)) continue;
        const Single wind = year.WindSpeed(month, day, hour);
        const double sunlit =
            CalcSurfaceTemp(radiation, outdoor, MaterielIndex, indoortemp, Uval, wind, Windangle);
        // Everything but the sun is kept equal, so the difference is the sun's effect alone: 12 °C
        // against 8 °C at a U-value of 0.5 adds 2 Wh/m² for the hour.
        const double shaded = CalcSurfaceTemp(0.0, outdoor, MaterielIndex, indoortemp, Uval, wind, Windangle);
        sum += (sunlit - shaded) * Uval;
      }
  return sum;
}

double CalcSheildTemp_Class::CalcAverageWind_Year(const SVEBY16_ClimateClass& year) const {
  double sum = 0.0;
  long sunlitHours = 0;
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= MonthDays(month, kSheildTempYear); ++day)
      for (int hour = 0; hour <= 23; ++hour) {
        const Single radiation = year.Radiation_Clean(2, month, hour, day) + year.Radiation_Clean(1, month, hour, day);
        // Every sunlit hour counts here, also those too warm for CalcSurfaceTemp_Year to include.
        if (!(radiation > 0.0f)) continue;
        sum += year.WindSpeed(month, day, hour);
        ++sunlitHours;
      }
  // A year without sunlit hours would otherwise divide by zero.
  return sunlitHours == 0 ? 0.0 : sum / static_cast<double>(sunlitHours);
}

}  // namespace qn7
