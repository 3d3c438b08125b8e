/*
 * Tests the reading of standard material lists, from splitting one text line into fields up to
 * loading whole files, including the shipped Swedish and English ones. Texts made up in a test are
 * written to a file and read back through a file number, so they take the same loading path as
 * real lists. Message boxes are scripted, which lets a test check both the warnings given and
 * their absence. Failed loads are expected to raise numbered runtime errors and leave the list
 * untouched.
 */
#include "model/envelope/std_material_class.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "runtime/runtime_error.h"
#include "envelope_test_support.h"
#include "platform/message_box.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

class StandardMaterialsTest : public test::EnvelopeFileTest {
 protected:
  void SetUp() override {
    EnvelopeFileTest::SetUp();
    // The list behind StdMaterial() is shared between tests, so it is reset both before and after
    // each one; otherwise materials loaded by one test could show up in the next.
    resetStdMaterial();
  }
  void TearDown() override {
    resetStdMaterial();
    EnvelopeFileTest::TearDown();
  }

  Integer LoadText(StdMaterial_Class& list, const std::string& text) {
    const int fn = OpenBytes(text, OpenMode::Input, "std.qni");
    try {
      const Integer r = list.LoadFromFile(fn);
      Close(fn);
      return r;
    } catch (...) {
      // The number is closed on the error path too, since a test may load several texts in a row
      // under the same file name. The rethrow lets ErrorNumberOf see the original error.
      Close(fn);
      throw;
    }
  }

  ScriptedMessageBoxes boxes_;
};

TEST_F(StandardMaterialsTest, ALineGivesItsTenFields) {
  StdMaterialPart_Class m;
  std::string line = "Betong  1  0  2300  880  1.7  100  255  2  0";
  m.Interpretate(line);
  EXPECT_EQ(m.Name, "Betong");
  EXPECT_EQ(m.nr, 1);
  EXPECT_EQ(m.Favorite, 0);
  EXPECT_EQ(m.Dencity, 2300.0f);
  EXPECT_EQ(m.HeatCapacity, 880.0f);
  EXPECT_EQ(m.HeatConductivity, 1.7f);
  EXPECT_EQ(m.Thickness, 100.0f);
  EXPECT_EQ(m.color, 255);
  EXPECT_EQ(m.Pattern, 2);
  EXPECT_EQ(m.Patterncolor, 0);
  // The line passed in is changed where it was split.
  EXPECT_EQ(line, "Betong¤1¤0¤2300¤880¤1.7¤100¤255¤2¤0");
  EXPECT_TRUE(boxes_.Records().empty());
}

TEST_F(StandardMaterialsTest, SingleSpacesBelongToTheFieldAndLongerRunsSeparate) {
  struct Case {
    const char* line;
    const char* name;
    float density, lambda, thickness;
    Integer nr;
  };
  // Runs of two, three or more spaces all separate, while the single space in "Tegel massivt"
  // stays in the name. Fields missing at the end of a line read as 0: the second line stops after
  // 0.12, so its thickness is 0.
  const Case cases[] = {
      {"Tegel massivt  2  1  1800  840  0.6  0.12", "Tegel massivt", 1800, 0.6f, 0.12f, 2},
      {"Lätt betong      3     0      500    1000    0.12", "Lätt betong", 500, 0.12f, 0, 3},
      {"Glasull  4.6  1  20  1030  0,037  0,145", "Glasull", 20, 0.037f, 0.145f, 5},  // nr rounded; commas
      {"Stål  7.5", "Stål", 0, 0, 0, 8},
  };
  for (const Case& c : cases) {
    StdMaterialPart_Class m;
    // A fresh copy for each case, because Interpretate rewrites the string it is given.
    std::string line = c.line;
    m.Interpretate(line);
    EXPECT_EQ(m.Name, c.name) << c.line;
    EXPECT_EQ(m.nr, c.nr) << c.line;
    EXPECT_EQ(m.Dencity, c.density) << c.line;
    EXPECT_EQ(m.HeatConductivity, c.lambda) << c.line;
    EXPECT_EQ(m.Thickness, c.thickness) << c.line;
  }
  // A zero conductivity is reported for each such material, which is kept.
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{"Lambda för Stålär noll!"});
}

TEST_F(StandardMaterialsTest, AFileIsReadPastItsHeadingAndItsShortLines) {
  StdMaterial_Class& list = StdMaterial();
  // \xE4, \xF6 and \xC4-style bytes are single-byte letters as they lie on disk; the name read
  // back must still equal the literal "Trä barrträ" below.
  const std::string text =
      "Namn  Nr  Favorit  Densitet  Kapacitet  Lambda  Tjocklek  F\xE4rg  M\xF6nster  M\xF6nsterf\xE4rg\r\n"
      "Betong  1  1  2300  880  1.7  0.15  12632256  6  8421504\r\n"
      "\r\n"
      "   kort   \r\n"
      "Tr\xE4 barrtr\xE4  2  0  500  1600  0.13  0.045  8894686  4  3960480\r\n";
  // Of the four lines after the heading, the empty one and "kort" are skipped without ending the
  // read, so the last line becomes material 1.
  EXPECT_EQ(LoadText(list, text), 0);
  EXPECT_EQ(list.NrOf, 2);
  EXPECT_EQ(list.Material(0).Name, "Betong");
  EXPECT_EQ(list.Material(0).color, 12632256);
  EXPECT_EQ(list.Material(1).Name, "Trä barrträ");
  EXPECT_EQ(list.Material(1).Patterncolor, 3960480);
  EXPECT_EQ(list.Material(2).Name, "");  // an entry the file did not fill
  EXPECT_TRUE(boxes_.Records().empty());
}

TEST_F(StandardMaterialsTest, AShortLastLineIsOneMoreMaterial) {
  StdMaterial_Class list;
  // An empty line is skipped in the middle of a file, but as the last line it still adds an entry.
  // That entry has no name and conductivity 0, hence the warning with a gap where the name would
  // be.
  EXPECT_EQ(LoadText(list, "rubrik\r\nBetong  1  0  2300  880  1.7\r\n\r\n"), 0);
  EXPECT_EQ(list.NrOf, 2);
  EXPECT_EQ(list.Material(1).Name, "");
  EXPECT_EQ(list.Material(1).Dencity, 0.0f);
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{"Lambda för är noll!"});
}

TEST_F(StandardMaterialsTest, AFileWithOnlyItsHeadingOrNothingGivesNoMaterials) {
  StdMaterial_Class list;
  EXPECT_EQ(LoadText(list, "rubrik\r\n"), 0);
  EXPECT_EQ(list.NrOf, 0);
  EXPECT_EQ(LoadText(list, ""), 0);
  EXPECT_EQ(list.NrOf, 0);
}

TEST_F(StandardMaterialsTest, AFailedReadLeavesTheListAsItWas) {
  StdMaterial_Class list;
  ASSERT_EQ(LoadText(list, "rubrik\r\nBetong  1  0  2300  880  1.7\r\n"), 0);
  // More than 256 materials.
  std::string many = "rubrik\r\n";
  // 257 materials need index 256, one past the last entry, which gives error 9 (subscript out of
  // range).
  for (int k = 0; k < 257; ++k) many += "Material  " + std::to_string(k) + "  0  1  1  1\r\n";
  EXPECT_EQ(ErrorNumberOf([&] { LoadText(list, many); }), 9);
  // A colour beyond the Long range.
  EXPECT_EQ(ErrorNumberOf([&] { LoadText(list, "rubrik\r\nA  1  0  1  1  1  1  3000000000\r\n"); }), 6);
  // Both failures come after the heading, and the second in the very first material, yet the
  // earlier "Betong" is still there: a load must not touch the list until the whole file has been
  // read.
  EXPECT_EQ(list.NrOf, 1);
  EXPECT_EQ(list.Material(0).Name, "Betong");
  EXPECT_EQ(list.Material(1).Name, "");
  // 256 materials are fine.
  many = "rubrik\r\n";
  for (int k = 0; k < 256; ++k) many += "Material  " + std::to_string(k) + "  0  1  1  1\r\n";
  EXPECT_EQ(LoadText(list, many), 0);
  EXPECT_EQ(list.NrOf, 256);
  EXPECT_EQ(list.Material(255).nr, 255);
}

TEST_F(StandardMaterialsTest, EntriesAreChecked) {
  StdMaterial_Class list;
  // Valid indexes run from 0 to 255. An entry inside that range that was never filled, such as 10,
  // is readable and empty.
  EXPECT_EQ(ErrorNumberOf([&] { list.Material(256); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { list.Material(-1); }), 9);
  EXPECT_EQ(list.Material(10).Name, "");
}

TEST_F(StandardMaterialsTest, TheShippedListsLoadAlike) {
  const std::filesystem::path dir = std::filesystem::path(QN7_DATA_DIR) / "Material_Descript";
  StdMaterial_Class lists[2];
  const char* files[2] = {"Std_Material [Svenska].QNI", "Std_Material [English].QNI"};
  for (int k = 0; k < 2; ++k) {
    const int fn = FreeFile();
    Open((dir / files[k]).string(), OpenMode::Input, fn);
    EXPECT_EQ(lists[k].LoadFromFile(fn), 0);
    Close(fn);
    EXPECT_GE(lists[k].NrOf, 40) << files[k];
  }
  EXPECT_TRUE(boxes_.Records().empty());  // every material has a conductivity
  // Must stop the test on a mismatch, as the loop below pairs the two lists by index up to the
  // first one's count.
  ASSERT_EQ(lists[0].NrOf, lists[1].NrOf);
  for (int i = 0; i < lists[0].NrOf; ++i) {
    StdMaterialPart_Class& sv = lists[0].Material(i);
    StdMaterialPart_Class& en = lists[1].Material(i);
    // Numbers start at 1 and follow the file order without gaps, so index 0 holds material 1. Only
    // the names may differ between the languages.
    EXPECT_EQ(sv.nr, i + 1);
    EXPECT_EQ(sv.HeatConductivity, en.HeatConductivity) << sv.Name;
    EXPECT_EQ(sv.Dencity, en.Dencity) << sv.Name;
    EXPECT_EQ(sv.HeatCapacity, en.HeatCapacity) << sv.Name;
    EXPECT_GT(sv.HeatCapacity, 0.0f) << sv.Name;
    EXPECT_GT(sv.Dencity, 0.0f) << sv.Name;
    EXPECT_NE(sv.Name, "");
  }
  EXPECT_EQ(lists[0].Material(0).Name, "Betong 2300 kg/m3");
  EXPECT_EQ(lists[1].Material(0).Name, "Concrete 2300 kg/m3");
  EXPECT_EQ(lists[0].Material(0).HeatConductivity, 1.7f);
  EXPECT_EQ(lists[0].Material(0).Dencity, 2300.0f);
  EXPECT_EQ(lists[0].Material(0).HeatCapacity, 880.0f);
}

}  // namespace
}  // namespace qn7
