#include "printing/printout_sheets.h"

#include <vector>

#include "printing/construction_print.h"
#include "printing/print_job.h"
#include "printing/print_target.h"
#include "printing/results_table_print.h"
#include "printing/setpoint_heat_print.h"
#include "settings/main_window_services.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kConstructionSheet = 14;
constexpr Integer kFirstResultSheet = 20;
constexpr Integer kLastResultSheet = 22;
constexpr Integer kSetpointHeatSheet = 24;

void StoreSheetProgressCount() {
  const PrintState& s = printState();
  popt().Count_Form_Max(s.PrintProgressSheet) = s.PrintProgressCount;
}

// The units of a result row by the stored choices: the result window's for row 0, the print
// selection's unit boxes for rows 1 and 2.
void StoredResultRowUnits(Integer row, Integer& power, Integer& energy) {
  const ProgramSettings& ps = popt();
  const Long p = row == 1 ? ps.StaplesPropPSortX1 : row == 2 ? ps.StaplesPropPSortX2 : ps.StaplesPropPSort;
  const Long e = row == 1 ? ps.StaplesPropESortX1 : row == 2 ? ps.StaplesPropESortX2 : ps.StaplesPropESort;
  power = static_cast<Integer>(p);
  energy = static_cast<Integer>(e);
}

// The pages of a result row, each of one run; a break parts a page from the next of the row, and
// the sheet's own break ends the last. A sub-page of the preview prints that page of the row.
void PrintResultSheet(Integer row, Integer subPage) {
  if (resultSheetLinks().Print && resultSheetLinks().Print(row, subPage)) return;
  ProgramSettings& ps = popt();
  Integer power = 0, energy = 0;
  StoredResultRowUnits(row, power, energy);
  const std::vector<Integer> runs = StoredResultRowRuns(row);
  for (std::size_t k = 0; k < runs.size(); ++k) {
    if (subPage >= 1 && static_cast<std::size_t>(subPage) != k + 1) continue;
    if (k > 0 && subPage < 1) SheetPageBreak();
    PrintResultPage(ps.prints().preview, power, energy, runs[k]);
    StoreSheetProgressCount();
    ProcessPendingEvents();
  }
}

double ResultSheetPages(Integer row) {
  double pages = 0;
  if (resultSheetLinks().Pages && resultSheetLinks().Pages(row, pages)) return pages;
  return static_cast<double>(StoredResultRowRuns(row).size());
}

}  // namespace

void InstallPrintoutSheets() {
  auto& sheets = sheetPrintouts();
  sheets[kConstructionSheet].pageCount = [](Integer) { return 1.0; };
  sheets[kConstructionSheet].print = [](Integer, Integer) { PrintConstruction(); };
  for (Integer sheet = kFirstResultSheet; sheet <= kLastResultSheet; ++sheet) {
    const auto row = static_cast<Integer>(sheet - kFirstResultSheet);
    sheets[static_cast<std::size_t>(sheet)].pageCount = [row](Integer) { return ResultSheetPages(row); };
    sheets[static_cast<std::size_t>(sheet)].print = [row](Integer subPage, Integer) { PrintResultSheet(row, subPage); };
  }
  sheets[kSetpointHeatSheet].pageCount = [](Integer) { return 1.0; };
  sheets[kSetpointHeatSheet].print = [](Integer, Integer) {
    popt().ResPer_m2 = 1;
    PrintSetpointHeat();
    StoreSheetProgressCount();
  };
}

}  // namespace qn7
