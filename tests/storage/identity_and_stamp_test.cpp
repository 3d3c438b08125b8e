#include <gtest/gtest.h>

#include <string>

#include "app/project_activation.h"
#include "common/app_state.h"
#include "runtime/date.h"
#include "model/input/bl_input.h"
#include "model/input/bs_input.h"
#include "model/input/pv_input.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"
#include "storage/identity_labels.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class IdentityLabelsTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Language& texts = popt().Language();
    for (int n : {832, 833, 2476, 835, 836, 983, 2475}) texts.SetStrings(static_cast<Integer>(n), "t" + std::to_string(n));
    for (Integer k = 0; k <= 10; ++k) Bs().Bs_beskriv.at(k) = "gammal";
  }
};

TEST_F(IdentityLabelsTest, LabelsWithoutATextOfTheirOwnGetTheirDefaults) {
  Bl().Bl_beskriv.at(3) = -1;
  Bs().Bs_beskriv.at(3) = "Egen ort";
  SetDefaultIdentityLabels();
  const char* expected[] = {"t832", "t833", "t2476", "Egen ort", "t836", "t983", "t2475", "ID1", "ID2", "ID3", "ID4"};
  for (Integer k = 0; k <= 10; ++k) EXPECT_EQ(Bs().Bs_beskriv.at(k), expected[k]) << "label " << k;
}

TEST_F(IdentityLabelsTest, AllFlagsSetChangesNothingAndTheDefaultsFollowTheLanguage) {
  for (Integer k = 0; k <= 10; ++k) Bl().Bl_beskriv.at(k) = -1;
  SetDefaultIdentityLabels();
  for (Integer k = 0; k <= 10; ++k) EXPECT_EQ(Bs().Bs_beskriv.at(k), "gammal");

  Bl().Bl_beskriv.at(0) = 0;
  SetDefaultIdentityLabels();
  EXPECT_EQ(Bs().Bs_beskriv.at(0), "t832");
  popt().Language().SetStrings(832, "Project");
  SetDefaultIdentityLabels();
  EXPECT_EQ(Bs().Bs_beskriv.at(0), "Project");
}

// ---- The edit stamp ------------------------------------------------------------------------------

struct StampCase {
  int year, month, day, hour, minute, second;
  double stamp;
};

TEST(ChangeStampTest, TheDigitsArePackedWithTheirLeadingZerosLost) {
  const StampCase cases[] = {
      {2026, 12, 15, 14, 23, 5, 261215142305.0},
      // 07 loses its zero: 7, 01, 02, 09, 05, 03 -> eleven digits.
      {2007, 1, 2, 9, 5, 3, 70102090503.0},
      // 00 and the month's zero vanish: 1, 01, 000000 -> nine digits.
      {2000, 1, 1, 0, 0, 0, 101000000.0},
      {2099, 12, 31, 23, 59, 59, 991231235959.0},
  };
  for (const StampCase& c : cases) {
    const Date moment = DateSerial(c.year, c.month, c.day) + TimeSerial(c.hour, c.minute, c.second);
    EXPECT_EQ(ChangeTimeStamp(moment), c.stamp) << c.year << "-" << c.month << "-" << c.day;
  }
  EXPECT_LT(991231235959.0, kUneditedChangeTime);
}

class MarkProjectChangedTest : public test::StateTest {};

TEST_F(MarkProjectChangedTest, AnEditStampsTheProjectUntilItIsSaved) {
  Pv().Pv_ChangeTime = kUneditedChangeTime;
  MarkProjectUnchanged();
  appState().Pl_InputChanged = true;
  EXPECT_FALSE(ProjectHasUnsavedChanges());

  const double before = ChangeTimeStamp(Now());
  MarkProjectChanged();
  const double after = ChangeTimeStamp(Now());
  EXPECT_GE(Pv().Pv_ChangeTime, before);
  EXPECT_LE(Pv().Pv_ChangeTime, after);
  EXPECT_FALSE(appState().Pl_InputChanged);
  EXPECT_TRUE(ProjectHasUnsavedChanges());

  MarkProjectUnchanged();
  EXPECT_FALSE(ProjectHasUnsavedChanges());
}

}  // namespace
}  // namespace qn7
