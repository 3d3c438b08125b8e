// The horizon part: how it lays itself into the sky-view grid, its record and the part editor.
#include "model/shading/shading_factor_data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/program.h"
#include "runtime/file_io.h"
#include "runtime/locale_signs.h"
#include "horizon_window_fixture.h"
#include "model/shading/sky_view_grid.h"
#include "platform/platform_test_folder.h"
#include "settings/binary_primitives.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

// One value goes to both azimuth ends of an edge and one opacity to all four corners, so the part
// is a plain rectangle. Tests that need a slope or a fading opacity change single corners
// afterwards; the name, number and reflex fields keep their defaults.
ShadingFactorData MakePart(Single low, Single high, Single bottom, Single top, Single opacity) {
  ShadingFactorData p;
  p.AngleLow = low;
  p.AngleHigh = high;
  p.BottomAngleLow = p.BottomAngleHigh = bottom;
  p.TopAngleLow = p.TopAngleHigh = top;
  p.OpacTopAngleLow = p.OpacTopAngleHigh = p.OpacBottomAngleLow = p.OpacBottomAngleHigh = opacity;
  return p;
}

// The grid starts at 1, an open sky, and SetSky takes the part's share away. Columns 0 to 360
// stand for azimuths -180 to 180 and rows for elevations in degrees, so azimuth -30 is column 150.
class HorizonPartGrid : public ::testing::Test {
 protected:
  void SetUp() override { grid.Fill(1); }

  // Cells below 1, as "column:row=value" in grid order.
  int CountChanged() const {
    // Compares with exactly 1, so a single stray cell anywhere in the grid changes the count; the
    // tests use it to prove that nothing outside the part was touched.
    int n = 0;
    for (Single v : grid.cells) n += v != 1;
    return n;
  }

  SkyViewTable grid;
};

// The part spans the full circle at opacity 1, but its top and bottom are both 0. With no height
// between them it must leave the sky open.
TEST_F(HorizonPartGrid, BasePartOfAResetHorizonChangesNothing) {
  ShadingFactorData base = MakePart(-180, 180, 0, 0, 1);
  base.SetSky(grid);
  EXPECT_EQ(CountChanged(), 0);
}

TEST_F(HorizonPartGrid, OpaqueSectorHidesItsWholeColumnsUpToItsTop) {
  ShadingFactorData p = MakePart(-30, 45, 0, 10, 1);
  p.SetSky(grid);
  // -30 + 180 = 150 and 45 + 180 = 225, and both end columns belong to the part: 76 columns. A
  // whole-degree top of 10 includes row 10, which makes 11 rows.
  for (int c = 150; c <= 225; ++c) {
    for (int r = 0; r <= 10; ++r) EXPECT_EQ(grid(c, r), 0) << c << "," << r;
    EXPECT_EQ(grid(c, 11), 1) << c;
  }
  EXPECT_EQ(grid(149, 0), 1);
  EXPECT_EQ(grid(226, 0), 1);
  EXPECT_EQ(CountChanged(), 76 * 11);
}

// The opacity is subtracted from what the cell still holds: 1, 0.5, 0. The third call would give
// -0.5 and has to stop at 0, since a cell is a share of open sky.
TEST_F(HorizonPartGrid, HalfOpaquePartsAddUpAndNeverGoBelowZero) {
  ShadingFactorData p = MakePart(-30, 45, 0, 10, 0.5f);
  p.SetSky(grid);
  EXPECT_EQ(grid(150, 0), 0.5f);
  EXPECT_EQ(grid(225, 10), 0.5f);
  p.SetSky(grid);
  EXPECT_EQ(grid(150, 0), 0);
  p.SetSky(grid);
  EXPECT_EQ(grid(150, 0), 0);
  EXPECT_EQ(CountChanged(), 76 * 11);
}

TEST_F(HorizonPartGrid, FractionalEndsDarkenTheirColumnByTheCoveredShare) {
  // Start at grid azimuth 149.5: column 149 is covered by half, evaluated at 149.25.
  ShadingFactorData p = MakePart(-30.5f, 45, 0, 10, 1);
  p.SetSky(grid);
  EXPECT_FLOAT_EQ(grid(149, 0), 0.5f);
  EXPECT_FLOAT_EQ(grid(149, 10), 0.5f);
  // Column 150 is the first one covered in full, so it loses everything, while column 148 lies
  // wholly before the start and keeps its 1.
  EXPECT_EQ(grid(150, 0), 0);
  EXPECT_EQ(grid(148, 0), 1);

  // Both ends inside one column: only that column, with the covered share 0.6.
  grid.Fill(1);
  // The ends fall at 190.2 and 190.8. Handling them as two separate fractional ends would darken
  // column 190 twice; instead it loses 0.6 once, leaving 0.4. The tolerance is there because 10.2
  // and 10.8 have no exact Single.
  ShadingFactorData narrow = MakePart(10.2f, 10.8f, 0, 10, 1);
  narrow.SetSky(grid);
  EXPECT_NEAR(grid(190, 5), 0.4f, 1e-5);
  EXPECT_EQ(CountChanged(), 11);
}

// Rows are shared out like columns: row 2 loses 3 - 2.5 = 0.5, and row 7 loses 7.25 - 7 = 0.25 and
// keeps 0.75.
TEST_F(HorizonPartGrid, FractionalTopAndBottomRowsTakeTheirShare) {
  // Bottom 2.5, top 7.25: row 2 half, rows 3..6 whole, row 7 a quarter.
  ShadingFactorData p = MakePart(-10, 10, 2.5f, 7.25f, 1);
  p.SetSky(grid);
  EXPECT_EQ(grid(180, 1), 1);
  EXPECT_FLOAT_EQ(grid(180, 2), 0.5f);
  for (int r = 3; r <= 6; ++r) EXPECT_EQ(grid(180, r), 0) << r;
  EXPECT_FLOAT_EQ(grid(180, 7), 0.75f);
  EXPECT_EQ(grid(180, 8), 1);
}

TEST_F(HorizonPartGrid, OpacityIsInterpolatedOverTheElevation) {
  // Opaque at the bottom edge, transparent at the top: row r loses 1 - (r + 0.5) / 10.
  ShadingFactorData p = MakePart(-10, 10, 0, 10, 1);
  p.OpacTopAngleLow = p.OpacTopAngleHigh = 0;
  p.SetSky(grid);
  // The line is read at the middle of a row: row 0 loses 0.95 and keeps 0.05, row 9 loses 0.05 and
  // keeps 0.95. At row 10 the line is already at -0.05, and the cell must stay at 1 rather than
  // rise above it.
  for (int r = 0; r <= 9; ++r) EXPECT_NEAR(grid(180, r), (r + 0.5) / 10, 1e-6) << r;
  // Row 10 is a whole row here and takes the line beyond the top edge: nothing to take away.
  EXPECT_EQ(grid(180, 10), 1);
}

TEST_F(HorizonPartGrid, DegenerateAndReversedPartsTouchOnlyWhatTheyShould) {
  // Top and bottom in the same row: the column stays.
  ShadingFactorData flat = MakePart(-10, 10, 5.2f, 5.8f, 1);
  flat.SetSky(grid);
  EXPECT_EQ(CountChanged(), 0);

  // AngleLow above AngleHigh: no whole column, only the fractional ends.
  ShadingFactorData reversed = MakePart(45.5f, -30.5f, 0, 10, 1);
  reversed.SetSky(grid);
  for (int c = 0; c <= 360; ++c) {
    if (c == 149 || c == 225) continue;
    EXPECT_EQ(grid(c, 5), 1) << c;
  }
  EXPECT_LT(grid(149, 5), 1);
  EXPECT_LT(grid(225, 5), 1);
}

// SetSky writes the limited values back into the part, so the caller's object is changed by the
// call: 200 becomes 180, 95 becomes 90, -5 becomes 0 and an opacity of 1.5 becomes 1.
TEST_F(HorizonPartGrid, OutOfRangeValuesAreClampedAndKept) {
  ShadingFactorData p = MakePart(-10, 200, 0, 95, 1.5f);
  p.BottomAngleLow = -5;
  p.SetSky(grid);
  EXPECT_EQ(p.AngleHigh, 180);
  EXPECT_EQ(p.TopAngleLow, 90);
  EXPECT_EQ(p.TopAngleHigh, 90);
  EXPECT_EQ(p.BottomAngleLow, 0);
  EXPECT_EQ(p.OpacTopAngleLow, 1);
  EXPECT_EQ(p.OpacBottomAngleHigh, 1);
  // Up to the zenith, to the last column.
  EXPECT_EQ(grid(360, 90), 0);
  // Column 170 is the start azimuth -10, and row 90 is the last row of the grid.
  EXPECT_EQ(grid(170, 90), 0);
}

TEST(HorizonPart, LineAndAngleHelpers) {
  // The arguments are x, x1, x2, y1, y2: 1 + 5 / 10 * 2 = 2. The next call shows that x = 15 is
  // carried on along the line to 4, not held at y2.
  EXPECT_EQ(ShadingFactorData::LineRegression(5, 0, 10, 1, 3), 2);
  EXPECT_EQ(ShadingFactorData::LineRegression(15, 0, 10, 1, 3), 4);
  // Equal x limits would divide by zero; the function answers with y1 instead.
  EXPECT_EQ(ShadingFactorData::LineRegression(5, 2, 2, 1, 3), 1);
  EXPECT_EQ(ShadingFactorData::LineRegression(5, 0, 10, 2, 2), 2);
  // An angle outside the bounds is moved by a whole turn, 370 to 10 and -30 to 330. A value on the
  // upper bound stays, so 360 is not folded to 0, whereas -360 moves up to 0.
  EXPECT_EQ(ShadingFactorData::NoNegAngle(370, 0, 360), 10);
  EXPECT_EQ(ShadingFactorData::NoNegAngle(-30, 0, 360), 330);
  EXPECT_EQ(ShadingFactorData::NoNegAngle(360, 0, 360), 360);
  EXPECT_EQ(ShadingFactorData::NoNegAngle(-360, 0, 360), 0);
  EXPECT_EQ(ShadingFactorData::max(2, 3.5), 3.5);
  EXPECT_EQ(ShadingFactorData::min(2, 3.5), 2);
}

// The records are written under file number 1. Closing in TearDown frees the number even after a
// test that stopped halfway, and does so before the scratch folder is destroyed.
class HorizonPartRecord : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllState(); }
  void TearDown() override {
    CloseAll();
    ResetAllState();
  }
  std::string Path(const std::string& name) const { return (folder / name).string(); }
  test::ScratchFolder folder;
};

// Copies the four bytes as they lie in memory, so the expected record is compared bit for bit and
// not through a text form.
std::string SingleBytes(float v) {
  std::string s(4, '\0');
  std::memcpy(s.data(), &v, 4);
  return s;
}

TEST_F(HorizonPartRecord, RecordHasItsFieldsInStoredOrder) {
  ShadingFactorData p;
  // Ten different values, numbered in stored order, so that two swapped fields show up in the
  // bytes. The opacities go bottom first although the angles go top first.
  p.nr = 3;
  p.Name = "Berg";
  p.AngleLow = 1;
  p.AngleHigh = 2;
  p.TopAngleLow = 3;
  p.TopAngleHigh = 4;
  p.BottomAngleLow = 5;
  p.BottomAngleHigh = 6;
  p.OpacBottomAngleLow = 7;
  p.OpacBottomAngleHigh = 8;
  p.OpacTopAngleLow = 9;
  p.OpacTopAngleHigh = 10;
  p.ReflexStart = 99;
  const std::string path = Path("part.bin");
  Open(path, OpenMode::Binary, 1);
  p.Save(1);
  Close(1);

  // The length 2 is given because the text holds a zero byte, at which the string would otherwise
  // end. The number is stored low byte first.
  std::string expected = std::string("\x03\x00", 2) + CodeStringBytes("Berg");
  for (int v = 1; v <= 10; ++v) expected += SingleBytes(static_cast<float>(v));
  const std::string bytes = test::ReadFile(path);
  EXPECT_EQ(bytes.size(), 2u + 10u + 40u);
  EXPECT_EQ(bytes, expected);

  ShadingFactorData back;
  // A value of its own, different from both the default and the 99 of the saved part, proves that
  // AssignRecord leaves the field alone.
  back.ReflexStart = 5;
  Open(path, OpenMode::Binary, 1);
  bool complete = false;
  back.AssignRecord(ShadingFactorData::ReadRecord(1, complete));
  Close(1);
  EXPECT_TRUE(complete);
  EXPECT_EQ(back.nr, 3);
  EXPECT_EQ(back.Name, "Berg");
  EXPECT_EQ(back.AngleHigh, 2);
  EXPECT_EQ(back.OpacBottomAngleLow, 7);
  EXPECT_EQ(back.OpacTopAngleHigh, 10);
  EXPECT_EQ(back.ReflexStart, 5);  // not stored
}

// The horizon's reader stores no part unless every part record came whole.
TEST_F(HorizonPartRecord, RecordCutShortIsToldApart) {
  ShadingFactorData p = MakePart(1, 2, 3, 4, 0.5f);
  p.Name = "Hus";
  const std::string path = Path("part.bin");
  Open(path, OpenMode::Binary, 1);
  p.Save(1);
  Close(1);
  std::string bytes = test::ReadFile(path);
  // Three bytes less cuts into the last Single only, so the name ahead of it is still read
  // although the record counts as incomplete.
  test::WriteFile(path, bytes.substr(0, bytes.size() - 3));

  Open(path, OpenMode::Binary, 1);
  // Starts as the opposite of the expected answer, so ReadRecord has to set it itself.
  bool complete = true;
  const ShadingFactorData read = ShadingFactorData::ReadRecord(1, complete);
  Close(1);
  EXPECT_FALSE(complete);
  EXPECT_EQ(read.Name, "Hus");
}

TEST(HorizonPart, ResetGivesTheDefaultNameAndZeros) {
  ResetAllState();
  // The default name is built from this text and the number 0. The text is program-wide, hence the
  // reset at the end of the test, which has no fixture to do it.
  popt().Language().SetStrings(7594, "Skuggande del");
  ShadingFactorData p = MakePart(1, 2, 3, 4, 1);
  p.nr = 4;
  p.ReflexStop = 2;
  p.reset();
  EXPECT_EQ(p.Name, "Skuggande del - 0");
  EXPECT_EQ(p.nr, 0);
  EXPECT_EQ(p.AngleHigh, 0);
  EXPECT_EQ(p.OpacTopAngleLow, 0);
  // The reflex fields are outside what reset clears.
  EXPECT_EQ(p.ReflexStop, 2);
  ResetAllState();
}

TEST(HorizonPart, CopyOfTakesTheStoredValuesOnly) {
  ShadingFactorData source = MakePart(1, 2, 3, 4, 0.25f);
  source.nr = 6;
  source.Name = "Träd";
  source.ReflexStart = 9;
  ShadingFactorData copy;
  copy.CopyOf(source);
  EXPECT_EQ(copy.nr, 6);
  EXPECT_EQ(copy.Name, "Träd");
  EXPECT_EQ(copy.TopAngleHigh, 4);
  EXPECT_EQ(copy.OpacBottomAngleHigh, 0.25f);
  EXPECT_EQ(copy.ReflexStart, 0);
}

TEST(HorizonPart, PartEditorIsFilledAndReadBack) {
  // Swedish signs make the editor write a decimal comma; the scope puts the former signs back.
  ScopedLocaleSigns signs(swedishLocaleSigns());
  test::TestHorizonWindow w;
  ShadingFactorData p = MakePart(-30.5f, 45, 2, 12.25f, 0.8f);
  p.Name = "Skog";

  p.WriteData(w.form, "Beskrivning", 2);
  EXPECT_EQ(w.form.Text("names"), "Skog");
  EXPECT_TRUE(w.form.Enabled("names"));
  EXPECT_EQ(w.form.Caption("PunktEditor_descript"), "Beskrivning");
  EXPECT_TRUE(w.form.Visible("PunktEditor_descript"));
  // Boxes 0 and 1 hold the azimuths, 2 and 3 the top, 4 and 5 the bottom, 6 and 7 the bottom
  // opacity, 10 and 11 the top opacity.
  EXPECT_EQ(w.form.Text(ControlId("PunktEditor_Value", 0)), "-30,5");
  EXPECT_EQ(w.form.Text(ControlId("PunktEditor_Value", 3)), "12,25");
  EXPECT_EQ(w.form.Text(ControlId("PunktEditor_Value", 11)), "0,8");
  EXPECT_EQ(w.form.Text(ControlId("PunktEditor_Value", 8)), "");  // not touched
  EXPECT_TRUE(w.form.Visible("PunktEditor"));

  // The base part keeps its name and azimuths locked.
  p.WriteData(w.form, "Bas", 0);
  EXPECT_FALSE(w.form.Enabled("names"));
  EXPECT_FALSE(w.form.Visible("PunktEditor_descript"));
  EXPECT_FALSE(w.form.Enabled(ControlId("PunktEditor_Value", 0)));
  EXPECT_FALSE(w.form.Enabled(ControlId("PunktEditor_Value", 1)));
  EXPECT_TRUE(w.form.Enabled(ControlId("PunktEditor_Value", 2)));

  ShadingFactorData back;
  w.form.SetText("names", "Ny");
  w.form.SetText(ControlId("PunktEditor_Value", 4), "1.5");  // a point reads as well
  w.form.SetText(ControlId("PunktEditor_Value", 10), "");
  back.ReadData(w.form);
  EXPECT_EQ(back.Name, "Ny");
  EXPECT_EQ(back.AngleLow, -30.5f);
  EXPECT_EQ(back.AngleHigh, 45);
  EXPECT_EQ(back.TopAngleHigh, 12.25f);
  EXPECT_EQ(back.BottomAngleLow, 1.5f);
  // An emptied box reads as 0 and raises no error.
  EXPECT_EQ(back.OpacTopAngleLow, 0);
  EXPECT_EQ(back.OpacTopAngleHigh, 0.8f);
}

}  // namespace
}  // namespace qn7
