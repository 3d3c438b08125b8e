// The horizon shading object as data: defaults, reset, the parts list, copying and its record.
#include "model/shading/shading_factor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/program.h"
#include "runtime/file_io.h"
#include "horizon_window_fixture.h"
#include "platform/form_access.h"
#include "platform/platform_test_folder.h"
#include "settings/binary_primitives.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

// Low byte first. The masks keep negative numbers right too: -1 gives two bytes of FF, the stored
// form of true.
std::string Int16Bytes(int v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }

std::string HorizonSingleBytes(float v) {
  std::string s(4, '\0');
  std::memcpy(s.data(), &v, 4);
  return s;
}

// Copied rather than read through a pointer, since an offset behind names of varying length need
// not be aligned for a float. The caller must leave four bytes after the offset.
float SingleAt(const std::string& bytes, std::size_t offset) {
  float v = 0;
  std::memcpy(&v, bytes.data() + offset, 4);
  return v;
}

// The horizons are program-wide objects, so they are reset both before and after a test. The text
// 7594 is set after the state reset and gives the default part a name the tests can foresee.
class HorizonShadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    resetHorizons();
    popt().Language().SetStrings(7594, "Skuggande del");
  }
  void TearDown() override {
    CloseAll();
    resetHorizons();
    ResetAllState();
  }

  // Adds a part through the part editor.
  void AddPart(ShadingFactor& h, const std::string& name, double low, double high, double top) {
    // Goes through the form as a user would: the boxes are filled first, then the horizon reads
    // them. The part gets a level top, bottom 0 and opacity 1.
    w.form.SetText("names", name);
    const double values[12] = {low, high, top, top, 0, 0, 1, 1, 0, 0, 1, 1};
    // Boxes 8 and 9 belong to no field of a part and are skipped; their places in the array only
    // keep the index equal to the box number. The texts come with a decimal point, which the
    // editor reads under any locale signs used here.
    for (int e : {0, 1, 2, 3, 4, 5, 6, 7, 10, 11}) {
      w.form.SetText(ControlId("PunktEditor_Value", e), std::to_string(values[e]));
    }
    h.AddPart(w.form);
  }

  // A test that saves twice passes a second name, so the first file is not written over.
  std::string SaveToBytes(const ShadingFactor& h, const std::string& name = "h.bin") {
    const std::string path = (folder / name).string();
    Open(path, OpenMode::Binary, 1);
    h.Save(1);
    Close(1);
    return test::ReadFile(path);
  }

  void LoadFromBytes(ShadingFactor& h, const std::string& bytes) {
    const std::string path = (folder / "in.bin").string();
    test::WriteFile(path, bytes);
    Open(path, OpenMode::Binary, 1);
    // A refused record leaves load by an exception. The file must be closed on that way too, or
    // the next Open under number 1 in the same test would meet a file still open.
    try {
      h.load(1);
    } catch (...) {
      Close(1);
      throw;
    }
    Close(1);
  }

  test::TestHorizonWindow w;
  test::ScratchFolder folder;
};

// Construction and reset give different states. A new object has Actual 0, factors by class of 1
// and a grid of 0; after reset these are 1, 0 and 1.
TEST_F(HorizonShadingTest, NewObjectStartsOpenWithFactorsOneAndAnEmptyGrid) {
  ShadingFactor h;
  EXPECT_TRUE(h.DLL);
  EXPECT_EQ(h.WorkingMode, 1);
  EXPECT_EQ(h.NrOfPart(), 0);
  EXPECT_EQ(h.Actual, 0);
  ASSERT_TRUE(h.Part(0));
  EXPECT_EQ(h.Part(0)->nr, 0);
  EXPECT_FALSE(h.Part(1));
  EXPECT_EQ(h.ShadingFactors(1, 3, 2), 1);
  EXPECT_EQ(h.SFT(2, 5, -100), 1);
  EXPECT_EQ(h.GetSkyView(0, 0), 0);
  EXPECT_EQ(h.GetSkyView(360, 90), 0);
}

TEST_F(HorizonShadingTest, ResetGivesTheDefaultHorizonAndHidesTheDeleteCommand) {
  MapForms forms;
  ScopedForms scope(forms);
  MapFormAccess& main = forms.Open(kMainWindowFormName);
  // reset hides this command through the main window's form, so a form of that name holding the
  // control has to be open for the effect to be seen.
  main.Add("MNUEdit_sunDelete", "Menu");

  ShadingFactor h;
  // These are set away from their defaults, so the checks below can tell the fields reset clears
  // from the two it keeps.
  h.DLL = false;
  h.WorkingMode = 5;
  h.EditData = 1;
  h.Manual = 1;
  AddPart(h, "Hus", -10, 10, 20);
  h.reset();

  EXPECT_FALSE(main.Visible("MNUEdit_sunDelete"));
  EXPECT_EQ(h.NrOfPart(), 0);
  EXPECT_FALSE(h.Part(1));
  const ShadingFactorData& base = *h.Part(0);
  EXPECT_EQ(base.AngleLow, -180);
  EXPECT_EQ(base.AngleHigh, 180);
  EXPECT_EQ(base.TopAngleHigh, 0);
  EXPECT_EQ(base.OpacBottomAngleLow, 1);
  EXPECT_EQ(base.ReflexStart, 1);
  EXPECT_EQ(base.Name, "Skuggande del - 0");
  EXPECT_EQ(h.Name, "Horizont");
  EXPECT_EQ(h.Actual, 1);
  EXPECT_EQ(h.EditData, 0);
  EXPECT_EQ(h.Manual, 0);
  EXPECT_FALSE(h.DLL);  // kept
  EXPECT_EQ(h.WorkingMode, 5);  // kept
  for (int c : {0, 180, 360}) EXPECT_EQ(h.GetSkyView(c, 45), 1);
  EXPECT_EQ(h.ShadingFactors(2, 4, 1), 1);
  // The factors by class are left at 0 by reset although the factors of the year are 1;
  // TempDistrube_SFT is what fills them.
  EXPECT_EQ(h.SFT(1, 0, 100), 0);
}

TEST_F(HorizonShadingTest, PartsKeepTheirNumbersWhenOthersAreDeleted) {
  ShadingFactor h;
  h.reset();
  AddPart(h, "A", -10, 10, 5);
  AddPart(h, "B", 20, 30, 5);
  AddPart(h, "C", 40, 50, 5);
  ASSERT_EQ(h.NrOfPart(), 3);
  EXPECT_EQ(h.Part(2)->Name, "B");
  EXPECT_EQ(h.Part(3)->nr, 3);
  EXPECT_EQ(h.Part(3)->AngleHigh, 50);

  // The list closes up but the parts keep their own numbers: afterwards index 2 holds the part
  // with nr 3. An index and a part's nr must therefore not be used for each other.
  h.DelPart(w.form, 2);
  EXPECT_EQ(h.NrOfPart(), 2);
  EXPECT_EQ(h.Part(0)->nr, 0);
  EXPECT_EQ(h.Part(1)->nr, 1);
  EXPECT_EQ(h.Part(2)->nr, 3);
  EXPECT_FALSE(h.Part(3));

  // Both calls are passed over without an error, and the count stays at 2.
  h.DelPart(w.form, 0);  // the base part stays
  h.DelPart(w.form, 7);  // beyond the list
  EXPECT_EQ(h.NrOfPart(), 2);
  h.DelPart(w.form, 2);  // the last one
  EXPECT_EQ(h.NrOfPart(), 1);
  EXPECT_FALSE(h.Part(2));
  EXPECT_EQ(h.Part(1)->Name, "A");
}

TEST_F(HorizonShadingTest, FullListRefusesAnotherPartAndStaysAsItWas) {
  ShadingFactor h;
  h.reset();
  // Filled directly, past the editor. Index 0 is the base part, so 1 to 256 are the places for
  // added parts and the list is then full.
  for (int i = 1; i <= 256; ++i) h.SetPart(static_cast<Integer>(i), ShadingFactorData::New());
  h.SetNrOfPart(256);
  // The error has to come before the count is raised; otherwise the count would point beyond the
  // list.
  EXPECT_EQ(ErrorNumberOf([&] { AddPart(h, "X", 0, 1, 1); }), 9);
  EXPECT_EQ(h.NrOfPart(), 256);
}

// The calls step just outside the tables: columns 0 to 360, rows from 0, declinations 0 to 8,
// classes up to 100, factor types 0 to 2, counter directions 0 to 4, parts 0 to 256.
TEST_F(HorizonShadingTest, IndexesOutsideTheTablesRaiseSubscriptErrors) {
  ShadingFactor h;
  EXPECT_EQ(ErrorNumberOf([&] { h.GetSkyView(361, 0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { h.GetSkyView(0, -1); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { h.GetDecla(9); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { h.SFT(0, 0, 101); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { h.ShadingFactors(3, 0, 0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { h.GetTotalCounter(0, 5, 0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { h.Part(257); }), 9);
  // Index 4 is inside the list, so this is not a subscript error; the entry holds no part, which
  // has its own number.
  EXPECT_EQ(ErrorNumberOf([&] { h.ReadPart(w.form, 4); }), 91);  // an empty entry
}

// Tried with a longer and a shorter target. The longer one must drop its parts 6 to 8, and the
// shorter one must get new objects for 3 to 5.
TEST_F(HorizonShadingTest, CopyOfResizesTheListWithSeparatePartObjects) {
  ShadingFactor source;
  source.reset();
  for (int i = 1; i <= 5; ++i) AddPart(source, "S" + std::to_string(i), i, i + 1, i);
  source.DLL = false;
  source.Manual = 1;
  source.WorkingMode = 5;
  source.ShadingFactors(2, 3, 1) = 0.25f;
  source.SFT(1, 4, -7) = 0.5f;
  source.LattitudeDeg = 59;

  ShadingFactor bigger;
  bigger.reset();
  for (int i = 1; i <= 8; ++i) AddPart(bigger, "B", 0, 1, 1);
  bigger.CopyOf(source);
  EXPECT_EQ(bigger.NrOfPart(), 5);
  for (int i = 6; i <= 8; ++i) EXPECT_FALSE(bigger.Part(static_cast<Integer>(i))) << i;
  EXPECT_EQ(bigger.Part(5)->Name, "S5");
  EXPECT_FALSE(bigger.DLL);
  EXPECT_EQ(bigger.Manual, 1);
  EXPECT_EQ(bigger.WorkingMode, 5);
  EXPECT_EQ(bigger.ShadingFactors(2, 3, 1), 0.25f);
  EXPECT_EQ(bigger.SFT(1, 4, -7), 0.5f);
  EXPECT_EQ(bigger.LattitudeDeg, 59);

  ShadingFactor smaller;
  smaller.reset();
  AddPart(smaller, "X", 0, 1, 1);
  AddPart(smaller, "Y", 0, 1, 1);
  smaller.CopyOf(source);
  EXPECT_EQ(smaller.NrOfPart(), 5);
  for (int i = 3; i <= 5; ++i) ASSERT_TRUE(smaller.Part(static_cast<Integer>(i))) << i;
  EXPECT_EQ(smaller.Part(3)->Name, "S3");

  // The copies are parts of their own.
  EXPECT_NE(smaller.Part(2).get(), source.Part(2).get());
  // A change through the copy must not reach the source, which it would if the two lists shared
  // their part objects.
  smaller.Part(2)->Name = "changed";
  EXPECT_EQ(source.Part(2)->Name, "S2");
}

TEST_F(HorizonShadingTest, SaveAndLoadGiveBackEveryValueByteForByte) {
  ShadingFactor h;
  h.reset();
  AddPart(h, "Björk", -30, 45, 12.5);
  AddPart(h, "Hus", 100, 120, 30);
  h.DLL = false;
  h.Manual = 1;
  h.WorkingMode = 5;
  h.EditData = 1;
  h.Name = "Horisont för byggnad";
  h.ShadingFactors(1, 2, 1) = 0.75f;
  h.SFT(2, 5, 100) = 0.125f;
  h.LattitudeDeg = 57.7f;
  h.Lattitude = 1.0f;
  h.Decl1 = 0.3f;
  h.Decl2 = -0.4f;
  test::TestHorizonWindow calcWindow(kShowShadinCalculationForm);
  h.Draw(calcWindow.window, 0, 57.7f);  // fills the grid, counters and declinations
  // Set again after drawing, so that the record holds 1 whatever Draw leaves in the field.
  h.Manual = 1;

  const std::string bytes = SaveToBytes(h);
  const std::size_t partsEnd = bytes.size() - HorizonShading::kFixedRecordBytes;

  ShadingFactor back;
  back.reset();
  LoadFromBytes(back, bytes);
  // Saving the loaded object again compares the whole record at once; the checks that follow
  // mainly tell which field is wrong when it fails.
  EXPECT_EQ(SaveToBytes(back, "again.bin"), bytes);
  EXPECT_EQ(back.Name, "Horisont för byggnad");
  EXPECT_FALSE(back.DLL);
  EXPECT_EQ(back.NrOfPart(), 2);
  EXPECT_EQ(back.Part(1)->Name, "Björk");
  EXPECT_EQ(back.Part(2)->TopAngleHigh, 30);
  EXPECT_EQ(back.Manual, 1);
  EXPECT_EQ(back.WorkingMode, 5);
  EXPECT_EQ(back.EditData, 1);
  // Compared with the drawn object and not with 0.75, because Draw works out the factors anew. The
  // 0.125 by class is expected as it was set.
  EXPECT_EQ(back.ShadingFactors(1, 2, 1), h.ShadingFactors(1, 2, 1));
  EXPECT_EQ(back.SFT(2, 5, 100), 0.125f);
  EXPECT_EQ(back.GetTotalCounter(2, 4, 1), h.GetTotalCounter(2, 4, 1));
  EXPECT_EQ(back.GetShadeCounter(1, 0, 2), h.GetShadeCounter(1, 0, 2));
  EXPECT_EQ(back.GetSkyView(200, 5), h.GetSkyView(200, 5));
  EXPECT_EQ(back.GetDecla(8), h.GetDecla(8));
  EXPECT_EQ(back.Lattitude, h.Lattitude);
  // The last Single of the record is Decla(8).
  EXPECT_EQ(SingleAt(bytes, bytes.size() - 4), h.GetDecla(8));
  EXPECT_GT(partsEnd, 0u);
}

TEST_F(HorizonShadingTest, RecordOfTheDefaultHorizonHasItsKnownLength) {
  ShadingFactor h;
  h.reset();
  const std::string bytes = SaveToBytes(h);
  const std::string partName = h.Part(0)->Name;
  // The 42 bytes are the part's number, 2, and its ten Singles, 40; the name comes on top with its
  // own length.
  const std::size_t part = 42 + CodeStringBytes(partName).size();
  // 18 for the name, 8 for the rest of the header, one part, and the fixed tables: 8 + (3672 + 90
  // + 32851) * 4 + 13 * 4 = 146512.
  EXPECT_EQ(bytes.size(), 18u + 8u + part + 146512u);
  EXPECT_EQ(bytes.substr(0, 18), CodeStringBytes("Horizont"));
  // After the name come a reserved 0, DLL as -1 for true, and the part count as a Single. The
  // count is 0 although the base part follows.
  EXPECT_EQ(bytes.substr(18, 8), Int16Bytes(0) + Int16Bytes(-1) + HorizonSingleBytes(0));
}

// A record written by hand: header fields, one part, and chosen values at known places of the
// fixed part.
TEST_F(HorizonShadingTest, HandMadeRecordIsReadIntoTheRightFields) {
  // A count of 1 means two part records, the base part and one added.
  std::string bytes = CodeStringBytes("Hand") + Int16Bytes(0) + Int16Bytes(0) + HorizonSingleBytes(1);
  for (int p = 0; p <= 1; ++p) {
    bytes += Int16Bytes(p * 7) + CodeStringBytes(p == 0 ? "Bas" : "Del");
    // Value v of part p is p * 100 + v, so a field tells its place in the record: 109 is the tenth
    // value of part 1 and 5 the sixth of part 0.
    for (int v = 0; v < 10; ++v) bytes += HorizonSingleBytes(static_cast<float>(p * 100 + v));
  }
  // Zeros everywhere else make a value that lands one place off visible, as the checks of
  // neighbouring elements do. The four 16-bit fields take the first 8 bytes, which is why the
  // tables start at 8. A block of 204 Singles is 3 factors and 201 classes, -100 to 100.
  std::string fixed(HorizonShading::kFixedRecordBytes, '\0');
  auto put16 = [&](std::size_t at, int v) { fixed.replace(at, 2, Int16Bytes(v)); };
  auto putF = [&](std::size_t at, float v) { fixed.replace(at, 4, HorizonSingleBytes(v)); };
  put16(0, 1);  // Manual
  put16(2, 5);  // WorkingMode
  put16(4, 1);  // Actual
  put16(6, 1);  // EditData
  // ShadingFactors(1, 2, 0): block of type 1 direction 2 = (1 * 6 + 2) * 204 Singles in.
  putF(8 + (8 * 204) * 4, 0.625f);
  // SFT(2, 0, -100): block (2 * 6 + 0), after its three factors.
  putF(8 + (12 * 204 + 3) * 4, 0.375f);
  // Counters after the 3672 factor Singles: element (0, 0, 1) is the second pair.
  const std::size_t counters = 8 + 3672 * 4;
  // The two counters of an element lie side by side, so element 1 takes Singles 2 and 3.
  putF(counters + 2 * 4, 11.0f);  // TotalCounter(0, 0, 1)
  putF(counters + 3 * 4, 12.0f);  // ShadeCounter(0, 0, 1)
  const std::size_t grid = counters + 90 * 4;
  // A column is stored whole, 91 rows, before the next one begins: column 2, row 5 is Single 2 *
  // 91 + 5 = 187.
  putF(grid + (2 * 91 + 5) * 4, 0.5f);  // SkyView(2, 5)
  // 361 columns of 91 rows are 32851 cells.
  const std::size_t tail = grid + 32851 * 4;
  putF(tail, 1.0f);       // Lattitude
  putF(tail + 4, 57.0f);  // LattitudeDeg
  putF(tail + 8, 0.1f);   // Decl1
  putF(tail + 12, 0.2f);  // Decl2
  putF(tail + 16 + 8 * 4, -0.4f);  // Decla(8)
  // Four Singles and nine declinations must end exactly where the fixed part ends; a mistake in
  // the offsets above stops the test here.
  ASSERT_EQ(tail + 16 + 36, fixed.size());
  bytes += fixed;

  ShadingFactor h;
  h.reset();
  LoadFromBytes(h, bytes);
  EXPECT_EQ(h.Name, "Hand");
  EXPECT_FALSE(h.DLL);
  EXPECT_EQ(h.NrOfPart(), 1);
  EXPECT_EQ(h.Part(1)->nr, 7);
  EXPECT_EQ(h.Part(1)->Name, "Del");
  EXPECT_EQ(h.Part(1)->AngleLow, 100);
  EXPECT_EQ(h.Part(1)->AngleHigh, 101);
  EXPECT_EQ(h.Part(1)->OpacTopAngleHigh, 109);
  EXPECT_EQ(h.Part(0)->BottomAngleHigh, 5);
  EXPECT_EQ(h.Manual, 1);
  EXPECT_EQ(h.WorkingMode, 5);
  EXPECT_EQ(h.Actual, 1);
  EXPECT_EQ(h.EditData, 1);
  EXPECT_EQ(h.ShadingFactors(1, 2, 0), 0.625f);
  EXPECT_EQ(h.ShadingFactors(1, 2, 1), 0);
  EXPECT_EQ(h.SFT(2, 0, -100), 0.375f);
  EXPECT_EQ(h.GetTotalCounter(0, 0, 1), 11);
  EXPECT_EQ(h.GetShadeCounter(0, 0, 1), 12);
  EXPECT_EQ(h.GetSkyView(2, 5), 0.5f);
  EXPECT_EQ(h.GetSkyView(2, 6), 0);
  EXPECT_EQ(h.Lattitude, 1);
  EXPECT_EQ(h.LattitudeDeg, 57);
  EXPECT_EQ(h.Decl1, 0.1f);
  EXPECT_EQ(h.Decl2, 0.2f);
  EXPECT_EQ(h.GetDecla(8), -0.4f);
  EXPECT_EQ(h.GetDecla(7), 0);

  // Written back, the same bytes.
  EXPECT_EQ(SaveToBytes(h), bytes);
}

TEST_F(HorizonShadingTest, LoadReadsIntoPartsThatExist) {
  ShadingFactor source;
  source.reset();
  AddPart(source, "Ny", 1, 2, 3);
  const std::string bytes = SaveToBytes(source);

  ShadingFactor h;
  h.reset();
  AddPart(h, "Gammal", 5, 6, 7);
  AddPart(h, "Bort", 5, 6, 7);
  // Holding the pointer proves that load fills the existing part object instead of replacing it,
  // so whoever keeps a pointer to it sees the new values.
  const auto kept = h.Part(1);
  LoadFromBytes(h, bytes);
  EXPECT_EQ(h.Part(1).get(), kept.get());
  EXPECT_EQ(kept->Name, "Ny");
  // The record has one added part, so the second old one has to go.
  EXPECT_FALSE(h.Part(2));
}

// A damaged record raises an error and leaves the object as it was.
TEST_F(HorizonShadingTest, DamagedRecordLeavesTheObjectAsItWas) {
  ShadingFactor good;
  good.reset();
  AddPart(good, "Ny", 1, 2, 3);
  good.ShadingFactors(1, 1, 1) = 0.5f;
  const std::string bytes = SaveToBytes(good);

  // The fields behind the name are found from here: the reserved value at 0, DLL at 2, the part
  // count at 4 and the first part at 8.
  const std::size_t afterName = CodeStringBytes(good.Name).size();
  struct Case {
    const char* what;
    std::string bytes;
    int error;
  };
  std::string tooMany = bytes;
  tooMany.replace(afterName + 4, 4, HorizonSingleBytes(257));
  std::string negative = bytes;
  negative.replace(afterName + 4, 4, HorizonSingleBytes(-3));
  std::string strangeTag = bytes;
  strangeTag.replace(afterName, 2, Int16Bytes(3));
  // A factor, a factor by class or a sky-view cell that is no share of the sky: 1.0 with its
  // bytes inverted reads as -4, a factor that would take four times the sun away.
  const std::size_t fixed = bytes.size() - HorizonShading::kFixedRecordBytes;
  // Works on a copy, so the cases stay independent and the good record is not changed.
  const auto withSingle = [&bytes](std::size_t at, float v) { return std::string(bytes).replace(at, 4, HorizonSingleBytes(v)); };
  const std::size_t factor = fixed + 8 + ((1 * 6 + 1) * 204 + 1) * 4;         // ShadingFactors(1, 1, 1)
  // The classes follow the block's three factors and start at -100, so class 100 lies 200 places
  // further on.
  const std::size_t byClass = fixed + 8 + ((2 * 6 + 5) * 204 + 3 + 200) * 4;  // SFT(2, 5, 100)
  // The grid begins after 3672 factor Singles and 90 counter Singles.
  const std::size_t cell = fixed + 8 + (3672 + 90 + 200 * 91 + 5) * 4;       // SkyView(200, 5)
  const Case cases[] = {
      {"a factor of -4", withSingle(factor, -4.0f), 380},
      {"a factor by class above 1", withSingle(byClass, 1.5f), 380},
      {"a sky-view cell below 0", withSingle(cell, -0.5f), 380},
      {"cut inside the tables", bytes.substr(0, bytes.size() - 1), 62},
      {"cut inside a part", bytes.substr(0, afterName + 8 + 20), 62},
      {"cut after the name", bytes.substr(0, afterName), 62},
      {"more parts than the list holds", tooMany, 9},
      {"a negative part count", negative, 9},
      {"a reserved value of another kind", strangeTag, 13},
  };
  // A fresh object for each case, with values that differ from the record's, so that even a partly
  // stored record would show. load must therefore check everything before it stores anything. The
  // numbers tell the kinds apart: 380 a value out of range, 62 a file that ends early, 9 a bad
  // part count, 13 a wrong reserved value.
  for (const Case& c : cases) {
    ShadingFactor h;
    h.reset();
    AddPart(h, "Kvar", 5, 6, 7);
    h.ShadingFactors(1, 1, 1) = 0.25f;
    h.Name = "Min";
    // The saved bytes serve as a picture of the object's whole stored state, taken again after the
    // refused load.
    const std::string before = SaveToBytes(h, "before.bin");
    EXPECT_EQ(ErrorNumberOf([&] { LoadFromBytes(h, c.bytes); }), c.error) << c.what;
    EXPECT_EQ(SaveToBytes(h, "after.bin"), before) << c.what;
  }
}

// 0 and 1 are shares of the sky, and so is what rounding leaves a hair beyond them, as the
// diagram takes it: a record that holds them reads.
TEST_F(HorizonShadingTest, SharesOfTheSkyAtTheirBoundsAreRead) {
  ShadingFactor good;
  good.reset();
  std::string bytes = SaveToBytes(good);
  const std::size_t fixed = bytes.size() - HorizonShading::kFixedRecordBytes;
  bytes.replace(fixed + 8 + ((1 * 6 + 1) * 204 + 1) * 4, 4, HorizonSingleBytes(0.0f));
  bytes.replace(fixed + 8 + ((1 * 6 + 1) * 204 + 2) * 4, 4, HorizonSingleBytes(1.001f));
  bytes.replace(fixed + 8 + (3672 + 90 + 200 * 91 + 5) * 4, 4, HorizonSingleBytes(-0.01f));
  ShadingFactor h;
  h.reset();
  LoadFromBytes(h, bytes);
  EXPECT_EQ(h.ShadingFactors(1, 1, 1), 0.0f);
  // The values a hair outside come back exactly as stored; reading accepts them without rounding
  // them to 0 or 1. The refused values of the damaged records, such as 1.5 and -0.5, lie much
  // further off.
  EXPECT_EQ(h.ShadingFactors(1, 1, 2), 1.001f);
  EXPECT_EQ(h.GetSkyView(200, 5), -0.01f);
}

TEST_F(HorizonShadingTest, FactorsByClassComeFromTheFactorsOfTheYear) {
  // Without a prepared climate no class can be ranked: every class takes the whole year.
  ShadingFactor h;
  h.reset();
  // Index 0 of the last dimension is the factor of the year, the one the classes take over here.
  h.ShadingFactors(1, 1, 0) = 0.3f;
  h.ShadingFactors(2, 4, 0) = 0.6f;
  h.TempDistrube_SFT();
  // Both ends and the middle of the class range. Since reset left the classes at 0, these values,
  // the 1 included, can only come from the call above.
  for (int c : {-100, 0, 100}) {
    EXPECT_EQ(h.SFT(1, 1, c), 0.3f) << c;
    EXPECT_EQ(h.SFT(2, 4, c), 0.6f) << c;
    EXPECT_EQ(h.SFT(0, 5, c), 1) << c;
  }
}

TEST_F(HorizonShadingTest, ProgramWideHorizonsAreMadeOnFirstUse) {
  ShadingFactor& building = BuildingHorizon();
  EXPECT_EQ(&building, &BuildingHorizon());
  EXPECT_NE(&building, &CollectorHorizon());
  HorizonWorkCopy().Name = "work";
  ReleaseHorizonWorkCopy();
  // After the release the next call makes a new object. Its name is empty because it is only
  // constructed; a reset one would be called \"Horizont\".
  EXPECT_EQ(HorizonWorkCopy().Name, "");
}

}  // namespace
}  // namespace qn7
