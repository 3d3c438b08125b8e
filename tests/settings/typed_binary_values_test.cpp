/*
 * Pins the byte layout FileBinaryValue uses for single values in a file opened in Binary mode. One
 * function does both directions: the word "Read" fills the referenced variable from the file, and
 * the other words tried here write it. Tests write through Written and compare the bytes, or lay
 * down bytes with OpenBytes and read them back. A type that is not handled moves no bytes and
 * shows up as a message box, which the scripted boxes record.
 */
#include "settings/typed_binary_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "runtime/file_io.h"
#include "runtime/variant.h"
#include "platform/message_box.h"
#include "platform/platform_test_folder.h"
#include "settings/binary_primitives.h"

namespace qn7 {
namespace {

using test::ReadFile;
using test::WriteFile;

// Builds a string from byte values; the cast lets values above 127, such as 0xFE, be given as
// plain ints.
std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

class NamedValueLinesTypedBinaryTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllState(); }
  void TearDown() override { ResetAllState(); }

  // Removes any earlier output first, so the returned bytes come from this call alone. The file is
  // closed before it is read back, so that the writes have reached it.
  template <class F>
  std::string Written(F&& write) {
    const std::string path = (folder_ / "out.bin").string();
    std::filesystem::remove(path);
    const int fn = FreeFile();
    Open(path, OpenMode::Binary, fn);
    write(fn);
    Close(fn);
    return ReadFile(path);
  }

  // Closes files left open by an earlier call before in.bin is rewritten. The new file stays open,
  // and the caller reads from its first byte.
  int OpenBytes(const std::string& bytes) {
    CloseAll();
    const std::string path = (folder_ / "in.bin").string();
    WriteFile(path, bytes);
    const int fn = FreeFile();
    Open(path, OpenMode::Binary, fn);
    return fn;
  }

  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
};

TEST_F(NamedValueLinesTypedBinaryTest, BinaryValueLayoutsHaveKnownBytes) {
  Integer i = -2;
  Single s = 1.5f;
  bool t = true, f = false;
  std::string text = "Åa";
  Variant heldSingle = Variant(Single(-2.0f));
  const std::string bytes = Written([&](int fn) {
    FileBinaryValue(fn, "Save", i);
    FileBinaryValue(fn, "Save", s);
    FileBinaryValue(fn, "Save", t);
    FileBinaryValue(fn, "Save", f);
    FileBinaryValue(fn, "Save", text);
    FileBinaryValue(fn, "anything but Read", heldSingle);
  });
  // Low byte first: -2 is FE FF, 1.5 (3FC00000) is 00 00 C0 3F, True is FF FF and False 00 00. The
  // text takes the next six bytes, and the held -2.0 (C0000000) the last four, with no mark of its
  // type.
  EXPECT_EQ(bytes, Bytes({0xFE, 0xFF, 0x00, 0x00, 0xC0, 0x3F, 0xFF, 0xFF, 0x00, 0x00, 29, 0, 97, 0, 0, 0,
                          0x00, 0x00, 0x00, 0xC0}));

  Integer i2 = 0;
  Single s2 = 0;
  bool t2 = false, f2 = true;
  std::string text2;
  // The variant must hold a Single before the read, since the bytes do not say which type they
  // are.
  Variant held2 = Variant(Single(0));
  const int fn = OpenBytes(bytes);
  for (ValueRef v : {ValueRef(i2), ValueRef(s2), ValueRef(t2), ValueRef(f2), ValueRef(text2), ValueRef(held2)})
    FileBinaryValue(fn, "Read", v);
  EXPECT_EQ(i2, -2);
  EXPECT_EQ(s2, 1.5f);
  EXPECT_TRUE(t2);
  EXPECT_FALSE(f2);
  EXPECT_EQ(text2, "Åa");
  EXPECT_EQ(held2.Type(), VbVarType::Single);
  EXPECT_EQ(held2.GetSingle(), -2.0f);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

TEST_F(NamedValueLinesTypedBinaryTest, ABooleanReadsAnyNonZeroAsTrue) {
  // Two booleans of two bytes: the first is the number 1, not the FF FF that saving writes, and
  // still counts as true.
  const int fn = OpenBytes(Bytes({0x01, 0x00, 0x00, 0x00}));
  bool a = false, b = true;
  FileBinaryValue(fn, "Read", a);
  FileBinaryValue(fn, "Read", b);
  EXPECT_TRUE(a);
  EXPECT_FALSE(b);
}

TEST_F(NamedValueLinesTypedBinaryTest, BinaryValueRefusesTypesItDoesNotHandle) {
  Long l = 5;
  double d = 1.0;
  Variant empty;
  EXPECT_EQ(Written([&](int fn) {
              FileBinaryValue(fn, "Save", l);
              FileBinaryValue(fn, "Save", d);
              FileBinaryValue(fn, "Save", empty);
            }),
            "");
  const int fn = OpenBytes(Bytes({1, 0, 0, 0}));
  FileBinaryValue(fn, "Read", l);
  EXPECT_EQ(l, 5);
  // Positions count from 1, so the refused read has consumed nothing.
  EXPECT_EQ(Seek(fn), 1);
  EXPECT_EQ(boxes_.Prompts(), (std::vector<std::string>{"Save value type Long", "Save value type Double",
                                                        "Save value type Empty", "Read value type Long"}));
}

TEST_F(NamedValueLinesTypedBinaryTest, DirectionReadIsExact) {
  // "read" in lower case is a write direction: the field is written, not read.
  Integer v = 3;
  EXPECT_EQ(Written([&](int fn) { FileBinaryValue(fn, "read", v); }), Bytes({3, 0}));
  EXPECT_EQ(v, 3);
}

}  // namespace
}  // namespace qn7
