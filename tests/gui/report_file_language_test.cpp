// A damaged report definition file is refused in the program's language: the window's message,
// its first part as the language file writes it and its reason after it, in Swedish and in
// English, each read by the language files' dictionaries.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "gui/english_printout_check.h"
#include "platform/message_box.h"
#include "printing/report/report_definition.h"
#include "printing/report/report_definition_file.h"
#include "runtime/codepage.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/damaged_report_files.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace report_file_language_test {

// Text `number` as the language file holds it, read from the file's own bytes.
std::string LanguageFileText(const std::string& file, int number) {
  const std::string bytes = test::ReadFile(std::filesystem::path(QN7_SOURCE_DIR) / "data" / "Language" / file);
  const std::string key = "\n" + std::to_string(number) + "\t";
  const std::size_t at = bytes.find(key);
  if (at == std::string::npos) return {};
  const std::size_t from = at + key.size();
  const std::size_t end = bytes.find_first_of("\r\n", from);
  return Cp1252ToUtf8(bytes.substr(from, end - from));
}

class GuiReportFileLanguage : public test::StateTest {
 protected:
  test::ScratchFolder folder;
  ScriptedMessageBoxes boxes;
};

TEST_F(GuiReportFileLanguage, EachDamagedFileIsRefusedInTheProgramsLanguageOnly) {
  std::vector<std::string> cases = test::DamagedReportFiles();
  // A name read from the file holds the marks the reason's figures take.
  cases.push_back("#\r\nTemplateVariable#V%2%1#2001#n#000000#\r\n");
  const std::filesystem::path damaged = folder / "Trasig.QN7Report";
  std::vector<std::string> reasons[2];
  for (const bool english : {false, true}) {
    SCOPED_TRACE(english ? "English" : "Svenska");
    ASSERT_EQ(test::LoadSourceTreeLanguage(english ? "english" : "svenska"), 2);
    popt().Adress().Reports().Dir = folder.path().string();
    const std::string head =
        LanguageFileText(english ? "english.cod" : "svenska.cod", 9390) + " " + damaged.string() + " (";
    ASSERT_GT(head.size(), damaged.string().size() + 10);
    const std::filesystem::path lines = folder / (english ? "english_lines.txt" : "svenska_lines.txt");
    {
      std::ofstream out(lines);
      for (std::size_t i = 0; i < cases.size(); ++i) {
        test::WriteFile(damaged, cases[i]);
        boxes.Clear();
        auto def = std::make_unique<ReportDefinition>();
        EXPECT_FALSE(OpenReportDefinition("Trasig.QN7Report", *def)) << i;
        ASSERT_EQ(boxes.Records().size(), 1u) << i;
        const std::string& shown = boxes.Records()[0].prompt;
        // The whole message: the language file's first part, the file, the reason in brackets.
        ASSERT_EQ(shown.substr(0, head.size()), head) << i;
        ASSERT_EQ(shown.back(), ')') << i;
        const std::string reason = shown.substr(head.size(), shown.size() - head.size() - 1);
        EXPECT_FALSE(reason.empty()) << i;
        reasons[english ? 1 : 0].push_back(reason);
        out << "report_file:" << i + 1 << '\t' << shown.substr(0, head.size() - damaged.string().size() - 2) << ' '
            << reason << '\n';
      }
    }
    const std::string checked = test::CheckLanguageLines(lines, english);
    EXPECT_NE(checked.find("exit 0"), std::string::npos) << checked;
  }
  // A reason left in one language would read the same in both; the figures and names stand as read.
  for (std::size_t i = 0; i < cases.size(); ++i) {
    if (reasons[0][i] == reasons[1][i]) {
      ADD_FAILURE() << "case " << i + 1 << " reads \"" << reasons[0][i] << "\" in both languages";
    }
  }
  for (const std::vector<std::string>& said : reasons) {
    EXPECT_NE(said[8].find("1000"), std::string::npos) << said[8];  // 1000 graphs
    EXPECT_NE(said[8].find("999"), std::string::npos) << said[8];
    EXPECT_NE(said[11].find("Yax(1)"), std::string::npos) << said[11];
    EXPECT_NE(said.back().find("V%2%1"), std::string::npos) << said.back();
  }
}

}  // namespace report_file_language_test
}  // namespace qn7::gui
