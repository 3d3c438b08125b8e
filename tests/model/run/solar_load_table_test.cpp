/*
 * Checks the built-in solar load table as FillSolarLoadTable writes it, indexed by kind of
 * radiation, direction, season, storage class and latitude band. The fixture resets the program
 * state and fills a new table before each test; RowOf and FullFrom then reduce the ten bands of a
 * row to something comparable. A few rows are compared value by value, and loops check rules that
 * hold across the rest. The fill also writes the storage factors in the program-wide run tables,
 * which is why the state is reset on both sides of a test.
 */
#include "model/run/solar_load_table.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "app/program.h"
#include "runtime/runtime_error.h"
#include "model/run/run_tables.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

// These are the table's own index values, so they cannot be renumbered freely. Kind has no index
// 0, while direction 0 exists as a column the fill does not touch.
constexpr int kDirect = 1, kDiffuse = 2;
constexpr int kSouth = 1, kEast = 2, kWest = 3, kNorth = 4, kHorizontal = 5;
constexpr int kSummer = 1, kWinter = 2;

using SolarRow = std::array<int, 10>;

class SolarLoad : public ::testing::Test {
 protected:
  // The reset has to come first: the fill also sets Pv_SolStorageFac in the program-wide state.
  void SetUp() override {
    ResetAllState();
    table_ = std::make_unique<SolarLoadDistributionTable>();
    FillSolarLoadTable(*table_);
  }
  // Keeps the factors written by the fill from reaching later tests in the same process.
  void TearDown() override { ResetAllState(); }

  SolarRow RowOf(int kind, int direction, int season, int storageClass) const {
    SolarRow r{};
    for (int b = 0; b < 10; ++b) r[b] = table_->at(kind, direction, season, storageClass, b);
    return r;
  }
  // The first latitude band from which the row stays at 100, or -1.
  int FullFrom(int kind, int direction, int season, int storageClass) const {
    // Walks down from band 9 and stops at the first value below 100. A row ending 85, 95, 100, 100
    // gives 8; one that starts at 100 but ends at 49 gives -1, since only an unbroken run up to
    // the last band counts.
    const SolarRow r = RowOf(kind, direction, season, storageClass);
    int from = -1;
    for (int b = 9; b >= 0 && r[b] == 100; --b) from = b;
    return from;
  }

  // Owned by the fixture and only read by the tests; those that need to change or refill a table
  // make their own.
  std::unique_ptr<SolarLoadDistributionTable> table_;
};

TEST_F(SolarLoad, TellingRowsHoldTheirValues) {
  struct Case {
    int kind, direction, season, storageClass;
    SolarRow values;
  };
  // Values run from band 0 at the equator to band 9, ten degrees of latitude to a band.
  const Case cases[] = {
      {kDirect, kSouth, kSummer, 0, {97, 97, 97, 97, 96, 96, 95, 95, 94, 93}},
      {kDiffuse, kSouth, kSummer, 2, {75, 74, 73, 72, 70, 68, 65, 58, 49, 40}},
      {kDirect, kSouth, kWinter, 3, {68, 69, 70, 71, 72, 76, 85, 95, 100, 100}},
      {kDirect, kEast, kSummer, 0, {76, 73, 70, 66, 62, 57, 50, 42, 33, 24}},
      {kDirect, kWest, kSummer, 0, {100, 99, 98, 96, 94, 89, 83, 72, 61, 49}},
      {kDirect, kNorth, kSummer, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {kDirect, kNorth, kSummer, 3, {0, 21, 24, 24, 23, 22, 20, 16, 14, 13}},
      {kDiffuse, kNorth, kSummer, 0, {93, 92, 90, 88, 86, 83, 78, 67, 54, 41}},
      {kDirect, kHorizontal, kWinter, 0, {93, 94, 95, 97, 100, 100, 100, 100, 100, 100}},
      {kDiffuse, kNorth, kWinter, 1, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
      {kDiffuse, kNorth, kWinter, 2, {75, 76, 77, 78, 79, 83, 100, 100, 100, 100}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RowOf(c.kind, c.direction, c.season, c.storageClass), c.values)
        << c.kind << " " << c.direction << " " << c.season << " " << c.storageClass;
  }
}

TEST_F(SolarLoad, DirectionZeroIsLeftAsItWas) {
  for (int k = 1; k <= 2; ++k)
    for (int s = 1; s <= 2; ++s)
      for (int c = 0; c <= 3; ++c)
        for (int b = 0; b < 10; ++b) EXPECT_EQ(table_->at(k, 0, s, c, b), 0);

  // The zeros above could also come from a fill that writes 0. A 7 that survives the fill shows
  // that direction 0 is not written at all.
  auto marked = std::make_unique<SolarLoadDistributionTable>();
  marked->at(2, 0, 1, 3, 9) = 7;
  FillSolarLoadTable(*marked);
  EXPECT_EQ(marked->at(2, 0, 1, 3, 9), 7);
}

TEST_F(SolarLoad, BuiltInRowsKeepTheirStatedProperties) {
  for (int d = kSouth; d <= kHorizontal; ++d) {
    for (int s = 1; s <= 2; ++s) {
      for (int c = 0; c <= 3; ++c) {
        const SolarRow direct = RowOf(kDirect, d, s, c), diffuse = RowOf(kDiffuse, d, s, c);
        const std::string where = std::to_string(d) + "/" + std::to_string(s) + "/" + std::to_string(c);
        for (int b = 0; b < 10; ++b) {
          EXPECT_GE(direct[b], 0) << where;
          EXPECT_LE(direct[b], 100) << where;
          EXPECT_GE(diffuse[b], 0) << where;
          EXPECT_LE(diffuse[b], 100) << where;
        }
        // Which rows differ between the two kinds.
        const bool mayDiffer = (d == kSouth && s == kSummer && c >= 2) ||
                               ((d == kEast || d == kWest) && s == kWinter && c >= 2) || d == kNorth;
        if (!mayDiffer) {
          EXPECT_EQ(direct, diffuse) << where;
        }
        // North is left out because its rows may differ but need not: in winter, classes 0 and 1
        // are 100 throughout for both kinds.
        if (d != kNorth && mayDiffer) {
          EXPECT_NE(direct, diffuse) << where;
        }
        // Winter in light buildings: all of it in daytime, except on horizontal surfaces.
        if (s == kWinter && c <= 1 && d != kHorizontal) {
          EXPECT_EQ(FullFrom(kDirect, d, s, c), 0) << where;
          EXPECT_EQ(FullFrom(kDiffuse, d, s, c), 0) << where;
        }
        // Direct radiation on north faces: nothing at the equator, except winter in light buildings.
        if (d == kNorth && !(s == kWinter && c <= 1)) {
          EXPECT_EQ(direct[0], 0) << where;
        }
      }
    }
  }
  // Horizontal winter rows of classes 0 and 1.
  EXPECT_EQ(table_->at(kDirect, kHorizontal, kWinter, 0, 0), 93);
  EXPECT_EQ(table_->at(kDirect, kHorizontal, kWinter, 1, 0), 84);
  // The class 0 row reads 93, 94, 95, 97 and then 100, so it is full from band 4, or 40 degrees;
  // class 1 gets there only at band 7.
  EXPECT_EQ(FullFrom(kDirect, kHorizontal, kWinter, 0), 4);
  EXPECT_EQ(FullFrom(kDirect, kHorizontal, kWinter, 1), 7);
  // Winter rows of classes 2 and 3 reach 100 at 60 degrees; south class 3 at 80 degrees; the direct
  // rows of east, west and north are their summer rows.
  for (int c = 2; c <= 3; ++c) {
    for (int d = kSouth; d <= kHorizontal; ++d) {
      for (int k = kDirect; k <= kDiffuse; ++k) {
        const std::string where = std::to_string(k) + "/" + std::to_string(d) + "/" + std::to_string(c);
        // Direct rows for these three directions have no winter values of their own in classes 2
        // and 3, so a change to a summer row must be made to its winter row as well.
        if (k == kDirect && (d == kEast || d == kWest || d == kNorth)) {
          EXPECT_EQ(RowOf(k, d, kWinter, c), RowOf(k, d, kSummer, c)) << where;
        } else {
          EXPECT_EQ(FullFrom(k, d, kWinter, c), d == kSouth && c == 3 ? 8 : 6) << where;
        }
      }
    }
  }
  // North diffuse summer rows are the horizontal summer rows.
  for (int c = 0; c <= 3; ++c) EXPECT_EQ(RowOf(kDiffuse, kNorth, kSummer, c), RowOf(kDirect, kHorizontal, kSummer, c));
}

// Filling even a scratch table overwrites the factors the whole program uses: here 0.9 goes back
// to 0.1 and 0.7 to 0. A caller with factors of its own has to set them after the fill.
TEST_F(SolarLoad, FillingAnyTableResetsTheProgramWideStorageFactors) {
  SolarStorageFactorTable& factors = runTables().Pv_SolStorageFac;
  factors.at(2, 3) = 0.9f;
  factors.at(0, 0) = 0.7f;
  auto workingCopy = std::make_unique<SolarLoadDistributionTable>();
  FillSolarLoadTable(*workingCopy);
  // The default depends on the storage class alone and is the same for all six direction columns,
  // the spare column 0 included.
  const Single byClass[4] = {0.0f, 0.0f, 0.1f, 0.5f};
  for (int c = 0; c <= 3; ++c)
    for (int d = 0; d <= 5; ++d) EXPECT_EQ(factors.at(c, d), byClass[c]) << c << " " << d;
}

TEST_F(SolarLoad, FillingTwiceGivesTheSameTable) {
  // The copy starts out filled, so equality shows that the fill assigns its values and does not
  // build on what the table already holds.
  auto again = std::make_unique<SolarLoadDistributionTable>(*table_);
  FillSolarLoadTable(*again);
  EXPECT_TRUE(*again == *table_);
}

// Each call takes one index a single step past its bound and keeps the others valid, so a missing
// check on one dimension cannot hide behind another. The limits are kind from 1, direction to 5,
// season to 2, class to 3 and band to 9.
TEST_F(SolarLoad, IndexesOutsideTheTableAreSubscriptErrors) {
  EXPECT_EQ(ErrorNumberOf([&] { table_->at(0, 1, 1, 0, 0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { table_->at(1, 6, 1, 0, 0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { table_->at(1, 1, 3, 0, 0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { table_->at(1, 1, 1, 4, 0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { table_->at(1, 1, 1, 0, 10); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { runTables().Pv_SolStorageFac.at(4, 0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { runTables().Pv_SolStorageFac.at(0, 6); }), 9);
}

}  // namespace
}  // namespace qn7
