// A project whose site's climate file is missing where it is opened: it runs on the climate the
// program had loaded, says so in the main window and in its record, and keeps its own site in the
// file it is saved to. A site's file found only in the user's folder is read from there, and the
// settings keep their climate folder.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless_run.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_loader.h"
#include "model/project_input.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "results/window/result_window_controls.h"
#include "results/window/result_window_layout.h"
#include "results/window/result_window_regulation.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/storage_state.h"
#include "storage/project_file_writer.h"
#include "storage/project_open.h"
#include "support/scratch_folder.h"
#include "support/started_program.h"

namespace qn7 {
// Named rather than anonymous: the unity build compiles this file with others of the folder.
namespace missing_site_climate_test {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Wide(const std::string& ascii) {
  std::string out;
  for (const char c : ascii) out += c, out += '\0';
  return out + std::string(2, '\0');
}

// The climate identity a project file keeps: the site's number as text, its name three times
// (16-bit codes, each ended by a 0), and the short number (the site up to 6).
std::string SiteSegment(const std::string& number, const std::string& name, char shortNumber) {
  return Wide(number) + Wide(name) + Wide(name) + Wide(name) + std::string{shortNumber, '\0'};
}

// The catalogue office, on Göteborg's 37405, moved to another site as the site window leaves it
// saved: "Göteborg" and "Lycksele" are both 8 codes long, so the rest of the file stays in place.
std::string OfficeOn(const std::string& number, const std::string& name, char shortNumber) {
  std::string bytes = Bytes(fs::path(QN7_BUILD_DATA_DIR) / "Kontor.QN7");
  const std::size_t at = bytes.find(Wide("37405").substr(0, 10));
  EXPECT_NE(at, std::string::npos);
  const std::string replaced = SiteSegment(number, name, shortNumber);
  EXPECT_EQ(static_cast<unsigned char>(bytes[at + replaced.size() - 2]), 6u);  // the office's short number
  bytes.replace(at, replaced.size(), replaced);
  return bytes;
}

// Every folder of the settings' table but the projects', which follows the project opened.
std::vector<std::string> SettingsFolders() {
  std::vector<std::string> folders;
  for (Integer k = 0; k < Adress::kSlots; ++k) {
    if (k == Adress::kProject) continue;
    const AdressSpecRef entry = popt().Adress().AressReg(k);
    folders.push_back(entry ? entry->Dir : std::string());
  }
  return folders;
}

void Write(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// The shipped data, with the files of a site left out of its climate folder.
void DataWithout(const fs::path& root, const std::string& site) {
  const fs::path data = QN7_BUILD_DATA_DIR;
  fs::create_directories(root / "Climate");
  for (const auto& e : fs::directory_iterator(data))
    if (e.path().filename() != "Climate") fs::create_symlink(fs::canonical(e.path()), root / e.path().filename());
  for (const auto& e : fs::directory_iterator(data / "Climate"))
    if (e.path().filename().string().rfind(site, 0) != 0)
      fs::create_symlink(fs::canonical(e.path()), root / "Climate" / e.path().filename());
}

nlohmann::json RunOne(const std::string& lang, const fs::path& data, const fs::path& project, int& status) {
  ResetAllState();
  std::istringstream in;
  std::ostringstream out, err;
  status = RunHeadless({"--lang", lang, project.string()}, data, in, out, err);
  ResetAllState();
  return nlohmann::json::parse(out.str());
}

class MissingSiteClimate : public ::testing::Test {
 protected:
  void SetUp() override {
    Write(lycksele_, OfficeOn("37409", "Lycksele", 6));
    DataWithout(scratch_ / "data", "37409 ");
  }
  test::ScratchFolder scratch_;
  const fs::path lycksele_ = scratch_ / "Lycksele.QN7";
};

// The record of the Lycksele office where Lycksele's file is missing is no record of the project:
// not ok, the exit status 1, its site fields naming the Göteborg climate it ran on (the start's,
// latitude 57.71), its error what the main window shows. Where the file is, the same project runs
// on Lycksele (latitude 64.6), and ok.
TEST_F(MissingSiteClimate, TheRecordIsNotOkAndNamesTheClimateTheRunUsed) {
  int status = -1;
  const nlohmann::json own = RunOne("sv", QN7_BUILD_DATA_DIR, lycksele_, status);
  EXPECT_EQ(status, 0);
  ASSERT_TRUE(own["ok"].get<bool>()) << own.dump();
  EXPECT_EQ(own["site"]["number"], 37409);
  EXPECT_EQ(own["site"]["climate_site_name"], "Lycksele");
  EXPECT_NEAR(own["site"]["latitude"].get<double>(), 64.6, 1e-4);

  const struct {
    const char* lang;
    const char* error;
    // The loader's message, in the language of the run.
    const char* missing;
  } cases[] = {
      {"sv", "Klimatet för 37409 Lycksele kunde inte läsas in\nResultaten gäller klimatet Göteborg",
       "Kan inte hitta klimat med nr 37409"},
      {"en", "The climate of 37409 Lycksele could not be loaded\nThe results are for the climate of Göteborg",
       "Cannot find the climate of number 37409"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lang);
    const nlohmann::json other = RunOne(c.lang, scratch_ / "data", lycksele_, status);
    EXPECT_EQ(status, 1);
    EXPECT_FALSE(other["ok"].get<bool>()) << other.dump();
    EXPECT_EQ(other["error"], c.error);
    EXPECT_EQ(other["site"]["number"], 37405);
    EXPECT_EQ(other["site"]["climate_site_name"], "Göteborg");
    EXPECT_NEAR(other["site"]["latitude"].get<double>(), 57.71, 1e-4);
    EXPECT_EQ(other["messages"][0], c.missing);
    // Göteborg's milder climate asks less of the heating than Lycksele's: the bought energy, which
    // no geographic factor evens out as it does the primary-energy number.
    EXPECT_LT(other["specific_energy"].get<double>(), own["specific_energy"].get<double>());
  }
}

// The record of a project on the built-in Stockholm site (3, its year in "klm/Stokholm.klm") names
// Stockholm, the climate it ran on, not the Göteborg the start had loaded.
TEST_F(MissingSiteClimate, ABuiltInSitesRecordNamesThatSite) {
  const fs::path stockholm = scratch_ / "Stockholm.QN7";
  // The short number alone names a built-in site: the office's 6 there becomes 3.
  std::string bytes = Bytes(fs::path(QN7_BUILD_DATA_DIR) / "Kontor.QN7");
  // After the number's text (5 codes and the end) the three names of 8 codes and their ends.
  const std::size_t shortAt = bytes.find(Wide("37405")) + 12 + 3 * (16 + 2);
  ASSERT_EQ(bytes[shortAt], 6);
  bytes[shortAt] = 3;
  Write(stockholm, bytes);
  int status = -1;
  const nlohmann::json record = RunOne("en", QN7_BUILD_DATA_DIR, stockholm, status);
  EXPECT_EQ(status, 0);
  ASSERT_TRUE(record["ok"].get<bool>()) << record.dump();
  EXPECT_EQ(record["site"]["number"], 3);
  EXPECT_EQ(record["site"]["climate_site_name"], "Stockholm");
  EXPECT_NEAR(record["site"]["latitude"].get<double>(), 59.35, 1e-4);
}

// The user's road: the Lycksele office opened where its climate file is missing, in a program
// started on the office (Göteborg), then saved under a new name. The main window says whose
// figures it shows; the saved file keeps Lycksele's site as the opened one had it, and run where
// the file exists it gives the project's own figures.
TEST_F(MissingSiteClimate, ASaveKeepsTheSiteAndTheMainWindowSaysWhoseFiguresItShows) {
  const fs::path saved = scratch_ / "Sparad.QN7";
  {
    test::StartedProgram program("Kontor.QN7");
    ASSERT_TRUE(program.loaded());
    popt().Language().Detached.LanguageDir = std::string(QN7_BUILD_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    std::string file = "english.cod";
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
    const fs::path climate = popt().Adress().Climate().Dir;
    for (const char* f : {"37409 Lycksele.clm", "37409 Lycksele.sta"}) fs::remove(climate / f);
    ScriptedMessageBoxes boxes;
    OpenFileByPath(lycksele_.string(), 0, 1);
    ASSERT_EQ(storageState().Pl_LoadAborted, 0);
    EXPECT_EQ(projectInput().Kv_ProjectSiteNr, 37409);
    EXPECT_EQ(MyClimate().SiteNr, 37405);
    ASSERT_FALSE(boxes.Prompts().empty());
    // The program speaks English: so does the message.
    EXPECT_EQ(boxes.Prompts()[0], "Cannot find the climate of number 37409");
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);

    MapFormLayout res{"Res"};
    res::AddResultWindowControls(res);
    res.SetWindowState(2);
    res::Form_Resize(res);
    EXPECT_EQ(res.Caption("SiteShowLabel"),
              "The climate of 37409 Lycksele could not be loaded\rThe results are for the climate of Göteborg");
    // Göteborg's figures are no verdict of the Lycksele project: no figure, no green or red, and
    // the note stands in the frame's own help box.
    res::BBR_Calc(res);
    EXPECT_EQ(res.BackColor("BBR_Frame"), 0xC0C0C0);
    for (int i = 0; i <= 2; ++i) {
      EXPECT_EQ(res.Caption(ControlId("BBR_Simulated", i)), "-");
      EXPECT_EQ(res.BackColor(ControlId("BBR_Simulated", i)), 0xC0C0C0);
    }
    EXPECT_TRUE(res.Visible("BBRShowHelp"));
    EXPECT_NE(res.Caption("BBR_ShowHelp_Text")
                  .find("The climate of 37409 Lycksele could not be loaded\nThe results are for the climate of Göteborg"),
              std::string::npos)
        << res.Caption("BBR_ShowHelp_Text");

    appState().Ps_AktuelProjectFile = saved.string();
    ASSERT_TRUE(WriteProjectFile());
    const std::string bytes = Bytes(saved);
    EXPECT_NE(bytes.find(SiteSegment("37409", "Lycksele", 6)), std::string::npos);
    EXPECT_EQ(bytes.find(Wide("37405").substr(0, 10)), std::string::npos);

    // Once another site is chosen and loaded, the window names its climate again.
    projectInput().Kv_ProjectSiteNr = 37416;
    LoadClimateFile(37416);
    ASSERT_EQ(MyClimate().SiteNr, 37416);
    EXPECT_FALSE(ClimateIsNotTheProjectsSite());
    res::Form_Resize(res);
    EXPECT_EQ(res.Caption("SiteShowLabel"), "Climate file\rStockholm");
    res::BBR_Calc(res);
    EXPECT_NE(res.BackColor("BBR_Frame"), 0xC0C0C0);
  }
  int status = -1;
  const nlohmann::json own = RunOne("sv", QN7_BUILD_DATA_DIR, lycksele_, status);
  const nlohmann::json again = RunOne("sv", QN7_BUILD_DATA_DIR, saved, status);
  EXPECT_EQ(status, 0);
  ASSERT_TRUE(again["ok"].get<bool>()) << again.dump();
  EXPECT_EQ(again["site"], own["site"]);
  EXPECT_EQ(again["primary_energy_number"], own["primary_energy_number"]);
}

// The same of a project on a test year, Malmö's, whose year is missing where it is opened: it
// runs on the start's Göteborg, says so, and the file saved from it keeps Malmö's test year, which
// opened where the year is gives the project's own figures again.
TEST_F(MissingSiteClimate, ATestYearProjectKeepsItsTestYearThroughASave) {
  const fs::path first = scratch_ / "Malmo.QN7", second = scratch_ / "MalmoSparad.QN7";
  test::StartedProgram program("Kontor.QN7");
  ASSERT_TRUE(program.loaded());
  const fs::path years = fs::path(popt().Adress().Climate().Dir) / "Sveby16";
  fs::create_directories(years);
  for (const auto& e : fs::directory_iterator(fs::path(QN7_BUILD_DATA_DIR) / "Climate" / "Sveby16"))
    fs::create_symlink(fs::canonical(e.path()), years / e.path().filename());
  ScriptedMessageBoxes boxes;
  // The test year as the site window commits it.
  constexpr Integer kMalmo = 147;
  ProjectInput& in = projectInput();
  in.SVEBY16_Generation = 0;
  in.SVEBY16_GenerationPlace = "\\Sveby16\\";
  in.SVEBY16 = kMalmo;
  in.SVEBY16_SiteName = MyClimate().D().SiteName(kMalmo, 0);
  LoadClimateFile(0);
  ASSERT_EQ(MyClimate().TestYearSite, kMalmo);
  const std::string name = MyClimate().Name;
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  const Single own = YearResult().HeatRad().Ene(0);
  appState().Ps_AktuelProjectFile = first.string();
  ASSERT_TRUE(WriteProjectFile());

  const fs::path year = years / "Malmo Sveby16.csv";
  const fs::path linked = fs::read_symlink(year);
  fs::remove(year);
  OpenFileByPath(first.string(), 0, 1);
  ASSERT_EQ(storageState().Pl_LoadAborted, 0);
  EXPECT_EQ(projectInput().SVEBY16, kMalmo);
  const Long site = projectInput().Kv_ProjectSiteNr;
  EXPECT_NE(MyClimate().SiteNr, site);
  EXPECT_EQ(MyClimate().TestYearSite, 0);
  EXPECT_TRUE(ClimateIsNotTheProjectsSite());
  appState().Ps_AktuelProjectFile = second.string();
  ASSERT_TRUE(WriteProjectFile());

  fs::create_symlink(linked, year);
  OpenFileByPath(second.string(), 0, 1);
  ASSERT_EQ(storageState().Pl_LoadAborted, 0);
  EXPECT_EQ(MyClimate().TestYearSite, kMalmo);
  EXPECT_EQ(projectInput().Kv_ProjectSiteNr, site);
  EXPECT_EQ(MyClimate().Name, name);
  EXPECT_FALSE(ClimateIsNotTheProjectsSite());
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  EXPECT_EQ(YearResult().HeatRad().Ene(0), own);
}

// A site's file only in the user's folder is read from there; the settings keep their climate
// folder, so that the next project, on the shipped Göteborg, finds its file where it lies.
TEST_F(MissingSiteClimate, ASiteInTheUsersFolderLeavesTheSettingsFoldersAsTheyWere) {
  test::StartedProgram program("Kontor.QN7");
  ASSERT_TRUE(program.loaded());
  const fs::path climate = popt().Adress().Climate().Dir;
  const fs::path user = scratch_ / "user";
  fs::create_directories(user / "Climate");
  for (const char* f : {"37409 Lycksele.clm", "37409 Lycksele.sta"}) fs::rename(climate / f, user / "Climate" / f);
  popt().Wsx = user.string();
  const std::vector<std::string> folders = SettingsFolders();

  ScriptedMessageBoxes boxes;
  OpenFileByPath(lycksele_.string(), 0, 1);
  ASSERT_EQ(storageState().Pl_LoadAborted, 0);
  EXPECT_EQ(MyClimate().SiteNr, 37409);
  EXPECT_EQ(MyClimate().FilenameFull, (user / "Climate" / "37409 Lycksele.clm").string());
  EXPECT_FALSE(ClimateIsNotTheProjectsSite());
  EXPECT_EQ(SettingsFolders(), folders);

  boxes.Clear();
  OpenFileByPath((fs::path(QN7_BUILD_DATA_DIR) / "Kontor.QN7").string(), 0, 1);
  ASSERT_EQ(storageState().Pl_LoadAborted, 0);
  EXPECT_TRUE(boxes.Prompts().empty()) << boxes.Prompts()[0];
  EXPECT_EQ(MyClimate().SiteNr, 37405);
  EXPECT_EQ(MyClimate().FilenameFull, (climate / "37405 Göteborg.clm").string());
  EXPECT_EQ(SettingsFolders(), folders);
}

}  // namespace missing_site_climate_test
}  // namespace qn7
