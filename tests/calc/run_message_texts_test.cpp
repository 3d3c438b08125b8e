// The numbered texts of the calculation's messages, boxes' titles and the captions it writes, as
// the two shipped language files give them. A text missing from a file reaches the user as an
// empty string or its placeholder, so a message reads as loose figures (".5)   .2").
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "settings/language_texts.h"
#include "support/shipped_text_numbers.h"

namespace qn7 {
namespace run_message_texts_test {

// How the calculation uses a text: whole (a sentence, a title, a caption), or the head of a line
// to which it appends a figure or a name straight away.
enum class Use { Whole, Head };

struct RunText {
  int number;
  Use use;
};

constexpr RunText kRunTexts[] = {
    // Errors of the system calculation, their titles; the curves of the class temperatures.
    {449, Use::Whole}, {450, Use::Whole}, {451, Use::Whole}, {452, Use::Whole}, {453, Use::Whole},
    {454, Use::Whole}, {455, Use::Whole}, {456, Use::Whole}, {457, Use::Whole}, {458, Use::Whole},
    // Export captions of the gains and hours; solar errors; flow selection.
    {1176, Use::Whole}, {1177, Use::Whole}, {1178, Use::Whole}, {1192, Use::Whole}, {1194, Use::Whole},
    // Air flows: cooling power, floor area, flow rule, minimum-flow unit.
    {1295, Use::Head}, {1296, Use::Head}, {1298, Use::Whole}, {1299, Use::Whole}, {1304, Use::Head},
    {1305, Use::Head}, {1306, Use::Whole},
    // Month and year sums; hours and flow captions; unknown system; flow share; error step.
    {1307, Use::Head}, {1308, Use::Whole}, {1309, Use::Whole}, {1310, Use::Whole}, {1315, Use::Whole},
    {1316, Use::Whole}, {1317, Use::Whole}, {1318, Use::Whole}, {1319, Use::Whole}, {1320, Use::Whole},
    {1321, Use::Whole}, {1322, Use::Head},
    // Temperature courses and the day-pattern view; the stored-heat cycle's curves.
    {1328, Use::Whole}, {1329, Use::Whole}, {1331, Use::Whole}, {1332, Use::Whole}, {1333, Use::Whole},
    {1334, Use::Whole},
    // The envelope's heaviness against the climate's columns; the hours per class.
    {1337, Use::Head}, {1338, Use::Whole}, {1339, Use::Head}, {1340, Use::Whole}, {1341, Use::Head},
    {1342, Use::Whole}, {1343, Use::Whole}, {1348, Use::Head}, {1349, Use::Whole}, {1350, Use::Head},
    {1354, Use::Head}, {1357, Use::Head}, {1358, Use::Whole}, {1360, Use::Whole},
    // Reading the libraries.
    {1425, Use::Whole}, {1426, Use::Whole}, {1427, Use::Whole}, {1429, Use::Whole}, {1430, Use::Whole},
    {1432, Use::Whole}, {1433, Use::Whole}, {1435, Use::Whole}, {1436, Use::Whole},
    // A new project's standard values: the climate file asked for when they fail, the failure.
    {1469, Use::Whole}, {1471, Use::Whole}, {1472, Use::Whole},
    // Solar gains' help box.
    {1747, Use::Whole}, {1748, Use::Whole}, {1749, Use::Whole}, {1750, Use::Whole}, {1751, Use::Whole},
    {1752, Use::Head}, {1753, Use::Head}, {1754, Use::Whole},
    // The run's error box; the short result sheet; schedules; heat production short of the need.
    {2715, Use::Whole}, {2875, Use::Whole}, {2893, Use::Whole}, {2913, Use::Head}, {2915, Use::Head},
    {2916, Use::Whole}, {2953, Use::Whole}, {2954, Use::Whole}, {7478, Use::Whole},
};

constexpr const char* kFiles[] = {"svenska.cod", "english.cod"};

// Every line of a shipped file, by number, as it stands in the file.
std::multimap<int, std::string> RawLines(const std::string& file) {
  std::ifstream in(std::filesystem::path(QN7_DATA_DIR) / "Language" / file, std::ios::binary);
  std::multimap<int, std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t tab = line.find('\t');
    const auto digit = [](unsigned char c) { return std::isdigit(c) != 0; };
    if (tab == std::string::npos || tab == 0 ||
        !std::all_of(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(tab), digit))
      continue;
    lines.emplace(std::stoi(line.substr(0, tab)), line.substr(tab + 1));
  }
  return lines;
}

// The marks a text carries for the program to fill: "##name##", "#(n)#", "%1", "{0}", "<n>".
std::multiset<std::string> Marks(const std::string& text) {
  static const std::regex kMark(R"(##[A-Za-z]+##|#\(\w+\)#|%\d|\{\d+\}|<\d+>)");
  std::multiset<std::string> marks;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kMark); it != std::sregex_iterator(); ++it)
    marks.insert(it->str());
  return marks;
}

// A word of three letters or more: what a fragment of figures and signs lacks.
bool HasWords(const std::string& text) {
  int run = 0;
  for (unsigned char c : text) {
    run = (std::isalpha(c) || c >= 0x80) ? run + 1 : 0;
    if (run >= 3) return true;
  }
  return false;
}

class RunMessageTexts : public ::testing::Test {
 protected:
  static void Load(Language& language, const char* file) {
    // Appended, not joined with +: GCC 12 warns falsely on the join here.
    std::string dir = QN7_DATA_DIR;
    dir += "/Language";
    language.Detached.LanguageDir = dir;
    std::string name = file;
    ASSERT_EQ(language.SetLanguage(name), 2) << file;
  }
};

TEST_F(RunMessageTexts, EachFileHoldsEveryTextOnceWithWords) {
  for (const char* file : kFiles) {
    SCOPED_TRACE(file);
    const std::set<int> numbers = test::ShippedTextNumbers(file);
    const std::multimap<int, std::string> lines = RawLines(file);
    Language language;
    Load(language, file);
    for (const RunText& t : kRunTexts) {
      SCOPED_TRACE(t.number);
      EXPECT_TRUE(numbers.count(t.number));
      // A second line of the same number would silently replace the first.
      EXPECT_EQ(lines.count(t.number), 1u);
      const std::string& text = language.StoredText(t.number);
      EXPECT_NE(text, "<" + std::to_string(t.number) + ">");
      EXPECT_TRUE(HasWords(text)) << '"' << text << '"';
      EXPECT_EQ(text.find_first_of("\t\r\n"), std::string::npos) << '"' << text << '"';
      if (t.use == Use::Head) {
        // What the code appends must not run into the last word.
        ASSERT_FALSE(text.empty());
        EXPECT_NE(std::string(" =:").find(text.back()), std::string::npos) << '"' << text << '"';
      }
    }
  }
}

TEST_F(RunMessageTexts, BothLanguagesCarryTheSameMarksToFill) {
  Language swedish;
  Language english;
  Load(swedish, "svenska.cod");
  Load(english, "english.cod");
  for (const RunText& t : kRunTexts) {
    const std::string& sv = swedish.StoredText(t.number);
    const std::string& en = english.StoredText(t.number);
    EXPECT_EQ(Marks(sv), Marks(en)) << t.number << ": \"" << sv << "\" / \"" << en << '"';
    // A head keeps its kind of ending in both languages: a figure follows a blank or a sign.
    if (t.use == Use::Head && !sv.empty() && !en.empty()) {
      EXPECT_EQ(sv.back() == ' ', en.back() == ' ') << t.number << ": \"" << sv << "\" / \"" << en << '"';
    }
  }
}

}  // namespace run_message_texts_test
}  // namespace qn7
