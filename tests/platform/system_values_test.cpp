/*
 * Checks what the program learns from its host: locale signs, standard folders, the private
 * temporary folder, disk space, file attributes, screen metrics and usable cores. Many of the
 * tests set an environment variable or an override and then read the value back through free
 * functions. Those overrides outlast the call that sets them, so the fixture clears the folder and
 * locale ones after each test. The fork and core tests use a child process or a thread, so that
 * what they change stays away from the test thread.
 */
#include "platform/system_values.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>
#include <locale.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "platform_test_folder.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;
using test::ScopedEnv;
using test::ScratchFolder;
using test::WriteFile;

class PlatformSystemValues : public ::testing::Test {
 protected:
  // Runs even when an ASSERT has ended the test early, so no override reaches the next test.
  // Screen metrics are not reset here; the test that changes them puts them back itself.
  void TearDown() override {
    ResetSystemFolders();
    SetHostLocaleOverride(std::nullopt);
  }
};

bool LocaleInstalled(const char* name) {
  // Builds a separate locale object, which leaves the process's own locale alone. A null result
  // means that the host has no such locale.
  locale_t l = ::newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(0));
  if (l == static_cast<locale_t>(0)) return false;
  ::freelocale(l);
  return true;
}

TEST_F(PlatformSystemValues, CLocaleSigns) {
  HostLocale s = ReadHostLocale("C");
  EXPECT_EQ(s.decimal, ".");
  EXPECT_EQ(s.thousand, "");
  // The C locale has no monetary signs: money is written like other numbers.
  EXPECT_EQ(s.monDecimal, ".");
  EXPECT_EQ(s.monThousand, "");
  EXPECT_EQ(s.list, ",");
  EXPECT_EQ(s.languageCode, "");
}

// What is expected depends on the machine: the signs come from installed locale data, while
// language, territory and country code must be right without it.
TEST_F(PlatformSystemValues, LocaleNotInstalledGivesCSignsButKeepsItsLanguage) {
  const char* name = "sv_SE.UTF-8";
  HostLocale s = ReadHostLocale(name);
  if (LocaleInstalled(name)) {
    EXPECT_EQ(s.decimal, ",");
    EXPECT_EQ(s.list, ";");
    // Only compared with the decimal sign, since the grouping character itself may differ between
    // hosts.
    EXPECT_NE(s.thousand, s.decimal);
    EXPECT_EQ(s.currency, "kr");
  } else {
    EXPECT_EQ(s.decimal, ".");
    EXPECT_EQ(s.list, ",");
  }
  EXPECT_EQ(s.languageCode, "sv");
  EXPECT_EQ(s.territory, "SE");
  EXPECT_EQ(s.languageName, "svenska");
  EXPECT_EQ(s.countryCode, "46");
}

// The language is the part before the underscore, and the territory ends at a point, an at sign or
// the end of the name. A well-formed but unknown name such as xx_YY keeps both codes and gets no
// language name or country code.
TEST_F(PlatformSystemValues, LanguageAndCountryFromLocaleNames) {
  struct Case {
    const char* locale;
    const char* language;
    const char* territory;
    const char* name;
    const char* country;
  } cases[] = {
      {"en_GB.UTF-8", "en", "GB", "English", "44"}, {"de_DE@euro", "de", "DE", "Deutsch", "49"},
      {"fi_FI", "fi", "FI", "suomi", "358"},         {"nb_NO.UTF-8", "nb", "NO", "norsk", "47"},
      {"POSIX", "", "", "", ""},                     {"xx_YY.UTF-8", "xx", "YY", "", ""},
  };
  for (const Case& c : cases) {
    HostLocale s = ReadHostLocale(c.locale);
    EXPECT_EQ(s.languageCode, c.language) << c.locale;
    EXPECT_EQ(s.territory, c.territory) << c.locale;
    EXPECT_EQ(s.languageName, c.name) << c.locale;
    EXPECT_EQ(s.countryCode, c.country) << c.locale;
  }
}

TEST_F(PlatformSystemValues, EnvironmentLocaleIsReadAndOverrideWins) {
  // LC_ALL outranks the other locale variables, so the result does not depend on how the tester's
  // shell is set up.
  ScopedEnv all("LC_ALL", "C");
  // Has to come after the variable is set, so that the current locale is the one just chosen.
  ReloadHostLocale();
  EXPECT_EQ(CurrentHostLocale().decimal, ".");
  HostLocale swedish;
  swedish.decimal = ",";
  // The two bytes are the UTF-8 form of a no-break space.
  swedish.thousand = "\xC2\xA0";
  SetHostLocaleOverride(swedish);
  EXPECT_EQ(CurrentHostLocale().decimal, ",");
  EXPECT_EQ(CurrentHostLocale().thousand, "\xC2\xA0");
  // Taking the override away brings back the locale read from the environment, not an empty one.
  SetHostLocaleOverride(std::nullopt);
  EXPECT_EQ(CurrentHostLocale().decimal, ".");
}

TEST_F(PlatformSystemValues, RuntimeSignsTakeTheHostsNumberSigns) {
  HostLocale host;
  host.decimal = ",";
  host.thousand = "\xC2\xA0";
  host.monDecimal = ",";
  host.monThousand = ".";
  LocaleSigns s = RuntimeLocaleSigns(host);
  EXPECT_EQ(s.decimal, ",");
  EXPECT_EQ(s.thousands, "\xC2\xA0");
  EXPECT_EQ(s.monDecimal, ",");
  EXPECT_EQ(s.monThousands, ".");
  // Only the number signs come from the host; the month names remain those of the default signs.
  EXPECT_EQ(s.monthNames[0], defaultLocaleSigns().monthNames[0]);
}

// A locale of the program's language keeps its own signs; the "C" locale and a locale of another
// language get the decimal sign the language writes and keep their grouping unless it is that
// sign; a language not known here keeps the locale's signs.
TEST_F(PlatformSystemValues, NumberSignsFollowTheLanguageUnlessTheLocaleIsOfThatLanguage) {
  HostLocale c;  // the "C" locale: no language, a point and no thousands sign
  c.decimal = ".";
  c.monDecimal = ".";
  c.list = ",";
  HostLocale swedishFinland;  // sv_FI: a Swedish locale with signs of its own
  swedishFinland.languageCode = "sv";
  swedishFinland.decimal = ",";
  swedishFinland.thousand = " ";
  swedishFinland.monDecimal = ",";
  swedishFinland.monThousand = " ";
  swedishFinland.list = ";";
  HostLocale german;
  german.languageCode = "de";
  german.decimal = ",";
  german.thousand = ".";
  german.monDecimal = ",";
  german.monThousand = ".";
  german.list = ";";

  struct Case {
    const char* what;
    // A reference to one of the three locales above, which must therefore outlive the table.
    const HostLocale& host;
    // The program's language by name; it is matched without regard to case, in Swedish or in
    // English.
    const char* language;
    // Expected for plain numbers and for money alike, since the host locales used here have the
    // same signs for both.
    const char* decimal;
    const char* thousand;
    const char* list;
  };
  const Case cases[] = {
      {"Swedish on C", c, "Svenska", ",", "", ";"},
      {"Swedish in capitals on C", c, "SVENSKA", ",", "", ";"},
      {"the Swedish name 'swedish' on C", c, "swedish", ",", "", ";"},
      {"English on C", c, "English", ".", "", ","},
      {"Swedish on a Swedish locale", swedishFinland, "svenska", ",", " ", ";"},
      {"English on a Swedish locale", swedishFinland, "english", ".", " ", ","},
      // The German grouping point would be the English decimal sign.
      {"English on a German locale", german, "English", ".", ",", ","},
      {"Swedish on a German locale", german, "Svenska", ",", ".", ";"},
      {"a language without known signs", german, "Eesti", ",", ".", ";"},
      {"no language chosen yet", german, "", ",", ".", ";"},
  };
  for (const Case& k : cases) {
    // English on the Swedish locale: the decimal goes from comma to point, the grouping space is
    // not that point and stays, and the list sign goes from semicolon to comma. On the German
    // locale the grouping point collides with the new decimal and turns into a comma.
    const HostLocale used = NumberSignsForLanguage(k.host, k.language);
    EXPECT_EQ(used.decimal, k.decimal) << k.what;
    EXPECT_EQ(used.thousand, k.thousand) << k.what;
    EXPECT_EQ(used.monDecimal, k.decimal) << k.what;
    EXPECT_EQ(used.monThousand, k.thousand) << k.what;
    EXPECT_EQ(used.list, k.list) << k.what;
    EXPECT_EQ(used.languageCode, k.host.languageCode) << k.what << ": the locale's language stays";
  }
}

TEST_F(PlatformSystemValues, FoldersFollowTheOverriddenHome) {
  ScratchFolder home;
  // Unsets the variable, which would otherwise name the configuration folder in place of the home
  // folder.
  ScopedEnv config("QN7_CONFIG_DIR", nullptr);
  SystemFolders f;
  // Only the home is overridden, so the other folders checked here must be derived from it.
  f.home = home.path();
  SetSystemFolders(f);
  EXPECT_EQ(HomeFolder(), home.path());
  EXPECT_EQ(DocumentsFolder(), home.path() / "Documents");
  EXPECT_EQ(AppDataFolder(), home.path() / ".local" / "share");
  EXPECT_EQ(ConfigFolder(), home.path() / ".config" / "QN7");

  fs::create_directories(home / ".config");
  // Written after the first lookup and with no further SetSystemFolders, so the file must be read
  // again on a later call. $HOME in it stands for the overridden home.
  WriteFile(home / ".config" / "user-dirs.dirs",
            "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Skrivbord\"\n"
            "XDG_DOCUMENTS_DIR=\"$HOME/Dokument\"\n");
  EXPECT_EQ(DocumentsFolder(), home.path() / "Dokument");
  // An absolute path is taken as it is, with its space kept and the quotes removed.
  WriteFile(home / ".config" / "user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"/srv/shared docs\"\n");
  EXPECT_EQ(DocumentsFolder(), fs::path("/srv/shared docs"));
}

TEST_F(PlatformSystemValues, ConfigFolderFromEnvironmentAndEachOverride) {
  ScratchFolder dir;
  {
    // The inner block ends the variable's life before the overrides are tried, so that the two
    // sources are tested apart.
    ScopedEnv config("QN7_CONFIG_DIR", (dir / "own").c_str());
    EXPECT_EQ(ConfigFolder(), dir / "own");
  }
  SystemFolders f;
  f.home = dir / "home";
  f.temp = dir / "tmp";
  f.documents = dir / "docs";
  f.appData = dir / "data";
  f.config = dir / "cfg";
  SetSystemFolders(f);
  EXPECT_EQ(TempFolder(), dir / "tmp");
  EXPECT_EQ(DocumentsFolder(), dir / "docs");
  EXPECT_EQ(AppDataFolder(), dir / "data");
  EXPECT_EQ(ConfigFolder(), dir / "cfg");
  // Needed before the XDG check, because the config override set above would still give the
  // answer.
  ResetSystemFolders();
  ScopedEnv xdg("XDG_CONFIG_HOME", (dir / "xdg").c_str());
  ScopedEnv config("QN7_CONFIG_DIR", nullptr);
  // XDG_CONFIG_HOME is shared between programs, so a QN7 folder is added below it, whereas
  // QN7_CONFIG_DIR is used exactly as given.
  EXPECT_EQ(ConfigFolder(), dir / "xdg" / "QN7");
}

TEST_F(PlatformSystemValues, TempFolderEndsInOneSeparator) {
  struct Case {
    const char* folder;
    const char* expected;
  } cases[] = {{"/tmp", "/tmp/"}, {"/tmp/", "/tmp/"}, {"/var/tmp//", "/var/tmp/"}, {"/", "/"}};
  for (const Case& c : cases) {
    SystemFolders f;
    f.temp = c.folder;
    SetSystemFolders(f);
    EXPECT_EQ(TempFolderWithSeparator(), c.expected) << c.folder;
  }
}

// lstat describes a link itself and not its target. The check is an EXPECT because ASSERT cannot
// be used in a function that returns a value; after a failure the zeroed mode is returned.
mode_t ModeOf(const fs::path& p) {
  struct stat st{};
  EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
  return st.st_mode;
}

// The program's temporary folder is the run's own: 0700, fresh, and never a folder another user
// could have placed (a shared one, or a link).
TEST_F(PlatformSystemValues, TheTemporaryFolderIsOneOfThisUserAndRunAlone) {
  ScratchFolder dir;
  fs::create_directories(dir / "runtime");
  // Replacing the permissions gives exactly 0700 whatever the umask, while the shared folder below
  // gets 0777.
  fs::permissions(dir / "runtime", fs::perms::owner_all, fs::perm_options::replace);
  fs::create_directories(dir / "shared");
  fs::permissions(dir / "shared", fs::perms::all, fs::perm_options::replace);
  fs::create_directories(dir / "cache");
  fs::create_directories(dir / "elsewhere");
  fs::create_directories(dir / "tmp");
  // The places are tried in order: the runtime folder, then qn7 in the cache folder, then this
  // one. The blocks below rule them out one after another, so the last has to end up here.
  ScopedEnv tmpdir("TMPDIR", (dir / "tmp").c_str());
  ScopedEnv cache("XDG_CACHE_HOME", (dir / "cache").c_str());

  {
    ScopedEnv runtime("XDG_RUNTIME_DIR", (dir / "runtime").c_str());
    const fs::path made = MakePrivateRunFolder();
    EXPECT_EQ(made.parent_path(), dir / "runtime");
    EXPECT_EQ(ModeOf(made) & 0777, 0700u);
    // Each call makes a new folder, even in the same process.
    EXPECT_NE(MakePrivateRunFolder(), made);  // one per run
  }
  {
    // A runtime folder others may enter is passed over for the cache folder's own "qn7".
    ScopedEnv runtime("XDG_RUNTIME_DIR", (dir / "shared").c_str());
    const fs::path made = MakePrivateRunFolder();
    EXPECT_EQ(made.parent_path(), dir / "cache" / "qn7");
    EXPECT_EQ(ModeOf(dir / "cache" / "qn7") & 0777, 0700u);
    EXPECT_EQ(ModeOf(made) & 0777, 0700u);
  }
  {
    // A "qn7" placed beforehand as a link is never followed.
    ScopedEnv runtime("XDG_RUNTIME_DIR", nullptr);
    // The block before has created this folder, and the link cannot be made while the name is
    // taken.
    fs::remove_all(dir / "cache" / "qn7");
    fs::create_directory_symlink(dir / "elsewhere", dir / "cache" / "qn7");
    const fs::path made = MakePrivateRunFolder();
    EXPECT_EQ(made.parent_path(), dir / "tmp");
    // An empty target proves that nothing was created through the link before it was turned down.
    EXPECT_TRUE(fs::is_empty(dir / "elsewhere"));
  }

  ResetSystemFolders();
  const fs::path run = TempFolder();
  // Unlike MakePrivateRunFolder, these two name one folder that stays the same for the whole run.
  EXPECT_EQ(run, RunTempFolderPath());
  EXPECT_NE(run, fs::path("/tmp"));
  EXPECT_EQ(ModeOf(run) & 0777, 0700u);
}

// A test forks children that end by exit(): the child's end removed the run's folder under the
// process that made it, and what a later test of that process read from it was gone.
TEST_F(PlatformSystemValues, AForkedChildsEndLeavesTheRunFolderToItsMaker) {
  // Asked for before the fork, so the folder already belongs to the parent and the child only
  // inherits the knowledge of it.
  const fs::path run = RunTempFolderPath();
  ASSERT_TRUE(fs::is_directory(run));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // exit() and not _exit(), because only the former runs exit handlers and static destructors,
  // where a clean-up would happen. It also keeps the child from running on into the remaining
  // tests.
  if (child == 0) std::exit(RunTempFolderPath() == run ? 0 : 1);
  int status = 0;
  // Waits until the child has ended completely, so the check for the folder comes after its exit
  // handlers.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(fs::is_directory(run));
}

TEST_F(PlatformSystemValues, DiskSpaceOfAFolder) {
  ScratchFolder dir;
  auto space = DiskSpaceOf(dir.path());
  ASSERT_TRUE(space.has_value());
  EXPECT_GT(space->total, 0u);
  // File systems may hold back blocks for privileged users, so the caller's share can be smaller
  // than the total free space.
  EXPECT_LE(space->freeToCaller, space->totalFree);
  EXPECT_LE(space->totalFree, space->total);
  // A path that does not exist gives no value; the space of the nearest existing parent is not
  // reported instead.
  EXPECT_FALSE(DiskSpaceOf(dir / "missing" / "deeper").has_value());
}

TEST_F(PlatformSystemValues, FileAttributes) {
  ScratchFolder dir;
  const fs::path file = dir / "plan.qn7";
  WriteFile(file, "12345");
  auto a = FileAttributesOf(file);
  ASSERT_TRUE(a.has_value());
  EXPECT_FALSE(a->readOnly);
  EXPECT_FALSE(a->directory);
  EXPECT_FALSE(a->hidden);
  EXPECT_TRUE(a->archive);
  EXPECT_EQ(a->size, 5u);
  // The absolute difference allows the file time to lie on either side of the clock, within a wide
  // margin.
  EXPECT_LE(std::chrono::abs(std::chrono::system_clock::now() - a->modified), std::chrono::minutes(5));
  // Compared whole: a plain writable file carries the archive bit and nothing else.
  EXPECT_EQ(a->Word(), FILE_ATTRIBUTE_ARCHIVE);

  ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
  EXPECT_TRUE(FileAttributesOf(file)->readOnly);
  // Masked, as other bits may be set beside this one.
  EXPECT_EQ(FileAttributesOf(file)->Word() & FILE_ATTRIBUTE_READONLY, FILE_ATTRIBUTE_READONLY);

  auto folder = FileAttributesOf(dir.path());
  ASSERT_TRUE(folder.has_value());
  EXPECT_TRUE(folder->directory);
  EXPECT_FALSE(folder->archive);
  EXPECT_EQ(folder->Word() & FILE_ATTRIBUTE_DIRECTORY, FILE_ATTRIBUTE_DIRECTORY);

  WriteFile(dir / ".hidden", "");
  EXPECT_TRUE(FileAttributesOf(dir / ".hidden")->hidden);
  fs::create_directory(dir / ".folder");
  // The filename of a path that ends in a slash is empty in std::filesystem, so the leading point
  // must be looked for in the last real name.
  EXPECT_TRUE(FileAttributesOf(dir / ".folder/")->hidden);

  EXPECT_FALSE(FileAttributesOf(dir / "missing").has_value());
}

TEST_F(PlatformSystemValues, ScreenMetricsAreWhatTheGuiSet) {
  // Kept for the end of the test, as the fixture does not restore metrics. The checks are EXPECTs,
  // so the restoring line is reached even when one fails.
  ScreenMetrics old = CurrentScreenMetrics();
  // 1440 twips to the inch at 96 pixels to the inch give 15 per pixel; the 12 used below
  // corresponds to 120 pixels.
  EXPECT_EQ(old.twipsPerPixelX, 15);
  SetScreenMetrics(ScreenMetrics{2560, 1440, 12, 12});
  EXPECT_EQ(CurrentScreenMetrics().widthPixels, 2560);
  EXPECT_EQ(CurrentScreenMetrics().twipsPerPixelY, 12);
  SetScreenMetrics(old);
}

}  // namespace
}  // namespace qn7

namespace qn7 {
namespace {

// A process pinned to some cores (taskset, a container's limit) counts those, not the machine's:
// on a thread of its own, which takes its mask from the thread that starts it.
TEST(PlatformUsableCores, ThePinnedCoresAreCounted) {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  ASSERT_EQ(::sched_getaffinity(0, sizeof allowed, &allowed), 0);
  // The numbers are collected, not just counted, because the allowed cores need not start at 0 or
  // be adjacent.
  std::vector<int> cores;
  for (int c = 0; c < CPU_SETSIZE; ++c)
    if (CPU_ISSET(c, &allowed)) cores.push_back(c);
  ASSERT_FALSE(cores.empty());
  EXPECT_EQ(UsableCores(), cores.size());
  for (const std::size_t pinned : {std::size_t{1}, std::size_t{2}}) {
    // With a single allowed core the case of two cannot be set up.
    if (pinned > cores.size()) continue;
    // Stays 0 if the mask cannot be set, and the comparison then fails instead of passing
    // unnoticed.
    unsigned counted = 0;
    std::thread([&] {
      cpu_set_t set;
      CPU_ZERO(&set);
      for (std::size_t k = 0; k < pinned; ++k) CPU_SET(cores[k], &set);
      // A pid of 0 means the calling thread, so only the helper is pinned and the test thread
      // keeps its full mask. join() ends the helper before counted is read.
      if (::sched_setaffinity(0, sizeof set, &set) == 0) counted = UsableCores();
    }).join();
    EXPECT_EQ(counted, pinned);
  }
}

}  // namespace
}  // namespace qn7
