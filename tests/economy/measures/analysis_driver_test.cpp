// The stepping analysis end to end on a type building: single measures, the greedy package,
// measures that cannot be carried out, the stage copies, the open project left alone, and one
// worker against all of them.
#include "economy/measures/analysis_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "calc/run_backup.h"
#include "common/app_state.h"
#include "economy/measures/analysis_results.h"
#include "economy/measures/case_copies.h"
#include "model/economy/total_analys_class.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "platform/progress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "support/run_dump_writer.h"
#include "support/shipped_text_numbers.h"
#include "support/started_program.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;
using namespace analysis;

// The report variables of the dump show boxes of their own: a provider of its own keeps them.
std::string ResultsOfCurrent() {
  ScriptedMessageBoxes local;
  return test::RunDump([] { return std::vector<std::string>{}; });
}

std::string BackupsListing() {
  std::string text;
  std::error_code ec;
  const fs::path folder = RunBackupFolder();
  if (!fs::is_directory(folder, ec)) return "none";
  for (const auto& e : fs::directory_iterator(folder, ec)) text += e.path().filename().string() + "\n";
  return text;
}

struct OpenProject {
  std::string path;
  bool changed = false;
  Integer runs = 0;
  Single roofU = 0;
  double changeTime = 0;
  int saveElsewhere = 0;
  Long fileVersion = 0;
  std::string backups;
  friend bool operator==(const OpenProject&, const OpenProject&) = default;
};

OpenProject OpenNow() {
  return {appState().Ps_AktuelProjectFile, appState().Pl_InputChanged, runTables().Ps_RunCount, Bv().Bv_Roof[2],
          Pv().Pv_ChangeTime, storageState().Pv_SaveElsewhere, popt().FileVersion, BackupsListing()};
}

// A manual measure that changes nothing, a roof measure halving the roof's U-value and a
// measure of a type that does not exist, with prices of 0.5 kr/kWh heat, 1 kr/kWh electricity
// and 0.8 kr/kWh cooling.
void ThreeMeasures(TotalAnalysClass& a) {
  a.PrisVärme = 0.5f;
  a.PrisEl = 1.0f;
  a.PrisKyla = 0.8f;
  a.BrukstidsTid(1) = 20.0f;
  TotalAnalysÅtgärdClass& manual = a.Åtgärd(1);
  manual.Namn = "Ingenting";
  manual.typ = 1;
  manual.kostnad = 100.0f;
  TotalAnalysÅtgärdClass& roof = a.Åtgärd(2);
  roof.Namn = "Tak";
  roof.typ = 4;
  roof.UnderTyp = 1;
  roof.Data(1, "0,5");
  roof.kostnad = 1000.0f;
  TotalAnalysÅtgärdClass& unknown = a.Åtgärd(3);
  unknown.Namn = "Okänd";
  // A facade of no known kind cannot be carried out: the measure fails with its message.
  unknown.typ = 2;
  unknown.UnderTyp = 9;
  unknown.kostnad = 10.0f;
}

bool SameBits(Single x, Single y) { return std::memcmp(&x, &y, sizeof x) == 0; }

class SteppingAnalysisTest : public ::testing::Test {
 protected:
  test::StartedProgram program{"Kontor.QN7"};
};

TEST_F(SteppingAnalysisTest, BuildsThePackageFromTheMostProfitableCaseOfEachStage) {
  ASSERT_TRUE(program.loaded());
  appState().Ps_AktuelProjectFile = (fs::temp_directory_path() / "Kontor i arbete.qn7").string();
  appState().Pl_InputChanged = true;
  const fs::path temp = fs::temp_directory_path() / "temp för analys";
  fs::create_directories(temp);
  settingsStartupState().Ps_TempFolder = temp.string();
  ScriptedMessageBoxes shown;
  const OpenProject before = OpenNow();
  const std::string openResults = ResultsOfCurrent();
  const Single roofU = Bv().Bv_Roof[2];
  ASSERT_GT(roofU, 0.0f);

  TotalAnalysClass a;
  ThreeMeasures(a);
  ASSERT_EQ(a.AntalÅtgärder, 3);
  ASSERT_TRUE(Analys(a, 0));

  // The open project, its path, changed state, results and backups are as they were.
  EXPECT_TRUE(OpenNow() == before);
  EXPECT_TRUE(ResultsOfCurrent() == openResults);
  for (const auto& box : shown.Records()) {
    if (box.prompt != "Kan inte tolka. undetyp nr 9 ej implementerad!") ADD_FAILURE() << box.title << ": " << box.prompt;
  }

  // 3 singles, 2 cases on the roof package, 1 on roof + manual: 3 × 4 / 2 = 6 entries.
  EXPECT_EQ(a.MaxTal, 6);
  EXPECT_EQ(a.AntalSimulations, 6);
  EXPECT_EQ(a.ActualSimulations, 7);  // with the base case
  EXPECT_EQ(a.Beskrivning(1), "Ingenting");
  EXPECT_EQ(a.Beskrivning(2), "Tak");
  EXPECT_EQ(a.Beskrivning(4), "Kombination 2 ,1");
  EXPECT_EQ(a.Beskrivning(5), "Kombination 2 ,3");
  EXPECT_EQ(a.Beskrivning(6), "Kombination 2 ,1 ,3");
  EXPECT_EQ(a.NollStällning(4), 1);
  EXPECT_EQ(a.NollStällning(5), 0);
  EXPECT_EQ(a.NollStällning(6), 1);
  EXPECT_EQ(a.ProcessSimulationText(6), "3");

  // A case that changes nothing calculates exactly as the base; one that cannot be carried out
  // keeps its starting case's energies and the cost 999999.
  for (int c = 0; c <= 5; ++c) {
    SCOPED_TRACE(c);
    EXPECT_TRUE(SameBits(EnergiResult(a, c, 1), EnergiResult(a, c, 0)));
    EXPECT_TRUE(SameBits(EnergiResult(a, c, 3), EnergiResult(a, c, 0)));
    EXPECT_TRUE(SameBits(EnergiResult(a, c, 4), EnergiResult(a, c, 2)));
    EXPECT_TRUE(SameBits(EnergiResult(a, c, 5), EnergiResult(a, c, 2)));
    EXPECT_TRUE(SameBits(EnergiResult(a, c, 6), EnergiResult(a, c, 4)));
  }
  EXPECT_EQ(a.ÅtgärdOK(3), 0);
  EXPECT_FALSE(a.ÅtgärdFelText(3).empty());
  EXPECT_EQ(kostnad(a, 1), 100.0f);
  EXPECT_EQ(kostnad(a, 2), 1000.0f);
  EXPECT_EQ(kostnad(a, 3), 999999.0f);
  EXPECT_EQ(kostnad(a, 4), 1100.0f);  // the package's 1000 + the case's 100
  EXPECT_EQ(kostnad(a, 6), 999999.0f);
  EXPECT_EQ(Besparing(a, 0, 1), 0.0f);

  // A better roof needs less heat; the saving is priced as 0.5 × heat + 1 × electricity + 0.8 ×
  // cooling saved.
  const double heat = EnergiBesparing(a, 2, 2), el = EnergiBesparing(a, 1, 2), cool = EnergiBesparing(a, 3, 2);
  EXPECT_GT(heat, 0.0);
  EXPECT_NEAR(Besparing(a, 0, 2), 0.5 * heat + 1.0 * el + 0.8 * cool, 1e-3 * std::fabs(0.5 * heat) + 0.01);
  EXPECT_NEAR(Lönsamhet(a, 2), Besparing(a, 0, 2) / 1000.0, 1e-6 * std::fabs(Lönsamhet(a, 2)));
  // Totals over the single measures; life weighted by investment: all three live 20 years.
  EXPECT_EQ(a.TotalInvestering, 1110.0f);
  EXPECT_FLOAT_EQ(a.MedelBrukstid, 20.0f);

  // The stage copies are project files a reader opens: stage 2 and 3 hold the roof measure.
  const fs::path folder = CaseCopyFolder();
  EXPECT_EQ(folder.parent_path(), temp);
  for (const char* name : {"_1.qn7", "_2.qn7", "_3.qn7"}) EXPECT_TRUE(fs::exists(folder / name)) << name;
  EXPECT_FALSE(fs::exists(folder / "_4.qn7"));
  storageState().Ps_QuietLoad = 1;
  OpenProjectFile((folder / "_1.qn7").string(), 0);
  ASSERT_EQ(storageState().Pl_LoadAborted, 0);
  EXPECT_EQ(Bv().Bv_Roof[2], roofU);
  OpenProjectFile((folder / "_3.qn7").string(), 0);
  ASSERT_EQ(storageState().Pl_LoadAborted, 0);
  EXPECT_EQ(Bv().Bv_Roof[2], roofU * 0.5f);  // halving is exact in binary
}

TEST_F(SteppingAnalysisTest, OneWorkerGivesWhatAllWorkersGive) {
  ASSERT_TRUE(program.loaded());
  TotalAnalysClass one, all;
  ThreeMeasures(one);
  ThreeMeasures(all);
  ASSERT_TRUE(Analys(one, 1));
  ASSERT_TRUE(Analys(all, std::max(2u, std::thread::hardware_concurrency())));
  ASSERT_EQ(one.MaxTal, all.MaxTal);
  for (int i = 0; i <= one.MaxTal; ++i) {
    SCOPED_TRACE(i);
    for (int v = 0; v < TotalAnalysClass::kCarrierValues; ++v) {
      for (int c = 0; c < TotalAnalysClass::kCarriers; ++c) {
        const auto value = static_cast<TotalAnalysClass::CarrierValue>(v);
        EXPECT_TRUE(SameBits(one.Carrier(value, c, i), all.Carrier(value, c, i))) << v << " " << c;
      }
    }
    for (int c = 0; c < TotalAnalysClass::kCarriers; ++c) EXPECT_TRUE(SameBits(one.EffektResult(c, i), all.EffektResult(c, i)));
    for (int v = 0; v < TotalAnalysClass::kEntryValues; ++v) {
      const auto value = static_cast<TotalAnalysClass::EntryValue>(v);
      EXPECT_TRUE(SameBits(one.Entry(value, i), all.Entry(value, i))) << v;
    }
    EXPECT_EQ(one.Beskrivning(i), all.Beskrivning(i));
    EXPECT_EQ(one.NollStällning(i), all.NollStällning(i));
    EXPECT_EQ(one.ProcessSimulationText(i), all.ProcessSimulationText(i));
  }
}

TEST_F(SteppingAnalysisTest, RefusesNoMeasuresAndMoreThanTheEntriesHold) {
  ASSERT_TRUE(program.loaded());
  ScriptedMessageBoxes shown;
  struct Case {
    int measures;
    Integer message;
    bool composed = false;
  };
  for (const char* file : {"svenska.cod", "english.cod"}) {
    const std::set<int> shipped = test::ShippedTextNumbers(file);
    EXPECT_TRUE(shipped.count(9823) == 1 && shipped.count(9824) == 1 && shipped.count(9926) == 1) << file;
  }
  // 26 measures fill 26 × 27 / 2 = 351 entries of 355; 27 would need 378.
  for (const Case& c : {Case{0, 9823}, Case{27, 9824}, Case{3, 9926, true}}) {
    SCOPED_TRACE(c.measures);
    shown.Clear();
    TotalAnalysClass a;
    for (int m = 1; m <= c.measures; ++m) a.Åtgärd(m).typ = 1;
    a.CombinedBuilding = c.composed;
    EXPECT_FALSE(Analys(a, 1));
    ASSERT_EQ(shown.Prompts().size(), 1u);
    EXPECT_EQ(shown.Prompts()[0], popt().Language().Strings(c.message));
    EXPECT_EQ(a.ActualSimulations, 0);
  }
  EXPECT_EQ(SteppingEntries(26), 351);
}

// One measure without investment: one case and no stage; it is the most profitable there is,
// and without investment there is no weighted life.
TEST_F(SteppingAnalysisTest, OneMeasureWithoutInvestmentIsOneCase) {
  ASSERT_TRUE(program.loaded());
  TotalAnalysClass a;
  a.Åtgärd(1).typ = 1;
  a.Åtgärd(1).Namn = "Gratis";
  a.Åtgärd(1).kostnad = 0.0f;
  RecordingProgress progress;
  ASSERT_TRUE(Analys(a, 1, progress));
  EXPECT_EQ(a.MaxTal, 1);
  EXPECT_EQ(a.AntalSimulations, 1);
  EXPECT_EQ(Lönsamhet(a, 1), 1e20f);
  EXPECT_EQ(a.MedelBrukstid, 0.0f);
  EXPECT_EQ(a.TotalInvestering, 0.0f);
  // The base case and the one case, each reported once.
  EXPECT_EQ(progress.Values(), (std::vector<int>{1, 2}));
  EXPECT_EQ(progress.Maximum(), 2);
  ASSERT_FALSE(progress.Texts().empty());
  EXPECT_EQ(progress.Texts().back().rfind("Genomförd analys = 100%. ", 0), 0u);
}

}  // namespace
}  // namespace qn7
