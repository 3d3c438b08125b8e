// The start form's version check, its notice, the version-log panel and the installer download,
// against a site on 127.0.0.1 and a start form held in maps: newer, equal and older releases,
// damaged information files, sites that fail or never answer, and installers that must carry the
// maker's signature before they are started.
#include "app/version_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/registry_helpers.h"
#include "runtime/date.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "platform/platform_test_folder.h"
#include "platform/shell.h"
#include "platform/system_values.h"
#include "settings/main_window_services.h"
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

// The trailing space is part of the caption, and the tests compare it exactly.
constexpr char kServerText[] = "Kan inte få kontakt med versionserver! ";
// Put into UpdateText before a check. If it is still there afterwards, the check left that text
// alone; the newer-release path empties it and the failing paths write their own message.
constexpr char kEarlierText[] = "Skapad tidigare";

// Builds the five lines the check reads: a heading, the three version numbers and the date. The
// blanks around the date are deliberate, as the notice is expected to show it without them.
std::string InfoFile(const std::string& major, const std::string& minor, const std::string& revision) {
  return "[QN7 2017]\r\nMajor=" + major + "\r\nMinor=" + minor + "\r\nRevision=" + revision + "\r\nDatum= 2021-03-01 \r\n";
}

// The controls of the start form that the check works on, as designed.
std::unique_ptr<MapFormAccess> NewStartForm() {
  // Visible and enabled states matter as starting points: the notice, the panel and both timers
  // begin off, so a test that finds one on knows the code under test switched it.
  auto form = std::make_unique<MapFormAccess>("Present_2017");
  form->Add("NewVersionSquar", "PictureBox").visible = false;
  form->Add("Label4", "Label", 0).caption = "En ny version finns att uppdatera till";
  // Left without a caption, so an empty Label4(1) after a check means that no notice line was
  // written.
  form->Add("Label4", "Label", 1);
  form->Add("Mer_information_Command", "CommandButton").caption = "Mer information om uppdateringarna";
  form->Add("UppdateDO", "CommandButton").caption = "UPPDATERA";
  form->Add("MerInfo_Panel", "PictureBox").visible = false;
  form->Add("MerInfo_Combo", "ComboBox").text = "MerInfo_Combo";
  form->Add("MerInfo_Label", "Label").caption = "MerInfo_Label";
  form->Add("MerInfo_Avbryt_Command", "CommandButton").caption = "Avbryt";
  form->Add("NoInternetTimer", "Timer").enabled = false;
  form->Add("TimerToEnd", "Timer").enabled = false;
  // The handler is stored in the form itself, so it takes a plain pointer; a shared owner would
  // keep the form alive through its own handler. The pointer stays good when the unique_ptr is
  // returned, since the form does not move.
  MapFormAccess* f = form.get();
  // Passes a Click on the combo to the program's handler, as the real form would. The panel tests
  // rely on it: choosing a list entry has to change the description label.
  form->SetEventHandler([f](const std::string& name, int, const std::string& event) {
    if (name == "MerInfo_Combo" && event == "Click") MerInfo_Combo_Click(*f);
  });
  return form;
}

// Runs each test as program version 2017.11.1 against a local server, with the registry, the TMP
// folder and the key file all pointing into the test's own surroundings. Tests queue the server's
// answers first, then call the form's handlers and look at the form, the state and the requests
// received.
class VersionCheck : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    SetRegString(HKEY_CURRENT_USER, kProgramRegKey, kUpdateSiteValue, server_.Base());
    // The smallest whole time-out, so that the test with a server that holds back its answer ends
    // soon.
    SetRegDword(HKEY_CURRENT_USER, kProgramRegKey, kUpdateTimeoutValue, 1);
    SetProgramVersionOverride(ProgramVersionInfo{2017, 11, 1, "2026 dec 18"});
    fs::create_directories(folder_ / "program");
    popt().SROOTDIR = (folder_ / "program").string();
    // The installer's signature is checked against the key file in the program folder, so the
    // public half of this test's key has to lie there before an update is tried.
    test::WriteFile(folder_ / "program" / kUpdateKeyFileName, maker_.PublicKeyPem());
    // Stands in for the program's event loop. The count goes up before the hook runs, so a hook
    // that looks at doEvents_ sees the number of the present call, 1 at the first.
    mainWindowServices().DoEvents = [this] {
      ++doEvents_;
      if (onEvents_) onEvents_();
    };
    versionCheckState().UpdateText = kEarlierText;
    form_ = NewStartForm();
  }
  void TearDown() override {
    // The function holds this fixture's address and must be gone before the fixture is.
    mainWindowServices().DoEvents = nullptr;
    // The registry values and the version override live outside the fixture, so they are put back
    // by hand to keep them from reaching the next test.
    SetRegString(HKEY_CURRENT_USER, kProgramRegKey, kUpdateSiteValue, "");
    SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "HomePage", "");
    SetRegDword(HKEY_CURRENT_USER, kProgramRegKey, kUpdateTimeoutValue, 0);
    SetProgramVersionOverride(std::nullopt);
    StateTest::TearDown();
  }

  // Follows TMP, which tmp_ points into the scratch folder. SetUp does not make the folder, so a
  // test can tell whether the check did.
  fs::path Downloads() const { return folder_ / "tmp" / "QN7 2017"; }
  MapFormAccess& Form() { return *form_; }
  bool Shown(const char* name) { return Form().Visible(name); }
  std::string Caption(const char* name, int index) { return Form().Caption({name, index}); }

  // The order of these members counts: tmp_ builds its path from folder_, so folder_ must come
  // first and is destroyed after it.
  test::ScratchFolder folder_;
  test::ScopedEnv tmp_{"TMP", (folder_ / "tmp").c_str()};
  LocalHttpServer server_;
  test::ThrowawaySigningKey maker_;
  std::unique_ptr<MapFormAccess> form_;
  int doEvents_ = 0;
  // What the user does while the program waits: tests set it to press Avbryt, without which the
  // panel's wait would not end.
  std::function<void()> onEvents_;
};

// ---- The check -------------------------------------------------------------------------------

TEST_F(VersionCheck, OnlyANewerReleaseGivesTheNoticeAndAnyFaultInTheFileTheErrorNotice) {
  // The running version is 2017.11.1 and the parts are compared from the left: 2017.10.999 is
  // older because 10 < 11, whatever the revision. Lines count by position, not by name, so a bare
  // 2017 or m=12 will do. Minor 32 is accepted and 33 is a fault. In the case with a word before
  // the number, the replace starts at 12, after the 10 characters of the heading and its line end,
  // and turns "Major=" into "Major 2017", which has no equals sign.
  struct Case {
    const char* what;
    std::string file;
    const char* line;  // Label4(1); nullptr: no notice at all
  } cases[] = {
      {"newer revision", InfoFile("2017", "11", "2"), "Tillgänglig version 2017.11.2. Tillverkad:2021-03-01"},
      {"newer minor, bare number", "x\r\n2017\r\nm=12\r\nr=0\r\nd=2022\r\n", "Tillgänglig version 2017.12.0. Tillverkad:2022"},
      {"equal", InfoFile("2017", "11", "1"), nullptr},
      {"older", InfoFile("2017", "10", "999"), nullptr},
      {"older edition", InfoFile("2016", "32", "999"), nullptr},
      {"four lines", "x\r\nMajor=2017\r\nMinor=12\r\nRevision=0\r\n", kServerText},
      {"a bad number", InfoFile("2017", "tolv", "0"), kServerText},
      {"a word before the number", InfoFile("", "12", "0").replace(12, 6, "Major 2017"), kServerText},
      {"minor 33", InfoFile("2017", "33", "0"), kServerText},
  };
  // The server answers in the order queued.
  for (const Case& c : cases) server_.Queue({200, c.file});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A notice changes captions and visibility, so each case needs a form as designed.
    form_ = NewStartForm();
    versionCheckState().UpdateText = kEarlierText;
    CheckAndUpdate(Form());
    // The line tells the three outcomes apart: none, the server text for a fault, anything else
    // for a newer release. It is compared as a std::string because comparing the two pointers
    // would compare addresses.
    const bool newer = c.line != nullptr && c.line != std::string(kServerText);
    const bool failed = c.line != nullptr && !newer;
    // The same square carries both the notice and the error; on an error the heading is emptied
    // and the update button hidden.
    EXPECT_EQ(Shown("NewVersionSquar"), c.line != nullptr);
    EXPECT_EQ(Caption("Label4", 1), c.line != nullptr ? c.line : "");
    EXPECT_EQ(Caption("Label4", 0), failed ? "" : "En ny version finns att uppdatera till");
    EXPECT_EQ(Shown("UppdateDO"), !failed);
    // Only the error notice starts this timer, whose handler takes the notice away again.
    EXPECT_EQ(Form().Enabled("NoInternetTimer"), failed);
    EXPECT_EQ(versionCheckState().UpdateText, newer ? "" : kEarlierText);
    EXPECT_TRUE(Shown(""));
  }
  // Made for the user alone.
  EXPECT_EQ(fs::status(Downloads()).permissions() & fs::perms::all, fs::perms::owner_all);
  ASSERT_FALSE(server_.Requests().empty());
  EXPECT_EQ(server_.Requests()[0].line, "GET /Program/2017/Infofile.txt HTTP/1.1");
}

TEST_F(VersionCheck, ARunningMinorOfThirtyThreeTakesTheErrorPath) {
  // The limit on the minor number holds for the running program too: the file queued below is a
  // good one and still ends in the error notice.
  SetProgramVersionOverride(ProgramVersionInfo{2017, 33, 0, ""});
  server_.Queue({200, InfoFile("2017", "11", "2")});
  CheckAndUpdate(Form());
  EXPECT_EQ(Caption("Label4", 1), kServerText);
  EXPECT_TRUE(Shown("NewVersionSquar"));
  // Called directly in place of waiting for the timer; it hides the notice and switches itself
  // off.
  NoInternetTimer_Timer(Form());
  EXPECT_FALSE(Shown("NewVersionSquar"));
  EXPECT_FALSE(Form().Enabled("NoInternetTimer"));
}

TEST_F(VersionCheck, ACopyFromAnotherHourIsNotTrusted) {
  // With the clock two hours ahead, the file just fetched bears the time of another hour. It
  // offers 2017.12.0, which would otherwise give the notice, so the time alone decides here.
  versionCheckServices().Now = [] { return DateAdd("h", 2, Now()); };
  server_.Queue({200, InfoFile("2017", "12", "0")});
  CheckAndUpdate(Form());
  EXPECT_EQ(versionCheckState().UpdateText, "Misslyckades att läsa uppdateringsinformation.");
  EXPECT_FALSE(Shown("NewVersionSquar"));
}

TEST_F(VersionCheck, ASiteThatFailsOrNeverAnswersLeavesItsTextAndTheStartGoesOn) {
  struct Case {
    const char* what;
    // The third member, true in the second case, makes the server hold back its answer.
    LocalHttpServer::Answer answer;
  } cases[] = {
      {"not found", {404, "gone"}},
      {"no answer within the time-out", {200, InfoFile("2017", "12", "0"), true}},
  };
  for (const Case& c : cases) server_.Queue(c.answer);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    form_ = NewStartForm();
    doEvents_ = 0;
    CheckAndUpdate(Form());
    EXPECT_EQ(versionCheckState().UpdateText, "Kan inte uppdatera information är låst!");
    EXPECT_FALSE(Shown(""));  // until the start sequence lays the form out
    EXPECT_FALSE(Shown("NewVersionSquar"));
    EXPECT_EQ(doEvents_, 1);
  }
  int closedPort = 0;
  {
    // Lives just long enough to be given a port. After the block nothing listens there, so the
    // next check meets a refused connection.
    LocalHttpServer gone;
    closedPort = gone.Port();
  }
  SetRegString(HKEY_CURRENT_USER, kProgramRegKey, kUpdateSiteValue, "http://127.0.0.1:" + std::to_string(closedPort));
  // The cases above leave the very text expected below, so it is emptied to show that this check
  // writes it anew.
  versionCheckState().UpdateText.clear();
  CheckAndUpdate(Form());
  EXPECT_EQ(versionCheckState().UpdateText, "Kan inte uppdatera information är låst!");
}

TEST_F(VersionCheck, NothingIsAskedWhenTheCheckIsOffOrThereIsNoSiteOrNoConnection) {
  // Three conditions are tried in turn, each with the others in order. The first two end the check
  // silently; a missing connection leaves a message.
  versionCheckState().NoInternetCheck = true;
  CheckAndUpdate(Form());
  EXPECT_EQ(versionCheckState().UpdateText, kEarlierText);

  versionCheckState().NoInternetCheck = false;
  SetRegString(HKEY_CURRENT_USER, kProgramRegKey, kUpdateSiteValue, "");
  CheckAndUpdate(Form());
  EXPECT_EQ(versionCheckState().UpdateText, kEarlierText);

  SetRegString(HKEY_CURRENT_USER, kProgramRegKey, kUpdateSiteValue, server_.Base());
  versionCheckServices().InternetConnected = [] { return false; };
  CheckAndUpdate(Form());
  EXPECT_EQ(versionCheckState().UpdateText, "Kan inte få kontakt med internet!");

  EXPECT_TRUE(server_.Requests().empty());
  EXPECT_FALSE(Shown("NewVersionSquar"));
  // The conditions are looked at before the download folder is made, not just before the request.
  EXPECT_FALSE(fs::exists(folder_ / "tmp"));
}

TEST_F(VersionCheck, AFolderThatCannotBeMadeOrAnOldCopyThatStaysTakesTheErrorNotice) {
  // TMP names a file: the download folder cannot be made below it.
  test::WriteFile(folder_ / "tmp", "not a folder");
  CheckAndUpdate(Form());
  EXPECT_EQ(Caption("Label4", 1), kServerText);
  EXPECT_EQ(versionCheckState().UpdateText, kEarlierText);

  fs::remove(folder_ / "tmp");
  form_ = NewStartForm();
  // A folder with something in it, under the name of the information file, cannot be removed as a
  // file can. The check then gives up before it asks the server, as the empty request list shows.
  fs::create_directories(Downloads() / "Infofile.txt" / "held");
  CheckAndUpdate(Form());
  EXPECT_EQ(Caption("Label4", 1), kServerText);
  EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(VersionCheck, AFreshCopyReplacesTheOldOne) {
  fs::create_directories(Downloads());
  // The old copy names 2017.99.0, so a notice for 2017.11.2 can come only from the new download.
  test::WriteFile(Downloads() / "Infofile.txt", InfoFile("2017", "99", "0"));
  server_.Queue({200, InfoFile("2017", "11", "2")});
  CheckAndUpdate(Form());
  EXPECT_EQ(Caption("Label4", 1), "Tillgänglig version 2017.11.2. Tillverkad:2021-03-01");
}

// ---- The version-log panel -------------------------------------------------------------------

TEST_F(VersionCheck, TheLogPanelListsTheEntriesShowsTheLastAndWaitsForAvbryt) {
  // Switched on first, so that finding it off afterwards shows that opening the panel stopped it.
  Form().SetEnabled("NoInternetTimer", true);
  // Text before the first break is no entry. Each piece is date;version;description, and reading
  // ends at the first line end, so "next line" and x;y;z are left out and two entries remain.
  server_.Queue({200, "Versionslogg<br>2021-03-01;2017.11.2;Ny v\xC3\xA5rm\xC3\xA4tare<br>2021-04-01;2017.11.3;"
                      "\xC3\x96ppna filer\r\nnext line<br>x;y;z\r\n"});
  std::vector<int> openWhileWaiting;
  // Mer_information_Command_Click returns only when the panel is closed, calling DoEvents as it
  // waits. The hook notes the open flag first and presses Avbryt at the third call, hence three
  // ones.
  onEvents_ = [&] {
    openWhileWaiting.push_back(versionCheckState().MerInfoOpen);
    if (doEvents_ == 3) MerInfo_Avbryt_Command_Click(Form());
  };
  Mer_information_Command_Click(Form());
  EXPECT_EQ(openWhileWaiting, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(server_.Requests()[0].line, "GET /Program/2017/vlog.php HTTP/1.1");
  EXPECT_FALSE(Shown("MerInfo_Panel"));
  EXPECT_EQ(versionCheckState().MerInfoOpen, 0);
  EXPECT_FALSE(Form().Enabled("NoInternetTimer"));

  ASSERT_EQ(Form().ListCount("MerInfo_Combo"), 2);
  EXPECT_EQ(Form().List("MerInfo_Combo", 0), "2021-03-01 - 2017.11.2");
  EXPECT_EQ(Form().ListIndex("MerInfo_Combo"), 1);
  EXPECT_EQ(Form().Text("MerInfo_Combo"), "2021-04-01 - 2017.11.3");
  EXPECT_EQ(Caption("MerInfo_Label", kNoIndex), "Öppna filer");
  EXPECT_EQ(versionCheckState().LastLogEntry, "2021-04-01 - 2017.11.3");
  EXPECT_EQ(versionCheckState().LastLogText, "Öppna filer");

  // Choosing an entry raises the combo's Click, which fills in that entry's description; index -1
  // means no choice and empties it.
  Form().SetListIndex("MerInfo_Combo", 0);
  EXPECT_EQ(Caption("MerInfo_Label", kNoIndex), "Ny vårmätare");
  Form().SetListIndex("MerInfo_Combo", -1);
  EXPECT_EQ(Caption("MerInfo_Label", kNoIndex), "");
}

TEST_F(VersionCheck, ALogWithoutBreaksGivesAnEmptyListAndAnEmptyDescription) {
  server_.Queue({200, "Inga versioner"});
  // Closes at the first call, as an empty list does not keep the panel from waiting.
  onEvents_ = [&] { MerInfo_Avbryt_Command_Click(Form()); };
  Mer_information_Command_Click(Form());
  EXPECT_EQ(Form().ListCount("MerInfo_Combo"), 0);
  EXPECT_EQ(Form().Text("MerInfo_Combo"), "");
  EXPECT_EQ(Caption("MerInfo_Label", kNoIndex), "");
}

TEST_F(VersionCheck, ALogPieceThatCannotBeReadStopsTheListAndTheHandlerReturnsAtOnce) {
  // The piece "trasig" has no semicolons. The entry before it stays in the list, the one after it
  // is not reached, no entry is chosen and the label keeps its design caption.
  server_.Queue({200, "x<br>2021-03-01;2017.11.2;Bra<br>trasig<br>2021-04-01;2017.11.3;Sist"});
  Mer_information_Command_Click(Form());
  // Zero calls mean that the handler did not wait: the panel is left open for the user, and Avbryt
  // still closes it.
  EXPECT_EQ(doEvents_, 0);
  EXPECT_TRUE(Shown("MerInfo_Panel"));
  EXPECT_EQ(versionCheckState().MerInfoOpen, 1);
  ASSERT_EQ(Form().ListCount("MerInfo_Combo"), 1);
  EXPECT_EQ(Form().ListIndex("MerInfo_Combo"), -1);
  EXPECT_EQ(Caption("MerInfo_Label", kNoIndex), "MerInfo_Label");
  MerInfo_Avbryt_Command_Click(Form());
  EXPECT_FALSE(Shown("MerInfo_Panel"));
}

TEST_F(VersionCheck, ALogThatCannotBeFetchedKeepsTheListAndThePanelWaits) {
  // Put in beforehand to show that a failed fetch does not empty the list.
  Form().AddItem("MerInfo_Combo", "2020-01-01 - 2017.10.0");
  server_.Queue({500, "busy"});
  onEvents_ = [&] { MerInfo_Avbryt_Command_Click(Form()); };
  Mer_information_Command_Click(Form());
  EXPECT_EQ(doEvents_, 1);
  ASSERT_EQ(Form().ListCount("MerInfo_Combo"), 1);
  EXPECT_EQ(Form().List("MerInfo_Combo", 0), "2020-01-01 - 2017.10.0");
}

// ---- The installer ---------------------------------------------------------------------------

class UpdateInstaller : public VersionCheck {
 protected:
  void SetUp() override {
    VersionCheck::SetUp();
    // The version check normally makes this folder, for the owner alone. These tests start at the
    // update button, so it is made here with the same rights.
    fs::create_directories(Downloads());
    fs::permissions(Downloads(), fs::perms::owner_all);
  }
  fs::path Installer() const { return Downloads() / "Qn7_Update_2017.exe"; }
  fs::path Signature() const { return Downloads() / "Qn7_Update_2017.exe.sig"; }

  const std::string installer_ = "#!/bin/sh\necho QN7 2017.11.2\n";
  // Records the calls instead of starting anything, so the installer's text is never run. It is
  // declared before shellScope_, which refers to it.
  RecordingShell shell_;
  ScopedShellService shellScope_{shell_};
};

TEST_F(UpdateInstaller, ASignedInstallerIsStartedAndTheProgramEnds) {
  // The order is that of the requests: the installer, then its signature.
  server_.Queue({200, installer_});
  server_.Queue({200, maker_.Sign(installer_)});
  UppdateDO_Click(Form());
  ASSERT_EQ(server_.Requests().size(), 2u);
  EXPECT_EQ(server_.Requests()[0].line, "GET /Program/2017/Qn7_Update_2017.exe HTTP/1.1");
  EXPECT_EQ(server_.Requests()[1].line, "GET /Program/2017/Qn7_Update_2017.exe.sig HTTP/1.1");
  ASSERT_EQ(shell_.Calls().size(), 1u);
  EXPECT_FALSE(shell_.Calls()[0].open);
  EXPECT_EQ(shell_.Calls()[0].target, Installer().string());
  EXPECT_TRUE(shell_.Calls()[0].arguments.empty());
  // A working folder that is not there would keep the installer from starting.
  EXPECT_TRUE(fs::is_directory(shell_.Calls()[0].options.workingFolder));
  // A downloaded file is not executable of itself; the update has to set the owner's right before
  // the start.
  EXPECT_NE(fs::status(Installer()).permissions() & fs::perms::owner_exec, fs::perms::none);
  // This timer leads to the program's end, so it may be on only after the installer was started.
  EXPECT_TRUE(Form().Enabled("TimerToEnd"));
}

TEST_F(UpdateInstaller, AnInstallerThatFailsItsSignatureIsDeletedAndNeverRun) {
  const test::ThrowawaySigningKey stranger;
  struct Case {
    const char* what;
    LocalHttpServer::Answer signature;
    // Set in the last case alone. The loop does not put SROOTDIR back, so a case added after it
    // would use the shipped key file too.
    const char* keyFolder;  // the program folder with the key; nullptr: the test's
  } cases[] = {
      {"signed by someone else", {200, stranger.Sign(installer_)}, nullptr},
      {"no signature on the site", {404, "gone"}, nullptr},
      {"the signature of other bytes", {200, maker_.Sign(installer_ + " ")}, nullptr},
      // The shipped key file holds no key until the maker puts one there.
      {"the shipped key file", {200, maker_.Sign(installer_)}, QN7_DATA_DIR},
  };
  for (const Case& c : cases) {
    server_.Queue({200, installer_});
    server_.Queue(c.signature);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.keyFolder != nullptr) popt().SROOTDIR = c.keyFolder;
    UppdateDO_Click(Form());
    // The calls add up over the cases, so an empty list means that none so far started anything.
    EXPECT_TRUE(shell_.Calls().empty());
    EXPECT_FALSE(fs::exists(Installer()));
    EXPECT_FALSE(fs::exists(Signature()));
    EXPECT_FALSE(Form().Enabled("TimerToEnd"));
  }
}

TEST_F(UpdateInstaller, NothingHappensWhenTheDownloadOrTheStartFails) {
  // The first click uses up this answer alone: after a failed download the signature is not asked
  // for. The two answers below serve the second click.
  server_.Queue({503, "busy"});
  server_.Queue({200, installer_});
  server_.Queue({200, maker_.Sign(installer_)});
  UppdateDO_Click(Form());
  EXPECT_EQ(server_.Requests().size(), 1u);
  EXPECT_TRUE(shell_.Calls().empty());

  // The start is attempted and recorded but fails, and the program then stays open.
  shell_.QueueFailure("cannot start");
  UppdateDO_Click(Form());
  EXPECT_EQ(shell_.Calls().size(), 1u);
  EXPECT_FALSE(Form().Enabled("TimerToEnd"));
}

TEST_F(UpdateInstaller, AnOldCopyThatCannotBeRemovedSendsTheUserToTheWebSite) {
  SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "HomePage", "https://qn7.example");
  ScriptedMessageBoxes boxes;
  // A folder that is not empty in the installer's place cannot be removed, so the update stops
  // before any download and names the HomePage value from the registry.
  fs::create_directories(Installer() / "held");
  UppdateDO_Click(Form());
  EXPECT_EQ(boxes.Prompts(),
            (std::vector<std::string>{"Kan ej ta bort äldre uppladdningsfil. Gör uppdateringen från hemsidan https://qn7.example"}));
  EXPECT_EQ(boxes.Records()[0].buttons, vbOKOnly);
  EXPECT_TRUE(server_.Requests().empty());
  EXPECT_TRUE(shell_.Calls().empty());
}

}  // namespace
}  // namespace qn7
