#include "platform/spreadsheet_xlsx.h"

#include <xlsxwriter.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>

#include "common/runtime/runtime_error.h"
#include "platform/atomic_file.h"

namespace qn7 {

namespace {

[[noreturn]] void RaiseSaveError(Err number, const std::string& what, const std::filesystem::path& path) {
  throw RuntimeError(static_cast<int>(number), what + ": " + path.string(), "SaveWorkbookAsXlsx");
}

// The writer can only write to a named file; it goes to the temporary folder first so that the
// target is replaced in one step once the workbook is complete.
std::filesystem::path ScratchFileName() {
  static std::atomic<unsigned> counter{0};
  std::random_device random;
  return std::filesystem::temp_directory_path() /
         ("qn7-workbook-" + std::to_string(random()) + "-" + std::to_string(counter++) + ".xlsx");
}

class ScratchFile {
 public:
  ScratchFile() : path_(ScratchFileName()) {}
  ~ScratchFile() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

bool WriteSheet(lxw_worksheet* sheet, const MemoryWorksheet& source) {
  for (const auto& [address, cell] : source.Cells()) {
    const auto row = static_cast<lxw_row_t>(address.first - 1);
    const auto column = static_cast<lxw_col_t>(address.second - 1);
    lxw_error error = LXW_NO_ERROR;
    switch (cell.kind) {
      case SheetCell::Kind::Number:
        error = worksheet_write_number(sheet, row, column, cell.number, nullptr);
        break;
      case SheetCell::Kind::Text:
        error = worksheet_write_string(sheet, row, column, cell.text.c_str(), nullptr);
        break;
      case SheetCell::Kind::Formula:
        error = worksheet_write_formula(sheet, row, column, cell.text.c_str(), nullptr);
        break;
      case SheetCell::Kind::Empty:
        break;
    }
    if (error != LXW_NO_ERROR) return false;
  }
  return true;
}

// False when any sheet or cell was refused; the workbook is closed (and freed) either way.
bool WriteWorkbook(const Workbook& source, const std::filesystem::path& file) {
  lxw_workbook* workbook = workbook_new(file.c_str());
  if (workbook == nullptr) return false;
  bool ok = true;
  if (source.SheetCount() == 0) ok = workbook_add_worksheet(workbook, nullptr) != nullptr;
  for (std::size_t i = 1; ok && i <= source.SheetCount(); ++i) {
    const MemoryWorksheet& sheet = source.Sheet(i);
    const std::string name = sheet.Name();
    lxw_worksheet* target = workbook_add_worksheet(workbook, name.c_str());
    ok = target != nullptr && WriteSheet(target, sheet);
  }
  const lxw_error closed = workbook_close(workbook);
  return ok && closed == LXW_NO_ERROR;
}

}  // namespace

void SaveWorkbookAsXlsx(const Workbook& workbook, const std::filesystem::path& path) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) RaiseSaveError(Err::PathNotFound, "No such folder", path);

  const ScratchFile scratch;
  if (!WriteWorkbook(workbook, scratch.path())) RaiseSaveError(Err::PathFileAccessError, "The workbook could not be written", path);
  std::ifstream in(scratch.path(), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in.good() && !in.eof()) RaiseSaveError(Err::PathFileAccessError, "The workbook could not be written", path);
  const AtomicWriteResult written = WriteFileAtomically(path, bytes);
  if (!written) throw RuntimeError(static_cast<int>(Err::PathFileAccessError), written.message, "SaveWorkbookAsXlsx");
}

}  // namespace qn7
