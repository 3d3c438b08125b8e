/*
 * Lays out the co-run's runs as rows of text cells at fixed page positions. PrintBatch hands
 * DrawCoRunFileList to RunPrintout, and the drawing walks the shared grid Bv_BatchFiler, time
 * zones outside and area zones inside. Row 0 of the grid holds the area shares and column 0 the
 * time shares, so zone numbers start at 1. BatchPagePart in the shared print state is set before
 * each page frame is drawn.
 */
#include "printing/co_run_file_list_print.h"

#include <string>

#include "model/input/bv_input.h"
#include "printing/form_sheet.h"
#include "printing/print_cells.h"
#include "printing/print_target.h"
#include "printing/printout_guard.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

std::string CoRunListText(Integer n) { return popt().Language().Strings(n); }

void CoRunListCell(const std::string& text, double x, double y, double width) {
  FieldFonts f;
  f.labelSize = 10;
  f.valueSize = 12;
  f.labelBold = f.valueBold = true;
  PrintTextField(text, "", x, y, width, 0.6, 1, 0, f);
}

void CoRunListHeading() {
  constexpr double y = 6.5;
  CoRunListCell(CoRunListText(2488), 1.5, y, 4);
  CoRunListCell(CoRunListText(2489), 11, y, 4);
  CoRunListCell(CoRunListText(2490), 14, y, 4);
  CoRunListCell(CoRunListText(2491), 15, y, 4);
  CoRunListCell(CoRunListText(1048), 16, y, 4);
  CoRunListCell(CoRunListText(2491), 17, y, 4);
}

// Without an installed link the area is 0 and the row reads "(0m²)" after the file name.
Single CoRunListZoneArea(Integer zone) {
  const auto& link = formSheetCoRunLinks().BatchZoneArea;
  return link ? link(zone) : 0.0f;
}

// A row joins three grid entries: run (2, 3) takes its file from at(2, 3), its area share from
// at(0, 3) and its time share from at(2, 0).
void CoRunListRow(Integer i, Integer j, double y) {
  const auto& files = Bv().Bv_BatchFiler;
  const auto& run = files.at(i, j);
  const auto& area = files.at(0, j);
  const auto& time = files.at(i, 0);
  CoRunListCell(run.Filname + " (" + Format(CoRunListZoneArea(j), "0") + "m²)", 1.5, y, 9);
  CoRunListCell(run.FileId, 11, y, 3);
  // A full share in percent prints text 2494 in place of a figure. A share of 35 with sort 0
  // prints "35" and "%"; a sort other than 0 or 1 leaves both cells blank.
  if (area.AreaSort == 0 && area.Area == 100) {
    CoRunListCell(CoRunListText(2494), 14, y, 2);
  } else if (area.AreaSort == 0 || area.AreaSort == 1) {
    CoRunListCell(Format(area.Area, "0"), 14, y, 1);
    CoRunListCell(area.AreaSort == 0 ? "%" : "m²", 15, y, 1);
  }
  CoRunListCell(Str(time.Time), 16, y, 1);
  // A time share of another kind than days or percent names no unit.
  const std::string unit = time.TimeSort == 0 ? CoRunListText(255) : time.TimeSort == 1 ? "%" : "";
  CoRunListCell(unit, 17, y, 2);
}

void DrawCoRunFileList() {
  BvInput& bv = Bv();
  PrintState& s = printState();
  // 5 time zones by 8 area zones make 40 rows and give 0; 6 by 7 make 42 and give 1.
  s.BatchPagePart = bv.Bv_ZonAntalTime * bv.Bv_ZonAntalArea > kCoRunFileListRowsPerPage ? 1 : 0;
  PrintBlankett(CoRunListText(2487));
  ProcessPendingEvents();
  // The full share is written into the shared input itself, so it outlasts the printout. It must
  // be stored before the rows are drawn, since they read it back.
  if (bv.Bv_ZonAntalTime == 1) {
    bv.Bv_BatchFiler.at(1, 0).Time = 100;
    bv.Bv_BatchFiler.at(1, 0).TimeSort = 1;
  }
  if (bv.Bv_ZonAntalArea == 1) {
    bv.Bv_BatchFiler.at(0, 1).Area = 100;
    bv.Bv_BatchFiler.at(0, 1).AreaSort = 0;
  }
  CoRunListHeading();
  double y = 7;
  int n = 0;
  for (Integer i = 1; i <= bv.Bv_ZonAntalTime; ++i) {
    for (Integer j = 1; j <= bv.Bv_ZonAntalArea; ++j) {
      // The break is tested before a row is drawn, so exactly 40 runs leave no empty second page.
      // On the first page the rows run from y 7.5 to 27.
      if (++n > kCoRunFileListRowsPerPage) {
        PrintTarget().NewPage();
        s.BatchPagePart = 2;
        PrintBlankett(CoRunListText(2492));
        CoRunListHeading();
        y = 7;
        n = 0;
      }
      y += 0.5;
      CoRunListRow(i, j, y);
    }
  }
}

}  // namespace

void PrintBatch() {
  RunPrintout(kCoRunFileListErrorTitle, DrawCoRunFileList);
}

}  // namespace qn7
