// The climate download against a server on 127.0.0.1 with a throwaway maker's key: a signed
// archive of climate files is unpacked into its year's folder; an unsigned or wrongly signed
// archive, a failed download and an archive with anything but plain climate files are reported
// and leave nothing behind; no site set offers nothing.
#include "dialogs/climate/climate_download_dialog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "common/registry_helpers.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/version_information.h"
#include "support/file_bytes.h"
#include "support/local_http_server.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"
#include "support/stored_zip.h"
#include "support/throwaway_signing_key.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

// Runs DownloadClimateDialog against a local server, so that a ticked year goes the whole way: the
// archive is fetched, then its signature, the signature is checked with the public key in the
// program folder, the entries are checked, and the files are unpacked below Climate. The index of
// the ticked box picks the year, and Last at that index tells how it ended. The site, time limits
// and TMP are process-wide, so SetUp sets them before any click and TearDown clears them.
class ClimateDownload : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    SetRegString(HKEY_CURRENT_USER, kProgramRegKey, kUpdateSiteValue, server.Base());
    SetRegDword(HKEY_CURRENT_USER, kProgramRegKey, kUpdateTimeoutValue, 2);
    SetRegDword(HKEY_CURRENT_USER, kProgramRegKey, kInstallerTimeoutValue, 2);
    fs::create_directories(folder / "program");
    fs::create_directories(folder / "program" / "Climate");
    popt().SROOTDIR = (folder / "program").string();
    popt().Adress().Climate().Dir = (folder / "program" / "Climate").string();
    // The public half goes below SROOTDIR, where the program looks for it, and maker.Sign makes
    // the signatures that match. Without this file no archive could pass.
    std::ofstream(folder / "program" / kUpdateKeyFileName) << maker.PublicKeyPem();
    // Downloads land inside the scratch folder this way, where the tests can look for leftovers.
    setenv("TMP", (folder / "tmp").string().c_str(), 1);
    form.Add("Label1", "Label");
    for (int i = 0; i < kDownloadYears; ++i) form.Add("Check1", "CheckBox", i);
    dialog.RefreshSiteWindow = [this] { ++refreshes; };
  }
  void TearDown() override {
    unsetenv("TMP");
    // An empty site is the state in which no download is offered, so later tests start from there.
    SetRegString(HKEY_CURRENT_USER, kProgramRegKey, kUpdateSiteValue, "");
    SetRegDword(HKEY_CURRENT_USER, kProgramRegKey, kUpdateTimeoutValue, 0);
    SetRegDword(HKEY_CURRENT_USER, kProgramRegKey, kInstallerTimeoutValue, 0);
    StateTest::TearDown();
  }
  fs::path Year(const char* f) const { return folder / "program" / "Climate" / f; }
  int FilesIn(const fs::path& p) const {
    std::error_code ec;
    int n = 0;
    // Counts direct entries, sub-folders included. A folder that cannot be opened sets ec and
    // counts as 0, so a result of 0 means empty or missing.
    for (auto it = fs::directory_iterator(p, ec); !ec && it != fs::directory_iterator(); ++it) ++n;
    return n;
  }

  test::ScratchFolder folder;
  test::LocalHttpServer server;
  test::ThrowawaySigningKey maker;
  ScriptedMessageBoxes boxes;
  MapFormAccess form{kDownloadClimateFormName};
  DownloadClimateDialog dialog;
  int refreshes = 0;
};

TEST_F(ClimateDownload, ASignedArchiveIsUnpackedIntoItsYearsFolder) {
  const std::string archive = test::StoredZip({{"Lund Sveby18.csv", "a;b\n1;2\n"}, {"Lund Sveby18.sta", "s"}});
  server.Queue({200, archive});
  // The signature covers the archive's exact bytes, so it has to be made from the same string that
  // was queued. The order matters too: answers are given out in the order of the requests, archive
  // first.
  server.Queue({200, maker.Sign(archive)});
  // Index 2 is the 2018 set; the tests below use 3 for Sveby19 and 0 for sveby15.
  form.SetValue(ControlId("Check1", 2), 1);
  dialog.ok_Click(form);
  EXPECT_EQ(dialog.Last[2], DownloadOutcome::Installed);
  EXPECT_EQ(test::ReadFile(Year("Sveby18") / "Lund Sveby18.csv"), "a;b\n1;2\n");
  EXPECT_EQ(FilesIn(Year("Sveby18")), 2);
  EXPECT_EQ(form.Caption("Label1"), "Klart!");
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  EXPECT_EQ(refreshes, 1);
  const auto asked = server.Requests();
  // Two requests in all, so the years that are not ticked ask for nothing.
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].line, "GET /Program/2017/QN7_SVEBY_2018.zip HTTP/1.1");
  EXPECT_EQ(asked[1].line, "GET /Program/2017/QN7_SVEBY_2018.zip.sig HTTP/1.1");
  // Nothing is left in the download folder.
  EXPECT_EQ(FilesIn(UpdateDownloadFolder()), 0);
}

TEST_F(ClimateDownload, FailuresAreReportedAndNothingOfThemIsUsed) {
  const std::string good = test::StoredZip({{"Lund Sveby18.csv", "x"}});
  // A working key whose public half is not installed: its signatures are well formed but do not
  // match.
  test::ThrowawaySigningKey stranger;
  struct Case {
    const char* what;
    std::vector<test::LocalHttpServer::Answer> answers;
    DownloadOutcome outcome;
  };
  // The cases follow the order of the checks. The plain text is signed by the maker, so it gets
  // past the signature and is refused only as an archive.
  const Case cases[] = {
      {"not found", {{404, "no"}}, DownloadOutcome::NotFetched},
      {"no signature", {{200, good}, {404, ""}}, DownloadOutcome::Unsigned},
      {"another key's signature", {{200, good}, {200, stranger.Sign(good)}}, DownloadOutcome::Unsigned},
      {"not an archive", {{200, "plain text"}, {200, maker.Sign("plain text")}}, DownloadOutcome::Refused},
  };
  for (const Case& c : cases) {
    // A server of its own per case: a server repeats its last answer.
    test::LocalHttpServer own;
    SetRegString(HKEY_CURRENT_USER, kProgramRegKey, kUpdateSiteValue, own.Base());
    for (const auto& a : c.answers) own.Queue(a);
    // Cleared for each case, so that the count of 1 below belongs to this case alone.
    boxes.Clear();
    DownloadClimateDialog d;
    form.SetValue(ControlId("Check1", 3), 1);
    d.ok_Click(form);
    EXPECT_EQ(d.Last[3], c.outcome) << c.what;
    EXPECT_NE(form.Caption("Label1"), "Klart!") << c.what;
    EXPECT_EQ(boxes.MsgBoxCount(), 1u) << c.what;
    // A failed download does not even create the year's folder.
    EXPECT_FALSE(fs::exists(Year("Sveby19"))) << c.what;
    EXPECT_EQ(FilesIn(UpdateDownloadFolder()), 0) << c.what;
  }
}

TEST_F(ClimateDownload, ArchivesWithAnythingButPlainClimateFilesAreRefusedWhole) {
  struct Case {
    const char* what;
    // A third value of true makes the member a link, with its content as the target.
    std::vector<test::StoredZipEntry> members;
  };
  const Case cases[] = {
      {"a folder part", {{"Lund.csv", "x"}, {"sub/Malmo.csv", "x"}}},
      {"a way up", {{"Lund.csv", "x"}, {"../Malmo.csv", "x"}}},
      {"an absolute name", {{"/tmp/Malmo.csv", "x"}}},
      {"a link", {{"Lund.csv", "x"}, {"Malmo.csv", "/etc/passwd", true}}},
      {"a program", {{"Lund.csv", "x"}, {"setup.sh", "#!/bin/sh\n"}}},
  };
  for (const Case& c : cases) {
    test::LocalHttpServer own;
    SetRegString(HKEY_CURRENT_USER, kProgramRegKey, kUpdateSiteValue, own.Base());
    const std::string archive = test::StoredZip(c.members);
    own.Queue({200, archive});
    // Properly signed on purpose: a valid signature does not excuse the contents, so the outcome
    // is Refused and not Unsigned.
    own.Queue({200, maker.Sign(archive)});
    boxes.Clear();
    DownloadClimateDialog d;
    form.SetValue(ControlId("Check1", 0), 1);
    d.ok_Click(form);
    EXPECT_EQ(d.Last[0], DownloadOutcome::Refused) << c.what;
    EXPECT_EQ(boxes.MsgBoxCount(), 1u) << c.what;
    // Four of the cases have an acceptable Lund.csv ahead of the bad member; it must not be left
    // behind either. An empty year folder would pass here.
    EXPECT_EQ(FilesIn(Year("sveby15")), 0) << c.what;
  }
  // An entry such as ../Malmo.csv would land one level above the folder it is unpacked in.
  EXPECT_FALSE(fs::exists(folder / "tmp" / "Malmo.csv"));
}

TEST_F(ClimateDownload, EntryNamesAllowedAndNoSiteOffersNothing) {
  EXPECT_TRUE(ClimateArchiveEntryAllowed("Lund Sveby16.csv", false));
  // The ending is compared without regard to case, and spaces and digits in the name are fine.
  EXPECT_TRUE(ClimateArchiveEntryAllowed("37416 Stockholm.CLM", false));
  // The name alone would pass; the second argument, true for a link, is what refuses it.
  EXPECT_FALSE(ClimateArchiveEntryAllowed("Lund.csv", true));
  // Backslash and drive colon are refused on every platform, also where they are ordinary
  // characters in a file name.
  EXPECT_FALSE(ClimateArchiveEntryAllowed("..\\Lund.csv", false));
  EXPECT_FALSE(ClimateArchiveEntryAllowed("C:Lund.csv", false));
  // There must be a name in front of the ending.
  EXPECT_FALSE(ClimateArchiveEntryAllowed(".csv", false));
  EXPECT_FALSE(ClimateArchiveEntryAllowed("Lund.exe", false));
  EXPECT_TRUE(DownloadClimateDialog::Offered());
  SetRegString(HKEY_CURRENT_USER, kProgramRegKey, kUpdateSiteValue, "");
  EXPECT_FALSE(DownloadClimateDialog::Offered());
  form.SetValue(ControlId("Check1", 1), 1);
  dialog.ok_Click(form);
  // Without a site the click still ends in an outcome, and no request reaches the server.
  EXPECT_EQ(dialog.Last[1], DownloadOutcome::NotFetched);
  EXPECT_TRUE(server.Requests().empty());
  // Nothing ticked: nothing asked, the site window refreshed all the same.
  DownloadClimateDialog none;
  MapFormAccess empty{kDownloadClimateFormName};
  empty.Add("Label1", "Label");
  for (int i = 0; i < kDownloadYears; ++i) empty.Add("Check1", "CheckBox", i);
  int refreshed = 0;
  none.RefreshSiteWindow = [&] { ++refreshed; };
  none.ok_Click(empty);
  EXPECT_EQ(refreshed, 1);
  // The caption is left alone when nothing was downloaded, so "Klart!" does not appear.
  EXPECT_EQ(empty.Caption("Label1"), "");
}

}  // namespace
}  // namespace qn7
