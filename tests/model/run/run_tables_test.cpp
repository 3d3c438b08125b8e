// A side case in fresh storage takes the open run's tables but the work and window tables, which
// start at their defaults, and the heat-unit ones, which start at 0 with no class marked: the
// storage it is made in may hold anything.
#include "model/run/run_tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <new>

#include "support/allocation_counter.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

struct RawStorage {
  void operator()(void* p) const { ::operator delete(p, std::align_val_t{alignof(RunTables)}); }
};

TEST(RunTablesFreshCase, TakesTheOtherTablesAndStartsTheHeatUnitTablesAtZeroInAnyStorage) {
  auto from = std::make_unique<RunTables>();
  from->Lv_ClassIndoorTemp.at(1, 1, -7) = 21.5f;
  from->Lv_CavStepRecord(5, 12).course[3] = 340.0f;
  from->Lv_ClassPartHours(1, -2, 2) = 4.25f;
  from->Kv_SolarClass(5, 12) = 340.0f;
  from->Lv_HotWaterPower(1, 3, -2) = 4.25f;
  from->Lv_FlowCase.at(7) = 3;
  from->Ps_StepValues(11) = 50.0f;
  from->Ps_SheetExportActive = -1;
  from->ClassCurveCaptions.at(3) = "Tilluft";
  from->Ps_RunCount = 9;
  from->MarkHeatUnitClasses(-20, 15);
  from->KVI_HEATGEN(4, 2, -20) = 12.0f;
  from->UnitHeatDetail(2, 3, kUnitHeatBought, 25, 15) = 3.0f;
  from->Pv_UnitHeatSaved(1, 1, kUnitHeatDelivered, 1, 0) = 8.0f;

  // Storage that held other figures: every byte set.
  std::unique_ptr<void, RawStorage> storage(::operator new(sizeof(RunTables), std::align_val_t{alignof(RunTables)}));
  std::memset(storage.get(), 0x5A, sizeof(RunTables));
  RunTables* made = new (storage.get()) RunTables(*from, UnfilledTable{});

  EXPECT_EQ(made->Lv_ClassIndoorTemp.at(1, 1, -7), 21.5f);
  EXPECT_EQ(made->Lv_CavStepRecord(5, 12).course[3], 340.0f);
  EXPECT_EQ(made->Lv_ClassPartHours(1, -2, 2), 4.25f);
  // The work and window tables as a new RunTables holds them, whatever the storage held.
  const auto defaults = std::make_unique<RunTables>();
  const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
#define QN7_AT_DEFAULT(table) EXPECT_TRUE(same(made->table, defaults->table)) << #table
  QN7_AT_DEFAULT(Kv_SolarClass); QN7_AT_DEFAULT(Lv_HotWaterPower); QN7_AT_DEFAULT(Lv_HotWaterHeat);
  QN7_AT_DEFAULT(Lv_RadiatorPowerClass); QN7_AT_DEFAULT(Lv_VentHeatPowerClass); QN7_AT_DEFAULT(Lv_HotWaterPowerClass);
  QN7_AT_DEFAULT(Kv_FikPartOfYear); QN7_AT_DEFAULT(Kv_ClimatePercent); QN7_AT_DEFAULT(Kv_ClimatePartOfYear);
  QN7_AT_DEFAULT(Kv_EffectivePercent); QN7_AT_DEFAULT(Kv_UserDayHours); QN7_AT_DEFAULT(Kv_BaseZoneTemp);
  QN7_AT_DEFAULT(ClassBrineTemp); QN7_AT_DEFAULT(ClassHeatCircTemp); QN7_AT_DEFAULT(Lv_ClassStartTemp);
  QN7_AT_DEFAULT(Lv_ClassLimitHours); QN7_AT_DEFAULT(Lv_ClassFlow); QN7_AT_DEFAULT(Lv_ClassFlowFraction);
  QN7_AT_DEFAULT(Lv_FlowCase); QN7_AT_DEFAULT(Lv_HxEfficiency); QN7_AT_DEFAULT(Lv_AirHeatingPower);
  QN7_AT_DEFAULT(Lv_AirCoolingPower); QN7_AT_DEFAULT(Lv_MeanIndoorTemp); QN7_AT_DEFAULT(Bv_MeanFlow);
  QN7_AT_DEFAULT(Bv_MeanFlowHours);
#undef QN7_AT_DEFAULT
  EXPECT_TRUE(made->Ps_StepValues == defaults->Ps_StepValues);
  EXPECT_TRUE(made->Ps_StepIndex == defaults->Ps_StepIndex);
  EXPECT_EQ(made->Ps_SheetExportActive, 0);
  EXPECT_EQ(made->Pl_ExportSheet, nullptr);
  EXPECT_EQ(made->ClassCurveCaptions.at(3), "Tilluft");
  EXPECT_EQ(made->Ps_RunCount, 9);
  int nonZero = 0;
  for (Single v : made->KVI_HEATGEN) nonZero += v != 0.0f;
  for (Single v : made->UnitHeatDetail) nonZero += v != 0.0f;
  for (Single v : made->Pv_UnitHeatSaved) nonZero += v != 0.0f;
  EXPECT_EQ(nonZero, 0);
  EXPECT_GT(made->heatUnitLow_, made->heatUnitHigh_) << "a class is marked that the copy never wrote";
  // A copy of its own: what it writes stays out of the tables it came from.
  made->Lv_ClassPartHours(1, -2, 2) = 1.0f;
  EXPECT_EQ(from->Lv_ClassPartHours(1, -2, 2), 4.25f);
  made->~RunTables();
}

// The class and month tables are fixed in size: a copy allocates nothing for them, and an index
// outside their bounds is error 9 in every build, as it was when they were dynamic arrays.
TEST(RunTablesFixedTables, CopyWithoutAllocatingAndRefuseAnIndexOutsideTheirBounds) {
  auto from = std::make_unique<RunTables>();
  from->Kv_IntakeTemp(2, 1, 100) = 3.0f;
  from->Lv_ClassPartHours(2, 100, 2) = 21.0f;
  auto into = std::make_unique<RunTables>();
  {
    const test::AllocationCount count;
    static_cast<RunTablesBesideHeatUnits&>(*into) = *from;
    EXPECT_EQ(count.Count(), 0u);
  }
  EXPECT_EQ(into->Kv_IntakeTemp(2, 1, 100), 3.0f);
  EXPECT_EQ(into->Lv_ClassPartHours(2, 100, 2), 21.0f);

  RunTables& t = *into;
  const std::function<void()> outside[] = {
      [&] { t.Kv_BaseZoneTemp(3, 1, 0) = 1.0f; },     [&] { t.Kv_BaseZoneTemp(0, 1, kClassMax + 1) = 1.0f; },
      [&] { t.Lv_ClassPartHours(1, 0, 3) = 1.0f; },   [&] { t.Lv_HotWaterPower(0, 13, 0) = 1.0f; },
      [&] { t.Lv_HotWaterHeat(-1, 0, 0) = 1.0f; },    [&] { t.Lv_MeanIndoorTemp(0, 15, 0) = 1.0f; },
      [&] { t.Bv_MeanFlow(0, 0, 6) = 1.0f; },         [&] { t.Lv_ClassStartTemp(0, 0, 1) = 1.0f; },
      [&] { t.Kv_IntakeTemp(0, 0, 0) = 1.0f; },
      [&] { const RunTables& c = t; (void)c.Lv_HotWaterPower(0, 0, kClassMin - 1); },
  };
  for (std::size_t i = 0; i < std::size(outside); ++i)
    EXPECT_EQ(test::ErrorNumberOf(outside[i]), 9) << "case " << i;
}

}  // namespace
}  // namespace qn7
