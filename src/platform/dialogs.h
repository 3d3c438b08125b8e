#pragma once
// The common dialogs: file open and save, folder, colour, font and print. Requests carry the
// settings the classic common-dialog control takes (filter in its "text|pattern" form, flags
// with its codes); results say whether the user cancelled. Callers that set CancelError get
// error 32755 from the free functions instead of a cancelled result.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qn7 {

// Error number of a dialog closed with Cancel while CancelError is set.
inline constexpr int cdlCancel = 32755;

// File dialog flags.
inline constexpr std::int32_t cdlOFNReadOnly = 0x1;
inline constexpr std::int32_t cdlOFNOverwritePrompt = 0x2;
inline constexpr std::int32_t cdlOFNHideReadOnly = 0x4;
inline constexpr std::int32_t cdlOFNNoChangeDir = 0x8;
inline constexpr std::int32_t cdlOFNAllowMultiselect = 0x200;
inline constexpr std::int32_t cdlOFNExtensionDifferent = 0x400;
inline constexpr std::int32_t cdlOFNPathMustExist = 0x800;
inline constexpr std::int32_t cdlOFNFileMustExist = 0x1000;
inline constexpr std::int32_t cdlOFNCreatePrompt = 0x2000;
inline constexpr std::int32_t cdlOFNExplorer = 0x80000;
// Colour dialog flags.
inline constexpr std::int32_t cdlCCRGBInit = 0x1;
inline constexpr std::int32_t cdlCCFullOpen = 0x2;
// Font dialog flags.
inline constexpr std::int32_t cdlCFScreenFonts = 0x1;
inline constexpr std::int32_t cdlCFPrinterFonts = 0x2;
inline constexpr std::int32_t cdlCFBoth = 0x3;
inline constexpr std::int32_t cdlCFEffects = 0x100;
// Print dialog flags.
inline constexpr std::int32_t cdlPDAllPages = 0x0;
inline constexpr std::int32_t cdlPDSelection = 0x1;
inline constexpr std::int32_t cdlPDPageNums = 0x2;
inline constexpr std::int32_t cdlPDNoSelection = 0x4;
inline constexpr std::int32_t cdlPDNoPageNums = 0x8;
inline constexpr std::int32_t cdlPDCollate = 0x10;
inline constexpr std::int32_t cdlPDPrintToFile = 0x20;
inline constexpr std::int32_t cdlPDPrintSetup = 0x40;
// Page orientation.
inline constexpr int cdlPortrait = 1;
inline constexpr int cdlLandscape = 2;

// One entry of a filter: "Text (*.txt)|*.txt;*.csv" gives {"Text (*.txt)", {"*.txt", "*.csv"}}.
struct FileFilter {
  std::string description;
  std::vector<std::string> patterns;
};
// Splits the "description|patterns|description|patterns" form; a trailing description without
// patterns gets "*" so no entry is lost. Patterns are separated by ";" (blanks also accepted).
std::vector<FileFilter> ParseFileFilter(std::string_view filter);

struct FileDialogRequest {
  std::string title;
  std::string filter;          // "Text (*.txt)|*.txt|All|*.*"
  int filterIndex = 1;         // 1-based, as the control counts
  std::filesystem::path initialFolder;
  std::filesystem::path fileName;  // proposed name; a pattern such as "*.qn7" proposes none
  std::string defaultExt;      // without the point
  std::int32_t flags = 0;      // cdlOFN...
  bool cancelError = false;    // the free functions raise cdlCancel on Cancel
};

struct FileDialogResult {
  bool cancelled = true;
  std::filesystem::path fileName;              // full path of the (first) file chosen
  std::string fileTitle;                       // its name without folder
  std::vector<std::filesystem::path> fileNames;  // all files chosen (multi-select)
  int filterIndex = 1;
};

struct FolderDialogRequest {
  std::string title;
  std::filesystem::path initialFolder;
  bool cancelError = false;
};

struct FolderDialogResult {
  bool cancelled = true;
  std::filesystem::path folder;
};

struct ColorDialogRequest {
  std::string title;
  std::int32_t color = 0;  // 0x00BBGGRR
  std::int32_t flags = 0;
  bool cancelError = false;
};

struct ColorDialogResult {
  bool cancelled = true;
  std::int32_t color = 0;  // 0x00BBGGRR
};

struct DialogFont {
  std::string name = "MS Sans Serif";
  float size = 8.25f;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  std::int32_t color = 0;  // 0x00BBGGRR
  bool operator==(const DialogFont&) const = default;
};

struct FontDialogRequest {
  std::string title;
  DialogFont font;
  std::int32_t flags = cdlCFBoth;
  bool cancelError = false;
};

struct FontDialogResult {
  bool cancelled = true;
  DialogFont font;
};

struct PrintDialogRequest {
  int copies = 1;
  int fromPage = 0;  // 0: not set
  int toPage = 0;
  int minPage = 0;
  int maxPage = 0;
  std::string printerName;  // empty: the default printer
  int orientation = cdlPortrait;
  std::int32_t flags = 0;
  bool cancelError = false;
};

struct PrintDialogResult {
  bool cancelled = true;
  int copies = 1;
  int fromPage = 0;
  int toPage = 0;
  std::string printerName{};
  int orientation = cdlPortrait;
  std::int32_t flags = 0;  // cdlPDPageNums set when the user chose a page range
  std::filesystem::path outputFile{};  // the file the user chose to print to; empty: the device
};

class CommonDialogs {
 public:
  virtual ~CommonDialogs() = default;
  virtual FileDialogResult ShowOpen(const FileDialogRequest& request) = 0;
  virtual FileDialogResult ShowSave(const FileDialogRequest& request) = 0;
  virtual FolderDialogResult BrowseForFolder(const FolderDialogRequest& request) = 0;
  virtual ColorDialogResult ShowColor(const ColorDialogRequest& request) = 0;
  virtual FontDialogResult ShowFont(const FontDialogRequest& request) = 0;
  virtual PrintDialogResult ShowPrinter(const PrintDialogRequest& request) = 0;
};

// Installs the dialogs for the whole program and returns the previous ones (the caller keeps
// ownership; nullptr restores the built-in scripted dialogs, which cancel everything).
CommonDialogs* setCommonDialogs(CommonDialogs* dialogs);
CommonDialogs& commonDialogs();

// Through the installed dialogs; with cancelError set a cancel raises RuntimeError cdlCancel.
FileDialogResult ShowOpen(const FileDialogRequest& request);
FileDialogResult ShowSave(const FileDialogRequest& request);
FolderDialogResult BrowseForFolder(const FolderDialogRequest& request);
ColorDialogResult ShowColor(const ColorDialogRequest& request);
FontDialogResult ShowFont(const FontDialogRequest& request);
PrintDialogResult ShowPrinter(const PrintDialogRequest& request);

// Answers dialogs from queues (one per dialog kind) and records every request. An empty queue
// answers Cancel and records that the dialog was answered by default.
class ScriptedDialogs : public CommonDialogs {
 public:
  enum class Kind { Open, Save, Folder, Color, Font, Print };
  struct Record {
    Kind kind = Kind::Open;
    FileDialogRequest file;
    FolderDialogRequest folder;
    ColorDialogRequest color;
    FontDialogRequest font;
    PrintDialogRequest print;
    bool answeredByDefault = false;
  };

  void QueueOpen(std::filesystem::path file, int filterIndex = 1);
  void QueueSave(std::filesystem::path file, int filterIndex = 1);
  void QueueFolder(std::filesystem::path folder);
  void QueueColor(std::int32_t color);
  void QueueFont(DialogFont font);
  void QueuePrint(PrintDialogResult result);  // its cancelled flag is taken as given
  void QueueCancel(Kind kind);

  FileDialogResult ShowOpen(const FileDialogRequest& request) override;
  FileDialogResult ShowSave(const FileDialogRequest& request) override;
  FolderDialogResult BrowseForFolder(const FolderDialogRequest& request) override;
  ColorDialogResult ShowColor(const ColorDialogRequest& request) override;
  FontDialogResult ShowFont(const FontDialogRequest& request) override;
  PrintDialogResult ShowPrinter(const PrintDialogRequest& request) override;

  const std::vector<Record>& Records() const { return records_; }
  std::size_t Pending() const;
  void Clear();

 private:
  std::deque<FileDialogResult> open_, save_;
  std::deque<FolderDialogResult> folder_;
  std::deque<ColorDialogResult> color_;
  std::deque<FontDialogResult> font_;
  std::deque<PrintDialogResult> print_;
  std::vector<Record> records_;
};

class ScopedCommonDialogs {
 public:
  explicit ScopedCommonDialogs(CommonDialogs& dialogs) : previous_(setCommonDialogs(&dialogs)) {}
  ~ScopedCommonDialogs() { setCommonDialogs(previous_); }
  ScopedCommonDialogs(const ScopedCommonDialogs&) = delete;
  ScopedCommonDialogs& operator=(const ScopedCommonDialogs&) = delete;

 private:
  CommonDialogs* previous_;
};

}  // namespace qn7
