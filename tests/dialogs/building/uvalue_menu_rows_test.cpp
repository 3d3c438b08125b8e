// The layer table window's arithmetic without its widgets: where the rows and the thermal-bridge
// section stand, the band colours, the count box and its "+" and "-", the reading of a cell, and
// what an edit of a cell stores and recomputes (worked U-values by hand).
#include "dialogs/building/uvalue_menu_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runtime/locale_signs.h"

namespace qn7 {
namespace uvalue_menu_rows_test {

TEST(UvalueMenuRows, RowsStandOneBelowTheOtherAndAreNamedByTheirNumber) {
  EXPECT_EQ(UvalueMenuRowTop(1), 1200);
  EXPECT_EQ(UvalueMenuRowTop(2), 1515);
  EXPECT_EQ(UvalueMenuRowTop(12), 4665);  // 1200 + 11 x 315
  EXPECT_EQ(UvalueMenuRowTop(3, 1200, 315.4), 1831);  // 1830.8 to a whole twip
  EXPECT_EQ(UvalueMenuControlName("Tjocklek_", 7), "Tjocklek_7");
  EXPECT_EQ(UvalueMenuControlName("Lambdavärderegel_", 12), "Lambdavärderegel_12");
  // The cell columns 1..7 of the row's controls, in order; no other control is a cell.
  const char* prefixes[] = {"", "Namn_U_", "Tjocklek_", "Lambdavärde_", "Regelandel_", "Lambdavärderegel_", "Ri_", "U_Värde_"};
  int cells = 0;
  for (const UvalueMenuColumn& c : kUvalueMenuColumns) {
    if (c.cell == 0) continue;
    ++cells;
    ASSERT_GE(c.cell, 1);
    ASSERT_LE(c.cell, 7);
    EXPECT_EQ(c.prefix, prefixes[c.cell]) << c.cell;
  }
  EXPECT_EQ(cells, 7);
}

TEST(UvalueMenuRows, TheLayoutBelowTheLastRow) {
  struct Case {
    const char* what;
    int rows;
    bool section;
    double check, header, unit, row, up, down, ok, height;
  };
  const Case cases[] = {
      // c = 1200 + 315 + 100 = 1615; Ok at c + 1000, the window c + 2325
      {"one row", 1, false, 1615, 0, 0, 0, 0, 0, 2615, 3940},
      // headers c + 500 = 2115, units + 315 = 2430, row a = 2745, a - 340 = 2405, a + 360 = 3105,
      // Ok a + 1000 = 3745, the window a + 2325 = 5070
      {"one row, section shown", 1, true, 1615, 2115, 2430, 2745, 2405, 3105, 3745, 5070},
      // row 12 at 4665: c = 5080
      {"twelve rows", 12, false, 5080, 0, 0, 0, 0, 0, 6080, 7405},
      // c = 5080, a = 5080 + 500 + 630 = 6210
      {"twelve rows, section shown", 12, true, 5080, 5580, 5895, 6210, 5870, 6570, 7210, 8535},
  };
  for (const Case& c : cases) {
    const UvalueMenuLayout l = UvalueMenuLayoutBelow(UvalueMenuRowTop(c.rows), kUvalueMenuRowHeight, c.section);
    EXPECT_EQ(l.section, c.section) << c.what;
    EXPECT_EQ(l.checkTop, c.check) << c.what;
    if (c.section) {
      EXPECT_EQ(l.sectionHeaderTop, c.header) << c.what;
      EXPECT_EQ(l.sectionUnitTop, c.unit) << c.what;
      EXPECT_EQ(l.sectionRowTop, c.row) << c.what;
      EXPECT_EQ(l.sectionUpTop, c.up) << c.what;
      EXPECT_EQ(l.sectionDownTop, c.down) << c.what;
    }
    EXPECT_EQ(l.okTop, c.ok) << c.what;
    EXPECT_EQ(l.windowHeight, c.height) << c.what;
  }
}

TEST(UvalueMenuRows, BandColoursRunFromBlueThroughYellowToRed) {
  auto rgb = [](int r, int g, int b) { return r + 256 * g + 65536 * b; };
  struct Case {
    int i, n;
    int color;
  };
  const Case cases[] = {
      // p = 1/4: d = 0.5, 230 - 88, 187 + 13, 54 + 88
      {1, 3, rgb(142, 200, 142)},
      {2, 3, rgb(230, 187, 54)},
      // p = 3/4: d = 0.5, 230 - 2, 187 - 54.5 = 132.5 and 54 - 13.5 = 40.5 to the even neighbour
      {3, 3, rgb(228, 132, 40)},
      {1, 1, rgb(230, 187, 54)},
      // p = 1/13: d = 0.8461538, 230 - 148.92, 187 + 22.00, 54 + 148.92
      {1, 12, rgb(81, 209, 203)},
  };
  for (const Case& c : cases) EXPECT_EQ(UvalueMenuBandColor(c.i, c.n), c.color) << c.i << " of " << c.n;
  EXPECT_EQ(FindRGB(0.0f), rgb(54, 213, 230));
  EXPECT_EQ(FindRGB(1.0f), rgb(226, 78, 27));
}

TEST(UvalueMenuRows, TheCountBoxAsksForOneToTwelveRows) {
  struct Case {
    const char* text;
    int rows;
  };
  const Case cases[] = {{"0", 1},      {"", 1},     {"abc", 1},      {"15", 12},     {"3.6", 4},
                        {"2,5", 2},    {"2.5", 2},  {"3.5", 4},      {" 7 ", 7},     {"-3", 1},
                        {"1e400", 12}, {"-1e400", 1}, {"99999999999", 12}};
  for (const Case& c : cases) EXPECT_EQ(UvalueMenuWantedRows(c.text), c.rows) << c.text;

  struct Step {
    const char* text;
    int step;
    const char* after;
  };
  const Step steps[] = {{"12", 1, "12"}, {"1", -1, "1"},  {"abc", -1, "1"}, {"abc", 1, "1"},  {"4", 1, "5"},
                        {"4", -1, "3"},  {"2.5", 1, "4"}, {"1.5", 1, "2"},  {"15", -1, "12"}, {"1e400", -1, "12"}};
  for (const Step& s : steps) EXPECT_EQ(UvalueMenuStepCount(s.text, s.step), s.after) << s.text << " " << s.step;
}

TEST(UvalueMenuRows, ACellReadsItsLeadingNumber) {
  struct Case {
    const char* text;
    float value;
  };
  const Case cases[] = {{"0,04", 0.04f}, {"12 mm", 12},  {"1 200", 1200}, {"abc", 0},  {"", 0},
                        {"-2,5", -2.5f}, {"0.13", 0.13f}, {"1e39", 0},     {"3e38", 3e38f}};
  for (const Case& c : cases) EXPECT_EQ(NumVal_S(c.text), c.value) << c.text;
}

class UvalueMenuCells : public ::testing::Test {
 protected:
  ScopedLocaleSigns signs_{swedishLocaleSigns()};

  static void Type(UValLayer& l, int column, const char* text) { UValStoreCell(l, column, text); }
};

TEST_F(UvalueMenuCells, EditsStoreTheirColumnAndShowTheLayersUValue) {
  struct Case {
    const char* what;
    Integer type;
    const char* cells[7];  // typed into columns 1..7 in order; nullptr: not typed
    double u;
    const char* shown;
  };
  const Case cases[] = {
      // 0.04 / 0.100 m = 0.4
      {"plain", kUValLayerPlain, {"Mineralull", "100", "0,04", nullptr, nullptr, nullptr, nullptr}, 0.4, "0,4"},
      // (0.88 x 0.037 + 0.12 x 0.13) / 0.045 m = (0.03256 + 0.0156) / 0.045 = 1.0702222
      {"with studs", kUValLayerStuds, {"Regelvägg", "45", "0,037", "0,12", "0,13", nullptr, nullptr}, 1.0702222, "1,070222"},
      // typed U stays; the other cells change nothing
      {"known U", kUValLayerKnownU, {"Fönster", "100", "0,04", nullptr, nullptr, nullptr, "0,25"}, 0.25, "0,25"},
      // 1 / 0.17 = 5.882353
      {"air gap", kUValLayerAirGap, {"Luftspalt", "20", nullptr, nullptr, nullptr, "0,17", nullptr}, 5.882353, "5,882353"},
      // a typed U on a plain layer is replaced by the layer's own: 0.04 / 0.2 = 0.2
      {"typed U on a plain layer", kUValLayerPlain, {"", "200", "0,04", nullptr, nullptr, nullptr, "9"}, 0.2, "0,2"},
  };
  for (const Case& c : cases) {
    UValLayer l;
    l.TypeOfLayer = c.type;
    for (int column = 1; column <= 7; ++column)
      if (c.cells[column - 1] != nullptr) Type(l, column, c.cells[column - 1]);
    EXPECT_NEAR(l.U_Value, c.u, 1e-6) << c.what;
    EXPECT_EQ(UValCellText(l, 7).value_or("?"), c.shown) << c.what;
    EXPECT_EQ(l.Name, c.cells[0]) << c.what;
  }
  // Each column into its own field; a text without a number stores 0; the name any text.
  UValLayer l;
  Type(l, 1, "Gips, 13 mm");
  Type(l, 2, "13 mm");
  Type(l, 3, "0,25");
  Type(l, 4, "0,1");
  Type(l, 5, "0,14");
  Type(l, 6, "0,13");
  EXPECT_EQ(l.Name, "Gips, 13 mm");
  EXPECT_EQ(l.Thickness, 13);
  EXPECT_EQ(l.Lambda, 0.25f);
  EXPECT_EQ(l.Regelandel, 0.1f);
  EXPECT_EQ(l.RegelLambda, 0.14f);
  EXPECT_EQ(l.Ri, 0.13f);
  const char* shown[] = {"Gips, 13 mm", "13", "0,25", "0,1", "0,14", "0,13"};
  for (int column = 1; column <= 6; ++column) EXPECT_EQ(UValCellText(l, column).value_or("?"), shown[column - 1]) << column;
  Type(l, 2, "abc");
  EXPECT_EQ(l.Thickness, 0);
  EXPECT_EQ(l.U_Value, 0);  // no thickness, no resistance
}

TEST_F(UvalueMenuCells, ALambdaFromTheListIsShownByItsLabelAndNotOverTyped) {
  UValLayer l;
  Type(l, 2, "100");
  UValTakeListValue(l, 0);
  EXPECT_EQ(l.Lambda_M, 1);
  EXPECT_EQ(l.Lambda, 0.03f);
  EXPECT_NEAR(l.U_Value, 0.3, 1e-6);  // 0.03 / 0.1
  EXPECT_EQ(UValCellText(l, 3).value_or("?"), "Lösull (0.03)");
  // Typing 0,5 stores nothing, yet the layer is recomputed: a thickness of 150 mm gives 0.2.
  l.Thickness = 150;
  Type(l, 3, "0,5");
  EXPECT_EQ(l.Lambda, 0.03f);
  EXPECT_NEAR(l.U_Value, 0.2, 1e-6);
  // Back to an own value, the next edit is stored: 0.045 / 0.15 = 0.3
  l.Lambda_M = 0;
  Type(l, 3, "0,045");
  EXPECT_EQ(l.Lambda, 0.045f);
  EXPECT_NEAR(l.U_Value, 0.3, 1e-6);

  // The studs' lambda likewise: (0.9 x 0.045 + 0.1 x 0.03) / 0.15 = 0.0435 / 0.15 = 0.29
  l.TypeOfLayer = kUValLayerStuds;
  l.Regelandel = 0.1f;
  UValTakeListValue(l, 1);
  EXPECT_EQ(l.RegelLambda_M, 1);
  EXPECT_EQ(UValCellText(l, 5).value_or("?"), "Lösull (0.03)");
  EXPECT_NEAR(l.U_Value, 0.29, 1e-6);
  Type(l, 5, "0,13");
  EXPECT_EQ(l.RegelLambda, 0.03f);

  // A mode that is neither leaves the cell's text; a column outside 1..7 stores and computes
  // nothing.
  l.Lambda_M = 2;
  EXPECT_FALSE(UValCellText(l, 3).has_value());
  EXPECT_FALSE(UValCellText(l, 0).has_value());
  EXPECT_FALSE(UValCellText(l, 8).has_value());
  l.U_Value = 9;
  Type(l, 8, "5");
  EXPECT_EQ(l.U_Value, 9);
  UValTakeListValue(l, 2);
  EXPECT_EQ(l.U_Value, 9);
}

}  // namespace uvalue_menu_rows_test
}  // namespace qn7
