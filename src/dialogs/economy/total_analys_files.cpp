/*
 * Asks for a file through the system's dialogs, makes its folder the project folder, and hands the
 * path to the template reader, the template writer or the cost text import. An empty path stands
 * for a cancelled dialog. The working copy carries its template's name in SparaMall_filnamn, which
 * keeps a new value only after a successful load or save, so a plain save can reuse it without
 * asking. Putting a measure into the project needs no dialog: it applies the measure, marks the
 * project changed and then calculates.
 */
#include "dialogs/economy/total_analys_files.h"

#include <filesystem>
#include <system_error>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "economy/measures/analysis_files.h"
#include "economy/measures/cost_text_import.h"
#include "economy/measures/measure_apply.h"
#include "model/supply/heat_supply.h"
#include "platform/dialogs.h"
#include "runtime/variant.h"
#include "settings/adress.h"
#include "settings/form_translation.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

constexpr char kTemplateFilter[] = "QN7 Totalmall (*.tot)|*.tot|Alla filer (*.*)|*.*";

// Gives an empty string on cancel. Opening demands an existing file and starts in the project
// folder; saving asks before it overwrites one.
std::string ChosenTemplate(bool save) {
  FileDialogRequest request;
  request.filter = kTemplateFilter;
  request.filterIndex = 1;
  request.defaultExt = "tot";
  if (save) {
    request.title = "Spara Totalmall som ..";
    request.flags = cdlOFNOverwritePrompt | cdlOFNHideReadOnly;
  } else {
    request.title = "Hämta Totalmall";
    request.fileName = "*.tot";
    request.initialFolder = popt().Adress().Project().Dir;
    request.flags = cdlOFNFileMustExist | cdlOFNHideReadOnly;
  }
  const FileDialogResult chosen = save ? ShowSave(request) : ShowOpen(request);
  if (chosen.cancelled) return {};
  return chosen.fileName.string();
}

// The error code keeps a failed file query from throwing: it counts as not there, as do an empty
// path and a folder.
bool AnalysisFileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(std::filesystem::u8path(path), ec);
}

}  // namespace

bool LoadAnalysisTemplate(TotalAnalysSession& session) {
  session.AnalysisRun = 1;
  const std::string path = ChosenTemplate(false);
  if (path.empty()) return false;
  // The folder is taken before the file is read, so a template that is then refused has still
  // moved the project folder.
  popt().Adress().Project().SetDir(path);
  TotalAnalysClass& working = session.Work();
  // The reader refuses a damaged record whole, so the name is taken only with the template.
  if (!LoadAnalysis(working, 0, path)) return false;
  working.SparaMall_filnamn = path;
  working.ResetMemory();
  return true;
}

std::optional<std::string> SaveAnalysisTemplateAs(TotalAnalysClass& working) {
  const std::string path = ChosenTemplate(true);
  if (path.empty()) return std::nullopt;
  popt().Adress().Project().SetDir(path);
  // The new name goes in before the write and the old one comes back if that fails, so a later
  // plain save does not go to a file that was never written.
  const std::string kept = working.SparaMall_filnamn;
  working.SparaMall_filnamn = path;
  if (!SaveAnalysis(working, 0, path)) {
    working.SparaMall_filnamn = kept;
    return std::nullopt;
  }
  return "Totalanalys : " + path;
}

// A save under the kept name returns no caption whether or not it worked, so `written` is the way
// to tell success from failure.
std::optional<std::string> SaveAnalysisTemplate(TotalAnalysClass& working, bool* written) {
  if (written != nullptr) *written = false;
  if (working.SparaMall_filnamn.empty()) {
    std::optional<std::string> caption = SaveAnalysisTemplateAs(working);
    if (written != nullptr) *written = caption.has_value();
    return caption;
  }
  const bool ok = SaveAnalysis(working, 0, working.SparaMall_filnamn);
  if (written != nullptr) *written = ok;
  return std::nullopt;
}

bool ChooseFavouriteFile(std::string& fileBox, std::string& favouriteFile) {
  const std::string path = ChosenTemplate(false);
  if (!AnalysisFileExists(path)) return false;
  popt().Adress().Project().SetDir(path);
  fileBox = path;
  favouriteFile = fileBox;
  return true;
}

bool ImportCostTextFile(TotalAnalysClass& working) {
  FileDialogRequest request;
  request.title = CaptionByLanguage("Importera textfil", "Import text file");
  request.filter = CaptionByLanguage("Textfil (*.txt)|*.txt|Alla filer (*.*)|*.*", "Text file (*.txt)|*.txt|All files (*.*)|*.*");
  request.filterIndex = 1;
  request.fileName = "*.txt";
  request.defaultExt = "txt";
  request.initialFolder = popt().Adress().Project().Dir;
  request.flags = cdlOFNFileMustExist | cdlOFNHideReadOnly;
  const FileDialogResult chosen = ShowOpen(request);
  if (chosen.cancelled) return false;
  const std::string path = chosen.fileName.string();
  if (!AnalysisFileExists(path)) return false;
  popt().Adress().Project().SetDir(path);
  return ImportCostText(working, path).empty();
}

bool PutMeasureIntoProject(TotalAnalysClass& working, Integer nr) {
  if (nr < 1 || nr > working.AntalÅtgärder) return false;
  // A refused measure returns here, before the change mark and the runs.
  if (!SetTotalAnalysFaktorer(working, nr)) return false;
  MarkProjectChanged();
  appState().CurrentOperation = "Totalanalys 1";
  // Twice, as after an edit: the second run starts from the first one's supply and limits.
  for (int run = 0; run < 2; ++run) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  return true;
}

}  // namespace qn7
