// A side case in fresh storage takes the open run's tables but the heat-unit ones, which start at
// 0 with no class marked: the storage it is made in may hold anything.
#include "model/run/run_tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <new>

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

}  // namespace
}  // namespace qn7
