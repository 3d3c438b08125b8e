#include "app/version_objects.h"

#include <gtest/gtest.h>

#include "model/economy/total_analys_class.h"
#include "model/hvac/qn7_2012_hvac.h"
#include "model/input/hvac_view_input.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using VersionObjects = test::StateTest;

TEST_F(VersionObjects, NineSeparateEmptySettingsThatACallMakesNewAgain) {
  HvacViewInput& hvac = HvacView();
  CreateVersionObjects();
  // Each of the nine is its own object: a change stays in it.
  hvac.HvacSettings.at(1).MaxFlow1 = 3.5f;
  hvac.HvacSettingsEdit.at(2).StartTimeHour1 = 7;
  EXPECT_EQ(hvac.HvacSettingsEdit.at(1).MaxFlow1, 0.0f);
  EXPECT_EQ(hvac.HvacSettingsSubEdit.at(1).MaxFlow1, 0.0f);
  EXPECT_EQ(hvac.HvacSettings.at(2).StartTimeHour1, 0);
  EXPECT_EQ(hvac.HvacSettingsSubEdit.at(2).StartTimeHour1, 0);
  // A second call loses what the old objects held, at every index.
  hvac.HvacSettingsSubEdit.at(0).MinFlow1 = 1.25f;
  CreateVersionObjects();
  for (int i = 0; i <= 2; ++i) {
    EXPECT_EQ(hvac.HvacSettings.at(i).MaxFlow1, 0.0f) << i;
    EXPECT_EQ(hvac.HvacSettingsEdit.at(i).StartTimeHour1, 0) << i;
    EXPECT_EQ(hvac.HvacSettingsSubEdit.at(i).MinFlow1, 0.0f) << i;
  }
}

TEST_F(VersionObjects, TheMeasuresAnalysisIsMadeNewToo) {
  CreateVersionObjects();
  TotalAnalysClass& analysis = ProjectTotalAnalys();
  analysis.Namn = "Fönsterbyte";
  analysis.AntalSimulations = 12;
  CreateVersionObjects();
  EXPECT_EQ(ProjectTotalAnalys().Namn, "");
  EXPECT_EQ(ProjectTotalAnalys().AntalSimulations, 0);
  EXPECT_EQ(ProjectTotalAnalys().Version, TotalAnalysClass().Version);
}

// The program's first analysis is a whole one: the catalogue the measure editor offers, the
// defaults and the standard list, each measure owned by it.
TEST_F(VersionObjects, TheFirstAnalysisHoldsTheCatalogueDefaultsAndStandardList) {
  CreateVersionObjects();
  TotalAnalysClass& a = ProjectTotalAnalys();
  EXPECT_EQ(a.ÅtgärdsTypAntal, 17);
  EXPECT_EQ(a.GetÅtgärdsTypNamn(2, 0), "Fasadåtgärder");
  EXPECT_EQ(a.GetÅtgärdsTypNamn(2, 4), "Ange förbättrad isolerng i procent av tidigare u-värde");
  EXPECT_EQ(a.GetÅtgärdsTypNamn(18, 0), "");
  EXPECT_EQ(a.GetÅtgärdsTypNamn(13, 1), "-");
  EXPECT_EQ(a.SolarArea, 999999.0f);
  EXPECT_EQ(a.PrisKyla, 1.0f);
  ASSERT_EQ(a.AntalÅtgärder, 5);
  for (int m = 1; m <= 5; ++m) {
    EXPECT_EQ(a.Åtgärd(m).Parent, &a) << m;
    EXPECT_EQ(a.Åtgärd(m).nr, m) << m;
  }
  EXPECT_EQ(a.Åtgärd(5).Namn, "Byte av värmesystem");
}

}  // namespace
}  // namespace qn7
