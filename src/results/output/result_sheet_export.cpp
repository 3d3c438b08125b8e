/*
 * Writes the result figures bar by bar to a worksheet and hands that sheet on as a workbook file
 * or as clipboard text. CopyToExcel_Click makes the workbook and passes its sheet to
 * WriteResultSheet, which decides the sheet rows and lets a ResultPage place texts and figures.
 * The figures come from the shared bar store and are converted to the units in the program
 * settings, while the row captions are read from the result window, so that window must exist
 * first. The row numbers are fixed, and the clipboard range depends on them.
 */
#include "results/output/result_sheet_export.h"

#include <cstdint>
#include <exception>
#include <filesystem>

#include "common/app_state.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "model/geometry/floor_area_units.h"
#include "model/input/pv_input.h"
#include "model/results/result_bar_store.h"
#include "platform/clipboard.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "platform/spreadsheet.h"
#include "platform/spreadsheet_xlsx.h"
#include "platform/system_values.h"
#include "storage/project_sheet_head.h"
#include "results/output/result_output_links.h"
#include "results/window/result_window_vars.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"
#include "settings/user_files.h"

namespace qn7 {

namespace {

constexpr Integer kPowersText = 2875;
constexpr Integer kEnergiesText = 2871;
constexpr Integer kNetPowersText = 2917;
constexpr Integer kNetEnergiesText = 2918;
constexpr Integer kExportFailedText = 9541;
constexpr Integer kExportTitleText = 3524;
// Heads of the day, night and total columns.
constexpr Integer kColumnHeads[] = {481, 480, 2876};

constexpr int kShownRows = 16;  // result rows 0..15 under Desc_E
// Store rows 16 and 17 hold the net need. They follow straight after the sixteen shown rows and
// are written only when ShowBuildingNetNeed is set.
constexpr int kNetRowFirst = 16;
constexpr int kNetRowLast = 17;
constexpr std::int32_t kBusyColor = 255;
// The high bit marks a system colour, so the value is above the signed 32-bit range and has to be
// cast from unsigned.
constexpr std::int32_t kButtonFaceColor = static_cast<std::int32_t>(0x8000000Fu);
constexpr const char* kFigureFormat = "0.00";

// Keeps a reference to the sheet, so it must not outlive it. A bar takes three columns, and a
// fourth stays empty before the next bar.
class ResultPage {
 public:
  ResultPage(Worksheet& sheet, Integer bars) : sheet_(sheet), bars_(bars) {}

  void Text(Long row, Long column, const std::string& text, bool bold = false) {
    sheet_.SetFormula(row, column, Variant(text));
    if (bold) sheet_.SetBold(CellRange{row, column, row, column}, true);
  }
  // The cell keeps the unrounded number; the format only limits what is displayed to two decimals.
  void Figure(Long row, Long column, Single value) {
    sheet_.SetFormula(row, column, Variant(value));
    sheet_.SetNumberFormat(CellRange{row, column, row, column}, kFigureFormat);
  }
  // First column of bar `bar` (1-based): B, F, J ...
  static Long BarColumn(int bar) { return 2 + 4 * (bar - 1); }

  // A heading in column A with the unit in brackets, and the bars' names beside it.
  void Heading(Long row, Integer text, const std::string& unit) {
    Text(row, 1, ResText(text) + " [" + unit + "]", true);
    // A single bar needs no name to tell it apart. From two bars on, each name stands over the
    // middle one of its bar's three columns.
    if (bars_ <= 1) return;
    for (int bar = 1; bar <= bars_; ++bar)
      Text(row, BarColumn(bar) + 1, ResultBars().GetStaplename(static_cast<Integer>(bar)).ToString());
  }
  void ColumnHeads(Long row, bool bold) {
    for (int bar = 1; bar <= bars_; ++bar)
      for (int k = 0; k < 3; ++k) Text(row, BarColumn(bar) + k, ResText(kColumnHeads[k]), bold);
  }
  // Memory row `memoryRow` of every bar, kinds first..first+2, at sheet row `row`.
  void Figures(Long row, int memoryRow, Integer firstKind) {
    const ProgramSettings& ps = popt();
    // Kinds 1 to 3 are powers and 4 to 6 energies, so the first kind settles the conversion for
    // all three columns; callers pass 1 or 4.
    const bool energy = firstKind >= 4;
    for (int bar = 1; bar <= bars_; ++bar) {
      for (int k = 0; k < 3; ++k) {
        const Single stored = ResultBars().StoredDataMem_Pub(static_cast<Integer>(memoryRow), static_cast<Integer>(bar),
                                                             static_cast<Integer>(firstKind + k));
        const Single shown = energy ? ToEnergyUnit(stored, static_cast<double>(ps.StaplesPropESort))
                                    : ToPowerUnit(stored, static_cast<double>(ps.StaplesPropPSort));
        Figure(row, BarColumn(bar) + k, shown);
      }
    }
  }

 private:
  Worksheet& sheet_;
  Integer bars_;
};

}  // namespace

void WriteResultSheet(Worksheet& sheet, const FormAccess& res) {
  const ProgramSettings& ps = popt();
  const Integer bars = ps.StaplesPropNrOfCol;
  ResultPage page(sheet, bars);
  WriteProjectSheetHead(sheet, 1);

  page.Heading(2, kPowersText, ps.StaplesPropPSortText);
  page.ColumnHeads(3, true);
  // Powers fill sheet rows 4 to 19 and the energies below fill rows 23 to 38. Moving either block
  // also means changing kResultSheetClipboardRange, which stops at row 38.
  for (int r = 0; r < kShownRows; ++r) {
    page.Text(4 + r, 1, res.Caption(ControlId("Desc_E", r)));
    page.Figures(4 + r, r, 1);
  }

  page.Heading(21, kEnergiesText, ps.StaplesPropESortText);
  page.ColumnHeads(22, true);
  for (int r = 0; r < kShownRows; ++r) {
    page.Text(23 + r, 1, res.Caption(ControlId("Desc_E", r)));
    page.Figures(23 + r, r, 4);
  }

  if (ps.ShowBuildingNetNeed != 0) {
    page.Heading(39, kNetPowersText, ps.StaplesPropPSortText);
    page.ColumnHeads(40, false);
    page.Figures(41, kNetRowFirst, 1);
    page.Figures(42, kNetRowLast, 1);
    page.Heading(44, kNetEnergiesText, ps.StaplesPropESortText);
    page.ColumnHeads(45, false);
    page.Figures(46, kNetRowFirst, 4);
    page.Figures(47, kNetRowLast, 4);
  }
  sheet.SetColumnWidth(1, 1, 15);
}

void CopyToExcel_Click() {
  FormAccess* res = ResultWindowForm();
  if (res == nullptr) return;
  const ControlId form("");
  res->SetBackColor(form, kBusyColor);
  try {
    Workbook book;
    MemoryWorksheet& sheet = book.AddSheet(IsEnglishLanguage() ? "Sheet1" : "Blad1");
    WriteResultSheet(sheet, *res);
    // Any setting other than 1 takes the workbook file route.
    if (popt().ExcelExportToClipboard == 1) {
      const CellRange range = ParseCellRange(kResultSheetClipboardRange);
      sheet.Select(range);
      clipboard().Clear();
      clipboard().SetText(RangeAsText(sheet, range));
    } else {
      const std::filesystem::path file = OpenWorkbookForUser(book, IsEnglishLanguage() ? "Results" : "Resultat");
      appState().Ps_ExcelApplication = file.string();
    }
  } catch (const std::exception& e) {
    MsgBox(ResText(kExportFailedText) + e.what(), vbExclamation, ResText(kExportTitleText));
  }
  // Reached after success and after a caught failure alike, so the busy colour does not stay on
  // the window.
  res->SetBackColor(form, kButtonFaceColor);
}

}  // namespace qn7
