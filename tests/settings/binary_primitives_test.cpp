#include "settings/binary_primitives.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "app/program.h"
#include "runtime/codepage.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "platform/message_box.h"
#include "platform/platform_test_folder.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/storage_state.h"

namespace qn7 {
namespace {

using test::ReadFile;
using test::WriteFile;

// Little-endian 16-bit codes as bytes.
std::string Codes(std::initializer_list<int> codes) {
  std::string s;
  for (int c : codes) {
    s += static_cast<char>(c & 0xFF);
    s += static_cast<char>((c >> 8) & 0xFF);
  }
  return s;
}

// Little-endian 32-bit codes as bytes.
std::string LongCodes(std::initializer_list<long> codes) {
  std::string s;
  for (long c : codes)
    for (int i = 0; i < 4; ++i) s += static_cast<char>((static_cast<unsigned long>(c) >> (8 * i)) & 0xFF);
  return s;
}

std::string Cp(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b);
  return Cp1252ToUtf8(s);
}

class BinaryPrimitivesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    resetStorageState();
    popt().Language().SetStrings(1758, "Fel vid läsning av text");
    popt().Language().SetStrings(1759, "Fel vid skrivning av text");
  }
  void TearDown() override {
    CloseAll();
    resetStorageState();
    ResetAllState();
  }

  std::string PathOf(const char* name) const { return (folder_ / name).string(); }

  // Writes through the primitives into a fresh file and gives back its bytes; `held`: with the
  // file's writes held in memory until the Close, as a system file's are.
  template <class F>
  std::string Written(F&& write, bool held = false) {
    const std::string path = PathOf("out.bin");
    std::filesystem::remove(path);
    const int fn = FreeFile();
    Open(path, OpenMode::Binary, fn);
    if (held) HoldWritesInMemory(fn);
    write(fn);
    Close(fn);
    return ReadFile(path);
  }

  // Opens a file holding `bytes` for Binary reading.
  int OpenBytes(const std::string& bytes) {
    const std::string path = PathOf("in.bin");
    WriteFile(path, bytes);
    const int fn = FreeFile();
    Open(path, OpenMode::Binary, fn);
    return fn;
  }

  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
};

// ---- The stored form ------------------------------------------------------------------------

TEST_F(BinaryPrimitivesTest, KnownTextsHaveKnownBytes) {
  struct Case {
    std::string text;
    std::string bytes;
  } cases[] = {
      {"", Codes({0})},
      {"abc", Codes({97, 98, 99, 0})},
      {"Åsa", Codes({29, 115, 97, 0})},
      {"Kök", Codes({75, 28, 107, 0})},
      {"åäöÅÄÖ", Codes({26, 27, 28, 29, 30, 31, 0})},
      {"é", std::string("\x07\x35\x00\x00", 4)},                    // (233 - 127) * 128 + 7 = 13575
      {Cp({128}) + Cp({255}), Codes({135, 16391, 0})},             // the ends of the upper half
      {"a\tb\r\n" + Cp({0}) + Cp({25}), Codes({97, 126, 98, 126, 126, 126, 126, 0})},  // controls
      {Cp({27}) + Cp({31}) + "~" + Cp({127}), Codes({27, 31, 126, 127, 0})},
      {"→", Codes({63, 0})},  // no Windows-1252 character: stored as "?"
      // Longer than a few words: 150 x "öé" is 600 bytes of UTF-8, 300 codes and the end.
      {[] {
         std::string t;
         for (int i = 0; i < 150; ++i) t += "öé";
         return t;
       }(),
       [] {
         std::string b;
         for (int i = 0; i < 150; ++i) b += Codes({28}) + std::string("\x07\x35", 2);
         return b + Codes({0});
       }()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CodeStringBytes(c.text), c.bytes) << c.text;
    EXPECT_EQ(Written([&](int fn) { WriteFileString(fn, c.text); }), c.bytes) << c.text;
    EXPECT_EQ(Written([&](int fn) { WriteFileString(fn, c.text); }, true), c.bytes) << c.text;
  }
}

TEST_F(BinaryPrimitivesTest, HeldFieldsAreTheBytesOfAWriteEach) {
  // Values, arrays and texts that wait and go in stretches: past the 4096 bytes that wait at once,
  // a text and an array longer than that alone, texts beyond ASCII and a control, each in its place.
  const std::string longText(3000, 'x');
  const auto held = [&](int fn) {
    HeldFields fields(fn);
    fields.Add(Integer{7});
    fields.AddText("abc");
    fields.AddText("Kök");
    for (int i = 0; i < 1200; ++i) fields.AddText("0");  // 4800 bytes
    fields.AddText(longText);
    fields.Add(1.5f);
    fields.AddText("a\tb");
    // 4200 bytes of empty texts: every field is of an even number of bytes, so one of them meets
    // the 4096 that wait full.
    for (int i = 0; i < 2100; ++i) fields.AddText("");
    const float pair[] = {1.5f, -2.0f};
    fields.AddAll(std::span<const float>(pair));
    const std::vector<float> many(1100, 0.5f);  // 4400 bytes, more than wait at once
    fields.AddAll(std::span<const float>(many));
    fields.Add(Integer{-1});
    fields.Send();
  };
  std::string expected = Codes({7}) + Codes({97, 98, 99, 0}) + Codes({75, 28, 107, 0});
  for (int i = 0; i < 1200; ++i) expected += Codes({48, 0});
  for (int i = 0; i < 3000; ++i) expected += Codes({120});
  // 1.5f is 0x3FC00000, -2.0f 0xC0000000, 0.5f 0x3F000000, little-endian.
  const std::string onePointFive("\x00\x00\xc0\x3f", 4);
  expected += Codes({0}) + onePointFive + Codes({97, 126, 98, 0});
  // An empty text is its end code alone.
  for (int i = 0; i < 2100; ++i) expected += Codes({0});
  expected += onePointFive + std::string("\x00\x00\x00\xc0", 4);
  for (int i = 0; i < 1100; ++i) expected += std::string("\x00\x00\x00\x3f", 4);
  expected += Codes({0xFFFF});
  for (const bool inMemory : {false, true}) {
    const std::string bytes = Written(held, inMemory);
    EXPECT_EQ(bytes.size(), expected.size()) << inMemory;
    EXPECT_TRUE(bytes == expected) << inMemory;  // too long to print
  }
}

TEST_F(BinaryPrimitivesTest, HandMadeCodesReadAsTheirCharacters) {
  struct Case {
    std::string bytes;
    std::string text;
  } cases[] = {
      {Codes({0}), ""},
      {Codes({97, 98, 99, 0}), "abc"},
      {Codes({75, 28, 107, 0}), "Kök"},
      {Codes({26, 27, 28, 29, 30, 31, 0}), "åäöÅÄÖ"},
      {Codes({13575, 0}), "é"},
      {Codes({7, 0}), Cp({127})},                            // code 7 alone: character 127
      {Codes({263, 0}), Cp({129})},                          // 2 * 128 + 7
      {Codes({16391, 0}), Cp({255})},
      {Codes({24929, 0}), "a" + Cp({194})},                  // 194 * 128 + 97: two characters, low first
      {Codes({28 * 128 + 26, 0}), "åö"},                     // both halves map to Swedish letters
      {Codes({126, 126, 0}), "~~"},                          // what a line break was stored as
      {Codes({65, 0xFFFF, 66, 0}), "A"},                     // a negative code ends the text too
      {Codes({66 * 128, 67, 0}), "BC"},                      // a low half of 0 (damaged) holds no NUL
      {Codes({65, 5, 9 * 128 + 66, 25 * 128, 0}), "A~B~~"},  // controls (damaged) read as they are stored
  };
  for (const Case& c : cases) {
    const int fn = OpenBytes(c.bytes);
    const std::string read = ReadFileString(fn);
    EXPECT_EQ(read, c.text);
    Close(fn);
    // What is read is written and read back as it is.
    const int again = OpenBytes(CodeStringBytes(read));
    EXPECT_EQ(ReadFileString(again), read);
    Close(again);
  }
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

TEST_F(BinaryPrimitivesTest, ControlCharactersComeBackAsTildesAndCodes26To31AsSwedishLetters) {
  const std::string text = "a\tb\r\n" + Cp({27}) + Cp({26});
  const int fn = OpenBytes(Written([&](int f) { WriteFileString(f, text); }));
  EXPECT_EQ(ReadFileString(fn), "a~b~~äå");
}

// ---- Round trips and positions --------------------------------------------------------------

TEST_F(BinaryPrimitivesTest, TextsAndNumbersReadBackInOrderAtTheRightPositions) {
  std::string every;
  for (int a = 32; a < 256; ++a) every += static_cast<char>(a);
  const std::string all = Cp1252ToUtf8(every);
  const std::string bytes = Written([&](int fn) {
    WriteFileString(fn, "Ärtsoppa på torsdag");
    WriteFileString(fn, "");
    Put(fn, Single(2.5f));
    WriteFileString(fn, all);
    Put(fn, Integer(-7));
  });
  const int fn = OpenBytes(bytes);
  EXPECT_EQ(ReadFileString(fn), "Ärtsoppa på torsdag");
  EXPECT_EQ(Seek(fn), 2 * (19 + 1) + 1);  // the next field begins right after the end code
  EXPECT_EQ(ReadFileString(fn), "");
  Single s = 0;
  Get(fn, s);
  EXPECT_EQ(s, 2.5f);
  EXPECT_EQ(ReadFileString(fn), all);
  Integer i = 0;
  Get(fn, i);
  EXPECT_EQ(i, -7);
  EXPECT_FALSE(Eof(fn));
}

TEST_F(BinaryPrimitivesTest, LongTextsAreWrittenWhole) {
  // 32767 characters was the old limit; a longer text used to write nothing, not even its end
  // code, so every later field of the file was read out of place.
  for (std::size_t n : {std::size_t{32767}, std::size_t{32768}, std::size_t{70000}}) {
    std::string text(n, 'x');
    text[n / 2] = '\xF6';  // ö in Windows-1252
    text = Cp1252ToUtf8(text);
    const std::string bytes = Written([&](int fn) {
      WriteFileString(fn, text);
      Put(fn, Integer(1234));
    });
    EXPECT_EQ(bytes.size(), 2 * (n + 1) + 2) << n;
    const int fn = OpenBytes(bytes);
    EXPECT_EQ(ReadFileString(fn), text) << n;
    Integer after = 0;
    Get(fn, after);
    EXPECT_EQ(after, 1234) << n;
    Close(fn);
  }
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

TEST_F(BinaryPrimitivesTest, ATextCutShortByTheEndOfTheFileGivesWhatWasThere) {
  const int fn = OpenBytes(Codes({65, 66}));
  EXPECT_EQ(ReadFileString(fn), "AB");
  EXPECT_TRUE(Eof(fn));
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

// ---- Long codes, multi-line and number texts --------------------------------------------------

TEST_F(BinaryPrimitivesTest, LongCodeStringsOfOlderFiles) {
  const int fn = OpenBytes(LongCodes({75, 28, 107, 0}) + LongCodes({13575, -1}) + Codes({42}));
  EXPECT_EQ(ReadFileStringLong(fn), "Kök");
  EXPECT_EQ(ReadFileStringLong(fn), "é");
  Integer next = 0;
  Get(fn, next);
  EXPECT_EQ(next, 42);
}

TEST_F(BinaryPrimitivesTest, ALongCodeBeyondSixteenBitsIsAReadFailure) {
  const int fn = OpenBytes(LongCodes({65, 70000, 66, 0}));
  try {
    ReadFileStringLong(fn);
    ADD_FAILURE() << "no failure";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 6);
  }
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);  // the file operation around it reports
  EXPECT_EQ(Seek(fn), 9);               // stopped right after the bad code
}

TEST_F(BinaryPrimitivesTest, MultiLineTextsStoreLineBreaksAsBrTags) {
  const std::string bytes = Written([](int fn) {
    WriteFileTextMultiline(fn, "A\r\nB\nC");
    WriteFileTextMultiline(fn, "D\n\rE\rF");
  });
  EXPECT_EQ(bytes, CodeStringBytes("A</br>B</br>C") + CodeStringBytes("D</br>E</br>F"));
  const int fn = OpenBytes(bytes);
  EXPECT_EQ(ReadFileTextMultiline(fn), "A\r\nB\r\nC");
  EXPECT_EQ(ReadFileTextMultiline(fn), "D\r\nE\r\nF");
  Close(fn);

  const int fn2 = OpenBytes(CodeStringBytes("x</br>y"));
  EXPECT_EQ(ReadFileTextMultiline(fn2), "x\r\ny");
}

// ---- Failures -------------------------------------------------------------------------------

// A failed string fails the file operation around it: the error reaches the caller, which
// reports it once, and no half-written text is left without its end code.
TEST_F(BinaryPrimitivesTest, FailuresReachTheCallerWithoutAMessage) {
  const int closed = FreeFile();
  try {
    WriteFileString(closed, "abc");
    ADD_FAILURE() << "write to a closed file succeeded";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 52);
  }
  EXPECT_THROW(ReadFileString(closed), RuntimeError);
  EXPECT_THROW(ReadFileTextMultiline(closed), RuntimeError);

  // A file opened for reading only takes no text at all.
  const std::string path = PathOf("readonly.bin");
  WriteFile(path, Codes({65, 0}));
  const int fn = FreeFile();
  Open(path, OpenMode::Binary, fn, OpenAccess::Read);
  EXPECT_THROW(WriteFileString(fn, "Kök"), RuntimeError);
  Close(fn);
  EXPECT_EQ(ReadFile(path), Codes({65, 0}));
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

TEST_F(BinaryPrimitivesTest, ACodeForACharacterBeyondTheCodePageIsAReadFailure) {
  // 200 * 128 + 7 would be the character 327, which no writer makes.
  const int fn = OpenBytes(Codes({65, 200 * 128 + 7, 66, 0}));
  EXPECT_THROW(ReadFileString(fn), RuntimeError);
}

}  // namespace
}  // namespace qn7
