// The two-column climate-control system dialog on a form held in maps: what its load shows and
// remembers, what its OK refuses and hands over, what a system choice and the details button do
// to the working set, the holiday column's layout, help, the version buttons, the solar load and
// what V_CAV asks of it.
#include "dialogs/hvac/v_val_ii_load_ok.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/app_state.h"
#include "dialogs/common/message_windows.h"
#include "dialogs/hvac/v_cav_fields.h"
#include "dialogs/hvac/v_val_ii_dialog.h"
#include "dialogs/hvac/v_val_ii_load_form_fixture.h"
#include "model/hvac/climate_control_transfers.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/regulation/bbr_class.h"
#include "model/run/balance_tables.h"
#include "model/run/class_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class VValIILoadTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    Prepare();
  }
  // A fresh program with the texts and the pointer the tests look at; cases of a table start here.
  void Fresh() {
    ResetAllState();
    Prepare();
  }
  void Prepare() {
    pointers.clear();
    mainWindowServices().SetMousePointer = [this](Integer p) { pointers.push_back(p); };
    for (Integer n : {0, 587, 3145, 3146, 3362, 3374, 3375, 3376, 3377, 3378, 3379, 3380, 3383, 3384, 3991, 9940})
      popt().Language().SetStrings(n, "<" + std::to_string(n) + ">");
  }
  void TearDown() override {
    mainWindowServices().SetMousePointer = nullptr;
    test::StateTest::TearDown();
  }

  // A user day's stored set points (day, night) and cooling flag, in the project and, as the
  // dialog's opening copies them, in the working set.
  static void StoreUserDay(Integer u, Integer system, Integer ac, Single lowDay, Single lowNight, Single setDay,
                           Single setNight, Single highDay, Single highNight) {
    LvInput& lv = Lv();
    ClimateControlWorkSet& w = ClimateWork();
    Bv().Bv_Systemval.at(u) = system;
    w.Bvt_Systemval.at(u) = system;
    Bl().Bl_AC.at(u) = ac;
    w.Blt_AC.at(u) = ac;
    w.Blt_ACnight.at(u) = ac;
    const Single low[] = {lowDay, lowNight}, set[] = {setDay, setNight}, high[] = {highDay, highNight};
    for (Integer p = 1; p <= 2; ++p) {
      lv.Lv_MinTillatenTemp.at(u, p) = w.Lvt_MinTillatenTemp.at(u, p) = low[p - 1];
      lv.Lv_BörTemp.at(u, p) = w.Lvt_BörTemp.at(u, p) = set[p - 1];
      lv.Lv_MaxTillatenTemp.at(u, p) = w.Lvt_MaxTillatenTemp.at(u, p) = high[p - 1];
    }
  }

  std::string Text(const std::string& box) const { return v.form.Text(box); }
  double Value(const ControlId& box) const { return v.form.Value(box); }
  bool Visible(const ControlId& box) const { return v.form.Visible(box); }

  test::VValIIOnMaps v;
  ScriptedMessageBoxes boxes;
  ScopedMessageWindows windows;
  std::vector<Integer> pointers;
};

// ---- Load ----------------------------------------------------------------------------------

TEST_F(VValIILoadTest, LoadShowsTheStoredSetPointsAndRemembersThem) {
  // User day 1: CAV with cooling by day and night; user day 2: exhaust air, no cooling (999).
  StoreUserDay(1, 1, 1, 20, 16, 24, 25, 26, 27);
  StoreUserDay(2, 4, 0, 18, 15, 999, 999, 999, 999);
  v.dialog.Form_Load();

  EXPECT_EQ(runTables().USERDAY_I, 1);
  EXPECT_EQ(v.dialog.PowerLimitShown, 0);
  const char* const memory1[] = {"20", "26", "24"};  // k 0, 1, 2
  const char* const memory1Night[] = {"16", "27", "25"};  // k 10, 11, 12
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(v.dialog.TVardeMemory(1, k), memory1[k]) << k;
    EXPECT_EQ(v.dialog.TVardeMemory(1, 10 + k), memory1Night[k]) << k;
  }
  EXPECT_EQ(v.dialog.TVardeMemory(2, 0), "18");
  EXPECT_EQ(v.dialog.TVardeMemory(2, 11), "999");

  // Column 1 cooled: the stored set points stand in its boxes after the boxes' click handling.
  EXPECT_EQ(Value("CoolDemand_Day_1"), 1);
  EXPECT_EQ(Value("CoolDemand_Night_1"), 1);
  EXPECT_EQ(Text("Temp_Lowest_Day_1"), "20");
  EXPECT_EQ(Text("Temp_CoolSet_Day_1"), "24");
  EXPECT_EQ(Text("Temp_Highest_Day_1"), "26");
  EXPECT_EQ(Text("Temp_Lowest_Night_1"), "16");
  EXPECT_EQ(Text("Temp_CoolSet_Night_1"), "25");
  EXPECT_EQ(Text("Temp_Highest_Night_1"), "27");
  // The memories of column 1's day: lowest day 20 + 1 and lowest night 16 + 1.
  EXPECT_EQ(v.dialog.CoolSetMemory(0, 1, 1), 21.0f);
  EXPECT_EQ(v.dialog.HighestTempMemory(0, 1, 1), 17.0f);

  // Column 2 without cooling: both boxes unticked, the memories lowest + 1 (19 by day, 16 by
  // night), the day box disabled by the exhaust-air system.
  EXPECT_EQ(Value("CoolDemand_Day_2"), 0);
  EXPECT_EQ(Value("CoolDemand_Night_2"), 0);
  EXPECT_FALSE(v.form.Enabled("CoolDemand_Day_2"));
  EXPECT_EQ(v.dialog.CoolSetMemory(0, 2, 1), 19.0f);
  EXPECT_EQ(v.dialog.HighestTempMemory(0, 2, 1), 19.0f);
  EXPECT_EQ(v.dialog.CoolSetMemory(0, 2, 2), 16.0f);
  EXPECT_EQ(v.dialog.HighestTempMemory(0, 2, 2), 16.0f);
  EXPECT_EQ(Text("Temp_Lowest_Night_2"), "15");

  // The systems are chosen in both columns and the details buttons say which.
  EXPECT_EQ(Value(ControlId("SYSTEMVAL_1", 1)), -1);
  EXPECT_EQ(Value(ControlId("SYSTEMVAL_2", 4)), -1);
  EXPECT_EQ(v.form.ToolTipText("Setting_1"), " Ändra detaljer i CAV System");
  EXPECT_EQ(v.form.ToolTipText("Setting_2"), " Ändra detaljer i Frånluftssystem");
  // What the load put into the controls is no edit.
  EXPECT_EQ(Value("ChangedValues"), 0);
  EXPECT_FALSE(Visible("ChangedValues"));
}

TEST_F(VValIILoadTest, ANightCoolingSetPointOf999LeavesColumnOneUncooled) {
  // Lv_BörTemp(1, 2) = 999: no cooling, whatever the day holds.
  StoreUserDay(1, 1, 0, 21, 17, 24, 999, 26, 999);
  StoreUserDay(2, 1, 0, 21, 17, 999, 999, 999, 999);
  v.dialog.Form_Load();
  EXPECT_EQ(Value("CoolDemand_Day_1"), 0);
  EXPECT_EQ(Value("CoolDemand_Night_1"), 0);
  // Both memories of a day part take its lowest + 1: 22 by day, 18 by night.
  EXPECT_EQ(v.dialog.CoolSetMemory(0, 1, 1), 22.0f);
  EXPECT_EQ(v.dialog.HighestTempMemory(0, 1, 1), 22.0f);
  EXPECT_EQ(v.dialog.CoolSetMemory(0, 1, 2), 18.0f);
  EXPECT_EQ(v.dialog.HighestTempMemory(0, 1, 2), 18.0f);
  // The memory of the cooling follows the unticked box: the OK then commits no cooling for
  // user day 1 (999 in its highest temperatures and set points).
  EXPECT_EQ(v.dialog.CoolOnMemory.at(1), 0);
  EXPECT_EQ(VValIIOkInput(v.dialog).CoolOn.at(1), 0);
}

TEST_F(VValIILoadTest, AWaterBorneCoolingFlagOpensAndIsRememberedAsTicked) {
  // Bl_AC -1 (water-borne cooling): a check box cannot hold -1, the load must not fail on it.
  StoreUserDay(1, 3, -1, 20, 16, 24, 25, 26, 27);
  StoreUserDay(2, 1, 0, 20, 16, 999, 999, 999, 999);
  ASSERT_NO_THROW(v.dialog.Form_Load());
  for (int s : {0, 3, 10}) {
    EXPECT_EQ(v.dialog.CoolDemandBySystem(s, 1), 1) << s;
    EXPECT_EQ(v.dialog.CoolDemandNightBySystem(s, 1), 1) << s;
    EXPECT_EQ(v.dialog.CoolDemandNightBySystem(s, 2), 0) << s;
  }
  // The working flag keeps its -1 for the commit.
  EXPECT_EQ(ClimateWork().Blt_AC.at(1), -1);
}

TEST_F(VValIILoadTest, LoadShowsTheSplitTheBenPicturesTheNoSystemOptionAndThePowerLimits) {
  struct Case {
    const char* name;
    Integer split;
    Single ben;
    Integer system1;
    bool holiday;
    int height, barTop;
    bool noneShown;
  };
  const Case cases[] = {
      {"split, BEN, no system", 1, 2.0f, 0, true, 7455, 6000, true},
      {"no split, CAV", 0, 0.0f, 1, false, 4860, 3000, false},
  };
  for (const Case& c : cases) {
    Fresh();
    test::VValIIOnMaps d;
    StoreUserDay(1, c.system1, 0, 20, 16, 999, 999, 999, 999);
    StoreUserDay(2, 1, 0, 20, 16, 999, 999, 999, 999);
    Bl().HVACDAY = c.split;
    popt().ShowNoClimateSystem = 0;
    RegulationCheck().BenVersion = c.ben;
    // Power limits: user day 1's panel and its cooling coil (slot 4), user day 2's baffles (slot 7).
    Bv().Bv_PowerLimitOn.at(1, 0) = 1;
    Bv().Bv_PowerLimitOn.at(1, 2) = 1;
    Bv().Bv_PowerLimitValue.at(1, 2) = 12.5f;
    Bv().Bv_PowerLimitOn.at(2, 3) = 1;
    Bv().Bv_PowerLimitValue.at(2, 3) = 3.0f;
    d.dialog.Form_Load();

    EXPECT_EQ(d.form.Value("SplitWorkdayAndHoloday"), c.split) << c.name;
    for (const ControlId& id : {ControlId("DayType", 0), ControlId("DayType", 1), ControlId("SystemFrame_2"),
                                ControlId("TempFrame_2"), ControlId("ShapeRed")})
      EXPECT_EQ(d.form.Visible(id), c.holiday) << c.name << " " << id.name;
    EXPECT_EQ(d.host.height, c.height) << c.name;
    EXPECT_EQ(d.host.barTop, c.barTop) << c.name;
    EXPECT_EQ(d.form.Visible(ControlId("BEN_Picture", 0)), c.ben > 0) << c.name;
    EXPECT_EQ(d.form.Visible(ControlId("BEN_Picture", 1)), c.ben > 0) << c.name;
    EXPECT_EQ(d.form.Visible(ControlId("SYSTEMVAL_1", 0)), c.noneShown) << c.name;
    EXPECT_EQ(d.form.Visible(ControlId("SYSTEMVAL_2", 0)), c.noneShown) << c.name;

    EXPECT_EQ(d.form.Value(ControlId("PowerLimit", 0)), 1) << c.name;
    EXPECT_EQ(d.form.Value(ControlId("PowerLimit", 1)), 0) << c.name;
    EXPECT_EQ(d.form.Value(ControlId("PowerLimit_On_1", 1)), 1) << c.name;
    EXPECT_EQ(d.form.Value(ControlId("PowerLimit_On_1", 0)), 0) << c.name;
    EXPECT_EQ(d.form.Value(ControlId("PowerLimit_On_2", 2)), 1) << c.name;
    const Integer flags[] = {1, 0, 0, 0, 1, 0, 0, 1};
    const Single values[] = {0, 0, 0, 0, 12.5f, 0, 0, 3.0f};
    for (int slot = 0; slot <= 7; ++slot) {
      EXPECT_EQ(d.dialog.Bl_PowerLimitSaved.at(slot), flags[slot]) << c.name << " slot " << slot;
      EXPECT_EQ(d.dialog.Bv_PowerLimitSaved.at(slot), values[slot]) << c.name << " slot " << slot;
    }
  }
}

// ---- Activation ----------------------------------------------------------------------------

TEST_F(VValIILoadTest, ActivationSetsTheToolTipsAndTheWidth) {
  ClimateWork().Bvt_Systemval.at(1) = 2;
  ClimateWork().Bvt_Systemval.at(2) = 5;
  v.dialog.PowerLimitShown = 1;
  v.dialog.Form_Activate();
  EXPECT_EQ(v.form.ToolTipText("Setting_1"), " Ändra detaljer i VAV System");
  EXPECT_EQ(v.form.ToolTipText("Setting_2"), " Ändra detaljer i Självdrag");
  const char* const tips[] = {"<3374>", "<3376>", "<3377>", "<3378>"};
  const int options[] = {0, 2, 3, 4};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(v.form.ToolTipText(ControlId("SYSTEMVAL_1", options[i])), tips[i]);
    EXPECT_EQ(v.form.ToolTipText(ControlId("SYSTEMVAL_2", options[i])), tips[i]);
  }
  const std::string cav =
      "<3375>\n Väljs Behovstyrd temperatur kommer inblåsningstemperaturen varieras så aktuellt flöde ger rätt "
      "kylbehovet, dock lägst enligt indata.";
  EXPECT_EQ(v.form.ToolTipText(ControlId("SYSTEMVAL_1", 1)), cav);
  EXPECT_EQ(v.form.ToolTipText(ControlId("SYSTEMVAL_2", 1)), cav);
  // Option 5 keeps the tool tip the translation gave it: an option shows its caption.
  EXPECT_EQ(v.form.ToolTipText(ControlId("SYSTEMVAL_2", 5)), "Självdrag");
  for (const char* box : {"SettingWindows_1", "SettingWindows_2"}) EXPECT_EQ(v.form.ToolTipText(box), "<3379>");
  EXPECT_EQ(v.form.ToolTipText(ControlId("text", 0)), "<3145>");
  EXPECT_EQ(v.form.ToolTipText(ControlId("text", 6)), "<3145>");
  EXPECT_EQ(v.form.ToolTipText("MaxLabel_2"), "<3146>");
  EXPECT_EQ(v.form.ToolTipText("SetLabel_1"), "<3380>");
  EXPECT_EQ(v.host.width, kVValIIWideWidth);
  v.dialog.PowerLimitShown = 0;
  v.dialog.Form_Activate();
  EXPECT_EQ(v.host.width, kVValIINarrowWidth);
}

// ---- OK, cancel and closing ----------------------------------------------------------------

TEST_F(VValIILoadTest, OkWithoutAChangeBeepsClosesAndStoresNothing) {
  StoreUserDay(1, 1, 1, 20, 16, 24, 25, 26, 27);
  v.dialog.Form_Load();
  // A working copy that differs from the project, left there by a sub-dialog.
  ClimateWork().Lvt_MinTillatenTemp.at(1, 1) = 30.0f;
  v.host.calls.clear();
  v.dialog.Ok_Click();
  EXPECT_EQ(boxes.Beeps().size(), 1u);
  EXPECT_EQ(v.host.calls, std::vector<std::string>{"Unload"});
  EXPECT_EQ(Lv().Lv_MinTillatenTemp.at(1, 1), 20.0f);
  EXPECT_EQ(appState().Pl_InputChanged, false);
}

TEST_F(VValIILoadTest, OkRefusesASetPointOutOfOrderInEitherColumnAndStoresNothing) {
  struct Case {
    const char* name;
    const char* box;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      // Column 2 by day: set point 27 above the highest 26.
      {"holiday set point above highest", "Temp_CoolSet_Day_2", "27", "<3362>"},
      // A lowest temperature no Single holds.
      {"lowest beyond a Single", "Temp_Lowest_Night_1", "1e39", "<9940>"},
  };
  for (const Case& c : cases) {
    Fresh();
    ScriptedMessageBoxes scripted;
    test::VValIIOnMaps d;
    StoreUserDay(1, 1, 1, 20, 16, 24, 25, 26, 27);
    StoreUserDay(2, 1, 1, 20, 16, 24, 25, 26, 27);
    d.dialog.Form_Load();
    d.form.SetText(c.box, c.text);
    d.dialog.MarkEdited();
    d.host.calls.clear();
    d.dialog.Ok_Click();
    ASSERT_EQ(scripted.Prompts().size(), 1u) << c.name;
    EXPECT_EQ(scripted.Prompts()[0], c.message) << c.name;
    EXPECT_TRUE(d.host.calls.empty()) << c.name;
    // Nothing reached the project; the memories keep following the boxes.
    EXPECT_EQ(Lv().Lv_BörTemp.at(2, 1), 24.0f) << c.name;
    EXPECT_EQ(Lv().Lv_MinTillatenTemp.at(1, 2), 16.0f) << c.name;
    EXPECT_EQ(appState().Pl_InputChanged, false) << c.name;
    EXPECT_EQ(d.dialog.TVardeMemory(2, 2), c.box == std::string("Temp_CoolSet_Day_2") ? "27" : "24") << c.name;
    EXPECT_EQ(d.dialog.TVardeMemory(1, 10), c.box == std::string("Temp_Lowest_Night_1") ? "1e39" : "16") << c.name;
  }
}

TEST_F(VValIILoadTest, TheMemoriesFollowTheBoxesAndTheCommitTakesTheControls) {
  StoreUserDay(1, 1, 1, 20, 16, 24, 25, 26, 27);
  StoreUserDay(2, 1, 0, 18, 15, 999, 999, 999, 999);
  v.dialog.Form_Load();
  v.form.SetText("Temp_Lowest_Day_1", "21");
  v.form.SetText("Temp_CoolSet_Day_1", "23");
  v.form.SetValue("CoolDemand_Night_1", 0);
  v.form.SetText("Temp_Lowest_Day_2", "19");
  v.form.SetValue("SplitWorkdayAndHoloday", 1);
  v.form.SetValue(ControlId("PowerLimit", 1), 1);
  v.form.SetValue(ControlId("PowerLimit_On_2", 2), 1);
  v.form.SetText(ControlId("PowerLimit_Value_2", 2), "4,5");
  v.dialog.Setting_Click(2);

  // The memories hold what the boxes show; column 1 cools by day only, its hidden night boxes
  // keep the stored night values (the night flag, not the set points, switches the night off).
  const char* const day1[] = {"21", "26", "23"};
  const char* const night1[] = {"16", "27", "25"};
  const char* const day2[] = {"19", "999", "999"};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(v.dialog.TVardeMemory(1, k), day1[k]) << k;
    EXPECT_EQ(v.dialog.TVardeMemory(1, 10 + k), night1[k]) << k;
    EXPECT_EQ(v.dialog.TVardeMemory(2, k), day2[k]) << k;
  }
  EXPECT_EQ(v.dialog.CoolOnMemory.at(1), 1);
  EXPECT_EQ(v.dialog.CoolOnMemory.at(2), 0);

  const ClimateDialogOkInput input = VValIIOkInput(v.dialog);
  EXPECT_EQ(input.TVarde(1, 0), "21");
  EXPECT_EQ(input.CoolOn.at(1), 1);
  EXPECT_EQ(input.workholi, 1);
  EXPECT_EQ(input.shownUserDay, 2);
  EXPECT_TRUE(input.changedValues);  // the split box is an edit
  EXPECT_EQ(input.powerLimits.panelOn[0], 0);
  EXPECT_EQ(input.powerLimits.panelOn[1], 1);
  EXPECT_EQ(input.powerLimits.rowOn[0][2], 0);
  EXPECT_EQ(input.powerLimits.rowOn[1][2], 1);
  EXPECT_EQ(input.powerLimits.rowValue[1][2], "4,5");
}

TEST_F(VValIILoadTest, CancelAndClosingLeaveTheDialogAndTheMainWindow) {
  CavCopies().Ps_VentDialogName = "V_VAL";
  v.dialog.Cancel_Click();
  EXPECT_EQ(v.host.calls, std::vector<std::string>{"Unload"});
  EXPECT_EQ(pointers, std::vector<Integer>{kPointerDefault});
  v.dialog.Form_Unload();
  EXPECT_EQ(CavCopies().Ps_VentDialogName, "");
  EXPECT_EQ(v.host.calls.back(), "Unlock");
  // ChPara does nothing.
  const std::vector<std::string> before = v.host.calls;
  v.dialog.OnEvent("ChPara", kNoIndex, "Click");
  EXPECT_EQ(v.host.calls, before);
}

// ---- System choice -------------------------------------------------------------------------

TEST_F(VValIILoadTest, VavInColumnOneCoolsBothUserDaysByNightAlsoWithTheHolidayColumnHidden) {
  v.dialog.ShowHolyday(false);
  ASSERT_FALSE(Visible("TempFrame_2"));
  v.dialog.OnEvent("SYSTEMVAL_1", system_choice::kVav, "MouseDown");
  const ClimateControlWorkSet& w = ClimateWork();
  EXPECT_EQ(w.Bvt_Systemval.at(1), 2);
  for (Integer u = 1; u <= 2; ++u) {
    EXPECT_EQ(w.Blt_AC.at(u), 1) << u;
    EXPECT_EQ(w.Blt_ACnight.at(u), 1) << u;
    EXPECT_EQ(Value(ControlId("CoolDemand_Night_" + std::to_string(u))), 1) << u;
    // The day box's click handling shows the night box from these.
    EXPECT_EQ(v.dialog.CoolDemandNightBySystem(0, u), 1) << u;
  }
  EXPECT_EQ(Value("CoolDemand_Day_1"), 1);
  EXPECT_EQ(Value("CoolDemand_Day_2"), 0);
  EXPECT_EQ(v.form.ToolTipText("Setting_1"), " Ändra detaljer i VAV System");
  // Choosing a system is an edit.
  EXPECT_EQ(Value("ChangedValues"), 1);
  EXPECT_TRUE(Visible("ChangedValues"));
}

TEST_F(VValIILoadTest, ANightFlagOfMinusOneShowsTheNightBoxTicked) {
  ClimateWork().Blt_AC.at(1) = -1;
  ClimateWork().Blt_ACnight.at(1) = -1;
  ASSERT_NO_THROW(v.dialog.SelectSystem(1, system_choice::kVav));
  EXPECT_EQ(Value("CoolDemand_Night_1"), 1);
  EXPECT_EQ(ClimateWork().Blt_AC.at(1), 1);
}

TEST_F(VValIILoadTest, TheDayCoolingBoxFollowsTheSystemType) {
  struct Step {
    Integer system;
    double day;
    bool enabled;
  };
  // From an unticked box: exhaust air and natural draught untick and disable it; CAV enables it
  // without ticking; water-borne cooling ticks it; none leaves it ticked; VAV ticks it.
  const Step steps[] = {{4, 0, false}, {1, 0, true}, {5, 0, false}, {0, 0, true},
                        {3, 1, true},  {0, 1, true}, {4, 0, false}, {2, 1, true}};
  for (const Step& s : steps) {
    v.dialog.OnEvent("SYSTEMVAL_2", s.system, "MouseDown");
    EXPECT_EQ(Value("CoolDemand_Day_2"), s.day) << s.system;
    EXPECT_EQ(v.form.Enabled("CoolDemand_Day_2"), s.enabled) << s.system;
    EXPECT_EQ(ClimateWork().Bvt_Systemval.at(2), s.system);
  }
  // Choosing with the keyboard changes the selected button and nothing else.
  v.dialog.OnEvent("SYSTEMVAL_2", 4, "Click");
  EXPECT_EQ(ClimateWork().Bvt_Systemval.at(2), 2);
}

// ---- Details -------------------------------------------------------------------------------

TEST_F(VValIILoadTest, TheDetailsButtonPreparesV_CavByTheSystemType) {
  struct Case {
    Integer system;
    Integer caption;
    int explain2;
    bool hideSchema;
    Integer ac, twoFlow;
    Single forcedNight;
  };
  // Column 2 with its day box ticked and Bl_ACcopy 1, two flows 0 and forced night cooling 1.
  const Case cases[] = {
      {1, 3385, -1, false, 1, 0, 1.0f},  {2, 3386, 1, false, 1, -1, 1.0f}, {3, 2460, 0, true, -1, 0, 1.0f},
      {4, 2436, 0, false, 1, 0, 0.0f},   {5, 3991, 0, false, 1, 0, 0.0f},  {7, 0, -1, false, 1, 0, 1.0f},
  };
  for (const Case& c : cases) {
    Fresh();
    test::VValIIOnMaps d;
    ClimateControlWorkSet& w = ClimateWork();
    w.Bvt_Systemval.at(2) = c.system;
    w.Blt_AC.at(2) = 1;
    w.Blt_TwoFlow.at(2) = 0;
    w.Blt_ForcedNightCool.at(2) = 1.0f;
    d.form.SetValue("CoolDemand_Day_2", 1);
    d.dialog.OnEvent("Setting_2", kNoIndex, "Click");
    EXPECT_EQ(runTables().USERDAY_I, 2) << c.system;
    EXPECT_EQ(d.dialog.CoolOnColumn, 2) << c.system;
    ASSERT_EQ(d.host.calls, std::vector<std::string>{"ShowVCav V_VAL_II_2"}) << c.system;
    const SystemSettingsOpening& o = d.host.openings.back();
    EXPECT_TRUE(o.open) << c.system;
    EXPECT_EQ(o.captionText, c.caption) << c.system;
    EXPECT_EQ(o.explain2, c.explain2) << c.system;
    EXPECT_EQ(o.showHideSchema, c.hideSchema) << c.system;
    EXPECT_FALSE(o.hideExplain0) << c.system;
    EXPECT_EQ(w.Blt_AC.at(2), c.ac) << c.system;
    EXPECT_EQ(w.Blt_TwoFlow.at(2), c.twoFlow) << c.system;
    EXPECT_EQ(w.Blt_ForcedNightCool.at(2), c.forcedNight) << c.system;
    // The hourglass until V_CAV's load puts the pointer back.
    EXPECT_EQ(pointers.back(), kPointerHourglass) << c.system;
  }
}

TEST_F(VValIILoadTest, TheDetailsButtonTakesTheSetPointsOfItsColumn) {
  ClimateControlWorkSet& w = ClimateWork();
  w.Bvt_Systemval.at(1) = 1;
  // Ticking the day box fills its boxes from the memories: the set points are typed after it.
  v.form.SetValue("CoolDemand_Day_1", 1);
  v.form.SetText("Temp_Lowest_Day_1", "21,5");
  v.form.SetText("Temp_CoolSet_Day_1", "24");
  v.form.SetText("Temp_Highest_Day_1", "26");
  v.form.SetText("Temp_Lowest_Night_1", "1e39");
  v.form.SetText("Temp_CoolSet_Night_1", "25");
  v.form.SetText("Temp_Highest_Night_1", "27");
  w.Lvt_MinTillatenTemp.at(1, 2) = 17.0f;

  // Cooling by day only (Bl_ACcopy 1, night 0).
  w.Blt_AC.at(1) = 1;
  w.Blt_ACnight.at(1) = 0;
  v.dialog.Setting_Click(1);
  EXPECT_EQ(w.Lvt_MinTillatenTemp.at(1, 1), 21.5f);
  EXPECT_EQ(w.Lvt_BörTemp.at(1, 1), 24.0f);
  EXPECT_EQ(w.Lvt_MaxTillatenTemp.at(1, 1), 26.0f);
  // A number no Single holds leaves the working copy as it was.
  EXPECT_EQ(w.Lvt_MinTillatenTemp.at(1, 2), 17.0f);
  EXPECT_EQ(w.Lvt_BörTemp.at(1, 2), 999.0f);
  EXPECT_EQ(w.Lvt_MaxTillatenTemp.at(1, 2), 999.0f);

  // Water-borne cooling (-1) writes 999 whatever the boxes show.
  w.Blt_AC.at(1) = -1;
  w.Blt_ACnight.at(1) = 1;
  v.dialog.Setting_Click(1);
  EXPECT_EQ(w.Lvt_BörTemp.at(1, 1), 999.0f);
  EXPECT_EQ(w.Lvt_MaxTillatenTemp.at(1, 1), 999.0f);
  EXPECT_EQ(w.Lvt_BörTemp.at(1, 2), 25.0f);
  EXPECT_EQ(w.Lvt_MaxTillatenTemp.at(1, 2), 27.0f);

  // Without the day box ticked the column has no cooling and V_CAV hides its explanation.
  v.form.SetValue("CoolDemand_Day_1", 0);
  w.Blt_AC.at(1) = 1;
  v.dialog.Setting_Click(1);
  EXPECT_EQ(w.Blt_AC.at(1), 0);
  EXPECT_TRUE(v.host.openings.back().hideExplain0);
}

TEST_F(VValIILoadTest, TheDetailsOfNoSystemShowOnlyTheMessage) {
  ClimateWork().Bvt_Systemval.at(1) = 0;
  v.dialog.Setting_Click(1);
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "<3383>\n<587>0");
  EXPECT_EQ(boxes.Records()[0].title, "<3384>");
  EXPECT_TRUE(v.host.calls.empty());
  EXPECT_EQ(pointers, (std::vector<Integer>{kPointerHourglass, kPointerDefault}));
}

TEST_F(VValIILoadTest, TheWindowOpeningDialogOpensFromBothColumnsAndCountsAsAnEdit) {
  for (const char* button : {"SettingWindows_1", "SettingWindows_2"}) v.dialog.OnEvent(button, kNoIndex, "Click");
  EXPECT_EQ(v.host.calls, (std::vector<std::string>{"ShowWindowOpening", "ShowWindowOpening"}));
  EXPECT_EQ(Value("ChangedValues"), 1);
}

// ---- Holiday column ------------------------------------------------------------------------

TEST_F(VValIILoadTest, UntickingTheSplitHidesTheHolidayColumnButNotATickedPowerLimitPanel) {
  v.form.SetValue(ControlId("PowerLimit", 1), 1);
  v.form.SetValue("SplitWorkdayAndHoloday", 1);
  EXPECT_TRUE(Visible("TempFrame_2"));
  EXPECT_EQ(v.host.height, 7455);
  v.form.SetValue("SplitWorkdayAndHoloday", 0);
  EXPECT_FALSE(Visible("TempFrame_2"));
  EXPECT_FALSE(Visible("SystemFrame_2"));
  EXPECT_FALSE(Visible(ControlId("DayType", 1)));
  EXPECT_TRUE(Visible("PowerLimit_2"));
  EXPECT_EQ(v.host.height, 4860);
  EXPECT_EQ(v.host.barTop, 3000);
  EXPECT_EQ(Value("ChangedValues"), 1);
  // Without PowerLimit(1) the panel goes with the column.
  v.form.SetValue(ControlId("PowerLimit", 1), 0);
  v.form.SetValue("SplitWorkdayAndHoloday", 1);
  v.form.SetValue("SplitWorkdayAndHoloday", 0);
  EXPECT_FALSE(Visible("PowerLimit_2"));
  // The wide form while a power-limit panel is shown.
  v.dialog.PowerLimitShown = 1;
  v.dialog.ShowHolyday(true);
  EXPECT_EQ(v.host.width, 16020);
}

// ---- Help, input version, solar load -------------------------------------------------------

TEST_F(VValIILoadTest, HelpShowsTextZeroAndPointingNotesTheControl) {
  v.dialog.OnEvent("hlp", 8, "Click");
  ASSERT_EQ(windows.Count(ScriptedMessageWindows::Box::Infobox), 1u);
  EXPECT_EQ(windows.Records().back().text, "<0>");
  v.dialog.Help_Button = 5;
  v.dialog.OnEvent("BEN_Picture", 1, "MouseMove");
  EXPECT_EQ(v.dialog.Help_DagTyp, 2);
  EXPECT_EQ(v.dialog.Help_Button, 0);
  EXPECT_EQ(v.dialog.Help_Index, 1);
}

TEST_F(VValIILoadTest, TheVersionButtonsCloseAndOpenTheDialogOfTheirVersion) {
  const Integer versions[] = {2016, 2017, 2018};
  for (int i = 0; i < 3; ++i) {
    v.host.calls.clear();
    v.dialog.OnEvent("Command_2018", i, "Click");
    EXPECT_EQ(appState().VentDialogVersion, versions[i]);
    EXPECT_EQ(v.host.calls, (std::vector<std::string>{"Unload", "OpenVentDialog"})) << i;
  }
}

TEST_F(VValIILoadTest, UntickingTheSolarLoadZeroesTheSolarGainsOfTheCurrentUserDayOnly) {
  GainsByClass& gains = balanceTables().Lv_PowerSet;
  for (int u = 1; u <= 2; ++u)
    for (int kind = 0; kind <= 4; ++kind)
      for (int dp = 1; dp <= 2; ++dp)
        for (int c = kClassMin; c <= kClassMax; ++c) gains.at(u, kind, dp, c) = 5.0f;
  runTables().USERDAY_I = 2;
  Bl().SOLBELASTNING = kTrue16;
  v.form.At("Sollast").value = 1;
  v.form.SetValue("Sollast", 0);
  EXPECT_EQ(Bl().SOLBELASTNING, 0);
  int zeroed = 0;
  for (int dp = 1; dp <= 2; ++dp)
    for (int c = kClassMin; c <= kClassMax; ++c) zeroed += gains.at(2, 4, dp, c) == 0.0f;
  EXPECT_EQ(zeroed, 2 * 201);
  EXPECT_EQ(gains.at(1, 4, 1, 0), 5.0f);
  EXPECT_EQ(gains.at(2, 3, 2, kClassMax), 5.0f);
}

// ---- What V_CAV asks of its opener ---------------------------------------------------------

TEST_F(VValIILoadTest, V_CavReadsTheColumnWhoseDetailsWereOpened) {
  v.form.SetValue("SplitWorkdayAndHoloday", 1);
  EXPECT_TRUE(v.dialog.DaySplitOn());
  v.form.SetText("Temp_Lowest_Day_2", "19,5");
  v.form.SetText("Temp_Highest_Day_2", "25");
  v.form.SetText("Temp_Highest_Day_1", "28");
  v.dialog.CoolOnColumn = 2;
  EXPECT_FALSE(v.dialog.CoolingRequirementOn());
  EXPECT_EQ(v.dialog.LowestDayTemperature(), 19.5f);
  // Without cooling by day there is no highest temperature for the design flow.
  EXPECT_EQ(v.dialog.DesignFlowForm()->Text(ControlId("tvarde", 1)), "999");
  // Ticking the box proposes its memory; the user's highest temperature is typed after it.
  v.form.SetValue("CoolDemand_Day_2", 1);
  v.form.SetText("Temp_Highest_Day_2", "25");
  EXPECT_TRUE(v.dialog.CoolingRequirementOn());
  EXPECT_EQ(v.dialog.DesignFlowForm()->Text(ControlId("tvarde", 1)), "25");

  v.form.SetValue("ChangedValues", 0);
  v.form.SetVisible("ChangedValues", false);
  v.dialog.MarkEdited();
  EXPECT_EQ(Value("ChangedValues"), 1);
  EXPECT_TRUE(Visible("ChangedValues"));
  v.dialog.SetOpenerEnabled(false);
  v.dialog.SetOpenerEnabled(true);
  EXPECT_EQ(v.host.calls, (std::vector<std::string>{"Disable", "Enable"}));
}

}  // namespace
}  // namespace qn7
