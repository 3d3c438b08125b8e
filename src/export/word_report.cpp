#include "export/word_report.h"

#include <cmath>
#include <cstdint>
#include <system_error>

#include "platform/chart_control.h"
#include "platform/form_access.h"
#include "platform/system_values.h"
#include "platform/word_document.h"
#include "runtime/runtime_error.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/main_window_services.h"
#include "settings/user_files.h"

namespace qn7 {

namespace {

constexpr Integer kNoResultWindowText = 9965;
constexpr Integer kNoChartPictureText = 9966;

[[noreturn]] void RaiseReportError(Err number, Integer text) {
  throw RuntimeError(static_cast<int>(number), popt().Language().Strings(text), "MakeWordReport");
}

}  // namespace

std::filesystem::path ReportTemplateFile() { return std::filesystem::path(popt().SROOTDIR) / "Rapport" / "Rapport.docx"; }

namespace {

// The shipped template is written in Swedish: an English report gets its texts in English. A
// user's own template keeps its words; only the shipped texts are matched, the heading only as a
// paragraph of its own.
void EnglishTemplateTexts(WordDocument& report) {
  report.Replace("Diagrammet ovan är resultatfönstrets diagram när rapporten gjordes.",
                 "The chart above is the result window's chart when the report was made.");
  report.Replace("Energiberäkning med QN7", "Energy calculation with QN7");
  for (int n = 1; n <= report.ParagraphCount(); ++n)
    if (report.ParagraphText(n) == "Rapport") {
      report.Replace("Rapport", "Report");
      break;
    }
}

}  // namespace

std::filesystem::path WordReportFile() {
  return FreeFileName(ExportsFolder(), IsEnglishLanguage() ? "Report" : "Rapport", ".docx");
}

void MakeWordReport(const ImageData& chart, const std::filesystem::path& templateFile, const std::filesystem::path& target) {
  WordDocument report = WordDocument::Open(templateFile);
  if (IsEnglishLanguage()) EnglishTemplateTexts(report);
  if (report.ParagraphCount() < 1) report.AppendParagraph("");
  // The chart spans the text width, its own proportions kept: at its pixel size it ran past a
  // portrait page's margins.
  const std::int64_t width = report.TextWidthEmu();
  const std::int64_t height =
      chart.width > 0 ? std::llround(static_cast<double>(width) * chart.height / chart.width) : width / 2;
  report.InsertPicture(1, EncodePng(chart), width, height);
  std::error_code ignored;
  std::filesystem::create_directories(target.parent_path(), ignored);
  report.SaveAs(target);
}

std::filesystem::path MakeWordReport() {
  FormAccess* res = Forms().Find(kResultWindowFormName);
  if (res == nullptr) RaiseReportError(Err::ObjectNotSet, kNoResultWindowText);
  ChartControl& chart = ChartOf(*res, "ChartEP");
  clipboard().Clear();
  chart.CopyPicture();
  const std::optional<ImageData> picture = clipboard().GetImage();
  if (!picture || !picture->Valid()) RaiseReportError(Err::InvalidPropertyValue, kNoChartPictureText);
  const std::filesystem::path target = WordReportFile();
  MakeWordReport(*picture, ReportTemplateFile(), target);
  TellWhereTheDocumentWent(target);
  return target;
}

}  // namespace qn7
