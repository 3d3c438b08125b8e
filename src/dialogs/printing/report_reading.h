#pragma once
// The report generator's reading of every project a report speaks of: the reference (a named
// project file, or the open project as it stands) into column 0 and its economy reference into
// column -1, then each simulation file into columns 1..31. Each file is read and calculated
// twice in a side context of its own, so the open project, its file and its unsaved changes
// stay exactly as they were, and nothing needs reloading afterwards.
#include <span>
#include <string>
#include <vector>

namespace qn7 {

struct ReportDefinition;
struct ReportValueMemory;

// Fills the memories for `def` from its reference file (def.ReferenceFile; empty: the open
// project) and `simulationFiles` (the window's list; at most 31 are read, a longer list after a
// message). Returns the lines of the window's list of what was read. A file that cannot be read
// or calculated keeps its label, gets empty value cells and a line saying so.
std::vector<std::string> ReadReportData(ReportValueMemory& memory, const ReportDefinition& def,
                                        std::span<const std::string> simulationFiles);

// Installs the run's end as the value memory's handshake: a run that ends while Star is 1 sets it
// to 2. The memory must outlive the link (the window clears it with ClearReportRunEndedLink).
void InstallReportRunEndedLink(ReportValueMemory& memory);
void ClearReportRunEndedLink();

}  // namespace qn7
