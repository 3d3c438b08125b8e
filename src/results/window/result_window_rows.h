#pragma once
// The rows of the result window's energy table: one result component per row (0-4 heat, 5-11
// electricity, 12-15 cooling, 16-20 primary energy, 21 the regulation figure, 36-37 free energy,
// 38 district cooling, 40 solar cells), each with day, night and total figures as energies or
// maximum powers in the chosen units, or as costs; the net-need table under it; and the help of a
// row. While the stored-results list SERIE is visible, the figures are those of the stored bar
// selected in it.
#include <string>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;
class FysikalClass;

inline constexpr Integer kRegulationRow = 21;
inline constexpr Integer kLatestRun = -1;  // colom of the latest calculation

// The row's component of the latest result (YearResult) and its price kind (1 heat,
// 2 electricity, 3 cooling), which becomes the window's price kind; nullptr and nothing changed
// for a row without a component.
FysikalClass* GetObject(Integer row);
// The units and cost factors of the figures for the window's price kind (the row fill's first
// steps): with costs on kWh and kW of the whole building times the kind's price, else the chosen
// units.
void SetRowCostFactors();
// The cost of a row of the latest run as the window shows it with costs chosen: the year's
// energy (kWh of the whole building) and the peak power (kW of the whole building), each at the
// price of the row's kind. Changes the window's price kind, as GetObject does.
struct ResultRowCost {
  Single energy = 0.0f;
  Single power = 0.0f;
};
ResultRowCost ResultRowCostOf(Integer row);
// The help text of a row's "?" button: its language text, with text 3230 after a carriage
// return where the row has it; text 302 for rows without one of their own.
std::string RowHelpText(Integer row);

// Fills row Rad for bar colom (kLatestRun: the latest calculation); call GetObject for the row
// first. Digs is not used (the figures always take ResDecimals fixed decimals).
void set_2_rad(FormAccess& Res, Integer colom, Integer Rad, FysikalClass* Matrix, Integer Digs);
// Fills net row Rad (0 or 1) of the net-need table.
void set_2_rad_netto(FormAccess& Res, Integer colom, Integer Rad, FysikalClass* Matrix, Integer Digs);

// The whole table and the net-need table (the supply figures in the supply view); failures are
// reported in a box titled "ResSiff-dataval". Index is not used.
void Dataval_Click(FormAccess& Res, Integer Index);
// The fill of the supply view: the supply figures there, rows 0-15 otherwise.
void dataval21_Click(FormAccess& Res, Integer Index);

// The help panel HelpMenu for a row, near the foot of the window.
void ShowRowHelp(FormAccess& Res, Integer row);

}  // namespace qn7
