/*
 * Checks how FillClimateSystemDialog turns the climate work set into the state of the dialog form:
 * field texts, selected options, shown and enabled controls, and two menu entries of the main
 * window. The tests change the shared state first, then fill the dialog and read the form back.
 * The fill also writes: it stores the shown values per user day in the work set and can raise
 * message boxes, so several tests check the work set and the box records as well.
 */
#include "dialogs/hvac/climate_system_dialog_fill.h"

#include <gtest/gtest.h>

#include <string>

#include "dialogs/common/message_windows.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "platform/form_access.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class ClimateSystemDialogFill : public test::StateTest {
 protected:
  // Only the controls added here exist in the two in-memory forms, and hlp and so have gaps in
  // their indexes. Both user days start alike with limits 20 and 26, set point 23 and type 1, so a
  // test needs to change only what it is about.
  void SetUp() override {
    StateTest::SetUp();
    MapFormAccess& f = forms_.Open("V_VAL_I");
    for (int i = 0; i <= 5; ++i) f.Add("SYSTEMVAL", "OptionButton", i);
    for (int i : {0, 2, 3, 5, 7, 10}) f.Add("hlp", "CommandButton", i);
    for (int i = 0; i <= 2; ++i) f.Add("tvarde", "TextBox", i);
    for (int i : {0, 2}) f.Add("so", "Label", i);
    for (int i = 0; i <= 1; ++i) f.Add("Setpoint_on", "CheckBox", i);
    f.Add("WorkMode", "Frame", 0);
    f.Add("komcool", "TextBox", 0);
    for (const char* name : {"extrem_knapp"}) f.Add(name, "CommandButton");
    for (const char* name : {"coolon", "heaton"}) f.Add(name, "CheckBox");
    for (const char* name : {"SetLabel", "MaxLabel", "dimcool", "dimheat", "ventcool"}) f.Add(name, "Label");
    MapFormAccess& main = forms_.Open(kMainWindowFormName);
    main.Add("MNUDiagramtyp_Klimat_Temp", "Menu");
    main.Add("MNUHelp_ShowEnergy", "Menu");
    dialog_ = &f;
    main_ = &main;

    ClimateControlWorkSet& w = ClimateWork();
    for (int u = 1; u <= 2; ++u) {
      w.Lvt_MinTillatenTemp.at(u, 1) = 20.0f;
      w.Lvt_BörTemp.at(u, 1) = 23.0f;
      w.Lvt_MaxTillatenTemp.at(u, 1) = 26.0f;
      w.Bvt_Systemval[u] = 1;
    }
    // Bv() holds the stored input, apart from the work set above; the test without a system sets
    // the type to 0 in both.
    Bv().Bv_Systemval[1] = 1;
    // The texts are set by number so that the message boxes can be told apart by their wording.
    popt().Language().SetStrings(3381, "Inget system");
    popt().Language().SetStrings(3134, "Kyla utan system");
    popt().Language().SetStrings(3135, "Ange kyleffekt");
  }
  MapFormAccess& f() { return *dialog_; }
  bool Shown(const ControlId& id) { return f().Visible(id); }

  // scope_ takes a reference to forms_, so forms_ must be declared first; it is then built before
  // the scope and destroyed after it.
  MapForms forms_;
  ScopedForms scope_{forms_};
  ScopedMessageWindows boxes_;
  MapFormAccess* dialog_ = nullptr;
  MapFormAccess* main_ = nullptr;
};

TEST_F(ClimateSystemDialogFill, ACavSystemWithCoolingShowsItsLimitsAndOptions) {
  // Starts on day 2 to show that the fill switches the current user day to 1.
  runTables().USERDAY_I = 2;
  FillClimateSystemDialog(f());
  EXPECT_EQ(runTables().USERDAY_I, 1);
  // A selected option button reads -1, while a ticked check box further down reads 1.
  EXPECT_EQ(f().Value(ControlId("SYSTEMVAL", 1)), -1.0);
  EXPECT_EQ(f().Value(ControlId("SYSTEMVAL", 0)), 0.0);
  EXPECT_EQ(f().Text(ControlId("tvarde", 0)), "20");
  EXPECT_EQ(f().Text(ControlId("tvarde", 1)), "26");
  EXPECT_EQ(f().Text(ControlId("tvarde", 2)), "23");
  EXPECT_EQ(f().Value("coolon"), 1.0);
  EXPECT_EQ(f().Value("heaton"), 1.0);
  EXPECT_EQ(f().Value(ControlId("Setpoint_on", 0)), 1.0);
  EXPECT_TRUE(Shown(ControlId("tvarde", 1)));
  EXPECT_TRUE(Shown("MaxLabel"));
  EXPECT_FALSE(Shown("extrem_knapp"));
  EXPECT_FALSE(Shown(ControlId("SYSTEMVAL", 0)));
  EXPECT_TRUE(f().Enabled(ControlId("SYSTEMVAL", 3)));
  EXPECT_TRUE(main_->Enabled("MNUDiagramtyp_Klimat_Temp"));
  EXPECT_TRUE(main_->Visible("MNUHelp_ShowEnergy"));
  const ClimateControlWorkSet& w = ClimateWork();
  // The first index is the user day, the second the tvarde index, where 0 is the lowest limit and
  // 1 the highest. Day 2 is stored too, although the current day is 1.
  EXPECT_EQ(w.MemorySet_TVarde.at(1, 1), "26");
  EXPECT_EQ(w.MemorySet_TVarde.at(2, 0), "20");
  EXPECT_EQ(w.MemorySet_CoolOn[1], 1);
  EXPECT_EQ(w.MemorySet_HeatOn[2], 1);
  EXPECT_EQ(boxes_.Count(ScriptedMessageWindows::Box::Ok_Form), 0u);
}

TEST_F(ClimateSystemDialogFill, TheSystemTypeDecidesWhatIsShown) {
  ClimateWork().Bvt_Systemval[1] = 4;
  FillClimateSystemDialog(f());
  EXPECT_FALSE(f().Enabled("coolon"));
  EXPECT_TRUE(Shown("extrem_knapp"));
  EXPECT_TRUE(Shown(ControlId("hlp", 5)));
  EXPECT_FALSE(main_->Enabled("MNUDiagramtyp_Klimat_Temp"));
  EXPECT_FALSE(main_->Visible("MNUHelp_ShowEnergy"));
  EXPECT_EQ(f().Value(ControlId("SYSTEMVAL", 4)), -1.0);

  // An unknown type leaves the first group alone.
  f().SetVisible("extrem_knapp", true);
  f().SetEnabled("coolon", false);
  // No option button has index 7; button 0 ends up selected instead.
  ClimateWork().Bvt_Systemval[1] = 7;
  FillClimateSystemDialog(f());
  EXPECT_TRUE(Shown("extrem_knapp"));
  EXPECT_FALSE(f().Enabled("coolon"));
  EXPECT_EQ(f().Value(ControlId("SYSTEMVAL", 0)), -1.0);
}

// A highest limit of 100 counts as no cooling requirement, as does 150 on day 2, whereas 26 in the
// first test counts as one. The numbers themselves are not shown: both days give 999.
TEST_F(ClimateSystemDialogFill, WithoutCoolingRequirementTheHighLimitShows999) {
  ClimateWork().Lvt_MaxTillatenTemp.at(1, 1) = 100.0f;
  ClimateWork().Lvt_MaxTillatenTemp.at(2, 1) = 150.0f;
  ClimateWork().Bvt_Systemval[1] = 2;
  FillClimateSystemDialog(f());
  EXPECT_EQ(f().Value("coolon"), 0.0);
  EXPECT_EQ(f().Text(ControlId("tvarde", 1)), "999");
  // The text is set even though the field is hidden, so code that reads the field gets 999 and not
  // the 100 of the work set.
  EXPECT_FALSE(Shown(ControlId("tvarde", 1)));
  EXPECT_FALSE(Shown("SetLabel"));
  EXPECT_EQ(ClimateWork().MemorySet_CoolOn[1], 0);
  EXPECT_EQ(ClimateWork().MemorySet_CoolOn[2], 0);
  EXPECT_EQ(ClimateWork().MemorySet_TVarde.at(2, 1), "999");
  // The VAV option gives way to CAV without cooling.
  EXPECT_EQ(f().Value(ControlId("SYSTEMVAL", 1)), -1.0);
  EXPECT_EQ(f().Value(ControlId("SYSTEMVAL", 2)), 0.0);
  EXPECT_FALSE(f().Enabled(ControlId("SYSTEMVAL", 2)));
  EXPECT_FALSE(f().Enabled(ControlId("SYSTEMVAL", 3)));
}

TEST_F(ClimateSystemDialogFill, A999LimitDisablesTheCoolingOptions) {
  // Only this limit changes and type 1 stays, so the disabled option and help button follow from
  // the limit and not from the selected system.
  ClimateWork().Lvt_MaxTillatenTemp.at(1, 1) = 999.0f;
  FillClimateSystemDialog(f());
  EXPECT_FALSE(f().Enabled(ControlId("SYSTEMVAL", 2)));
  EXPECT_FALSE(f().Enabled(ControlId("hlp", 3)));
}

TEST_F(ClimateSystemDialogFill, AnUnusedSetPointIsHidden) {
  // -999 marks a set point that is not in use: the check box is cleared and the field hidden.
  ClimateWork().Lvt_BörTemp.at(1, 1) = -999.0f;
  ClimateWork().Lvt_MaxTillatenTemp.at(1, 1) = 100.0f;
  FillClimateSystemDialog(f());
  EXPECT_EQ(f().Value(ControlId("Setpoint_on", 0)), 0.0);
  EXPECT_FALSE(Shown(ControlId("tvarde", 2)));
}

TEST_F(ClimateSystemDialogFill, NoSystemWithCoolingAsksForACoolingPowerOnce) {
  ClimateControlWorkSet& w = ClimateWork();
  // Type 0 while the highest limit is still 26 means that cooling is required with no system to
  // give it. The fill then raises the power in the work set from 0 to 100 and clears both
  // DiffrentInAirTemp flags, which are set here so that the clearing can be seen.
  w.Bvt_Systemval[1] = 0;
  w.Bvt_Komcool[1] = 0.0f;
  w.Bvt_DiffrentInAirTemp.at(0, 1) = true;
  w.Bvt_DiffrentInAirTemp.at(1, 1) = true;
  Bv().Bv_Systemval[1] = 0;
  FillClimateSystemDialog(f());
  // The empty power field asks first, the cooling requirement second.
  ASSERT_EQ(boxes_.Count(ScriptedMessageWindows::Box::Ok_Form), 2u);
  EXPECT_EQ(boxes_.Records()[0].question.Info, "Inget system");
  EXPECT_EQ(boxes_.Records()[1].question.Info, "Kyla utan system");
  EXPECT_EQ(boxes_.Records()[1].question.Rtext, "Ange kyleffekt");
  // The form keeps 0 while the work set moves to 100; the second fill below starts from this
  // difference.
  EXPECT_EQ(f().Text(ControlId("komcool", 0)), "0");
  EXPECT_EQ(w.Bvt_Komcool[1], 100.0f);
  EXPECT_FALSE(w.Bvt_DiffrentInAirTemp.at(0, 1));
  EXPECT_FALSE(w.Bvt_DiffrentInAirTemp.at(1, 1));
  // With type 0 the setting turns to 1 and option 0 is visible, which the first test finds hidden
  // for type 1.
  EXPECT_EQ(popt().ShowNoClimateSystem, 1);
  EXPECT_TRUE(Shown(ControlId("SYSTEMVAL", 0)));
  EXPECT_EQ(f().Value(ControlId("SYSTEMVAL", 0)), -1.0);

  // The power field still shows 0, the limit of the working set is 100 now.
  boxes_.Clear();
  FillClimateSystemDialog(f());
  ASSERT_EQ(boxes_.Count(ScriptedMessageWindows::Box::Ok_Form), 1u);
  EXPECT_EQ(boxes_.Records()[0].question.Info, "Inget system");
}

TEST_F(ClimateSystemDialogFill, ThePowersOfTheLastRunShowInTenthsRoundedUp) {
  // The records the result window shows, per m² of 500 m², in kW: the cooling total
  // 24.68 x 0.5 = 12.34, its supply-air coil 15.5 x 0.5 = 7.75, the radiators 62.1 x 0.5 = 31.05.
  Bv().Bv_Totalyta = 500.0f;
  // The cooling total tells rounding up from rounding to the nearest tenth: 12.34 would give 12.3
  // by the nearest, and 12.4 is expected.
  YearResult().CoolTotal().SetMaxEff(0, 24.68);
  YearResult().CoolBatt().SetMaxEff(0, 15.5);
  YearResult().HeatRad().SetMaxEff(0, 62.1);
  bool aired = false;
  // The callback is optional and the other tests leave it out; the flag shows that the fill has
  // run it before returning.
  FillClimateSystemDialog(f(), [&] { aired = true; });
  EXPECT_EQ(f().Caption("dimcool"), "12.4");   // Int(123.4 + 1) / 10
  EXPECT_EQ(f().Caption("dimheat"), "31.1");   // Int(310.5 + 1) / 10
  EXPECT_EQ(f().Caption("ventcool"), "7.8");   // Int(77.5 + 1) / 10
  EXPECT_TRUE(aired);
}

}  // namespace
}  // namespace qn7
