#pragma once
// The report generator's main command and its two neighbours: generating (read every project of
// the report unless the memory already holds that reading, write the log, fill a copy of the
// template with the values and the charts, save it and open it with the user's word processor),
// opening the template itself for editing, and the reading on its own.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "runtime/types.h"

namespace qn7 {

class ReportGenerateSession;
struct ReportDefinition;

// The window's chart: the picture of graph g (1..GraphNr) drawn from the value memory; empty when
// the chart cannot be drawn (the graph's mark is then left as it is).
struct ReportChartLinks {
  std::function<std::optional<ImageData>(ReportGenerateSession&, Integer g)> ChartPicture;
};
ReportChartLinks& reportChartLinks();

struct ReportRunResult {
  bool written = false;
  std::filesystem::path document;  // the filled copy, when written
  std::vector<std::string> loadView;  // the reading's lines, when a reading ran
};

// Where the filled copy goes: the report's folder and file name when it is to be saved (a ".doc"
// name becomes ".docx"), else the temporary folder with the template's name and `stamp`.
std::filesystem::path ReportOutputPath(const ReportDefinition& def, const std::string& stamp);
// Local time as yyyymmdd_hhmmss.
std::string ReportTimeStamp();

// The whole generation. Bad input (no template, a damaged one, a project that could not be read,
// no folder or name to save in, a refused replacement) gets a message and writes nothing.
ReportRunResult GenerateReport(ReportGenerateSession& session);
// Opens the template with the user's program; a missing file is a message.
bool EditReportTemplate(const std::string& templatePath);
// "Receive data": the reading into the session's memory; the lines for the window's list.
std::vector<std::string> ReceiveReportData(ReportGenerateSession& session);

// "Print all": every variable of the result catalogue with its groups and values, written whole
// to av.txt in the temporary folder (an earlier dump is replaced only by a complete one). The
// user is told where it went, or why it could not be written. The file's path, or empty.
std::filesystem::path PrintAllReportVariables();

// Installs generating and editing as the window's commands.
void InstallReportGenerateLinks();

}  // namespace qn7
