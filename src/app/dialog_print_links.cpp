#include "app/dialog_print_links.h"

#include "dialogs/loads/extra_el_dialog.h"
#include "platform/printer.h"
#include "printing/extra_el_print.h"
#include "printing/printer_preparation.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// The printer prepared once (a Cancel there prints nothing), one document at the end.
template <class F>
void PrintAsDialogJob(F&& print) {
  const bool preview = popt().prints().preview;
  if (!preview && !PreparePrinter(0, 0xE0E0E0, 0, 0xFFFFFF)) return;
  print();
  if (!preview) CurrentPrinter().EndDoc();
}

}  // namespace

void InstallDialogPrintLinks() {
  extraElLinks().PrintExtraElectrical = [](Integer source) {
    PrintAsDialogJob([source] { PrintExtraElectrical(source); });
  };
}

}  // namespace qn7
