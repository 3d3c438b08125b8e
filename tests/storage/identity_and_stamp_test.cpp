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

// A field's label is the settings' caption; a field without a text of its own is empty, never
// its label, so that a printed header reads "Projekt" and nothing after it.
TEST_F(IdentityLabelsTest, FieldsWithoutATextOfTheirOwnAreEmpty) {
  Bl().Bl_beskriv.at(3) = -1;
  Bs().Bs_beskriv.at(3) = "Egen ort";
  SetDefaultIdentityLabels();
  for (Integer k = 0; k <= 10; ++k) EXPECT_EQ(Bs().Bs_beskriv.at(k), k == 3 ? "Egen ort" : "") << "field " << k;
}

TEST_F(IdentityLabelsTest, AllFlagsSetChangesNothing) {
  for (Integer k = 0; k <= 10; ++k) Bl().Bl_beskriv.at(k) = -1;
  SetDefaultIdentityLabels();
  for (Integer k = 0; k <= 10; ++k) EXPECT_EQ(Bs().Bs_beskriv.at(k), "gammal");
  Bl().Bl_beskriv.at(0) = 0;
  SetDefaultIdentityLabels();
  EXPECT_EQ(Bs().Bs_beskriv.at(0), "");
  EXPECT_EQ(Bs().Bs_beskriv.at(1), "gammal");
}

// Files saved before kept each label as its field's text: read back, such a text is emptied;
// a text of the user's own, or a label the user chose to keep, stays.
TEST_F(IdentityLabelsTest, ALabelReadAsAFieldsTextIsEmptiedAndEveryOtherTextStays) {
  struct Case {
    Integer field;
    Integer keep;
    const char* read;
    const char* after;
  };
  const Case cases[] = {
      {0, 0, "t832", ""},                 // the label in the current language
      {0, 0, "Projekt", ""},              // as the shipped buildings were saved
      {2, 0, "Adress", ""},
      {4, 0, "Beställare", ""},
      {6, 0, "Datum", ""},
      {7, 0, "ID1", ""},
      {10, 0, "ID4", ""},
      {0, 0, "Kv. Eken 4", "Kv. Eken 4"},  // the user's own text
      {2, 0, "Projekt", "Projekt"},       // another field's label is a text like any other
      {0, -1, "Projekt", "Projekt"},      // kept by the user
      {8, 0, "ID1", "ID1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.read) + " in field " + std::to_string(c.field));
    Bl().Bl_beskriv.at(c.field) = c.keep;
    Bs().Bs_beskriv.at(c.field) = c.read;
    ClearLabelsReadAsTexts();
    EXPECT_EQ(Bs().Bs_beskriv.at(c.field), c.after);
    Bl().Bl_beskriv.at(c.field) = 0;
  }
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

class ChangeStampTextTest : public test::StateTest {};

// A reader meets the stamp as a moment; only a stamp that is no moment keeps its digits.
TEST_F(ChangeStampTextTest, AStampShowsAsTheMomentItPacks) {
  popt().Language().SetStrings(4357, "Nytt projekt");
  const std::pair<double, const char*> cases[] = {
      {270101184932.0, "2027/01/01 18:49:32"},
      {70102090503.0, "2007/01/02 09:05:03"},  // the lost leading zeros come back
      {101000000.0, "2000/01/01 00:00:00"},
      {991231235959.0, "2099/12/31 23:59:59"},
      {kUneditedChangeTime, "Nytt projekt"},
      {271301120000.0, "271301120000"},  // month 13
      {270100120000.0, "270100120000"},  // day 0
      {270101246000.0, "270101246000"},  // hour 24
      {-5.0, "-5"},
  };
  for (const auto& [stamp, shown] : cases) EXPECT_EQ(ChangeStampText(stamp), shown) << stamp;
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
