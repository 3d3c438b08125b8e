// The architecture document's text report, against expected lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arch_test_support.h"
#include "runtime/locale_signs.h"
#include "runtime/runtime_error.h"
#include "model/geometry/construct_data.h"
#include "model/geometry/cube_class.h"
#include "model/geometry/fasade_data.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"

namespace qn7::test {
namespace {

// Most report texts are replaced by their own number in braces, so an expected line shows which
// text the report chose and where it put it. The texts that become record names get readable words
// instead. Tests either call SetUpFromInput, which lets NewSet build the document, or fill in the
// records by hand.
class ArchReport : public ArchTest {
 protected:
  void SetUp() override {
    ArchTest::SetUp();
    Language& texts = popt().Language();
    texts.SetStrings(683, "{683}");
    for (int n = 7365; n <= 7408; ++n) texts.SetStrings(static_cast<Integer>(n), "{" + std::to_string(n) + "}");
    texts.SetStrings(4037, "Tak");
    texts.SetStrings(4039, "Platta");
    texts.SetStrings(4087, "TakK");
    texts.SetStrings(4088, "PlattaK");
    texts.SetStrings(4091, "Vägg");
    texts.SetStrings(4092, "Fönster");
    texts.SetStrings(4093, "Kropp");
  }

  // The set-up of a building with one wall and one window construction.
  void SetUpFromInput() {
    BvInput& bv = Bv();
    BlInput& bl = Bl();
    bl.Bl_Wall.at(0) = 2;
    bl.Bl_Wall.at(2) = 1;
    bl.Bl_Window.at(1) = 1;
    bl.Bl_Window.at(2) = 1;
    // Directions 0 and 3 face each other, as do 1 and 2, which is why the areas are mirrored. The
    // window shares become 40 / 200 = 0.2 and 10 / 100 = 0.1, and the report prints them beside
    // the wall shares 0,8 and 0,9.
    const float walls[4] = {200, 100, 100, 200};
    const float windows[4] = {40, 10, 10, 40};
    for (int d = 0; d < 4; ++d) {
      bv.Bv_Wall.at(d, 0) = walls[d];
      bv.Bv_Wall.at(d, 1) = 0.02f;
      bv.Bv_Wall.at(d, 2) = 0.2f;
      bv.Bv_Window.at(d, 0) = windows[d];
      bv.Bv_Window.at(d, 1) = 0.67f;
      bv.Bv_Window.at(d, 2) = 2.0f;
      bv.Bv_Window.at(d, 3) = 100.0f;
    }
    bv.Bv_Roof.at(2) = 0.15f;
    bv.Bv_Base.at(2) = 0.25f;
    bv.Bv_Base.at(3) = 8.0f;
    // With 200 of floor area the body height is sqrt(100 * 200 / 200) = 10 and the lengths are 200
    // / 10 = 20 and 100 / 10 = 10, so the size line has round numbers.
    bv.Bv_Floor.at(0) = 200.0f;
    bv.Bv_Floor.at(3) = 3.0f;
    ASSERT_EQ(Doc().NewSet(), 0);
  }

  // As a member this covers the whole test, so Printme writes decimals with a comma, as in 0,15.
  ScopedLocaleSigns signs_{swedishLocaleSigns()};
};

TEST_F(ArchReport, TheSetUpBuildingGivesTheExpectedLines) {
  SetUpFromInput();
  // A failed ASSERT inside SetUpFromInput only leaves that function, so the test has to stop
  // itself before reporting on a half-made document.
  if (HasFatalFailure()) return;
  std::vector<std::string> lines(256);
  // A start value other than 0 shows that Printme sets the count and does not add to it.
  Integer count = -1;
  Doc().Printme(count, lines);

  // The two sides with a record of their own print facade numbers 7 and 8, which are records 3 and
  // 4 plus 4, the numbering FasadDesc uses. The opposite sides print 1 and 2, the side they copy.
  // Roof and base print their record number directly.
  const std::vector<std::string> expected = {
      "{7365}1{7366}",
      "",
      "{7367}1{7368}Kropp 1",
      "{7369}20{7370}10{7371}10{7372}0",
      "{7373}Tak{7374}1",
      "{7375}Wall Nr3{7374}7",
      "{7376}Wall Nr4{7374}8",
      "{7377}Samma som fasad 1{7374}1",
      "{7378}Samma som fasad 2{7374}2",
      "{7379}Platta{7374}2",
      "",
      "{7380}4{7381}",
      "{7382}1{7383}1) {683}:Tak",
      "{7391}1{7392}1) {683}:TakK",
      "{7385}2{7383}1) {683}:Platta",
      "{7389}:8°C",
      "{7391}1{7392}1) {683}:PlattaK",
      "{7384}3{7383}2) {683}:Wall Nr3",
      "{7391}1{7392}0,8) {683}:Vägg",
      "{7391}2{7392}0,2) {683}:Fönster",
      "{7384}4{7383}2) {683}:Wall Nr4",
      "{7391}1{7392}0,9) {683}:Vägg",
      "{7391}2{7392}0,1) {683}:Fönster",
      "",
      "{7393}4{7394}",
      "{7391}1 {683}:TakK",
      "{7396}0 ({7408}",
      "{7398}0 [-]{7399}0,15W/m²,°C",
      "{7391}2 {683}:PlattaK",
      "{7396}2 ({7400}",
      "{7398}0 [-]{7399}0,25W/m²,°C",
      "{7391}3 {683}:Vägg",
      "{7396}1 ({7397}",
      "{7398}0 [-]{7399}0,2W/m²,°C",
      "{7391}4 {683}:Fönster",
      "{7396}3 ({7401}",
      "{7402}1 [-]{7403}0 [-]{7404}0,67 [-]{7399}2W/m²,°C",
  };
  // The count is the number of lines, blank ones included, so it is one more than the last index
  // written.
  EXPECT_EQ(count, 37);
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i;
  for (std::size_t i = expected.size(); i < lines.size(); ++i) EXPECT_EQ(lines[i], "") << "line " << i;
}

TEST_F(ArchReport, ADocumentWithoutBodies) {
  std::vector<std::string> lines(8);
  Integer count = 0;
  Doc().Printme(count, lines);
  EXPECT_EQ(lines[0], "{7365}0{7366}");
  EXPECT_EQ(lines[2], "{7380}0{7381}");
  EXPECT_EQ(lines[4], "{7393}0{7394}");
  EXPECT_EQ(count, 5);
}

TEST_F(ArchReport, RecordKindsAndTemperatureKinds) {
  QN7ArchFile& doc = Doc();
  doc.ConstructNrInternt(2);
  doc.Construct(1).Name = "Dörr";
  doc.Construct(1).MenuType = 4;
  doc.Construct(1).LeakageRef = -1;
  doc.Construct(1).Uval = 1.5f;
  doc.Construct(2).Name = "Udda";
  // No text belongs to kind 9, so its line ends right after the opening bracket.
  doc.Construct(2).MenuType = 9;
  doc.FasadeDataNrInternt(2);
  FasadeData& zone = doc.FasadeData(1);
  zone.Name = "Mot zon";
  zone.MenuType = 2;
  zone.TempType = 3;
  zone.TempFromZone = 2;
  // With no constructions the report has nothing to look up for this record. The default is not 0,
  // as the last test in this file relies on.
  zone.ConstructNr = 0;
  FasadeData& odd = doc.FasadeData(2);
  odd.Name = "Annan";
  odd.MenuType = 7;
  odd.ConstructNr = 0;

  std::vector<std::string> lines(16);
  Integer count = 0;
  doc.Printme(count, lines);
  EXPECT_EQ(lines[3], "{7385}1{7383}0) {683}:Mot zon");
  // The record of kind 7 starts no line: its name goes behind the temperature line.
  EXPECT_EQ(lines[4], "{7390}:2 {683}:Annan");
  EXPECT_EQ(lines[6], "{7393}2{7394}");
  EXPECT_EQ(lines[8], "{7396}4 ({7406}");
  // The comparison is exact: the line for kind 4 ends in a carriage return, unlike those for kinds
  // 0 to 3 in the first test.
  EXPECT_EQ(lines[9], "{7398}-1 [-]{7399}1,5W/m²,°C\r");
  EXPECT_EQ(lines[10], "{7391}2 {683}:Udda");
  EXPECT_EQ(lines[11], "{7396}9 (");
  EXPECT_EQ(count, 12);

  // The temperature line is appended to, so a second report repeats it.
  doc.Printme(count, lines);
  EXPECT_EQ(lines[4], "{7390}:2 {683}:Annan{7390}:2 {683}:Annan");
}

TEST_F(ArchReport, ATooShortLineArrayFailsAndKeepsWhatWasWritten) {
  SetUpFromInput();
  if (HasFatalFailure()) return;
  // The full report takes 37 lines, so writing fails at index 20 after 0 to 19 have been filled.
  std::vector<std::string> lines(20);
  Integer count = -7;
  try {
    Doc().Printme(count, lines);
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 9);
  }
  // The count is assigned only when the report is complete. After a failure it still holds the
  // caller's value and says nothing about how many lines were written.
  EXPECT_EQ(count, -7);
  EXPECT_EQ(lines[0], "{7365}1{7366}");
  EXPECT_EQ(lines[19], "{7391}2{7392}0,2) {683}:Fönster");
}

TEST_F(ArchReport, AMissingConstructionFails) {
  QN7ArchFile& doc = Doc();
  doc.FasadeDataNrInternt(1);
  doc.FasadeData(1).ConstructRef(1) = 3;  // nothing there
  std::vector<std::string> lines(16);
  Integer count = 0;
  EXPECT_THROW(doc.Printme(count, lines), RuntimeError);
  // Printme must look the construction up without creating it. A lookup through Construct(3) would
  // make an empty record, and the report would go on with it.
  EXPECT_EQ(doc.ConstructAt(3), nullptr);
}

}  // namespace
}  // namespace qn7::test
