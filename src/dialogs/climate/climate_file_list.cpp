#include "dialogs/climate/climate_file_list.h"

#include <cmath>
#include <exception>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "model/climate/climate_class.h"
#include "model/climate/climate_loader.h"
#include "model/project_input.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/file_system.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/adress.h"
#include "settings/binary_primitives.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

struct OldSite {
  const char* file;
  Single lat, lon, temp;
  const char* name;
  Integer description;
  const char* display;
};

constexpr OldSite kOldSites[kOldSiteRows] = {
    {"malmo.klm", 55.72f, -13.22f, 8.0f, "Malmö version 2000", 1235, "MALMÖ"},
    {"vaxjo.klm", 56.93f, -14.73f, 6.5f, "Växjö version 2000", 1237, "VÄXJÖ"},
    {"goteborg.klm", 57.7f, -12.0f, 7.9f, "Göteborg version 2000", 1240, "GÖTEBORG"},
    {"stokholm.klm", 59.35f, -18.07f, 6.6f, "Stockholm version 2000", 1235, "STOCKHOLM"},
    {"borlange.klm", 60.48f, -15.3f, 4.6f, "Borlänge version 2000", 1245, "BORLÄNGE"},
    {"ostersnd.klm", 63.2f, -14.64f, 2.7f, "Östersund version 2000", 1248, "ÖSTERSUND"},
};

constexpr Integer kFolderMissingBefore = 5060;
constexpr Integer kFolderMissingAfter = 5061;
constexpr Integer kUnknownOldFile = 2943;
constexpr Integer kSiteNotListed = 2944;
constexpr Integer kTooManyFiles = 9900;

std::string ListText(Integer n) { return popt().Language().Strings(n); }

std::string ListPath(const std::string& folder, const std::string& name) {
  return (std::filesystem::path(folder) / name).string();
}

bool IsClimateName(const std::string& name) {
  const std::string u = UCase(name);
  return u.find(".KLM") != std::string::npos || u.find(".CLM") != std::string::npos;
}

Long LeadingNumber(const std::string& fileName) {
  Long n = 0;
  std::size_t i = 0;
  for (; i < fileName.size() && fileName[i] >= '0' && fileName[i] <= '9' && n < 100000000; ++i)
    n = n * 10 + (fileName[i] - '0');
  return i > 0 ? n : 0;
}

// The head of a current-format file; a damaged head leaves what was read and is reported by
// the caller as a read error of that file.
void ReadClimateHead(SiteEntry& row) {
  const int f = FreeFile();
  Open(row.FullPath, OpenMode::Binary, f, OpenAccess::Read);
  try {
    row.IdText = ReadFileString(f);
    row.SiteNr = CLng(NumValue(std::string_view(row.IdText)));
    // Our climate files name the site in their id and carry its number in front of the file
    // name, where the loader looks for it.
    if (row.SiteNr == 0) row.SiteNr = LeadingNumber(row.FileName);
    Get(f, row.Latitud);
    Single east = 0;
    Get(f, east);
    // The files keep longitudes positive east, as the climate does; the site table shows east
    // negative.
    row.Longitud = -east;
    Get(f, row.Temp);
    row.Name = ReadFileString(f);
    row.Description = ReadFileString(f);
  } catch (...) {
    Close(f);
    throw;
  }
  Close(f);
}

std::string DescriptionFile(const std::string& fullPath) {
  const std::string stem = fullPath.size() >= 4 ? fullPath.substr(0, fullPath.size() - 4) : fullPath;
  return stem + " [" + popt().Language().DefinedLanguage + "].cod";
}

}  // namespace

const std::string& OldSiteDisplayName(int row) {
  static const std::array<std::string, kOldSiteRows> names = {kOldSites[0].display, kOldSites[1].display,
                                                               kOldSites[2].display, kOldSites[3].display,
                                                               kOldSites[4].display, kOldSites[5].display};
  return names.at(static_cast<std::size_t>(row));
}

void ClimateFileList::Say(const std::string& text) {
  if (said_.insert(text).second) MsgBox(text, vbOKOnly);
}

bool ClimateFileList::Listed(int row, bool oldSites) const {
  return row < kOldSiteRows ? oldSites : !oldSites;
}

Integer ClimateFileList::RowAt(int position) const {
  if (position < 0 || position > 1000) return -1;
  return ListMap[static_cast<std::size_t>(position)];
}

void ClimateFileList::FillList(FormAccess& form) {
  const bool oldSites = form.Value("Läge") == 1;
  form.Clear("Ortlista");
  int position = 0;
  for (int i = 0; i <= LastRow; ++i) {
    if (!Listed(i, oldSites)) continue;
    form.AddItem("Ortlista", Rows[i].Name);
    ListMap[static_cast<std::size_t>(position++)] = static_cast<Integer>(i);
  }
}

bool ClimateFileList::ReadClimateFileList(FormAccess& form) {
  const std::string folder = popt().Adress().Climate().Dir;
  std::error_code error;
  if (folder.empty() || std::filesystem::is_empty(folder, error) || error) {
    MsgBox(ListText(kFolderMissingBefore) + " " + folder + " " + ListText(kFolderMissingAfter), vbOKOnly);
    return false;
  }

  const std::string klm = ListPath(folder, "klm");
  for (std::string name = Dir(ListPath(klm, "*.klm")); !name.empty() && IsClimateName(name); name = Dir()) {
    const Long bytes = FileLen(ListPath(klm, name));
    if (bytes != kOldClimateFileBytes && bytes != kOldClimateFileWithGlassSetsBytes) continue;
    const std::string lower = LCase(name);
    int row = -1;
    for (int r = 0; r < kOldSiteRows; ++r)
      if (lower == kOldSites[r].file) row = r;
    if (row < 0) {
      Say(ListText(kUnknownOldFile) + name + " ?");
      continue;
    }
    SiteEntry& e = Rows[static_cast<std::size_t>(row)];
    const OldSite& s = kOldSites[row];
    e.IdText = name, e.SiteNr = row, e.Latitud = s.lat, e.Longitud = s.lon, e.Temp = s.temp, e.Name = s.name;
    e.Description = ListText(s.description);
  }

  // The listing is taken whole first: reading a file's head must not disturb it.
  std::vector<std::string> names;
  for (std::string name = Dir(ListPath(folder, "*.clm")); !name.empty() && IsClimateName(name); name = Dir())
    names.push_back(name);
  LastRow = kOldSiteRows - 1;
  LeftOut = 0;
  for (const std::string& name : names) {
    const std::string path = ListPath(folder, name);
    if (FileLen(path) == kOldClimateFileBytes) continue;
    if (LastRow + 1 >= kSiteTableRows) {
      ++LeftOut;
      continue;
    }
    SiteEntry& e = Rows[static_cast<std::size_t>(++LastRow)];
    e = SiteEntry{};
    e.FullPath = path, e.FileName = name;
    try {
      ReadClimateHead(e);
    } catch (const RuntimeError&) {
      // A damaged head lists the file under its name, with no site number it could be taken by.
      e.Name = name;
      e.SiteNr = 0;
    }
  }
  if (LeftOut > 0) Say(ListText(kTooManyFiles) + " " + std::to_string(LeftOut));

  for (int i = kOldSiteRows; i <= LastRow; ++i) {
    SiteEntry& e = Rows[static_cast<std::size_t>(i)];
    std::ifstream in(DescriptionFile(e.FullPath), std::ios::binary);
    if (!in) continue;
    std::string text, line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      text += line + "\r";
    }
    e.Description = text;
  }

  const ClimateClass& climate = MyClimate();
  // The project's own site, also when its climate could not be loaded and another one is in
  // force: that other climate's row, chosen beforehand, would go into the project at OK.
  const bool otherClimate = ClimateIsNotTheProjectsSite();
  const ProjectInput& in = projectInput();
  const Long site = otherClimate ? in.Kv_ProjectSiteNr : climate.SiteNr;
  const double old = site < kOldSiteRows ? 1 : 0;
  if (form.Value("Läge") != old)
    form.SetValue("Läge", old);  // its click fills the list
  else
    FillList(form);

  CurrentRow = -1;
  if (site > 5) {
    for (int i = kOldSiteRows; i <= LastRow; ++i)
      if (Rows[static_cast<std::size_t>(i)].SiteNr == site) {
        CurrentRow = static_cast<Integer>(i);
        break;
      }
  } else if (site >= 0) {
    CurrentRow = static_cast<Integer>(site);
  }
  DisplayName = otherClimate ? in.Kv_ProjectSiteText.at(3) : climate.Name;
  if (otherClimate) {
    // Its file missing, the site has no row to choose: nothing is chosen until the user does.
    Say(OtherClimateLine1() + "\n" + OtherClimateLine2());
  } else if (CurrentRow == -1) {
    Say(ListText(kSiteNotListed) + " " + CStr(climate.SiteNr) + " " + climate.Name + ")");
    CurrentRow = 0;
  }
  return true;
}

}  // namespace qn7
