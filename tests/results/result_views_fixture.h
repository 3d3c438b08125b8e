#pragma once
// A hand-filled run for the result views: a floor area of 100 m², energies written straight into
// the result sets of the run, and a heat supply whose year and month energies are written into its
// tables (the months of each use add up to the year, so the supply's own rescaling keeps them).
#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7::test {

class ResultViewsTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // The settings are made on first use, which starts the run state afresh; make them before a
    // test writes into the run tables.
    popt().Language();
    Bv().Bv_Totalyta = 100.0f;
  }

  static Primärenergi& Supply() { return *MyPrimEnergy(); }

  // Energy of one period of a part of a result set.
  static void Put(ResultatClass& set, ResultPart part, Integer period, Single energy) {
    set.Part(part).SetEne(period, energy);
  }
  // The same value in every month 1..12 of user day `userDay`.
  static void PutMonths(Integer userDay, ResultPart part, Integer period, const Single (&months)[12]) {
    for (Integer m = 1; m <= 12; ++m) Put(MonthResults(userDay, m), part, period, months[m - 1]);
  }

  // Heat supply: unit `unit`, use, kind; the year `year` (also as month 0) spread as `year` / 78
  // × month number over the months (January 1/78 of the year, December 12/78), in every part of
  // day.
  static void PutSupply(Integer unit, Integer use, Integer kind, Single year) {
    for (Integer part = 0; part <= 2; ++part) {
      Supply().SetEnergy(part, use, kind, unit, year);
      Supply().SetEnergyMonth(part, use, kind, unit, 0, year);
      for (Integer m = 1; m <= 12; ++m) Supply().SetEnergyMonth(part, use, kind, unit, m, year * m / 78.0f);
    }
  }
};

}  // namespace qn7::test
