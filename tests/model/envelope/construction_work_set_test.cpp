// The pending set's load: every pending copy takes its project value, the elements beyond the
// copied range stay out, and the summary's shield and mean-U objects are copies of their own,
// also in a copy of the project.
#include "model/envelope/construction_work_set.h"

#include <gtest/gtest.h>

#include "model/envelope/building_sheild_class.h"
#include "model/envelope/um_class.h"
#include "model/project.h"
#include "model/project_input.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using ConstructionWorkSetLoad = test::StateTest;

// Fields are filled from number ranges of their own, so a value that lands in the wrong field
// shows at once. Wall direction 2, value 3 holds 23, while the same place among the windows holds
// 123. The values are whole or plain copies, so the checks can compare floats exactly.
TEST_F(ConstructionWorkSetLoad, EveryPendingCopyTakesItsProjectValue) {
  ProjectInput& in = projectInput();
  BvInput& bv = in.bv;
  BlInput& bl = in.bl;
  for (int d = 0; d <= 3; ++d) {
    for (int k = 0; k <= 3; ++k) {
      bv.Bv_Wall(d, k) = 10.0f * d + k;
      bv.Bv_Window(d, k) = 100.0f + 10.0f * d + k;
    }
    bv.Bv_PortArea.at(d) = 200.0f + d;
    bv.Bv_PortUVal.at(d) = 210.0f + d;
    bv.Bv_PortFlag.at(d) = 220 + d;
    bl.Bl_Wall.at(d) = 230 + d;
    bl.Bl_Window.at(d) = 240 + d;
    // Gives -1, 1, -1, 1 for d = 0 to 3. The load has to strip the sign, as the check further down
    // expects 1 in all four places.
    bl.Bl_Avskuggning.at(d) = d % 2 == 0 ? -1 : 1;
    bv.Bv_Floor.at(d) = 250.0f + d;
    bv.Bv_Base.at(d) = 260.0f + d;
    bv.Bv_Base_Wall.at(d) = 270.0f + d;
  }
  for (int i = 0; i <= 8; ++i) bv.Bv_Roof.at(i) = 300.0f + i;
  // Base has a fifth element, which the loop over d = 0 to 3 doesn't reach.
  bv.Bv_Base.at(4) = 264.0f;
  // Starts at row -1, which the load must skip. That row holds 390 and 391 in the first table, so
  // a copy that took it would not leave the 0 expected later.
  for (int i = -1; i <= 4; ++i)
    for (int s = 0; s <= 1; ++s) {
      bv.Bv_ShadeOnTemp(i, s) = 400.0f + 10 * i + s;
      bv.Bv_ShadeFaktorDir(i, s) = 500.0f + 10 * i + s;
      bv.Bv_ShadeFaktorDiff(i, s) = 600.0f + 10 * i + s;
    }
  for (int i = 0; i <= 5; ++i) bv.Bv_ShadeStandard.at(i) = 700.0f + i;
  // Both windows lie just past the copied 0 to 3 range. Their non-zero values make a copy that
  // runs one step too far visible.
  bv.Bv_Window(4, 0) = 999.0f;
  bv.Bv_Window(0, 4) = 998.0f;
  bv.Bv_Wallalfa = 1.1f;
  bv.Bv_Walldeep = 1.2f;
  bv.Bv_Wallsunheat = 1.3f;
  bv.Bv_Flooralfa = 1.4f;
  bv.Bv_Roofalfa = 1.5f;
  bv.Bv_Roofdeep = 1.6f;
  bv.Bv_Roofsunheat = 1.7f;
  bv.Bv_Basealfa = 1.8f;
  bv.Bv_BaseFloor_AirInfluence = 1.9f;
  bv.Bv_ShadeSame = 1;
  bv.Bv_HeavySelect = 3;
  bv.Bv_HeavySelectValue = 12;
  bl.Bl_BaseArea = 2;
  bl.Bl_ShadeData = 5;
  in.lv.Lv_InternalShade = 0.7f;
  in.pv.Pl_NoSimp = 1;
  in.pv.Pv_SimpVal = 2;
  // The two marks start at 1 and -1 so that clearing them is a real change, whatever their sign.
  in.pv.Pl_WallChange = 1;
  in.pv.Pl_WindowChange = -1;

  // The load takes the values as they stand at the call, so it has to follow the assignments
  // above.
  LoadConstructionWorkSet();
  const ConstructionWorkSet& w = Work();
  for (int d = 0; d <= 3; ++d) {
    for (int k = 0; k <= 3; ++k) {
      EXPECT_EQ(w.Bvtt_Wall(d, k), 10.0f * d + k);
      EXPECT_EQ(w.Bvtt_Window(d, k), 100.0f + 10.0f * d + k);
    }
    EXPECT_EQ(w.Bvtt_PortArea.at(d), 200.0f + d);
    EXPECT_EQ(w.Bvtt_PortUVal.at(d), 210.0f + d);
    EXPECT_EQ(w.Bvtt_PortFlag.at(d), 220 + d);
    EXPECT_EQ(w.Bltt_Wall.at(d), 230 + d);
    EXPECT_EQ(w.Bltt_Window.at(d), 240 + d);
    EXPECT_EQ(w.Bltt_Avskuggning.at(d), 1);  // the absolute value
    EXPECT_EQ(w.Bvtt_Floor.at(d), 250.0f + d);
    EXPECT_EQ(w.Bvtt_Base.at(d), 260.0f + d);
    EXPECT_EQ(w.Bvtt_Base_Wall.at(d), 270.0f + d);
  }
  for (int i = 0; i <= 8; ++i) EXPECT_EQ(w.Bvtt_Roof.at(i), 300.0f + i);
  EXPECT_EQ(w.Bvtt_Base.at(4), 264.0f);
  for (int i = 0; i <= 4; ++i) {
    for (int s = 0; s <= 1; ++s) {
      EXPECT_EQ(w.Bvtt_ShadeOnTemp(i, s), 400.0f + 10 * i + s);
      EXPECT_EQ(w.Bvtt_ShadeFaktorDir(i, s), 500.0f + 10 * i + s);
      EXPECT_EQ(w.Bvtt_ShadeFaktorDiff(i, s), 600.0f + 10 * i + s);
    }
    EXPECT_EQ(w.Bvtt_ShadeStandard.at(i), 700.0f + i);
  }
  // Out of the set: shading row -1, the fifth shading standard, the fifth window direction and
  // value.
  EXPECT_EQ(w.Bvtt_ShadeOnTemp(-1, 0), 0.0f);
  // The project holds 705 here. The 0 shows that the element was left out and not just missed by
  // the loop.
  EXPECT_EQ(w.Bvtt_ShadeStandard.at(5), 0.0f);
  EXPECT_EQ(w.Bvtt_Window(0, 4), 0.0f);
  EXPECT_EQ(w.Bvtt_Wallalfa, 1.1f);
  EXPECT_EQ(w.Bvtt_Walldeep, 1.2f);
  EXPECT_EQ(w.Bvtt_Wallsunheat, 1.3f);
  EXPECT_EQ(w.Bvtt_Flooralfa, 1.4f);
  EXPECT_EQ(w.Bvtt_Roofalfa, 1.5f);
  EXPECT_EQ(w.Bvtt_Roofdeep, 1.6f);
  EXPECT_EQ(w.Bvtt_Roofsunheat, 1.7f);
  EXPECT_EQ(w.Bvtt_Basealfa, 1.8f);
  EXPECT_EQ(w.Bvtt_BaseFloor_AirInfluence, 1.9f);
  EXPECT_EQ(w.Bvtt_ShadeSame, 1);
  EXPECT_EQ(w.Bvtt_HeavySelect, 3);
  EXPECT_EQ(w.Bvtt_HeavySelectValue, 12);
  EXPECT_EQ(w.Bltt_BaseArea, 2);
  EXPECT_EQ(w.Bltt_ShadeData, 5);
  EXPECT_EQ(w.Lvtt_InternalShade, 0.7f);
  EXPECT_EQ(w.Pltt_NoSimp, 1);
  EXPECT_EQ(w.Pvtt_SimpVal, 2);
  // The envelope dialogs' change marks start clear.
  EXPECT_EQ(in.pv.Pl_WallChange, 0);
  EXPECT_EQ(in.pv.Pl_WindowChange, 0);
}

// Three owners of the same two objects are told apart by value: the bridge length ends as 12 in
// the project, 20 in the pending set and 30 in the copied project.
TEST_F(ConstructionWorkSetLoad, TheShieldAndBridgeCopiesAreTheSummarysOwnAlsoInACopyOfTheProject) {
  Um().SetLength_Bridge_Nr(1);
  Um().SetLength_Bridge_Length(1, 12.0f);
  BS().Base.FloorHeat.UpperUVAL = 0.3f;
  LoadConstructionWorkSet();
  ConstructionWorkSet& w = Work();
  // ASSERT stops the test here, since the lines below dereference both pointers.
  ASSERT_NE(w.LocalCooldbrige, nullptr);
  ASSERT_NE(w.LocalSheild, nullptr);
  EXPECT_EQ(w.LocalCooldbrige->Length_Bridge_Length(1), 12.0f);
  EXPECT_EQ(w.LocalSheild->Base.FloorHeat.UpperUVAL, 0.3f);

  // Edits of the copies leave the project's objects alone.
  w.LocalCooldbrige->SetLength_Bridge_Length(1, 20.0f);
  w.LocalSheild->Base.FloorHeat.UpperUVAL = 0.5f;
  EXPECT_EQ(Um().Length_Bridge_Length(1), 12.0f);
  EXPECT_EQ(BS().Base.FloorHeat.UpperUVAL, 0.3f);

  // A copy of the project has objects of its own.
  Project copy = CurrentProject();
  ConstructionWorkSet& copied = copy.work.get();
  ASSERT_NE(copied.LocalCooldbrige, nullptr);
  // Different addresses rule out shared objects; the edits that follow confirm it by value.
  EXPECT_NE(copied.LocalCooldbrige.get(), w.LocalCooldbrige.get());
  EXPECT_NE(copied.LocalSheild.get(), w.LocalSheild.get());
  copied.LocalCooldbrige->SetLength_Bridge_Length(1, 30.0f);
  copied.LocalSheild->Base.FloorHeat.UpperUVAL = 0.9f;
  EXPECT_EQ(w.LocalCooldbrige->Length_Bridge_Length(1), 20.0f);
  EXPECT_EQ(w.LocalSheild->Base.FloorHeat.UpperUVAL, 0.5f);

  // A second load starts again from the project.
  LoadConstructionWorkSet();
  // Reads through Work() again instead of the pointers' earlier contents: the edits 20 and 0.5 are
  // gone and the project's 12 and 0.3 are back.
  EXPECT_EQ(Work().LocalCooldbrige->Length_Bridge_Length(1), 12.0f);
  EXPECT_EQ(Work().LocalSheild->Base.FloorHeat.UpperUVAL, 0.3f);
}

}  // namespace
}  // namespace qn7
