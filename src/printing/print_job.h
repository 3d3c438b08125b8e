#pragma once
// One print job over the sheets of the print selection (0..31): the chosen sheets' pages are
// counted, the printer is prepared once, every chosen sheet prints in number order with each
// page numbered by its place in the job, and the job ends as one document.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

inline constexpr int kPrintSelectionSheets = 32;

// A sheet's printout: its page count for an Auto value (0 when it has nothing to print) and the
// printout itself (the sub-page is -1 in a whole job, 1..n from the preview window). A sheet
// whose printout is not installed counts no page and prints nothing.
struct SheetPrintout {
  std::function<double(Integer autoValue)> pageCount;
  std::function<void(Integer subPage, Integer autoValue)> print;
};
std::array<SheetPrintout, kPrintSelectionSheets>& sheetPrintouts();

// The building has bodies or facade data: without them the graphical input's text holds only
// its empty counts, which Auto leaves out.
bool HasDrawnBuilding();
// Pages of a sheet with this Auto value.
double SheetPageCount(Integer sheet, Integer autoValue);
// Prints one sheet and ends its last page; a sheet outside 0..31 is told in a message.
void PrintSheet(Integer sheet, Integer subPage);
// The job of SheetSelected and SheetAuto; one document when any sheet printed.
void PrintSelectedSheets();
// The page end of a printout's page: on paper a new page while all pages go into one document
// (AllsidesValue non-zero), else the end of the document; nothing in preview. In a job that
// numbers its pages (PrintPageTotal above 0) the next page takes the next number.
void PrintJobPageEnd();
// Ends the current page of a sheet when it holds a drawing; the next page takes the next number.
void SheetPageBreak();

// While a print job has prepared the printer, the pages it prints neither prepare it again nor
// end its document: a second preparation would start another job, and the PDF printer would ask
// for another file in the middle of this one.
class PrintJobScope {
 public:
  PrintJobScope();
  ~PrintJobScope();
  PrintJobScope(const PrintJobScope&) = delete;
  PrintJobScope& operator=(const PrintJobScope&) = delete;

 private:
  bool previous_;
};
bool InPrintJob();

// The result sheets 20..22 (result rows 0..2) print the runs and units of the selection window
// that started the job or the preview: `Pages` gives the row's page count and `Print` prints it
// (sub-page -1 the whole row, 1.. one page of it); each answers false when no such window is
// open, and the row then follows the stored choices of the settings.
struct ResultSheetLinks {
  std::function<bool(Integer row, double& pages)> Pages;
  std::function<bool(Integer row, Integer subPage)> Print;
};
ResultSheetLinks& resultSheetLinks();

// The runs a result row prints by the stored choices: run 0 (the current calculation) while the
// run choosers are not offered, else the chosen stored run, or every stored run for the first
// entry "all" (also for a choice beyond the runs there are).
std::vector<Integer> StoredResultRowRuns(Integer row);
// Whether the run choosers are offered: presentation modes 1, 2 and 6 with more than one run.
bool ResultRunChoosersOffered();

// The page bodies the print-selection window's job prints inside its own frames, provided by
// the page forms; an empty entry leaves the window's sheet box disabled (where the sheet table
// has no printout of the same sheet either).
struct PrintSelectionPages {
  std::function<void()> PrintHeatGenerationSummary;           // the heat-generation result page
  std::function<void(Integer unit)> PrintHeatGenerationUnit;  // one unit's input page by its kind
  std::function<void()> PrintThermalBridges;                  // thermal-bridge and U-value pictures
  std::function<void()> PrintUValueSummary;                   // mean U-value summary picture
  std::function<void(Integer which)> PrintHorizon;            // 0 the building's, 1 the collectors'
  std::function<void(double topCm)> PrintEnergyBars, PrintPowerBars;  // pages with their own frame
};
PrintSelectionPages& printSelectionPages();

// A result diagram page: the frame (when asked) titled by the kind, its subtitle naming the kind
// and the day part `part`; then the automatic scale, the axes and curves of kind 0..3 (power,
// balance temperature, indoor temperature, climate-control system) for variant 0 day, 1 night
// or 2 both (day above, night below) of user day `userDay`. The diagram type is the kind's and
// stays so (its caller puts it back).
void PrintResultDiagram(Integer kind, Integer variant, Integer userDay, const std::string& part, bool frame);
inline constexpr Integer kResultDiagramSheets = 12;  // sheets 0..11: kind n / 3, variant n % 3

// The sheets whose printouts are built (26: the simplified graphic input's frame; the input and
// result pages).
void InstallBuiltSheetPrintouts();

}  // namespace qn7
