/*
 * Runs the result window's print commands and places its chart-choice panel. Both printouts
 * prepare the printer first, let a link or the chart fill the page and finish with EndDoc; an
 * exception on the way discards the document and is reported. The chart printout goes by way of
 * the clipboard, from the chart control to a picture on the page.
 */
#include "results/output/result_printing.h"

#include <exception>
#include <optional>
#include <string>

#include "runtime/runtime_error.h"
#include "platform/canvas.h"
#include "platform/chart_control.h"
#include "platform/clipboard.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "results/output/bar_charts.h"
#include "results/output/result_output_links.h"
#include "results/window/result_window_vars.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kPrintFailedText = 9542;
constexpr Integer kPrintTitleText = 7042;
constexpr const char* kPrintingPanel = "vsk";
constexpr Integer kEnergyChartTitleText = 7083;
constexpr Integer kPowerChartTitleText = 7084;
// The printed chart's size, twips, and its place on the page, centimetres.
constexpr double kPrintedChartWidth = 9600;
constexpr double kPrintedChartHeight = 7600;
constexpr double kPrintedChartX = 2;
constexpr double kPrintedChartY = 9;

// The window is looked up on every call, so hiding the panel after a printout does nothing if the
// window has gone by then.
void ShowPrintingPanel(bool visible) {
  if (FormAccess* res = ResultWindowForm(); res != nullptr && res->HasControl(kPrintingPanel))
    res->SetVisible(kPrintingPanel, visible);
}

// A printout that failed half-way is not sent; the user is told why.
void ReportPrintFailure(const std::exception& e) {
  CurrentPrinter().KillDoc();
  MsgBox(ResText(kPrintFailedText) + e.what(), vbExclamation, ResText(kPrintTitleText));
}

}  // namespace

// Lines up the bottom edges of panel and box. A box at top 5000 with height 300 and a panel of
// height 2000 give top 3300, and both end at 5300.
PanelPlacement ViewPrintPlacement(Single boxLeft, Single boxTop, Single boxHeight, Single panelHeight) {
  return {boxLeft, boxTop - panelHeight + boxHeight};
}

void PrintCopy_MouseMove(FormAccess& Res, Integer, Integer, Single, Single) {
  FormLayout& layout = LayoutOf(Res);
  const ControlId box("PrintCopy");
  const ControlId panel("ViewPrint");
  layout.BringToFront(panel);
  const PanelPlacement at = ViewPrintPlacement(static_cast<Single>(layout.Left(box)), static_cast<Single>(layout.Top(box)),
                                               static_cast<Single>(layout.Height(box)),
                                               static_cast<Single>(layout.Height(panel)));
  layout.SetLeft(panel, at.left);
  layout.SetTop(panel, at.top);
  Res.SetVisible(panel, true);
}

void PrintCopyLabel_MouseMove(FormAccess& Res, Integer Button, Integer Shift, Single X, Single Y) {
  PrintCopy_MouseMove(Res, Button, Shift, X, Y);
}

void Print_Click() {
  const ResultOutputLinks& links = resultOutputLinks();
  // Checked before anything is shown, so a missing service ends the command without a message or a
  // started document.
  if (!links.PreparePrinter || !links.PrintResultatTabAll) return;
  const ProgramSettings& ps = popt();
  try {
    links.PreparePrinter(0, kResultPrintFrameColor, 0, kResultPrintPageColor);
    ShowPrintingPanel(true);
    // Lets the panel just made visible be painted before the printout occupies the program.
    ProcessPendingEvents();
    links.PrintResultatTabAll(0, ps.StaplesPropPSort, ps.StaplesPropESort);
    CurrentPrinter().EndDoc();
  } catch (const std::exception& e) {
    ReportPrintFailure(e);
  }
  // Placed after the try block so that the panel is hidden both after a finished printout and
  // after a reported failure.
  ShowPrintingPanel(false);
}

// Draws the chosen chart in MyCopyChart with the stored auto and sort settings: 0 is power, 1 is
// energy, and other indexes draw nothing.
void Selection_Click(Integer Index) {
  FormAccess* res = ResultWindowForm();
  if (res == nullptr) return;
  const ProgramSettings& ps = popt();
  ChartControl& chart = ChartOf(*res, "MyCopyChart");
  if (Index == 0) DrawPower(chart, static_cast<Integer>(ps.StaplesPropPAuto), static_cast<Integer>(ps.StaplesPropPSort));
  if (Index == 1) DrawEnergy(chart, static_cast<Integer>(ps.StaplesPropEAuto), static_cast<Integer>(ps.StaplesPropESort));
}

void printmu2_Click() {
  const ResultOutputLinks& links = resultOutputLinks();
  FormAccess* res = ResultWindowForm();
  if (res == nullptr || !links.PreparePrinter || !links.PrintBlankett) return;
  const ProgramSettings& ps = popt();
  try {
    links.PreparePrinter(0, kResultPrintFrameColor, 0, kResultPrintPageColor);
    // The choice of the option buttons now, not the chart shown last.
    const bool energy = res->Value(ControlId("Selection", 1)) != 0;
    links.PrintBlankett(ResText(energy ? kEnergyChartTitleText : kPowerChartTitleText), 1, "", 0);
    ChartControl& chart = ChartOf(*res, "DrawSkChart");
    // The size is set before drawing, so the chart is laid out for the printed format; position is
    // kept, and the size is not put back afterwards.
    chart.Move(chart.Left(), chart.Top(), kPrintedChartWidth, kPrintedChartHeight);
    if (energy)
      DrawEnergy(chart, static_cast<Integer>(ps.StaplesPropEAuto), static_cast<Integer>(ps.StaplesPropESort));
    else
      DrawPower(chart, static_cast<Integer>(ps.StaplesPropPAuto), static_cast<Integer>(ps.StaplesPropPSort));
    // The copy replaces whatever the user had on the clipboard.
    chart.CopyPicture();
    const std::optional<ImageData> image = clipboard().GetImage();
    // Without a usable image the command leaves through the catch block, so the page already begun
    // is discarded instead of being printed without its chart.
    if (!image || !image->Valid()) throw RuntimeError(Err::InvalidCall, "DrawSkChart");
    // The factor gives the picture the chart's printed width whatever the image's resolution: 640
    // pixels give 9600 / 640 = 15 twips a pixel. The same factor serves the height, which keeps
    // the proportions.
    const Picture picture = Picture::FromImage(*image, kPrintedChartWidth / image->width);
    Printer& printer = CurrentPrinter();
    printer.Print(" ");
    printer.PaintPicture(picture, kPrintedChartX, kPrintedChartY);
    printer.EndDoc();
  } catch (const std::exception& e) {
    ReportPrintFailure(e);
  }
}

}  // namespace qn7
