// The specific energy of a run broken into the regulation's parts, and its place at the end of
// every full run.
#include "regulation/bbr24.h"

#include <gtest/gtest.h>

#include <memory>

#include "calc/result_summing.h"
#include "calc/run_closing.h"
#include "runtime/locale_signs.h"
#include "model/input/bv_input.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "regulation/versions/bbr22.h"
#include "results/window/result_window_controls.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

Single S(const Variant& v) { return v.GetSingle(); }

// A run on 200 m²: bought fuel 2000, 1000 and 4000 kWh for radiators, ventilation and hot water,
// 7000 kWh for all heat, from district heating bought by the kWh (1200 kWh radiators, 1000
// ventilation) and a pellet boiler whose fuel is bought by the kilogram at 4 kWh a kilogram (200 kg
// radiators, 800 kWh; 1000 kg hot water, 4000 kWh); per m² 5000 Wh of district cooling, 1000 and 2000 Wh of water-borne and
// air-borne cooling-machine electricity, 10000 Wh lighting (half of it property electricity),
// 8000 Wh appliances (a quarter), 4000 Wh fans, 1000 Wh extra users, 6000 Wh from solar cells;
// 3000 kWh from the solar collectors. Decoys in the neighbouring places show a figure read from
// the wrong one.
class SpecificEnergyBreakdownTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    BvInput& bv = Bv();
    bv.Bv_Totalyta = 200.0f;
    bv.BBRMinne.at(1) = 50.0f;
    bv.BBRMinne.at(2) = 25.0f;
    bv.BBRMinne.at(3) = 2.0f;
    bv.BBRMinne.at(4) = 4.5f;
    bv.BBRMinne.at(5) = 5.0f;
    bv.BBRMinne.at(6) = 1.0f;
    Primärenergi& supply = *MyPrimEnergy();
    const auto unit = [&](Integer n, Integer heater, Single kWhPerAmount, Single radiators, Single air, Single water) {
      auto u = std::make_shared<PrimärEnergiUnits>();
      u->Heater_Nr = heater;
      u->FuelNr = heater;
      u->Energy = kWhPerAmount;
      supply.Units(n) = u;
      supply.UnitNr = n;
      const Single bought[] = {radiators + air + water, radiators, air, water};
      for (Integer k = 0; k <= 3; ++k) supply.SetEnergy(0, k, 3, n, bought[k]);
    };
    unit(1, 2, 1.0f, 1200.0f, 1000.0f, 0.0f);
    unit(2, 6, 4.0f, 200.0f, 0.0f, 1000.0f);
    supply.NrOfUnits = supply.UnitNr;
    // The combined table sums the amounts as they stand, kilograms and kWh together: a decoy.
    supply.Combined.at(0, 1, 0, 3) = -1.0e6f;
    supply.Combined.at(0, 2, 0, 3) = -1.0e6f;
    supply.Combined.at(0, 3, 0, 3) = -1.0e6f;
    supply.Combined.at(0, 0, 0, 3) = -1.0e6f;
    supply.Combined.at(10, 0, 0, 2) = 3000.0f;
    supply.Combined.at(10, 0, 1, 0) = -1.0e6f;
    supply.Combined.at(10, 0, 0, 1) = -1.0e6f;
    supply.Combined.at(0, 0, 0, 2) = -1.0e6f;
    supply.Combined.at(0, 0, 1, 3) = -1.0e6f;
    supply.Combined.at(-1, 0, 0, 3) = -1.0e6f;
    Set(ResultPart::CoolDistrict, 5000);
    Set(ResultPart::CoolMachWaterEl, 1000);
    Set(ResultPart::CoolMachEl, 2000);
    Set(ResultPart::LightPart, 10000);
    Set(ResultPart::AuxPart, 8000);
    Set(ResultPart::FanPart, 4000);
    Set(ResultPart::ExtraEl, 1000);
    Set(ResultPart::SolCellPart, 6000);
    Set(ResultPart::CoolMachWater, -1.0e6);
    YearResult().Part(ResultPart::CoolDistrict).SetEne(1, -1.0e6);
  }
  static void Set(ResultPart part, double wh) { YearResult().Part(part).SetEne(0, wh); }

  ScopedLocaleSigns signs{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes;
};

TEST_F(SpecificEnergyBreakdownTest, BreaksTheRunIntoItsParts) {
  BBR24& b = SpecificEnergyBreakdown();
  b.Calc();
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  // Heat per m²: (1200 + 200 x 4) / 200, 1000 / 200, 1000 x 4 / 200, 7000 / 200.
  EXPECT_EQ(S(b.Radiatorvärme), 10.0f);
  EXPECT_EQ(S(b.Ventilationsvärme), 5.0f);
  EXPECT_EQ(S(b.Varmvattenvärme), 20.0f);
  EXPECT_EQ(S(b.Värme), 35.0f);
  // District cooling: 5000 Wh/m² / 1000, not divided by the area again.
  EXPECT_EQ(S(b.Fjärrkyla), 5.0f);
  // Cooling machines weighted three times: 3 x 1000 / 1000, 3 x 2000 / 1000.
  EXPECT_EQ(S(b.Fastighetsel_KlylMaskWater), 3.0f);
  EXPECT_EQ(S(b.Fastighetsel_KlylMaskAir), 6.0f);
  EXPECT_EQ(S(b.FastighetselAndel_Belysning), 0.5f);
  EXPECT_EQ(S(b.Fastighetsel_Belysning), 5.0f);
  EXPECT_EQ(S(b.FastighetselAndel_Maskiner), 0.25f);
  EXPECT_EQ(S(b.Fastighetsel_Maskiner), 2.0f);
  EXPECT_EQ(S(b.Fastighetsel_Fläktar), 4.0f);
  EXPECT_EQ(S(b.ExtraElAnvändare), 1.0f);
  EXPECT_EQ(S(b.Solceller), 6.0f);
  // 3 + 6 + 5 + 2 + 4 + 1; the solar cells do not lower it.
  EXPECT_EQ(S(b.Fastighetsel), 21.0f);
  // What the collectors delivered, per m² as the heat rows: 3000 kWh / 200 m².
  EXPECT_EQ(S(b.Solfångare), 15.0f);
  // 35 + 5 + 21.
  EXPECT_EQ(S(b.SpecifikEnergi), 61.0f);
  EXPECT_EQ(S(b.MaxInstEffekt), 4.5f);
  EXPECT_EQ(b.Tillägg_Luftflöde.ToDouble(), 0.0);
  EXPECT_EQ(b.Tillägg_Area.ToDouble(), 0.0);
  EXPECT_TRUE(b.SpecifikEnergi_Krav.IsEmpty());
  EXPECT_EQ(b.Version, 22.0f);
  EXPECT_EQ(b.ByggnadsTyp, 2);
  EXPECT_EQ(b.ATempArea, 200.0f);
  EXPECT_EQ(b.UM, 0.001f);
}

// Heat the units left uncovered is bought as direct electricity, as the regulation check buys it:
// 400 kWh of the radiators' and 200 of the hot water's over 200 m² add 2 and 1 kWh/m², so the
// heat is 10 + 2, 5, 20 + 1 and 35 + 3 kWh/m², and the specific energy 61 + 3.
TEST_F(SpecificEnergyBreakdownTest, CountsTheUncoveredHeatAsBoughtElectricity) {
  Primärenergi& supply = *MyPrimEnergy();
  supply.UncoveredHeatEnergy.at(0, 1) = 400.0f;
  supply.UncoveredHeatEnergy.at(0, 3) = 200.0f;
  supply.UncoveredHeatEnergy.at(0, 0) = 600.0f;
  BBR24& b = SpecificEnergyBreakdown();
  b.Calc();
  EXPECT_EQ(S(b.Radiatorvärme), 12.0f);
  EXPECT_EQ(S(b.Ventilationsvärme), 5.0f);
  EXPECT_EQ(S(b.Varmvattenvärme), 21.0f);
  EXPECT_EQ(S(b.Värme), 38.0f);
  EXPECT_EQ(S(b.SpecifikEnergi), 64.0f);
}

TEST_F(SpecificEnergyBreakdownTest, AllLightingAndNoAppliancesCountAsPropertyElectricity) {
  Bv().BBRMinne.at(1) = 100.0f;
  Bv().BBRMinne.at(2) = 0.0f;
  SpecificEnergyBreakdown().Calc();
  // 3 + 6 + 10 + 0 + 4 + 1.
  EXPECT_EQ(S(SpecificEnergyBreakdown().Fastighetsel), 24.0f);
}

TEST_F(SpecificEnergyBreakdownTest, TheVersionComesFromTheRecordsCode) {
  BBR24& b = SpecificEnergyBreakdown();
  const struct {
    Single code;
    Single version;
  } cases[] = {{0, 15}, {1, 16}, {2, 19}, {3, 20}, {4, 21}, {5, 22}, {6, 24}};
  for (const auto& c : cases) {
    b.Version = 99.0f;
    Bv().BBRMinne.at(5) = c.code;
    b.Calc();
    EXPECT_EQ(b.Version, c.version) << c.code;
  }
  // Code 7, what versions from 24 on write: the version stays.
  EXPECT_EQ(SpecificEnergyBreakdown().Version, 24.0f);
  Bv().BBRMinne.at(5) = 7.0f;
  b.Version = 23.0f;
  b.Calc();
  EXPECT_EQ(b.Version, 23.0f);
}

TEST_F(SpecificEnergyBreakdownTest, ANewBreakdownStartsAtVersion24) {
  EXPECT_EQ(SpecificEnergyBreakdown().Version, 24.0f);
  EXPECT_EQ(SpecificEnergyBreakdown().Namn, "SVERIGE BBR 24(2015)");
  EXPECT_EQ(SpecificEnergyBreakdown().ATempArea, 100.0f);
  EXPECT_TRUE(SpecificEnergyBreakdown().SpecifikEnergi.IsEmpty());
}

TEST_F(SpecificEnergyBreakdownTest, Code6TakesTheZoneCodeFromTheStandardSite) {
  Bv().BBRMinne.at(5) = 6.0f;
  projectInput().SVEBY16 = 8;  // Arjeplog, zone 1: the record codes it 3 - 1
  SpecificEnergyBreakdown().Calc();
  EXPECT_EQ(Bv().BBRMinne.at(6), 2.0f);
  EXPECT_EQ(Bv().BBR_Text.at(1), 2);
  // Without a site, or with another code, the record's zone stays.
  Bv().BBRMinne.at(6) = 1.0f;
  Bv().BBR_Text.at(1) = 1;
  projectInput().SVEBY16 = 0;
  SpecificEnergyBreakdown().Calc();
  Bv().BBRMinne.at(5) = 7.0f;
  projectInput().SVEBY16 = 8;
  SpecificEnergyBreakdown().Calc();
  EXPECT_EQ(Bv().BBRMinne.at(6), 1.0f);
  EXPECT_EQ(Bv().BBR_Text.at(1), 1);
}

TEST_F(SpecificEnergyBreakdownTest, NoFloorAreaIsReportedOnceAndKeepsTheLastSum) {
  BBR24& b = SpecificEnergyBreakdown();
  b.Calc();
  Bv().Bv_Totalyta = 0.0f;
  Bv().BBRMinne.at(5) = 1.0f;
  b.Calc();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts().at(0), "Error in BBRText12:BBR22,BBR24 ErrorMessage:Division by zero");
  EXPECT_EQ(S(b.SpecifikEnergi), 61.0f);
  // What came before the failing step is taken.
  EXPECT_EQ(b.Version, 16.0f);
  EXPECT_EQ(b.ATempArea, 0.0f);
}

TEST_F(SpecificEnergyBreakdownTest, EveryFullRunEndsWithItAndTheYearResultKeepsItsFigures) {
  // The program's links, as a fresh program installs them.
  const RunClosingLinks& links = runClosingLinks();
  ASSERT_TRUE(links.RegulationCalc);
  ASSERT_TRUE(links.RegulationFigures);
  links.RegulationCalc();
  StoreRegulationResult(MyPrimEnergy());
  EXPECT_EQ(YearResult().BBR().Ene(0), 61.0f);
  EXPECT_EQ(YearResult().BBR().Ene(1), 22.0f);
  EXPECT_EQ(YearResult().BBR().Ene(2), 0.0f);
}

TEST_F(SpecificEnergyBreakdownTest, EveryCarrierWeighsOneAndTheCheckOfItsVersionsFillsTheFrame) {
  EXPECT_EQ(SpecificEnergyBreakdown().Primärenergifaktor("El"), 1.0f);
  MapFormLayout res{"Res"};
  res::AddResultWindowControls(res);
  struct RestoreLinks {
    RegulationVersionLinks saved = regulationVersionLinks();
    ~RestoreLinks() { regulationVersionLinks() = saved; }
  } restore;
  regulationVersionLinks().Create = [](Integer) -> std::unique_ptr<BBRVersionData> { return MakeBBR22(); };
  BBR_Class& check = RegulationCheck();
  check.Version = 22;
  check.SetVersion(22);
  check.SpecifikEnergi_Max = 80.0f;
  check.SpecifikEnergi_ÄrVärde = 90.0f;
  check.VERSIONSDATA()->FillForm(res);
  check.VERSIONSDATA()->MoveInForm_Actual(res, 0);
  EXPECT_EQ(res.Caption(ControlId("BBR_Demand", 0)), "80.0");
  EXPECT_EQ(res.LookOf(ControlId("BBR_Simulated", 0)).foreColor, 0x0000FF);
  EXPECT_EQ(res.Caption("BBR_ShowHelp_Text"), "Specifik energi = 90.00 kWh / m²\rUPPFYLLER EJ BBR KRAV!");
}

}  // namespace
}  // namespace qn7
