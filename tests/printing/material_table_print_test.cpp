// The material table printout on the recording printer: 70 rows a page under the page label and
// the four headings, a full page followed by one of headings only, rows at 3 + 0.35 r cm, the
// cells of each kind, an abort ending the job after the current row, and the page frame through
// the printing links when they are installed.
#include "printing/material_table_print.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "model/envelope/material_library.h"
#include "model/envelope/material_table_work.h"
#include "printing/recording_printer_fixture.h"
#include "results/output/result_output_links.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {
namespace {

constexpr double kMaterialTwipsPerCm = 1440.0 / 2.54;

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
    // The title (the page frame is not installed), the page label and the four headings.
    ASSERT_NE(Find(last, "Materialtabell"), nullptr);
    ASSERT_NE(Find(last, "Sida " + std::to_string(c.pages)), nullptr);
    for (const char* heading : {"Namn", "Typ", "Lambda", "Tjocklek"}) EXPECT_NE(Find(last, heading), nullptr) << heading;
    // Four cells a row: 6 + 4 x rows on the page.
    const int onLast = c.materials - 70 * static_cast<int>(c.pages - 1);
    EXPECT_EQ(last.size(), 6u + 4u * static_cast<std::size_t>(onLast));
  }
  EXPECT_EQ(printer_->Documents().size(), 5u);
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
  EXPECT_NEAR(row0->at.x, 2.0 * kMaterialTwipsPerCm, 0.5);
  EXPECT_NEAR(row0->at.y, 3.0 * kMaterialTwipsPerCm, 0.5);
  EXPECT_NEAR(row69->at.y, 27.15 * kMaterialTwipsPerCm, 0.5);
  // Position 70 is the first row of page 2.
  const std::vector<TextOp> second = TextsOf(Pages()[1]);
  const TextOp* row70 = Find(second, "70 M70");
  ASSERT_NE(row70, nullptr);
  EXPECT_NEAR(row70->at.y, 3.0 * kMaterialTwipsPerCm, 0.5);
  EXPECT_EQ(Find(first, "70 M70"), nullptr);
  // The cells of a row: kind at 10 cm, value at 13, thickness at 16; headings at 2.5 cm.
  const TextOp* kind = Find(second, "Värmeledande");
  const TextOp* value = Find(second, "0,5 [W/m,K]");
  const TextOp* mm = Find(second, "100 [mm]");
  ASSERT_NE(kind, nullptr);
  ASSERT_NE(value, nullptr);
  ASSERT_NE(mm, nullptr);
  EXPECT_NEAR(kind->at.x, 10.0 * kMaterialTwipsPerCm, 0.5);
  EXPECT_NEAR(value->at.x, 13.0 * kMaterialTwipsPerCm, 0.5);
  EXPECT_NEAR(mm->at.x, 16.0 * kMaterialTwipsPerCm, 0.5);
  EXPECT_NEAR(mm->at.y, 3.0 * kMaterialTwipsPerCm, 0.5);
  EXPECT_NEAR(Find(second, "Tjocklek")->at.y, 2.5 * kMaterialTwipsPerCm, 0.5);
  EXPECT_NEAR(Find(second, "Sida 2")->at.y, 2.0 * kMaterialTwipsPerCm, 0.5);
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
  // Title, label, four headings, then 4 + 3 + 3 + 4 cells.
  EXPECT_EQ(TextsOf(Pages().front()).size(), 6u + 14u);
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
  EXPECT_EQ(second.size(), 6u + 4u * 5u);
  // Nothing is left open: the next job starts on a page of its own.
  EXPECT_TRUE(printer_->FinishedPages().empty());
  EXPECT_TRUE(printer_->CurrentPage().ops.empty());
}

TEST_F(MaterialTablePrint, ThePageFrameComesFromThePrintingLinksWhenInstalled) {
  struct Prepared {
    Integer a;
    Long frame;
    Integer b;
    Long back;
  };
  std::vector<Prepared> prepared;
  std::vector<std::string> frames;
  std::vector<Integer> kinds;
  resultOutputLinks().PreparePrinter = [&](Integer a, Long frame, Integer b, Long back) {
    prepared.push_back({a, frame, b, back});
  };
  resultOutputLinks().PrintBlankett = [&](const std::string& title, Integer kind, const std::string& subtitle,
                                          Integer style) {
    frames.push_back(title + "|" + subtitle + "|" + std::to_string(style));
    kinds.push_back(kind);
  };
  PrintMaterialTable(Table(75));
  ASSERT_EQ(prepared.size(), 1u);
  EXPECT_EQ(prepared[0].a, 0);
  EXPECT_EQ(prepared[0].frame, 0xE0E0E0);
  EXPECT_EQ(prepared[0].b, 0);
  EXPECT_EQ(prepared[0].back, 0xFFFFFF);
  EXPECT_EQ(frames, (std::vector<std::string>{"Materialtabell||0", "Materialtabell||0"}));
  EXPECT_EQ(kinds, (std::vector<Integer>{0, 0}));
  // The title is the frame's: not printed a second time.
  EXPECT_EQ(Find(TextsOf(Pages().front()), "Materialtabell"), nullptr);
}

}  // namespace
}  // namespace qn7
