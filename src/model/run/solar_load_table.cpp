/*
 * Holds the built-in solar-load percentages as named rows of ten latitude bands and copies them
 * into a table on request. A list of entries ties each combination of direction, season, storage
 * class and kind to a row, and the fill walks that list, writing through the checked accessor so
 * that a bad index raises an error instead of damaging memory. The accessors here turn the
 * callers' numbering into array positions. The fill also writes the storage factors in the shared
 * run tables, so a caller that wants those kept must save them first and restore them afterwards.
 */
#include "model/run/solar_load_table.h"

#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

// These numbers are the subscripts that the table's accessor expects, not free labels: kinds and
// seasons start at 1, and direction 0 has no name here because no built-in row is written to it.
constexpr int kDirect = 1, kDiffuse = 2;
constexpr int kSouth = 1, kEast = 2, kWest = 3, kNorth = 4, kHorizontal = 5;
constexpr int kSummer = 1, kWinter = 2;

using Row = double[10];

// Stores the ten values of one row, latitude bands 0 to 9.
void SetSolarLoadRow(SolarLoadDistributionTable& table, double kind, double direction, double season,
                     double storageClass, const Row& values) {
  // The indexes arrive as doubles and are converted once, before the loop, so all ten bands land
  // in the same row.
  const int k = CInt(kind), d = CInt(direction), s = CInt(season), c = CInt(storageClass);
  // The built-in values are whole numbers, so the conversion to Integer loses nothing.
  for (int band = 0; band < 10; ++band) table.at(k, d, s, c, band) = CInt(values[band]);
}

// Built-in rows, one per direction, season, storage class and radiation kind, in the order they are
// written (direction by direction; season by season; class by class; direct before diffuse).
// Rows shared between the two kinds or with another direction are named once and reused.

constexpr Row kFull = {100, 100, 100, 100, 100, 100, 100, 100, 100, 100};

// South.
constexpr Row kSouthSummer0 = {97, 97, 97, 97, 96, 96, 95, 95, 94, 93};
// Within a band the share falls as the storage class rises: south, summer, direct, band 0 goes 97,
// 90, 80, 66 for classes 0 to 3.
constexpr Row kSouthSummer1 = {90, 89, 89, 88, 87, 86, 84, 81, 77, 72};
// From class 2 on, direct and diffuse radiation need separate south summer rows; in band 9 they
// give 50 and 40.
constexpr Row kSouthSummer2Direct = {80, 79, 78, 77, 75, 73, 70, 65, 58, 50};
constexpr Row kSouthSummer2Diffuse = {75, 74, 73, 72, 70, 68, 65, 58, 49, 40};
constexpr Row kSouthSummer3Direct = {66, 65, 64, 63, 61, 59, 56, 51, 45, 38};
constexpr Row kSouthSummer3Diffuse = {60, 59, 58, 57, 55, 53, 50, 45, 38, 31};
// Winter runs the other way from summer: the share grows with the band and stays at 100 from band
// 6 on.
constexpr Row kSouthWinter2 = {74, 75, 76, 78, 81, 88, 100, 100, 100, 100};
// The heaviest class reaches 100 later than class 2, at band 8 instead of band 6.
constexpr Row kSouthWinter3 = {68, 69, 70, 71, 72, 76, 85, 95, 100, 100};

// East: the summer rows serve both kinds and, for direct radiation, the winter rows of classes 2, 3.
constexpr Row kEastSummer0 = {76, 73, 70, 66, 62, 57, 50, 42, 33, 24};
constexpr Row kEastSummer1 = {70, 67, 64, 60, 56, 51, 45, 38, 30, 22};
// Changing this row or the next also changes direct winter radiation, because the entries below
// point to the same values.
constexpr Row kEastSummer2 = {62, 60, 57, 54, 50, 46, 40, 34, 27, 20};
constexpr Row kEastSummer3 = {52, 50, 48, 45, 42, 38, 33, 28, 22, 16};
// Only diffuse radiation uses this row, so in band 6 an east face of class 2 has 100 for diffuse
// winter radiation but 40 for direct.
constexpr Row kEastWinter2Diffuse = {72, 73, 75, 77, 80, 86, 100, 100, 100, 100};
constexpr Row kEastWinter3Diffuse = {66, 67, 69, 71, 74, 80, 100, 100, 100, 100};

// West, as east.
constexpr Row kWestSummer0 = {100, 99, 98, 96, 94, 89, 83, 72, 61, 49};
constexpr Row kWestSummer1 = {96, 95, 94, 92, 90, 85, 79, 69, 58, 47};
// Shared with direct winter radiation in the same way as the east row, so an edit here moves two
// table rows.
constexpr Row kWestSummer2 = {88, 87, 86, 84, 82, 78, 72, 63, 53, 43};
constexpr Row kWestSummer3 = {76, 75, 74, 72, 70, 66, 61, 53, 45, 36};
constexpr Row kWestWinter2Diffuse = {78, 79, 80, 82, 85, 90, 100, 100, 100, 100};
constexpr Row kWestWinter3Diffuse = {70, 71, 72, 74, 77, 83, 100, 100, 100, 100};

// North: direct radiation reaches a north face only at higher latitudes; the direct summer rows
// also serve winter in classes 2 and 3. The diffuse summer rows are those of horizontal surfaces.
constexpr Row kNorthSummer0Direct = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// Here the order of the classes is reversed: a heavier class has the larger share, as band 2 shows
// with 0, 12, 18 and 24 for classes 0 to 3.
constexpr Row kNorthSummer1Direct = {0, 10, 12, 12, 11, 10, 9, 8, 7, 6};
constexpr Row kNorthSummer2Direct = {0, 16, 18, 18, 17, 16, 15, 12, 10, 9};
constexpr Row kNorthSummer3Direct = {0, 21, 24, 24, 23, 22, 20, 16, 14, 13};
constexpr Row kNorthWinter2Diffuse = {75, 76, 77, 78, 79, 83, 100, 100, 100, 100};
constexpr Row kNorthWinter3Diffuse = {68, 69, 70, 71, 73, 78, 100, 100, 100, 100};

// Horizontal: the same rows for both kinds.
constexpr Row kHorizontalSummer0 = {93, 92, 90, 88, 86, 83, 78, 67, 54, 41};
constexpr Row kHorizontalSummer1 = {88, 87, 85, 83, 81, 78, 73, 63, 51, 39};
constexpr Row kHorizontalSummer2 = {80, 79, 77, 75, 73, 70, 66, 57, 46, 35};
constexpr Row kHorizontalSummer3 = {70, 69, 67, 65, 63, 61, 57, 49, 40, 31};
constexpr Row kHorizontalWinter0 = {93, 94, 95, 97, 100, 100, 100, 100, 100, 100};
// Class 1 first reaches 100 at band 7, later than class 0 at band 4 and classes 2 and 3 at band 6.
constexpr Row kHorizontalWinter1 = {84, 86, 88, 90, 92, 95, 98, 100, 100, 100};
constexpr Row kHorizontalWinter2 = {76, 78, 80, 82, 85, 90, 100, 100, 100, 100};
constexpr Row kHorizontalWinter3 = {70, 72, 74, 76, 79, 85, 100, 100, 100, 100};

// One line of the list. The order of its fields differs from the accessor's argument order, and as
// all four are plain ints the compiler can't catch a swap; a kind and a season exchanged would
// both still be in range.
struct RowEntry {
  int direction, season, storageClass, kind;
  // Points to a constant at namespace scope, which lives as long as the program, so several
  // entries can share one row without copying it.
  const Row* values;
};

// clang-format off
constexpr RowEntry kRows[] = {
    {kSouth, kSummer, 0, kDirect, &kSouthSummer0},        {kSouth, kSummer, 0, kDiffuse, &kSouthSummer0},
    {kSouth, kSummer, 1, kDirect, &kSouthSummer1},        {kSouth, kSummer, 1, kDiffuse, &kSouthSummer1},
    {kSouth, kSummer, 2, kDirect, &kSouthSummer2Direct},  {kSouth, kSummer, 2, kDiffuse, &kSouthSummer2Diffuse},
    {kSouth, kSummer, 3, kDirect, &kSouthSummer3Direct},  {kSouth, kSummer, 3, kDiffuse, &kSouthSummer3Diffuse},
    {kSouth, kWinter, 0, kDirect, &kFull},                {kSouth, kWinter, 0, kDiffuse, &kFull},
    {kSouth, kWinter, 1, kDirect, &kFull},                {kSouth, kWinter, 1, kDiffuse, &kFull},
    {kSouth, kWinter, 2, kDirect, &kSouthWinter2},        {kSouth, kWinter, 2, kDiffuse, &kSouthWinter2},
    {kSouth, kWinter, 3, kDirect, &kSouthWinter3},        {kSouth, kWinter, 3, kDiffuse, &kSouthWinter3},

    {kEast, kSummer, 0, kDirect, &kEastSummer0},          {kEast, kSummer, 0, kDiffuse, &kEastSummer0},
    {kEast, kSummer, 1, kDirect, &kEastSummer1},          {kEast, kSummer, 1, kDiffuse, &kEastSummer1},
    {kEast, kSummer, 2, kDirect, &kEastSummer2},          {kEast, kSummer, 2, kDiffuse, &kEastSummer2},
    {kEast, kSummer, 3, kDirect, &kEastSummer3},          {kEast, kSummer, 3, kDiffuse, &kEastSummer3},
    {kEast, kWinter, 0, kDirect, &kFull},                 {kEast, kWinter, 0, kDiffuse, &kFull},
    {kEast, kWinter, 1, kDirect, &kFull},                 {kEast, kWinter, 1, kDiffuse, &kFull},
    {kEast, kWinter, 2, kDirect, &kEastSummer2},          {kEast, kWinter, 2, kDiffuse, &kEastWinter2Diffuse},
    {kEast, kWinter, 3, kDirect, &kEastSummer3},          {kEast, kWinter, 3, kDiffuse, &kEastWinter3Diffuse},

    {kWest, kSummer, 0, kDirect, &kWestSummer0},          {kWest, kSummer, 0, kDiffuse, &kWestSummer0},
    {kWest, kSummer, 1, kDirect, &kWestSummer1},          {kWest, kSummer, 1, kDiffuse, &kWestSummer1},
    {kWest, kSummer, 2, kDirect, &kWestSummer2},          {kWest, kSummer, 2, kDiffuse, &kWestSummer2},
    {kWest, kSummer, 3, kDirect, &kWestSummer3},          {kWest, kSummer, 3, kDiffuse, &kWestSummer3},
    {kWest, kWinter, 0, kDirect, &kFull},                 {kWest, kWinter, 0, kDiffuse, &kFull},
    {kWest, kWinter, 1, kDirect, &kFull},                 {kWest, kWinter, 1, kDiffuse, &kFull},
    {kWest, kWinter, 2, kDirect, &kWestSummer2},          {kWest, kWinter, 2, kDiffuse, &kWestWinter2Diffuse},
    {kWest, kWinter, 3, kDirect, &kWestSummer3},          {kWest, kWinter, 3, kDiffuse, &kWestWinter3Diffuse},

    {kNorth, kSummer, 0, kDirect, &kNorthSummer0Direct},  {kNorth, kSummer, 0, kDiffuse, &kHorizontalSummer0},
    {kNorth, kSummer, 1, kDirect, &kNorthSummer1Direct},  {kNorth, kSummer, 1, kDiffuse, &kHorizontalSummer1},
    {kNorth, kSummer, 2, kDirect, &kNorthSummer2Direct},  {kNorth, kSummer, 2, kDiffuse, &kHorizontalSummer2},
    {kNorth, kSummer, 3, kDirect, &kNorthSummer3Direct},  {kNorth, kSummer, 3, kDiffuse, &kHorizontalSummer3},
    {kNorth, kWinter, 0, kDirect, &kFull},                {kNorth, kWinter, 0, kDiffuse, &kFull},
    {kNorth, kWinter, 1, kDirect, &kFull},                {kNorth, kWinter, 1, kDiffuse, &kFull},
    {kNorth, kWinter, 2, kDirect, &kNorthSummer2Direct},  {kNorth, kWinter, 2, kDiffuse, &kNorthWinter2Diffuse},
    {kNorth, kWinter, 3, kDirect, &kNorthSummer3Direct},  {kNorth, kWinter, 3, kDiffuse, &kNorthWinter3Diffuse},

    {kHorizontal, kSummer, 0, kDirect, &kHorizontalSummer0}, {kHorizontal, kSummer, 0, kDiffuse, &kHorizontalSummer0},
    {kHorizontal, kSummer, 1, kDirect, &kHorizontalSummer1}, {kHorizontal, kSummer, 1, kDiffuse, &kHorizontalSummer1},
    {kHorizontal, kSummer, 2, kDirect, &kHorizontalSummer2}, {kHorizontal, kSummer, 2, kDiffuse, &kHorizontalSummer2},
    {kHorizontal, kSummer, 3, kDirect, &kHorizontalSummer3}, {kHorizontal, kSummer, 3, kDiffuse, &kHorizontalSummer3},
    {kHorizontal, kWinter, 0, kDirect, &kHorizontalWinter0}, {kHorizontal, kWinter, 0, kDiffuse, &kHorizontalWinter0},
    {kHorizontal, kWinter, 1, kDirect, &kHorizontalWinter1}, {kHorizontal, kWinter, 1, kDiffuse, &kHorizontalWinter1},
    {kHorizontal, kWinter, 2, kDirect, &kHorizontalWinter2}, {kHorizontal, kWinter, 2, kDiffuse, &kHorizontalWinter2},
    {kHorizontal, kWinter, 3, kDirect, &kHorizontalWinter3}, {kHorizontal, kWinter, 3, kDiffuse, &kHorizontalWinter3},
};
// clang-format on
static_assert(sizeof(kRows) / sizeof(kRows[0]) == 80);

}  // namespace

// For example, at(2, 3, 1, 2, 4) is diffuse, west, summer, class 2, band 4: it reads
// cells[1][3][0][2][4], which the built-in rows set to 82.
Integer& SolarLoadDistributionTable::at(int kind, int direction, int season, int storageClass, int band) {
  CheckSubscript(kind, 1, kKinds);
  CheckSubscript(direction, 0, kDirections - 1);
  CheckSubscript(season, 1, kSeasons);
  CheckSubscript(storageClass, 0, kClasses - 1);
  CheckSubscript(band, 0, kBands - 1);
  // Kind and season count from 1 and are shifted down by one; direction, class and band count from
  // 0 and are used as they are. The checks have to come first, since a kind of 0 would otherwise
  // give position -1.
  return cells[kind - 1][direction][season - 1][storageClass][band];
}

Integer SolarLoadDistributionTable::at(int kind, int direction, int season, int storageClass, int band) const {
  // Casting const away is sound because the other overload only forms a reference and the value is
  // copied out at once; nothing is written. It keeps the range checks in one place.
  return const_cast<SolarLoadDistributionTable*>(this)->at(kind, direction, season, storageClass, band);
}

// The class comes first here, whereas the load table takes the direction before the class. Swapped
// arguments up to 3 pass both checks and read another cell: with the defaults, at(2, 3) is 0.1 and
// at(3, 2) is 0.5.
Single& SolarStorageFactorTable::at(int storageClass, int direction) {
  CheckSubscript(storageClass, 0, kClasses - 1);
  CheckSubscript(direction, 0, kDirections - 1);
  return cells[storageClass][direction];
}

Single SolarStorageFactorTable::at(int storageClass, int direction) const {
  return const_cast<SolarStorageFactorTable*>(this)->at(storageClass, direction);
}

// The same numbering as the load table but without a band, as these shares already belong to one
// latitude.
Single& SolarDayShareTable::at(int kind, int direction, int season, int storageClass) {
  CheckSubscript(kind, 1, kKinds);
  CheckSubscript(direction, 0, kDirections - 1);
  CheckSubscript(season, 1, kSeasons);
  CheckSubscript(storageClass, 0, kClasses - 1);
  return cells[kind - 1][direction][season - 1][storageClass];
}

void SetDefaultSolarStorageFactors(SolarStorageFactorTable& factors) {
  // One value per class, in class order; the array is sized by kClasses, so a larger class count
  // would leave the added classes at 0.
  constexpr Single kByClass[SolarStorageFactorTable::kClasses] = {0.0f, 0.0f, 0.1f, 0.5f};
  for (int c = 0; c < SolarStorageFactorTable::kClasses; ++c) {
    // Direction 0 is set as well, unlike in the load table, so every factor is overwritten and
    // nothing of the old contents remains.
    for (int d = 0; d < SolarStorageFactorTable::kDirections; ++d) factors.at(c, d) = kByClass[c];
  }
}

void FillSolarLoadTable(SolarLoadDistributionTable& table) {
  // No two entries name the same target, so their order doesn't affect the result. Together they
  // write 800 of the 960 cells; the 160 of direction 0 keep what the caller had there.
  for (const RowEntry& row : kRows) SetSolarLoadRow(table, row.kind, row.direction, row.season, row.storageClass, *row.values);
  // FillWithDefaults counts on this write being finished when the call returns, because it puts
  // the saved factors back right after it.
  SetDefaultSolarStorageFactors(runTables().Pv_SolStorageFac);
}

}  // namespace qn7
