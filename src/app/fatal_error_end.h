#pragma once
// The last word of the main window's load handler when it failed.
#include <string>

namespace qn7 {

// Tells the user once more that the program cannot go on (language text 1335 with the error's
// description, titled 1336, information icon), then ends the program, or in an unattended run
// only marks the run as failed (EndProgramOrFlagError). `errorDescription` is the description of
// the error the load handler caught; empty when none is pending. Errors fetching the texts or
// showing the box reach the caller.
void FatalErrorEnd(const std::string& errorDescription);

}  // namespace qn7
