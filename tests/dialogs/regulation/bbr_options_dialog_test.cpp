// The regulation settings window: the version list (every version the check knows kept), the
// limits the choices lead to (each version by its own rules), the flags' automatic rules, the
// shares and the geographic factor it refuses, the standard values, and what Ok and Cancel store.
#include "dialogs/regulation/bbr_options_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "common/app_state.h"
#include "runtime/convert.h"
#include "model/climate/climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "model/project_input.h"
#include "runtime/locale_signs.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/regulation/bbr_class.h"
#include "model/regulation/bbr_text_file.h"
#include "model/supply/heat_supply.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "platform/system_values.h"
#include "regulation/version_factory.h"
#include "regulation/versions/old_version.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Drives the regulation settings window without a screen: a map-backed form holds the controls by
// name, and the tests read results from the form and from the dialog's working copy WorkBBR.
// Project state such as RegulationCheck, the floor area, the heat supply and the climate site is
// written first, because Load starts a dialog from it. A test then puts a value into a control and
// calls the matching handler by hand, in that order, since the handler takes its input from the
// form. The project itself is compared only after Ok_Click or Form_Unload, which separates stored
// values from values still being edited. The version links are shared beyond one test, so the
// fixture saves and restores them.
class BBROptionsDialogTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // Replaces the shared version links, so it has to come after savedLinks was initialised.
    // Members are built before SetUp runs, which gives that order.
    InstallRegulationVersions();
    for (const char* c : {"VerComLabel", "ZonComLabel", "BuiComLabel", "BuilLightElLabel", "BuilAuxElLabel",
                          "BuilXtraElLabel", "Label1", "BuilLightEl_Act", "BuilAuxEl_Act", "BuilXtraEl_Act",
                          "AirFlowSelLabel", "Label9", "Label2", "InstalledPowerLabel", "Label5", "Label3",
                          "PrimärenergifaktorLabel", "Primärenergifaktor_Tip_Label", "Label4"})
      form.Add(c, "Label");
    for (const char* c : {"VerCom", "ZonCom", "BuiCom", "AirFlowSel", "BEN_val"}) form.Add(c, "ComboBox");
    for (const char* c : {"ZonAuto", "ElCheck", "ElCheckAuto", "StorCheck", "StorCheckAuto", "AirflowDVUT_Auto",
                          "InstalledPower_Auto", "BEN_Use"})
      form.Add(c, "CheckBox");
    for (const char* c : {"BuilLightEl", "BuilAuxEl", "BuilXtraEl", "AirFlowVal", "AirFlowVal_DVUT", "MyCool",
                          "InstalledPower", "BenVersion", "Primärenergifaktor_Text"})
      form.Add(c, "TextBox");
    // Control arrays are addressed by name and index through ControlId. Index 0 of BuilElOption is
    // the choice for values and index 1 the one for shares.
    for (int i = 0; i < 2; ++i) form.Add("BuilElOption", "OptionButton", i);
    for (int i = 0; i < 3; ++i) form.Add("Add_1_desc_Label", "Label", i);
    form.Add("BEN_Option", "CommandButton");
    appState().Pl_InputChanged = false;
    // 200 m² lies above the 50 m² limit, so the automatic size flag becomes 1 unless a test sets
    // another area before Load.
    Bv().Bv_Totalyta = 200.0f;
  }
  // Puts the saved links back before the base class tears down, so that a later test does not
  // inherit the versions installed here.
  void TearDown() override {
    regulationVersionLinks() = savedLinks;
    StateTest::TearDown();
  }
  // Each call replaces the dialog and its working copy but keeps the same form, so control
  // contents from an earlier load are still there when Form_Load runs. Project values must be set
  // before the call, and the returned reference ends with the next Load.
  BBR_Options_Dialog& Load() {
    dialog = std::make_unique<BBR_Options_Dialog>();
    dialog->Form_Load(form);
    return *dialog;
  }
  // Selects the entry and then calls the list's click handler. Only these three lists are passed
  // on; with another name the selection changes and no handler runs. Load must have been called,
  // as dialog is null until then.
  void Choose(const char* list, int entry) {
    form.SetListIndex(list, entry);
    const std::string name = list;
    if (name == "VerCom") dialog->VerCom_Click(form);
    if (name == "BuiCom") dialog->BuiCom_Click(form);
    if (name == "ZonCom") dialog->ZonCom_Click(form);
  }
  // Changes the text alone. The test has to call the box's Change handler afterwards, which lets
  // it check what that one call stores.
  void Type(const char* box, const std::string& text) { form.SetText(box, text); }
  std::string Line(int i) const { return form.Caption(ControlId("Add_1_desc_Label", i)); }

  // A copy taken at construction, thus before SetUp installs the test's versions.
  RegulationVersionLinks savedLinks = regulationVersionLinks();
  // Fixes the number signs for the test. The tests type a decimal comma, as in "0,3", and expect a
  // decimal point in shown text, as in "0.9".
  ScopedLocaleSigns signs{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes;
  MapFormAccess form{kBBROptionsFormName};
  std::unique_ptr<BBR_Options_Dialog> dialog;
};

TEST_F(BBROptionsDialogTest, TheVersionListKeepsEveryVersionTheCheckKnows) {
  struct Case {
    Integer stored;
    const char* shown;
    Integer kept;
  };
  // Versions with an entry of their own stay as they are. The others move to a listed one: 15 lies
  // below the first entry and becomes 16, 23 becomes 22, and 40 lies above the last entry and
  // becomes 33.
  for (const Case& c : {Case{15, "SVERIGE BBR 16 (2010)", 16}, Case{19, "SVERIGE BBR 19 (2011)", 19},
                        Case{21, "SVERIGE BBR 21 (2014)", 21}, Case{23, "SVERIGE BBR 22 (2015)", 22},
                        Case{24, "SVERIGE BBR 24 (2016)", 24}, Case{28, "SVERIGE BBR 28 (2019)", 28},
                        Case{29, "SVERIGE BBR 29 (2020)", 29}, Case{30, "SVERIGE BBR 30 (2021)", 30},
                        Case{31, "SVERIGE BBR 31 (2022)", 31}, Case{32, "SVERIGE BBR 32 (2023)", 32},
                        Case{33, "SVERIGE BBR 33 (2024)", 33}, Case{40, "SVERIGE BBR 33 (2024)", 33}}) {
    RegulationCheck().Version = c.stored;
    Load();
    EXPECT_EQ(form.Text("VerCom"), c.shown) << c.stored;
    EXPECT_EQ(dialog->WorkBBR.Version, c.kept) << c.stored;
  }
  // Twelve loads have run on the same form by now, so the count also shows that Form_Load does not
  // append the versions to a list filled earlier.
  EXPECT_EQ(form.ListCount("VerCom"), kBBROptionVersions);

  // A project stored with 31 keeps 31 through Ok.
  RegulationCheck().Version = 31;
  Load();
  dialog->Ok_Click();
  EXPECT_EQ(RegulationCheck().Version, 31);
}

// Calls ComputeRequirementLines directly, with no dialog loaded, so a failure here points to the
// calculation and not to the handlers or the form.
TEST_F(BBROptionsDialogTest, EachVersionGivesItsOwnLimitsAndAdditions) {
  BBR_Class check;
  struct Case {
    Integer version, code;
    Single q, qd, area, fgeo;
    const char* energy;
    const char* power;
  };
  // Premises above 50 m², 1130 m², flows 0.5: from 25 on the version's own limit, flow addition
  // 40 × 0.15 and the power additions grown with Fgeo 1.2.
  for (const Case& c : {
           // The flow 0.5 is 0.15 above 0.35, giving 40 × 0.15 = 6.0 and 70.0 + 6.0 = 76.0. The
           // area part counts the 1000 m² above 130 m²: 25.0 kW at Fgeo 1.0 is 0.025 per m², and
           // 29.0 kW at 1.2 is 0.029. Fgeo also lifts the base from 4.5 to 4.8 and the flow part
           // from 3.7 to 4.4, while the energy line stays at 76.0. With flow 0.3 and 100 m² both
           // limits are undercut, so the additions are 0.0.
           Case{29, 310, 0.5f, 0.5f, 1130.0f, 1.2f, "Max specifik energi : 70.0 + 6.0 = 76.0 kWh/m²",
                "Max installerad effekt : 4.8 + 29.0 + 4.4 = 38.2 kW"},
           Case{31, 310, 0.5f, 0.5f, 1130.0f, 1.2f, "Max specifik energi : 70.0 + 6.0 = 76.0 kWh/m²",
                "Max installerad effekt : 4.8 + 29.0 + 4.4 = 38.2 kW"},
           Case{29, 310, 0.5f, 0.5f, 1130.0f, 1.0f, "Max specifik energi : 70.0 + 6.0 = 76.0 kWh/m²",
                "Max installerad effekt : 4.5 + 25.0 + 3.7 = 33.2 kW"},
           Case{29, 110, 0.3f, 0.3f, 100.0f, 1.0f, "Max specifik energi : 90.0 + 0.0 = 90.0 kWh/m²",
                "Max installerad effekt : 4.5 + 0.0 + 0.0 = 4.5 kW"},
           // No requirement: 9999 and no additions.
           Case{29, 300, 1.2f, 1.2f, 1000.0f, 1.0f, "Max specifik energi : 9999.0 + 0.0 = 9999.0 kWh/m²",
                "Max installerad effekt : 9999.0 + 0.0 + 0.0 = 9999.0 kW"},
           Case{25, 310, 0.3f, 0.3f, 100.0f, 1.0f, "Max specifik energi : 80.0 + 0.0 = 80.0 kWh/m²",
                "Max installerad effekt : 4.5 + 0.0 + 0.0 = 4.5 kW"},
       }) {
    const BBRRequirementLines r =
        ComputeRequirementLines(check, c.version, c.code, 1, c.q, c.qd, c.area, c.fgeo, 30.0f);
    EXPECT_EQ(r.line[0], c.energy) << c.version << " " << c.code;
    // The factor is part of the message because two cases share version 29 and code 310 and differ
    // in Fgeo alone.
    EXPECT_EQ(r.line[1], c.power) << c.version << " " << c.code << " " << c.fgeo;
  }

  // Before 25 the tables of 16, 19 and 22, with the mean flow's excess capped at 0.65.
  for (Integer v : {16, 20, 24}) {
    // Versions between two tables use the older one: 16 reads table 16, 20 reads table 19 and 24
    // reads table 22.
    const Integer table = v <= 18 ? 16 : v <= 21 ? 19 : 22;
    // The table methods used below belong to OldBBRVersion. The cast gives null for an object of
    // another type, and the ASSERT then ends the test before the pointer is used.
    auto* rules = dynamic_cast<OldBBRVersion*>(check.VersionObject(table));
    ASSERT_NE(rules, nullptr);
    // The mean flow 1.2 is 0.85 above 0.35 and is cut to 0.65, as if the flow were 1.0. The area
    // 200 m² is 70 above 130. Those are the two multipliers expected below.
    const BBRRequirementLines r = ComputeRequirementLines(check, v, 310, 1, 1.2f, 0.5f, 200.0f, 1.0f, 30.0f);
    // The expected rates come from the version object itself, so this checks which table is chosen
    // and what it is multiplied by, not the table's numbers. Values passed through unchanged are
    // compared exactly, products with a float tolerance.
    EXPECT_EQ(r.energy, rules->MaxSpecifikaEnergianvändning(310, 1)) << v;
    EXPECT_FLOAT_EQ(r.energyFlow, rules->TilläggFörHögtLuftflöde(310, 1) * 0.65f) << v;
    EXPECT_FLOAT_EQ(r.powerArea, rules->TilläggFörStorArea(310, 1) * 70.0f) << v;
    EXPECT_EQ(r.um, rules->U_medel(310, 1)) << v;
  }
}

TEST_F(BBROptionsDialogTest, TheLinesFollowTheChoicesAndTheWindowsGeographicFactor) {
  BBR_Class& project = RegulationCheck();
  project.Version = 29;
  project.Byggnads_Index = 2;
  project.Primärenergifaktor_Ort = 1.2f;
  // With the automatic flags at 0 the stored values count, so the result does not depend on the
  // heat supply or on flows from a run.
  project.NormalStorlek_Auto = 0;
  project.NormalStorlek = 1;
  project.ElUppvärmt_Auto = 0;
  project.Luftflöde_DVUT_Auto = 0;
  project.Luftflöde_DVUT_Eget = 0.5f;
  // Type 3 is the choice that uses the own mean flow in Luftflöde_Eget. Together with 1130 m² and
  // factor 1.2 this rebuilds the first case of the previous test, so the same two lines are
  // expected.
  project.Luftflöde_Typ = 3;
  project.Luftflöde_Eget = 0.5f;
  Bv().Bv_Totalyta = 1130.0f;
  Load();
  EXPECT_EQ(Line(0), "Max specifik energi : 70.0 + 6.0 = 76.0 kWh/m²");
  EXPECT_EQ(Line(1), "Max installerad effekt : 4.8 + 29.0 + 4.4 = 38.2 kW");
  // Zones are for the versions before 25, the factor from 25 on.
  EXPECT_FALSE(form.Visible("ZonCom"));
  EXPECT_TRUE(form.Visible("Primärenergifaktor_Text"));

  // A new factor typed (after the box had the focus) changes the power additions at once.
  dialog->Primärenergifaktor_Text_GotFocus();
  Type("Primärenergifaktor_Text", "1");
  dialog->Primärenergifaktor_Text_Change(form);
  EXPECT_EQ(Line(1), "Max installerad effekt : 4.5 + 25.0 + 3.7 = 33.2 kW");

  // An own mean flow of 0.3 gives no flow addition.
  Type("AirFlowVal", "0,3");
  dialog->AirFlowVal_Change(form);
  EXPECT_FLOAT_EQ(dialog->WorkBBR.Luftflöde_Eget, 0.3f);
  EXPECT_EQ(Line(0), "Max specifik energi : 70.0 + 0.0 = 70.0 kWh/m²");

  // Version 22 shows its zones and the factor goes.
  Choose("VerCom", 4);
  EXPECT_EQ(dialog->WorkBBR.Version, 22);
  EXPECT_TRUE(form.Visible("ZonCom"));
  EXPECT_FALSE(form.Visible("Primärenergifaktor_Text"));
  // Showing the list is not enough: the version choice must also have filled it with that
  // version's zones.
  EXPECT_GT(form.ListCount("ZonCom"), 1);
}

TEST_F(BBROptionsDialogTest, TheFlagsFollowHeatSupplyAndFloorArea) {
  struct Case {
    Single power, area;
    int electric, larger;
  };
  // The electric flag follows the power per floor area. 1.0 kW on 100 m² is 10 W/m² and gives 0,
  // 1.1 kW is 11 W/m² and gives 1, and 1.0 kW on 50 m² is 20 W/m² and gives 1. An area of 0 gives
  // 0 whatever the power. The size flag needs more than 50 m², so exactly 50 gives 0 here.
  for (const Case& c : {Case{1.0f, 100.0f, 0, 1}, Case{1.1f, 100.0f, 1, 1}, Case{1.0f, 50.0f, 1, 0},
                        Case{5.0f, 0.0f, 0, 0}}) {
    MyPrimEnergy()->InstalledElectricPower = c.power;
    Bv().Bv_Totalyta = c.area;
    RegulationCheck().Version = 22;
    RegulationCheck().ElUppvärmt_Auto = 1;
    RegulationCheck().NormalStorlek_Auto = 1;
    RegulationCheck().Byggnads_Index = 0;
    Load();
    EXPECT_EQ(form.Value("ElCheck"), c.electric) << c.power << " " << c.area;
    EXPECT_EQ(dialog->WorkBBR.ElUppvärmt, c.electric) << c.power << " " << c.area;
    // While the automatic rule decides, the box only shows the result and cannot be ticked by the
    // user.
    EXPECT_FALSE(form.Enabled("ElCheck"));
    EXPECT_EQ(form.Value("StorCheck"), c.larger) << c.area;
  }

  // Unticking the automatic box brings back the project's flag, not the working copy's.
  RegulationCheck().ElUppvärmt = 0;
  MyPrimEnergy()->InstalledElectricPower = 10.0f;
  Bv().Bv_Totalyta = 100.0f;
  Load();
  EXPECT_EQ(dialog->WorkBBR.ElUppvärmt, 1);
  form.SetValue("ElCheckAuto", 0);
  dialog->ElCheckAuto_Click(form);
  EXPECT_EQ(form.Value("ElCheck"), 0);
  EXPECT_EQ(dialog->WorkBBR.ElUppvärmt, 0);
  EXPECT_TRUE(form.Enabled("ElCheck"));

  // The size rule of the version choice: below 50 m² 0, from 50 m² a later type forces 1.
  dialog->SetBBRcodes(form, 1, 40.0f);
  EXPECT_EQ(form.Value("StorCheck"), 0);
  EXPECT_FALSE(form.Enabled("StorCheck"));
  dialog->SetBBRcodes(form, 2, 50.0f);
  EXPECT_EQ(form.Value("StorCheck"), 1);
  EXPECT_FALSE(form.Enabled("StorCheck"));
  // Type 1 at the same 50 m² forces nothing, so the box that the two calls before had locked is
  // open again.
  dialog->SetBBRcodes(form, 1, 50.0f);
  EXPECT_TRUE(form.Enabled("StorCheck"));
}

TEST_F(BBROptionsDialogTest, AirFlowsPowerAndCoolingTakeTheOwnValueOnlyWhereTheUserGivesIt) {
  BBR_Class& project = RegulationCheck();
  project.Version = 22;
  project.Byggnads_Index = 2;  // premises: the flow gives an addition
  project.Luftflöde_Typ = 1;
  project.Luftflöde_Eget = 0.9f;
  project.Luftflöde_DVUT_Auto = 0;
  project.Luftflöde_DVUT_Eget = 0.6f;
  // The power starts as automatic, so the box first shows the 12 kW of the heat supply and is
  // locked.
  project.Effekt_MaxInstallerad_Auto = 1;
  MyPrimEnergy()->InstalledElectricPower = 12.0f;
  Load();
  // A mean flow of the run: shown, not editable, and the own value stays.
  EXPECT_FALSE(form.Enabled("AirFlowVal"));
  // The handler is called although the box is disabled, because a text set by code can raise
  // Change as well. It has to leave the own value alone while another flow than the own one is
  // selected.
  Type("AirFlowVal", "2");
  dialog->AirFlowVal_Change(form);
  EXPECT_FLOAT_EQ(dialog->WorkBBR.Luftflöde_Eget, 0.9f);
  // Selecting the own flow writes the stored 0.9 back into the box and drops the "2" typed before.
  form.SetListIndex("AirFlowSel", 3);
  dialog->AirFlowSel_Click(form);
  EXPECT_TRUE(form.Enabled("AirFlowVal"));
  EXPECT_EQ(form.Text("AirFlowVal"), "0.9");
  EXPECT_EQ(dialog->WorkBBR.Luftflöde_Typ, 3);
  // The line is compared with its earlier text instead of a fixed one. The excess over 0.35 goes
  // from 0.55 at flow 0.9 to the cap of 0.65 at 1.2, so the addition changes. Two flows of 1.0 or
  // more would give the same line.
  const std::string before = Line(0);
  Type("AirFlowVal", "1,2");
  dialog->AirFlowVal_Change(form);
  EXPECT_FLOAT_EQ(dialog->WorkBBR.Luftflöde_Eget, 1.2f);
  EXPECT_NE(Line(0), before);

  // The flow at the design temperature: ticking and unticking keeps the automatic value as own.
  EXPECT_EQ(form.Text("AirFlowVal_DVUT"), "0.6");
  form.SetValue("AirflowDVUT_Auto", 1);
  dialog->AirflowDVUT_Auto_Click(form);
  // Read while the box is ticked, so this is the automatic flow. After unticking it has replaced
  // the own value 0.6 that the project was loaded with.
  const Single automatic = dialog->WorkBBR.GetLuftflöde_DVUT();
  form.SetValue("AirflowDVUT_Auto", 0);
  dialog->AirflowDVUT_Auto_Click(form);
  EXPECT_FLOAT_EQ(dialog->WorkBBR.Luftflöde_DVUT_Eget, automatic);

  // The installed power of the heat supply with one decimal; own values only when unticked.
  EXPECT_EQ(form.Text("InstalledPower"), "12.0");
  EXPECT_FALSE(form.Enabled("InstalledPower"));
  // The click must come before the typing: it sets the automatic flag in the working copy to 0,
  // and only then is a typed power taken as the own value.
  form.SetValue("InstalledPower_Auto", 0);
  dialog->InstalledPower_Auto_Click(form);
  Type("InstalledPower", "7,5");
  dialog->InstalledPower_Change(form);
  EXPECT_FLOAT_EQ(dialog->WorkBBR.Effekt_MaxInstallerad_Eget, 7.5f);
  EXPECT_EQ(dialog->WorkBBR.Effekt_MaxInstallerad_Auto, 0);

  // No automatic box or list governs this value, so the typed number is stored directly.
  Type("MyCool", "2,5");
  dialog->MyCool_Change(form);
  EXPECT_FLOAT_EQ(dialog->WorkBBR.Frikyla_ÄrVärde, 2.5f);
}

TEST_F(BBROptionsDialogTest, VersionsUpTo21TurnTheAutomaticZoneOff) {
  RegulationCheck().Version = 22;
  RegulationCheck().Zon_Auto = 1;
  // Zone 9 is more than the list holds. The selection has to be held to the last entry, since the
  // stored number cannot be used as a list position.
  RegulationCheck().zon = 9;
  Load();
  EXPECT_TRUE(form.Enabled("ZonAuto"));
  EXPECT_EQ(form.Value("ZonAuto"), 1);
  // A stored zone beyond the list selects its last entry.
  EXPECT_EQ(form.ListIndex("ZonCom"), form.ListCount("ZonCom") - 1);
  Choose("VerCom", 3);  // 21
  EXPECT_EQ(form.Value("ZonAuto"), 0);
  EXPECT_FALSE(form.Enabled("ZonAuto"));
  // The flag in the working copy is cleared together with the tick, otherwise Ok would store an
  // automatic zone for a version that does not offer it.
  EXPECT_EQ(dialog->WorkBBR.Zon_Auto, 0);
}

TEST_F(BBROptionsDialogTest, TheClimateSiteGivesTheAutomaticZoneAndTheFactorHint) {
  SVEBY16_DataClass& sites = MyClimate().D();
  // A site in zone 2 with a factor of its own, and one without a factor.
  int zoneTwo = 0, noFactor = 0;
  // Searches the climate data for fitting sites instead of naming them, so the test does not
  // depend on their order. It takes the first match of each kind and stops when both are found.
  for (int n = 1; n <= 300 && (zoneTwo == 0 || noFactor == 0); ++n) {
    // The value 999 marks a site without a factor. The second search also asks for a nearest site
    // of at least 1, because that number is used for a lookup below.
    if (zoneTwo == 0 && sites.BBR(n) == 2.0f && sites.PrimEnergyFaktor(n) != 999.0f) zoneTwo = n;
    if (noFactor == 0 && sites.PrimEnergyFaktor(n) == 999.0f && sites.NearPrimEnergyFaktorOrt(n) >= 1.0f) noFactor = n;
  }
  // Both must be found before going on: 0 means that no site is chosen, which would test something
  // else.
  ASSERT_GT(zoneTwo, 0);
  ASSERT_GT(noFactor, 0);

  projectInput().SVEBY16 = 0;
  Load();
  EXPECT_EQ(form.Caption("Primärenergifaktor_Tip_Label"), "");

  projectInput().SVEBY16 = static_cast<Integer>(zoneTwo);
  RegulationCheck().Version = 22;
  RegulationCheck().Zon_Auto = 1;
  // The stored zone 1 would select entry 0. The site lies in zone 2, which is entry 1, so the
  // selection shows that the automatic zone wins over the stored one.
  RegulationCheck().zon = 1;
  Load();
  EXPECT_EQ(form.ListIndex("ZonCom"), 1);
  EXPECT_EQ(form.Caption("Primärenergifaktor_Tip_Label"),
            "Orten:" + sites.SiteName(zoneTwo, 0) + " har enligt Boverket faktor:" + CStr(sites.PrimEnergyFaktor(zoneTwo)));

  projectInput().SVEBY16 = static_cast<Integer>(noFactor);
  Load();
  // The nearest site is stored as a floating-point site number. It is turned into an integer to
  // look up that site's name and factor for the hint.
  const int near = CInt(static_cast<double>(sites.NearPrimEnergyFaktorOrt(noFactor)));
  EXPECT_EQ(form.Caption("Primärenergifaktor_Tip_Label"),
            "Boverket har ej angivit faktor för orten " + sites.SiteName(noFactor, 0) +
                "\rnärmaste ort med angiven faktor är:" + sites.SiteName(near, 0) +
                " med faktor:" + CStr(sites.PrimEnergyFaktor(near)));
}

TEST_F(BBROptionsDialogTest, PropertyElectricityStoresValuesAndRefusesSharesOutsideTheWhole) {
  // Sort 0 means that the boxes hold values and 1 that they hold shares. The two are kept in
  // separate fields, so the share 20 waits here while values are typed.
  RegulationCheck().Fastighetsel_Sort = 0;
  RegulationCheck().Fastighetsel_Maskiner_Andel = 20.0f;
  Load();
  Type("BuilAuxEl", "7");
  dialog->BuilEl_Change(form, 1);
  EXPECT_FLOAT_EQ(dialog->WorkBBR.Fastighetsel_Maskiner, 7.0f);

  // The switch to shares keeps the typed value and shows the share.
  form.SetValue(ControlId("BuilElOption", 1), -1);
  form.SetValue(ControlId("BuilElOption", 0), 0);
  dialog->BuilElOption_Click(form, 1, true);
  EXPECT_FLOAT_EQ(dialog->WorkBBR.Fastighetsel_Maskiner, 7.0f);
  EXPECT_EQ(dialog->WorkBBR.Fastighetsel_Sort, 1);
  EXPECT_EQ(form.Text("BuilAuxEl"), "20");
  EXPECT_EQ(form.Caption("BuilAuxElLabel"), "Andel av maskinel är fastighetsel [%]");

  // Each text lies outside 0 to 100. The share keeps its last accepted value, 20, and the box
  // turns red; the colour number has red in its lowest byte.
  for (const char* refused : {"-5", "100,5", "250"}) {
    Type("BuilAuxEl", refused);
    dialog->BuilEl_Change(form, 1);
    EXPECT_FLOAT_EQ(dialog->WorkBBR.Fastighetsel_Maskiner_Andel, 20.0f) << refused;
    EXPECT_EQ(form.BackColor("BuilAuxEl"), 0x000000FF) << refused;
  }
  // Both ends of the range belong to it. The first accepted text also has to turn the box white
  // again after the red left by "250".
  for (const char* taken : {"0", "100", "40"}) {
    Type("BuilAuxEl", taken);
    dialog->BuilEl_Change(form, 1);
    EXPECT_EQ(form.BackColor("BuilAuxEl"), 0x00FFFFFF) << taken;
  }
  EXPECT_FLOAT_EQ(dialog->WorkBBR.Fastighetsel_Maskiner_Andel, 40.0f);
}

TEST_F(BBROptionsDialogTest, TheGeographicFactorIsTakenOnlyTypedAndInRange) {
  RegulationCheck().Version = 29;
  RegulationCheck().Primärenergifaktor_Ort = 1.1f;
  Load();
  // Before the box had the focus a change stores nothing.
  Type("Primärenergifaktor_Text", "1,5");
  dialog->Primärenergifaktor_Text_Change(form);
  EXPECT_FLOAT_EQ(dialog->WorkBBR.Primärenergifaktor_Ort, 1.1f);

  dialog->Primärenergifaktor_Text_GotFocus();
  // The cases run in order on one dialog, so stored is the last accepted factor and not always the
  // typed one. After "1,5" the texts "2" and "0,75" leave 1.5, and after "1,9" the texts "0,7" and
  // "1,95" leave 1.9.
  struct Case {
    const char* text;
    Single stored;
    std::int32_t color;
  };
  // The rule's factors run from 0,8 to 1,9, both taken (Kiruna's is 1,9); 0,75 is refused.
  for (const Case& c : {Case{"1,5", 1.5f, 0x00FFFFFF}, Case{"2", 1.5f, 0x000000FF}, Case{"0,75", 1.5f, 0x000000FF},
                        Case{"0,8", 0.8f, 0x00FFFFFF}, Case{"1,9", 1.9f, 0x00FFFFFF}, Case{"0,7", 1.9f, 0x000000FF},
                        Case{"1,95", 1.9f, 0x000000FF}}) {
    Type("Primärenergifaktor_Text", c.text);
    dialog->Primärenergifaktor_Text_Change(form);
    EXPECT_FLOAT_EQ(dialog->WorkBBR.Primärenergifaktor_Ort, c.stored) << c.text;
    EXPECT_EQ(form.BackColor("Primärenergifaktor_Text"), c.color) << c.text;
  }
}

TEST_F(BBROptionsDialogTest, StandardUseChoiceShowsAndHidesItsVersion) {
  Load();
  EXPECT_FALSE(form.Visible("BenVersion"));
  EXPECT_FALSE(form.Visible("BEN_Use"));
  EXPECT_FALSE(form.Visible("BEN_Option"));
  form.SetListIndex("BEN_val", 1);
  dialog->BEN_val_Click(form);
  EXPECT_EQ(dialog->WorkBBR.BenVersion, 1.0f);
  EXPECT_EQ(form.Text("BenVersion"), "1");
  EXPECT_TRUE(form.Visible("BenVersion"));
  // The other direction: the typed version moves the list to entry 0, which hides the version's
  // controls again. List and box must agree whichever of them is changed.
  Type("BenVersion", "0");
  dialog->BenVersion_Change(form);
  EXPECT_EQ(dialog->WorkBBR.BenVersion, 0.0f);
  EXPECT_EQ(form.ListIndex("BEN_val"), 0);
  EXPECT_FALSE(form.Visible("Label3"));
}

TEST_F(BBROptionsDialogTest, StandardValuesGoAndComeBackAndAMissingFileIsReported) {
  // A standard file left by an earlier run would make the first MNUGet_Click succeed, so the
  // folder is removed before the missing file is tested.
  std::filesystem::remove_all(AppDataFolder() / "QN7");
  RegulationCheck().Version = 22;
  RegulationCheck().Byggnads_Index = 2;
  Load();
  dialog->WorkBBR.Frikyla_ÄrVärde = 3.0f;
  // The result is the error text, empty on success. A failed read must leave the working copy as
  // it was.
  const std::string missing = dialog->MNUGet_Click(form);
  EXPECT_NE(missing.find("BBRStandard.txt"), std::string::npos);
  EXPECT_EQ(dialog->WorkBBR.Version, 22);
  EXPECT_EQ(dialog->WorkBBR.Byggnads_Index, 2);

  // Stores version 22 and building type 2 as the standard values. The choices after it move both
  // away, so that reading them back is visible.
  EXPECT_EQ(dialog->MNUSet_Click(), "");
  Choose("VerCom", 9);  // 28
  Choose("BuiCom", 0);
  dialog->WorkBBR.Frikyla_ÄrVärde = 5.0f;
  EXPECT_EQ(dialog->MNUGet_Click(form), "");
  EXPECT_EQ(dialog->WorkBBR.Version, 22);
  EXPECT_EQ(form.Text("VerCom"), "SVERIGE BBR 22 (2015)");
  EXPECT_EQ(dialog->WorkBBR.Byggnads_Index, 2);
  // The value was 3.0 when the standard was stored and is 5.0 now. It stays 5.0, so it is not
  // among the values that reading the standard brings back.
  EXPECT_EQ(dialog->WorkBBR.Frikyla_ÄrVärde, 5.0f);
  std::filesystem::remove_all(AppDataFolder() / "QN7");
}

TEST_F(BBROptionsDialogTest, OkStoresAndMarksTheProjectCancelStoresNothing) {
  BBR_Class& project = RegulationCheck();
  project.Version = 22;
  // Entry 4 is where version 22 stands in the list. Position and size flag are set to what loading
  // produces, otherwise Ok would find a difference although the user changed nothing.
  project.Version_Index = 4;
  project.Byggnads_Index = 0;
  project.NormalStorlek = 1;  // what the automatic size gives 200 m²
  project.Frikyla_ÄrVärde = 0.0f;
  const double before = Pv().Pv_ChangeTime;

  // Cancel: the window closes without Ok; the project keeps what it had.
  Load();
  Choose("BuiCom", 2);
  Type("MyCool", "2,5");
  dialog->MyCool_Change(form);
  EXPECT_FLOAT_EQ(dialog->WorkBBR.Frikyla_ÄrVärde, 2.5f);
  // Closing is a static call and has no access to a working copy, so the edits above cannot reach
  // the project through it.
  BBR_Options_Dialog::Form_Unload();
  EXPECT_EQ(project.Byggnads_Index, 0);
  EXPECT_EQ(project.Frikyla_ÄrVärde, 0.0f);
  EXPECT_EQ(Pv().Pv_ChangeTime, before);

  // Ok without a change marks nothing.
  Load();
  // The new Load dropped the cancelled edits. Ok returns whether the project was changed, and
  // without a change the change time stays as well.
  EXPECT_FALSE(dialog->Ok_Click());
  EXPECT_EQ(Pv().Pv_ChangeTime, before);

  // Ok with changes stores them and marks the project.
  Load();
  Choose("BuiCom", 2);
  Type("MyCool", "2,5");
  dialog->MyCool_Change(form);
  EXPECT_TRUE(dialog->Ok_Click());
  EXPECT_EQ(project.Byggnads_Index, 2);
  EXPECT_FLOAT_EQ(project.Frikyla_ÄrVärde, 2.5f);
  // The change time is the project's mark. It is compared as different, since its value depends on
  // when the test runs.
  EXPECT_NE(Pv().Pv_ChangeTime, before);
}

}  // namespace
}  // namespace qn7
