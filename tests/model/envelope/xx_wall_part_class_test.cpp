/*
 * Pins the binary layout of the wall-part record: bytes built by hand are read with ReadFields,
 * checked against the fields and written again with Save, which must give the same bytes. The
 * record carries no tags, so a value's place alone decides which field it belongs to, and reader
 * and writer must keep one order. Zero and CopyOf are checked through the written bytes too, which
 * also covers fields not compared one by one.
 */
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
  // 33 Singles of 4 bytes and 9 Integers of 2 bytes make 132 + 18 = 150 bytes.
  RecordBytes r;
  for (int k = 1; k <= 19; ++k) r.F(static_cast<float>(k));            // Area .. WindowShadeRev
  // Each shade value is followed at once by its Rev partner: 20, 30, 21, 31 and so on. A reader
  // taking all six of one kind first would get 30 for WindowShadeProp(1).
  for (int i = 0; i <= 5; ++i) r.F(20.0f + i).F(30.0f + i);            // shade pairs
  r.F(40.0f).F(41.0f);                                                 // WindowIndCur, WindowIndCurRev
  for (int k = 101; k <= 109; ++k) r.I(k);                             // the Integer companions
  return r.str();
}

class ShieldWallPartRecord : public test::EnvelopeFileTest {};

TEST(ShieldWallPartValues, ZeroClearsEverything) {
  XX_WallPart_Class w;
  w.Area = 10.0f;
  w.UA_In = 6.0f;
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

TEST_F(ShieldWallPartRecord, ReadsTheFieldsFromKnownBytesAndWritesTheSameBytes) {
  const std::string record = NumberedRecord();
  ASSERT_EQ(record.size(), 150u);
  // Two more bytes follow the record, so a read that goes too far does not stop at the file end
  // but shows in the position: 151 is the 1-based place after 150 bytes.
  const int fn = OpenBytes(record + test::Int16Bytes(0x2A));
  XX_WallPart_Class w;
  w.ReadFields(fn);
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
  zero.Area = 5.0f;
  zero.Uval = 0.2f;
  zero.Zero();
  EXPECT_EQ(Written([&](int out) { zero.Save(out); }), std::string(150, '\0'));

  const int fn = OpenBytes(NumberedRecord());
  XX_WallPart_Class source;
  source.ReadFields(fn);
  Close(fn);
  XX_WallPart_Class copy;
  copy.CopyOf(source);
  EXPECT_EQ(Written([&](int out) { copy.Save(out); }, OpenMode::Binary, "copy.bin"), NumberedRecord());
}

}  // namespace
}  // namespace qn7
