/*
 * Checks that single settings travel between variables and the registry through
 * Transfer_One_FromTo_Reg, whose first argument picks the direction and whose third picks the
 * value type. The tests save, overwrite their variables and read back with the same function,
 * while Registry() gives a direct view of what was stored. A wrong direction or type is expected
 * to end in a message box, so the tests look at the recorded boxes too. The last test goes below
 * that function to the plain text and number readers.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/registry_helpers.h"
#include "settings/settings_fixture.h"

namespace qn7 {
namespace {

class SettingsRegistryValues : public test::SettingsTest {};

TEST_F(SettingsRegistryValues, FieldsAreSavedAndReadUnderTheProgramKey) {
  std::string text = "2024/02/03";
  Long number = 7;
  Integer small = 3;
  Transfer_One_FromTo_Reg("Save", text, "String", "T");
  Transfer_One_FromTo_Reg("Save", number, "Long", "N");
  // An Integer variable travels under the type "Long": the type text describes the stored value
  // and need not match the variable's own type.
  Transfer_One_FromTo_Reg("Save", small, "Long", "S");
  EXPECT_EQ(Registry().GetString(HKEY_CURRENT_USER, "Software\\Tellvara\\QN7_2017", "T"), "2024/02/03");
  EXPECT_EQ(Registry().GetDword(HKEY_CURRENT_USER, "Software\\Tellvara\\QN7_2017", "N"), 7u);
  // Wiped so that the checks after the reading cannot pass on values left over from the save.
  text.clear();
  number = 0;
  small = 0;
  Transfer_One_FromTo_Reg("Read", text, "String", "T");
  Transfer_One_FromTo_Reg("Read", number, "Long", "N");
  Transfer_One_FromTo_Reg("Read", small, "Long", "S");
  EXPECT_EQ(text, "2024/02/03");
  EXPECT_EQ(number, 7);
  EXPECT_EQ(small, 3);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(SettingsRegistryValues, MissingValuesReadAsEmptyAndZero) {
  std::string text = "old";
  Long number = 5;
  Transfer_One_FromTo_Reg("Read", text, "String", "Missing");
  Transfer_One_FromTo_Reg("Read", number, "Long", "Missing");
  EXPECT_EQ(text, "");
  EXPECT_EQ(number, 0);
}

TEST_F(SettingsRegistryValues, UnknownDirectionsAndTypesAreReportedAndChangeNothing) {
  std::string text = "keep";
  Long number = 5;
  // The direction is compared with its case, so "save" is not taken for "Save".
  Transfer_One_FromTo_Reg("save", text, "String", "T");
  Transfer_One_FromTo_Reg("Save", number, "Integer", "N");
  Transfer_One_FromTo_Reg("Read", number, "Integer", "N");
  ASSERT_EQ(boxes.Records().size(), 3u);
  EXPECT_EQ(boxes.Records()[0].prompt, "Error in Transfer_One_FromTo_Reg Direction=save");
  EXPECT_EQ(boxes.Records()[1].prompt, "Error printing in Transfer_One_FromTo_Reg Types=Integer");
  EXPECT_EQ(boxes.Records()[2].prompt, "Error reading in Transfer_One_FromTo_Reg Types=Integer");
  EXPECT_FALSE(Registry().ValueExists(HKEY_CURRENT_USER, "Software\\Tellvara\\QN7_2017", "T"));
  EXPECT_FALSE(Registry().ValueExists(HKEY_CURRENT_USER, "Software\\Tellvara\\QN7_2017", "N"));
  EXPECT_EQ(text, "keep");
  EXPECT_EQ(number, 5);
}

TEST_F(SettingsRegistryValues, TextReadsStopAtAZeroAndIgnoreNumbers) {
  Registry().SetBinary(HKEY_CURRENT_USER, "K", "bin", {'a', 'b'});
  Registry().SetDword(HKEY_CURRENT_USER, "K", "num", 12);
  // The explicit length of 5 keeps the zero and the "cd" behind it; without it the string would
  // end at "ab" and there would be nothing to cut off.
  std::string withZero("ab\0cd", 5);
  Registry().SetString(HKEY_CURRENT_USER, "K", "zero", withZero);
  EXPECT_EQ(GetRegString(HKEY_CURRENT_USER, "K", "num"), "");
  EXPECT_EQ(GetRegString(HKEY_CURRENT_USER, "K", "bin"), "");
  EXPECT_EQ(GetRegString(HKEY_CURRENT_USER, "K", "zero"), "ab");
  EXPECT_EQ(GetRegDword(HKEY_CURRENT_USER, "K", "zero"), 0);
  EXPECT_EQ(GetRegDword(HKEY_CURRENT_USER, "K", "num"), 12);
  EXPECT_EQ(GetRegString(HKEY_CURRENT_USER, "Nowhere", "x"), "");
}

}  // namespace
}  // namespace qn7
