#include "model/envelope/xx_wall_part_class.h"

#include <gtest/gtest.h>

#include "runtime/runtime_error.h"
#include "shield_test_support.h"

namespace qn7 {
namespace {

using test::RecordBytes;

// A record whose fields hold 1, 2, 3, ... in stored order (the Integers 101..109), so that any
// field read from or written to the wrong place shows.
std::string NumberedRecord() {
  RecordBytes r;
  for (int k = 1; k <= 19; ++k) r.F(static_cast<float>(k));            // Area .. WindowShadeRev
  for (int i = 0; i <= 5; ++i) r.F(20.0f + i).F(30.0f + i);            // shade pairs
  r.F(40.0f).F(41.0f);                                                 // WindowIndCur, WindowIndCurRev
  for (int k = 101; k <= 109; ++k) r.I(k);                             // the Integer companions
  return r.str();
}

class ShieldWallPartRecord : public test::EnvelopeFileTest {};

TEST(ShieldWallPartValues, SetDataFillsBothConductancesAndZeroClearsEverything) {
  XX_WallPart_Class w;
  w.SetData(10.0f, 0.3f);
  EXPECT_FLOAT_EQ(w.UA, 3.0f);
  EXPECT_FLOAT_EQ(w.UVal_In, 0.6f);
  EXPECT_FLOAT_EQ(w.UA_In, 6.0f);
  w.WindowShadeProp(5) = 2.0f;
  w.WindowShadePropRev(0) = 3.0f;
  w.WallUvalRev = 7;
  w.Zero();
  EXPECT_EQ(w.Area, 0.0f);
  EXPECT_EQ(w.UA_In, 0.0f);
  EXPECT_EQ(w.WindowShadeProp(5), 0.0f);
  EXPECT_EQ(w.WindowShadePropRev(0), 0.0f);
  EXPECT_EQ(w.WallUvalRev, 0);
  EXPECT_THROW(w.WindowShadeProp(6), RuntimeError);
  EXPECT_THROW(w.WindowShadePropRev(-1), RuntimeError);
}

TEST(ShieldWallPartValues, SetAverageWeighsByAreaOnlyAboveOneTenthSquareMetre) {
  struct Case {
    float area, uval, srcArea, srcUval, expectUval;
  };
  const Case cases[] = {
      {0.075f, 1.0f, 0.025f, 3.0f, 2.0f},  // together exactly 0.1: the plain mean
      {0.15f, 1.0f, 0.05f, 3.0f, 1.5f},    // 0.2: the area-weighted mean
      {0.0f, 1.0f, 0.0f, 3.0f, 2.0f},      // no area at all
  };
  for (const Case& c : cases) {
    XX_WallPart_Class me, src;
    me.Area = c.area;
    me.Uval = c.uval;
    src.Area = c.srcArea;
    src.Uval = c.srcUval;
    me.SetAverage(src);
    EXPECT_FLOAT_EQ(me.Uval, c.expectUval) << c.area << " + " << c.srcArea;
    EXPECT_FLOAT_EQ(me.Area, c.area + c.srcArea);
    EXPECT_FLOAT_EQ(me.UA, me.Area * me.Uval);
  }
}

TEST_F(ShieldWallPartRecord, ReadsTheFieldsFromKnownBytesAndWritesTheSameBytes) {
  const std::string record = NumberedRecord();
  ASSERT_EQ(record.size(), 150u);
  const int fn = OpenBytes(record + test::Int16Bytes(0x2A));
  XX_WallPart_Class w;
  w.load(fn);
  EXPECT_EQ(Seek(fn), 151);
  Close(fn);

  EXPECT_EQ(w.Area, 1.0f);
  EXPECT_EQ(w.UA, 3.0f);
  EXPECT_EQ(w.UA_In, 8.0f);
  EXPECT_EQ(w.SolarArea, 9.0f);
  EXPECT_EQ(w.WindowShade, 18.0f);
  EXPECT_EQ(w.WindowShadeRev, 19.0f);
  for (Integer i = 0; i <= 5; ++i) {
    EXPECT_EQ(w.WindowShadeProp(i), 20.0f + i);
    EXPECT_EQ(w.WindowShadePropRev(i), 30.0f + i);
  }
  EXPECT_EQ(w.WindowIndCur, 40.0f);
  EXPECT_EQ(w.WindowIndCurRev, 41.0f);
  EXPECT_EQ(w.SolarAreaRev, 101);
  EXPECT_EQ(w.WallUvalRev, 105);
  EXPECT_EQ(w.WindowUvalRev, 109);

  EXPECT_EQ(Written([&](int out) { w.Save(out); }), record);
}

TEST_F(ShieldWallPartRecord, AZeroedPartWrites150ZeroBytesAndACopyWritesTheSourcesBytes) {
  XX_WallPart_Class zero;
  zero.SetData(5.0f, 0.2f);
  zero.Zero();
  EXPECT_EQ(Written([&](int out) { zero.Save(out); }), std::string(150, '\0'));

  const int fn = OpenBytes(NumberedRecord());
  XX_WallPart_Class source;
  source.load(fn);
  Close(fn);
  XX_WallPart_Class copy;
  copy.CopyOf(source);
  EXPECT_EQ(Written([&](int out) { copy.Save(out); }, OpenMode::Binary, "copy.bin"), NumberedRecord());
}

TEST_F(ShieldWallPartRecord, ARecordCutShortRaises62AndLeavesThePartAsItWas) {
  const int fn = OpenBytes(NumberedRecord().substr(0, 149));
  XX_WallPart_Class w;
  w.SetData(12.0f, 0.25f);
  w.WindowShadeProp(2) = 0.7f;
  try {
    w.load(fn);
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 62);
  }
  EXPECT_EQ(w.Area, 12.0f);
  EXPECT_EQ(w.Uval, 0.25f);
  EXPECT_EQ(w.WindowShadeProp(2), 0.7f);
  EXPECT_EQ(w.WindowUvalRev, 0);
}

}  // namespace
}  // namespace qn7
