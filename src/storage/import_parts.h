#pragma once
// Taking part of the construction of another saved project into the open one, without opening
// that project.
#include <string>

namespace qn7 {

class Project;

// The part names the menu passes (compared exactly): "All", "Facades", "Windows",
// "Solarshadings", "Thermalbridge". "All" takes the general envelope data and the other four.
//
// Copies the named part from `other` (a project read from a file) into the open project, and
// sets the window change mark when windows are taken. Facades come as not edited (the wall change
// mark cleared, the summary's wall preview and heaviness cleared for the next run); the general
// part leaves no cellar walls, which the project file does not carry. Any other name copies
// nothing. Either the whole part is taken or, on an error, nothing.
void TakeProjectPart(Project& other, const std::string& part);

// Asks for a project file, reads it beside the open project and takes the named part from it.
// A cancelled dialog changes nothing and says nothing; a file that is no project file, or one the
// reader cannot read to its end, is reported and changes nothing. A part taken marks the project
// changed; no calculation runs. True when a file was read and its part taken.
bool ImportFromOtherProject(const std::string& part);

}  // namespace qn7
