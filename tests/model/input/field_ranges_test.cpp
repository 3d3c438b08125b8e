// The range table of the typed quantities and the check the input windows run on a box's text:
// what passes, what is refused on each side of a bound, and what the refusal tells the user.
#include "model/input/field_ranges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/shipped_text_numbers.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class FieldRanges : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
    popt().SDECIMAL = ",";
  }
};

// A field without a text is named by its window (its row's caption as shown).
TEST_F(FieldRanges, EveryFieldHasARangeAndANameInBothLanguages) {
  const std::set<int> swedish = test::ShippedTextNumbers("svenska.cod");
  const std::set<int> english = test::ShippedTextNumbers("english.cod");
  for (int f = 0; f < static_cast<int>(RangedField::Count); ++f) {
    const FieldRange& r = RangeOf(static_cast<RangedField>(f));
    EXPECT_LT(r.min, r.max) << f;
    if (r.nameText != 0) {
      EXPECT_TRUE(swedish.count(r.nameText) == 1 && english.count(r.nameText) == 1) << f << " text " << r.nameText;
    }
  }
  for (int n = 9370; n <= 9379; ++n) EXPECT_TRUE(swedish.count(n) == 1 && english.count(n) == 1) << n;
}

// The quantities' physical bounds: areas and volumes above 0 where a building needs them, U-values
// 0..10 W/m²·°C, factors 0..1, shares 0..100 %, temperatures -60..+60 °C.
TEST_F(FieldRanges, TheQuantitiesKeepTheirPhysicalBounds) {
  struct Bound {
    RangedField field;
    double min, max;
    bool minIncluded;
    const char* unit;
  };
  const Bound bounds[] = {
      {RangedField::FloorArea, 0, 1e7, false, "m²"},        {RangedField::InnerVolume, 0, 1e8, false, "m³"},
      {RangedField::WallUValue, 0, 10, true, "W/m²·°C"},    {RangedField::WindowUValue, 0, 10, true, "W/m²·°C"},
      {RangedField::DoorUValue, 0, 10, true, "W/m²·°C"},    {RangedField::SlabUValue, 0, 10, true, "W/m²·°C"},
      {RangedField::WindowSolarFactor, 0, 1, true, ""},     {RangedField::RoofGlassShare, 0, 100, true, "%"},
      {RangedField::GroundTemperature, -60, 60, true, "°C"}, {RangedField::WallArea, 0, 1e6, true, "m²"},
      // Bought energy, a layer's and an air gap's resistance divide by these, and a collector or
      // cell that takes no sun is none: 0 is refused.
      {RangedField::SupplyEfficiency, 0, 1, false, ""},     {RangedField::MaterialConductivity, 0, 1000, false, "W/mK"},
      {RangedField::AirConductivity, 0, 10, false, "W/mK"},
      {RangedField::SupplyOutdoorTemperature, -60, 60, true, "°C"}, {RangedField::CollectorEfficiency, 0, 1, false, ""},
      // A collector or cells unit of 0 m² is none; the analysis's area for solar measures may be 0.
      {RangedField::CollectorArea, 0, 1e6, false, "m²"},   {RangedField::SolarMeasureArea, 0, 1e6, true, "m²"},
      // A room the climate system keeps is not kept below freezing: -30 °C is a slip.
      {RangedField::IndoorTemperature, 0, 60, true, "°C"},
  };
  for (const Bound& b : bounds) {
    const FieldRange& r = RangeOf(b.field);
    EXPECT_EQ(r.min, b.min) << static_cast<int>(b.field);
    EXPECT_EQ(r.max, b.max) << static_cast<int>(b.field);
    EXPECT_EQ(r.minIncluded, b.minIncluded) << static_cast<int>(b.field);
    EXPECT_TRUE(r.maxIncluded) << static_cast<int>(b.field);
    EXPECT_STREQ(r.unit, b.unit) << static_cast<int>(b.field);
  }
}

// A part that is there lets some heat through and holds some back: its U-value is above 0. A
// facade direction without a wall (area 0 or blank) keeps its 0. A heat pump's rated point gives
// more heat than the electricity it takes in: its COP is above 0 (a COP of 0 gave "El ca 80000 kW").
TEST_F(FieldRanges, ZeroIsRefusedWhereThePartIsThere) {
  struct Case {
    RangedField field;
    const char* text;
    const char* area;
    bool ok;
  };
  const Case cases[] = {
      {RangedField::WallUValue, "0", "120", false},     {RangedField::WallUValue, "0", "0", true},
      {RangedField::WallUValue, "0", "", true},         {RangedField::WallUValue, "0", "abc", false},
      {RangedField::WallUValue, "0,001", "120", true},  {RangedField::WallUValue, "10", "120", true},
      {RangedField::WallUValue, "10,001", "0", false},  {RangedField::WindowUValue, "0", "12,5", false},
      {RangedField::RoofUValue, "0", "400", false},     {RangedField::RoofWindowUValue, "0", "0", true},
      {RangedField::DoorUValue, "0", "2", false},       {RangedField::SlabUValue, "0", "300", false},
      // Glass that lets no sun through: 0 cut the office's primary energy from 57.22 to 47.38.
      {RangedField::WindowSolarFactor, "0", "12,5", false}, {RangedField::WindowSolarFactor, "0", "0", true},
      {RangedField::WindowSolarFactor, "0,01", "12,5", true}, {RangedField::RoofSolarFactor, "0", "4", false},
      // A field without the rule keeps its 0 beside any area.
      {RangedField::WallHeaviness, "0", "120", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " beside area '" + c.area + "'");
    const FieldCheck check = CheckPartFieldText(c.field, c.text, c.area);
    EXPECT_EQ(check.ok, c.ok);
    if (!c.ok && std::string(c.text) == "0" && RangeOf(c.field).max == 10.0) {
      EXPECT_TRUE(Contains(check.message, "över 0 och högst 10 W/m²·°C.")) << check.message;
      EXPECT_TRUE(Contains(check.message, "Inget har ändrats")) << check.message;
    }
  }
  // Without an area to go by, the table's range as it stands: an imported sheet's facade without
  // a wall keeps its 0.
  EXPECT_TRUE(CheckFieldText(RangedField::WallUValue, "0").ok);
  EXPECT_FALSE(PartRangeOf(RangedField::WallUValue, true).minIncluded);
  EXPECT_TRUE(PartRangeOf(RangedField::WallUValue, false).minIncluded);
  const FieldCheck cop = CheckFieldText(RangedField::HeatPumpPointCOP, "0");
  EXPECT_FALSE(cop.ok);
  EXPECT_EQ(cop.message.rfind("Värmefaktor:\n", 0), 0u) << cop.message;
  EXPECT_TRUE(CheckFieldText(RangedField::HeatPumpPointCOP, "3,2").ok);
  EXPECT_TRUE(CheckFieldText(RangedField::HeatPumpCOP, "0").ok);  // an unused point
}

// A count of units is whole: 2,5 lifts is a typing slip, and the range says so.
TEST_F(FieldRanges, ACountOfUnitsIsWhole) {
  EXPECT_TRUE(CheckFieldText(RangedField::ExtraElCount, "3").ok);
  EXPECT_TRUE(CheckFieldText(RangedField::ExtraElCount, "0").ok);
  const FieldCheck half = CheckFieldText(RangedField::ExtraElCount, "2,5");
  EXPECT_FALSE(half.ok);
  EXPECT_TRUE(Contains(half.message, "Antal enheter:\n")) << half.message;
  EXPECT_TRUE(Contains(half.message, "från 0 till 100 000 (heltal).")) << half.message;
  // A share stays a share.
  EXPECT_TRUE(CheckFieldText(RangedField::ExtraElFactor, "2,5").ok);
}

struct TextCase {
  RangedField field;
  const char* text;
  bool ok;
  double value;  // when ok
};

// Each bound with a case on either side, and the texts a classic reader would have made 0.
TEST_F(FieldRanges, TheCheckReadsStrictlyAndKeepsEachBound) {
  const TextCase cases[] = {
      {RangedField::FloorArea, "432", true, 432},
      {RangedField::FloorArea, "1,5", true, 1.5},
      {RangedField::FloorArea, "1.5", true, 1.5},
      {RangedField::FloorArea, "0", false, 0},  // the area must be above 0
      {RangedField::FloorArea, "0,001", true, 0.001},
      {RangedField::FloorArea, "-600", false, 0},
      {RangedField::FloorArea, "10000000", true, 1e7},
      {RangedField::FloorArea, "10000000,5", false, 0},
      {RangedField::FloorArea, "1e30", false, 0},
      {RangedField::FloorArea, "abc", false, 0},
      {RangedField::FloorArea, "", false, 0},
      {RangedField::FloorArea, "12 m2", false, 0},
      {RangedField::WallUValue, "0", true, 0},
      // The rule's table of geographic factors, 0,8 (Skåne's coast) to 1,9 (Kiruna), both taken.
      {RangedField::GeographicFactor, "0,75", false, 0},
      {RangedField::GeographicFactor, "0,8", true, 0.8},
      {RangedField::GeographicFactor, "1,9", true, 1.9},
      {RangedField::GeographicFactor, "1,95", false, 0},
      {RangedField::WallUValue, "-0,0001", false, 0},
      {RangedField::WallUValue, "10", true, 10},
      {RangedField::WallUValue, "10,0001", false, 0},
      {RangedField::WindowSolarFactor, "1", true, 1},
      {RangedField::WindowSolarFactor, "1,01", false, 0},
      {RangedField::GroundTemperature, "-60", true, -60},
      {RangedField::GroundTemperature, "-60,5", false, 0},
      {RangedField::GroundTemperature, "60", true, 60},
      {RangedField::GroundTemperature, "61", false, 0},
      {RangedField::Storeys, "0", false, 0},
      {RangedField::Storeys, "1", true, 1},
      {RangedField::DoorArea, "", true, 0},  // a facade without doors
      {RangedField::DoorUValue, "", false, 0},
      // A year has 8 760 hours; a fan of no efficiency would draw an endless power.
      {RangedField::ExtraElHours, "8760", true, 8760},
      {RangedField::ExtraElHours, "8761", false, 0},
      {RangedField::ExtraElEfficiency, "0", false, 0},
      {RangedField::ExtraElEfficiency, "0,5", true, 0.5},
      {RangedField::ExtraElEfficiency, "101", false, 0},
      {RangedField::ExtraElCount, "-1", false, 0},
      // A coil limited to nothing is a coil that is not there: its row is left unticked.
      {RangedField::CoilPowerLimit, "0", false, 0},
      {RangedField::CoilPowerLimit, "0,1", true, 0.1},
      {RangedField::UnitPowerLimit, "0", false, 0},
      {RangedField::UnitPowerLimit, "0,1", true, 0.1},
      {RangedField::CoilPowerLimit, "-0,1", false, 0},
      // The wind profile takes the height's logarithm; an obstruction at no distance stands
      // straight up, which the angle help shows as 90 degrees.
      {RangedField::WindReferenceHeight, "0", false, 0},
      {RangedField::WindReferenceHeight, "0,01", true, 0.01},
      {RangedField::ObstructionDistance, "0", true, 0},
      {RangedField::HorizonElevation, "90", true, 90},
      {RangedField::HorizonElevation, "90,001", false, 0},
      {RangedField::HorizonDensity, "1,001", false, 0},
      // A new unit's cost and lifetime are left blank: none given.
      {RangedField::LifeTime, "", true, 0},
      {RangedField::CapitalCost, " ", true, 0},
      {RangedField::FuelPrice, "", false, 0},
      {RangedField::SeasonDays, "366", true, 366},
      {RangedField::SeasonDays, "-1", false, 0},
      {RangedField::ChartScale, "0", false, 0},
      {RangedField::RoomPosition, "1000", true, 1000},
      {RangedField::RoomPosition, "1000,5", false, 0},
      // A site lies on the globe; a position not given is blank.
      {RangedField::SiteLatitude, "-90", true, -90},
      {RangedField::SiteLatitude, "90,5", false, 0},
      {RangedField::SiteLatitude, "", true, 0},
      {RangedField::SiteLongitude, "180", true, 180},
      {RangedField::SiteLongitude, "-180,5", false, 0},
      // A solar curve's coefficients take either sign, its levels none below 0.
      {RangedField::SolarCurveCoefficient, "-0,127", true, -0.127},
      {RangedField::SolarCurveCoefficient, "1e30", false, 0},
      {RangedField::SolarCurveLevel, "0", true, 0},
      {RangedField::SolarCurveLevel, "-1", false, 0},
      {RangedField::SolarCurveBreak, "-13", true, -13},
      {RangedField::SolarCurveBreak, "61", false, 0},
      {RangedField::SolarDaytimeShare, "100", true, 100},
      {RangedField::SolarDaytimeShare, "101", false, 0},
      {RangedField::SolarStorageFactor, "1", true, 1},
      {RangedField::SolarStorageFactor, "-0,1", false, 0},
      {RangedField::GroundReflectance, "0,2", true, 0.2},
      {RangedField::GroundReflectance, "1,2", false, 0},
  };
  for (const TextCase& c : cases) {
    const FieldCheck check = CheckFieldText(c.field, c.text);
    EXPECT_EQ(check.ok, c.ok) << static_cast<int>(c.field) << " '" << c.text << "'";
    if (c.ok) {
      EXPECT_DOUBLE_EQ(check.value, c.value) << c.text;
      EXPECT_TRUE(check.message.empty()) << c.text;
    } else {
      EXPECT_FALSE(check.message.empty()) << c.text;
    }
  }
}

// The refusal names the box, what is wrong with it, its unit and the allowed range, and says that
// nothing was changed, in the language in use.
TEST_F(FieldRanges, TheRefusalNamesTheBoxItsUnitAndTheRange) {
  const FieldCheck negative = CheckFieldText(RangedField::FloorArea, "-600");
  EXPECT_EQ(negative.message,
            "Total golvarea (A-Temp) [m²]:\n-600 ligger utanför det tillåtna.\n"
            "Tillåtet: över 0 och högst 10 000 000 m².\nInget har ändrats i projektet.");
  const FieldCheck letters = CheckFieldText(RangedField::WallUValue, "abc");
  EXPECT_TRUE(Contains(letters.message, "\"abc\" är inget tal.")) << letters.message;
  EXPECT_TRUE(Contains(letters.message, "Tillåtet: från 0 till 10 W/m²·°C.")) << letters.message;
  EXPECT_TRUE(Contains(CheckFieldText(RangedField::WallUValue, " ").message, "Rutan är tom.")) << letters.message;
  // A row the window names itself.
  EXPECT_EQ(CheckFieldText(RangedField::DoorArea, "x", "Söder").message.rfind("Söder:\n", 0), 0u);

  ASSERT_EQ(test::LoadSourceTreeLanguage("english"), 2);
  popt().SDECIMAL = ".";
  EXPECT_EQ(CheckFieldText(RangedField::SlabOutdoorShare, "1.5").message,
            popt().Language().Strings(7584) +
                ":\n1.5 is outside the allowed range.\nAllowed: from 0 to 1.\nNothing has been changed in the project.");
}

// A value the program holds is no typing: its refusal says nothing of the project's value.
TEST_F(FieldRanges, AHeldValueIsRefusedWithoutTheTypingLine) {
  EXPECT_TRUE(CheckFieldValue(RangedField::FloorArea, 432.0).ok);
  const FieldCheck held = CheckFieldValue(RangedField::FloorArea, -600.0);
  EXPECT_FALSE(held.ok);
  EXPECT_EQ(held.message,
            "Total golvarea (A-Temp) [m²]:\n-600 ligger utanför det tillåtna.\nTillåtet: över 0 och högst 10 000 000 m².");
  EXPECT_FALSE(CheckFieldValue(RangedField::WallUValue, std::nan("")).ok);
}

TEST_F(FieldRanges, ABoundIsWrittenWithTheLanguagesDecimalSignAndDigitGroups) {
  EXPECT_EQ(RangeBoundText(10000000), "10 000 000");
  EXPECT_EQ(RangeBoundText(1000), "1 000");
  EXPECT_EQ(RangeBoundText(100), "100");
  EXPECT_EQ(RangeBoundText(0), "0");
  EXPECT_EQ(RangeBoundText(-60), "-60");
  EXPECT_EQ(RangeBoundText(0.5), "0,5");
  EXPECT_EQ(RangeBoundText(1e30), "1e+30");
  popt().SDECIMAL = ".";
  EXPECT_EQ(RangeBoundText(-0.25), "-0.25");
}

}  // namespace
}  // namespace qn7
