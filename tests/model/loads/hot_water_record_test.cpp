/*
 * Checks how a HotWater_Class record is written, read, copied and compared. FillDistinct gives a
 * record telling values and DistinctBytes spells out the bytes they must produce, so the two have
 * to change together; the write, read-back and copy tests lean on that pair. What load does
 * depends on the file version: 201201 reads a short record, 201202 and later read the full one,
 * and 201100 reads nothing and builds the record from QVV(). The calculation that ends a read uses
 * the program-wide floor area, so the fixture sets that area before a test body runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/file_io.h"
#include "model/input/bv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/hot_water_test_support.h"
#include "model/loads/qvv_class.h"
#include "model/run/run_tables.h"

namespace qn7 {
namespace {

using test::F32;
using test::ErrorNumberOf;
using test::I16;

// A record whose every stored field has a value of its own. The season limits leave the
// calculation that ends a read nothing to change (one limit is not set), so a read gives back
// exactly what was written.
void FillDistinct(HotWater_Class& r) {
  r.VVC_Exist = 1;
  r.VVC_Power = 1.25f;
  r.VVC_PowerToWater = 0.75f;
  r.SommerTemp = -999;
  r.WinterTemp = 3.5f;
  r.SommerTempAndel = 0.11f;
  r.WinterTempAndel = 0.22f;
  r.BetweenTempAndel = 0.67f;
  r.SommerPart = 0.5f;
  r.WinterPart = 0.5f;
  r.SommerPartInv = 2.5f;
  r.WinterPartInv = 3.5f;
  r.MenuTab = 2;
  r.DurationOfMaxflow = 15;
  r.DetaledInputs = 0;
  r.Menu = 1;
  r.Consume = 21.5f;
  r.ConsumeSort = 1;
  r.ColdWaterTempSummer = 12;
  r.ColdWaterTempWinter = 6;
  r.ColdWatertempAuto = 1;
  r.HotWatertemp = 55;
  r.PartSummerTime = 48;
  r.PartSummerTimeAuto = 0;
  r.PartWeekendTime = 30;
  r.PartWeekendTimeAuto = 1;
  r.PartNightTime = 40;
  r.PartNightTimeAuto = 0;
  r.VolumeAuto = 7;
  r.Volume = 300;
  r.PartDaytime = 60;
  r.PartDaytimeAuto = 1;
  r.UA = 1.5f;
  r.UA_Int = 1;
  r.MaxFlow = 24;
  r.MaxFlowAuto = 0;
  r.MaxFlowDuration = 10;
  r.HeatBalance = 4;
  r.HeatBalance_i = 5;
  r.HeatBalance_o = 6;
  r.HeatBalance_re = 7;
  r.HeatBalance_inc = 1;
  // The tens carry the first index and the units the second, so swapped indices show up: (2, 1)
  // holds 21.5 while (1, 2) holds 12.5.
  for (int j = 0; j <= 2; ++j)
    for (int i = 0; i <= 2; ++i) r.SetVarmWaterRecy(i, j, static_cast<Single>(10 * i + j) + 0.5f);
  r.DimEffekt = 42;
  r.DimEffektAuto = 1;
  r.Ackumlatorberäkning = 3;
  // Negative zero compares equal to 0, so only a comparison of bytes can tell whether its sign
  // survives a write and a read.
  r.ToIndoor = -0.0f;
  for (int k = 1; k <= 4; ++k) r.Setq(k, static_cast<Single>(k) * 1.5f);
  // Month and column both enter the value, as 12 * 10 + 4 + 0.25 = 124.25 for the last one.
  // Quarters are exact in binary, so rounding cannot blur the comparison.
  for (int m = 0; m <= 12; ++m)
    for (int k = 1; k <= 4; ++k) r.SetQm(m, k, static_cast<Single>(m * 10 + k) + 0.25f);
  r.Distrub_Sort = 1;
  r.SommerCorr = 0.1f;
  r.WinterCorr = 0.2f;
}

// The bytes of FillDistinct's record, put together field by field.
std::string DistinctBytes() {
  // The leading 2 is the record's own version number. It has no counterpart among the fields set
  // in FillDistinct and is separate from the file version passed to load.
  std::string b = I16(2);
  b += I16(1) + F32(1.25f) + F32(0.75f) + F32(-999) + F32(3.5f) + F32(0.11f) + F32(0.22f) + F32(0.67f) +
       F32(0.5f) + F32(0.5f) + F32(2.5f) + F32(3.5f);
  b += I16(2) + I16(15) + I16(0) + I16(1) + F32(21.5f) + I16(1) + F32(12) + F32(6) + I16(1) + F32(55) + F32(48) +
       I16(0) + F32(30) + I16(1) + F32(40) + I16(0) + F32(7) + F32(300) + F32(60) + I16(1) + F32(1.5f) + I16(1) +
       F32(24) + I16(0) + F32(10) + F32(4) + F32(5) + F32(6) + F32(7) + I16(1);
  // The first index runs fastest: 0.5, 10.5, 20.5, then 1.5. Swapping the loops would keep the
  // length at 424 bytes but put values in the wrong places.
  for (int j = 0; j <= 2; ++j)
    for (int i = 0; i <= 2; ++i) b += F32(static_cast<float>(10 * i + j) + 0.5f);
  b += F32(42) + I16(1) + I16(3) + F32(-0.0f);
  for (int k = 1; k <= 4; ++k) b += F32(static_cast<float>(k) * 1.5f);
  // Here the first index, the month, is the outer loop, so the four values of a month lie
  // together. The block starts at byte 206 and takes 13 * 4 * 4 = 208 bytes.
  for (int m = 0; m <= 12; ++m)
    for (int k = 1; k <= 4; ++k) b += F32(static_cast<float>(m * 10 + k) + 0.25f);
  b += I16(1) + F32(0.1f) + F32(0.2f);
  return b;
}

// Adds a known floor area and a helper that turns a record into its stored bytes, so tests can
// compare whole records instead of field after field.
class HotWaterRecordTest : public test::HotWaterTest {
 protected:
  void SetUp() override {
    HotWaterTest::SetUp();
    // Set after the base set-up, which resets the program. The 500 m2 enters the expected yearly
    // energy and, for an old file, the design power; a test that needs another area overwrites it.
    Bv().Bv_Totalyta = 500;
  }
  // Writes the record to a file of its own and gives the file's bytes.
  std::string Stored(const HotWater_Class& r, const std::string& name) {
    const int fn = OpenBinary(name);
    r.store(fn);
    // The file is closed before its bytes are fetched, so the comparison sees the finished file.
    Close(fn);
    return Bytes(name);
  }
};

// ---- Defaults and indexed members -------------------------------------------------------------

TEST_F(HotWaterRecordTest, ANewRecordHasTheCreationDefaults) {
  HotWater_Class r;
  // -999 stands for a season limit that is not set.
  EXPECT_FLOAT_EQ(r.SommerTemp, -999);
  EXPECT_FLOAT_EQ(r.WinterTemp, -999);
  EXPECT_FLOAT_EQ(r.SommerPartInv, 1000);
  EXPECT_FLOAT_EQ(r.WinterPartInv, 1000);
  EXPECT_EQ(r.Menu, 0);
  EXPECT_EQ(r.ConsumeSort, 0);
  EXPECT_FLOAT_EQ(r.q(1), 0);
  EXPECT_FLOAT_EQ(r.Qm(12, 4), 0);
  EXPECT_FLOAT_EQ(r.AveragePower(0, 0, -100), 0);
  EXPECT_FLOAT_EQ(r.HotWaterEnergy(2, 2), 0);
}

TEST_F(HotWaterRecordTest, IndexedMembersCheckTheirBoundsAndWriteNothingOutsideThem) {
  HotWater_Class r;
  // A valid write at the upper end comes first, so the later check of q(4) can show that the
  // refused writes beside it left it alone.
  r.Setq(4, 9);
  // Error 9 is the Basic run-time number for a subscript out of range. The second index of Setq
  // and SetQm style values starts at 1, so 0 is refused as well as 5.
  EXPECT_EQ(ErrorNumberOf([&] { r.Setq(5, 1); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { r.Setq(0, 1); }), 9);
  EXPECT_FLOAT_EQ(r.q(4), 9);
  EXPECT_EQ(ErrorNumberOf([&] { r.SetQm(13, 1, 1); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { r.SetQm(0, 0, 1); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { r.SetVarmWaterRecy(3, 0, 1); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { r.AveragePower(3, 0, 0); }), 9);
  // Temperature classes run from -100 to 100, so 101 is the first one past the end; the lowest
  // class, -100, is read without error in the test above.
  EXPECT_EQ(ErrorNumberOf([&] { r.AveragePower(0, 0, 101); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { r.RunTime(0, -1, 0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { r.GetDistrubFactors(0, 3, 0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { r.HotWaterEnergy(0, 3); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { r.DistrubShowMax(5); }), 9);
  // SetQm(13, 1, 1) and SetQm(0, 0, 1) must not spill into a neighbouring cell either, which a
  // missing check on a flat array could cause.
  for (int m = 0; m <= 12; ++m) EXPECT_FLOAT_EQ(r.Qm(m, 1), 0);
}

// ---- The stored record ------------------------------------------------------------------------

TEST_F(HotWaterRecordTest, TheRecordIsWrittenFieldByFieldIn424Bytes) {
  HotWater_Class r;
  FillDistinct(r);
  const std::string bytes = Stored(r, "record.bin");
  // The size adds up as 48 bytes up to the inverse shares, 94 up to HeatBalance_inc, 36 for the
  // recovery values, 12 up to ToIndoor, 16 for q, 208 for Qm and 10 for the last three fields.
  // Checked apart from the content, it makes a missing field easy to recognise.
  EXPECT_EQ(bytes.size(), 424u);
  EXPECT_EQ(bytes, DistinctBytes());
}

TEST_F(HotWaterRecordTest, ARecordReadBackIsWrittenAgainByteForByte) {
  const std::string bytes = DistinctBytes();
  // 201202 is the lowest version here that uses the full layout; 201201 is read differently, as a
  // later test shows.
  for (Single version : {201202.0f, 201300.0f, 202501.0f}) {
    SCOPED_TRACE(version);
    HotWater_Class r;
    // The extra integer behind the record acts as a marker: load must stop right before it, or
    // whatever follows in a project file would be read from the wrong place.
    const int fn = OpenBytes("in.bin", bytes + I16(777));
    r.load(fn, version);
    Integer after = 0;
    Get(fn, after);
    Close(fn);
    EXPECT_EQ(after, 777);  // the record's end, exactly
    EXPECT_EQ(Stored(r, "out.bin"), bytes);
    EXPECT_EQ(r.Menu, 1);
    EXPECT_FLOAT_EQ(r.Consume, 21.5f);
    EXPECT_FLOAT_EQ(r.VarmWaterRecy(2, 1), 21.5f);
    EXPECT_FLOAT_EQ(r.Qm(12, 4), 124.25f);
    // Not part of the record.
    EXPECT_EQ(r.Ready, 0);
    EXPECT_FLOAT_EQ(r.VVSLossis_o, 0);
    EXPECT_EQ(r.VVSLossis_inc, 0);
    EXPECT_FLOAT_EQ(r.HelpFactor, 0);
    EXPECT_FLOAT_EQ(r.PartWinterTime, 0);
    // The read ends with the calculation.
    EXPECT_FLOAT_EQ(r.Annly_Power, 500 * 21.5f - 0);
  }
}

// The season shares a record holds were worked out on its project's climate. The class hours at
// hand when a project opens are whatever ran last in the program, here a climate of 1 % of the
// year in each class -39..60: the read keeps the stored shares, so the project saved again is
// the file it was. The dialog's calculation takes the shares from the climate: above 15 degC
// (class 30) 1 - 70 / 100 = 0.30 of the year, below 3.5 degC (class 7) 47 / 100 = 0.47, between
// 0.23, so summer 0.30 + 0.115 = 0.415 and winter 0.47 + 0.115 = 0.585.
TEST_F(HotWaterRecordTest, ARecordReadAfterAnotherClimatesRunKeepsItsSeasonShares) {
  RunTables& run = runTables();
  for (int T = -100; T <= 100; ++T) {
    run.Kv_ClimatePercent.at(0, T) = T >= -39 && T <= 60 ? 1.0f : 0.0f;
    // The running sum belonging to the 1 % per class above: class -39 gives 1, class 7 gives 47,
    // class 60 gives 100, and it stays at 100 beyond that.
    run.Kv_ClimatePartOfYear.at(0, T) = T < -39 ? 0.0f : T > 60 ? 100.0f : static_cast<Single>(T + 40);
  }
  std::string bytes = DistinctBytes();
  bytes.replace(12, 4, F32(15));  // the summer limit, after the version, VVC_Exist and two powers
  HotWater_Class r;
  const int fn = OpenBytes("in.bin", bytes);
  r.load(fn, 201705);
  Close(fn);
  // Compared with EXPECT_EQ and not with a tolerance, because a stored share must come back bit
  // for bit for the saved file to stay the same.
  EXPECT_EQ(r.SommerTempAndel, 0.11f);
  EXPECT_EQ(r.WinterTempAndel, 0.22f);
  EXPECT_EQ(r.BetweenTempAndel, 0.67f);
  EXPECT_EQ(r.SommerPartInv, 2.5f);
  EXPECT_EQ(Stored(r, "out.bin"), bytes);

  // An explicit Calc shows that this climate really would change the shares. Without this step the
  // checks above could pass merely because the tables had no effect.
  r.Calc();
  EXPECT_NEAR(r.SommerTempAndel, 0.30, 1e-6);
  EXPECT_NEAR(r.WinterTempAndel, 0.47, 1e-6);
  EXPECT_NEAR(r.SommerPart, 0.415, 1e-6);
  EXPECT_NEAR(r.WinterPart, 0.585, 1e-6);
}

TEST_F(HotWaterRecordTest, ARecordCutShortIsAnErrorAndLeavesTheRecordAsItWas) {
  HotWater_Class r;
  r.Consume = 5;
  r.Menu = 1;
  // Byte 300 falls in the middle of a month value (month 5, column 4), long after Consume and
  // ConsumeSort, so those fields had already been read when the data ran out.
  const int fn = OpenBytes("short.bin", DistinctBytes().substr(0, 300));
  // Error 62 is the Basic run-time number for reading past the end of a file.
  EXPECT_EQ(ErrorNumberOf([&] { r.load(fn, 201300); }), 62);
  Close(fn);
  // The old values remain although the file held 21.5 for Consume: a failed load must not leave a
  // half-filled record.
  EXPECT_FLOAT_EQ(r.Consume, 5);
  EXPECT_EQ(r.ConsumeSort, 0);
  EXPECT_FLOAT_EQ(r.Qm(12, 4), 0);
}

// The 2012 record: the share of the day as stored, the rest derived.
std::string Record201201(Integer nightAuto, float night) {
  std::string b = I16(1) + F32(58) + I16(nightAuto) + F32(night) + I16(0) + F32(35);
  b += F32(250) + F32(2.5f) + I16(0) + F32(18) + F32(12) + F32(3) + F32(4) + F32(5) + I16(0) + F32(33) + I16(0);
  // Nine recovery values with the first index fastest, as in the full record: the second value,
  // 1.5, belongs to (1, 0) and the ninth, 8.5, to (2, 2).
  for (int i = 0; i < 9; ++i) b += F32(static_cast<float>(i) + 0.5f);
  b += I16(2) + F32(1.5f);
  return b;
}

TEST_F(HotWaterRecordTest, AFileOf2012GivesTheDerivedDefaults) {
  struct Case {
    Integer nightAuto;
    float stored;
    float night;
  };
  // With the automatic flag off, the stored 30 % is the day's share and the night gets 100 - 30 =
  // 70. With the flag on, the stored figure is ignored and the night gets 1400 / 24 = 58.33 %.
  for (const Case c : {Case{0, 30, 70}, Case{1, 30, 1400.0f / 24}}) {
    SCOPED_TRACE(c.nightAuto);
    HotWater_Class r;
    r.Consume = 99;  // replaced by the default
    const std::string bytes = Record201201(c.nightAuto, c.stored);
    ASSERT_EQ(bytes.size(), 98u);
    const int fn = OpenBytes("2012.bin", bytes + I16(555));
    r.load(fn, 201201);
    Integer after = 0;
    Get(fn, after);
    Close(fn);
    EXPECT_EQ(after, 555);
    EXPECT_EQ(r.ColdWatertempAuto, 1);
    EXPECT_FLOAT_EQ(r.HotWatertemp, 58);
    EXPECT_EQ(r.PartNightTimeAuto, c.nightAuto);
    EXPECT_NEAR(r.PartNightTime, c.night, 1e-4);
    EXPECT_EQ(r.PartSummerTimeAuto, 1);
    EXPECT_FLOAT_EQ(r.PartSummerTime, 50);
    EXPECT_EQ(r.PartWeekendTimeAuto, 1);
    // Two days of seven, in percent: 28.57.
    EXPECT_FLOAT_EQ(r.PartWeekendTime, 200.0f / 7);
    EXPECT_FLOAT_EQ(r.SommerTemp, 14);
    EXPECT_FLOAT_EQ(r.WinterTemp, 0);
    EXPECT_EQ(r.Distrub_Sort, 0);
    EXPECT_FLOAT_EQ(r.Volume, 250);
    EXPECT_FLOAT_EQ(r.UA, 2.5f);
    EXPECT_EQ(r.UA_Int, 0);
    EXPECT_FLOAT_EQ(r.MaxFlow, 18);
    EXPECT_FLOAT_EQ(r.MaxFlowDuration, 12);
    EXPECT_FLOAT_EQ(r.HeatBalance, 3);
    EXPECT_FLOAT_EQ(r.HeatBalance_i, 4);
    EXPECT_FLOAT_EQ(r.HeatBalance_o, 5);
    EXPECT_EQ(r.HeatBalance_inc, 0);
    EXPECT_FLOAT_EQ(r.DimEffekt, 33);
    EXPECT_EQ(r.DimEffektAuto, 0);
    EXPECT_FLOAT_EQ(r.VarmWaterRecy(0, 0), 0.5f);
    EXPECT_FLOAT_EQ(r.VarmWaterRecy(1, 0), 1.5f);
    EXPECT_FLOAT_EQ(r.VarmWaterRecy(2, 2), 8.5f);
    EXPECT_EQ(r.Ackumlatorberäkning, 2);
    EXPECT_FLOAT_EQ(r.ToIndoor, 1.5f);
    // Not in that record: the defaults.
    EXPECT_EQ(r.Menu, 0);
    EXPECT_FLOAT_EQ(r.Consume, 0);
    EXPECT_FLOAT_EQ(r.q(1), 0);
  }
}

TEST_F(HotWaterRecordTest, AFileOlderThan2012IsBuiltFromTheHotWaterUseRecord) {
  QVV_Class& old = QVV();
  // The night share comes from these two energies: 18 of 30 is 60 %.
  old.SetEne(0, 30);
  old.SetEne(2, 18);
  old.SetEff(0, 5);
  old.TempKallvatten = 10;
  old.TempVarmvatten = 55;
  Bv().Bv_Totalyta = 1000;
  HotWater_Class r;
  // Values that are not defaults, so that the zeros expected below prove load overwrote them.
  r.HeatBalance_o = 9;
  r.SetVarmWaterRecy(1, 1, 3);
  const int fn = OpenBytes("old.bin", I16(4321));
  r.load(fn, 201100);
  Integer next = 0;
  Get(fn, next);
  Close(fn);
  EXPECT_EQ(next, 4321);  // nothing of the file is read
  EXPECT_EQ(r.Menu, 1);
  EXPECT_FLOAT_EQ(r.SommerTemp, -999);
  EXPECT_FLOAT_EQ(r.WinterTemp, -999);
  EXPECT_FLOAT_EQ(r.Consume, 30);
  EXPECT_EQ(r.ConsumeSort, 1);
  EXPECT_FLOAT_EQ(r.ColdWaterTempSummer, 10);
  EXPECT_FLOAT_EQ(r.ColdWaterTempWinter, 10);
  EXPECT_EQ(r.ColdWatertempAuto, 1);
  EXPECT_FLOAT_EQ(r.HotWatertemp, 55);
  EXPECT_EQ(r.PartNightTimeAuto, 1);
  EXPECT_FLOAT_EQ(r.PartNightTime, 60);
  EXPECT_FLOAT_EQ(r.PartSummerTime, 50);
  EXPECT_FLOAT_EQ(r.PartWeekendTime, 200.0f / 7);
  EXPECT_EQ(r.PartSummerTimeAuto, 1);
  EXPECT_EQ(r.PartWeekendTimeAuto, 1);
  EXPECT_FLOAT_EQ(r.Volume, 0);
  EXPECT_FLOAT_EQ(r.UA, 0);
  EXPECT_EQ(r.UA_Int, 1);
  EXPECT_FLOAT_EQ(r.DimEffekt, 5);               // 1000 m2 x 5 W/m2
  // 5 kW / 45 K / 4.181 * 60 is about 1.59 l/min; the 45 K is the hot water at 55 less the cold
  // water at 10.
  EXPECT_FLOAT_EQ(r.MaxFlow, 5.0f / 45 / 4.181f * 60);  // l/min at 45 K
  EXPECT_FLOAT_EQ(r.MaxFlowDuration, 15);
  EXPECT_FLOAT_EQ(r.HeatBalance_i, 0);
  EXPECT_FLOAT_EQ(r.HeatBalance_o, 0);
  EXPECT_EQ(r.DimEffektAuto, 1);
  EXPECT_EQ(r.HeatBalance_inc, 1);
  EXPECT_FLOAT_EQ(r.HeatBalance, 0);
  EXPECT_FLOAT_EQ(r.VarmWaterRecy(1, 1), 0);
  EXPECT_EQ(r.Ackumlatorberäkning, 4);
  EXPECT_FLOAT_EQ(r.ToIndoor, 0);
  EXPECT_FLOAT_EQ(r.TempDiff(), 45);
  EXPECT_FLOAT_EQ(r.Annly_Power, 30000);  // the calculation ran: 1000 m2 x 30 kWh/m2

  // No energy of use: the night share is the night's hours.
  old.SetEne(0, 0.00005f);
  HotWater_Class r2;
  const int fn2 = OpenBytes("old2.bin", "");
  r2.load(fn2, 200500);
  Close(fn2);
  EXPECT_NEAR(r2.PartNightTime, 1400.0f / 24, 1e-4);
}

TEST_F(HotWaterRecordTest, AnOldFileWhoseHotWaterIsNoWarmerThanItsColdWaterStillOpens) {
  QVV_Class& old = QVV();
  // Equal temperatures make the difference zero, and the maximum flow is derived by dividing by
  // it. The flow must then come out as 0 without an error, or the project could not be opened.
  old.TempKallvatten = 0;
  old.TempVarmvatten = 0;
  old.SetEff(0, 5);
  HotWater_Class r;
  const int fn = OpenBytes("old.bin", "");
  EXPECT_EQ(ErrorNumberOf([&] { r.load(fn, 200000); }), 0);
  Close(fn);
  EXPECT_EQ(r.Menu, 1);
  EXPECT_FLOAT_EQ(r.MaxFlow, 0);
  // 500 m2 * 5 W/m2 / 1000 = 2.5 kW: the design power does not depend on the temperatures.
  EXPECT_FLOAT_EQ(r.DimEffekt, 2.5f);
}

// ---- Copies ----------------------------------------------------------------------------------

TEST_F(HotWaterRecordTest, CopyOfTakesTheStoredFieldsButKeepsItsOwnInverseShares) {
  HotWater_Class source;
  FillDistinct(source);
  source.Annly_Power = 77;  // not stored: not copied
  HotWater_Class r;
  // Values unlike those in the source (2.5 and 3.5), so that a copy of them would be noticed.
  r.SommerPartInv = 11;
  r.WinterPartInv = 12;
  r.CopyOf(source);
  EXPECT_FLOAT_EQ(r.SommerPartInv, 11);
  EXPECT_FLOAT_EQ(r.WinterPartInv, 12);
  EXPECT_FLOAT_EQ(r.Annly_Power, 0);
  // Everything else as stored.
  r.SommerPartInv = source.SommerPartInv;
  r.WinterPartInv = source.WinterPartInv;
  // With the two inverse shares filled in by hand, one comparison of bytes covers the remaining
  // stored fields, and a field forgotten in CopyOf shows up here.
  EXPECT_EQ(Stored(r, "copy.bin"), DistinctBytes());
  EXPECT_FLOAT_EQ(source.Annly_Power, 77);
}

TEST_F(HotWaterRecordTest, CopyOfCheckReportsWhetherAnythingChanged) {
  HotWater_Class working;
  FillDistinct(working);
  HotWater_Class r;
  FillDistinct(r);
  EXPECT_FALSE(r.CopyOfCheck(working));

  struct Case {
    const char* what;
    void (*change)(HotWater_Class&);
  };
  // One change per sort of field, from single values to the indexed ones and the very last field,
  // so a comparison that stops early or skips an array is caught. The lambdas capture nothing and
  // therefore convert to plain function pointers.
  const Case cases[] = {
      {"a flag", [](HotWater_Class& w) { w.UA_Int = 0; }},
      {"a value", [](HotWater_Class& w) { w.HeatBalance_o = 6.5f; }},
      {"a recovery value", [](HotWater_Class& w) { w.SetVarmWaterRecy(2, 2, 1); }},
      {"a run value", [](HotWater_Class& w) { w.Setq(3, 0); }},
      {"a month value", [](HotWater_Class& w) { w.SetQm(7, 2, 0); }},
      {"the last field", [](HotWater_Class& w) { w.WinterCorr = 9; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HotWater_Class own;
    FillDistinct(own);
    HotWater_Class source;
    FillDistinct(source);
    c.change(source);
    HotWater_Class expected;
    FillDistinct(expected);
    // The same change is made to a second filled record, which gives the expected bytes without
    // using the copy under test.
    c.change(expected);
    // A true result also means the change has been taken over; the next line checks that on the
    // stored bytes.
    EXPECT_TRUE(own.CopyOfCheck(source));
    EXPECT_EQ(Stored(own, "own.bin"), Stored(expected, "expected.bin"));
  }

  // The inverse shares are not compared.
  HotWater_Class inverse;
  FillDistinct(inverse);
  inverse.SommerPartInv = 99;
  // A difference in the inverse shares alone gives false, and r keeps its own 2.5.
  EXPECT_FALSE(r.CopyOfCheck(inverse));
  EXPECT_FLOAT_EQ(r.SommerPartInv, 2.5f);
}

TEST_F(HotWaterRecordTest, TheProgramWideRecordLivesUntilReset) {
  HotWater_Class& r = hotWater();
  r.Menu = 1;
  EXPECT_EQ(&hotWater(), &r);
  EXPECT_EQ(hotWater().Menu, 1);
  resetHotWater();
  // Fetched anew through hotWater(), because a reference taken before the reset need not refer to
  // the current record.
  EXPECT_EQ(hotWater().Menu, 0);
}

}  // namespace
}  // namespace qn7
