#pragma once
// Connects the output commands that wait for printing (result window, dialogs) to the printer
// preparation, the page frame and picture printing.
namespace qn7 {

void InstallPrintingLinks();

}  // namespace qn7
