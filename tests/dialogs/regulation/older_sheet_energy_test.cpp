/*
 * Puts known energies into the year's results, sets the sheet's boxes, calls PrintEne or
 * PrintEneEstonia and compares the captions they write. Value0 holds the year, Value1 the day and
 * Value2 the night. Both methods read the global results and project input as well as the form, so
 * a test that prints twice changes just the inputs it is about between the calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/locale_signs.h"
#include "dialogs/regulation/older_energy_sheet.h"
#include "model/input/bv_input.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/form_layout.h"
#include "support/heat_supply_units.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// SetEne takes 0 for the year, 1 for the day and 2 for the night. The captions show a thousandth
// of these values, so 5000 reads 5,00.
void SetOlderSheetWh(FysikalClass& part, Single year, Single day = 0, Single night = 0) {
  part.SetEne(0, year);
  part.SetEne(1, day);
  part.SetEne(2, night);
}

class OlderSheetEnergyCaptions : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    AddOlderSheetControls(sheet);
    // PrintEneEstonia shows the bought cooling when this factor is one, so the tests start from
    // one and a test that wants the other case changes it.
    Bv().Bv_CoolFactor.at(1) = 1.0f;
  }
  std::string Caption(const char* name, int index) const { return sheet.Caption(ControlId(name, index)); }
  // The own-cooling row is made of three controls that must be shown and hidden together; the
  // helper fails the test when they disagree.
  bool OwnCoolingShown() const {
    const bool shown = sheet.Visible(ControlId("SheetText", 23));
    EXPECT_EQ(sheet.Visible(ControlId("Label1", 14)), shown);
    EXPECT_EQ(sheet.Visible(ControlId("Value0", 20)), shown);
    return shown;
  }

  ScopedLocaleSigns signs{swedishLocaleSigns()};
  MapFormLayout sheet{kOlderSheetFormName};
  BBRText12_Sheet form;
};

TEST_F(OlderSheetEnergyCaptions, WritesEveryColumnWithTheUsersDecimalSign) {
  ResultatClass& r = YearResult();
  SetOlderSheetWh(r.CoolMachEl(), 1000, 400, 600);
  SetOlderSheetWh(r.CoolMachDi(), 5000, 2000, 3000);
  sheet.SetValue("ElectricHeat", 0);
  sheet.SetText("MyCool", "2");
  form.PrintEne(sheet);
  EXPECT_EQ(Caption("Value0", 1), "3,00");  // counted three times without electric heating
  EXPECT_EQ(Caption("Value1", 1), "1,20");
  EXPECT_EQ(Caption("Value2", 1), "1,80");
  EXPECT_EQ(Caption("Value0", 16), "5,00");
  EXPECT_EQ(Caption("Value0", 20), "2,00");
  EXPECT_EQ(Caption("Value0", 17), "3,00");
  EXPECT_EQ(Caption("Value0", 13), "6,00");  // 3 property electricity + 3 cooling
  EXPECT_EQ(Caption("Value1", 13), "3,20");  // the day's cooling is not reduced: 1.2 + 2
  EXPECT_TRUE(OwnCoolingShown());
  // The first index follows SetEne's periods and the values are unrounded: [2][1] is the night's
  // 0.6 x 3 = 1.8 behind Value2(1).
  EXPECT_FLOAT_EQ(form.EneDayPart[0][4], 3.0f);
  EXPECT_FLOAT_EQ(form.EneDayPart[2][1], 1.8f);

  sheet.SetValue("ElectricHeat", 1);
  // An empty box counts as no own cooling, so the whole 5,00 stays bought and the own row
  // disappears.
  sheet.SetText("MyCool", "");
  form.PrintEne(sheet);
  EXPECT_EQ(Caption("Value0", 1), "1,00");
  EXPECT_EQ(Caption("Value0", 17), "5,00");
  EXPECT_FALSE(OwnCoolingShown());
}

// A share typed outside 0..100 is refused by the share box, so the figures keep the last share
// the box accepted instead of reading the box.
TEST_F(OlderSheetEnergyCaptions, TakesTheAcceptedSharesNotTheBoxText) {
  SetOlderSheetWh(YearResult().LightPart(), 10000, 4000, 6000);
  SetOlderSheetWh(YearResult().AuxPart(), 10000, 4000, 6000);
  // Read from the boxes, the shares would give 10 - 12 = -2 for the lighting's rest and -2 for the
  // auxiliary part.
  sheet.SetText("LightPartFVal", "120");
  sheet.SetText("AuxPartFVal", "-20");
  form.LightPartShare = 30;
  form.AuxPartShare = 40;
  form.PrintEne(sheet);
  EXPECT_EQ(Caption("Value0", 2), "3,00");
  EXPECT_EQ(Caption("Value0", 8), "7,00");  // not -2,00
  EXPECT_EQ(Caption("Value0", 3), "4,00");  // not -2,00
  EXPECT_EQ(Caption("Value0", 7), "6,00");
  EXPECT_EQ(Caption("Value2", 9), "7,80");  // night: 6 x 0.7 + 6 x 0.6
  // The lighting's remainder as a fraction, 1 - 30 / 100.
  EXPECT_FLOAT_EQ(form.UnitFactor, 0.7f);
}

// Bought 3 less own 5 is held at 0 and does not pull the sum below zero, while the own row still
// shows the typed 5. PrintEne takes the bought cooling from CoolMachDi and PrintEneEstonia from
// CoolTotal, so both are set.
TEST_F(OlderSheetEnergyCaptions, OwnCoolingAboveBoughtCoolingLeavesZeroInBothRuleSets) {
  SetOlderSheetWh(YearResult().CoolMachDi(), 3000, 1000, 2000);
  SetOlderSheetWh(YearResult().CoolTotal(), 3000, 1000, 2000);
  sheet.SetText("MyCool", "5");
  form.PrintEne(sheet);
  EXPECT_EQ(Caption("Value0", 17), "0,00");  // used to show -2,00
  EXPECT_EQ(Caption("Value0", 13), "0,00");
  EXPECT_EQ(Caption("Value0", 20), "5,00");
  form.PrintEneEstonia(sheet);
  EXPECT_EQ(Caption("Value0", 16), "3,00");
  EXPECT_EQ(Caption("Value0", 17), "0,00");
  EXPECT_EQ(Caption("Value0", 13), "0,00");
  EXPECT_TRUE(OwnCoolingShown());
}

// The unformatted 0 tells the case apart from a computed 0,00. The own cooling is still written to
// its caption then, but its row is hidden.
TEST_F(OlderSheetEnergyCaptions, EstonianDistrictCoolingShowsAPlainZeroUnlessTheFactorIsOne) {
  SetOlderSheetWh(YearResult().CoolTotal(), 5000, 2000, 3000);
  sheet.SetText("MyCool", "4");
  Bv().Bv_CoolFactor.at(1) = 3.0f;
  form.PrintEneEstonia(sheet);
  EXPECT_EQ(Caption("Value0", 16), "0");
  EXPECT_EQ(Caption("Value0", 17), "0,00");
  EXPECT_EQ(Caption("Value0", 20), "4,00");
  EXPECT_FALSE(OwnCoolingShown());

  Bv().Bv_CoolFactor.at(1) = 1.0f;
  form.PrintEneEstonia(sheet);
  EXPECT_EQ(Caption("Value0", 16), "5,00");
  EXPECT_EQ(Caption("Value0", 17), "1,00");
  EXPECT_TRUE(OwnCoolingShown());
}

// The factor 1.5 applies to the year alone: 20 x 1.5 = 30, plus 50 for heating gives 80. The day's
// sum is the plain 8 + 20 = 28 and the night's figure the plain 12.
TEST_F(OlderSheetEnergyCaptions, EstonianPropertyElectricityStandsWeightedBesideItsSum) {
  SetOlderSheetWh(YearResult().FanPart(), 20000, 8000, 12000);
  SetOlderSheetWh(YearResult().HeatRad(), 50000, 20000, 30000);
  sheet.SetValue("ElectricHeat", 1);
  form.PrintEneEstonia(sheet);
  EXPECT_EQ(Caption("Value0", 18), "20,00");
  EXPECT_EQ(Caption("Value0", 6), "30,00");
  EXPECT_EQ(Caption("Value0", 13), "80,00");
  EXPECT_EQ(Caption("Value1", 13), "28,00");
  EXPECT_EQ(Caption("Value2", 6), "12,00");
}

// Left open: the production units' energy with no floor area shows 0.
TEST_F(OlderSheetEnergyCaptions, ProductionUnitsWithoutFloorAreaShowZero) {
  Primärenergi& supply = *MyPrimEnergy();
  supply.UnitNr = 0;
  test::AddDefaultUnits(supply, 1);
  supply.Unit(1).Sort = "kWh";
  supply.SetEnergy(0, 1, 3, 1, 1000);
  SetOlderSheetWh(YearResult().HeatRad(), 7000, 3000, 4000);
  sheet.SetValue("Primenergy", 1);
  // A marker: with the production units chosen, the day column of this row is not written.
  sheet.SetCaption(ControlId("Value1", 10), "kept");
  Bv().Bv_Totalyta = 0;
  form.PrintEne(sheet);
  for (int k : {10, 11, 12, 14}) EXPECT_EQ(Caption("Value0", k), "0,00") << k;
  EXPECT_EQ(Caption("Value1", 10), "kept");

  Bv().Bv_Totalyta = 100;
  form.PrintEne(sheet);
  EXPECT_EQ(Caption("Value0", 10), "10,00");  // 1000 kWh over 100 m²
  EXPECT_EQ(Caption("Value0", 14), "10,00");

  // With the choice off the figures come from the year's results again, 7 for the year and 3 for
  // the day.
  sheet.SetValue("Primenergy", 0);
  form.PrintEne(sheet);
  EXPECT_EQ(Caption("Value0", 10), "7,00");
  EXPECT_EQ(Caption("Value1", 10), "3,00");
}

}  // namespace
}  // namespace qn7
