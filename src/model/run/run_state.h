#pragma once
// The working tables of one calculation run: the class tables, the climate tables, the energy
// balance tables and the run's result sets. A value: independent runs each work on a RunState of
// their own.
#include <array>

#include "runtime/hot_inline.h"
#include "common/owned_part.h"
#include "common/program_context.h"

namespace qn7 {

struct RunTables;
struct ClimateTables;
struct BalanceTables;
struct HeatGenPowerTable;
struct UserDayShares;
class ResultatClass;
class MonthResultTable;
class MultiResultClass;
class BBR24;
class SolarcellDetailedClass;

class RunState {
 public:
  OwnedPart<RunTables> tables;
  OwnedPart<ClimateTables> climate;
  OwnedPart<BalanceTables> balance;
  // The heat each unit delivered per user day (model/run/run_tables.h, runHeatGenPower()).
  OwnedPart<HeatGenPowerTable> heatGenPower;
  // What the user days of the run under way share (model/run/user_day_shares.h).
  OwnedPart<UserDayShares> userDayShares;
  // The result sets (model/results/run_results.h): YearResult(), MonthResults(), MultiResult(),
  // CoRunResult().
  OwnedPart<ResultatClass> yearResult;
  OwnedPart<MonthResultTable> monthResults;
  OwnedPart<MultiResultClass> multiResult;
  OwnedPart<ResultatClass> coRunResult;
  // The run's specific energy broken into its regulation parts (regulation/bbr24.h).
  OwnedPart<BBR24> specificEnergyBreakdown;
  // The hourly solar-cell calculation of the last run (calc/solarcells/solar_cell_calc.h).
  OwnedPart<SolarcellDetailedClass> solarCells;
  // The months 1..12 of the parts a measures analysis prices a case's electricity and cooling by
  // (calc/case_months.h), kept when the run closes: a side case hands its month sets back once
  // run, before it is collected.
  std::array<std::array<double, 13>, 8> caseMonths{};
};

QN7_HOT inline RunState& CurrentRun() { return *CurrentContext().run; }

}  // namespace qn7
