#include "model/climate/standard_site_table.h"

#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "runtime/file_lookup.h"
#include "runtime/file_system.h"  // CurDir
#include "runtime/file_thread_rule.h"
#include "model/climate/sveby16_data_class.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

namespace fs = std::filesystem;

// A folder as it stood: whether it was there and when its entries last changed.
struct FolderStamp {
  fs::path path;
  bool exists = false;
  fs::file_time_type written{};
  bool operator==(const FolderStamp&) const = default;
};

FolderStamp StampOf(const fs::path& path) {
  FolderStamp s;
  s.path = path;
  const PathLook look = LookAtPath(path);
  s.exists = look.type == fs::file_type::directory;
  if (s.exists) s.written = look.written;
  return s;
}

// The folders whose entries decide the table: the program folder and its climate folder (where
// the data-set folders are found, whatever their letters' case) and each data-set folder found.
std::vector<FolderStamp> StampsOf(const std::string& base, const SVEBY16_DataClass& table) {
  std::vector<fs::path> folders = {ResolvePathNoCase(ToNativePath(base.empty() ? std::string(".") : base))};
  folders.push_back(ResolvePathNoCase(folders.front() / "Climate"));
  for (int g = 0; g <= SVEBY16_DataClass::kMaxGeneration; ++g) {
    if (table.Fileplace(g).empty()) continue;
    const fs::path found = ResolvePathNoCase(ToNativePath(table.Fileplace(g)));
    std::error_code ec;
    if (fs::is_directory(found, ec)) folders.push_back(found);
  }
  std::vector<FolderStamp> stamps;
  for (const fs::path& f : folders) stamps.push_back(StampOf(f));
  return stamps;
}

bool Unchanged(const std::vector<FolderStamp>& stamps) {
  for (const FolderStamp& s : stamps)
    if (!(StampOf(s.path) == s)) return false;
  return true;
}

// A change this close before the listing may share its modification time with a later one.
bool RecentlyChanged(const std::vector<FolderStamp>& stamps) {
  const fs::file_time_type settled = fs::file_time_type::clock::now() - std::chrono::seconds(2);
  for (const FolderStamp& s : stamps)
    if (s.exists && s.written >= settled) return true;
  return false;
}

struct KeptTable {
  std::mutex guard;
  std::string base;  // the program folder, made absolute
  std::unique_ptr<const SVEBY16_DataClass> table;
  std::vector<FolderStamp> stamps;
  bool sure = false;
  std::uint64_t builds = 0;
};

KeptTable& Kept() {
  static KeptTable kept;
  return kept;
}

}  // namespace

std::unique_ptr<SVEBY16_DataClass> StandardSiteTable() {
  RequireFileAccess("A climate folder listed");
  const std::string& root = popt().SROOTDIR;
  const std::string base = root.empty() ? CurDir() : root;
  // A relative program folder names another folder after a change of the current one.
  std::error_code ec;
  const std::string key = fs::absolute(ToNativePath(base), ec).string();
  KeptTable& k = Kept();
  const std::lock_guard<std::mutex> lock(k.guard);
  if (k.table && k.sure && k.base == key && Unchanged(k.stamps)) {
    auto copy = std::make_unique<SVEBY16_DataClass>(*k.table);
    copy->ReportMissingTestYears();
    return copy;
  }
  auto built = std::make_unique<SVEBY16_DataClass>(base);
  ++k.builds;
  // Stamped after the listing: a change made since it is recent, and the table is listed again.
  k.stamps = StampsOf(base, *built);
  k.sure = !RecentlyChanged(k.stamps);
  k.base = key;
  k.table = std::make_unique<const SVEBY16_DataClass>(*built);
  return built;
}

std::uint64_t StandardSiteTableBuilds() {
  KeptTable& k = Kept();
  const std::lock_guard<std::mutex> lock(k.guard);
  return k.builds;
}

}  // namespace qn7
