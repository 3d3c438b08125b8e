/*
 * Prints a prepared list of texts as a single page on the current printer: the printer dialog
 * first, then the frame or a bare title, then the items in list order, and EndDoc to finish the
 * page.
 */
#include "dialogs/regulation/feby12_printout.h"

#include "platform/dialogs.h"
#include "platform/printer.h"
#include "results/output/result_output_links.h"

namespace qn7 {

namespace {
constexpr double kFebyPageLeftCm = 2.0;
constexpr double kFebyPageTopCm = 5.0;
// Where the title stands when the program's page frame is not installed.
constexpr double kFebyTitleTopCm = 2.0;
}  // namespace

bool PrintFormPage(const std::string& title, const std::vector<Feby12PrintedItem>& items, double divisorX,
                   double divisorY) {
  if (ShowPrinter(PrintDialogRequest{}).cancelled) return false;
  const ResultOutputLinks& links = resultOutputLinks();
  Printer& printer = CurrentPrinter();
  if (links.PreparePrinter && links.PrintBlankett) {
    links.PreparePrinter(0, kResultPrintFrameColor, 0, kResultPrintPageColor);
    links.PrintBlankett(title, 1, "", 0);
  } else {
    // Item positions are computed in centimetres, so without the frame links this branch sets the
    // scale itself.
    printer.SetScaleMode(scale_mode::Centimetres);
    printer.SetCurrentX(kFebyPageLeftCm);
    printer.SetCurrentY(kFebyTitleTopCm);
    printer.Print(title);
  }
  for (const Feby12PrintedItem& item : items) {
    // With divisors of 600, an item at left 2160 and top 120 prints at 5.6 cm across and 5.2 cm
    // down.
    printer.SetCurrentX(item.left / divisorX + kFebyPageLeftCm);
    printer.SetCurrentY(item.top / divisorY + kFebyPageTopCm);
    printer.Print(item.text);
  }
  printer.EndDoc();
  return true;
}

}  // namespace qn7
