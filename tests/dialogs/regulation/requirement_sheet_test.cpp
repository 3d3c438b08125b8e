/*
 * Tests the requirement sheet by filling a form layout held in memory and reading back captions,
 * colours, visibility and positions. Values travel from a data object (the test's own check, a
 * co-run zone or the project's check) through a SheetSourceOf wrapper into FillData, which runs
 * the object's calculation before it writes the labels. Most tests share the RequirementSheet
 * fixture, which sets up program state, regulation versions and the sheet's controls before each
 * test. Links to other windows, the shell and the registry setting are program-wide state, so
 * tests set them before the call that reads them. The last tests check the control design itself
 * and its translated texts.
 */
#include "dialogs/regulation/requirement_sheet.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "common/registry_helpers.h"
#include "runtime/locale_signs.h"
#include "model/climate/climate_class.h"
#include "model/input/bv_input.h"
#include "model/regulation/bbr_class.h"
#include "model/regulation/pe_faktorer_class.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "platform/registry_store.h"
#include "platform/shell.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/sheet_regulation_version.h"
#include "support/shipped_text_numbers.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// The red byte is the lowest one in these colour values, so pure red is 0x0000FF.
constexpr std::int32_t kSheetRed = 0x0000FF;
constexpr std::int32_t kSheetBlack = 0;

// The project's check with its own calculation replaced, so that a fill shows exactly the values
// a test puts in; the texts of the requirements are the test's too.
struct SheetCheck : BBR_Class {
  // Counts the calculations, so a test can tell that a fill ran exactly one.
  int calcs = 0;
  std::string grundEnergi = "grund energi", tilläggEnergi = "tillägg energi";
  std::string grundEffekt = "grund effekt", tilläggArea = "tillägg area", tilläggFlöde = "tillägg flöde";
  // SheetSourceOf is instantiated with SheetCheck, so the call finds this Calc and the text
  // functions below before those of BBR_Class. The values a test stores in the check therefore
  // survive the fill.
  void Calc() { ++calcs; }
  std::string GrundVärdeText_Energi() { return grundEnergi; }
  std::string TilläggsText_Energi_Flöde() { return tilläggEnergi; }
  std::string GrundVärdeText_Effekt() { return grundEffekt; }
  std::string TilläggsText_Effekt_Area() { return tilläggArea; }
  std::string TilläggsText_Effekt_Flöde() { return tilläggFlöde; }
};

// A co-run's combined zone: the check's values under the same names, but neither the quotient of
// the geographic factor nor the displayed cooling factor, and no version of its own.
struct ZoneLike {
  int calcs = 0;
  // This factor applies, yet the sheet's column head still shows a dash for the geographic factor,
  // because the head needs the quotient that the zone does not have.
  Single Primärenergifaktor_Ort = 1.2f;
  // Present on purpose without its displayed counterpart: the cooling row must show "-" and not
  // fall back on this 1.6.
  Single Primärenergifaktor_Kyla = 1.6f;
  Single Värme_Radiator_ÄrVärde = 12.5f;
  Single Byggnadens_primärenergital = 70.0f;
  Single SpecifikEnergi_Max = 90.0f;
  void Calc() { ++calcs; }
  // Empty names are legal: the titles then keep their fixed words around the gap.
  std::string VersionsNamn() { return {}; }
  std::string ByggnadsNamnet() { return {}; }
};

// Each test gets a fresh sheet and check. The members are built before SetUp runs, and signs comes
// first so that numbers are formatted with the default decimal sign throughout; versions is
// optional because it may be installed only after the base state is in place.
class RequirementSheet : public test::StateTest {
 protected:
  // The base state comes first, since the later steps write into it. The regulation versions are
  // installed before a test can ask the check for its version data, and the controls must exist
  // before a fill. Building index 1 gives the name "Flerbostadshus" and the climate gives the site
  // in the second title.
  void SetUp() override {
    StateTest::SetUp();
    versions.emplace(test::SheetRegulationVersion{});
    popt().Language();
    AddRequirementSheetControls(sheet);
    check.Version = 28;
    check.Byggnads_Index = 1;
    MyClimate().Name = "Stockholm";
    PrimaryEnergyFactors().UseStandard = 1;
  }
  // The links are program-wide and may hold lambdas that refer to a test's local variables, so
  // they are emptied here. The versions are taken down before the base state, the reverse of
  // SetUp.
  void TearDown() override {
    requirementSheetLinks() = {};
    versions.reset();
    StateTest::TearDown();
  }
  // Wraps the same check anew on each call, so a test can change fields between two fills and see
  // only the sheet react.
  void Fill() {
    SheetSourceOf<SheetCheck> source(check);
    FillData(sheet, source);
  }
  std::string Caption(const char* name) const { return sheet.Caption(name); }
  std::int32_t Colour(const char* name) const { return sheet.LookOf(name).foreColor; }

  ScopedLocaleSigns signs{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes;
  std::optional<test::ScopedSheetRegulationVersions> versions;
  MapFormLayout sheet{kRequirementSheetFormName};
  SheetCheck check;
};

TEST_F(RequirementSheet, FillRunsTheCalculationFirstAndShowsEveryTermOfTheNumber) {
  check.Värme_Radiator_ÄrVärde = 40.125f;
  check.Värme_Ventilation_ÄrVärde = 10;
  check.Värme_Varmvatten_ÄrVärde = 20;
  check.Värme_FrånSolceller_ÄrVärde = 5;
  // Sums are put in by hand because Calc is replaced, but they agree with the terms: 40.125 + 10 +
  // 20 - 5 = 65.125, and 65.125 × 0.8 = 52.1 is the weighted heat below.
  check.Värme_ÄrVärde = 65.125f;
  check.Primärenergifaktor_Värme_TOT(0) = 0.8f;
  check.Värme_ÄrVärde_Korr = 52.1f;
  check.Solfångare_ÄrVärde = 3;
  check.Fjärrkyla_ÄrVärde = 4;
  check.Kyla_Kylmask_Water_ÄrVärde_Komp = 7.5f;
  check.Kyla_Kylmask_Air_ÄrVärde_Komp = 2.25f;
  check.Frikyla_ÄrVärde = 1;
  check.Kyla_Solceller_ÄrVärde = 0.5f;
  check.Kylenergi_ÄrVärde_SubKorr = 12.25f;
  check.Primärenergifaktor_Kyla = 1.6f;
  // Differs from the factor above so that the row shows which one it reads: 1.20 and not 1.60. It
  // also fits the result, 12.25 × 1.2 = 14.7.
  check.Primärenergifaktor_Kyla_Disp = 1.2f;
  check.Kylenergi_ÄrVärde_Korr = 14.7f;
  check.Fastighetsel_Belysning_ÄrVärde = 1;
  check.Fastighetsel_Maskiner_ÄrVärde = 2;
  check.Fastighetsel_Fläktar_ÄrVärde = 3;
  check.Fastighetsel_Extra_ÄrVärde = 4;
  check.Fastighetsel_Solceller_ÄrVärde_Tot = 0.5f;
  check.Fastighetsel_ÄrVärde = 9.5f;
  // This is 9.5 × 1.6. The 1.6 in the VägtPE_FastEl row is not set on the check here; it comes
  // from the regulation version's factor for "El".
  check.Fastighetsel_ÄrVärde_Korr = 15.2f;
  // The three weighted sums together: 52.1 + 14.7 + 15.2 = 82.0.
  check.Byggnadens_primärenergital = 82.0f;
  check.UM_Ärvärde = 0.3456f;
  check.Effekt_ÄrVärde = 3.333f;
  check.Brukarel_Maskiner_ÄrVärde = 30;
  check.Brukarel_Belysning_ÄrVärde = 8;
  check.Brukarel_Extra_ÄrVärde = 2;
  check.Brukarel_Solceller_ÄrVärde_Tot = 1;
  check.Brukarel_ÄrVärde = 39;
  Fill();
  EXPECT_EQ(check.calcs, 1);
  const std::pair<const char*, const char*> shown[] = {
      {"Värme_Radiator", "40.13"},  // 40.125 as a Single lies a hair above the half
      {"Värme_Ventilation", "10.00"},
      {"Värme_Varmvatten", "20.00"},
      {"SolcellerVärme", "5.00"},
      {"SummaVärmenergi", "65.13"},
      {"VägtPE_Värme", "0.80"},
      {"Värmeenergi", "52.10"},
      {"Solfångare", "3.00"},
      {"Fjärrkyla", "4.00"},
      {"KlylMaskWater", "7.50"},
      {"KlylMaskAir", "2.25"},
      {"FriKyla", "1.00"},
      {"Solceller_Kyla", "0.50"},
      {"SummaKylenergi", "12.25"},
      {"VägtPE_Kyla", "1.20"},
      {"Kylenergi", "14.70"},
      {"Belysning", "1.00"},
      {"Maskiner", "2.00"},
      {"Fläktar", "3.00"},
      {"Extra", "4.00"},
      {"Solceller_Fastel", "0.50"},
      {"SummaFastEl", "9.50"},
      {"VägtPE_FastEl", "1.60"},
      {"FastEl", "15.20"},
      {"SpecEnergi", "82.00"},
      {"UM_Ärvärde", "0.35"},
      {"ElVärmeEffekt_Ärvärde", "3.33"},
      {"BrukarEl_Maskiner", "30.00"},
      {"BrukarEl_Belysning", "8.00"},
      {"BrukarEl_Extra", "2.00"},
      {"Solceller_User", "1.00"},
      {"Köpt_BrukarEl", "39.00"},
  };
  for (const auto& [name, text] : shown) EXPECT_EQ(Caption(name), text) << name;
}

// The version's name begins with "SVERIGE ", which the title drops. The geographic factor has
// three decimals here, unlike the two used in the rows.
TEST_F(RequirementSheet, TitlesNameTheVersionWithoutTheCountryAndTheBuildingAndSite) {
  check.Primärenergifaktor_Ort = 1.1f;
  Fill();
  EXPECT_EQ(Caption("HEADER"), "Redovisning av Primärenergital enligt BBR 28(2019)");
  EXPECT_EQ(Caption("SEC_HEADER"), "Flerbostadshus i Stockholm, Geografisk justeringsfaktor är 1.100");
}

// Each requirement row by the one verdict rule: a value equal to its limit meets it, 9999 is no
// requirement, a negative limit gets no verdict; the explaining texts stand only under a limit.
TEST_F(RequirementSheet, RequirementRowsAreJudgedByTheOneRule) {
  enum RowKind { Energy, MeanU, Power };
  // One case changes one row. The texts flag says whether the explaining lines are expected; the
  // mean U row has none to compare, so its flag is not read.
  struct Case {
    RowKind row;
    Single actual, limit;
    const char* limitShown;
    const char* verdict;
    std::int32_t colour;
    bool texts;
  };
  // The limits cover both sides of equality (90 against 90 passes, 90.01 fails), the 9999 marker,
  // and negative limits of different sizes, since -1 and -6003 must both give a dash and an empty
  // verdict.
  const Case cases[] = {
      {Energy, 80, 90, "90.00", "Godkänt krav på primärenergital som enligt BBR ska vara mindre än", kSheetBlack, true},
      {Energy, 90, 90, "90.00", "Godkänt krav på primärenergital som enligt BBR ska vara mindre än", kSheetBlack, true},
      {Energy, 90.01f, 90, "90.00", "Ej godkänt krav på primärenergital som enligt BBR ska vara mindre än", kSheetRed, true},
      {Energy, 80, 9999, "-", "Byggnadstypen har inget krav på primärenergital enligt BBR.", kSheetBlack, false},
      {Energy, 80, -1, "-", "", kSheetBlack, false},
      {MeanU, 0.4f, 0.4f, "0.40", "Godkänt krav på medel-U-värde som enligt BBR ska vara mindre än", kSheetBlack, false},
      {MeanU, 0.41f, 0.4f, "0.40", "Ej godkänt krav på medel-U-värde som enligt BBR ska vara mindre än", kSheetRed, false},
      {MeanU, 0.5f, -6003, "-", "", kSheetBlack, false},
      {Power, 4.5f, 4.5f, "4.50",
       "Godkänt värde på max installerad eleffekt för värme som enligt BBR ska vara mindre än", kSheetBlack, true},
      {Power, 4.6f, 4.5f, "4.50",
       "Ej godkänt värde på max installerad eleffekt för värme som enligt BBR ska vara mindre än", kSheetRed, true},
      {Power, 12, 9999, "-", "Byggnadstypen har inget krav på max installerad eleffekt för värme enligt BBR.", kSheetBlack,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row << " " << c.actual << " / " << c.limit);
    // All three rows are set back to passing values first, so a failing value from the previous
    // case cannot colour the row now under test or the neighbouring rows.
    check.Byggnadens_primärenergital = 50;
    check.SpecifikEnergi_Max = 90;
    check.UM_Ärvärde = 0.3f;
    check.UM_Max = 0.4f;
    check.Effekt_ÄrVärde = 2;
    check.Effekt_MaxInstallerad = 4.5f;
    const char* limitLabel = nullptr;
    const char* line = nullptr;
    switch (c.row) {
      case Energy:
        check.Byggnadens_primärenergital = c.actual;
        check.SpecifikEnergi_Max = c.limit;
        limitLabel = "SpecEnergi_Krav";
        line = "Krav_Energi_Text";
        break;
      case MeanU:
        check.UM_Ärvärde = c.actual;
        check.UM_Max = c.limit;
        limitLabel = "Um_Krav";
        line = "Krav_Um_Text";
        break;
      case Power:
        check.Effekt_ÄrVärde = c.actual;
        check.Effekt_MaxInstallerad = c.limit;
        limitLabel = "ElVärmeEffekt_Krav";
        line = "Krav_Effekt_Text";
        break;
    }
    // Set beforehand so that the check for bold below proves the fill clears it, and does not
    // merely find the default.
    sheet.LookOf(line).bold = true;
    Fill();
    EXPECT_EQ(Caption(limitLabel), c.limitShown);
    EXPECT_EQ(Caption(line), c.verdict);
    EXPECT_EQ(Colour(line), c.colour);
    EXPECT_FALSE(sheet.LookOf(line).bold);
    if (c.row == Energy) {
      EXPECT_EQ(Caption("GrundVärde_Energi"), c.texts ? "grund energi" : "");
      EXPECT_EQ(Caption("TilläggEnergi_Flöde"), c.texts ? "tillägg energi" : "");
      // The other rows keep their own verdicts.
      EXPECT_EQ(Caption("ElVärmeEffekt_Krav"), "4.50");
    }
    // The flow text belongs in the flow label and the area text in the area label; the distinct
    // strings would reveal a swap.
    if (c.row == Power) {
      EXPECT_EQ(Caption("GrundVärde_Effekt"), c.texts ? "grund effekt" : "");
      EXPECT_EQ(Caption("TilläggEffekt_Flöde"), c.texts ? "tillägg flöde" : "");
      EXPECT_EQ(Caption("TilläggEffekt_Area"), c.texts ? "tillägg area" : "");
      EXPECT_EQ(Caption("SpecEnergi_Krav"), "90.00");
    }
  }
}

// 999 marks a factor that does not apply. The fill must turn it into "-" wherever it turns up: in
// the column head, in the heating and cooling rows, and in the electricity row fed by the
// regulation version.
TEST_F(RequirementSheet, FactorsThatDoNotApplyShowADash) {
  check.Primärenergifaktor_Värme_PE(0) = 999;
  check.Primärenergifaktor_Värme_TOT(0) = 999;
  check.Primärenergifaktor_Ort = 999;
  // A usable quotient beside an Ort of 999: the head must still show a dash, because Ort decides
  // whether the quotient is shown at all.
  check.Primärenergifaktor_OrtKvot = 0.9f;
  check.Primärenergifaktor_Kyla = 999;
  // Likewise, the displayed cooling factor of 1.5 is held back as long as the factor above is 999.
  check.Primärenergifaktor_Kyla_Disp = 1.5f;
  check.VERSIONSDATA();
  // The cast holds because the fixture has installed SheetRegulationVersion as the version type;
  // with another type installed it would be undefined behaviour.
  static_cast<test::SheetRegulationVersion*>(check.VERSIONSDATA())->factors["El"] = 999;
  Fill();
  EXPECT_EQ(Caption("VägtPE_Värme_Head"), "sammanvägt korrektion\rPE vägt = -\rFgeo vägt = -");
  EXPECT_EQ(Caption("VägtPE_Värme"), "-");
  EXPECT_EQ(Caption("VägtPE_Kyla"), "-");
  EXPECT_EQ(Caption("VägtPE_FastEl"), "-");

  // With both factors applying, the head prints the stored quotient, 0.90, and not the 1.1 of Ort.
  check.Primärenergifaktor_Värme_PE(0) = 1.25f;
  check.Primärenergifaktor_Ort = 1.1f;
  Fill();
  EXPECT_EQ(Caption("VägtPE_Värme_Head"), "sammanvägt korrektion\rPE vägt = 1.25\rFgeo vägt = 0.90");
}

TEST_F(RequirementSheet, NoteTellsOwnFactorsInRedOrTheStandardUseVersion) {
  struct Case {
    Integer useStandard;
    Single benVersion;
    bool visible;
    const char* text;
    std::int32_t colour;
  };
  // Own factors win: with useStandard 0 the red line appears whether or not a BEN version is set.
  // With the standard factors, version 0 hides the note and 2.5 is written out in black.
  const Case cases[] = {
      {1, 0, false, "", kSheetBlack},
      {1, 2.5f, true, "Vid simuleringen har indata valts enligt BEN 2.5", kSheetBlack},
      {0, 0, true, "EGNA VÄRDEN PÅ PE-TAL!", kSheetRed},
      {0, 2.5f, true, "EGNA VÄRDEN PÅ PE-TAL!", kSheetRed},
  };
  for (const Case& c : cases) {
    // Emptied so that the text compared below must come from this fill and not from the case
    // before.
    sheet.SetCaption("BENINFO", "");
    PrimaryEnergyFactors().UseStandard = c.useStandard;
    check.BenVersion = c.benVersion;
    Fill();
    EXPECT_EQ(sheet.Visible("BENINFO"), c.visible) << c.useStandard << " " << c.benVersion;
    if (c.visible) {
      EXPECT_EQ(Caption("BENINFO"), c.text);
      EXPECT_EQ(Colour("BENINFO"), c.colour);
    }
  }
}

TEST_F(RequirementSheet, ChillerNoteOnlyWithoutElectricHeating) {
  struct Case {
    Single water, air;
    Integer electric;
    bool note;
  };
  // Either chiller alone brings the note, even at 0.5. Electric heating suppresses it although
  // both chillers are in use, and without a chiller there is nothing to note.
  for (const Case& c : {Case{1, 0, 0, true}, Case{0, 0.5f, 0, true}, Case{1, 1, 1, false}, Case{0, 0, 0, false}}) {
    check.Kyla_Kylmask_Water_ÄrVärde = c.water;
    check.Kyla_Kylmask_Air_ÄrVärde = c.air;
    check.ElUppvärmt = c.electric;
    Fill();
    EXPECT_EQ(Caption("Kylmaskelinfo"), c.note ? "El till kylmaskiner har multiplicerats med 1.875" : "")
        << c.water << " " << c.air << " " << c.electric;
  }
}

TEST_F(RequirementSheet, SolarLineScalesTheBuildingsTotalAndLeavesExportOutWithoutSolarCells) {
  // The check's solar values are per square metre, so the area turns them into totals. The
  // collected 2000 kWh passes the threshold and reads 2.0 MWh, while the exported 400 stays in
  // kWh.
  Bv().Bv_Totalyta = 200;
  check.Solceller_Tot_ÄrVärde = 10;
  check.Solceller_Export_ÄrVärde = 2;
  Fill();
  // 10 × 200 = 2000 kWh; 2 × 200 = 400 kWh.
  EXPECT_EQ(Caption("TotSolEl"), "Totalt insamlad solel 2.0 MWh ( 10.00 kWh/m²) Export av 400 kWh");
  // Without export the line ends after the value per square metre, with no trailing "Export av".
  check.Solceller_Export_ÄrVärde = 0;
  Fill();
  EXPECT_EQ(Caption("TotSolEl"), "Totalt insamlad solel 2.0 MWh ( 10.00 kWh/m²)");
  check.Solceller_Tot_ÄrVärde = 0;
  // An export without any collected solar energy must not bring the line back.
  check.Solceller_Export_ÄrVärde = 5;
  Fill();
  EXPECT_EQ(Caption("TotSolEl"), "");
}

// A value moves to the next unit only above the threshold, not at it: 1000 is still "1000 kWh" and
// 1e6 still "1000.0 MWh". Whole kWh have no decimals, the larger units have one.
TEST(RequirementSheetEnergyUnit, ScalesAboveEachThreshold) {
  ScopedLocaleSigns signs{defaultLocaleSigns()};
  const std::pair<Single, const char*> cases[] = {
      {0, "0 kWh"},         {999, "999 kWh"},  {1000, "1000 kWh"},   {1500, "1.5 MWh"},
      {1e6f, "1000.0 MWh"}, {2e6f, "2.0 GWh"}, {1e9f, "1000.0 GWh"}, {3000000001.0f, "3.0 TWh"},
  };
  for (const auto& [energy, text] : cases) EXPECT_EQ(PS(energy), text) << energy;
  // The inner scope replaces the decimal sign for the rest of the test; the outer one takes over
  // again when it ends.
  ScopedLocaleSigns swedish{swedishLocaleSigns()};
  EXPECT_EQ(PS(1500), "1,5 MWh");
}

// Members a co-run's zone lacks show "-"; what it has is read under the same names, and its
// calculation (which does nothing) still runs first.
TEST_F(RequirementSheet, ZoneDataObjectShowsADashForMembersItLacks) {
  ZoneLike zone;
  SheetSourceOf<ZoneLike> source(zone);
  FillData(sheet, source);
  EXPECT_EQ(zone.calcs, 1);
  // The zone's version name is empty, so the title stops after "enligt " with its trailing space.
  EXPECT_EQ(Caption("HEADER"), "Redovisning av Primärenergital enligt ");
  EXPECT_EQ(Caption("SEC_HEADER"), " i Stockholm, Geografisk justeringsfaktor är 1.200");
  EXPECT_EQ(Caption("VägtPE_Värme_Head"), "sammanvägt korrektion\rPE vägt = -\rFgeo vägt = -");
  EXPECT_EQ(Caption("VägtPE_Kyla"), "-");
  EXPECT_EQ(Caption("VägtPE_FastEl"), "-");
  EXPECT_EQ(Caption("Värme_Radiator"), "12.50");
  EXPECT_EQ(Caption("Värme_Ventilation"), "-");
  EXPECT_EQ(Caption("SpecEnergi_Krav"), "90.00");
  EXPECT_EQ(Caption("Krav_Energi_Text"), "Godkänt krav på primärenergital som enligt BBR ska vara mindre än");
  // The limit of 90 applies, so the explaining line is due, but the zone has no such text: a dash
  // marks the missing member, while an empty caption would mean that no limit applies.
  EXPECT_EQ(Caption("GrundVärde_Energi"), "-");
  // No limit at all: no verdict.
  EXPECT_EQ(Caption("Um_Krav"), "-");
  EXPECT_EQ(Caption("Krav_Um_Text"), "");
}

// Read is tried on BBR_Class itself, so a member that the source looks up under a wrong name shows
// here as a missing or different value.
TEST_F(RequirementSheet, CheckReadsEveryMemberByName) {
  // Without the test's own Calc and texts: the check as the program has it.
  BBR_Class& real = RegulationCheck();
  real.Version = 27;
  real.Primärenergifaktor_Kyla_Disp = 1.25f;
  real.Primärenergifaktor_OrtKvot = 0.75f;
  real.Brukarel_ÄrVärde = 39;
  const RequirementSheetValues v = SheetSourceOf<BBR_Class>(real).Read();
  EXPECT_EQ(v.VersionsNamn, "SVERIGE BBR 27(2019)");
  EXPECT_EQ(v.ByggnadsNamnet, "Flerbostadshus");
  EXPECT_EQ(v.Primärenergifaktor_Kyla_Disp, 1.25f);
  EXPECT_EQ(v.Primärenergifaktor_OrtKvot, 0.75f);
  // Not set above: like the electricity row, it is taken from the regulation version's factors.
  EXPECT_EQ(v.Primärenergifaktor_El, 1.6f);
  EXPECT_EQ(v.Brukarel_ÄrVärde, 39.0f);
  // These texts are optional in the values, empty when a data object lacks the function. Only
  // their presence is tested, since the program's own wording is used here.
  EXPECT_TRUE(v.GrundVärdeText_Energi.has_value());
  EXPECT_TRUE(v.TilläggsText_Effekt_Flöde.has_value());
}

TEST_F(RequirementSheet, DataObjectIsTheCoRunZoneOnlyWhileTheCoRunWindowIsOpen) {
  ZoneLike zone;
  int made = 0;
  // The lambda holds references to zone and made, so the link must not outlive this test; it is
  // cleared below and again in TearDown.
  requirementSheetLinks().CoRunZoneSource = [&] {
    ++made;
    return std::make_unique<SheetSourceOf<ZoneLike>>(zone);
  };
  // The argument 0 stands for a closed co-run window. The zone source must then not even be
  // created, although the link is set.
  PickRequirementSheetSource(0)->Calc();
  EXPECT_EQ(made, 0);
  PickRequirementSheetSource(1)->Calc();
  EXPECT_EQ(made, 1);
  // The zone's own counter shows that the picked source passes Calc on to the zone.
  EXPECT_EQ(zone.calcs, 1);
  // Without the co-run's zones the project's check serves.
  requirementSheetLinks().CoRunZoneSource = nullptr;
  // A nonzero argument with an empty link falls back on the project's check instead of calling an
  // empty function.
  EXPECT_EQ(PickRequirementSheetSource(2)->Read().VersionsNamn, RegulationCheck().VersionsNamn());
}

// A button whose link is empty is disabled and explains itself in its tooltip; setting the link
// and updating again must undo both. ViewInfo_BBR depends on none of these links and is enabled
// from the start.
TEST_F(RequirementSheet, LoadSetsTheScrollRangeAndDisablesCommandsWithoutTheirWindows) {
  BBRText25_PrepareLoad(sheet);
  EXPECT_EQ(sheet.Max("VScroll1"), kRequirementSheetHeight);
  UpdateRequirementSheetCommands(sheet);
  const std::string notYet = popt().Language().Strings(kSheetNotAvailableText);
  for (const char* button : {"CmdPrint", "ShowSetting", "BBRKrav"}) {
    EXPECT_FALSE(sheet.Enabled(button)) << button;
    EXPECT_EQ(sheet.ToolTipText(button), notYet) << button;
  }
  EXPECT_TRUE(sheet.Enabled("ViewInfo_BBR"));

  int printed = 0, options = 0, lists = 0;
  requirementSheetLinks().PrintSheet = [&](FormAccess& f) {
    // The addresses are compared to show that the handler passes on the very form it was called
    // with, not a copy.
    EXPECT_EQ(&f, &sheet);
    ++printed;
  };
  requirementSheetLinks().ShowOptions = [&] { ++options; };
  requirementSheetLinks().ShowRequirementList = [&] { ++lists; };
  UpdateRequirementSheetCommands(sheet);
  for (const char* button : {"CmdPrint", "ShowSetting", "BBRKrav"}) {
    EXPECT_TRUE(sheet.Enabled(button)) << button;
    EXPECT_EQ(sheet.ToolTipText(button), "") << button;
  }
  BBRText25_CmdPrint_Click(sheet);
  BBRText25_ShowSetting_Click();
  BBRText25_BBRKrav_Click();
  EXPECT_EQ(printed + options + lists, 3);
}

// Two objects are involved: the list button follows the version of the project's check, while the
// values come from the source passed in. 24 and 25 lie on either side of the boundary, and each of
// the three activations calculates once.
TEST_F(RequirementSheet, ActivationFillsAgainAndShowsTheRequirementListFromVersion25) {
  SheetSourceOf<SheetCheck> source(check);
  for (const auto& [version, shown] : {std::pair<Integer, bool>{24, false}, {25, true}, {28, true}}) {
    RegulationCheck().Version = version;
    BBRText25_Form_Activate(sheet, source);
    EXPECT_EQ(sheet.Visible("BBRKrav"), shown) << version;
  }
  EXPECT_EQ(check.calcs, 3);
}

TEST_F(RequirementSheet, ScrollingMovesTheSheetAndTheButtonsUnderItButNotTheRequirementList) {
  // Both positions are read before scrolling, because the handler moves the controls and the
  // expected values need the starting layout.
  const double sheetHeight = sheet.LookOf("PicBox").height;
  const double listTop = sheet.LookOf("BBRKrav").top;
  sheet.SetValue("VScroll1", 3000);
  BBRText25_VScroll1_Change(sheet);
  EXPECT_EQ(sheet.LookOf("PicBox").top, -3000);
  for (const char* button : {"ViewInfo_BBR", "CmdPrint", "ShowSetting", "ok"})
    EXPECT_EQ(sheet.LookOf(button).top, sheetHeight + 100 - 3000) << button;
  EXPECT_EQ(sheet.LookOf("BBRKrav").top, listTop);
}

TEST_F(RequirementSheet, AuthoritysPageOpensOnTheHostSetOrItsOwn) {
  const std::string path = kRegulationInfoPath;
  struct Case {
    const char* setting;
    std::string address;
  };
  const Case cases[] = {
      {"", "https://www.boverket.se" + path},
      {"mirror.example.org", "https://mirror.example.org" + path},
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080" + path},
      // Anything but a host and port keeps the page the authority's.
      {"evil.example/x?y=", "https://www.boverket.se" + path},
      {"user@evil.example", "https://www.boverket.se" + path},
      {"https://", "https://www.boverket.se" + path},
  };
  for (const Case& c : cases) {
    SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "RegulationInfoHost", c.setting);
    EXPECT_EQ(RegulationInfoAddress(), c.address) << c.setting;
  }
  // Cleared again so that the click below opens the authority's own page.
  SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "RegulationInfoHost", "");

  RecordingShell shell;
  // Puts the recording shell in place of the real one, so no browser starts. It is declared after
  // the shell and so is destroyed before it.
  ScopedShellService scope(shell);
  BBRText25_ViewInfo_BBR_Click();
  ASSERT_EQ(shell.Calls().size(), 1u);
  EXPECT_TRUE(shell.Calls()[0].open);
  EXPECT_EQ(shell.Calls()[0].target, "https://www.boverket.se" + path);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  // A desktop that cannot open it says so.
  shell.QueueFailure("no browser");
  // The queued failure hits this second call. The reason given by the shell must appear in the
  // message, so the user sees why nothing opened.
  BBRText25_ViewInfo_BBR_Click();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_NE(boxes.Prompts()[0].find("no browser"), std::string::npos);
}

TEST(RequirementSheetDesign, EveryLabelLiesOnTheSheetAndTheButtonsUnderIt) {
  const std::vector<res::ControlDesign>& design = RequirementSheetDesign();
  // A hard stop, because the bounds on the next line are taken from the first entry and mean
  // nothing if it is another control.
  ASSERT_EQ(design.front().name, "PicBox");
  const double width = design.front().width, height = design.front().height;
  for (const res::ControlDesign& c : design) {
    if (c.parent == "PicBox") {
      EXPECT_GE(c.left, 0) << c.name << c.index;
      EXPECT_LE(c.left + c.width, width) << c.name << c.index;
      EXPECT_LE(c.top + c.height, height) << c.name << c.index;
    } else if (c.kind == "CommandButton" && c.name != "BBRKrav") {
      // The same gap of 100 under the sheet that the scrolling test expects. BBRKrav is left out
      // since it lies outside this row and does not move with it.
      EXPECT_EQ(c.top, height + 100) << c.name;
    }
  }
}

TEST(RequirementSheetTexts, EveryTranslatedCaptionHasASwedishAndAnEnglishLine) {
  const std::set<int> swedish = test::ShippedTextNumbers("svenska.cod");
  const std::set<int> english = test::ShippedTextNumbers("english.cod");
  int translated = 0;
  for (const res::ControlDesign& c : RequirementSheetDesign()) {
    // Number 0 means that the caption has no translated text, so there is no line to look for.
    if (c.textNumber == 0) continue;
    ++translated;
    EXPECT_TRUE(swedish.contains(c.textNumber)) << c.textNumber;
    EXPECT_TRUE(english.contains(c.textNumber)) << c.textNumber;
  }
  // Guards against passing on an empty or barely translated design, where the loop would have
  // compared little or nothing.
  EXPECT_GT(translated, 20);
  // The print title is looked up by its constant, apart from the numbers collected from the
  // design.
  EXPECT_TRUE(swedish.contains(kSheetPrintTitleText));
  EXPECT_TRUE(english.contains(kSheetPrintTitleText));
}

}  // namespace
}  // namespace qn7
