#include "printing/operativ_temp_print.h"

#include <string>

#include "platform/canvas.h"
#include "platform/printer.h"
#include "printing/form_sheet.h"
#include "printing/picture_print.h"
#include "printing/printer_preparation.h"
#include "results/output/result_output_links.h"
#include "settings/language_texts.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kOperativPrintTitleText = 9299;

std::string OperativPrintTitle() { return popt().Language().Strings(kOperativPrintTitleText); }

}  // namespace

void PrintOperativTempPage(const Picture& duration, const Picture& temperature) {
  const bool preview = popt().prints().preview;
  if (!preview && !PreparePrinter(0, kResultPrintFrameColor, 0, kResultPrintPageColor)) return;
  PrintBlankett(OperativPrintTitle(), 1, std::string(), false);
  // Each picture keeps a preview slot of its own, so that the preview shows both.
  double width = 0, height = 0;
  PrintPictureBox(duration, kOperativPrintLeftCm, kOperativPrintDurationTopCm, 1, width, height);
  width = height = 0;
  PrintPictureBox(temperature, kOperativPrintLeftCm, kOperativPrintTemperatureTopCm, 2, width, height);
  if (!preview) CurrentPrinter().EndDoc();
}

}  // namespace qn7
