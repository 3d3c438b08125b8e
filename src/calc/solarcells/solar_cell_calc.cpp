#include "calc/solarcells/solar_cell_calc.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <utility>

#include "calc/run_driver.h"
#include "calc/season_blend.h"
#include "common/program_context.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_year_generator.h"
#include "model/climate/plane_sun.h"
#include "model/climate/sveby16_climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "model/input/bv_input.h"
#include "model/input/month_distrub_input.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/shading/sun_position.h"
#include "model/run/balance_tables.h"
#include "model/run/run_state.h"
#include "model/run/run_tables.h"
#include "model/supply/field_hours_of_year.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/message_box.h"
#include "platform/system_values.h"
#include "runtime/codepage.h"
#include "runtime/date.h"
#include "runtime/decimal_digits.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "settings/formatting.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"
#include "settings/language_texts.h"

namespace qn7 {

namespace {

constexpr double kSolPi = 3.1416;
constexpr Integer kSolarCellHeater = 14;
constexpr int kSolReportFailedText = 9941;
constexpr const char* kSolYearUndefined = "In Class:SolarcellDetailedClass:GetEnergy, Year are not defined!";

Single SolDegToRad(double x) { return static_cast<Single>(x * kSolPi / 180.0); }
Single SolRadToDeg(double x) { return static_cast<Single>(x / kSolPi * 180.0); }

void SolCheck(long v, long lo, long hi) {
  if (v < lo || v > hi) Raise(Err::SubscriptOutOfRange);
}

// The project's hourly climate year.
class SolProjectClimate : public SolarCellHourlyClimate {
 public:
  explicit SolProjectClimate(const SVEBY16_ClimateClass& year) : year_(year) {}
  Single Radiation_Clean(int typ, int month, int hour, int day) const override {
    return year_.Radiation_Clean(typ, month, hour, day);
  }
  Single Temp(int month, int day, int hour) const override { return year_.Temp(month, day, hour); }

 private:
  const SVEBY16_ClimateClass& year_;
};

// A climate without an hourly year: no radiation, 0 degC.
class SolNoHourlyYear : public SolarCellHourlyClimate {
 public:
  Single Radiation_Clean(int, int, int, int) const override { return 0.0f; }
  Single Temp(int, int, int) const override { return 0.0f; }
};

// The extra users' mean power over the hours of the day part, W/m2.
Single SolExtraUsersPower(const BvInput& bv, int dayPart) {
  if (bv.Bv_Totalyta == 0.0f) return 0.0f;
  double sum = 0.0;
  for (int i = 0; i < bv.Bv_Antal_ExtraEl; ++i) {
    const ExtraElRecord& entry = bv.Bv_ExtraEl.at(i);
    sum += static_cast<double>(entry.Effekt) * 1000.0 * entry.Drifttid / bv.Bv_Totalyta /
           season_blend::kDayPartYearHours[dayPart];
  }
  return static_cast<Single>(sum);
}

Integer SolRoundHalfEven(double v) { return static_cast<Integer>(std::nearbyint(v)); }

// A day's hours as runs of one day part, in the hours' order: the demand of a day part is one row
// for all its hours.
struct PartRun {
  std::size_t part;
  int first, hours;
};
struct PartRuns {
  std::array<PartRun, 24> run{};
  std::size_t count = 0;
  explicit PartRuns(const std::array<Integer, 25>& partOfHour) {
    for (int h = 0; h <= 23; ++h) {
      const std::size_t part = static_cast<std::size_t>(partOfHour[static_cast<std::size_t>(h)]);
      if (count == 0 || run[count - 1].part != part) run[count++] = {part, h, 0};
      ++run[count - 1].hours;
    }
  }
  const PartRun* begin() const { return run.data(); }
  const PartRun* end() const { return run.data() + count; }
};

using Four = Single __attribute__((vector_size(16)));

}  // namespace

// ---- Consumers ----------------------------------------------------------------------------

void InternalUser_Class::FillRoomTypeLoads() {
  constexpr int kLighting = 1;
  constexpr int kMachines = 3;
  ResultatClass& run = YearResult();
  const BvInput& bv = Bv();
  for (int row = 0; row < kRows; ++row) {
    const int season = row < 2 ? season_blend::kSummer : season_blend::kWinter;
    const int dayPart = row % 2 + 1;
    auto& r = run_.roomTypeLoads[static_cast<std::size_t>(row)];
    const Single light = run.User(kLighting, season)->Ene(dayPart);
    const Single machines = run.User(kMachines, season)->Ene(dayPart);
    const Single extra = SolExtraUsersPower(bv, dayPart);
    // The run keeps the loads of one user day; both user days take them.
    r[6] = r[7] = light;
    r[10] = r[11] = machines;
    r[12] = r[13] = extra;
  }
}

void InternalUser_Class::ClearUnAware() {
  const RunTables& rt = runTables();
  const BalanceTables& bt = balanceTables();
  // The run's table in its own order (the user day fastest, then the day part and the class).
  static_assert(std::decay_t<decltype(rt.Lv_FanPowerTable)>::size() == 2 * 2 * kClasses);
  const Single* from = rt.Lv_FanPowerTable.data();
  for (int c = kClassMin; c <= kClassMax; ++c)
    for (int p = 1; p <= 2; ++p)
      for (int u = 1; u <= 2; ++u) Fan(u, p, c) = *from++;
  for (int p = 1; p <= 2; ++p) {
    const int low = std::clamp<int>(bt.Kv_LowestUsedClass.at(p), kClassMin, kClassMax);
    const int high = std::clamp<int>(bt.Kv_HighestUsedClass.at(p), kClassMin, kClassMax);
    for (int u = 1; u <= 2; ++u) {
      for (int c = kClassMin; c < low; ++c) Fan(u, p, c) = Fan(u, p, low);
      for (int c = high + 1; c <= kClassMax; ++c) Fan(u, p, c) = Fan(u, p, high);
    }
  }
  const int low = std::clamp<int>(bt.Kv_LowestUsedClass.at(0), kClassMin + 1, kClassMax);
  const int high = std::clamp<int>(bt.Kv_HighestUsedClass.at(0), kClassMin, kClassMax);
  for (int t = low; t <= high; ++t)
    for (int p = 1; p <= 2; ++p)
      if (rt.Kv_UserDayHours.at(p, t) == 0.0f)
        for (int u = 1; u <= 2; ++u) Fan(u, p, t) = Fan(u, p, t - 1);
}

void InternalUser_Class::TakeRunValues() {
  RunValues& v = run_;
  const MonthDistrubInput& md = MonthDistrub();
  v.monthShares = md.MonthDistrub_Control.at(1) == 1 ? 1 : 0;
  for (int g = 0; g <= 6; ++g)
    for (int m = 0; m <= 12; ++m) v.monthFactor[static_cast<std::size_t>(g * 13 + m)] = md.MonthDistrub_Factors.at(g, m);
  v.twoUserDays = runTables().Bl_TwoUserDays ? 1 : 0;
  const BBR_Class& bbr = RegulationCheck();
  v.lightShare = bbr.Fastighetsel_Belysning_Andelskvot();
  v.machineShare = bbr.Fastighetsel_Maskiner_Andelskvot();
  v.extraShare = bbr.Fastighetsel_Extra_Andelskvot();
  // The run's table in its own order (the user day fastest, then the kind, the day part and the
  // class), into this one's (the class fastest).
  const auto& cool = balanceTables().CoolPowerByClass;
  static_assert(std::decay_t<decltype(cool)>::kKinds == 2 && sizeof(cool.cells) == sizeof(v.cool));
  const Single* from = cool.cells.data();
  for (int c = 0; c < kClasses; ++c)
    for (int p = 0; p <= 1; ++p)
      for (int kind = 0; kind <= 1; ++kind)
        for (int u = 0; u <= 1; ++u) v.cool[static_cast<std::size_t>(((u * 2 + kind) * 2 + p) * kClasses + c)] = *from++;
  const Primärenergi* supply = MyPrimEnergy();
  for (int w = 1; w <= kUnits; ++w) {
    const bool electric = supply != nullptr && w <= supply->UnitNr && supply->HasUnit(w) &&
                          supply->Unit(w).FuelNr == kElectricityFuel;
    v.electric[static_cast<std::size_t>(w)] = electric ? 1 : 0;
    if (!electric) continue;
    const auto& power = supply->Unit(w).DayPower;
    Single* to = unitPower_.Made(static_cast<std::size_t>(w - 1)).data();
    for (int p = 1; p <= 2; ++p)
      for (int kind = 1; kind <= 3; ++kind)
        for (int c = kClassMin; c <= kClassMax; ++c) *to++ = power.at(1, p, kind, c);
  }
}

InternalUser_Class::HourOfPowers InternalUser_Class::PowersOfHour(Integer Room, Integer WeekDay, Single YearPart,
                                                                  Integer Month, Integer Day, Integer DaysInMonth,
                                                                  Integer TempIndex, Integer DayPart) const {
  SolCheck(Room, 0, 100);
  SolCheck(Month, 1, 12);
  SolCheck(TempIndex, kClassMin, kClassMax);
  SolCheck(DayPart, 1, 2);
  const Integer userDay = (WeekDay == 1 || WeekDay == 7) && run_.twoUserDays != 0 ? 2 : 1;
  return {WeekDay, YearPart, Month, Day, DaysInMonth, TempIndex, DayPart, userDay};
}

Single InternalUser_Class::GetPowerValue(Integer Room, Integer WeekDay, Single YearPart, Integer Month, Integer Day,
                                         Integer DaysInMonth, Integer /*Hour*/, Integer Typ, Integer TempIndex,
                                         Integer DayPart) const {
  return PowerOf<true>(PowersOfHour(Room, WeekDay, YearPart, Month, Day, DaysInMonth, TempIndex, DayPart), Typ);
}

// Made part of each caller: one that names the channel leaves most of its tests out.
template <bool dated>
[[gnu::always_inline]] inline Single InternalUser_Class::PowerOf(const HourOfPowers& hour, Integer Typ) const {
  const Integer Month = hour.month, Day = hour.day, DaysInMonth = hour.daysInMonth;
  const Integer TempIndex = hour.tempIndex, DayPart = hour.dayPart;
  const Single YearPart = hour.yearPart;
  Integer w = 0;
  if (Typ >= 12 && Typ <= 36) w = Typ - 11;
  else if (Typ >= 37 && Typ <= 61) w = Typ - 36;
  else if (Typ >= 62 && Typ <= 86) w = Typ - 61;

  const RunValues& v = run_;
  if (dated && v.monthShares != 0) {
    const auto factor = [&](int group) { return v.monthFactor[static_cast<std::size_t>(group * 13 + Month)]; };
    Single F = 1.0f;
    if (Typ < 87) {
      F = factor(0);
      if (Typ == 2 || Typ == 3) F *= factor(1);
      else if (Typ == 4 || Typ == 5) F *= factor(3);
      else if (Typ == 6 || Typ == 7) F *= factor(6);
      else if (Typ >= 62 && Typ <= 86) F *= factor(5);
    }
    if (!(F > 0.99999f) && static_cast<Single>(Day) > static_cast<Single>(DaysInMonth) * F) return 0.0f;
  }
  const int u = hour.userDay;
  const std::size_t c = static_cast<std::size_t>(TempIndex - kClassMin);

  const auto load = [&](int column, Single share, bool property) {
    const Single winter = v.roomTypeLoads[static_cast<std::size_t>(DayPart + 1)][static_cast<std::size_t>(column)];
    const Single summer = v.roomTypeLoads[static_cast<std::size_t>(DayPart - 1)][static_cast<std::size_t>(column)];
    const Single L = (1.0f - YearPart) * winter + YearPart * summer;
    return property ? L * share : L * (1.0f - share);
  };
  const auto cool = [&](int kind) {
    return v.cool[static_cast<std::size_t>(((u - 1) * 2 + kind) * 2 + (DayPart - 1)) * kClasses + c];
  };
  switch (Typ) {
    case 0: case 1: case 11: return 0.0f;
    case 2: case 3: return load(6 + (u - 1), v.lightShare, Typ == 2);
    case 4: case 5: return load(10 + (u - 1), v.machineShare, Typ == 4);
    case 6: case 7: return load(12 + (u - 1), v.extraShare, Typ == 6);
    case 8: return cool(0);
    case 9: return cool(1);
    case 10: return Fan(u, DayPart, TempIndex);
    default: break;
  }
  if (w > 0) {
    if (v.electric[static_cast<std::size_t>(w)] == 0) return 0.0f;
    const int kind = Typ <= 36 ? 1 : Typ <= 61 ? 2 : 3;
    const auto* power = unitPower_.Find(static_cast<std::size_t>(w - 1));
    return power == nullptr ? 0.0f : (*power)[static_cast<std::size_t>((DayPart - 1) * 3 + (kind - 1)) * kClasses + c];
  }
  return -1.0f;
}

Single InternalUser_Class::PowerOf(const HourOfPowers& hour, Integer Typ) const { return PowerOf<true>(hour, Typ); }

template <bool dated>
[[gnu::always_inline]] inline void InternalUser_Class::ChannelsOfPowers(const HourOfPowers& hour, Single scale,
                                                                        std::array<Single, 12>& v) const {
  // The hour's values held apart from the row, which they are stored in after.
  const HourOfPowers h = hour;
  [&]<Integer... c>(std::integer_sequence<Integer, c...>) {
    ((v[static_cast<std::size_t>(c + 1)] = PowerOf<dated>(h, static_cast<Integer>(c + 1)) * scale), ...);
  }(std::make_integer_sequence<Integer, 11>());
}

void InternalUser_Class::RowOfPowers(const HourOfPowers& hour, Single scale, const std::vector<Integer>& units,
                                     Single* E) const {
  // Channels 1..11 each by its own name, worked out before any is stored: a store to the row
  // could otherwise be a store to the values they are worked out from.
  std::array<Single, 12> v;
  if (run_.monthShares != 0)
    ChannelsOfPowers<true>(hour, scale, v);
  else
    ChannelsOfPowers<false>(hour, scale, v);
  Single sum = 0.0f;
  for (std::size_t c = 1; c <= 11; ++c) {
    E[c] = v[c];
    sum += v[c];
  }
  for (const Integer c : units) {
    const Single value = PowerOf<true>(hour, c) * scale;
    E[c] = value;
    sum += value;
  }
  E[0] = sum;
}

bool InternalUser_Class::SamePowersAs(const InternalUser_Class& o) const {
  if (std::memcmp(&run_, &o.run_, sizeof run_) != 0) return false;
  for (std::size_t u = 1; u <= kUnits; ++u) {
    if (run_.electric[u] == 0) continue;
    const auto* a = unitPower_.Find(u - 1);
    const auto* b = o.unitPower_.Find(u - 1);
    if ((a == nullptr) != (b == nullptr) || (a != nullptr && std::memcmp(a->data(), b->data(), sizeof *a) != 0))
      return false;
  }
  return true;
}

void InternalUser_Class::KeepPowersOf(const InternalUser_Class& o) {
  run_ = o.run_;
  for (std::size_t u = 1; u <= kUnits; ++u)
    if (o.run_.electric[u] != 0)
      if (const auto* power = o.unitPower_.Find(u - 1)) unitPower_.MadeWhole(u - 1) = *power;
}

// ---- The object ---------------------------------------------------------------------------

SolarcellDetailedClass::SolarcellDetailedClass() { show_.fill(1); }

void InternalUser_Class::StartAfresh() {
  solar_cell_detail::MadeOnUse<std::array<Single, 2 * 3 * kClasses>, kUnits> unitPower = std::move(unitPower_);
  *this = InternalUser_Class();
  unitPower_ = std::move(unitPower);
  unitPower_.SpareAll();
}

void SolarcellDetailedClass::StartAfresh() {
  // Fresh values, the tables left out: they are made of the spares they leave.
  InternalUser.StartAfresh();
  InternalUser_Class internalUser = std::move(InternalUser);
  auto levels = std::move(levelChannel_);
  auto demand = std::move(demand_);
  auto demandRows = std::move(demandRows_);
  auto sums = std::move(sums_);
  auto production = std::move(distributedProduction_);
  auto distributedLevels = std::move(distributedLevels_);
  // What the spares hold goes with them.
  const std::array<UnitHoursWritten, kMaxPlace> placeWritten = placeWritten_;
  const RowsUnits rowsUnits = rowsUnits_;
  *this = SolarcellDetailedClass();
  placeWritten_ = placeWritten;
  rowsUnits_ = rowsUnits;
  InternalUser = std::move(internalUser);
  levelChannel_ = std::move(levels);
  demand_ = std::move(demand);
  demandRows_ = std::move(demandRows);
  sums_ = std::move(sums);
  distributedProduction_ = std::move(production);
  distributedLevels_ = std::move(distributedLevels);
  levelChannel_.SpareAll();
  demand_.SpareAll();
  demandRows_.SpareAll();
  sums_.SpareAll();
  distributedProduction_.SpareAll();
  distributedLevels_.SpareAll();
}

Primärenergi& SolarcellDetailedClass::Supply() const {
  Primärenergi* supply = supply_ != nullptr ? supply_ : MyPrimEnergy();
  if (supply == nullptr) Raise(Err::ObjectNotSet);
  return *supply;
}

bool SolarcellDetailedClass::HasHourlyYear() const { return climate_ != nullptr || projectInput().SVEBY16 > 0; }

const SolarCellHourlyClimate& SolarcellDetailedClass::Climate() const {
  if (climate_ != nullptr) return *climate_;
  if (!HasHourlyYear()) {
    static const SolNoHourlyYear none;
    return none;
  }
  static thread_local const SVEBY16_ClimateClass* lastYear = nullptr;
  static thread_local std::unique_ptr<SolProjectClimate> adapter;
  const SVEBY16_ClimateClass& year = MyClimate().D().YearOfTheRun();
  if (lastYear != &year || !adapter) {
    adapter = std::make_unique<SolProjectClimate>(year);
    lastYear = &year;
  }
  return *adapter;
}

YearPlace SolarcellDetailedClass::SunPlace() const {
  ClimateClass& site = MyClimate();
  // The project's hourly year was made at its site, up to some 150 km from the reference station
  // whose position the climate holds: the sun stands where the hours were made.
  if (climate_ == nullptr && projectInput().SVEBY16 > 0)
    if (const std::optional<YearPlace> made = site.D().PlaceOfTheRun()) return *made;
  return {site.Latitude, site.Longitude};
}

Single SolarcellDetailedClass::HourTemp(Integer Month, Integer Day, Integer Hour) const {
  SolCheck(Month, 1, 12);
  SolCheck(Day, 1, kDays);
  SolCheck(Hour, 0, 23);
  return Climate().Temp(Month, Day, Hour);
}

Single SolarcellDetailedClass::HourRadiation(Integer Month, Integer Day, Integer Hour) const {
  SolCheck(Month, 1, 12);
  SolCheck(Day, 1, kDays);
  SolCheck(Hour, 0, 23);
  return Climate().Radiation_Clean(1, Month, Hour, Day);
}

Single SolarcellDetailedClass::EnergiDemand(Integer Unit, Integer TheMonth, Integer TheDay, Integer TheTime,
                                            Integer Channel) const {
  SolCheck(Unit, 0, kUnitIndexes - 1);
  SolCheck(TheMonth, 1, 12);
  SolCheck(TheDay, 1, kDays);
  SolCheck(TheTime, 0, kHours - 1);
  SolCheck(Channel, -1, 100);
  if (Unit == 0) {
    if (demandDue_) FillDemand();
    // The hour's day part's row; the sums only in the hours a distribution formed them.
    if (TheTime == 24 || (Channel >= 90 && Channel <= 96 && !demandSumsWritten_.Has(HourAt(TheMonth, TheDay, TheTime))))
      return 0.0f;
    return DemandRow(TheMonth, TheDay, dayPartOfHour_[static_cast<std::size_t>(TheTime)])[Channel];
  }
  const HourTable* table = demand_.Find(static_cast<std::size_t>(Unit));
  if (table == nullptr) return 0.0f;
  return (*table)[HourAt(TheMonth, TheDay, TheTime) * kChannels + static_cast<std::size_t>(Channel + 1)];
}

Integer SolarcellDetailedClass::ShowParameter_Show(Integer Index) const {
  SolCheck(Index, 0, 100);
  return show_[static_cast<std::size_t>(Index)];
}

void SolarcellDetailedClass::ShowParameter_Show(Integer Index, Integer value) {
  SolCheck(Index, 0, 100);
  show_[static_cast<std::size_t>(Index)] = value;
}

Single SolarcellDetailedClass::Temp(Integer DayPart, Integer Month, Integer Day) const {
  SolCheck(DayPart, 0, 2);
  SolCheck(Month, 1, 12);
  SolCheck(Day, 1, kDays);
  return demandIn_.temp[TempAt(DayPart, Month, Day)];
}

Single SolarcellDetailedClass::COLLECTED_Pos(Integer Month, Integer Day, Integer Hour) const {
  SolCheck(Month, 1, 12);
  SolCheck(Day, 1, kDays);
  SolCheck(Hour, 0, kHours - 1);
  return collected_[HourAt(Month, Day, Hour)];
}

void SolarcellDetailedClass::SetCOLLECTED_Pos(Integer Month, Integer Day, Integer Hour, Single value) {
  SolCheck(Month, 1, 12);
  SolCheck(Day, 1, kDays);
  SolCheck(Hour, 0, kHours - 1);
  collected_[HourAt(Month, Day, Hour)] = value;
}

Single SolarcellDetailedClass::DaySums(Integer Unit, Integer Month, Integer Day, Integer Channel) const {
  SolCheck(Unit, 0, kUnitIndexes - 1);
  SolCheck(Month, 1, 12);
  SolCheck(Day, 1, kDays);
  SolCheck(Channel, -1, 100);
  const UnitSums* sums = sums_.Find(static_cast<std::size_t>(Unit));
  return sums == nullptr ? 0.0f
                         : sums->day[static_cast<std::size_t>(((Month - 1) * kDays + (Day - 1)) * kChannels + Channel + 1)];
}

Single SolarcellDetailedClass::MonthSums(Integer Unit, Integer Month, Integer Channel) const {
  SolCheck(Unit, 0, kUnitIndexes - 1);
  SolCheck(Month, 1, 12);
  SolCheck(Channel, -1, 100);
  return MonthOf(sums_.Find(static_cast<std::size_t>(Unit)), Month, Channel);
}

Single SolarcellDetailedClass::YearSums(Integer Unit, Integer Channel) const {
  SolCheck(Unit, 0, kUnitIndexes - 1);
  SolCheck(Channel, -1, 100);
  return YearOf(sums_.Find(static_cast<std::size_t>(Unit)), Channel);
}

void SolarcellDetailedClass::Lattitude(Single v) {
  lattitude_ = v;
  latitudeRad_ = SolDegToRad(v);
}
void SolarcellDetailedClass::Longitude(Single v) {
  longitude_ = v;
  longitudeRad_ = SolDegToRad(v);
}
void SolarcellDetailedClass::Declination(Single v) {
  declination_ = v;
  declinationRad_ = SolDegToRad(v);
}

Integer SolarcellDetailedClass::LevelMax(Integer Unit) const {
  SolCheck(Unit, 1, kMaxPlace);
  return levelMax_[static_cast<std::size_t>(Unit - 1)];
}
Integer SolarcellDetailedClass::LevelCount(Integer Unit, Integer Level) const {
  SolCheck(Unit, 1, kMaxPlace);
  SolCheck(Level, 0, 100);
  return levelCount_[static_cast<std::size_t>((Unit - 1) * kLevels + Level)];
}
Integer SolarcellDetailedClass::LevelChannel(Integer Unit, Integer Level, Integer Place) const {
  SolCheck(Unit, 1, kMaxPlace);
  SolCheck(Level, 0, 100);
  SolCheck(Place, 0, 100);
  const LevelChannels* channels = levelChannel_.Find(static_cast<std::size_t>(Unit - 1));
  return channels == nullptr ? Integer{0} : (*channels)[static_cast<std::size_t>(Level * kLevels + Place)];
}

// ---- Calendar -----------------------------------------------------------------------------

Long SolarcellDetailedClass::NrOfDays(Integer pMonth, Integer pYear) {
  if (pMonth == 2) return pYear % 4 == 0 ? 29 : 28;
  if (pMonth == 4 || pMonth == 6 || pMonth == 9 || pMonth == 11) return 30;
  return 31;
}

double SolarcellDetailedClass::SetDate(Integer ThisYear, Integer Month, Integer DayOfMonth) {
  // Years the calendar cannot hold (year 0 after an unknown climate generation) take 2016's.
  const int year = ThisYear >= 100 && ThisYear <= 9998 ? ThisYear : 2016;
  return DateSerial(year, Month, DayOfMonth).Serial();
}

Integer SolarcellDetailedClass::DayOfYear(Integer ThisYear, Integer Month, Integer Day) {
  const Date d(SetDate(ThisYear, Month, Day));
  return static_cast<Integer>(d - DateSerial(qn7::Year(d), 1, 0));
}

Integer SolarcellDetailedClass::WeekDayOf(Integer ThisYear, Integer Month, Integer Day) {
  return static_cast<Integer>(Weekday(Date(SetDate(ThisYear, Month, Day))));
}

Integer SolarcellDetailedClass::RunYear() {
  const Integer year = YearOfGeneration(projectInput().SVEBY16_Generation);
  // The calendar of 2016 serves a year the climate data does not name.
  return year != 0 ? year : 2016;
}

Integer SolarcellDetailedClass::YearOfGeneration(Integer generation) {
  switch (generation) {
    case 1: return 2015;
    case 0: case 2: return 2016;
    case 3: return 2018;
    case 4: return 2019;
    default: return 0;
  }
}

// ---- Entry points -------------------------------------------------------------------------

void SolarcellDetailedClass::RunAll() {
  InternalUser.FillRoomTypeLoads();
  InternalUser.ClearUnAware();
  PrepareDemand();
  RunSolar();
}

void SolarcellDetailedClass::RunSolar() {
  reportFailureTold_ = false;
  Primärenergi& supply = Supply();
  if (!supply.SolarcellExist()) return;
  if (demandDue_) FillDemand(true);
  // The units' levels and productions first: each unit's distribution over the demand depends on
  // the units distributed before it, so they are distributed again all or none.
  bool same = demandHoldsDistributed_ && distributed_.count == supply.SolarcellNr;
  for (Integer i = 1; i <= supply.SolarcellNr; ++i) {
    const Integer u = supply.SolarcellId.at(i);
    SetPriorytilevels(u, i);
    ProductionMadeOf madeOf = Produce(u, i);
    same = SameAsDistributed(u, i) && same;
    // The record now holds this production.
    productionMadeOf_[static_cast<std::size_t>(u - 1)] = std::move(madeOf);
  }
  distributed_.count = supply.SolarcellNr;
  if (same) {
    for (Integer i = 1; i <= supply.SolarcellNr; ++i) Report(supply.SolarcellId.at(i));
    return;
  }
  if (demandHoldsDistributed_) ZeroDemandSums();
  for (Integer i = 1; i <= supply.SolarcellNr; ++i) {
    const Integer u = supply.SolarcellId.at(i);
    // From the record, which holds what Produce made (the production of the last unit stays).
    DistrubEnergyOnly(u, distributedProduction_.Find(static_cast<std::size_t>(u - 1))->data());
    Report(u);
  }
  demandHoldsDistributed_ = true;
}

SolarcellDetailedClass::ProductionMadeOf SolarcellDetailedClass::ProductionKey(Integer Unit) const {
  ProductionMadeOf key;
  const PrimärEnergiUnits& unit = Supply().Unit(Unit);
  if (climate_ != nullptr || projectInput().SVEBY16 <= 0 || unit.PlaneSeesHorizon()) return key;
  const FieldHoursOfYear* field = unit.PlaneSunOfHours();
  if (field == nullptr || field != unit.PlaneHours.get()) return key;
  key.hours = unit.PlaneHours;
  key.field = field;
  key.unit = {unit.SolarArea, unit.SolarEfficiencyDirect, unit.SolarEfficiencyDiffuse, MinSol};
  key.valid = true;
  return key;
}

SolarcellDetailedClass::ProductionMadeOf SolarcellDetailedClass::Produce(Integer Unit, Integer i) {
  SolCheck(Unit, 1, kMaxPlace);
  const std::size_t place = static_cast<std::size_t>(Unit - 1);
  ProductionMadeOf key = ProductionKey(Unit);
  const ProductionMadeOf& made = productionMadeOf_[place];
  const Production* recorded = distributedProduction_.Find(place);
  const bool same = key.valid && made.valid && recorded != nullptr && key.field == made.field &&
                    !key.hours.owner_before(made.hours) && !made.hours.owner_before(key.hours) &&
                    std::memcmp(key.unit.data(), made.unit.data(), sizeof key.unit) == 0;
  if (!same) {
    GetEnergy(Unit, i);
    return key;
  }
  // What GetEnergy sets besides, and the hours it writes.
  const YearPlace sunPlace = SunPlace();
  Lattitude(sunPlace.latitude);
  Longitude(sunPlace.longitude);
  if (YearOfGeneration(projectInput().SVEBY16_Generation) == 0) MsgBox(kSolYearUndefined, vbOKOnly);
  thisYear_ = RunYear();
  for (int m = 1; m <= 12; ++m)
    for (int d = 1, days = ClimateYearMonthDays(m); d <= days; ++d)
      std::memcpy(&collected_[HourAt(m, d, 0)], &(*recorded)[HourAt(m, d, 0)], 24 * sizeof(Single));
  return key;
}

bool SolarcellDetailedClass::SameAsDistributed(Integer Unit, Integer i) {
  SolCheck(Unit, 1, kMaxPlace);
  const std::size_t place = static_cast<std::size_t>(Unit - 1);
  Distributed& d = distributed_;
  bool same = i <= distributed_.count && d.places[static_cast<std::size_t>(i - 1)] == Unit &&
              demand_.Find(static_cast<std::size_t>(Unit)) != nullptr && sums_.Find(static_cast<std::size_t>(Unit)) != nullptr &&
              sums_.Find(0) != nullptr;
  d.places[static_cast<std::size_t>(i - 1)] = Unit;
  // The levels as the distribution reads them: their counts, and the channels each count names.
  const Integer* counts = &levelCount_[place * kLevels];
  Integer* keptCounts = &d.levelCount[place * kLevels];
  const Integer* channels = Channels(Unit);
  const LevelChannels* kept = distributedLevels_.Find(place);
  same = same && kept != nullptr && d.levelMax[place] == levelMax_[place];
  for (Integer level = 1; same && level <= levelMax_[place]; ++level) {
    const std::size_t at = static_cast<std::size_t>(level);
    same = counts[at] == keptCounts[at] &&
           std::equal(channels + at * kLevels + 1, channels + at * kLevels + 1 + counts[at], kept->data() + at * kLevels + 1);
  }
  if (!same) {
    d.levelMax[place] = levelMax_[place];
    std::copy_n(counts, kLevels, keptCounts);
    // The entries the comparison above reads.
    Integer* keptChannels = distributedLevels_.MadeWhole(place).data();
    for (Integer level = 1; level <= levelMax_[place]; ++level) {
      const std::size_t at = static_cast<std::size_t>(level) * kLevels + 1;
      std::copy_n(channels + at, counts[level], keptChannels + at);
    }
  }
  const Production* production = distributedProduction_.Find(place);
  if (same && production != nullptr &&
      std::memcmp(production->data(), collected_.data(), sizeof collected_) == 0)
    return true;
  distributedProduction_.MadeWhole(place) = collected_;
  return false;
}

// ---- Demand -------------------------------------------------------------------------------

Single SolarcellDetailedClass::GetSummervalue(Integer Month, Integer DayOfMonth) {
  const Single x = static_cast<Single>(DayOfMonth) / 31.0f + static_cast<Single>(Month);
  if (x > 11.0f) return 0.0f;
  if (x > 8.0f) return (11.0f - x) / 3.0f;
  if (x > 6.0f) return 1.0f;
  if (x > 3.0f) return (x - 3.0f) / 3.0f;
  return 0.0f;
}

void SolarcellDetailedClass::SetOutDoorTemp() {
  // The project's year's temperatures are those of its hours, which never change once read: the
  // same hours make the same table.
  std::shared_ptr<const void> hours;
  if (climate_ == nullptr && projectInput().SVEBY16 > 0) hours = MyClimate().D().YearOfTheRun().HoursRead();
  if (hours && !tempsOf_.owner_before(hours) && !hours.owner_before(tempsOf_)) return;
  tempsOf_ = hours;
  if (!HasHourlyYear()) {
    // Every hour is 0 degC, and so is every day part's sum and mean.
    dayPartTempSum_[1] = dayPartTempSum_[2] = 0.0f;
    for (int m = 1; m <= 12; ++m)
      for (const Integer part : {Integer{0}, Integer{1}, Integer{2}})
        std::fill_n(&demandIn_.temp[TempAt(part, m, 1)], ClimateYearMonthDays(m), 0.0f);
    return;
  }
  const SolarCellHourlyClimate& climate = Climate();
  for (int m = 1; m <= 12; ++m) {
    for (int d = 1, days = ClimateYearMonthDays(m); d <= days; ++d) {
      dayPartTempSum_[1] = dayPartTempSum_[2] = 0.0f;
      for (int h = 0; h <= 23; ++h)
        dayPartTempSum_[static_cast<std::size_t>(dayPartOfHour_[static_cast<std::size_t>(h)])] += climate.Temp(m, d, h);
      demandIn_.temp[TempAt(0, m, d)] = (dayPartTempSum_[2] + dayPartTempSum_[1]) / 240.0f;
      demandIn_.temp[TempAt(1, m, d)] = dayPartTempSum_[1] / 100.0f;
      demandIn_.temp[TempAt(2, m, d)] = dayPartTempSum_[2] / 140.0f;
    }
  }
}

void SolarcellDetailedClass::SetEnergiDemand() {
  PrepareDemand();
  FillDemand();
}

void SolarcellDetailedClass::PrepareDemand() {
  for (int h = 0; h <= 24; ++h) dayPartOfHour_[static_cast<std::size_t>(h)] = h >= 8 && h <= 17 ? 1 : 2;
  SetOutDoorTemp();
  InternalUser.TakeRunValues();
  const Primärenergi* supply = supply_ != nullptr ? supply_ : MyPrimEnergy();
  // The run's powers are W/m2; the building's kW.
  demandIn_.toKilowatt = Bv().Bv_Totalyta / 1000.0f;
  // The run's own calendar: GetEnergy sets the year only after the demand is taken.
  thisYear_ = RunYear();
  demandIn_.year = thisYear_;
  const Integer units = supply != nullptr ? std::min<Integer>(supply->UnitNr, kMaxPlace) : Integer{0};
  electricUnits_.clear();
  for (Integer w = 1; w <= kMaxPlace; ++w) {
    const bool electric = w <= units && supply->HasUnit(w) && supply->Unit(w).FuelNr == kElectricityFuel;
    demandIn_.units[static_cast<std::size_t>(w)] = electric ? 1 : 0;
    if (electric)
      for (const Integer c : {11 + w, 36 + w, 61 + w}) electricUnits_.push_back(c);
  }
  demandDue_ = true;
}

bool SolarcellDetailedClass::SameDemandAsMade() const {
  const DemandMadeOf& made = demandMadeOf_;
  return made.valid && demandRows_.Find(0) != nullptr &&
         std::memcmp(&made.inputs, &demandIn_, sizeof demandIn_) == 0 && InternalUser.SamePowersAs(made.user);
}

void SolarcellDetailedClass::ZeroDemandSums() const {
  demandHoldsDistributed_ = false;
  demandSumsWritten_ = HoursWritten();
}

SolarcellDetailedClass::HourTable& SolarcellDetailedClass::PlaceHoursAtZero(int u) {
  UnitHoursWritten& written = placeWritten_[static_cast<std::size_t>(u - 1)];
  const bool fresh = demand_.MakesNew(static_cast<std::size_t>(u));
  // New pages come zeroed; a table held or spare holds 0 but for what the record names.
  HourTable& table = demand_.MadeWhole(static_cast<std::size_t>(u));
  if (fresh) {
    written = UnitHoursWritten();
    return table;
  }
  written.hours.Clear([&](std::size_t hour) {
    Single* row = &table[hour * kChannels];
    std::fill_n(row, 13, 0.0f);
    std::fill_n(row + 91, 7, 0.0f);
    for (std::size_t k = 0; k < written.unitCount; ++k) row[written.units[k] + 1] = 0.0f;
  });
  return table;
}

void SolarcellDetailedClass::FillDemand(bool keepSums) const {
  demandDue_ = false;
  if (SameDemandAsMade()) {
    if (!keepSums || !demandHoldsDistributed_) ZeroDemandSums();
    return;
  }
  const Single toKilowatt = demandIn_.toKilowatt;
  const Integer year = static_cast<Integer>(demandIn_.year);
  // Every row is written, those of the days a month lacks at 0. New storage is zeroed first (it
  // costs less than writing rows whole), and it and a table the last fill wrote with the same
  // electric units hold 0 but in channels 0..11, theirs and the sums, which are all a row is
  // written in then.
  const bool fresh = demandRows_.MakesNew(0);
  const bool known = fresh || (rowsUnits_.valid && rowsUnits_.count == electricUnits_.size() &&
                               std::equal(electricUnits_.begin(), electricUnits_.end(), rowsUnits_.units.begin()));
  DemandRows& rows = fresh ? demandRows_.Made(0) : demandRows_.MadeWhole(0);
  rowsUnits_.valid = false;
  DemandMadeOf& made = demandMadeOf_;
  made.valid = false;
  ZeroDemandSums();
  // An hour's demand depends on its day part, not on the hour itself (the day part's outdoor
  // temperature class is the day's): each day's two rows are all its hours'.
  std::array<Single, kChannels> row{};
  // Without monthly operating shares a row hangs on its day part, user day, share of summer and
  // temperature class alone: a day that has the same as the last row of its day part and user
  // day worked out (most days of winter and high summer at a site without an hourly year) takes
  // that row as it stands, its sums with it.
  struct LastRow {
    const Single* row = nullptr;
    Single yearPart = 0.0f;
    Integer tempIndex = 0;
  };
  std::array<LastRow, 4> last{};
  const bool dated = InternalUser.PowersHangOnTheDate();
  for (int m = 1; m <= 12; ++m) {
    const Integer N = static_cast<Integer>(NrOfDays(m, year));
    // The month's days follow each other in the week from its first.
    Integer wd = WeekDayOf(year, m, 1);
    for (int d = 1; d <= N; ++d, wd = static_cast<Integer>(wd % 7 + 1)) {
      const Single yp = GetSummervalue(m, d);
      for (const Integer dp : {Integer{1}, Integer{2}}) {
        const Single dayPartTemp = demandIn_.temp[TempAt(dp, m, d)];
        const Integer t = static_cast<Integer>(std::clamp<int>(SolRoundHalfEven(2.0 * dayPartTemp), -100, 100));
        Single* const to = rows.data() + RowAt(m, d, dp);
        // A weekend day and a weekday apart, whether or not their user days differ.
        const bool weekend = wd == 1 || wd == 7;
        LastRow& same = last[static_cast<std::size_t>((weekend ? 2 : 0) + (dp - 1))];
        if (!dated && same.row != nullptr && same.tempIndex == t &&
            std::bit_cast<std::uint32_t>(same.yearPart) == std::bit_cast<std::uint32_t>(yp)) {
          if (known) {
            std::memcpy(to + 1, same.row + 1, 12 * sizeof(Single));
            for (const Integer c : electricUnits_) to[c + 1] = same.row[c + 1];
            std::memcpy(to + 91, same.row + 91, 7 * sizeof(Single));
          } else {
            std::memcpy(to, same.row, sizeof row);
          }
          continue;
        }
        same = {to, yp, t};
        // The row's other channels stay 0 from the start.
        InternalUser.RowOfPowers(InternalUser.PowersOfHour(1, wd, yp, m, d, N, t, dp), toKilowatt, electricUnits_,
                                 row.data() + 1);
        if (known) {
          std::memcpy(to + 1, row.data() + 1, 12 * sizeof(Single));
          for (const Integer c : electricUnits_) to[c + 1] = row[static_cast<std::size_t>(c + 1)];
        } else {
          std::memcpy(to, row.data(), sizeof row);
        }
        // The sums a distribution shows in the hours that produce.
        SumChannels(to + 1);
      }
    }
    Single* const first = rows.data() + RowAt(m, N + 1, 1);
    std::fill_n(first, static_cast<std::size_t>(kDays - N) * 2 * kChannels, 0.0f);
  }
  rowsUnits_.count = std::min(electricUnits_.size(), rowsUnits_.units.size());
  std::copy_n(electricUnits_.begin(), rowsUnits_.count, rowsUnits_.units.begin());
  rowsUnits_.valid = rowsUnits_.count == electricUnits_.size();
  made.inputs = demandIn_;
  made.user.KeepPowersOf(InternalUser);
  made.valid = true;
}

// ---- Production ---------------------------------------------------------------------------

void SolarcellDetailedClass::SetDeclination() {
  const Single a = static_cast<Single>((JulianDay + 284) * 2.0 / 365.0 * kSolPi);
  declinationRad_ = static_cast<Single>(std::sin(a) * 23.45 / 180.0 * kSolPi);
  Declination(SolRadToDeg(declinationRad_));
}

void SolarcellDetailedClass::SetJulianDay(Integer ThisYear, Integer Month, Integer Day) {
  JulianDay = DayOfYear(ThisYear, Month, Day);
  SetDeclination();
}

void SolarcellDetailedClass::GetEnergy(Integer Unit, Integer /*Nr*/) {
  const YearPlace place = SunPlace();
  Lattitude(place.latitude);
  Longitude(place.longitude);
  if (YearOfGeneration(projectInput().SVEBY16_Generation) == 0) MsgBox(kSolYearUndefined, vbOKOnly);
  thisYear_ = RunYear();
  const PrimärEnergiUnits& unit = Supply().Unit(Unit);
  const Single A = unit.SolarArea;
  const PlaneNormal panel(unit.SolarInClin, unit.SolarDirection);
  const double etaB = unit.SolarEfficiencyDirect;
  const double etaD = unit.SolarEfficiencyDiffuse;
  const double ground = projectInput().Kv_MarkReflektion;
  // Without an hourly year of the project's there is no sun to take.
  if (!HasHourlyYear()) {
    for (int m = 1; m <= 12; ++m)
      for (int d = 1, days = ClimateYearMonthDays(m); d <= days; ++d)
        std::fill_n(&collected_[HourAt(m, d, 0)], 24, 0.0f);
    return;
  }
  const Single least = MinSol;
  const auto power = [&](double beam, double diffuse) {
    const Single P = static_cast<Single>((beam * etaB + diffuse * etaD) * A * kSolarCellSystemShare);
    return P > least ? P : 0.0f;
  };
  const auto produce = [&](std::size_t at, double beam, double diffuse) { collected_[at] = power(beam, diffuse); };
  // The project's year: the sun on the panel's plane in every hour, as the run's classes took it
  // (the plane's hours are worked out once for the year, place and plane).
  if (const FieldHoursOfYear* field = climate_ == nullptr ? unit.PlaneSunOfHours() : nullptr) {
    const FieldHoursOfYear::Hour* hour = field->hours.data();
    const bool horizon = unit.PlaneSeesHorizon();
    for (int m = 1; m <= 12; ++m) {
      const int days = ClimateYearMonthDays(m);
      for (int d = 1; d <= days; ++d, hour += 24) {
        if (horizon) {
          for (int h = 0; h <= 23; ++h) {
            // The horizon shades the panel as it shades it in the run, by the hour's temperature.
            const Single T = hour[h].temperature;
            produce(HourAt(m, d, h), hour[h].beam * unit.HorizonShareOfPlane(1, T), hour[h].sky * unit.HorizonShareOfPlane(2, T));
          }
          continue;
        }
        // The day's hours at once, as produce works each out.
        Single* __restrict out = &collected_[HourAt(m, d, 0)];
        for (int h = 0; h <= 23; ++h) out[h] = power(hour[h].beam, hour[h].sky);
      }
    }
    return;
  }
  const SolarCellHourlyClimate& climate = Climate();
  const double sinLat = std::sin(static_cast<double>(latitudeRad_));
  const double cosLat = std::cos(static_cast<double>(latitudeRad_));
  // The panel's sun by HourAt; the days' sun below is the whole of what it is made of.
  PlaneSharesOfYear shares({1.0, lattitude_, longitude_, static_cast<double>(thisYear_),
                            static_cast<double>(unit.SolarInClin), static_cast<double>(unit.SolarDirection)},
                           collected_.size());
  for (int m = 1; m <= 12; ++m) {
    for (int d = 1, days = ClimateYearMonthDays(m); d <= days; ++d) {
      // The sun moves a good deal within a month; each day takes its own declination.
      SetJulianDay(thisYear_, m, d);
      SunOfDay sun = SunOfDayAt(lattitude_, longitude_, JulianDay);
      sun.sinLat = sinLat;
      sun.cosLat = cosLat;
      sun.sinDecl = std::sin(static_cast<double>(declinationRad_));
      sun.cosDecl = std::cos(static_cast<double>(declinationRad_));
      for (int h = 0; h <= 23; ++h) {
        const double Ib = climate.Radiation_Clean(1, m, h, d);
        const double Id = climate.Radiation_Clean(2, m, h, d);
        const std::size_t at = HourAt(m, d, h);
        const HourBeamShares beamShares = shares.At(at, sun, panel, h);
        // The horizon shades the panel as it shades it in the run, by the hour's temperature.
        const Single T = climate.Temp(m, d, h) / 10.0f;
        const double beam = Ib > 0.0 ? BeamFromShares(Ib, beamShares) * unit.HorizonShareOfPlane(1, T) : 0.0;
        // Isotropic sky and ground: the panel sees the share of each that lies before it.
        const double diffuse =
            (Id * panel.skyView + (Ib + Id) * ground * panel.groundView) * unit.HorizonShareOfPlane(2, T);
        produce(at, beam, diffuse);
      }
    }
  }
  shares.Keep();
}

// ---- Priorities and distribution ----------------------------------------------------------

Integer SolarcellDetailedClass::GetPriorityOfUnit_Org(Integer Unit, Integer Channel) const {
  const PrimärEnergiUnits& s = Supply().Unit(Unit);
  switch (Channel) {
    case 2: return s.Solceller_UseForLight_B;
    case 3: return s.Solceller_UseForLight_U;
    case 4: return s.Solceller_UseForAux_B;
    case 5: return s.Solceller_UseForAux_U;
    case 6: return s.Solceller_UseForExtra_B;
    case 7: return s.Solceller_UseForExtra_U;
    case 8: return s.Solceller_UseForCool_A;
    case 9: return s.Solceller_UseForCool_W;
    case 10: return s.Solceller_UseForFan;
    default: break;
  }
  if (Channel < 12 || Channel > 86) return -1;
  const Primärenergi& supply = Supply();
  for (Integer w = 1; w <= std::min<Integer>(supply.UnitNr, kMaxPlace); ++w) {
    if (!supply.HasUnit(w) || supply.Unit(w).FuelNr != kElectricityFuel) continue;
    if (Channel == 11 + w) return s.Solceller_UseForRad.at(w);
    if (Channel == 36 + w) return s.Solceller_UseForVent.at(w);
    if (Channel == 61 + w) return s.Solceller_UseForHotWater.at(w);
  }
  return -1;
}

Integer SolarcellDetailedClass::GetPriorityOfUnit(Integer Unit, Integer Row) const {
  const PrimärEnergiUnits& s = Supply().Unit(Unit);
  switch (Row) {
    case 0: return s.Solceller_UseForLight_B;
    case 1: return s.Solceller_UseForLight_U;
    case 2: return s.Solceller_UseForAux_B;
    case 3: return s.Solceller_UseForAux_U;
    case 4: return s.Solceller_UseForExtra_B;
    case 5: return s.Solceller_UseForExtra_U;
    case 6: return s.Solceller_UseForCool_A;
    case 7: return s.Solceller_UseForCool_W;
    case 8: return s.Solceller_UseForFan;
    default: break;
  }
  const Primärenergi& supply = Supply();
  for (Integer d = 1; d <= std::min<Integer>(supply.UnitNr, kMaxPlace); ++d) {
    if (Row == 3 * d + 6) return s.Solceller_UseForRad.at(d);
    if (Row == 3 * d + 7) return s.Solceller_UseForVent.at(d);
    if (Row == 3 * d + 8) return s.Solceller_UseForHotWater.at(d);
  }
  return -1;
}

void SolarcellDetailedClass::SetOnePriorytilevels(Integer Unit, Integer Channel) {
  SolCheck(Unit, 1, kMaxPlace);
  const Integer p = std::clamp<Integer>(GetPriorityOfUnit_Org(Unit, Channel), 0, 100);
  const std::size_t base = static_cast<std::size_t>(Unit - 1);
  Integer& count = levelCount_[base * kLevels + static_cast<std::size_t>(p)];
  ++count;
  SolCheck(count, 1, 100);
  Channels(Unit)[static_cast<std::size_t>(p) * kLevels + static_cast<std::size_t>(count)] = Channel;
  if (p > levelMax_[base]) levelMax_[base] = p;
}

void SolarcellDetailedClass::SetPriorytilevels(Integer Unit, Integer /*Nr*/) {
  SolCheck(Unit, 1, kMaxPlace);
  const std::size_t base = static_cast<std::size_t>(Unit - 1);
  levelMax_[base] = 0;
  std::fill_n(levelCount_.begin() + static_cast<std::ptrdiff_t>(base * kLevels), kLevels, 0);
  for (Integer c = 0; c <= 11; ++c) SetOnePriorytilevels(Unit, c);
  Primärenergi& supply = Supply();
  const Integer units = std::min<Integer>(supply.UnitNr, kMaxPlace);
  if (supply.ElectricHeatExist()) {
    for (Integer w = 1; w <= units; ++w)
      for (const Integer c : {11 + w, 36 + w, 61 + w}) SetOnePriorytilevels(Unit, c);
    return;
  }
  for (Integer w = 1; w <= units; ++w) {
    for (const Integer c : {11 + w, 36 + w, 61 + w}) {
      Integer& count = levelCount_[base * kLevels];
      ++count;
      SolCheck(count, 1, 100);
      Channels(Unit)[static_cast<std::size_t>(count)] = c;
    }
  }
}

void SolarcellDetailedClass::Summera(Integer Unit, Integer Month, Integer Day, Integer Hour_) {
  SolCheck(Unit, 0, kUnitIndexes - 1);
  SolCheck(Month, 1, 12);
  SolCheck(Day, 1, kDays);
  SolCheck(Hour_, 0, kHours - 1);
  // The sums are written: the row is one a distribution wrote.
  const std::size_t at = HourAt(Month, Day, Hour_);
  if (Unit == 0) {
    // The demand's rows hold their sums.
    demandSumsWritten_.Add(at);
    return;
  }
  UnitHoursWritten& written = placeWritten_[static_cast<std::size_t>(Unit - 1)];
  if (!demand_.Find(static_cast<std::size_t>(Unit))) written = UnitHoursWritten();
  written.hours.Add(at);
  SumChannels(Hour(Unit, Month, Day, Hour_));
}

void SolarcellDetailedClass::SumChannels(Single* E) const { SumChannels(E, electricUnits_.data(), electricUnits_.size()); }

// Made part of the distribution's hour.
[[gnu::always_inline]] inline void SolarcellDetailedClass::SumChannels(Single* E, const Integer* units, std::size_t count) {
  E[90] = E[4] + E[2] + E[6] + E[10];
  E[91] = E[9] + E[8];
  // Only the electric units' channels hold heat (demand, and what covers it): the others' zeros
  // would leave the sum as it is.
  Single heat = 0.0f;
  for (std::size_t k = 0; k < count; k += 3) heat += E[units[k]] + E[units[k + 1]] + E[units[k + 2]];
  E[92] = heat;
  E[93] = E[91] + E[90] + heat;
  E[94] = E[5] + E[3] + E[7];
  E[95] = E[94] + E[93];
  E[96] = E[95] + E[-1];
}

namespace {

// A place's priority levels that hold channels, level 1 first: entry i names count[i] channels,
// from channels[i] on.
struct PriorityLevels {
  static constexpr std::size_t kMost = SolarcellDetailedClass::kChannels;
  Integer levels = 0;
  std::array<Integer, kMost> count;
  std::array<const Integer*, kMost> channels;
};

// What the sharing of one level starts from, which hangs on the demand alone: the level's whole
// demand, and its channels with some, from `first` on in the day part's list.
struct LevelStart {
  Single demand = 0.0f;
  Integer short_ = 0;
  // The least demand of the channels with some.
  Single least = 0.0f;
  Integer first = 0;
};
// The starts of every level over one demand row, which is the same in every hour of a day part.
struct PartStart {
  std::array<LevelStart, PriorityLevels::kMost> level;
  std::array<Integer, PriorityLevels::kMost> shortChannel;
};

void StartPart(const PriorityLevels& p, const Single* demand, PartStart& start) {
  Integer at = 0;
  for (Integer i = 0; i < p.levels; ++i) {
    LevelStart& s = start.level[static_cast<std::size_t>(i)];
    s = LevelStart();
    s.first = at;
    const Integer* channels = p.channels[static_cast<std::size_t>(i)];
    for (Integer k = 0; k < p.count[static_cast<std::size_t>(i)]; ++k) {
      const Single need = demand[channels[k]];
      s.demand += need;
      if (need > 0.0f) {
        if (s.short_ == 0 || need < s.least) s.least = need;
        ++s.short_;
        // A channel is on one level at most.
        SolCheck(at, 0, static_cast<long>(PriorityLevels::kMost) - 1);
        start.shortChannel[static_cast<std::size_t>(at++)] = channels[k];
      }
    }
  }
}

// Gives `production` (kWh) to the channels of one priority level: to each its whole demand when
// the production covers them all, else equal shares to those still short, and what a channel
// does not need shared again among the others, until the production is used up or every
// channel is covered. Returns what is left for the next level.
Single ShareOutLevel(const Single* demand, Single* covered, const Integer* channels, Integer count, const LevelStart& start,
                     const Integer* shortChannel, Single production) {
  const Single levelDemand = start.demand;
  if (levelDemand > 0.0f && production >= levelDemand) {
    for (Integer k = 0; k < count; ++k) covered[channels[k]] = demand[channels[k]];
    return production - levelDemand;
  }
  // Most hours that produce share too little for any channel to be covered: each channel with
  // some demand takes its equal share, and nothing is left (the first round below, which would
  // end there; the channels start at 0).
  if (production > 0.0f && start.short_ > 0) {
    const Single share = production / static_cast<Single>(start.short_);
    if (!(start.least < share)) {
      for (Integer k = 0; k < start.short_; ++k) covered[shortChannel[k]] = share;
      return 0.0f;
    }
  }
  // The channels without demand are never short: only those with some take part.
  Integer stillShort = start.short_;
  bool changed = true;
  while (production > 0.0f && stillShort > 0 && changed) {
    const Single share = production / static_cast<Single>(stillShort);
    production = 0.0f;
    stillShort = 0;
    changed = false;
    for (Integer k = 0; k < start.short_; ++k) {
      const Integer c = shortChannel[k];
      if (!(covered[c] < demand[c])) continue;
      changed = true;
      const Single need = demand[c] - covered[c];
      if (need < share) {
        production += share - need;
        covered[c] = demand[c];
      } else {
        covered[c] += share;
        ++stillShort;
      }
    }
  }
  return production;
}

// Shares one hour's production (kWh) over the levels, level 1 first, into `covered`; returns what
// is left, the export.
Single ShareOutByPriority(const PriorityLevels& p, const PartStart& start, const Single* demand, Single* covered,
                          Single production) {
  // A level given nothing is left as it is.
  for (Integer i = 0; i < p.levels && production > 0.0f; ++i) {
    const LevelStart& s = start.level[static_cast<std::size_t>(i)];
    production = ShareOutLevel(demand, covered, p.channels[static_cast<std::size_t>(i)], p.count[static_cast<std::size_t>(i)], s,
                               &start.shortChannel[static_cast<std::size_t>(s.first)], production);
  }
  return production;
}

// The channels a row can hold besides the electric heat units', four at a time from each: -1..10
// and 89..96 (11 and 89 are 0 in every row and ride with their neighbours).
constexpr int kActiveFours[5] = {-1, 3, 7, 89, 93};

// Adds the channels of a row that can hold anything to its sum: those above and the electric heat
// units' `units`; a row of the hours holds 0 in the others, which would leave each sum as it is
// (no sum is ever -0, which a +0 would turn). Each pointer points at its row's channel 0, and the
// two do not overlap.
void AddActive(Single* sum, const Single* row, const std::vector<Integer>& units) {
  for (const int first : kActiveFours) {
    Four s, r;
    std::memcpy(&s, sum + first, sizeof s);
    std::memcpy(&r, row + first, sizeof r);
    s += r;
    std::memcpy(sum + first, &s, sizeof s);
  }
  for (const Integer c : units) sum[c] += row[c];
}

// The unit's row to its sum and the demand's to the demand's: the active channels, which are
// all a sum of rows can hold.
void AddChannels(Single* unitSum, const Single* unitRow, Single* demandSum, const Single* demandRow,
                 const std::vector<Integer>& units) {
  AddActive(unitSum, unitRow, units);
  AddActive(demandSum, demandRow, units);
}

// A day's sums of the channels of kActiveFours while its hours are added, held apart from the
// table so that an hour adds to them with no stores: each channel's sum is the same as
// AddActive's, hour by hour. The electric units' channels are added in the table.
struct DaySum {
  // The first three hold the consumers (-1..10), the other two the sums (89..96).
  static constexpr std::size_t kConsumers = 3;
  std::array<Four, std::size(kActiveFours)> four{};
  template <std::size_t from = 0, std::size_t to = std::size(kActiveFours)>
  void Add(const Single* row) {
    for (std::size_t i = from; i < to; ++i) {
      Four r;
      std::memcpy(&r, row + kActiveFours[i], sizeof r);
      four[i] += r;
    }
  }
  // The consumers of `row` added `times` times, as that many hours of one row add them.
  void AddConsumers(const Single* row, int times) {
    std::array<Four, kConsumers> r;
    for (std::size_t i = 0; i < kConsumers; ++i) std::memcpy(&r[i], row + kActiveFours[i], sizeof r[i]);
#pragma GCC unroll 4
    for (int t = 0; t < times; ++t)
      for (std::size_t i = 0; i < kConsumers; ++i) four[i] += r[i];
  }
  // Into a row at 0.
  void Store(Single* sum) const {
    for (std::size_t i = 0; i < four.size(); ++i) std::memcpy(sum + kActiveFours[i], &four[i], sizeof four[i]);
  }
};

// Whether two demand rows (at channel 0) hold the same consumers, -1..10, bit for bit.
bool SameConsumers(const Single* a, const Single* b) { return std::memcmp(a - 1, b - 1, 12 * sizeof(Single)) == 0; }

// Whether any of 24 values is above 0, four at a time.
bool AnyAboveZero24(const Single* values) {
  using Fours = std::int32_t __attribute__((vector_size(16)));
  Fours above{};
  for (int i = 0; i < 6; ++i) {
    Four v;
    std::memcpy(&v, values + 4 * i, sizeof v);
    above |= v > Four{};
  }
  return (above[0] | above[1] | above[2] | above[3]) != 0;
}

// Clears channels -1..100 of the row whose channel 0 it is given.
void ClearChannels(Single* channel0) {
  std::fill_n(channel0 - 1, SolarcellDetailedClass::kChannels, 0.0f);
}

}  // namespace

void SolarcellDetailedClass::DistrubEnergy(Integer Unit, Integer /*Nr*/) {
  DistrubEnergyOnly(Unit, collected_.data());
  Report(Unit);
}

void SolarcellDetailedClass::DistrubEnergyOnly(Integer Unit, const Single* collected) {
  SolCheck(Unit, 1, kMaxPlace);
  // The demand's sums are this distribution's, no longer the recorded one's.
  demandHoldsDistributed_ = false;
  const int u = Unit;
  const std::size_t place = static_cast<std::size_t>(u - 1);
  PriorityLevels priorities;
  const Integer* channels = Channels(u);
  for (Integer level = 1; level <= levelMax_[place]; ++level) {
    const Integer count = levelCount_[place * kLevels + static_cast<std::size_t>(level)];
    if (count == 0) continue;
    priorities.count[static_cast<std::size_t>(priorities.levels)] = count;
    priorities.channels[static_cast<std::size_t>(priorities.levels++)] = channels + static_cast<std::size_t>(level) * kLevels + 1;
  }
  if (demandDue_) FillDemand();
  // An hour without production covers nothing: the place's hours start at 0 (the days the month
  // lacks and hour 24 with them), and those with production are written below.
  HourTable& hours = PlaceHoursAtZero(u);
  UnitHoursWritten& written = placeWritten_[place];
  written.unitCount = std::min(electricUnits_.size(), written.units.size());
  std::copy_n(electricUnits_.begin(), written.unitCount, written.units.begin());
  // The channels an hour of the demand or of what the unit covers can hold: the export, the
  // whole demand and the consumers (-1..11), the electric heat units' and the sums SumChannels
  // forms (90..96).
  const std::vector<Integer>& active = electricUnits_;
  const Integer* const heatUnits = electricUnits_.data();
  const std::size_t heatCount = electricUnits_.size();
  // The day's hours by runs of one day part: the demand's rows of a part are one row (FillDemand),
  // so its levels start alike in every hour of the part and its sums are alike.
  const PartRuns runs(dayPartOfHour_);
  std::array<PartStart, 3> starts;
  // Sums made for this distribution come zeroed; those held from the last one are cleared.
  const DemandRows* const demandRows = demandRows_.Find(0);
  const bool unitHeld = sums_.Find(static_cast<std::size_t>(u)) != nullptr;
  const bool demandHeld = sums_.Find(0) != nullptr;
  UnitSums& unitSums = Sums(u);
  UnitSums& demandSums = Sums(0);
  const auto clear = [](bool held, Single* row) {
    if (held) ClearChannels(row);
  };
  // The demand's consumers of a run of hours of one day part, hour by hour.
  const auto addConsumers = [&](DaySum& sum, Single* day, const Single* partRow, const PartRun& run) {
    sum.AddConsumers(partRow, run.hours);
    for (const Integer c : active)
      for (int k = 0; k < run.hours; ++k) day[c] += partRow[c];
  };
  std::array<const Single*, 3> lastRows{};
  std::array<Four, DaySum::kConsumers> lastConsumers{};
  clear(unitHeld, YearIn(unitSums));
  clear(demandHeld, YearIn(demandSums));
  for (int m = 1; m <= 12; ++m) {
    Single* const unitMonth = MonthIn(unitSums, m);
    Single* const demandMonth = MonthIn(demandSums, m);
    clear(unitHeld, unitMonth);
    clear(demandHeld, demandMonth);
    const int days = ClimateYearMonthDays(m);
    for (int d = 1; d <= days; ++d) {
      Single* unitDay = DayIn(unitSums, m, d);
      Single* demandDay = DayIn(demandSums, m, d);
      clear(unitHeld, unitDay);
      clear(demandHeld, demandDay);
      // The demand's consumers hour by hour; a day whose rows are the last day's has its sums
      // (no electric heat unit's channel is summed apart).
      DaySum demandSum;
      const std::array<const Single*, 3> partRows = {nullptr, DemandRowIn(demandRows, m, d, 1),
                                                     DemandRowIn(demandRows, m, d, 2)};
      if (lastRows[1] != nullptr && active.empty() && SameConsumers(partRows[1], lastRows[1]) &&
          SameConsumers(partRows[2], lastRows[2])) {
        std::copy_n(lastConsumers.begin(), DaySum::kConsumers, demandSum.four.begin());
      } else {
        for (const PartRun& run : runs) addConsumers(demandSum, demandDay, partRows[run.part], run);
      }
      lastRows = partRows;
      std::copy_n(demandSum.four.begin(), DaySum::kConsumers, lastConsumers.begin());
      // Whether an hour of the day may produce: a production of 0 or less gives none in kWh
      // either (a site without an hourly year has none).
      if (!AnyAboveZero24(collected + HourAt(m, d, 0))) {
        // The unit's row stays 0, which leaves the month's sums as they are, and no hour shows
        // sums.
        demandSum.Store(demandDay);
        AddActive(demandMonth, demandDay, active);
        continue;
      }
      std::array<bool, 3> started{};
      DaySum unitSum;
      // The hours of the day that produce, by hour.
      std::uint32_t producing = 0;
      for (const PartRun& run : runs) {
        const std::size_t part = run.part;
        const Single* partRow = partRows[part];
        // The demand's sums only in the hours that produce, which show them (the others show 0,
        // which would leave the day's as it is).
        for (int h = run.first; h < run.first + run.hours; ++h) {
          const std::size_t at = HourAt(m, d, h);
          const Single production = collected[at] / 1000.0f;
          if (!(production > 0.0f)) continue;
          if (!started[part]) {
            StartPart(priorities, partRow, starts[part]);
            started[part] = true;
          }
          Single* covered = &hours[at * kChannels + 1];
          producing |= std::uint32_t{1} << h;
          covered[-1] = ShareOutByPriority(priorities, starts[part], partRow, covered, production);
          SumChannels(covered, heatUnits, heatCount);
          unitSum.Add(covered);
          for (const Integer c : active) unitDay[c] += covered[c];
          demandSum.Add<DaySum::kConsumers>(partRow);
        }
      }
      written.hours.AddDay(HourAt(m, d, 0), producing);
      demandSumsWritten_.AddDay(HourAt(m, d, 0), producing);
      demandSum.Store(demandDay);
      AddActive(demandMonth, demandDay, active);
      // A day that produces nothing covers nothing: its row stays 0, which leaves the month's
      // sums as they are.
      if (producing == 0) continue;
      unitSum.Store(unitDay);
      AddActive(unitMonth, unitDay, active);
    }
    AddChannels(YearIn(unitSums), unitMonth, YearIn(demandSums), demandMonth, active);
  }
}

void SolarcellDetailedClass::Report(Integer Unit) {
  // The report is the open project's: a side run's would put a case's figures in its place, from
  // every worker at once.
  if (!InSideRun() && !Printme(Unit) && !reportFailureTold_) {
    reportFailureTold_ = true;
    MsgBox(popt().Language().Strings(kSolReportFailedText) + "\n" + ReportPath(), vbOKOnly + vbExclamation);
  }
}

// ---- Report -------------------------------------------------------------------------------

std::string SolarcellDetailedClass::ReportPath() {
  const std::string& folder = settingsStartupState().Ps_TempFolder;
  // The folder and the name joined as a path joins them: a separator between, unless the folder
  // ends in one or is empty.
  std::string path = folder.empty() ? TempFolder().string() : folder;
  if (!path.empty() && path.back() != '/') path += '/';
  path += "qn7_collectedsol.txt";
  return path;
}

namespace {

// The report's rows: its channels and their names; the heat units' rows follow.
struct ReportRow {
  Integer channel;
  const char* name;
};
constexpr ReportRow kReportRows[] = {
    {96, "Total insamling "},
    {-1, "Export el"},
    {95, "Total insamling till byggnad"},
    {93, "fastighets el"},
    {90, "belysning,maskiner,fläktar och extrael fastighet"},
    {91, "kylel tot"},
    {92, "värmeel tot"},
    {94, "brukarel"},
    {9, "Kylel vatten"},
    {10, "Fläktar"},
    {2, "Belysning Fastighet"},
    {3, "Belysning Brukare"},
    {4, "Maskiner Fastighet"},
    {5, "Maskiner Brukare"},
    {6, "Extrael Fastighet"},
    {7, "Extrael Brukare"},
    {8, "Kylel luft"},
    {9, "Kylel vatten"},
    {10, "Fläktar"},
};

// What the report file holds: the figures it was written from, and where. A run that would write
// the same text again leaves the file as it is (its figures are most runs' figures of the run
// before); the file is the program's one, whichever object wrote it.
struct WrittenReport {
  std::mutex mutex;
  std::string path;
  std::vector<Single> figures;
};

// A report figure by the value's decimal digits, for any value.
void AppendReportNumberOfDigits(std::string& out, Single value) {
  DecimalDigits d = ToDecimalDigits(value, kSingleDigits);
  if (d.negative && !d.IsZero()) out += '-';
  d.RoundToDecimals(1);
  if (d.IsZero() || d.pointPos <= 0) {
    out += '0';
  } else {
    for (int k = 0; k < d.pointPos; ++k) out += k < d.count ? d.digits[k] : '0';
  }
  out += '.';
  out += d.pointPos >= 0 && d.pointPos < d.count ? d.digits[d.pointPos] : '0';
}

}  // namespace

namespace {

// The figure written at `at`, which has room for kReportNumberRoom characters; returns its end.
// Most figures by whole numbers, which is a good deal faster than by the digits of a double.
constexpr std::size_t kReportNumberRoom = 64;
char* WriteReportNumberOfSize(char* at, Single value);
inline char* WriteReportNumber(char* at, Single value) {
  if (std::fabs(value) < 1.0e-3f) {
    // Seven digits of less than 0.001 round to 0.0, a minus kept on all but 0.
    if (value < 0.0f) *at++ = '-';
    *at++ = '0';
    *at++ = '.';
    *at++ = '0';
    return at;
  }
  return WriteReportNumberOfSize(at, value);
}
// The same from 0.001 on.
[[gnu::noinline]] char* WriteReportNumberOfSize(char* at, Single value) {
  const Single magnitude = std::fabs(value);
  if (!(magnitude < 1.0e6f)) {
    // A single has at most 39 digits before its point.
    std::string digits;
    AppendReportNumberOfDigits(digits, value);
    return std::copy(digits.begin(), digits.end(), at);
  }
  // The single's exact value m * 2^-shift, its seven digits by whole numbers: N = m * 10^s *
  // 2^-shift rounded to the nearest (a tie to the even one, as the digits of a double are rounded),
  // where s puts the first digit in the millions; then N / 10^(s-1) rounded half away from zero is
  // the figure in tenths.
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(magnitude);
  const std::uint64_t m = (bits & 0x7fffffu) | 0x800000u;
  const int shift = 150 - static_cast<int>(bits >> 23);  // 4..33 between 0.001 and 10^6
  static constexpr std::uint64_t kTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
  int s = 1;
  while (s < 9 && ((m * kTen[s]) >> shift) < kTen[6]) ++s;
  const std::uint64_t scaled = m * kTen[s];
  std::uint64_t n = scaled >> shift;
  const std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  if (rest > half || (rest == half && (n & 1) != 0)) ++n;
  const std::uint64_t unit = kTen[s - 1];
  std::uint64_t tenths = n / unit;
  if ((n % unit) * 2 >= unit) ++tenths;
  if (value < 0.0f) *at++ = '-';
  at = std::to_chars(at, at + 24, tenths / 10).ptr;
  *at++ = '.';
  *at++ = static_cast<char>('0' + tenths % 10);
  return at;
}

}  // namespace

void solar_cell_detail::AppendReportNumber(std::string& out, Single value) {
  char text[kReportNumberRoom];
  out.append(text, WriteReportNumber(text, value));
}

namespace {

WrittenReport& writtenReport() {
  static WrittenReport* const report = new WrittenReport;
  return *report;
}

}  // namespace

namespace {

// `utf8` in the Windows code page the report is written in, appended to `out`.
void AppendCp1252(std::string& out, std::string_view utf8) {
  // Most names are ASCII, which both hold alike.
  if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    out.append(utf8);
  else if (char text[96]; utf8.size() <= sizeof text)
    out.append(text, Utf8ToCp1252Into(utf8, text));
  else
    out += Utf8ToCp1252(utf8);
}

}  // namespace

const Single* SolarcellDetailedClass::PriCh(std::string& out, std::string_view Name, Integer Channel, const Single* figure) {
  // The file is in the Windows code page; its figures are the same in either.
  AppendCp1252(out, Name);
  // The row's line and its demand's, each formed apart and added at once: the year and the
  // months, and the row's priority.
  const auto line = [&](bool priority) {
    char text[14 * (kReportNumberRoom + 1) + 16];
    char* at = text;
    for (int k = 0; k < 13; ++k) {
      *at++ = '\t';
      at = WriteReportNumber(at, *figure++);
    }
    if (priority) {
      *at++ = '\t';
      at = std::to_chars(at, at + 8, static_cast<Integer>(*figure++)).ptr;
    }
    *at++ = '\r';
    *at++ = '\n';
    out.append(text, at);
  };
  line(true);
  if (Channel < 0) return figure;
  out += "behov";
  line(false);
  return figure;
}

void SolarcellDetailedClass::ReportFigures(std::vector<Single>& figures, Integer Unit) const {
  SolCheck(Unit, 0, kUnitIndexes - 1);
  const UnitSums* unit = sums_.Find(static_cast<std::size_t>(Unit));
  const UnitSums* demand = sums_.Find(0);
  const Integer units = std::min<Integer>(Supply().UnitNr, kMaxPlace);
  // A row's figures: the unit's year, months and priority, and but for the export the demand's
  // year and months.
  constexpr std::size_t kRowFigures = 2 * 13 + 1;
  constexpr std::size_t kDemandless = static_cast<std::size_t>(
      std::count_if(std::begin(kReportRows), std::end(kReportRows), [](const ReportRow& r) { return r.channel < 0; }));
  // In place of what the vector held (figures it held are written over, not zeroed first).
  const std::size_t rows = std::size(kReportRows) + 3 * static_cast<std::size_t>(std::max<Integer>(units, 0));
  figures.resize(rows * kRowFigures + 1 - kDemandless * 13);
  Single* at = figures.data();
  // A sums' year and months of a channel from `to` on; the end.
  const auto yearAndMonths = [](const UnitSums* sums, Integer channel, Single* to) {
    if (sums == nullptr) return std::fill_n(to, 13, 0.0f);
    *to++ = sums->year[static_cast<std::size_t>(channel + 1)];
    for (std::size_t m = 0; m < 12; ++m) *to++ = sums->month[m * kChannels + static_cast<std::size_t>(channel + 1)];
    return to;
  };
  const auto add = [&](Integer channel) {
    at = yearAndMonths(unit, channel, at);
    *at++ = static_cast<Single>(GetPriorityOfUnit_Org(Unit, channel));
    if (channel >= 0) at = yearAndMonths(demand, channel, at);
  };
  for (const ReportRow& r : kReportRows) add(r.channel);
  // The number of heat units names their rows.
  *at++ = static_cast<Single>(units);
  for (Integer w = 1; w <= units; ++w)
    for (const Integer c : {11 + w, 36 + w, 61 + w}) add(c);
  figures.resize(static_cast<std::size_t>(at - figures.data()));
}

bool SolarcellDetailedClass::Printme(Integer Unit) {
  WrittenReport& written = writtenReport();
  const std::lock_guard<std::mutex> lock(written.mutex);
  std::string path = ReportPath();
  ReportFigures(reportFigures_, Unit);
  std::error_code missing;
  if (path == written.path && reportFigures_.size() == written.figures.size() &&
      std::memcmp(reportFigures_.data(), written.figures.data(), reportFigures_.size() * sizeof(Single)) == 0 &&
      std::filesystem::is_regular_file(path, missing))
    return true;
  const Integer units = std::min<Integer>(Supply().UnitNr, kMaxPlace);
  // Room for the head and each row's name and two lines of figures, so that the text grows once.
  std::string out;
  out.reserve(256 + (std::size(kReportRows) + 3 * static_cast<std::size_t>(std::max<Integer>(units, 0))) *
                        (64 + 2 * (14 * 12 + 16)));
  AppendCp1252(out, "Förbrukare\tÅr");
  for (int m = 1; m <= 12; ++m) {
    out += '\t';
    AppendCp1252(out, MonthName(m));
  }
  out += "\r\n\r\n";
  // The rows from the figures just taken, in their order (the number of heat units after the
  // report's own rows).
  const Single* figure = reportFigures_.data();
  for (const ReportRow& r : kReportRows) figure = PriCh(out, r.name, r.channel, figure);
  ++figure;
  struct UnitRow {
    std::string_view name;
    Integer first;
  };
  static constexpr UnitRow kUnitRows[] = {{"Uppvärmningsenhet radiatorer ", 11},
                                          {"Uppvärmningsenhet ventilation ", 36},
                                          {"Uppvärmningsenhet varmvatten ", 61}};
  for (Integer w = 1; w <= units; ++w) {
    for (const UnitRow& r : kUnitRows) {
      // The name and the unit's number.
      char name[48];
      std::memcpy(name, r.name.data(), r.name.size());
      char* const end = std::to_chars(name + r.name.size(), name + sizeof name, w).ptr;
      figure = PriCh(out, std::string_view(name, static_cast<std::size_t>(end - name)), r.first + w, figure);
    }
  }
  // A file half written is no report of these figures.
  written.path.clear();
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file << out;
  file.close();
  if (!file) return false;
  written.path = std::move(path);
  written.figures = reportFigures_;
  return true;
}

// ---- The program's object -----------------------------------------------------------------

SolarcellDetailedClass& SolarcellDetailed() { return CurrentRun().solarCells.get(); }

void InstallSolarCellRun() {
  runDriverLinks().SolarCellsRunAll = [] { SolarcellDetailed().RunAll(); };
}

}  // namespace qn7
