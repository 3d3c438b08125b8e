// The air-leakage reference editor's rules: the leakage curve at a worked case, its scale, the
// check of a pair, the list it opens on, additions and deletions, and the store that applies the
// working copy record by record so that the constructions keep the references they chose.
#include "dialogs/common/set_leakage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

#include "model/geometry/arch_test_support.h"
#include "model/geometry/construct_data.h"
#include "model/geometry/leakage_data.h"
#include "platform/canvas.h"
#include "platform/message_box.h"

namespace qn7::test {
namespace {

TEST(LeakageCurve, TheWorkedCaseRisesBothWaysFromTheIndoorTemperature) {
  // k = 100 (0.2 / 0.1 - 1) / sqrt 20 = 22.36 %; n(-30) = 0.1 (1 + 0.2236 sqrt 50) = 0.2581.
  EXPECT_NEAR(LeakageGrowth(0.1, 0.2), 22.3607, 1e-4);
  EXPECT_NEAR(LeakageAirChange(0.1, 0.2, 20), 0.1, 1e-12);
  EXPECT_NEAR(LeakageAirChange(0.1, 0.2, 0), 0.2, 1e-12);
  EXPECT_NEAR(LeakageAirChange(0.1, 0.2, 40), 0.2, 1e-12);
  EXPECT_NEAR(LeakageAirChange(0.1, 0.2, -30), 0.258114, 1e-6);
  const LeakageScale s = LeakageScaleOf(LeakageAirChange(0.1, 0.2, -30));
  EXPECT_DOUBLE_EQ(s.top, 0.5);
  EXPECT_DOUBLE_EQ(s.step, 0.05);
  // A pair of equal values is flat; a new reference (0, 0) lies on the axis on the widest scale.
  EXPECT_NEAR(LeakageAirChange(0.3, 0.3, -30), 0.3, 1e-12);
  EXPECT_DOUBLE_EQ(LeakageScaleOf(0.0).top, 1000);
  EXPECT_DOUBLE_EQ(LeakageScaleOf(0.0).step, 100);
  // On each side of a bound.
  EXPECT_DOUBLE_EQ(LeakageScaleOf(1.0).top, 1);
  EXPECT_DOUBLE_EQ(LeakageScaleOf(1.0001).top, 2);
}

TEST(LeakageCurve, AnInvalidPairDrawsNoCurve) {
  EXPECT_TRUE(LeakageValuesValid(0, 0));
  EXPECT_TRUE(LeakageValuesValid(0.2, 0.2));
  EXPECT_FALSE(LeakageValuesValid(0.3, 0.2));
  EXPECT_FALSE(LeakageValuesValid(-0.1, 0.2));
  const auto lines = [](const RecordingCanvas& c) {
    int n = 0;
    for (const CanvasOp& op : c.Ops())
      if (std::holds_alternative<LineOp>(op) && std::get<LineOp>(op).pen.colour == kColourBlack) ++n;
    return n;
  };
  RecordingCanvas c(7000, 4000);
  ASSERT_TRUE(DrawLeakage(c, 0.1, 0.2));
  // The x axis, the y axis and thirteen 5-degree pieces from -30 to 40 are black.
  EXPECT_EQ(lines(c), 2 + 14);
  ASSERT_FALSE(DrawLeakage(c, 0.3, 0.2));
  EXPECT_EQ(lines(c), 0);
}

class SetLeakageStore : public ArchTest {
 protected:
  void SetUp() override {
    ArchTest::SetUp();
    Doc().LeakageNrInternt(3);
    for (int i = 1; i <= 3; ++i) {
      Doc().Leakage(i).Name = "L" + std::to_string(i);
      Doc().Leakage(i).Data1 = 0.1f * static_cast<float>(i);
      Doc().Leakage(i).Data2 = 0.2f * static_cast<float>(i);
    }
    // Facades on references 1, 2 and 3 (LeakageRef r means reference r + 1).
    Doc().ConstructNrInternt(3);
    for (int i = 1; i <= 3; ++i) Doc().Construct(i).LeakageRef = static_cast<Integer>(i - 1);
  }
  std::string UsedName(int construct) {
    const Integer ref = Doc().Construct(construct).LeakageRef;
    return ref < 0 ? "-" : Doc().Leakage(ref + 1).Name;
  }
  ScriptedMessageBoxes boxes;
};

TEST_F(SetLeakageStore, TheListOpensOnTheOpenersReference) {
  SetLeakageWork w;
  w.Load();
  EXPECT_EQ(w.OpeningPosition(3), 2);
  EXPECT_EQ(w.OpeningPosition(0), 0);
  EXPECT_EQ(w.OpeningPosition(4), 0);
}

TEST_F(SetLeakageStore, DeletingAReferenceKeepsTheOthersOnTheirFacades) {
  SetLeakageWork w;
  w.Load();
  w.ActLeakage = 2;
  boxes.QueueAnswer(vbYes);
  ASSERT_TRUE(w.DeleteShown());
  ASSERT_EQ(boxes.Prompts().size(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], "Vill du ta bort beskrivning nr 2 (L2)");
  EXPECT_EQ(w.ActLeakage, 2);  // the former third is shown
  EXPECT_EQ(w.rows[1].Name, "L3");
  ASSERT_TRUE(w.Store(w.rows[1].Data1, w.rows[1].Data2));
  EXPECT_EQ(Doc().LeakageNr(), 2);
  // The facade behind the deleted reference keeps its own rates, not the next one's.
  EXPECT_EQ(UsedName(1), "L1");
  EXPECT_EQ(UsedName(2), "-");
  EXPECT_EQ(UsedName(3), "L3");
  EXPECT_FLOAT_EQ(Doc().Leakage(Doc().Construct(3).LeakageRef + 1).Data1, 0.3f);
}

TEST_F(SetLeakageStore, AddedReferencesAreAppendedAndEditsReachTheRecords) {
  SetLeakageWork w;
  w.Load();
  ASSERT_TRUE(w.AddReference());
  ASSERT_TRUE(w.AddReference());
  EXPECT_EQ(w.ActLeakage, 5);
  w.rows[0].Data2 = 0.4f;
  ASSERT_TRUE(w.Store(0, 0));
  EXPECT_EQ(Doc().LeakageNr(), 5);
  EXPECT_EQ(Doc().Leakage(4).Name, "New Leakage Ref");
  EXPECT_FLOAT_EQ(Doc().Leakage(5).Data1, 0.0f);
  EXPECT_FLOAT_EQ(Doc().Leakage(5).Data2, 0.0f);
  EXPECT_FLOAT_EQ(Doc().Leakage(1).Data2, 0.4f);
  EXPECT_EQ(UsedName(3), "L3");
}

TEST_F(SetLeakageStore, AnInvalidShownPairStoresNothingAndAFullListTakesNoMore) {
  SetLeakageWork w;
  w.Load();
  w.rows[0].Name = "changed";
  EXPECT_FALSE(w.Store(0.3, 0.2));
  EXPECT_EQ(boxes.Prompts().back(), "not correct indata!");
  EXPECT_EQ(Doc().Leakage(1).Name, "L1");
  // The last reference is never deleted.
  w.rows.resize(1);
  w.ActLeakage = 1;
  EXPECT_FALSE(w.DeleteShown());
  w.rows.resize(QN7ArchFile::kLeakageMax);
  boxes.Clear();
  EXPECT_FALSE(w.AddReference());
  EXPECT_EQ(w.rows.size(), static_cast<std::size_t>(QN7ArchFile::kLeakageMax));
  EXPECT_EQ(boxes.Prompts().size(), 1u);
}

TEST_F(SetLeakageStore, ReplacingEveryOriginalLeavesOnlyTheNewReferences) {
  SetLeakageWork w;
  w.Load();
  ASSERT_TRUE(w.AddReference());
  w.rows.erase(w.rows.begin(), w.rows.begin() + 3);
  ASSERT_TRUE(w.Store(0, 0));
  EXPECT_EQ(Doc().LeakageNr(), 1);
  EXPECT_EQ(Doc().Leakage(1).Name, "New Leakage Ref");
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(UsedName(c), "-") << c;
}

}  // namespace
}  // namespace qn7::test
