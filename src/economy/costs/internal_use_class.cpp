/*
 * Builds one calendar year of hourly heating figures from the outdoor temperature, the heat supply
 * and the run's balance tables. Set_WeekDay_of_Hour goes day by day: it forms mean temperatures
 * for the day and night parts, turns them into temperature classes, looks up flows, demands and
 * loads by class, and spreads the part's figures over its hours. GetData then reads the hourly
 * tables by category. The public inputs, such as UnitFactor and PowerSetRatio, must be set before
 * the build, because later changes don't reach tables already filled.
 */
#include "economy/costs/internal_use_class.h"

#include <cmath>

#include "model/climate/climate_class.h"
#include "model/climate/sveby16_climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "model/input/bl_input.h"
#include "model/regulation/bbr_class.h"
#include "model/run/balance_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/date.h"
#include "runtime/runtime_error.h"

namespace qn7 {
namespace {

constexpr Integer kSolarCellKind = 14;
constexpr Integer kElectricHeater = 3;
constexpr double kBalanceTemperature = 17.0;  // degC: no supply-air heating above it
// Days before each month, the second row for leap years.
constexpr Integer kBefore[2][12] = {{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334},
                                    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335}};

// The day part is the ten hours 8..17; the other fourteen are night. The divisors 10 and 14
// further down depend on these limits.
bool DayHour(int h) { return h >= 8 && h <= 17; }

// Twice the temperature to the nearest whole number, halves to even: a half-degree class.
Integer ClassOf(double t) { return static_cast<Integer>(std::nearbyint(2.0 * t)); }

}  // namespace

// The climate is looked up at each call, not at construction, so a project loaded later is the one
// read.
InternalUse_Class::InternalUse_Class()
    : DryTemp([](int m, int d, int h) { return MyClimate().D().SVEBYFIL().DryTemp(m, d, h); }) {}

Integer InternalUse_Class::DayNumber(Integer month, Integer day, Integer leapYear) {
  const int leap = leapYear != 0 ? 1 : 0;
  // 1 March is day 60 in an ordinary year and 61 in a leap year.
  const Integer before = month >= 1 && month <= 12 ? kBefore[leap][month - 1] : static_cast<Integer>(365 + leap);
  return static_cast<Integer>(before + day);
}

Integer InternalUse_Class::DayOfMonth(Integer month, Integer leapYear) {
  switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
    case 4: case 6: case 9: case 11: return 30;
    case 2: return leapYear != 0 ? 29 : 28;
    default: return 365;
  }
}

// Matching is exact and case-sensitive; nullptr marks an unknown key, which GetData must test
// before reading.
const InternalUse_Class::HourTable* InternalUse_Class::Table(std::string_view typ) const {
  if (typ == "varmvatten") return &varmvatten_;
  if (typ == "tilluft") return &tilluft_;
  if (typ == "radiatorer") return &radiatorer_;
  if (typ == "kyla_rum") return &kyla_rum_;
  if (typ == "kyla_tilluft") return &kyla_tilluft_;
  if (typ == "Extrael_Bruk") return &extraelBruk_;
  if (typ == "Extrael_Fast") return &extraelFast_;
  if (typ == "Maskiner_Bruk") return &maskinerBruk_;
  if (typ == "Maskiner_Fast") return &maskinerFast_;
  if (typ == "Belysning_Bruk") return &belysningBruk_;
  if (typ == "Belysning_Fast") return &belysningFast_;
  return nullptr;
}

Single InternalUse_Class::GetData(std::string_view typ, Integer month, Integer day, Integer hour) const {
  const HourTable* t = Table(typ);
  if (t == nullptr) {
    MsgBox("Error in GetData in InternalUse_Class Typ=" + std::string(typ), vbOKOnly);
    return 0.0f;
  }
  return t->at(month, day, hour);
}

void InternalUse_Class::Set_WeekDay_of_Hour(Long year) {
  // The hour profile of the radiators: a sine over the day, scaled so each part sums to 1.
  const double A = 10.0 * PowerSetRatio;
  double profile[25] = {};
  double daySum = 0.0, nightSum = 0.0;
  for (int h = 1; h <= 24; ++h) {
    profile[h] = A * std::fabs(std::sin(3.1416 * h / 24.0)) + (1.0 - A);
    (DayHour(h) ? daySum : nightSum) += profile[h];
  }
  // Tested before the first table is written, so an error leaves the previous figures whole.
  if (daySum == 0.0 || nightSum == 0.0) Raise(Err::DivisionByZero);
  for (int h = 1; h <= 24; ++h) profile[h] /= DayHour(h) ? daySum : nightSum;

  const Primärenergi* supply = MyPrimEnergy();
  const BBR_Class& rules = RegulationCheck();
  const BalanceTables& balance = balanceTables();
  const bool ventSplit = Bl().HVACDAY == 1;
  const bool loadSplit = Bl().Bl_TwoZone == 1;
  for (Integer m = 1; m <= 12; ++m) {
    for (Integer d = 1; d <= DayOfMonth(m, 0); ++d) {
      // Counted without a leap day, so n runs from 1 to 365.
      const Integer n = DayNumber(m, d, 0);
      double dayMean = 0.0, nightMean = 0.0;
      // The means use hours 0..23, while the hourly tables below run 1..24.
      for (int h = 8; h <= 17; ++h) dayMean += DryTemp(m, d, h);
      for (int h = 0; h <= 7; ++h) nightMean += DryTemp(m, d, h);
      for (int h = 18; h <= 23; ++h) nightMean += DryTemp(m, d, h);
      dayMean /= 10.0;
      nightMean /= 14.0;
      MeanOutdoorTemp(m, d, 1) = static_cast<Single>(dayMean);
      MeanOutdoorTemp(m, d, 2) = static_cast<Single>(nightMean);
      // Classes are half degrees: a mean of 3.2 doubles to 6.4 and gives class 6. The class is
      // stored unclamped; only the table lookups limit it.
      TempClass(m, d, 1) = ClassOf(dayMean);
      TempClass(m, d, 2) = ClassOf(nightMean);

      const int weekday = Weekday(DateSerial(static_cast<int>(year), m, d));
      const int dayType = weekday == 1 || weekday == 7 ? 2 : 1;
      DayCalendar(n, 0) = static_cast<Byte>(weekday);
      DayCalendar(n, 1) = static_cast<Byte>(dayType);
      DayCalendar(n, 2) = static_cast<Byte>(m);
      DayCalendar(n, 3) = static_cast<Byte>(d);
      // Column 0 serves all days unless the split is on, when weekends use column 1. Ventilation
      // and loads are split independently.
      const int Jv = ventSplit ? dayType - 1 : 0;
      const int Jl = loadSplit ? dayType - 1 : 0;

      // The run's flow table by user day 1..2 and day part: the day part of column Jv, the night
      // part of column Jv + 2.
      const auto clampClass = [](Integer c) { return static_cast<int>(c < kClassMin ? kClassMin : c > kClassMax ? kClassMax : c); };
      AirFlowOfDay(n, 0) = balance.Lv_SupplyAirFlow.at(Jv + 1, 1, clampClass(TempClass(m, d, 1)));
      AirFlowOfDay(n, 1) = balance.Lv_SupplyAirFlow.at(Jv + 1, 2, clampClass(TempClass(m, d, 2)));
      for (int p = 1; p <= 2; ++p) {
        FanFlow(m, d, p) = static_cast<Integer>(std::nearbyint(AirFlowOfDay(n, p - 1) * FanCount(Jv)));
        const Integer c = static_cast<Integer>(clampClass(TempClass(m, d, p)));
        // The unit loop adds to these, so they must start from 0 or a second build would add to
        // the first.
        HeaterDemand(m, d, p) = 0.0f;
        HeaterValue(m, d, p) = 0.0f;
        // A missing supply ends the loop at once and leaves both sums at 0. The limit 25 is the
        // last index of UnitFactor.
        for (Integer u = 1; supply != nullptr && u <= supply->UnitNr && u <= 25; ++u) {
          if (!supply->HasUnit(u)) continue;
          const PrimärEnergiUnits& unit = supply->Unit(u);
          if (unit.TypeNr == kSolarCellKind || unit.Heater_TypeNr != kElectricHeater) continue;
          HeaterDemand(m, d, p) += static_cast<Single>(supply->Energy_Demand(1, c, 0, static_cast<Integer>(p), 1));
          HeaterValue(m, d, p) += UnitFactor(u);
        }
        // Internal loads of the class by the property's shares, per cent.
        const auto split = [&](Single share, Single load, Single& property, Single& tenant) {
          // A share of 30 per cent of a load of 200 gives the property 60 and the tenant the
          // remaining 140.
          const Single s = share / 100.0f;
          property = s * load;
          tenant = (1.0f - s) * load;
        };
        // The run keeps no extra electricity among its gains by class: its load is 0.
        split(rules.Fastighetsel_Extra_Andel, 0.0f, ExtraElProperty(m, d, p), ExtraElTenant(m, d, p));
        split(rules.Fastighetsel_Maskiner_Andel, balance.Lv_PowerSet.at(Jl + 1, 3, p, c), MachinesProperty(m, d, p),
              MachinesTenant(m, d, p));
        split(rules.Fastighetsel_Belysning_Andel, balance.Lv_PowerSet.at(Jl + 1, 1, 1, c), LightingProperty(m, d, p),
              LightingTenant(m, d, p));
      }

      // The heating of each hour from its part's day figures.
      double weights[3] = {};
      // Sums the degrees below 17 for each part first, because each hour's share needs the part's
      // total.
      for (int h = 1; h <= 24; ++h) {
        const double w = kBalanceTemperature - DryTemp(m, d, h);
        if (w > 0) weights[DayHour(h) ? 1 : 2] += w;
      }
      for (int h = 1; h <= 24; ++h) {
        const int p = DayHour(h) ? 1 : 2;
        const double hours = p == 1 ? 10.0 : 14.0;
        // Hot water is spread evenly: a day demand of 20 gives 2 in each of the ten hours.
        varmvatten_(m, d, h) = static_cast<Single>(HeaterDemand(m, d, p) / hours);
        radiatorer_(m, d, h) = static_cast<Single>(HeaterValue(m, d, p) * profile[h]);
        const double w = kBalanceTemperature - DryTemp(m, d, h);
        // Supply air follows the cold. If only two day hours lie below 17 degrees, at 12 and 7,
        // their weights are 5 and 10, and a value of 30 is split into 10 and 20. When no hour of
        // the part is below 17 the weights sum to 0, so the value is spread evenly instead of
        // dividing by zero.
        tilluft_(m, d, h) = static_cast<Single>(weights[p] > 0 ? HeaterValue(m, d, p) * (w > 0 ? w : 0.0) / weights[p]
                                                               : HeaterValue(m, d, p) / hours);
      }
    }
  }
}

}  // namespace qn7
