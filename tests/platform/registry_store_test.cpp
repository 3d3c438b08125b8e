/*
 * Runs RegistryStore against real files in a scratch configuration folder and checks both the
 * result codes and what ends up on disk. HKEY_CURRENT_USER is kept in user.reg and
 * HKEY_LOCAL_MACHINE in machine.reg, so a second store opened on the same folder stands for a
 * restart of the program, or for another program running beside it. Many tests put the first store
 * in its own block, so that it is gone before the second one reads the file. The number signs
 * under the international key come from a host locale that the fixture sets, not from a file. The
 * last test uses the process-wide Registry(), which finds its folder through SetSystemFolders.
 */
#include "platform/registry_store.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/system_values.h"
#include "platform_test_folder.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::ScratchFolder;
using test::WriteFile;

constexpr const char* kProgramKey = "Software\\Tellvara\\QN7_2017";
// A key that exists without having been written: its values are answered from the host locale
// until the program stores its own.
constexpr const char* kInternational = "Control Panel\\International";

// Copies exactly the length of the view and adds no closing zero: Bytes("abc") gives three bytes.
// A plain literal ends at its first zero, so data with zeros inside must come as a string_view
// with an explicit length.
std::vector<Byte> Bytes(std::string_view s) { return std::vector<Byte>(s.begin(), s.end()); }

// Gives each test its own folder and a fixed locale, so that results depend neither on the user's
// real configuration nor on the language of the machine.
class PlatformRegistry : public ::testing::Test {
 protected:
  // Only the paths and the locale are set here; no store is opened and the configuration folder is
  // not created. Tests that place files there before opening a store must create it first.
  void SetUp() override {
    SystemFolders f;
    f.home = dir.path() / "home";
    f.config = config();
    SetSystemFolders(f);
    HostLocale swedish;
    swedish.decimal = ",";
    // The no-break space U+00A0 in UTF-8, two bytes. It differs from the "." for money below, so a
    // mix-up of the two thousand signs shows in the test of the international key.
    swedish.thousand = "\xC2\xA0";
    swedish.monDecimal = ",";
    swedish.monThousand = ".";
    swedish.list = ";";
    SetHostLocaleOverride(swedish);
  }
  // The registry, the folders and the locale override are process-wide and outlive the fixture
  // object. Without these resets, later tests outside this fixture would run with this test's
  // folder and signs.
  void TearDown() override {
    ResetRegistry();
    ResetSystemFolders();
    SetHostLocaleOverride(std::nullopt);
  }

  fs::path config() const { return dir.path() / "config"; }
  fs::path userFile() const { return config() / "user.reg"; }

  // As a member it is destroyed only after TearDown has run, so the folder object is still there
  // while the registry is reset.
  ScratchFolder dir;
};

// ---- values keep their type and bytes ----

TEST_F(PlatformRegistry, EveryValueTypeSurvivesAReload) {
  // One value as it is written and as it must come back: the type and the bytes are compared
  // separately, and the name also labels a failure.
  struct Case {
    const char* name;
    std::uint32_t type;
    std::vector<Byte> data;
  };
  std::vector<Byte> all256;
  // The counter is an int because a Byte would wrap from 255 to 0 and the loop would never end.
  for (int i = 0; i < 256; ++i) all256.push_back(static_cast<Byte>(i));
  // Mixes what a line-based text file has to escape: quotes, backslashes, a line break, a tab and
  // control characters, next to letters outside ASCII.
  std::string tricky = "Åtgärd \"citat\" C:\\Program Files\\QN7\n\ttab\x01\x7f";
  std::vector<Byte> trickyText = Bytes(tricky);
  trickyText.push_back(0);
  // The type is a label and does not shape the data: a REG_SZ may lack its closing zero or hold
  // one in the middle, and a REG_DWORD may have two bytes. The store must return such values as
  // they were given, neither completed nor shortened. The value with the empty name is the default
  // value of the key.
  const std::vector<Case> cases = {
      {"Text", REG_SZ, trickyText},
      {"Empty text", REG_SZ, {0}},
      {"Zero inside", REG_SZ, {'a', 0, 'b', 0}},
      {"No closing zero", REG_SZ, Bytes("abc")},
      {"Nothing at all", REG_SZ, {}},
      {"Expandable", REG_EXPAND_SZ, Bytes(std::string_view("%TEMP%\\QN7\0", 11))},
      {"Many", REG_MULTI_SZ, Bytes(std::string_view("one\0two\0\0", 9))},
      {"Number", REG_DWORD, {0x78, 0x56, 0x34, 0x12}},
      {"Highest", REG_DWORD, {0xff, 0xff, 0xff, 0xff}},
      {"Short number", REG_DWORD, {1, 2}},
      {"Bytes", REG_BINARY, all256},
      {"No bytes", REG_BINARY, {}},
      {"Wide", REG_QWORD, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"Untyped", REG_NONE, {}},
      {"", REG_SZ, Bytes(std::string_view("default value\0", 14))},
      {"Name with \"quotes\" = and \\", REG_DWORD, {7, 0, 0, 0}},
  };
  {
    // This store goes out of scope before the next one opens, so what is read below has to come
    // from the file and not from memory.
    RegistryStore store(config());
    HKEY key = 0;
    ASSERT_EQ(store.RegCreateKey(HKEY_CURRENT_USER, kProgramKey, &key), ERROR_SUCCESS);
    for (const Case& c : cases)
      ASSERT_EQ(store.RegSetValueEx(key, c.name, 0, c.type, c.data.data(), static_cast<std::uint32_t>(c.data.size())),
                ERROR_SUCCESS)
          << c.name;
    EXPECT_EQ(store.RegCloseKey(key), ERROR_SUCCESS);
  }
  // rfind with position 0 can match only at the start, so this asks whether the file begins with
  // the header line.
  EXPECT_EQ(ReadFile(userFile()).rfind("QN7 registry 1\n", 0), 0u);
  RegistryStore again(config());
  EXPECT_TRUE(again.LoadStatusOf(HKEY_CURRENT_USER).ok());
  HKEY key = 0;
  ASSERT_EQ(again.RegOpenKeyEx(HKEY_CURRENT_USER, kProgramKey, 0, KEY_READ, &key), ERROR_SUCCESS);
  for (const Case& c : cases) {
    // 99 is not the type of any case, so a query that left the variable untouched would fail the
    // comparison below.
    std::uint32_t type = 99;
    std::vector<Byte> data;
    ASSERT_EQ(again.RegQueryValue(key, c.name, &type, &data), ERROR_SUCCESS) << c.name;
    EXPECT_EQ(type, c.type) << c.name;
    EXPECT_EQ(data, c.data) << c.name;
  }
  // Equal counts show that no two of the sixteen names fell together and that the reload added no
  // value of its own.
  EXPECT_EQ(again.ValueNames(HKEY_CURRENT_USER, kProgramKey).size(), cases.size());
}

TEST_F(PlatformRegistry, HandyFormsReadTheTypesTheyExpect) {
  RegistryStore store(config());
  ASSERT_TRUE(store.SetString(HKEY_CURRENT_USER, kProgramKey, "FirstDate", "2024/03/01"));
  ASSERT_TRUE(store.SetDword(HKEY_CURRENT_USER, kProgramKey, "ProjectFileMemoryNrMax", 5));
  ASSERT_TRUE(store.SetBinary(HKEY_CURRENT_USER, kProgramKey, "Order", {1, 2, 3}));
  // Five bytes with a zero in the middle. Read as text they end at the first zero and give "ab",
  // although the stored value is longer.
  const Byte zeroInside[] = {'a', 'b', 0, 'c', 0};
  HKEY key = 0;
  // Opening succeeds without a create call because the Set calls above made the key on the way.
  ASSERT_EQ(store.RegOpenKeyEx(HKEY_CURRENT_USER, kProgramKey, 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
  ASSERT_EQ(store.RegSetValueEx(key, "Zero", 0, REG_SZ, zeroInside, 5), ERROR_SUCCESS);
  // Only the first two bytes are passed, so this value has no closing zero and no text type, and
  // GetString still reads it as "ab".
  ASSERT_EQ(store.RegSetValueEx(key, "Untyped", 0, REG_NONE, zeroInside, 2), ERROR_SUCCESS);

  EXPECT_EQ(store.GetString(HKEY_CURRENT_USER, kProgramKey, "FirstDate"), "2024/03/01");
  EXPECT_EQ(store.GetString(HKEY_CURRENT_USER, kProgramKey, "firstdate"), "2024/03/01");
  EXPECT_EQ(store.GetString(HKEY_CURRENT_USER, kProgramKey, "Zero"), "ab");
  EXPECT_EQ(store.GetString(HKEY_CURRENT_USER, kProgramKey, "Untyped"), "ab");
  // A number is not a text, and a text is not a number.
  EXPECT_EQ(store.GetString(HKEY_CURRENT_USER, kProgramKey, "ProjectFileMemoryNrMax", "none"), "none");
  // A value of the wrong type is treated like a missing one: the caller's fallback 42 comes back.
  // Without a fallback, the missing number below gives 0.
  EXPECT_EQ(store.GetDword(HKEY_CURRENT_USER, kProgramKey, "FirstDate", 42), 42u);
  EXPECT_EQ(store.GetDword(HKEY_CURRENT_USER, kProgramKey, "ProjectFileMemoryNrMax"), 5u);
  EXPECT_EQ(store.GetDword(HKEY_CURRENT_USER, kProgramKey, "Missing"), 0u);
  // A missing key is no error in the handy forms either; the result is the same empty text as for
  // a missing value.
  EXPECT_EQ(store.GetString(HKEY_CURRENT_USER, "Software\\Nobody", "FirstDate"), "");
  EXPECT_EQ(store.GetBinary(HKEY_CURRENT_USER, kProgramKey, "Order"), (std::vector<Byte>{1, 2, 3}));
  // Binary data comes back as an optional, so a missing value can be told from one that is present
  // with no bytes.
  EXPECT_FALSE(store.GetBinary(HKEY_CURRENT_USER, kProgramKey, "Missing").has_value());
  EXPECT_TRUE(store.ValueExists(HKEY_CURRENT_USER, kProgramKey, "ORDER"));
  EXPECT_TRUE(store.DeleteValue(HKEY_CURRENT_USER, kProgramKey, "Order"));
  EXPECT_FALSE(store.ValueExists(HKEY_CURRENT_USER, kProgramKey, "Order"));
  // The second delete returns false: the result tells whether a value was removed, not merely that
  // it is gone afterwards.
  EXPECT_FALSE(store.DeleteValue(HKEY_CURRENT_USER, kProgramKey, "Order"));
}

// ---- the Windows calls and their result codes ----

TEST_F(PlatformRegistry, QueryGivesTypeAndBytesAndNamesItsFailures) {
  RegistryStore store(config());
  HKEY key = 0;
  ASSERT_EQ(store.RegCreateKey(HKEY_CURRENT_USER, kProgramKey, &key), ERROR_SUCCESS);
  const char text[] = "C:\\QN7";
  // sizeof counts the closing zero, so seven bytes are stored for the six characters of C:\QN7.
  // The query below must return all seven.
  ASSERT_EQ(store.RegSetValueEx(key, "Ini_Dir", 0, REG_SZ, reinterpret_cast<const Byte*>(text), sizeof text),
            ERROR_SUCCESS);

  std::uint32_t type = 0;
  std::vector<Byte> data;
  EXPECT_EQ(store.RegQueryValue(key, "Ini_Dir", &type, &data), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_SZ);
  EXPECT_EQ(data, std::vector<Byte>(text, text + sizeof text));

  EXPECT_EQ(store.RegQueryValue(key, "Missing", &type, &data), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(store.RegCloseKey(key), ERROR_SUCCESS);
  // After the close the handle is dead for queries and for a second close, and both report an
  // invalid handle, not a missing value.
  EXPECT_EQ(store.RegQueryValue(key, "Ini_Dir", &type, &data), ERROR_INVALID_HANDLE);
  EXPECT_EQ(store.RegCloseKey(key), ERROR_INVALID_HANDLE);

  // Starts as 123 so that the 0 expected below proves that a failed open clears the caller's
  // handle and does not leave an old number in it.
  HKEY missing = 123;
  EXPECT_EQ(store.RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Nobody", 0, KEY_READ, &missing), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(missing, 0u);
}

TEST_F(PlatformRegistry, CreateTellsWhetherTheKeyIsNewAndRespectsAccess) {
  RegistryStore store(config());
  HKEY key = 0;
  std::uint32_t disposition = 0;
  ASSERT_EQ(store.RegCreateKeyEx(HKEY_CURRENT_USER, kProgramKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                                 &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
  store.RegCloseKey(key);
  // Same key in other letter case and with one closing backslash. Both are accepted, so the
  // disposition must say that an existing key was opened.
  ASSERT_EQ(store.RegCreateKeyEx(HKEY_CURRENT_USER, "software\\TELLVARA\\qn7_2017\\", 0, nullptr, 0, KEY_ALL_ACCESS,
                                 nullptr, &key, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
  store.RegCloseKey(key);

  HKEY reading = 0;
  // Access belongs to the handle, not to the key: the same key was opened with full access above,
  // yet through this handle neither a value nor a subkey can be written.
  ASSERT_EQ(store.RegOpenKeyEx(HKEY_CURRENT_USER, kProgramKey, 0, KEY_READ, &reading), ERROR_SUCCESS);
  const Byte four[4] = {1, 0, 0, 0};
  EXPECT_EQ(store.RegSetValueEx(reading, "X", 0, REG_DWORD, four, 4), ERROR_ACCESS_DENIED);
  HKEY sub = 0;
  EXPECT_EQ(store.RegCreateKey(reading, "Sub", &sub), ERROR_ACCESS_DENIED);
  store.RegCloseKey(reading);

  // A backslash at the start and a doubled one both leave an empty name in the path and are
  // refused as a bad path. Only the single one at the end, used above, is tolerated. A line break
  // inside a name gets a different code.
  EXPECT_EQ(store.RegCreateKey(HKEY_CURRENT_USER, "\\Software", &sub), ERROR_BAD_PATHNAME);
  EXPECT_EQ(store.RegCreateKey(HKEY_CURRENT_USER, "Software\\\\Two", &sub), ERROR_BAD_PATHNAME);
  EXPECT_EQ(store.RegCreateKey(HKEY_CURRENT_USER, "Bad\nName", &sub), ERROR_INVALID_PARAMETER);
}

TEST_F(PlatformRegistry, KeyPathsIgnoreCaseButKeepTheirOwn) {
  {
    RegistryStore store(config());
    ASSERT_TRUE(store.SetString(HKEY_CURRENT_USER, "Software\\Tellvara\\Åtgärder", "Namn", "Tak"));
    // Å and å must match too, so the comparison has to fold case beyond ASCII.
    EXPECT_EQ(store.GetString(HKEY_CURRENT_USER, "SOFTWARE\\tellvara\\åTGÄRDER", "NAMN"), "Tak");
    // Writing under another spelling changes the same key and value.
    ASSERT_TRUE(store.SetString(HKEY_CURRENT_USER, "software\\TELLVARA\\ÅTGÄRDER", "namn", "Vägg"));
  }
  RegistryStore store(config());
  // The spelling of the first write survives both the later write in other letters and the reload.
  // Only the data changed, from Tak to Vägg.
  EXPECT_EQ(store.SubKeyNames(HKEY_CURRENT_USER, "SOFTWARE\\TELLVARA"), std::vector<std::string>{"Åtgärder"});
  EXPECT_EQ(store.ValueNames(HKEY_CURRENT_USER, "software\\tellvara\\åtgärder"), std::vector<std::string>{"Namn"});
  EXPECT_EQ(store.GetString(HKEY_CURRENT_USER, "Software\\Tellvara\\Åtgärder", "Namn"), "Vägg");
}

// Subkeys are listed in alphabetical order without regard to case, values in the order in which
// they were first written.
TEST_F(PlatformRegistry, EnumerationByIndexEndsWithNoMoreItems) {
  RegistryStore store(config());
  for (const char* name : {"Gamma", "alpha", "Beta"}) {
    HKEY k = 0;
    ASSERT_EQ(store.RegCreateKey(HKEY_CURRENT_USER, std::string("Software\\Test\\") + name, &k), ERROR_SUCCESS);
    store.RegCloseKey(k);
  }
  store.SetDword(HKEY_CURRENT_USER, "Software\\Test", "Second", 2);
  store.SetString(HKEY_CURRENT_USER, "Software\\Test", "First", "ett");
  // Also changes the type from number to text. The value is replaced where it stands, so it is
  // still listed before First.
  store.SetString(HKEY_CURRENT_USER, "Software\\Test", "Second", "två");  // keeps its place

  HKEY key = 0;
  ASSERT_EQ(store.RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Test", 0, KEY_READ, &key), ERROR_SUCCESS);
  std::vector<std::string> keys;
  char name[256];
  std::uint32_t i = 0;
  Long rc;
  // The index moves on only after a success, so the loop ends at index 3 with the code checked
  // below. Any other error would end it as well, which is why rc is examined afterwards.
  while ((rc = store.RegEnumKey(key, i, name, sizeof name)) == ERROR_SUCCESS) {
    keys.push_back(name);
    ++i;
  }
  EXPECT_EQ(rc, ERROR_NO_MORE_ITEMS);
  EXPECT_EQ(keys, (std::vector<std::string>{"alpha", "Beta", "Gamma"}));
  EXPECT_EQ(store.RegEnumKey(key, 0, name, 5), ERROR_MORE_DATA);  // "alpha" needs 6 with its zero

  std::vector<std::string> values;
  for (i = 0;; ++i) {
    std::string valueName;
    std::uint32_t type = 0;
    std::vector<Byte> data;
    rc = store.RegEnumValue(key, i, valueName, &type, &data);
    if (rc != ERROR_SUCCESS) break;
    EXPECT_EQ(type, REG_SZ);
    // The data is read as a C string up to its zero, which works because SetString stores the
    // closing zero with the text.
    values.push_back(valueName + "=" + reinterpret_cast<const char*>(data.data()));
  }
  EXPECT_EQ(rc, ERROR_NO_MORE_ITEMS);
  EXPECT_EQ(values, (std::vector<std::string>{"Second=två", "First=ett"}));
  store.RegCloseKey(key);
}

TEST_F(PlatformRegistry, DeletingAKeyWithSubkeysFailsAndTheTreeDeleteWorks) {
  {
    RegistryStore store(config());
    store.SetString(HKEY_CURRENT_USER, "Software\\Tellvara\\QN7_2017\\Dirs\\Climate", "Dir", "c");
    store.SetString(HKEY_CURRENT_USER, "Software\\Tellvara\\QN7_2017", "FirstDate", "x");
    store.SetString(HKEY_CURRENT_USER, "Software\\Other", "Keep", "me");

    // The refusal must come before anything is removed; the value read on the next line shows that
    // the tree below is untouched.
    EXPECT_EQ(store.RegDeleteKey(HKEY_CURRENT_USER, "Software\\Tellvara"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(store.GetString(HKEY_CURRENT_USER, "Software\\Tellvara\\QN7_2017", "FirstDate"), "x");
    EXPECT_EQ(store.RegDeleteKey(HKEY_CURRENT_USER, "Software\\Tellvara\\QN7_2017\\Dirs\\Climate"), ERROR_SUCCESS);
    EXPECT_EQ(store.RegDeleteKey(HKEY_CURRENT_USER, "Software\\Tellvara\\QN7_2017\\Dirs\\Climate"),
              ERROR_FILE_NOT_FOUND);
    // Deleting the leaf does not tidy up its parent: Dirs stays although it is now empty.
    EXPECT_TRUE(store.KeyExists(HKEY_CURRENT_USER, "Software\\Tellvara\\QN7_2017\\Dirs"));

    HKEY opened = 0;
    // Held open across the tree delete on purpose. The handle itself remains valid, so the query
    // reports a deleted key and not an invalid handle, and the handle must still be closed.
    ASSERT_EQ(store.RegOpenKeyEx(HKEY_CURRENT_USER, kProgramKey, 0, KEY_ALL_ACCESS, &opened), ERROR_SUCCESS);
    EXPECT_EQ(store.RegDeleteTree(HKEY_CURRENT_USER, "SOFTWARE\\TELLVARA"), ERROR_SUCCESS);
    EXPECT_EQ(store.RegQueryValue(opened, "FirstDate", nullptr, nullptr), ERROR_KEY_DELETED);
    store.RegCloseKey(opened);
    EXPECT_EQ(store.RegDeleteTree(HKEY_CURRENT_USER, "Software\\Tellvara"), ERROR_FILE_NOT_FOUND);
    // Keys every system has are not deleted.
    EXPECT_EQ(store.RegDeleteKey(HKEY_CURRENT_USER, kInternational), ERROR_ACCESS_DENIED);
    EXPECT_EQ(store.RegDeleteTree(HKEY_CURRENT_USER, "Control Panel"), ERROR_ACCESS_DENIED);
    // An empty path names the root itself, which cannot be deleted.
    EXPECT_EQ(store.RegDeleteKey(HKEY_CURRENT_USER, ""), ERROR_ACCESS_DENIED);
  }
  // A new store shows that the deletion reached the file and that the neighbouring key Other was
  // not taken along.
  RegistryStore store(config());
  EXPECT_FALSE(store.KeyExists(HKEY_CURRENT_USER, "Software\\Tellvara"));
  EXPECT_EQ(store.GetString(HKEY_CURRENT_USER, "Software\\Other", "Keep"), "me");
}

TEST_F(PlatformRegistry, TreeDeleteWithoutSubkeyEmptiesTheKey) {
  RegistryStore store(config());
  store.SetString(HKEY_CURRENT_USER, "Software\\A\\B", "v", "1");
  store.SetString(HKEY_CURRENT_USER, "Software\\A", "w", "2");
  HKEY a = 0;
  ASSERT_EQ(store.RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\A", 0, KEY_ALL_ACCESS, &a), ERROR_SUCCESS);
  // With an empty subkey the call clears the values and subkeys of the opened key but keeps the
  // key. With a name, as in the test above, the named key goes too.
  EXPECT_EQ(store.RegDeleteTree(a, ""), ERROR_SUCCESS);
  store.RegCloseKey(a);
  EXPECT_TRUE(store.KeyExists(HKEY_CURRENT_USER, "Software\\A"));
  EXPECT_TRUE(store.SubKeyNames(HKEY_CURRENT_USER, "Software\\A").empty());
  EXPECT_TRUE(store.ValueNames(HKEY_CURRENT_USER, "Software\\A").empty());
}

TEST_F(PlatformRegistry, ClassesRootIsTheMachinesSoftwareClasses) {
  {
    RegistryStore store(config());
    ASSERT_TRUE(store.SetString(HKEY_CLASSES_ROOT, ".QN7", "", "QN7_2013"));
    // Both roots lead to the same key, so what is written through one can be read through the
    // other, here also in different letter case. The empty value name is the key's default value.
    EXPECT_EQ(store.GetString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Classes\\.qn7", ""), "QN7_2013");
    // An empty path asks for the root itself, which exists.
    EXPECT_TRUE(store.KeyExists(HKEY_CLASSES_ROOT, ""));
    EXPECT_FALSE(store.KeyExists(HKEY_CURRENT_USER, "Software\\Classes\\.qn7"));
  }
  // The classes are saved with the machine root, not in the user's file.
  EXPECT_TRUE(fs::exists(config() / "machine.reg"));
  RegistryStore store(config());
  EXPECT_EQ(store.GetString(HKEY_CLASSES_ROOT, ".qn7", ""), "QN7_2013");
}

TEST_F(PlatformRegistry, EmptyKeysSurviveAReload) {
  {
    RegistryStore store(config());
    HKEY k = 0;
    // Neither Leaf nor Lonely has a value, so the file has to record keys for their own sake;
    // writing only keys with values would lose them.
    ASSERT_EQ(store.RegCreateKey(HKEY_CURRENT_USER, "Software\\Empty\\Leaf", &k), ERROR_SUCCESS);
    store.RegCloseKey(k);
    ASSERT_EQ(store.RegCreateKey(HKEY_CURRENT_USER, "Software\\Lonely", &k), ERROR_SUCCESS);
    store.RegCloseKey(k);
  }
  RegistryStore store(config());
  EXPECT_TRUE(store.KeyExists(HKEY_CURRENT_USER, "Software\\Empty\\Leaf"));
  EXPECT_TRUE(store.KeyExists(HKEY_CURRENT_USER, "Software\\Lonely"));
}

// ---- the files on disk ----

TEST_F(PlatformRegistry, CrashMidWriteLeavesTheIntactStore) {
  {
    RegistryStore store(config());
    ASSERT_TRUE(store.SetString(HKEY_CURRENT_USER, kProgramKey, "FirstDate", "2024/03/01"));
  }
  // Taken before the leftovers are placed, so that the last check can show that opening a store
  // does not rewrite the file.
  const std::string intact = ReadFile(userFile());
  // What a crash between writing the temporary file and renaming it leaves behind.
  const fs::path stale = config() / "user.reg.tmp-4242-0-17";
  const fs::path fresh = config() / "user.reg.tmp-4243-0-18";
  // The content stops in the middle of a value. Were this file read as the registry, the date
  // would be lost or the load reported as damaged.
  WriteFile(stale, "QN7 registry 1\n[Software\\Tellvara\\QN7_2017]\n\"FirstDate\"=sz:\"20");
  WriteFile(fresh, "QN7 registry 1\n[Software\\Half");
  // Age decides which leftover is removed: this one is made two hours old, while the other keeps
  // its time of a moment ago.
  fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::hours(2));

  RegistryStore store(config());
  EXPECT_TRUE(store.LoadStatusOf(HKEY_CURRENT_USER).ok());
  EXPECT_TRUE(store.Problems().empty());
  EXPECT_EQ(store.GetString(HKEY_CURRENT_USER, kProgramKey, "FirstDate"), "2024/03/01");
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(fresh));  // perhaps another QN7 writing right now: left alone
  EXPECT_EQ(ReadFile(userFile()), intact);
}

TEST_F(PlatformRegistry, DamagedFileIsReportedAndKeptAside) {
  // The smallest complete file: header with version, one key, one value, closing line. Several of
  // the damaged files below differ from it in one place only.
  const std::string valid = "QN7 registry 1\n[Software\\A]\n\"v\"=sz:\"x\"\nend\n";
  // "cut short" consists of whole, correct lines and lacks only the closing "end", which is what
  // reveals a file that lost its tail. Text after "end" is refused as well, and a file without a
  // single byte counts as damaged, not as an empty registry.
  const std::vector<std::pair<const char*, std::string>> damaged = {
      {"not ours", "Something else entirely\n"},
      {"empty", ""},
      {"bad version", "QN7 registry one\nend\n"},
      {"cut short", "QN7 registry 1\n[Software\\A]\n\"v\"=sz:\"x\"\n"},
      {"open quote", "QN7 registry 1\n[Software\\A]\n\"v\"=sz:\"x\nend\n"},
      {"bad escape", "QN7 registry 1\n[Software\\A]\n\"v\"=sz:\"\\q\"\nend\n"},
      {"bad number", "QN7 registry 1\n[Software\\A]\n\"v\"=dword:12\nend\n"},
      {"bad bytes", "QN7 registry 1\n[Software\\A]\n\"v\"=binary:0g\nend\n"},
      {"unknown type", "QN7 registry 1\n[Software\\A]\n\"v\"=text:\"x\"\nend\n"},
      {"value before key", "QN7 registry 1\n\"v\"=sz:\"x\"\nend\n"},
      {"stray line", "QN7 registry 1\n[Software\\A]\nv=x\nend\n"},
      {"empty key name", "QN7 registry 1\n[Software\\\\A]\nend\n"},
      {"after end", "QN7 registry 1\nend\n[Software\\A]\n"},
  };
  // create_directories returns true only if it made something, so this also asserts that the
  // configuration folder did not exist before.
  ASSERT_TRUE(fs::create_directories(config()));
  for (const auto& [what, bytes] : damaged) {
    // Clears the copy kept aside by the previous case, so each case meets only its own two files.
    fs::remove_all(config());
    fs::create_directories(config());
    WriteFile(userFile(), bytes);
    WriteFile(config() / "machine.reg", valid);
    RegistryStore store(config());
    const auto status = store.LoadStatusOf(HKEY_CURRENT_USER);
    EXPECT_EQ(status.state, RegistryStore::LoadStatus::State::Damaged) << what;
    EXPECT_NE(status.message.find("damaged"), std::string::npos) << what << ": " << status.message;
    ASSERT_FALSE(status.keptAs.empty()) << what;
    EXPECT_EQ(status.keptAs.filename().string().rfind("user.reg.damaged-", 0), 0u) << status.keptAs;
    // The copy must hold the damaged bytes unchanged, so that the user's data can still be
    // recovered by hand, and the original name must be free again for the next save.
    EXPECT_EQ(ReadFile(status.keptAs), bytes) << what;
    EXPECT_FALSE(fs::exists(userFile())) << what;
    EXPECT_EQ(store.Problems().size(), 1u) << what;
    // The other root is not affected.
    EXPECT_TRUE(store.LoadStatusOf(HKEY_LOCAL_MACHINE).ok()) << what;
    EXPECT_EQ(store.GetString(HKEY_LOCAL_MACHINE, "Software\\A", "v"), "x") << what;
  }
}

TEST_F(PlatformRegistry, SavingAfterDamageKeepsTheDamagedCopy) {
  fs::create_directories(config());
  const std::string bytes = "QN7 registry 1\n[Software\\Tellvara]\n\"FirstDate\"=sz:\"2019/01/0";
  WriteFile(userFile(), bytes);
  fs::path keptAs;
  {
    RegistryStore store(config());
    // The path is fetched before the first save, since the two writes that follow create a new
    // user.reg and must not touch the copy.
    keptAs = store.LoadStatusOf(HKEY_CURRENT_USER).keptAs;
    ASSERT_TRUE(store.SetString(HKEY_CURRENT_USER, kProgramKey, "FirstDate", "2024/03/01"));
    ASSERT_TRUE(store.SetDword(HKEY_CURRENT_USER, kProgramKey, "Ini_Dir_Force", 1));
  }
  EXPECT_EQ(ReadFile(keptAs), bytes);
  // A second damage on the same second does not overwrite the first copy.
  WriteFile(userFile(), "damaged again");
  // Finds damage again, most likely within the same second, so a name built from the time alone
  // would collide. The copies must get different names and both keep their content.
  RegistryStore second(config());
  const fs::path secondCopy = second.LoadStatusOf(HKEY_CURRENT_USER).keptAs;
  EXPECT_NE(secondCopy, keptAs);
  EXPECT_EQ(ReadFile(secondCopy), "damaged again");
  EXPECT_EQ(ReadFile(keptAs), bytes);
}

TEST_F(PlatformRegistry, FileOfANewerVersionIsLeftAlone) {
  fs::create_directories(config());
  // Version 2 with a value type that version 1 does not know. It must be judged by its header
  // before the rest is parsed, or it would be set aside as damaged.
  const std::string newer = "QN7 registry 2\n[Software\\A]\n\"v\"=utf16:\"x\"\nend\n";
  WriteFile(userFile(), newer);
  RegistryStore store(config());
  EXPECT_EQ(store.LoadStatusOf(HKEY_CURRENT_USER).state, RegistryStore::LoadStatus::State::Unsupported);
  EXPECT_FALSE(store.Problems().empty());
  // Writing is refused, since a save in the old format would destroy what the newer program
  // stored. Reading finds nothing, and the file keeps its place and its bytes.
  EXPECT_FALSE(store.SetString(HKEY_CURRENT_USER, kProgramKey, "FirstDate", "x"));
  EXPECT_EQ(store.GetString(HKEY_CURRENT_USER, kProgramKey, "FirstDate"), "");
  EXPECT_EQ(ReadFile(userFile()), newer);
  // The machine root is still writable.
  EXPECT_TRUE(store.SetString(HKEY_LOCAL_MACHINE, "Software\\B", "v", "y"));
}

TEST_F(PlatformRegistry, ChangeThatCannotBeSavedLeavesTheRegistryAsItWas) {
  RegistryStore store(config());
  ASSERT_TRUE(store.SetString(HKEY_CURRENT_USER, kProgramKey, "FirstDate", "old"));
  // The configuration folder turns into a file: nothing can be written there any more.
  fs::remove_all(config());
  // A plain file now has the name of the folder, so creating the folder or a file in it fails even
  // for a user with full rights.
  WriteFile(config(), "in the way");
  // The change must be undone in memory when the save fails: the old value is still read below,
  // and the key Software\New does not appear. Otherwise the program would go on with settings that
  // vanish at its next start.
  EXPECT_FALSE(store.SetString(HKEY_CURRENT_USER, kProgramKey, "FirstDate", "new"));
  EXPECT_FALSE(store.SetString(HKEY_CURRENT_USER, "Software\\New", "v", "x"));
  EXPECT_EQ(store.GetString(HKEY_CURRENT_USER, kProgramKey, "FirstDate"), "old");
  EXPECT_FALSE(store.KeyExists(HKEY_CURRENT_USER, "Software\\New"));
  EXPECT_FALSE(store.LastSaveError().empty());
  HKEY k = 0;
  EXPECT_NE(store.RegCreateKey(HKEY_CURRENT_USER, "Software\\New", &k), ERROR_SUCCESS);
}

TEST_F(PlatformRegistry, ChangesOfAnotherRunningProgramAreKept) {
  RegistryStore first(config());
  // Both stores are opened before anything is written, so neither can know the other's changes
  // from its own first load.
  RegistryStore second(config());
  ASSERT_TRUE(first.SetString(HKEY_CURRENT_USER, kProgramKey, "A", "1"));
  EXPECT_EQ(second.GetString(HKEY_CURRENT_USER, kProgramKey, "A"), "1");
  ASSERT_TRUE(second.SetString(HKEY_CURRENT_USER, kProgramKey, "B", "2"));
  // The first store wrote A before B existed. If it saved only what it remembered, B would be lost
  // here; the final list A, B, C shows that it takes in the other's change before it writes.
  ASSERT_TRUE(first.SetString(HKEY_CURRENT_USER, kProgramKey, "C", "3"));
  RegistryStore reread(config());
  EXPECT_EQ(reread.ValueNames(HKEY_CURRENT_USER, kProgramKey), (std::vector<std::string>{"A", "B", "C"}));
}

// ---- the locale's number signs ----

TEST_F(PlatformRegistry, InternationalKeyServesTheLocaleSigns) {
  RegistryStore store(config());
  EXPECT_TRUE(store.KeyExists(HKEY_CURRENT_USER, kInternational));
  EXPECT_EQ(store.GetString(HKEY_CURRENT_USER, kInternational, "sDecimal"), ",");
  EXPECT_EQ(store.GetString(HKEY_CURRENT_USER, "control panel\\INTERNATIONAL", "SDECIMAL"), ",");
  EXPECT_EQ(store.GetString(HKEY_CURRENT_USER, kInternational, "sThousand"), "\xC2\xA0");
  EXPECT_EQ(store.GetString(HKEY_CURRENT_USER, kInternational, "sMonDecimalSep"), ",");
  EXPECT_EQ(store.GetString(HKEY_CURRENT_USER, kInternational, "sMonThousandSep"), ".");
  EXPECT_EQ(store.GetString(HKEY_CURRENT_USER, kInternational, "sList"), ";");
  // Only the five signs listed below are served; other names that Windows has under this key do
  // not exist here.
  EXPECT_FALSE(store.ValueExists(HKEY_CURRENT_USER, kInternational, "sCurrency"));
  EXPECT_EQ(store.ValueNames(HKEY_CURRENT_USER, kInternational),
            (std::vector<std::string>{"sDecimal", "sThousand", "sMonDecimalSep", "sMonThousandSep", "sList"}));
  // An empty path lists the root. Both keys are present although this test has written nothing.
  EXPECT_EQ(store.SubKeyNames(HKEY_CURRENT_USER, ""), (std::vector<std::string>{"Control Panel", "Software"}));

  // Signs follow the locale until the program writes its own.
  HostLocale english;
  english.decimal = ".";
  english.thousand = ",";
  // The store stays open and has already answered with the Swedish signs, so the new answers prove
  // that the locale is asked at each read and not remembered.
  SetHostLocaleOverride(english);
  EXPECT_EQ(store.GetString(HKEY_CURRENT_USER, kInternational, "sDecimal"), ".");
  EXPECT_EQ(store.GetString(HKEY_CURRENT_USER, kInternational, "sThousand"), ",");
}

TEST_F(PlatformRegistry, WrittenSignStaysInTheStore) {
  {
    RegistryStore store(config());
    // What the check of equal signs writes when the user agrees to change them.
    ASSERT_TRUE(store.SetString(HKEY_CURRENT_USER, kInternational, "sThousand", " "));
    EXPECT_EQ(store.GetString(HKEY_CURRENT_USER, kInternational, "sThousand"), " ");
  }
  HostLocale same;
  same.decimal = ",";
  // Differs from the stored " ", so the check below can tell the program's own sign from the
  // locale's.
  same.thousand = ",";
  SetHostLocaleOverride(same);
  {
    RegistryStore store(config());
    EXPECT_EQ(store.GetString(HKEY_CURRENT_USER, kInternational, "sThousand"), " ");
    EXPECT_EQ(store.GetString(HKEY_CURRENT_USER, kInternational, "sDecimal"), ",");
    auto names = store.ValueNames(HKEY_CURRENT_USER, kInternational);
    // The stored sign takes the place of the served one. If the two lists were merely joined,
    // sThousand would appear twice and there would be six names.
    EXPECT_EQ(std::count(names.begin(), names.end(), "sThousand"), 1);
    EXPECT_EQ(names.size(), 5u);
    // Forgetting the program's own sign brings back the locale's.
    EXPECT_TRUE(store.DeleteValue(HKEY_CURRENT_USER, kInternational, "sThousand"));
    // The value still exists after a successful delete, now with the locale's sign. Only the
    // stored copy can be removed.
    EXPECT_EQ(store.GetString(HKEY_CURRENT_USER, kInternational, "sThousand"), ",");
  }
  // The locale's sign must not slip into the file when it is served again, or it would stop
  // following the locale.
  EXPECT_EQ(ReadFile(userFile()).find("sThousand"), std::string::npos);
}

// ---- the program's registry ----

TEST_F(PlatformRegistry, ProgramRegistryLivesInTheConfigurationFolder) {
  HKEY key = 0;
  // The free functions work on the process-wide registry that Registry() returns, so no store is
  // opened here.
  ASSERT_EQ(RegCreateKey(HKEY_CURRENT_USER, kProgramKey, &key), ERROR_SUCCESS);
  const Byte five[4] = {5, 0, 0, 0};
  ASSERT_EQ(RegSetValueEx(key, "ProjectFileMemoryNrAct", 0, REG_DWORD, five, 4), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  EXPECT_EQ(Registry().Folder(), config());
  EXPECT_TRUE(fs::exists(userFile()));

  // Drops the store held in memory, so the next call has to load the file again. The old handle
  // was closed before this and key receives a new one.
  ResetRegistry();
  ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, kProgramKey, 0, KEY_READ, &key), ERROR_SUCCESS);
  std::uint32_t type = 0;
  std::vector<Byte> data;
  EXPECT_EQ(Registry().RegQueryValue(key, "ProjectFileMemoryNrAct", &type, &data), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_DWORD);
  EXPECT_EQ(data, (std::vector<Byte>{5, 0, 0, 0}));
  RegCloseKey(key);

  // Another configuration folder is another registry.
  SystemFolders f;
  f.config = dir.path() / "elsewhere";
  // There is no ResetRegistry here: Registry() must notice the changed folder by itself and not go
  // on with the store of the old one.
  SetSystemFolders(f);
  EXPECT_FALSE(Registry().KeyExists(HKEY_CURRENT_USER, kProgramKey));
}

}  // namespace
}  // namespace qn7
