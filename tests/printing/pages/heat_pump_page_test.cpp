// The heat-pump unit page: the values from the unit (power limits, energy row, priority line),
// the three blocks stacked 0.1 cm apart under the frame, and the temperature diagram's curves.
#include "printing/pages/heat_pump_page.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "model/supply/production_unit.h"
#include "runtime/convert.h"
#include "printing/printout_fixture.h"
#include "settings/adress.h"
#include "settings/program_settings.h"

namespace qn7 {
namespace {

constexpr double kPumpTestCm = 1440.0 / 2.54;

class HeatPumpPage : public test::PrintoutTest {
 protected:
  static std::string T(Integer n) { return popt().Language().Strings(n); }
  static PrimärEnergiUnits Pump() {
    PrimärEnergiUnits u;
    u.Name = "Berg";
    u.LimitedPower = 8;
    u.FuelNr = 3;
    u.Sort = "kWh";
    u.Fuel.Name = "El";
    u.Fuel.NameShort = "el";
    u.Fuel.SetPrice(2);
    u.BrineLowLimit = -5;
    u.SysTempHeatCircLow(1) = 55;
    for (Integer level = 1; level <= 3; ++level)
      for (Integer need = 1; need <= 3; ++need) u.Prior(level, need) = 0;
    return u;
  }
  std::string Caption(const char* name, int index = kNoIndex) const { return page.Form().Caption(ControlId(name, index)); }

  PrintPrimEnergyHeatPump page;
};

TEST_F(HeatPumpPage, TheValuesFollowTheUnit) {
  PrimärEnergiUnits u = Pump();
  u.Prior(1, 1) = 1;
  u.Prior(2, 2) = 1;
  u.Prior(3, 2) = 1;  // a need at levels 2 and 3 prints 2
  page.DrawData(u, 3);
  EXPECT_EQ(Caption("Identitet"), T(5378) + " 3");
  EXPECT_EQ(Caption("NameX"), T(5291) + " Berg");
  // The limit named as the power it limits: the compressor's (limit type 0).
  ASSERT_FALSE(T(9786).empty());
  EXPECT_EQ(Caption("LimetedPowerCap", 0), T(9786));
  EXPECT_EQ(Caption("LimetedPower", 0), "8");
  EXPECT_EQ(Caption("LimetedPowerCap", 1), T(7350));
  EXPECT_EQ(Caption("LimetedPower", 1), "");
  EXPECT_EQ(Caption("LimetedPowerSort"), T(7352));
  EXPECT_EQ(Caption("FuelEnergyLabel"), "");  // electricity: no energy row
  EXPECT_EQ(Caption("Priortext"), "Prioritet Radiatorer = 1, Ventilationsvärme = 2 och Varmvatten  = 0");
  EXPECT_EQ(Caption("BrineLowLimit"), "-5");
  EXPECT_EQ(Caption("SysTempHeatCircLow", 1), "55");
  EXPECT_EQ(Caption("NoLoEff"), "0");

  u.LimitedPowerType = 1;
  u.LimitedPowerTypeData = 6;
  u.FuelNr = 4;
  u.Energy = 10;
  page.DrawData(u, 3);
  // 8 kW of heat at heating factor 6: the compressor is held to 8 / 6 = 1.333 kW. The factor is
  // no further power limit, as the page printed it ("Further power limit 6").
  EXPECT_EQ(Caption("LimetedPowerCap", 0), Replace(T(9787), "%1", "6"));
  EXPECT_NE(T(9787).find("%1"), std::string::npos);
  EXPECT_EQ(Caption("LimetedPower", 0), "8");
  EXPECT_EQ(Caption("LimetedPowerCap", 1), T(9788));
  EXPECT_EQ(Caption("LimetedPower", 1), "1.333333 kW");
  EXPECT_EQ(Caption("LimetedPowerSort"), T(7352));
  EXPECT_EQ(Caption("FuelEnergyLabel"), T(5375));
  EXPECT_EQ(Caption("FuelEnergySort"), "[kWh/kWh el]");
}

// With a COP that follows the load the heating circuit's rows and window are the load's powers:
// the page names the axis and the window's ends as powers (kW), as the window does in that mode,
// and as temperatures again for a pump of temperature-dependent COPs.
// The title names the pump whole: a name too long for its box at 18 pt (4335 x 855 twips, two
// lines of 18 pt, 2 x 18 x 20 x ~1.15 = 828 twips) is set smaller until every word of it stands
// inside the box; a short one keeps 18 pt.
TEST_F(HeatPumpPage, TheTitleHoldsTheWholeNameInsideItsBox) {
  const struct {
    const char* name;
    bool smaller;
  } cases[] = {{"Berg", false},
               {"Bergvärmepump med borrhål och elpatron i källarens gamla pannrum vid norra gaveln", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PrimärEnergiUnits u = Pump();
    u.Name = c.name;
    page.DrawData(u, 1);
    const double points = page.Form().FontSize(ControlId("NameX"));
    if (c.smaller) {
      EXPECT_LT(points, 18.0);
      EXPECT_GE(points, 8.0);
    } else {
      EXPECT_EQ(points, 18.0);
    }
    const Picture block = page.BlockPicture(kHeatPumpMajorBlock);
    ASSERT_TRUE(block.drawing);
    std::string printed;
    for (const CanvasOp& op : block.drawing->ops) {
      const auto* text = std::get_if<TextOp>(&op);
      if (text == nullptr || text->font.size != points) continue;
      // Inside the box: from its top (360 twips) to its foot (360 + 855).
      EXPECT_GE(text->at.y, 360.0 - 1) << text->text;
      EXPECT_LE(text->at.y + text->font.size * 20.0, 360.0 + 855.0 + 1) << text->text;
      printed += (printed.empty() ? "" : " ") + text->text;
    }
    EXPECT_EQ(printed, T(5291) + " " + c.name);
  }
}

TEST_F(HeatPumpPage, TheCircuitsAxisAndWindowAreNamedByTheInputMode) {
  ASSERT_FALSE(T(8000).empty());
  ASSERT_FALSE(T(5485).empty());
  struct Case {
    Integer mode;
    Integer axis, top, bottom;
  } cases[] = {{1, 8000, 8001, 8002}, {0, 5485, 1058, 1057}, {2, 8000, 8001, 8002}, {0, 5485, 1058, 1057}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    PrimärEnergiUnits u = Pump();
    u.EfficencyMode = c.mode;
    page.DrawData(u, 1);
    EXPECT_EQ(Caption("Label13"), T(c.axis));
    if (!T(c.top).empty()) {
      EXPECT_EQ(Caption("Label36"), T(c.top));
    }
    if (!T(c.bottom).empty()) {
      EXPECT_EQ(Caption("BrineLabel", 5), T(c.bottom));
    }
  }
}

// A pump set up by the Swedish program keeps the catalogue's "El, nordisk elmix" for fuel 3; the
// page names it as the shipped catalogue of the language printed does.
TEST_F(HeatPumpPage, TheCataloguesFuelReadsInTheLanguagePrinted) {
  popt().Adress().HeatPlant().Dir = std::string(QN7_DATA_DIR) + "/HeatPlants";
  const std::pair<const char*, const char*> languages[] = {{"english.cod", "Electricity, Nordic mix"},
                                                           {"svenska.cod", "El, nordisk elmix"}};
  for (const auto& [file, name] : languages) {
    SCOPED_TRACE(file);
    std::string language = file;
    ASSERT_EQ(popt().Language().SetLanguage(language), 2);
    PrimärEnergiUnits u = Pump();
    u.Fuel.Name = "El, nordisk elmix";
    u.Fuel.NameShort = "El";
    page.DrawData(u, 1);
    EXPECT_EQ(Caption("PropertySimple_FuelName"), name);
    EXPECT_EQ(Caption("PropertySimple_FuelPriceSort"), "[kr/kWh El]");
    EXPECT_EQ(u.Fuel.Name, "El, nordisk elmix");
  }
}

TEST_F(HeatPumpPage, TheThreeBlocksStandOneBelowTheOtherWithTheirCurves) {
  page.PrintData(Pump(), 1);
  std::vector<PictureOp> pictures;
  for (const CanvasOp& op : printer_->CurrentPage().ops)
    if (const auto* p = std::get_if<PictureOp>(&op)) pictures.push_back(*p);
  ASSERT_EQ(pictures.size(), 3u);
  // 4.5; 4.5 + 4455 / 566.93 + 0.1 = 12.458; + 4215 / 566.93 + 0.1 = 19.993 cm.
  const double tops[] = {4.5, 12.458, 19.993};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(pictures[i].at.x / kPumpTestCm, 1.6, 1e-4) << i;
    EXPECT_NEAR(pictures[i].at.y / kPumpTestCm, tops[i], 1e-3) << i;
  }
  EXPECT_NEAR(pictures[0].widthTwips, 10215, 0.5);
  EXPECT_NEAR(pictures[1].heightTwips, 4215, 0.5);
  // The diagram: seven red heat-carrier strokes and three blue brine strokes, 3 pixels wide.
  int red = 0, blue = 0;
  for (const CanvasOp& op : pictures[1].picture->drawing->ops) {
    const auto* p = std::get_if<PolygonOp>(&op);
    if (p == nullptr) continue;
    red += p->pen.colour == 0x000000FF ? 1 : 0;
    blue += p->pen.colour == 0x00FF0000 ? 1 : 0;
  }
  EXPECT_EQ(red, 7);
  EXPECT_EQ(blue, 3);
  // The priority line is in the first block, in Swedish whatever the language.
  bool priorities = false;
  for (const CanvasOp& op : pictures[0].picture->drawing->ops)
    if (const auto* t = std::get_if<TextOp>(&op)) priorities |= t->text.rfind("Prioritet Radiatorer = 0", 0) == 0;
  EXPECT_TRUE(priorities);
}

}  // namespace
}  // namespace qn7
