#pragma once
// The seasonal district-heating tariff of an energy price: five power classes, each with three
// season energy prices, a power price and a fixed fee, and six class limits. The price record
// stores it with StoreBin/LoadBin (126 bytes); its calculation of a unit's cost lives with the
// tariff calculations.
#include <string>

#include "runtime/types.h"
#include "model/economy/tariff_cost.h"
#include "model/supply/supply_tables.h"

namespace qn7 {

class PriceAdvanced;

class Taxesystem_Class {
 public:
  static constexpr int kRecordBytes = 126;

  Taxesystem_Class() { SetStandard(); }

  // 0 bills the highest daily mean power of the year, 1 the highest hourly power.
  Integer EffektberäkningsTyp = 0;
  // The owning price; set by the owner, not used by the tariff itself.
  PriceAdvanced* Mother = nullptr;
  std::string Namn;
  std::string FileName;
  // Results of the last calculation, not stored.
  Integer EffektKlass_Resultat = 0;
  Single FastAvgift_Resultat = 0.0f;
  Single Effektavgift_Resultat = 0.0f;
  Single Energiavgift_Resultat = 0.0f;
  Single Totalkostnad_Resultat = 0.0f;
  Single MaxEffekt_Resultat = 0.0f;
  Single EnergiYear_Resultat = 0.0f;
  Single Energi_Resultat = 0.0f;
  Integer StandardTaxa_Antal = 0;

  // Energy price in kr/kWh per season (1 winter, 2 spring and autumn, 3 summer) and class 0..4.
  FixedTable<Single, Bounds<1, 3>, Bounds<0, 4>> EnergiPris{};
  FixedTable<Single, Bounds<0, 4>> EffektPris{};  // kr per kW and year
  FixedTable<Single, Bounds<0, 4>> FastPris{};    // kr per year
  // Class k covers the powers from EffektGräns(k) up to EffektGräns(k + 1), kW.
  FixedTable<Single, Bounds<0, 5>> EffektGräns{};
  FixedTable<Single, Bounds<0, 12>> MånadsEnergi{};  // kWh per month of the last calculation
  // User day 1's share of the last split week priced. Not stored.
  TariffUserDayOne UserDayOne_Resultat{};
  FixedTable<std::string, Bounds<1, 15>> FavoritNamn{};

  // The standard tariff; EffektberäkningsTyp stays.
  void SetStandard();
  // Kind 1 EnergiPris(season, index), 2 EffektPris(index), 3 FastPris(index), 4 EffektGräns(index);
  // any other kind 0. Error 9 outside the ranges.
  Single Data(Integer kind, Integer season, Integer index) const;
  // The prices, fees, limits and EffektberäkningsTyp of the other tariff; not its name, file,
  // results or favourites.
  void CopyOf(const Taxesystem_Class& other);
  // Prices production unit `unit` (1..25, else error 9) for user day `userDay` of the current
  // run from the energy it bought per class: fills the results and MånadsEnergi. User day 1
  // starts afresh and, with the week split into two user days, leaves the energy fee and the
  // total for user day 2, which adds its weighted energies to user day 1's.
  void Calc(Integer unit, Integer userDay);
  // Power class 0..4 of a billed power (kW): a power equal to a limit is in the higher class, one
  // that is no number in class 0.
  Integer PowerClass(Single power) const;
  // The yearly cost of a billed power (kW) and a yearly energy (kWh) spread evenly over the
  // months. Sets the class and the fee results; the total, the billed power and the month
  // energies of the last Calc stay.
  Single ManCalc(Single power, Single yearEnergy);
  // The yearly cost of a billed power (kW) and a yearly energy (kWh) shared over the months as
  // `months` (1..12, kWh of any scale) share it, evenly when they hold nothing: the run's pricing
  // of its own months. Sets the class and the fee results as ManCalc does.
  Single CostOf(Single power, Single yearEnergy, const FixedTable<Single, Bounds<0, 12>>& months);
  // The energy fee of month energies (1..12, kWh) in power class k.
  Single EnergyFee(Integer k, const FixedTable<Single, Bounds<0, 12>>& months) const;
  // The account of the last calculation as clipboard text: fields by TAB, lines by CR alone.
  std::string CopyDataText() const;
  // Replaces the clipboard's content by CopyDataText().
  void CopyData() const;
  // The 126-byte record at the current position of an open binary file.
  void StoreBin(int fileNumber) const;
  void LoadBin(int fileNumber);
};

}  // namespace qn7
