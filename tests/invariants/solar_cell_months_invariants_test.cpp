// The solar cells' electricity by month on every project of the corpus with cells, light and
// heavy: each month's production against an hour-by-hour sum of the sun on the cells' own plane
// over the climate's year, and what the building uses of it the same however heavy its walls
// (storage moves heat between hours; it moves neither the sun nor the lights).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "app/program.h"
#include "calc/run_driver.h"
#include "invariants/hourly_year.h"
#include "invariants/project_corpus.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_year_generator.h"
#include "model/climate/plane_sun.h"
#include "model/climate/sveby16_data_class.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/project_input.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "model/supply/supply_tables.h"
#include "calc/class_hours.h"
#include "platform/message_box.h"
#include "runtime/variant.h"
#include "support/envelope_heaviness.h"
#include "support/facade_beam.h"
#include "support/solar_cell_unit.h"

namespace qn7 {
namespace {

using test::HourlyYear;
using test::ProjectCorpus;

constexpr Integer kCellsHeater = 14;

class SolarCellMonths : public test::CorpusProjectTest {};

bool RunTheProject() {
  ScriptedMessageBoxes boxes;
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  return !runTables().Ps_RunErrorMet;
}

std::vector<Integer> CellUnits() {
  std::vector<Integer> units;
  const Primärenergi& supply = *MyPrimEnergy();
  for (Integer b = 1; b <= supply.UnitNr; ++b)
    if (supply.HasUnit(b) && supply.Unit(b).Heater_Nr == kCellsHeater) units.push_back(b);
  return units;
}

// The cells' electricity by month (0 the year), kWh: the sun on their plane in each hour times
// area, efficiency and the system's share 0.79 that reaches the building.
std::array<double, 13> CellsOfTheHours(const HourlyYear& year, const PrimärEnergiUnits& unit) {
  std::array<double, 13> months{};
  for (std::size_t i = 0; i < year.month.size() && i < 8760; ++i) {
    const test::FieldSun sun = test::SunOnField(year, i, unit);
    const double kWh =
        unit.SolarArea * (unit.SolarEfficiencyDirect * sun.beam + unit.SolarEfficiencyDiffuse * sun.diffuse) * 0.79 /
        1000.0;
    months[static_cast<std::size_t>(year.month[i])] += kWh;
    months[0] += kWh;
  }
  return months;
}

// The hour sums of the fields met so far: both heavinesses have the same fields on the same year,
// and a field's sum is the same whatever the building.
class HourSums {
 public:
  const std::array<double, 13>& Of(const HourlyYear& year, const PrimärEnergiUnits& unit) {
    // Everything CellsOfTheHours reads of the unit and the project.
    const std::array<double, 6> key = {
        static_cast<double>(unit.SolarInClin),           static_cast<double>(unit.SolarDirection),
        static_cast<double>(unit.SolarArea),             static_cast<double>(unit.SolarEfficiencyDirect),
        static_cast<double>(unit.SolarEfficiencyDiffuse), static_cast<double>(projectInput().Kv_MarkReflektion)};
    auto found = sums_.find(key);
    if (found == sums_.end()) found = sums_.emplace(key, CellsOfTheHours(year, unit)).first;
    return found->second;
  }

 private:
  std::map<std::array<double, 6>, std::array<double, 13>> sums_;
};

// What the run booked of unit b by month (0 the year), kWh.
std::array<double, 13> CellsOfTheRun(Integer b) {
  std::array<double, 13> months{};
  const PrimärEnergiUnits& unit = MyPrimEnergy()->Unit(b);
  for (int m = 0; m <= 12; ++m)
    months[static_cast<std::size_t>(m)] = unit.SolCellMonthCounted.at(0, m) * Bv().Bv_Totalyta / 1000.0;
  return months;
}

// The cells see no horizon: the hours' sum has none.
void CellsInTheOpen() {
  for (const Integer b : CellUnits()) MyPrimEnergy()->Unit(b).UseHorisont = 0;
}

void ExportTheCells(Integer exported) {
  for (const Integer b : CellUnits()) MyPrimEnergy()->Unit(b).Solceller_Export = exported;
}

// Fields of 20 m2 at 15 %: flat; 30 degrees south; upright south-west; 45 degrees east; 30
// degrees north (compass angles 0 south, 45 south-west, 270 east, 180 north).
void AddFieldsFacingEachWay() {
  Primärenergi& supply = *MyPrimEnergy();
  constexpr Integer kFields[][2] = {{0, 0}, {30, 0}, {90, 45}, {45, 270}, {30, 180}};
  for (const auto& [tilt, direction] : kFields) {
    PrimärEnergiUnits& field = supply.Unit(test::AddSouthFacingSolarCells(supply));
    field.SolarArea = 20.0f;
    field.SolarInClin = tilt;
    field.SolarDirection = direction;
    field.UseHorisont = 0;
  }
  supply.NrOfUnits = supply.UnitNr;
}

bool Heavy() { return MeanEnvelopeHeaviness() < 0.069f || Lv().Lv_MaxStoreEffekt > 1250000.0f; }

TEST_P(SolarCellMonths, FollowTheSunOnTheirPlaneAndTheUseDoesNotCareHowHeavy) {
  if (!Make() || CellUnits().empty()) return;
  const std::optional<HourlyYear> year = test::YearOfTheClimate(Project().hourlyYear);
  const bool madeHeavy = Heavy();
  // What the building uses of the cells, kWh, as made and of the other heaviness.
  double used[2] = {};
  bool onlyUsersBuy = true;
  HourSums hourSums;
  for (int variant = 0; variant < 2; ++variant) {
    const bool heavy = variant == 0 ? madeHeavy : !madeHeavy;
    SCOPED_TRACE(heavy ? "heavy" : "light");
    // As made above (nothing since has changed it), then made again of the other heaviness.
    if (variant == 1) {
      ASSERT_TRUE(Make());
      test::MakeEnvelope(heavy);
    }
    CellsInTheOpen();
    ExportTheCells(0);
    ASSERT_TRUE(RunTheProject());
    for (const Integer b : CellUnits()) used[variant] += CellsOfTheRun(b)[0];
    const Primärenergi& supply = *MyPrimEnergy();
    for (Integer b = 1; b <= supply.UnitNr; ++b)
      if (supply.HasUnit(b) && supply.Unit(b).Heater_Nr != kCellsHeater && supply.Unit(b).FuelNr == kElectricityFuel)
        onlyUsersBuy = false;
    if (!year) continue;
    // With export every kWh counts: the run's months are the cells' production. Beside the
    // project's own field a flat one and fields facing each way.
    ExportTheCells(1);
    AddFieldsFacingEachWay();
    ASSERT_TRUE(RunTheProject());
    for (const Integer b : CellUnits()) {
      const std::array<double, 13>& expected = hourSums.Of(*year, MyPrimEnergy()->Unit(b));
      const std::array<double, 13> run = CellsOfTheRun(b);
      EXPECT_NEAR(run[0], expected[0], 0.03 * expected[0]) << "unit " << b << "'s year, kWh";
      for (std::size_t m = 1; m <= 12; ++m) {
        if (expected[m] < 0.02 * expected[0]) continue;
        EXPECT_NEAR(run[m], expected[m], 0.05 * expected[m]) << "unit " << b << ", month " << m << ", kWh";
      }
    }
  }
  // The same demand in both (no heat unit buys electricity, which a heavy building needs less of):
  // the same use, but for the classes' bins, which a heavy building fills with hours of more
  // kinds of weather (a month of a class uses at most its demand, a mixed bin a little more).
  if (!onlyUsersBuy) return;
  EXPECT_NEAR(used[0], used[1], 0.02 * used[1]) << "the cells' electricity the building uses, kWh";
}

INSTANTIATE_TEST_SUITE_P(Corpus, SolarCellMonths, ::testing::Range<std::size_t>(0, ProjectCorpus().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) { return ProjectCorpus()[info.param].name; });

}  // namespace
}  // namespace qn7
