#pragma once
// The eleven project-identification fields (Bs_beskriv): each either has a text of the user's
// own (Bl_beskriv -1) or is empty. Their labels are the settings' captions; a field never takes
// its label as its text, or every printed header would read "Projekt Projekt".

namespace qn7 {

// Empties every field without a text of its own. Errors reach the caller.
void SetDefaultIdentityLabels();

// After a project file is read: a field without a text of its own that holds its own label
// (as the files of earlier versions stored them, in Swedish or in the current language) is
// emptied; every other text stays as read.
void ClearLabelsReadAsTexts();

}  // namespace qn7
