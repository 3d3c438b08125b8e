// The climate data window's energy reference view on the shipped energy reference library: the
// first station shows its normal annual mean, and the values the library does not hold show as
// the missing-value text.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/app_state.h"
#include "dialogs/climate/climate_data_dialog.h"
#include "model/climate/climate_lib_class.h"
#include "platform/form_access.h"
#include "runtime/file_io.h"
#include "runtime/locale_signs.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class ClimateReferenceView : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    savedMakers_ = settingsPartMakers();
    InstallAdressLinks();
    appState().RunMode = 1;  // no start-up window to report to
    AdressSpec& energy = popt().Adress().Energy();
    energy.Dir = (std::filesystem::path(QN7_DATA_DIR) / "Climate" / "InfoFiles").string();
    energy.FileName = "Energy_SW.QNI";
    popt().Language().SetStrings(kMissingReferenceText, "saknas");
    form.Add("SelectOrt", "ComboBox");
    form.Add("Mode", "CommandButton", 0);
    form.Add("WMO", "Label");
    form.Add("EnergyList", "ListBox");
    for (int i = 0; i <= 6; ++i) form.Add("EData", "Label", i);
  }
  void TearDown() override {
    CloseAll();
    StateTest::TearDown();
    settingsPartMakers() = savedMakers_;
  }
  std::string Cell(int i) const { return form.Caption(ControlId("EData", i)); }

  ScopedLocaleSigns swedish{swedishLocaleSigns()};
  MapFormAccess form{"ClimateData"};

 private:
  SettingsPartMakers savedMakers_;
};

TEST_F(ClimateReferenceView, FirstShippedStationShowsItsAnnualMeanAndMissingValues) {
  ASSERT_EQ(popt().Climate().LoadEnergyFromFile(), 1);
  ASSERT_EQ(popt().Climate().EnergyNr, 9);
  FillClimateReferenceLists(form);
  ASSERT_EQ(form.At(ControlId("EnergyList")).items.size(), 9u);
  EXPECT_EQ(form.At(ControlId("EnergyList")).items[0], "Kiruna");
  EXPECT_EQ(form.ListIndex("EnergyList"), 0);
  EXPECT_EQ(Cell(0), "-1,5");  // normal annual mean 1961-1990, not a latitude
  for (int i : {1, 2, 5, 6}) EXPECT_EQ(Cell(i), "saknas") << i;  // highest/lowest annual mean and temperature
}

TEST_F(ClimateReferenceView, EveryShippedStationShowsATemperatureAsItsMean) {
  ASSERT_EQ(popt().Climate().LoadEnergyFromFile(), 1);
  FillClimateReferenceLists(form);
  const char* means[] = {"-1,5", "1,3", "2,8", "2,4", "5,6", "6,6", "7,6", "6,9", "7,9"};
  for (int e = 0; e < 9; ++e) {
    form.SetListIndex("EnergyList", e);
    ClimateData_EnergyList_Click(form);
    EXPECT_EQ(Cell(0), means[e]) << e;
    EXPECT_EQ(Cell(6), "saknas") << e;
  }
}

}  // namespace
}  // namespace qn7
