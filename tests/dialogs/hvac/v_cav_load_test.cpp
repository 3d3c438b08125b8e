/*
 * Runs the dialog's load and activation on a map-backed form built from the control catalogue,
 * then checks the controls, the working set, the dialog's copies and the form state. A test writes
 * working values for a user day, calls Load, and calls Activate after it where the activation
 * matters, since that works on the form and state the load left. The working set, the stored
 * input, the language texts and the dialog's copies are program-wide, so Fresh resets them between
 * set-ups within one test. Values a case needs must therefore be written after Fresh and before
 * Load. The handlers and the host are plain members that a test can replace to record what the
 * load calls.
 */
#include "dialogs/hvac/v_cav_load.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/air_flow_units.h"
#include "dialogs/hvac/v_cav_activate.h"
#include "dialogs/hvac/v_cav_fields.h"
#include "dialogs/hvac/v_cav_host.h"
#include "dialogs/hvac/v_cav_layout.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bv_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/run/run_tables.h"
#include "platform/form_layout.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/shipped_text_numbers.h"
#include "app/program.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Host whose answers are plain fields, so a test can change one between Fresh and Load. Fresh
// assigns a new object, which brings the switches and the counter back to the values given here.
class VCavTestHost : public VCavHost {
 public:
  bool split = true;
  bool cooling = true;
  // Counts the requests to disable the opener and ignores those to enable it, so one load that
  // disables it once gives 1 whatever happens afterwards.
  int disabled = 0;
  bool DaySplitOn() const override { return split; }
  bool CoolingRequirementOn() const override { return cooling; }
  Single LowestDayTemperature() const override { return 20.0f; }
  // There is no opener form in these tests, so the load and the activation have to manage with a
  // null pointer here.
  FormAccess* DesignFlowForm() override { return nullptr; }
  void MarkEdited() override {}
  void SetOpenerEnabled(bool enabled) override {
    if (!enabled) ++disabled;
  }
};

// The window's controls as the catalogue designs them, in a map-backed form.
class VCavLoad : public test::StateTest {
 protected:
  // The first case gets its state from the same Fresh that later cases of a table call, so both
  // start from the same point.
  void SetUp() override {
    StateTest::SetUp();
    Fresh();
  }
  // A fresh program, form and host, for the next case of a table.
  void Fresh() {
    // The reset has to come first: the texts and temperature limits written further down live in
    // the state it clears.
    ResetAllState();
    // A new form also drops the event handler set on the old one, so a test that listens to Change
    // must install its handler again after Fresh.
    form_ = std::make_unique<MapFormLayout>(kCavFormName, kCavWidth, kCavHeight);
    host_ = VCavTestHost{};
    handlers_ = VCavHandlers{};
    state_ = VCavFormState{};
    for (const VCavControl& c : CavControls()) {
      // Controls are keyed by name and element, with -1 for a control that is not part of an
      // array. The helpers below use the same -1 as their default index.
      MapFormAccess::Control& made = form_->Add(c.name, c.kind, c.index);
      made.caption = c.caption;
      // Visibility starts as designed, not as all hidden or all shown, so a Shown check also
      // covers controls the load leaves alone.
      made.visible = CavShownAtDesign(c);
      MapFormLayout::Look& look = form_->LookOf(ControlId(c.name, c.index));
      look.left = c.left;
      look.top = c.top;
    }
    Language& texts = popt().Language();
    // The expected captions further down quote these texts: 3283 is read back from FFnatt, 3285
    // from airtemptext(3), the others from the headline. Changing a text here means changing those
    // expectations too.
    const std::pair<Integer, const char*> headlines[] = {
        {3281, "CAV-system"}, {896, "Vav-system"}, {2460, "Vattenkyla"}, {3284, "Frånluft"}, {3990, "Självdrag"},
        {3283, "Nattdrift på lågfart"}, {3285, "Tilluftstemperatur"}};
    for (const auto& [n, text] : headlines) texts.SetStrings(n, text);
    // An upper limit of 26 on both user days keeps the machine cooling controls in view. A limit
    // of 999 counts as none and would hide them.
    w().Lvt_MaxTillatenTemp.at(1, 1) = w().Lvt_MaxTillatenTemp.at(2, 1) = 26.0f;
  }
  ClimateControlWorkSet& w() { return ClimateWork(); }
  // The load takes no day argument; it reads the user day from USERDAY_I, which must be set before
  // the call.
  void Load(Integer ud) {
    runTables().USERDAY_I = ud;
    LoadCav(*form_, host_, handlers_, state_);
  }
  // Uses the form, state and handlers of the preceding Load and the user day that call left in
  // USERDAY_I.
  void Activate() { ActivateCav(*form_, state_, handlers_); }
  // The user day's fan schedule in the working set's group, before the load copies it.
  void GiveFanSchedule(Integer ud) { w().GSt->Tilldela_PShema(ud, 0, 1, 1, Shema()); }
  bool Shown(const char* name, int index = -1) const { return form_->Visible(ControlId(name, index)); }
  double Value(const char* name, int index = -1) const { return form_->Value(ControlId(name, index)); }
  std::string Text(const char* name, int index = -1) const { return form_->Text(ControlId(name, index)); }

  std::unique_ptr<MapFormLayout> form_;
  VCavTestHost host_;
  VCavHandlers handlers_;
  VCavFormState state_;
};

// What each kind shows after the load; the rest of the designed layout is kept.
TEST_F(VCavLoad, EachKindShowsItsControls) {
  // One control with its expected visibility after the load; shown is indexed directly by the
  // kind, so its six entries must stay in the order 0 to 5.
  struct Row {
    const char* name;
    int index;
    bool shown[6];  // kinds 0..5
  };
  const Row rows[] = {
      {"TwoFS", -1, {false, true, false, false, false, false}},
      {"outdtcaf", -1, {false, true, false, false, true, false}},
      {"OBSExaust", -1, {false, false, false, false, true, false}},
      {"FanPic", -1, {false, true, true, false, false, false}},
      {"selflowfrcap", 0, {false, true, true, false, false, false}},
      {"Explain", 0, {true, true, true, true, false, false}},
      {"Explain", 1, {true, true, true, true, false, false}},
      {"Explain", 2, {false, true, true, true, false, false}},
      {"Explain", 3, {false, false, false, true, false, false}},
      {"Explain", 5, {true, true, true, true, false, false}},
      {"Explain", 7, {true, true, true, false, false, false}},
      {"Explain", 9, {false, false, true, true, true, true}},
      {"Explain", 10, {false, true, true, true, true, true}},  // kind 1: no night operation
      {"nightfan", 0, {false, true, true, true, false, false}},
      {"FreqContr", -1, {true, true, false, false, true, true}},
      {"Detalx", -1, {true, true, true, true, false, false}},
      {"SJALVDRAG", -1, {false, false, false, false, false, true}},
      {"CoolReGen", -1, {false, true, true, true, false, false}},
      {"AC", -1, {true, true, false, false, true, true}},
      {"STemp", -1, {false, true, false, false, false, false}},
  };
  // Each kind gets its own Fresh, because the visibility set for one kind would otherwise still be
  // on the form when the next is loaded.
  for (Integer kind = 0; kind <= 5; ++kind) {
    Fresh();
    w().Bvt_Systemval.at(1) = kind;
    // Night operation off with forced night cooling stored on is what makes the Explain(10) row
    // differ between kinds: hidden for kind 1, shown for kinds 2 to 5.
    w().Bvt_NightFan.at(1) = 0;
    w().Blt_ForcedNightCool.at(1) = 1.0f;
    Load(1);
    for (const Row& row : rows)
      EXPECT_EQ(Shown(row.name, row.index), row.shown[kind]) << "kind " << kind << " " << row.name << "(" << row.index << ")";
  }
}

TEST_F(VCavLoad, TheHeadlineNamesTheKindAndTheDay) {
  // With the split off the day name is empty, but the three separating blanks after the system
  // name stay in the caption.
  host_.split = false;
  w().Bvt_Systemval.at(1) = 2;
  Load(1);
  // 896 in capitals; without the split the weekday has no name.
  EXPECT_EQ(form_->Caption("sysnamn"), "VAV-SYSTEM   ");
  Fresh();
  w().Bvt_Systemval.at(2) = 1;
  Load(2);
  EXPECT_EQ(form_->Caption("sysnamn"), "CAV-system   Helgdag");
  Fresh();
  host_.split = true;
  w().Bvt_Systemval.at(1) = 5;
  Load(1);
  EXPECT_EQ(form_->Caption("sysnamn"), "Självdrag   Vardag");
  Fresh();
  // Kind 0 leaves the headline wholly empty: neither the day name nor the separating blanks
  // appear.
  w().Bvt_Systemval.at(1) = 0;
  Load(1);
  EXPECT_EQ(form_->Caption("sysnamn"), "");
  // The fixture sets its own strings for these numbers, so the checks above would pass even if a
  // language file lacked them. This loop ties the numbers to both shipped files.
  for (Integer n : {3281, 896, 2460, 3284, 3990, 3283, 3285}) {
    EXPECT_TRUE(test::ShippedTextNumbers("svenska.cod").count(n)) << n;
    EXPECT_TRUE(test::ShippedTextNumbers("english.cod").count(n)) << n;
  }
}

TEST_F(VCavLoad, KindsMoveAndFillTheirOwnFields) {
  // Water-borne cooling: the headline moves; machine cooling ticked but hidden, no night cooling.
  w().Bvt_Systemval.at(1) = 3;
  // Forced night cooling is stored as on so that the cleared and greyed ANK box below can only
  // come from the kind, not from an empty working value.
  w().Blt_ForcedNightCool.at(1) = 1.0f;
  w().Bvt_MaximeraCoolingPower.at(1) = 1;
  w().Bvt_MaxCoolingPower.at(1) = 12.5f;
  Load(1);
  EXPECT_EQ(form_->Top("sysnamn"), 435.0);
  EXPECT_EQ(form_->Left("sysnamn"), 75.0);
  // The box is ticked although kind 3 hides it, so code that reads AC must not take a hidden box
  // for a cleared one.
  EXPECT_EQ(Value("AC"), 1.0);
  EXPECT_EQ(Value("ANK"), 0.0);
  EXPECT_FALSE(form_->Enabled("ANK"));
  EXPECT_EQ(Value("BegrCoolMsk"), 1.0);
  // CStr builds the expected text by the same number conversion rules, so the check does not
  // depend on which decimal sign is in force.
  EXPECT_EQ(Text("MaxCoolM"), CStr(12.5f));
  EXPECT_EQ(form_->Caption("FFnatt"), "Fläktdrift ej under nattid");

  // Exhaust air: no heat recovery shown, the working efficiency kept.
  Fresh();
  w().Bvt_Systemval.at(1) = 4;
  w().Bvt_Verkningsgrad.at(1) = 80.0f;
  Load(1);
  EXPECT_EQ(Text("invalue", 5), "0");
  EXPECT_EQ(w().Bvt_Verkningsgrad.at(1), 80.0f);
  EXPECT_EQ(form_->Caption(ControlId("Hygtext", 0)), "Luftflöde dagtid");
  EXPECT_EQ(form_->Caption(ControlId("Hygtext", 1)), "Luftflöde nattid");
  EXPECT_EQ(form_->Caption(ControlId("airtemptext", 3)), "Tilluftstemperatur");

  // Natural draught: its picture in place, the leakage and the support ventilation of slots 5, 6.
  Fresh();
  w().Bvt_Systemval.at(1) = 5;
  w().Bvt_Leaking = 0.5f;
  w().Bvt_Leaking2 = 0.75f;
  // Slots 5 and 6 belong to element 1 of the hygienic flow boxes, day and night; slots 3 and 4
  // belong to element 0. The last check of this block, an empty HygDayExc(0), shows that the two
  // pairs are not mixed.
  w().Bvt_FlowExcData.at(1, 5) = "0,35";
  w().Bvt_FlowExcSort.at(1, 5) = 0;
  w().Bvt_FlowExcData.at(1, 6) = "20";
  w().Bvt_FlowExcSort.at(1, 6) = 3;
  popt().SDECIMAL = ",";  // a typed flow shows in the language's decimal sign
  Load(1);
  EXPECT_EQ(form_->Left("SJALVDRAG"), 120.0);
  EXPECT_EQ(form_->Top("SJALVDRAG"), 480.0);
  EXPECT_EQ(Text("leaking"), CStr(0.5f));
  EXPECT_EQ(Text("leakfakt"), CStr(0.75f));
  EXPECT_EQ(Text("HygDayExc", 1), "0,35");
  EXPECT_EQ(Text("HygNightExc", 1), "20");
  // The same text under a decimal point: the window shows it with the point.
  popt().SDECIMAL = ".";
  // No Fresh before this second load: the working copy still holds "0,35" with its comma, and only
  // the text shown follows the new sign.
  Load(1);
  EXPECT_EQ(Text("HygDayExc", 1), "0.35");
  EXPECT_EQ(Text("HygNightExc", 1), "20");
  EXPECT_EQ(form_->ListIndex(ControlId("SelSortHygNight", 1)), 3);
  EXPECT_EQ(Text("HygDayExc", 0), "");

  // VAV without night operation: night cooling cleared and greyed whatever is stored.
  Fresh();
  w().Bvt_Systemval.at(1) = 2;
  w().Bvt_NightFan.at(1) = 0;
  w().Blt_ForcedNightCool.at(1) = 1.0f;
  Load(1);
  EXPECT_EQ(Value("ANK"), 0.0);
  EXPECT_FALSE(form_->Enabled("ANK"));
  EXPECT_FALSE(Shown("FFnatt"));
  EXPECT_EQ(form_->Caption("FFnatt"), "Nattdrift på lågfart");
  // The working flag holds true as -1 while the check box shows 1, so the two must not be compared
  // with each other directly.
  EXPECT_EQ(w().Blt_AC.at(1), -1);
  EXPECT_EQ(Value("AC"), 1.0);
}

// The user day shown is USERDAY_I's: every field from its working copies, none from the other.
TEST_F(VCavLoad, TheFieldsShowTheUserDayInUse) {
  // Both days are filled with values that differ by the day number, so a field read from the wrong
  // day fails. The low supply temperature, for example, is 17 for day 1 and 18 for day 2.
  for (Integer ud = 1; ud <= 2; ++ud) {
    const Single k = static_cast<Single>(ud);
    w().Bvt_Systemval.at(ud) = 1;
    w().Bvt_SupplyAirTemp_low.at(ud) = 16.0f + k;
    w().Bvt_UteTempMin_inblås.at(ud) = -10.0f - k;
    w().Bvt_SupplyAirTemp_high.at(ud) = 20.0f + k;
    w().Bvt_UteTempMax_inblås.at(ud) = 10.0f + k;
    w().Bvt_Verkningsgrad.at(ud) = 70.0f + k;
    w().Bvt_Fantal.at(ud) = 1.5f + k;
    w().Bvt_CoolFactor.at(ud) = 3.0f + k;
    w().Bvt_FreeCoolTemp.at(ud) = 12.0f + k;
    w().Bvt_DFlowBreak.at(ud, 1) = 5.0f + k;
    w().Bvt_SupplyAirFlow_Max.at(ud) = 2.0f + k;
    w().Pvt_BrytPunkt.at(ud) = 10 + ud;
    w().Bvt_SpecialInairV.at(ud, 2) = 4.0f + k;
    w().Bvt_FreqContr.at(ud) = ud - 1;
    for (int slot = 0; slot <= 12; ++slot) {
      // The text carries both day and slot: 201 is day 2, slot 1, and 203 is day 2, slot 3.
      w().Bvt_FlowExcData.at(ud, slot) = std::to_string(ud * 100 + slot);
      // The remainder keeps the unit within the twelve entries 0 to 11; for day 2, slot 10 gives
      // (10 + 2) % 12 = 0.
      w().Bvt_FlowExcSort.at(ud, slot) = (slot + ud) % 12;
    }
  }
  w().Bvt_FlowExcSort.at(2, 1) = 3;
  w().Bvt_FlowExcSort.at(2, 3) = 14;  // no such unit: no entry selected, the text still shown
  Load(2);
  EXPECT_EQ(Text("invalue", 1), CStr(18.0f));
  EXPECT_EQ(Text("invalue", 2), CStr(-12.0f));
  EXPECT_EQ(Text("invalue", 3), CStr(22.0f));
  EXPECT_EQ(Text("invalue", 4), CStr(12.0f));
  EXPECT_EQ(Text("invalue", 5), CStr(72.0f));
  EXPECT_EQ(Text("invalue", 8), CStr(7.0f));
  EXPECT_EQ(Text("fantal"), CStr(3.5f));
  EXPECT_EQ(Text("kylfaktor"), CStr(5.0f));
  EXPECT_EQ(Text("CTTD"), CStr(14.0f));
  EXPECT_EQ(Text("invalueMaxFlow"), CStr(4.0f));
  // Element 2 of the panel shows working value 2 of the day: 4 + 2 = 6.
  EXPECT_EQ(Text("SpecialInairValue", 2), CStr(6.0f));
  EXPECT_EQ(Value("FreqContr"), 1.0);
  EXPECT_EQ(Text("MaxFlowExc"), "201");
  EXPECT_EQ(form_->ListIndex("SelSortMaxFlow"), 3);
  EXPECT_EQ(Text("HygDayExc", 0), "203");
  // Unit 14 lies outside the list's 0 to 11, so nothing is selected, while the flow text of the
  // same slot is still shown.
  EXPECT_EQ(form_->ListIndex(ControlId("SelSortHygDay", 0)), -1);
  EXPECT_EQ(Text("HygNightExc", 0), "204");
  EXPECT_EQ(form_->ListIndex(ControlId("SelSortHygNight", 0)), 6);  // (4 + 2) % 12
  // Slot 0 holds unit 2 for this day, (0 + 2) % 12, yet CalcSort stands at entry 0: its selection
  // after the load is not the stored unit of slot 0.
  EXPECT_EQ(form_->ListIndex("CalcSort"), 0);
  // Each list holds the twelve unit labels in unit order.
  ASSERT_EQ(form_->ListCount("SelSortMinFlow"), 12);
  for (Integer u = 0; u <= 11; ++u) EXPECT_EQ(form_->List("SelSortMinFlow", u), AirFlowUnitLabel(u));
  // The copies of the day shown, none of the other.
  const VCavCopies& copies = CavCopies();
  for (int slot = 0; slot <= 12; ++slot) {
    EXPECT_EQ(copies.Bv_FlowValueText.at(2, slot), std::to_string(200 + slot));
    EXPECT_EQ(copies.Bv_FlowValueText.at(1, slot), "");
  }
  // The copy keeps the unknown unit 14 as stored, although the list could not select it.
  EXPECT_EQ(copies.Bv_FlowUnitSort.at(2, 3), 14);
  EXPECT_EQ(copies.Pvts_BrytPunkt, 12);
  EXPECT_EQ(state_.UnitSortShown.at(5), 7);  // (5 + 2) % 12
  // The old texts are numbered differently from the boxes: entry 0 matches invalue(1), the low
  // supply temperature, and entry 3 matches invalue(4), the upper outdoor temperature.
  EXPECT_EQ(state_.OldTxt.at(0), CStr(18.0f));
  EXPECT_EQ(state_.OldTxt.at(3), CStr(12.0f));
  EXPECT_EQ(state_.PercentBaseFlow, 1.0f);
  // This is 2 although the day's cooling factor is 3 + 2 = 5, so the saved factor is not the value
  // shown in kylfaktor.
  EXPECT_EQ(state_.SavedCoolFactor, 2.0f);
  EXPECT_EQ(Text("ViewTempPart"), "100");
  // One load disables the opener exactly once.
  EXPECT_EQ(host_.disabled, 1);
}

// A stored true of -1 shows ticked, as the flags that pass through the absolute value do.
TEST_F(VCavLoad, StoredTrueFlagsOfMinusOneShowTicked) {
  // Every flag is stored as -1. Testing for equality with 1 would show such a box as cleared, and
  // copying the number would put -1 in the box, so both mistakes fail here.
  w().Bvt_Systemval.at(1) = 1;
  w().Blt_FreeCool.at(1) = -1;
  w().Bvt_NightOnlyLowFlow.at(1) = -1;
  w().Bvt_SpecialInairI.at(1, 1) = -1;
  w().Bvt_SpecialInairI.at(1, 2) = -1;
  w().Bvt_SpecialInairI.at(1, 3) = -1;
  w().Blt_AC.at(1) = -1;
  w().Bvt_CoolRegen.at(1) = -1;
  w().Blt_TwoFlow.at(1) = -1;
  w().Bvt_NightFan.at(1) = -1;
  Load(1);
  for (const char* box : {"FreeCooling", "FFnatt", "SpecialInair", "outdtcaf", "indtcaf", "AC", "CoolReGen", "TwoFS"})
    EXPECT_EQ(Value(box), 1.0) << box;
  EXPECT_EQ(Value("nightfan", 0), 1.0);
}

TEST_F(VCavLoad, DamagedAndOutOfRangeWorkingValuesAreRepaired) {
  struct Case {
    Integer flag, flagAfter;
    Integer curve, curveAfter;
  };
  // The flag is kept up to a magnitude of 8000 and set to 0 beyond it on either side. The curve
  // type is held within 0 to 3: 7 becomes 3, -2 becomes 0 and 2 stays.
  const Case cases[] = {{8000, 8000, 7, 3}, {8001, 0, -2, 0}, {-8001, 0, 2, 2}};
  for (const Case& c : cases) {
    Fresh();
    w().Bvt_SpecialInairI.at(1, 1) = c.flag;
    w().Bvt_SFP_ExponentType.at(1) = c.curve;
    Load(1);
    EXPECT_EQ(w().Bvt_SpecialInairI.at(1, 1), c.flagAfter);
    EXPECT_EQ(w().Bvt_SFP_ExponentType.at(1), c.curveAfter);
    // The curve types are option buttons, where the selected one reads -1, unlike the check boxes,
    // which read 1.
    EXPECT_EQ(Value("SFP_ExponentType_M", c.curveAfter), -1.0);
  }
  // The SFP at the hygienic flows: -990 is a value, below it follows the curve.
  Fresh();
  // The two values lie on either side of the limit: -990 is shown as a number with its box
  // cleared, -991 gives "-" with its box ticked.
  w().Bvt_Sfp_HygDay.at(1) = -990.0f;
  w().Bvt_SFP_HygNight.at(1) = -991.0f;
  Load(1);
  EXPECT_EQ(Text("SFP_FlowData_M", 1), CStr(-990.0f));
  EXPECT_EQ(Value("SFP_FlowData_MCH", 1), 0.0);
  EXPECT_EQ(Text("SFP_FlowData_M", 2), "-");
  EXPECT_EQ(Value("SFP_FlowData_MCH", 2), 1.0);
  // Temperature control only for a CAV system without machine cooling.
  Fresh();
  w().Bvt_Systemval.at(1) = 2;
  // The flag is stored as on for a kind that cannot have it. The load puts 0 in the working set as
  // well as hiding STemp, so no hidden option stays active.
  w().Bvt_SpecialInairI.at(1, 4) = 1;
  Load(1);
  EXPECT_EQ(w().Bvt_SpecialInairI.at(1, 4), 0);
  EXPECT_FALSE(Shown("STemp"));
}

TEST_F(VCavLoad, WithoutACoolingRequirementTheFullFlowIsTheUsersAndNoMachineCooling) {
  std::vector<std::string> ran;
  handlers_.SelSortMaxFlow_Change = [&] { ran.push_back("SelSortMaxFlow"); };
  w().Bvt_Systemval.at(1) = 1;
  // Here -1 means that the full flow is chosen automatically and 1 that the user gives it. Without
  // a cooling requirement the load changes the stored -1 to 1.
  w().Blt_UserFlowSel.at(1) = -1;
  w().Blt_AC.at(1) = -1;
  host_.cooling = false;
  Load(1);
  EXPECT_EQ(ran.size(), 1u);  // the automatic choice ran before it was overruled
  EXPECT_EQ(w().Blt_UserFlowSel.at(1), 1);
  EXPECT_FALSE(Shown("Auto_flow"));
  EXPECT_EQ(Value("Auto_flow"), 0.0);
  EXPECT_EQ(Value("AC"), 0.0);
  EXPECT_FALSE(form_->Enabled("AC"));
  // Only the box is cleared and greyed; the working flag keeps the stored choice of machine
  // cooling.
  EXPECT_EQ(w().Blt_AC.at(1), -1);

  Fresh();
  host_.cooling = true;
  // The same stored choice with a cooling requirement: it stays -1 and the box is ticked, so the
  // change above comes from the host's answer alone.
  w().Blt_UserFlowSel.at(1) = -1;
  Load(1);
  EXPECT_TRUE(Shown("Auto_flow"));
  EXPECT_EQ(Value("Auto_flow"), 1.0);
  EXPECT_EQ(w().Blt_UserFlowSel.at(1), -1);
}

TEST_F(VCavLoad, NoCoolingLimitHidesTheMachineCooling) {
  // The limit is exclusive at the top: exactly 999 means no limit, while 998.9 still counts as one
  // and leaves the controls in view.
  const std::pair<Single, bool> cases[] = {{999.0f, false}, {998.9f, true}};
  for (const auto& [limit, shown] : cases) {
    Fresh();
    w().Bvt_Systemval.at(1) = 1;
    // Written after Fresh, which sets the limit to 26 itself.
    w().Lvt_MaxTillatenTemp.at(1, 1) = limit;
    Load(1);
    for (const char* name : {"AC", "kylfaktor", "Kylfaktorlabel", "maxcoolmp"}) EXPECT_EQ(Shown(name), shown) << name;
    EXPECT_EQ(Shown("hlp", 11), shown);
  }
}

TEST_F(VCavLoad, TheLoadRunsTheDialogsHandlersInItsOrder) {
  std::vector<std::string> ran;
  // The returned function holds the list by reference but the name by value. The name is a
  // parameter that is gone once record returns, so a reference to it would dangle.
  const auto record = [&](const char* name) { return [&ran, name] { ran.push_back(name); }; };
  handlers_.SizeAndCentre = record("size");
  handlers_.TranslateForm = record("translate");
  handlers_.CalcSort_Click = record("CalcSort");
  handlers_.SelSortMaxFlow_Change = record("SelSortMaxFlow");
  handlers_.AC_Click = record("AC");
  handlers_.FreeCooling_Click = record("FreeCooling");
  // This handler takes arguments, and the load must pass button 1, shift 1 and the point 1, 1.
  // Other values are logged as "TwoFS?", which makes the comparison below fail.
  handlers_.TwoFS_MouseUp = [&](int button, int shift, double x, double y) {
    ran.push_back(button == 1 && shift == 1 && x == 1.0 && y == 1.0 ? "TwoFS" : "TwoFS?");
  };
  handlers_.rita_inair = record("rita_inair");
  handlers_.nightfan_Click = [&](int i) { ran.push_back("nightfan" + std::to_string(i)); };
  handlers_.DefaultPointer = record("pointer");
  w().Bvt_Systemval.at(1) = 1;
  w().Blt_UserFlowSel.at(1) = -1;
  Load(1);
  // The whole list is compared, so an extra, missing or moved call fails. The form is sized and
  // translated before the field handlers run, and the pointer is restored last.
  EXPECT_EQ(ran, (std::vector<std::string>{"size", "translate", "CalcSort", "SelSortMaxFlow", "AC", "FreeCooling", "TwoFS",
                                           "rita_inair", "nightfan0", "pointer"}));
  // Water-borne cooling draws no supply-air curve.
  Fresh();
  ran.clear();
  w().Bvt_Systemval.at(1) = 3;
  Load(1);
  EXPECT_EQ(std::count(ran.begin(), ran.end(), "rita_inair"), 0);
  EXPECT_EQ(std::count(ran.begin(), ran.end(), "TwoFS"), 0);
}

// The low-speed flow box converts a loaded text only when its unit is not the box's own.
TEST_F(VCavLoad, OnlyTheMarkedFlowBoxTakesItsLoadedTextAsAnEntry) {
  std::vector<std::string> marks;
  // Notes what EditingField holds at the moment MinFlowExc changes. Reading it after the load
  // would not do, because the mark matters only while the text is being set.
  form_->SetEventHandler([&](const std::string& name, int, const std::string& event) {
    if (name == "MinFlowExc" && event == "Change") marks.push_back(state_.EditingField);
  });
  // Slot 2 feeds MinFlowExc. Unit 3 is not the internal unit 0, so the box has to be marked as
  // edited while its text goes in.
  w().Bvt_FlowExcData.at(1, 2) = "40";
  w().Bvt_FlowExcSort.at(1, 2) = 3;
  Load(1);
  EXPECT_EQ(marks, std::vector<std::string>{"MinFlowExc"});

  Fresh();
  marks.clear();
  form_->SetEventHandler([&](const std::string& name, int, const std::string& event) {
    if (name == "MinFlowExc" && event == "Change") marks.push_back(state_.EditingField);
  });
  w().Bvt_FlowExcData.at(1, 2) = "0,4";
  w().Bvt_FlowExcSort.at(1, 2) = 0;
  Load(1);
  // The change still fires once, but with no field marked, so the text is not taken as an entry.
  EXPECT_EQ(marks, std::vector<std::string>{""});
  // The internal box shows the text of the program's minimum-flow input, "1" as it is created.
  EXPECT_EQ(Text("invalueMinFlow"), "1");
}

// The load puts the SFP panel and the supply-air diagram in their places wherever they lie.
TEST_F(VCavLoad, TheLoadPlacesThePanelsItMoves) {
  // Both panels are first moved to 999, 999, so the positions checked below must come from the
  // load and not from the design.
  for (const char* name : {"SFPSpec", "pic"}) {
    form_->SetLeft(name, 999);
    form_->SetTop(name, 999);
  }
  Load(1);
  EXPECT_EQ(form_->Left("SFPSpec"), 0.0);
  EXPECT_EQ(form_->Top("SFPSpec"), 0.0);
  // This place holds only until the first full activation, which moves the diagram to 5040, 1320.
  EXPECT_EQ(form_->Left("pic"), 4200.0);
  EXPECT_EQ(form_->Top("pic"), 0.0);
  // The mark is clear after a load, so the first activation does its full work instead of only
  // clearing the mark.
  EXPECT_EQ(state_.DoNotActivate, 0);
}

// Every control the dialog's parts address is in the catalogue, with its element.
TEST(VCavControls, TheCatalogueHoldsTheControlsOfTheFieldGroups) {
  // Reads the catalogue alone and needs no form or state, hence no fixture. An element of -1
  // stands for a control outside any array.
  const std::pair<const char*, std::vector<int>> wanted[] = {
      {"invalue", {0, 1, 2, 3, 4, 5, 6, 8}}, {"Explain", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16}},
      {"DiffrentInAirTemp", {0, 1}}, {"HygDayExc", {0, 1}}, {"HygNightExc", {0, 1}}, {"SelSortHygDay", {0, 1}},
      {"SelSortHygNight", {0, 1}}, {"invalueHygDay", {0, 1}}, {"invalueHygNight", {0, 1}}, {"Hygtext", {0, 1}},
      {"SFP_ExponentType_M", {0, 1, 2, 3}}, {"SFP_FlowData_M", {0, 1, 2}}, {"SFP_FlowData_MCH", {1, 2}},
      {"SpecialInairValue", {0, 1, 2, 3}}, {"kylmaskin", {0, 1}}, {"nightfan", {0, 1}}, {"Flödes_Visning", {0, 1}},
      {"SelSort", {8}}, {"selflowfrcap", {0}}, {"ChTemp", {0, 7}}, {"Intemp", {0, 13}}, {"Uttemp", {0, 7}},
      {"hlp", {5, 11, 12, 14, 15, 16, 17, 18, 21, 29, 35}}, {"airtemptext", {3}}, {"Cancel", {0}},
      {"MaxFlowExc", {-1}}, {"SelSortMaxFlow", {-1}}, {"invalueMaxFlow", {-1}}, {"Auto_flow", {-1}},
      {"MinFlowExc", {-1}}, {"SelSortMinFlow", {-1}}, {"invalueMinFlow", {-1}}, {"CalcSort", {-1}},
      {"fantal", {-1}}, {"SFPAdvanced", {-1}}, {"SFPAdvancedCom", {-1}}, {"AC", {-1}}, {"kylfaktor", {-1}},
      {"Kylfaktorlabel", {-1}}, {"noacnight", {-1}}, {"NoVp", {-1}}, {"ANK", {-1}}, {"AktivNattkylaParameter", {-1}},
      {"FreeCooling", {-1}}, {"CTTD", {-1}}, {"BegrCoolMsk", {-1}}, {"MaxCoolM", {-1}}, {"SFPSpec", {-1}},
      {"SFP_ZeroFlow_M", {-1}}, {"SFP_Exponent_M", {-1}}, {"SpecialInairPanel", {-1}}, {"TempRef_Check", {-1}},
      {"MoreFlowWinter", {-1}}, {"Picture3", {-1}}, {"LeakingPicture", {-1}}, {"Frame1", {-1}}, {"leaking", {-1}},
      {"leakfakt", {-1}}, {"STVENT", {-1}}, {"Fantal2", {-1}}, {"sysnamn", {-1}}, {"STemp", {-1}}, {"CoolReGen", {-1}},
      {"TwoFS", {-1}}, {"FFnatt", {-1}}, {"FreqContr", {-1}}, {"SpecialInair", {-1}}, {"outdtcaf", {-1}},
      {"indtcaf", {-1}}, {"maxcoolmp", {-1}}, {"CalcHygFlow", {-1}}, {"OBSExaust", {-1}}, {"SJALVDRAG", {-1}},
      {"Detalx", {-1}}, {"FanPic", {-1}}, {"ViewTempPart", {-1}}, {"DiffrentInAirTempFr", {-1}}, {"ssh", {-1}},
      {"AdvancedVVX", {-1}}, {"AdvancedVVX_Set", {-1}}, {"SeFrame", {-1}}, {"pic", {-1}}, {"nightfanhide", {-1}},
      {"extrem_knapp", {-1}}, {"ok", {-1}}};
  for (const auto& [name, indexes] : wanted)
    for (int index : indexes) {
      // The name is captured by an explicit initialiser because C++17 does not let a lambda
      // capture a structured binding directly.
      const auto found = std::find_if(CavControls().begin(), CavControls().end(), [&, &name = name](const VCavControl& c) {
        // The string view makes this a comparison of the characters; two plain char pointers would
        // be compared by address.
        return std::string_view(c.name) == name && c.index == index;
      });
      EXPECT_NE(found, CavControls().end()) << name << "(" << index << ")";
    }
  // No name and element twice, and each container stands before what it holds.
  for (std::size_t i = 0; i < CavControls().size(); ++i) {
    const VCavControl& c = CavControls()[i];
    // Each entry is compared only with those before it, which covers every pair once.
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_FALSE(std::string_view(CavControls()[j].name) == c.name && CavControls()[j].index == c.index) << c.name;
    // An empty container name means there is no container to look for, so the order check does not
    // apply.
    if (c.container[0] == '\0') continue;
    bool before = false;
    // Name and element must both match an earlier entry, so code that builds the controls in
    // catalogue order finds the container already made.
    for (std::size_t j = 0; j < i; ++j)
      before |= std::string_view(CavControls()[j].name) == c.container && CavControls()[j].index == c.containerIndex;
    EXPECT_TRUE(before) << c.name << " in " << c.container;
  }
}

TEST_F(VCavLoad, TheDemandControlledSupplyTemperatureKeepsEighteenAsTheOldBreakPoints) {
  // The option number comes first here and the user day second, the reverse of most working
  // arrays: this is option 0 on day 1.
  w().Bvt_DiffrentInAirTemp.at(0, 1) = true;
  w().Bvt_UteTempMin_inblås.at(1) = -15.0f;
  w().Bvt_UteTempMax_inblås.at(1) = 15.0f;
  Load(1);
  EXPECT_EQ(Value("DiffrentInAirTemp", 0), 1.0);
  // The old texts of both outdoor break points are 18 instead of the stored -15 and 15, while the
  // box itself still shows -15.
  EXPECT_EQ(state_.OldTxt.at(1), "18");
  EXPECT_EQ(state_.OldTxt.at(3), "18");
  EXPECT_EQ(Text("invalue", 2), CStr(-15.0f));
}

TEST_F(VCavLoad, AnActivationAfterACancelledSubDialogOnlyClearsItsMark) {
  w().Bvt_Systemval.at(1) = 5;
  Load(1);
  // Changed behind the form's back after the load, so the text in the leaking box tells whether an
  // activation refreshed the fields.
  w().Bvt_Leaking = 0.5f;
  state_.DoNotActivate = 1;
  Activate();
  EXPECT_EQ(state_.DoNotActivate, 0);
  EXPECT_EQ(Text("leaking"), CStr(0.0f));  // as the load left it
  // The mark was used up by the previous call, so this activation runs in full and fetches the
  // 0.5.
  Activate();
  EXPECT_EQ(Text("leaking"), CStr(0.5f));
  EXPECT_EQ(CavCopies().Ps_VentDialogName, "V_CAV");
}

// The no-daytime-flow option belongs to CAV systems; another kind clears it in the working copy
// of the day shown only, so that Cancel still drops the change.
TEST_F(VCavLoad, ActivationClearsTheNoDaytimeFlowOnlyInTheWorkingCopyOfTheDayShown) {
  // Four values start at 1, the working copy and the stored input for both days. Only the working
  // copy of day 1 may become 0.
  w().Bvt_Systemval.at(1) = 2;
  w().Bvt_NoFlowDaytime.at(1) = w().Bvt_NoFlowDaytime.at(2) = 1;
  Bv().Bv_NoFlowDaytime.at(1) = Bv().Bv_NoFlowDaytime.at(2) = 1;
  Load(1);
  Activate();
  EXPECT_EQ(w().Bvt_NoFlowDaytime.at(1), 0);
  EXPECT_EQ(w().Bvt_NoFlowDaytime.at(2), 1);
  EXPECT_EQ(Bv().Bv_NoFlowDaytime.at(1), 1);
  EXPECT_EQ(Bv().Bv_NoFlowDaytime.at(2), 1);
  EXPECT_FALSE(Shown("nightfan", 1));
  Fresh();
  w().Bvt_Systemval.at(1) = 1;
  w().Bvt_NoFlowDaytime.at(1) = 1;
  Load(1);
  Activate();
  EXPECT_TRUE(Shown("nightfan", 1));
  EXPECT_EQ(Value("nightfan", 1), 1.0);
  EXPECT_EQ(w().Bvt_NoFlowDaytime.at(1), 1);
}

TEST_F(VCavLoad, ActivationSetsThePanelsAndThePercentBaseByKind) {
  struct Row {
    bool unbalancedButton, specialAir, demandControlled, nightOperationEnabled, calcSort;
    Single percentBase;
  };
  // Hygienic flows 0.5 and 0.8, full flow 2 l/(s m2): kinds 1 and 2 take the largest of the three,
  // 3 and 4 the larger hygienic flow, 5 none without hygienic ventilation; 0 keeps the load's 1.
  const Row rows[6] = {{true, true, false, false, true, 1.0f},  {true, true, true, true, true, 2.0f},
                       {true, true, false, true, true, 2.0f},   {true, true, true, true, false, 0.8f},
                       {false, false, false, false, false, 0.8f}, {false, false, false, false, false, 0.0f}};
  for (Integer kind = 0; kind <= 5; ++kind) {
    Fresh();
    w().Bvt_Systemval.at(1) = kind;
    w().Bvt_HygienFlow.at(1, 1) = 0.5f;
    w().Bvt_HygienFlow.at(1, 2) = 0.8f;
    w().Bvt_SupplyAirFlow_Max.at(1) = 2.0f;
    // The lower limit reaches the LowLimit box for kinds 1 to 3 only; for the others the box stays
    // empty.
    w().Bvt_InAirProtected.at(1) = 12.0f;
    Load(1);
    Activate();
    const Row& row = rows[kind];
    SCOPED_TRACE("kind " + std::to_string(kind));
    EXPECT_EQ(Shown("extrem_knapp"), row.unbalancedButton);
    EXPECT_EQ(Shown("SpecialInair"), row.specialAir);
    EXPECT_EQ(Shown("DiffrentInAirTemp", 0), row.demandControlled);
    EXPECT_EQ(Shown("hlp", 40), row.demandControlled);
    EXPECT_EQ(form_->Enabled(ControlId("nightfan", 0)), row.nightOperationEnabled);
    EXPECT_EQ(Shown("CalcSort"), row.calcSort);
    EXPECT_EQ(state_.PercentBaseFlow, row.percentBase);
    EXPECT_EQ(Text("LowLimit"), kind >= 1 && kind <= 3 ? CStr(12.0f) : "");
    // Activation shows the fan picture for every kind, including 0 and 3 to 5, where the load had
    // hidden it.
    EXPECT_TRUE(Shown("FanPic"));
    EXPECT_EQ(form_->Top("pic"), 1320.0);
    EXPECT_EQ(form_->Left("pic"), 5040.0);
    EXPECT_EQ(Text("invalueHygDay", 1), CStr(0.5f));
    EXPECT_EQ(Text("invalueHygNight", 1), CStr(0.8f));  // index 0 shows its typed text afterwards
  }
}

// Typed flows show in l/(s m2): a percentage of the percent base, the text itself in l/(s m2).
TEST_F(VCavLoad, ActivationShowsTypedFlowsInTheInternalUnit) {
  w().Bvt_Systemval.at(1) = 1;
  w().Bvt_SupplyAirFlow_Max.at(1) = 2.0f;
  w().Bvt_FlowExcData.at(1, 2) = "50";
  // Unit 9 is a percentage of the percent base. With no hygienic flows set, that base is the full
  // flow of 2, so the result is 50 x 2 / 100 = 1.
  w().Bvt_FlowExcSort.at(1, 2) = 9;
  w().Bvt_FlowExcData.at(1, 3) = "0,40";
  w().Bvt_FlowExcSort.at(1, 3) = 0;
  popt().SDECIMAL = ",";  // a typed flow shows in the language's decimal sign
  Load(1);
  Activate();
  EXPECT_EQ(Text("invalueMinFlow"), "1");  // 50 % of 2
  // The trailing zero shows that a flow in the internal unit is shown as its own text; a trip
  // through a number would give "0,4".
  EXPECT_EQ(Text("invalueHygDay", 0), "0,40");
  // Natural draught without hygienic ventilation: the percent base is 0, so is the flow.
  Fresh();
  w().Bvt_Systemval.at(1) = 5;
  w().Bvt_FlowExcData.at(1, 2) = "50";
  w().Bvt_FlowExcSort.at(1, 2) = 9;
  Load(1);
  Activate();
  EXPECT_EQ(Text("invalueMinFlow"), "0");
}

TEST_F(VCavLoad, TheFanScheduleDecidesTheNightOperationBox) {
  // A CAV system with a fan schedule: night operation follows it, ticked and greyed.
  w().Bvt_Systemval.at(1) = 1;
  // The schedule must be in the working set's group before Load, because the load copies that
  // group to the dialog's own, which the activation then reads.
  GiveFanSchedule(1);
  Load(1);
  Activate();
  // Ticked although no night operation was stored: the schedule alone decides it, and the greyed
  // box keeps the user from contradicting it.
  EXPECT_EQ(Value("nightfan", 0), 1.0);
  EXPECT_FALSE(form_->Enabled(ControlId("nightfan", 0)));
  EXPECT_TRUE(Shown("EditSh"));
  EXPECT_TRUE(Shown("nightfanhide"));
  EXPECT_TRUE(Shown("Explain", 10));
  // Water-borne cooling: the box is the cooling's night operation and stays free.
  Fresh();
  w().Bvt_Systemval.at(1) = 3;
  GiveFanSchedule(1);
  Load(1);
  Activate();
  EXPECT_EQ(form_->Caption(ControlId("nightfan", 0)), "Nattdrift av vattenkyla");
  EXPECT_TRUE(form_->Enabled(ControlId("nightfan", 0)));
  // VAV: the schedule goes from the dialog's group, not from the working set's.
  Fresh();
  w().Bvt_Systemval.at(1) = 2;
  GiveFanSchedule(1);
  Load(1);
  Activate();
  // A result below 1 means that no such schedule exists. The dialog's copy loses it while the
  // working set's group, checked next, still has it.
  EXPECT_LT(CavCopies().ProjectShemas->ExistShema(1, 0, 1, 1), 1);
  EXPECT_GE(w().GSt->ExistShema(1, 0, 1, 1), 1);
  EXPECT_TRUE(Shown("HideSchema"));
  EXPECT_FALSE(Shown("EditSh"));
  EXPECT_TRUE(form_->Enabled(ControlId("nightfan", 0)));
}

TEST_F(VCavLoad, TheWindowAiringNoteNamesEachOpeningDegree) {
  // The order matters: the pieces get the letters A to H by position, so 9361 is F, and the
  // assembled note then shows where each text was used.
  const Integer pieces[8] = {5557, 5558, 5559, 5560, 5561, 9361, 5563, 5564};
  for (int k = 0; k < 8; ++k) popt().Language().SetStrings(pieces[k], std::string(1, static_cast<char>('A' + k)));
  FönsteröppningarRecord& airing = Bv().Fönsteröppningar;
  // With no temperatures or degrees set the note is empty, without even its opening text.
  EXPECT_EQ(CavWindowAiringText(), "");
  airing.TempHigh = 24.0f;
  airing.TempLow = 10.0f;
  // Degrees are stored as fractions and shown in per cent, so 0.5 appears as 50 after H; the
  // degrees left unset appear as 0.
  airing.Öppningsgr.at(1, 0) = 0.5f;  // the third degree
  // A, high, B-C around the first pair (day D, E between, night F), G, low, H around the second.
  EXPECT_EQ(CavWindowAiringText(), "A\rB24C0DE0F\rG10H50DE0F");
  // For the exhaust-air kind the activation puts the same text in Warning(1) and shows it.
  w().Bvt_Systemval.at(1) = 4;
  Load(1);
  Activate();
  EXPECT_TRUE(Shown("Warning", 1));
  EXPECT_EQ(form_->Caption(ControlId("Warning", 1)), "A\rB24C0DE0F\rG10H50DE0F");
  // The letters above replace the real texts, so the numbers are checked separately against both
  // shipped language files.
  for (Integer n : {3276, 5557, 5558, 5559, 5560, 5561, 9361, 5563, 5564}) {
    EXPECT_TRUE(test::ShippedTextNumbers("svenska.cod").count(n)) << n;
    EXPECT_TRUE(test::ShippedTextNumbers("english.cod").count(n)) << n;
  }
}

}  // namespace
}  // namespace qn7
