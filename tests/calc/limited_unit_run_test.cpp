// A unit's power limit is a power in each hour: district heating of L kW alone on a type building
// covers every hour of both parts of day up to L. On the building's own week, with a limit over
// its largest hour, it leaves nothing. On one kind of day all week, energy in = energy out gives
// what it leaves: in each class and part of day the building's demand over L, times the part's
// hours.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "calc/run_driver.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "model/supply/supply_tables.h"
#include "platform/message_box.h"
#include "support/started_program.h"
#include "support/supply_units.h"
#include "support/working_day_all_week.h"

namespace qn7 {
namespace {

constexpr Integer kDistrictHeating = 2;

TEST(LimitedDistrictHeating, CoversEachHourUpToItsLimit) {
  const struct {
    const char* file;
    Single limit;  // kW
    bool ownWeek;  // else one kind of day all week
  } cases[] = {// Over the largest hour of the building's own week: the office's about 7.4 kW, the
               // flats' about 18.
               {"Kontor.QN7", 10.0f, true},
               {"Hyresfast.QN7", 19.0f, true},
               // Under the largest hour.
               {"Kontor.QN7", 6.0f, false},
               {"Hyresfast.QN7", 12.0f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " at " + std::to_string(c.limit) + " kW");
    test::StartedProgram program(c.file, true);
    ASSERT_TRUE(program.loaded());
    ScriptedMessageBoxes boxes;
    if (!c.ownWeek) test::WorkingDayAllWeek();
    Primärenergi& supply = *MyPrimEnergy();
    PrimärEnergiUnits& district = test::GiveOnlyCatalogueUnit(supply, kDistrictHeating);
    district.Limited = 1;
    district.LimitedPower = c.limit;
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
    const RunTables& rt = runTables();
    ASSERT_FALSE(rt.Ps_RunErrorMet);
    double uncovered = 0.0;
    for (Integer k = 1; k <= 3; ++k) uncovered += supply.UncoveredHeatEnergy.at(0, k);

    if (c.ownWeek) {
      EXPECT_LT(uncovered, 0.05) << "kWh left uncovered";
      // The limit is not so high that nothing tests it: the largest hour of either user day is
      // within 30 % under it.
      const HeatGenPowerTable& power = runHeatGenPower();
      double largest = 0.0;
      for (Integer d = 1; d <= 2; ++d)
        for (Integer p = 1; p <= 2; ++p)
          for (Integer t = kClassMin; t <= kClassMax; ++t)
            largest = std::max(largest, static_cast<double>(power.at(d, 1, 1, p, t)) + power.at(d, 1, 2, p, t) +
                                            power.at(d, 1, 3, p, t));
      EXPECT_LT(largest, c.limit);
      EXPECT_GT(largest, 0.7 * c.limit);
      continue;
    }
    ASSERT_FALSE(rt.Bl_TwoUserDays);
    // The demand the unit was offered in each class and part of day (it serves every use), what
    // the limit leaves of it over the part's hours, and the whole.
    double over = 0.0, asked = 0.0;
    for (Integer t = kClassMin; t <= kClassMax; ++t)
      for (Integer p = 1; p <= 2; ++p) {
        const double hours = rt.Kv_UserDayHours.at(p, t);
        const double demand = district.DayPower.at(1, p, 0, t);
        over += hours * std::max(0.0, demand - c.limit);
        asked += hours * demand;
      }
    ASSERT_GT(over, 1.0) << "the limit is under the largest hour";
    EXPECT_NEAR(uncovered, over, 1e-3 * over + 0.05) << "kWh left uncovered";
    // What the unit gave and what it left make the demand.
    EXPECT_NEAR(supply.Energy(0, 0, 2, 1) + uncovered, asked, 1e-3 * asked);
  }
}

}  // namespace
}  // namespace qn7
