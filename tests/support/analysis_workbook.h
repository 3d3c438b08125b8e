#pragma once
// The measures analysis saved as its workbook the way the window saves it, into a test's own
// folders: `exports` where the project's exports go, `temp` the program's temporary folder. The
// shell records the opening instead of starting a program; the folders are given back after.
#include <filesystem>
#include <string>

#include "export/total_export.h"
#include "platform/shell.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"

namespace qn7::test {

inline std::filesystem::path SaveAnalysisWorkbook(Total_Export_Class& exporter, TotalAnalysClass& analysis,
                                                  const std::filesystem::path& exports,
                                                  const std::filesystem::path& temp, RecordingShell& shell) {
  const std::string savedTemp = settingsStartupState().Ps_TempFolder;
  const std::string savedExports = popt().Adress().Project().Dir;
  settingsStartupState().Ps_TempFolder = temp.string();
  popt().Adress().Project().Dir = exports.string();
  ScopedShellService scope(shell);
  const std::filesystem::path book = ExportAnalysisToSpreadsheet(exporter, analysis);
  settingsStartupState().Ps_TempFolder = savedTemp;
  popt().Adress().Project().Dir = savedExports;
  return book;
}

}  // namespace qn7::test
