// The older climate-control dialog V_VAL_I as a whole, on the office type building: opened,
// edited through the window's events on both user days and closed with OK or Cancel.
#include "dialogs/hvac/v_val_i_dialog.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/app_state.h"
#include "dialogs/common/message_windows.h"
#include "dialogs/hvac/climate_dialog_days.h"
#include "dialogs/hvac/v_val_i_form_fixture.h"
#include "model/hvac/climate_control_transfers.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "platform/form_access.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {
namespace {

// The window side: closing puts the controls back as designed, as the window does; the chooser
// is closed without an answer.
class VValIWholeHost : public VValIHost {
 public:
  VValIWholeHost(MapFormAccess& form, VValIDialog*& dialog) : form_(form), dialog_(dialog) {}
  void Unload() override {
    ++unloads;
    dialog_->Form_Unload();
    test::ResetVValIForm(form_);
  }
  void ShowVCav(const SystemSettingsOpening&) override {}
  void ShowWindowOpening() override {}
  void OpenVentDialog() override {}
  void StartWarningTimer() override {}
  int Choose(const std::string&, const std::array<std::string, 5>&) override { return -1; }
  void SetEnabled(bool) override {}
  void LockMainWindow(bool) override {}
  void CenterInMainWindow(int, int) override {}

  int unloads = 0;

 private:
  MapFormAccess& form_;
  VValIDialog*& dialog_;
};

// The office building with both user days the CAV system of CoherentCavDay (lowest 20/18,
// highest 26/28, set points 24/25, a cooling limit of 12.5 kW), on 800 m².
class VValIWhole : public test::CoherentOffice {
 protected:
  void SetUp() override {
    CoherentOffice::SetUp();
    Bl().HVACDAY = 0;
    Bv().Bv_Totalyta = 800.0f;
    test::AddVValIForm(form_);
    self_ = &dialog_;
    form_.SetEventHandler(
        [this](const std::string& name, int index, const std::string& event) { dialog_.OnEvent(name, index, event); });
  }

  void Open() {
    dialog_.Form_Load();
    dialog_.Form_Activate();
  }
  // The user's actions, as the window sends them.
  void Type(int box, const std::string& text) { form_.SetText(ControlId("tvarde", box), text); }
  void Tick(const ControlId& box, bool on) { form_.SetValue(box, on ? 1.0 : 0.0); }
  void Choose(const ControlId& option) { form_.SetValue(option, -1.0); }
  void PressType(int type) {
    dialog_.OnEvent("SYSTEMVAL", type, "MouseDown");
    Choose(ControlId("SYSTEMVAL", type));
  }
  void SplitWithTheMouse(bool on) {
    Tick("workholi", on);
    dialog_.OnEvent("workholi", kNoIndex, "MouseUp");
  }
  void Page(int index) { dialog_.OnEvent("Week", index, "Click"); }
  void Press(const char* button) { dialog_.OnEvent(button, 0, "Click"); }

  std::string Box(int k) { return form_.Text(ControlId("tvarde", k)); }
  // The page shown: lowest, highest and set point by day and night.
  std::array<std::string, 6> Shown() { return {Box(0), Box(10), Box(1), Box(11), Box(2), Box(12)}; }
  std::array<std::string, 6> Remembered(int d) {
    const auto& m = dialog_.iMemory_TVarde;
    return {m.at(d, 0), m.at(d, 10), m.at(d, 1), m.at(d, 11), m.at(d, 2), m.at(d, 12)};
  }
  static std::array<Single, 6> Stored(int d) {
    const LvInput& lv = Lv();
    return {lv.Lv_MinTillatenTemp.at(d, 1), lv.Lv_MinTillatenTemp.at(d, 2), lv.Lv_MaxTillatenTemp.at(d, 1),
            lv.Lv_MaxTillatenTemp.at(d, 2), lv.Lv_BörTemp.at(d, 1),         lv.Lv_BörTemp.at(d, 2)};
  }
  bool Marked() const { return Pv().Pv_ChangeTime != 100.0; }

  ScopedMessageWindows windows_;
  MapFormAccess form_{kVValIFormName};
  VValIDialog* self_ = nullptr;
  VValIWholeHost host_{form_, self_};
  VValIDialog dialog_{form_, host_};
};

using SixTexts = std::array<std::string, 6>;
using Temps = std::array<Single, 6>;

TEST_F(VValIWhole, EditsOnBothUserDaysReachTheProjectAndTheNextOpeningShowsThem) {
  Open();
  // The opening's handlers ran before the stored texts were written: these stay.
  EXPECT_EQ(Shown(), (SixTexts{"20", "18", "26", "28", "24", "25"}));
  EXPECT_EQ(Remembered(1), (SixTexts{"20", "18", "26", "28", "24", "25"}));
  EXPECT_EQ(Remembered(2), (SixTexts{"20", "18", "26", "28", "24", "25"}));
  EXPECT_EQ(dialog_.iMemory_CoolOn[1], 1);
  EXPECT_EQ(dialog_.iMemory_CoolOn[2], 1);
  EXPECT_NE(form_.Value(ControlId("Setpoint_on", 0)), 0.0);
  EXPECT_NE(form_.Value(ControlId("SYSTEMVAL", 1)), 0.0);
  EXPECT_EQ(form_.Text(ControlId("komcool", 0)), "12.5");

  // Page 1: a lowest temperature, the cooling requirement off and on again (its "22"), control
  // by set point chosen again and the highest temperatures typed.
  Type(0, "21");
  Tick("coolon", false);
  EXPECT_EQ(Box(1), "999");
  EXPECT_EQ(form_.Value(ControlId("Setpoint_on", 0)), 0.0);
  Tick("coolon", true);
  EXPECT_EQ(Box(1), "22");
  EXPECT_EQ(Box(11), "22");
  Choose(ControlId("Setpoint_on", 0));
  Type(1, "27");
  Type(11, "29");

  // The split on: user day 2 becomes user day 1 as shown.
  SplitWithTheMouse(true);
  EXPECT_EQ(Remembered(2), (SixTexts{"21", "18", "27", "29", "24", "25"}));
  Page(1);
  EXPECT_EQ(dialog_.WeekType, 2);
  EXPECT_EQ(Shown(), (SixTexts{"21", "18", "27", "29", "24", "25"}));
  // Page 2: another lowest temperature and an exhaust-air system, which has no cooling.
  Type(0, "19");
  PressType(4);
  EXPECT_EQ(form_.Value("coolon"), 0.0);
  EXPECT_EQ(Box(1), "999");
  EXPECT_EQ(ClimateWork().Bvt_Systemval[2], 4);
  EXPECT_EQ(ClimateWork().Bvt_Systemval[1], 1);
  Page(0);
  EXPECT_EQ(Shown(), (SixTexts{"21", "18", "27", "29", "24", "25"}));
  EXPECT_NE(form_.Value(ControlId("SYSTEMVAL", 1)), 0.0);
  EXPECT_NE(form_.Value(ControlId("Setpoint_on", 0)), 0.0);

  // W/m²: 12.5 kW x 1000 / 800 m² = 15.625, shown 15.6; the limit still means 12.5 kW.
  Choose(ControlId("sort", 0));
  EXPECT_EQ(form_.Text(ControlId("komcool", 0)), "15.6");

  Press("OK");
  EXPECT_EQ(host_.unloads, 1);
  EXPECT_EQ(runs_, 2);
  EXPECT_TRUE(Marked());
  EXPECT_EQ(appState().CurrentOperation, "Klimathållningssystem");
  EXPECT_EQ(Bl().HVACDAY, 1);
  EXPECT_EQ(Stored(1), (Temps{21, 18, 27, 29, 24, 25}));
  // No cooling requirement: the highest and the set point 999.
  EXPECT_EQ(Stored(2), (Temps{19, 18, 999, 999, 999, 999}));
  EXPECT_EQ(Bv().Bv_Systemval[1], 1);
  EXPECT_EQ(Bv().Bv_Systemval[2], 4);
  EXPECT_EQ(Bl().Bl_AC[1], 1);
  EXPECT_EQ(Bl().Bl_AC[2], 0);
  EXPECT_EQ(Bv().Bv_KomcoolMax[1], 12.5f);  // 15.6 x 800 / 1000 would be 12.48
  EXPECT_EQ(Bv().Bv_KomcoolMax[2], 12.5f);
  // The exhaust-air system's hygienic flows of 0.5, its dimensioning flow the larger of them.
  EXPECT_EQ(Bv().Bv_HygienFlow.at(2, 1), 0.5f);
  EXPECT_EQ(Bv().Bv_SupplyAirFlow_Dim[2], 0.5f);
  EXPECT_EQ(CavCopies().Ps_VentDialogName, "");

  // The window lives on and opens again: both user days as stored.
  Pv().Pv_ChangeTime = 100.0;
  Open();
  EXPECT_EQ(form_.Value("workholi"), 1.0);
  EXPECT_EQ(form_.Text(ControlId("komcool", 0)), "12.5");  // kW again, as designed
  EXPECT_EQ(Shown(), (SixTexts{"21", "18", "27", "29", "24", "25"}));
  Page(1);
  EXPECT_EQ(Box(0), "19");
  EXPECT_EQ(Box(10), "18");
  EXPECT_EQ(form_.Value("coolon"), 0.0);
  EXPECT_NE(form_.Value(ControlId("SYSTEMVAL", 4)), 0.0);
  Press("OK");
  EXPECT_EQ(host_.unloads, 2);
  EXPECT_EQ(runs_, 4);
  EXPECT_EQ(Bl().HVACDAY, 1);
  EXPECT_EQ(Stored(1), (Temps{21, 18, 27, 29, 24, 25}));
  EXPECT_EQ(Stored(2), (Temps{19, 18, 999, 999, 999, 999}));
  EXPECT_EQ(Bv().Bv_Systemval[2], 4);
  EXPECT_EQ(Bv().Bv_KomcoolMax[1], 12.5f);
}

TEST_F(VValIWhole, AConflictOnTheHiddenPageRefusesOkAndStoresNothing) {
  Open();
  SplitWithTheMouse(true);
  Page(1);
  Type(0, "30");  // lowest 30 above highest 26 by day
  Page(0);
  Press("OK");
  EXPECT_EQ(host_.unloads, 0);
  EXPECT_EQ(runs_, 0);
  ASSERT_EQ(boxes_.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes_.Records()[0].prompt, popt().Language().Strings(3357));
  EXPECT_EQ(dialog_.WeekType, 2);  // the page to correct is shown
  EXPECT_EQ(Box(0), "30");
  EXPECT_FALSE(Marked());
  EXPECT_FALSE(appState().Pl_InputChanged);
  EXPECT_EQ(Bl().HVACDAY, 0);
  EXPECT_EQ(Stored(1), (Temps{20, 18, 26, 28, 24, 25}));
  EXPECT_EQ(Stored(2), (Temps{20, 18, 26, 28, 24, 25}));

  // Corrected on its page, OK goes through.
  Type(0, "21");
  Press("OK");
  EXPECT_EQ(host_.unloads, 1);
  EXPECT_EQ(Stored(2), (Temps{21, 18, 26, 28, 24, 25}));
}

TEST_F(VValIWhole, CancelLeavesTheProjectAsItWas) {
  Open();
  Type(0, "22");
  PressType(3);
  SplitWithTheMouse(true);
  Page(1);
  PressType(5);
  Type(10, "15");
  Choose(ControlId("sort", 0));
  form_.SetText(ControlId("komcool", 0), "40");
  Press("Cancel");
  EXPECT_EQ(host_.unloads, 1);
  EXPECT_EQ(runs_, 0);
  EXPECT_FALSE(Marked());
  EXPECT_FALSE(appState().Pl_InputChanged);
  EXPECT_EQ(Bl().HVACDAY, 0);
  EXPECT_EQ(Stored(1), (Temps{20, 18, 26, 28, 24, 25}));
  EXPECT_EQ(Stored(2), (Temps{20, 18, 26, 28, 24, 25}));
  for (int d = 1; d <= 2; ++d) {
    EXPECT_EQ(Bv().Bv_Systemval[d], 1);
    EXPECT_EQ(Bl().Bl_AC[d], 1);
    EXPECT_EQ(Bv().Bv_KomcoolMax[d], 12.5f);
    EXPECT_EQ(Bv().Bv_HygienFlow.at(d, 1), 1.5f);
  }
}

TEST_F(VValIWhole, TheOpeningLeavesTheCopiesAsStoredAndAnOkWithoutEditsChangesNothing) {
  // Cooled by the system but without air conditioning of its own: ticking the cooling box at
  // the opening switches the copy on; taking the user days afterwards puts it back.
  Bl().Bl_AC[1] = 0;
  Bl().Bl_ACnight[1] = 0;
  Open();
  EXPECT_EQ(form_.Value("coolon"), 1.0);
  EXPECT_EQ(ClimateWork().Blt_AC[1], 0);
  EXPECT_EQ(ClimateWork().Blt_ACnight[1], 0);
  Press("OK");
  EXPECT_EQ(host_.unloads, 1);
  EXPECT_EQ(runs_, 2);
  EXPECT_EQ(Bl().Bl_AC[1], 0);
  EXPECT_FALSE(Marked());

  // An exhaust-air system: its click at the opening sets hygienic flows of 0.5 in the copies.
  Bv().Bv_Systemval[1] = system_choice::kExhaustAir;
  Lv().Lv_MaxTillatenTemp.at(1, 1) = Lv().Lv_MaxTillatenTemp.at(1, 2) = 999.0f;
  Open();
  EXPECT_NE(form_.Value(ControlId("SYSTEMVAL", 4)), 0.0);
  EXPECT_EQ(ClimateWork().Bvt_HygienFlow.at(1, 1), 1.5f);
  EXPECT_EQ(ClimateWork().Bvt_HygienFlow.at(1, 2), 2.5f);
  EXPECT_EQ(ClimateWork().Bvt_Systemval[1], system_choice::kExhaustAir);
  Press("Cancel");
}

TEST_F(VValIWhole, CoolingWithoutASystemBringsItsLimitToTheProject) {
  // User day 1 without a system, cooling or cooling limit, controlled by highest and lowest.
  Bv().Bv_Systemval[1] = system_choice::kNone;
  for (int d = 1; d <= 2; ++d) Bv().Bv_KomcoolMax[d] = 0.0f;
  for (int p = 1; p <= 2; ++p) {
    Lv().Lv_MaxTillatenTemp.at(1, p) = 999.0f;
    Lv().Lv_BörTemp.at(1, p) = -999.0f;
  }
  Open();
  EXPECT_EQ(form_.Value("coolon"), 0.0);
  EXPECT_EQ(form_.Text(ControlId("komcool", 0)), "0");
  Choose(ControlId("sort", 0));
  windows_.Clear();
  Tick("coolon", true);
  ASSERT_EQ(windows_.Count(ScriptedMessageWindows::Box::Ok_Form), 1u);
  EXPECT_EQ(windows_.Records()[0].question.Info, popt().Language().Strings(3134));
  // 100 kW over 800 m²: 125 W/m².
  EXPECT_EQ(form_.Text(ControlId("komcool", 0)), "125");
  EXPECT_EQ(Bv().Bv_KomcoolMax[1], 0.0f);  // the project only on OK
  Press("OK");
  EXPECT_EQ(host_.unloads, 1);
  EXPECT_EQ(Bv().Bv_KomcoolMax[1], 100.0f);
  EXPECT_EQ(Bv().Bv_KomcoolMax[2], 100.0f);  // one box for both user days
  EXPECT_EQ(Stored(1), (Temps{20, 18, 22, 22, 22, 22}));  // by highest and lowest: set points = highest
  EXPECT_EQ(Bl().Bl_AC[1], 1);
  EXPECT_TRUE(Marked());
}

TEST_F(VValIWhole, TheSolarLoadBoxShowsAndSwitchesWhatTheCalculationReads) {
  ASSERT_TRUE(climateTables().SOLBELASTNING);  // the climate read switched it on
  Bl().SOLBELASTNING = 0;
  Open();
  EXPECT_EQ(form_.Value("Sollast"), 1.0);
  Tick("Sollast", false);
  EXPECT_FALSE(climateTables().SOLBELASTNING);
  EXPECT_EQ(Bl().SOLBELASTNING, 0);
  Tick("Sollast", true);
  EXPECT_TRUE(climateTables().SOLBELASTNING);
  EXPECT_EQ(Bl().SOLBELASTNING, -1);
  Press("Cancel");
}

}  // namespace
}  // namespace qn7
