#pragma once
// The energy-supply panel's extras: the tariff box over a unit's cost total, and the table names,
// pointer texts and chart choice of the energy table.
#include <functional>
#include <string>

#include "runtime/types.h"
#include "platform/form_access.h"

namespace qn7 {
class PriceAdvanced;
class Taxesystem_Class;
class Taxesystem_man_Class;
}

namespace qn7::res {

// The four lines of the tariff box, joined by line feeds.
std::string TariffBoxText(const Taxesystem_Class& tariff);
std::string TariffBoxText(const Taxesystem_man_Class& tariff);
// The pointer over the cost total of unit Index + 1: the box for a unit priced by a tariff, with
// the figures of the tariff its price names.
void ValueSum3_MouseMove(FormAccess& res, Integer Index);
void TimerhideTaxa_Timer(FormAccess& res);
// The tariff of the unit the pointer last passed (TaxaUnitNr): the seasonal or the manual tariff's
// window, as the unit is priced; the account of the tariff the unit names on the clipboard.
// Nothing for a unit that is gone or not priced by a tariff.
void EditTaxa_Click(FormAccess& res);
// Opens the manual tariff window modally on a unit's price; its OK writes the price's manual
// tariff and runs the calculation. Installed with the tariff windows; empty without them.
std::function<void(PriceAdvanced& price)>& ShowManualTariffWindow();
void COPY_Click(FormAccess& res);

// The names of the energy table's rows 0 to 15 from the result record.
void Disp_E(FormAccess& res);
// The pointer over the table's background, a row name or a column heading: the full-text box
// goes; over a help marker or the figures area the duration choices go too.
void HideFullText(FormAccess& res);
void HideFullTextAndDurationChoices(FormAccess& res);

}  // namespace qn7::res
