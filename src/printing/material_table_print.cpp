/*
 * Prints the material table as a plain list, with page frame, page number and column headings
 * repeated on each page. PrintMaterialTable takes the rows in table order, has
 * MaterialPrintCellsOf turn each into four texts and sets them at fixed column positions. The
 * material's kind decides which figures are shown and with what unit. A callback after each row
 * lets the caller follow the printing and leave the page's row loop.
 */
#include "printing/material_table_print.h"

#include <algorithm>

#include "model/envelope/material_library.h"
#include "model/envelope/material_table_work.h"
#include "platform/printer.h"
#include "printing/form_sheet.h"
#include "printing/print_cells.h"
#include "printing/print_job.h"
#include "printing/printer_preparation.h"
#include "results/output/result_output_links.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "settings/language_texts.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kMaterialPrintTitleText = 681;
constexpr Integer kMaterialPrintPageText = 682;
constexpr Integer kMaterialPrintHeadingTexts[] = {683, 684, 685, 686};
constexpr Integer kMaterialPrintConductingText = 687;
constexpr Integer kMaterialPrintAirGapText = 675;
constexpr Integer kMaterialPrintResistanceText = 690;
// The name column is wider than the others because it holds the row number as well as the name.
constexpr double kMaterialPrintNameWidthCm = 7.0;
constexpr double kMaterialPrintCellWidthCm = 4.0;
constexpr double kMaterialPrintLabelWidthCm = 7.0;
constexpr double kMaterialPrintCellHeightCm = 0.6;

std::string MaterialPrintText(Integer n) { return popt().Language().Strings(n); }

// A heading shared with a window's caption loses its access-key mark on paper ("&&" stays "&").
std::string MaterialPrintHeading(Integer n) {
  const std::string text = MaterialPrintText(n);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A doubled mark gives one "&" and skips its partner; a single one is dropped, also at the end
    // of the text. "&Name" becomes "Name" and "A && B" becomes "A & B".
    if (text[i] == '&' && i + 1 < text.size() && text[i + 1] == '&') {
      out += '&';
      ++i;
    } else if (text[i] != '&') {
      out += text[i];
    }
  }
  return out;
}

// A text cell without frame, 8 points, made smaller until it fits the width.
void MaterialPrintCell(const std::string& text, double leftCm, double topCm, double widthCm) {
  // Kinds without a value or a thickness leave that cell empty, and nothing is drawn for it.
  if (text.empty()) return;
  FieldFonts f;
  f.labelSize = f.valueSize = kMaterialPrintFontPoints;
  double x = leftCm, y = topCm;
  PrintTextField(text, "", x, y, widthCm, kMaterialPrintCellHeightCm, 1, 0, f);
}

void MaterialPrintPageHead(int page) {
  // The break comes before a following page, not after a finished one, so the first page uses the
  // sheet as it stands and no blank page trails the last. `page` counts from 0, the printed number
  // from 1.
  if (page > 0) SheetPageBreak();
  PrintBlankett(MaterialPrintText(kMaterialPrintTitleText), 0, std::string(), false);
  MaterialPrintCell(MaterialPrintText(kMaterialPrintPageText) + CStr(static_cast<Long>(page + 1)), kMaterialPrintLeftCm,
                    kMaterialPrintLabelTopCm, kMaterialPrintLabelWidthCm);
  // Same column order as kMaterialPrintHeadingTexts and as the cells in PrintMaterialTable: name,
  // kind, value, thickness.
  const double lefts[] = {kMaterialPrintLeftCm, kMaterialPrintKindLeftCm, kMaterialPrintValueLeftCm,
                          kMaterialPrintThicknessLeftCm};
  for (int c = 0; c < 4; ++c)
    MaterialPrintCell(MaterialPrintHeading(kMaterialPrintHeadingTexts[c]), lefts[c], kMaterialPrintHeadingTopCm,
                      kMaterialPrintCellWidthCm);
}

}  // namespace

// A count of zero or below gives 0 + 1 = 1 page, so an empty table still prints its headings.
int MaterialPrintPages(int materials) { return std::max(0, materials) / kMaterialPrintRowsPerPage + 1; }

// `r` counts from the top of the page, not from the start of the table.
double MaterialPrintRowTopCm(int r) { return kMaterialPrintFirstRowTopCm + kMaterialPrintRowStepCm * r; }

MaterialPrintCells MaterialPrintCellsOf(int p, const MaterialTableRow& row) {
  MaterialPrintCells cells;
  // The number is the row's index in the table, counted from 0 and running on across pages: index
  // 12 prints as "12 " and the name.
  cells.name = Format(static_cast<Long>(p), "0 ") + row.name;
  const std::string value = CStr(row.value);
  const std::string thickness = CStr(row.thickness);
  switch (row.kind) {
    case kMaterialConducting:
      cells.kind = MaterialPrintText(kMaterialPrintConductingText);
      cells.value = value + " [W/m,K]";
      cells.thickness = thickness + " [mm]";
      break;
    // An air gap shows its thickness only; cells.value stays empty. A fixed resistance does the
    // reverse.
    case kMaterialAirGap:
      cells.kind = MaterialPrintText(kMaterialPrintAirGapText);
      cells.thickness = thickness + " [mm]";
      break;
    case kMaterialFixedResistance:
      cells.kind = MaterialPrintText(kMaterialPrintResistanceText);
      cells.value = value + " [m²/W]";
      break;
    // An unknown kind is not hidden: its number stands in the kind column, with both figures and
    // no units.
    default:
      cells.kind = CStr(row.kind);
      cells.value = value;
      cells.thickness = thickness;
      break;
  }
  return cells;
}

// Returns the number of rows printed, counting the one after which afterRow returned true. 0 can
// mean an empty table as well as a printer that was not prepared.
int PrintMaterialTable(const MaterialTableWork& table, const std::function<bool()>& afterRow) {
  const bool preview = popt().prints().preview;
  if (!preview && !PreparePrinter(0, kResultPrintFrameColor, 0, kResultPrintPageColor)) return 0;
  const int n = table.Count();
  const int pages = MaterialPrintPages(n);
  int printed = 0;
  for (int page = 0; page < pages; ++page) {
    MaterialPrintPageHead(page);
    const int first = kMaterialPrintRowsPerPage * page;
    const int end = std::min(first + kMaterialPrintRowsPerPage, n);
    for (int i = first; i < end; ++i) {
      const double top = MaterialPrintRowTopCm(i - first);
      // The table index i gives the number and the row, while the height uses the place on the
      // page, i - first.
      const MaterialPrintCells cells = MaterialPrintCellsOf(i, table.Row(i));
      MaterialPrintCell(cells.name, kMaterialPrintLeftCm, top, kMaterialPrintNameWidthCm);
      MaterialPrintCell(cells.kind, kMaterialPrintKindLeftCm, top, kMaterialPrintCellWidthCm);
      MaterialPrintCell(cells.value, kMaterialPrintValueLeftCm, top, kMaterialPrintCellWidthCm);
      MaterialPrintCell(cells.thickness, kMaterialPrintThicknessLeftCm, top, kMaterialPrintCellWidthCm);
      ++printed;
      // The callback may be left empty; calling an empty std::function would throw.
      if (afterRow && afterRow()) break;
    }
    if (printed < end) break;  // aborted: the job ends after that row
  }
  if (!preview) CurrentPrinter().EndDoc();
  return printed;
}

}  // namespace qn7
