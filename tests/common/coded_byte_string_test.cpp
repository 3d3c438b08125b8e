#include "common/coded_byte_string.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "runtime/codepage.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "runtime/runtime_file_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

std::vector<Byte> AsBytes(const std::string& s) { return {s.begin(), s.end()}; }

std::string Decode(const std::string& stored) {
  const std::vector<Byte> bytes = AsBytes(stored);
  std::size_t pos = 0;
  return DecodeCodedString(bytes, pos);
}

// ---- The byte form ---------------------------------------------------------------------------

TEST(CodedByteStringForm, KnownBytesOfAText) {
  // The substitution is part of the stored format: 'A' (65) is stored as 250, 'å' (229) as 183.
  const std::string stored = EncodeCodedString("Aå");
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(static_cast<Byte>(stored[0]), 250);
  EXPECT_EQ(static_cast<Byte>(stored[1]), 183);
  EXPECT_EQ(static_cast<Byte>(stored[2]), 0);
  EXPECT_EQ(Decode(std::string("\xFA\xB7\x00", 3)), "Aå");
}

TEST(CodedByteStringForm, EmptyTextIsTheSingleZeroByte) {
  EXPECT_EQ(EncodeCodedString(""), std::string(1, '\0'));
  EXPECT_EQ(Decode(std::string(1, '\0')), "");
}

TEST(CodedByteStringForm, SubstitutionIsOneToOneAndNeverGivesZero) {
  std::set<Byte> seen;
  for (int code = 1; code < 256; ++code) {
    const std::string stored = EncodeCodedString(Cp1252ToUtf8(std::string(1, static_cast<char>(code))));
    ASSERT_EQ(stored.size(), 2u) << code;
    const Byte coded = static_cast<Byte>(stored[0]);
    EXPECT_NE(coded, 0) << code;
    EXPECT_TRUE(seen.insert(coded).second) << code;
  }
}

TEST(CodedByteStringForm, EveryCodePageCharacterReadsBackUnchanged) {
  std::string all;
  for (int code = 1; code < 256; ++code) all += static_cast<char>(code);
  const std::string text = Cp1252ToUtf8(all);
  EXPECT_EQ(Decode(EncodeCodedString(text)), text);
  EXPECT_EQ(Decode(EncodeCodedString("åäöÅÄÖ")), "åäöÅÄÖ");
}

TEST(CodedByteStringForm, LengthLimitAndForbiddenCharacters) {
  const std::string longest(32767, 'x');
  EXPECT_EQ(Decode(EncodeCodedString(longest)), longest);
  EXPECT_EQ(ErrorNumberOf([] { EncodeCodedString(std::string(32768, 'x')); }), 6);
  // Swedish letters count as one character each.
  EXPECT_EQ(ErrorNumberOf([] {
              std::string t;
              for (int i = 0; i < 32767; ++i) t += "ö";
              EncodeCodedString(t);
            }),
            0);
  EXPECT_EQ(ErrorNumberOf([] { EncodeCodedString(std::string("a\0b", 3)); }), 5);
  // A character the code page lacks is stored as "?".
  EXPECT_EQ(Decode(EncodeCodedString("Łódź")), "?ód?");
}

TEST(CodedByteStringForm, DecodingStopsAtTheZeroOrTheEnd) {
  const std::string two = EncodeCodedString("first") + EncodeCodedString("andra");
  const std::vector<Byte> bytes = AsBytes(two);
  std::size_t pos = 0;
  EXPECT_EQ(DecodeCodedString(bytes, pos), "first");
  EXPECT_EQ(pos, 6u);
  EXPECT_EQ(DecodeCodedString(bytes, pos), "andra");
  EXPECT_EQ(pos, bytes.size());
  EXPECT_EQ(DecodeCodedString(bytes, pos), "");

  std::string cut = EncodeCodedString("tail");
  cut.pop_back();
  EXPECT_EQ(Decode(cut), "tail");
}

// ---- In a binary file ------------------------------------------------------------------------

class CodedByteStringFile : public test::RuntimeFileTest {};

TEST_F(CodedByteStringFile, TextsBetweenNumberFieldsReadBackInOrder) {
  const std::string path = PathText("arch.bin");
  Open(path, OpenMode::Binary, 1);
  Put(1, Integer{7});
  PutCodedString(1, "Huskropp Ö");
  PutCodedString(1, "");
  PutCodedString(1, "andra");
  Put(1, 1.5f);
  Close(1);
  EXPECT_EQ(test::ReadFile(At("arch.bin")), std::string("\x07\x00", 2) + EncodeCodedString("Huskropp Ö") +
                                          std::string(1, '\0') + EncodeCodedString("andra") +
                                          std::string("\x00\x00\xC0\x3F", 4));

  Open(path, OpenMode::Binary, 1);
  Integer n = 0;
  Get(1, n);
  EXPECT_EQ(GetCodedString(1), "Huskropp Ö");
  EXPECT_EQ(Seek(1), 3 + 11);  // the first byte of the next text
  EXPECT_EQ(GetCodedString(1), "");
  EXPECT_EQ(GetCodedString(1), "andra");
  Single f = 0;
  Get(1, f);
  EXPECT_EQ(f, 1.5f);
  EXPECT_FALSE(Eof(1));
  EXPECT_EQ(GetCodedString(1), "");  // at the end: empty, no error
  Close(1);
}

TEST_F(CodedByteStringFile, TextWithoutItsZeroAtTheEndOfTheFileReadsComplete) {
  std::string stored = EncodeCodedString("sista");
  stored.pop_back();
  test::WriteFile(At("cut.bin"), stored);
  Open(PathText("cut.bin"), OpenMode::Binary, 1);
  EXPECT_EQ(GetCodedString(1), "sista");
  Close(1);
}

TEST_F(CodedByteStringFile, ATextTheFormCannotHoldWritesNothing) {
  // ASCII texts alone and texts beyond it: too long (6), or holding a NUL (5).
  const struct {
    std::string text;
    int error;
  } cases[] = {
      {std::string(40000, 'x'), 6},
      {std::string(32768, 'x'), 6},
      {std::string("a\0b", 3), 5},
      {std::string("K\xC3\xB6\0k", 5), 5},  // "Kö", a NUL, "k"
  };
  int n = 0;
  for (const auto& c : cases) {
    const std::string name = "refused" + std::to_string(++n) + ".bin";
    Open(PathText(name), OpenMode::Binary, 1);
    const std::string& text = c.text;
    EXPECT_EQ(ErrorNumberOf([&text] { PutCodedString(1, text); }), c.error) << text.size();
    EXPECT_EQ(Lof(1), 0) << text.size();
    Close(1);
  }
}

TEST_F(CodedByteStringFile, AnAsciiTextIsItsCodedBytesAndTheEndByte) {
  // A byte b of 1..255 is coded ((b - 1) * 82 + 101) mod 255 + 1: "A" (65) 5349 mod 255 + 1 = 250,
  // "~" (126) 10351 mod 255 + 1 = 152, DEL (127) 10433 mod 255 + 1 = 234.
  Open(PathText("ascii.bin"), OpenMode::Binary, 1);
  PutCodedString(1, "A~\x7F");
  Close(1);
  EXPECT_EQ(test::ReadFile(At("ascii.bin")), std::string("\xFA\x98\xEA\x00", 4));
}

TEST_F(CodedByteStringFile, FileErrorsReachTheCaller) {
  EXPECT_NE(ErrorNumberOf([] { PutCodedString(9, "x"); }), 0);
  EXPECT_NE(ErrorNumberOf([] { GetCodedString(9); }), 0);
}

}  // namespace
}  // namespace qn7
