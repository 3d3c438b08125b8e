#pragma once
// The standard-site table of the program folder (SVEBY16_DataClass), built from the shipped rows
// and the data-set folders' listings once and handed out as copies: every project opened builds
// a climate of its own, and the table with its folder walk was half of a project's read.
//
// The kept table stands while the folders it was listed from are unchanged: the program folder,
// its climate folder and each data-set folder found have the same modification time as when it
// was built (adding, removing or renaming a file changes a folder's). A folder changed within
// the last two seconds before the listing is listed again next time, since a change in the same
// moment can leave its time as it was. A table for another program folder is built anew.
#include <cstdint>
#include <memory>

namespace qn7 {

class SVEBY16_DataClass;

// A copy of the table of the program folder (popt().SROOTDIR, or the current folder), as a new
// SVEBY16_DataClass would be; the sites missing a test year are reported as a new one reports
// them (once each).
std::unique_ptr<SVEBY16_DataClass> StandardSiteTable();

// How many times the table has been built from the rows and the folders in this process.
std::uint64_t StandardSiteTableBuilds();

}  // namespace qn7
