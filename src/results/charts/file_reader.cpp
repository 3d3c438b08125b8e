/*
 * Loads a text file into a table of lines numbered from 1 and cuts values out of the line that
 * begins with a key. The keyed reads go through FindLine, which remembers its hit in lastHit_ and
 * starts there next time, so a lookup changes state although it only reads text. Field then splits
 * the line and FieldNumber turns a part into a number. Loading replaces the table as a whole but
 * leaves lastHit_ where it was.
 */
#include "results/charts/file_reader.h"

#include <fstream>
#include <sstream>

#include "platform/message_box.h"
#include "runtime/codepage.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"

namespace qn7 {

std::string FileReader::ArrayStr(std::string_view text, int Index) {
  // The closing bracket keeps the prefix match exact for numbers: Scale(1) does not match the line
  // of Scale(10).
  return std::string(text) + "(" + std::to_string(Index) + ")";
}

int FileReader::FindLine(std::string_view key) {
  const int count = LineCount();
  auto matches = [&](int n) { return std::string_view(lines_[static_cast<std::size_t>(n)]).starts_with(key); };
  const int start = lastHit_;
  for (int n = start; n <= count; ++n) {
    if (n >= 0 && matches(n)) return lastHit_ = n;
  }
  // lastHit_ may lie past the end of a shorter table loaded since; then the first loop does
  // nothing and this one scans every line.
  for (int n = 1; n <= start && n <= count; ++n) {
    if (matches(n)) return lastHit_ = n;
  }
  return -1;
}

std::string FileReader::Field(std::string_view line, std::string_view Splitsign, int k) {
  if (Splitsign.empty() || k < 2) return {};
  std::size_t pos = std::string_view::npos;
  std::size_t from = 0;
  // Field 3 of "a;b;c" steps over the separators at 1 and 3 and starts at 4, giving "c".
  for (int i = 1; i < k; ++i) {
    pos = line.find(Splitsign, from);
    if (pos == std::string_view::npos) return {};
    from = pos + 1;
  }
  // The separator's full length is skipped, since "¤" takes two bytes in UTF-8.
  const std::size_t begin = pos + Splitsign.size();
  const std::size_t end = line.find(Splitsign, begin);
  return std::string(line.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
}

double FileReader::FieldNumber(std::string_view field) {
  try {
    return Val(field);
  } catch (const RuntimeError&) {
    return 0;
  }
}

std::string FileReader::ReadStr(std::string_view TextToSearchFor, std::string_view Splitsign) {
  const int n = FindLine(TextToSearchFor);
  if (n < 1 || n > LineCount()) return {};
  return Field(lines_[static_cast<std::size_t>(n)], Splitsign, 2);
}

std::string FileReader::ReadStrA(std::string_view TextToSearchFor, int Index, std::string_view Splitsign) {
  return ReadStr(ArrayStr(TextToSearchFor, Index), Splitsign);
}

void FileReader::GetData_Font(std::string_view TextToSearchFor, std::string_view Splitsign, std::string& FontName,
                              double& Fontsize, double& FontEffekt, double& FontColor, double& FontStyle) {
  const int n = FindLine(TextToSearchFor);
  if (n < 1 || n > LineCount()) {
    FontName = "Arial";
    Fontsize = 10;
    FontEffekt = FontColor = FontStyle = 0;
    return;
  }
  const std::string& line = lines_[static_cast<std::size_t>(n)];
  // A line with too few fields gives an empty name or zeros, not the defaults above.
  FontName = Field(line, Splitsign, 2);
  Fontsize = FieldNumber(Field(line, Splitsign, 3));
  FontEffekt = FieldNumber(Field(line, Splitsign, 4));
  FontColor = FieldNumber(Field(line, Splitsign, 5));
  FontStyle = FieldNumber(Field(line, Splitsign, 6));
}

void FileReader::GetData_Index(std::string_view TextToSearchFor, int Index, std::string_view Splitsign,
                               double& StIndex, std::string& text) {
  const int n = FindLine(ArrayStr(TextToSearchFor, Index));
  if (n < 1 || n > LineCount()) return;
  const std::string& line = lines_[static_cast<std::size_t>(n)];
  StIndex = FieldNumber(Field(line, Splitsign, 2));
  text = Field(line, Splitsign, 3);
}

void FileReader::GetData_Scale(std::string_view TextToSearchFor, int Index, std::string_view Splitsign,
                               double& Xmin, double& Ymin, double& Xmax, double& Ymax) {
  const int n = FindLine(ArrayStr(TextToSearchFor, Index));
  if (n < 1 || n > LineCount()) return;
  const std::string& line = lines_[static_cast<std::size_t>(n)];
  Xmin = FieldNumber(Field(line, Splitsign, 2));
  Ymin = FieldNumber(Field(line, Splitsign, 3));
  Xmax = FieldNumber(Field(line, Splitsign, 4));
  Ymax = FieldNumber(Field(line, Splitsign, 5));
}

void FileReader::LoadLines(std::vector<std::string> lines) {
  // The check comes before the table is touched, so a raise keeps the old lines.
  if (lines.size() > static_cast<std::size_t>(kMaxLines)) Raise(Err::SubscriptOutOfRange);
  lines.insert(lines.begin(), std::string());
  lines_ = std::move(lines);
}

bool FileReader::load(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    MsgBox("Cant find the file:" + file.string(), vbOKOnly);
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) Raise(Err::PermissionDenied);
  std::vector<std::string> lines;
  std::string raw;
  while (std::getline(in, raw)) {
    // Binary mode leaves the CR of a CR LF line end in the text.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    if (lines.size() == static_cast<std::size_t>(kMaxLines)) Raise(Err::SubscriptOutOfRange);
    // Keys and separators are compared as UTF-8 bytes, so lines are converted before they are
    // stored.
    lines.push_back(Cp1252ToUtf8(raw));
  }
  LoadLines(std::move(lines));
  return true;
}

}  // namespace qn7
