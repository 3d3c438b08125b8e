#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/mean_u_value.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "dialogs/regulation/pe_faktor_dialog.h"
#include "model/climate/climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "model/input/bv_input.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"
#include "model/regulation/pe_faktorer_class.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "regulation/regulation_solar.h"
#include "regulation/version_factory.h"
#include "storage/project_file_fields.h"
#include "support/allocation_counter.h"
#include "support/catalogue_rows.h"
#include "support/error_number.h"
#include "support/fake_regulation_version.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"
#include "support/supply_units.h"

namespace qn7 {
namespace {

using test::FakeRegulationVersion;
using test::FakeVersionLink;

constexpr Single kTol = 1e-4f;

// A building of 200 m² after a run, with the heat supply, hours, loads and result record set by
// hand; the check's versions are fakes.
class RegulationCalcTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Bv().Bv_Totalyta = 200.0f;
    projectInput().SVEBY16 = 0;
    HeatCatalogue().Fuels.reset(-1, 18);
    test::CatalogueFuel(2, "Fjärrvärme", -1, "1000");  // bought in MWh
    test::CatalogueFuel(3, "El", -1, "1");              // bought in kWh
    MyPrimEnergy()->UnitNr = 0;
    MyPrimEnergy()->InstalledElectricPower = 0.0f;
  }

  // A unit on a catalogue fuel as the supply window's fuel choice leaves it: the fuel's energy
  // per unit of measure, which the run divides the heat by, is the unit's.
  PrimärEnergiUnits& AddUnit(Integer heater, Integer fuelNr, const char* fuelName) {
    PrimärEnergiUnits& u = test::AddSupplyUnit(*MyPrimEnergy(), heater);
    u.FuelNr = fuelNr;
    u.Fuel.nr = fuelNr;
    u.Fuel.Name = fuelName;
    u.Energy = HeatCatalogue().Fuels.Unit(fuelNr).FuelsEnergy();
    return u;
  }
  // A solar-cell unit that serves no consumer until a test gives it priorities.
  PrimärEnergiUnits& AddSolarCells() {
    PrimärEnergiUnits& u = AddUnit(14, 3, "El, nordisk elmix");
    for (Integer* p : {&u.Solceller_UseForLight_U, &u.Solceller_UseForLight_B, &u.Solceller_UseForAux_U,
                       &u.Solceller_UseForAux_B, &u.Solceller_UseForExtra_U, &u.Solceller_UseForExtra_B,
                       &u.Solceller_UseForCool_A, &u.Solceller_UseForCool_W, &u.Solceller_UseForFan})
      *p = 0;
    return u;
  }
  static void Bought(Integer unit, Integer use, Single amount) { MyPrimEnergy()->SetEnergy(0, use, 3, unit, amount); }
  static void Hours(Integer part, Integer c, Single h) { runTables().Kv_EffectiveHours.at(part, c) = h; }
  static void Energy(FysikalClass& part, double day, double night) {
    part.SetEne(1, day);
    part.SetEne(2, night);
  }
  FakeRegulationVersion& Version(Integer v) {
    check_.Version = v;
    check_.SetVersion(v);
    return FakeVersionLink::Active(check_);
  }

  // District heating (radiators 4, ventilation 2, hot water 4 MWh), and solar cells making
  // 2 kWh/m² in day class 0 (1460 h) and 1.5 in day class 20 (2190 h), nothing at night
  // (class -10, 5110 h). They serve property lighting and compressor cooling first, the fans
  // second and the user lighting third. Fans 0.5, 0.4 kWh/m² over the day classes and 0.6 W/m²
  // at night; lighting 1 W/m² in day class 0, half of it property electricity; air-borne
  // compressor cooling 1 kWh/m² and district cooling 2 kWh/m² in the day part.
  void DistrictHeatAndSolarCells() {
    AddUnit(2, 2, "Fjärrvärme");
    Bought(1, 1, 4.0f);
    Bought(1, 2, 2.0f);
    Bought(1, 3, 4.0f);
    PrimärEnergiUnits& cells = AddSolarCells();
    cells.Solceller_UseForLight_B = 1;
    cells.Solceller_UseForAux_B = 1;
    cells.Solceller_UseForExtra_B = 1;
    cells.Solceller_UseForCool_A = 1;
    cells.Solceller_UseForCool_W = 1;
    cells.Solceller_UseForFan = 2;
    cells.Solceller_UseForLight_U = 3;
    cells.SolarCellEnergy.at(1) = 3500.0f;
    cells.SolCellEnergy.at(1, 0) = 2000.0f;
    cells.SolCellEnergysVärme.at(1, 0) = 2000.0f;
    cells.SolCellEnergy.at(1, 20) = 1500.0f;
    cells.SolCellEnergysVärme.at(1, 20) = 1500.0f;

    Hours(1, 0, 1460.0f);
    Hours(1, 20, 2190.0f);
    Hours(2, -10, 5110.0f);
    RunTables& rt = runTables();
    rt.Lv_FanPowerTable.at(1, 1, 0) = 0.5f;            // 0.73 kWh/m²
    rt.Lv_FanPowerTable.at(1, 1, 20) = 400.0f / 2190;  // 0.4 kWh/m²
    rt.Lv_FanPowerTable.at(1, 2, -10) = 0.6f;          // 3.066 kWh/m²
    balanceTables().Lv_PowerSet.at(1, 1, 1, 0) = 1.0f;  // 1.46 kWh/m²

    ResultatClass& r = YearResult();
    Energy(r.CoolDistrict(), 2000, 0);
    Energy(r.CoolMachEl(), 1000, 0);
    Energy(r.FanPart(), 1130, 3066);
    Energy(r.LightPart(), 1460, 0);
    r.SolCellPart().SetEne(0, 3500.0);
    check_.Fastighetsel_Sort = 1;
    check_.Fastighetsel_Belysning_Andel = 50.0f;
    check_.Primärenergifaktor_Ort = 1.2f;
  }

  FakeVersionLink link_;
  BBR_Class check_;
  ScriptedMessageBoxes boxes_;
};

// Version 28 by hand (f = 0.9 for district heating, 0.7 district cooling, 1.6 electricity):
// bought 20 + 10 + 20 = 50 kWh/m², weighted 45; Fgeo 1.2 corrects the space heating only:
// ((20 + 10) / 1.2 + 20) / 50 = 0.9, so the heat counts 0.9 x 45 = 40.5.
TEST_F(RegulationCalcTest, DistrictHeatingAndSolarCellsWorkedByHand) {
  DistrictHeatAndSolarCells();
  FakeRegulationVersion& v = Version(28);
  v.factors = {{"EL", 1.6f}, {"FJÄRRVÄRME", 0.9f}, {"FJÄRRKYLA", 0.7f}};
  v.siteZone = 3;
  check_.Calc();

  EXPECT_FLOAT_EQ(check_.Andelar(0, 2), 50.0f);
  EXPECT_FLOAT_EQ(check_.Andelar(1, 2), 20.0f);
  EXPECT_FLOAT_EQ(check_.Andelar(2, 2), 10.0f);
  EXPECT_FLOAT_EQ(check_.Andelar(3, 2), 20.0f);
  EXPECT_FLOAT_EQ(check_.Andelar(4, 2), 30.0f);
  EXPECT_EQ(check_.Andelar(0, 1), 0.0f);  // the solar cells buy nothing
  for (Integer s = 0; s <= 4; ++s) {
    EXPECT_FLOAT_EQ(check_.AndelarPart(s, 2), 1.0f) << s;
    EXPECT_FLOAT_EQ(check_.Primärenergifaktor_Värme_PE(s), 0.9f) << s;
    EXPECT_FLOAT_EQ(check_.Viktningsfaktor_Värme_PE(s), 1.0f) << s;
    EXPECT_FLOAT_EQ(check_.Primärenergifaktor_Värme_TOT(s), 0.81f) << s;
    EXPECT_FLOAT_EQ(check_.Viktningsfaktor_Värme_TOT(s), 0.9f) << s;
  }
  EXPECT_FLOAT_EQ(check_.Primärenergifaktor_OrtKvot, 0.9f);
  EXPECT_FLOAT_EQ(check_.Värme_Radiator_ÄrVärde, 20.0f);
  EXPECT_FLOAT_EQ(check_.Värme_Ventilation_ÄrVärde, 10.0f);
  EXPECT_FLOAT_EQ(check_.Värme_Varmvatten_ÄrVärde, 20.0f);
  EXPECT_FLOAT_EQ(check_.Värme_ÄrVärde, 50.0f);
  EXPECT_NEAR(check_.Värme_ÄrVärde_Korr, 40.5f, kTol);
  EXPECT_EQ(check_.Solfångare_ÄrVärde, 0.0f);
  EXPECT_NE(std::find(v.factorNames.begin(), v.factorNames.end(), "FJÄRRVÄRME"), v.factorNames.end());

  // Day and night make the year in the result record.
  EXPECT_FLOAT_EQ(YearResult().FanPart().Ene(0), 4196.0f);
  EXPECT_FLOAT_EQ(YearResult().CoolDistrict().Ene(0), 2000.0f);
  EXPECT_FLOAT_EQ(check_.Fjärrkyla_ÄrVärde, 2.0f);
  EXPECT_FLOAT_EQ(check_.Kyla_Kylmask_Air_ÄrVärde, 1.0f);
  EXPECT_FLOAT_EQ(check_.KylUppräkning, 1.875f);  // not electrically heated
  EXPECT_FLOAT_EQ(check_.Kyla_Kylmask_Air_ÄrVärde_Komp, 1.875f);
  EXPECT_NEAR(check_.Fastighetsel_Fläktar_ÄrVärde, 4.196f, kTol);
  EXPECT_NEAR(check_.Fastighetsel_Belysning_ÄrVärde, 0.73f, kTol);
  EXPECT_NEAR(check_.Brukarel_Belysning_ÄrVärde, 0.73f, kTol);

  // Day class 0, 2 kWh/m²: lighting 0.73 and cooling 0.4 first, the fans' 0.73 next, the 0.14
  // left to the user lighting. Day class 20, 1.5: cooling 0.6, fans 0.4, 0.5 left for export.
  EXPECT_NEAR(check_.Solceller_Tot_ÄrVärde, 3.5f, kTol);
  EXPECT_NEAR(check_.Fastighetsel_Solceller_ÄrVärde_Bel, 0.73f, kTol);
  EXPECT_NEAR(check_.Kyla_Kylmask_Air_Solceller_ÄrVärde, 1.0f, kTol);
  EXPECT_NEAR(check_.Fastighetsel_Solceller_ÄrVärde_Fan, 1.13f, kTol);
  EXPECT_NEAR(check_.Brukarel_Solceller_ÄrVärde_Bel, 0.14f, kTol);
  EXPECT_NEAR(check_.Kyla_Solceller_ÄrVärde_Komp, 1.875f, kTol);
  // The property electricity's share leaves the chillers' 1.0 to the cooling: 0.73 + 1.13.
  EXPECT_NEAR(check_.Fastighetsel_Solceller_ÄrVärde_Tot, 1.86f, kTol);
  EXPECT_NEAR(check_.Solceller_Export_ÄrVärde, 0.5f, kTol);
  EXPECT_EQ(check_.Värmeel_Solceller_ÄrVärde, 0.0f);

  // Property electricity 0.73 + 4.196 - 1.86 = 3.066, x 1.6 = 4.9056. Cooling 2 + 1 = 3 kWh/m²,
  // weighted 0.7 x 2 + 1.6 x 1.875 - 1.6 x 1.875 = 1.4: the cells' 1.0 for the chillers comes off
  // here only.
  EXPECT_NEAR(check_.Fastighetsel_ÄrVärde, 3.066f, kTol);
  EXPECT_NEAR(check_.Fastighetsel_ÄrVärde_Korr, 4.9056f, kTol);
  EXPECT_NEAR(check_.Kylenergi_ÄrVärde, 3.0f, kTol);
  EXPECT_NEAR(check_.Kylenergi_ÄrVärde_Korr, 1.4f, kTol);
  EXPECT_NEAR(check_.Primärenergifaktor_Kyla, 1.4f / 3.0f, kTol);
  EXPECT_NEAR(check_.Brukarel_ÄrVärde, 0.59f, kTol);
  EXPECT_NEAR(check_.Byggnadens_primärenergital, 46.8056f, kTol);
  EXPECT_NEAR(check_.SpecifikEnergi_ÄrVärde, 46.8056f, kTol);
  EXPECT_FLOAT_EQ(check_.Primärenergifaktor_Kyla_Disp, 0.7f);
  EXPECT_NEAR(check_.Kylenergi_ÄrVärde_SubKorr, 1.4f, kTol);

  EXPECT_EQ(check_.Effekt_ÄrVärde, 0.0f);
  EXPECT_EQ(check_.UM_Ärvärde, CalcMeanUValue());
  EXPECT_EQ(v.calcRuns, 1);
  EXPECT_EQ(v.seenCode, 210);
  EXPECT_EQ(v.seenZone, 3);
  EXPECT_NEAR(v.seenValue, 46.8056f, kTol);
  EXPECT_TRUE(check_.Energi_Ok);
}

// Before 25 the judged number is the unweighted specific energy; compressor cooling x K is
// property electricity, and so is the cells' share of it: 1.875 + 0.73 + 4.196 - (0.73 + 1.13)
// - 1.0 x 1.875 = 3.066; 2 + 50 + 3.066 = 55.066.
TEST_F(RegulationCalcTest, Version24JudgesTheUnweightedSpecificEnergy) {
  DistrictHeatAndSolarCells();
  FakeRegulationVersion& v = Version(24);
  EXPECT_EQ(v.Version, 22);
  v.factors = {{"EL", 1.6f}, {"FJÄRRVÄRME", 0.9f}, {"FJÄRRKYLA", 0.7f}};
  check_.Calc();
  EXPECT_NEAR(check_.Fastighetsel_ÄrVärde, 3.066f, kTol);
  EXPECT_NEAR(check_.Fastighetsel_Solceller_ÄrVärde_Tot, 3.735f, kTol);  // 1.86 + 1.875
  EXPECT_FLOAT_EQ(check_.Kylenergi_ÄrVärde, 2.0f);
  EXPECT_NEAR(check_.SpecifikEnergi_ÄrVärde, 55.066f, kTol);
  EXPECT_NEAR(check_.Byggnadens_primärenergital, 40.5f, kTol);
  EXPECT_EQ(check_.Fastighetsel_ÄrVärde_Korr, 0.0f);
  EXPECT_FLOAT_EQ(check_.Värme_ÄrVärde, 50.0f);
  EXPECT_FLOAT_EQ(check_.Värme_ÄrVärde_Korr, 50.0f);
  EXPECT_NEAR(check_.Brukarel_ÄrVärde, 0.59f, kTol);
  EXPECT_FLOAT_EQ(check_.Primärenergifaktor_Kyla_Disp, 0.7f);
  EXPECT_NEAR(v.seenValue, 55.066f, kTol);
}

// From 29 on the heat and the cooling take the weights (0.7 district heating, 0.6 district
// cooling, 1.8 electricity): heat 0.9 x 35 = 31.5, cooling 0.6 x 2 = 1.2, property electricity
// still x the primary-energy factor 1.6: 3.066 x 1.6 = 4.9056.
TEST_F(RegulationCalcTest, VersionsFrom29OnTakeTheWeights) {
  for (Integer version : {Integer{29}, Integer{30}, Integer{31}, Integer{33}}) {
    SCOPED_TRACE(version);
    check_ = BBR_Class();
    MyPrimEnergy()->UnitNr = 0;
    DistrictHeatAndSolarCells();
    FakeRegulationVersion& v = Version(version);
    v.factors = {{"EL", 1.6f}, {"FJÄRRVÄRME", 0.9f}, {"FJÄRRKYLA", 0.7f}};
    v.weights = {{"EL", 1.8f}, {"FJÄRRVÄRME", 0.7f}, {"FJÄRRKYLA", 0.6f}};
    check_.Calc();
    EXPECT_FLOAT_EQ(check_.Viktningsfaktor_Värme_PE(0), 0.7f);
    EXPECT_FLOAT_EQ(check_.Viktningsfaktor_Värme_TOT(0), 0.63f);
    EXPECT_FLOAT_EQ(check_.Primärenergifaktor_Värme_PE(0), 0.9f);
    EXPECT_NEAR(check_.Värme_ÄrVärde_Korr, 31.5f, kTol);
    EXPECT_NEAR(check_.Fastighetsel_ÄrVärde_Korr, 4.9056f, kTol);
    EXPECT_NEAR(check_.Kylenergi_ÄrVärde_Korr, 1.2f, kTol);
    EXPECT_NEAR(check_.Viktningsfaktor_Kyla, 0.4f, kTol);
    EXPECT_FLOAT_EQ(check_.Primärenergifaktor_Kyla, 1.6f);  // untouched
    EXPECT_FLOAT_EQ(check_.Viktningsfaktor_Kyla_Disp, 0.6f);
    EXPECT_FLOAT_EQ(check_.Primärenergifaktor_Kyla_Disp, 1.6f);
    EXPECT_NEAR(check_.Byggnadens_primärenergital, 37.6056f, kTol);
    EXPECT_NEAR(check_.SpecifikEnergi_ÄrVärde, 37.6056f, kTol);
    EXPECT_NE(std::find(v.weightNames.begin(), v.weightNames.end(), "FJÄRRVÄRME"), v.weightNames.end());
  }
}

// Each kWh the cells deliver lowers the judged number once, by the weight of the use it covers:
// lighting and fans 0.73 + 1.13 = 1.86 kWh/m² of property electricity, 1.0 of the chillers'
// electricity (counted x K = 1.875), the user lighting's 0.14 and the exported 0.5 not at all.
// The drop never exceeds the 3.5 produced times the largest of those weights.
TEST_F(RegulationCalcTest, EachCellKilowattHourComesOffOnceAtTheWeightOfItsUse) {
  struct Case {
    Integer version;
    Single drop;  // by hand
    Single largestWeight;
  };
  const Case cases[] = {
      {24, 1.86f * 1.0f + 1.0f * 1.875f, 1.875f},               // unweighted: 3.735
      {28, 1.86f * 1.6f + 1.0f * 1.875f * 1.6f, 1.875f * 1.6f},  // 2.976 + 3.0 = 5.976
      {29, 1.86f * 1.6f + 1.0f * 1.875f * 1.8f, 1.875f * 1.8f},  // 2.976 + 3.375 = 6.351
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    Single judged[2] = {};
    for (int withCells = 0; withCells <= 1; ++withCells) {
      check_ = BBR_Class();
      MyPrimEnergy()->UnitNr = 0;
      DistrictHeatAndSolarCells();
      if (withCells == 0) {
        PrimärEnergiUnits& cells = MyPrimEnergy()->Unit(2);
        cells.SolarCellEnergy.at(1) = 0.0f;
        cells.SolCellEnergy.at(1, 0) = 0.0f;
        cells.SolCellEnergysVärme.at(1, 0) = 0.0f;
        cells.SolCellEnergy.at(1, 20) = 0.0f;
        cells.SolCellEnergysVärme.at(1, 20) = 0.0f;
      }
      FakeRegulationVersion& v = Version(c.version);
      v.factors = {{"EL", 1.6f}, {"FJÄRRVÄRME", 0.9f}, {"FJÄRRKYLA", 0.7f}};
      v.weights = {{"EL", 1.8f}, {"FJÄRRVÄRME", 0.7f}, {"FJÄRRKYLA", 0.6f}};
      check_.Calc();
      judged[withCells] = check_.SpecifikEnergi_ÄrVärde;
    }
    EXPECT_NEAR(judged[0] - judged[1], c.drop, kTol);
    EXPECT_LE(judged[0] - judged[1], 3.5f * c.largestWeight);
    EXPECT_NEAR(check_.Solceller_Export_ÄrVärde, 0.5f, kTol);
  }
}

// Solar-cell electricity for radiators (4 kWh/m² of a 4.5 demand) comes off the first electric
// unit (3 kWh/m²: radiators 2, hot water 1) and then the second (radiators 5 -> 4); district
// heating's 20 of hot water stays. Fgeo 1.5 divides each carrier's space heat, not its hot water,
// in what is left as in the bought heat, and the judged number is the building's primary-energy
// number.
TEST_F(RegulationCalcTest, SolarHeatComesOffTheElectricUnitsAndIsWeightedAndCorrectedAsBoughtHeat) {
  struct Case {
    Integer version;
    Single heatCorrected;  // before the solar heat
    Single ortKvot;        // heatCorrected over the weighted heat
    Single judged;
  };
  // 28: 1.6 x 7 / 1.5 + 1.6 x 1 + 0.9 x 20 = 7.4667 + 1.6 + 18 = 27.0667 of 30.8 weighted
  //     (0.878788); left 1.6 x 4 / 1.5 + 0.9 x 20 = 22.2667.
  // 29: 1.8 x 7 / 1.5 + 1.8 x 1 + 0.7 x 20 = 8.4 + 1.8 + 14 = 24.2 of 28.4 weighted (0.852113);
  //     left 1.8 x 4 / 1.5 + 0.7 x 20 = 18.8.
  // One mean ratio over all carriers, ((7 + 0) / 1.5 + 21) / 28 = 0.916667, would give 28.2333
  // and 26.0333: it divides the district heat's hot water by the electricity's space share.
  const Case cases[] = {{28, 27.066667f, 0.878788f, 22.266667f}, {29, 24.2f, 0.852113f, 18.8f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    check_ = BBR_Class();
    MyPrimEnergy()->UnitNr = 0;
    PrimärEnergiUnits& boiler = AddUnit(3, 3, "El");
    Bought(1, 1, 400.0f);
    Bought(1, 3, 200.0f);
    boiler.DayPower.at(3, 1, 1, 0) = 1.5f;
    PrimärEnergiUnits& direct = AddUnit(9, 3, "El");
    Bought(2, 1, 1000.0f);
    direct.DayPower.at(3, 1, 1, 0) = 3.0f;
    AddUnit(2, 2, "Fjärrvärme");
    Bought(3, 3, 4.0f);
    PrimärEnergiUnits& cells = AddSolarCells();
    cells.Solceller_UseForRad.at(0) = 1;
    cells.Solceller_UseAllHeater = 1;
    cells.SolarCellEnergy.at(1) = 4000.0f;
    cells.SolCellEnergy.at(1, 0) = 4000.0f;
    cells.SolCellEnergysVärme.at(1, 0) = 4000.0f;
    Hours(1, 0, 1000.0f);
    MyPrimEnergy()->InstalledElectricPower = 6.0f;
    check_.Primärenergifaktor_Ort = 1.5f;
    FakeRegulationVersion& v = Version(c.version);
    v.factors = {{"EL", 1.6f}, {"FJÄRRVÄRME", 0.9f}};
    v.weights = {{"EL", 1.8f}, {"FJÄRRVÄRME", 0.7f}};

    // Without production: the bought heat as it stands.
    cells.SolarCellEnergy.at(1) = 0.0f;
    check_.Calc();
    EXPECT_NEAR(check_.Värme_ÄrVärde, 28.0f, kTol);
    EXPECT_NEAR(check_.Värme_ÄrVärde_Korr, c.heatCorrected, kTol);
    EXPECT_NEAR(check_.SpecifikEnergi_ÄrVärde, c.heatCorrected, kTol);

    cells.SolarCellEnergy.at(1) = 4000.0f;
    check_.Calc();
    EXPECT_FLOAT_EQ(check_.Värmeel_Solceller_ÄrVärde, 4.0f);
    EXPECT_NEAR(check_.Solceller_BehovSumma.at(kSolarRadiatorHeat, 1), 4.5f, kTol);
    EXPECT_FLOAT_EQ(check_.Värme_FrånSolceller_ÄrVärde, 4.0f);
    EXPECT_NEAR(check_.Primärenergifaktor_OrtKvot, c.ortKvot, kTol);
    EXPECT_NEAR(check_.Värme_ÄrVärde, 24.0f, kTol);
    EXPECT_NEAR(check_.Värme_ÄrVärde_Korr, c.judged, kTol);
    EXPECT_NEAR(check_.Byggnadens_primärenergital, c.judged, kTol);
    EXPECT_NEAR(check_.SpecifikEnergi_ÄrVärde, c.judged, kTol);
    EXPECT_NEAR(v.seenValue, c.judged, kTol);
    EXPECT_EQ(check_.Solceller_Export_ÄrVärde, 0.0f);
    EXPECT_EQ(v.seenCode, 211);  // electrically heated by this run's 6 kW
    EXPECT_NEAR(check_.Värme_Radiator_ÄrVärde, 7.0f, kTol);
  }
}

// The version's size, heating and zone rules and its cooling multipliers count in the check that
// runs them, with this run's installed power.
TEST_F(RegulationCalcTest, AutomaticRulesCountInTheSameCheck) {
  FakeRegulationVersion& v = Version(28);
  v.siteZone = 2;
  MyPrimEnergy()->InstalledElectricPower = 5.0f;
  Energy(YearResult().CoolMachEl(), 1000, 0);
  Bv().Bv_Totalyta = 40.0f;
  check_.Calc();
  EXPECT_EQ(v.autoRuns, 1);
  EXPECT_EQ(check_.Effekt_ÄrVärde, 5.0f);
  EXPECT_EQ(v.seenCode, 201);  // multi-dwelling, small, electrically heated
  EXPECT_EQ(v.seenZone, 2);
  EXPECT_FLOAT_EQ(check_.KylUppräkning, 1.0f);
  EXPECT_FLOAT_EQ(check_.Kyla_Kylmask_Air_ÄrVärde_Komp, 1.0f);

  Bv().Bv_Totalyta = 200.0f;
  check_.Effekt_MaxInstallerad_Auto = 0;
  check_.Effekt_MaxInstallerad_Eget = 0.01f;  // not above 0.01 kW
  check_.Calc();
  EXPECT_EQ(check_.Effekt_ÄrVärde, 0.01f);
  EXPECT_EQ(v.seenCode, 210);
  EXPECT_FLOAT_EQ(check_.KylUppräkning, 1.875f);
  EXPECT_FLOAT_EQ(check_.Kyla_Kylmask_Air_ÄrVärde_Komp, 1.875f);
}

TEST_F(RegulationCalcTest, BuildingTypeAndZoneAreHeldToTheVersionsRanges) {
  FakeRegulationVersion& v = Version(28);
  check_.Zon_Auto = 0;
  check_.NormalStorlek_Auto = 0;
  check_.ElUppvärmt_Auto = 0;
  struct Case {
    Integer index, zone;
    Integer code, zoneSeen;
  };
  const Case cases[] = {{-1, 7, 100, 4}, {5, 0, 300, 1}, {1, 2, 200, 2}};
  for (const Case& c : cases) {
    check_.Byggnads_Index = c.index;
    check_.zon = c.zone;
    check_.Calc();
    EXPECT_EQ(check_.Byggnads_Kod, c.code) << c.index;
    EXPECT_EQ(v.seenCode, c.code) << c.index;
    EXPECT_EQ(v.seenZone, c.zoneSeen) << c.zone;
  }
}

TEST_F(RegulationCalcTest, GeographicFactorEnteredOrFromTheSite) {
  Version(28);
  struct Case {
    Single entered, used;
  };
  const Case cases[] = {{0.0f, 0.5f}, {0.4f, 0.5f}, {1.3f, 1.3f}, {3.0f, 2.0f}};
  for (const Case& c : cases) {
    check_.Primärenergifaktor_Ort = c.entered;
    check_.Calc();
    EXPECT_EQ(check_.Primärenergifaktor_Ort, c.used) << c.entered;
    EXPECT_EQ(check_.Primärenergifaktor_OrtKvot, c.used) << c.entered;  // nothing bought: Fgeo itself
  }

  SVEBY16_DataClass& sites = MyClimate().D();
  Integer withFactor = 0, without = 0;
  for (Integer s = 1; s <= sites.NrOfSite && (withFactor == 0 || without == 0); ++s) {
    if (sites.PrimEnergyFaktor(s) == 999.0f) {
      if (without == 0) without = s;
    } else if (withFactor == 0) {
      withFactor = s;
    }
  }
  ASSERT_GT(withFactor, 0);
  ASSERT_GT(without, 0);
  projectInput().SVEBY16 = withFactor;
  check_.Primärenergifaktor_Ort = 1.0001f;
  check_.Calc();
  EXPECT_EQ(check_.Primärenergifaktor_Ort, sites.PrimEnergyFaktor(withFactor));

  const Integer nearest = CInt(sites.NearPrimEnergyFaktorOrt(without));
  ASSERT_GE(nearest, 1);
  ASSERT_NE(sites.PrimEnergyFaktor(nearest), 999.0f);
  projectInput().SVEBY16 = without;
  check_.Primärenergifaktor_Ort = 1.0001f;
  check_.Calc();
  EXPECT_EQ(check_.Primärenergifaktor_Ort, sites.PrimEnergyFaktor(nearest));

  // A site with neither a factor nor a nearest site that has one: the factor stays automatic.
  sites.SetData(1, "Ingenstans", 60.0f, 15.0f, "Inget län", 2, 999.0f, 0, "unset", "unset");
  projectInput().SVEBY16 = sites.NrOfSite;
  check_.Primärenergifaktor_Ort = 1.0001f;
  check_.Calc();
  EXPECT_EQ(check_.Primärenergifaktor_Ort, 1.0001f);
}

TEST_F(RegulationCalcTest, NoBoughtHeatAndOnlySolarCollectors) {
  Version(28);
  check_.Primärenergifaktor_Ort = 1.2f;
  check_.Calc();
  for (Integer s = 0; s <= 4; ++s) {
    EXPECT_EQ(check_.Primärenergifaktor_Värme_PE(s), 999.0f);
    EXPECT_EQ(check_.Viktningsfaktor_Värme_PE(s), 999.0f);
    for (Integer g = 0; g <= 6; ++g) EXPECT_EQ(check_.AndelarPart(s, g), 0.0f);
  }
  EXPECT_FLOAT_EQ(check_.Primärenergifaktor_OrtKvot, 1.2f);
  EXPECT_EQ(check_.Värme_ÄrVärde, 0.0f);
  EXPECT_EQ(check_.Värme_ÄrVärde_Korr, 0.0f);

  // A solar collector's heat is counted apart; what it buys is its pump's electricity, bought
  // as any unit's.
  AddUnit(10, 3, "El");
  MyPrimEnergy()->SetEnergy(0, 1, 2, 1, 1000.0f);
  MyPrimEnergy()->SetEnergy(0, 3, 2, 1, 1000.0f);
  Bought(1, 3, 50.0f);
  check_.Calc();
  EXPECT_FLOAT_EQ(check_.Solfångare_ÄrVärde, 10.0f);  // 2000 kWh / 200 m²
  EXPECT_FLOAT_EQ(check_.Värme_ÄrVärde, 0.25f);       // 50 kWh / 200 m²
}

// What no consumer takes is exported; less than 1 % of the production counts as nothing. A
// check without production leaves no solar-cell cooling behind from the last one.
TEST_F(RegulationCalcTest, ExportAndNoProductionLeftOverFromTheLastCheck) {
  FakeRegulationVersion& v = Version(28);
  v.factors = {{"EL", 1.6f}};
  PrimärEnergiUnits& cells = AddSolarCells();
  cells.Solceller_UseForCool_A = 1;
  cells.SolarCellEnergy.at(1) = 2000.0f;
  cells.SolCellEnergy.at(1, 0) = 2000.0f;
  cells.SolCellEnergysVärme.at(1, 0) = 2000.0f;
  Hours(1, 0, 1000.0f);
  check_.Calc();
  EXPECT_FLOAT_EQ(check_.Solceller_Export_ÄrVärde, 2.0f);

  Energy(YearResult().CoolMachEl(), 1990, 0);
  check_.Calc();
  EXPECT_NEAR(check_.Kyla_Kylmask_Air_Solceller_ÄrVärde, 1.99f, kTol);
  EXPECT_NEAR(check_.Kyla_Solceller_ÄrVärde_Komp, 1.99f * 1.875f, kTol);
  EXPECT_EQ(check_.Solceller_Export_ÄrVärde, 0.0f);  // 0.01 of 2
  EXPECT_NEAR(check_.Kylenergi_ÄrVärde_Korr, 0.0f, kTol);

  cells.SolarCellEnergy.at(1) = 0.0f;
  check_.Calc();
  EXPECT_EQ(check_.Solceller_Tot_ÄrVärde, 0.0f);
  EXPECT_EQ(check_.Kyla_Solceller_ÄrVärde_Komp, 0.0f);
  EXPECT_NEAR(check_.Kylenergi_ÄrVärde_Korr, 1.6f * 1.99f * 1.875f, kTol);
}

// The result record has cooling and extra electricity per day part only: each class takes the
// part's energy by its share of the part's hours (1000 and 3000 day hours, 5000 night hours).
// Entered property electricity splits the lighting and extra electricity as its share says.
TEST_F(RegulationCalcTest, ConsumerDemandsFollowTheHoursAndTheShares) {
  Version(28);
  PrimärEnergiUnits& cells = AddSolarCells();
  cells.SolarCellEnergy.at(1) = 100.0f;
  Hours(1, 0, 1000.0f);
  Hours(1, 10, 3000.0f);
  Hours(2, -5, 5000.0f);
  ResultatClass& r = YearResult();
  Energy(r.CoolMachEl(), 800, 500);
  Energy(r.CoolMachWaterEl(), 400, 0);
  Energy(r.ExtraEl(), 2000, 1000);
  Energy(r.LightPart(), 2000, 0);
  balanceTables().Lv_PowerSet.at(1, 1, 1, 0) = 2.0f;  // 2 kWh/m² in day class 0
  check_.Fastighetsel_Extra = 0.75f;                    // of 3 kWh/m²: a quarter
  check_.Fastighetsel_Belysning = 0.5f;                 // of 2 kWh/m²: a quarter
  check_.Calc();

  const auto& sum = check_.Solceller_BehovSumma;
  EXPECT_NEAR(sum.at(kSolarAirCooling, 1), 0.8f, kTol);
  EXPECT_NEAR(sum.at(kSolarAirCooling, 2), 0.5f, kTol);
  EXPECT_NEAR(sum.at(kSolarAirCooling, 0), 1.3f, kTol);
  EXPECT_NEAR(sum.at(kSolarWaterCooling, 1), 0.4f, kTol);
  EXPECT_NEAR(check_.Solceller_Behov.at(kSolarAirCooling, 1, 0), 0.2f, kTol);
  EXPECT_NEAR(check_.Solceller_Behov.at(kSolarAirCooling, 1, 10), 0.6f, kTol);
  EXPECT_NEAR(check_.Solceller_Behov.at(kSolarWaterCooling, 1, 10), 0.3f, kTol);
  EXPECT_NEAR(sum.at(kSolarPropertyExtra, 1), 0.5f, kTol);
  EXPECT_NEAR(sum.at(kSolarUserExtra, 1), 1.5f, kTol);
  EXPECT_NEAR(sum.at(kSolarPropertyExtra, 2), 0.25f, kTol);
  EXPECT_NEAR(sum.at(kSolarUserExtra, 2), 0.75f, kTol);
  EXPECT_NEAR(check_.Solceller_Behov.at(kSolarPropertyLight, 1, 0), 0.5f, kTol);
  EXPECT_NEAR(check_.Solceller_Behov.at(kSolarUserLight, 1, 0), 1.5f, kTol);
}

// Bought energy is per m² of floor area: a building without one cannot be checked.
TEST_F(RegulationCalcTest, BoughtHeatWithoutAFloorAreaIsADivisionByZero) {
  Version(28);
  AddUnit(2, 2, "Fjärrvärme");
  Bought(1, 1, 4.0f);
  Bv().Bv_Totalyta = 0.0f;
  EXPECT_EQ(test::ErrorNumberOf([&] { check_.Calc(); }), 11);
}

TEST_F(RegulationCalcTest, WithoutVersionClassesNothingIsJudged) {
  regulationVersionLinks().Create = nullptr;
  BBR_Class check;
  check.SpecifikEnergi_ÄrVärde = 5.0f;
  check.Byggnads_Kod = 7;
  check.Calc();
  EXPECT_EQ(check.SpecifikEnergi_ÄrVärde, 5.0f);
  EXPECT_EQ(check.Byggnads_Kod, 7);
}

// Own factors chosen while no weighting factor was ever given: the check weighs by the version's
// own weights, as with the standard, not by 0. An oil boiler (weight 1.8) heats a multi-dwelling
// building of normal size, not electrically heated (code 210, limit 75 kWh/m²): radiators
// 8000 / 200 = 40 and hot water 20 kWh/m², Fgeo 1, nothing else bought: 1.8 x 60 = 108 kWh/m²,
// above 75, so the building does not meet the requirement. Weights of 0 made it 0 and "met".
TEST_F(RegulationCalcTest, OwnFactorsWithoutWeightsAreJudgedByTheVersionsWeights) {
  regulationVersionLinks().Create = &CreateRegulationVersion;
  test::CatalogueFuel(4, "Eldningsolja 1", -1, "1");
  AddUnit(2, 4, "Eldningsolja 1");
  Bought(1, 1, 8000.0f);
  Bought(1, 3, 4000.0f);
  check_.Byggnads_Index = 1;
  check_.Primärenergifaktor_Ort = 1.0f;
  const auto judge = [&] {
    check_.Version = 29;
    check_.Calc();
    EXPECT_EQ(check_.Byggnads_Kod, 210);
    EXPECT_FLOAT_EQ(check_.SpecifikEnergi_Max, 75.0f);
    EXPECT_NEAR(check_.Värme_ÄrVärde_Korr, 108.0f, 1e-3f);
    EXPECT_NEAR(check_.Byggnadens_primärenergital, 108.0f, 1e-3f);
    EXPECT_FALSE(check_.Energi_Ok);
  };
  PE_Faktorer_Class& own = PrimaryEnergyFactors();
  {
    SCOPED_TRACE("standard factors");
    judge();
  }
  {
    SCOPED_TRACE("own factors chosen in the window, no weight typed");
    own = PE_Faktorer_Class();
    MapFormAccess form{kPeFaktorFormName};
    form.Add("STD_Check", "CheckBox");
    for (int i = 0; i <= 1; ++i) form.Add("Head", "Label", i);
    for (int n = 1; n <= 22; ++n) {
      form.Add("PE_Vikt_TB", "TextBox", n);
      form.Add("PE_Tal_TB", "TextBox", n);
    }
    PE_Faktor_Dialog window;
    window.BBRVERSION = 29;
    window.Form_Load(form);
    form.SetValue("STD_Check", 0);
    window.STD_Check_Click(form);
    window.ok_Click(form);
    ASSERT_EQ(own.UseStandard, 0);
    judge();
  }
  {
    SCOPED_TRACE("a project file of this format with own factors and every weight 0");
    own = PE_Faktorer_Class();
    own.UseStandard = 0;
    ASSERT_EQ(own.Vikt(5), 0.0f);
    RegulationCheck().Version = 29;  // the record read before the factors
    test::ScratchFolder folder;
    const std::string path = (folder.path() / "factors.bin").string();
    const auto record = project_file::ConnectedProjectFileRecords().PrimaryEnergyFactors;
    int fn = FreeFile();
    Open(path, OpenMode::Binary, fn);
    record(fn, true, 201705.0f);
    Close(fn);
    own = PE_Faktorer_Class();
    fn = FreeFile();
    Open(path, OpenMode::Binary, fn, OpenAccess::Read);
    record(fn, false, 201705.0f);
    Close(fn);
    ASSERT_EQ(own.UseStandard, 0);
    judge();
  }
}

// The calculation allocates nothing per outdoor-temperature class.
TEST_F(RegulationCalcTest, AllocationsDoNotGrowWithTheClasses) {
  DistrictHeatAndSolarCells();
  FakeRegulationVersion& v = Version(28);
  v.record = false;
  check_.Calc();
  std::size_t fewClasses = 0;
  {
    test::AllocationCount count;
    check_.Calc();
    fewClasses = count.Count();
  }
  PrimärEnergiUnits& cells = MyPrimEnergy()->Unit(2);
  for (Integer p = 1; p <= 2; ++p)
    for (Integer t = -100; t <= 100; ++t) {
      Hours(p, t, 10.0f);
      cells.SolCellEnergy.at(p, t) = 5.0f;
      cells.SolCellEnergysVärme.at(p, t) = 5.0f;
    }
  std::size_t allClasses = 0;
  {
    test::AllocationCount count;
    check_.Calc();
    allClasses = count.Count();
  }
  EXPECT_EQ(allClasses, fewClasses);
}

}  // namespace
}  // namespace qn7
