/*
 * Builds the older sheet's form in memory with AddOlderSheetControls and checks by name and index
 * the controls that the sheet's code addresses, since a missing index would show up only when a
 * handler reaches for it.
 */
#include <gtest/gtest.h>

#include "dialogs/regulation/older_energy_sheet.h"
#include "platform/form_layout.h"

namespace qn7 {
namespace {

TEST(OlderSheetDesign, HoldsEveryFigureAndInputOnce) {
  MapFormLayout sheet(kOlderSheetFormName);
  AddOlderSheetControls(sheet);  // a name and index taken twice raises
  for (int k = 0; k <= 23; ++k) EXPECT_TRUE(sheet.HasControl(ControlId("SheetText", k))) << k;
  for (int k = 0; k <= 20; ++k) EXPECT_TRUE(sheet.HasControl(ControlId("Value0", k))) << k;
  // Value0 is checked up to index 20, but Value1 and Value2 only up to 14.
  for (int k = 0; k <= 14; ++k) {
    EXPECT_TRUE(sheet.HasControl(ControlId("Value1", k))) << k;
    EXPECT_TRUE(sheet.HasControl(ControlId("Value2", k))) << k;
  }
  for (const char* name : {"Site", "BuildType_Combo"}) EXPECT_EQ(sheet.Kind(name), "ComboBox");
  for (int k = 0; k < 4; ++k) EXPECT_EQ(sheet.Kind(ControlId("ZonSel", k)), "OptionButton");
  for (int k = 0; k < 8; ++k) EXPECT_TRUE(sheet.HasControl(ControlId("Help", k))) << k;
  for (int k = 0; k < 5; ++k) EXPECT_TRUE(sheet.HasControl(ControlId("HelpOk", k))) << k;
  // The flow box starts with a number, not an empty text.
  EXPECT_EQ(sheet.Text("AvFlow"), "0");
  EXPECT_EQ(std::string(OlderSheetVersionText(6)), "SVERIGE BBR 24(2016)");
  EXPECT_EQ(std::string(OlderSheetVersionText(kOlderSheetEstonia)), "ESTLAND");
}

}  // namespace
}  // namespace qn7
