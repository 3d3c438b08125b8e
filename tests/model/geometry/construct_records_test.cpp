// Construction records: defaults, adding and removing them in the current document (with the
// facade data following the move), and their tagged stored form.
#include <gtest/gtest.h>

#include <string>

#include "arch_test_support.h"
#include "runtime/runtime_error.h"
#include "model/geometry/construct_data.h"
#include "model/geometry/fasade_data.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"

namespace qn7::test {
namespace {

// Takes construction records through their life: defaults, adding and deleting in the current
// document, and storing in a tagged binary form. Add and Del work on the document's list, not on
// the record they are called on, which is why a scratch record serves as the caller. Del also
// rewrites the references that the facade data hold into that list. The storage tests run FileWork
// on files in folder_ and compare raw bytes or the record read back.
class ConstructRecords : public ArchTest {
 protected:
  void SetUp() override {
    ArchTest::SetUp();
    // A new record takes its name from this language text, so it is fixed here for the name checks
    // that follow.
    popt().Language().SetStrings(76, "Konstruktion");
  }

  // Constructions named "C1".."Cn" at positions 1..n.
  void MakeConstructions(int n) {
    // The count is set directly, without Add, so the records get these short names instead of
    // numbered default ones.
    Doc().ConstructNrInternt(static_cast<Integer>(n));
    for (int i = 1; i <= n; ++i) Doc().Construct(i).Name = "C" + std::to_string(i);
  }
};

TEST_F(ConstructRecords, NewRecordHasItsDefaults) {
  ConstructData c;
  EXPECT_EQ(c.Name, "Konstruktion");
  EXPECT_FLOAT_EQ(c.Uval, 1.0f);
  EXPECT_FLOAT_EQ(c.SolarFactor, 0.67f);
  EXPECT_EQ(c.heavyness, 1);
  EXPECT_FLOAT_EQ(c.solarParTemp1, 10.0f);
  EXPECT_FLOAT_EQ(c.solarParTemp2, 25.0f);
  EXPECT_FLOAT_EQ(c.solarParDiff2, 1.0f);
  EXPECT_EQ(c.LeakageRef, 0);
}

TEST_F(ConstructRecords, AddAppendsANumberedNamedRecord) {
  MakeConstructions(2);
  ConstructData scratch;
  scratch.Add();
  ASSERT_EQ(Doc().ConstructNr(), 3);
  EXPECT_EQ(Doc().Construct(3).MyNr, 3);
  // The name is the default text plus the new position in brackets: two records exist, so the
  // third gets (3).
  EXPECT_EQ(Doc().Construct(3).Name, "Konstruktion (3)");
}

TEST_F(ConstructRecords, AddOnAFullListFailsAndKeepsTheCount) {
  // Only the count is raised to the limit. Add then has to fail without leaving the count one
  // above it.
  Doc().ConstructNrInternt(QN7ArchFile::kConstructMax);
  ConstructData scratch;
  EXPECT_THROW(scratch.Add(), RuntimeError);
  EXPECT_EQ(Doc().ConstructNr(), QN7ArchFile::kConstructMax);
}

TEST_F(ConstructRecords, DelMovesTheLaterRecordsDownAndEmptiesTheLastPosition) {
  MakeConstructions(3);
  ConstructData scratch;
  scratch.Del(2);
  ASSERT_EQ(Doc().ConstructNr(), 2);
  EXPECT_EQ(Doc().Construct(2).Name, "C3");
  // The record moves with its MyNr unchanged, so after a Del MyNr can differ from the position:
  // position 2 holds number 3.
  EXPECT_EQ(Doc().Construct(2).MyNr, 3);
  EXPECT_EQ(Doc().ConstructAt(3), nullptr);
  scratch.Add();
  // The freed position gets a fresh record; nothing of the old C3 shows through.
  EXPECT_EQ(Doc().Construct(3).Name, "Konstruktion (3)");
}

TEST_F(ConstructRecords, DelKeepsTheLastOneAndRefusesBadNumbers) {
  MakeConstructions(1);
  ConstructData scratch;
  // Deleting the only record is ignored without an error, so the list keeps at least one
  // construction.
  scratch.Del(1);
  EXPECT_EQ(Doc().ConstructNr(), 1);
  EXPECT_EQ(Doc().Construct(1).Name, "C1");
  MakeConstructions(3);
  scratch.Del(4);  // above the count: nothing
  EXPECT_EQ(Doc().ConstructNr(), 3);
  // Unlike a number above the count, 0 raises, and the count is the same afterwards.
  EXPECT_THROW(scratch.Del(0), RuntimeError);
  EXPECT_EQ(Doc().ConstructNr(), 3);
}

TEST_F(ConstructRecords, DelRenumbersTheFacadeDataReferences) {
  MakeConstructions(4);
  // Two facade data entries with references, so the renumbering has to reach past the first one.
  Doc().FasadeDataNrInternt(2);
  FasadeData& wall = Doc().FasadeData(1);
  wall.ConstructNr = 3;
  wall.ConstructRef(1) = 1;  // before the removed one: stays
  wall.ConstructRef(2) = 2;  // the removed one: none
  wall.ConstructRef(3) = 4;  // after it: follows the move
  FasadeData& roof = Doc().FasadeData(2);
  roof.ConstructNr = 1;
  roof.ConstructRef(1) = 3;

  ConstructData scratch;
  // With 2 removed, reference 1 stays, 2 becomes -1 for none, 4 becomes 3, and the roof's 3
  // becomes 2.
  scratch.Del(2);
  EXPECT_EQ(wall.ConstructRef(1), 1);
  EXPECT_EQ(wall.ConstructRef(2), -1);
  EXPECT_EQ(wall.ConstructRef(3), 3);
  EXPECT_EQ(roof.ConstructRef(1), 2);
  // Each reference still names the construction it named before.
  EXPECT_EQ(Doc().Construct(wall.ConstructRef(3)).Name, "C4");
  EXPECT_EQ(Doc().Construct(roof.ConstructRef(1)).Name, "C3");
}

TEST_F(ConstructRecords, StoredRecordReadsBack) {
  ConstructData c;
  // The fields compared below get values other than their defaults, so a tag that was not stored
  // or not read shows up. The four solarPar factors also differ from each other, which reveals
  // swapped tags.
  c.MyNr = 12;
  c.Name = "Fönster söder";
  c.LeakageRef = -1;
  c.GlasPart = 0.8f;
  c.SolarFactor = 0.5f;
  c.InternalShades = 2;
  c.solarParDir1 = 0.3f;
  c.solarParDir2 = 0.4f;
  c.solarParDiff1 = 0.5f;
  c.solarParDiff2 = 0.6f;
  c.solarParTemp1 = 12.0f;
  c.solarParTemp2 = 22.0f;
  c.Shades = 3;
  c.heavyness = 2;
  c.Uval = 0.9f;
  c.Thickness = 0.12f;
  c.MenuType = 3;
  c.Area = 2.5f;
  const auto path = folder_ / "c.bin";
  // Upper case here and lower case in the layout test below: the letter case of the direction does
  // not matter.
  WithBinaryFile(path, [&](int fn) { c.FileWork(fn, "SAVE"); });
  ConstructData r;
  WithBinaryFile(path, [&](int fn) { r.FileWork(fn, "load"); }, OpenAccess::Read);
  EXPECT_TRUE(r.FormIsSameAsMe(c.Name, c.LeakageRef, c.GlasPart, c.SolarFactor, c.InternalShades, c.solarParDir1,
                               c.solarParDir2, c.solarParDiff1, c.solarParDiff2, c.solarParTemp1, c.solarParTemp2,
                               c.heavyness, c.Shades, c.Uval, c.Thickness, c.Area, c.MenuType));
  // FormIsSameAsMe takes no record number, so MyNr needs its own check.
  EXPECT_EQ(r.MyNr, 12);
  EXPECT_TRUE(boxes_.Records().empty());
}

TEST_F(ConstructRecords, StoredRecordHasTheKnownLayout) {
  ConstructData c;
  c.MyNr = 3;
  c.Name = "V";
  const auto path = folder_ / "c.bin";
  WithBinaryFile(path, [&](int fn) { c.FileWork(fn, "save"); });
  ArchBytes expected;
  // The record number is stored as text, followed by the type name, a 16-bit 40 and then pairs of
  // tag and value up to CDEnd. The comparison is byte for byte, so the spelling and order of the
  // tags are part of the format.
  expected.Text("3").Text("ConstructData").I16(40).TagText("Name", "V").TagI16("LeakageRef", 0);
  expected.TagF32("GlasPart", 0.0f).TagF32("SolarFactor", 0.67f).TagI16("InternalShades", 0);
  expected.TagF32("solarParDir1", 1.0f).TagF32("solarParDir2", 0.0f).TagF32("solarParDiff1", 1.0f);
  expected.TagF32("solarParDiff2", 1.0f).TagF32("solarParTemp1", 10.0f).TagF32("solarParTemp2", 25.0f);
  // The stored tag is UVal although the member is Uval; renaming one must not change the other.
  expected.TagI16("Shades", 0).TagI16("heavyness", 1).TagF32("UVal", 1.0f).TagF32("Thickness", 0.0f);
  expected.TagI16("MenuType", 0).TagF32("Area", 0.0f).Text("CDEnd");
  EXPECT_EQ(ReadFile(path), expected.str());
}

TEST_F(ConstructRecords, ARecordCutBeforeItsEndKeepsTheDefaultsOfTheRest) {
  ArchBytes b;
  // UVal stands before Name, the reverse of the saved order, and there is no CDEnd. Both are
  // accepted, and a field without a tag keeps its default, such as SolarFactor 0.67.
  b.Text("5").Text("ConstructData").I16(40).TagF32("UVal", 0.25f).TagText("Name", "Kort");
  const auto path = folder_ / "c.bin";
  WriteFile(path, b.str());
  ConstructData r;
  WithBinaryFile(path, [&](int fn) { r.FileWork(fn, "load"); }, OpenAccess::Read);
  EXPECT_EQ(r.MyNr, 5);
  EXPECT_FLOAT_EQ(r.Uval, 0.25f);
  EXPECT_EQ(r.Name, "Kort");
  EXPECT_FLOAT_EQ(r.SolarFactor, 0.67f);
  EXPECT_TRUE(boxes_.Records().empty());
}

// A tag the record does not know is damage: the read raises, so that the file it stands in is
// refused, rather than run on with a box.
TEST_F(ConstructRecords, AnUnknownTagRaises) {
  ArchBytes b;
  // The unknown tag comes before a valid one, so the read has to stop there instead of skipping
  // ahead to UVal.
  b.Text("5").Text("ConstructData").I16(40).Text("Okänd").TagF32("UVal", 0.25f).Text("CDEnd");
  const auto path = folder_ / "c.bin";
  WriteFile(path, b.str());
  ConstructData r;
  const Raised raised = RaisedBy([&] { WithBinaryFile(path, [&](int fn) { r.FileWork(fn, "load"); }, OpenAccess::Read); });
  EXPECT_EQ(raised.number, 380);
  EXPECT_EQ(raised.description, "unknown indata typeOkänd");
  EXPECT_TRUE(boxes_.Prompts().empty());
}

TEST_F(ConstructRecords, FormIsSameAsMeComparesTheNameExactly) {
  ConstructData c;
  c.Name = "Vägg";
  auto same = [&c](const std::string& name, Single uval) {
    // Everything except name and uval is the record's own value, so only these two can make the
    // answer false.
    return c.FormIsSameAsMe(name, c.LeakageRef, c.GlasPart, c.SolarFactor, c.InternalShades, c.solarParDir1,
                            c.solarParDir2, c.solarParDiff1, c.solarParDiff2, c.solarParTemp1, c.solarParTemp2,
                            c.heavyness, c.Shades, uval, c.Thickness, c.Area, c.MenuType);
  };
  EXPECT_TRUE(same("Vägg", 1.0f));
  EXPECT_FALSE(same("vägg", 1.0f));
  EXPECT_FALSE(same("Vägg", 1.01f));
}

TEST_F(ConstructRecords, SetDataCopiesInAndOut) {
  ConstructData c;
  std::string name = "Ny";
  Integer leak = 2, shades = 1, heavy = 0, menu = 3, inner = 1;
  Single glas = 0.7f, sf = 0.4f, d1 = 0.1f, d2 = 0.2f, f1 = 0.3f, f2 = 0.4f, t1 = 11, t2 = 21, u = 1.2f, th = 0.05f,
         area = 1.5f;
  // With mode 1 the arguments go into the record; with 0, below, the record goes out into the
  // arguments, which are therefore variables.
  c.SetData(1, name, leak, glas, sf, inner, d1, d2, f1, f2, t1, t2, heavy, shades, u, th, area, menu);
  EXPECT_EQ(c.Name, "Ny");
  EXPECT_EQ(c.LeakageRef, 2);
  EXPECT_FLOAT_EQ(c.solarParTemp2, 21.0f);
  EXPECT_EQ(c.MenuType, 3);
  std::string outName;
  // oHeavy starts at 9 because the value expected back is 0; an argument left untouched would
  // otherwise pass.
  Integer oLeak = 0, oShades = 0, oHeavy = 9, oMenu = 0, oInner = 0;
  Single oGlas = 0, oSf = 0, oD1 = 0, oD2 = 0, oF1 = 0, oF2 = 0, oT1 = 0, oT2 = 0, oU = 0, oTh = 0, oArea = 0;
  c.SetData(0, outName, oLeak, oGlas, oSf, oInner, oD1, oD2, oF1, oF2, oT1, oT2, oHeavy, oShades, oU, oTh, oArea, oMenu);
  EXPECT_EQ(outName, "Ny");
  EXPECT_EQ(oHeavy, 0);
  EXPECT_FLOAT_EQ(oU, 1.2f);
  EXPECT_FLOAT_EQ(oArea, 1.5f);
}

}  // namespace
}  // namespace qn7::test
