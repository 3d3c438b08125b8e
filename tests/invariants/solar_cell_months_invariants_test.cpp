// The solar cells' electricity by month on every project of the corpus with cells, light and
// heavy: each month's production against an hour-by-hour sum of the sun on the cells' own plane
// over the climate's year, and what the building uses of it the same however heavy its walls
// (storage moves heat between hours; it moves neither the sun nor the lights).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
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

namespace qn7 {
namespace {

using test::HourlyYear;
using test::ProjectCorpus;

constexpr Integer kCellsHeater = 14;
// W/m2: no direct beam across the sun's rays is stronger.
constexpr double kSolarConstant = 1367.0;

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

// The year the climate in force stands on: a standard site's test year, else the synthetic year
// the program made an older or a built-in site from; none for a climate of the user's own.
std::optional<HourlyYear> YearOfTheClimate(bool testYear) {
  HourlyYear y;
  if (testYear) {
    const SVEBY16_DataClass& sites = MyClimate().D();
    const Integer gen = projectInput().SVEBY16_Generation;
    y = test::ReadHourlyYear(sites.Fileplace(gen) + sites.FileName(projectInput().SVEBY16, gen));
    if (y.month.size() < 8760) return std::nullopt;
    return y;
  }
  const std::optional<SyntheticClimateYear> synthetic = OlderSiteYear(MyClimate().SiteNr);
  if (!synthetic) return std::nullopt;
  for (int i = 0; i < kClimateYearHours; ++i) {
    y.month.push_back(ClimateYearMonthOfHour(i));
    y.temperature.push_back(synthetic->temperature[static_cast<std::size_t>(i)]);
    y.direct.push_back(synthetic->direct[static_cast<std::size_t>(i)]);
    y.diffuse.push_back(synthetic->diffuse[static_cast<std::size_t>(i)]);
  }
  return y;
}

// The cells' electricity by month (0 the year), kWh: each hour's beam on the plane through the
// cover (the cover's angle loss as the unit's glass passes it), the isotropic sky and the ground
// it sees, times area, efficiency and the system's share 0.79 that reaches the building.
std::array<double, 13> CellsOfTheHours(const HourlyYear& year, const PrimärEnergiUnits& unit) {
  const double latitude = MyClimate().Latitude, longitude = MyClimate().Longitude;
  const double tilt = unit.SolarInClin * std::numbers::pi / 180.0;
  const double sky = (1.0 + std::cos(tilt)) / 2.0, ground = (1.0 - std::cos(tilt)) / 2.0;
  const double reflectance = projectInput().Kv_MarkReflektion;
  auto cover = [](double cosIncidence) {
    Single rel = static_cast<Single>(std::acos(std::min(1.0, cosIncidence)) / (std::numbers::pi / 2.0));
    return static_cast<double>(GlazingAngleFactor(rel, 0.0f, 1.0f));
  };
  std::array<double, 13> months{};
  for (std::size_t i = 0; i < year.month.size() && i < 8760; ++i) {
    const double Ib = year.direct[i], Id = year.diffuse[i];
    const test::PlaneBeamSums sun =
        test::BeamOnPlane(static_cast<int>(i), latitude, longitude, unit.SolarInClin, unit.SolarDirection, cover);
    double beam = 0.0;
    if (Ib > 0.0 && sun.up > 0.0) beam = std::min(Ib * sun.moments / sun.up, kSolarConstant) * sun.on / sun.moments;
    const double diffuse = Id * sky + (Ib + Id) * reflectance * ground;
    const double kWh =
        unit.SolarArea * (unit.SolarEfficiencyDirect * beam + unit.SolarEfficiencyDiffuse * diffuse) * 0.79 / 1000.0;
    months[static_cast<std::size_t>(year.month[i])] += kWh;
    months[0] += kWh;
  }
  return months;
}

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

bool Heavy() { return MeanEnvelopeHeaviness() < 0.069f || Lv().Lv_MaxStoreEffekt > 1250000.0f; }

TEST_P(SolarCellMonths, FollowTheSunOnTheirPlaneAndTheUseDoesNotCareHowHeavy) {
  if (!Make() || CellUnits().empty()) return;
  const std::optional<HourlyYear> year = YearOfTheClimate(Project().hourlyYear);
  const bool madeHeavy = Heavy();
  // What the building uses of the cells, kWh, as made and of the other heaviness.
  double used[2] = {};
  bool onlyUsersBuy = true;
  for (int variant = 0; variant < 2; ++variant) {
    const bool heavy = variant == 0 ? madeHeavy : !madeHeavy;
    SCOPED_TRACE(heavy ? "heavy" : "light");
    ASSERT_TRUE(Make());
    if (variant == 1) test::MakeEnvelope(heavy);
    CellsInTheOpen();
    MyPrimEnergy()->Solceller_Export = 0;
    ASSERT_TRUE(RunTheProject());
    for (const Integer b : CellUnits()) used[variant] += CellsOfTheRun(b)[0];
    const Primärenergi& supply = *MyPrimEnergy();
    for (Integer b = 1; b <= supply.UnitNr; ++b)
      if (supply.HasUnit(b) && supply.Unit(b).Heater_Nr != kCellsHeater && supply.Unit(b).FuelNr == kElectricityFuel)
        onlyUsersBuy = false;
    if (!year) continue;
    // With export every kWh counts: the run's months are the cells' production.
    MyPrimEnergy()->Solceller_Export = 1;
    ASSERT_TRUE(RunTheProject());
    for (const Integer b : CellUnits()) {
      const std::array<double, 13> expected = CellsOfTheHours(*year, MyPrimEnergy()->Unit(b));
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
