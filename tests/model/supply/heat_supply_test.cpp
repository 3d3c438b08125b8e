// The heat supply: its start values, day-time control patterns, unit list, fixed texts, energy
// properties, copies and the project's slot.
#include "model/supply/heat_supply.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/project.h"
#include "model/supply/heat_catalogue.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "platform/message_box.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Checks the heat supply as calling code meets it: a supply is built bare or with named units,
// changed through its methods, then read back through its fields, tables and unit list. The unit
// tests rest on two separate things, the places that hold a unit and UnitNr, the number of places
// in use, which need not agree. Failures are compared as numbers: 9 stands for an index outside a
// table, 91 for a place that holds no unit. The last tests cover ownership: what a copy shares
// with its source, and which project's supply the global slot leads to.
class HeatSupplyTest : public test::StateTest {
 protected:
  // A supply with `n` named units in use.
  static Primärenergi WithUnits(int n) {
    Primärenergi hs;
    // The names follow the places, so a test can read a later shift, removal or replacement from
    // the names alone.
    for (int u = 1; u <= n; ++u) {
      hs.Additem();
      hs.Unit(u).Name = "U" + std::to_string(u);
    }
    return hs;
  }
  static std::vector<std::string> Names(const Primärenergi& hs) {
    std::vector<std::string> names;
    // Stops at UnitNr, so a unit still referred to beyond the places in use is left out of the
    // list.
    for (Integer u = 1; u <= hs.UnitNr; ++u) names.push_back(hs.Unit(u).Name);
    return names;
  }
};

TEST_F(HeatSupplyTest, ANewSupplyHoldsOneUnitAndTwoZones) {
  const Primärenergi hs;
  // No unit is in use yet, although place 1 already holds one; the first Additem therefore brings
  // the count to 1, not 2.
  EXPECT_EQ(hs.UnitNr, 0);
  EXPECT_EQ(hs.NrOfUnits, 1);
  EXPECT_TRUE(hs.HasUnit(1));
  EXPECT_FALSE(hs.HasUnit(2));
  EXPECT_EQ(hs.ZoneNrOf, 1);
  EXPECT_EQ(hs.ZoneSize(1, 1), 0.4f);
  EXPECT_EQ(hs.ZoneSize(1, 3), 1.0f);
  // Together with the 0.4 of zone 1 this makes 1, the whole; under index 3 zone 1 has the whole by
  // itself.
  EXPECT_EQ(hs.ZoneSize(2, 1), 0.6f);
  EXPECT_EQ(hs.ZoneSize(2, 2), 0.0f);
  EXPECT_EQ(hs.ZoneName(4), "Uppvärmningszon 4");
  // Only the zones up to 4 are checked to have a ready-made name; from 5 the name is an empty
  // text, not an error.
  EXPECT_EQ(hs.ZoneName(5), "");
  EXPECT_EQ(hs.TypeNr, 1);
  EXPECT_EQ(hs.FrWaterFram, 60.0f);
  EXPECT_EQ(hs.FrWaterRetur, 50.0f);
  EXPECT_EQ(hs.FrRadCurv(2, 0), 70.0f);
  EXPECT_EQ(hs.FrVentCurv(1, -1), 20.0f);
  EXPECT_EQ(hs.FrVentCurv(3, 0), 60.0f);
  EXPECT_FALSE(hs.OkCalc);
  EXPECT_FALSE(hs.Sufficient);
  EXPECT_EQ(test::ErrorNumberOf([&] { hs.ZoneSize.at(26, 1); }), 9);
  EXPECT_EQ(test::ErrorNumberOf([&] { hs.ZoneCrossValue.at(1, 0, 1); }), 9);
  // Place 26 lies outside the table and gives 9; place 2 lies inside it but is empty, which gives
  // 91.
  EXPECT_EQ(test::ErrorNumberOf([&] { hs.Unit(26); }), 9);
  EXPECT_EQ(test::ErrorNumberOf([&] { hs.Unit(2); }), 91);
}

TEST_F(HeatSupplyTest, ANewSupplyStartsFromTheCataloguesStandardUnitWithItsTexts) {
  // The catalogue must be filled before the supply is made, because the supply takes over the
  // standard unit while it is constructed.
  HeatCatalogue().StdUnit.Name = "Standard";
  HeatCatalogue().StdUnit.Efficiency = 0.85f;
  const Primärenergi hs;
  EXPECT_EQ(hs.Unit(1).Name, "Standard");
  EXPECT_EQ(hs.Unit(1).Efficiency, 0.85f);
  const PrimärEnergiUnits unit;
  EXPECT_EQ(unit.PostText(1), "kWh");
  EXPECT_EQ(unit.PreText(1), popt().Language().Strings(1820));
}

TEST_F(HeatSupplyTest, PatternsGrowOnDemandUpTo255) {
  // Takes the place of the real message boxes, so that the refusals below can be counted and their
  // text read.
  ScriptedMessageBoxes boxes;
  Primärenergi hs;
  // Number 0 asks for the next one after the last: 1 on an empty list, then 2.
  EXPECT_EQ(hs.SetNew_DayTimeControlPattern(0, "A"), 1);
  EXPECT_EQ(hs.SetNew_DayTimeControlPattern(0, "B"), 2);
  // Number 5 with two patterns present extends the list to 5; the skipped 3 and 4 are filled in
  // with the name Unknown.
  EXPECT_EQ(hs.SetNew_DayTimeControlPattern(5, "C"), 5);
  EXPECT_EQ(hs.DayTimeControlPattern_NrOf, 5);
  EXPECT_EQ(hs.DayTimeControlPattern(3).Namn, "Uppvärmningsenhet Unknown");
  EXPECT_EQ(hs.DayTimeControlPattern(4).Namn, "Uppvärmningsenhet Unknown");
  EXPECT_EQ(hs.DayTimeControlPattern(5).Namn, "Uppvärmningsenhet C");
  EXPECT_EQ(hs.DayTimeControlPattern(2).Namn, "Uppvärmningsenhet B");
  EXPECT_TRUE(hs.DayTimeControlPatternState(5));
  // A pattern made only to fill a gap exists and can be read, but its state stays false until its
  // own number is asked for.
  EXPECT_FALSE(hs.DayTimeControlPatternState(4));
  EXPECT_EQ(test::ErrorNumberOf([&] { hs.DayTimeControlPattern(6); }), 9);
  // An existing number is set up again.
  EXPECT_EQ(hs.SetNew_DayTimeControlPattern(3, "D"), 3);
  EXPECT_EQ(hs.DayTimeControlPattern(3).Namn, "Uppvärmningsenhet D");

  // A number above 255 is refused with the return value 0 and a message, and the list keeps its 5
  // patterns.
  EXPECT_EQ(hs.SetNew_DayTimeControlPattern(300, "E"), 0);
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "Old schedule greater than 255!");
  EXPECT_EQ(hs.DayTimeControlPattern_NrOf, 5);

  EXPECT_EQ(hs.SetNew_DayTimeControlPattern(255, "F"), 255);
  // With 255 patterns the next would be 256. This refusal also returns 0 but shows no message, so
  // the box count below stays at 1.
  EXPECT_EQ(hs.SetNew_DayTimeControlPattern(0, "G"), 0);
  EXPECT_EQ(hs.DayTimeControlPattern_NrOf, 255);
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
}

TEST_F(HeatSupplyTest, InsertRemoveAndReplaceKeepThePriorityOrder) {
  Primärenergi hs = WithUnits(3);
  EXPECT_EQ(hs.Unit(3).Name, "U3");
  auto first = std::make_shared<PrimärEnergiUnits>();
  first->Name = "N";
  EXPECT_TRUE(hs.Add_SpecItem(first, 1));
  EXPECT_EQ(Names(hs), (std::vector<std::string>{"N", "U1", "U2", "U3"}));
  EXPECT_EQ(&hs.Unit(1), first.get());  // stored itself, not copied
  auto last = std::make_shared<PrimärEnergiUnits>();
  last->Name = "L";
  // With four units in use, place 5 is the one directly after the last and is accepted as an
  // append. Afterwards five are in use, so 7 would leave a gap at 6 and is refused, as is 0.
  EXPECT_TRUE(hs.Add_SpecItem(last, 5));
  EXPECT_FALSE(hs.Add_SpecItem(last, 7));
  EXPECT_FALSE(hs.Add_SpecItem(last, 0));
  EXPECT_EQ(Names(hs), (std::vector<std::string>{"N", "U1", "U2", "U3", "L"}));

  EXPECT_TRUE(hs.Remove_SpecItem(1));
  EXPECT_EQ(Names(hs), (std::vector<std::string>{"U1", "U2", "U3", "L"}));
  // Removal moves the later units one place down without emptying the last one, so the same unit
  // now stands at 4 and at 5.
  EXPECT_EQ(&hs.Unit(5), last.get());  // the old last place keeps its reference
  // Place 5 still has its reference but lies beyond the four units in use, so it cannot be
  // removed.
  EXPECT_FALSE(hs.Remove_SpecItem(5));

  // The unit removed from place 1 above is still held by this test and goes in at 2 instead of U2;
  // the other places do not move.
  EXPECT_TRUE(hs.Replace_SpecItem(first, 2));
  EXPECT_FALSE(hs.Replace_SpecItem(first, 5));
  EXPECT_EQ(Names(hs), (std::vector<std::string>{"U1", "N", "U3", "L"}));
  // Takes one unit off the end by lowering the count from 4 to 3.
  EXPECT_EQ(hs.SubItem(1), 1);
  EXPECT_EQ(Names(hs), (std::vector<std::string>{"U1", "N", "U3"}));
}

TEST_F(HeatSupplyTest, AFullListRefusesAnotherUnitAndStaysAsItWas) {
  Primärenergi hs = WithUnits(25);
  EXPECT_EQ(hs.Unit(25).Name, "U25");
  EXPECT_EQ(test::ErrorNumberOf([&] { hs.Additem(); }), 9);
  // The insertion at 1 has to fail before any unit is shifted; otherwise the first place would no
  // longer hold U1 below.
  EXPECT_EQ(test::ErrorNumberOf([&] { hs.Add_SpecItem(std::make_shared<PrimärEnergiUnits>(), 1); }), 9);
  EXPECT_EQ(hs.UnitNr, 25);
  EXPECT_EQ(hs.Unit(1).Name, "U1");
}

TEST_F(HeatSupplyTest, NewUnitsAreNamedAndDimensionedByTheCaller) {
  Primärenergi hs;
  hs.Additem();
  hs.Additem();
  hs.Additem();
  EXPECT_EQ(hs.Unit(3).Name, "new system nr 3");
  // Three places are there already, so nothing changes and the answer is 0; a real change of size
  // answers 1.
  EXPECT_EQ(hs.CheckAndSetDim_Units(3), 0);
  EXPECT_EQ(hs.CheckAndSetDim_Units(5), 1);
  // Making room for five places does not put them in use: the caller sets UnitNr itself, as the
  // test does next.
  EXPECT_EQ(hs.UnitNr, 3);
  EXPECT_TRUE(hs.HasUnit(5));
  hs.UnitNr = 5;
  // A smaller size drops the units beyond it, so place 3 is empty afterwards while place 2 keeps
  // its unit.
  EXPECT_EQ(hs.CheckAndSetDim_Units(2), 1);
  EXPECT_FALSE(hs.HasUnit(3));
  EXPECT_TRUE(hs.HasUnit(2));
  EXPECT_EQ(test::ErrorNumberOf([&] { hs.CheckAndSetDim_Units(26); }), 9);
}

TEST_F(HeatSupplyTest, SolarCellAndElectricUnitsAreListed) {
  Primärenergi hs = WithUnits(3);
  hs.Unit(1).Heater_Nr = 14;
  hs.Unit(2).Heater_Nr = 1;
  hs.Unit(3).Heater_Nr = 14;
  hs.Unit(2).FuelNr = 3;
  // Called before the number and the list are read, since they are plain results of this search.
  // Heater 14 is what marks a unit as solar cells, here units 1 and 3.
  EXPECT_TRUE(hs.SolarcellExist());
  EXPECT_EQ(hs.SolarcellNr, 2);
  EXPECT_EQ(hs.SolarcellId(1), 1);
  EXPECT_EQ(hs.SolarcellId(2), 3);
  EXPECT_TRUE(hs.ElectricHeatExist());
  EXPECT_EQ(hs.ElectricHeatUnitNr, 1);
  EXPECT_EQ(hs.ElectricHeatUnitId(1), 2);
  // The fuel is looked up anew at each call: once unit 2 has left fuel 3, no electric unit is
  // found.
  hs.Unit(2).FuelNr = 1;
  EXPECT_FALSE(hs.ElectricHeatExist());
}

TEST_F(HeatSupplyTest, EnergyKindsFourAndFiveAreComputed) {
  Primärenergi hs = WithUnits(1);
  hs.Unit(1).Price.SetValue(0, 0.5f);
  hs.Unit(1).FuelCO2 = 0.2f;
  hs.SetEnergy(0, 1, 3, 1, 100.0f);
  // Kind 4 can be stored, but reading it ignores the 7 and gives the price times kind 3.
  hs.SetEnergy(0, 1, 4, 1, 7.0f);
  EXPECT_EQ(hs.Energy(0, 1, 3, 1), 100.0f);
  EXPECT_EQ(hs.Energy(0, 1, 4, 1), 50.0f);   // 0.5 x 100
  EXPECT_EQ(hs.Energy(0, 1, 5, 1), 20.0f);   // 0.2 x 100
  // A kind outside 1 to 5 is answered with this marker value, whereas a wrong part, as below, is
  // an error.
  EXPECT_EQ(hs.Energy(0, 1, 0, 1), -9999999.0f);
  EXPECT_EQ(hs.Energy(0, 1, 6, 1), -9999999.0f);
  EXPECT_EQ(test::ErrorNumberOf([&] { hs.SetEnergy(0, 1, 5, 1, 1.0f); }), 9);
  EXPECT_EQ(test::ErrorNumberOf([&] { hs.Energy(3, 1, 1, 1); }), 9);
  // Place 0 holds no unit to price.
  EXPECT_EQ(test::ErrorNumberOf([&] { hs.Energy(0, 1, 4, 0); }), 91);

  hs.SetEnergyMonth(1, 2, 3, 1, 4, 8.0f);
  EXPECT_EQ(hs.EnergyMonth(1, 2, 4, 1, 4), 4.0f);
  // The month values have no computed kind 5, so it gives the marker here although the year's kind
  // 5 is computed.
  EXPECT_EQ(hs.EnergyMonth(1, 2, 5, 1, 4), -9999999.0f);
  // The month table ends at kind 3, so a write to kind 4 fails, unlike in the year table.
  EXPECT_EQ(test::ErrorNumberOf([&] { hs.SetEnergyMonth(1, 2, 4, 1, 4, 1.0f); }), 9);
}

TEST_F(HeatSupplyTest, MonthsAreRescaledToTheYear) {
  Primärenergi hs = WithUnits(1);
  // Y = 1200 with empty months: (1200 - 0) / 12 + 0 = 100 each.
  hs.SetEnergy(0, 0, 2, 1, 1200.0f);
  EXPECT_EQ(hs.EnergyMonth_CAL(0, 0, 2, 1, 7), 100.0f);
  // Months summing to 50, the month holding 5, Y = 100: 100 x 5 / 50 = 10.
  hs.SetEnergy(1, 2, 3, 1, 100.0f);
  // The stored months add up to 45 + 5 = 50, half of the year's 100, so the rescaling doubles each
  // month.
  hs.SetEnergyMonth(1, 2, 3, 1, 1, 45.0f);
  hs.SetEnergyMonth(1, 2, 3, 1, 2, 5.0f);
  EXPECT_EQ(hs.EnergyMonth_CAL(1, 2, 3, 1, 2), 10.0f);
  hs.Unit(1).Price.SetValue(0, 2.0f);
  hs.Unit(1).FuelCO2 = 0.5f;
  // The price and the CO2 factor apply to the rescaled month of 10, not to the stored 5: 2 x 10 =
  // 20 and 0.5 x 10 = 5.
  EXPECT_EQ(hs.EnergyMonth_CAL(1, 2, 4, 1, 2), 20.0f);
  EXPECT_EQ(hs.EnergyMonth_CAL(1, 2, 5, 1, 2), 5.0f);
  EXPECT_EQ(hs.EnergyMonth_CAL(1, 2, 0, 1, 2), -9999999.0f);
  EXPECT_EQ(hs.EnergyMonth_CAL(1, 2, 6, 1, 2), -9999999.0f);
  EXPECT_EQ(test::ErrorNumberOf([&] { hs.EnergyMonth_CAL(1, 2, 2, 1, 13); }), 9);
}

TEST_F(HeatSupplyTest, ZeroClearsTheTablesAndTheUnitsElectricMaxima) {
  Primärenergi hs = WithUnits(2);
  hs.SetEnergy(2, 3, 2, 2, 5.0f);
  hs.SetEnergy(2, 3, 4, 2, 5.0f);
  // Uses unit 0 and month 12, cells at the edge of the table that a loop with too narrow bounds
  // would miss.
  hs.SetEnergyMonth(0, 0, 1, 0, 12, 5.0f);
  hs.ElecticHeat(1, 1) = 3.0f;
  hs.SolarCellEnergy(2) = 3.0f;
  hs.Unit(2).MaxPower_Electric(1) = 9.0f;
  hs.Unit(2).MaxPower_Tot(1, 2) = 9.0f;
  hs.Zero();
  EXPECT_EQ(hs.Energy(2, 3, 2, 2), 0.0f);
  EXPECT_EQ(hs.EnergyTable(2, 3, 4, 2), 5.0f);  // kind 4 is not a stored kind of the run
  EXPECT_EQ(hs.EnergyMonth(0, 0, 1, 0, 12), 0.0f);
  EXPECT_EQ(hs.ElecticHeat(1, 1), 0.0f);
  EXPECT_EQ(hs.SolarCellEnergy(2), 0.0f);
  EXPECT_EQ(hs.Unit(2).MaxPower_Electric(1), 0.0f);
  EXPECT_EQ(hs.Unit(2).MaxPower_Tot(1, 2), 0.0f);
}

TEST_F(HeatSupplyTest, ACopySharesNoUnitOrPatternWithItsSource) {
  Primärenergi hs = WithUnits(2);
  hs.Units(3) = hs.Units(2);  // one unit in two places
  hs.SetNew_DayTimeControlPattern(0, "A");
  Primärenergi copy = hs;
  EXPECT_NE(&copy.Unit(1), &hs.Unit(1));
  // The copy makes one new unit for the two places that shared one, so a change through place 2
  // still shows at place 3, as in the source.
  EXPECT_EQ(&copy.Unit(2), &copy.Unit(3));
  EXPECT_NE(&copy.DayTimeControlPattern(1), &hs.DayTimeControlPattern(1));
  copy.Unit(1).Name = "changed";
  copy.DayTimeControlPattern(1).Namn = "changed";
  EXPECT_EQ(hs.Unit(1).Name, "U1");
  EXPECT_EQ(hs.DayTimeControlPattern(1).Namn, "Uppvärmningsenhet A");
  EXPECT_EQ(copy.Unit(2).Name, "U2");
}

// The copy constructor makes the large tables as copies, the assignment assigns them: both carry
// every one, and a write through the copy stays in it.
TEST_F(HeatSupplyTest, ACopyAndAnAssignmentCarryTheCurvesAndTheEnergyTables) {
  Primärenergi hs = WithUnits(2);
  hs.FrRadCurv(2, 17) = 55.0f;
  hs.FrVentCurv(3, -1) = 21.0f;
  hs.EnergyTable(1, 2, 3, 4) = 6.0f;
  hs.EnergyMonthTable(2, 3, 1, 25, 12) = 7.0f;
  hs.UnitSolarSurplus(0, 1, 66) = 8.0f;
  hs.Combined(-2, 5, 4, 3) = 9.0f;
  // Gives the address of the same cell in each table, so one loop can fill, compare and overwrite
  // all six.
  const auto tablesOf = [](Primärenergi& p) {
    return std::vector<Single*>{&p.FrRadCurv(2, 17),         &p.FrVentCurv(3, -1),
                                &p.EnergyTable(1, 2, 3, 4),  &p.EnergyMonthTable(2, 3, 1, 25, 12),
                                &p.UnitSolarSurplus(0, 1, 66), &p.Combined(-2, 5, 4, 3)};
  };
  const std::vector<Single> expected = {55.0f, 21.0f, 6.0f, 7.0f, 8.0f, 9.0f};
  Primärenergi copied = hs;
  Primärenergi assigned = WithUnits(1);
  // A table that the assignment left out would still show -1 here instead of the source's value.
  for (Single* v : tablesOf(assigned)) *v = -1.0f;
  assigned = hs;
  for (Primärenergi* p : {&copied, &assigned}) {
    // The cells are looked up after the assignment, so the check does not depend on the tables
    // keeping their storage. The first copy is overwritten before the second is compared, which
    // would also reveal a table shared by the two.
    const std::vector<Single*> cells = tablesOf(*p);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      EXPECT_EQ(*cells[i], expected[i]) << (p == &copied ? "copied, table " : "assigned, table ") << i;
      *cells[i] = 0.5f;
    }
    EXPECT_EQ(p->NrOfUnits, hs.NrOfUnits);
  }
  const std::vector<Single*> own = tablesOf(hs);
  for (std::size_t i = 0; i < own.size(); ++i) EXPECT_EQ(*own[i], expected[i]) << "a copy wrote table " << i;
}

TEST_F(HeatSupplyTest, TheSlotPointsAtTheCurrentProjectsOwnSupply) {
  Primärenergi* own = MyPrimEnergy();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own, &CurrentProject().heatSupply.get());
  own->MaxType = 7;

  // A copied project has its own supply, and its slot leads there, not into the original.
  Project copy = CurrentProject();
  {
    // Only the project is exchanged in the context, and only until the scope ends with this block.
    ProgramContext context = CurrentContext();
    context.project = &copy;
    ContextScope scope(context);
    EXPECT_NE(MyPrimEnergy(), own);
    EXPECT_EQ(MyPrimEnergy(), &copy.heatSupply.get());
    EXPECT_EQ(MyPrimEnergy()->MaxType, 7);
    MyPrimEnergy()->MaxType = 8;
  }
  // The 8 went to the copied project's supply, and with the scope gone the slot leads back to the
  // first one.
  EXPECT_EQ(own->MaxType, 7);
  EXPECT_EQ(MyPrimEnergy(), own);

  // A supply the run handed back stays until the slot is emptied.
  Primärenergi other;
  // The slot is returned by reference, so it can be set to a supply that belongs to no project;
  // this one must outlive its time in the slot.
  MyPrimEnergy() = &other;
  EXPECT_EQ(MyPrimEnergy(), &other);
  MyPrimEnergy() = nullptr;
  EXPECT_EQ(MyPrimEnergy(), own);

  // A project swapped in (a file read into a fresh project) leads to its own supply.
  Project fresh;
  // The swap exchanges the contents, so the slot must lead to the fresh project's supply, with
  // MaxType 0 and not the 7 set above.
  std::swap(CurrentProject(), fresh);
  EXPECT_EQ(MyPrimEnergy(), &CurrentProject().heatSupply.get());
  EXPECT_EQ(MyPrimEnergy()->MaxType, 0);
  resetMyPrimEnergy();
  EXPECT_EQ(MyPrimEnergy(), &CurrentProject().heatSupply.get());
}

}  // namespace
}  // namespace qn7
