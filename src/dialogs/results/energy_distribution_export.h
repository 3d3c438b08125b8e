#pragma once
// The energy distribution's spreadsheet: the heat losses of every outdoor-temperature class by
// component and part of day, which exist only while a run balances the classes. The export writes
// the headings, reruns the calculation with the class rows going into the sheet, and opens the
// workbook in the spreadsheet program.
#include <filesystem>

#include "platform/spreadsheet.h"

namespace qn7 {

// Rows 1..3 of the sheet: the project and its change stamp, the component titles, "Dag"/"Natt".
void WriteEnergyDistributionHeadings(Worksheet& sheet);

// The whole export; gives the workbook's file, or none when the run failed (it has shown why). The
// class-row flag is lowered in every case; a spreadsheet program that cannot be started is a
// RuntimeError for the caller to tell.
std::filesystem::path ExportEnergyDistributionSheet();

}  // namespace qn7
