/*
 * Checks from the start form whether a newer release is offered, shows a notice for it, and serves
 * the notice's buttons, the log panel and the installer download. CheckAndUpdate rules out the
 * cases without a check and turns exceptions into a brief error notice, while
 * CompareWithOfferedRelease does the comparison. The result line and log texts live in one
 * process-wide VersionCheckState shared by the handlers. The installer has one fixed local name,
 * so RemoveOldInstaller has to run before FetchAndStartInstaller.
 */
#include "app/version_check.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <system_error>

#include "runtime/file_system.h"
#include "runtime/runtime_error.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "platform/private_folder.h"
#include "platform/shell.h"
#include "platform/signature.h"
#include "platform/system_values.h"
#include "settings/main_window_services.h"
#include "settings/program_version.h"
#include "settings/version_information.h"

namespace qn7 {

namespace fs = std::filesystem;

namespace {

constexpr char kLogName[] = "vlog.php";
constexpr char kInstallerName[] = "Qn7_Update_2017.exe";
constexpr char kLogCopy[] = "logdata2017.txt";
// The installer's detached signature lies beside it on the site, under its name and this ending.
constexpr char kSignatureEnding[] = ".sig";

constexpr char kInfoLockedText[] = "Kan inte uppdatera information är låst!";
constexpr char kInfoStaleText[] = "Misslyckades att läsa uppdateringsinformation.";
constexpr char kVersionServerText[] = "Kan inte få kontakt med versionserver! ";
constexpr char kOldInstallerText[] = "Kan ej ta bort äldre uppladdningsfil. Gör uppdateringen från hemsidan";

bool InternetConnected() {
  const auto& connected = versionCheckServices().InternetConnected;
  // The first test asks whether a function is installed at all; calling an empty std::function
  // would throw.
  return !connected || connected();
}

// Borrows the new-version notice for the error text, without its download button. The timer
// enabled here leads to NoInternetTimer_Timer, which hides the notice again.
void ShowVersionServerError(FormAccess& form) {
  form.SetCaption({"Label4", 0}, "");
  form.SetCaption({"Label4", 1}, kVersionServerText);
  form.SetVisible("UppdateDO", false);
  form.SetVisible("NewVersionSquar", true);
  form.SetEnabled("NoInternetTimer", true);
}

// The check past its connection test; raises on every fault that takes the error notice.
void CompareWithOfferedRelease(FormAccess& form) {
  VersionCheckState& state = versionCheckState();
  const fs::path copy = PrepareUpdateCopy(UpdateDownloadFolder(), kUpdateInfoFileName);
  if (!DownloadUpdateFile(UpdateReleaseAddress(kUpdateInfoFileName), copy, UpdateTimeoutSeconds())) {
    state.UpdateText = kInfoLockedText;
    // The start sequence shows the form again when it lays it out.
    form.SetVisible("", false);
    ProcessPendingEvents();
    return;
  }
  // A copy from an earlier hour is some other program's leftover, not this answer.
  if (HourRes(FileDateTime(copy.string())) != HourRes(VersionCheckMoment())) {
    state.UpdateText = kInfoStaleText;
    return;
  }
  const OfferedRelease offered = ReadUpdateInformation(copy);
  const ProgramVersionInfo running = RunningProgramVersion();
  const Long local = ReleaseNumber(kVersionCheckEdition, running.Minor, running.Revision);
  // An equal or newer running release ends the check without a notice and leaves UpdateText
  // untouched.
  if (local >= ReleaseNumber(offered.Major, offered.Minor, offered.Revision)) return;
  form.SetCaption({"Label4", 1}, OfferedReleaseCaption(offered));
  // Unlike the error notice, this one does not enable NoInternetTimer.
  form.SetVisible("NewVersionSquar", true);
  state.UpdateText.clear();
}

// Fills the panel's list from the log copy; false when a piece of the log could not be read.
bool ShowVersionLog(FormAccess& form, const fs::path& copy) {
  std::ifstream in(copy, std::ios::binary);
  // A file that could not be opened gives an empty string here, and ParseVersionLog decides what
  // that means.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  VersionCheckState& state = versionCheckState();
  form.Clear("MerInfo_Combo");
  const VersionLog log = ParseVersionLog(bytes);
  for (std::size_t i = 0; i < log.Entries.size(); ++i) {
    state.LastLogEntry = log.Entries[i].ListText;
    form.AddItem("MerInfo_Combo", state.LastLogEntry);
    state.LogTexts[i + 1] = log.Entries[i].Description;
    state.LastLogText = log.Entries[i].Description;
  }
  // The entries read so far remain in the list, but none is selected.
  if (!log.Complete) return false;
  // Selects the last entry; an empty list gives 0 - 1 = -1, no selection.
  form.SetListIndex("MerInfo_Combo", form.ListCount("MerInfo_Combo") - 1);
  form.SetText("MerInfo_Combo", state.LastLogEntry);
  form.SetCaption("MerInfo_Label", state.LastLogText);
  MerInfo_Combo_Click(form);
  ProcessPendingEvents();
  return true;
}

}  // namespace

VersionCheckState& versionCheckState() {
  // Built at the first call and then the same object for every caller, so a change through the
  // reference is seen everywhere.
  static VersionCheckState state;
  return state;
}

VersionCheckServices& versionCheckServices() {
  static VersionCheckServices services;
  return services;
}

Date VersionCheckMoment() {
  const auto& now = versionCheckServices().Now;
  return now ? now() : Now();
}

void ResetVersionCheckState() {
  // Assigns fresh values into the existing objects, so references already handed out stay valid.
  // Installed service functions are dropped too.
  versionCheckState() = VersionCheckState{};
  versionCheckServices() = VersionCheckServices{};
}

void CheckAndUpdate(FormAccess& startForm) {
  VersionCheckState& state = versionCheckState();
  // A switched-off check and an empty site address both end silently, while a missing connection
  // leaves a text in UpdateText.
  if (state.NoInternetCheck) return;
  const std::string site = UpdateSiteAddress();
  if (site.empty()) return;
  if (!InternetConnected()) {
    state.UpdateText = kUpdateNoContactText;
    return;
  }
  // Whatever goes wrong from here shows the notice for a moment; the start always goes on.
  try {
    CompareWithOfferedRelease(startForm);
  } catch (const std::exception&) {
    ShowVersionServerError(startForm);
  }
}

void NoInternetTimer_Timer(FormAccess& startForm) {
  // The timer switches itself off, so it acts once for each time it is enabled.
  startForm.SetVisible("NewVersionSquar", false);
  startForm.SetEnabled("NoInternetTimer", false);
}

bool RemoveOldInstaller() {
  const fs::path installer = UpdateDownloadFolder() / kInstallerName;
  fs::path signature = installer;
  // Appending with += keeps the whole name, giving Qn7_Update_2017.exe.sig; the / operator would
  // make it a path one level deeper.
  signature += kSignatureEnding;
  // The signature is tried only once the installer is gone; if the installer stays, its signature
  // is left beside it.
  if (RemoveUpdateFile(installer) && RemoveUpdateFile(signature)) return true;
  std::string text = kOldInstallerText;
  text += ' ';
  text += ProductWebAddress();
  MsgBox(text, vbOKOnly);
  return false;
}

InstallerStart FetchAndStartInstaller(const std::string& address) {
  const fs::path folder = UpdateDownloadFolder();
  // Whatever file the address names, the local copy gets this one name, which is where
  // RemoveOldInstaller looks.
  const fs::path installer = folder / kInstallerName;
  fs::path signature = installer;
  signature += kSignatureEnding;
  // Only a folder of the user's own: nobody may swap the file between its check and its start.
  if (!MakePrivateFolder(folder)) return InstallerStart::NotFetched;
  // The download's result is not used; the test below asks only whether a file is there. A copy
  // left from before would pass it, so callers run RemoveOldInstaller first.
  DownloadUpdateFile(address, installer, InstallerTimeoutSeconds());
  std::error_code ec;
  if (!fs::exists(installer, ec)) return InstallerStart::NotFetched;
  // The signature's address follows the remote name, its local path the fixed name. Whether it
  // arrived is left to the verification.
  DownloadUpdateFile(address + kSignatureEnding, signature, UpdateTimeoutSeconds());
  if (!VerifyDetachedSignature(installer, signature, UpdateSigningKey())) {
    RemoveUpdateFile(installer);
    RemoveUpdateFile(signature);
    return InstallerStart::Unsigned;
  }
  // On POSIX systems a downloaded file normally lacks the execute bit. With ec a failure does not
  // throw, and the start is still attempted.
  fs::permissions(installer, fs::perms::owner_exec, fs::perm_options::add, ec);
  StartOptions options;
  // The root of drive C: where the system has it, else the installer's own folder.
  options.workingFolder = WindowsFixedPath("c:\\");
  if (!fs::is_directory(options.workingFolder, ec)) options.workingFolder = folder;
  return StartProgram(installer, {}, options).ok ? InstallerStart::Started : InstallerStart::NotStarted;
}

void UppdateDO_Click(FormAccess& startForm) {
  if (!RemoveOldInstaller()) return;
  const std::string address = UpdateReleaseAddress(kInstallerName);
  if (address.empty()) return;
  // Only a started installer enables TimerToEnd; after any other result the start form stays as it
  // was.
  if (FetchAndStartInstaller(address) == InstallerStart::Started)
    startForm.SetEnabled("TimerToEnd", true);
}

void Mer_information_Command_Click(FormAccess& startForm) {
  VersionCheckState& state = versionCheckState();
  startForm.SetVisible("MerInfo_Panel", true);
  // Set before the download and the log display, since events handled meanwhile may already close
  // the panel; the wait at the end then finishes at once.
  state.MerInfoOpen = 1;
  // The notice stays while the panel is open.
  startForm.SetEnabled("NoInternetTimer", false);
  try {
    const fs::path copy = PrepareUpdateCopy(UpdateDownloadFolder(), kLogCopy);
    const std::string address = UpdateReleaseAddress(kLogName);
    // Without an address or a download the list keeps what it had and the function still waits for
    // the panel to close. An incomplete log returns without waiting, as an exception does.
    if (!address.empty() && DownloadUpdateFile(address, copy, UpdateTimeoutSeconds()) &&
        !ShowVersionLog(startForm, copy))
      return;
  } catch (const std::exception&) {
    return;
  }
  while (state.MerInfoOpen != 0) WaitForPendingEvents();
}

void MerInfo_Avbryt_Command_Click(FormAccess& startForm) {
  startForm.SetVisible("MerInfo_Panel", false);
  // This ends the wait loop in Mer_information_Command_Click.
  versionCheckState().MerInfoOpen = 0;
}

void MerInfo_Combo_Click(FormAccess& startForm) {
  const int element = startForm.ListIndex("MerInfo_Combo") + 1;
  // With 1000 slots the accepted range is 0 to 999. The check stands before the array access
  // because operator[] makes none of its own.
  CheckSubscript(element, 0, static_cast<int>(versionCheckState().LogTexts.size()) - 1);
  startForm.SetCaption("MerInfo_Label", versionCheckState().LogTexts[static_cast<std::size_t>(element)]);
}

}  // namespace qn7
