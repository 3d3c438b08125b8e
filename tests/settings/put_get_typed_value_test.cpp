/*
 * Writes typed values to a binary file and reads them back, checking the exact bytes, the check
 * word after each value and the two refusals. The same function does both directions, chosen by
 * its second argument, and reaches the variable through a ValueRef, so a read changes the caller's
 * variable.
 */
#include "settings/put_get_typed_value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "runtime/file_io.h"
#include "platform/message_box.h"
#include "platform/platform_test_folder.h"

namespace qn7 {
namespace {

class PutGetTypedValueTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllState(); }
  void TearDown() override { ResetAllState(); }
  int Open(const std::string& name) {
    const int fn = FreeFile();
    // The qualified name is needed because this member hides the runtime's Open inside the class.
    qn7::Open((folder_ / name).string(), OpenMode::Binary, fn);
    return fn;
  }
  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
};

TEST_F(PutGetTypedValueTest, EachValueIsFollowedByTheCheckWordAndReadsBack) {
  Integer i = -2;
  Long l = 70000;
  Single s = 1.5f;
  double d = -0.25;
  bool b = true;
  std::string t = "Ab";
  int fn = Open("v.bin");
  for (ValueRef v : {ValueRef(i), ValueRef(l), ValueRef(s), ValueRef(d), ValueRef(b), ValueRef(t)})
    EXPECT_TRUE(PutGetTypedValue(fn, true, v));
  Close(fn);
  const std::string bytes = test::ReadFile(folder_ / "v.bin");
  // The values take 2 + 4 + 4 + 8 + 2 bytes and the text 6: two characters and a closing zero, two
  // bytes each. Six check words of 2 bytes bring it to 38.
  ASSERT_EQ(bytes.size(), 2u + 4 + 4 + 8 + 2 + 6 + 6 * 2);
  // Low byte first: FE FF is -2, and E7 03 is the check word 999.
  EXPECT_EQ(bytes.substr(0, 4), std::string("\xFE\xFF\xE7\x03", 4));
  EXPECT_EQ(bytes.substr(bytes.size() - 8), std::string("A\0b\0\0\0\xE7\x03", 8));

  Integer i2 = 0;
  Long l2 = 0;
  Single s2 = 0;
  double d2 = 0;
  bool b2 = false;
  std::string t2;
  fn = Open("v.bin");
  for (ValueRef v : {ValueRef(i2), ValueRef(l2), ValueRef(s2), ValueRef(d2), ValueRef(b2), ValueRef(t2)})
    EXPECT_TRUE(PutGetTypedValue(fn, false, v));
  Close(fn);
  EXPECT_EQ(i2, -2);
  EXPECT_EQ(l2, 70000);
  EXPECT_FLOAT_EQ(s2, 1.5f);
  EXPECT_DOUBLE_EQ(d2, -0.25);
  EXPECT_TRUE(b2);
  EXPECT_EQ(t2, "Ab");
  EXPECT_TRUE(boxes_.Records().empty());
}

TEST_F(PutGetTypedValueTest, AWrongCheckWordKeepsTheFieldAndAnUnknownTypeMovesNothing) {
  // Reads as the value 5 followed by a check word of 0 instead of 999.
  test::WriteFile(folder_ / "bad.bin", std::string("\x05\x00\x00\x00", 4));
  int fn = Open("bad.bin");
  Integer v = 9;
  EXPECT_FALSE(PutGetTypedValue(fn, false, v));
  EXPECT_EQ(v, 9);
  Byte byte = 1;
  EXPECT_FALSE(PutGetTypedValue(fn, true, byte));
  // Positions count from 1, so 5 means the four bytes were read and the refused Byte wrote
  // nothing.
  EXPECT_EQ(Seek(fn), 5);
  Close(fn);
  EXPECT_EQ(boxes_.Prompts(), (std::vector<std::string>{"Unsynk in file!", "Cant save type:Byte"}));
}

}  // namespace
}  // namespace qn7
