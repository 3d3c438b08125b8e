#include "dialogs/printing/report_run.h"

#include <ctime>
#include <span>
#include <system_error>

#include "dialogs/printing/report_bars.h"
#include "dialogs/printing/report_generate.h"
#include "dialogs/printing/report_reading.h"
#include "export/word_fixture.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "platform/system_values.h"
#include "printing/report/report_definition.h"
#include "printing/report/report_log.h"
#include "printing/report/report_value_memory.h"
#include "results/data_container.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"

namespace qn7 {

namespace {

// "There is no template file of that name:"
constexpr Integer kReportTemplateMissingText = 9755;
// "The report was not made; these projects could not be read or calculated:"
constexpr Integer kReportProjectsUnreadText = 9756;
// "The report file exists already. Replace it?"
constexpr Integer kReportReplaceFileText = 9757;
// "The log file could not be written; the report was not made:"
constexpr Integer kReportLogFailedText = 9758;
// "The document could not be opened:"
constexpr Integer kReportOpenFailedText = 9759;

// "The list of all variables could not be written:"
constexpr Integer kPrintAllFailedText = 9256;
// "All variables with their groups and values were written to the file:"
constexpr Integer kPrintAllWrittenText = 9257;

std::string ReportRunText(Integer nr) { return popt().Language().Strings(nr); }

std::vector<std::string> ReportRunSimulationFiles(const ReportDefinition& def) {
  std::vector<std::string> files;
  for (Integer i = 1; i <= def.NrReffile; ++i) files.push_back(def.RefFiles(i));
  return files;
}

// What a reading depends on: the reference, the files, the variables' numbers and codes and the
// equations. A reading of the same key can be used again.
std::string ReportReadingKey(const ReportDefinition& def) {
  std::string key = def.ReferenceFile;
  const auto add = [&key](const std::string& part) {
    key += '\n';
    key += part;
  };
  for (const std::string& file : ReportRunSimulationFiles(def)) add(file);
  add("|");
  for (Integer v = 1; v <= def.TemplateVariableNr; ++v) add(std::to_string(def.NrVariable(v)) + def.CodeVariable(v));
  for (Integer e = 1; e <= def.EquationNr; ++e) add(def.Equation(2, e));
  return key;
}

struct ReportReadingRecord {
  const ReportValueMemory* memory = nullptr;
  std::string key;
  std::vector<std::string> failed;
};
ReportReadingRecord& ReportLastReading() {
  static ReportReadingRecord record;
  return record;
}

// The window's example views relabel column 1 "Present ref"; a reading never does. A reading
// that missed a file is made again: the file may be there now.
bool ReportMemoryHoldsReading(const ReportValueMemory& memory, const ReportDefinition& def) {
  const ReportReadingRecord& last = ReportLastReading();
  return memory.DataReadFlag == 1 && last.memory == &memory && last.failed.empty() && last.key == ReportReadingKey(def) &&
         memory.ValueMemory(0, 1) != "Present ref";
}

// A run that ends during the reading answers the memory's handshake, and only during it.
struct ReportRunEndedScope {
  explicit ReportRunEndedScope(ReportValueMemory& memory) { InstallReportRunEndedLink(memory); }
  ~ReportRunEndedScope() { ClearReportRunEndedLink(); }
  ReportRunEndedScope(const ReportRunEndedScope&) = delete;
  ReportRunEndedScope& operator=(const ReportRunEndedScope&) = delete;
};

std::vector<std::string> ReportReadAll(ReportValueMemory& memory, const ReportDefinition& def) {
  const std::vector<std::string> files = ReportRunSimulationFiles(def);
  std::vector<std::string> lines;
  {
    const ReportRunEndedScope handshake(memory);
    lines = ReadReportData(memory, def, files);
  }
  ReportReadingRecord& last = ReportLastReading();
  last.memory = &memory;
  last.key = ReportReadingKey(def);
  last.failed.clear();
  const std::string failedMark = ReportRunText(9742);
  for (const std::string& line : lines)
    if (line.size() >= failedMark.size() && line.compare(line.size() - failedMark.size(), failedMark.size(), failedMark) == 0)
      last.failed.push_back(line);
  return lines;
}

ReportReplacements ReportRunReplacements(const ReportDefinition& def, const ReportValueMemory& memory) {
  ReportReplacements r;
  r.NrOfReplacement1 = def.TemplateVariableNr;
  r.NrOfReplacement2 = def.EquationNr;
  r.NrOfFiles = memory.NrOfSimFiles;
  r.TextAsInDoc = [&def](Integer i) { return def.TemplateVariableName(i); };
  r.TextAsVariabledata = [&memory](Integer i, Integer f) { return memory.ValueMemory(i, f); };
  r.Equation_l = [&def](Integer e) { return def.Equation(1, e); };
  r.EquationData = [&memory](Integer e, Integer f) { return memory.EquationMemory(e, f); };
  return r;
}

bool ReportRunEndsWith(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

ReportChartLinks& reportChartLinks() {
  static ReportChartLinks links;
  return links;
}

std::string ReportTimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32] = {};
  std::strftime(text, sizeof text, "%Y%m%d_%H%M%S", &local);
  return text;
}

std::filesystem::path ReportOutputPath(const ReportDefinition& def, const std::string& stamp) {
  std::filesystem::path out;
  if (def.SaveReport != 0) {
    out = std::filesystem::path(def.SaveArea) / def.ReportName;
    if (ReportRunEndsWith(def.ReportName, ".doc") || ReportRunEndsWith(def.ReportName, ".DOC"))
      out.replace_extension(".docx");
    return out;
  }
  const std::string stem = std::filesystem::path(def.TempletFileName).stem().string();
  return std::filesystem::path(settingsStartupState().Ps_TempFolder) / (stem + "_" + stamp + ".docx");
}

ReportRunResult GenerateReport(ReportGenerateSession& session) {
  ReportRunResult result;
  ReportDefinition& def = session.def();
  ReportValueMemory& memory = session.memory();
  std::error_code ec;
  if (def.TempletFileName.empty() || !std::filesystem::is_regular_file(def.TempletFileName, ec)) {
    MsgBox(ReportRunText(kReportTemplateMissingText) + " " + def.TempletFileName, vbOKOnly | vbExclamation);
    return result;
  }
  if (def.SaveReport != 0 && (def.SaveArea.empty() || def.ReportName.empty())) {
    MsgBox(ReportDescription(true, def.TempletFileName, def.SaveArea, def.ReportName,
                             ReportGenerateSession::kWherLCaption, ReportGenerateSession::kLabel3Caption),
           vbOKOnly | vbExclamation);
    return result;
  }
  // The template is loaded before the long reading, so that a damaged one costs nothing.
  WordFixture fixture;
  if (!fixture.Assign(def.TempletFileName)) return result;

  if (!ReportMemoryHoldsReading(memory, def)) result.loadView = ReportReadAll(memory, def);
  const std::vector<std::string>& failed = ReportLastReading().failed;
  if (!failed.empty()) {
    std::string text = ReportRunText(kReportProjectsUnreadText);
    for (const std::string& line : failed) text += "\n" + line;
    MsgBox(text, vbOKOnly | vbExclamation);
    return result;
  }

  // The equations' names follow the variables' in the name table.
  for (Integer e = 1; e <= def.EquationNr && def.TemplateVariableNr + e <= ReportDefinition::kLastEntry; ++e)
    def.TemplateVariableName(static_cast<Integer>(def.TemplateVariableNr + e)) = def.Equation(1, e);

  const std::string logFailure = WriteReportLog(def, memory);
  if (!logFailure.empty()) {
    MsgBox(ReportRunText(kReportLogFailedText) + " " + logFailure, vbOKOnly | vbExclamation);
    return result;
  }

  fixture.Replacw(ReportRunReplacements(def, memory));
  std::vector<Integer> drawnInDocument;
  for (Integer g = 1; g <= def.GraphNr; ++g) {
    if (fixture.IsOwnGraphType(def.NameGraph(g))) {
      drawnInDocument.push_back(g);
      continue;
    }
    if (!reportChartLinks().ChartPicture) continue;
    const std::optional<ImageData> picture = reportChartLinks().ChartPicture(session, g);
    if (picture) fixture.ReplaceDiagram(def.MallNameGraph(g), *picture);
  }
  // The diagrams the document draws itself, as groups over their marks; the template's other
  // shapes, the charts' marks among them, are left alone.
  if (!drawnInDocument.empty()) {
    const auto entry = [&drawnInDocument](Integer k) { return drawnInDocument[static_cast<std::size_t>(k - 1)]; };
    fixture.CheckDiagram(
        static_cast<Integer>(drawnInDocument.size()), [&](Integer k) { return def.MallNameGraph(entry(k)); },
        [&](Integer k) { return def.NameGraph(entry(k)); },
        [&](Integer k) { return ReportStapleDiagram(def, memory, entry(k)); }, true);
  }

  const std::filesystem::path out = ReportOutputPath(def, ReportTimeStamp());
  if (std::filesystem::exists(out, ec) &&
      MsgBox(ReportRunText(kReportReplaceFileText) + "\n" + out.string(), vbYesNo | vbQuestion) != vbYes)
    return result;
  if (!fixture.SaveReport(out)) return result;
  fixture.Exits();
  result.written = true;
  result.document = out;
  const ShellResult opened = OpenDocument(out.string());
  if (!opened.ok) MsgBox(ReportRunText(kReportOpenFailedText) + " " + out.string() + " " + opened.error, vbOKOnly);
  return result;
}

bool EditReportTemplate(const std::string& templatePath) {
  std::error_code ec;
  if (templatePath.empty() || !std::filesystem::is_regular_file(templatePath, ec)) {
    MsgBox(ReportRunText(kReportTemplateMissingText) + " " + templatePath, vbOKOnly | vbExclamation);
    return false;
  }
  const ShellResult opened = OpenDocument(templatePath);
  if (!opened.ok) MsgBox(ReportRunText(kReportOpenFailedText) + " " + templatePath + " " + opened.error, vbOKOnly);
  return opened.ok;
}

std::vector<std::string> ReceiveReportData(ReportGenerateSession& session) {
  return ReportReadAll(session.memory(), session.def());
}

std::filesystem::path PrintAllReportVariables() {
  // The user's own documents folder, never a fixed path outside it.
  const std::filesystem::path folder = DocumentsFolder();
  const std::filesystem::path out = folder / "av.txt";
  std::error_code ec;
  if (folder.empty() || !std::filesystem::is_directory(folder, ec)) {
    MsgBox(ReportRunText(kPrintAllFailedText) + " " + out.string(), vbOKOnly | vbExclamation);
    return {};
  }
  // The dump goes beside the file first, so that a failure leaves an earlier one whole.
  std::filesystem::path part = out;
  part += ".part";
  std::string failure;
  try {
    ReportVariables().PrinttofileAllVariables(part.string());
    std::filesystem::rename(part, out, ec);
    if (ec) failure = ec.message();
  } catch (const RuntimeError& e) {
    failure = e.what();
  }
  if (!failure.empty()) {
    std::filesystem::remove(part, ec);
    MsgBox(ReportRunText(kPrintAllFailedText) + " " + out.string() + " " + failure, vbOKOnly | vbExclamation);
    return {};
  }
  MsgBox(ReportRunText(kPrintAllWrittenText) + " " + out.string(), vbOKOnly | vbInformation);
  return out;
}

void InstallReportGenerateLinks() {
  ReportGenerateLinks& links = reportGenerateLinks();
  links.RunReportGeneration = [](ReportGenerateSession& session) { GenerateReport(session); };
  links.EditTemplate = [](const std::string& templatePath) { EditReportTemplate(templatePath); };
}

}  // namespace qn7
