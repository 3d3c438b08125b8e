/*
 * Checks the registry helpers against a file-backed store kept in a scratch folder. Values are
 * written with one helper and read with another, or with the store's own calls where a test needs
 * a type the helpers do not write. The Transfer_One_FromTo_Reg tests move one field at a time
 * between a variable and the registry, converting between the field's own type and the named
 * registry type. Message boxes are scripted, so refused calls can be checked by their prompts.
 */
#include "common/registry_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "platform/message_box.h"
#include "platform/platform_test_folder.h"
#include "platform/registry_store.h"
#include "platform/system_values.h"

namespace qn7 {
namespace {

// The key under which Transfer_One_FromTo_Reg keeps its values. The tests read and write it
// directly to check one side of a transfer at a time.
constexpr const char* kKey = "Software\\Tellvara\\QN7_2017";

// Every test has a registry of its own in a scratch configuration folder.
class RegistryHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SystemFolders folders;
    folders.config = scratch_ / "config";
    folders.temp = scratch_ / "temp";
    // The folders are set before the reset, so that the store used afterwards works in the scratch
    // folder. TearDown resets the registry once more, so that nothing held from this test is
    // carried into the next.
    SetSystemFolders(folders);
    ResetRegistry();
  }
  void TearDown() override {
    ResetRegistry();
    ResetSystemFolders();
  }

  test::ScratchFolder scratch_;
  ScriptedMessageBoxes boxes_;
};

TEST_F(RegistryHelpersTest, TextValues) {
  SetRegString(HKEY_CURRENT_USER, "Software\\New\\Deep", "Namn", "Växjö");
  EXPECT_EQ(GetRegString(HKEY_CURRENT_USER, "Software\\New\\Deep", "Namn"), "Växjö");
  ResetRegistry();  // read back from the store's files
  // The lower-case key finds the value written under mixed case: key names match without regard to
  // case, also after reading back from disk.
  EXPECT_EQ(GetRegString(HKEY_CURRENT_USER, "software\\new\\deep", "Namn"), "Växjö");

  EXPECT_EQ(GetRegString(HKEY_CURRENT_USER, "Software\\New\\Deep", "missing"), "");
  EXPECT_EQ(GetRegString(HKEY_CURRENT_USER, "Software\\Missing", "Namn"), "");

  RegistryStore& reg = Registry();
  // Six bytes with a zero in the middle and one at the end. Text stops at the first zero, so a
  // reader that trusted the stored length would return more than ab.
  const std::vector<Byte> zeroInside = {'a', 'b', 0, 'c', 'd', 0};
  reg.SetBinary(HKEY_CURRENT_USER, "Software\\New", "binary", zeroInside);
  HKEY key = 0;
  // The raw calls are needed to choose the value type freely. The test ends here if the key does
  // not open, since the writes below use its handle.
  ASSERT_EQ(reg.RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\New", 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
  reg.RegSetValueEx(key, "zero", 0, REG_SZ, zeroInside.data(), static_cast<std::uint32_t>(zeroInside.size()));
  reg.RegSetValueEx(key, "untyped", 0, REG_NONE, zeroInside.data(), static_cast<std::uint32_t>(zeroInside.size()));
  reg.RegSetValueEx(key, "expand", 0, REG_EXPAND_SZ, zeroInside.data(), static_cast<std::uint32_t>(zeroInside.size()));
  reg.RegCloseKey(key);
  SetRegDword(HKEY_CURRENT_USER, "Software\\New", "number", 12);

  EXPECT_EQ(GetRegString(HKEY_CURRENT_USER, "Software\\New", "zero"), "ab");
  // A value with no type is read as text like REG_SZ, whereas the expandable, binary and number
  // types below give an empty string.
  EXPECT_EQ(GetRegString(HKEY_CURRENT_USER, "Software\\New", "untyped"), "ab");
  EXPECT_EQ(GetRegString(HKEY_CURRENT_USER, "Software\\New", "expand"), "");
  EXPECT_EQ(GetRegString(HKEY_CURRENT_USER, "Software\\New", "binary"), "");
  EXPECT_EQ(GetRegString(HKEY_CURRENT_USER, "Software\\New", "number"), "");
}

TEST_F(RegistryHelpersTest, NumberValues) {
  SetRegDword(HKEY_CURRENT_USER, "Software\\N", "neg", -1);
  SetRegDword(HKEY_CURRENT_USER, "Software\\N", "big", 2147483647);
  SetRegString(HKEY_CURRENT_USER, "Software\\N", "text", "12");
  EXPECT_EQ(GetRegDword(HKEY_CURRENT_USER, "Software\\N", "neg"), -1);
  EXPECT_EQ(GetRegDword(HKEY_CURRENT_USER, "Software\\N", "big"), 2147483647);
  // Text that looks like a number is not converted: the type must match, and a mismatch gives 0
  // just as a missing value does.
  EXPECT_EQ(GetRegDword(HKEY_CURRENT_USER, "Software\\N", "text"), 0);
  EXPECT_EQ(GetRegDword(HKEY_CURRENT_USER, "Software\\N", "missing"), 0);
  // -1 is stored as its 32-bit two's complement pattern, four bytes of FF.
  EXPECT_EQ(Registry().GetBinary(HKEY_CURRENT_USER, "Software\\N", "neg"), (std::vector<Byte>{0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST_F(RegistryHelpersTest, DeleteRegKeyLeavesAKeyWithSubKeys) {
  SetRegString(HKEY_CURRENT_USER, "Software\\A\\B", "v", "1");
  // Software\A still holds the subkey B, so this call removes nothing and raises no error. The
  // keys have to be deleted from the innermost outwards, as the next two calls do.
  DeleteRegKey(HKEY_CURRENT_USER, "Software\\A");
  EXPECT_TRUE(Registry().KeyExists(HKEY_CURRENT_USER, "Software\\A\\B"));
  DeleteRegKey(HKEY_CURRENT_USER, "Software\\A\\B");
  DeleteRegKey(HKEY_CURRENT_USER, "Software\\A");
  EXPECT_FALSE(Registry().KeyExists(HKEY_CURRENT_USER, "Software\\A"));
  DeleteRegKey(HKEY_CURRENT_USER, "Software\\Never");  // no error for a missing key
}

TEST_F(RegistryHelpersTest, TransferKeepsFieldsUnderTheProgramKey) {
  std::string text = "Åsa";
  Long number = -5;
  Integer small = 12;
  Single fraction = 2.6f;
  // The third argument names the type in the registry, not that of the variable. An Integer can
  // thus be stored as the text 12, and the Single 2.6 as a Long, rounded to 3.
  Transfer_One_FromTo_Reg("Save", text, "String", "Text");
  Transfer_One_FromTo_Reg("Save", number, "Long", "Number");
  Transfer_One_FromTo_Reg("Save", small, "String", "SmallAsText");
  Transfer_One_FromTo_Reg("Save", fraction, "Long", "Rounded");
  EXPECT_EQ(GetRegString(HKEY_CURRENT_USER, kKey, "Text"), "Åsa");
  EXPECT_EQ(GetRegDword(HKEY_CURRENT_USER, kKey, "Number"), -5);
  EXPECT_EQ(GetRegString(HKEY_CURRENT_USER, kKey, "SmallAsText"), "12");
  EXPECT_EQ(GetRegDword(HKEY_CURRENT_USER, kKey, "Rounded"), 3);

  std::string text2, numberAsText;
  Long number2 = 0, smallAsLong = 0;
  Integer small2 = 0;
  Transfer_One_FromTo_Reg("Read", text2, "String", "Text");
  Transfer_One_FromTo_Reg("Read", number2, "Long", "Number");
  Transfer_One_FromTo_Reg("Read", small2, "String", "SmallAsText");
  // Reading converts the other way: the Long -5 arrives in a string as -5, and the text 12 arrives
  // in a Long as 12.
  Transfer_One_FromTo_Reg("Read", numberAsText, "Long", "Number");
  Transfer_One_FromTo_Reg("Read", smallAsLong, "String", "SmallAsText");
  EXPECT_EQ(text2, "Åsa");
  EXPECT_EQ(number2, -5);
  EXPECT_EQ(small2, 12);
  EXPECT_EQ(numberAsText, "-5");
  EXPECT_EQ(smallAsLong, 12);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

TEST_F(RegistryHelpersTest, TransferOfAMissingValueGivesEmptyOrZero) {
  // The variables start with values other than empty or zero, so the checks show that a missing
  // value overwrites the field and does not leave it alone.
  std::string text = "old";
  Long number = 7;
  Integer viaString = 8;
  std::string viaLong = "old";
  Transfer_One_FromTo_Reg("Read", text, "String", "Missing");
  Transfer_One_FromTo_Reg("Read", number, "Long", "Missing");
  Transfer_One_FromTo_Reg("Read", viaString, "String", "Missing");
  Transfer_One_FromTo_Reg("Read", viaLong, "Long", "Missing");
  EXPECT_EQ(text, "");
  EXPECT_EQ(number, 0);
  EXPECT_EQ(viaString, 0);
  // The missing Long is read as 0 first and then turned into text, so the string becomes 0 and not
  // empty.
  EXPECT_EQ(viaLong, "0");
}

TEST_F(RegistryHelpersTest, TransferRefusesUnknownDirectionsAndTypes) {
  std::string text = "keep";
  Integer value = 4;
  // Direction and type names are compared exactly, so save and string in lower case are refused.
  // Integer is refused as well, even for an Integer variable, because it is not a registry type
  // here.
  Transfer_One_FromTo_Reg("save", text, "String", "Text");
  Transfer_One_FromTo_Reg("Save", value, "Integer", "Value");
  Transfer_One_FromTo_Reg("Read", value, "Integer", "Value");
  Transfer_One_FromTo_Reg("Read", text, "string", "Text");
  EXPECT_EQ(boxes_.Prompts(), (std::vector<std::string>{"Error in Transfer_One_FromTo_Reg Direction=save",
                                                        "Error printing in Transfer_One_FromTo_Reg Types=Integer",
                                                        "Error reading in Transfer_One_FromTo_Reg Types=Integer",
                                                        "Error reading in Transfer_One_FromTo_Reg Types=string"}));
  EXPECT_EQ(text, "keep");
  EXPECT_EQ(value, 4);
  // The refused calls also wrote nothing: not even the key was created.
  EXPECT_FALSE(Registry().KeyExists(HKEY_CURRENT_USER, kKey));
}

TEST_F(RegistryHelpersTest, TransferOfANumberTooLargeForTheFieldIsAnOverflow) {
  // 40000 fits the 32-bit value in the registry but exceeds 32767, the largest 16-bit Integer. The
  // read must raise overflow, error 6, and not wrap to a negative number.
  SetRegDword(HKEY_CURRENT_USER, kKey, "Big", 40000);
  Integer small = 1;
  try {
    Transfer_One_FromTo_Reg("Read", small, "Long", "Big");
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 6);
  }
}

TEST_F(RegistryHelpersTest, TempFolderEndsWithItsSeparator) {
  // The folder was set without a trailing separator and comes back with one, so a file name can be
  // appended directly.
  EXPECT_EQ(GetTempFolder(), (scratch_ / "temp").string() + "/");
}

}  // namespace
}  // namespace qn7
