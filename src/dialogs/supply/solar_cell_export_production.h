#pragma once
// The heat-production export of the result window: one quantity of the last run (produced heat,
// bought fuel, heating cost or CO2), for the whole heat supply or one unit, by use and month,
// into a spreadsheet or a tab-separated text file.
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class Primärenergi;
class Worksheet;

// The dialog's last choices, kept until the program ends.
struct ExportProductionChoices {
  Integer Ps_ExportProdType = 0;     // 0 produced heat, 1 bought fuel, 2 cost, 3 CO2
  Integer Ps_ExportProdPerArea = 0;  // 1 per m2 of floor area
  Integer Ps_ExportProdToText = 0;   // 1 a text file, 0 a spreadsheet
  Integer Ps_ExportProdUnit = 0;     // 0 the sum of the units, k unit k
  Integer Ps_ExportProdDayPart = 0;  // 0 the whole day, 1 the day part, 2 the night part
};
ExportProductionChoices& exportProductionChoices();

// "Summa produktion" and the units' names.
std::vector<std::string> ExportProductionUnitList(const Primärenergi& supply);
std::string ExportProductionTitle(Integer type);
// "kWh/år", "kWh/m².år", ... and the month forms "kWh", "kWh/m²", ...
std::string ExportProductionYearUnit(Integer type, bool perArea);
std::string ExportProductionMonthUnit(Integer type, bool perArea);

// One value of the chosen day part: month 0 the year; use 0 all, 1 radiators, 2 ventilation,
// 3 hot water; unit 0 the sum of the units.
Single ExportProductionValue(const Primärenergi& supply, const ExportProductionChoices& c, Integer unit,
                             Integer month, Integer use);

void WriteExportProductionSheet(Worksheet& sheet, const Primärenergi& supply, const ExportProductionChoices& c);
// The lines of the text file, each ended by CR LF, values "0.00" with the system's decimal sign.
std::string ExportProductionText(const Primärenergi& supply, const ExportProductionChoices& c);

// The export the choices ask for: a workbook opened in the spreadsheet program (or the clipboard
// when the setting asks for it), or a text file chosen in the save dialog. Cancelling the save
// writes nothing; a failure is told.
void RunExportProduction(const Primärenergi& supply, const ExportProductionChoices& c);

}  // namespace qn7
