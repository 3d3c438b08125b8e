#include "printing/input_sheet_printouts.h"

#include "model/input/bv_input.h"
#include "printing/extra_el_print.h"
#include "printing/internal_use_print.h"
#include "printing/print_job.h"

namespace qn7 {

namespace {

constexpr size_t kInternalUseSheet = 17;
constexpr size_t kExtraElSheets[] = {19, 25};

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
  for (size_t sheet : kExtraElSheets) {
    SheetPrintout& extraEl = sheetPrintouts()[sheet];
    extraEl.pageCount = ExtraElSheetPages;
    extraEl.print = [](Integer, Integer autoValue) {
      if (ExtraElSheetPages(autoValue) > 0) PrintExtraElectrical(1);
    };
  }
}

}  // namespace qn7
