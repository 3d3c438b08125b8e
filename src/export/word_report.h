#pragma once
// The short report document: the result window's energy chart at the start of a document made
// from the shipped report template, across the page's text width in its own proportions, saved as
// a new "Rapport.docx" ("Report.docx" in English) in the folder exports go to. The template stays
// as it is.
#include <filesystem>

#include "platform/clipboard.h"

namespace qn7 {

// The shipped template, "Rapport/Rapport.docx" in the program folder (SROOTDIR).
std::filesystem::path ReportTemplateFile();
// Where the next report is saved: "Rapport.docx" ("Report.docx") in ExportsFolder(), or
// "Rapport (2).docx" and so on when the name is taken, so that an earlier report stays as it was.
std::filesystem::path WordReportFile();

// Makes the report from the chart `ChartEP` of the open result window, passing the chart's
// picture through the clipboard as a copy command does, tells the user where it went and gives the
// saved file. A result window
// that is not open, a missing or damaged template or a document that cannot be saved raise a
// RuntimeError whose text says which; an existing report then stays as it was.
std::filesystem::path MakeWordReport();
// The document step of MakeWordReport for a picture in hand.
void MakeWordReport(const ImageData& chart, const std::filesystem::path& templateFile, const std::filesystem::path& target);

}  // namespace qn7
