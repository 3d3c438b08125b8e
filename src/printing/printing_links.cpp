#include "printing/printing_links.h"

#include "printing/co_run_file_list_print.h"
#include "printing/diagrams/diagram_target.h"
#include "printing/energy_distribution_pages.h"
#include "printing/form_sheet.h"
#include "printing/input_sheet_printouts.h"
#include "printing/pages/page_sheets.h"
#include "printing/picture_print.h"
#include "printing/print_job.h"
#include "printing/print_target.h"
#include "printing/printer_preparation.h"
#include "printing/results_table_print.h"
#include "results/output/result_output_links.h"

namespace qn7 {

void InstallPrintingLinks() {
  ResultOutputLinks& links = resultOutputLinks();
  links.PreparePrinter = [](Integer a, Long frameColor, Integer b, Long backColor) {
    PreparePrinter(a, frameColor, b, backColor);
  };
  // The callers' subtitle is always one given (an empty one leaves the lower half empty); the
  // fourth value asks for the page box as an outline.
  links.PrintBlankett = [](const std::string& title, Integer pageKind, const std::string& subtitle, Integer keep) {
    PrintBlankett(title, pageKind, subtitle, keep != 0);
  };
  links.PrintPictureBox = [](const Picture& picture, double xCm, double yCm, Integer element, Integer width,
                             Integer height) {
    double w = width;
    double h = height;
    PrintPictureBox(picture, xCm, yCm, element, w, h);
  };
  links.PrintResultsTable = [](Integer preview) { PrintResultsTable(preview != 0); };
  links.PrintBatch = [] { PrintBatch(); };
  // A diagram drawn while the print settings ask for a preview goes onto the preview page the
  // other primitives draw on (without it the diagram pages failed in the preview).
  DiagramPrintServices& diagrams = diagramPrintServices();
  if (!diagrams.PreviewPage) diagrams.PreviewPage = []() -> Canvas* { return &PreviewPage(); };
  if (!diagrams.StepProgress) diagrams.StepProgress = [] { StepPrintProgress(); };
  InstallBuiltSheetPrintouts();
  InstallInputSheetPrintouts();
  InstallEnergyDistributionPages();
  InstallPageFormSheets();
}

}  // namespace qn7
