// The building-part dialog's checks and save: the circle check of the facades' "same as"
// choices, the site check on the body's unrotated extent, the raised short lengths, the save that
// reaches the architecture document and the refusals that leave the body as it was; the choice
// lists, the height given to several bodies and the numbers a field cannot hold.
#include "dialogs/building/build_part_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/geometry/cube_class.h"
#include "model/geometry/fasade_data.h"
#include "model/geometry/qn7_arch_file.h"
#include "model/input/pv_input.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class BuildPartCheckTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Language& l = popt().Language();
    l.SetStrings(4015, "Ändra");
    l.SetStrings(4094, "Samma som fasad");
    l.SetStrings(4122, "Byggnadsdelen");
    l.SetStrings(4124, "hamnar utanför tomten");
    l.SetStrings(4125, "flytta den så att");
    l.SetStrings(4127, "kanterna ligger på minst");
    l.SetStrings(4128, "kanterna ligger inom");
    l.SetStrings(4129, "tomtens bredd");
    l.SetStrings(4130, "tomtens längd");
    l.SetStrings(7484, "Ring, fasad ");
    l.SetStrings(kNumberBeyondFieldText, "Ryms inte.");
    QN7ArchFile& doc = ProjectArchFile();
    doc.Lot_Width = 20;
    doc.Lot_Length = 30;
    doc.CubeNr = 2;
    doc.Cube(1).Name = "Hus A";
    doc.Cube(2).Name = "Hus B";
    Pv().Pv_ChangeTime = 0;
  }
  // Body 1 as stored: the default body, centre (10, 10), 10 m by 10 m.
  static BuildPartValues Stored() { return ReadBuildPart(ProjectArchFile(), 1); }
  static bool SameAsStored(const BuildPartValues& v) { return BuildPartUnchanged(ProjectArchFile(), 1, v); }

  ScriptedMessageBoxes boxes;
};

TEST_F(BuildPartCheckTest, TheLoopCheckFollowsSameAsChoicesFourSteps) {
  struct Case {
    const char* what;
    std::array<Integer, 6> refs;  // faces 0..5
    Integer failing;
  };
  const Case cases[] = {
      // A new body: roof record 1, facades 1 and 2 records 3 and 4, 3 and 4 same as 1 and 2.
      {"new body", {1, 7, 8, 1, 2, 2}, 0},
      {"1 same as 2, 2 same as 1", {1, 2, 1, 1, 2, 2}, 1},
      {"2 same as itself", {1, 7, 2, 1, 2, 2}, 2},
      {"3 and 4 same as each other", {1, 7, 8, 4, 3, 2}, 3},
      // Nothing chosen names the roof face, whose record 1 then reads as facade 1 (record 3);
      // on facade 1 itself that comes back to nothing chosen.
      {"facade 2 nothing chosen", {1, 7, 0, 1, 2, 2}, 0},
      {"facade 1 nothing chosen", {1, 0, 8, 1, 2, 2}, 1},
      // A negative reference reads as nothing chosen; through a negative roof it stays a face.
      {"facade 2 negative", {1, 7, -3, 1, 2, 2}, 0},
      {"roof negative, facade 1 nothing", {-1, 0, 8, 1, 2, 2}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuildPartValues v;
    v.FasadDataRef = c.refs;
    EXPECT_EQ(FacadeReferenceLoopSide(v), c.failing);
  }
  EXPECT_EQ(FacadeLoopMessage(3), "Ring, fasad 3. Ändra!");
}

TEST_F(BuildPartCheckTest, ARefusedSaveShowsItsMessageAndLeavesTheBodyAsItWas) {
  const std::string edge = "Byggnadsdelen hamnar utanför tomten, flytta den så att ";
  struct Case {
    const char* what;
    Single xo, yo, xl, yl;
    std::array<Integer, 6> refs;
    std::string message;
  };
  const std::array<Integer, 6> fine = {1, 7, 8, 1, 2, 2};
  const Case cases[] = {
      {"facade loop", 10, 10, 10, 10, {1, 2, 1, 1, 2, 2}, "Ring, fasad 1. Ändra!"},
      // 0.35 - 1/2 = -0.15 < -0.1
      {"left edge", 0.35f, 10, 1, 10, fine, edge + "kanterna ligger på minst 0"},
      // 19.55 + 1.2/2 = 20.15 > 20 + 0.1
      {"right edge", 19.55f, 10, 1.2f, 10, fine, edge + "kanterna ligger inom tomtens bredd (20m)"},
      // 2 - 4.4/2 = -0.2
      {"lower edge", 10, 2, 10, 4.4f, fine, edge + "kanterna ligger på minst 0"},
      // 26 + 8.4/2 = 30.2 > 30.1
      {"upper edge", 10, 26, 10, 8.4f, fine, edge + "kanterna ligger inom tomtens längd (30m)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.Clear();
    Pv().Pv_ChangeTime = 0;
    BuildPartValues v = Stored();
    v.Name = "Flyttad";
    v.Xo = c.xo, v.Yo = c.yo, v.XL = c.xl, v.YL = c.yl;
    v.FasadDataRef = c.refs;
    EXPECT_FALSE(SaveBuildPart(ProjectArchFile(), 1, v));
    EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{c.message});
    const CubeClass& body = ProjectArchFile().Cube(1);
    EXPECT_EQ(body.Name, "Hus A");
    EXPECT_EQ(body.Xo, 10.0f);
    EXPECT_EQ(body.XL, 10.0f);
    EXPECT_EQ(body.FasadDataRef(1), 7);
    // Save stamps the project before it checks.
    EXPECT_GT(Pv().Pv_ChangeTime, 0);
    // The edits stay in the copy.
    EXPECT_EQ(v.Name, "Flyttad");
  }
}

TEST_F(BuildPartCheckTest, ASaveOnTheSiteReachesTheBody) {
  struct Case {
    const char* what;
    Single xo, yo, xl, yl, angle;
    Single storedXl, storedYl;
  };
  const Case cases[] = {
      // 19.45 + 0.6 = 20.05 <= 20.1
      {"right edge within the tolerance", 19.45f, 10, 1.2f, 10, 0, 1.2f, 10},
      // 0.45 - 0.5 = -0.05 >= -0.1
      {"left edge within the tolerance", 0.45f, 10, 1, 10, 0, 1, 10},
      // Turned by 45 degrees its corners reach 19 + 1.41 beyond 20, but its unrotated extent fits.
      {"turned body", 19, 10, 2, 2, 45, 2, 2},
      // Lengths below 0.2 m are raised to 0.2 m.
      {"short lengths", 10, 10, 0.1f, 0.05f, 0, 0.2f, 0.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuildPartValues v = Stored();
    v.Name = "Ny";
    v.Xo = c.xo, v.Yo = c.yo, v.XL = c.xl, v.YL = c.yl, v.Angle = c.angle;
    v.FasadDataRef = {2, 9, 8, 1, 1, 3};
    v.Height = 12.5f;
    v.NrFloor = 4;
    v.Heavyness = 2;
    EXPECT_TRUE(SaveBuildPart(ProjectArchFile(), 1, v));
    EXPECT_EQ(boxes.MsgBoxCount(), 0u);
    EXPECT_EQ(v.XL, c.storedXl);
    EXPECT_EQ(v.YL, c.storedYl);
    EXPECT_TRUE(SameAsStored(v));
    const CubeClass& body = ProjectArchFile().Cube(1);
    EXPECT_EQ(body.Name, "Ny");
    EXPECT_EQ(body.Xo, c.xo);
    EXPECT_EQ(body.XL, c.storedXl);
    EXPECT_EQ(body.Angle, c.angle);
    EXPECT_EQ(body.FasadDataRef(1), 9);
    EXPECT_EQ(body.FasadDataRef(5), 3);
    EXPECT_EQ(body.Height, 12.5f);
    EXPECT_EQ(body.NrFloor, 4);
    EXPECT_EQ(body.heavyness, 2);
    // The other body is not touched.
    EXPECT_EQ(ProjectArchFile().Cube(2).Name, "Hus B");
  }
}

TEST_F(BuildPartCheckTest, TheWorkingCopyComparesWithItsBodyValueByValue) {
  BuildPartValues v = Stored();
  EXPECT_TRUE(SameAsStored(v));
  EXPECT_EQ(v.Name, "Hus A");
  EXPECT_EQ(v.FasadDataRef, (std::array<Integer, 6>{1, 7, 8, 1, 2, 2}));
  EXPECT_EQ(v.NrFloor, 3);
  EXPECT_EQ(v.Heavyness, 1);
  v.Name = "Hus a";  // names compare exactly
  EXPECT_FALSE(SameAsStored(v));
  v = Stored();
  v.FasadDataRef[4] = 3;
  EXPECT_FALSE(SameAsStored(v));
  v = Stored();
  v.HeavynessValue = 0.5f;
  EXPECT_FALSE(SameAsStored(v));
}

TEST_F(BuildPartCheckTest, TheChoiceListsHoldSameAsEntriesAndEveryRecord) {
  QN7ArchFile& doc = ProjectArchFile();
  doc.FasadeData(1).Name = "Tak 1";
  doc.FasadeData(2).Name = "Platta";
  doc.FasadeData(3).Name = "Vägg";
  doc.FasadeDataNrInternt(3);
  const std::vector<std::string> records = {"Tak 1", "Platta", "Vägg"};
  EXPECT_EQ(FacadeChoiceEntries(doc, 0), records);
  EXPECT_EQ(FacadeChoiceEntries(doc, 5), records);
  EXPECT_EQ(FacadeChoiceEntries(doc, 2),
            (std::vector<std::string>{"Samma som fasad 1", "Samma som fasad 2", "Samma som fasad 3",
                                      "Samma som fasad 4", "Tak 1", "Platta", "Vägg"}));
  EXPECT_EQ(BodyChoiceEntries(doc), (std::vector<std::string>{"1 Hus A", "2 Hus B"}));
  EXPECT_EQ(BodyNames(doc), (std::vector<std::string>{"Hus A", "Hus B"}));

  struct Position {
    Integer reference;
    int entries, current, expected;
  };
  const Position positions[] = {
      {1, 7, 3, 0}, {7, 7, 3, 6}, {0, 7, 3, -1}, {-2, 7, 3, -1}, {8, 7, 3, 3},  // beyond the list: the selection stays
  };
  for (const Position& p : positions)
    EXPECT_EQ(FacadeChoicePosition(p.reference, p.entries, p.current), p.expected) << p.reference;
  EXPECT_FALSE(FacadePositionIsRecord(3));
  EXPECT_TRUE(FacadePositionIsRecord(4));
  // The facade-data window's record 2: position 1 on the roof and below, 2 + 3 on a facade.
  EXPECT_EQ(StoredRecordPosition(0, 2), 1);
  EXPECT_EQ(StoredRecordPosition(5, 2), 1);
  EXPECT_EQ(StoredRecordPosition(3, 2), 5);
  EXPECT_EQ(StoredRecordPosition(6, 2), -1);
  EXPECT_EQ(FacadeSpecTypes(0), 0);
  EXPECT_EQ(FacadeSpecTypes(4), 1);
  EXPECT_EQ(FacadeSpecTypes(5), 2);
  EXPECT_EQ(FacadeSpecIndexToEdit(0, 2), 3);
  EXPECT_EQ(FacadeSpecIndexToEdit(5, 0), 1);
  EXPECT_EQ(FacadeSpecIndexToEdit(1, 3), 0);  // a "same as" entry opens no record
  EXPECT_EQ(FacadeSpecIndexToEdit(1, 5), 2);
}

TEST_F(BuildPartCheckTest, TheHeightOfSeveralBodiesMarksTheProjectChanged) {
  QN7ArchFile& doc = ProjectArchFile();
  doc.CubeNr = 3;
  doc.Cube(3).Name = "Hus C";
  const std::vector<Integer> bodies = {1, 3};
  SetHeightOfBodies(doc, bodies, 12);
  EXPECT_EQ(doc.Cube(1).Height, 12.0f);
  EXPECT_EQ(doc.Cube(2).Height, 10.0f);
  EXPECT_EQ(doc.Cube(3).Height, 12.0f);
  EXPECT_GT(Pv().Pv_ChangeTime, 0);
  // The same heights again change nothing.
  Pv().Pv_ChangeTime = 0;
  SetHeightOfBodies(doc, bodies, 12);
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);
}

TEST_F(BuildPartCheckTest, ANumberTheFieldCannotHoldIsRefusedAndThePreviousValueKept) {
  struct SingleCase {
    const char* text;
    bool taken;
    Single value;
  };
  const SingleCase singles[] = {
      {"2,5", true, 2.5f}, {"12.25", true, 12.25f}, {"", true, 0},
      {"7 m", true, 7},    {"1e39", false, 4},      {"-1e39", false, 4},  // beyond 3.4e38
  };
  for (const SingleCase& c : singles) {
    SCOPED_TRACE(c.text);
    boxes.Clear();
    Single field = 4;
    EXPECT_EQ(ReadSingleField(c.text, field), c.taken);
    EXPECT_EQ(field, c.value);
    EXPECT_EQ(boxes.Prompts(), c.taken ? std::vector<std::string>{} : std::vector<std::string>{"Ryms inte."});
  }
  struct IntegerCase {
    const char* text;
    bool taken;
    Integer value;
  };
  const IntegerCase integers[] = {
      {"2.5", true, 2},       {"3.5", true, 4},    {"2,6", true, 3},
      {"32767", true, 32767}, {"32768", false, 5}, {"-40000", false, 5},
  };
  for (const IntegerCase& c : integers) {
    SCOPED_TRACE(c.text);
    boxes.Clear();
    Integer field = 5;
    EXPECT_EQ(ReadIntegerField(c.text, field), c.taken);
    EXPECT_EQ(field, c.value);
    EXPECT_EQ(boxes.MsgBoxCount(), c.taken ? 0u : 1u);
  }
}

}  // namespace
}  // namespace qn7
