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

void CheckAndUpdate(FormAccess& startForm);
void UppdateDO_Click(FormAccess& startForm);
void Mer_information_Command_Click(FormAccess& startForm);
void MerInfo_Avbryt_Command_Click(FormAccess& startForm);
void MerInfo_Combo_Click(FormAccess& startForm);
void NoInternetTimer_Timer(FormAccess& startForm);

}  // namespace qn7
