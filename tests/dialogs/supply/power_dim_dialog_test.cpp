// The dimensioning heating power window's logic on a map form: conversions, the settings'
// defaults, loading, the inputs' reactions, and the lock and release (the run counted through
// the run driver's hook).
#include "dialogs/supply/power_dim_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "app/model_settings_parts.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/settings_links.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class PowerDimRecord : public test::StateTest {};

TEST_F(PowerDimRecord, GiveDataFillsBothUnitsAndNoFloorAreaGivesZero) {
  Bv().Bv_Totalyta = 400.0f;
  EffDimMatrix m{};
  GiveData(m, 1, 12.0f, 1);  // 12 kW on 400 m2 = 12000 / 400 = 30 W/m2
  EXPECT_FLOAT_EQ(m.at(1, 1), 12.0f);
  EXPECT_FLOAT_EQ(m.at(1, 0), 30.0f);
  GiveData(m, 0, 30.0f, 0);  // 30 W/m2 x 400 m2 = 12 kW
  EXPECT_FLOAT_EQ(m.at(0, 0), 30.0f);
  EXPECT_FLOAT_EQ(m.at(0, 1), 12.0f);
  EXPECT_FLOAT_EQ(Totaleffekt(PerSquarMeter(7.5f)), 7.5f);
  Bv().Bv_Totalyta = 0.0f;
  GiveData(m, 0, 5.0f, 1);
  EXPECT_FLOAT_EQ(m.at(0, 0), 0.0f);
  EXPECT_FLOAT_EQ(m.at(0, 1), 5.0f);
}

TEST_F(PowerDimRecord, NewSettingsGiveTheRecordItsDefaults) {
  InstallModelSettingsParts();
  ASSERT_TRUE(settingsLinks().RunDefaults);
  settingsLinks().RunDefaults();
  const EffDimRecord& e = Bv().EffDim;
  EXPECT_EQ(e.I_Temp_Bv, 1);
  EXPECT_EQ(e.UA_Bv, 1);
  EXPECT_FLOAT_EQ(e.I_Temp, 20.0f);
  EXPECT_EQ(e.DiffDay, 1);
  EXPECT_EQ(e.Fixed, 0);
  for (int z = 0; z <= 1; ++z)
    for (int s = 0; s <= 1; ++s) {
      EXPECT_FLOAT_EQ(e.DUT_Eg.at(z, s), -9.0f);
      EXPECT_FLOAT_EQ(e.EUT_Eg.at(z, s), -26.0f);
    }
}

void AddPowerDimControls(MapFormAccess& f) {
  for (const char* box : {"I_Temp", "UA"}) f.Add(box, "TextBox");
  for (int i = 0; i <= 3; ++i) f.Add("TempDUT_Eg", "TextBox", i);
  for (int i = 0; i <= 1; ++i) {
    f.Add("TempEUT_Eg", "TextBox", i);
    f.Add("FreeEff_Eg", "TextBox", i);
    for (const char* label : {"FreeEff_QnB", "FreeEff_QnL", "FreeEff_QnI", "FreeEff_QnU", "FreeEff_Qn", "TempEUT_Qn",
                              "EffTotal"})
      f.Add(label, "Label", i);
  }
  for (int i = 0; i <= 3; ++i) {
    f.Add("TempDUT_Qn", "Label", i);
    f.Add("DUT_Eff", "Label", i);
  }
  for (int i = 0; i <= 9; ++i) {
    f.Add("EUT_Eff", "Label", i);
    f.Add("temp", "Label", i);
  }
  for (int i = 0; i <= 10; ++i) f.Add("EffL", "Label", i);
  for (int i = 0; i <= 2; ++i) {
    f.Add("Dag_l", "Label", i);
    f.Add("Natt_l", "Label", i);
    f.Add("DUT", "OptionButton", i);
  }
  f.Add("UA_ls", "Label");
  for (int i = 0; i <= 1; ++i) f.Add("EUT", "OptionButton", i);
  for (int i = 0; i <= 5; ++i) f.Add("FreeEff_EGS", "CheckBox", i);
  for (const char* check : {"I_Temp_Qn", "UA_Qn", "DiffDay", "Temptyp", "Sort", "FreeEff"}) f.Add(check, "CheckBox");
}

// The state of the design-power routine's own test: coldest classes -40 (day) and -30 (night),
// the run's lowest used class -36, a unit without fans or leakage, 50 % heat recovery.
class PowerDimWindow : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    RunTables& rt = runTables();
    BalanceTables& bt = balanceTables();
    BvInput& bv = Bv();
    rt.USERDAY_I = 1;
    rt.Kv_LowestClass.at(0) = -40;
    rt.Kv_LowestClass.at(1) = -40;
    rt.Kv_LowestClass.at(2) = -30;
    rt.Kv_LowestTemp.at(0) = -20.0f;
    rt.Kv_LowestTemp.at(1) = -20.0f;
    rt.Kv_HighestTemp.at(1) = 20.0f;
    for (Integer p = 0; p <= 2; ++p) bt.Kv_LowestUsedClass.at(p) = -36;
    for (Integer p = 1; p <= 2; ++p) {
      rt.Lv_SupplyAirTemp.at(1, p, -36) = 18.0f;
      bt.Lv_SupplyAirFlow.at(1, p, -36) = 1.0f;
      bt.Lv_PowerSet.at(1, 2, p, -36) = 2.0f;  // internal heat, W/m2
    }
    bv.Bv_Totalyta = 100.0f;
    bv.Bv_Systemval.at(1) = 1;
    bv.Bv_InAirProtected.at(1) = -99.0f;
    bv.Bv_Verkningsgrad.at(1) = 50.0f;
    bv.Bv_SupplyAirFlow_Dim.at(1) = 2.0f;
    Lv().Lv_MinTillatenTemp.at(1, 1) = 20.0f;
    rt.Lv_EnvelopeUA.at(6) = 300.0f;  // 300 + 200 W/K = 0.5 kW/K
    rt.Lv_EnvelopeUA.at(8) = 200.0f;
    SetEffDimDefaults(Bv().EffDim);
    AddPowerDimControls(form);
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) { ++runs; };
  }
  void TearDown() override {
    runDriverHook() = nullptr;
    StateTest::TearDown();
  }
  std::string Caption(const char* name, int index) const { return form.Caption(ControlId(name, index)); }
  std::string Text(const char* name, int index) const { return form.Text(ControlId(name, index)); }
  void Type(const char* name, int index, const std::string& text, Integer code) {
    dlg.ActiveInput = code;
    form.SetText(ControlId(name, index), text);
    dlg.Text_Change(form, name, index);
  }
  void Uncount(PowerDimDialog& d) {
    form.SetValue("FreeEff", 0);
    for (int k = 0; k <= 5; ++k) form.SetValue(ControlId("FreeEff_EGS", k), 0);
    d.Choice_Click(form);
  }

  MapFormAccess form{kPowerDimFormName};
  PowerDimDialog dlg;
  int runs = 0;
};

TEST_F(PowerDimWindow, LoadingShowsDayAndNightAndPrimesTheOwnTemperatures) {
  Bv().EffDim.DiffDay = 0;
  dlg.Form_Load(form);
  EXPECT_EQ(dlg.LoadState, 2);
  EXPECT_NE(form.Value("DiffDay"), 0);
  EXPECT_TRUE(form.Visible(ControlId("Dag_l", 0)));
  EXPECT_TRUE(form.Visible(ControlId("DUT_Eff", 0)));
  // The program's design temperature: day -40/2, night -30/2; the UA temperature -36/2.
  EXPECT_EQ(Caption("TempDUT_Qn", 0), "-18.0");
  EXPECT_EQ(Caption("TempDUT_Qn", 2), "-20.0");
  EXPECT_EQ(Caption("TempDUT_Qn", 3), "-15.0");
  EXPECT_EQ(Text("TempDUT_Eg", 0), "-20.0");
  EXPECT_EQ(Text("TempDUT_Eg", 2), "-20.0");
  EXPECT_EQ(Text("TempDUT_Eg", 1), "-15.0");
  EXPECT_EQ(Text("TempDUT_Eg", 3), "-15.0");
  EXPECT_EQ(Text("UA", kNoIndex), "0.500");
  EXPECT_EQ(Caption("EffL", 0), "[W/m²]");
  EXPECT_EQ(Caption("EffL", 10), "[l/s.m²]");
  // No choice stored: the window shows the six kinds counted, own free heat not (126), and the
  // project keeps its 0 until the lock stores a choice. (20 - -18) x 0.5 kW/K / 100 m2 = 190 W/m2
  // less the internal heat 2 W/m2 and the ventilation's (18 - 20) x 1 l/(s m2) x 1.2156 =
  // -2.4312 W/m2 (ground slab and sun give 0): 190 - 2 + 2.4312 = 190.43.
  EXPECT_EQ(form.Value("FreeEff"), 0);
  for (int k = 0; k <= 5; ++k) EXPECT_NE(form.Value(ControlId("FreeEff_EGS", k)), 0) << k;
  EXPECT_EQ(Bv().EffDim.DUTEff_Choise, 0);
  EXPECT_EQ(Caption("DUT_Eff", 2), "190.00");
  EXPECT_EQ(Caption("FreeEff_QnU", 0), "2.00");
  EXPECT_EQ(Caption("FreeEff_QnL", 0), "-2.43");
  EXPECT_EQ(Caption("DUT_Eff", 0), "190.43");
  // A second refresh leaves the typed own temperatures alone.
  form.SetText(ControlId("TempDUT_Eg", 1), "-7");
  dlg.Calc(form);
  EXPECT_EQ(Text("TempDUT_Eg", 1), "-7");
  EXPECT_EQ(runs, 0);
}

TEST_F(PowerDimWindow, InputsReactOnlyToTheUsersTyping) {
  dlg.Form_Load(form);
  // Without day and night apart, typing the night's own temperature fills all four boxes and
  // chooses the own design temperature.
  form.SetValue("DiffDay", 0);
  dlg.DiffDay_Click(form);
  Type("TempDUT_Eg", 1, "-12", kPowerDimInputOwnDut + 1);
  for (int i = 0; i <= 3; ++i) EXPECT_EQ(Text("TempDUT_Eg", i), "-12") << i;
  EXPECT_NE(form.Value(ControlId("DUT", 1)), 0);
  EXPECT_EQ(form.Value(ControlId("DUT", 0)), 0);
  // Both day parts now take the right-hand column: equal results.
  EXPECT_EQ(Caption("DUT_Eff", 0), Caption("DUT_Eff", 1));
  EXPECT_EQ(Caption("TempDUT_Qn", 2), "-12.0");

  // A change set by the program (focus elsewhere) starts nothing.
  dlg.ActiveInput = 0;
  form.SetText("UA", "9");
  dlg.Text_Change(form, "UA", kNoIndex);
  EXPECT_NE(form.Value("UA_Qn"), 0);
  Type("I_Temp", kNoIndex, "22", kPowerDimInputIndoorTemp);
  EXPECT_EQ(form.Value("I_Temp_Qn"), 0);
  dlg.I_Temp_Qn_Click(form);
  EXPECT_EQ(Text("I_Temp", kNoIndex), "20");
  EXPECT_EQ(dlg.HelpText(13), dlg.HelpText(-1));  // no help of its own
  EXPECT_EQ(dlg.ActiveInput, kPowerDimInputHelp);
}

TEST_F(PowerDimWindow, SortSwitchesTheOwnFreeHeatAndTheUnits) {
  Bv().Bv_Totalyta = 400.0f;
  Bv().EffDim.Sort = 1;
  dlg.Form_Load(form);
  EXPECT_EQ(Caption("EffL", 1), "[kW]");
  EXPECT_EQ(Caption("EffL", 10), "[l/s]");
  form.SetText(ControlId("FreeEff_Eg", 1), "12");
  form.SetValue("Sort", 0);
  dlg.Sort_Click(form);
  EXPECT_EQ(Text("FreeEff_Eg", 1), "30");  // 12 kW x 1000 / 400 m2
  EXPECT_EQ(Caption("EffL", 1), "[W/m²]");
}

TEST_F(PowerDimWindow, LockStoresThePowersAndRunsAgainReleaseReturns) {
  Bv().Bv_Totalyta = 500.0f;
  Bv().EffDim.Sort = 1;
  dlg.Form_Load(form);
  Uncount(dlg);
  // (20 - -18) x 0.5 kW/K = 19 kW for the whole building, nothing counted off.
  ASSERT_EQ(Caption("DUT_Eff", 2), "19.00");
  ASSERT_EQ(Caption("DUT_Eff", 0), "19.00");
  form.SetValue("DiffDay", 0);
  dlg.DiffDay_Click(form);
  Type("TempEUT_Eg", 1, "20", kPowerDimInputOwnEut + 1);  // as warm as indoors
  ASSERT_TRUE(dlg.ok_Click(form));
  const EffDimRecord& e = Bv().EffDim;
  EXPECT_EQ(e.Fixed, 1);
  EXPECT_EQ(e.Sort, 1);
  EXPECT_EQ(e.DiffDay, 0);
  EXPECT_EQ(e.EUT_Choise, 1);
  EXPECT_EQ(e.DUTEff_Choise, 256);
  for (int z = 0; z <= 1; ++z) {
    EXPECT_FLOAT_EQ(e.DUTEff.at(z, 1), 19.0f) << z;
    EXPECT_FLOAT_EQ(e.DUTEff.at(z, 0), 38.0f) << z;   // 19 kW x 1000 / 500 m2
    EXPECT_FLOAT_EQ(e.DUTEffA.at(z, 0), 38.0f) << z;  // the building's power the results use
    EXPECT_FLOAT_EQ(e.EUTEffA.at(z, 0), 0.0f) << z;   // own intake temperature = indoor: no recovery
    EXPECT_FLOAT_EQ(e.EUT_Eg.at(z, 0), 20.0f) << z;
  }
  // The run after the lock replaces the result set; the hook stands in for it here.
  EXPECT_FLOAT_EQ(static_cast<float>(YearResult().BuildingHeat().Eff(1)), 38.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(YearResult().BuildingHeat().Eff(2)), 38.0f);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(appState().CurrentOperation, "Lås dim effekt");

  dlg.Use_st_Click();
  EXPECT_EQ(e.Fixed, 0);
  EXPECT_EQ(e.Sort, 0);
  EXPECT_EQ(e.DUTEff_Choise, 0);
  EXPECT_FLOAT_EQ(e.DUTEff.at(0, 1), 19.0f);  // kept, no longer used
  EXPECT_EQ(runs, 2);
  PowerDimDialog again;
  again.Form_Load(form);
  EXPECT_EQ(Caption("EffL", 0), "[W/m²]");
  for (int k = 0; k <= 5; ++k) EXPECT_NE(form.Value(ControlId("FreeEff_EGS", k)), 0) << k;
  EXPECT_NE(form.Value(ControlId("DUT", 0)), 0);
}

TEST_F(PowerDimWindow, NoFloorAreaRefusesTheLock) {
  dlg.Form_Load(form);
  Bv().Bv_Totalyta = 0.0f;
  dlg.Calc(form);
  EXPECT_EQ(Caption("DUT_Eff", 0), "0.00");
  ScriptedMessageBoxes boxes;
  const EffDimRecord before = Bv().EffDim;
  EXPECT_FALSE(dlg.ok_Click(form));
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(Bv().EffDim.Fixed, 0);
  EXPECT_EQ(Bv().EffDim.DUTEff_Choise, before.DUTEff_Choise);
  EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace qn7
