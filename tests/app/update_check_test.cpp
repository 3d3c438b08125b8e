// The update window against a site on 127.0.0.1 and a window held in maps: the verdict, twenty
// releases on offer, a copy from another hour, a site that fails or never answers, a damaged file
// read again once, the log on every path, and installers started only with the maker's signature.
#include "app/update_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/version_check.h"
#include "common/registry_helpers.h"
#include "runtime/date.h"
#include "runtime/file_system.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "platform/platform_test_folder.h"
#include "platform/shell.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/program_version.h"
#include "settings/settings_state.h"
#include "settings/version_information.h"
#include "support/file_bytes.h"
#include "support/local_http_server.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"
#include "support/throwaway_signing_key.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;
using test::LocalHttpServer;

// Longer than the caption NewUpdateWindow gives INfolab, which stops at "utgåvan", so a match
// shows that the load wrote the verdict and did not just leave the designed text.
constexpr char kLatestText[] = "Programmet är den senaste utgåvan av version 2017";
constexpr char kNewerText[] = "Det finns ny version att hämta";
constexpr char kNoCopyText[] = "Kan inte få kontakt med internet! Kan inte hämta fil";
// Two records, each closed by "|", with fields split by "@" and name from value by "#". The
// closing "|" of the last record must not add a third row: the tests expect a list count of 2.
// \xC3\xA4 is "ä" in UTF-8.
constexpr char kLog[] = "Version#2017.11.1@Datum#2020-11-17@Text#Ny rutin|Version#2017.11.2@Datum#2020-12-01@Text#R\xC3\xA4ttning|";

std::string Info(int major, int minor, int revision, const std::string& offers = {}) {
  return "[QN7 2017]\r\nVersion=" + std::to_string(major) + "\r\nUpplaga=" + std::to_string(minor) +
         "\r\nRevision=" + std::to_string(revision) + "\r\nDatum= 2020-12-01 \r\nErbjudna versioner\r\n" + offers;
}

// Line k is offer slot k and belongs to button k − 1: Offers(2) ends with "2017.11.2;Qn7_2.exe",
// which is slot 2 and button index 1.
std::string Offers(int count) {
  std::string lines;
  for (int k = 1; k <= count; ++k) lines += "2017.11." + std::to_string(k) + ";Qn7_" + std::to_string(k) + ".exe\r\n";
  return lines;
}

// The window's controls as designed: the offer buttons hidden, the timer off.
std::unique_ptr<MapFormAccess> NewUpdateWindow() {
  auto form = std::make_unique<MapFormAccess>("CheckUpdate");
  for (int i = 0; i < 14; ++i) form->Add("Label", "Label", i);
  form->Add("INfolab", "Label").caption = "Programmet är den senaste utgåvan";
  // Hidden from the start, so a button that OfferedButtons counts was made visible by the code
  // under test.
  for (int i = 0; i < 20; ++i) form->Add("Command1", "CommandButton", i).visible = false;
  form->Add("ListOfUpdate", "ListBox");
  form->Add("SelectedUnit", "Label");
  form->Add("Timer1", "Timer").enabled = false;
  return form;
}

// Sends the update code to the local server through the registry and to a scratch folder through
// TMP, with the running version fixed at 2017.11.1. A test queues the answers first and then loads
// the window, since the server hands them out in queue order.
class UpdateWindow : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    SetRegString(HKEY_CURRENT_USER, kProgramRegKey, kUpdateSiteValue, server_.Base());
    // A short time-out, because the case where the server never answers has to wait it out.
    SetRegDword(HKEY_CURRENT_USER, kProgramRegKey, kUpdateTimeoutValue, 1);
    SetProgramVersionOverride(ProgramVersionInfo{2017, 11, 1, "2020 nov 17"});
    fs::create_directories(folder_ / "program");
    popt().SROOTDIR = (folder_ / "program").string();
    // The public half of maker_ goes where the program looks for its update key, so what maker_
    // signs counts as the maker's and what any other key signs does not.
    test::WriteFile(folder_ / "program" / kUpdateKeyFileName, maker_.PublicKeyPem());
    // The copy counts as written in the present hour unless a test moves the clock.
    versionCheckServices().Now = [this] { return FileDateTime(InfoCopy().string()) + hoursLater_ / 24.0; };
    form_ = NewUpdateWindow();
  }
  // The site, the time-out and the version override live outside the fixture's members, so they
  // are put back by hand, before the base class tears down its own state.
  void TearDown() override {
    SetRegString(HKEY_CURRENT_USER, kProgramRegKey, kUpdateSiteValue, "");
    SetRegDword(HKEY_CURRENT_USER, kProgramRegKey, kUpdateTimeoutValue, 0);
    SetProgramVersionOverride(std::nullopt);
    StateTest::TearDown();
  }

  // Lies under the redirected TMP. The clock set in SetUp reads this file's time, so it can only
  // be asked once a download has written the copy.
  fs::path InfoCopy() const { return folder_ / "tmp" / "QN7 2017" / "Infofile.txt"; }
  MapFormAccess& Form() { return *form_; }
  // Without an index it reads a single control, with one an element of a control array such as
  // Label or Command1.
  std::string Caption(const char* name, int index = kNoIndex) { return Form().Caption({name, index}); }
  std::vector<std::string> RequestLines() const {
    std::vector<std::string> lines;
    for (const auto& r : server_.Requests()) lines.push_back(r.line);
    return lines;
  }
  // Asks all 20 buttons and does not stop at the first hidden one, so a gap in the row would not
  // hide later buttons from the count.
  int OfferedButtons() {
    int shown = 0;
    for (int i = 0; i < 20; ++i) shown += Form().Visible({"Command1", i}) ? 1 : 0;
    return shown;
  }

  // Must stay declared before tmp_, whose initializer uses it: members are built in declaration
  // order.
  test::ScratchFolder folder_;
  test::ScopedEnv tmp_{"TMP", (folder_ / "tmp").c_str()};
  LocalHttpServer server_;
  test::ThrowawaySigningKey maker_;
  ScriptedMessageBoxes boxes_;
  std::unique_ptr<MapFormAccess> form_;
  UpdateWindowData data_;
  // Dates count in days, so the clock adds hoursLater_ / 24: 1 moves it by 1/24 of a day, which
  // always lands in the next hour.
  int hoursLater_ = 0;
};

TEST_F(UpdateWindow, ShowsBothReleasesTwentyOffersAndTheLog) {
  // The information file is asked for before the log, so the answers are queued in that order;
  // RequestLines below confirms it.
  server_.Queue({200, Info(2017, 11, 2, Offers(25))});
  server_.Queue({200, kLog});
  CheckUpdate_Form_Load(Form(), data_);
  EXPECT_EQ(RequestLines(), (std::vector<std::string>{"GET /Program/2017/Infofile.txt HTTP/1.1",
                                                       "GET /Program/2017/ViewLogdata.php HTTP/1.1"}));
  EXPECT_TRUE(boxes_.Prompts().empty());
  // The first four labels hold the running release, from the version override, and the last four
  // the one on offer, from the information file. Labels 12 and 13 are the two dates.
  const std::vector<std::string> grid = {Caption("Label", 5),  Caption("Label", 6), Caption("Label", 7),
                                         Caption("Label", 12), Caption("Label", 8), Caption("Label", 9),
                                         Caption("Label", 10), Caption("Label", 13)};
  EXPECT_EQ(grid, (std::vector<std::string>{"2017", "11", "1", "2020 nov 17", "2017", "11", "2", "2020-12-01"}));
  EXPECT_EQ(Caption("INfolab"), kNewerText);
  // 25 lines after line 6: slots 1 to 20.
  EXPECT_EQ(OfferedButtons(), 20);
  EXPECT_EQ(Caption("Command1", 0), "Version : 2017.11.1");
  EXPECT_EQ(Caption("Command1", 19), "Version : 2017.11.20");
  EXPECT_TRUE(Form().Enabled({"Command1", 19}));
  EXPECT_EQ(Form().ListCount("ListOfUpdate"), 2);
  EXPECT_EQ(Form().List("ListOfUpdate", 1), "2017.11.2 Datum:2020-12-01 Rättning");
  EXPECT_EQ(Caption("SelectedUnit"), "0 st uppdateringar");
  // The click handler gets only the form and the log, so the chosen row has to be set in the list
  // before the call.
  Form().SetListIndex("ListOfUpdate", 0);
  ListOfUpdate_Click(Form(), data_.Log);
  EXPECT_EQ(Caption("SelectedUnit"), "Version 2017.11.1\r\nDatum 2020-11-17\r\nÅtgärd: \r\nNy rutin");
  EXPECT_TRUE(Form().Visible(""));
  EXPECT_FALSE(Form().Enabled("Timer1"));
}

TEST_F(UpdateWindow, NoAnswerOrASlowOneClosesTheWindowAfterTheLogIsTried) {
  // The late answer carries 2017.12.0, which would count as newer if it were used; the window must
  // instead end up as it does after a 404.
  struct Case {
    const char* what;
    LocalHttpServer::Answer answer;
  } cases[] = {
      {"not found", {404, "gone"}},
      {"no answer within the time-out", {200, Info(2017, 12, 0), true}},
  };
  // The server answers in the order queued and repeats its last answer.
  for (const Case& c : cases) {
    // Each load uses two answers, the failing information file and then the log. Both cases are
    // queued before the first load, so the second round starts at its own answer and not at a
    // repeated one.
    server_.Queue(c.answer);
    server_.Queue({200, kLog});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The message boxes outlast a round, so they are emptied to let the exact comparison see this
    // round's prompt alone.
    boxes_.Clear();
    form_ = NewUpdateWindow();
    CheckUpdate_Form_Load(Form(), data_);
    EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{kNoCopyText});
    EXPECT_FALSE(Form().Visible(""));
    // The failed load hides the window and starts the timer, whereas a successful load leaves the
    // window visible and the timer off.
    EXPECT_TRUE(Form().Enabled("Timer1"));
    EXPECT_EQ(OfferedButtons(), 0);
    EXPECT_EQ(Form().ListCount("ListOfUpdate"), 2);
  }
  // No site set: nothing is asked, and the window says so the same way.
  SetRegString(HKEY_CURRENT_USER, kProgramRegKey, kUpdateSiteValue, "");
  // Counted before the load: an unchanged number afterwards shows that the log was not asked for
  // either.
  const std::size_t asked = server_.Requests().size();
  boxes_.Clear();
  form_ = NewUpdateWindow();
  CheckUpdate_Form_Load(Form(), data_);
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{kNoCopyText});
  EXPECT_EQ(server_.Requests().size(), asked);
}

// The parts weigh in order, version before edition before revision: 2017.10.9 is older than the
// running 2017.11.1 although its revision 9 is above 1.
TEST_F(UpdateWindow, TheVerdictComparesVersionEditionAndRevision) {
  struct Case {
    int major, minor, revision;
    const char* verdict;
  } cases[] = {
      {2017, 11, 2, kNewerText},   // 2017011002 > 2017011001
      {2017, 11, 1, kLatestText},  // equal
      {2017, 10, 9, kLatestText},  // 2017010009 < 2017011001
      {2016, 12, 0, kLatestText},  // 2016012000
      {2018, 0, 0, kNewerText},    // 2018000000
  };
  for (const Case& c : cases) {
    server_.Queue({200, Info(c.major, c.minor, c.revision, Offers(2))});
    server_.Queue({200, kLog});
  }
  for (const Case& c : cases) {
    // Names the case by its release as one number: 2017 · 1000000 + 11 · 1000 + 2 = 2017011002.
    SCOPED_TRACE(c.verdict + std::to_string(c.major * 1000000 + c.minor * 1000 + c.revision));
    form_ = NewUpdateWindow();
    CheckUpdate_Form_Load(Form(), data_);
    EXPECT_EQ(Caption("INfolab"), c.verdict);
    // Two offer lines give one button, as the last line gets none. The offers are shown whatever
    // the verdict, for older releases too.
    EXPECT_EQ(OfferedButtons(), 1);
  }
}

TEST_F(UpdateWindow, FourOfferLinesGiveThreeButtonsAndAnEmptySlotADisabledOne) {
  // The lines fill slots 1 to 3 in turn: a usable offer, a line without a file name and a name
  // with a path. The fourth line is well formed but, being last, gets no button.
  server_.Queue({200, Info(2017, 11, 1, "2017.10.0;old.exe\r\nno file\r\n2017.9.0;../../etc/passwd\r\nlast;x.exe\r\n")});
  server_.Queue({200, kLog});
  CheckUpdate_Form_Load(Form(), data_);
  EXPECT_EQ(OfferedButtons(), 3);
  EXPECT_FALSE(Form().Visible({"Command1", 3}));
  EXPECT_TRUE(Form().Enabled({"Command1", 0}));
  // A line without ";" keeps its slot: its button reads "Version : " and has nothing to fetch.
  EXPECT_EQ(Caption("Command1", 1), "Version : ");
  EXPECT_FALSE(Form().Enabled({"Command1", 1}));
  // A name that would reach outside the release folder is no installer name.
  EXPECT_FALSE(Form().Enabled({"Command1", 2}));

  // Clicks are sent straight to the handler, past the disabled or hidden state of the buttons, so
  // the handler itself must refuse slots with nothing to fetch.
  const std::size_t asked = server_.Requests().size();
  CheckUpdate_Command1_Click(Form(), data_, 1);
  CheckUpdate_Command1_Click(Form(), data_, 2);
  CheckUpdate_Command1_Click(Form(), data_, 7);  // not offered
  EXPECT_EQ(server_.Requests().size(), asked);
}

TEST_F(UpdateWindow, ACopyFromAnotherHourShowsGammalFilAndTouchesNothingButTheLog) {
  hoursLater_ = 1;  // written at 10:59, read at 11:00 and later: another hour stamp
  server_.Queue({200, Info(2017, 12, 0, Offers(4))});
  server_.Queue({200, kLog});
  CheckUpdate_Form_Load(Form(), data_);
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{"Gammal fil"});
  EXPECT_EQ(Caption("INfolab"), "");
  EXPECT_EQ(Caption("Label", 8), "");
  EXPECT_EQ(OfferedButtons(), 0);
  // The log is fetched even when the information file is set aside as old, and the window stays
  // open, unlike after a failed fetch.
  EXPECT_EQ(Form().ListCount("ListOfUpdate"), 2);
  EXPECT_TRUE(Form().Visible(""));
}

TEST_F(UpdateWindow, ADamagedFileIsReadAgainOnceAndASecondFaultIsShown) {
  // "elva" is no number, which makes the file damaged. The first load uses three answers: this
  // one, the good one on the second reading, and the log. The second load uses the other three,
  // both of its readings being damaged.
  server_.Queue({200, "[QN7 2017]\r\nVersion=2017\r\nUpplaga=elva\r\nRevision=2\r\nDatum=x\r\n"});
  server_.Queue({200, Info(2017, 11, 2, Offers(3))});
  server_.Queue({200, kLog});
  server_.Queue({200, "[QN7 2017]\r\nVersion=2017\r\n"});
  server_.Queue({200, "[QN7 2017]\r\nVersion=2017\r\n"});
  server_.Queue({200, kLog});
  CheckUpdate_Form_Load(Form(), data_);
  EXPECT_EQ(server_.Requests().size(), 3u);
  EXPECT_TRUE(boxes_.Prompts().empty());
  EXPECT_EQ(Caption("INfolab"), kNewerText);
  EXPECT_EQ(OfferedButtons(), 2);

  // Twice damaged: one message, the labels stay empty, the log still comes.
  form_ = NewUpdateWindow();
  CheckUpdate_Form_Load(Form(), data_);
  ASSERT_EQ(boxes_.Prompts().size(), 1u);
  // rfind from position 0 tests only the start of the prompt, leaving room for more text after it.
  EXPECT_EQ(boxes_.Prompts()[0].rfind("Kan inte få kontakt med internet!", 0), 0u);
  EXPECT_EQ(Caption("Label", 8), "");
  EXPECT_EQ(Form().ListCount("ListOfUpdate"), 2);
}

// Fills data_.Latest by parsing an information file directly, without loading the window, so the
// server sees nothing but the installer requests of the click under test.
class UpdateDownload : public UpdateWindow {
 protected:
  void SetUp() override {
    UpdateWindow::SetUp();
    data_.Latest = ParseUpdateInformation(Info(2017, 11, 2, Offers(4)));
  }
  // The local name is the same whichever slot is chosen, so a new download meets the file left by
  // an earlier one.
  fs::path Installer() const { return folder_ / "tmp" / "QN7 2017" / "Qn7_Update_2017.exe"; }
  std::vector<std::string> NewRequests() const {
    const std::vector<std::string> all = RequestLines();
    return {all.begin() + static_cast<std::ptrdiff_t>(asked_), all.end()};
  }

  // Signatures are made over exactly these bytes, which the server also sends as the installer.
  const std::string installer_ = "#!/bin/sh\necho QN7 2017.11.3\n";
  std::size_t asked_ = 0;
  // Records the calls instead of starting anything. Declared before shellScope_, which refers to
  // it, so it is destroyed after the scope has ended.
  RecordingShell shell_;
  ScopedShellService shellScope_{shell_};
};

TEST_F(UpdateDownload, ASignedInstallerOfTheChosenSlotIsStartedAndReplacesAnEarlierOne) {
  // Different bytes from installer_, so the comparison at the end can tell a replaced file from
  // one left in place.
  test::WriteFileMakingFolders(Installer(), "left from an earlier download");
  server_.Queue({200, installer_});
  // The signature is a second request, the installer's name with ".sig" added, and so is queued
  // after the installer.
  server_.Queue({200, maker_.Sign(installer_)});
  CheckUpdate_Command1_Click(Form(), data_, 2);  // slot 3
  EXPECT_EQ(NewRequests(), (std::vector<std::string>{"GET /Program/2017/Qn7_3.exe HTTP/1.1",
                                                      "GET /Program/2017/Qn7_3.exe.sig HTTP/1.1"}));
  ASSERT_EQ(shell_.Calls().size(), 1u);
  EXPECT_EQ(shell_.Calls()[0].target, Installer().string());
  EXPECT_TRUE(shell_.Calls()[0].arguments.empty());
  EXPECT_EQ(test::ReadFile(Installer()), installer_);
  EXPECT_TRUE(boxes_.Prompts().empty());
}

TEST_F(UpdateDownload, AnInstallerWithoutTheMakersSignatureIsRemovedNotStarted) {
  const test::ThrowawaySigningKey stranger;
  struct Case {
    const char* what;
    std::string signature;
  } cases[] = {
      {"signed by another key", stranger.Sign(installer_)},
      {"a signature of other bytes", maker_.Sign("something else")},
      {"no signature at all", ""},
  };
  // Two answers a case, installer then signature. The installer itself arrives intact each time,
  // so the signature alone decides the outcome; the case without one gets a 404.
  for (const Case& c : cases) {
    server_.Queue({200, installer_});
    server_.Queue(c.signature.empty() ? LocalHttpServer::Answer{404, "none"} : LocalHttpServer::Answer{200, c.signature});
  }
  // The refusal is compared in Swedish, so the Swedish language file is loaded first, and the test
  // stops here if that fails.
  popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
  popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
  std::string file = "svenska.cod";
  ASSERT_EQ(popt().Language().SetLanguage(file), 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxes_.Clear();
    CheckUpdate_Command1_Click(Form(), data_, 0);
    // The recorder is not emptied between rounds, so this covers the earlier cases as well.
    EXPECT_TRUE(shell_.Calls().empty());
    EXPECT_FALSE(fs::exists(Installer()));
    EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{
                                   "Den hämtade filen är inte ett äkta installationsprogram från tillverkaren och har tagits bort."});
  }
}

TEST_F(UpdateDownload, AFailedDownloadStartsNothingAndSaysNothing) {
  server_.Queue({404, "gone"});
  CheckUpdate_Command1_Click(Form(), data_, 0);
  // The signature is not asked for once the installer has failed to arrive.
  EXPECT_EQ(NewRequests(), std::vector<std::string>{"GET /Program/2017/Qn7_1.exe HTTP/1.1"});
  EXPECT_TRUE(shell_.Calls().empty());
  EXPECT_TRUE(boxes_.Prompts().empty());
}

TEST_F(UpdateDownload, AnEarlierInstallerThatCannotBeRemovedStopsTheDownload) {
  // A folder with something in it where the installer goes cannot be removed as a file.
  test::WriteFileMakingFolders(Installer() / "inside", "x");
  CheckUpdate_Command1_Click(Form(), data_, 0);
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{"Kan ej ta bort äldre uppladdningsfil. Gör uppdateringen från hemsidan " +
                                                       ProductWebAddress()});
  // The old installer is removed before the server is contacted, so a failure there leaves no
  // request behind.
  EXPECT_TRUE(NewRequests().empty());
  EXPECT_TRUE(shell_.Calls().empty());
}

// The name becomes part of the request path, as in /Program/2017/Qn7_3.exe. Separators, "?", "#",
// ":", "%" and blanks are therefore refused: "%2e%2e" is ".." in URL encoding. Dots, hyphens and
// underscores inside a name are allowed.
TEST(UpdateInstallerName, OnlyAPlainFileNameOfTheReleaseFolder) {
  struct Case {
    const char* name;
    bool plain;
  } cases[] = {
      {"Qn7_Update_2017_11_3.exe", true}, {"setup-2017.11.3.exe", true}, {"", false},
      {"..", false}, {"../x.exe", false}, {"a/b.exe", false}, {"a\\b.exe", false},
      {"x.exe?y=1", false}, {"x.exe#frag", false}, {"http://evil/x.exe", false}, {"%2e%2e", false},
      {"a b.exe", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsPlainInstallerName(c.name), c.plain) << c.name;
}

}  // namespace
}  // namespace qn7
