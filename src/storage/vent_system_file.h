#pragma once
// Climate-control system files (".qns"): the ventilation and climate-control settings of both
// user days and the two fan schedules, every field a typed value followed by the check word 999,
// so that a reader out of step with the file stops at the next field. The system can also be
// taken out of a project file (".qn7").
#include <string>

namespace qn7 {

struct ProjectInput;
class Shema;

// The whole record at the current position of the open binary file, on the given input and fan
// schedules (user days 1 and 2; a missing one is written as an empty schedule and read into
// nothing). False at the first field that fails, after its message. The fan schedules follow a
// flag that says whether the writer had them. A room-type count read above 100 is refused
// (error 9). File errors reach the caller.
bool VentSystemFileIO(bool writing, int fileNumber, ProjectInput& input, Shema* fanDay1, Shema* fanDay2);
// The same on the current project and the program's schedule group.
bool VentSystemFileIO(bool writing, int fileNumber);

// Writes the current project's system to `path` through a file beside it that replaces it only
// when complete. False after the message "Misslyckade att lagra klimathållningssystem".
bool WriteVentSystemFile(const std::string& path);
// Reads the file into copies that replace the project's values only when the whole record was
// read. False after a message (the check-word message, or "Misslyckade att hämta
// klimathållningssystem"), with the project unchanged.
bool ReadVentSystemFile(const std::string& path);
// Takes the climate-control system of another project file: everything a system file holds
// except the part-load values Bv_SFP_SV, which stay. False with the project unchanged when the
// file cannot be read.
bool ReadVentFromProjectFile(const std::string& path);

// The main window's commands, with the shared file dialog; a cancelled dialog counts as a
// failure and gets the failure message. Loading recalculates twice after a successful read.
// Both tell whether the file was written or the system loaded.
bool SaveVentSystemFile();
bool LoadVentSystemFile();

}  // namespace qn7
