// The program's invariants on every project of the corpus: each checked against a law (energy
// in equals energy out, months make the year, the sun does not care how heavy the walls are) or
// against a second path to the same figure (an hourly sum of the climate's year, a second
// window's figure, the value the user typed), never against the code's own earlier output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <array>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <fstream>
#include <string>
#include <vector>

#include "app/program.h"
#include "model/economy/total_analys_class.h"
#include "economy/measures/energy_results.h"
#include "economy/measures/analysis_results.h"
#include "economy/measures/pricing.h"
#include "calc/power_duration_series.h"
#include "calc/run_driver.h"
#include "dialogs/supply/solar_cell_production.h"
#include "model/regulation/bbr_class.h"
#include "model/regulation/feby12_class.h"
#include "calc/mean_u_value.h"
#include "model/economy/tariff_cost.h"
#include "invariants/hourly_year.h"
#include "invariants/project_corpus.h"
#include "invariants/result_figures.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/qvv_class.h"
#include "model/run/balance_tables.h"
#include "model/run/class_tables.h"
#include "platform/form_layout.h"
#include "regulation/bbr24.h"
#include "regulation/verdict.h"
#include "regulation/versions/bbr29.h"
#include "regulation/versions/bbr29_frame.h"
#include "results/heatproduction/distribution_values.h"
#include "results/month_value_to_show_class.h"
#include "results/monthly/month_data.h"
#include "results/status/climate_status.h"
#include "model/climate/climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "model/climate/sveby16_site_rows.h"
#include "model/project_input.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "storage/project_save.h"
#include "common/app_state.h"
#include "support/scratch_folder.h"
#include "support/file_bytes.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply_cost.h"
#include "support/caption_number.h"
#include "support/envelope_heaviness.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_normals.h"
#include "model/climate/climate_year_generator.h"
#include "model/climate/plane_sun.h"
#include "model/climate/sveby16_data_class.h"
#include "model/project_input.h"
#include "model/run/climate_tables.h"
#include "model/shading/shading_factor.h"
#include "support/facade_beam.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "calc/class_hours.h"
#include "platform/message_box.h"
#include "runtime/variant.h"

namespace qn7 {
namespace {

using test::CorpusProject;
using test::ProjectCorpus;

// Every record a result set holds, and every figure of them (invariants/result_figures.h).
using Record = test::ResultRecord;
using test::FiguresOfTheResults;
using test::ResultFigures;
std::vector<Record> RecordsOf(ResultatClass& set) { return test::ResultRecordsOf(set); }

// What a run left, read once and checked by every invariant.
struct RunOutcome {
  bool ran = false;
  std::vector<std::string> boxes;
};

RunOutcome RunCurrentProject() {
  ScriptedMessageBoxes boxes;
  RunOutcome out;
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  out.ran = !runTables().Ps_RunErrorMet;
  out.boxes = boxes.Prompts();
  return out;
}

// Each unit's fuel, as its own record names it and as the catalogue row it prices by, is a fuel of
// the catalogue with a regulation category: the program makes no project that its readers refuse
// (a fuel outside the catalogue is refused) or that the regulation check cannot weigh.
void ExpectEveryUnitsFuelIsACatalogueFuel() {
  const Primärenergi& supply = *MyPrimEnergy();
  const PrimEnergyDataUnitBlock& fuels = HeatCatalogue().Fuels;
  ASSERT_GE(fuels.NrOf, 1);
  for (Integer u = 1; u <= supply.UnitNr; ++u) {
    if (!supply.HasUnit(u)) continue;
    const PrimärEnergiUnits& unit = supply.Unit(u);
    EXPECT_NE(fuels.Find(unit.Fuel.nr), nullptr) << "unit " << u << "'s fuel record names fuel " << unit.Fuel.nr;
    EXPECT_NE(fuels.Find(unit.FuelNr), nullptr) << "unit " << u << " prices by fuel " << unit.FuelNr;
    EXPECT_NO_THROW(unit.Fuel.BBR_I()) << "unit " << u << "'s fuel " << unit.Fuel.nr;
  }
}

class ProgramInvariants : public test::CorpusProjectTest {
 protected:
  // Every invariant but the months' and signs'.
  void HoldBeyondTheMonths();
  // The collectors' credit against what they made, the power-limited units' deliveries against
  // their limits, each unit's recorded peak against its classes, and with heating zones every
  // unit's deliveries and peaks against the same supply without zones;
  // leaves the project run as it was made.
  void HoldOnTheUnitsOverTheZones();
  // The installed electric power for heating and the regulation's electric heating without the
  // collectors' pumps; leaves the project run as it was made.
  void ExpectNoAuxiliaryElectricityInTheHeatingPower();
  // The climate system's typed losses against the same project without them: each bought once,
  // as typed, in the record of its use; leaves the project run as it was made.
  void HoldOnTheTypedLosses();
};

// ---- Months and signs ---------------------------------------------------------------------------

// The figures an invariant found wrong, one line each, reported together.
struct Findings {
  std::vector<std::string> lines;
  void Add(const std::string& line) { lines.push_back(line); }
  std::string Text() const {
    std::string t;
    for (const std::string& l : lines) t += "\n  " + l;
    return t;
  }
};
std::string Figure(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", v);
  return text;
}

// Figures of the whole run that no month carries: the primary energy and the regulation's
// figures are worked out on the year, and the internal loads' User and Exch records hold the
// loads' levels, not energies booked by month.
bool YearOnly(const std::string& name) {
  return name.rfind("PrimEnergy_", 0) == 0 || name == "BBR" || name.rfind("User(", 0) == 0 ||
         name.rfind("Exch(", 0) == 0;
}
// The chillers' cooling is booked as heat taken out of the building: the signed twin of the
// building's cooling.
bool TakenOut(const std::string& name) { return name.rfind("CoolCh", 0) == 0; }

// Every record's months, each user day's part added (the week's month), make its year, by day,
// by night and in all; no record holds a negative energy in the year or in a month.
void ExpectMonthsMakeTheYearAndNoEnergyIsNegative() {
  const bool two = runTables().Bl_TwoUserDays;
  const std::vector<Record> year = RecordsOf(YearResult());
  std::vector<std::vector<Record>> months[3];
  for (int u = 1; u <= (two ? 2 : 1); ++u)
    for (int m = 1; m <= 12; ++m) months[u].push_back(RecordsOf(MonthResults(u, m)));
  Findings sums;
  Findings signs;
  // Total electricity is less the cells' yield, which may also cover the appliances' electricity
  // beside it: the electricity before that credit is what cannot be negative.
  const auto beforeCells = [](const std::vector<Record>& set, std::size_t i, int p) {
    const std::size_t cells = static_cast<std::size_t>(ResultPart::SolCellPart);
    const bool total = i == static_cast<std::size_t>(ResultPart::ElTotal) && set[cells].record != nullptr;
    return set[i].record->Ene(p) + (total ? set[cells].record->Ene(p) : 0.0);
  };
  for (std::size_t i = 0; i < year.size(); ++i) {
    if (year[i].record == nullptr) continue;
    const std::string& name = year[i].name;
    const double sign = TakenOut(name) ? -1.0 : 1.0;
    for (int p = 0; p <= 2; ++p) {
      const double y = year[i].record->Ene(p);
      double sum = 0.0;
      int negativeMonth = 0;
      double negativeValue = 0.0;
      for (int u = 1; u <= (two ? 2 : 1); ++u)
        for (int m = 0; m < 12; ++m) {
          const FysikalClass* r = months[u][static_cast<std::size_t>(m)][i].record;
          if (r == nullptr) continue;
          sum += r->Ene(p);
          if (sign * beforeCells(months[u][static_cast<std::size_t>(m)], i, p) < -1e-3 && negativeMonth == 0) {
            negativeMonth = m + 1;
            negativeValue = r->Ene(p);
          }
        }
      const std::string at = name + " (day part " + std::to_string(p) + ")";
      if (!YearOnly(name) && std::abs(sum - y) > 2e-3 * std::abs(y) + 1e-2)
        sums.Add(at + ": months " + Figure(sum) + ", year " + Figure(y));
      if (sign * beforeCells(year, i, p) < -1e-3) signs.Add(at + ": year " + Figure(y));
      if (negativeMonth > 0)
        signs.Add(at + ": month " + std::to_string(negativeMonth) + " " + Figure(negativeValue) + ", year " + Figure(y));
    }
  }
  EXPECT_TRUE(sums.lines.empty()) << "months that do not make the year:" << sums.Text();
  EXPECT_TRUE(signs.lines.empty()) << "negative energies:" << signs.Text();
}

// ---- The heat supply ---------------------------------------------------------------------------

constexpr Integer kSolarCellType = 14;
constexpr Integer kCollectorType = 3;
constexpr Integer kSolarCellHeater = 14;
// The catalogue's fuel number of electricity.
constexpr Integer kElectricityFuel = 3;

// kWh over the whole floor from a result record's Wh/m2.
double KWh(const FysikalClass& r, int p = 0) { return r.Ene(p) * Bv().Bv_Totalyta / 1000.0; }

// For each use the units' deliveries and what none delivered add up to the building's need, and
// no unit delivers more than the need: the heat is counted once.
void ExpectDeliveriesMakeTheNeed() {
  const Primärenergi& supply = *MyPrimEnergy();
  ResultatClass& year = YearResult();
  // The climate system's losses are in the records of their uses like the rest of their heat.
  const struct {
    Integer consumer;
    const char* use;
    double need;
  } uses[] = {{1, "heating", KWh(year.HeatRad())},
              {2, "supply air", KWh(year.HeatBatt())},
              {3, "hot water", KWh(year.HotWater())}};
  for (const auto& u : uses) {
    double delivered = supply.UncoveredHeatEnergy.at(0, u.consumer);
    std::string byUnit;
    const double most = u.need;
    for (Integer b = 1; b <= supply.UnitNr; ++b) {
      if (!supply.HasUnit(b) || supply.Unit(b).Heater_TypeNr == kSolarCellType) continue;
      const double d = supply.Energy(0, u.consumer, 2, b);
      delivered += d;
      byUnit += " unit " + std::to_string(b) + " " + std::to_string(d);
      EXPECT_GE(d, -1e-3) << u.use << ", unit " << b;
      EXPECT_LE(d, most * 1.005 + 1.0) << u.use << ", unit " << b << " delivers more than the need";
    }
    const std::string what = std::string(u.use) + ": need " + std::to_string(u.need) + " kWh, delivered" + byUnit +
                             ", uncovered " + std::to_string(supply.UncoveredHeatEnergy.at(0, u.consumer));
    EXPECT_NEAR(delivered, u.need, 5e-3 * u.need + 1.0) << what;
  }
  // A use whose box of a unit is off gets no heat of it and buys nothing for it, whatever the
  // unit's priorities say: its heat falls to the next unit or stays uncovered.
  for (Integer b = 1; b <= supply.UnitNr; ++b) {
    if (!supply.HasUnit(b)) continue;
    const PrimärEnergiUnits& unit = supply.Unit(b);
    const Integer boxes[] = {unit.DoRad, unit.DoVent, unit.DoWater};
    for (Integer k = 1; k <= 3; ++k) {
      if (boxes[k - 1] != 0) continue;
      EXPECT_EQ(supply.Energy(0, k, 2, b), 0.0f) << "unit " << b << " delivers to use " << k << ", its box off";
      EXPECT_EQ(supply.Energy(0, k, 3, b), 0.0f) << "unit " << b << " buys for use " << k << ", its box off";
    }
  }
}

// A collector credits no more than its field made: its plane's sun less its losses in each
// class, times the class's hours, however many heating zones it serves, with or without a store
// (its pump's heat is no sun); it buys its pump's electricity while the field gives heat, no more.
void ExpectCollectorsCreditNoMoreThanTheyMake() {
  const Primärenergi& supply = *MyPrimEnergy();
  const EffectiveHoursTable& hours = runTables().Kv_EffectiveHours;
  for (Integer b = 1; b <= supply.UnitNr; ++b) {
    if (!supply.HasUnit(b) || supply.Unit(b).Heater_TypeNr != kCollectorType) continue;
    const PrimärEnergiUnits& unit = supply.Unit(b);
    double made = 0.0;
    double pumping = 0.0;
    for (Integer c = kClassMin; c <= kClassMax; ++c) {
      const double sun = unit.SolarProdFast(c) / 1000.0;
      const double classHours = static_cast<double>(hours.at(1, c)) + hours.at(2, c);
      made += sun * classHours;
      if (sun > 0.0) pumping += classHours;
    }
    EXPECT_LE(supply.Energy(0, 0, 2, b), made * 1.005 + 1.0) << "collector " << b << " credits more than its field made";
    EXPECT_LE(supply.Energy(0, 0, 3, b) * unit.Energy, unit.SolarCirkPumpCap * pumping * 1.005 + 1.0)
        << "collector " << b << " buys more than its pump's electricity";
  }
}

// A unit with a power limit delivers in no class more than its limit over the class's hours: in
// neither part of day of either user day does a boiler's heat, or a heat pump's compressor power
// (its bought energy times its efficiency and energy content), exceed the limit; nor does a heat
// pump with a source limit draw more from its source (its heat less its compressor power, over
// every use, accumulated over the day or not) than the limit at the class's temperature, on the
// line through the typed limits at -10 and +10 degC and level beyond them.
void ExpectNoUnitAboveItsLimit() {
  const Primärenergi& supply = *MyPrimEnergy();
  const HeatGenPowerTable& power = runHeatGenPower();
  for (Integer b = 1; b <= supply.UnitNr; ++b) {
    if (!supply.HasUnit(b) || !supply.Unit(b).HasPowerLimit()) continue;
    const PrimärEnergiUnits& unit = supply.Unit(b);
    const bool heatPump = unit.Heater_TypeNr == 2;
    // A heat pump sized by its source sets a compressor power of its own.
    const bool typedCompressor = !heatPump || unit.HeatFromSourceMax >= 1e20f;
    const bool sourceLimit = heatPump && unit.LimetedSourcePower == 1;
    const double limit = heatPump ? unit.LimitedPowerTemp : unit.LimitedPower;
    const double perBought = heatPump ? static_cast<double>(unit.Efficiency) * unit.Energy : 0.0;
    bool sourceReached = false;
    for (Integer d = 1; d <= 2; ++d)
      for (Integer p = 1; p <= 2; ++p)
        for (Integer t = kClassMin; t <= kClassMax; ++t) {
          double given = 0.0, drawn = 0.0;
          for (Integer c = 1; c <= 3; ++c) {
            const double compressor = power.at(d, b, c + 3, p, t) * perBought;
            given += heatPump ? compressor : power.at(d, b, c, p, t);
            drawn += power.at(d, b, c, p, t) - compressor;
          }
          if (typedCompressor) {
            ASSERT_LE(given, limit * (1.0 + 1e-4) + 1e-4)
                << "unit " << b << ", user day " << d << ", part " << p << ", class " << t << ": above its limit";
          }
          if (!sourceLimit) continue;
          const double tout = std::clamp(t / 2.0, -10.0, 10.0);
          const double source = unit.LimetedSourcePowerValue_v +
                                (unit.LimetedSourcePowerValue_s - unit.LimetedSourcePowerValue_v) * (tout + 10.0) / 20.0;
          ASSERT_LE(drawn, std::max(source, 0.0) * (1.0 + 1e-4) + 1e-4)
              << "unit " << b << ", user day " << d << ", part " << p << ", class " << t << ": above its source limit";
          sourceReached = sourceReached || drawn > 0.98 * source;
        }
    // The corpus's source limits are set to bite.
    EXPECT_TRUE(!sourceLimit || sourceReached) << "unit " << b << ": its source limit is reached in no class";
  }
}

// A boiler or bought heat with a power limit covers each hour up to its limit: in each part of day
// of each class with hours (the last user day's, whose powers the units keep) it gives the demand
// it was offered of the uses it serves, or its limit where that demand is larger.
void ExpectLimitedUnitsGiveUpToTheirLimit() {
  const Primärenergi& supply = *MyPrimEnergy();
  const RunTables& rt = runTables();
  for (Integer b = 1; b <= supply.UnitNr; ++b) {
    if (!supply.HasUnit(b)) continue;
    const PrimärEnergiUnits& unit = supply.Unit(b);
    if ((unit.Heater_TypeNr != 0 && unit.Heater_TypeNr != 1) || unit.Limited == 0 || unit.Connect == 0) continue;
    if (unit.Prior.at(1, 1) + unit.Prior.at(1, 2) + unit.Prior.at(1, 3) == 0) continue;
    const bool served[4] = {false, unit.DoRad != 0, unit.DoVent != 0, unit.DoWater != 0};
    int short_ = 0;
    for (Integer p = 1; p <= 2; ++p)
      for (Integer t = kClassMin; t <= kClassMax; ++t) {
        if (!(rt.Kv_UserDayHours.at(p, t) > 0.0f)) continue;
        double offered = 0.0, given = 0.0;
        for (Integer c = 1; c <= 3; ++c)
          if (served[c]) {
            offered += unit.DayPower.at(1, p, c, t);
            given += unit.DayPower.at(2, p, c, t);
          }
        const double want = std::min<double>(offered, unit.LimitedPower);
        if (given < want * (1.0 - 1e-4) - 1e-4 && ++short_ <= 3)
          ADD_FAILURE() << "unit " << b << ", part " << p << ", class " << t << ": offered " << offered << " kW, gave "
                        << given << " kW with a limit of " << unit.LimitedPower << " kW";
      }
    EXPECT_EQ(short_, 0) << "unit " << b << ": classes where it gave less than it could";
  }
}

// Each unit's heat delivered to each use, kWh, unit by unit (the solar cells give none).
std::vector<double> UnitDeliveries() {
  const Primärenergi& supply = *MyPrimEnergy();
  std::vector<double> out;
  for (Integer b = 1; b <= supply.UnitNr; ++b) {
    const bool gives = supply.HasUnit(b) && supply.Unit(b).Heater_TypeNr != kSolarCellType;
    for (Integer c = 1; c <= 3; ++c) out.push_back(gives ? supply.Energy(0, c, 2, b) : 0.0);
  }
  return out;
}

// Each heat unit's peaks (kW): the heat it delivered and the energy it bought, the larger part of
// day, the largest over the classes with hours of the last user day; the bought peak the run
// records (MaxPower_Tot); and the power its tariff bills.
std::vector<double> UnitPeaks() {
  const Primärenergi& supply = *MyPrimEnergy();
  const RunTables& rt = runTables();
  std::vector<double> out;
  for (Integer b = 1; b <= supply.UnitNr; ++b) {
    double delivered = 0.0;
    double bought = 0.0;
    const bool gives = supply.HasUnit(b) && supply.Unit(b).Heater_TypeNr != kSolarCellType;
    if (gives)
      for (Integer c = kClassMin; c <= kClassMax; ++c)
        for (int d = 1; d <= 2; ++d) {
          if (!(rt.Kv_EffectiveHours.at(d, c) > 0.0f)) continue;
          delivered = std::max<double>(delivered, supply.Unit(b).DayPower.at(2, d, 0, c));
          bought = std::max<double>(bought, supply.Unit(b).DayPower.at(3, d, 0, c));
        }
    out.push_back(delivered);
    out.push_back(bought);
    out.push_back(gives ? supply.Unit(b).MaxPower_Tot.at(0, 0) : 0.0);
    out.push_back(gives ? TariffBilledPower(supply.Unit(b).Price) : 0.0);
  }
  return out;
}

// Each unit's recorded bought peak is its largest bought power in a class with hours over both
// user days: the sum over the uses of what the supply booked for the user day, the larger part
// of day.
void ExpectRecordedBoughtPeaksFromClassesWithHours() {
  const Primärenergi& supply = *MyPrimEnergy();
  const RunTables& rt = runTables();
  const HeatGenPowerTable& power = runHeatGenPower();
  const int days = rt.Bl_TwoUserDays ? 2 : 1;
  for (Integer b = 1; b <= supply.UnitNr; ++b) {
    if (!supply.HasUnit(b) || supply.Unit(b).Heater_TypeNr == kSolarCellType) continue;
    double bought = 0.0;
    for (int u = 1; u <= days; ++u)
      for (Integer p = 1; p <= 2; ++p)
        for (Integer c = kClassMin; c <= kClassMax; ++c) {
          if (!(rt.Kv_UserDayHours.at(p, c) > 0.0f)) continue;
          double sum = 0.0;
          for (Integer k = 4; k <= 6; ++k) sum += power.at(u, b, k, p, c);
          bought = std::max(bought, sum);
        }
    EXPECT_NEAR(supply.Unit(b).MaxPower_Tot.at(0, 0), bought, 1e-4 * bought + 1e-6)
        << "unit " << b << "'s recorded bought peak against both user days' classes with hours (kW)";
  }
}

// Heating zones in which every unit serves every use.
bool ZonesEveryUnitServes() {
  const Primärenergi& supply = *MyPrimEnergy();
  if (supply.UseZone != 1 || supply.ZoneNrOf < 2) return false;
  for (Integer z = 1; z <= supply.ZoneNrOf; ++z)
    for (Integer c = 1; c <= 3; ++c)
      for (Integer u = 1; u <= supply.UnitNr; ++u)
        if (supply.ZoneCrossValue(z, c, u) != 1) return false;
  return true;
}

// ---- Peaks ------------------------------------------------------------------------------------

// The power-duration curve's "Max power" (heating, all days, the year) is what one hour draws:
// the radiators', the secondary heat's and the coil's powers of one user day and day part added,
// the largest over the classes with hours in that day part; never one part's peak by day beside
// another's by night, nor a night's balance of a class the nights never reach.
void ExpectTheDurationPeakIsOneHoursParts() {
  const RunTables& rt = runTables();
  const BalanceTables& bt = balanceTables();
  const int days = rt.Bl_TwoUserDays ? 2 : 1;
  double hour = 0.0;
  for (Integer c = kClassMin; c <= kClassMax; ++c) {
    for (int u = 1; u <= days; ++u)
      for (int d = 1; d <= 2; ++d)
        if (rt.Kv_EffectiveHours.at(d, c) > 0.0f)
          hour = std::max(hour, static_cast<double>(bt.HeatPowerByClass.at(u, 3, d, c)) + bt.HeatPowerByClass.at(u, 2, d, c) +
                                  bt.HeatPowerByClass.at(u, 1, d, c));
  }
  PowerDurationSeries series;
  PowerDurationCurve curve;
  BuildDurationCurve(series, curve, PowerDurationChoice{});
  EXPECT_NEAR(curve.maxPower, hour, 1e-5 * hour + 1e-6) << "the power-duration peak against one hour's parts (W/m²)";
}

// A total peak is the hour that draws most of its parts together: at most the sum of its parts'
// peaks (which may come from different hours) and at least each part's own peak (the parts draw
// no negative power), in each day part of the year and of every month: the total heat of the
// radiators, the heating coil and the hot water (the hot water's power as the use record gives
// it), the cooling of the coil and the water-borne cooling, the electricity of lighting, fans,
// appliances, extra electricity and the chillers.
void ExpectTotalPeaksLieBetweenTheirParts() {
  const bool useRecord = hotWater().Menu != 1;
  const auto check = [](const std::string& where, const char* total, double power,
                        std::initializer_list<double> parts, Findings& misses) {
    double sum = 0.0, largest = 0.0;
    for (const double part : parts) {
      sum += std::fabs(part);
      largest = std::max(largest, std::fabs(part));
    }
    const double tolerance = 1e-5 * sum + 1e-6;
    if (std::fabs(power) > sum + tolerance)
      misses.Add(where + " " + total + " " + Figure(power) + " above its parts' peaks added, " + Figure(sum));
    if (std::fabs(power) < largest - tolerance)
      misses.Add(where + " " + total + " " + Figure(power) + " below a part's peak, " + Figure(largest));
  };
  Findings misses;
  const auto inSet = [&](const std::string& name, ResultatClass& r) {
    for (int p = 1; p <= 2; ++p) {
      const std::string where = name + " day part " + std::to_string(p);
      if (useRecord)
        check(where, "total heat", r.TotalHeat().Eff(p), {r.HeatRad().Eff(p), r.HeatBatt().Eff(p), r.HotWater().Eff(p)},
              misses);
      check(where, "total cooling", r.CoolTotal().Eff(p), {r.CoolBatt().Eff(p), r.CoolMachWater().Eff(p)}, misses);
      check(where, "total electricity", r.ElTotal().Eff(p),
            {r.LightPart().MaxEff(p), r.FanPart().MaxEff(p), r.AuxPart().MaxEff(p), r.ExtraEl().MaxEff(p),
             r.CoolMachEl().MaxEff(p), r.CoolMachWaterEl().MaxEff(p)},
            misses);
    }
  };
  inSet("year", YearResult());
  const int days = runTables().Bl_TwoUserDays ? 2 : 1;
  for (int u = 1; u <= days; ++u)
    for (int m = 1; m <= 12; ++m) inSet("user day " + std::to_string(u) + " month " + std::to_string(m), MonthResults(u, m));
  EXPECT_TRUE(misses.lines.empty()) << "total peaks against their parts' peaks:" << misses.Text();
}

// The electricity power the analysis bills is one hour's purchase: never below the record's total
// electricity (where electricity drives the chillers), the building's own parts at their day
// part's peak, or those parts with any one electric heat unit's or the backup's peak (each draws
// at some hour of a day part, the building's parts then at no less than their smaller day part's
// peak); never above every part's peak added, hours apart. With no electric heat unit and no
// backup it is the record's total (or the building's parts without electric chillers). The
// electricity's months hold its year, the backup's heat with the rest.
void ExpectTheBilledElectricityIsOneHoursPurchase() {
  TotalAnalysClass a;
  SetEnergiResultat(a, 0, 0);
  ResultatClass& r = YearResult();
  const double kw = static_cast<double>(Bv().Bv_Totalyta) / 1000.0;
  const bool electricCooling = ElectricCooling();
  double building[3] = {};
  for (int p = 1; p <= 2; ++p)
    building[p] = (static_cast<double>(r.LightPart().MaxEff(p)) + r.FanPart().MaxEff(p) + r.AuxPart().MaxEff(p) +
                   r.ExtraEl().MaxEff(p)) * kw;
  const double buildingPeak = std::max(building[1], building[2]);
  const double total = static_cast<double>(r.ElTotal().MaxEff(0)) * kw;
  const Primärenergi& supply = *MyPrimEnergy();
  double largestUnit = 0.0, units = 0.0;
  for (Integer u = 1; u <= supply.UnitNr; ++u) {
    if (!supply.HasUnit(u) || supply.Unit(u).FuelNr != 3) continue;
    largestUnit = std::max<double>(largestUnit, GetEff(u, 3));
    units += GetEff(u, 3);
  }
  const double backup = supply.UncoveredHeatPower.at(0);
  const double billed = a.EffektResult(kCarrierEl, 0);
  const double tolerance = 1e-4 * (total + units + backup) + 1e-3;
  EXPECT_NEAR(a.EffektResult(kCarrierBuildingEl, 0), buildingPeak, 1e-4 * buildingPeak + 1e-4)
      << "billed power of the building's own parts (kW)";
  const double lowest = std::min(building[1], building[2]);
  const double below = std::max({electricCooling ? total : buildingPeak, lowest + largestUnit, lowest + backup});
  EXPECT_GE(billed, below - tolerance) << "billed electricity power (kW) below one hour's purchase";
  const double chillers = electricCooling ? std::max(0.0, total - std::min(building[1], building[2])) : 0.0;
  EXPECT_LE(billed, buildingPeak + chillers + units + backup + tolerance) << "billed electricity power (kW) above its parts' peaks added";
  if (units == 0.0 && backup == 0.0) {
    EXPECT_NEAR(billed, electricCooling ? total : buildingPeak, tolerance) << "billed electricity power (kW) without electric heat";
  }
  double months = 0.0;
  for (int m = 1; m <= 12; ++m) months += a.EnergiMånad(kCarrierEl, m, 0);
  const double year = analysis::EnergiResult(a, kCarrierEl, 0);
  EXPECT_NEAR(months, year, 1e-4 * std::fabs(year) + 0.05) << "the electricity's months (kWh) against its year";
}

// The run's heating and cooling peaks against each class's own need worked out again from the
// class's balance temperature, outdoor temperature and loss factor, (balance - outdoor) x loss
// factor, over the classes the climate has hours of: the heating peak is the largest need, the
// cooling peak the deepest, so each comes from a class with hours and no class with hours needs
// more. Where the room heat is that need alone: the powers not locked, no losses of the climate
// system added on. The run keeps the loss factors of its last user day only: with two user days
// no class of the last one needs more than the peak, and the peak lies within 2 % of the need
// worked out for both with those factors (the first user day's differ by its indoor temperatures
// and leakage, in the corpus by up to 1.3 %).
// Locked powers are the user's: the heating peak is the radiators' typed power. Losses of the
// climate system add to the room heat: the peak is at least the largest need.
void ExpectPeaksComeFromClassesWithHours() {
  const RunTables& rt = runTables();
  const BalanceTables& bt = balanceTables();
  const bool locked = Bv().EffDim.Fixed != 0;
  const bool losses = Bv().Bv_LossisSet != 0;
  const int days = rt.Bl_TwoUserDays ? 2 : 1;
  ResultatClass& year = YearResult();
  const FysikalClass& cooling = year.CoolCh();
  const bool cooled = cooling.Eff(1) != 0.0 || cooling.Eff(2) != 0.0 || cooling.Ene(0) != 0.0;
  for (int d = 1; d <= 2; ++d) {
    // The extremes over both user days, and over the last alone.
    double heat = 0.0, cool = 0.0, lastHeat = 0.0, lastCool = 0.0;
    for (Integer c = kClassMin; c <= kClassMax; ++c) {
      if (!(rt.Kv_EffectiveHours.at(d, c) > 0.0f)) continue;
      for (int u = 1; u <= days; ++u) {
        const double need =
            (static_cast<double>(bt.Lv_BalansTemp.at(u, d, c)) - c / 2.0) * bt.Lv_ClassLossFactor.at(d - 1, c);
        heat = std::max(heat, need);
        cool = std::min(cool, need);
        if (u == days) {
          lastHeat = std::max(lastHeat, need);
          lastCool = std::min(lastCool, need);
        }
      }
    }
    const double near = days == 1 ? 2e-3 : 2e-2;
    const std::string at = ", day part " + std::to_string(d);
    if (locked) {
      EXPECT_NEAR(year.BuildingHeat().Eff(d), Bv().EffDim.DUTEffA.at(d - 1, 0), 1e-4) << "the locked heating peak" << at;
      continue;
    }
    if (losses) {
      EXPECT_GE(year.BuildingHeat().Eff(d), heat * (1.0 - near) - 1e-3) << "the heating peak with losses" << at;
      continue;
    }
    EXPECT_NEAR(year.BuildingHeat().Eff(d), heat, near * heat + 1e-3) << "the heating peak" << at;
    EXPECT_GE(year.BuildingHeat().Eff(d), lastHeat * (1.0 - 2e-3) - 1e-3) << "a class needs more heat" << at;
    // A building without cooling reports none.
    if (!cooled) continue;
    EXPECT_NEAR(year.CoolCh().Eff(d), cool, near * std::abs(cool) + 1e-3) << "the cooling peak" << at;
    EXPECT_LE(year.CoolCh().Eff(d), lastCool * (1.0 - 2e-3) + 1e-3) << "a class needs more cooling" << at;
  }
}

// The sun a run took in, kWh: through the windows over the year and by month, and on the solar
// cells' and the collectors' planes over the year (what their efficiencies make of it).
struct SunTaken {
  double windows = 0.0;
  double windowMonths[13] = {};
  double cells = 0.0;
  double collectors = 0.0;
};
SunTaken SunOfTheRun() {
  SunTaken s;
  s.windows = KWh(YearResult().SolarPart());
  const bool two = runTables().Bl_TwoUserDays;
  for (int m = 1; m <= 12; ++m) {
    s.windowMonths[m] = KWh(MonthResults(1, m).SolarPart());
    if (two) s.windowMonths[m] += KWh(MonthResults(2, m).SolarPart());
  }
  // A plane's sun over the year: what it gives each class (W) times the class's hours.
  const Primärenergi& supply = *MyPrimEnergy();
  const EffectiveHoursTable& hours = runTables().Kv_EffectiveHours;
  for (Integer b = 1; b <= supply.UnitNr; ++b) {
    if (!supply.HasUnit(b)) continue;
    // The plane's sun without what a collector loses to the air and its own warming.
    PrimärEnergiUnits unit = supply.Unit(b);
    const bool cells = unit.Heater_Nr == kSolarCellHeater;
    if (!cells && unit.Heater_TypeNr != kCollectorType) continue;
    unit.SolarUValue = 0.0f;
    unit.SolarMediaMass = 0.0f;
    double year = 0.0;
    for (Integer c = kClassMin; c <= kClassMax; ++c)
      year += unit.SolarProdFast(c) * (static_cast<double>(hours.at(1, c)) + hours.at(2, c)) / 1000.0;
    (cells ? s.cells : s.collectors) += year;
  }
  return s;
}

// ---- The windows' sun against the hourly year ------------------------------------------------

using test::HourlyYear;
using test::ReadHourlyYear;

// The sun through the windows by month (0 the year), kWh: each hour's beam by the sun's angle to
// each facade and half the isotropic sky on it, times the facade's solar factor x glass area x
// glass share, the facades turned with the building; the roof windows take the horizontal's
// whole radiation. No glass loss, no shade, no ground.
std::array<double, 13> WindowSunOfTheHours(const HourlyYear& year, double latitude, double longitude) {
  const BvInput& bv = Bv();
  double aperture[5] = {};  // by main direction 1..4
  for (int f = 1; f <= 4; ++f) {
    const double a = bv.Bv_Window.at(f - 1, 1) * bv.Bv_Window.at(f - 1, 0) * bv.Bv_Window.at(f - 1, 3) / 100.0;
    for (int d = 1; d <= 4; ++d) aperture[d] += runTables().Kv_FacadeDirWeight.at(d, f) * a;
  }
  const double roof = bv.Bv_Roof.at(3) * bv.Bv_Roof.at(4) * bv.Bv_Roof.at(5) / 100.0;
  std::array<double, 13> sun{};
  for (std::size_t i = 0; i < year.month.size() && i < 8760; ++i) {
    const std::array<double, 5> facing = test::BeamOnFacades(static_cast<int>(i), latitude, longitude);
    double on = roof * (year.direct[i] + year.diffuse[i]);
    for (int d = 1; d <= 4; ++d)
      on += aperture[d] * (year.direct[i] * facing[static_cast<std::size_t>(d)] + 0.5 * year.diffuse[i]);
    sun[static_cast<std::size_t>(year.month[i])] += on / 1000.0;
    sun[0] += on / 1000.0;
  }
  return sun;
}

// The sun a solar unit's plane takes over the year, kWh: each hour's beam on it through the
// cover (the program's sun position and cover loss as inputs), the isotropic sky and the ground
// (the project's reflectance) it sees, times area and efficiency.
double PlaneSunOfTheHours(const HourlyYear& year, const PrimärEnergiUnits& unit, double latitude, double longitude) {
  const PlaneNormal plane(unit.SolarInClin, unit.SolarDirection);
  const double ground = projectInput().Kv_MarkReflektion;
  double sum = 0.0;
  for (std::size_t i = 0; i < year.month.size() && i < 8760; ++i) {
    const Integer day = static_cast<Integer>(i / 24 + 1);
    const int h = static_cast<int>(i % 24);
    const SunOfDay sun = SunOfDayAt(latitude, longitude, day);
    const double Ib = year.direct[i], Id = year.diffuse[i];
    const double beam = BeamFromShares(Ib, BeamSharesOnPlane(sun, plane, h));
    const double sky = Id * plane.skyView + (Ib + Id) * ground * plane.groundView;
    sum += unit.SolarArea * (unit.SolarEfficiencyDirect * beam + unit.SolarEfficiencyDiffuse * sky);
  }
  return sum / 1000.0;
}

// The solar cells' plane: each hour's beam through the cover by the program's sun position, the
// sky and the ground it sees, times area and efficiency, within 3 % over the year.
void ExpectCellsTakeTheSunOfTheHours(const HourlyYear& hours, const SunTaken& run) {
  const Primärenergi& supply = *MyPrimEnergy();
  double expected = 0.0;
  for (Integer b = 1; b <= supply.UnitNr; ++b)
    if (supply.HasUnit(b) && supply.Unit(b).Heater_Nr == kSolarCellHeater)
      expected += PlaneSunOfTheHours(hours, supply.Unit(b), hours.latitude, hours.longitude);
  EXPECT_NEAR(run.cells, expected, 0.03 * expected) << "the solar cells' sun against the hourly year";
}

// The synthetic year the program made the climate in force from: an older site's or a built-in
// site's, by the position the site's files were made for.
std::optional<SyntheticClimateYear> SyntheticYearOfTheClimate() {
  const Long nr = MyClimate().SiteNr;
  auto yearAt = [](double latitude, double longitude) {
    return GenerateClimateYear(BlendClimateNormals(latitude, longitude).normals, latitude, longitude, kSyntheticSiteSeed);
  };
  if (nr >= 0 && nr < static_cast<Long>(KlmClimateSites().size()))
    return yearAt(KlmClimateSites()[static_cast<std::size_t>(nr)].latitude, KlmClimateSites()[static_cast<std::size_t>(nr)].longitude);
  for (const OlderClimateSite& site : OlderClimateSites())
    if (site.number == nr) return yearAt(site.latitude, site.longitude);
  return std::nullopt;
}

// The project's windows without what the hourly sum leaves out: no shade, no horizon, no ground
// reflection, glass without angle loss.
void WindowsInTheOpen() {
  for (int f = 0; f <= 4; ++f) Bl().Bl_Avskuggning.at(f) = 0;
  BuildingHorizon().EditData = 0;
  projectInput().Kv_MarkReflektion = 0.0f;
  climateTables().Kv_SolarCoefSet = 1;
}

// ---- Values typed and defaults -------------------------------------------------------------------

// A unit's typed efficiency is the one its bought energy carries: bought x efficiency = delivered,
// the bought amount in kWh by the fuel's energy per unit of measure (kWh, litres, kilograms).
void ExpectTypedEfficienciesCarried() {
  const Primärenergi& supply = *MyPrimEnergy();
  for (Integer b = 1; b <= supply.UnitNr; ++b) {
    if (!supply.HasUnit(b)) continue;
    const PrimärEnergiUnits& unit = supply.Unit(b);
    if (unit.Heater_TypeNr != 1) continue;  // boilers and bought heat
    const double delivered = supply.Energy(0, 0, 2, b);
    const double bought = static_cast<double>(supply.Energy(0, 0, 3, b)) * unit.Energy;
    if (delivered <= 0.0) continue;
    EXPECT_NEAR(bought * unit.Efficiency, delivered, 2e-3 * delivered)
        << "unit " << b << " (" << unit.Name << "), efficiency " << unit.Efficiency;
  }
}

// ---- One figure in two places ----------------------------------------------------------------------

// The month table shows each row's year as the run's year result holds it (kWh/m2), and its
// months add up to the year it shows.
void ExpectTheMonthTableShowsTheResults() {
  popt().ResDecimals = 2;
  popt().StaplesPropESort = 1;  // kWh/m2
  popt().UseEnergyCost = 0;
  MonthTableChoice() = {};
  // The corpus's program has no language files: the total's name as the English file gives it.
  popt().Language().SetStrings(9898, "%1, net of solar cells %2");
  std::unique_ptr<MapFormLayout> form = MakeMonthForm(MonthWindowKind::Screen);
  MonthDataState state;
  ScriptedMessageBoxes boxes;
  MonthData_Form_Load(*form, state);
  struct Row {
    Integer row;
    FysikalClass& (ResultatClass::*part)();
    const char* name;
  };
  const Row rows[] = {{0, &ResultatClass::HeatRad, "heating"},    {2, &ResultatClass::HotWater, "hot water"},
                      {7, &ResultatClass::LightPart, "lighting"}, {9, &ResultatClass::FanPart, "fans"},
                      {36, &ResultatClass::PersonPart, "persons"}, {37, &ResultatClass::SolarPart, "sun"},
                      {24, &ResultatClass::ElTotal, "total electricity less the cells' yield used"}};
  constexpr double kShownStep = 0.005;
  for (const Row& r : rows) {
    auto shown = [&](int m) { return test::CaptionNumber(form->Caption(ControlId(MonthRowArray(r.row), m))); };
    const double year = (YearResult().*r.part)().Ene(0) / 1000.0;
    EXPECT_NEAR(shown(0), year, kShownStep + 1e-4 * year) << "the month table's " << r.name;
    double months = 0.0;
    for (int m = 1; m <= 12; ++m) months += shown(m);
    EXPECT_NEAR(months, shown(0), 12 * kShownStep + 1e-4 * year) << "the month table's " << r.name << " by month";
  }
  // The rows of a total add to it: the electricity uses' years (rows 5 to 10) less the cells'
  // yield its name gives are the electricity total's year (row 11).
  {
    const auto year = [&](Integer row) { return test::CaptionNumber(form->Caption(ControlId(MonthRowArray(row), 0))); };
    double uses = 0.0;
    for (Integer row = 5; row <= 10; ++row) uses += year(row);
    const std::string name = form->Caption(ControlId("Desc_E", 11));
    const double cells = YearResult().SolCellPart().Ene(0) / 1000.0;
    double deducted = 0.0;
    if (cells != 0.0) {
      // The name ends in the yield.
      const std::size_t space = name.find_last_of(' ');
      ASSERT_NE(space, std::string::npos) << name;
      deducted = test::CaptionNumber(name.substr(space + 1));
      EXPECT_NEAR(deducted, cells, kShownStep + 1e-4 * cells) << "the month table's cells in its total's name: " << name;
    } else {
      EXPECT_EQ(name.find_first_of("0123456789"), std::string::npos) << name;
    }
    EXPECT_NEAR(uses - deducted, year(11), 7 * kShownStep + 1e-4 * uses)
        << "the month table's electricity rows less the cells against their total (" << name << ")";
  }
  MonthTableChoice() = {};
}

// One monthly series for each carrier: what the heat-production window's month values give
// (a unit or all, a use or all, heat delivered or energy bought) is what the month data window's
// supply rows give, month by month; the school's district heating stood 5 418.97 kWh in January
// in one and 5 422.62 in the other (-16.64 to +11.69 a month) with their years equal. The months
// add up to the year the supply delivered or bought (energy in = energy out).
void ExpectEachCarriersMonthsAreOneSeries() {
  const Primärenergi& supply = *MyPrimEnergy();
  const Integer n = std::clamp<Integer>(supply.NrOfUnits, 0, 25);
  if (n == 0) return;
  const DistributionSource source = CurrentDistributionSource();
  HeatDistribution window(DistributionRole::MainMenu);
  MonthValueToShow_Class monthData;
  for (Integer E = 0; E <= 1; ++E) {
    const Integer kind = E == 0 ? 2 : 3;
    for (Integer u = 0; u <= n; ++u)
      for (Integer c = 0; c <= 3; ++c) {
        window.GetValue(source, u, c, E, false, false);
        double months = 0.0;
        for (Integer m = 1; m <= 12; ++m) {
          const double shown = window.values().at(0, 0, 0, 0, m);
          const double data = monthData.EVal_Spec(u, c, kind, m, 0, 0);
          months += shown;
          EXPECT_NEAR(shown, data, 1e-5 * std::fabs(data) + 1e-3)
              << "unit " << u << ", use " << c << ", " << (E == 0 ? "heat" : "bought") << ", month " << m
              << ": the heat-production window against the month data";
        }
        // All units: every unit the run booked, whatever count the views list.
        double year = 0.0;
        for (Integer b = 1; b <= std::clamp<Integer>(supply.UnitNr, 0, 25); ++b)
          if (u == 0 || b == u) year += supply.Energy(0, c, kind, b);
        EXPECT_NEAR(months, year, 1e-4 * std::fabs(year) + 1e-2)
            << "unit " << u << ", use " << c << ", " << (E == 0 ? "heat" : "bought") << ": the months against the year";
      }
  }
}

// The solar cells' electricity that the total electricity takes off: the solar-cell window shows
// each unit's months as the month results hold them (Wh/m2), its months add up to the year, and
// the regulation check's collected solar electricity (kWh/m2) is that year.
void ExpectTheCellsFigureIsOneFigure() {
  Primärenergi& supply = *MyPrimEnergy();
  SolarCellProductionView window(supply);
  if (window.Load() == 0) return;
  window.SortChoice = SolarCellProductionView::kWhPerSquareMetre;
  window.DayPart = 0;
  const bool two = runTables().Bl_TwoUserDays;
  double shownYear = 0.0;
  for (int m = 1; m <= 12; ++m) {
    double shown = 0.0;
    for (Integer i = 1; i <= window.SolarUnitCount(); ++i) {
      window.ShownSolarUnit = i;
      shown += window.GetTempValue(m);
    }
    const double booked = MonthResults(1, m).SolCellPart().Ene(0) + (two ? MonthResults(2, m).SolCellPart().Ene(0) : 0.0);
    EXPECT_NEAR(shown, booked, 1e-3 * booked + 1e-2) << "the solar-cell window's month " << m;
    shownYear += shown;
  }
  const double year = YearResult().SolCellPart().Ene(0);
  EXPECT_NEAR(shownYear, year, 1e-3 * year + 1e-2) << "the solar-cell window's months against the year";
  BBR_Class& check = RegulationCheck();
  check.Calc();
  EXPECT_NEAR(check.Solceller_Tot_ÄrVärde * 1000.0, year, 1e-3 * year + 1e-2) << "the regulation check's solar electricity";
}

// The climate-system state window at each class with hours of every user day and day part the
// run calculated: its heat-pump block (units 1 and 2) lies within the block's yearly peaks; and
// where those two units give all the heat (no third, nothing uncovered, no typed losses of the
// climate system on top of the need), the block's radiator circuit is the radiators the window's
// air-handling half shows, the room heat of that user day. A first unit that accumulates the
// radiators' heat over the day gives both day parts their mean over the class's hours: there the
// class's heat over its day and night hours is the radiators'.
void ExpectTheStateWindowsHeatIsTheUserDays() {
  const RunTables& rt = runTables();
  const Primärenergi& supply = *MyPrimEnergy();
  const HeatPumpMaxima m = ComputeHeatPumpMaxima();
  // Nothing uncovered in any class with hours: a shortfall of a few hours is under 1 kWh a year
  // but not under the kW the halves are compared to.
  const bool twoUnitsGiveAll = supply.UnitNr <= 2 && supply.UncoveredHeatPower.at(0) < 1e-3f && Bv().Bv_LossisSet == 0;
  const bool accumulated = supply.UnitNr >= 1 && supply.Unit(1).DayAcc(1) == 1;
  const int days = rt.Bl_TwoUserDays ? 2 : 1;
  int differing = 0;
  for (Integer week = 1; week <= days; ++week)
    for (Integer c = kClassMin; c < kClassMax; ++c) {
      double pumpHeat = 0.0, radiatorHeat = 0.0;  // kWh of the class's hours
      for (Integer p = 1; p <= 2; ++p) {
        const double hours = rt.Kv_UserDayHours.at(p, c);
        if (!(hours > 0.0)) continue;
        const HeatPumpStatus pump = HeatPumpStatusAt(week, p, c, 1.0f, m.HeatSum(p));
        const std::string at = "user day " + std::to_string(week) + ", part " + std::to_string(p) + ", class " + std::to_string(c);
        for (int i = 0; i < 3; ++i)
          EXPECT_LE(pump.circuits[i].total, m.at(i, p, 0) * (1 + 1e-5) + 1e-4) << "circuit " << i + 1 << " above its peak, " << at;
        EXPECT_LE(pump.circuits[3].total, m.HeatSum(p) * (1 + 1e-5) + 1e-4) << at;
        if (!twoUnitsGiveAll) continue;
        const double radiators = AirHandlingStatusAt(week, p, c, 1.0f).radiators;
        pumpHeat += hours * pump.circuits[0].total;
        radiatorHeat += hours * radiators;
        if (!accumulated && std::fabs(pump.circuits[0].total - radiators) > 5e-3 * radiators + 1e-3 && ++differing <= 3)
          ADD_FAILURE() << "the state window's heat-pump radiators " << pump.circuits[0].total << " kW, its radiators "
                        << radiators << " kW, " << at;
      }
      if (accumulated && std::fabs(pumpHeat - radiatorHeat) > 5e-3 * radiatorHeat + 1e-3 && ++differing <= 3)
        ADD_FAILURE() << "the state window's heat-pump radiators " << pumpHeat << " kWh over the class's hours, its radiators "
                      << radiatorHeat << " kWh, user day " << week << ", class " << c;
    }
  EXPECT_EQ(differing, 0) << "classes whose two halves of the state window differ";
}

// Running the same project again changes no result: nothing a run reads is left by the run before.
void ExpectARerunGivesTheSameResults() {
  const ResultFigures first = FiguresOfTheResults();
  ASSERT_TRUE(RunCurrentProject().ran);
  const ResultFigures again = FiguresOfTheResults();
  if (!first.SameNames(again)) {
    ASSERT_EQ(first.Names(), again.Names());
  }
  int differing = 0;
  for (std::size_t i = 0; i < first.values.size(); ++i)
    if (std::memcmp(&first.values[i], &again.values[i], sizeof(Single)) != 0 && ++differing <= 5)
      ADD_FAILURE() << first.Name(i) << ": first run " << first.values[i] << ", again " << again.values[i];
  EXPECT_EQ(differing, 0) << "figures the rerun changed";
}

TEST_P(ProgramInvariants, HoldOnTheProject) {
  if (!Make()) return;
  const RunOutcome run = RunCurrentProject();
  ASSERT_TRUE(run.ran) << Project().name << ": " << testing::PrintToString(run.boxes);
  {
    SCOPED_TRACE("months make the year, no energy below 0");
    ExpectMonthsMakeTheYearAndNoEnergyIsNegative();
  }
  {
    SCOPED_TRACE("the first run is every later run");
    ExpectARerunGivesTheSameResults();
  }
  HoldBeyondTheMonths();
}

void ProgramInvariants::HoldOnTheUnitsOverTheZones() {
  ExpectCollectorsCreditNoMoreThanTheyMake();
  ExpectNoUnitAboveItsLimit();
  ExpectLimitedUnitsGiveUpToTheirLimit();
  ExpectRecordedBoughtPeaksFromClassesWithHours();
  if (!ZonesEveryUnitServes()) return;
  // Zones that every unit serves split the building's need, not the units: a collector's
  // production and a unit's power limit are shared by the zones' need, so each unit gives the
  // zones together what it gives the whole building without zones; and a unit's power in a class
  // is the zones' powers added, so its peaks are those it has without zones.
  const std::vector<double> zoned = UnitDeliveries();
  const std::vector<double> zonedPeaks = UnitPeaks();
  if (!Make()) return;
  MyPrimEnergy()->UseZone = 0;
  ASSERT_TRUE(RunCurrentProject().ran);
  const std::vector<double> whole = UnitDeliveries();
  const std::vector<double> wholePeaks = UnitPeaks();
  ASSERT_EQ(zoned.size(), whole.size());
  for (std::size_t i = 0; i < whole.size(); ++i)
    EXPECT_NEAR(zoned[i], whole[i], 5e-3 * whole[i] + 1.0)
        << "unit " << i / 3 + 1 << "'s delivery to use " << i % 3 + 1 << " in the zones and without them";
  ASSERT_EQ(zonedPeaks.size(), wholePeaks.size());
  static const char* const kPeaks[] = {"delivered peak", "bought peak", "recorded bought peak", "billed power"};
  for (std::size_t i = 0; i < wholePeaks.size(); ++i)
    EXPECT_NEAR(zonedPeaks[i], wholePeaks[i], 5e-3 * wholePeaks[i] + 1e-3)
        << "unit " << i / 4 + 1 << "'s " << kPeaks[i % 4] << " (kW) in the zones and without them";
  ASSERT_TRUE(Make());
  ASSERT_TRUE(RunCurrentProject().ran);
}

// A collector's circulation pump heats nothing: with every pump stopped the building has the
// same installed electric power for heating and is electrically heated or not alike; and where
// nothing but pumps buys electricity and the units cover the heat, it has none.
void ProgramInvariants::ExpectNoAuxiliaryElectricityInTheHeatingPower() {
  const auto pumps = [] {
    std::vector<Integer> units;
    const Primärenergi& supply = *MyPrimEnergy();
    for (Integer b = 1; b <= supply.UnitNr; ++b)
      if (supply.HasUnit(b) && supply.Unit(b).Heater_TypeNr == kCollectorType && supply.Unit(b).Heater_Nr != kSolarCellHeater &&
          supply.Unit(b).SolarCirkPumpCap > 0.0f)
        units.push_back(b);
    return units;
  };
  if (pumps().empty()) return;
  const Primärenergi& supply = *MyPrimEnergy();
  bool heatersBuyElectricity = false;
  for (Integer b = 1; b <= supply.UnitNr; ++b)
    if (supply.HasUnit(b) && supply.Unit(b).FuelNr == 3 && supply.Unit(b).Heater_TypeNr != kCollectorType)
      heatersBuyElectricity = true;
  BBR_Class& check = RegulationCheck();
  check.Calc();
  const Single withPumps = supply.ElectricHeatingPower();
  const Integer electricWithPumps = check.ElUppvärmt;
  if (!heatersBuyElectricity && supply.UncoveredHeatPower.at(0) == 0.0f) {
    EXPECT_EQ(withPumps, 0.0f) << "installed electric heating power with only the collectors' pumps buying electricity";
  }

  ASSERT_TRUE(Make());
  for (const Integer b : pumps()) MyPrimEnergy()->Unit(b).SolarCirkPumpCap = 0.0f;
  ASSERT_TRUE(RunCurrentProject().ran);
  // The program started again: its check and supply are new ones.
  BBR_Class& without = RegulationCheck();
  without.Calc();
  EXPECT_NEAR(withPumps, MyPrimEnergy()->ElectricHeatingPower(), 1e-5 * withPumps + 1e-6)
      << "installed electric heating power (kW) with the collectors' pumps and without them";
  EXPECT_EQ(electricWithPumps, without.ElUppvärmt) << "electrically heated with the collectors' pumps and without them";
  ASSERT_TRUE(Make());
  ASSERT_TRUE(RunCurrentProject().ran);
}

// ---- The regulation's definitions -------------------------------------------------------------

// The bought heat the check judges, worked carrier by carrier: each unit's space heat over the
// geographic factor and its hot water as it is, times its carrier's factor (the weighting factor
// from version 29, the primary-energy factor before), and the heat no unit delivered bought as
// electricity alike; per m² Atemp. The cells' electricity for heating comes off the electric
// carriers first to last (the backup last), each keeping its split into space heat and hot water.
// Beside it the same heat with one mean ratio of space heat to all heat over every carrier, which
// is right only where one carrier serves every use.
struct HandHeat {
  double byCarrier = 0.0, byMeanRatio = 0.0;
};
HandHeat JudgedHeatByHand(BBR_Class& check) {
  BBRVersionData& version = *check.VERSIONSDATA();
  const bool weighted = check.Version >= 29;
  const auto factor = [&](const std::string& carrier) -> double {
    return weighted ? version.Viktningsfaktor(carrier) : version.Primärenergifaktor(carrier);
  };
  const Primärenergi& supply = *MyPrimEnergy();
  // A factor not set divides nothing.
  const double fgeo = check.Fgeo() > 0.0f ? check.Fgeo() : 1.0f;
  double corrected = 0.0, factored = 0.0, space = 0.0, all = 0.0;
  const double area = Bv().Bv_Totalyta;
  double cells = static_cast<double>(check.Värmeel_Solceller_ÄrVärde) * area;
  const auto add = [&](double f, double radiators, double air, double water, bool electric = false) {
    const double total = radiators + air + water;
    const double used = electric ? std::min(cells, total) : 0.0;
    cells -= used;
    const double kept = total > 0.0 ? (total - used) / total : 0.0;
    corrected += f * kept * ((radiators + air) / fgeo + water);
    factored += f * (radiators + air + water);
    space += radiators + air;
    all += radiators + air + water;
  };
  for (Integer u = 1; u <= supply.UnitNr; ++u) {
    const PrimärEnergiUnits& unit = supply.Unit(u);
    if (unit.Heater_Nr == kSolarCellHeater) continue;
    // The run bought heat / (efficiency x energy per unit of measure) of the fuel: times that
    // energy it is kWh again, whatever the unit of measure.
    const double fe = unit.Energy;
    add(factor(BBR_Class::RegulationCarrier(unit.Fuel)), fe * supply.Energy(0, 1, 3, u), fe * supply.Energy(0, 2, 3, u),
        fe * supply.Energy(0, 3, 3, u), unit.FuelNr == kElectricityFuel);
  }
  add(factor("El"), supply.UncoveredHeatEnergy.at(0, 1), supply.UncoveredHeatEnergy.at(0, 2),
      supply.UncoveredHeatEnergy.at(0, 3), true);
  HandHeat h;
  h.byCarrier = corrected / area;
  h.byMeanRatio = all > 0.0 ? (space / fgeo + (all - space)) / all * factored / area : 0.0;
  return h;
}

// The geographic factor of the project's place from the shipped site rows alone: a typed factor,
// else the test-year site's (a site without one of its own takes the one the table names as the
// nearest with one), else that of the place with a factor nearest the climate's position by
// latitude plus longitude. 0 where no place is known.
double PlaceFactorByHand(const BBR_Class& check) {
  if (check.Primärenergifaktor_Ort != 1.0001f) return check.Primärenergifaktor_Ort;
  const ClimateClass& climate = MyClimate();
  if (const int site = projectInput().SVEBY16; site > 0) {
    SVEBY16_DataClass& sites = MyClimate().D();
    if (sites.PrimEnergyFaktor(site) != 999.0f) return sites.PrimEnergyFaktor(site);
    const int near = static_cast<int>(std::lround(sites.NearPrimEnergyFaktorOrt(site)));
    return near >= 1 ? sites.PrimEnergyFaktor(near) : 0.0;
  }
  if (climate.Latitude == 0.0f && climate.Longitude == 0.0f) return 0.0;
  double best = 1e30, factor = 0.0;
  for (const Sveby16SiteRow& row : Sveby16SiteRows()) {
    if (row.NrOfFile != 1 || row.PrimEnergi == 999.0f) continue;
    const double d = std::fabs(row.Latitud - climate.Latitude) + std::fabs(row.Longitud - climate.Longitude);
    if (d < best) best = d, factor = row.PrimEnergi;
  }
  return factor;
}

// Electrically heated is the installed electric power for heating above 10 W per m² Atemp, in
// every version (a figure a float step from 10 is 10); the installed power is what all the
// electric heaters can give together, so at least the sum of their largest draws and the
// uncovered heat's power; the uncovered heat's power is there only where heat was left
// uncovered; a project's geographic factor is its place's; and the judged heat is the
// carrier-by-carrier sum.
void ExpectTheBreakdownBuysTheChecksHeat(const BBR_Class& check);

void ExpectTheRegulationsOwnDefinitions() {
  BBR_Class& check = RegulationCheck();
  check.Calc();
  EXPECT_FLOAT_EQ(check.Fgeo(), static_cast<Single>(PlaceFactorByHand(check))) << "the project's Fgeo is its place's";
  const Primärenergi& supply = *MyPrimEnergy();
  const double area = Bv().Bv_Totalyta;
  if (check.Effekt_MaxInstallerad_Auto == 1) {
    EXPECT_EQ(check.Effekt_ÄrVärde, supply.ElectricHeatingPower()) << "the judged power is the supply's";
  }
  const double perArea = static_cast<double>(check.Effekt_ÄrVärde) * 1000.0 / area;
  if (check.ElUppvärmt_Auto == 1 && std::fabs(perArea - 10.0) > 1e-3) {
    EXPECT_EQ(check.ElUppvärmt, perArea > 10.0 ? 1 : 0)
        << check.Effekt_ÄrVärde << " kW over " << area << " m2 Atemp, version " << check.Version;
  }
  double draws = supply.UncoveredHeatPower.at(0);
  for (Integer u = 1; u <= supply.UnitNr; ++u) {
    const PrimärEnergiUnits& unit = supply.Unit(u);
    if (unit.Fuel.nr == 3 && unit.Heater_TypeNr != kCollectorType) draws += unit.MaxPower_Electric.at(0);
  }
  EXPECT_GE(supply.ElectricHeatingPower(), draws * (1.0 - 1e-6))
      << "installed electric power for heating (kW) against the electric heaters' largest draws together";
  if (supply.UncoveredHeat() == 0.0f) {
    EXPECT_EQ(supply.UncoveredHeatPower.at(0), 0.0f) << "uncovered power, kW, with no heat uncovered";
  }
  if (check.Version >= 25) {
    const double hand = JudgedHeatByHand(check).byCarrier;
    EXPECT_NEAR(check.Värme_ÄrVärde_Korr, hand, 1e-4 * hand + 1e-3) << "the judged heat, kWh/m2, carrier by carrier";
  }
  ExpectTheBreakdownBuysTheChecksHeat(check);
}

// The specific-energy breakdown of the run buys the heat the check buys, use by use, and that is
// by hand each unit's fuel in kWh and the uncovered heat as electricity: a boiler's fuel is its
// heat over its efficiency whatever the fuel's unit of measure (energy in is energy out).
void ExpectTheBreakdownBuysTheChecksHeat(const BBR_Class& check) {
  const BBR24& breakdown = SpecificEnergyBreakdown();
  const Single checks[] = {check.Värme_Radiator_ÄrVärde + check.Värme_Ventilation_ÄrVärde + check.Värme_Varmvatten_ÄrVärde,
                           check.Värme_Radiator_ÄrVärde, check.Värme_Ventilation_ÄrVärde, check.Värme_Varmvatten_ÄrVärde};
  const Variant* const uses[] = {&breakdown.Värme, &breakdown.Radiatorvärme, &breakdown.Ventilationsvärme,
                                 &breakdown.Varmvattenvärme};
  const Primärenergi& supply = *MyPrimEnergy();
  const double area = Bv().Bv_Totalyta;
  for (Integer use = 0; use <= 3; ++use) {
    const Single shown = uses[use]->GetSingle();
    EXPECT_FLOAT_EQ(shown, checks[use]) << "the breakdown's and the check's bought heat of use " << use << ", kWh/m2";
    double hand = 0.0;
    for (Integer u = 1; u <= supply.UnitNr; ++u) {
      const PrimärEnergiUnits& unit = supply.Unit(u);
      if (unit.Heater_Nr == kSolarCellHeater) continue;
      const double kWh = static_cast<double>(supply.Energy(0, use, 3, u)) * unit.Energy;
      hand += kWh;
      if ((unit.Heater_TypeNr == 0 || unit.Heater_TypeNr == 1) && unit.Efficiency > 0.0f) {
        const double heat = supply.Energy(0, use, 2, u);
        EXPECT_NEAR(kWh, heat / unit.Efficiency, 1e-4 * kWh + 1e-3) << "unit " << u << "'s fuel for use " << use << ", kWh";
      }
    }
    for (Integer k = 1; k <= 3; ++k)
      if (use == 0 || use == k) hand += supply.UncoveredHeatEnergy.at(0, k);
    hand /= area;
    EXPECT_NEAR(shown, hand, 1e-5 * hand + 1e-4) << "the breakdown's bought heat of use " << use << " by hand, kWh/m2";
  }
}

// ---- The climate system's typed losses ------------------------------------------------------------

// The heat of the year's records and the units' deliveries of one run, kWh.
struct HeatFigures {
  double radiators = 0.0, supplyAir = 0.0, coil = 0.0, hotWater = 0.0, total = 0.0, delivered = 0.0;
};
HeatFigures HeatOfTheRun() {
  ResultatClass& year = YearResult();
  HeatFigures h;
  h.radiators = KWh(year.BuildingHeat());
  h.supplyAir = KWh(year.SecHeat());
  h.coil = KWh(year.HeatBatt());
  h.hotWater = KWh(year.HotWater());
  h.total = KWh(year.TotalHeat());
  const Primärenergi& supply = *MyPrimEnergy();
  for (Integer consumer = 1; consumer <= 3; ++consumer) {
    h.delivered += supply.UncoveredHeatEnergy.at(0, consumer);
    for (Integer b = 1; b <= supply.UnitNr; ++b)
      if (supply.HasUnit(b) && supply.Unit(b).Heater_TypeNr != kSolarCellType)
        h.delivered += supply.Energy(0, consumer, 2, b);
  }
  return h;
}

// A kind's typed absolute loss over the week, kWh: the weekday's and the holiday's values weighed
// by their days when given apart, the day's and the night's added when given apart. slot 0
// radiators (group 0), supply air (group 2, slot 0) or hot water (group 2, slot 2).
double TypedLoss(int slot, int group) {
  const BvInput& bv = Bv();
  const bool weekApart = runTables().Bl_TwoUserDays && bv.Bv_LossisChoice3 != 0;
  const bool dayApart = bv.Bv_LossisChoice2 == 1;
  double kWhPerM2 = 0.0;
  for (int column = 0; column <= (weekApart ? 1 : 0); ++column) {
    const double share = weekApart ? Lv().Lv_DaysPerWeek.at(column + 1) / 7.0 : 1.0;
    for (int part = 0; part <= (dayApart ? 1 : 0); ++part)
      kWhPerM2 += share * bv.Bv_LossisFactor[static_cast<std::size_t>(column + 2 * (slot + part) + 8 * group)];
  }
  return kWhPerM2 * bv.Bv_Totalyta;
}

void ProgramInvariants::HoldOnTheTypedLosses() {
  const BvInput& bv = Bv();
  bool relative = false;
  for (int i = 8; i < 16; ++i) relative = relative || bv.Bv_LossisFactor[static_cast<std::size_t>(i)] != 0.0f;
  for (int i = 24; i < 32; ++i) relative = relative || bv.Bv_LossisFactor[static_cast<std::size_t>(i)] != 0.0f;
  // Detailed hot water replaces the hot water's heat by its own; a percentage has no typed figure.
  if (bv.Bv_LossisSet == 0 || relative || hotWater().Menu == 1) return;
  const double radiators = TypedLoss(0, 0), supplyAir = TypedLoss(0, 2), hotWaterLoss = TypedLoss(2, 2);
  const Integer users = runTables().Bl_TwoUserDays ? 2 : 1;
  const bool coil = Bv().Bv_Systemval.at(1) >= 1 && Bv().Bv_Systemval.at(1) <= 3 &&
                    Bv().Bv_VerkningsgradVariUse(1, 4) != 1.0f;
  const bool oneUnitKind = users == 1 || (Bv().Bv_Systemval.at(1) == Bv().Bv_Systemval.at(2) &&
                                          Bv().Bv_VerkningsgradVariUse(1, 4) == Bv().Bv_VerkningsgradVariUse(2, 4));
  const HeatFigures with = HeatOfTheRun();
  ASSERT_TRUE(Make());
  Bv().Bv_LossisSet = 0;
  ASSERT_TRUE(RunCurrentProject().ran);
  const HeatFigures without = HeatOfTheRun();
  const auto expect = [](const char* what, double got, double want) {
    EXPECT_NEAR(got, want, 2e-3 * std::abs(want) + 1.0) << what << ": booked " << got << " kWh, typed " << want;
  };
  expect("radiators' loss in the radiators' record", with.radiators - without.radiators, radiators);
  if (oneUnitKind) {
    expect("supply air's loss in the coil's record", with.coil - without.coil, coil ? supplyAir : 0.0);
    expect("supply air's loss with the supply air's heat", with.supplyAir - without.supplyAir, coil ? 0.0 : supplyAir);
  } else {
    expect("supply air's loss in the coil's or the supply air's record",
           with.coil - without.coil + with.supplyAir - without.supplyAir, supplyAir);
  }
  expect("hot water's loss in the hot water's record", with.hotWater - without.hotWater, hotWaterLoss);
  expect("the losses in the total heat", with.total - without.total, radiators + supplyAir + hotWaterLoss);
  expect("the losses delivered", with.delivered - without.delivered, radiators + supplyAir + hotWaterLoss);
  ASSERT_TRUE(Make());
  ASSERT_TRUE(RunCurrentProject().ran);
}

// The measures analysis's heat and electricity of the project, as its window's columns show them,
// are the carriers bought that its workbook lists apart: the heat the district heat, the other fuel
// and fuel 15; the electricity that of the electric units, the chillers and the building's own
// uses less its solar cells' yield. So they stay after the standard list's manual heat saving of
// 10 MWh a year ("Byte av värmesystem"), which takes nothing off the electricity. Priced by the
// units that bought it, the heat's running cost is what its fuels' rows of the cost sheets cost
// together: a fuel's row holds kr, never its kWh, and a priced fuel's row is no 0.
void ExpectTheAnalysisColumnsAreTheirWorkbookRows() {
  auto analysis = std::make_unique<TotalAnalysClass>();
  TotalAnalysClass& a = *analysis;
  a.SetCatalogueAndDefaults();
  SetEnergiResultat(a, 1, 0);
  const Single electricity = analysis::EnergiResult(a, kCarrierEl, 1);
  const auto expectParts = [&](const char* when) {
    using analysis::EnergiResult;
    const double heat = EnergiResult(a, kCarrierHeat, 1), el = EnergiResult(a, kCarrierEl, 1);
    EXPECT_NEAR(EnergiResult(a, kCarrierHeatFuel12, 1) + EnergiResult(a, kCarrierOtherFuel, 1) +
                    EnergiResult(a, kCarrierFuel15, 1),
                heat, 1e-4 * heat + 0.01)
        << when << ": the heat bought and its fuels";
    EXPECT_NEAR(EnergiResult(a, kCarrierElFuel3, 1) + EnergiResult(a, kCarrierCoolElectric, 1) +
                    EnergiResult(a, kCarrierBuildingEl, 1) - EnergiResult(a, kCarrierSolarCells, 1),
                el, 1e-4 * std::fabs(el) + 0.01)
        << when << ": the electricity bought and its uses";
    ASSERT_EQ(a.PrisVärmeVal, 1);
    PriceEntry(a, 1, 1, 0.0f, 0);
    using analysis::DriftKostnad;
    const double cost = DriftKostnad(a, kCarrierHeat, 1);
    EXPECT_NEAR(DriftKostnad(a, kCarrierHeatFuel12, 1) + DriftKostnad(a, kCarrierOtherFuel, 1) +
                    DriftKostnad(a, kCarrierFuel15, 1),
                cost, 1e-4 * std::fabs(cost) + 0.01)
        << when << ": the heat's cost and its fuels' costs";
  };
  expectParts("the project as it is");
  ASSERT_EQ(a.Åtgärd(5).typ, 1);
  SetManuellÅtgärd(a, 1, 5);
  expectParts("after 10 MWh of heat saved by hand");
  EXPECT_EQ(analysis::EnergiResult(a, kCarrierEl, 1), electricity) << "the electricity after a saving of heat";
}

void ProgramInvariants::HoldBeyondTheMonths() {
  {
    SCOPED_TRACE("the units deliver the need");
    ExpectDeliveriesMakeTheNeed();
  }
  {
    SCOPED_TRACE("peaks from classes with hours");
    ExpectPeaksComeFromClassesWithHours();
    ExpectTheDurationPeakIsOneHoursParts();
    ExpectTotalPeaksLieBetweenTheirParts();
    ExpectTheBilledElectricityIsOneHoursPurchase();
  }
  {
    SCOPED_TRACE("a unit's production and limit shared over the heating zones");
    HoldOnTheUnitsOverTheZones();
    if (HasFatalFailure()) return;
  }
  {
    SCOPED_TRACE("typed values");
    ExpectTypedEfficienciesCarried();
  }
  {
    SCOPED_TRACE("the units' fuels are the catalogue's");
    ExpectEveryUnitsFuelIsACatalogueFuel();
  }
  {
    SCOPED_TRACE("no auxiliary electricity in the installed heating power");
    ExpectNoAuxiliaryElectricityInTheHeatingPower();
    if (HasFatalFailure()) return;
  }
  {
    SCOPED_TRACE("the regulation's own definitions");
    ExpectTheRegulationsOwnDefinitions();
  }
  {
    SCOPED_TRACE("figures in two places");
    ExpectTheMonthTableShowsTheResults();
    ExpectEachCarriersMonthsAreOneSeries();
    ExpectTheCellsFigureIsOneFigure();
    ExpectTheStateWindowsHeatIsTheUserDays();
    ExpectTheAnalysisColumnsAreTheirWorkbookRows();
  }
  {
    SCOPED_TRACE("the climate system's typed losses");
    HoldOnTheTypedLosses();
    if (HasFatalFailure()) return;
  }
  const SunTaken sun = SunOfTheRun();
  const bool heavy = MeanEnvelopeHeaviness() < 0.069f || Lv().Lv_MaxStoreEffekt > 1250000.0f;

  // The same project of the other heaviness: the sun through its windows and on its planes over
  // the year is the same (storage moves heat between hours, it makes no sun).
  if (!Make()) return;
  test::MakeEnvelope(!heavy);
  ASSERT_TRUE(RunCurrentProject().ran);
  const SunTaken other = SunOfTheRun();
  SCOPED_TRACE(heavy ? "heavy against light" : "light against heavy");
  EXPECT_NEAR(sun.windows, other.windows, 0.01 * other.windows) << "the windows' sun";
  EXPECT_NEAR(sun.cells, other.cells, 0.01 * other.cells) << "the solar cells' sun";
  EXPECT_NEAR(sun.collectors, other.collectors, 0.01 * other.collectors) << "the collectors' sun";

  // On a climate with an hourly year (a standard site's test year, or the synthetic year the
  // program made an older or a built-in site from), the windows' sun of the year within 3 % of the
  // hours' sum and each month's within 5 %, the solar cells' within 3 % over the year.
  HourlyYear hourly;
  if (Project().hourlyYear) {
    const SVEBY16_DataClass& sites = MyClimate().D();
    const Integer gen = projectInput().SVEBY16_Generation;
    hourly = ReadHourlyYear(sites.Fileplace(gen) + sites.FileName(projectInput().SVEBY16, gen));
    ASSERT_GE(hourly.month.size(), 8760u) << "the site's hourly year";
    // The climate's statistics are those of its own hourly year.
    const auto [coldest, warmest] = std::minmax_element(hourly.temperature.begin(), hourly.temperature.end());
    EXPECT_NEAR(MyClimate().MaxTempDygn, *warmest, 0.051) << "the climate's highest temperature";
    EXPECT_NEAR(MyClimate().MinTempDygn, *coldest, 0.051) << "the climate's lowest temperature";
  } else {
    const std::optional<SyntheticClimateYear> synthetic = SyntheticYearOfTheClimate();
    if (!synthetic) return;  // a climate of the user's own: no year of hours to sum
    for (int i = 0; i < kClimateYearHours; ++i) {
      hourly.month.push_back(ClimateYearMonthOfHour(i));
      hourly.temperature.push_back(synthetic->temperature[static_cast<std::size_t>(i)]);
      hourly.direct.push_back(synthetic->direct[static_cast<std::size_t>(i)]);
      hourly.diffuse.push_back(synthetic->diffuse[static_cast<std::size_t>(i)]);
    }
  }
  if (!Make()) return;
  WindowsInTheOpen();
  ASSERT_TRUE(RunCurrentProject().ran);
  ExpectCellsTakeTheSunOfTheHours(hourly, SunOfTheRun());
  // Every shipped climate carries the bare surface's curves (set 1), which the hours' sum is.
  ASSERT_EQ(climateTables().Kv_SolarTableVersion, 111) << "the glass sets the climate file carries";
  // The sun where the hours were made: a test year's place, up to some 150 km from its station's.
  const std::array<double, 13> expected = WindowSunOfTheHours(hourly, hourly.latitude, hourly.longitude);
  const SunTaken open = SunOfTheRun();
  Findings misses;
  if (std::abs(open.windows - expected[0]) > 0.03 * expected[0])
    misses.Add("year: run " + Figure(open.windows) + " kWh, hours " + Figure(expected[0]));
  for (int m = 1; m <= 12; ++m)
    if (std::abs(open.windowMonths[m] - expected[static_cast<std::size_t>(m)]) > 0.05 * expected[static_cast<std::size_t>(m)])
      misses.Add("month " + std::to_string(m) + ": run " + Figure(open.windowMonths[m]) + " kWh, hours " +
                 Figure(expected[static_cast<std::size_t>(m)]));
  EXPECT_TRUE(misses.lines.empty()) << "the windows' sun against the hourly year:" << misses.Text();
}

// The corpus project of that name made in a program started afresh and run; false (with a
// failure) when there is none of the name. Message boxes are the caller's to script.
bool MakeAndRunCorpusProject(const std::string& name) {
  const auto project = std::find_if(ProjectCorpus().begin(), ProjectCorpus().end(),
                                    [&name](const CorpusProject& p) { return p.name == name; });
  EXPECT_NE(project, ProjectCorpus().end()) << name;
  if (project == ProjectCorpus().end()) return false;
  test::StartCorpusProgram();
  EXPECT_TRUE(project->make()) << name;
  EXPECT_TRUE(RunCurrentProject().ran) << name;
  return true;
}

// The catalogue office as a consultant adds 1 m2 of collector before its district heating: the
// collector's pump heats nothing, so the office is no electrically heated building, its compressor
// cooling keeps the weight 1.875 and its verdict stands. Its number moves by what the collector
// changes in what it buys: 1.8 x the pump's electricity less 0.7 x the district heat the
// collector's heat saves, per m2 (space heat over the geographic factor, hot water not).
TEST(CatalogueOfficeWithACollector, KeepsItsVerdictAndIsNoElectricallyHeatedBuilding) {
  struct Verdict {
    Single number = 0.0f, cooling = 0.0f, power = 0.0f, fgeo = 0.0f;
    bool pass = false;
    Integer electric = -1;
    double change = 0.0;  // kWh/m2 the collector's heat and pump change the number by
  };
  const auto run = [](const std::string& name) {
    Verdict v;
    ScriptedMessageBoxes boxes;
    if (!MakeAndRunCorpusProject(name)) return v;
    BBR_Class& check = RegulationCheck();
    check.Calc();
    v = {check.Byggnadens_primärenergital, check.KylUppräkning, MyPrimEnergy()->ElectricHeatingPower(),
         check.Primärenergifaktor_Ort, check.Energi_Ok, check.ElUppvärmt, 0.0};
    const Primärenergi& supply = *MyPrimEnergy();
    if (supply.Unit(1).Heater_TypeNr == kCollectorType)
      for (Integer use = 1; use <= 3; ++use)
        v.change += (1.8 * supply.Energy(0, use, 3, 1) - 0.7 * supply.Energy(0, use, 2, 1)) / (use < 3 ? v.fgeo : 1.0f) /
                    Bv().Bv_Totalyta;
    ResetAllState();
    return v;
  };
  const Verdict alone = run("OfficeCatalogueFileOpened");
  const Verdict collector = run("OfficeCatalogueWithACollectorFirst");
  EXPECT_EQ(alone.electric, 0);
  EXPECT_EQ(collector.electric, 0) << "electrically heated by a collector's pump";
  EXPECT_FLOAT_EQ(collector.cooling, 1.875f);
  EXPECT_FLOAT_EQ(collector.power, alone.power) << "installed electric heating power, kW";
  EXPECT_EQ(collector.pass, alone.pass);
  EXPECT_NE(collector.change, 0.0);
  EXPECT_NEAR(collector.number - alone.number, collector.change, 0.02) << "primary-energy number, kWh/m2";
}

// What a corpus project gives the regulation check once run afresh.
struct CheckOfTheRun {
  Single number = 0.0f, cooling = 0.0f, power = 0.0f, uncovered = 0.0f, uncoveredPower = 0.0f;
  Single heat = 0.0f, cellsHeat = 0.0f;
  HandHeat hand;
  bool pass = false;
  Integer electric = -1;
  double supplyCost = 0.0, unitsCost = 0.0, electricityPrice = 0.0;
  // The electricity the measures analysis prices for the case, kWh.
  double analysisElectricity = 0.0;
  // The limit of the number, and each unit's largest electric draw of the run, kW.
  Single limit = 0.0f;
  std::vector<Single> draws;
};
CheckOfTheRun RunTheCorpusProject(const std::string& name) {
  CheckOfTheRun r;
  ScriptedMessageBoxes boxes;
  if (!MakeAndRunCorpusProject(name)) return r;
  BBR_Class& check = RegulationCheck();
  check.Calc();
  const Primärenergi& supply = *MyPrimEnergy();
  r.number = check.Byggnadens_primärenergital;
  r.cooling = check.KylUppräkning;
  r.power = check.Effekt_ÄrVärde;
  r.uncovered = supply.UncoveredHeat();
  r.uncoveredPower = supply.UncoveredHeatPower.at(0);
  r.heat = check.Värme_ÄrVärde_Korr;
  r.cellsHeat = check.Värmeel_Solceller_ÄrVärde;
  r.hand = JudgedHeatByHand(check);
  r.pass = check.Energi_Ok;
  r.electric = check.ElUppvärmt;
  r.supplyCost = HeatSupplyCost(supply, kAllHeatUses, 0);
  for (Integer u = 1; u <= supply.UnitNr; ++u) r.unitsCost += HeatSupplyCost(supply, kAllHeatUses, u);
  r.electricityPrice = popt().EnergyCostElectr;
  r.limit = check.SpecifikEnergi_Max;
  for (Integer u = 1; u <= supply.UnitNr; ++u) r.draws.push_back(supply.Unit(u).MaxPower_Electric.at(0));
  {
    auto analysis = std::make_unique<TotalAnalysClass>();
    analysis->SetCatalogueAndDefaults();
    SetEnergiResultat(*analysis, 0, 0);
    r.analysisElectricity = analysis::EnergiResult(*analysis, kCarrierEl, 0);
  }
  ResetAllState();
  return r;
}

// The catalogue office (600 m2 Atemp) on its district heating fails its limit of 70 by some 8.
// Electrically heated is above 10 W/m2 Atemp of installed electric power for heating, 6 kW here:
// an electric supply-air heater of some 1 kW and the ground-source heat pump of some 3 kW keep
// the office a building not electrically heated, whose compressor cooling weighs 1.875; with the
// heater, whose electricity weighs 1.8 against the district heat's 0.7, it keeps its fail. An
// electric boiler that heats it all, well above 6 kW, makes it one, whose cooling weighs 1.
TEST(ElectricHeating, IsTheInstalledPowerAbove10WattsPerSquareMetreAtemp) {
  constexpr int kByItsNumber = -1;
  const struct {
    const char* name;
    Integer electric;
    int pass;  // 1 pass, 0 fail
  } cases[] = {{"OfficeCatalogueFileOpened", 0, 0},
               {"OfficeCatalogueWithAnElectricAirHeater", 0, 0},
               {"OfficeCatalogueWithTheGroundHeatPump", 0, kByItsNumber},
               {"OfficeCatalogueOnAnElectricBoiler", 1, 0}};
  const CheckOfTheRun office = RunTheCorpusProject("OfficeCatalogueFileOpened");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CheckOfTheRun r = RunTheCorpusProject(c.name);
    EXPECT_EQ(r.electric, c.electric) << r.power << " kW over 600 m2";
    EXPECT_EQ(r.power / 600.0f > 0.01f, c.electric == 1) << r.power << " kW";
    EXPECT_FLOAT_EQ(r.cooling, c.electric == 1 ? 1.0f : 1.875f);
    if (c.pass != kByItsNumber) {
      EXPECT_EQ(r.pass, c.pass == 1) << r.number;
    }
    // Not electrically heated, the office keeps all of its number but the heat: its cooling and
    // property electricity weigh as on the district heating, and the heat is the carriers' sum
    // by hand (the ground heat pump: 69.63 = 77.95 - 22.90 + 14.59, under the limit of 70).
    if (c.electric == 0) {
      EXPECT_NEAR(r.number - r.hand.byCarrier, office.number - office.hand.byCarrier, 1e-3) << r.number;
    }
  }
  // The heaters buy electricity for heating, some kW of it, but not 6.
  for (const char* name : {"OfficeCatalogueWithAnElectricAirHeater", "OfficeCatalogueWithTheGroundHeatPump"}) {
    const Single power = RunTheCorpusProject(name).power;
    EXPECT_GT(power, 0.3f) << name;
    EXPECT_LT(power, 6.0f) << name;
  }
}

// District heating limited below its largest power leaves heat uncovered, bought as direct
// electricity: at 0.99 of it a few hours' shortfall (well under 1 kW, under 2 W/m2) leaves the
// verdict and the flag of the unlimited office; at half of it some 1500 kWh. The shortfall's cost
// is its kWh at the price of electricity, in the supply's cost beside what the units cost. The
// flats' district heating limited to the largest power of a class with hours leaves nothing
// uncovered, and no uncovered power (a class without hours needs none) to make them electrically
// heated.
TEST(LimitedDistrictHeating, BuysItsShortfallAsElectricityAndJudgesItsPowerPerSquareMetre) {
  const CheckOfTheRun unlimited = RunTheCorpusProject("OfficeCatalogueFileOpened");
  EXPECT_EQ(unlimited.uncovered, 0.0f);
  for (const char* name : {"OfficeCatalogueDistrictHeatingAt099OfItsPeak", "OfficeCatalogueDistrictHeatingAtHalfItsPeak"}) {
    SCOPED_TRACE(name);
    const CheckOfTheRun r = RunTheCorpusProject(name);
    EXPECT_GT(r.uncovered, 0.0f);
    EXPECT_NEAR(r.supplyCost - r.unitsCost, static_cast<double>(r.uncovered) * r.electricityPrice,
                1e-6 * r.supplyCost + 1e-6)
        << r.uncovered << " kWh at " << r.electricityPrice << " kr/kWh";
    EXPECT_GT(r.uncoveredPower, 0.0f);
    EXPECT_EQ(r.electric, r.power / 600.0f > 0.01f ? 1 : 0) << r.power << " kW";
  }
  // The measures analysis buys the shortfall as electricity too: the building's own electricity
  // is the unlimited office's, so the case buys the shortfall's kWh more of it.
  const CheckOfTheRun halfPeak = RunTheCorpusProject("OfficeCatalogueDistrictHeatingAtHalfItsPeak");
  EXPECT_NEAR(halfPeak.analysisElectricity - unlimited.analysisElectricity, halfPeak.uncovered,
              1e-5 * unlimited.analysisElectricity + 0.05);
  const CheckOfTheRun few = RunTheCorpusProject("OfficeCatalogueDistrictHeatingAt099OfItsPeak");
  EXPECT_LT(few.uncoveredPower, 1.0f);
  EXPECT_EQ(few.electric, unlimited.electric);
  EXPECT_EQ(few.pass, unlimited.pass);
  EXPECT_NEAR(few.number, unlimited.number, 0.1f);
  const CheckOfTheRun half = RunTheCorpusProject("OfficeCatalogueDistrictHeatingAtHalfItsPeak");
  EXPECT_GT(half.uncovered, 500.0f);

  const CheckOfTheRun flats = RunTheCorpusProject("FlatsCatalogueDistrictHeatingAtItsPeak");
  EXPECT_EQ(flats.uncovered, 0.0f);
  EXPECT_EQ(flats.uncoveredPower, 0.0f);
  EXPECT_EQ(flats.power, 0.0f);
  EXPECT_EQ(flats.electric, 0);
}

// The installed electric power for heating is what all the electric heaters can give together: a
// limited heater's limit in electricity, a heat pump's compressor, an unlimited heater's largest
// draw, on the catalogue office of 600 m2 Atemp (6 kW is 10 W/m2):
// - the ground-source pump's compressor, 8 kW of heat at a heating factor of 3, 2.67 kW, and the
//   unlimited electric boiler after it at its largest draw, some 3.5 kW: above 6 kW, where the
//   larger alone is not;
// - an electric boiler limited to 3.6 kW of heat at an efficiency of 0.98 and direct electricity
//   limited to 3.6 kW: 3.6 / 0.98 + 3.6 = 7.2735 kW, 12.12 W/m2 (each alone 6);
// - direct electricity for the supply air limited to 12 kW, however little of it the air takes
//   (under 1 kW): 20 W/m2; the air-to-water pump with a 12 kW compressor: 20 W/m2;
// - direct electricity limited to 6 kW, whose draw at its limit is a float step above it: 10.0
//   W/m2, not above 10; limited to 6.006 kW: 10.01 W/m2, above.
TEST(ElectricHeating, IsWhatAllTheElectricHeatersCanGiveTogether) {
  constexpr std::size_t kNone = 0;
  const struct {
    const char* name;
    double rated;             // kW, by hand
    std::size_t drawingUnit;  // the unlimited unit whose largest draw adds to it (1-based)
    Integer electric;
  } cases[] = {{"OfficeCatalogueGroundHeatPumpThenElectricBoiler", 8.0 / 3.0, 2, 1},
               {"OfficeCatalogueElectricBoilerAndDirectElectricAt6WattsEach", 3.6 / 0.98 + 3.6, kNone, 1},
               {"OfficeCatalogueElectricAirHeaterLimitedTo20Watts", 12.0, kNone, 1},
               {"OfficeCatalogueAirToWaterHeatPumpWithA12kWCompressor", 12.0, kNone, 1},
               {"OfficeCatalogueDirectElectricAt10Watts", 6.0, kNone, 0},
               {"OfficeCatalogueDirectElectricJustAbove10Watts", 6.006, kNone, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CheckOfTheRun r = RunTheCorpusProject(c.name);
    ASSERT_GE(r.draws.size(), c.drawingUnit);
    const double hand = c.rated + (c.drawingUnit == kNone ? 0.0 : r.draws[c.drawingUnit - 1]);
    EXPECT_NEAR(r.power, hand, 1e-5 * hand) << "installed electric power for heating, kW";
    EXPECT_EQ(r.electric, c.electric) << r.power * 1000.0f / 600.0f << " W/m2";
    EXPECT_FLOAT_EQ(r.cooling, c.electric == 1 ? 1.0f : 1.875f);
  }
  // The pump and the boiler draw 2.67 and some 3.5 kW: the larger of them alone is under 6 kW.
  const CheckOfTheRun both = RunTheCorpusProject("OfficeCatalogueGroundHeatPumpThenElectricBoiler");
  ASSERT_EQ(both.draws.size(), 3u);
  EXPECT_LT(std::max(both.draws[0], both.draws[1]), 6.0f);
  EXPECT_GT(both.draws[1], 3.0f);
  // The supply-air heater draws under 1 kW of its 12.
  EXPECT_LT(RunTheCorpusProject("OfficeCatalogueElectricAirHeaterLimitedTo20Watts").draws.at(1), 1.0f);

  // The verdict of the two heaters of 6 W/m2 by hand: electrically heated, the office is judged
  // as the office on an electric boiler is, its cooling and property electricity weighed alike,
  // so its number less its heat by the carriers is that office's; its heat, 3.6 kW of boiler and
  // of direct electricity before the district heating, is electricity almost all, and the number
  // is above the limit of an electrically heated office, which is the boiler office's.
  const CheckOfTheRun boiler = RunTheCorpusProject("OfficeCatalogueOnAnElectricBoiler");
  const CheckOfTheRun six = RunTheCorpusProject("OfficeCatalogueElectricBoilerAndDirectElectricAt6WattsEach");
  ASSERT_EQ(boiler.electric, 1);
  EXPECT_NEAR(six.number - six.hand.byCarrier, boiler.number - boiler.hand.byCarrier, 1e-3) << six.number;
  EXPECT_NEAR(six.heat, six.hand.byCarrier, 1e-4 * six.hand.byCarrier + 1e-3);
  EXPECT_EQ(six.limit, boiler.limit);
  EXPECT_GT(six.number, six.limit);
  EXPECT_FALSE(six.pass);
}

// Units as the supply window adds them before the catalogue office's district heating, every use
// first in their priorities: direct electricity with its hot-water box off, of all the power it
// wants and limited to 3 kW, and the air-to-air heat pump with its supply air's and hot water's
// boxes off. A use whose box is off gets nothing of the unit: the district heating gives all of it
// (energy in is energy out: all 3000 kWh of the office's hot water and all its coil's heat,
// nothing left uncovered), the heater limited to 3 kW draws 3 kW at most (it gave 1560 kWh of hot
// water beside its 3 kW and drew 3.31 kW), and the judged heat is each carrier's by hand.
TEST(UnitsAsTheSupplyWindowAddsThem, LeaveAUseWhoseBoxIsOffToTheDistrictHeating) {
  const struct {
    const char* name;
    Single power;  // the largest electric draw, kW; 0 for no limit to hold it to
  } cases[] = {{"OfficeCatalogueDirectElectricAsTheSupplyWindowAddsIt", 0.0f},
               {"OfficeCatalogueDirectElectricAsTheSupplyWindowAddsItLimitedTo3kW", 3.0f},
               {"OfficeCatalogueAirToAirHeatPumpAsTheSupplyWindowAddsIt", 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(MakeAndRunCorpusProject(c.name));
    const Primärenergi& supply = *MyPrimEnergy();
    const PrimärEnergiUnits& unit = supply.Unit(1);
    ASSERT_EQ(unit.DoWater, 0);
    ResultatClass& year = YearResult();
    const Integer useBoxes[] = {unit.DoRad, unit.DoVent, unit.DoWater};
    const double needs[] = {KWh(year.HeatRad()), KWh(year.HeatBatt()), KWh(year.HotWater())};
    EXPECT_NEAR(needs[2], 3000.0, 0.05) << "the office's hot water, kWh";
    for (Integer k = 1; k <= 3; ++k) {
      if (useBoxes[k - 1] != 0) continue;
      SCOPED_TRACE("use " + std::to_string(k));
      EXPECT_EQ(supply.Energy(0, k, 2, 1), 0.0f) << "heat of the unit, kWh";
      EXPECT_EQ(supply.Energy(0, k, 3, 1), 0.0f) << "energy bought by the unit, kWh";
      EXPECT_NEAR(supply.Energy(0, k, 2, 2), needs[k - 1], 1e-4 * needs[k - 1] + 0.05) << "heat of the district heating, kWh";
      EXPECT_EQ(supply.UncoveredHeatEnergy.at(0, k), 0.0f);
    }
    if (c.power > 0.0f) {
      EXPECT_LE(unit.MaxPower_Electric.at(0), c.power * (1.0f + 1e-6f)) << "kW";
    }
    BBR_Class& check = RegulationCheck();
    check.Calc();
    const double hand = JudgedHeatByHand(check).byCarrier;
    EXPECT_NEAR(check.Värme_ÄrVärde_Korr, hand, 1e-4 * hand + 1e-3) << "the judged heat, kWh/m2";
    ResetAllState();
  }
}

// The catalogue flats heated by a pellet boiler of efficiency 0.85 before their district heating
// buy the boiler's heat over 0.85, whether the pellets are bought by the kWh or by the kilogram
// (4.8 kWh a kilogram): 42 201.98 kWh to the radiators and 18 000 kWh of hot water over 600 m2,
// (42 201.98 + 18 000) / 0.85 / 600 = 118.04 kWh/m2, in the breakdown of the run as in the check;
// by the kilogram the amount is 4.8 times smaller, and summed as it stands it was 24.59.
TEST(BoughtHeatOfTheCatalogueFlats, IsTheBoilersHeatOverItsEfficiencyWhateverTheFuelsUnitOfMeasure) {
  Single numbers[2] = {};
  int n = 0;
  for (const char* name : {"FlatsCataloguePelletBoiler", "FlatsCataloguePelletBoilerByTheKilogram"}) {
    SCOPED_TRACE(name);
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(MakeAndRunCorpusProject(name));
    const Primärenergi& supply = *MyPrimEnergy();
    ASSERT_NEAR(supply.Energy(0, 1, 2, 1), 42201.98, 0.05);
    ASSERT_NEAR(supply.Energy(0, 3, 2, 1), 18000.0, 0.05);
    const BBR24& breakdown = SpecificEnergyBreakdown();
    EXPECT_NEAR(breakdown.Värme.GetSingle(), 118.04, 0.01);
    EXPECT_NEAR(breakdown.Radiatorvärme.GetSingle(), 42201.98 / 0.85 / 600.0, 0.01);
    EXPECT_NEAR(breakdown.Varmvattenvärme.GetSingle(), 18000.0 / 0.85 / 600.0, 0.01);
    BBR_Class& check = RegulationCheck();
    check.Calc();
    EXPECT_NEAR(check.Värme_ÄrVärde, 118.04, 0.01);
    numbers[n++] = check.Byggnadens_primärenergital;
    ResetAllState();
  }
  EXPECT_FLOAT_EQ(numbers[0], numbers[1]) << "the primary-energy number by the kWh and by the kilogram";
}

// The passive-house criteria of the catalogue flats with their automatic values. Heated by a
// pellet or an oil boiler, neither electrically nor mixed, they buy their fuel: the bought energy
// is the boiler's heat over its efficiency 0.85, per m2, above the criteria's 50 + 5 (zone 3, over
// 400 m2). The heat-loss figure by hand: U x A of the walls, roof and slab; the leakage the heat
// balance uses, 0.2 air changes of 1620 m3 without driving force (90 l/s), x 1.01 x 1.293; the
// exhaust air of 0.5 l/s m2 over 600 m2, which leaves at the rooms' temperature with no heat
// recovered, x 1.01 x 1.293: 276.60 + 117.53 + 391.78 = 785.91 W/K, at the site's design
// temperature -10.6: 31.6 x 785.91 / 600 = 41.39 W/m2.
TEST(Feby12OfTheCatalogueFlats, BuyTheirFuelAndLoseTheHeatOfTheirEnvelopeAirAndVentilation) {
  constexpr double kAirHeatPerLitre = 1.01 * 1.293;
  for (const char* name : {"FlatsCataloguePelletBoiler", "FlatsCatalogueOilBoiler", "FlatsCataloguePelletBoilerByTheKilogram"}) {
    SCOPED_TRACE(name);
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(MakeAndRunCorpusProject(name));
    const Primärenergi& supply = *MyPrimEnergy();
    const BvInput& bv = Bv();
    ASSERT_EQ(bv.Bv_Totalyta, 600.0f);
    ASSERT_FLOAT_EQ(supply.Unit(1).Efficiency, 0.85f);
    const double fuel = supply.Energy(0, 0, 2, 1) / 0.85 / 600.0;  // kWh/m2
    // The criteria as a new project's are, every value automatic but the site's zone 3 and its
    // 12-day design temperature -10.6 degC, entered as the site table gives them: the process
    // reads the site table once, from the data folder of the first test that asks.
    FEBY12_PAM_Class criteria;
    criteria.Style = "Passivhus";
    criteria.Klimatzon(3);
    criteria.DVUT_12(-10.6f);
    criteria.SetSumEnergy();
    EXPECT_GT(fuel, 100.0);
    EXPECT_NEAR(criteria.E_sum_, fuel, 1e-4 * fuel) << "bought energy, kWh/m2";
    EXPECT_EQ(criteria.Krav_MaxElFörbrukning(), 55.0f);
    EXPECT_EQ(Judge(criteria.E_sum_, criteria.Krav_MaxElFörbrukning()), Verdict::NotMet);

    ASSERT_EQ(bv.Bv_Leakfakt, 0.0f);
    double envelope = bv.Bv_Roof.at(0) + bv.Bv_Base.at(0);
    for (int d = 0; d <= 3; ++d) envelope += bv.Bv_Wall(d, 0);
    EXPECT_NEAR(envelope * CalcMeanUValue(), 276.60, 0.01);
    const double leakage = bv.Bv_VOLYM * bv.Bv_Leaking / 3.6 * kAirHeatPerLitre;
    EXPECT_NEAR(leakage, 117.53, 0.01);
    EXPECT_NEAR(criteria.QLäck_Energy(), leakage, 1e-4 * leakage) << "leakage, W/K";
    const double ventilation = 0.5 * 600.0 * kAirHeatPerLitre;
    EXPECT_NEAR(criteria.Qvent(), ventilation, 1e-4 * ventilation) << "ventilation, W/K";
    EXPECT_NEAR(criteria.HT(), 785.91, 0.02);
    EXPECT_NEAR(criteria.VFTdvut(), 31.6 * 785.91 / 600.0, 0.01) << "heat-loss figure, W/m2";
    ResetAllState();
  }
}

// The catalogue flats with direct electric radiators and supply air and district-heated hot
// water: the geographic factor divides the electricity's space heat, not the district heat's hot
// water, so the judged heat is the carrier-by-carrier sum worked by hand, and one mean ratio over
// both carriers (which divides the hot water's weight by the electricity's space share) is off
// by more than 1 kWh/m2.
// With the typed factor 1.5: the radiators' 42 202 kWh of electricity over 600 m2 are 70.34
// kWh/m2, x 1.8 / 1.5 = 84.40; the hot water's 18 000 kWh of district heat 30 kWh/m2, x 0.7 = 21;
// 105.40 in all, where one mean ratio gives (70.34 / 1.5 + 30) / 100.34 x 147.61 = 113.1.
TEST(GeographicFactor, DividesEachCarriersOwnSpaceHeat) {
  const CheckOfTheRun r = RunTheCorpusProject("FlatsCatalogueElectricSpaceHeatDistrictHotWater");
  EXPECT_NEAR(r.heat, r.hand.byCarrier, 1e-4 * r.hand.byCarrier + 1e-3);
  EXPECT_GT(std::abs(r.hand.byCarrier - r.hand.byMeanRatio), 1.0) << r.hand.byCarrier << " against " << r.hand.byMeanRatio;
  EXPECT_EQ(r.electric, 1) << r.power << " kW of direct electric heating over 600 m2";

  // With solar cells whose electricity heats too: it comes off the direct electricity alone, the
  // district heat's hot water keeps its whole weight, and the judged heat is still the sum carrier
  // by carrier; a second road (one quotient of the heat before the cells) is off by as much.
  const CheckOfTheRun cells = RunTheCorpusProject("FlatsCatalogueElectricSpaceHeatDistrictHotWaterWithSolarCells");
  ASSERT_GT(cells.cellsHeat, 0.5f) << "kWh/m2 of the cells' electricity for heating";
  EXPECT_NEAR(cells.heat, cells.hand.byCarrier, 1e-4 * cells.hand.byCarrier + 1e-3);
  // The cells take 1.8 / 1.5 of their kWh off the electricity's weighted space heat, and nothing
  // off the hot water: 105.40 less 1.2 x the cells' share.
  EXPECT_NEAR(cells.heat, r.heat - 1.8 / 1.5 * cells.cellsHeat, 0.02 * cells.cellsHeat + 1e-2);
  const double oneQuotient = (r.heat / 100.34) * (100.34 - cells.cellsHeat);
  EXPECT_GT(std::abs(cells.heat - oneQuotient), 0.1 * cells.cellsHeat) << cells.heat << " against " << oneQuotient;
}


// A heavy office on an older site whose statistics file is of the older kind (the corpus holds one,
// without the smoothed temperatures' months) gets the months of heat and sun it gets on the site's
// shipped files: the months come from the year the site was made from, not from the classes'
// rank.
TEST(OlderStatisticsFile, GivesAHeavyBuildingTheMonthsOfTheShippedFile) {
  const auto months = [](bool shipped) {
    test::StartCorpusProgram();
    ScriptedMessageBoxes boxes;
    if (shipped) popt().Adress().Climate().Dir = std::string(QN7_BUILD_DATA_DIR) + "/Climate";
    const auto& corpus = ProjectCorpus();
    const auto project = std::find_if(corpus.begin(), corpus.end(), [](const CorpusProject& p) {
      return p.name == "OfficeHeavyOnAnOlderStatisticsFile";
    });
    EXPECT_TRUE(project != corpus.end() && project->make());
    EXPECT_TRUE(RunCurrentProject().ran);
    EXPECT_TRUE(boxes.Prompts().empty()) << testing::PrintToString(boxes.Prompts());
    std::array<std::array<double, 13>, 2> out{};
    for (int u = 1; u <= (runTables().Bl_TwoUserDays ? 2 : 1); ++u)
      for (int m = 1; m <= 12; ++m) {
        out[0][static_cast<std::size_t>(m)] += KWh(MonthResults(u, m).HeatRad());
        out[1][static_cast<std::size_t>(m)] += KWh(MonthResults(u, m).SolarPart());
      }
    return out;
  };
  const auto older = months(false);
  const auto shipped = months(true);
  for (int m = 1; m <= 12; ++m)
    for (int k = 0; k < 2; ++k) {
      const double want = shipped[static_cast<std::size_t>(k)][static_cast<std::size_t>(m)];
      EXPECT_NEAR(older[static_cast<std::size_t>(k)][static_cast<std::size_t>(m)], want, 1e-3 * want + 0.1)
          << (k == 0 ? "heating" : "sun") << ", month " << m;
    }
  ResetAllState();
}

// An untouched shipped default is sized as a new project's is: the hot-water power of every
// shipped project file is the mean power of the day's busiest hour for its use, which draws a
// fifth of the day's hot water in premises and an eighth in a dwelling, the day being the year's
// hot-water energy (kWh/m2) over 365 days.
TEST(ShippedDefaults, AreSizedAsANewProjectsAre) {
  const struct {
    const char* file;
    bool dwelling;
  } files[] = {{"Kontor.QN7", false},
               {"Skola.QN7", false},
               {"Hyresfast.QN7", true},
               {"TypicalBuildings/Kontor/Typkontor.qn7", false},
               {"TypicalBuildings/Skola/Typskola.qn7", false},
               {"TypicalBuildings/Bostad/Hyresfastighet.qn7", true}};
  for (const auto& f : files) {
    SCOPED_TRACE(f.file);
    test::StartCorpusProgram();
    ScriptedMessageBoxes boxes;
    storageState().Ps_QuietLoad = 1;
    OpenProjectFile((std::filesystem::path(QN7_SOURCE_DIR) / "data" / f.file).string(), 0);
    ASSERT_EQ(storageState().Pl_LoadAborted, 0);
    const QVV_Class& use = QVV();
    const double expected = use.Ene(0) * 1000.0 / 365.0 / (f.dwelling ? 8.0 : 5.0);  // W/m2
    ASSERT_GT(expected, 0.5);
    for (int part = 0; part <= 2; ++part)
      EXPECT_NEAR(use.Eff(part), expected, 0.01) << "the hot-water power, day part " << part;
  }
  ResetAllState();
}

// A shipped building's climate system keeps its indoor temperatures in the order its dialog
// refuses to store out of order: the lowest allowed not above the set point (the temperature the
// cooling keeps and a warm class starts from), neither above the highest allowed, in every user
// day and day part the building calculates. A requirement it does not have (lowest -100 or below,
// set point 999, highest 100 or above) is not compared.
TEST(ShippedDefaults, KeepTheirIndoorTemperaturesInOrder) {
  for (const char* file : {"Kontor.QN7", "Skola.QN7", "Hyresfast.QN7", "TypicalBuildings/Kontor/Typkontor.qn7",
                           "TypicalBuildings/Skola/Typskola.qn7", "TypicalBuildings/Bostad/Hyresfastighet.qn7"}) {
    SCOPED_TRACE(file);
    test::StartCorpusProgram();
    ScriptedMessageBoxes boxes;
    storageState().Ps_QuietLoad = 1;
    OpenProjectFile((std::filesystem::path(QN7_SOURCE_DIR) / "data" / file).string(), 0);
    ASSERT_EQ(storageState().Pl_LoadAborted, 0);
    const LvInput& lv = Lv();
    const BlInput& bl = Bl();
    const int days = bl.HVACDAY == 1 || bl.Bl_TwoZone == 1 || bl.Bl_HotWaterWeekSplit == 1 ? 2 : 1;
    for (int u = 1; u <= days; ++u) {
      for (int p = 1; p <= 2; ++p) {
        SCOPED_TRACE("user day " + std::to_string(u) + ", day part " + std::to_string(p));
        const double lowest = lv.Lv_MinTillatenTemp.at(u, p);
        const double set = lv.Lv_BörTemp.at(u, p);
        const double highest = lv.Lv_MaxTillatenTemp.at(u, p);
        if (lowest > -100.0 && set != 999.0) { EXPECT_LE(lowest, set); }
        if (lowest > -100.0 && highest < 100.0) { EXPECT_LE(lowest, highest); }
        if (set != 999.0 && highest < 100.0) { EXPECT_LE(set, highest); }
      }
    }
  }
  ResetAllState();
}

// Every requirement text of the regulation frame shows the limit its check applies: a number
// where the check applies one (the first number of the text), "Inget krav" where it applies none.
// The rows are the building kinds: small houses, small houses under 50 m2, blocks of flats,
// premises, premises under 50 m2, each with its regulation codes (with and without electric
// heating); the columns the primary energy, the mean U-value and the air leakage.
TEST(RequirementTexts, ShowTheLimitsTheirChecksApply) {
  const struct {
    int row;
    Integer codes[2];
  } kinds[] = {{3, {110, 111}}, {4, {100, 101}}, {5, {210, 211}}, {6, {310, 311}}, {7, {300, 301}}};
  BBR29 check;
  const struct {
    int column;
    const char* name;
    std::function<Single(Integer)> limit;
  } columns[] = {{1, "primary energy", [](Integer code) { return BBR29::GetMaxPrimärenergital(code); }},
                 {3, "mean U-value", [&check](Integer code) { return check.U_medel(code, 1); }},
                 {4, "air leakage", [](Integer code) { return BBR29::Luftläckage(code, 1); }}};
  for (const auto& k : kinds)
    for (const auto& col : columns) {
      const std::string text = BBR29RequirementText(k.row, col.column);
      const bool none = text.rfind("Inget krav", 0) == 0;
      const bool number = !text.empty() && std::isdigit(static_cast<unsigned char>(text[0]));
      if (!none && !number) continue;  // a requirement in words
      for (const Integer code : k.codes) {
        const Single limit = col.limit(code);
        if (none)
          EXPECT_EQ(limit, kNoRequirement) << "row " << k.row << ", " << col.name << ", code " << code;
        else
          EXPECT_NEAR(limit, test::CaptionNumber(text), 1e-4)
              << "row " << k.row << ", " << col.name << ", code " << code << ": the text shows \"" << text << "\"";
      }
    }
}

// ---- One file, one set of figures ---------------------------------------------------------------

// Everything a project's run records: every result set's figures, the regulation check's, the
// climate's place and each unit's deliveries.
ResultFigures RecordOfTheRun() {
  ResultFigures f = FiguresOfTheResults();
  const auto add = [&f](const std::string& name, double v) { f.Add(name, ResultFigures::kWhole, static_cast<Single>(v)); };
  BBR_Class& check = RegulationCheck();
  check.Calc();
  add("regulation version", check.Version);
  add("building category", check.Byggnads_Index);
  add("primary-energy number", check.SpecifikEnergi_ÄrVärde);
  add("primary-energy limit", check.SpecifikEnergi_Max);
  add("geographic factor", check.Primärenergifaktor_Ort);
  add("solar electricity", check.Solceller_Tot_ÄrVärde);
  add("test-year site", projectInput().SVEBY16);
  add("latitude", MyClimate().Latitude);
  add("longitude", MyClimate().Longitude);
  const Primärenergi& supply = *MyPrimEnergy();
  for (Integer u = 1; u <= supply.UnitNr; ++u)
    for (Integer c = 1; c <= 3; ++c)
      for (Integer k = 1; k <= 2; ++k)
        add("unit " + std::to_string(u) + " use " + std::to_string(c) + " kind " + std::to_string(k),
            supply.HasUnit(u) ? supply.Energy(0, c, k, u) : 0.0);
  return f;
}

// The figures `got` holds other than `want`, bit for bit; the first few named.
void ExpectTheSameRecord(const ResultFigures& want, const ResultFigures& got, const std::string& when) {
  if (!want.SameNames(got)) {
    ASSERT_EQ(want.Names(), got.Names()) << when;
  }
  int differing = 0;
  std::string first;
  for (std::size_t i = 0; i < want.values.size(); ++i)
    if (std::memcmp(&want.values[i], &got.values[i], sizeof(Single)) != 0 && ++differing <= 5)
      first += "\n  " + want.Name(i) + ": alone " + Figure(want.values[i]) + ", " + Figure(got.values[i]);
  EXPECT_EQ(differing, 0) << when << ", figures other than alone:" << first;
}

// A project of the corpus or a shipped file, as the subject of the records' invariant.
struct RecordSubject {
  std::string name;
  std::function<bool()> make;
};

// The projects a subject is run after: each kind that leaves state of its own behind.
constexpr const char* kOtherProjects[] = {"OfficeFromStartPanel", "SchoolOnAnotherTestYearSite", "OfficeSolarCells",
                                          "FlatsCatalogueFileOpened", "FlatsTwoZones"};

const CorpusProject& CorpusNamed(const std::string& name) {
  for (const CorpusProject& p : ProjectCorpus())
    if (p.name == name) return p;
  throw std::logic_error("no corpus project " + name);
}

bool OpenQuietly(const std::filesystem::path& file) {
  storageState().Ps_QuietLoad = 1;
  OpenProjectFile(file.string(), 0);
  return storageState().Pl_LoadAborted == 0;
}

// Every corpus project and every shipped project file (the start files and the catalogue
// buildings, from the program's folder; the corpus's own opening of them left out).
const std::vector<RecordSubject>& RecordSubjects() {
  static const std::vector<RecordSubject> subjects = [] {
    std::vector<RecordSubject> s;
    for (const CorpusProject& p : ProjectCorpus()) {
      const bool shippedFile = p.name.ends_with("StartFileOpened") || p.name.ends_with("CatalogueFileOpened");
      if (!shippedFile) s.push_back({p.name, p.make});
    }
    // Every kind of unit the supply window adds (the shipped catalogue's heater rows, "no heat
    // source" -1 to the air-to-air heat pump 15), first in the school's supply.
    static constexpr Integer kFirstHeater = -1, kLastHeater = 15;
    for (Integer h = kFirstHeater; h <= kLastHeater; ++h)
      s.push_back({"SchoolWithCatalogueHeater" + std::to_string(h + 1) + "FromTheSupplyWindow", [h] {
                     if (!OpenQuietly(std::filesystem::path(QN7_BUILD_DATA_DIR) / "Skola.QN7")) return false;
                     const PrimEnergyDataUnitBlock& heaters = HeatCatalogue().Heaters;
                     EXPECT_EQ(heaters.IndexStart, kFirstHeater);
                     EXPECT_EQ(heaters.IndexStop, kLastHeater);
                     test::AddUnitAsTheSupplyWindowDoes(h, 1);
                     return true;
                   }});
    namespace fs = std::filesystem;
    const fs::path data = QN7_BUILD_DATA_DIR;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(data))
      if (e.path().extension() == ".QN7") files.push_back(e.path());
    for (const auto& e : fs::recursive_directory_iterator(data / "TypicalBuildings"))
      if (e.path().extension() == ".qn7") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
      std::string name = "Shipped_" + f.stem().string();
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      s.push_back({name, [f] { return OpenQuietly(f); }});
    }
    return s;
  }();
  return subjects;
}

class ProjectRecords : public ::testing::TestWithParam<std::size_t> {
 protected:
  const RecordSubject& Subject() const { return RecordSubjects()[GetParam()]; }
  void TearDown() override { ResetAllState(); }
  // Makes the subject in a program started afresh, runs it, and saves it through the program's
  // own writer: its record alone.
  ResultFigures MakeRunAndSave() {
    test::StartCorpusProgram();
    EXPECT_TRUE(Subject().make()) << testing::PrintToString(boxes_.Prompts());
    EXPECT_TRUE(RunCurrentProject().ran) << testing::PrintToString(boxes_.Prompts());
    ResultFigures alone = RecordOfTheRun();
    appState().Ps_AktuelProjectFile = saved_.string();
    EXPECT_TRUE(Lp_Save_exp()) << testing::PrintToString(boxes_.Prompts());
    return alone;
  }
  // Opens the saved project and runs it; its record.
  ResultFigures OpenAndRun(const std::string& when) {
    EXPECT_TRUE(OpenQuietly(saved_)) << when << ": " << testing::PrintToString(boxes_.Prompts());
    EXPECT_TRUE(RunCurrentProject().ran) << when << ": " << testing::PrintToString(boxes_.Prompts());
    return RecordOfTheRun();
  }
  ScriptedMessageBoxes boxes_;
  test::ScratchFolder folder_;
  const std::filesystem::path saved_ = folder_.path() / "project.qn7";
};

// A project saved and opened again through the program's own writer and reader gives the
// records it had before the save, in a program started afresh and then after each kind of other
// project in the same program: the file holds all the project is, and nothing a run reads is
// left by the project before it.
TEST_P(ProjectRecords, AreTheProjectsOwnAfterASaveAndAfterAnyOtherProject) {
  const ResultFigures alone = MakeRunAndSave();
  if (HasFailure()) return;
  test::StartCorpusProgram();
  ExpectTheSameRecord(alone, OpenAndRun("saved and opened again"), "saved and opened again");
  // Saved again, the project is the same file byte for byte (a file names its own path).
  {
    const std::string first = test::ReadFile(saved_);
    appState().Ps_AktuelProjectFile = saved_.string();
    ASSERT_TRUE(Lp_Save_exp()) << testing::PrintToString(boxes_.Prompts());
    const std::string second = test::ReadFile(saved_);
    std::size_t at = 0;
    while (at < first.size() && at < second.size() && first[at] == second[at]) ++at;
    EXPECT_TRUE(at == first.size() && at == second.size())
        << "saved again: " << second.size() << " bytes for " << first.size() << ", first difference at byte " << at;
  }
  for (const char* other : kOtherProjects) {
    if (Subject().name == other) continue;
    ASSERT_TRUE(CorpusNamed(other).make()) << other;
    ASSERT_TRUE(RunCurrentProject().ran) << other;
    const std::string when = std::string("opened after ") + other;
    ExpectTheSameRecord(alone, OpenAndRun(when), when);
  }
}

// The catalogue office given solar cells, a heat pump (ground or air-to-water) and a collector
// of 20 m² one at a time, each first in the list (as the supply window's "Lägg till" puts it by
// default) or last, with a run after each, in every order, the cells' electricity exported or
// not: the last run's records, and those of a run after it, are the records of the saved file
// opened again in a program started afresh. What a run keeps for the next (the cells' demand
// rows among it) is the same whichever units came before; without export the cells count only
// what the building uses, so the demand they meet is part of every figure.
TEST(UnitsAddedOneAtATime, GiveTheFiguresOfTheSavedFileInEveryOrder) {
  constexpr Integer kSolarCells = 14, kGroundHeatPump = 1, kAirToWaterHeatPump = 11, kSolarCollector = 10;
  test::ScratchFolder folder;
  const std::filesystem::path saved = folder.path() / "office.qn7";
  for (const Integer pump : {kGroundHeatPump, kAirToWaterHeatPump}) {
    for (const bool exported : {true, false}) {
      for (const bool first : {true, false}) {
        std::array<Integer, 3> order = {pump, kSolarCollector, kSolarCells};
        std::sort(order.begin(), order.end());
        do {
          std::string when = std::string(exported ? "exported, " : "not exported, ") + (first ? "each first:" : "each last:");
          for (const Integer h : order) when += " " + std::to_string(h);
          SCOPED_TRACE(when);
          ScriptedMessageBoxes boxes;
          test::StartCorpusProgram();
          ASSERT_TRUE(OpenQuietly(std::filesystem::path(QN7_BUILD_DATA_DIR) / "TypicalBuildings" / "Kontor" / "Typkontor.qn7"));
          ASSERT_TRUE(RunCurrentProject().ran);
          for (const Integer h : order) {
            PrimärEnergiUnits& unit = test::AddUnitAsTheSupplyWindowDoes(h, first ? 1 : MyPrimEnergy()->UnitNr + 1);
            if (h == kSolarCells) unit.Solceller_Export = unit.Solceller_YearAcumulate = exported ? 1 : 0;
            if (h == kSolarCollector) unit.SolarArea = 20.0f;
            ASSERT_TRUE(RunCurrentProject().ran) << testing::PrintToString(boxes.Prompts());
          }
          ASSERT_EQ(MyPrimEnergy()->Solceller_Export(), exported ? 1 : 0);
          const ResultFigures added = RecordOfTheRun();
          ASSERT_TRUE(RunCurrentProject().ran);
          ExpectTheSameRecord(added, RecordOfTheRun(), "run again");
          appState().Ps_AktuelProjectFile = saved.string();
          ASSERT_TRUE(Lp_Save_exp()) << testing::PrintToString(boxes.Prompts());
          test::StartCorpusProgram();
          ASSERT_TRUE(OpenQuietly(saved));
          ASSERT_TRUE(RunCurrentProject().ran);
          ExpectTheSameRecord(RecordOfTheRun(), added, "against the saved file opened again");
          ResetAllState();
        } while (std::next_permutation(order.begin(), order.end()));
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Subjects, ProjectRecords, ::testing::Range<std::size_t>(0, RecordSubjects().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) { return RecordSubjects()[info.param].name; });

INSTANTIATE_TEST_SUITE_P(Corpus, ProgramInvariants, ::testing::Range<std::size_t>(0, ProjectCorpus().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) { return ProjectCorpus()[info.param].name; });

// A heat pump accumulating the radiators' heat over the day shares it by each class's own day and
// night hours: with district heating after it, the radiators' heat the units deliver, and what
// is left uncovered, is the radiators' need, on every type building (energy in = energy out,
// to the float sums' rounding). Shared by the day's 10 and 14 hours the units delivered more:
// the office some 32 kWh, 0.4 % of its radiators' need.
TEST(HeatPumpAccumulatingTheRadiators, DeliversTheRadiatorsNeedOnEveryTypeBuilding) {
  for (const char* name : {"OfficeHeatPumpAccumulatingTheRadiators", "SchoolHeatPumpAccumulatingTheRadiators",
                           "FlatsHeatPumpAccumulatingTheRadiators"}) {
    SCOPED_TRACE(name);
    test::StartCorpusProgram();
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(CorpusNamed(name).make());
    ASSERT_TRUE(RunCurrentProject().ran);
    const Primärenergi& supply = *MyPrimEnergy();
    ASSERT_EQ(supply.Unit(1).DayAcc(1), 1);
    const double need = KWh(YearResult().HeatRad());
    double delivered = supply.UncoveredHeatEnergy.at(0, 1);
    for (Integer b = 1; b <= supply.UnitNr; ++b) delivered += supply.Energy(0, 1, 2, b);
    // The pump gives some of it, the district heating the rest.
    EXPECT_GT(supply.Energy(0, 1, 2, 1), 0.05 * need);
    EXPECT_GT(supply.Energy(0, 1, 2, 2), 0.0);
    EXPECT_NEAR(delivered, need, 2e-5 * need) << "kWh";
    ResetAllState();
  }
}

// The catalogue's heat pump in "COP follows the load": its heating-circuit values are the
// catalogue's temperatures (a window of 20-65 and rows of 35 and 55), no powers. Read as kW every
// class load lay below the window, the COP was 0 and the pump gave nothing, with no word. It gives
// the heat it gives with its COP following the circuit's temperature, the unit those values are
// in, and says so once, naming itself. With powers of the user's own (a window of 0-100 kW, rows
// at 2 and 20 kW) the COP follows the load and nothing is said.
TEST(CatalogueHeatPumpCopFollowingTheLoad, GivesTheHeatOfItsTemperaturesAndSaysSo) {
  // The pump's heat delivered and electricity bought over the year, kWh.
  const auto pumpSum = [](Integer quantity) {
    const Primärenergi& supply = *MyPrimEnergy();
    double sum = 0.0;
    for (Integer use = 1; use <= 3; ++use) sum += supply.Energy(0, use, quantity, 1);
    return sum;
  };
  const auto pumpHeat = [&pumpSum] { return pumpSum(2); };
  const auto made = [](Integer mode) {
    test::StartCorpusProgram();
    if (!CorpusNamed("OfficeCatalogueHeatPumpCopFollowingTheLoad").make()) return false;
    MyPrimEnergy()->Unit(1).EfficencyMode = mode;
    return true;
  };
  ScriptedMessageBoxes boxes;
  ASSERT_TRUE(made(0));
  ASSERT_TRUE(RunCurrentProject().ran);
  const double byTemperature = pumpHeat(), electricityByTemperature = pumpSum(3);
  ASSERT_GT(byTemperature, 1000.0) << "kWh";
  ResetAllState();

  ASSERT_TRUE(made(1));
  // The corpus's program has no language files: the text as a language file gives it. Its
  // catalogue is the English one, which named the pump: the messages are English too.
  popt().Language().LanguageName = "english";
  popt().Language().SetStrings(9789, "<9789 %1>");
  const std::string name = MyPrimEnergy()->Unit(1).Name;
  RunOutcome run = RunCurrentProject();
  ASSERT_TRUE(run.ran);
  EXPECT_NEAR(pumpHeat(), byTemperature, 1e-4 * byTemperature) << "kWh";
  EXPECT_EQ(run.boxes, std::vector<std::string>{"<9789 " + name + ">"});
  run = RunCurrentProject();
  EXPECT_TRUE(run.boxes.empty()) << "told again: " << testing::PrintToString(run.boxes);

  PrimärEnergiUnits& pump = MyPrimEnergy()->Unit(1);
  pump.HeatCircLowLimit = 0.0f;
  pump.HeatCircHighLimit = 100.0f;
  pump.HeatCircLow = 2.0f;
  pump.HeatCircHigh = 20.0f;
  run = RunCurrentProject();
  ASSERT_TRUE(run.ran);
  EXPECT_TRUE(run.boxes.empty()) << testing::PrintToString(run.boxes);
  EXPECT_GT(pumpHeat(), 1000.0) << "kWh";
  EXPECT_GT(std::fabs(pumpSum(3) - electricityByTemperature), 1.0) << "the load's COP is not the temperature's";
  ResetAllState();
}

// Every catalogue heat pump in "COP follows the load" with one heating-circuit value typed by
// the user, 5 K below the catalogue's (the window's top 65 -> 60, or the upper row 55 -> 50),
// ahead of the building's district heating, on three buildings. Such values are temperatures, not
// the powers the load's COP reads them as: the catalogue's exact four were recognised, a typed one
// was not, and the pump gave 0 kWh without a word while district heating bought it all. Each
// case gives heat, or the pump gives none and says so once, naming itself and the lowest limit
// the loads stayed below. The units then deliver the need between them (energy in = energy out).
TEST(HeatPumpCopFollowingTheLoad, GivesHeatOrSaysWhyForEveryCataloguePumpWithATypedCircuitValue) {
  struct Typed {
    const char* field;
    Single PrimärEnergiUnits::*value;
  };
  const Typed typed[] = {{"HeatCircHighLimit", &PrimärEnergiUnits::HeatCircHighLimit},
                         {"HeatCircHigh", &PrimärEnergiUnits::HeatCircHigh}};
  const char* buildings[] = {"OfficeDistrictHeating", "FlatsDistrictHeating", "OfficeFromCatalogueOnStandardSite"};
  ScriptedMessageBoxes quiet;
  test::StartCorpusProgram();
  // The catalogue's heat pumps: its heaters whose COP row is a heat pump's.
  std::vector<Integer> pumps;
  {
    const PrimEnergyDataUnitBlock& heaters = HeatCatalogue().Heaters;
    for (Integer h = heaters.IndexStart; h <= heaters.IndexStop; ++h) {
      const Integer cop = CInt(static_cast<double>(heaters.Unit(h).HeatersCOP()));
      if (cop == 3 || cop == 4 || cop == 6) pumps.push_back(h);
    }
  }
  ASSERT_GE(pumps.size(), 3u);
  int told = 0, heated = 0;
  for (const Integer heater : pumps)
    for (const char* building : buildings)
      for (const Typed& t : typed) {
        SCOPED_TRACE(std::string(building) + ", heater " + std::to_string(heater) + ", " + t.field + " - 5");
        test::StartCorpusProgram();
        ASSERT_TRUE(CorpusNamed(building).make());
        popt().Language().SetStrings(9896, "<9896 %1 %2>");
        // The English catalogue names the pump: the messages are English too.
        popt().Language().LanguageName = "english";
        PrimärEnergiUnits& pump = test::AddUnitAsTheSupplyWindowDoes(heater, 1);
        ASSERT_EQ(pump.Heater_TypeNr, 2);
        pump.EfficencyMode = 1;
        pump.*t.value -= 5.0f;
        const std::string name = pump.Name;
        const std::string low = CStr(pump.HeatCircLowLimit);
        const RunOutcome run = RunCurrentProject();
        ASSERT_TRUE(run.ran) << testing::PrintToString(run.boxes);
        const Primärenergi& supply = *MyPrimEnergy();
        const double pumpHeat = supply.Energy(0, 0, 2, 1);
        const std::vector<std::string> said{"<9896 " + name + " " + low + ">"};
        const bool tells = std::find(run.boxes.begin(), run.boxes.end(), said[0]) != run.boxes.end();
        if (pumpHeat > 0.0) {
          ++heated;
          EXPECT_FALSE(tells) << "the pump gave " << pumpHeat << " kWh";
        } else {
          ++told;
          EXPECT_TRUE(tells) << "0 kWh in silence: " << testing::PrintToString(run.boxes);
        }
        // What the pump did not give the units after it delivered: the need is met.
        double delivered = supply.UncoveredHeatEnergy.at(0, 0);
        for (Integer b = 1; b <= supply.UnitNr; ++b) delivered += supply.Energy(0, 0, 2, b);
        // The need as it was offered to the first unit, the pump.
        const double need = supply.Energy(0, 0, 1, 1);
        ASSERT_GT(need, 1000.0) << "kWh";
        EXPECT_NEAR(delivered, need, 2e-4 * need) << "kWh";
        // Told once: the next run says nothing again.
        if (tells) {
          EXPECT_TRUE(RunCurrentProject().boxes.empty());
        }
        ResetAllState();
      }
  EXPECT_GT(told + heated, 0);
}

}  // namespace
}  // namespace qn7
