/*
 * Chooses the folder for files written for the user and tells the user where they went.
 * ExportsFolder tests the project folder against the temporary, program and application-data
 * folders with PathLiesWithin, and falls back to Documents. OpenWorkbookForUser passes that folder
 * on and reports the path it gets back, while the two Tell functions only show a message about a
 * file.
 */
#include "settings/user_files.h"

#include <string>
#include <system_error>

#include "platform/message_box.h"
#include "platform/spreadsheet_xlsx.h"
#include "platform/system_values.h"
#include "runtime/runtime_error.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"

namespace qn7 {

namespace {

constexpr Integer kDocumentSavedAsText = 9362;
constexpr Integer kWorkbookSavedAsText = 9777;
constexpr Integer kFileSavedAsText = 9778;

}  // namespace

bool PathLiesWithin(const std::filesystem::path& path, const std::filesystem::path& root) {
  if (path.empty() || root.empty()) return false;
  std::error_code ec;
  const std::filesystem::path a = std::filesystem::weakly_canonical(path, ec);
  if (ec) return false;
  const std::filesystem::path b = std::filesystem::weakly_canonical(root, ec);
  if (ec || b.empty()) return false;
  // lexically_relative compares names alone, so both sides are made canonical first. With root
  // /a/b, the path /a/b gives ".", /a/b/c gives "c" and /a/bc gives "../bc", which is rejected
  // here though a plain text prefix would match.
  const std::filesystem::path inside = a.lexically_relative(b);
  return !inside.empty() && *inside.begin() != "..";
}

bool LiesInTemporaryFolder(const std::filesystem::path& path) {
  const std::string& programTemp = settingsStartupState().Ps_TempFolder;
  return PathLiesWithin(path, TempFolder()) || PathLiesWithin(path, RunTempFolderPath()) ||
         (!programTemp.empty() && PathLiesWithin(path, programTemp));
}

std::filesystem::path ExportsFolder() {
  std::error_code ec;
  const std::filesystem::path project = ProjectDialogFolder(popt().Adress());
  const std::string& program = popt().SROOTDIR;
  // The project folder a new user starts with lies in the hidden application-data folder, where no
  // one looks for a workbook: such a folder gives way to Documents as the program's own do.
  if (!project.empty() && std::filesystem::is_directory(project, ec) && !LiesInTemporaryFolder(project) &&
      !(!program.empty() && PathLiesWithin(project, program)) && !PathLiesWithin(project, AppDataFolder()))
    return project;
  const std::filesystem::path documents = DocumentsFolder();
  // A failure to create the folder goes into ec and raises nothing; the path is returned all the
  // same.
  if (!documents.empty() && !std::filesystem::is_directory(documents, ec)) std::filesystem::create_directories(documents, ec);
  return documents;
}

std::filesystem::path FreeFileName(const std::filesystem::path& folder, std::string_view stem,
                                   std::string_view extension) {
  const std::string base(stem), ext(extension);
  std::filesystem::path path = folder / (base + ext);
  std::error_code ec;
  // symlink_status looks at the link itself, so a link whose target is gone still counts as a
  // taken name.
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(path, ec)); ++n) {
    // The loop tests the name built in the round before: " (2)" is tested while n is 3, and the
    // throw comes at n = 10000, once " (9999)" was found taken.
    if (n > 9999) throw RuntimeError(static_cast<int>(Err::PathFileAccessError), "No free file name: " + path.string(), "FreeFileName");
    path = folder / (base + " (" + std::to_string(n) + ")" + ext);
  }
  return path;
}

void TellWhereTheDocumentWent(const std::filesystem::path& file) {
  MsgBox(popt().Language().Strings(kDocumentSavedAsText) + "\n" + file.string(), vbOKOnly | vbInformation);
}

std::filesystem::path OpenWorkbookForUser(const Workbook& workbook, std::string_view stem) {
  const std::filesystem::path file = OpenWorkbookInSpreadsheetProgram(workbook, ExportsFolder(), stem);
  // The spreadsheet program shows the workbook but seldom where it lies: the user is told, as of
  // every other file written for them.
  MsgBox(popt().Language().Strings(kWorkbookSavedAsText) + "\n" + file.string(), vbOKOnly | vbInformation);
  return file;
}

void TellWhereTheFileWent(const std::filesystem::path& file) {
  MsgBox(popt().Language().Strings(kFileSavedAsText) + "\n" + file.string(), vbOKOnly | vbInformation);
}

}  // namespace qn7
