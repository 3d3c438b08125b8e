/*
 * Prints the project's architecture text in numbered pages, each under a form frame. PrintData
 * first has NrOfPage refill the lines and their count, then prints consecutive line ranges. The
 * lines and counters live in one instance that the whole program shares.
 */
#include "printing/arch_print.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "model/geometry/qn7_arch_file.h"
#include "platform/printer.h"
#include "printing/form_sheet.h"
#include "printing/print_cells.h"
#include "printing/print_job.h"
#include "printing/print_target.h"
#include "settings/form_translation.h"

namespace qn7 {

namespace {

constexpr double kArchTwipsPerCm = 567.0;
constexpr double kArchFontSize = 8;

}  // namespace

Integer PrintArch::PagesOf(Integer lines) {
  if (lines <= 0) return 0;
  // For example, 141 lines give floor(2.01) + 1 = 3 pages.
  return static_cast<Integer>(std::floor(static_cast<double>(lines) / kArchLinesPerPage) + 1);
}

Integer PrintArch::NrOfPage() {
  Integer count = 0;
  ProjectArchFile().Printme(count, std::span<std::string>(TextLines));
  LineCount = count;
  return PagesOf(LineCount);
}

std::string PrintArch::PageText(Integer page, Integer pages) {
  if (pages >= 2)
    return CaptionByLanguage("Sida ", "Page ") + std::to_string(page) + CaptionByLanguage(" av totalt ", " of ") +
           std::to_string(pages);
  return CaptionByLanguage("En sida", "One page");
}

void PrintArch::PrintData(bool inSheetJob) {
  // Must come before the first use of LineCount, which this call sets anew.
  const Integer pages = NrOfPage();
  Integer first = 1;
  Integer last = std::min<Integer>(kArchLinesPerPage, LineCount);
  const double pitch = kArchLineHeightTwips / kArchTwipsPerCm;
  for (Integer page = 1; page <= pages; ++page) {
    PrintBlankett(CaptionByLanguage(kArchPrintTitle, "Graphical input"), 1, PageText(page, pages), false);
    double y = kArchFirstLineCm;
    for (LineNr = first; LineNr <= last; ++LineNr) {
      // x and top are set afresh for each line, so the position down the page depends on pitch
      // alone.
      double x = kArchLineLeftCm + kArchTextLeftTwips / kArchTwipsPerCm;
      double top = y;
      PrintPlainCell(TextLines[static_cast<size_t>(LineNr)], x, top, kArchTextWidthTwips / kArchTwipsPerCm, pitch,
                     kArchFontSize, false, false, 1, 2);
      y += pitch;
    }
    // In the sheet job the job breaks the pages (the last one after the sheet); the print
    // selection ends each page itself.
    if (!inSheetJob)
      PrintJobPageEnd();
    else if (page < pages)
      SheetPageBreak();
    // With 141 lines the ranges are 1 to 70, 71 to 140 and 141 to 141.
    first = static_cast<Integer>(last + 1);
    last = std::min<Integer>(static_cast<Integer>(last + kArchLinesPerPage), LineCount);
  }
}

PrintArch& ArchTextPrintout() {
  // Built at the first call and kept until the program ends, so its lines stay until the next
  // refresh.
  static PrintArch page;
  return page;
}

}  // namespace qn7
