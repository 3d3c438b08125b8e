// The project search preview: the head of project files of several versions read on a scratch
// project, foreign and short files, and the open project, its run and the program's settings
// exactly as they were after any number of previews.
#include "dialogs/common/project_search.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "app/program.h"
#include "app/storage_link_services.h"
#include "common/app_state.h"
#include "model/input/bs_input.h"
#include "model/input/bv_input.h"
#include "model/input/ps_input.h"
#include "model/loads/shema_grupp.h"
#include "model/project_input.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/file_io.h"
#include "runtime/locale_signs.h"
#include "settings/adress.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_part.h"
#include "settings/storage_state.h"
#include "storage/project_file_fields.h"
#include "storage/project_file_reader.h"
#include "storage/project_file_writer.h"
#include "storage/storage_links.h"
#include "../../storage/hand_made_project_file.h"
#include "../../storage/project_file_stand_ins.h"
#include "support/file_bytes.h"
#include "support/project_reading_fixture.h"
#include "support/scratch_folder.h"
#include "support/scratch_system_folders.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

class ProjectSearchPreview : public test::ProjectReadingTest {
 protected:
  void SetUp() override {
    ProjectReadingTest::SetUp();
    LocaleSigns signs = currentLocaleSigns();
    signs.dateSeparator = "-";
    signs.timeSeparator = ":";
    signs_.emplace(signs);
  }
  void TearDown() override {
    signs_.reset();
    project_file::projectFileRecords() = project_file::ConnectedProjectFileRecords();
    ProjectReadingTest::TearDown();
  }
  static fs::path Shipped(const char* name) { return fs::path(QN7_BUILD_DATA_DIR) / name; }
  // A shipped type building whose version fields all say `version`.
  fs::path Restamped(const char* name, float version) {
    std::string bytes = test::ReadFile(Shipped(name));
    const float from = 201705.0f;
    char a[4], b[4];
    std::memcpy(a, &from, 4);
    std::memcpy(b, &version, 4);
    for (std::size_t at = bytes.find(std::string(a, 4)); at != std::string::npos; at = bytes.find(std::string(a, 4), at + 4))
      bytes.replace(at, 4, std::string(b, 4));
    const fs::path path = folder_ / (std::to_string(static_cast<int>(version)) + name);
    test::WriteFile(path, bytes);
    return path;
  }
  // The open project as its file would hold it.
  std::string ProjectBytes() {
    const fs::path path = folder_ / "snapshot.qn7";
    fs::remove(path);
    const int fn = FreeFile();
    Open(path.string(), OpenMode::Binary, fn);
    WriteProjectFields(fn);
    Close(fn);
    return test::ReadFile(path);
  }
  void OpenProject(const fs::path& path) {
    Open(path.string(), OpenMode::Binary, kProjectFileNumber, OpenAccess::Read);
    Single V = 0.0f;
    Get(kProjectFileNumber, V);
    ASSERT_EQ(ReadProjectFileBody(V), 0);
    Close(kProjectFileNumber);
  }

  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
  std::optional<ScopedLocaleSigns> signs_;
};

TEST_F(ProjectSearchPreview, AShippedFileShowsItsVersionTextsAndClimate) {
  const fs::path kontor = Shipped("Kontor.QN7");
  const ProjectPreview preview = PreviewProjectFile(kontor.string());
  ASSERT_EQ(preview.outcome, ProjectPreview::Outcome::Shown);
  // 201705: 2017 and 201705 - 100 x 2017 = 5.
  EXPECT_EQ(preview.MainVersion, "2017");
  EXPECT_EQ(preview.PartVersion, "5");
  // A type building is a new project: its identification fields are empty, not their labels.
  EXPECT_EQ(preview.head.texts, (std::array<std::string, 10>{}));
  EXPECT_EQ(preview.ClimateFilename, "37405");
  EXPECT_EQ(preview.Actklimatort, "Göteborg");
  // The file's own date, in the system's separators.
  EXPECT_EQ(preview.Datum.size(), 19u);
  EXPECT_EQ(preview.Datum[4], '-');
  EXPECT_EQ(preview.Datum[13], ':');
  EXPECT_TRUE(boxes_.Prompts().empty());

  // 201812: 2018 and 12.
  const ProjectPreview later = PreviewProjectFile(Restamped("Kontor.QN7", 201812.0f).string());
  ASSERT_EQ(later.outcome, ProjectPreview::Outcome::Shown);
  EXPECT_EQ(later.MainVersion, "2018");
  EXPECT_EQ(later.PartVersion, "12");
}

TEST_F(ProjectSearchPreview, OlderFilesShowTheirTextsInFileOrderAndTheSiteByNumber) {
  test::ConnectStandInRecords();
  struct Made : test::HandMadeProjectFile {
    using HandMadeProjectFile::HandMadeProjectFile;
    using HandMadeProjectFile::site_;
  } made(folder_ / "made");
  struct Case {
    float version;
    int site;
    const char* main;
    const char* part;
    std::optional<std::string> file;  // nothing: the file gives no climate file name
    std::optional<std::string> place;
  } cases[] = {
      {200301.0f, 6, "2003", "1", "37405", "Göteborg"},
      // Before 200201 the site is a number: 3 is Stockholm, 9 lies outside the table.
      {200101.0f, 3, "2001", "1", std::nullopt, "STOCKHOLM"},
      {200101.0f, 9, "2001", "1", std::nullopt, std::nullopt},
      {200101.0f, 0, "2001", "1", std::nullopt, "MALMÖ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    made.site_ = c.site;
    const fs::path path = folder_ / "old.qn7";
    test::WriteFile(path, made.File(c.version));
    const ProjectPreview preview = PreviewProjectFile(path.string());
    ASSERT_EQ(preview.outcome, ProjectPreview::Outcome::Shown);
    EXPECT_EQ(preview.MainVersion, c.main);
    EXPECT_EQ(preview.PartVersion, c.part);
    // These files place text 7 and 9 elsewhere in the project; the preview shows the file's ten.
    for (int t = 0; t < 10; ++t) EXPECT_EQ(preview.head.texts.at(t), "t" + std::to_string(t));
    EXPECT_EQ(preview.ClimateFilename, c.file);
    EXPECT_EQ(preview.Actklimatort, c.place);
  }
}

TEST_F(ProjectSearchPreview, ForeignShortAndMissingFilesAreNoProjectFiles) {
  const fs::path foreign = folder_ / "Brev.txt";
  test::WriteFile(foreign, "Hej! Det här är ett brev, ingen projektfil.\r\n");
  const fs::path shortFile = folder_ / "Kort.qn7";
  test::WriteFile(shortFile, "ab");
  // A project file cut after its head: its version and texts are there, the rest is not.
  const fs::path cut = folder_ / "Avklippt.qn7";
  test::WriteFile(cut, test::ReadFile(Shipped("Kontor.QN7")).substr(0, 2000));
  for (const fs::path& path : {foreign, shortFile, cut}) {
    SCOPED_TRACE(path.string());
    const ProjectPreview preview = PreviewProjectFile(path.string());
    EXPECT_EQ(preview.outcome, ProjectPreview::Outcome::NotProjectFile);
    EXPECT_EQ(preview.Datum.size(), 19u);
    EXPECT_FALSE(preview.Actklimatort.has_value());
  }
  EXPECT_EQ(PreviewProjectFile((folder_ / "Borta.qn7").string()).outcome, ProjectPreview::Outcome::NoFile);
  EXPECT_TRUE(boxes_.Prompts().empty()) << (boxes_.Prompts().empty() ? "" : boxes_.Prompts()[0]);
}

TEST_F(ProjectSearchPreview, PreviewsLeaveTheOpenProjectAndTheProgramAsTheyWere) {
  OpenProject(Shipped("Hyresfast.QN7"));
  // An open project with unsaved changes of its own and settings a preview could disturb.
  Bs().Bs_beskriv.at(0) = "Mitt projekt";
  Bv().Bv_Totalyta = 1234.5f;
  AppState& app = appState();
  app.Pl_InputChanged = true;
  app.Pv_SavedChangeTime = 111111111111.0;
  app.Ps_AktuelProjectFile = (folder_ / "Mitt.qn7").string();
  app.Ps_LastFileMessage = "förra meddelandet";
  storageState().Pv_ForcedFileVersion = 201650;  // meant for the next real read
  storageState().Ps_ReadFilePath = "/det/förra.qn7";
  storageState().Pl_ResultsOutdated = 0;
  const std::string before = ProjectBytes();
  const auto partdesk = popt().Partdesk(3);
  const auto fileVersion = popt().FileVersion;

  const fs::path foreign = folder_ / "Brev.txt";
  test::WriteFile(foreign, "Inte ett projekt");
  for (const fs::path& path : {Shipped("Kontor.QN7"), Shipped("Skola.QN7"), Restamped("Kontor.QN7", 201812.0f), foreign,
                               Shipped("Kontor.QN7")})
    PreviewProjectFile(path.string());
  test::ConnectStandInRecords();
  struct Made : test::HandMadeProjectFile {
    using HandMadeProjectFile::HandMadeProjectFile;
  } made(folder_ / "made");
  test::WriteFile(folder_ / "old.qn7", made.File(200101.0f));
  EXPECT_EQ(PreviewProjectFile((folder_ / "old.qn7").string()).outcome, ProjectPreview::Outcome::Shown);
  project_file::projectFileRecords() = project_file::ConnectedProjectFileRecords();

  EXPECT_EQ(ProjectBytes(), before);
  EXPECT_EQ(Bs().Bs_beskriv.at(0), "Mitt projekt");
  EXPECT_TRUE(app.Pl_InputChanged);
  EXPECT_EQ(app.Pv_SavedChangeTime, 111111111111.0);
  EXPECT_EQ(app.Ps_AktuelProjectFile, (folder_ / "Mitt.qn7").string());
  EXPECT_EQ(app.Ps_LastFileMessage, "förra meddelandet");
  EXPECT_EQ(app.AutoCalcActive, 0);
  EXPECT_EQ(storageState().Pv_ForcedFileVersion, 201650);
  EXPECT_EQ(storageState().Ps_ReadFilePath, "/det/förra.qn7");
  EXPECT_EQ(storageState().Pl_ResultsOutdated, 0);
  EXPECT_EQ(storageState().Ps_QuietLoad, 0);
  EXPECT_EQ(popt().Partdesk(3), partdesk);
  EXPECT_EQ(popt().FileVersion, fileVersion);
  EXPECT_TRUE(boxes_.Prompts().empty());
}

// A file whose climate system (3) differs from the open project's (4) and whose notes are kept in
// a file of their own: a preview leaves the main window's climate-temperature diagram withdrawn
// and its energy help shown, and copies the notes nowhere. Read as the open project, the same
// file offers the diagram, hides the help and copies its notes to a working file.
TEST_F(ProjectSearchPreview, APreviewLeavesTheMainMenusAndTheFilesOnDiskAsTheyWere) {
  const test::ScratchSystemFolders system;
  MapForms forms;
  const ScopedForms formsScope(forms);
  MapFormAccess& main = forms.Open(kMainWindowFormName);
  main.Add("MNUDiagramtyp_Klimat_Temp", "Menu");
  main.Add("MNUHelp_ShowEnergy", "Menu");
  Bv().Bv_Systemval.at(1) = 4;
  main.SetEnabled("MNUDiagramtyp_Klimat_Temp", false);
  main.SetVisible("MNUHelp_ShowEnergy", true);

  test::ConnectStandInRecords();
  struct Made : test::HandMadeProjectFile {
    using HandMadeProjectFile::HandMadeProjectFile;
    using HandMadeProjectFile::note_;
    using HandMadeProjectFile::noteMode_;
  } made(folder_ / "made");
  const fs::path notes = folder_ / "Annat.rtf";
  test::WriteFile(notes, "{\\rtf1 annat}");
  made.noteMode_ = 1;
  made.note_ = notes.string();
  const fs::path other = folder_ / "Annat.qn7";
  test::WriteFile(other, made.File(201705.0f));
  const auto files = test::FolderListing(folder_.path());
  ASSERT_TRUE(test::FolderListing(system.Temp()).empty());

  for (int k = 0; k < 2; ++k) EXPECT_EQ(PreviewProjectFile(other.string()).outcome, ProjectPreview::Outcome::Shown);
  EXPECT_FALSE(main.Enabled("MNUDiagramtyp_Klimat_Temp"));
  EXPECT_TRUE(main.Visible("MNUHelp_ShowEnergy"));
  EXPECT_EQ(test::FolderListing(folder_.path()), files);
  EXPECT_TRUE(test::FolderListing(system.Temp()).empty());
  EXPECT_EQ(Bv().Bv_Systemval.at(1), 4);

  OpenProject(other);
  EXPECT_TRUE(main.Enabled("MNUDiagramtyp_Klimat_Temp"));
  EXPECT_FALSE(main.Visible("MNUHelp_ShowEnergy"));
  const auto copied = test::FolderListing(system.Temp());
  ASSERT_EQ(copied.size(), 1u);
  EXPECT_EQ(fs::path(Ps().Ps_NotesTempFile), system.Temp() / copied.begin()->first);
  EXPECT_EQ(copied.begin()->first.rfind("QN7_Notes_Temp", 0), 0u);
  EXPECT_EQ(copied.begin()->second, "{\\rtf1 annat}");
  EXPECT_EQ(Bs().Bs_Note, notes.string());
}

}  // namespace
}  // namespace qn7
