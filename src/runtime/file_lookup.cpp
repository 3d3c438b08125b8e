#include "runtime/file_lookup.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "runtime/file_thread_rule.h"

namespace qn7 {

namespace fs = std::filesystem;

namespace {

// Next code point of a UTF-8 text; a byte that does not start a valid sequence stands for
// itself in a range no valid character uses, so broken names still compare consistently.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  auto cont = [&](std::size_t k) {
    return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
  };
  auto at = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(s[i + k]) & 0x3F); };
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  if (b0 >= 0xC2 && b0 < 0xE0 && cont(1)) {
    char32_t c = (static_cast<char32_t>(b0 & 0x1F) << 6) | at(1);
    i += 2;
    return c;
  }
  if (b0 >= 0xE0 && b0 < 0xF0 && cont(1) && cont(2)) {
    char32_t c = (static_cast<char32_t>(b0 & 0x0F) << 12) | (at(1) << 6) | at(2);
    if (c >= 0x800 && (c < 0xD800 || c > 0xDFFF)) {
      i += 3;
      return c;
    }
  }
  if (b0 >= 0xF0 && b0 < 0xF5 && cont(1) && cont(2) && cont(3)) {
    char32_t c = (static_cast<char32_t>(b0 & 0x07) << 18) | (at(1) << 12) | (at(2) << 6) | at(3);
    if (c >= 0x10000 && c <= 0x10FFFF) {
      i += 4;
      return c;
    }
  }
  ++i;
  return 0xDC00 + b0;
}

char32_t FoldUpper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  if (c == 0xFF) return 0x178;
  return c;
}

std::u32string Folded(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) out.push_back(FoldUpper(NextCodePoint(s, i)));
  return out;
}

bool PathExists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(p, ec);
}

// The names in a folder, as last listed while the folder's time stands (adding, removing or
// renaming an entry changes it): a climate load looks up names in the same folders of hundreds
// of files for every project. A folder changed in the last seconds is listed again next time, as
// a change in the same moment can leave its time as it was. Empty with `listed` false when the
// folder cannot be listed.
std::shared_ptr<const std::vector<std::string>> FolderNames(const fs::path& folder, bool& listed) {
  struct Listing {
    fs::file_time_type written;
    std::shared_ptr<const std::vector<std::string>> names;
  };
  static std::mutex guard;
  static std::map<std::string, Listing> kept;
  listed = false;
  std::error_code ec;
  const std::string key = fs::absolute(folder, ec).string();
  const fs::file_time_type written = fs::last_write_time(folder, ec);
  if (!ec) {
    const std::lock_guard<std::mutex> lock(guard);
    const auto found = kept.find(key);
    if (found != kept.end() && found->second.written == written) {
      listed = true;
      return found->second.names;
    }
  }
  fs::directory_iterator it(folder, ec);
  if (ec) return nullptr;
  auto names = std::make_shared<std::vector<std::string>>();
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    names->push_back(it->path().filename().string());
  }
  listed = true;
  if (!ec && written < fs::file_time_type::clock::now() - std::chrono::seconds(2)) {
    const std::lock_guard<std::mutex> lock(guard);
    if (kept.size() >= 256) kept.clear();
    kept[key] = Listing{written, names};
  }
  return names;
}

}  // namespace

fs::path ToNativePath(std::string_view text) {
#ifdef _WIN32
  return fs::path(std::u8string(text.begin(), text.end()));
#else
  std::string s(text);
  std::replace(s.begin(), s.end(), '\\', '/');
  return fs::path(std::move(s));
#endif
}

bool NamesEqualNoCase(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    if (FoldUpper(NextCodePoint(a, i)) != FoldUpper(NextCodePoint(b, j))) return false;
  }
  return i == a.size() && j == b.size();
}

int CompareNamesNoCase(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    const char32_t ca = FoldUpper(NextCodePoint(a, i));
    const char32_t cb = FoldUpper(NextCodePoint(b, j));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

std::u32string FoldedForMatch(std::string_view text) { return Folded(text); }

bool MatchesFoldedPattern(std::u32string_view n, std::u32string_view p) {
  if (p == U"*.*" || p == U"*") return true;
  std::size_t ni = 0;
  std::size_t pi = 0;
  std::size_t starP = std::u32string_view::npos;
  std::size_t starN = 0;
  while (ni < n.size()) {
    if (pi < p.size() && p[pi] == U'*') {
      starP = pi++;
      starN = ni;
    } else if (pi < p.size() && (p[pi] == U'?' || p[pi] == n[ni])) {
      ++pi;
      ++ni;
    } else if (starP != std::u32string_view::npos) {
      pi = starP + 1;
      ni = ++starN;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == U'*') ++pi;
  return pi == p.size();
}

bool MatchesPatternNoCase(std::string_view name, std::string_view pattern) {
  return MatchesFoldedPattern(FoldedForMatch(name), FoldedForMatch(pattern));
}

namespace {

// The entry of `dir` (the current folder when empty), a folder that exists, whose name equals
// `name` without regard to case, when no entry has the name exactly: the listing part of
// FindFileNoCase.
fs::path FindListedNoCase(const fs::path& dir, std::string_view name) {
  RequireFileAccess("A folder listed");
  bool wasListed = false;
  const fs::path listed = dir.empty() ? fs::path(".") : dir;
  const std::shared_ptr<const std::vector<std::string>> names = FolderNames(listed, wasListed);
  if (!wasListed || !names) return {};
  std::string best;
  bool found = false;
  for (const std::string& entry : *names) {
    if (NamesEqualNoCase(entry, name) && (!found || entry < best)) {
      best = entry;
      found = true;
    }
  }
  if (!found) return {};
  return dir / fs::path(best);
}

}  // namespace

fs::path FindFileNoCase(const fs::path& folder, std::string_view name) {
  if (name.empty() || name.find('/') != std::string_view::npos) return {};
  fs::path dir = folder;
  if (!dir.empty() && !PathExists(dir)) {
    dir = ResolvePathNoCase(dir);
    if (!PathExists(dir)) return {};
  }
  const fs::path listed = dir.empty() ? fs::path(".") : dir;
  const fs::path exact = listed / fs::path(std::string(name));
  if (PathExists(exact)) return dir / fs::path(std::string(name));
  return FindListedNoCase(dir, name);
}

namespace {

// Resolves the components of a path that does not exist as written.
fs::path ResolveMissingPath(const fs::path& path) {
  fs::path current = path.root_path();
  bool resolving = true;
  for (const fs::path& part : path.relative_path()) {
    const std::string name = part.string();
    if (!resolving || name.empty() || name == "." || name == "..") {
      current /= part;
      continue;
    }
    const fs::path exact = current / part;
    if (PathExists(exact)) {
      current = exact;
      continue;
    }
    // `current` exists and holds no entry of this exact name: only its listing is left to look in.
    fs::path found = FindListedNoCase(current, name);
    if (found.empty()) {
      resolving = false;
      current = exact;
    } else {
      current = std::move(found);
    }
  }
  return current;
}

}  // namespace

fs::path ResolvePathNoCase(const fs::path& path) {
  if (path.empty() || PathExists(path)) return path;
  return ResolveMissingPath(path);
}

fs::path ResolvePathNoCase(const fs::path& path, fs::file_status& status) {
  std::error_code ec;
  // The one look a path that exists as written takes.
  status = fs::status(path, ec);
  if (path.empty() || fs::exists(status)) return path;
  fs::path resolved = ResolveMissingPath(path);
  status = fs::status(resolved, ec);
  return resolved;
}

fs::file_status StatusNoCase(const fs::path& path) {
  fs::file_status status;
  ResolvePathNoCase(path, status);
  return status;
}

PathLook LookAtPath(const fs::path& path) {
  PathLook look;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    look.type = errno == ENOENT || errno == ENOTDIR ? fs::file_type::not_found : fs::file_type::none;
    return look;
  }
  // The kinds as std::filesystem::status tells them.
  if (S_ISREG(st.st_mode))
    look.type = fs::file_type::regular;
  else if (S_ISDIR(st.st_mode))
    look.type = fs::file_type::directory;
  else if (S_ISCHR(st.st_mode))
    look.type = fs::file_type::character;
  else if (S_ISBLK(st.st_mode))
    look.type = fs::file_type::block;
  else if (S_ISFIFO(st.st_mode))
    look.type = fs::file_type::fifo;
  else if (S_ISSOCK(st.st_mode))
    look.type = fs::file_type::socket;
  else
    look.type = fs::file_type::unknown;
  if (look.type == fs::file_type::regular) look.size = static_cast<std::uintmax_t>(st.st_size);
  // The time as last_write_time makes it of the same stat, its limit too.
  using namespace std::chrono;
  const seconds s{st.st_mtim.tv_sec};
  if (s < floor<seconds>(system_clock::duration::max()))
    look.written = file_clock::from_sys(system_clock::time_point{s + nanoseconds{st.st_mtim.tv_nsec}});
  return look;
}

}  // namespace qn7
