/*
 * Pins the text format of settings files, one entry to a line as name, TAB, value, and the
 * two-byte version code that can open a file. FileNamedValue both writes and reads, as its
 * direction argument says: writing formats by the type name, while reading converts by the type of
 * the field and takes the next line whatever its name. It returns 1 to go on, or the user's answer
 * when the file has ended. The fixture supplies a comma as decimal sign, a scratch folder and
 * message boxes answered from a queue.
 */
#include "settings/named_value_lines.h"

#include <gtest/gtest.h>

#include <string>

#include "app/program.h"
#include "runtime/file_io.h"
#include "runtime/locale_signs.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "platform/message_box.h"
#include "platform/platform_test_folder.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"

namespace qn7 {
namespace {

using test::ReadFile;
using test::WriteFile;

// A system whose decimal sign is a comma, as in Sweden: the case the "Single" rule exists for.
class NamedValueLinesTest : public ::testing::Test {
 protected:
  // The reset comes first, since it would otherwise undo the decimal sign set after it. This sign
  // belongs to the program's settings; signs_ below sets those of the runtime, and the two must
  // agree.
  void SetUp() override {
    ResetAllState();
    popt().SDECIMAL = ",";
  }
  void TearDown() override { ResetAllState(); }

  std::string PathOf(const char* name) const { return (folder_ / name).string(); }

  // Writes entries through FileNamedValue into a fresh file and gives back its bytes.
  template <class F>
  std::string Written(F&& write) {
    const std::string path = PathOf("out.ini");
    const int fn = FreeFile();
    Open(path, OpenMode::Output, fn);
    write(fn);
    // The file is closed before it is read back, so that everything written has reached it.
    Close(fn);
    return ReadFile(path);
  }

  // Leaves the file open and hands its number to the test. CloseAll comes first because an earlier
  // call in the same test may still hold in.ini open.
  int OpenForReading(const std::string& bytes) {
    const std::string path = PathOf("in.ini");
    CloseAll();
    WriteFile(path, bytes);
    const int fn = FreeFile();
    Open(path, OpenMode::Input, fn);
    return fn;
  }

  // TearDown runs before these members are destroyed, so the state is reset while the folder, the
  // signs and the message boxes are still in place.
  test::ScratchFolder folder_;
  ScopedLocaleSigns signs_{swedishLocaleSigns()};
  ScriptedMessageBoxes boxes_;
};

// ---- Writing --------------------------------------------------------------------------------

TEST_F(NamedValueLinesTest, WritesByTheTypeNameGiven) {
  Integer symetri = -3, five = 5, zero = 0;
  // Written as a difference because 2147483648 does not fit a 32-bit int, and the minus sign
  // applies only after the literal has its type.
  Long longMin = -2147483647 - 1;
  bool yes = true;
  Single half = 2.5f, tenth = 0.1f, tiny = 1.5e-7f, large = 123456789.0f;
  std::string name = "Växjö";
  Variant nothing;
  const std::string bytes = Written([&](int fn) {
    EXPECT_EQ(FileNamedValue(fn, symetri, kFileWrite, "Integer", "Symetri"), 1);
    FileNamedValue(fn, longMin, kFileWrite, "Long", "L");
    FileNamedValue(fn, yes, kFileWrite, "Boolean", "B");
    // Under "Boolean" a number counts as true unless it is zero: 5 gives True and 0 gives False.
    FileNamedValue(fn, five, kFileWrite, "Boolean", "B5");
    FileNamedValue(fn, zero, kFileWrite, "Boolean", "B0");
    FileNamedValue(fn, yes, kFileWrite, "Long", "BL");
    FileNamedValue(fn, name, kFileWrite, "String", "Namn");
    FileNamedValue(fn, half, kFileWrite, "Single", "S");
    // The same 2.5 as on the line before, but under "Long" it keeps the system's comma and becomes
    // "2,5". Only the name "Single" brings the point.
    FileNamedValue(fn, half, kFileWrite, "Long", "SL");
    FileNamedValue(fn, tenth, kFileWrite, "Single", "T");
    FileNamedValue(fn, tiny, kFileWrite, "Single", "E");
    FileNamedValue(fn, large, kFileWrite, "Single", "G");
    FileNamedValue(fn, nothing, kFileWrite, "String", "LLimitValue(1,2)");
  });
  // Numbers of type Single carry at most seven digits, so 123456789 becomes 1.234568E+08. Text
  // goes out with one byte for each letter, ä as E4 and ö as F6, and an empty Variant leaves
  // nothing after the TAB.
  EXPECT_EQ(bytes,
            "Symetri\t-3\r\n"
            "L\t-2147483648\r\n"
            "B\tTrue\r\n"
            "B5\tTrue\r\n"
            "B0\tFalse\r\n"
            "BL\tTrue\r\n"
            "Namn\tV\xE4xj\xF6\r\n"
            "S\t2.5\r\n"
            "SL\t2,5\r\n"
            "T\t0.1\r\n"
            "E\t1.5E-07\r\n"
            "G\t1.234568E+08\r\n"
            "LLimitValue(1,2)\t\r\n");
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

TEST_F(NamedValueLinesTest, SingleKeepsItsTextWhenTheSystemSignIsAPointOrEmpty) {
  Single half = 2.5f;
  for (const char* sign : {".", ""}) {
    popt().SDECIMAL = sign;
    // The runtime's signs change along with the setting, because the Swedish signs of the fixture
    // would make the text of 2.5 "2,5".
    ScopedLocaleSigns point{defaultLocaleSigns()};
    EXPECT_EQ(Written([&](int fn) { FileNamedValue(fn, half, kFileWrite, "Single", "S"); }), "S\t2.5\r\n") << sign;
  }
}

// ---- Reading --------------------------------------------------------------------------------

TEST_F(NamedValueLinesTest, ReadsByTheFieldsTypeNotTheTypeName) {
  // Line g ends in a bare LF and must read like the others. Line k has a second TAB, and m has
  // blanks around its number.
  const int fn = OpenForReading(
      "a\t12abc\r\n"
      "b\t\r\n"
      "c\t\r\n"
      "d\ttrue\r\n"
      "e\tTrue\r\n"
      "f\t2.5\r\n"
      "g\t3.5\n"
      "h\t-2.5\r\n"
      "i\t2,5\r\n"
      "j\t1.5E-07\r\n"
      "k\tx\ty\r\n"
      "l\tV\xE4xj\xF6\r\n"
      "m\t  7 \r\n");
  // Each field starts with a value other than the expected one, so a read that leaves it untouched
  // shows up.
  Integer a = -1, b = -1, f = 0, g = 0, h = 0;
  std::string c = "old", k, l;
  bool d = true, e = false;
  Single i = 0, j = 0;
  Long m = 0;
  // The type name says "String" but the field is an Integer, so the text is still read as a
  // number.
  EXPECT_EQ(FileNamedValue(fn, a, kFileRead, "String", "a"), 1);
  FileNamedValue(fn, b, kFileRead, "Integer", "b");
  FileNamedValue(fn, c, kFileRead, "String", "c");
  FileNamedValue(fn, d, kFileRead, "Boolean", "d");
  // A bool field reads the word True even under "Long", which matches how a bool is written under
  // that name.
  FileNamedValue(fn, e, kFileRead, "Long", "e");
  FileNamedValue(fn, f, kFileRead, "Integer", "f");
  FileNamedValue(fn, g, kFileRead, "Integer", "g");
  FileNamedValue(fn, h, kFileRead, "Integer", "h");
  FileNamedValue(fn, i, kFileRead, "Single", "i");
  FileNamedValue(fn, j, kFileRead, "Single", "j");
  FileNamedValue(fn, k, kFileRead, "String", "k");
  FileNamedValue(fn, l, kFileRead, "String", "l");
  FileNamedValue(fn, m, kFileRead, "Long", "m");
  EXPECT_EQ(a, 12);       // the number at the start, the rest ignored
  EXPECT_EQ(b, 0);        // no number gives 0
  EXPECT_EQ(c, "");
  EXPECT_FALSE(d);        // only "True" exactly is true
  EXPECT_TRUE(e);
  EXPECT_EQ(f, 2);        // halves to even
  EXPECT_EQ(g, 4);
  EXPECT_EQ(h, -2);
  EXPECT_EQ(i, 2.0f);     // the comma is no decimal sign in the file
  EXPECT_EQ(j, 1.5e-7f);
  EXPECT_EQ(k, "x");      // cut at the next TAB
  EXPECT_EQ(l, "Växjö");
  EXPECT_EQ(m, 7);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

TEST_F(NamedValueLinesTest, TaggedValuesTakeTextOrADouble) {
  const int fn = OpenForReading("a\thej\r\nb\t2.5x\r\nc\tTrue\r\nd\t7\r\n");
  // What a Variant holds before the read decides the conversion. Empty or text takes the line as a
  // String, so "7" stays text; a number takes a Double, and a Boolean stays Boolean.
  Variant empty, number = Variant(Integer(1)), flag = Variant(false), text = Variant("x");
  FileNamedValue(fn, empty, kFileRead, "String", "a");
  FileNamedValue(fn, number, kFileRead, "Integer", "b");
  FileNamedValue(fn, flag, kFileRead, "Boolean", "c");
  FileNamedValue(fn, text, kFileRead, "String", "d");
  EXPECT_EQ(empty.Type(), VbVarType::String);
  EXPECT_EQ(empty.GetString(), "hej");
  // The Integer 1 does not keep its type: "2.5x" makes it the Double 2.5, with the fraction kept
  // and the trailing letter ignored.
  EXPECT_EQ(number.Type(), VbVarType::Double);
  EXPECT_EQ(number.GetDouble(), 2.5);
  EXPECT_EQ(flag.Type(), VbVarType::Boolean);
  EXPECT_TRUE(flag.GetBoolean());
  EXPECT_EQ(text.Type(), VbVarType::String);
  EXPECT_EQ(text.GetString(), "7");
}

TEST_F(NamedValueLinesTest, RoundTripOnACommaSystem) {
  Integer i = -3;
  Long l = 123456;
  Single s = 2.5f, sAsLong = 2.5f, small = 0.0001234f;
  bool b = true, bAsLong = false;
  std::string t = "Åsa i Öregrund";
  const std::string bytes = Written([&](int fn) {
    Integer status = 1;
    status = FileNamedValue(fn, i, kFileWrite, "Integer", "I");
    // Each call runs only if the one before returned 1, so the first other result skips the
    // remaining entries and stays in status.
    if (status == 1) status = FileNamedValue(fn, l, kFileWrite, "Long", "L");
    if (status == 1) status = FileNamedValue(fn, s, kFileWrite, "Single", "S");
    if (status == 1) status = FileNamedValue(fn, sAsLong, kFileWrite, "Long", "SL");
    if (status == 1) status = FileNamedValue(fn, small, kFileWrite, "Single", "Small");
    if (status == 1) status = FileNamedValue(fn, b, kFileWrite, "Boolean", "B");
    if (status == 1) status = FileNamedValue(fn, bAsLong, kFileWrite, "Long", "BL");
    if (status == 1) status = FileNamedValue(fn, t, kFileWrite, "String", "T");
    EXPECT_EQ(status, 1);
  });
  Integer i2 = 0;
  Long l2 = 0;
  Single s2 = 0, sAsLong2 = 0, small2 = 0;
  bool b2 = false, bAsLong2 = true;
  std::string t2;
  const int fn = OpenForReading(bytes);
  Integer status = 1;
  // ValueRef lets fields of different types share one loop. Their order must repeat the order of
  // writing, since nothing else ties a line to its field. "Integer" serves for all of them because
  // the field's own type decides.
  for (ValueRef field : {ValueRef(i2), ValueRef(l2), ValueRef(s2), ValueRef(sAsLong2), ValueRef(small2),
                         ValueRef(b2), ValueRef(bAsLong2), ValueRef(t2)})
    if (status == 1) status = FileNamedValue(fn, field, kFileRead, "Integer", "name not compared");
  EXPECT_EQ(status, 1);
  EXPECT_EQ(i2, -3);
  EXPECT_EQ(l2, 123456);
  EXPECT_EQ(s2, 2.5f);
  EXPECT_EQ(sAsLong2, 2.0f);  // written "2,5" under "Long": the fraction is lost
  EXPECT_EQ(small2, 0.0001234f);
  EXPECT_TRUE(b2);
  EXPECT_FALSE(bAsLong2);
  EXPECT_EQ(t2, "Åsa i Öregrund");
}

TEST_F(NamedValueLinesTest, ReadingIsPositionalSoAMissingLineShiftsTheRest) {
  // The writer wrote Width, Height, Depth; the file lost its first line.
  const int fn = OpenForReading("Height\t20\r\nDepth\t30\r\n");
  // Width takes the 20 of Height, and Height takes the 30 of Depth. Depth then finds no line left,
  // so the shift shows only at the end of the file.
  Integer width = 0, height = 0, depth = 0;
  EXPECT_EQ(FileNamedValue(fn, width, kFileRead, "Integer", "Width"), 1);
  EXPECT_EQ(FileNamedValue(fn, height, kFileRead, "Integer", "Height"), 1);
  EXPECT_EQ(width, 20);
  EXPECT_EQ(height, 30);
  // The answer has to be queued before the call that reaches the end of the file, since that call
  // asks at once.
  boxes_.QueueAnswer(vbNo);
  EXPECT_EQ(FileNamedValue(fn, depth, kFileRead, "Integer", "Depth"), vbNo);
  EXPECT_EQ(depth, 0);
}

TEST_F(NamedValueLinesTest, ALineWithoutTabIsUsedUpAndTheFieldKeepsItsValue) {
  // Three calls use three lines: one without a TAB, an empty one, and the entry. The first two
  // still return 1, so the result alone does not tell a caller that the field was left as it was.
  const int fn = OpenForReading("no tab here\r\n\r\nx\t5\r\n");
  Integer v = 9;
  EXPECT_EQ(FileNamedValue(fn, v, kFileRead, "Integer", "x"), 1);
  EXPECT_EQ(v, 9);
  EXPECT_EQ(FileNamedValue(fn, v, kFileRead, "Integer", "x"), 1);
  EXPECT_EQ(v, 9);
  EXPECT_EQ(FileNamedValue(fn, v, kFileRead, "Integer", "x"), 1);
  EXPECT_EQ(v, 5);
}

TEST_F(NamedValueLinesTest, EndOfFileAsksAndReturnsTheAnswer) {
  // Neither answer equals 1, so a caller that chains its reads on status 1 stops after both.
  for (int answer : {vbYes, vbNo}) {
    const int fn = OpenForReading("a\t1\r\n");
    Integer v = 0, w = 42;
    EXPECT_EQ(FileNamedValue(fn, v, kFileRead, "Integer", "a"), 1);
    boxes_.QueueAnswer(answer);
    EXPECT_EQ(FileNamedValue(fn, w, kFileRead, "Integer", "b"), answer);
    EXPECT_EQ(w, 42);
    // The records span both rounds of the loop, so the newest one belongs to this round.
    const auto& box = boxes_.Records().back();
    // Prompt and title are language texts 50 and 51. Comparing through the language table keeps
    // the check independent of their wording.
    EXPECT_EQ(box.prompt, popt().Language().LStrings(50));
    EXPECT_EQ(box.title, popt().Language().LStrings(51));
    EXPECT_EQ(box.buttons, vbYesNo);
  }
}

TEST_F(NamedValueLinesTest, ALineNamedLikeTheEndMarkerIsAnOrdinaryEntry) {
  // The end of the file is not recognised by what a line is called: this entry gives its value 3
  // and no question is asked.
  const int fn = OpenForReading("Corrupt inifile 7\t3\r\n");
  Integer v = 0;
  EXPECT_EQ(FileNamedValue(fn, v, kFileRead, "Integer", "x"), 1);
  EXPECT_EQ(v, 3);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

TEST_F(NamedValueLinesTest, AnUnknownTypeNameFilesNothing) {
  double d = 1.5;
  // The refused entry writes nothing, yet the call returns 1, so the entries after it would still
  // be filed.
  EXPECT_EQ(Written([&](int fn) { EXPECT_EQ(FileNamedValue(fn, d, kFileWrite, "Double", "D"), 1); }), "");
  ASSERT_EQ(boxes_.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes_.Records()[0].prompt, "Type Double is not implemented");
  EXPECT_EQ(boxes_.Records()[0].buttons, vbOKOnly);

  // On reading, the line stays for the next entry; "integer" in lower case is unknown too.
  const int fn = OpenForReading("a\t4\r\n");
  Integer v = 0;
  EXPECT_EQ(FileNamedValue(fn, v, kFileRead, "integer", "a"), 1);
  EXPECT_EQ(v, 0);
  EXPECT_EQ(boxes_.Records().back().prompt, "Type integer is not implemented");
  // The refused read left the file position alone, so the same line now gives its 4.
  EXPECT_EQ(FileNamedValue(fn, v, kFileRead, "Integer", "a"), 1);
  EXPECT_EQ(v, 4);
}

TEST_F(NamedValueLinesTest, OtherDirectionsDoNothing) {
  Integer v = 3;
  // Neither 0 nor 3 is the write or the read direction. Both return 1 and leave file and field
  // alone, which LineInput confirms below by finding the first line unread.
  EXPECT_EQ(Written([&](int fn) { EXPECT_EQ(FileNamedValue(fn, v, 0, "Integer", "a"), 1); }), "");
  const int fn = OpenForReading("a\t4\r\n");
  EXPECT_EQ(FileNamedValue(fn, v, 3, "Integer", "a"), 1);
  EXPECT_EQ(v, 3);
  EXPECT_EQ(LineInput(fn), "a\t4");
}

TEST_F(NamedValueLinesTest, ANumberTooLargeForTheFieldReachesTheCaller) {
  // An Integer ends at 32767 and a Long at 2147483647, so both values overflow, which is error 6.
  const int fn = OpenForReading("a\t40000\r\nb\t3000000000\r\n");
  Integer i = 0;
  Long l = 0;
  try {
    FileNamedValue(fn, i, kFileRead, "Integer", "a");
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 6);
  }
  try {
    // The failed read has already used up line a. Were it read again here, 40000 would fit a Long
    // and no error would come.
    FileNamedValue(fn, l, kFileRead, "Long", "b");
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 6);
  }
}

// A refused type leaves the value as it was and names itself in a message box. A Variant is judged
// by what it holds, so one with a Double is refused just like a plain double.
TEST_F(NamedValueLinesTest, InfoOfRefusesTypesItDoesNotHandle) {
  double d = 1.0;
  Date date(2.0);
  Variant holdsDouble = Variant(3.0);
  Byte byte = 7;
  InfoOf(d, "5");
  InfoOf(date, "5");
  InfoOf(holdsDouble, "5");
  InfoOf(byte, "5");
  EXPECT_EQ(d, 1.0);
  EXPECT_EQ(date, Date(2.0));
  EXPECT_EQ(holdsDouble.GetDouble(), 3.0);
  EXPECT_EQ(byte, 7);
  // One box for each call, in the order of the calls.
  EXPECT_EQ(boxes_.Prompts(), (std::vector<std::string>{"Error in InfoOf due to type=Double", "Error in InfoOf due to type=Date",
                                                        "Error in InfoOf due to type=Double", "Error in InfoOf due to type=Byte"}));
}

// ---- Version-code line ------------------------------------------------------------------------

TEST_F(NamedValueLinesTest, VersionCodeLineGivesTheCodeBackAsItsFirstTwoBytes) {
  // The code's low byte comes first and then its high byte, as characters: 20071 is 78 * 256 +
  // 103, and 103 is "g" while 78 is "N".
  EXPECT_EQ(VersionCodeText(20071), "gN   Version of program:20071");
  // The other codes have bytes outside the printable ASCII range: 20171 gives 203 and 78, and 258
  // gives 2 and 1.
  for (Integer code : {Integer(20071), Integer(20171), Integer(258)}) {
    const std::string text = VersionCodeText(code);
    const std::string path = PathOf("version.ini");
    const int out = FreeFile();
    Open(path, OpenMode::Output, out);
    Print(out, {text});
    Close(out);
    const std::string bytes = ReadFile(path);
    const std::string expectedTail = "   Version of program:" + std::to_string(code) + "\r\n";
    // Each of the two characters must take exactly one byte in the file, also 203, or the text
    // after them would shift. The assertion also stops the test before bytes are indexed that may
    // not be there.
    ASSERT_EQ(bytes.size(), 2 + expectedTail.size()) << code;
    EXPECT_EQ(bytes.substr(2), expectedTail);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), code % 256);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), code / 256);

    // Read in binary, an Integer takes two bytes with the low one first, so the code comes back
    // without parsing any text.
    const int in = FreeFile();
    Open(path, OpenMode::Binary, in);
    Integer back = 0;
    Get(in, back);
    Close(in);
    EXPECT_EQ(back, code);
  }
  // Repeats one code with its bytes written out, 20171 being hexadecimal 4ECB, so the check does
  // not lean on the division and remainder used in the loop.
  const std::string bytes20171 = [&] {
    const std::string path = PathOf("v2.ini");
    const int out = FreeFile();
    Open(path, OpenMode::Output, out);
    Print(out, {VersionCodeText(20171)});
    Close(out);
    return ReadFile(path);
  }();
  EXPECT_EQ(static_cast<unsigned char>(bytes20171[0]), 0xCB);
  EXPECT_EQ(static_cast<unsigned char>(bytes20171[1]), 0x4E);
}

}  // namespace
}  // namespace qn7
