#include "printing/input_sheet_printouts.h"

#include "common/kept_value.h"
#include "model/input/bv_input.h"
#include "model/loads/shema_grupp.h"
#include "model/run/run_tables.h"
#include "printing/extra_el_print.h"
#include "printing/internal_use_print.h"
#include "printing/print_job.h"
#include "printing/print_target.h"
#include "printing/schedule_print.h"
#include "printing/system_print.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr size_t kInternalUseSheet = 17;
constexpr size_t kExtraElSheets[] = {19, 25};
constexpr size_t kSystemSheet = 18;
constexpr size_t kScheduleSheet = 23;

// Runs `f` for each user day the project calculates, with USERDAY_I set to it; the user day in
// use is put back.
template <class F>
void ForEachUserDay(F&& f) {
  Integer& day = runTables().USERDAY_I;
  const KeptValue before(day);
  const Integer days = runTables().Bl_TwoUserDays ? 2 : 1;
  for (Integer u = 1; u <= days; ++u) {
    day = u;
    f(u);
  }
}

// A system page per user day, and one more where its details follow a schedule.
double SystemSheetPages() {
  double pages = 0;
  ForEachUserDay([&](Integer u) {
    pages += popt().GS().ExistShema(u, 0, 1, 1) != 0 && SystemDetailsApply() ? 2 : 1;
  });
  return pages;
}

// With Auto set a sheet without schedules is left out, as every Auto leaves out an empty sheet.
double ScheduleSheetPages(Integer autoValue) {
  if (autoValue != 0 && SchemaPageCount() <= 0) return 0;
  ScheduleCounts counts;
  return CountSchemaLines(counts);
}

// With Auto set a sheet without users is left out; otherwise the stored list prints, one page
// at least.
double ExtraElSheetPages(Integer autoValue) {
  if (autoValue != 0 && ExtraElPageCount() <= 0) return 0;
  return ExtraElPrintPages(Bv().Bv_Antal_ExtraEl, kExtraElStoredLinesPerPage);
}

}  // namespace

void InstallInputSheetPrintouts() {
  SheetPrintout& internalUse = sheetPrintouts()[kInternalUseSheet];
  internalUse.pageCount = [](Integer) { return static_cast<double>(InternalUsePageCount()); };
  internalUse.print = [](Integer, Integer) { PrintInternalUse(); };
  SheetPrintout& system = sheetPrintouts()[kSystemSheet];
  system.pageCount = [](Integer) { return SystemSheetPages(); };
  system.print = [](Integer, Integer) {
    ForEachUserDay([](Integer u) {
      if (u > 1) SheetPageBreak();
      printState().PrintProgressSheet = kSystemPrintProgressSheet;
      PrintSystem();
      popt().Count_Form_Max(kSystemPrintProgressSheet) = printState().PrintProgressCount;
    });
  };
  SheetPrintout& schedules = sheetPrintouts()[kScheduleSheet];
  schedules.pageCount = ScheduleSheetPages;
  schedules.print = [](Integer, Integer autoValue) {
    if (ScheduleSheetPages(autoValue) <= 0) return;
    ScheduleCounts counts;
    PrintSchemas(counts);
  };
  for (size_t sheet : kExtraElSheets) {
    SheetPrintout& extraEl = sheetPrintouts()[sheet];
    extraEl.pageCount = ExtraElSheetPages;
    extraEl.print = [](Integer, Integer autoValue) {
      if (ExtraElSheetPages(autoValue) > 0) PrintExtraElectrical(1);
    };
  }
}

}  // namespace qn7
