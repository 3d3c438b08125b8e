/*
 * Prints two finished pictures as one document, through the functions set in resultOutputLinks()
 * where they exist and straight on the current printer otherwise. Each link is tested before its
 * call, and the picture link is tested apart from the two frame links. Title or frame comes first,
 * then the pictures, then EndDoc.
 */
#include "printing/operativ_temp_print.h"

#include <string>

#include "platform/canvas.h"
#include "platform/printer.h"
#include "results/output/result_output_links.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kOperativPrintTitleText = 9299;
constexpr double kOperativPrintTwipsPerCm = 1440.0 / 2.54;
constexpr double kOperativPrintTitleCm = 2.0;

std::string OperativPrintTitle() { return popt().Language().Strings(kOperativPrintTitleText); }

void OperativPrintPicture(Printer& printer, const Picture& picture, double xCm, double yCm) {
  const ResultOutputLinks& links = resultOutputLinks();
  if (links.PrintPictureBox) {
    links.PrintPictureBox(picture, xCm, yCm, 1, 0, 0);
    return;
  }
  // This path places the picture in twips, so the scale mode is set before painting: 3 cm becomes
  // about 1701.
  printer.SetScaleMode(scale_mode::Twips);
  printer.PaintPicture(picture, xCm * kOperativPrintTwipsPerCm, yCm * kOperativPrintTwipsPerCm);
}

}  // namespace

void OperativTempPrintFrame() {
  const ResultOutputLinks& links = resultOutputLinks();
  if (links.PrintBlankett) links.PrintBlankett(OperativPrintTitle(), 1, "", 0);
}

void PrintOperativTempPage(const Picture& duration, const Picture& temperature) {
  const ResultOutputLinks& links = resultOutputLinks();
  Printer& printer = CurrentPrinter();
  // The framed page needs both links, since the frame follows the printer's preparation. With
  // either one unset, only the title is printed, 2 cm from the left and the top.
  if (links.PreparePrinter && links.PrintBlankett) {
    links.PreparePrinter(0, kResultPrintFrameColor, 0, kResultPrintPageColor);
    links.PrintBlankett(OperativPrintTitle(), 1, "", 0);
  } else {
    printer.SetScaleMode(scale_mode::Twips);
    printer.SetCurrentX(kOperativPrintTitleCm * kOperativPrintTwipsPerCm);
    printer.SetCurrentY(kOperativPrintTitleCm * kOperativPrintTwipsPerCm);
    printer.Print(OperativPrintTitle(), PrintEnd::SameLine);
  }
  OperativPrintPicture(printer, duration, kOperativPrintLeftCm, kOperativPrintDurationTopCm);
  OperativPrintPicture(printer, temperature, kOperativPrintLeftCm, kOperativPrintTemperatureTopCm);
  printer.EndDoc();
}

}  // namespace qn7
