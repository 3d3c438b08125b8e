#include "model/hvac/air_flow_class.h"

#include <gtest/gtest.h>

#include <string>

#include "app/program.h"
#include "runtime/file_io.h"
#include "runtime/locale_signs.h"
#include "hvac_test_support.h"
#include "model/input/bv_input.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;
using test::LeInt16;
using test::LeInt32;
using test::LeSingle;

class AirFlowUnitsTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    Bv().Bv_Totalyta = 100.0f;
    Bv().Bv_VOLYM = 250.0f;
  }
  ScopedLocaleSigns signs_{defaultLocaleSigns()};
};

double Number(const std::string& text) { return std::stod(text); }

// Floor area 100 m², volume 250 m³, reference flow 2 l/(s m²), internal flow 0.5 l/(s m²).
struct UnitCase {
  int unit;
  double shown;
};
const UnitCase kUnitCases[] = {
    {0, 0.5},          {1, 0.03},  {2, 1.8}, {3, 50.0},    {4, 3000.0},
    {5, 0.05},         {6, 3.0},   {7, 180.0}, {8, 0.72},  {9, 25.0},
    {10, 105.95},      {11, 1.0595 / 10.7584},
};

TEST_F(AirFlowUnitsTest, NormShowsTheFlowInEveryUnitAndTheTextConvertsBack) {
  for (const UnitCase& c : kUnitCases) {
    SCOPED_TRACE(c.unit);
    AirFlowClass flow;
    flow.MaxValue(2.0f);
    flow.SortIndex(static_cast<Integer>(c.unit));
    flow.Norm(0.5f);
    EXPECT_EQ(flow.Calcmode(), 0);
    EXPECT_NEAR(Number(flow.Disp()), c.shown, c.shown * 1e-6);

    AirFlowClass typed;
    typed.MaxValue(2.0f);
    typed.SortIndex(static_cast<Integer>(c.unit));
    typed.Disp(flow.Disp());
    EXPECT_EQ(typed.Calcmode(), 1);
    EXPECT_NEAR(typed.Norm(), 0.5, 1e-6);
  }
}

TEST_F(AirFlowUnitsTest, DescribedCases) {
  AirFlowClass perHour;
  perHour.SortIndex(7);
  perHour.Norm(1.0f);
  EXPECT_EQ(perHour.Disp(), "360");

  AirFlowClass percent;
  percent.MaxValue(2.0f);
  percent.SortIndex(9);
  percent.Disp("50");
  EXPECT_FLOAT_EQ(percent.Norm(), 1.0f);

  AirFlowClass switched;
  switched.Norm(0.35f);
  EXPECT_EQ(switched.Disp(), "0.35");
  switched.SortIndex(2);
  EXPECT_EQ(switched.Disp(), "1.26");
  EXPECT_FLOAT_EQ(switched.Norm(), 0.35f);
  EXPECT_EQ(switched.Calcmode(), 0);
}

TEST_F(AirFlowUnitsTest, ChangingTheUnitRoundsToThreeDigitsInTheSystemsDecimalSign) {
  ScopedLocaleSigns swedish(swedishLocaleSigns());
  AirFlowClass flow;
  flow.Norm(0.35f);
  flow.SortIndex(2);
  EXPECT_EQ(flow.Disp(), "1,26");
  flow.SortIndex(4);  // 60 × 100 × 0.35 = 2100
  EXPECT_EQ(flow.Disp(), "2100");
  flow.Norm(0.123456f);
  flow.SortIndex(0);
  EXPECT_EQ(flow.Disp(), "0,123");
}

TEST_F(AirFlowUnitsTest, ZeroAreaVolumeOrReferenceFlowGivesZeroNotAnError) {
  Bv().Bv_Totalyta = 0.0f;
  Bv().Bv_VOLYM = 0.0f;
  for (int unit : {3, 4, 5, 6, 7, 8, 10}) {
    SCOPED_TRACE(unit);
    AirFlowClass flow;
    flow.SortIndex(static_cast<Integer>(unit));
    flow.Disp("120");
    EXPECT_EQ(flow.Norm(), 0.0f);
  }
  Bv().Bv_Totalyta = 100.0f;
  AirFlowClass changes;
  changes.SortIndex(8);
  changes.Norm(1.0f);
  EXPECT_EQ(changes.Disp(), "0");

  AirFlowClass percent;
  percent.MaxValue(0.0f);
  percent.SortIndex(9);
  percent.Norm(1.0f);
  EXPECT_EQ(percent.Disp(), "0");
}

TEST_F(AirFlowUnitsTest, ProjectQuantitiesAreTakenAtEachConversionUnlessTheFlowKeepsItsOwn) {
  AirFlowClass flow;
  EXPECT_EQ(flow.BuildingArea(), -1.0f);
  flow.SortIndex(3);
  EXPECT_EQ(flow.BuildingArea(), 100.0f);
  EXPECT_EQ(flow.BuildingVolume(), 250.0f);
  Bv().Bv_Totalyta = 200.0f;
  flow.Norm(0.5f);
  EXPECT_EQ(flow.Disp(), "100");
  EXPECT_EQ(flow.BuildingArea(), 200.0f);

  AirFlowClass own;
  own.UseMyBuildingArea(1);
  own.BuildingArea(10.0f);
  own.SortIndex(3);
  own.Norm(0.5f);
  EXPECT_EQ(own.Disp(), "5");
  EXPECT_EQ(own.BuildingArea(), 10.0f);
}

TEST_F(AirFlowUnitsTest, NormInputNormCheckAndUnitTexts) {
  AirFlowClass flow;
  flow.SortIndex(2);
  flow.NormInput("0,5");
  EXPECT_FLOAT_EQ(flow.Norm(), 0.5f);
  EXPECT_EQ(flow.Disp(), "1.8");
  EXPECT_EQ(flow.Calcmode(), 0);
  EXPECT_FLOAT_EQ(flow.NormCheck(4.0f), 0.5f);

  flow.SortIndex(9);
  flow.Disp("25");
  EXPECT_FLOAT_EQ(flow.NormCheck(4.0f), 1.0f);

  popt().Language().SetStrings(3850, "av maxflöde");
  EXPECT_EQ(AirFlowClass::Sort(9), "% av maxflöde");
  EXPECT_EQ(AirFlowClass::Sort(0), "l/s m²");
  EXPECT_EQ(AirFlowClass::Sort(11), "cfm/ft²");
  EXPECT_EQ(AirFlowClass::Sort(12), "<Class:AirFlow Unknown sort:12>");
  EXPECT_EQ(AirFlowClass::Sort(-1), "<Class:AirFlow Unknown sort:-1>");
  flow.SortIndex(8);
  EXPECT_EQ(flow.sorttext(), "1/h");
}

TEST_F(AirFlowUnitsTest, AnUnknownUnitConvertsNothing) {
  AirFlowClass flow;
  flow.SortIndex(12);
  flow.Norm(0.75f);
  EXPECT_EQ(flow.Disp(), "0.75");
  flow.Disp("3");
  EXPECT_FLOAT_EQ(flow.Norm(), 3.0f);
}

void Fill(AirFlowClass& f) {
  f.MaxValue(2.0f);
  f.UseMyBuildingArea(1);
  f.BuildingArea(80.0f);
  f.UseMyBuildingVolume(1);
  f.BuildingVolume(240.0f);
  f.UseBuildingStandard(0);
  f.SortIndex(9);
  f.Disp("25");
}

void ExpectSame(const AirFlowClass& a, const AirFlowClass& b) {
  EXPECT_EQ(a.MaxValue(), b.MaxValue());
  EXPECT_EQ(a.BuildingArea(), b.BuildingArea());
  EXPECT_EQ(a.BuildingVolume(), b.BuildingVolume());
  EXPECT_EQ(a.UseBuildingStandard(), b.UseBuildingStandard());
  EXPECT_EQ(a.Calcmode(), b.Calcmode());
  EXPECT_EQ(a.Norm(), b.Norm());
  EXPECT_EQ(a.Disp(), b.Disp());
  EXPECT_EQ(a.SortIndex(), b.SortIndex());
  EXPECT_EQ(a.UseMyBuildingArea(), b.UseMyBuildingArea());
  EXPECT_EQ(a.UseMyBuildingVolume(), b.UseMyBuildingVolume());
}

TEST_F(AirFlowUnitsTest, CopyOfCopiesEveryField) {
  AirFlowClass source;
  Fill(source);
  AirFlowClass copy;
  copy.CopyOf(source);
  ExpectSame(copy, source);
}

class AirFlowUnitsRecordTest : public AirFlowUnitsTest {
 protected:
  test::ScratchFolder folder_;
};

// MaxValue 2, area 80, volume 240, standard 0, Calcmode 1, Norm 0.5, Disp "25", unit 9, own area
// and volume, extra 7.5.
std::string HandMadeRecord() {
  return LeInt32(0) + LeSingle(2.0f) + LeSingle(80.0f) + LeSingle(240.0f) + LeInt16(0) + LeInt16(1) +
         LeSingle(0.5f) + "25" + LeInt16(9) + LeInt16(1) + LeInt16(1) + LeSingle(7.5f);
}

TEST_F(AirFlowUnitsRecordTest, WritesTheRecordByteForByte) {
  AirFlowClass flow;
  Fill(flow);
  const std::string path = (folder_ / "flow.bin").string();
  Open(path, OpenMode::Binary, 1);
  flow.FPut(1, 7.5f);
  Close(1);
  EXPECT_EQ(test::ReadFile(path), HandMadeRecord());
}

TEST_F(AirFlowUnitsRecordTest, ReadsAHandMadeRecordAndRoundTripsBitExactly) {
  const std::string path = (folder_ / "flow.bin").string();
  test::WriteFile(path, HandMadeRecord() + "tail");
  AirFlowClass flow;
  flow.Disp("xy");  // the text takes as many characters as it holds
  Single extra = 0.0f;
  Open(path, OpenMode::Binary, 1);
  flow.FGet(1, extra);
  Close(1);
  AirFlowClass expected;
  Fill(expected);
  ExpectSame(flow, expected);
  EXPECT_EQ(extra, 7.5f);

  const std::string again = (folder_ / "again.bin").string();
  Open(again, OpenMode::Binary, 1);
  flow.FPut(1, extra);
  Close(1);
  EXPECT_EQ(test::ReadFile(again), HandMadeRecord());

  Long longExtra = 0;
  test::WriteFile(again, HandMadeRecord().substr(0, 32) + LeInt32(-5));
  Open(again, OpenMode::Binary, 1);
  flow.FGet(1, longExtra);
  Close(1);
  EXPECT_EQ(longExtra, -5);
}

TEST_F(AirFlowUnitsRecordTest, ARecordCutShortLeavesTheFlowAsItWas) {
  const std::string path = (folder_ / "cut.bin").string();
  const std::string record = HandMadeRecord();
  for (std::size_t length : {std::size_t{0}, std::size_t{10}, std::size_t{26}, record.size() - 1}) {
    SCOPED_TRACE(length);
    test::WriteFile(path, record.substr(0, length));
    AirFlowClass flow;
    flow.Disp("ab");
    Single extra = 1.25f;
    Open(path, OpenMode::Binary, 1);
    EXPECT_EQ(ErrorNumberOf([&] { flow.FGet(1, extra); }), 62);
    Close(1);
    AirFlowClass untouched;
    untouched.Disp("ab");
    ExpectSame(flow, untouched);
    EXPECT_EQ(extra, 1.25f);
  }
}

}  // namespace
}  // namespace qn7
