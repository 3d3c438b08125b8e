#pragma once
// The language check of an English printout: its words read back from the PDF, the names the
// project gives its parts blanked, checked with the language files' dictionaries.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "common/app_state.h"
#include "common/path_helpers.h"
#include "gui/printed_pdf.h"
#include "model/climate/climate_class.h"
#include "model/envelope/um_class.h"
#include "model/input/bs_input.h"
#include "model/input/bv_input.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"

namespace qn7::test {

// A printout's text as the language check reads texts: "printout:page", TAB, a line of the page.
// The names the project gives its parts and the file paths are blanked first: they are the
// user's words, not the program's.
inline void WriteLinesToCheck(std::ostream& out, const std::string& printout, std::string text,
                              std::vector<std::string> names) {
  std::erase_if(names, [](const std::string& n) { return n.find_first_not_of(' ') == std::string::npos; });
  // A longer name first, so that a name inside another leaves nothing of the longer one.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  for (const std::string& given : names)
    for (std::size_t at = text.find(given); at != std::string::npos; at = text.find(given, at))
      text.replace(at, given.size(), " ");
  static const std::regex path(R"(/\S+)");
  text = std::regex_replace(text, path, " ");
  // What the PDF reader makes of the page rather than words of the program: the font's ligatures
  // stand for their letters, a figure runs into its unit ("1.20l"), a dash leads a list's word.
  for (const auto& [ligature, letters] : {std::pair<const char*, const char*>{"\xEF\xAC\x81", "fi"},
                                           {"\xEF\xAC\x82", "fl"}, {"\xEF\xAC\x80", "ff"}})
    for (std::size_t at = text.find(ligature); at != std::string::npos; at = text.find(ligature, at))
      text.replace(at, 3, letters);
  static const std::regex figure(R"((^|[ \t\n(\[])[0-9][^ \t\n]*)");
  text = std::regex_replace(text, figure, "$1 ");
  static const std::regex dash(R"((^|[ \t\n])-+([^ \t\n-]))");
  text = std::regex_replace(text, dash, "$1$2");
  int page = 1;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    for (std::size_t feed = line.find('\f'); feed != std::string::npos; feed = line.find('\f')) {
      line.erase(feed, 1);
      ++page;
    }
    std::replace(line.begin(), line.end(), '\t', ' ');
    if (line.find_first_not_of(' ') != std::string::npos) out << printout << ':' << page << '\t' << line << '\n';
  }
}

// The language files' check of such lines for an English printout: a word the Swedish dictionary
// knows and the English one does not fails. The check's report, ending "exit 0" when all passed.
inline std::string CheckEnglishLines(const std::filesystem::path& lines) {
  return RunTool("bash '" QN7_SOURCE_DIR "/tests/spelling/check_language_spelling.sh' '" QN7_FIXTURES_DIR
                 "/spelling' en_US-sv_SE '" + lines.string() + "' 2>&1; echo \"exit $?\"");
}

// The same check in either language: for a Swedish program's text a word the English dictionary
// knows and the Swedish one does not fails.
inline std::string CheckLanguageLines(const std::filesystem::path& lines, bool english) {
  return RunTool("bash '" QN7_SOURCE_DIR "/tests/spelling/check_language_spelling.sh' '" QN7_FIXTURES_DIR
                 "/spelling' " + std::string(english ? "en_US-sv_SE" : "sv_SE-en_US") + " '" + lines.string() +
                 "' 2>&1; echo \"exit $?\"");
}

// The names the open project gives: its own (its identity's, its file's), its climate site,
// heating units, thermal bridges and extra electricity users.
inline std::vector<std::string> ProjectGivenNames() {
  std::vector<std::string> names = {Bs().Bs_beskriv[0], BaseFileName(appState().Ps_AktuelProjectFile), MyClimate().Name};
  if (MyPrimEnergy() == nullptr) return names;
  for (Integer u = 1; u <= MyPrimEnergy()->UnitNr; ++u) names.push_back(MyPrimEnergy()->Unit(u).Name);
  for (Integer b = 1; b <= Um().Length_Bridge_Nr(); ++b) names.push_back(Um().Length_Bridge_Name(b));
  for (const ExtraElRecord& e : Bv().Bv_ExtraEl) names.push_back(e.Beskriv);
  return names;
}

// One printout's text checked through the file `lines`: the check's report, "exit 0" at its end
// when every word passed.
inline std::string CheckEnglishText(const std::filesystem::path& lines, const std::string& printout,
                                    const std::string& text, const std::vector<std::string>& names) {
  {
    std::ofstream out(lines);
    WriteLinesToCheck(out, printout, text, names);
  }
  return CheckEnglishLines(lines);
}

}  // namespace qn7::test
