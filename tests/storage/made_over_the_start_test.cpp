// A template opened and a new project made as a user does, after each kind of project: each
// gives the figures it gives at a fresh start, to the last bit, for nothing of the project open
// before reaches it. Every project is calculated once open, as the program calculates every
// project it opens or makes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "invariants/project_corpus.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_loader.h"
#include "model/climate/sveby16_data_class.h"
#include "model/project_input.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/regulation/bbr_class.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "settings/storage_state.h"
#include "storage/new_project.h"
#include "storage/project_open.h"
#include "storage/project_save.h"
#include "support/run_dump_writer.h"
#include "support/scratch_folder.h"

namespace qn7 {
namespace {

const test::CorpusProject& Corpus(const std::string& name) {
  for (const test::CorpusProject& p : test::ProjectCorpus())
    if (p.name == name) return p;
  ADD_FAILURE() << name << " is no project of the corpus";
  return test::ProjectCorpus().front();
}

void Calculate() { D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0); }

// What a run and its regulation check leave.
struct Figures {
  std::string run;
  Single primaryEnergy = 0.0f, geographicFactor = 0.0f, version = 0.0f;
  Integer category = 0;
  Long site = 0;
  Integer testYearSite = 0;
  double latitude = 0.0;
};

Figures Calculated() {
  Calculate();
  BBR_Class& check = RegulationCheck();
  check.Calc();
  Figures f;
  f.run = test::WithoutRunStars(test::RunDump([] { return std::vector<std::string>{}; }));
  f.primaryEnergy = check.SpecifikEnergi_ÄrVärde;
  f.geographicFactor = check.Primärenergifaktor_Ort;
  f.version = check.Version;
  f.category = check.Byggnads_Index;
  f.site = MyClimate().SiteNr;
  f.testYearSite = MyClimate().TestYearSite;
  f.latitude = MyClimate().Latitude;
  return f;
}

void ExpectSame(const Figures& alone, const Figures& after) {
  EXPECT_EQ(test::FirstDumpDifference(alone.run, after.run), "none");
  EXPECT_EQ(after.primaryEnergy, alone.primaryEnergy);
  EXPECT_EQ(after.geographicFactor, alone.geographicFactor);
  EXPECT_EQ(after.version, alone.version);
  EXPECT_EQ(after.category, alone.category);
  EXPECT_EQ(after.site, alone.site);
  EXPECT_EQ(after.testYearSite, alone.testYearSite);
  EXPECT_EQ(after.latitude, alone.latitude);
}

// The kinds of project a user may have open: the three start files, the office with solar cells
// on Göteborg's test year, and the office on Malmö's test year, whose regulation check has stored
// Malmö's geographic factor 0.8.
const char* const kBefore[] = {"OfficeStartFileOpened", "SchoolStartFileOpened", "FlatsStartFileOpened",
                               "OfficeSolarCells", "OfficeOnAnotherTestYearSite"};

// What `make` gives at a fresh start, the start calculated as the program calculates it.
Figures AtAFreshStart(const std::function<Figures()>& make) {
  test::StartCorpusProgram();
  Calculate();
  return make();
}

// What `make` gives after each kind of project, calculated and checked, is what it gives at a
// fresh start.
void ExpectTheSameAfterEachKind(const Figures& fresh, const std::function<Figures()>& make) {
  for (const std::string before : kBefore) {
    SCOPED_TRACE(before);
    test::StartCorpusProgram();
    ASSERT_TRUE(Corpus(before).make());
    Calculate();
    RegulationCheck().Calc();
    if (before == "OfficeOnAnotherTestYearSite") { ASSERT_EQ(RegulationCheck().Primärenergifaktor_Ort, 0.8f); }
    ExpectSame(fresh, make());
  }
}

// A template saved from a project of the corpus, and opened as the open command opens it.
class TemplateRoad : public ::testing::Test {
 protected:
  // Makes the corpus project `name`, lets `change` change it, saves it as the template.
  void Save(const std::string& name, const std::function<void()>& change = [] {}) {
    test::StartCorpusProgram();
    ASSERT_TRUE(Corpus(name).make());
    change();
    appState().Ps_AktuelProjectFile = path_;
    ASSERT_TRUE(SaveTemplateFile());
  }
  std::function<Figures()> Opened() const {
    return [path = path_] {
      storageState().Ps_QuietLoad = 1;
      OpenFileByPath(path, 0, 1);
      EXPECT_EQ(storageState().Pl_LoadAborted, 0);
      return Calculated();
    };
  }
  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
  std::string path_ = (folder_.path() / "Mall.mal").string();
};

// The office moved to Lycksele (37409) on the site's own climate file: its climate is its site's
// own file, not a test year of the project before.
TEST_F(TemplateRoad, AfterEachKindOfProjectATemplateGivesItsOwnFigures) {
  double lycksele = 0.0;
  Save("OfficeStartFileOpened", [&lycksele] {
    projectInput().SVEBY16 = 0;
    projectInput().Kv_ProjectSiteNr = 37409;
    LoadClimateFile(37409);
    ASSERT_EQ(MyClimate().SiteNr, 37409);
    ASSERT_EQ(MyClimate().TestYearSite, 0);
    lycksele = MyClimate().Latitude;
  });
  const Figures alone = AtAFreshStart(Opened());
  EXPECT_EQ(alone.site, 37409);
  EXPECT_EQ(alone.testYearSite, 0);
  EXPECT_EQ(alone.latitude, lycksele);
  ExpectTheSameAfterEachKind(alone, Opened());
}

// Saved on Malmö's test year, a template names it in its climate's name: it runs on that test
// year, checked with Malmö's geographic factor from the table of standard sites.
TEST_F(TemplateRoad, ATemplateSavedOnATestYearRunsOnItAfterEachKindOfProject) {
  Integer malmo = 0;
  Single factor = 0.0f;
  Save("OfficeOnAnotherTestYearSite", [&] {
    malmo = projectInput().SVEBY16;
    factor = MyClimate().D().PrimEnergyFaktor(malmo);
  });
  ASSERT_GT(malmo, 0);
  const Figures alone = AtAFreshStart(Opened());
  EXPECT_EQ(alone.testYearSite, malmo);
  EXPECT_EQ(alone.geographicFactor, factor);
  ExpectTheSameAfterEachKind(alone, Opened());
}

TEST(MadeOverTheStart, ANewProjectAfterEachKindOfProjectIsTheNewProjectOfAFreshStart) {
  ScriptedMessageBoxes boxes;
  for (Integer type = 0; type <= 3; ++type) {
    SCOPED_TRACE(type);
    const auto made = [type] {
      FormAccess* window = nullptr;
      EXPECT_TRUE(NewProject(window, type));
      return Calculated();
    };
    const Figures fresh = AtAFreshStart(made);
    // On the new project's own site, 37405, on its climate file.
    EXPECT_EQ(fresh.site, 37405);
    EXPECT_EQ(fresh.testYearSite, 0);
    ExpectTheSameAfterEachKind(fresh, made);
  }
}

// A project opened after another project's run reads month sets that hold nothing, each record
// named as in a set made new, until its own run: the sets of the project before are kept as
// storage alone. Its run then gives what it gives at a fresh start.
TEST(MadeOverTheStart, AProjectOpenedAfterARunReadsMonthSetsOfNothingUntilItRuns) {
  ScriptedMessageBoxes boxes;
  const auto opened = [] {
    storageState().Ps_QuietLoad = 1;
    OpenProjectFile((std::filesystem::path(QN7_BUILD_DATA_DIR) / "Skola.QN7").string(), 0);
    EXPECT_EQ(storageState().Pl_LoadAborted, 0);
  };
  const Figures fresh = AtAFreshStart([&opened] {
    opened();
    return Calculated();
  });
  test::StartCorpusProgram();
  ASSERT_TRUE(Corpus("OfficeSolarCells").make());
  Calculate();
  ASSERT_GT(MonthResults(1, 1).Part(ResultPart::TotalHeat).Ene(0), 0.0f);
  opened();
  ResultatClass made;
  for (int u = 1; u <= 2; ++u)
    for (int m = 0; m <= 12; ++m) {
      SCOPED_TRACE(std::to_string(u) + "/" + std::to_string(m));
      ResultatClass& set = MonthResults(u, m);
      for (int i = 0; i < ResultatClass::kSingleParts; ++i) {
        const FysikalClass& record = set.Part(static_cast<ResultPart>(i));
        EXPECT_EQ(record.Namn(), made.Part(static_cast<ResultPart>(i)).Namn()) << i;
        for (int p = 0; p <= 2; ++p) {
          EXPECT_EQ(record.Ene(p), 0.0f) << i;
          EXPECT_EQ(record.Eff(p), 0.0f) << i;
          EXPECT_EQ(record.MaxEff(p), 0.0f) << i;
        }
        EXPECT_FALSE(record.HasClassEnergies()) << i;
      }
      for (int t = 0; t < ResultatClass::kTransmissionSets; ++t)
        for (int i = 0; i < ResultatClass::kTransmissionParts; ++i) EXPECT_EQ(set.Transmission(t, i).Ene(0), 0.0f);
    }
  ExpectSame(fresh, Calculated());
}

}  // namespace
}  // namespace qn7
