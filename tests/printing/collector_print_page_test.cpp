// The solar collector's print page: the horizon-shading lines for each choice and working mode,
// and the compass names its views carry.
#include "printing/collector_print_page.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "model/shading/shading_factor.h"
#include "model/shading/shading_factor_data.h"
#include "model/supply/production_unit.h"
#include "printing/recording_printer_fixture.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/source_tree_language.h"

namespace qn7 {
namespace {

class CollectorPrintPage : public test::RecordingPrinterTest {
 protected:
  void SetUp() override {
    RecordingPrinterTest::SetUp();
    ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
  }
};

TEST_F(CollectorPrintPage, TheShadingLinesFollowTheChoiceAndTheHorizonsWorkingMode) {
  auto part = ShadingFactorData::New();
  part->TopAngleHigh = 12.5f;
  BuildingHorizon().SetPart(0, part);
  CollectorHorizon().SetPart(0, ShadingFactorData::New());
  struct Case {
    Integer choice;
    Integer buildingMode;
    Integer collectorMode;
    const char* text;
    const char* detail;
  };
  const Case cases[] = {
      {0, 1, 1, "Ingen horisontavskärmning", ""},
      {1, 1, 0, "Samma horisontavskärmning som för byggnad", "Horisontal avskärmning är 12.5 grader"},
      {1, 0, 1, "Samma horisontavskärmning som för byggnad",
       "Se data för avskärming under utskrift av Horisontavskärmning för byggnad"},
      {2, 1, 1, "Egen angiven horisontavskärmning", "Horisontal avskärmning är 0 grader"},
      {2, 1, 0, "Egen angiven horisontavskärmning",
       "Se data för avskärming under utskrift av Horisontavskärmning för solfångare"},
  };
  for (const Case& c : cases) {
    BuildingHorizon().WorkingMode = c.buildingMode;
    CollectorHorizon().WorkingMode = c.collectorMode;
    EXPECT_EQ(CollectorShadingText(c.choice), c.text) << c.choice;
    EXPECT_EQ(CollectorShadingDetail(c.choice), c.detail) << c.choice << " " << c.buildingMode << c.collectorMode;
  }
}

std::vector<std::string> CollectorPageTexts(const RecordingCanvas& canvas) {
  std::vector<std::string> texts;
  for (const CanvasOp& op : canvas.Ops())
    if (const auto* t = std::get_if<TextOp>(&op)) texts.push_back(t->text);
  return texts;
}

TEST_F(CollectorPrintPage, TheViewsNameTheirCompassDirections) {
  PrimärEnergiUnits unit;
  unit.SolarDirection = 90;  // facing west
  unit.SolarInClin = 30;
  PrintPrimEnergySolar page;
  page.DrawData(unit, 1);
  EXPECT_EQ(CollectorPageTexts(page.Picture2()), (std::vector<std::string>{"Norr", "Söder"}));
  // The side view names the sector faced at its left (0..975 twips), the opposite one from 1440.
  std::vector<std::pair<std::string, double>> side;
  for (const CanvasOp& op : page.Picture3().Ops())
    if (const auto* t = std::get_if<TextOp>(&op)) side.emplace_back(t->text, t->at.x);
  ASSERT_EQ(side.size(), 2u);
  EXPECT_EQ(side[0].first, "Väster");
  EXPECT_LT(side[0].second, 975);
  EXPECT_EQ(side[1].first, "Öster");
  EXPECT_GE(side[1].second, 1440);
  // Printing needs the page frame and the printer's preparation: without them nothing is sent.
  PrintCollectorPage(unit, 1);
  EXPECT_TRUE(printer_->Documents().empty());
}

// The body lands below the caller's frame: the panel (10335 x 9255 twips) at (1.6 cm, top), each
// view over it where it stands in the panel (plan 360, side 3120 twips across, both 4920 down),
// all at their own size.
TEST_F(CollectorPrintPage, TheBodyPrintsThePanelWithItsViewsAtTheirPlacesInIt) {
  constexpr double kCm = 1440.0 / 2.54;
  printer_->SetScaleMode(scale_mode::Centimetres);
  popt().prints().Scale_X1 = 1;
  popt().prints().Scale_Y1 = 1;
  PrimärEnergiUnits unit;
  unit.SolarDirection = 0;
  unit.SolarInClin = 45;
  PrintPrimEnergySolar page;
  page.PrintData(unit, 2, 4.5f);
  std::vector<PictureOp> pictures;
  for (const CanvasOp& op : printer_->CurrentPage().ops)
    if (const auto* p = std::get_if<PictureOp>(&op)) pictures.push_back(*p);
  ASSERT_EQ(pictures.size(), 3u);
  const struct {
    double x, y, w, h;
  } expected[] = {{1.6 * kCm, 4.5 * kCm, 10335, 9255},
                  {1.6 * kCm + 360, 4.5 * kCm + 4920, 2535, 2415},
                  {1.6 * kCm + 3120, 4.5 * kCm + 4920, 2415, 2415}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(pictures[i].at.x, expected[i].x, 0.5) << i;
    EXPECT_NEAR(pictures[i].at.y, expected[i].y, 0.5) << i;
    EXPECT_NEAR(pictures[i].widthTwips, expected[i].w, 0.5) << i;
    EXPECT_NEAR(pictures[i].heightTwips, expected[i].h, 0.5) << i;
  }
  EXPECT_TRUE(printer_->Documents().empty());  // the caller ends the page
}

// The panel's cells stand where the design puts them and say what the unit holds: the identity
// and name, the area as its own decimals, direction and tilt as whole degrees, six collector
// values (the seventh never), ten computed figures with their units, and the shading lines; a
// unit without shading after one with it prints an empty second line.
TEST_F(CollectorPrintPage, ThePanelShowsTheUnitInItsDesignedCells) {
  auto part = ShadingFactorData::New();
  part->TopAngleHigh = 15;
  BuildingHorizon().SetPart(0, part);
  BuildingHorizon().WorkingMode = 1;
  PrimärEnergiUnits unit;
  unit.Name = "Taket";
  unit.SolarArea = 12.25f;
  unit.SolarDirection = 15;
  unit.SolarInClin = 45;
  unit.SolarMediaMass = 4.75f;     // parameter 6, shown
  unit.SolarOptimation = 0.375f;  // parameter 7, never shown
  unit.UseHorisont = 1;
  PrintPrimEnergySolar page;
  page.DrawData(unit, 2);
  struct Cell {
    std::string text;
    double left, right, top;  // the cell's edges, twips in the panel
  };
  const auto cells = [&] {
    std::vector<TextOp> texts;
    const Picture panel = page.Solarcollector();
    EXPECT_DOUBLE_EQ(panel.widthTwips, 10335);
    EXPECT_DOUBLE_EQ(panel.heightTwips, 9255);
    for (const CanvasOp& op : panel.drawing->ops)
      if (const auto* t = std::get_if<TextOp>(&op)) texts.push_back(*t);
    return texts;
  };
  const auto findIn = [](const std::vector<TextOp>& texts, const Cell& c) {
    for (const TextOp& t : texts)
      if (t.text == c.text && t.at.x >= c.left && t.at.x < c.right && std::abs(t.at.y - c.top) < 1) return true;
    return false;
  };
  const std::vector<TextOp> texts = cells();
  const Cell expected[] = {
      {"Enhet nr 2", 2280, 9975, 120},
      {"Solfångare Taket", 360, 9855, 360},
      {"12.25", 5280, 6495, 840},
      {"[m²]", 6600, 9900, 840},
      {"15", 5280, 6495, 1200},
      {"45", 5280, 6495, 1560},
      {"4.75", 5280, 6495, 1920 + 5 * 360},
      {"Beräknad", 8280, 9255, 4560},  // two lines in its 975 x 495 cell
      {"[W/m²]", 9360, 10335, 5040},
      {"[MWh]", 9360, 10335, 7440},
      {"Samma horisontavskärmning som för byggnad", 480, 5055, 8280},
      {"Horisontal avskärmning är 15 grader", 480, 9975, 8640},
      {"vy från ovan", 360, 2895, 7440},
      {"vy från sidan", 3120, 5535, 7440},
  };
  for (const Cell& c : expected) EXPECT_TRUE(findIn(texts, c)) << c.text;
  for (const TextOp& t : texts) {
    EXPECT_NE(t.text, "0.375");
    EXPECT_FALSE(t.at.y >= 1920 + 6 * 360 - 1 && t.at.y < 1920 + 6 * 360 + 285 && t.at.x >= 5280 && t.at.x < 6495)
        << "the seventh parameter's cell: " << t.text;
  }
  int figures = 0;
  for (const TextOp& t : texts) figures += t.at.x >= 8280 && t.at.x < 9255 && t.at.y >= 5040 && t.at.y <= 7440 ? 1 : 0;
  EXPECT_EQ(figures, 10);

  unit.UseHorisont = 0;
  page.DrawData(unit, 2);
  const std::vector<TextOp> after = cells();
  EXPECT_TRUE(findIn(after, {"Ingen horisontavskärmning", 480, 5055, 8280}));
  for (const TextOp& t : after) EXPECT_FALSE(std::abs(t.at.y - 8640) < 1) << t.text;
}

}  // namespace
}  // namespace qn7
