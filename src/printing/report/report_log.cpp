#include "printing/report/report_log.h"

#include <string>
#include <system_error>

#include "platform/atomic_file.h"
#include "printing/report/report_definition.h"
#include "printing/report/report_value_memory.h"
#include "runtime/codepage.h"
#include "settings/settings_startup.h"

namespace qn7 {

namespace {

// A number as the runtime's Print writes it: a blank or the sign, the digits, a blank.
std::string ReportLogNumber(Long n) { return (n < 0 ? std::to_string(n) : " " + std::to_string(n)) + " "; }

}  // namespace

std::string ReportLogText(const ReportDefinition& def, const ReportValueMemory& memory) {
  std::string out;
  auto line = [&out](const std::string& text) {
    out += text;
    out += "\r\n";
  };
  line("VariableFileNr=" + std::to_string(memory.NrOfSimFiles));
  for (Long f = 0; f <= memory.NrOfSimFiles; ++f) {
    const std::string column = std::to_string(f);
    line("VariableNr=" + std::to_string(def.TemplateVariableNr));
    for (Integer v = 1; v <= def.TemplateVariableNr; ++v)
      line(column + std::to_string(v) + def.TemplateVariableName(v) + memory.ValueMemory(v, f) +
           ReportLogNumber(def.NrVariable(v)));
    line("EquationNr=" + std::to_string(def.EquationNr));
    for (Integer e = 1; e <= def.EquationNr; ++e) {
      // Slots beyond the table (999 variables and equations together) have no number.
      const int slot = def.TemplateVariableNr + e;
      const Long number = slot <= ReportDefinition::kLastEntry ? def.NrVariable(slot) : 0;
      line(column + std::to_string(e) + def.Equation(1, e) + memory.EquationMemory(e, f) + ReportLogNumber(number));
    }
  }
  return out;
}

std::filesystem::path ReportLogPath() {
  const std::string& folder = settingsStartupState().Ps_TempFolder;
  if (!folder.empty()) return std::filesystem::path(folder) / "qn7log.log";
  std::error_code ec;
  return std::filesystem::temp_directory_path(ec) / "qn7log.log";
}

std::string WriteReportLog(const ReportDefinition& def, const ReportValueMemory& memory) {
  const AtomicWriteResult written = WriteFileAtomically(ReportLogPath(), Utf8ToCp1252(ReportLogText(def, memory)));
  return written.ok() ? std::string() : written.message;
}

}  // namespace qn7
