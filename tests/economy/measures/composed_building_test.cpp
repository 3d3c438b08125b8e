// A measures analysis of a building composed of the type buildings' projects: each case is one
// calculation per part, and its energies are the parts' own, each scaled to the part's area in
// the building and weighted by its time zone's share of the year.
#include "economy/measures/composed_building.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "calc/side_run_hook.h"
#include "economy/batch/co_run_setup.h"
#include "economy/measures/analysis_results.h"
#include "economy/measures/auto_analysis.h"
#include "economy/measures/case_copies.h"
#include "economy/measures/energy_results.h"
#include "economy/measures/simulation_step.h"
#include "model/economy/total_analys_class.h"
#include "model/input/bv_input.h"
#include "platform/message_box.h"
#include "platform/progress.h"
#include "settings/settings_startup.h"
#include "settings/named_value_lines.h"
#include "storage/batch_list_file.h"
#include "storage/system_file_io.h"
#include "support/started_program.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;
using namespace analysis;

// A roof at half its U-value, 1000 kr over 10 years.
void Roof(TotalAnalysClass& a) {
  a.PrisVärme = 0.5f;
  a.PrisEl = 1.0f;
  a.BrukstidsTid(1) = 10.0f;
  TotalAnalysÅtgärdClass& roof = a.Åtgärd(1);
  roof.Namn = "Tak";
  roof.typ = 4;
  roof.UnderTyp = 1;
  roof.Data(1, "0,5");
  roof.kostnad = 1000.0f;
  roof.KostnadSort = 0;
  roof.Brukstid = 1;
}

// What one project buys on its own (kWh): its base case and its case with the roof, each
// calculated as a single building.
struct OwnFigures {
  Single area = 0;
  Single el[2]{}, heat[2]{}, cool[2]{};
  Single elPower[2]{};  // the billed electricity power, kW
};

OwnFigures OwnRun(const std::string& file) {
  OwnFigures f;
  std::unique_ptr<SideRunCopy> project = sideRunner().ReadCopy(file);
  EXPECT_TRUE(project) << file;
  if (!project) return f;
  const ContextScope scope(project->Context());
  f.area = Bv().Bv_Totalyta;
  TotalAnalysClass a;
  Roof(a);
  RecordingProgress progress;
  AnalysisCases cases(a, 1, progress);
  cases.SaveÅtgärdadByggnad(0, 0, 0);
  EXPECT_TRUE(cases.RunAndSetResultat(0, 0, 0));
  EXPECT_TRUE(cases.RunAndSetResultat(1, 0, 1));
  for (int e = 0; e <= 1; ++e) {
    f.el[e] = EnergiResult(a, kCarrierEl, e);
    f.heat[e] = EnergiResult(a, kCarrierHeat, e);
    f.cool[e] = EnergiResult(a, kCarrierCool, e);
    f.elPower[e] = a.EffektResult(kCarrierEl, e);
  }
  return f;
}

// A project's own floor and roof areas (m²), as its file gives them.
struct OwnAreas {
  Single floor = 0, roof = 0;
};

OwnAreas AreasOf(const std::string& file) {
  OwnAreas f;
  std::unique_ptr<SideRunCopy> project = sideRunner().ReadCopy(file);
  EXPECT_TRUE(project) << file;
  if (!project) return f;
  const ContextScope scope(project->Context());
  f.floor = Bv().Bv_Totalyta;
  f.roof = Bv().Bv_Roof[0];
  return f;
}

class ComposedBuildingTest : public ::testing::Test {
 protected:
  test::StartedProgram program{"Kontor.QN7"};
  fs::path office, school;

  void SetUp() override {
    ASSERT_TRUE(program.loaded());
    settingsStartupState().Ps_TempFolder = fs::temp_directory_path().string();
    const fs::path data = QN7_BUILD_DATA_DIR;
    office = data / "Kontor.QN7";
    school = data / "Skola.QN7";
  }
  // The open project's batch list: parts[t - 1][a - 1] are the files.
  static void Layout(const std::vector<std::vector<std::string>>& parts) {
    BvInput& bv = Bv();
    bv.Bv_BatchFiler = {};
    bv.Bv_ZonAntalTime = static_cast<Single>(parts.size());
    bv.Bv_ZonAntalArea = static_cast<Single>(parts[0].size());
    for (std::size_t t = 0; t < parts.size(); ++t) {
      for (std::size_t a = 0; a < parts[t].size(); ++a) bv.Bv_BatchFiler.at(t + 1, a + 1).Filname = parts[t][a];
    }
  }
  // Two time zones of five and two days a week.
  static void FiveAndTwoDays(const std::string& first, const std::string& second) {
    Layout({{first}, {second}});
    BvInput& bv = Bv();
    bv.Bv_BatchFiler.at(1, 0).TimeSort = 0;
    bv.Bv_BatchFiler.at(1, 0).Time = 5.0f;
    bv.Bv_BatchFiler.at(2, 0).TimeSort = 0;
    bv.Bv_BatchFiler.at(2, 0).Time = 2.0f;
  }
  // The open project's batch list written as a composition file at `path`.
  static void WriteLayoutFile(const fs::path& path) {
    WriteSystemFile(path.string(), [](int fileNumber) { BatchListFileIO(fileNumber, kFileWrite); }, OpenMode::Output);
  }
  // Two area zones of a building of 1000 m², their areas in m² (sort 1) or per cent (sort 0).
  static void TwoAreaZones(const std::string& first, const std::string& second, Single area1, Single area2,
                           Integer sort) {
    Layout({{first, second}});
    BvInput& bv = Bv();
    bv.Bv_BatchFiler.at(0, 0).TotArea = 1000.0f;
    bv.Bv_BatchFiler.at(0, 1).AreaSort = sort;
    bv.Bv_BatchFiler.at(0, 1).Area = area1;
    bv.Bv_BatchFiler.at(0, 2).AreaSort = sort;
    bv.Bv_BatchFiler.at(0, 2).Area = area2;
  }
};

// Office and school as two area zones of 400 and 600 m² (of 1000), and as two time zones of
// five and two days a week, each at its own floor area: the case's electricity, heat and bought
// cooling are the parts' own (from separate runs) × area / own area, summed, and × days / 7. The
// electricity power billed is the parts' own largest hours × area / own area added over the area
// zones, and the larger of the time zones' (each at its own floor area).
TEST_F(ComposedBuildingTest, EachCaseIsThePartsOwnFiguresByAreaAndTime) {
  ScriptedMessageBoxes shown;
  const OwnFigures o = OwnRun(office.string());
  const OwnFigures s = OwnRun(school.string());
  ASSERT_GT(o.area, 0.0f);
  ASSERT_GT(s.area, 0.0f);
  // The roof lowers both parts' heat: a case that left it out of a part would show it.
  ASSERT_LT(o.heat[1], o.heat[0]);
  ASSERT_LT(s.heat[1], s.heat[0]);

  struct Row {
    const char* what;
    bool byArea;
    double wo, ws;  // the parts' factors on their own figures
  };
  const Row rows[] = {{"area zones 400 + 600 m2", true, 400.0 / o.area, 600.0 / s.area},
                      {"time zones 5 + 2 days", false, 5.0 / 7.0, 2.0 / 7.0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    if (r.byArea) {
      TwoAreaZones(office.string(), school.string(), 400.0f, 600.0f, 1);
    } else {
      FiveAndTwoDays(office.string(), school.string());
    }
    TotalAnalysClass a;
    Roof(a);
    a.CombinedBuilding = true;
    RecordingProgress progress;
    AnalysisCases cases(a, 0, progress);
    cases.SaveÅtgärdadByggnad(0, 0, 0);
    ASSERT_TRUE(cases.RunAndSetResultat(0, 0, 0));
    ASSERT_TRUE(cases.RunAndSetResultat(1, 0, 1));
    for (int e = 0; e <= 1; ++e) {
      SCOPED_TRACE(e);
      const double el = r.wo * o.el[e] + r.ws * s.el[e];
      const double heat = r.wo * o.heat[e] + r.ws * s.heat[e];
      const double cool = r.wo * o.cool[e] + r.ws * s.cool[e];
      EXPECT_NEAR(EnergiResult(a, kCarrierEl, e), el, 1e-5 * el);
      EXPECT_NEAR(EnergiResult(a, kCarrierHeat, e), heat, 1e-5 * heat);
      EXPECT_NEAR(EnergiResult(a, kCarrierCool, e), cool, 1e-5 * cool + 1e-3);
      const double power = r.byArea ? r.wo * o.elPower[e] + r.ws * s.elPower[e] : std::max(o.elPower[e], s.elPower[e]);
      EXPECT_NEAR(a.EffektResult(kCarrierEl, e), power, 1e-5 * power);
      EXPECT_FLOAT_EQ(EnergiResult(a, kCarrierTotal, e), EnergiResult(a, kCarrierEl, e) +
                                                            EnergiResult(a, kCarrierHeat, e) +
                                                            EnergiResult(a, kCarrierCool, e));
    }
    // The roof's saving is the parts' savings, priced at 0.5 kr/kWh of heat.
    EXPECT_NEAR(EnergiBesparing(a, kCarrierHeat, 1), r.wo * (o.heat[0] - o.heat[1]) + r.ws * (s.heat[0] - s.heat[1]),
                1e-3 * (o.heat[0] - o.heat[1]));
    EXPECT_EQ(kostnad(a, 1), 1000.0f);
    if (r.byArea) {
      // Part (1, 2)'s electricity: the school's own at 600 of its m².
      EXPECT_NEAR(a.BatchTabell3(1, 2), 600.0 / s.area * s.el[1], 1e-4 * s.el[1]);
    }
  }
  EXPECT_TRUE(shown.Records().empty());
}

// A measure priced per m² costs what its area costs in every part: the sum over the parts of the
// part's area (its own scaled to its area in the building) × the unit cost; a cost in kr counts
// once for the whole building.
TEST_F(ComposedBuildingTest, AMeasuresCostCountsTheAreaOfEveryPart) {
  ScriptedMessageBoxes shown;
  const OwnAreas o = AreasOf(office.string());
  const OwnAreas s = AreasOf(school.string());
  ASSERT_GT(o.floor, 0.0f);
  ASSERT_GT(s.floor, 0.0f);
  ASSERT_GT(o.roof, 0.0f);
  ASSERT_GT(s.roof, 0.0f);
  struct Row {
    const char* what;
    bool byArea;
    Integer sort;
    double expected;
  };
  // 200 kr per unit; area zones of 400 and 600 m², or time zones of 5 and 2 days at own areas.
  const Row rows[] = {
      {"kr per m2 floor, area zones", true, 3, 200.0 * (400.0 + 600.0)},
      {"kr per m2 roof, area zones", true, 5, 200.0 * (o.roof * 400.0 / o.floor + s.roof * 600.0 / s.floor)},
      {"kr per m2 floor, time zones", false, 3, 200.0 * (5.0 / 7.0 * o.floor + 2.0 / 7.0 * s.floor)},
      {"kkr, area zones", true, 1, 200.0 * 1000.0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    if (r.byArea) {
      TwoAreaZones(office.string(), school.string(), 400.0f, 600.0f, 1);
    } else {
      FiveAndTwoDays(office.string(), school.string());
    }
    TotalAnalysClass a;
    Roof(a);
    a.Åtgärd(1).kostnad = 200.0f;
    a.Åtgärd(1).KostnadSort = r.sort;
    a.CombinedBuilding = true;
    RecordingProgress progress;
    AnalysisCases cases(a, 0, progress);
    cases.SaveÅtgärdadByggnad(0, 0, 0);
    ASSERT_TRUE(cases.RunAndSetResultat(0, 0, 0));
    ASSERT_TRUE(cases.RunAndSetResultat(1, 0, 1));
    EXPECT_NEAR(kostnad(a, 1), r.expected, 1e-5 * r.expected);
  }
  EXPECT_TRUE(shown.Records().empty());
}

// The copy of an entry that is gone: the question whether to go on is put once for the whole
// analysis, and its answer holds for every later case.
TEST_F(ComposedBuildingTest, AMissingEntryCopyIsAskedAboutOncePerAnalysis) {
  const std::string gone = (fs::temp_directory_path() / "qn7_no_such_entry_copy.qn7").string();
  struct Row {
    int answer;
    Integer abort;
  };
  for (const Row r : {Row{vbOK, 0}, Row{vbCancel, -1}}) {
    SCOPED_TRACE(r.answer);
    ScriptedMessageBoxes shown;
    shown.QueueAnswer(r.answer);
    TwoAreaZones(office.string(), school.string(), 500.0f, 500.0f, 1);
    TotalAnalysClass a;
    Roof(a);
    a.CombinedBuilding = true;
    for (int z = 1; z <= 2; ++z) a.memory(1, 1, z) = gone;
    RecordingProgress progress;
    AnalysisCases cases(a, 0, progress);
    constexpr int kCases = 3;
    for (int k = 0; k < kCases; ++k) {
      a.AnalysisAbort = 0;
      EXPECT_FALSE(cases.RunAndSetResultat(2 + k, 1, 1));
      EXPECT_EQ(a.AnalysisAbort, r.abort) << k;
    }
    ASSERT_EQ(shown.Prompts().size(), 1u);
    EXPECT_EQ(shown.Records()[0].buttons, vbOKCancel);
    EXPECT_EQ(a.ActualSimulations, kCases);  // each case still counts as done
  }
}

// A part whose file is gone: its message, once, naming the file; the case enters nothing, and
// both analyses stop before their first case.
TEST_F(ComposedBuildingTest, AMissingPartFileGivesItsMessageAndEntersNothing) {
  ScriptedMessageBoxes shown;
  const std::string gone = (fs::temp_directory_path() / "qn7_no_such_part.QN7").string();
  TwoAreaZones(office.string(), gone, 500.0f, 500.0f, 1);
  TotalAnalysClass a;
  Roof(a);
  a.CombinedBuilding = true;
  for (int c = 0; c < TotalAnalysClass::kCarriers; ++c) EnergiResult(a, c, 0) = -1.0f;
  RecordingProgress progress;
  {
    AnalysisCases cases(a, 0, progress);
    cases.SaveÅtgärdadByggnad(0, 0, 0);
    EXPECT_FALSE(cases.RunAndSetResultat(0, 0, 0));
    EXPECT_FALSE(cases.RunAndSetResultat(0, 0, 0));
  }
  ASSERT_EQ(shown.Prompts().size(), 1u);
  EXPECT_EQ(shown.Prompts()[0], popt().Language().Strings(9925) + " " + gone + " (Tid=1 Area=2)");
  for (int c = 0; c < TotalAnalysClass::kCarriers; ++c) EXPECT_EQ(EnergiResult(a, c, 0), -1.0f) << c;
  EXPECT_EQ(kostnad(a, 0), 0.0f);

  shown.Clear();
  TotalAnalysClass b;
  Roof(b);
  BatchFormLoaded() = true;  // the set-up in memory is the open co-run dialog's
  EXPECT_FALSE(AutoAnalys(b, true, 0));
  BatchFormLoaded() = false;
  ASSERT_EQ(shown.Prompts().size(), 1u);
  EXPECT_EQ(b.AntalImplementeringar, 0);
  EXPECT_EQ(b.ValdÅtgärd(1), 0);

  shown.Clear();
  TotalAnalysClass c;
  Roof(c);
  EXPECT_FALSE(AutoAnalys(c, true, 0));
  ASSERT_EQ(shown.Prompts().size(), 1u);
  EXPECT_EQ(c.ActualSimulations, 0);
}

// The automatic analysis of a composed building reads the composition file named in the
// analysis, whatever the co-run set-up in memory holds: none, or another building (the school
// alone). Either way the roof goes into every part of the named building, priced on both parts'
// floor areas, and the set-up in memory is left as it was.
TEST_F(ComposedBuildingTest, TheAutomaticAnalysisTakesAMeasureIntoEveryPartOfTheNamedBuilding) {
  ScriptedMessageBoxes shown;
  const OwnFigures o = OwnRun(office.string());
  const OwnFigures s = OwnRun(school.string());
  const fs::path file = fs::temp_directory_path() / "qn7_composed_office_school.qns";
  TwoAreaZones(office.string(), school.string(), 30.0f, 70.0f, 0);  // 30 % and 70 % of 1000 m²
  WriteLayoutFile(file);
  // Heat of the named building: 300 m² of office and 700 m² of school at their own per-m² heat.
  const double heat = 300.0 / o.area * o.heat[1] + 700.0 / s.area * s.heat[1];
  for (const bool otherInMemory : {false, true}) {
    SCOPED_TRACE(otherInMemory);
    if (otherInMemory) {
      Layout({{school.string()}});
    } else {
      Layout({{""}});
      Bv().Bv_ZonAntalTime = 0.0f, Bv().Bv_ZonAntalArea = 0.0f;
    }
    const BatchFileTable before = Bv().Bv_BatchFiler;
    const Single timesBefore = Bv().Bv_ZonAntalTime;
    TotalAnalysClass a;
    Roof(a);
    a.BatchRunDescriptionFile = file.string();
    a.Åtgärd(1).kostnad = 1.0f;  // 1 kr per m² floor: 1000 kr over both parts
    a.Åtgärd(1).KostnadSort = 3;
    a.ValKod = 2;
    ASSERT_TRUE(AutoAnalys(a, true, 0));
    EXPECT_NEAR(kostnad(a, 1), 1000.0f, 1e-2f);
    EXPECT_NEAR(a.TotalInvestering, 1000.0f, 1e-2f);
    EXPECT_EQ(a.AntalImplementeringar, 1);
    EXPECT_EQ(a.ValdÅtgärd(1), 1);
    EXPECT_EQ(a.SimuleringsAntal[2], 2);
    EXPECT_NEAR(EnergiResult(a, kCarrierHeat, 1), heat, 1e-5 * heat);
    // The step's part copies hold the roof: entry 1's parts were written for the reset dialog.
    for (int z = 1; z <= 2; ++z) EXPECT_TRUE(fs::exists(a.memory(1, 1, z))) << z;
    EXPECT_TRUE(shown.Records().empty());
    EXPECT_EQ(Bv().Bv_ZonAntalTime, timesBefore);
    EXPECT_EQ(Bv().Bv_BatchFiler.at(1, 1).Filname, before.at(1, 1).Filname);
  }
  fs::remove(file);
}

// Without a composition file the co-run set-up in memory is the building only while the co-run
// dialog is open; otherwise the analysis is refused with its message and runs nothing. A named
// file that cannot be read is reported and runs nothing either.
TEST_F(ComposedBuildingTest, WithoutAFileOnlyAnOpenCoRunDialogsSetUpIsAnalysed) {
  struct DialogOpen {
    explicit DialogOpen(bool open) { BatchFormLoaded() = open; }
    ~DialogOpen() { BatchFormLoaded() = false; }
  };
  ScriptedMessageBoxes shown;
  TwoAreaZones(office.string(), school.string(), 30.0f, 70.0f, 0);
  {
    TotalAnalysClass a;
    Roof(a);
    EXPECT_FALSE(AutoAnalys(a, true, 0));
    ASSERT_EQ(shown.Prompts().size(), 1u);
    EXPECT_EQ(shown.Prompts()[0], popt().Language().Strings(9926));
    EXPECT_EQ(a.ActualSimulations, 0);
  }
  shown.Clear();
  {
    const DialogOpen open(true);
    TotalAnalysClass a;
    Roof(a);
    ASSERT_TRUE(AutoAnalys(a, true, 0));
    EXPECT_EQ(a.SimuleringsAntal[2], 2);  // both parts of the set-up in memory
    EXPECT_TRUE(shown.Records().empty());
  }
  shown.Clear();
  {
    // A composition file that ends after its head: its reader's message, no run, and the set-up
    // in memory as it was.
    const fs::path damaged = fs::temp_directory_path() / "qn7_composed_damaged.qns";
    {
      std::ofstream out(damaged, std::ios::binary);
      out << "FileType\tQNS0701\r\nFileDate\t00:00:00\r\n";
    }
    const DialogOpen open(true);
    TotalAnalysClass a;
    Roof(a);
    a.BatchRunDescriptionFile = damaged.string();
    EXPECT_FALSE(AutoAnalys(a, true, 0));
    EXPECT_FALSE(shown.Prompts().empty());
    EXPECT_EQ(a.ActualSimulations, 0);
    EXPECT_EQ(Bv().Bv_BatchFiler.at(1, 2).Filname, school.string());
    fs::remove(damaged);
  }
}

}  // namespace
}  // namespace qn7
