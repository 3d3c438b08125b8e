/*
 * Draws the point, linear and area thermal-bridge tables on a canvas and builds the two printed
 * pages that show them or their summary. The table routine works in twips on whatever canvas it is
 * handed, scaling every coordinate and font by one factor, and gives back its drawn height so that
 * tables can be stacked. The page routines go through the program's printer instead: the page
 * frame comes first, then the tables, then the end of the document. A frame that reports false
 * stops the page before anything else is placed on it.
 */
#include "printing/um_print_pages.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/envelope/um_class.h"
#include "platform/canvas.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "printing/pages/u_value_pages.h"
#include "printing/u_value_summary_page.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Sizes at full scale; the table multiplies them by its shrink factor before it prints.
constexpr double kUmPageFontPoints = 8.0;
constexpr double kUmPageHeadingPoints = 10.0;
constexpr Long kUmPageNameColour = 0x404040;
constexpr Long kUmPageFigureColour = 0x808080;
constexpr Long kUmPageListGround = 0xF0F0F0;
constexpr Long kUmPageCaptionGround = 0xC0C0C0;

// Columns of a group table, twips inside it.
constexpr double kUmPageNameRight = 3405;
// The columns must fit together by hand. Value starts at 3480 and is 960 wide, so it ends at 4440,
// where size begins; size ends at 5400, short of the directions at 5520. The sixth direction
// starts at 5520 + 5 * 840 = 9720 and ends at 10470, inside the table's 10620.
constexpr double kUmPageValueLeft = 3480;
constexpr double kUmPageSizeLeft = 4440;
constexpr double kUmPageFigureWidth = 960;
constexpr double kUmPageDirectionLeft = 5520;
constexpr double kUmPageDirectionStep = 840;
constexpr double kUmPageDirectionWidth = 750;
constexpr double kUmPageFirstRowTop = 960;
constexpr double kUmPageRowStep = 240;

std::string UmPageText(Integer n) { return popt().Language().Strings(n); }

// A facade's count of a linear bridge is its length along the facade, worked out from the
// building's measures: centimetres are all a reader takes from it.
std::string BridgeCountText(Single count) { return CStr(Round(count, 2)); }

// Sets both coordinates each time, in the canvas's current scale mode, so no text depends on where
// the one before it ended.
void UmPagePrintAt(Canvas& canvas, double x, double y, const std::string& text) {
  canvas.SetCurrentX(x);
  canvas.SetCurrentY(y);
  canvas.Print(text, PrintEnd::SameLine);
}

// Closes the print job, but not in preview, where EndDoc is skipped.
void UmPageEnd() {
  if (!popt().prints().preview) CurrentPrinter().EndDoc();
}

}  // namespace

// Paints all grounds first and the texts afterwards, since a filled box drawn later would cover
// the text under it.
double DrawBridgeGroupTable(Canvas& canvas, const UmClass& bridges, BridgeGroupKind kind, double leftTwips,
                            double topTwips) {
  canvas.SetScaleMode(scale_mode::Twips);
  const double room = canvas.WidthTwips() - leftTwips;
  // With 5310 twips of room the factor is 5310 / 10620 = 0.5. A table that fits is not enlarged,
  // and when leftTwips lies at or past the right edge the factor falls back to 1.
  const double f = room > 0.0 && room < kBridgeGroupTableWidth ? room / kBridgeGroupTableWidth : 1.0;
  const auto X = [&](double x) { return leftTwips + f * x; };
  const auto Y = [&](double y) { return topTwips + f * y; };
  // Kept because the rows change the text colour; it is put back at the end.
  const Long ink = canvas.ForeColor();
  // TextWidth measures in the font now set, which is already scaled, so it is not multiplied by f.
  // The font must therefore be set before this is called.
  const auto centred = [&](double left, double width, double top, const std::string& text) {
    UmPagePrintAt(canvas, X(left + width / 2) - canvas.TextWidth(text) / 2, Y(top), text);
  };

  std::string heading, valueCaption, sizeCaption, quantityCaption;
  // Point bridges have a value and a number but no size, so sizeCaption stays empty and the size
  // column is left out below.
  switch (kind) {
    case BridgeGroupKind::Point:
      heading = UmPageText(4134);
      valueCaption = UmPageText(7362);
      quantityCaption = UmPageText(7363);
      break;
    case BridgeGroupKind::Linear:
      heading = UmPageText(4135);
      valueCaption = UmPageText(4144) + " [W/°C,m]";
      sizeCaption = UmPageText(4145);
      quantityCaption = UmPageText(4187);
      break;
    case BridgeGroupKind::Area:
      heading = UmPageText(4136);
      valueCaption = UmPageText(4168) + " [W/°C,m²]";
      sizeCaption = UmPageText(4169) + " [m²]";
      quantityCaption = UmPageText(4187);
      break;
  }
  const bool sized = kind != BridgeGroupKind::Point;

  const std::vector<BridgeGroupRow> rows = BridgeGroupRows(bridges, kind);
  // The height counts all groups while the rows stop at the limit: 30 groups give 975 + 7200 =
  // 8175 twips with 25 rows drawn.
  const int shown = std::min(static_cast<int>(rows.size()), kBridgeGroupTableRows);
  const double height = BridgeGroupTableHeight(static_cast<int>(rows.size()));
  // Clips each box to the table. The caption ground asks for 3960 + 9840 = 13800 and is cut at
  // 10620; with no groups the height of 975 bounds the boxes in the same way.
  const auto ground = [&](double left, double top, double width, double h, Long colour) {
    const double right = std::min(left + width, kBridgeGroupTableWidth);
    const double bottom = std::min(top + h, height);
    if (right > left && bottom > top) canvas.Line(X(left), Y(top), X(right), Y(bottom), colour, LineForm::FilledBox);
  };
  ground(0, 0, kBridgeGroupTableWidth, height, kUmPageListGround);
  ground(3960, 0, 9840, 255, kUmPageCaptionGround);
  if (sized) ground(4800, 240, 9000, 255, kUmPageCaptionGround);
  for (int d = 0; d < 6; ++d)
    ground(kUmPageDirectionLeft + kUmPageDirectionStep * d, 720, kUmPageDirectionWidth, 255, kUmPageCaptionGround);
  // Boxes are 255 high on a step of 240, so neighbours overlap by 15 and no grey shows between
  // rows. The last of n rows ends at 960 + 240 * (n - 1) + 255, which is exactly the table height
  // while all rows are listed.
  for (int j = 0; j < shown; ++j) {
    const double top = kUmPageFirstRowTop + kUmPageRowStep * j;
    ground(0, top, kUmPageNameRight, 255, kColourWhite);
    ground(kUmPageValueLeft, top, kUmPageFigureWidth, 255, kColourWhite);
    if (sized) ground(kUmPageSizeLeft, top, kUmPageFigureWidth, 255, kColourWhite);
    for (int d = 0; d < 6; ++d)
      ground(kUmPageDirectionLeft + kUmPageDirectionStep * d, top, kUmPageDirectionWidth, 255, kColourWhite);
  }

  canvas.SetFontBold(true);
  canvas.SetFontSize(kUmPageHeadingPoints * f);
  UmPagePrintAt(canvas, X(240), Y(0), heading);
  canvas.SetFontBold(false);
  canvas.SetFontSize(kUmPageFontPoints * f);
  UmPagePrintAt(canvas, X(3960), Y(0), valueCaption);
  if (sized) UmPagePrintAt(canvas, X(4800), Y(240), sizeCaption);
  // Arrows from the captions down to their columns.
  const auto arrow = [&](double x, double top, double bottom) {
    canvas.Line(X(x), Y(top), X(x), Y(bottom));
    canvas.Line(X(x - 50), Y(bottom - 80), X(x), Y(bottom));
    canvas.Line(X(x + 50), Y(bottom - 80), X(x), Y(bottom));
  };
  // Each arrow starts at the lower edge of its caption's ground, 255 or 240 + 255 = 495, and ends
  // 15 twips above the first row, at the middle of its column.
  arrow(kUmPageValueLeft + kUmPageFigureWidth / 2, 255, kUmPageFirstRowTop - 15);
  if (sized) arrow(kUmPageSizeLeft + kUmPageFigureWidth / 2, 495, kUmPageFirstRowTop - 15);
  centred(kUmPageDirectionLeft, 5055, 480, quantityCaption);
  // Six consecutive texts, 4180 to 4185, head the directions in the order of row.number.
  for (int d = 0; d < 6; ++d)
    centred(kUmPageDirectionLeft + kUmPageDirectionStep * d, kUmPageDirectionWidth, 720,
            UmPageText(static_cast<Integer>(4180 + d)));

  for (int j = 0; j < shown; ++j) {
    const BridgeGroupRow& row = rows[static_cast<std::size_t>(j)];
    const double top = kUmPageFirstRowTop + kUmPageRowStep * j;
    canvas.SetForeColor(kUmPageNameColour);
    // Names are set flush right against 3405. One too wide for the column starts at the table's
    // left edge instead of running out to the left of it.
    UmPagePrintAt(canvas, std::max(X(0), X(kUmPageNameRight) - canvas.TextWidth(row.name)), Y(top), row.name);
    canvas.SetForeColor(kUmPageFigureColour);
    centred(kUmPageValueLeft, kUmPageFigureWidth, top, CStr(row.value));
    if (row.hasSize) centred(kUmPageSizeLeft, kUmPageFigureWidth, top, CStr(row.size));
    for (int d = 0; d < 6; ++d)
      centred(kUmPageDirectionLeft + kUmPageDirectionStep * d, kUmPageDirectionWidth, top,
              BridgeCountText(row.number[static_cast<std::size_t>(d)]));
  }
  // The colour goes back to the caller's, but the font does not: it is left at 8 points, unscaled
  // and not bold.
  canvas.SetForeColor(ink);
  canvas.SetFontSize(kUmPageFontPoints);
  return f * height;
}

// The figures are worked out before the printer is touched, and a refused frame leaves without
// ending a document.
void PrintUmSummaryPage(const UmClass& bridges) {
  const UValueSummaryTable table = UmSummaryFigures(bridges);
  if (!PrintUValuePageFrame(UmPageText(kUmSummaryPageTitleText))) return;
  PrintSummaryTableAt(table, kSummaryPageTopCm);
  UmPageEnd();
}

// Also returns false when the page frame fails, not just when the user declines the empty page.
bool PrintUmInputPage(const UmClass& bridges) {
  const BridgeGroupKind kinds[] = {BridgeGroupKind::Point, BridgeGroupKind::Linear, BridgeGroupKind::Area};
  int groups = 0;
  for (BridgeGroupKind kind : kinds) groups += BridgeGroupCount(bridges, kind);
  if (groups == 0) {
    if (MsgBox(UmPageText(kUmInputEmptyQuestionText), vbYesNo, UmPageText(kUmInputEmptyQuestionTitleText)) != vbYes)
      return false;
    if (!PrintUValuePageFrame(UmPageText(kUmInputPageTitleText))) return false;
    UmPageEnd();
    return true;
  }
  // The frame has to stand before the lists are placed. The summary is added just when the top
  // computed from the lists equals kUmInputSummaryTopCm exactly, so a value merely close to it
  // leaves the table out.
  if (!PrintUValuePageFrame(UmPageText(kUmInputPageTitleText))) return false;
  // The lists of the working set; the table of the same set where they leave room for it.
  if (SummaryTopBelowLists(PrintBridgeGroupLists(bridges)) == kUmInputSummaryTopCm)
    PrintSummaryTableAt(UmSummaryFigures(bridges), kUmInputSummaryTopCm);
  UmPageEnd();
  return true;
}

}  // namespace qn7
