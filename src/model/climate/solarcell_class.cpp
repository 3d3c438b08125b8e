/*
 * Shares the hourly output of solar cell 1 among electricity consumers and keeps account of the
 * demand left. DistrubutePower takes the dates listed for a temperature class, computes production
 * from Mother's radiation and hands each hour to DistrubSorarElectric, which works down the
 * priority levels. The date and hour pass between them in Actual_Month, Actual_Day and Actual_Hr,
 * so a direct call to the latter needs these set first. Uncovered demand goes back into Mother
 * through SetDemand, so later hours start from what earlier ones left. Records and heaters are
 * created on first access, so even a read can allocate.
 */
#include "model/climate/solarcell_class.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/climate/sveby16_climate_class.h"
#include "platform/message_box.h"

namespace qn7 {
namespace {

constexpr int kMonths = 13;  // 0..12
constexpr int kDays = 32;    // 0..31
constexpr int kHours = 24;   // 0..23
// Month 0 and day 0 have slots too, so dates index the tables without subtracting 1: 13 * 32 * 24
// = 9984 slots per layer.
constexpr int kHourSlots = kMonths * kDays * kHours;
constexpr int kUnits = 26;   // 0..25
constexpr int kClasses = 201;
constexpr double kPiSolarCell = 3.1416;  // the profiles' own value of pi

// Both bounds are inclusive. Indexes are tested one by one because a bad one could still land
// inside the table: day 32 of month 1 would share its slots with day 0 of month 2.
void Check(int value, int low, int high) {
  if (value < low || value > high) Raise(Err::SubscriptOutOfRange);
}

// Hours run fastest, then days, then months: month 1, day 2, hour 3 gives (1 * 32 + 2) * 24 + 3 =
// 819. The 24 hours of a date are adjacent, which Set_Demand_24Hr relies on.
std::size_t HourSlot(int Mon, int Day, int Hr) {
  Check(Mon, 0, kMonths - 1);
  Check(Day, 0, kDays - 1);
  Check(Hr, 0, kHours - 1);
  return static_cast<std::size_t>((Mon * kDays + Day) * kHours + Hr);
}

// Layers follow each other 9984 slots apart, so slot 819 of layer 2 is 2 * 9984 + 819 = 20787.
std::size_t LayerSlot(int layer, int layers, int Mon, int Day, int Hr) {
  Check(layer, 0, layers - 1);
  return static_cast<std::size_t>(layer) * kHourSlots + HourSlot(Mon, Day, Hr);
}

Integer CheckedInteger(long value) {
  if (value < std::numeric_limits<Integer>::min() || value > std::numeric_limits<Integer>::max())
    Raise(Err::Overflow);
  return static_cast<Integer>(value);
}

}  // namespace

// ---- ClimateYearForSolarCells -----------------------------------------------------------------

ClimateYearForSolarCells::ClimateYearForSolarCells(const SVEBY16_ClimateClass& year)
    : year_(year), demand_(kUnits * 3 * 3 * kClasses, 0.0f), written_(kUnits * 3 * 3 * kClasses, false) {}

// TempIndex is shifted by 100 to start at 0: unit 1, week-day type 2, day part 1, class -5 gives
// ((1 * 3 + 2) * 3 + 1) * 201 + 95 = 3311.
std::size_t ClimateYearForSolarCells::Cell(int Unit, int WeekDay, int DayPart, int TempIndex) {
  Check(Unit, 0, kUnits - 1);
  Check(WeekDay, 0, 2);
  Check(DayPart, 0, 2);
  Check(TempIndex, -100, 100);
  return static_cast<std::size_t>(((Unit * 3 + WeekDay) * 3 + DayPart) * kClasses + TempIndex + 100);
}

// year_ is a reference, so the climate year must outlive this object.
std::string ClimateYearForSolarCells::Radiation_FindIndex(int TempI) const { return year_.Radiation_FindIndex(TempI); }

Single ClimateYearForSolarCells::Radiation(int typ, int Månad, int Klockslag, int TempI) const {
  return year_.Radiation(typ, Månad, Klockslag, TempI);
}

Single ClimateYearForSolarCells::RadiationPart(int typ, int Månad, int Klockslag, int TempI) const {
  return year_.RadiationPart(typ, Månad, Klockslag, TempI);
}

Integer ClimateYearForSolarCells::Priority(int Unit) const { return year_.Priority(Unit); }

// The written_ flag is needed beside the value because 0 is a real remaining demand: once a
// consumer is fully covered, the year's own figure must not come back.
Single ClimateYearForSolarCells::Demand(int Unit, int WeekDay, int DayPart, int TempIndex) const {
  const std::size_t c = Cell(Unit, WeekDay, DayPart, TempIndex);
  return written_[c] ? demand_[c] : static_cast<Single>(year_.Demand(Unit, WeekDay, DayPart, TempIndex));
}

void ClimateYearForSolarCells::SetDemand(int Unit, int WeekDay, int DayPart, int TempIndex, Single Value) {
  const std::size_t c = Cell(Unit, WeekDay, DayPart, TempIndex);
  demand_[c] = Value;
  written_[c] = true;
}

// ---- SolarCells_OneConsumer_Class -------------------------------------------------------------

SolarCells_OneConsumer_Class::SolarCells_OneConsumer_Class()
    : demand_(static_cast<std::size_t>(kLayers) * kHourSlots, 0.0f),
      produce_(3u * kHourSlots, 0.0f),
      deliver_(kHourSlots, 0.0f) {}

Single SolarCells_OneConsumer_Class::Deliver(int Mon, int Day, int Hr) const { return deliver_[HourSlot(Mon, Day, Hr)]; }

void SolarCells_OneConsumer_Class::Deliver(int Mon, int Day, int Hr, Single Value) {
  deliver_[HourSlot(Mon, Day, Hr)] = Value;
}

// Not const, because slot 0 is derived and stored on each read. After 10 is written to slot 0 and
// then 4 to slot 2, reading slot 0 gives 10 - 4 = 6.
Single SolarCells_OneConsumer_Class::Produce(int Step, int Mon, int Day, int Hr) {
  Check(Step, 0, 2);
  const std::size_t h = HourSlot(Mon, Day, Hr);
  produce_[h] = produce_[kHourSlots + h] - produce_[2 * kHourSlots + h];
  return produce_[static_cast<std::size_t>(Step) * kHourSlots + h];
}

void SolarCells_OneConsumer_Class::Produce(int Step, int Mon, int Day, int Hr, Single Value) {
  Check(Step, 0, 2);
  const std::size_t h = HourSlot(Mon, Day, Hr);
  // Calculating the same hour again replaces its earlier production instead of adding to it.
  if (Step == 0) {
    produce_[h] = 0.0f;
    produce_[kHourSlots + h] = Value;
    produce_[2 * kHourSlots + h] = Value;
  } else {
    produce_[static_cast<std::size_t>(Step) * kHourSlots + h] = Value;
  }
}

Single SolarCells_OneConsumer_Class::Demand(int Step, int Mon, int Day, int Hr) const {
  return demand_[LayerSlot(Step, kLayers, Mon, Day, Hr)];
}

void SolarCells_OneConsumer_Class::Set_Demand_24Hr(int Step, int Mon, int Day, Integer Variation, Single Value1,
                                                   Single Value2) {
  // The indexes are checked before Variation, so a bad date raises error 9 even when the profile
  // is unknown too.
  const std::size_t first = LayerSlot(Step, kLayers, Mon, Day, 0);
  if (Variation < -2 || Variation > 2) {
    MsgBox("Value " + std::to_string(Variation) +
               " in fourth parameter are not implemented, in call to SolarCells_OneConsumer_Class.Set_Demand_24Hr",
           vbOKOnly);
    return;
  }
  // Dividing by 23 fits whole periods between hour 0 and hour 23, so both ends of the day nearly
  // meet. With Variation 1, Value1 10 and Value2 2, hour 0 gives 10, hour 6 about 12 and hour 17
  // about 8.
  for (int h = 0; h < kHours; ++h) {
    double value = Value1;
    switch (Variation) {
      case 1: value = static_cast<double>(Value2) * std::sin(h / 23.0 * 2.0 * kPiSolarCell) + Value1; break;
      case 2: value = (h <= 7 || h >= 19) ? Value2 : Value1; break;
      case -1: value = static_cast<double>(Value2) * std::sin(h / 23.0 * 4.0 * kPiSolarCell) + Value1; break;
      // The shift of 12 hours puts the high point near hour 17 and the low point near hour 5 when
      // Value2 is positive.
      case -2: value = static_cast<double>(Value2) * std::sin((h + 12) / 23.0 * 2.0 * kPiSolarCell) + Value1; break;
      default: break;
    }
    demand_[first + static_cast<std::size_t>(h)] = static_cast<Single>(value);
  }
}

void SolarCells_OneConsumer_Class::Set_Demand_Step(int Step, Single /*Value*/) {
  // Date 0, 0, 0 yields the start of the layer and checks Step once; HourSlot then adds the date.
  // Slots of month 0 and day 0 keep their old values.
  const std::size_t layer = LayerSlot(Step, kLayers, 0, 0, 0);
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= 31; ++d)
      for (int h = 0; h < kHours; ++h) demand_[layer + HourSlot(m, d, h)] = 100.0f;
}

void SolarCells_OneConsumer_Class::Set_Demand_Raw() { Set_Demand_Step(0, 0.0f); }

// ---- SolarCells_HeaterConsumer_Class ----------------------------------------------------------

std::shared_ptr<SolarCells_OneConsumer_Class> SolarCells_HeaterConsumer_Class::OneConsumer(int Index) {
  // Get creates a missing record, so null here means an unknown index and nothing else.
  switch (Index) {
    case 0: return Sum.Get();
    case 1: return Heat.Get();
    case 2: return HotWater.Get();
    case 3: return VentHeat.Get();
    default: return nullptr;
  }
}

void SolarCells_HeaterConsumer_Class::OneConsumer(int Index, std::shared_ptr<SolarCells_OneConsumer_Class> record) {
  // A null record empties the field; the next access then builds a fresh one with zeroed tables.
  switch (Index) {
    case 0: Sum.Set(std::move(record)); break;
    case 1: Heat.Set(std::move(record)); break;
    case 2: HotWater.Set(std::move(record)); break;
    case 3: VentHeat.Set(std::move(record)); break;
    default: break;
  }
}

// ---- SolarCells_AllConsumer_Class -------------------------------------------------------------

SolarCells_AllConsumer_Class::SolarCells_AllConsumer_Class() {
  // Twelve records of about 1.2 MB are built here, so a new cell costs some 14 MB. The profiles go
  // to layer 2, and day 31 is filled even in shorter months. Heat, HotWater and VentHeat are
  // filled in heater 2, not in the cell's own fields of those names.
  for (int m = 1; m <= 12; ++m) {
    // The base grows with the distance from June: January 2 * |6 - 1| = 10, June 0, December 12.
    // The daily wave adds up to 1 on either side.
    const Single base = static_cast<Single>(2 * std::abs(6 - m));
    for (int d = 1; d <= 31; ++d) {
      const std::shared_ptr<SolarCells_HeaterConsumer_Class> heater = Heater(2);
      heater->Heat->Set_Demand_24Hr(2, m, d, -2, base, 1.0f);
      heater->VentHeat->Set_Demand_24Hr(2, m, d, -2, base, 1.0f);
      heater->HotWater->Set_Demand_24Hr(2, m, d, -1, base, 1.0f);
      for (AutoNew<SolarCells_OneConsumer_Class>* record :
           {&BuildingAux, &BuildingLight, &BuildingUtility, &Fan, &CoolWater, &CoolAir, &TenantLight, &TenantUtility,
            &TenantAux})
        (*record)->Set_Demand_24Hr(2, m, d, -1, base, 1.0f);
    }
  }
}

// The count is 0 until first set and does not limit Heater, which accepts 0..25 regardless.
void SolarCells_AllConsumer_Class::Heaters_NrOf(Integer Value) {
  heatersNrOf_ = Value < 1 ? Integer{1} : (Value > 25 ? Integer{25} : Value);
}

std::shared_ptr<SolarCells_HeaterConsumer_Class> SolarCells_AllConsumer_Class::Heater(int Index) {
  Check(Index, 0, kHeaters - 1);
  std::shared_ptr<SolarCells_HeaterConsumer_Class>& heater = heaters_[static_cast<std::size_t>(Index)];
  if (!heater) heater = std::make_shared<SolarCells_HeaterConsumer_Class>();
  return heater;
}

// Handing out the field rather than its record lets one switch serve both reading and replacing,
// and creates nothing by itself. Numbers 1..5 are also the units for which DistrubSorarElectric
// asks Priority and Demand.
AutoNew<SolarCells_OneConsumer_Class>* SolarCells_AllConsumer_Class::Field(int Index) {
  switch (Index) {
    case 1: return &Heat;
    case 2: return &HotWater;
    case 3: return &VentHeat;
    case 4: return &CoolWater;
    case 5: return &CoolAir;
    case 6: return &Fan;
    case 7: return &BuildingLight;
    case 8: return &BuildingUtility;
    case 9: return &BuildingAux;
    case 10: return &TenantLight;
    case 11: return &TenantUtility;
    case 12: return &TenantAux;
    default: return nullptr;
  }
}

std::shared_ptr<SolarCells_OneConsumer_Class> SolarCells_AllConsumer_Class::OneConsumer(int Index, int HeaterIndex,
                                                                                        int HeaterUser) {
  // A HeaterIndex outside 0..25 raises error 9, whereas an unknown HeaterUser gives null.
  if (Index == 0) return Heater(HeaterIndex)->OneConsumer(HeaterUser);
  AutoNew<SolarCells_OneConsumer_Class>* field = Field(Index);
  return field ? field->Get() : nullptr;
}

void SolarCells_AllConsumer_Class::OneConsumer(int Index, int HeaterIndex, int HeaterUser,
                                               std::shared_ptr<SolarCells_OneConsumer_Class> record) {
  if (Index == 0) {
    Heater(HeaterIndex)->OneConsumer(HeaterUser, std::move(record));
    return;
  }
  if (AutoNew<SolarCells_OneConsumer_Class>* field = Field(Index)) field->Set(std::move(record));
}

void SolarCells_AllConsumer_Class::Set_Demand_Raw() {
  // Field covers every index in this range, so the pointer needs no null test.
  for (int i = 3; i <= 12; ++i) (*Field(i))->Set_Demand_Raw();
}

// ---- Solarcell_Class --------------------------------------------------------------------------

Solarcell_Class::Solarcell_Class() {
  // cells_ holds one element more than SolarCell_NrOf: the spare cell 0, then the numbered cells.
  // Solarcell indexes by this relation, so the count and the vector must change together.
  cells_.push_back(std::make_shared<SolarCells_AllConsumer_Class>());
  cells_.push_back(std::make_shared<SolarCells_AllConsumer_Class>());
}

void Solarcell_Class::AddSolarCell(Integer /*NrOf*/) {
  // The new count is checked before the vector is touched, so an overflow leaves both unchanged.
  SolarCell_NrOf = CheckedInteger(static_cast<long>(SolarCell_NrOf) + 1);
  cells_.resize(static_cast<std::size_t>(SolarCell_NrOf) + 1);
  cells_.back() = std::make_shared<SolarCells_AllConsumer_Class>();
}

void Solarcell_Class::RemoveSolarCell(Integer /*Index*/) {
  // The spare cell 0 stays: there must be a numbered cell to remove.
  if (SolarCell_NrOf < 1) Raise(Err::InvalidCall);
  cells_.pop_back();
  --SolarCell_NrOf;
}

std::shared_ptr<SolarCells_AllConsumer_Class> Solarcell_Class::Solarcell(int Index) const {
  // No int exceeds the upper limit, so this rejects negative indexes only. With SolarCell_NrOf 1,
  // index 5 then falls back to cell 0.
  Check(Index, 0, std::numeric_limits<int>::max());
  return Index > SolarCell_NrOf ? cells_[0] : cells_[static_cast<std::size_t>(Index)];
}

void Solarcell_Class::Solarcell(int Index, std::shared_ptr<SolarCells_AllConsumer_Class> cell) {
  Check(Index, 0, std::numeric_limits<int>::max());
  cells_[Index > SolarCell_NrOf ? 0u : static_cast<std::size_t>(Index)] = std::move(cell);
}

// The reference outlives the local pointer because cells_ still holds the cell; it ends when that
// cell is replaced or removed.
SolarCells_AllConsumer_Class& Solarcell_Class::CellOrFail(int Index) const {
  const std::shared_ptr<SolarCells_AllConsumer_Class> cell = Solarcell(Index);
  if (!cell) Raise(Err::ObjectNotSet);
  return *cell;
}

SolarCellClimate& Solarcell_Class::MotherOrFail() const {
  if (!Mother) Raise(Err::ObjectNotSet);
  return *Mother;
}

Single Solarcell_Class::SolarCell_Produced(int Index, int Step, int Mon, int Day, int Hr) const {
  // Unlike Solarcell there is no fallback to the spare cell: an index above the count raises error
  // 9.
  Check(Index, 0, SolarCell_NrOf);
  const std::shared_ptr<SolarCells_AllConsumer_Class>& cell = cells_[static_cast<std::size_t>(Index)];
  if (!cell) Raise(Err::ObjectNotSet);
  return cell->Myself->Produce(Step, Mon, Day, Hr);
}

Single Solarcell_Class::Get_Produced_Energy_Date(int HeaterNrOfSolarcell, int /*Month_*/, int /*Day_*/,
                                                 int /*Hour_*/, int /*User*/, int /*HeaterIndex*/,
                                                 int /*HeaterUser*/) const {
  Check(HeaterNrOfSolarcell, 0, 25);
  return 0.0f;
}

void Solarcell_Class::DistrubutePower(const SolarCellClimate* RadiationBase, int TempIndex, Integer Calcmode) {
  // RadiationBase supplies just the list of dates; radiation, priorities and demand come from
  // Mother, which may be a different object.
  if (!RadiationBase) Raise(Err::ObjectNotSet);
  const std::string s = RadiationBase->Radiation_FindIndex(TempIndex);
  const bool produce = Calcmode == 1;

  // The search starts at position 1, so a class number must precede the semicolon: "5;1-12" is a
  // list, "5" goes to the else branch.
  if (s.size() > 1 && s.find(';', 1) != std::string::npos) {
    // Skipping the class number also keeps its minus sign, as in "-5;1-12", from being taken for
    // the dash of a date.
    std::size_t start = s.find(';') + 1;  // the class number comes first
    while (true) {
      const std::size_t end = s.find(';', start);
      const std::string element = s.substr(start, end == std::string::npos ? std::string::npos : end - start);
      const std::size_t dash = element.find('-');
      if (dash != std::string::npos) {
        const std::size_t dash2 = element.find('-', dash + 1);
        Actual_Month = CInt(Val(element.substr(0, dash)));
        // "1-12" gives month 1, day 12; text after a second dash is ignored.
        Actual_Day = CInt(Val(element.substr(dash + 1, dash2 == std::string::npos ? std::string::npos : dash2 - dash - 1)));
        const Integer weekDay = GetWeekDayIndex(Actual_Month, Actual_Day);
        if (produce) {
          SolarCellClimate& mother = MotherOrFail();
          // Writing step 0 first makes the hour's whole output free, and DistrubSorarElectric then
          // draws on it. The loop counter is the member because the callee reads it; it is left at
          // 24, outside the hour range.
          for (Actual_Hr = 0; Actual_Hr <= 23; ++Actual_Hr) {
            const Single r = mother.RadiationPart(0, Actual_Month, Actual_Hr, TempIndex);
            const Single g = PowerGen(0, Actual_Month, Actual_Day, TempIndex);
            CellOrFail(1).Myself->Produce(0, Actual_Month, Actual_Day, Actual_Hr, g * r);
            DistrubSorarElectric(1, weekDay, GetDayIndex(Actual_Hr), TempIndex);
          }
        }
      } else if (produce) {
        SolarCells_AllConsumer_Class& cell = CellOrFail(1);
        for (Actual_Hr = 0; Actual_Hr <= 23; ++Actual_Hr) {
          cell.Myself->Produce(0, Actual_Month, Actual_Day, Actual_Hr, 0.0f);
          cell.OneConsumer(0, 0, 0)->Deliver(Actual_Month, Actual_Day, Actual_Hr, 0.0f);
        }
      }
      if (end == std::string::npos) break;
      start = end + 1;
    }
  } else if (produce) {
    SolarCells_AllConsumer_Class& cell = CellOrFail(1);
    for (Actual_Hr = 0; Actual_Hr <= 23; ++Actual_Hr)
      for (int k = 0; k <= 2; ++k) cell.Myself->Produce(k, Actual_Month, Actual_Day, Actual_Hr, 0.0f);
  }
}

void Solarcell_Class::DistrubSorarElectric(int SolarCellIndex, int WeekDayIndex, int DayIndex, int TempIndex) {
  SolarCellClimate& mother = MotherOrFail();
  SolarCells_AllConsumer_Class& cell = CellOrFail(SolarCellIndex);
  SolarCells_OneConsumer_Class& own = *cell.Myself;
  const int m = Actual_Month;
  const int d = Actual_Day;
  const int h = Actual_Hr;
  constexpr int kConsumers = 5;

  // Each level sees what the levels before it left in slot 2 of own. A consumer whose priority
  // lies outside 1..5 is passed over and its record keeps its old values.
  for (int level = 1; level <= 5; ++level) {
    std::array<bool, kConsumers + 1> inLevel{};
    std::array<Single, kConsumers + 1> demand{};
    Single total = 0.0f;
    for (int u = 1; u <= kConsumers; ++u) {
      if (mother.Priority(u) != level) continue;
      inLevel[u] = true;
      // A consumer cannot take a negative amount.
      demand[u] = std::max(0.0f, mother.Demand(u, WeekDayIndex, DayIndex, TempIndex));
      total += demand[u];
    }
    // No demand is negative here, so a total of 0 means that none is asked for. Leaving early also
    // keeps the division by total below from meeting 0.
    if (total <= 0.0f) {
      // Nothing to serve at this level: its consumers receive nothing this hour.
      for (int u = 1; u <= kConsumers; ++u) {
        if (!inLevel[u]) continue;
        SolarCells_OneConsumer_Class& consumer = *cell.OneConsumer(u);
        consumer.Produce(0, m, d, h, 0.0f);
        consumer.Deliver(m, d, h, 0.0f);
      }
      continue;
    }
    const Single available = own.Produce(2, m, d, h);
    Single given = 0.0f;
    // With 60 free and demands of 30 and 90, the amounts are 60 * 30 / 120 = 15 and 45, and
    // nothing is left. With 200 free they are 30 and 90, and 80 pass to the next level.
    for (int u = 1; u <= kConsumers; ++u) {
      if (!inLevel[u]) continue;
      // Short of power every consumer of the level gets its share of what is free; with power to
      // spare each gets its whole demand.
      const Single amount = available <= total ? available * (demand[u] / total) : demand[u];
      SolarCells_OneConsumer_Class& consumer = *cell.OneConsumer(u);
      consumer.Deliver(m, d, h, amount);
      consumer.Produce(0, m, d, h, amount);
      // Slot 1 holds the amount just written, so this must follow the Produce call above. The
      // rest, 30 - 15 = 15 in the example, is stored per week-day type, day part and class, so
      // other hours with the same key start from it.
      mother.SetDemand(u, WeekDayIndex, DayIndex, TempIndex, demand[u] - consumer.Produce(1, m, d, h));
      given += amount;
    }
    // Writing slot 2 alone keeps the hour's full production in slot 1. The lower limit absorbs
    // rounding when the shares add up to slightly more than was available.
    own.Produce(2, m, d, h, std::max(0.0f, available - given));
  }
}

Integer Solarcell_Class::Daynr(int Month_, int Day_) const {
  static constexpr int kLengths[11] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30};
  // February counts 28 days: 3 February is 31 + 3 = 34, and 31 December is 334 + 31 = 365.
  long day = Day_;
  for (int m = 1; m < Month_ && m <= 11; ++m) day += kLengths[m - 1];
  return CheckedInteger(day);
}

Integer Solarcell_Class::MWeekDay(int Month_, int Day_) const { return static_cast<Integer>(Daynr(Month_, Day_) % 7); }

Integer Solarcell_Class::GetWeekDayIndex(int Month_, int Day_) const {
  // 7 January gives remainder 0 and 3 February 34 % 7 = 6, so both are type 2; 8 January gives 1
  // and is type 1.
  const Integer w = MWeekDay(Month_, Day_);
  return w == 6 || w == 0 ? Integer{2} : Integer{1};
}

Integer Solarcell_Class::GetDayIndex(int Actual_Hr) const {
  return Actual_Hr >= 8 && Actual_Hr <= 17 ? Integer{1} : Integer{2};
}

Single Solarcell_Class::PowerGen(int /*Solarcell*/, int Actual_Month, int /*Actual_Day*/, int TempIndex) const {
  SolarCellClimate& mother = MotherOrFail();
  Single sum = 0.0f;
  // The result depends on month and class, not on the hour; the course over the day comes from
  // RadiationPart in DistrubutePower. Hourly values summing to 2400 give a mean of 100 and a
  // result of 30.
  for (int h = 0; h <= 23; ++h) sum += mother.Radiation(0, Actual_Month, h, TempIndex);
  return static_cast<Single>(static_cast<double>(sum / 24.0f) * 0.3);
}

}  // namespace qn7
