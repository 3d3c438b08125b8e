#pragma once
// Settings tests run in a scratch world: their own registry, program folder, temporary,
// home and configuration folders, scripted boxes and windows, and stand-ins for the
// sub-objects the settings reach through their links.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/app_state.h"
#include "common/registry_helpers.h"
#include "runtime/file_lookup.h"
#include "runtime/locale_signs.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "platform/registry_store.h"
#include "platform/system_values.h"
#include "settings/curt.h"
#include "settings/first_window.h"
#include "settings/ini_fileselector.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_links.h"
#include "settings/settings_startup.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace qn7::test {

// An object the settings hold but never look into: a distinct allocation per object, so tests
// can follow records by identity.
template <class T>
PartPtr<T> StandIn() {
  return PartPtr<T>(reinterpret_cast<T*>(new char('x')),
                    PartDeleter<T>{[](T* p) { delete reinterpret_cast<char*>(p); }});
}

// What the stand-in language object and directory table remember.
struct FakeParts {
  std::string languageDir;
  std::string languageFile;
  std::string programDir;
  std::string programFile;
  std::vector<std::string> adressResets;
  std::vector<std::string> adressTransfers;
  int blanketResets = 0;
  std::vector<std::string> iniLoads;
  std::vector<std::string> iniSaves;
  int printsInits = 0;
  int scheduleInitI = 0;
  int scheduleInitStd = 0;
};

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = scratch_.path();
    for (const char* f : {"home", "temp", "config", "data", "docs", "prog"})
      std::filesystem::create_directories(root_ / f);
    savedCwd_ = std::filesystem::current_path();
    savedSigns_ = currentLocaleSigns();
    std::filesystem::current_path(root_ / "prog");

    SystemFolders folders;
    folders.home = root_ / "home";
    folders.temp = root_ / "temp";
    folders.config = root_ / "config";
    folders.appData = root_ / "data";
    folders.documents = root_ / "docs";
    SetSystemFolders(folders);
    ResetRegistry();
    SetLocaleSigns(",", " ");

    savedLinks_ = settingsLinks();
    savedMakers_ = settingsPartMakers();
    settingsLinks() = SettingsLinks{};
    // The run's user day is the program's own wiring, not a part the tests stand in for.
    settingsLinks().StartFirstUserDay = savedLinks_.StartFirstUserDay;
    settingsPartMakers() = SettingsPartMakers{};
    resetSettingsStartupState();
    resetRunTables();
    resetAppState();
    ResetLanguageTextsState();
    previousFirst_ = setFirstWindowProvider([this](const FirstWindowRequest& r) {
      firstWindowRequests.push_back(r);
      FirstWindowAnswer a = firstWindowAnswer;
      if (a.RootDir.empty()) a.RootDir = r.RootDir;
      return a;
    });
    previousSelector_ = setIniFileselectorProvider([this](const IniFileselectorRequest& r) {
      selectorRequests.push_back(r);
      return selectorAnswer;
    });
    previousCurt_ = setCurtProvider({});
  }

  void TearDown() override {
    setFirstWindowProvider(previousFirst_);
    setIniFileselectorProvider(previousSelector_);
    setCurtProvider(previousCurt_);
    settingsLinks() = savedLinks_;
    settingsPartMakers() = savedMakers_;
    resetSettingsStartupState();
    resetRunTables();
    resetAppState();
    ResetLanguageTextsState();
    std::filesystem::current_path(savedCwd_);
    ResetRegistry();
    ResetSystemFolders();
    SetHostLocaleOverride(std::nullopt);
    setLocaleSigns(savedSigns_);
  }

  void SetLocaleSigns(const std::string& decimal, const std::string& thousand,
                      const std::string& languageName = "svenska") {
    HostLocale s;
    s.decimal = decimal;
    s.thousand = thousand;
    s.monDecimal = ",";
    s.monThousand = " ";
    s.currency = "kr";
    s.languageCode = "sv";
    s.territory = "SE";
    s.languageName = languageName;
    s.countryCode = "46";
    SetHostLocaleOverride(s);
  }

  // Makers and links answered by FakeParts: stand-ins for the sub-objects, and a directory
  // table that keeps its two entries in `parts`.
  void InstallFakeParts() {
    settingsPartMakers().adress = [] { return StandIn<Adress>(); };
    settingsPartMakers().prints = [] { return StandIn<PrinterProp>(); };
    settingsPartMakers().schedules = [] { return StandIn<ShemaGrupp>(); };
    settingsPartMakers().copySize = [] { return StandIn<CopySizeClass>(); };
    settingsPartMakers().uvalBase = [] { return StandIn<UvalBaseType>(); };
    settingsPartMakers().layerList = [] { return StandIn<LagerMaterialTyp>(); };
    SettingsLinks& l = settingsLinks();
    l.AdressReset = [this](ProgramSettings&, const std::string& folder) {
      parts.adressResets.push_back(folder);
      parts.programDir = folder;
      parts.languageDir = folder + "/Language";
      parts.languageFile = "ENGLISH.COD";
    };
    l.AdressTransfer = [this](ProgramSettings&, const std::string& direction) {
      parts.adressTransfers.push_back(direction);
    };
    l.AdressEntry = [this](ProgramSettings&, const std::string& entry) {
      if (entry == "Language") return AdressEntryRef{&parts.languageDir, &parts.languageFile};
      return AdressEntryRef{&parts.programDir, &parts.programFile};
    };
    l.PrintsInitialize = [this](ProgramSettings&) { ++parts.printsInits; };
    l.ScheduleInitializeI = [this](ProgramSettings&) { ++parts.scheduleInitI; };
    l.ScheduleInitializeStandard = [this](ProgramSettings&) { ++parts.scheduleInitStd; };
    l.ResetBlanket = [this](ProgramSettings&) { ++parts.blanketResets; };
    l.Load_ProgramImage_ADM = [this](ProgramSettings&, const std::string& file) -> Integer {
      parts.iniLoads.push_back(file);
      return 1;
    };
    l.SaveIniFile = [this](ProgramSettings&, const std::string& folder) { parts.iniSaves.push_back(folder); };
  }

  std::string Prog() const { return (root_ / "prog").string(); }
  std::filesystem::path Root() const { return root_; }

  // A settings file whose version code is `code`.
  static void WriteIni(const std::filesystem::path& folder, int code) {
    std::string bytes;
    bytes += static_cast<char>(code & 0xFF);
    bytes += static_cast<char>((code >> 8) & 0xFF);
    bytes += "\r\nProgramSettings:\tQN7programsettings\r\n";
    WriteFileMakingFolders(folder / "QN7.INI", bytes);
  }

  static std::string RegText(const char* name) { return GetRegString(HKEY_CURRENT_USER, kProgramRegKey, name); }
  static Long RegNumber(const char* name) { return GetRegDword(HKEY_CURRENT_USER, kProgramRegKey, name); }

  FakeParts parts;
  ScriptedMessageBoxes boxes;
  FirstWindowAnswer firstWindowAnswer;
  std::vector<FirstWindowRequest> firstWindowRequests;
  IniFileselectorAnswer selectorAnswer;
  std::vector<IniFileselectorRequest> selectorRequests;

 private:
  ScratchFolder scratch_;  // removed after TearDown has left it as the working folder
  std::filesystem::path root_;
  std::filesystem::path savedCwd_;
  LocaleSigns savedSigns_;
  SettingsLinks savedLinks_;
  SettingsPartMakers savedMakers_;
  FirstWindowProvider previousFirst_;
  IniFileselectorProvider previousSelector_;
  CurtProvider previousCurt_;
};

}  // namespace qn7::test
