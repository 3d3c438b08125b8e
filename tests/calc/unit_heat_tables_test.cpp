// The per-class heat tables of the production units after a run: a class's entries are cleared
// only for the supply's own units, so a run after one with more units must still show nothing for
// the places it no longer has, and the same figures for the units it has as a first run does.
#include <gtest/gtest.h>

#include <memory>

#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "run_driver_fixture.h"
#include "support/supply_units.h"

namespace qn7 {
namespace {

class UnitHeatTables : public test::RunDriverFixture {
 protected:
  void SetUp() override {
    RunDriverFixture::SetUp();
    mainFlowCalcHook() = nullptr;  // the real balance
  }
};

TEST_F(UnitHeatTables, ARunAfterOneWithMoreUnitsShowsNoHeatOfThePlacesItNoLongerHas) {
  // The office as shipped, its own unit alone: the tables of a first run.
  ASSERT_TRUE(LoadTypeBuilding("Kontor.QN7"));
  ASSERT_EQ(MyPrimEnergy()->UnitNr, 1);
  Run();
  ASSERT_FALSE(runTables().Ps_RunErrorMet);
  const auto heatGen = std::make_unique<HeatGenTable>(runTables().KVI_HEATGEN);
  const auto detail = std::make_unique<UnitHeatDetailTable>(runTables().UnitHeatDetail);

  // Two heat pumps ahead of it deliver part of the heat in every class; then they are taken out
  // of the same project again.
  ASSERT_TRUE(LoadTypeBuilding("Kontor.QN7"));
  test::GiveSupplyUnits(*MyPrimEnergy(), 3);
  Run();
  Single pumped = 0.0f;
  for (Integer c = kClassMin; c <= kClassMax; ++c)
    pumped += runTables().KVI_HEATGEN(1, 1, c) + runTables().KVI_HEATGEN(2, 7, c);
  ASSERT_GT(pumped, 0.0f) << "the heat pumps delivered nothing: the case would prove nothing";
  Primärenergi& supply = *MyPrimEnergy();
  const Primärenergi::UnitRef own = supply.UnitPtr(3);
  for (Integer i = 1; i <= 25; ++i) supply.Units(i).reset();
  supply.SetUnit(1, own);
  supply.UnitNr = 1;
  supply.NrOfUnits = 1;
  Run();
  ASSERT_FALSE(runTables().Ps_RunErrorMet);

  const RunTables& rt = runTables();
  int stale = 0;
  int differ = 0;
  for (Integer c = kClassMin; c <= kClassMax; ++c) {
    for (Integer u = 1; u <= 25; ++u) {
      for (Integer q = 1; q <= 12; ++q) {
        const Single v = rt.KVI_HEATGEN(u, q, c);
        if (u > 1 && v != 0.0f) ++stale;
        if (v != heatGen->at(u, q, c)) ++differ;
      }
      for (Integer p = 1; p <= 2; ++p)
        for (Integer k = 1; k <= 3; ++k)
          for (Integer q = 1; q <= 4; ++q) {
            const Single v = rt.UnitHeatDetail(p, k, q, u, c);
            if (u > 1 && v != 0.0f) ++stale;
            if (v != detail->at(p, k, q, u, c)) ++differ;
          }
    }
  }
  EXPECT_EQ(stale, 0);
  EXPECT_EQ(differ, 0);
}

// A measure that takes units out (Remove_SpecItem) leaves the count the views show (NrOfUnits):
// the regulation's bought heat, the exports and the unit views read the places up to it. They
// must find no energy of an earlier run there, and the heat pumps' brine and circuit
// temperatures, which the status view shows, must be the run's own.
TEST_F(UnitHeatTables, ARunAfterUnitsAreTakenOutLeavesNoEnergyOrTemperatureOfTheirs) {
  ASSERT_TRUE(LoadTypeBuilding("Kontor.QN7"));
  Run();
  ASSERT_FALSE(runTables().Ps_RunErrorMet);
  const Primärenergi first = *MyPrimEnergy();
  const auto brine = runTables().ClassBrineTemp;
  const auto circuits = runTables().ClassHeatCircTemp;

  ASSERT_TRUE(LoadTypeBuilding("Kontor.QN7"));
  test::GiveSupplyUnits(*MyPrimEnergy(), 3);
  Run();
  Primärenergi& supply = *MyPrimEnergy();
  Single pumped = 0.0f;
  for (Integer c = kClassMin; c <= kClassMax; ++c) pumped += runTables().ClassBrineTemp[c] != brine[c];
  ASSERT_GT(supply.Energy(0, 0, 3, 2), 0.0f) << "the second heat pump bought nothing: the case would prove nothing";
  ASSERT_GT(pumped, 0.0f) << "the heat pumps wrote no brine temperature: the case would prove nothing";
  ASSERT_TRUE(supply.Remove_SpecItem(1));
  ASSERT_TRUE(supply.Remove_SpecItem(1));
  ASSERT_EQ(supply.UnitNr, 1);
  ASSERT_EQ(supply.NrOfUnits, 3);
  Run();
  ASSERT_FALSE(runTables().Ps_RunErrorMet);

  int stale = 0;
  for (Integer u = 2; u <= 25; ++u)
    for (Integer p = 0; p <= 2; ++p)
      for (Integer c = 0; c <= 3; ++c)
        for (Integer k = 1; k <= 3; ++k) {
          if (supply.Energy(p, c, k, u) != 0.0f) ++stale;
          for (Integer m = 0; m <= 12; ++m)
            if (supply.EnergyMonth(p, c, k, u, m) != 0.0f) ++stale;
        }
  EXPECT_EQ(stale, 0);
  // The bought heat over the places shown is the one unit's, as a first run with it alone buys.
  for (Integer c = 0; c <= 3; ++c) {
    Single shown = 0.0f;
    for (Integer u = 1; u <= supply.NrOfUnits; ++u) shown += supply.Energy(0, c, 3, u);
    EXPECT_EQ(shown, first.Energy(0, c, 3, 1)) << "consumer " << c;
  }
  int temps = 0;
  for (Integer c = kClassMin; c <= kClassMax; ++c) {
    if (runTables().ClassBrineTemp[c] != brine[c]) ++temps;
    for (Integer k = 0; k <= 5; ++k)
      if (runTables().ClassHeatCircTemp(k, c) != circuits(k, c)) ++temps;
  }
  EXPECT_EQ(temps, 0);
}

}  // namespace
}  // namespace qn7
