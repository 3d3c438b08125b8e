/*
 * Prints the list of extra electricity users to a recording printer and checks page breaks, texts,
 * units and totals by their place in centimetres. PrintExtraElectrical(0) takes the dialog's
 * working list and PrintExtraElectrical(1) the stored one, so the helpers fill them separately,
 * with names starting in w or s to show which list reached the page. Both lists are program-wide
 * state, as are the links through which the sheets and the dialog reach the printout; a test
 * installs the links before it uses them and TearDown clears them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dialog_print_links.h"
#include "dialogs/loads/extra_el_dialog.h"
#include "model/input/bv_input.h"
#include "model/loads/extra_electricity_users.h"
#include "printing/extra_el_print.h"
#include "printing/print_job.h"
#include "printing/printing_links.h"
#include "printing/printout_fixture.h"
#include "settings/language_texts.h"

namespace qn7 {
namespace {

// Expected texts are looked up by number in the program's own language table, so the tests hold no
// wording of their own.
std::string EeText(Integer n) { return popt().Language().Strings(n); }

class ExtraElPrintTest : public test::PrintoutTest {
 protected:
  void TearDown() override {
    // The install calls fill program-wide tables; left filled, they would carry over into the next
    // test.
    extraElLinks() = {};
    sheetPrintouts() = {};
    PrintoutTest::TearDown();
  }
  // Sets the count and the first n entries only. Entries from a longer earlier fill stay behind
  // the count, so a printout that ran past it would show them.
  static void FillWork(int n) {
    ExtraElWork().Bv_Antal_ExtraElEdit = static_cast<Integer>(n);
    for (int i = 0; i < n; ++i) ExtraElWork().Bv_ExtraElEdit.at(i) = ExtraElUser("w" + std::to_string(i));
  }
  static void FillStored(int n) {
    Bv().Bv_Antal_ExtraEl = static_cast<Integer>(n);
    for (int i = 0; i < n; ++i) Bv().Bv_ExtraEl.at(i) = ExtraElUser("s" + std::to_string(i));
  }
  // One user draws 2 kW for 1000 hours, 2 MWh a year, so n users give 2n both as energy and as
  // power.
  static ExtraElRecord ExtraElUser(const std::string& name) {
    ExtraElRecord r;
    r.Beskriv = name;
    r.Antal = 1;
    r.Drifttid = 1000;
    r.Effekt = 2;
    return r;
  }
};

TEST_F(ExtraElPrintTest, TheListRunsOverPagesOfItsKindsLengthWithTheSameTotalsOnEveryPage) {
  struct Case {
    Integer kind;
    int users;
    int pages;
    double top;           // of the table
    // A page that fills up exactly is followed by one with no lines: 70 users of kind 0 give 70 /
    // 70 + 1 = 2 pages, 69 give one. Kind 1 does the same at 60.
    int lastPageFirst;    // index of the first line on the last page; -1 none
  } cases[] = {
      {0, 0, 1, 2.5, -1}, {0, 69, 1, 2.5, 0}, {0, 70, 2, 2.5, -1}, {0, 71, 2, 2.5, 70},
      {1, 60, 2, 6, -1},  {1, 61, 2, 6, 60},
  };
  for (const Case& c : cases) {
    printer_->KillDoc();
    // The other list keeps what an earlier case left. When kind 1 runs with 60 users the dialog's
    // list still holds 71, so reading the wrong one would show in the totals.
    c.kind == 0 ? FillWork(c.users) : FillStored(c.users);
    PrintExtraElectrical(c.kind);
    const std::vector<CanvasPage> pages = Pages();
    ASSERT_EQ(pages.size(), static_cast<size_t>(c.pages)) << c.kind << " " << c.users;
    // Every user: 2 kW, 1000 h: 2 MWh a year.
    const std::string totals = EeText(1105) + std::to_string(2 * c.users) + EeText(1106) +
                               std::to_string(2 * c.users) + " kW";
    const int onLast = c.lastPageFirst < 0 ? 0 : c.users - c.lastPageFirst;
    for (int p = 0; p < c.pages; ++p) {
      const std::string title = c.pages == 1 ? EeText(817)
                                             : EeText(2689) + std::to_string(p + 1) + " (" + std::to_string(c.pages) + ")";
      EXPECT_TRUE(HasText(pages[p], title)) << title;
      EXPECT_EQ(CountIn(pages[p], EeText(989), 18, c.top, 1.7, 0.6), 1);
      // The totals follow the last line of each page. A full page of either kind puts them at the
      // same height: 2.5 + 0.35 * 72 and 6 + 0.35 * 62 are both 27.7 cm.
      const int lines = p + 1 < c.pages ? (c.kind == 0 ? 70 : 60) : onLast;
      EXPECT_EQ(CountIn(pages[p], totals, 1.5, c.top + 0.35 * (lines + 2), 17, 0.6), 1) << c.users << " p" << p;
    }
    if (c.lastPageFirst >= 0) {
      // The first line of the last page: its index over the whole list, 0.35 cm under the heads.
      EXPECT_EQ(CountIn(pages.back(), std::to_string(c.lastPageFirst), 1.5, c.top + 0.35, 0.5, 0.6), 1);
    }
  }
  EXPECT_TRUE(boxes_.Records().empty());
}

TEST_F(ExtraElPrintTest, EachKindOfInputShowsItsDataWithUnitsAndTotalsAddEnergyAndPower) {
  FillStored(4);
  // The records lie side by side, so the pointer to the first reaches all four.
  ExtraElRecord* u = &Bv().Bv_ExtraEl.at(0);
  u[0].typ = 0, u[0].Data_1 = 1.5f, u[0].Effekt = 1.5f, u[0].Drifttid = 2000;
  u[1].typ = 1, u[1].Data_1 = 4, u[1].Data_2 = 0.5f, u[1].Effekt = 2, u[1].Drifttid = 1000;
  u[2].typ = 2, u[2].Data_1 = 200, u[2].Data_2 = 1.5f, u[2].Data_3 = 60, u[2].Effekt = 4.5f, u[2].Drifttid = 100;
  // A type without a layout of its own is printed raw, as Datatyp=5 and D3=9. Its power of 0 keeps
  // it out of both totals although its 1000 hours remain.
  u[3].typ = 5, u[3].Data_1 = 7, u[3].Data_2 = 8, u[3].Data_3 = 9, u[3].Effekt = 0;
  PrintExtraElectrical(1);
  const CanvasPage page = Pages().at(0);
  const double y = 6 + 0.35;
  EXPECT_EQ(CountIn(page, EeText(2693) + "1.5 [kW]", 9.5, y, 1, 0.3), 1);
  EXPECT_EQ(CountIn(page, "1 [st]", 7, y, 1, 0.3), 1);
  EXPECT_EQ(CountIn(page, "2000 [tim]", 8, y, 1, 0.3), 1);
  EXPECT_EQ(CountIn(page, EeText(2694) + "0.5 [-]", 12.7, y + 0.35, 1, 0.3), 1);
  EXPECT_EQ(CountIn(page, EeText(2695) + "200 [pa]", 9.5, y + 0.7, 1, 0.3), 1);
  EXPECT_EQ(CountIn(page, EeText(1286) + "1.5 [m3/s]", 12.7, y + 0.7, 1, 0.3), 1);
  EXPECT_EQ(CountIn(page, EeText(2698) + "60 [%]", 15.5, y + 0.7, 1, 0.3), 1);
  EXPECT_EQ(CountIn(page, "4.5 [kW]", 18, y + 0.7, 1, 0.3), 1);
  EXPECT_EQ(CountIn(page, "Datatyp=5", 10, y + 1.05, 1, 0.3), 1);
  EXPECT_EQ(CountIn(page, "D3=9", 16, y + 1.05, 1, 0.3), 1);
  // 1.5·2000 + 2·1000 + 4.5·100 kWh = 5.45 MWh; 1.5 + 2 + 4.5 = 8 kW.
  EXPECT_EQ(CountIn(page, EeText(1105) + "5.45" + EeText(1106) + "8 kW", 1.5, 6 + 0.35 * 6, 17, 0.3), 1);
}

TEST_F(ExtraElPrintTest, TheSheetsCountThePagesTheyPrintFromTheStoredListAndAutoSkipsAnEmptyOne) {
  InstallPrintingLinks();
  // An empty list has no users' pages, yet its sheet counts one page unless the second argument is
  // 1, which makes it 0. Otherwise the count is users / 60 + 1, so 59 gives 1 and 60 gives 2.
  struct Case {
    int users;
    int pageCount;   // users' pages
    double sheet;    // the sheet's count without Auto
  } cases[] = {{0, 0, 1}, {1, 1, 1}, {59, 1, 1}, {60, 2, 2}, {101, 2, 2}};
  for (const Case& c : cases) {
    FillStored(c.users);
    FillWork(200);  // the dialog's list does not count for the sheets
    EXPECT_EQ(ExtraElPageCount(), c.pageCount) << c.users;
    EXPECT_EQ(SheetPageCount(19, 0), c.sheet) << c.users;
    EXPECT_EQ(SheetPageCount(25, 1), c.users == 0 ? 0 : c.sheet) << c.users;
  }
  // A job of sheet 19 over 61 stored users: two numbered pages in one document.
  FillStored(61);
  // The dialog's list still holds 200 users here, so two pages with s60 alone on the second can
  // come only from the stored list.
  SetSheetSelected(19, 1);
  PrintSelectedSheets();
  ASSERT_EQ(printer_->Documents().size(), 1u);
  const std::vector<CanvasPage>& pages = printer_->Documents().back().pages;
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_TRUE(HasText(pages[1], "s60"));
  EXPECT_TRUE(HasText(pages[1], "QN7 2017 sida 2 (2)"));
}

TEST_F(ExtraElPrintTest, TheDialogsPrintIsAJobOfItsOwnAndThePreviewShowsTheList) {
  InstallDialogPrintLinks();
  FillWork(3);
  ASSERT_TRUE(extraElLinks().PrintExtraElectrical);
  extraElLinks().PrintExtraElectrical(0);
  ASSERT_EQ(printer_->Documents().size(), 1u);  // the document reaches the printer
  EXPECT_TRUE(HasText(printer_->Documents().back().pages.at(0), "w2"));
  // The flag turns the same call towards the preview page; the printer's count staying at 1 shows
  // that nothing more went to paper.
  popt().prints().preview = true;
  PreviewPage().SetScaleMode(scale_mode::Centimetres);
  PrintExtraElectrical(0);
  EXPECT_TRUE(HasText(PreviewPage().CurrentPage(), "w2"));
  EXPECT_EQ(printer_->Documents().size(), 1u);
}

}  // namespace
}  // namespace qn7
