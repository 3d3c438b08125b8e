#pragma once
// The export settings dialog ExportSettingsForm: which export is the File menu's single quick
// entry, and which entries of the export submenu show and carry the quick-mode mark. The dialog
// edits appState().exportSettings; the main window rebuilds its menu from it at its next
// activation (SetExportMenu).
#include <string>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;

// The single export entry's caption for OneExport 1, 2 and 3 in the language in use; empty for
// any other value, which keeps the caption the entry has.
std::string SingleExportCaption(Integer oneExport);

// Load: the four items of OneExport_Combo, the item of OneExport selected (none for a value
// outside the list), and the six boxes from their fields.
void ExportSettingsForm_Load(FormAccess& form);

// Ok: stores the chosen item and the six boxes, captions the main window's single entry, and
// answers true (the dialog closes). A text typed into the combo box instead of a chosen item is
// refused with language text 9639: nothing is stored and the answer is false.
bool ExportSettingsForm_ok_Click(FormAccess& form, FormAccess* mainWindow);

}  // namespace qn7
