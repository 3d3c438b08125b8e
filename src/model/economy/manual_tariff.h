#pragma once
// The district-heating tariff the user types in row by row (up to twelve period rows and power
// levels), with its extra energy costs and the supply temperatures a return temperature is
// estimated from. The price record stores only the fees, limits and EffektberäkningsTyp
// (StoreBin/LoadBin, 194 bytes); the rest lives with the tariff window and its favourites.
#include <string>
#include <vector>

#include "runtime/types.h"
#include "model/economy/tariff_cost.h"
#include "model/supply/copied_on_write_table.h"
#include "model/supply/supply_tables.h"

namespace qn7 {

class PriceAdvanced;

class Taxesystem_man_Class {
 public:
  static constexpr int kRecordBytes = 194;
  static constexpr Integer kMaxExtraEnergi = 255;
  static constexpr Integer kMaxFavorits = 15;
  // The lists the tariff window chooses from, and so the range of every door a tariff comes in
  // by (its text file, the project's record): the energy resolution's four entries, the twelve
  // power levels, the supply temperature's four splits (from 0), the power calculation's two
  // buttons. 0 of the first two is a list with nothing chosen, as the window reads it back.
  static constexpr Integer kMaxEnergiValP = 4;
  static constexpr Integer kMaxEffektValP = 12;
  static constexpr Integer kMaxFramledningstemp_scale = 3;
  static constexpr Integer kMaxEffektberäkningsTyp = 1;

  Taxesystem_man_Class() { SetStandard(); }

  // 0 bills the highest daily mean power, any other value the higher of day and night power.
  Integer EffektberäkningsTyp = 0;
  // The owning price; not used by the tariff itself.
  PriceAdvanced* Mother = nullptr;
  std::string Namn;
  std::string FileName;
  Integer EffektKlass_Resultat = 0;
  Single FastAvgift_Resultat = 0.0f;
  Single Effektavgift_Resultat = 0.0f;
  Single Energiavgift_Resultat = 0.0f;
  // Code of the period division of the energy fee, 1..4 (0 none); see EnergiVal.
  Integer EnergiValP = 0;
  // Number of power levels in use (the window's list index + 1).
  Integer EffektValP = 0;
  Integer ExtraEnergiAntal = 0;
  Single Totalkostnad_Resultat = 0.0f;
  Single MaxEffekt_Resultat = 0.0f;
  Single EnergiYear_Resultat = 0.0f;
  Single Energi_Resultat = 0.0f;
  Integer StandardTaxa_Antal = 0;
  Single racp = 0.0f;  // density times heat capacity of water
  Single Fi = 0.0f;    // return-temperature factor
  Single PowerDim = 0.0f;
  Single FlowDim = 0.0f;
  Single ReturnTempDim = 0.0f;
  Integer Framledningstemp_scale = 0;

  // Energy fee per level 1..5 and period row 1..12, kr/kWh; only level 1 is ever set.
  FixedTable<Single, Bounds<1, 5>, Bounds<1, 12>> Energiavgift_Tabell{};
  // Per period row: 0 no extra cost, j extra energy cost j applies. Stored as Single.
  FixedTable<Single, Bounds<1, 12>> Energiavgift_ExtraTabell{};
  // Per power level row: power fee kr/kW, fixed fee kr/year, upper power limit kW (0 or less:
  // unlimited).
  FixedTable<Single, Bounds<1, 12>> Effektavgift{};
  FixedTable<Single, Bounds<1, 12>> Fastavgift{};
  FixedTable<Single, Bounds<1, 12>> MaxEffekt{};
  FixedTable<Single, Bounds<0, 12>> Energi_Månad_Resultat{};
  // Attribute k 0..12 of extra energy cost j 0..255 and its name; shared by copies until one
  // writes them (a run only reads them).
  CopiedOnWriteTable<FixedTable<Single, Bounds<0, 12>, Bounds<0, kMaxExtraEnergi>>> ExtraEnergi;
  CopiedOnWriteTable<FixedTable<std::string, Bounds<0, kMaxExtraEnergi>>> ExtraEnergiNamn;
  FixedTable<std::string, Bounds<1, kMaxFavorits>> StandardTaxa_Namn{};
  // Supply temperatures, degC; element 0 is the dimensioning supply temperature.
  FixedTable<Single, Bounds<0, 12>> Framledningstemp{};

  // The fixed text lists of the extra-cost conditions; "Okänt(n)" outside them.
  static Integer VillkårsEnhetAntal() { return 1; }
  static std::string VillkårsEnhet(Integer n);
  static Integer VillkårJämförelseAntal() { return 2; }
  static std::string VillkårJämförelse(Integer n);
  static Integer VillkårSortAntal() { return 1; }
  static std::string VillkårSort(Integer n);
  static Integer ÅtgärdAntal() { return 2; }
  static std::string Åtgärd(Integer n);
  static Integer ÅtgärdSortAntal() { return 1; }
  static std::string ÅtgärdSort(Integer n);
  // Field k 1..12 of an extra energy cost whose panel chooses it from a list: its highest entry
  // (-1 is a list with nothing chosen); 0 for a field that holds a number.
  static Integer ExtraListHighest(Integer k);

  // Period count of the energy fee: 1, 2, 3 or 12 (0 for any other code).
  Integer EnergiVal() const;
  // EffektValP - 1; the write sets EffektValP = value + 1. Error 6 beyond the Integer range.
  Integer EffektVal() const;
  void SetEffektVal(Integer value);
  // Energy fee of a period row (level 1); the second index is not read.
  Single Energiavgift(Integer row, Integer level = 1) const { return Energiavgift_Tabell.at(1, row); }
  void SetEnergiavgift(Integer row, Single value) { Energiavgift_Tabell.at(1, row) = value; }
  // The stored Single rounded to the nearest Integer, halves to even.
  Integer Energiavgift_Extra(Integer row) const;
  void SetEnergiavgift_Extra(Integer row, Integer value) { Energiavgift_ExtraTabell.at(row) = value; }

  // Energy fee of each month of the last calculation, kr/kWh: its period row's fee changed by the
  // row's extra energy cost where that holds. Not stored.
  FixedTable<Single, Bounds<0, 12>> Energiavgift_Månad_Resultat{};
  // User day 1's share of the last split week priced. Not stored.
  TariffUserDayOne UserDayOne_Resultat{};

  // Power level 1..EffektValP of a billed power (kW): the first whose MaxEffekt lies above it or
  // is unlimited (0 or less); a power above every limit, or no number, takes the last level.
  Integer PowerLevel(Single power) const;
  // Period row 1..12 of month 1..12 by EnergiVal: one row the year round; "april-oktober" and
  // "november-mars"; winter (December to February), spring and autumn, summer (June to August);
  // a row per month. A tariff without a division bills every month by row 1.
  Integer PeriodRow(Integer month) const;
  // Energy fee of a month that bought `monthEnergy` kWh, kr/kWh: the fee of the month's period row,
  // changed by that row's extra energy cost when its condition holds at the return temperature of
  // the month's mean power.
  Single MonthFee(Integer month, Single monthEnergy) const;
  // Prices production unit `unit` (1..25, else error 9) for user day `userDay` of the current run
  // from the heat it bought per class; user day 1 starts afresh and, with the week split into two
  // user days, leaves the energy fee and the total for user day 2.
  void Calc(Integer unit, Integer userDay);
  // The account of the last calculation as clipboard text: fields by TAB, lines by CR alone.
  std::string CopyDataText() const;
  // Replaces the clipboard's content by CopyDataText().
  void CopyData() const;

  // The default tariff; run on creation.
  void SetStandard();
  // Estimated return temperature at a power P, truncated to a whole number.
  Single Returtemperatur(Single power) const;
  // The whole tariff of the other: the four values of every row and EffektberäkningsTyp (the
  // record), then what the project keeps beside it (CopyExtensionOf).
  void CopyOf(const Taxesystem_man_Class& other);
  // The 194-byte record at the current position of an open binary file. A fee or limit read
  // that is no number (NaN, an infinity) raises 6: no writer stores one.
  void StoreBin(int fileNumber) const;
  void LoadBin(int fileNumber);

  // What the record has no place for: name, file name, resolutions, extra energy costs and the
  // rows' choices of them, supply temperatures and dimensioning values. The project file keeps
  // them in its extension section, and the editor hands them on with the record's values.
  void CopyExtensionOf(const Taxesystem_man_Class& other);
  bool SameExtensionAs(const Taxesystem_man_Class& other) const;
  // Binary, at the current position. LoadExtension reads into this object only when every value
  // lies in its range; false (nothing changed) for a damaged entry.
  void StoreExtension(int fileNumber) const;
  bool LoadExtension(int fileNumber);
  // Every value the windows choose from a list or type into a ranged box, brought into its list
  // or range: a code outside a list takes the list's nearest end, a row's extra cost that is not
  // there takes none, a number outside its range or no number the standard tariff's. One line
  // for each value changed ("Framledningstemp_scale: 4 -> 3"); none for a tariff in range.
  std::vector<std::string> TakeListsAndRanges();
};

}  // namespace qn7
