#pragma once
// The OK of the constant-air-volume dialog V_CAV: the controls, taken as a snapshot, and the
// dialog's copies are written into the working set of the user day USERDAY_I. Everything is
// written into a copy of the working set that replaces it only when every step has passed, so a
// failing OK stores nothing. The project itself is reached only by the opener's own OK.
#include <memory>
#include <string>

namespace qn7 {

class FormAccess;
class MapFormAccess;
class VCavHost;
struct VCavFormState;

// The values of the window's catalogued controls (text, value, list index, visibility), apart
// from the window, so that the store may rewrite boxes as it goes.
std::unique_ptr<MapFormAccess> CavSnapshot(const FormAccess& live);

// The message of a failing OK by the progress marker it reached.
std::string CavStoreFailureText(int marker);

// True when the working set took the snapshot (the dialog closes); false after a failure,
// reported in a message box, with the working set as it was.
bool StoreCav(FormAccess& snapshot, VCavHost& host, const VCavFormState& state);

}  // namespace qn7
