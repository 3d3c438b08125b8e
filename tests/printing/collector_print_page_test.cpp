// The solar collector's print page: the horizon-shading lines for each choice and working mode,
// and the compass names its views carry.
#include "printing/collector_print_page.h"

#include <gtest/gtest.h>

#include <string>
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
  EXPECT_EQ(CollectorPageTexts(page.Picture3()), (std::vector<std::string>{"Öster", "Väster"}));
  // Printing needs the page frame and the printer's preparation: without them nothing is sent.
  PrintCollectorPage(unit, 1);
  EXPECT_TRUE(printer_->Documents().empty());
}

// The body lands below the caller's frame: the panel at (1.6 cm, top), each view over it where it
// stands in the panel (plan 5700, side 7600 twips across, both 1300 down), all at their own size.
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
  } expected[] = {{1.6 * kCm, 4.5 * kCm, 9600, 7200},
                  {1.6 * kCm + 5700, 4.5 * kCm + 1300, 1600, 1600},
                  {1.6 * kCm + 7600, 4.5 * kCm + 1300, 1600, 1600}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(pictures[i].at.x, expected[i].x, 0.5) << i;
    EXPECT_NEAR(pictures[i].at.y, expected[i].y, 0.5) << i;
    EXPECT_NEAR(pictures[i].widthTwips, expected[i].w, 0.5) << i;
    EXPECT_NEAR(pictures[i].heightTwips, expected[i].h, 0.5) << i;
  }
  EXPECT_TRUE(printer_->Documents().empty());  // the caller ends the page
}

}  // namespace
}  // namespace qn7
