#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include "calc/run_driver.h"
#include "calc/run_driver_fixture.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/regulation/bbr_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "support/working_day_all_week.h"
#include "support/allocation_counter.h"
#include "support/supply_units.h"

namespace qn7 {
namespace {

class TypeBuildingRuns : public test::RunDriverFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  // A run that shows no box and reaches its end.
  void RunWithoutAnyMessage(Integer ending) {
    boxes_.Clear();
    balanceCalls_.clear();
    Run(ending);
    EXPECT_EQ(boxes_.MsgBoxCount(), 0u) << (boxes_.MsgBoxCount() ? boxes_.Prompts()[0] : std::string());
    EXPECT_DOUBLE_EQ(runTables().Ps_RunStep, 0.96);
    EXPECT_FALSE(runTables().Ps_RunErrorMet);
  }

  // The day and night tables of every class in use of every user day hold values a building
  // can have.
  void ExpectSaneClassTables() {
    const RunTables& rt = runTables();
    const BalanceTables& bt = balanceTables();
    const Integer low = bt.Kv_LowestUsedClass.at(0);
    const Integer high = bt.Kv_HighestUsedClass.at(0);
    ASSERT_LT(low, high);
    ASSERT_GE(low, kClassMin);
    ASSERT_LE(high, kClassMax);
    double hours = 0.0;
    for (int c = kClassMin; c <= kClassMax; ++c) hours += rt.Kv_UserDayHours.at(0, c);
    // The effective hours of the year, day and night parts together.
    EXPECT_NEAR(hours, 8760.0, 8760.0 * 0.02);
    for (Integer u = rt.Ps_FirstUserDay; u <= rt.Ps_LastUserDay; ++u) {
      for (Integer c = low; c <= high; ++c) {
        for (int p = 1; p <= 2; ++p) {
          const Single indoor = rt.Lv_ClassIndoorTemp.at(u, p, c);
          EXPECT_GT(indoor, 5.0f) << "user day " << u << " part " << p << " class " << c;
          EXPECT_LT(indoor, 45.0f) << "user day " << u << " part " << p << " class " << c;
          const Single supply = rt.Lv_SupplyAirTemp.at(u, p, c);
          EXPECT_GT(supply, -50.0f) << c;
          EXPECT_LT(supply, 60.0f) << c;
        }
      }
      EXPECT_GE(Bv().Bv_SupplyAirFlow_Dim.at(u), 0.0f);
    }
  }
};

TEST_P(TypeBuildingRuns, BothEndingsFinishWithoutAnErrorAndLeaveSaneClassTables) {
  ASSERT_TRUE(LoadTypeBuilding(GetParam()));
  for (Integer ending : {0, 1}) {
    RunWithoutAnyMessage(ending);
    EXPECT_FALSE(balanceCalls_.empty());
    ExpectSaneClassTables();
    Wait(5);
  }
}

TEST_P(TypeBuildingRuns, TwoUserDaysWithRepeatedOuterAndInnerPassesFinishInBothEndings) {
  ASSERT_TRUE(LoadTypeBuilding(GetParam()));
  Bl().HVACDAY = 1;
  for (Integer u = 1; u <= 2; ++u) {
    Bv().Bv_VerkningsgradVariUse.at(u, 4) = 1.0f;  // no heating after the heat recovery
    Bv().Bv_Details(u, 4, 4) = 0;                  // the exhaust fan's motor in the air stream
    Bv().Bv_Details(u, 3, 4) = 0;
  }
  for (Integer ending : {0, 1}) {
    RunWithoutAnyMessage(ending);
    // Two user days, each with two outer passes; the inner pass repeats where the fans heat
    // the supply air of the user day's system (an exhaust-air system's fan heats none).
    const Integer choice = Bv().Bv_Systemval.at(1);
    const size_t inner = choice >= 1 && choice <= 3 ? 2 : 1;
    ASSERT_EQ(balanceCalls_.size(), 2 * 2 * inner);
    EXPECT_EQ(balanceCalls_.front().userDay, 1);
    EXPECT_EQ(balanceCalls_.back().userDay, 2);
    EXPECT_TRUE(balanceCalls_.back().secondOuterPass);
    ExpectSaneClassTables();
    Wait(5);
  }
}

TEST_P(TypeBuildingRuns, EqualInputGivesEqualClassTablesAfterAPauseAndRightAway) {
  ASSERT_TRUE(LoadTypeBuilding(GetParam()));
  Run();
  const auto first = std::make_unique<RunTables>(runTables());
  Wait(1);
  Run();
  Wait(10);
  Run();
  const RunTables& again = runTables();
  for (Integer u = 1; u <= 2; ++u) {
    for (int c = kClassMin; c <= kClassMax; ++c) {
      for (int p = 1; p <= 2; ++p) {
        EXPECT_FLOAT_EQ(again.Lv_ClassIndoorTemp.at(u, p, c), first->Lv_ClassIndoorTemp.at(u, p, c)) << c;
        EXPECT_FLOAT_EQ(again.Lv_InDoorTemp_Min.at(u, c, p), first->Lv_InDoorTemp_Min.at(u, c, p)) << c;
      }
    }
  }
}

TEST_P(TypeBuildingRuns, ARunRightAfterAnotherAllocatesLittleAndNothingPerClass) {
  ASSERT_TRUE(LoadTypeBuilding(GetParam()));
  Run();
  Wait(1);
  std::size_t allocations = 0;
  {
    test::AllocationCount count;
    Run();
    allocations = count.Count();
  }
  // A couple of texts per run; one allocation per class would show as hundreds.
  EXPECT_LE(allocations, 10u) << allocations;
}

INSTANTIATE_TEST_SUITE_P(Shipped, TypeBuildingRuns, ::testing::Values("Kontor.QN7", "Skola.QN7", "Hyresfast.QN7"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           const std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

// The shipped type buildings with the whole calculation: what they buy is what a Swedish
// building of the kind uses over a year, and the regulation figures add up as defined.
struct TypeBuildingFigureCase {
  const char* file;
  // kWh per m2 and year that a Swedish building of the kind can have, for the specific energy
  // and for the primary-energy number.
  double low, high;
};
void PrintTo(const TypeBuildingFigureCase& c, std::ostream* os) { *os << c.file; }

class TypeBuildingFigures : public test::RunDriverFixture,
                            public ::testing::WithParamInterface<TypeBuildingFigureCase> {
 protected:
  void SetUp() override {
    RunDriverFixture::SetUp();
    mainFlowCalcHook() = nullptr;
  }
};

TEST_P(TypeBuildingFigures, SpecificEnergyAndPrimaryEnergyNumberAreBoughtHeatPlusPropertyElectricity) {
  const TypeBuildingFigureCase k = GetParam();
  ASSERT_TRUE(LoadTypeBuilding(k.file));
  Run();
  for (const auto& p : boxes_.Prompts()) ADD_FAILURE() << p;
  ASSERT_FALSE(runTables().Ps_RunErrorMet);

  const Primärenergi& supply = *MyPrimEnergy();
  const BvInput& bv = Bv();
  const double area = bv.Bv_Totalyta;
  ASSERT_GT(area, 0.0);
  ResultatClass& year = YearResult();

  // Energy in = energy out at the heat supply: the units deliver what the rooms, the coils and
  // the hot water took (the result in Wh/m2, the supply in kWh for the building).
  const double taken =
      (static_cast<double>(year.HeatRad().Ene(0)) + year.HeatBatt().Ene(0) + year.HotWater().Ene(0)) / 1000.0;
  // Bought heat: what each unit delivered divided by its efficiency times its fuel's energy
  // content, per m2; space heat (radiators and coils) apart from hot water.
  double delivered = 0.0;
  double space = 0.0;
  double water = 0.0;
  for (Integer u = 1; u <= supply.UnitNr; ++u) {
    const PrimärEnergiUnits& unit = supply.Unit(u);
    const double divisor = static_cast<double>(unit.Efficiency) * unit.Energy;
    ASSERT_GT(divisor, 0.0) << u;
    delivered += supply.Energy(0, 0, 2, u) / area;
    space += (static_cast<double>(supply.Energy(0, 1, 2, u)) + supply.Energy(0, 2, 2, u)) / divisor / area;
    water += supply.Energy(0, 3, 2, u) / divisor / area;
  }
  EXPECT_NEAR(delivered, taken, 5e-3 * taken);

  // Specific energy: bought heat plus property electricity, which counts the fans, the
  // property's shares of lighting and appliances (per cent of the run's), extra property
  // electricity, compressor cooling's electricity three times over, and district cooling.
  const auto kWh = [](FysikalClass& part) { return part.Ene(0) / 1000.0; };
  const double coolingElectricity = kWh(year.CoolMachWaterEl()) + kWh(year.CoolMachEl());
  const double property = kWh(year.FanPart()) + kWh(year.LightPart()) * bv.BBRMinne.at(1) / 100.0 +
                          kWh(year.AuxPart()) * bv.BBRMinne.at(2) / 100.0 + kWh(year.ExtraEl()) +
                          3.0 * coolingElectricity + kWh(year.CoolDistrict());
  const double specific = year.BBR().Ene(0);
  EXPECT_NEAR(specific, space + water + property, 1e-3 * specific);
  EXPECT_GT(specific, k.low);
  EXPECT_LT(specific, k.high);

  // The primary-energy number of the project's regulation check, the version of 2020 for all
  // three: electricity weighs 1.8 and district heating 0.7; space heat is divided by the
  // site's geographic factor, hot water is not; compressor cooling counts its electricity
  // 1.875 times in a building not heated by electricity.
  BBR_Class& check = RegulationCheck();
  check.Calc();
  ASSERT_EQ(check.Version, 29);
  ASSERT_EQ(check.ElUppvärmt, 0);
  ASSERT_EQ(supply.UnitNr, 1);
  ASSERT_EQ(supply.Unit(1).FuelNr, 2);  // district heating
  // The start files name Göteborg's climate file: Göteborg's factor, 0.9, whatever they store.
  const double fgeo = 0.9;
  ASSERT_FLOAT_EQ(check.Fgeo(), 0.9f);
  const bool shares = check.Fastighetsel_Sort == 1;
  const double propertyOfTheCheck =
      kWh(year.FanPart()) +
      (shares ? kWh(year.LightPart()) * check.Fastighetsel_Belysning_Andel / 100.0 : check.Fastighetsel_Belysning) +
      (shares ? kWh(year.AuxPart()) * check.Fastighetsel_Maskiner_Andel / 100.0 : check.Fastighetsel_Maskiner) +
      (shares ? kWh(year.ExtraEl()) * check.Fastighetsel_Extra_Andel / 100.0 : check.Fastighetsel_Extra);
  const double primary = 0.7 * (space / fgeo + water) + 1.8 * propertyOfTheCheck +
                         1.8 * 1.875 * coolingElectricity + 0.6 * kWh(year.CoolDistrict());
  EXPECT_NEAR(check.Byggnadens_primärenergital, primary, 1e-3 * primary);
  // Each kWh bought weighs at least 0.7 (district heat) and space heat is divided by a factor of
  // at most 1: the number is at least 0.7 x the least a building of the kind buys.
  EXPECT_GT(check.Byggnadens_primärenergital, 0.7 * k.low);
  EXPECT_LT(check.Byggnadens_primärenergital, k.high);
  RecordProperty("SpecificEnergy", std::to_string(specific));
  RecordProperty("PrimaryEnergyNumber", std::to_string(check.Byggnadens_primärenergital));
}

// Offices and schools of the stock buy some 50 to 130 kWh/m2 for heat and property electricity;
// 30 to 150 leaves room for new and old ones.
// A multi-dwelling house with exhaust air and no recovery buys at least its hot water (25 to 30
// kWh/m2) and the heat of its outdoor air (0.35 l/s per m2 over a Swedish heating season, some
// 40 kWh/m2 before gains); the stock's mean lies near 140.
INSTANTIATE_TEST_SUITE_P(Shipped, TypeBuildingFigures,
                         ::testing::Values(TypeBuildingFigureCase{"Kontor.QN7", 30.0, 150.0},
                                           TypeBuildingFigureCase{"Skola.QN7", 30.0, 150.0},
                                           TypeBuildingFigureCase{"Hyresfast.QN7", 70.0, 170.0}),
                         [](const ::testing::TestParamInfo<TypeBuildingFigureCase>& info) {
                           const std::string name = info.param.file;
                           return name.substr(0, name.find('.'));
                         });


// The office heated by a rock-source heat pump alone. Heat the pump cannot give is bought as
// electricity for direct heating, efficiency 1: the primary-energy number and the installed
// electric power are what the same building would have with that backup, so a pump too small
// never passes on heat nobody delivered. Energy in = energy out gives the uncovered heat: what the
// rooms, the coils and the hot water took less what the pump delivered.
struct HeatPumpCase {
  const char* name;
  Single power;  // kW; 0 keeps the catalogue's
  Single fgeo;   // the geographic factor the check is given; 0 takes the site's
  // The least share of the heat need the pump leaves; below 0 it covers it all.
  double shortShare;
  // Whether the same heat bought as electricity is over the limit.
  bool red;
  // Air changes an hour through leaks; 0 keeps the building's tight envelope.
  Single leakage = 0.0f;
  // The office's own week: working days and holidays, each with its heating and ventilation.
  bool twoUserDays = false;
};
void PrintTo(const HeatPumpCase& c, std::ostream* os) { *os << c.name; }

class OfficeOnAHeatPump : public test::RunDriverFixture, public ::testing::WithParamInterface<HeatPumpCase> {
 protected:
  void SetUp() override {
    RunDriverFixture::SetUp();
    mainFlowCalcHook() = nullptr;
  }
};

TEST_P(OfficeOnAHeatPump, HeatThePumpLeavesIsBoughtAsDirectElectricity) {
  constexpr Integer kGroundHeatPump = 1;  // the catalogue's rock-source heat pump
  const HeatPumpCase k = GetParam();
  ASSERT_TRUE(LoadTypeBuilding("Kontor.QN7"));
  // The arithmetic below is that of the rules of 2018 (electricity weighs 1.6, an electrically
  // heated building has its own limit), which the office is checked against here.
  RegulationCheck().Version = 26;
  // One kind of day all week, or the office's working days and holidays: either way the year's
  // heat the rooms take is what the units are offered, each day weighed by its days of the week.
  if (!k.twoUserDays) test::WorkingDayAllWeek();
  if (k.leakage > 0.0f) {
    Bv().Bv_Leaking = k.leakage;
    Bv().Bv_Leaking2 = k.leakage;
  }
  Primärenergi& supply = *MyPrimEnergy();
  for (Integer i = 1; i <= 25; ++i) supply.Units(i).reset();
  supply.UnitNr = 0;
  PrimärEnergiUnits& pump = test::AddSupplyUnit(supply, kGroundHeatPump);
  pump.SetStandardValues(HeatCatalogue(), kGroundHeatPump);
  ASSERT_EQ(pump.FuelNr, 3);  // electricity
  if (k.power > 0.0f) pump.LimitedPower = k.power;
  supply.NrOfUnits = supply.UnitNr;
  Run();
  boxes_.Clear();
  ASSERT_FALSE(runTables().Ps_RunErrorMet);
  ASSERT_EQ(runTables().Bl_TwoUserDays, k.twoUserDays);
  const bool covers = k.shortShare < 0.0;
  EXPECT_EQ(supply.OkCalc, covers);

  const double area = Bv().Bv_Totalyta;
  ResultatClass& year = YearResult();
  // kWh per m2 by use: radiators, coils, hot water.
  const double taken[3] = {year.HeatRad().Ene(0) / 1000.0, year.HeatBatt().Ene(0) / 1000.0,
                           year.HotWater().Ene(0) / 1000.0};
  double uncovered[3], bought[3];
  for (int use = 1; use <= 3; ++use) {
    const double delivered = supply.Energy(0, use, 2, 1) / area;
    uncovered[use - 1] = std::max(0.0, taken[use - 1] - delivered);
    bought[use - 1] = static_cast<double>(supply.Energy(0, use, 3, 1)) * pump.Energy / area;
  }
  const double short_ = uncovered[0] + uncovered[1] + uncovered[2];
  const double need = taken[0] + taken[1] + taken[2];
  if (covers) {
    EXPECT_LT(short_, 1e-3 * need);
  } else {
    EXPECT_GT(short_, std::max(k.shortShare * need, 0.01));
  }
  // What the supply books as uncovered is that same difference, use by use.
  for (int use = 1; use <= 3; ++use)
    EXPECT_NEAR(supply.UncoveredHeatEnergy.at(0, use) / area, uncovered[use - 1], 2e-3 * need + 1e-3) << use;

  BBR_Class& check = RegulationCheck();
  if (k.fgeo > 0.0f) check.Primärenergifaktor_Ort = k.fgeo;
  check.Calc();
  ASSERT_EQ(check.Version, 26);
  // Electrically heated above 10 W/m2 Atemp of installed electric power for heating, the pump's
  // and the backup's: the catalogue's pump alone (some 3 kW over 600 m2) is not.
  const bool electric = static_cast<double>(check.Effekt_ÄrVärde) * 1000.0 / area > 10.0;
  ASSERT_EQ(check.ElUppvärmt, electric ? 1 : 0) << check.Effekt_ÄrVärde << " kW";
  // A typed factor, else the place's: the catalogue office's climate file is Göteborg's, 0.9.
  const double fgeo = k.fgeo > 0.0f ? k.fgeo : 0.9;
  const auto kWh = [](FysikalClass& part) { return part.Ene(0) / 1000.0; };
  const bool shares = check.Fastighetsel_Sort == 1;
  const double property =
      kWh(year.FanPart()) +
      (shares ? kWh(year.LightPart()) * check.Fastighetsel_Belysning_Andel / 100.0 : check.Fastighetsel_Belysning) +
      (shares ? kWh(year.AuxPart()) * check.Fastighetsel_Maskiner_Andel / 100.0 : check.Fastighetsel_Maskiner) +
      (shares ? kWh(year.ExtraEl()) * check.Fastighetsel_Extra_Andel / 100.0 : check.Fastighetsel_Extra);
  // Electricity weighs 1.6; an electrically heated building counts its compressor cooling once,
  // any other 1.875 times.
  const double cooling = electric ? 1.0 : 1.875;
  const double electricHeat = (bought[0] + bought[1] + uncovered[0] + uncovered[1]) / fgeo + bought[2] + uncovered[2];
  const double primary = 1.6 * electricHeat + 1.6 * property +
                         1.6 * cooling * (kWh(year.CoolMachWaterEl()) + kWh(year.CoolMachEl())) + kWh(year.CoolDistrict());
  EXPECT_NEAR(check.Byggnadens_primärenergital, primary, 2e-3 * primary);
  ASSERT_EQ(primary > check.SpecifikEnergi_Max, k.red) << primary << " against " << check.SpecifikEnergi_Max;
  EXPECT_EQ(check.Energi_Ok, !k.red);

  // The pump's installed electric power is its compressor: the catalogue's 8 kW of heat, or the
  // typed heat, at the heating factor 3 (8 / 3 = 2.67 kW, 60 / 3 = 20 kW), however little of it
  // the office draws; the backup adds the largest uncovered demand to it.
  const double compressor = (k.power > 0.0f ? k.power : 8.0) / 3.0;
  EXPECT_LE(supply.Unit(1).MaxPower_Electric.at(0), compressor * (1.0 + 1e-5));
  if (covers) {
    EXPECT_NEAR(check.Effekt_ÄrVärde, compressor, 1e-5 * compressor);
  } else {
    EXPECT_GT(check.Effekt_ÄrVärde, compressor + 1.0);
  }
  RecordProperty("PrimaryEnergyNumber", std::to_string(check.Byggnadens_primärenergital));
  RecordProperty("UncoveredHeat", std::to_string(short_));
}

INSTANTIATE_TEST_SUITE_P(Pumps, OfficeOnAHeatPump,
                         ::testing::Values(HeatPumpCase{"Catalogue8kW", 0.0f, 0.0f, -1.0, false},
                                           HeatPumpCase{"TwoKWGreenAsElectricity", 2.0f, 0.0f, 0.1, false},
                                           // A leaky office on a southern site, which weighs the
                                           // space heat more.
                                           HeatPumpCase{"TinyRedAsElectricity", 0.3f, 0.8f, 0.7, true, 1.5f},
                                           HeatPumpCase{"Large60kW", 60.0f, 0.0f, -1.0, false},
                                           HeatPumpCase{"TwoKWTwoUserDays", 2.0f, 0.0f, 0.01, false, 0.0f, true},
                                           HeatPumpCase{"Large60kWTwoUserDays", 60.0f, 0.0f, -1.0, false, 0.0f, true}),
                         [](const ::testing::TestParamInfo<HeatPumpCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qn7
