#pragma once
// The start form's check for a newer release, its new-version notice, the installer download and
// the version-log panel. The start form owns the controls (the notice "NewVersionSquar" with
// "Label4"(0), (1), "Mer_information_Command", "UppdateDO"; the panel "MerInfo_Panel" with
// "MerInfo_Combo", "MerInfo_Label", "MerInfo_Avbryt_Command"; the timer "NoInternetTimer") and
// routes their events here; this side works on them through form access.
#include <array>
#include <functional>
#include <string>

#include "runtime/date.h"
#include "runtime/types.h"

namespace qn7 {

class FormAccess;

// What the check leaves on the start form between its calls.
struct VersionCheckState {
  bool NoInternetCheck = false;  // the marker file "NoCheckInternet" was found at start
  std::string UpdateText;        // the check's result line, shown by the start sequence
  std::string LastLogEntry;      // list text of the last log entry read
  std::string LastLogText;       // its description
  std::array<std::string, 1000> LogTexts{};
  Integer MerInfoOpen = 0;  // 1 while the log panel is open
};

VersionCheckState& versionCheckState();
void ResetVersionCheckState();

// What the check asks of the system, replaceable by tests.
struct VersionCheckServices {
  // Whether the machine is online; empty: assumed, and a request that fails takes its own path.
  std::function<bool()> InternetConnected;
  // The present moment; empty: the clock.
  std::function<Date()> Now;
};
VersionCheckServices& versionCheckServices();
// The present moment as the checks see it: the services' Now where set, else the clock.
Date VersionCheckMoment();

// The installer download of the start form and of the update window. The installer's copy lies in
// the download folder with its detached signature beside it.
// Removes an earlier copy and its signature; false, once the user is told to update from the web
// site, when either stays.
bool RemoveOldInstaller();
enum class InstallerStart { NotFetched, Unsigned, NotStarted, Started };
// Downloads the installer at the address and its signature (the address with ".sig") into the
// download folder, only where that folder is the user's own, and starts it from the root of drive
// C: when the maker's key verifies it. An installer that fails the check is removed with its
// signature.
InstallerStart FetchAndStartInstaller(const std::string& address);

void CheckAndUpdate(FormAccess& startForm);
void UppdateDO_Click(FormAccess& startForm);
void Mer_information_Command_Click(FormAccess& startForm);
void MerInfo_Avbryt_Command_Click(FormAccess& startForm);
void MerInfo_Combo_Click(FormAccess& startForm);
void NoInternetTimer_Timer(FormAccess& startForm);

}  // namespace qn7
