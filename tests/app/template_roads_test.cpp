// The shipped projects saved as templates and opened again by the roads a user takes: each opens
// on the regulation its file was checked by, and File > Save keeps a template a template.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "app/file_commands.h"
#include "app/first_project_start.h"
#include "app/manual_load_save.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/regulation/bbr_class.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/first_project_choice.h"
#include "settings/program_settings.h"
#include "settings/storage_state.h"
#include "storage/new_project.h"
#include "storage/project_open.h"
#include "storage/project_save.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/started_program.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

struct Checked {
  Integer version = 0, category = 0;
  Single number = 0.0f, limit = 0.0f;
  Single heat = 0.0f;  // the regulation's bought heat, kWh per m² of Atemp
  bool operator==(const Checked&) const = default;
};

void PrintTo(const Checked& c, std::ostream* os) {
  *os << "version " << c.version << ", category " << c.category << ", " << c.number << " of " << c.limit << ", heat "
      << c.heat;
}

// The regulation check of the open project after the load's two runs.
Checked RunAndCheck() {
  for (int run = 0; run < 2; ++run) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 1);
  BBR_Class& c = RegulationCheck();
  c.Calc();
  return {c.Version, c.Byggnads_Index, c.SpecifikEnergi_ÄrVärde, c.SpecifikEnergi_Max, c.Värme_ÄrVärde};
}

bool Open(const fs::path& file) {
  storageState().Ps_QuietLoad = 1;
  OpenFileByPath(file.string(), 0, 1);
  appState().Ps_SaveFile = appState().Ps_AktuelProjectFile;
  return storageState().Pl_LoadAborted == 0;
}

class TemplateRoads : public ::testing::Test {
 protected:
  test::StartedProgram program_{"Kontor.QN7"};
  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
};

// The start files are checked by version 29, the office and the school as premises (2), the
// flats as a multi-dwelling building (1): saved as templates and opened by the open command and
// by the recent list, each opens on its own version and category (before, every template opened
// on version 26 as a multi-dwelling building). A template holds one user day and no heat supply,
// so its number and limit are the template's own, not the file's; both roads give the same.
TEST_F(TemplateRoads, EachStartFileSavedAsATemplateOpensOnItsOwnRegulation) {
  ASSERT_TRUE(program_.loaded());
  struct Start {
    const char* file;
    Integer category;
  };
  for (const Start start : {Start{"Kontor.QN7", 2}, Start{"Skola.QN7", 2}, Start{"Hyresfast.QN7", 1}}) {
    SCOPED_TRACE(start.file);
    const fs::path project = folder_.path() / start.file;
    fs::copy_file(fs::path(QN7_BUILD_DATA_DIR) / start.file, project, fs::copy_options::overwrite_existing);
    ASSERT_TRUE(Open(project));
    const Checked file = RunAndCheck();
    EXPECT_EQ(file.version, 29);
    EXPECT_EQ(file.category, start.category);

    const fs::path tmpl = folder_.path() / (project.stem().string() + ".mal");
    appState().Ps_AktuelProjectFile = tmpl.string();
    ASSERT_TRUE(SaveTemplateFile());
    popt().SetMemory(tmpl.string());

    ASSERT_TRUE(Open(tmpl));
    const Checked opened = RunAndCheck();
    EXPECT_EQ(opened.version, file.version);
    EXPECT_EQ(opened.category, file.category);

    // The recent list's road reads the template as a template, after another project (which
    // the open made entry 1).
    ASSERT_TRUE(Open(project));
    ASSERT_EQ(popt().ProjectFileMemory(2), tmpl.string());
    MNUFile_last_Click(2);
    ASSERT_EQ(storageState().Pl_LoadAborted, 0);
    EXPECT_EQ(appState().Ps_AktuelProjectFile, tmpl.string());
    EXPECT_EQ(RunAndCheck(), opened);
  }
  EXPECT_TRUE(boxes_.Prompts().empty()) << testing::PrintToString(boxes_.Prompts());
}

// The program's own templates of the flats and the school with zero bytes inserted into them
// (8 at byte 4604 and 13 at 4603 are the cases that opened and then saved a project the program
// refused, and then every seventh byte of each, 8 and 13): each is refused with a message and the
// open project stays, or it opens, and the project saved from it opens again with the same
// figures, and saved from there as a template opens again. None is opened and then lost on its
// next save.
TEST_F(TemplateRoads, ADamagedTemplateIsRefusedOrGivesASaveThatOpensAgain) {
  ASSERT_TRUE(program_.loaded());
  for (const Integer n : {9824, 9845, 9696}) popt().Language().SetStrings(n, "T" + std::to_string(n));
  struct Damage {
    std::size_t at, count;
  };
  for (const char* file : {"Hyresfast.QN7", "Skola.QN7"}) {
    SCOPED_TRACE(file);
    const fs::path project = folder_.path() / file;
    fs::copy_file(fs::path(QN7_BUILD_DATA_DIR) / file, project, fs::copy_options::overwrite_existing);
    ASSERT_TRUE(Open(project));
    RunAndCheck();
    const fs::path tmpl = folder_.path() / (project.stem().string() + ".mal");
    appState().Ps_AktuelProjectFile = tmpl.string();
    ASSERT_TRUE(SaveTemplateFile());
    const std::string whole = test::ReadFile(tmpl);
    std::vector<Damage> damages{{4604, 8}, {4603, 13}};
    // From the first byte after the header's text.
    for (std::size_t at = 20; at < whole.size(); at += 7) damages.insert(damages.end(), {{at, 8}, {at, 13}});
    const fs::path damaged = folder_.path() / "skadad.mal", saved = folder_.path() / "sparad.QN7",
                   savedTemplate = folder_.path() / "sparad.mal";
    int opened = 0;
    // A refusal is checked to leave the project open, so the next damage is tried on it as it
    // stands; only one that opened has the project opened again.
    bool projectOpen = false;
    for (const Damage& d : damages) {
      SCOPED_TRACE(testing::Message() << d.count << " bytes at " << d.at);
      std::string bytes = whole;
      bytes.insert(d.at, std::string(d.count, '\0'));
      test::WriteFile(damaged, bytes);
      if (!projectOpen) {
        ASSERT_TRUE(Open(project));
      }
      projectOpen = false;
      const Single area = Bv().Bv_Totalyta;
      boxes_.Clear();
      if (!Open(damaged)) {
        // The drawing's reader may tell of its own block first; the refusal comes last.
        ASSERT_GE(boxes_.MsgBoxCount(), 1u);
        const std::string told = boxes_.Prompts().back();
        EXPECT_TRUE(told.starts_with("T9824") || told.starts_with("T9845")) << told;
        EXPECT_EQ(appState().Ps_AktuelProjectFile, project.string());
        EXPECT_EQ(Bv().Bv_Totalyta, area);
        projectOpen = appState().Ps_AktuelProjectFile == project.string();
        continue;
      }
      ++opened;
      const Checked read = RunAndCheck();
      appState().Ps_AktuelProjectFile = saved.string();
      ASSERT_TRUE(Lp_Save_exp()) << testing::PrintToString(boxes_.Prompts());
      // As a template too, from the project it gave.
      ASSERT_TRUE(Open(saved)) << testing::PrintToString(boxes_.Prompts());
      EXPECT_EQ(RunAndCheck(), read);
      appState().Ps_AktuelProjectFile = savedTemplate.string();
      ASSERT_TRUE(SaveTemplateFile()) << testing::PrintToString(boxes_.Prompts());
      ASSERT_TRUE(Open(savedTemplate)) << testing::PrintToString(boxes_.Prompts());
      fs::remove(saved);
      fs::remove(savedTemplate);
    }
    // Some damages leave a template that reads (inserted zeros over zeros): the save is tried.
    EXPECT_GT(opened, 0);
  }
}

// A template opened and saved with File > Save is written as the template it is, byte for byte,
// and opens again with its figures; before, Save wrote a project file under the template's name,
// which the program then refused.
TEST_F(TemplateRoads, FileSaveKeepsATemplateATemplate) {
  ASSERT_TRUE(program_.loaded());
  const fs::path project = folder_.path() / "Skola.QN7";
  fs::copy_file(fs::path(QN7_BUILD_DATA_DIR) / "Skola.QN7", project);
  ASSERT_TRUE(Open(project));
  const fs::path tmpl = folder_.path() / "Skola.mal";
  appState().Ps_AktuelProjectFile = tmpl.string();
  ASSERT_TRUE(SaveTemplateFile());
  const std::string written = test::ReadFile(tmpl);

  ASSERT_TRUE(Open(tmpl));
  const Checked opened = RunAndCheck();
  MNUFile_save_Click();
  EXPECT_FALSE(ProjectHasUnsavedChanges());
  EXPECT_TRUE(test::ReadFile(tmpl) == written);

  ASSERT_TRUE(Open(project));
  ASSERT_TRUE(Open(tmpl));
  EXPECT_EQ(RunAndCheck(), opened);
  EXPECT_TRUE(boxes_.Prompts().empty()) << testing::PrintToString(boxes_.Prompts());
}

// A project file under a template's name is no template: refused with the one message that names
// the file in the interface's language, nothing of its bytes taken for a drawing, and the open
// project stays.
TEST_F(TemplateRoads, AProjectFileUnderATemplatesNameIsRefusedByName) {
  ASSERT_TRUE(program_.loaded());
  const fs::path project = folder_.path() / "Kontor.QN7";
  fs::copy_file(fs::path(QN7_BUILD_DATA_DIR) / "Kontor.QN7", project);
  ASSERT_TRUE(Open(project));
  const fs::path named = folder_.path() / "Kontor.mal";
  fs::copy_file(project, named);
  const Single area = Bv().Bv_Totalyta;
  popt().Language().SetStrings(9824, "T9824");
  Open(named);
  EXPECT_EQ(storageState().Pl_LoadAborted, -1);
  EXPECT_EQ(appState().Ps_AktuelProjectFile, project.string());
  EXPECT_EQ(Bv().Bv_Totalyta, area);
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{"T9824\n" + named.string()});
}

// The flats saved as a template by an older writer, without the record of the regulation it is
// checked by, opened after the office (premises): checked as the multi-dwelling building it holds
// (its hot water is a dwelling's), on version 29, which the shipped files are on, and so with the
// figures of the same template with the record. (Before, premises on the start version 28.)
TEST_F(TemplateRoads, AnOlderTemplateOfTheFlatsIsCheckedAsAMultiDwellingBuildingOnTheCurrentVersion) {
  ASSERT_TRUE(program_.loaded());
  const fs::path flats = folder_.path() / "Hyresfast.QN7";
  const fs::path office = folder_.path() / "Kontor.QN7";
  for (const fs::path& f : {flats, office}) fs::copy_file(fs::path(QN7_BUILD_DATA_DIR) / f.filename(), f);
  ASSERT_TRUE(Open(flats));
  RunAndCheck();
  const fs::path tmpl = folder_.path() / "Hyresfast.mal", older = folder_.path() / "Hyresfast utan BBR.mal";
  appState().Ps_AktuelProjectFile = tmpl.string();
  ASSERT_TRUE(SaveTemplateFile());
  // The regulation's record ends the file: its key (11 codes and the end code, 24 bytes), its
  // length (4), the version and the category (2 each); the section's byte count loses as much.
  const std::string whole = test::ReadFile(tmpl);
  constexpr std::size_t kRecord = 32, kSectionCountFromEnd = 76 - 4;
  std::string cut = whole.substr(0, whole.size() - kRecord);
  cut.replace(whole.size() - kSectionCountFromEnd, 4, std::string("\x24\0\0\0", 4));
  test::WriteFile(older, cut);

  ASSERT_TRUE(Open(tmpl));
  const Checked full = RunAndCheck();
  EXPECT_EQ(full.category, 1);
  ASSERT_TRUE(Open(office));
  EXPECT_EQ(RunAndCheck().category, 2);
  ASSERT_TRUE(Open(older));
  const Checked opened = RunAndCheck();
  EXPECT_EQ(opened.version, 29);
  EXPECT_EQ(opened.category, 1);
  EXPECT_EQ(opened, full);
  EXPECT_TRUE(boxes_.Prompts().empty()) << testing::PrintToString(boxes_.Prompts());
}

// The plain load-and-save window's save writes the format its name asks for, which its load reads
// the file by: a template under a template's name, a project file under a project's, each read
// back by the load with the figures it was saved with. (Before, the save wrote a project file
// under any name, and the load refused one under a template's name.)
TEST_F(TemplateRoads, TheManualSaveWritesWhatTheManualLoadReadsBack) {
  ASSERT_TRUE(program_.loaded());
  const fs::path school = folder_.path() / "Skola.QN7";
  const fs::path office = folder_.path() / "Kontor.QN7";
  for (const fs::path& f : {school, office}) fs::copy_file(fs::path(QN7_BUILD_DATA_DIR) / f.filename(), f);
  for (const char* name : {"Skola kopia.mal", "Skola kopia.QN7"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(Open(school));
    const Checked before = RunAndCheck();
    ManualFileMemory place;
    place.FileName = (folder_.path() / name).string();
    boxes_.QueueAnswer(vbYes);
    ASSERT_TRUE(ManualSave(place));
    // Another project in between, which the load replaces.
    ASSERT_TRUE(Open(office));
    boxes_.QueueAnswer(vbYes);
    ASSERT_TRUE(ManualLoad(place));
    ASSERT_EQ(storageState().Pl_LoadAborted, 0);
    EXPECT_EQ(appState().Ps_AktuelProjectFile, place.FileName);
    const Checked loaded = RunAndCheck();
    if (IsTemplateName(name)) {
      EXPECT_EQ(loaded.version, before.version);
      EXPECT_EQ(loaded.category, before.category);
    } else {
      EXPECT_EQ(loaded, before);
    }
  }
}

// The roads a user opens a file by, each as the program takes it: the open command (Öppna), the
// recent list, the program's command line.
enum class Road { Open, RecentList, CommandLine };

const char* NameOf(Road road) {
  switch (road) {
    case Road::Open: return "Öppna";
    case Road::RecentList: return "recent list";
    case Road::CommandLine: return "command line";
  }
  return "";
}

bool OpenBy(Road road, const fs::path& file) {
  storageState().Ps_QuietLoad = 1;
  switch (road) {
    case Road::Open: {
      ScriptedDialogs dialogs;
      const ScopedCommonDialogs scope(dialogs);
      dialogs.QueueOpen(file);
      MNUFile_load_Click();
      break;
    }
    case Road::RecentList:
      popt().SetMemory(file.string());
      MNUFile_last_Click(1);
      break;
    case Road::CommandLine: {
      FirstProjectPlan plan;
      plan.CommandLineProject = file.string();
      Integer step = 0;
      LoadCommandLineProjectAndActivate(plan, appState().Ps_ProjectFileTitle, step);
      break;
    }
  }
  return storageState().Pl_LoadAborted == 0 && appState().Ps_AktuelProjectFile == file.string();
}

// What ran before a template is opened: nothing after the start; another project opened and run;
// a new project made, whose defaults leave its second user day the current one.
enum class Before { Start, AnotherRan, NewProject };

const char* NameOf(Before before) {
  switch (before) {
    case Before::Start: return "fresh program";
    case Before::AnotherRan: return "after another project ran";
    case Before::NewProject: return "after a new project";
  }
  return "";
}

void Prepare(Before before, const fs::path& another) {
  switch (before) {
    case Before::Start:
      break;
    case Before::AnotherRan:
      ASSERT_TRUE(Open(another));
      RunAndCheck();
      break;
    case Before::NewProject: {
      FormAccess* window = nullptr;
      ASSERT_TRUE(NewProject(window, 1));
      ASSERT_EQ(runTables().USERDAY_I, 2);
      break;
    }
  }
}

// The school saved as a template, and a copy of it whose lowest allowed indoor temperature is
// 20 °C instead of 21 by day and by night, each opened by every road in a fresh program, after
// another project ran and after a new project: each template gives one figure, that of the project
// file saved from it and reopened. (Before, the template went into whichever user day was current,
// and after a new project its run calculated the start's day instead: both templates 37.6 where
// the open command after a run gave 47.0 and 40.4.)
//
// The two differ by what a kelvin does. The school template's envelope, by hand: walls
// 2 x (195 - 40.3) + 2 x (108 - 5.04) = 515.32 m² at 0.18 = 92.76 W/K, windows 90.68 m² at 1.0 =
// 90.68 W/K, roof 237 m² at 0.12 = 28.44 W/K, slab 237 m² at 0.05 = 11.85 W/K: H_T = 223.73 W/K
// (its mean U 223.73 / 1080 m² = 0.207). The ventilation moves at most 2 l/s per m² by day (10 h)
// and 0.1 at night over 600 m²: 1440 and 72 W/K without recovery, whose supply temperature a
// kelvin in the room does not move; the leakage, at most 0.1 air changes of its 2400 m³, 80 W/K.
// So a kelvin saves at most (223.73 + 1440 + 80) x 3650 h + (223.73 + 72 + 80) x 5110 h =
// 8,284 kWh, 13.81 kWh/m². It saves at least the transmission of the winter nights, when the
// losses (some 6 kW at 0 °C) far exceed the night's gains and the heating runs: December to
// February, 90 x 14 h = 1260 h x 223.73 W/K = 281.9 kWh, 0.47 kWh/m².
TEST_F(TemplateRoads, ATemplateIsTheBuildingItHoldsByEveryRoadWhateverRanBefore) {
  ASSERT_TRUE(program_.loaded());
  const fs::path school = folder_.path() / "Skola.QN7";
  const fs::path office = folder_.path() / "Kontor.QN7";
  for (const fs::path& f : {school, office}) fs::copy_file(fs::path(QN7_BUILD_DATA_DIR) / f.filename(), f);
  const fs::path tmpl = folder_.path() / "Skola.mal";
  const fs::path cooler = folder_.path() / "Skola 20.mal";
  ASSERT_TRUE(Open(school));
  RunAndCheck();
  appState().Ps_AktuelProjectFile = tmpl.string();
  ASSERT_TRUE(SaveTemplateFile());
  ASSERT_TRUE(Open(tmpl));
  RunAndCheck();
  ASSERT_EQ(Lv().Lv_MinTillatenTemp(1, 1), 21.0f);
  Lv().Lv_MinTillatenTemp(1, 1) = 20.0f;
  Lv().Lv_MinTillatenTemp(1, 2) = 20.0f;
  ASSERT_EQ(runTables().USERDAY_I, 1);
  appState().Ps_AktuelProjectFile = cooler.string();
  ASSERT_TRUE(SaveTemplateFile());

  // The hand figures' inputs are the template's.
  ASSERT_TRUE(Open(tmpl));
  const Single atemp = Bv().Bv_Totalyta;
  ASSERT_EQ(atemp, 600.0f);
  ASSERT_LE(Bv().Bv_VOLYM, 2400.0f);
  ASSERT_LE(Bv().Bv_Leaking, 0.07f);
  ASSERT_LE(Bv().Bv_SupplyAirFlow_Max.at(1), 2.0f);
  ASSERT_LE(Bv().Bv_HygienFlow(1, 2), 0.1f);

  // The reopened file: each template saved as a project file and read back as one.
  const auto fileFigures = [&](const fs::path& t) {
    EXPECT_TRUE(Open(t));
    const fs::path saved = folder_.path() / (t.stem().string() + " saved.QN7");
    appState().Ps_AktuelProjectFile = saved.string();
    EXPECT_TRUE(Lp_Save_exp());
    EXPECT_TRUE(Open(saved));
    return RunAndCheck();
  };
  const Checked warm = fileFigures(tmpl), cool = fileFigures(cooler);
  const double saved = (static_cast<double>(warm.heat) - cool.heat) * atemp;
  EXPECT_GE(saved, 281.9) << warm.heat << " " << cool.heat;
  EXPECT_LE(saved, 8284.0) << warm.heat << " " << cool.heat;
  EXPECT_LT(cool.number, warm.number);

  for (const Before before : {Before::Start, Before::AnotherRan, Before::NewProject})
    for (const Road road : {Road::Open, Road::RecentList, Road::CommandLine})
      for (const auto& [file, want] : {std::pair{tmpl, warm}, std::pair{cooler, cool}}) {
        SCOPED_TRACE(std::string(NameOf(road)) + ", " + NameOf(before) + ": " + file.filename().string());
        test::StartedProgram program("Kontor.QN7");
        ASSERT_TRUE(program.loaded());
        ScriptedMessageBoxes boxes;
        Prepare(before, office);
        ASSERT_TRUE(OpenBy(road, file));
        EXPECT_EQ(RunAndCheck(), want);
        EXPECT_TRUE(boxes.Prompts().empty()) << testing::PrintToString(boxes.Prompts());
      }
}

}  // namespace
}  // namespace qn7
