// The words a user read wrong: Swedish words in the English interface, and Swedish misspelt or
// split where Swedish writes one word. Checked over the shipped language files, the texts the code
// holds for the menus and the start, and every string literal of the program's code; and the two
// language files hold the same numbered texts, so that no item of one language lacks its
// counterpart in the other.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "settings/main_menu_tree.h"
#include "settings/menu_captions.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

// The language files are written in Latin-1 (number, TAB, text; CR LF).
std::string Latin1ToUtf8(const std::string& bytes) {
  std::string text;
  for (const unsigned char c : bytes) {
    if (c < 0x80) {
      text += static_cast<char>(c);
    } else {
      text += static_cast<char>(0xC0 | (c >> 6));
      text += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return text;
}

// number -> text of a shipped language file.
std::map<int, std::string> LanguageFile(const char* name) {
  std::ifstream in(fs::path(QN7_SOURCE_DIR) / "data" / "Language" / name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  std::map<int, std::string> texts;
  std::istringstream lines(Latin1ToUtf8(bytes.str()));
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos || tab == 0) continue;
    const std::string number = line.substr(0, tab);
    if (number.find_first_not_of("-0123456789") != std::string::npos) continue;
    texts[std::stoi(number)] = line.substr(tab + 1);
  }
  return texts;
}

// "file:line" -> each string literal of the program's code outside comments.
std::vector<std::pair<std::string, std::string>> CodeLiterals() {
  std::vector<std::pair<std::string, std::string>> literals;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(QN7_SOURCE_DIR) / "src")) {
    const fs::path& p = entry.path();
    if (p.extension() != ".cpp" && p.extension() != ".h") continue;
    std::ifstream in(p);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      const std::size_t code = line.find_first_not_of(" \t");
      if (code != std::string::npos && line.compare(code, 2, "//") == 0) continue;
      for (std::size_t open = line.find('"'); open != std::string::npos;) {
        std::size_t close = open + 1;
        while (close < line.size() && line[close] != '"') close += line[close] == '\\' ? 2 : 1;
        if (close >= line.size()) break;
        literals.push_back({p.filename().string() + ":" + std::to_string(number), line.substr(open + 1, close - open - 1)});
        open = line.find('"', close + 1);
      }
    }
  }
  return literals;
}

// Swedish words of the interface that showed in English windows.
constexpr std::string_view kSwedishInEnglish[] = {"Bostad",    "Kontor", "Skola", "Hyresfastighet", "värme",
                                                  "Rumstyp",   "Fjärrvärme", "Bergvärmepump", "Solceller", "Enhet",
                                                  "giltig",    "tolka",  "hämta", "oförändrat"};
// Misspellings and split compounds that showed in Swedish windows.
constexpr std::string_view kNotSwedish[] = {"Ovriga",       "Bas bibliotek", "standard bibliotek", "Sök bibliotek",
                                            "Energi sort",  "Effekt sort",   "Intern ränta",       "KortNamn",
                                            "Åtgärdspaket", "Visa Frekvens"};

TEST(LanguageWords, TheEnglishTextsHoldNoSwedishWordOfTheInterface) {
  std::vector<std::string> found;
  for (const auto& [number, text] : LanguageFile("english.cod"))
    for (std::string_view word : kSwedishInEnglish)
      if (text.find(word) != std::string::npos) found.push_back(std::to_string(number) + " \"" + text + "\"");
  for (const MenuLanguageCaption& row : MenuLanguageCaptions())
    for (std::string_view word : kSwedishInEnglish)
      if (row.english.find(word) != std::string_view::npos) found.push_back(std::string(row.item) + " \"" + std::string(row.english) + "\"");
  EXPECT_EQ(found, std::vector<std::string>{});
}

TEST(LanguageWords, TheSwedishTextsAreSpeltAsSwedishIs) {
  std::vector<std::string> found;
  for (const auto& [number, text] : LanguageFile("svenska.cod"))
    for (std::string_view word : kNotSwedish)
      if (text.find(word) != std::string::npos) found.push_back(std::to_string(number) + " \"" + text + "\"");
  for (const auto& [place, text] : CodeLiterals())
    for (std::string_view word : kNotSwedish)
      if (text.find(word) != std::string::npos) found.push_back(place + " \"" + text + "\"");
  EXPECT_EQ(found, std::vector<std::string>{});
}

TEST(LanguageWords, EachNumberedTextAndMenuCaptionHasItsCounterpartInTheOtherLanguage) {
  const std::map<int, std::string> swedish = LanguageFile("svenska.cod");
  const std::map<int, std::string> english = LanguageFile("english.cod");
  ASSERT_GT(swedish.size(), 3000u);
  std::vector<int> onlySwedish, onlyEnglish;
  for (const auto& [number, text] : swedish)
    if (!english.contains(number)) onlySwedish.push_back(number);
  for (const auto& [number, text] : english)
    if (!swedish.contains(number)) onlyEnglish.push_back(number);
  EXPECT_EQ(onlySwedish, std::vector<int>{});
  EXPECT_EQ(onlyEnglish, std::vector<int>{});
  // A menu item captioned by a number reads that text in both files; one captioned by name has
  // an English caption beside its Swedish one, or a numbered text.
  std::set<std::string_view> byName;
  for (const MenuLanguageCaption& row : MenuLanguageCaptions()) byName.insert(row.item);
  // Captioned by a numbered text as the menus are captioned, whatever their design caption.
  const std::map<std::string_view, int> numberedLater = {
      {"MNUFile_new1", 5222}, {"MNUDefinitation", 5248}, {"MNUDefinitationEnergyElectrical", 5251}};
  for (const auto& [item, number] : numberedLater) {
    EXPECT_TRUE(swedish.contains(number) && english.contains(number)) << item;
    byName.insert(item);
  }
  byName.insert("MNUFile_tools");  // "Program" in both languages
  std::vector<std::string> uncaptioned;
  for (const MainMenuItem& item : MainMenuTree()) {
    if (item.kind == MenuItemKind::Separator || item.caption.empty()) continue;
    if (item.caption.find_first_not_of("0123456789") == std::string_view::npos) {
      const int number = std::stoi(std::string(item.caption));
      if (!swedish.contains(number) || !english.contains(number)) uncaptioned.push_back(std::string(item.name));
    } else if (!byName.contains(item.name)) {
      uncaptioned.push_back(std::string(item.name) + " \"" + std::string(item.caption) + "\"");
    }
  }
  EXPECT_EQ(uncaptioned, std::vector<std::string>{});
}

}  // namespace
}  // namespace qn7
