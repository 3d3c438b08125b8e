/*
 * Draws the U-value summary table on a canvas and prints tables as pictures inside the page frame.
 * DrawUValueSummary works in the panel's own twips, scaled by one factor and shifted to the given
 * corner. PrintTableAsPicture supplies a recording canvas of the room left on the page, so the
 * drawing function shrinks itself to fit, and then trims the picture to what was drawn. PrintUval1
 * runs the whole job: table, frame, picture, end of document.
 */
#include "printing/u_value_summary_page.h"

#include <algorithm>
#include <functional>
#include <string>

#include "model/envelope/u_value_summary.h"
#include "platform/canvas.h"
#include "platform/printer.h"
#include "printing/form_sheet.h"
#include "printing/pages/u_value_pages.h"
#include "printing/picture_print.h"
#include "printing/printer_preparation.h"
#include "results/output/result_output_links.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr double kSummaryFontPoints = 8.0;
constexpr double kSummaryUmFontPoints = 12.0;
// An inch is 1440 twips or 2.54 cm, which makes about 567 twips per centimetre.
constexpr double kTwipsPerCm = 1440.0 / 2.54;
constexpr double kFrameClearanceCm = 0.1;

// A negative net area crosses the table out: "Areafel!" in its upper-left corner and two lines
// across the figures, one rising and one falling, panel twips.
constexpr char kAreaErrorText[] = "Areafel!";
constexpr double kAreaErrorLeft = 120, kAreaErrorTop = 120, kAreaErrorWidth = 1575;
constexpr double kAreaErrorPoints = 13.5;
struct AreaErrorLine {
  double x1, y1, x2, y2;
};
constexpr AreaErrorLine kAreaErrorLines[] = {{851, 5626, 10743, 1080}, {1558, 1080, 10743, 4908}};

void PrintAt(Canvas& canvas, double x, double y, const std::string& text) {
  canvas.SetCurrentX(x);
  canvas.SetCurrentY(y);
  canvas.Print(text, PrintEnd::SameLine);
}

}  // namespace

double DrawUValueSummary(Canvas& canvas, const UValueSummaryTable& table, double leftTwips, double topTwips) {
  canvas.SetScaleMode(scale_mode::Twips);
  const double room = canvas.WidthTwips() - leftTwips;
  // Shrinks but never enlarges. With room for half the panel width the factor is 0.5 and the 8
  // point text becomes 4 point; with no room at all it stays 1.
  const double f = room > 0.0 && room < kSummaryPanelWidth ? room / kSummaryPanelWidth : 1.0;
  const auto X = [&](double x) { return leftTwips + f * x; };
  const auto Y = [&](double y) { return topTwips + f * y; };
  const Language& texts = popt().Language();
  // Kept because the figures are drawn in row colours; captions, crossing lines and the canvas
  // left to the caller use this colour.
  const Long ink = canvas.ForeColor();
  canvas.SetFontSize(kSummaryFontPoints * f);
  canvas.SetFontBold(false);

  for (int p = 0; p < kUValueSummaryColumns; ++p) {
    const std::string header = texts.Strings(kUValueSummaryColumnTexts[static_cast<std::size_t>(p)]);
    const double centre = SummaryColumnLeft(p) + SummaryCellWidth(p) / 2;
    // TextWidth measures in the font already scaled by `f`, so the width must not be scaled again.
    // The font size therefore has to be set before text is measured.
    PrintAt(canvas, X(centre) - canvas.TextWidth(header) / 2, Y(kSummaryHeaderTop), header);
  }
  for (int row = 0; row < kUValueSummaryRows; ++row) {
    const double top = kSummaryRowTops[static_cast<std::size_t>(row)];
    // Colour and size are set anew for each row, since the figures of the row before may have
    // changed both.
    canvas.SetForeColor(ink);
    canvas.SetFontSize(kSummaryFontPoints * f);
    PrintAt(canvas, X(kSummaryLetterLeft), Y(top), std::string(1, static_cast<char>('A' + row)));
    const std::string caption = texts.Strings(kUValueSummaryRowTexts[static_cast<std::size_t>(row)]);
    // Right-aligned: the caption ends 60 panel twips before the first column, whatever its length
    // in the chosen language.
    PrintAt(canvas, X(kSummaryFirstColumnLeft - 60) - canvas.TextWidth(caption), Y(top), caption);
    canvas.SetForeColor(SummaryRowColour(row));
    for (int p = 0; p < kUValueSummaryColumns; ++p) {
      if (!table.Shown(row, p)) continue;
      const bool um = row == kSummaryUm && p == kUValueSummarySum;
      canvas.SetFontSize((um ? kSummaryUmFontPoints : kSummaryFontPoints) * f);
      const std::string figure = UValueSummaryFigure(table.at(row, p));
      const double centre = SummaryColumnLeft(p) + SummaryCellWidth(p) / 2;
      PrintAt(canvas, X(centre) - canvas.TextWidth(figure) / 2, Y(top), figure);
    }
  }
  canvas.SetForeColor(ink);
  if (table.negativeNetArea) {
    canvas.SetFontBold(true);
    canvas.SetFontSize(kAreaErrorPoints * f);
    const std::string error = CaptionByLanguage(kAreaErrorText, "Area error!");
    const double w = canvas.TextWidth(error);
    // Centres the text in its scaled box; `w` is already at the scaled size, so only the box width
    // is multiplied by `f`.
    PrintAt(canvas, X(kAreaErrorLeft) + (f * kAreaErrorWidth - w) / 2, Y(kAreaErrorTop), error);
    canvas.SetFontBold(false);
    for (const AreaErrorLine& l : kAreaErrorLines) canvas.Line(X(l.x1), Y(l.y1), X(l.x2), Y(l.y2), ink);
  }
  canvas.SetFontSize(kSummaryFontPoints);
  return f * kSummaryPanelHeight;
}

bool PrintUValuePageFrame(const std::string& title) {
  // The printer is prepared for paper only; a preview skips the dialog and so cannot be cancelled
  // here.
  if (!popt().prints().preview && !PreparePrinter(0, kResultPrintFrameColor, 0, kResultPrintPageColor)) return false;
  PrintBlankett(title, 1, std::string(), false);
  return true;
}

double PrintTableAsPicture(double leftCm, double topCm, double naturalWidthTwips,
                           const std::function<double(Canvas&)>& draw) {
  // The table is drawn on a picture from its corner to 1 mm short of the printable area's far
  // edges, so that a wide table shrinks to the page's width; the picture then ends where the
  // table does. A picture's ground is opaque: reaching the area's edge, where the page frame's
  // line runs, it covered the line (half of it on paper, all of it on the preview's pixels).
  const PrinterProp& p = popt().prints();
  // With a right edge of 19 cm and a left of 1.6, 17.3 cm remain, about 9808 twips. The floor of 1
  // keeps the canvas size positive, and for the height it also keeps the bounds of the clamp below
  // in order.
  const double width = std::max(1.0, (p.Max_X - kFrameClearanceCm - leftCm) * kTwipsPerCm);
  const double height = std::max(1.0, (p.Max_Y - kFrameClearanceCm - topCm) * kTwipsPerCm);
  RecordingCanvas canvas(width, height);
  const double drawn = draw(canvas);
  Picture picture = canvas.Snapshot();
  if (picture.drawing) {
    // The page is copied, cut to the table's size and made into a new picture, so the snapshot's
    // own drawing is not altered. The width is the natural one unless the page is narrower.
    CanvasPage page = *picture.drawing;
    page.widthTwips = std::min(width, naturalWidthTwips);
    page.heightTwips = std::clamp(drawn, 1.0, height);
    picture = Picture::FromDrawing(std::move(page));
  }
  double w = 0, h = 0;
  PrintPictureBox(picture, leftCm, topCm, 1, w, h);
  // The height as drawn, without the clamping applied to the picture.
  return drawn;
}

void PrintUval1(UmClass& bridges, const std::string& title) {
  // The table is worked out before the printer is touched; if the dialog is then cancelled,
  // nothing is drawn and no job is ended.
  const UValueSummaryTable table = UValueSummaryOf(bridges);
  if (!PrintUValuePageFrame(title)) return;
  PrintSummaryTableAt(table, kSummaryPageTopCm);
  if (!popt().prints().preview) CurrentPrinter().EndDoc();
}

}  // namespace qn7
