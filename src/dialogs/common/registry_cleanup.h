#pragma once
// The registry clean-up window "CleanReg": which older releases (2007, 2010, 2012, 2013) left
// traces in the registry store, the removal of one release's traces, and the icon project files
// show. Row 0 ("Äldre versioner") asks for 2003, which no release of the environment is, so it
// never shows as installed. The check boxes "Versiondata"(0..4) only display; "TakeAway"(0..4)
// show beside the installed releases.
#include <array>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;
class QN7_Enviroment;

inline constexpr int kCleanRegRows = 5;

// The release asked for on row 0..4.
Long CleanRegRowYear(const QN7_Enviroment& environment, Integer row);
// The row whose release takes over when row `removed` goes: the highest row 1..4 other than it
// whose button shows; -1 for none.
Integer TakeOverRow(Integer removed, const std::array<bool, kCleanRegRows>& buttonShown);

void CleanReg_Form_Load(FormAccess& form, QN7_Enviroment& environment);
void CleanReg_ShowInstalledVersions(FormAccess& form, QN7_Enviroment& environment);
// Asks, removes the release of row Index, tells how it went and shows the rows again.
void CleanReg_takeaway_Click(FormAccess& form, QN7_Enviroment& environment, Integer Index);
void CleanReg_SetNewValue_Click(FormAccess& form, QN7_Enviroment& environment);

}  // namespace qn7
