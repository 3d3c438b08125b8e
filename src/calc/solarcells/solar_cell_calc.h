#pragma once
// The hour-by-hour solar-cell calculation of a year: what each solar-cell unit of the heat
// supply produces, what the building's consumers need in the same hours, and how each unit's
// production is shared out among them by priority; what is left over is exported.
//
// Channels -1..100 name the consumers and their sums:
//   -1 export; 0 the hour's whole demand (unit index 0 only); 2/3 lighting property/user;
//   4/5 machines; 6/7 extra electricity; 8 cooling air; 9 cooling water; 10 fans;
//   11 + w, 36 + w, 61 + w radiator, ventilation and hot-water heat of electric unit w (1..25);
//   90 property lighting, machines, fans and extra; 91 cooling; 92 heat; 93 = 90 + 91 + 92;
//   94 user electricity; 95 = 93 + 94; 96 = 95 + export. 1, 11, 87..89 and 97..100 stay 0.
// Unit index 0 of the result tables holds the demand, unit index u (1..25) the part of each
// channel that the solar-cell unit at place u of the production-unit list covers; a place never
// calculated reads 0. Powers are kW (the
// run's W/m2 times the floor area), so an hour's value is also its kWh.
//
// Indexed reads outside their ranges raise error 9.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "model/climate/year_place.h"
#include "platform/paged_storage.h"
#include "runtime/types.h"

namespace qn7 {

class Primärenergi;

// What the calculation reads of the hourly climate year; the project's year when none is set.
class SolarCellHourlyClimate {
 public:
  virtual ~SolarCellHourlyClimate() = default;
  // Component 1 direct, 2 diffuse, W/m2 on a horizontal surface, the mean of clock hour
  // h:00-h:59 of standard time (UTC+1); month 1..12, hour 0..23, day 1..31.
  virtual Single Radiation_Clean(int typ, int month, int hour, int day) const = 0;
  // Tenths of a degree.
  virtual Single Temp(int month, int day, int hour) const = 0;
};

namespace solar_cell_detail {

// A table's storage. A large table (of hours, megabytes; the sums and the demand's rows, a few
// hundred kilobytes) takes whole pages of its own from the system, which come zeroed and stay
// untouched until written: most of a first run's hours stay 0, and zeroing them would be a good
// part of its cost. Smaller tables come from the heap.
inline constexpr std::size_t kPagedTableBytes = std::size_t{128} << 10;
template <class Table>
struct FreeTable {
  void operator()(Table* table) const noexcept {
    if constexpr (sizeof(Table) >= kPagedTableBytes)
      FreePages(table, sizeof(Table));
    else
      std::free(table);
  }
};
template <class Table>
using TablePtr = std::unique_ptr<Table, FreeTable<Table>>;
// New storage, zeroed when asked (paged storage always is).
template <class Table>
TablePtr<Table> NewTable(bool zeroed) {
  void* storage = nullptr;
  if constexpr (sizeof(Table) >= kPagedTableBytes)
    storage = NewZeroedPages(sizeof(Table));
  else
    storage = std::malloc(sizeof(Table));
  if (storage == nullptr) throw std::bad_alloc();
  if constexpr (sizeof(Table) < kPagedTableBytes)
    if (zeroed) std::memset(storage, 0, sizeof(Table));
  return TablePtr<Table>(static_cast<Table*>(storage));
}

// Tables of a place or unit index made on first use (a building without solar cells makes none
// of them, one with a unit the few it uses), copied deeply with their holder; a table never made
// reads 0. Tables given up as spares (SpareAll) are unmade, but their storage makes the next
// tables of their index, zeroed as new ones are.
template <class Table, std::size_t N>
struct MadeOnUse {
  static_assert(std::is_trivially_copyable_v<Table>, "a spare table is zeroed by its bytes");
  std::array<TablePtr<Table>, N> at{};
  std::array<TablePtr<Table>, N> spare{};
  MadeOnUse() = default;
  MadeOnUse(const MadeOnUse& o) {
    for (std::size_t i = 0; i < N; ++i)
      if (o.at[i]) {
        at[i] = NewTable<Table>(false);
        *at[i] = *o.at[i];
      }
  }
  MadeOnUse& operator=(const MadeOnUse& o) {
    if (this != &o) *this = MadeOnUse(o);
    return *this;
  }
  MadeOnUse(MadeOnUse&&) noexcept = default;
  MadeOnUse& operator=(MadeOnUse&&) noexcept = default;
  Table& Made(std::size_t i) {
    TablePtr<Table>& table = at[i];
    if (!table) {
      if (spare[i]) {
        table = std::move(spare[i]);
        Zero(*table);
      } else {
        table = NewTable<Table>(true);
      }
    }
    return *table;
  }
  // For a writer that writes every entry of the table: neither new storage nor a spare's is
  // zeroed first.
  Table& MadeWhole(std::size_t i) {
    TablePtr<Table>& table = at[i];
    if (!table) table = spare[i] ? std::move(spare[i]) : NewTable<Table>(false);
    return *table;
  }
  // Whether the next table of the index is made in new storage.
  bool MakesNew(std::size_t i) const { return !at[i] && !spare[i]; }
  void SpareAll() {
    for (std::size_t i = 0; i < N; ++i)
      if (at[i]) spare[i] = std::move(at[i]);
  }
  const Table* Find(std::size_t i) const { return at[i].get(); }
  static void Zero(Table& table) { std::memset(static_cast<void*>(&table), 0, sizeof(Table)); }
};

// A report figure with one decimal, as the program's pattern "0.0" shows it (the single's seven
// digits rounded half away from zero, a minus kept on a figure that rounds to 0), appended to
// `out`: a file's numbers take the point whatever the user's settings.
void AppendReportNumber(std::string& out, Single value);

}  // namespace solar_cell_detail

// The consumers' powers of one hour from the run's per-class tables.
class InternalUser_Class {
 public:
  static constexpr int kRows = 4;      // 0 summer day, 1 summer night, 2 winter day, 3 winter night
  static constexpr int kColumns = 16;  // 6/7 lighting, 10/11 machines, 12/13 extra (user day 1/2)

  // Lighting and machines of the run's internal loads and the extra users' mean power.
  void FillRoomTypeLoads();
  // The run's fan powers, every class below / above the run's range and every class without
  // hours taking the values of the nearest class below that has them. Works on a copy: the
  // run's own table stays as the run left it.
  void ClearUnAware();
  // The rest of what the powers read, as the run left it: the monthly operating shares, the
  // property's shares of the user electricity, the cooling powers and the electric heat units'
  // powers. Kept until the next call, so that the demand can be worked out after the run.
  void TakeRunValues();
  // W/m2 of channel Typ in one hour (Hour is not used) from the values the three calls above
  // took; -1 for Typ 87 and above.
  Single GetPowerValue(Integer Room, Integer WeekDay, Single YearPart, Integer Month, Integer Day,
                       Integer DaysInMonth, Integer Hour, Integer Typ, Integer TempIndex, Integer DayPart) const;
  // What the powers of one hour share, checked once, for a caller that reads many channels of
  // it: PowerOf(PowersOfHour(...), Typ) is GetPowerValue(..., Typ, ...).
  struct HourOfPowers {
    Integer weekDay;
    Single yearPart;
    Integer month, day, daysInMonth, tempIndex, dayPart;
    // 2 on a weekend day of a building with two user days, else 1.
    Integer userDay;
  };
  HourOfPowers PowersOfHour(Integer Room, Integer WeekDay, Single YearPart, Integer Month, Integer Day,
                            Integer DaysInMonth, Integer TempIndex, Integer DayPart) const;
  Single PowerOf(const HourOfPowers& hour, Integer Typ) const;
  // Whether a power hangs on the month and day besides what HourOfPowers names otherwise (the
  // monthly operating shares).
  bool PowersHangOnTheDate() const { return run_.monthShares != 0; }
  // PowerOf of channels 1..11, the electric heat units' `units` (in their order) and their sum
  // (channel 0, summed in the channels' order), each times `scale`, into `E` (channel 0 first).
  void RowOfPowers(const HourOfPowers& hour, Single scale, const std::vector<Integer>& units, Single* E) const;
  // Back to a fresh object's values, the units' power tables kept as spares.
  void StartAfresh();
  // Whether every power GetPowerValue gives is the one `o` gives; and these values taken from
  // `o` into this one's storage.
  bool SamePowersAs(const InternalUser_Class& o) const;
  void KeepPowersOf(const InternalUser_Class& o);

 private:
  static constexpr int kClasses = 201;
  static constexpr int kUnits = 25;
  // PowerOf, the monthly operating shares read only when `dated` (a caller that knows they are
  // off leaves their tests out).
  template <bool dated>
  Single PowerOf(const HourOfPowers& hour, Integer Typ) const;
  template <bool dated>
  void ChannelsOfPowers(const HourOfPowers& hour, Single scale, std::array<Single, 12>& v) const;
  // Every value a power is made of but the electric units' tables, which are made of `electric`
  // and the units' own. Compared and kept whole by its bytes (SamePowersAs, KeepPowersOf), so
  // that a value added here is part of what the demand's kept rows are keyed by: of 4-byte values
  // alone, it has no padding, and its bytes are its values.
  struct RunValues {
    // The building's loads, W/m2, as the run left them (FillRoomTypeLoads).
    std::array<std::array<Single, kColumns>, kRows> roomTypeLoads{};
    // (user day 1..2, day part 1..2, class -100..100).
    std::array<Single, 2 * 2 * kClasses> fan{};
    std::int32_t monthShares = 0;
    // (operating group 0..6, month 0..12).
    std::array<Single, 7 * 13> monthFactor{};
    std::int32_t twoUserDays = 0;
    Single lightShare = 0.0f, machineShare = 0.0f, extraShare = 0.0f;
    // (user day 1..2, air 0 / water 1, day part 1..2, class -100..100).
    std::array<Single, 2 * 2 * 2 * kClasses> cool{};
    // Heat unit 1..25 runs on electricity.
    std::array<std::int32_t, kUnits + 1> electric{};
  };
  static_assert(alignof(RunValues) == 4 && std::is_trivially_copyable_v<RunValues>);
  RunValues run_;
  // Per unit 1..25 (day part 1..2, radiators 1 / ventilation 2 / hot water 3, class); made for
  // the electric units only.
  solar_cell_detail::MadeOnUse<std::array<Single, 2 * 3 * kClasses>, kUnits> unitPower_;
  Single& Fan(int u, int p, int c) { return run_.fan[((u - 1) * 2 + (p - 1)) * kClasses + (c + 100)]; }
  Single Fan(int u, int p, int c) const { return run_.fan[((u - 1) * 2 + (p - 1)) * kClasses + (c + 100)]; }
};

class SolarcellDetailedClass {
 public:
  // 0 the demand, 1..25 the solar-cell units' places.
  static constexpr int kUnitIndexes = 26;
  static constexpr int kChannels = 102;    // -1..100
  static constexpr int kMaxPlace = 25;

  SolarcellDetailedClass();
  // Back to a fresh object's state: what a run then works out is what it works out on a fresh
  // object, but its tables are made in the storage of the tables this one had (a case made in the
  // storage of one done with would otherwise fault megabytes of new pages in for every run).
  void StartAfresh();

  // ---- Public variables ------------------------------------------------------------------
  Single MinSol = 1.0f;
  Integer JulianDay = 0;
  Integer ShowParameter_MaxScale = 0;
  Integer ShowParameter_Month = 6;
  Integer ShowParameter_CurveType = 0;
  Integer ShowParameter_Day = 15;
  Integer ShowParameter_LastViewUnit = 0;
  Integer ShowParameter_Type = 0;
  InternalUser_Class InternalUser;

  // ---- Properties ------------------------------------------------------------------------
  Integer ThisYear_p() const { return thisYear_; }
  void ThisYear_p(Integer year) { thisYear_ = year; }
  Single EnergiDemand(Integer Unit, Integer TheMonth, Integer TheDay, Integer TheTime, Integer Channel) const;
  Integer ShowParameter_Show(Integer Index) const;
  void ShowParameter_Show(Integer Index, Integer value);
  Single Temp(Integer DayPart, Integer Month, Integer Day) const;
  Single COLLECTED_Pos(Integer Month, Integer Day, Integer Hour) const;
  // Replaces one hour's production, W (a distribution on a production of the caller's).
  void SetCOLLECTED_Pos(Integer Month, Integer Day, Integer Hour, Single value);
  Single DaySums(Integer Unit, Integer Month, Integer Day, Integer Channel) const;
  Single MonthSums(Integer Unit, Integer Month, Integer Channel) const;
  Single YearSums(Integer Unit, Integer Channel) const;
  Single Lattitude() const { return lattitude_; }
  void Lattitude(Single v);
  Single Longitude() const { return longitude_; }
  void Longitude(Single v);
  Single Declination() const { return declination_; }
  void Declination(Single v);

  // ---- Entry points ----------------------------------------------------------------------
  // Demand of the whole year, then production and distribution of every solar-cell unit.
  void RunAll();
  // Production and distribution on the demand already in the table.
  void RunSolar();

  // ---- Demand ----------------------------------------------------------------------------
  // Takes what the demand depends on and works the table out at once.
  void SetEnergiDemand();
  void SetOutDoorTemp();
  static Single GetSummervalue(Integer Month, Integer DayOfMonth);

  // ---- Production ------------------------------------------------------------------------
  void GetEnergy(Integer Unit, Integer Nr);
  void SetJulianDay(Integer ThisYear, Integer Month, Integer Day);
  void SetDeclination();

  // ---- Priorities and distribution -------------------------------------------------------
  Integer GetPriorityOfUnit_Org(Integer Unit, Integer Channel) const;
  Integer GetPriorityOfUnit(Integer Unit, Integer Row) const;
  void SetOnePriorytilevels(Integer Unit, Integer Channel);
  void SetPriorytilevels(Integer Unit, Integer Nr);
  void DistrubEnergy(Integer Unit, Integer Nr);
  void Summera(Integer Unit, Integer Month, Integer Day, Integer Hour);
  // The text report of the unit in the program's temporary folder (a file this program wrote of
  // the same figures is left as it is); false when it could not be written (the results stay
  // complete).
  bool Printme(Integer Unit);
  // The report's file: "qn7_collectedsol.txt" in the program's temporary folder.
  static std::string ReportPath();

  // ---- Calendar --------------------------------------------------------------------------
  static Long NrOfDays(Integer pMonth, Integer pYear);
  // 2016-01-01 plus the years, months and days; a year the calendar cannot hold takes 2016.
  static double SetDate(Integer ThisYear, Integer Month, Integer DayOfMonth);
  static Integer DayOfYear(Integer ThisYear, Integer Month, Integer Day);
  // Sunday 1 .. Saturday 7.
  static Integer WeekDayOf(Integer ThisYear, Integer Month, Integer Day);
  // The calculation year of a climate-file generation; 0 for an unknown one.
  static Integer YearOfGeneration(Integer generation);
  // The calendar year of a run: the project's climate generation's, 2016 for one it does not name.
  static Integer RunYear();

  Integer LevelMax(Integer Unit) const;
  Integer LevelCount(Integer Unit, Integer Level) const;
  Integer LevelChannel(Integer Unit, Integer Level, Integer Place) const;

  // The hourly climate year the calculation reads: tenths of a degree, and the direct radiation
  // of the hour, W/m2 (0 without a year).
  Single HourTemp(Integer Month, Integer Day, Integer Hour) const;
  Single HourRadiation(Integer Month, Integer Day, Integer Hour) const;

  // Tests and other callers may hand in the climate year and the heat supply; the project's
  // when nullptr.
  void SetClimate(const SolarCellHourlyClimate* climate) { climate_ = climate; }
  void SetHeatSupply(Primärenergi* supply) { supply_ = supply; }

 private:
  static constexpr int kDays = 31;
  static constexpr int kHours = 25;
  static constexpr int kLevels = 101;

  // The channels of each priority level of a place: (level 0..100, entry 0..100).
  using LevelChannels = std::array<Integer, kLevels * kLevels>;
  // The sums of one unit index by day (month 1..12, day 1..31), month and year.
  struct UnitSums {
    std::array<Single, 12 * kDays * kChannels> day{};
    std::array<Single, 12 * kChannels> month{};
    std::array<Single, kChannels> year{};
  };

  Primärenergi& Supply() const;
  // A year's or month's sum of a channel (-1..100) in a unit index's sums, 0 without them.
  static Single YearOf(const UnitSums* sums, Integer channel) {
    return sums == nullptr ? 0.0f : sums->year[static_cast<std::size_t>(channel + 1)];
  }
  static Single MonthOf(const UnitSums* sums, int month, Integer channel) {
    return sums == nullptr ? 0.0f : sums->month[static_cast<std::size_t>((month - 1) * kChannels + channel + 1)];
  }
  // Takes what the demand of the year depends on; the table follows when it is first read.
  void PrepareDemand();
  // keepSums: a table kept as it was keeps the sums the last distribution formed in it.
  void FillDemand(bool keepSums = false) const;
  // The sums channels of every hour of the demand at 0, as FillDemand leaves them.
  void ZeroDemandSums() const;
  // Distribution and sums of one unit's production (by HourAt, W), and its report alone.
  void DistrubEnergyOnly(Integer Unit, const Single* collected);
  void Report(Integer Unit);
  // Only a project on a test-year site (or one given its year) has an hourly year; the others
  // produce nothing and their hours are all 0 degC.
  bool HasHourlyYear() const;
  const SolarCellHourlyClimate& Climate() const;
  // Where day part 0..2's mean temperature of a day lies in the demand's temperatures.
  static std::size_t TempAt(Integer DayPart, Integer Month, Integer Day) {
    return static_cast<std::size_t>((DayPart * 12 + (Month - 1)) * kDays + (Day - 1));
  }
  // Where the sun of Climate() stands.
  YearPlace SunPlace() const;
  using HourTable = std::array<Single, 12 * kDays * kHours * kChannels>;
  // The hours (by HourAt) of a table of hours that a distribution wrote.
  struct HoursWritten {
    static constexpr std::size_t kWords = (12 * kDays * kHours + 63) / 64;
    // 0 in a value-initialized one (HoursWritten()), as in every member.
    std::array<std::uint64_t, kWords> bits;
    void Add(std::size_t hour) { bits[hour / 64] |= std::uint64_t{1} << (hour % 64); }
    bool Has(std::size_t hour) const { return (bits[hour / 64] >> (hour % 64) & 1u) != 0; }
    // The hours first + h of each bit h of `hours` (a day's: 0..23).
    void AddDay(std::size_t first, std::uint32_t hours) {
      const std::size_t bit = first % 64;
      bits[first / 64] |= std::uint64_t{hours} << bit;
      if (bit > 40) bits[first / 64 + 1] |= std::uint64_t{hours} >> (64 - bit);
    }
    // Calls f(hour) for each hour added, and forgets them.
    template <class F>
    void Clear(F&& f) {
      for (std::size_t w = 0; w < kWords; ++w) {
        for (std::uint64_t b = bits[w]; b != 0; b &= b - 1) f(w * 64 + static_cast<std::size_t>(std::countr_zero(b)));
        bits[w] = 0;
      }
    }
  };
  // What a place's hours hold besides 0: the hours its last distribution wrote, in channels -1..11,
  // 90..96 and the electric units' channels of that distribution. A distribution clears only
  // these (3.8 MB zeroed whole for every distribution was most of a run's memory traffic).
  struct UnitHoursWritten {
    HoursWritten hours;
    std::array<Integer, 3 * kMaxPlace> units;
    std::size_t unitCount;
  };
  // The place's hours at 0, in the storage held, a spare's or new pages.
  HourTable& PlaceHoursAtZero(int u);
  static std::size_t HourAt(int m, int d, int h) { return ((static_cast<std::size_t>(m) - 1) * kDays + (d - 1)) * kHours + h; }
  // The hours of unit index u, made the first time the place is calculated.
  HourTable& Hours(int u) { return demand_.Made(static_cast<std::size_t>(u)); }
  Single* Hour(int u, int m, int d, int h) { return &Hours(u)[HourAt(m, d, h) * kChannels + 1]; }
  UnitSums& Sums(int u) { return sums_.Made(static_cast<std::size_t>(u)); }
  // Channel 0 of a day's, month's and year's row of sums.
  static Single* DayIn(UnitSums& sums, int m, int d) {
    return &sums.day[static_cast<std::size_t>(((m - 1) * kDays + (d - 1)) * kChannels + 1)];
  }
  static Single* MonthIn(UnitSums& sums, int m) { return &sums.month[static_cast<std::size_t>((m - 1) * kChannels + 1)]; }
  static Single* YearIn(UnitSums& sums) { return &sums.year[1]; }
  Integer* Channels(int place) { return levelChannel_.Made(static_cast<std::size_t>(place - 1)).data(); }
  // Summera on the row of an hour whose channel 0 `E` points at.
  void SumChannels(Single* E) const;
  // The same with the electric units' channels `units` (count of them).
  static void SumChannels(Single* E, const Integer* units, std::size_t count);
  // One row of the report appended to `out`, in the Windows code page the file is written in,
  // from its figures from `figure` on in ReportFigures' order; the figures after the row's.
  static const Single* PriCh(std::string& out, std::string_view Name, Integer Channel, const Single* figure);
  // Every figure the unit's report shows, in the report's order.
  void ReportFigures(std::vector<Single>& figures, Integer Unit) const;

  Integer thisYear_ = 2016;
  Single lattitude_ = 0, longitude_ = 0, declination_ = 0;
  Single latitudeRad_ = 0, longitudeRad_ = 0, declinationRad_ = 0;
  std::array<Single, 3> dayPartTempSum_{};
  std::array<Integer, 25> dayPartOfHour_{};
  // What the demand's rows are made of besides the consumers' powers (InternalUser), as
  // PrepareDemand takes it. Compared and kept whole by its bytes (SameDemandAsMade), so that a
  // value added here is part of what the kept rows are keyed by: of 4-byte values alone, it has
  // no padding, and its bytes are its values.
  struct DemandInputs {
    // The run's powers are W/m2, the rows' kW.
    Single toKilowatt = 0.0f;
    // The run's own calendar.
    std::int32_t year = 2016;
    // Heat unit 1..25 runs on electricity: the rows hold its electricity.
    std::array<std::int32_t, kMaxPlace + 1> units{};
    // Day part 0..2's mean outdoor temperature of each day (TempAt), degC.
    std::array<Single, 3 * 12 * kDays> temp{};
  };
  static_assert(alignof(DemandInputs) == 4 && std::is_trivially_copyable_v<DemandInputs>);
  DemandInputs demandIn_;
  // The hours the temperatures were worked out from, when they were the project's year's.
  std::weak_ptr<const void> tempsOf_;
  std::array<Single, 12 * kDays * kHours> collected_{};
  solar_cell_detail::MadeOnUse<LevelChannels, kMaxPlace> levelChannel_;
  std::array<Integer, kMaxPlace * kLevels> levelCount_{};
  std::array<Integer, kMaxPlace> levelMax_{};
  std::array<Integer, 101> show_{};
  // The hours of each unit index but the demand's (index 0, never made).
  mutable solar_cell_detail::MadeOnUse<HourTable, kUnitIndexes> demand_;
  // The demand, by day part: every hour of a day part has the same demand, so the demand's hours
  // are its day parts' rows (month 1..12, day 1..31, day part 1..2; channels -1..100, the sums
  // 90..96 with them, which an hour shows once a distribution formed them in it). Worked out
  // from what PrepareDemand took when it is first read: a run without solar cells leaves it
  // unread (and unmade), unless a window shows it.
  using DemandRows = std::array<Single, 12 * kDays * 2 * kChannels>;
  mutable solar_cell_detail::MadeOnUse<DemandRows, 1> demandRows_;
  static std::size_t RowAt(int m, int d, int part) {
    return ((static_cast<std::size_t>(m) - 1) * kDays + (static_cast<std::size_t>(d) - 1)) * 2 * kChannels +
           (static_cast<std::size_t>(part) - 1) * kChannels;
  }
  // The electric units whose channels the last fill wrote in the rows (held or spare), when valid.
  struct RowsUnits {
    bool valid = false;
    std::array<Integer, 3 * kMaxPlace> units{};
    std::size_t count = 0;
  };
  mutable RowsUnits rowsUnits_;
  // Channel 0 of the row of day part `part`; a day part the hours never name (before the demand
  // was first taken) and a demand never taken have a row of 0.
  static constexpr std::array<Single, kChannels> kNoDemand{};
  const Single* DemandRow(int m, int d, Integer part) const { return DemandRowIn(demandRows_.Find(0), m, d, part); }
  // The same in `rows`, the demand's rows when made.
  static const Single* DemandRowIn(const DemandRows* rows, int m, int d, Integer part) {
    if (rows == nullptr || part < 1 || part > 2) return kNoDemand.data() + 1;
    return rows->data() + RowAt(m, d, part) + 1;
  }
  // Of each place's hours (held or spare), kept with them from case to case.
  std::array<UnitHoursWritten, kMaxPlace> placeWritten_{};
  // The hours of the demand whose sums a distribution formed: the others show 0 in 90..96.
  mutable HoursWritten demandSumsWritten_{};
  mutable bool demandDue_ = false;
  // What the demand table was last worked out from: a run whose demand is the same (most runs
  // after an edit that leaves the electricity alone, and the runs of one calculation) keeps it.
  struct DemandMadeOf {
    bool valid = false;
    DemandInputs inputs;
    InternalUser_Class user;
  };
  mutable DemandMadeOf demandMadeOf_;
  // What the last RunSolar distributed, each unit's levels and production by its place: a run
  // that would distribute the same productions by the same levels over the same demand again
  // keeps what it made. Valid while the demand table holds that distribution's sums.
  using Production = std::array<Single, 12 * kDays * kHours>;
  struct Distributed {
    std::array<Integer, kMaxPlace> places{};
    Integer count = -1;
    std::array<Integer, kMaxPlace * kLevels> levelCount{};
    std::array<Integer, kMaxPlace> levelMax{};
  } distributed_;
  solar_cell_detail::MadeOnUse<Production, kMaxPlace> distributedProduction_;
  solar_cell_detail::MadeOnUse<LevelChannels, kMaxPlace> distributedLevels_;
  mutable bool demandHoldsDistributed_ = false;
  // Takes the unit's levels and production into the record; true when they were the recorded.
  bool SameAsDistributed(Integer Unit, Integer i);
  // What the production recorded for each place was worked out from, where it came from the
  // plane's hours of the year alone (no horizon shades the plane): the same hours and the same
  // unit make the same production, which a run then takes from the record.
  struct ProductionMadeOf {
    std::weak_ptr<const void> hours;
    const void* field = nullptr;
    std::array<Single, 4> unit{};
    bool valid = false;
  };
  std::array<ProductionMadeOf, kMaxPlace> productionMadeOf_{};
  ProductionMadeOf ProductionKey(Integer Unit) const;
  // GetEnergy, or its production taken from the record when it would work out the same; what
  // the production was worked out from, for the record.
  ProductionMadeOf Produce(Integer Unit, Integer i);
  bool SameDemandAsMade() const;
  // The channels of the electric units the demand holds (DemandInputs::units): radiators,
  // ventilation and hot water of each, in the units' order.
  std::vector<Integer> electricUnits_;
  solar_cell_detail::MadeOnUse<UnitSums, kUnitIndexes> sums_;
  const SolarCellHourlyClimate* climate_ = nullptr;
  Primärenergi* supply_ = nullptr;
  // One report failure is told per run.
  bool reportFailureTold_ = false;
  std::vector<Single> reportFigures_;
};

// The program's one calculation object, made on first use.
SolarcellDetailedClass& SolarcellDetailed();
// Puts RunAll into the run driver's links.
void InstallSolarCellRun();

}  // namespace qn7
