#include "storage/import_parts.h"

#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include "runtime/convert.h"
#include "model/envelope/building_sheild_class.h"
#include "model/envelope/um_class.h"
#include "model/geometry/omgivning.h"
#include "model/loads/shema.h"
#include "model/project.h"
#include "model/project_input.h"
#include "model/run/run_tables.h"
#include "common/app_state.h"
#include "storage/change_stamp.h"
#include "storage/project_open.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "storage/storage_links.h"

namespace qn7 {

namespace {

constexpr Integer kProjectFilter = 215;
constexpr Integer kOpenProjectTitle = 220;
constexpr Integer kNothingImportedText = 9287;

// The versions the project reader accepts as a project file at all.
constexpr Single kImportLowestProjectVersion = 199500.0f;
constexpr Single kImportHighestProjectVersion = 300000.0f;

void ReportUnreadable(const std::string& path) {
  MsgBox(Replace(popt().Language().Strings(kNothingImportedText), "%1", path), vbExclamation);
}

// The format version at the start of the file; nullopt when there are not four bytes to read.
std::optional<Single> ImportFileLeadingVersion(const std::string& path) {
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  unsigned char b[4];
  if (!in.read(reinterpret_cast<char*>(b), 4)) return std::nullopt;
  const std::uint32_t bits = std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 |
                             std::uint32_t{b[3]} << 24;
  Single v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

void TakeGeneral(ProjectInput& to, const ProjectInput& from) {
  BvInput& bv = to.bv;
  const BvInput& f = from.bv;
  bv.Bv_Wallalfa = f.Bv_Wallalfa;
  bv.Bv_Flooralfa = f.Bv_Flooralfa;
  bv.Bv_Roofalfa = f.Bv_Roofalfa;
  bv.Bv_Basealfa = f.Bv_Basealfa;
  bv.Bv_Wallsunheat = f.Bv_Wallsunheat;
  bv.Bv_Roofsunheat = f.Bv_Roofsunheat;
  bv.Bv_Walldeep = f.Bv_Walldeep;
  bv.Bv_Roofdeep = f.Bv_Roofdeep;
  for (int i = 0; i <= 3; ++i) {
    bv.Bv_PortArea.at(i) = f.Bv_PortArea.at(i);
    bv.Bv_PortUVal.at(i) = f.Bv_PortUVal.at(i);
    bv.Bv_PortFlag.at(i) = f.Bv_PortFlag.at(i);
    bv.Bv_Floor.at(i) = f.Bv_Floor.at(i);
    bv.Bv_Base.at(i) = f.Bv_Base.at(i);
    bv.Bv_Base_Wall.at(i) = f.Bv_Base_Wall.at(i);
  }
  bv.Bv_Base.at(4) = f.Bv_Base.at(4);
  for (int i = 0; i <= 8; ++i) bv.Bv_Roof.at(i) = f.Bv_Roof.at(i);
  bv.Bv_BaseFloor_AirInfluence = f.Bv_BaseFloor_AirInfluence;
  to.bl.Bl_BaseArea = from.bl.Bl_BaseArea;
  to.pv.Pl_NoSimp = from.pv.Pl_NoSimp;
  to.pv.Pv_SimpVal = from.pv.Pv_SimpVal;
  bv.Bv_Leaking = f.Bv_Leaking;
  bv.Bv_Leaking2 = f.Bv_Leaking2;
  to.bl.Bl_Vind = from.bl.Bl_Vind;
  bv.Bv_VOLYM = f.Bv_VOLYM;
  bv.Bv_Totalyta = f.Bv_Totalyta;
  bv.Bv_HeavySelect = f.Bv_HeavySelect;
  bv.Bv_HeavySelectValue = f.Bv_HeavySelectValue;
  to.lv.Lv_MaxStoreEffekt = from.lv.Lv_MaxStoreEffekt;
}

void TakeFacades(ProjectInput& to, const ProjectInput& from) {
  BvInput& bv = to.bv;
  const BvInput& f = from.bv;
  // The taken walls count as not edited here.
  to.pv.Pl_WallChange = 0;
  bv.Bv_Wallalfa = f.Bv_Wallalfa;
  bv.Bv_Walldeep = f.Bv_Walldeep;
  bv.Bv_Wallsunheat = f.Bv_Wallsunheat;
  for (int k = 0; k <= 2; ++k) {
    to.bl.Bl_Wall.at(k) = from.bl.Bl_Wall.at(k);
    for (int d = 0; d <= 3; ++d) bv.Bv_Wall(d, k) = f.Bv_Wall(d, k);
  }
  to.pv.Pl_NoSimp = from.pv.Pl_NoSimp;
  to.pv.Pv_SimpVal = from.pv.Pv_SimpVal;
}

void TakeWindows(ProjectInput& to, const ProjectInput& from) {
  to.pv.Pl_WindowChange = -1;
  for (int k = 0; k <= 2; ++k) {
    to.bl.Bl_Window.at(k) = from.bl.Bl_Window.at(k);
    for (int d = 0; d <= 3; ++d) to.bv.Bv_Window(d, k) = from.bv.Bv_Window(d, k);
  }
  to.lv.Lv_InternalShade = from.lv.Lv_InternalShade;
}

void TakeSolarShadings(ProjectInput& to, const ProjectInput& from) {
  BvInput& bv = to.bv;
  const BvInput& f = from.bv;
  for (int i = 0; i <= 3; ++i) to.bl.Bl_Avskuggning.at(i) = from.bl.Bl_Avskuggning.at(i);
  for (int i = 0; i <= 5; ++i) bv.Bv_ShadeStandard.at(i) = f.Bv_ShadeStandard.at(i);
  for (int j = -1; j <= 4; ++j)
    for (int s = 0; s <= 1; ++s) {
      bv.Bv_ShadeOnTemp(j, s) = f.Bv_ShadeOnTemp(j, s);
      bv.Bv_ShadeFaktorDir(j, s) = f.Bv_ShadeFaktorDir(j, s);
      bv.Bv_ShadeFaktorDiff(j, s) = f.Bv_ShadeFaktorDiff(j, s);
    }
}

}  // namespace

void TakeProjectPart(Project& other, const std::string& part) {
  const bool all = part == "All";
  const bool facades = all || part == "Facades";
  const bool windows = all || part == "Windows";
  const bool shadings = all || part == "Solarshadings";
  const bool bridges = all || part == "Thermalbridge";
  Project& project = CurrentProject();
  // A part the other project never made is taken as a fresh one.
  Project& from = other;

  // Everything is put together on copies first, so that an error takes nothing.
  ProjectInput input = project.input.get();
  const ProjectInput& source = from.input.get();
  if (all) TakeGeneral(input, source);
  if (facades) TakeFacades(input, source);
  if (windows) TakeWindows(input, source);
  if (shadings) TakeSolarShadings(input, source);
  BuildingSheild_Class shield;
  if (all) {
    shield = project.shield.get();
    shield.CopyOf(from.shield.get());
  }
  UmClass um;
  if (bridges) {
    um = project.um.get();
    um.CopyOf(from.um.get());
  }

  project.input.get() = std::move(input);
  if (facades) {
    // The construction summary's preview of the walls and their heaviness belongs to the walls
    // that were replaced; the next run works both out again.
    runTables().Lv_EnvelopeUA.at(6) = 0.0f;
    runTables().Rv_TotalTyngd = 0.0f;
    appState().Ps_ActiveEnvelopeDialog = 0;
  }
  if (all) {
    project.shield.get() = std::move(shield);
    project.surroundings.get().ByggnadsVinkel = from.surroundings.get().ByggnadsVinkel;
  }
  if (bridges) project.um.get() = std::move(um);
}

bool ImportFromOtherProject(const std::string& part) {
  Language& texts = popt().Language();
  FileDialogRequest request;
  request.initialFolder = popt().Adress().Project().Dir;
  request.fileName = "*.qn7";
  request.filter = texts.Strings(kProjectFilter);
  request.defaultExt = "qn7";
  request.filterIndex = 1;
  request.title = texts.Strings(kOpenProjectTitle);
  request.flags = cdlOFNFileMustExist | cdlOFNHideReadOnly;
  const FileDialogResult chosen = ShowOpen(request);
  if (chosen.cancelled) return false;

  BusyPointer busy;
  const std::string path = chosen.fileName.string();
  if (path.empty()) return false;

  // A file that is no project file at all is named as such before anything is read.
  const std::optional<Single> version = ImportFileLeadingVersion(path);
  if (version && !(*version >= kImportLowestProjectVersion && *version <= kImportHighestProjectVersion)) {
    MsgBox(NotAProjectFileText(path), vbOKOnly);
    return false;
  }

  // The other project is read on a fresh project of its own, so that nothing of the open project
  // changes while it is read, nor when it cannot be read. Only a file read to its end gives a
  // part: one that stops on the way would hand over a mix of its values and empty ones.
  const auto& read = storageLinks().ReadProjectIntoScratch;
  Project other;
  try {
    if (!read) {
      ReportUnreadable(path);
      return false;
    }
    const int result = read(path, other);
    // Result 2 has shown the reader's own notice of where it lost step.
    if (result == 1) ReportUnreadable(path);
    if (result != 0) return false;
    TakeProjectPart(other, part);
  } catch (const std::exception&) {
    ReportUnreadable(path);
    return false;
  }
  MarkProjectChanged();
  return true;
}

}  // namespace qn7
