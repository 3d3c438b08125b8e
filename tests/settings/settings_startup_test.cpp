#include "settings/settings_startup.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "common/program_end.h"
#include "platform/platform_test_folder.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "settings/first_window.h"
#include "settings/program_settings.h"
#include "settings/settings_fixture.h"

namespace qn7 {
namespace {

using test::SettingsTest;

class SettingsInitialize : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    InstallFakeParts();
    PutLanguageFile(std::filesystem::path(Prog()) / "Language", "svenska.cod");
  }
  // The user's settings folder: the configuration folder of the scratch world.
  std::string User() const { return (Root() / "config").string(); }
  // A language file where the stand-in directory table looks for it.
  void PutLanguageFile(const std::filesystem::path& folder, const std::string& name) {
    test::WriteFileMakingFolders(folder / name, "1\tText\r\n");
  }
};

TEST_F(SettingsInitialize, FirstStartRecordsTheDateAndTheProgramFolder) {
  ProgramSettings ps;
  ps.Initialize("");

  EXPECT_TRUE(std::regex_match(ps.FirstDate, std::regex(R"(\d{4}/\d{2}/\d{2})"))) << ps.FirstDate;
  EXPECT_EQ(ps.FirstDate, SettingsDateText());
  EXPECT_EQ(RegText("FirstDate"), ps.FirstDate);
  EXPECT_EQ(RegText("LatestDate"), ps.FirstDate);
  EXPECT_EQ(RegText("Ini_Dir2007"), ps.SROOTDIR);
  EXPECT_TRUE(Registry().ValueExists(HKEY_CURRENT_USER, kProgramRegKey, "Ini_Dir_Force2007"));
  EXPECT_EQ(RegNumber("Ini_Dir_Force2007"), 0);
  EXPECT_EQ(RegText("DefinedLanguage"), "svenska");
  EXPECT_EQ(RegNumber("ProjectFileMemoryNrMax"), 5);

  ASSERT_EQ(firstWindowRequests.size(), 1u);
  EXPECT_EQ(firstWindowRequests[0].RootDir, ps.SROOTDIR);
  EXPECT_EQ(firstWindowRequests[0].DefaultWindowInfo1, ps.SROOTDIR);
  EXPECT_EQ(settingsStartupState().DialogAnswered, 1);

  // No settings file yet: the defaults are written into the user's settings folder, and the
  // directory table stays on the program folder.
  EXPECT_EQ(ps.DontUseReg, 1);
  EXPECT_EQ(ps.ProgramVersion, 200301);
  EXPECT_TRUE(parts.iniLoads.empty());
  ASSERT_EQ(parts.iniSaves.size(), 1u);
  EXPECT_EQ(parts.iniSaves[0], User());
  EXPECT_EQ(ps.IniFileFolder, User());
  EXPECT_EQ(parts.programDir, ps.SROOTDIR);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  EXPECT_EQ(parts.blanketResets, 1);
}

// No, another folder and OK in the first-start window, the folder not made the default place: the
// program starts in that folder, and the directory table's data folders are its own, in the
// settings written for the next start too; the program folder stays what it was.
TEST_F(SettingsInitialize, TheFolderChosenAtTheFirstStartHoldsTheDataFolders) {
  const std::filesystem::path chosen = Root() / "eget";
  PutLanguageFile(chosen / "Language", "svenska.cod");
  firstWindowAnswer.StatusString = "Selected";
  firstWindowAnswer.RootDir = chosen.string();
  ProgramSettings ps;
  const std::string program = ps.SROOTDIR;
  // The settings object begins on the program folder; the start's resets follow.
  const std::size_t made = parts.adressResets.size();
  ps.Initialize("");
  EXPECT_EQ(ps.SROOTDIR, program);
  EXPECT_NE(program, chosen.string());
  ASSERT_GT(parts.adressResets.size(), made);
  for (std::size_t k = made; k < parts.adressResets.size(); ++k) EXPECT_EQ(parts.adressResets[k], chosen.string());
  EXPECT_EQ(parts.programDir, chosen.string());
  EXPECT_EQ(parts.languageDir, chosen.string() + "/Language");
  ASSERT_EQ(parts.iniSaves.size(), 1u);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// A settings file shipped in the program folder is the user's first copy: copied into the user's
// folder and read from there, the shipped one left as it was.
TEST_F(SettingsInitialize, AFirstStartCopiesASettingsFileOfTheProgramFolder) {
  WriteIni(Prog(), 20071);
  const std::string shipped = test::ReadFile(std::filesystem::path(Prog()) / "QN7.INI");
  ProgramSettings ps;
  ps.Initialize("");
  EXPECT_EQ(ps.IniFileFolder, User());
  ASSERT_EQ(parts.iniLoads.size(), 1u);
  EXPECT_EQ(parts.iniLoads[0], User() + "/QN7.INI");
  EXPECT_EQ(test::ReadFile(std::filesystem::path(User()) / "QN7.INI"), shipped);
  EXPECT_EQ(test::ReadFile(std::filesystem::path(Prog()) / "QN7.INI"), shipped);
  EXPECT_TRUE(parts.iniSaves.empty());
  EXPECT_TRUE(selectorRequests.empty());
}

// Once the user has a settings file of their own, the program folder's is not read again; an
// older image there is never a first copy.
TEST_F(SettingsInitialize, TheUsersOwnSettingsFileWinsOverTheProgramFolders) {
  WriteIni(User(), 20071);
  WriteIni(Prog(), 20071);
  SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "FirstDate", "2020/01/02");
  {
    ProgramSettings ps;
    ps.Initialize("");
    ASSERT_EQ(parts.iniLoads.size(), 1u);
    EXPECT_EQ(parts.iniLoads[0], User() + "/QN7.INI");
  }
  std::filesystem::remove(std::filesystem::path(User()) / "QN7.INI");
  WriteIni(Prog(), 20070);
  {
    ProgramSettings ps;
    ps.Initialize("");
    EXPECT_EQ(parts.iniLoads.size(), 1u);
    ASSERT_EQ(parts.iniSaves.size(), 1u);
    EXPECT_EQ(parts.iniSaves[0], User());
  }
  EXPECT_TRUE(selectorRequests.empty());
}

TEST_F(SettingsInitialize, AStartLeavesALanguageLineOnlyWhenADeveloperAsksForTraces) {
  const std::filesystem::path temp = Root() / "temp";
  settingsStartupState().Ps_TempFolder = temp.string() + "/";
  {
    test::ScopedEnv noTraces("QN7_DEVELOPER_TRACES", nullptr);
    ProgramSettings ps;
    ps.Initialize("");
    EXPECT_FALSE(std::filesystem::exists(temp / "Language_Error.Err"));
  }
  test::ScopedEnv traces("QN7_DEVELOPER_TRACES", "1");
  for (int run = 0; run < 2; ++run) {
    ProgramSettings ps;
    ps.Initialize("");
  }
  const std::string log = test::ReadFile(temp / "Language_Error.Err");
  const std::regex line(R"(Date.+ No knowledge of you language:svenska\r\n)");
  auto begin = std::sregex_iterator(log.begin(), log.end(), line);
  EXPECT_EQ(std::distance(begin, std::sregex_iterator()), 2) << log;
}

TEST_F(SettingsInitialize, ATemporaryFolderThatCannotBeWrittenNeverStopsAStart) {
  test::ScopedEnv traces("QN7_DEVELOPER_TRACES", "1");
  settingsStartupState().Ps_TempFolder = (Root() / "no such folder" / "deeper").string() + "/";
  ProgramSettings ps;
  ps.Initialize("");
  // The start went on to write its defaults into the user's settings folder.
  ASSERT_EQ(parts.iniSaves.size(), 1u);
  EXPECT_EQ(parts.iniSaves[0], User());
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(SettingsInitialize, ADashAsFirstDateCountsAsAFirstStart) {
  SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "FirstDate", "-");
  ProgramSettings ps;
  ps.Initialize("");
  EXPECT_EQ(firstWindowRequests.size(), 1u);
  EXPECT_EQ(RegText("FirstDate"), SettingsDateText());
}

TEST_F(SettingsInitialize, EndingTheFirstStartWindowEndsTheProgramBeforeAnySettings) {
  firstWindowAnswer.StatusString = "End";
  ProgramSettings ps;
  EXPECT_THROW(ps.Initialize(""), ProgramEndRequest);
  EXPECT_TRUE(parts.iniLoads.empty());
  EXPECT_TRUE(parts.iniSaves.empty());
  EXPECT_EQ(RegText("FirstDate"), "");
}

// A folder without the program's data chosen at the first start (an empty one, then one whose
// Language folder holds no language file): the user is told so in the language the window
// chose and asked again, and nothing of those folders is kept; the third answer holds. Ending the
// window then ends the program before any settings.
class FirstStartWithoutData : public SettingsInitialize {
 protected:
  void Run(const char* language, const std::string& told, bool endsAtLast) {
    const std::filesystem::path empty = Root() / "tom", noLanguage = Root() / "utan språk", chosen = Root() / "eget";
    std::filesystem::create_directories(empty);
    test::WriteFileMakingFolders(noLanguage / "Language" / "läsmig.txt", "x");
    PutLanguageFile(chosen / "Language", "svenska.cod");
    ProgramSettings ps;
    const std::size_t made = parts.adressResets.size();
    std::vector<std::string> asked;
    const std::vector<std::string> answers = {empty.string(), noLanguage.string(), chosen.string()};
    setFirstWindowProvider([&](const FirstWindowRequest&) {
      ps.Language().DefinedLanguage = language;
      FirstWindowAnswer a;
      a.StatusString = endsAtLast && asked.size() == 2 ? "End" : "Selected";
      a.RootDir = answers.at(asked.size());
      asked.push_back(a.RootDir);
      return a;
    });
    if (endsAtLast) {
      EXPECT_THROW(ps.Initialize(""), ProgramEndRequest);
      EXPECT_TRUE(parts.iniSaves.empty());
      EXPECT_EQ(parts.adressResets.size(), made);
      EXPECT_EQ(RegText("FirstDate"), "");
      EXPECT_EQ(RegText("Ini_Dir2007"), "");
    } else {
      ps.Initialize("");
      EXPECT_EQ(parts.programDir, chosen.string());
      ASSERT_GT(parts.adressResets.size(), made);
      for (std::size_t k = made; k < parts.adressResets.size(); ++k) EXPECT_EQ(parts.adressResets[k], chosen.string());
      ASSERT_EQ(parts.iniSaves.size(), 1u);
    }
    EXPECT_EQ(asked.size(), 3u);
    ASSERT_EQ(boxes.MsgBoxCount(), 2u) << testing::PrintToString(boxes.Prompts());
    EXPECT_EQ(boxes.Prompts()[0].rfind(told + empty.string() + " ", 0), 0u) << boxes.Prompts()[0];
    EXPECT_EQ(boxes.Prompts()[1].rfind(told + noLanguage.string() + " ", 0), 0u) << boxes.Prompts()[1];
  }
};

TEST_F(FirstStartWithoutData, InSwedishAsksAgainAndKeepsNothingOfIt) { Run("Svenska", "Mappen ", false); }
TEST_F(FirstStartWithoutData, InEnglishAsksAgainAndKeepsNothingOfIt) { Run("ENGLISH", "The folder ", false); }
TEST_F(FirstStartWithoutData, EndedAfterwardsEndsBeforeAnySettings) { Run("Svenska", "Mappen ", true); }

TEST_F(SettingsInitialize, ALaterStartReadsTheRegisteredSettingsFolder) {
  const auto settingsFolder = Root() / "settings";
  WriteIni(settingsFolder, 20071);
  SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "FirstDate", "2020/01/02");
  SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "Ini_Dir", settingsFolder.string());
  ProgramSettings ps;
  ps.Initialize("C:\\projects\\a.qn7");

  EXPECT_TRUE(firstWindowRequests.empty());
  EXPECT_EQ(ps.FirstDate, "2020/01/02");
  EXPECT_EQ(ps.StartString, "C:\\projects\\a.qn7");
  EXPECT_EQ(ps.IniFileFolder, settingsFolder.string());
  ASSERT_EQ(parts.iniLoads.size(), 1u);
  EXPECT_EQ(parts.iniLoads[0], (settingsFolder / "QN7.INI").string());
  EXPECT_TRUE(parts.iniSaves.empty());
  EXPECT_EQ(ps.DontUseReg, 1);
  // A later start does not save the registry-kept values itself.
  EXPECT_EQ(RegText("LatestDate"), "");
}

TEST_F(SettingsInitialize, ARegisteredFolderThatIsGoneFallsBackToTheUsersFolder) {
  SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "FirstDate", "2020/01/02");
  SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "Ini_Dir", (Root() / "gone").string());
  WriteIni(User(), 20071);
  ProgramSettings ps;
  ps.Initialize("");
  EXPECT_EQ(ps.IniFileFolder, User());
  EXPECT_TRUE(selectorRequests.empty());
  ASSERT_EQ(parts.iniLoads.size(), 1u);
  EXPECT_EQ(parts.iniLoads[0], User() + "/QN7.INI");
}

// The directory table records its Ini entry's folder, the program folder, under the same name
// "Ini_Dir": a later start still reads the user's own file, and asks nothing.
TEST_F(SettingsInitialize, AnIniDirOfTheProgramFolderIsNotTheSettingsFolder) {
  WriteIni(User(), 20071);
  WriteIni(Prog(), 20071);
  SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "FirstDate", "2020/01/02");
  ProgramSettings ps;
  SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "Ini_Dir", ps.SROOTDIR);
  ps.Initialize("");
  EXPECT_EQ(ps.IniFileFolder, User());
  ASSERT_EQ(parts.iniLoads.size(), 1u);
  EXPECT_EQ(parts.iniLoads[0], User() + "/QN7.INI");
  EXPECT_TRUE(selectorRequests.empty());
}

TEST_F(SettingsInitialize, ResetDeletesTheProgramKeyAndTheSettingsFileThenStartsAfresh) {
  SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "FirstDate", "2020/01/02");
  SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "Ini_Dir", (Root() / "settings").string());
  WriteIni(User(), 20071);
  ProgramSettings ps;
  ps.Initialize("Reset");
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(User()) / "QN7.INI"));
  EXPECT_EQ(ps.StartString, "");
  EXPECT_EQ(firstWindowRequests.size(), 1u);
  EXPECT_EQ(RegText("FirstDate"), SettingsDateText());
  EXPECT_EQ(RegText("Ini_Dir"), "");
  EXPECT_TRUE(parts.iniLoads.empty());
}

class SettingsFileChoice : public SettingsInitialize {
 protected:
  void SetUp() override {
    SettingsInitialize::SetUp();
    settingsFolder = Root() / "settings";
    WriteIni(settingsFolder, 20071);
    SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "FirstDate", "2020/01/02");
    SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "Ini_Dir", settingsFolder.string());
  }
  std::filesystem::path settingsFolder;
};

TEST_F(SettingsFileChoice, TwoCurrentFilesAskWhichToUse) {
  WriteIni(User(), 20071);
  selectorAnswer.StatusString = "1";
  ProgramSettings ps;
  ps.Initialize("");
  ASSERT_EQ(selectorRequests.size(), 1u);
  const IniFileselectorRequest& r = selectorRequests[0];
  auto text = [&](int n) { return ps.Language().LStrings(static_cast<Integer>(n)); };
  EXPECT_EQ(r.Info[0], "Det är osäkert var rätt program information är lagrad");
  EXPECT_EQ(r.Info[1], text(42));
  EXPECT_EQ(r.Force, "Fråga ej detta mer");
  EXPECT_EQ(r.Chois[0], text(43) + " " + settingsFolder.string());
  EXPECT_EQ(r.Chois[1], text(45) + " " + User());
  EXPECT_EQ(r.Chois[2], text(47) + " " + User() + " " + text(48));
  EXPECT_EQ(r.Info[2].rfind(settingsFolder.string() + "/QN7.INI " + text(44) + " ", 0), 0u) << r.Info[2];
  EXPECT_NE(r.Info[3].find(" " + text(46) + " = 20071"), std::string::npos) << r.Info[3];
  EXPECT_EQ(r.Info[3].rfind(User() + "/QN7.INI ", 0), 0u) << r.Info[3];
  // Choice 1: this run only.
  EXPECT_EQ(ps.IniFileFolder, User());
  EXPECT_EQ(RegText("Ini_Dir"), settingsFolder.string());
  EXPECT_EQ(RegNumber("Ini_Dir_Force"), 0);
  ASSERT_EQ(parts.iniLoads.size(), 1u);
  EXPECT_EQ(parts.iniLoads[0], User() + "/QN7.INI");
}

// Neither choice moves the directory table's program folder: the settings are no longer kept
// there.
TEST_F(SettingsFileChoice, ChoiceTwoMakesTheUsersFolderTheRegisteredOne) {
  WriteIni(User(), 20071);
  selectorAnswer.StatusString = "2";
  selectorAnswer.Force = true;
  parts.programDir = Prog();
  ProgramSettings ps;
  ps.Initialize("");
  EXPECT_EQ(ps.IniFileFolder, User());
  EXPECT_EQ(RegText("Ini_Dir"), User());
  EXPECT_EQ(RegNumber("Ini_Dir_Force"), 1);
  EXPECT_EQ(parts.programDir, Prog());
}

TEST_F(SettingsFileChoice, ChoiceZeroKeepsTheRegisteredFolder) {
  WriteIni(User(), 20071);
  selectorAnswer.StatusString = "0";
  parts.programDir = Prog();
  ProgramSettings ps;
  ps.Initialize("");
  EXPECT_EQ(ps.IniFileFolder, settingsFolder.string());
  EXPECT_EQ(parts.programDir, Prog());
}

TEST_F(SettingsFileChoice, NoQuestionForAnOldFileForceOrTheSameFolder) {
  WriteIni(User(), 20070);  // an older settings image in the user's folder
  {
    ProgramSettings ps;
    ps.Initialize("");
    EXPECT_EQ(ps.IniFileFolder, settingsFolder.string());
  }
  WriteIni(User(), 20071);
  SetRegDword(HKEY_CURRENT_USER, kProgramRegKey, "Ini_Dir_Force", 1);
  {
    ProgramSettings ps;
    ps.Initialize("");
    EXPECT_EQ(ps.IniFileFolder, settingsFolder.string());
  }
  SetRegDword(HKEY_CURRENT_USER, kProgramRegKey, "Ini_Dir_Force", 0);
  // The registered folder is the user's folder written in other letter case.
  std::string upper = User();
  upper.replace(upper.size() - 6, 6, "CONFIG");
  SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "Ini_Dir", upper);
  {
    ProgramSettings ps;
    ps.Initialize("");
    EXPECT_EQ(ps.IniFileFolder, upper);
  }
  EXPECT_TRUE(selectorRequests.empty());
}

TEST_F(SettingsInitialize, AFailingStepAsksWhetherToGoOn) {
  firstWindowAnswer.RootDir = (Root() / "no such folder").string();
  // The rest of the start finds the language file beside the program.
  PutLanguageFile(Prog(), "svenska.cod");
  boxes.QueueAnswer(vbYes);
  ProgramSettings ps;
  ps.Initialize("");
  ASSERT_GE(boxes.Records().size(), 1u);
  const auto& box = boxes.Records()[0];
  EXPECT_EQ(box.title, "ERROR");
  EXPECT_EQ(box.buttons, vbYesNo);
  EXPECT_EQ(box.prompt, "Fel vid start av program steg 4 (Path not found) . Vill du fortsätta?");
  // Step 5 and on still ran.
  EXPECT_EQ(ps.DontUseReg, 1);
  EXPECT_EQ(ps.ProgramVersion, 200301);
}

TEST_F(SettingsInitialize, AnsweringNoToAFailingStepEndsTheProgram) {
  SetLocaleSigns(",", " ", "English");
  firstWindowAnswer.RootDir = (Root() / "no such folder").string();
  boxes.QueueAnswer(vbNo);
  ProgramSettings ps;
  EXPECT_THROW(ps.Initialize(""), ProgramEndRequest);
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt,
            "There is an error(Path not found) in reading reg step 4. Do you whant to continue?");
}

TEST_F(SettingsInitialize, TheChosenLanguageIsLoadedFromTheLanguageFolderOrWsx) {
  SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "FirstDate", "2020/01/02");
  {
    ProgramSettings ps;
    ps.Initialize("");
    EXPECT_EQ(ps.Language().LanguageName, "svenska");
    EXPECT_EQ(ps.Language().Strings(1), "Text");
    EXPECT_EQ(parts.languageFile, "svenska.cod");
    EXPECT_EQ(ps.Wsx, Prog());
  }
  // The language folder lacks the file but Wsx (here the current folder) has it.
  std::filesystem::remove(std::filesystem::path(Prog()) / "Language" / "svenska.cod");
  PutLanguageFile(Prog(), "svenska.cod");
  ProgramSettings ps;
  ps.Initialize("");
  EXPECT_EQ(parts.languageDir, Prog());
  EXPECT_EQ(ps.Language().LanguageName, "svenska");
  EXPECT_EQ(ps.Language().Strings(1), "Text");
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(SettingsInitialize, NoLanguageFileAnywhereEndsTheProgram) {
  std::filesystem::remove(std::filesystem::path(Prog()) / "Language" / "svenska.cod");
  SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "FirstDate", "2020/01/02");
  ProgramSettings ps;
  EXPECT_THROW(ps.Initialize(""), ProgramEndRequest);
  // The Swedish file was tried as the last resort.
  EXPECT_EQ(parts.languageFile, "Svenska.cod");
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "Kan inte hitta filen " + Prog() + "/Language/Svenska.cod" +
                                           " som innehåller textsträngarna för QN7");
}

// The "C" locale names no language and writes a decimal point.
void UseCLocale() {
  HostLocale c;
  c.decimal = ".";
  c.monDecimal = ".";
  c.list = ",";
  SetHostLocaleOverride(c);
}

TEST_F(SettingsInitialize, ASystemWithoutALanguageStartsInSwedishAndKeepsTheNameOfIt) {
  UseCLocale();
  // The English file comes first in the folder: the name must not be left for a later search to
  // fill with the first file it finds.
  PutLanguageFile(std::filesystem::path(Prog()) / "Language", "english.cod");
  ProgramSettings ps;
  ps.Initialize("");
  EXPECT_EQ(parts.languageFile, "Svenska.cod");
  EXPECT_EQ(ps.DefinedLanguage(), "Svenska");
  // Swedish figures on a machine without regional settings: a decimal comma.
  EXPECT_EQ(ps.SDECIMAL, ",");
  EXPECT_EQ(ps.SDECIMALINV, ".");
  EXPECT_EQ(ps.STHOUSAND, "");
  EXPECT_EQ(Format(1.25, "0.0"), "1,3");
  EXPECT_EQ(CStr(0.5), "0,5");
}

TEST_F(SettingsInitialize, TheLanguageChosenInTheFirstStartWindowIsKept) {
  UseCLocale();
  test::WriteFileMakingFolders(std::filesystem::path(Prog()) / "Language" / "english.cod", "1\tText in English\r\n");
  ProgramSettings ps;
  // The window's British flag sets the language object's name.
  setFirstWindowProvider([&](const FirstWindowRequest& r) {
    ps.Language().DefinedLanguage = "ENGLISH";
    FirstWindowAnswer a;
    a.RootDir = r.RootDir;
    return a;
  });
  ps.Initialize("");
  EXPECT_EQ(ps.DefinedLanguage(), "ENGLISH");
  EXPECT_EQ(ps.Language().Strings(1), "Text in English");
  EXPECT_EQ(ps.SDECIMAL, ".");
  EXPECT_EQ(Format(1.25, "0.0"), "1.3");
}

TEST_F(SettingsInitialize, ALaterStartKeepsTheLanguageOfTheSettingsFile) {
  // The stand-in settings reader names the language the file holds.
  SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "FirstDate", "2020/01/02");
  UseCLocale();
  test::WriteFileMakingFolders(std::filesystem::path(Prog()) / "Language" / "english.cod", "1\tText in English\r\n");
  WriteIni(Prog(), 20071);
  settingsLinks().Load_ProgramImage_ADM = [](ProgramSettings& settings, const std::string&) -> Integer {
    settings.Language().DefinedLanguage = "English";
    return 1;
  };
  ProgramSettings ps;
  ps.Initialize("");
  EXPECT_EQ(ps.DefinedLanguage(), "English");
  EXPECT_EQ(ps.Language().Strings(1), "Text in English");
  EXPECT_EQ(CStr(0.5), "0.5");
}

class SettingsRegistry : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    InstallFakeParts();
  }
};

TEST_F(SettingsRegistry, KeptValuesAreSavedAndReadBack) {
  ProgramSettings ps;
  ps.FirstDate = "2019/05/06";
  ps.ProjectFileMemoryNrAct = 3;
  ps.SetProjectFileMemoryNrMax(9);
  ps.Transfer_FromTo_Reg("Save");
  EXPECT_EQ(ps.LatestDate, SettingsDateText());
  EXPECT_EQ(RegText("FirstDate"), "2019/05/06");
  EXPECT_EQ(RegNumber("ProjectFileMemoryNrMax"), 9);
  EXPECT_EQ(RegNumber("ProjectFileMemoryNrAct"), 3);
  EXPECT_EQ(parts.adressTransfers, std::vector<std::string>{"Save"});

  ps.FirstDate = "x";
  ps.LatestDate = "y";
  ps.ProjectFileMemoryNrAct = 0;
  ps.SetProjectFileMemoryNrMax(1);
  ps.Language().DefinedLanguage = "deutsch";
  SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "DefinedLanguage", "english");
  ps.Transfer_FromTo_Reg("Read");
  EXPECT_EQ(ps.FirstDate, "2019/05/06");
  EXPECT_EQ(ps.LatestDate, SettingsDateText());
  EXPECT_EQ(ps.ProjectFileMemoryNrAct, 3);
  EXPECT_EQ(ps.ProjectFileMemoryNrMax(), 9);
  // The language name read back is not applied.
  EXPECT_EQ(ps.DefinedLanguage(), "deutsch");
}

TEST_F(SettingsRegistry, ChoosingALanguageLoadsItsFileAndRecordsIt) {
  ProgramSettings ps;
  test::WriteFileMakingFolders(std::filesystem::path(parts.languageDir) / "svenska.cod", "1\tText\r\n");
  ps.SetDefinedLanguage("SvEnSkA");
  EXPECT_EQ(ps.Language().LanguageName, "svenska");
  EXPECT_EQ(parts.languageFile, "svenska.cod");
  EXPECT_EQ(RegText("LanguageString"), "svenska.cod");
  EXPECT_EQ(RegText("DefinedLanguage"), "SvEnSkA");
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(SettingsRegistry, ChoosingALanguageChangesTheNumberSignsOfTheProgram) {
  UseCLocale();
  ProgramSettings ps;
  test::WriteFileMakingFolders(std::filesystem::path(parts.languageDir) / "svenska.cod", "1\tText\r\n");
  test::WriteFileMakingFolders(std::filesystem::path(parts.languageDir) / "english.cod", "1\tText\r\n");
  ps.SetDefinedLanguage("Svenska");
  EXPECT_EQ(Format(2.5, "0.00"), "2,50");
  EXPECT_EQ(ps.SDECIMAL, ",");
  ps.SetDefinedLanguage("English");
  EXPECT_EQ(Format(2.5, "0.00"), "2.50");
  EXPECT_EQ(ps.SDECIMAL, ".");
  EXPECT_EQ(ps.SDECIMALINV, ",");
  // The "C" locale groups no thousands, in either language.
  EXPECT_EQ(ps.STHOUSAND, "");
}

TEST_F(SettingsRegistry, ASwedishLocaleKeepsItsOwnSignsInSwedishAndWritesPointsInEnglish) {
  // The fixture's Swedish locale: a decimal comma, a blank between thousands.
  ProgramSettings ps;
  test::WriteFileMakingFolders(std::filesystem::path(parts.languageDir) / "svenska.cod", "1\tText\r\n");
  test::WriteFileMakingFolders(std::filesystem::path(parts.languageDir) / "english.cod", "1\tText\r\n");
  ps.SetDefinedLanguage("svenska");
  EXPECT_EQ(ps.SDECIMAL, ",");
  EXPECT_EQ(ps.STHOUSAND, " ");
  EXPECT_EQ(Format(1234.5, "#,##0.0"), "1 234,5");
  ps.SetDefinedLanguage("english");
  EXPECT_EQ(ps.SDECIMAL, ".");
  EXPECT_EQ(ps.STHOUSAND, " ");
  EXPECT_EQ(Format(1234.5, "#,##0.0"), "1 234.5");
}

// A change of language gives the printed header's standard captions the new language's texts
// (832 the project's, 2469 the file name's) and keeps a caption the user wrote (833).
TEST_F(SettingsRegistry, ChoosingALanguageTranslatesTheStandardHeaderCaptionsAndKeepsTheUsersOwn) {
  ProgramSettings ps;
  test::WriteFileMakingFolders(std::filesystem::path(parts.languageDir) / "svenska.cod",
                               "832\tProjekt\r\n833\tAdress\r\n2469\tFil\r\n");
  test::WriteFileMakingFolders(std::filesystem::path(parts.languageDir) / "english.cod",
                               "832\tProject\r\n833\tAddress\r\n2469\tFile\r\n");
  ps.SetDefinedLanguage("svenska");
  ps.ResetBlanket();
  ASSERT_EQ(ps.BlanketOriginal(0), "Projekt");
  ASSERT_EQ(ps.BlanketHeader(0), "Fil");
  ASSERT_EQ(ps.BlanketHeader(3), "Projekt");  // field 3 shows identification caption 0
  ps.BlanketOriginal(1) = "Fastighet";
  ps.SetDefinedLanguage("english");
  EXPECT_EQ(ps.BlanketOriginal(0), "Project");
  EXPECT_EQ(ps.BlanketHeader(0), "File");
  EXPECT_EQ(ps.BlanketHeader(3), "Project");
  EXPECT_EQ(ps.BlanketOriginal(1), "Fastighet");
  ps.SetDefinedLanguage("svenska");
  EXPECT_EQ(ps.BlanketHeader(3), "Projekt");
}

TEST_F(SettingsRegistry, ALanguageThatCannotBeLoadedIsReportedAndNotRecorded) {
  ProgramSettings ps;
  ps.SetDefinedLanguage("Klingon");
  EXPECT_EQ(parts.languageFile, "Klingon.cod");
  EXPECT_EQ(ps.DefinedLanguage(), "Klingon");
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "Can't find the file Klingon.cod that holds the texts of QN7");
  EXPECT_EQ(RegText("LanguageString"), "");
  ps.SetDefinedLanguage("svenska");
  EXPECT_EQ(boxes.Records().back().prompt, "Kan inte hitta filen svenska.cod som innehåller text strängar för QN7");
}

}  // namespace
}  // namespace qn7
