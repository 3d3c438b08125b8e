// The older sheet opened on a stored record and used as a whole: the load, the version and zone
// choice, the layouts, the requirement columns and the energy per use together.
#include <gtest/gtest.h>

#include <string>

#include "runtime/locale_signs.h"
#include "dialogs/regulation/older_energy_sheet.h"
#include "model/climate/climate_class.h"
#include "model/input/bv_input.h"
#include "model/project_input.h"
#include "model/run/climate_tables.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace older_chain_test {

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class OlderSheetChain : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    AddOlderSheetControls(form);
    MyClimate().Name = "Kiruna";
    projectInput().SVEBY16 = 0;
    climateTables().Kv_ZoneBBR2006 = 0;
    climateTables().Kv_ZoneBBR2008 = 0;
    Bv().Bv_Totalyta = 1000;
  }
  // The record of a sheet last closed on `version`, building type `type` (the options' index
  // below 22, the list's from 22 on), zone option `zone`, with the typed own mean flow.
  static void Store(int version, int type, int zone, bool electric, Single q, Single meanFlow) {
    BvInput& bv = Bv();
    bv.BBRMinne = {};
    bv.BBRMinne.at(2) = 0;                         // lighting share
    bv.BBRMinne.at(3) = static_cast<Single>(type);  // building type
    bv.BBRMinne.at(5) = static_cast<Single>(version);
    bv.BBRMinne.at(6) = static_cast<Single>(zone);
    bv.BBRMinne.at(7) = 3;  // own mean flow
    bv.BBRMinne.at(8) = electric ? 1.0f : 0.0f;
    bv.BBRMinne.at(9) = 1;  // show the requirement
    bv.BBRMinne.at(11) = q;
    bv.BBRMinne.at(12) = meanFlow;
    bv.BBR_Text.at(0) = static_cast<Integer>(type);
    bv.BBR_Text.at(1) = static_cast<Integer>(zone);
    bv.BBR_Text.at(2) = 3;
  }
  std::string Caption(const char* name, int index = kNoIndex) const { return form.Caption(ControlId(name, index)); }

  ScopedLocaleSigns signs{swedishLocaleSigns()};
  ScriptedMessageBoxes boxes;
  MapFormLayout form{kOlderSheetFormName};
  BBRText12_Sheet sheet;
};

TEST_F(OlderSheetChain, OpensOnTheStoredVersionWithItsRequirement) {
  struct Case {
    const char* what;
    int version, type, zone;
    bool electric;
    Single q, meanFlow;
    const char* requirement;  // Value0(15)
    const char* powerEnd;     // the end of mx(0), or nullptr when the panel is hidden
  };
  const Case cases[] = {
      // 80 + (0.5 - 0.35) x 70
      {"BBR 19 premises, zone III, mean flow 0.5", 2, 0, 0, false, 0, 0.5f, "90,50", nullptr},
      // 85 + 65 x (0.6 - 0.35); power 5.5 + 870 x 0.035 + 0.030 x 0.15 x 1000
      {"BBR 22 electric premises, zone 1", 5, 4, 3, true, 0.5f, 0.6f, "101,25", " = 40,45"},
      {"BBR 21 dwellings, zone II, electric", 4, 1, 1, true, 0, 0, "75,00", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MapFormLayout window(kOlderSheetFormName);
    AddOlderSheetControls(window);
    BBRText12_Sheet fresh;
    Store(c.version, c.type, c.zone, c.electric, c.q, c.meanFlow);
    fresh.Form_Load(window);
    EXPECT_EQ(window.ListIndex("Site"), c.version);
    EXPECT_EQ(window.Caption(ControlId("Value0", 15)), c.requirement);
    if (c.powerEnd != nullptr) {
      EXPECT_TRUE(window.Visible(ControlId("mx", 0)));
      EXPECT_TRUE(EndsWith(window.Caption(ControlId("mx", 0)), c.powerEnd)) << window.Caption(ControlId("mx", 0));
    }
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(OlderSheetChain, ChoosingAnotherVersionLaysTheSheetOutForIt) {
  Store(5, 4, 3, false, 0, 0);
  sheet.Form_Load(form);
  EXPECT_FALSE(form.Visible(ControlId("BuildingTypes", 0)));
  EXPECT_TRUE(form.Visible("BuildType_Combo"));
  EXPECT_TRUE(form.Visible(ControlId("ZonSel", 3)));

  // The user picks BBR 19: three zone options, the building-type options, the 2008 map.
  form.SetListIndex("Site", 2);
  sheet.Site_Click(form);
  EXPECT_EQ(Caption("ShowType"), "BBR 19 (2011)");
  EXPECT_TRUE(form.Visible(ControlId("BuildingTypes", 0)));
  EXPECT_FALSE(form.Visible("BuildType_Combo"));
  EXPECT_EQ(Caption("ZonSel", 0), "Klimatzonen III");
  EXPECT_FALSE(form.Visible(ControlId("ZonSel", 3)));
  EXPECT_TRUE(form.Visible(ControlId("Image3", 1)));
  EXPECT_FALSE(form.Visible("ZonD"));

  // Then the Estonian rules: 220 kWh/m² whatever the zone, the weighted sum row moved down.
  form.SetListIndex("Site", kOlderSheetEstonia);
  sheet.Site_Click(form);
  EXPECT_EQ(Caption("ShowType"), "ESTLAND");
  EXPECT_EQ(Caption("Value0", 15), "220,00");
  EXPECT_EQ(Caption("Label1", 0), "*  1,5  =");
  EXPECT_TRUE(form.Visible("HideSweden"));

  // And back: the Swedish sum row again, on the option of the listed type (premises); the
  // zone clicked then gives BBR 19's requirement.
  form.SetListIndex("Site", 2);
  sheet.Site_Click(form);
  EXPECT_EQ(Caption("Label1", 0), "=>");
  EXPECT_FALSE(form.Visible("HideSweden"));
  EXPECT_NE(form.Value(ControlId("BuildingTypes", 0)), 0);
  form.SetValue(ControlId("ZonSel", 0), -1);
  sheet.ZonSel_MouseUp(form, 0);
  EXPECT_EQ(Caption("Value0", 15), "80,00");
}

TEST_F(OlderSheetChain, TheSettingsOkStoresWhatTheSheetShows) {
  Store(2, 1, 2, false, 0, 0);
  sheet.Form_Load(form);
  // The user clicks zone option 0 (zone III) and confirms the settings.
  form.SetValue(ControlId("ZonSel", 0), -1);
  sheet.ZonSel_MouseUp(form, 0);
  EXPECT_EQ(sheet.Zon, 3);
  sheet.OK_Settings_Click(form);
  EXPECT_EQ(Bv().BBRMinne.at(6), 0.0f);
  EXPECT_EQ(climateTables().Kv_ZoneBBR2008, 3);
  EXPECT_EQ(Caption("Value0", 15), "90,00");  // BBR 19 dwellings, zone III
}

}  // namespace older_chain_test
}  // namespace qn7
