/*
 * Moves the layout of a batch run between the project in memory and a text file, with one routine
 * for both directions so that the line order cannot differ between writing and reading. The dialog
 * functions choose a path, open the file and hand its number to that routine. Loading works on a
 * copy of the project, while reading a named file borrows the current set-up and puts it back
 * afterwards. An early end of the file comes back as a status; the readers turn it into a runtime
 * error, so that it reaches the same message box as other read errors.
 */
#include "storage/batch_list_file.h"

#include <filesystem>
#include <string>

#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/named_value_lines.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/project_copy.h"
#include "storage/storage_links.h"
#include "storage/system_file_io.h"

namespace qn7 {

namespace {

// Numbers of language texts; each serves as the title of its dialog and as the caption of the
// message box that reports a failure.
constexpr Integer kLoadTitle = 7491;
constexpr Integer kSaveTitle = 7487;

std::string BatchText(Integer number) { return popt().Language().Strings(number); }

// Handles the lines in turn while every earlier one was handled completely.
class LineWalk {
 public:
  LineWalk(int fileNumber, Integer direction) : fileNumber_(fileNumber), direction_(direction) {}
  void operator()(ValueRef value, std::string_view typeName, const std::string& key) {
    // The first status other than 1 stays: later calls do nothing, so callers can list their lines
    // without a test after each.
    if (status_ == 1) status_ = FileNamedValue(fileNumber_, value, direction_, typeName, key);
  }
  // A head line: its fixed value is written; what is read for it is dropped.
  void Head(const char* key, const char* value) {
    // When reading, this local text takes the value from the file and is lost on return, so a head
    // line with other contents is accepted.
    std::string text = direction_ == kFileWrite ? value : "";
    (*this)(text, "String", key);
  }
  Integer status() const { return status_; }

 private:
  int fileNumber_;
  Integer direction_;
  Integer status_ = 1;
};

void CheckCount(Single count, int highest) {
  // Written as a negated range test so that NaN, for which both comparisons are false, is refused
  // too. For 7 time zones, 7 passes and 7.5 raises the error.
  if (!(count >= 0.0f && count <= static_cast<Single>(highest))) Raise(Err::SubscriptOutOfRange);
}

std::string Filter() {
  return "QN7 " + BatchText(7489) + " (*.qns)|*.qns|" + BatchText(7490) + " (*.*)|*.*";
}

void CloseStartForm() {
  // A hook that is not set is passed over.
  if (const auto& close = storageLinks().CloseStartForm) close();
}

}  // namespace

// With 2 area zones and 1 time zone, i runs 0 to 2 and j 0 to 1: six entries of eight lines, 48
// lines after the eight head lines. Any change to the order or number of the lines makes existing
// files unreadable.
Integer BatchListFileIO(int fileNumber, Integer direction) {
  BvInput& bv = Bv();
  LineWalk line(fileNumber, direction);
  line.Head("FileType", "QNS0701");
  line.Head("FileDate", "00:00:00");
  line.Head("ProgramVersion", "QN70701");
  line.Head("ProgramVersionSub", "0");
  line.Head("LSumArea.value", "0");
  line.Head("SumArea.Text", "0");
  line(bv.Bv_ZonAntalArea, "Integer", "Bv_ZonAntalArea");
  line(bv.Bv_ZonAntalTime, "Integer", "Bv_ZonAntalTime");
  // If the text ended within the head lines, the counts may not come from the file, so they are
  // not judged.
  if (line.status() != 1) return line.status();
  // Both counts bound the table indexes below, so they are checked first, when writing as well as
  // when reading.
  CheckCount(bv.Bv_ZonAntalArea, kBatchAreaMax);
  CheckCount(bv.Bv_ZonAntalTime, kBatchTimeMax);
  // The counts are Singles: the last index is the largest whole number not above the count.
  for (int i = 0; static_cast<Single>(i) <= bv.Bv_ZonAntalArea; ++i)
    for (int j = 0; static_cast<Single>(j) <= bv.Bv_ZonAntalTime; ++j) {
      // The table takes the time index first, although the area index is the outer loop.
      BvInput::BatchFileEntry& e = bv.Bv_BatchFiler.at(j, i);
      const std::string key = "Bv_BatchFiler(" + std::to_string(j) + "," + std::to_string(i) + ")";
      line(e.Filname, "String", key + ".Filname");
      line(e.AreaSort, "Integer", key + ".AreaSort");
      line(e.Area, "Single", key + ".Area");
      line(e.TimeSort, "Integer", key + ".TimeSort");
      line(e.Time, "Single", key + ".Time");
      line(e.Satt, "Integer", key + ".Satt");
      line(e.FileId, "String", key + ".FileId");
      line(e.TotArea, "Single", key + ".TotArea");
    }
  return line.status();
}

bool LoadBatchList(std::string* chosenPath) {
  CloseStartForm();
  bool loaded = false;
  std::string path;
  try {
    FileDialogRequest request;
    request.initialFolder = popt().Adress().Project().Dir;
    request.fileName = "*.qns";
    request.filter = Filter();
    request.defaultExt = "qns";
    // Makes a cancel arrive as a runtime error numbered cdlCancel, which the handler below tells
    // apart from real failures.
    request.cancelError = true;
    request.filterIndex = 1;
    request.title = BatchText(kLoadTitle);
    request.flags = cdlOFNFileMustExist | cdlOFNHideReadOnly;
    path = ShowOpen(request).fileName.string();
    if (chosenPath != nullptr) *chosenPath = path;
    if (!path.empty()) {
      popt().Adress().Project().SetDir(path);
      // With an error code passed in, a failed query answers false instead of throwing and ends in
      // the "NoFile:" message.
      std::error_code ec;
      if (!std::filesystem::is_regular_file(path, ec)) {
        MsgBox("NoFile:" + path, vbOKOnly);
      } else {
        const int fileNumber = FreeFile();
        Open(path, OpenMode::Input, fileNumber);
        try {
          // Read into a copy of the project: a list that ends early or holds a bad value
          // leaves the layout in memory as it was.
          loaded = OnProjectCopy([fileNumber] {
            if (BatchListFileIO(fileNumber, kFileRead) != 1) Raise(Err::InputPastEndOfFile);
            return true;
          });
        } catch (...) {
          // Closes the file on the failing path too, then passes the error on to the outer
          // handler, which reports it.
          Close(fileNumber);
          throw;
        }
        Close(fileNumber);
      }
    }
  } catch (const RuntimeError& e) {
    if (e.Number() != cdlCancel) MsgBox(e.Description() + "\n" + path, vbExclamation, BatchText(kLoadTitle));
    loaded = false;
  }
  SetMainWindowPointer(kPointerDefault);
  return loaded;
}

std::optional<BatchListLayout> ReadBatchListLayout(const std::string& path) {
  BvInput& bv = Bv();
  // The reader fills the current project's set-up: it is kept aside and put back whatever the
  // read gives, so that a named file never replaces the set-up in memory.
  const BatchListLayout kept{bv.Bv_ZonAntalArea, bv.Bv_ZonAntalTime, bv.Bv_BatchFiler};
  const auto restore = [&] {
    bv.Bv_ZonAntalArea = kept.areas;
    bv.Bv_ZonAntalTime = kept.times;
    bv.Bv_BatchFiler = kept.table;
  };
  std::error_code ec;
  // Nothing has been overwritten yet, so this return needs no restore.
  if (!std::filesystem::is_regular_file(std::filesystem::u8path(path), ec)) {
    MsgBox("NoFile:" + path, vbOKOnly);
    return std::nullopt;
  }
  std::optional<BatchListLayout> read;
  int fileNumber = 0;
  try {
    fileNumber = FreeFile();
    Open(path, OpenMode::Input, fileNumber);
    const Integer status = BatchListFileIO(fileNumber, kFileRead);
    Close(fileNumber);
    // Zero marks that nothing is left to close; without it, the error raised on the next line
    // would make the handler close the number a second time.
    fileNumber = 0;
    if (status != 1) Raise(Err::InputPastEndOfFile);
    // The result must be copied out before restore() overwrites these fields.
    read = BatchListLayout{bv.Bv_ZonAntalArea, bv.Bv_ZonAntalTime, bv.Bv_BatchFiler};
  } catch (const RuntimeError& e) {
    if (fileNumber != 0) Close(fileNumber);
    MsgBox(e.Description() + "\n" + path, vbExclamation, BatchText(kLoadTitle));
    read.reset();
  }
  restore();
  return read;
}

bool SaveBatchList() {
  CloseStartForm();
  bool saved = false;
  std::string path;
  try {
    FileDialogRequest request;
    request.filter = Filter();
    request.defaultExt = "qns";
    request.cancelError = true;
    request.filterIndex = 1;
    request.title = BatchText(kSaveTitle);
    request.flags = cdlOFNOverwritePrompt;
    request.fileName = "*.qns";
    path = ShowSave(request).fileName.string();
    if (!path.empty()) {
      popt().Adress().Project().SetDir(path);
      WriteSystemFile(path, [](int fileNumber) { BatchListFileIO(fileNumber, kFileWrite); }, OpenMode::Output);
      saved = true;
    }
  } catch (const RuntimeError& e) {
    if (e.Number() != cdlCancel) MsgBox(e.Description() + "\n" + path, vbExclamation, BatchText(kSaveTitle));
    saved = false;
  } catch (const std::filesystem::filesystem_error& e) {
    // This error has no number to compare with cdlCancel, so it is reported in every case.
    MsgBox(e.what(), vbExclamation, BatchText(kSaveTitle));
    saved = false;
  }
  SetMainWindowPointer(kPointerDefault);
  return saved;
}

void CopyStringTable2D(BatchFileTable& destination, const BatchFileTable& source) {
  // Goes over the full table, 11 by 8 entries, whatever the zone counts are, so entries beyond the
  // counts are copied too.
  for (int i = 0; i <= kBatchAreaMax; ++i)
    for (int j = 0; j <= kBatchTimeMax; ++j) destination.at(j, i) = source.at(j, i);
}

}  // namespace qn7
