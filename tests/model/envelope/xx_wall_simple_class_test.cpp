// The simple values of one facade: clearing, summing and averaging, and the simple-wall
// record of the graph file.
#include "model/envelope/xx_wall_simple_class.h"

#include <gtest/gtest.h>

#include "runtime/runtime_error.h"

#include <string>
#include <vector>

#include "common/coded_byte_string.h"
#include "envelope_test_support.h"
#include "platform/message_box.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;
using test::SingleBytes;

// Every stored value set, and the values the record leaves alone set too.
XX_WallSimple_Class Filled() {
  XX_WallSimple_Class w;
  w.SolarArea = 12.5f;
  w.SolarShade = 0.25f;
  w.WallArea = 40.0f;
  w.WallHeavy = 0.0075f;
  w.WallUval = 0.18f;
  w.WindowArea = 6.0f;
  w.WindowProp = 1.0f;
  w.WindowSolarfactor = 0.55f;
  w.WindowUval = 0.9f;
  w.WindowShade = 1.0f;
  w.WindowIndCur = 0.7f;
  // The six shading values run from 0.1 to 0.6 and all differ, so an index that is off by one
  // shows in the comparisons and in the written bytes.
  for (Integer k = 0; k <= 5; ++k) w.WindowShadeProp(k) = 0.1f * static_cast<Single>(k + 1);
  return w;
}

// Compares by value and without tolerance. Since -0.0 equals 0.0 here, a lost sign passes this
// check and only shows when written bytes are compared.
void ExpectSameStoredValues(const XX_WallSimple_Class& a, const XX_WallSimple_Class& b) {
  EXPECT_EQ(a.SolarArea, b.SolarArea);
  EXPECT_EQ(a.SolarShade, b.SolarShade);
  EXPECT_EQ(a.WallArea, b.WallArea);
  EXPECT_EQ(a.WallHeavy, b.WallHeavy);
  EXPECT_EQ(a.WallUval, b.WallUval);
  EXPECT_EQ(a.WindowArea, b.WindowArea);
  EXPECT_EQ(a.WindowProp, b.WindowProp);
  EXPECT_EQ(a.WindowSolarfactor, b.WindowSolarfactor);
  EXPECT_EQ(a.WindowUval, b.WindowUval);
  EXPECT_EQ(a.WindowShade, b.WindowShade);
  EXPECT_EQ(a.WindowIndCur, b.WindowIndCur);
  for (Integer k = 0; k <= 5; ++k) EXPECT_EQ(a.WindowShadeProp(k), b.WindowShadeProp(k)) << k;
}

// ---- Values -----------------------------------------------------------------------------------

TEST(SimpleWall, ClearZeroesTheStoredValuesOnly) {
  XX_WallSimple_Class w = Filled();
  w.PortArea = 2.0f;
  w.PortUVal = 1.2f;
  w.WallHeavyIndex = 3.0f;
  w.WindowGlasArea = 80.0f;
  w.SameAs_W = 2;
  w.WallUvalRev = 1;
  w.WindowShadePropRev(2) = 4.0f;
  EXPECT_EQ(w.Clear(), 0);
  // The reference is a newly constructed facade, so this holds only while the constructor and
  // Clear leave the same stored values.
  ExpectSameStoredValues(w, XX_WallSimple_Class{});
  EXPECT_EQ(w.PortArea, 2.0f);
  EXPECT_EQ(w.PortUVal, 1.2f);
  EXPECT_EQ(w.WallHeavyIndex, 3.0f);
  EXPECT_EQ(w.WindowGlasArea, 80.0f);
  EXPECT_EQ(w.SameAs_W, 2);
  EXPECT_EQ(w.WallUvalRev, 1);
  EXPECT_EQ(w.WindowShadePropRev(2), 4.0f);
}

TEST(SimpleWall, SummedFacadesAverageByArea) {
  XX_WallSimple_Class a;
  a.WallArea = 10.0f;
  a.WallUval = 0.2f;
  a.WallHeavy = 0.05f;
  a.WindowArea = 2.0f;
  a.WindowProp = 0.5f;
  a.WindowUval = 1.0f;
  XX_WallSimple_Class b;
  b.WallArea = 30.0f;
  b.WallUval = 0.4f;
  b.WallHeavy = 0.02f;
  b.WindowArea = 6.0f;
  b.WindowProp = 0.5f;
  b.WindowUval = 2.0f;
  b.SolarArea = 99.0f;

  // The total starts from a filled facade to prove that Clear is enough before summing. AddResult
  // adds to what is there, so a leftover WallUval of 0.18 would end up in the average.
  XX_WallSimple_Class total = Filled();
  total.Clear();
  // Until CalcAverageMe runs, the U-value fields of the total hold sums of area times value, not
  // U-values: WallUval is 10 x 0.2 = 2 after the first facade and 2 + 30 x 0.4 = 14 after the
  // second. The averages are therefore taken once, after the last AddResult.
  total.AddResult(a);
  total.AddResult(b);
  EXPECT_EQ(total.SolarArea, 0.0f);  // not summed here
  total.CalcAverageMe();
  EXPECT_EQ(total.WallArea, 40.0f);
  EXPECT_EQ(total.WindowArea, 8.0f);
  EXPECT_FLOAT_EQ(total.WallUval, 0.35f);           // (10 x 0.2 + 30 x 0.4) / 40
  EXPECT_FLOAT_EQ(total.WallHeavy, 0.0275f);        // (10 x 0.05 + 30 x 0.02) / 40
  EXPECT_FLOAT_EQ(total.WindowProp, 50.0f);         // a share of 0.5 as a per-cent value
  EXPECT_FLOAT_EQ(total.WindowUval, 1.75f);         // (2 x 1 + 6 x 2) / 8
}

TEST(SimpleWall, AveragesKeepFourSignificantDigits) {
  XX_WallSimple_Class one;
  one.WallArea = 1.0f;
  // With an area of 1 the weighting changes nothing, so the step from 0.3333333 to 0.3333 comes
  // from the rounding alone.
  one.WallUval = 1.0f / 3.0f;
  XX_WallSimple_Class total;
  total.AddResult(one);
  total.CalcAverageMe();
  EXPECT_FLOAT_EQ(total.WallUval, 0.3333f);
}

// With no area there is nothing to divide by, so CalcAverageMe replaces the values instead of
// averaging them. Starting from Filled() shows that the earlier figures really are overwritten,
// for instance WallUval 0.18 by 1. WindowProp becomes 100 because an averaged share is given in
// per cent.
TEST(SimpleWall, AFacadeWithoutAreaGetsNeutralValues) {
  XX_WallSimple_Class w = Filled();
  w.WallArea = 0.0f;
  w.WindowArea = 0.0f;
  w.CalcAverageMe();
  EXPECT_EQ(w.WallHeavy, 0.02f);
  EXPECT_EQ(w.WallUval, 1.0f);
  EXPECT_EQ(w.WindowProp, 100.0f);
  EXPECT_EQ(w.WindowSolarfactor, 1.0f);
  EXPECT_EQ(w.WindowUval, 1.0f);
  EXPECT_EQ(w.WindowShade, 0.0f);
  EXPECT_EQ(w.WindowIndCur, 0.0f);
  for (Integer k = 0; k <= 5; ++k) EXPECT_EQ(w.WindowShadeProp(k), 0.0f);
}

TEST(SimpleWall, SumsBeyondTheSingleRangeFail) {
  XX_WallSimple_Class big;
  big.WallArea = 3.0e38f;
  big.WallUval = 3.0e38f;
  XX_WallSimple_Class total;
  // Error 6 is overflow: the area 3.0e38 still fits a Single, but area times U-value is 9e76, and
  // the limit is about 3.4e38. The area is added before the product, so the total is left half
  // updated and needs a Clear before it is used again.
  EXPECT_EQ(ErrorNumberOf([&] { total.AddResult(big); }), 6);
  EXPECT_EQ(total.WallArea, 3.0e38f);  // the step before it stays done

  XX_WallSimple_Class tiny;
  // The area is tiny but not zero, so the neutral values do not apply and the division is made:
  // 1.0e38 / 1.0e-38 is about 1e76, which overflows as well.
  tiny.WallArea = 1.0e-38f;
  tiny.WallUval = 1.0e38f;
  EXPECT_EQ(ErrorNumberOf([&] { tiny.CalcAverageMe(); }), 6);
}

TEST(SimpleWall, TheSixShadingValuesAreIndexedZeroToFive) {
  XX_WallSimple_Class w;
  w.WindowShadeProp(5) = 1.5f;
  w.WindowShadePropRev(0) = 2.5f;
  EXPECT_EQ(w.WindowShadeProp(5), 1.5f);
  EXPECT_EQ(w.WindowShadePropRev(0), 2.5f);
  // Error 9 is the subscript error. It is raised when the element is asked for, before anything is
  // assigned.
  EXPECT_EQ(ErrorNumberOf([&] { w.WindowShadeProp(6) = 1.0f; }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { w.WindowShadePropRev(-1) = 1.0f; }), 9);
}

// ---- The record --------------------------------------------------------------------------------

class SimpleWallRecord : public test::EnvelopeFileTest {
 protected:
  // Tags and the facade's name are stored as the same kind of coded string. A number follows its
  // tag as the 4 raw bytes of a Single, with no length or type of its own, so a reader that does
  // not know a tag cannot tell how far to skip.
  static std::string Tag(const std::string& text) { return EncodeCodedString(text); }
  static std::string Item(const std::string& tag, float value) { return Tag(tag) + SingleBytes(value); }

  // The record of Filled() with that name, item by item.
  static std::string FilledRecord(const std::string& name) {
    // Puts the expected bytes together without using the class's own save, so that a mistake made
    // alike in saving and loading cannot hide. The items are the name, 11 single values, 6 shading
    // values and the end tag, 19 in all.
    const XX_WallSimple_Class w = Filled();
    std::string bytes = Tag("Name") + Tag(name);
    bytes += Item("SolarArea", w.SolarArea) + Item("SolarShade", w.SolarShade) + Item("WallArea", w.WallArea);
    bytes += Item("WallHeavy", w.WallHeavy) + Item("WallUval", w.WallUval) + Item("WindowArea", w.WindowArea);
    bytes += Item("WindowProp", w.WindowProp) + Item("WindowSolarfactor", w.WindowSolarfactor);
    bytes += Item("WindowUval", w.WindowUval) + Item("WindowShade", w.WindowShade);
    bytes += Item("WindowIndCur", w.WindowIndCur);
    for (int k = 0; k <= 5; ++k) {
      // The index is part of the tag text, as in WindowShadeProp(3), so each shading value is
      // found by its tag and not by its place.
      bytes += Item("WindowShadeProp(" + std::to_string(k) + ")", w.WindowShadeProp(static_cast<Integer>(k)));
    }
    return bytes + Tag("GPCversEnd");
  }

  // Reads `bytes` into `w` with the name `name`; the file position after the read.
  Long Read(const std::string& bytes, XX_WallSimple_Class& w, std::string& name) {
    const int fn = OpenBytes(bytes);
    EXPECT_EQ(w.FileWork(fn, "load", name), 0);
    // Seek counts from 1 and names the next byte, so after a record of n bytes read to its end the
    // result is n + 1.
    const Long at = Seek(fn);
    Close(fn);
    return at;
  }
  // A damaged record: the error it raises, its description the reader's message.
  std::string Refusal(const std::string& bytes, XX_WallSimple_Class& w, std::string& name) {
    const int fn = OpenBytes(bytes);
    // This text stays when FileWork returns normally, so a damaged record that is accepted fails
    // the comparison with the expected message. Only RuntimeError is caught; any other exception
    // ends the test.
    std::string said = "nothing raised";
    try {
      w.FileWork(fn, "load", name);
    } catch (const RuntimeError& e) {
      said = e.Description();
    }
    Close(fn);
    return said;
  }

  ScriptedMessageBoxes boxes_;
};

TEST_F(SimpleWallRecord, SavingWritesTheNineteenItemsInOrder) {
  XX_WallSimple_Class w = Filled();
  // A value that is set makes the test sharper: if PortArea were written, the bytes would be
  // longer than those of FilledRecord.
  w.PortArea = 9.0f;  // not stored
  std::string name = "Söderfasad";
  // The direction word is matched whatever its letter case, unlike the tags in the record.
  for (const char* direction : {"save", "SAVE", "Save"}) {
    const std::string bytes = Written([&](int fn) { EXPECT_EQ(w.FileWork(fn, direction, name), 0); });
    EXPECT_EQ(bytes, FilledRecord("Söderfasad")) << direction;
  }
  EXPECT_TRUE(boxes_.Prompts().empty());
}

TEST_F(SimpleWallRecord, ARoundTripIsBitExactAndLeavesTheUnstoredValues) {
  XX_WallSimple_Class source = Filled();
  source.WindowShadeProp(3) = -0.0f;
  source.WallHeavy = 1.0e-40f;  // a subnormal survives too
  std::string name = "Norr";
  const std::string written = Written([&](int fn) { source.FileWork(fn, "save", name); });

  XX_WallSimple_Class back;
  back.PortArea = 2.0f;
  back.PortUVal = 1.1f;
  back.WallHeavyIndex = 3.0f;
  back.WindowGlasArea = 85.0f;
  back.SameAs_A = 1;
  back.SameAs_P = 4;
  std::string readName = "before";
  // The name goes in as "before" and must come out replaced, since on loading the parameter is an
  // output.
  EXPECT_EQ(Read(written, back, readName), static_cast<Long>(written.size()) + 1);
  EXPECT_EQ(readName, "Norr");
  ExpectSameStoredValues(back, source);
  EXPECT_EQ(back.PortArea, 2.0f);
  EXPECT_EQ(back.PortUVal, 1.1f);
  EXPECT_EQ(back.WallHeavyIndex, 3.0f);
  EXPECT_EQ(back.WindowGlasArea, 85.0f);
  EXPECT_EQ(back.SameAs_A, 1);
  EXPECT_EQ(back.SameAs_P, 4);

  const std::string again = Written([&](int fn) { back.FileWork(fn, "save", readName); });
  // Saving what was loaded and comparing bytes is the strict check: it also proves the sign of
  // -0.0, which the comparison by value cannot see.
  EXPECT_EQ(again, written);
  EXPECT_TRUE(boxes_.Prompts().empty());
}

TEST_F(SimpleWallRecord, ItemsInAnyOrderWithGapsAndRepeatsReadWithoutAMessage) {
  // The tags decide where a value goes, so order does not matter. WallUval stands here twice, and
  // the name comes between other items.
  const std::string bytes = Item("WindowShadeProp(5)", 0.75f) + Item("WallUval", 0.3f) + Tag("Name") +
                            Tag("Väster") + Item("WallUval", 0.22f) + Item("WindowIndCur", 1.0f) +
                            Tag("GPCversEnd") + Item("WallArea", 77.0f);  // behind the record
  XX_WallSimple_Class w = Filled();
  std::string name;
  // The read must stop right after the end tag, so that whatever follows in the file can be read
  // from there. An item's length does not depend on its value, so a WallArea of 0 serves to take
  // off the last item.
  EXPECT_EQ(Read(bytes, w, name), static_cast<Long>(bytes.size() - Item("WallArea", 0).size()) + 1);
  EXPECT_TRUE(boxes_.Prompts().empty());
  EXPECT_EQ(name, "Väster");
  EXPECT_EQ(w.WallUval, 0.22f);  // the last one counts
  EXPECT_EQ(w.WindowIndCur, 1.0f);
  EXPECT_EQ(w.WindowShadeProp(5), 0.75f);
  EXPECT_EQ(w.WallArea, Filled().WallArea);  // absent: kept
  EXPECT_EQ(w.SolarArea, Filled().SolarArea);
}

TEST_F(SimpleWallRecord, TagsAreComparedWithLetterCase) {
  XX_WallSimple_Class w = Filled();
  std::string name = "kept";
  EXPECT_EQ(Refusal(Item("wallarea", 5.0f) + Tag("GPCversEnd"), w, name),
            "XX_WallSimple_Class FileLoad unknown indata typewallarea");
  EXPECT_TRUE(boxes_.Prompts().empty());
  // The refused value 5 must not reach WallArea, which keeps its 40.
  ExpectSameStoredValues(w, Filled());
  EXPECT_EQ(name, "kept");
}

// A damaged record raises, so that the file it stands in is refused (the reader shows the one
// message of a file it cannot read), and changes nothing.
TEST_F(SimpleWallRecord, ADamagedRecordIsRefusedAndChangesNothing) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string message;
  };
  const std::string full = FilledRecord("Öster");
  // The message depends on where the bytes end. Inside an item, as with 2 of the 4 bytes of
  // WallUval, the reader reports the file end. Between items it meets an empty tag, so the text
  // ends after "type" with no name, both for the missing end tag and for the empty file.
  const std::vector<Case> cases{
      {"cut inside a value", full.substr(0, full.find(Tag("WallUval")) + Tag("WallUval").size() + 2),
       "GraphResultClass uncorrect file end NrMaxt= Nr="},
      {"cut inside the name", Tag("Name") + Tag("Öster").substr(0, 3), "GraphResultClass uncorrect file end NrMaxt= Nr="},
      {"no end tag", full.substr(0, full.size() - Tag("GPCversEnd").size()),
       "XX_WallSimple_Class FileLoad unknown indata type"},
      {"unknown tag", Item("WallArea", 1.0f) + Item("Garbage", 2.0f) + Tag("GPCversEnd"),
       "XX_WallSimple_Class FileLoad unknown indata typeGarbage"},
      {"empty file", "", "XX_WallSimple_Class FileLoad unknown indata type"},
  };
  for (const Case& c : cases) {
    boxes_.Clear();
    XX_WallSimple_Class w = Filled();
    // The damaged records that hold a WallArea give it as 40 or 1, so -1 would be lost if values
    // were assigned while reading. In the first case WallArea is read in full before the cut in
    // WallUval, so loading must keep its values aside until the end tag has been found.
    w.WallArea = -1.0f;
    std::string name = "unchanged";
    EXPECT_EQ(Refusal(c.bytes, w, name), c.message) << c.what;
    EXPECT_TRUE(boxes_.Prompts().empty()) << c.what;
    EXPECT_EQ(w.WallArea, -1.0f) << c.what;
    EXPECT_EQ(w.WallUval, Filled().WallUval) << c.what;
    EXPECT_EQ(name, "unchanged") << c.what;
  }
}

}  // namespace
}  // namespace qn7
