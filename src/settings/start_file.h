#pragma once
// The start file "QN7start.ini": the display names and files of the three type buildings the
// start panel offers (office, residence, school), six text fields in the classic comma form
// ("name","file", three times). Each file name is taken relative to the start file's folder.
#include <string>

namespace qn7 {

inline constexpr const char* kStartFileName = "QN7start.ini";

// What the start panel offers: display name and full path of each type building. Without a
// start file the names are the built-in ones and the paths empty.
struct TypeBuildingStart {
  std::string File1N, File1F, File2N, File2F, File3N, File3F;
  // The start file read, or empty when there was none (or it could not be read).
  std::string StartFile;
};

// The folder of the start file: `wsx` when it holds one, else `programDir` when it does; empty
// when neither does.
std::string StartFileFolder(const std::string& programDir, const std::string& wsx);

// Reads the start file of StartFileFolder. `builtIn` gives the three names used without one
// (language texts 4361-4363). A start file that cannot be read whole is reported, with its path
// and the error, and the built-in names serve as without one.
TypeBuildingStart ReadStartFile(const std::string& programDir, const std::string& wsx, const std::string (&builtIn)[3]);

}  // namespace qn7
