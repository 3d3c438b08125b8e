// The plain load-and-save window's rules that need no project: the file name a click gives, and
// the removal of the program's traces from the file dialogs' history in the registry store.
#include "dialogs/common/manual_save_and_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/registry_store.h"
#include "support/scratch_registry.h"

namespace qn7 {
namespace {

TEST(ManualSaveAndStore, TheFileNameJoinsFolderAndFileWithOneSeparator) {
  EXPECT_EQ(ManualFileName("/", "a.qn7"), "/a.qn7");  // a drive's root
  EXPECT_EQ(ManualFileName("/home/u", "a.qn7"), "/home/u/a.qn7");
  EXPECT_EQ(ManualFileName("/home/u/", "a.qn7"), "/home/u/a.qn7");
  EXPECT_EQ(ManualFileName("C:\\", "a.qn7"), "C:\\a.qn7");
}

class ManualSaveAndStoreRegistry : public ::testing::Test {
 protected:
  // An entry as the file dialogs write it: the program's name in 16-bit characters, then more.
  static std::vector<Byte> Entry(const std::string& program) {
    std::vector<Byte> bytes;
    for (char c : program + "\x01\x02") {
      bytes.push_back(static_cast<Byte>(c));
      bytes.push_back(0);
    }
    return bytes;
  }
  static std::string Key(const char* name) {
    return std::string("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\ComDlg32\\") + name;
  }

  test::ScratchRegistry registry_;
  ScriptedMessageBoxes boxes_;
};

TEST_F(ManualSaveAndStoreRegistry, OnlyTheProgramsNumberedEntriesGoAndTheProjectListCountsOnce) {
  RegistryStore& r = Registry();
  r.SetBinary(HKEY_CURRENT_USER, Key("LastVisitedPidlMRU"), "0", Entry("QN7.exe"));
  r.SetBinary(HKEY_CURRENT_USER, Key("LastVisitedPidlMRU"), "1", Entry("notepad.exe"));
  r.SetBinary(HKEY_CURRENT_USER, Key("LastVisitedPidlMRU"), "2", Entry("qn7_2017.EXE"));
  r.SetBinary(HKEY_CURRENT_USER, Key("LastVisitedPidlMRU"), "MRUListEx", Entry("QN7.exe"));  // not numbered
  r.SetBinary(HKEY_CURRENT_USER, Key("CIDSizeMRU"), "0", Entry("Qn7.exe"));
  for (const char* file : {"0", "1", "2"})
    r.SetBinary(HKEY_CURRENT_USER, Key("OpenSavePidlMRU\\qn7"), file, Entry("Kontor.QN7"));
  r.SetBinary(HKEY_CURRENT_USER, Key("OpenSavePidlMRU\\txt"), "0", Entry("a.txt"));

  EXPECT_EQ(CheckReg(Key("LastVisitedPidlMRU")), 2);
  EXPECT_EQ(r.ValueNames(HKEY_CURRENT_USER, Key("LastVisitedPidlMRU")), (std::vector<std::string>{"1", "MRUListEx"}));
  r.SetBinary(HKEY_CURRENT_USER, Key("LastVisitedPidlMRU"), "3", Entry("QN7.exe"));
  // 1 numbered entry left in the first key, 1 in the sizes, the project list as one.
  EXPECT_EQ(ClearFileDialogMemory(), 3);
  EXPECT_FALSE(r.KeyExists(HKEY_CURRENT_USER, Key("OpenSavePidlMRU\\qn7")));
  EXPECT_TRUE(r.KeyExists(HKEY_CURRENT_USER, Key("OpenSavePidlMRU\\txt")));
  ASSERT_EQ(boxes_.Prompts().size(), 1u);
  EXPECT_EQ(boxes_.Prompts()[0], "Tog bort 3 sparade adresser!");
}

TEST_F(ManualSaveAndStoreRegistry, ARegistryWithoutTracesSaysSo) {
  EXPECT_EQ(CheckReg(Key("FirstFolder")), 0);
  EXPECT_EQ(ClearFileDialogMemory(), 0);
  ASSERT_EQ(boxes_.Prompts().size(), 1u);
  EXPECT_EQ(boxes_.Prompts()[0], "Hittade inga sparade adresser!");
}

}  // namespace
}  // namespace qn7
