#include "dialogs/regulation/primary_energy_sheet.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/locale_signs.h"
#include "model/climate/climate_class.h"
#include "model/input/bv_input.h"
#include "model/regulation/bbr_class.h"
#include "model/regulation/pe_faktorer_class.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "regulation/version_factory.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/sheet_regulation_version.h"
#include "support/shipped_text_numbers.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr std::int32_t kRed = 0x0000FF;
constexpr std::int32_t kBlack = 0;

// A version of 29 and later: weighting factors per carrier name, in any case.
class WeightedVersion : public test::SheetRegulationVersion {
 public:
  std::map<std::string, Single> weightsByName{{"EL", 1.8f}, {"FJÄRRVÄRME", 0.7f}};
  std::unique_ptr<BBRVersionData> Clone() const override { return std::make_unique<WeightedVersion>(*this); }
  Single Viktningsfaktor(const std::string& name) override {
    const auto it = weightsByName.find(UCase(name));
    return it != weightsByName.end() ? it->second : 999.0f;
  }
};

// The check with its own calculation replaced, so that a fill shows exactly the test's values.
struct Check29 : BBR_Class {
  int calcs = 0;
  void Calc() { ++calcs; }
  std::string GrundVärdeText_Energi() { return "grund energi"; }
  std::string TilläggsText_Energi_Flöde() { return "tillägg energi"; }
  std::string GrundVärdeText_Effekt() { return "grund effekt"; }
  std::string TilläggsText_Effekt_Area() { return "tillägg area"; }
  std::string TilläggsText_Effekt_Flöde() { return "tillägg flöde"; }
};

class PrimaryEnergySheet : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    savedLinks = regulationVersionLinks();
    regulationVersionLinks().Create = [](Integer version) -> std::unique_ptr<BBRVersionData> {
      auto object = std::make_unique<WeightedVersion>();
      object->Version = version;
      return object;
    };
    popt().Language();
    AddPrimaryEnergySheetControls(sheet);
    check.Version = 29;
    check.Byggnads_Index = 1;
    MyClimate().Name = "Kiruna";
    PrimaryEnergyFactors().UseStandard = 1;
  }
  void TearDown() override {
    requirementSheetLinks() = {};
    regulationVersionLinks() = savedLinks;
    StateTest::TearDown();
  }
  void Fill() {
    SheetSourceOf<Check29> source(check);
    FillPrimaryEnergySheet(sheet, source);
  }
  std::string Caption(const ControlId& id) const { return sheet.Caption(id); }
  std::int32_t Colour(const ControlId& id) const { return sheet.LookOf(id).foreColor; }

  ScopedLocaleSigns signs{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes;
  RegulationVersionLinks savedLinks;
  MapFormLayout sheet{kPrimaryEnergySheetFormName};
  Check29 check;
};

TEST_F(PrimaryEnergySheet, FillRunsTheCalculationAndShowsTheWeightedTerms) {
  check.Värme_Radiator_ÄrVärde = 40;
  check.Värme_ÄrVärde = 60;
  check.Viktningsfaktor_Värme_PE(0) = 0.75f;
  check.Viktningsfaktor_Värme_TOT(0) = 0.6f;
  check.Primärenergifaktor_Ort = 1.9f;
  check.Värme_ÄrVärde_Korr = 36;
  check.Viktningsfaktor_Kyla = 1.2f;
  check.Viktningsfaktor_Kyla_Disp = 1.25f;
  check.Fastighetsel_ÄrVärde = 10;
  check.Fastighetsel_ÄrVärde_Korr = 18;
  check.Byggnadens_primärenergital = 54;
  check.Brukarel_ÄrVärde = 30;
  Fill();
  EXPECT_EQ(check.calcs, 1);
  EXPECT_EQ(Caption("HEADER"), "Redovisning av Primärenergital enligt BBR 29(2020)");
  EXPECT_EQ(Caption("SEC_HEADER"), "Flerbostadshus i Kiruna, Geografisk justeringsfaktor är 1.900");
  EXPECT_EQ(Caption({"SheetText", 19}), "sammanvägt korrektion\rVikt.vägt = 0.75\rFgeo = 1.90");
  const std::pair<const char*, const char*> shown[] = {
      {"Värme_Radiator", "40.00"}, {"SummaVärmenergi", "60.00"}, {"VägtPE_Värme", "0.60"},
      {"Värmeenergi", "36.00"},    {"VägtPE_Kyla", "1.25"},      {"SummaFastEl", "10.00"},
      {"VägtPE_FastEl", "1.80"},   {"FastEl", "18.00"},          {"SpecEnergi", "54.00"},
      {"Köpt_BrukarEl", "30.00"},
  };
  for (const auto& [name, text] : shown) EXPECT_EQ(Caption(name), text) << name;
}

// A weighting mixed of two carriers has more than two decimals: the row shows enough of them for
// the product beside it, 15.02 x 0.7676 = 11.529 => "11.53" (with "0.77" it would read 11.57).
TEST_F(PrimaryEnergySheet, AMixedWeightingShowsTheDecimalsItsProductNeeds) {
  check.Värme_ÄrVärde = 15.02f;
  check.Viktningsfaktor_Värme_TOT(0) = 0.7676f;
  check.Värme_ÄrVärde_Korr = 15.02f * 0.7676f;
  Fill();
  EXPECT_EQ(Caption("SummaVärmenergi"), "15.02");
  EXPECT_EQ(Caption("VägtPE_Värme"), "0.7676");
  EXPECT_EQ(Caption("Värmeenergi"), "11.53");
}

// Each requirement row by the program's verdict rule: equality meets the limit, 9999 is no
// requirement, a negative marker no verdict; the explaining lines stand only under a limit.
TEST_F(PrimaryEnergySheet, RequirementRowsFollowTheVerdictRule) {
  enum Row { Energy, MeanU, Power };
  struct Case {
    Row row;
    Single actual, limit;
    const char* limitShown;
    const char* verdict;
    std::int32_t colour;
    bool texts;
  };
  const Case cases[] = {
      {Energy, 80, 90, "90.00", "Godkänt krav på primärenergital som enligt BBR ska vara mindre än", kBlack, true},
      {Energy, 90, 90, "90.00", "Godkänt krav på primärenergital som enligt BBR ska vara mindre än", kBlack, true},
      {Energy, 90.5f, 90, "90.00", "Ej godkänt krav på primärenergital som enligt BBR ska vara mindre än", kRed, true},
      {Energy, 80, 9999, "-", "Byggnadstypen har inget krav på primärenergital enligt BBR.", kBlack, false},
      {Energy, 80, -1, "-", "", kBlack, false},
      {MeanU, 0.3f, 0.3f, "0.30", "Godkänt krav på medel-U-värde som enligt BBR ska vara mindre än", kBlack, false},
      {MeanU, 0.31f, 0.3f, "0.30", "Ej godkänt krav på medel-U-värde som enligt BBR ska vara mindre än", kRed, false},
      // An envelope without area has the mean U -1, no figure: neither approved nor refused.
      {MeanU, -1, 0.3f, "0.30", "", kBlack, false},
      {Energy, -5, 90, "90.00", "", kBlack, true},
      {Power, 4.5f, 4.5f, "4.50",
       "Godkänt värde på max installerad eleffekt för värme som enligt BBR ska vara mindre än", kBlack, true},
      {Power, 5, 4.5f, "4.50",
       "Ej godkänt värde på max installerad eleffekt för värme som enligt BBR ska vara mindre än", kRed, true},
      {Power, 5, 9999, "-", "Byggnadstypen har inget krav på max installerad eleffekt för värme enligt BBR.", kBlack,
       false},
      {Power, 5, -2, "-", "", kBlack, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row << " " << c.actual << " / " << c.limit);
    check.Byggnadens_primärenergital = 50;
    check.SpecifikEnergi_Max = 60;
    check.UM_Ärvärde = 0.2f;
    check.UM_Max = 0.3f;
    check.Effekt_ÄrVärde = 2;
    check.Effekt_MaxInstallerad = 4;
    const char* limitLabel = nullptr;
    ControlId line("SheetText", 0);
    switch (c.row) {
      case Energy:
        check.Byggnadens_primärenergital = c.actual;
        check.SpecifikEnergi_Max = c.limit;
        limitLabel = "SpecEnergi_Krav";
        line = {"SheetText", 15};
        break;
      case MeanU:
        check.UM_Ärvärde = c.actual;
        check.UM_Max = c.limit;
        limitLabel = "Um_Krav";
        line = {"SheetText", 16};
        break;
      case Power:
        check.Effekt_ÄrVärde = c.actual;
        check.Effekt_MaxInstallerad = c.limit;
        limitLabel = "ElVärmeEffekt_Krav";
        line = {"SheetText", 21};
        break;
    }
    Fill();
    EXPECT_EQ(Caption(limitLabel), c.limitShown);
    EXPECT_EQ(Caption(line), c.verdict);
    EXPECT_EQ(Colour(line), c.colour);
    EXPECT_FALSE(sheet.LookOf(line).bold);
    if (c.row == Energy) {
      EXPECT_EQ(Caption("GrundVärde_Energi"), c.texts ? "grund energi" : "");
      EXPECT_EQ(Caption("TilläggEnergi_Flöde"), c.texts ? "tillägg energi" : "");
      // The other requirements keep theirs.
      EXPECT_EQ(Caption("ElVärmeEffekt_Krav"), "4.00");
    }
    if (c.row == Power) {
      EXPECT_EQ(Caption("GrundVärde_Effekt"), c.texts ? "grund effekt" : "");
      // The upper addition line holds the flow text, the lower the area text.
      EXPECT_EQ(Caption("TilläggEffekt_Area"), c.texts ? "tillägg flöde" : "");
      EXPECT_EQ(Caption("TilläggEffekt_Flöde"), c.texts ? "tillägg area" : "");
      EXPECT_EQ(Caption("SpecEnergi_Krav"), "60.00");
    }
  }
}

TEST_F(PrimaryEnergySheet, MissingFactorsShowADash) {
  check.Viktningsfaktor_Värme_PE(0) = 999;
  check.Viktningsfaktor_Värme_TOT(0) = 999;
  check.Viktningsfaktor_Kyla = 999;
  check.Viktningsfaktor_Kyla_Disp = 1.4f;  // shown only while the factor applies
  static_cast<WeightedVersion*>(check.VERSIONSDATA())->weightsByName.erase("EL");
  Fill();
  // A check without a place and without a typed factor has none set.
  EXPECT_EQ(Caption({"SheetText", 19}), "sammanvägt korrektion\rVikt.vägt = -\rFgeo = -");
  EXPECT_EQ(Caption("VägtPE_Värme"), "-");
  EXPECT_EQ(Caption("VägtPE_Kyla"), "-");
  EXPECT_EQ(Caption("VägtPE_FastEl"), "-");
}

TEST_F(PrimaryEnergySheet, NoteShowsOwnFactorsInRedBeforeTheStandardUse) {
  struct Case {
    Integer useStandard;
    Single ben;
    bool visible;
    const char* text;
    std::int32_t colour;
  };
  const Case cases[] = {
      {0, 2, true, "EGNA VÄRDEN PÅ Viktningsfaktorer!", kRed},
      {1, 2, true, "Vid simuleringen har indata valts enligt BEN 2.0", kBlack},
      {1, 0, false, "", kBlack},
  };
  for (const Case& c : cases) {
    PrimaryEnergyFactors().UseStandard = c.useStandard;
    check.BenVersion = c.ben;
    Fill();
    EXPECT_EQ(sheet.Visible("BENINFO"), c.visible);
    EXPECT_EQ(Caption("BENINFO"), c.text);
    EXPECT_EQ(Colour("BENINFO"), c.colour);
  }
}

TEST_F(PrimaryEnergySheet, ChillerNoteAndSolarLine) {
  check.Kyla_Kylmask_Air_ÄrVärde = 2;
  Fill();
  EXPECT_EQ(Caption("Kylmaskelinfo"), "El till kylmaskiner har multiplicerats med 1.875");
  EXPECT_EQ(Caption("TotSolEl"), "");
  check.ElUppvärmt = 1;
  Bv().Bv_Totalyta = 2000;
  check.Solceller_Tot_ÄrVärde = 12.5f;
  check.Solceller_Export_ÄrVärde = 2;
  Fill();
  EXPECT_EQ(Caption("Kylmaskelinfo"), "");
  EXPECT_EQ(Caption("TotSolEl"), "Totalt insamlad solel 25.0 MWh ( 12.50 kWh/m²) Export av 4.0 MWh");
}

TEST_F(PrimaryEnergySheet, ActivationScrollingAndCommands) {
  BBRText29_PrepareLoad(sheet);
  EXPECT_EQ(sheet.Max("VScroll1"), kPrimaryEnergySheetHeight);
  UpdatePrimaryEnergySheetCommands(sheet, true);
  // No printing service yet: the print button waits for it.
  EXPECT_FALSE(sheet.Enabled("CmdPrint"));
  EXPECT_TRUE(sheet.Enabled("Command1"));
  SheetSourceOf<Check29> source(check);
  BBRText29_Form_Activate(sheet, source);
  EXPECT_TRUE(sheet.Visible("BBRKrav"));
  EXPECT_EQ(check.calcs, 1);
  sheet.SetValue("VScroll1", 1000);
  BBRText29_VScroll1_Change(sheet);
  EXPECT_EQ(sheet.LookOf("PicBox").top, -1000);
  EXPECT_EQ(sheet.LookOf("ok").top, 11295 + 100 - 1000);
  EXPECT_EQ(sheet.LookOf("Command1").top, 11520);
}

// The detail breaks the first unit's bought energy down by the factor the check used, so that it
// adds up to the sheet's figure; the geographic factor divides space heating only.
class HeatingDetailPanel : public PrimaryEnergySheet {
 protected:
  void SetUp() override {
    PrimaryEnergySheet::SetUp();
    HeatCatalogue().Fuels.reset(-1, 2);
    CatalogueLine line;
    line(1) = "Fjärrvärme";
    line(6) = "1";
    PrimEnergyDataUnitBlockUnit row;
    row.ReadDataRaw(line, 8);
    HeatCatalogue().Fuels.SetUnit(2, row);
    saved = MyPrimEnergy();
    supply.SetUnit(1, std::make_shared<PrimärEnergiUnits>());
    supply.Unit(1).Fuel.Name = "Fjärrvärme";
    supply.Unit(1).FuelNr = 2;
    // Bought by the kWh, as the fuel's choice in the supply window leaves it.
    supply.Unit(1).Energy = 1.0f;
    supply.UnitNr = 1;
    supply.SetEnergy(0, 1, 3, 1, 20000);
    supply.SetEnergy(0, 2, 3, 1, 10000);
    supply.SetEnergy(0, 3, 3, 1, 6000);
    MyPrimEnergy() = &supply;
    Bv().Bv_Totalyta = 200;
    RegulationCheck().Version = 29;
    RegulationCheck().Primärenergifaktor_Ort = 1.25f;
  }
  void TearDown() override {
    MyPrimEnergy() = saved;
    PrimaryEnergySheet::TearDown();
  }
  Primärenergi supply;
  Primärenergi* saved = nullptr;
};

TEST_F(HeatingDetailPanel, UsesTheChecksGeographicFactor) {
  BBRText29_Show_Detalij_1(sheet);
  EXPECT_TRUE(sheet.Visible("Detalij_1"));
  EXPECT_EQ(Caption({"SpecH", 10}), "Fjärrvärme");
  const std::pair<ControlId, const char*> shown[] = {
      {{"Pri1", 1}, "100.0"}, {{"Pri1", 2}, "50.0"}, {{"Pri1", 3}, "30.0"}, {{"Pri1", 4}, "180.0"},
      {{"Pri4", 1}, "1.25"},  {{"Pri4", 2}, "1.25"}, {{"Pri5", 1}, "80.0"}, {{"Pri5", 2}, "40.0"},
      {{"Pri5", 3}, "30.0"},  {{"Pri5", 4}, "150.0"}, {{"Pri6", 1}, "0.7"}, {{"Pri7", 1}, "56.0"},
      {{"Pri7", 3}, "21.0"},  {{"Pri7", 4}, "105.0"},
  };
  for (const auto& [id, text] : shown) EXPECT_EQ(Caption(id), text) << DescribeControl(id);
  // One fuel: the blocks of a second and third stay hidden, and so do the sheet's two units.
  EXPECT_FALSE(sheet.Visible(ControlId("Pri1", 5)));
  EXPECT_FALSE(sheet.Visible(ControlId("SpecH", 30)));
  EXPECT_FALSE(sheet.Visible(ControlId("Sort", 14)));
  BBRText29_Hide_Detalij_1(sheet);
  EXPECT_FALSE(sheet.Visible("Detalij_1"));
}

// The fuels of the shipped catalogue are named for the user ("El, nordisk elmix"), not for the
// regulation: the detail weighs each by its regulation carrier, as the check does, with version
// 29's weighting factors (electricity and oil 1.8, district heating 0.7, biofuels 0.6). Every
// shipped fuel is bought in kWh (1 kWh per unit): radiators 20000 / 200 = 100, supply air 50,
// hot water 30 kWh/m²; Fgeo 1.25 divides the space heating: 80 + 40 + 30 = 150 kWh/m².
TEST_F(HeatingDetailPanel, ShippedFuelsAreWeighedByTheirRegulationCarrier) {
  regulationVersionLinks().Create = &CreateRegulationVersion;
  RegulationCheck().SetVersion(29);
  {
    ScopedLocaleSigns swedish(swedishLocaleSigns());
    const std::string path = std::string(QN7_DATA_DIR) + "/HeatPlants/Data [Svenska].QN7HPData";
    Integer fn = static_cast<Integer>(FreeFile());
    Open(path, OpenMode::Input, fn);
    HeatCatalogue().ReadData(fn);
    Close(fn);
  }
  struct Case {
    Integer nr;
    const char* name;
    // Weight; radiators 80 x w, hot water 30 x w, the sum 150 x w.
    const char *weight, *radiators, *hotWater, *sum;
  };
  const Case cases[] = {
      {3, "El, nordisk elmix", "1.8", "144.0", "54.0", "270.0"},
      {12, "El, förnybar (ursprungsmärkt)", "1.8", "144.0", "54.0", "270.0"},
      {4, "Eldningsolja 1", "1.8", "144.0", "54.0", "270.0"},
      {6, "Träpellets", "0.6", "48.0", "18.0", "90.0"},
      {10, "Skogsflis", "0.6", "48.0", "18.0", "90.0"},
      {2, "Fjärrvärme", "0.7", "56.0", "21.0", "105.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrimärEnergiUnits& unit = supply.Unit(1);
    unit.FuelNr = c.nr;
    unit.Fuel.nr = c.nr;
    unit.Fuel.Name = HeatCatalogue().Fuels.Unit(c.nr).Name;
    unit.Energy = HeatCatalogue().Fuels.Unit(c.nr).FuelsEnergy();
    ASSERT_EQ(unit.Fuel.Name, c.name);
    BBRText29_Show_Detalij_1(sheet);
    EXPECT_EQ(Caption({"SpecH", 10}), c.name);
    EXPECT_EQ(Caption({"Pri5", 4}), "150.0");
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(Caption({"Pri6", r}), c.weight) << r;
    EXPECT_EQ(Caption({"Pri7", 1}), c.radiators);
    EXPECT_EQ(Caption({"Pri7", 3}), c.hotWater);
    EXPECT_EQ(Caption({"Pri7", 4}), c.sum);
  }
  // A fuel named for no carrier, of a number no regulation group knows, has no weight to show.
  supply.Unit(1).Fuel.Name = "Okänt";
  supply.Unit(1).Fuel.nr = 19;
  BBRText29_Show_Detalij_1(sheet);
  EXPECT_EQ(Caption({"Pri6", 1}), "-");
  EXPECT_EQ(Caption({"Pri7", 4}), "-");
}

// District heat bought by the MWh (1000 kWh a unit) shows its kWh, as the check counts them: the
// 20, 10 and 6 MWh of the fixture's kWh are 100, 50 and 30 kWh/m² again.
TEST_F(HeatingDetailPanel, AFuelBoughtInAnotherUnitOfMeasureShowsItsKWh) {
  supply.Unit(1).Energy = 1000.0f;
  for (Integer use = 1; use <= 3; ++use) supply.SetEnergy(0, use, 3, 1, supply.Energy(0, use, 3, 1) / 1000.0f);
  BBRText29_Show_Detalij_1(sheet);
  EXPECT_EQ(Caption({"Pri1", 1}), "100.0");
  EXPECT_EQ(Caption({"Pri1", 3}), "30.0");
  EXPECT_EQ(Caption({"Pri1", 4}), "180.0");
  EXPECT_EQ(Caption({"Pri7", 4}), "105.0");
}

TEST_F(HeatingDetailPanel, SecondFuelShowsTheSecondBlockAndNoAreaShowsDashes) {
  supply.SetUnit(2, std::make_shared<PrimärEnergiUnits>());
  supply.Unit(2).Fuel.Name = "El";
  // A fuel already collected counts once.
  supply.SetUnit(3, std::make_shared<PrimärEnergiUnits>());
  supply.Unit(3).Fuel.Name = "Fjärrvärme";
  supply.UnitNr = 3;
  Bv().Bv_Totalyta = 0;
  BBRText29_Show_Detalij_1(sheet);
  EXPECT_TRUE(sheet.Visible(ControlId("Pri1", 5)));
  EXPECT_FALSE(sheet.Visible(ControlId("Pri1", 9)));
  EXPECT_EQ(Caption({"Pri1", 1}), "-");
  EXPECT_EQ(Caption({"Pri7", 4}), "-");
}

}  // namespace
}  // namespace qn7

namespace qn7 {
namespace {

// A co-run's combined zone carries no weighting factors of heating and cooling: they show "-",
// the rest of the sheet comes from the zone.
struct ZoneOf29 {
  Single Primärenergifaktor_Ort = 1.2f;
  Single Byggnadens_primärenergital = 70;
  Single SpecifikEnergi_Max = 75;
  void Calc() {}
  std::string VersionsNamn() { return "SVERIGE BBR 30(2021)"; }
  std::string ByggnadsNamnet() { return "Lokal"; }
};

TEST_F(PrimaryEnergySheet, ZoneWithoutWeightingFactorsShowsDashes) {
  ZoneOf29 zone;
  SheetSourceOf<ZoneOf29> source(zone);
  FillPrimaryEnergySheet(sheet, source);
  EXPECT_EQ(Caption("HEADER"), "Redovisning av Primärenergital enligt BBR 30(2021)");
  EXPECT_EQ(Caption({"SheetText", 19}), "sammanvägt korrektion\rVikt.vägt = -\rFgeo = 1.20");
  EXPECT_EQ(Caption("VägtPE_Värme"), "-");
  EXPECT_EQ(Caption("VägtPE_Kyla"), "-");
  EXPECT_EQ(Caption("VägtPE_FastEl"), "-");
  EXPECT_EQ(Caption("SpecEnergi"), "70.00");
  EXPECT_EQ(Caption({"SheetText", 15}), "Godkänt krav på primärenergital som enligt BBR ska vara mindre än");
  EXPECT_EQ(Caption("Um_Krav"), "-");
}

TEST(PrimaryEnergySheetTexts, EveryTranslatedCaptionHasASwedishAndAnEnglishLine) {
  const std::set<int> swedish = test::ShippedTextNumbers("svenska.cod");
  const std::set<int> english = test::ShippedTextNumbers("english.cod");
  int translated = 0;
  for (const res::ControlDesign& c : PrimaryEnergySheetDesign()) {
    if (c.textNumber == 0) continue;
    ++translated;
    EXPECT_TRUE(swedish.contains(c.textNumber)) << c.name << " " << c.textNumber;
    EXPECT_TRUE(english.contains(c.textNumber)) << c.name << " " << c.textNumber;
  }
  EXPECT_GT(translated, 20);
}

}  // namespace
}  // namespace qn7
