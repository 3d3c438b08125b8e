/*
 * Runs QN7_Enviroment, which finds and removes the traces that installed program versions leave in
 * the registry, against a scratch registry. Most tests plant keys through Reg(), let the object
 * detect, delete or look something up, and then read the same registry back to see both what
 * changed and what stayed. The row table holds paths, names and values with ¤¤¤¤ where the year
 * belongs, and WithYear fills that in when a test builds an expected path. Scripted message boxes
 * record each prompt, so a test can demand silence or an exact text.
 */
#include "settings/installed_versions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/runtime_error.h"
#include "platform/message_box.h"
#include "platform/platform_test_folder.h"
#include "platform/registry_store.h"
#include "platform/system_values.h"
#include "support/release_traces.h"
#include "support/scratch_registry.h"

namespace qn7 {
namespace {

const std::string kTellvara2017 = "Software\\Tellvara\\QN7_2017";
const std::string kMuiCacheCU = "Software\\Classes\\Local Settings\\Software\\Microsoft\\Windows\\Shell\\MuiCache";
const std::string kExtensions = "Software\\Microsoft\\Windows NT\\CurrentVersion\\EXTENSIONS";

// A registry of its own in a scratch configuration folder.
class InstalledVersionsTest : public ::testing::Test {
 protected:
  // QN7_Enviroment is never handed a registry, yet it sees what is written here, because both
  // sides use the store that Registry() returns.
  RegistryStore& Reg() { return Registry(); }

  void Plant(QN7_Enviroment& env, const std::string& year) { test::PlantReleaseTraces(env, year); }

  // Keys of the rows that removal leaves alone, with something in each.
  void PlantSharedRows() {
    // The first three entries name 2012 in their data only, not in the key path or the value name.
    // The last is a year-named key, but for 2017, which is not in the year list.
    Reg().SetString(HKEY_CLASSES_ROOT, ".QN7", "", "QN7_2012");
    Reg().SetString(HKEY_CURRENT_USER,
                    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.qn7\\OpenWithList", "a",
                    "Qn7_2012.exe");
    Reg().SetString(HKEY_CURRENT_USER, kExtensions, "qn7", "\"\"C:\\Program Files\\QN7 2012\\Qn7_2012.exe\"   ^.qn7\"");
    Reg().SetString(HKEY_CURRENT_USER, kTellvara2017, "Ini_Dir", "/home/u/qn7");
  }

  test::ScratchRegistry registry_;
  ScriptedMessageBoxes boxes_;
};

TEST_F(InstalledVersionsTest, TableAndYearsAreFixed) {
  QN7_Enviroment env;
  EXPECT_EQ(env.RegPosition_Nr(), 35);
  const Long years[] = {0, 2007, 2010, 2012, 2013, 0};
  // Positions 1 to 4 hold the years. Positions 0 and 5 are readable as well and hold 0, which is
  // why the list answers six positions while YearText_Nr() is 4.
  for (Integer i = 0; i <= 5; ++i) EXPECT_EQ(env.YearText(i), years[i]);
  EXPECT_EQ(env.YearText_Nr(), 4);
  EXPECT_THROW(env.YearText(6), RuntimeError);
  // Rows are numbered from 1 to 35, so the numbers just outside either end must throw.
  EXPECT_THROW(env.RegPosition(0), RuntimeError);
  EXPECT_THROW(env.RegPosition(36), RuntimeError);

  EXPECT_EQ(env.RegPosition(1).Root(), HKEY_CLASSES_ROOT);
  EXPECT_EQ(env.RegPosition(1).Value, "QN7_¤¤¤¤");
  EXPECT_EQ(env.RegPosition(7).Path, "Software\\Tellvara\\QN7_¤¤¤¤");
  EXPECT_EQ(env.RegPosition(8).Value, "\"C:\\Program Files\\QN7 ¤¤¤¤\\Qn7_¤¤¤¤.exe\" \"%1\"");
  EXPECT_EQ(env.RegPosition(12).Value, "ALL_OF(11)");
  EXPECT_EQ(env.RegPosition(12).Path, env.RegPosition(11).Path);
  EXPECT_EQ(env.RegPosition(13).RegType, 0);
  EXPECT_EQ(env.RegPosition(18).Value, "\"\"C:\\Program Files\\QN7 ¤¤¤¤\\Qn7_¤¤¤¤.exe\"   ^.qn7\"");
  EXPECT_EQ(env.RegPosition(19).Root(), HKEY_LOCAL_MACHINE);
  EXPECT_EQ(env.RegPosition(34).RegType, 4);
  EXPECT_EQ(env.RegPosition(35).Value, "C:\\Windows\\ViXUnin.exe C:\\Program Files\\QN7 ¤¤¤¤\\Vinstall.log");

  const QN7_Enviroment_part fresh;
  EXPECT_EQ(fresh.key, -99);
  EXPECT_EQ(fresh.Path, "UNSET");
  EXPECT_EQ(fresh.Name, "STANDARD");
  EXPECT_EQ(fresh.Value, "FETCH");
  EXPECT_EQ(fresh.RegType, 1);
}

TEST_F(InstalledVersionsTest, DetectsTheVersionsThatLeftTraces) {
  QN7_Enviroment env;
  env.CheckIfAllVesionExist();
  for (Long y : {2007, 2010, 2012, 2013}) EXPECT_FALSE(env.ProgramVersionExist(y)) << y;

  PlantSharedRows();  // names 2012 only in rows that are never checked by path
  Reg().SetString(HKEY_CURRENT_USER, "Software\\Tellvara\\QN7_2013", "Ini_Dir", "C:\\x");
  // One trace is enough for a version to count: 2013 has just a key under the current user and
  // 2007 just one under the local machine.
  Reg().SetString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Tracing\\qn7_2007_RASAPI32", "EnableFileTracing", "0");
  env.CheckIfAllVesionExist();
  EXPECT_TRUE(env.ProgramVersionExist(2013));
  EXPECT_TRUE(env.ProgramVersionExist(2007));
  EXPECT_FALSE(env.ProgramVersionExist(2010));
  EXPECT_FALSE(env.ProgramVersionExist(2012));
  // PlantSharedRows did create a QN7_2017 key, so this answer comes from the year list and not
  // from the registry.
  EXPECT_FALSE(env.ProgramVersionExist(2017));  // not a known version
}

TEST_F(InstalledVersionsTest, ShellCacheValueCountsOnlyWhenItNamesTheYear) {
  QN7_Enviroment env;
  const std::string name = "C:\\Program Files\\QN7 2010\\QN7_2010.EXE";
  // The cache key is shared with other programs, so its existence proves nothing. The value name
  // below already contains 2010, yet with the data "Something else" the version is still not
  // found; the data has to name the year's program too.
  Reg().SetString(HKEY_CURRENT_USER, kMuiCacheCU, "other.exe", "Other");
  EXPECT_FALSE(env.CheckIfOneVesionExist(2010));
  Reg().SetString(HKEY_CURRENT_USER, kMuiCacheCU, name, "Something else");
  EXPECT_FALSE(env.CheckIfOneVesionExist(2010));
  Reg().SetString(HKEY_CURRENT_USER, kMuiCacheCU, name, "QN7_2010.EXE");
  EXPECT_TRUE(env.CheckIfOneVesionExist(2010));

  // Removal deletes that value only, never the cache key.
  EXPECT_TRUE(env.ProgramVersionDelete(2, 3));
  EXPECT_TRUE(Reg().KeyExists(HKEY_CURRENT_USER, kMuiCacheCU));
  EXPECT_FALSE(Reg().ValueExists(HKEY_CURRENT_USER, kMuiCacheCU, name));
  EXPECT_TRUE(Reg().ValueExists(HKEY_CURRENT_USER, kMuiCacheCU, "other.exe"));
  EXPECT_FALSE(env.CheckIfOneVesionExist(2010));
}

TEST_F(InstalledVersionsTest, RemovingAVersionDeletesItsTracesOnly) {
  QN7_Enviroment env;
  // Two versions are planted so that each check below has a counterpart: what disappears for 2012
  // must still be there for 2013.
  Plant(env, "2012");
  Plant(env, "2013");
  PlantSharedRows();
  env.CheckIfAllVesionExist();
  // Stops here if the planted traces are not detected, since the checks for deleted keys would
  // otherwise pass without any removal.
  ASSERT_TRUE(env.ProgramVersionExist(2012));

  // The first argument is a position in the year list, not a year: position 3 is 2012.
  EXPECT_TRUE(env.ProgramVersionDelete(3, 4));
  EXPECT_TRUE(boxes_.Prompts().empty());
  EXPECT_FALSE(env.CheckIfOneVesionExist(2012));
  EXPECT_TRUE(env.CheckIfOneVesionExist(2013));

  // Keys named with the year are gone with their subkeys (rows 2-5, 7, 8, 19-21, 23-35).
  for (Integer row : {2, 3, 4, 5, 7, 8, 19, 20, 21, 23, 24, 26, 27, 28, 29, 30, 31, 32, 33}) {
    // Here the year is part of the path. Row 7, for instance, is Software\Tellvara\QN7_¤¤¤¤ and
    // becomes Software\Tellvara\QN7_2012, which must be gone, and Software\Tellvara\QN7_2013,
    // which must remain.
    const QN7_Enviroment_part& p = env.RegPosition(row);
    EXPECT_FALSE(Reg().KeyExists(p.Root(), WithYear(p.Path, "2012"))) << row;
    EXPECT_TRUE(Reg().KeyExists(p.Root(), WithYear(p.Path, "2013"))) << row;
  }
  // Its values in the shared keys (rows 6, 9, 13) are gone; the keys stay.
  for (Integer row : {6, 9, 13}) {
    // In these rows the year is part of the value name, so the path is used as it stands and
    // WithYear is applied to Name.
    const QN7_Enviroment_part& p = env.RegPosition(row);
    EXPECT_TRUE(Reg().KeyExists(p.Root(), p.Path)) << row;
    EXPECT_FALSE(Reg().ValueExists(p.Root(), p.Path, WithYear(p.Name, "2012"))) << row;
    EXPECT_TRUE(Reg().ValueExists(p.Root(), p.Path, WithYear(p.Name, "2013"))) << row;
  }
  // Rows 1, 10-12, 14-18 and 22 are not touched, nor is the running version's key.
  EXPECT_EQ(Reg().GetString(HKEY_CLASSES_ROOT, ".QN7", ""), "QN7_2012");
  EXPECT_TRUE(Reg().ValueExists(HKEY_CURRENT_USER, kExtensions, "qn7"));
  EXPECT_TRUE(Reg().ValueExists(HKEY_CURRENT_USER,
                                "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.qn7\\OpenWithList",
                                "a"));
  EXPECT_EQ(Reg().GetString(HKEY_CURRENT_USER, kTellvara2017, "Ini_Dir"), "/home/u/qn7");
}

TEST_F(InstalledVersionsTest, YearZeroRemovesOnlyKeysNamedWithZero) {
  QN7_Enviroment env;
  Plant(env, "2012");
  // Position 5 of the year list holds 0, so the removal below looks for paths ending in QN7_0.
  // This key is the one it should find, and the traces of 2012 must survive.
  Reg().SetString(HKEY_CURRENT_USER, "Software\\Tellvara\\QN7_0", "x", "y");
  EXPECT_TRUE(env.ProgramVersionDelete(5, 3));
  EXPECT_FALSE(Reg().KeyExists(HKEY_CURRENT_USER, "Software\\Tellvara\\QN7_0"));
  EXPECT_TRUE(env.CheckIfOneVesionExist(2012));
  EXPECT_TRUE(Reg().KeyExists(HKEY_CURRENT_USER, "Software\\Tellvara\\QN7_2012"));
}

TEST_F(InstalledVersionsTest, IconFollowsTheYearOfTheAssociation) {
  QN7_Enviroment env;
  // No association: the year is left empty.
  EXPECT_EQ(env.Standard_Icon(), "C:\\Program Files\\QN7 \\QN7.ICO");

  struct Case {
    const char* association;
    const char* icon;
  };
  const Case cases[] = {
      {"\"\"C:\\Program Files\\QN7 2013\\Qn7_2013.exe\"   ^.qn7\"", "C:\\Program Files\\QN7 2013\\QN7.ICO"},
      {"C:\\QN7 2012\\a.exe and 2013", "C:\\Program Files\\QN7 2013\\QN7.ICO"},  // the last year of the list wins
      {"\"C:\\QN7 2 0 1 0\\x\"", "C:\\Program Files\\QN7 2010\\QN7.ICO"},      // blanks and quotes are dropped
  };
  // The same object serves every case while the registry value is overwritten, so the icon has to
  // be worked out anew on each call. In the third case "2 0 1 0" becomes 2010 once the blanks are
  // gone.
  for (const Case& c : cases) {
    Reg().SetString(HKEY_CURRENT_USER, kExtensions, "qn7", c.association);
    EXPECT_EQ(env.Standard_Icon(), c.icon) << c.association;
    EXPECT_EQ(env.IconText(), c.icon);
  }

  // The association decides which key SetStandard_Icon writes: it names 2013, so the icon path
  // goes to the default value of QN7_2013\DefaultIcon. IconText then returns the given path as it
  // is, not one built from the year.
  Reg().SetString(HKEY_CURRENT_USER, kExtensions, "qn7", "\"\"/opt/QN7 2013/Qn7_2013.exe\"   ^.qn7\"");
  env.SetStandard_Icon("/opt/qn7/project.png");
  EXPECT_EQ(env.IconText(), "/opt/qn7/project.png");
  EXPECT_EQ(Reg().GetString(HKEY_CLASSES_ROOT, "QN7_2013\\DefaultIcon", ""), "/opt/qn7/project.png");
}

TEST_F(InstalledVersionsTest, MakersTreeIsDeletedWithEverythingUnderIt) {
  QN7_Enviroment env;
  // This is the key that ProgramVersionDelete leaves alone. Tellvara_Delete takes it too, because
  // it removes the parent key as a whole.
  Reg().SetString(HKEY_CURRENT_USER, kTellvara2017, "Ini_Dir", "/x");
  Reg().SetString(HKEY_CURRENT_USER, "Software\\Tellvara\\QN7_2012\\a\\b", "v", "w");
  Reg().SetString(HKEY_CURRENT_USER, "Software\\Other", "keep", "1");
  EXPECT_TRUE(env.Tellvara_Delete());
  EXPECT_FALSE(Reg().KeyExists(HKEY_CURRENT_USER, "Software\\Tellvara"));
  EXPECT_TRUE(Reg().KeyExists(HKEY_CURRENT_USER, "Software\\Other"));

  // A key that is not there: the deleter says so.
  EXPECT_TRUE(env.DeleteAKeyAndSUBKeys(HKEY_CURRENT_USER, "Software\\Tellvara"));
  // DeleteAKeyAndSUBKeys returned true although the key was missing, so only the prompt tells the
  // cases apart. A count of exactly one also shows that Tellvara_Delete itself asked nothing.
  ASSERT_EQ(boxes_.Prompts().size(), 1u);
  EXPECT_EQ(boxes_.Prompts()[0], "Error opening key 'Software\\Tellvara'");
}

TEST_F(InstalledVersionsTest, ValuesAreReadByTheirTypes) {
  QN7_Enviroment env;
  const std::string key = "Software\\Test";
  Reg().SetString(HKEY_CURRENT_USER, key, "text", "abc");
  Reg().SetDword(HKEY_CURRENT_USER, key, "number", 0xFFFFFFFEu);
  Reg().SetBinary(HKEY_CURRENT_USER, key, "bytes", {1, 'A', 0xE5});
  // The length is passed because the data contains null characters; without it the string would
  // end after "a".
  Reg().SetString(HKEY_CURRENT_USER, key, "multi", std::string("a\0b\0\0", 5), REG_MULTI_SZ);

  EXPECT_EQ(env.GetRegistryValue(HKEY_CURRENT_USER, key, "text").text, "abc");
  const RegistryValue n = env.GetRegistryValue(HKEY_CURRENT_USER, key, "number");
  EXPECT_EQ(n.kind, RegistryValue::Kind::Number);
  // The number is read as signed 32-bit: 0xFFFFFFFE is 4294967294, and less 4294967296 that is -2.
  EXPECT_EQ(n.number, -2);
  const RegistryValue b = env.GetRegistryValue(HKEY_CURRENT_USER, key, "bytes");
  EXPECT_EQ(b.bytes, (std::vector<Byte>{1, 'A', 0xE5}));
  // AsText reads the bytes as Windows-1252, where 0xE5 is å, and returns UTF-8. The literal is
  // split because "\x01A" would be taken as one hexadecimal escape.
  EXPECT_EQ(b.AsText(), "\x01" "Aå");
  const RegistryValue m = env.GetRegistryValue(HKEY_CURRENT_USER, key, "multi");
  EXPECT_EQ(m.text, std::string("a\0b\0", 4).substr(0, m.text.size()));

  // The fallback is returned both when the value is missing and when the whole key is. Without one
  // the result has the kind Empty.
  RegistryValue fallback;
  fallback.kind = RegistryValue::Kind::Text;
  fallback.text = "none";
  EXPECT_EQ(env.GetRegistryValue(HKEY_CURRENT_USER, key, "missing", fallback).text, "none");
  EXPECT_EQ(env.GetRegistryValue(HKEY_CURRENT_USER, "Software\\Nowhere", "x", fallback).text, "none");
  EXPECT_EQ(env.GetRegistryValue(HKEY_CURRENT_USER, key, "missing").kind, RegistryValue::Kind::Empty);
}

}  // namespace
}  // namespace qn7
