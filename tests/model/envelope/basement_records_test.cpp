/*
 * Checks how the basement, floor-heating and ground-slab records choose among their value sets,
 * build their temperature curves, copy themselves and pass through a binary file. A set is reached
 * through Value(week, day), and the two difference flags decide which argument counts, so the
 * tests switch the flags on to see the raw sets. The curves are tables apart from the inputs they
 * are built from: for a basement set neither a copy nor a load rebuilds them. The byte builders
 * lay out records by hand, with values that tell most fields and sets apart.
 */
#include <gtest/gtest.h>

#include <functional>

#include "runtime/runtime_error.h"
#include "model/envelope/base_of_building_class.h"
#include "model/envelope/basement_class.h"
#include "model/envelope/floorheat_class.h"
#include "shield_test_support.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using test::RecordBytes;

using test::ErrorNumberOf;

// Marks the raw set (week, day) of a basement by its BasementTemp_High = 10 week + day.
void MarkSets(Basement_Class& b) {
  const Integer keepWeek = b.Different_Week, keepDay = b.Different_Day;
  // Both flags must be on while marking: with them off the four writes would land in set (1, 1),
  // and only the last mark, 22, would remain.
  b.Different_Week = b.Different_Day = 1;
  for (Integer w = 1; w <= 2; ++w)
    for (Integer d = 1; d <= 2; ++d) b.Value(w, d).BasementTemp_High = static_cast<Single>(10 * w + d);
  b.Different_Week = keepWeek;
  b.Different_Day = keepDay;
}

// ---- Value sets ----------------------------------------------------------------------------------

TEST(BasementRecordsSets, AFreshBasementTakesItsSlabFromItselfAndSharesOneSet) {
  Basement_Class b;
  EXPECT_EQ(b.GroundSlabAuto, 1);
  EXPECT_EQ(b.Enabled, 0);
  EXPECT_EQ(b.DifferentZoneEnabled, 0);
  EXPECT_EQ(b.Different_Day, 0);
  EXPECT_EQ(b.Different_Week, 0);
  // Addresses are compared, not contents: without differences a write through Value(2, 2) lands in
  // the set that Value(1, 1) returns.
  EXPECT_EQ(&b.Value(2, 2), &b.Value(1, 1));
  // Without differences the arguments are not looked at.
  EXPECT_EQ(&b.Value(0, 7), &b.Value(1, 1));
}

// A flag that is off replaces its argument by 1. With the week flag alone, Value(2, 2) means set
// (2, 1) and gives 21; with the day flag alone, Value(1, 2) keeps its day and gives 12.
TEST(BasementRecordsSets, TheDifferenceFlagsPickTheSetInForce) {
  struct Case {
    Integer week, day;  // flags
    Integer w, d;       // arguments
    Single expected;    // 10 × week + day of the raw set returned
  };
  const Case cases[] = {
      {0, 0, 2, 2, 11}, {1, 1, 1, 2, 12}, {1, 1, 2, 1, 21}, {1, 1, 2, 2, 22},
      {1, 0, 2, 2, 21}, {1, 0, 1, 2, 11}, {0, 1, 2, 1, 11}, {0, 1, 1, 2, 12},
  };
  for (const Case& c : cases) {
    Basement_Class b;
    MarkSets(b);
    b.Different_Week = c.week;
    b.Different_Day = c.day;
    EXPECT_EQ(b.Value(c.w, c.d).BasementTemp_High, c.expected)
        << "flags " << c.week << c.day << " value(" << c.w << "," << c.d << ")";
    FloorheatClass f;
    // Floor heating follows the same rule. Its sets are marked by FloorTemp_Low, again with both
    // flags on so that the four writes reach four sets.
    f.Different_Week = f.Different_Day = 1;
    for (Integer w = 1; w <= 2; ++w)
      for (Integer d = 1; d <= 2; ++d) f.Value(w, d).FloorTemp_Low = static_cast<Single>(10 * w + d);
    f.Different_Week = c.week;
    f.Different_Day = c.day;
    EXPECT_EQ(f.Value(c.w, c.d).FloorTemp_Low, c.expected);
  }
}

// Error 9 is the subscript error. The check of week and day follows the flags, so an argument that
// is not used may be out of range.
TEST(BasementRecordsSets, AWeekOrDayOutsideOneToTwoIsAnIndexErrorWhereAFlagUsesIt) {
  Basement_Class b;
  b.Different_Week = 1;
  EXPECT_EQ(ErrorNumberOf([&] { b.Value(3, 1); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { b.Value(1, 3); }), 0);  // the day is not used
  b.Different_Day = 1;
  EXPECT_EQ(ErrorNumberOf([&] { b.Value(1, 0); }), 9);
  FloorheatClass f;
  f.Different_Day = 1;
  EXPECT_EQ(ErrorNumberOf([&] { f.Value(1, 3); }), 9);
  Basement_Value_Class v;
  EXPECT_EQ(ErrorNumberOf([&] { v.SetTemp(101); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { v.indoortemp(-101); }), 9);
  Floorheat_Value_Class fv;
  EXPECT_EQ(ErrorNumberOf([&] { fv.MediaTemp(101); }), 9);
  BaseOfBuilding_Class base;
  EXPECT_EQ(ErrorNumberOf([&] { base.GroundTemp_FloorHeat(3, 0, 0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { base.GroundTemp_NoFloorHeat(0, 0, 101); }), 9);
  // The upper corner of the table: week 2, day 2, class 100. The floor-heating table is a separate
  // one and keeps its 0.
  base.GroundTemp_NoFloorHeat(2, 2, 100) = 4.5f;
  EXPECT_EQ(base.GroundTemp_NoFloorHeat(2, 2, 100), 4.5f);
  EXPECT_EQ(base.GroundTemp_FloorHeat(2, 2, 100), 0.0f);
}

TEST(BasementRecordsSets, WritingAValuePutsACopyIntoTheSetInForce) {
  Basement_Class b;
  b.Different_Day = 1;
  Basement_Value_Class v;
  v.HeatEl = 3.0f;
  b.Value(2, 2) = v;  // only the day counts: set (1, 2)
  // Changed after the assignment, so a set that still reads 3 shows that the values were copied
  // and are not tied to v.
  v.HeatEl = 4.0f;
  b.Different_Week = 1;
  EXPECT_EQ(b.Value(1, 2).HeatEl, 3.0f);
  EXPECT_EQ(b.Value(2, 2).HeatEl, 0.0f);
}

// ---- Curves ------------------------------------------------------------------------------------

TEST(BasementRecordsCurves, TheSetTemperatureFollowsTheTwoBreakPoints) {
  Basement_Value_Class v;
  EXPECT_EQ(v.SetTemp(-100), 16.0f);
  EXPECT_EQ(v.SetTemp(100), 16.0f);
  v.BasementTemp_High = 20;
  v.BasementTemp_Low = 10;
  v.OutDoorTemp_High = 10;
  v.OutDoorTemp_Low = -10;
  // The index is the outdoor temperature in half degrees, so 10 means 5 °C: 10 + (5 + 10) x 10 /
  // 20 = 17.5. Below the lower break point, index -20, the low value is held. The table does not
  // follow its inputs by itself, so this call must come after they change.
  v.SetTempCurve();
  EXPECT_FLOAT_EQ(v.SetTemp(0), 15.0f);
  EXPECT_FLOAT_EQ(v.SetTemp(10), 17.5f);
  EXPECT_EQ(v.SetTemp(20), 20.0f);
  EXPECT_EQ(v.SetTemp(-20), 10.0f);
  EXPECT_EQ(v.SetTemp(-21), 10.0f);
  EXPECT_EQ(v.SetTemp_Max, 20.0f);
  EXPECT_EQ(v.SetTemp_Min, 10.0f);
  // Equal break points never divide.
  v.OutDoorTemp_Low = 10;
  // The span between the break points is now 0 and the curve becomes a step: index 20 (10 °C)
  // takes the high value, index 19 (9.5 °C) the low one.
  v.SetTempCurve();
  EXPECT_EQ(v.SetTemp(20), 20.0f);
  EXPECT_EQ(v.SetTemp(19), 10.0f);
}

TEST(BasementRecordsCurves, AClearedFloorHeatingSetHasItsMediumCurve) {
  Floorheat_Value_Class f;
  f.HeatingPower(3) = 9.0f;
  // Clear empties the heating powers but fills the medium table from the default break points, so
  // no curve call is needed before reading it.
  f.Clear();
  EXPECT_EQ(f.MediaTemp(34), 32.0f);
  EXPECT_EQ(f.MediaTemp(-40), 22.0f);
  // Index -3 is -1.5 °C, 18.5 degrees into the 37 between -20 °C and 17 °C, so the medium is 22 +
  // 5 = 27.
  EXPECT_FLOAT_EQ(f.MediaTemp(-3), 22.0f + (-1.5f + 20.0f) * 10.0f / 37.0f);
  EXPECT_EQ(f.HeatingPower(3), 0.0f);
  EXPECT_EQ(f.MediaTemp_Max, 32.0f);
  EXPECT_EQ(f.MediaTemp_Min, 22.0f);
  EXPECT_EQ(f.FloorTemp_HighAuto, 0.0f);
}

// ---- Copies ------------------------------------------------------------------------------------

TEST(BasementRecordsCopies, ValueCopiesCarryTheInputsButNotTheTables) {
  Basement_Value_Class src;
  src.FromZone_Flow = 0.35f;
  src.FromOutAir_Flow = 0.5f;
  src.HeatEl = 2.0f;
  src.BasementTemp_Low = 8.0f;
  src.SetTempCurve();
  src.indoortemp(0) = 12.0f;
  Basement_Value_Class dst;
  // Only the inputs are carried. The destination's table still belongs to its old inputs, so code
  // that needs the curve must call SetTempCurve on the copy.
  dst.CopyOf(src);
  EXPECT_EQ(dst.FromZone_Flow, 0.35f);
  EXPECT_EQ(dst.FromOutAir_Flow, 0.5f);
  EXPECT_EQ(dst.HeatEl, 2.0f);
  EXPECT_EQ(dst.BasementTemp_Low, 8.0f);
  EXPECT_EQ(dst.SetTemp(-100), 16.0f);  // the curve is not rebuilt
  EXPECT_EQ(dst.indoortemp(0), 0.0f);

  Floorheat_Value_Class fsrc;
  fsrc.FloorTemp_HighAuto = 1.0f;
  fsrc.CoolingEnabled = 1;
  fsrc.OutDoorTemp_Low = -25.0f;
  Floorheat_Value_Class fdst;
  fdst.CopyOf(fsrc);
  EXPECT_EQ(fdst.FloorTemp_HighAuto, 1.0f);
  EXPECT_EQ(fdst.CoolingEnabled, 1);
  EXPECT_EQ(fdst.OutDoorTemp_Low, -25.0f);
}

TEST(BasementRecordsCopies, ASourceWithoutDifferencesGivesFourCopiesOfItsSharedSet) {
  Basement_Class src;
  MarkSets(src);
  src.Outdoor.Area = 20.0f, src.Outdoor.Uval = 0.5f, src.Outdoor.UA = src.Outdoor.Area * src.Outdoor.Uval;
  src.GroundSlabAuto = 0;
  Basement_Class dst;
  // The source is read through its flags, not set by set. They are off, so set (1, 1) is copied
  // four times and the marks 12, 21 and 22 are left behind.
  dst.CopyOf(src);
  EXPECT_EQ(dst.Outdoor.UA, 10.0f);
  EXPECT_EQ(dst.GroundSlabAuto, 0);
  dst.Different_Week = dst.Different_Day = 1;
  for (Integer w = 1; w <= 2; ++w)
    for (Integer d = 1; d <= 2; ++d) EXPECT_EQ(dst.Value(w, d).BasementTemp_High, 11.0f);

  src.Different_Week = src.Different_Day = 1;
  Basement_Class each;
  // This basement starts with its flags off, so four distinct readings also show that CopyOf
  // brings the flags along; otherwise they would be the same number.
  each.CopyOf(src);
  for (Integer w = 1; w <= 2; ++w)
    for (Integer d = 1; d <= 2; ++d) EXPECT_EQ(each.Value(w, d).BasementTemp_High, 10.0f * w + d);
}

TEST(BasementRecordsCopies, TheBaseCopiesItsPartsButNotTheFixedGroundTemperature) {
  BaseOfBuilding_Class src;
  src.FloorHeat.Enabled = 1;
  src.FloorHeat.PartOfGround = 0.4f;
  src.GroundSlab.GroundTemp = 7.0f;
  src.Basement.Enabled = 1;
  src.GroundTemp_NoFloorHeat_Fix = 9.0f;
  src.GroundTemp_FloorHeat(1, 1, 0) = 3.0f;
  BaseOfBuilding_Class dst;
  dst.CopyOf(src);
  EXPECT_EQ(dst.FloorHeat.Enabled, 1);
  EXPECT_EQ(dst.FloorHeat.PartOfGround, 0.4f);
  EXPECT_EQ(dst.GroundSlab.GroundTemp, 7.0f);
  EXPECT_EQ(dst.Basement.Enabled, 1);
  EXPECT_EQ(dst.GroundTemp_NoFloorHeat_Fix, 0.0f);
  EXPECT_EQ(dst.GroundTemp_FloorHeat(1, 1, 0), 0.0f);
  // Zero brings back the defaults, which are not all 0: the U-values return to 1.0 and 0.05, and
  // the basement takes its slab from itself again.
  dst.Zero();
  EXPECT_EQ(dst.FloorHeat.Enabled, 0);
  EXPECT_EQ(dst.FloorHeat.UpperUVAL, 1.0f);
  EXPECT_EQ(dst.FloorHeat.LowerUVAL, 0.05f);
  EXPECT_EQ(dst.Basement.GroundSlabAuto, 1);
}

// ---- Stored records ----------------------------------------------------------------------------

class BasementRecordsFile : public test::EnvelopeFileTest {};

// The 186-byte basement record: sets stored (1,1), (1,2), (2,1), (2,2) as (week, day).
std::string BasementBytes() {
  // Integers take 2 bytes and singles 4: 2 + 4 x 12 + 4 x 2 + 4 x 32 = 186.
  RecordBytes r;
  r.I(1);
  // Area, Uval and UA of the outdoor, building-zone, ground and slab parts. UA is not Area x Uval
  // (the third has 30, not 3 x 0.3), so a reader that computed it would be caught.
  for (int part = 0; part < 4; ++part) r.F(part + 1.0f).F(0.1f * (part + 1)).F(10.0f * (part + 1));
  r.I(0).I(1).I(1).I(1);
  // Field k holds set + k / 10, so 21.4 is FromZone_Flow of week 2, day 1.
  for (int set : {11, 12, 21, 22})
    for (int k = 0; k < 8; ++k) r.F(set + k / 10.0f);
  return r.str();
}

std::string FloorheatBytes() {
  // 24 bytes of common fields and four sets of 22 make 112. The day flag, here 0, is stored before
  // the week flag, here 1.
  RecordBytes r;
  r.I(1).I(0).I(1).F(0.8f).F(0.04f).I(1).F(0.6f).F(0.7f);
  for (int set : {11, 12, 21, 22}) r.F(set + 0.1f).F(set + 0.2f).F(set + 0.3f).F(set + 0.4f).I(set).F(1.0f);
  return r.str();
}

std::string GroundSlabBytes() { return RecordBytes().F(0.5f).F(120.0f).F(0.25f).F(30.0f).F(6.5f).str(); }

TEST_F(BasementRecordsFile, ReadsTheBasementRecordFromKnownBytes) {
  const std::string bytes = BasementBytes();
  ASSERT_EQ(bytes.size(), 186u);
  const int fn = OpenBytes(bytes);
  Basement_Class b;
  b.ReadFields(fn);
  Close(fn);
  EXPECT_EQ(b.Enabled, 1);
  EXPECT_EQ(b.Outdoor.Area, 1.0f);
  EXPECT_EQ(b.BuildingZon.Uval, 0.2f);
  EXPECT_EQ(b.Ground.UA, 30.0f);
  EXPECT_EQ(b.GroundSlab.Area, 4.0f);
  EXPECT_EQ(b.GroundSlabAuto, 0);
  EXPECT_EQ(b.DifferentZoneEnabled, 1);
  EXPECT_EQ(b.Different_Day, 1);
  EXPECT_EQ(b.Different_Week, 1);
  for (Integer w = 1; w <= 2; ++w)
    for (Integer d = 1; d <= 2; ++d) {
      const Basement_Value_Class& v = b.Value(w, d);
      const float set = 10.0f * w + d;
      EXPECT_EQ(v.BasementTemp_High, set);
      EXPECT_EQ(v.BasementTemp_Low, set + 0.1f);
      EXPECT_EQ(v.FromZone_Flow, set + 0.4f);
      EXPECT_EQ(v.FromOutAir_Flow, set + 0.5f);
      EXPECT_EQ(v.HeatEl, set + 0.7f);
    }
  // Saving must give back the bytes that were read, which also covers the fields not checked one
  // by one.
  EXPECT_EQ(Written([&](int out) { b.Save(out); }), bytes);
}

TEST_F(BasementRecordsFile, ReadsTheFloorHeatingRecordFromKnownBytes) {
  const std::string bytes = FloorheatBytes();
  ASSERT_EQ(bytes.size(), 112u);
  const int fn = OpenBytes(bytes);
  FloorheatClass f;
  f.ReadFields(fn);
  Close(fn);
  EXPECT_EQ(f.Enabled, 1);
  EXPECT_EQ(f.Different_Day, 0);
  EXPECT_EQ(f.Different_Week, 1);
  EXPECT_EQ(f.UpperUVAL, 0.8f);
  EXPECT_EQ(f.LowerUVAL, 0.04f);
  EXPECT_EQ(f.AutoTemp, 1);
  EXPECT_EQ(f.PartOfHeating, 0.6f);
  EXPECT_EQ(f.PartOfGround, 0.7f);
  // The record has the day flag off but holds four sets all the same. Turning the flag on makes
  // the sets of day 2 readable.
  f.Different_Day = 1;
  for (Integer w = 1; w <= 2; ++w)
    for (Integer d = 1; d <= 2; ++d) {
      const Floorheat_Value_Class& v = f.Value(w, d);
      const float set = 10.0f * w + d;
      EXPECT_EQ(v.FloorTemp_High, set + 0.1f);
      EXPECT_EQ(v.FloorTemp_Low, set + 0.2f);
      EXPECT_EQ(v.OutDoorTemp_High, set + 0.3f);
      EXPECT_EQ(v.OutDoorTemp_Low, set + 0.4f);
      EXPECT_EQ(v.CoolingEnabled, static_cast<Integer>(set));
      EXPECT_EQ(v.FloorTemp_HighAuto, 1.0f);
    }
  // The flag is itself stored and must go back to 0, or the saved bytes would differ from those
  // read.
  f.Different_Day = 0;
  EXPECT_EQ(Written([&](int out) { f.Save(out); }), bytes);
}

TEST_F(BasementRecordsFile, TheBaseRecordIs318BytesAndRoundTripsBitExactly) {
  const std::string bytes = BasementBytes() + FloorheatBytes() + GroundSlabBytes();
  ASSERT_EQ(bytes.size(), 318u);
  // Two more bytes follow the record, so reading too far would show in the file position and not
  // as an end-of-file error.
  const int fn = OpenBytes(bytes + test::Int16Bytes(7));
  BaseOfBuilding_Class base;
  base.ReadFields(fn);
  // Positions count from 1, so after 318 bytes the next one is 319.
  EXPECT_EQ(Seek(fn), 319);
  Close(fn);
  EXPECT_EQ(base.GroundSlab.AirInfluence, 0.5f);
  EXPECT_EQ(base.GroundSlab.Area, 120.0f);
  EXPECT_EQ(base.GroundSlab.GroundTemp, 6.5f);
  EXPECT_EQ(base.FloorHeat.UpperUVAL, 0.8f);
  EXPECT_EQ(base.Basement.Outdoor.Area, 1.0f);
  EXPECT_EQ(Written([&](int out) { base.Save(out); }), bytes);

  // A fresh base part written and read into another restores every stored field; the loaded
  // sets keep the curves of their creation until a curve routine runs.
  BaseOfBuilding_Class fresh;
  fresh.Basement.Value(1, 1).BasementTemp_Low = 5.0f;
  fresh.GroundSlab.Uval = 0.18f;
  const std::string freshBytes = Written([&](int out) { fresh.Save(out); }, OpenMode::Binary, "fresh.bin");
  EXPECT_EQ(freshBytes.size(), 318u);
  const int fn2 = OpenBytes(freshBytes, OpenMode::Binary, "fresh_in.bin");
  BaseOfBuilding_Class loaded;
  loaded.ReadFields(fn2);
  Close(fn2);
  EXPECT_EQ(loaded.Basement.Value(1, 1).BasementTemp_Low, 5.0f);
  // The input 5 was loaded, yet the table still gives the 16 of a fresh set. A caller that wants
  // the curve must build it after loading.
  EXPECT_EQ(loaded.Basement.Value(1, 1).SetTemp(-100), 16.0f);
  EXPECT_EQ(loaded.GroundSlab.Uval, 0.18f);
  EXPECT_EQ(Written([&](int out) { loaded.Save(out); }, OpenMode::Binary, "again.bin"), freshBytes);
}

TEST_F(BasementRecordsFile, SmallRecordsHaveTheirWidths) {
  Area_Class a;
  a.Area = 2.0f, a.Uval = 0.5f, a.UA = a.Area * a.Uval;
  EXPECT_EQ(Written([&](int out) { a.Save(out); }), RecordBytes().F(2.0f).F(0.5f).F(1.0f).str());
  GroundSlab_Class g;
  const int fn = OpenBytes(GroundSlabBytes());
  g.ReadFields(fn);
  Close(fn);
  EXPECT_EQ(g.UA, 30.0f);
  EXPECT_EQ(Written([&](int out) { g.Save(out); }, OpenMode::Binary, "g.bin"), GroundSlabBytes());
  Basement_Value_Class v;
  // Eight singles; the temperature tables are not stored.
  EXPECT_EQ(Written([&](int out) { v.Save(out); }, OpenMode::Binary, "v.bin").size(), 32u);
  Floorheat_Value_Class f;
  // Five singles and one 2-byte integer.
  EXPECT_EQ(Written([&](int out) { f.Save(out); }, OpenMode::Binary, "f.bin").size(), 22u);
}

}  // namespace
}  // namespace qn7
