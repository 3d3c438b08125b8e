#include "dialogs/printing/report_reading.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "calc/run_closing.h"
#include "calc/side_run_hook.h"
#include "common/app_state.h"
#include "common/program_context.h"
#include "economy/measures/case_copies.h"
#include "model/results/report_free_texts.h"
#include "platform/message_box.h"
#include "printing/report/report_definition.h"
#include "printing/report/report_value_memory.h"
#include "results/data_container.h"
#include "runtime/runtime_error.h"
#include "printing/report/report_messages.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// "could not be read or calculated"
constexpr Integer kReportReadFailedText = 9742;

// Empties the value cells of a column (the label stays) and, for the reference, the economy
// column beside it: a file that failed shows no values of another project.
void ClearReportColumn(ReportValueMemory& memory, const ReportDefinition& def, Long column) {
  for (Long c : {column, column == 0 ? Long{-1} : column}) {
    for (Long r = -7; r <= -1; ++r) memory.ValueMemory(r, c).clear();
    for (Integer i = 1; i <= def.TemplateVariableNr; ++i) memory.ValueMemory(i, c).clear();
    for (Integer e = 1; e <= def.EquationNr; ++e) memory.EquationMemory(e, c).clear();
  }
}

// Reads `path` into a side copy, runs it twice and fills `column` from it. False when the file
// could not be read or its run did not end cleanly.
bool ReadReportColumn(ReportValueMemory& memory, const ReportDefinition& def, DataContainer& catalogue,
                      const std::string& path, Long column, const std::string& operation) {
  memory.Star = 1;
  const SideRunner& runner = sideRunner();
  std::error_code ec;
  std::unique_ptr<SideRunCopy> copy;
  if (runner.ReadCopy && runner.Run && std::filesystem::is_regular_file(path, ec)) {
    try {
      copy = runner.ReadCopy(path);
    } catch (const RuntimeError&) {
      copy.reset();
    }
  }
  if (!copy) {
    ClearReportColumn(memory, def, column);
    return false;
  }
  {
    // A copy starts without the report's free texts, which the catalogue answers from 1501 on.
    const ReportFreeTexts& texts = ReportFreeTextStore();
    const ContextScope scope(copy->Context());
    ReportFreeTextStore() = texts;
  }
  SideRunCopy* copies[] = {copy.get()};
  RunCaseCopies(copies, 1, operation);
  ShowCaseMessages(*copy);
  if (!CaseRanCleanly(*copy)) {
    ClearReportColumn(memory, def, column);
    return false;
  }
  memory.Star = 2;
  const ContextScope scope(copy->Context());
  SetDataMemory(memory, def, catalogue, static_cast<Integer>(column), "");
  return true;
}

std::string ReportReadFailed() { return popt().Language().Strings(kReportReadFailedText); }

}  // namespace

std::vector<std::string> ReadReportData(ReportValueMemory& memory, const ReportDefinition& def,
                                        std::span<const std::string> simulationFiles) {
  std::vector<std::string> loadView;
  DataContainer& catalogue = ReportVariables();
  const std::string startPath = appState().Ps_AktuelProjectFile;
  memory.DataReadFlag = 1;
  memory.Star = 0;

  const std::string& reference = def.ReferenceFile;
  // The lines of the reading view, in the language in use.
  const std::string referenceHead = CaptionByLanguage("Referenssimulering : ", "Reference Simulation : ");
  if (!reference.empty()) {
    memory.ValueMemory(0, 0) = reference;
    memory.ValueMemory(0, 1) = reference;
    if (ReadReportColumn(memory, def, catalogue, reference, 0, "Rapport generator"))
      loadView.push_back(referenceHead + reference + " Info:" + memory.ValueMemory(1, 0));
    else
      loadView.push_back(referenceHead + reference + " Info : " + ReportReadFailed());
  } else {
    SetDataMemory(memory, def, catalogue, 0, "");
    memory.ValueMemory(0, 0) = "Present";
    memory.ValueMemory(0, -1) = "Present eko";
    loadView.push_back(referenceHead + CaptionByLanguage("Aktuell", "Present") + " Info : " + memory.ValueMemory(1, 0));
  }

  std::size_t n = simulationFiles.size();
  if (n >= static_cast<std::size_t>(ReportValueMemory::kLastSimulationFile)) {
    MsgBox(ReportMessage(kReportTooManyFilesText), vbOKOnly);
    n = static_cast<std::size_t>(ReportValueMemory::kLastSimulationFile);
  }
  memory.NrOfSimFiles = static_cast<Integer>(n);
  for (std::size_t k = 0; k < n; ++k) {
    const auto f = static_cast<Long>(k + 1);
    const std::string& path = simulationFiles[k];
    memory.ValueMemory(0, f) = path;
    const std::string head = CaptionByLanguage("Simulering : ", "Simulation : ") + std::to_string(f) + " Info : ";
    if (ReadReportColumn(memory, def, catalogue, path, f, "Rapport Generator"))
      loadView.push_back(head + memory.ValueMemory(1, f));
    else
      loadView.push_back(head + path + " " + ReportReadFailed());
  }

  // The open project was never replaced: only its label is set.
  memory.Star = 1;
  memory.ValueMemory(0, 1) = startPath.empty() ? std::string("Standard") : startPath;
  memory.Star = 2;
  return loadView;
}

void InstallReportRunEndedLink(ReportValueMemory& memory) {
  runClosingLinks().ReportRunEnded = [&memory] {
    if (memory.Star == 1) memory.Star = 2;
  };
}

void ClearReportRunEndedLink() { runClosingLinks().ReportRunEnded = nullptr; }

}  // namespace qn7
