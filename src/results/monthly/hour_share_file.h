#pragma once
// The climate hours per outdoor-temperature class and month read from the text file
// "TimdataOut.txt" in the program's folder of the user's application data, and each class's share
// of its year hours per month derived from them.
#include <filesystem>

namespace qn7 {

// AppDataFolder()/QN7/TimdataOut.txt.
std::filesystem::path HourShareFilePath();

bool ReadTimdataOut(const std::filesystem::path& file);

}  // namespace qn7
