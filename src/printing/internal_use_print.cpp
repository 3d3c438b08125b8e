/*
 * Draws the internal-loads table and spreads it over pages of up to four room types.
 * PrintInternalUse and PrintInternalUseJob both go through InternalUsePages, which builds the
 * titles, draws frame and table page by page and breaks between pages. The figures reach the table
 * through the callbacks of an InternalUseTableSource, so the project's data and a caller's own
 * data share one layout. The user day is read from the run tables while a page is drawn, so it has
 * to be set beforehand. A RuntimeError inside a table ends that table and the next page still
 * follows; one raised outside it ends the remaining pages.
 */
#include "printing/internal_use_print.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "model/input/bl_input.h"
#include "model/input/lv_input.h"
#include "model/input/ps_input.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "printing/diagrams/diagram_target.h"
#include "printing/form_sheet.h"
#include "printing/pages/page_form.h"
#include "printing/print_cells.h"
#include "printing/print_job.h"
#include "printing/print_target.h"
#include "printing/printer_preparation.h"
#include "results/output/result_output_links.h"
#include "printing/value_rows.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kInternalUseTitleText = 2561;
constexpr Integer kInternalUsePagedTitleText = 2562;
// Indexed by user day minus one: day 1 takes the first text, and InternalUsePages gives the second
// to whatever else USERDAY_I holds.
constexpr Integer kInternalUseUserDayTexts[] = {7563, 7564};
constexpr Integer kInternalUseRoomText = 2641;
constexpr Integer kInternalUseAreaText = 2673;
constexpr Integer kInternalUseKindTexts[] = {2642, 2643, 2644};
constexpr Integer kInternalUseFactorText = 2647;
constexpr Integer kInternalUseProductText = 2674;
// In the order of the load kinds, as kInternalUseKindTexts, not in the order of the text numbers;
// sorting them would put the wrong label on a sum.
constexpr Integer kInternalUseSumTexts[] = {2670, 2672, 2671};
constexpr Integer kInternalUseTotalText = 2573;
constexpr Integer kInternalUseHeadSummerText = 2662;
constexpr Integer kInternalUseHeadWinterText = 2661;
constexpr Integer kInternalUseDayText = 1022;
constexpr Integer kInternalUseNightText = 1023;
// Conditions in column order: (1,1), (2,1), (1,2), (2,2).
constexpr std::array<std::array<int, 2>, 4> kInternalUseColumns = {{{1, 1}, {2, 1}, {1, 2}, {2, 2}}};

std::string InternalUseText(Integer n) { return popt().Language().Strings(n); }

bool InternalUseToPaper() { return !popt().prints().preview; }

void InternalUseField(const std::string& text, double x, double y, double size, bool bold) {
  FieldFonts f;
  f.labelSize = f.valueSize = size;
  f.labelBold = f.valueBold = bold;
  PrintTextField(text, "", x, y, 4, 0.6, 1, 0, f);
}

// A room type's name stands left of the first column of figures ("Dag" at 8.7 cm), in the band
// between the room type's title and its first row. A name too long for one line at its own size
// wraps at word boundaries onto two, set smaller until the lines fit the band, so that all of it
// stays on the paper in its column and none of it runs into a figure.
constexpr double kInternalUseNameLeft = 1.5, kInternalUseNameRight = 8.5;  // cm
constexpr double kInternalUseNameBandTop = 0.15, kInternalUseNameBandHeight = 0.5;  // cm below the name's row top
constexpr Integer kInternalUseNamePoints = 8;

// Measures in the target's own units and divides by Scale_X1 and Scale_Y1 to get centimetres. The
// width handed to the wrapping is scaled the other way, because PageWrappedLines is given the
// target to measure with.
void InternalUseName(const std::string& name, double rowTop) {
  Printer& t = PrintTarget();
  if (PrintingToPaper()) StepPrintProgress();
  const PrinterProp& p = popt().prints();
  // A scale of zero would turn the divisions below into infinities; raised as a RuntimeError it
  // ends up in the message of PrintInternalUseTable instead.
  if (p.Scale_X1 == 0 || p.Scale_Y1 == 0) throw RuntimeError(Err::DivisionByZero);
  t.SetFontBold(true);
  t.SetFontItalic(false);
  const double indent = t.TextWidth("O") / p.Scale_X1;
  const double width = (kInternalUseNameRight - kInternalUseNameLeft - indent) * p.Scale_X1;
  std::vector<std::string> lines;
  double lineHeight = 0;
  // Wraps anew at each size, since smaller letters can need fewer lines. With 8 points and two
  // lines of 0.3 cm the text takes 0.6 cm, over the 0.5 cm band, so 7 points is tried. If no size
  // fits, the lines and height of 1 point are kept.
  for (Integer points = kInternalUseNamePoints; points >= 1; --points) {
    t.SetFontSize(points);
    lines = PageWrappedLines(t, name, width);
    lineHeight = t.TextHeight("Ag") / p.Scale_Y1;
    if (static_cast<double>(lines.size()) * lineHeight <= kInternalUseNameBandHeight) break;
  }
  double y = rowTop + kInternalUseNameBandTop +
             (kInternalUseNameBandHeight - static_cast<double>(lines.size()) * lineHeight) / 2;
  for (const std::string& line : lines) {
    double start = kInternalUseNameLeft + indent;
    double end = start + t.TextWidth(line) / p.Scale_X1;
    double top = y;
    double bottom = y + lineHeight;
    if (FitSpanX(start, end) && FitSpanY(top, bottom)) t.Print(line, PrintEnd::SameLine);
    y += lineHeight;
  }
}

void InternalUseRow(const std::string& label, const std::array<Single, 4>& v, const std::string& unit, double row,
                    bool boxed) {
  ValueRowFonts f;
  f.labelSize = f.valueSize = 8;
  double frame = boxed ? 1 : 0;
  PrintValueRow(2, value_mode::NonNegative, 4, label, {v[0], v[1], v[2], v[3], 0, 0, 0, 0}, unit, frame, 8, 18,
                row, f, std::nullopt, 0.4);
}

// Draws one block per room type and collects the products for the foot. The sums start at zero on
// each call, so with several pages each foot covers that page's room types and there is no grand
// total. An empty range (last below first) draws no block and a foot of zeros.
void InternalUseTableBody(Integer first, Integer last, const InternalUseTableSource& src) {
  const Integer u = runTables().USERDAY_I;
  std::array<std::array<Single, 4>, 3> sums{};
  YieldToEvents();
  for (Integer I = first; I <= last; ++I) {
    // Positions are counted in rows, 8.3 to a room type, and the headings turn them into
    // centimetres at 0.6 cm a row. The first block has b1 = -2, which puts its headings at 5.5 and
    // 5.9 cm; the second has b1 = 6.3 and headings at 10.48 and 10.88 cm.
    const double b1 = 8.3 * (I - first) - 2;
    const double head1 = 0.6 * b1 + 6.7;
    const double head2 = 0.6 * (b1 + 1) + 6.5;
    // A single room type gets neither number nor name. The test is on last, not on the count, so a
    // final page holding just room type 5 still shows them.
    if (last > 1) {
      // Decimals of the area are cut off, not rounded: 12.9 prints as 12.
      const std::string area = CStr(static_cast<Long>(std::floor(src.area(I))));
      InternalUseField(InternalUseText(kInternalUseRoomText) + CStr(static_cast<Long>(I)) + " (" + area +
                           InternalUseText(kInternalUseAreaText),
                       1.5, head1, 12, true);
    }
    InternalUseField(InternalUseText(kInternalUseHeadSummerText), 10, head1, 8, false);
    InternalUseField(InternalUseText(kInternalUseHeadWinterText), 15, head1, 8, false);
    if (last > 1) InternalUseName(src.name(I), head2);
    InternalUseField(InternalUseText(kInternalUseDayText), 8.7, head2, 8, false);
    InternalUseField(InternalUseText(kInternalUseNightText), 11.2, head2, 8, false);
    InternalUseField(InternalUseText(kInternalUseDayText), 13.7, head2, 8, false);
    InternalUseField(InternalUseText(kInternalUseNightText), 16.3, head2, 8, false);
    for (int j = 1; j <= 3; ++j) {
      const double bj = b1 + 2.16 * (j - 1);
      std::array<Single, 4> load{}, factor{}, product{};
      for (size_t c = 0; c < 4; ++c) {
        // k chooses day or night and m summer or winter, matching the headings above: day and
        // night of summer first, then of winter. Changing the column order means moving the
        // headings too.
        const auto [k, m] = kInternalUseColumns[c];
        load[c] = src.load(u, j, k, m, I);
        factor[c] = src.factor(u, j, k, m, I);
        // The effective load: 10 W/m² with a factor of 0.5 gives 5 W/m², and this product is what
        // the foot adds up.
        product[c] = factor[c] * load[c];
        sums[static_cast<size_t>(j - 1)][c] += product[c];
      }
      InternalUseRow(InternalUseText(kInternalUseKindTexts[j - 1]), load, "[W/m²]", bj + 1.75, true);
      InternalUseRow(InternalUseText(kInternalUseFactorText), factor, "[-]", bj + 2.5, true);
      InternalUseRow(InternalUseText(kInternalUseProductText), product, "[W/m²]", bj + 3.25, false);
    }
  }
  std::array<Single, 4> total{};
  for (int j = 0; j < 3; ++j) {
    for (size_t c = 0; c < 4; ++c) total[c] += sums[static_cast<size_t>(j)][c];
    // The foot has fixed rows, 32.25 to 33.75 and the total at 34.5, clear of the fourth block,
    // whose last row is 22.9 + 4.32 + 3.25 = 30.47. It therefore stays in place on a page with
    // fewer room types.
    InternalUseRow(InternalUseText(kInternalUseSumTexts[j]), sums[static_cast<size_t>(j)], "[W/m²]", 32.25 + 0.75 * j,
                   true);
  }
  InternalUseRow(InternalUseText(kInternalUseTotalText), total, "[W/m²]", 34.5, false);
}

void InternalUsePage(const std::string& title, Integer first, Integer last, const InternalUseTableSource& source) {
  PrintBlankett(title, std::nullopt, std::nullopt, false);
  if (InternalUseToPaper()) YieldToEvents();
  PrintInternalUseTable(first, last, source);
  if (InternalUseToPaper()) YieldToEvents();
}

// Up to four room types give one page, with the user day in its title when Bl_TwoZone is 1. More
// give numbered pages, whose titles carry no user day. Zero room types still print a page.
void InternalUsePages(Integer n, const InternalUseTableSource& source) {
  if (n <= kInternalUseRoomTypesPerPage) {
    std::string title = InternalUseText(kInternalUseTitleText);
    if (Bl().Bl_TwoZone == 1)
      title += " " + LCase(InternalUseText(kInternalUseUserDayTexts[runTables().USERDAY_I == 1 ? 0 : 1]));
    InternalUsePage(title, 1, n, source);
    return;
  }
  // Rounds up: 9 room types give (9 + 3) / 4 = 3 pages, holding 1 to 4, 5 to 8 and 9, with titles
  // ending in 1(3), 2(3) and 3(3).
  const Integer total = static_cast<Integer>((n + 3) / 4);
  for (Integer first = 1; first <= n; first = static_cast<Integer>(first + 4)) {
    const Integer last = std::min<Integer>(static_cast<Integer>(first + 3), n);
    const std::string title = InternalUseText(kInternalUsePagedTitleText) + CStr(static_cast<Long>((first - 1) / 4 + 1)) +
                              "(" + CStr(static_cast<Long>(total)) + ")";
    InternalUsePage(title, first, last, source);
    // Breaks only when another page follows, so the caller decides what comes after the last one.
    if (first + 4 <= n) SheetPageBreak();
  }
}

}  // namespace

// The callbacks read the stores when the table asks, so they give the figures as they stand at
// printing, not at this call.
InternalUseTableSource ProjectInternalUse() {
  InternalUseTableSource s;
  s.load = [](Integer u, Integer j, Integer k, Integer m, Integer I) { return Lv().Lv_Load.at(u, j, k, m, I); };
  s.factor = [](Integer u, Integer j, Integer k, Integer m, Integer I) { return Lv().Lv_SamEne.at(u, j, k, m, I); };
  s.area = [](Integer I) { return Lv().Lv_diff_area.at(I); };
  s.name = [](Integer I) { return Ps().Ps_Typename.at(I); };
  return s;
}

void PrintInternalUseTable(Integer first, Integer last, const InternalUseTableSource& source) {
  try {
    InternalUseTableBody(first, last, source);
  } catch (const RuntimeError& e) {
    MsgBox("Error:" + e.Description(), vbOKOnly, kInternalUseTableErrorTitle);
  }
}

// Has to agree with the split in InternalUsePages: 4 gives 1 page, 5 gives 2, 9 gives 3, and 0
// gives 1.
int InternalUsePageCount() {
  const int n = static_cast<int>(Lv().Ll_Max_rumstyper);
  return n <= kInternalUseRoomTypesPerPage ? 1 : (n + 3) / kInternalUseRoomTypesPerPage;
}

void PrintInternalUse() {
  try {
    InternalUsePages(CInt(Lv().Ll_Max_rumstyper), ProjectInternalUse());
  } catch (const RuntimeError& e) {
    MsgBox("Error:" + e.Description(), vbOKOnly, kInternalUseErrorTitle);
  }
}

void PrintInternalUseJob(Integer rooms, const InternalUseTableSource& source) {
  const bool preview = popt().prints().preview;
  if (!preview && !PreparePrinter(0, kResultPrintFrameColor, 0, kResultPrintPageColor)) return;
  try {
    InternalUsePages(rooms, source);
  } catch (const RuntimeError& e) {
    MsgBox("Error:" + e.Description(), vbOKOnly, kInternalUseErrorTitle);
  }
  // Stands after the catch so that a job interrupted by a RuntimeError is still ended.
  if (!preview) CurrentPrinter().EndDoc();
}

}  // namespace qn7
