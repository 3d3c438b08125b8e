/*
 * Fills the result output's callbacks, then calls the installers for the printing links, so one
 * call connects both groups. The export command is registered by a separate function.
 */
#include "app/result_output_link_install.h"

#include "app/dialog_print_links.h"
#include "app/file_commands.h"
#include "app/menu_commands.h"
#include "app/project_activation.h"
#include "dialogs/printing/print_view.h"
#include "dialogs/printing/report_run.h"
#include "printing/printing_links.h"
#include "results/output/result_output_links.h"
#include "results/output/result_text_output.h"

namespace qn7 {

void InstallResultOutputLinks() {
  ResultOutputLinks& links = resultOutputLinks();
  // The flag arrives as an Integer, and a value other than 0 counts as true, so 1 and -1 act
  // alike.
  links.AktivateProj = [](Integer mode, Integer show) { AktivateProj(mode, show != 0); };
  links.ExitProgram = [] { MNUEXIT_Click(); };
  links.ShowAbout = [] { RunMenuCommand("MNUHelp_aboat"); };
  InstallPrintingLinks();
  InstallDialogPrintLinks();
  InstallPrintViewLinks();
  InstallReportGenerateLinks();
}

void RegisterResultOutputMenuCommands() {
  RegisterMenuCommand("MNUFileExportResultat", [] { CopyResToFile_Click(); });
}

}  // namespace qn7
