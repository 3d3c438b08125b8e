#pragma once
// Connects the print buttons of dialogs to their printouts; each such print is a job of its own.
namespace qn7 {

void InstallDialogPrintLinks();

}  // namespace qn7
