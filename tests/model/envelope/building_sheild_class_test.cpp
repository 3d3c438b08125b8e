/*
 * Exercises a shield made of a base part, a list of walls and a roof: the wall list, copies, the
 * stored record and the basement temperature. Failed copies and loads are compared with the state
 * before them, since such a call must leave the shield as it was. TempOfBasement takes one of two
 * branches by FloorHeat.Enabled: without floor heating it returns a heat balance, with it the set
 * temperature, and it then also writes to the floor-heating tables. The balance reads run tables
 * and project input that are shared program state, so the basement fixture resets that state
 * around its tests.
 */
#include "model/envelope/building_sheild_class.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "runtime/runtime_error.h"
#include "model/input/lv_input.h"
#include "model/run/run_tables.h"
#include "shield_test_support.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using test::RecordBytes;

using test::ErrorNumberOf;

// A wall-part record whose first field (Area) is `area` and the rest 0.
std::string WallBytes(float area) { return RecordBytes().F(area).Raw(std::string(146, '\0')).str(); }

class BuildingShieldTest : public test::EnvelopeFileTest {};

// ---- Structure ---------------------------------------------------------------------------------

TEST_F(BuildingShieldTest, AFreshShieldHasFourWallsARoofAndASelfSlabbedBasement) {
  BuildingSheild_Class s;
  EXPECT_EQ(s.NrOfWall(), 4);
  for (Integer k = 1; k <= 4; ++k) EXPECT_NE(s.Wall(k), nullptr) << k;
  // Walls count from 1, so 0 and 5 lie just outside the four slots.
  EXPECT_EQ(ErrorNumberOf([&] { s.Wall(0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { s.Wall(5); }), 9);
  EXPECT_EQ(s.Base.Basement.GroundSlabAuto, 1);
  EXPECT_EQ(s.ROOF.Area, 0.0f);
  EXPECT_NE(s.Wall(1), s.Wall(2));
}

TEST_F(BuildingShieldTest, TheWallCountOnlyShrinksAndShrinkingGivesFreshParts) {
  BuildingSheild_Class s;
  s.Wall(1)->Area = 11.0f;
  // The pointer is kept as well as the area, to tell a part left in place from a new one.
  const auto first = s.Wall(1);
  // Asking for more walls is ignored without an error, and the count and the parts stay.
  s.NrOfWall(6);
  EXPECT_EQ(s.NrOfWall(), 4);
  EXPECT_EQ(s.Wall(1), first);
  EXPECT_EQ(s.Wall(1)->Area, 11.0f);
  s.NrOfWall(4);
  EXPECT_EQ(s.Wall(1), first);

  // Shrinking replaces even the walls that remain: wall 1 loses its 11. A caller must therefore
  // shrink first and fill in the walls afterwards.
  s.NrOfWall(2);
  EXPECT_EQ(s.NrOfWall(), 2);
  EXPECT_NE(s.Wall(1), first);
  EXPECT_EQ(s.Wall(1)->Area, 0.0f);
  EXPECT_NE(s.Wall(2), nullptr);
  EXPECT_EQ(ErrorNumberOf([&] { s.Wall(3); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { s.NrOfWall(-1); }), 9);
  EXPECT_EQ(s.NrOfWall(), 2);
}

TEST_F(BuildingShieldTest, SetWallPutsThatVeryPart) {
  BuildingSheild_Class s;
  auto part = std::make_shared<XX_WallPart_Class>();
  // The shield shares the part with the caller, so a U-value set after this call is seen through
  // Wall(3).
  s.SetWall(3, part);
  part->Uval = 0.4f;
  EXPECT_EQ(s.Wall(3)->Uval, 0.4f);
  EXPECT_EQ(ErrorNumberOf([&] { s.SetWall(5, part); }), 9);
}

TEST_F(BuildingShieldTest, CopyOfCopiesPartByPartWithoutSharing) {
  BuildingSheild_Class src;
  src.Base.FloorHeat.Enabled = 1;
  src.Base.Basement.Outdoor.Area = 12.0f, src.Base.Basement.Outdoor.Uval = 0.5f, src.Base.Basement.Outdoor.UA = src.Base.Basement.Outdoor.Area * src.Base.Basement.Outdoor.Uval;
  src.Wall(2)->Area = 30.0f;
  src.Wall(2)->UA = 6.0f;
  src.ROOF.Area = 100.0f;
  src.ROOF.UA = 10.0f;
  // Four is already the count, so the walls filled in above keep their figures.
  src.NrOfWall(4);

  BuildingSheild_Class dst;
  const auto dstWall2 = dst.Wall(2);
  // Walls are copied by content into the parts the destination already has, so a later change in
  // the source does not reach them.
  dst.CopyOf(src);
  EXPECT_EQ(dst.Base.FloorHeat.Enabled, 1);
  EXPECT_EQ(dst.Base.Basement.Outdoor.UA, 6.0f);
  EXPECT_EQ(dst.Wall(2), dstWall2);  // copied into the part it already had
  EXPECT_EQ(dst.Wall(2)->UA, 6.0f);
  EXPECT_EQ(dst.ROOF.UA, 10.0f);
  src.Wall(2)->Area = 1.0f;
  EXPECT_EQ(dst.Wall(2)->Area, 30.0f);
}

TEST_F(BuildingShieldTest, CopyOfAShieldWithMoreWallsThanTheListHoldsFailsAndChangesNothing) {
  BuildingSheild_Class src;
  src.ROOF.Area = 5.0f;
  src.Wall(1)->Area = 3.0f;
  BuildingSheild_Class dst;
  dst.NrOfWall(2);
  dst.Wall(1)->Area = 8.0f;
  // Two slots against the source's four walls. The size must be checked before the first write,
  // which is why even the roof, which would have fitted, is still 0.
  EXPECT_EQ(ErrorNumberOf([&] { dst.CopyOf(src); }), 9);
  EXPECT_EQ(dst.NrOfWall(), 2);
  EXPECT_EQ(dst.Wall(1)->Area, 8.0f);
  EXPECT_EQ(dst.ROOF.Area, 0.0f);

  // A smaller source sets the count and leaves the parts above it alone.
  BuildingSheild_Class small;
  small.NrOfWall(1);
  small.Wall(1)->Area = 2.0f;
  BuildingSheild_Class big;
  big.Wall(4)->Area = 4.0f;
  // Unlike NrOfWall(1), a copy lowers the count without replacing the list. The count is then 1
  // while Wall(4) can still be reached: the index is checked against the slots, not the count.
  big.CopyOf(small);
  EXPECT_EQ(big.NrOfWall(), 1);
  EXPECT_EQ(big.Wall(1)->Area, 2.0f);
  EXPECT_EQ(big.Wall(4)->Area, 4.0f);
}

TEST_F(BuildingShieldTest, CopyOfFillsAnEmptySlotOfTheListWithAFreshPart) {
  BuildingSheild_Class src;
  src.Wall(4)->Area = 7.0f;
  BuildingSheild_Class dst;
  // A slot can be empty, as it is after loading a record with fewer walls than slots. The copy
  // finds no part to write into there and has to make one.
  dst.SetWall(4, nullptr);
  dst.CopyOf(src);
  ASSERT_NE(dst.Wall(4), nullptr);
  EXPECT_EQ(dst.Wall(4)->Area, 7.0f);
}

// ---- Stored record -----------------------------------------------------------------------------

TEST_F(BuildingShieldTest, AFreshShieldWrites1070BytesAndReadsThemBack) {
  BuildingSheild_Class s;
  s.Wall(3)->Area = 14.0f;
  s.Wall(3)->UA_In = 8.4f;
  s.ROOF.WindowShadeProp(4) = 25.0f;
  s.Base.Basement.Value(1, 1).HeatFree = 1.5f;
  const std::string bytes = Written([&](int out) { s.Save(out); });
  // The base takes 318 bytes, the wall count 2, and the four walls and the roof 150 apiece: 318 +
  // 2 + 5 x 150 = 1070.
  ASSERT_EQ(bytes.size(), 1070u);
  EXPECT_EQ(test::Int16At(bytes, 318), 4);
  // The walls begin at offset 320, right after the count, so wall 3 starts at 620 with its Area.
  EXPECT_EQ(test::SingleAt(bytes, 320 + 2 * 150), 14.0f);  // wall 3's Area

  const int fn = OpenBytes(bytes);
  BuildingSheild_Class r;
  r.load(fn);
  Close(fn);
  EXPECT_FLOAT_EQ(r.Wall(3)->UA_In, 8.4f);
  EXPECT_EQ(r.ROOF.WindowShadeProp(4), 25.0f);
  EXPECT_EQ(r.Base.Basement.Value(1, 1).HeatFree, 1.5f);
  EXPECT_EQ(Written([&](int out) { r.Save(out); }, OpenMode::Binary, "again.bin"), bytes);
}

TEST_F(BuildingShieldTest, ReadsAHandMadeRecordWithThreeWalls) {
  BaseOfBuilding_Class base;
  base.GroundSlab.Area = 140.0f;
  const std::string baseBytes = Written([&](int out) { base.Save(out); }, OpenMode::Binary, "base.bin");
  // The roof is simply the block after the last counted wall. With a count of 3 the fourth block,
  // marked 9, is the roof.
  const std::string record =
      RecordBytes().Raw(baseBytes).I(3).Raw(WallBytes(1.0f)).Raw(WallBytes(2.0f)).Raw(WallBytes(3.0f)).Raw(WallBytes(9.0f)).str();
  ASSERT_EQ(record.size(), 318u + 2u + 4u * 150u);
  const int fn = OpenBytes(record);
  BuildingSheild_Class s;
  s.load(fn);
  Close(fn);
  EXPECT_EQ(s.Base.GroundSlab.Area, 140.0f);
  EXPECT_EQ(s.NrOfWall(), 3);
  EXPECT_EQ(s.Wall(1)->Area, 1.0f);
  EXPECT_EQ(s.Wall(3)->Area, 3.0f);
  EXPECT_EQ(s.Wall(4), nullptr);  // the list keeps four slots, the fourth empty
  EXPECT_EQ(s.ROOF.Area, 9.0f);
  // The empty fourth slot does not stop the save, because it lies above the count of 3.
  EXPECT_EQ(Written([&](int out) { s.Save(out); }), record);
}

TEST_F(BuildingShieldTest, ADamagedRecordLeavesTheShieldAsItWas) {
  BuildingSheild_Class fresh;
  const std::string good = Written([&](int out) { fresh.Save(out); }, OpenMode::Binary, "good.bin");

  // Room for five walls and a roof is there in full, so the error comes from a count above the
  // four slots and not from the end of the file.
  std::string tooMany = good.substr(0, 318) + test::Int16Bytes(5) + std::string(6 * 150, '\0');
  std::string negative = good.substr(0, 318) + test::Int16Bytes(-1) + WallBytes(0.0f);
  // Only the last byte is missing, so the base, the walls and most of the roof can be read before
  // the failure. Load must not hand over any of it until the whole record is in.
  std::string cut = good.substr(0, good.size() - 1);
  struct Case {
    std::string bytes;
    int error;
  };
  const Case cases[] = {{tooMany, 9}, {negative, 9}, {cut, 62}};
  int n = 0;
  for (const Case& c : cases) {
    const int fn = OpenBytes(c.bytes, OpenMode::Binary, "bad" + std::to_string(n++) + ".bin");
    BuildingSheild_Class s;
    s.Base.GroundSlab.Area = 55.0f;
    s.Base.FloorHeat.Enabled = 1;
    s.Wall(2)->Area = 21.0f;
    s.ROOF.Area = 80.0f;
    // Shrinking replaces the wall parts, so wall 1 gets its figure only after this call.
    s.NrOfWall(3);
    s.Wall(1)->Area = 12.0f;
    EXPECT_EQ(ErrorNumberOf([&] { s.load(fn); }), c.error);
    Close(fn);
    EXPECT_EQ(s.Base.GroundSlab.Area, 55.0f);
    EXPECT_EQ(s.Base.FloorHeat.Enabled, 1);
    EXPECT_EQ(s.NrOfWall(), 3);
    EXPECT_EQ(s.Wall(1)->Area, 12.0f);
    EXPECT_EQ(s.ROOF.Area, 80.0f);
  }
}

TEST_F(BuildingShieldTest, SavingWithAnEmptyWallSlotWritesNothing) {
  BuildingSheild_Class s;
  s.SetWall(2, nullptr);
  // Error 91 is the error for an object that is not set. It comes before the first byte is
  // written, so the output stays empty instead of holding part of a record.
  EXPECT_EQ(Written([&](int out) { EXPECT_EQ(ErrorNumberOf([&] { s.Save(out); }), 91); }), "");
}

// ---- Basement temperature ----------------------------------------------------------------------

class BuildingShieldBasement : public ::testing::Test {
 protected:
  // Run tables and project input outlive a test, and figures left by one would change the balance
  // in the next.
  void SetUp() override { ResetAllState(); }
  void TearDown() override { ResetAllState(); }

  // A basement with every kind of conductance (W/°C): slab 50 m² at 0.2 plus 5 to the ground
  // (15), outdoor air 0.5 l/s·m² (30.39), air from the zone 0.2 l/s·m² (12.156), 20 to the
  // outdoor air, 40 to the building zone; heat sources 3 W/m² (150 W); ground 8 °C.
  BuildingSheild_Class Full() {
    BuildingSheild_Class s;
    Basement_Class& b = s.Base.Basement;
    // 50 x 0.2 gives 10 W/°C, which with the 5 of Ground.UA makes the 15 to the ground.
    b.GroundSlab.Area = 50.0f, b.GroundSlab.Uval = 0.2f, b.GroundSlab.UA = b.GroundSlab.Area * b.GroundSlab.Uval;
    b.Ground.UA = 5.0f;
    b.Outdoor.UA = 20.0f;
    b.BuildingZon.UA = 40.0f;
    Basement_Value_Class& v = b.Value(1, 1);
    v.FromOutAir_Flow = 0.5f;
    v.FromZone_Flow = 0.2f;
    v.HeatEl = 1.0f;
    v.HeatFree = 2.0f;
    s.Base.GroundTemp_NoFloorHeat_Fix = 8.0f;
    return s;
  }

  // Puts an indoor temperature where the balance looks for the result of a run, by user day, day
  // part and class.
  static void RunIndoorTemp(int userDay, int dayPart, int cls, Single t) {
    runTables().Lv_ClassIndoorTemp.at(userDay, dayPart, cls) = t;
  }
};

TEST_F(BuildingShieldBasement, TheBalanceUsesTheZoneAndOutdoorTemperaturesOfTheClass) {
  struct Case {
    Integer index;
    double expected;  // (21 × 52.156 + t_out × 50.39 + 8 × 15 + 150) / 117.546
  };
  // The class is the outdoor temperature in half degrees: -40 is -20 °C, giving (1095.276 - 1007.8
  // + 120 + 150) / 117.546 = 3.04.
  const Case cases[] = {{-40, 3.0411584}, {0, 11.6148231}, {30, 18.0450717}};
  for (const Case& c : cases) {
    BuildingSheild_Class s = Full();
    RunIndoorTemp(1, 1, c.index, 21.0f);
    EXPECT_NEAR(s.TempOfBasement(1, 1, c.index), c.expected, 1e-4) << c.index;
    // Floor heating is off in Full(), so the direct call and TempOfBasement must agree.
    EXPECT_NEAR(s.TempOfBasement_NoFloorHeat(1, 1, c.index), c.expected, 1e-4);
  }
}

TEST_F(BuildingShieldBasement, WithoutARunTheZoneIsAtTheProjectsLowestIndoorTemperatureNotZero) {
  // The two figures differ, so reading the wrong user day or day part would change the result.
  Lv().Lv_MinTillatenTemp.at(1, 1) = 20.0f;
  Lv().Lv_MinTillatenTemp.at(2, 2) = 19.5f;
  BuildingSheild_Class s = Full();
  // At 0 °C outside: (20 x 52.156 + 120 + 150) / 117.546 = 11.17. A zone at 0 would give 2.30.
  EXPECT_NEAR(s.TempOfBasement(1, 1, 0), 11.1711160, 1e-4);
  // A class the run left at 99 is not a temperature either.
  RunIndoorTemp(1, 1, 0, 99.0f);
  EXPECT_NEAR(s.TempOfBasement(1, 1, 0), 11.1711160, 1e-4);
  // Week part 2 and day part 2 read user day 2, night.
  s.Base.Basement.Different_Week = 1;
  s.Base.Basement.Different_Day = 1;
  // With both flags on, set (2, 2) is in force and still lacks flows and heat sources, so it gets
  // those of (1, 1).
  s.Base.Basement.Value(2, 2).CopyOf(s.Base.Basement.Value(1, 1));
  EXPECT_NEAR(s.TempOfBasement(2, 2, 0), 10.9492624, 1e-4);
  // Once the run has a figure for the class, it is used in place of the 19.5.
  RunIndoorTemp(2, 2, 0, 21.0f);
  EXPECT_NEAR(s.TempOfBasement(2, 2, 0), 11.6148231, 1e-4);
}

TEST_F(BuildingShieldBasement, ASlabOnlyBasementSettlesAtTheGroundTemperature) {
  BuildingSheild_Class s;
  s.Base.Basement.GroundSlab.Area = 100.0f, s.Base.Basement.GroundSlab.Uval = 0.3f, s.Base.Basement.GroundSlab.UA = s.Base.Basement.GroundSlab.Area * s.Base.Basement.GroundSlab.Uval;
  s.Base.GroundTemp_NoFloorHeat_Fix = 6.5f;
  RunIndoorTemp(1, 1, -30, 22.0f);
  // The ground is the only conductance, so the balance is 30 x 6.5 / 30. The zone's 22 and the
  // outdoor air have nothing to act through.
  EXPECT_NEAR(s.TempOfBasement(1, 1, -30), 6.5f, 1e-5);
  EXPECT_NEAR(s.TempOfBasement(1, 1, 40), 6.5f, 1e-5);
  // With GroundSlabAuto 0 the base part's slab counts instead: none here, so no balance.
  s.Base.Basement.GroundSlabAuto = 0;
  s.Base.Basement.Value(1, 1).BasementTemp_Low = 12.0f;
  EXPECT_EQ(s.TempOfBasement(1, 1, -30), 12.0f);
  // Area and Uval are enough for the base part's slab: its UA is not set here, and the balance
  // still comes out at the ground temperature.
  s.Base.GroundSlab.Area = 100.0f;
  s.Base.GroundSlab.Uval = 0.3f;
  EXPECT_NEAR(s.TempOfBasement(1, 1, -30), 6.5f, 1e-5);
}

TEST_F(BuildingShieldBasement, WithoutConductancesBothBranchesGiveTheColdSeasonSetTemperature) {
  BuildingSheild_Class s;
  // The conductances add up to 0, so there is no balance to divide out, and BasementTemp_Low is
  // the answer instead.
  s.Base.Basement.Value(1, 1).BasementTemp_Low = 13.0f;
  EXPECT_EQ(s.TempOfBasement_NoFloorHeat(1, 1, 0), 13.0f);
  EXPECT_EQ(s.TempOfBasement_FloorHeat(1, 1, 0), 13.0f);
  s.Base.FloorHeat.Enabled = 1;
  EXPECT_EQ(s.TempOfBasement(1, 1, 0), 13.0f);
}

TEST_F(BuildingShieldBasement, FloorHeatingReturnsTheSetTemperatureAndClearsBothHeatingPowers) {
  BuildingSheild_Class s = Full();
  s.Base.FloorHeat.Enabled = 1;
  s.Base.Basement.Value(1, 1).BasementTemp_Low = 14.0f;
  // Old figures are planted in both power tables so that clearing them can be seen.
  s.Base.Basement.Value(1, 1).HeatingPower(-10) = 5.0f;
  s.Base.FloorHeat.Value(1, 1).HeatingPower(-10) = 6.0f;
  const Single before = s.Base.FloorHeat.Value(1, 1).MediaTemp(-10);
  EXPECT_EQ(s.TempOfBasement(1, 1, -10), 14.0f);
  EXPECT_EQ(s.Base.Basement.Value(1, 1).HeatingPower(-10), 0.0f);
  EXPECT_EQ(s.Base.FloorHeat.Value(1, 1).HeatingPower(-10), 0.0f);
  EXPECT_EQ(s.Base.FloorHeat.Value(1, 1).MediaTemp(-10), before);  // not automatic
}

// Slab 100 m² at 0.3 with floor heating on a tenth of it (upper U 0.5): H_floor 5, H_ground 27,
// 20 to the outdoor air, so ΣH 47; ground 5 °C; class -20 (-10 °C): T0 = -65 / 47.
// share 0.5, FloorTemp_Low 22: T = 22 × 5 / 47 / 0.5 + T0, medium = (22 - T) / 5 × 47 × 0.5 = 87.9.
BuildingSheild_Class FloorHeated() {
  BuildingSheild_Class s;
  s.Base.Basement.GroundSlab.Area = 100.0f, s.Base.Basement.GroundSlab.Uval = 0.3f, s.Base.Basement.GroundSlab.UA = s.Base.Basement.GroundSlab.Area * s.Base.Basement.GroundSlab.Uval;
  s.Base.Basement.Outdoor.UA = 20.0f;
  s.Base.GroundTemp_NoFloorHeat_Fix = 5.0f;
  FloorheatClass& f = s.Base.FloorHeat;
  f.Enabled = 1;
  // A tenth of 100 m² at 0.5 gives the 5 through the floor, and the other 90 m² at 0.3 give the 27
  // to the ground.
  f.PartOfGround = 0.1f;
  f.UpperUVAL = 0.5f;
  f.PartOfHeating = 0.5f;
  f.Value(1, 1).FloorTemp_HighAuto = 1.0f;
  return s;
}

TEST_F(BuildingShieldBasement, TheAutomaticMediumTemperatureIsRaisedOnlyWhenTheFlagIsExactlyOne) {
  BuildingSheild_Class s = FloorHeated();
  Floorheat_Value_Class& fv = s.Base.FloorHeat.Value(1, 1);
  s.TempOfBasement(1, 1, -20);
  EXPECT_NEAR(fv.MediaTemp(-20), 87.9f, 1e-3);
  // The medium this class needs is above the 32 of a fresh set, so FloorTemp_High is raised along
  // with the table.
  EXPECT_NEAR(fv.FloorTemp_High, 87.9f, 1e-3);

  BuildingSheild_Class almost = FloorHeated();
  Floorheat_Value_Class& av = almost.Base.FloorHeat.Value(1, 1);
  // The flag is a single used as a switch, and a value just below 1 counts as off.
  av.FloorTemp_HighAuto = 0.999f;
  const Single media = av.MediaTemp(-20);
  almost.TempOfBasement(1, 1, -20);
  EXPECT_EQ(av.MediaTemp(-20), media);
  EXPECT_EQ(av.FloorTemp_High, 32.0f);
}

TEST_F(BuildingShieldBasement, RunOverTheClassesTheHighTemperatureEndsAtTheHighestMedium) {
  BuildingSheild_Class s = FloorHeated();
  Floorheat_Value_Class& fv = s.Base.FloorHeat.Value(1, 1);
  fv.FloorTemp_High = 0.0f;  // what the dialog does before it runs when its box is ticked
  Single highest = 0.0f;
  // The coldest class comes first, so FloorTemp_High must also keep its peak through the 80 warmer
  // classes that follow.
  for (Integer i = -40; i <= 40; ++i) {
    s.TempOfBasement(1, 1, i);
    EXPECT_GE(fv.MediaTemp(i), fv.FloorTemp_Low);
    highest = std::max(highest, fv.MediaTemp(i));
  }
  EXPECT_EQ(fv.FloorTemp_High, highest);
  EXPECT_NEAR(highest, fv.MediaTemp(-40), 1e-4);  // the coldest class needs the most
}

TEST_F(BuildingShieldBasement, TheShareOfHeatingIsNeverZeroAndANegativeShareTouchesNothing) {
  BuildingSheild_Class s = FloorHeated();
  s.Base.FloorHeat.PartOfHeating = 0.0f;  // becomes 1e-6: the automatic branch still runs
  Floorheat_Value_Class& fv = s.Base.FloorHeat.Value(1, 1);
  // -5 lies below FloorTemp_Low, so finding at least that temperature afterwards shows that the
  // branch wrote the cell.
  fv.MediaTemp(-20) = -5.0f;
  s.TempOfBasement(1, 1, -20);
  EXPECT_TRUE(std::isfinite(fv.MediaTemp(-20)));
  EXPECT_GE(fv.MediaTemp(-20), fv.FloorTemp_Low);

  BuildingSheild_Class n = FloorHeated();
  // A negative share is not replaced as 0 is. It skips the automatic step, so the planted -5 and
  // the fresh 32 remain.
  n.Base.FloorHeat.PartOfHeating = -0.5f;
  Floorheat_Value_Class& nv = n.Base.FloorHeat.Value(1, 1);
  nv.MediaTemp(-20) = -5.0f;
  n.TempOfBasement(1, 1, -20);
  EXPECT_EQ(nv.MediaTemp(-20), -5.0f);
  EXPECT_EQ(nv.FloorTemp_High, 32.0f);
}

TEST_F(BuildingShieldBasement, ASlabWithoutFloorHeatingSurfaceDoesNotDivideByZero) {
  struct Case {
    const char* what;
    std::function<void(BuildingSheild_Class&)> set;
  };
  // These cases take away one factor of the floor conductance 100 x 0.1 x 0.5, which is the
  // divisor in the medium's formula.
  const Case cases[] = {
      {"no part of the slab heated", [](BuildingSheild_Class& s) { s.Base.FloorHeat.PartOfGround = 0.0f; }},
      {"no upper U-value", [](BuildingSheild_Class& s) { s.Base.FloorHeat.UpperUVAL = 0.0f; }},
      {"a slab of area 0", [](BuildingSheild_Class& s) { s.Base.Basement.GroundSlab.Area = 0.0f, s.Base.Basement.GroundSlab.Uval = 0.3f, s.Base.Basement.GroundSlab.UA = s.Base.Basement.GroundSlab.Area * s.Base.Basement.GroundSlab.Uval; }},
  };
  for (const Case& c : cases) {
    BuildingSheild_Class s = FloorHeated();
    c.set(s);
    Floorheat_Value_Class& fv = s.Base.FloorHeat.Value(1, 1);
    // Starts at 0, since the fresh 32 would hide whether FloorTemp_High is raised to 22.
    fv.FloorTemp_High = 0.0f;
    s.TempOfBasement(1, 1, -20);
    // No heat passes the floor: the medium stays at its lowest temperature.
    EXPECT_EQ(fv.MediaTemp(-20), fv.FloorTemp_Low) << c.what;
    EXPECT_EQ(fv.FloorTemp_High, fv.FloorTemp_Low) << c.what;
  }
  // Called directly without floor heating enabled the balance has no floor term either.
  BuildingSheild_Class off = FloorHeated();
  off.Base.FloorHeat.Enabled = 0;
  off.TempOfBasement_FloorHeat(1, 1, -20);
  // FloorHeated() has a heated surface and the automatic flag on, yet with Enabled 0 the medium is
  // just FloorTemp_Low.
  EXPECT_EQ(off.Base.FloorHeat.Value(1, 1).MediaTemp(-20), 22.0f);
}

TEST_F(BuildingShieldBasement, AnIndexErrorChangesNothing) {
  BuildingSheild_Class s = FloorHeated();
  // The week is checked only while its flag is on; without it week 3 would be taken as week 1.
  s.Base.Basement.Different_Week = 1;
  EXPECT_EQ(ErrorNumberOf([&] { s.TempOfBasement(3, 1, 0); }), 9);
  s.Base.Basement.Different_Week = 0;
  Floorheat_Value_Class& fv = s.Base.FloorHeat.Value(1, 1);
  // Class 101 is outside the medium table. The error must come before FloorTemp_High is raised, or
  // the call would be left half done.
  EXPECT_EQ(ErrorNumberOf([&] { s.TempOfBasement(1, 1, 101); }), 9);
  EXPECT_EQ(fv.FloorTemp_High, 32.0f);
  // Without floor heating no table is touched, so any class can be asked for.
  s.Base.FloorHeat.Enabled = 0;
  EXPECT_EQ(ErrorNumberOf([&] { s.TempOfBasement(1, 1, 101); }), 0);
}

TEST_F(BuildingShieldBasement, TheProjectsShieldIsMadeOnFirstUseAndReplacedByAReset) {
  // Written through one call and read through the next: BS() gives the same shield until resetBS,
  // after which a fresh one with four walls appears.
  BS().ROOF.Area = 3.0f;
  EXPECT_EQ(BS().ROOF.Area, 3.0f);
  resetBS();
  EXPECT_EQ(BS().ROOF.Area, 0.0f);
  EXPECT_EQ(BS().NrOfWall(), 4);
}

}  // namespace
}  // namespace qn7
