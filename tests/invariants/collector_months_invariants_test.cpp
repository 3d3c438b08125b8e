// A solar collector's heat by month on every project of the corpus with a collector, light and
// heavy, on every kind of climate: what its field makes in each month against an hour-by-hour sum
// over the climate's year (each hour's absorbed sun less its loss to the air at that hour's
// temperature, when positive), and what the run books of it in a month never more than its hours
// at or above the field's lowest outdoor temperature made, and of the field's heat the share those
// hours make of the hours' sum.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "app/program.h"
#include "calc/run_driver.h"
#include "model/input/bv_input.h"
#include "invariants/hourly_year.h"
#include "invariants/project_corpus.h"
#include "model/project_input.h"
#include "model/climate/climate_class.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/message_box.h"
#include "runtime/variant.h"
#include "support/run_dump_writer.h"

namespace qn7 {
namespace {

using test::HourlyYear;
using test::ProjectCorpus;

constexpr Integer kFieldCollectorUnitType = 3;
constexpr Integer kFieldCellsUnitHeater = 14;

class CollectorMonths : public test::CorpusProjectTest {};

std::vector<Integer> CollectorUnits() {
  std::vector<Integer> units;
  const Primärenergi& supply = *MyPrimEnergy();
  for (Integer b = 1; b <= supply.UnitNr; ++b)
    if (supply.HasUnit(b) && supply.Unit(b).Heater_TypeNr == kFieldCollectorUnitType && supply.Unit(b).Heater_Nr != kFieldCellsUnitHeater)
      units.push_back(b);
  return units;
}

// The field's heat by month (0 the year), kWh: per hour its sun times area and efficiencies less
// area x U x (medium - air), when positive, whatever the air. Into `operating` the same of the
// hours at or above its lowest outdoor temperature in operation, and into `running` the number
// of those hours, the ones its circulation pump runs.
std::array<double, 13> FieldOfTheHours(const HourlyYear& year, const PrimärEnergiUnits& unit, double* running = nullptr,
                                       std::array<double, 13>* operating = nullptr) {
  std::array<double, 13> months{};
  if (running != nullptr) *running = 0.0;
  if (operating != nullptr) operating->fill(0.0);
  for (std::size_t i = 0; i < year.month.size() && i < 8760; ++i) {
    const test::FieldSun sun = test::SunOnField(year, i, unit);
    const double W = unit.SolarArea * (unit.SolarEfficiencyDirect * sun.beam + unit.SolarEfficiencyDiffuse * sun.diffuse -
                                       unit.SolarUValue * (unit.SolarMediaTemp - year.temperature[i]));
    if (!(W > 0.0)) continue;
    months[static_cast<std::size_t>(year.month[i])] += W / 1000.0;
    months[0] += W / 1000.0;
    if (year.temperature[i] < unit.OutdoorTempMin) continue;
    if (operating != nullptr) {
      (*operating)[static_cast<std::size_t>(year.month[i])] += W / 1000.0;
      (*operating)[0] += W / 1000.0;
    }
    if (running != nullptr) *running += 1.0;
  }
  return months;
}

// What the field makes of the run's classes by month (0 the year), kWh: each class's output over
// its hours, into the months the run books the collector's heat of the class in. Every class and
// day part, as the hours' sum takes every hour: the run books nothing of a day part colder than
// the field's lowest outdoor temperature, which is what it books, not what the field makes.
std::array<double, 13> FieldOfTheRun(const PrimärEnergiUnits& unit) {
  std::array<double, 13> months{};
  const RunTables& run = runTables();
  const MonthShareTable& hoursByMonth = climateTables().Kv_MonthShare;
  for (Integer c = kClassMin; c <= kClassMax; ++c) {
    const double kWh = unit.SolarProdFast(c) / 1000.0 *
                       (static_cast<double>(run.Kv_EffectiveHours.at(1, c)) + run.Kv_EffectiveHours.at(2, c));
    if (!(kWh > 0.0)) continue;
    Single share[12];
    double sum = 0.0;
    for (int m = 1; m <= 12; ++m) sum += share[m - 1] = hoursByMonth.at(0, m, c);
    if (!(sum > 0.0)) continue;
    unit.FieldMonthShares(c, share);
    for (int m = 1; m <= 12; ++m) months[static_cast<std::size_t>(m)] += kWh * share[m - 1] / sum;
    months[0] += kWh;
  }
  return months;
}

TEST_P(CollectorMonths, FollowTheHoursOfTheFieldAndNoMonthBooksMoreThanItsHoursMade) {
  if (!Make() || CollectorUnits().empty()) return;
  const std::optional<HourlyYear> year = test::YearOfTheClimate(Project().hourlyYear);
  if (!year) return;
  // The hours' sum has no horizon and no daily warming of the medium.
  for (const Integer b : CollectorUnits()) {
    MyPrimEnergy()->Unit(b).UseHorisont = 0;
    MyPrimEnergy()->Unit(b).SolarMediaMass = 0.0f;
  }
  {
    ScriptedMessageBoxes boxes;
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
    ASSERT_FALSE(runTables().Ps_RunErrorMet);
  }
  const Primärenergi& supply = *MyPrimEnergy();
  for (const Integer b : CollectorUnits()) {
    const PrimärEnergiUnits& unit = supply.Unit(b);
    // What a run takes of a class with its production is what the field's months and pump
    // hours give asked for one by one.
    for (Integer c = kClassMin; c <= kClassMax; ++c) {
      PrimärEnergiUnits::FieldOfClass ofClass;
      ASSERT_EQ(unit.SolarProdRunning(c, &ofClass), unit.SolarProdRunning(c)) << c;
      if (!ofClass.known) continue;
      for (Integer p = 1; p <= 2; ++p)
        ASSERT_EQ(ofClass.running[p - 1], unit.FieldRunningShare(c, p)) << c << ", " << p;
      Single alone[12], together[12];
      for (int m = 0; m < 12; ++m) alone[m] = together[m] = 1.0f;
      ASSERT_EQ(unit.FieldMonthShares(c, alone), unit.FieldMonthShares(c, together, &ofClass)) << c;
      for (int m = 0; m < 12; ++m) ASSERT_EQ(alone[m], together[m]) << c << ", month " << m + 1;
    }
    double running = 0.0;
    std::array<double, 13> operating{};
    const std::array<double, 13> expected = FieldOfTheHours(*year, unit, &running, &operating);
    const std::array<double, 13> field = FieldOfTheRun(unit);
    ASSERT_GT(expected[0], 0.0);
    EXPECT_NEAR(field[0], expected[0], 0.03 * expected[0]) << "unit " << b << "'s year, kWh";
    // The pump's electricity is its power over the hours the field gives heat in (each class's
    // heat goes to a use that takes it: the hot water, every day of the year).
    const double pumped = unit.SolarCirkPumpCap * running / unit.Energy;
    EXPECT_NEAR(supply.Energy(0, 0, 3, b), pumped, 0.03 * pumped) << "unit " << b << "'s pump, kWh over " << running << " h";
    for (std::size_t m = 1; m <= 12; ++m) {
      const Integer month = static_cast<Integer>(m);
      // What the run books as the collector's: its heat delivered and what its store keeps, of the
      // hours it may run in.
      const double booked = supply.EnergyMonth(0, 0, 2, b, month) + supply.SolarSurplusEnergy.at(month, b);
      EXPECT_LE(booked, operating[m] * 1.05 + 0.005 * operating[0]) << "unit " << b << ", month " << m << ", kWh";
      // The field's lowest outdoor temperature takes off each month the share of its heat that
      // the hours below it made, no more: a class whose nights are colder keeps its days' sun
      // (the heavy flats at Kiruna: in February the hours at or above -20 degC make some 78 % of
      // the hours' sum, in March all of it). With a store for the hot water the run books all the
      // field makes in the hours it runs.
      if (unit.SolarOptimation == 1.0f && expected[m] >= 0.005 * expected[0] && field[m] > 0.0) {
        EXPECT_NEAR(booked / field[m], operating[m] / expected[m], 0.05)
            << "unit " << b << ", month " << m << ", booked " << booked << " of " << field[m] << " kWh";
      }
      // With a store, every month the field makes its share of the year in books what its hours
      // at or above the lowest outdoor temperature make.
      if (unit.SolarOptimation == 1.0f && operating[m] >= 0.02 * operating[0]) {
        EXPECT_NEAR(booked, operating[m], 0.05 * operating[m]) << "unit " << b << ", month " << m << ", kWh";
      }
      if (expected[m] < 0.02 * expected[0]) continue;
      EXPECT_NEAR(field[m], expected[m], 0.05 * expected[m]) << "unit " << b << ", month " << m << ", kWh";
    }
  }
}

// The outdoor temperature corrected, by default by 0 degC: the classes stay the climate's.
void CorrectTheOutdoorTemperature(Single by = 0.0f) {
  for (int u = 1; u <= 2; ++u) {
    Bv().Bv_SpecialInairI.at(u, 4) = 1;
    Bv().Bv_SpecialInairV.at(u, 12) = by;
  }
}

// The corpus project `name` made in a program started afresh; with `year`, the hourly year of its
// climate. False, with a failure, where the corpus has none of that name or it would not make.
bool MakeAfresh(const std::string& name, std::optional<HourlyYear>* year = nullptr) {
  const auto project = std::find_if(ProjectCorpus().begin(), ProjectCorpus().end(),
                                    [&name](const test::CorpusProject& p) { return p.name == name; });
  EXPECT_NE(project, ProjectCorpus().end()) << name;
  if (project == ProjectCorpus().end()) return false;
  test::StartCorpusProgram();
  const bool made = project->make();
  EXPECT_TRUE(made) << name;
  if (made && year != nullptr) *year = test::YearOfTheClimate(project->hourlyYear);
  return made;
}

// The flats with a collector where the outdoor temperature is corrected (here by 0 degC, the
// classes staying the climate's), started and made; the climate's hourly year.
std::optional<HourlyYear> FlatsWithCorrectedTemperature() {
  std::optional<HourlyYear> year;
  if (!MakeAfresh("FlatsCollectorThenDistrictHeating", &year)) return std::nullopt;
  CorrectTheOutdoorTemperature();
  return year;
}

// The hours the field of unit 1 gives heat in over the year by the hour-by-hour sum, and its
// pump's electricity of the run, kWh.
struct PumpOfTheRun {
  double running = 0.0, pumped = 0.0, booked = 0.0;
};
PumpOfTheRun RunAndCountThePump(const HourlyYear& year) {
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  EXPECT_FALSE(runTables().Ps_RunErrorMet);
  const Primärenergi& supply = *MyPrimEnergy();
  EXPECT_EQ(CollectorUnits(), std::vector<Integer>{1});
  const PrimärEnergiUnits& unit = supply.Unit(1);
  PumpOfTheRun pump;
  FieldOfTheHours(year, unit, &pump.running);
  pump.pumped = unit.SolarCirkPumpCap * pump.running / unit.Energy;
  pump.booked = supply.Energy(0, 0, 3, 1);
  return pump;
}

// Where the outdoor temperature is corrected the run reads the field's output by its classes'
// temperatures, not by the sun their hours carried: its pump still runs the hours the field gives
// heat in, over the year; and, in the next run, the hours of the field's new loss to the air.
TEST(CollectorPump, RunsTheHoursItsFieldGivesHeatInWhereTheRunReadsTheFieldByItsClasses) {
  ScriptedMessageBoxes boxes;
  const std::optional<HourlyYear> year = FlatsWithCorrectedTemperature();
  ASSERT_TRUE(year);
  const PumpOfTheRun first = RunAndCountThePump(*year);
  ASSERT_GT(first.running, 1000.0);
  EXPECT_NEAR(first.booked, first.pumped, 0.03 * first.pumped) << "the pump, kWh over " << first.running << " h";
  MyPrimEnergy()->Unit(1).SolarUValue *= 1.5f;
  const PumpOfTheRun next = RunAndCountThePump(*year);
  // Half as much loss again leaves the field fewer hours above it, well beyond the run's margin.
  ASSERT_LT(next.running, 0.9 * first.running);
  EXPECT_NEAR(next.booked, next.pumped, 0.03 * next.pumped) << "the pump, kWh over " << next.running << " h";
  ResetAllState();
}

// Each figure the field's tables are made of, as a user changes it between two runs.
struct FieldChange {
  const char* what;
  void (*change)(PrimärEnergiUnits&);
};
constexpr FieldChange kArea{"area", [](PrimärEnergiUnits& u) { u.SolarArea *= 1.5f; }};
constexpr FieldChange kDirect{"direct efficiency", [](PrimärEnergiUnits& u) { u.SolarEfficiencyDirect *= 0.8f; }};
constexpr FieldChange kDiffuse{"diffuse efficiency", [](PrimärEnergiUnits& u) { u.SolarEfficiencyDiffuse *= 0.8f; }};
constexpr FieldChange kLoss{"loss to the air", [](PrimärEnergiUnits& u) { u.SolarUValue *= 1.5f; }};
constexpr FieldChange kMedium{"medium's temperature", [](PrimärEnergiUnits& u) { u.SolarMediaTemp += 10.0f; }};
constexpr FieldChange kTilt{"tilt", [](PrimärEnergiUnits& u) { u.SolarInClin += 20; }};
constexpr FieldChange kDirection{"direction", [](PrimärEnergiUnits& u) { u.SolarDirection += 45; }};
constexpr FieldChange kGround{"ground", [](PrimärEnergiUnits&) { projectInput().Kv_MarkReflektion += 0.3f; }};
constexpr FieldChange kClimate{"climate", [](PrimärEnergiUnits&) {
                                  constexpr Integer kKirunaTestYear = 111;
                                  EXPECT_TRUE(test::OnTestYearSite(kKirunaTestYear));
                                }};
constexpr FieldChange kHorizon{"horizon", [](PrimärEnergiUnits& u) { u.UseHorisont = u.UseHorisont > 0 ? 0 : 2; }};
constexpr FieldChange kLowest{"lowest outdoor temperature", [](PrimärEnergiUnits& u) { u.OutdoorTempMin += 12.0f; }};
constexpr FieldChange kEnvelope{"envelope's heaviness", [](PrimärEnergiUnits&) { test::MakeEnvelope(false); }};

// The roads by which a run reads the field's kept tables, each with the changes of what the
// tables it reads are made of: a light or a heavy building's classes read the field's own hours by
// class and month (made of the year's hours, every figure of the field, its lowest outdoor
// temperature and how the run's classes were made of the climate's hours); where the outdoor
// temperature is corrected the run reads the output by class and, for the months, by month and
// class (the hours and every figure of the field); behind a hill each hour's output takes the
// horizon's shares.
struct FieldRoad {
  const char* project;
  bool corrected;
  std::vector<FieldChange> changes;
};
const FieldRoad kFieldRoads[] = {
    {"FlatsWithACollectorAtHaparanda", false, {kClimate, kTilt, kDirection, kLowest, kLoss}},
    {"FlatsHeavyWithACollector", false, {kArea, kDirect, kDiffuse, kTilt, kGround, kLowest, kEnvelope}},
    {"FlatsCollectorThenDistrictHeating", true, {kArea, kDirect, kDiffuse, kLoss, kMedium, kTilt}},
    {"FlatsCollectorBehindAHill", true, {kHorizon, kLoss}},
    {"FlatsCollectorBehindAHill", false, {kHorizon}},
};

// The figures the run of the road's project shows after `change` and, with `before`, those of a
// run before it, in the same program.
std::string FiguresOfTheRoad(const FieldRoad& road, const FieldChange& change, std::string* before = nullptr) {
  if (!MakeAfresh(road.project)) return {};
  if (road.corrected) CorrectTheOutdoorTemperature();
  const auto figures = [] {
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
    EXPECT_FALSE(runTables().Ps_RunErrorMet);
    return test::WithoutRunStars(test::RunFiguresDump([] { return std::vector<std::string>{}; }));
  };
  if (before != nullptr) *before = figures();
  change.change(MyPrimEnergy()->Unit(CollectorUnits().front()));
  return figures();
}

// A run after a change of a figure the field's tables are made of, on each road that reads them,
// shows what the changed project's first run shows: the tables the first run formed are formed
// anew, none is read as it was.
TEST(CollectorKeptTables, AreFormedAnewForAChangeOfAnythingTheyAreMadeOf) {
  ScriptedMessageBoxes boxes;
  for (const FieldRoad& road : kFieldRoads) {
    for (const FieldChange& change : road.changes) {
      SCOPED_TRACE(std::string(road.project) + (road.corrected ? " corrected, " : ", ") + change.what);
      std::string before;
      const std::string kept = FiguresOfTheRoad(road, change, &before);
      // A change that moved no figure would hold nothing.
      ASSERT_TRUE(kept != before);
      EXPECT_EQ(test::FirstDumpDifference(kept, FiguresOfTheRoad(road, change)), "none");
    }
  }
  ResetAllState();
}

// A collector at the northern sites' test years, on the envelope the flats ship with (heavy, its
// classes smoothed) and on a light one, tilted as roofs and facades are: what the run books of its
// field in each month (its heat delivered and what its store keeps, all the field makes in the hours
// it runs) against the hour-by-hour sum over the site's year of the hours at or above its lowest
// outdoor temperature, -20 degC. At Kiruna in February a heavy class read at -15 degC holds nights
// below -25 degC and sunny afternoons at -10 degC: the sum takes each hour by its own temperature.
struct NorthernField {
  const char* project;
  Integer tilt;
  bool heavy;
};
const NorthernField kNorthernFields[] = {
    {"FlatsAsShippedWithACollectorAtKiruna", 45, true},    {"FlatsAsShippedWithACollectorAtKiruna", 90, true},
    {"FlatsAsShippedWithACollectorAtLulea", 30, true},     {"FlatsAsShippedWithACollectorAtLulea", 60, true},
    {"FlatsAsShippedWithACollectorAtHaparanda", 45, true}, {"FlatsAsShippedWithACollectorAtHaparanda", 90, true},
    {"FlatsHeavyWithACollectorAtKiruna", 60, true},        {"FlatsWithACollectorAtLulea", 45, false},
    {"FlatsWithACollectorAtHaparanda", 60, false},
};

TEST(CollectorAtTheNorthernSites, BooksInEachMonthWhatItsFieldsHoursAtOrAboveItsLowestTemperatureMake) {
  ScriptedMessageBoxes boxes;
  for (const NorthernField& at : kNorthernFields) {
    SCOPED_TRACE(std::string(at.project) + ", tilted " + std::to_string(at.tilt) + " degrees");
    std::optional<HourlyYear> year;
    ASSERT_TRUE(MakeAfresh(at.project, &year));
    ASSERT_TRUE(year);
    ASSERT_EQ(CollectorUnits(), std::vector<Integer>{1});
    PrimärEnergiUnits& collector = MyPrimEnergy()->Unit(1);
    // The hours' sum has no horizon and no daily warming of the medium.
    collector.UseHorisont = 0;
    collector.SolarMediaMass = 0.0f;
    collector.SolarInClin = at.tilt;
    ASSERT_EQ(collector.OutdoorTempMin, -20.0f);
    ASSERT_EQ(collector.SolarOptimation, 1.0f);
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
    ASSERT_FALSE(runTables().Ps_RunErrorMet);
    // A heavy envelope's classes are of a smoothed temperature.
    ASSERT_EQ(runTables().Kv_HeavinessRow > 0, at.heavy);
    const Primärenergi& supply = *MyPrimEnergy();
    std::array<double, 13> operating{};
    FieldOfTheHours(*year, supply.Unit(1), nullptr, &operating);
    ASSERT_GT(operating[2], 0.0);
    for (Integer m = 1; m <= 12; ++m) {
      const double booked = supply.EnergyMonth(0, 0, 2, 1, m) + supply.SolarSurplusEnergy.at(m, 1);
      const double hours = operating[static_cast<std::size_t>(m)];
      // A dark month's few kWh within a kWh.
      EXPECT_NEAR(booked, hours, std::max(0.05 * hours, 1.0)) << "month " << m << ", kWh";
    }
  }
  ResetAllState();
}

// A change of the run's classes alone, by an outdoor-temperature correction, between two runs of
// a project with a collector: with none or a correction in the first run, another in the next.
struct ClassChange {
  const char* project;
  std::optional<Single> first;
  Single then;
};
const ClassChange kClassChanges[] = {
    {"FlatsCollectorThenDistrictHeating", 0.0f, 3.0f},
    {"FlatsCollectorThenDistrictHeating", std::nullopt, 3.0f},
    {"FlatsAsShippedWithACollectorAtKiruna", 0.0f, -2.0f},
    {"FlatsWithACollectorAtLulea", 0.0f, 2.0f},
    {"FlatsCollectorBehindAHill", 0.0f, 3.0f},
    {"OfficeCollectorOnOlderSite", 0.0f, 3.0f},
    {"SchoolCollectorOnBuiltInSite", std::nullopt, 2.0f},
};

// The figures a run of the project shows corrected by `then`, after a run corrected by `first`
// (none: no first run) in the same program; with `before`, those of the first run.
std::string FiguresCorrectedBy(const ClassChange& change, std::optional<Single> first, std::string* before = nullptr) {
  if (!MakeAfresh(change.project)) return {};
  const auto figures = [] {
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
    EXPECT_FALSE(runTables().Ps_RunErrorMet);
    return test::WithoutRunStars(test::RunFiguresDump([] { return std::vector<std::string>{}; }));
  };
  if (first) {
    CorrectTheOutdoorTemperature(*first);
    const std::string shown = figures();
    if (before != nullptr) *before = shown;
  }
  CorrectTheOutdoorTemperature(change.then);
  return figures();
}

// After a change of the run's classes alone the collector's figures are a fresh project's: what
// the field keeps of the classes it read (the factors of its means by class) is made of them anew.
TEST(CollectorKeptTables, AfterAChangeOfTheRunsClassesAloneShowWhatAFreshProjectShows) {
  ScriptedMessageBoxes boxes;
  for (const ClassChange& change : kClassChanges) {
    SCOPED_TRACE(std::string(change.project) + ", corrected by " +
                 (change.first ? std::to_string(*change.first) : std::string("nothing")) + " then by " +
                 std::to_string(change.then) + " degC");
    std::string before;
    const std::string kept = FiguresCorrectedBy(change, change.first, &before);
    // A correction that moved no figure would hold nothing.
    if (change.first) {
      ASSERT_TRUE(kept != before);
    }
    EXPECT_EQ(test::FirstDumpDifference(kept, FiguresCorrectedBy(change, std::nullopt)), "none");
  }
  ResetAllState();
}

INSTANTIATE_TEST_SUITE_P(Corpus, CollectorMonths, ::testing::Range<std::size_t>(0, ProjectCorpus().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) { return ProjectCorpus()[info.param].name; });

}  // namespace
}  // namespace qn7
