#include "printing/printout_sheets.h"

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

// One result page of the current calculation in the result window's units; a break parts it
// from the next page of the sheet, and the sheet's own break ends the last.
void PrintResultSheet() {
  ProgramSettings& ps = popt();
  PrintResultPage(ps.prints().preview, static_cast<Integer>(ps.StaplesPropPSort),
                  static_cast<Integer>(ps.StaplesPropESort), 0);
  StoreSheetProgressCount();
  ProcessPendingEvents();
}

}  // namespace

void InstallPrintoutSheets() {
  auto& sheets = sheetPrintouts();
  sheets[kConstructionSheet].pageCount = [](Integer) { return 1.0; };
  sheets[kConstructionSheet].print = [](Integer, Integer) { PrintConstruction(); };
  for (Integer sheet = kFirstResultSheet; sheet <= kLastResultSheet; ++sheet) {
    sheets[static_cast<std::size_t>(sheet)].pageCount = [](Integer) { return 1.0; };
    sheets[static_cast<std::size_t>(sheet)].print = [](Integer, Integer) { PrintResultSheet(); };
  }
  sheets[kSetpointHeatSheet].pageCount = [](Integer) { return 1.0; };
  sheets[kSetpointHeatSheet].print = [](Integer, Integer) {
    popt().ResPer_m2 = 1;
    PrintSetpointHeat();
    StoreSheetProgressCount();
  };
}

}  // namespace qn7
