// Every cell of the older specific-energy sheet's requirement tables, as each version's set leaves
// them, and every premises and dwelling requirement of the versions before BBR 22, against the
// figures the regulation gives. A wrong digit here is a wrong verdict on a building.
#include <gtest/gtest.h>

#include <array>
#include <span>

#include "regulation/older_sheet_figures.h"

namespace qn7 {
namespace older_sheet_tables_test {

constexpr int kTables = 8;
constexpr int kTypes = 10;  // the sheet's tables are 0..9 by 0..9
constexpr int kZones = 10;
// What a cell holds before a set writes it: the set must leave it so where it writes nothing.
constexpr Single kUntouched = -12345.0f;
// A cell the regulation's set leaves unwritten.
constexpr Single kDash = kUntouched;

using Grid = std::array<std::array<std::array<Single, kZones>, kTypes>, kTables>;

Grid Untouched() {
  Grid g;
  for (auto& table : g)
    for (auto& type : table) type.fill(kUntouched);
  return g;
}

constexpr const char* kTableNames[kTables] = {"SpecReq",      "ElSpecReq",    "UmReq",      "InstPowerReq",
                                              "AreaPowerAdd", "FlowPowerAdd", "FlowAddReq", "ElFlowAddReq"};

// What the set of a version index writes into untouched tables.
Grid Applied(Integer versionIndex) {
  Grid g = Untouched();
  for (const OlderStandardRow& row : OlderStandardRows(versionIndex)) {
    EXPECT_TRUE(row.type >= 0 && row.type < kTypes && row.zones >= 1 && row.zones <= 4);
    for (int zone = 1; zone <= row.zones; ++zone)
      g[static_cast<int>(row.table)][row.type][zone] = row.value[zone - 1];
  }
  return g;
}

void ExpectGrid(const Grid& actual, const Grid& expected, Integer versionIndex) {
  for (int t = 0; t < kTables; ++t)
    for (int type = 0; type < kTypes; ++type)
      for (int zone = 0; zone < kZones; ++zone)
        EXPECT_EQ(actual[t][type][zone], expected[t][type][zone])
            << "version index " << versionIndex << ", " << kTableNames[t] << ", type " << type << ", zone " << zone
            << (expected[t][type][zone] == kUntouched ? " (must stay unwritten)" : "");
}

// ---- BBR 15 to 21: type 1 dwellings, type 2 premises, zones 1..3 --------------------------------

struct TwoTypeRow {
  OlderTable table;
  Single dwellings[3];
  Single premises[3];
};

// Indexes 0-2 (BBR 15, 16 and 19), in the table order above.
constexpr TwoTypeRow kBbr15To19[kTables] = {
    {OlderTable::SpecReq, {150, 130, 110}, {140, 120, 100}},
    {OlderTable::ElSpecReq, {95, 75, 55}, {95, 75, 55}},
    {OlderTable::UmReq, {0.5f, 0.5f, 0.5f}, {0.7f, 0.7f, 0.7f}},
    {OlderTable::InstPowerReq, {5.5f, 5.0f, 4.5f}, {5.5f, 5.0f, 4.5f}},
    {OlderTable::AreaPowerAdd, {0.035f, 0.030f, 0.025f}, {0.035f, 0.030f, 0.025f}},
    {OlderTable::FlowPowerAdd, {kDash, kDash, kDash}, {0.030f, 0.026f, 0.022f}},
    {OlderTable::FlowAddReq, {0, 0, 0}, {110, 90, 70}},
    {OlderTable::ElFlowAddReq, {0, 0, 0}, {65, 55, 45}},
};

// Indexes 3-4 (BBR 20 and 21): as indexes 0-2 but for these rows.
constexpr TwoTypeRow kBbr20To21Changes[] = {
    {OlderTable::SpecReq, {130, 110, 90}, {120, 100, 80}},
    {OlderTable::UmReq, {0.4f, 0.4f, 0.4f}, {0.6f, 0.6f, 0.6f}},
};

Grid TwoTypeGrid(std::span<const TwoTypeRow> rows, std::span<const TwoTypeRow> changes) {
  Grid g = Untouched();
  for (std::span<const TwoTypeRow> part : {rows, changes})
    for (const TwoTypeRow& row : part)
      for (int zone = 1; zone <= 3; ++zone) {
        g[static_cast<int>(row.table)][1][zone] = row.dwellings[zone - 1];
        g[static_cast<int>(row.table)][2][zone] = row.premises[zone - 1];
      }
  return g;
}

TEST(OlderSheetTables, Bbr15To19SetsWriteEveryCellOfTheirTable) {
  const Grid expected = TwoTypeGrid(kBbr15To19, {});
  for (Integer index : {0, 1, 2}) ExpectGrid(Applied(index), expected, index);
}

TEST(OlderSheetTables, Bbr20And21SetsWriteEveryCellOfTheirTable) {
  const Grid expected = TwoTypeGrid(kBbr15To19, kBbr20To21Changes);
  for (Integer index : {3, 4}) ExpectGrid(Applied(index), expected, index);
}

// ---- BBR 22 and 24: building types 0..5 of the type list, zones 1..4 -----------------------------

constexpr Single N = 9999;  // no requirement
#define QN7_ALL4(v) {v, v, v, v}
#define QN7_DASH4 {kDash, kDash, kDash, kDash}

// Types: 0 Småhus, 1 Småhus < 50 m², 2 Flerbostadshus, 3 Flerbostadshus with small flats,
// 4 Lokaler, 5 Lokaler < 50 m².
struct SixTypeRow {
  OlderTable table;
  Single type[6][4];
};

constexpr SixTypeRow kBbr22To24[kTables] = {
    {OlderTable::SpecReq,
     {{130, 110, 90, 80}, QN7_ALL4(N), {115, 100, 80, 75}, {125, 110, 90, 80}, {105, 90, 70, 65}, QN7_ALL4(N)}},
    {OlderTable::ElSpecReq,
     {{95, 75, 55, 50}, QN7_ALL4(N), {85, 65, 50, 45}, {90, 70, 55, 50}, {85, 65, 50, 45}, {95, 75, 55, 55}}},
    {OlderTable::UmReq,
     {QN7_ALL4(0.40f), QN7_ALL4(0.33f), QN7_ALL4(0.40f), QN7_ALL4(0.40f), QN7_ALL4(0.60f), QN7_ALL4(0.33f)}},
    {OlderTable::InstPowerReq,
     {{5.5f, 5.0f, 4.5f, 4.5f}, QN7_ALL4(N), {5.5f, 5.0f, 4.5f, 4.5f}, {5.5f, 5.0f, 4.5f, 4.5f},
      {5.5f, 5.0f, 4.5f, 4.5f}, QN7_ALL4(N)}},
    {OlderTable::AreaPowerAdd,
     {{0.035f, 0.030f, 0.025f, 0.025f}, {0.035f, 0.030f, 0.025f, 0.025f}, {0.035f, 0.030f, 0.025f, 0.025f},
      {0.035f, 0.030f, 0.025f, 0.025f}, {0.035f, 0.030f, 0.025f, 0.025f}, {0.035f, 0.030f, 0.025f, 0.025f}}},
    {OlderTable::FlowPowerAdd,
     {QN7_DASH4, QN7_DASH4, QN7_DASH4, QN7_DASH4, {0.030f, 0.026f, 0.022f, 0.022f}, {0.030f, 0.026f, 0.022f, 0.022f}}},
    {OlderTable::FlowAddReq,
     {QN7_ALL4(0), QN7_ALL4(0), QN7_ALL4(0), QN7_ALL4(0), {110, 90, 70, 70}, {110, 90, 70, 70}}},
    {OlderTable::ElFlowAddReq,
     {QN7_ALL4(0), QN7_ALL4(0), QN7_ALL4(0), QN7_ALL4(0), {65, 55, 45, 45}, {65, 55, 45, 45}}},
};
#undef QN7_ALL4
#undef QN7_DASH4

TEST(OlderSheetTables, Bbr22And24SetsWriteEveryCellOfTheirTable) {
  Grid expected = Untouched();
  for (const SixTypeRow& row : kBbr22To24)
    for (int type = 0; type < 6; ++type)
      for (int zone = 1; zone <= 4; ++zone) expected[static_cast<int>(row.table)][type][zone] = row.type[type][zone - 1];
  for (Integer index : {5, 6}) ExpectGrid(Applied(index), expected, index);
}

TEST(OlderSheetTables, TheEstonianRulesAndUnknownIndexesWriteNothing) {
  for (Integer index : {-1, 7, 8}) ExpectGrid(Applied(index), Untouched(), index);
}

// ---- Premises and dwellings before BBR 22, by version index and zone option -------------------

// Zone options count from the south: for BBR 16 to 21 option 0 is zone III and 2 zone I; for
// BBR 15 option 0 the southern and 1 the northern zone.
struct PremisesCase {
  Integer version, option;
  Integer limit;
  Single coeff;
  Integer elLimit;
  Single elCoeff;
  Single p0, pa, pq;
};

constexpr PremisesCase kPremises[] = {
    {0, 0, 100, 70, 100, 70, 0, 0, 0},          {0, 1, 120, 90, 120, 90, 0, 0, 0},
    {1, 0, 100, 70, 55, 45, 4.5f, 0.025f, 0.022f}, {1, 1, 120, 90, 75, 55, 5.0f, 0.03f, 0.026f},
    {1, 2, 140, 110, 95, 65, 5.5f, 0.035f, 0.03f}, {2, 0, 80, 70, 55, 45, 4.5f, 0.025f, 0.022f},
    {2, 1, 100, 90, 75, 55, 5.0f, 0.03f, 0.026f},  {2, 2, 120, 110, 95, 65, 5.5f, 0.035f, 0.03f},
    {3, 0, 80, 70, 55, 45, 4.5f, 0.025f, 0.022f},  {3, 1, 100, 90, 75, 55, 5.0f, 0.03f, 0.026f},
    {3, 2, 120, 110, 95, 65, 5.5f, 0.035f, 0.03f}, {4, 0, 80, 70, 55, 45, 4.5f, 0.025f, 0.022f},
    {4, 1, 100, 90, 75, 55, 5.0f, 0.03f, 0.026f},  {4, 2, 120, 110, 95, 65, 5.5f, 0.035f, 0.03f},
};

TEST(OlderSheetTables, PremisesRequirementOfEveryVersionZoneAndHeating) {
  for (const PremisesCase& c : kPremises)
    for (bool electric : {false, true}) {
      SCOPED_TRACE(testing::Message() << "version " << c.version << " option " << c.option << " electric "
                                      << electric);
      OlderPremisesRequirement p;
      ASSERT_TRUE(OlderPremisesValues(c.version, c.option, electric, p));
      EXPECT_EQ(p.maxSpecEnergy, electric ? c.elLimit : c.limit);
      EXPECT_EQ(p.flowAddCoeff, electric ? c.elCoeff : c.coeff);
      // Power limits belong to electric heating only.
      EXPECT_EQ(p.p0, electric ? c.p0 : 0);
      EXPECT_EQ(p.pa, electric ? c.pa : 0);
      EXPECT_EQ(p.pq, electric ? c.pq : 0);
    }
}

struct DwellingCase {
  Integer version, option;
  Integer elLimit, limit;
  Single elMeanU, meanU;  // 0: no U line
  Single p0, pa;
};

constexpr DwellingCase kDwellings[] = {
    {0, 0, 75, 110, 0, 0, 0, 0},          {0, 1, 95, 130, 0, 0, 0, 0},
    {1, 0, 55, 110, 0.4f, 0.5f, 4.5f, 0.025f}, {1, 1, 75, 130, 0.4f, 0.5f, 5.0f, 0.03f},
    {1, 2, 95, 150, 0.4f, 0.5f, 5.5f, 0.035f}, {2, 0, 55, 90, 0.4f, 0.4f, 4.5f, 0.025f},
    {2, 1, 75, 110, 0.4f, 0.4f, 5.0f, 0.03f},  {2, 2, 95, 130, 0.4f, 0.4f, 5.5f, 0.035f},
    {3, 0, 55, 90, 0.4f, 0.4f, 4.5f, 0.025f},  {3, 1, 75, 110, 0.4f, 0.4f, 5.0f, 0.03f},
    {3, 2, 95, 130, 0.4f, 0.4f, 5.5f, 0.035f}, {4, 0, 55, 90, 0.4f, 0.4f, 4.5f, 0.025f},
    {4, 1, 75, 110, 0.4f, 0.4f, 5.0f, 0.03f},  {4, 2, 95, 130, 0.4f, 0.4f, 5.5f, 0.035f},
};

TEST(OlderSheetTables, DwellingRequirementOfEveryVersionZoneAndHeating) {
  for (const DwellingCase& c : kDwellings)
    for (bool electric : {false, true}) {
      SCOPED_TRACE(testing::Message() << "version " << c.version << " option " << c.option << " electric "
                                      << electric);
      OlderDwellingRequirement d;
      ASSERT_TRUE(OlderDwellingValues(c.version, c.option, electric, d));
      EXPECT_EQ(d.maxSpecEnergy, electric ? c.elLimit : c.limit);
      EXPECT_EQ(d.meanULimit, electric ? c.elMeanU : c.meanU);
      EXPECT_EQ(d.p0, electric ? c.p0 : 0);
      EXPECT_EQ(d.pa, electric ? c.pa : 0);
    }
}

// Options the versions do not have give nothing: BBR 15 has two zones, BBR 16 to 21 three (BBR 16
// premises, electrically heated, also read a fourth option as zone I); BBR 22 on come from the
// tables.
TEST(OlderSheetTables, OptionsOutsideAVersionsZonesGiveNoRequirement) {
  OlderPremisesRequirement p;
  OlderDwellingRequirement d;
  for (bool electric : {false, true}) {
    for (Integer option : {-1, 2, 3}) {
      EXPECT_FALSE(OlderPremisesValues(0, option, electric, p)) << option;
      EXPECT_FALSE(OlderDwellingValues(0, option, electric, d)) << option;
    }
    for (Integer version : {1, 2, 3, 4})
      for (Integer option : {-1, 3, 4}) {
        const bool bbr16FourthOption = version == 1 && option == 3 && electric;
        EXPECT_EQ(OlderPremisesValues(version, option, electric, p), bbr16FourthOption) << version << " " << option;
        EXPECT_FALSE(OlderDwellingValues(version, option, electric, d)) << version << " " << option;
      }
    for (Integer version : {5, 6, 7}) {
      EXPECT_FALSE(OlderPremisesValues(version, 0, electric, p)) << version;
      EXPECT_FALSE(OlderDwellingValues(version, 0, electric, d)) << version;
    }
  }
  ASSERT_TRUE(OlderPremisesValues(1, 3, true, p));
  EXPECT_EQ(p.maxSpecEnergy, 95);
  EXPECT_EQ(p.flowAddCoeff, 65);
  EXPECT_EQ(p.p0, 5.5f);
  EXPECT_EQ(p.pa, 0.035f);
  EXPECT_EQ(p.pq, 0.03f);
}

}  // namespace older_sheet_tables_test
}  // namespace qn7
