#pragma once
// The log a report generation writes before it fills the template: the values found per project
// column, as "qn7log.log" in the program's temporary folder (replaced at every run).
#include <filesystem>
#include <string>

namespace qn7 {

struct ReportDefinition;
struct ReportValueMemory;

// The log's text (UTF-8, CR LF lines): the file count, then per column 0..NrOfSimFiles the
// variables and the equations, each line its column, its index, its name and its value run
// together and its data number with a blank on either side (a negative number takes the sign
// place). An equation's data number is the one in the variable slot behind the variables.
std::string ReportLogText(const ReportDefinition& def, const ReportValueMemory& memory);

// The log's place: "qn7log.log" in the temporary folder (the system's when it has none).
std::filesystem::path ReportLogPath();

// Writes the log whole, in Windows-1252. Empty on success, else what went wrong.
std::string WriteReportLog(const ReportDefinition& def, const ReportValueMemory& memory);

}  // namespace qn7
