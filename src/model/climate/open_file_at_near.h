#pragma once
// The one place where the program's data files (libraries, catalogues, climate files) are found
// and opened by their kind in the directory table.
#include <string>

#include "common/runtime/types.h"

namespace qn7 {

// Opens the data file of the directory table's kind `FileToRead` ("Ashrae", "Energy",
// "AverageYear", "Material", ...): its folder (Adress.DirName) and file name (Adress.FileName),
// looked up without regard to case. `Mode` is compared upper-cased with "INPUT" (text reading)
// and "BINARY" (binary reading). On success the file is open under a free number, stored in
// `FileNumber`, and the result is 1; any other result means nothing was opened.
// `Description` names the file for the user (in and out).
//
// This form opens files that are where the table says; it does not yet ask the user for a
// missing file, nor resolve the climate-file patterns or the language of a library name.
Integer OpenFileAtNear(Integer& FileNumber, const std::string& FileToRead, const std::string& Mode,
                       std::string& Description);

}  // namespace qn7
