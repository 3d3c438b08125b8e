/*
 * Holds the table of services that other layers plug in for the output commands, and matches the
 * buttons to it. UpdateOutputCommandAvailability reads the table once per call, so it has to run
 * again after an entry is filled or emptied for the buttons to follow.
 */
#include "results/output/result_output_links.h"

#include "platform/form_access.h"
#include "results/window/result_window_vars.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

// One table for the whole program, created on the first call; callers get a reference, so an entry
// filled by one is seen by all.
ResultOutputLinks& resultOutputLinks() {
  static ResultOutputLinks links;
  return links;
}

FormAccess* ResultWindowForm() { return Forms().Find(kResultWindowFormName); }

namespace {

void ShowAvailability(FormAccess& res, const ControlId& id, bool available) {
  if (!res.HasControl(id)) return;
  res.SetEnabled(id, available);
  // The empty text clears the tip left by an earlier call when the service has since been linked.
  res.SetToolTipText(id, available ? std::string() : ResText(kOutputNotAvailableText));
}

}  // namespace

void UpdateOutputCommandAvailability(FormAccess& res) {
  const ResultOutputLinks& links = resultOutputLinks();
  // Printing buttons need both the preparation and their own printout, while the other buttons
  // depend on a single entry.
  const bool prepared = static_cast<bool>(links.PreparePrinter);
  ShowAvailability(res, "Print", prepared && static_cast<bool>(links.PrintResultatTabAll));
  ShowAvailability(res, "printmu2", prepared && static_cast<bool>(links.PrintBlankett));
  ShowAvailability(res, ControlId("Knappar", 0), prepared && static_cast<bool>(links.PrintResultsTable));
  ShowAvailability(res, ControlId("Knappar", 5), prepared && static_cast<bool>(links.PrintResultsTable));
  ShowAvailability(res, ControlId("Knappar", 6), prepared && static_cast<bool>(links.PrintBatch));
  ShowAvailability(res, ControlId("Knappar", 1), static_cast<bool>(links.ShowProgramOptions));
  ShowAvailability(res, ControlId("Knappar", 2), static_cast<bool>(links.ShowCoRunWindow));
  ShowAvailability(res, ControlId("Knappar", 3), static_cast<bool>(links.ShowAbout));
  ShowAvailability(res, ControlId("Knappar", 4), static_cast<bool>(links.ExitProgram));
}

}  // namespace qn7
