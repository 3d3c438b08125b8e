#pragma once
// A result window's workbook read back as its reader takes it, under each user locale and in each
// language: every number cell a C number, every text cell through the language files'
// dictionaries, and the figures the window shows read by hand (blanks between digit groups,
// either decimal sign).
#include <algorithm>
#include <charconv>
#include <system_error>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "gui/english_printout_check.h"
#include "platform/shell.h"
#include "runtime/locale_signs.h"
#include "support/sheet_cells.h"
#include "support/user_locale.h"

namespace qn7::test {

// A window's figure as a reader takes it: digits with blanks (also no-break ones) between their
// groups, a comma or a point as the decimal sign, a sign and an exponent. Empty for anything else.
inline std::optional<double> ShownFigure(std::string text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ') continue;
    if (text.compare(i, 2, "\xC2\xA0") == 0 || text.compare(i, 3, "\xE2\x80\xAF") == 0) {
      i += text[i + 1] == '\xA0' ? 1 : 2;
      continue;
    }
    plain += text[i] == ',' ? '.' : text[i];
  }
  if (plain.empty() || plain.find_first_not_of("+-.0123456789Ee") != std::string::npos) return std::nullopt;
  if (plain.front() == '+') plain.erase(0, 1);
  // Not strtod: it reads by the user locale the test runs under.
  double value = 0;
  const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (ec != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
  return value;
}

// Every text cell as lines of the language check, keyed `key`. The names the project gives are the
// user's words and left out.
inline void WriteSheetTextLines(std::ostream& out, const std::string& key, const SheetCells& cells,
                                const std::vector<std::string>& givenNames) {
  std::string texts;
  for (const auto& [ref, text] : cells.texts) texts += text + "\n";
  WriteLinesToCheck(out, key, texts, givenNames);
}

// The language check of every text cell; its report ends "exit 0" when each passed.
inline std::string CheckSheetTexts(const SheetCells& cells, bool english, const std::filesystem::path& lines,
                                   const std::vector<std::string>& givenNames) {
  {
    std::ofstream out(lines);
    WriteSheetTextLines(out, "sheet", cells, givenNames);
  }
  return CheckLanguageLines(lines, english);
}

// The same check of the text cells of every workbook a test reads, gathered by language and run
// once for each at the end: the dictionaries judge every word alone, and each line is keyed by
// the sheet it came from ("sheet-3:1", the third sheet gathered).
class SheetTextChecks {
 public:
  explicit SheetTextChecks(std::filesystem::path folder) : folder_(std::move(folder)) {}
  void Add(const SheetCells& cells, bool english, const std::vector<std::string>& givenNames) {
    WriteSheetTextLines(lines_[english ? 1 : 0], "sheet-" + std::to_string(++sheets_), cells, givenNames);
  }
  // Each language's report ends "exit 0": every word of its sheets passed.
  void ExpectPassed() const {
    for (const bool english : {false, true}) {
      const std::string lines = lines_[english ? 1 : 0].str();
      if (lines.empty()) continue;
      SCOPED_TRACE(english ? "the English sheets" : "the Swedish sheets");
      const std::filesystem::path file = folder_ / (english ? "english_sheets.lines" : "svenska_sheets.lines");
      std::ofstream(file) << lines;
      const std::string checked = CheckLanguageLines(file, english);
      EXPECT_NE(checked.find("exit 0"), std::string::npos) << checked;
    }
  }

 private:
  std::filesystem::path folder_;
  std::ostringstream lines_[2];
  int sheets_ = 0;
};

// A user's machine for the length of a scope: its C library's locale and the number signs the
// program takes from it at its start (a comma in Swedish, a point in English).
class ScopedUserMachine {
 public:
  explicit ScopedUserMachine(const std::string& locale)
      : locale_(locale), signs_(locale.rfind("sv_", 0) == 0 ? swedishLocaleSigns() : defaultLocaleSigns()) {}
  bool Active() const { return locale_.Active(); }

 private:
  ScopedUserLocale locale_;
  ScopedLocaleSigns signs_;
};

// The languages and user locales each workbook is written under.
inline constexpr const char* kSheetLanguages[] = {"svenska", "english"};
inline constexpr const char* kSheetLocales[] = {"sv_SE.UTF-8", "en_US.UTF-8"};

// `check(language, english)` under each user locale in each language, traced by both. A machine
// that cannot make a locale skips the test.
template <typename Check>
void ForEachSheetLocaleAndLanguage(Check&& check) {
  for (const char* locale : kSheetLocales) {
    ScopedUserMachine machine(locale);
    if (!machine.Active()) GTEST_SKIP() << locale << " cannot be made here";
    for (const char* language : kSheetLanguages) {
      SCOPED_TRACE(std::string(language) + " " + locale);
      check(language, language[0] == 'e');
    }
  }
}

// The workbook `exportIt` hands to the spreadsheet program, named `fileName`, read back and
// removed; every number cell of it a C number. Not read when no single file was handed over.
inline SheetCells ExportedSheet(const std::function<void()>& exportIt, const std::string& fileName) {
  RecordingShell shell;
  ScopedShellService scoped(shell);
  exportIt();
  EXPECT_EQ(shell.Calls().size(), 1u) << "one workbook handed over";
  if (shell.Calls().size() != 1u) return {};
  const std::filesystem::path file = shell.Calls()[0].target;
  // A file of that name kept from before makes the program take the next free one, "Name (2).xlsx".
  std::string name = file.stem().string();
  if (const auto open = name.rfind(" ("); open != std::string::npos && name.back() == ')' &&
      name.find_first_not_of("0123456789", open + 2) == name.size() - 1)
    name.erase(open);
  EXPECT_EQ(name + file.extension().string(), fileName);
  const SheetCells cells = ReadSheetCells(file);
  EXPECT_TRUE(cells.read) << file;
  EXPECT_TRUE(cells.refused.empty()) << cells.refused.front();
  std::filesystem::remove(file);
  return cells;
}

// A cell's text; "(no text)" where it holds none.
inline std::string TextCell(const SheetCells& cells, const std::string& ref) {
  const auto found = cells.texts.find(ref);
  return found == cells.texts.end() ? std::string("(no text)") : found->second;
}

}  // namespace qn7::test
