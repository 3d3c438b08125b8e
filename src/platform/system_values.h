#pragma once
// What the program asks of the system it runs on: the user's number signs, names, standard
// folders, disk space, file attributes and the system's name. Everything here can be overridden
// so that tests never read or touch the real user's settings and files.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/locale_signs.h"

namespace qn7 {

// ---- Locale --------------------------------------------------------------------------------

// What the user's locale says about numbers, money and language, as UTF-8 texts. (The runtime's
// conversions use their own LocaleSigns; RuntimeLocaleSigns makes those from these.)
struct HostLocale {
  std::string decimal;           // "," in Sweden
  std::string thousand;          // the digit-group separator
  std::string monDecimal;        // monetary decimal sign
  std::string monThousand;       // monetary digit-group separator
  std::string list;              // list separator (";" where the decimal sign is ",")
  std::string currency;          // currency sign ("kr")
  std::string languageCode;      // "sv", "en", ...
  std::string territory;         // "SE", "GB", ...
  std::string languageName;      // the language's own name ("svenska", "English"), may be empty
  std::string countryCode;       // the telephone country code ("46"), may be empty
};

// The signs of the user's locale (LC_NUMERIC / LC_MONETARY of the environment), or the override.
// Read once and kept; SetHostLocaleOverride and ReloadHostLocale make the next call read again.
HostLocale CurrentHostLocale();

// Reads the signs of a named locale ("sv_SE.UTF-8"); an empty name means the environment's
// locale. A locale that is not installed gives the signs of the "C" locale.
HostLocale ReadHostLocale(const std::string& localeName = {});

void SetHostLocaleOverride(const std::optional<HostLocale>& signs);
void ReloadHostLocale();

// The runtime's number signs with the host's decimal, thousands and monetary signs; the rest
// (dates, month names) stays at the runtime's defaults. For the start-up to hand to setLocaleSigns.
LocaleSigns RuntimeLocaleSigns(const HostLocale& host);

// The locale with the number signs the program writes and reads in the user-interface language
// `languageName` ("Svenska", "English", any letter case): a locale of that language keeps its own
// signs; any other locale, the "C" locale among them, gets the decimal sign the language writes
// (Swedish a comma, English a point), so that figures agree with the language's texts. Its
// thousands signs stay unless one is that decimal sign; it then becomes the language's own (a
// no-break space, a comma). A language whose signs are not known here keeps the locale's signs.
HostLocale NumberSignsForLanguage(const HostLocale& host, std::string_view languageName);

// The C library's numbers stay in C form: a toolkit that takes the user's locale at its start
// (Qt does) would otherwise make every printf-style number and strtod follow it, so that files
// get decimal commas and readers stop at the point. The user's decimal sign is the program's own
// setting (LocaleSigns), never the C library's. Call once the toolkit is up.
void KeepCNumericLocale();

// The C locale's numbers on the calling thread for the length of a scope, whatever the
// process's locale: for a library that prints numbers into a file by the C library's locale.
class CNumericLocaleScope {
 public:
  CNumericLocaleScope();
  ~CNumericLocaleScope();
  CNumericLocaleScope(const CNumericLocaleScope&) = delete;
  CNumericLocaleScope& operator=(const CNumericLocaleScope&) = delete;

 private:
  void* locale_ = nullptr;
  void* previous_ = nullptr;
};

// ---- Folders -------------------------------------------------------------------------------

// Overrides of the standard folders; an empty path keeps the system's own.
struct SystemFolders {
  std::filesystem::path home;
  std::filesystem::path temp;
  std::filesystem::path documents;
  std::filesystem::path appData;  // what Windows calls the application-data folder
  std::filesystem::path config;   // the program's own configuration folder (registry store, marker files)
  std::filesystem::path program;  // the program folder (the shipped data); empty while not known
};

void SetSystemFolders(const SystemFolders& folders);
void ResetSystemFolders();

std::filesystem::path HomeFolder();       // HOME, else the password database
// The program's temporary folder: one of this user and run alone (mode 0700, made on first use
// under XDG_RUNTIME_DIR, else the user's cache folder, else TMPDIR or /tmp), removed with what it
// holds when the program ends; empty only when no folder could be made anywhere.
std::filesystem::path TempFolder();
std::filesystem::path RunTempFolderPath();  // the run's folder itself, whatever the overrides say
std::filesystem::path MakePrivateRunFolder();  // a new such folder (what the run's is made by)
// A new folder of mode 0700 in the system's temporary folder (TMPDIR, else /tmp), outside every
// folder of the user's; empty when none could be made.
std::filesystem::path MakePrivateSystemTempFolder();
// The developer switch for trace files nobody asked for through a menu: QN7_DEVELOPER_TRACES=1.
bool DeveloperTracesWanted();
std::string TempFolderWithSeparator();    // TempFolder() ending in exactly one "/"
std::filesystem::path DocumentsFolder();  // XDG_DOCUMENTS_DIR (environment or user-dirs.dirs), else ~/Documents
std::filesystem::path AppDataFolder();    // XDG_DATA_HOME, else ~/.local/share
// The program's own folder in AppDataFolder(), "QN7": the user's files the program writes
// (backups, projects, reports, the user's catalogue). Not created here.
std::filesystem::path UserDataFolder();
// QN7_CONFIG_DIR when set; else XDG_CONFIG_HOME/QN7, else ~/.config/QN7. Not created here.
std::filesystem::path ConfigFolder();
// The program folder as the start-up recorded it (SetSystemFolders); empty while not known.
std::filesystem::path ProgramFolder();

// Where a fixed place of the Windows program lies here. The program's own install folders on
// drive C: ("c:\Program Files (x86)\QN7", "C:\program files\qn7", any case) are the program
// folder; every other place on drive C: (marker files such as "C:\ChdirInQN7.not") lies below
// the configuration folder. Other drives, and an install folder while the program folder is not
// known, have no counterpart: empty.
std::filesystem::path WindowsFixedPath(std::string_view windowsPath);

// ---- Disks and files -----------------------------------------------------------------------

struct DiskSpace {
  std::uint64_t freeToCaller = 0;  // what the calling user may still write
  std::uint64_t total = 0;
  std::uint64_t totalFree = 0;
};

// The space of the disk that holds `path`; nothing when the system cannot tell.
std::optional<DiskSpace> DiskSpaceOf(const std::filesystem::path& path);

// Windows attribute bits, for code that tests them as the system's attribute word.
constexpr std::uint32_t FILE_ATTRIBUTE_READONLY = 0x1;
constexpr std::uint32_t FILE_ATTRIBUTE_HIDDEN = 0x2;
constexpr std::uint32_t FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr std::uint32_t FILE_ATTRIBUTE_ARCHIVE = 0x20;
constexpr std::uint32_t FILE_ATTRIBUTE_NORMAL = 0x80;

struct FileAttributes {
  bool readOnly = false;   // no write permission bit, or the calling user may not write it
  bool hidden = false;     // the name starts with "."
  bool directory = false;
  bool archive = false;    // every file that is not a folder, as Windows marks new files
  std::uint64_t size = 0;  // bytes; 0 for folders
  std::chrono::system_clock::time_point modified{};

  std::uint32_t Word() const;  // the attribute bits above
};

// Attributes of an existing file or folder; nothing when it does not exist or cannot be read.
std::optional<FileAttributes> FileAttributesOf(const std::filesystem::path& path);

// ---- System --------------------------------------------------------------------------------

// The cores this process may run on (its affinity mask, as taskset or a container limits it),
// at least 1; where the system cannot tell, the machine's cores.
unsigned UsableCores();

// Screen measures are the window toolkit's business: the gui fills them at start; the core reads
// them. Until then they describe a common 1920 x 1080 screen at 96 dots an inch.
struct ScreenMetrics {
  int widthPixels = 1920;
  int heightPixels = 1080;
  int twipsPerPixelX = 15;
  int twipsPerPixelY = 15;
};

ScreenMetrics CurrentScreenMetrics();
void SetScreenMetrics(const ScreenMetrics& metrics);

}  // namespace qn7
