// The text listing of the project's variables: its line format, its loops and counters, the
// current user day, and what a failure leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/app_state.h"
#include "runtime/locale_signs.h"
#include "model/climate/climate_class.h"
#include "model/geometry/omgivning.h"
#include "model/loads/qvv_class.h"
#include "model/project_input.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "storage/variable_dump.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Each test sets project values, calls DumpVariablesToText, then splits prfil.txt with Lines and
// hands the result to the search helpers. The helpers work on that copy, so Lines must be called
// again after another dump.
class VariableDump : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    settingsStartupState().Ps_TempFolder = folder_.path().string() + "/";
    // These two texts become line labels: the first test finds SOLBELASTNING under "Solbelastning"
    // and ByggnadsVinkel under "Vridning", so a text changed here must be changed in those lookups
    // too.
    popt().Language().SetStrings(1608, "Solbelastning");
    popt().Language().SetStrings(1610, "Vridning");
  }
  // The listing's lines, each without its CR LF; a line without CR LF fails the test.
  std::vector<std::string> Lines() {
    const std::string bytes = test::ReadFile(folder_ / "prfil.txt");
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
      const std::size_t end = bytes.find("\r\n", start);
      if (end == std::string::npos) {
        // There is no position to go on from, so the loop has to end here; the lines split so far
        // are still returned.
        ADD_FAILURE() << "line without CR LF: " << bytes.substr(start);
        break;
      }
      lines.push_back(bytes.substr(start, end - start));
      // Skips both end bytes. For "a\r\nb\r\n" the first end is 1, "a" is stored and the next
      // search starts at 3.
      start = end + 2;
    }
    return lines;
  }
  // Keeps file order, so an index into the result is the order of writing. The match is on the
  // exact prefix: "I=" does not find the lines that begin "I =".
  static std::vector<std::string> Starting(const std::vector<std::string>& lines, const std::string& head) {
    std::vector<std::string> out;
    for (const std::string& l : lines)
      if (l.starts_with(head)) out.push_back(l);
    return out;
  }
  // The value of the first line with this label.
  static std::string ValueOf(const std::vector<std::string>& lines, const std::string& label) {
    // The label must include any blanks before the equals sign, as in "Bv_Wallalfa   ". The value
    // keeps its sign column and trailing blank. An empty text also gives an empty result, so only
    // the recorded failure tells a missing line from an empty value.
    for (const std::string& l : lines)
      if (l.starts_with(label + "=")) return l.substr(label.size() + 1);
    ADD_FAILURE() << "no line " << label;
    return {};
  }
  // The line after the first one with this label.
  static std::string LineAfter(const std::vector<std::string>& lines, const std::string& label) {
    auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(label + "="); });
    // The end test comes first, because stepping past the end iterator would be undefined when the
    // label is not found.
    if (it == lines.end() || it + 1 == lines.end()) {
      ADD_FAILURE() << "no line after " << label;
      return {};
    }
    return *(it + 1);
  }

  test::ScratchFolder folder_;
  // Holds for the whole life of the fixture object, so the numbers are expected with a decimal
  // comma.
  ScopedLocaleSigns swedish_{swedishLocaleSigns()};
  ScriptedMessageBoxes boxes_;
};

TEST_F(VariableDump, LinesCarryLabelSignBlankRegionalDecimalAndTrailingBlank) {
  Bv().Bv_Wall(0, 0) = 0.5f;
  Bv().Bv_Wall(1, 0) = -2.25f;
  Bv().Bv_Wallalfa = 6.2f;
  Bs().Bs_beskriv.at(3) = "Gävle";
  Bs().Bs_beskriv.at(4) = "";
  appState().Ps_AktuelProjectFile = "/p/Hus.QN7";
  Bl().SOLBELASTNING = -1;
  Omgivning().ByggnadsVinkel = 12.5f;
  MyClimate().SiteNr = 37405;
  Pv().Pv_ChangeTime = 201231235959.0;

  DumpVariablesToText();

  const auto lines = Lines();
  // Guards the fixed indexes below: a short listing ends the test here instead of reading past the
  // vector.
  ASSERT_GT(lines.size(), 100u);
  EXPECT_EQ(lines.front(), "v= 201705 ");
  EXPECT_EQ(lines.back(), "v= 201705 ");
  EXPECT_EQ(lines[1], "Ps_AktuelProjectFile =/p/Hus.QN7");
  // A number has a sign column, blank or minus, and a blank after it: 0.5 gives " 0,5 " and -2.25
  // gives "-2,25 ". Texts such as the project path have neither.
  EXPECT_EQ(lines[2], "Bv_Wall(0, 0) = 0,5 ");
  EXPECT_EQ(lines[3], "Bv_Wall(1, 0) =-2,25 ");
  EXPECT_EQ(lines[6], "Bl_Wall(0) = 0 ");
  EXPECT_EQ(ValueOf(lines, "Bv_Wallalfa   "), " 6,2 ");
  EXPECT_EQ(ValueOf(lines, "Bs_beskriv(3)"), "G\xE4vle");  // Windows-1252
  EXPECT_EQ(ValueOf(lines, "Bs_beskriv(4)"), "");
  EXPECT_EQ(ValueOf(lines, "Solbelastning"), "-1 ");
  EXPECT_EQ(ValueOf(lines, "Vridning"), " 12,5 ");
  EXPECT_EQ(ValueOf(lines, "MyClimate.SiteNr"), " 37405 ");
  // All twelve digits must appear, without an exponent or rounding.
  EXPECT_EQ(ValueOf(lines, "Pv_ChangeTime"), " 201231235959 ");
  EXPECT_EQ(ValueOf(lines, "Bv_UteTempMax_inbl\xE5s(userday_i)"), " 0 ");
  EXPECT_EQ(ValueOf(lines, "L"), " 0 ");
  // The counter after the ten descriptions, twice.
  EXPECT_EQ(Starting(lines, "I=").size(), 2u);
  EXPECT_EQ(ValueOf(lines, "I"), " 10 ");
  EXPECT_EQ(Starting(lines, "Bv_ShadeFaktorDiff(").back(), "Bv_ShadeFaktorDiff(4,1)= 0 ");
  EXPECT_EQ(Starting(lines, "QVV.Ene(").size(), 3u);
}

TEST_F(VariableDump, RoomTypeAndExtraElectricityLoopsAndTheCounterAfterThem) {
  struct Case {
    Single rooms;
    Integer extra;
    size_t roomLines, extraLines;
    const char* counterAfterRooms;
    const char* counterAfterExtra;
  };
  // Per room type: area, name, and per load kind 1 + 12 lines; per extra user 8 lines.
  const Case cases[] = {
      {0, 0, 0, 0, " 1 ", " 0 "},
      {2.5f, 2, 2 * (2 + 3 * 13), 16, " 3 ", " 2 "},
      {1, -3, 2 + 3 * 13, 0, " 2 ", " 0 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rooms);
    // The state carries over from case to case, so both counts are set anew in each.
    Lv().Ll_Max_rumstyper = c.rooms;
    Bv().Bv_Antal_ExtraEl = c.extra;
    Lv().Lv_diff_area.at(2) = 140;
    Ps().Ps_Typename.at(2) = "Kontor";
    Lv().Lv_SamEff.at(1, 3, 2, 1, 2) = 0.75f;
    Bv().Bv_ExtraEl.at(1).Beskriv = "Hiss";
    Bv().Bv_ExtraEl.at(1).Effekt = 3.5f;
    DumpVariablesToText();
    const auto lines = Lines();
    size_t roomLines = 0;
    for (const char* head : {"Lv_diff_area(I)=", "Ps_Typename(I)=", "LI_Different_in_Year(", "Lv_Load(", "Lv_SamEne(", "Lv_SamEff("})
      roomLines += Starting(lines, head).size();
    EXPECT_EQ(roomLines, c.roomLines);
    EXPECT_EQ(Starting(lines, "Bv_ExtraEl(").size(), c.extraLines);
    // Outside the two loops: 2 + 19 walls + 19 windows + 18 + 5 + 12 + 21 ventilation + 6 + 15 + 10
    // + 3 + 4 + 10 descriptions + 7 + 2 + 30 shading + 3 + 7 + 6 hot water + 3 = 202 lines.
    EXPECT_EQ(lines.size(), 202 + c.roomLines + c.extraLines);
    // With rooms, the first area line follows directly and shows 0, since only type 2 was given an
    // area. Without rooms, the counter line follows at once.
    EXPECT_EQ(LineAfter(lines, "Ll_Max_rumstyper"), c.roomLines ? "Lv_diff_area(I)= 0 " : "I =" + std::string(c.counterAfterRooms));
    const auto counters = Starting(lines, "I =");
    ASSERT_EQ(counters.size(), 3u);
    // This "I =" line comes before both loops and does not depend on the case.
    EXPECT_EQ(counters[0], "I = 0 ");
    EXPECT_EQ(counters[1], "I =" + std::string(c.counterAfterRooms));
    EXPECT_EQ(counters[2], "I =" + std::string(c.counterAfterExtra));
    if (c.rooms >= 2) {
      // The labels name the loop's variables, not their values.
      EXPECT_EQ(Starting(lines, "Ps_Typename(I)=")[1], "Ps_Typename(I)=Kontor");
      // Each type has three of these lines, one per j, so index 5 is type 2 with j = 3, the
      // element set to 0.75 above.
      EXPECT_EQ(Starting(lines, "Lv_SamEff(USERDAY_I,j, 2, 1, I) =")[5], "Lv_SamEff(USERDAY_I,j, 2, 1, I) = 0,75 ");
    }
    if (c.extra >= 2) {
      EXPECT_EQ(ValueOf(lines, "Bv_ExtraEl(1).Beskriv"), "Hiss");
      EXPECT_EQ(ValueOf(lines, "Bv_ExtraEl(1).Effekt"), " 3,5 ");
    }
  }
}

TEST_F(VariableDump, ListsTheCurrentUserDayAndClearsTheChangeFlag) {
  Lv().Lv_BörTemp.at(1, 1) = 21;
  // Day 1 has 21 and day 2 has 18, so the value shows which day was read, while the label keeps
  // the name USERDAY_I.
  Lv().Lv_BörTemp.at(2, 1) = 18;
  Bv().Bv_Systemval.at(2) = 5;
  Bl().Bl_DetaljFan.at(2).text = "EC-fl\xC3\xA4kt";
  runTables().USERDAY_I = 2;
  appState().Pl_InputChanged = true;

  DumpVariablesToText();

  const auto lines = Lines();
  EXPECT_EQ(ValueOf(lines, "Lv_B\xF6rTemp(USERDAY_I,1)"), " 18 ");
  EXPECT_EQ(ValueOf(lines, "Bv_Systemval(USERDAY_I)"), " 5 ");
  EXPECT_EQ(ValueOf(lines, "Bl_DetaljFan(USERDAY_I).Text"), "EC-fl\xE4kt");
  EXPECT_FALSE(appState().Pl_InputChanged);
}

TEST_F(VariableDump, ASecondListingReplacesTheFirst) {
  Lv().Ll_Max_rumstyper = 3;
  DumpVariablesToText();
  const size_t first = Lines().size();
  Lv().Ll_Max_rumstyper = 0;
  DumpVariablesToText();
  const auto lines = Lines();
  // Three room types account for 3 * 41 = 123 lines. Appending to the old file, or leaving its
  // tail in place, would break this count.
  EXPECT_EQ(lines.size(), first - 3 * (2 + 3 * 13));
  EXPECT_EQ(lines.back(), "v= 201705 ");
}

TEST_F(VariableDump, AFailureIsReportedAndTheProgramGoesOn) {
  // A missing temporary folder, then a room-type count beyond the tables.
  settingsStartupState().Ps_TempFolder = (folder_ / "missing").string() + "/";
  DumpVariablesToText();
  // The message count is not cleared between the two failures, so it goes from 1 to 2.
  EXPECT_EQ(boxes_.MsgBoxCount(), 1u);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "missing"));

  settingsStartupState().Ps_TempFolder = folder_.path().string() + "/";
  Lv().Ll_Max_rumstyper = 101;
  DumpVariablesToText();
  EXPECT_EQ(boxes_.MsgBoxCount(), 2u);
  const auto lines = Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "v= 201705 ");
  // Types 1 to 100 were written before number 101 failed; what was already listed stays in the
  // file.
  EXPECT_EQ(Starting(lines, "Lv_diff_area(I)=").size(), 100u);
}

}  // namespace
}  // namespace qn7
