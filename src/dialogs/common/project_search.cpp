#include "dialogs/common/project_search.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "common/app_state.h"
#include "common/path_helpers.h"
#include "model/project.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/file_system.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "settings/storage_state.h"
#include "storage/storage_links.h"

namespace qn7 {

namespace {

// The versions the project reader reads.
constexpr Single kOldestPreviewVersion = 199801.0f;
constexpr Single kNewestPreviewVersion = 300000.0f;
// From this version on the climate is stored as texts, before it as a site number.
constexpr Single kSiteTextsVersion = 200201.0f;

// The program-wide values a read of a project file touches beyond the project it reads into;
// a preview gives each its value back, and reads as a quiet, unattended load: no forced version
// taken, and the notices and questions of the reader and of the records it reads (a damaged
// file has several) answered by their default buttons unseen.
class PreviewGuard {
 public:
  explicit PreviewGuard(bool stopAtClimate = false)
      : storage_(storageState()), autoCalc_(appState().AutoCalcActive), message_(appState().Ps_LastFileMessage) {
    head.stopAtClimate = stopAtClimate;
    StorageState& st = storageState();
    st.Ps_QuietLoad = -1;
    st.Pv_ForcedFileVersion = 0;
    appState().AutoCalcActive = 1;
    projectFileHeadNote() = &head;
  }
  ~PreviewGuard() {
    projectFileHeadNote() = nullptr;
    storageState() = storage_;
    appState().AutoCalcActive = autoCalc_;
    appState().Ps_LastFileMessage = message_;
  }
  PreviewGuard(const PreviewGuard&) = delete;
  PreviewGuard& operator=(const PreviewGuard&) = delete;

  ProjectFileHead head;

 private:
  StorageState storage_;
  Integer autoCalc_;
  std::string message_;
  ScriptedMessageBoxProvider unseen_;
  ScopedMessageBoxProvider unseenScope_{unseen_};
};

// The first field of the file, or nothing when it is shorter than one.
std::optional<Single> StoredVersion(const std::string& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(std::filesystem::path(path), ec);
  if (ec || size < 4) return std::nullopt;
  const int fn = FreeFile();
  Open(path, OpenMode::Binary, fn, OpenAccess::Read);
  Single version = 0.0f;
  Get(fn, version);
  Close(fn);
  return version;
}

}  // namespace

std::optional<std::string> OldSiteName(Integer siteNumber) {
  static const char* const kSites[] = {"MALMÖ", "VÄXJÖ", "GÖTEBORG", "STOCKHOLM", "BORLÄNGE", "ÖSTERSUND"};
  if (siteNumber < 0 || siteNumber > 5) return std::nullopt;
  return std::string(kSites[siteNumber]);
}

ProjectPreview PreviewProjectFile(const std::string& path) {
  ProjectPreview preview;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(std::filesystem::path(path), ec)) return preview;
  preview.Datum = Format(FileDateTime(path), "yyyy/mm/dd hh:nn:ss");
  preview.outcome = ProjectPreview::Outcome::NotProjectFile;
  try {
    const std::optional<Single> version = StoredVersion(path);
    if (!version || !(*version >= kOldestPreviewVersion && *version <= kNewestPreviewVersion)) return preview;
    Project scratch;
    PreviewGuard guard;
    const auto& read = storageLinks().ReadProjectIntoScratch;
    if (!read || read(path, scratch) != 0) return preview;
    const double whole = std::floor(static_cast<double>(*version) / 100.0);
    preview.MainVersion = CStr(whole);
    preview.PartVersion = CStr(static_cast<double>(*version) - 100.0 * whole);
    preview.head = guard.head;
    if (*version >= kSiteTextsVersion) {
      preview.ClimateFilename = guard.head.siteTexts.at(0);
      preview.Actklimatort = guard.head.siteTexts.at(1);
    } else {
      preview.Actklimatort = OldSiteName(guard.head.siteNumber);
    }
    preview.outcome = ProjectPreview::Outcome::Shown;
  } catch (const RuntimeError&) {
    // A file that cannot be read to its end is no project file to preview.
    preview.outcome = ProjectPreview::Outcome::NotProjectFile;
  }
  return preview;
}

std::string ClimateKeyOfProjectFile(const std::string& path, Project& scratch) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(std::filesystem::path(path), ec)) return {};
  const auto& read = storageLinks().ReadProjectIntoScratch;
  if (!read) return {};
  PreviewGuard guard(true);
  try {
    read(path, scratch);
  } catch (const ClimateIdentityNoted&) {
    const ProjectFileHead& head = guard.head;
    std::string key = std::to_string(head.generation) + '\n' + std::to_string(head.testYearSite) + '\n' +
                      head.testYearSiteName + '\n' + std::to_string(head.siteNumber);
    for (const std::string& t : head.siteTexts) key += '\n' + t;
    return key;
  } catch (...) {
  }
  return {};
}

}  // namespace qn7
