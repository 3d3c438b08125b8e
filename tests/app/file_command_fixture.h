#pragma once
// The project fixture with real project files in a scratch folder: projects are written and read
// by the real writer and reader (other subsystems' records stubbed), an application-data folder
// of the test's own holds the work file, the run backups and the running flag, and the program
// folder receives QN7.INI. Runs are recorded with their operation name and summary switch.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/project_fixture.h"
#include "calc/run_backup.h"
#include "model/loads/shema_grupp.h"
#include "platform/system_values.h"
#include "runtime/date.h"
#include "settings/adress.h"
#include "settings/run_backups.h"
#include "settings/settings_links.h"
#include "settings/settings_part.h"
#include "settings/storage_state.h"
#include "storage/change_stamp.h"
#include "storage/project_file_fields.h"
#include "storage/project_file_writer.h"
#include "storage/project_open.h"
#include "storage/system_file_io.h"
#include "support/file_bytes.h"
#include "support/project_record_stubs.h"

namespace qn7::test {

class FileCommandFixture : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    projectSaveHooks() = ProjectSaveHooks{};
    popt().SetGS(MakePart<ShemaGrupp>());
    StubProjectFileRecords();
    SystemFolders folders;
    folders.appData = folder / "appdata";
    folders.temp = folder / "temp";
    std::filesystem::create_directories(folders.temp);
    SetSystemFolders(folders);
    std::filesystem::create_directories(folder / "program");
    popt().Adress().Program().Dir = (folder / "program").string();
    settingsLinks().MarkProjectUnchanged = [] { MarkProjectUnchanged(); };
    programOpenLinks = projectOpenLinks();
    projectOpenLinks() = ProjectOpenLinks{};
    projectOpenLinks().Activate = [this](bool) { log.push_back("activated"); };

    Language& texts = popt().Language();
    const std::pair<Integer, const char*> shipped[] = {
        {211, "Projektet är ändrat."}, {212, "Spara?"},          {213, "Avbryt stannar kvar."},
        {214, "Projekt|*.qn7"},       {220, "Öppna projekt"},   {221, "Spara det öppna projektet?"},
        {1445, "Saknas:"},            {1446, "Öppna"},          {1462, "Kunde inte läsas."},
        {1463, "Det förra finns kvar."}, {1464, "Läsfel"},      {5258, "Ny bostad (typ)"},
        {5259, "Nytt kontor (typ)"},  {5260, "Ny skola (typ)"},
    };
    for (const auto& [n, text] : shipped) texts.SetStrings(n, text);

    savedLater = RunBackupWriteLater();
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer summary) {
      runs.push_back(appState().CurrentOperation + " " + std::to_string(summary));
    };
  }
  void TearDown() override {
    RunBackupWriteLater() = savedLater;
    settingsLinks().MarkProjectUnchanged = nullptr;
    // The program's own links, installed once a process, for the tests after these.
    projectOpenLinks() = programOpenLinks;
    project_file::projectFileRecords() = project_file::ConnectedProjectFileRecords();
    ResetSystemFolders();
    ProjectFixture::TearDown();
  }

  // A real project file whose floor area tells it apart.
  std::string ProjectFile(const std::string& name, Single area) {
    const Single before = Bv().Bv_Totalyta;
    Bv().Bv_Totalyta = area;
    const std::string path = Path(name);
    WriteSystemFile(path, [&](int fn) { WriteProjectFields(fn, path); });
    Bv().Bv_Totalyta = before;
    return path;
  }
  // A file that is no project: the start of a real one.
  std::string DamagedFile(const std::string& name) {
    const std::string path = ProjectFile(name, 1.0f);
    const std::string bytes = ReadFile(path);
    WriteFile(path, bytes.substr(0, bytes.size() / 3));
    return path;
  }

  // A data folder whose climate folder holds the site every new project starts on.
  void ShipNewProjectClimate() {
    const std::filesystem::path data = folder / "data";
    std::filesystem::create_directories(data / "Climate");
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(QN7_BUILD_DATA_DIR) / "Climate"))
      if (e.path().filename().string().starts_with("37405"))
        std::filesystem::copy(e.path(), data / "Climate" / e.path().filename());
    popt().Adress().reset(data.string());
  }

  // The open project: its own file, an edit not saved yet.
  void OpenProjectWithUnsavedEdit() {
    const std::string own = ProjectFile("Eget.qn7", 240.0f);
    AppState& s = appState();
    s.Ps_AktuelProjectFile = own;
    s.Ps_ProjectFileName = own;
    s.Ps_ProjectFileTitle = "Eget.qn7";
    s.Ps_SaveFile = own;
    Bv().Bv_Totalyta = 240.0f;
    Pv().Pv_ChangeTime = 261217120000.0;
    s.Pv_SavedChangeTime = 261217110000.0;
  }

  // A run's backup left waiting, as the windows leave it until the run's figures are painted, at
  // 10 March 2024, 08:00:05: what the ordinary writer made of the project as the run started.
  std::string BackupLeftWaiting(Single area) {
    runBackupLinks().Now = [] { return DateSerial(2024, 3, 10) + TimeSerial(8, 0, 5); };
    runBackupLinks().DiskFreeBytes = [](const std::string&) { return 1e12; };
    RunBackupWriteLater() = [] { return true; };
    Bv().Bv_Totalyta = area;
    const std::string scratch = Path("at-the-run.bin");
    // A fresh drawing's first save changes a value it stores: the second is the run's project.
    for (int save = 1; save <= 2; ++save) WriteSystemFile(scratch, [](int fn) { WriteProjectFields(fn); });
    BackupRun();
    Bv().Bv_Totalyta = area + 1000.0f;  // what the run would change
    return ReadFile(scratch);
  }

  std::vector<std::string> runs;  // "<operation> <summary switch>"
  ProjectOpenLinks programOpenLinks;
  std::function<bool()> savedLater;
};

}  // namespace qn7::test
