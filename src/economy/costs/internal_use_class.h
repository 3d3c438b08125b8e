#pragma once
// A calendar year of the building's internal use hour by hour, by category: the electric
// heaters' hot water, supply air and radiators from the heat supply and the run's tables, the
// other categories kept at 0, with the calendar and the day-by-day figures they are made from.
// Nothing in the program builds one yet; it is read by category, month, day and hour.
#include <functional>
#include <string>
#include <string_view>

#include "model/supply/supply_tables.h"
#include "runtime/types.h"

namespace qn7 {

class InternalUse_Class {
 public:
  using HourTable = FixedTable<Single, Bounds<1, 12>, Bounds<1, 31>, Bounds<1, 24>>;
  using DayTable = FixedTable<Single, Bounds<1, 12>, Bounds<1, 31>, Bounds<1, 2>>;
  using DayIntTable = FixedTable<Integer, Bounds<1, 12>, Bounds<1, 31>, Bounds<1, 2>>;

  InternalUse_Class();

  // ---- Inputs no other part of the program owns yet; 0 until set ----
  FixedTable<Single, Bounds<0, 1>> FanCount{};    // fans of the user-day column 0..1
  FixedTable<Single, Bounds<0, 25>> UnitFactor{};  // a production unit's value per day part
  Single PowerSetRatio = 0.0f;
  // The hourly outdoor temperature (month, day, hour 0..24), degC; the project's climate year
  // unless a caller gives another.
  std::function<Single(int month, int day, int hour)> DryTemp;

  // The 13 category figures, stored and read only.
  Long Solceller_solfångare = 0, El_till_uppvärmning_av_varmvatten = 0, El_till_uppvärmning_av_tilluft = 0,
       El_till_uppvärmning_av_radiatorer = 0, Fläktel = 0, El_till_kyla_av_bafflar_i_rum = 0, El_till_kyla_av_tilluft = 0,
       Extrael_Brukare = 0, Extrael_Fastigheten = 0, Maskiner_Brukare = 0, Maskiner_Fastigheten = 0,
       Belysning_Brukare = 0, Belysning_Fastigheten = 0;

  // Calendar: per day number weekday 1..7 (1 Sunday), day type (1 working, 2 weekend), month,
  // day of month.
  FixedTable<Byte, Bounds<0, 367>, Bounds<0, 3>> DayCalendar{};
  FixedTable<Single, Bounds<0, 367>, Bounds<0, 1>> AirFlowOfDay{};
  DayTable MeanOutdoorTemp{};
  DayIntTable TempClass{}, FanFlow{};
  DayTable HeaterDemand{}, HeaterValue{};
  DayTable ExtraElProperty{}, ExtraElTenant{}, MachinesProperty{}, MachinesTenant{}, LightingProperty{}, LightingTenant{};

  // The value of the category `typ` (exact key) at the hour; another key shows "Error in GetData
  // in InternalUse_Class Typ=<typ>" and gives 0. Error 9 outside the table.
  Single GetData(std::string_view typ, Integer month, Integer day, Integer hour) const;
  // Day of the year; a month outside 1..12 counts 365 (366) days before.
  static Integer DayNumber(Integer month, Integer day, Integer leapYear);
  static Integer DayOfMonth(Integer month, Integer leapYear);
  // Builds the calendar, the day tables and the three heating tables for the calendar year.
  // Error 11 (nothing written) when a part of the hour profile sums to 0.
  void Set_WeekDay_of_Hour(Long year);

 private:
  const HourTable* Table(std::string_view typ) const;

  HourTable varmvatten_{}, tilluft_{}, radiatorer_{}, kyla_rum_{}, kyla_tilluft_{}, extraelBruk_{}, extraelFast_{},
      maskinerBruk_{}, maskinerFast_{}, belysningBruk_{}, belysningFast_{};
};

}  // namespace qn7
