#pragma once
// The printed file list of a co-run: one row per run (time zone by area zone) with the run's
// project file and its zone's floor area, the file's identity text, the area share and the
// time share; 40 rows a page, the second page under its own title. The preview shows it as
// it prints.
namespace qn7 {

inline constexpr const char* kCoRunFileListErrorTitle = "PRINTOUT BATCH";
inline constexpr int kCoRunFileListRowsPerPage = 40;

// Draws the list on the print target after the page frame; the caller prepares the printer before
// and ends the job after. A single time or area zone is stored as a share of 100 %.
void PrintBatch();

}  // namespace qn7
