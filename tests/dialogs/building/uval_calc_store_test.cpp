// The layer calculator's OK: straight into the building input (facade rules, one run, the
// stamp), into the construction summary's pending set, into the open roof, wall and ground
// dialogs' boxes (the roof only while ticked), to ConstructSpec; a result
// without a value refused; the preselection by the envelope dialog in front.
#include "dialogs/building/uval_calc_store.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "model/envelope/construction_work_set.h"
#include "model/envelope/lager_material_typ.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Value-initialising the array leaves each part that isn't listed false, so an empty list stands
// for an OK with no box ticked. The order of the listed constants doesn't matter.
UvalParts Ticked(std::initializer_list<int> boxes) {
  UvalParts p{};
  for (int b : boxes) p[static_cast<std::size_t>(b)] = true;
  return p;
}

// Each test starts with no envelope dialog active, so an OK goes straight into the building input
// unless the test sets Ps_ActiveEnvelopeDialog or names a sender. The tests then tell the targets
// apart by which of the building input, pending set and dialog boxes changed.
class UvalCalcOk : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // A store that starts a run only raises the counter here; nothing is calculated. The lambda
    // holds this, so TearDown has to clear the hook before the fixture goes away.
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) { ++runs; };
    // The first index is the facade: 0 south, 1 east, 2 west, 3 north. The second index, 2, is the
    // place of the U-value.
    for (int f = 0; f < 4; ++f) Bv().Bv_Wall(f, 2) = 0.5f;
    // The way the walls are entered: 1 is one value for all, 2 is pairs (south/north and
    // east/west), 4 is per facade.
    Bl().Bl_Wall[2] = 1;
    Bv().Bv_Roof[2] = 0.2f;
    Bv().Bv_Base[2] = 0.3f;
    // A marker value: a test sees that the project was stamped when this is no longer 100.
    Pv().Pv_ChangeTime = 100;
    appState().Ps_ActiveEnvelopeDialog = 0;
    appState().Ps_StoreResultPending = 0;
    // A working list that differs from the stored one.
    popt().LagerMaterial_T(3).nr = 7;
    popt().LagerMaterial_T(3).Exist = true;
  }
  void TearDown() override {
    runDriverHook() = nullptr;
    // The ConstructSpec test links a lambda that refers to its local string, so the link must not
    // outlive the test.
    uvalCalcLinks() = {};
    StateTest::TearDown();
  }
  // True only once the working list prepared in SetUp has reached the stored list, which makes it
  // the sign that an OK got as far as storing the layers.
  static bool ListStored() { return popt().LagerMaterial(3).nr == 7 && popt().LagerMaterial(3).Exist; }
  // Opens a wall dialog with just the controls these tests touch, as elements 2 of their control
  // arrays. The boxes all start at 0,5, so a box that was written stands out from one left alone.
  MapFormAccess& WallDialog() {
    MapFormAccess& w = forms_.Open("Kon_wall");
    for (const char* box : {"v0", "vns0", "vov0", "vs0", "vo0", "vv0", "vn0"}) w.Add(box, "TextBox", 2).text = "0,5";
    for (const char* panel : {"Panel1", "Panel2", "Panel4"}) w.Add(panel, "PictureBox", 2);
    for (const char* option : {"a_val_1", "a_val_2", "a_val_4"}) w.Add(option, "OptionButton", 2);
    return w;
  }
  ScopedLocaleSigns comma_{swedishLocaleSigns()};
  ScriptedMessageBoxes boxes_;
  MapForms forms_;
  // Declared after forms_ and so destroyed before it: the scope never refers to forms that are
  // already gone.
  ScopedForms formsScope_{forms_};
  int runs = 0;
};

TEST_F(UvalCalcOk, StraightIntoTheBuildingByTheFacadeRule) {
  struct Case {
    const char* what;
    UvalParts parts;
    Single east, west;
    Single s, e, w, n;
    Integer way;
  };
  // The unticked facades decide the way. With south and north set to 0.29, east 0.30 and west 0.30
  // can still be shown as pairs (2), but 0.30 and 0.35 need per facade (4).
  const Case cases[] = {
      {"all four: U everywhere, the way stays", Ticked({kUvalSouth, kUvalEast, kUvalWest, kUvalNorth}), 0.5f, 0.5f,
       0.29f, 0.29f, 0.29f, 0.29f, 1},
      {"south and north, east = west: pairs", Ticked({kUvalSouth, kUvalNorth}), 0.30f, 0.30f, 0.29f, 0.30f, 0.30f, 0.29f, 2},
      {"south and north, east 0.30 west 0.35: per facade", Ticked({kUvalSouth, kUvalNorth}), 0.30f, 0.35f, 0.29f, 0.30f,
       0.35f, 0.29f, 4},
      {"east and west, south = north: pairs", Ticked({kUvalEast, kUvalWest}), 0.5f, 0.5f, 0.5f, 0.29f, 0.29f, 0.5f, 2},
      {"three boxes: the pair rule, the third ignored", Ticked({kUvalSouth, kUvalNorth, kUvalEast}), 0.3f, 0.3f, 0.29f,
       0.3f, 0.3f, 0.29f, 2},
      {"south only: per facade", Ticked({kUvalSouth}), 0.5f, 0.5f, 0.29f, 0.5f, 0.5f, 0.5f, 4},
  };
  for (const Case& c : cases) {
    // Each case writes walls, way and stamp, so all of them are put back first; otherwise the 0.29
    // of one case would decide the way of the next.
    for (int f = 0; f < 4; ++f) Bv().Bv_Wall(f, 2) = 0.5f;
    Bv().Bv_Wall(1, 2) = c.east;
    Bv().Bv_Wall(2, 2) = c.west;
    Bl().Bl_Wall[2] = 1;
    runs = 0;
    Pv().Pv_ChangeTime = 100;
    EXPECT_EQ(ApplyUvalCalcResult(c.parts, "0,29", ""), UvalApplied::Run) << c.what;
    EXPECT_EQ(Bv().Bv_Wall(0, 2), c.s) << c.what;
    EXPECT_EQ(Bv().Bv_Wall(1, 2), c.e) << c.what;
    EXPECT_EQ(Bv().Bv_Wall(2, 2), c.w) << c.what;
    EXPECT_EQ(Bv().Bv_Wall(3, 2), c.n) << c.what;
    EXPECT_EQ(Bl().Bl_Wall[2], c.way) << c.what;
    EXPECT_EQ(runs, 1) << c.what;
    EXPECT_NE(Pv().Pv_ChangeTime, 100.0) << c.what;
  }
  // Checked once after the loop, since no case ticks the roof and the stored list isn't reset
  // between cases.
  EXPECT_EQ(appState().CurrentOperation, "U-värdesberäkning");
  EXPECT_EQ(Bv().Bv_Roof[2], 0.2f);
  EXPECT_TRUE(ListStored());
}

TEST_F(UvalCalcOk, RoofOnlyAndNothingTicked) {
  EXPECT_EQ(ApplyUvalCalcResult(Ticked({kUvalRoof}), "0,29", ""), UvalApplied::Run);
  EXPECT_EQ(Bv().Bv_Roof[2], 0.29f);
  EXPECT_EQ(Bv().Bv_Base[2], 0.3f);
  EXPECT_EQ(Bl().Bl_Wall[2], 1);
  EXPECT_EQ(runs, 1);
  // The pending flag stays 0 on the path that makes a run; the list-only store below sets it to 1.
  EXPECT_EQ(appState().Ps_StoreResultPending, 0);

  // Nothing ticked: the list is stored; a changed list stamps the project, no run.
  runs = 0;
  Pv().Pv_ChangeTime = 100;
  // The OK above has already stored the working list. Clearing entry 3 makes the two lists differ
  // again, so that the next OK has a change to stamp.
  popt().LagerMaterial(3).Initialize();
  EXPECT_EQ(ApplyUvalCalcResult(Ticked({}), "0,29", ""), UvalApplied::Stored);
  EXPECT_EQ(appState().Ps_StoreResultPending, 1);
  EXPECT_TRUE(ListStored());
  EXPECT_EQ(runs, 0);
  EXPECT_NE(Pv().Pv_ChangeTime, 100.0);
  // The same list again changes nothing.
  Pv().Pv_ChangeTime = 100;
  EXPECT_EQ(ApplyUvalCalcResult(Ticked({}), "0,29", ""), UvalApplied::Stored);
  EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);
}

TEST_F(UvalCalcOk, AResultWithoutAValueIsRefused) {
  // A text that is no number and a plain zero both count as no value.
  for (const char* text : {"-*-", "0"}) {
    EXPECT_EQ(ApplyUvalCalcResult(Ticked({kUvalRoof, kUvalSouth}), text, ""), UvalApplied::Refused) << text;
    EXPECT_EQ(Bv().Bv_Roof[2], 0.2f) << text;
    EXPECT_EQ(Bv().Bv_Wall(0, 2), 0.5f) << text;
  }
  EXPECT_EQ(boxes_.Records().size(), 2u);
  // The refusal comes before anything is stored, so even the layer list stays as it was.
  EXPECT_FALSE(ListStored());
  EXPECT_EQ(runs, 0);
  // Nothing would receive it: the list is stored, no message.
  boxes_.Clear();
  EXPECT_EQ(ApplyUvalCalcResult(Ticked({}), "-*-", ""), UvalApplied::Stored);
  EXPECT_TRUE(boxes_.Records().empty());
  EXPECT_TRUE(ListStored());
}

TEST_F(UvalCalcOk, TheSummaryOpenTakesItIntoThePendingSet) {
  // Stores the list beforehand, so the OK finds no changed list and the stamp must still be 100 at
  // the end: values in the pending set alone don't mark the project.
  StoreLayerList();
  appState().Ps_ActiveEnvelopeDialog = 1;
  // East and west are equal in the pending set, so south and north ticked give pairs there: the
  // way goes from 1 to 2 by the same rule as in the building input.
  Work().Bvtt_Wall(1, 2) = 0.4f;
  Work().Bvtt_Wall(2, 2) = 0.4f;
  Work().Bltt_Wall[2] = 1;
  EXPECT_EQ(ApplyUvalCalcResult(Ticked({kUvalRoof, kUvalSlab, kUvalSouth, kUvalNorth}), "0,29", ""), UvalApplied::Stored);
  EXPECT_EQ(Work().Bvtt_Roof[2], 0.29f);
  EXPECT_EQ(Work().Bvtt_Base[2], 0.29f);
  EXPECT_EQ(Work().Bvtt_Wall(0, 2), 0.29f);
  EXPECT_EQ(Work().Bvtt_Wall(3, 2), 0.29f);
  EXPECT_EQ(Work().Bltt_Wall[2], 2);
  EXPECT_TRUE(appState().Ps_InputTouched);
  EXPECT_EQ(Bv().Bv_Roof[2], 0.2f);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);
}

TEST_F(UvalCalcOk, TheRoofDialogsBoxTakesItOnlyWhileTheRoofIsTicked) {
  appState().Ps_ActiveEnvelopeDialog = 3;
  MapFormAccess& roof = forms_.Open("Kon_roof");
  roof.Add("rvarde", "TextBox", 2).text = "0,2";
  // The slab has no box in the roof dialog, so its value goes to the pending set while the roof
  // box keeps its text.
  EXPECT_EQ(ApplyUvalCalcResult(Ticked({kUvalSlab}), "0,29", ""), UvalApplied::Stored);
  EXPECT_EQ(roof.Text(ControlId("rvarde", 2)), "0,2");
  EXPECT_EQ(Work().Bvtt_Base[2], 0.29f);
  EXPECT_EQ(ApplyUvalCalcResult(Ticked({kUvalRoof}), "0,29", ""), UvalApplied::Stored);
  EXPECT_EQ(roof.Text(ControlId("rvarde", 2)), "0,29");
  EXPECT_EQ(runs, 0);
}

TEST_F(UvalCalcOk, TheGroundDialogsBoxTakesItTickedOrNot) {
  appState().Ps_ActiveEnvelopeDialog = 4;
  MapFormAccess& ground = forms_.Open("Kon_base_2");
  ground.Add("bvarde", "TextBox", 2).text = "0,3";
  // The box receives the shown text with all its decimals, although no part is ticked.
  EXPECT_EQ(ApplyUvalCalcResult(Ticked({}), "0,193", ""), UvalApplied::Stored);
  EXPECT_EQ(ground.Text(ControlId("bvarde", 2)), "0,193");
  // It would receive a result without a value: refused.
  EXPECT_EQ(ApplyUvalCalcResult(Ticked({}), "-*-", ""), UvalApplied::Refused);
  EXPECT_EQ(ground.Text(ControlId("bvarde", 2)), "0,193");
}

TEST_F(UvalCalcOk, TheWallDialogByItsWayAndFocus) {
  appState().Ps_ActiveEnvelopeDialog = 2;
  MapFormAccess& wall = WallDialog();
  // Per facade, focus last in the east box: east alone, then its box and the per-facade panel.
  wall.SetValue(ControlId("a_val_4", 2), -1);
  // With the per-facade way, the box that last had the focus picks the single facade to tick.
  const UvalParts pre = UvalPreselection(2, &wall, "vo0");
  EXPECT_EQ(pre, Ticked({kUvalEast}));
  EXPECT_EQ(ApplyUvalCalcResult(pre, "0,29", ""), UvalApplied::Stored);
  EXPECT_EQ(wall.Text(ControlId("vo0", 2)), "0,29");
  EXPECT_EQ(wall.Text(ControlId("vs0", 2)), "0,5");
  EXPECT_FALSE(wall.Visible(ControlId("Panel1", 2)));
  EXPECT_FALSE(wall.Visible(ControlId("Panel2", 2)));
  EXPECT_TRUE(wall.Visible(ControlId("Panel4", 2)));
  // South and north with east 0,29 and west 0,5 left: per facade shown.
  EXPECT_EQ(ApplyUvalCalcResult(Ticked({kUvalSouth, kUvalNorth}), "0,29", ""), UvalApplied::Stored);
  // The pair box is filled even though the differing east and west make the per-facade panel the
  // visible one.
  EXPECT_EQ(wall.Text(ControlId("vns0", 2)), "0,29");
  EXPECT_FALSE(wall.Visible(ControlId("Panel2", 2)));
  EXPECT_TRUE(wall.Visible(ControlId("Panel4", 2)));
  // All four: every box, the one-value panel.
  EXPECT_EQ(ApplyUvalCalcResult(Ticked({kUvalSouth, kUvalEast, kUvalWest, kUvalNorth}), "0,29", ""), UvalApplied::Stored);
  EXPECT_EQ(wall.Text(ControlId("v0", 2)), "0,29");
  EXPECT_TRUE(wall.Visible(ControlId("Panel1", 2)));
  EXPECT_FALSE(wall.Visible(ControlId("Panel4", 2)));
  // The building input still has its 0.5: with the dialog open the values wait in its boxes.
  EXPECT_EQ(Bv().Bv_Wall(1, 2), 0.5f);
  EXPECT_EQ(runs, 0);

  // The way is now pairs, and the focused box tells which pair is ticked.
  wall.SetValue(ControlId("a_val_4", 2), 0);
  wall.SetValue(ControlId("a_val_2", 2), -1);
  EXPECT_EQ(UvalPreselection(2, &wall, "vns0"), Ticked({kUvalSouth, kUvalNorth}));
  EXPECT_EQ(UvalPreselection(2, &wall, "vov0"), Ticked({kUvalEast, kUvalWest}));
  wall.SetValue(ControlId("a_val_1", 2), -1);
  // The one-value way ticks all four facades with no focus given. a_val_2 was not switched off
  // before this call.
  EXPECT_EQ(UvalPreselection(2, &wall, ""), Ticked({kUvalSouth, kUvalEast, kUvalWest, kUvalNorth}));
  // The roof and ground dialogs are preselected by their number alone, so no form is needed.
  EXPECT_EQ(UvalPreselection(3, nullptr, ""), Ticked({kUvalRoof}));
  EXPECT_EQ(UvalPreselection(4, nullptr, ""), Ticked({kUvalSlab}));
  EXPECT_EQ(UvalPreselection(0, nullptr, ""), Ticked({}));
}

TEST_F(UvalCalcOk, TheConstructSpecWindowGetsTheShownText) {
  std::string got;
  uvalCalcLinks().ConstructSpecSetUVal = [&](const std::string& text) { got = text; };
  // The sender's name goes before the ticks: roof and south are ticked, yet neither is written to
  // the building input.
  EXPECT_EQ(ApplyUvalCalcResult(Ticked({kUvalRoof, kUvalSouth}), "0,29", "ConstructSpec"), UvalApplied::Stored);
  EXPECT_EQ(got, "0,29");
  EXPECT_EQ(Bv().Bv_Roof[2], 0.2f);
  EXPECT_EQ(Bv().Bv_Wall(0, 2), 0.5f);
  EXPECT_TRUE(ListStored());
  EXPECT_EQ(runs, 0);
  // Another sender gets nothing, and nothing else is written.
  got.clear();
  EXPECT_EQ(ApplyUvalCalcResult(Ticked({kUvalRoof}), "0,29", "Bygg_kon"), UvalApplied::Stored);
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(Bv().Bv_Roof[2], 0.2f);
  // Nothing is ticked, but the window would receive the text, so a result without a value is
  // refused here too.
  EXPECT_EQ(ApplyUvalCalcResult(Ticked({}), "-*-", "ConstructSpec"), UvalApplied::Refused);
}

}  // namespace
}  // namespace qn7
