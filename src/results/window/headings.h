#pragma once
// Headings of the result window's figures and bar charts: a language text for the quantity, " [",
// the unit (or the cost text when costs are shown), "]"; and the help panel of the net-need rows.
#include <string>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;

// Mode1 1 energy, any other power; Mode2 0 a bar chart's title, any other the figures' heading.
std::string HeadWithSort(Integer Mode1, Integer Mode2);
// The bracketed part of HeadWithSort alone.
std::string GetSortText(Integer Mode1, Integer Mode2);
// The unit names the headings take, from the chosen energy and power units, as the result
// window's refresh writes them: a page printed before any refresh would carry their start
// values ("kW" for the energies too).
void SetHeadingUnitTexts();
// Which price of heat the energy costs take and what it is ("Heat in the costs: 0.95 kr/kWh, the
// heating unit's price"), in the language in use.
std::string CostViewHeatPriceNote();
std::string CostViewHeatPriceNote(bool own);

// The "?" buttons of the net-need rows (0 heating need, 1 cooling need) open the help panel.
void Help_N_Click(FormAccess& Res, Integer Index);
void HelpCancel_Click(FormAccess& Res);
void HelpMenu_Click(FormAccess& Res);
// The "?" button of an energy-table row.
void HelpE_Click(FormAccess& Res, Integer Index);

}  // namespace qn7
