#include "dialogs/hvac/v_cav_night.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dialogs/hvac/v_cav_fields.h"
#include "dialogs/hvac/v_cav_layout.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bv_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "platform/form_layout.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// The window's controls as the catalogue designs them, in a map-backed form.
class VCavNight : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Fresh();
  }
  void Fresh() {
    ResetAllState();
    form_ = std::make_unique<MapFormLayout>(kCavFormName, kCavWidth, kCavHeight);
    state_ = VCavFormState{};
    handlers_ = VCavHandlers{};
    redraws_ = 0;
    handlers_.FanPic_Click = [this] { ++redraws_; };
    for (const VCavControl& c : CavControls()) {
      MapFormAccess::Control& made = form_->Add(c.name, c.kind, c.index);
      made.caption = c.caption;
      made.visible = CavShownAtDesign(c);
    }
    for (int i = 0; i < 12; ++i) form_->AddItem(ControlId("SelSortHygNight", 0), "sort " + std::to_string(i));
    popt().Language().SetStrings(3255, "natt på");
    popt().Language().SetStrings(3320, "natt av");
  }
  ClimateControlWorkSet& w() { return ClimateWork(); }
  void Click(Integer ud) { CavNightFanClick(*form_, ud, state_, handlers_); }
  bool Shown(const char* name, int index = -1) const { return form_->Visible(ControlId(name, index)); }
  std::string Text(const char* name, int index = -1) const { return form_->Text(ControlId(name, index)); }

  std::unique_ptr<MapFormLayout> form_;
  VCavFormState state_;
  VCavHandlers handlers_;
  int redraws_ = 0;
};

// What night operation shows for each kind, from a state where every row shows `before`, so
// that a row left alone keeps it; ANK starts ticked and disabled, the night row's caption
// "förut".
TEST_F(VCavNight, NightOperationShowsTheRowsOfTheKind) {
  struct Row {
    Integer kind;
    bool night, twoSpeed, lowOnly, before;
    // FFnatt, hlp(21), Explain(2), Explain(8), Explain(10)
    bool ffnatt, help, ank, low, nightRow;
    bool ankEnabled, ankTicked;
    const char* caption;
  };
  const Row rows[] = {
      {1, true, true, false, false, true, true, true, true, false, true, true, "förut"},
      {1, true, true, true, false, true, true, true, false, false, true, true, "förut"},
      {1, true, false, false, false, false, false, true, false, false, true, true, "förut"},
      {1, false, true, false, true, false, false, true, true, true, false, true, "natt av"},
      {2, true, false, false, false, false, false, true, false, true, true, true, "natt på"},
      // Variable air volume switched off leaves the night row and its caption.
      {2, false, false, false, true, false, false, true, true, true, false, true, "förut"},
      {2, false, false, false, false, false, false, true, false, false, false, true, "förut"},
      {3, true, false, false, false, false, false, true, false, true, true, true, "natt på"},
      {3, false, false, false, true, true, true, true, true, true, false, true, "förut"},
      {4, true, false, false, false, false, false, false, false, true, false, true, "natt på"},
      // Exhaust air only switched off clears active night cooling.
      {4, false, false, false, true, true, true, false, true, true, false, false, "förut"},
      {0, true, true, false, true, true, true, true, true, true, false, true, "förut"},
      {5, false, false, false, false, false, false, false, false, false, false, true, "förut"},
  };
  for (const Row& r : rows) {
    Fresh();
    w().Bvt_Systemval.at(1) = r.kind;
    form_->SetValue(ControlId("nightfan", 0), r.night ? 1 : 0);
    form_->SetValue("TwoFS", r.twoSpeed ? 1 : 0);
    form_->SetValue("FFnatt", r.lowOnly ? 1 : 0);
    for (const ControlId id : {ControlId("FFnatt"), ControlId("hlp", 21), ControlId("Explain", 2), ControlId("Explain", 8),
                               ControlId("Explain", 10)})
      form_->SetVisible(id, r.before);
    form_->SetValue("ANK", 1);
    form_->SetEnabled("ANK", false);
    form_->SetCaption(ControlId("Hygtext", 1), "förut");
    Click(1);
    SCOPED_TRACE("kind " + std::to_string(r.kind) + (r.night ? " night on" : " night off"));
    EXPECT_EQ(Shown("FFnatt"), r.ffnatt);
    EXPECT_EQ(Shown("hlp", 21), r.help);
    EXPECT_EQ(Shown("Explain", 2), r.ank);
    EXPECT_EQ(Shown("Explain", 8), r.low);
    EXPECT_EQ(Shown("Explain", 10), r.nightRow);
    EXPECT_EQ(form_->Enabled("ANK"), r.ankEnabled);
    EXPECT_EQ(form_->Value("ANK"), r.ankTicked ? 1 : 0);
    EXPECT_EQ(form_->Caption(ControlId("Hygtext", 1)), r.caption);
    EXPECT_EQ(redraws_, 1);  // every kind redraws the flow diagram
  }
}

// The night hygienic flow in l/(s m2) from its own unit: 360 m3/h over 100 m2 is 100 l/s, 1 l/(s m2);
// the full flow's unit (l/s in all, which would give 3.6) plays no part. Unit 0 copies the text.
TEST_F(VCavNight, NightHygienicFlowConvertsWithItsOwnUnit) {
  for (const Integer kind : {0, 1, 4}) {
    Fresh();
    w().Bvt_Systemval.at(2) = kind;
    Bv().Bv_Totalyta = 100.0f;
    Bv().Bv_VOLYM = 300.0f;
    CavCopies().Bv_FlowUnitSort.at(2, 4) = 7;  // m3/h
    CavCopies().Bv_FlowUnitSort.at(2, 1) = 3;  // l/s
    form_->SetListIndex(ControlId("SelSortHygNight", 0), 7);
    form_->SetText(ControlId("HygNightExc", 0), "360");
    Click(2);
    EXPECT_EQ(Text("invalueHygNight", 0), "1") << "kind " << kind;
  }
  form_->SetListIndex(ControlId("SelSortHygNight", 0), 0);
  form_->SetText(ControlId("HygNightExc", 0), "0,35 ca");
  Click(2);
  EXPECT_EQ(Text("invalueHygNight", 0), "0,35 ca");
}

// "Visa temperaturer" hands over the full flow, the day and night hygienic flows (not the
// support ventilation's) and the SFP of the dialog, or of the advanced fan panel while it is open.
TEST_F(VCavNight, LookHandsOverFlowsAndSfp) {
  form_->SetText("MaxFlowExc", "1,5");
  form_->SetText(ControlId("HygDayExc", 0), "0,35");
  form_->SetText(ControlId("HygDayExc", 1), "0,9");
  form_->SetText(ControlId("HygNightExc", 0), "0,1");
  form_->SetText("fantal", "2");
  CavViewTempTexts t = CavLookTexts(*form_);
  EXPECT_EQ(t.maxFlow, "1,5");
  EXPECT_EQ(t.dayHygienicFlow, "0,35");
  EXPECT_EQ(t.nightHygienicFlow, "0,1");
  EXPECT_EQ(t.sfp, "2");
  form_->SetText(ControlId("Lees", 8), "2,4");
  EXPECT_EQ(CavLookTexts(*form_).sfp, "2");  // the panel closed
  form_->SetVisible("AdvancedPic", true);
  EXPECT_EQ(CavLookTexts(*form_).sfp, "2,4");
}

TEST_F(VCavNight, MaxCoolBoxIsRemembered) {
  const std::pair<const char*, Single> cases[] = {{"1234", 1234.0f}, {"12,5", 12.5f}, {"", 0.0f}};
  for (const auto& [typed, remembered] : cases) {
    CavCopies().MaxCoolShown = 77.0f;
    form_->SetText("maxcoolmp", typed);
    CavMaxCoolChange(*form_);
    EXPECT_EQ(CavCopies().MaxCoolShown, remembered) << typed;
  }
}

// The fan schedule is type 0, part 1, room 1 of the day; a day without one gets one.
TEST_F(VCavNight, RenamingNamesTheFanScheduleOfTheDay) {
  CavCopies().ProjectShemas = std::make_unique<ShemaGrupp>();
  ShemaGrupp& group = *CavCopies().ProjectShemas;
  ASSERT_EQ(group.ExistShema(1, 0, 1, 1), 0);
  CavRenameFanSchedule(1, "Kontorsfläkt");
  ASSERT_GE(group.ExistShema(1, 0, 1, 1), 1);
  EXPECT_EQ(group.LShema(1, 0, 1, 1)->Namn, "Kontorsfläkt");
  const Integer number = group.ExistShema(1, 0, 1, 1);
  CavRenameFanSchedule(1, "Helg");
  EXPECT_EQ(group.ExistShema(1, 0, 1, 1), number);
  EXPECT_EQ(group.LShema(1, 0, 1, 1)->Namn, "Helg");
  EXPECT_EQ(group.ExistShema(2, 0, 1, 1), 0);  // the other day untouched
}

}  // namespace
}  // namespace qn7
