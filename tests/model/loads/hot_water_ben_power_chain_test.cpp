// The power and flow chain of the 2017 hot-water dialog: which fields are typed, shown and
// computed for each input type, and the worked figures carried from field to field as shown.
#include "model/loads/hot_water_ben_power_chain.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/locale_signs.h"

namespace qn7 {
namespace {

class HotWaterBenPowerChain : public ::testing::Test {
 protected:
  HotWaterBenPowerChain() {
    in.buildingArea = 1000;
    in.areaPerFlat = "80";
    in.gm = 0.08f;  // entry 2's set
    in.Fi = 0.015f;
    in.a = 3.1f;
    in.racp = 4.18f;
    in.tempDiffSummer = in.tempDiffWinter = 50;
    f.text[kBenFieldArea] = "1000";
    f.text[kBenFieldFlowPerFlat] = "0.2";
    f.text[kBenFieldAccumulator] = "0";
  }
  ScopedLocaleSigns signs_{LocaleSigns{}};
  HotWaterBenChainInput in;
  HotWaterBenChainFields f;
};

TEST_F(HotWaterBenPowerChain, AreaCarriesThroughFlatsFlowsAndPower) {
  struct Case {
    const char* area;
    const char* perFlat;
    const char* accumulator;
    Single peak;
    const char *flats, *normFlow, *probable, *power, *specific;
  };
  // 1000 / 80 = 12.5 -> 12 flats; 12 x 0.2 = 2.4 l/s; q = 0.08 + 0.015 x 2.32 + 3.1 x
  // sqrt(0.0012) x sqrt(2.32) = 0.278 -> "0.3"; 0.3 x 50 x 4.18 = 62.7 kW, 62.7 W/m2.
  const Case cases[] = {
      {"1000", "80", "0", 0, "12", "2.4", "0.3", "62.700", "62.7"},
      // 500 l: 62.7 x 0.3 / 500 = 0.0376 kW; the estimated peak 2 kW stands in when larger.
      {"1000", "80", "500", 0, "12", "2.4", "0.3", "0.038", "0.0"},
      {"1000", "80", "500", 2, "12", "2.4", "0.3", "2.000", "2.0"},
      // An accumulator below the flow reduces nothing: 0.3 >= 0.2.
      {"1000", "80", "0.2", 2, "12", "2.4", "0.3", "62.700", "62.7"},
      // 1100 / 80 = 13.75 -> 14; 2.8 l/s; q = 0.08 + 0.0408 + 3.1 x 0.034641 x 1.6492 = 0.2979.
      {"1100", "80", "0", 0, "14", "2.8", "0.3", "62.700", "57.0"},
      // No area per flat: no flats, no flow and no power.
      {"1000", "0", "0", 0, "Area per läg. är noll", "0.0", "0.0", "0.000", "0.0"},
      // 3 000 000 / 80 = 37500 flats, beyond a 16-bit count: refused.
      {"3000000", "80", "0", 0, "-", "0.0", "0.0", "0.000", "0.0"},
      // A typed area of 0: no specific power.
      {"0", "80", "0", 0, "0", "0.0", "0.0", "0.000", "Area är noll"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.area) + " " + c.perFlat + " " + c.accumulator);
    in.entry = kBenEntryArea;
    in.areaPerFlat = c.perFlat;
    in.peakPowerEstimate = c.peak;
    f.text[kBenFieldArea] = c.area;
    f.text[kBenFieldAccumulator] = c.accumulator;
    RunHotWaterBenPowerChain(in, f);
    EXPECT_EQ(f.text[kBenFieldArea], c.area);
    EXPECT_EQ(f.text[kBenFieldFlats], c.flats);
    EXPECT_EQ(f.text[kBenFieldNormFlow], c.normFlow);
    EXPECT_EQ(f.text[kBenFieldProbableFlow], c.probable);
    EXPECT_EQ(f.text[kBenFieldPower], c.power);
    EXPECT_EQ(f.text[kBenFieldSpecificPower], c.specific);
  }
}

TEST_F(HotWaterBenPowerChain, EachEntryTypesOneFieldHidesThoseBeforeAndComputesThoseAfter) {
  struct Case {
    int entry;
    bool same;
    bool typed[kBenFieldCount];
    bool shown[kBenFieldCount];
  };
  // Fields: area, flats, flow per flat, norm flow, probable flow, accumulator, power, specific.
  const Case cases[] = {
      {kBenEntryArea, false, {1, 0, 1, 0, 0, 1, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1}},
      {kBenEntryArea, true, {0, 0, 1, 0, 0, 1, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1}},
      {kBenEntryFlats, false, {0, 1, 1, 0, 0, 1, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1}},
      {kBenEntryNormFlow, false, {0, 0, 1, 1, 0, 1, 0, 0}, {1, 0, 0, 1, 1, 1, 1, 1}},
      {kBenEntryProbableFlow, false, {0, 0, 1, 0, 1, 1, 0, 0}, {1, 0, 0, 0, 1, 1, 1, 1}},
      {kBenEntryPower, false, {0, 0, 1, 0, 0, 1, 1, 0}, {1, 0, 0, 0, 0, 0, 1, 1}},
      {kBenEntrySpecificPower, false, {0, 0, 1, 0, 0, 1, 0, 1}, {1, 0, 0, 0, 0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    in.entry = c.entry;
    in.areaSameAsBuilding = c.same;
    in.buildingArea = 900;
    f.text[kBenFieldArea] = "1000";
    RunHotWaterBenPowerChain(in, f);
    for (int i = 0; i < kBenFieldCount; ++i) {
      EXPECT_EQ(f.typed[i], c.typed[i]) << i;
      EXPECT_EQ(f.shown[i], c.shown[i]) << i;
    }
    // A computed area is the building's.
    EXPECT_EQ(f.text[kBenFieldArea], c.typed[kBenFieldArea] ? "1000" : "900");
  }
}

TEST_F(HotWaterBenPowerChain, TypedFlowsAndPowersCarryOn) {
  // Typed flats: 1 flat x 0.2 l/s = 0.2.
  in.entry = kBenEntryFlats;
  f.text[kBenFieldFlats] = "1";
  RunHotWaterBenPowerChain(in, f);
  EXPECT_EQ(f.text[kBenFieldFlats], "1");
  EXPECT_EQ(f.text[kBenFieldNormFlow], "0.2");
  // Typed probable flow 0.3 l/s: 62.7 kW as from the area.
  in.entry = kBenEntryProbableFlow;
  f.text[kBenFieldProbableFlow] = "0.3";
  RunHotWaterBenPowerChain(in, f);
  EXPECT_EQ(f.text[kBenFieldPower], "62.700");
  // The smaller temperature rise counts: 0.3 x 40 x 4.18 = 50.16.
  in.tempDiffWinter = 40;
  RunHotWaterBenPowerChain(in, f);
  EXPECT_EQ(f.text[kBenFieldPower], "50.160");
  // Typed power 58 kW on 1000 m2: 58.0 W/m2.
  in.entry = kBenEntryPower;
  f.text[kBenFieldPower] = "58";
  RunHotWaterBenPowerChain(in, f);
  EXPECT_EQ(f.text[kBenFieldPower], "58");
  EXPECT_EQ(f.text[kBenFieldSpecificPower], "58.0");
  // Typed 20 W/m2 on 1000 m2: 20 kW; on no area, no power.
  in.entry = kBenEntrySpecificPower;
  f.text[kBenFieldSpecificPower] = "20";
  RunHotWaterBenPowerChain(in, f);
  EXPECT_EQ(f.text[kBenFieldPower], "20.000");
  EXPECT_EQ(f.text[kBenFieldSpecificPower], "20");
  in.buildingArea = 0;
  RunHotWaterBenPowerChain(in, f);
  EXPECT_EQ(f.text[kBenFieldPower], "0.000");
}

}  // namespace
}  // namespace qn7
