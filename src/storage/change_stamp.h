#pragma once
// The project's edit stamp: every confirmed edit of the input stamps the project with the local
// time (Pv_ChangeTime); the save questions compare it with the stamp of the last load or save,
// and results and printouts carry it as the identity of the input behind them.
#include <string>

#include "runtime/date.h"

namespace qn7 {

// The stamp of a project not edited since a new-project set-up made it; every real stamp stays
// below it (31 December 2099 23:59:59 gives 991231235959).
inline constexpr double kUneditedChangeTime = 999999999999.0;

// The stamp as a head of a workbook or page shows it: the moment as YYYY/MM/DD hh:mm:ss, or, for
// a project never edited, "New project" in the language shown, as the result window names it (the
// marker is no moment); a stamp that is no moment shows its digits.
std::string ChangeStampText(double stamp);

// The digits yymmddhhmmss of the moment as one whole number: two-digit year, month, day, hour
// (00-23), minute and second. Leading zeros vanish (2007-01-02 09:05:03 gives 70102090503).
double ChangeTimeStamp(Date moment);

// Stamps the current project with the local time now and clears Pl_InputChanged. Dialogs call
// it after they have put their values into the model and before the recalculation.
void MarkProjectChanged();

// The open project counts as unchanged: its saved edit stamp takes its current edit stamp. Every
// load and save calls it. (The recent list's registration calls it through the settings' links.)
void MarkProjectUnchanged();

}  // namespace qn7
