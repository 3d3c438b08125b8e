/*
 * Saves a list of series items as tagged text lines and loads it back. The layout is one count
 * line, then ten lines for each item: a numbered head and nine integers in fixed order. Items take
 * places from 1 up to Count; place 0 is not saved. Loading checks the file while building a
 * separate list, which replaces the current one after the last item has passed.
 */
#include "results/export/excel_datas_class.h"

#include <array>

#include "platform/message_box.h"
#include "results/export/tagged_text_lines.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr int kSeriesListNotRead = 9150;
// This order is the file format: the values in Save and the initializer in load must follow it, or
// numbers end up in the wrong fields.
constexpr std::array<std::string_view, 9> kSeriesListTags{"<Groupe>",  "<Variable>", "<Index_Nr>",
                                                          "<Index_1>", "<Index_2>",  "<Index_3>",
                                                          "<Index_4>", "<Index_5>",  "<Index_6>"};

std::string SeriesListLine(std::string_view tag, long value) {
  return std::string(tag) + std::to_string(value) + "</>";
}

// A damaged list file: what the message says is wrong.
struct SeriesListDamage {
  std::string what;
};

// Checks the tag and the closing mark before reading; lineNumber counts from 1 and is used just
// for the message.
std::string SeriesListValue(const std::string& line, std::string_view tag, int lineNumber) {
  if (!line.starts_with(tag) || !line.ends_with("</>"))
    throw SeriesListDamage{"line " + std::to_string(lineNumber) + ": " + std::string(tag) + " expected"};
  return ExcelData_Class::ReadText(line);
}

}  // namespace

void ExcelData_Class::Save(std::vector<std::string>& lines) const {
  const std::array<Integer, 9> values{Groupe, variable, Index_Nr, Index_1, Index_2, Index_3, Index_4, Index_5, Index_6};
  for (std::size_t i = 0; i < values.size(); ++i) lines.push_back(SeriesListLine(kSeriesListTags[i], values[i]));
}

std::string ExcelData_Class::ReadText(std::string_view line) {
  std::string text(line);
  // With the closing marks gone, the first '>' ends the tag: "<Index_1>12</>" becomes
  // "<Index_1>12" and gives "12". The search restarts at the beginning, since an erasure can join
  // its neighbours into a new mark.
  for (std::size_t at = text.find("</>"); at != std::string::npos; at = text.find("</>")) text.erase(at, 3);
  const std::size_t open = text.find('>');
  if (open == std::string::npos) return {};
  const std::size_t next = text.find('>', open + 1);
  return text.substr(open + 1, next == std::string::npos ? std::string::npos : next - open - 1);
}

Integer ExcelData_Class::ReadInteger(std::string_view line) {
  try {
    return CInt(Val(ReadText(line)));
  } catch (const RuntimeError&) {
    // A number that cannot be converted counts as 0 and does not stop the load, unlike a bad
    // count.
    return 0;
  }
}

// An empty place gives null. A caller's pointer keeps its item alive even after SetDS has replaced
// that place.
std::shared_ptr<const ExcelData_Class> ExcelDatas_Class::DS(int i) const {
  CheckSubscript(i, 0, kPlaces - 1);
  return items_[static_cast<std::size_t>(i)];
}

void ExcelDatas_Class::SetDS(int i, const ExcelData_Class& item) {
  CheckSubscript(i, 0, kPlaces - 1);
  // Stores a copy, so later changes to the caller's item do not reach the list.
  items_[static_cast<std::size_t>(i)] = std::make_shared<const ExcelData_Class>(item);
}

void ExcelDatas_Class::Save(const std::filesystem::path& FullFileName) const {
  std::vector<std::string> lines{SeriesListLine("<DSN>", Count)};
  for (int i = 1; i <= Count; ++i) {
    const auto item = DS(i);
    // A gap within 1..Count raises here, before anything is written to the file.
    if (!item) Raise(Err::SubscriptOutOfRange);
    lines.push_back("<DS(" + std::to_string(i) + ")>");
    item->Save(lines);
  }
  const AtomicWriteResult written = WriteTaggedTextLines(FullFileName, lines);
  if (!written) throw RuntimeError(static_cast<int>(Err::PathFileAccessError), written.message, "ExcelDatas_Class.Save");
}

bool ExcelDatas_Class::load(const std::filesystem::path& FullFileName) {
  const std::string heading = popt().Language().Strings(kSeriesListNotRead);
  const auto fileLines = ReadTaggedTextLines(FullFileName);
  if (!fileLines) {
    MsgBox(heading + "\n" + FullFileName.string(), vbOKOnly | vbExclamation);
    return false;
  }
  const std::vector<std::string>& lines = *fileLines;
  try {
    if (lines.empty()) throw SeriesListDamage{"<DSN> expected"};
    const std::string countText = SeriesListValue(lines[0], "<DSN>", 1);
    // Stays -1 when Val fails, which the range check then refuses.
    double count = -1;
    try {
      count = Val(countText);
    } catch (const RuntimeError&) {
      // A count beyond a Double is damaged as any other: refused below with its line.
    }
    // The range is tested first, so the cast to int is defined; the negated form also refuses NaN.
    // A count of 2.5 fails the second test, as 2.5 is not 2.
    if (!(count >= 0 && count <= kPlaces - 1) || count != static_cast<int>(count))
      throw SeriesListDamage{"<DSN>" + countText + "</>"};
    const int n = static_cast<int>(count);
    // Two items need 1 + 2 * 10 = 21 lines. The exact match also keeps every lines[at] below
    // within range.
    if (lines.size() != 1 + static_cast<std::size_t>(n) * 10)
      throw SeriesListDamage{std::to_string(lines.size()) + " lines for " + std::to_string(n) + " items"};
    ExcelDatas_Class read;
    read.Count = static_cast<Integer>(n);
    std::size_t at = 1;
    for (int i = 1; i <= n; ++i) {
      const std::string head = "<DS(" + std::to_string(i) + ")>";
      if (lines[at] != head) throw SeriesListDamage{"line " + std::to_string(at + 1) + ": " + head + " expected"};
      ++at;
      std::array<Integer, 9> v{};
      for (std::size_t k = 0; k < v.size(); ++k, ++at) {
        // Called for its check alone; the returned text is not used.
        SeriesListValue(lines[at], kSeriesListTags[k], static_cast<int>(at + 1));
        v[k] = ExcelData_Class::ReadInteger(lines[at]);
      }
      read.SetDS(i, ExcelData_Class{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]});
    }
    *this = std::move(read);
    return true;
  } catch (const SeriesListDamage& d) {
    // The list held before the call is unchanged at this point.
    MsgBox(heading + "\n" + FullFileName.string() + "\n" + d.what, vbOKOnly | vbExclamation);
  }
  return false;
}

}  // namespace qn7
