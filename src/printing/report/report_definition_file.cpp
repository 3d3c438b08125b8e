#include "printing/report/report_definition_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/app_state.h"
#include "common/path_helpers.h"
#include "model/results/report_free_texts.h"
#include "platform/atomic_file.h"
#include "platform/message_box.h"
#include "printing/report/report_definition.h"
#include "results/data_container.h"
#include "runtime/codepage.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "printing/report/report_messages.h"
#include "settings/adress.h"
#include "settings/form_translation.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// The most lines the writer below writes, every list at its longest: a file the program saves is
// one it reads. Each graph: five lines, a line and its levels per staple, its axes.
constexpr int kReportGraphLines = 5 + ReportDefinition::kLastStaple * (1 + ReportDefinition::kLastStaple) + 1;
// The 12 are the lines written once: ten up to GraphNr, then the second Multireport and
// FreeTextNr. A graph takes 5 + 5 * 6 + 1 = 36 lines, so an entry number costs at most 1 file, 36
// graph, 1 variable and 1 equation line, 39 in all. The separator line is not counted here. A new
// line in the writer must be added to this sum, or the longest definitions are refused on reading.
constexpr int kReportFileLastLine =
    12 + ReportDefinition::kLastEntry * (1 + kReportGraphLines + 1 + 1) + 2 * ReportFreeTexts::kLastFreeText;
// The codes of the separators the program offers.
constexpr int kReportFirstSeparatorCode = 33;
// SeparatorListEntries and SeparatorListIndex both count from the first code, so the bounds decide
// the list positions. The reader accepts code 32 as well, for which SeparatorListIndex answers -1.
constexpr int kReportLastSeparatorCode = 254;

// One value line as the file holds it: no line break inside.
std::string ReportFileFlat(std::string_view text) {
  // A break inside a value would end the line early, and the remainder would be read as a line
  // with a key of its own. Each break character becomes one space, so a CR LF pair leaves two.
  std::string out(text);
  for (char& c : out)
    if (c == '\r' || c == '\n') c = ' ';
  return out;
}

// Collects the file as UTF-8 text and converts it in one go in Bytes. Line puts the sign after the
// key only; a value made of several fields must bring its own separators, which is why the sign is
// readable from outside.
class ReportFileWriter {
 public:
  explicit ReportFileWriter(std::string_view sign) : sign_(sign) {}
  void Line(std::string_view key, std::string_view value) {
    text_ += key;
    text_ += sign_;
    text_ += ReportFileFlat(value);
    text_ += "\r\n";
  }
  void Line(std::string_view key, Long value) { Line(key, std::to_string(value)); }
  void Raw(std::string_view line) {
    text_ += line;
    text_ += "\r\n";
  }
  const std::string& sign() const { return sign_; }
  std::string Bytes() const { return Utf8ToCp1252(text_); }

 private:
  std::string sign_;
  std::string text_;
};

// Why a read stops; the reader turns it into the refusal's text.
struct ReportFileDamage {
  std::string why;
};

// A reason for the refusal in the program's language, "%1", "%2" and "%3" standing for `fills`
// in turn. Filled in one pass: a name read from the file may itself hold "%2".
std::string ReportFileReason(const std::string& swedish, const std::string& english,
                             std::initializer_list<std::string_view> fills = {}) {
  const std::string& form = CaptionByLanguage(swedish, english);
  std::string text;
  for (std::size_t i = 0; i < form.size(); ++i) {
    // The digit after a percent sign selects the fill: "%2" gives index 1. A character below '1'
    // wraps to a huge index, and a percent sign at the end gets fills.size(), so in both cases the
    // text is copied as it stands.
    const std::size_t fill = i + 1 < form.size() ? static_cast<std::size_t>(form[i + 1] - '1') : fills.size();
    if (form[i] == '%' && fill < fills.size()) {
      text += fills.begin()[fill];
      ++i;
    } else {
      text += form[i];
    }
  }
  return text;
}

// The number read under `key` does not fit its field.
[[noreturn]] void ReportNumberBeyondRange(std::string_view key);

// The exception is caught in ReadReportDefinitionBytes, so the readers below may stop at any depth
// without passing an error back.
[[noreturn]] void ReportFileDamaged(std::string why) { throw ReportFileDamage{std::move(why)}; }

// The keyed readers over the lines of one file. Line 0 is the separator line; a search runs from
// the cursor to the last line, then once more from line 0.
class ReportFileReader {
 public:
  ReportFileReader(std::vector<std::string> lines, std::string sign) : lines_(std::move(lines)), sign_(std::move(sign)) {
    // Each line under every key it can hold: the text before each of its separators. A key
    // holds the separator sign itself where the sign is a letter, so no one split is the key.
    if (sign_.empty()) return;
    // With the sign "e" the line "NameGraph(1)eHouse" is filed under "Nam" and "NameGraph(1)". The
    // last "e" has nothing after it and files nothing, which is how an empty value comes to count
    // as missing. Lines are visited in rising order, so each list of line numbers is sorted, as
    // the binary search in Find requires.
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      const std::string& l = lines_[i];
      for (std::size_t p = l.find(sign_); p != std::string::npos && p <= kLongestIndexedKey; p = l.find(sign_, p + 1))
        if (p + sign_.size() < l.size()) linesByKey_[l.substr(0, p)].push_back(i);
    }
  }

  // The text after key when the line holds key and then the separator; else "". The writer puts
  // the separator right after the key, so a separator letter inside a key splits nothing.
  std::string CheckStringFromFile(std::string_view key, std::size_t line) const {
    const std::string& l = lines_[line];
    // The order of the two comparisons matters: a line shorter than the key fails the first, so
    // the second never starts beyond the end of the line, where compare would throw. The sign's
    // size is used throughout because one Windows-1252 character can take two or three bytes in
    // UTF-8.
    if (l.compare(0, key.size(), key) != 0 || l.compare(key.size(), sign_.size(), sign_) != 0) return {};
    return l.substr(key.size() + sign_.size());
  }

  // The value of the first line from the cursor on (wrapping once) that has key and a value; an
  // empty value counts as missing. Found through the index, so that a long definition is read in
  // time proportional to its length.
  bool Find(std::string_view key, std::string& value) {
    if (sign_.empty() || lines_.empty()) return false;
    if (key.size() > kLongestIndexedKey) return FindByScan(key, value);
    const auto it = linesByKey_.find(std::string(key));
    if (it == linesByKey_.end()) return false;
    const std::vector<std::size_t>& at = it->second;
    auto next = std::lower_bound(at.begin(), at.end(), cursor_);
    if (next == at.end()) next = at.begin();
    cursor_ = *next;
    value = CheckStringFromFile(key, cursor_);
    return true;
  }

  std::string GetStringFromFile(std::string_view key) {
    std::string v;
    // A miss sends the next search back to the line after the separator line. Callers that use
    // Find directly leave the cursor where it was on a miss.
    if (!Find(key, v)) cursor_ = 1;
    return v;
  }

  Integer GetIntegerFromFile(std::string_view key) {
    std::string v;
    if (!Find(key, v)) {
      cursor_ = 1;
      return 0;
    }
    return ToInteger(v, key);
  }

  Integer ToInteger(std::string_view text, std::string_view key) const {
    // A conversion error is turned into a refusal that names the key, so the user learns which
    // entry of the file is at fault. The helper does not return, hence no value after the catch.
    try {
      return CInt(NumValue(text));
    } catch (const RuntimeError&) {
      ReportNumberBeyondRange(key);
    }
  }
  Long ToLong(std::string_view text, std::string_view key) const {
    try {
      return CLng(NumValue(text));
    } catch (const RuntimeError&) {
      ReportNumberBeyondRange(key);
    }
  }

  // The fields of a value: each ends at a separator; `rest` is what follows the last one.
  std::vector<std::string> Fields(const std::string& value, std::string& rest) const {
    // With ";" the value "7;Roof;2;" gives the fields 7, Roof and 2 and an empty rest, while "a;b"
    // gives the field a and the rest b. A caller must therefore know whether the writer ends the
    // last field with a separator.
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (;;) {
      const std::size_t p = value.find(sign_, from);
      if (p == std::string::npos) break;
      fields.push_back(value.substr(from, p - from));
      from = p + sign_.size();
    }
    rest = value.substr(from);
    return fields;
  }

  const std::vector<std::string>& lines() const { return lines_; }
  const std::string& sign() const { return sign_; }

 private:
  // Longer than any key the program writes; a longer key is looked for line by line.
  static constexpr std::size_t kLongestIndexedKey = 64;

  bool FindByScan(std::string_view key, std::string& value) {
    const std::size_t last = lines_.size() - 1;
    for (int round = 0; round < 2; ++round) {
      // The first round runs from the cursor to the end, the second over all lines, so the lines
      // from the cursor on are tested twice before the key counts as missing.
      for (std::size_t i = round == 0 ? cursor_ : 0; i <= last; ++i) {
        std::string v = CheckStringFromFile(key, i);
        if (!v.empty()) {
          cursor_ = i;
          value = std::move(v);
          return true;
        }
      }
    }
    return false;
  }

  std::vector<std::string> lines_;
  std::string sign_;
  // The line of the latest hit, or 1 after a miss in one of the Get functions.
  std::size_t cursor_ = 0;
  // Line numbers by key, ascending within a key. Positions refer to lines_, which must not change
  // after the constructor.
  std::unordered_map<std::string, std::vector<std::size_t>> linesByKey_;
};

void ReportNumberBeyondRange(std::string_view key) {
  ReportFileDamaged(ReportFileReason("talet i %1 ligger utanför sitt intervall", "the number of %1 is beyond its range", {key}));
}

// Splits the raw bytes before decoding them, accepting both CR LF and LF. Empty lines are kept so
// that positions stay true, but a break at the very end adds no line: "a\r\n\nb\n" gives "a", ""
// and "b".
std::vector<std::string> ReportFileLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < bytes.size()) {
    std::size_t end = bytes.find('\n', from);
    const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
    if (end == std::string_view::npos) end = bytes.size();
    std::size_t stop = end;
    if (stop > from && bytes[stop - 1] == '\r') --stop;
    lines.push_back(Cp1252ToUtf8(bytes.substr(from, stop - from)));
    from = next;
  }
  return lines;
}

// `what` is the counted things' name, Swedish and English.
void CheckReportCount(Integer count, Integer last, const std::string& swedish, const std::string& english) {
  // Must run before the count bounds a loop over the tables; beyond their range they answer with
  // error 9 instead of a reason the user can read.
  if (count < 0 || count > last)
    ReportFileDamaged(ReportFileReason("den har %1 %2, fler än %3", "it holds %1 %2, more than %3",
                                       {std::to_string(count), CaptionByLanguage(swedish, english), std::to_string(last)}));
}

void ReadReportGraphs(ReportFileReader& r, ReportDefinition& def) {
  def.GraphNr = r.GetIntegerFromFile("GraphNr");
  CheckReportCount(def.GraphNr, ReportDefinition::kLastEntry, "diagram", "graphs");
  for (Integer g = 1; g <= def.GraphNr; ++g) {
    const std::string gi = "(" + std::to_string(g) + ")";
    def.MallNameGraph(g) = r.GetStringFromFile("MallNameGraph" + gi);
    def.RefObjectVariable(g) = r.GetStringFromFile("RefObjectVariable" + gi);
    def.NameGraph(g) = r.GetStringFromFile("NameGraph" + gi);
    def.NrOfLevelsv(g) = r.GetIntegerFromFile("NrOfLevelsv" + gi);
    def.NrOfStapesv(g) = r.GetIntegerFromFile("NrOfStapesv" + gi);
    CheckReportCount(def.NrOfLevelsv(g), ReportDefinition::kLastStaple, "nivåer i en stapel", "levels in a bar");
    CheckReportCount(def.NrOfStapesv(g), ReportDefinition::kLastStaple, "staplar i ett diagram", "bars in a graph");
    for (Integer s = 1; s <= def.NrOfStapesv(g); ++s) {
      std::string value;
      std::string rest;
      // The key of bar 3 in graph 2 is "StapleRef(2)13", with a fixed 1 before the bar. Level keys
      // give the level first: "LevelsRef(2)41" is level 4 of bar 1. Single digits are unambiguous
      // because both counts were checked against five.
      const std::string staple = "StapleRef" + gi + "1" + std::to_string(s);
      if (r.Find(staple, value)) {
        const std::vector<std::string> f = r.Fields(value, rest);
        // All three fields end with a separator in the file, so the rest is not needed here. A
        // field that is absent leaves its table entry as it was.
        if (f.size() >= 1) def.StapleRefNr(g, s) = r.ToInteger(f[0], staple);
        if (f.size() >= 2) def.StapleRefText(g, s) = f[1];
        if (f.size() >= 3) def.StapleRefType(g, s) = r.ToInteger(f[2], staple);
      }
      for (Integer l = 1; l <= def.NrOfLevelsv(g); ++l) {
        const std::string level = "LevelsRef" + gi + std::to_string(l) + std::to_string(s);
        if (!r.Find(level, value)) continue;
        const std::vector<std::string> f = r.Fields(value, rest);
        if (f.size() >= 1) def.LevelsRefColor(g, l, s) = r.ToLong(f[0], level);
        if (f.size() >= 2) def.LevelsRefVariable(g, l, s) = f[1];
        if (f.size() >= 3) {
          def.LevelsRefTextType(g, l, s) = r.ToInteger(f[2], level);
          // The reference text is everything after the third separator.
          std::string text;
          // The text may hold the separator itself, so the split is undone: from "255;Heat;1;a;b"
          // the fourth field "a" gets its separator back and the rest "b" follows, giving "a;b".
          for (std::size_t k = 3; k < f.size(); ++k) text += f[k] + r.sign();
          def.LevelsRefText(g, l, s) = text + rest;
        }
      }
    }
    std::string axis;
    const std::string yax = "Yax" + gi;
    if (r.Find(yax, axis)) {
      std::string rest;
      std::vector<std::string> f = r.Fields(axis, rest);
      // The writer puts separators between the five settings and none after the last, so
      // "1;0;2;0;5" yields four fields and the rest 5, which becomes the fifth.
      f.push_back(rest);
      if (f.size() < static_cast<std::size_t>(ReportDefinition::kLastStaple))
        ReportFileDamaged(ReportFileReason("dess rad %1 har färre än fem axelinställningar",
                                           "its line %1 has fewer than five axis settings", {yax}));
      for (Integer k = 1; k <= ReportDefinition::kLastStaple; ++k)
        def.Yax(g, k) = r.ToInteger(f[static_cast<std::size_t>(k - 1)], yax);
    }
  }
}

// Variable lines share one key and carry no number, so they are taken by a plain pass in file
// order, the first becoming variable 1. The file stores no count; it is the number of lines
// accepted. The cursor is neither used nor moved.
void ReadReportVariables(ReportFileReader& r, ReportDefinition& def) {
  Integer n = 0;
  const std::vector<std::string>& lines = r.lines();
  for (std::size_t i = 1; i < lines.size(); ++i) {
    // The fields begin after the key and its separator, which a letter sign also stands inside.
    constexpr std::size_t kKey = 16;
    const std::string& sign = r.sign();
    if (lines[i].compare(0, kKey, "TemplateVariable") != 0 || lines[i].compare(kKey, sign.size(), sign) != 0) continue;
    std::string rest;
    std::vector<std::string> f = r.Fields(lines[i].substr(kKey + sign.size()), rest);
    // Putting the key back in front makes f[1] the name, f[2] the catalogue number, f[3] the
    // descriptive name and f[4] the status code. A line whose name is not ended by a separator is
    // passed over without using up a number.
    f.insert(f.begin(), "TemplateVariable");
    if (f.size() < 2) continue;
    // Tested before the count rises, so variable 999 is still accepted and the next one is
    // refused.
    if (n == ReportDefinition::kLastEntry)
      ReportFileDamaged(ReportFileReason("den har fler än %1 variabler", "it holds more than %1 variables",
                                         {std::to_string(ReportDefinition::kLastEntry)}));
    ++n;
    def.TemplateVariableName(n) = f[1];
    if (f.size() >= 3) {
      def.NrVariable(n) = r.ToInteger(f[2], "TemplateVariable");
      if (def.NrVariable(n) < 0 || def.NrVariable(n) > DataContainer::kLastVariable)
        ReportFileDamaged(ReportFileReason("dess variabel %1 anger inget värde i katalogen",
                                           "its variable %1 names no catalogue value", {f[1]}));
    }
    if (f.size() >= 4) def.NameVariable(n) = f[3];
    if (f.size() >= 5) {
      def.CodeVariable(n) = f[4];
      std::string extra;
      // Whatever follows the code is joined again with its separators, because it has to be
      // written back unchanged.
      for (std::size_t k = 5; k < f.size(); ++k) extra += f[k] + r.sign();
      def.TemplateVariableExtra(n) = extra + rest;
    }
  }
  def.TemplateVariableNr = n;
}

void ReadReportEquations(ReportFileReader& r, ReportDefinition& def) {
  Integer n = 0;
  const std::vector<std::string>& lines = r.lines();
  const std::string& sign = r.sign();
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    constexpr std::size_t p1 = 8;  // the separator right after the key
    if (line.compare(0, p1, "Equation") != 0 || line.compare(p1, sign.size(), sign) != 0) continue;
    // The name ends at the next separator and the formula is all that follows, separators
    // included. In "Equation;E1;A;B" p2 is 11, so the name is the 11 - 8 - 1 = 2 characters "E1"
    // and the formula is "A;B". A line without this second separator is not counted.
    const std::size_t p2 = line.find(sign, p1 + sign.size());
    if (p2 == std::string::npos) continue;
    if (n == ReportDefinition::kLastEntry)
      ReportFileDamaged(ReportFileReason("den har fler än %1 ekvationer", "it holds more than %1 equations",
                                         {std::to_string(ReportDefinition::kLastEntry)}));
    ++n;
    def.Equation(1, n) = line.substr(p1 + sign.size(), p2 - p1 - sign.size());
    def.Equation(2, n) = line.substr(p2 + sign.size());
  }
  def.EquationNr = n;
}

void ReadReportDefinitionLines(ReportFileReader& r, ReportDefinition& def, ReportFreeTexts& freeTexts) {
  def.Multireport = r.GetIntegerFromFile("Multireport");
  // A missing option reads as 0 and so selects the other choice, not the current file.
  def.RefFileCurrent = r.GetIntegerFromFile("RefFileOption") == 1;
  def.ReferenceFile = r.GetStringFromFile("ReferenceFile");
  def.NrReffile = r.GetIntegerFromFile("NrReffile");
  CheckReportCount(def.NrReffile, ReportDefinition::kLastEntry, "simuleringsfiler", "simulation files");
  for (Integer i = 1; i <= def.NrReffile; ++i) def.RefFiles(i) = r.GetStringFromFile(ArrayName("RefFiles", i));
  def.SaveArea = r.GetStringFromFile("SaveArea");
  def.SaveReport = r.GetIntegerFromFile("SaveReport");
  def.ReportName = r.GetStringFromFile("ReportName");
  def.Url = r.GetStringFromFile("StdUrl");
  def.TempletFileName = r.GetStringFromFile("TempletFileName");
  ReadReportGraphs(r, def);
  ReadReportVariables(r, def);
  // The writer stores this key twice, and the cursor normally stands in the graph part by now, so
  // this search meets the second line. Its value replaces the one read at the start.
  def.Multireport = r.GetIntegerFromFile("Multireport");
  const Integer texts = r.GetIntegerFromFile("FreeTextNr");
  CheckReportCount(texts, ReportFreeTexts::kLastFreeText, "fria texter", "free texts");
  freeTexts.FreeTextNr = texts;
  for (Integer i = 1; i <= texts; ++i) {
    freeTexts.SetFreeText(i, r.GetStringFromFile(ArrayName("FreeText_l", i)));
    freeTexts.SetFreeTextN(i, r.GetStringFromFile(ArrayName("FreeTextN_l", i)));
  }
  ReadReportEquations(r, def);
}

}  // namespace

std::vector<std::string> SeparatorListEntries() {
  std::vector<std::string> entries;
  entries.reserve(kReportLastSeparatorCode - kReportFirstSeparatorCode + 1);
  for (int code = kReportFirstSeparatorCode; code <= kReportLastSeparatorCode; ++code) {
    std::string digits = std::to_string(code);
    // The code is padded to three digits, as in "! (033)". The count of zeros cannot go negative
    // because the last code has three digits.
    digits.insert(0, 3 - digits.size(), '0');
    entries.push_back(Cp1252ToUtf8(std::string(1, static_cast<char>(code))) + " (" + digits + ")");
  }
  return entries;
}

// The position in the list above, or -1 for an empty sign, several characters or a code the list
// does not offer. For ";" the code is 59 and the position 59 - 33 = 26.
int SeparatorListIndex(std::string_view splitSign) {
  const std::string byte = Utf8ToCp1252(splitSign);
  if (byte.size() != 1) return -1;
  const int code = static_cast<unsigned char>(byte[0]);
  if (code < kReportFirstSeparatorCode || code > kReportLastSeparatorCode) return -1;
  return code - kReportFirstSeparatorCode;
}

std::string WithDir(std::string_view name) {
  std::string dir = popt().Adress().Reports().Dir;
  // An empty folder leaves the name alone; otherwise a slash is added unless the folder already
  // ends in either kind.
  if (!dir.empty() && dir.back() != '/' && dir.back() != '\\') dir += '/';
  return dir + std::string(name);
}

// Shared by the writer and the reader so that their keys agree: index 3 of RefFiles is
// "RefFiles(3)".
std::string ArrayName(std::string_view name, Long index) {
  return std::string(name) + "(" + std::to_string(index) + ")";
}

// Builds the whole file in memory. Keys, field order and the places of the separators must match
// the Read functions above, and a text that may contain the separator stands last in its line, as
// the level text, the variable's extra text and the formula do.
std::string ReportDefinitionFileBytes(const ReportDefinition& def, const ReportFreeTexts& freeTexts,
                                      std::string_view splitSign) {
  ReportFileWriter w(splitSign);
  const std::string& sep = w.sign();
  w.Raw(sep);
  w.Line("Multireport", def.Multireport);
  w.Line("RefFileOption", def.RefFileCurrent ? 1 : 0);
  w.Line("ReferenceFile", def.ReferenceFile);
  w.Line("NrReffile", def.NrReffile);
  for (Integer i = 1; i <= def.NrReffile; ++i) w.Line(ArrayName("RefFiles", i), def.RefFiles(i));
  w.Line("SaveArea", def.SaveArea);
  w.Line("SaveReport", def.SaveReport);
  w.Line("ReportName", def.ReportName);
  w.Line("StdUrl", def.Url);
  w.Line("TempletFileName", def.TempletFileName);
  w.Line("GraphNr", def.GraphNr);
  for (Integer g = 1; g <= def.GraphNr; ++g) {
    const std::string gi = "(" + std::to_string(g) + ")";
    w.Line("MallNameGraph" + gi, def.MallNameGraph(g));
    w.Line("NameGraph" + gi, def.NameGraph(g));
    w.Line("RefObjectVariable" + gi, def.RefObjectVariable(g));
    w.Line("NrOfLevelsv" + gi, def.NrOfLevelsv(g));
    w.Line("NrOfStapesv" + gi, def.NrOfStapesv(g));
    for (Integer s = 1; s <= def.NrOfStapesv(g); ++s) {
      // The separator after the type is required: the reader takes only fields that a separator
      // ends, and without it the type would land in the unused rest.
      w.Line("StapleRef" + gi + "1" + std::to_string(s), std::to_string(def.StapleRefNr(g, s)) + sep +
                                                            def.StapleRefText(g, s) + sep +
                                                            std::to_string(def.StapleRefType(g, s)) + sep);
      for (Integer l = 1; l <= def.NrOfLevelsv(g); ++l)
        w.Line("LevelsRef" + gi + std::to_string(l) + std::to_string(s),
               std::to_string(def.LevelsRefColor(g, l, s)) + sep + def.LevelsRefVariable(g, l, s) +
                   sep + std::to_string(def.LevelsRefTextType(g, l, s)) + sep + def.LevelsRefText(g, l, s));
    }
    std::string axis;
    for (Integer k = 1; k <= ReportDefinition::kLastStaple; ++k) {
      // Separators stand between the settings only; the reader takes the fifth one from the rest.
      if (k > 1) axis += sep;
      axis += std::to_string(def.Yax(g, k));
    }
    w.Line("Yax" + gi, axis);
  }
  for (Integer i = 1; i <= def.TemplateVariableNr; ++i)
    w.Line("TemplateVariable", def.TemplateVariableName(i) + sep + std::to_string(def.NrVariable(i)) +
                                   sep + def.NameVariable(i) + sep +
                                   def.CodeVariable(i) + sep + def.TemplateVariableExtra(i));
  // Repeats the line from the top of the file. The reader asks for it again at this point, and the
  // line limit counts it.
  w.Line("Multireport", def.Multireport);
  w.Line("FreeTextNr", freeTexts.FreeTextNr);
  for (Integer i = 1; i <= freeTexts.FreeTextNr; ++i) {
    w.Line(ArrayName("FreeText_l", i), freeTexts.FreeText(i));
    w.Line(ArrayName("FreeTextN_l", i), freeTexts.FreeTextN(i));
  }
  for (Integer i = 1; i <= def.EquationNr; ++i)
    w.Line("Equation", def.Equation(1, i) + sep + def.Equation(2, i));
  return w.Bytes();
}

// Returns an empty text on success, else the message of the failed write.
std::string WriteReportDefinitionFile(const std::filesystem::path& path, const ReportDefinition& def,
                                      const ReportFreeTexts& freeTexts, std::string_view splitSign) {
  const AtomicWriteResult written = WriteFileAtomically(path, ReportDefinitionFileBytes(def, freeTexts, splitSign));
  return written.ok() ? std::string() : written.message;
}

// Reads all or nothing: the checks from cheap to costly come first, then the parse fills copies,
// and the caller's objects are replaced at the very end. A refusal gives only the reason; the file
// reader below adds the path.
ReportFileReadResult ReadReportDefinitionBytes(std::string_view bytes, ReportDefinition& def,
                                               ReportFreeTexts& freeTexts) {
  ReportFileReadResult result;
  std::vector<std::string> lines = ReportFileLines(bytes);
  if (lines.empty() || lines[0].empty()) {
    result.why = ReportFileReason("den saknar raden med avgränsningstecknet", "it has no separator line");
    return result;
  }
  // The separator line is left out of the count, as it is in the limit.
  if (lines.size() - 1 > static_cast<std::size_t>(kReportFileLastLine)) {
    result.why = ReportFileReason("den har fler än %1 rader", "it has more than %1 lines", {std::to_string(kReportFileLastLine)});
    return result;
  }
  // The separator list offers the codes 32..254.
  const auto code = static_cast<unsigned char>(bytes[0]);
  if (code < 32 || code == 255) {
    result.why = ReportFileReason("dess avgränsningstecken är ett tecken som programmet inte kan använda",
                                  "its separator is a character the program cannot use");
    return result;
  }
  std::size_t first = 0;
  Utf8Next(lines[0], first);
  std::string sign = lines[0].substr(0, first);
  try {
    // The copies live on the heap because the tables are large. They start from the present
    // contents, so what the file does not mention, such as the unit text in Equation slot 3,
    // carries over.
    auto newDef = std::make_unique<ReportDefinition>(def);
    auto newTexts = std::make_unique<ReportFreeTexts>(freeTexts);
    ReportFileReader reader(std::move(lines), sign);
    ReadReportDefinitionLines(reader, *newDef, *newTexts);
    // Nothing before this point touches the caller's objects, so an exception of another type,
    // which is not caught here, also leaves them as they were.
    def = std::move(*newDef);
    freeTexts = std::move(*newTexts);
  } catch (const ReportFileDamage& damage) {
    result.why = damage.why;
    return result;
  }
  result.ok = true;
  result.splitSign = std::move(sign);
  return result;
}

ReportFileReadResult ReadReportDefinitionFile(const std::filesystem::path& path, ReportDefinition& def,
                                              ReportFreeTexts& freeTexts) {
  // Binary mode hands over the bytes as stored; the line splitter deals with both kinds of line
  // break itself.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ReportFileReadResult result;
    result.why = ReportMessage(kReportFileUnreadableText) + " " + path.string();
    return result;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ReportFileReadResult result = ReadReportDefinitionBytes(bytes, def, freeTexts);
  // Puts the path and the general message around the bare reason, so callers can show the text as
  // it is.
  if (!result.ok) result.why = ReportMessage(kReportFileDamagedText) + " " + path.string() + " (" + result.why + ")";
  return result;
}

bool SaveReportDefinitionAs(const std::string& path, const ReportDefinition& def) {
  // The dialog's Cancel and an empty name write nothing.
  if (path.empty()) return false;
  const std::string why = WriteReportDefinitionFile(path, def, ReportFreeTextStore(), appState().SplitSign);
  if (!why.empty()) {
    MsgBox(why, vbOKOnly | vbExclamation);
    return false;
  }
  // The folder is remembered only after a successful write, and WithDir then looks there for the
  // next definition opened by name.
  popt().Adress().Reports().Dir = GetFolderOfPath(path);
  return true;
}

bool OpenReportDefinition(std::string_view name, ReportDefinition& def) {
  const ReportFileReadResult read = ReadReportDefinitionFile(WithDir(name), def, ReportFreeTextStore());
  if (!read.ok) {
    MsgBox(read.why, vbOKOnly | vbExclamation);
    return false;
  }
  // The file's separator becomes the program's, so a later save writes with the same sign. After a
  // refusal it keeps its old value, like the definition and the free texts.
  appState().SplitSign = read.splitSign;
  return true;
}

}  // namespace qn7
