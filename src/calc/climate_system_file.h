#pragma once
// The climate-control system library (".qns") of the climate-control system dialogs: a file holds
// the name it was saved under (a code string) and one record of the working set
// (ClimateWork()): Integers (2 bytes), Singles (4 bytes), code strings, texts without length,
// seven format markers (1.4) and the two fan schedules, without check words. Reading fills only
// the working set, so that a dialog left with Cancel leaves the project as it was.
#include <string>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;

// Reads from the open binary file, positioned behind its leading code string. The weekday/holiday
// check box (workholi) of `workHoliDialog`, when given, takes the state stored in the file. The
// stored values of the saving project that the record carries go to ClimateWork().LibraryStored.
// A file that ends before its last required record, or whose SFP curve kind is no Integer, or
// whose flow texts do not match their copies, is refused with a message, and then nothing has
// changed. The two supply-air rules stored last are optional: a file that ends before them leaves
// them as they were.
bool FillClimateSystemSchedules(int fileNumber, FormAccess* workHoliDialog);

// Writes the record of the working set at the current position of the open binary file;
// `workholi` is the state of the dialog's weekday/holiday box, which decides whether the second
// user-day block holds the holidays. Errors reach the caller.
void WriteClimateSystemRecord(int fileNumber, Integer workholi);

// A whole library file: written beside `path` and moved over it only when complete, read into a
// copy that replaces the working set only when complete. False after the message
// "Misslyckade att lagra klimathållningssystem" or "Misslyckade att hämta
// klimathållningssystem", with the file or the working set unchanged.
bool SaveClimateSystemLibraryFile(const std::string& path, Integer workholi);
bool LoadClimateSystemLibraryFile(const std::string& path, FormAccess* workHoliDialog);
// The same with the name string given (the file panel names its systems itself), and with the
// name string read handed back.
bool SaveClimateSystemLibraryFile(const std::string& path, const std::string& name, Integer workholi);
bool LoadClimateSystemLibraryFile(const std::string& path, FormAccess* workHoliDialog, std::string* name);

}  // namespace qn7
