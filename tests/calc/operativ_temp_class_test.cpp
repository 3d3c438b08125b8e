/*
 * Checks the operative temperature settings as text files and as live values: reset, store, load
 * and the two menu commands built on them. The tests write real files in a scratch folder, run the
 * code and compare bytes, fields, error numbers and recorded message boxes. A shared set of
 * changed values is the usual starting point, so a field that a load or reset should have touched,
 * or should have left alone, shows up in the comparison. Load and store on an object pass an error
 * on to the caller, while the menu commands turn it into a false result and a message.
 */
#include "calc/operativ_temp_class.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "support/error_number.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Binary mode keeps each CR LF as two bytes, so the tests compare the exact file. A file that
// cannot be opened gives an empty string.
std::string OperativSettingsFileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The temporary stream closes at the end of the statement, so the bytes are on disk before the
// next call reads them. Opening truncates, which lets a test reuse one file name.
void OperativSettingsWrite(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Every field away from its default, fractions included.
OperativTemp_Class OperativSettingsChanged() {
  OperativTemp_Class s;
  // The values stay within what load accepts, partly at the very limits (0, 1000, curve 12). A
  // value outside would come back limited and break the round trip comparisons.
  s.x = 250.125;
  s.Y = 0;
  s.Z = 1000;
  s.Kurvval_1 = 9;
  s.Kurvval_2 = 12;
  s.Kurvval_3 = 10;
  s.Kurvval_4 = 1;
  s.Ex1X = 12.5f, s.Ex1Y = -3.25f, s.Ex2X = 700, s.Ex2Y = 0.5f;
  s.Ex3X = 1, s.Ex3Y = 2, s.Ex4X = 3, s.Ex4Y = 4;
  s.Ex1Xh = 5, s.Ex1Yh = 6, s.Ex2Xh = 7, s.Ex2Yh = 8;
  // 123.4567 has no exact binary form, so the round trip holds only if the text carries enough
  // digits to give the same Single again.
  s.Ex3Xh = 9, s.Ex3Yh = 10, s.Ex4Xh = 11, s.Ex4Yh = 123.4567f;
  s.COLOR_1 = 65280;
  s.COLOR_2 = 0;
  s.COLOR_3 = 16777215;
  return s;
}

// Compares exactly, without a tolerance, since storing and loading must lose nothing. A new
// settings field has to be added here by hand, or its loss goes unnoticed.
void ExpectSameSettings(const OperativTemp_Class& a, const OperativTemp_Class& b) {
  EXPECT_EQ(a.x, b.x);
  EXPECT_EQ(a.Y, b.Y);
  EXPECT_EQ(a.Z, b.Z);
  EXPECT_EQ(a.Kurvval_1, b.Kurvval_1);
  EXPECT_EQ(a.Kurvval_2, b.Kurvval_2);
  EXPECT_EQ(a.Kurvval_3, b.Kurvval_3);
  EXPECT_EQ(a.Kurvval_4, b.Kurvval_4);
  const Single OperativTemp_Class::*labels[] = {
      &OperativTemp_Class::Ex1X,  &OperativTemp_Class::Ex1Y,  &OperativTemp_Class::Ex2X,  &OperativTemp_Class::Ex2Y,
      &OperativTemp_Class::Ex3X,  &OperativTemp_Class::Ex3Y,  &OperativTemp_Class::Ex4X,  &OperativTemp_Class::Ex4Y,
      &OperativTemp_Class::Ex1Xh, &OperativTemp_Class::Ex1Yh, &OperativTemp_Class::Ex2Xh, &OperativTemp_Class::Ex2Yh,
      &OperativTemp_Class::Ex3Xh, &OperativTemp_Class::Ex3Yh, &OperativTemp_Class::Ex4Xh, &OperativTemp_Class::Ex4Yh};
  for (auto m : labels) EXPECT_EQ(a.*m, b.*m);
  EXPECT_EQ(a.COLOR_1, b.COLOR_1);
  EXPECT_EQ(a.COLOR_2, b.COLOR_2);
  EXPECT_EQ(a.COLOR_3, b.COLOR_3);
}

// A settings file with the given values in lines 3..28.
std::string OperativSettingsFile(const std::vector<std::string>& values) {
  static const char* keys[] = {"COLOR_1", "COLOR_2", "COLOR_3", "x",     "y",     "z",     "Kurvval_1",
                               "Kurvval_2", "Kurvval_3", "Kurvval_4", "Ex1X", "Ex1Y", "Ex2X", "Ex2Y",
                               "Ex3X",  "Ex3Y",  "Ex4X",  "Ex4Y",  "Ex1Xh", "Ex1Yh", "Ex2Xh",
                               "Ex2Yh", "Ex3Xh", "Ex3Yh", "Ex4Xh", "Ex4Yh"};
  std::string text = "OperativTemp_Class;\r\nVersion; 1.0\r\n";
  for (std::size_t i = 0; i < values.size(); ++i) text += std::string(keys[i]) + ";" + values[i] + "\r\n";
  return text;
}

class OperativTempSettingsTest : public test::StateTest {
 protected:
  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
};

TEST_F(OperativTempSettingsTest, DefaultsAndResetGiveTheTableOfDefaults) {
  OperativTemp_Class& s = OperativTempSettings();
  // Moves the fields off their defaults first, so that the checks below prove the work of reset
  // and not of the constructor.
  s = OperativSettingsChanged();
  s.reset();
  EXPECT_EQ(s.x, 500.0);
  EXPECT_EQ(s.Y, 500.0);
  EXPECT_EQ(s.Z, 500.0);
  EXPECT_EQ(s.Kurvval_1, 1);
  EXPECT_EQ(s.Kurvval_2, 0);
  EXPECT_EQ(s.Kurvval_3, 0);
  EXPECT_EQ(s.Kurvval_4, 0);
  EXPECT_EQ(s.Ex1Y, 600.0f);
  EXPECT_EQ(s.Ex2Yh, 550.0f);
  EXPECT_EQ(s.Ex3X, 500.0f);
  EXPECT_EQ(s.Ex4Yh, 450.0f);
  // Red sits in the lowest byte: 255 is red, 16711680 = 255 x 65536 is blue and 32768 = 128 x 256
  // is green.
  EXPECT_EQ(s.COLOR_1, 255);
  EXPECT_EQ(s.COLOR_2, 16711680);
  EXPECT_EQ(s.COLOR_3, 32768);
  // One instance for the program: what the window writes, it finds again.
  s.x = 1;
  EXPECT_EQ(OperativTempSettings().x, 1.0);
}

TEST_F(OperativTempSettingsTest, StoreWritesTheTwentyEightLinesWithTheSystemsDecimalSign) {
  const ScopedLocaleSigns swedish(swedishLocaleSigns());
  OperativTemp_Class s = OperativSettingsChanged();
  s.store((folder_ / "vy.txt").string());
  // Colours and positions follow the semicolon directly. Curves and labels have a blank on both
  // sides, where a minus sign takes the place of the leading blank, and 0.5 is written without its
  // zero, as ",5".
  EXPECT_EQ(OperativSettingsFileText(folder_ / "vy.txt"),
            "OperativTemp_Class;\r\nVersion; 1.0\r\nCOLOR_1;65280\r\nCOLOR_2;0\r\nCOLOR_3;16777215\r\n"
            "x;250,125\r\ny;0\r\nz;1000\r\n"
            "Kurvval_1; 9 \r\nKurvval_2; 12 \r\nKurvval_3; 10 \r\nKurvval_4; 1 \r\n"
            "Ex1X; 12,5 \r\nEx1Y;-3,25 \r\nEx2X; 700 \r\nEx2Y; ,5 \r\nEx3X; 1 \r\nEx3Y; 2 \r\nEx4X; 3 \r\n"
            "Ex4Y; 4 \r\nEx1Xh; 5 \r\nEx1Yh; 6 \r\nEx2Xh; 7 \r\nEx2Yh; 8 \r\nEx3Xh; 9 \r\nEx3Yh; 10 \r\n"
            "Ex4Xh; 11 \r\nEx4Yh; 123,4567 \r\n");
}

TEST_F(OperativTempSettingsTest, AFileGoesBackAndForthBetweenMachinesOfBothDecimalSigns) {
  const OperativTemp_Class written = OperativSettingsChanged();
  for (const bool commaWriter : {true, false}) {
    const std::string file = (folder_ / (commaWriter ? "comma.txt" : "point.txt")).string();
    {
      // The inner block ends the writer's signs before the reader's are set, so the load runs
      // under the opposite decimal sign.
      const ScopedLocaleSigns writer(commaWriter ? swedishLocaleSigns() : defaultLocaleSigns());
      written.store(file);
    }
    const ScopedLocaleSigns reader(commaWriter ? defaultLocaleSigns() : swedishLocaleSigns());
    OperativTemp_Class read;
    ASSERT_TRUE(read.load(file));
    ExpectSameSettings(read, written);
  }
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

TEST_F(OperativTempSettingsTest, TheHeaderIsSearchedForAndTheLinesPlaceDecidesTheField) {
  // Kurvval_1 and Kurvval_2 swapped, keys included: the value under "Kurvval_2" is the first
  // curve. A value is the text up to a further ";"; an empty one or no number reads as 0.
  std::string text = OperativSettingsFile({"1", "2", "3", "10,5", "20", "30", "5", "7", "", "abc", "1;9", "2",
                                           "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15",
                                           "16"});
  // Both places are found before either is changed. Old and new texts are all 11 characters, so
  // the first replacement does not shift the second.
  const std::size_t k1 = text.find("Kurvval_1;5"), k2 = text.find("Kurvval_2;7");
  text.replace(k2, 11, "Kurvval_1;5");
  text.replace(k1, 11, "Kurvval_2;7");
  // Must come after the swap, since the longer header moves all later positions. The name now
  // stands in the middle of the line.
  text.replace(0, 19, "Vy: OperativTemp_Class; sparad");
  OperativSettingsWrite(folder_ / "vy.txt", text);
  OperativTemp_Class s;
  ASSERT_TRUE(s.load((folder_ / "vy.txt").string()));
  EXPECT_EQ(s.COLOR_1, 1);
  EXPECT_EQ(s.x, 10.5);
  EXPECT_EQ(s.Kurvval_1, 7);
  EXPECT_EQ(s.Kurvval_2, 5);
  EXPECT_EQ(s.Kurvval_3, 0);
  EXPECT_EQ(s.Kurvval_4, 0);
  EXPECT_EQ(s.Ex1X, 1.0f);
  EXPECT_EQ(s.Ex4Yh, 16.0f);
}

TEST_F(OperativTempSettingsTest, LoadedValuesAreLimitedToWhatTheWindowCanShowAndRoundHalfToEven) {
  // Positions 0..1000, curves 0..12, part of day 0..1; integers round half to even (2.5 -> 2,
  // 3.5 -> 4); label positions and colours are not limited.
  OperativSettingsWrite(folder_ / "vy.txt",
                        OperativSettingsFile({"2.5", "3.5", "-7", "-20", "1000.5", "5000", "13", "-1", "12", "2",
                                              "-5000", "5000", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12",
                                              "13", "14", "15", "16"}));
  OperativTemp_Class s;
  ASSERT_TRUE(s.load((folder_ / "vy.txt").string()));
  EXPECT_EQ(s.COLOR_1, 2);
  EXPECT_EQ(s.COLOR_2, 4);
  EXPECT_EQ(s.COLOR_3, -7);
  EXPECT_EQ(s.x, 0.0);
  EXPECT_EQ(s.Y, 1000.0);
  EXPECT_EQ(s.Z, 1000.0);
  EXPECT_EQ(s.Kurvval_1, 12);
  EXPECT_EQ(s.Kurvval_2, 0);
  EXPECT_EQ(s.Kurvval_3, 12);
  EXPECT_EQ(s.Kurvval_4, 1);
  EXPECT_EQ(s.Ex1X, -5000.0f);
  EXPECT_EQ(s.Ex1Y, 5000.0f);
}

TEST_F(OperativTempSettingsTest, ADamagedFileChangesNothingAndTheCallerLearnsWhy) {
  std::vector<std::string> full(26, "1");
  struct Case {
    const char* name;
    std::string text;
    int error;  // 0: no error, no change (a file of another kind)
  };
  std::string noSemicolon = OperativSettingsFile(full);
  noSemicolon.replace(noSemicolon.find("Ex2X;1"), 6, "Ex2X 1");
  const Case cases[] = {
      {"ten lines", OperativSettingsFile({"1", "2", "3", "4", "5", "6", "7", "8"}), 62},
      {"empty file", "", 62},
      {"line without semicolon", noSemicolon, 9},
      {"curve beyond 16 bits", OperativSettingsFile({"1", "2", "3", "4", "5", "6", "40000", "1", "1", "1"}), 6},
      {"no header", "OperativTemp_Clas\r\n" + OperativSettingsFile(full).substr(21), 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    OperativSettingsWrite(folder_ / "vy.txt", k.text);
    OperativTemp_Class s = OperativSettingsChanged();
    boxes_.Clear();
    // Starts as true, so the false expected below must come from load itself.
    bool loaded = true;
    EXPECT_EQ(test::ErrorNumberOf([&] { loaded = s.load((folder_ / "vy.txt").string()); }), k.error);
    if (k.error == 0) {
      EXPECT_FALSE(loaded);
      EXPECT_EQ(boxes_.Beeps().size(), 1u);
    }
    ExpectSameSettings(s, OperativSettingsChanged());
    // The file stays as it was and can be read again.
    EXPECT_EQ(OperativSettingsFileText(folder_ / "vy.txt"), k.text);
  }
  OperativTemp_Class s = OperativSettingsChanged();
  // A missing file raises an error, unlike a file of another kind, which only returns false.
  EXPECT_EQ(test::ErrorNumberOf([&] { s.load((folder_ / "saknas.txt").string()); }), 53);
  ExpectSameSettings(s, OperativSettingsChanged());
}

TEST_F(OperativTempSettingsTest, TheMenuCommandsReportAFailureWithTheFileAndTheLine) {
  OperativTempSettings() = OperativSettingsChanged();
  OperativSettingsWrite(folder_ / "kort.txt", OperativSettingsFile({"1", "2", "3", "4", "5", "6", "7", "8"}));
  EXPECT_FALSE(LoadOperativTempSettings((folder_ / "kort.txt").string()));
  ASSERT_EQ(boxes_.MsgBoxCount(), 1u);
  // Line 11, Kurvval_3, is the first the file lacks.
  EXPECT_NE(boxes_.Prompts()[0].find((folder_ / "kort.txt").string()), std::string::npos);
  EXPECT_NE(boxes_.Prompts()[0].find(" 11: "), std::string::npos) << boxes_.Prompts()[0];
  ExpectSameSettings(OperativTempSettings(), OperativSettingsChanged());

  // A file of another kind beeps and is named in a message too; nothing changes.
  boxes_.Clear();
  OperativSettingsWrite(folder_ / "annan.txt", "Annan fil\r\n");
  EXPECT_FALSE(LoadOperativTempSettings((folder_ / "annan.txt").string()));
  EXPECT_EQ(boxes_.Beeps().size(), 1u);
  ASSERT_EQ(boxes_.MsgBoxCount(), 1u);
  EXPECT_NE(boxes_.Prompts()[0].find((folder_ / "annan.txt").string()), std::string::npos);
  ExpectSameSettings(OperativTempSettings(), OperativSettingsChanged());

  // A folder that does not exist: nothing is written, the user is told.
  boxes_.Clear();
  EXPECT_FALSE(StoreOperativTempSettings((folder_ / "saknas" / "vy.txt").string()));
  EXPECT_EQ(boxes_.MsgBoxCount(), 1u);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "saknas"));

  // An old file is replaced whole; the load brings every value back.
  boxes_.Clear();
  OperativSettingsWrite(folder_ / "vy.txt", std::string(5000, 'x'));
  EXPECT_TRUE(StoreOperativTempSettings((folder_ / "vy.txt").string()));
  // Without this reset the comparison would pass even if the load did nothing.
  OperativTempSettings().reset();
  EXPECT_TRUE(LoadOperativTempSettings((folder_ / "vy.txt").string()));
  ExpectSameSettings(OperativTempSettings(), OperativSettingsChanged());
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

}  // namespace
}  // namespace qn7
