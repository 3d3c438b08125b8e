#pragma once
// How the production units of the heat supply deliver their energy over the year: per consumer,
// unit, part of day, part of week and month, summed class by class from the run's per-user-day
// powers (HeatGenPowerTable::KVI_HEATGENW) and shown in the heat-production distribution window.
// One computation serves both of the window's roles (the main menu's and the test window's); they
// differ only in the code Codex gives an index outside 0..2.
#include <array>
#include <cstddef>
#include <string>

#include "runtime/types.h"

namespace qn7 {

struct HeatGenPowerTable;
struct MonthShareTable;
struct EffectiveHoursTable;
class Primärenergi;

enum class DistributionRole { MainMenu, TestWindow };

// Energies (kWh) indexed consumer c 0..3 (0 all, 1 radiators, 2 ventilation heating, 3 hot water),
// unit u 0..25 (0 all units), part of day p 0..2 (0 whole day, 1 day, 2 night), part of week
// t 0..2 (0 whole week, 1 workdays, 2 weekends) and month m 0..12 (0 the year): one flat block,
// element c + 4u + 104p + 312t + 936m.
class DistributionValues {
 public:
  static constexpr int kConsumers = 4;
  static constexpr int kUnits = 26;
  static constexpr std::size_t kSize = 4 * 26 * 3 * 3 * 13;
  static std::size_t Index(int c, int u, int p, int t, int m);
  double& at(int c, int u, int p, int t, int m) { return v_[Index(c, u, p, t, m)]; }
  double at(int c, int u, int p, int t, int m) const { return v_[Index(c, u, p, t, m)]; }
  // Every entry of units 0..n to 0; the rows above n keep what they held.
  void ClearUnits(int n);

 private:
  std::array<double, kSize> v_{};
};

// What the distribution reads of the last run; CurrentDistributionSource() fills it from the
// program-wide tables, tests from a small fixture.
struct DistributionSource {
  const HeatGenPowerTable* power = nullptr;
  const MonthShareTable* monthShare = nullptr;    // part 0: share of a class's year hours per month
  const EffectiveHoursTable* hours = nullptr;     // hours of a class per part of day 1..2
  std::array<Single, 14> hotWaterMonthFactor{};   // month 0..13
  bool hotWaterProfileOn = false;                 // the month factor weighs hot water
  bool twoUserDays = false;                       // the run calculated user day 2
  bool separateWeekParts = false;                 // any of the week-split switches is 1
  double workdayShare = 5.0 / 7.0;                // days per week of user day 1 over 7
  double weekendShare = 2.0 / 7.0;
  Integer lowClass = 0;
  Integer highClass = -1;
  Integer units = 0;                              // production units, at most 25
  const Primärenergi* supply = nullptr;           // the stored sums the check compares with
};
DistributionSource CurrentDistributionSource();

// The table cells one GetValue writes: text of row 0..12 (0 the year), week code and day code
// 1..3 (3 the whole); an empty text for a cell not written.
struct DistributionCells {
  std::array<std::string, 13 * 16> text{};
  // The figure behind each text, for the exports: a workbook's cell is written from the figure.
  std::array<double, 13 * 16> figure{};
  double& figureAt(int row, int weekCode, int dayCode) { return figure[static_cast<std::size_t>(row * 16 + weekCode * 4 + dayCode)]; }
  double figureAt(int row, int weekCode, int dayCode) const {
    return figure[static_cast<std::size_t>(row * 16 + weekCode * 4 + dayCode)];
  }
  std::string& at(int row, int weekCode, int dayCode) { return text[static_cast<std::size_t>(row * 16 + weekCode * 4 + dayCode)]; }
  const std::string& at(int row, int weekCode, int dayCode) const {
    return text[static_cast<std::size_t>(row * 16 + weekCode * 4 + dayCode)];
  }
};

struct DistributionCheck {
  double calc = 0.0;
  double facit = 0.0;
  double factor = 1.0;
  std::string text;  // "Calc:… Facit:… Factor…"
};

class HeatDistribution {
 public:
  explicit HeatDistribution(DistributionRole role) : role_(role) {}

  // Table column code of a part of day or of week: 0 the sum (3), 1 and 2 themselves; any other
  // value -1 in the main-menu role, 255 in the test window's.
  Integer Codex(Integer index) const;
  // Cell text: "0" for exactly 0, else "0" above 99, "0.0" above 9, "0.00" above 0.0099 and
  // "0.0000" otherwise (negative values too), with the locale's decimal sign.
  static std::string FourDigit(double value);

  // Refills the values for unit U (0 all), consumer C (0 all) and energy type E (0 heat
  // delivered, 1 energy used), and the cells for the two split boxes.
  void GetValue(const DistributionSource& s, Integer U, Integer C, Integer E, bool weekSplit, bool daySplit);
  // The months are the heat supply's own series, booked as it ran and scaled to its year (what
  // the month data window and every other output reads): the class figures only share month m's
  // part of day between the week's parts. Two series of one carrier differed by up to 17 kWh a
  // month with their years equal.
  void BookedMonth(const DistributionSource& s, Integer U, Integer C, Integer E, Integer m);

  // Energy (kWh) of month M, part of day D and class T; W the part of week (0 read as 1).
  double GetEnergyFor_Std_AllUnits(const DistributionSource& s, Integer W, Integer D, Integer N, Integer C,
                                   Integer M, Integer T, Integer E) const;
  double GetEnergyFor_Std_AllUnits_One(const DistributionSource& s, Integer W, Integer D, Integer U, Integer M,
                                       Integer T, Integer E) const;
  double GetEnergyFor_Std_AllUnits_All(const DistributionSource& s, Integer W, Integer D, Integer N, Integer M,
                                       Integer T, Integer E) const;
  double GetEnergyFor_Std_AllUnits_User(const DistributionSource& s, Integer W, Integer D, Integer N, Integer C,
                                        Integer M, Integer T, Integer E) const;
  double GetEnergyFor_Std_OneUnits_User(const DistributionSource& s, Integer W, Integer D, Integer U, Integer C,
                                        Integer M, Integer T, Integer E) const;
  double GetEnergyFor_Std(const DistributionSource& s, Integer W, Integer D, Integer U, Integer C, Integer M,
                          Integer T, Integer E) const;
  double GetEnergyFor_Std_One(const DistributionSource& s, Integer W, Integer D, Integer U, Integer C, Integer M,
                              Integer T, Integer E) const {
    return GetEnergyFor_Std(s, W, D, U, C, M, T, E);
  }
  // No inverter source is held: the inverter members give 0.
  double GetEnergyFor_Invert_AllUnits(Integer, Integer, Integer, Integer, Integer, Integer, Integer) const { return 0.0; }
  double GetEnergyFor_Invert(Integer, Integer, Integer, Integer, Integer, Integer, Integer) const { return 0.0; }

  DistributionValues& values() { return values_; }
  const DistributionValues& values() const { return values_; }
  const DistributionCells& cells() const { return cells_; }
  const DistributionCheck& check() const { return check_; }
  DistributionRole role() const { return role_; }

  // The exports' completion: the year entries of units 0..n as the sums of the months; with
  // `unitRows` (all units and all consumers chosen, the only selection that fills the unit rows
  // one by one) unit 0 then becomes the sum of units 1..n for every month and the year. The sums
  // stay.
  void CompleteSums(Integer n, bool unitRows);

 private:
  double Hours(const DistributionSource& s, Integer M, Integer D, Integer T) const;
  double Weight(const DistributionSource& s, Integer c, Integer M) const;
  Single Power(const DistributionSource& s, Integer w, Integer u, Integer c, Integer D, Integer T, Integer E) const;

  DistributionRole role_;
  DistributionValues values_;
  DistributionCells cells_;
  DistributionCheck check_;
};

}  // namespace qn7
