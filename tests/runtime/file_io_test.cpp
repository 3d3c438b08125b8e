/*
 * Runs the numbered-file layer end to end: the tests open files under a number, write or read
 * through it, and compare with bytes written or read straight on the disk, so a mistake shared by
 * writer and reader would still show. Three groups cover binary values, text records, and errors
 * with the number table. The number ties the calls together: Open binds it to a path, the reads
 * and writes move its one position, and Close frees it, which for Output is also when the named
 * file changes. Failures are compared as error numbers, with 0 for a call that raised none.
 */
#include "runtime/file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/date.h"
#include "runtime/locale_signs.h"
#include "runtime/memory_file.h"
#include "runtime/runtime_error.h"
#include "runtime/runtime_file_fixture.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;
using test::ErrorNumberOf;

// ---- Binary ---------------------------------------------------------------------------------

class RuntimeFileBinary : public test::RuntimeFileTest {};

TEST_F(RuntimeFileBinary, TypedPutWritesExactLittleEndianBytesAndGetReadsThemBack) {
  // The values lie back to back with no type mark, length or padding, so a reader has to ask for
  // the same types in the same order. The sizes add up to 2+4+4+8+1+2+2+3+4+8+6 = 44 bytes.
  const std::string path = PathText("typed.bin");
  const std::array<Integer, 3> list{1, 2, 3};
  Open(path, OpenMode::Binary, 1);
  Put(1, Integer{-2});
  Put(1, Long{0x12345678});
  Put(1, 1.5f);
  Put(1, -2.25);
  Put(1, Byte{200});
  // A Boolean takes two bytes like an Integer: true is stored as -1 (FF FF), false as 0.
  Put(1, true);
  Put(1, false);
  Put(1, std::string("Kök"));
  Put(1, std::string("ab  "));
  Put(1, Date(45000.5));
  Put(1, std::span<const Integer>(list));
  Close(1);

  const std::string expected = Bytes({0xFE, 0xFF,                                     // Integer -2
                                      0x78, 0x56, 0x34, 0x12,                         // Long
                                      0x00, 0x00, 0xC0, 0x3F,                         // Single 1.5
                                      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0xC0, // Double -2.25
                                      0xC8,                                           // Byte
                                      0xFF, 0xFF, 0x00, 0x00,                         // Boolean -1, 0
                                      0x4B, 0xF6, 0x6B,                               // "Kök" in 1252
                                      0x61, 0x62, 0x20, 0x20,                         // fixed, blank-padded
                                      0x00, 0x00, 0x00, 0x00, 0x10, 0xF9, 0xE5, 0x40, // Date 45000.5
                                      0x01, 0x00, 0x02, 0x00, 0x03, 0x00});
  EXPECT_EQ(test::ReadFile(At("typed.bin")), expected);

  Open(path, OpenMode::Binary, 2, OpenAccess::Read);
  Integer i = 0;
  Long l = 0;
  float f = 0;
  double d = 0;
  Byte b = 0;
  bool t = false;
  bool u = true;
  // The file holds no length, so the text's own length before the Get decides how much is read:
  // three characters here.
  std::string s = "???";
  Date date;
  std::array<Integer, 3> back{};
  Get(2, i);
  Get(2, l);
  Get(2, f);
  Get(2, d);
  Get(2, b);
  Get(2, t);
  Get(2, u);
  Get(2, s);
  std::string fixed = "????";  // a text as long as the field reads the field
  Get(2, fixed);
  Get(2, date);
  Get(2, std::span<Integer>(back));
  EXPECT_EQ(i, -2);
  EXPECT_EQ(l, 0x12345678);
  EXPECT_EQ(f, 1.5f);
  EXPECT_EQ(d, -2.25);
  EXPECT_EQ(b, 200);
  EXPECT_TRUE(t);
  EXPECT_FALSE(u);
  EXPECT_EQ(s, "Kök");
  EXPECT_EQ(fixed, "ab  ");
  EXPECT_EQ(date.Serial(), 45000.5);
  EXPECT_EQ(back, list);
  EXPECT_FALSE(Eof(2)) << "the last value was read whole";
  // Positions count from 1, so after 44 bytes the next one is 45.
  EXPECT_EQ(Seek(2), Lof(2) + 1);
}

TEST_F(RuntimeFileBinary, HandMadeFileReadsAsKnownValues) {
  // A version code 20071 ("gN"), a Single 1.0, Booleans stored as -1 and as 1 (non-zero is true).
  test::WriteFile(At("hand.bin"), Bytes({0x67, 0x4E, 0x00, 0x00, 0x80, 0x3F, 0xFF, 0xFF, 0x01, 0x00}));
  Open(PathText("hand.bin"), OpenMode::Binary, 7, OpenAccess::Read);
  Integer code = 0;
  float one = 0;
  bool a = false;
  bool b = false;
  Get(7, code);
  Get(7, one);
  // Put stores true as -1, so a reader that compared with -1 would pass this value and fail the
  // next, stored as 1.
  Get(7, a);
  Get(7, b);
  EXPECT_EQ(code, 20071);
  EXPECT_EQ(one, 1.0f);
  EXPECT_TRUE(a);
  EXPECT_TRUE(b);
}

TEST_F(RuntimeFileBinary, EofTurnsTrueOnlyWhenAGetRunsPastTheEnd) {
  test::WriteFile(At("four.bin"), Bytes({0x01, 0x00, 0x02, 0x00}));
  Open(PathText("four.bin"), OpenMode::Binary, 1);
  EXPECT_FALSE(Eof(1)) << "a fresh file is not at EOF until a Get fails";
  Integer v = 0;
  Get(1, v);
  Get(1, v);
  EXPECT_EQ(v, 2);
  EXPECT_FALSE(Eof(1)) << "reaching the last byte with a whole Get is not EOF";
  EXPECT_EQ(Seek(1), 5);  // four bytes read: the next is the fifth

  // The 99 shows that a Get writes to its target even when no byte is left, and the position goes
  // from 5 to 7 although the file ends at 4.
  v = 99;
  Get(1, v);
  EXPECT_TRUE(Eof(1));
  EXPECT_EQ(v, 0) << "a value read wholly past the end is zero";
  EXPECT_EQ(Seek(1), 7) << "the position moves on by the value's width";

  // With a second argument Seek moves to that position; without one it tells the next position.
  Seek(1, 1);
  Get(1, v);
  EXPECT_EQ(v, 1);
  EXPECT_FALSE(Eof(1)) << "a whole Get clears EOF again";
}

TEST_F(RuntimeFileBinary, PartialValueKeepsTheBytesThatExistAndZeroesTheRest) {
  test::WriteFile(At("three.bin"), Bytes({0x01, 0x02, 0x03}));
  Open(PathText("three.bin"), OpenMode::Binary, 1, OpenAccess::Read);
  // With all bits set beforehand, a fourth byte left untouched would show as 0xFF030201. The bytes
  // that exist fill the low end, as the value is little-endian.
  Long l = -1;
  Get(1, l);
  EXPECT_EQ(l, 0x00030201);
  EXPECT_TRUE(Eof(1));

  // A zero byte past the end ends a byte-by-byte text read, as the readers rely on.
  Seek(1, 3);
  Byte b = 0;
  Get(1, b);
  EXPECT_EQ(b, 3);
  Get(1, b);
  EXPECT_EQ(b, 0);
  EXPECT_TRUE(Eof(1));

  // Position 3 is the last byte, so the second character lies past the end. It comes back as a
  // zero character and the text stays two long, which is why the expected text needs an explicit
  // length.
  std::string s = "ab";
  Seek(1, 3);
  Get(1, s);
  EXPECT_EQ(s, std::string("\x03\0", 2));
}

TEST_F(RuntimeFileBinary, VariableStringGetReadsAsManyCharactersAsTheStringHolds) {
  test::WriteFile(At("s.bin"), Bytes({'K', 0xF6, 'k', '!', 'x'}));
  Open(PathText("s.bin"), OpenMode::Binary, 1);
  std::string s = "abc";
  Get(1, s);
  EXPECT_EQ(s, "Kök");
  std::string one = "ö";  // one character, two bytes in memory, one in the file
  Get(1, one);
  EXPECT_EQ(one, "!");
  // Three characters and then one make four bytes. Counting the two bytes "ö" takes in memory
  // would have taken the "x" too and given 6.
  EXPECT_EQ(Seek(1), 5);
}

TEST_F(RuntimeFileBinary, OpeningNeverShortensAndPutOverwritesInPlace) {
  test::WriteFile(At("keep.bin"), "ABCDEF");
  Open(PathText("keep.bin"), OpenMode::Binary, 1);
  EXPECT_EQ(Lof(1), 6);
  Put(1, Integer{0x4847});  // "GH"
  // Position 6 is the old "F". "Z" replaces it and "!" goes one past the old end, which makes the
  // file grow: GHCDEF, GHCDEZ, GHCDEZ!.
  Seek(1, 6);
  Put(1, Byte{'Z'});
  Put(1, Byte{'!'});
  EXPECT_EQ(Lof(1), 7);
  Close(1);
  EXPECT_EQ(test::ReadFile(At("keep.bin")), "GHCDEZ!");
}

TEST_F(RuntimeFileBinary, ReadAfterWriteAndWriteAfterReadShareOnePosition) {
  Open(PathText("mix.bin"), OpenMode::Binary, 1);
  Put(1, Integer{1});
  Put(1, Integer{2});
  Seek(1, 1);
  Integer v = 0;
  // This Get leaves the position at 3, so the Put below hits the second value without a Seek. A
  // separate write position, still at 5 after the two Puts, would have made the file six bytes
  // long.
  Get(1, v);
  EXPECT_EQ(v, 1);
  Put(1, Integer{7});  // overwrites the second value
  Seek(1, 3);
  Get(1, v);
  EXPECT_EQ(v, 7);
  EXPECT_EQ(Lof(1), 4);
}

// Writes held in memory land where they were made: an old tail kept, a value put back over
// earlier ones, one astride the held bytes' end, a hole past the end (zeros), a Get after them.
// The expected bytes are written out by hand.
TEST_F(RuntimeFileBinary, HeldWritesReachTheFileAtTheirPlacesAtCloseOrBeforeAGet) {
  // The content goes from 0123456789 to ABCD456789, AxCD456789 and AxCYZ56789. The last Put, at
  // 13, leaves bytes 11 and 12 as zeros.
  test::WriteFile(At("held.bin"), std::string("0123456789", 10));
  Open(PathText("held.bin"), OpenMode::Binary, 1);
  HoldWritesInMemory(1);
  Put(1, Long{0x44434241});  // "ABCD" at 1..4
  Seek(1, 2);
  Put(1, Byte{'x'});  // over "B"
  Seek(1, 4);
  Put(1, Integer{0x5a59});  // "YZ" over "D" and on over "4"
  Seek(1, 13);
  Put(1, Byte{'!'});  // a hole of two bytes behind the old end
  // Lof counts held bytes: 13, while the file on the disk still has its 10.
  EXPECT_EQ(Lof(1), 13);
  EXPECT_EQ(test::ReadFile(At("held.bin")), "0123456789") << "nothing is written before the Close";
  // Until now "C" was written to memory alone; the Get must give it and not the "2" the old file
  // had at this place.
  Seek(1, 3);
  Byte c = 0;
  Get(1, c);
  EXPECT_EQ(c, 'C');
  Close(1);
  EXPECT_EQ(test::ReadFile(At("held.bin")), std::string("AxCYZ56789\0\0!", 13));
}

// A file in memory gives back what was written, a value put back over earlier ones among it; a
// write past its end, which it has no file for, raises 61, a read 75 (it is for writing), and the
// number is free again either way. The expected bytes are written out by hand.
TEST_F(RuntimeFileBinary, AFileInMemoryGivesItsBytesAndRefusesWhatItCannotHold) {
  // WrittenInMemory hands the callback an open number, on which Put and Seek work as usual, and
  // afterwards gives back the bytes with their size.
  const MemoryFileBytes bytes = WrittenInMemory([](int fn) {
    Put(fn, Long{0x44434241});  // "ABCD"
    Seek(fn, 2);
    Put(fn, Byte{'x'});  // over "B"
    // The Put over "B" left the position at 3, so without this move "YZ" would replace "CD".
    // Position 5 is directly behind the four bytes and still counts as adding at the end.
    Seek(fn, 5);
    Put(fn, Integer{0x5a59});  // "YZ" at the end
  });
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data.get()), bytes.size), "AxCDYZ");
  EXPECT_EQ(ErrorNumberOf([] {
              WrittenInMemory([](int fn) {
                Put(fn, Byte{'a'});
                // With one byte written, 2 would be the next position that joins on. Going to 9
                // leaves a gap, which a file on the disk fills with zeros but a file in memory
                // refuses.
                Seek(fn, 9);
                Put(fn, Byte{'b'});
              });
            }),
            61);
  EXPECT_EQ(ErrorNumberOf([] {
              WrittenInMemory([](int fn) {
                Put(fn, Integer{1});
                Seek(fn, 1);
                Byte b = 0;
                Get(fn, b);
              });
            }),
            75);
  EXPECT_EQ(FreeFile(), 1);
}

// Values go to the file their number names now: two files holding their writes side by side,
// and a number whose held file was closed and that names a file opened for reading, or one that
// writes at once, is that file's.
TEST_F(RuntimeFileBinary, HeldValuesGoToTheFileTheNumberNamesNow) {
  Open(PathText("first.bin"), OpenMode::Binary, 1);
  HoldWritesInMemory(1);
  Open(PathText("second.bin"), OpenMode::Binary, 2);
  HoldWritesInMemory(2);
  Put(1, Integer{0x4241});  // "AB"
  Put(2, Long{0x64636261});  // "abcd"
  Put(1, Byte{'C'});
  // Number 1 still holds "ABC" at this point, so writing out one file must leave the other's held
  // bytes alone.
  Close(2);
  Close(1);
  EXPECT_EQ(test::ReadFile(At("first.bin")), "ABC");
  EXPECT_EQ(test::ReadFile(At("second.bin")), "abcd");

  test::WriteFile(At("read.bin"), "0123");
  Open(PathText("read.bin"), OpenMode::Binary, 2, OpenAccess::Read);
  // Number 2 held its writes for second.bin a moment ago, and a state kept from then would accept
  // these values. Two widths are tried, four bytes and one.
  EXPECT_EQ(ErrorNumberOf([] { Put(2, Single{1.5f}); }), 75);
  EXPECT_EQ(ErrorNumberOf([] { Put(2, Byte{'x'}); }), 75);
  Close(2);
  EXPECT_EQ(test::ReadFile(At("read.bin")), "0123");

  Open(PathText("third.bin"), OpenMode::Binary, 2);
  Put(2, Integer{0x5958});  // "XY", written at once
  Close(2);
  EXPECT_EQ(test::ReadFile(At("third.bin")), "XY");
  EXPECT_NE(ErrorNumberOf([] { Put(2, Integer{1}); }), 0);  // no file under the number
}

// An array put is its values one after the other, as each value put in turn would lie, whether
// the file holds its writes or not, over earlier bytes or past them; an empty one writes nothing.
TEST_F(RuntimeFileBinary, AnArrayPutIsItsValuesOneAfterAnotherHeldOrNot) {
  const std::array<Single, 2> singles{1.5f, -2.0f};
  const std::array<Integer, 3> integers{1, -2, 3};
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held ? "held" : "written at once");
    const std::string name = held ? "array_held.bin" : "array.bin";
    // The old bytes make both cases visible. From 3 the two Singles cover 3 to 10; from 15 the
    // three Integers cover 15 and 16 and add four more, so the length becomes 20. "01" and "ABCD"
    // must survive.
    test::WriteFile(At(name), "0123456789ABCDEF");
    Open(PathText(name), OpenMode::Binary, 1);
    if (held) HoldWritesInMemory(1);
    Seek(1, 3);
    Put(1, std::span<const Single>(singles));
    // An empty span must not move the position either: 11 is 3 plus the 8 bytes of the Singles.
    Put(1, std::span<const Integer>());
    EXPECT_EQ(Seek(1), 11);
    Seek(1, 15);
    Put(1, std::span<const Integer>(integers));
    EXPECT_EQ(Lof(1), 20);
    Close(1);
    const std::string expected = "01" + Bytes({0x00, 0x00, 0xC0, 0x3F,   // 1.5
                                               0x00, 0x00, 0x00, 0xC0})  // -2
                                 + "ABCD" + Bytes({0x01, 0x00, 0xFE, 0xFF, 0x03, 0x00});
    EXPECT_EQ(test::ReadFile(At(name)), expected);
  }
}

// A filled stretch lands at the position among other values, whether the file holds its writes
// or writes at once; a file opened for reading refuses it before anything is filled.
TEST_F(RuntimeFileBinary, FilledBytesLandAtThePositionHeldOrNot) {
  for (const bool held : {false, true}) {
    const std::string name = held ? "filled_held.bin" : "filled.bin";
    Open(PathText(name), OpenMode::Binary, 1);
    if (held) HoldWritesInMemory(1);
    Put(1, Integer{0x4241});  // "AB"
    // The callback gets a pointer but no length, so it has to keep to the count given beside it.
    PutFilledBytes(1, 3, [](std::uint8_t* out) noexcept {
      out[0] = 'x';
      out[1] = 'y';
      out[2] = 'z';
    });
    Put(1, Byte{'!'});
    // Going back to 2 replaces the "B" inside the Integer put first. One byte moves the position
    // to 3 and leaves the length at 6.
    Seek(1, 2);
    PutFilledBytes(1, 1, [](std::uint8_t* out) noexcept { out[0] = 'b'; });
    PutFilledBytes(1, 0, [](std::uint8_t*) noexcept { ADD_FAILURE() << "nothing to fill"; });
    EXPECT_EQ(Seek(1), 3) << held;
    EXPECT_EQ(Lof(1), 6) << held;
    Close(1);
    EXPECT_EQ(test::ReadFile(At(name)), "Abxyz!") << held;
  }
  test::WriteFile(At("read.bin"), "0123");
  Open(PathText("read.bin"), OpenMode::Binary, 1, OpenAccess::Read);
  bool filled = false;
  EXPECT_EQ(ErrorNumberOf([&] { PutFilledBytes(1, 2, [&](std::uint8_t*) noexcept { filled = true; }); }), 75);
  EXPECT_FALSE(filled);
  Close(1);
}

TEST_F(RuntimeFileBinary, HeldWritesThatTheDiskRefusesRaise61AtTheClose) {
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // Just the soft limit is lowered. The hard limit stays, so the process may raise the soft one
  // again afterwards.
  small.rlim_cur = 16384;
  // Going over the limit sends SIGXFSZ, which ends the process by default. With the signal
  // ignored, the write fails with an error that the runtime can report.
  auto* previous = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  Open(PathText("big.bin"), OpenMode::Binary, 1);
  HoldWritesInMemory(1);
  int putError = 0;
  // 10000 values of 8 bytes are 80000 bytes, well over the limit, yet no Put may fail while they
  // stay in memory.
  for (int k = 0; k < 10000 && putError == 0; ++k) putError = ErrorNumberOf([] { Put(1, 1.0); });
  const int closeError = ErrorNumberOf([] { Close(1); });
  // The limit and the signal setting belong to the whole process, so they are put back before the
  // checks and cannot reach later tests.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_EQ(putError, 0);
  EXPECT_EQ(closeError, 61);
  // Close frees the number even when it raises an error.
  EXPECT_FALSE(IsFileOpen(1));
}

TEST_F(RuntimeFileBinary, MissingFileIsCreatedUnlessOpenedForReadOnly) {
  // A missing file opened for reading gives 53 and must not leave an empty file behind. With the
  // default access the file is there as soon as Open returns, before any write.
  EXPECT_EQ(ErrorNumberOf([&] { Open(PathText("none.bin"), OpenMode::Binary, 1, OpenAccess::Read); }), 53);
  EXPECT_FALSE(fs::exists(At("none.bin")));
  Open(PathText("none.bin"), OpenMode::Binary, 1);
  EXPECT_TRUE(fs::exists(At("none.bin")));
  EXPECT_EQ(Lof(1), 0);
}

TEST_F(RuntimeFileBinary, AccessAndModeAreChecked) {
  test::WriteFile(At("r.bin"), "ab");
  Open(PathText("r.bin"), OpenMode::Binary, 1, OpenAccess::Read);
  // Error 75 marks what the access forbids, 54 what the mode does not offer: Get on an Input file,
  // LineInput on a Binary one. Seek to 0 gives 63, as positions start at 1.
  EXPECT_EQ(ErrorNumberOf([] { Put(1, Integer{1}); }), 75);
  Open(PathText("w.bin"), OpenMode::Binary, 2, OpenAccess::Write);
  Integer v = 0;
  EXPECT_EQ(ErrorNumberOf([&] { Get(2, v); }), 75);
  Open(PathText("r.bin"), OpenMode::Input, 3);
  EXPECT_EQ(ErrorNumberOf([&] { Get(3, v); }), 54);
  EXPECT_EQ(ErrorNumberOf([] { LineInput(1); }), 54);
  EXPECT_EQ(ErrorNumberOf([] { Seek(1, 0); }), 63);
}

// ---- Text -----------------------------------------------------------------------------------

class RuntimeFileText : public test::RuntimeFileTest {};

TEST_F(RuntimeFileText, LineInputSplitsOnCrLfLfAndCrAndReadsWindows1252) {
  // The literal is split after \xE4 because a hex escape takes all hex digits that follow, and the
  // "d" would join it. After the third line comes a lone CR, which ends it, and then CR LF, which
  // ends an empty line.
  test::WriteFile(At("lines.txt"), "Rad 1\r\nR\xE4" "d 2\nSista \xC5\xD6\r\r\nx");
  Open(PathText("lines.txt"), OpenMode::Input, 1);
  EXPECT_EQ(LineInput(1), "Rad 1");
  EXPECT_EQ(LineInput(1), "Räd 2");
  EXPECT_EQ(LineInput(1), "Sista ÅÖ");
  EXPECT_EQ(LineInput(1), "");
  EXPECT_FALSE(Eof(1));
  EXPECT_EQ(LineInput(1), "x");
  EXPECT_TRUE(Eof(1));
  EXPECT_EQ(ErrorNumberOf([] { LineInput(1); }), 62);
}

TEST_F(RuntimeFileText, TrailingLineEndIsReadWithTheLastLine) {
  // A line end closes a line and does not begin another, so EOF is true right after "b" with no
  // empty third line.
  test::WriteFile(At("t.txt"), "a\r\nb\r\n");
  Open(PathText("t.txt"), OpenMode::Input, 1);
  EXPECT_EQ(LineInput(1), "a");
  EXPECT_FALSE(Eof(1));
  EXPECT_EQ(LineInput(1), "b");
  EXPECT_TRUE(Eof(1));

  test::WriteFile(At("empty.txt"), "");
  Open(PathText("empty.txt"), OpenMode::Input, 2);
  EXPECT_TRUE(Eof(2));
  EXPECT_EQ(ErrorNumberOf([] { LineInput(2); }), 62);
  std::string s;
  EXPECT_EQ(ErrorNumberOf([&] { Input(2, s); }), 62);
}

TEST_F(RuntimeFileText, RawEncodingPassesBytesUnchanged) {
  test::WriteFile(At("raw.txt"), "\xE4\r\n\xC3\xA4");
  // By default the bytes are read as Windows-1252, which would make two characters of C3 A4. Raw
  // skips that step but still splits lines, and a lone E4 comes through although it is not valid
  // UTF-8.
  Open(PathText("raw.txt"), OpenMode::Input, 1, OpenAccess::Default, TextEncoding::Raw);
  EXPECT_EQ(LineInput(1), "\xE4");
  EXPECT_EQ(LineInput(1), "ä");  // UTF-8 in the file stays UTF-8
}

TEST_F(RuntimeFileText, InputFieldsHonourQuotesBlanksAndLineEnds) {
  // Fields end at a comma or a line end, and the reads below run on from one line to the next. A
  // comma inside quotes belongs to the text.
  test::WriteFile(At("fields.txt"),
           "\"Oil, light\",12.5,  -3 ,#TRUE#\r\n"
           "plain text  ,\"x\" junk,7\r\n"
           "\r\n"
           "last,\r\n"
           "next\r\n");
  Open(PathText("fields.txt"), OpenMode::Input, 1);
  std::string s;
  float d = 0;
  Integer i = 0;
  Integer flag = 0;  // the program reads #TRUE# / #FALSE# as whole numbers
  Input(1, s);
  EXPECT_EQ(s, "Oil, light");
  Input(1, d);
  EXPECT_EQ(d, 12.5);
  Input(1, i);
  EXPECT_EQ(i, -3);
  Input(1, flag);
  EXPECT_EQ(flag, -1);
  Input(1, s);
  EXPECT_EQ(s, "plain text") << "trailing blanks of an unquoted field are dropped";
  Input(1, s);
  EXPECT_EQ(s, "x") << "text after the closing quote is dropped";
  Input(1, i);
  EXPECT_EQ(i, 7);
  // The 7 took its line end with it, so this read starts on the blank line. After "last," the
  // comma has already ended the field, and the line end behind it is skipped.
  Input(1, s);
  EXPECT_EQ(s, "") << "a blank line is an empty field";
  Input(1, s);
  EXPECT_EQ(s, "last");
  Input(1, s);
  EXPECT_EQ(s, "next") << "a line end after a trailing comma is no field";
  EXPECT_TRUE(Eof(1));
  EXPECT_EQ(ErrorNumberOf([&] { Input(1, s); }), 62);
}

TEST_F(RuntimeFileText, InputNumbersEndAtBlanksAndRoundHalfToEven) {
  // Blanks end a number, so the first line gives three values without a comma. For an Integer,
  // halves go to the even neighbour: 2.5 becomes 2, 3.5 becomes 4.
  test::WriteFile(At("n.txt"), "1 2.5 3\r\n2.5,3.5,\"4.25\",12abc,,70000\r\n");
  Open(PathText("n.txt"), OpenMode::Input, 1);
  Integer i = 0;
  float d = 0;
  Input(1, i);
  EXPECT_EQ(i, 1);
  Input(1, d);
  EXPECT_EQ(d, 2.5);
  Input(1, i);
  EXPECT_EQ(i, 3);
  Input(1, i);
  EXPECT_EQ(i, 2);
  Input(1, i);
  EXPECT_EQ(i, 4);
  Input(1, d);
  EXPECT_EQ(d, 4.25);
  // The number ends at the "a" and the rest of the field is dropped, so the next read finds the
  // empty field between the two commas.
  Input(1, i);
  EXPECT_EQ(i, 12);
  Input(1, i);
  EXPECT_EQ(i, 0) << "an empty field is 0";
  // 70000 is above 32767, the most an Integer holds. Error 6 is raised where keeping the low 16
  // bits would give 4464.
  EXPECT_EQ(ErrorNumberOf([&] { Input(1, i); }), 6);
}

TEST_F(RuntimeFileText, PrintWritesZonesTabsAndNumbersAsTheClassicStatement) {
  Open(PathText("p.txt"), OpenMode::Output, 1);
  // A positive number prints with a blank before and after it, a negative one with its minus in
  // the first place. A comma goes on to the next zone of 14 columns, so "-2.5" starts in column
  // 15.
  Print(1, {"A", 5, PrintItem::Comma(), -2.5, "x"});
  // PrintEnd::None leaves the line open, and the column count carries over into the next Print,
  // whose leading comma pads from there.
  Print(1, {"Åsa", PrintItem::Tab(10), 0.5f}, PrintEnd::None);
  Print(1, {PrintItem::Comma(), "z"});
  Print(1);
  Print(1, {PrintItem::Spc(2), "e", 0.1f});
  // Six columns are used, so column 3 is already passed. Tab then ends the line and goes to column
  // 3 of the next one, two blanks before the "g".
  Print(1, {"abcdef", PrintItem::Tab(3), "g", true});
  Close(1);
  // "A" and " 5 " fill 4 columns, so the zone adds 10 blanks; Tab(10) after "Åsa" adds 6 and
  // the comma after " .5 " (column 13) one.
  const std::string expected = "A 5 " + std::string(10, ' ') + "-2.5 x\r\n" +  //
                               "\xC5sa" + std::string(6, ' ') + " .5 " + " z\r\n" +
                               "\r\n"
                               "  e .1 \r\n"
                               "abcdef\r\n  gTrue\r\n";
  EXPECT_EQ(test::ReadFile(At("p.txt")), expected);
}

TEST_F(RuntimeFileText, PrintUsesTheRegionalDecimalSign) {
  ScopedLocaleSigns swedish(swedishLocaleSigns());
  Open(PathText("p.txt"), OpenMode::Output, 1);
  Print(1, {"v=", 2.5});
  Close(1);
  EXPECT_EQ(test::ReadFile(At("p.txt")), "v= 2,5 \r\n");
}

TEST_F(RuntimeFileText, WriteQuotesTextsAndInputReadsItBack) {
  ScopedLocaleSigns swedish(swedishLocaleSigns());  // Write # keeps "." whatever the region
  // A date serial is whole days plus a fraction of a day; 10:30 adds 0.4375.
  const Date when(DateSerial(2024, 1, 2).Serial() + TimeSerial(10, 30, 0).Serial());
  Open(PathText("w.txt"), OpenMode::Output, 1);
  // With a decimal comma, 12.5 would be written as 12,5 and read back as two fields. Empty writes
  // nothing between its commas, which Input returns as an empty text.
  Write(1, {"Oil, light", 12.5, Integer{-3}, true, WriteItem::Empty(), when});
  Write(1, {"Kök", 1.5f});
  Write(1);
  Close(1);
  EXPECT_EQ(test::ReadFile(At("w.txt")),
            "\"Oil, light\",12.5,-3,#TRUE#,,#2024-01-02 10:30:00#\r\n"
            "\"K\xF6k\",1.5\r\n"
            "\r\n");

  Open(PathText("w.txt"), OpenMode::Input, 1);
  std::string s;
  float d = 0;
  Integer i = 0;
  Integer flag = 0;
  Input(1, s);
  EXPECT_EQ(s, "Oil, light");
  Input(1, d);
  EXPECT_EQ(d, 12.5);
  Input(1, i);
  EXPECT_EQ(i, -3);
  Input(1, flag);
  EXPECT_EQ(flag, -1);
  Input(1, s);
  EXPECT_EQ(s, "");
  Input(1, s);  // the date field, which nothing reads back as a date
  EXPECT_FALSE(s.empty());
  Input(1, s);
  EXPECT_EQ(s, "Kök");
  float f = 0;
  Input(1, f);
  EXPECT_EQ(f, 1.5f);
}

TEST_F(RuntimeFileText, OutputReplacesTheOldFileOnlyWhenClosed) {
  test::WriteFile(At("out.txt"), "old content\r\n");
  // New content is kept apart until the Close puts it in place of the old file. Lof counts the new
  // content, "new" with CR LF, and not the 13 old bytes.
  Open(PathText("out.txt"), OpenMode::Output, 1);
  Print(1, {"new"});
  EXPECT_EQ(test::ReadFile(At("out.txt")), "old content\r\n") << "the old file stays whole while writing";
  EXPECT_EQ(Lof(1), 5);
  Close(1);
  EXPECT_EQ(test::ReadFile(At("out.txt")), "new\r\n");
  int entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir())) ++entries;
  EXPECT_EQ(entries, 1) << "no temporary file is left behind";
}

TEST_F(RuntimeFileText, FailedWriteReports61AndKeepsTheOldFile) {
  test::WriteFile(At("out.txt"), "old content\r\n");
  // A file-size limit makes the writes fail as a full disk would.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 16384;
  auto* previous = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  Open(PathText("out.txt"), OpenMode::Output, 1);
  const std::string chunk(1000, 'x');
  int writeError = 0;
  // Each Print adds 1002 bytes, so 17 lines pass the limit; the 100 rounds leave room for bytes
  // gathered before they are written.
  for (int k = 0; k < 100 && writeError == 0; ++k) writeError = ErrorNumberOf([&] { Print(1, {chunk}); });
  // The error already came from a Print, so this Close raises nothing and still frees the number.
  // With held writes the Close is the first to meet the disk, and raises the error itself.
  const int closeError = ErrorNumberOf([] { Close(1); });
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);

  EXPECT_EQ(writeError, 61);
  EXPECT_EQ(closeError, 0) << "the failure was reported once, by the write";
  EXPECT_FALSE(IsFileOpen(1));
  EXPECT_EQ(test::ReadFile(At("out.txt")), "old content\r\n");
  int entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir())) ++entries;
  EXPECT_EQ(entries, 1) << "the unfinished new content is removed";
}

TEST_F(RuntimeFileText, AppendAddsAtTheEndAndCreatesAMissingFile) {
  test::WriteFile(At("log.txt"), "a\r\n");
  // Append starts at the old end, so the earlier line stays in front.
  Open(PathText("log.txt"), OpenMode::Append, 1);
  Print(1, {"b"});
  Close(1);
  EXPECT_EQ(test::ReadFile(At("log.txt")), "a\r\nb\r\n");
  Open(PathText("new.txt"), OpenMode::Append, 1);
  Write(1, {"c"});
  Close(1);
  EXPECT_EQ(test::ReadFile(At("new.txt")), "\"c\"\r\n");
}

// ---- Errors and the number table ------------------------------------------------------------

class RuntimeFileErrors : public test::RuntimeFileTest {};

TEST_F(RuntimeFileErrors, MissingFilesAndFolders) {
  // Error 53 means the folder is there but the file is not, 76 that the folder is missing. Output
  // and Binary make a file but no folder. A folder or an empty path given as the file raises 75.
  EXPECT_EQ(ErrorNumberOf([&] { Open(PathText("missing.txt"), OpenMode::Input, 1); }), 53);
  EXPECT_EQ(ErrorNumberOf([&] { Open(PathText("nofolder/x.txt"), OpenMode::Input, 1); }), 76);
  EXPECT_EQ(ErrorNumberOf([&] { Open(PathText("nofolder/x.txt"), OpenMode::Output, 1); }), 76);
  EXPECT_EQ(ErrorNumberOf([&] { Open(PathText("nofolder/x.bin"), OpenMode::Binary, 1); }), 76);
  EXPECT_EQ(ErrorNumberOf([&] { Open(dir().string(), OpenMode::Input, 1); }), 75);
  EXPECT_EQ(ErrorNumberOf([&] { Open("", OpenMode::Input, 1); }), 75);
  EXPECT_FALSE(IsFileOpen(1));
}

TEST_F(RuntimeFileErrors, FileNumbersAndAlreadyOpenFiles) {
  test::WriteFile(At("a.txt"), "x");
  // 0 and 512 lie just outside the range of file numbers.
  EXPECT_EQ(ErrorNumberOf([&] { Open(PathText("a.txt"), OpenMode::Input, 0); }), 52);
  EXPECT_EQ(ErrorNumberOf([&] { Open(PathText("a.txt"), OpenMode::Input, 512); }), 52);
  Open(PathText("a.txt"), OpenMode::Input, 1);
  EXPECT_EQ(ErrorNumberOf([&] { Open(PathText("b.txt"), OpenMode::Output, 1); }), 55) << "number in use";
  EXPECT_EQ(ErrorNumberOf([&] { Open(PathText("a.txt"), OpenMode::Input, 2); }), 0) << "Input twice is allowed";
  // Readers may share a file, but a writer may not join them: number 1 reads a.txt. Likewise
  // b.txt, once open for Output, is refused to the later opens.
  EXPECT_EQ(ErrorNumberOf([&] { Open(PathText("a.txt"), OpenMode::Output, 3); }), 55);
  Open(PathText("b.txt"), OpenMode::Output, 4);
  EXPECT_EQ(ErrorNumberOf([&] { Open(PathText("b.txt"), OpenMode::Binary, 5); }), 55);
  EXPECT_EQ(ErrorNumberOf([&] { Open(PathText("B.TXT"), OpenMode::Append, 5); }), 55)
      << "the same file under another case";

  // Eof and Print need an open number and raise 52 without one, while Close accepts a free number,
  // so clean-up can call it without asking first.
  EXPECT_EQ(ErrorNumberOf([] { Eof(9); }), 52);
  EXPECT_EQ(ErrorNumberOf([] { Print(9, {"x"}); }), 52);
  EXPECT_EQ(ErrorNumberOf([] { Close(9); }), 0) << "closing a free number does nothing";
  EXPECT_EQ(ErrorNumberOf([] { Print(1, {"x"}); }), 54) << "printing to an Input file";
}

// A file open for Output is the same file under a link to it or to its folder, and so is a file
// about to be made under a linked folder.
TEST_F(RuntimeFileErrors, AFileOpenUnderALinkIsTheFileItself) {
  fs::create_directories(At("Data"));
  test::WriteFile(At("Data/a.txt"), "x");
  fs::create_symlink(At("Data/a.txt"), At("link.txt"));
  fs::create_directory_symlink(At("Data"), At("Linked"));
  Open(PathText("Data/a.txt"), OpenMode::Input, 1);
  EXPECT_EQ(ErrorNumberOf([&] { Open(PathText("link.txt"), OpenMode::Output, 2); }), 55);
  EXPECT_EQ(ErrorNumberOf([&] { Open(PathText("Linked/a.txt"), OpenMode::Append, 2); }), 55);
  // Link and case are combined here: the linked folder and the file are both spelled differently.
  EXPECT_EQ(ErrorNumberOf([&] { Open(PathText("linked/A.TXT"), OpenMode::Output, 2); }), 55);
  // new.txt does not exist before this Open, so the match with Data/new.txt has to come from the
  // real folder and the name. Another name in that folder still opens.
  Open(PathText("Linked/new.txt"), OpenMode::Output, 3);
  EXPECT_EQ(ErrorNumberOf([&] { Open(PathText("Data/new.txt"), OpenMode::Output, 4); }), 55);
  EXPECT_EQ(ErrorNumberOf([&] { Open(PathText("Data/other.txt"), OpenMode::Output, 4); }), 0);
  CloseAll();
}

TEST_F(RuntimeFileErrors, FreeFileGivesTheLowestFreeNumberOfItsRange) {
  test::WriteFile(At("a.txt"), "x");
  EXPECT_EQ(FreeFile(), 1);
  Open(PathText("a.txt"), OpenMode::Input, 1);
  Open(PathText("a.txt"), OpenMode::Input, 2);
  EXPECT_EQ(FreeFile(), 3);
  // The argument picks the range: numbers start at 1 without it and at 256 with 1.
  EXPECT_EQ(FreeFile(1), 256);
  // Number 2 stays open, so getting 1 again shows that the search begins at the bottom and does
  // not go on from the last number used.
  Close(1);
  EXPECT_EQ(FreeFile(), 1);
  CloseAll();
  EXPECT_FALSE(IsFileOpen(2));
}

TEST_F(RuntimeFileErrors, WindowsPathsAreFoundWithoutRegardToCase) {
  fs::create_directories(At("Data/Sub"));
  test::WriteFile(At("Data/Sub/File.TXT"), "hello\r\n");
  // Backslashes count as separators, and folder, subfolder and file are each matched in another
  // case. IsPathOpen matches the same way, so a third spelling still finds the open file.
  Open(dir().string() + "\\data\\SUB\\file.txt", OpenMode::Input, 1);
  EXPECT_EQ(LineInput(1), "hello");
  EXPECT_TRUE(IsPathOpen(dir().string() + "/DATA/sub/FILE.txt"));
}

}  // namespace
}  // namespace qn7
