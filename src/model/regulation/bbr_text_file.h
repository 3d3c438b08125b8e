#pragma once
// The regulation check's standard values in the user's own file "QN7/BBRStandard.txt" under the
// application-data folder, written and read as tagged text lines (BBR_Class::SaveTextFile and
// LoadTextFile).
#include <filesystem>

namespace qn7 {

class BBR_Class;

std::filesystem::path StandardValuesFile();
// Writes the file, making its folder when missing; a failed write keeps the old file whole.
void SaveStandardValues(const BBR_Class& check);
// Reads the file into `check`; a missing file raises 53 (76 while its folder is missing) and
// changes nothing.
void LoadStandardValues(BBR_Class& check);

}  // namespace qn7
