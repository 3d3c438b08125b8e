/*
 * Composes one page from a MonthOperationPage: the page frame first, then a chart picture for each
 * of seven groups, then the same groups again as table rows. Chart d and table group i = d + 1 are
 * placed by separate formulas that share a 2 cm pitch and an extra centimetre after the first
 * group, so a change to one must be made to the other.
 */
#include "printing/month_operation_print.h"

#include <string>

#include "platform/message_box.h"
#include "printing/diagrams/diagram_target.h"
#include "printing/form_sheet.h"
#include "printing/picture_print.h"
#include "printing/print_cells.h"
#include "printing/print_target.h"
#include "results/output/month_operation_page.h"
#include "runtime/runtime_error.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/form_translation.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Each head in two lines, Swedish and English.
constexpr const char* kMonthPrintHeads[7][2][2] = {{{"", ""}, {"", ""}},
                                                   {{"Belysning", ""}, {"Lighting", ""}},
                                                   {{"Person", ""}, {"Persons", ""}},
                                                   {{"Maskiner", ""}, {"Equipment", ""}},
                                                   {{"Solin-", "strålning"}, {"Solar", "radiation"}},
                                                   {{"Varm-", "vatten"}, {"Hot", "water"}},
                                                   {{"Externa", "elbrukare"}, {"External", "el. users"}}};
// Entry 0 is the total and entries 1 to 12 the months, in the same order as the inner index of
// content.texts, because one loop variable reads both.
constexpr const char* kMonthPrintRows[2][13] = {
    {"Totalt", "Jan", "Feb", "Mar", "Apr", "Maj", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dec"},
    {"Total", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}};

void MonthPrintCell(const std::string& text, double x, double y, double width) {
  PrintPlainCell(text, x, y, width, 1, 10, false, false, 1, -1);
}

void MonthOperationBody(const MonthOperationPage& content) {
  printState().PrintProgressCount = 0;
  const std::size_t language = IsEnglishLanguage() ? 1 : 0;
  PrintBlankett(CaptionByLanguage(kMonthOperationPrintTitle, "Monthly operating times"), std::nullopt, std::nullopt,
                false);
  // Chart tops: d = 0 gives 5 cm, d = 1 gives 2 + 5 + 1 = 8 cm and d = 6 gives 18 cm. The first
  // line of each table group falls half a centimetre below its chart's top.
  for (int d = 0; d < 7; ++d) {
    double width = 0, height = 0;
    // Each chart keeps a preview slot of its own, so that the preview shows all seven.
    PrintPictureBox(MonthOperationChartPicture(content, d), 12, 2.0 * d + 5 + (d > 0 ? 1 : 0),
                    static_cast<Integer>(1 + d), width, height);
  }
  // Group 1 has its lines at 5.5 and 6 cm, group 2 at 8.5 and 9 cm. Without the extra centimetre
  // group 2 would begin at 7.5 cm, on top of its own heading.
  for (int i = 1; i <= 7; ++i) {
    const double extra = i > 1 ? 1 : 0;
    const double y1 = 2.0 * i + 3.5 + extra, y2 = 2.0 * i + 4 + extra;
    if (i == 1)
      MonthPrintCell(CaptionByLanguage("Drift för hela byggnaden olika kalendermånader",
                                       "Operation of the whole building in each calendar month") +
                         content.unit,
                     2, 4.5, 12);
    if (i == 2)
      MonthPrintCell(CaptionByLanguage("Drift för olika brukare vid olika kalendermånader",
                                       "Operation of each kind of use in each calendar month") +
                         content.unit,
                     2, 7.5, 12);
    MonthPrintCell(kMonthPrintHeads[i - 1][language][0], 2, y1, 2);
    MonthPrintCell(kMonthPrintHeads[i - 1][language][1], 2, y2, 2);
    for (int w = 0; w <= 12; ++w) {
      // Columns stand 1.2 cm apart and are 1 cm wide: the total at 4 cm, December at 1.2 * 12 + 4
      // = 18.4 cm.
      MonthPrintCell(kMonthPrintRows[language][w], 1.2 * w + 4, y1, 1);
      MonthPrintCell(content.texts[static_cast<size_t>(i - 1)][static_cast<size_t>(w)], 1.2 * w + 4, y2, 1);
    }
  }
  if (!popt().prints().preview) YieldToEvents();
}

}  // namespace

Picture MonthOperationChartPicture(const MonthOperationPage& content, int group) {
  constexpr double kTwipsPerCm = 1440.0 / 2.54;
  RecordingCanvas chart(kMonthChartWidthCm * kTwipsPerCm, kMonthChartHeightCm * kTwipsPerCm);
  // A group beyond the end of texts throws from at() here.
  DrawMonthOperationChart(chart, content.texts.at(static_cast<size_t>(group)), content.storedKind);
  return chart.Snapshot();
}

void PrintMonthOperation(const MonthOperationPage& content) {
  // An exception that is not a RuntimeError passes on to the caller.
  try {
    MonthOperationBody(content);
  } catch (const RuntimeError& e) {
    MsgBox("Error:" + e.Description(), vbOKOnly, kMonthOperationPrintErrorTitle);
  }
}

}  // namespace qn7
