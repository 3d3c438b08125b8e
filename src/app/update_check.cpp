/*
 * Compares the running release with the one named in a downloaded information file, shows both
 * with a button per offered release, then lists the update log. CheckUpdate_Form_Load drives the
 * pass and repeats it once after an exception. Parsed offers and log records stay in
 * UpdateWindowData, where the click handlers look them up by index. Removing, fetching and
 * starting an installer is shared with the start form through version_check.h.
 */
#include "app/update_check.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <system_error>

#include "app/version_check.h"
#include "runtime/file_system.h"
#include "runtime/runtime_error.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "platform/system_values.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/program_version.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace fs = std::filesystem;

namespace {

constexpr char kUpdateLogName[] = "ViewLogdata.php";
// Display text only: the comparison takes its major number from kVersionCheckEdition, so changing
// this alone alters what the window says, not its verdict.
constexpr char kUpdateOwnVersion[] = "2017";

constexpr char kUpdateNoCopyText[] = "Kan inte få kontakt med internet! Kan inte hämta fil";
constexpr char kUpdateStaleText[] = "Gammal fil";
constexpr char kUpdateNewerText[] = "Det finns ny version att hämta";
constexpr char kUpdateLatestText[] = "Programmet är den senaste utgåvan av version ";

std::string ReadUpdateCopy(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) Raise(Err::FileNotFound);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The window hides and its timer closes it once the load is over.
void CloseUpdateWindowSoon(FormAccess& form, const char* text) {
  // The message comes first, so the window is still visible behind it, and Timer1 starts only
  // after the user has answered.
  MsgBox(text, vbOKOnly);
  form.SetVisible("", false);
  ProcessPendingEvents();
  form.SetEnabled("Timer1", true);
}

void ShowUpdateReleases(FormAccess& form, const ProgramVersionInfo& own, const OfferedRelease& latest) {
  form.SetCaption({"Label", 5}, kUpdateOwnVersion);
  form.SetCaption({"Label", 6}, std::to_string(own.Minor));
  form.SetCaption({"Label", 7}, std::to_string(own.Revision));
  form.SetCaption({"Label", 12}, own.Comments);
  form.SetCaption({"Label", 8}, std::to_string(latest.Major));
  form.SetCaption({"Label", 9}, std::to_string(latest.Minor));
  form.SetCaption({"Label", 10}, std::to_string(latest.Revision));
  form.SetCaption({"Label", 13}, latest.ReleaseDate);

  const Long ownNumber = ReleaseNumber(kVersionCheckEdition, own.Minor, own.Revision);
  const Long latestNumber = ReleaseNumber(latest.Major, latest.Minor, latest.Revision);
  std::string verdict = CaptionByLanguage(kUpdateNewerText, "There is a new version to download");
  // Equal counts as latest, and so does a running release newer than the offered one.
  if (ownNumber >= latestNumber) {
    verdict = CaptionByLanguage(kUpdateLatestText, "The program is the latest release of version ");
    verdict += kUpdateOwnVersion;
  }
  form.SetCaption("INfolab", verdict);

  // Every slot is visited, not only the offered ones: with 3 offers, buttons 0 to 2 are shown and
  // the rest hidden, so none stays from an earlier pass.
  for (int i = 0; i < kMaxOfferedReleases; ++i) {
    const bool offered = static_cast<std::size_t>(i) < latest.Offers.size();
    if (offered) {
      const ReleaseOffer& offer = latest.Offers[static_cast<std::size_t>(i)];
      form.SetCaption({"Command1", i}, "Version : " + offer.Text);
      // A slot without an installer of its own has nothing to download.
      form.SetEnabled({"Command1", i}, IsPlainInstallerName(offer.FileName));
    }
    form.SetVisible({"Command1", i}, offered);
  }
}

// One pass of the check; raises on any fault that starts it over.
void CheckUpdateOnce(FormAccess& form, UpdateWindowData& data) {
  const ProgramVersionInfo own = RunningProgramVersion();
  const fs::path copy = PrepareUpdateCopy(UpdateCheckFolder(), kUpdateInfoFileName);
  const bool arrived = DownloadUpdateFile(UpdateReleaseAddress(kUpdateInfoFileName), copy, UpdateTimeoutSeconds());
  std::error_code ec;
  // The order of tests picks the message: no file at all comes before a file that exists although
  // its download failed. The error_code overload makes a failed query count as a missing file
  // instead of throwing.
  if (!fs::exists(copy, ec)) {
    CloseUpdateWindowSoon(form, kUpdateNoCopyText);
  } else if (!arrived) {
    CloseUpdateWindowSoon(form, kUpdateNoContactText);
  } else if (HourRes(FileDateTime(copy.string())) != HourRes(VersionCheckMoment())) {
    // A copy from another hour is not this answer.
    MsgBox(kUpdateStaleText, vbOKOnly);
  } else {
    // Latest is assigned only once parsing has succeeded, so an exception leaves the earlier
    // offers in place.
    data.Latest = ParseUpdateInformation(ReadUpdateCopy(copy));
    ShowUpdateReleases(form, own, data.Latest);
  }
  // Reached after each branch above, including those that hide the window. An exception here is a
  // fault of the whole pass, so the first one makes the information file be fetched again too.
  LoadUpdateLog(form, data.Log, PrepareUpdateCopy(UpdateCheckFolder(), kUpdateLogName));
}

}  // namespace

fs::path UpdateCheckFolder() { return UpdateDownloadFolder(); }

bool IsPlainInstallerName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  if (name.find("..") != std::string::npos) return false;
  for (const char c : name) {
    // Plain char may be signed, and bytes from 0x80 up would then be negative and fall below 0x20.
    // As unsigned, 0xE5 is 229 and passes.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F || c == '/' || c == '\\' || c == '?' || c == '#' || c == '%' || c == ':' || c == ' ')
      return false;
  }
  return true;
}

void CheckUpdate_Form_Load(FormAccess& form, UpdateWindowData& data) {
  form.SetCaption("INfolab", "");
  // The loop has no limit of its own, but runs at most twice: attempt 0 returns or continues after
  // an exception, attempt 1 returns either way.
  for (int attempt = 0;; ++attempt) {
    try {
      CheckUpdateOnce(form, data);
      return;
    } catch (const std::exception& e) {
      if (attempt == 0) continue;
      MsgBox(std::string(kUpdateNoContactText) + " " + e.what(), vbOKOnly);
      try {
        // The failed pass may have stopped before its log step, so the log gets its own try. A
        // further exception is dropped because the user has already seen the message.
        LoadUpdateLog(form, data.Log, PrepareUpdateCopy(UpdateCheckFolder(), kUpdateLogName));
      } catch (const std::exception&) {
      }
      return;
    }
  }
}

void CheckUpdate_Command1_Click(FormAccess& /*form*/, const UpdateWindowData& data, int Index) {
  // The index is held against the parsed offers, not the number of buttons, so with no offers a
  // click does nothing.
  if (Index < 0 || static_cast<std::size_t>(Index) >= data.Latest.Offers.size()) return;
  const ReleaseOffer& offer = data.Latest.Offers[static_cast<std::size_t>(Index)];
  // RemoveOldInstaller shows its own message when it fails. The name is tested again here, just
  // before it becomes part of an address, and does not rely on the button being disabled.
  if (!RemoveOldInstaller() || !IsPlainInstallerName(offer.FileName)) return;
  if (FetchAndStartInstaller(UpdateReleaseAddress(offer.FileName)) == InstallerStart::Unsigned)
    MsgBox(popt().Language().Strings(kUnsignedInstallerText), vbOKOnly);
}

bool LoadUpdateLog(FormAccess& form, std::vector<UpdateLogRecord>& log, const fs::path& copy) {
  if (!DownloadUpdateFile(UpdateReleaseAddress(kUpdateLogName), copy, UpdateTimeoutSeconds())) return false;
  // Parsing comes before the list is cleared, so an exception leaves both the list and the stored
  // records as they were.
  const UpdateLog read = ParseUpdateLog(ReadUpdateCopy(copy));
  form.Clear("ListOfUpdate");
  log = read.Records;
  // Lines are added in the order of the records, because ListOfUpdate_Click uses the list index
  // directly as an index into log.
  for (const UpdateLogRecord& record : log) form.AddItem("ListOfUpdate", UpdateLogListLine(record));
  form.SetCaption("SelectedUnit", UpdateLogCountText(read));
  return true;
}

void ListOfUpdate_Click(FormAccess& form, const std::vector<UpdateLogRecord>& log) {
  const int k = form.ListIndex("ListOfUpdate");
  if (k < 0 || static_cast<std::size_t>(k) >= log.size()) return;
  form.SetCaption("SelectedUnit", UpdateLogDetails(log[static_cast<std::size_t>(k)]));
}

}  // namespace qn7
