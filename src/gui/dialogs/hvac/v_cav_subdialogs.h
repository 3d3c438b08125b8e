#pragma once
// The constant-air-volume dialog's optional functions and the sub-dialogs it opens: advanced heat
// recovery, active night cooling, the hygienic-flow calculator, the unbalanced-flow dialog, the
// detailed-SFP panel and the SFP-against-flow dialogs, with what those hand back.
namespace qn7::gui {

class V_CAV;

// Connects the dialog's switches and sub-dialog buttons; before its load, so that the loaded
// values run the switches' handlers.
void ConnectCavSubDialogs(V_CAV& cav);

// The returns of the SFP dialogs, the advanced heat-recovery dialog and the hygienic-flow
// calculator into the open dialog.
void InstallCavSubDialogLinks();

}  // namespace qn7::gui
