// The climate-zone question: options set their zone at once, "Hoppa över" clears both zones and
// keeps the setting, "Ok" keeps the zones and stores the setting.
#include "dialogs/regulation/bbr_ask_dialog.h"

#include <gtest/gtest.h>

#include "platform/form_access.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class BbrAskTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    form.Add("BBRZon", "CheckBox");
  }
  MapFormAccess form{kBbrAskFormName};
  Integer zone2006 = 1, zone2008 = 2;
  BBRASK_Dialog dialog{zone2006, zone2008};
};

TEST_F(BbrAskTest, LoadTicksTheBoxBySetting) {
  for (Integer setting : {0, 1}) {
    popt().GetBBRZone = setting;
    dialog.Form_Load(form);
    EXPECT_EQ(form.Value("BBRZon"), setting);
  }
}

TEST_F(BbrAskTest, SkipClearsBothZonesAndKeepsTheSetting) {
  popt().GetBBRZone = 1;
  dialog.Form_Load(form);
  dialog.BBR2008_Option_Click(2);
  EXPECT_EQ(zone2008, 3);
  form.SetValue("BBRZon", 0);
  dialog.Command3_Click();
  EXPECT_EQ(zone2006, 0);
  EXPECT_EQ(zone2008, 0);
  EXPECT_EQ(popt().GetBBRZone, 1);
}

TEST_F(BbrAskTest, OkKeepsTheChosenZonesAndStoresTheSetting) {
  popt().GetBBRZone = 0;
  dialog.Form_Load(form);
  dialog.BBR2006_Option_Click(1);
  form.SetValue("BBRZon", 1);
  dialog.Command2_Click(form);
  EXPECT_EQ(zone2006, 2);
  EXPECT_EQ(zone2008, 2);
  EXPECT_EQ(popt().GetBBRZone, 1);
  dialog.BBR2008_Option_Click(0);
  EXPECT_EQ(zone2008, 1);
}

}  // namespace
}  // namespace qn7
