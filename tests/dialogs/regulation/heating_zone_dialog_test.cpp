// The heating-zone window: what it shows of the heat supply's zones, the check of the shares on
// Ok (a failed check stores nothing), the adjust and help panels, and the runs after Ok.
#include "dialogs/regulation/heating_zone_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "runtime/locale_signs.h"
#include "model/input/pv_input.h"
#include "model/supply/heat_supply.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// The fixture builds the window's controls once per test and replaces the calculation by a
// counter. Tests set a control, call the handler and then look at the form, or at the heat supply
// that Ok writes to.
class HeatingZoneDialogTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    form.Add("UseZone_Check", "CheckBox");
    // The option buttons count from 1 and stand for one zone more than their index: 1 is two
    // zones, 3 is four.
    for (int i = 1; i <= 3; ++i) form.Add("ZoneNr_Option", "OptionButton", i);
    // Here r is the control index from 0, whereas the helpers below take rows from 1. In the tick
    // boxes' names the unit comes before the use, so row 4, use 3, unit 5 is Check_5_3 with index
    // 3.
    for (int r = 0; r < 4; ++r) {
      form.Add("Zon_Label", "Label", r);
      form.Add("Zon_Text", "TextBox", r);
      for (int t = 1; t <= 3; ++t) {
        form.Add("Andel_Text_1_" + std::to_string(t), "TextBox", r);
        for (int u = 1; u <= 5; ++u) form.Add("Check_" + std::to_string(u) + "_" + std::to_string(t), "CheckBox", r);
      }
    }
    // The dashes are the text of a column without a unit; the tests rely on them staying where
    // Form_Load has no name to show.
    for (int u = 0; u <= 5; ++u) form.Add("UnitName", "Label", u).caption = "- - - - - - - - - ";
    for (const char* button : {"Command3", "Ok", "Cancel"}) form.Add(button, "CommandButton");
    for (const char* panel : {"Hide_PB", "NotOne", "Help_PB"}) form.Add(panel, "PictureBox");
    form.Add("Label1", "Label");
    for (int i = 0; i < 6; ++i) form.Add("Command1", "CommandButton", i);
    form.Add("Help_RichTextBox", "TextBox");
    for (int i = 0; i < 3; ++i) form.Add("Command2", "CommandButton", i);
    form.SetScaleSize(20130, 5145);
    // Stands in for the calculation and notes the operation's name at the moment of the call, so a
    // name set only after the run would be noticed.
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) {
      ++runs;
      operations.push_back(appState().CurrentOperation);
    };
  }
  void TearDown() override {
    // The hook captures this fixture, so it is cleared before the fixture goes away.
    runDriverHook() = nullptr;
    StateTest::TearDown();
  }
  Primärenergi& Supply() { return *MyPrimEnergy(); }
  // Only the dialog is new. The form stays, and with it whatever an earlier load or test step left
  // in controls that Form_Load does not write.
  void Load() {
    dialog = HeatingZone_Dialog{};
    dialog.Form_Load(form);
  }
  std::string Share(int r, int t) const { return form.Text(GetTB(r, t).Id()); }
  void SetShare(int r, int t, const std::string& text) { form.SetText(GetTB(r, t).Id(), text); }
  void SetShares(int r, const std::string& a, const std::string& b, const std::string& c) {
    SetShare(r, 1, a);
    SetShare(r, 2, b);
    SetShare(r, 3, c);
  }
  void Tick(bool on) {
    form.SetValue("UseZone_Check", on ? 1 : 0);
    dialog.UseZone_Check_Click(form);
  }
  // A chosen option button holds -1, not 1. The handler then shows the rows that belong to the
  // choice.
  void Choose(int option) {
    form.SetValue(ControlId("ZoneNr_Option", option), -1);
    dialog.ZoneNr_Option_Click(form, option);
  }
  // Takes the row from 1, as GetTB and GetCB do, and turns it into the control's index from 0.
  bool RowShown(int r) const { return form.Visible(ControlId("Zon_Text", r - 1)); }
  double Stamp() const { return Pv().Pv_ChangeTime; }

  ScopedLocaleSigns signs{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes;
  MapFormLayout form{kHeatingZoneFormName};
  HeatingZone_Dialog dialog;
  int runs = 0;
  std::vector<std::string> operations;
};

// A use outside 1 to 3 falls back to the third share box. For the tick boxes a use or unit out of
// range gives Check_5_3 as a whole: row 3, use 0, unit 1 does not keep its unit. The row still
// sets the index in these cases.
TEST(HeatingZoneControls, ShareAndUnitBoxesByRowUseAndUnit) {
  struct Case {
    Integer rad, t, u;
    const char* tb;
    const char* cb;
  };
  for (const Case& c : {Case{1, 1, 1, "Andel_Text_1_1", "Check_1_1"}, Case{4, 3, 5, "Andel_Text_1_3", "Check_5_3"},
                        Case{2, 2, 3, "Andel_Text_1_2", "Check_3_2"}, Case{3, 0, 1, "Andel_Text_1_3", "Check_5_3"},
                        Case{3, 4, 2, "Andel_Text_1_3", "Check_5_3"}, Case{1, 1, 6, "Andel_Text_1_1", "Check_5_3"},
                        Case{1, 1, 0, "Andel_Text_1_1", "Check_5_3"}}) {
    EXPECT_EQ(GetTB(c.rad, c.t).name, c.tb) << c.rad << c.t << c.u;
    EXPECT_EQ(GetTB(c.rad, c.t).index, c.rad - 1);
    EXPECT_EQ(GetCB(c.rad, c.t, c.u).name, c.cb) << c.rad << c.t << c.u;
    EXPECT_EQ(GetCB(c.rad, c.t, c.u).index, c.rad - 1);
  }
}

TEST_F(HeatingZoneDialogTest, OpeningWithZonesOffShowsTheDefaultsUnderTheCover) {
  Load();
  EXPECT_TRUE(form.Visible("Hide_PB"));
  EXPECT_FALSE(form.Visible("NotOne"));
  EXPECT_FALSE(form.Visible("Help_PB"));
  EXPECT_EQ(form.LookOf("Ok").frontCount, 0);
  EXPECT_EQ(form.Value("UseZone_Check"), 0);
  EXPECT_EQ(form.Text(ControlId("Zon_Text", 0)), "Uppvärmningszon 1");
  EXPECT_EQ(form.Text(ControlId("Zon_Text", 3)), "Uppvärmningszon 4");
  // The defaults already add up to 1 for the first use, 0.4 + 0.6, so ticking the box and pressing
  // Ok with two zones passes.
  EXPECT_EQ(Share(1, 1), "0.4");
  EXPECT_EQ(Share(1, 3), "1");
  EXPECT_EQ(Share(2, 1), "0.6");
  EXPECT_EQ(Share(4, 2), "0");
  // ZoneNrOf 1 selects "2 Zoner".
  EXPECT_EQ(form.Value(ControlId("ZoneNr_Option", 1)), -1);
  EXPECT_TRUE(RowShown(2));
  EXPECT_FALSE(RowShown(3));
  EXPECT_FALSE(form.Visible(GetCB(4, 3, 5).Id()));
  EXPECT_FALSE(form.Visible(ControlId("Zon_Label", 2)));
  // Searching backwards from position 0 can only match at the very start, so this checks how the
  // text begins.
  EXPECT_EQ(form.Text("Help_RichTextBox").rfind("Om byggnaden som är en zon klimattekniskt har olika", 0), 0u);
  EXPECT_TRUE(form.Text("Help_RichTextBox").ends_with("på denna rad för varmvatten nollställs."));
  EXPECT_NE(form.Text("Help_RichTextBox").find("delar av byggnaden kan du fördela byggnaden i dessa zoner här. \r\n\r\n"
                                                "Följande exempel"),
            std::string::npos);
  // The new heat supply's one unit.
  EXPECT_EQ(form.Width(""), 11355);
  EXPECT_EQ(form.Caption(ControlId("UnitName", 0)), Supply().Unit(1).Name);
  EXPECT_EQ(form.Caption(ControlId("UnitName", 1)), "- - - - - - - - - ");
  for (const char* panel : {"Hide_PB", "NotOne", "Help_PB"}) {
    EXPECT_EQ(form.Left(panel), 0);
    EXPECT_EQ(form.Top(panel), 0);
  }
  // A place the dialogs count that holds no unit keeps its dashes.
  Supply().NrOfUnits = 2;
  Load();
  EXPECT_EQ(form.Caption(ControlId("UnitName", 1)), "- - - - - - - - - ");
  // Ticking uncovers the grid.
  Tick(true);
  EXPECT_FALSE(form.Visible("Hide_PB"));
}

// Stored counts of 2, 3 and 4 select options 1, 2 and 3. A count beyond that, here 5, selects
// option 1 and shows two rows.
TEST_F(HeatingZoneDialogTest, OpeningWithZonesOnShowsTheStoredZonesAndUnits) {
  struct Case {
    Integer zones, units, option;
    double width;
    bool row4;
  };
  for (const Case& c : {Case{3, 4, 2, 15045, false}, Case{4, 5, 3, 17070, true}, Case{5, 3, 1, 13230, false},
                        Case{2, 2, 1, 11355, false}}) {
    // The state is reset first and the supply fetched afterwards, so a case starts from default
    // zones and not from the names and ticks of the one before.
    ResetAllState();
    Primärenergi& s = Supply();
    s.UseZone = 1;
    s.ZoneNrOf = c.zones;
    s.NrOfUnits = c.units;
    for (Integer u = 1; u <= c.units; ++u) {
      s.Units(u) = std::make_shared<PrimärEnergiUnits>();
      s.Unit(u).Name = "Enhet " + std::to_string(u);
    }
    // Zone 3 is filled in the two-zone cases as well. Its row is hidden there, yet the checks
    // below expect its name, share and tick in the controls, so loading fills rows regardless of
    // the count.
    s.ZoneName(3) = "Norr";
    s.ZoneSize(3, 2) = 0.25f;
    s.ZoneCrossValue(3, 2, 4) = 1;
    // The form outlives the loop's cases, so traces of the last load are wiped. Otherwise the
    // three-unit case could find "Enhet 4" left over from the five-unit case, and a leftover
    // option or front count could pass for a new one.
    for (int u = 0; u <= 4; ++u) form.SetCaption(ControlId("UnitName", u), "- - - - - - - - - ");
    form.LookOf("Ok").frontCount = 0;
    for (int i = 1; i <= 3; ++i) form.SetValue(ControlId("ZoneNr_Option", i), 0);
    form.SetValue("UseZone_Check", 0);
    Load();
    EXPECT_EQ(form.LookOf("Ok").frontCount, 1) << c.zones;
    EXPECT_EQ(form.Value("UseZone_Check"), 1) << c.zones;
    EXPECT_FALSE(form.Visible("Hide_PB")) << c.zones;
    EXPECT_EQ(form.Value(ControlId("ZoneNr_Option", c.option)), -1) << c.zones;
    EXPECT_EQ(RowShown(4), c.row4) << c.zones;
    EXPECT_EQ(form.Width(""), c.width) << c.zones;
    EXPECT_EQ(form.Caption(ControlId("UnitName", c.units - 1)), "Enhet " + std::to_string(c.units)) << c.zones;
    // With five units there is no further column to look at.
    if (c.units < 5) {
      EXPECT_EQ(form.Caption(ControlId("UnitName", c.units)), "- - - - - - - - - ") << c.zones;
    }
    EXPECT_EQ(form.Text(ControlId("Zon_Text", 2)), "Norr");
    EXPECT_EQ(Share(3, 2), "0.25");
    EXPECT_EQ(form.Value(GetCB(3, 2, 4).Id()), 1);
    // The neighbouring unit stays unticked, which shows that use and unit are not mixed up.
    EXPECT_EQ(form.Value(GetCB(3, 2, 3).Id()), 0);
  }
}

TEST_F(HeatingZoneDialogTest, OkChecksEveryUsesSumWithinAHundredth) {
  struct Case {
    const char* name;
    bool ticked;
    int option;
    const char* rows[4][3];
    bool passes;
  };
  const Case cases[] = {
      {"defaults, two zones", true, 1, {{"0.4", "1", "1"}, {"0.6", "0", "0"}}, true},
      // Off, the shares are unused: the window's hidden rows never refuse its OK.
      {"defaults, zones off", false, 1, {{"0.4", "1", "1"}, {"0.6", "0", "0"}}, true},
      {"off, row 1 of nothing", false, 1, {{"0", "0", "0"}}, true},
      {"row 1 alone when off", false, 3, {{"1", "1", "1"}, {"5", "5", "5"}, {"5", "5", "5"}, {"5", "5", "5"}}, true},
      {"0.99 passes", true, 2, {{"0,33", "1", "1"}, {"0,33", "0", "0"}, {"0,33", "0", "0"}}, true},
      {"1.01 passes", true, 1, {{"0.51", "1", "1"}, {"0.5", "0", "0"}}, true},
      {"0.989 fails", true, 1, {{"0.489", "1", "1"}, {"0.5", "0", "0"}}, false},
      {"1.011 fails", true, 1, {{"0.5", "1", "1"}, {"0.5", "0.011", "0"}}, false},
      {"hot water fails", true, 1, {{"0.5", "1", "1"}, {"0.5", "0", "1"}}, false},
      {"rows above the count do not count", true, 1, {{"0.5", "1", "1"}, {"0.5", "0", "0"}, {"9", "9", "9"}}, true},
      {"four zones", true, 3, {{"0.25", "0.25", "0.25"}, {"0.25", "0.25", "0.25"}, {"0.25", "0.25", "0.25"}, {"0.25", "0.25", "0.25"}}, true},
      {"empty boxes count 0", true, 1, {{"", "", ""}, {"1", "1", "1"}}, true},
  };
  for (const Case& c : cases) {
    ResetAllState();
    Primärenergi& s = Supply();
    s.UseZone = 1;
    s.ZoneNrOf = 3;  // so that a failed attempt of other values shows
    Load();
    Tick(c.ticked);
    Choose(c.option);
    // Rows left out of a case are null pointers and keep what loading put there.
    for (int r = 1; r <= 4; ++r)
      if (c.rows[r - 1][0] != nullptr) SetShares(r, c.rows[r - 1][0], c.rows[r - 1][1], c.rows[r - 1][2]);
    // Row 4 is hidden in most cases here, so its name tells whether Ok stored the hidden rows too.
    form.SetText(ControlId("Zon_Text", 3), "Källare");
    const double stamp = Stamp();
    EXPECT_EQ(dialog.Ok_Click(form), c.passes) << c.name;
    EXPECT_EQ(form.Visible("NotOne"), !c.passes) << c.name;
    if (c.passes) {
      EXPECT_EQ(s.UseZone, c.ticked ? 1 : 0) << c.name;
      // Option n stores n + 1 zones, and with the distribution off the count goes back to 1
      // whatever option is chosen.
      EXPECT_EQ(s.ZoneNrOf, c.ticked ? c.option + 1 : 1) << c.name;
      // Every row is stored while the distribution is on; off, the hidden rows stay as they were.
      EXPECT_EQ(s.ZoneName(4), c.ticked ? "Källare" : "Uppvärmningszon 4") << c.name;
      // The stamp has to move in every passing case: switched off, UseZone goes from 1 to 0, and
      // switched on, the name of row 4 changes.
      EXPECT_NE(Stamp(), stamp) << c.name;
    } else {
      // Nothing of the failed attempt is stored.
      EXPECT_EQ(s.UseZone, 1) << c.name;
      EXPECT_EQ(s.ZoneNrOf, 3) << c.name;
      EXPECT_EQ(s.ZoneName(4), "Uppvärmningszon 4") << c.name;
      EXPECT_EQ(s.ZoneSize(1, 1), 0.4f) << c.name;
      EXPECT_EQ(Stamp(), stamp) << c.name;
    }
  }
  // Ok stores but starts no calculation; that is left to HeatingZone_Recalculate.
  EXPECT_EQ(runs, 0);
}

TEST_F(HeatingZoneDialogTest, OkStoresNamesSharesAndTicksAndMarksOnlyAChange) {
  Load();
  Tick(true);
  Choose(1);
  form.SetText(ControlId("Zon_Text", 0), "Västra");
  // All three uses must add up before anything is stored: 0.7 + 0.3, 1 + 0 and 0.5 + 0.5. The
  // comma is read as a decimal sign.
  SetShares(1, "0,7", "1", "0.5");
  SetShares(2, "0.3", "0", "0.5");
  form.SetValue(GetCB(1, 1, 2).Id(), 1);
  form.SetValue(GetCB(2, 3, 5).Id(), 1);
  const double before = Stamp();
  ASSERT_TRUE(dialog.Ok_Click(form));
  const Primärenergi& s = Supply();
  EXPECT_EQ(s.UseZone, 1);
  EXPECT_EQ(s.ZoneNrOf, 2);
  EXPECT_EQ(s.ZoneName(1), "Västra");
  EXPECT_EQ(s.ZoneSize(1, 1), 0.7f);
  EXPECT_EQ(s.ZoneSize(2, 3), 0.5f);
  EXPECT_EQ(s.ZoneCrossValue(1, 1, 2), 1);
  EXPECT_EQ(s.ZoneCrossValue(2, 3, 5), 1);
  EXPECT_EQ(s.ZoneCrossValue(1, 1, 1), 0);
  EXPECT_NE(Stamp(), before);
  // The adjust buttons of the rows in use show.
  EXPECT_TRUE(form.Visible(ControlId("Command1", 2)));
  EXPECT_FALSE(form.Visible(ControlId("Command1", 3)));

  // Opened again and confirmed as it stands: nothing changes, nothing is marked.
  const double stamped = Stamp();
  // The shares go out as text and come back as numbers here. A value that changed on the way would
  // count as an edit and move the stamp.
  Load();
  ASSERT_TRUE(dialog.Ok_Click(form));
  EXPECT_EQ(Stamp(), stamped);
  EXPECT_EQ(s.ZoneSize(1, 1), 0.7f);
}

// Button 0 shares in proportion: 0.5 + 0.6 = 1.1 gives 0.5 / 1.1 = 0.45 and 0.6 / 1.1 = 0.55. With
// a sum of 0 there is no proportion, so three zones get 0.33 each, and their 0.99 still lies
// within the limit. Buttons 1 to 4 let one area take what the others leave, and 5 closes the
// panel.
TEST_F(HeatingZoneDialogTest, TheAdjustPanelWritesSharesThatPass) {
  struct Case {
    const char* name;
    int option;  // 1..3: 2..4 zones
    int button;
    const char* heat[4];
    const char* expected[4];
  };
  const Case cases[] = {
      {"three zones of 0 share alike", 2, 0, {"0", "0", "0"}, {"0.33", "0.33", "0.33"}},
      {"in proportion", 1, 0, {"0.5", "0.6"}, {"0.45", "0.55"}},
      {"area 2 takes the rest", 1, 2, {"0.5", "0.6"}, {"0.5", "0.50"}},
      {"area 1 takes the rest", 2, 1, {"0.2", "0.2", "0.2"}, {"0.60", "0.2", "0.2"}},
      {"avbryt changes nothing", 1, 5, {"0.5", "0.6"}, {"0.5", "0.6"}},
  };
  for (const Case& c : cases) {
    Load();
    Tick(true);
    Choose(c.option);
    // The second and third uses get 1 in the first row and 0 below, so only the first use fails
    // and only it may be rewritten.
    for (int r = 1; r <= c.option + 1; ++r) SetShares(r, c.heat[r - 1], r == 1 ? "1" : "0", r == 1 ? "1" : "0");
    ASSERT_FALSE(dialog.Ok_Click(form)) << c.name;
    // The failed check leaves behind how many rows it summed, which is the number of rows the
    // expected shares are spread over.
    EXPECT_EQ(dialog.CheckedZones(), c.option + 1) << c.name;
    dialog.Command1_Click(form, c.button);
    EXPECT_FALSE(form.Visible("NotOne")) << c.name;
    // Written shares have two decimals and untouched ones keep their text, hence "0.5" beside
    // "0.50".
    for (int r = 1; r <= c.option + 1; ++r) EXPECT_EQ(Share(r, 1), c.expected[r - 1]) << c.name << " row " << r;
    // Uses that passed stay as typed.
    EXPECT_EQ(Share(1, 2), "1") << c.name;
    // After button 5 the shares still add up to 1.1, so a second Ok is tried only for the other
    // buttons.
    if (c.button != 5) {
      EXPECT_TRUE(dialog.Ok_Click(form)) << c.name;
    }
  }
  // Zones off: the shares are unused, and the OK takes them as they stand.
  Load();
  Tick(false);
  // A copy, not a reference, so the comparison after Ok is with the shares as they were before it.
  const auto shares = Supply().ZoneSize;
  EXPECT_TRUE(dialog.Ok_Click(form));
  EXPECT_FALSE(form.Visible("NotOne"));
  EXPECT_EQ(Supply().UseZone, 0);
  EXPECT_EQ(Supply().ZoneNrOf, 1);
  EXPECT_TRUE(Supply().ZoneSize == shares);
  // The system's decimal sign.
  ScopedLocaleSigns swedish(swedishLocaleSigns());
  Load();
  Tick(true);
  Choose(2);
  // The typed shares hold no decimal sign, so the comma expected below can only come from the
  // panel's own writing.
  SetShares(1, "0", "1", "1");
  SetShares(2, "0", "0", "0");
  SetShares(3, "0", "0", "0");
  ASSERT_FALSE(dialog.Ok_Click(form));
  dialog.Command1_Click(form, 0);
  EXPECT_EQ(Share(3, 1), "0,33");
}

TEST_F(HeatingZoneDialogTest, TheHelpExamplesFillTheFirstTwoRowsOnly) {
  Load();
  // Starts from four zones so that the example's return to two can be seen.
  Choose(3);
  // These two ticks and the share in row 4 lie outside what the examples write: rows 3 and 4, and
  // unit 3 of row 1. They must survive.
  form.SetValue(GetCB(3, 1, 3).Id(), 1);
  form.SetValue(GetCB(1, 1, 3).Id(), 1);
  SetShare(4, 1, "0.7");
  dialog.Command3_Click(form);
  EXPECT_TRUE(form.Visible("Help_PB"));
  // Buttons 1 and 2 fill in an example and 0 only closes the panel. In example 2 hot water, the
  // third use, comes wholly from row 1.
  dialog.Command2_Click(form, 2);
  EXPECT_FALSE(form.Visible("Help_PB"));
  EXPECT_EQ(form.Value(ControlId("ZoneNr_Option", 1)), -1);
  EXPECT_FALSE(RowShown(3));
  EXPECT_EQ(form.Text(ControlId("Zon_Text", 0)), "Västra delen");
  EXPECT_EQ(form.Text(ControlId("Zon_Text", 1)), "Östra delen");
  EXPECT_EQ(Share(1, 3), "1");
  EXPECT_EQ(Share(2, 1), "0.41");  // with the decimal sign in force, a point here
  EXPECT_EQ(Share(2, 3), "0");
  for (int t = 1; t <= 3; ++t) {
    EXPECT_EQ(form.Value(GetCB(1, t, 1).Id()), 1);
    EXPECT_EQ(form.Value(GetCB(1, t, 2).Id()), 0);
    EXPECT_EQ(form.Value(GetCB(2, t, 1).Id()), 0);
    // Unit 2 serves row 2 for the first two uses but not for hot water, where that row's share is
    // 0.
    EXPECT_EQ(form.Value(GetCB(2, t, 2).Id()), t < 3 ? 1 : 0);
  }
  // Everything else stays.
  EXPECT_EQ(form.Value(GetCB(3, 1, 3).Id()), 1);
  EXPECT_EQ(form.Value(GetCB(1, 1, 3).Id()), 1);
  EXPECT_EQ(Share(4, 1), "0.7");
  dialog.Command2_Click(form, 1);
  // Example 1 splits hot water as well, so row 1 drops from 1 to 0.59 and row 2 gets its tick for
  // unit 2.
  EXPECT_EQ(Share(1, 3), "0.59");
  EXPECT_EQ(form.Value(GetCB(2, 3, 2).Id()), 1);
  dialog.Command3_Click(form);
  dialog.Command2_Click(form, 0);
  EXPECT_FALSE(form.Visible("Help_PB"));
  // Closing without an example leaves the shares of the previous one standing.
  EXPECT_EQ(Share(1, 3), "0.59");
  // Under the decimal comma the example writes its shares with it.
  popt().SDECIMAL = ",";
  dialog.Command2_Click(form, 2);
  EXPECT_EQ(Share(2, 1), "0,41");
  // Nothing is stored until Ok.
  EXPECT_EQ(Supply().ZoneName(1), "Uppvärmningszon 1");
}

TEST_F(HeatingZoneDialogTest, TheRunsAfterOkAreNamed) {
  HeatingZone_Recalculate();
  // Two runs are made, and both find the operation's name already set. The name is still there
  // after the last one.
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(operations, (std::vector<std::string>{kHeatingZoneOperation, kHeatingZoneOperation}));
  EXPECT_EQ(appState().CurrentOperation, "Fördelning av upvärmningsenheter");
}

}  // namespace
}  // namespace qn7
