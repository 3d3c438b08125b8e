#include "calc/library_files.h"

#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "common/app_state.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "model/climate/open_file_at_near.h"
#include "model/climate/startup_status.h"
#include "model/envelope/material_library.h"
#include "model/envelope/std_material_class.h"
#include "model/reference_libraries.h"
#include "model/supply/heat_catalogue.h"
#include "platform/message_box.h"
#include "platform/system_values.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr char kSectionMark[] = "\xC2\xA7";  // "§", UTF-8
constexpr char kStdMaterialMarker[] = "qn7-2018.psd";

std::string Text(Integer n) { return popt().Language().Strings(n); }

bool Interactive() { return appState().RunMode == 0; }

void ShowProgress(const std::string& caption) {
  if (Interactive()) ShowStartupStatus(caption);
}

// The lines of one library file that were skipped, shown together in one message when the file
// is done, so that a damaged file costs the user one box.
class SkippedLines {
 public:
  explicit SkippedLines(std::string file) : file_(std::move(file)) {}
  void Add(Long line, const std::string& reason) {
    if (shown_.size() < kShownLines) shown_.push_back("line " + std::to_string(line) + ": " + reason);
    ++count_;
  }
  void Report() const {
    if (count_ == 0) return;
    std::string prompt = file_ + "\n";
    for (const std::string& s : shown_) prompt += s + "\n";
    if (count_ > shown_.size()) prompt += std::to_string(count_ - shown_.size()) + " more lines\n";
    prompt += count_ == 1 ? "The line was skipped." : "These lines were skipped.";
    MsgBox(prompt, vbOKOnly + vbExclamation);
  }

 private:
  static constexpr std::size_t kShownLines = 10;
  std::string file_;
  std::vector<std::string> shown_;
  std::size_t count_ = 0;
};

// Opens the kind's file; the file number, or 0 when it is not there.
int OpenLibrary(const std::string& kind, std::string description) {
  Integer fn = 0;
  if (OpenFileAtNear(fn, kind, "input", description) != 1) return 0;
  return fn;
}

// Closes the file whatever happens while it is read.
class OpenFile {
 public:
  explicit OpenFile(int fn) : fn_(fn) {}
  ~OpenFile() { Close(fn_); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int number() const { return fn_; }

 private:
  int fn_;
};

// The fields of one line as Input # reads them: comma-separated, blanks before a field skipped,
// a quoted field kept whole (up to its closing quote), trailing blanks of an unquoted one dropped.
// An empty line is one empty field; a comma at the end of a line adds none.
std::vector<std::string> DelimitedFields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t i = 0;
  const std::size_t n = line.size();
  if (n == 0) return {std::string()};
  while (i < n) {
    while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::string field;
    if (i < n && line[i] == '"') {
      const std::size_t close = line.find('"', i + 1);
      field = line.substr(i + 1, (close == std::string::npos ? n : close) - i - 1);
      const std::size_t comma = close == std::string::npos ? std::string::npos : line.find(',', close);
      i = comma == std::string::npos ? n : comma + 1;
    } else {
      const std::size_t comma = line.find(',', i);
      field = RTrim(line.substr(i, (comma == std::string::npos ? n : comma) - i));
      i = comma == std::string::npos ? n : comma + 1;
    }
    fields.push_back(std::move(field));
  }
  return fields;
}

}  // namespace

void ReadWindowLibrary() {
  if (!Interactive()) return;
  AdressSpec& entry = popt().Adress().Window();
  if (entry.FileName.empty()) entry.FileName = "Window [Selected language].QNI";
  const int fn = OpenLibrary("Window", Text(1425));
  if (fn == 0) return;
  OpenFile file(fn);
  ShowProgress(Text(1426));

  auto& table = WindowLibrary();
  SkippedLines skipped(popt().Adress().FileName("Window"));
  constexpr Long kLast = ReferenceLibraries::kLastWindow;
  Long n = 0;
  Long lineNr = 0;
  while (!Eof(fn)) {
    const std::string line = LineInput(fn);
    ++lineNr;
    if (n >= kLast) {
      skipped.Add(lineNr, "more than " + std::to_string(kLast) + " window types");
      continue;
    }
    WindowLibraryEntry& e = table.at(n);
    const std::size_t p1 = line.find('\t');
    const std::size_t p2 = p1 == std::string::npos ? std::string::npos : line.find('\t', p1 + 1);
    if (p1 == std::string::npos) {
      e = {line, {}, {}};
    } else if (p2 == std::string::npos) {
      e = {line.substr(0, p1), line.substr(p1 + 1), {}};
    } else {
      e = {line.substr(0, p1), line.substr(p1 + 1, p2 - p1 - 1), line.substr(p2 + 1)};
    }
    ++n;
  }
  table.at(n).TypeName = Text(1427);
  skipped.Report();
}

void ReadPeopleLibrary() {
  AdressSpec& entry = popt().Adress().People();
  if (entry.FileName.empty()) entry.FileName = "People [Selected language].QNI";
  const int fn = OpenLibrary("People", Text(1429));
  if (fn == 0) return;
  OpenFile file(fn);
  ShowProgress(Text(1430));

  auto& table = PeopleLibrary();
  SkippedLines skipped(popt().Adress().FileName("People"));
  constexpr Long kLast = ReferenceLibraries::kLastActivity;
  Long n = 0;
  Long lineNr = 0;
  while (!Eof(fn)) {
    const std::string line = LineInput(fn);
    ++lineNr;
    const std::size_t p = line.find('\t');
    if (p == std::string::npos) {
      skipped.Add(lineNr, "no tab between the activity and its heat");
      continue;
    }
    if (n >= kLast) {
      skipped.Add(lineNr, "more than " + std::to_string(kLast) + " activities");
      continue;
    }
    table.at(n) = {line.substr(0, p), line.substr(p + 1)};
    ++n;
  }
  table.at(n).Activity = "end";
  skipped.Report();
}

void ReadAuthorityLibrary() {
  popt().Adress().Authority().FileName = "Authority [Selected language].QNI";
  const int fn = OpenLibrary("Authority", Text(1432));
  if (fn == 0) return;
  OpenFile file(fn);
  ShowProgress(Text(1433));

  auto& table = AuthorityTexts();
  SkippedLines skipped(popt().Adress().FileName("Authority"));
  // Rows 0..98 hold texts; the two marks need the two rows behind the last one.
  constexpr Long kRows = ReferenceLibraries::kLastAuthorityRow - 1;
  auto close = [&table](Long s, Long r) {
    table.at(s, r) = "-*-";
    table.at(s, r + 1) = kSectionMark;
  };
  Long s = 1;
  Long r = 0;
  Long lineNr = 0;
  while (!Eof(fn)) {
    const std::string line = LineInput(fn);
    ++lineNr;
    for (const std::string& f : DelimitedFields(line)) {
      if (f.starts_with(kSectionMark)) {
        const std::string digit = f.substr(sizeof(kSectionMark) - 1, 1);
        const double section = digit.empty() ? 0.0 : NumValue(std::string_view(digit)).ToDouble();
        if (section != 1 && section != 2 && section != 3) {
          skipped.Add(lineNr, "\"" + f + "\" is no section 1, 2 or 3");
          continue;
        }
        close(s, r);
        s = static_cast<Long>(section);
        r = 0;
        continue;
      }
      if (r >= kRows) {
        skipped.Add(lineNr, "more than " + std::to_string(kRows) + " rows in section " + std::to_string(s));
        continue;
      }
      table.at(s, r) = f;
      ++r;
    }
  }
  close(s, r);
  skipped.Report();
}

void ReadMaterialLibrary() {
  AdressSpec& entry = popt().Adress().Material();
  if (entry.FileName.empty()) return;
  entry.FileName = "Material II [Selected language].QNI";
  if (const int fn = OpenLibrary("Material", Text(1435)); fn != 0) {
    OpenFile file(fn);
    ShowProgress(Text(1436));
    // The library reports nothing itself: a damaged file leaves it as it was, an unreadable
    // entry keeps what was read of it.
    Material().load2012(fn);
    MaterialLibraryChanged() = false;
  }

  std::error_code ec;
  if (!std::filesystem::exists(ConfigFolder() / kStdMaterialMarker, ec)) return;
  MsgBox("Materiallista för 2018 finns", vbOKOnly);
  entry.FileName = "Std_Material [Selected language].QNI";
  const int fn = OpenLibrary("Material", Text(1435));
  if (fn == 0) return;
  OpenFile file(fn);
  ShowProgress(Text(1436));
  try {
    StdMaterial().LoadFromFile(fn);
  } catch (const RuntimeError& e) {
    // The list stays as it was; start-up goes on without it.
    MsgBox(popt().Adress().FileName("Material") + "\n" + e.Description() + "\nThe list was not read.",
           vbOKOnly + vbExclamation);
  }
}

void ReadHeatPlantData() {
  AdressSpec& entry = popt().Adress().HeatPlant();
  if (entry.FileName.empty()) entry.FileName = "Data [Selected language].QN7HPData";
  Integer fn = 0;
  std::string description = "Primärenergidata";
  if (OpenFileAtNear(fn, "HeatPlant", "input", description) != 1) return;
  ShowProgress("Läser data om primärenergi");
  // Reads, closes the file and reports a line it cannot take itself.
  HeatCatalogue().ReadData(fn);
  Close(fn);
}

}  // namespace qn7
