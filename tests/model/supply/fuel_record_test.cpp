// The fuel record of a production unit, its regulation category and the heater record.
#include "model/supply/fuel_record.h"

#include <gtest/gtest.h>

#include "model/envelope/shield_test_support.h"
#include "model/supply/production_unit.h"
#include "settings/binary_primitives.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using test::RecordBytes;

class FuelRecordTest : public test::EnvelopeFileTest {
 protected:
  void SetUp() override {
    EnvelopeFileTest::SetUp();
    // At this version the price at the end of a fuel record is read in full, with both tariffs.
    popt().FileVersion = 201705;
  }
  // Values that differ from field to field, so that a record written or read in the wrong order
  // does not compare equal.
  static PrimEnergyDataFuel Marked() {
    PrimEnergyDataFuel f;
    f.nr = 9;
    f.Name = "Pellets";
    f.NameShort = "Pe";
    f.MenyNr = 4;
    f.SortNr = 2;
    f.UseEnergy = 1;
    f.Energi = 4.8f;
    f.Co2 = 0.02f;
    f.CO2index = 7;
    f.CO2name = "Biobränsle";
    f.TypeName = 3.0f;
    f.SetPrice(0.55f);
    return f;
  }
};

TEST_F(FuelRecordTest, TheRegulationCategoryOfEachFuelNumber) {
  PrimEnergyDataFuel f;
  // The numbers tried run from -1 to 18, and neighbours can differ: 5, 7 and 8 give 6, while 6
  // gives 4. Just outside, -2 and 19 raise an error that names the number.
  const std::pair<Integer, Integer> cases[] = {{-1, 0}, {0, 0},  {1, 0},  {2, 2},  {3, 1},  {12, 1}, {4, 5},
                                               {13, 5}, {17, 5}, {5, 6},  {7, 6},  {8, 6},  {6, 4},  {9, 4},
                                               {11, 4}, {18, 4}};
  for (const auto& [nr, category] : cases) {
    f.nr = nr;
    EXPECT_EQ(f.BBR_I(), category) << nr;
  }
  for (Integer nr : {Integer{19}, Integer{-2}}) {
    f.nr = nr;
    try {
      f.BBR_I();
      // Reached only when BBR_I returns without an error.
      ADD_FAILURE() << nr;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Description(), "Bränsle " + std::to_string(nr) + " är ej giltligt!");
    }
  }
}

TEST_F(FuelRecordTest, TheRecordCarriesTheCO2FieldsBothWays) {
  const PrimEnergyDataFuel written = Marked();
  const std::string full = Written([&](int fn) {
    // FileIt can also read into its object, so it runs on a copy and not on the const original.
    PrimEnergyDataFuel w = written;
    w.FileIt(fn, "Save");
  });
  const std::string names = CodeStringBytes("Pellets") + CodeStringBytes("Pe");
  // In file order: nr, the two names, three Integers, three Singles, CO2index, CO2name and the
  // price record of 344 bytes. The strings add their coded length, which is why the sizes are
  // computed.
  ASSERT_EQ(full.size(), 2 + names.size() + 2 + 2 + 2 + 4 + 4 + 4 + 2 + CodeStringBytes("Biobränsle").size() + 344);
  PrimEnergyDataFuel read;
  int fn = OpenBytes(full);
  read.FileIt(fn, "Read");
  EXPECT_EQ(Seek(fn) - 1, static_cast<Long>(full.size()));
  Close(fn);
  EXPECT_EQ(read.CO2name, "Biobränsle");
  EXPECT_EQ(read.CO2index, 7);
  EXPECT_EQ(read.Co2, 0.02f);
  EXPECT_EQ(read.Price(), 0.55f);
  // The second save must give the same bytes, which covers the fields without a check of their
  // own.
  EXPECT_EQ(Written([&](int out) { read.FileIt(out, "Save"); }), full);
}

TEST_F(FuelRecordTest, AHandMadeFullRecordIsReadFieldByField) {
  RecordBytes r;
  // TypeName (2) stands between Energi (1) and Co2 (0.09) in the file, unlike the order in which
  // Marked sets them.
  r.I(3).Raw(CodeStringBytes("El")).Raw(CodeStringBytes("")).I(5).I(1).I(0).F(1.0f).F(2.0f).F(0.09f).I(2).Raw(
      CodeStringBytes("Nordisk elmix"));
  PriceAdvanced price;
  price.SetValue(0, 1.6f);
  // The price writes its own part, so this test does not depend on the layout inside it.
  r.Raw(Written([&](int fn) { price.Save(fn); }));
  PrimEnergyDataFuel f;
  const int fn = OpenBytes(r.str());
  f.FileIt(fn, "Read");
  Close(fn);
  EXPECT_EQ(f.nr, 3);
  EXPECT_EQ(f.Name, "El");
  EXPECT_EQ(f.NameShort, "");
  EXPECT_EQ(f.MenyNr, 5);
  EXPECT_EQ(f.SortNr, 1);
  EXPECT_EQ(f.Energi, 1.0f);
  EXPECT_EQ(f.TypeName, 2.0f);
  EXPECT_EQ(f.Co2, 0.09f);
  EXPECT_EQ(f.CO2index, 2);
  EXPECT_EQ(f.CO2name, "Nordisk elmix");
  EXPECT_EQ(f.Price(), 1.6f);
}

TEST_F(FuelRecordTest, OnlyTheExactModeReadReads) {
  const PrimEnergyDataFuel written = Marked();
  PrimEnergyDataFuel f = written;
  // The mode is compared with its case: "read" does not read but writes the same record as "Save".
  const std::string bytes = Written([&](int fn) { f.FileIt(fn, "read"); });
  EXPECT_EQ(bytes, Written([&](int fn) { f.FileIt(fn, "Save"); }));
}

TEST_F(FuelRecordTest, ACopyKeepsItsOwnPrice) {
  const PrimEnergyDataFuel source = Marked();
  PrimEnergyDataFuel copy;
  copy.CopyOf(source);
  EXPECT_EQ(copy.Name, "Pellets");
  EXPECT_EQ(copy.CO2name, "Biobränsle");
  EXPECT_EQ(copy.Price(), 0.55f);
  // A new price in the copy must not reach the source, so the two may not share a price object.
  copy.SetPrice(9.0f);
  EXPECT_EQ(source.Price(), 0.55f);
  EXPECT_EQ(copy.PriceA.Taxa.Mother, &copy.PriceA);
}

TEST_F(FuelRecordTest, AHeaterSetsUpAUnitAndResets) {
  PrimEnergyDataHeater h;
  h.TypeNr = 2;
  h.ID = 12;
  h.Name = "Frånluftsvärmepump";
  h.FuelNr = 3;
  h.COP = 4;
  h.SysTemp = 2;
  h.Efficiency = 0.95f;
  h.Limited = 1;
  h.LimitedPower = 6.0f;
  // 0 differs from the heater's default of 1, so a default left in place would be noticed.
  h.DoWater = 0;
  h.DoEl = 1;
  PrimärEnergiUnits u;
  // COP and SysTemp are handed over as the numbers of sets, to COPMenyNr and SysTempNr, and the
  // heater's fuel goes to Heater_FuelNr.
  h.SendValueTo(u);
  EXPECT_EQ(u.Heater_TypeNr, 2);
  EXPECT_EQ(u.Heater_Nr, 12);
  EXPECT_EQ(u.Name, "Frånluftsvärmepump");
  EXPECT_EQ(u.Heater_FuelNr, 3);
  EXPECT_EQ(u.COPMenyNr, 4);
  EXPECT_EQ(u.SysTempNr, 2);
  EXPECT_EQ(u.Efficiency, 0.95f);
  EXPECT_EQ(u.LimitedPower, 6.0f);
  EXPECT_EQ(u.DoWater, 0);
  EXPECT_EQ(u.DoEl, 1);
  EXPECT_EQ(u.FuelNr, 0);  // the unit's own fuel number is not the heater's

  // A heater without data has fuel 1, full efficiency and hot water switched on.
  const PrimEnergyDataHeater fresh;
  EXPECT_EQ(fresh.FuelNr, 1);
  EXPECT_EQ(fresh.Efficiency, 1.0f);
  EXPECT_EQ(fresh.DoWater, 1);
  EXPECT_EQ(PrimEnergyDataSort().Name, "UNSET SORT NAME");
}

}  // namespace
}  // namespace qn7
