/*
 * Sends each dialog call to the installed CommonDialogs and turns a cancelled result into an error
 * when the request asks for one. While nothing is installed, a built-in ScriptedDialogs answers.
 * The scripted dialogs pop one prepared answer from the queue of the dialog's kind, copy settings
 * of the request into a cancelled answer (folders excepted) and log the request, so answers have
 * to be queued before the dialog is shown. Filter strings are parsed on their own and play no part
 * in the answering.
 */
#include "platform/dialogs.h"

#include "runtime/runtime_error.h"

namespace qn7 {

namespace {

// Built on first use, so code running during static initialisation can already show a dialog.
ScriptedDialogs& BuiltInDialogs() {
  static ScriptedDialogs dialogs;
  return dialogs;
}

// Not owned: an installed object has to stay alive until another pointer replaces it here.
CommonDialogs* g_dialogs = nullptr;

std::string TrimBlanksAndTabs(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

// Blanks separate as well as ";", so empty pieces are normal and are dropped. "*.txt; *.csv" is
// cut at 5 and 6 into "*.txt", "" and "*.csv", which leaves two patterns.
std::vector<std::string> SplitPatterns(std::string_view text) {
  std::vector<std::string> patterns;
  std::size_t start = 0;
  // After a trailing separator start equals the size; substr still accepts that and gives an empty
  // piece, and the failed search then ends the loop.
  while (start <= text.size()) {
    const std::size_t end = text.find_first_of("; ", start);
    const std::string pattern = TrimBlanksAndTabs(text.substr(start, end == std::string_view::npos ? text.npos : end - start));
    if (!pattern.empty()) patterns.push_back(pattern);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return patterns;
}

// Returns the very reference it was given. The callers pass a temporary, so they must return by
// value: the copy is made before the temporary ends.
template <class Result>
const Result& CheckCancel(const Result& result, bool cancelError) {
  if (result.cancelled && cancelError) throw RuntimeError(cdlCancel, "Cancel was selected.", "CommonDialog");
  return result;
}

// An empty list means cancelled. Otherwise the first file gives both the full path and the title:
// "/a/b.txt" has the title "b.txt".
FileDialogResult FileAnswer(std::vector<std::filesystem::path> files, int filterIndex) {
  FileDialogResult result;
  result.cancelled = files.empty();
  if (!files.empty()) {
    result.fileName = files.front();
    result.fileTitle = files.front().filename().string();
  }
  // Moved last, because front() is still read above.
  result.fileNames = std::move(files);
  result.filterIndex = filterIndex;
  return result;
}

// The default Result has cancelled set, so an empty queue answers as Cancel. byDefault is written
// in that case alone; the caller starts it as false.
template <class Result, class Queue>
Result Take(Queue& queue, bool& byDefault) {
  if (queue.empty()) {
    byDefault = true;
    return Result{};
  }
  Result result = std::move(queue.front());
  queue.pop_front();
  return result;
}

}  // namespace

std::vector<FileFilter> ParseFileFilter(std::string_view filter) {
  std::vector<FileFilter> entries;
  if (filter.empty()) return entries;
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  // Empty fields are kept, since position alone tells a description from its patterns. "A||B|*.b"
  // gives four fields, and A, whose patterns are empty, gets "*".
  while (true) {
    const std::size_t bar = filter.find('|', start);
    fields.push_back(filter.substr(start, bar == std::string_view::npos ? filter.npos : bar - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  for (std::size_t i = 0; i < fields.size(); i += 2) {
    FileFilter entry;
    entry.description = TrimBlanksAndTabs(fields[i]);
    if (i + 1 < fields.size()) entry.patterns = SplitPatterns(fields[i + 1]);
    if (entry.patterns.empty()) entry.patterns.push_back("*");
    // In "A|*.a|" the third field is empty and has no partner, so it makes no entry, while the B
    // of "A|*.a|B" is kept.
    if (entry.description.empty() && i + 1 >= fields.size()) break;  // a trailing "|"
    entries.push_back(std::move(entry));
  }
  return entries;
}

// Handing back the previous pointer is what lets ScopedCommonDialogs nest; such scopes must end in
// the reverse of the order they began.
CommonDialogs* setCommonDialogs(CommonDialogs* dialogs) {
  CommonDialogs* previous = g_dialogs;
  g_dialogs = dialogs;
  return previous;
}

CommonDialogs& commonDialogs() { return g_dialogs != nullptr ? *g_dialogs : BuiltInDialogs(); }

FileDialogResult ShowOpen(const FileDialogRequest& request) {
  return CheckCancel(commonDialogs().ShowOpen(request), request.cancelError);
}
FileDialogResult ShowSave(const FileDialogRequest& request) {
  return CheckCancel(commonDialogs().ShowSave(request), request.cancelError);
}
FolderDialogResult BrowseForFolder(const FolderDialogRequest& request) {
  return CheckCancel(commonDialogs().BrowseForFolder(request), request.cancelError);
}
ColorDialogResult ShowColor(const ColorDialogRequest& request) {
  return CheckCancel(commonDialogs().ShowColor(request), request.cancelError);
}
FontDialogResult ShowFont(const FontDialogRequest& request) {
  return CheckCancel(commonDialogs().ShowFont(request), request.cancelError);
}
PrintDialogResult ShowPrinter(const PrintDialogRequest& request) {
  return CheckCancel(commonDialogs().ShowPrinter(request), request.cancelError);
}

// --- ScriptedDialogs ---

void ScriptedDialogs::QueueOpen(std::filesystem::path file, int filterIndex) {
  // The list holds one element even when the path is empty, so this answer never counts as a
  // cancel.
  open_.push_back(FileAnswer({std::move(file)}, filterIndex));
}
void ScriptedDialogs::QueueSave(std::filesystem::path file, int filterIndex) {
  save_.push_back(FileAnswer({std::move(file)}, filterIndex));
}
void ScriptedDialogs::QueueFolder(std::filesystem::path folder) {
  folder_.push_back(FolderDialogResult{false, std::move(folder)});
}
void ScriptedDialogs::QueueColor(std::int32_t color) { color_.push_back(ColorDialogResult{false, color}); }
void ScriptedDialogs::QueueFont(DialogFont font) { font_.push_back(FontDialogResult{false, std::move(font)}); }
void ScriptedDialogs::QueuePrint(PrintDialogResult result) { print_.push_back(std::move(result)); }

// Queues a default result, which is already cancelled. The user sees the same as with an empty
// queue, but the record's answeredByDefault stays false.
void ScriptedDialogs::QueueCancel(Kind kind) {
  switch (kind) {
    case Kind::Open: open_.push_back(FileDialogResult{}); break;
    case Kind::Save: save_.push_back(FileDialogResult{}); break;
    case Kind::Folder: folder_.push_back(FolderDialogResult{}); break;
    case Kind::Color: color_.push_back(ColorDialogResult{}); break;
    case Kind::Font: font_.push_back(FontDialogResult{}); break;
    case Kind::Print: print_.push_back(PrintDialogResult{}); break;
  }
}

FileDialogResult ScriptedDialogs::ShowOpen(const FileDialogRequest& request) {
  Record record;
  record.kind = Kind::Open;
  record.file = request;
  FileDialogResult result = Take<FileDialogResult>(open_, record.answeredByDefault);
  // A cancel keeps the filter that was asked for: a request with index 2 gets 2 back, not the
  // default 1.
  if (result.cancelled) result.filterIndex = request.filterIndex;
  // Logged after Take, which fills answeredByDefault. The free function raises its cancel error
  // later still, so a request that ends in that error is in the records too.
  records_.push_back(std::move(record));
  return result;
}

FileDialogResult ScriptedDialogs::ShowSave(const FileDialogRequest& request) {
  Record record;
  record.kind = Kind::Save;
  record.file = request;
  FileDialogResult result = Take<FileDialogResult>(save_, record.answeredByDefault);
  if (result.cancelled) result.filterIndex = request.filterIndex;
  records_.push_back(std::move(record));
  return result;
}

// A cancel leaves the folder empty; the initial folder of the request is not copied back.
FolderDialogResult ScriptedDialogs::BrowseForFolder(const FolderDialogRequest& request) {
  Record record;
  record.kind = Kind::Folder;
  record.folder = request;
  FolderDialogResult result = Take<FolderDialogResult>(folder_, record.answeredByDefault);
  records_.push_back(std::move(record));
  return result;
}

ColorDialogResult ScriptedDialogs::ShowColor(const ColorDialogRequest& request) {
  Record record;
  record.kind = Kind::Color;
  record.color = request;
  ColorDialogResult result = Take<ColorDialogResult>(color_, record.answeredByDefault);
  // A caller that takes the colour without looking at cancelled keeps the one it had.
  if (result.cancelled) result.color = request.color;
  records_.push_back(std::move(record));
  return result;
}

FontDialogResult ScriptedDialogs::ShowFont(const FontDialogRequest& request) {
  Record record;
  record.kind = Kind::Font;
  record.font = request;
  FontDialogResult result = Take<FontDialogResult>(font_, record.answeredByDefault);
  if (result.cancelled) result.font = request.font;
  records_.push_back(std::move(record));
  return result;
}

PrintDialogResult ScriptedDialogs::ShowPrinter(const PrintDialogRequest& request) {
  Record record;
  record.kind = Kind::Print;
  record.print = request;
  // Read before Take, which pops the answer and would make a queue of one look empty.
  const bool queued = !print_.empty();
  PrintDialogResult result = Take<PrintDialogResult>(print_, record.answeredByDefault);
  if (!queued || result.cancelled) {
    // A cancelled dialog leaves the settings as they were asked for.
    result.copies = request.copies;
    result.fromPage = request.fromPage;
    result.toPage = request.toPage;
    result.printerName = request.printerName;
    result.orientation = request.orientation;
    result.flags = request.flags;
  }
  records_.push_back(std::move(record));
  return result;
}

// Counts answers not yet used up, so zero after a run means that every queued answer was taken.
std::size_t ScriptedDialogs::Pending() const {
  return open_.size() + save_.size() + folder_.size() + color_.size() + font_.size() + print_.size();
}

// Drops the log together with the unused answers.
void ScriptedDialogs::Clear() {
  open_.clear();
  save_.clear();
  folder_.clear();
  color_.clear();
  font_.clear();
  print_.clear();
  records_.clear();
}

}  // namespace qn7
