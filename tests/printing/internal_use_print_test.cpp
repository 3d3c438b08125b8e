/*
 * Prints the internal use table to a recording printer and compares each cell with a value worked
 * out again in the test. FillRoomTypes writes loads, factors, areas and names into the program's
 * shared input, and the printout reads them from there, so filling comes before printing.
 * PrintInternalUseTable is called directly with a range of room types to check one table, while
 * PrintInternalUse is used to check the split into pages and their titles. Every place is worked
 * out in table rows, which IuRowY turns into centimetres.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/input/bl_input.h"
#include "model/input/lv_input.h"
#include "model/input/ps_input.h"
#include "model/run/run_tables.h"
#include "printing/internal_use_print.h"
#include "printing/printout_fixture.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"

namespace qn7 {
namespace {

std::string IuText(Integer n) { return popt().Language().Strings(n); }
// Narrows to Single before formatting, so a sum worked out in double becomes text the way a
// single-precision figure does.
std::string IuNumber(double v) { return FormatNumberForPrint(Variant(static_cast<Single>(v)), 2); }
// Top of value row r of the table.
double IuRowY(double r) { return 0.6 * r + 6.7; }
// Left edges in centimetres, indexed by the same condition column c as kCols.
constexpr double kIuColumnX[] = {8, 10.5, 13, 15.5};

class InternalUsePrintTest : public test::PrintoutTest {
 protected:
  // Room type I: load kind j under condition column c is 10·j + c + I, factor 0.25·(c + 1).
  static void FillRoomTypes(int n) {
    LvInput& lv = Lv();
    lv.Ll_Max_rumstyper = static_cast<Single>(n);
    // The last two condition indexes for each printed column. The first of them runs fastest, so
    // column 1 is (2, 1) and column 2 is (1, 2).
    static constexpr int kCols[4][2] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}};
    for (int I = 1; I <= n; ++I) {
      // The 0.7 tells cutting from rounding: four room types get 25.7 each, and the title must say
      // 25, not 26.
      lv.Lv_diff_area.at(I) = 100.0f / static_cast<Single>(n) + 0.7f;
      Ps().Ps_Typename.at(I) = "Rum" + std::to_string(I);
      for (int j = 1; j <= 3; ++j)
        for (int c = 0; c < 4; ++c) {
          lv.Lv_Load.at(1, j, kCols[c][0], kCols[c][1], I) = static_cast<Single>(10 * j + c + I);
          lv.Lv_SamEne.at(1, j, kCols[c][0], kCols[c][1], I) = 0.25f * static_cast<Single>(c + 1);
          lv.Lv_Load.at(2, j, kCols[c][0], kCols[c][1], I) = 99;  // the other user day is never read
        }
    }
  }
};

TEST_F(InternalUsePrintTest, EachRoomTypeBlockShowsLoadsFactorsAndProductsAndTheFootSumsThem) {
  FillRoomTypes(4);
  // Kind 2, condition (2, 2), room type 3: the cell in column index 3 that would otherwise hold 20
  // + 3 + 3 = 26.
  Lv().Lv_Load.at(1, 2, 2, 2, 3) = -1;  // a negative load prints no cell; its product neither
  PrintInternalUseTable(1, 4, ProjectInternalUse());
  const std::vector<CanvasPage> pages = Pages();
  ASSERT_EQ(pages.size(), 1u);
  const CanvasPage& page = pages[0];
  for (int I = 1; I <= 4; ++I) {
    // The block's first row, in table rows. A step of 8.3 rows of 0.6 cm is the 4.98 cm between
    // titles. Inside the block the load, factor and product of a kind lie 0.75 rows apart, and the
    // kinds 2.16 rows.
    const double b1 = 8.3 * (I - 1) - 2;
    // Titles 4.98 cm apart from 5.5 cm: the room type, its area's whole part, its name below.
    const std::string title = IuText(2641) + std::to_string(I) + " (" + "25" + IuText(2673);
    EXPECT_EQ(CountIn(page, title, 1.5, 5.5 + 4.98 * (I - 1), 4, 0.6), 1) << title;
    EXPECT_EQ(CountIn(page, "Rum" + std::to_string(I), 1.5, 0.6 * (b1 + 1) + 6.5, 4, 0.6), 1);
    for (int j = 1; j <= 3; ++j) {
      const double bj = b1 + 2.16 * (j - 1);
      for (int c = 0; c < 4; ++c) {
        const double load = 10 * j + c + I, factor = 0.25 * (c + 1);
        const bool negative = I == 3 && j == 2 && c == 3;
        EXPECT_EQ(CountIn(page, IuNumber(negative ? -1 : load), kIuColumnX[c], IuRowY(bj + 1.75), 2.4, 0.4),
                  negative ? 0 : 1) << I << j << c;
        // The factor is expected beside the negative load too; only the load and the product stay
        // blank.
        EXPECT_EQ(CountIn(page, IuNumber(factor), kIuColumnX[c], IuRowY(bj + 2.5), 2.4, 0.4), 1);
        EXPECT_EQ(CountIn(page, IuNumber(negative ? -factor : load * factor), kIuColumnX[c], IuRowY(bj + 3.25), 2.4,
                          0.4),
                  negative ? 0 : 1) << I << j << c;
      }
    }
  }
  // Foot: per kind the plain sum over the four room types, then the three kinds together.
  const double footRows[] = {32.25, 33, 33.75};
  for (int j = 1; j <= 3; ++j)
    for (int c = 0; c < 4; ++c) {
      double sum = 0;
      // The negative load prints no cell but still counts in the sum: kind 2 in the last column
      // gives 24 + 25 - 1 + 27 = 75, as the factor there is 1.
      for (int I = 1; I <= 4; ++I) sum += (I == 3 && j == 2 && c == 3 ? -1 : 10 * j + c + I) * 0.25 * (c + 1);
      EXPECT_EQ(CountIn(page, IuNumber(sum), kIuColumnX[c], IuRowY(footRows[j - 1]), 2.4, 0.4), 1) << j << c;
    }
  // Column 4 total: lighting (11..14+3)·1 + persons with -1 + appliances, hand-summed.
  const double total4 = (14 + 15 + 16 + 17) + (24 + 25 - 1 + 27) + (34 + 35 + 36 + 37);
  EXPECT_EQ(CountIn(page, IuNumber(total4), 15.5, IuRowY(34.5), 2.4, 0.4), 1);
  EXPECT_EQ(CountIn(page, IuText(2573), 1.5, IuRowY(34.5), 6.4, 0.4), 1);
}

TEST_F(InternalUsePrintTest, ASingleRoomTypeHasNoTitleAndItsFootEqualsItsProducts) {
  FillRoomTypes(1);
  PrintInternalUseTable(1, 1, ProjectInternalUse());
  const CanvasPage page = Pages().at(0);
  EXPECT_FALSE(HasText(page, "Rum1"));
  EXPECT_EQ(CountIn(page, IuText(2662), 10, 5.5, 4, 0.6), 1);
  // The only product of this kind and column is 11 * 0.25 = 2.75, so the foot must repeat it.
  EXPECT_EQ(CountIn(page, IuNumber((10 + 0 + 1) * 0.25), 8, IuRowY(32.25), 2.4, 0.4), 1);
}

TEST_F(InternalUsePrintTest, RoomTypesArePrintedFourAPageUnderTitlesNumberingThePages) {
  struct Case {
    // Pages are the room types divided by four, rounded up, but at least one: 0 and 4 give one
    // page, 5 and 8 give two, 9 gives three. lastTitles holds the last name on each page and stays
    // empty when there are no room types.
    int rooms;
    std::vector<std::string> suffixes;  // "" : the one-page title
    std::vector<std::string> lastTitles;
  } cases[] = {
      {0, {""}, {}},
      {4, {""}, {"Rum4"}},
      {5, {"1(2)", "2(2)"}, {"Rum4", "Rum5"}},
      {8, {"1(2)", "2(2)"}, {"Rum4", "Rum8"}},
      {9, {"1(3)", "2(3)", "3(3)"}, {"Rum4", "Rum8", "Rum9"}},
  };
  for (const Case& c : cases) {
    // Drops the pages of the case before, so that Pages() holds this case alone.
    printer_->KillDoc();
    FillRoomTypes(c.rooms);
    EXPECT_EQ(InternalUsePageCount(), static_cast<int>(c.suffixes.size())) << c.rooms;
    PrintInternalUse();
    const std::vector<CanvasPage> pages = Pages();
    ASSERT_EQ(pages.size(), c.suffixes.size()) << c.rooms;
    for (size_t p = 0; p < pages.size(); ++p) {
      const std::string title = c.suffixes[p].empty() ? IuText(2561) : IuText(2562) + c.suffixes[p];
      EXPECT_TRUE(HasText(pages[p], title)) << c.rooms << " " << title;
      if (p < c.lastTitles.size()) {
        EXPECT_TRUE(HasText(pages[p], c.lastTitles[p])) << c.rooms;
      }
      // The name that ends the next page must not be on this one: with 5 room types, Rum5 is
      // missing from page 1.
      if (p + 1 < c.lastTitles.size()) {
        EXPECT_FALSE(HasText(pages[p], c.lastTitles[p + 1])) << c.rooms;
      }
    }
  }
  EXPECT_TRUE(boxes_.Records().empty());
}

TEST_F(InternalUsePrintTest, ATwoZoneBuildingNamesTheZoneInTheTitleAndThePreviewPagesLikePaper) {
  FillRoomTypes(2);
  // Two room types fit on one page, so it is the title without page numbers that gets the zone's
  // text added.
  Bl().Bl_TwoZone = 1;
  runTables().USERDAY_I = 2;
  PrintInternalUse();
  EXPECT_TRUE(HasText(Pages().at(0), IuText(2561) + " " + LCase(IuText(7564))));
  // Clears the page printed above; otherwise the check for no paper pages could not hold.
  printer_->KillDoc();
  // The preview takes the printer's road: the same pages, nothing on paper.
  FillRoomTypes(6);
  popt().prints().preview = true;
  PreviewPage().SetScaleMode(scale_mode::Centimetres);
  PrintInternalUse();
  EXPECT_TRUE(Pages().empty());
  // Six room types make two pages. The first is finished when the second begins, and the second is
  // still the current page, so one finished page is right.
  EXPECT_EQ(PreviewPage().FinishedPages().size(), 1u);
  EXPECT_TRUE(HasText(PreviewPage().CurrentPage(), IuText(2562) + "2(2)"));
}

}  // namespace
}  // namespace qn7
