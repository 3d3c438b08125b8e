#include "model/loads/shema.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/runtime_error.h"
#include "model/loads/loads_test_support.h"
#include "settings/named_value_lines.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using test::Code;
using test::F32;
using test::I16;

using test::ErrorNumberOf;

struct Point {
  float t;
  float v;
};

void SetPoints(Shema& s, const std::vector<Point>& points) {
  s.Ntal = static_cast<Integer>(points.size() - 2);
  for (std::size_t i = 0; i < points.size(); ++i) {
    s.Mat(static_cast<int>(i), 0) = points[i].t;
    s.Mat(static_cast<int>(i), 1) = points[i].v;
  }
}

// ---- Creation ---------------------------------------------------------------------------------

TEST(ShemaDefaults, ANewScheduleIsAConstantLevelOneOverTheWholeDay) {
  Shema s;
  EXPECT_EQ(s.Ntal, 0);
  EXPECT_EQ(s.Namn, "-");
  EXPECT_FLOAT_EQ(s.UppTVärde, 5);
  EXPECT_FLOAT_EQ(s.MaxTVärde, 1440);
  EXPECT_FLOAT_EQ(s.UppEVärde, 0.5f);
  EXPECT_FLOAT_EQ(s.MaxEVärde, 10);
  EXPECT_EQ(s.MaxEVärdeAuto, 0);
  EXPECT_FALSE(s.Vag);
  EXPECT_TRUE(s.Exist());
  EXPECT_FLOAT_EQ(s.Mat(0, 0), 0);
  EXPECT_FLOAT_EQ(s.Mat(0, 1), 1);
  EXPECT_FLOAT_EQ(s.Mat(1, 0), 1440);
  EXPECT_FLOAT_EQ(s.Mat(1, 1), 1);
  EXPECT_FLOAT_EQ(s.Mat(2, 0), 0);
  EXPECT_FLOAT_EQ(s.Mat(-2, 1), 0);
}

TEST(ShemaDefaults, IndicesOutsideTheirBoundsRaiseError9) {
  Shema s;
  EXPECT_EQ(ErrorNumberOf([&] { s.Mat(101, 0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { s.Mat(-3, 0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { s.Mat(0, 2); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { s.Avg(0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { s.Avg(3); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { s.max(3); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { s.min(-1); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { s.Mat(100, 1); }), 0);
  EXPECT_EQ(ErrorNumberOf([&] { s.Mat(-2, 0); }), 0);
}

// ---- Averages at clock times ------------------------------------------------------------------

struct AverCase {
  const char* name;
  std::vector<Point> points;
  float day, night, maxDay, maxNight, maxAll, minDay, minNight, minAll;
};

TEST(ShemaAverages, TimeWeightedOverTheDayAndNightWindows) {
  const std::vector<AverCase> cases = {
      {"constant", {{0, 1}, {1440, 1}}, 1, 1, 1, 1, 1, 1, 1, 1},
      {"on by day", {{0, 0}, {480, 1}, {1080, 0}, {1440, 0}}, 1, 0, 1, 0, 1, 1, 0, 0},
      {"on by night", {{0, 1}, {480, 0}, {1080, 1}, {1440, 1}}, 0, 1, 0, 1, 1, 0, 1, 0},
      // 2 from 06:00 to 12:00, 4 from 12:00 to 20:00, else 1.
      {"straddling",
       {{0, 1}, {360, 2}, {720, 4}, {1200, 1}, {1440, 1}},
       (240 * 2 + 360 * 4) / 600.0f,
       (360 * 1 + 120 * 2 + 120 * 4 + 240 * 1) / 840.0f,
       4, 4, 4, 2, 1, 1},
      // The day ends at 20:00 (row Ntal + 1): the evening after it is not counted.
      {"early end", {{0, 3}, {600, 1}, {1200, 0}}, (120 * 3 + 480 * 1) / 600.0f, (480 * 3 + 120 * 1) / 840.0f, 3, 3, 3,
       1, 1, 1},
  };
  for (const AverCase& c : cases) {
    SCOPED_TRACE(c.name);
    Shema s;
    SetPoints(s, c.points);
    s.CalcAver();
    EXPECT_FLOAT_EQ(s.Avg(1), c.day);
    EXPECT_FLOAT_EQ(s.Avg(2), c.night);
    EXPECT_FLOAT_EQ(s.max(1), c.maxDay);
    EXPECT_FLOAT_EQ(s.max(2), c.maxNight);
    EXPECT_FLOAT_EQ(s.max(0), c.maxAll);
    EXPECT_FLOAT_EQ(s.min(1), c.minDay);
    EXPECT_FLOAT_EQ(s.min(2), c.minNight);
    EXPECT_FLOAT_EQ(s.min(0), c.minAll);
  }
}

TEST(ShemaAverages, ASwitchExactlyAtEightOrSixLeavesAZeroSegmentOutOfTheDayMaximum) {
  // A level 9 that lasts no time at 08:00 must not count in the day's maximum.
  Shema s;
  SetPoints(s, {{0, 9}, {480, 2}, {1080, 5}, {1440, 5}});
  s.CalcAver();
  EXPECT_FLOAT_EQ(s.Avg(1), 2);
  EXPECT_FLOAT_EQ(s.Avg(2), (480 * 9 + 360 * 5) / 840.0f);
  EXPECT_FLOAT_EQ(s.max(1), 2);
  EXPECT_FLOAT_EQ(s.min(1), 2);
  EXPECT_FLOAT_EQ(s.max(2), 9);
  EXPECT_FLOAT_EQ(s.min(2), 5);
  // The start level is copied into row -1 by the walk.
  EXPECT_FLOAT_EQ(s.Mat(-1, 1), 9);
}

TEST(ShemaAverages, FanSchedulesAverageTheFlowOfTheirCodes) {
  Shema s;
  s.Vag = true;
  s.VagHel = 3;
  s.CalcAverFan();
  EXPECT_FLOAT_EQ(s.Avg(1), 3);
  EXPECT_FLOAT_EQ(s.Avg(2), 3);

  SetPoints(s, {{0, 0}, {480, 1}, {1080, 0}, {1440, 0}});
  s.VagHel = 2;
  s.VagHygDag = 0.7f;
  s.VagHygNatt = 0.2f;
  s.max(1) = 123;
  s.CalcAverFan();
  EXPECT_FLOAT_EQ(s.Avg(1), 2);
  EXPECT_FLOAT_EQ(s.Avg(2), (480 * 0.2f + 360 * 0.2f) / 840);
  EXPECT_FLOAT_EQ(s.max(1), 123);  // untouched

  // Half speed by day from 12:00, the hygienic day flow before; an unknown code adds nothing.
  SetPoints(s, {{0, 0.7f}, {720, 0.5f}, {1080, 0}, {1440, 0}});
  s.VagHalv = 1.5f;
  s.CalcAverFan();
  EXPECT_FLOAT_EQ(s.Avg(1), (240 * 0 + 360 * 1.5f) / 600);
  EXPECT_FLOAT_EQ(s.Avg(2), (360 * 0.2f) / 840);
}

struct MaxCase {
  float largest;
  float top;
  float scale;
};

TEST(ShemaScale, SetMaxRoundsTheLargestLevelUpToOneTwoOrFive) {
  const std::vector<MaxCase> cases = {{3.2f, 5, 5}, {7, 10, 1}, {0.15f, 0.2f, 2}, {1, 1, 1},
                                      {2, 2, 2},     {5, 5, 5},  {1000, 1000, 1}, {45, 50, 5}};
  for (const MaxCase& c : cases) {
    SCOPED_TRACE(c.largest);
    Shema s;
    SetPoints(s, {{0, 0}, {600, c.largest}, {1440, 0}});
    s.MaxEVärdeAuto = 1;
    s.SetMax();
    EXPECT_FLOAT_EQ(s.MaxEVärde, c.top);
    EXPECT_FLOAT_EQ(s.ScaleVärde, c.scale);
  }
}

TEST(ShemaScale, SetMaxKeepsTheScaleWhenNothingIsAboveZeroAndActsOnlyWhenAutomatic) {
  Shema s;
  SetPoints(s, {{0, 0}, {600, -2}, {1440, 0}});
  s.MaxEVärdeAuto = 1;
  s.ScaleVärde = 5;
  s.SetMax();
  EXPECT_FLOAT_EQ(s.MaxEVärde, 0);
  EXPECT_FLOAT_EQ(s.ScaleVärde, 5);

  Shema manual;
  manual.MaxEVärde = 7;
  manual.SetMax();
  EXPECT_FLOAT_EQ(manual.MaxEVärde, 7);
  EXPECT_FLOAT_EQ(manual.ScaleVärde, 0);
}

// ---- Copies -----------------------------------------------------------------------------------

Shema Sample() {
  Shema s;
  SetPoints(s, {{0, 0.5f}, {420, 1}, {1110, 0}, {1440, 0}});
  s.Namn = "Kontor";
  s.OneStep = true;
  s.TwoStep = true;
  s.Satt = true;
  s.UppTVärde = 15;
  s.MinTVärde = 60;
  s.MaxTVärde = 1380;
  s.UppEVärde = 0.25f;
  s.MinEVärde = -1;
  s.MaxEVärde = 2;
  s.MaxEVärdeAuto = 1;
  s.VagHygDag = 0.35f;
  s.VagHygNatt = 0.1f;
  s.VagHel = 1.8f;
  s.VagHalv = 0.9f;
  s.Vag = true;
  s.Avg(1) = 0.75f;
  s.Avg(2) = 0.25f;
  s.max(0) = 4;
  s.min(0) = -4;
  s.ScaleVärde = 2;
  s.Mat(50, 0) = 77;
  return s;
}

TEST(ShemaCopies, TilldelaShemaCopiesThePointsAndSettingsButNotTheDerivedValues) {
  const Shema source = Sample();
  const auto copy = source.Tilldela_shema();
  ASSERT_NE(copy.get(), &source);
  EXPECT_EQ(copy->Namn, "Kontor");
  EXPECT_EQ(copy->Ntal, 2);
  for (int i = 0; i <= 3; ++i) {
    EXPECT_FLOAT_EQ(copy->Mat(i, 0), source.Mat(i, 0));
    EXPECT_FLOAT_EQ(copy->Mat(i, 1), source.Mat(i, 1));
  }
  EXPECT_TRUE(copy->OneStep && copy->TwoStep && copy->Satt && copy->Vag);
  EXPECT_FLOAT_EQ(copy->MinTVärde, 60);
  EXPECT_FLOAT_EQ(copy->MaxTVärde, 1380);
  EXPECT_FLOAT_EQ(copy->MinEVärde, -1);
  EXPECT_FLOAT_EQ(copy->VagHalv, 0.9f);
  EXPECT_FLOAT_EQ(copy->Avg(1), 0.75f);
  EXPECT_FLOAT_EQ(copy->Avg(2), 0.25f);
  // Creation values stay.
  EXPECT_FLOAT_EQ(copy->max(0), 0);
  EXPECT_FLOAT_EQ(copy->min(0), 0);
  EXPECT_FLOAT_EQ(copy->ScaleVärde, 0);
  EXPECT_FLOAT_EQ(copy->Mat(50, 0), 0);
}

TEST(ShemaCopies, CopyOfTakesOnlyTheFieldsOfTheFullRecord) {
  const Shema source = Sample();
  Shema target;
  target.OneStep = false;
  target.MinTVärde = 5;
  target.Mat(50, 0) = 3;
  target.CopyOf(source);
  EXPECT_EQ(target.Namn, "Kontor");
  EXPECT_EQ(target.Ntal, 2);
  EXPECT_FLOAT_EQ(target.Mat(2, 0), 1110);
  EXPECT_FLOAT_EQ(target.MaxEVärde, 2);
  EXPECT_EQ(target.MaxEVärdeAuto, 1);
  EXPECT_FLOAT_EQ(target.UppEVärde, 0.25f);
  EXPECT_FLOAT_EQ(target.UppTVärde, 15);
  EXPECT_FLOAT_EQ(target.VagHel, 1.8f);
  EXPECT_TRUE(target.Vag);
  EXPECT_FLOAT_EQ(target.Avg(1), 0.75f);
  // Not part of the record.
  EXPECT_FALSE(target.OneStep);
  EXPECT_FLOAT_EQ(target.MinTVärde, 5);
  EXPECT_FLOAT_EQ(target.Mat(50, 0), 3);
}

TEST(ShemaCopies, TheHeatingUnitPatternIsOnFromEightToSixAndAveragesSo) {
  Shema s;
  s.New_DayTimeControlPattern("Panna 1");
  EXPECT_EQ(s.Namn, "Uppvärmningsenhet Panna 1");
  EXPECT_EQ(s.Ntal, 2);
  s.CalcAver();
  EXPECT_FLOAT_EQ(s.Avg(1), 1);
  EXPECT_FLOAT_EQ(s.Avg(2), 0);
}

// ---- Binary records ---------------------------------------------------------------------------

class ShemaRecords : public test::LoadsTest {};

// The full record of Sample(): Namn, Avg 1-2, MaxEVärde, MaxEVärdeAuto, Ntal, UppEVärde,
// UppTVärde, rows 0..3, the four flows and Vag.
std::string SampleFullRecord() {
  std::string b = Code("Kontor") + F32(0.75f) + F32(0.25f) + F32(2) + I16(1) + I16(2) + F32(0.25f) + F32(15);
  for (Point p : std::vector<Point>{{0, 0.5f}, {420, 1}, {1110, 0}, {1440, 0}}) b += F32(p.t) + F32(p.v);
  return b + F32(0.35f) + F32(0.1f) + F32(1.8f) + F32(0.9f) + I16(-1);
}

TEST_F(ShemaRecords, ShemaPutWritesTheFullRecordByteForByte) {
  const int fn = OpenBinary("full.bin");
  Sample().ShemaPut(fn);
  Close(fn);
  EXPECT_EQ(Bytes("full.bin"), SampleFullRecord());
}

TEST_F(ShemaRecords, ShemaGetReadsAHandMadeRecordAndRoundTrips) {
  const int fn = OpenBytes("full.bin", SampleFullRecord() + I16(4711));
  Shema s;
  s.ShemaGet(fn);
  Integer after = 0;
  Get(fn, after);
  Close(fn);
  EXPECT_EQ(after, 4711);
  EXPECT_EQ(s.Namn, "Kontor");
  EXPECT_EQ(s.Ntal, 2);
  EXPECT_FLOAT_EQ(s.Mat(1, 0), 420);
  EXPECT_FLOAT_EQ(s.Mat(2, 0), 1110);
  EXPECT_FLOAT_EQ(s.Mat(3, 0), 1440);
  EXPECT_FLOAT_EQ(s.VagHygDag, 0.35f);
  EXPECT_FLOAT_EQ(s.VagHalv, 0.9f);
  EXPECT_TRUE(s.Vag);
  EXPECT_FLOAT_EQ(s.MaxEVärde, 2);

  const int out = OpenBinary("again.bin");
  s.ShemaPut(out);
  Close(out);
  EXPECT_EQ(Bytes("again.bin"), SampleFullRecord());
}

TEST_F(ShemaRecords, ShemaGetRejectsADamagedRecordAndKeepsTheSchedule) {
  // A point count whose end row lies beyond the table.
  std::string tooMany = Code("X") + F32(0) + F32(0) + F32(1) + I16(0) + I16(100) + F32(0) + F32(0);
  int fn = OpenBytes("many.bin", tooMany);
  Shema s = Sample();
  EXPECT_EQ(ErrorNumberOf([&] { s.ShemaGet(fn); }), 9);
  Close(fn);
  EXPECT_EQ(s.Namn, "Kontor");

  // A record cut short by the end of the file.
  const std::string whole = SampleFullRecord();
  fn = OpenBytes("short.bin", whole.substr(0, whole.size() - 6));
  EXPECT_EQ(ErrorNumberOf([&] { s.ShemaGet(fn); }), 62);
  Close(fn);
  EXPECT_EQ(s.Namn, "Kontor");
  EXPECT_FLOAT_EQ(s.VagHel, 1.8f);
}

TEST_F(ShemaRecords, TheCheckedRecordHandles233ValuesEachWithItsCheckWord) {
  Shema s = Sample();
  s.Namn = "-";
  s.Mat(-2, 0) = 11;
  s.Mat(100, 1) = 22;
  s.max(2) = 6;
  s.min(1) = -6;
  int fn = OpenBinary("checked.bin");
  EXPECT_TRUE(s.SaveLoad_Shemagrupp(fn, true));
  Close(fn);
  // 7 two-byte values, 225 Singles, the name "-" (4 bytes), and a check word behind each of 233.
  const std::string bytes = Bytes("checked.bin");
  ASSERT_EQ(bytes.size(), 7u * 2 + 225u * 4 + 4 + 233u * 2);
  EXPECT_EQ(bytes.substr(0, 4), I16(2) + I16(999));

  fn = OpenBinary("checked.bin");
  Shema r;
  EXPECT_TRUE(r.SaveLoad_Shemagrupp(fn, false));
  Close(fn);
  EXPECT_EQ(r.Ntal, 2);
  EXPECT_TRUE(r.OneStep);
  EXPECT_FLOAT_EQ(r.MinTVärde, 60);
  EXPECT_FLOAT_EQ(r.Mat(-2, 0), 11);
  EXPECT_FLOAT_EQ(r.Mat(100, 1), 22);
  EXPECT_FLOAT_EQ(r.Mat(50, 0), 77);
  EXPECT_FLOAT_EQ(r.max(2), 6);
  EXPECT_FLOAT_EQ(r.min(1), -6);
  EXPECT_FLOAT_EQ(r.ScaleVärde, 2);
  EXPECT_TRUE(boxes_.Records().empty());
}

TEST_F(ShemaRecords, ACheckedRecordOutOfStepStopsWithItsMessageAndChangesNothing) {
  Shema s = Sample();
  int fn = OpenBinary("checked.bin");
  ASSERT_TRUE(s.SaveLoad_Shemagrupp(fn, true));
  Close(fn);
  std::string bytes = Bytes("checked.bin");
  // The check word after Ntal.
  bytes[2] = 0;
  bytes[3] = 0;
  fn = OpenBytes("bad.bin", bytes);
  Shema r;
  EXPECT_FALSE(r.SaveLoad_Shemagrupp(fn, false));
  Close(fn);
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{"Unsynk in file!"});
  EXPECT_EQ(r.Namn, "-");
  EXPECT_EQ(r.Ntal, 0);
}

// ---- Named lines ------------------------------------------------------------------------------

class ShemaFiling : public test::LoadsTest {};

TEST_F(ShemaFiling, WritesOneLinePerValueWithPointsForDecimals) {
  Shema s;
  const int fn = OpenOutput("s.ini");
  EXPECT_EQ(s.filing(fn, kFileWrite, "LS1"), 1);
  Close(fn);
  const std::vector<std::string> expected = {
      "Shema:\tLS1",       "Ntal\t0",           "Namn\t-",            "OneStep\tFalse",    "TwoStep\tFalse",
      "UppTV\xE4rde\t5",   "MinTV\xE4rde\t0",   "MaxTV\xE4rde\t1440", "UppEV\xE4rde\t0.5", "VagHygDag\t0",
      "VagHygNatt\t0",     "VagHel\t0",         "VagHalv\t0",         "Vag\tFalse",        "MinEV\xE4rde\t0",
      "MaxEV\xE4rde\t10",  "MaxEV\xE4rdeAuto\t0", "Satt\tFalse",      "mvarExist\tTrue",   "mvarMat(-2,0)\t0",
      "mvarMat(-2,1)\t0",  "mvarMat(-1,0)\t0",  "mvarMat(-1,1)\t0",   "mvarMat(0,0)\t0",   "mvarMat(0,1)\t1",
      "mvarMat(1,0)\t1440", "mvarMat(1,1)\t1",  "mvarAvg(1)\t0",      "mvarAvg(2)\t0",     "mvarMax(0)\t0",
      "mvarMax(1)\t0",     "mvarMax(2)\t0",     "mvarMin(0)\t0",      "mvarMin(1)\t0",     "mvarMin(2)\t0",
      "ScaleV\xE4rde\t0"};
  EXPECT_EQ(Lines("s.ini"), expected);
}

TEST_F(ShemaFiling, TheLineCountFollowsThePoints) {
  Shema s = Sample();
  const int fn = OpenOutput("s.ini");
  s.filing(fn, kFileWrite, "x");
  Close(fn);
  EXPECT_EQ(Lines("s.ini").size(), 2u * 2 + 36);
}

TEST_F(ShemaFiling, RoundTripsEveryFiledValue) {
  Shema s = Sample();
  s.Namn = "Sovrum vår";
  s.Mat(-2, 1) = -0.5f;
  s.max(1) = 1.25f;
  s.min(2) = 0.125f;
  int fn = OpenOutput("s.ini");
  s.filing(fn, kFileWrite, "x");
  Close(fn);

  fn = FreeFile();
  Open(PathOf("s.ini"), OpenMode::Input, fn);
  Shema r;
  EXPECT_EQ(r.filing(fn, kFileRead, "ignored"), 1);
  Close(fn);
  EXPECT_EQ(r.Namn, "Sovrum vår");
  EXPECT_EQ(r.Ntal, 2);
  for (int i = -2; i <= 3; ++i) {
    EXPECT_FLOAT_EQ(r.Mat(i, 0), s.Mat(i, 0)) << i;
    EXPECT_FLOAT_EQ(r.Mat(i, 1), s.Mat(i, 1)) << i;
  }
  EXPECT_FLOAT_EQ(r.Mat(50, 0), 0);  // beyond the end row: not filed
  EXPECT_TRUE(r.OneStep && r.TwoStep && r.Satt && r.Vag);
  EXPECT_FLOAT_EQ(r.UppTVärde, 15);
  EXPECT_FLOAT_EQ(r.MinEVärde, -1);
  EXPECT_FLOAT_EQ(r.VagHygNatt, 0.1f);
  EXPECT_EQ(r.MaxEVärdeAuto, 1);
  EXPECT_FLOAT_EQ(r.Avg(1), 0.75f);
  EXPECT_FLOAT_EQ(r.max(0), 4);
  EXPECT_FLOAT_EQ(r.max(1), 1.25f);
  EXPECT_FLOAT_EQ(r.min(2), 0.125f);
  EXPECT_FLOAT_EQ(r.ScaleVärde, 2);
}

TEST_F(ShemaFiling, ReadsAHandMadeFileWhoseCountSetsTheRows) {
  std::string text = "Shema:\tLS\r\nNtal\t1\r\nNamn\tHall\r\nOneStep\tTrue\r\nTwoStep\tFalse\r\n"
                     "UppTV\xE4rde\t10\r\nMinTV\xE4rde\t0\r\nMaxTV\xE4rde\t1440\r\nUppEV\xE4rde\t0.1\r\n"
                     "VagHygDag\t0\r\nVagHygNatt\t0\r\nVagHel\t0\r\nVagHalv\t0\r\nVag\tFalse\r\n"
                     "MinEV\xE4rde\t0\r\nMaxEV\xE4rde\t3\r\nMaxEV\xE4rdeAuto\t1\r\nSatt\tFalse\r\nmvarExist\tTrue\r\n";
  const float rows[5][2] = {{0, 0}, {0, 0}, {0, 2.5f}, {720, 1.5f}, {1440, 0}};
  for (int i = -2; i <= 2; ++i)
    for (int j = 0; j <= 1; ++j) {
      std::string v = std::to_string(rows[i + 2][j]);
      v.erase(v.find_last_not_of('0') + 1);
      if (v.back() == '.') v.pop_back();
      text += "mvarMat(" + std::to_string(i) + "," + std::to_string(j) + ")\t" + v + "\r\n";
    }
  text += "mvarAvg(1)\t2\r\nmvarAvg(2)\t1.75\r\nmvarMax(0)\t2.5\r\nmvarMax(1)\t2.5\r\nmvarMax(2)\t2.5\r\n"
          "mvarMin(0)\t0\r\nmvarMin(1)\t1.5\r\nmvarMin(2)\t0\r\nScaleV\xE4rde\t5\r\n";
  const int fn = OpenInput("hand.ini", text);
  Shema s;
  EXPECT_EQ(s.filing(fn, kFileRead, ""), 1);
  Close(fn);
  EXPECT_EQ(s.Namn, "Hall");
  EXPECT_EQ(s.Ntal, 1);
  EXPECT_TRUE(s.OneStep);
  EXPECT_FLOAT_EQ(s.UppEVärde, 0.1f);
  EXPECT_FLOAT_EQ(s.Mat(0, 1), 2.5f);
  EXPECT_FLOAT_EQ(s.Mat(1, 0), 720);
  EXPECT_FLOAT_EQ(s.Mat(1, 1), 1.5f);
  EXPECT_FLOAT_EQ(s.Mat(2, 0), 1440);
  EXPECT_FLOAT_EQ(s.Avg(2), 1.75f);
  EXPECT_FLOAT_EQ(s.ScaleVärde, 5);
}

TEST_F(ShemaFiling, AFileEndingEarlyGivesTheAnswerAndChangesNothing) {
  const int fn = OpenInput("cut.ini", "Shema:\tLS\r\nNtal\t1\r\nNamn\tHall\r\n");
  boxes_.QueueAnswer(vbNo);
  Shema s = Sample();
  EXPECT_EQ(s.filing(fn, kFileRead, ""), vbNo);
  Close(fn);
  EXPECT_EQ(s.Namn, "Kontor");
  EXPECT_EQ(s.Ntal, 2);
}

TEST_F(ShemaFiling, ACountBeyondTheTableRaisesError9AndChangesNothing) {
  const int fn = OpenInput("bad.ini", "Shema:\tLS\r\nNtal\t150\r\nNamn\tHall\r\n");
  Shema s = Sample();
  EXPECT_EQ(ErrorNumberOf([&] { s.filing(fn, kFileRead, ""); }), 9);
  Close(fn);
  EXPECT_EQ(s.Ntal, 2);
}

}  // namespace
}  // namespace qn7
