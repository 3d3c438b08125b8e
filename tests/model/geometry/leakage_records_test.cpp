// Air-leakage records: defaults, adding and removing them in the current document (with the
// constructions' LeakageRef following the move), and their stored form.
#include <gtest/gtest.h>

#include <string>

#include "arch_test_support.h"
#include "runtime/runtime_error.h"
#include "model/geometry/construct_data.h"
#include "model/geometry/leakage_data.h"

namespace qn7::test {
namespace {

using LeakageRecords = ArchTest;

TEST_F(LeakageRecords, NewRecordHasItsDefaults) {
  LeakageData r;
  EXPECT_EQ(r.Name, "Normal svensk konstruktion (0.2 oms/hr)");
  EXPECT_FLOAT_EQ(r.Data1, 0.1f);
  EXPECT_FLOAT_EQ(r.Data2, 0.2f);
}

TEST_F(LeakageRecords, AddAppendsANumberedNamedRecord) {
  Doc().LeakageNrInternt(1);
  Doc().Leakage(1);
  LeakageData scratch;
  scratch.Add();
  ASSERT_EQ(Doc().LeakageNr(), 2);
  EXPECT_EQ(Doc().Leakage(2).MyNr, 2);
  EXPECT_EQ(Doc().Leakage(2).Name, "Luftläckage beskrivning nr 2");
}

TEST_F(LeakageRecords, AddOnAFullListFailsAndKeepsTheCount) {
  Doc().LeakageNrInternt(QN7ArchFile::kLeakageMax);
  LeakageData scratch;
  EXPECT_THROW(scratch.Add(), RuntimeError);
  EXPECT_EQ(Doc().LeakageNr(), QN7ArchFile::kLeakageMax);
}

TEST_F(LeakageRecords, DelMovesTheLaterRecordsDown) {
  Doc().LeakageNrInternt(2);
  Doc().Leakage(1).Name = "L1";
  Doc().Leakage(2).Name = "L2";
  LeakageData scratch;
  scratch.Del(1);
  ASSERT_EQ(Doc().LeakageNr(), 1);
  EXPECT_EQ(Doc().Leakage(1).Name, "L2");
  EXPECT_EQ(Doc().Leakage(1).MyNr, 2);
  EXPECT_EQ(Doc().LeakageAt(2), nullptr);
  scratch.Del(1);  // the last one stays
  EXPECT_EQ(Doc().LeakageNr(), 1);
}

TEST_F(LeakageRecords, DelRenumbersTheConstructionsLeakageReferences) {
  Doc().LeakageNrInternt(3);
  for (int i = 1; i <= 3; ++i) Doc().Leakage(i).Name = "L" + std::to_string(i);
  // LeakageRef r means record r + 1; -1 none.
  const Integer refs[] = {-1, 0, 1, 2};
  Doc().ConstructNrInternt(4);
  for (int i = 1; i <= 4; ++i) Doc().Construct(i).LeakageRef = refs[i - 1];

  LeakageData scratch;
  scratch.Del(2);
  EXPECT_EQ(Doc().Construct(1).LeakageRef, -1);  // had none
  EXPECT_EQ(Doc().Construct(2).LeakageRef, 0);   // record 1, before the removed one
  EXPECT_EQ(Doc().Construct(3).LeakageRef, -1);  // used the removed record
  EXPECT_EQ(Doc().Construct(4).LeakageRef, 1);   // record 3 moved to 2
  EXPECT_EQ(Doc().Leakage(Doc().Construct(4).LeakageRef + 1).Name, "L3");
}

TEST_F(LeakageRecords, StoredRecordHasTheKnownLayoutAndReadsBack) {
  LeakageData r;
  r.MyNr = 4;
  r.Name = "Tät stomme";
  r.Data1 = 0.05f;
  r.Data2 = 0.07f;
  const auto path = folder_ / "l.bin";
  WithBinaryFile(path, [&](int fn) { r.FileWork(fn, "Save"); });
  ArchBytes expected;
  expected.Text("4").Text("ConstructData").I16(40).TagText("Name", "Tät stomme").TagF32("Data1", 0.05f);
  expected.TagF32("Data2", 0.07f).Text("LDEnd");
  EXPECT_EQ(ReadFile(path), expected.str());

  LeakageData back;
  WithBinaryFile(path, [&](int fn) { back.FileWork(fn, "Read"); }, OpenAccess::Read);
  EXPECT_EQ(back.Name, "Tät stomme");
  EXPECT_EQ(back.Data1, 0.05f);
  EXPECT_EQ(back.Data2, 0.07f);
  EXPECT_EQ(back.MyNr, 4);
  EXPECT_TRUE(boxes_.Records().empty());
}

// A tag the record does not know is damage: the read raises, so that the file it stands in is
// refused, rather than run on with a box.
TEST_F(LeakageRecords, AnUnknownTagRaises) {
  ArchBytes b;
  b.Text("1").Text("ConstructData").I16(40).Text("Data3").TagF32("Data1", 0.3f).Text("LDEnd");
  const auto path = folder_ / "l.bin";
  WriteFile(path, b.str());
  LeakageData r;
  const Raised raised = RaisedBy([&] { WithBinaryFile(path, [&](int fn) { r.FileWork(fn, "load"); }, OpenAccess::Read); });
  EXPECT_EQ(raised.number, 380);
  EXPECT_EQ(raised.description, "LeakageFileLoad unknown indata typeData3");
  EXPECT_TRUE(boxes_.Prompts().empty());
}

}  // namespace
}  // namespace qn7::test
