#include <gtest/gtest.h>

#include <set>
#include <string>

#include "runtime/variant.h"
#include "model/supply/production_unit.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/error_number.h"
#include "support/shipped_text_numbers.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

class UnitParametersTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // Each text is "t" and its number, so the test sees which number went where.
    for (Integer n : {1820, 2085, 5329, 5398, 5405, 5472, 5506, 7345, 7502, 7503, 7504, 7505})
      popt().Language().SetStrings(n, "t" + std::to_string(n));
    popt().CurrencyName = "kr";
  }
};

TEST_F(UnitParametersTest, TheTextsFollowTheCalculationType) {
  struct Case {
    Integer type;
    const char* names[7];  // parameters 0..6
    const char* units[7];
    Integer count;
  };
  const Case cases[] = {
      {0,
       {"", "t1820", "t5398", "t5405", "t5472", "t5506", "t7502"},
       {"", "kWh", "kr", "t5329", "-", "kWh/m3", "kr/m3"},
       6},
      {1,
       {"", "t1820", "t5398", "t5405", "t7503", "t5506", "t7502"},
       {"", "kWh", "kr", "t5329", "-", "kWh/m3", "kr/m3"},
       6},
      // Type 2 writes parameter 4 twice, the efficiency last, and leaves 6 and the count alone.
      {2, {"", "t2085", "t5398", "t5405", "t5472", "t7505", "old"}, {"", "m2", "kr", "t5329", "-", "t7345", "old"}, 9},
      {3, {"", "old", "old", "old", "old", "old", "old"}, {"", "old", "old", "old", "old", "old", "old"}, 9},
  };
  for (const Case& c : cases) {
    PrimärEnergiUnits u;
    for (Integer i = 1; i <= 6; ++i) u.PreText(i) = u.PostText(i) = "old";
    u.PreTextNr = 9;
    u.Sort = "m3";
    u.Heater_TypeNr = c.type;
    u.SetPreText();
    for (Integer i = 0; i <= 6; ++i) {
      EXPECT_EQ(u.PreText(i), c.names[i]) << "type " << c.type << " parameter " << i;
      EXPECT_EQ(u.PostText(i), c.units[i]) << "type " << c.type << " parameter " << i;
      EXPECT_EQ(u.PreTextSort(i), u.PostText(i));
    }
    EXPECT_EQ(u.PreTextNr, c.count) << c.type;
  }
}

TEST_F(UnitParametersTest, ValuesByNumberReachTheirFields) {
  PrimärEnergiUnits u;
  u.TypeNr = 1;
  for (Integer i = 1; i <= 6; ++i) u.SetValueOf(i, Variant(static_cast<double>(i) + 0.25));
  EXPECT_EQ(u.LimitedPower, 1.25f);
  EXPECT_EQ(u.CapitalCost, 2.25f);
  EXPECT_EQ(u.LifeTime, 3.25f);
  EXPECT_EQ(u.Efficiency, 4.25f);
  EXPECT_EQ(u.Energy, 5.25f);
  EXPECT_EQ(u.Price.Value(0), 6.25f);
  EXPECT_EQ(u.ValueOf(6).ToDouble(), 6.25);
  EXPECT_EQ(u.ValueOf(4).ToDouble(), 4.25);
  // A text of a number is taken as one.
  u.SetValueOf(2, Variant("7"));
  EXPECT_EQ(u.CapitalCost, 7.0f);
}

TEST_F(UnitParametersTest, NumbersOutsideTheSetAndTypesWithoutOneAreEmpty) {
  PrimärEnergiUnits u;
  u.TypeNr = 2;
  EXPECT_TRUE(u.ValueOf(0).IsEmpty());
  EXPECT_TRUE(u.ValueOf(7).IsEmpty());
  u.SetValueOf(7, Variant(3.0));
  u.SetValueOf(0, Variant(3.0));
  u.TypeNr = 3;
  for (Integer i = 0; i <= 7; ++i) {
    EXPECT_TRUE(u.ValueOf(i).IsEmpty()) << i;
    u.SetValueOf(i, Variant(3.0));
  }
  EXPECT_EQ(u.LimitedPower, 0.0f);
  EXPECT_EQ(u.Energy, 9960.0f);
  EXPECT_EQ(u.Price.Value(0), 0.0f);
}

TEST_F(UnitParametersTest, AValueThatIsNoNumberIsATypeMismatchAndStoresNothing) {
  PrimärEnergiUnits u;
  u.TypeNr = 0;
  u.LifeTime = 15.0f;
  EXPECT_EQ(ErrorNumberOf([&] { u.SetValueOf(3, Variant("femton")); }), 13);
  EXPECT_EQ(u.LifeTime, 15.0f);
}

TEST(UnitParametersLanguageData, ShippedLanguagesHaveTheParameterTexts) {
  for (const char* file : {"svenska.cod", "english.cod"}) {
    const std::set<int> numbers = test::ShippedTextNumbers(file);
    for (int n : {1820, 2085, 5329, 5398, 5405, 5472, 5506, 7345, 7502, 7503, 7504, 7505})
      EXPECT_TRUE(numbers.count(n)) << file << " lacks " << n;
  }
}

}  // namespace
}  // namespace qn7
