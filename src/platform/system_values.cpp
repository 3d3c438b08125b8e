/*
 * Answers questions about the user's system (number signs, folders, disk space, file attributes,
 * cores) from the environment, the C library and POSIX calls. Overrides, the locale read once and
 * the screen measures share one state object behind one mutex. Folder lookups copy the overrides
 * first, release the lock, and then try environment variables and defaults in order of rank. The
 * run's temporary folder has its own lock, is made on first use and is removed at exit by the
 * process that made it.
 */
#include "platform/system_values.h"

#include <clocale>
#include <locale.h>
#include <pwd.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

namespace qn7 {

namespace fs = std::filesystem;

namespace {

// A function-local static is built on first use, so code that runs during static initialisation
// can lock it too. The mutex is not recursive: code that holds it must not call a function that
// takes it again, such as HomeFolder or CurrentHostLocale.
std::mutex& StateMutex() {
  static std::mutex m;
  return m;
}

// The override and the cache are separate so that dropping one brings back the real locale without
// losing track of which one was set by hand.
struct State {
  std::optional<HostLocale> localeOverride;
  std::optional<HostLocale> localeCache;
  SystemFolders folders;
  ScreenMetrics screen;
};

// Callers hold StateMutex for as long as they use the reference, and give out copies rather than
// references into it.
State& state() {
  static State s;
  return s;
}

// An unset variable and an empty one look the same to callers. The value is copied because a later
// change of the environment may invalidate getenv's pointer.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

// ---- locale ----

struct NamedLanguage {
  std::string_view code;
  std::string_view name;
};

// The languages the program's users are likely to run it in, by their own names.
constexpr NamedLanguage kLanguages[] = {
    {"sv", "svenska"},  {"en", "English"},  {"de", "Deutsch"},    {"da", "dansk"},
    {"nb", "norsk"},    {"nn", "norsk"},    {"no", "norsk"},      {"fi", "suomi"},
    {"is", "íslenska"}, {"fr", "français"}, {"es", "español"},    {"it", "italiano"},
    {"nl", "Nederlands"}, {"pl", "polski"}, {"et", "eesti"},      {"lv", "latviešu"},
    {"lt", "lietuvių"},
};

struct CountryCode {
  std::string_view territory;
  std::string_view code;
};

// Looked up from territory to code, so two territories may share a code, as US and CA do. A
// territory that is not listed leaves countryCode empty.
constexpr CountryCode kCountries[] = {
    {"SE", "46"}, {"NO", "47"},  {"DK", "45"},  {"FI", "358"}, {"IS", "354"}, {"DE", "49"},
    {"AT", "43"}, {"CH", "41"},  {"GB", "44"},  {"IE", "353"}, {"US", "1"},   {"CA", "1"},
    {"FR", "33"}, {"ES", "34"},  {"IT", "39"},  {"NL", "31"},  {"BE", "32"},  {"PL", "48"},
    {"EE", "372"}, {"LV", "371"}, {"LT", "370"},
};

// "sv_SE.UTF-8@euro" -> "sv", "SE".
void SplitLocaleName(const std::string& name, std::string& language, std::string& territory) {
  language.clear();
  territory.clear();
  // These names carry no language, so both results stay empty; the "C." test catches forms such as
  // "C.UTF-8".
  if (name.empty() || name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0) return;
  // With "sv_SE.UTF-8@euro" the cut is at 5, which leaves "sv_SE"; the underscore at 2 then parts
  // "sv" from "SE". Without a suffix or an underscore the position is npos, and substr takes the
  // whole text.
  size_t end = name.find_first_of(".@");
  std::string base = name.substr(0, end);
  size_t us = base.find('_');
  language = base.substr(0, us);
  if (us != std::string::npos) territory = base.substr(us + 1);
}

// The locale name the environment chooses for a category, as setlocale(category, "") would.
std::string EnvironmentLocaleName(const char* category) {
  // The first variable that is not empty wins: LC_ALL overrules the category, and LANG is the
  // general fallback.
  for (const char* name : {"LC_ALL", category, "LANG"}) {
    std::string v = Env(name);
    if (!v.empty()) return v;
  }
  return "C";
}

}  // namespace

HostLocale ReadHostLocale(const std::string& localeName) {
  HostLocale s;
  locale_t loc = ::newlocale(LC_NUMERIC_MASK | LC_MONETARY_MASK, localeName.c_str(), static_cast<locale_t>(0));
  // Not installed: the "C" locale supplies the signs, while the language and territory are still
  // taken from the requested name further down.
  if (loc == static_cast<locale_t>(0)) loc = ::newlocale(LC_NUMERIC_MASK | LC_MONETARY_MASK, "C", static_cast<locale_t>(0));
  if (loc != static_cast<locale_t>(0)) {
    // localeconv answers for the calling thread's locale; switch only this thread, briefly.
    locale_t previous = ::uselocale(loc);
    // The texts belong to the C library and may change or vanish with the next locale call, so
    // they are copied into strings before the thread's locale is put back and this one freed.
    const lconv* lc = std::localeconv();
    s.decimal = lc->decimal_point ? lc->decimal_point : "";
    s.thousand = lc->thousands_sep ? lc->thousands_sep : "";
    s.monDecimal = lc->mon_decimal_point ? lc->mon_decimal_point : "";
    s.monThousand = lc->mon_thousands_sep ? lc->mon_thousands_sep : "";
    s.currency = lc->currency_symbol ? lc->currency_symbol : "";
    ::uselocale(previous);
    ::freelocale(loc);
  }
  // The decimal sign must be settled first, as the monetary sign and the list separator below are
  // derived from it.
  if (s.decimal.empty()) s.decimal = ".";
  // The "C" locale leaves the monetary signs empty; money is then written like other numbers.
  if (s.monDecimal.empty()) s.monDecimal = s.decimal;
  // This may still be empty, which means that digits are not grouped.
  if (s.monThousand.empty()) s.monThousand = s.thousand;
  s.list = s.decimal == "," ? ";" : ",";

  // The language comes from the message category and the signs from the numeric and monetary ones,
  // so with mixed settings an English-speaking user may have Swedish signs.
  const std::string name = localeName.empty() ? EnvironmentLocaleName("LC_MESSAGES") : localeName;
  SplitLocaleName(name, s.languageCode, s.territory);
  for (const auto& l : kLanguages)
    if (l.code == s.languageCode) s.languageName = std::string(l.name);
  for (const auto& c : kCountries)
    if (c.territory == s.territory) s.countryCode = std::string(c.code);
  return s;
}

// setlocale changes the process-wide locale; a thread that has chosen its own through uselocale
// does not follow it.
void KeepCNumericLocale() { std::setlocale(LC_NUMERIC, "C"); }

// uselocale works per thread, so the object must be destroyed on the thread that made it, and
// nested scopes must end in reverse order.
CNumericLocaleScope::CNumericLocaleScope() {
  locale_t c = ::newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
  // On failure locale_ stays null, which tells the destructor that nothing was switched.
  if (c == static_cast<locale_t>(0)) return;
  locale_ = c;
  previous_ = ::uselocale(c);
}

// The previous locale is put back before this one is freed, as a locale still in use by a thread
// must not be freed.
CNumericLocaleScope::~CNumericLocaleScope() {
  if (locale_ == nullptr) return;
  ::uselocale(static_cast<locale_t>(previous_));
  ::freelocale(static_cast<locale_t>(locale_));
}

HostLocale CurrentHostLocale() {
  {
    std::lock_guard lock(StateMutex());
    if (state().localeOverride) return *state().localeOverride;
    if (state().localeCache) return *state().localeCache;
  }
  // Read without the lock, so that other callers are not held up by the locale lookup. Two threads
  // may both read here; the checks below settle which result is kept.
  HostLocale read = ReadHostLocale();
  std::lock_guard lock(StateMutex());
  // An override set while this thread was reading wins over what it read.
  if (state().localeOverride) return *state().localeOverride;
  if (!state().localeCache) state().localeCache = read;
  return *state().localeCache;
}

void SetHostLocaleOverride(const std::optional<HostLocale>& signs) {
  std::lock_guard lock(StateMutex());
  // An empty optional removes the override. The cache goes as well, so the next call without an
  // override reads the environment afresh.
  state().localeOverride = signs;
  state().localeCache.reset();
}

void ReloadHostLocale() {
  std::lock_guard lock(StateMutex());
  // An override stays in force; the new reading shows once it is removed.
  state().localeCache.reset();
}

LocaleSigns RuntimeLocaleSigns(const HostLocale& host) {
  LocaleSigns s = defaultLocaleSigns();
  s.decimal = host.decimal;
  s.thousands = host.thousand;
  s.monDecimal = host.monDecimal;
  s.monThousands = host.monThousand;
  return s;
}

namespace {

struct LanguageSigns {
  std::string_view name;  // as the language files name the language, lower case
  std::string_view code;
  std::string_view decimal;
  std::string_view thousand;
};

constexpr LanguageSigns kLanguageSigns[] = {
    {"svenska", "sv", ",", "\xC2\xA0"},
    {"swedish", "sv", ",", "\xC2\xA0"},
    {"english", "en", ".", ","},
};

// Changes just the letters A to Z, so the bytes of UTF-8 letters pass unharmed and the result does
// not depend on the locale.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace

HostLocale NumberSignsForLanguage(const HostLocale& host, std::string_view languageName) {
  const std::string name = Lower(languageName);
  for (const LanguageSigns& l : kLanguageSigns) {
    if (l.name != name) continue;
    if (host.languageCode == l.code) return host;
    HostLocale s = host;
    // For a host with "." and "," and the language "Svenska", the decimal sign becomes ",". The
    // thousands sign "," now clashes and becomes a no-break space, and the list separator becomes
    // ";".
    s.decimal = s.monDecimal = std::string(l.decimal);
    // The locale's grouping stays unless it is the new decimal sign.
    if (s.thousand == s.decimal) s.thousand = std::string(l.thousand);
    // Comparing with s.decimal is enough, since both decimal signs were just made equal.
    if (s.monThousand == s.decimal) s.monThousand = std::string(l.thousand);
    s.list = s.decimal == "," ? ";" : ",";
    return s;
  }
  return host;
}

// ---- folders ----

void SetSystemFolders(const SystemFolders& folders) {
  std::lock_guard lock(StateMutex());
  state().folders = folders;
}

void ResetSystemFolders() {
  std::lock_guard lock(StateMutex());
  state().folders = SystemFolders{};
}

namespace {

// Returns a copy so that the lock is released before the caller goes on to functions that lock
// again.
SystemFolders Overrides() {
  std::lock_guard lock(StateMutex());
  return state().folders;
}

// An XDG variable counts only when it holds an absolute path, as the XDG rules say.
fs::path XdgVariable(const char* name) {
  // Unset, empty and relative values all give an empty path, which callers take as "try the next
  // place".
  fs::path p = Env(name);
  return p.is_absolute() ? p : fs::path();
}

fs::path XdgConfigHome() {
  fs::path p = XdgVariable("XDG_CONFIG_HOME");
  return p.empty() ? HomeFolder() / ".config" : p;
}

// XDG_DOCUMENTS_DIR="$HOME/Documents" in user-dirs.dirs.
fs::path DocumentsFromUserDirs(const fs::path& file, const fs::path& home) {
  // A missing file needs no check: the first getline fails and the empty result makes the caller
  // use its default.
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    const std::string_view key = "XDG_DOCUMENTS_DIR=";
    if (line.compare(start, key.size(), key) != 0) continue;
    std::string value = line.substr(start + key.size());
    while (!value.empty() && (value.back() == '\r' || value.back() == ' ' || value.back() == '\t')) value.pop_back();
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (value.rfind("$HOME", 0) == 0) {
      // "$HOME/Documents" leaves "/Documents". The leading slashes must go, because joining a path
      // with an absolute one drops the left side and would lose the home folder.
      std::string rest = value.substr(5);
      while (!rest.empty() && rest.front() == '/') rest.erase(0, 1);
      return rest.empty() ? home : home / rest;
    }
    // A value that is neither under $HOME nor absolute is passed over, and the search goes on with
    // the next line.
    if (!value.empty() && value.front() == '/') return value;
  }
  return {};
}

}  // namespace

fs::path HomeFolder() {
  fs::path o = Overrides().home;
  if (!o.empty()) return o;
  std::string home = Env("HOME");
  if (!home.empty()) return home;
  // The texts of pw lie in this buffer, so it must outlive the copy of pw_dir into the returned
  // path.
  std::vector<char> buffer(16384);
  passwd pw{};
  passwd* found = nullptr;
  // A user without an entry gives a return of 0 with found left null, hence both tests.
  if (::getpwuid_r(::geteuid(), &pw, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
    return found->pw_dir;
  return "/";
}

namespace {

// A folder counts as the user's own only when it is a real folder (no link), owned by this user
// and closed to everyone else: what another user could have placed or can read is never used.
bool IsPrivateFolder(const fs::path& folder) {
  struct stat st{};
  // lstat looks at a link itself instead of its target, so a link to a private folder fails the
  // S_ISDIR test below.
  if (::lstat(folder.c_str(), &st) != 0) return false;
  // 077 covers the rights of group and others: mode 0700 leaves 0 and passes, 0750 leaves 050 and
  // fails.
  return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

// Made when missing with mode 0700; an existing one must already be private.
bool EnsurePrivateFolder(const fs::path& folder) {
  // mkdir makes one level, so the parent must exist. An existing name is accepted here and then
  // judged by IsPrivateFolder, which also turns down a file or a link.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  return IsPrivateFolder(folder);
}

fs::path MakeRunFolderUnder(const fs::path& base) {
  if (base.empty() || !base.is_absolute()) return {};
  // mkdtemp replaces the six X's in place, so after success this string holds the real folder
  // name.
  std::string pattern = (base / "qn7-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

}  // namespace

// Under XDG_RUNTIME_DIR where it is private, else the user's cache folder, else the system's
// temporary folder; mkdtemp makes it unique and 0700 in each, so nothing another user placed
// beforehand is followed.
fs::path MakePrivateRunFolder() {
  const fs::path runtime = XdgVariable("XDG_RUNTIME_DIR");
  if (!runtime.empty() && IsPrivateFolder(runtime)) {
    fs::path made = MakeRunFolderUnder(runtime);
    if (!made.empty()) return made;
  }
  fs::path cache = XdgVariable("XDG_CACHE_HOME");
  if (cache.empty()) cache = HomeFolder() / ".cache";
  // An error here is not examined: if the cache folder is missing, making the folder inside it
  // fails and the temporary folder is used.
  std::error_code ec;
  fs::create_directories(cache, ec);
  if (EnsurePrivateFolder(cache / "qn7")) {
    fs::path made = MakeRunFolderUnder(cache / "qn7");
    if (!made.empty()) return made;
  }
  return MakePrivateSystemTempFolder();
}

fs::path MakePrivateSystemTempFolder() {
  const std::string system = Env("TMPDIR");
  // A relative TMPDIR is turned down by MakeRunFolderUnder, and the next line then tries /tmp.
  fs::path made = MakeRunFolderUnder(system.empty() ? fs::path("/tmp") : fs::path(system));
  return made.empty() ? MakeRunFolderUnder("/tmp") : made;
}

namespace {

struct RunTempFolder {
  fs::path path = MakePrivateRunFolder();
  pid_t owner = ::getpid();
  ~RunTempFolder() {
    // What the run left (workbooks, the measures analysis's cases, notes) goes with the program;
    // a forked child that ends leaves it to the process that made it and still works in it.
    std::error_code ec;
    // The folder is checked again before the recursive delete, as it may have been replaced since
    // it was made. The error code keeps remove_all from reporting failure by an exception, which
    // must not leave a destructor.
    if (::getpid() == owner && !path.empty() && IsPrivateFolder(path)) fs::remove_all(path, ec);
  }
};

}  // namespace

fs::path RunTempFolderPath() {
  // Guards later replacement of the path; the first construction is already serialised by the
  // language. Making a folder may take StateMutex inside this lock, so code holding StateMutex
  // must not call here.
  static std::mutex guard;
  static RunTempFolder folder;
  std::lock_guard lock(guard);
  // A cleaner of old temporary files may take the folder while the program runs: a new one then.
  if (folder.path.empty() || !IsPrivateFolder(folder.path)) folder.path = MakePrivateRunFolder();
  return folder.path;
}

bool DeveloperTracesWanted() { return Env("QN7_DEVELOPER_TRACES") == "1"; }

fs::path TempFolder() {
  // An overriding folder is used as given; it is neither created nor checked for privacy here.
  fs::path o = Overrides().temp;
  if (!o.empty()) return o;
  return RunTempFolderPath();
}

std::string TempFolderWithSeparator() {
  std::string t = TempFolder().string();
  // An empty path stays empty; adding a separator would turn it into the root folder.
  if (t.empty()) return t;
  while (t.size() > 1 && t.back() == '/') t.pop_back();
  // "/tmp//" has been cut to "/tmp" and gets one slash back, while "/" was kept whole and needs
  // none.
  if (t.back() != '/') t += '/';
  return t;
}

fs::path DocumentsFolder() {
  SystemFolders o = Overrides();
  if (!o.documents.empty()) return o.documents;
  fs::path env = XdgVariable("XDG_DOCUMENTS_DIR");
  if (!env.empty()) return env;
  const fs::path home = HomeFolder();
  // With an overridden home, the user-dirs file is looked for there too, never in the real home.
  const fs::path configHome = o.home.empty() ? XdgConfigHome() : home / ".config";
  fs::path fromFile = DocumentsFromUserDirs(configHome / "user-dirs.dirs", home);
  return fromFile.empty() ? home / "Documents" : fromFile;
}

fs::path AppDataFolder() {
  SystemFolders o = Overrides();
  if (!o.appData.empty()) return o.appData;
  // With an overridden home the real user's XDG_DATA_HOME is ignored, so the result lies below the
  // override.
  if (o.home.empty()) {
    fs::path p = XdgVariable("XDG_DATA_HOME");
    if (!p.empty()) return p;
  }
  return HomeFolder() / ".local" / "share";
}

fs::path UserDataFolder() { return AppDataFolder() / "QN7"; }

fs::path ConfigFolder() {
  SystemFolders o = Overrides();
  if (!o.config.empty()) return o.config;
  std::string own = Env("QN7_CONFIG_DIR");
  if (!own.empty()) return own;
  const fs::path base = o.home.empty() ? XdgConfigHome() : HomeFolder() / ".config";
  return base / "QN7";
}

fs::path ProgramFolder() { return Overrides().program; }

namespace {

std::string LowerAscii(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

}  // namespace

fs::path WindowsFixedPath(std::string_view windowsPath) {
  // The lower-case copy serves the comparisons. It has the same length as the input, so offset 3
  // fits both.
  std::string lower = LowerAscii(windowsPath);
  for (char& c : lower)
    if (c == '/') c = '\\';
  // Drive C: needs its separator: "c:" alone, other drives and relative paths give an empty path.
  if (lower.size() < 3 || lower.compare(0, 3, "c:\\") != 0) return {};
  std::string rest = lower.substr(3);
  while (!rest.empty() && rest.back() == '\\') rest.pop_back();
  if (rest == "program files\\qn7" || rest == "program files (x86)\\qn7") return ProgramFolder();
  if (rest.empty()) return ConfigFolder();
  // The names keep their own spelling; only the separators change.
  std::string original(windowsPath.substr(3));
  while (!original.empty() && (original.back() == '\\' || original.back() == '/')) original.pop_back();
  fs::path out = ConfigFolder();
  std::string part;
  // "C:\Data\\Notes.txt" gives the parts "Data" and "Notes.txt" below the configuration folder.
  // Empty parts from doubled separators are skipped, and no part can start with a slash that would
  // replace the path built so far.
  for (char c : original) {
    if (c == '\\' || c == '/') {
      if (!part.empty()) out /= part;
      part.clear();
    } else {
      part += c;
    }
  }
  // Trailing separators were removed, so the last part is still waiting when the loop ends.
  if (!part.empty()) out /= part;
  return out;
}

// ---- disks and files ----

std::optional<DiskSpace> DiskSpaceOf(const fs::path& path) {
  struct statvfs v {};
  if (::statvfs(path.c_str(), &v) != 0) return std::nullopt;
  DiskSpace d;
  // statvfs counts blocks in units of f_frsize; f_bsize steps in where a file system reports that
  // as 0.
  const std::uint64_t unit = v.f_frsize ? v.f_frsize : v.f_bsize;
  // f_bavail leaves out blocks reserved for privileged users, so this can be less than totalFree.
  // Widening before the multiplication avoids overflow where the count type is narrower.
  d.freeToCaller = static_cast<std::uint64_t>(v.f_bavail) * unit;
  d.total = static_cast<std::uint64_t>(v.f_blocks) * unit;
  d.totalFree = static_cast<std::uint64_t>(v.f_bfree) * unit;
  return d;
}

std::uint32_t FileAttributes::Word() const {
  std::uint32_t w = 0;
  if (readOnly) w |= FILE_ATTRIBUTE_READONLY;
  if (hidden) w |= FILE_ATTRIBUTE_HIDDEN;
  if (directory) w |= FILE_ATTRIBUTE_DIRECTORY;
  if (archive) w |= FILE_ATTRIBUTE_ARCHIVE;
  // The normal bit stands alone, for a word with no other bit. A hidden, read-only file with the
  // archive mark gives 0x1 + 0x2 + 0x20 = 0x23.
  return w == 0 ? FILE_ATTRIBUTE_NORMAL : w;
}

std::optional<FileAttributes> FileAttributesOf(const fs::path& path) {
  struct stat st {};
  // stat follows links, so size, time and kind are those of the target, and a link to nothing
  // gives no result.
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return std::nullopt;
  FileAttributes a;
  a.directory = S_ISDIR(st.st_mode);
  a.archive = !a.directory;
  // The write bits answer even for a user who may write anything; access() answers for the rest.
  a.readOnly = (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
  // A path ending in a slash, such as "work/.cache/", has no file name; its parent path
  // "work/.cache" supplies the one to test.
  fs::path named = path.has_filename() ? path : path.parent_path();
  const std::string name = named.filename().string();
  // The length test leaves out ".", so neither it nor ".." counts as hidden.
  a.hidden = name.size() > 1 && name[0] == '.' && name != "..";
  a.size = a.directory ? 0 : static_cast<std::uint64_t>(st.st_size);
  a.modified = std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(
          std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec)));
  return a;
}

// ---- system ----

unsigned UsableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  // Fails where the system's mask is larger than cpu_set_t; the machine's count is then used.
  if (::sched_getaffinity(0, sizeof set, &set) == 0) {
    const int n = CPU_COUNT(&set);
    if (n > 0) return static_cast<unsigned>(n);
  }
  // hardware_concurrency may give 0 when the number is unknown, so 1 is the floor.
  return std::max(1u, std::thread::hardware_concurrency());
}

ScreenMetrics CurrentScreenMetrics() {
  std::lock_guard lock(StateMutex());
  return state().screen;
}

void SetScreenMetrics(const ScreenMetrics& metrics) {
  std::lock_guard lock(StateMutex());
  state().screen = metrics;
}

}  // namespace qn7
