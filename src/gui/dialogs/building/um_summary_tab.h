#pragma once
// The summary tab of the integrated mean U-value dialog and its two printouts: the areas,
// U-values, UA values and the mean U-value per envelope direction, from the dialog's working
// thermal-bridge set and the envelope data being edited.
class QWidget;

namespace qn7 {

class UmClass;

// Builds the tab page's controls inside `parent` (tab 3 of VISNINGSDATA).
QWidget* MakeUmSummaryTab(QWidget* parent);
// Fills the page for `bridges`; run on every change of the selected tab.
void RefreshUmSummaryTab(QWidget* tab, const UmClass& bridges);
// "Skrivut sammanfattning" (UMPrint) and "Skrivut indata" (PrinHole).
void PrintUmSummary(const UmClass& bridges);
void PrintUmInput(const UmClass& bridges);

}  // namespace qn7
