// The heat-production distribution: energy per consumer, unit, part of day, part of week and
// month summed from the run's per-user-day powers. Small hand-worked fixtures for the members and
// the week weighting; whole runs of the type buildings with one, two and three units checked
// against the heat supply's own stored sums (energy in = energy out).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "calc/run_driver_fixture.h"
#include "model/supply/heat_catalogue.h"
#include "model/input/bl_input.h"
#include "model/input/lv_input.h"
#include "model/run/class_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/canvas.h"
#include "platform/spreadsheet.h"
#include "results/heatproduction/distribution_chart.h"
#include "results/heatproduction/distribution_split_chart.h"
#include "platform/spreadsheet_xlsx.h"
#include "results/heatproduction/distribution_export.h"
#include "results/heatproduction/distribution_values.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "support/file_bytes.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"
#include "support/zip_entry.h"
#include "runtime/format.h"
#include "support/supply_units.h"
#include "support/working_day_all_week.h"

namespace qn7 {
namespace {
namespace heat_distribution {

// Two units, classes -20 and 0; month 1 holds a quarter of class -20's hours and month 7 half of
// class 0's.
struct Fixture {
  std::unique_ptr<HeatGenPowerTable> power = std::make_unique<HeatGenPowerTable>();
  std::unique_ptr<MonthShareTable> share = std::make_unique<MonthShareTable>();
  std::unique_ptr<EffectiveHoursTable> hours = std::make_unique<EffectiveHoursTable>();
  DistributionSource source;
  Fixture() {
    share->at(0, 1, -20) = 0.25f;
    share->at(0, 7, 0) = 0.5f;
    hours->at(1, -20) = 100.0f;
    hours->at(2, -20) = 60.0f;
    hours->at(1, 0) = 40.0f;
    hours->at(2, 0) = 20.0f;
    // user day, unit, slot, part of day, class
    (*power)(1, 1, 1, 1, -20) = 10.0f;  // radiators
    (*power)(1, 1, 2, 1, -20) = 2.0f;   // ventilation
    (*power)(1, 1, 3, 1, -20) = 5.0f;   // hot water
    (*power)(1, 1, 4, 1, -20) = 4.0f;   // energy used for the radiators
    (*power)(1, 2, 1, 1, -20) = 6.0f;
    (*power)(2, 1, 1, 1, -20) = 3.0f;   // the weekends' radiators
    (*power)(1, 1, 1, 2, 0) = 8.0f;
    source.power = power.get();
    source.monthShare = share.get();
    source.hours = hours.get();
    source.hotWaterMonthFactor.fill(1.0f);
    source.hotWaterMonthFactor[1] = 1.2f;
    source.hotWaterMonthFactor[0] = 0.5f;
    source.lowClass = -20;
    source.highClass = 0;
    source.units = 2;
  }
};

TEST(HeatDistributionMembers, EnergyIsPowerTimesTheHoursOfTheMonthAndPartOfDay) {
  Fixture f;
  f.source.hotWaterProfileOn = true;
  const HeatDistribution h(DistributionRole::MainMenu);
  const DistributionSource& s = f.source;
  // H(month 1, day, -20) = 0.25 x 100 = 25 h.
  struct Case {
    const char* what;
    double got;
    double expected;
  };
  const Case cases[] = {
      {"one unit, radiators", h.GetEnergyFor_Std(s, 1, 1, 1, 1, 1, -20, 0), 10.0 * 25.0},
      {"hot water weighed by January's factor", h.GetEnergyFor_Std(s, 1, 1, 1, 3, 1, -20, 0), 5.0 * 1.2 * 25.0},
      {"all three consumers", h.GetEnergyFor_Std(s, 1, 1, 1, 0, 1, -20, 0), (10.0 + 2.0 + 6.0) * 25.0},
      {"part of week 0 reads workdays", h.GetEnergyFor_Std(s, 0, 1, 1, 1, 1, -20, 0), 250.0},
      {"weekends", h.GetEnergyFor_Std(s, 2, 1, 1, 1, 1, -20, 0), 3.0 * 25.0},
      {"energy used: slot 4", h.GetEnergyFor_Std(s, 1, 1, 1, 1, 1, -20, 1), 4.0 * 25.0},
      {"radiators over two units", h.GetEnergyFor_Std_AllUnits_User(s, 1, 1, 2, 1, 1, -20, 0), 16.0 * 25.0},
      {"everything over two units", h.GetEnergyFor_Std_AllUnits_All(s, 1, 1, 2, 1, -20, 0), 24.0 * 25.0},
      {"no unit to sum over", h.GetEnergyFor_Std_AllUnits_All(s, 1, 1, 0, 1, -20, 0), 0.0},
      {"one user day: weekends read workdays", h.GetEnergyFor_Std_AllUnits(s, 2, 1, 2, 1, 1, -20, 0), 16.0 * 25.0},
      {"a class without hours in the month", h.GetEnergyFor_Std(s, 1, 1, 1, 1, 2, -20, 0), 0.0},
      {"night, July", h.GetEnergyFor_Std(s, 1, 2, 1, 1, 7, 0, 0), 8.0 * 0.5 * 20.0},
      {"inverter members hold no source", h.GetEnergyFor_Invert_AllUnits(1, 1, 2, 0, 1, -20, 0), 0.0},
  };
  // Single powers and factors: 1.2f is 1.2 to seven digits.
  for (const Case& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-7 * std::abs(c.expected) + 1e-9) << c.what;
  // With two user days the weekends are read apart.
  f.source.twoUserDays = true;
  EXPECT_NEAR(h.GetEnergyFor_Std_AllUnits(s, 2, 1, 2, 1, 1, -20, 0), 3.0 * 25.0, 1e-9);
}

TEST(HeatDistributionMembers, CellTextsAndColumnCodes) {
  struct FourDigitCase {
    double value;
    const char* text;
  };
  // The decimal sign is the locale's: compare against Format's own rendering of the pattern.
  const FourDigitCase four[] = {{0.0, "0"}, {150.0, "150"}, {99.5, "100"}, {99.0, "99.0"}, {9.0, "9.00"},
                                {0.01, "0.01"}, {0.0099, "0.0099"}, {0.005, "0.0050"}, {-3.0, "-3.0000"}};
  for (const FourDigitCase& c : four) {
    std::string expected = c.text;
    const std::string point = Format(0.5, "0.0").substr(1, 1);
    if (const auto dot = expected.find('.'); dot != std::string::npos) expected.replace(dot, 1, point);
    EXPECT_EQ(HeatDistribution::FourDigit(c.value), expected) << c.value;
  }
  const HeatDistribution mainMenu(DistributionRole::MainMenu);
  const HeatDistribution testWindow(DistributionRole::TestWindow);
  const Integer index[] = {0, 1, 2, 3, -1};
  const Integer mainCode[] = {3, 1, 2, -1, -1};
  const Integer testCode[] = {3, 1, 2, 255, 255};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(mainMenu.Codex(index[i]), mainCode[i]) << index[i];
    EXPECT_EQ(testWindow.Codex(index[i]), testCode[i]) << index[i];
  }
}

// Every unit and consumer over the fixture's year, worked by hand: unit 1's radiators deliver
// 10 kW in January's days (25 h) and 8 kW in July's nights (10 h).
TEST(HeatDistributionValues, UserDaysWeighByTheirDaysOfTheWeek) {
  struct Case {
    const char* what;
    bool separate;
    double workday;  // unit 1, radiators, January's days
    double weekend;
  };
  const Case cases[] = {
      // One user day is the whole week, shared 5 : 2.
      {"one user day", false, 250.0 * 5.0 / 7.0, 250.0 * 2.0 / 7.0},
      // Each user day's power over the year's hours, weighed by its days: 10 x 25 x 5/7 and
      // 3 x 25 x 2/7.
      {"two user days", true, 250.0 * 5.0 / 7.0, 75.0 * 2.0 / 7.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f;
    f.source.separateWeekParts = c.separate;
    f.source.twoUserDays = c.separate;
    HeatDistribution h(DistributionRole::TestWindow);
    h.GetValue(f.source, 0, 0, 0, true, true);
    const DistributionValues& v = h.values();
    EXPECT_NEAR(v.at(1, 1, 1, 1, 1), c.workday, 1e-9);
    EXPECT_NEAR(v.at(1, 1, 1, 2, 1), c.weekend, 1e-9);
    EXPECT_NEAR(v.at(1, 1, 1, 0, 1), c.workday + c.weekend, 1e-9);
    // July's night is part of the whole day, not of the day part.
    const double july = 8.0 * 10.0 * (5.0 / 7.0 + (c.separate ? 0.0 : 2.0 / 7.0));
    EXPECT_NEAR(v.at(1, 1, 2, 0, 7), july, 1e-9);
    EXPECT_NEAR(v.at(1, 1, 0, 0, 7), july, 1e-9);
    EXPECT_EQ(v.at(1, 1, 1, 0, 7), 0.0);
    // All units, all consumers in January's days: units 1 (10 + 2 + 5) and 2 (6) on workdays.
    const double allWorkday = 23.0 * 25.0 * 5.0 / 7.0;
    EXPECT_NEAR(v.at(0, 0, 1, 1, 1), allWorkday, 1e-9);
    EXPECT_NEAR(v.at(0, 2, 1, 1, 1), 6.0 * 25.0 * 5.0 / 7.0, 1e-9);
    // The year slot stays empty: the check shows Calc 0 and factor 1.
    EXPECT_EQ(v.at(0, 0, 0, 0, 0), 0.0);
    EXPECT_EQ(h.check().factor, 1.0);
    // The year row of the table sums the months as shown.
    const double allYear = v.at(0, 0, 0, 0, 1) + v.at(0, 0, 0, 0, 7);
    EXPECT_EQ(h.cells().at(0, 3, 3), HeatDistribution::FourDigit(static_cast<Single>(allYear)));
    EXPECT_EQ(h.cells().at(1, 1, 1), HeatDistribution::FourDigit(allWorkday));
  }
}

TEST(HeatDistributionValues, SelectionDecidesWhichRowsAreFilled) {
  Fixture f;
  HeatDistribution h(DistributionRole::MainMenu);
  // A chosen unit: every unit row carries its figures.
  h.GetValue(f.source, 2, 0, 0, false, false);
  const DistributionValues& v = h.values();
  const double unit2 = 6.0 * 25.0;
  for (int u = 0; u <= 2; ++u) EXPECT_NEAR(v.at(0, u, 0, 0, 1), unit2, 1e-9) << u;
  EXPECT_EQ(h.cells().at(1, 3, 3), HeatDistribution::FourDigit(unit2));
  EXPECT_EQ(h.cells().at(1, 1, 1), "");  // no split: only the whole cell is written
  // All units and one consumer: the unit rows stay 0, row 0 holds that consumer.
  h.GetValue(f.source, 0, 3, 0, false, false);
  EXPECT_NEAR(v.at(0, 0, 0, 0, 1), 5.0 * 25.0, 1e-9);
  EXPECT_NEAR(v.at(3, 0, 0, 0, 1), 5.0 * 25.0, 1e-9);
  EXPECT_NEAR(v.at(1, 0, 0, 0, 1), 16.0 * 25.0, 1e-9);
  EXPECT_EQ(v.at(0, 1, 0, 0, 1), 0.0);
  // A unit beyond the supply's: nothing, and the check agrees with itself.
  h.GetValue(f.source, 3, 0, 0, false, false);
  EXPECT_EQ(v.at(0, 0, 0, 0, 1), 0.0);
  EXPECT_EQ(h.check().text, "Calc:0 Facit:0 Factor" + Format(1.0, "0.000000"));
  EXPECT_EQ(h.cells().at(0, 3, 3), "0");
}

// ---- Whole runs ------------------------------------------------------------------------------

struct RunCase {
  const char* file;
  int units;
  bool twoUserDays;
};
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.file << c.units << (c.twoUserDays ? "two" : "one"); }

class HeatDistributionRuns : public test::RunDriverFixture, public ::testing::WithParamInterface<RunCase> {
 protected:
  void SetUp() override {
    RunDriverFixture::SetUp();
    mainFlowCalcHook() = nullptr;
  }
  // The type building with the case's units and user days, after a run.
  void RunTheCase(const RunCase& k) {
    ASSERT_TRUE(LoadTypeBuilding(k.file));
    if (k.twoUserDays)
      Bl().HVACDAY = 1;
    else
      test::WorkingDayAllWeek();
    test::GiveSupplyUnits(*MyPrimEnergy(), k.units);
    Run();
    boxes_.Clear();
    ASSERT_FALSE(runTables().Ps_RunErrorMet);
  }
};

TEST_P(HeatDistributionRuns, MonthsAddUpToWhatTheHeatSupplyStored) {
  const RunCase k = GetParam();
  ASSERT_NO_FATAL_FAILURE(RunTheCase(k));
  Primärenergi& supply = *MyPrimEnergy();
  ASSERT_EQ(runTables().Bl_TwoUserDays, k.twoUserDays);
  ASSERT_EQ(supply.NrOfUnits, k.units);

  const DistributionSource source = CurrentDistributionSource();
  HeatDistribution h(DistributionRole::MainMenu);
  const auto year = [&](int c, int u, int p, int t) {
    double sum = 0.0;
    for (int m = 1; m <= 12; ++m) sum += h.values().at(c, u, p, t, m);
    return sum;
  };
  const auto near = [](double stored) { return 2e-3 * std::abs(stored) + 0.5; };
  // The heat delivered (energy type 0) and the energy used (1), unit by unit and consumer by
  // consumer, by day and night.
  for (Integer E = 0; E <= 1; ++E) {
    SCOPED_TRACE("energy type " + std::to_string(E));
    const Integer kind = E == 0 ? 2 : 3;
    h.GetValue(source, 0, 0, E, true, true);
    double all = 0.0;
    for (int u = 1; u <= k.units; ++u) {
      for (int c = 1; c <= 3; ++c)
        for (int p = 1; p <= 2; ++p) {
          const double stored = supply.Energy(p, c, kind, u);
          EXPECT_NEAR(year(c, u, p, 0), stored, near(stored)) << "unit " << u << " consumer " << c
                                                                                << " part " << p;
        }
      const double unitStored = supply.Energy(0, 0, kind, u);
      EXPECT_GT(unitStored, 0.0) << "unit " << u << " delivers nothing: the case shows nothing";
      EXPECT_NEAR(year(0, u, 0, 0), unitStored, near(unitStored)) << "unit " << u;
      all += unitStored;
    }
    EXPECT_NEAR(year(0, 0, 0, 0), all, near(all));
    EXPECT_NEAR(h.check().facit, all, 1e-3 * all);
    // One user day is shared 5 : 2 over the week.
    if (!k.twoUserDays) {
      EXPECT_NEAR(year(0, 0, 0, 1), all * 5.0 / 7.0, near(all));
    }
  }
  // The last unit alone, and one consumer over all units.
  h.GetValue(source, static_cast<Integer>(k.units), 0, 0, false, false);
  EXPECT_NEAR(year(0, 0, 0, 0), supply.Energy(0, 0, 2, k.units), near(supply.Energy(0, 0, 2, k.units)));
  h.GetValue(source, 0, 1, 0, false, false);
  double radiators = 0.0;
  for (int u = 1; u <= k.units; ++u) radiators += supply.Energy(0, 1, 2, u);
  EXPECT_NEAR(year(0, 0, 0, 0), radiators, near(radiators));
}

// The test window's chart, box by box: with one unit the consumers' bars split by part of day and
// of week, with several the stacked unit sections, add up over the year to what the heat supply
// stored (a box's energy is its height x the scale value / 100).
TEST_P(HeatDistributionRuns, TheTestWindowsBarsAddUpToWhatTheHeatSupplyStored) {
  const RunCase k = GetParam();
  ASSERT_NO_FATAL_FAILURE(RunTheCase(k));
  Primärenergi& supply = *MyPrimEnergy();

  HeatDistribution h(DistributionRole::TestWindow);
  h.GetValue(CurrentDistributionSource(), 0, 0, 0, true, true);
  DistributionChoice choice;
  choice.daySplit = choice.weekSplit = true;
  const double M = SplitChartMaximum(h.values(), choice, static_cast<Integer>(k.units));
  ASSERT_GT(M, 0.0);
  const std::vector<DistributionBox> boxes =
      SplitChartBoxes(h.values(), choice, static_cast<Integer>(k.units), DistributionSplitLegend{});
  const auto near = [](double stored) { return 2e-3 * std::abs(stored) + 0.5; };
  double sum[26][4][3] = {};  // [unit][box kind][part of day]
  if (k.units == 1) {
    // Each month four bars of three boxes; bars 0 and 2 are days, 1 and 3 nights.
    ASSERT_EQ(boxes.size(), 12u * 4 * 3);
    for (std::size_t i = 0; i < boxes.size(); ++i)
      sum[1][i % 3 + 1][(i / 3) % 2 + 1] += boxes[i].height * M / 100.0;
    for (int c = 1; c <= 3; ++c)
      for (int p = 1; p <= 2; ++p) {
        const double stored = supply.Energy(p, c, 2, 1);
        EXPECT_NEAR(sum[1][c][p], stored, near(stored)) << "consumer " << c << " part " << p;
      }
  } else {
    // Each month a section of four boxes per unit: the total, then its three consumers.
    const std::size_t n = static_cast<std::size_t>(k.units);
    ASSERT_EQ(boxes.size(), 12u * n * 4);
    for (std::size_t i = 0; i < boxes.size(); ++i) sum[(i / 4) % n + 1][i % 4][0] += boxes[i].height * M / 100.0;
    for (int u = 1; u <= k.units; ++u)
      for (int c = 0; c <= 3; ++c) {
        const double stored = supply.Energy(0, c, 2, u);
        EXPECT_NEAR(sum[u][c][0], stored, near(stored)) << "unit " << u << " consumer " << c;
      }
  }
}

INSTANTIATE_TEST_SUITE_P(TypeBuildings, HeatDistributionRuns,
                         ::testing::Values(RunCase{"Kontor.QN7", 1, false}, RunCase{"Kontor.QN7", 2, true},
                                           RunCase{"Skola.QN7", 2, false}, RunCase{"Skola.QN7", 3, true},
                                           RunCase{"Hyresfast.QN7", 3, false}, RunCase{"Hyresfast.QN7", 1, true}),
                         [](const ::testing::TestParamInfo<RunCase>& info) {
                           const std::string name = info.param.file;
                           return name.substr(0, name.find('.')) + std::to_string(info.param.units) +
                                  (info.param.twoUserDays ? "UnitsTwoUserDays" : "UnitsOneUserDay");
                         });


// ---- Export ----------------------------------------------------------------------------------

std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  EXPECT_EQ(start, bytes.size()) << "the last line ends with CR LF";
  return lines;
}

DistributionExportView OneColumnView(std::vector<std::string> names, bool twoUserDays) {
  DistributionExportView view;
  view.unitNames = std::move(names);
  view.twoUserDays = twoUserDays;
  view.projectLine = "Projekt: a.QN7";
  view.columnHead[0][0] = "Summa";
  view.values[1][0] = "325";
  view.unitText.fill("kWh");
  return view;
}

// The fixture's unit 1 alone over two user days, all units and all consumers chosen.
std::unique_ptr<HeatDistribution> OneUnitTwoUserDays(DistributionRole role) {
  Fixture f;
  f.source.units = 1;
  f.source.separateWeekParts = true;
  f.source.twoUserDays = true;
  auto h = std::make_unique<HeatDistribution>(role);
  h->GetValue(f.source, 0, 0, 0, false, false);
  return h;
}

// One unit, two user days and every consumer delivering: 4 x 3 x 3 x 13 = 468 list rows from row
// 37, past the 500 rows a fixed grid would hold. January's days: radiators 10 kW on workdays and
// 3 kW on weekends, ventilation 2 and hot water 5 on workdays, 25 h; July's nights 8 kW on workdays
// for 10 h. The year: (17 x 25 x 5 + 3 x 25 x 2) / 7 + 8 x 10 x 5 / 7 = 2675 / 7 kWh; radiators
// (1250 + 150 + 400) / 7 = 1800 / 7.
TEST(HeatDistributionExport, TheFileHoldsEveryListRowInUtf8WithCrLfAndNeverWritesOverAnEarlierOne) {
  const std::unique_ptr<HeatDistribution> distribution = OneUnitTwoUserDays(DistributionRole::MainMenu);
  HeatDistribution& h = *distribution;
  DistributionTextGrid grid;
  WriteDistributionExport(OneColumnView({"Fjärrvärme"}, true), h, grid);
  test::ScratchFolder folder;
  const test::ScopedEnv documents("XDG_DOCUMENTS_DIR", folder.path().c_str());
  std::filesystem::path path;
  ASSERT_EQ(ExportDistributionCsv(grid, &path), "");
  EXPECT_EQ(path, folder / "Värmeproduktion.csv");
  // UTF-8 marked as such for the spreadsheet program, the lines ending as CSV's do.
  const std::string bytes = test::ReadFile(path);
  ASSERT_EQ(bytes.rfind("\xEF\xBB\xBF", 0), 0u);
  const std::vector<std::string> lines = Lines(bytes.substr(3));
  ASSERT_EQ(lines.size(), 504u);
  EXPECT_EQ(lines[0], "Projekt: a.QN7");
  EXPECT_EQ(lines[2], "Månad;Summa");
  EXPECT_EQ(lines[3], "Januari;325;kWh");
  EXPECT_EQ(lines[15], "");
  EXPECT_EQ(lines[16], "Året;;kWh");
  EXPECT_EQ(lines[19], ";All värme;Radiatorvärme;Ventilation;Varmvatten");
  EXPECT_EQ(lines[20], "Året;" + CStr(2675.0 / 7.0) + ";" + CStr(1800.0 / 7.0) + ";" + CStr(2.0 * 25.0 * 5.0 / 7.0) +
                           ";" + CStr(5.0 * 25.0 * 5.0 / 7.0) + ";kWh");
  EXPECT_EQ(lines[36], "Alla brukare;Fjärrvärme;Hela veckan;Hela dagen;Året;" + CStr(2675.0 / 7.0));
  EXPECT_EQ(lines[503], "Varmvatten;Fjärrvärme;Helger;Nattid;December;0");
  // The sums stay in the distribution.
  EXPECT_NEAR(h.values().at(1, 1, 0, 0, 0), 1800.0 / 7.0, 1e-9);

  // Written again, the new grid goes into a file of its own; the first stays as it was.
  DistributionTextGrid small;
  small.Text(1, 1, "x");
  std::filesystem::path again;
  ASSERT_EQ(ExportDistributionCsv(small, &again), "");
  EXPECT_EQ(again, folder / "Värmeproduktion (2).csv");
  EXPECT_EQ(test::ReadFile(again), "\xEF\xBB\xBFx\r\n");
  EXPECT_EQ(test::ReadFile(path), bytes);
}

// The file export makes a Documents folder the user does not have; where none can be made (a file
// stands in its place) it says why, naming the place, and writes nothing.
TEST(HeatDistributionExport, TheFileExportMakesAMissingDocumentsFolderOrSaysWhy) {
  DistributionTextGrid grid;
  grid.Text(1, 1, "x");
  test::ScratchFolder folder;
  const std::filesystem::path documents = folder / "home" / "Dokument";
  ::setenv("XDG_DOCUMENTS_DIR", documents.c_str(), 1);
  const std::string made = ExportDistributionCsv(grid);
  EXPECT_EQ(made, "");
  EXPECT_EQ(test::ReadFile(documents / "Värmeproduktion.csv"), "\xEF\xBB\xBFx\r\n");

  const std::filesystem::path blocked = folder / "file";
  { std::ofstream(blocked) << "not a folder"; }
  ::setenv("XDG_DOCUMENTS_DIR", (blocked / "Dokument").c_str(), 1);
  const std::string refused = ExportDistributionCsv(grid);
  ::unsetenv("XDG_DOCUMENTS_DIR");
  EXPECT_NE(refused.find((blocked / "Dokument").string()), std::string::npos) << refused;
  EXPECT_EQ(test::ReadFile(blocked), "not a folder");
}

// With one user day the list gives the whole week under "-"; a chosen unit's block is that unit's
// own figures, not the sum of the copies every unit row holds.
TEST(HeatDistributionExport, OneUserDayAndAChosenUnit) {
  Fixture f;
  HeatDistribution h(DistributionRole::MainMenu);
  h.GetValue(f.source, 2, 0, 0, false, false);
  DistributionExportView view = OneColumnView({"P1", "P2"}, false);
  view.selectedUnit = 2;
  DistributionTextGrid grid;
  WriteDistributionExport(view, h, grid);
  // Unit 2: 6 kW in January's days, 25 h, 150 kWh over the year; its block where a unit 3 would
  // stand.
  EXPECT_EQ(grid.At(19, 10), "P2");
  EXPECT_EQ(grid.At(21, 10), CStr(150.0));
  EXPECT_EQ(grid.At(22, 11), CStr(150.0));  // radiators in January
  EXPECT_EQ(grid.At(21, 14), "kWh");
  // Consumers with heat: all and radiators, one unit, one week part, 3 x 13 rows each.
  EXPECT_EQ(grid.Rows(), 37 + 2 * 39 - 1);
  EXPECT_EQ(grid.At(37, 2), "P2");
  EXPECT_EQ(grid.At(37, 3), "-");
  EXPECT_EQ(grid.At(37, 6), CStr(150.0));
  EXPECT_EQ(grid.At(38, 6), CStr(150.0));  // January: the whole week, not its five sevenths
}

// The test window's table: the day-and-night columns under their own heads, the unit beside every
// row, and one consumer of one unit summed in column B. Unit 1's ventilation: 2 kW in January's
// days, 25 h, 50 kWh, the whole week as one user day.
TEST(HeatDistributionExport, TheTestWindowsTableAndOneConsumerSummary) {
  struct Case {
    const char* what;
    DistributionRole role;
    int unitColumnLeft;
    bool weekSplit;
    std::array<const char*, 3> heads;  // B3..D3
    const char* unitInJanuary;         // E4
    Long summaryColumn;
  };
  const Case cases[] = {
      {"test window, day and night", DistributionRole::TestWindow, kTestThreeColumnLayout, false, {"Dag", "Natt", "Summa"}, "kWh", 2},
      {"test window, workdays and weekends", DistributionRole::TestWindow, kTestThreeColumnLayout, true,
       {"Vardagar", "Helger", "Totalt"}, "kWh", 2},
      {"main menu, day and night", DistributionRole::MainMenu, kThreeColumnLayout, false, {"", "", ""}, "", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f;
    f.source.units = 1;
    HeatDistribution h(c.role);
    h.GetValue(f.source, 0, 2, 0, c.weekSplit, !c.weekSplit);
    DistributionExportView view = OneColumnView({"P1"}, false);
    view.role = c.role;
    view.unitColumnLeft = c.unitColumnLeft;
    view.weekSplit = c.weekSplit;
    view.selectedConsumer = 2;
    // What the window shows: the day heads, or the week heads, the other row hidden.
    if (c.weekSplit)
      view.groupHead = {"Vardagar", "Helger", "Totalt"};
    else if (c.role == DistributionRole::TestWindow)
      view.columnHead[0] = {"Dag", "Natt", "Summa"};
    DistributionTextGrid grid;
    WriteDistributionExport(view, h, grid);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(grid.At(3, 2 + i), c.heads[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(grid.At(4, 5), c.unitInJanuary);
    EXPECT_EQ(grid.At(17, 5), "kWh");
    EXPECT_EQ(grid.At(20, c.summaryColumn), "Ventilation");
    EXPECT_EQ(grid.At(21, c.summaryColumn), CStr(50.0));
    EXPECT_EQ(grid.At(22, c.summaryColumn), CStr(50.0));
    EXPECT_EQ(grid.At(21, c.summaryColumn + 1), "kWh");
  }
}

// The workbook gets the same cells, the values as numbers, and opens as an .xlsx.// The workbook gets the same cells, the values as numbers, and opens as an .xlsx.
TEST(HeatDistributionExport, TheWorkbookHoldsTheSameCellsWithNumbers) {
  const std::unique_ptr<HeatDistribution> distribution = OneUnitTwoUserDays(DistributionRole::TestWindow);
  HeatDistribution& h = *distribution;
  Workbook book;
  MemoryWorksheet& sheet = book.AddSheet("Blad1");
  DistributionSheetSink sink(sheet);
  WriteDistributionExport(OneColumnView({"Fjärrvärme"}, true), h, sink);
  EXPECT_EQ(sheet.Formula(37, 1).ToString(), "Alla brukare");
  const Variant year = sheet.Formula(37, 6);
  ASSERT_TRUE(year.IsNumber());
  EXPECT_NEAR(year.ToDouble(), 2675.0 / 7.0, 1e-9);
  EXPECT_TRUE(sheet.Formula(504, 6).IsNumber());
  EXPECT_EQ(sheet.Formula(504, 5).ToString(), "December");
  test::ScratchFolder folder;
  const auto path = folder / "dist.xlsx";
  SaveWorkbookAsXlsx(book, path);
  ASSERT_TRUE(test::ZipArchiveIsValid(path));
  const auto xml = test::ZipMember(path, "xl/worksheets/sheet1.xml");
  ASSERT_TRUE(xml.has_value());
  EXPECT_NE(xml->find("r=\"F504\""), std::string::npos);
}


// ---- Chart ------------------------------------------------------------------------------------

// The tops of the chart's filled boxes, in twips from the picture's top edge.
std::vector<double> BoxTops(const RecordingCanvas& canvas) {
  std::vector<double> tops;
  for (const CanvasOp& op : canvas.Ops())
    if (const auto* r = std::get_if<RectOp>(&op)) tops.push_back(std::min(r->rect.top, r->rect.bottom));
  return tops;
}

// A picture 1200 twips high over the scale 110..-10: 10 twips a unit, the base line at 1100. The
// largest month reaches 100 (100 twips from the top), a month of half of it 50 (600).
TEST(HeatDistributionChart, TheLargestMonthReachesTheTopOfTheScale) {
  Fixture f;
  f.source.units = 1;
  f.source.separateWeekParts = false;
  // January's days 10 kW x 25 h = 250 kWh of radiator heat; July's nights 8 x 10 = 80.
  HeatDistribution h(DistributionRole::MainMenu);
  h.GetValue(f.source, 0, 1, 0, false, false);
  RecordingCanvas canvas(1400, 1200);
  DistributionLegend legend;
  ASSERT_TRUE(DrawDistributionChart(canvas, h.values(), 0, 1, {"P1"}, legend));
  const std::vector<double> tops = BoxTops(canvas);
  // A box is its fill and its frame, one per month.
  ASSERT_EQ(tops.size(), 24u);
  EXPECT_NEAR(tops[0], 100.0, 0.5);
  EXPECT_NEAR(tops[1], 100.0, 0.5);
  EXPECT_NEAR(tops[12], 1100.0 - 80.0 / 250.0 * 1000.0, 0.5);
  EXPECT_NEAR(tops[2], 1100.0, 0.5);
  // Nothing above 0: no chart, the legend as it was.
  HeatDistribution empty(DistributionRole::MainMenu);
  RecordingCanvas blank(1400, 1200);
  DistributionLegend untouched;
  EXPECT_FALSE(DrawDistributionChart(blank, empty.values(), 0, 0, {"P1"}, untouched));
  EXPECT_TRUE(blank.Ops().empty());
  EXPECT_EQ(untouched.swatchVisible, (std::array<bool, 4>{true, true, true, true}));
}

TEST(HeatDistributionChart, TheUnitLegendFollowsTheSelection) {
  struct Case {
    const char* what;
    Integer units, U;
    std::array<bool, 4> swatches, names;
    const char* first;
  };
  const Case cases[] = {
      // A name stands beside the colour of its bars (red), never beside an empty place.
      {"one unit", 1, 0, {true, false, false, false}, {true, false, false, false}, "P1"},
      {"three units stacked", 3, 0, {true, true, true, false}, {true, true, true, false}, "P1"},
      {"the second of three", 3, 2, {true, false, false, false}, {true, false, false, false}, "P2"},
  };
  const std::vector<std::string> all = {"P1", "P2", "P3"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f;
    (*f.power)(1, 3, 1, 1, -20) = 1.0f;
    f.source.units = c.units;
    HeatDistribution h(DistributionRole::MainMenu);
    h.GetValue(f.source, c.U, 0, 0, false, false);
    RecordingCanvas canvas(1400, 1200);
    DistributionLegend legend;
    const std::vector<std::string> names(all.begin(), all.begin() + c.units);
    ASSERT_TRUE(DrawDistributionChart(canvas, h.values(), c.U, 0, names, legend));
    EXPECT_EQ(legend.swatchVisible, c.swatches);
    EXPECT_EQ(legend.nameVisible, c.names);
    EXPECT_EQ(legend.names[0], c.first);
  }
}

}  // namespace heat_distribution
}  // namespace
}  // namespace qn7
