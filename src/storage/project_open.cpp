#include "storage/project_open.h"

#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "common/app_state.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/file_system.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_loader.h"
#include "model/input/pv_input.h"
#include "model/project_input.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/storage_state.h"
#include "storage/change_stamp.h"
#include "storage/old_project_file.h"
#include "storage/project_copy.h"
#include "storage/project_file_reader.h"
#include "storage/storage_links.h"
#include "storage/template_file.h"

namespace qn7 {

ProjectOpenLinks& projectOpenLinks() {
  static ProjectOpenLinks links;
  return links;
}

bool RefusedWhileNoticeWaits() {
  if (!storageState().FileNoticeWaiting) return false;
  Beep();
  return true;
}

bool RefusedWhileRunUnderWay() {
  if (!runTables().Ps_RunActive) return false;
  Beep();
  return true;
}

namespace {

constexpr int kFile = kProjectFileNumber;

std::string OpenText(Integer n) { return popt().Language().Strings(n); }

constexpr Integer kNotAProjectFileText = 9286;

bool Quiet() { return storageState().Ps_QuietLoad != 0; }

void ShowInformation(const std::string& text) {
  if (const auto& show = projectOpenLinks().ShowInformation) show(text);
}

void CloseInformation() {
  if (const auto& close = projectOpenLinks().CloseInformation) close();
}

void ShowNoticeAndWait(const std::string& text) {
  if (const auto& wait = projectOpenLinks().NoticeAndWait) wait(text);
}

void CloseProjectFile() {
  try {
    if (IsFileOpen(kFile)) Close(kFile);
  } catch (const RuntimeError&) {
  }
}

template <class Wait>
void WaitOnNotice(const Wait& wait) {
  StorageState& st = storageState();
  st.FileNoticeWaiting = true;
  try {
    wait();
  } catch (...) {
    st.FileNoticeWaiting = false;
    throw;
  }
  st.FileNoticeWaiting = false;
}

// A load or save makes the project in memory the one on disk.
void MarkLoadedProjectUnchanged() {
  MarkProjectUnchanged();
  appState().Pl_InputChanged = false;
}

std::string FileDateText(const std::string& path) { return Format(FileDateTime(path), "yyyy/mm/dd hh:nn:ss"); }

// The information window while the body is read: the generation, the version and the file's date.
// Files before 2002 get a notice the user must close first.
std::string ShowGenerationNotice(const std::string& path, Single version, Integer mode) {
  const std::string versionText = CStr(version);
  if (version >= 200201.0f) {
    const std::string text =
        OpenText(1448) + "\n" + OpenText(1449) + versionText + "\n" + OpenText(1450) + FileDateText(path);
    ShowInformation(text);
    return text;
  }
  std::string notice = OpenText(1452) + Left(versionText, 4) + ")";
  for (Integer n : {1453, 1454, 1455, 1456}) notice += "\n\n" + OpenText(n);
  notice += "\n\n" + OpenText(1449) + versionText + "\n\n\n" + OpenText(1450) + FileDateText(path);
  if (mode == 1) {
    WaitOnNotice([&] { ShowNoticeAndWait(notice); });
  } else if (mode == 2) {
    WaitOnNotice([&] {
      if (const auto& startNotice = projectOpenLinks().StartWindowNotice)
        startNotice();
      else
        ShowNoticeAndWait(notice);
    });
  }
  return {};
}

// The generation's name under the information window's text.
void ShowGenerationLabel(std::string& messageText, const char* label) {
  messageText += "\n" + OpenText(5105) + label;
  ShowInformation(messageText);
}

// A 1995 file cannot be read; the question tells the user so. The answer: -1 yes.
Integer AskAboutUnreadableFile(Single version) {
  const auto& ask = projectOpenLinks().AskQuestion;
  if (!ask) return 0;
  return ask(OpenText(1457) + CStr(version) + "\n" + OpenText(1458), OpenText(192));
}

// After a failed read: one message, and the open project is the one before the load, untouched.
void FailureTail(bool unloadMessage) {
  if (unloadMessage) CloseInformation();
  // The reader's own refusal names the file and what is wrong in it.
  std::string& refusal = storageState().Ps_ReadRefusal;
  if (appState().AutoCalcActive != 1)
    MsgBox(refusal.empty() ? OpenText(1462) + "\n" + OpenText(1463) : refusal, vbExclamation, OpenText(1464));
  refusal.clear();
  CloseProjectFile();
  WaitOnNotice([] { ProcessPendingEvents(); });
  storageState().Pl_LoadAborted = -1;
}

enum class Generation { Unreadable1995, Old1996, Current };

struct Dispatch {
  Generation generation;
  const char* label;  // nullptr: a version newer than this program knows
};

Dispatch GenerationOf(Single v) {
  if (v < 199601.0f) return {Generation::Unreadable1995, " QN7-1995"};
  if (v < 199801.0f) return {Generation::Old1996, " QN7-1996"};
  if (v < 199901.0f) return {Generation::Current, " QN7-1998"};
  if (v < 200101.0f) return {Generation::Current, " QN7-2000"};
  if (v < 200301.0f) return {Generation::Current, " QN7-2002"};
  if (v < 210001.0f) return {Generation::Current, " QN7-2007"};
  if (v < 220001.0f) return {Generation::Current, " QN7-2200"};
  return {Generation::Current, nullptr};
}

// A load starts with no result bar to fill and no failure yet; a refused one fails at once.
bool StartLoad() {
  StorageState& st = storageState();
  if (RefusedWhileNoticeWaits() || RefusedWhileRunUnderWay()) {
    st.Pl_LoadAborted = -1;
    return false;
  }
  st.Ps_LastStapleCol = -1;
  st.Pl_LoadAborted = 0;
  st.Ps_ReadRefusal.clear();
  return true;
}

}  // namespace

namespace {

// The reader stamps the project as saved when it meets the edit stamp in the file, outside the
// copy it reads into: a read that fails after that point must not leave the open project marked
// saved with the stamp of a file that was never loaded.
class SavedStateKeeper {
 public:
  SavedStateKeeper() : saved_(appState().Pv_SavedChangeTime), inputChanged_(appState().Pl_InputChanged) {}
  ~SavedStateKeeper() {
    if (storageState().Pl_LoadAborted == 0) return;
    appState().Pv_SavedChangeTime = saved_;
    appState().Pl_InputChanged = inputChanged_;
  }
  SavedStateKeeper(const SavedStateKeeper&) = delete;
  SavedStateKeeper& operator=(const SavedStateKeeper&) = delete;

 private:
  double saved_;
  bool inputChanged_;
};

}  // namespace

Integer OpenProjectFile(const std::string& Path, Integer Mode) {
  if (const auto& write = storageLinks().WritePendingBackup) write();
  StorageState& st = storageState();
  if (!StartLoad()) return 1;
  const SavedStateKeeper keeper;
  try {
    CloseProjectFile();
    Open(Path, OpenMode::Binary, kFile, OpenAccess::Read);
    st.Ps_ReadFilePath = Path;
    Single version = 0.0f;
    Get(kFile, version);
    st.Pv_FileVersion = CLng(static_cast<double>(version));

    if (!IsProjectFileVersion(version)) {
      MsgBox(NotAProjectFileText(Path));
      CloseProjectFile();
      st.Pl_LoadFileError = -1;
      st.Pl_LoadAborted = -1;  // refused: nothing of it is activated or saved over
      return 0;
    }

    std::string messageText;
    if (!Quiet()) messageText = ShowGenerationNotice(Path, version, Mode);

    const Dispatch dispatch = GenerationOf(version);
    if (dispatch.generation == Generation::Unreadable1995) {
      ShowGenerationLabel(messageText, dispatch.label);
      if (AskAboutUnreadableFile(version) != -1) {
        CloseProjectFile();
        st.Pl_LoadAborted = -1;
        return 1;
      }
      // Yes cannot make the file readable: nothing was read, so the load failed.
      FailureTail(true);
      return 1;
    }
    if (dispatch.label) {
      if (!Quiet()) ShowGenerationLabel(messageText, dispatch.label);
    } else {
      if (!Quiet()) MsgBox(OpenText(1459));
      Beep();
    }

    st.Pl_ReadBroughtIntoRange = false;
    // Read over the start's project, not the open one: the file alone makes the project.
    const bool read = OnStartProjectCopy([&] {
      const Integer svebyBefore = projectInput().SVEBY16;
      MyClimate().NrOfRead = 1;
      const Integer result = dispatch.generation == Generation::Old1996 ? ReadOldProjectFile(kFile, version)
                                                                        : ReadProjectFileBody(version);
      if (result != 0) return false;
      CloseProjectFile();
      const Long site = projectInput().Kv_ProjectSiteNr;
      // The start's climate read from the site's own file goes through the loader, which finds it
      // loaded only while the file is as it was read.
      const bool siteFile = projectInput().SVEBY16 <= 0 && site >= 0 && MyClimate().SiteNrLoaded == site;
      if (MyClimate().SiteNr != site || projectInput().SVEBY16 != svebyBefore || siteFile) LoadClimateFile(site);
      return true;
    });
    if (!read) {
      FailureTail(true);
      return 1;
    }
    st.Pl_LoadAborted = 0;
    MarkLoadedProjectUnchanged();
    st.Pl_OpenBroughtIntoRange = st.Pl_ReadBroughtIntoRange;
    if (!Quiet()) CloseInformation();
    return 1;
  } catch (const std::exception&) {
    FailureTail(true);
    return 1;
  }
}

bool IsTemplateName(const std::string& path) { return UCase(Right(path, 3)) != "QN7"; }

void LoadInTheFormatOfItsName(Integer Mode) {
  if (IsTemplateName(appState().Ps_AktuelProjectFile)) {
    LoadTemplateFile();
  } else {
    LoadCurrentProject(Mode);
  }
}

Integer LoadCurrentProject(Integer Mode) {
  StorageState& st = storageState();
  if (!StartLoad()) return 1;
  const std::string path = appState().Ps_AktuelProjectFile;
  std::error_code ec;
  const bool exists = !path.empty() && std::filesystem::is_regular_file(path, ec);
  if (ec && ec != std::errc::no_such_file_or_directory) {
    MsgBox(OpenText(1447) + path, vbOKOnly, OpenText(1446));
    st.Pl_LoadAborted = -1;
    return 1;
  }
  if (!exists) {
    MsgBox(OpenText(1445) + "\r" + path + " !", vbOKOnly, OpenText(1446));
    st.Pl_LoadFileError = -1;
    st.Pl_LoadAborted = -1;
    return 1;
  }
  try {
    OpenProjectFile(path, Mode);
  } catch (const std::exception&) {
    FailureTail(!Quiet());
  }
  return 1;
}

Integer OpenFileByPath(const std::string& Path, Integer ShowChecks, Integer Mode) {
  StorageState& st = storageState();
  AppState& app = appState();
  if (RefusedWhileNoticeWaits() || RefusedWhileRunUnderWay()) return 0;
  st.Pl_FileOpened = 0;

  std::error_code ec;
  if (Path.empty() || !std::filesystem::exists(Path, ec)) return 0;
  const std::filesystem::path entry(Path);
  const std::string name = entry.filename().string();
  const std::string folder = entry.parent_path().string();
  AdressSpec& projects = popt().Adress().Project();
  if (!folder.empty() && projects.Update != 0) projects.Dir = folder;

  // What a failed load must leave as it was.
  const std::string previousPath = app.Ps_AktuelProjectFile;
  const std::string previousLoaded = st.Ps_LoadedFilePath;
  const std::string previousName = st.Ps_AktuelFileName;
  const double previousSaved = app.Pv_SavedChangeTime;
  const std::string previousTitle = app.Ps_ProjectFileTitle;
  const std::string previousShownName = app.Ps_ProjectFileName;

  st.Ps_AktuelFileName = name;
  st.Ps_LoadedFilePath = Path;
  app.Ps_AktuelProjectFile = Path;
  // The result window and the save dialog name the project by these; left alone they would
  // keep naming the project opened before.
  app.Ps_ProjectFileTitle = name;
  app.Ps_ProjectFileName = Path;

  LoadInTheFormatOfItsName(Mode);
  if (st.Pl_LoadAborted != 0) {
    app.Ps_AktuelProjectFile = previousPath;
    st.Ps_LoadedFilePath = previousLoaded;
    st.Ps_AktuelFileName = previousName;
    app.Pv_SavedChangeTime = previousSaved;
    app.Ps_ProjectFileTitle = previousTitle;
    app.Ps_ProjectFileName = previousShownName;
    return 0;
  }
  // Events during the load's notice may have pointed the path elsewhere. The results of the
  // project before are dropped only now that another one replaced it.
  app.Ps_AktuelProjectFile = Path;
  YearResult().SetNew();
  popt().SetMemory(Path);
  const ProjectOpenLinks& links = projectOpenLinks();
  const auto& activate = Mode == 2 ? links.ActivatePresent : links.Activate;
  if (activate) activate(ShowChecks != 0);
  if (ShowChecks != 0 && links.CloseResultStorePanel) links.CloseResultStorePanel();
  if (projects.Update == 1 && !folder.empty()) projects.Dir = folder;
  st.Pl_FileOpened = 1;
  return 0;
}

std::string NotAProjectFileText(const std::string& path) { return Replace(OpenText(kNotAProjectFileText), "%1", path); }

}  // namespace qn7
