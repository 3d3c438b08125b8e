// The shipped projects saved as templates and opened again by the roads a user takes: each opens
// on the regulation its file was checked by, and File > Save keeps a template a template.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "app/file_commands.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "model/regulation/bbr_class.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "settings/program_settings.h"
#include "settings/storage_state.h"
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
  bool operator==(const Checked&) const = default;
};

void PrintTo(const Checked& c, std::ostream* os) {
  *os << "version " << c.version << ", category " << c.category << ", " << c.number << " of " << c.limit;
}

// The regulation check of the open project after the load's two runs.
Checked RunAndCheck() {
  for (int run = 0; run < 2; ++run) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 1);
  BBR_Class& c = RegulationCheck();
  c.Calc();
  return {c.Version, c.Byggnads_Index, c.SpecifikEnergi_ÄrVärde, c.SpecifikEnergi_Max};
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

}  // namespace
}  // namespace qn7
