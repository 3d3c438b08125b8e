/*
 * Runs InitProgram on a private data folder and checks the global state it leaves behind. The
 * fixture copies part of the build's data into a scratch folder and points the settings there, so
 * a test can damage or delete files before start-up without touching the shared data. Scripted
 * message boxes collect what the user would have been told. The last test needs no start-up and
 * looks at a freshly built RunTables.
 */
#include "app/init_program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "model/climate/climate_class.h"
#include "model/input/month_distrub_input.h"
#include "model/loads/hot_water_class.h"
#include "model/project_input.h"
#include "model/reference_libraries.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "model/input/pv_input.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

// The whole start-up on a data folder of its own: the shipped libraries, the catalogue, the
// climate reference libraries and the climate of site 37405, copied from the build's data.
class StartupInitialisation : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    UseDataFolder(folder_.path());
  }
  // Fills root and makes it the program's folder, so it must run before InitProgram. A second call
  // with another root moves the program there; with the same root the copies would throw, as they
  // are given no overwrite option.
  void UseDataFolder(const fs::path& root) {
    const fs::path data = QN7_BUILD_DATA_DIR;
    for (const char* entry : {"Window_Descript", "People_Descript", "Authority_Descript", "Material_Descript",
                              "HeatPlants", "Climate/InfoFiles"}) {
      // A recursive copy makes its target folder but not missing parents. For "Climate/InfoFiles"
      // this creates Climate, which the loop below copies into.
      fs::create_directories((root / entry).parent_path());
      fs::copy(data / entry, root / entry, fs::copy_options::recursive);
    }
    for (const auto& e : fs::directory_iterator(data / "Climate"))
      if (e.path().filename().string().starts_with("37405")) fs::copy(e.path(), root / "Climate" / e.path().filename());
    popt().Adress().reset(root.string());
    popt().Language().DefinedLanguage = "English";
    popt().DontUseReg = -1;
  }

  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
};

TEST_F(StartupInitialisation, StartsWithSite37405LoadedAndADefaultProject) {
  InitProgram();
  // The streamed text is evaluated only when the expectation fails, so Prompts()[0] is read only
  // when there is a prompt.
  EXPECT_TRUE(boxes_.Prompts().empty()) << boxes_.Prompts()[0];

  EXPECT_EQ(projectInput().Kv_ProjectSiteNr, 37405);
  EXPECT_EQ(MyClimate().SiteNr, 37405);
  EXPECT_GT(MyClimate().Latitude, 57.0f);  // Göteborg, about 57.7 degrees north

  EXPECT_EQ(hotWater().Menu, 1);
  EXPECT_FLOAT_EQ(hotWater().PartNightTime, 58.333332f);  // 1400 / 24
  EXPECT_FLOAT_EQ(hotWater().PartWeekendTime, 28.571428f);  // 200 / 7
  for (int g = 0; g <= 10; ++g) {
    EXPECT_EQ(MonthDistrub().DaysOnMonth.at(g, 0), 365);
    EXPECT_EQ(MonthDistrub().DaysOnMonth.at(g, 2), 28);
  }
  EXPECT_FLOAT_EQ(runTables().PowerSetFactors[1], 0.27397260f);  // 1 / 3.65
  EXPECT_EQ(Pv().Pv_HvacViewVersion, 2017);

  EXPECT_EQ(WindowLibrary().at(0).UValueText, "5.8");
  EXPECT_EQ(PeopleLibrary().at(0).Activity, "Sleeping");
  EXPECT_NE(AuthorityTexts().at(3, 0), "");
  EXPECT_GT(HeatCatalogue().Heaters.NrOf, 0);
  // Checked before the comparison below, which would also hold if both numbers were 0.
  EXPECT_GT(HeatCatalogue().Heaters.StandardNr, 0);
  EXPECT_EQ(MyPrimEnergy()->TypeNr, HeatCatalogue().Heaters.StandardNr);
  // The solar-load table is filled and the storage factors are back at their defaults.
  EXPECT_GT(Pv().Pv_SolLastFlyttningFacLat.at(1, 1, 1, 2, 5), 0);
  EXPECT_FLOAT_EQ(runTables().Pv_SolStorageFac.at(3, 1), 0.5f);
  EXPECT_EQ(popt().NewStart, -1);
}

// A random temporary name or a user's name may hold the letters of a climate file's extension.
TEST_F(StartupInitialisation, AProgramFolderWhosePathHoldsTheLettersClmReadsEveryDataFile) {
  // SetUp has already filled the scratch folder itself; this makes a second full copy one level
  // down and starts from there. The "clM" is in mixed case, so a search that ignores case would
  // meet it too.
  UseDataFolder(folder_ / "qn7-test-v8VclM");
  InitProgram();
  EXPECT_TRUE(boxes_.Prompts().empty()) << boxes_.Prompts()[0];
  EXPECT_EQ(WindowLibrary().at(0).UValueText, "5.8");
  EXPECT_EQ(PeopleLibrary().at(0).Activity, "Sleeping");
  EXPECT_NE(AuthorityTexts().at(3, 0), "");
  EXPECT_GT(HeatCatalogue().Heaters.NrOf, 0);
  const PrimärEnergiUnits& source = MyPrimEnergy()->Unit(1);
  // The product is 0 if either factor is 0, so one check covers both.
  EXPECT_GT(source.Efficiency * source.Energy, 0.0f) << source.Name;
  EXPECT_EQ(MyClimate().SiteNr, 37405);
}

TEST_F(StartupInitialisation, DamagedLibraryIsReportedAndTheDefaultProjectStillSetUp) {
  // The second row has no TAB and no number. The temporary stream closes at the end of the
  // statement, so the file is complete on disk before InitProgram reads it.
  std::ofstream(folder_ / "People_Descript/People [English].QNI", std::ios::binary | std::ios::trunc)
      << "Sleeping\t80\r\nbroken\r\n";
  InitProgram();
  ASSERT_EQ(boxes_.Prompts().size(), 1u);
  EXPECT_NE(boxes_.Prompts()[0].find("line 2:"), std::string::npos);
  // The good first row takes index 0; the list ends with an "end" entry at index 1, where the
  // broken row would have stood.
  EXPECT_EQ(PeopleLibrary().at(1).Activity, "end");
  // Every later step ran.
  EXPECT_NE(AuthorityTexts().at(1, 0), "");
  EXPECT_GT(HeatCatalogue().Heaters.NrOf, 0);
  EXPECT_EQ(MyClimate().SiteNr, 37405);
}

TEST_F(StartupInitialisation, MissingDataFilesLeaveTheLibrariesEmptyAndTheProjectSetUp) {
  fs::remove_all(folder_ / "Window_Descript");
  fs::remove_all(folder_ / "HeatPlants");
  InitProgram();
  // Row 0 can still be read when no file was loaded; its name is then blank.
  EXPECT_EQ(WindowLibrary().at(0).TypeName, "");
  EXPECT_EQ(HeatCatalogue().Heaters.NrOf, 0);
  EXPECT_EQ(MyClimate().SiteNr, 37405);
}

TEST(SizeReference, AscendsSoThatTheTopLimitIsComparedFirst) {
  const RunTables t;
  EXPECT_LT(t.SizeReference[0], t.SizeReference[1]);
  EXPECT_LT(t.SizeReference[1], t.SizeReference[2]);
  // The top two are the solar storage-class limits: below 300000 light, up to 1250000 medium.
  EXPECT_FLOAT_EQ(t.SizeReference[1], 300000.0f);
  EXPECT_FLOAT_EQ(t.SizeReference[2], 1250000.0f);
}

}  // namespace
}  // namespace qn7
