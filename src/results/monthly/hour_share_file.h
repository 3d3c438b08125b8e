#pragma once
// The climate hours per outdoor-temperature class and month read from the text file
// "TimdataOut.txt" in the program's folder of the user's application data, and each class's share
// of its year hours per month derived from them.
#include <filesystem>

namespace qn7 {

// AppDataFolder()/QN7/TimdataOut.txt.
std::filesystem::path HourShareFilePath();

// Reads the 201 lines of the file, classes -100 to 100 in order: a label, the year's hours, the
// hours of months 1..12, TAB-separated. Only the columns a line holds are replaced. Layer 0 of
// the month shares gets the year hours in month 0 and month hours / year hours in months 1..12
// (0 when the year holds no hours). A missing file, a line missing or a number outside 16 bits is
// told with the path and changes nothing; gives true when the tables were replaced.
bool ReadTimdataOut();
bool ReadTimdataOut(const std::filesystem::path& file);

}  // namespace qn7
