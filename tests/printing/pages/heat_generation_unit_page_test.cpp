// The heat-generation unit page: the block filled from a production unit, its work mode and
// priority marks by the rules of the page, the block printed at its place and proportions, and a
// unit printed after another showing nothing of the first.
#include "printing/pages/heat_generation_pages.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "model/supply/production_unit.h"
#include "printing/picture_print.h"
#include "printing/printout_fixture.h"
#include "settings/adress.h"
#include "settings/program_settings.h"

namespace qn7 {
namespace {

constexpr double kUnitTestCm = 1440.0 / 2.54;

class HeatGenerationUnitPage : public test::PrintoutTest {
 protected:
  static std::string T(Integer n) { return popt().Language().Strings(n); }
  static PrimärEnergiUnits Unit() {
    PrimärEnergiUnits u;
    u.Name = "Panna 1";
    u.Limited = 1;
    u.LimitedPower = 12;
    u.FuelNr = 5;
    u.Sort = "m3";
    u.Energy = 10;
    u.Fuel.Name = "Eldningsolja";
    u.Fuel.NameShort = "olja";
    // The run costs the bought fuel at the unit's price, which the page prints; the fuel record
    // keeps a copy of its own.
    u.Price.SetValue(0, 9);
    u.Fuel.SetPrice(1);
    u.Connect = 5;
    return u;
  }
  static void Priorities(PrimärEnergiUnits& u, std::array<std::array<Integer, 3>, 3> levels) {
    for (Integer level = 1; level <= 3; ++level)
      for (Integer n = 1; n <= 3; ++n) u.Prior(level, n) = levels[level - 1][n - 1];
  }
  std::string Caption(const char* name, int index = kNoIndex) const { return page.Form().Caption(ControlId(name, index)); }
  bool Shown(const char* name, int index) const { return page.Form().Visible(ControlId(name, index)); }
  bool Active(const char* name, int index) const { return page.Form().Enabled(ControlId(name, index)); }
  double Value(const char* name, int index) const { return page.Form().Value(ControlId(name, index)); }
  // The texts of the printed block in the colour they are drawn in.
  static std::vector<TextOp> BlockTexts(const Picture& block) {
    std::vector<TextOp> texts;
    for (const CanvasOp& op : block.drawing->ops)
      if (const auto* t = std::get_if<TextOp>(&op)) texts.push_back(*t);
    return texts;
  }
  static const TextOp* BlockText(const std::vector<TextOp>& texts, const std::string& text) {
    for (const TextOp& t : texts)
      if (t.text == text) return &t;
    return nullptr;
  }

  PrintPrimEnergy page;
};

TEST_F(HeatGenerationUnitPage, TheBlockShowsTheUnitsPowerFuelAndWorkMode) {
  PrimärEnergiUnits u = Unit();
  page.PrintDataEnhet(u, 3, 4.5f, 0);
  EXPECT_EQ(Caption("Identitet"), T(5378) + "3");
  EXPECT_EQ(Caption("NameX"), "Panna 1");
  EXPECT_EQ(Caption("LimetedPowerCap"), T(1820));
  EXPECT_EQ(Caption("LimetedPower"), "12");
  EXPECT_EQ(Caption("LimetedPowerSort"), "[kW]");
  EXPECT_EQ(Caption("PropertySimple_FuelName"), "Eldningsolja");
  EXPECT_EQ(Caption("FuelEnergyLabel"), T(5375));
  EXPECT_EQ(Caption("PropertySimple_FuelEnergy"), "10");
  EXPECT_EQ(Caption("FuelEnergySort"), "[kWh/m3 olja]");
  EXPECT_EQ(Caption("PropertySimple_FuelPrice"), "9");
  EXPECT_EQ(Caption("PropertySimple_FuelPriceSort"), "[kr/m3 olja]");

  // No limit, and fuels 1-3 (electricity, district heating) have no energy row.
  u.Limited = 0;
  u.FuelNr = 3;
  page.PrintDataEnhet(u, 1, 4.5f, 0);
  EXPECT_EQ(Caption("LimetedPowerCap"), T(5429));
  EXPECT_EQ(Caption("LimetedPower"), "");
  EXPECT_EQ(Caption("LimetedPowerSort"), "");
  EXPECT_EQ(Caption("FuelEnergyLabel"), "");
  EXPECT_EQ(Caption("PropertySimple_FuelEnergy"), "");
  EXPECT_EQ(Caption("FuelEnergySort"), "");

  const struct {
    Integer connect;
    Integer mode;
  } modes[] = {{0, 0}, {12, 2}, {123, 3}, {5, 1}, {1, 1}};
  for (const auto& m : modes) {
    u.Connect = m.connect;
    page.PrintDataEnhet(u, 1, 4.5f, 0);
    EXPECT_EQ(page.WorkModeIndex, m.mode) << m.connect;
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Value("WorkMode", k) != 0, k == m.mode) << m.connect << " " << k;
  }
}

// A unit keeps the fuel texts of the catalogue of the program that set it up. The page shows a
// text that is a shipped catalogue's own for the unit's fuel or sort in the language printed, and
// one the user typed, or another fuel's, as stored. The shipped catalogues give fuel 2
// "Fjärrvärme", "Fjv" and "District heating", "DH"; fuel 4 "Eldningsolja 1", "Olja" and
// "Heating oil (light)", "Oil"; the sort "liter" and "litre".
TEST_F(HeatGenerationUnitPage, TheCataloguesFuelTextsReadInTheLanguagePrintedAndTypedOnesAsTyped) {
  popt().Adress().HeatPlant().Dir = std::string(QN7_DATA_DIR) + "/HeatPlants";
  const struct {
    const char* language;
    Integer fuel;
    const char *name, *shortName, *sort;
    const char *shownName, *shownSort, *priceSort;
  } cases[] = {
      {"english.cod", 2, "Fjärrvärme", "Fjv", "kWh", "District heating", "kWh", "[kr/kWh DH]"},
      {"svenska.cod", 2, "Fjärrvärme", "Fjv", "kWh", "Fjärrvärme", "kWh", "[kr/kWh Fjv]"},
      {"english.cod", 2, "District heating", "DH", "kWh", "District heating", "kWh", "[kr/kWh DH]"},
      {"svenska.cod", 2, "District heating", "DH", "kWh", "Fjärrvärme", "kWh", "[kr/kWh Fjv]"},
      {"english.cod", 4, "Eldningsolja 1", "Olja", "liter", "Heating oil (light)", "litre", "[kr/litre Oil]"},
      {"svenska.cod", 4, "Heating oil (light)", "Oil", "litre", "Eldningsolja 1", "liter", "[kr/liter Olja]"},
      {"english.cod", 2, "Värme från grannen", "Granne", "m3", "Värme från grannen", "m3", "[kr/m3 Granne]"},
      {"english.cod", 4, "Fjärrvärme", "Fjv", "kWh", "Fjärrvärme", "kWh", "[kr/kWh Fjv]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.shortName);
    std::string file = c.language;
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
    PrimärEnergiUnits u = Unit();
    u.FuelNr = c.fuel;
    u.Fuel.nr = c.fuel;
    u.Fuel.Name = c.name;
    u.Fuel.NameShort = c.shortName;
    u.Sort = c.sort;
    page.PrintDataEnhet(u, 1, 4.5f, 0);
    EXPECT_EQ(Caption("PropertySimple_FuelName"), c.shownName);
    EXPECT_EQ(Caption("PropertySimple_FuelSort"), c.shownSort);
    EXPECT_EQ(Caption("PropertySimple_FuelPriceSort"), c.priceSort);
    // Oil has an energy row in the same unit; district heating none.
    EXPECT_EQ(Caption("FuelEnergySort"), c.fuel == 4 ? "[kWh/" + std::string(c.priceSort).substr(4) : std::string());
    // What is stored stays as it was.
    EXPECT_EQ(u.Fuel.Name, c.name);
    EXPECT_EQ(u.Fuel.NameShort, c.shortName);
    EXPECT_EQ(u.Sort, c.sort);
  }
}

TEST_F(HeatGenerationUnitPage, ThePriorityMarksFollowTheWorkMode) {
  struct Case {
    const char* what;
    Integer connect;
    std::array<std::array<Integer, 3>, 3> prior;  // level 1..3, need 1..3
    Integer heaterType;
    std::array<bool, 3> dayAccShown;
    std::array<bool, 3> framesShown;
  };
  const Case cases[] = {
      {"off", 0, {{{1, 0, 0}, {0, 1, 1}, {0, 0, 0}}}, 1, {false, false, false}, {false, false, false}},
      {"all together", 123, {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}, 1, {true, false, false}, {false, false, false}},
      {"radiators first, the rest second", 5, {{{1, 0, 0}, {0, 1, 1}, {0, 0, 0}}}, 1, {true, true, true}, {true, true, false}},
      {"radiators first, ventilation second", 5, {{{1, 0, 0}, {0, 1, 0}, {0, 0, 0}}}, 1, {true, true, true}, {true, true, true}},
      {"radiators with ventilation", 12, {{{1, 0, 0}, {0, 0, 1}, {0, 0, 0}}}, 1, {true, false, true}, {true, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PrimärEnergiUnits u = Unit();
    u.Connect = c.connect;
    u.Heater_TypeNr = c.heaterType;
    Priorities(u, c.prior);
    page.PrintDataEnhet(u, 1, 4.5f, 0);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(Shown("DayAcc", k), c.dayAccShown[k]) << k;
      EXPECT_EQ(Shown("PriorSimFrame", k), c.framesShown[k]) << k;
    }
  }
  PrimärEnergiUnits u = Unit();
  // Off: the first-priority boxes are cleared.
  u.Connect = 0;
  Priorities(u, {{{1, 1, 1}, {0, 0, 0}, {0, 0, 0}}});
  page.PrintDataEnhet(u, 1, 4.5f, 0);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(Value("Prior1", n), 0);
  // All together: one box under its own caption, every first-priority box set.
  u.Connect = 123;
  Priorities(u, {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}});
  page.PrintDataEnhet(u, 1, 4.5f, 0);
  EXPECT_EQ(Caption("DayAcc", 0), T(5502));
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(Value("Prior1", n), 1);
  // Each separately, radiators first, ventilation second: radiators greyed in the first two
  // frames; the third offers hot water only, the covered needs cleared.
  u.Connect = 5;
  Priorities(u, {{{1, 0, 0}, {0, 1, 0}, {1, 1, 1}}});
  page.PrintDataEnhet(u, 1, 4.5f, 0);
  EXPECT_EQ(Caption("DayAcc", 0), T(5367));
  EXPECT_EQ(Caption("DayAcc", 1), T(5369));
  EXPECT_EQ(Caption("DayAcc", 2), T(5366));
  EXPECT_FALSE(Active("Prior1", 1));
  EXPECT_FALSE(Active("Prior2", 1));
  EXPECT_TRUE(Active("Prior1", 2));
  EXPECT_TRUE(Active("Prior2", 3));
  EXPECT_EQ(Value("Prior3", 1), 0);
  EXPECT_EQ(Value("Prior3", 2), 0);
  EXPECT_EQ(Value("Prior3", 3), 1);
  EXPECT_FALSE(Active("Prior3", 1));
  EXPECT_FALSE(Active("Prior3", 2));
  EXPECT_TRUE(Active("Prior3", 3));
  // Two first-priority needs name no single box: nothing is greyed.
  Priorities(u, {{{1, 1, 0}, {0, 0, 1}, {0, 0, 0}}});
  page.PrintDataEnhet(u, 1, 4.5f, 0);
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(Active("Prior1", n) && Active("Prior2", n)) << n;
  // Radiators with ventilation: ventilation follows radiators under the joint caption, hidden.
  u.Connect = 12;
  Priorities(u, {{{1, 0, 0}, {0, 0, 0}, {0, 0, 0}}});
  page.PrintDataEnhet(u, 1, 4.5f, 0);
  EXPECT_EQ(Value("Prior1", 2), 1);
  EXPECT_FALSE(Shown("Prior1", 2));
  EXPECT_EQ(Caption("Prior1", 1), T(5432));
  EXPECT_EQ(Caption("DayAcc", 0), T(5368));
  // A storage heater (type 3) accumulates over the day whatever the unit says: ticked and greyed.
  u.Heater_TypeNr = 3;
  for (int mode : {5, 12}) {
    u.Connect = static_cast<Integer>(mode);
    page.PrintDataEnhet(u, 1, 4.5f, 0);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(Value("DayAcc", k), 1) << mode << " " << k;
      EXPECT_FALSE(Active("DayAcc", k)) << mode << " " << k;
    }
  }
}

TEST_F(HeatGenerationUnitPage, AUnitPrintedAfterAnotherShowsNothingOfTheFirst) {
  PrimärEnergiUnits first = Unit();
  first.Heater_TypeNr = 3;  // greys the day-accumulation boxes
  first.Connect = 12;       // hides the ventilation boxes, joint captions
  Priorities(first, {{{1, 0, 0}, {0, 0, 1}, {0, 0, 0}}});
  page.PrintDataEnhet(first, 1, 4.5f, 0);
  const std::vector<TextOp> before = BlockTexts(page.UnitDiscripPicture());
  const TextOp* greyed = BlockText(before, T(5368));
  ASSERT_NE(greyed, nullptr);
  EXPECT_EQ(greyed->colour, 0x00808080);
  PrimärEnergiUnits second = Unit();
  second.Name = "Panna 2";
  second.Connect = 123;
  page.PrintDataEnhet(second, 2, 4.5f, 0);
  EXPECT_TRUE(Active("DayAcc", 0));
  EXPECT_EQ(Value("DayAcc", 0), 0);
  EXPECT_EQ(Caption("Prior1", 1), T(5431));
  EXPECT_TRUE(Shown("Prior1", 2));
  const std::vector<TextOp> texts = BlockTexts(page.UnitDiscripPicture());
  EXPECT_NE(BlockText(texts, "Panna 2"), nullptr);
  EXPECT_EQ(BlockText(texts, "Panna 1"), nullptr);
  // The one day-accumulation box shown is drawn active (black), its siblings not at all.
  const TextOp* box = BlockText(texts, T(5502));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->colour, kColourBlack);
  EXPECT_EQ(BlockText(texts, T(5369)), nullptr);
}

TEST_F(HeatGenerationUnitPage, TheBlockPrintsBelowTheFrameAtItsProportionsOnPaperAndInThePreview) {
  PrimärEnergiUnits u = Unit();
  page.PrintDataEnhet(u, 2, 4.5f, 0);
  std::vector<PictureOp> printed;
  for (const CanvasOp& op : printer_->CurrentPage().ops)
    if (const auto* p = std::get_if<PictureOp>(&op)) printed.push_back(*p);
  ASSERT_EQ(printed.size(), 1u);
  // 17.4 cm wide and 17.4 x 4455 / 10095 = 7.679 cm high, at (1.6, 4.5) cm.
  EXPECT_NEAR(printed[0].at.x, 1.6 * kUnitTestCm, 0.5);
  EXPECT_NEAR(printed[0].at.y, 4.5 * kUnitTestCm, 0.5);
  EXPECT_NEAR(printed[0].widthTwips, 17.4 * kUnitTestCm, 0.5);
  EXPECT_NEAR(printed[0].heightTwips, 7.679 * kUnitTestCm, 0.5);
  const std::vector<TextOp> texts = BlockTexts(*printed[0].picture);
  EXPECT_NE(BlockText(texts, "Panna 1"), nullptr);
  EXPECT_NE(BlockText(texts, "Eldningsolja"), nullptr);

  popt().prints().preview = true;
  PreviewPage().SetScaleMode(scale_mode::Centimetres);
  page.PrintDataEnhet(u, 2, 4.5f, 0);
  const PictureSlot& slot = previewPictureSlots()[2];
  EXPECT_TRUE(slot.visible);
  EXPECT_DOUBLE_EQ(slot.width, 17.4);
  EXPECT_NEAR(slot.height, 7.679, 0.001);
  EXPECT_EQ(PreviewPage().CurrentPage().ops.back(), CanvasOp(printed[0]));
}

}  // namespace
}  // namespace qn7
