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
#include <optional>
#include <string>
#include <vector>

#include "gui/english_printout_check.h"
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

// The language check of every text cell; its report ends "exit 0" when each passed. The names the
// project gives are the user's words and left out.
inline std::string CheckSheetTexts(const SheetCells& cells, bool english, const std::filesystem::path& lines,
                                   const std::vector<std::string>& givenNames) {
  std::string texts;
  for (const auto& [ref, text] : cells.texts) texts += text + "\n";
  {
    std::ofstream out(lines);
    WriteLinesToCheck(out, "sheet", texts, givenNames);
  }
  return CheckLanguageLines(lines, english);
}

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

}  // namespace qn7::test
