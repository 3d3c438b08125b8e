#pragma once
// The sheets of the print selection that print the input and result pages: construction (14),
// the result pages (20-22) and the heating power dimensioning (24).
namespace qn7 {

void InstallPrintoutSheets();

}  // namespace qn7
