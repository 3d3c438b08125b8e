#include "printing/building_report_print.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "model/geometry/fasade_data.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/qn7_arch_file.h"
#include "platform/printer.h"
#include "printing/form_sheet.h"
#include "printing/printer_preparation.h"
#include "results/output/result_output_links.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kReportTitleText = 7102;
constexpr int kLinesPerPage = 40;
// The line table every report gets; a longer report gets a longer one.
constexpr std::size_t kLineTableSize = 10000;
constexpr double kLineLeftCm = 3.0;
constexpr double kFirstLineTopCm = 7.0;
constexpr double kLineStepCm = 0.4;

// At least as many lines as the report can write: the bodies' nine lines, each facade-data
// record's kind and temperature lines and one line a construction part, three lines a
// construction, and the headings between.
std::size_t ReportLineBound(const QN7ArchFile& document) {
  std::size_t bound = 9 * static_cast<std::size_t>(std::max<Integer>(document.CubeNr, 0)) + 3;
  for (int j = 1; j <= document.FasadeDataNr() && j <= QN7ArchFile::kFasadeDataMax; ++j) {
    bound += 2;
    if (const auto record = document.FasadeDataAt(j)) bound += static_cast<std::size_t>(std::max<Integer>(record->ConstructNr, 0));
  }
  return bound + 3 + 3 * static_cast<std::size_t>(std::max<Integer>(document.ConstructNr(), 0));
}

// Lines first + 1 .. first + 40; positions past the report stay empty.
void PrintPageLines(Printer& printer, const std::vector<std::string>& lines, std::size_t first) {
  for (int i = 1; i <= kLinesPerPage; ++i) {
    const std::size_t index = first + static_cast<std::size_t>(i);
    printer.SetCurrentX(kLineLeftCm);
    printer.SetCurrentY(kFirstLineTopCm + kLineStepCm * i);
    printer.Print(index < lines.size() ? lines[index] : std::string());
  }
}

}  // namespace

void PrintBuildingReport(PlanModel& plan) {
  QN7ArchFile& document = plan.Document();
  std::vector<std::string> lines(std::max(kLineTableSize, ReportLineBound(document) + kLinesPerPage));
  Integer n = 0;
  document.Printme(n, lines);

  const std::string title = popt().Language().Strings(kReportTitleText);
  if (!PreparePrinter(0, kResultPrintFrameColor, 0, kResultPrintPageColor)) return;
  Printer& printer = CurrentPrinter();
  try {
    if (n < kLinesPerPage + 1) {
      PrintBlankett(title, 1, std::string(), false);
      PrintPageLines(printer, lines, 0);
      printer.EndDoc();
      return;
    }
    const int pages = (n - 1) / kLinesPerPage + 1;
    const std::string pagedTitle = title + ", " + CStr(static_cast<Long>(pages)) + "sidor";
    for (int k = 0; k < pages; ++k) {
      PrintBlankett(pagedTitle, 1, std::string(), false);
      PrintPageLines(printer, lines, static_cast<std::size_t>(kLinesPerPage) * static_cast<std::size_t>(k));
      printer.EndDoc();
    }
  } catch (...) {
    printer.KillDoc();
    throw;
  }
}

}  // namespace qn7
