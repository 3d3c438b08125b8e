#pragma once
// The climate download window DownloadClimateForm ("Ladda ner klimat"): the test years ticked
// are fetched from the maker's download site (the UpdateSite setting; with none nothing is
// offered), each as a zip archive with a detached signature beside it, into the program's
// private download folder. An archive is opened only when its signature is the maker's, and
// only its plain climate files are unpacked, into the year's folder of the climate folder.
// Nothing downloaded is run, and nothing is waited for.
#include <functional>
#include <string>

#include "platform/form_access.h"

namespace qn7 {

inline constexpr char kDownloadClimateFormName[] = "DownloadClimateForm";
inline constexpr int kDownloadYears = 4;

struct DownloadYear {
  int year;
  const char* archive;   // file name on the site, in the download folder
  const char* folder;    // the year's folder in the climate folder
  const char* progress;  // label text while it is fetched
};
const DownloadYear& DownloadYearOf(int element);

enum class DownloadOutcome {
  Installed,     // fetched, checked and unpacked
  OldCopyKept,   // an earlier download could not be removed: not fetched
  NotFetched,    // no answer, a failure status or no site
  Unsigned,      // the signature is missing or not the maker's
  Refused,       // not a zip archive, or it holds something else than plain climate files
  NotWritten,    // the year's folder could not be written
};

class DownloadClimateDialog {
 public:
  // Set by the window: the events of the label changes, and the site window's load again.
  std::function<void()> DoEvents;
  std::function<void()> RefreshSiteWindow;

  // Whether the download can be offered at all (a site is set).
  static bool Offered();
  // OK: every ticked year in order, then the site window's refresh. The window is closed by the
  // caller afterwards.
  void ok_Click(FormAccess& form);
  // One year: fetched, checked, unpacked. Failures are reported by the caller.
  DownloadOutcome Dos(int element);

  // The outcome of each element at the last OK (Installed for years not ticked).
  DownloadOutcome Last[kDownloadYears] = {};
};

// Whether an archive entry may be unpacked: a plain file name (no folder part, not absolute, no
// "..") of a climate file kind, and no link.
bool ClimateArchiveEntryAllowed(const std::string& name, bool link);

}  // namespace qn7
