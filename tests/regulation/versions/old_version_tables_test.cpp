// Every cell of the limit tables of regulation versions 16, 19 and 22, against the figures the
// regulation gives. A wrong digit here is a wrong verdict on a building, so each cell is checked
// for every building code that reads it, not a sample.
#include <gtest/gtest.h>

#include "regulation/versions/bbr16.h"
#include "regulation/versions/bbr19.h"
#include "regulation/versions/bbr22.h"

namespace qn7 {
namespace old_version_tables_test {

enum class Fn { Energy, U, Power, Area, Dvut, Flow, Leakage };
constexpr Fn kFunctions[] = {Fn::Energy, Fn::U, Fn::Power, Fn::Area, Fn::Dvut, Fn::Flow, Fn::Leakage};
constexpr const char* kFunctionNames[] = {"energy", "U", "power", "area", "dvut", "flow", "leakage"};

Single Limit(OldBBRVersion& v, Fn f, Integer code, Integer zone) {
  switch (f) {
    case Fn::Energy: return v.MaxSpecifikaEnergianvändning(code, zone);
    case Fn::U: return v.U_medel(code, zone);
    case Fn::Power: return v.MaxInstalleradEffekt(code, zone);
    case Fn::Area: return v.TilläggFörStorArea(code, zone);
    case Fn::Dvut: return v.TilläggFörHögtLuftflöde_DVUT(code, zone);
    case Fn::Flow: return v.TilläggFörHögtLuftflöde(code, zone);
    case Fn::Leakage: return v.Luftläckage(code, zone);
  }
  return 0;
}

// ---- Versions 16 and 19: one table row per function, four columns of zones I, II, III ----------

// Columns: dwellings, dwellings electrically heated, premises, premises electrically heated.
struct ThreeZoneRow {
  Fn f;
  Single column[4][3];
};

constexpr ThreeZoneRow kVersion16[] = {
    {Fn::Energy, {{150, 130, 110}, {95, 75, 55}, {130, 110, 90}, {95, 75, 55}}},
    {Fn::U, {{0.5f, 0.5f, 0.5f}, {0.4f, 0.4f, 0.4f}, {0.7f, 0.7f, 0.7f}, {0.6f, 0.6f, 0.6f}}},
    {Fn::Power, {{5.5f, 5.0f, 4.5f}, {5.5f, 5.0f, 4.5f}, {5.5f, 5.0f, 4.5f}, {5.5f, 5.0f, 4.5f}}},
    {Fn::Area, {{0.035f, 0.030f, 0.025f}, {0.035f, 0.030f, 0.025f}, {0.035f, 0.030f, 0.025f}, {0.035f, 0.030f, 0.025f}}},
    {Fn::Dvut, {{0, 0, 0}, {0, 0, 0}, {0.030f, 0.026f, 0.022f}, {0.030f, 0.026f, 0.022f}}},
    {Fn::Flow, {{0, 0, 0}, {0, 0, 0}, {110, 90, 70}, {65, 55, 45}}},
    {Fn::Leakage, {{-9999, -9999, -9999}, {-9999, -9999, -9999}, {-9999, -9999, -9999}, {-9999, -9999, -9999}}},
};

constexpr ThreeZoneRow kVersion19[] = {
    {Fn::Energy, {{130, 110, 90}, {95, 75, 55}, {120, 100, 80}, {95, 75, 55}}},
    {Fn::U, {{0.4f, 0.4f, 0.4f}, {0.4f, 0.4f, 0.4f}, {0.6f, 0.6f, 0.6f}, {0.6f, 0.6f, 0.6f}}},
    {Fn::Power, {{5.5f, 5.0f, 4.5f}, {5.5f, 5.0f, 4.5f}, {5.5f, 5.0f, 4.5f}, {5.5f, 5.0f, 4.5f}}},
    {Fn::Area, {{0.035f, 0.030f, 0.025f}, {0.035f, 0.030f, 0.025f}, {0.035f, 0.030f, 0.025f}, {0.035f, 0.030f, 0.025f}}},
    {Fn::Dvut, {{0, 0, 0}, {0, 0, 0}, {0.030f, 0.026f, 0.022f}, {0.030f, 0.026f, 0.022f}}},
    {Fn::Flow, {{0, 0, 0}, {0, 0, 0}, {110, 90, 70}, {65, 55, 45}}},
    {Fn::Leakage, {{-9999, -9999, -9999}, {-9999, -9999, -9999}, {-9999, -9999, -9999}, {-9999, -9999, -9999}}},
};

// Every code of hundreds digit 0..3, either size digit and either heating digit, in every zone.
// `lastDwellingType` is the highest hundreds digit read as a dwelling (1 in version 16: Bostad;
// 2 in version 19: one-family and multi-dwelling houses); the digits above it are premises.
void ExpectEveryCell(OldBBRVersion& v, const ThreeZoneRow (&table)[7], Integer lastDwellingType) {
  int checked = 0;
  for (const ThreeZoneRow& row : table)
    for (Integer type = 0; type <= 3; ++type)
      for (Integer size = 0; size <= 1; ++size)
        for (Integer electric = 0; electric <= 1; ++electric)
          for (Integer zone = 1; zone <= 3; ++zone) {
            const Integer code = static_cast<Integer>(100 * type + 10 * size + electric);
            const int column = (type <= lastDwellingType ? 0 : 2) + electric;
            EXPECT_EQ(Limit(v, row.f, code, zone), row.column[column][zone - 1])
                << "version " << v.Version << ", " << kFunctionNames[static_cast<int>(row.f)] << ", code " << code
                << ", zone " << zone;
            ++checked;
          }
  EXPECT_EQ(checked, 7 * 16 * 3);
}

TEST(OldVersionTables, Version16AnswersEveryCellOfItsTable) {
  BBR16 v;
  ExpectEveryCell(v, kVersion16, 1);
}

TEST(OldVersionTables, Version19AnswersEveryCellOfItsTable) {
  BBR19 v;
  ExpectEveryCell(v, kVersion19, 2);
}

// ---- Version 22: one table row per building code, values for zones I, II, III, IV --------------

struct CodeRow {
  Integer code;
  Single energy[4];
  Single u;  // every zone
  Single power[4];
  Single area[4];
  Single dvut[4];
  Single flow[4];
  Single leakage;  // every zone
};

constexpr CodeRow kVersion22[] = {
    {100, {9999, 9999, 9999, 9999}, 0.33f, {9999, 9999, 9999, 9999}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0.6f},
    {101, {9999, 9999, 9999, 9999}, 0.33f, {9999, 9999, 9999, 9999}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0.6f},
    {110, {130, 110, 90, 80}, 0.4f, {5.5f, 5.0f, 4.5f, 4.5f}, {0.035f, 0.030f, 0.025f, 0.025f}, {0, 0, 0, 0},
     {0, 0, 0, 0}, 0.6f},
    {111, {95, 75, 55, 50}, 0.4f, {5.5f, 5.0f, 4.5f, 4.5f}, {0.035f, 0.030f, 0.025f, 0.025f}, {0, 0, 0, 0},
     {0, 0, 0, 0}, 0.6f},
    {200, {125, 110, 90, 80}, 0.4f, {5.5f, 5.0f, 4.5f, 4.5f}, {0.035f, 0.030f, 0.025f, 0.025f}, {0, 0, 0, 0},
     {0, 0, 0, 0}, 0.6f},
    {201, {90, 70, 55, 50}, 0.4f, {5.5f, 5.0f, 4.5f, 4.5f}, {0.035f, 0.030f, 0.025f, 0.025f}, {0, 0, 0, 0},
     {0, 0, 0, 0}, 9.25f},
    {210, {115, 100, 80, 75}, 0.4f, {5.5f, 5.0f, 4.5f, 4.5f}, {0.035f, 0.030f, 0.025f, 0.025f}, {0, 0, 0, 0},
     {0, 0, 0, 0}, 9.25f},
    {211, {85, 65, 50, 45}, 0.4f, {5.5f, 5.0f, 4.5f, 4.5f}, {0.035f, 0.030f, 0.025f, 0.025f}, {0, 0, 0, 0},
     {0, 0, 0, 0}, 9.25f},
    {300, {125, 110, 90, 80}, 0.4f, {5.5f, 5.0f, 4.5f, 4.5f}, {0.035f, 0.030f, 0.025f, 0.025f},
     {0.030f, 0.026f, 0.022f, 0.022f}, {110, 90, 70, 70}, 9.25f},
    {301, {95, 75, 55, 50}, 0.4f, {5.5f, 5.0f, 4.5f, 4.5f}, {0.035f, 0.030f, 0.025f, 0.025f},
     {0.030f, 0.026f, 0.022f, 0.022f}, {65, 55, 45, 45}, 9.25f},
    {310, {105, 90, 70, 65}, 0.6f, {5.5f, 5.0f, 4.5f, 4.5f}, {0.035f, 0.030f, 0.025f, 0.025f},
     {0.030f, 0.026f, 0.022f, 0.022f}, {110, 90, 70, 70}, 9.25f},
    {311, {85, 65, 50, 45}, 0.6f, {5.5f, 5.0f, 4.5f, 4.5f}, {0.035f, 0.030f, 0.025f, 0.025f},
     {0.030f, 0.026f, 0.022f, 0.022f}, {65, 55, 45, 45}, 9.25f},
};

Single Cell(const CodeRow& row, Fn f, Integer zone) {
  const int z = zone - 1;
  switch (f) {
    case Fn::Energy: return row.energy[z];
    case Fn::U: return row.u;
    case Fn::Power: return row.power[z];
    case Fn::Area: return row.area[z];
    case Fn::Dvut: return row.dvut[z];
    case Fn::Flow: return row.flow[z];
    case Fn::Leakage: return row.leakage;
  }
  return 0;
}

TEST(OldVersionTables, Version22AnswersEveryCellOfItsTable) {
  BBR22 v;
  int checked = 0;
  for (const CodeRow& row : kVersion22)
    for (Fn f : kFunctions)
      for (Integer zone = 1; zone <= 4; ++zone) {
        EXPECT_EQ(Limit(v, f, row.code, zone), Cell(row, f, zone))
            << kFunctionNames[static_cast<int>(f)] << ", code " << row.code << ", zone " << zone;
        ++checked;
      }
  EXPECT_EQ(checked, 12 * 7 * 4);
}

// The twelve codes are all the table holds: any other code with valid digits answers the
// marker -(10 code + offset + zone), offset 1000 for energy and 2000 for the others.
TEST(OldVersionTables, Version22HoldsNoCodeBeyondItsTwelve) {
  BBR22 v;
  for (Integer code : {0, 1, 10, 11, 400, 401, 410, 411})
    for (Fn f : kFunctions) {
      const Integer offset = f == Fn::Energy ? 1000 : 2000;
      EXPECT_EQ(Limit(v, f, code, 2), static_cast<Single>(-(10 * code + offset + 2)))
          << kFunctionNames[static_cast<int>(f)] << ", code " << code;
    }
}

}  // namespace old_version_tables_test
}  // namespace qn7
