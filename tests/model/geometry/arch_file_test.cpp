// The architecture document: defaults, list positions created on first read, the small
// calculations (facade descriptions, horizontal sums, covered plan area) and the text helpers.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>

#include "arch_test_support.h"
#include "runtime/runtime_error.h"
#include "model/geometry/construct_data.h"
#include "model/geometry/cube_class.h"
#include "model/geometry/fasade_data.h"
#include "model/geometry/graph_result_class.h"
#include "model/geometry/leakage_data.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/error_number.h"

namespace qn7::test {
namespace {

using ArchFile = ArchTest;

TEST_F(ArchFile, NewDocumentHasItsDefaults) {
  QN7ArchFile doc;
  EXPECT_FALSE(doc.ExData());
  EXPECT_EQ(doc.MyID, "A1");
  EXPECT_FLOAT_EQ(doc.Lot_Length, 62.0f);
  EXPECT_FLOAT_EQ(doc.Lot_Width, 100.0f);
  EXPECT_FLOAT_EQ(doc.Lot_Grid, 0.1f);
  EXPECT_FLOAT_EQ(doc.Lot_GridDraw, 10.0f);
  EXPECT_EQ(doc.Lot_GridDrawThick, 10);
  EXPECT_EQ(doc.UserRights, 1);
  EXPECT_EQ(doc.ClimateRights, 1);
  EXPECT_EQ(doc.LockMall, 0);
  EXPECT_EQ(doc.CombiNr(), 0);
  EXPECT_EQ(doc.Password(), "");
}

TEST_F(ArchFile, ReadingAnEmptyPositionCreatesANumberedRecordAndKeepsTheCount) {
  QN7ArchFile doc;
  doc.ConstructNrInternt(2);
  EXPECT_EQ(doc.Construct(5).MyNr, 5);
  EXPECT_EQ(doc.ConstructNr(), 2);
  EXPECT_EQ(doc.Cube(0).MyNr, 0);
  EXPECT_EQ(doc.Leakage(255).MyNr, 255);
  EXPECT_EQ(doc.FasadeData(999).MyNr, 999);
  EXPECT_TRUE(doc.ExData());  // the construction count
  // The same record on a second read.
  doc.Construct(5).Name = "fem";
  EXPECT_EQ(doc.Construct(5).Name, "fem");
}

TEST_F(ArchFile, PositionsOutsideAListFail) {
  QN7ArchFile doc;
  EXPECT_EQ(ErrorNumberOf([&] { doc.Cube(1000); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { doc.Construct(0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { doc.FasadeData(1000); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { doc.Leakage(256); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { doc.SetDescription(12, "x"); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { doc.AngleZero(17); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { doc.CombiData(0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { doc.AngleZero(16); }), 0);
}

TEST_F(ArchFile, FasadDescNamesTheSideOrTheRecord) {
  QN7ArchFile doc;
  doc.FasadeData(1).Name = "Norrfasad";
  EXPECT_EQ(doc.FasadDesc(3), "Samma som fasad 3");
  EXPECT_EQ(doc.FasadDesc(5), "Norrfasad");
  EXPECT_EQ(ErrorNumberOf([&] { doc.FasadDesc(0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { doc.FasadDesc(1004); }), 9);
  EXPECT_NE(ErrorNumberOf([&] { doc.FasadDesc(6); }), 0);  // empty position: no record is made
  EXPECT_EQ(doc.FasadeDataAt(2), nullptr);
}

TEST_F(ArchFile, CStGivesTheSignOfADigitPlace) {
  QN7ArchFile doc;
  EXPECT_EQ(doc.CSt(0), "0");
  EXPECT_EQ(doc.CSt(10), "A");
  EXPECT_EQ(doc.CSt(26), "Q");
  EXPECT_EQ(doc.CSt(27), "");
  EXPECT_EQ(ErrorNumberOf([&] { doc.CSt(-1); }), 5);
}

TEST_F(ArchFile, HorizontalSumsOfABody) {
  QN7ArchFile& doc = Doc();
  doc.CubeNr = 2;
  doc.ConstructNrInternt(1);
  doc.Construct(1).Uval = 0.2f;
  doc.FasadeDataNrInternt(3);
  doc.FasadeData(2).Temp = 8.0f;  // body 1's base record
  FasadeData& base2 = doc.FasadeData(3);
  base2.Temp = 15.0f;
  base2.FormFactor = 1.5f;
  base2.ConstructRef(1) = 1;
  doc.Cube(2).FasadDataRef(5, 3);
  doc.Cube(2).NrFloor = 4;
  doc.Cube(2).Height = 12.0f;
  doc.Cube(2).heavyness = 0;

  GraphResultClass result;
  doc.SetForQN7_Hor(result, 2, 100.0f, 6.0f);
  EXPECT_FLOAT_EQ(result.BaseArea, 150.0f);
  EXPECT_FLOAT_EQ(result.BaseTemp, 8.0f);  // from body 1, not body 2
  EXPECT_FLOAT_EQ(result.FloorArea, 100.0f);
  EXPECT_FLOAT_EQ(result.NrFloor, 2.0f);
  EXPECT_FLOAT_EQ(result.UserArea, 200.0f);
  EXPECT_FLOAT_EQ(result.Volume, 600.0f);
  EXPECT_FLOAT_EQ(result.IndoorHeavy, 2000000.0f);
  EXPECT_NEAR(result.BaseUval, 0.3f, 1e-6);  // U 0.2 over the form factor's larger area

  doc.SetForQN7_Ver(result, 7, 300.0f, 0.25f, 0.02f);
  EXPECT_FLOAT_EQ(result.WallArea, 300.0f);
  EXPECT_FLOAT_EQ(result.WallUval, 0.25f);
  EXPECT_FLOAT_EQ(result.WallHeavy, 0.02f);
}

TEST_F(ArchFile, ABaseRecordMissingFromItsPositionIsPutThereUnnumbered) {
  QN7ArchFile& doc = Doc();
  doc.CubeNr = 1;
  doc.Cube(1).FasadDataRef(5, 9);
  GraphResultClass result;
  doc.SetForQN7_Hor(result, 1, 10.0f, 3.0f);
  ASSERT_NE(doc.FasadeDataAt(9), nullptr);
  EXPECT_EQ(doc.FasadeDataAt(9)->MyNr, -99);
  EXPECT_EQ(doc.FasadeDataNr(), 0);
}

TEST_F(ArchFile, MallNameSetIsTheCustomerNumberAndTheTime) {
  QN7ArchFile doc;
  doc.kundnr = 4711;
  EXPECT_TRUE(std::regex_match(doc.MallNameSet(), std::regex("4711-20[0-9]{12}")));
}

TEST_F(ArchFile, SetTextFillsTheTwelveDescriptions) {
  Language& texts = popt().Language();
  for (int n : {4111, 4112, 4113, 4114, 4115, 4117, 4118, 4119, 4121}) {
    texts.SetStrings(static_cast<Integer>(n), "t" + std::to_string(n));
  }
  QN7ArchFile doc;
  doc.SetText();
  EXPECT_EQ(doc.Description(0), "t4111");
  EXPECT_EQ(doc.Description(4), "t4115");
  EXPECT_EQ(doc.Description(5), "2003-12-31");
  EXPECT_EQ(doc.Description(6), "t4117");
  EXPECT_EQ(doc.Description(8), "t4119");
  EXPECT_TRUE(std::regex_match(doc.Description(9), std::regex("[0-9]{4}-[0-9]{2}-[0-9]{2}")));
  EXPECT_EQ(doc.Description(10), "t4121");
  EXPECT_EQ(doc.Description(11), "11");
}

TEST_F(ArchFile, ReleaseLetsGoOfTheRecordsAndKeepsTheCounts) {
  QN7ArchFile doc;
  doc.CubeNr = 1;
  std::weak_ptr<CubeClass> body = doc.CubeRef(1);
  doc.ConstructNrInternt(1);
  std::weak_ptr<ConstructData> construct = doc.ConstructRef(1);
  doc.Release();
  EXPECT_TRUE(body.expired());
  EXPECT_TRUE(construct.expired());
  EXPECT_EQ(doc.CubeNr, 1);
  EXPECT_EQ(doc.ConstructNr(), 1);
}

TEST_F(ArchFile, TheCurrentDocumentCanBeReplaced) {
  auto other = std::make_shared<QN7ArchFile>();
  other->MallName = "annan";
  const auto old = ProjectArchFilePtr();
  SetProjectArchFile(other);
  EXPECT_EQ(ProjectArchFile().MallName, "annan");
  EXPECT_EQ(old.use_count(), 1);  // only this test still holds the old one
}

}  // namespace
}  // namespace qn7::test
