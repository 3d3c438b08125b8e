// The architecture document: defaults, list positions created on first read, the small
// calculations (facade descriptions, horizontal sums, covered plan area) and the text helpers.
#include <gtest/gtest.h>

#include <memory>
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

// Reading through Construct, Cube, Leakage or FasadeData creates the record if the position is
// empty. Only ConstructNrInternt changes the count, so record 5 exists here while ConstructNr
// stays 2. Positions 255 and 999 are the last ones these lists accept.
TEST_F(ArchFile, ReadingAnEmptyPositionCreatesANumberedRecordAndKeepsTheCount) {
  QN7ArchFile doc;
  doc.ConstructNrInternt(2);
  EXPECT_EQ(doc.Construct(5).MyNr, 5);
  EXPECT_EQ(doc.ConstructNr(), 2);
  EXPECT_EQ(doc.Cube(0).MyNr, 0);
  EXPECT_EQ(doc.Leakage(255).MyNr, 255);
  EXPECT_EQ(doc.FasadeData(999).MyNr, 999);
  // The same record on a second read.
  doc.Construct(5).Name = "fem";
  EXPECT_EQ(doc.Construct(5).Name, "fem");
}

TEST_F(ArchFile, PositionsOutsideAListFail) {
  QN7ArchFile doc;
  EXPECT_EQ(ErrorNumberOf([&] { doc.Cube(1000); }), 9);
  // The lower bound differs per list: Construct and CombiData refuse 0, while Cube(0) is an
  // ordinary position in the test above.
  EXPECT_EQ(ErrorNumberOf([&] { doc.Construct(0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { doc.FasadeData(1000); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { doc.Leakage(256); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { doc.SetDescription(12, "x"); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { doc.CombiData(0); }), 9);
}

TEST_F(ArchFile, FasadDescNamesTheSideOrTheRecord) {
  QN7ArchFile doc;
  doc.FasadeData(1).Name = "Norrfasad";
  EXPECT_EQ(doc.FasadDesc(3), "Samma som fasad 3");
  // A number above 4 means record number minus 4, so 5 reads record 1 and 6 reads record 2.
  EXPECT_EQ(doc.FasadDesc(5), "Norrfasad");
  EXPECT_EQ(ErrorNumberOf([&] { doc.FasadDesc(0); }), 9);
  // 1004 - 4 = 1000, one past the last facade record.
  EXPECT_EQ(ErrorNumberOf([&] { doc.FasadDesc(1004); }), 9);
  EXPECT_NE(ErrorNumberOf([&] { doc.FasadDesc(6); }), 0);  // empty position: no record is made
  // FasadeDataAt looks without creating. FasadeData(2) would make the record and so hide what is
  // being checked.
  EXPECT_EQ(doc.FasadeDataAt(2), nullptr);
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
  // Slot 5 of a body refers to its base record, so body 2 gets record 3 and with it construction
  // 1.
  doc.Cube(2).FasadDataRef(5, 3);
  doc.Cube(2).NrFloor = 4;
  doc.Cube(2).Height = 12.0f;
  doc.Cube(2).heavyness = 0;

  GraphResultClass result;
  // The plan area is 100 and the height 6. Body 2 has 4 floors over a height of 12, or 3 per
  // floor, which gives 6 / 3 = 2 floors, 100 * 2 = 200 of user area and 100 * 6 = 600 of volume.
  // The base area is 100 * 1.5 = 150.
  doc.SetForQN7_Hor(result, 2, 100.0f, 6.0f);
  EXPECT_FLOAT_EQ(result.BaseArea, 150.0f);
  EXPECT_FLOAT_EQ(result.BaseTemp, 8.0f);  // from body 1, not body 2
  EXPECT_FLOAT_EQ(result.FloorArea, 100.0f);
  EXPECT_FLOAT_EQ(result.NrFloor, 2.0f);
  EXPECT_FLOAT_EQ(result.UserArea, 200.0f);
  EXPECT_FLOAT_EQ(result.Volume, 600.0f);
  EXPECT_FLOAT_EQ(result.IndoorHeavy, 2000000.0f);
  // 0.2 * 1.5 = 0.3, so BaseUval times the plain floor area of 100 gives the same loss as 0.2 over
  // 150.
  EXPECT_NEAR(result.BaseUval, 0.3f, 1e-6);  // U 0.2 over the form factor's larger area
}

TEST_F(ArchFile, ABaseRecordMissingFromItsPositionIsPutThereUnnumbered) {
  QN7ArchFile& doc = Doc();
  doc.CubeNr = 1;
  // Record 9 is referred to but has never been read, so its position is still empty when the sums
  // ask for it.
  doc.Cube(1).FasadDataRef(5, 9);
  GraphResultClass result;
  doc.SetForQN7_Hor(result, 1, 10.0f, 3.0f);
  ASSERT_NE(doc.FasadeDataAt(9), nullptr);
  // The -99 shows that the sums made this record themselves. One made by reading FasadeData(9)
  // would carry the number 9.
  EXPECT_EQ(doc.FasadeDataAt(9)->MyNr, -99);
  EXPECT_EQ(doc.FasadeDataNr(), 0);
}

TEST_F(ArchFile, TheCurrentDocumentCanBeReplaced) {
  auto other = std::make_shared<QN7ArchFile>();
  other->MallName = "annan";
  // This second owner keeps the old document alive across the replacement, so that its use count
  // can still be read afterwards.
  const auto old = ProjectArchFilePtr();
  SetProjectArchFile(other);
  EXPECT_EQ(ProjectArchFile().MallName, "annan");
  EXPECT_EQ(old.use_count(), 1);  // only this test still holds the old one
}

}  // namespace
}  // namespace qn7::test
