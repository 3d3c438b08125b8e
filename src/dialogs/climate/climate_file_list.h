#pragma once
// The climate-file list of the two site selection windows: the six version-2000 sites of the
// climate folder's "klm" folder (rows 0-5) and every current-format climate file (*.clm, rows 6
// onward) with its head and its description in the user-interface language; the list box
// `Ortlista` and the check box `Läge` of the window; the row of the project's current site.
// The folder is read again at every activation.
#include <array>
#include <set>
#include <string>

#include "model/climate/climate_year_generator.h"
#include "platform/form_access.h"
#include "runtime/types.h"

namespace qn7 {

struct SiteEntry {
  std::string IdText;
  std::string FileName;
  std::string FullPath;
  Single Latitud = 0;   // degrees north
  Single Longitud = 0;  // degrees, east longitudes negative
  Single Temp = 0;      // annual mean, degC
  std::string Name;
  std::string Description;
  Long SiteNr = 0;
};

inline constexpr int kSiteTableRows = 1000;
inline constexpr int kOldSiteRows = 6;
// The size of a version-2000 climate file; a ".clm" of this size is never read as current-format.
inline constexpr Long kOldClimateFileBytes = 4720;
// A version-2000 file that carries the curves of every glass set, as the shipped ones do.
inline constexpr Long kOldClimateFileWithGlassSetsBytes = kClassicTablePartWithGlassSetsBytes;

class ClimateFileList {
 public:
  // The whole read (folder check, rows, descriptions, `Läge`, list, current row). False when the
  // climate folder is missing or empty: reported, and the window is to close.
  bool ReadClimateFileList(FormAccess& form);
  // The list as `Läge` chooses: the rows in row order, the list map beside them.
  void FillList(FormAccess& form);
  // Whether row i is listed for the state of `Läge`.
  bool Listed(int row, bool oldSites) const;
  // The row at a list position; -1 for none.
  Integer RowAt(int position) const;

  std::array<SiteEntry, kSiteTableRows> Rows{};
  Integer LastRow = kOldSiteRows - 1;
  std::array<Integer, 1001> ListMap{};
  Integer CurrentRow = -1;
  std::string DisplayName;
  // Current-format files the table had no room for at the last read.
  int LeftOut = 0;

 private:
  // A message of the read is shown once per list: every activation reads the folder again, and
  // closing a message box activates the window.
  void Say(const std::string& text);
  std::set<std::string> said_;
};

// The display names of the six version-2000 sites, in row order ("MALMÖ" ...).
const std::string& OldSiteDisplayName(int row);

}  // namespace qn7
