#include <gtest/gtest.h>

#include <string>

#include "dialogs/regulation/older_energy_sheet.h"
#include "model/climate/climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "model/input/bv_input.h"
#include "model/project_input.h"
#include "model/run/climate_tables.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// The colour bars, 0x00BBGGRR: yellow (255, 255, 65), red (255, 65, 65), green (65, 197, 125),
// blue (65, 149, 209).
constexpr std::int32_t kLayoutBarYellow = 0x0041FFFF;
constexpr std::int32_t kLayoutBarRed = 0x004141FF;
constexpr std::int32_t kLayoutBarGreen = 0x007DC541;
constexpr std::int32_t kLayoutBarBlue = 0x00D19541;
constexpr std::int32_t kLayoutUntouched = 0x00123456;

class OlderSheetLayout : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    popt().Language();
    AddOlderSheetControls(sheet);
    for (int i = 0; i < kOlderSheetVersions; ++i) sheet.AddItem("Site", OlderSheetVersionText(i));
    MyClimate().Name = "Kiruna";
  }
  // Chooses a version as the user does: the list's index, then its click.
  void Choose(int version) {
    sheet.SetListIndex("Site", version);
    form.Site_Click(sheet);
  }
  // Neither option chosen, and no listed type that would choose one.
  void NoBuildingType() {
    sheet.SetValue(ControlId("BuildingTypes", 0), 0);
    sheet.SetValue(ControlId("BuildingTypes", 1), 0);
    form.BuildType = -1;
  }
  // The version's list index without its click.
  void Stand(int version) { sheet.SetListIndex("Site", version); }
  int SelectedZone() const {
    for (int i = 0; i < 4; ++i)
      if (sheet.Value(ControlId("ZonSel", i)) != 0) return i;
    return -1;
  }
  bool Shown(const char* name, int index = kNoIndex) const { return sheet.Visible(ControlId(name, index)); }
  std::string Caption(const char* name, int index = kNoIndex) const { return sheet.Caption(ControlId(name, index)); }
  static std::string Text(Integer n) { return popt().Language().Strings(n); }
  static Single& Memory(int k) { return Bv().BBRMinne.at(k + 1); }
  static Integer& MemoryInt(int k) { return Bv().BBR_Text.at(k); }
  // A standard site of that regulation zone; 0 when the site table has none.
  static Integer SiteOfZone(Single zone) {
    SVEBY16_DataClass& sites = MyClimate().D();
    for (Integer s = 1; s <= sites.NrOfSite; ++s)
      if (sites.BBR(s) == zone) return s;
    return 0;
  }

  ScriptedMessageBoxes boxes;
  MapFormLayout sheet{kOlderSheetFormName};
  BBRText12_Sheet form;
};

TEST_F(OlderSheetLayout, VersionAndScrollLabels) {
  struct Case {
    int version;
    const char* shown;
    const char* scrolled;
  };
  const Case cases[] = {
      {0, "BBR 15", "BBR 12"},
      {1, "BBR 16 (2008)", "BBR 15 (2010)"},
      {2, "BBR 19 (2011)", "BBR 19 (2011)"},
      {3, "BBR 20 (2013)", "BBR 20 (2013)"},
      {4, "BBR 21 (2014)", "BBR 21 (2014)"},
      {5, "BBR 22 (2015)", "BBR 22 (2015)"},
      {6, "BBR 24 (2016)", "ESTLAND"},
      {7, "ESTLAND", "ESTLAND"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    Choose(c.version);
    EXPECT_EQ(Caption("ShowType"), c.shown);
    EXPECT_EQ(Memory(4), static_cast<Single>(c.version));
    form.Site_Scroll(sheet);
    EXPECT_EQ(Caption("ValInfo"), c.scrolled);
  }
}

TEST_F(OlderSheetLayout, FourZoneVersionsTakeTheZoneOfTheStandardSite) {
  const Integer north = SiteOfZone(1);
  ASSERT_GT(north, 0);
  for (int version : {5, 6}) {
    SCOPED_TRACE(version);
    projectInput().SVEBY16 = north;
    MemoryInt(1) = 0;
    Memory(5) = 0;
    sheet.SetBackColor("ZonD", kLayoutUntouched);
    Choose(version);
    EXPECT_EQ(MemoryInt(1), 3);  // option index 4 - zone
    EXPECT_EQ(Memory(5), 3.0f);
    EXPECT_EQ(SelectedZone(), 3);
    EXPECT_TRUE(Shown("ZonD"));
    EXPECT_EQ(Caption("ZonD"), "1");
    EXPECT_EQ(sheet.BackColor("ZonD"), BBRText12_Sheet::BBRCOLOR(3));
  }
  // Without a standard site the stored zone stays.
  projectInput().SVEBY16 = 0;
  MemoryInt(1) = 1;
  Memory(5) = 1;
  Choose(6);
  EXPECT_EQ(MemoryInt(1), 1);
  EXPECT_EQ(SelectedZone(), 1);
  EXPECT_EQ(Caption("ZonD"), "3");
  // A site number the table does not hold keeps it too.
  projectInput().SVEBY16 = static_cast<Integer>(MyClimate().D().NrOfSite + 1);
  Choose(6);
  EXPECT_EQ(MemoryInt(1), 1);
  // A south-western site of zone 4 is option 0.
  const Integer south = SiteOfZone(4);
  ASSERT_GT(south, 0);
  projectInput().SVEBY16 = south;
  Choose(5);
  EXPECT_EQ(MemoryInt(1), 0);
  EXPECT_EQ(SelectedZone(), 0);
  EXPECT_EQ(Caption("ZonD"), "4");
  // The older versions keep the stored zone and hide the box.
  MemoryInt(1) = 2;
  Choose(2);
  EXPECT_EQ(MemoryInt(1), 2);
  EXPECT_FALSE(Shown("ZonD"));
}

// A version choice selects the option of the stored zone the way code sets a value: the zone
// click does not run, so the zone number and the climate's zones stay.
TEST_F(OlderSheetLayout, StoredZoneIsSelectedWithoutTheZoneClick) {
  form.Zon = 9;
  MemoryInt(1) = 2;
  Choose(2);
  EXPECT_EQ(SelectedZone(), 2);
  EXPECT_EQ(form.Zon, 9);

  // A zone given by the climate in the version's division wins over the stored one.
  BBRText12_Sheet reference;
  climateTables().Kv_ZoneBBR2008 = 3;
  Choose(3);
  EXPECT_EQ(SelectedZone(), reference.ZI2008(3));
  EXPECT_EQ(climateTables().Kv_ZoneBBR2008, 3);
  EXPECT_EQ(form.Zon, 9);
  climateTables().Kv_ZoneBBR2006 = 1;
  Choose(0);
  EXPECT_EQ(SelectedZone(), reference.ZI2006(1));
  EXPECT_EQ(climateTables().Kv_ZoneBBR2006, 1);
  climateTables().Kv_ZoneBBR2006 = 0;
  MemoryInt(1) = 1;
  Choose(0);
  EXPECT_EQ(SelectedZone(), 1);

  // The Estonian entry takes the stored option and leaves map and bars as they were.
  MemoryInt(1) = 0;
  const bool map1 = Shown("Image3", 1);
  Choose(kOlderSheetEstonia);
  EXPECT_EQ(SelectedZone(), 0);
  EXPECT_FALSE(Shown("ZonD"));
  EXPECT_EQ(Shown("Image3", 1), map1);

  // A stored index that names no option selects nothing and raises nothing.
  MemoryInt(1) = 6;
  Choose(kOlderSheetEstonia);
  EXPECT_EQ(SelectedZone(), 0);
}

TEST_F(OlderSheetLayout, ZoneClickSetsTheZoneNumberOfTheVersionsDivision) {
  constexpr Integer kKept = 9;
  struct Case {
    int version, index;
    Integer zon;
    bool zoneBox;
  };
  const Case cases[] = {
      // BBR 15: option 0 is the south; the click leaves the zone number.
      {0, 0, kKept, false},
      {0, 1, kKept, false},
      // Three zones: zone 3 - option.
      {2, 0, 3, false},
      {4, 2, 1, false},
      {1, 3, kKept, false},
      // Four zones: zone 4 - option.
      {5, 0, 4, true},
      {6, 3, 1, true},
      {6, 1, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "version " << c.version << ", option " << c.index);
    Stand(c.version);
    Memory(4) = static_cast<Single>(c.version);
    climateTables().Kv_ZoneBBR2006 = 2;
    climateTables().Kv_ZoneBBR2008 = 3;
    form.Zon = kKept;
    sheet.SetBackColor("ZonD", kLayoutUntouched);
    sheet.SetValue(ControlId("ZonSel", c.index), -1);
    form.ZonSel_MouseUp(sheet, c.index);
    EXPECT_EQ(form.ZonIndex, c.index);
    EXPECT_EQ(form.Zon, c.zon);
    // The user's choice now stands in place of the climate's zone of that division.
    EXPECT_EQ(climateTables().Kv_ZoneBBR2006, c.version == 0 ? 0 : 2);
    EXPECT_EQ(climateTables().Kv_ZoneBBR2008, c.version == 0 ? 3 : 0);
    EXPECT_EQ(Shown("ZonD"), c.zoneBox);
    if (c.zoneBox) {
      EXPECT_EQ(Caption("ZonD"), std::to_string(4 - c.index));
      EXPECT_EQ(sheet.BackColor("ZonD"), BBRText12_Sheet::BBRCOLOR(static_cast<Integer>(c.index)));
    }
    EXPECT_EQ(SelectedZone(), c.index);
  }

  // Under the Estonian rules the shown option snaps back to the stored one.
  Stand(kOlderSheetEstonia);
  MemoryInt(1) = 0;
  sheet.SetValue(ControlId("ZonSel", 1), -1);
  form.ZonSel_MouseUp(sheet, 1);
  EXPECT_EQ(SelectedZone(), 0);
  EXPECT_EQ(form.ZonIndex, 1);
  EXPECT_EQ(form.Zon, 2);
}

TEST_F(OlderSheetLayout, MapAndColourBarsPerDivision) {
  constexpr std::int32_t kHidden = -1;
  struct Case {
    Integer version;
    int map;
    std::int32_t bars[4];
  };
  const Case cases[] = {
      {0, 0, {kLayoutBarRed, kLayoutBarBlue, kHidden, kHidden}},
      {1, 1, {kLayoutBarRed, kLayoutBarGreen, kLayoutBarBlue, kHidden}},
      {4, 1, {kLayoutBarRed, kLayoutBarGreen, kLayoutBarBlue, kHidden}},
      {5, 2, {kLayoutBarYellow, kLayoutBarRed, kLayoutBarGreen, kLayoutBarBlue}},
      {6, 2, {kLayoutBarYellow, kLayoutBarRed, kLayoutBarGreen, kLayoutBarBlue}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    for (int i = 0; i < 4; ++i) sheet.SetBackColor(ControlId("Picture3", i), kLayoutUntouched);
    form.SetMap(sheet, c.version);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown("Image3", i), i == c.map) << i;
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(Shown("Picture3", i), c.bars[i] != kHidden) << i;
      if (c.bars[i] != kHidden) {
        EXPECT_EQ(sheet.BackColor(ControlId("Picture3", i)), c.bars[i]) << i;
      }
    }
  }
  // Any other version leaves the four-zone map of the last call.
  form.SetMap(sheet, kOlderSheetEstonia);
  EXPECT_TRUE(Shown("Image3", 2));
  EXPECT_TRUE(Shown("Picture3", 3));
  EXPECT_EQ(sheet.BackColor(ControlId("Picture3", 0)), kLayoutBarYellow);
}

// The layouts are checked where no requirement column follows them (no building type chosen),
// since the columns set some of the same controls again.
TEST_F(OlderSheetLayout, TwoZoneLayout) {
  Stand(0);
  NoBuildingType();
  sheet.SetValue("ElectricHeat", 1);
  sheet.SetVisible("AtempData", false);
  sheet.SetVisible("qData", true);
  sheet.SetVisible(ControlId("FlowSelCH", 0), true);
  form.BuildingTypeAuto(sheet);
  form.BuildingTypeAuto(sheet);  // the zone label reads the zone's caption before it is renamed
  EXPECT_FALSE(Shown("InstdPw"));  // whatever the heating
  EXPECT_FALSE(Shown("FlowSelCH", 0));  // only for dwellings
  EXPECT_FALSE(Shown("AtempData"));  // left as it was
  EXPECT_TRUE(Shown("qData"));
  EXPECT_EQ(Caption("ZonSel", 0), Text(7436));
  EXPECT_EQ(Caption("ZonSel", 1), Text(7437));
  EXPECT_FALSE(Shown("ZonSel", 2));
  EXPECT_FALSE(Shown("ZonSel", 3));
  EXPECT_EQ(Caption("ZonSelLa"), Text(7459) + Text(7436));
  EXPECT_TRUE(Shown("BuildingTypes", 0));
  EXPECT_TRUE(Shown("BuildingTypes", 1));
  EXPECT_EQ(Caption("BuildingTypes", 1), "Bostadshus");
  EXPECT_FALSE(Shown("BuildType_Combo"));
  // A dwelling keeps the installed power hidden too.
  sheet.SetValue(ControlId("BuildingTypes", 1), -1);
  form.BuildingTypeAuto(sheet);
  EXPECT_FALSE(Shown("InstdPw"));
}

TEST_F(OlderSheetLayout, ThreeZoneLayoutFollowsHeatingAndBuildingType) {
  Stand(3);
  form.ZonIndex = 1;
  struct Case {
    bool electric;
    int option;  // -1 none
  };
  const Case cases[] = {{false, -1}, {true, -1}, {false, 0}, {false, 1}, {true, 0}, {true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "electric " << c.electric << ", option " << c.option);
    const bool premises = c.option == 0;
    sheet.SetValue("ElectricHeat", c.electric ? 1 : 0);
    NoBuildingType();
    if (c.option >= 0) sheet.SetValue(ControlId("BuildingTypes", c.option), -1);
    sheet.SetVisible(ControlId("FlowSelCH", 0), false);
    form.BuildingTypeAuto(sheet);
    EXPECT_EQ(Shown("AtempData"), c.electric);
    EXPECT_EQ(Shown("InstdPw"), c.electric);
    EXPECT_EQ(Shown("qData"), c.electric && premises);
    EXPECT_EQ(Caption("qsame"), premises ? "lås värdet" : "Samma som nedanstående");
    if (c.option < 0) {
      EXPECT_EQ(sheet.Enabled("Atemp"), c.electric);
      EXPECT_TRUE(Shown("FlowSelCH", 0));
    }
  }
  NoBuildingType();
  form.BuildingTypeAuto(sheet);
  EXPECT_EQ(Caption("ZonSel", 0), "Klimatzonen III");
  EXPECT_EQ(Caption("ZonSel", 1), "Klimatzonen II");
  EXPECT_EQ(Caption("ZonSel", 2), "Klimatzonen I");
  EXPECT_TRUE(Shown("ZonSel", 2));
  EXPECT_FALSE(Shown("ZonSel", 3));
  EXPECT_EQ(Caption("ZonSelLa"), Text(7459) + "Klimatzonen II (Kiruna)");
  EXPECT_TRUE(Shown("BuildingTypes", 1));
  EXPECT_FALSE(Shown("BuildType_Combo"));
}

// The lists show their entries in English while the sheet stores the chosen index, as in Swedish.
TEST_F(OlderSheetLayout, TheEnglishSheetShowsVersionsTypesAndZonesInEnglish) {
  popt().Language().LanguageName = "english";
  EXPECT_EQ(ShownOlderSheetVersion(0), "SWEDEN BBR 15");
  EXPECT_EQ(ShownOlderSheetVersion(6), "SWEDEN BBR 24(2016)");
  EXPECT_EQ(ShownOlderSheetVersion(7), "ESTONIA");
  Choose(7);
  EXPECT_EQ(Caption("ShowType"), "ESTONIA");
  EXPECT_EQ(Memory(4), 7.0f);

  Stand(6);
  sheet.SetValue("ElectricHeat", 1);
  form.ZonIndex = 0;
  form.BuildType = 5;
  form.BuildingTypeAuto(sheet);
  ASSERT_EQ(sheet.ListCount("BuildType_Combo"), 6);
  EXPECT_EQ(sheet.List("BuildType_Combo", 3), "Multi-dwelling building with flats smaller than 35 m²");
  EXPECT_EQ(sheet.List("BuildType_Combo", 5), "Premises smaller than 50 m²");
  EXPECT_EQ(sheet.ListIndex("BuildType_Combo"), 5);
  EXPECT_EQ(form.BuildType, 5);
  EXPECT_EQ(Caption("ZonSel", 0), "Climate zone IV");
  EXPECT_EQ(sheet.ToolTipText(ControlId("ZonSel", 3)), "The counties of Norrbotten, Västerbotten and Jämtland.");
}

TEST_F(OlderSheetLayout, FourZoneLayoutRefillsTheListAndRunsItsClick) {
  Stand(6);
  sheet.SetValue("ElectricHeat", 1);
  form.ZonIndex = 0;
  form.BuildType = 5;
  sheet.SetVisible("qData", false);
  form.BuildingTypeAuto(sheet);
  EXPECT_TRUE(Shown("BuildType_Combo"));
  EXPECT_FALSE(Shown("BuildingTypes", 0));
  EXPECT_FALSE(Shown("BuildingTypes", 1));
  ASSERT_EQ(sheet.ListCount("BuildType_Combo"), 6);
  const char* const types[6] = {"Småhus",         "Småhus mindre än 50m²",
                                "Flerbostadshus", "Flerbostadshus med lägenheter mindre än 35m²",
                                "Lokaler",        "Lokaler mindre än 50m²"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(sheet.List("BuildType_Combo", i), types[i]) << i;
  EXPECT_EQ(sheet.ListIndex("BuildType_Combo"), 5);
  // The list was empty when the layout looked at it, so only the list's click shows the box.
  EXPECT_TRUE(Shown("qData"));
  EXPECT_EQ(form.BuildType, 5);

  const char* const captions[4] = {"Klimatzon IV", "Klimatzon III", "Klimatzon II", "Klimatzon I"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(Shown("ZonSel", i)) << i;
    EXPECT_EQ(Caption("ZonSel", i), captions[i]) << i;
  }
  EXPECT_EQ(sheet.ToolTipText(ControlId("ZonSel", 2)), "Västernorrlands, Gävleborgs, Dalarnas och Värmlands län");
  EXPECT_EQ(sheet.ToolTipText(ControlId("ZonSel", 3)), "Norrbottens, Västerbottens och Jämtlands län.");
  EXPECT_EQ(sheet.ToolTipText(ControlId("ZonSel", 0)),
            "Kalmar, Blekinge, Skåne och Hallands län samt i Västra Götalands län kommunerna Göteborg, Härryda, "
            "Mölndal, Partille och Öckerö.");

  form.BuildType = 3;
  form.BuildingTypeAuto(sheet);
  EXPECT_EQ(sheet.ListIndex("BuildType_Combo"), 3);
  EXPECT_FALSE(Shown("qData"));
  EXPECT_EQ(sheet.ListCount("BuildType_Combo"), 6);  // emptied before each fill

  // A stored type that names no entry leaves the list without a choice.
  form.BuildType = 9;
  form.BuildingTypeAuto(sheet);
  EXPECT_EQ(sheet.ListIndex("BuildType_Combo"), -1);
  EXPECT_EQ(form.BuildType, 9);
  EXPECT_EQ(Caption("ZonSelLa"), Text(7459) + "Klimatzon IV (Kiruna)");  // the new caption

  // Back to version 21: options instead of the list, three zones.
  form.BuildType = 4;
  Stand(4);
  form.BuildingTypeAuto(sheet);
  EXPECT_FALSE(Shown("BuildType_Combo"));
  EXPECT_TRUE(Shown("BuildingTypes", 0));
  EXPECT_TRUE(Shown("BuildingTypes", 1));
  EXPECT_FALSE(Shown("ZonSel", 3));
  EXPECT_EQ(Caption("ZonSel", 0), "Klimatzonen III");
}

TEST_F(OlderSheetLayout, RequirementRowFollowsTheRequirementBox) {
  for (int version : {0, 2, 6}) {
    for (int help : {1, 0, 2}) {
      SCOPED_TRACE(testing::Message() << "version " << version << ", BBRhelp " << help);
      Stand(version);
      form.BuildType = 0;
      sheet.SetValue("BBRhelp", help);
      form.BuildingTypeAuto(sheet);
      const bool shown = help == 1;  // grey counts as not checked
      EXPECT_EQ(Shown("NoBBr"), !shown);
      EXPECT_EQ(Shown("SheetText", 15), shown);
      EXPECT_EQ(Shown("Value0", 15), shown);
      EXPECT_EQ(Shown("Sort", 0), shown);
      EXPECT_EQ(Shown("Shape1", 1), shown);
    }
  }
}

TEST_F(OlderSheetLayout, EstonianLayoutLeavesBuildingTypeAndZoneControls) {
  Stand(6);
  form.BuildType = 2;
  form.BuildingTypeAuto(sheet);
  Stand(kOlderSheetEstonia);
  form.BuildingTypeAuto(sheet);
  EXPECT_TRUE(Shown("BuildType_Combo"));
  EXPECT_FALSE(Shown("BuildingTypes", 0));
  EXPECT_TRUE(Shown("ZonSel", 3));
  EXPECT_EQ(Caption("ZonSel", 0), "Klimatzon IV");

  // A building-type choice there only refreshes the frame and the zone label.
  sheet.SetValue("BBRhelp", 0);
  sheet.SetCaption("ZonSelLa", "x");
  form.BuildingType_(sheet, 4);
  EXPECT_FALSE(Shown("Shape1", 1));
  EXPECT_EQ(Caption("ZonSelLa"), Text(7459) + "Klimatzon IV");
}

TEST_F(OlderSheetLayout, BuildingTypeChoices) {
  Stand(2);
  sheet.SetValue("ElectricHeat", 1);
  sheet.SetValue(ControlId("BuildingTypes", 1), -1);
  sheet.SetVisible("qData", true);
  form.BuildingTypes_MouseUp(sheet, 1);
  EXPECT_EQ(form.BuildType, 2);
  EXPECT_FALSE(Shown("qData"));
  sheet.SetValue(ControlId("BuildingTypes", 0), -1);
  form.BuildingTypes_MouseUp(sheet, 0);
  EXPECT_EQ(form.BuildType, 4);
  EXPECT_TRUE(Shown("qData"));

  // The list of the four-zone versions.
  Stand(5);
  form.BuildType = 0;
  form.BuildingTypeAuto(sheet);
  struct Case {
    int listed;
    bool electric, qData;
  };
  for (const Case& c : {Case{4, true, true}, Case{5, false, false}, Case{1, true, false}}) {
    SCOPED_TRACE(c.listed);
    sheet.SetValue("ElectricHeat", c.electric ? 1 : 0);
    sheet.SetListIndex("BuildType_Combo", c.listed);
    form.BuildType_Combo_Click(sheet);
    EXPECT_EQ(form.BuildType, c.listed);
    EXPECT_EQ(Shown("qData"), c.qData);
  }
}

TEST_F(OlderSheetLayout, HeatingAndFlowInputsLayTheSheetOutAgain) {
  using Handler = void (BBRText12_Sheet::*)(FormAccess&);
  for (Handler handler : {&BBRText12_Sheet::ElectricHeat_MouseUp, &BBRText12_Sheet::q_Change,
                          &BBRText12_Sheet::qsame_Click}) {
    Stand(3);
    sheet.SetValue("ElectricHeat", 1);
    sheet.SetVisible("InstdPw", false);
    sheet.SetVisible(ControlId("Image3", 1), false);
    (form.*handler)(sheet);
    EXPECT_TRUE(Shown("InstdPw"));
    EXPECT_TRUE(Shown("Image3", 1));
  }
}

}  // namespace
}  // namespace qn7
