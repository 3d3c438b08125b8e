#pragma once
// Solar-cell electricity hour by hour: what a solar cell produces in each hour of the days that
// an hourly climate year lists for an outdoor-temperature class, and how that production is
// shared out, priority level by priority level, among the building's electricity consumers.
//
// Time grid: month 0..12, day 0..31, hour 0..23 (one slot per hour; every month has 31 day
// slots). Indexes outside a table raise error 9; an unset climate year or cell raises error 91.
//
// Production slots of a record, per hour: slot 1 = what the hour brought (produced, or received
// by a consumer), slot 2 = what of it is still free, slot 0 = slot 1 - slot 2 = what has been
// used (recomputed on every read). Writing slot 0 starts the hour afresh: slot 1 = slot 2 = the
// value, nothing used.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class SVEBY16_ClimateClass;

// What the solar-cell model reads of its hourly climate year, and where it keeps the demand that
// is still to be covered.
class SolarCellClimate {
 public:
  virtual ~SolarCellClimate() = default;
  // "<class>;m-d;m-d..." : the days of daily-mean class TempI.
  virtual std::string Radiation_FindIndex(int TempI) const = 0;
  virtual Single Radiation(int typ, int Månad, int Klockslag, int TempI) const = 0;
  virtual Single RadiationPart(int typ, int Månad, int Klockslag, int TempI) const = 0;
  virtual Integer Priority(int Unit) const = 0;
  virtual Single Demand(int Unit, int WeekDay, int DayPart, int TempIndex) const = 0;
  virtual void SetDemand(int Unit, int WeekDay, int DayPart, int TempIndex, Single Value) = 0;
};

// An hourly climate year seen by the solar-cell model. Reads go to the year; the year's demand
// table is read-only, so the demand still to be covered is kept here once written (unit 0..25,
// week-day type 0..2, day part 0..2, class -100..100).
class ClimateYearForSolarCells : public SolarCellClimate {
 public:
  explicit ClimateYearForSolarCells(const SVEBY16_ClimateClass& year);
  std::string Radiation_FindIndex(int TempI) const override;
  Single Radiation(int typ, int Månad, int Klockslag, int TempI) const override;
  Single RadiationPart(int typ, int Månad, int Klockslag, int TempI) const override;
  Integer Priority(int Unit) const override;
  Single Demand(int Unit, int WeekDay, int DayPart, int TempIndex) const override;
  void SetDemand(int Unit, int WeekDay, int DayPart, int TempIndex, Single Value) override;

 private:
  static std::size_t Cell(int Unit, int WeekDay, int DayPart, int TempIndex);
  const SVEBY16_ClimateClass& year_;
  std::vector<Single> demand_;
  std::vector<bool> written_;
};

// A field that comes into being on first access, and again after it was set to none.
template <class T>
class AutoNew {
 public:
  T& operator*() { return *Get(); }
  T* operator->() { return Get().get(); }
  const std::shared_ptr<T>& Get() {
    if (!p_) p_ = std::make_shared<T>();
    return p_;
  }
  void Set(std::shared_ptr<T> p) { p_ = std::move(p); }
  bool Exists() const { return p_ != nullptr; }

 private:
  std::shared_ptr<T> p_;
};

// One consumer's hourly record: demand profiles in 26 layers, three production values per hour
// and the delivered amount per hour. About 1.2 MB, allocated with the record.
class SolarCells_OneConsumer_Class {
 public:
  static constexpr int kLayers = 26;
  SolarCells_OneConsumer_Class();

  const void* Mother = nullptr;  // the record's owner, carried for callers
  Integer DemandMode = 1;        // carried for callers
  Integer DayTypeNr = 1;         // carried for callers
  Integer Prior = 0;             // carried for callers

  Single Deliver(int Mon, int Day, int Hr) const;
  void Deliver(int Mon, int Day, int Hr, Single Value);
  // Sets slot 0 of the hour to slot 1 - slot 2, then returns slot Step (0..2).
  Single Produce(int Step, int Mon, int Day, int Hr);
  // Step 0: slot 0 = 0, slots 1 and 2 = Value; Step 1 or 2: that slot only.
  void Produce(int Step, int Mon, int Day, int Hr, Single Value);
  Single Demand(int Step, int Mon, int Day, int Hr) const;  // layer Step 0..25
  // Fills the 24 hours of layer Step for one month and day from a daily profile:
  // 0 flat Value1; 1 Value1 + Value2 sin(h/23 2pi); 2 Value2 at night (0..7, 19..23) and Value1
  // in 8..18; -1 Value1 + Value2 sin(h/23 4pi); -2 Value1 + Value2 sin((h+12)/23 2pi) (pi =
  // 3.1416). Any other Variation is reported in a message box and changes nothing.
  void Set_Demand_24Hr(int Step, int Mon, int Day, Integer Variation, Single Value1, Single Value2);
  // Every hour of months 1..12, days 1..31 of layer Step = 100 (Value is not used).
  void Set_Demand_Step(int Step, Single Value);
  // Layer 0 likewise.
  void Set_Demand_Raw();

 private:
  std::vector<Single> demand_;   // layer x month x day x hour
  std::vector<Single> produce_;  // slot x month x day x hour
  std::vector<Single> deliver_;  // month x day x hour
};

class SolarCells_HeaterConsumer_Class {
 public:
  AutoNew<SolarCells_OneConsumer_Class> Sum;
  AutoNew<SolarCells_OneConsumer_Class> Heat;
  AutoNew<SolarCells_OneConsumer_Class> HotWater;
  AutoNew<SolarCells_OneConsumer_Class> VentHeat;

  // 0 Sum, 1 Heat, 2 HotWater, 3 VentHeat; no record for any other index.
  std::shared_ptr<SolarCells_OneConsumer_Class> OneConsumer(int Index);
  void OneConsumer(int Index, std::shared_ptr<SolarCells_OneConsumer_Class> record);  // others: nothing
};

// Everything one solar cell serves. Creation fills the default demand profiles.
class SolarCells_AllConsumer_Class {
 public:
  static constexpr int kHeaters = 26;
  SolarCells_AllConsumer_Class();

  AutoNew<SolarCells_OneConsumer_Class> Myself;  // the cell's own production
  AutoNew<SolarCells_OneConsumer_Class> Heat;             // consumer 1
  AutoNew<SolarCells_OneConsumer_Class> HotWater;         // 2
  AutoNew<SolarCells_OneConsumer_Class> VentHeat;         // 3
  AutoNew<SolarCells_OneConsumer_Class> CoolWater;        // 4
  AutoNew<SolarCells_OneConsumer_Class> CoolAir;          // 5
  AutoNew<SolarCells_OneConsumer_Class> Fan;              // 6
  AutoNew<SolarCells_OneConsumer_Class> BuildingLight;    // 7
  AutoNew<SolarCells_OneConsumer_Class> BuildingUtility;  // 8
  AutoNew<SolarCells_OneConsumer_Class> BuildingAux;      // 9
  AutoNew<SolarCells_OneConsumer_Class> TenantLight;      // 10
  AutoNew<SolarCells_OneConsumer_Class> TenantUtility;    // 11
  AutoNew<SolarCells_OneConsumer_Class> TenantAux;        // 12

  Integer Heaters_NrOf() const { return heatersNrOf_; }
  void Heaters_NrOf(Integer Value);  // kept within 1..25
  // Heater 0..25, made on its first access.
  std::shared_ptr<SolarCells_HeaterConsumer_Class> Heater(int Index);
  // Index 1..12: the consumer above; 0: Heater(HeaterIndex).OneConsumer(HeaterUser); no record
  // for any other index.
  std::shared_ptr<SolarCells_OneConsumer_Class> OneConsumer(int Index, int HeaterIndex = 0, int HeaterUser = 0);
  void OneConsumer(int Index, int HeaterIndex, int HeaterUser, std::shared_ptr<SolarCells_OneConsumer_Class> record);
  // Set_Demand_Raw of consumers 3..12.
  void Set_Demand_Raw();

 private:
  AutoNew<SolarCells_OneConsumer_Class>* Field(int Index);
  std::array<std::shared_ptr<SolarCells_HeaterConsumer_Class>, kHeaters> heaters_;
  Integer heatersNrOf_ = 0;
};

class Solarcell_Class {
 public:
  Solarcell_Class();

  SolarCellClimate* Mother = nullptr;  // the hourly climate year; set by the caller
  Integer Actual_Month = 0;
  Integer Actual_Day = 0;
  Integer Actual_Hr = 0;
  Integer SolarCell_NrOf = 1;

  // One more cell, new and last. NrOf is not used.
  void AddSolarCell(Integer NrOf = 0);
  // Releases the last cell (Index is not used). Error 5 when no cell is left to remove.
  void RemoveSolarCell(Integer Index = 0);
  // Cell Index; above SolarCell_NrOf the spare cell 0. Null when the cell was set to none.
  std::shared_ptr<SolarCells_AllConsumer_Class> Solarcell(int Index) const;
  void Solarcell(int Index, std::shared_ptr<SolarCells_AllConsumer_Class> cell);
  // Produce(Step, Mon, Day, Hr) of the own record of cell Index (0..SolarCell_NrOf).
  Single SolarCell_Produced(int Index, int Step, int Mon, int Day, int Hr) const;
  // 0 for every date; HeaterNrOfSolarcell must lie in 0..25.
  Single Get_Produced_Energy_Date(int HeaterNrOfSolarcell, int Month_, int Day_, int Hour_, int User,
                                  int HeaterIndex = 0, int HeaterUser = 0) const;
  // Production and distribution of solar cell 1 for every day that RadiationBase lists for class
  // TempIndex; only Calcmode 1 produces and distributes.
  void DistrubutePower(const SolarCellClimate* RadiationBase, int TempIndex, Integer Calcmode);
  // Shares out the free production of the hour (Actual_Month, Actual_Day, Actual_Hr) of cell
  // SolarCellIndex among its consumers 1..5, priority level 1 first.
  void DistrubSorarElectric(int SolarCellIndex, int WeekDayIndex, int DayIndex, int TempIndex);
  Integer Daynr(int Month_, int Day_) const;
  Integer MWeekDay(int Month_, int Day_) const;     // Daynr mod 7
  Integer GetWeekDayIndex(int Month_, int Day_) const;  // 2 on the 6th and 7th day of each week from 1 January
  Integer GetDayIndex(int Actual_Hr) const;          // 1 for hours 8..17, else 2
  // 0.3 x the month's mean hourly radiation of class TempIndex.
  Single PowerGen(int Solarcell, int Actual_Month, int Actual_Day, int TempIndex) const;
  void GenTestValue() {}

 private:
  SolarCellClimate& MotherOrFail() const;
  SolarCells_AllConsumer_Class& CellOrFail(int Index) const;
  std::vector<std::shared_ptr<SolarCells_AllConsumer_Class>> cells_;
};

}  // namespace qn7
