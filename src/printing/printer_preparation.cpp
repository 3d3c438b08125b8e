/*
 * Readies the preview page or the printer for drawing and writes the resulting area and scales
 * back into the print settings, where the position helpers read them. Both surfaces go through the
 * same steps; only the printer begins a job and may show the dialog first. A caller should draw
 * only after a true result.
 */
#include "printing/printer_preparation.h"

#include <string>

#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "printing/print_target.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

std::string PrepareText(Integer n) { return popt().Language().Strings(n); }

void PrepareOrigin(Printer& target, const PrinterProp& p) {
  target.SetScaleMode(scale_mode::Centimetres);
  target.SetScaleTop(-static_cast<double>(p.Yo));
  target.SetScaleLeft(-static_cast<double>(p.Xo));
}

// The print font in the printer's list: the remembered place first, then a search from the
// top; a font the printer lacks gives way to its first font, and the settings keep that.
void PrepareFont(Printer& target, PrinterProp& p) {
  PrintState& s = printState();
  const Integer count = target.FontCount();
  // The remembered index counts only if the font name at that place still matches, so another font
  // or another printer's list leads to a new search.
  if (s.PrinterFontIndex >= 0 && s.PrinterFontIndex < count && target.Fonts(s.PrinterFontIndex) == p.FontName) return;
  for (s.CurveIndex = 0; s.CurveIndex < count; ++s.CurveIndex) {
    if (target.Fonts(s.CurveIndex) == p.FontName) {
      s.PrinterFontIndex = s.CurveIndex;
      return;
    }
  }
  // The loop left the index one past the end; this brings it back to the last valid entry.
  if (count > 0) s.CurveIndex = static_cast<Integer>(count - 1);
  MsgBox(p.FontName + PrepareText(kPrintFontMissingText), vbOKOnly);
  p.FontName = target.Fonts(0);
}

void PrepareSurface(Printer& target, PrinterProp& p) {
  PrepareOrigin(target, p);
  PrepareFont(target, p);
  target.SetFontName(p.FontName);
  if (p.Fontsize == 0) p.Fontsize = 12;
  target.SetFontSize(p.Fontsize);
  target.SetFontBold(p.FontBold != 0);
  target.SetFontItalic(p.FontItalic != 0);
  target.SetScaleMode(scale_mode::Centimetres);
  ProcessPendingEvents();
  // The size is read while the mode is centimetres, since every limit and factor below is computed
  // from it.
  const double W = target.ScaleWidth();
  const double H = target.ScaleHeight();
  target.SetScaleTop(-static_cast<double>(p.Yo));
  target.SetScaleLeft(-static_cast<double>(p.Xo));
  p.Min_Y = 0;
  p.Min_X = static_cast<Single>(kPrintAreaLeftCm);
  // A non-zero mm_scale prints at true size and lets the area follow the paper: a width of 21 with
  // offset 0.5 gives Max_X 20.3. Otherwise the area is the designed page and the factors stretch
  // it to the paper: sx of 9.85 gives 9.85 / 19.7 = 0.5.
  if (p.mm_scale != 0) {
    p.Scale_X1 = 1;
    p.Scale_Y1 = 1;
    p.Max_X = static_cast<Single>(W - p.Xo - 0.2);
    p.Max_Y = static_cast<Single>(H - p.Yo - 0.2);
  } else {
    const double sx = W + p.Xo + p.Xs;
    const double sy = H + p.Yo + p.Ys;
    // A sum of zero or less, possible with large negative offsets, falls back to 1 so that
    // positions neither collapse nor mirror.
    p.Scale_X1 = sx > 0 ? static_cast<Single>(sx / kDesignedPageWidthCm) : 1.0f;
    p.Scale_Y1 = sy > 0 ? static_cast<Single>(sy / kDesignedPageHeightCm) : 1.0f;
    p.Max_X = static_cast<Single>(kDesignedPageWidthCm);
    p.Max_Y = static_cast<Single>(kDesignedPageHeightCm);
  }
  target.SetDrawWidth(kPrinterDrawWidth);
}

}  // namespace

bool PreparePrinter(Integer, Long, Integer, Long) {
  PrinterProp& p = popt().prints();
  try {
    if (p.preview) {
      // A fresh preview page with the printer's paper, prepared as the paper is.
      UnloadPreviewPage();
      PrepareSurface(PreviewPage(), p);
      return true;
    }
    Printer& printer = CurrentPrinter();
    printer.BeginJob();
    if (popt().SelectedPrinter == 1) {
      PrintDialogRequest request;
      request.printerName = printer.DeviceName();
      request.copies = printer.Copies();
      const PrintDialogResult chosen = ShowPrinter(request);
      if (chosen.cancelled) {
        // Cancel cancels the printout: what its caller still draws is not delivered.
        printer.KillDoc();
        printer.DropJob();
        return false;
      }
      // The chosen device has to be selected before the surface is prepared, because its fonts and
      // page size decide the settings.
      if (!chosen.printerName.empty()) printer.SelectDevice(chosen.printerName);
      printer.SetCopies(static_cast<Integer>(chosen.copies));
      if (!chosen.outputFile.empty()) printer.SetJobFile(chosen.outputFile);
    }
    PrepareSurface(printer, p);
    return true;
  } catch (const RuntimeError& e) {
    MsgBox(e.Description(), vbExclamation, PrepareText(kPreparePrinterErrorTitle));
    return false;
  }
}

}  // namespace qn7
