/*
 * Checks UmClass, which works out areas, heat loss (UA) and mean U-values for a building from its
 * envelope input and three lists of thermal bridges: area, linear and point. Directions run 0
 * roof, 1 south, 2 east, 3 west, 4 north, 5 slab. The usual path is to fill the input through Bv()
 * or Work(), raise a list's count, write its groups, run IntegratedCalc and then read the getters
 * per direction. Aktuell follows along: changes set it to 0 and a finished calculation sets it to
 * -1. The input sets and the model behind Um() are shared by the whole program, so the fixture
 * resets the model and the work set around each test.
 */
#include "model/envelope/um_class.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/runtime_error.h"
#include "envelope_test_support.h"
#include "model/envelope/construction_work_set.h"
#include "model/input/bv_input.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

// A building with every kind of envelope part, in input set 0:
//   roof 100 m² (U 0.1) with 10 m² of roof windows (U 1.2)
//   south 100 m² (U 0.2), windows 20 m² (U 1.0), doors 2 m² (U 1.5): net 78 m²
//   east 50 m² (U 0.2), windows 5 m² (U 1.0)
//   west 50 m² (U 0.2)
//   north 100 m² (U 0.2), windows 10 m² (U 1.0), doors 2 m² (U 1.0): net 88 m²
//   slab 120 m² (U 0.15)
void SetBuilding(BvInput& b) {
  // In these rows element 0 is the gross area and element 2 the U-value; the roof keeps its
  // windows in elements 3 (area) and 6 (U-value). Gross areas include the openings, so the roof's
  // net area is 100 - 10 = 90 m².
  b.Bv_Roof[0] = 100;
  b.Bv_Roof[2] = 0.1f;
  b.Bv_Roof[3] = 10;
  b.Bv_Roof[6] = 1.2f;
  const float gross[4] = {100, 50, 50, 100};
  const float window[4] = {20, 5, 0, 10};
  const float door[4] = {2, 0, 0, 2};
  const float doorU[4] = {1.5f, 0, 0, 1.0f};
  // The facade index here starts at 0 for south, while UmClass counts the roof as direction 0.
  // Facade f is therefore direction f + 1 in the tests: f = 3 is north, direction 4.
  for (int f = 0; f < 4; ++f) {
    b.Bv_Wall(f, 0) = gross[f];
    b.Bv_Wall(f, 2) = 0.2f;
    b.Bv_Window(f, 0) = window[f];
    b.Bv_Window(f, 2) = 1.0f;
    b.Bv_PortArea[f] = door[f];
    b.Bv_PortUVal[f] = doorU[f];
  }
  b.Bv_Base[0] = 120;
  b.Bv_Base[2] = 0.15f;
}

// Both suites in this file run on this fixture. It starts each test with a fresh program-wide
// model and an empty work set, and clears both again afterwards so that no values reach the next
// test.
class UmFixture : public test::EnvelopeFileTest {
 protected:
  void SetUp() override {
    EnvelopeFileTest::SetUp();
    resetUm();
    resetWork();
    // Text 4157 is the prefix of a new point group's name; the group number is appended directly,
    // so the trailing space is needed to get "Punktgrupp 2".
    popt().Language().SetStrings(4157, "Punktgrupp ");
  }
  void TearDown() override {
    resetUm();
    resetWork();
    EnvelopeFileTest::TearDown();
  }

  // Collects the message boxes that UmClass raises, so a test can compare their prompts or show
  // that there were none.
  ScriptedMessageBoxes boxes_;
};

using UmClassTest = UmFixture;

// The groups of the worked example:
//   area 1: U 0.5, 2 m² per item, 3 items on the east wall            -> 3.0 W/K, 6 m²
//   linear 1: psi 0.05, 10 m per item, 2 on the roof, 4 on the slab   -> 1.0 and 2.0 W/K
//   linear 2: psi 0.1, 1 m per item, 0.5 per m² on the south wall     -> 0.1 * 0.5 * 78 = 3.9 W/K
//   point 1: chi 0.1, 0.5 per m² on the south wall                    -> 3.9 W/K
//   point 2: chi 0.2, 10 items on the north wall                      -> 2.0 W/K
void AddExampleGroups(UmClass& um) {
  // The count has to be raised before the groups are written: beyond its storage the area list
  // drops values and the linear list raises an error.
  um.SetArea_Bridge_Nr(1);
  um.SetArea_Bridge_Name(1, "Balkong");
  um.SetArea_Bridge_Uvalue(1, 0.5f);
  um.SetArea_Bridge_Area(1, 2);
  // Quantity mode 0 takes the number as a count of items, mode 1 as items per m² of net area. Here
  // 3 items * 2 m² * 0.5 gives 3.0 W/K on the east wall.
  um.SetArea_Bridge_Meas(1, 0);
  um.SetArea_Bridge_NumberPerDirection(2, 1, 3);

  um.SetLength_Bridge_Nr(2);
  um.SetLength_Bridge_Uvalue(1, 0.05f);
  um.SetLength_Bridge_Length(1, 10);
  um.SetLength_Bridge_Meas(1, 0);
  um.SetLength_Bridge_NumberPerDirection(0, 1, 2);
  um.SetLength_Bridge_NumberPerDirection(5, 1, 4);
  um.SetLength_Bridge_Uvalue(2, 0.1f);
  um.SetLength_Bridge_Length(2, 1);
  um.SetLength_Bridge_Meas(2, 1);
  um.SetLength_Bridge_NumberPerDirection(1, 2, 0.5f);

  um.SetPoint_Bridge_Nr(2);
  // A new point group starts with one item in each direction. Without clearing these, the two
  // groups would add heat loss in directions that the example leaves empty.
  for (int d = 0; d < 6; ++d) {
    um.SetPoint_Bridge_NumberPerDirection(static_cast<Integer>(d), 1, 0);
    um.SetPoint_Bridge_NumberPerDirection(static_cast<Integer>(d), 2, 0);
  }
  um.SetPoint_Bridge_Uvalue(1, 0.1f);
  um.SetPoint_Bridge_Meas(1, 1);
  um.SetPoint_Bridge_NumberPerDirection(1, 1, 0.5f);
  um.SetPoint_Bridge_Uvalue(2, 0.2f);
  um.SetPoint_Bridge_Meas(2, 0);
  um.SetPoint_Bridge_NumberPerDirection(4, 2, 10);
}

// Storage and count are separate: each list starts with storage for group 1 although its count is
// 0.
TEST_F(UmClassTest, AFreshModelHasNoGroupsAndCountsTheBridgesAsIncluded) {
  UmClass um;
  EXPECT_EQ(um.Exist, 1);
  EXPECT_EQ(um.Mode, 0);
  EXPECT_EQ(um.Aktuell, 0);
  EXPECT_EQ(um.TotalNrBridge(), 0);
  EXPECT_EQ(um.AreaStorageTop(), 1);
  EXPECT_EQ(um.LengthStorageTop(), 1);
  EXPECT_EQ(um.PointStorageTop(), 1);
  for (Integer d = 0; d < 6; ++d) EXPECT_EQ(um.Total_UA(d), 0.0f);
}

// Traces one building through the whole calculation. South: 78 m² * 0.2 = 15.6, plus windows 20
// and doors 3 gives 38.6; the bridges add 3.9 + 3.9 = 7.8, so the total is 46.4 W/K, and over 100
// m² gross the U-value is 0.464.
TEST_F(UmClassTest, CombinesAreasWindowsDoorsAndAllThreeBridgeKinds) {
  SetBuilding(Bv());
  UmClass um;
  // Exist is set against its initial value of 1, so that the check after the calculation can tell
  // whether it was changed.
  um.Exist = 0;
  AddExampleGroups(um);
  EXPECT_EQ(um.IntegratedCalc(0), 1);
  EXPECT_EQ(um.Aktuell, -1);
  EXPECT_EQ(um.Exist, 0);  // unchanged when bridges face the outdoor air

  // The last columns follow from the earlier ones: total = noBridges + bridges, netDirection =
  // netUA + bridges, and u = total / gross.
  struct Row {
    int d;
    float gross, net, netUA, window, windowUA, port, portUA;
    float areaUA, areaSurface, lengthUA, pointUA, bridges, noBridges, total, netDirection, u;
  };
  // Area bridges take their surface out of the net area. East: 50 - 5 (windows) - 6 (bridges) = 39
  // m², and 39 * 0.2 = 7.8 W/K.
  const Row rows[] = {
      {0, 100, 90, 9.0f, 10, 12.0f, 0, 0, 0, 0, 1.0f, 0, 1.0f, 21.0f, 22.0f, 10.0f, 0.22f},
      {1, 100, 78, 15.6f, 20, 20.0f, 2, 3.0f, 0, 0, 3.9f, 3.9f, 7.8f, 38.6f, 46.4f, 23.4f, 0.464f},
      {2, 50, 39, 7.8f, 5, 5.0f, 0, 0, 3.0f, 6.0f, 0, 0, 3.0f, 12.8f, 15.8f, 10.8f, 0.316f},
      {3, 50, 50, 10.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10.0f, 10.0f, 10.0f, 0.2f},
      {4, 100, 88, 17.6f, 10, 10.0f, 2, 2.0f, 0, 0, 0, 2.0f, 2.0f, 29.6f, 31.6f, 19.6f, 0.316f},
      {5, 120, 120, 18.0f, 0, 0, 0, 0, 0, 0, 2.0f, 0, 2.0f, 18.0f, 20.0f, 20.0f, 20.0f / 120.0f},
  };
  constexpr float e = 1e-4f;
  for (const Row& r : rows) {
    const Integer d = static_cast<Integer>(r.d);
    SCOPED_TRACE(r.d);
    EXPECT_NEAR(um.Total_Area(d), r.gross, e);
    EXPECT_NEAR(um.NetArea(d), r.net, e);
    EXPECT_NEAR(um.NetArea_UA(d), r.netUA, e);
    EXPECT_NEAR(um.Window_Area(d), r.window, e);
    EXPECT_NEAR(um.Window_UA(d), r.windowUA, e);
    EXPECT_NEAR(um.Port_Area(d), r.port, e);
    EXPECT_NEAR(um.Port_UA(d), r.portUA, e);
    EXPECT_NEAR(um.Area_Bridge_Direction_UA(d), r.areaUA, e);
    EXPECT_NEAR(um.Area_Bridge_Direction_Area(d), r.areaSurface, e);
    EXPECT_EQ(um.Area_Bridge_Direction_Uvalue(d), 0.0f);
    EXPECT_NEAR(um.Length_Bridge_Direction_UA(d), r.lengthUA, e);
    EXPECT_NEAR(um.Point_Bridge_Direction_UA(d), r.pointUA, e);
    EXPECT_NEAR(um.AllCoolBridge_Direction_UA(d), r.bridges, e);
    EXPECT_NEAR(um.All_NoCoolBridge_Direction_UA(d), r.noBridges, e);
    EXPECT_NEAR(um.Total_UA(d), r.total, e);
    EXPECT_NEAR(um.Net_Direction_UA(d), r.netDirection, e);
    EXPECT_NEAR(um.Total_Uvalue(d), r.u, e);
    // The second names give the same values.
    EXPECT_EQ(um.All_Direction_Area(d), um.Total_Area(d));
    EXPECT_EQ(um.All_Direction_NetArea_Area(d), um.NetArea(d));
    EXPECT_EQ(um.All_Direction_NetArea_UA(d), um.NetArea_UA(d));
    EXPECT_EQ(um.All_Direction_Window_Area(d), um.Window_Area(d));
    EXPECT_EQ(um.All_Direction_Window_UA(d), um.Window_UA(d));
    EXPECT_EQ(um.All_Direction_Port_Area(d), um.Port_Area(d));
    EXPECT_EQ(um.All_Direction_Port_UA(d), um.Port_UA(d));
    EXPECT_EQ(um.All_Direction_UA(d), um.Total_UA(d));
    EXPECT_EQ(um.All_Direction_Uvalue(d), um.Total_Uvalue(d));
  }
  // The slab faces the ground: its bridges are not counted towards the outdoor air.
  EXPECT_NEAR(um.AllCoolBridge_ToFTemp_UA(), 1.0f + 7.8f + 3.0f + 2.0f, e);
  EXPECT_NEAR(um.AllCoolBridge_ToUnderBuildingTemp_UA(), 2.0f, e);
  EXPECT_EQ(um.TotalNrBridge(), 5);
  EXPECT_TRUE(boxes_.Records().empty());
}

// With no groups the calculation itself raises Exist from 0 to 1, and the net UA of each direction
// has no bridge share on top of the plain surface.
TEST_F(UmClassTest, WithoutGroupsTheResultIsZeroAndTheBridgesCountAsIncluded) {
  SetBuilding(Bv());
  UmClass um;
  um.Exist = 0;
  EXPECT_EQ(um.IntegratedCalc(0), 0);
  EXPECT_EQ(um.Exist, 1);
  for (Integer d = 0; d < 6; ++d) EXPECT_EQ(um.Net_Direction_UA(d), um.NetArea_UA(d)) << d;
}

// The single group gives 0.5 * 4 m * 1 = 2.0 W/K on the slab. That is enough to raise the slab's
// total to 20, but the return value and Exist depend only on bridges towards the outdoor air, so
// the result is the same as without groups.
TEST_F(UmClassTest, BridgesOnlyOnTheSlabDoNotCountTowardsTheOutdoorAir) {
  SetBuilding(Bv());
  UmClass um;
  um.Exist = 0;
  um.SetLength_Bridge_Nr(1);
  um.SetLength_Bridge_Uvalue(1, 0.5f);
  um.SetLength_Bridge_Length(1, 4);
  um.SetLength_Bridge_NumberPerDirection(5, 1, 1);
  EXPECT_EQ(um.IntegratedCalc(0), 0);
  EXPECT_EQ(um.Exist, 1);
  EXPECT_EQ(um.AllCoolBridge_ToFTemp_UA(), 0.0f);
  EXPECT_FLOAT_EQ(um.AllCoolBridge_ToUnderBuildingTemp_UA(), 2.0f);
  EXPECT_FLOAT_EQ(um.Total_UA(5), 18.0f + 2.0f);
}

// Modes other than 0 and 1 are undefined. Group 1 leaves -1 in every direction, and group 2 then
// adds 1.0 * 1 m² * 4 = 4 on the west wall, giving 3 there. The order of the groups matters for
// this result.
TEST_F(UmClassTest, AnUndefinedQuantityModeSetsTheSumToMinusOneAndLaterGroupsAddToIt) {
  SetBuilding(Bv());
  UmClass um;
  um.SetArea_Bridge_Nr(2);
  um.SetArea_Bridge_Meas(1, 2);
  um.SetArea_Bridge_Uvalue(2, 1.0f);
  um.SetArea_Bridge_Area(2, 1);
  um.SetArea_Bridge_NumberPerDirection(3, 2, 4);
  um.IntegratedCalc(0);
  for (Integer d = 0; d < 6; ++d) {
    const float added = d == 3 ? 4.0f : 0.0f;
    EXPECT_FLOAT_EQ(um.Area_Bridge_Direction_UA(d), -1.0f + added) << d;
    EXPECT_FLOAT_EQ(um.Area_Bridge_Direction_Area(d), -1.0f + added) << d;
  }
  // The same for a linear and a point group.
  um.SetLength_Bridge_Nr(1);
  um.SetLength_Bridge_Meas(1, 7);
  um.SetPoint_Bridge_Nr(1);
  um.SetPoint_Bridge_Meas(1, -1);
  um.IntegratedCalc(0);
  for (Integer d = 0; d < 6; ++d) {
    EXPECT_EQ(um.Length_Bridge_Direction_UA(d), -1.0f) << d;
    EXPECT_EQ(um.Point_Bridge_Direction_UA(d), -1.0f) << d;
  }
}

// The roof windows alone give 5 * 1.2 = 6 W/K. With a gross area of 0 there is nothing to divide
// by, so the windows' U-value stands in as the mean.
TEST_F(UmClassTest, ARoofWithoutAreaTakesTheRoofWindowUValue) {
  BvInput& b = Bv();
  b.Bv_Roof[3] = 5;
  b.Bv_Roof[6] = 1.2f;
  UmClass um;
  um.IntegratedCalc(0);
  EXPECT_FLOAT_EQ(um.Total_UA(0), 6.0f);
  EXPECT_EQ(um.Total_Area(0), 0.0f);
  EXPECT_FLOAT_EQ(um.Total_Uvalue(0), 1.2f);
  // No UA at all gives 0, whatever the area.
  EXPECT_EQ(um.Total_Uvalue(3), 0.0f);
}

// Set 0 is filled as well, with other numbers, so a read from the wrong set would show. South in
// set 1: 30 - 6 - 4 = 20 m² net, 20 * 0.3 = 6, windows 6 * 2 = 12 and doors 4 * 1 = 4, together 22
// W/K.
TEST_F(UmClassTest, InputSetOneIsTheConstructionWorkingSet) {
  SetBuilding(Bv());
  ConstructionWorkSet& w = Work();
  w.Bvtt_Roof[0] = 40;
  w.Bvtt_Roof[2] = 0.5f;
  w.Bvtt_Wall(0, 0) = 30;
  w.Bvtt_Wall(0, 2) = 0.3f;
  w.Bvtt_Window(0, 0) = 6;
  w.Bvtt_Window(0, 2) = 2.0f;
  w.Bvtt_PortArea[0] = 4;
  w.Bvtt_PortUVal[0] = 1.0f;
  w.Bvtt_Base[0] = 60;
  w.Bvtt_Base[2] = 0.25f;
  UmClass um;
  um.IntegratedCalc(1);
  EXPECT_FLOAT_EQ(um.Total_UA(0), 20.0f);
  EXPECT_FLOAT_EQ(um.NetArea(1), 20.0f);
  EXPECT_FLOAT_EQ(um.Total_UA(1), 6.0f + 12.0f + 4.0f);
  EXPECT_FLOAT_EQ(um.Total_UA(5), 15.0f);
  EXPECT_EQ(um.Total_UA(2), 0.0f);

  // Mode chooses the set of the per-m² numbers; the argument does not.
  um.SetPoint_Bridge_Nr(1);  // one item per m² everywhere, 1 W/K
  // The argument picks the set for the surfaces, Mode the set for quantities per m². With Mode
  // still 0 the group counts 78 items on the south wall although the surfaces come from set 1;
  // callers that want one set throughout must set both.
  um.IntegratedCalc(1);
  EXPECT_FLOAT_EQ(um.Point_Bridge_Direction_UA(1), 78.0f);  // net south area of set 0
  um.Mode = 1;
  um.IntegratedCalc(1);
  EXPECT_FLOAT_EQ(um.Point_Bridge_Direction_UA(1), 20.0f);
}

// An argument other than 0 or 1 loads no new surfaces. The bridges are calculated anew and added
// to the surface, window and door parts still held from the previous run, so the first
// IntegratedCalc(0) is needed here.
TEST_F(UmClassTest, AnotherSetKeepsTheRoofAndAddsUpThePartsLeftByTheLastRun) {
  SetBuilding(Bv());
  UmClass um;
  um.IntegratedCalc(0);
  const float roof = um.Total_UA(0);
  um.SetLength_Bridge_Nr(1);
  um.SetLength_Bridge_Uvalue(1, 1.0f);
  um.SetLength_Bridge_Length(1, 1);
  // The roof gets 1 W/K of bridges too, so its unchanged total shows that the sum for direction 0
  // is not redone.
  for (Integer d = 0; d < 6; ++d) um.SetLength_Bridge_NumberPerDirection(d, 1, 1);
  um.IntegratedCalc(2);
  EXPECT_EQ(um.Total_UA(0), roof);  // the roof is left as it was
  EXPECT_FLOAT_EQ(um.Total_UA(1), 38.6f + 1.0f);
  EXPECT_FLOAT_EQ(um.Total_UA(5), 18.0f + 1.0f);
  EXPECT_FLOAT_EQ(um.Total_Uvalue(1), (38.6f + 1.0f) / 100.0f);  // with the area left as well
}

// The net area is the gross area less windows and doors, as in 100 - 20 - 2 = 78 for south, and
// needs no earlier IntegratedCalc. A bad direction or Mode shows a message, returns 0 and puts
// Mode back to 0.
TEST_F(UmClassTest, NetAreaOfADirectionAndItsMessages) {
  SetBuilding(Bv());
  UmClass um;
  EXPECT_FLOAT_EQ(um.GetFasadDirection(0), 90.0f);
  EXPECT_FLOAT_EQ(um.GetFasadDirection(1), 78.0f);
  EXPECT_FLOAT_EQ(um.GetFasadDirection(2), 45.0f);
  EXPECT_FLOAT_EQ(um.GetFasadDirection(4), 88.0f);
  EXPECT_FLOAT_EQ(um.GetFasadDirection(5), 120.0f);
  EXPECT_TRUE(boxes_.Records().empty());

  // Mode 1 is valid, so the direction is what fails and the message names both values. With Mode 3
  // the mode itself fails, and the message leaves out the index even though direction 1 exists.
  um.Mode = 1;
  EXPECT_EQ(um.GetFasadDirection(6), 0.0f);
  EXPECT_EQ(um.Mode, 0);
  um.Mode = 3;
  EXPECT_EQ(um.GetFasadDirection(1), 0.0f);
  EXPECT_EQ(um.Mode, 0);
  EXPECT_EQ(boxes_.Prompts(), (std::vector<std::string>{"Error in Class:UmClass.GetFasadeArea Mode=1 Index=6",
                                                         "Error in Class:UmClass.GetFasadeArea Mode=3"}));
}

// The default point group counts per m², so the calculation asks for a net area in each direction.
// The roof, asked first, meets Mode 5 and triggers the message; that resets Mode to 0, so the
// south wall already reads its 78 m² from set 0.
TEST_F(UmClassTest, ABadModeIsReportedOnceAndTheCalculationGoesOnWithZero) {
  SetBuilding(Bv());
  UmClass um;
  um.SetPoint_Bridge_Nr(1);
  um.Mode = 5;
  EXPECT_EQ(um.IntegratedCalc(0), 1);
  EXPECT_EQ(boxes_.Prompts().size(), 1u);
  EXPECT_EQ(um.Point_Bridge_Direction_UA(0), 0.0f);           // the reported call gave 0
  EXPECT_FLOAT_EQ(um.Point_Bridge_Direction_UA(1), 78.0f);    // then Mode 0 again
}

// 3e38 * 10 is beyond the largest single, about 3.4e38, and raises error 6. The west wall keeps
// its earlier total, and Aktuell stays 0, so the model still counts as needing a calculation.
TEST_F(UmClassTest, ASumBeyondTheSingleRangeIsAnOverflowThatKeepsTheLastResults) {
  SetBuilding(Bv());
  UmClass um;
  um.IntegratedCalc(0);
  const float before = um.Total_UA(3);
  um.SetPoint_Bridge_Nr(1);
  // Mode 0 makes the number 10 a plain count, so the overflow does not depend on any area.
  um.SetPoint_Bridge_Meas(1, 0);
  um.SetPoint_Bridge_Uvalue(1, 3e38f);
  um.SetPoint_Bridge_NumberPerDirection(3, 1, 10);
  EXPECT_EQ(ErrorNumberOf([&] { um.IntegratedCalc(0); }), 6);
  EXPECT_EQ(um.Total_UA(3), before);
  EXPECT_EQ(um.Aktuell, 0);
}

// Tries the values just outside 0 to 5 on results, group reads and group writes alike; each raises
// error 9. The direction is refused even though the lists hold no groups.
TEST_F(UmClassTest, ADirectionOutsideTheRangeIsASubscriptError) {
  UmClass um;
  for (Integer d : {Integer(-1), Integer(6)}) {
    EXPECT_EQ(ErrorNumberOf([&] { um.Total_UA(d); }), 9);
    EXPECT_EQ(ErrorNumberOf([&] { um.Net_Direction_UA(d); }), 9);
    EXPECT_EQ(ErrorNumberOf([&] { um.All_Direction_Uvalue(d); }), 9);
    EXPECT_EQ(ErrorNumberOf([&] { um.Area_Bridge_NumberPerDirection(d, 1); }), 9);
    EXPECT_EQ(ErrorNumberOf([&] { um.SetLength_Bridge_NumberPerDirection(d, 1, 1); }), 9);
    EXPECT_EQ(ErrorNumberOf([&] { um.Point_Bridge_NumberPerDirectionC(d, 0); }), 9);
  }
}

// Value() recalculates a model that is out of date, which is why Aktuell turns to -1 after the
// first call. Raising the area count marks it again.
TEST_F(UmClassTest, TheLegacyMeanValueIsUndefinedOnceRecalculated) {
  UmClass um;
  EXPECT_EQ(um.Value(), "UNDEF");
  EXPECT_EQ(um.Aktuell, -1);
  um.SetArea_Bridge_Nr(1);
  EXPECT_EQ(um.Aktuell, 0);
  EXPECT_EQ(um.Value(), "UNDEF");
}

// CheckData only ever raises Exist here: with a group present it leaves the 0 alone, and once the
// last group is deleted it sets 1.
TEST_F(UmClassTest, CheckDataCountsTheBridgesAsIncludedOnlyWithoutGroups) {
  UmClass um;
  um.Exist = 0;
  um.SetPoint_Bridge_Nr(1);
  um.CheckData();
  EXPECT_EQ(um.Exist, 0);
  um.Point_Bridge_Delete(1);
  um.CheckData();
  EXPECT_EQ(um.Exist, 1);
}

// The copy carries Aktuell = -1 and the totals, yet its Net_Direction_UA is 0. Code that needs
// that value from a copy has to run IntegratedCalc on the copy first.
TEST_F(UmClassTest, CopyOfTakesGroupsAndResultsButNotTheNetDirectionUA) {
  SetBuilding(Bv());
  UmClass source;
  AddExampleGroups(source);
  // Raising to 3 and lowering to 1 leaves the source with more area storage than groups. The
  // copy's storage ends at its count, 1, so the spare entries are not taken along.
  source.SetArea_Bridge_Nr(3);
  source.SetArea_Bridge_Nr(1);  // storage 0..3 above the count
  source.Mode = 1;
  source.Exist = 0;
  source.IntegratedCalc(0);

  UmClass copy;
  copy.CopyOf(source);
  EXPECT_EQ(copy.Area_Bridge_Nr(), 1);
  EXPECT_EQ(copy.AreaStorageTop(), 1);
  EXPECT_EQ(copy.Length_Bridge_Nr(), 2);
  EXPECT_EQ(copy.LengthStorageTop(), 2);
  EXPECT_EQ(copy.Point_Bridge_Nr(), 2);
  EXPECT_EQ(copy.PointStorageTop(), 2);
  EXPECT_EQ(copy.Area_Bridge_Name(1), "Balkong");
  EXPECT_EQ(copy.Length_Bridge_Meas(2), 1);
  EXPECT_EQ(copy.Point_Bridge_NumberPerDirection(4, 2), 10.0f);
  EXPECT_EQ(copy.Mode, 1);
  EXPECT_EQ(copy.Exist, 0);
  EXPECT_EQ(copy.Aktuell, -1);
  for (Integer d = 0; d < 6; ++d) {
    EXPECT_EQ(copy.Total_UA(d), source.Total_UA(d));
    EXPECT_EQ(copy.Total_Uvalue(d), source.Total_Uvalue(d));
    EXPECT_EQ(copy.Net_Direction_UA(d), 0.0f);
  }
  EXPECT_EQ(copy.AllCoolBridge_ToFTemp_UA(), source.AllCoolBridge_ToFTemp_UA());
  // A copy is independent of its source.
  copy.SetArea_Bridge_Name(1, "Annan");
  EXPECT_EQ(source.Area_Bridge_Name(1), "Balkong");
}

// References from Um() reach one shared model; after resetUm() the three groups are gone and the
// initial values are back.
TEST_F(UmClassTest, TheProgramWideModelIsResetToAFreshOne) {
  Um().SetPoint_Bridge_Nr(3);
  resetUm();
  EXPECT_EQ(Um().Point_Bridge_Nr(), 0);
  EXPECT_EQ(Um().Exist, 1);
}

// ---- Group lists --------------------------------------------------------------------------------

using BridgeGroupsTest = UmFixture;

// The lists treat a lowered count differently: area keeps its entries, linear cuts its storage,
// and point keeps the storage but writes defaults over the entries when the count rises again.
// Code that lowers a count for a moment can therefore lose linear and point data.
TEST_F(BridgeGroupsTest, TheThreeListsComeBackDifferentlyAfterLoweringAndRaisingTheCount) {
  UmClass um;
  um.SetArea_Bridge_Nr(3);
  um.SetLength_Bridge_Nr(3);
  um.SetPoint_Bridge_Nr(3);
  for (Integer i = 1; i <= 3; ++i) {
    const std::string name = "G" + std::to_string(i);
    um.SetArea_Bridge_Name(i, name);
    um.SetArea_Bridge_Uvalue(i, i * 1.5f);
    um.SetLength_Bridge_Name(i, name);
    um.SetLength_Bridge_Uvalue(i, i * 1.5f);
    um.SetPoint_Bridge_Name(i, name);
    um.SetPoint_Bridge_Uvalue(i, i * 1.5f);
    // Mode 0 differs from a new point group's mode 1, so the check after raising the count can
    // tell a default from a kept value.
    um.SetPoint_Bridge_Meas(i, 0);
  }
  um.SetArea_Bridge_Nr(1);
  um.SetLength_Bridge_Nr(1);
  um.SetPoint_Bridge_Nr(1);
  EXPECT_EQ(um.AreaStorageTop(), 3);
  EXPECT_EQ(um.LengthStorageTop(), 1);
  EXPECT_EQ(um.PointStorageTop(), 3);
  um.SetArea_Bridge_Nr(3);
  um.SetLength_Bridge_Nr(3);
  um.SetPoint_Bridge_Nr(3);

  // Area groups come back with their values.
  EXPECT_EQ(um.Area_Bridge_Name(3), "G3");
  EXPECT_EQ(um.Area_Bridge_Uvalue(2), 3.0f);
  // Linear groups come back empty.
  EXPECT_EQ(um.Length_Bridge_Name(3), "");
  EXPECT_EQ(um.Length_Bridge_Uvalue(2), 0.0f);
  // Point groups get the defaults.
  EXPECT_EQ(um.Point_Bridge_Name(2), "Punktgrupp 2");
  EXPECT_EQ(um.Point_Bridge_Uvalue(3), 1.0f);
  EXPECT_EQ(um.Point_Bridge_Meas(3), 1);
  EXPECT_EQ(um.Point_Bridge_Detalj(3), 1);
  for (Integer d = 0; d < 6; ++d) EXPECT_EQ(um.Point_Bridge_NumberPerDirection(d, 2), 1.0f);
  // The group below the count keeps its values everywhere.
  EXPECT_EQ(um.Length_Bridge_Name(1), "G1");
  EXPECT_EQ(um.Point_Bridge_Name(1), "G1");
}

// Index 9 lies beyond the storage of all three lists. Area reads answer with an empty name or 0,
// linear reads do the same except for the quantity mode, and point names and values raise error 9.
// A negative index is an error for an area name, but a point number reads 0.
TEST_F(BridgeGroupsTest, AnIndexBeyondTheStorageReadsEmptyOrFailsByList) {
  UmClass um;
  um.SetArea_Bridge_Nr(3);
  um.SetLength_Bridge_Nr(3);
  EXPECT_EQ(um.Area_Bridge_Name(9), "");
  EXPECT_EQ(um.Area_Bridge_Uvalue(9), 0.0f);
  EXPECT_EQ(um.Area_Bridge_Meas(9), 0);
  EXPECT_EQ(um.Area_Bridge_NumberPerDirectionC(1, 9), 0.0f);
  EXPECT_EQ(um.Length_Bridge_Name(9), "");
  EXPECT_EQ(um.Length_Bridge_Length(9), 0.0f);
  EXPECT_EQ(um.Length_Bridge_Detalj(9), 0);
  EXPECT_EQ(um.Length_Bridge_NumberPerDirection(2, 9), 0.0f);
  EXPECT_EQ(ErrorNumberOf([&] { um.Length_Bridge_Meas(9); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { um.Point_Bridge_Name(9); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { um.Point_Bridge_Uvalue(9); }), 9);
  EXPECT_EQ(um.Point_Bridge_NumberPerDirection(0, -1), 0.0f);
  EXPECT_EQ(ErrorNumberOf([&] { um.Area_Bridge_Name(-1); }), 9);

  // Writes beyond the storage: ignored by the area list (a name only marks the model), errors
  // of the linear list.
  um.Aktuell = -1;
  // Aktuell was set to -1 by hand just before, so any write that marks the model shows up as 0.
  // These two are dropped without a mark.
  um.SetArea_Bridge_Uvalue(9, 5);
  um.SetArea_Bridge_NumberPerDirection(1, 9, 5);
  EXPECT_EQ(um.Aktuell, -1);
  um.SetArea_Bridge_Name(9, "x");
  EXPECT_EQ(um.Aktuell, 0);
  EXPECT_EQ(um.AreaStorageTop(), 3);
  EXPECT_EQ(ErrorNumberOf([&] { um.SetLength_Bridge_Name(9, "x"); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { um.SetLength_Bridge_Uvalue(9, 1); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { um.SetLength_Bridge_NumberPerDirection(0, 9, 1); }), 9);
  // The detail number is the one linear field tested here whose write beyond the storage passes
  // without an error.
  EXPECT_NO_THROW(um.SetLength_Bridge_Detalj(9, 1));
  EXPECT_EQ(ErrorNumberOf([&] { um.SetPoint_Bridge_Uvalue(9, 1); }), 9);
}

// Point_Bridge_Name is a read that can change the model. With count 2 and storage 5, reading name
// 4 sets the count to 4, cuts the storage to 4, refills groups 3 and 4 with defaults and marks the
// model. The name "behåll" of group 3 is lost that way.
TEST_F(BridgeGroupsTest, APointGroupAboveTheCountButWithinTheStorageRaisesTheCount) {
  UmClass um;
  um.SetPoint_Bridge_Nr(5);
  um.SetPoint_Bridge_Name(3, "behåll");
  um.SetPoint_Bridge_Nr(2);
  EXPECT_EQ(um.PointStorageTop(), 5);
  um.Aktuell = -1;
  EXPECT_EQ(um.Point_Bridge_Name(4), "Punktgrupp 4");
  EXPECT_EQ(um.Point_Bridge_Nr(), 4);
  EXPECT_EQ(um.PointStorageTop(), 4);
  EXPECT_EQ(um.Aktuell, 0);
  EXPECT_EQ(um.Point_Bridge_Name(3), "Punktgrupp 3");  // the groups between get the defaults
  // Group 5 was in the storage before the read above; now it lies beyond it, so the same kind of
  // read fails instead of raising the count.
  EXPECT_EQ(ErrorNumberOf([&] { um.Point_Bridge_Name(5); }), 9);
  // Point_Bridge_Uvalue reads the storage as it stands.
  um.SetPoint_Bridge_Nr(1);
  EXPECT_EQ(um.Point_Bridge_Uvalue(4), 1.0f);
  EXPECT_EQ(um.Point_Bridge_Nr(), 1);
}

// The C variants turn the stored number into the quantity used: the number itself in mode 0,
// number * net area in mode 1 and -1 in any other mode tried. Area group 1 gives 0.5 * 88 = 44 on
// the north wall. No IntegratedCalc is needed first.
TEST_F(BridgeGroupsTest, TheEffectiveQuantityFollowsTheQuantityMode) {
  SetBuilding(Bv());
  UmClass um;
  um.SetPoint_Bridge_Nr(2);
  EXPECT_FLOAT_EQ(um.Point_Bridge_NumberPerDirectionC(1, 2), 78.0f);  // mode 1, one per m²
  um.SetPoint_Bridge_Meas(2, 0);
  EXPECT_FLOAT_EQ(um.Point_Bridge_NumberPerDirectionC(1, 2), 1.0f);
  um.SetPoint_Bridge_Meas(2, 3);
  EXPECT_FLOAT_EQ(um.Point_Bridge_NumberPerDirectionC(1, 2), -1.0f);

  um.SetArea_Bridge_Nr(1);
  um.SetArea_Bridge_Meas(1, 1);
  um.SetArea_Bridge_NumberPerDirection(4, 1, 0.5f);
  EXPECT_FLOAT_EQ(um.Area_Bridge_NumberPerDirectionC(4, 1), 44.0f);
  um.SetLength_Bridge_Nr(1);
  um.SetLength_Bridge_NumberPerDirection(0, 1, 2);
  EXPECT_FLOAT_EQ(um.Length_Bridge_NumberPerDirectionC(0, 1), 2.0f);
}

TEST_F(BridgeGroupsTest, OnlyAChangedValueMarksTheModelForRecalculation) {
  UmClass um;
  um.SetArea_Bridge_Nr(1);
  um.SetArea_Bridge_Name(1, "A");
  um.SetLength_Bridge_Nr(1);
  um.SetLength_Bridge_Length(1, 2);
  um.SetPoint_Bridge_Nr(1);
  // Each step writes what the model already holds, including the point defaults of 1.0. The
  // exception is the lower area count, which really changes the count but does not mark the model.
  const std::vector<std::pair<const char*, std::function<void()>>> same = {
      {"area name", [&] { um.SetArea_Bridge_Name(1, "A"); }},
      {"linear length", [&] { um.SetLength_Bridge_Length(1, 2); }},
      {"point value", [&] { um.SetPoint_Bridge_Uvalue(1, 1.0f); }},
      {"point number", [&] { um.SetPoint_Bridge_NumberPerDirection(3, 1, 1.0f); }},
      {"lower area count", [&] { um.SetArea_Bridge_Nr(0); }},
      {"same linear count", [&] { um.SetLength_Bridge_Nr(1); }},
  };
  for (const auto& [what, write] : same) {
    um.Aktuell = -1;
    write();
    EXPECT_EQ(um.Aktuell, -1) << what;
  }
  // These steps run in order on the model left by the first list, where the area count is now 0.
  // Group 1 is still in the area storage, so its name and detail can be written. Lowering the
  // linear or point count marks the model, unlike lowering the area count.
  const std::vector<std::pair<const char*, std::function<void()>>> changed = {
      {"area name", [&] { um.SetArea_Bridge_Name(1, "B"); }},
      {"area detail", [&] { um.SetArea_Bridge_Detalj(1, 2); }},
      {"linear length", [&] { um.SetLength_Bridge_Length(1, 3); }},
      {"point number", [&] { um.SetPoint_Bridge_NumberPerDirection(3, 1, 2.0f); }},
      {"raised area count", [&] { um.SetArea_Bridge_Nr(2); }},
      {"lower linear count", [&] { um.SetLength_Bridge_Nr(0); }},
      {"lower point count", [&] { um.SetPoint_Bridge_Nr(0); }},
  };
  for (const auto& [what, write] : changed) {
    um.Aktuell = -1;
    write();
    EXPECT_EQ(um.Aktuell, 0) << what;
  }
}

// A delete returns 1 when it removed a group and 0 when the index is above the count. The later
// groups move down with all their fields, and both count and storage shrink by one.
TEST_F(BridgeGroupsTest, DeletingAGroupMovesTheLaterOnesDown) {
  UmClass um;
  um.SetArea_Bridge_Nr(3);
  const Integer modes[] = {0, 0, 1};
  for (Integer i = 1; i <= 3; ++i) {
    um.SetArea_Bridge_Meas(i, modes[i - 1]);
    um.SetArea_Bridge_Name(i, "G" + std::to_string(i));
    // The slab number equals the group's original index, so after group 2 is deleted a 3 in
    // position 2 shows that the whole group moved.
    um.SetArea_Bridge_NumberPerDirection(5, i, i);
  }
  um.SetArea_Bridge_Nr(3);
  um.Aktuell = -1;
  EXPECT_EQ(um.yk_Delete(4), 0);
  EXPECT_EQ(um.Area_Bridge_Nr(), 3);
  EXPECT_EQ(um.yk_Delete(2), 1);
  // Since Aktuell stays -1, the results still look current after a delete; a caller that needs new
  // ones must run IntegratedCalc itself.
  EXPECT_EQ(um.Aktuell, -1);  // deleting does not mark the model
  EXPECT_EQ(um.Area_Bridge_Nr(), 2);
  EXPECT_EQ(um.AreaStorageTop(), 2);
  EXPECT_EQ(um.Area_Bridge_Meas(1), 0);
  EXPECT_EQ(um.Area_Bridge_Meas(2), 1);
  EXPECT_EQ(um.Area_Bridge_Name(2), "G3");
  EXPECT_EQ(um.Area_Bridge_NumberPerDirection(5, 2), 3.0f);
  EXPECT_EQ(um.yk_Delete(2), 1);  // the last group
  EXPECT_EQ(um.Area_Bridge_Nr(), 1);
  EXPECT_EQ(um.Area_Bridge_Name(1), "G1");

  um.SetLength_Bridge_Nr(2);
  um.SetLength_Bridge_Name(2, "L2");
  EXPECT_EQ(um.Length_Bridge_Delete(1), 1);
  EXPECT_EQ(um.Length_Bridge_Name(1), "L2");
  EXPECT_EQ(um.Length_Bridge_Delete(0 + 2), 0);
  um.SetPoint_Bridge_Nr(2);
  EXPECT_EQ(um.Point_Bridge_Delete(1), 1);
  // The default name moves with its group and is not renumbered, so "Punktgrupp 2" now stands at
  // index 1.
  EXPECT_EQ(um.Point_Bridge_Name(1), "Punktgrupp 2");
  EXPECT_EQ(um.Point_Bridge_Delete(1), 1);
  EXPECT_EQ(um.Point_Bridge_Delete(1), 0);  // an empty list
  EXPECT_EQ(ErrorNumberOf([&] { um.yk_Delete(-1); }), 9);
  EXPECT_EQ(um.Area_Bridge_Nr(), 1);
}

// All three lists raise error 9 and keep their counts. Only the linear list has already set
// Aktuell to 0 by then, so a refused call can still lead to a recalculation.
TEST_F(BridgeGroupsTest, ANegativeCountIsRefusedAndChangesNothing) {
  UmClass um;
  um.SetArea_Bridge_Nr(2);
  um.SetLength_Bridge_Nr(2);
  um.SetPoint_Bridge_Nr(2);
  um.Aktuell = -1;
  EXPECT_EQ(ErrorNumberOf([&] { um.SetArea_Bridge_Nr(-1); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { um.SetPoint_Bridge_Nr(-1); }), 9);
  EXPECT_EQ(um.Aktuell, -1);
  EXPECT_EQ(ErrorNumberOf([&] { um.SetLength_Bridge_Nr(-1); }), 9);
  EXPECT_EQ(um.Aktuell, 0);  // the linear list clears it first
  EXPECT_EQ(um.Area_Bridge_Nr(), 2);
  EXPECT_EQ(um.Length_Bridge_Nr(), 2);
  EXPECT_EQ(um.LengthStorageTop(), 2);
  EXPECT_EQ(um.Point_Bridge_Nr(), 2);
  EXPECT_EQ(um.TotalNrBridge(), 6);
}

// Each count fits a 16-bit Integer, but 20000 + 20000 = 40000 exceeds 32767, so the sum raises
// error 6 instead of wrapping to a negative count.
TEST_F(BridgeGroupsTest, TheTotalCountBeyondTheIntegerRangeIsAnOverflow) {
  UmClass um;
  um.SetArea_Bridge_Nr(20000);
  um.SetLength_Bridge_Nr(20000);
  EXPECT_EQ(ErrorNumberOf([&] { um.TotalNrBridge(); }), 6);
}

}  // namespace
}  // namespace qn7
