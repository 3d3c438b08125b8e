// The heat each unit delivers per class is read after the run over every class (the
// district-heating tariff takes its peak from them). An edit that moves the run's classes must not
// leave the heat of classes only the earlier run reached: the tables after an edit between two
// runs are those of a freshly loaded project with the same edit.
#include <gtest/gtest.h>

#include "calc/run_driver.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "support/started_program.h"

namespace qn7 {
namespace {

void RunOnce() { D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0); }

// Three degrees warmer: every class's hours move six classes up.
void WarmerByThreeDegrees() {
  Bv().Bv_SpecialInairI.at(1, 4) = 1;
  Bv().Bv_SpecialInairV.at(1, 12) = 3.0f;
  Bv().Bv_SpecialInairI.at(2, 4) = 1;
  Bv().Bv_SpecialInairV.at(2, 12) = 3.0f;
}

struct HeatUnitState {
  HeatGenTable heatGen{};
  UnitHeatDetailTable detail{};
  UnitHeatDetailTable saved{};
  Integer lowest = 0;
  Integer highest = 0;
};

HeatUnitState StateOfCurrent() {
  const RunTables& rt = runTables();
  HeatUnitState s;
  s.heatGen = rt.KVI_HEATGEN;
  s.detail = rt.UnitHeatDetail;
  s.saved = rt.Pv_UnitHeatSaved;
  s.lowest = balanceTables().Kv_LowestUsedClass.at(0);
  s.highest = balanceTables().Kv_HighestUsedClass.at(0);
  return s;
}

// The cells of the three tables, in class order, that differ.
int Differences(const HeatUnitState& a, const HeatUnitState& b) {
  int n = 0;
  for (int c = kClassMin; c <= kClassMax; ++c) {
    for (int u = 1; u <= 25; ++u)
      for (int q = 1; q <= 12; ++q) n += a.heatGen(u, q, c) != b.heatGen(u, q, c);
    for (int p = 1; p <= 2; ++p)
      for (int k = 1; k <= 3; ++k)
        for (int q = 1; q <= 4; ++q)
          for (int u = 1; u <= 25; ++u) {
            n += a.detail(p, k, q, u, c) != b.detail(p, k, q, u, c);
            n += a.saved(p, k, q, u, c) != b.saved(p, k, q, u, c);
          }
  }
  return n;
}

// Units' delivered heat in the classes below `below`: what the earlier run's coldest classes held.
double HeatBelow(const HeatUnitState& s, Integer below) {
  double sum = 0.0;
  for (int c = kClassMin; c < below; ++c)
    for (int u = 1; u <= 25; ++u)
      for (int k = 1; k <= 3; ++k) sum += s.detail(1, k, 1, u, c) + s.detail(2, k, 1, u, c);
  return sum;
}

TEST(HeatUnitTables, ClassesOnlyAnEarlierRunReachedHoldNoHeat) {
  HeatUnitState unedited;
  HeatUnitState editedBetweenRuns;
  {
    test::StartedProgram program("Kontor.QN7");
    ASSERT_TRUE(program.loaded());
    ScriptedMessageBoxes boxes;
    RunOnce();
    unedited = StateOfCurrent();
    WarmerByThreeDegrees();
    RunOnce();
    editedBetweenRuns = StateOfCurrent();
    EXPECT_FALSE(RunMetAnError(runTables()));
  }
  HeatUnitState fresh;
  {
    test::StartedProgram program("Kontor.QN7");
    ASSERT_TRUE(program.loaded());
    ScriptedMessageBoxes boxes;
    WarmerByThreeDegrees();
    RunOnce();
    RunOnce();
    fresh = StateOfCurrent();
    EXPECT_FALSE(RunMetAnError(runTables()));
  }
  // The edit moves the run's coldest class up, and the office's heating served those classes.
  ASSERT_GT(editedBetweenRuns.lowest, unedited.lowest);
  ASSERT_GT(HeatBelow(unedited, editedBetweenRuns.lowest), 0.0);
  EXPECT_EQ(HeatBelow(editedBetweenRuns, editedBetweenRuns.lowest), 0.0);
  EXPECT_EQ(Differences(editedBetweenRuns, fresh), 0);
}

}  // namespace
}  // namespace qn7
