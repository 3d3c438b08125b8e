#pragma once
// The summary tab of the integrated mean U-value dialog and its two printouts: the areas,
// U-values, UA values and the mean U-value per envelope direction, from the dialog's working
// thermal-bridge set and the envelope data being edited (the pending set, Work()).
class QWidget;

namespace qn7 {

class UmClass;

// Builds the tab page's controls inside `parent` (tab 3 of VISNINGSDATA): per row A to O its
// letter ID(row), its caption (Label10, Label2, ...) and the value labels SVaArea ... SVaAreaT,
// each an array over the columns 0 roof .. 5 slab, 6 the sum, below the column headers
// SVHeader(0..6).
QWidget* MakeUmSummaryTab(QWidget* parent);
// Fills the page for `bridges` (which stays as it is) and, when windows, doors and bridges with
// area exceed a part, says so in a message box; run on every change of the selected tab.
void RefreshUmSummaryTab(QWidget* tab, const UmClass& bridges);
// "Skrivut sammanfattning" (UMPrint) and "Skrivut indata" (PrinHole).
void PrintUmSummary(const UmClass& bridges);
void PrintUmInput(const UmClass& bridges);

}  // namespace qn7
