#include "dialogs/supply/heat_system_printout.h"

#include <exception>
#include <string>

#include "dialogs/supply/heat_system_print.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "results/output/result_output_links.h"

namespace qn7 {

namespace {

constexpr double kHspoTitleLeft = 720;
constexpr double kHspoTitleTop = 240;
constexpr double kHspoTitleWidth = 9015;
constexpr double kHspoTitlePoints = 13.5;
constexpr double kHspoTextPoints = 8.25;
// The columns of a row: caption, outdoor, supply and return temperature (each 1005 wide, its
// text centred) and the unit after each value.
constexpr double kHspoCaptionLeft = 120;
constexpr double kHspoValueLeft[3] = {1920, 3360, 4680};
constexpr double kHspoValueWidth = 1005;
constexpr const char* kHspoValueNames[3] = {"OutDTemp", "FramTemp", "ReturTemp"};
// Block 0 above, block 1 below.
constexpr double kHspoColumnTitleTop[2] = {1680, 7200};
constexpr double kHspoCountTop[2] = {2520, 8040};
constexpr double kHspoChecksTop[2] = {5940, 11580};
constexpr double kHspoChecksLeft = 6120;
constexpr double kHspoCheckStep = 300;
constexpr double kHspoCheckBox = 180;
constexpr const char* kHspoChecks[3] = {"ReturShow", "LowConst", "HighConst"};
constexpr double kHspoWaterCaptionLeft = 840;
constexpr double kHspoWaterCaptionTop = 12480;
constexpr double kHspoWaterLeft = 4080;
constexpr double kHspoWaterTop = 12360;
constexpr double kHspoWaterWidth = 1695;
constexpr int kHspoWaterUnit = 60;

// The top of page row r (0..19).
double HspoRowTop(int r) {
  if (r == 0) return 2160;
  if (r == 1) return 2880;
  if (r == 2) return 5760;
  if (r <= 9) return 3240 + 360 * (r - 3);
  if (r == 10) return 11280;
  if (r == 11) return 8400;
  if (r == 12) return 7680;
  return 8760 + 360 * (r - 13);
}

bool HspoShown(const FormAccess& page, const ControlId& id) { return page.HasControl(id) && page.Visible(id); }

void HspoText(Canvas& c, const std::string& text, double x, double y) {
  c.SetCurrentX(x);
  c.SetCurrentY(y);
  c.Print(text);
}

void HspoCaption(Canvas& c, const FormAccess& page, const ControlId& id, double x, double y) {
  if (HspoShown(page, id)) HspoText(c, page.Caption(id), x, y);
}

// Centred in a field of the width.
void HspoCentred(Canvas& c, const FormAccess& page, const ControlId& id, double x, double y, double width) {
  if (!HspoShown(page, id)) return;
  const std::string text = page.Caption(id);
  HspoText(c, text, x + (width - c.TextWidth(text)) / 2, y);
}

void HspoCheck(Canvas& c, const FormAccess& page, const ControlId& id, double x, double y) {
  if (!HspoShown(page, id)) return;
  c.Line(x, y, x + kHspoCheckBox, y + kHspoCheckBox, {}, LineForm::Box);
  if (page.Value(id) != 0) {
    c.Line(x, y, x + kHspoCheckBox, y + kHspoCheckBox);
    c.Line(x, y + kHspoCheckBox, x + kHspoCheckBox, y);
  }
  HspoText(c, page.Caption(id), x + 2 * kHspoCheckBox, y);
}

}  // namespace

void DrawSystemprintPanel(Canvas& c, const FormAccess& page, double left, double top) {
  c.SetFontSize(kHspoTitlePoints);
  HspoCentred(c, page, {"Label1", 0}, left + kHspoTitleLeft, top + kHspoTitleTop, kHspoTitleWidth);
  c.SetFontSize(kHspoTextPoints);
  for (int b = 0; b < 2; ++b) {
    HspoCentred(c, page, {"Framlc", b}, left + kHspoValueLeft[1], top + kHspoColumnTitleTop[b], kHspoValueWidth);
    HspoCentred(c, page, {"ReturC", b}, left + kHspoValueLeft[2], top + kHspoColumnTitleTop[b], kHspoValueWidth);
    HspoCaption(c, page, {"Label27", b}, left + kHspoCaptionLeft, top + kHspoCountTop[b]);
    HspoCentred(c, page, {"FramLedningsBryt", b}, left + kHspoValueLeft[2], top + kHspoCountTop[b], kHspoValueWidth);
    for (int k = 0; k < 3; ++k)
      HspoCheck(c, page, {kHspoChecks[k], b}, left + kHspoChecksLeft, top + kHspoChecksTop[b] + k * kHspoCheckStep);
  }
  for (int r = 0; r < 20; ++r) {
    const double y = top + HspoRowTop(r);
    HspoCaption(c, page, {"FrLeLabel", r}, left + kHspoCaptionLeft, y);
    for (int k = 0; k < 3; ++k) {
      const double x = left + kHspoValueLeft[k];
      HspoCentred(c, page, {kHspoValueNames[k], r}, x, y, kHspoValueWidth);
      HspoCaption(c, page, {"Sort", 3 * r + k}, x + kHspoValueWidth, y);
    }
  }
  HspoCaption(c, page, {"Label2"}, left + kHspoWaterCaptionLeft, top + kHspoWaterCaptionTop);
  HspoCentred(c, page, {"FramWater"}, left + kHspoWaterLeft, top + kHspoWaterTop, kHspoWaterWidth);
  HspoCaption(c, page, {"Sort", kHspoWaterUnit}, left + kHspoWaterLeft + kHspoWaterWidth, top + kHspoWaterTop);
}

bool CanPrintSystemprint() {
  const ResultOutputLinks& links = resultOutputLinks();
  return links.PreparePrinter && links.PrintBlankett;
}

void PrintSystemprint(const FormAccess& page) {
  if (!CanPrintSystemprint()) return;
  const ResultOutputLinks& links = resultOutputLinks();
  Printer& printer = CurrentPrinter();
  try {
    links.PreparePrinter(0, kResultPrintFrameColor, 0, kResultPrintPageColor);
    const ControlId title{"Label1", 0};
    links.PrintBlankett(page.HasControl(title) ? page.Caption(title) : std::string(kHeatSystemPrintForm), 1, "", 0);
    printer.SetScaleMode(scale_mode::Twips);
    constexpr double kTwipsPerCm = 1440 / 2.54;
    DrawSystemprintPanel(printer, page, kSystemprintPageLeftCm * kTwipsPerCm, kSystemprintPageTopCm * kTwipsPerCm);
    printer.EndDoc();
  } catch (const std::exception& e) {
    printer.KillDoc();
    MsgBox(e.what(), vbExclamation);
  }
}

}  // namespace qn7
