#pragma once
// The program's settings object (popt()) made afresh in a scratch world with its real parts:
// printer properties, saved graph sizes, language and directory table. The schedule group and the
// envelope parts are added by the tests that want them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/program.h"
#include "runtime/codepage.h"
#include "runtime/file_io.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_fixture.h"
#include "settings/settings_links.h"

namespace qn7::test {

class SettingsFileTest : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    InstallSettingsFileLinks();
    InstallAdressLinks();
    resetProgramSettings();
  }
  void TearDown() override {
    CloseAll();
    resetProgramSettings();
    SettingsTest::TearDown();
  }

  // A fresh settings object in place of the program's one.
  static ProgramSettings& Fresh() {
    resetProgramSettings();
    return popt();
  }

  std::filesystem::path Folder(const char* name) const {
    const std::filesystem::path p = Root() / name;
    std::filesystem::create_directories(p);
    return p;
  }

  // The lines of a text file (Windows-1252) without their CR LF, as UTF-8.
  static std::vector<std::string> Lines(const std::filesystem::path& p) {
    const std::string text = Cp1252ToUtf8(test::ReadFile(p));
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find("\r\n", start);
      if (end == std::string::npos) end = text.size();
      lines.push_back(text.substr(start, end - start));
      start = end + 2;
    }
    return lines;
  }
  static void WriteLines(const std::filesystem::path& p, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    test::WriteFileMakingFolders(p, Utf8ToCp1252(text));
  }
  // The index of the first line whose name is `name`; -1 when none.
  static int LineOf(const std::vector<std::string>& lines, const std::string& name) {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].compare(0, name.size() + 1, name + "\t") == 0) return static_cast<int>(i);
    return -1;
  }
  static std::string ValueOf(const std::vector<std::string>& lines, const std::string& name) {
    const int i = LineOf(lines, name);
    return i < 0 ? std::string("<missing>") : lines[static_cast<std::size_t>(i)].substr(name.size() + 1);
  }

  std::string FixturePath(const char* name) const {
    return (std::filesystem::path(QN7_SOURCE_DIR) / "tests" / "fixtures" / name).string();
  }
};

}  // namespace qn7::test
