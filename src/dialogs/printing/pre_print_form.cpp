/*
 * Draws the chosen sheet on the preview page and prints it on the printer, both through
 * PrintSheet, so preview and paper share one drawing path. Form_Resize starts the preview: it
 * places the buttons and the page, calls PreparePrinter and draws. The step buttons then move
 * ActPageNr between 1 and SubPageNr and redraw. ActivePrint, DiagramType and the page numbers
 * belong to the whole program, so Draw and PrintSubPages set them for one run and settle them
 * again afterwards.
 */
#include "dialogs/printing/pre_print_form.h"

#include <exception>
#include <string>

#include "common/app_state.h"
#include "model/supply/heat_supply.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "printing/print_job.h"
#include "printing/print_target.h"
#include "printing/printer_preparation.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// The order is that of kPrePrintMinWidths and of the widths and lefts in PrePrintLayout. A second
// entry is the one-digit index of a control array member.
const char* const kPrePrintButtons[5][2] = {
    {"PreviusPage", nullptr}, {"NextPage", nullptr}, {"Ok", "0"}, {"Ok", "1"}, {"Cancel", nullptr}};

ControlId PrePrintButton(int b) {
  return kPrePrintButtons[b][1] == nullptr ? ControlId(kPrePrintButtons[b][0]) : ControlId(kPrePrintButtons[b][0], kPrePrintButtons[b][1][0] - '0');
}

std::string PrePrintText(Integer n) { return popt().Language().Strings(n); }

Integer HeatUnits() {
  Primärenergi* supply = MyPrimEnergy();
  return supply != nullptr ? supply->UnitNr : Integer{0};
}

}  // namespace

PrePrintLayout LayOutPrePrint(double width, double height, Integer keyType, const std::array<double, 5>& previous) {
  PrePrintLayout l;
  const double W = width;
  double H = height - kPrePrintButtonHeight;
  // A window no taller than the button row would give H of 0 or less; 1 keeps the ratio W / H
  // below defined.
  if (height <= kPrePrintButtonHeight) H = 1;
  l.widths = previous;
  if (keyType == 0) {
    l.widths.fill(W / 5);
    bool narrow = false;
    for (int b = 0; b < 5; ++b) narrow = narrow || l.widths[static_cast<size_t>(b)] < kPrePrintMinWidths[static_cast<size_t>(b)];
    // One narrow button switches the whole row to its minimum widths: at W 6000 the share of 1200
    // is under 1335, so the row becomes 5115 wide. From W 6675 on the equal shares hold.
    if (narrow)
      for (int b = 0; b < 5; ++b)
        if (l.widths[static_cast<size_t>(b)] > 0) l.widths[static_cast<size_t>(b)] = kPrePrintMinWidths[static_cast<size_t>(b)];
  } else if (keyType == 1) {
    // The zero widths hide PreviusPage, NextPage and Ok(1), because Form_Resize shows a button
    // only when its width is above 0. Below W 1950 the halves fall under 975 and the minimums
    // apply.
    l.widths = {0, 0, W / 2, 0, W / 2};
    if (l.widths[2] < kPrePrintMinWidths[2] || l.widths[4] < kPrePrintMinWidths[4]) {
      l.widths[2] = kPrePrintMinWidths[2];
      l.widths[4] = kPrePrintMinWidths[4];
    }
  } else {
    l.badKeyType = true;
  }
  double left = 0;
  for (int b = 0; b < 5; ++b) {
    l.lefts[static_cast<size_t>(b)] = left;
    left += l.widths[static_cast<size_t>(b)];
  }
  l.pageWidth = W;
  l.pageHeight = H;
  // The tighter side decides the page size. W 6000 and H 5880 give a ratio of 1.02, above 0.718,
  // so the height limits: the page is 4220 wide, starts at 890 and lies directly under the button
  // row.
  if (static_cast<Single>(211.0 / 294.0) < static_cast<Single>(W / H)) {
    l.pageWidth = H / 294 * 211;
    l.pageTop = kPrePrintButtonHeight;
    l.pageLeft = (W - l.pageWidth) / 2;
  } else {
    // Here the width limits: W 2110 and H 5880 give a page 2940 high, centred with its top at
    // 1845.
    l.pageHeight = W / 211 * 294;
    l.pageLeft = 0;
    l.pageTop = (H - l.pageHeight) / 2 + kPrePrintButtonHeight;
  }
  return l;
}

const CanvasPage& PrePrintForm::ShownPage() {
  const RecordingPrinter& page = PreviewPage();
  // When the current page is empty but earlier pages were finished, the last finished one is
  // shown. With none finished the current page is returned even if empty, so back() is not called
  // on an empty list.
  if (!page.CurrentPage().ops.empty() || page.FinishedPages().empty()) return page.CurrentPage();
  return page.FinishedPages().back();
}

void PrePrintForm::Draw(Integer subPage) {
  // The result diagrams draw on a page only while a printout is under way.
  PrinterProp& p = popt().prints();
  const Integer before = p.ActivePrint;
  Integer& type = appState().DiagramType;
  const Integer typeBefore = type;
  p.ActivePrint = -1;
  // A sheet on its own carries no page number of an earlier job.
  printState().PrintPageNr = 0;
  printState().PrintPageTotal = 0;
  try {
    PrintSheet(PageNr, subPage);
  } catch (...) {
    p.ActivePrint = before;
    type = typeBefore;
    throw;
  }
  p.ActivePrint = before;
  type = typeBefore;
}

void PrePrintForm::SetStepButtons(FormAccess& f) {
  f.SetEnabled("NextPage", ActPageNr < SubPageNr);
  f.SetEnabled("PreviusPage", ActPageNr > 1);
}

void PrePrintForm::Form_Resize(FormAccess& f) {
  FormLayout* layout = dynamic_cast<FormLayout*>(&f);
  if (layout != nullptr) {
    // The present widths are read before a button moves; LayOutPrePrint hands them back for an
    // unknown key type, so the row keeps its widths.
    std::array<double, 5> previous{};
    for (int b = 0; b < 5; ++b) previous[static_cast<size_t>(b)] = layout->Width(PrePrintButton(b));
    const PrePrintLayout l = LayOutPrePrint(layout->ScaleWidth(), layout->ScaleHeight(), KeyType, previous);
    if (l.badKeyType)
      MsgBox("Not wrong implied uncorrect digit to been unset! (" + std::to_string(KeyType) + ")", vbOKOnly);
    for (int b = 0; b < 5; ++b) {
      const ControlId button = PrePrintButton(b);
      layout->SetLeft(button, l.lefts[static_cast<size_t>(b)]);
      layout->SetWidth(button, l.widths[static_cast<size_t>(b)]);
      f.SetVisible(button, l.widths[static_cast<size_t>(b)] > 0);
    }
    layout->SetLeft("Page", l.pageLeft);
    layout->SetTop("Page", l.pageTop);
    layout->SetWidth("Page", l.pageWidth);
    layout->SetHeight("Page", l.pageHeight);
  }
  PrinterProp& p = popt().prints();
  if (p.Scale_X1 == 0) p.Scale_X1 = 1;
  if (p.Scale_Y1 == 0) p.Scale_Y1 = 1;
  p.preview = true;
  if (PageNr < 100) KeyType = 1;
  PreparePrinter(0, 0xE0E0E0, 0, 0xFFFFFF);
  if (PageNr == kPrePrintHeatUnitSheet) {
    const Integer n = HeatUnits();
    if (n < 2) {
      KeyType = 1;
      SubPageNr = 1;
      ActPageNr = 1;
      Draw(ActPageNr);
    } else {
      KeyType = 0;
      SubPageNr = n;
      // Starting from 0 lets NextPage_Click step to sub-page 1, draw it and set the buttons. A
      // resize therefore brings a sheet of several units back to its first sub-page.
      ActPageNr = 0;
      NextPage_Click(f);
    }
  } else {
    Draw(1);
  }
  SetStepButtons(f);
}

void PrePrintForm::NextPage_Click(FormAccess& f) {
  if (ActPageNr < SubPageNr) {
    ++ActPageNr;
    Draw(ActPageNr);
  }
  SetStepButtons(f);
}

void PrePrintForm::PreviusPage_Click(FormAccess& f) {
  if (ActPageNr > 1) {
    --ActPageNr;
    Draw(ActPageNr);
  }
  SetStepButtons(f);
}

void PrePrintForm::PrintSubPages(FormAccess& f, Integer first, Integer last) {
  if (AvailablePrinters().names.empty()) {
    MsgBox(PrePrintText(2762), vbOKOnly);
    if (Unload) Unload();
    return;
  }
  PrinterProp& p = popt().prints();
  ProgramSettings& ps = popt();
  Integer& type = appState().DiagramType;
  if (p.Scale_X1 == 0) p.Scale_X1 = 1;
  if (p.Scale_Y1 == 0) p.Scale_Y1 = 1;
  printState().PrintProgressOn = 1;
  p.preview = false;
  ProcessPendingEvents();
  const Integer perM2 = ps.ResPer_m2;
  const Integer typeBefore = type;
  auto restore = [&] {
    type = typeBefore;
    p.ActivePrint = 0;
    SetMainWindowPointer(kPointerDefault);
    ps.ResPer_m2 = perM2;
  };
  // Each turn is one attempt at the whole range. Only Retry comes round again, and it starts at
  // `first` because KillDoc has dropped the document begun before.
  for (;;) {
    try {
      SetMainWindowPointer(kPointerHourglass);
      if (!PreparePrinter(0, 0xE0E0E0, 0, 0xFFFFFF)) {
        restore();
        return;
      }
      // The scope lies inside the try block, so it has ended before the handler shows its message.
      const PrintJobScope job;
      p.ActivePrint = -1;
      printState().PrintPageNr = 0;
      printState().PrintPageTotal = 0;
      for (Integer sub = first; sub <= last; ++sub) PrintSheet(PageNr, sub);
      CurrentPrinter().EndDoc();
      restore();
      if (Unload) Unload();
      return;
    } catch (const std::exception& e) {
      SetMainWindowPointer(kPointerDefault);
      const auto* runtime = dynamic_cast<const RuntimeError*>(&e);
      const std::string description = runtime != nullptr ? runtime->Description() : std::string(e.what());
      const int answer = MsgBox(PrePrintText(2773) + "\n" + description, vbAbortRetryIgnore + vbExclamation, PrePrintText(2774));
      // Nothing of a failed printout comes out later; the values it changed come back.
      CurrentPrinter().KillDoc();
      restore();
      if (answer == vbRetry) continue;
      // Ignore falls through to the return and leaves the window open.
      if (answer == vbAbort && Unload) Unload();
      (void)f;
      return;
    }
  }
}

void PrePrintForm::Ok_Click(FormAccess& f, int index) {
  // Sub-pages count only for the heat unit sheet with more than one unit; other sheets print as
  // sub-page 1 whichever Ok button is pressed.
  const bool units = PageNr == kPrePrintHeatUnitSheet && SubPageNr > 1;
  if (index == 0) {
    const Integer shown = units ? ActPageNr : Integer{1};
    PrintSubPages(f, shown, shown);
  } else {
    PrintSubPages(f, 1, units ? SubPageNr : Integer{1});
  }
}

void PrePrintForm::Cancel_Click(FormAccess& /*f*/) {
  if (Unload) Unload();
}

PrePrintForm& PrePrintFormLogic() {
  static PrePrintForm form;
  return form;
}

}  // namespace qn7
