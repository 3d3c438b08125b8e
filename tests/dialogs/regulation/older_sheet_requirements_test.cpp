#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "runtime/locale_signs.h"
#include "dialogs/regulation/older_energy_sheet.h"
#include "model/climate/climate_class.h"
#include "model/envelope/um_class.h"
#include "model/input/bv_input.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace older_requirements_test {

constexpr Integer kTexts[] = {7425, 7426, 7427, 7429, 7430, 7431, 7433, 7434, 7442,
                              7458, 7459, 7460, 7461, 7462, 7463, 7464, 7465};

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A sheet on a map form, with the version and type lists filled; language text n reads "<n>" and
// the decimal sign is the Swedish comma.
class OlderSheetRequirements : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    for (Integer n : kTexts) popt().Language().SetStrings(n, "<" + std::to_string(n) + ">");
    AddOlderSheetControls(f);
    for (int i = 0; i < kOlderSheetVersions; ++i) f.AddItem("Site", OlderSheetVersionText(i));
    for (int i = 0; i < 6; ++i) f.AddItem("BuildType_Combo", "type " + std::to_string(i));
    MyClimate().Name = "Kiruna";
  }
  // Chooses a version, its tables, a zone option, heating and the typed flows.
  void Choose(int version, int zoneOption, bool electric, const char* meanFlow = "0", const char* q = "0") {
    f.SetListIndex("Site", version);
    s.SetStandard(f, static_cast<Integer>(version));
    f.SetValue(ControlId("ZonSel", zoneOption), -1);
    s.ZonIndex = static_cast<Integer>(zoneOption);
    s.Zon = static_cast<Integer>(version >= 5 ? 4 - zoneOption : 3 - zoneOption);
    f.SetValue("ElectricHeat", electric ? 1 : 0);
    f.SetText("AvFlow", meanFlow);
    f.SetText("q", q);
  }
  std::string Caption(const char* name, int index = kNoIndex) const { return f.Caption(ControlId(name, index)); }
  bool Visible(const char* name, int index = kNoIndex) const { return f.Visible(ControlId(name, index)); }

  ScopedLocaleSigns signs{swedishLocaleSigns()};
  ScriptedMessageBoxes boxes;
  MapFormLayout f{kOlderSheetFormName};
  BBRText12_Sheet s;
};

TEST_F(OlderSheetRequirements, StandardSetsOverwriteOnlyTheirOwnCells) {
  s.SetStandard(f, 5);
  const OlderSheetTables bbr22 = s.Tables;
  s.SetStandard(f, 7);  // the Estonian rules leave every table as it was
  EXPECT_EQ(std::memcmp(&bbr22, &s.Tables, sizeof bbr22), 0);
  s.SetStandard(f, 1);
  EXPECT_EQ(s.Tables.SpecReq[1][1], 150);  // BBR 16 dwellings, zone 1
  EXPECT_EQ(s.Tables.SpecReq[2][3], 100);  // premises, zone 3
  EXPECT_EQ(s.Tables.SpecReq[1][4], 9999);  // BBR 22's zone 4 of small houses stays
  EXPECT_EQ(s.Tables.SpecReq[4][1], 105);  // and so do its later types
  EXPECT_EQ(s.Tables.UmReq[5][2], 0.33f);
  EXPECT_EQ(s.Tables.SpecReq[1][0], 0);    // zone 0 is never written
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(OlderSheetRequirements, PremisesRequirementRowAndFlowAddition) {
  struct Case {
    const char* what;
    int version, zoneOption;
    bool electric;
    const char* meanFlow;
    Single addition;
    const char* requirement;
  };
  const Case cases[] = {
      // 80 + (0.5 - 0.35) x 70 = 90.5
      {"BBR 19 zone III", 2, 0, false, "0,5", 10.5f, "90,50"},
      // capped at 1: 80 + (1 - 0.35) x 70 = 125.5
      {"mean flow 1.4", 2, 0, false, "1,4", 45.5f, "125,50"},
      {"no addition at 0.35", 2, 0, false, "0.35", 0, "80,00"},
      // BBR 16 electric, the fourth option is zone I: 95 + (0.6 - 0.35) x 65 = 111.25
      {"BBR 16 electric option 3", 1, 3, true, "0,6", 16.25f, "111,25"},
      // BBR 15 north: 120 + (0.5 - 0.35) x 90 = 133.5, heating or not
      {"BBR 15 north", 0, 1, true, "0,5", 13.5f, "133,50"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Choose(c.version, c.zoneOption, c.electric, c.meanFlow);
    s.SetFormForLokal(f);
    EXPECT_NEAR(s.FlowEnergyAddition, c.addition, 1e-4);
    EXPECT_EQ(Caption("Value0", 15), c.requirement);
    EXPECT_EQ(Caption("SheetText", 15), "<7425>");
  }
  // The texts of the last addition above zero, and of none.
  Choose(2, 0, false, "0,5");
  s.SetFormForLokal(f);
  EXPECT_EQ(Caption("FlowSelLa", 2), "<7463> <7464>10,50 kWh/m²");
  EXPECT_EQ(Caption("FlowSelLa", 1), "<7463> = 70 * ( 0,5 - 0,35) flödet är begränsat till 1.");
  EXPECT_EQ(Caption("FlowSelLa", 3), "<7463> = 70 * ( 0,5 - 0,35) = 10,50 kWh/m2");
  EXPECT_EQ(Caption("BuildingTypesLa"), "<7458><7434> ( max 80 kWh/m²)");
  EXPECT_EQ(Caption("ZonSelLa"), "<7459>Klimatzon (Kiruna)");
  EXPECT_EQ(Caption("LightPartFLabX"), "<7431><7426>");
  Choose(2, 0, false, "1,4");
  s.SetFormForLokal(f);
  EXPECT_EQ(Caption("FlowSelLa", 3), "<7463> = 70 * ( 1,4 - 0,35) = 45,50 kWh/m2");
  Choose(2, 0, false, "0,3");
  s.SetFormForLokal(f);
  EXPECT_EQ(Caption("FlowSelLa", 2), "<7461>");
  EXPECT_EQ(Caption("FlowSelLa", 1), "");
  EXPECT_EQ(Caption("FlowSelLa", 0), "<7462>");
}

TEST_F(OlderSheetRequirements, ElectricPremisesOfBbr22GetPowerAndFlowAdditions) {
  Bv().Bv_Totalyta = 1000;
  Choose(5, 3, true, "0,6", "0,5");  // zone 1
  f.SetListIndex("BuildType_Combo", 4);
  f.SetText("InstallPower", "12");
  s.SetFormForLokal(f);
  // 5.5 + 870 x 0.035 + 0.030 x 0.15 x 1000 = 5.5 + 30.45 + 4.5
  EXPECT_NEAR(s.MaxInstPower, 40.45f, 1e-4);
  // 65 x (0.6 - 0.35)
  EXPECT_NEAR(s.FlowEnergyAddition, 16.25f, 1e-5);
  EXPECT_EQ(s.MaxSpecEnergy, 85);
  EXPECT_EQ(Caption("Value0", 15), "101,25");
  EXPECT_EQ(Caption("mx", 0), "installerad eleffekt = 12[kW] Max tillåten är 5,5 + 30,45 + 4,50 = 40,45");
  EXPECT_EQ(Caption("mx", 1), "Tillägg med avseende på stort Atemp (1000m²)= 30,5");
  // The flow q = 0.5 l/s,m² (0.35 + 0.15), with its own unit.
  EXPECT_EQ(Caption("mx", 2), "Tillägg med avseende på stort flöde (0,50 l/s,m²)= 4,5");
  EXPECT_TRUE(Visible("mx", 0) && Visible("mx", 1) && Visible("mx", 2));
  EXPECT_EQ(f.Text("Atemp"), "1000");  // the building's area, the box not being free
  EXPECT_EQ(Caption("BuildingTypesLa"), "<7458><7434> med elvärme ( max 85 kWh/m²)");
  EXPECT_EQ(Caption("ElectricHeat"), "<7458><7434> med elvärme");
  EXPECT_EQ(Caption("Dayc", 3), "<7460>Lokaler");

  // The mean flow is used up to 1: 65 x 0.65.
  f.SetText("AvFlow", "1,4");
  s.SetFormForLokal(f);
  EXPECT_EQ(s.AvFlowValue, 1.4f);
  EXPECT_NEAR(s.FlowEnergyAddition, 42.25f, 1e-4);
}

TEST_F(OlderSheetRequirements, SmallElectricPremisesOfBbr22HaveNoStaleFlowAddition) {
  Choose(5, 3, true, "0,6");
  f.SetListIndex("BuildType_Combo", 5);
  s.FlowEnergyAddition = 33;  // left by an earlier layout
  for (int i = 0; i < 3; ++i) f.SetVisible(ControlId("mx", i), true);
  s.SetFormForLokal(f);
  EXPECT_EQ(s.FlowEnergyAddition, 0);
  EXPECT_EQ(Caption("Value0", 15), "95,00");
  // Small premises have no area or flow lines; the lines of other types stay hidden.
  EXPECT_TRUE(Visible("mx", 0));
  EXPECT_FALSE(Visible("mx", 1) || Visible("mx", 2));

  // The type list keeps its index under the older versions, where it means nothing.
  Choose(2, 0, true, "0,6");
  s.SetFormForLokal(f);
  EXPECT_NEAR(s.FlowEnergyAddition, 11.25f, 1e-5);  // 45 x 0.25
  EXPECT_EQ(Caption("Value0", 15), "66,25");
}

TEST_F(OlderSheetRequirements, OlderPremisesPowerPanel) {
  Bv().Bv_Totalyta = 330;
  Choose(3, 2, true, "0,5", "0,35");  // BBR 20, zone I
  f.SetValue(ControlId("Edi", 1), 1);
  f.SetText("Atemp", "330");
  f.SetText("InstallPower", "10");
  s.SetFormForLokal(f);
  EXPECT_EQ(Caption("mx", 1), "Tillägg med avseende på stort Atemp (330m²)= 7");
  EXPECT_EQ(Caption("mx", 2), "Inget tillägg pga uteluftflöde");
  EXPECT_EQ(Caption("mx", 0), "installerad effekt = 10[kW] Max tillåten är 5,50 + 7,00 + 0,00 = 12,50");
  EXPECT_TRUE(Visible("AtempData") && Visible("InstdPw") && Visible("qData"));

  // A typed area not the building's: the building's is used, without naming an area.
  f.SetText("Atemp", "500");
  s.SetFormForLokal(f);
  EXPECT_EQ(Caption("mx", 1), "Tillägg med avseende på stort Atemp = 7");
  // 130 m² gives no addition.
  Bv().Bv_Totalyta = 130;
  f.SetText("Atemp", "130");
  f.SetText("q", "0,5");
  s.SetFormForLokal(f);
  EXPECT_EQ(Caption("mx", 1), "Inget tillägg pga stort Atemp(130m²)");
  // 0.03 x 0.15 x 130 = 0.585
  EXPECT_EQ(Caption("mx", 2), "Tillägg med avseende på uteluftflöde = 0,585");

  // Not electric: no panel.
  f.SetValue("ElectricHeat", 0);
  s.SetFormForLokal(f);
  EXPECT_FALSE(Visible("mx", 0) || Visible("mx", 1) || Visible("mx", 2));
  EXPECT_EQ(Caption("SheetText", 16), "");
}

TEST_F(OlderSheetRequirements, Bbr15HasNoPowerPanel) {
  Choose(0, 0, true, "0,5");
  s.SetFormForLokal(f);
  EXPECT_FALSE(Visible("mx", 0) || Visible("mx", 1) || Visible("mx", 2));
  EXPECT_FALSE(Visible("AtempData") || Visible("InstdPw"));
  for (int i = 0; i < 3; ++i) f.SetVisible(ControlId("mx", i), true);
  s.SetFormForBostad(f);
  EXPECT_FALSE(Visible("mx", 0) || Visible("mx", 1) || Visible("mx", 2));
  EXPECT_EQ(s.MaxSpecEnergy, 75);
  EXPECT_EQ(Caption("ElectricHeat"), "<7442>");
}

// Locked, the box holds the installed electric power for heating the check judges: an electric
// boiler limited to 7.35 kW of heat buys at most 7.35 / 0.98 = 7.5 kW, a district heating unit of
// 50 kW buys no electricity, and the heat the units left uncovered was bought at 0.5 kW of direct
// electricity: 7.5 + 0.5 = 8 kW (the older sum counted the boiler's 7.35 and left the 0.5 out).
TEST_F(OlderSheetRequirements, InstalledPowerWhenLockedIsTheOneTheCheckJudges) {
  Primärenergi& supply = *MyPrimEnergy();
  supply.UnitNr = 0;
  const auto add = [&](Integer fuel, Single power, Single efficiency) {
    auto unit = std::make_shared<PrimärEnergiUnits>();
    unit->Fuel.nr = fuel;
    unit->FuelNr = fuel;
    unit->Heater_TypeNr = 1;
    unit->Connect = 1;
    unit->DoRad = 1;
    unit->Prior.at(1, 1) = 1;
    unit->Limited = 1;
    unit->LimitedPower = power;
    unit->Efficiency = efficiency;
    unit->Energy = 1.0f;
    supply.Units(++supply.UnitNr) = unit;
  };
  add(3, 7.35f, 0.98f);
  add(2, 50.0f, 1.0f);
  supply.Set_MaxElectricalPower();
  supply.UncoveredHeatPower.at(0) = 0.5f;
  ASSERT_FLOAT_EQ(supply.ElectricHeatingPower(), 8.0f);
  Choose(2, 0, true, "0,5");
  f.SetValue(ControlId("Edi", 0), 1);
  s.SetFormForLokal(f);
  EXPECT_EQ(f.Text("InstallPower"), "8");
  EXPECT_FALSE(f.Enabled("InstallPower"));
}

TEST_F(OlderSheetRequirements, DwellingRequirementAndLines) {
  s.UmValue = 0.456f;
  Choose(1, 2, false);  // BBR 16 zone I
  s.SetFormForBostad(f);
  EXPECT_EQ(s.MaxSpecEnergy, 150);
  EXPECT_EQ(Caption("SheetText", 20), "Genomsnittlig värmegenomgångskoefficient=0,46 W/m²K (Max enligt BBR = 0,5)");
  EXPECT_EQ(Caption("SheetText", 21), "");
  EXPECT_EQ(Caption("Value0", 15), "150,00");
  EXPECT_EQ(Caption("ZonSelLa"), "Klimatzon (Kiruna)");
  EXPECT_EQ(Caption("LightPartFLabX"), "<7426><7427>");

  Bv().Bv_Totalyta = 330;
  f.SetText("InstallPower", "8");
  f.SetText("Atemp", "330");
  Choose(2, 0, true);  // BBR 19 zone III electric
  s.SetFormForBostad(f);
  EXPECT_EQ(s.MaxSpecEnergy, 55);
  EXPECT_EQ(Caption("SheetText", 21), "Installerad eleffekt för uppvärmning=8 kW (Max enligt BBR = 9,5kW)");
  EXPECT_TRUE(EndsWith(Caption("SheetText", 20), " W/m²K (Max enligt BBR = 0,4)"));
  EXPECT_EQ(Caption("mx", 0), "installerad eleffekt = 8[kW] Max tillåten är 4,50 + 5,00 = 9,50");
  EXPECT_EQ(Caption("mx", 2), "");
  EXPECT_EQ(Caption("BuildingTypesLa"), "<7458><7433> med elvärme ( max 55 kWh/m²)");
  EXPECT_EQ(Caption("FlowSelLa", 4), Caption("ElectricHeat"));
}

TEST_F(OlderSheetRequirements, SmallHousesOfBbr22HaveNoEnergyRequirement) {
  Bv().Bv_Totalyta = 130;
  for (bool electric : {false, true}) {
    SCOPED_TRACE(electric);
    Choose(5, 3, electric);
    f.SetListIndex("BuildType_Combo", 1);
    s.SetFormForBostad(f);
    EXPECT_EQ(s.MaxSpecEnergy, 9999);
    EXPECT_EQ(Caption("Value0", 15), "Inget krav");
  }
  // Electric: 9999 kW and no area addition at exactly 130 m².
  EXPECT_EQ(s.MaxInstPower, 9999);
  EXPECT_EQ(Caption("SheetText", 20), "Genomsnittlig värmegenomgångskoefficient=0,00 W/m²K (Max enligt BBR = 0,33)");
}

TEST_F(OlderSheetRequirements, Bbr22RoundsTheEnergyRequirementHalfToEven) {
  Choose(5, 3, false);
  f.SetListIndex("BuildType_Combo", 0);
  s.Tables.SpecReq[0][1] = 82.5f;
  s.BBR22(f);
  EXPECT_EQ(s.MaxSpecEnergy, 82);
  s.Tables.SpecReq[0][1] = 83.5f;
  s.BBR22(f);
  EXPECT_EQ(s.MaxSpecEnergy, 84);
}

TEST_F(OlderSheetRequirements, Bbr22WithoutATypeShowsItsError) {
  Choose(5, 3, false, "0,5", "0,4");
  f.SetListIndex("BuildType_Combo", -1);
  s.MaxSpecEnergy = 77;
  s.BBR22(f);
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], "Error in BBRText12:BBR22,BBR24 ErrorMessage:Subscript out of range");
  // What was set before the error stays; the requirement is untouched.
  EXPECT_EQ(s.Zon, 1);
  EXPECT_EQ(s.QFlow, 0.4f);
  EXPECT_EQ(s.MaxSpecEnergy, 77);
}

TEST_F(OlderSheetRequirements, EstonianRequirementIsTheSameInEveryZone) {
  for (int option = 0; option < 4; ++option) {
    SCOPED_TRACE(option);
    s.MaxSpecEnergy = 9999;  // left by a Swedish layout
    Choose(kOlderSheetEstonia, option, option % 2 == 0);
    s.SetFormForEstonia(f);
    EXPECT_EQ(s.MaxSpecEnergy, 220);
    EXPECT_EQ(Caption("Value0", 15), "220,00");
  }
  EXPECT_TRUE(Visible("HideSweden") && Visible("SheetText", 19) && Visible("Value0", 18));
  EXPECT_EQ(f.LookOf(ControlId("Value0", 6)).top, 3720);
  EXPECT_EQ(Caption("Label1", 0), "*  1,5  =");
  EXPECT_EQ(Caption("Dayc", 3), "<7460><7433>");
  EXPECT_EQ(s.UserElText, "<7427>");

  // Back to a Swedish sheet.
  Choose(2, 0, false, "0,5");
  s.SetFormForLokal(f);
  EXPECT_FALSE(Visible("HideSweden") || Visible("SheetText", 19) || Visible("Value0", 18));
  EXPECT_EQ(f.LookOf(ControlId("Sort", 6)).top, 3360);
  EXPECT_EQ(Caption("Label1", 0), "=>");
}

TEST_F(OlderSheetRequirements, MeanUOfTheEnvelopeWarnsOnceWhenItBecomesOverFilled) {
  BvInput& bv = Bv();
  bv.Bv_Roof[0] = 100;
  bv.Bv_Roof[2] = 0.1f;
  bv.Bv_Wall(0, 0) = 50;
  bv.Bv_Wall(0, 2) = 0.2f;
  bv.Bv_Base[0] = 50;
  bv.Bv_Base[2] = 0.3f;
  s.CalcMeanU(f);
  EXPECT_FLOAT_EQ(s.UmValue, 0.175f);  // (10 + 10 + 15) / 200
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);

  bv.Bv_Window(0, 0) = 60;
  bv.Bv_Window(0, 2) = 1.0f;
  s.CalcMeanU(f);
  s.CalcMeanU(f);
  // facade: -10 x 0.2 + 60 x 1 = 58; (10 + 58 + 15) / 200
  EXPECT_FLOAT_EQ(s.UmValue, 83.0f / 200.0f);
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts()[0],
            "För en av delytorna är Fönster,Portar och Yta för köldbryggor är större än hela delytan!");

  // Mended and over-filled again: a new finding, a new box.
  bv.Bv_Window(0, 0) = 10;
  s.CalcMeanU(f);
  bv.Bv_Window(0, 0) = 60;
  s.CalcMeanU(f);
  EXPECT_EQ(boxes.MsgBoxCount(), 2u);
}

}  // namespace older_requirements_test
}  // namespace qn7
