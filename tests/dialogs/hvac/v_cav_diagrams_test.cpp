// "Endast minflöde nattid" and the flow diagram's inputs on the dialog's controls as the catalogue
// designs them, in a map-backed form.
#include "dialogs/hvac/v_cav_diagrams.h"

#include <gtest/gtest.h>

#include <memory>

#include "dialogs/hvac/v_cav_fields.h"
#include "dialogs/hvac/v_cav_layout.h"
#include "model/input/bv_input.h"
#include "platform/form_layout.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class VCavDiagrams : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    form_ = std::make_unique<MapFormLayout>(kCavFormName, kCavWidth, kCavHeight);
    for (const VCavControl& c : CavControls()) {
      MapFormAccess::Control& made = form_->Add(c.name, c.kind, c.index);
      made.caption = c.caption;
      made.visible = CavShownAtDesign(c);
    }
    handlers_.FanPic_Click = [this] { ++redraws_; };
    popt().Language().SetStrings(3277, "lågfart natt");
    popt().Language().SetStrings(2584, "lågfart");
    copies_.Pvts_BrytPunkt = 7;
  }
  void Click(double value) {
    form_->At("FFnatt").value = value;
    CavFFnattClick(*form_, copies_, handlers_);
  }
  bool Shown(const char* name, int index = -1) const { return form_->Visible(ControlId(name, index)); }

  std::unique_ptr<MapFormLayout> form_;
  VCavCopies copies_;
  VCavHandlers handlers_;
  int redraws_ = 0;
};

TEST_F(VCavDiagrams, OnlyTheLowFlowAtNightSwitchesTheNightControls) {
  form_->At("TwoFS").value = 1;
  Click(1);
  EXPECT_EQ(copies_.Pvts_BrytPunkt, 2);
  EXPECT_FALSE(Shown("Explain", 8));
  EXPECT_FALSE(Shown("nightfan", 0));
  EXPECT_FALSE(Shown("hlp", 17));
  EXPECT_EQ(form_->Caption("lowflowtext"), "lågfart natt");
  EXPECT_EQ(redraws_, 1);

  // Grey changes nothing but the picture.
  Click(2);
  EXPECT_EQ(copies_.Pvts_BrytPunkt, 2);
  EXPECT_FALSE(Shown("nightfan", 0));
  EXPECT_EQ(redraws_, 2);

  // Cleared with the two-speed fan: the break point back to 1 and the low-speed row again.
  Click(0);
  EXPECT_EQ(copies_.Pvts_BrytPunkt, 1);
  EXPECT_TRUE(Shown("nightfan", 0));
  EXPECT_TRUE(Shown("hlp", 17));
  EXPECT_TRUE(Shown("Explain", 8));
  EXPECT_EQ(form_->Caption("lowflowtext"), "lågfart");
  EXPECT_EQ(redraws_, 3);
}

TEST_F(VCavDiagrams, WithoutTheTwoSpeedFanClearingLeavesTheLowSpeedRowAlone) {
  form_->SetVisible(ControlId("Explain", 8), false);
  form_->SetCaption("lowflowtext", "as it was");
  Click(0);
  EXPECT_EQ(copies_.Pvts_BrytPunkt, 1);
  EXPECT_TRUE(Shown("nightfan", 0));
  EXPECT_FALSE(Shown("Explain", 8));
  EXPECT_EQ(form_->Caption("lowflowtext"), "as it was");
}

// The diagram reads the boxes as typed, with either decimal sign, and the check boxes' values.
TEST_F(VCavDiagrams, TheDiagramReadsTheBoxes) {
  form_->SetText("invalueMaxFlow", "2");
  form_->SetText("invalueMinFlow", "0,8");
  form_->SetText(ControlId("invalueHygDay", 0), "0.5");
  form_->SetText(ControlId("invalueHygNight", 0), "");
  form_->At(ControlId("nightfan", 0)).value = 1;
  form_->At("ANK").value = 2;
  VCavFormState state;
  state.PercentBaseFlow = 3;
  const CavFlowDiagramInputs in = CavFlowDiagramFrom(*form_, state, 2);
  EXPECT_DOUBLE_EQ(in.full, 2);
  EXPECT_DOUBLE_EQ(in.low, 0.8);
  EXPECT_DOUBLE_EQ(in.hygDay, 0.5);
  EXPECT_DOUBLE_EQ(in.hygNight, 0);
  EXPECT_EQ(in.kind, 2);
  EXPECT_DOUBLE_EQ(in.percentBase, 3);
  EXPECT_EQ(in.night, 1);
  EXPECT_EQ(in.nightCool, 2);
  EXPECT_EQ(in.twoSpeed, 0);
}

// The leakage labels read the volume and floor area of the building at each change.
TEST_F(VCavDiagrams, TheLeakageLabelsFollowTheBuilding) {
  ScopedLocaleSigns signs{swedishLocaleSigns()};
  Bv().Bv_VOLYM = 300;
  Bv().Bv_Totalyta = 100;
  form_->SetText("leakfakt", "1,2");
  CavLeakingExplain(*form_, "leakfakt", "leakfaktexpl");
  // 1.2 x 300 / 100 / 3.6 = 1.00.
  EXPECT_EQ(form_->Caption("leakfaktexpl"), "(= 1,00 l/s,m²)");
  Bv().Bv_Totalyta = 0;
  CavLeakingExplain(*form_, "leakfakt", "leakfaktexpl");
  EXPECT_EQ(form_->Caption("leakfaktexpl"), "-");
}

}  // namespace
}  // namespace qn7
