/*
 * Drives the older sheet's handlers directly on an in-memory form and checks the controls, the
 * project record and the run's tables afterwards. Form_Load carries the stored record into the
 * controls, and OK_Settings_Click and ok_Click carry them back through StoreSettings, so the load
 * and store tests lean on the same record layout. Message boxes, the print dialog, the printer and
 * the timers are replaced by recorders or by functions set in olderSheetLinks and
 * resultOutputLinks. Those links are shared by the whole process, which is why the fixture saves
 * and restores them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "common/app_state.h"
#include "runtime/locale_signs.h"
#include "dialogs/regulation/older_energy_sheet.h"
#include "dialogs/regulation/requirement_sheet.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/project_input.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "platform/shell.h"
#include "results/output/result_output_links.h"
#include "settings/printer_prop.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
// Named apart from the folder's other tests, which share a unity build.
namespace older_sheet_form_test {

// Colours have red in the lowest byte, so 0x000000FF is pure red and not blue.
constexpr std::int32_t kRed = 0x000000FF;
constexpr std::int32_t kWhite = 0x00FFFFFF;

// Common ground for the tests below: a form with the sheet's controls but no Form_Load yet, so the
// version list is empty and the sheet holds its initial values until a test loads or fills them.
class OlderSheetForm : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    AddOlderSheetControls(form);
    Language& texts = popt().Language();
    // Short stand-ins, so that the captions show which text stands where.
    for (Integer n : {7443, 7444, 7445, 7446, 7447, 7448, 7449, 7450, 9582})
      texts.SetStrings(n, "<" + std::to_string(n) + ">");
    // These are the real pieces of the share sentence, because the caption tests compare whole
    // sentences, spaces and lower-casing included.
    texts.SetStrings(7418, "Fastighetsel");
    texts.SetStrings(7421, "belysning");
    texts.SetStrings(7426, "Verksamhets / Hushållsel");
    texts.SetStrings(7452, "All el till ");
    texts.SetStrings(7453, " räknas som ");
    texts.SetStrings(7454, ". Ingen el till ");
    texts.SetStrings(7455, " % av elen till ");
    texts.SetStrings(7456, "Resterande ");
    texts.SetStrings(7457, " % räknas som ");
    texts.SetStrings(7467, "maskiner");
    texts.SetStrings(kOlderSheetNotAvailableText, "Inte tillgängligt ännu");
    // Tests put lambdas into these links that capture their own locals or the fixture. Left in
    // place, a later test could call one after the captured objects are gone.
    savedLinks = olderSheetLinks();
    savedOutput = resultOutputLinks();
    SetCurrentPrinter(std::make_unique<RecordingPrinter>());
  }
  void TearDown() override {
    olderSheetLinks() = savedLinks;
    resultOutputLinks() = savedOutput;
    SetCurrentPrinter(nullptr);
    StateTest::TearDown();
  }

  // BBRMinne counts from 1, so Memory(4) is BBRMinne.at(5), the version index. BBR_Text counts
  // from 0 and needs no shift in MemoryInt.
  static Single& Memory(int k) { return Bv().BBRMinne.at(k + 1); }
  static Integer& MemoryInt(int k) { return Bv().BBR_Text.at(k); }
  // A checked option holds -1, so a checked state is tested as nonzero and never as equal to 1.
  bool Option(const char* array, int index) const { return form.Value(ControlId(array, index)) != 0; }
  void Check(const char* array, int index) { form.SetValue(ControlId(array, index), -1); }
  std::vector<std::string> Prompts() const { return boxes.Prompts(); }

  // These tests write numbers with a decimal point, unlike the caption tests that run under
  // Swedish signs. The share boxes and the power box are also given a decimal comma on purpose.
  ScopedLocaleSigns signs{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes;
  ScriptedDialogs dialogs;
  // The scope is given the scripted dialogs by reference, so it has to be declared after them;
  // members are destroyed in reverse order, and the scope therefore ends first.
  ScopedCommonDialogs scopedDialogs{dialogs};
  MapFormLayout form{kOlderSheetFormName, kOlderSheetWidth, kOlderSheetHeight};
  BBRText12_Sheet sheet;
  OlderSheetLinks savedLinks;
  ResultOutputLinks savedOutput;
};

// ---- Colours and stored zones ------------------------------------------------------------------

TEST_F(OlderSheetForm, ZoneColoursAndStoredZonesAsOptions) {
  // RGB(r, g, b) = r + 256 g + 65536 b.
  EXPECT_EQ(BBRText12_Sheet::BBRCOLOR(0), 0x41FFFF);  // yellow 255, 255, 65
  // 65 is 0x41, so 255 + 256 x 65 + 65536 x 65 gives 0x4141FF. Any index outside 0 to 3 gives
  // white, as the last two lines check from both sides.
  EXPECT_EQ(BBRText12_Sheet::BBRCOLOR(1), 0x4141FF);  // red 255, 65, 65
  EXPECT_EQ(BBRText12_Sheet::BBRCOLOR(2), 0x7DC541);  // green 65, 197, 125
  EXPECT_EQ(BBRText12_Sheet::BBRCOLOR(3), 0xD19541);  // blue 65, 149, 209
  EXPECT_EQ(BBRText12_Sheet::BBRCOLOR(4), 0xFFFFFF);
  EXPECT_EQ(BBRText12_Sheet::BBRCOLOR(-1), 0xFFFFFF);

  MemoryInt(1) = 2;  // the stored option answers a zone the division lacks
  struct Case {
    bool division2008;
    Integer zone;
    Integer option;
  };
  // In the 2006 division the option is 2 - zone, so zone 1 gives option 1 and zone 2 option 0. In
  // the 2008 division it is 3 - zone for zones 1 to 3, and zone 4 falls on option 0 too. Every
  // other zone here gives the stored option 2.
  for (const Case& c : {Case{false, 1, 1}, Case{false, 2, 0}, Case{false, 0, 2}, Case{false, 3, 2}, Case{true, 1, 2},
                        Case{true, 2, 1}, Case{true, 3, 0}, Case{true, 4, 0}, Case{true, 0, 2}, Case{true, 5, 2}}) {
    // No expected option is 9, so a ZonIndex left unwritten in this round would fail the
    // comparison below.
    sheet.ZonIndex = 9;
    const Integer option = c.division2008 ? sheet.ZI2008(c.zone) : sheet.ZI2006(c.zone);
    EXPECT_EQ(option, c.option) << c.division2008 << " zone " << c.zone;
    EXPECT_EQ(sheet.ZonIndex, c.option) << c.division2008 << " zone " << c.zone;
  }
}

// The stored 6 is still returned, but ZonIndex is used as an index of the zone options and must
// keep its earlier value. Zone 0 and zone 7 lie outside both divisions, so each call falls back on
// the stored option.
TEST_F(OlderSheetForm, AStoredOptionThatNamesNoZoneOptionLeavesZonIndex) {
  // The Estonian load stores option 6, which no zone option has.
  MemoryInt(1) = 6;
  sheet.ZonIndex = 1;
  EXPECT_EQ(sheet.ZI2008(0), 6);
  EXPECT_EQ(sheet.ZonIndex, 1);
  EXPECT_EQ(sheet.ZI2006(7), 6);
  EXPECT_EQ(sheet.ZonIndex, 1);
}

// ---- Property-electricity shares ---------------------------------------------------------------

TEST_F(OlderSheetForm, ShareCaptionsByTheTypedShare) {
  sheet.UserElText = "Övrig Hushållsel";  // lower case letter by letter, Swedish ones too
  struct Case {
    const char* typed;
    const char* caption;
  };
  // At 0 and 100 the sentence names the other use by text 7426, in between by UserElText. The
  // typed share is repeated as typed, with its comma, while the remainder is calculated and
  // written with the decimal point of the signs in force.
  const Case cases[] = {
      {"0",
       "All el till belysning räknas som verksamhets / hushållsel. Ingen el till belysning räknas som fastighetsel"},
      {"100",
       "All el till belysning räknas som fastighetsel. Ingen el till belysning räknas som verksamhets / hushållsel"},
      // 100 - 30.5 = 69.5
      {"30,5", "30,5 % av elen till belysning räknas som fastighetsel. Resterande 69.5 % räknas som övrig hushållsel"},
  };
  for (const Case& c : cases) {
    form.SetText("LightPartFVal", c.typed);
    sheet.ShowLightPartText(form);
    EXPECT_EQ(form.Caption("LightPartSelLa"), c.caption) << c.typed;
  }
  // The share kept is that of the last case, read from a comma although the signs in force use a
  // point.
  EXPECT_EQ(sheet.LightPartShare, 30.5f);

  form.SetText("AuxPartFVal", "25");
  sheet.ShowAuxPartText(form);
  EXPECT_EQ(form.Caption("AuxPartSelLa"),
            "25 % av elen till maskiner räknas som fastighetsel. Resterande 75 % räknas som övrig hushållsel");
  EXPECT_EQ(sheet.AuxPartShare, 25.0f);
}

TEST_F(OlderSheetForm, AShareOutsideNoughtToAHundredIsRefusedInRedAndTheLastOneStays) {
  struct Box {
    const char* box;
    const char* label;
    void (BBRText12_Sheet::*show)(FormAccess&);
    Single BBRText12_Sheet::*share;
  };
  // The lighting and auxiliary shares follow the same rules, so one body runs for both through
  // pointers to the method and to the member it fills.
  for (const Box& b :
       {Box{"LightPartFVal", "LightPartSelLa", &BBRText12_Sheet::ShowLightPartText, &BBRText12_Sheet::LightPartShare},
        Box{"AuxPartFVal", "AuxPartSelLa", &BBRText12_Sheet::ShowAuxPartText, &BBRText12_Sheet::AuxPartShare}}) {
    // An accepted share comes first, so that the refusals have a value and a caption to leave
    // alone.
    form.SetText(b.box, "40");
    (sheet.*b.show)(form);
    const std::string caption = form.Caption(b.label);
    // 100.01 and -0.001 lie just outside the limits, so a check that rounds to whole per cents
    // first would let them through.
    for (const char* refused : {"150", "100.01", "-5", "-0.001"}) {
      form.SetText(b.box, refused);
      (sheet.*b.show)(form);
      EXPECT_EQ(sheet.*b.share, 40.0f) << b.box << " " << refused;
      EXPECT_EQ(form.BackColor(b.box), kRed) << b.box << " " << refused;
      EXPECT_EQ(form.Caption(b.label), caption) << b.box << " " << refused;
    }
    // The limit itself is allowed, and accepting a share also takes the red away.
    form.SetText(b.box, "100");
    (sheet.*b.show)(form);
    EXPECT_EQ(sheet.*b.share, 100.0f) << b.box;
    EXPECT_EQ(form.BackColor(b.box), kWhite) << b.box;
  }
}

// ---- Air-flow choice ---------------------------------------------------------------------------

TEST_F(OlderSheetForm, TheFlowChoiceFillsTheFlowBoxFromTheRunsMeanFlows) {
  // Flow option n reads element 3 x n, so the four options use elements 0, 3, 6 and 9. The last
  // one is the user's own flow and not a result of the run.
  auto& flows = runTables().BBRMeanFlows;
  flows.at(0) = 0.414f;
  flows.at(3) = 0.5f;
  flows.at(6) = 1.236f;
  flows.at(9) = 0.45f;
  struct Case {
    int option;
    const char* text;
    bool enabled;
    const char* source;
  };
  // The flow is written with two decimals: 0.414 becomes 0.41, 1.236 becomes 1.24 and 0.5 becomes
  // 0.50. The box can be edited for the own value alone; with the other options it just shows what
  // the run found.
  const Case cases[] = {
      {0, "0.41", false, "enligt data från qn7 för uppvärmningsperiod"},
      {1, "0.50", false, "enligt data från qn7 för när värme aktivt behöver tillföras"},
      {2, "1.24", false, "enligt data från qn7 vid uppvärmningsbehov"},
      {3, "0.45", true, "matat in eget värde"},
  };
  for (const Case& c : cases) {
    Check("FlowSel", c.option);
    sheet.SetAvFlowFromChoice(form);
    EXPECT_EQ(form.Text("AvFlow"), c.text) << c.option;
    EXPECT_EQ(sheet.AvFlowText, c.text) << c.option;
    EXPECT_EQ(form.Enabled("AvFlow"), c.enabled) << c.option;
    EXPECT_EQ(sheet.FlowSourceText, c.source) << c.option;
  }
}

// Without a checked option there is no flow to take, and a typed value must not be replaced by a
// zero or an empty text.
TEST_F(OlderSheetForm, WithNoFlowOptionCheckedTheFlowBoxStays) {
  form.SetText("AvFlow", "0.7");
  sheet.FlowSourceText = "before";
  sheet.SetAvFlowFromChoice(form);
  EXPECT_EQ(form.Text("AvFlow"), "0.7");
  EXPECT_EQ(sheet.FlowSourceText, "before");
}

// ---- Load --------------------------------------------------------------------------------------

class OlderSheetLoad : public OlderSheetForm {
 protected:
  // A premises building under BBR 19, zone option 1, own flow 0.45.
  void StoreRecord() {
    // The order is lighting share, auxiliary share, building type, installed power, version, zone
    // option, flow option, electric heating, show requirement, production units, q, flow and own
    // cooling. The type, zone and flow choices are held a second time in MemoryInt, and loading
    // and storing must keep both copies in mind.
    Memory(0) = 30;
    Memory(1) = 50;
    Memory(2) = 0;
    Memory(3) = 12.5f;
    Memory(4) = 2;
    Memory(5) = 1;
    Memory(6) = 3;
    Memory(7) = 1;
    Memory(8) = 1;
    Memory(9) = 0;
    Memory(10) = 0.6f;
    Memory(11) = 0.45f;
    Memory(12) = 4;
    MemoryInt(0) = 0;
    MemoryInt(1) = 1;
    MemoryInt(2) = 3;
  }
};

TEST_F(OlderSheetLoad, PutsTheStoredRecordIntoTheControls) {
  StoreRecord();
  // With a zone from the climate the load would select that zone's option. Zero leaves the choice
  // to the stored option 1.
  climateTables().Kv_ZoneBBR2008 = 0;
  sheet.Form_Load(form);

  // The count is asserted, so the test stops here if the list was not filled and does not go on to
  // read missing entries.
  ASSERT_EQ(form.ListCount("BuildType_Combo"), 6);
  EXPECT_EQ(form.List("BuildType_Combo", 3), "Flerbostadshus med lägenheter mindre än 35m²");
  EXPECT_EQ(form.List("BuildType_Combo", 5), "Lokaler mindre än 50m²");
  ASSERT_EQ(form.ListCount("Site"), kOlderSheetVersions);
  EXPECT_EQ(form.List("Site", 1), "SVERIGE BBR 16(2010)");
  EXPECT_EQ(form.List("Site", 7), "ESTLAND");
  EXPECT_EQ(form.ListIndex("Site"), 2);
  EXPECT_TRUE(form.Enabled("Site"));

  EXPECT_EQ(form.Text("LightPartFVal"), "30");
  EXPECT_EQ(form.Text("AuxPartFVal"), "50");
  EXPECT_EQ(sheet.LightPartShare, 30.0f);
  EXPECT_EQ(sheet.AuxPartShare, 50.0f);
  EXPECT_EQ(sheet.UserElText, "Verksamhets / Hushållsel");
  EXPECT_EQ(form.Text("InstallPower"), "12.5");
  EXPECT_EQ(form.Text("q"), "0.6");
  EXPECT_EQ(form.Text("MyCool"), "4");
  // Option 3 takes the stored own flow, which the load also hands to the run's table.
  EXPECT_EQ(form.Text("AvFlow"), "0.45");
  EXPECT_TRUE(form.Enabled("AvFlow"));
  // The own flow lives both in the record and in the run's table. Flow option 3 reads the table,
  // so the load has to fill element 9 before the choice is applied.
  EXPECT_EQ(runTables().BBRMeanFlows.at(9), 0.45f);
  EXPECT_TRUE(Option("FlowSel", 3));
  EXPECT_EQ(form.Value("ElectricHeat"), 1);
  EXPECT_EQ(form.Value("BBRhelp"), 1);
  EXPECT_EQ(form.Value("Primenergy"), 0);
  EXPECT_TRUE(form.Visible("ElectricHeat"));

  // Premises under an older version: the premises option, type 4 of the list.
  EXPECT_TRUE(Option("BuildingTypes", 0));
  // BuildType counts along the list and MemoryInt(0) along the two options, so the same premises
  // are 4 in one and 0 in the other.
  EXPECT_EQ(sheet.BuildType, 4);
  EXPECT_EQ(MemoryInt(0), 0);
  // No zone of the climate: the stored option.
  EXPECT_TRUE(Option("ZonSel", 1));
  EXPECT_EQ(sheet.ZonIndex, 1);
  // The closing zone click reads the option in the three-zone division: option 1 is zone II.
  EXPECT_EQ(sheet.Zon, 2);
  EXPECT_FALSE(form.Visible("ZonD"));

  EXPECT_TRUE(form.Visible("ViewInfo"));
  EXPECT_TRUE(form.Visible("ViewInfo_BBR"));
  // The premises panel is the one "Information BBR19" opens.
  sheet.ViewInfo_Click(form);
  EXPECT_TRUE(form.Visible("Lokalinfo"));
  EXPECT_FALSE(form.Visible("BostadInfo"));
}

// The information panels cover the whole window and so take the scale size at load time, while the
// settings panel and the help boxes stand at fixed places.
TEST_F(OlderSheetLoad, PlacesThePanelsAndFitsTheInformationPanelsToTheWindow) {
  StoreRecord();
  form.SetScaleSize(10605, 13410);
  sheet.Form_Load(form);
  EXPECT_EQ(form.Left("Settings"), 120);
  EXPECT_EQ(form.Top("Settings"), 360);
  for (const char* panel : {"BostadInfo", "Lokalinfo"}) {
    EXPECT_EQ(form.Left(panel), 0) << panel;
    EXPECT_EQ(form.Top(panel), 0) << panel;
    EXPECT_EQ(form.Width(panel), 10605) << panel;
    EXPECT_EQ(form.Height(panel), 13410) << panel;
  }
  // The empty name stands for the form itself, whose width becomes the scale width plus 120: 10605
  // + 120 = 10725.
  EXPECT_EQ(form.Width(""), 10725);
  for (int b : {0, 1}) {
    EXPECT_EQ(form.Left(ControlId("BBRTEXTLOKALER", b)), 600);
    EXPECT_EQ(form.Top(ControlId("BBRTEXTLOKALER", b)), 960);
  }
  EXPECT_EQ(form.Left("Helpruta"), 360);
  EXPECT_EQ(form.Top("Helpruta"), 1360);
  // A panel keeps what Fyll gave it when the window changes later.
  form.SetScaleSize(8000, 6000);
  EXPECT_EQ(form.Width("Lokalinfo"), 10605);
}

TEST_F(OlderSheetLoad, ChoosesTheVersionEntryFromTheStoredIndex) {
  struct Case {
    Single stored;
    int entry;
    Single storedAfter;
  };
  // Beyond the list: the second-last entry, BBR 24. The Estonian entry opens as such while
  // the record's index becomes 6 until the next OK.
  for (const Case& c : {Case{0, 0, 0}, Case{5, 5, 5}, Case{9, 6, 9}, Case{-2, 6, -2}, Case{7, 7, 6}}) {
    // A new window and sheet for each case, so that no list entry or index from the previous load
    // can satisfy the checks.
    MapFormLayout window(kOlderSheetFormName);
    AddOlderSheetControls(window);
    BBRText12_Sheet fresh;
    StoreRecord();
    Memory(4) = c.stored;
    fresh.Form_Load(window);
    EXPECT_EQ(window.ListIndex("Site"), c.entry) << c.stored;
    // The load rewrites the Estonian record: the version index becomes 6 and the stored option
    // also 6, which names no zone option. ZonIndex must therefore not simply be copied from the
    // record.
    if (c.stored == 7) {
      EXPECT_EQ(Memory(4), c.storedAfter);
      EXPECT_EQ(MemoryInt(1), 6);
      // No option is called 6: the zone index stays one of the options.
      EXPECT_GE(fresh.ZonIndex, 0);
      EXPECT_LE(fresh.ZonIndex, 3);
    }
  }
}

TEST_F(OlderSheetLoad, TheClimatesZoneOfTheDivisionSelectsTheZoneOption) {
  struct Case {
    Single version;
    Integer zone2006;
    Integer zone2008;
    int option;
  };
  // Version 0 reads the 2006 zone, where the option is 2 - zone; versions 2 to 4 read the 2008
  // zone, where it is 3 - zone. Version 3 with zone 1 thus selects option 2. The division that is
  // not meant to be read is left at 0.
  for (const Case& c : {Case{0, 1, 0, 1}, Case{0, 2, 0, 0}, Case{2, 0, 3, 0}, Case{3, 0, 1, 2}, Case{4, 0, 2, 1}}) {
    MapFormLayout window(kOlderSheetFormName);
    AddOlderSheetControls(window);
    BBRText12_Sheet fresh;
    StoreRecord();
    Memory(4) = c.version;
    Memory(5) = 3;  // a stored option that the climate's zone overrides
    climateTables().Kv_ZoneBBR2006 = c.zone2006;
    climateTables().Kv_ZoneBBR2008 = c.zone2008;
    fresh.Form_Load(window);
    EXPECT_TRUE(window.Value(ControlId("ZonSel", c.option)) != 0) << c.version << " " << c.option;
    EXPECT_EQ(fresh.ZonIndex, c.option) << c.version;
  }
}

TEST_F(OlderSheetLoad, BBR24TakesTheZoneOfTheProjectsStandardSite) {
  StoreRecord();
  Memory(4) = 6;
  Memory(5) = 0;
  Memory(2) = 3;               // the load takes the list's type from element 2
  projectInput().SVEBY16 = 1;  // Abisko, zone 1: option 4 - 1 = 3
  sheet.Form_Load(form);
  EXPECT_EQ(MemoryInt(1), 3);
  // The zone found for the site is written to both copies of the option in the record, so the
  // stored 0 is gone after the load.
  EXPECT_EQ(Memory(5), 3.0f);
  EXPECT_TRUE(form.Visible("ZonD"));
  EXPECT_EQ(form.Caption("ZonD"), "1");
  EXPECT_EQ(form.BackColor("ZonD"), 0xD19541);  // blue
  // The four-zone versions keep the list's building type and show no information button.
  EXPECT_EQ(sheet.BuildType, 3);
  EXPECT_FALSE(form.Visible("ViewInfo"));

  // Without a standard site, or with a number beyond the site table, the stored zone stands.
  for (Integer site : {0, 400}) {
    // Site 400 must be caught before the site table is read. The fallback is then the stored
    // option 1, which is zone 4 - 1 = 3 and has the colour of option 1, red.
    MapFormLayout window(kOlderSheetFormName);
    AddOlderSheetControls(window);
    BBRText12_Sheet fresh;
    projectInput().SVEBY16 = site;
    // The load above wrote option 3 into the record, so version and zone are set again before
    // every round.
    Memory(4) = 6;
    Memory(5) = 1;
    MemoryInt(1) = 1;
    fresh.Form_Load(window);
    EXPECT_EQ(window.Caption("ZonD"), "3") << site;
    EXPECT_EQ(window.BackColor("ZonD"), 0x4141FF) << site;  // red
  }
}

TEST_F(OlderSheetLoad, AnInstallationSiteChoiceAboveOneFixesTheVersionList) {
  StoreRecord();
  // The list is locked but still shows the stored version, so the choice is fixed and not reset.
  popt().Site = 2;
  sheet.Form_Load(form);
  EXPECT_FALSE(form.Enabled("Site"));
  EXPECT_EQ(form.ListIndex("Site"), 2);
}

// ---- Settings OK and the sheet's ok ------------------------------------------------------------

class OlderSheetStore : public OlderSheetLoad {
 protected:
  // Starts each store test from a sheet loaded from StoreRecord with the settings panel open. The
  // change time is overwritten and the message boxes cleared after the load, so whatever a test
  // sees there comes from its own calls.
  void SetUp() override {
    OlderSheetLoad::SetUp();
    StoreRecord();
    sheet.Form_Load(form);
    form.SetVisible("Settings", true);
    Pv().Pv_ChangeTime = kStamp;
    boxes.Clear();
  }
  bool Stamped() const { return Pv().Pv_ChangeTime != kStamp; }
  // Stamped compares with this marker, so it tells that a time was written but not which one.
  static constexpr double kStamp = 123.0;
};

// Every input is changed from the loaded record, so a field the store forgets keeps its old value
// and fails. Building type, zone and flow option must arrive in both parts of the record.
TEST_F(OlderSheetStore, SettingsOkStoresEveryInputAndMarksTheProjectChanged) {
  form.SetText("LightPartFVal", "20");
  sheet.ShowLightPartText(form);
  form.SetText("AuxPartFVal", "60");
  sheet.ShowAuxPartText(form);
  Check("BuildingTypes", 1);
  Check("ZonSel", 2);
  Check("FlowSel", 1);
  form.SetText("InstallPower", "7,25");  // a decimal comma is read as well as a point
  form.SetText("q", " 0.8 ");
  form.SetText("AvFlow", "0.55");
  form.SetText("MyCool", "");  // an empty box is 0
  form.SetListIndex("Site", 3);
  form.SetValue("ElectricHeat", 0);
  form.SetValue("BBRhelp", 0);
  form.SetValue("Primenergy", 1);

  EXPECT_TRUE(sheet.OK_Settings_Click(form));
  EXPECT_TRUE(Stamped());
  EXPECT_EQ(Memory(0), 20.0f);
  EXPECT_EQ(Memory(1), 60.0f);
  EXPECT_EQ(Memory(2), 1.0f);
  EXPECT_EQ(Memory(3), 7.25f);
  EXPECT_EQ(Memory(4), 3.0f);
  EXPECT_EQ(Memory(5), 2.0f);
  EXPECT_EQ(Memory(6), 1.0f);
  EXPECT_EQ(Memory(7), 0.0f);
  EXPECT_EQ(Memory(8), 0.0f);
  EXPECT_EQ(Memory(9), 1.0f);
  EXPECT_EQ(Memory(10), 0.8f);
  EXPECT_EQ(Memory(11), 0.55f);
  EXPECT_EQ(Memory(12), 0.0f);
  EXPECT_EQ(MemoryInt(0), 1);
  EXPECT_EQ(MemoryInt(1), 2);
  EXPECT_EQ(MemoryInt(2), 1);
  // The typed flow goes to the run's table even though flow option 1 is the one checked, so
  // choosing the own value later finds it there.
  EXPECT_EQ(runTables().BBRMeanFlows.at(9), 0.55f);
  EXPECT_FALSE(form.Visible("Settings"));
  EXPECT_TRUE(form.Visible("ViewInfo"));
  EXPECT_TRUE(Prompts().empty());

  // Nothing changed since: nothing is stamped.
  Pv().Pv_ChangeTime = kStamp;
  // The return value tells whether the record changed. Pressing OK with the same inputs must not
  // mark the project as changed.
  EXPECT_FALSE(sheet.OK_Settings_Click(form));
  EXPECT_FALSE(Stamped());
  // Blanks inside a number are passed over, as everywhere numbers are typed.
  form.SetText("MyCool", "1 000");
  EXPECT_TRUE(sheet.OK_Settings_Click(form));
  EXPECT_EQ(Memory(12), 1000.0f);
}

TEST_F(OlderSheetStore, TheZoneOfTheDivisionComesFromTheZoneThisOkStores) {
  struct Case {
    int version;
    int checkedOption;
    Integer zone2006;
    Integer zone2008;
  };
  // Version 0 writes the 2006 zone as 2 - option, so option 2 gives 0. The versions from 1 on
  // write the 2008 zone as 3 - option, the four-zone ones included: version 6 with option 2 gives
  // 1, version 5 with option 3 gives 0.
  for (const Case& c : {Case{0, 0, 2, 77}, Case{0, 1, 1, 77}, Case{0, 2, 0, 77}, Case{1, 0, 77, 3}, Case{4, 1, 77, 2},
                        Case{6, 2, 77, 1}, Case{5, 3, 77, 0}}) {
    // 77 is no zone, so finding it afterwards shows that OK left the other division alone.
    climateTables().Kv_ZoneBBR2006 = 77;
    climateTables().Kv_ZoneBBR2008 = 77;
    Memory(5) = 2;  // the option stored before: the user's choice wins over it
    form.SetListIndex("Site", c.version);
    Check("ZonSel", c.checkedOption);
    sheet.OK_Settings_Click(form);
    EXPECT_EQ(climateTables().Kv_ZoneBBR2006, c.zone2006) << c.version << " " << c.checkedOption;
    EXPECT_EQ(climateTables().Kv_ZoneBBR2008, c.zone2008) << c.version << " " << c.checkedOption;
    // The information button belongs to versions 2 to 5, and OK has to switch it when the version
    // changes.
    EXPECT_EQ(form.Visible("ViewInfo"), c.version >= 2 && c.version <= 5) << c.version;
  }
}

// The message is a notice, not a refusal: OK returns true and the whole record is written, q
// included.
TEST_F(OlderSheetStore, OkOnTheEstonianEntrySaysSoAndStillStores) {
  form.SetListIndex("Site", kOlderSheetEstonia);
  form.SetText("q", "0.9");
  EXPECT_TRUE(sheet.OK_Settings_Click(form));
  EXPECT_EQ(Prompts(), std::vector<std::string>{"icke vald enhet!"});
  EXPECT_EQ(boxes.Records()[0].buttons, vbOKOnly);
  // The entry's own index 7 is stored here; it is the next load that turns it into 6.
  EXPECT_EQ(Memory(4), 7.0f);
  EXPECT_EQ(Memory(10), 0.9f);
  EXPECT_FALSE(form.Visible("ViewInfo"));
}

TEST_F(OlderSheetStore, TheRecordsOptionIndexesFollowTheVersionsZoneCount) {
  struct Case {
    int version;
    int checkedZone;
    Integer zoneAfter;  // MemoryInt(1), 1 before
    Integer typeAfter;  // MemoryInt(0)
  };
  // Two zones take options 0-1, three 0-2, four 0-3; the four-zone versions store the list's type.
  for (const Case& c :
       {Case{0, 1, 1, 1}, Case{0, 2, 1, 1}, Case{2, 2, 2, 1}, Case{3, 3, 1, 1}, Case{5, 3, 3, 5}, Case{6, 0, 0, 5}}) {
    // Both indexes are reset for each case, so an unchanged zoneAfter of 1 means the store skipped
    // the field.
    MemoryInt(1) = 1;
    MemoryInt(0) = 0;
    // The list's type is 5 and the checked option is 1, so the stored value shows which of the two
    // the version uses.
    sheet.BuildType = 5;
    Check("BuildingTypes", 1);
    Check("ZonSel", c.checkedZone);
    form.SetListIndex("Site", c.version);
    sheet.StoreSettings(form);
    // This element takes the checked option whatever the version, while MemoryInt(1) takes it only
    // if the version has that zone. With version 0 and option 2 the first becomes 2 and the second
    // stays 1.
    EXPECT_EQ(Memory(5), static_cast<Single>(c.checkedZone)) << c.version;
    EXPECT_EQ(MemoryInt(1), c.zoneAfter) << c.version << " " << c.checkedZone;
    EXPECT_EQ(MemoryInt(0), c.typeAfter) << c.version;
  }
}

// A refused share does not stop the rest of the store; the last accepted shares, 30 and 50 from
// the load, go into the record again.
TEST_F(OlderSheetStore, ARefusedShareIsNotStored) {
  form.SetText("LightPartFVal", "150");
  form.SetText("AuxPartFVal", "-10");
  sheet.OK_Settings_Click(form);
  EXPECT_EQ(Memory(0), 30.0f);
  EXPECT_EQ(Memory(1), 50.0f);
  // No Show call comes before OK in this test, so the red shows that OK puts the box text through
  // the share check itself.
  EXPECT_EQ(form.BackColor("LightPartFVal"), kRed);
}

// All four number boxes have to be read before the first element is written. Otherwise a bad text
// in a later box would leave a half-stored record behind.
TEST_F(OlderSheetStore, ABoxWithoutANumberRefusesTheStoreAndLosesNothing) {
  int closed = 0;
  olderSheetLinks().CloseSheet = [&] { ++closed; };
  // Full copies of both parts of the record, so that a change in any element is found and not just
  // in the one belonging to the bad box.
  const FixedArray<Single, 1, 15> before = Bv().BBRMinne;
  const FixedArray<Integer, 0, 2> beforeInt = Bv().BBR_Text;
  for (const char* box : {"InstallPower", "q", "AvFlow", "MyCool"}) {
    for (const char* text : {"abc", "12 kW", "1.2.3", "-", ","}) {
      // The valid text is put back after each round, so that just one box is wrong at a time and
      // the message must come from that one.
      const std::string kept = form.Text(box);
      form.SetText(box, text);
      boxes.Clear();
      EXPECT_FALSE(sheet.OK_Settings_Click(form)) << box << " " << text;
      EXPECT_FALSE(sheet.ok_Click(form)) << box << " " << text;
      // One message from each of the two buttons. Neither may go on after the refusal: the
      // settings panel stays open and the sheet is not closed.
      ASSERT_EQ(Prompts().size(), 2u) << box << " " << text;
      EXPECT_EQ(Prompts()[0].rfind("<9582> ", 0), 0u) << Prompts()[0];
      // The message quotes the text as typed, so the user can find it among the boxes.
      EXPECT_NE(Prompts()[0].find(std::string("(\"") + text + "\")"), std::string::npos) << Prompts()[0];
      EXPECT_TRUE(form.Visible("Settings")) << box;
      form.SetText(box, kept);
    }
  }
  EXPECT_EQ(closed, 0);
  EXPECT_FALSE(Stamped());
  for (Long k = 1; k <= 15; ++k) EXPECT_EQ(Bv().BBRMinne.at(k), before.at(k)) << k;
  for (Long k = 0; k <= 2; ++k) EXPECT_EQ(Bv().BBR_Text.at(k), beforeInt.at(k)) << k;
  // The message names the box by its label.
  form.SetText("q", "x");
  boxes.Clear();
  sheet.StoreSettings(form);
  EXPECT_EQ(Prompts(), std::vector<std::string>{"<9582> maxflöde vid DVUT (\"x\")"});
}

TEST_F(OlderSheetStore, OkStoresTheBuildingTypeLastClosesAndMarksAChange) {
  int closed = 0;
  olderSheetLinks().CloseSheet = [&] { ++closed; };
  // The option index goes first into element 2; the list's type overwrites it.
  Check("BuildingTypes", 1);
  // The option index 1 and the list's type 2 differ, so the checks below can tell which was
  // written where.
  sheet.BuildType = 2;
  EXPECT_TRUE(sheet.ok_Click(form));
  EXPECT_EQ(Memory(2), 2.0f);
  EXPECT_EQ(MemoryInt(0), 1);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(Stamped());

  Pv().Pv_ChangeTime = kStamp;
  // The result is false because nothing changed, yet the sheet closes all the same: closing
  // depends on valid numbers and not on a change.
  EXPECT_FALSE(sheet.ok_Click(form));
  EXPECT_EQ(closed, 2);
  EXPECT_FALSE(Stamped());
  // Only the type written after the store is a change too.
  sheet.BuildType = 4;
  EXPECT_TRUE(sheet.ok_Click(form));
  EXPECT_EQ(Memory(2), 4.0f);
  EXPECT_TRUE(Stamped());
}

// ---- Help panel --------------------------------------------------------------------------------

TEST_F(OlderSheetForm, HelpTopicsShowTheirTextInThePanel) {
  // Keeps every switch of the help timer in order, so the count shows that each topic started it
  // once.
  std::vector<bool> timer;
  olderSheetLinks().SetHelpTimer = [&](bool on) { timer.push_back(on); };
  // Topics 3, 4 and 7 are left out because they do more or less than show one fixed text; the
  // tests below and the end of this one take them.
  for (const auto& [index, text] : std::vector<std::tuple<int, const char*>>{
           {0, "<7443>"}, {1, "<7444>"}, {2, "<7445>"}, {5, "<7448>"}, {6, "<7449>"}}) {
    // Hidden again before each topic, as a panel left open by the previous one would hide a topic
    // that fails to open it.
    form.SetVisible("Helpruta", false);
    sheet.Help_Click(form, index);
    EXPECT_EQ(form.Caption("TextInHelp"), text) << index;
    EXPECT_TRUE(form.Visible("Helpruta")) << index;
  }
  EXPECT_EQ(timer, std::vector<bool>(5, true));
  // Closing the panel by hand also stops the timer, so it cannot tick later and close a panel
  // opened in the meantime.
  sheet.HelpOk_Click(form, 0);
  EXPECT_FALSE(form.Visible("Helpruta"));
  EXPECT_FALSE(timer.back());

  // Topic 7 only starts the timer.
  sheet.Help_Click(form, 7);
  EXPECT_FALSE(form.Visible("Helpruta"));
  // The text of topic 6 is still there, which shows that topic 7 writes nothing.
  EXPECT_EQ(form.Caption("TextInHelp"), "<7449>");
  EXPECT_TRUE(timer.back());
}

TEST_F(OlderSheetForm, TheZoneHelpDependsOnTheVersion) {
  // Form_Load has not run in this fixture, so the version list is filled by hand before an entry
  // can be selected.
  for (int v = 0; v < kOlderSheetVersions; ++v) form.AddItem("Site", OlderSheetVersionText(v));
  form.SetListIndex("Site", 0);
  sheet.Help_Click(form, 3);
  EXPECT_EQ(form.Caption("TextInHelp"), "<7446>");
  form.SetListIndex("Site", 1);
  sheet.Help_Click(form, 3);
  EXPECT_EQ(form.Caption("TextInHelp"),
            "Om byggnaden är belägen i Norrbottens län, Västerbottens län, Jämtlands län tillhör byggnaden "
            "klimatzon I \n\rOm byggnaden är belägen i Västernorrlands län, Gävleborgs län, Dalarnas län eller "
            "Värmlands län, tillhör byggnaden klimatzon II. \n\rÖvriga län tillhör klimatzon III. ");
  // Other versions keep the previous text.
  form.SetCaption("TextInHelp", "earlier");
  form.SetListIndex("Site", 4);
  sheet.Help_Click(form, 3);
  EXPECT_EQ(form.Caption("TextInHelp"), "earlier");
  EXPECT_TRUE(form.Visible("Helpruta"));
}

// The requirement help uses one of two boxes, index 0 for premises and 1 for dwellings, in place
// of the common panel. Buttons 3 and 4 switch between them, and exactly one box may be open after
// a switch.
TEST_F(OlderSheetForm, TheRequirementHelpOpensTheBoxOfTheBuildingTypeAndSwitches) {
  Check("BuildingTypes", 1);
  sheet.Help_Click(form, 4);
  EXPECT_EQ(form.Caption("TextInHelp"), "<7447>");
  EXPECT_FALSE(form.Visible("Helpruta"));
  EXPECT_FALSE(form.Visible(ControlId("BBRTEXTLOKALER", 0)));
  EXPECT_TRUE(form.Visible(ControlId("BBRTEXTLOKALER", 1)));
  sheet.HelpOk_Click(form, 3);  // "Visa för lokaler"
  EXPECT_TRUE(form.Visible(ControlId("BBRTEXTLOKALER", 0)));
  EXPECT_FALSE(form.Visible(ControlId("BBRTEXTLOKALER", 1)));
  sheet.HelpOk_Click(form, 4);  // "Visa för bostäder"
  EXPECT_FALSE(form.Visible(ControlId("BBRTEXTLOKALER", 0)));
  EXPECT_TRUE(form.Visible(ControlId("BBRTEXTLOKALER", 1)));
  // The timer closes whatever is open.
  sheet.HelpTimer_Timer(form);
  EXPECT_FALSE(form.Visible(ControlId("BBRTEXTLOKALER", 1)));

  Check("BuildingTypes", 0);
  sheet.Help_Click(form, 4);
  EXPECT_TRUE(form.Visible(ControlId("BBRTEXTLOKALER", 0)));
  // Buttons 1 and 2 both close everything, so the box and the common panel are opened by hand
  // before each press.
  for (int ok : {1, 2}) {
    form.SetVisible(ControlId("BBRTEXTLOKALER", 0), true);
    form.SetVisible("Helpruta", true);
    sheet.HelpOk_Click(form, ok);
    EXPECT_FALSE(form.Visible(ControlId("BBRTEXTLOKALER", 0))) << ok;
    EXPECT_FALSE(form.Visible("Helpruta")) << ok;
  }
}

// ---- Printing ----------------------------------------------------------------------------------

const char* const kMenus[] = {"ok",        "CmdPrint",        "LightPartSelCH", "AuxPartSelCH",
                              "BBRhelpCH", "BuildingTypesCH", "ZonSelCH"};

TEST_F(OlderSheetForm, SetMenuEsHidesTheCommandsAndInputFrames) {
  // BBRhelp is the choice to show the requirement, and both of its states go through a hide and a
  // show.
  for (double requirement : {0.0, 1.0}) {
    form.SetValue("BBRhelp", requirement);
    sheet.SetMenuEs(form, false);
    for (const char* c : kMenus) EXPECT_FALSE(form.Visible(c)) << c;
    EXPECT_FALSE(form.Visible(ControlId("FlowSelCH", 0)));
    EXPECT_FALSE(form.Visible(ControlId("FlowSelCH", 1)));
    // The labels of the requirement stay when it is shown; the cover stands when it is not.
    EXPECT_EQ(form.Visible("BuildingTypesLa"), requirement == 1) << requirement;
    EXPECT_EQ(form.Visible("ZonSelLa"), requirement == 1) << requirement;
    EXPECT_EQ(form.Visible("NoBBr"), requirement == 0) << requirement;
    // Showing the menus again must not remove the cover of a hidden requirement: NoBBr follows
    // BBRhelp and not the argument.
    sheet.SetMenuEs(form, true);
    for (const char* c : kMenus) EXPECT_TRUE(form.Visible(c)) << c;
    EXPECT_TRUE(form.Visible(ControlId("FlowSelCH", 1)));
    EXPECT_TRUE(form.Visible("BuildingTypesLa"));
    EXPECT_EQ(form.Visible("NoBBr"), requirement == 0) << requirement;
  }
}

// Prints through a replacement picture link that notes what would be drawn and where, while the
// pages go to the recording printer. The selected version is BBR 19, which prints a single
// picture.
class OlderSheetPrint : public OlderSheetForm {
 protected:
  void SetUp() override {
    OlderSheetForm::SetUp();
    for (int v = 0; v < kOlderSheetVersions; ++v) form.AddItem("Site", OlderSheetVersionText(v));
    form.SetListIndex("Site", 2);
    // No page frame unless a test links one: the program's printing may be installed before.
    resultOutputLinks().PreparePrinter = nullptr;
    resultOutputLinks().PrintBlankett = nullptr;
    // The buttons are noted at the moment of drawing, because they are shown again by the time
    // CmdPrint_Click returns and a later look would miss a button on the paper.
    olderSheetLinks().PrintPicture = [this](FormAccess& f, const char* picture, double x, double y) {
      printed.push_back({picture, x, y, f.Visible("ok") || f.Visible("CmdPrint") || f.Visible("ShowSetting")});
    };
  }
  struct Printed {
    std::string picture;
    double x, y;
    bool buttonsShown;
  };
  // The cast is to a reference, so it throws if some other kind of printer has been installed
  // instead of returning null.
  static const RecordingPrinter& Printer() { return dynamic_cast<RecordingPrinter&>(CurrentPrinter()); }
  // Takes the text operations alone; lines and pictures on the page are passed over.
  static std::vector<std::string> Texts(const CanvasPage& page) {
    std::vector<std::string> texts;
    for (const CanvasOp& op : page.ops)
      if (const auto* t = std::get_if<TextOp>(&op)) texts.push_back(t->text);
    return texts;
  }
  std::vector<Printed> printed;
};

TEST_F(OlderSheetPrint, CmdPrintAsksOnceAndPrintsTheSheetOnOnePage) {
  dialogs.QueuePrint(PrintDialogResult{.cancelled = false});
  // Made visible beforehand, so that its state at the end shows the print hid it.
  form.SetVisible("HideSweden", true);
  sheet.CmdPrint_Click(form);
  ASSERT_EQ(dialogs.Records().size(), 1u);
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].picture, "PicBox");
  EXPECT_EQ(printed[0].x, 1.6);
  EXPECT_EQ(printed[0].y, 5.0);
  EXPECT_FALSE(printed[0].buttonsShown);
  ASSERT_EQ(Printer().Documents().size(), 1u);
  ASSERT_EQ(Printer().Documents()[0].pages.size(), 1u);
  // No page frame linked: the title at the top.
  EXPECT_EQ(Texts(Printer().Documents()[0].pages[0]), std::vector<std::string>{"<7450>"});
  for (const char* c : kMenus) EXPECT_TRUE(form.Visible(c)) << c;
  EXPECT_TRUE(form.Visible("ShowSetting"));
  EXPECT_FALSE(form.Visible("HideSweden"));
}

TEST_F(OlderSheetPrint, BBR20AddsTheSecondPictureAndTheFrameComesFromTheProgramsPage) {
  std::vector<std::string> calls;
  // The program's page frame consists of two linked calls that must come in this order: the
  // printer is prepared, then the form with the title is drawn. Both write to one list, which
  // keeps the order.
  resultOutputLinks().PreparePrinter = [&](Integer a, Long frame, Integer b, Long page) {
    calls.push_back("prepare " + std::to_string(a) + " " + std::to_string(frame) + " " + std::to_string(b) + " " +
                    std::to_string(page));
  };
  resultOutputLinks().PrintBlankett = [&](const std::string& title, Integer kind, const std::string& sub,
                                          Integer style) {
    calls.push_back("frame " + title + " " + std::to_string(kind) + " [" + sub + "] " + std::to_string(style));
  };
  form.SetListIndex("Site", 3);
  // An A4 printable area: 1.6 to 19.7 cm across, 5 to 28.35 cm down.
  popt().prints().Max_X = 19.7f;
  popt().prints().Max_Y = 28.35f;
  dialogs.QueuePrint(PrintDialogResult{.cancelled = false});
  sheet.CmdPrint_Click(form);
  // 0xE0E0E0 = 14737632, 0xFFFFFF = 16777215.
  EXPECT_EQ(calls, (std::vector<std::string>{"prepare 0 14737632 0 16777215", "frame <7450> 1 [] 0"}));
  // The sheet itself is still printed first and the note second, so the note is drawn over it and
  // not under it.
  ASSERT_EQ(printed.size(), 2u);
  EXPECT_EQ(printed[1].picture, "HideSweden");
  // The note at its place on the sheet (8400, 5520 twips in it), scaled as the sheet is: 10400
  // twips = 18.344 cm in 19.7 - 1.6 = 18.1 cm gives 0.98669 (its 13000 twips, 22.93 cm, fit the
  // 23.35 cm down); x = 1.6 + 0.98669 * 14.8167 = 16.2195 cm, y = 5 + 0.98669 * 9.7367 = 14.6071.
  // At 1.6 cm it lay over the table's rows.
  EXPECT_NEAR(printed[1].x, 16.2195, 0.001);
  EXPECT_NEAR(printed[1].y, 14.6071, 0.001);
  // The frame replaces the plain title.
  for (const CanvasDocument& document : Printer().Documents())
    for (const CanvasPage& page : document.pages) EXPECT_TRUE(Texts(page).empty());
}

// A cancel has to leave the sheet as it was: the buttons return and HideSweden, unlike after a
// finished print, stays visible.
TEST_F(OlderSheetPrint, ACancelInThePrinterDialogPrintsNothing) {
  dialogs.QueuePrint(PrintDialogResult{.cancelled = true});
  form.SetVisible("HideSweden", true);
  sheet.CmdPrint_Click(form);
  EXPECT_EQ(dialogs.Records().size(), 1u);
  EXPECT_TRUE(printed.empty());
  EXPECT_TRUE(Printer().Documents().empty());
  for (const char* c : kMenus) EXPECT_TRUE(form.Visible(c)) << c;
  EXPECT_TRUE(form.Visible("ShowSetting"));
  EXPECT_TRUE(form.Visible("HideSweden"));
}

// Print_Click is the plain way out: no dialog, no hiding of buttons, and no second picture even
// though BBR 20 is selected. The ok button is hidden first to show that the call does not switch
// it on either.
TEST_F(OlderSheetPrint, PrintClickPrintsWithoutADialogAndLeavesTheButtons) {
  form.SetListIndex("Site", 3);
  form.SetVisible("ok", false);
  sheet.Print_Click(form);
  EXPECT_TRUE(dialogs.Records().empty());
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].picture, "PicBox");
  EXPECT_EQ(Printer().Documents().size(), 1u);
  EXPECT_FALSE(form.Visible("ok"));
  EXPECT_TRUE(form.Visible("CmdPrint"));
  EXPECT_TRUE(form.Visible("ShowSetting"));
}

TEST_F(OlderSheetPrint, TheDebugSwitchOnlyHidesTheButtonsUntilTheTimerTicks) {
  // With this switch CmdPrint_Click hides the buttons, starts the timer and waits until the tick
  // clears PrintBusy, without drawing anything or opening the dialog.
  appState().DebugFlag = true;
  std::vector<std::string> steps;
  olderSheetLinks().SetPrintTimer = [&](bool on) { steps.push_back(on ? "timer on" : "timer off"); };
  // Stands in for the program's message loop. It looks at the buttons, confirms that the wait is
  // not over, lets one tick run and confirms that the condition now holds.
  olderSheetLinks().WaitUntil = [&](const std::function<bool()>& done) {
    steps.push_back(form.Visible("ok") || form.Visible("CmdPrint") ? "shown" : "hidden");
    EXPECT_FALSE(done());
    sheet.Timer1_Timer(form);  // the message loop runs the tick
    EXPECT_TRUE(done());
  };
  sheet.CmdPrint_Click(form);
  EXPECT_EQ(steps, (std::vector<std::string>{"timer on", "hidden", "timer off"}));
  EXPECT_FALSE(sheet.PrintBusy);
  EXPECT_TRUE(printed.empty());
  EXPECT_TRUE(dialogs.Records().empty());
  EXPECT_TRUE(form.Visible("ok"));
  EXPECT_TRUE(form.Visible("CmdPrint"));

  // Without the message loop linked the print does not wait forever.
  olderSheetLinks().WaitUntil = nullptr;
  sheet.CmdPrint_Click(form);
  EXPECT_FALSE(sheet.PrintBusy);
  EXPECT_TRUE(form.Visible("ok"));
}

TEST_F(OlderSheetPrint, AFailedPrintShowsTheButtonsAgain) {
  olderSheetLinks().PrintPicture = [](FormAccess&, const char*, double, double) {
    throw std::runtime_error("printer gone");
  };
  dialogs.QueuePrint(PrintDialogResult{.cancelled = false});
  // The error must reach the caller, but only after the buttons are back; otherwise a failed print
  // would leave the sheet without its ok and print commands.
  EXPECT_THROW(sheet.CmdPrint_Click(form), std::runtime_error);
  for (const char* c : kMenus) EXPECT_TRUE(form.Visible(c)) << c;
  EXPECT_TRUE(form.Visible("ShowSetting"));
}

// Without a function that draws the picture there is nothing to print, so UpdateCommands greys
// both buttons and gives the reason as their tip. With the link in place the tip is empty.
TEST_F(OlderSheetPrint, ThePrintCommandsNeedThePictureLink) {
  sheet.UpdateCommands(form);
  for (const char* button : {"CmdPrint", "Print"}) {
    EXPECT_TRUE(form.Enabled(button)) << button;
    EXPECT_EQ(form.ToolTipText(button), "") << button;
  }
  olderSheetLinks().PrintPicture = nullptr;
  sheet.UpdateCommands(form);
  for (const char* button : {"CmdPrint", "Print"}) {
    EXPECT_FALSE(form.Enabled(button)) << button;
    EXPECT_EQ(form.ToolTipText(button), "Inte tillgängligt ännu") << button;
  }
  // Called anyway, they print nothing.
  dialogs.QueuePrint(PrintDialogResult{.cancelled = false});
  sheet.CmdPrint_Click(form);
  sheet.Print_Click(form);
  EXPECT_TRUE(Printer().Documents().empty());
  // The link is checked before the dialog opens, so the queued answer is not used and the user is
  // not asked in vain.
  EXPECT_TRUE(dialogs.Records().empty());
}

// ---- Small handlers ----------------------------------------------------------------------------

TEST_F(OlderSheetStore, InformationShowsThePanelOfTheTypeConfirmedLast) {
  // The type is confirmed with OK before each press of the information button, because the panel
  // follows the confirmed type: 1 opens the dwellings panel and 0 the premises panel.
  Check("BuildingTypes", 1);
  sheet.OK_Settings_Click(form);
  sheet.ViewInfo_Click(form);
  EXPECT_TRUE(form.Visible("BostadInfo"));
  // The panel is also brought to the front once, since being visible is not enough when other
  // controls lie over it.
  EXPECT_EQ(form.LookOf("BostadInfo").frontCount, 1);
  EXPECT_FALSE(form.Visible("Lokalinfo"));
  sheet.BostadInfoCommand_Click(form);
  EXPECT_FALSE(form.Visible("BostadInfo"));

  Check("BuildingTypes", 0);
  sheet.OK_Settings_Click(form);
  sheet.ViewInfo_Click(form);
  EXPECT_TRUE(form.Visible("Lokalinfo"));
  EXPECT_FALSE(form.Visible("BostadInfo"));
  sheet.LokalinfoCommand_Click(form);
  EXPECT_FALSE(form.Visible("Lokalinfo"));
}

TEST_F(OlderSheetForm, SettingsTimerAndTheAuthoritysPage) {
  form.SetVisible("Settings", false);
  sheet.ShowSetting_Click(form);
  EXPECT_TRUE(form.Visible("Settings"));

  // The tick has to do both: clear PrintBusy, which ends the wait, and switch its own timer off,
  // or it would go on ticking.
  bool timerStopped = false;
  olderSheetLinks().SetPrintTimer = [&](bool on) { timerStopped = !on; };
  sheet.PrintBusy = true;
  sheet.Timer1_Timer(form);
  EXPECT_FALSE(sheet.PrintBusy);
  EXPECT_TRUE(timerStopped);

  RecordingShell shell;
  ScopedShellService scopedShell(shell);
  sheet.ViewInfo_BBR_Click(form);
  ASSERT_EQ(shell.Calls().size(), 1u);
  EXPECT_TRUE(shell.Calls()[0].open);
  EXPECT_EQ(shell.Calls()[0].target, RegulationInfoAddress());
  // The start of the address is checked apart from RegulationInfoAddress, so a wrong address
  // returned by that function would not pass by agreeing with itself.
  EXPECT_EQ(shell.Calls()[0].target.rfind("https://www.boverket.se/", 0), 0u);
}

}  // namespace older_sheet_form_test
}  // namespace qn7
