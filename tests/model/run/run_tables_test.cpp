// A side case in fresh storage takes the open run's tables but the heat-unit ones, which start at
// 0 with no class marked: the storage it is made in may hold anything.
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
  from->Kv_SolarClass(5, 12) = 340.0f;
  from->Lv_HotWaterPower(1, 3, -2) = 4.25f;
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
  EXPECT_EQ(made->Kv_SolarClass(5, 12), 340.0f);
  EXPECT_EQ(made->Lv_HotWaterPower(1, 3, -2), 4.25f);
  EXPECT_EQ(made->ClassCurveCaptions.at(3), "Tilluft");
  EXPECT_EQ(made->Ps_RunCount, 9);
  int nonZero = 0;
  for (Single v : made->KVI_HEATGEN) nonZero += v != 0.0f;
  for (Single v : made->UnitHeatDetail) nonZero += v != 0.0f;
  for (Single v : made->Pv_UnitHeatSaved) nonZero += v != 0.0f;
  EXPECT_EQ(nonZero, 0);
  EXPECT_GT(made->heatUnitLow_, made->heatUnitHigh_) << "a class is marked that the copy never wrote";
  // A copy of its own: what it writes stays out of the tables it came from.
  made->Lv_HotWaterPower(1, 3, -2) = 1.0f;
  EXPECT_EQ(from->Lv_HotWaterPower(1, 3, -2), 4.25f);
  made->~RunTables();
}

// The class and month tables are fixed in size: a copy allocates nothing for them, and an index
// outside their bounds is error 9 in every build, as it was when they were dynamic arrays.
TEST(RunTablesFixedTables, CopyWithoutAllocatingAndRefuseAnIndexOutsideTheirBounds) {
  auto from = std::make_unique<RunTables>();
  from->Kv_IntakeTemp(2, 1, 100) = 3.0f;
  from->Lv_MeanIndoorTemp(1, 14, 2) = 21.0f;
  auto into = std::make_unique<RunTables>();
  {
    const test::AllocationCount count;
    static_cast<RunTablesBesideHeatUnits&>(*into) = *from;
    EXPECT_EQ(count.Count(), 0u);
  }
  EXPECT_EQ(into->Kv_IntakeTemp(2, 1, 100), 3.0f);
  EXPECT_EQ(into->Lv_MeanIndoorTemp(1, 14, 2), 21.0f);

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
