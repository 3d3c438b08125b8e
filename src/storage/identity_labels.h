#pragma once
// The labels of the eleven project-identification fields (Bs_beskriv): each either has a text of
// the user's own (Bl_beskriv -1) or shows its default in the current user-interface language.

namespace qn7 {

// Gives every label without a text of its own its default: language texts for 0..6, "ID1" to
// "ID4" for 7..10. The texts are fetched now, so a project opened after a change of language
// shows the new language wherever the defaults were kept. Errors reach the caller.
void SetDefaultIdentityLabels();

}  // namespace qn7
