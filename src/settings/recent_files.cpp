// The recent project files of the settings object and the main window's recent-file menu.
#include "settings/recent_files.h"

#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "platform/form_access.h"
#include "settings/program_settings.h"
#include "settings/settings_links.h"

namespace qn7 {

namespace {

constexpr int kMenuEntries = 15;
constexpr Long kFolderShown = 60;

}  // namespace

std::string& FileMemmoryAreasTable::operator()(int kind, int entry) {
  // Both upper bounds are valid indexes, as cells_ has one element more than each: kind 3 and
  // entry 25 pass, kind 4 does not.
  if (kind < 0 || kind > kKinds || entry < 0 || entry > kEntries) throw RuntimeError(Err::SubscriptOutOfRange);
  return cells_[static_cast<std::size_t>(kind)][static_cast<std::size_t>(entry)];
}

RecentFileParts SplitRecentFile(const std::string& entry) {
  RecentFileParts parts;
  // Text without a separator has no folder, and its caption is the entry unchanged, ending
  // included.
  const std::size_t sep = entry.find_last_of("\\/");
  if (sep == std::string::npos) {
    parts.fileName = entry;
    parts.caption = entry;
    return parts;
  }
  parts.folder = entry.substr(0, sep);
  parts.fileName = entry.substr(sep + 1);
  std::string name = parts.fileName;
  // Only the caption loses the ending: "C:\Jobs\Hall.qn7" gives the file name "Hall.qn7" and the
  // caption "Hall (C:\Jobs)".
  if (UCase(Right(name, 4)) == ".QN7") name = Left(name, Len(name) - 4);
  if (Len(parts.folder) > kFolderShown)
    parts.caption = name + " (" + Left(parts.folder, kFolderShown) + "...)";
  else
    parts.caption = name + " (" + parts.folder + ")";
  return parts;
}

// Puts the path at place 1 of the list, which counts from 1, and returns where it stood before: -1
// when it was new, 0 when the list may hold nothing. Letter case is ignored in the search.
Integer ProgramSettings::SetMemory(const std::string& path) {
  const Long max = projectFileMemoryNrMax_;
  if (max == 0) return 0;
  Integer found = -1;
  try {
    const std::string wanted = UCase(path);
    for (Long p = 1; p <= ProjectFileMemoryNrAct; ++p) {
      if (UCase(ProjectFileMemoryStore(static_cast<int>(p))) == wanted) {
        found = static_cast<Integer>(p);
        break;
      }
    }
    if (max == 1) {
      ProjectFileMemoryNrAct = 1;
      ProjectFileMemoryStore(1) = path;
    } else if (found != -1) {
      // Goes downwards so that no entry is overwritten before it is copied. With A, B, C and C
      // found at 3, B moves to 3 and A to 2, then C goes to 1.
      for (int k = found - 1; k >= 1; --k) ProjectFileMemoryStore(k + 1) = ProjectFileMemoryStore(k);
      ProjectFileMemoryStore(1) = path;
    } else {
      // A full list does not grow, so its last entry is overwritten: with room for 3, A, B, C and
      // a new D become D, A, B.
      if (ProjectFileMemoryNrAct < max) ++ProjectFileMemoryNrAct;
      for (int k = static_cast<int>(ProjectFileMemoryNrAct) - 1; k >= 1; --k)
        ProjectFileMemoryStore(k + 1) = ProjectFileMemoryStore(k);
      SetProjectFileMemory(1, path);
    }
    if (settingsLinks().MarkProjectUnchanged) settingsLinks().MarkProjectUnchanged();
  } catch (const RuntimeError&) {
    // The list keeps what was done; the caller goes on with the place found.
  }
  return found;
}

Long ProgramSettings::SetIndivid(FormAccess& mainWindow, FileMemmoryAreasTable& areas) {
  try {
    if (ProjectFileMemoryNrAct == 0) {
      mainWindow.SetVisible("LineBeforLast", false);
      mainWindow.SetVisible("LineBeforLastdesc", false);
      for (int i = 1; i <= kMenuEntries; ++i) mainWindow.SetVisible({"MNUFile_last", i}, false);
      return 0;
    }
    mainWindow.SetVisible("LineBeforLast", true);
    mainWindow.SetVisible("LineBeforLastdesc", true);
    int i = 1;
    while (i <= ProjectFileMemoryNrAct) {
      const std::string entry = ProjectFileMemoryStore(i);
      if (entry.empty()) {
        // Closes the gap and leaves i as it is, so that the entry moved into this place is looked
        // at next. The shrinking count ends the loop even when the remaining entries are empty.
        for (int k = i; k < ProjectFileMemoryNrAct; ++k) ProjectFileMemoryStore(k) = ProjectFileMemoryStore(k + 1);
        --ProjectFileMemoryNrAct;
        continue;
      }
      const RecentFileParts parts = SplitRecentFile(entry);
      mainWindow.SetVisible({"MNUFile_last", i}, true);
      mainWindow.SetCaption({"MNUFile_last", i}, parts.caption);
      areas(1, i) = entry;
      areas(2, i) = parts.folder;
      areas(3, i) = parts.fileName;
      ++i;
    }
    // Starts from the count left after empty entries were dropped, so the menu lines they would
    // have used are hidden too.
    for (int k = static_cast<int>(ProjectFileMemoryNrAct) + 1; k <= kMenuEntries; ++k)
      mainWindow.SetVisible({"MNUFile_last", k}, false);
  } catch (const RuntimeError&) {
    // A window without the expected menus: what was set stays.
  }
  return 0;
}

}  // namespace qn7
