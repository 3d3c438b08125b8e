// The small tool windows' logic: the data-file identity of the project in memory and the special
// characters.
#include "dialogs/common/small_tool_windows.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/app_state.h"
#include "model/input/pv_input.h"
#include "platform/form_access.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/storage_state.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/shipped_text_numbers.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

// Shared ground for the identity-window tests: SetUp puts the language table into a known state,
// IdentityWindow supplies a form to fill, and Touch gives a file a known date. GoogleTest builds a
// new fixture for each test, so each one also gets its own scratch folder.
class SmallToolWindows : public test::StateTest {
 protected:
  // A language table without the window's texts: the built-in ones take their places.
  void SetUp() override {
    StateTest::SetUp();
    // The text "<n>" under number n counts as missing: registering replaces "<3603>" with the
    // built-in "Dölj" but leaves a real text alone.
    for (Integer n : {3585, 3586, 3590, 3592, 3593, 3602, 3603}) popt().Language().SetStrings(n, "<" + std::to_string(n) + ">");
  }
  static MapFormAccess IdentityWindow() {
    MapFormAccess form("FileIDShow");
    for (const char* box : {"SimuleringsidText", "FilNameText", "FilDatumText", "ProgVersionText"}) form.Add(box, "TextBox");
    form.Add("FilDatumLabel", "Label");
    return form;
  }
  // Sets the file's modification time to that local date and time.
  static void Touch(const fs::path& file, int year, int month, int day, int hour, int minute, int second) {
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so January 2026 is stored as 126 and 0.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value lets mktime work out whether daylight saving applies on that date; a fixed
    // 0 or 1 could shift the stored hour.
    local.tm_isdst = -1;
    const auto moment = std::chrono::system_clock::from_time_t(std::mktime(&local));
    // File times run on their own clock, whose epoch may differ from the system clock's, so the
    // moment is converted first.
    fs::last_write_time(file, std::chrono::file_clock::from_sys(moment));
  }
  test::ScratchFolder folder;
};

TEST_F(SmallToolWindows, FileIdentityOfAnUnsavedStandardBuilding) {
  // Registered before the fill, because SetUp left only "<n>" markers in the table.
  RegisterFileIDShowTexts();
  // Twelve nines is the change time that shows as "Standardbyggnad" instead of as digits.
  Pv().Pv_ChangeTime = 999999999999.0;
  storageState().Pv_FileVersion = 201705;
  appState().Ps_AktuelProjectFile.clear();
  MapFormAccess form = IdentityWindow();
  FileIDShow_Fill(form);
  EXPECT_EQ(form.Text("SimuleringsidText"), "Standardbyggnad");
  EXPECT_EQ(form.Text("FilNameText"), "inte sparad!");
  EXPECT_EQ(form.Text("ProgVersionText"), "201705");
  EXPECT_FALSE(form.Visible("FilDatumLabel"));
  EXPECT_FALSE(form.Visible("FilDatumText"));
}

TEST_F(SmallToolWindows, FileIdentityOfASavedProjectAndOfOneWhoseFileWentAway) {
  LocaleSigns signs = defaultLocaleSigns();
  // Signs other than "/" and ":" show that the separators are really replaced: 2026/01/07 09:05:03
  // must come out as 2026-01-07 09.05.03.
  signs.dateSeparator = "-";
  signs.timeSeparator = ".";
  ScopedLocaleSigns scope(signs);
  RegisterFileIDShowTexts();
  const fs::path file = folder.path() / "Kontor 2.qn7";
  test::WriteFile(file, "x");
  // Single-digit parts throughout, so a missing leading zero would show in the expected text.
  Touch(file, 2026, 1, 7, 9, 5, 3);
  appState().Ps_AktuelProjectFile = file.string();
  // Changed on 2026-03-19 at 10:15:30; read from a file of format 200105.
  Pv().Pv_ChangeTime = 260319101530.0;
  storageState().Pv_FileVersion = 200105;
  MapFormAccess form = IdentityWindow();
  // Hidden beforehand, so the visibility checks below pass only if the fill itself shows the date
  // row again.
  form.At("FilDatumLabel").visible = false;
  form.At("FilDatumText").visible = false;
  FileIDShow_Fill(form);
  EXPECT_EQ(form.Text("SimuleringsidText"), "260319101530");
  EXPECT_EQ(form.Text("FilNameText"), file.string());
  // "YYYY/MM/DD hh:mm:ss" with the system's separators.
  EXPECT_EQ(form.Text("FilDatumText"), "2026-01-07 09.05.03");
  EXPECT_TRUE(form.Visible("FilDatumLabel"));
  EXPECT_TRUE(form.Visible("FilDatumText"));
  EXPECT_EQ(form.Text("ProgVersionText"), "200105");

  // A year below 10 loses its leading zero; the file deleted since shows as never saved.
  Pv().Pv_ChangeTime = 90319101530.0;
  // The project path stays set; only the file on disk is gone. The same form is filled again, so
  // its date box must go from shown to hidden.
  fs::remove(file);
  FileIDShow_Fill(form);
  EXPECT_EQ(form.Text("SimuleringsidText"), "90319101530");
  EXPECT_EQ(form.Text("FilNameText"), "inte sparad!");
  EXPECT_FALSE(form.Visible("FilDatumText"));
}

TEST_F(SmallToolWindows, TheLanguageFilesOwnTextsComeBeforeTheBuiltInOnes) {
  // Stored before registering: 3593 now holds a real text and must survive, while 3603 still holds
  // its marker.
  popt().Language().SetStrings(3593, "not saved!");
  RegisterFileIDShowTexts();
  EXPECT_EQ(popt().Language().Strings(3593), "not saved!");
  EXPECT_EQ(popt().Language().Strings(3603), "Dölj");
  for (const char* file : {"svenska.cod", "english.cod"}) {
    const std::set<int> numbers = test::ShippedTextNumbers(file);
    for (int n : {121, 237, 286, 287, 557, 558, 559, 560, 561, 3403, 3404, 3585, 3586, 3590, 3591, 3592, 3593, 3602,
                  3603, 5068, 5227, 5562})
      EXPECT_TRUE(numbers.count(n)) << file << " lacks " << n;
  }
}

TEST(SpecialSigns, AreTheFiveCharactersInButtonOrder) {
  // U+00B0, U+00B2, U+00B3, U+00B1, U+00BD in UTF-8.
  const std::vector<std::string> expected = {"°", "²", "³", "±", "½"};
  // Stops the test on a length mismatch, since the loop indexes both lists by the expected length.
  ASSERT_EQ(kSpecialSigns.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(std::string(kSpecialSigns[i]), expected[i]) << i;
}

}  // namespace
}  // namespace qn7
