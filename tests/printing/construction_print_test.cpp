/*
 * Fills the shared building input, prints the construction page on a recording printer and checks
 * the numbers and texts by where they stand on the sheet, in centimetres. Most tests call
 * PrintConstruction directly, which leaves the page open, so those that print several cases drop
 * the document before each new one. The last test goes through the sheet selection instead, and
 * there the document is finished.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/geometry/omgivning.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "printing/construction_print.h"
#include "printing/print_job.h"
#include "printing/print_target.h"
#include "printing/printout_fixture.h"
#include "settings/language_texts.h"

namespace qn7 {
namespace {

// Rows stand at 6.7 + 0.6 row cm; the envelope's five columns are 2.2 cm wide from 7 cm.
double RowTop(int row) { return 6.7 + 0.6 * row; }
// Columns count from 0: the fifth, column 4, starts at 7 + 2.2 x 4 = 15.8 cm and ends at 18, where
// the units begin.
double ColumnLeft(int column) { return 7 + 2.2 * column; }

class ConstructionPrintTest : public test::PrintoutTest {
 protected:
  void SetUp() override {
    PrintoutTest::SetUp();
    for (const auto& [n, text] : std::vector<std::pair<Integer, std::string>>{
             {1776, "Ja"}, {1777, "Nej"}, {2511, "Medelrumshöjd"}, {2521, "Brytpunkter"}, {2522, "Varm: "},
             {2523, "Kall: "}, {2529, "Standard"}, {2525, "Da: "}})
      popt().Language().SetStrings(n, text);
  }
  // The selection test installs printouts in shared state, so they are cleared here before the
  // base fixture is torn down.
  void TearDown() override {
    sheetPrintouts() = {};
    PrintoutTest::TearDown();
  }
  // The band searched is 0.55 cm high, less than the 0.6 cm between rows, so a neighbouring row's
  // number is not picked up. Row 1 is searched from 7.25 to 7.8 cm. The result is empty when the
  // cell holds no number.
  std::optional<double> Cell(int row, int column) const {
    return NumberIn(ColumnLeft(column), ColumnLeft(column) + 2.2, RowTop(row) - 0.05, RowTop(row) + 0.5);
  }
  std::vector<std::string> Texts(int row, double x1, double x2) const {
    return TextsIn(x1, x2, RowTop(row) - 0.05, RowTop(row) + 0.5);
  }
};

TEST_F(ConstructionPrintTest, TheEnvelopeTableHasADirectionAColumnAndTheRoofInTheFifth) {
  BvInput& bv = Bv();
  const Single walls[4] = {30, 40, 50, 60};
  for (int i = 0; i <= 3; ++i) {
    bv.Bv_Wall.at(i, 0) = walls[i];
    bv.Bv_Window.at(i, 0) = static_cast<Single>(i + 1);
    bv.Bv_ShadeOnTemp.at(i + 1, 0) = static_cast<Single>(10 + i);
    bv.Bv_PortArea.at(i) = 2;
  }
  bv.Bv_Roof.at(0) = 200;
  // Element 0 is expected in the wall row's fifth column, element 3 in the window row's.
  bv.Bv_Roof.at(3) = 9;
  bv.Bv_ShadeOnTemp.at(0, 0) = -99;  // the roof column's: blank
  Lv().Lv_InternalShade = 1;
  PrintConstruction();
  EXPECT_TRUE(boxes_.Prompts().empty());
  for (int i = 0; i <= 3; ++i) {
    EXPECT_EQ(Cell(1, i), walls[i]) << i;
    EXPECT_EQ(Cell(4, i), i + 1) << i;
    EXPECT_EQ(Cell(12, i), 10 + i) << i;  // the shading tables read direction i at i + 1
  }
  EXPECT_EQ(Cell(1, 4), 200);
  EXPECT_EQ(Cell(4, 4), 9);
  EXPECT_FALSE(Cell(12, 4).has_value());  // -99 prints no value
  EXPECT_FALSE(Cell(16, 4).has_value());  // the doors have no fifth column
  // The one internal shading value in all five columns.
  EXPECT_EQ(Texts(9, 7, 18), std::vector<std::string>(5, "Ja"));
  EXPECT_EQ(Texts(1, 18, 19.5), std::vector<std::string>{"[m²]"});
  EXPECT_TRUE(printer_->Documents().empty());  // the caller ends the page
}

TEST_F(ConstructionPrintTest, TheMeanRoomHeightIsTheVolumeOverTheFloorArea) {
  struct Case {
    Single area, volume;
    std::optional<double> height;
    const char* unit;
  } cases[] = {{400, 1200, 3.0, "[m]"}, {0, 1200, std::nullopt, "[?]"}};
  // 1200 / 400 gives 3.0 with the unit [m]. A zero area must print no number at all, which the
  // empty optional demands, and [?] as its unit.
  for (const Case& c : cases) {
    printer_->KillDoc();
    Bv().Bv_Totalyta = c.area;
    Bv().Bv_VOLYM = c.volume;
    PrintConstruction();
    EXPECT_TRUE(boxes_.Prompts().empty());
    EXPECT_EQ(NumberIn(7, 9, RowTop(21) - 0.05, RowTop(21) + 0.5), c.height) << c.area;
    EXPECT_EQ(Texts(21, 9, 10.5), std::vector<std::string>{c.unit}) << c.area;
  }
}

TEST_F(ConstructionPrintTest, TheShadingNoteFollowsTheFacadesAndTheirSettings) {
  struct Case {
    const char* what;
    Integer shadedFacade;  // index of Bl_Avskuggning set, -1 none
    Single warm;
    bool note, standard;
  } cases[] = {
      {"no facade shaded", -1, -99, false, false},
      {"only the roof column", 4, -99, false, false},
      {"standard settings", 2, -99, true, true},
      {"own settings", 0, 12.5f, true, false},
  };
  for (const Case& c : cases) {
    printer_->KillDoc();
    ResetAllState();
    // Run again after the reset so that the language texts the page looks up are in place for this
    // case.
    SetUp();
    BvInput& bv = Bv();
    if (c.shadedFacade >= 0) Bl().Bl_Avskuggning.at(c.shadedFacade) = 1;
    // Row 1 belongs to direction 0, whichever facade the case shades. Column 0 holds the warm
    // value and column 1 the cold one; -99 stands for no value.
    bv.Bv_ShadeOnTemp.at(1, 0) = c.warm;
    bv.Bv_ShadeOnTemp.at(1, 1) = -99;
    bv.Bv_ShadeFaktorDiff.at(1, 0) = 1;
    bv.Bv_ShadeFaktorDiff.at(1, 1) = 1;
    bv.Bv_ShadeFaktorDir.at(1, 0) = 1;
    bv.Bv_ShadeFaktorDir.at(1, 1) = 0;
    PrintConstruction();
    EXPECT_EQ(CountOf("Standard"), c.standard ? 1 : 0) << c.what;
    // The two forms of the note exclude each other: a shaded facade gives either the standard word
    // or the break points, and no shaded facade gives neither.
    EXPECT_EQ(CountOf("Brytpunkter"), c.note && !c.standard ? 1 : 0) << c.what;
    if (c.note && !c.standard) {
      // The text, the number with the system's decimal sign and the unit, without blanks.
      std::optional<CanvasPoint> at = WhereIs("Varm: 12.5°C");
      if (!at) at = WhereIs("Varm: 12,5°C");
      ASSERT_TRUE(at.has_value());
      EXPECT_NEAR(at->x, 7.5, 0.3);
      // Centred on the middle line of its field, T + 0.1 .. T + 0.7.
      EXPECT_NEAR(at->y, kConstructionShadingNoteTop + 0.1, 0.25);
      EXPECT_EQ(CountOf("Da: 1"), 1);
      // The note lies under the last row of the lower blocks (26, at 22.3 .. 22.8 cm).
      EXPECT_GT(kConstructionShadingNoteTop, RowTop(26) + 0.5);
    }
  }
}

TEST_F(ConstructionPrintTest, TheSelectionsConstructionSheetPrintsThePage) {
  Bv().Bv_Totalyta = 400;
  InstallBuiltSheetPrintouts();
  SetSheetSelected(14, 1);
  PrintSelectedSheets();
  ASSERT_EQ(printer_->Documents().size(), 1u);
  ASSERT_EQ(printer_->Documents()[0].pages.size(), 1u);
  bool area = false;
  // The base class is named because this fixture's own Texts, which takes a row, hides the one
  // without arguments. Matching only the start accepts 400 with anything printed after it.
  for (const TextOp& t : RecordingPrinterTest::Texts()) area = area || t.text.rfind("400", 0) == 0;
  EXPECT_TRUE(area);
}

}  // namespace
}  // namespace qn7
