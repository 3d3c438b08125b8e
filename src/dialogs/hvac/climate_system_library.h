#pragma once
// The system library of the climate-control system dialogs (V_VAL_I, V_VAL_II): the buttons
// "Spara" and "Hämta" with the shared file dialog, the list of the library folder's files and the
// loading of a listed file. The windows bind these to their controls and refill themselves after
// a load.
#include <string>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;

// What a library button came to: the dialog relists the folder unless it was cancelled.
enum class ClimateLibraryOutcome { Cancelled, Failed, Done };

// Every library file of the folder (ProgramSettings' climate-control folder), names without the
// folder, in the order the folder listing gives them.
std::vector<std::string> ClimateLibraryFiles();

// "Spara": the working set, with the state `workholi` of the dialog's weekday/holiday box, into a
// file the user names. A failure has its message and leaves the file as it was.
ClimateLibraryOutcome SaveClimateSystemToLibrary(Integer workholi);
// "Hämta": a file the user picks into the working set; `dialog`'s workholi box takes the file's
// state. A failure has its message and changes nothing.
ClimateLibraryOutcome LoadClimateSystemFromLibrary(FormAccess* dialog);
// A click on a listed name: the file of that name in the library folder.
bool LoadClimateLibraryEntry(const std::string& name, FormAccess* dialog);

}  // namespace qn7
