#pragma once
// Where the input-data export text goes: the clipboard takes it as it stands, a text file takes
// it with one more line end, in the single-byte code page. Both commands build the text afresh.
#include <filesystem>
#include <optional>
#include <string>

#include "export/input_export_sections.h"

namespace qn7 {

class InputExportSink {
 public:
  virtual ~InputExportSink() = default;
  // Raises RuntimeError when the text cannot be delivered.
  virtual void Deliver(const std::string& exportText) = 0;
};

class ClipboardExportSink : public InputExportSink {
 public:
  void Deliver(const std::string& exportText) override;
};

// Replaces the file whole, so a failed write leaves an existing file as it was.
class TextFileExportSink : public InputExportSink {
 public:
  explicit TextFileExportSink(std::filesystem::path path) : path_(std::move(path)) {}
  void Deliver(const std::string& exportText) override;

 private:
  std::filesystem::path path_;
};

// Builds the text of the choices and delivers it; a failure is shown with its reason and
// nothing is delivered. True when delivered.
bool DeliverInputExport(const InputExportChoices& choices, InputExportSink& sink);

// The save-file dialog of the file command: nothing when cancelled or when no name was chosen.
std::optional<std::filesystem::path> AskInputExportFile();

// The dialog's two commands. True when the export is done (the file command then closes the dialog).
bool ExportInputDataToFile(const InputExportChoices& choices);
bool ExportInputDataToClipboard(const InputExportChoices& choices);

}  // namespace qn7
