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

#include "runtime/codepage.h"
#include "runtime/file_io.h"
#include "platform/message_box.h"
#include "platform/system_values.h"
#include "settings/custom_names.h"
#include "settings/language_texts.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace qn7::test {

class LanguageTestBase : public ::testing::Test {
 protected:
  void SetUp() override {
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
  }

  std::filesystem::path LanguageDir() const { return root_ / "Language"; }
  std::filesystem::path NamesFile() const { return root_ / "appdata" / "QN7" / "CustomNames.txt"; }

  // A language file of the given lines in Windows-1252 (UTF-8 letters are converted, single
  // 8-bit bytes kept as they are), each ended by CR LF.
  void WriteCod(const std::string& name, std::initializer_list<std::string> lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += Utf8ToCp1252(line) + "\r\n";
    WriteFileMakingFolders(LanguageDir() / name, bytes);
  }

  Long Load(std::string name) { return language.SetLanguage(name); }

  ScriptedMessageBoxes boxes;
  Language language;
  ScratchFolder scratch_;
  std::filesystem::path root_ = scratch_.path();
};

}  // namespace qn7::test
