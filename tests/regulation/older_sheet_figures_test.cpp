#include "regulation/older_sheet_figures.h"

#include <gtest/gtest.h>


namespace qn7 {
namespace older_figures_test {

// The value a version's set writes into a cell, or nothing.
bool Written(Integer version, OlderTable table, int type, int zone, Single& value) {
  bool found = false;
  for (const OlderStandardRow& row : OlderStandardRows(version))
    if (row.table == table && row.type == type && zone >= 1 && zone <= row.zones) {
      value = row.value[zone - 1];
      found = true;
    }
  return found;
}

TEST(OlderSheetStandardSets, WriteTheVersionsCellsAndLeaveTheRest) {
  struct Case {
    Integer version;
    OlderTable table;
    int type, zone;
    bool written;
    Single value;
  };
  const Case cases[] = {
      {0, OlderTable::SpecReq, 1, 1, true, 150},  // BBR 15-19 dwellings, northern zone
      {2, OlderTable::SpecReq, 2, 3, true, 100},
      {2, OlderTable::UmReq, 2, 2, true, 0.7f},
      {1, OlderTable::FlowPowerAdd, 1, 1, false, 0},  // dwellings have no flow addition to power
      {1, OlderTable::SpecReq, 1, 4, false, 0},      // no fourth zone before BBR 22
      {1, OlderTable::SpecReq, 4, 1, false, 0},      // nor the later building types
      {3, OlderTable::SpecReq, 1, 3, true, 90},      // BBR 20/21 lower the limits
      {4, OlderTable::UmReq, 2, 1, true, 0.6f},
      {5, OlderTable::SpecReq, 1, 2, true, 9999},    // small houses: no requirement
      {6, OlderTable::ElSpecReq, 5, 4, true, 55},
      {5, OlderTable::InstPowerReq, 5, 1, true, 9999},
      {5, OlderTable::FlowPowerAdd, 3, 1, false, 0},
      {6, OlderTable::FlowPowerAdd, 4, 4, true, 0.022f},
      {5, OlderTable::UmReq, 1, 3, true, 0.33f},
      {5, OlderTable::ElFlowAddReq, 4, 1, true, 65},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "version " << c.version << " type " << c.type << " zone " << c.zone);
    Single value = -1;
    EXPECT_EQ(Written(c.version, c.table, c.type, c.zone, value), c.written);
    if (c.written) {
      EXPECT_EQ(value, c.value);
    }
  }
  EXPECT_TRUE(OlderStandardRows(7).empty());  // the Estonian rules keep the tables
  EXPECT_TRUE(OlderStandardRows(-1).empty());
}

TEST(OlderSheetRequirementValues, PremisesAndDwellingsByVersionZoneAndHeating) {
  OlderPremisesRequirement p;
  // BBR 15 does not look at the heating and gives no power limits.
  ASSERT_TRUE(OlderPremisesValues(0, 1, true, p));
  EXPECT_EQ(p.maxSpecEnergy, 120);
  EXPECT_EQ(p.flowAddCoeff, 90);
  EXPECT_EQ(p.p0, 0);
  // BBR 16 electric takes a fourth option as zone I; BBR 19 does not.
  ASSERT_TRUE(OlderPremisesValues(1, 3, true, p));
  EXPECT_EQ(p.maxSpecEnergy, 95);
  EXPECT_EQ(p.p0, 5.5f);
  EXPECT_EQ(p.pq, 0.03f);
  EXPECT_FALSE(OlderPremisesValues(1, 3, false, p));
  EXPECT_FALSE(OlderPremisesValues(2, 3, true, p));
  ASSERT_TRUE(OlderPremisesValues(4, 0, false, p));
  EXPECT_EQ(p.maxSpecEnergy, 80);
  EXPECT_EQ(p.flowAddCoeff, 70);
  EXPECT_FALSE(OlderPremisesValues(5, 0, false, p));  // BBR 22 comes from the tables

  OlderDwellingRequirement d;
  ASSERT_TRUE(OlderDwellingValues(1, 2, false, d));
  EXPECT_EQ(d.maxSpecEnergy, 150);
  EXPECT_EQ(d.meanULimit, 0.5f);
  ASSERT_TRUE(OlderDwellingValues(1, 2, true, d));
  EXPECT_EQ(d.meanULimit, 0.4f);
  ASSERT_TRUE(OlderDwellingValues(2, 0, true, d));
  EXPECT_EQ(d.maxSpecEnergy, 55);
  EXPECT_EQ(d.p0, 4.5f);
  EXPECT_EQ(d.pa, 0.025f);
  ASSERT_TRUE(OlderDwellingValues(0, 0, true, d));
  EXPECT_EQ(d.maxSpecEnergy, 75);
  EXPECT_EQ(d.meanULimit, 0);  // no U line for BBR 15
  EXPECT_FALSE(OlderDwellingValues(3, 3, false, d));
}

TEST(OlderSheetPower, AdditionsStartAboveTheBaseAreaAndFlow) {
  EXPECT_EQ(OlderAreaAddition(130, 0.035f), 0);
  EXPECT_NEAR(OlderAreaAddition(131, 0.035f), 0.035, 1e-6);
  EXPECT_NEAR(OlderAreaAddition(1000, 0.035f), 30.45, 1e-4);  // 870 x 0.035
  EXPECT_EQ(OlderFlowAddition(0.35f, 0.03f, 1000), 0);
  EXPECT_NEAR(OlderFlowAddition(0.5f, 0.03f, 1000), 4.5, 1e-4);  // 0.03 x 0.15 x 1000
  // A dwelling's limit: 4.5 + 0.025 x (330 - 130) = 9.5; never below P0.
  EXPECT_EQ(OlderDwellingMaxPower(4.5f, 0.025f, 330), 9.5f);
  EXPECT_EQ(OlderDwellingMaxPower(4.5f, 0.025f, 100), 4.5f);
}

}  // namespace older_figures_test
}  // namespace qn7
