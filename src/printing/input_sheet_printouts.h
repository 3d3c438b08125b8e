#pragma once
// The input sheets of the print selection whose printouts live in this module: internal loads,
// the climate-control system, extra electricity users and schedules, with their page counts.
namespace qn7 {

void InstallInputSheetPrintouts();

}  // namespace qn7
