/*
 * Builds the input export text and hands it to a clipboard or file sink through the shared
 * DeliverInputExport. Sinks report failure by throwing, and DeliverInputExport turns that into a
 * message and a false result. The file command first asks for a path and answers false, without a
 * message, when none is chosen.
 */
#include "export/input_export_output.h"

#include <exception>

#include "platform/atomic_file.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "runtime/runtime_error.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/user_files.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kInputExportFailedText = 9605;  // "The input data could not be exported: "

}  // namespace

void ClipboardExportSink::Deliver(const std::string& exportText) {
  clipboard().Clear();
  clipboard().SetText(exportText);
}

void TextFileExportSink::Deliver(const std::string& exportText) {
  // UTF-8 as the program's other files for the user, so that its Swedish letters read right.
  const AtomicWriteResult written = WriteFileAtomically(path_, exportText + kExportLineEnd);
  // A failed write is raised as an exception carrying the writer's message, the form of failure
  // DeliverInputExport handles.
  if (!written) throw RuntimeError(static_cast<int>(Err::PathFileAccessError), written.message, "");
}

bool DeliverInputExport(const InputExportChoices& choices, InputExportSink& sink) {
  try {
    // The text is complete before Deliver is entered, so an error while building it leaves the
    // clipboard or file untouched.
    sink.Deliver(BuildInputExportText(choices));
    return true;
  } catch (const RuntimeError& e) {
    MsgBox(popt().Language().Strings(kInputExportFailedText) + e.Description(), vbExclamation);
  } catch (const std::exception& e) {
    MsgBox(popt().Language().Strings(kInputExportFailedText) + e.what(), vbExclamation);
  }
  return false;
}

std::optional<std::filesystem::path> AskInputExportFile() {
  FileDialogRequest request;
  request.fileName = "*.txt";
  request.filter = popt().Language().Strings(829);
  request.defaultExt = "txt";
  request.cancelError = true;
  request.title = popt().Language().Strings(831);
  request.flags = cdlOFNOverwritePrompt;
  // Where the user's own exports go, never the program's data folder the process happens to stand in.
  request.initialFolder = ExportsFolder();
  try {
    const FileDialogResult chosen = ShowSave(request);
    // A name still equal to the preset pattern "*.txt" counts as no choice.
    if (chosen.cancelled || chosen.fileName.empty() || chosen.fileName.filename() == "*.txt") return std::nullopt;
    return chosen.fileName;
  } catch (const RuntimeError& e) {
    // Cancelling can arrive as a cdlCancel error as well as in the result's flag; other errors go
    // on to the caller.
    if (e.Number() == cdlCancel) return std::nullopt;
    throw;
  }
}

bool ExportInputDataToFile(const InputExportChoices& choices) {
  const std::optional<std::filesystem::path> file = AskInputExportFile();
  if (!file) return false;
  popt().Adress().Project().SetDir(file->string());
  TextFileExportSink sink(*file);
  return DeliverInputExport(choices, sink);
}

bool ExportInputDataToClipboard(const InputExportChoices& choices) {
  ClipboardExportSink sink;
  return DeliverInputExport(choices, sink);
}

}  // namespace qn7
