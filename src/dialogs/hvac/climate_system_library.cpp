/*
 * Saves climate-control systems to the library folder and loads them from it, either through a
 * file dialog or by a listed name. The dialog's result is sorted into cancelled, failed or a
 * chosen path, and only a path reaches the routines that write or read the file. Those answer with
 * a bool, which becomes the outcome the caller sees.
 */
#include "dialogs/hvac/climate_system_library.h"

#include <filesystem>
#include <optional>

#include "runtime/file_system.h"
#include "runtime/runtime_error.h"
#include "calc/climate_system_file.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr const char* kLibraryPattern = "*.qns";
constexpr const char* kLibrarySaveFailed = "Misslyckade att lagra klimathållningssystem";
constexpr const char* kLibraryLoadFailed = "Misslyckade att hämta klimathållningssystem";

std::filesystem::path LibraryFolder() { return popt().Adress().ClimateControl().Dir; }

FileDialogRequest LibraryDialog(const char* title, std::int32_t flags) {
  FileDialogRequest request;
  request.initialFolder = LibraryFolder();
  request.fileName = kLibraryPattern;
  request.filter = "klimathållningssystem (*.qns)|*.qns|Alla filer (*.*)|*.*";
  request.defaultExt = "qns";
  // Makes a cancel arrive as a RuntimeError with the number cdlCancel, which AskLibraryFile needs
  // to tell it from a failure.
  request.cancelError = true;
  request.filterIndex = 1;
  request.title = title;
  request.flags = flags;
  return request;
}

// The chosen file: nothing when the user cancelled, "" for an empty name or a dialog that failed.
std::optional<std::string> AskLibraryFile(bool saving) {
  try {
    if (saving)
      return ShowSave(LibraryDialog("Spara system", cdlOFNOverwritePrompt | cdlOFNHideReadOnly)).fileName.string();
    return ShowOpen(LibraryDialog("Hämta system", cdlOFNFileMustExist | cdlOFNHideReadOnly)).fileName.string();
  } catch (const RuntimeError& e) {
    // Only a cancel gives nullopt; another runtime error gives an empty path, which the callers
    // report with a message.
    if (e.Number() == cdlCancel) return std::nullopt;
    return std::string();
  }
}

ClimateLibraryOutcome Failed(const char* text) {
  MsgBox(text, vbOKOnly);
  return ClimateLibraryOutcome::Failed;
}

}  // namespace

std::vector<std::string> ClimateLibraryFiles() {
  std::vector<std::string> names;
  // The first Dir call starts the search and the calls without arguments continue it, so the loop
  // body must not start another one. An empty library gives an empty list.
  for (std::string name = Dir((LibraryFolder() / kLibraryPattern).string()); !name.empty(); name = Dir())
    names.push_back(name);
  return names;
}

ClimateLibraryOutcome SaveClimateSystemToLibrary(Integer workholi) {
  const std::optional<std::string> path = AskLibraryFile(true);
  if (!path) return ClimateLibraryOutcome::Cancelled;
  if (path->empty()) return Failed(kLibrarySaveFailed);
  // A false result becomes Failed with no message from here, unlike the empty path above.
  return SaveClimateSystemLibraryFile(*path, workholi) ? ClimateLibraryOutcome::Done : ClimateLibraryOutcome::Failed;
}

ClimateLibraryOutcome LoadClimateSystemFromLibrary(FormAccess* dialog) {
  const std::optional<std::string> path = AskLibraryFile(false);
  if (!path) return ClimateLibraryOutcome::Cancelled;
  if (path->empty()) return Failed(kLibraryLoadFailed);
  return LoadClimateSystemLibraryFile(*path, dialog) ? ClimateLibraryOutcome::Done : ClimateLibraryOutcome::Failed;
}

bool LoadClimateLibraryEntry(const std::string& name, FormAccess* dialog) {
  // ClimateLibraryFiles returns bare file names, so the folder is put back in front here.
  return LoadClimateSystemLibraryFile((LibraryFolder() / name).string(), dialog);
}

}  // namespace qn7
