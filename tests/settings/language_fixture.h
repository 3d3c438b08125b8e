#pragma once
// A language object on its own, with its language folder and the application-data folder in a
// fresh temporary folder, scripted message boxes and the language state reset around each test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include "common/runtime/codepage.h"
#include "common/runtime/file_io.h"
#include "platform/message_box.h"
#include "platform/system_values.h"
#include "settings/custom_names.h"
#include "settings/language_texts.h"

namespace qn7::test {

class LanguageTestBase : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "qn7-language-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    std::filesystem::create_directories(LanguageDir());
    std::filesystem::create_directories(root_ / "appdata");
    SystemFolders folders;
    folders.appData = root_ / "appdata";
    folders.config = root_ / "config";
    folders.temp = root_ / "temp";
    folders.home = root_ / "home";
    folders.documents = root_ / "documents";
    SetSystemFolders(folders);
    ResetLanguageTextsState();
    language.Detached.SCURRENCY = "kr";
    language.Detached.LanguageDir = LanguageDir().string();
  }

  void TearDown() override {
    CloseAll();
    ResetLanguageTextsState();
    ResetSystemFolders();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  std::filesystem::path LanguageDir() const { return root_ / "Language"; }
  std::filesystem::path NamesFile() const { return root_ / "appdata" / "QN7" / "CustomNames.txt"; }

  static void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  static std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // A language file of the given lines in Windows-1252 (UTF-8 letters are converted, single
  // 8-bit bytes kept as they are), each ended by CR LF.
  void WriteCod(const std::string& name, std::initializer_list<std::string> lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += Utf8ToCp1252(line) + "\r\n";
    WriteBytes(LanguageDir() / name, bytes);
  }

  Long Load(std::string name) { return language.SetLanguage(name); }

  ScriptedMessageBoxes boxes;
  Language language;
  std::filesystem::path root_;
};

}  // namespace qn7::test
