// The material table printout on the recording printer: 70 rows a page under the page frame, the
// page label and the four headings, a full page followed by one of headings only, rows at
// 3 + 0.35 r cm, the cells of each kind, an abort ending the job after the current row.
#include "printing/material_table_print.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "model/envelope/material_library.h"
#include "model/envelope/material_table_work.h"
#include "printing/print_target.h"
#include "printing/recording_printer_fixture.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {
namespace {

class MaterialTablePrint : public test::RecordingPrinterTest {
 protected:
  void SetUp() override {
    RecordingPrinterTest::SetUp();
    Language& t = popt().Language();
    t.SetStrings(681, "Materialtabell");
    t.SetStrings(682, "Sida ");
    t.SetStrings(683, "Namn");
    t.SetStrings(684, "Typ");
    t.SetStrings(685, "&Lambda");  // shared with a caption: printed without its mark
    t.SetStrings(686, "Tjocklek");
    t.SetStrings(687, "Värmeledande");
    t.SetStrings(675, "Luftspalt");
    t.SetStrings(690, "Fixt värmemotstånd");
  }
  // A working copy of n materials "M0" .. of kind 0, 0.5 W/mK, 100 mm.
  static MaterialTableWork Table(int n) {
    MaterialLibrary lib;
    for (int p = 0; p < n; ++p) {
      MaterialSpec& m = lib.Lists(p);
      m.Name = "M" + std::to_string(p);
      m.Lambda = 0.5f;
      m.Thickness = 100;
    }
    lib.NrOfMaterial = static_cast<Integer>(n);
    MaterialTableWork w;
    w.Load(lib);
    return w;
  }
  static std::vector<TextOp> TextsOf(const CanvasPage& page) {
    std::vector<TextOp> texts;
    for (const CanvasOp& op : page.ops)
      if (const auto* t = std::get_if<TextOp>(&op)) texts.push_back(*t);
    return texts;
  }
  static const TextOp* Find(const std::vector<TextOp>& texts, const std::string& text) {
    for (const TextOp& t : texts)
      if (t.text == text) return &t;
    return nullptr;
  }
  const std::vector<CanvasPage>& Pages() const { return printer_->Documents().back().pages; }
  // Whether a text starts in the cell at page (x, y) cm: a small margin in, within its height.
  bool InCell(const TextOp* t, double x, double y) const {
    if (t == nullptr) return false;
    double x0 = x, x1 = x + 0.5, y0 = y - 0.05, y1 = y + 0.6;
    return t->at.x >= printer_->ToTwipsX(DeviceX(x0)) && t->at.x <= printer_->ToTwipsX(DeviceX(x1)) &&
           t->at.y >= printer_->ToTwipsY(DeviceY(y0)) && t->at.y <= printer_->ToTwipsY(DeviceY(y1));
  }
  // The row cells of a page: the name cells "<position> <name>".
  static std::size_t RowsOn(const std::vector<TextOp>& texts) {
    std::size_t n = 0;
    for (const TextOp& t : texts) n += t.text.size() > 2 && t.text[0] >= '0' && t.text[0] <= '9' && t.text.find(" M") != std::string::npos;
    return n;
  }

  ScopedLocaleSigns signs_{swedishLocaleSigns()};
};

TEST_F(MaterialTablePrint, PagesHoldSeventyRowsAndAFullPageIsFollowedByHeadingsOnly) {
  struct Case {
    int materials;
    std::size_t pages;
  };
  // floor(n / 70) + 1 pages.
  for (const Case c : {Case{0, 1}, Case{69, 1}, Case{70, 2}, Case{71, 2}, Case{140, 3}}) {
    SCOPED_TRACE(c.materials);
    EXPECT_EQ(PrintMaterialTable(Table(c.materials)), c.materials);
    ASSERT_EQ(Pages().size(), c.pages);
    const std::vector<TextOp> last = TextsOf(Pages().back());
    // The frame's title, the page label and the four headings.
    ASSERT_NE(Find(last, "Materialtabell"), nullptr);
    ASSERT_NE(Find(last, "Sida " + std::to_string(c.pages)), nullptr);
    for (const char* heading : {"Namn", "Typ", "Lambda", "Tjocklek"}) EXPECT_NE(Find(last, heading), nullptr) << heading;
    const int onLast = c.materials - 70 * static_cast<int>(c.pages - 1);
    EXPECT_EQ(RowsOn(last), static_cast<std::size_t>(onLast));
  }
  EXPECT_EQ(printer_->Documents().size(), 5u);  // each print one job
}

TEST_F(MaterialTablePrint, RowsStandAtThreeCentimetresPlusAStepOfZeroPointThirtyFive) {
  PrintMaterialTable(Table(71));
  ASSERT_EQ(Pages().size(), 2u);
  const std::vector<TextOp> first = TextsOf(Pages()[0]);
  // Row 0 at 3 cm; the last row of a full page, r = 69, at 3 + 0.35 x 69 = 27.15 cm.
  const TextOp* row0 = Find(first, "0 M0");
  const TextOp* row69 = Find(first, "69 M69");
  ASSERT_NE(row0, nullptr);
  ASSERT_NE(row69, nullptr);
  EXPECT_TRUE(InCell(row0, 2, 3));
  EXPECT_TRUE(InCell(row69, 2, 27.15));
  // Position 70 is the first row of page 2.
  const std::vector<TextOp> second = TextsOf(Pages()[1]);
  const TextOp* row70 = Find(second, "70 M70");
  EXPECT_TRUE(InCell(row70, 2, 3));
  EXPECT_EQ(Find(first, "70 M70"), nullptr);
  // The cells of a row: kind at 10 cm, value at 13, thickness at 16; headings at 2.5 cm.
  EXPECT_TRUE(InCell(Find(second, "Värmeledande"), 10, 3));
  EXPECT_TRUE(InCell(Find(second, "0,5 [W/m,K]"), 13, 3));
  EXPECT_TRUE(InCell(Find(second, "100 [mm]"), 16, 3));
  EXPECT_TRUE(InCell(Find(second, "Tjocklek"), 16, 2.5));
  EXPECT_TRUE(InCell(Find(second, "Sida 2"), 2, 2));
  EXPECT_EQ(row0->font.size, 8.0);
}

TEST_F(MaterialTablePrint, EachKindPrintsItsOwnCells) {
  MaterialLibrary lib;
  const struct {
    const char* name;
    Integer kind;
    Single value;
    Single mm;
  } materials[] = {{"Tegel", 0, 0.6f, 120}, {"Spalt", -1, 0, 25}, {"Skiva R", 2, 0.18f, 25}, {"Okänd", 7, 1.5f, 3}};
  for (int p = 0; p < 4; ++p) {
    lib.Lists(p).Name = materials[p].name;
    lib.Lists(p).Types = materials[p].kind;
    lib.Lists(p).Lambda = materials[p].value;
    lib.Lists(p).Thickness = materials[p].mm;
  }
  lib.NrOfMaterial = 4;
  MaterialTableWork w;
  w.Load(lib);
  struct Expected {
    const char* name;
    const char* kind;
    const char* value;
    const char* thickness;
  };
  // An air gap has no value, a fixed resistance no thickness, an unknown kind its number.
  const Expected expected[] = {{"0 Tegel", "Värmeledande", "0,6 [W/m,K]", "120 [mm]"},
                               {"1 Spalt", "Luftspalt", "", "25 [mm]"},
                               {"2 Skiva R", "Fixt värmemotstånd", "0,18 [m²/W]", ""},
                               {"3 Okänd", "7", "1,5", "3"}};
  for (int p = 0; p < 4; ++p) {
    const MaterialPrintCells cells = MaterialPrintCellsOf(p, w.Row(p));
    EXPECT_EQ(cells.name, expected[p].name);
    EXPECT_EQ(cells.kind, expected[p].kind);
    EXPECT_EQ(cells.value, expected[p].value);
    EXPECT_EQ(cells.thickness, expected[p].thickness);
  }
  PrintMaterialTable(w);
  // An air gap prints no value cell, a fixed resistance no thickness cell.
  const std::vector<TextOp> page = TextsOf(Pages().front());
  EXPECT_NE(Find(page, "25 [mm]"), nullptr);
  EXPECT_NE(Find(page, "0,18 [m²/W]"), nullptr);
  EXPECT_EQ(Find(page, ""), nullptr);
}

TEST_F(MaterialTablePrint, AnAbortEndsTheJobAfterTheCurrentRowKeepingWhatWasPrinted) {
  int rows = 0;
  // The abort button is pressed while row 74 (page 2) is printed.
  const int printed = PrintMaterialTable(Table(100), [&rows] { return ++rows == 75; });
  EXPECT_EQ(printed, 75);
  ASSERT_EQ(printer_->Documents().size(), 1u);
  ASSERT_EQ(Pages().size(), 2u);
  const std::vector<TextOp> second = TextsOf(Pages()[1]);
  EXPECT_NE(Find(second, "74 M74"), nullptr);
  EXPECT_EQ(Find(second, "75 M75"), nullptr);
  EXPECT_EQ(RowsOn(second), 5u);
  // Nothing is left open: the next job starts on a page of its own.
  EXPECT_TRUE(printer_->FinishedPages().empty());
  EXPECT_TRUE(printer_->CurrentPage().ops.empty());
}

TEST_F(MaterialTablePrint, ThePrinterIsPreparedOnceAndEveryPageHasItsFrame) {
  PrintMaterialTable(Table(75));
  EXPECT_GT(popt().prints().Scale_X1, 0);  // the scales of the preparation
  ASSERT_EQ(Pages().size(), 2u);
  for (const CanvasPage& page : Pages()) {
    int titles = 0;
    for (const TextOp& t : TextsOf(page)) titles += t.text == "Materialtabell";
    EXPECT_EQ(titles, 1);  // the frame's, not printed a second time
  }
}

}  // namespace
}  // namespace qn7
